// The grid-region workspace and the geometry helpers: the outline of a grid as its largest closed
// region, points inside, outside and on it, and the collinear-overlap tests of the import.
#include <gtest/gtest.h>

#include <cmath>

#include "precalc/ClassJCCom.h"

namespace {

using zorZiv::zorPoint3D;

// Segments enter a workspace that has to be allocated first. BuildGridRegions then turns them into
// an outline, which HasOutline, Outline and PointInOutline report on. The angle, distance and
// overlap tests call static helpers and need no workspace.
constexpr double kRegionPi = 3.14159265358979323846;

// A 3 × 3-node grid 6000 apart (12 lines) with a dangling line off its corner.
ClassJCCom Grid() {
  ClassJCCom c;
  EXPECT_EQ(c.AllocRegionWorkspace(100, 0, 100, 0, 0), ClassJCCom::kRegionAllocated);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 2; ++j) {
      // i fixes the grid line and j the span along it, so each pass adds one horizontal and one
      // vertical: 3 × 2 × 2 = 12.
      c.AddRegionSegment(zorPoint3D(j * 6000.0, i * 6000.0), zorPoint3D((j + 1) * 6000.0, i * 6000.0), 0);
      c.AddRegionSegment(zorPoint3D(i * 6000.0, j * 6000.0), zorPoint3D(i * 6000.0, (j + 1) * 6000.0), 0);
    }
  }
  // Its far end meets no other segment, so it cannot bound a closed region and must not show up in
  // the outline.
  c.AddRegionSegment(zorPoint3D(12000, 12000), zorPoint3D(15000, 15000), 0);
  c.BuildGridRegions();
  return c;
}

// Shoelace sum with the last point joined to the first; the sign is positive for a
// counter-clockwise outline and an empty one gives 0.
double Area(const std::vector<zorPoint3D>& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) s += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  return s / 2;
}

TEST(ClassJCCom, TheOutlineIsTheGridsOuterBoundary) {
  const ClassJCCom c = Grid();
  ASSERT_TRUE(c.HasOutline());
  // Eight boundary nodes, 12 000 × 12 000 counter-clockwise.
  EXPECT_EQ(c.Outline().size(), 8u);
  EXPECT_DOUBLE_EQ(Area(c.Outline()), 144e6);
  struct Case {
    double x, y;
    // 0 outside, 1 inside, 2 on the outline; x = 12000.0005 still counts as on the side at 12000.
    int where;
  };
  const Case cases[] = {{6000, 6000, 1}, {3000, 9000, 1},  {0, 3000, 2},      {12000, 12000, 2},
                        {-1, 6000, 0},   {15000, 15000, 0}, {12000.0005, 50, 2}, {13500, 13500, 0}};
  for (const Case& k : cases) EXPECT_EQ(c.PointInOutline(zorPoint3D(k.x, k.y)), k.where) << k.x << " " << k.y;
}

TEST(ClassJCCom, NodesWithin1mmAreShared) {
  ClassJCCom c;
  c.AllocRegionWorkspace(10, 0, 10, 0, 0);
  EXPECT_EQ(c.AddRegionSegment(zorPoint3D(0, 0), zorPoint3D(1000, 0), 0), 1);
  // The start is √(0.6² + 0.3²) = 0.67 mm from (1000, 0), so it joins that node.
  EXPECT_EQ(c.AddRegionSegment(zorPoint3D(1000.6, 0.3), zorPoint3D(0, 1000), 0), 1);
  EXPECT_EQ(c.AddRegionSegment(zorPoint3D(0, 1000), zorPoint3D(0.5, 0.4), 0), 1);
  EXPECT_EQ(c.AddRegionSegment(zorPoint3D(0, 0), zorPoint3D(1000, 0), 0), 0);  // repeated
  c.BuildGridRegions();
  ASSERT_TRUE(c.HasOutline());
  EXPECT_EQ(c.Outline().size(), 3u);
  // The tolerance of 1 also shows that a shared node keeps its first coordinates: with (1000.6,
  // 0.3) the area would be 500300.
  EXPECT_NEAR(Area(c.Outline()), 500000, 1);
}

TEST(ClassJCCom, OpenSegmentsHaveNoOutline) {
  ClassJCCom c;
  c.AllocRegionWorkspace(10, 0, 2, 0, 0);
  c.AddRegionSegment(zorPoint3D(0, 0), zorPoint3D(1000, 0), 0);
  c.AddRegionSegment(zorPoint3D(1000, 0), zorPoint3D(1000, 1000), 0);
  // The first two segments fill the room of 2, so this closing side is refused and the chain stays
  // open.
  EXPECT_EQ(c.AddRegionSegment(zorPoint3D(1000, 1000), zorPoint3D(0, 0), 0), 0);  // past the room
  c.BuildGridRegions();
  EXPECT_FALSE(c.HasOutline());
  // This point would be inside the closed triangle; without an outline the answer is 0.
  EXPECT_EQ(c.PointInOutline(zorPoint3D(900, 100)), 0);
  c.FreeRegionWorkspace(1, 0, 1, 0, 0);
  EXPECT_EQ(c.AddRegionSegment(zorPoint3D(0, 0), zorPoint3D(1, 0), 0), 0);
}

TEST(ClassGeometory, LineAngles) {
  const zorPoint3D o(0, 0);
  // An x difference this small counts as vertical; the exact angle would be 1e-7 less and fail the
  // comparison.
  EXPECT_DOUBLE_EQ(ClassGeometory::GetLineAngle(o, zorPoint3D(0.0000005, 5)), kRegionPi / 2);
  EXPECT_DOUBLE_EQ(ClassGeometory::GetLineAngle(o, zorPoint3D(0, -5)), 3 * kRegionPi / 2);
  // Angles run from 0 up towards 2π, so this is 5π/4 and not −3π/4.
  EXPECT_DOUBLE_EQ(ClassGeometory::GetLineAngle(o, zorPoint3D(-1, -1)), 5 * kRegionPi / 4);
  EXPECT_DOUBLE_EQ(ClassGeometory::GetLineAngle(o, zorPoint3D(1, 0)), 0);
  EXPECT_DOUBLE_EQ(ClassGeometory::GetDistance3D(o, zorPoint3D(3, 4, 12)), 13);
  const zorPoint3D p = ClassGeometory::PolarPoint(zorPoint3D(1, 1, 7), kRegionPi / 2, 10);
  EXPECT_NEAR(p.x, 1, 1e-12);
  EXPECT_DOUBLE_EQ(p.y, 11);
  EXPECT_DOUBLE_EQ(p.z, 7);
}

TEST(ClassGeometory, CollinearAndOverlapping) {
  const zorPoint3D a(0, 0), b(6000, 0);
  struct Case {
    zorPoint3D p, q;
    bool collinear, overlapping;
  };
  // The two answers are independent, so a true overlap on one line needs both. The sine is that of
  // the direction from a to p: 1.5/1000 fails, although p to q slopes only 1.5/4000.
  const Case cases[] = {
      {{3000, 0}, {9000, 0}, true, true},      // half over
      {{6000, 0}, {12000, 0}, true, false},    // end to end
      {{6000.5, 0.5}, {-0.5, 0}, true, true},  // the same ends within 1.001 mm
      {{7000, 0}, {9000, 0}, true, false},     // apart on one line
      {{1000, 0.9}, {5000, 0}, true, true},    // off the line by a sine of 0.0009
      {{1000, 1.5}, {5000, 0}, false, true},   // by 0.0015: not collinear
      {{1000, 0}, {1000, 3000}, false, true},  // across
  };
  for (const Case& k : cases) {
    EXPECT_EQ(ClassGeometory::IsCollinearSegment(a, b, k.p, k.q), k.collinear) << k.p.x << " " << k.q.x;
    EXPECT_EQ(ClassGeometory::IsOverlappingSegment(a, b, k.p, k.q), k.overlapping) << k.p.x << " " << k.q.x;
  }
}

}  // namespace
