#include "stages/CurrentRun.h"

#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "session/ProjectFiles.h"
#include "stages/SoilOfRun.h"

RunContext CurrentRunContext() {
  return RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun(), g_strProjectPath);
}

std::optional<RunContext> CurrentRunIfAny() {
  if (g_pCurModel == nullptr) return std::nullopt;
  return CurrentRunContext();
}
