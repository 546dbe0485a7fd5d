#pragma once
// Inputs of the punching and local-compression checks a test runs on the model it built (the main model
// of its scope), on this thread's workspaces, which the tests read after a check.
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CPunchMember.h"

/// The test's model.
inline CBaseModel& TestModel() { return *g_pMainModel; }
/// The model, its combination lists, the waterproof-slab model the test set up (if any), this thread's
/// punching workspace and a stand-in check when given.
inline PunchInput TestPunchInput(CBaseModel& m = TestModel(), PunchCheckFn check = nullptr) {
  return {m, g_CombKindLists, g_pFsbModel, g_PunchWorkspace, check};
}
/// The model, its combination lists and the local-compression workspace.
inline CompressInput TestCompressInput(CBaseModel& m = TestModel()) {
  return {m, g_CombKindLists, g_CompressWorkspace};
}
