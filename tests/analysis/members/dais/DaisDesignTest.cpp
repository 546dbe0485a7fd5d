// Rigid-cap reactions, section parameters and the Chinese-code checks of pile caps by hand.
#include <gtest/gtest.h>

#include "common/ComFunc.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"

namespace {

TEST(DaisRigidCap, FourPilesAtOneMetreShareTheAxialForce) {
  DaisPileRec p[4];
  const double xy[4][2] = {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}};
  for (int i = 0; i < 4; ++i) {
    p[i].lx = xy[i][0];
    p[i].ly = xy[i][1];
  }
  double mat[9];
  BuildRigidCapMatrix(p, 4, mat);
  const double expect[9] = {400200, 0, 0, 0, 400200, 0, 0, 0, 400000};
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(mat[i], expect[i]);
  const double b[3] = {0, 0, 1000};
  double u[3];
  ComFunc::MatrixSolver_3x3(mat, u, b);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR((u[0] * p[i].lx / 1000 + u[1] * p[i].ly / 1000 + u[2]) * 1e5, 250.0, 1e-9);
}

TEST(DaisRigidCap, TwoPilesOnALineStayRegular) {
  DaisPileRec p[2];
  p[0].lx = 1000;
  p[1].lx = -1000;
  double mat[9];
  BuildRigidCapMatrix(p, 2, mat);
  const double b[3] = {0, 0, 800};
  double u[3];
  ComFunc::MatrixSolver_3x3(mat, u, b);
  for (const DaisPileRec& r : p) EXPECT_NEAR((u[0] * r.lx / 1000 + u[1] * r.ly / 1000 + u[2]) * 1e5, 400.0, 1e-9);
}

TEST(DaisShearSpan, TwoPileLimitsAsDeepMember) {
  // Method 1 (the default): 0.25 below l0/h 2, else a bounded by 0.92 r − 1.58 and 0.42 r − 0.58.
  const struct {
    double a, r, lambda;
  } rows[] = {{1.2, 3.0, 1.18}, {1.2, 1.5, 0.25}, {1.2, 2.0, 0.26}, {0.1, 3.0, 0.68}};
  for (const auto& row : rows) {
    double l = 0;
    LimitDaisShearSpanRatio(l, row.a, row.r * 1000, 1000);
    EXPECT_NEAR(l, row.lambda, 1e-9) << row.a << " " << row.r;
  }
}

TEST(DaisShearSpan, ShearHeightFactor) {
  EXPECT_DOUBLE_EQ(CalcuBetaHs(700), 1.0);
  EXPECT_NEAR(CalcuBetaHs(2000), 0.7953, 1e-4);
  EXPECT_DOUBLE_EQ(CalcuBetaHs(2001), 0.7952707288);
}

}  // namespace
