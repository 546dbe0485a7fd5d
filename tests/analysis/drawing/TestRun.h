#pragma once
// The run a drawing test draws: the test's model as the drawing commands hand it to the drawer.
#include <optional>

#include "drawing/CZiziRedave.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"

/// Binds the drawer to a run over the model the test has made current (none without one), its edition and
/// slab model as they stand now: bind again after changing them.
inline void BindRun(CZiziRedave& drawer) {
  static std::optional<RunContext> run;
  drawer.run = nullptr;
  run.reset();
  if (g_pCurModel == nullptr) return;
  run.emplace(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, {}));
  drawer.run = &*run;
}
