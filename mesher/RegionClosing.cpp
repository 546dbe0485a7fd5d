// Closing passes of the region line graph: axis closure, projection onto edges and angle closure.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGeneration.h"
#include "MeshGenUtil.h"
#include "MeshJob.h"
#include "MeshStages.h"
#include "RingList.h"
#include "geometry/Ziv.h"

using quorvel::GridMesher;

namespace {

// Adds edges to the region graph so that its open areas become closed off. AddAxisEdges joins
// points along near-axis directions, AddProjectionEdges drops perpendiculars onto edges and splits
// them there, and AddAngleEdges joins near points whose end angles are large enough. Each pass
// recomputes the edge boxes on entry and must keep them current as edges are added, since the
// crossing tests read them. Graph edge e and segment e describe the same line, so both are changed
// together. Points and edges count from 1, and a point's neighbours occupy slots 1 to S - 1 of its
// row of S.
constexpr int S = RegionGraph::kSlots;
constexpr double kRadToDeg = 57.29577951308232;

using quorvel::util::Dist;

// Separate box arrays for the crossing query, kept in step with the graph's edges.
struct Boxes {
  std::vector<double> xmin, ymin, xmax, ymax;
  // The arrays grow but never shrink. Values come from edgeBox, so that has to be up to date
  // before the call.
  void Refresh(const RegionGraph& g) {
    const size_t n = static_cast<size_t>(g.edgeCount) + 2;
    if (xmin.size() < n) {
      xmin.resize(n);
      ymin.resize(n);
      xmax.resize(n);
      ymax.resize(n);
    }
    for (int e = 1; e <= g.edgeCount; ++e) Update(g, e);
  }
  // Grows with 64 spare entries, so adding edges one at a time does not resize on each call.
  void Update(const RegionGraph& g, int e) {
    if (static_cast<int>(xmin.size()) <= e) {
      xmin.resize(e + 64);
      ymin.resize(e + 64);
      xmax.resize(e + 64);
      ymax.resize(e + 64);
    }
    xmin[e] = g.edgeBox[4 * e];
    ymin[e] = g.edgeBox[4 * e + 1];
    xmax[e] = g.edgeBox[4 * e + 2];
    ymax[e] = g.edgeBox[4 * e + 3];
  }
};

// Stores xmin, ymin, xmax, ymax at 4 * e, the layout that Boxes copies. It must run again whenever
// an end of the edge changes.
void EdgeBox(RegionGraph& g, int e) {
  const int a = g.edgeStart[e], b = g.edgeEnd[e];
  g.edgeBox[4 * e] = std::min(g.x[a], g.x[b]);
  g.edgeBox[4 * e + 1] = std::min(g.y[a], g.y[b]);
  g.edgeBox[4 * e + 2] = std::max(g.x[a], g.x[b]);
  g.edgeBox[4 * e + 3] = std::max(g.y[a], g.y[b]);
}

// The four end angles of the candidate a-b against the edges at a and at b.
void EndAngles(const RegionGraph& g, int a, int b, double& a1, double& a2, double& b1, double& b2) {
  // Neighbour coordinates are gathered from slot 1, and a point without edges passes a count of 0.
  double ax[S + 1], ay[S + 1], bx[S + 1], by[S + 1];
  int na = 0, nb = 0;
  for (int k = 1; k <= g.degree[a] && k < S; ++k) {
    const int o = g.pointNeighbours[a * S + k];
    ++na;
    ax[na] = g.x[o];
    ay[na] = g.y[o];
  }
  for (int k = 1; k <= g.degree[b] && k < S; ++k) {
    const int o = g.pointNeighbours[b * S + k];
    ++nb;
    bx[nb] = g.x[o];
    by[nb] = g.y[o];
  }
  ZivEndAngles(g.x[a], g.y[a], g.x[b], g.y[b], na, ax, ay, nb, bx, by, a1, a2, b1, b2);
}

// Angles near 0 or 360 do not count, as there the candidate would run along an existing edge. The
// limits are exclusive: with t = 5, 86 passes and 85 does not.
bool NearAxis(double angle, double t) {
  for (double axis : {90.0, 180.0, 270.0})
    if (angle > axis - t && angle < axis + t) return true;
  return false;
}

// Refuses a candidate that crosses an edge, passes too near a point, has its midpoint too near an
// edge, or has its midpoint outside the job's ring. The clearance is a third of the length, so a
// 900 long candidate needs 300. boxes must already contain the edges added so far.
bool Accept(MeshJob& job, Boxes& boxes, int p, int q, double length) {
  RegionGraph& g = job.graph;
  if (GridMesher::SegmentCrossesAny(p, q, g.x.data(), g.y.data(), g.edgeCount, g.edgeStart.data(), g.edgeEnd.data(),
                                    boxes.xmin.data(), boxes.ymin.data(), boxes.xmax.data(), boxes.ymax.data()))
    return false;
  if (SegmentPassesNearPoint(p, q, g.x[p], g.y[p], g.x[q], g.y[q], p, q, g, length / 3.0)) return false;
  if (GridMesher::MidpointNearSegment(p, q, g.x.data(), g.y.data(), g.edgeCount, g.edgeStart.data(),
                                      g.edgeEnd.data(), length / 3.0))
    return false;
  const double mx = 0.5 * (g.x[p] + g.x[q]), my = 0.5 * (g.y[p] + g.y[q]);
  return PointInRing(mx, my, job.ringPointCount, job.ringX.data(), job.ringY.data(), 0, 0.01) != 0;
}

// With S - 1 entries the row is full and the edge is not listed at this point; the edge itself
// still exists in the graph.
void Register(RegionGraph& g, int point, int edge, int other) {
  if (g.degree[point] >= S - 1) return;
  const int slot = ++g.degree[point];
  g.pointEdges[point * S + slot] = edge;
  g.pointNeighbours[point * S + slot] = other;
}

// An edge already joins a and j.
bool Joined(const RegionGraph& g, int a, int j) {
  for (int k = 1; k <= g.degree[a] && k < S; ++k)
    if (g.pointNeighbours[a * S + k] == j) return true;
  return false;
}

// The point joined to a along the axes: the nearest whose four end angles lie near an axis, within
// maxLength; of equally near ones the last by number.
int FindAxisPartner(const RegionGraph& g, int a, double maxLength, double t, double& distance) {
  // Larger than any usable length, and returned as the distance when the result is 0, so callers
  // must check the partner first.
  double best = 1e20;
  int partner = 0;
  for (int j = 1; j <= g.pointCount; ++j) {
    if (j == a || Joined(g, a, j)) continue;
    const double l = Dist(g.x[a], g.y[a], g.x[j], g.y[j]);
    if (l > maxLength || l > best) continue;
    double a1, a2, b1, b2;
    EndAngles(g, a, j, a1, a2, b1, b2);
    if (NearAxis(a1, t) && NearAxis(a2, t) && NearAxis(b1, t) && NearAxis(b2, t)) {
      best = l;
      partner = j;
    }
  }
  distance = best;
  return partner;
}

// The points by x (then number), for FindAxisPartner's search outward from a point; empty when a
// coordinate is not finite.
struct PointsByX {
  std::vector<int> order;  // point numbers
  std::vector<int> rank;   // position of each point in order
  explicit PointsByX(const RegionGraph& g) {
    // A NaN would break the ordering that std::sort requires. Leaving order empty sends the search
    // to the plain scan.
    for (int j = 1; j <= g.pointCount; ++j)
      if (!std::isfinite(g.x[j]) || !std::isfinite(g.y[j])) return;
    order.resize(static_cast<size_t>(g.pointCount));
    for (int j = 1; j <= g.pointCount; ++j) order[static_cast<size_t>(j - 1)] = j;
    std::sort(order.begin(), order.end(), [&g](int p, int q) { return g.x[p] < g.x[q] || (g.x[p] == g.x[q] && p < q); });
    rank.assign(static_cast<size_t>(g.pointCount) + 1, 0);
    for (size_t r = 0; r < order.size(); ++r) rank[static_cast<size_t>(order[r])] = static_cast<int>(r);
  }
};

// FindAxisPartner's answer, searched outward from a in x: a point farther in x than the nearest
// partner so far (or maxLength) is farther in all, since hypot(dx, dy) >= |dx|.
int FindAxisPartner(const RegionGraph& g, const PointsByX& byX, int a, double maxLength, double t,
                    double& distance) {
  if (byX.order.empty()) return FindAxisPartner(g, a, maxLength, t, distance);
  double best = 1e20;
  int partner = 0;
  const int n = static_cast<int>(byX.order.size());
  const int at = byX.rank[static_cast<size_t>(a)];
  const auto visit = [&](int j) {
    if (Joined(g, a, j)) return;
    const double l = Dist(g.x[a], g.y[a], g.x[j], g.y[j]);
    // Points are visited by x and not by number, so the tie rule needs the extra test. If point 7
    // leads at 500, point 4 at 500 is refused and point 9 at 500 replaces it.
    if (l > maxLength || l > best || (l == best && j < partner)) return;
    double a1, a2, b1, b2;
    EndAngles(g, a, j, a1, a2, b1, b2);
    if (NearAxis(a1, t) && NearAxis(a2, t) && NearAxis(b1, t) && NearAxis(b2, t)) {
      best = l;
      partner = j;
    }
  };
  for (int r = at + 1; r < n; ++r) {
    const int j = byX.order[static_cast<size_t>(r)];
    // The bound shrinks as nearer partners turn up. Stopping only beyond it keeps points at
    // exactly that distance in play for the tie rule.
    if (std::fabs(g.x[j] - g.x[a]) > std::min(maxLength, best)) break;
    visit(j);
  }
  // The left side starts with the bound already found on the right, which often cuts it short.
  for (int r = at - 1; r >= 0; --r) {
    const int j = byX.order[static_cast<size_t>(r)];
    if (std::fabs(g.x[j] - g.x[a]) > std::min(maxLength, best)) break;
    visit(j);
  }
  distance = best;
  return partner;
}

}  // namespace

// Returns 1 if an unrelated point lies closer than tol to the segment. Its foot must also be at
// least 100 from both ends, so a segment shorter than 200 never yields 1.
int SegmentPassesNearPoint(int a, int b, double x1, double y1, double x2, double y2, int skip1, int skip2,
                           const RegionGraph& g, double tol) {
  std::vector<char> marked(static_cast<size_t>(g.pointCount) + 1, 0);
  for (int end : {a, b}) {
    // AddProjectionEdges passes 0 for b, because the foot is not yet a graph point.
    if (end <= 0 || end > g.pointCount) continue;
    for (int k = 1; k <= g.degree[end] && k < S; ++k) {
      const int o = g.pointNeighbours[end * S + k];
      // Direct neighbours of the ends are exempt, since their edges meet the segment's ends
      // anyway.
      if (o > 0 && o <= g.pointCount) marked[o] = 1;
    }
  }
  for (int i = 1; i <= g.pointCount; ++i) {
    if (marked[i] || i == a || i == b || i == skip1 || i == skip2) continue;
    const double x = g.x[i], y = g.y[i];
    // Skips points beyond the segment's box widened by tol before the costlier foot is computed.
    if ((x < x1 - tol && x < x2 - tol) || (x > x1 + tol && x > x2 + tol) || (y < y1 - tol && y < y2 - tol) ||
        (y > y1 + tol && y > y2 + tol))
      continue;
    double fx, fy;
    if (ZivPerpendicularFoot(1.0, x, y, x1, y1, x2, y2, fx, fy) != 1) continue;
    if (Dist(x, y, fx, fy) < tol && Dist(fx, fy, x1, y1) >= 100.0 && Dist(fx, fy, x2, y2) >= 100.0) return 1;
  }
  return 0;
}

// Returns the new edge number, or 0 without any change when the arrays are full. The box and both
// neighbour rows are updated here; a caller with its own Boxes must call Update itself.
int AddGraphEdge(MeshJob& job, int a, int b, int kind) {
  RegionGraph& g = job.graph;
  if (g.edgeCount + 1 >= std::min(MeshJob::kGraphEdges, MeshJob::kSegments)) return 0;
  const int e = ++g.edgeCount;
  g.edgeStart[e] = a;
  g.edgeEnd[e] = b;
  EdgeBox(g, e);
  Register(g, a, e, b);
  Register(g, b, e, a);
  SegmentList& s = job.segments;
  s.x1[e] = g.x[a];
  s.y1[e] = g.y[a];
  s.x2[e] = g.x[b];
  s.y2[e] = g.y[b];
  s.kind[e] = kind;
  s.count = g.edgeCount;
  return e;
}

// Runs up to four passes with the criteria below, at most two sweeps each.
void AddAxisEdges(MeshJob& job, double h, int passes) {
  RegionGraph& g = job.graph;
  RecomputeEdgeBoxes(g);
  Boxes boxes;
  boxes.Refresh(g);
  // Each row holds the angle tolerance in degrees and the greatest length. With h = 500 the first
  // pass allows 1 degree up to 50000, the third 30 degrees up to 5000.
  const double criteria[4][2] = {{1, 100 * h}, {5, 30 * h}, {30, 10 * h}, {10, 30 * h}};
  const int kind = passes == 1 ? 6 : 62;
  // The points stay as they are here: only edges are added.
  const PointsByX byX(g);
  for (int k = 0; k < passes && k < 4; ++k) {
    // New edges change the end angles at their points, so a second sweep can find more. If the
    // first added nothing, the graph is the same and the sweep is skipped.
    for (int sweep = 0; sweep < 2; ++sweep) {
      bool added = false;
      for (int m = 1; m <= g.pointCount; ++m) {
        // The fourth pass serves loose ends, points with exactly one edge.
        if (k == 3 && g.degree[m] != 1) continue;
        double l = 0;
        const int j = FindAxisPartner(g, byX, m, criteria[k][1], criteria[k][0], l);
        // If the nearest partner is refused, no farther one is tried for this point in this sweep.
        if (j == 0 || !Accept(job, boxes, m, j, l)) continue;
        const int e = AddGraphEdge(job, m, j, kind);
        if (e == 0) continue;
        boxes.Update(g, e);
        added = true;
      }
      if (!added) break;
    }
  }
}

namespace {

// Makes sure the row of p exists in angles, then sorts its edges by direction together with their
// angles. Needed after each change to the point's edges.
void SortPoint(RegionGraph& g, std::vector<double>& angles, int p) {
  if (static_cast<int>(angles.size()) < (p + 1) * S) angles.resize(static_cast<size_t>(p + 1) * S + 64 * S);
  GridMesher::SortNodeStar(p, g.x.data(), g.y.data(), g.degree.data(), g.pointEdges.data(), g.pointNeighbours.data(),
                           angles.data());
}

}  // namespace

// For each gap between neighbouring edges of a point, looks for the nearest edge whose
// perpendicular foot lies in that gap, splits it there and joins the point to the foot.
void AddProjectionEdges(MeshJob& job, double h) {
  RegionGraph& g = job.graph;
  RecomputeEdgeBoxes(g);
  std::vector<double> angles(static_cast<size_t>(g.pointCount + 1) * S, 0.0);
  for (int p = 1; p <= g.pointCount; ++p) SortPoint(g, angles, p);
  // Feet created below are appended as points but are not themselves projected.
  const int entryPoints = g.pointCount;
  for (int p = 1; p <= entryPoints; ++p) {
    // The degree is read afresh each round, because a new edge adds an entry and the row is sorted
    // again.
    for (int j = 1; j <= g.degree[p]; ++j) {
      const int d = g.degree[p];
      const double lo = angles[p * S + j];
      const double hi = j < d ? angles[p * S + j + 1] : angles[p * S + 1];
      // The last gap runs through 360: directions 0, 90 and 180 leave 360 - 180 + 0 = 180. A point
      // with a single edge has a gap of 360.
      const double gap = j < d ? hi - lo : 360.0 - lo + hi;
      const bool wraps = j == d;
      int bestEdge = 0;
      double bestW = 0, bestFx = 0, bestFy = 0;
      for (int e = 1; e <= g.edgeCount; ++e) {
        const int s = g.edgeStart[e], t = g.edgeEnd[e];
        if (s == p || t == p) continue;
        const double reach = 20 * h;
        if (g.edgeBox[4 * e] > g.x[p] + reach || g.edgeBox[4 * e + 2] < g.x[p] - reach ||
            g.edgeBox[4 * e + 1] > g.y[p] + reach || g.edgeBox[4 * e + 3] < g.y[p] - reach)
          continue;
        double fx, fy;
        if (ZivPerpendicularFoot(0.1, g.x[p], g.y[p], g.x[s], g.y[s], g.x[t], g.y[t], fx, fy) != 1) continue;
        const double w = Dist(g.x[p], g.y[p], fx, fy);
        // Up to h any gap will do here, beyond that the gap must be at least 190. With h = 500 a
        // foot at 400 passes in a gap of 170, one at 3000 does not. A distance of 0 means the
        // point already lies on the edge.
        if (w > reach || !(w <= h || gap >= 190.0) || w <= 0) continue;
        bool crosses = false;
        const double bx0 = std::min(g.x[p], fx), bx1 = std::max(g.x[p], fx);
        const double by0 = std::min(g.y[p], fy), by1 = std::max(g.y[p], fy);
        for (int o = 1; o <= g.edgeCount && !crosses; ++o) {
          if (g.edgeStart[o] == p || g.edgeEnd[o] == p) continue;
          if (g.edgeBox[4 * o] > bx1 || g.edgeBox[4 * o + 2] < bx0 || g.edgeBox[4 * o + 1] > by1 ||
              g.edgeBox[4 * o + 3] < by0)
            continue;
          double ix, iy;
          crosses = ZivLineIntersection(0.001, g.x[p], g.y[p], fx, fy, g.x[g.edgeStart[o]], g.y[g.edgeStart[o]],
                                        g.x[g.edgeEnd[o]], g.y[g.edgeEnd[o]], ix, iy) == 4;
        }
        if (crosses) continue;
        if (PointInRing(0.5 * (g.x[p] + fx), 0.5 * (g.y[p] + fy), job.ringPointCount, job.ringX.data(),
                        job.ringY.data(), 0, 0.01) == 0)
          continue;
        if (SegmentPassesNearPoint(p, 0, g.x[p], g.y[p], fx, fy, s, t, g, w / 3.0)) continue;
        const double d1 = Dist(fx, fy, g.x[s], g.y[s]), d2 = Dist(fx, fy, g.x[t], g.y[t]);
        // Refuses a foot that would leave a short stub at the nearer end. With h = 500 and w =
        // 400, a foot 150 from s is refused and one 250 away is not.
        if (d1 < h && d2 >= d1 && d1 < w / 2) continue;
        if (d2 < h && d2 < d1 && d2 < w / 2) continue;
        const double dir = geobaaf(g.x[p], g.y[p], fx, fy) * kRadToDeg;
        // In the last gap the direction may lie on either side of 0, hence the or.
        const bool inGap = wraps ? (dir >= lo || dir <= hi) : (dir > lo && dir < hi);
        if (!inGap) continue;
        double ta = dir - lo, tb = hi - dir;
        // Brings differences across 0 back into range: lo = 270, hi = 90 and dir = 0 give -270,
        // which becomes 90, and 90 on the other side.
        if (ta < 0) ta += 360;
        if (tb < 0) tb += 360;
        // Both angles must reach 80, so in effect a gap below 160 never takes a projection.
        if (std::min(ta, tb) < 80.0) continue;
        if (bestEdge == 0 || w < bestW) {
          bestEdge = e;
          bestW = w;
          bestFx = fx;
          bestFy = fy;
        }
      }
      if (bestEdge == 0 || g.pointCount + 1 >= MeshJob::kGraphPoints) continue;
      // The ends are read before edge e is shortened, as t is needed for the second half.
      const int e = bestEdge, s = g.edgeStart[e], t = g.edgeEnd[e];
      const int f = ++g.pointCount;
      g.x[f] = bestFx;
      g.y[f] = bestFy;
      g.degree[f] = 0;
      // Kept for the second half, so both halves of the split edge have the same kind.
      const int kindE = job.segments.kind[e];
      // e now runs s-F; a new edge F-t takes its kind.
      g.edgeEnd[e] = f;
      job.segments.x2[e] = bestFx;
      job.segments.y2[e] = bestFy;
      EdgeBox(g, e);
      // At s the edge number stays the same, but its other end is now f.
      for (int k = 1; k <= g.degree[s]; ++k)
        if (g.pointEdges[s * S + k] == e) g.pointNeighbours[s * S + k] = f;
      Register(g, f, e, s);
      if (g.edgeCount + 1 >= std::min(MeshJob::kGraphEdges, MeshJob::kSegments)) break;
      const int e2 = ++g.edgeCount;
      g.edgeStart[e2] = f;
      g.edgeEnd[e2] = t;
      EdgeBox(g, e2);
      job.segments.x1[e2] = bestFx;
      job.segments.y1[e2] = bestFy;
      job.segments.x2[e2] = g.x[t];
      job.segments.y2[e2] = g.y[t];
      job.segments.kind[e2] = kindE;
      job.segments.count = g.edgeCount;
      Register(g, f, e2, t);
      for (int k = 1; k <= g.degree[t]; ++k)
        if (g.pointEdges[t * S + k] == e) {
          // At t the slot changes in both entries, since the edge arriving there is now e2.
          // Reusing the slot leaves the degree of t unchanged.
          g.pointEdges[t * S + k] = e2;
          g.pointNeighbours[t * S + k] = f;
        }
      AddGraphEdge(job, p, f, 8);
      // The four stars have new edges or neighbours, and the following gaps of p read the sorted
      // angles.
      for (int q : {p, f, s, t}) SortPoint(g, angles, q);
    }
  }
}

// Gives each point, when its turn comes, at most one new edge: the shortest candidate that Accept
// lets through. It may receive further edges as the partner of other points.
void AddAngleEdges(MeshJob& job, double h) {
  RegionGraph& g = job.graph;
  RecomputeEdgeBoxes(g);
  Boxes boxes;
  boxes.Refresh(g);
  for (int k = 1; k <= g.pointCount; ++k) {
    std::vector<std::pair<double, int>> candidates;
    for (int n = 1; n <= g.pointCount; ++n) {
      if (n == k || Joined(g, k, n)) continue;
      const double l = Dist(g.x[k], g.y[k], g.x[n], g.y[n]);
      if (l > 3 * h) continue;
      double a1, a2, b1, b2;
      EndAngles(g, k, n, a1, a2, b1, b2);
      // Angles adding up to about 180 at both ends mean the candidate meets a nearly straight line
      // on either side; such links are dropped when longer than h.
      if (std::fabs(a1 + a2 - 180) < 10 && std::fabs(b1 + b2 - 180) < 10 && l > h) continue;
      const double least = std::min(std::min(a1, a2), std::min(b1, b2));
      // Longer links need larger angles. With h = 500, a length of 400 passes with a least angle
      // of 65, while 700 fails with 65 and passes with 72.
      if ((l > 2 * h && least > 80) || (l > h && least > 70) || (l < h && least > 60)) candidates.push_back({l, n});
    }
    // Stable, so among equal lengths the lower point number is tried first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& c : candidates) {
      if (!Accept(job, boxes, k, c.second, c.first)) continue;
      const int e = AddGraphEdge(job, k, c.second, 82);
      if (e != 0) boxes.Update(g, e);
      // Stops after the first accepted candidate, because the other candidates' angles were
      // measured without the new edge.
      break;
    }
  }
}
