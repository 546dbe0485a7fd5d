// Walls: axis from grid line, nodes and eccentricity; local axes; label place; definitions and
// the wall slab's own section.
#include <gtest/gtest.h>

#include <cmath>

#include "ClassLibExpect.h"
#include "datamodel/ArchiveBytes.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "members/JCShearWall.h"
#include "members/JCShearWallDef.h"
#include "members/JCWallSlab.h"
#include "model/JCBaseModel.h"

namespace {

struct WallModel {
  WallModel() {
    for (auto [x, y] : {std::pair{0.0, 0.0}, {6000.0, 0.0}, {5000.0, 0.0}, {0.0, 5000.0}}) {
      auto* n = new JCZivNode;
      n->SetIndex(static_cast<int>(m.m_ZivNodeArray.GetSize()));
      n->SetPos(x, y, 0);
      m.m_ZivNodeArray.Add(n);
    }
    auto* straight = new JCZivLine;
    m.m_ZivLineArray.Add(straight);
    auto* arc = new JCZivLine;
    // The centre is given as a node index. Nodes 2 and 3 both lie 5000 from node 0, so they can be
    // the ends of one arc about it.
    arc->SetArcCenter(0);
    m.m_ZivLineArray.Add(arc);
    auto* def = new JCShearWallDef;
    def->SetW(200);
    m.m_ShearWallDefArray.Add(def);
  }
  JCShearWall* Wall(int line, int bg, int ed, int ec) {
    auto* w = new JCShearWall;
    w->SetJCModel(&m);
    w->SetZivLine(line);
    w->SetBgZivNode(bg);
    w->SetEdZivNode(ed);
    w->Set_ec(ec);
    w->SetDefID(0);
    m.m_ShearWallArray.Add(w);
    // The axis is worked out from the line, the end nodes and the eccentricity, so this comes
    // after the setters; changing one of them later needs another call.
    w->CalcuWallPos();
    return w;
  }
  JCBaseModel m;
};

}  // namespace

TEST(JCWall, StraightWallAxisCentreAndLocalAxes) {
  WallModel f;
  JCShearWall* w = f.Wall(0, 0, 1, 100);
  EXPECT_EQ(w->IsLine(), 1);
  EXPECT_EQ(w->IsCircle(), 0);
  EXPECT_NEAR(w->GetCenter().x, 3000, 1e-9);
  EXPECT_NEAR(w->GetCenter().y, 100, 1e-9);  // moved to the left of the direction of travel
  gePoint2d at;
  geVector2d x, y;
  // The wall runs along +x. Its local y axis follows that direction, and its local x axis is the
  // same direction turned 90 degrees clockwise, giving (0, -1).
  w->GetLocalAxes(at, x, y);
  EXPECT_NEAR(x.x, 0, 1e-12);
  EXPECT_NEAR(x.y, -1, 1e-12);
  EXPECT_NEAR(y.x, 1, 1e-12);
  EXPECT_NEAR(y.y, 0, 1e-12);

  gePoint2d pos;
  // Starts at 1 so that the expected 0 proves the angle was written.
  double angle = 1;
  w->GetTextPos_Parallel(pos, angle);  // 0.55 × 200 = 110 off the axis, along the wall
  EXPECT_NEAR(pos.x, 3000, 1e-9);
  // The label may stand on either side of the axis, hence the absolute value.
  EXPECT_NEAR(std::fabs(pos.y - 100), 110, 1e-9);
  EXPECT_NEAR(angle, 0, 1e-12);
}

TEST(JCWall, WallOnAnArc) {
  WallModel f;
  JCShearWall* w = f.Wall(1, 2, 3, 0);  // quarter circle of 5 m about node 0
  EXPECT_EQ(w->IsCircle(), 1);
  // The centre of an arc wall is the middle of the arc, at 45 degrees, and not the middle of the
  // chord, which would be (2500, 2500).
  EXPECT_NEAR(w->GetCenter().x, 5000 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(w->GetCenter().y, 5000 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(w->CalcuLength(), 5000 * M_PI / 2, 1e-6);
}

TEST(JCWall, ListsDefinitionsAndWallSlab) {
  WallModel f;
  JCShearWall* w = f.Wall(0, 0, 1, 0);
  EXPECT_EQ(w->GetWallSlabPtr(), nullptr);
  // The model holds one definition and two lines, so positions 4 and 9 are out of range and throw
  // instead of returning null.
  w->SetDefID(4);
  EXPECT_THROWS_CLASSLIB(w->GetDefPtr(), CInvalidArgException);
  w->SetZivLine(9);
  EXPECT_THROWS_CLASSLIB(w->CalcuWallPos(), CInvalidArgException);

  JCShearWallDef d;
  d.SetID(3);
  d.SetW(250);
  d.SetType(1);
  EXPECT_STREQ(d.GetDeepBeamName().GetString(), L"DeepBeam3");
  ArchiveBytes io;
  std::string bytes = io.Store(d);
  // The record is four 32-bit integers: id, width, type and a last value that stays at its default
  // of 6 here. Cutting it to 12 bytes drops that last one, and Load returns true for failure.
  EXPECT_EQ(bytes, ArchiveBytes::I32(3) + ArchiveBytes::I32(250) + ArchiveBytes::I32(1) + ArchiveBytes::I32(6));
  JCShearWallDef back;
  EXPECT_TRUE(io.Load(bytes.substr(0, 12), back));

  JCWallSlab s;
  s.m_Sect.m_mapMdn.SetAt(3, 45.0f);
  JCWallSlab copy(s);
  // Resetting the source after the copy shows whether the two share map entries; 45 must still be
  // found in the copy.
  s.m_Sect.Initialize();
  EXPECT_EQ(copy.m_Sect.GetM_dn(), 45.0f);  // a section of its own
}
