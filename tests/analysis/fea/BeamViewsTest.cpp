// Beam-element texts and tags of the result views: moduli, grade, bearing checks by code edition,
// base-pressure envelopes.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <string>

#include "analysis/model/ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "model/CLoadComb.h"

namespace beam_views_test {

namespace {

class BeamViews : public ::testing::Test {
 protected:
  void SetUp() override {
    GraphicFunc::ClearCurrentMdl();
    drawer.textSize = 500;
    drawer.nDecimals = 1;
    AddCases(M(), {101, 101});
    beam = new CFeaBeam();
    beam->m_nIndex = static_cast<int>(M().m_aFeaBeam.Add(beam));
    beam->m_line = geLine2d(gePoint2d(0, 0), gePoint2d(4000, 0));
    beam->m_pt = gePoint2d(2000, 0);
    beam->m_bSoil = 1;
    beam->m_nRegion = -1;
  }
  void TearDown() override { FreeCombKindLists(); }
  CBaseModel& M() { return scope.M(); }
  static std::vector<drawing::Entity>& Entities() { return drawing::Current().entities; }
  static std::wstring LayerOf(const drawing::Entity& e) {
    huxLayer layer;
    GraphicFunc::GetLayerAt(e.layer, layer);
    return layer.GetName();
  }
  static std::wstring TagOf(const drawing::Entity& e) {
    if (e.xdata.empty()) return L"";
    const auto& [key, items] = *e.xdata.begin();
    std::wstring s = key + L":" + std::to_wstring(items.GetAt(0).Int());
    if (items.GetSize() > 1) s += L"/" + items.GetAt(1).String();
    return s;
  }
  std::vector<drawing::Entity> DrawKind(int kind) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    beam->Draw(&drawer);
    return Entities();
  }
  // Case i: base pressure p at every section but the first, which takes first.
  void SetCase(int i, double p, double first) {
    while (beam->m_aCaseResult.GetSize() <= i) beam->m_aCaseResult.Add(new CFeaBeamResult());
    for (int j = 0; j < 9; ++j) beam->m_aCaseResult[i]->dValue[0][j] = j == 0 ? first : p;
  }
  // Combination of both cases with the two coefficients and the load types given.
  int AddComb(double c0, double c1, int type1 = 101) {
    auto* comb = new CLoadComb();
    comb->nIndex = static_cast<int>(M().m_aLoadComb.GetSize());
    comb->nType = 2;
    comb->arrCoff.Add(c0);
    comb->arrCoff.Add(c1);
    comb->arrLoadType.Add(101);
    comb->arrLoadType.Add(type1);
    M().m_aLoadComb.Add(comb);
    g_CombKindLists.StandNonSeismicCombs.Add(comb->nIndex);
    g_CombKindLists.StandCombs.Add(comb->nIndex);
    return comb->nIndex;
  }
  void AddFoundationBeam(double fa, double ratio) {
    auto* d = new CDiliang();
    d->m_pDijiCap = new CDijiCap();
    d->m_pDijiCap->fa = fa;
    d->m_dAreaRatio = ratio;
    beam->m_nDiliang = static_cast<int>(M().m_aDiliang.Add(d));
  }
  MainModelScope scope;
  CZiziRedave drawer;
  CFeaBeam* beam = nullptr;
};

}  // namespace

// Pavg 180 (combination 1) and Pmax 230 (combination 2) against fa 200: 230 ≤ 1.2 × 200 passes; 250 fails.
TEST_F(BeamViews, BearingCheckOfMeanAndMaximum) {
  AddFoundationBeam(200, 1.0);
  AddComb(1.0, 0.0);
  AddComb(0.0, 1.0);
  SetCase(0, 180, 180);
  struct Case {
    double peak;
    const wchar_t* layer;
    const wchar_t* text;
  };
  for (const Case& c : {Case{230, L"计算结果1", L"Pk,avg=180.0(1)\\PPk,max=230.0(2)\\Pfa=200.0\\PA'/A=100%"},
                        Case{250, L"不符合要求的计算结果", L"Pk,avg=180.0(1)\\PPk,max=250.0(2)\\Pfa=200.0\\PA'/A=100%"}}) {
    SetCase(1, 150, c.peak);  // trapezoidal mean (peak/2 + 7.5 × 150)/8 stays below 180
    const auto es = DrawKind(304);
    ASSERT_EQ(es.size(), 1u) << c.peak;
    EXPECT_EQ(es[0].kind, huxEntityKind::MText);
    EXPECT_EQ(es[0].text, c.text);
    EXPECT_EQ(LayerOf(es[0]), c.layer);
    EXPECT_EQ(es[0].height, 50.0);
  }
  // No foundation beam: nothing.
  beam->m_nDiliang = -1;
  EXPECT_TRUE(DrawKind(304).empty());
}

// ACI: fak 150, r 1.0; gravity Pmax 140 → 150/140 = 1.071, wind Pmax 170 → 1.33 × 150/170 = 1.174.
TEST_F(BeamViews, AciBearingTakesTheSmallestRatio) {
  M().m_nCodeType = 2;
  AddFoundationBeam(150, 1.0);
  SetCase(0, 140, 140);
  SetCase(1, 0, 0);
  AddComb(1.0, 0.0);
  AddComb(170.0 / 140.0, 1.0, 104);  // the wind case carries no pressure
  auto es = DrawKind(304);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(es[0].text, L"Pk,max=140.0(1)\\Pfak=150.0\\PA'/A=100%");
  EXPECT_EQ(LayerOf(es[0]), L"计算结果1");
  // The wind combination governs once the gravity pressure is lower: 1.33 × 150 = 199.5.
  SetCase(0, 100, 100);
  AddComb(0.0, 0.0);
  M().m_aLoadComb[1]->arrCoff[0] = 1.9;  // 190 kPa → 1.33 × 150/190 = 1.05 < 150/100
  es = DrawKind(304);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(es[0].text, L"Pk,max=190.0(2)\\P[ξa*fak=199.5]\\PA'/A=100%");
  for (CFeaBeamResult* r : beam->m_aCombResult) EXPECT_EQ(r, nullptr);  // every built result freed
}

TEST_F(BeamViews, EnvelopeAddsTheOffsetAwayFromZero) {
  SetCase(0, -12.3, -12.3);
  AddComb(1.0, 0.0);
  drawer.dValueOffset = 0.5;
  drawer.targetCombKind = 2;
  auto es = DrawKind(315);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(es[0].text, L"-12.8\\P(1)");
  drawer.targetCombKind = 0;
  EXPECT_TRUE(DrawKind(315).empty());
}

TEST_F(BeamViews, ModuliGradeAndTags) {
  beam->m_dSoilK = 12000;
  beam->m_dSoilKt = 3000;
  beam->m_nRfGradeDef = 10001;
  auto es = DrawKind(103);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(es[0].text, L"12000");
  EXPECT_EQ(LayerOf(es[0]), L"梁元标注");
  EXPECT_EQ(TagOf(es[0]), L"qz_SoilKc:0/qz_FeaBeam");
  beam->m_nRegion = 0;  // inside a raft region: no tension modulus
  es = DrawKind(104);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(es[0].text, L"0");
  EXPECT_EQ(TagOf(es[0]), L"qz_SoilKt:0/qz_FeaBeam");
  EXPECT_TRUE(DrawKind(306).empty());  // region 0 or more: no smallest pressure
  es = DrawKind(114);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_TRUE(es[0].color.IsByLayer());
  EXPECT_EQ(es[0].align, 17);
  beam->m_nRfGradeDef = 5;
  es = DrawKind(114);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(es[0].color, huxColor::ColorCFG[11]);
  EXPECT_EQ(TagOf(es[0]), L"qz_RfGradeText:0/qz_FeaBeam");
  // A waterproof-slab element: its own line key and grade key, the modulus key of beams.
  beam->m_bFsb = 1;
  drawer.printer->bFeaBeam = 1;
  es = DrawKind(103);
  ASSERT_EQ(es.size(), 4u);  // line, two end points, text
  EXPECT_EQ(TagOf(es[0]), L"qz_FsbFeaBeam:0");
  EXPECT_EQ(TagOf(es[3]), L"qz_SoilKc:0/qz_FeaBeam");
  es = DrawKind(114);
  ASSERT_EQ(es.size(), 4u);
  EXPECT_EQ(TagOf(es[3]), L"qz_RfGradeText:0/qz_FsbBeam");
}

// The foundation beam's drawing writes its soil-supported elements' settlement (501) and mean node
// displacement (502) on "计算结果1"; nodes sinking 240 kN / 20000 kN/m = 12 mm and 300 / 20000 = 15 mm
// give −13.5, shown with the offset 0.5 as −13.0; an element without soil support and a number outside the list show nothing.
TEST_F(BeamViews, FoundationBeamShowsItsElementsSettlementAndDisplacement) {
  for (double reaction : {240.0, 300.0}) {
    auto* n = new CFeaPoint();
    n->m_aCaseResult.Add(new CFeaPointResult());
    n->m_aCaseResult[0]->dValue[3] = -reaction / 20000.0 * 1000.0;
    beam->m_aNode.Add(static_cast<int>(M().m_aFeaPoint.Add(n)));
  }
  beam->m_dSettle = 23.4;
  auto* bare = new CFeaBeam();
  bare->m_nIndex = static_cast<int>(M().m_aFeaBeam.Add(bare));
  bare->m_dSettle = 50.0;
  auto* d = new CDiliang();
  d->m_aFeaBeam.Add(beam->m_nIndex);
  d->m_aFeaBeam.Add(bare->m_nIndex);
  d->m_aFeaBeam.Add(99);
  M().m_aDiliang.Add(d);
  drawer.printer->bDiliangByChain = 0;
  drawer.printer->nModel = 0;
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  drawer.dValueOffset = 0.5;
  struct Case {
    int kind;
    std::vector<std::wstring> texts;
  };
  for (const Case& c : {Case{501, {L"23.9"}}, Case{502, {L"-13.0"}}, Case{103, {}}}) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = c.kind;
    BindRun(drawer);
    drawer.DrawFoundationBeams();
    std::vector<std::wstring> texts;
    for (const auto& e : Entities())
      if (!e.text.empty()) {
        texts.push_back(e.text);
        EXPECT_EQ(LayerOf(e), L"计算结果1") << c.kind;
      }
    EXPECT_EQ(texts, c.texts) << c.kind;
  }
}

}  // namespace beam_views_test
