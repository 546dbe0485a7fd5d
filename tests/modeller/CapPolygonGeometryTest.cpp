// Plan-geometry helpers of cap outlines against hand values: the three-pile cap, corner cuts,
// insertion, boxes, clean-ups, centres, offsets and circle points.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "entities/CapPolygonGeometry.h"
#include "entities/DaisPolygonInfo.h"

namespace {

bool Has(const double* xs, const double* ys, int n, double x, double y) {
  for (int i = 0; i < n; ++i)
    if (std::fabs(xs[i] - x) < 0.01 && std::fabs(ys[i] - y) < 0.01) return true;
  return false;
}

TEST(CapPolygonGeometry, ThreePileCapCutsTheGrownTriangleAtTheEdgeDistance) {
  // Piles on a circle of r = 1600/√3 = 923.76 (sides 1600), edge distance 500: the grown triangle
  // has the inradius r/2 + 500 = 961.88, so its apex lies at 2 × 961.88 = 1923.76; the cut 500
  // from the top pile lies at y = 1423.76, half as wide as 500 tan 30° = 288.68.
  const double r = 1600 / std::sqrt(3.0), pi = std::numbers::pi;
  double xs[3], ys[3];
  for (int k = 0; k < 3; ++k) {
    xs[k] = r * std::cos(pi / 2 + k * 2 * pi / 3);
    ys[k] = r * std::sin(pi / 2 + k * 2 * pi / 3);
  }
  double xo[6], yo[6];
  ASSERT_TRUE(ThreePileCapOutline(xs, ys, 500, xo, yo));
  const double half = 500 * std::tan(pi / 6), top = r + 500;
  EXPECT_TRUE(Has(xo, yo, 6, -half, top));
  EXPECT_TRUE(Has(xo, yo, 6, half, top));
  // The other corners by symmetry: the top pair turned by 120°.
  const double c = std::cos(2 * pi / 3), s = std::sin(2 * pi / 3);
  EXPECT_TRUE(Has(xo, yo, 6, half * c - top * s, half * s + top * c));
  // The outline is a corner-cut triangle for the classification.
  std::vector<zorPoint2D> pts;
  for (int i = 0; i < 6; ++i) pts.emplace_back(xo[i], yo[i]);
  double angle = -1;
  EXPECT_EQ(HexagonCapTest(pts.data(), 6, 5.0, angle), 1);
  EXPECT_LE(angle, pi / 3 + 1e-9);

  const double bx[3] = {0, 3000, 500}, by[3] = {0, 0, 1000};  // no two equal angles
  EXPECT_FALSE(ThreePileCapOutline(bx, by, 500, xo, yo));
}

TEST(CapPolygonGeometry, ChamferCornerOnlyBelowEightyDegrees) {
  // 60° corner at the origin, pile 1000 out on the bisector, edge distance 500: the cut lies 500
  // from the corner on the bisector, l = 500 / cos 30° = 577.35 along each side.
  const double pi = std::numbers::pi;
  zorPoint2D out[2];
  ASSERT_TRUE(ChamferCorner({2000, 0}, {0, 0}, {1000, 2000 * std::sin(pi / 3)}, {1000 * std::cos(pi / 6), 500}, 500,
                            out));
  const double l = 500 / std::cos(pi / 6);
  EXPECT_NEAR(out[0].x, l, 1e-6);
  EXPECT_NEAR(out[0].y, 0, 1e-6);
  EXPECT_NEAR(out[1].x, l * 0.5, 1e-6);
  EXPECT_NEAR(out[1].y, l * std::sin(pi / 3), 1e-6);
  // A right angle is not cut; 80.9° is (the whole degrees are 80).
  EXPECT_FALSE(ChamferCorner({2000, 0}, {0, 0}, {0, 2000}, {700, 700}, 500, out));
  const double t = 80.9 * pi / 180;
  EXPECT_TRUE(ChamferCorner({2000, 0}, {0, 0}, {2000 * std::cos(t), 2000 * std::sin(t)},
                            {1000 * std::cos(t / 2), 1000 * std::sin(t / 2)}, 500, out));
  // A pile closer to the corner than the edge distance: no cut.
  EXPECT_FALSE(ChamferCorner({2000, 0}, {0, 0}, {1000, 2000 * std::sin(pi / 3)}, {200 * std::cos(pi / 6), 100}, 500,
                             out));
}

TEST(CapPolygonGeometry, PointHelpers) {
  zorPoint2D pts[5] = {{0, 0}, {1, 0}, {2, 0}};
  int count = 3;
  const zorPoint2D add[2] = {{9, 9}, {8, 8}};
  InsertPoints(pts, count, 1, add, 2);
  ASSERT_EQ(count, 5);
  EXPECT_EQ(pts[1].x, 9);
  EXPECT_EQ(pts[2].x, 8);
  EXPECT_EQ(pts[3].x, 1);
  EXPECT_EQ(pts[4].x, 2);

  EXPECT_TRUE(PointInSegmentBox(5, -1, 0, 0, 10, 0, 1));  // on the widened bound
  EXPECT_FALSE(PointInSegmentBox(5, -1.01, 0, 0, 10, 0, 1));
  EXPECT_TRUE(PointInSegmentBox(11, 0, 10, 0, 0, 0, 1));

  const zorPoint2D rect[4] = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
  int index = -1;
  EXPECT_DOUBLE_EQ(FindLongestPolygonEdge(rect, 4, index), 20);
  EXPECT_EQ(index, 1);  // edges 1 and 3 tie: the earlier
  const zorPoint2D square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_DOUBLE_EQ(FindLongestPolygonEdge(square, 4, index), 10);
  EXPECT_EQ(index, 0);

  zorPoint3D circle[4];
  EXPECT_EQ(CirclePoints3D({100, 200, -1500}, 1000, 4, circle, 0.0, 0, 0), 1);
  EXPECT_NEAR(circle[0].x, 1100, 1e-9);
  EXPECT_NEAR(circle[1].y, 1200, 1e-9);
  EXPECT_EQ(circle[3].z, -1500);
  zorPoint3D copy[4];
  CopyPoint3dArray(4, circle, copy);
  EXPECT_EQ(copy[2].x, circle[2].x);
}

TEST(CapPolygonGeometry, CleanUpsCentresAndOffsets) {
  zorPoint2D two[2] = {{0, 0}, {1, 0}};
  int n = 2;
  EXPECT_FALSE(SimplifyPolygon(two, n));
  zorPoint2D withMid[5] = {{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  n = 5;
  ASSERT_TRUE(SimplifyPolygon(withMid, n));
  EXPECT_EQ(n, 4);

  zorPoint3D three[3] = {{0, 0, 5}, {1000, 0, 5}, {0, 1000, 5}};
  n = 3;
  EXPECT_FALSE(SimplifyPolygon3D(three, n));
  zorPoint3D five[5] = {{0, 0, 5}, {500, 0, 5}, {1000, 0, 5}, {1000, 1000, 5}, {0, 1000, 5}};
  n = 5;
  ASSERT_TRUE(SimplifyPolygon3D(five, n));
  EXPECT_EQ(n, 4);
  EXPECT_EQ(five[0].z, 0);

  const zorPoint3D slab[4] = {{0, 0, -1500}, {10000, 0, -1500}, {10000, 10000, -1500}, {0, 10000, -1500}};
  zorPoint3D centre;
  PolygonCentre3D(slab, 4, centre);
  EXPECT_NEAR(centre.x, 5000, 1e-9);
  EXPECT_NEAR(centre.y, 5000, 1e-9);
  EXPECT_EQ(centre.z, -1500);

  // Grown by 1000 with mitred corners: a 12 m square at the first point's elevation.
  std::vector<zorPoint3D> grown;
  int count = 0;
  OffsetClosedPolyline(slab, 4, 1000, grown, count);
  ASSERT_EQ(count, 4);
  double xmin = 1e9, xmax = -1e9;
  for (const zorPoint3D& p : grown) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    EXPECT_EQ(p.z, -1500);
  }
  EXPECT_NEAR(xmin, -1000, 1e-6);
  EXPECT_NEAR(xmax, 11000, 1e-6);

  zorPoint2D none[1];
  int k = 0;
  EXPECT_FALSE(OffsetLineListOutline({}, 500, none, k));
}

}  // namespace
