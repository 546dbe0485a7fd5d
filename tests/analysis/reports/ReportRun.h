#pragma once
// The run context a test hands to a book: its own model, slab model and combination lists.
#include "model/CLoadComb.h"
#include "model/RunContext.h"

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
