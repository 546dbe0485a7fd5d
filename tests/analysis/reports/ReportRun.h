#pragma once
// The run context a test hands to a book: its own model, slab model and combination lists.
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"

/// Combination lists of no combination.
inline const CCombKindLists& NoCombKindLists() {
  static const CCombKindLists none;
  return none;
}

/// The context of a test's model with the lists it gives (none by default), no quasi-permanent
/// combination unless given, and no geology.
inline RunContext ReportRunOf(CBaseModel& model, CFsbModel* fsb = nullptr, const CCombKindLists& combs = NoCombKindLists(),
                              int quasiComb = -1) {
  return RunContextOf(model, fsb, combs, quasiComb, {});
}

/// The same with the combination lists built from model, as the report commands build them before a book
/// (model must be the current one: the build fills the run's lists from it).
inline RunContext ReportRunWithLists(CBaseModel& model) {
  BuildCombKindLists();
  return ReportRunOf(model, nullptr, g_CombKindLists, g_nQuasiComb);
}

/// The context of a fixture that sets the geology and the quasi-permanent combination globally, as a
/// project's load does, with no lists.
inline RunContext FixtureRun(CBaseModel& model) {
  return RunContextOf(model, nullptr, NoCombKindLists(), g_nQuasiComb, {g_pSoilModel, g_pSoilData});
}
