// The driver state of session/AnalysisDriverState.h and the new waterproof-slab model.
#include "session/AnalysisDriverState.h"

#include <new>

#include "fea/CFsbModel.h"

int g_nStageSwitches[kStageSwitchCount] = {1, 1, 1, 1, 1, 1, 1};
int g_bSuperBaseModel = 0;
int g_bStoredResultsReplaced = 0;
std::uint32_t g_dwAnalysisStartTick = 0;

void NewFsbModel() {
  delete g_pFsbModel;
  g_pFsbModel = new (std::nothrow) CFsbModel();
}
