#pragma once
// Plan-geometry queries used by the load records.
class geLine2d;

/// Axis pair of a line: with θ its direction from start to end, (sin θ, −cos θ, cos θ, sin θ);
/// the identity (1, 0, 0, 1) for a line shorter than 0.001 mm.
void GetLineAxes(const geLine2d& line, double axes[4]);
