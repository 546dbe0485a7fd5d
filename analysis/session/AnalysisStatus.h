#pragma once
#include "classlib/CString.h"

/// Analysis status flags of the result label (0 or 1). g_bModelChanged, g_bMeshOk and
/// g_bAnalysisDone are mirrored in the status file "dravo.ini".
extern int g_bDataGenerated;
extern int g_bMeshOk;
extern int g_bAnalysisDone;
extern int g_bModelChanged;
extern int g_bRedrawAll;
extern int g_bRecalcTitlePos;
extern int g_bRunFromOptions;
extern int g_bRunAllStages;
/// Why this session has no results to read or write: the message of its last failed generation or
/// analysis (empty when none failed). A successful generation clears it.
extern CString g_strResultsRefusal;
