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
  void (*clearSoilCache)(const RunContext& run);
  void (*countElements)(const RunContext& run, int& piles, int& plates, int& beams);
  void (*assembleInitSprings)(const RunContext& run);
  /// Settlements and new stiffness of one pass on the run's model.
  void (*updateStiffness)(const RunContext& run, SettleIterRecord& record);
  /// The same at step (from 0), 1 when converged.
  int (*updateStiffnessAndCheck)(const RunContext& run, int step, SettleIterRecord& record);
  int (*runInitModel)(const RunContext& run);
  void (*beamQuasiValues)(const RunContext& run);  ///< quasi-permanent values of the run's foundation beams
};
/// The services of the analysis: the run's stiffness, borehole cache, settlements and engine run.
SettleIterServices AnalysisSettleServices();

/// The passes of one settlement iteration: how many ran and the record of each (at most 50).
struct SettleIteration {
  int passes = 0;
  SettleIterRecord records[50];
};

/// The passes of the session's last analysis run, stored there by the staged run.
extern int g_nSettleIterations;
extern SettleIterRecord g_settleIterRecords[50];

/// Stiffness against settlement under the run's quasi-permanent combination, then the quasi-permanent
/// summaries of the run's footings and caps; returns the iteration's passes (none without one).
SettleIteration RunSettlementIteration(const RunContext& run,
                                       const SettleIterServices& services = AnalysisSettleServices());
/// Iteration writing one input file per pass into passes (1 converged, else 0).
int IterateSettlementMulti(const RunContext& run, int iterate, const SettleIterServices& services,
                           SettleIteration& passes);
/// Iteration with the convergence decided by the stiffness update (1 converged, else 0).
int IterateSettlementSingle(const RunContext& run, int iterate, const SettleIterServices& services,
                            SettleIteration& passes);
