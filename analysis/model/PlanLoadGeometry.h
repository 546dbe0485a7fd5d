#pragma once
// Plan-geometry queries used by the load records.
class geArc2d;
class geLine2d;
class gePolyCurve;
class gePoint2d;
class gePoint2dArray;
class gePolygon2d;

/// Axis pair of a line: with θ its direction from start to end, (sin θ, −cos θ, cos θ, sin θ);
/// the identity (1, 0, 0, 1) for a line shorter than 0.001 mm.
void GetLineAxes(const geLine2d& line, double axes[4]);
/// Closed band around a straight or circular axis, halfWidth (mm) to each side, each end shortened by trim
/// when trim > 0.001 (at most a quarter of the length).
void GetAxisBand(const geLine2d* line, const geArc2d* arc, gePolyCurve& band, double halfWidth, double trim);
/// Crossings of the infinite line through `line` with the circle (centre, radius): 0, 1 (tangent) or 2
/// points into pts, in order along the line; t receives their line parameters.
int IntersectLineCircle(const geLine2d& line, const gePoint2d& centre, double radius, gePoint2d pts[2], double t[2]);
/// Distinct crossings (within tol) of a polygon's edges with an arc, appended to pts; returns their count.
int IntersectPolygonArc(const gePolygon2d& poly, const geArc2d& arc, gePoint2dArray& pts, double tol);
