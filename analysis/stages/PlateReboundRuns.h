#pragma once
// Rebound and recompression of the excavation under every plate of the run's model, left in the
// plates' first display value (mm).

struct RunContext;

/// Display value = the rebound recompression deformation of each plate on soil (0 elsewhere, and
/// everywhere when the "IFHUIT" switch is off).
void CalcuAllPlateRebound(const RunContext& run);
/// Display value = the plate's settlement plus that deformation.
void CalcuAllPlateReboundSettle(const RunContext& run);
