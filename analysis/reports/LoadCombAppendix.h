#pragma once
// Load-combination appendix at the end of member reports: quasi-permanent, standard, then basic
// combinations of the current model's combination results with their texts.
#include <cstdio>

/// Under heading ("附: 荷载组合表" unless a report names its own).
void WriteLoadCombAppendix(FILE* file, const char* heading = "附: 荷载组合表");
/// Under heading ("Appendix: List of Load Combination" unless a report names its own).
void WriteLoadCombAppendix_EN(FILE* file, const char* heading = "Appendix: List of Load Combination");
