/*
 * Checks plan geometry: bringing angles into a range, classing directions, point-in-polygon and
 * rectangle overlap, and interpolation over a triangle or a table. Angles are compared within
 * 1e-12, except for huge ones, where only the range is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/CommonGeom.h"

namespace {
constexpr double kPi = std::numbers::pi;
}

TEST(Angles, ReadableRangeAndTurnFlag) {
  struct Case { double in, out; int turned; };
  // Results lie above -π/2 and up to π/2 inclusive. The flag is 1 only when a half turn was taken:
  // 5π/4 becomes π/4 with the flag set, while 7π/4 loses a whole turn and keeps 0.
  const Case cases[] = {
      {0.3, 0.3, 0},           {kPi / 2, kPi / 2, 0},      {kPi, 0, 1},
      {3 * kPi / 2, kPi / 2, 1}, {-0.3, -0.3, 0},          {5 * kPi / 4, kPi / 4, 1},
      {7 * kPi / 4, -kPi / 4, 0}, {2 * kPi + 0.1, 0.1, 0},
  };
  for (const auto& c : cases) {
    // AngleTo14_EX changes its argument in place, so it works on a copy.
    double a = c.in;
    EXPECT_EQ(AngleTo14_EX(a), c.turned) << c.in;
    EXPECT_NEAR(a, c.out, 1e-12) << c.in;
  }
  EXPECT_NEAR(AngleTo360(-kPi / 2), 3 * kPi / 2, 1e-12);
  EXPECT_NEAR(AngleTo360(5 * kPi), kPi, 1e-12);
}

// Whole turns taken off by a remainder: the range's ends as the ranges say, and angles of many turns
// (1e308 rad, where 1e308 - 2π == 1e308) land inside at once.
TEST(Angles, WholeTurnsOffByARemainder) {
  struct Case { double in, from, period, out; };
  // The lower end belongs to the range and the upper doesn't: 2π gives 0, and -725 + 3·360 = 355.
  const Case from[] = {
      {7 * kPi / 2, 0, 2 * kPi, 3 * kPi / 2}, {-kPi / 2, 0, 2 * kPi, 3 * kPi / 2}, {2 * kPi, 0, 2 * kPi, 0},
      {0, 0, 2 * kPi, 0},                     {725.0, 0, 360, 5},                   {-725.0, 0, 360, 355},
      {1.0, 2.0, 2 * kPi, 1.0 + 2 * kPi},
  };
  for (const Case& c : from) EXPECT_NEAR(AngleFrom(c.in, c.from, c.period), c.out, 1e-12) << c.in;
  // Here the upper end belongs to the range, so 720 gives 360 where AngleFrom with a start of 0
  // would give 0.
  const Case upTo[] = {  // "from" read as the upper end
      {3 * kPi / 2, kPi, 2 * kPi, -kPi / 2}, {-kPi, kPi, 2 * kPi, kPi}, {kPi, kPi, 2 * kPi, kPi},
      {720.0, 360, 360, 360},                {725.0, 360, 360, 5},
  };
  for (const Case& c : upTo) EXPECT_NEAR(AngleUpTo(c.in, c.from, c.period), c.out, 1e-12) << c.in;
  // Near 1e16 neighbouring doubles are 2 apart, so no exact angle can be expected.
  for (const double big : {1e13, -1e16, 1e308, -1e308}) {
    const double a = AngleFrom(big, 0, 2 * kPi), b = AngleUpTo(big, kPi, 2 * kPi);
    EXPECT_TRUE(a >= 0 && a < 2 * kPi) << big;
    EXPECT_TRUE(b > -kPi && b <= kPi) << big;
  }
}

TEST(DirectionType, Classes) {
  EXPECT_EQ(GetDirectionType(0, 0, 1000, 5, 10.0), 1);
  EXPECT_EQ(GetDirectionType(0, 0, 5, 1000, 10.0), 2);
  EXPECT_EQ(GetDirectionType(0, 0, -1000, 0, 10.0), 3);
  EXPECT_EQ(GetDirectionType(0, 0, 0, -1000, 10.0), 4);
  // This direction is far outside the tolerance of 10 from either axis and still gets a class.
  EXPECT_EQ(GetDirectionType(0, 0, 1000, 900, 10.0), 1);
}

TEST(PlanHelpers, PointInPolygonAndRectangles) {
  const double px[] = {0, 100, 100, 50, 50, 0}, py[] = {0, 0, 50, 50, 100, 100};  // L-shape
  EXPECT_EQ(PtInPoly(25, 75, 6, px, py), 1);
  EXPECT_EQ(PtInPoly(75, 75, 6, px, py), 0);
  // This is the 100 × 100 bounding rectangle, not the L's own area of 7500.
  EXPECT_DOUBLE_EQ(GetRectBoundArea(6, px, py), 10000);
  const double ax[] = {0, 100, 100, 0}, ay[] = {0, 0, 100, 100};
  const double bx[] = {50, 150, 150, 50}, by[] = {80, 80, 200, 200};
  double ox[4], oy[4];
  ASSERT_EQ(CalcuRectRelation(ax, ay, bx, by, ox, oy), 1);
  // The overlap spans x 50 to 100 and y 80 to 100. The corner order makes the product negative.
  EXPECT_DOUBLE_EQ((ox[0] - ox[1]) * (oy[1] - oy[2]), -50.0 * 20.0);  // the callers' area form
  const double cx[] = {200, 300, 300, 200};
  EXPECT_EQ(CalcuRectRelation(ax, ay, cx, ay, ox, oy), 0);
}

TEST(Interpolation, BarycentricAndLinear) {
  double w[3];
  AlgDzzlChazhi(0, 0, 10, 0, 0, 10, 2, 3, w);
  // The weights follow the corners: 0.2 and 0.3 for the second and third, and the remaining 0.5
  // for the first.
  EXPECT_NEAR(w[0], 0.5, 1e-12);
  EXPECT_NEAR(w[1], 0.2, 1e-12);
  EXPECT_NEAR(w[2], 0.3, 1e-12);
  const double x[] = {2.5, 4, 7, 15, 20}, y[] = {1.4, 1.3, 1.0, 0.4, 0.2};
  AlgLinearMethod lin(x, y, 5);
  // 5.5 is midway between 4 and 7, giving (1.3 + 1.0) / 2. Outside the table the end values hold.
  EXPECT_NEAR(lin.CalcuValY(5.5), 1.15, 1e-12);
  EXPECT_NEAR(lin.CalcuValY(1.0), 1.4, 1e-12);
  EXPECT_NEAR(lin.CalcuValY(30), 0.2, 1e-12);
}
