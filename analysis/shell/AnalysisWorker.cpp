// Worker of "BaseAnalysis" inside the host's monitor section.
#include "session/AnalysisDriverState.h"
#include "stages/StagedRun.h"
#include "hostapi/VezaHost.h"
#include "io/ArchiveFiles.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "resultdb/JcSQLiteDB.h"
#include "session/AnalysisStatus.h"
#include "session/DriverEntries.h"
#include "stages/CurrentRun.h"

UINT AnalysisWorker(LPVOID context) {
  if (g_bRunAllStages != 0 || g_nStageSwitches[1] != 0) ClearAnalysisResults();
  const CBaseModel* m = g_pCurModel;
  const bool ran = m != nullptr && m->m_pCalPara != nullptr && m->m_pCalPara->CALMETHOD != 0 ? RunStagedAnalysis()
                                                                                             : RunClassicAnalysis();
  // A failed run saves nothing; a result database that cannot be written has been named and has
  // failed the command.
  const int writeFailures = ResultWriteFailures();
  if (ran) SaveJcSQLiteDB(CurrentRunContext());
  QLeaveMonitorSection(context);
  return ran && ResultWriteFailures() == writeFailures ? 0u : 1u;
}
