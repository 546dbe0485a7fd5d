// Plan geometry of cap outlines: classification (the angle by which an outline is turned from its
// normal orientation and its shape code: 1 rectangle, 2 square, 4 corner-cut triangle), the
// three-pile cap, corner cuts and polygon helpers.
#include "entities/CapPolygonGeometry.h"

#include "common/CommonGeom.h"
#include "entities/CapRegionServices.h"
#include "entities/DaisPolygonInfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kDaisInfoPrecision = 1e-3;

// Angle (degrees) from the direction of line a to that of line b, in [0, 360).
double DaisInfoLineAngleDeg(const zorPoint2D& a0, const zorPoint2D& a1, const zorPoint2D& b0, const zorPoint2D& b1) {
  double t = std::atan2(b1.y - b0.y, b1.x - b0.x) - std::atan2(a1.y - a0.y, a1.x - a0.x);
  return AngleFrom(t, 0.0, 2 * std::numbers::pi) * 180.0 / std::numbers::pi;
}

}  // namespace

// Returns 0 when the outline isn't a triangle with cut corners, -1 when it is but no two corner
// angles agree within tolDeg, and 1 when angle holds the direction of the base. The angle stays 0
// in the first two cases.
int HexagonCapTest(const zorPoint2D* pts, int count, double tolDeg, double& angle) {
  angle = 0.0;
  if (count != 6) return 0;
  std::array<int, 6> order = {0, 1, 2, 3, 4, 5};
  std::array<double, 6> len{};
  for (int i = 0; i < 6; ++i) len[i] = pts[i].DistanceTo(pts[(i + 1) % 6]);
  // Stable, so among equal lengths the lowest edge number comes first and the result is
  // repeatable.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return len[a] > len[b]; });
  std::array<int, 3> top = {order[0], order[1], order[2]};
  std::sort(top.begin(), top.end(), std::greater<int>());
  // The three longest edges must alternate with the cuts: 4, 2, 0 and 5, 3, 1 pass, while 5, 4, 2
  // doesn't.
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
    // Corner angle where line j - 1 meets line j. A counter-clockwise equilateral outline turns
    // 120 degrees and gives 60; a clockwise one turns 240 and gives -60, which does no harm since
    // only differences are used.
    A[j] = 180.0 - DaisInfoLineAngleDeg(s[p], e[p], s[j], e[j]);
  }
  struct Diff {
    double d;
    int vertex;
  };
  std::array<Diff, 3> diffs = {{{std::fabs(A[0] - A[1]), 2}, {std::fabs(A[1] - A[2]), 0}, {std::fabs(A[2] - A[0]), 1}}};
  std::stable_sort(diffs.begin(), diffs.end(), [](const Diff& a, const Diff& b) { return a.d < b.d; });
  if (!(diffs[0].d < tolDeg)) return -1;
  // The apex lies where lines D − 1 and D cross; the base K does not pass through it.
  const int D = diffs[0].vertex;
  const int K = (D + 1) % 3, L = (K + 1) % 3;
  const double kx = e[K].x - s[K].x, ky = e[K].y - s[K].y;
  const double lx = e[L].x - s[L].x, ly = e[L].y - s[L].y;
  // The sign of the turn from K to L tells the winding; reversing the base for a clockwise outline
  // keeps the angle the same for both windings.
  angle = kx * ly - ky * lx > 0 ? s[K].RadianTo(e[K]) : e[K].RadianTo(s[K]);
  if (diffs[2].d < tolDeg)
    if (angle > std::numbers::pi / 3) angle = AngleUpTo(angle, std::numbers::pi / 3, std::numbers::pi / 3);
  return 1;
}

// Cleans pts in place and writes shape only when the outline is recognised, so the caller must
// preset it. A result of 0.0 is ambiguous: with shape 4 it can also mean that no base was found.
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
  FindLongestPolygonEdge(pts, m, longest);
  const zorPoint2D& a = pts[longest];
  const zorPoint2D& b = pts[(longest + 1) % m];
  const zorPoint2D& c = pts[(longest + 2) % m];
  const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
  *shape = code;
  // Takes the long edge against the point order when the outline turns left and along it when it
  // turns right, so the same edge gives the same direction for both orders.
  return cross > 0 ? b.RadianTo(a) : a.RadianTo(b);
}

double FindLongestPolygonEdge(const zorPoint2D* pts, int count, int& index) {
  index = 0;
  if (count < 2) return 0.0;
  double best = pts[0].DistanceTo(pts[1 % count]);
  for (int i = 1; i < count; ++i) {
    const double l = pts[i].DistanceTo(pts[(i + 1) % count]);
    if (l > best) best = l, index = i;
  }
  return best;
}

bool OffsetPolygonByEdges(const zorPoint3D* pts, int count, double d, zorPoint2D* out, int& outCount) {
  if (count < 2) return false;
  std::vector<zorZiv::zorLine3D> edges;
  for (int i = 0; i < count; ++i) edges.emplace_back(pts[i], pts[(i + 1) % count]);
  return OffsetLineListOutline(edges, d, out, outCount);
}

namespace {

// Corners of the grown triangle cut at d from the nearest pile, parallel to the opposite side.
bool ChamferTriangleAtPiles(const zorPoint2D tri[3], const zorPoint2D piles[3], double d, zorPoint2D six[6]) {
  double A[3];
  for (int j = 0; j < 3; ++j) {
    const int k = (j + 1) % 3;
    A[k] = 180.0 - DaisInfoLineAngleDeg(tri[j], tri[k], tri[k], tri[(k + 1) % 3]);
  }
  int apex;
  if (std::fabs(A[0] - A[1]) < 5) apex = 2;
  else if (std::fabs(A[0] - A[2]) < 5) apex = 1;
  else if (std::fabs(A[1] - A[2]) < 5) apex = 0;
  else return false;
  const zorPoint2D o = tri[apex], r = tri[(apex + 1) % 3];
  zorPoint2D u = tri[(apex + 2) % 3];
  const double legs = o.DistanceTo(r), ou = o.DistanceTo(u);
  if (ou <= 0.0) return false;
  // Slides the third corner along its leg until both legs are equally long, making the triangle
  // isosceles: with legs 3000 and 3030 it moves 30 towards the apex.
  u = zorPoint2D(o.x + (u.x - o.x) * legs / ou, o.y + (u.y - o.y) * legs / ou);
  const zorPoint2D corner[3] = {o, r, u};
  int n = 0;
  for (int j = 0; j < 3; ++j) {
    const zorPoint2D& v = corner[j];
    const zorPoint2D& prev = corner[(j + 2) % 3];
    const zorPoint2D& next = corner[(j + 1) % 3];
    const zorPoint2D* nearest = &piles[0];
    for (int k = 1; k < 3; ++k)
      if (piles[k].DistanceTo(v) < nearest->DistanceTo(v)) nearest = &piles[k];
    const double pv = nearest->DistanceTo(v);
    if (pv <= 0.0) return false;
    // A point d from the pile on the way to the corner: with the pile 800 away and d 500, it lies
    // 300 short of the corner.
    const zorPoint2D at(nearest->x + (v.x - nearest->x) * d / pv, nearest->y + (v.y - nearest->y) * d / pv);
    zorPoint2D cut[2];
    if (!CutCornerParallel(at, v, prev, next, cut)) return false;
    six[n++] = cut[0];
    six[n++] = cut[1];
  }
  zorMath::PolygonSort(six, 6, 1, 4);
  return true;
}

}  // namespace

bool ThreePileCapOutline(const double xs[3], const double ys[3], double d, double xOut[6], double yOut[6]) {
  const zorPoint3D tri[3] = {{xs[0], ys[0], 0}, {xs[1], ys[1], 0}, {xs[2], ys[2], 0}};
  zorPoint2D grown[100];
  int n = 0;
  // Offsetting must leave three corners, since the next step reads exactly three.
  if (!OffsetPolygonByEdges(tri, 3, d, grown, n) || n != 3) return false;
  const zorPoint2D piles[3] = {{xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}};
  zorPoint2D six[6];
  if (!ChamferTriangleAtPiles(grown, piles, d, six)) return false;
  for (int i = 0; i < 6; ++i) {
    xOut[i] = six[i].x;
    yOut[i] = six[i].y;
  }
  return true;
}

// Cuts corner v square to its bisector, at d from the foot of p on that bisector, and gives the
// points on the edges towards a and b. At 60 degrees, with the foot 1000 from v and d 500, the cut
// is 500 from v and meets both edges at 500 / cos 30 = 577.4.
bool ChamferCorner(const zorPoint2D& a, const zorPoint2D& v, const zorPoint2D& b, const zorPoint2D& p, double d,
                   zorPoint2D out[2]) {
  double ux = v.x - a.x, uy = v.y - a.y, wx = v.x - b.x, wy = v.y - b.y;
  const double lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
  if (lu < 0.01 || lw < 0.01) return false;
  ux /= lu, uy /= lu, wx /= lw, wy /= lw;
  // Clamped because rounding can push the product past 1, where acos gives NaN.
  const double theta = std::acos(std::clamp(ux * wx + uy * wy, -1.0, 1.0));
  if (static_cast<int>(theta * 180.0 / std::numbers::pi) > 80) return false;
  const double s = ux * wy - uy * wx >= 0 ? 1.0 : -1.0;
  const double g = std::atan2(a.y - v.y, a.x - v.x);
  const double bis = g + s * theta / 2;
  const zorLine2D bisector(v, zorPoint2D(v.x + std::cos(bis), v.y + std::sin(bis)));
  const zorPoint2D f = bisector.FootOfPerpendicular(p);
  const double vf = v.DistanceTo(f);
  if (d > vf + 0.5) return false;
  const zorPoint2D c = vf > 0 ? zorPoint2D(f.x + (v.x - f.x) * d / vf, f.y + (v.y - f.y) * d / vf) : f;
  const double l = c.DistanceTo(v) / std::cos(theta / 2);
  if (l > v.DistanceTo(a) + 0.01 || l > 2 * v.DistanceTo(b)) return false;
  out[0] = zorPoint2D(v.x + l * std::cos(g), v.y + l * std::sin(g));
  out[1] = zorPoint2D(v.x + l * std::cos(g + s * theta), v.y + l * std::sin(g + s * theta));
  return true;
}

void InsertPoints(zorPoint2D* pts, int& count, int pos, const zorPoint2D* add, int n) {
  pos = std::clamp(pos, 0, count);
  // Runs from the back so that no point is overwritten before it has moved; pts needs room for
  // count + n points.
  for (int i = count - 1; i >= pos; --i) pts[i + n] = pts[i];
  for (int i = 0; i < n; ++i) pts[pos + i] = add[i];
  count += n;
}

// Tests the box around the segment, not the distance to it: (100,0) passes for a segment from
// (0,0) to (100,100). Only for a point known to lie on the line does it tell whether it is between
// the ends.
bool PointInSegmentBox(double x, double y, double x1, double y1, double x2, double y2, double tol) {
  return x >= std::min(x1, x2) - tol && x <= std::max(x1, x2) + tol && y >= std::min(y1, y2) - tol &&
         y <= std::max(y1, y2) + tol;
}

int CirclePoints3D(const zorPoint3D& centre, double radius, int count, zorPoint3D* out, double startAngle, int,
                   int) {
  std::vector<zorPoint2D> pts;
  zorCircle(zorPoint2D(centre.x, centre.y), radius).GetPoly(count, pts, startAngle);
  for (int i = 0; i < count && i < static_cast<int>(pts.size()); ++i) out[i] = {pts[i].x, pts[i].y, centre.z};
  return 1;
}

void CopyPoint3dArray(int count, const zorPoint3D* from, zorPoint3D* to) { std::copy(from, from + count, to); }

bool SimplifyPolygon(zorPoint2D* pts, int& count) {
  if (count < 3) return false;
  std::vector<zorPoint2D> work(pts, pts + count);
  const int ok = SimplifyPolygon(work);
  // Written even when the call fails, while pts keeps its old points, so after false the two may
  // no longer match.
  count = static_cast<int>(work.size());
  if (!ok || count < 3) return false;
  std::copy(work.begin(), work.end(), pts);
  return true;
}

// A triangle returns false unchanged; success sets z to 0, so a caller that needs the heights must
// keep them.
bool SimplifyPolygon3D(zorPoint3D* pts, int& count) {
  if (count <= 3) return false;
  std::vector<zorPoint2D> work;
  for (int i = 0; i < count; ++i) work.emplace_back(pts[i].x, pts[i].y);
  SimplifyPolygon(work);
  count = static_cast<int>(work.size());
  if (count <= 2) return false;
  for (int i = 0; i < count; ++i) pts[i] = {work[i].x, work[i].y, 0.0};
  return true;
}

void PolygonCentre(const zorPoint2D* pts, int count, zorPoint2D& centre) {
  zorZiv::zorPolygon2D polygon;
  polygon.points.assign(pts, pts + count);
  centre = polygon.Center();
}

void PolygonCentre3D(const zorPoint3D* pts, int count, zorPoint3D& centre) {
  if (count <= 0) return;
  std::vector<zorPoint2D> plan;
  for (int i = 0; i < count; ++i) plan.emplace_back(pts[i].x, pts[i].y);
  zorPoint2D c;
  PolygonCentre(plan.data(), count, c);
  centre = {c.x, c.y, pts[0].z};
}

// A failed step returns with out empty and outCount 0; on success the points take the first input
// point's z.
void OffsetClosedPolyline(const zorPoint3D* pts, int count, double d, std::vector<zorPoint3D>& out, int& outCount) {
  outCount = 0;
  out.clear();
  if (count < 3) return;
  zorPolyCurve2D curve;
  for (int i = 0; i < count; ++i) curve.Add(zorPoint2D(pts[i].x, pts[i].y));
  curve.closed = true;
  std::vector<zorPoint2D> sample;
  if (!OffsetCurvePoints(curve, d, sample)) return;
  int n = static_cast<int>(sample.size());
  if (!SimplifyPolygon(sample.data(), n)) return;
  for (int i = 0; i < n; ++i) out.push_back({sample[i].x, sample[i].y, pts[0].z});
  outCount = n;
}
