// Point, segment and polygon queries on outlines.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Ziv.h"
#include "geometry/geLine2d.h"
#include "geometry/geMatrix2d.h"
#include "model/PolygonKernel.h"
#include "model/ScratchPools.h"

int IsPointInPoly(double x, double y, const double* xs, const double* ys, int n) {
  // The size table is 1-based like the coordinates: entry 0 is filler and entry 1 holds the single
  // ring's vertex count.
  const int sizes[2] = {0, n};
  int flag = 0;
  ZivRegionPtFlag(x, y, 1, xs, ys, sizes, 0.01, flag);
  return flag != 0 ? 1 : 0;
}

namespace {

// Squared distance from (px, py) to the segment (x1, y1)-(x2, y2).
double SegmentDist2(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  // Clamping the projection to 0..1 makes an end point the nearest point when the foot falls
  // beyond the segment. A segment of no length is measured from its start.
  double t = len2 > 0.0 ? ((px - x1) * dx + (py - y1) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = x1 + t * dx - px, ey = y1 + t * dy - py;
  return ex * ex + ey * ey;
}

// Even-odd ray test of a point away from the edges (1-based outline).
bool RayInside(double x, double y, const double* xs, const double* ys, int n) {
  // Comparing with a strict > on both ends counts a vertex at height y consistently for its two
  // edges and skips horizontal edges, so the division by ys[k] - ys[j] never meets zero. Starting
  // j at n includes the closing edge.
  bool in = false;
  for (int k = 1, j = n; k <= n; j = k++)
    if ((ys[k] > y) != (ys[j] > y) && x < xs[j] + (y - ys[j]) * (xs[k] - xs[j]) / (ys[k] - ys[j])) in = !in;
  return in;
}

// Vertex relative to the rectangle's centre, held in 0-based chains unlike the 1-based outlines.
struct ClipPt {
  double x, y;
};

// Keeps the part of the closed chain where s·(coordinate axis) ≤ limit (Sutherland-Hodgman, one side).
void ClipBySide(const std::vector<ClipPt>& in, std::vector<ClipPt>& out, bool alongX, double s, double limit) {
  // in and out must be different vectors, since clearing out would otherwise destroy the input.
  out.clear();
  const size_t n = in.size();
  for (size_t k = 0; k < n; ++k) {
    const ClipPt& p = in[k];
    const ClipPt& q = in[(k + 1) % n];
    // Negative values lie on the kept side. With s = -1 the test becomes coordinate >= -limit, so
    // one routine serves opposite sides.
    const double fp = s * (alongX ? p.x : p.y) - limit, fq = s * (alongX ? q.x : q.y) - limit;
    if (fp <= 0.0) out.push_back(p);
    // Strict signs prevent a vertex exactly on the limit from being added again as a crossing. For
    // limit 5 and x running from 2 to 8, fp = -3, fq = 3, t = 0.5 and the new x is 5.
    if ((fp < 0.0 && fq > 0.0) || (fp > 0.0 && fq < 0.0)) {
      const double t = fp / (fp - fq);
      out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    }
  }
}

}  // namespace

double RectAreaInPoly(double cx, double cy, double a, double b, const double* xs, const double* ys, int n, double& gx,
                      double& gy) {
  gx = cx, gy = cy;
  // The negated comparisons reject NaN sides as well as zero and negative ones.
  if (n < 3 || !(a > 0.0) || !(b > 0.0)) return 0.0;
  // reach2 is the squared radius of the circle around the rectangle, 25 for sides 6 and 8. If no
  // edge comes that near the centre, the rectangle lies wholly on one side of the outline and
  // testing its centre decides the result. An edge that enters the circle but misses the rectangle
  // only costs an unneeded clipping.
  const double ha = a / 2.0, hb = b / 2.0, reach2 = ha * ha + hb * hb;
  bool cut = false;
  for (int k = 1; k <= n && !cut; ++k) {
    const int j = k == n ? 1 : k + 1;
    cut = SegmentDist2(cx, cy, xs[k], ys[k], xs[j], ys[j]) <= reach2;
  }
  if (!cut) return RayInside(cx, cy, xs, ys, n) ? a * b : 0.0;
  // The outline clipped by the rectangle's four sides, in coordinates from its centre; the shoelace sums of
  // the clipped chain give the area and first moments of the common part.
  std::vector<ClipPt> chain, next;
  chain.reserve(static_cast<size_t>(n) + 8);
  next.reserve(static_cast<size_t>(n) + 8);
  for (int k = 1; k <= n; ++k) chain.push_back({xs[k] - cx, ys[k] - cy});
  // The two vectors swap roles at each pass; after an even number of passes the result is back in
  // chain, which the sums below read.
  ClipBySide(chain, next, true, 1.0, ha);
  ClipBySide(next, chain, true, -1.0, ha);
  ClipBySide(chain, next, false, 1.0, hb);
  ClipBySide(next, chain, false, -1.0, hb);
  double twiceA = 0.0, sx = 0.0, sy = 0.0;
  for (size_t k = 0; k < chain.size(); ++k) {
    const ClipPt& p = chain[k];
    const ClipPt& q = chain[(k + 1) % chain.size()];
    const double c = p.x * q.y - q.x * p.y;
    twiceA += c;
    sx += (p.x + q.x) * c;
    sy += (p.y + q.y) * c;
  }
  // This also covers an empty chain. Returning here leaves (gx, gy) at the rectangle's centre and
  // avoids dividing by a vanishing area.
  if (std::fabs(twiceA) <= 1e-12 * a * b) return 0.0;
  // The centroid is the moment sum over six times the signed area, which is 3 * twiceA. A
  // clockwise outline negates both terms, so the sign cancels here, while the area needs the
  // absolute value.
  gx = cx + sx / (3.0 * twiceA);
  gy = cy + sy / (3.0 * twiceA);
  // The cap stops rounding from reporting more than the full rectangle.
  return std::min(std::fabs(twiceA) / 2.0, a * b);
}

int IsPileSquareInPoly(const double* xs, const double* ys, int n, double angle, double size,
                       const gePoint2d& centre) {
  if (IsPointInPoly(centre.x, centre.y, xs, ys, n)) return 1;
  // A pile of size 400 has its test corners at 199 from the centre along its own axes, so one
  // merely touching the outline from outside isn't counted through its corners. The angle is in
  // radians.
  const double o = size / 2.0 - 1.0, c = std::cos(angle), s = std::sin(angle);
  const double corners[4][2] = {{o, o}, {-o, o}, {-o, -o}, {o, -o}};
  for (const auto& k : corners) {
    const double px = centre.x + k[0] * c - k[1] * s, py = centre.y + k[0] * s + k[1] * c;
    if (IsPointInPoly(px, py, xs, ys, n)) return 1;
  }
  return 0;
}

int IsLineAlongDirection(double dx, double dy, const geLine2d& line) {
  const geVector2d v = line.AsVector();
  // Any positive component above the threshold is enough: direction (1, 0) with a line vector (3,
  // 4) gives 3 and returns 1. Perpendicular or opposed lines return 0. The product isn't
  // normalised, so the threshold scales with both lengths.
  return v.x * dx + v.y * dy > 0.001 ? 1 : 0;
}

double DistPointToLine(const gePoint2d& pt, const geLine2d& line) {
  if (line.IsZeroLength(xTol::kTolApprox)) return pt.DistanceTo(line.Point1());
  return pt.DistanceTo(line.GetPerpFoot(pt));
}

double DistPointToPolyEdges(const gePolygon2d& poly, const gePoint2d& pt) {
  double best = 1e12;
  for (int i = 0; i < poly.NumVerts(); ++i) best = std::min(best, poly.EdgeAt(i).DistanceTo(pt));
  return best;
}

void GetPolyLabelPoint(const gePolygon2d& poly, gePoint2d& out, double offset) {
  const geRect2d r = poly.RectBound();
  out = gePoint2d((r.left + r.right) / 2.0, r.top + offset);
}

void AddUniquePoint(const gePoint2d& pt, gePoint2dArray& points) {
  for (const gePoint2d& p : points)
    if (p.IsEqualTo(pt, xTol::kTolApprox)) return;
  points.Add(pt);
}

void MergeUniquePoints(const gePoint2dArray& source, int owner, gePoint2dArray& target, CIntArray& owners) {
  for (const gePoint2d& s : source) {
    bool present = false;
    for (const gePoint2d& t : target) present = present || t.IsEqualTo(s, xTol::kTolApprox);
    if (present) continue;
    // Adding point and owner together keeps the new entries paired. Because target grows during
    // the loop, repeats within source are dropped too.
    target.Add(s);
    owners.Add(owner);
  }
}

int ClipSegmentByPoly(const geLine2d& seg, const gePolygon2d& poly, gePoint2dArray& points) {
  points.RemoveAll();
  // The limit is on the squared length, so segments shorter than 0.1 give no points.
  if (seg.LenSqure() < 0.01 || poly.NumVerts() == 0) return 0;
  const geRect2d pr = poly.RectBound();
  const double margin = 0.01;
  const double sl = std::min(seg.Point1().x, seg.Point2().x), sr = std::max(seg.Point1().x, seg.Point2().x);
  const double sb = std::min(seg.Point1().y, seg.Point2().y), st = std::max(seg.Point1().y, seg.Point2().y);
  if (sr + margin < pr.left || sl - margin > pr.right || st + margin < pr.bottom || sb - margin > pr.top) return 0;

  const bool startIn = poly.PtIn(seg.Point1(), xTol::kTolEngineer) != 0;
  const bool endIn = poly.PtIn(seg.Point2(), xTol::kTolEngineer) != 0;
  if (startIn) AddUniquePoint(seg.Point1(), points);
  if (endIn) AddUniquePoint(seg.Point2(), points);
  // With both ends inside, the edges aren't examined, so crossings in between at a concave outline
  // aren't reported.
  if (startIn && endIn) return 2;
  for (int i = 0; i < poly.NumVerts(); ++i) {
    gePoint2d p1, p2;
    const int r = seg.IntersectWithLine(poly.EdgeAt(i), p1, p2, 1, xTol::kTolEngineer);
    // Result 1 supplies p1 and result 3 supplies both points. The uniqueness check absorbs a
    // vertex hit reported by two edges or a crossing that coincides with an inside end.
    if (r == 1 || r == 3) AddUniquePoint(p1, points);
    if (r == 3) AddUniquePoint(p2, points);
  }
  return points.GetCount();
}

void PurgePolygon(gePolygon2d& poly) {
  if (poly.NumVerts() <= 500) {
    poly.Purge(xTol::kTolDefault);
    return;
  }
  xTol tol;
  tol.SetA(1.0);
  tol.SetR(1e-6);
  poly.Purge(tol);
}

int UniteOutlines(const gePolygon2d& a, const gePolygon2d& b, gePolygon2d& out, double tol) {
  const int na = a.NumVerts(), nb = b.NumVerts();
  // Checked before the pool is filled, as both outlines must fit in its vertex arrays together.
  if (na + nb > kZivMaxVerts) return 0;
  // The pool is global, so calls must not overlap and earlier results in it are lost.
  ResetOutlineUnionPool();
  ZivOutlineUnionPool& p = g_zivOutlineUnionPool;
  p.ringSizes[1] = na;
  p.ringSizes[2] = nb;
  for (int i = 0; i < na; ++i) p.x[i + 1] = a[i].x, p.y[i + 1] = a[i].y;
  // The second ring follows the first directly: with na = 4 its first vertex goes to index 5.
  for (int i = 0; i < nb; ++i) p.x[na + i + 1] = b[i].x, p.y[na + i + 1] = b[i].y;
  int flag = 0;
  ZivUnionOutlines(tol, 2, 2, p.ringSizes.data(), p.ringKinds.data(), p.x.data(), p.y.data(), flag,
                   p.outSizes.data(), p.outKinds.data(), p.outX.data(), p.outY.data());
  if (flag != 1) return 0;
  // Vertices are appended, so out should be empty on entry if it is to hold the union alone.
  for (int i = 1; i <= p.outSizes[1]; ++i) out.Add(gePoint2d(p.outX[i], p.outY[i]));
  return 1;
}

int SplitPolyByChord(const gePolygon2d& poly, const gePoint2d& p, const gePoint2d& q, gePolygon2d& part1,
                     gePolygon2d& part2) {
  const int n = poly.NumVerts();
  int b = -1, c = -1, d = -1, a = -1;
  auto onEdge = [](const geLine2d& e, const gePoint2d& pt) {
    double t = 0.0;
    return e.PtOn(pt, t, xTol::kTolDefault) != 0 && t > -1e-6 && t < 1.000001;
  };
  for (int i = 0; i < n; ++i) {
    const geLine2d e = poly.EdgeAt(i);
    // p lies on edge b-c and q on edge d-a. A point at a shared vertex matches two edges, and the
    // later one in the loop wins.
    if (onEdge(e, p)) b = i, c = (i + 1) % n;
    if (onEdge(e, q)) d = i, a = (i + 1) % n;
  }
  if (b < 0 || d < 0) return 0;
  auto walk = [&](gePolygon2d& out, const gePoint2d& first, int from, int to, const gePoint2d& last) {
    out.RemoveAll();
    out.Add(first);
    for (int i = from;; i = (i + 1) % n) {
      out.Add(poly[i]);
      if (i == to) break;
    }
    out.Add(last);
    out.Purge(xTol::kTolDefault);
  };
  // In a square with p on edge 0 and q on edge 2, the indices are b = 0, c = 1, d = 2, a = 3. The
  // parts are p, 1, 2, q and q, 3, 0, p; purging removes repeats where a chord end coincides with
  // a vertex.
  walk(part1, p, c, d, q);
  walk(part2, q, a, b, p);
  return 1;
}

int IsPolyInsidePoly(const gePolygon2d& outer, const gePolygon2d& inner, double step) {
  int inside = 1;
  for (int i = 0; i < inner.NumVerts(); ++i) {
    const geLine2d e = inner.EdgeAt(i);
    // An edge of 1000 with step 300 gives k = 3, hence samples every 250 with both ends included.
    // A step of zero or less tests just the ends.
    const int k = step > 0.0 ? static_cast<int>(e.Length() / step) : 0;
    for (int j = 0; j <= k + 1; ++j) {
      if (!outer.PtIn(e.PointAt(static_cast<double>(j) / (k + 1)), xTol::kTolApprox)) {
        inside = 0;
        // This leaves only the sampling of the current edge; later edges are still sampled but
        // can't set the result back to 1.
        break;
      }
    }
  }
  return inside;
}

namespace {

/// Smallest non-negative abscissa, in the frame of the line, of the crossings of the infinite line with
/// the polygon; false when there is none.
bool NearestAhead(const gePolygon2d& poly, const geLine2d& line, const geMatrix2d& frame, double& along) {
  gePoint2dArray pts;
  if (poly.IntersectWithLine(line, pts, nullptr, 0, xTol::kTolDefault) == 0) return false;
  bool found = false;
  for (const gePoint2d& p : pts) {
    const double u = frame.Apply(p).x;
    if (u >= 0.0 && (!found || u < along)) along = u, found = true;
  }
  return found;
}

}  // namespace

void ScalePointsToOffsetPoly(const gePolygon2d& poly, double dist, const gePoint2d* in, gePoint2d* out, int count) {
  const gePoint2d c = poly.BaryCenter();
  gePolygon2d grown(poly.Vertices());
  // The offset sign follows the winding, so a positive dist enlarges the outline in either
  // direction of travel.
  grown.OffsetBy(poly.IsClockwise() ? dist : -dist, xTol::kTolDefault);
  for (int i = 0; i < count; ++i) {
    const geLine2d ray(c, in[i]);
    // Skipped points leave out[i] untouched, so the caller must initialise out if it reads every
    // entry.
    if (ray.IsZeroLength()) continue;
    gePoint2dArray a, b;
    if (poly.IntersectWithLine(ray, a, nullptr, 0, xTol::kTolDefault) == 0) continue;
    if (grown.IntersectWithLine(ray, b, nullptr, 0, xTol::kTolDefault) == 0) continue;
    const geMatrix2d frame = ray.TransMatrix(0);
    double u0 = 0.0, u1 = 0.0;
    double factor = 1.0;
    // Crossings at 100 and 150 give a factor of 1.5. The factor stays 1, which writes the input
    // point unchanged, when no crossing lies ahead or the barycentre practically sits on the
    // outline and u0 can't be divided by.
    if (NearestAhead(poly, ray, frame, u0) && NearestAhead(grown, ray, frame, u1) && u0 > 1e-12) factor = u1 / u0;
    out[i] = gePoint2d(c.x + (in[i].x - c.x) * factor, c.y + (in[i].y - c.y) * factor);
  }
}
