#pragma once
// Functions defined in higher layers (scripts/layer-check --halves):
//   NewFsbModel: shell/AnalysisDriverState.cpp
#include <cstdint>

/// Stage switches of the analysis driver, in order: waterproof-slab analysis, integral
/// foundations, separate foundations, pile horizontal forces, reinforcement, settlement,
/// bearing capacity.
constexpr int kStageSwitchCount = 7;
extern int g_nStageSwitches[kStageSwitchCount];
/// Option "OutPut BaseModel  For Superstructure": the foundation is also written as the superstructure's base model.
extern int g_bSuperBaseModel;
/// 1 once the running analysis has replaced a stored result file (its first archive written), so
/// that a failure after it leaves the stored results of two runs; 0 before.
extern int g_bStoredResultsReplaced;
/// Tick count (ms) at the start of the running analysis.
extern std::uint32_t g_dwAnalysisStartTick;
/// Clock of the analysis' closing line, seconds (wall-clock time; tests replace it); the analysis command
/// hands it to its run.
extern long long (*g_pfnAnalysisClock)();

/// Replaces the waterproof-slab model g_pFsbModel by a new empty one (null when the allocation fails).
void NewFsbModel();

