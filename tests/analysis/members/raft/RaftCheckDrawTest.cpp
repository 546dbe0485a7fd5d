// Raft drawings on the result view: the checks against fa, Ra and the centroids, and the drawing classes.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <string>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "drawing/raft/RaftCheckDraw.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

std::wstring RaftLayerName(std::uint64_t id) {
  huxLayer layer;
  GraphicFunc::GetLayerAt(id, layer);
  return layer.GetName();
}

std::vector<drawing::Entity> RaftTexts() {
  std::vector<drawing::Entity> out;
  for (const auto& e : drawing::Current().entities)
    if (e.kind == huxEntityKind::Text || e.kind == huxEntityKind::MText) out.push_back(e);
  return out;
}

class RaftCheckDrawings : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = g_pCurModel;
    g_pCurModel = &model;
    GraphicFunc::ClearCurrentMdl();
    g_pDrawer = &drawer;
    drawer.printer->bRaft = 0;
    drawer.printer->bRaftNum = 0;
    raft = new CRaft();
    raft->m_nIndex = 0;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10000.0, 0.0}, {10000.0, 8000.0}, {0.0, 8000.0}})
      raft->m_poly.Add(gePoint2d(x, y));
    raft->m_pt = gePoint2d(5000, 4000);
    model.m_aRaft.Add(raft);
  }
  void TearDown() override {
    g_pDrawer = nullptr;
    g_CombKindLists = CCombKindLists();
    GraphicFunc::ClearCurrentMdl();
    g_pCurModel = saved;
  }
  // A standard combination over the cases dead and wind.
  int AddComb(double dead, double wind, int kind = 2) {
    auto* c = new CLoadComb();
    c->nIndex = static_cast<int>(model.m_aLoadComb.GetSize());
    c->nType = kind;
    c->arrCoff.Add(dead);
    c->arrLoadType.Add(101);
    c->arrCoff.Add(wind);
    c->arrLoadType.Add(103);
    model.m_aLoadComb.Add(c);
    return c->nIndex;
  }
  // A raft pile of capacity ra with the dead and wind reactions.
  CPile* AddPile(double ra, double dead, double wind = 0.0) {
    auto* def = new CPileDef();
    def->F1 = ra;
    model.m_aPileDef.Add(def);
    auto* p = new CPile();
    p->m_nDef = static_cast<int>(model.m_aPileDef.GetSize() - 1);
    p->m_nOwner = 0;
    for (double n : {dead, wind}) {
      auto* r = new CPileResult();
      r->dValue[0] = n;
      p->m_aCaseResult.Add(r);
    }
    model.m_aPile.Add(p);
    model.m_pBaseMap->SetRaftPile(raft, p);
    return p;
  }
  void Draw(int kind) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    raft->Draw(&drawer);
  }
  CBaseModel model;
  CBaseModel* saved = nullptr;
  CZiziRedave drawer;
  CRaft* raft = nullptr;
};

TEST_F(RaftCheckDrawings, PileCheckTakesTheImportanceFactor) {
  g_CombKindLists.StandNonSeismicCombs.Add(AddComb(1.0, 0.0));
  model.m_pCalPara->dPileImportant = 1.1;
  CPile* a = AddPile(1000, 800);
  AddPile(1000, 1000);
  // Nk,avg 900 and Nk,max 1000: γ0 × 900 = 990 ≤ 1000, γ0 × 1000 = 1100 ≤ 1200.
  Draw(307);
  auto texts = RaftTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"Nk,avg=990.0(1)\\PNk,max=1100.0(1)\\P[Ra=1000.0]");
  EXPECT_EQ(RaftLayerName(texts[0].layer), L"计算结果1");
  EXPECT_DOUBLE_EQ(texts[0].pts[0].x, 5000);
  EXPECT_DOUBLE_EQ(texts[0].pts[0].y, -250);  // lowest edge less 0.5·h
  // Nk,avg 910: 1001 > 1000 fails.
  a->m_aCaseResult[0]->dValue[0] = 820;
  Draw(307);
  texts = RaftTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(RaftLayerName(texts[0].layer), L"不符合要求的计算结果");
}

TEST_F(RaftCheckDrawings, SeismicPileCheckIgnoresTheImportanceFactor) {
  g_CombKindLists.StandSeismicCombs.Add(AddComb(1.0, 0.0));
  model.m_pCalPara->dPileImportant = 1.1;
  AddPile(1000, 1200);
  AddPile(1000, 1200);
  Draw(308);
  const auto texts = RaftTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"Nk,avg=1200.0(1)\\PNk,max=1200.0(1)\\P[Ra=1000.0]");
  EXPECT_EQ(RaftLayerName(texts[0].layer), L"计算结果1");  // 1200 ≤ 1.25 × 1000
  EXPECT_DOUBLE_EQ(texts[0].pts[0].y, -500);             // lowest edge less h
}

TEST_F(RaftCheckDrawings, CapacityGroupsSideBySide) {
  g_CombKindLists.StandNonSeismicCombs.Add(AddComb(1.0, 0.0));
  struct Case {
    std::vector<double> ra;
    std::vector<double> x;
  };
  for (const Case& c : {Case{{80, 80.5, 90}, {2500, 5000}}, Case{{80, 85, 90}, {2500, 5000, 7500}}}) {
    model.m_aPile.DeepRemoveAll();
    model.m_pBaseMap->m_mapRaftPile.DeepRemoveAll();
    for (double ra : c.ra) AddPile(ra, 50);
    Draw(307);
    const auto texts = RaftTexts();
    ASSERT_EQ(texts.size(), c.x.size());
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_DOUBLE_EQ(texts[i].pts[0].x, c.x[i]) << i;
  }
}

// JGJ 94-2008 5.2.1 under ACI and EC2 as under the Chinese codes, as the books, the summary and the result
// database check the piles: no ξa on a single-lateral combination, Nk,avg <= R and Nk,max <= 1.2 R.
TEST_F(RaftCheckDrawings, EveryEditionTakesTheJgjForm) {
  model.m_nCodeType = 2;
  // Wind alone on a pile of R 150: Nk 180 = 1.2 R holds Nk,max but Nk,avg 180 > 150 fails (ACI's ξa·R,
  // 199.5, is not the rule).
  const int wind = AddComb(0.0, 1.0);
  g_CombKindLists.StandNonSeismicCombs.Add(wind);
  CPile* pile = AddPile(150, 180, 180);
  Draw(307);
  auto texts = RaftTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"Nk,avg=180.0(1)\\PNk,max=180.0(1)\\P[Ra=150.0]");
  EXPECT_EQ(RaftLayerName(texts[0].layer), L"不符合要求的计算结果");
  g_CombKindLists.StandNonSeismicCombs.RemoveAll();
  g_CombKindLists.StandNonSeismicCombs.Add(AddComb(1.0, 0.0));
  // Dead alone, R 160: Nk,avg 180 > 160 fails; at R 180 both hold though Nk,max = R (no failure on Nk,max > Ra).
  model.m_aPileDef[pile->m_nDef]->F1 = 160;
  Draw(307);
  texts = RaftTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(RaftLayerName(texts[0].layer), L"不符合要求的计算结果");
  model.m_aPileDef[pile->m_nDef]->F1 = 180;
  Draw(307);
  texts = RaftTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"Nk,avg=180.0(2)\\PNk,max=180.0(2)\\P[Ra=180.0]");
  EXPECT_EQ(RaftLayerName(texts[0].layer), L"计算结果1");
  // EC2 seismic on R 150: 180 <= 1.25 R = 187.5 and <= 1.5 R passes (the old EC2 form failed Nk,max > Ra).
  model.m_aPileDef[pile->m_nDef]->F1 = 150;
  model.m_nCodeType = 1;
  g_CombKindLists.StandSeismicCombs.Add(1);
  Draw(308);
  texts = RaftTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"Nk,avg=180.0(2)\\PNk,max=180.0(2)\\P[Ra=150.0]");
  EXPECT_EQ(RaftLayerName(texts[0].layer), L"计算结果1");
}

TEST_F(RaftCheckDrawings, TwoGroupCheckWithAndWithoutWind) {
  model.m_pCalPara->nCalOption |= 0x4;
  AddComb(1.0, 0.0);  // V
  AddComb(1.0, 1.0);  // W
  struct Case {
    double dead[2], wind[2];
    const wchar_t* text;
    bool fail;
  } cases[] = {
      // V: rM = 1000/1100 = 0.909 against W: tM = 1200/1150 = 1.043; W's average (1150) governs rA.
      {{1100, 0}, {50, 0}, L"Nk,avg=1150.0(2)\\PNk,max=1100.0(1)\\P[Ra=1000.0]", true},
      // V max 900, W max 1190 (avg 900): 1200/1190 = 1.008 < 1000/900 governs and passes.
      {{900, 900}, {290, -290}, L"Nk,avg=900.0(2)\\PNk,max=1190.0(2)\\P[Ra=1000.0]", false},
  };
  for (const Case& c : cases) {
    model.m_aPile.DeepRemoveAll();
    model.m_pBaseMap->m_mapRaftPile.DeepRemoveAll();
    for (int i = 0; i < 2; ++i)
      if (c.dead[i] != 0) AddPile(1000, c.dead[i], c.wind[i]);
    Draw(307);
    const auto texts = RaftTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.text);
    EXPECT_EQ(RaftLayerName(texts[0].layer), c.fail ? L"不符合要求的计算结果" : L"计算结果1");
  }
}

TEST_F(RaftCheckDrawings, EccentricityRatioAndItsColour) {
  // e = 1 m, W = 10 m³, A = 20 m²: 20 × 1 / (10 × 0.1) = 20.
  EXPECT_NEAR(RaftEccentricityRatio(1000, 10e9, 20e6), 20.0, 1e-12);
  EXPECT_EQ(RaftEccentricityRatio(1000, 0, 20e6), 0.0);
  EXPECT_EQ(RaftEccentricityColour(0.996), huxColor(255, 0, 0));
  EXPECT_EQ(RaftEccentricityColour(0.995), huxColor::ColorCFG[15]);
}

TEST_F(RaftCheckDrawings, DrawingClassesOfRaftsAndRegions) {
  drawer.printer->bRaft = 1;
  drawer.printer->bRaftNum = 1;
  // A waterproof slab in the main view draws nothing.
  raft->nMainRaftId = kWaterproofSlab;
  Draw(101);
  EXPECT_TRUE(drawing::Current().entities.empty());
  drawer.printer->nModel = 1;
  Draw(101);
  EXPECT_FALSE(drawing::Current().entities.empty());
  drawer.printer->nModel = 0;
  // Main raft lID 0 and its sloped sub-region: void without run-out, drawn dash-dot with lOutB 500.
  raft->nMainRaftId = kMainRaft;
  raft->lID = 0;
  raft->thick = 600;
  auto* sub = new CRaft();
  sub->m_nIndex = 1;
  sub->nMainRaftId = 0;
  sub->nCeng = 2;
  sub->thick = 300;
  sub->m_poly = raft->m_poly;
  model.m_aRaft.Add(sub);
  GraphicFunc::ClearCurrentMdl();
  drawer.printer->nDrawKind = 203;
  BindRun(drawer);
  sub->Draw(&drawer);
  EXPECT_TRUE(drawing::Current().entities.empty());
  sub->lOutB = 500;
  BindRun(drawer);
  sub->Draw(&drawer);
  ASSERT_FALSE(drawing::Current().entities.empty());
  EXPECT_EQ(RaftLayerName(drawing::Current().entities[0].layer), L"加厚区");
  // A thick sub-region of main raft 0 adds the main raft's thickness: "  h=900".
  sub->nCeng = 3;
  GraphicFunc::ClearCurrentMdl();
  drawer.printer->nDrawKind = 0;
  BindRun(drawer);
  sub->Draw(&drawer);
  bool label = false;
  for (const auto& t : RaftTexts()) label = label || t.text == L"  h=900";
  EXPECT_TRUE(label);
  // No property flags: one empty text on "计算结果2".
  drawer.printer->bRaft = drawer.printer->bRaftNum = 0;
  drawer.printer->nRaftLabels = 0;
  Draw(101);
  auto texts = RaftTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"");
  EXPECT_EQ(RaftLayerName(texts[0].layer), L"计算结果2");
  // fa 150, faE 195 with a seismic standard combination: factor 1.30.
  raft->pDijiCap = new CDijiCap();
  raft->pDijiCap->fa = 150;
  raft->pDijiCap->faE = 195;
  g_CombKindLists.StandSeismicCombs.Add(0);
  drawer.printer->nRaftLabels = 0x40;
  Draw(101);
  texts = RaftTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"地基承载力150kPa\\P(抗震调整系数1.30)\\P");
}

}  // namespace
