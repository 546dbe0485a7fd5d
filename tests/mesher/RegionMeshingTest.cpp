// Region preparation, line-graph passes, simple faces, plates and nodes, ring helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "FaceMeshing.h"
#include "MeshStages.h"
#include "MesherTestSupport.h"
#include "RingList.h"

namespace region_meshing_test {

using meshtest::Job;
using quorvel::PolyList;

namespace {

constexpr int S = RegionGraph::kSlots;

// Graph of the given points and edges (kinds per edge), rows filled.
void SetGraph(MeshJob& job, const std::vector<std::pair<double, double>>& pts,
              const std::vector<std::pair<int, int>>& edges, const std::vector<int>& kinds) {
  RegionGraph& g = job.graph;
  g.pointCount = 0;
  g.edgeCount = 0;
  for (const auto& p : pts) {
    ++g.pointCount;
    g.x[g.pointCount] = p.first;
    g.y[g.pointCount] = p.second;
    g.degree[g.pointCount] = 0;
  }
  job.segments.count = 0;
  for (size_t e = 0; e < edges.size(); ++e) AddGraphEdge(job, edges[e].first, edges[e].second, kinds[e]);
  job.regionPointCount = 0;
}

}  // namespace

TEST(RegionPreparation, SmallRegionIsMeshedFinerButNotBelow300) {
  MeshJob& job = Job();
  const struct {
    double side, h, expected;
  } cases[] = {{std::sqrt(2e6), 1000, 300}, {std::sqrt(2000e6), 1000, 1000}, {14000, 2000, std::sqrt(2 * 196e6 / 1000)}};
  for (const auto& c : cases) {
    job.meshRegionCount = 1;
    job.meshRegionPointCounts[1] = 4;
    const double x[4] = {0, c.side, c.side, 0}, y[4] = {0, 0, c.side, c.side};
    for (int i = 0; i < 4; ++i) {
      job.meshRegionX[i + 1] = x[i];
      job.meshRegionY[i + 1] = y[i];
    }
    int offset = 0;
    EXPECT_NEAR(RegionMeshSize(job, 1, offset, c.h), c.expected, 1e-6) << c.side;
    EXPECT_EQ(offset, 4);
  }
}

TEST(RegionGraph, ClearanceTestSkipsPointsWhoseFootIsNearAnEnd) {
  MeshJob& job = Job();
  // Segment 0-6000 on y = 0; a point 500 mm off it, its foot 100 or 99 mm from the start.
  for (const auto& c : {std::pair<double, int>{100, 1}, std::pair<double, int>{99, 0}}) {
    SetGraph(job, {{0, 0}, {6000, 0}, {c.first, 500}}, {}, {});
    EXPECT_EQ(SegmentPassesNearPoint(1, 2, 0, 0, 6000, 0, 0, 0, job.graph, 2000), c.second) << c.first;
  }
  // The same point as a neighbour of an end does not block.
  SetGraph(job, {{0, 0}, {6000, 0}, {3000, 500}}, {{1, 3}}, {1});
  EXPECT_EQ(SegmentPassesNearPoint(1, 2, 0, 0, 6000, 0, 0, 0, job.graph, 2000), 0);
}

TEST(RegionGraph, ThroughPointMergesAbove150Degrees) {
  for (const auto& c : {std::pair<double, int>{160, 1}, std::pair<double, int>{149.5, 2}}) {
    MeshJob& job = Job();
    const double t = (180 - c.first) * 3.14159265358979 / 180;  // turn at the middle point
    SetGraph(job, {{0, 0}, {3000, 0}, {3000 + 3000 * std::cos(t), 3000 * std::sin(t)}}, {{1, 2}, {2, 3}}, {6, 6});
    RemoveRedundantEdges(job, 1000);
    EXPECT_EQ(job.segments.count, c.second) << c.first;
  }
}

TEST(RegionGraph, WallJointIsNoThroughPoint) {
  // Two wall lines meet in line at (6000, 0), no column there: the joint stays, the two edges stay.
  MeshJob& job = Job();
  SetGraph(job, {{0, 0}, {6000, 0}, {12000, 0}}, {{1, 2}, {2, 3}}, {2, 2});
  job.constraintLineCount = 2;
  job.constraintLines[1] = ConstraintLine{0, 0, 6000, 0, 0, -1};
  job.constraintLines[2] = ConstraintLine{6000, 0, 12000, 0, 1, -1};
  RemoveRedundantEdges(job, 1000);
  job.constraintLineCount = 0;
  ASSERT_EQ(job.segments.count, 2);
  EXPECT_NEAR(job.segments.x2[1], 6000, 1e-9);
  EXPECT_NEAR(job.segments.x1[2], 6000, 1e-9);
}

TEST(RegionGraph, ShortEdgesCollapseOntoConstraintPointsUpTo90) {
  const struct {
    double length;
    int segments;
    double movedX;
  } cases[] = {{60, 1, 0}, {95, 2, 95}};
  for (const auto& c : cases) {
    MeshJob& job = Job();
    job.regionMeshSize = 1000;
    // Constraint point at the origin, a free point c.length away, a long edge on from it.
    SetGraph(job, {{0, 0}, {c.length, 0}, {c.length + 5000, 0}}, {{1, 2}, {2, 3}}, {1, 1});
    job.regionPointCount = 1;
    job.regionPointX[1] = 0;
    job.regionPointY[1] = 0;
    CollapseShortEdges(job, 100);
    EXPECT_EQ(job.segments.count, c.segments) << c.length;
    EXPECT_NEAR(job.segments.x1[1] == 0 && job.segments.count == 2 ? job.segments.x2[1] : 0, c.movedX, 1e-9);
  }
}

namespace {

PolyList Face(const std::vector<double>& x, const std::vector<double>& y, int& count) {
  std::vector<double> px{0.0}, py{0.0};
  px.insert(px.end(), x.begin(), x.end());
  py.insert(py.end(), y.begin(), y.end());
  PolyList out;
  count = MeshSimpleFace(2, 1000, static_cast<int>(x.size()), px.data(), py.data(), out);
  return out;
}

double Area(const PolyList& p) {
  double a = 0;
  for (int k = 1; k <= p.count; ++k) {
    const int off = p.Offset(k), n = p.sizes[k];
    double s = 0;
    for (int i = 1; i <= n; ++i) {
      const int j = i == n ? 1 : i + 1;
      s += p.xs[off + i] * p.ys[off + j] - p.xs[off + j] * p.ys[off + i];
    }
    a += std::fabs(s) / 2;
  }
  return a;
}

}  // namespace

TEST(SimpleFaces, FixedPatternsAndPatches) {
  int n = 0;
  // Clockwise quadrilateral: itself.
  PolyList quad = Face({0, 0, 1000, 1000}, {0, 1000, 1000, 0}, n);
  EXPECT_EQ(n, 1);
  // Convex pentagon: a triangle and a quadrilateral.
  PolyList pent = Face({0, 0, 1000, 2000, 1000}, {0, 1000, 1500, 1000, 0}, n);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(Area(pent), 2e6, 1e-3);
  // Hexagon: two quadrilaterals.
  PolyList hex = Face({0, 0, 1000, 2000, 2000, 1000}, {0, 1000, 1500, 1000, 0, -500}, n);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(hex.sizes[1], 4);
  EXPECT_EQ(hex.sizes[2], 4);
  EXPECT_NEAR(Area(hex), 3e6, 1e-3);
  // 5 points on two opposite sides, 3 on the others: structured grid of 4 × 2 quadrilaterals.
  PolyList grid = Face({0, 0, 0, 1000, 2000, 3000, 4000, 4000, 4000, 3000, 2000, 1000},
                       {0, 1000, 2000, 2000, 2000, 2000, 2000, 1000, 0, 0, 0, 0}, n);
  EXPECT_EQ(n, 8);
  EXPECT_NEAR(Area(grid), 8e6, 1e-3);
  // Sides of 5, 3, 8 and 3 points: not a simple face.
  std::vector<double> x{0, 0, 0, 0, 0, 500, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 500};
  std::vector<double> y{0, 1000, 2000, 3000, 4000, 4000, 4000, 3428, 2857, 2285, 1714, 1142, 571, 0};
  Face(x, y, n);
  EXPECT_EQ(n, 0);
  // A reflex corner with eight points: nothing.
  Face({0, 0, 1000, 1000, 2000, 2000, 3000, 3000}, {0, 2000, 2000, 1000, 1000, 2000, 2000, 0}, n);
  EXPECT_EQ(n, 0);
}

TEST(RegionPlates, NearlyStraightQuadCornerSplitsIntoTwoTriangles) {
  MeshJob& job = Job();
  const double x[4] = {0, 1000, 2000, 0}, y[4] = {0, 0, 10, 1000};
  job.plateCount = 1;
  job.plateCornerCounts[1] = 4;
  for (int i = 0; i < 4; ++i) {
    job.plateX[i + 1] = x[i];
    job.plateY[i + 1] = y[i];
  }
  OrientPlates(job);
  ASSERT_EQ(job.plateCount, 2);
  EXPECT_EQ(job.plateCornerCounts[1], 3);
  EXPECT_DOUBLE_EQ(job.plateX[1], 1000);
  EXPECT_DOUBLE_EQ(job.plateX[2], 2000);
  EXPECT_DOUBLE_EQ(job.plateX[3], 0);
  EXPECT_DOUBLE_EQ(job.plateY[3], 1000);
}

namespace {
// The nodes and edges of two triangles of the given corners.
MeshJob& TwoTriangles(const double (&x)[6], const double (&y)[6]) {
  MeshJob& job = Job();
  job.plateCount = 2;
  job.plateCornerCounts[1] = job.plateCornerCounts[2] = 3;
  for (int i = 0; i < 6; ++i) {
    job.plateX[i + 1] = x[i];
    job.plateY[i + 1] = y[i];
  }
  BuildRegionNodesAndEdges(job);
  return job;
}
}  // namespace

TEST(RegionPlates, CornersWithinOneMillimetreShareANode) {
  for (const auto& c : {std::pair<double, int>{0.9, 4}, std::pair<double, int>{1.0, 5}}) {
    // Two triangles sharing a side; one shared corner is off by c.first in the second triangle.
    const double x[6] = {0, 1000, 0, 1000 + c.first, 1000, 0}, y[6] = {0, 0, 1000, 0, 1000, 1000};
    const MeshJob& job = TwoTriangles(x, y);
    EXPECT_EQ(job.graph.pointCount, c.second) << c.first;
  }
}

TEST(RegionPlates, CornersWithinOneMillimetreShareANodeAcrossSquareBorders) {
  // As above, the shared corner at x = 999.5 in the first triangle and beyond x = 1000 (the next square
  // of 2 in which nodes are kept) in the second.
  for (const auto& c : {std::pair<double, int>{1000.4, 4}, std::pair<double, int>{1000.5, 5}}) {
    const double x[6] = {0, 999.5, 0, c.first, 999.5, 0}, y[6] = {0, 0, 1000, 0, 1000, 1000};
    const MeshJob& job = TwoTriangles(x, y);
    EXPECT_EQ(job.graph.pointCount, c.second) << c.first;
    EXPECT_EQ(job.plateCorners[4], c.second == 4 ? 2 : 4) << c.first;  // the first corner of the second triangle
  }
}

TEST(RegionPlates, NodesAreNumberedInTheOrderTheirCornersComeWhateverTheirCell) {
  // 900 triangles (two cells across x), one near x = 3000 (the later cell) and one near the origin in
  // turn. Near x = 3000 the first corner stands off now and then: by 0.6 it takes the node at 3000; by
  // 1.2 it makes a node of its own; at 3000.5, within 1 of both, it takes the earlier one.
  MeshJob& job = Job();
  job.plateCount = 900;
  const double lx[3] = {0, 10, 0}, ly[3] = {0, 0, 10};
  for (int p = 1; p <= 900; ++p) {
    job.plateCornerCounts[p] = 3;
    const bool right = p % 2 == 1;
    const double first = p == 3 ? 3000.6 : p == 5 ? 3001.2 : p == 7 ? 3000.5 : 3000;
    for (int k = 0; k < 3; ++k) {
      job.plateX[3 * (p - 1) + k + 1] = right ? (k == 0 ? first : 3000 + lx[k]) : lx[k];
      job.plateY[3 * (p - 1) + k + 1] = ly[k];
    }
  }
  BuildRegionNodesAndEdges(job);
  EXPECT_EQ(job.graph.pointCount, 7);
  const int expected[8][3] = {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {7, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}};
  for (int p = 1; p <= 8; ++p)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(job.plateCorners[3 * (p - 1) + k + 1], expected[p - 1][k]) << p << " " << k;
  for (int p = 9; p <= 900; ++p) EXPECT_EQ(job.plateCorners[3 * (p - 1) + 1], p % 2 == 1 ? 1 : 4) << p;
  EXPECT_DOUBLE_EQ(job.graph.x[1], 3000);
  EXPECT_DOUBLE_EQ(job.graph.x[7], 3001.2);
  EXPECT_EQ(job.graph.edgeCount, 8);  // three per triangle, and 7-2 and 3-7
}

TEST(FaceSmoothing, CornersWithinAThousandthShareANodeAcrossCellBorders) {
  // Two squares side by side; the second one's corners on the shared side stand off by `second - first`
  // in x (nodes are kept in cells of 0.002: 999.9996 and 1000.0003 lie in neighbouring cells).
  struct Case {
    double first, second;
    bool shared;
  } const cases[] = {{999.9996, 1000.0003, true}, {1000.0003, 999.9996, true}, {999.9996, 1000.0007, false},
                     {1000.0, 1000.0009, true}};
  for (const Case& c : cases) {
    PolyList elements, outline;
    const double ax[5] = {0, 0, 0, c.first, c.first}, ay[5] = {0, 0, 1000, 1000, 0};
    const double bx[5] = {0, c.second, c.second, 2000, 2000}, by[5] = {0, 0, 1000, 1000, 0};
    elements.Append(4, ax, ay);
    elements.Append(4, bx, by);
    const double ox[5] = {0, 0, 0, 2000, 2000}, oy[5] = {0, 0, 1000, 1000, 0};
    outline.Append(4, ox, oy);
    SmoothFaceMesh(elements, outline);
    // A shared node is one place in both squares (it has three neighbours and moves); unshared, each
    // square's side node has two and stays where it was.
    const int a = elements.Offset(1), b = elements.Offset(2);
    const std::pair<int, int> same[2] = {{a + 3, b + 2}, {a + 4, b + 1}};  // (x, 1000) and (x, 0)
    for (const auto& [i, j] : same) {
      if (c.shared) {
        EXPECT_EQ(elements.xs[i], elements.xs[j]) << c.first << " " << c.second;
        EXPECT_EQ(elements.ys[i], elements.ys[j]) << c.first << " " << c.second;
      } else {
        EXPECT_EQ(elements.xs[i], c.first);
        EXPECT_EQ(elements.xs[j], c.second);
      }
    }
  }
}

TEST(RingHelpers, BoxAndSnappingOfShortInnerEdges) {
  int counts[3] = {0, 1, 0};
  double x[2] = {0, 7}, y[2] = {0, 9};
  double a, b, c, d;
  RingBox(1, counts, x, y, a, b, c, d);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(c, 7);
  EXPECT_EQ(d, 9);
  // Two squares sharing a side; the shared side has an inner point 20 mm from its end.
  int rings = 2;
  int cnt[3] = {0, 5, 5};
  double px[11], py[11];
  const double r1x[5] = {0, 0, 1000, 1000, 1000}, r1y[5] = {0, 1000, 1000, 20, 0};
  const double r2x[5] = {1000, 1000, 1000, 2000, 2000}, r2y[5] = {0, 20, 1000, 1000, 0};
  for (int i = 0; i < 5; ++i) {
    px[i + 1] = r1x[i];
    py[i + 1] = r1y[i];
    px[i + 6] = r2x[i];
    py[i + 6] = r2y[i];
  }
  SnapShortInnerEdges(50, rings, cnt, px, py);
  ASSERT_EQ(rings, 2);
  EXPECT_EQ(cnt[1], 4);
  EXPECT_EQ(cnt[2], 4);  // the inner point went onto its boundary neighbour and the repeat left
  EXPECT_DOUBLE_EQ(py[4], 0);
}

TEST(RingHelpers, BridgedLoopBoxIsAppendedToTheCallersBoxes) {
  // Outer square with a slit at x = 5000 running up to a square hole (8 points out and back).
  std::vector<double> x{0, 0, 10000, 10000, 5000, 5000, 6000, 6000, 4000, 4000, 5000, 5000};
  std::vector<double> y{0, 10000, 10000, 0, 0, 4000, 4000, 6000, 6000, 4000, 4000, 0};
  // The ring must run out and back through the same vertices: drop the duplicated closing point.
  int counts[2] = {0, static_cast<int>(x.size())};
  std::vector<double> px{0.0}, py{0.0};
  px.insert(px.end(), x.begin(), x.end());
  py.insert(py.end(), y.begin(), y.end());
  double bx0[3] = {0, -1, 0}, by0[3] = {0, -1, 0}, bx1[3] = {0, -1, 0}, by1[3] = {0, -1, 0};
  int boxes = 1;
  FindBridgeLoopBox(1, counts, px.data(), py.data(), boxes, bx0, by0, bx1, by1);
  ASSERT_EQ(boxes, 2);
  EXPECT_EQ(bx0[1], -1);  // the caller's box is kept
  EXPECT_DOUBLE_EQ(bx0[2], 4000);
  EXPECT_DOUBLE_EQ(bx1[2], 6000);
  EXPECT_DOUBLE_EQ(by0[2], 4000);
  EXPECT_DOUBLE_EQ(by1[2], 6000);
  // Five points: nothing changes.
  int five[2] = {0, 5};
  FindBridgeLoopBox(1, five, px.data(), py.data(), boxes, bx0, by0, bx1, by1);
  EXPECT_EQ(boxes, 2);
}

TEST(RegionGraph, AxisClosureJoinsADeadEndOnceAcrossTheAxis) {
  MeshJob& job = Job();
  // A cross point with edges south, north and west; a dead end 6 m east of it pointing east.
  SetGraph(job, {{6000, 6000}, {6000, 0}, {6000, 12000}, {0, 6000}, {12000, 6000}, {13000, 6000}},
           {{1, 2}, {1, 3}, {1, 4}, {5, 6}}, {1, 1, 1, 10});
  job.ringPointCount = 4;
  const double rx[4] = {-1000, -1000, 13000, 13000}, ry[4] = {-1000, 13000, 13000, -1000};
  for (int i = 0; i < 4; ++i) {
    job.ringX[i + 1] = rx[i];
    job.ringY[i + 1] = ry[i];
  }
  AddAxisEdges(job, 626, 1);
  ASSERT_EQ(job.graph.edgeCount, 5);  // one new edge, not repeated by later sweeps
  EXPECT_EQ(job.segments.kind[5], 6);
  EXPECT_EQ(std::min(job.graph.edgeStart[5], job.graph.edgeEnd[5]), 1);
  EXPECT_EQ(std::max(job.graph.edgeStart[5], job.graph.edgeEnd[5]), 5);
}

TEST(RegionGraph, AngleClosureNeedsWiderAnglesAboveTheMeshSize) {
  // Points k and n on the x axis, L apart, each with two edges 65 degrees off the line k-n.
  const double h = 1000, c = 500 * std::cos(65 * 3.14159265358979 / 180), s = 500 * std::sin(65 * 3.14159265358979 / 180);
  for (const auto& t : {std::pair<double, bool>{0.99 * h, true}, std::pair<double, bool>{1.01 * h, false}}) {
    MeshJob& job = Job();
    const double L = t.first;
    SetGraph(job, {{0, 0}, {L, 0}, {c, s}, {c, -s}, {L - c, s}, {L - c, -s}}, {{1, 3}, {1, 4}, {2, 5}, {2, 6}},
             {1, 1, 1, 1});
    job.ringPointCount = 4;
    const double rx[4] = {-5000, -5000, 5000, 5000}, ry[4] = {-5000, 5000, 5000, -5000};
    for (int i = 0; i < 4; ++i) {
      job.ringX[i + 1] = rx[i];
      job.ringY[i + 1] = ry[i];
    }
    AddAngleEdges(job, h);
    bool joined = false;
    for (int e = 5; e <= job.graph.edgeCount; ++e)
      joined = joined || std::min(job.graph.edgeStart[e], job.graph.edgeEnd[e]) * 10 + std::max(job.graph.edgeStart[e], job.graph.edgeEnd[e]) == 12;
    EXPECT_EQ(joined, t.second) << L;
  }
}

TEST(RegionGraph, AxisCriteriaTakeHalfADegreeFirstAndOneAndAHalfOnlyLater) {
  // A with an edge west; B 6 m north of A with an edge turned t degrees off east.
  const struct {
    double turn;
    int passes;
    bool joined;
  } cases[] = {{0.5, 1, true}, {1.5, 1, false}, {1.5, 4, true}};
  for (const auto& c : cases) {
    MeshJob& job = Job();
    const double t = c.turn * 3.14159265358979 / 180;
    SetGraph(job, {{0, 0}, {-1000, 0}, {0, 6000}, {1000 * std::cos(t), 6000 + 1000 * std::sin(t)}}, {{1, 2}, {3, 4}},
             {1, 1});
    job.ringPointCount = 4;
    const double rx[4] = {-9000, -9000, 9000, 9000}, ry[4] = {-9000, 9000, 9000, -9000};
    for (int i = 0; i < 4; ++i) {
      job.ringX[i + 1] = rx[i];
      job.ringY[i + 1] = ry[i];
    }
    AddAxisEdges(job, 1000, c.passes);
    bool joined = false;
    for (int e = 3; e <= job.graph.edgeCount; ++e)
      joined = joined || std::min(job.graph.edgeStart[e], job.graph.edgeEnd[e]) * 10 +
                                 std::max(job.graph.edgeStart[e], job.graph.edgeEnd[e]) == 13;
    EXPECT_EQ(joined, c.joined) << c.turn << " " << c.passes;
  }
}

TEST(RegionGraph, AxisClosureTakesTheNearestPartnerOnEitherSideAndOfEqualOnesTheLast) {
  // A dead end A at the origin pointing north; B east and C west of it, each pointing north.
  const struct {
    double east, west;
    int partner;  // 3 (B) or 5 (C)
  } cases[] = {{6000, 7000, 3}, {7000, 6000, 5}, {6000, 6000, 5}};
  for (const auto& c : cases) {
    MeshJob& job = Job();
    SetGraph(job, {{0, 0}, {0, 1000}, {c.east, 0}, {c.east, 1000}, {-c.west, 0}, {-c.west, 1000}},
             {{1, 2}, {3, 4}, {5, 6}}, {1, 1, 1});
    job.ringPointCount = 4;
    const double rx[4] = {-9000, -9000, 9000, 9000}, ry[4] = {-9000, 9000, 9000, -9000};
    for (int i = 0; i < 4; ++i) {
      job.ringX[i + 1] = rx[i];
      job.ringY[i + 1] = ry[i];
    }
    AddAxisEdges(job, 1000, 1);
    ASSERT_GE(job.graph.edgeCount, 4) << c.east << " " << c.west;
    EXPECT_EQ(std::min(job.graph.edgeStart[4], job.graph.edgeEnd[4]), 1) << c.east << " " << c.west;
    EXPECT_EQ(std::max(job.graph.edgeStart[4], job.graph.edgeEnd[4]), c.partner) << c.east << " " << c.west;
  }
}

TEST(BoundaryLayer, SquareOfFiveMeshSizesGivesTheConcentricSquareOfThree) {
  const double h = 1000;
  PolyList face, out;
  // Clockwise square with an extra point in the middle of one side.
  face.AppendVec({0, 0, 0, 5000, 5000}, {0, 2500, 5000, 5000, 0}, 10001, 0);
  BuildBoundaryLayer(0.1, -h, face, out);
  ASSERT_EQ(out.count, 2);
  EXPECT_EQ(out.flags[1], 0);
  EXPECT_EQ(out.sizes[1], 5);  // the input ring unchanged
  EXPECT_EQ(out.flags[2], 1);
  ASSERT_EQ(out.sizes[2], 4);
  const int off = out.Offset(2);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(std::min(std::fabs(out.xs[off + i] - 1000), std::fabs(out.xs[off + i] - 4000)), 0, 1e-6);
    EXPECT_NEAR(std::min(std::fabs(out.ys[off + i] - 1000), std::fabs(out.ys[off + i] - 4000)), 0, 1e-6);
  }
}

namespace {

// Corners of a flag-1 ring, each matched to the expected set within 1e-6.
void ExpectInsetRing(const PolyList& out, int ring, const std::vector<std::pair<double, double>>& corners,
                     const std::string& what) {
  ASSERT_EQ(out.flags[ring], 1) << what;
  ASSERT_EQ(out.sizes[ring], static_cast<int>(corners.size())) << what;
  const int off = out.Offset(ring);
  for (int i = 1; i <= out.sizes[ring]; ++i) {
    bool found = false;
    for (const auto& [x, y] : corners)
      found = found || (std::fabs(out.xs[off + i] - x) < 1e-6 && std::fabs(out.ys[off + i] - y) < 1e-6);
    EXPECT_TRUE(found) << what << ": (" << out.xs[off + i] << ", " << out.ys[off + i] << ")";
  }
}

}  // namespace

TEST(BoundaryLayer, HoleGetsItsOwnInsetRingOutsideIt) {
  // 10 m square with a 2 m square hole, h = 1000: the strip runs inside the outline and around the hole,
  // whichever way the rings are given.
  const std::vector<double> ox{0, 0, 10000, 10000}, oy{0, 10000, 10000, 0};
  const std::vector<double> hx{4000, 6000, 6000, 4000}, hy{4000, 4000, 6000, 6000};
  for (bool reversed : {false, true}) {
    const std::string what = reversed ? "reversed " : "";
    PolyList face, out;
    face.AppendVec(reversed ? std::vector<double>(ox.rbegin(), ox.rend()) : ox,
                   reversed ? std::vector<double>(oy.rbegin(), oy.rend()) : oy, 12333, 0);
    face.AppendVec(reversed ? std::vector<double>(hx.rbegin(), hx.rend()) : hx,
                   reversed ? std::vector<double>(hy.rbegin(), hy.rend()) : hy, 12332, 0);
    BuildBoundaryLayer(0.1, -1000, face, out);
    ASSERT_EQ(out.count, 4) << what;
    EXPECT_EQ(out.flags[1] + out.flags[2], 0);
    const std::vector<std::pair<double, double>> outer{{1000, 1000}, {1000, 9000}, {9000, 9000}, {9000, 1000}};
    const std::vector<std::pair<double, double>> aroundHole{{3000, 3000}, {3000, 7000}, {7000, 7000}, {7000, 3000}};
    const double first = out.xs[out.Offset(3) + 1];
    const bool outerFirst = std::fabs(first - 3000) > 1 && std::fabs(first - 7000) > 1;
    ExpectInsetRing(out, outerFirst ? 3 : 4, outer, what + "outline");
    ExpectInsetRing(out, outerFirst ? 4 : 3, aroundHole, what + "hole");
  }
}

TEST(BoundaryLayer, LShapeDividedAlongItsSidesGetsOneInsetRing) {
  // 6 m x 6 m less its 3 m x 3 m lower right quarter: the inset ring turns round the reflex corner
  // (3000, 3000) at (2000, 4000).
  const std::vector<double> cx{0, 0, 6000, 6000, 3000, 3000}, cy{0, 6000, 6000, 3000, 3000, 0};
  for (double step : {300.0, 500.0, 3000.0}) {
    std::vector<double> x, y;
    for (int i = 0; i < 6; ++i) {
      const int j = (i + 1) % 6;
      const int n = static_cast<int>(std::lround(std::hypot(cx[j] - cx[i], cy[j] - cy[i]) / step));
      for (int k = 0; k < n; ++k) {
        x.push_back(cx[i] + (cx[j] - cx[i]) * k / n);
        y.push_back(cy[i] + (cy[j] - cy[i]) * k / n);
      }
    }
    PolyList face, out;
    face.AppendVec(x, y, 10001, 0);
    BuildBoundaryLayer(0.1, -1000, face, out);
    ASSERT_EQ(out.count, 2) << step;
    ExpectInsetRing(out, 2, {{1000, 1000}, {1000, 5000}, {5000, 5000}, {5000, 4000}, {2000, 4000}, {2000, 1000}},
                    "L every " + std::to_string(step));
  }
}

}  // namespace region_meshing_test
