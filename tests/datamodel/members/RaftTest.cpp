// Rafts: kinds, total thickness through the parent, bottom elevation, copies, label corner.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "members/JCDijiCap.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"
#include "results/JCRaftResult.h"

namespace {

// The index is read from the array size before Add, so it equals the raft's position in
// m_RaftArray. The model pointer is set as well, because parent lookups by id search that model's
// rafts.
JCRaft* AddRaft(JCBaseModel& m, int id, int parent, double thick, int ceng = 0) {
  auto* r = new JCRaft;
  r->SetJCModel(&m);
  r->SetIndex(static_cast<int>(m.m_RaftArray.GetSize()));
  r->m_nRaftID = id;
  r->m_nParentID = parent;
  r->m_dThick = thick;
  r->m_nCeng = ceng;
  m.m_RaftArray.Add(r);
  return r;
}

}  // namespace

// A parent of -1 gives type 1 and -2 gives type 4, whatever the other fields hold. With a real
// parent id, m_nCeng decides: 2 and 3 give type 2 even at zero thickness, 0 gives type 3, and 1
// depends on thickness, where 0.05 gives type 3 but 0.1 already gives type 2.
TEST(JCRaft, KindByParentThicknessAndSubKind) {
  struct {
    int parent, ceng;
    double thick;
    int type;
  } cases[] = {{-1, 0, 0, 1}, {-2, 0, 0, 4}, {-2, 1, 600, 4}, {3, 1, 0.05, 3}, {3, 1, 0.1, 2},
               {3, 2, 0, 2},  {3, 3, 0, 2},  {3, 0, 0, 3},     {3, 1, 300, 2}};
  for (const auto& c : cases) {
    JCRaft r;
    r.m_nParentID = c.parent;
    r.m_nCeng = c.ceng;
    r.m_dThick = c.thick;
    EXPECT_EQ(r.GetRaftType(), c.type) << c.parent << " " << c.ceng << " " << c.thick;
  }
}

TEST(JCRaft, TotalThicknessAndBottomThroughTheParent) {
  JCBaseModel m;
  JCRaft* main = AddRaft(m, 7, -1, 1000);
  main->m_dBotElev = -5.0;
  JCRaft* thick = AddRaft(m, 8, 7, 300, 1);
  thick->m_dBotElev = -5.3;
  // No raft has id 70, so the parent lookup fails and the orphan has to manage with its own
  // values.
  JCRaft* orphan = AddRaft(m, 9, 70, 300, 1);
  orphan->m_dBotElev = -5.3;
  // Argument 1 adds the parent's thickness, 300 + 1000 = 1300; argument 0 gives the raft's own.
  // Without a parent raft both come to the same figure.
  EXPECT_EQ(thick->GetThick(1), 1300.0);
  EXPECT_EQ(thick->GetThick(0), 300.0);
  EXPECT_EQ(orphan->GetThick(1), 300.0);
  EXPECT_EQ(main->GetThick(1), 1000.0);
  EXPECT_EQ(JCRaft::GetRaftByID(&m, 8), thick);
  EXPECT_EQ(JCRaft::GetRaftByID(&m, 70), nullptr);
  EXPECT_EQ(JCRaft::GetRaftByID(nullptr, 7), nullptr);
  EXPECT_EQ(thick->GetMyMainRaft(), main);
  EXPECT_EQ(main->GetMyMainRaft(), main);
  EXPECT_EQ(orphan->GetMyMainRaft(), nullptr);

  thick->m_nDire = 1;
  EXPECT_EQ(thick->CalRealBoTElev(), -5.3);
  // Direction 2 moves the bottom from -5.3 to -5.0, which is the parent's bottom and also 300 mm
  // higher, elevations being in metres and thicknesses in millimetres. The orphan has no parent to
  // refer to and stays at -5.3.
  thick->m_nDire = 2;
  EXPECT_EQ(thick->CalRealBoTElev(), -5.0);
  orphan->m_nDire = 2;
  EXPECT_EQ(orphan->CalRealBoTElev(), -5.3);
  EXPECT_EQ(thick->GetZivPolyPtr(), nullptr);
  EXPECT_EQ(main->GetZivPolyPtr(), nullptr);  // index -1
}

TEST(JCRaft, AreaCentreCloneAndLabelCorner) {
  JCBaseModel m;
  JCRaft* r = AddRaft(m, 1, -1, 600);
  double pts[][2] = {{-1000, -1000}, {13000, -1000}, {13000, 13000}, {-1000, 13000}};
  r->SetPosArray(pts, 4);
  // Area and centre are derived from the outline, so this call has to follow SetPosArray.
  r->CalcuZivPara();
  EXPECT_NEAR(r->m_dArea * 1e-6, 196.0, 1e-9);  // 14 m × 14 m
  EXPECT_NEAR(r->GetCenter().x, 6000, 1e-9);
  EXPECT_NEAR(r->GetCenter().y, 6000, 1e-9);
  r->DijiCap().m_fa = 180;
  r->Result().m_load.N = {1};

  // The clone takes the outline and the index, while id, thickness, capacity and results come out
  // at their defaults. The source was given id 1, thickness 600, m_fa 180 and one load value so
  // that a copied field would show.
  std::unique_ptr<JCRaft> c(static_cast<JCRaft*>(r->clone()));
  EXPECT_EQ(c->GetPoly().NumVerts(), 4);
  EXPECT_EQ(c->GetIndex(), 0);
  EXPECT_EQ(c->m_nRaftID, -1);
  EXPECT_EQ(c->m_nParentID, -1);
  EXPECT_EQ(c->m_dThick, 0.0);
  EXPECT_EQ(c->DijiCap().m_fa, 0.0);
  EXPECT_TRUE(c->Result().m_load.N.empty());

  // Two vertices share y = -1000, so x breaks the tie. The chosen corner is vertex 0, whose
  // previous vertex wraps round to the last one, (-1000, 13000); that vertical edge gives the
  // angle of 90 degrees.
  gePoint2d pos;
  double angle = 0;
  r->GetCornerTextStyle(pos, angle);  // least y, then least x: (−1000, −1000); previous vertex above it
  EXPECT_EQ(pos.x, -1000.0);
  EXPECT_EQ(pos.y, -1000.0);
  EXPECT_NEAR(angle, std::numbers::pi / 2, 1e-12);
}
