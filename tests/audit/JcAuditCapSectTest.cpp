// Pile-cap reinforcement, section, shear and settlement checks on caps built in memory; hand values
// in the comments (JGJ 94-2008 4.2.1, 4.2.3, 5.5.4, 5.9.10; GB 50010-2010 6.3.1, G.0.12).
#include "AuditFixture.h"
#include "JcAuditContext.h"
#include "JcItem.h"
#include "checks/JcAudit_Dais.h"

#include "hostapi/VezaHost.h"
#include "members/JCDais.h"
#include "members/JCDaisDef.h"
#include "members/JCPile.h"
#include "members/JCPileDef.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCDaisResult.h"
#include "walk/JCModelRoots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace {

using Lines = std::vector<std::string>;

struct CapSectAudit : ::testing::Test {
  void SetUp() override { CacheClauseFilters(); }
  JCBaseModel& base() { return *model.GetBaseModel(); }
  JCCalPara& para() { return *base().m_pCalPara; }
  // A one-step rectangular cap at the origin, sx along its local x and sy along y.
  JCDais& AddCap(int kind, double sx, double sy, int h1, double angle = 0.0) {
    auto* def = new JCDaisDef;
    def->m_Poly1.AddVertex(gePoint2d(-sx / 2, -sy / 2));
    def->m_Poly1.AddVertex(gePoint2d(sx / 2, -sy / 2));
    def->m_Poly1.AddVertex(gePoint2d(sx / 2, sy / 2));
    def->m_Poly1.AddVertex(gePoint2d(-sx / 2, sy / 2));
    def->m_nH1 = h1;
    def->m_nStep = 1;
    def->m_nShape = 2;
    base().m_DaisDefArray.Add(def);
    auto* c = new JCDais;
    c->SetJCModel(&model);
    c->SetIndex(static_cast<int>(base().m_DaisArray.GetSize()));
    c->m_nDef = static_cast<int>(base().m_DaisDefArray.GetSize()) - 1;
    c->SetCenterPos(0.0, 0.0);
    c->m_dAngle = angle;
    c->Result().m_nMomentKind = kind;
    c->Result().m_pShear->RS = 2.0;
    base().m_DaisArray.Add(c);
    return *c;
  }
  // A pile of the cap at a position in the cap's axes; means 1 square, else circular.
  JCPile& AddPile(JCDais& cap, double x, double y, int size, int means) {
    auto* def = new JCPileDef;
    def->m_nB = size;
    def->m_nMeans = means;
    base().m_PileDefArray.Add(def);
    auto* p = new JCPile;
    p->SetJCModel(&model);
    p->SetIndex(static_cast<int>(base().m_PileArray.GetSize()));
    p->m_nDef = static_cast<int>(base().m_PileDefArray.GetSize()) - 1;
    p->m_nOwnerID = 10000 + cap.GetIndex();
    p->m_nDais = cap.GetIndex();
    p->SetLocalPos(x, y);
    base().m_PileArray.Add(p);
    p->CalcuPilePos(1);
    cap.m_arrPile.Add(p->GetIndex());
    return *p;
  }
  Lines Run(int code) {
    ctx.ResultTree().DeleteAllGroups();
    JcAudit_Dais audit(&base());
    audit.RunCheck(code);
    return ItemLines(ctx, code);
  }
  const JcItemCom& Item(int code, int i) {
    return *static_cast<const JcItemCom*>(ctx.ResultTree().GetGroupByCode(code)->Item(i));
  }
  DaisBars& Bars(JCDais& c) { return *c.Result().m_pBars; }

  AuditProject project;
  JcAuditContext ctx;
  JCAuditModel model;
};

// Two piles 2000 apart along x under a 3000 × 1000 × 1000 cap: the section across the pile line is
// 1000 wide, so 6C20 (1885.0 mm²) gives 1885.0 / (1000 × 1000) = 0.0019. With C30 and HRB400
// 0.45 × 1.43 / 360 = 0.0018 is below 0.002, so 0.002 governs; as a deep beam with HPB300 bars
// (G.0.12) the minimum is 0.0025.
TEST_F(CapSectAudit, TwoPileCapMinimumRatio) {
  para().nBetonLevel1 = 30;
  para().nSteelLevel1 = 4;
  para().iTwoPileDaisMethod = 2;  // designed as an ordinary beam
  JCDais& cap = AddCap(0, 3000, 1000, 1000);
  AddPile(cap, -1000, 0, 400, 2);
  AddPile(cap, 1000, 0, 400, 2);
  JcAudit_Dais audit(&base());
  EXPECT_NEAR(audit.GetTwoPileSectionWidth(0), 1000.0, 1e-6);
  Bars(cap).barMain1.CreateFromString(L"6C20");
  Bars(cap).hoop.CreateFromString(L"A8@200(2)");
  EXPECT_EQ(Run(402), Lines{"底部配筋率 = 0.0019 ＜ [0.0020]"});
  EXPECT_EQ(Item(402, 0).m_memberKind, 6);
  EXPECT_EQ(Item(402, 0).m_memberNumber, 1);
  para().iTwoPileDaisMethod = 0;  // 1.15 × 1680 / 1000 < 5: a deep beam
  para().nGJLevel1 = 2;
  EXPECT_EQ(Run(402), Lines{"底部配筋率 = 0.0019 ＜ [0.0025]"});
  // A pile list naming a pile the model lacks: no deep beam is assumed, and nothing throws.
  cap.m_arrPile[1] = 7;
  EXPECT_EQ(Run(402), Lines{"底部配筋率 = 0.0019 ＜ [0.0020]"});
  EXPECT_EQ(Run(410), Lines{});
  cap.m_arrPile[1] = 1;
  // Bars of 10 mm fail the 12 mm minimum, stirrups of 6 mm pass theirs.
  para().iTwoPileDaisMethod = 2;
  Bars(cap).barMain1.CreateFromString(L"24C10");  // 1885.0 mm² again
  Bars(cap).hoop.CreateFromString(L"A6@200(2)");
  EXPECT_EQ(Run(402), (Lines{"底部配筋率 = 0.0019 ＜ [0.0020]", "底部纵向受力筋直径 = 10.0 ＜ [12.0]"}));
  // With one pile left the width is unknown: the ratio is skipped with a line naming the cap.
  base().m_PileArray[1]->m_nOwnerID = -1;
  EXPECT_EQ(audit.GetTwoPileSectionWidth(0), -1.0);
  const size_t before = vezahost::State().processLog.size();
  EXPECT_EQ(Run(402), Lines{"底部纵向受力筋直径 = 10.0 ＜ [12.0]"});
  bool named = false;
  for (size_t i = before; i < vezahost::State().processLog.size(); ++i)
    named = named || vezahost::State().processLog[i].find(L"第1个承台桩数少于两根") != std::wstring::npos;
  EXPECT_TRUE(named);
}

// 3000 × 2000 × 1000 cap: Ly 2000, Lx 3000, Ay 1000 × 2000, Ax 1000 × 3000. C16@250 over 2000 is
// 1608.5 mm² (0.0008 of Ay); C20@150 over 3000 is 6283.2 (0.0021 of Ax).
TEST_F(CapSectAudit, RectangularCapRatiosSpacingsAndTurnedBars) {
  JCDais& cap = AddCap(1, 3000, 2000, 1000);
  JcAudit_Dais audit(&base());
  double ly = 0, lx = 0, ay = 0, ax = 0;
  audit.GetAxisLengths(0, ly, lx);
  audit.GetAxisSectionAreas(0, ay, ax);
  EXPECT_NEAR(ly, 2000.0, 1e-6);
  EXPECT_NEAR(lx, 3000.0, 1e-6);
  EXPECT_NEAR(ay, 2.0e6, 1e-3);
  EXPECT_NEAR(ax, 3.0e6, 1e-3);
  Bars(cap).barDist[0].CreateFromString(L"C16@250");
  Bars(cap).barDist[1].CreateFromString(L"C20@150");
  Bars(cap).nValue[0] = Bars(cap).nValue[1] = 1;
  EXPECT_EQ(Run(402), (Lines{"底部x向配筋率 = 0.0008 ＜ [0.0015]", "底部x向受力筋间距 = 250.0 > [200.0]"}));
  // A spacing of exactly 200 passes.
  Bars(cap).barDist[0].CreateFromString(L"C16@200");
  EXPECT_EQ(Run(402), (Lines{"底部x向配筋率 = 0.0010 ＜ [0.0015]"}));
  // Bars turned by 90°, no layer stored as x: the y ratio takes group 1 (0 here) and the y pair
  // shows group 1's values; the x pair is skipped.
  Bars(cap).barDist[0].CreateFromString(L"C16@250");
  cap.m_dAngle = std::numbers::pi / 2;
  Bars(cap).nValue[0] = 0;
  EXPECT_EQ(Run(402), (Lines{"底部y向配筋率 = 0.0000 ＜ [0.0015]", "底部y向受力筋间距 = 250.0 > [200.0]"}));
  // Drawings not audited: nothing.
  ctx.Settings().SetIntParam(2, 0);
  EXPECT_EQ(Run(402), Lines{});
  ctx.Settings().SetIntParam(2, 1);
  // A cap kind outside 0-6 gets no lines.
  cap.Result().m_nMomentKind = 7;
  EXPECT_EQ(Run(402), Lines{});
}

// A 600 mm round pile whose centre lies 150 inside the edge: 150 < 600 and 150 − 300 < 150. The cap
// is turned by 90°, so the pile at plan (0, 1850) lies at (1850, 0) of its 4000 × 3000 outline.
TEST_F(CapSectAudit, EdgePileGivesBothDistanceItems) {
  JCDais& cap = AddCap(1, 4000, 3000, 250, std::numbers::pi / 2);
  AddPile(cap, 1850, 0, 600, 2);
  EXPECT_NEAR(base().m_PileArray[0]->GetCenter().y, 1850.0, 1e-6);
  EXPECT_EQ(Run(403), (Lines{"桩P-1至承台边缘距离 = 150.0 ＜ [600.0]", "桩P-1的边缘至承台边缘距离 = -150.0 ＜ [150.0]",
                             "承台最小厚度 = 250.0 ＜ [300.0]"}));
  // A 400 square pile at 500 from the edge: its corners lie 300 from it.
  base().m_PileDefArray[0]->m_nB = 400;
  base().m_PileDefArray[0]->m_nMeans = 1;
  base().m_PileArray[0]->SetLocalPos(1500, 0);
  base().m_PileArray[0]->CalcuPilePos(1);
  base().m_DaisDefArray[0]->m_nH1 = 300;
  EXPECT_EQ(Run(403), Lines{});
  // Edges under 500 are reported, each one.
  base().m_DaisDefArray[0]->m_Poly1 = gePolygon2d();
  for (auto [x, y] : {std::pair{-200.0, -2000.0}, {200.0, -2000.0}, {200.0, 2000.0}, {-200.0, 2000.0}})
    base().m_DaisDefArray[0]->m_Poly1.AddVertex(gePoint2d(x, y));
  base().m_PileArray[0]->SetLocalPos(0, 0);
  base().m_PileArray[0]->CalcuPilePos(1);
  const Lines lines = Run(403);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "一阶截面宽度 = 400.0 ＜ [500.0]"), 2);
}

// The corner-cut triangle of the "caps" example (sides 1600, cuts 866): the three cuts are the
// section widths; a second step of half the size has cuts of 433 < 500.
TEST_F(CapSectAudit, TwoStepTriangularCapReportsItsSecondStepCuts) {
  AddCap(2, 1000, 1000, 600);
  JCDaisDef& def = *base().m_DaisDefArray[0];
  const double pts[6][2] = {{433.0127, 1173.7604}, {-433.0127, 1173.7604}, {-1233.0127, -211.8802},
                            {-800.0, -961.8802},   {800.0, -961.8802},    {1233.0127, -211.8802}};
  def.m_Poly1 = gePolygon2d();
  for (const auto& p : pts) {
    def.m_Poly1.AddVertex(gePoint2d(p[0], p[1]));
    def.m_Poly2.AddVertex(gePoint2d(p[0] / 2, p[1] / 2));
  }
  def.m_nStep = 2;
  def.m_nH2 = 300;
  ASSERT_EQ(def.GetTriangleType_DB_DY(), 0);
  EXPECT_EQ(Run(403), Lines(3, "二阶截面宽度 = 433.0 ＜ [500.0]"));
}

TEST_F(CapSectAudit, ShearAndSettlement) {
  JCDais& cap = AddCap(1, 3000, 3000, 1000);
  cap.Result().m_pShear->RS = 0.9;
  cap.Result().m_pShear->Comb = 3;
  EXPECT_EQ(Run(410), Lines{"R/S = 0.900 ＜ [0.995]"});
  EXPECT_EQ(Item(410, 0).m_combination, 4);
  // Pile settlement limit 150 mm.
  cap.Result().m_pSettle->dSettle = 150.0;
  EXPECT_EQ(Run(412), Lines{});
  cap.Result().m_pSettle->dSettle = 150.1;
  EXPECT_EQ(Run(412), Lines{"桩基沉降量 = 150.1 > [150.0]"});
  // Two-pile cap: V 500 > Vmax 400 is reported even without the drawing check; with it, stirrups
  // A8@200(2) over 1000 give 502.7 mm² against 600 asked.
  cap.Result().m_nMomentKind = 0;
  para().iTwoPileDaisMethod = 2;
  DaisTwoPileResult& t = *cap.Result().m_pTwoPile;
  t.nComb = 1, t.dV = 500.0, t.dVmax = 400.0, t.dValue[0] = 1000.0, t.dValue[1] = 600.0;
  Bars(cap).hoop.CreateFromString(L"A8@200(2)");
  ctx.Settings().SetIntParam(2, 0);
  EXPECT_EQ(Run(410), Lines{"截面限制性条件：V = 500.0 > Vmax = 400.0"});
  EXPECT_EQ(Item(410, 0).m_combination, 2);
  ctx.Settings().SetIntParam(2, 1);
  EXPECT_EQ(Run(410), (Lines{"实配箍筋面积 = 502.7 ＜ [600.0]", "截面限制性条件：V = 500.0 > Vmax = 400.0"}));
}

}  // namespace
