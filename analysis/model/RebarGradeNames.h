#pragma once
#include "classlib/CString.h"

/// Name of a reinforcement grade code 1 to 14 ("HPB235" … "G75") into name; other codes leave it unchanged.
void GetRebarGradeName(int code, CString& name);
void GetRebarGradeNameA(int code, CStringA& name);
