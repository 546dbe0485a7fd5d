// Strip footings on the result drawing: the double-wall outline and label sides, the bearing, shear-ratio
// and steel views, and the extended data the pick and hover commands look for.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <string>
#include <vector>

#include "analysis/drawing/LayerTexts.h"
#include "StripModel.h"
#include "drawing/CZiziRedave.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CDijiCap.h"
#include "members/tiaoji/TiaojiSteps.h"

namespace {

bool AnyHas(const std::vector<std::wstring>& texts, const wchar_t* part) {
  for (const std::wstring& t : texts)
    if (t.find(part) != std::wstring::npos) return true;
  return false;
}

class StripDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m;
    g_pDrawer = &drawer;
  }
  void TearDown() override {
    g_pDrawer = nullptr;
    GraphicFunc::ClearCurrentMdl();
    FreeCombKindLists();
    g_pCurModel = m_saved;
  }
  // One footing 2000 × 500 on a 6 m line with a basic and a standard combination.
  CTiaoji& Footing(int kind = 2) {
    b.Node(0, 0);
    b.Node(6000, 0);
    CTiaoji* t = b.Strip(b.Line(0, 1, 240), b.Def(2000, 500, kind));
    b.Cases({101});
    b.Comb({1.0}, 1);
    b.Comb({1.0}, 2);
    b.Results();
    return *t;
  }
  void DrawKind(const CTiaoji& t, int kind) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    t.Draw(&drawer);
  }
  CBaseModel m;
  CBaseModel* m_saved = nullptr;
  StripModel b{m};
  CZiziRedave drawer;
};

// Two walls 240 wide with a gap of 100: the number 170 mm to one side of the midline, the values to the
// other; the second line drawn the other way round is turned so that the outline does not cross itself.
TEST_F(StripDrawing, DoubleWallOutlineAndLabelSides) {
  b.Node(0, 0);
  b.Node(6000, 0);
  b.Node(6000, 580);
  b.Node(0, 580);
  const int l0 = b.Line(0, 1), l1 = b.Line(2, 3);
  const int def = b.Def(1200, 500);
  m.m_aTiaojiDef[def]->bw1 = m.m_aTiaojiDef[def]->bw2 = 240;
  m.m_aTiaojiDef[def]->wSpace = 100;
  CTiaoji* t = b.Strip(l0, def);
  t->m_aExtraGrid.Add(l1);
  CBaseModel decoy;  // the footing's own model gives the grid, not the current one
  g_pCurModel = &decoy;
  t->CalcuTiaojiPos(m);
  ASSERT_EQ(t->m_poly.NumVerts(), 4);
  double area = 0;
  for (int i = 0; i < 4; ++i) {
    const gePoint2d p = t->m_poly[i], q = t->m_poly[(i + 1) % 4];
    area += p.x * q.y - q.x * p.y;
  }
  EXPECT_NEAR(std::fabs(area) / 2, 6000.0 * 580, 1e-6);  // not self-crossing
  EXPECT_NEAR(t->m_line.Point1().y, 290.0, 1e-9);
  EXPECT_NEAR(t->m_line.Point2().y, 290.0, 1e-9);
  EXPECT_NEAR(t->m_pt.y, 290.0, 1e-9);
  const double number = t->GetLabelPoint(m, true).y, value = t->GetLabelPoint(m, false).y;
  EXPECT_NEAR(std::fabs(number - 290.0), 170.0, 1e-9);
  EXPECT_NEAR(value - 290.0, -(number - 290.0), 1e-9);
  // Two further lines: a single-line footing.
  t->m_aExtraGrid.Add(l1);
  t->CalcuTiaojiPos(m);
  EXPECT_NEAR(t->m_pt.y, 0.0, 1e-9);
}

TEST_F(StripDrawing, OutlineCarriesTheFootingNumber) {
  CTiaoji& t = Footing();
  drawer.printer->bTiaoji = 1;
  drawer.printer->bTiaojiNum = 1;
  DrawKind(t, 0);
  std::uint64_t layer = 0;
  ASSERT_EQ(GraphicFunc::GetLayerIDByName(L"条基", &layer), 0);
  huxSelection sel{huxFilter(hucEntOnLayer(layer))};
  GraphicFunc::FilterEntities(sel);
  ASSERT_EQ(sel.Ids().size(), 1u);
  huxXData data;
  ASSERT_EQ(GraphicFunc::GetXDataAt(sel.Ids()[0], L"qz_Tiaoji", 0, data), 0);
  EXPECT_EQ(data.Int(), 0);
  EXPECT_TRUE(AnyHas(TextStringsOnLayer(L"条基标注"), L"TJ-1"));
}

// fa 200, faE 260, A'/A 0.9, largest seismic pressures 220 and 270: 220/0.9 < 260 and 300 ≤ 1.2 · 260.
TEST_F(StripDrawing, SeismicBearingCheckStaysOnTheValueLayer) {
  CTiaoji& t = Footing();
  g_CombKindLists.StandSeismicCombs.RemoveAll();
  g_CombKindLists.StandSeismicCombs.Add(1);
  t.m_pDijiCap->fa = 200;
  t.m_pDijiCap->faE = 260;
  t.m_dAreaRatio = 0.9;
  CTiaojiResult& r = *t.GetResult(1, 1);
  r.m_fPkAvg = 220;
  r.m_fPkMax = 270;
  DrawKind(t, 305);
  const auto ok = TextStringsOnLayer(L"计算结果1");
  EXPECT_TRUE(AnyHas(ok, L"[faE=260]"));
  EXPECT_TRUE(AnyHas(ok, L"Pk,max=270(2)"));
  EXPECT_TRUE(AnyHas(ok, L"A'/A=90%"));
  r.m_fPkMax = 290;  // 322 > 312
  DrawKind(t, 305);
  EXPECT_TRUE(AnyHas(TextStringsOnLayer(L"不符合要求的计算结果"), L"[faE=260]"));
}

// ACI 318M-14, fak 180, ξa 1.33: standard seismic rows (1) D + Ex with pk,max 230 <= ξa·fak = 239.4 (ratio 0.961)
// and (2) D + 0.75L + 0.75Ex with 190 > fak 180 (1.056): (2) governs and fails; at 170 (0.944) row (1) governs
// and holds.
TEST_F(StripDrawing, AciSeismicBearingTakesEachRowsOwnAllowablePressure) {
  b.Node(0, 0);
  b.Node(6000, 0);
  CTiaoji& t = *b.Strip(b.Line(0, 1, 240), b.Def(2000, 500));
  b.Cases({101, 102, 105});
  b.Comb({1.0, 0.0, 1.0}, 2);
  b.Comb({1.0, 0.75, 0.75}, 2);
  b.Results();
  m.m_nCodeType = 2;
  m.m_pCalPara->UsSoilCapModify = 1.33;
  t.m_pDijiCap->fk = 180;
  t.m_dAreaRatio = 1.0;
  t.GetResult(0, 1)->m_fPkMax = 230;
  CTiaojiResult& r = *t.GetResult(1, 1);
  r.m_fPkMax = 190;
  DrawKind(t, 305);
  const auto failed = TextStringsOnLayer(L"不符合要求的计算结果");
  EXPECT_TRUE(AnyHas(failed, L"Pk,max=190(2)"));
  EXPECT_TRUE(AnyHas(failed, L"fak=180"));
  r.m_fPkMax = 170;
  DrawKind(t, 305);
  const auto ok = TextStringsOnLayer(L"计算结果1");
  EXPECT_TRUE(AnyHas(ok, L"Pk,max=230(1)"));
  EXPECT_TRUE(AnyHas(ok, L"[ξa*fak=239]"));
}

TEST_F(StripDrawing, ShearRatioAndSteelViews) {
  CTiaoji& t = Footing(1);
  t.GetResult(0, 1)->m_fShearRatio = 0.99f;
  DrawKind(t, 612);
  EXPECT_TRUE(AnyHas(TextStringsOnLayer(L"不符合要求的计算结果"), L"0.99(1)"));
  t.GetResult(0, 1)->m_fShearRatio = 1.5f;
  DrawKind(t, 612);
  EXPECT_TRUE(AnyHas(TextStringsOnLayer(L"计算结果1"), L"1.50(1)"));
  // Plain concrete: no steel, 0 plus the offset on the number layer.
  drawer.dValueOffset = 0.0;
  DrawKind(t, 802);
  EXPECT_TRUE(AnyHas(TextStringsOnLayer(L"条基标注"), L"0.0"));
  EXPECT_TRUE(TextStringsOnLayer(L"不符合要求的计算结果").empty());
}

}  // namespace
