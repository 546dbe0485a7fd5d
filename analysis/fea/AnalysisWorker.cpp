// Worker of "BaseAnalysis" inside the host's monitor section.
#include "fea/AnalysisDriverState.h"
#include "fea/StagedRun.h"
#include "hostapi/VezaHost.h"
#include "io/CCalPara.h"
#include "model/CBaseModel.h"
#include "resultdb/JcSQLiteDB.h"
#include "shell/AnalysisStatus.h"
#include "shell/DriverEntries.h"

UINT AnalysisWorker(LPVOID context) {
  if (g_bRunAllStages != 0 || g_nStageSwitches[1] != 0) ClearAnalysisResults();
  const CBaseModel* m = g_pCurModel;
  if (m != nullptr && m->m_pCalPara != nullptr && m->m_pCalPara->CALMETHOD != 0)
    RunStagedAnalysis();
  else
    RunClassicAnalysis();
  // A failed save has printed its table and code; the worker hands the code on.
  const int saved = SaveJcSQLiteDB();
  QLeaveMonitorSection(context);
  return static_cast<UINT>(saved);
}
