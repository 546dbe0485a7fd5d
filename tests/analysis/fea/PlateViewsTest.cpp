// Plate texts, hatches and attribute tags of the result views by draw kind.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "FeaPlateFixture.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFsbModel.h"
#include "fea/FeaServices.h"
#include "model/MarkArrays.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "members/raft/CRaft.h"
#include "model/CLoadComb.h"
#include "model/CPlateLoadDef.h"
#include "model/CPlateThickDef.h"
#include "model/CZivPoly.h"

namespace plate_views_test {

namespace {

enum class Tint { Layer, Def, Low };

class PlateViews : public FeaPlateFixture {
 protected:
  void SetUp() override {
    GraphicFunc::ClearCurrentMdl();
    drawer.textSize = 500;
    drawer.nDecimals = 1;
    AddCases(M(), {101});
  }
  static std::vector<drawing::Entity>& Entities() { return drawing::Current().entities; }
  static std::wstring LayerOf(const drawing::Entity& e) {
    huxLayer layer;
    GraphicFunc::GetLayerAt(e.layer, layer);
    return layer.GetName();
  }
  static Tint TintOf(const drawing::Entity& e) {
    if (e.color == huxColor::ColorCFG[11]) return Tint::Def;
    if (e.color == huxColor::ColorCFG[14]) return Tint::Low;
    EXPECT_TRUE(e.color.IsByLayer());
    return Tint::Layer;
  }
  // Key of the entity's one tag and its items as "number/kind key".
  static std::wstring TagOf(const drawing::Entity& e) {
    if (e.xdata.empty()) return L"";
    EXPECT_EQ(e.xdata.size(), 1u);
    const auto& [key, items] = *e.xdata.begin();
    std::wstring s = key + L":" + std::to_wstring(items.GetAt(0).Int());
    if (items.GetSize() > 1) s += L"/" + items.GetAt(1).String();
    return s;
  }
  std::vector<drawing::Entity> DrawKind(CFeaPlate& p, int kind) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    p.Draw(&drawer);
    return Entities();
  }
  // Combination c = 1.0 × case 0 with the plate's case value v, in the standard non-seismic list.
  void AddStandardComb(CFeaPlate& p, double v) {
    auto* comb = new CLoadComb();
    comb->nIndex = 0;
    comb->nType = 2;
    comb->arrCoff.Add(1.0);
    comb->arrLoadType.Add(101);
    M().m_aLoadComb.Add(comb);
    SetCase(p, v);
    g_CombKindLists.StandNonSeismicCombs.Add(0);
    g_CombKindLists.StandCombs.Add(0);
  }
  static void SetCase(CFeaPlate& p, double v) {
    while (p.m_aCaseResult.GetSize() < 1) p.m_aCaseResult.Add(new CFeaPlateResult());
    p.m_aCaseResult[0]->dValue[0] = v;
  }
  CZiziRedave drawer;
};

}  // namespace

TEST_F(PlateViews, OneTextPerKindWithLayerColourAndTag) {
  CFeaPlate& p = *AddSquarePlate(1000);
  p.m_dThick = 600;
  p.m_nThickDef = 10001;  // automatic definition: layer colour
  p.m_dSoilK = 20000;
  p.m_dCurK = 15000;
  p.m_dDead = 12.5;
  p.m_dLive = 3.0;
  p.m_nLiveDef = 5;       // named but not in the table: own value, definition colour
  p.m_dSoilCover = 18.0;
  p.m_dSettle[0] = 23.46;
  p.m_dSettlePress = 87.6;
  p.m_dShow[0] = 36.0;
  p.m_bSoilSupport = 1;
  p.m_dSoilKt = 0.0;      // no own tension modulus: definition colour
  SetCase(p, 0.3);
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  drawer.printer->bValueText = 1;
  struct Case {
    int kind;
    const wchar_t* layer;
    std::wstring text;
    Tint tint;
    std::wstring tag;
  };
  const Case cases[] = {
      {103, L"板元", L"20000", Tint::Layer, L"qz_SoilKc:0/qz_FeaPlate"},
      {104, L"板元", L"0", Tint::Def, L"qz_SoilKt:0/qz_FeaPlate"},
      {108, L"板元", L"15000", Tint::Layer, L"qz_SoilKcF:0/qz_FeaPlate"},
      {113, L"计算结果1", L"600", Tint::Layer, L"qz_PlateThickText:0/qz_FeaPlate"},
      {208, L"板元", L"12.5", Tint::Layer, L"qz_PlateDeadLoad:0/qz_FeaPlate"},
      {209, L"板元", L"3.0", Tint::Def, L"qz_PlateLiveLoad:0/qz_FeaPlate"},
      {224, L"板元", L"18.0", Tint::Layer, L"qz_SoilG:0/qz_FeaPlate"},
      {301, L"计算结果1", L"0.3", Tint::Low, L""},
      {501, L"计算结果1", L"23.5", Tint::Layer, L""},
      {504, L"计算结果1", L"36.0", Tint::Layer, L""},
      {506, L"计算结果1", L"88", Tint::Layer, L""},
      {807, L"计算结果1", L"0.4", Tint::Layer, L""},  // 36 mm²/m × 0.01
      {999, L"", L"", Tint::Layer, L""},
  };
  for (const Case& c : cases) {
    const auto es = DrawKind(p, c.kind);
    if (c.text.empty()) {
      EXPECT_TRUE(es.empty()) << c.kind;
      continue;
    }
    ASSERT_EQ(es.size(), 1u) << c.kind;
    EXPECT_EQ(LayerOf(es[0]), c.layer) << c.kind;
    EXPECT_EQ(es[0].text, c.text) << c.kind;
    EXPECT_EQ(TintOf(es[0]), c.tint) << c.kind;
    EXPECT_EQ(TagOf(es[0]), c.tag) << c.kind;
    EXPECT_EQ(es[0].height, 100.0) << c.kind;
    EXPECT_EQ(es[0].pts[0].x, 500.0) << c.kind;
  }
  // A value of 0.5 is no longer small; a plate on a pile node shows no settlement.
  SetCase(p, 0.5);
  EXPECT_EQ(TintOf(DrawKind(p, 301)[0]), Tint::Layer);
}

// The attribute texts read the definitions of the run's model: a decoy made current without them would
// show the plates' own values (dead 3.0, live 1.5).
TEST_F(PlateViews, AttributeTextsTakeTheRunsModelUnderADecoyCurrentModel) {
  CFeaPlate& p = *AddSquarePlate(1000);
  p.m_dDead = 3.0;
  p.m_dLive = 1.5;
  p.m_nDeadDef = 7;
  p.m_nLiveDef = 8;
  for (const auto [id, value] : {std::pair{7, 12.5}, std::pair{8, 4.0}}) {
    auto* def = new CPlateLoadDef();
    def->nId = id;
    def->dValue = value;
    M().m_mapPlateLoadDef[id] = def;
  }
  CBaseModel decoy;
  for (const auto& [kind, text] : {std::pair{208, L"12.5"}, std::pair{209, L"4.0"}}) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    CBaseModel* const saved = g_pCurModel;
    g_pCurModel = &decoy;
    p.Draw(&drawer);
    g_pCurModel = saved;
    ASSERT_EQ(Entities().size(), 1u) << kind;
    EXPECT_EQ(Entities()[0].text, text) << kind;
  }
}

TEST_F(PlateViews, ThicknessHatchTakesTheDefinitionColourAndGreyWithoutOne) {
  CFeaPlate& p = *AddSquarePlate(1000);
  auto* def = new CPlateThickDef();
  def->m_nID = 10001;
  def->m_dThick = 600;
  def->m_nColor = 0x3020A0;
  M().m_mapPlateThickDef.SetAt(10001, def);
  p.m_nThickDef = 10001;
  drawer.printer->bValueHatch = 1;
  auto es = DrawKind(p, 113);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(es[0].kind, huxEntityKind::Hatch);
  EXPECT_EQ(LayerOf(es[0]), L"板元填充");
  EXPECT_EQ(es[0].color.GetCOLORREF(), 0x3020A0u);
  EXPECT_EQ(TagOf(es[0]), L"qz_PlateThickHatch:0/qz_FeaPlate");
  p.m_nThickDef = 7;  // not in the table
  es = DrawKind(p, 113);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(es[0].color.GetCOLORREF(), 0x969696u);
}

// A main-model plate inside a waterproof slab shows its uplift as 0: low water untagged in the layer
// colour, high water tagged and in the definition colour; a plate outside shows its own value.
TEST_F(PlateViews, UpliftOfAPlateUnderAWaterproofSlabShowsZero) {
  CFeaPlate& p = *AddSquarePlate(1000);
  p.m_dLowWater = 25.0;
  p.m_dHighWater = 40.0;
  p.m_nLowWaterDef = 3;
  p.m_nHighWaterDef = 4;
  auto* slab = new CRaft();
  slab->nMainRaftId = kWaterproofSlab;
  for (auto [x, y] : {std::pair{-100.0, -100.0}, {2000.0, -100.0}, {2000.0, 2000.0}, {-100.0, 2000.0}})
    slab->m_poly.AddVertex(gePoint2d(x, y));
  M().m_aRaft.Add(slab);
  auto es = DrawKind(p, 210);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(es[0].text, L"0.0");
  EXPECT_EQ(TintOf(es[0]), Tint::Layer);
  EXPECT_EQ(TagOf(es[0]), L"");
  es = DrawKind(p, 211);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(es[0].text, L"0.0");
  EXPECT_EQ(TintOf(es[0]), Tint::Def);
  EXPECT_EQ(TagOf(es[0]), L"qz_PlateHighWaterLoad:0/qz_FeaPlate");
  slab->nMainRaftId = kMainRaft;
  es = DrawKind(p, 210);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(es[0].text, L"25.0");
  EXPECT_EQ(TintOf(es[0]), Tint::Def);
  EXPECT_EQ(TagOf(es[0]), L"qz_PlateLowWaterLoad:0/qz_FeaPlate");
}

// The drawer's plate pass marks the plates in a waterproof slab for the water-load views only while it
// draws: the plate inside shows 0, the one outside its own uplift, and no marks remain afterwards.
TEST_F(PlateViews, PlatePassMarksThePlatesInAWaterproofSlabWhileItDraws) {
  CFeaPlate& in = *AddSquarePlate(1000);
  CFeaPlate& out = *AddSquarePlate(1000);
  out.m_poly.TranslateBy(geVector2d(5000, 0));
  out.m_pt = gePoint2d(5500, 500);
  for (CFeaPlate* p : {&in, &out}) p->m_dLowWater = 25.0;
  auto* slab = new CRaft();
  slab->nMainRaftId = kWaterproofSlab;
  for (auto [x, y] : {std::pair{-100.0, -100.0}, {2000.0, -100.0}, {2000.0, 2000.0}, {-100.0, 2000.0}})
    slab->m_poly.AddVertex(gePoint2d(x, y));
  M().m_aRaft.Add(slab);
  GraphicFunc::ClearCurrentMdl();
  drawer.printer->nModel = 0;
  drawer.printer->nDrawKind = 210;
  BindRun(drawer);
  drawer.DrawFeaPlates();
  std::vector<std::wstring> texts;
  for (const auto& e : Entities())
    if (!e.text.empty()) texts.push_back(e.text);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"0.0", L"25.0"}));
  EXPECT_EQ(g_pFsbPlateMarks, nullptr);
}

// Pmax against 1.2·fa (GB) or fa (ACI): text above the centre "Pmax(c)" and below "[fa]".
TEST_F(PlateViews, BearingCheckByCodeEdition) {
  CFeaPlate& p = *AddSquarePlate(1000);
  p.m_dSoilK = 20000;
  p.m_dFa = 200;
  AddStandardComb(p, 0);
  struct Case {
    int edition;
    double pmax;
    const wchar_t* layer;
    const wchar_t* text;
  };
  for (const Case& c : {Case{0, 230, L"计算结果1", L"230.0(1)"}, Case{0, 250, L"不符合要求的计算结果", L"250.0(1)"},
                        Case{2, 200, L"计算结果1", L"200.0(1)"}, Case{2, 201, L"不符合要求的计算结果", L"201.0(1)"}}) {
    M().m_nCodeType = c.edition;
    SetCase(p, c.pmax);
    const auto es = DrawKind(p, 304);
    ASSERT_EQ(es.size(), 2u) << c.pmax;
    EXPECT_EQ(es[0].text, c.text);
    EXPECT_EQ(es[0].align, 17);
    EXPECT_EQ(es[1].text, L"[200.0]");
    EXPECT_EQ(es[1].align, 49);
    EXPECT_EQ(LayerOf(es[0]), c.layer) << c.edition << " " << c.pmax;
    EXPECT_EQ(LayerOf(es[1]), c.layer);
  }
  // No modulus, or no standard combination: nothing.
  g_CombKindLists.StandNonSeismicCombs.RemoveAll();
  EXPECT_TRUE(DrawKind(p, 304).empty());
}

TEST_F(PlateViews, WorstCombinationOfTheRegionBecomesTheSelection) {
  CFeaPlate& p = *AddSquarePlate(1000);
  p.m_dSoilK = 20000;
  AddStandardComb(p, 142.0);
  auto* poly = new CZivPoly();
  poly->m_nWorstComb = 0;
  M().m_aZivPoly.Add(poly);
  p.m_nRegion = 0;
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  p.m_aCaseResult[0]->dValue[0] = 71.0;  // the combination is 1.0 × this case
  const auto es = DrawKind(p, 306);
  BindRun(drawer);
  EXPECT_EQ(drawer.nCurResultKind, 1);
  BindRun(drawer);
  EXPECT_EQ(drawer.nCurResult, 0);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(es[0].text, L"71.0");
  EXPECT_EQ(p.m_aCombResult.GetSize() > 0 ? p.m_aCombResult[0] : nullptr, nullptr);  // freed after the read
}

TEST_F(PlateViews, EnvelopeAsTwoLineTextWithItsCombination) {
  CFeaPlate& p = *AddSquarePlate(1000);
  AddStandardComb(p, -12.3);
  drawer.dValueOffset = 0.5;
  drawer.targetCombKind = 2;
  auto es = DrawKind(p, 315);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(es[0].kind, huxEntityKind::MText);
  EXPECT_EQ(es[0].text, L"-11.8\\P(1)");
  EXPECT_NEAR(es[0].lineSpace, 0.7, 1e-12);
  drawer.targetCombKind = 3;
  EXPECT_TRUE(DrawKind(p, 315).empty());
}

// The four sets around the centre: x top above (16), x bottom below (48), y texts turned a quarter.
TEST_F(PlateViews, FourReinforcementSetsTakeTheirAlignments) {
  CFeaPlate& p = *AddSquarePlate(1000);
  const auto es = DrawKind(p, 811);
  ASSERT_EQ(es.size(), 4u);
  const int aligns[4] = {16, 48, 17, 17};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(es[s].align, aligns[s]) << s;
    EXPECT_NEAR(es[s].angle, s < 2 ? 0.0 : std::numbers::pi / 2, 1e-12) << s;
  }
  // Set 2 stands one text height (100 mm) against the local x direction.
  EXPECT_NEAR(es[2].pts[0].x, 400.0, 1e-9);
  EXPECT_NEAR(es[2].pts[0].y, 500.0, 1e-9);
  EXPECT_NEAR(es[3].pts[0].x, 500.0, 1e-9);
  // An axis turned by π reads the other way: set 2 then stands on the other side, below the point.
  p.m_dAngle = std::numbers::pi;
  const auto turned = DrawKind(p, 811);
  ASSERT_EQ(turned.size(), 4u);
  EXPECT_EQ(turned[2].align, 49);
  EXPECT_NEAR(turned[2].pts[0].x, 400.0, 1e-9);
}

// Waterproof-slab plates tag their outline and modulus texts with their own kind key, so picks on them
// never reach the main-model plate of the same number.
TEST_F(PlateViews, WaterproofSlabPlatesCarryTheirOwnKindKey) {
  CFeaPlate& p = *AddSquarePlate(1000);
  p.m_bFsb = 1;
  p.m_dSoilK = 5000;
  p.m_bSoilSupport = 1;
  drawer.printer->bFeaPlate = 1;
  for (int kind : {103, 104, 108}) {
    const auto es = DrawKind(p, kind);
    ASSERT_EQ(es.size(), 2u) << kind;
    EXPECT_EQ(TagOf(es[0]), L"qz_FsbPlate:0");
    EXPECT_EQ(TagOf(es[1]).substr(TagOf(es[1]).find(L'/')), L"/qz_FsbPlate") << kind;
  }
  // The post-cast-strip plate draws its outline there and its number on the plate layer.
  p.m_bFsb = 0;
  p.m_bHjd = 1;
  drawer.printer->bFeaPlateNum = 1;
  const auto es = DrawKind(p, 0);
  ASSERT_EQ(es.size(), 2u);
  EXPECT_EQ(LayerOf(es[0]), L"后浇带");
  EXPECT_EQ(LayerOf(es[1]), L"板元");
  EXPECT_EQ(es[1].text, L"1");
}

}  // namespace plate_views_test
