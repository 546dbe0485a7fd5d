#pragma once
// Load-combination appendix at the end of member reports: quasi-permanent, standard, then basic
// combinations of the model's combination results with their texts.
#include <cstdio>

class CBaseModel;

/// Under heading ("附: 荷载组合表" unless a report names its own).
void WriteLoadCombAppendix(const CBaseModel& model, FILE* file, const char* heading = "附: 荷载组合表");
/// Under heading ("Appendix: List of Load Combination" unless a report names its own).
void WriteLoadCombAppendix_EN(const CBaseModel& model, FILE* file, const char* heading = "Appendix: List of Load Combination");
