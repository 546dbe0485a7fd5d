/*
 * Lays a rectangular grid of pile positions over a polygon in a rotated frame and keeps the points
 * that fall inside a test polygon. One frame builder projects the outline on the grid axes and
 * fixes the row and column counts; the size query, the step query and the layout all go through
 * it, so equal arguments give them the same grid. A centroid helper and a string helper stand
 * beside it.
 */
#include "precalc/PileHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "precalc/ClsCal_Pile_CZL.h"

namespace {

// The extents start at 0 and are only widened, so they include the origin even when the outline
// lies to one side of it. Two rows and columns are the minimum, which keeps the divisors rows - 1
// and cols - 1 above zero.
struct GridFrame {
  double g = 0, f = 0, e = 0, d = 0;  // along in [g, f], across in [e, d]
  int rows = 2, cols = 2;
};

// Intervals over an extent at a trial spacing: the grid is stretched to span the extent, so the step
// L/k is at least the trial; one interval more where that step passes maxStep and L/(k + 1) still
// keeps minStep.
int Rows(double extent, double spacing, double minStep, double maxStep) {
  // Counts grid lines, one more than the intervals. An extent of 10000 at 3000 gives 4 lines and a
  // step of 3333; with maxStep 3200 and minStep 2400 a fifth line is added, since 10000 / 4 = 2500
  // still keeps the minimum. An extent shorter than the spacing still gets two lines, with a step
  // below the trial.
  int rows = std::max(2, static_cast<int>(extent / spacing + 1));
  const double tol = 1e-6 * std::max(1.0, maxStep);
  if (maxStep > 0 && extent / (rows - 1) > maxStep + tol && extent / rows >= minStep - tol) ++rows;
  return rows;
}

GridFrame MakeFrame(const double origin[2], double spacing, double angleDeg, int n, const zorZiv::zorPoint3D* outline,
                    double minStep = 0.0, double maxStep = 0.0) {
  GridFrame fr;
  const double t = angleDeg * std::numbers::pi / 180.0;
  const double c = std::cos(t), s = std::sin(t);
  for (int i = 0; i < n; ++i) {
    const double dx = outline[i].x - origin[0], dy = outline[i].y - origin[1];
    const double along = dx * c + dy * s, across = -dx * s + dy * c;
    fr.f = std::max(fr.f, along);
    fr.g = std::min(fr.g, along);
    fr.d = std::max(fr.d, across);
    fr.e = std::min(fr.e, across);
  }
  // A spacing of 0 or less keeps the 2 by 2 grid on the corners of the extent.
  if (spacing > 0.0) {
    fr.rows = Rows(fr.f - fr.g, spacing, minStep, maxStep);
    fr.cols = Rows(fr.d - fr.e, spacing, minStep, maxStep);
  }
  return fr;
}

}  // namespace

void GetPointsCentroid(int n, const zorZiv::zorPoint3D* points, zorZiv::zorPoint3D& centre) {
  double sx = 0.0, sy = 0.0;
  for (int i = 0; i < n; ++i) {
    sx += points[i].x;
    sy += points[i].y;
  }
  centre = {n > 0 ? sx / n : 0.0, n > 0 ? sy / n : 0.0, 0.0};
}

int PileGridSize(const double origin[2], double spacing, double angleDeg, int n, const zorZiv::zorPoint3D* outline,
                 double minStep, double maxStep) {
  const GridFrame fr = MakeFrame(origin, spacing, angleDeg, n, outline, minStep, maxStep);
  return fr.rows * fr.cols;
}

void PileGridSteps(const double origin[2], double spacing, double angleDeg, int n, const zorZiv::zorPoint3D* outline,
                   double minStep, double maxStep, double& along, double& across) {
  const GridFrame fr = MakeFrame(origin, spacing, angleDeg, n, outline, minStep, maxStep);
  along = (fr.f - fr.g) / (fr.rows - 1);
  across = (fr.d - fr.e) / (fr.cols - 1);
}

void LayoutPilesInPolygon(ClsCal_Pile_CZL& calc, const double origin[2], int& count, zorZiv::zorPoint3D* out,
                          double spacing, double angleDeg, int n, const zorZiv::zorPoint3D* outline,
                          const zorZiv::zorPoint3D* testPolygon, double minStep, double maxStep) {
  (void)calc;
  // Set before the early return, so a rejected outline reports no points.
  count = 0;
  const zorZiv::zorPoint3D o{origin[0], origin[1], 0.0};
  if (n < 3 || ClassGeometory::IsPointInPolygon(n, outline, o) == 0) return;
  const GridFrame fr = MakeFrame(origin, spacing, angleDeg, n, outline, minStep, maxStep);
  const double t = angleDeg * std::numbers::pi / 180.0;
  const double c = std::cos(t), s = std::sin(t);
  const double stepAlong = (fr.f - fr.g) / (fr.rows - 1), stepAcross = (fr.d - fr.e) / (fr.cols - 1);
  for (int i = 0; i < fr.rows; ++i)
    for (int j = 0; j < fr.cols; ++j) {
      const double a = fr.g + i * stepAlong, b = fr.e + j * stepAcross;
      // Inverse of the projection in MakeFrame: rotates grid coordinates back and adds the origin.
      const zorZiv::zorPoint3D p{origin[0] + a * c - b * s, origin[1] + a * s + b * c, 0.0};
      // Nothing checks the room in out, so the caller sizes it with PileGridSize and the same
      // arguments. testPolygon must have n points like outline, as both tests use n.
      if (ClassGeometory::IsPointInPolygon(n, testPolygon, p) != 0) out[count++] = p;
    }
}

CString ConcatStringW(const CString& text, const wchar_t* tail) {
  CString result = text;
  result += tail;
  return result;
}
