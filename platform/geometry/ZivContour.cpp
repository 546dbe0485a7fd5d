/*
 * Draws isolines over scattered points: the points are triangulated with Qhull, each triangle that
 * a level crosses gives one straight segment, and segments sharing a triangle edge are chained
 * into polylines. The mesh and scatter entry points differ only in how they choose triangles and
 * levels; both end in the same tracing routine. Hull and clipping are separate steps a caller can
 * apply to points or finished lines. Nothing is kept between calls.
 */
#include "geometry/ZivContour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "geometry/Ziv.h"

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

// Each triangle holds 0-based indices into x and y. Fewer than three points, or a Qhull error,
// give an empty list. The winding of the triangles is not made uniform, and the tracing does not
// depend on it.
std::vector<std::array<int, 3>> ZivDelaunay(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<std::array<int, 3>> out;
  const std::size_t n = std::min(x.size(), y.size());
  if (n < 3) return out;
  std::vector<coordT> pts(2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    pts[2 * i] = x[i];
    pts[2 * i + 1] = y[i];
  }
  qhT qhStore;
  qhT* qh = &qhStore;
  FILE* err = std::fopen("/dev/null", "w");
  // The structure lives on the stack uninitialised, so it has to be zeroed before Qhull first uses
  // it.
  qh_zero(qh, err);
  // Qt splits facets with more than three corners, as four points on one circle would give, so the
  // result is all triangles. Qz adds an artificial point to the input.
  char options[] = "qhull d Qt Qbb Qc Qz Q12";
  // False tells Qhull that it does not own the coordinate array; the vector frees it.
  const int rc = qh_new_qhull(qh, 2, static_cast<int>(n), pts.data(), False, options, nullptr, err);
  if (rc == 0) {
    facetT* facet;
    vertexT *vertex, **vertexp;
    // Qhull finds the Delaunay triangles as the lower side of a hull one dimension up, so upper
    // facets are skipped. The index test below also drops corners that are not input points, such
    // as the one added by Qz.
    FORALLfacets {
      if (facet->upperdelaunay) continue;
      std::array<int, 3> t{};
      int k = 0;
      FOREACHvertex_(facet->vertices) {
        if (k < 3) t[static_cast<std::size_t>(k)] = qh_pointid(qh, vertex->point);
        ++k;
      }
      if (k == 3 && t[0] >= 0 && t[1] >= 0 && t[2] >= 0 && t[0] < static_cast<int>(n) && t[1] < static_cast<int>(n) &&
          t[2] < static_cast<int>(n))
        out.push_back(t);
    }
  }
  // Runs after a failed call too. Long memory blocks go first, then the short ones; the reverse
  // order would break the first step.
  qh_freeqhull(qh, !qh_ALL);
  int curlong = 0, totlong = 0;
  qh_memfreeshort(qh, &curlong, &totlong);
  if (err != nullptr) std::fclose(err);
  return out;
}

namespace {
// A crossing point is named by its triangle edge (lower vertex first), so both triangles of an edge give
// the same point and the segments join by name.
using ContourEdgeKey = std::uint64_t;

// The lower index fills the upper 32 bits, so (7, 3) and (3, 7) both give 3·2^32 + 7. Indices must
// not be negative.
ContourEdgeKey ContourKey(int a, int b) {
  const auto lo = static_cast<std::uint64_t>(std::min(a, b));
  const auto hi = static_cast<std::uint64_t>(std::max(a, b));
  return lo << 32 | hi;
}

struct ContourPoint {
  double x, y;
};

// Linear interpolation along the edge: values 2 and 6 with level 3 give t = 0.25. The two end
// values must differ, which holds because the tracing calls this only for ends on opposite sides
// of the level.
ContourPoint ContourCrossing(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& v,
                             int a, int b, double level) {
  if (a > b) std::swap(a, b);
  const double t = (level - v[static_cast<std::size_t>(a)]) / (v[static_cast<std::size_t>(b)] - v[static_cast<std::size_t>(a)]);
  const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
  return {x[ia] + (x[ib] - x[ia]) * t, y[ia] + (y[ib] - y[ia]) * t};
}

// Joins segments (pairs of edge keys) into chains: open chains from their free ends first, then cycles.
void ContourJoin(const std::vector<std::pair<ContourEdgeKey, ContourEdgeKey>>& segs,
                 const std::unordered_map<ContourEdgeKey, ContourPoint>& where, int level, double value,
                 std::vector<ZivContourLine>& out) {
  // Segments meeting at each crossing point. In a plain triangulation an inner edge lists two
  // segments and a border edge one.
  std::unordered_map<ContourEdgeKey, std::vector<std::size_t>> at;
  at.reserve(segs.size() * 2);
  for (std::size_t i = 0; i < segs.size(); ++i) {
    at[segs[i].first].push_back(i);
    at[segs[i].second].push_back(i);
  }
  std::vector<char> used(segs.size(), 0);
  // Follows unused segments from one key until none is left at the current point. On a cycle the
  // walk ends back at its start, so the first point is repeated as the last.
  auto walk = [&](std::size_t first, ContourEdgeKey from) {
    ZivContourLine line;
    line.level = level;
    line.value = value;
    ContourEdgeKey cur = from;
    std::size_t seg = first;
    const ContourPoint& p0 = where.at(cur);
    line.x.push_back(p0.x);
    line.y.push_back(p0.y);
    for (;;) {
      used[seg] = 1;
      // Steps to the other end of the segment, whichever way round it was stored.
      cur = segs[seg].first == cur ? segs[seg].second : segs[seg].first;
      const ContourPoint& p = where.at(cur);
      line.x.push_back(p.x);
      line.y.push_back(p.y);
      std::size_t next = segs.size();
      for (std::size_t s : at[cur])
        if (!used[s]) {
          next = s;
          break;
        }
      if (next == segs.size()) break;
      seg = next;
    }
    out.push_back(std::move(line));
  };
  // Free ends must go first: a walk begun in the middle of an open chain would split it into two
  // lines. The used test keeps a chain from being walked again from its far end.
  for (const auto& [key, list] : at)
    if (list.size() == 1 && !used[list[0]]) walk(list[0], key);
  for (std::size_t i = 0; i < segs.size(); ++i)
    if (!used[i]) walk(i, segs[i].first);
}
}  // namespace

std::vector<ZivContourLine> ZivTraceTriangles(const std::vector<double>& x, const std::vector<double>& y,
                                              const std::vector<double>& v,
                                              const std::vector<std::array<int, 3>>& triangles,
                                              const std::vector<double>& levels) {
  std::vector<ZivContourLine> out;
  const int n = static_cast<int>(std::min({x.size(), y.size(), v.size()}));
  for (std::size_t li = 0; li < levels.size(); ++li) {
    const double level = levels[li];
    std::vector<std::pair<ContourEdgeKey, ContourEdgeKey>> segs;
    std::unordered_map<ContourEdgeKey, ContourPoint> where;
    for (const auto& t : triangles) {
      if (t[0] < 0 || t[1] < 0 || t[2] < 0 || t[0] >= n || t[1] >= n || t[2] >= n) continue;
      ContourEdgeKey ends[2];
      int found = 0;
      for (int e = 0; e < 3 && found < 2; ++e) {
        const int a = t[static_cast<std::size_t>(e)], b = t[static_cast<std::size_t>((e + 1) % 3)];
        // A value equal to the level counts as above it, so going round a triangle the side
        // changes either twice or not at all. Values 1, 3, 5 at level 3 give one crossing at the
        // middle vertex and one halfway along the edge from 5 to 1; a flat triangle gives none,
        // which avoids a division by zero.
        const bool ua = v[static_cast<std::size_t>(a)] >= level, ub = v[static_cast<std::size_t>(b)] >= level;
        if (ua == ub) continue;
        const ContourEdgeKey k = ContourKey(a, b);
        if (where.find(k) == where.end()) where.emplace(k, ContourCrossing(x, y, v, a, b, level));
        ends[found++] = k;
      }
      if (found == 2) segs.emplace_back(ends[0], ends[1]);
    }
    if (!segs.empty()) ContourJoin(segs, where, static_cast<int>(li), level, out);
  }
  return out;
}

namespace {
bool ContourPlatesTouch(const std::vector<int>& a, const std::vector<int>& b) {
  for (int p : a)
    if (std::find(b.begin(), b.end(), p) != b.end()) return true;
  return false;
}
}  // namespace

std::vector<ZivContourLine> ZivMeshIsolines(const std::vector<double>& levels, const std::vector<double>& cx,
                                            const std::vector<double>& cy, const std::vector<double>& v,
                                            const std::vector<std::vector<int>>& plateNodes) {
  std::vector<std::array<int, 3>> tris = ZivDelaunay(cx, cy);
  const std::size_t n = plateNodes.size();
  // Keeps a triangle only when each pair of its three plates shares a node, so lines do not bridge
  // openings or notches in the mesh. Entry i of plateNodes belongs to point i; a point without an
  // entry loses its triangles.
  std::erase_if(tris, [&](const std::array<int, 3>& t) {
    for (int e = 0; e < 3; ++e) {
      const auto a = static_cast<std::size_t>(t[static_cast<std::size_t>(e)]);
      const auto b = static_cast<std::size_t>(t[static_cast<std::size_t>((e + 1) % 3)]);
      if (a >= n || b >= n || !ContourPlatesTouch(plateNodes[a], plateNodes[b])) return true;
    }
    return false;
  });
  return ZivTraceTriangles(cx, cy, v, tris, levels);
}

std::vector<ZivContourLine> ZivScatterIsolines(const std::vector<double>& x, const std::vector<double>& y,
                                               const std::vector<double>& v, double step) {
  std::vector<ZivContourLine> out;
  // Written as a negation so that a NaN step is refused as well.
  if (v.empty() || !(step > 0.0)) return out;
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  std::vector<double> levels;
  // Values from 2 to 9.5 with step 2 give floor(3.75) = 3 levels: 4, 6 and 8. The minimum is left
  // out because no edge could cross it.
  const auto count = static_cast<long long>(std::floor((*hi - *lo) / step));
  if (count > 100000) return out;
  for (long long k = 1; k <= count; ++k) levels.push_back(*lo + static_cast<double>(k) * step);
  out = ZivTraceTriangles(x, y, v, ZivDelaunay(x, y), levels);
  // The level index is replaced by -1; value still holds the real level.
  for (auto& l : out) l.level = -1;
  return out;
}

// Monotone chain hull, counter-clockwise from the leftmost (then lowest) point. The outputs are
// cleared before the inputs are read, so they must be different vectors.
void ZivHullOfPoints(const std::vector<double>& x, const std::vector<double>& y, std::vector<double>& hx,
                     std::vector<double>& hy) {
  hx.clear();
  hy.clear();
  const std::size_t n = std::min(x.size(), y.size());
  std::vector<std::size_t> idx(n);
  for (std::size_t i = 0; i < n; ++i) idx[i] = i;
  std::sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) { return x[a] < x[b] || (x[a] == x[b] && y[a] < y[b]); });
  auto cross = [&](std::size_t o, std::size_t a, std::size_t b) {
    return (x[a] - x[o]) * (y[b] - y[o]) - (y[a] - y[o]) * (x[b] - x[o]);
  };
  std::vector<std::size_t> h(2 * n + 1);
  std::size_t k = 0;
  // Lower chain, left to right. A cross product of zero or less removes the middle point, so
  // collinear points are dropped: (0,0), (1,0), (2,0) keeps only the ends.
  for (std::size_t i = 0; i < n; ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], idx[i]) <= 0) --k;
    h[k++] = idx[i];
  }
  // Upper chain, right to left. The limit t keeps the pops from eating into the finished lower
  // chain.
  for (std::size_t i = n, t = k + 1; i-- > 0;) {
    if (i == n - 1) continue;
    while (k >= t && cross(h[k - 2], h[k - 1], idx[i]) <= 0) --k;
    h[k++] = idx[i];
  }
  // The upper chain ends on the starting point again, so that copy is removed; a single point
  // stays.
  if (k > 1) --k;
  for (std::size_t i = 0; i < k; ++i) {
    hx.push_back(x[h[i]]);
    hy.push_back(y[h[i]]);
  }
}

std::vector<ZivContourLine> ZivClipLineByPolygon(const ZivContourLine& line, const std::vector<double>& px,
                                                 const std::vector<double>& py) {
  std::vector<ZivContourLine> out;
  const int n = static_cast<int>(line.x.size());
  const int m = static_cast<int>(std::min(px.size(), py.size()));
  if (n < 2 || m < 3) return out;
  // 1-based copies; the pieces hold at most the line's points plus two crossings per polygon edge passed.
  std::vector<double> lx(static_cast<std::size_t>(n) + 1), ly(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i < n; ++i) {
    lx[static_cast<std::size_t>(i) + 1] = line.x[static_cast<std::size_t>(i)];
    ly[static_cast<std::size_t>(i) + 1] = line.y[static_cast<std::size_t>(i)];
  }
  std::vector<double> rx(static_cast<std::size_t>(m) + 1), ry(static_cast<std::size_t>(m) + 1);
  for (int i = 0; i < m; ++i) {
    rx[static_cast<std::size_t>(i) + 1] = px[static_cast<std::size_t>(i)];
    ry[static_cast<std::size_t>(i) + 1] = py[static_cast<std::size_t>(i)];
  }
  const int capacity = 3 * (n + 1) + 2 * m;
  std::vector<int> sizes(static_cast<std::size_t>(capacity) + 1);
  std::vector<double> ox(static_cast<std::size_t>(capacity) + 1), oy(static_cast<std::size_t>(capacity) + 1);
  // Ring sizes count from 1, so element 0 is only a filler.
  const int ring[2] = {0, m};
  const int pieces = ZivClipPolyline(lx.data(), ly.data(), n, 1, ring, rx.data(), ry.data(), 1e-6, sizes.data(),
                                     ox.data(), oy.data(), capacity);
  // Runs on across all pieces, since their points lie one after the other in the output arrays.
  std::size_t at = 1;
  for (int p = 1; p <= pieces; ++p) {
    ZivContourLine piece;
    piece.level = line.level;
    piece.value = line.value;
    for (int i = 0; i < sizes[static_cast<std::size_t>(p)] && at < ox.size(); ++i, ++at) {
      piece.x.push_back(ox[at]);
      piece.y.push_back(oy[at]);
    }
    // A piece of one point, as from a mere touch, is no line and is dropped.
    if (piece.x.size() >= 2) out.push_back(std::move(piece));
  }
  return out;
}
