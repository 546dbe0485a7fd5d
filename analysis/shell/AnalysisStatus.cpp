// The analysis status flags of session/AnalysisStatus.h.
#include "session/AnalysisStatus.h"

int g_bDataGenerated = 0;
int g_bMeshOk = 0;
int g_bAnalysisDone = 0;
int g_bModelChanged = 0;
int g_bRedrawAll = 0;
int g_bRecalcTitlePos = 1;
int g_bRunFromOptions = 0;
int g_bRunAllStages = 1;
CString g_strResultsRefusal;
