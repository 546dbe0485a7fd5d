// Wall label positions, copies of walls and wall definitions, the deep-beam section name.
#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "model/CFillWallDef.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"

namespace {

// Adds a definition and a wall that refers to it by index. The definition goes into the array
// first, because m_nDef is the array size minus one: the first call on a model gives 0, the second
// 1. The model's arrays hold both objects and callers do not delete the returned wall.
CShearWall* AddWall(CBaseModel& m, gePoint2d a, gePoint2d b, int thick) {
  CShearWallDef* def = new CShearWallDef();
  def->lW = thick;
  m.m_aShearWallDef.Add(def);
  CShearWall* w = new CShearWall();
  w->m_nDef = static_cast<int>(m.m_aShearWallDef.GetSize()) - 1;
  w->m_line.Set(a, b);
  m.m_aShearWall.Add(w);
  return w;
}

}  // namespace

// Walls 200 mm thick, 4000 mm long: labels 0.55 × 200 = 110 mm off the axis middle.
TEST(WallLabels, ParallelAndPerpendicularSides) {
  // Length of the sloping wall, needed for its unit normal (-5/L, 4000/L). Times 110 this shifts
  // the label by about -0.14 in x and 110.00 in y from the middle (2000, 2.5).
  const double L = std::hypot(4000.0, 5.0);
  struct Row {
    const char* name;
    gePoint2d a, b;
    gePoint2d par;
    double parAngle;
    gePoint2d perp;
    double perpAngle;
  };
  const double pi = std::numbers::pi;
  // The side does not simply follow the drawing direction. Turning the rightward wall round moves
  // the parallel label from y = 110 to y = -110 while its angle stays 0, so the text is never
  // upside down, and the perpendicular label stays where it was.
  const Row rows[] = {
      {"rightward", {0, 0}, {4000, 0}, {2000, 110}, 0, {2000, 110}, pi / 2},
      {"leftward", {4000, 0}, {0, 0}, {2000, -110}, 0, {2000, 110}, pi / 2},
      {"upward", {0, 0}, {0, 4000}, {110, 2000}, pi / 2, {-110, 2000}, pi},
      {"rising by 5 (still horizontal)", {0, 0}, {4000, 5}, {2000 - 110 * 5 / L, 2.5 + 110 * 4000 / L},
       std::atan2(5.0, 4000.0), {2000 + 110 * 5 / L, 2.5 - 110 * 4000 / L}, std::atan2(5.0, 4000.0) - pi / 2},
  };
  for (const Row& r : rows) {
    MainModelScope s;
    CShearWall* w = AddWall(s.M(), r.a, r.b, 200);
    gePoint2d p;
    double angle = 0;
    w->GetTextPos_Parallel(s.M(), p, angle);
    EXPECT_NEAR(p.x, r.par.x, 1e-6) << r.name;
    EXPECT_NEAR(p.y, r.par.y, 1e-6) << r.name;
    EXPECT_NEAR(angle, r.parAngle, 1e-9) << r.name;
    // p and angle still hold the parallel result here. In the rightward row both labels sit at
    // (2000, 110), so only the angle, 0 against pi/2, shows that this call wrote its own values.
    w->GetTextPos_Perpendicular(s.M(), p, angle);
    EXPECT_NEAR(p.x, r.perp.x, 1e-6) << r.name;
    EXPECT_NEAR(p.y, r.perp.y, 1e-6) << r.name;
    EXPECT_NEAR(angle, r.perpAngle, 1e-9) << r.name;
  }
}

TEST(WallLabels, ClonesCopyEveryField) {
  CShearWall w;
  w.m_line.Set(gePoint2d(1, 2), gePoint2d(3, 4));
  w.ngrid = 5;
  w.ec = -70;
  w.m_nThick = 250;
  w.m_nWallSlab = 9;
  // Cloning through the base reference tests the virtual call: the cast below succeeds only if the
  // copy is still a CShearWall. The unique_ptr owns the copy.
  std::unique_ptr<CBaseEle> base(static_cast<const CBaseEle&>(w).clone());
  auto* copy = dynamic_cast<CShearWall*>(base.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->m_line.Point2().y, 4.0);
  EXPECT_EQ(copy->ngrid, 5);
  EXPECT_EQ(copy->ec, -70);
  EXPECT_EQ(copy->m_nThick, 250);
  EXPECT_EQ(copy->m_nWallSlab, 9);
  CFillWall f;
  f.hgh = 3.5;
  std::unique_ptr<CWall> fc(static_cast<const CWall&>(f).clone());
  ASSERT_NE(dynamic_cast<CFillWall*>(fc.get()), nullptr);
  EXPECT_EQ(fc->hgh, 3.5);

  CShearWallDef d;
  d.m_nID = 7;
  d.lW = 300;
  d.k = 2;
  d.m = 3;
  std::unique_ptr<CShearWallDef> dc(d.clone());
  EXPECT_EQ(dc->m_nID, 7);
  EXPECT_EQ(dc->lW, 300);
  EXPECT_EQ(dc->k, 2);
  EXPECT_EQ(dc->m, 3);
  // The name takes the ID as it is, 7, without adding one.
  EXPECT_STREQ(static_cast<const char*>(d.GetDeepBeamName()), "DeepBeam7");
  CFillWallDef fd;
  fd.m_nID = 4;
  fd.lW = 120;
  std::unique_ptr<CFillWallDef> fdc(fd.clone());
  EXPECT_EQ(fdc->m_nID, 4);
  EXPECT_EQ(fdc->lW, 120);
}
