// Solid elements of the three-dimensional slab mesh: shapes, fields from the source plate, shears from the
// nodes, combination extremes and views.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <numbers>
#include <string>

#include "FeaPlateFixture.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaSolid.h"
#include "fea/FeaServices.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "model/CLoadComb.h"

namespace solid_element_test {

namespace {

class SolidElement : public FeaPlateFixture {
 protected:
  void SetUp() override { GraphicFunc::ClearCurrentMdl(); }
  // A solid over n new 3-D nodes on a 1000 mm grid, shear (qx, qy) in load case 0 at every node.
  CFeaSolid* AddSolid(int n, double qx = 0.0, double qy = 0.0) {
    auto* s = new CFeaSolid();
    s->m_nIndex = static_cast<int>(M().m_aFeaSolid.Add(s));
    for (int i = 0; i < n; ++i) {
      auto* p = new CFeaPoint3D();
      p->m_pos = gePoint3d(1000.0 * (i % 2), 1000.0 * (i / 2 % 2), -300.0 * (i / 4));
      auto* r = new CFeaPointResult();
      r->dValue[7] = qx;
      r->dValue[8] = qy;
      p->m_aCaseResult.Add(r);
      s->m_aNode.Add(static_cast<int>(M().m_aFeaPoint3D.Add(p)));
    }
    return s;
  }
  static std::vector<drawing::Entity>& Entities() { return drawing::Current().entities; }
  CZiziRedave drawer;
};

}  // namespace

TEST_F(SolidElement, NodeCountGivesTypeAndEdges) {
  struct Case {
    int nodes;
    const char* type;
    size_t edges;
  };
  drawer.printer->bFeaPlate = 1;
  for (const Case& c : {Case{4, "T4", 6}, Case{6, "P615", 9}, Case{8, "NH11", 12}, Case{5, "", 0}}) {
    CFeaSolid* s = AddSolid(c.nodes);
    EXPECT_STREQ(s->GetElemTypeName(), c.type);
    GraphicFunc::ClearCurrentMdl();
    BindRun(drawer);
    s->Draw(&drawer);
    ASSERT_EQ(Entities().size(), c.edges) << c.nodes;
    for (const auto& e : Entities()) {
      EXPECT_EQ(e.kind, huxEntityKind::PolyLine3d);
      ASSERT_EQ(e.xdata.count(L"qz_FeaSolid"), 1u);
      EXPECT_EQ(e.xdata.at(L"qz_FeaSolid").GetAt(0).Int(), s->m_nIndex);
    }
  }
  // Hidden solids only when the state shows them.
  CFeaSolid* hidden = AddSolid(4);
  hidden->m_nFlags |= 0x100;
  GraphicFunc::ClearCurrentMdl();
  BindRun(drawer);
  hidden->Draw(&drawer);
  EXPECT_TRUE(Entities().empty());
  drawer.printer->bHiddenSolids = 1;
  BindRun(drawer);
  hidden->Draw(&drawer);
  EXPECT_EQ(Entities().size(), 6u);
}

// Shear (Qx, Qy) = (10, 4) at both nodes: at π/2 q1 = Qy, q2 = −Qx; at π q1 = −Qx, q2 = −Qy.
TEST_F(SolidElement, ShearsTurnExactlyAtQuarterAndHalfTurns) {
  AddCases(M(), {101});
  CFeaSolid* s = AddSolid(4, 10.0, 4.0);
  P().m_nAverage_JDWJ = 2;  // plain means
  struct Case {
    double angle, q1, q2;
  };
  for (const Case& c : {Case{0.0, 10, 4}, Case{std::numbers::pi / 2, 4, -10}, Case{std::numbers::pi, -10, -4}}) {
    double a = 1, b = 1;
    s->GetShearByAngle(M(), nullptr, 0, 0, c.angle, a, b, 0);
    EXPECT_EQ(a, c.q1) << c.angle;
    EXPECT_EQ(b, c.q2) << c.angle;
  }
  // Rule 0: a positive mean becomes the largest node value, a negative one the smallest.
  M().m_aFeaPoint3D[s->m_aNode[0]]->m_aCaseResult[0]->dValue[7] = 30.0;  // Qx 30, 10, 10, 10: mean 15
  M().m_aFeaPoint3D[s->m_aNode[1]]->m_aCaseResult[0]->dValue[8] = -20.0;  // Qy 4, −20, 4, 4: mean −2
  P().m_nAverage_JDWJ = 0;
  double a = 0, b = 0;
  s->GetShearByAngle(M(), nullptr, 0, 0, 0.0, a, b, 0);
  EXPECT_EQ(a, 30.0);
  EXPECT_EQ(b, -20.0);
}

// Qx 10, 20, 30, 40 at the four nodes: mean 25. With "nBrim_MxMy" on, the node shared with a solid
// 500 mm lower drops out (mean of 10, 20, 30 = 20); a solid 0.8 mm off does not count as another level.
TEST_F(SolidElement, ShearsLeaveOutNodesSharedWithASolidOfAnotherLevel) {
  AddCases(M(), {101});
  CFeaSolid* s = AddSolid(4);
  for (int i = 0; i < 4; ++i) M().m_aFeaPoint3D[s->m_aNode[i]]->m_aCaseResult[0]->dValue[7] = 10.0 * (i + 1);
  CFeaSolid* lower = AddSolid(4);
  lower->m_dElev = -500.0;
  lower->m_aNode[0] = s->m_aNode[3];
  CFeaSolid* near = AddSolid(4);
  near->m_dElev = 0.8;
  near->m_aNode[0] = s->m_aNode[2];
  BuildSolidNodeLists();
  BuildSolidNodeLists();  // a second build lists each solid once
  const CIntArray& shared = M().m_aFeaPoint3D[s->m_aNode[3]]->m_aSolid;
  ASSERT_EQ(shared.GetSize(), 2);
  EXPECT_EQ(shared[0], s->m_nIndex);
  EXPECT_EQ(shared[1], lower->m_nIndex);
  P().m_nAverage_JDWJ = 2;
  struct Case {
    int brim;
    double q1;
  };
  for (const Case& c : {Case{0, 25.0}, Case{1, 20.0}}) {
    P().nBrim_MxMy = c.brim;
    double a = 0, b = 1;
    s->GetShearByAngle(M(), nullptr, 0, 0, 0.0, a, b, 0);
    EXPECT_DOUBLE_EQ(a, c.q1) << c.brim;
    EXPECT_EQ(b, 0.0) << c.brim;
  }
}

TEST_F(SolidElement, FieldsComeFromTheSourcePlate) {
  CFeaPlate* p = AddSquarePlate(2000);
  p->m_nRegion = 0;
  p->m_nOwner = 3;
  p->m_dAngle = 0.5;
  p->m_dBotElev = -4.5;
  p->m_nSoilKDef = 7;
  p->m_dDead = 12.0;
  p->m_bHjd = 1;
  CFeaSolid* s = AddSolid(8);
  s->m_nFrom = p->m_nIndex;
  CFeaSolid* orphan = AddSolid(4);
  orphan->m_nFrom = 99;
  TakeSolidFieldsFromPlates();
  EXPECT_EQ(s->m_pt.x, 1000.0);
  EXPECT_EQ(s->m_pt.y, 1000.0);
  EXPECT_EQ(s->m_dArea, 4e6);
  EXPECT_EQ(s->m_dElev, -4500.0);
  EXPECT_EQ(s->m_dAngle, 0.5);
  EXPECT_EQ(s->m_nRegion, 0);
  EXPECT_EQ(s->m_nOwner, 3);
  EXPECT_EQ(s->m_nSoilKDef, 7);
  EXPECT_EQ(s->GetDeadLoad(&M()), 12.0);
  EXPECT_EQ(s->m_nFlags & 0x20, 0x20u);
  ASSERT_EQ(s->m_aPlaneNode.GetSize(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s->m_aPlaneNode[i], p->m_aNode[i]);
  EXPECT_EQ(orphan->m_dArea, 0.0);
  // 12 kPa over 4 m² = 48 kN; 25 kPa of high-water buoyancy shows −(−100 kN)/4 m² = 25.
  EXPECT_DOUBLE_EQ(s->AutoCalcuLoad(M(), 1), 48.0);
  s->m_dHighWater = 25.0;
  drawer.printer->nDrawKind = 235;
  BindRun(drawer);
  s->Draw(&drawer);
  ASSERT_EQ(Entities().size(), 1u);
  EXPECT_EQ(Entities()[0].text, L"25.0");
  // A zero area shows 0.
  GraphicFunc::ClearCurrentMdl();
  orphan->m_dHighWater = 25.0;
  BindRun(drawer);
  orphan->Draw(&drawer);
  ASSERT_EQ(Entities().size(), 1u);
  EXPECT_EQ(Entities()[0].text, L"0.0");
}

// Extremes over a list keep the first combination on a tie; an empty list shows "(0)".
TEST_F(SolidElement, CombinationExtremesAndTheirView) {
  AddCases(M(), {101});
  CFeaSolid* s = AddSolid(4);
  s->m_aCaseResult.Add(new CFeaSolidResult());
  s->m_aCaseResult[0]->dValue = 50.0;
  for (double c : {1.0, 2.0, 2.0}) {
    auto* comb = new CLoadComb();
    comb->nIndex = static_cast<int>(M().m_aLoadComb.GetSize());
    comb->nType = 2;
    comb->arrCoff.Add(c);
    comb->arrLoadType.Add(101);
    M().m_aLoadComb.Add(comb);
  }
  const int list[3] = {0, 1, 2};
  double v = 0;
  int comb = 0;
  s->GetCombMaxResult({&M(), nullptr}, list, 3, v, comb);
  EXPECT_EQ(v, 100.0);
  EXPECT_EQ(comb, 1);
  s->GetCombMinResult({&M(), nullptr}, list, 3, v, comb);
  EXPECT_EQ(v, 50.0);
  EXPECT_EQ(comb, 0);
  for (CFeaSolidResult* r : s->m_aCombResult) EXPECT_EQ(r, nullptr);
  drawer.targetCombKind = 2;
  drawer.printer->nDrawKind = 315;
  BindRun(drawer);
  s->Draw(&drawer);
  ASSERT_EQ(Entities().size(), 1u);
  EXPECT_EQ(Entities()[0].text, L"0.0\\P(0)");
  GraphicFunc::ClearCurrentMdl();
  for (int c : list) g_CombKindLists.StandCombs.Add(c);
  BindRun(drawer);
  s->Draw(&drawer);
  ASSERT_EQ(Entities().size(), 1u);
  EXPECT_EQ(Entities()[0].text, L"100.0\\P(2)");
}

}  // namespace solid_element_test
