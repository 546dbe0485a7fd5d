// Brace feet placed from node, foot position and section angle; room slabs on their rafts.
#include <gtest/gtest.h>

#include <numbers>

#include "ClassLibExpect.h"
#include "geometry/JCZivNode.h"
#include "members/JCBrace.h"
#include "members/JCBraceDef.h"
#include "members/JCColumn.h"
#include "members/JCRaft.h"
#include "members/JCRoomSlab.h"
#include "model/JCBaseModel.h"

namespace {

// A 300 × 500 brace section centred on its origin, foot at (5100, 3000) of the node (5000, 3000).
JCBrace* Brace(JCBaseModel& m, double angle) {
  if (m.m_ZivNodeArray.GetSize() == 0) {
    auto* n = new JCZivNode;
    n->SetPos(5000, 3000, 0);
    m.m_ZivNodeArray.Add(n);
    auto* d = new JCBraceDef;
    d->SetGeColSectEx(1, 300, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    m.m_BraceDefArray.Add(d);
  }
  auto* b = new JCBrace;
  b->SetJCModel(&m);
  b->SetZivNode(0);
  b->SetDefID(0);
  b->SetAngle(angle);
  b->SetPos(5100, 3000, 0);
  m.m_BraceArray.Add(b);
  b->CalcuCenterPos();
  return b;
}

}  // namespace

TEST(JCBrace, EccentricCentreAndCorners) {
  JCBaseModel m;
  JCBrace* b = Brace(m, 0);
  EXPECT_NEAR(b->GetCenterEx().x, 5100, 1e-9);
  EXPECT_NEAR(b->GetCenterEx().y, 3000, 1e-9);
  EXPECT_NEAR(b->GetPoly().BaryCenter().x, 5100, 1e-9);
  EXPECT_NEAR(b->GetPoly().BaryCenter().y, 3000, 1e-9);

  JCBrace* turned = Brace(m, std::numbers::pi / 2);  // (xmax, ymax) = (150, 250) turned: (−250, 150)
  EXPECT_NEAR(turned->GetPoly()[0].x, 5100 - 250, 1e-9);
  EXPECT_NEAR(turned->GetPoly()[0].y, 3000 + 150, 1e-9);
  // Foot offset (100, 0) in plan is (0, −100) in section axes; the box centre turns back to the foot.
  EXPECT_NEAR(turned->GetCenterEx().x, 5100, 1e-9);
  EXPECT_NEAR(turned->GetCenterEx().y, 3000, 1e-9);
  turned->CalcuCenterPos();
  EXPECT_EQ(turned->GetPoly().NumVerts(), 8);

  JCBraceDef def;
  def.SetRectB(300);
  std::unique_ptr<JCBraceDef> c(static_cast<JCBraceDef*>(def.clone()));
  EXPECT_EQ(c->GetRectB(), 300);
  b->SetDefID(2);
  EXPECT_THROWS_CLASSLIB(b->CalcuCenterPos(), CInvalidArgException);
}

TEST(JCRoomSlab, RaftsAndOwnSections) {
  JCBaseModel m;
  for (int parent : {-1, -2}) {
    auto* r = new JCRaft;
    r->m_nParentID = parent;
    m.m_RaftArray.Add(r);
  }
  JCRoomSlab s;
  s.SetJCModel(&m);
  s.m_nMainRaft = 0;
  EXPECT_EQ(s.IsFsb(), 0);
  s.m_nMainRaft = 1;
  EXPECT_EQ(s.IsFsb(), 1);
  EXPECT_THROWS_CLASSLIB(s.GetSubRaftPtr(), CInvalidArgException);  // −1: callers test first
  EXPECT_THROWS_CLASSLIB(s.GetRoomPtr(), CInvalidArgException);

  s.m_Sect[2].m_fAsu1 = 800;
  s.m_dThick = 600;
  std::unique_ptr<JCRoomSlab> c(static_cast<JCRoomSlab*>(s.clone()));
  s.m_Sect[2].Initialize();
  EXPECT_EQ(c->m_Sect[2].GetAsu(), 800.0f);
  EXPECT_EQ(c->m_dThick, 600.0);
  EXPECT_EQ(c->GetJCModel(), nullptr);
  *c = *c;
  EXPECT_EQ(c->m_nMainRaft, 1);
}

TEST(JCColumn, MadeFromABraceFoot) {
  JCBaseModel m;
  JCBrace* b = Brace(m, 0);
  b->SetIndex(4);
  JCColumnDef::m_nColumnDef = 3;
  JCColumn c;
  c.SetPierDefID(2);
  c.ConvertFromBrace(*b);
  JCColumnDef::m_nColumnDef = 0;
  EXPECT_EQ(c.GetDefID(), 3);
  EXPECT_EQ(c.GetPierDefID(), -1);
  EXPECT_EQ(c.IsFromBrace(), 1);
  EXPECT_EQ(c.m_nFromBrace, 4);
  EXPECT_EQ(c.Get_ex(), 5100.0);  // the foot position as it stands
  EXPECT_EQ(c.Get_ey(), 3000.0);
  EXPECT_NEAR(c.m_dExInput, 100, 1e-9);
  EXPECT_NEAR(c.m_dEyInput, 0, 1e-9);
  EXPECT_NEAR(c.m_ptShapeCenter.x, 5100, 1e-9);
  EXPECT_EQ(c.GetPoly().NumVerts(), 4);  // the brace's outline
  EXPECT_EQ(c.m_dShapeDx, 100.0);         // a rectangle from sizes has no polygon text
}
