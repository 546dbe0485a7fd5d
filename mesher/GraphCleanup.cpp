// Clean-up of the region line graph: redundant added edges, through points and short edges.
#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshJob.h"
#include "MeshStages.h"
#include "geometry/Ziv.h"

namespace {

// Thins the region line graph, whose edge k shares its number with segment k in job.segments.
// RemoveRedundantEdges drops edges of kind above 5 where the angles at both ends allow it, then
// fuses nearly straight point pairs into single edges. CollapseShortEdges pulls the ends of short
// edges together. Both shield the points marked by FixedPoints, track removals in a local deleted
// array and finally write the surviving edges back as renumbered segments. Only CollapseShortEdges
// rebuilds the graph afterwards, so after RemoveRedundantEdges the graph's edge numbers no longer
// index job.segments.
constexpr int S = RegionGraph::kSlots;

// Points that are neither merged away nor moved: the region's constraint points (columns, point-file
// points) and the ends of the level's wall and beam lines, where a line meeting another in line (a
// wall joint without a column) would otherwise look like a through point.
std::vector<char> FixedPoints(const MeshJob& job) {
  const RegionGraph& g = job.graph;
  std::vector<char> fixed(static_cast<size_t>(g.pointCount) + 1, 0);
  // The tolerance is a square of 1.0 per axis, not a radius, so an offset of (0.9, 0.9) still
  // counts as the same place.
  auto near = [&](int i, double x, double y) { return std::fabs(g.x[i] - x) < 1.0 && std::fabs(g.y[i] - y) < 1.0; };
  for (int i = 1; i <= g.pointCount; ++i) {
    for (int k = 1; k <= job.regionPointCount && !fixed[i]; ++k) fixed[i] = near(i, job.regionPointX[k], job.regionPointY[k]);
    for (int k = 1; k <= job.constraintLineCount && !fixed[i]; ++k) {
      const ConstraintLine& l = job.constraintLines[k];
      fixed[i] = near(i, l.x1, l.y1) || near(i, l.x2, l.y2);
    }
  }
  return fixed;
}

// Removes an edge from one point's row by closing the gap in place, so the edge and neighbour
// slots stay parallel and in order. The other end is untouched, hence the caller needs one call
// per end.
void TakeOut(RegionGraph& g, int point, int edge) {
  int* e = &g.pointEdges[point * S];
  int* n = &g.pointNeighbours[point * S];
  int w = 1;
  for (int k = 1; k <= g.degree[point]; ++k) {
    if (e[k] == edge) continue;
    e[w] = e[k];
    n[w] = n[k];
    ++w;
  }
  g.degree[point] = w - 1;
}

// Collects the far ends of a point's edges, leaving out the edge under test. Slots count from 1,
// so a row holds at most S - 1 entries and the callers' arrays of S + 1 suffice.
void FarPoints(const RegionGraph& g, int point, int skip, double* xs, double* ys, int& count) {
  count = 0;
  for (int k = 1; k <= g.degree[point] && k < S; ++k) {
    if (g.pointEdges[point * S + k] == skip) continue;
    const int o = g.pointNeighbours[point * S + k];
    ++count;
    xs[count] = g.x[o];
    ys[count] = g.y[o];
  }
}

}  // namespace

void RemoveRedundantEdges(MeshJob& job, double h) {
  RegionGraph& g = job.graph;
  SegmentList& seg = job.segments;
  std::vector<char> fixed = FixedPoints(job);
  std::vector<char> deleted(static_cast<size_t>(g.edgeCount) + 1, 0);
  for (;;) {
    for (int k = 1; k <= g.edgeCount; ++k) {
      if (deleted[k] || seg.kind[k] <= 5) continue;
      const int a = g.edgeStart[k], b = g.edgeEnd[k];
      // Degrees drop as soon as an edge goes, so the order matters: a point with three edges that
      // loses one has two left, and both are then kept by this test.
      if (g.degree[a] < 3 || g.degree[b] < 3) continue;
      if (std::hypot(g.x[b] - g.x[a], g.y[b] - g.y[a]) < h) continue;
      double ax[S + 1], ay[S + 1], bx[S + 1], by[S + 1];
      int na, nb;
      FarPoints(g, a, k, ax, ay, na);
      FarPoints(g, b, k, bx, by, nb);
      double a1, a2, b1, b2;
      ZivEndAngles(g.x[a], g.y[a], g.x[b], g.y[b], na, ax, ay, nb, bx, by, a1, a2, b1, b2);
      // Both ends must pass. With 90 and 90 at an end the sum of 180 lets the edge go; 100 and 100
      // give 200 and keep it.
      if (a1 + a2 < 185 && b1 + b2 < 185) {
        deleted[k] = 1;
        TakeOut(g, a, k);
        TakeOut(g, b, k);
      }
    }
    // Candidates are frozen before merging starts; a point must also have exactly two edges when
    // its turn comes.
    std::vector<char> second(static_cast<size_t>(g.pointCount) + 1, 0);
    for (int p = 1; p <= g.pointCount; ++p)
      if (g.degree[p] < 3 && !fixed[p]) second[p] = 1;
    bool merged = false;
    for (int p = 1; p <= g.pointCount; ++p) {
      if (!second[p] || g.degree[p] != 2) continue;
      const int e1 = g.pointEdges[p * S + 1], e2 = g.pointEdges[p * S + 2];
      const int p1 = g.pointNeighbours[p * S + 1], p2 = g.pointNeighbours[p * S + 2];
      // If both edges lead to the same point, fusing them would give an edge that starts and ends
      // there.
      if (p1 == p2 || deleted[e1] || deleted[e2]) continue;
      const double angle = ZivAngleBetween(g.x[p], g.y[p], g.x[p1], g.y[p1], g.x[p], g.y[p], g.x[p2], g.y[p2]);
      if (!(angle > 150)) continue;
      // Edge e1 takes over the whole span and keeps its own kind; e2 goes. The rows of p1 and p2
      // are relinked at once, so a straight run 1-2-3-4 shrinks in one pass: point 2 leaves edge
      // 1-3, then point 3 leaves 1-4.
      g.edgeStart[e1] = p1;
      g.edgeEnd[e1] = p2;
      deleted[e2] = 1;
      for (int k = 1; k <= g.degree[p1]; ++k)
        if (g.pointEdges[p1 * S + k] == e1) g.pointNeighbours[p1 * S + k] = p2;
      for (int k = 1; k <= g.degree[p2]; ++k)
        if (g.pointEdges[p2 * S + k] == e2) {
          g.pointEdges[p2 * S + k] = e1;
          g.pointNeighbours[p2 * S + k] = p1;
        }
      g.degree[p] = 0;
      merged = true;
    }
    if (!merged) break;
    // Another round is needed because a fused edge may now reach length h and become removable.
    // This round's candidates turn fixed, so a point that kept its bend is not tried again.
    for (int p = 1; p <= g.pointCount; ++p)
      if (second[p]) fixed[p] = 1;
  }
  SegmentList& out = job.secondSegments;
  out.count = 0;
  for (int k = 1; k <= g.edgeCount; ++k) {
    if (deleted[k]) continue;
    const int i = ++out.count;
    out.x1[i] = g.x[g.edgeStart[k]];
    out.y1[i] = g.y[g.edgeStart[k]];
    out.x2[i] = g.x[g.edgeEnd[k]];
    out.y2[i] = g.y[g.edgeEnd[k]];
    out.kind[i] = seg.kind[k];
  }
  // The split works on out.count and may change it, so the count is read back only after the call.
  ZivSplitAtCrossings(0.01, out.count, out.x1.data(), out.y1.data(), out.x2.data(), out.y2.data(), out.kind.data(),
                      MeshJob::kSegments - 1);
  seg.count = out.count;
  std::copy(out.x1.begin(), out.x1.begin() + out.count + 1, seg.x1.begin());
  std::copy(out.y1.begin(), out.y1.begin() + out.count + 1, seg.y1.begin());
  std::copy(out.x2.begin(), out.x2.begin() + out.count + 1, seg.x2.begin());
  std::copy(out.y2.begin(), out.y2.begin() + out.count + 1, seg.y2.begin());
  std::copy(out.kind.begin(), out.kind.begin() + out.count + 1, seg.kind.begin());
}

void CollapseShortEdges(MeshJob& job, double limit) {
  RegionGraph& g = job.graph;
  SegmentList& seg = job.segments;
  // The region's own mesh size wins; zero or less falls back to the general one.
  const double h = job.regionMeshSize > 0 ? job.regionMeshSize : job.meshSize;
  std::vector<char> fixed = FixedPoints(job);
  std::vector<char> deleted(static_cast<size_t>(g.edgeCount) + 1, 0);
  auto length = [&](int e) { return std::hypot(g.x[g.edgeEnd[e]] - g.x[g.edgeStart[e]], g.y[g.edgeEnd[e]] - g.y[g.edgeStart[e]]); };
  // Moving a point changes the length of its other edges, so passes repeat until nothing changes.
  // Each change deletes an edge for good, which bounds the number of passes.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 1; i <= g.edgeCount; ++i) {
      if (deleted[i]) continue;
      const int a = g.edgeStart[i], b = g.edgeEnd[i];
      if (fixed[a] && fixed[b]) continue;
      const double l = length(i);
      // Edges under 1 are not collapsed here; the final copy drops them.
      if (l < 1 || l > 0.9 * limit) continue;
      if (fixed[a] || fixed[b]) {
        bool blocked = false;
        for (int end : {a, b})
          for (int k = 1; k <= g.degree[end] && !blocked; ++k) {
            const int o = g.pointEdges[end * S + k];
            if (o == i || deleted[o]) continue;
            const double lo = length(o);
            // With one end fixed the whole shift falls on the free end, so a neighbouring edge
            // shorter than h blocks it when this edge exceeds half its length. For 300 beside 500
            // the ratio 0.6 blocks; beside 700 it is 0.43 and the collapse goes ahead.
            blocked = lo < h && lo > 0 && l / lo > 0.5;
          }
        if (blocked) continue;
        const int fixedEnd = fixed[a] ? a : b, freeEnd = fixed[a] ? b : a;
        g.x[freeEnd] = g.x[fixedEnd];
        g.y[freeEnd] = g.y[fixedEnd];
      } else {
        const double mx = 0.5 * (g.x[a] + g.x[b]), my = 0.5 * (g.y[a] + g.y[b]);
        g.x[a] = g.x[b] = mx;
        g.y[a] = g.y[b] = my;
      }
      deleted[i] = 1;
      changed = true;
    }
  }
  // Collapsing the short side of a triangle leaves its two long sides on top of each other,
  // possibly running opposite ways, so both directions are compared. The lower-numbered edge
  // survives with its kind.
  auto same = [&](int i, int j) {
    auto near = [](double p, double q) { return std::fabs(p - q) < 1.0; };
    const int a = g.edgeStart[i], b = g.edgeEnd[i], c = g.edgeStart[j], d = g.edgeEnd[j];
    return (near(g.x[a], g.x[c]) && near(g.y[a], g.y[c]) && near(g.x[b], g.x[d]) && near(g.y[b], g.y[d])) ||
           (near(g.x[a], g.x[d]) && near(g.y[a], g.y[d]) && near(g.x[b], g.x[c]) && near(g.y[b], g.y[c]));
  };
  for (int i = 1; i <= g.edgeCount; ++i) {
    if (deleted[i]) continue;
    for (int j = i + 1; j <= g.edgeCount; ++j)
      if (!deleted[j] && same(i, j)) deleted[j] = 1;
  }
  std::vector<double> x1, y1, x2, y2;
  std::vector<int> kinds;
  for (int i = 1; i <= g.edgeCount; ++i) {
    if (deleted[i] || length(i) < 1.0) continue;
    x1.push_back(g.x[g.edgeStart[i]]);
    y1.push_back(g.y[g.edgeStart[i]]);
    x2.push_back(g.x[g.edgeEnd[i]]);
    y2.push_back(g.y[g.edgeEnd[i]]);
    kinds.push_back(seg.kind[i]);
  }
  seg.count = static_cast<int>(x1.size());
  for (int i = 1; i <= seg.count; ++i) {
    seg.x1[i] = x1[i - 1];
    seg.y1[i] = y1[i - 1];
    seg.x2[i] = x2[i - 1];
    seg.y2[i] = y2[i - 1];
    seg.kind[i] = kinds[i - 1];
  }
  // Points have moved and segments have new numbers, so the old rows no longer fit.
  BuildRegionGraph(job);
}
