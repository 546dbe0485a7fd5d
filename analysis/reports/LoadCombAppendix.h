#pragma once
// Load-combination appendix at the end of member reports: quasi-permanent, standard, then basic
// combinations of the current model's combination results with their texts.
#include <cstdio>

/// "附: 荷载组合表".
void WriteLoadCombAppendix(FILE* file);
/// "Appendix: List of Load Combination".
void WriteLoadCombAppendix_EN(FILE* file);
