// The standard pile-cap arrangements laid out in a cap definition, the raft region's main kind,
// and the raft outline's sampled arcs.
#include <gtest/gtest.h>

#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_RaftSlab.h"
#include "precalc/PileCapLayoutTemplates.h"
#include "entities/RaftOutlineQuery.h"

#include <cmath>
#include <vector>

namespace {

const double kPi = std::acos(-1.0);

TEST(PileCapLayout, SinglePileSquareAndTheTriangle) {
  PileCapLayoutTemplates t;
  int piles = 0;
  for (const auto& list : t.templates) piles += static_cast<int>(list.size());
  EXPECT_EQ(piles, 1 + 2 + 3 + 3 + 3 + 4 + 5 + 5 + 6 + 6 + 6 + 7 + 7 + 8 + 8 + 8 + 8);
  V_ClsData_Def_Dais cap;
  V_ClsData_App_Pile first;
  first.nDefNo = 4;
  cap.AddPile(first);
  t.cap = &cap;
  t.ApplyTemplate(0, 1500, 750);
  ASSERT_EQ(cap.GetPileCount(), 1);
  EXPECT_EQ(cap.GetFirstPile()->nDefNo, 4);
  EXPECT_EQ(cap.ns, 2);
  const std::vector<zorPoint3D> square = {{-750, -750, 0}, {750, -750, 0}, {750, 750, 0}, {-750, 750, 0}};
  ASSERT_EQ(cap.outline[0].size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(cap.outline[0][k].x, square[k].x);
    EXPECT_DOUBLE_EQ(cap.outline[0][k].y, square[k].y);
  }
  // Arrangement 4: bottom edge at -(a·u + e), top at a·t + e, symmetric about the y axis.
  const double a = 1500, e = 750, t3 = 1 / std::sqrt(3.0), u = 1 / (2 * std::sqrt(3.0));
  t.ApplyTemplate(4, a, e);
  EXPECT_EQ(cap.GetPileCount(), 3);
  EXPECT_EQ(cap.ns, -6);
  const auto& o = cap.outline[0];
  ASSERT_EQ(o.size(), 6u);
  EXPECT_NEAR(o[0].y, -(a * u + e), 1e-9);
  EXPECT_NEAR(o[1].y, -(a * u + e), 1e-9);
  EXPECT_NEAR(o[3].y, a * t3 + e, 1e-9);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(o[k].x, -o[(k == 0 ? 1 : k == 1 ? 0 : 5)].x, 1e-9);
  }
  EXPECT_NEAR(o[3].x, -o[4].x, 1e-9);
  // Arrangement 3: the rectangle from (-(s·a + e), -(a/2 + e)) to (s·a + e, a/2 + e).
  const double s = std::sqrt(3.0) / 4;
  t.ApplyTemplate(3, a, e);
  EXPECT_NEAR(cap.outline[0][0].x, -(s * a + e), 1e-9);
  EXPECT_NEAR(cap.outline[0][0].y, -(a / 2 + e), 1e-9);
  EXPECT_NEAR(cap.outline[0][2].x, s * a + e, 1e-9);
  EXPECT_NEAR(cap.outline[0][2].y, a / 2 + e, 1e-9);
  t.ApplyTemplate(17, a, e);  // no such arrangement
  EXPECT_EQ(cap.GetPileCount(), 3);
}

TEST(RaftRegionKind, MainAndWaterproofSlabs) {
  V_ClsData_RaftSlab slab;
  slab.nMainRaftId = 7;
  slab.SetMainKind(2);
  EXPECT_EQ(slab.nMainRaftId, 7);
  slab.SetMainKind(1);
  EXPECT_EQ(slab.nMainRaftId, -2);
  slab.SetMainKind(0);
  EXPECT_EQ(slab.nMainRaftId, -1);
}

TEST(RaftOutline, StraightCornersAndSampledArcs) {
  V_ClsData_RaftSlab slab;
  for (const auto& p : {std::pair{0.0, 0.0}, {5000.0, 0.0}, {5000.0, 4000.0}, {0.0, 4000.0}}) {
    V_ClsData_CornerPoint c;
    c.ptx = p.first, c.pty = p.second;
    slab.corners.push_back(c);
  }
  RaftOutlineQuery q;
  q.slab = &slab;
  std::vector<zorPoint3D> pts;
  int n = 0;
  q.GetOutlinePoints3D(-1.5, pts, n, 0.1);
  ASSERT_EQ(n, 4);
  EXPECT_EQ(pts[2].x, 5000);
  EXPECT_EQ(pts[2].z, -1.5);
  EXPECT_EQ(q.FindArcEdgeAtPoint({2500, 0, 0}), -1);
  // A counter-clockwise quarter arc of radius 1000 at a step of 0.1 rad: n = 15, 16 points π/32 apart.
  std::vector<zorPoint3D> arc;
  SampleArcPoints3D(q, {1000, 0, 0}, {0, 1000, 0}, {0, 0, 2}, 1000, n, arc, 0.1);
  ASSERT_EQ(n, 16);
  EXPECT_NEAR(std::atan2(arc[1].y, arc[1].x), kPi / 32, 1e-12);
  EXPECT_NEAR(arc[15].x, 1000 * std::cos(15 * kPi / 32), 1e-9);
  EXPECT_EQ(arc[0].z, 2);
  // The second edge a counter-clockwise arc bulging outwards about (2500, 2000).
  slab.corners[1].rad = std::hypot(2500, 2000);
  slab.corners[1].cx = 2500, slab.corners[1].cy = 2000;
  pts.clear();
  q.GetOutlinePoints3D(0, pts, n, 0.1);
  EXPECT_GT(n, 4);
  EXPECT_EQ(q.FindArcEdgeAtPoint({2500 + std::hypot(2500, 2000), 2000, 0}), 1);
  EXPECT_EQ(q.FindArcEdgeAtPoint({0, 2000, 0}), -1);
}

}  // namespace
