// Length, centroid, principal direction and band integrals of a critical perimeter.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/CommonGeom.h"
#include "geometry/geLine2d.h"
#include "model/PlanLoadGeometry.h"
#include "model/PolygonKernel.h"

namespace {

// Flags, like the coordinates, are indexed from 1, so the arrays need n + 1 entries. Null flags
// mean that no edge is free.
inline bool IsFree(const int* flags, int k) { return flags != nullptr && flags[k] == 1; }

struct EdgeData {
  double x1, y1, x2, y2, dx, dy, len, xm, ym;
};

// Edge k runs from vertex k to k + 1, and edge n closes the outline back to vertex 1.
EdgeData EdgeOf(const double* x, const double* y, int n, int k) {
  const int j = k == n ? 1 : k + 1;
  EdgeData e{x[k], y[k], x[j], y[j], x[j] - x[k], y[j] - y[k], 0.0, (x[k] + x[j]) / 2.0, (y[k] + y[j]) / 2.0};
  e.len = std::hypot(e.dx, e.dy);
  return e;
}

// Three-point Gauss-Legendre table.
constexpr double kGaussU[3] = {-0.7745966692, 0.0, 0.7745966692};
// The weights sum to 2 in each direction, so the factor 0.25 in the double sum makes the nine
// weights add up to the band area.
constexpr double kGaussW[3] = {0.5555555556, 0.8888888889, 0.5555555556};

/// Second moments of a band of thickness t along one edge, added to Ix and Iy.
void AddEdgeInertia(const EdgeData& e, double t, double& Ix, double& Iy) {
  const double a = e.len * t;
  // An edge within 1 of parallel to an axis uses closed forms. A horizontal edge of length 600
  // with t = 100, xm = 0 and ym = 300 has a = 60000 and adds 60000·300² = 5.4e9 to Ix and
  // 60000·(600² + 100²)/12 = 1.85e9 to Iy.
  if (std::fabs(e.dx) < 1.0 || std::fabs(e.dy) < 1.0) {
    Ix += std::fabs(e.dy) < 1.0 ? a * e.ym * e.ym : a * ((e.len * e.len + t * t) / 12.0 + e.ym * e.ym);
    Iy += std::fabs(e.dx) < 1.0 ? a * e.xm * e.xm : a * ((e.len * e.len + t * t) / 12.0 + e.xm * e.xm);
    return;
  }
  // Oblique edge: Gauss points along the edge (u) and across the band (v = t·u/2).
  for (int i = 0; i < 3; ++i) {
    const double yi = e.ym + kGaussU[i] * e.dy / 2.0, xi = e.xm + kGaussU[i] * e.dx / 2.0;
    for (int j = 0; j < 3; ++j) {
      const double v = t * kGaussU[j] / 2.0, w = a * kGaussW[i] * kGaussW[j] * 0.25;
      // Over the nine points this adds up to a·(ym² + dy²/12 + t²/12·|dy|/len).
      Ix += w * (v * v * std::fabs(e.dy) / e.len + yi * yi);
      Iy += w * (v * v * std::fabs(e.dx) / e.len + xi * xi);
    }
  }
}

/// ∫|y| ds along one edge (swap the roles for ∫|x| ds): the parts below and above y = 0 separately.
double AbsFirstMoment(double x1, double y1, double x2, double y2) {
  if (std::fabs(y2 - y1) < 1.0) return std::fabs((y1 + y2) / 2.0) * std::fabs(x2 - x1);
  const double ys[2] = {std::min(y1, y2), std::max(y1, y2)};
  const double xs[2] = {y1 < y2 ? x1 : x2, y1 < y2 ? x2 : x1};
  const AlgLinearMethod xOfY(ys, xs, 2);
  double sum = 0.0;
  // The split keeps parts on opposite sides of y = 0 from cancelling. An upright edge from y =
  // -300 to 100 gives 150·300 + 50·100 = 50000, while its midpoint alone would give 100·400 =
  // 40000. An edge on one side leaves the other part with zero length, which is skipped.
  const double parts[2][2] = {{std::min(ys[0], 0.0), std::min(ys[1], 0.0)}, {std::max(ys[0], 0.0), std::max(ys[1], 0.0)}};
  for (const auto& part : parts) {
    const double ya = part[0], yb = part[1];
    const double len = std::hypot(xOfY.CalcuValY(yb) - xOfY.CalcuValY(ya), yb - ya);
    if (len > 1.0) sum += std::fabs(ya + yb) / 2.0 * len;
  }
  return sum;
}

/// Angle that turns an edge (dx, dy) of length len onto a local axis, in [0, π/2).
double TurnAngle(double dx, double dy, double len) {
  // Reversing an edge that points down brings its direction into [0, π], so the order of its ends
  // does not matter.
  if (dy < 0.0) dx = -dx;
  const double a = std::acos(std::clamp(dx / len, -1.0, 1.0));
  constexpr double kHalfPi = std::numbers::pi / 2.0;
  // A horizontal edge running right to left would otherwise come out as π/2 instead of 0.
  if (std::fabs(a - std::numbers::pi) < 1e-6) return 0.0;
  if (std::fabs(a - kHalfPi) < 0.0017453292519943296) return 0.0;  // within 0.1° of the y axis
  // Past the y axis the edge is measured from that axis: a direction of 120° gives 30°.
  if (a > kHalfPi - 1e-6) return a - kHalfPi;
  return a;
}

void LongestEdgeAngle(const int* flags, const double* x, const double* y, int n, double& angle) {
  int best = 0;
  double bestLen = -1.0;
  EdgeData bestEdge{};
  for (int k = 1; k <= n; ++k) {
    if (IsFree(flags, k)) continue;
    const EdgeData e = EdgeOf(x, y, n, k);
    // The strict comparison keeps the first of equally long edges, so a square without free edges
    // is aligned to edge 1.
    if (e.len > bestLen) best = k, bestLen = e.len, bestEdge = e;
  }
  // With all edges free or of zero length the angle is 0, which also keeps TurnAngle from dividing
  // by zero.
  angle = (best == 0 || bestLen <= 0.0) ? 0.0 : TurnAngle(bestEdge.dx, bestEdge.dy, bestEdge.len);
}

}  // namespace

double CalcuPolyPerimeter(const double* x, const double* y, int n) {
  if (n <= 1) return 0.0;
  double sum = 0.0;
  for (int k = 1; k < n; ++k) sum += std::hypot(x[k + 1] - x[k], y[k + 1] - y[k]);
  // Two points form an open segment that is counted once; the closing edge is added from three
  // points on.
  if (n >= 3) sum += std::hypot(x[1] - x[n], y[1] - y[n]);
  return sum;
}

double CalcuPolyArea(int n, const double* x, const double* y) {
  if (n < 3) return 0.0;
  double twice = 0.0;
  for (int k = 1; k <= n; ++k) {
    const int j = k == n ? 1 : k + 1;
    twice += x[k] * y[j] - x[j] * y[k];
  }
  // The absolute value makes the result independent of the vertex order, clockwise or not.
  return std::fabs(twice) / 2.0;
}

// Averages edge midpoints weighted by length. For a 400 square from the origin with its top edge
// free, cy = (0 + 400·200 + 400·200)/1200 = 133.3. When no length counts, cx and cy keep the
// values they came in with.
void CalcuPerimeterCentroid(const int* flags, const double* x, const double* y, int n, double& cx, double& cy) {
  double total = 0.0, sx = 0.0, sy = 0.0;
  for (int k = 1; k <= n; ++k) {
    if (IsFree(flags, k)) continue;
    const EdgeData e = EdgeOf(x, y, n, k);
    total += e.len;
    sx += e.len * e.xm;
    sy += e.len * e.ym;
  }
  if (total > 1e-6) cx = sx / total, cy = sy / total;
}

void CalcuRectPerimeterCentroid(const int* flags, const double* x, const double* y, int n, const double* factors,
                                double& cx, double& cy) {
  // The edge factors apply to four-sided perimeters only; other shapes fall back to plain length
  // weights.
  if (n != 4) return CalcuPerimeterCentroid(flags, x, y, n, cx, cy);
  double total = 0.0, sx = 0.0, sy = 0.0;
  for (int k = 1; k <= 4; ++k) {
    if (IsFree(flags, k)) continue;
    const EdgeData e = EdgeOf(x, y, 4, k);
    const double w = e.len * factors[k];
    total += w;
    sx += w * e.xm;
    sy += w * e.ym;
  }
  if (total > 1e-6) cx = sx / total, cy = sy / total;
}

void GetLongestEdgeAngle(const int* flags, const double* x, const double* y, int n, double& angle) {
  LongestEdgeAngle(flags, x, y, n, angle);
}

void GetPolyLongestEdgeAngle(const double* x, const double* y, int n, double& angle) {
  LongestEdgeAngle(nullptr, x, y, n, angle);
}

// Shifts to the centre first, then turns by -theta. Both differences are taken before either
// output is written, so the output arrays may be the input arrays.
void ToLocalAxes(const double* x, const double* y, double* xOut, double* yOut, int n, double cx, double cy,
                 double theta) {
  const double c = std::cos(theta), s = std::sin(theta);
  for (int k = 1; k <= n; ++k) {
    const double dx = x[k] - cx, dy = y[k] - cy;
    xOut[k] = dx * c + dy * s;
    yOut[k] = dy * c - dx * s;
  }
}

// Undoes ToLocalAxes with the same centre and angle: the rotation comes first here and the shift
// last.
void FromLocalAxes(const double* xl, const double* yl, double* xOut, double* yOut, int n, double cx, double cy,
                   double theta) {
  const double c = std::cos(theta), s = std::sin(theta);
  for (int k = 1; k <= n; ++k) {
    const double lx = xl[k], ly = yl[k];
    xOut[k] = lx * c - ly * s + cx;
    yOut[k] = lx * s + ly * c + cy;
  }
}

void OffsetPointInLocalAxes(const gePoint2d& pt, double dx, double dy, double theta, gePoint2d& out) {
  const double c = std::cos(theta), s = std::sin(theta);
  out = gePoint2d(pt.x + dx * c - dy * s, pt.y + dx * s + dy * c);
}

// Adds to Ix and Iy without clearing them, so the caller sets the start values. The moments are
// about x = 0 and y = 0, so centroidal values need coordinates already moved to the centroid.
void CalcuPerimeterInertia(const int* flags, const double* x, const double* y, int n, double t, double& Ix,
                           double& Iy) {
  for (int k = 1; k <= n; ++k)
    if (!IsFree(flags, k)) AddEdgeInertia(EdgeOf(x, y, n, k), t, Ix, Iy);
}

void CalcuRectPerimeterInertia(const int* flags, const double* x, const double* y, const double* t, double& Ix,
                               double& Iy) {
  for (int k = 1; k <= 4; ++k)
    if (!IsFree(flags, k)) AddEdgeInertia(EdgeOf(x, y, 4, k), t[k], Ix, Iy);
}

// Adds to Sx the integral of |y| along the counted edges and to Sy that of |x|, the second by
// swapping the coordinates.
void CalcuPerimeterAbsMoment(const int* flags, const double* x, const double* y, int n, double& Sx, double& Sy) {
  for (int k = 1; k <= n; ++k) {
    if (IsFree(flags, k)) continue;
    const EdgeData e = EdgeOf(x, y, n, k);
    Sx += AbsFirstMoment(e.x1, e.y1, e.x2, e.y2);
    Sy += AbsFirstMoment(e.y1, e.x1, e.y2, e.x2);
  }
}

void GetLineAxes(const geLine2d& line, double& nx, double& ny, double& ux, double& uy) {
  double axes[4];
  GetLineAxes(line, axes);
  nx = axes[0], ny = axes[1], ux = axes[2], uy = axes[3];
}

// Each end keeps its coordinate along the line and takes that of pt across it. For the line
// (0,0)-(100,0) and pt (30,50) the result is (0,50)-(100,50). The sign of the normal does not
// matter, as it enters twice.
void GetParallelLineThroughPoint(const geLine2d& line, const gePoint2d& pt, geLine2d& out) {
  double nx, ny, ux, uy;
  GetLineAxes(line, nx, ny, ux, uy);
  const double across = nx * pt.x + ny * pt.y;
  auto at = [&](const gePoint2d& p) {
    const double along = ux * p.x + uy * p.y;
    return gePoint2d(along * ux + across * nx, along * uy + across * ny);
  };
  out.Set(at(line.Point1()), at(line.Point2()));
}
