// Ring-list helpers.
#include "RingList.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshGeneration.h"
#include "geometry/Ziv.h"

// Works on rings packed one after another in 1-based arrays: it copies them, boxes them and cleans
// up their short edges. The bridge search and the edge snapping first have the points numbered as
// vertices, so that they can compare vertex numbers instead of coordinates. Snapping moves shared
// vertices, which keeps neighbouring rings joined, and then writes the rings back over the
// caller's arrays.
void CopyRingWithBox(int n, const double* x, const double* y, int offset, double* dstX, double* dstY, int& points,
                     double& xmin, double& ymin, double& xmax, double& ymax) {
  xmin = ymin = 1e20;
  xmax = ymax = -1e20;
  for (int p = 1; p <= n; ++p) {
    const double px = x[offset + p], py = y[offset + p];
    ++points;
    dstX[points] = px;
    dstY[points] = py;
    xmin = std::min(xmin, px);
    ymin = std::min(ymin, py);
    xmax = std::max(xmax, px);
    ymax = std::max(ymax, py);
  }
}

// The box starts from the ring's first point, so ring k must have at least one point.
void RingBox(int k, const int* counts, const double* x, const double* y, double& xmin, double& ymin, double& xmax,
             double& ymax) {
  int off = 0;
  for (int r = 1; r < k; ++r) off += counts[r];
  xmin = xmax = x[off + 1];
  ymin = ymax = y[off + 1];
  for (int i = 2; i <= counts[k]; ++i) {
    xmin = std::min(xmin, x[off + i]);
    xmax = std::max(xmax, x[off + i]);
    ymin = std::min(ymin, y[off + i]);
    ymax = std::max(ymax, y[off + i]);
  }
}

namespace {

// Vertex numbers of every ring position (1-based, same layout as the points).
void NumberVertices(int ringCount, const int* counts, const double* x, const double* y, std::vector<double>& vx,
                    std::vector<double>& vy, int& vertexCount, std::vector<int>& pointVertex, std::vector<int>& edgeA,
                    std::vector<int>& edgeB, int& edgeCount) {
  quorvel::GridMesher::BuildNodeEdgeTables(ringCount, counts, x, y, vx, vy, vertexCount, pointVertex, edgeA, edgeB,
                                           edgeCount);
}

}  // namespace

void FindBridgeLoopBox(int ringCount, const int* counts, const double* x, const double* y, int& boxCount,
                       double* bxmin, double* bymin, double* bxmax, double* bymax) {
  if (ringCount < 1 || counts[1] <= 5) return;
  std::vector<double> vx, vy;
  std::vector<int> pv, ea, eb;
  int vertexCount = 0, edgeCount = 0;
  NumberVertices(ringCount, counts, x, y, vx, vy, vertexCount, pv, ea, eb, edgeCount);
  // The box is appended to the boxes the caller already holds (the hole boxes of the face).
  const int n = counts[1];
  int foundK = 0, foundL = 0;
  // Looks for the first position whose vertex occurs exactly twice in the ring, the second time
  // further on. That is where the path out and the path back meet the same vertex.
  for (int k = 1; k <= n && foundK == 0; ++k) {
    int occurrences = 0, other = 0;
    for (int i = 1; i <= n; ++i) {
      if (pv[i] == pv[k]) {
        ++occurrences;
        if (i != k) other = i;
      }
    }
    if (occurrences == 2 && other > k) {
      foundK = k;
      foundL = other;
    }
  }
  if (foundK == 0 || foundK < 4) return;
  int k = foundK, l = foundL;
  // Follows the bridge inwards from both ends while the vertices agree. For vertices 1 2 3 4 5 6 7
  // 8 5 4 the search finds positions 4 and 10, this moves them to 5 and 9, and the box covers
  // vertices 5 to 8.
  while (l - 1 > k + 1 && pv[l - 1] == pv[k + 1]) {
    ++k;
    --l;
  }
  const int b = ++boxCount;
  bxmin[b] = bxmax[b] = x[k];
  bymin[b] = bymax[b] = y[k];
  for (int i = k + 1; i <= l; ++i) {
    bxmin[b] = std::min(bxmin[b], x[i]);
    bxmax[b] = std::max(bxmax[b], x[i]);
    bymin[b] = std::min(bymin[b], y[i]);
    bymax[b] = std::max(bymax[b], y[i]);
  }
}

void SnapShortInnerEdges(double tol, int& ringCount, int* counts, double* x, double* y) {
  const double t = std::fabs(tol);
  std::vector<double> vx, vy;
  std::vector<int> pv, ea, eb;
  int vertexCount = 0, edgeCount = 0;
  NumberVertices(ringCount, counts, x, y, vx, vy, vertexCount, pv, ea, eb, edgeCount);
  // Ring of every position, to count the rings that hold an edge.
  std::vector<std::vector<int>> ringVertices(ringCount + 1);
  for (int r = 1, off = 0; r <= ringCount; off += counts[r], ++r)
    for (int i = 1; i <= counts[r]; ++i) ringVertices[r].push_back(pv[off + i]);
  std::vector<char> boundary(vertexCount + 1, 0);
  for (int e = 1; e <= edgeCount; ++e) {
    // An edge counts once per ring, in either direction. Edges held by fewer than two rings form
    // the outer boundary, and both their ends are barred from moving.
    int holders = 0;
    for (int r = 1; r <= ringCount && holders < 2; ++r) {
      const auto& rv = ringVertices[r];
      const int m = static_cast<int>(rv.size());
      for (int i = 0; i < m; ++i) {
        const int a = rv[i], b = rv[(i + 1) % m];
        if ((a == ea[e] && b == eb[e]) || (a == eb[e] && b == ea[e])) {
          ++holders;
          break;
        }
      }
    }
    if (holders < 2) boundary[ea[e]] = boundary[eb[e]] = 1;
  }
  // A vertex moved onto a boundary vertex stays there, so the sweeps end.
  std::vector<char> settled(vertexCount + 1, 0);
  bool moved = true;
  for (int sweep = 0; moved && sweep < 1000; ++sweep) {
    moved = false;
    for (int e = 1; e <= edgeCount; ++e) {
      const int a = ea[e], b = eb[e];
      const double g = std::hypot(vx[a] - vx[b], vy[a] - vy[b]);
      // Lengths are taken from the current positions, so a move can bring another edge into range
      // in the next sweep. Edges under 0.1 count as already closed; without that limit a snapped
      // edge would keep the sweeps going.
      if (g > t || g < 0.1) continue;
      if (boundary[a] && boundary[b]) continue;
      if (settled[a] || settled[b]) continue;
      if (boundary[a] || boundary[b]) {
        const int fixed = boundary[a] ? a : b, free = boundary[a] ? b : a;
        vx[free] = vx[fixed];
        vy[free] = vy[fixed];
        settled[free] = 1;
      } else {
        // With no end on the boundary both meet halfway: x = 0 and x = 40 become 20. They are not
        // marked settled and may move again.
        const double mx = 0.5 * (vx[a] + vx[b]), my = 0.5 * (vy[a] + vy[b]);
        vx[a] = vx[b] = mx;
        vy[a] = vy[b] = my;
      }
      moved = true;
    }
  }
  std::vector<int> newCounts;
  std::vector<double> nx, ny;
  for (int r = 1; r <= ringCount; ++r) {
    const auto& rv = ringVertices[r];
    const int m = static_cast<int>(rv.size());
    std::vector<double> rx, ry;
    for (int i = 0; i < m; ++i) {
      const int a = rv[i], b = rv[(i + 1) % m];
      // A point is dropped when the next one lies within 1.0 in both x and y, so the last point of
      // a collapsed run remains.
      if (std::fabs(vx[a] - vx[b]) < 1.0 && std::fabs(vy[a] - vy[b]) < 1.0) continue;
      rx.push_back(vx[a]);
      ry.push_back(vy[a]);
    }
    // Two points or fewer enclose no area, so the ring disappears and the later rings move up.
    if (rx.size() <= 2) continue;
    newCounts.push_back(static_cast<int>(rx.size()));
    nx.insert(nx.end(), rx.begin(), rx.end());
    ny.insert(ny.end(), ry.begin(), ry.end());
  }
  // Points and rings are only ever dropped, so the result fits the caller's arrays; entries behind
  // the new end keep their old values.
  ringCount = static_cast<int>(newCounts.size());
  for (int r = 1; r <= ringCount; ++r) counts[r] = newCounts[r - 1];
  for (size_t i = 0; i < nx.size(); ++i) {
    x[i + 1] = nx[i];
    y[i + 1] = ny[i];
  }
}
