#pragma once
// Plan-geometry queries used by the load records.
class geArc2d;
class geLine2d;
class gePolyCurve;

/// Axis pair of a line: with θ its direction from start to end, (sin θ, −cos θ, cos θ, sin θ);
/// the identity (1, 0, 0, 1) for a line shorter than 0.001 mm.
void GetLineAxes(const geLine2d& line, double axes[4]);
/// Closed band around a straight or circular axis, halfWidth (mm) to each side, each end shortened by trim
/// when trim > 0.001 (at most a quarter of the length).
void GetAxisBand(const geLine2d* line, const geArc2d* arc, gePolyCurve& band, double halfWidth, double trim);
