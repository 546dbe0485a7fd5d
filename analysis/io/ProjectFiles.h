#pragma once
#include "classlib/CString.h"

/// Project folder without a trailing backslash; empty until a project is known.
extern CString g_strProjectPath;

void SetProjectPath(const CString& folder);
/// Result folder of the current code edition, created when missing; path unchanged without a project.
void GetResultPath(CString& path);
/// Loads the generated model and results into the current model: 1 loaded; 0 no model-database copy,
/// -1 no mesh database, -3 no result archive, -100 the databases could not be read.
int LoadModelAndResults();
