#pragma once

struct RunContext;

/// One pass of the settlement iteration: unconverged counts, largest and average errors (mm), in the
/// order piles, plates, beams.
struct SettleIterRecord {
  int nUnconverged[3] = {};
  double dMaxError[3] = {};
  double dAvgError[3] = {};
  int nSum = 0;          ///< sum of the three counts
  double dMaxAll = 0.0;  ///< largest of the three largest errors
};

/// The stiffness and settlement services the iteration drives; a null entry is skipped.
struct SettleIterServices {
  int (*hasGeology)(const RunContext& run);  ///< 1 when the run's soil model holds geological data
  void (*useNormalPileStiffness)(const RunContext& run);
  void (*buildSoilCache)(const RunContext& run);
  void (*clearSoilCache)();
  void (*countElements)(const RunContext& run, int& piles, int& plates, int& beams);
  void (*assembleInitSprings)(const RunContext& run);
  /// Settlements and new stiffness of one pass on the run's model.
  void (*updateStiffness)(const RunContext& run, SettleIterRecord& record);
  int (*updateStiffnessAndCheck)(const RunContext& run, SettleIterRecord& record);  ///< the same, 1 when converged
  int (*runInitModel)(const RunContext& run);
  void (*beamQuasiValues)(const RunContext& run);  ///< quasi-permanent values of the run's foundation beams
};
extern SettleIterServices g_settleServices;

/// Iterations run and the records of the last iteration (at most 50).
extern int g_nSettleIterations;
extern SettleIterRecord g_settleIterRecords[50];

/// Stiffness against settlement under the run's quasi-permanent combination, then the quasi-permanent
/// summaries of the run's footings and caps.
void RunSettlementIteration(const RunContext& run);
/// Iteration writing one input file per pass (1 converged, else 0).
int IterateSettlementMulti(const RunContext& run, int iterate);
/// Iteration with the convergence decided by the stiffness update (1 converged, else 0).
int IterateSettlementSingle(const RunContext& run, int iterate);
