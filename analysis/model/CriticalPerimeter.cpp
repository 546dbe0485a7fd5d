// Geometric steps of the critical perimeter around a loaded body.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/Ziv.h"
#include "geometry/geLine2d.h"
#include "geometry/gePolygon2d.h"
#include "model/PolygonKernel.h"
#include "model/ScratchPools.h"

namespace {

// Shapes the perimeter around a loaded body: it cuts it back at piles or members, limits the
// distance of each face, clips it to a region and tidies the resulting polygon. Outlines are
// 1-based arrays in which entry 0 is unused, and edge k runs from vertex k to the next, wrapping
// at n; per-edge distances d use the same numbering. Several steps depend on counter-clockwise
// order. Offsets, point tests and reordering go through shared scratch pools, whose contents are
// overwritten by the next use, so results are copied out at once.
inline bool Selected(const int* selection, int i) { return selection == nullptr || selection[i] != 0; }

// Neighbours wrap within 1..n: for n = 4, the vertex after 4 is 1 and the one before 1 is 4.
inline int Next(int k, int n) { return k == n ? 1 : k + 1; }
inline int Prev(int k, int n) { return k == 1 ? n : k - 1; }

geLine2d Edge(const double* x, const double* y, int n, int k) {
  const int j = Next(k, n);
  return geLine2d(gePoint2d(x[k], y[k]), gePoint2d(x[j], y[j]));
}

/// Shared body of the two rectangle cuts: obstacle i has half extents hx(i) along x and hy(i) along y.
template <class HalfX, class HalfY>
void CutRect(double cx, double cy, double width, double height, const double* outer, const double* inner, int m,
             const double* x, const double* y, HalfX hx, HalfY hy, int& count1, int& count2, double* rx,
             double* ry, int* hit, const int* selection) {
  // Sides are numbered 1 for +x, 2 for +y, 3 for −x and 4 for −y, in hit, outer and inner alike.
  // All three need entries up to index 4.
  for (int k = 1; k <= 4; ++k) hit[k] = 0;
  const double w = width / 2.0, h = height / 2.0;
  // Limits are measured from the rectangle's centre and start at the full outer distance, which is
  // what a side without obstacles keeps.
  double right = w + outer[1], top = h + outer[2], left = -(w + outer[3]), bottom = -(h + outer[4]);
  for (int i = 1; i <= m; ++i) {
    if (!Selected(selection, i)) continue;
    const double dx = x[i] - cx, dy = y[i] - cy, sx = hx(i), sy = hy(i);
    // Side 1 (+x): near face x − sx.
    double f = dx - sx, band = h + outer[1];
    // An obstacle counts when its near face lies strictly between the inner and outer distance and
    // it reaches into the band beside the face. With width 500, inner 100, outer 600 and an
    // obstacle of half size 200 at dx = 700, the face is at 500, within 350 to 850, so right
    // becomes 500.
    if (inner[1] + w < f && f < outer[1] + w && sy + dy > -band && band > dy - sy) {
      hit[1] = 1;
      // The nearest obstacle wins. Bands and ranges use the given distances and not the limits
      // already cut, so the order of obstacles does not matter.
      right = std::min(right, f);
    }
    // Side 2 (+y).
    f = dy - sy;
    band = w + outer[2];
    if (inner[2] + h < f && f < outer[2] + h && sx + dx > -band && band > dx - sx) {
      hit[2] = 1;
      top = std::min(top, f);
    }
    // Side 3 (−x).
    f = dx + sx;
    band = h + outer[3];
    if (-(outer[3] + w) < f && f < -(inner[3] + w) && sy + dy > -band && band > dy - sy) {
      hit[3] = 1;
      left = std::max(left, f);
    }
    // Side 4 (−y).
    f = dy + sy;
    band = w + outer[4];
    if (-(outer[4] + h) < f && f < -(inner[4] + h) && sx + dx > -band && band > dx - sx) {
      hit[4] = 1;
      bottom = std::max(bottom, f);
    }
  }
  // Writes one ring counter-clockwise from its lower left corner. The two rings fill entries 0 to
  // 4 and 5 to 9, so rx and ry need ten entries.
  auto put = [&](int base, double l, double r, double b, double t) {
    rx[base] = 0.0;
    ry[base] = 0.0;
    rx[base + 1] = cx + l, ry[base + 1] = cy + b;
    rx[base + 2] = cx + r, ry[base + 2] = cy + b;
    rx[base + 3] = cx + r, ry[base + 3] = cy + t;
    rx[base + 4] = cx + l, ry[base + 4] = cy + t;
  };
  put(0, left, right, bottom, top);
  // The second ring lies halfway between the body's faces and the cut perimeter: with w = 250 and
  // right = 500 its right side is at 375.
  put(5, (left - w) / 2.0, (right + w) / 2.0, (bottom - h) / 2.0, (top + h) / 2.0);
  count1 = 4;
  count2 = 4;
}

/// Offset of an outline through the offset pool (d > 0 grows a counter-clockwise outline), made
/// counter-clockwise; the result replaces out.
void OffsetIntoVector(const double* x, const double* y, int n, double d, std::vector<double>& ox,
                      std::vector<double>& oy) {
  ResetOffsetPool();
  ZivOffsetPool& p = g_zivOffsetPool;
  // Vertices past the pool's limit are left out.
  n = std::min(n, kZivMaxVerts);
  for (int i = 1; i <= n; ++i) p.x[i] = x[i], p.y[i] = y[i];
  p.count = n;
  ZivOffsetOutline(1.0, 0.1, p.x.data(), p.y.data(), n, kZivRingPlain, d, p.ringCount, p.ringSizes.data(),
                   p.ringKinds.data(), p.extra, p.outX.data(), p.outY.data(), p.work.data());
  // Only the first resulting ring is kept. If there is none, the vectors hold just the unused
  // entry 0, and CentreInRing then answers false.
  const int m = p.ringCount > 0 ? p.ringSizes[1] : 0;
  ox.assign(static_cast<std::size_t>(m) + 1, 0.0);
  oy.assign(static_cast<std::size_t>(m) + 1, 0.0);
  for (int i = 1; i <= m; ++i) ox[i] = p.outX[i], oy[i] = p.outY[i];
  int flag = 0;
  if (m >= 3) ZivMakeCcw(ox.data(), oy.data(), m, flag);
}

/// Point-in-region test of one ring through the point-query pool (second entry point, tolerance 0.01).
bool CentreInRing(double px, double py, const std::vector<double>& rx, const std::vector<double>& ry) {
  const int n = std::min(static_cast<int>(rx.size()) - 1, kZivMaxVerts);
  // The vector has one entry more than the ring has vertices, so fewer than four entries cannot
  // form a region.
  if (n < 3) return false;
  ResetPointQueryPool();
  ZivPointQueryPool& q = g_zivPointQueryPool;
  for (int i = 1; i <= n; ++i) q.regionX[i] = rx[i], q.regionY[i] = ry[i];
  q.ringSizes[1] = n;
  q.ringCount = 1;
  q.px = px;
  q.py = py;
  ZivRegionPtFlag2(px, py, 1, q.regionX.data(), q.regionY.data(), q.ringSizes.data(), 0.01, q.flag);
  return q.flag != 0;
}

}  // namespace

void MarkPilesOutsideRect(int m, const double* x, const double* y, const double* size, int* flags, double cx,
                          double cy, double width, double height) {
  for (int i = 1; i <= m; ++i) {
    const double s = size[i] / 2.0;
    // Piles are squares, and 1 means wholly outside. For a width of 1000 centred on 0 and a pile
    // of size 400, x = 750 has its near face at 550 and is outside, while x = 650 reaches in to
    // 450 and is not. Mere contact gives 0.
    flags[i] = (cx + width / 2.0 < x[i] - s || cx - width / 2.0 > x[i] + s || y[i] - s > cy + height / 2.0 ||
                cy - height / 2.0 > y[i] + s)
                   ? 1
                   : 0;
  }
}

void CutRectPerimeterByPiles(double cx, double cy, double width, double height, const double* outer,
                             const double* inner, int m, const double* x, const double* y, const double* size,
                             int& count1, int& count2, double* rx, double* ry, int* hit, const int* selection) {
  // One half size serves both directions, so piles are cut as squares parallel to the axes.
  auto half = [size](int i) { return size[i] / 2.0; };
  CutRect(cx, cy, width, height, outer, inner, m, x, y, half, half, count1, count2, rx, ry, hit, selection);
}

void CutRectPerimeterByMembers(double cx, double cy, double width, double height, const double* outer,
                               const double* inner, int m, const double* x, const double* y, const double* xSize,
                               const double* ySize, int& count1, int& count2, double* rx, double* ry, int* hit,
                               const int* selection) {
  CutRect(
      cx, cy, width, height, outer, inner, m, x, y, [xSize](int i) { return xSize[i] / 2.0; },
      [ySize](int i) { return ySize[i] / 2.0; }, count1, count2, rx, ry, hit, selection);
}

void LimitFaceDistancesByPiles(double cx, double cy, int nA, double* xA, double* yA, int nB, double* xB,
                               double* yB, int m, const double* x, const double* y, const double* size,
                               const int* selection, double* d, int& inBody) {
  int flag = 0;
  // Both outlines are put in counter-clockwise order in the caller's arrays, since the sign of the
  // offsets below depends on it. The entries of d belong to the edges of B as they stand after
  // this step.
  ZivMakeCcw(xA, yA, nA, flag);
  ZivMakeCcw(xB, yB, nB, flag);

  // Piles of the body: centre within the body grown by the pile's half size.
  std::vector<int> body;
  std::vector<double> gx, gy;
  double lastS = 0.0;
  for (int i = 1; i <= m; ++i) {
    if (!Selected(selection, i)) continue;
    const double s = size[i] / 2.0;
    // The grown outline is reused while the half size stays within 0.01 of the previous pile's,
    // which saves an offset per pile when sizes are equal.
    if (std::fabs(s - lastS) > 0.01) {
      OffsetIntoVector(xA, yA, nA, s, gx, gy);
    } else if (gx.empty()) {  // piles of no size: the body itself
      // Copies entries 0 to nA, so the unused entry 0 must be readable too.
      gx.assign(xA, xA + nA + 1);
      gy.assign(yA, yA + nA + 1);
    }
    lastS = s;
    if (CentreInRing(x[i], y[i], gx, gy)) body.push_back(i);
  }
  inBody = static_cast<int>(body.size());

  // Piles that can limit a face: outside the member shrunk by the half size, or near every face.
  double shortest = 1e300;
  for (int k = 1; k <= nB; ++k) shortest = std::min(shortest, Edge(xB, yB, nB, k).Length());
  std::vector<int> limiting;
  std::vector<double> sx, sy;
  lastS = 0.0;
  for (int i : body) {
    const double s = size[i] / 2.0;
    if (std::fabs(s - lastS) > 0.01 || sx.empty()) {
      // Shrinking moves opposite faces together by twice the half size. A 600 by 400 member and a
      // pile of size 500 would leave 400 − 500 < 0, so the outline is used unshrunk.
      if (shortest < 2.0 * s) {
        sx.assign(xB, xB + nB + 1);
        sy.assign(yB, yB + nB + 1);
      } else {
        OffsetIntoVector(xB, yB, nB, -s, sx, sy);
      }
    }
    lastS = s;
    if (!CentreInRing(x[i], y[i], sx, sy)) {
      limiting.push_back(i);
      continue;
    }
    // A pile inside the shrunk member still counts when its centre is closer than one pile size to
    // every edge, as on a small member.
    bool nearAll = true;
    for (int k = 1; k <= nB && nearAll; ++k) {
      nearAll = Edge(xB, yB, nB, k).DistanceToLine(gePoint2d(x[i], y[i])) < 2.0 * s;
    }
    if (nearAll) limiting.push_back(i);
  }

  ZivPilePool& pool = g_zivPilePool;
  for (int k = 1; k <= nB; ++k) {
    // Frame at the body centre, x along edge k, y turned +90°.
    const geLine2d e = Edge(xB, yB, nB, k);
    const double len = e.Length();
    // An edge without length has no direction to divide by; its distance stays as given.
    if (len <= 0.0) continue;
    const double c = (e.Point2().x - e.Point1().x) / len, sn = (e.Point2().y - e.Point1().y) / len;
    // In this frame edge k is horizontal at height ey. With the centre inside a counter-clockwise
    // outline, ey is negative and outward is −y.
    auto lxOf = [&](double px, double py) { return (px - cx) * c + (py - cy) * sn; };
    auto lyOf = [&](double px, double py) { return (py - cy) * c - (px - cx) * sn; };
    const double x1 = lxOf(e.Point1().x, e.Point1().y), x2 = lxOf(e.Point2().x, e.Point2().y);
    const double ey = lyOf(e.MidPoint().x, e.MidPoint().y);
    for (int i : limiting) {
      const double s = size[i] / 2.0;
      const double lx = lxOf(x[i], y[i]), ly = lyOf(x[i], y[i]);
      // The pool keeps the local position of each limiting pile for the last edge handled, as
      // every edge overwrites it.
      if (static_cast<std::size_t>(i) < pool.work1.size()) pool.work1[i] = lx, pool.work2[i] = ly;
      // Skips piles beside the face, beyond its ends extended by d[k]. As d[k] may already have
      // been lowered by an earlier pile, this reach narrows during the loop. The pile is taken as
      // a square parallel to the edge.
      if (lx + s < std::min(x1, x2) - d[k] - 1e-6 || lx - s > std::max(x1, x2) + d[k] + 1e-6) continue;
      if (ey > -1e-6 && ly - s > ey - 1e-6) d[k] = std::min(d[k], ly - s - ey);
      // The distance drops to the gap between edge and near pile face. With ey = −300, ly = −900
      // and s = 200, that face is at −700 and the gap is 400. Piles that straddle the edge by more
      // than the tolerance leave d[k] alone.
      if (ey < 1e-6 && ly + s < ey + 1e-6) d[k] = std::min(d[k], ey - (ly + s));
    }
  }
}

void TrimEdgeOffsets(int n, const double* x, const double* y, double* d) {
  if (n < 3) return;
  std::vector<int> recorded;
  for (int k = 1; k <= n; ++k) {
    // Being over 100 larger than one neighbour is enough. The edges are gathered before any
    // distance changes, so lowering one does not alter which others are treated.
    if (d[k] > d[Prev(k, n)] + 100.0 || d[k] > d[Next(k, n)] + 100.0) recorded.push_back(k);
  }
  if (recorded.empty()) return;
  for (int k = 1; k <= n; ++k) {
    const int p = Prev(k, n), q = Next(k, n);
    const double area2 = (x[k] - x[p]) * (y[q] - y[p]) - (y[k] - y[p]) * (x[q] - x[p]);
    // Every corner must turn left with a triangle area of at least 10. An outline that is
    // clockwise, concave or nearly straight at some corner leaves all distances unchanged.
    if (area2 / 2.0 < 10.0) return;
  }
  for (int k : recorded) {
    const int p = Prev(k, n), q = Next(k, n);
    geLine2d before = Edge(x, y, n, p), after = Edge(x, y, n, q);
    // Parallel neighbours, as in a rectangle, never meet, so they set no limit for the edge
    // between them.
    if (before.IsParallelTo(after, xTol::kTolApprox)) continue;
    before.OffsetBy(-d[p]);
    after.OffsetBy(-d[q]);
    gePoint2d meet, meet2;
    if (before.IntersectWithLine(after, meet, meet2, 0, xTol::kTolEngineer) != 1) continue;
    const geLine2d edge = Edge(x, y, n, k);
    const double a = edge.IsZeroLength() ? meet.DistanceTo(edge.Point1()) : edge.DistanceToLine(meet);
    // Keeps the moved edge 10 short of the point where its moved neighbours meet, but not below
    // the smaller neighbour distance. With d[k] = 500 and neighbours at 200 and 300, a meeting
    // point at 400 gives 390, and one at 150 gives 200.
    if (a < d[k] + 10.0) d[k] = std::max(a - 10.0, std::min(d[p], d[q]));
  }
}

int CutPerimeterByRegion(const double* x, const double* y, int n, const double* rx, const double* ry,
                         const int* ringSizes, const int* ringKinds, const int* ringAux, int ringCount,
                         double* outX, double* outY, int* pieceSizes, int* pieceKinds, int& pieceCount,
                         int& status, double* work1, double* work2, int* iwork1, int* iwork2, int& aux1,
                         int& aux2) {
  // The vertex test sees only the first ring of the region; the other rings matter only in the cut
  // itself.
  const int outerSizes[2] = {0, ringSizes[1]};
  for (int i = 1; i <= n; ++i) {
    int flag = 0;
    ZivRegionPtFlag(x[i], y[i], 1, rx, ry, outerSizes, 0.01, flag);
    // The first vertex found outside starts one cut of the whole outline, and the loop ends there.
    if (flag == 0) {
      ZivCutOutlineByRegion(x, y, n, rx, ry, ringSizes, ringKinds, ringAux, ringCount, outX, outY, pieceSizes,
                            pieceKinds, pieceCount, status, work1, work2, iwork1, iwork2, aux1, aux2);
      return 1;
    }
  }
  // Nothing was cut and the output arguments were not written, so the caller goes on with its own
  // outline.
  return 0;
}

int IsSegmentOnPolyEdge(const double* x, const double* y, int n, double x1, double y1, double x2, double y2) {
  const geLine2d seg(gePoint2d(x1, y1), gePoint2d(x2, y2));
  // A segment without length has no direction for the parallel test, so it is checked as a point.
  const bool isPoint = std::fabs(x2 - x1) < 1e-6 && std::fabs(y2 - y1) < 1e-6;
  for (int k = 1; k <= n; ++k) {
    const geLine2d edge = Edge(x, y, n, k);
    if (isPoint) {
      if (edge.PtOn(seg.Point1(), 1, xTol::kTolApprox)) return 1;
    } else if (seg.IsParallelTo(edge, xTol::kTolApprox) && seg.IsOverlapToLine(edge, xTol::kTolApprox)) {
      return 1;
    }
  }
  return 0;
}

int HasEdgeOnPolyEdge(const double* xA, const double* yA, int nA, const double* xB, const double* yB, int nB) {
  for (int k = 1; k <= nA; ++k) {
    const geLine2d edgeA = Edge(xA, yA, nA, k);
    // Turning both edges about the same origin keeps their relative position and makes edge A
    // horizontal, so lying on one line comes down to comparing y values.
    const double turn = -edgeA.Direction1();
    geLine2d a = edgeA;
    a.RotateBy(turn, gePoint2d(0.0, 0.0));
    for (int j = 1; j <= nB; ++j) {
      geLine2d b = Edge(xB, yB, nB, j);
      b.RotateBy(turn, gePoint2d(0.0, 0.0));
      if (std::fabs(b.Point1().y - b.Point2().y) > 1e-6) continue;
      if (std::fabs(b.Point1().y - a.Point1().y) > 1e-6) continue;
      // Both ends of B's edge are checked against A's edge, not the other way round, so exchanging
      // A and B can change the answer.
      if (a.PtOn(b.Point1(), 1, xTol::kTolApprox) && a.PtOn(b.Point2(), 1, xTol::kTolApprox)) return 1;
    }
  }
  return 0;
}

int IsConvexVertex(int k, const double* x, const double* y, int n) {
  const int p = Prev(k, n), q = Next(k, n);
  const geVector2d in(x[k] - x[p], y[k] - y[p]), out(x[q] - x[k], y[q] - y[k]);
  // The angle is positive for a left turn, so the outline must be counter-clockwise. Going along
  // (1, 0) and then (0, 1) gives +90° and 1; going on along (0, −1) gives −90° and 0. A straight
  // vertex has turn 0 and counts as convex.
  const double turn = std::atan2(in.CrossProduct(out), in.DotProduct(out));
  return (turn >= -1e-6 && turn <= std::numbers::pi + 1e-6) ? 1 : 0;
}

void RotatePolyStartToNearest(double* x, double* y, int n, double px, double py) {
  int best = 1;
  double bestD = 1e300;
  for (int i = 1; i <= n; ++i) {
    const double dd = (x[i] - px) * (x[i] - px) + (y[i] - py) * (y[i] - py);
    // Squared distances suffice for comparing, and on a tie the lowest index stays.
    if (dd < bestD) bestD = dd, best = i;
  }
  if (best == 1) return;
  ZivVertexPool& p = g_zivVertexPool;
  if (p.x.empty()) InitVertexPool();
  int c = 0;
  // The pool holds the reordered copy because shifting in place would overwrite vertices still
  // needed. For n = 5 and best = 4 the order becomes 4, 5, 1, 2, 3, with the direction kept.
  for (int i = best; i <= n; ++i) ++c, p.x[c] = x[i], p.y[c] = y[i];
  for (int i = 1; i < best; ++i) ++c, p.x[c] = x[i], p.y[c] = y[i];
  p.count = c;
  for (int i = 1; i <= n; ++i) x[i] = p.x[i], y[i] = p.y[i];
}

// Only the count changes; the points are not moved. The first count points are the distinct ones
// only if the repeats stand at the end, as when A, B, C, A goes from 4 to 3.
void TrimRepeatedHullPoints(int& count, const double* x, const double* y) {
  const int n = count;
  for (int i = n; i >= 1; --i) {
    for (int j = 1; j < i; ++j) {
      if (std::fabs(x[i] - x[j]) <= 1e-6 && std::fabs(y[i] - y[j]) <= 1e-6) {
        --count;
        // Leaving at the first match counts a point once, however many earlier points it equals.
        break;
      }
    }
  }
}

void StartPolyAtBottomVertex(int count, double* x, double* y) {
  if (count < 2) return;
  gePolygon2d poly;
  for (int i = 1; i <= count; ++i) poly.Add(gePoint2d(x[i], y[i]));
  const gePoint2d low = poly.VertexBottom(xTol::kTolDefault);
  int at = 0;
  for (int i = 1; i <= count && at == 0; ++i)
    if (std::fabs(x[i] - low.x) <= 1e-6 && std::fabs(y[i] - low.y) <= 1e-6) at = i;
  // Covers both a start that is already right and a vertex that was not found.
  if (at <= 1) return;
  // The copies are 0-based and let the arrays be rewritten in place. With count 4 and at = 3 the
  // new order is 3, 4, 1, 2.
  std::vector<double> tx(x + 1, x + count + 1), ty(y + 1, y + count + 1);
  for (int i = 0; i < count; ++i) {
    x[i + 1] = tx[static_cast<std::size_t>((at - 1 + i) % count)];
    y[i + 1] = ty[static_cast<std::size_t>((at - 1 + i) % count)];
  }
}

int IsPolySelfCrossing(int count, const double* x, const double* y) {
  for (int i = 1; i <= count; ++i) {
    const geLine2d a = Edge(x, y, count, i);
    for (int j = i + 1; j <= count; ++j) {
      const geLine2d b = Edge(x, y, count, j);
      gePoint2d p1, p2;
      const int r = a.IntersectWithLine(b, p1, p2, 1, xTol::kTolApprox);
      if (r == 3) return 1;
      if (r == 1) {
        // Neighbouring edges share a vertex, so a meeting point at an end of either edge is not a
        // crossing. A vertex that merely touches another edge is therefore accepted as well.
        const gePoint2d ends[4] = {a.Point1(), a.Point2(), b.Point1(), b.Point2()};
        bool atEnd = false;
        for (const gePoint2d& e : ends) atEnd = atEnd || p1.IsEqualTo(e, xTol::kTolApprox);
        if (!atEnd) return 1;
      }
    }
  }
  return 0;
}

int MarkCollinearVertices(int n, const double* x, const double* y, int* flags, double tol) {
  int marked = 0;
  for (int k = 1; k <= n; ++k) {
    const int p = Prev(k, n), q = Next(k, n);
    // The measure is the area of the triangle with both neighbours, not an angle, so tol is in
    // squared length units. For (0, 0), (10, 0.005), (20, 0) the area is 0.05, which a tol of 0.1
    // marks.
    const double area = std::fabs((x[k] - x[p]) * (y[q] - y[p]) - (y[k] - y[p]) * (x[q] - x[p])) / 2.0;
    flags[k] = area < tol ? 1 : 0;
    marked += flags[k];
  }
  return marked;
}

void RemoveCollinearVertices(int n, const double* x, const double* y, int& count, double* xOut, double* yOut) {
  std::vector<int> flags(static_cast<std::size_t>(n) + 1, 0);
  // All vertices are judged against their original neighbours before any is dropped, so a run of
  // nearly straight vertices goes together.
  MarkCollinearVertices(n, x, y, flags.data(), 0.1);
  count = 0;
  for (int k = 1; k <= n; ++k) {
    if (flags[static_cast<std::size_t>(k)] != 0) continue;
    // The write index never passes k, so the output arrays may be the input arrays. The count can
    // end at 0 when every vertex is marked.
    ++count;
    xOut[count] = x[k];
    yOut[count] = y[k];
  }
}
