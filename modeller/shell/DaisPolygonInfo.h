#pragma once
// Pile-cap outline classification exported to the analysis plug-in.
#include <cstdint>

namespace zorZiv {
class zorPoint2D;
}
using zorZiv::zorPoint2D;

/// Triangle with cut corners: 0 when the six points are not one (or the count is not 6), -1 when no two
/// of its angles agree within tolDeg (angle 0), else 1 with the direction of the base in angle (reduced
/// to at most π/3 when all three angles agree).
int HexagonCapTest(const zorPoint2D* pts, int count, double tolDeg, double& angle);
/// Cleans the points in place and recognises the cap shape: the angle of its longest edge for a
/// rectangle (code 1) or square (2), the base direction of a corner-cut triangle (4); 0 with the code
/// untouched otherwise. count is not changed.
double ClassifyDaisPolygon(zorPoint2D* pts, int count, int64_t* shape);

extern "C" {
/// Shape code (0 unless recognised) and the angle (radians) by which the outline is turned from its
/// normal orientation; the cleaned points are written back, the count stays.
double GetDaisPolygonInfo(double* xs, double* ys, int64_t* count, int64_t* shape);
}
