/*
 * Gathers the process-wide model, slab model, combination lists, soil and project path into the
 * RunContext handed to the stages, and rebuilds a context's combination lists.
 */
#include "stages/CurrentRun.h"

#include "codes/AlgCode_5_5_9.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "members/pile/CSoilData.h"
#include "session/ProjectFiles.h"
#include "stages/SoilOfRun.h"

SoilState SoilOfRun() { return {g_pSoilModel, g_pSoilData}; }

// Dereferences g_pCurModel, so a model must be set; CurrentRunIfAny tests for that first.
RunContext CurrentRunContext() {
  RunContext run =
      RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun(), g_strProjectPath);
  run.stripPlates = FeaStripPlateServices();
  run.code559 = g_pCode559;
  // Whether the quasi-permanent combination runs on its own follows the geology the run starts with.
  run.model.TakeGeology(run.soil.model);
  return run;
}

std::optional<RunContext> CurrentRunIfAny() {
  if (g_pCurModel == nullptr) return std::nullopt;
  return CurrentRunContext();
}

// The slab model's lists derive from run.combs, so that must be rebuilt first.
void RebuildRunCombs(RunContext& run) {
  BuildCombKindLists(&run.model, run.combs, run.quasiComb);
  BuildFsbCombKindLists(run.combs, run.fsb);
}

void RebuildRunFsbCombs(RunContext& run) { BuildFsbCombKindLists(run.combs, run.fsb); }
