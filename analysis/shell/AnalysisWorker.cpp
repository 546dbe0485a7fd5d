// Worker of "BaseAnalysis" inside the host's monitor section.
#include "session/AnalysisDriverState.h"
#include "stages/StagedRun.h"
#include "hostapi/VezaHost.h"
#include "io/ArchiveFiles.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "resultdb/JcSQLiteDB.h"
#include "session/AnalysisStatus.h"
#include "session/DriverEntries.h"
#include "session/FeaFailureBox.h"
#include "stages/CurrentRun.h"

#include <optional>

UINT AnalysisWorker(LPVOID context) {
  if (g_bRunAllStages != 0 || g_nStageSwitches[1] != 0) ClearAnalysisResults();
  // The run's context, built once where the command starts the run (none without a model: the run
  // refuses); the run hands it to its stages and the save below takes it as the run left it.
  std::optional<RunContext> run = CurrentRunIfAny();
  if (run) {
    run->showFeaFailure = ShowFeaFailure;
    run->clock = g_pfnAnalysisClock;
  }
  RunContext* ctx = run ? &*run : nullptr;
  const CBaseModel* m = g_pCurModel;
  const bool ran = m != nullptr && m->m_pCalPara != nullptr && m->m_pCalPara->CALMETHOD != 0 ? RunStagedAnalysis(ctx)
                                                                                             : RunClassicAnalysis(ctx);
  // The run's stages make its lists afresh in the run alone; the commands after it (drawings, books,
  // review, panels) read the session's, which take them here.
  if (run) {
    g_CombKindLists = run->combs;
    g_nQuasiComb = run->quasiComb;
  }
  // A failed run saves nothing; a result database that cannot be written has been named and has
  // failed the command.
  const int writeFailures = ResultWriteFailures();
  if (ran) SaveJcSQLiteDB(*run);
  QLeaveMonitorSection(context);
  return ran && ResultWriteFailures() == writeFailures ? 0u : 1u;
}
