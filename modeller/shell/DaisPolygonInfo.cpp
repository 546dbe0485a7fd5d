// Classification of a pile-cap plan outline for the analysis plug-in: the angle by which the outline is
// turned from its normal orientation and its shape code (1 rectangle, 2 square, 4 corner-cut triangle).
#include "shell/DaisPolygonInfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/zorZiv.h"

namespace {

constexpr double kDaisInfoPrecision = 1e-3;

// Angle (degrees) from the direction of line a to that of line b, in [0, 360).
double DaisInfoLineAngleDeg(const zorPoint2D& a0, const zorPoint2D& a1, const zorPoint2D& b0, const zorPoint2D& b1) {
  // The difference of two atan2 results can lie outside one turn, hence the two loops: from 170°
  // to -170° it is -340°, which becomes 20°.
  double t = std::atan2(b1.y - b0.y, b1.x - b0.x) - std::atan2(a1.y - a0.y, a1.x - a0.x);
  while (t < 0) t += 2 * std::numbers::pi;
  while (t >= 2 * std::numbers::pi) t -= 2 * std::numbers::pi;
  return t * 180.0 / std::numbers::pi;
}

}  // namespace

int HexagonCapTest(const zorPoint2D* pts, int count, double tolDeg, double& angle) {
  angle = 0.0;
  if (count != 6) return 0;
  std::array<int, 6> order = {0, 1, 2, 3, 4, 5};
  std::array<double, 6> len{};
  for (int i = 0; i < 6; ++i) len[i] = pts[i].DistanceTo(pts[(i + 1) % 6]);
  // Edge numbers by falling length. The sort is stable, so equal edges keep their order and the
  // result does not depend on the library.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return len[a] > len[b]; });
  std::array<int, 3> top = {order[0], order[1], order[2]};
  std::sort(top.begin(), top.end(), std::greater<int>());
  // The three longest edges must be every second one: 4, 2, 0 passes, 3, 1, 0 does not. A regular
  // hexagon gives 2, 1, 0 and is refused.
  if (top[0] - top[1] != 2 || top[1] - top[2] != 2) return 0;
  // Lines along the long edges, from the longest on every second edge.
  std::array<zorPoint2D, 3> s, e;
  for (int j = 0; j < 3; ++j) {
    const int k = (order[0] + 2 * j) % 6;
    s[j] = pts[k];
    e[j] = pts[(k + 1) % 6];
  }
  std::array<double, 3> A{};
  for (int j = 0; j < 3; ++j) {
    const int p = (j + 2) % 3;
    // Angle of the triangle between line j - 1 and line j. An outline drawn clockwise gives it
    // with a minus sign, which does no harm since only differences are compared.
    A[j] = 180.0 - DaisInfoLineAngleDeg(s[p], e[p], s[j], e[j]);
  }
  struct Diff {
    double d;
    int vertex;
  };
  // Each pair of angles shares one line. For angles 70, 70, 40 the first difference is 0, so the
  // vertex is 2 and K becomes 0, the line between the two equal angles.
  std::array<Diff, 3> diffs = {{{std::fabs(A[0] - A[1]), 2}, {std::fabs(A[1] - A[2]), 0}, {std::fabs(A[2] - A[0]), 1}}};
  std::stable_sort(diffs.begin(), diffs.end(), [](const Diff& a, const Diff& b) { return a.d < b.d; });
  if (!(diffs[0].d < tolDeg)) return -1;
  // The apex lies where lines D − 1 and D cross; the base K does not pass through it.
  const int D = diffs[0].vertex;
  const int K = (D + 1) % 3, L = (K + 1) % 3;
  const double kx = e[K].x - s[K].x, ky = e[K].y - s[K].y;
  const double lx = e[L].x - s[L].x, ly = e[L].y - s[L].y;
  // The base is taken in the sense that keeps the triangle on its left, so the angle is the same
  // whichever way round the outline is drawn.
  angle = kx * ly - ky * lx > 0 ? s[K].RadianTo(e[K]) : e[K].RadianTo(s[K]);
  if (diffs[2].d < tolDeg)
    while (angle > std::numbers::pi / 3) angle -= std::numbers::pi / 3;
  return 1;
}

double ClassifyDaisPolygon(zorPoint2D* pts, int count, int64_t* shape) {
  int m = count;
  zorMath::PolygonCleanPt(pts, m, 5, kDaisInfoPrecision);
  if (m == 6) {
    double angle = 0.0;
    const int r = HexagonCapTest(pts, count, 5.0, angle);
    if (r == 0) return 0.0;
    *shape = 4;
    return r == -1 ? 0.0 : angle;
  }
  if (m < 4) return 0.0;
  zorPolyCurve2D curve;
  for (int i = 0; i < m; ++i) curve.Add(pts[i]);
  curve.closed = true;
  const int code = curve.Shape(1.0, 0.01, 0.01, kDaisInfoPrecision, 0.01);
  if (code != 1 && code != 2) return 0.0;
  int longest = 0;
  // Starts below any length, and the comparison is strict, so the first of several equally long
  // edges wins.
  double best = -1.0;
  for (int i = 0; i < m; ++i) {
    const double l = pts[i].DistanceTo(pts[(i + 1) % m]);
    if (l > best) best = l, longest = i;
  }
  const zorPoint2D& a = pts[longest];
  const zorPoint2D& b = pts[(longest + 1) % m];
  const zorPoint2D& c = pts[(longest + 2) % m];
  // Positive for a counter-clockwise corner, and the edge is then read backwards: (0,0), (4,0),
  // (4,2), (0,2) gives 8 and the direction from (4,0) to (0,0).
  const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
  *shape = code;
  return cross > 0 ? b.RadianTo(a) : a.RadianTo(b);
}

extern "C" __attribute__((visibility("default"))) double GetDaisPolygonInfo(double* xs, double* ys, int64_t* count,
                                                                            int64_t* shape) {
  *shape = 0;
  const int n = static_cast<int>(static_cast<uint32_t>(*count & 0xffffffff));
  if (n <= 0 || xs == nullptr || ys == nullptr) return 0.0;
  std::vector<zorPoint2D> pts(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) pts[i] = zorPoint2D(xs[i], ys[i]);
  const double angle = ClassifyDaisPolygon(pts.data(), n, shape);
  // All n points go back, also those beyond the cleaned number, because the caller's count stays
  // as it was.
  for (int i = 0; i < n; ++i) {
    xs[i] = pts[i].x;
    ys[i] = pts[i].y;
  }
  return angle;
}
