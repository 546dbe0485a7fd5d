// Region plates: orientation, nodes and edges, and the marks of the final smoothing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "MeshJob.h"
#include "MeshStages.h"
#include "RingList.h"
#include "geometry/Ziv.h"
#include "winapi/Threads.h"

namespace {

}  // namespace

void OrientPlates(MeshJob& job) {
  // Plates of three or more corners, each turned counter-clockwise (side by side) at its place.
  std::vector<int> counts, from;
  for (int p = 1, off = 0; p <= job.plateCount; off += job.plateCornerCounts[p], ++p)
    if (job.plateCornerCounts[p] > 2) {
      counts.push_back(job.plateCornerCounts[p]);
      from.push_back(off);
    }
  const int entry = static_cast<int>(counts.size());
  std::vector<int> offsets(entry + 1, 0);
  for (int p = 0; p < entry; ++p) offsets[p + 1] = offsets[p] + counts[p];
  // Zeros on pages brought in beforehand: the turned corners are written side by side.
  std::vector<double> xs, ys;
  for (std::vector<double>* v : {&xs, &ys}) v->reserve(static_cast<std::size_t>(offsets[entry]));
  PopulateBlocksSideBySide({{xs.data(), xs.capacity() * sizeof(double)}, {ys.data(), ys.capacity() * sizeof(double)}});
  xs.resize(static_cast<std::size_t>(offsets[entry]));
  ys.resize(xs.size());
  // A quadrilateral with a corner turning less than 185 degrees there becomes two triangles.
  std::vector<int> split(entry, -1);
  RunParallel(entry, 256, [&](int p) {
    const int n = counts[p], off = from[p], o = offsets[p];
    std::vector<double> px(n + 1), py(n + 1);
    for (int k = 1; k <= n; ++k) {
      px[k] = job.plateX[off + k];
      py[k] = job.plateY[off + k];
    }
    ZivMakeCounterClockwise(n, px.data(), py.data());
    std::copy(px.begin() + 1, px.end(), xs.begin() + o);
    std::copy(py.begin() + 1, py.end(), ys.begin() + o);
    if (n != 4) return;
    for (int k = 0; k < 4; ++k) {
      const int prev = (k + 3) % 4, next = (k + 1) % 4;
      if (TurnAngleDeg(xs[o + prev], ys[o + prev], xs[o + k], ys[o + k], xs[o + next], ys[o + next]) < 185.0) {
        split[p] = k;
        return;
      }
    }
  });
  for (int p = 0; p < entry; ++p) {
    const int k = split[p];
    if (k < 0) continue;
    const int o = offsets[p];
    const int c1 = k, c2 = (k + 1) % 4, c3 = (k + 2) % 4, c0 = (k + 3) % 4;
    for (int t : {c1, c2, c3}) {
      xs.push_back(xs[o + t]);
      ys.push_back(ys[o + t]);
    }
    for (int t : {c1, c3, c0}) {
      xs.push_back(xs[o + t]);
      ys.push_back(ys[o + t]);
    }
    counts.push_back(3);
    counts.push_back(3);
  }
  long long needPlates = 0, needCorners = 0;
  for (int p = 0; p < static_cast<int>(counts.size()); ++p)
    if (!(p < entry && split[p] >= 0)) ++needPlates, needCorners += counts[p];
  // The whole mesh or none of it.
  if (needPlates >= MeshJob::kPlates) {
    RefuseMeshBeyondRoom(job, L"plates", needPlates, MeshJob::kPlates - 1);
    job.plateCount = 0;
    return;
  }
  if (needCorners >= MeshJob::kPlateCorners) {
    RefuseMeshBeyondRoom(job, L"plate corners", needCorners, MeshJob::kPlateCorners - 1);
    job.plateCount = 0;
    return;
  }
  int plates = 0, corners = 0, at = 0;
  for (int p = 0; p < static_cast<int>(counts.size()); ++p) {
    const int n = counts[p];
    const bool drop = p < entry && split[p] >= 0;
    if (!drop) {
      job.plateCornerCounts[++plates] = n;
      for (int k = 0; k < n; ++k) {
        ++corners;
        job.plateX[corners] = xs[at + k];
        job.plateY[corners] = ys[at + k];
      }
    }
    at += n;
  }
  job.plateCount = plates;
}

void BuildRegionNodesAndEdges(MeshJob& job) {
  RegionGraph& g = job.graph;
  int total = 0;
  for (int p = 1; p <= job.plateCount; ++p) total += job.plateCornerCounts[p];
  // The corners' box, pieces side by side; taken in piece order, as one pass in turn would.
  constexpr int kPiece = 8192;
  const int pieces = (total + kPiece - 1) / kPiece;
  std::vector<double> box(static_cast<std::size_t>(pieces) * 4);
  RunParallel(pieces, 1, [&](int k) {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int i = k * kPiece + 1, last = std::min(total, (k + 1) * kPiece); i <= last; ++i) {
      x0 = std::min(x0, job.plateX[i]);
      x1 = std::max(x1, job.plateX[i]);
      y0 = std::min(y0, job.plateY[i]);
      y1 = std::max(y1, job.plateY[i]);
    }
    double* b = &box[static_cast<std::size_t>(k) * 4];
    b[0] = x0, b[1] = y0, b[2] = x1, b[3] = y1;
  });
  double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
  for (int k = 0; k < pieces; ++k) {
    const double* b = &box[static_cast<std::size_t>(k) * 4];
    xmin = std::min(xmin, b[0]);
    xmax = std::max(xmax, b[2]);
    ymin = std::min(ymin, b[1]);
    ymax = std::max(ymax, b[3]);
  }
  g.pointCount = 0;
  g.edgeCount = 0;
  if (total == 0) return;
  xmin -= 8.23737;
  ymin -= 8.23737;
  xmax += 7.23737;
  ymax += 7.23737;
  const double W = xmax - xmin, H = ymax - ymin;
  int n = static_cast<int>(std::sqrt(job.plateCount / 400.0) + 0.5);
  n = std::clamp(n, 1, 19);
  const double u = std::max(W, H) / n;
  const int nx = static_cast<int>(W / u) + 1, ny = static_cast<int>(H / u) + 1;
  const double cw = W / nx, ch = H / ny;
  auto cellOf = [&](double x, double y) {
    // A corner on a shared border takes the later cell.
    int cx = std::clamp(static_cast<int>(std::floor((x - xmin) / cw)), 0, nx - 1);
    int cy = std::clamp(static_cast<int>(std::floor((y - ymin) / ch)), 0, ny - 1);
    return cy * nx + cx;
  };
  // A corner takes the first node of its cell within 1 in x and y, else makes one. Within a cell the
  // nodes are kept in squares of 2: a node that near lies in the corner's square or one next to it.
  // Cells share no nodes, so they are searched side by side: each corner learns the corner that made
  // its node; the nodes are then numbered in their makers' order.
  auto squareOf = [](double v) { return static_cast<std::int64_t>(std::floor(v * 0.5)); };
  auto squareKey = [](std::int64_t sx, std::int64_t sy) {
    return (static_cast<std::uint64_t>(sx & 0xffffff) << 24) ^ static_cast<std::uint64_t>(sy & 0xffffff);
  };
  const int cells = nx * ny;
  // The corners' lists below are written whole (their pages brought in by the threads that fill them).
  std::vector<int> cellStart(static_cast<std::size_t>(cells) + 1, 0);
  std::vector<int, UnmadeItems<int>> byCell(static_cast<std::size_t>(total));
  std::vector<int, UnmadeItems<int>> cornerCell(static_cast<std::size_t>(total) + 1);
  cornerCell[0] = 0;
  RunParallel(total, 4096, [&](int k) { cornerCell[k + 1] = cellOf(job.plateX[k + 1], job.plateY[k + 1]); });
  PopulateBlocksSideBySide({{byCell.data(), byCell.size() * sizeof(int)}});
  for (int i = 1; i <= total; ++i) ++cellStart[cornerCell[i] + 1];
  for (int c = 0; c < cells; ++c) cellStart[c + 1] += cellStart[c];
  {
    std::vector<int> fill(cellStart.begin(), cellStart.end() - 1);
    for (int i = 1; i <= total; ++i) byCell[static_cast<std::size_t>(fill[cornerCell[i]]++)] = i;
  }
  std::vector<int, UnmadeItems<int>> maker(static_cast<std::size_t>(total) + 1);   // every corner's in its cell
  maker[0] = 0;
  RunParallel(cells, 1, [&](int cell) {
    std::unordered_map<std::uint64_t, int> squareHead;
    std::vector<int> made{0}, nextInSquare{0};  // local node L: its maker and the next in its square
    for (int q = cellStart[cell]; q < cellStart[cell + 1]; ++q) {
      const int i = byCell[static_cast<std::size_t>(q)];
      const double x = job.plateX[i], y = job.plateY[i];
      const std::int64_t sx = squareOf(x), sy = squareOf(y);
      int node = 0;
      for (std::int64_t a = sx - 1; a <= sx + 1; ++a)
        for (std::int64_t b = sy - 1; b <= sy + 1; ++b) {
          const auto at = squareHead.find(squareKey(a, b));
          for (int c = at == squareHead.end() ? 0 : at->second; c != 0; c = nextInSquare[c]) {
            const int m = made[c];
            if ((node == 0 || c < node) && std::fabs(job.plateX[m] - x) < 1.0 && std::fabs(job.plateY[m] - y) < 1.0)
              node = c;
          }
        }
      if (node == 0) {
        made.push_back(i);
        node = static_cast<int>(made.size()) - 1;
        int& head = squareHead[squareKey(sx, sy)];
        nextInSquare.push_back(head);
        head = node;
      }
      maker[i] = made[node];
    }
  });
  int makers = 0;
  for (int i = 1; i <= total; ++i) makers += maker[i] == i ? 1 : 0;
  if (makers + 1 < MeshJob::kGraphPoints) {
    // What the loops below write first, brought in beforehand.
    const std::size_t points = static_cast<std::size_t>(makers) + 1;
    const std::size_t edges = static_cast<std::size_t>(std::min(total, MeshJob::kGraphEdges - 1)) + 1;
    PopulateBlocksSideBySide({{g.x.data(), points * sizeof(double)},
                  {g.y.data(), points * sizeof(double)},
                  {job.plateCorners.data(), (static_cast<std::size_t>(total) + 1) * sizeof(int)},
                  {g.degree.data(), points * sizeof(int)},
                  {g.pointEdges.data(), points * RegionGraph::kSlots * sizeof(int)},
                  {g.edgeStart.data(), edges * sizeof(int)},
                  {g.edgeEnd.data(), edges * sizeof(int)}});
    for (int i = 1; i <= total; ++i) {
      if (maker[i] == i) {
        const int node = ++g.pointCount;
        g.x[node] = job.plateX[i];
        g.y[node] = job.plateY[i];
        job.plateCorners[i] = node;
      } else {
        job.plateCorners[i] = job.plateCorners[maker[i]];
      }
    }
  } else {
    // Too many nodes: those beyond the store are left out, and later corners search what was made.
    std::unordered_map<std::uint64_t, int> squareHead;
    std::vector<int> nextInSquare(1, 0);
    auto key = [&](int cell, std::int64_t sx, std::int64_t sy) {
      return (static_cast<std::uint64_t>(cell) << 48) ^ squareKey(sx, sy);
    };
    for (int i = 1; i <= total; ++i) {
      const double x = job.plateX[i], y = job.plateY[i];
      const int cell = cornerCell[i];
      const std::int64_t sx = squareOf(x), sy = squareOf(y);
      int node = 0;
      for (std::int64_t a = sx - 1; a <= sx + 1; ++a)
        for (std::int64_t b = sy - 1; b <= sy + 1; ++b) {
          const auto at = squareHead.find(key(cell, a, b));
          for (int c = at == squareHead.end() ? 0 : at->second; c != 0; c = nextInSquare[c])
            if ((node == 0 || c < node) && std::fabs(g.x[c] - x) < 1.0 && std::fabs(g.y[c] - y) < 1.0) node = c;
        }
      if (node == 0 && g.pointCount + 1 < MeshJob::kGraphPoints) {
        node = ++g.pointCount;
        g.x[node] = x;
        g.y[node] = y;
        int& head = squareHead[key(cell, sx, sy)];
        nextInSquare.resize(static_cast<std::size_t>(node) + 1, 0);
        nextInSquare[static_cast<std::size_t>(node)] = head;
        head = node;
      }
      job.plateCorners[i] = node;
    }
  }
  std::fill(g.degree.begin(), g.degree.begin() + g.pointCount + 1, 0);
  for (int p = 1, off = 0; p <= job.plateCount; off += job.plateCornerCounts[p], ++p) {
    const int m = job.plateCornerCounts[p];
    for (int k = 1; k <= m; ++k) {
      const int a = job.plateCorners[off + k], b = job.plateCorners[off + (k == m ? 1 : k + 1)];
      if (a == b || a == 0 || b == 0) continue;
      bool exists = false;
      for (int s = 1; s <= g.degree[a] && !exists; ++s) {
        const int e = g.pointEdges[a * RegionGraph::kSlots + s];
        exists = (g.edgeStart[e] == a && g.edgeEnd[e] == b) || (g.edgeStart[e] == b && g.edgeEnd[e] == a);
      }
      if (exists || g.edgeCount + 1 >= MeshJob::kGraphEdges) continue;
      const int e = ++g.edgeCount;
      g.edgeStart[e] = a;
      g.edgeEnd[e] = b;
      for (int v : {a, b})
        if (g.degree[v] < RegionGraph::kSlots - 1) g.pointEdges[v * RegionGraph::kSlots + ++g.degree[v]] = e;
    }
  }
}

void PrepareRegionSmoothing(MeshJob& job) {
  RegionGraph& g = job.graph;
  const SegmentList& s = job.regionConstraints;
  // Each node's mark and its own rows only: the nodes side by side.
  RunParallel(g.pointCount, 512, [&](int n) {
    const int i = n + 1;
    std::uint8_t mark = 0;
    for (int k = 1; k <= s.count && mark == 0; ++k)
      if (ZivPointOnSegment(100.0, g.x[i], g.y[i], s.x1[k], s.y1[k], s.x2[k], s.y2[k]) != 0) mark = 1;
    for (int k = 1; k <= job.regionPointCount && mark == 0; ++k)
      if (std::fabs(g.x[i] - job.regionPointX[k]) < 1.0 && std::fabs(g.y[i] - job.regionPointY[k]) < 1.0) mark = 2;
    job.pointMarks[i] = mark;
    int* edges = &g.pointEdges[i * RegionGraph::kSlots];
    auto other = [&](int e) { return g.edgeStart[e] == i ? g.edgeEnd[e] : g.edgeStart[e]; };
    if (mark == 0) {
      const int d = g.degree[i];
      for (int a = 1; a <= d; ++a)
        for (int b = a + 1; b <= d; ++b) {
          const double ta = geobaaf(g.x[i], g.y[i], g.x[other(edges[a])], g.y[other(edges[a])]);
          const double tb = geobaaf(g.x[i], g.y[i], g.x[other(edges[b])], g.y[other(edges[b])]);
          if (tb < ta) std::swap(edges[a], edges[b]);
        }
    }
    for (int k = 1; k <= g.degree[i]; ++k) g.pointNeighbours[i * RegionGraph::kSlots + k] = other(edges[k]);
  });
}
