#pragma once
// Rebound and recompression of the excavation under every plate of the run's model, left in the
// plates' first display value (mm).

struct CjCalc;
struct RunContext;

/// Display value = the rebound recompression deformation of each plate on soil (0 elsewhere, and
/// everywhere when the "IFHUIT" switch is off). The regions' overburden goes onto the settlement model of
/// a calculation under way, whose point the plates take (null, or without a model: a model and point of
/// its own for the call).
void CalcuAllPlateRebound(const RunContext& run, const CjCalc* underWay = nullptr);
/// Display value = the plate's settlement plus that deformation.
void CalcuAllPlateReboundSettle(const RunContext& run, const CjCalc* underWay = nullptr);
