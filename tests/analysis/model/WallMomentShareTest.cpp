// Wall moment shared among its elements, against the linear stress 12·M·s/L³ worked by hand.
#include <gtest/gtest.h>

#include "model/WallMomentShare.h"

namespace wall_moment_share_test {

TEST(WallMomentShare, LinearStressOverFourElementsOfAFourMetreWall) {
  // c = 12·100 / 4³ = 18.75 kN/m²·m; force −c·s·q; moment c·q³/12 = 1.5625.
  const double s[4] = {-1.5, -0.5, 0.5, 1.5}, q[4] = {1, 1, 1, 1};
  double m[4], f[4];
  DistributeWallMoment(100.0, m, f, 4, s, q, 4.0);
  const double forces[4] = {28.125, 9.375, -9.375, -28.125};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(f[i], forces[i], 1e-9) << i;
    EXPECT_NEAR(m[i], 1.5625, 1e-8) << i;
  }
}

TEST(WallMomentShare, UnbalancedForcesFallBackToTheEvenShare) {
  // Three of the four elements: forces 281.25 + 93.75 − 93.75 = 281.25 kN > 50, so M/3 each.
  const double s[3] = {-1.5, -0.5, 0.5}, q[3] = {1, 1, 1};
  double m[3], f[3];
  DistributeWallMoment(1000.0, m, f, 3, s, q, 4.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f[i], 0.0);
    EXPECT_NEAR(m[i], 1000.0 / 3.0, 1e-9);
  }
}

TEST(WallMomentShare, ElementsBeyondTheWallGetNothing) {
  const double s[3] = {-1.0, 1.0, 2.5}, q[3] = {1, 1, 1};
  double m[3], f[3];
  DistributeWallMoment(27.0, m, f, 3, s, q, 3.0);  // c = 12·27/27 = 12
  EXPECT_NEAR(f[0], 12.0, 1e-12);
  EXPECT_NEAR(f[1], -12.0, 1e-12);
  EXPECT_EQ(f[2], 0.0);
  EXPECT_EQ(m[2], 0.0);
  EXPECT_NEAR(m[0], 1.0, 1e-8);
}

}  // namespace wall_moment_share_test
