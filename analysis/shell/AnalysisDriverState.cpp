// The driver state of session/AnalysisDriverState.h, which the analysis command sets and hands to the run,
// and the new waterproof-slab model.
#include "session/AnalysisDriverState.h"

#include <ctime>
#include <new>

#include "fea/CFsbModel.h"

int g_nStageSwitches[kStageSwitchCount] = {1, 1, 1, 1, 1, 1, 1};
int g_bSuperBaseModel = 0;
int g_bStoredResultsReplaced = 0;
std::uint32_t g_dwAnalysisStartTick = 0;

namespace {
long long WallClockSeconds() { return static_cast<long long>(std::time(nullptr)); }
}  // namespace

long long (*g_pfnAnalysisClock)() = WallClockSeconds;

void NewFsbModel() {
  delete g_pFsbModel;
  g_pFsbModel = new (std::nothrow) CFsbModel();
}
