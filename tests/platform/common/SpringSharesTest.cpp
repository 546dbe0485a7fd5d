#include <gtest/gtest.h>

#include "common/SpringShares.h"

TEST(SpringShares, SoilSharesIntegrateShapeFunctions) {
  // Rectangle 2 m × 1 m: each corner carries a quarter of the area.
  const double rect[] = {0, 0, 2, 0, 2, 1, 0, 1};
  double s[4] = {};
  ASSERT_EQ(SoilStiffEq(2, 4, rect, 1.0, s), 1);
  for (double v : s) EXPECT_NEAR(v, 0.5, 1e-12);
  // Trapezoid: shares sum to the area, and the long side's corners carry more.
  const double trap[] = {0, 0, 4, 0, 3, 2, 1, 2};
  ASSERT_EQ(SoilStiffEq(2, 4, trap, 1.0, s), 1);
  EXPECT_NEAR(s[0] + s[1] + s[2] + s[3], 6.0, 1e-12);
  EXPECT_GT(s[0], s[3]);
  const double tri[] = {0, 0, 3, 0, 0, 2};
  ASSERT_EQ(SoilStiffEq(2, 3, tri, 1.0, s), 1);
  EXPECT_NEAR(s[0], 1.0, 1e-12);
}

TEST(SpringShares, PileSharesAreShapeFunctionsAtThePile) {
  const double quad[] = {0, 0, 1000, 0, 1000, 2000, 0, 2000};
  const double pile[] = {250, 1500};
  double s[4];
  ASSERT_EQ(PileStiffEq(2, 4, s, pile, 1.0, quad), 1);
  EXPECT_NEAR(s[0], 0.75 * 0.25, 1e-12);
  EXPECT_NEAR(s[1], 0.25 * 0.25, 1e-12);
  EXPECT_NEAR(s[2], 0.25 * 0.75, 1e-12);
  EXPECT_NEAR(s[3], 0.75 * 0.75, 1e-12);
  // A distorted quad reproduces the pile position from its shares.
  const double dq[] = {0, 0, 1200, 100, 1000, 900, -100, 1100};
  const double p2[] = {400, 500};
  ASSERT_EQ(PileStiffEq(2, 4, s, p2, 1.0, dq), 1);
  double x = 0, y = 0;
  for (int i = 0; i < 4; ++i) {
    x += s[i] * dq[2 * i];
    y += s[i] * dq[2 * i + 1];
  }
  EXPECT_NEAR(x, 400, 1e-9);
  EXPECT_NEAR(y, 500, 1e-9);
}

TEST(SpringShares, Reactions) {
  const double k[] = {1000, 2000}, d[] = {0.01, 0.005};
  double r;
  EXPECT_DOUBLE_EQ(CalcuPileR(2, k, d, r), 20.0);
  EXPECT_DOUBLE_EQ(r, 20.0);
  EXPECT_DOUBLE_EQ(CalcuSoilR(2, k, d, 4.0, r), 5.0);
  EXPECT_DOUBLE_EQ(CalcuSoilR(2, k, d, 0.0, r), 0.0);
}
