#pragma once
// Plug-in-wide lists of the load tables.
#include "classlib/CString.h"

#include <utility>
#include <vector>

/// Names and kinds of the user-defined load cases ("ZiDingYi_Name"), in table order.
extern std::vector<std::pair<CString, int>> g_CustomLoadCaseNames;
