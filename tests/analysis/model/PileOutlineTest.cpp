// Pile outline from its definition and the pile's main node.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ModelFixture.h"
#include "fea/CFeaPoint.h"
#include "members/pile/CPile.h"

// The square pile's half side of 200 puts its first corner at offset (200, 200), which the 45°
// turn carries to (0, 282.84), hence the expected y of 1282.84. The same pile is then recalculated
// with the round definition, so m_bArc has to change from 0 to 1, and m_dArc takes B whole, not
// halved. With no m_aKi entries there is no main node. Later the shares compete with distance: far
// lies 1414 from the pile and near 100, so 0.6 loses to the nearer node, while exactly 0.8 already
// wins.
TEST(PileServices, OutlineAndMainNode) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  auto* square = new CPileDef;
  square->B = 400;
  auto* round = new CPileDef;
  round->means = 2;
  round->B = 600;
  m.m_aPileDef.Add(square);
  m.m_aPileDef.Add(round);

  CPile pile;
  pile.m_pt = gePoint2d(1000, 1000);
  pile.m_dAngle = std::numbers::pi / 4;
  pile.m_nDef = 0;
  pile.CalcuOutline(m);
  ASSERT_EQ(pile.m_poly.NumVerts(), 4);
  EXPECT_NEAR(pile.m_poly.Area(), 400.0 * 400.0, 1e-6);
  EXPECT_TRUE(pile.m_poly[0].IsEqualTo({1000, 1000 + 200 * std::sqrt(2.0)}, xTol::kTolApprox));  // corner (+B/2, +B/2) first
  EXPECT_EQ(pile.m_bArc, 0);
  pile.m_nDef = 1;
  pile.CalcuOutline(m);
  EXPECT_EQ(pile.m_bArc, 1);
  EXPECT_EQ(pile.m_dArc, 600);

  EXPECT_EQ(pile.GetMainNode(), nullptr);
  auto* far = new CFeaPoint;
  far->m_pos = gePoint3d(0, 0, 0);
  m.m_aFeaPoint.Add(far);
  auto* near = new CFeaPoint;
  near->m_pos = gePoint3d(1100, 1000, 0);
  m.m_aFeaPoint.Add(near);
  for (auto [node, share] : {std::pair{far, 0.6}, {near, 0.4}}) {
    auto* k = new CNodeKi;
    k->pNode = node;
    k->dShare = share;
    pile.m_aKi.Add(k);
  }
  EXPECT_EQ(pile.GetMainNode(), near);  // largest share below 0.8: the nearest
  pile.m_aKi[0]->dShare = 0.8;
  EXPECT_EQ(pile.GetMainNode(), far);
  pile.m_aKi.DeepRemoveAll();
}
