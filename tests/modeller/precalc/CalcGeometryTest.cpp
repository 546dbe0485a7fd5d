// The calculation model's geometry kernel and planar graph: intersections, the point-in-polygon
// test with its 1 mm boundary, rectangle corners, ranges and lists; loops, merges and outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "classlib/CString.h"
#include "precalc/ClassJCCom.h"

namespace {

using P = ClassGeometory::Point;

// One out serves all the calls, so its coordinates are read only after an ASSERT on success; after
// a failed call they mean nothing.
TEST(CalcGeometry, LineIntersections) {
  P out;
  // Parallel and both vertical lines fail.
  EXPECT_EQ(ClassGeometory::IntersectLines(P(0, 0), P(10, 10), P(0, 5), P(10, 15), 0, out), kGeomFailure);
  EXPECT_EQ(ClassGeometory::IntersectLines(P(0, 0), P(0, 10), P(5, 0), P(5, 10), 0, out), kGeomFailure);
  // x + y = 10 against y = x: (5, 5).
  ASSERT_EQ(ClassGeometory::IntersectLines(P(0, 10), P(10, 0), P(0, 0), P(10, 10), 0, out), kGeomSuccess);
  EXPECT_NEAR(out.x, 5, 1e-9);
  EXPECT_NEAR(out.y, 5, 1e-9);
  // A vertical second line.
  ASSERT_EQ(ClassGeometory::IntersectLines(P(0, 0), P(10, 10), P(3, -5), P(3, 5), 0, out), kGeomSuccess);
  // The vertical x = 3 has no slope to compute with; the crossing takes its x, and y = x gives y =
  // 3.
  EXPECT_NEAR(out.y, 3, 1e-9);
  // Mode 1: the crossing must lie within both segments (3 is past the second one's end 2 + 1 mm).
  EXPECT_EQ(ClassGeometory::IntersectLines(P(0, 0), P(10, 10), P(3, -5), P(3, 1.5), 1, out), kGeomFailure);
  // A shared end wins and keeps its z.
  ASSERT_EQ(ClassGeometory::IntersectLines(P(0, 0, 7), P(10, 10), P(0, 0), P(10, 0), 0, out), kGeomSuccess);
  // The 7 is given only on the first line's start, so the result is that end point itself and not
  // a computed crossing.
  EXPECT_EQ(out.z, 7);
}

// A circle is passed as its centre and two points on it, for the line test as the centre and one
// point; the radius follows from their distance.
TEST(CalcGeometry, CirclesAndLines) {
  P out[2];
  // Radius 5 about (0, 0) and (8, 0): x = 4, y = ∓3.
  ASSERT_EQ(ClassGeometory::IntersectCircles(P(0, 0), P(5, 0), P(0, 5), P(8, 0), P(3, 0), P(8, 5), out), 2);
  // Equal radii put the crossings halfway between the centres, at x = 4, with y = ±√(25 − 16) =
  // ±3, the lower one first.
  EXPECT_NEAR(out[0].x, 4, 1e-9);
  EXPECT_NEAR(out[0].y, -3, 1e-9);
  EXPECT_NEAR(out[1].y, 3, 1e-9);
  // Apart, and one inside the other.
  EXPECT_EQ(ClassGeometory::IntersectCircles(P(0, 0), P(1, 0), P(0, 1), P(8, 0), P(9, 0), P(8, 1), out), 0);
  // The centre distance 1 is less than the radius difference 10 − 1 = 9, so the circles do not
  // meet.
  EXPECT_EQ(ClassGeometory::IntersectCircles(P(0, 0), P(10, 0), P(0, 10), P(1, 0), P(2, 0), P(1, 1), out), 0);
  // General case: radius 5 about (0, 0) and (6, 8) (distance 10): they touch at (3, 4).
  ASSERT_GE(ClassGeometory::IntersectCircles(P(0, 0), P(5, 0), P(0, 5), P(6, 8), P(6, 3), P(11, 8), out), 1);
  // At a touch the half chord is the root of a value near zero. Rounding can give one or two
  // points and is magnified by the root, hence "at least 1" above and the wide tolerance here.
  EXPECT_NEAR(out[0].x, 3, 1e-3);
  EXPECT_NEAR(out[0].y, 4, 1e-3);
  // The line y = 3 through the circle of radius 5: x = -4 first, then 4.
  ASSERT_EQ(ClassGeometory::IntersectLineCircle(P(-10, 3), P(10, 3), P(0, 0), P(5, 0), out), 2);
  EXPECT_NEAR(out[0].x, -4, 1e-9);
  EXPECT_NEAR(out[1].x, 4, 1e-9);
  ASSERT_EQ(ClassGeometory::IntersectLineCircle(P(4, -10), P(4, 10), P(0, 0), P(5, 0), out), 2);
  // This line runs upwards, yet the upper crossing comes first, so a caller cannot take the order
  // of the two points from the line's direction.
  EXPECT_NEAR(out[0].y, 3, 1e-9);
}

TEST(CalcGeometry, PointInPolygonWithItsBoundaryOf1mm) {
  const P square[4] = {P(0, 0), P(1000, 0), P(1000, 1000), P(0, 1000)};
  // The same square in the other direction: the result must not depend on the winding of the
  // polygon.
  const P clockwise[4] = {P(0, 0), P(0, 1000), P(1000, 1000), P(1000, 0)};
  struct Case {
    P p;
    // 1 is inside, 0 outside and 2 on the boundary. The band also reaches outwards: 0.5 mm beyond
    // a side still gives 2, while exactly 1 mm, as at (-1, 500), already gives 0.
    int expected;
  } cases[] = {{P(500, 500), 1}, {P(1500, 500), 0}, {P(-1, 500), 0},  {P(1000, 500), 2},
               {P(1000.5, 500), 2}, {P(500, -0.5), 2}, {P(500, 1001.5), 0}, {P(0, 0), 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(ClassGeometory::IsPointInPolygon(4, square, c.p), c.expected) << c.p.x << "," << c.p.y;
    EXPECT_EQ(ClassGeometory::IsPointInPolygon(4, clockwise, c.p), c.expected) << c.p.x << "," << c.p.y;
  }
}

TEST(CalcGeometry, ClipOfASegmentToAPolygon) {
  const P square[4] = {P(0, 0), P(1000, 0), P(1000, 1000), P(0, 1000)};
  int ok = 0;
  P a, b;
  ClassGeometory::ClipSegmentToPolygon(P(-500, 500), P(1500, 500), 4, square, ok, a, b);
  ASSERT_EQ(ok, 1);
  // Only the clipped length is checked, so either end may come first.
  EXPECT_NEAR(std::fabs(a.x - b.x), 1000, 1e-6);
  ClassGeometory::ClipSegmentToPolygon(P(500, 500), P(1500, 500), 4, square, ok, a, b);
  ASSERT_EQ(ok, 1);
  // With one end inside, the crossing with the side comes first and the inner end second, although
  // the inner end was passed first.
  EXPECT_NEAR(a.x, 1000, 1e-6);
  EXPECT_NEAR(b.x, 500, 1e-6);
  ClassGeometory::ClipSegmentToPolygon(P(1500, 0), P(1500, 900), 4, square, ok, a, b);
  EXPECT_EQ(ok, 0);
}

TEST(CalcGeometry, RectanglesAreasRangesAndLists) {
  P c[4];
  ClassGeometory::RectangleCorners(P(0, 0), 400, 200, 90, c);
  // Turned by 90°: the (+w/2, +h/2) corner goes to (-100, 200), then counter-clockwise.
  EXPECT_NEAR(c[0].x, -100, 1e-9);
  EXPECT_NEAR(c[0].y, 200, 1e-9);
  // The next corner, (-200, 100) before the turn, goes to (-100, -200).
  EXPECT_NEAR(c[1].x, -100, 1e-9);
  EXPECT_NEAR(c[1].y, -200, 1e-9);
  EXPECT_NEAR(c[2].x, 100, 1e-9);
  EXPECT_NEAR(c[3].y, 200, 1e-9);
  // Minus the signed area: a counter-clockwise 2 × 3 rectangle gives -6.
  const P ccw[4] = {P(0, 0), P(2, 0), P(2, 3), P(0, 3)};
  EXPECT_NEAR(ClassGeometory::TrapezoidSum(4, ccw), -6, 1e-12);
  EXPECT_EQ(ClassGeometory::RoundUpToMultiple(1201, 100), 1300);
  EXPECT_EQ(ClassGeometory::RoundUpToMultiple(1200, 100), 1200);
  // The value is cut towards zero unless it lies within a small tolerance of the next whole
  // number: 0.9996 becomes 1 but 0.9994 becomes 0, and negative values mirror this.
  for (const auto& [in, out] : {std::pair{1.23456, 1.0}, {0.9996, 1.0}, {0.9994, 0.0}, {-1.9996, -2.0}, {-1.2, -1.0}}) {
    double x = in;
    ClassGeometory::TruncateWithTolerance(x);
    EXPECT_DOUBLE_EQ(x, out) << in;
  }
  // Ranges through 2π.
  EXPECT_EQ(ClassGeometory::IsInRange(0.1, 6.0, 0.5), 1);
  // A start above the end means the range wraps: 6.0 to 2π and on from 0 to 0.5 holds 0.1 but not
  // 3.0.
  EXPECT_EQ(ClassGeometory::IsInRange(3.0, 6.0, 0.5), 0);
  // The end has a tolerance as well: 0.5005 is 0.0005 past it and still counts.
  EXPECT_EQ(ClassGeometory::IsInRange(0.5005, 0.1, 0.5), 1);
  // Integer lists: "*" pieces skipped, an empty piece ends the list.
  int values[8] = {};
  int count = 0;
  ClassGeometory::ParseIntList(L"25,*,40", count, values);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(values[1], 40);
  ClassGeometory::ParseIntList(L"1,2,,3", count, values);
  // count still held 2 from the first list; the pieces 1 and 2 give 2 again and not 4, so each
  // parse counts afresh.
  EXPECT_EQ(count, 2);
  CString text;
  const int list[3] = {3, -1, 7};
  ClassGeometory::FormatIntList(3, list, text);
  EXPECT_EQ(std::wstring(text.GetString()), L"3,-1,7");
  // text still holds the previous list, so an empty list has to clear it.
  ClassGeometory::FormatIntList(0, list, text);
  EXPECT_TRUE(text.IsEmpty());
  float y0 = 10, y1 = 20, x0 = 0, x1 = 1, tol = 0.01f, out = 0;
  float at = 0.25f;
  // A quarter of the way from 10 to 20 is 12.5. Past x1 the result stays at y1, as the second call
  // shows.
  InterpolateClamped(&x0, &y0, &x1, &y1, &at, &tol, &out);
  EXPECT_FLOAT_EQ(out, 12.5f);
  at = 3;
  InterpolateClamped(&x0, &y0, &x1, &y1, &at, &tol, &out);
  EXPECT_FLOAT_EQ(out, 20);
  double ox = 1, oy = 0;
  // The offset is turned in place, by degrees and counter-clockwise: (1, 0) becomes (0, 1).
  RotateOffset(ox, oy, 90);
  EXPECT_NEAR(ox, 0, 1e-12);
  EXPECT_NEAR(oy, 1, 1e-12);
}

// A graph with room for a small test.
struct Graph : ClassGeometory {
  GraphOutlineVertex outline[kGraphLoopRoom];
  Graph() {
    ClearGraph();
    EXPECT_EQ(AllocateGraph(100, 10, 100), kGeomSuccess);
    // The trace writes through this pointer into the object's own array, so a Graph must not be
    // copied or moved.
    m_pOutline = outline;
  }
  ~Graph() { FreeGraph(1, 1, 1); }
  // The region builders' order: prune, largest loop, keep its elements, merge, trace.
  int Outline() {
    BuildNodeAdjacency();
    PruneDanglingElements();
    FindLargestLoop();
    // Without a loop there is nothing to trace, and the caller gets 0 outlines.
    if (m_nLoopStored == 0) return 0;
    for (int i = 0; i < m_nGraphLines; ++i) {
      bool inLoop = false;
      // Loop elements are numbered with the arcs first, so line i is element m_nGraphArcs + i.
      for (int e : m_largestLoop.elements) inLoop = inLoop || e == m_nGraphArcs + i;
      // The states are written anew because pruning leaves 0 on dangling lines, whereas for the
      // merge and trace 0 marks a line of the loop and 1 one to leave out.
      m_pGraphLines[i].state = inLoop ? 0 : 1;
    }
    MergeOverlappingElements();
    int found = 0;
    TraceOutline(found);
    return found;
  }
};

TEST(CalcGraph, NodesWithinOneMillimetreAreShared) {
  Graph g;
  g.AddLine(P(0, 0), P(1000, 0), 0);
  g.AddLine(P(1000.6, 0.3), P(1000, 1000), 0);  // 0.9 mm: the same node
  g.AddLine(P(1001, 1000), P(0, 1000), 0);      // 1 mm exactly: a node of its own
  // Six line ends with one pair shared make five nodes.
  EXPECT_EQ(g.m_nGraphNodes, 5);
  EXPECT_EQ(g.m_pGraphLines[1].node1, 1);
}

TEST(CalcGraph, AThirteenthLineIsNotListedAtItsNode) {
  Graph g;
  // The angles end at 4.8 rad, below 2π, so the outer ends are distinct nodes and only the centre
  // collects 13 lines.
  for (int i = 0; i < 13; ++i) g.AddLine(P(0, 0), P(1000 * std::cos(i * 0.4), 1000 * std::sin(i * 0.4)), 0);
  g.BuildNodeAdjacency();
  // A node lists at most 12 lines; a further one is dropped from the list without an error.
  EXPECT_EQ(g.m_pGraphNodes[0].lineCount, 12);
}

TEST(CalcGraph, ATreeIsPrunedAndHasNoLoop) {
  Graph g;
  g.AddLine(P(0, 0), P(1000, 0), 0);
  g.AddLine(P(1000, 0), P(2000, 0), 0);
  g.AddLine(P(1000, 0), P(1000, 1000), 0);
  g.BuildNodeAdjacency();
  g.PruneDanglingElements();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g.m_pGraphLines[i].state, 0);
  g.FindLargestLoop();
  // This is the count that Outline() tests before it goes on.
  EXPECT_EQ(g.m_nLoopStored, 0);
}

TEST(CalcGraph, ASquareWithASplitSideTracesToFourCornersCounterClockwise) {
  Graph g;
  g.AddLine(P(0, 0), P(500, 0), 0);
  g.AddLine(P(500, 0), P(1000, 0), 0);
  g.AddLine(P(1000, 0), P(1000, 1000), 0);
  g.AddLine(P(1000, 1000), P(0, 1000), 0);
  g.AddLine(P(0, 1000), P(0, 0), 0);
  g.AddLine(P(0, 1000), P(-700, 1500), 0);  // dangling
  ASSERT_EQ(g.Outline(), 1);
  EXPECT_NEAR(g.m_largestLoop.area, 1e6, 1e-6);
  // The two halves of the bottom side merge, so (500, 0) is no corner, and the dangling line adds
  // none.
  ASSERT_EQ(g.m_nOutline, 4);
  const P expected[4] = {P(0, 0), P(1000, 0), P(1000, 1000), P(0, 1000)};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(g.outline[k].point.x, expected[k].x, 1e-9) << k;
    EXPECT_NEAR(g.outline[k].point.y, expected[k].y, 1e-9) << k;
    EXPECT_EQ(g.outline[k].tag, 200);
  }
  EXPECT_EQ(g.IsPointInGraphRegion(P(500, 500)), 1);
  EXPECT_EQ(g.IsPointInGraphRegion(P(-100, 500)), 0);
}

TEST(CalcGraph, AClockwiseSquareIsStoredCounterClockwise) {
  Graph g;
  g.AddLine(P(0, 0), P(0, 2000), 0);
  g.AddLine(P(0, 2000), P(3000, 2000), 0);
  g.AddLine(P(3000, 2000), P(3000, 0), 0);
  g.AddLine(P(3000, 0), P(0, 0), 0);
  ASSERT_EQ(g.Outline(), 1);
  ASSERT_EQ(g.m_nOutline, 4);
  P pts[4];
  for (int k = 0; k < 4; ++k) pts[k] = g.outline[k].point;
  // The sum is minus the signed area, about -6e6 for 3000 × 2000, so a negative value proves the
  // direction was reversed from the input.
  EXPECT_LT(ClassGeometory::TrapezoidSum(4, pts), 0);  // counter-clockwise
  EXPECT_NEAR(pts[0].x, 0, 1e-9);
  EXPECT_NEAR(pts[0].y, 0, 1e-9);
}

TEST(CalcGraph, ConcentricArcsMergeIntoTheUnionOfTheirRanges) {
  Graph g;
  GraphArc a;
  a.radius = 1000;
  a.startAngle = 0;
  a.endAngle = 1.0;
  // Copying the first arc keeps centre and radius equal, so that only the angles differ.
  GraphArc b = a;
  b.startAngle = 0.5;
  b.endAngle = 2.0;
  g.AddArc(a);
  g.AddArc(b);
  ASSERT_EQ(g.MergeOverlappingElements(), 1);
  // The first arc takes the union, 0 to 2.0, and is marked 2; the absorbed one is marked 1.
  EXPECT_EQ(g.m_pGraphArcs[0].state, 2);
  EXPECT_EQ(g.m_pGraphArcs[1].state, 1);
  EXPECT_NEAR(g.m_pGraphArcs[0].startAngle, 0, 1e-12);
  EXPECT_NEAR(g.m_pGraphArcs[0].endAngle, 2.0, 1e-12);
}

TEST(CalcGraph, ConnectedGroupsRunThroughLines) {
  Graph g;
  g.AddLine(P(0, 0), P(1000, 0), 0);
  g.AddLine(P(1000, 0), P(1000, 1000), 0);
  g.AddLine(P(5000, 0), P(6000, 0), 0);
  g.BuildNodeAdjacency();
  int groups = 0;
  g.LabelConnectedGroups(groups);
  // The first two lines share the node (1000, 0), the third touches neither. groups is a count,
  // while the labels in value start at 0.
  EXPECT_EQ(groups, 2);
  EXPECT_EQ(g.m_pGraphLines[0].value, 0);
  EXPECT_EQ(g.m_pGraphLines[1].value, 0);
  EXPECT_EQ(g.m_pGraphLines[2].value, 1);
}

}  // namespace
