// Footing views of the result drawing: plan, number, definition text, pressures, bearing, reinforcement.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "analysis/members/duji/OneFooting.h"
#include "classlib/CException.h"
#include "drawing/CZiziRedave.h"
#include "members/duji/DujiSteps.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/pile/CPile.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"

namespace {

std::vector<drawing::Entity>& Ents() { return drawing::Current().entities; }

std::wstring LayerOf(const drawing::Entity& e) {
  huxLayer layer;
  GraphicFunc::GetLayerAt(e.layer, layer);
  return layer.GetName();
}

bool IsText(const drawing::Entity& e) { return e.kind == huxEntityKind::Text || e.kind == huxEntityKind::MText; }

std::vector<drawing::Entity> Texts() {
  std::vector<drawing::Entity> out;
  for (const auto& e : Ents())
    if (IsText(e)) out.push_back(e);
  return out;
}

int CountKind(huxEntityKind k) {
  int n = 0;
  for (const auto& e : Ents()) n += e.kind == k ? 1 : 0;
  return n;
}

class FootingViews : public ::testing::Test {
 protected:
  void SetUp() override {
    GraphicFunc::ClearCurrentMdl();
    g_pDrawer = &drawer;
  }
  void TearDown() override {
    g_pDrawer = nullptr;
    GraphicFunc::ClearCurrentMdl();
  }
  // Draws the footing in the draw kind with nothing else shown.
  void DrawKind(const CDuji& f, int kind) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = kind;
    drawer.printer->bDuji = 0;
    drawer.printer->bDujiNum = 0;
    f.Draw(&drawer);
  }
  // Binds the drawer to a run over the footing's model with the session's lists as they are now.
  void Bind(OneFooting& t) {
    run.emplace(RunContextOf(t.s.M(), nullptr, g_CombKindLists, g_nQuasiComb, {}));
    drawer.run = &*run;
  }
  CZiziRedave drawer;
  std::optional<RunContext> run;
};

TEST_F(FootingViews, PlanOutlinesStepsAndPyramidEdges) {
  const struct {
    int kind;
    std::vector<std::array<double, 3>> steps;
    int polylines, lines;
  } cases[] = {{2, {{2400, 2400, 700}}, 1, 0},
               {0, {{2400, 2400, 300}, {1200, 1200, 300}, {800, 800, 300}}, 3, 4},
               {2, {{2400, 2400, 300}, {1200, 1200, 300}, {800, 800, 300}, {700, 700, 200}}, 4, 0}};
  for (const auto& c : cases) {
    OneFooting t(c.kind, {{0, 0, 0}});
    Bind(t);
    t.def->m_nSteps = 0;
    for (const auto& s : c.steps) {
      t.def->m_dS[t.def->m_nSteps] = s[0];
      t.def->m_dB[t.def->m_nSteps] = s[1];
      t.def->m_dH[t.def->m_nSteps] = s[2];
      ++t.def->m_nSteps;
    }
    t.f->CalcuDujiPos(t.s.M());
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = 0;
    drawer.printer->bDuji = 1;
    t.f->Draw(&drawer);
    EXPECT_EQ(CountKind(huxEntityKind::PolyCurve2d), c.polylines) << c.kind << " " << c.steps.size();
    EXPECT_EQ(CountKind(huxEntityKind::Line), c.lines) << c.kind << " " << c.steps.size();
    for (const auto& e : Ents()) {
      EXPECT_EQ(LayerOf(e), L"独基");
      ASSERT_EQ(e.xdata.count(L"qz_Duji"), 1u);
    }
  }
}

TEST_F(FootingViews, FilterLeavesOutAFootingThatIsNotAnalysedInTheMesh) {
  OneFooting t(2, {{2400, 2400, 700}});
  Bind(t);
  drawer.printer->bDuji = 1;
  drawer.printer->nDujiFilter = 2;
  t.f->Draw(&drawer);
  EXPECT_TRUE(Ents().empty());
  drawer.printer->nDujiFilter = 1;
  t.f->Draw(&drawer);
  EXPECT_EQ(CountKind(huxEntityKind::PolyCurve2d), 1);
}

TEST_F(FootingViews, NumberLabelReadsAlongTheFootingAxis) {
  const struct {
    double deg;
    int vertex;
    double rotation;
  } cases[] = {{0, 3, 0.0}, {180, 1, 0.0}, {30, 3, std::numbers::pi / 6}};
  for (const auto& c : cases) {
    OneFooting t(2, {{2400, 1600, 700}}, c.deg);
    Bind(t);
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = 0;
    drawer.printer->bDujiNum = 1;
    t.f->Draw(&drawer);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"DJ-1");
    EXPECT_EQ(texts[0].align, 18);
    EXPECT_EQ(LayerOf(texts[0]), L"独基标注");
    EXPECT_NEAR(texts[0].height, 350.0, 1e-9);
    EXPECT_NEAR(texts[0].angle, c.rotation, 1e-9) << c.deg;
    EXPECT_NEAR(texts[0].pts[0].x, t.f->m_poly[c.vertex].x, 1e-6) << c.deg;
    EXPECT_NEAR(texts[0].pts[0].y, t.f->m_poly[c.vertex].y, 1e-6) << c.deg;
  }
}

TEST_F(FootingViews, DefinitionTextHoldsTheSelectedLines) {
  OneFooting t(2, {{2400, 2000, 500}, {1200, 1000, 300}});
  Bind(t);
  t.f->m_nIndex = 4;
  t.f->m_pDijiCap->fa = 180;
  t.f->m_pDijiCap->faE = 225;
  BuildCombKindLists();
  const struct {
    int bits;
    const wchar_t* text;
  } cases[] = {{0x2 | 0x20, L"DJ-5\\P底标高-1.500m\\P"},
               {0, L""},
               {0x8, L"总厚度800mm，一阶厚500mm，二阶厚300mm\\P"},
               {0x10, L"一阶长2400/宽2000mm，二阶长1200/宽1000mm\\P"},
               {0x40, L"地基承载力180kPa\\P"}};
  for (const auto& c : cases) {
    drawer.printer->nDujiLabels = c.bits;
    DrawKind(*t.f, 101);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u) << c.bits;
    EXPECT_EQ(texts[0].kind, huxEntityKind::MText);
    EXPECT_EQ(texts[0].text, c.text) << c.bits;
    EXPECT_EQ(texts[0].align, 32);
    EXPECT_EQ(LayerOf(texts[0]), L"计算结果2");
  }
  // A standard seismic combination adds the adjustment coefficient 225 / 180 = 1.25.
  AddCases(t.s.M(), {105});
  t.Combine({{2, {1.0, 0.5, 1.0}}});
  Bind(t);  // the run takes the new lists
  drawer.printer->nDujiLabels = 0x40;
  DrawKind(*t.f, 101);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, L"地基承载力180kPa (抗震调整系数1.25)\\P");
}

TEST_F(FootingViews, SoilCoverFallsBackToTheFootingsOwnValue) {
  OneFooting t(2, {{2400, 2400, 700}});
  Bind(t);
  t.f->m_dSoilG = 36.0;
  auto* g = new CSoilGDef();
  g->m_dWeight = 18.5;
  t.s.M().m_mapSoilGDef.SetAt(7, g);
  const struct {
    int key;
    const wchar_t* text;
  } cases[] = {{-1, L"36.0"}, {7, L"18.5"}, {9, L"36.0"}};
  for (const auto& c : cases) {
    t.f->m_nSoilGDef = c.key;
    DrawKind(*t.f, 223);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.text) << c.key;
    EXPECT_EQ(texts[0].align, 49);
    ASSERT_EQ(texts[0].xdata.count(L"qz_SoilG"), 1u);
    const huxXDataArray& xd = texts[0].xdata.at(L"qz_SoilG");
    ASSERT_EQ(xd.GetCount(), 2);
  }
}

// One basic and two standard combinations with hand-set pressures.
struct PressureFooting : OneFooting {
  explicit PressureFooting(double deg = 0.0) : OneFooting(2, {{2400, 2400, 700}}, deg) {
    Combine({{1, {1.3, 1.5}}, {2, {1.0, 1.0}}, {2, {1.0, 0.5}}});
  }
  CDujiResult& R(int c) { return *f->GetResult(c, 1); }
};

TEST_F(FootingViews, PressureTextZeroShareAndCornerColours) {
  const struct {
    float z;
    const wchar_t* text;
    bool red;
  } cases[] = {{0.001f, L"Pk,avg=250.0\\PPk,max=400.0\\PPk,min=100.0", false},
               {0.16f, L"Pk,avg=250.0\\PPk,max=400.0\\PPk,min=100.0\\PA0/A=16.0%", true},
               {0.1505f, L"Pk,avg=250.0\\PPk,max=400.0\\PPk,min=100.0\\PA0/A=15.0%", false}};
  for (const auto& c : cases) {
    PressureFooting t;
    Bind(t);
    CDujiResult& r = t.R(1);
    r.m_fPavg = 250;
    r.m_fPmax = 400;
    r.m_fPmin = 100;
    r.m_fZeroArea = c.z;
    const float corner[4] = {400, 0.3f, 0.5f, 100};
    for (int i = 0; i < 4; ++i) r.m_fPCorner[i] = corner[i];
    drawer.nCurResult = 1;
    drawer.nCurResultKind = 1;
    DrawKind(*t.f, 301);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, c.text);
    EXPECT_EQ(LayerOf(texts[0]), L"计算结果1");
    EXPECT_EQ(texts[0].color == huxColor::ColorCFG[12], c.red) << c.z;
    // Corners at angle 0: codes 50, 48, 16, 18; 0.3 below 0.5 coloured, 0.5 not.
    const int codes[4] = {50, 48, 16, 18};
    const wchar_t* values[4] = {L"400.0", L"0.3", L"0.5", L"100.0"};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(texts[1 + i].align, codes[i]);
      EXPECT_EQ(texts[1 + i].text, values[i]);
      EXPECT_NEAR(texts[1 + i].height, 175.0, 1e-9);
      EXPECT_EQ(texts[1 + i].color == huxColor::ColorCFG[12], i == 1) << i;
    }
  }
}

TEST_F(FootingViews, CornerCodesOfAFootingTurnedHalfRound) {
  PressureFooting t(180.0);
  Bind(t);
  drawer.nCurResult = 1;
  drawer.nCurResultKind = 1;
  DrawKind(*t.f, 301);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 5u);
  const int codes[4] = {16, 18, 50, 48};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[1 + i].align, codes[i]);
}

TEST_F(FootingViews, EnvelopePressuresOverTheStandardCombinations) {
  PressureFooting t;
  Bind(t);
  // Combinations 2 and 3 (numbers 1 and 2) are the standard ones; 3 ties on the largest pmax.
  t.R(1).m_fPavg = 200, t.R(1).m_fPmax = 300, t.R(1).m_fPmin = 100;
  t.R(2).m_fPavg = 220, t.R(2).m_fPmax = 300, t.R(2).m_fPmin = 90;
  t.R(0).m_fPavg = 999;  // basic, not listed
  drawer.targetCombKind = 2;
  DrawKind(*t.f, 315);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, L"Pk,avg=220.0(3)\\PPk,max=300.0(2)\\PPk,min=100.0(2)");
  DrawKind(*t.f, 316);
  texts = Texts();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, L"Pk,avg=200.0(2)\\PPk,max=300.0(2)\\PPk,min=90.0(3)");
  drawer.targetCombKind = 0;
  DrawKind(*t.f, 315);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(FootingViews, ChineseCodeBearingAgainstFaAndTwelveTenths) {
  const struct {
    float pavg, pmax;
    bool fail;
  } cases[] = {{200, 240, false}, {200, 240.1f, true}, {200.1f, 210, true}};
  for (const auto& c : cases) {
    PressureFooting t;
    Bind(t);
    t.f->m_pDijiCap->fa = 200;
    t.R(1).m_fPavg = c.pavg, t.R(1).m_fPmax = c.pmax;
    DrawKind(*t.f, 304);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(LayerOf(texts[0]), c.fail ? L"不符合要求的计算结果" : L"计算结果1") << c.pavg << " " << c.pmax;
    EXPECT_NE(texts[0].text.find(L"[fa=200.0]"), std::wstring::npos);
  }
}

TEST_F(FootingViews, AciBearingRaisedForOneLateralLoad) {
  // Dead + wind: 200 / 260 × 1.33 = 1.023 passes; dead + live + wind: 200 / 260 = 0.77 fails.
  const struct {
    double live;
    const wchar_t* text;
    bool fail;
  } cases[] = {{0.0, L"\\PPk,max=260.0(1)\\P[ξa*fak=266.0]", false}, {1.0, L"\\PPk,max=260.0(1)\\P[fak=200.0]", true}};
  for (const auto& c : cases) {
    OneFooting t(2, {{2400, 2400, 700}});
    t.s.M().m_nCodeType = 2;
    AddCases(t.s.M(), {103});
    t.Combine({{2, {1.0, c.live, 1.0}}});
    Bind(t);  // the run takes the edition and the lists
    t.f->m_pDijiCap->fa = 200;
    t.f->GetResult(0, 1)->m_fPmax = 260;
    DrawKind(*t.f, 304);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.text);
    EXPECT_EQ(LayerOf(texts[0]), c.fail ? L"不符合要求的计算结果" : L"计算结果1");
  }
}

TEST_F(FootingViews, ZeroShareOverTheCombinationsWithoutBuoyancy) {
  PressureFooting t;
  Bind(t);
  t.R(1).m_fZeroArea = 0.10f;
  t.R(2).m_fZeroArea = 0.16f;
  DrawKind(*t.f, 306);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"A0/A=16.0%(3)");
  EXPECT_TRUE(texts[0].color == huxColor::ColorCFG[12]);
}

TEST_F(FootingViews, ModelWithoutCombinationsDrawsNoResult) {
  OneFooting t(2, {{2400, 2400, 700}});
  Bind(t);
  BuildCombKindLists();
  drawer.targetCombKind = 1;
  for (int kind : {304, 305, 306, 315, 316, 402, 406, 611, 612, 613}) {
    DrawKind(*t.f, kind);
    EXPECT_TRUE(Ents().empty()) << kind;
  }
}

TEST_F(FootingViews, MomentsShearAndSettlementTexts) {
  PressureFooting t;
  Bind(t);
  t.R(0).m_fMxMax = 364.5f, t.R(0).m_fMyMax = 250.0f, t.R(0).m_fVs = -225.4f;
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 1;
  DrawKind(*t.f, 401);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, L"364.5");
  EXPECT_EQ(texts[0].align, 48);
  EXPECT_EQ(texts[1].text, L"250.0");
  EXPECT_EQ(texts[1].align, 16);
  EXPECT_NEAR(texts[1].angle, std::numbers::pi / 2, 1e-12);
  DrawKind(*t.f, 406);
  texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"225(1)");
  t.f->m_dSettle = 23.46;
  DrawKind(*t.f, 501);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, L"23.5");
}

TEST_F(FootingViews, ReinforcementLabelsPerEdition) {
  const struct {
    int code, kind;
    const wchar_t *x, *y;
  } cases[] = {{0, 802, L"12.5(X底)", L"10.0(Y底)"},
               {0, 803, L"0.15(X底)", L"0.12(Y底)"},
               {1, 802, L"12.5X底", L"10.0Y底"},
               {1, 803, L"0.15(X底)", L"0.12(Y底)"},
               {2, 802, L"12.5(两侧:8.0)", L"10.0"}};
  for (const auto& c : cases) {
    OneFooting t(2, {{2400, 2400, 700}});
    t.s.M().m_nCodeType = c.code;
    Bind(t);  // the run takes the edition
    const auto fill = [](auto& s) {
      s.m_fAsx = 1250, s.m_fAsy = 1000;
      s.m_fRsx = 0.0015f, s.m_fRsy = 0.0012f;
    };
    if (c.code == 0) fill(*t.f->m_pSect);
    if (c.code == 1) fill(*(t.f->m_pSectEU = new CDujiSectEU()));
    if (c.code == 2) {
      fill(*(t.f->m_pSectUS = new CDujiSectUS()));
      t.f->m_pSectUS->m_fAsx2 = 800;
    }
    DrawKind(*t.f, c.kind);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u) << c.code << " " << c.kind;
    EXPECT_EQ(texts[0].text, c.x) << c.code << " " << c.kind;
    EXPECT_EQ(texts[1].text, c.y) << c.code << " " << c.kind;
    EXPECT_EQ(texts[0].align, 48);
    EXPECT_EQ(texts[1].align, 16);
    EXPECT_EQ(LayerOf(texts[0]), L"独基标注");
  }
}

TEST_F(FootingViews, OverReinforcedFootingOnTheFailureLayerAndNothingInSlabMode) {
  OneFooting t(2, {{2400, 2400, 700}});
  Bind(t);
  t.f->m_pSect->m_fRsx = 0.05f;
  DrawKind(*t.f, 803);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, L"5.00(X底)");
  EXPECT_EQ(LayerOf(texts[0]), L"不符合要求的计算结果");
  drawer.printer->nModel = 1;
  DrawKind(*t.f, 803);
  EXPECT_TRUE(Ents().empty());
}

TEST_F(FootingViews, BeamSectionsReadAlongTheText) {
  OneFooting t(8, {{3600, 1600, 700}});
  Bind(t);
  t.def->m_nBeamB1 = 500;
  t.def->m_nBeamH1 = 1000;
  t.f->m_pDujiLiang = new CDujiLiang();
  CDujiLiang& b = *t.f->m_pDujiLiang;
  b.m_nDujiIndex = 0;
  b.m_nBeamNum = 1;
  const float top[3] = {1000, 2000, 3000};
  for (int i = 0; i < 3; ++i) {
    b.m_pBeam1Sect[i]->m_fAsu = top[i];
    b.m_pBeam1Sect[i]->m_fAsd = 500;
    b.m_pBeam1Sect[i]->m_fAsv1 = 100.0f * (i + 1);
  }
  const struct {
    gePoint2d a, z;
    const wchar_t* upper;
  } cases[] = {{{-1800, 0}, {1800, 0}, L"G:3.00\\P10.0-20.0-30.0"}, {{1800, 0}, {-1800, 0}, L"G:3.00\\P30.0-20.0-10.0"}};
  for (const auto& c : cases) {
    b.m_lnBeam1 = geLine2d(c.a, c.z);
    DrawKind(*t.f, 802);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].text, c.upper);
    EXPECT_EQ(texts[2].align, 17);
    EXPECT_NEAR(texts[2].angle, 0.0, 1e-12);
    EXPECT_EQ(texts[3].text, L"5.0-5.0-5.0");
    EXPECT_EQ(texts[3].align, 49);
    EXPECT_EQ(LayerOf(texts[2]), L"地基梁");
  }
  // Stirrup ratio: 300 mm² / 200 mm spacing / 500 mm width = 0.3 %.
  EXPECT_NEAR(b.GetBeam1_Rsv(t.s.M()), 0.003f, 1e-7);
}

TEST_F(FootingViews, BeamFootingTagsItsOutlineAndBeamAxis) {
  OneFooting t(8, {{3600, 1600, 700}});
  Bind(t);
  t.def->m_nBeamB1 = 500;
  t.def->m_nBeamH1 = 1000;
  t.f->CalcuDujiLiangPara(t.s.M());
  ASSERT_NE(t.f->m_pDujiLiang, nullptr);
  drawer.printer->bDuji = 1;
  drawer.printer->nDrawKind = 0;
  t.f->Draw(&drawer);
  ASSERT_EQ(CountKind(huxEntityKind::PolyCurve2d), 1);
  ASSERT_EQ(CountKind(huxEntityKind::Line), 1);
  for (const auto& e : Ents()) {
    if (e.kind == huxEntityKind::PolyCurve2d) {
      EXPECT_EQ(e.xdata.count(L"qz_DujiLiang"), 1u);
      continue;
    }
    EXPECT_EQ(LayerOf(e), L"地基梁");
    ASSERT_EQ(e.xdata.count(L"qz_DujiLiang_L"), 1u);
    const huxXDataArray& xd = e.xdata.at(L"qz_DujiLiang_L");
    ASSERT_EQ(xd.GetCount(), 3);
  }
}

TEST_F(FootingViews, MeshFootingTextsGoBelowTheBaseAndTopBarsOnTheirLayer) {
  // Below the base: B/2 + 0.14 h = 1200 + 70 mm along local −y; turned half round, along +y with code 16.
  const struct {
    double deg, y;
    int align;
  } cases[] = {{0, -1270, 48}, {180, 1270, 16}};
  for (const auto& c : cases) {
    PressureFooting t(c.deg);
    Bind(t);
    t.f->m_bFeaPlate = 1;
    t.f->m_nRegion = 0;
    ASSERT_EQ(t.f->IsFea(t.s.M()), 1);
    drawer.nCurResult = 1;
    drawer.nCurResultKind = 1;
    DrawKind(*t.f, 301);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u) << c.deg;  // no corner texts
    EXPECT_EQ(texts[0].align, c.align);
    EXPECT_NEAR(texts[0].pts[0].x, 0.0, 1e-6);
    EXPECT_NEAR(texts[0].pts[0].y, c.y, 1e-6);
    t.f->m_nRegion = -1;
    DrawKind(*t.f, 301);
    EXPECT_TRUE(Ents().empty());
  }
  OneFooting t(2, {{2400, 2400, 700}});
  Bind(t);
  t.f->m_bFeaPlate = 1;
  t.f->m_pSect->m_fAsx = 1250, t.f->m_pSect->m_fAsx_top = 600;
  t.f->m_pSect->m_fAsy = 1000, t.f->m_pSect->m_fAsy_top = 500;
  DrawKind(*t.f, 802);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  const wchar_t* want[4] = {L"6.0(X顶)", L"\\P12.5(X底)", L"5.0(Y顶)", L"\\P10.0(Y底)"};
  const wchar_t* layer[4] = {L"独基顶筋标注", L"独基标注", L"独基顶筋标注", L"独基标注"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].text, want[i]);
    EXPECT_EQ(LayerOf(texts[i]), layer[i]);
  }
  // The y texts read at π/2 and sit 1.4 h = 700 mm off along the turned local y (−x).
  EXPECT_NEAR(texts[2].angle, std::numbers::pi / 2, 1e-12);
  EXPECT_NEAR(texts[2].pts[0].x, -700.0, 1e-6);
  EXPECT_NEAR(texts[2].pts[0].y, 0.0, 1e-6);
  EXPECT_NEAR(texts[0].pts[0].x, 0.0, 1e-6);
}

TEST_F(FootingViews, LoadCaseCornersWithTheWaterproofSlabShare) {
  PressureFooting t;
  Bind(t);
  t.f->m_aCaseResult.Add(new CDujiResult());
  CDujiResult& r = *t.f->m_aCaseResult[0];
  r.m_fPavg = 999, r.m_fPmax = 999, r.m_fPmin = 999;
  const float corner[4] = {100, 200, 300, 400};
  for (int i = 0; i < 4; ++i) r.m_fPCorner[i] = corner[i];
  auto* fsb = new CDujiResult();
  for (int i = 0; i < 4; ++i) fsb->m_fPCorner[i] = 10;
  t.f->m_aFsbResult.Add(fsb);
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  const struct {
    int sw;
    const wchar_t* text;
  } cases[] = {{0, L"Pk,avg=250.0\\PPk,max=400.0\\PPk,min=100.0"}, {1, L"Pk,avg=260.0\\PPk,max=410.0\\PPk,min=110.0"}};
  for (const auto& c : cases) {
    drawer.bReactionWithFsbLoad = c.sw;
    DrawKind(*t.f, 301);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, c.text) << c.sw;
  }
}

TEST_F(FootingViews, RoundingIncrementOnValuesButNotOnTheBearingCheck) {
  PressureFooting t;
  Bind(t);
  t.s.M().m_pCalPara->nRoundDigits = 1;  // a second decimal above 1 carries: increment (4 − 1) × 10⁻² = 0.03
  drawer.UpdateRoundOffsets();
  t.f->m_dSettle = 23.43;
  DrawKind(*t.f, 501);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, L"23.5");
  t.f->m_pDijiCap->fa = 300;
  t.R(1).m_fPavg = 240.02f, t.R(1).m_fPmax = 240.02f;
  DrawKind(*t.f, 304);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, L"Pk,avg=240.0(2)\\PPk,max=240.0(2)\\P[fa=300.0]");
}

// Eurocode's seismic design situation stands among the basic rows: the seismic view draws it with the weight,
// as the book takes it (GB 50007-2011 5.2.2): (1200 + 0.3·400 + 100) / 5.76 = 246.5 kPa, + 200 / 2.304 = 333.3 kPa,
// against faE (GB 50011-2010 4.2.4).
TEST_F(FootingViews, BasicSeismicRowsOfTheEurocodeTableWithTheWeight) {
  OneFooting t(2, {{2400, 2400, 700}});
  t.s.M().m_nCodeType = 1;
  t.f->m_dSelfWeight = 100;
  AddCases(t.s.M(), {106});
  t.SetNodeLoad(2, 0, 0, 0, 200);
  t.Combine({{2, {1.0, 1.0, 0.0}}, {1, {1.0, 0.3, 1.0}}});
  Bind(t);
  DesignAllDuji(*run);
  t.f->m_pDijiCap->faE = 300;
  DrawKind(*t.f, 305);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, L"Pk,avg=246.5(2)\\PPk,max=333.3(2)\\P[faE=300.0]");
}

TEST_F(FootingViews, ColumnSetOutlinesUnderTheTwoOptions) {
  OneFooting t(2, {{2400, 2400, 700}});
  Bind(t);
  CCalPara& p = *t.s.M().m_pCalPara;
  t.f->m_mapColWallSet[1].m_aColumn = {0};
  drawer.printer->bDuji = 1;
  const auto setOutlines = [&] {
    GraphicFunc::ClearCurrentMdl();
    t.f->Draw(&drawer);
    int n = 0;
    for (const auto& e : Ents()) n += LayerOf(e) == L"多边形" ? 1 : 0;
    return n;
  };
  p.nCalOption2 = 2;
  p.nCalOption |= 1u << 16;
  EXPECT_EQ(setOutlines(), 0);  // one column wholly on the footing
  t.f->m_mapColWallSet[2].m_aColumn = {0};
  EXPECT_EQ(setOutlines(), 2);
  p.nCalOption2 = 0;
  EXPECT_EQ(setOutlines(), 0);
}

TEST_F(FootingViews, SettlementOfTheViewAndLocalAxes) {
  OneFooting t(2, {{2400, 2400, 700}});
  Bind(t);
  t.f->m_bFeaPlate = 1;  // drawn also for a mesh footing outside every region
  t.f->m_dSettle = 12.34;
  DrawKind(*t.f, 503);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, L"S=12.3");
  EXPECT_DOUBLE_EQ(Texts()[0].height, 500.0);
  EXPECT_DOUBLE_EQ(t.f->m_dSettle, 12.34);
  GraphicFunc::ClearCurrentMdl();
  drawer.printer->nDrawKind = 0;
  drawer.printer->bDuji = 1;
  t.f->Draw(&drawer);
  const size_t plain = Ents().size();
  drawer.localSystemOn = 1;
  drawer.localSystemKinds = 0x80;
  GraphicFunc::ClearCurrentMdl();
  t.f->Draw(&drawer);
  EXPECT_GT(Ents().size(), plain);
}

TEST_F(FootingViews, FootingWithoutDefinitionEndsOnlyItsOwnDrawing) {
  OneFooting t(2, {{2400, 2400, 700}});
  Bind(t);
  auto* second = new CDuji();
  second->m_nIndex = 1;
  second->m_nDef = 7;  // no such definition
  t.s.M().m_aDuji.InsertAt(0, second);
  t.f->m_nIndex = 1;
  drawer.printer->nDrawKind = 0;
  drawer.printer->bDuji = 1;
  drawer.DrawFootings();
  EXPECT_EQ(CountKind(huxEntityKind::PolyCurve2d), 1);
}

// A 1 m square plate over four new nodes of the model, every node with the same dead-load moments.
void AddMomentPlate(CBaseModel& m, double x0, double mx, double my) {
  auto* p = new CFeaPlate();
  const int k = static_cast<int>(m.m_aFeaPlate.Add(p));
  p->m_nIndex = k;
  p->m_dThick = 500.0;
  p->m_nOwner = 0;
  const double xy[4][2] = {{x0, 0}, {x0 + 1000, 0}, {x0 + 1000, 1000}, {x0, 1000}};
  for (const auto& v : xy) {
    auto* n = new CFeaPoint();
    n->m_pos = gePoint3d(v[0], v[1], 0);
    n->m_aPlate.Add(k);
    n->m_aCaseResult.Add(new CFeaPointResult());
    n->m_aCaseResult[0]->dValue[4] = mx;
    n->m_aCaseResult[0]->dValue[5] = my;
    p->m_aNode.Add(static_cast<int>(m.m_aFeaPoint.Add(n)));
    p->m_poly.AddVertex(gePoint2d(v[0], v[1]));
  }
  p->CalcuGemoPara();
}

TEST_F(FootingViews, MeshFootingMomentsFromItsPlatesNeverCrossZero) {
  OneFooting t(2, {{2400, 2400, 700}});
  Bind(t);
  AddMomentPlate(t.s.M(), 0, 100, 40);
  AddMomentPlate(t.s.M(), 2000, -30, 60);
  t.f->m_aPlate.Add(0);
  t.f->m_aPlate.Add(1);
  t.f->m_bFeaPlate = 1;
  t.f->m_nRegion = 0;
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  DrawKind(*t.f, 401);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  // Along x: smallest −30, largest 100; along y: nothing below 0, largest 60.
  EXPECT_EQ(texts[0].text, L"-30.0\\P100.0");
  EXPECT_EQ(texts[0].align, 48);
  EXPECT_EQ(texts[1].text, L"0.0\\P60.0");
  EXPECT_EQ(texts[1].align, 16);
  t.f->m_aPlate.Add(5);  // no such plate: the footing's drawing ends
  bool thrown = false;
  try {
    t.f->DrawMoment(&drawer);
  } catch (CInvalidArgException* e) {
    e->Delete();
    thrown = true;
  }
  EXPECT_TRUE(thrown);
}

}  // namespace
