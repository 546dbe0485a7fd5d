/*
 * Checks how a model element's outline is set, oriented, turned, copied and queried. Outlines go
 * in as flat x, y arrays with a vertex count, so an array must hold at least twice as many numbers
 * as the count says. The setters replace the outline held before, and a count of 0 leaves it
 * empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/CBaseEle.h"

TEST(CBaseEle, DefaultsCloneAndSelfAssignment) {
  CBaseEle e;
  EXPECT_EQ(e.m_nIndex, -1);
  EXPECT_EQ(e.m_bLine, 0);
  EXPECT_EQ(e.m_bArc, 0);
  EXPECT_EQ(e.m_dArc, 0.0);

  const double sq[] = {0, 0, 100, 0, 100, 50, 0, 50};
  e.SetOutline(sq, 4);
  e.m_nIndex = 7;
  e.m_bArc = 1;
  e.m_dArc = 600.0;
  CBaseEle* c = e.clone();
  ASSERT_NE(c, nullptr);
  e.SetOutline(sq, 2);  // the clone keeps its own outline
  EXPECT_EQ(c->m_poly.NumVerts(), 4);
  EXPECT_EQ(c->m_nIndex, 7);
  EXPECT_EQ(c->m_bArc, 1);
  EXPECT_EQ(c->m_dArc, 600.0);
  delete c;

  // The element assigned to itself must keep the two vertices set last, not clear its outline
  // before copying it.
  CBaseEle& self = e;
  e = self;
  EXPECT_EQ(e.m_poly.NumVerts(), 2);
  EXPECT_EQ(e.m_nIndex, 7);
}

TEST(CBaseEle, SetOutlineIsCounterClockwise) {
  const double cw[] = {0, 0, 0, 50, 100, 50, 100, 0};
  const double ccw[] = {0, 0, 100, 0, 100, 50, 0, 50};
  for (const double* pts : {cw, ccw}) {
    CBaseEle e;
    e.SetOutline(pts, 4);
    ASSERT_EQ(e.m_poly.NumVerts(), 4);
    EXPECT_GT(e.m_poly.SignedArea(), 0.0);
    EXPECT_DOUBLE_EQ(e.m_poly.Area(), 5000.0);
  }
  CBaseEle e;
  e.SetOutline(ccw, 4);
  EXPECT_EQ(e.m_poly.VertexAt(1).x, 100.0);  // given order kept
  e.SetOutline(ccw, 0);
  EXPECT_EQ(e.m_poly.NumVerts(), 0);
}

TEST(CBaseEle, SetLocalOutlineTurnsAboutTheReferencePoint) {
  struct Case {
    double angle;
    double x, y;  // where the local point (1000, 0) lands, relative to (x0, y0) = (500, 200)
  };
  // The first angle would move the point by 1000 × 0.0000005 = 0.0005 in y, far above the 1e-9
  // tolerance; expecting 0 there pins that so small an angle counts as no turn.
  const Case cases[] = {{0.0000005, 1000.0, 0.0}, {M_PI / 2, 0.0, 1000.0}, {M_PI, -1000.0, 0.0}};
  for (const Case& c : cases) {
    CBaseEle e;
    const double local[] = {1000.0, 0.0};
    e.SetLocalOutline(gePoint2d(500, 200), local, 1, c.angle);
    ASSERT_EQ(e.m_poly.NumVerts(), 1);
    EXPECT_NEAR(e.m_poly.VertexAt(0).x, 500 + c.x, 1e-9) << c.angle;
    EXPECT_NEAR(e.m_poly.VertexAt(0).y, 200 + c.y, 1e-9) << c.angle;
    EXPECT_EQ(e.m_pt.x, 500.0);
  }
  CBaseEle e;
  e.SetLocalOutline(gePoint2d(1, 1), nullptr, 0, 0.3);
  EXPECT_EQ(e.m_poly.NumVerts(), 0);
}

TEST(CBaseEle, PointInOutline) {
  CBaseEle e;
  const double sq[] = {0, 0, 100, 0, 100, 100, 0, 100};
  e.SetOutline(sq, 4);
  EXPECT_NE(e.IsPointInOutline(50, 50, xTol::kTolDefault), 0);
  EXPECT_EQ(e.IsPointInOutline(150, 50, xTol::kTolDefault), 0);
}
