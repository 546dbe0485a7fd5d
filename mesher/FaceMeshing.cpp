// Face meshing into plates.
#include "FaceMeshing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "MeshGenUtil.h"
#include "MeshJob.h"
#include "MeshStages.h"
#include "RingList.h"
#include "geometry/Ziv.h"
#include "winapi/Threads.h"

using quorvel::ElementTable;
using quorvel::ElementTopology;
using quorvel::GridMesher;
using quorvel::PolyList;

namespace {

using quorvel::util::Dist;

// Cuts the faces of a job into triangles and quadrilaterals and stores them as plates. MeshFaces
// takes each face with its holes, tries MeshSimpleFace if there are no holes, falls back to
// GridMesher::MeshRegion when that makes nothing, and relaxes the nodes with SmoothFaceMesh. The
// simple path answers small rings directly and passes rings with three or four corners to a patch
// mesher or to paving, after which MergeCornerTriangles reduces the triangles. Faces run in
// parallel, reading the job and writing separate lists; the plates are copied out afterwards in
// face order.
void AppendElement(PolyList& out, std::initializer_list<int> idx, const double* x, const double* y, int n) {
  std::vector<double> ex{0.0}, ey{0.0};
  for (int i : idx) {
    // Wraps any index into 1 to n: with n = 5, 6 becomes 1 and 0 becomes 5.
    const int k = ((i - 1) % n + n) % n + 1;
    ex.push_back(x[k]);
    ey.push_back(y[k]);
  }
  out.Append(static_cast<int>(idx.size()), ex.data(), ey.data(), 10001);
}

}  // namespace

// The topology must have been built from el as it stands on entry, since both are read through the
// same element numbers and corner slots. For that reason el is replaced only at the end, and the
// topology no longer fits it afterwards.
void MergeCornerTriangles(ElementTable& el, const ElementTopology& t) {
  const int entry = el.count;
  std::vector<char> used(static_cast<size_t>(entry) + 1, 0);
  ElementTable merged;
  merged.Clear();
  for (int j = 1; j <= entry; ++j) {
    if (el.size[j] != 3 || used[j]) continue;
    int inside = 0, side = -1;
    for (int k = 0; k < 3; ++k) {
      const int e = t.elemEdge[j * 4 + k];
      // An edge with an element on both sides is an inside edge; one with a single element lies on
      // the border.
      const int beside = (t.edgeFirst[e] != 0) + (t.edgeSecond[e] != 0);
      if (beside == 2) {
        ++inside;
        side = k;
      }
    }
    // Exactly one inside side means that the other two lie on the border. Triangles with none, two
    // or three are left alone.
    if (inside != 1) continue;
    const int e = t.elemEdge[j * 4 + side];
    const int other = t.edgeFirst[e] == j ? t.edgeSecond[e] : t.edgeFirst[e];
    // An element enters at most one pair, so of two triangles wanting the same neighbour the
    // lower-numbered one gets it.
    if (other <= 0 || used[other]) continue;
    const int na = t.elemNode[j * 4 + side], nb = t.elemNode[j * 4 + (side + 1) % 3];
    // Finds the first corner of the neighbour that is not on the shared side; in a triangle that
    // is the corner opposite it.
    int o = -1;
    for (int k = 0; k < el.size[other]; ++k) {
      const int n = t.elemNode[other * 4 + k];
      if (n != na && n != nb) {
        o = k;
        break;
      }
    }
    if (o < 0) continue;
    const double ox = el.x[other * 4 + o], oy = el.y[other * 4 + o];
    double qx[4], qy[4];
    const double* X = &el.x[j * 4];
    const double* Y = &el.y[j * 4];
    // Sides: 0 a-b, 1 b-c, 2 c-a; o goes between the shared side's ends.
    if (side == 2) {
      qx[0] = X[0], qy[0] = Y[0], qx[1] = X[1], qy[1] = Y[1], qx[2] = X[2], qy[2] = Y[2], qx[3] = ox, qy[3] = oy;
    } else if (side == 1) {
      qx[0] = X[0], qy[0] = Y[0], qx[1] = X[1], qy[1] = Y[1], qx[2] = ox, qy[2] = oy, qx[3] = X[2], qy[3] = Y[2];
    } else {
      qx[0] = X[0], qy[0] = Y[0], qx[1] = ox, qy[1] = oy, qx[2] = X[1], qy[2] = Y[1], qx[3] = X[2], qy[3] = Y[2];
    }
    merged.Add(4, qx, qy);
    used[j] = used[other] = 1;
  }
  ElementTable out;
  out.Clear();
  // Corners that coincide within 1.0 are joined first, so a quadrilateral may come out as a
  // triangle, and an element left with fewer than three corners is dropped. The buffers hold seven
  // points and the filler slot.
  auto keep = [&out](int n, const double* x, const double* y) {
    std::vector<double> px{0.0}, py{0.0};
    for (int k = 0; k < n; ++k) {
      px.push_back(x[k]);
      py.push_back(y[k]);
    }
    int m = n;
    px.resize(8);
    py.resize(8);
    ZivRemoveDuplicatePoints(1.0, m, px.data(), py.data(), 7);
    if (m == 3 || m == 4) out.Add(m, px.data() + 1, py.data() + 1);
  };
  // Unmerged elements come first in their old order, then the merged ones.
  for (int e = 1; e <= entry; ++e)
    if (!used[e]) keep(el.size[e], &el.x[e * 4], &el.y[e * 4]);
  for (int e = 1; e <= merged.count; ++e) keep(4, &merged.x[e * 4], &merged.y[e * 4]);
  el = out;
}

namespace {

int MeshSimpleFaceAnyTurn(double sideTol, double h, int n, const double* x, const double* y, PolyList& out);

// Shoelace sum, twice the signed area: (0,0), (10,0), (10,10), (0,10) gives 200, and the same ring
// walked backwards gives -200.
double DoubleArea(const double* x, const double* y, int off, int n) {
  double s = 0;
  for (int i = 1; i <= n; ++i) {
    const int j = i == n ? 1 : i + 1;
    s += x[off + i] * y[off + j] - x[off + j] * y[off + i];
  }
  return s;
}

}  // namespace

// Elements turn the way the face turns.
int MeshSimpleFace(double sideTol, double h, int n, const double* x, const double* y, PolyList& out) {
  // Turning is corrected here, after the mesher has returned, so that every way out of it is
  // covered.
  const int count = MeshSimpleFaceAnyTurn(sideTol, h, n, x, y, out);
  const bool clockwise = DoubleArea(x, y, 0, n) < 0;
  for (int e = 1, off = 0; e <= out.count; off += out.sizes[e], ++e) {
    const int m = out.sizes[e];
    if ((DoubleArea(out.xs.data(), out.ys.data(), off, m) < 0) == clockwise) continue;
    // x and y are reversed over the same range, which keeps the pairs together; the offset of 1
    // steps over the filler slot.
    std::reverse(out.xs.begin() + off + 1, out.xs.begin() + off + 1 + m);
    std::reverse(out.ys.begin() + off + 1, out.ys.begin() + off + 1 + m);
  }
  return count;
}

namespace {

int MeshSimpleFaceAnyTurn(double sideTol, double h, int n, const double* x, const double* y, PolyList& out) {
  out.Clear();
  // A result of 0 tells MeshFaces to use the region mesher instead.
  if (n < 3) return 0;
  if (n <= 4) {
    // Three or four points already form one element.
    out.Append(n, x, y, 10001);
    return 1;
  }
  std::vector<double> angle(n + 1);
  for (int i = 1; i <= n; ++i) {
    const int p = i == 1 ? n : i - 1, q = i == n ? 1 : i + 1;
    angle[i] = TurnAngleDeg(x[p], y[p], x[i], y[i], x[q], y[q]);
  }
  bool reflex = false;
  int corners = 0, firstCorner = 0;
  for (int i = 1; i <= n; ++i) {
    if (angle[i] > 190) reflex = true;
    // A point within 10 degrees of straight counts as lying along a side, not as a corner. The
    // reflex test leaves the same margin: 188 is still straight, 192 is reflex.
    if (std::fabs(angle[i] - 180) > 10) {
      ++corners;
      if (firstCorner == 0) firstCorner = i;
    }
  }
  if (reflex || (corners != 3 && corners != 4)) {
    if (n != 5 && n != 6) return 0;
    // A ring of five or six points that is reflex or has another number of corners is cut in two
    // from its widest angle, so that the cut divides that angle.
    int r = 1;
    for (int i = 2; i <= n; ++i)
      if (angle[i] > angle[r]) r = i;
    // Counts k points on from r, with wrap: for n = 5 and r = 4, at(2) is point 1.
    auto at = [&](int k) { return ((r - 1 + k) % n) + 1; };
    if (n == 5) {
      // Of the two possible cuts from r the shorter is taken. The cut to at(2) leaves the triangle
      // before it, the cut to at(3) leaves it behind; a tie goes to at(2).
      const double d2 = Dist(x[r], y[r], x[at(2)], y[at(2)]), d3 = Dist(x[r], y[r], x[at(3)], y[at(3)]);
      if (d3 >= d2) {
        AppendElement(out, {at(0), at(1), at(2)}, x, y, n);
        AppendElement(out, {at(0), at(2), at(3), at(4)}, x, y, n);
      } else {
        AppendElement(out, {at(0), at(1), at(2), at(3)}, x, y, n);
        AppendElement(out, {at(0), at(3), at(4)}, x, y, n);
      }
    } else {
      // Six points are cut from r to the point opposite, which gives two quadrilaterals.
      AppendElement(out, {at(0), at(1), at(2), at(3)}, x, y, n);
      AppendElement(out, {at(0), at(3), at(4), at(5)}, x, y, n);
    }
    return 2;
  }
  // Sides from corner to corner, starting at the first corner.
  std::vector<int> sideCounts;
  // Each side lists both its corners, so neighbouring sides share one. The walk takes n steps and
  // ends on the first corner, which closes the last side. Eight points with corners 1, 3, 5, 7
  // give {1,2,3}, {3,4,5}, {5,6,7} and {7,8,1}.
  std::vector<std::vector<int>> sides;
  std::vector<int> current{firstCorner};
  for (int step = 1; step <= n; ++step) {
    const int i = ((firstCorner - 1 + step) % n) + 1;
    current.push_back(i);
    if (std::fabs(angle[i] - 180) > 10) {
      sides.push_back(current);
      current = {i};
    }
  }
  const int s = static_cast<int>(sides.size());
  std::vector<int> c(s + 1);
  for (int k = 1; k <= s; ++k) c[k] = static_cast<int>(sides[k - 1].size());
  if (s > 4 || c[1] > 599) return 0;
  // Five entries stand for the filler and up to four sides. Side k starts at k * kSideStride + 1,
  // and the length test below keeps it from running into the next side's row.
  std::vector<int> counts(5, 0);
  std::vector<double> sx(5 * quorvel::kSideStride, 0.0), sy(5 * quorvel::kSideStride, 0.0);
  for (int k = 1; k <= s; ++k) {
    if (c[k] > quorvel::kSideStride - 1) return 0;
    counts[k] = c[k];
    for (int p = 1; p <= c[k]; ++p) {
      sx[k * quorvel::kSideStride + p] = x[sides[k - 1][p - 1]];
      sy[k * quorvel::kSideStride + p] = y[sides[k - 1][p - 1]];
    }
  }
  // Equal point counts on opposite sides allow the four-sided patch mesher.
  if (s == 4 && c[1] == c[3] && c[2] == c[4]) {
    GridMesher::MeshFourSidedPatch(counts.data(), sx.data(), sy.data(), out);
    return out.count;
  }
  const int cmax = *std::max_element(c.begin() + 1, c.end()), cmin = *std::min_element(c.begin() + 1, c.end());
  // Paving is limited to rings with little imbalance. With the sideTol of 2 that MeshFaces passes,
  // sides of 6, 4, 5 and 6 points differ by 1 and 2 and are paved; a difference of 3 returns 0.
  const bool patch = n < 7 || (s == 3 && cmax - cmin < 2 && n < 20) ||
                     (s == 4 && std::abs(c[1] - c[3]) <= sideTol && std::abs(c[2] - c[4]) <= sideTol);
  if (!patch) return 0;
  PolyList cells;
  GridMesher::PaveRegion(s, counts.data(), sx.data(), sy.data(), cells);
  // Clean-up: corner triangles merged, then quadrilaterals across triangle pairs.
  ElementTable tri;
  tri.Clear();
  // Triangles go in alone at first, so the corner merge can pair a triangle with nothing but
  // another triangle.
  for (int e = 1, off = 0; e <= cells.count; off += cells.sizes[e], ++e)
    if (cells.sizes[e] == 3) tri.Add(3, &cells.xs[off + 1], &cells.ys[off + 1]);
  ElementTopology topo;
  GridMesher::BuildElementTopology(tri, topo);
  MergeCornerTriangles(tri, topo);
  for (int e = 1, off = 0; e <= cells.count; off += cells.sizes[e], ++e)
    if (cells.sizes[e] == 4) tri.Add(4, &cells.xs[off + 1], &cells.ys[off + 1]);
  // The topology is built afresh because the merge renumbered the elements and the quadrilaterals
  // have just been added.
  ElementTopology all;
  GridMesher::BuildCleanElementTopology(tri, all);
  GridMesher::MergeTrianglesAcrossQuad(tri, all);
  tri.ToPolys(out);
  (void)h;
  return out.count;
}

}  // namespace

// The elements carry coordinates without node numbers, so shared nodes are first recovered by
// position, then linked by edges, smoothed and written back to the corners. The number and sizes
// of the elements do not change.
void SmoothFaceMesh(PolyList& elements, const PolyList& outline) {
  // Must equal the row width of ten that SmoothMeshNodes uses to read the neighbours.
  constexpr int S = 10;
  std::vector<double> nx{0.0}, ny{0.0};
  std::vector<int> elemNodes{0};
  // A corner is the first node within 0.001 in x and y, else a new one. Nodes are kept in cells of
  // 0.002: a node that near lies in the corner's cell or one next to it.
  std::unordered_map<std::uint64_t, int> cellHead;
  std::vector<int> nextInCell{0};
  auto cellOf = [](double v) { return static_cast<std::int64_t>(std::floor(v * 500.0)); };
  auto cellKey = [](std::int64_t cx, std::int64_t cy) {
    // Cells whose numbers differ by a multiple of 2^32 share a key; the coordinate test on each
    // candidate keeps their nodes apart.
    return (static_cast<std::uint64_t>(cx) << 32) ^ static_cast<std::uint64_t>(cy & 0xffffffff);
  };
  for (int e = 1, off = 0; e <= elements.count; off += elements.sizes[e], ++e) {
    for (int k = 1; k <= elements.sizes[e]; ++k) {
      const double x = elements.xs[off + k], y = elements.ys[off + k];
      const std::int64_t cx = cellOf(x), cy = cellOf(y);
      int node = 0;
      for (std::int64_t i = cx - 1; i <= cx + 1; ++i)
        for (std::int64_t j = cy - 1; j <= cy + 1; ++j) {
          const auto at = cellHead.find(cellKey(i, j));
          // The lowest matching number is kept, so the answer does not depend on the order in
          // which cells and chains are walked. Node 0 is the filler and ends a chain.
          for (int c = at == cellHead.end() ? 0 : at->second; c != 0; c = nextInCell[c])
            if ((node == 0 || c < node) && std::fabs(nx[c] - x) < 0.001 && std::fabs(ny[c] - y) < 0.001) node = c;
        }
      if (node == 0) {
        nx.push_back(x);
        ny.push_back(y);
        node = static_cast<int>(nx.size()) - 1;
        // A new cell starts with head 0, which becomes the end of its chain. nextInCell grows by
        // one entry with each node, so a node's number is also its index there.
        int& head = cellHead[cellKey(cx, cy)];
        nextInCell.push_back(head);
        head = node;
      }
      elemNodes.push_back(node);
    }
  }
  const int nodeCount = static_cast<int>(nx.size()) - 1;
  std::vector<int> degree(nodeCount + 1, 0), edges((nodeCount + 1) * S, 0), neighbours((nodeCount + 1) * S, 0);
  std::vector<int> es{0}, ee{0};
  for (int e = 1, at = 1; e <= elements.count; at += elements.sizes[e], ++e) {
    const int m = elements.sizes[e];
    for (int k = 0; k < m; ++k) {
      const int a = elemNodes[at + k], b = elemNodes[at + (k + 1) % m];
      // Corners joined into one node leave a side of no length, which would be no neighbour.
      if (a == b) continue;
      bool found = false;
      // Only the opposite direction is looked for: elements that turn the same way walk their
      // shared side in opposite senses.
      for (int s = 1; s <= degree[b] && !found; ++s) {
        const int ed = edges[b * S + s];
        found = es[ed] == b && ee[ed] == a;
      }
      if (found) continue;
      es.push_back(a);
      ee.push_back(b);
      const int ed = static_cast<int>(es.size()) - 1;
      // Each node keeps at most nine edges, as slot 0 of its row is unused; further edges are not
      // entered for it.
      for (int v : {a, b})
        if (degree[v] < S - 1) edges[v * S + ++degree[v]] = ed;
    }
  }
  std::vector<unsigned char> fixed(nodeCount + 1, 0);
  // Compares x and y separately with every outline point. MeshFaces passes the face with its
  // holes, so nodes at the points of hole rings stay fixed too.
  for (int i = 1; i <= nodeCount; ++i)
    for (int p = 1; p < static_cast<int>(outline.xs.size()) && !fixed[i]; ++p)
      fixed[i] = std::fabs(nx[i] - outline.xs[p]) < 1.001 && std::fabs(ny[i] - outline.ys[p]) < 1.001;
  // Each free node's edges are sorted by what geobaaf gives for the line to the neighbour, since
  // SmoothMeshNodes builds its fan from consecutive neighbours. Fixed nodes do not move, so their
  // order is of no use.
  for (int i = 1; i <= nodeCount; ++i) {
    auto other = [&](int ed) { return es[ed] == i ? ee[ed] : es[ed]; };
    int* row = &edges[i * S];
    if (!fixed[i])
      for (int a = 1; a <= degree[i]; ++a)
        for (int b = a + 1; b <= degree[i]; ++b)
          if (geobaaf(nx[i], ny[i], nx[other(row[b])], ny[other(row[b])]) <
              geobaaf(nx[i], ny[i], nx[other(row[a])], ny[other(row[a])]))
            std::swap(row[a], row[b]);
    for (int k = 1; k <= degree[i]; ++k) neighbours[i * S + k] = other(row[k]);
  }
  GridMesher::SmoothMeshNodes(fixed.data(), nodeCount, nx.data(), ny.data(), degree.data(), neighbours.data());
  // Corners of the same node receive identical coordinates here, even if they differed slightly on
  // entry.
  for (int e = 1, at = 1; e <= elements.count; at += elements.sizes[e], ++e) {
    const int off = at - 1;
    for (int k = 1; k <= elements.sizes[e]; ++k) {
      elements.xs[off + k] = nx[elemNodes[at + k - 1]];
      elements.ys[off + k] = ny[elemNodes[at + k - 1]];
    }
  }
}

namespace {

// Face k of the region's face list (its points from off) with the holes that follow it.
bool ExtractFace(const MeshJob& job, int k, int off, PolyList& face) {
  face.Clear();
  if (job.faceKinds[k] == 12332) return false;
  // The pointers stand one slot before the first point, since the lists count from 1. Entries of
  // kind 12332 are holes and belong to the nearest face before them.
  face.Append(job.facePointCounts[k], job.faceX.data() + off, job.faceY.data() + off, job.faceKinds[k]);
  off += job.facePointCounts[k];
  for (int i = k + 1; i <= job.faceCount && job.faceKinds[i] == 12332; ++i) {
    face.Append(job.facePointCounts[i], job.faceX.data() + off, job.faceY.data() + off, 12332);
    off += job.facePointCounts[i];
  }
  return true;
}

}  // namespace

int MeshFaces(MeshJob& job, double h) {
  job.plateCount = 0;
  // Each face is meshed on its own, side by side; its plates are then taken in face order.
  const int faces = job.faceCount;
  std::vector<int> start(static_cast<std::size_t>(std::max(faces, 0)) + 1, 0);
  // Adds up the points before each face, so that a worker finds its own without walking the list:
  // counts 4, 3, 5 give starts 0, 4, 7.
  for (int k = 2; k <= faces; ++k) start[k] = start[k - 1] + job.facePointCounts[k - 1];
  std::vector<PolyList> meshed(static_cast<std::size_t>(std::max(faces, 0)) + 1);
  RunParallel(faces, 1, [&](int i) {
    const int k = i + 1;
    PolyList face;
    // The entry of a hole leaves its list empty and so adds no plates.
    if (!ExtractFace(job, k, start[k], face)) return;
    PolyList& elements = meshed[k];
    int made = 0;
    if (face.count == 1) made = MeshSimpleFace(2, h, face.sizes[1], face.xs.data(), face.ys.data(), elements);
    if (made == 0) {
      // Removes whatever the simple mesher may have left before it gave up.
      elements.Clear();
      GridMesher::MeshRegion(h, face.count, face.sizes.data(), face.xs.data(), face.ys.data(), elements);
    }
    SmoothFaceMesh(elements, face);
  });
  // Room is counted before anything is written. The filter of three or four corners must stay the
  // same as in the copying loop below, or the tested room would not match what is stored.
  long long needPlates = job.plateCount, needCorners = 0;
  for (int k = 1; k <= faces; ++k)
    for (int e = 1; e <= meshed[k].count; ++e)
      if (meshed[k].sizes[e] >= 3 && meshed[k].sizes[e] < 5) ++needPlates, needCorners += meshed[k].sizes[e];
  // The whole mesh or none of it.
  if (needPlates >= MeshJob::kPlates) return RefuseMeshBeyondRoom(job, L"plates", needPlates, MeshJob::kPlates - 1);
  if (needCorners >= MeshJob::kPlateCorners)
    return RefuseMeshBeyondRoom(job, L"plate corners", needCorners, MeshJob::kPlateCorners - 1);
  // The extra entry in each size is slot 0, which precedes the first plate and corner.
  PopulateBlocksSideBySide({{job.plateCornerCounts.data(), (static_cast<std::size_t>(needPlates) + 1) * sizeof(int)},
                {job.plateX.data(), (static_cast<std::size_t>(needCorners) + 1) * sizeof(double)},
                {job.plateY.data(), (static_cast<std::size_t>(needCorners) + 1) * sizeof(double)}});
  int corners = 0;
  for (int k = 1; k <= faces; ++k) {
    const PolyList& elements = meshed[k];
    for (int e = 1, off = 0; e <= elements.count; off += elements.sizes[e], ++e) {
      const int n = elements.sizes[e];
      // Skipping an element still runs the loop's step, so off moves past its points.
      if (n >= 5 || n < 3) continue;
      job.plateCornerCounts[++job.plateCount] = n;
      for (int p = 1; p <= n; ++p) {
        ++corners;
        job.plateX[corners] = elements.xs[off + p];
        job.plateY[corners] = elements.ys[off + p];
      }
    }
  }
  return job.plateCount;
}
