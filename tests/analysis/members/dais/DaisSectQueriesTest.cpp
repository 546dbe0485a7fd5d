// Section result sets of pile caps: governing sections per bar layer, first-order ratios, two-pile
// envelopes, over-reinforcement and the reinforcement labels of the plan drawing.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "model/RunContext.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/pile/CPile.h"
#include "members/dais/DaisDesign.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

constexpr double kSqPi = std::numbers::pi;

class DaisSectSets : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    g_pCurModel->m_pCalPara->nBHC[CCalPara::kDAIS] = 50;
    g_pCurModel->m_pCalPara->m_nFBeamSteelSpace = 200.0f;
    para = g_pMainModel->m_pCalPara;
  }
  void TearDown() override {
    DeleteMainModel();
    g_pCurModel = nullptr;
  }
  const CCalPara* para = nullptr;  // cover 50 mm, stirrup spacing 200 mm
};

CDaisSect::SecM Bottom(float theta, float b0, float h0, float asCalc, float asMin = 0, int face = 0) {
  CDaisSect::SecM r;
  r.type = 0;
  r.face = face;
  r.theta = theta;
  r.b = b0;
  r.b0 = b0;
  r.h0 = h0;
  r.AsCalc = asCalc;
  r.AsMin = asMin;
  return r;
}

DaisSecMd BottomD(float theta, float b0, float d, float asCalc, float asMin = 0) {
  DaisSecMd r;
  r.theta = theta;
  r.b = r.b0 = b0;
  r.d = d;
  r.AsCalc = asCalc;
  r.AsMin = asMin;
  return r;
}

TEST_F(DaisSectSets, EmptyBendingListGivesNoSectionAndTheStoredRatios) {
  CDaisSect s;
  s.Rsx = 0.003f;
  s.Rsy_top = 0.004f;
  const std::vector<int> picks = {s.GetWorstSecMx(),        s.GetWorstSecMy_top(),      s.GetMinRatioSecMx(),
                                  s.GetMinRatioSecMy_top(), s.GetEnvelopeSecMx(),       s.GetEnvelopeSecMy_top(),
                                  s.GetMinAreaSecMx(para),  s.GetMinAreaSecMy_top(para)};
  for (int p : picks) EXPECT_EQ(p, -1);
  EXPECT_EQ(s.GetRsxAtMinAreaSec(para), 0.003f);
  EXPECT_EQ(s.GetRsyAtMinAreaSec_top(para), 0.004f);
  for (float v : {s.GetAs_TwoPile(), s.GetAsv_TwoPile(para), s.GetAsh_TwoPile(para), s.GetRs_TwoPile(),
                  s.GetRsv_TwoPile(para), s.GetRsh_TwoPile(para)})
    EXPECT_EQ(v, -1.0f);
}

TEST_F(DaisSectSets, GoverningBendingSectionsOfTheChineseSet) {
  CDaisSect s;
  // 0 and 1: both across x (θ 0 and π), 1000 wide, 1000 mm²/m: equal required steel, the later one is the
  // worst x section.
  s.m_SecM.Add(Bottom(0.0f, 1000, 940, 1000, 500));
  s.m_SecM.Add(Bottom(static_cast<float>(kSqPi), 1000, 940, 1000, 200));
  EXPECT_EQ(s.GetWorstSecMx(), 1);
  // Minimum steel 500 against 200.
  EXPECT_EQ(s.GetMinRatioSecMx(), 0);
  // Gross areas (940 + 50 + 10) × 1000 equal, required steel equal: the later.
  EXPECT_EQ(s.GetMinAreaSecMx(para), 1);
  // More required steel in the first: it governs the envelope although its minimum is the larger too.
  s.m_SecM[0].AsCalc = 1200;
  EXPECT_EQ(s.GetWorstSecMx(), 0);
  EXPECT_EQ(s.GetEnvelopeSecMx(), 0);
  EXPECT_EQ(s.GetMinAreaSecMx(para), 0);  // equal areas, larger steel
  // No section carries y bars.
  EXPECT_EQ(s.GetWorstSecMy(), 0);
  // No top section: the layer has records but none qualifies, index 0.
  EXPECT_EQ(s.GetWorstSecMx_top(), 0);
  // A section at 90° to x never carries x bars; alone it gives 0 here and -1 in the EC2 set.
  CDaisSect only;
  only.m_SecM.Add(Bottom(static_cast<float>(kSqPi / 2), 1000, 940, 1000));
  EXPECT_EQ(only.GetWorstSecMx(), 0);
  EXPECT_EQ(only.IsSecMx(0), 0);
  EXPECT_EQ(only.IsSecMy(0), 1);
  CDaisSectEU eu;
  eu.m_SecM.Add(BottomD(static_cast<float>(kSqPi / 2), 1000, 940, 1000));
  EXPECT_EQ(eu.GetWorstSecMx(), -1);
  EXPECT_EQ(eu.GetWorstSecMy(), 0);
}

TEST_F(DaisSectSets, MinimumRatioOfEc2PicksByMinimumSteelAlone) {
  CDaisSectEU s;
  // 60°: As,min = 2000·300/1000 = 600 mm² against 1000·400/1000 = 400 mm² at 0°.
  s.m_SecM.Add(BottomD(0.0f, 1000, 900, 800, 400));
  s.m_SecM.Add(BottomD(static_cast<float>(kSqPi / 3), 2000, 900, 100, 300));
  EXPECT_EQ(s.GetMinRatioSecMx(), 1);
  EXPECT_EQ(s.GetWorstSecMx(), 0);  // 800 against 0.5·100
}

TEST_F(DaisSectSets, FirstOrderRatioOverTheMinimumAreaSection) {
  CDaisSect s;
  s.m_SecM.Add(Bottom(0.0f, 2000, 940, 1500));
  s.Asx = 1500;
  s.Rsx_top = 0.002f;
  s.Areax = 3.0e6f;
  // (2000/1000)·1500 / ((940 + 60)·2000) = 0.0015.
  EXPECT_NEAR(s.GetRsxAtMinAreaSec(para), 0.0015, 1e-7);
  s.m_SecM.Add(Bottom(0.0f, 2000, 940, 0, 0, 1));
  // Top: 0.002·3e6 / (1000·2000) = 0.003.
  EXPECT_NEAR(s.GetRsxAtMinAreaSec_top(para), 0.003, 1e-7);
}

TEST_F(DaisSectSets, TwoPileEnvelopes) {
  CDaisSect s;
  CDaisSect::SecTwoPile r;
  r.b = 400;
  r.h0 = 900;
  r.as = 100;
  r.AsCalc = 2000;
  r.RsMin = 0.002f;
  r.AsvCalc = 50;
  r.RsvMin = 0.001f;
  r.AshCalc = 10;
  r.RshMin = 0.0005f;
  s.m_SecTwoPile.Add(r);
  // Spacing 200: As max(2000, 0.002·400·1000); Asv max(50, 200·0.001·400); Ash max(10, 200·0.0005·400);
  // Rs max(0.002, 2000/(400·1000)); Rsv max(0.001, 50/(200·400)); Rsh max(0.0005, 10/80000).
  EXPECT_NEAR(s.GetAs_TwoPile(), 2000.0, 1e-3);
  EXPECT_NEAR(s.GetAsv_TwoPile(para), 80.0, 1e-3);
  EXPECT_NEAR(s.GetAsh_TwoPile(para), 40.0, 1e-3);
  EXPECT_NEAR(s.GetRs_TwoPile(), 0.005, 1e-7);
  EXPECT_NEAR(s.GetRsv_TwoPile(para), 0.001, 1e-7);
  EXPECT_NEAR(s.GetRsh_TwoPile(para), 0.0005, 1e-7);
  r.AsvCalc = 99999;
  s.m_SecTwoPile.Add(r);
  EXPECT_EQ(s.GetRsv_TwoPile(para), 99999.0f);
  EXPECT_EQ(s.GetVBigThanVmax_TwoPile(), 0);
  s.m_SecTwoPile[1].V = 10;
  s.m_SecTwoPile[1].Vmax = 9;
  EXPECT_EQ(s.GetVBigThanVmax_TwoPile(), 1);
  // EC2: no horizontal bars; As over b·d.
  CDaisSectEU eu;
  CDaisSectEU::SecTwoPile e;
  e.b = 400;
  e.d = 900;
  e.as = 100;
  e.AsCalc = 500;
  e.RsMin = 0.002f;
  eu.m_SecTwoPile.Add(e);
  EXPECT_EQ(eu.GetAsh_TwoPile(para), -1.0f);
  EXPECT_EQ(eu.GetRsh_TwoPile(para), -1.0f);
  EXPECT_NEAR(eu.GetAs_TwoPile(), 720.0, 1e-3);  // 0.002·400·900
  EXPECT_NEAR(eu.GetRs_TwoPile(), 0.002, 1e-7);  // 500/(400·1000) = 0.00125 below the minimum
}

TEST_F(DaisSectSets, PresetsInitializeBarLayoutAndNames) {
  CDaisSect s;
  s.m_SecM.SetSize(2);
  s.ResetSecM();
  EXPECT_EQ(s.m_SecM[1].type, -1);
  EXPECT_EQ(s.m_SecM[1].face, -1);
  EXPECT_EQ(s.m_SecM[1].comb, -1);
  EXPECT_EQ(s.m_SecM[1].b, FLT_MAX);
  struct Layout {
    std::vector<int> types;
    int direction;
  };
  const Layout layouts[] = {{{1, 3}, 1}, {{0, 0}, 0}, {{1, 4}, 2}, {{1, 1}, 0}, {{3}, 1}, {{0, 0, 0}, 0}};
  for (const Layout& l : layouts) {
    CDaisSect t;
    for (int type : l.types) {
      CDaisSect::SecM r;
      r.type = type;
      t.m_SecM.Add(r);
    }
    EXPECT_EQ(t.GetSteelBarDirection(), l.direction) << l.types.size();
  }
  s.Asx = 5;
  s.Areax = 7;
  s.bx = 1000;
  s.m_SecQ.SetSize(3);
  s.Initialize();
  EXPECT_EQ(s.Asx, 0.0f);
  EXPECT_EQ(s.Areax, 0.0f);
  EXPECT_EQ(s.m_SecM.GetSize(), 0);
  EXPECT_EQ(s.m_SecQ.GetSize(), 0);
  EXPECT_EQ(CDaisSectBase::GetSecN_MemberID(0), CString(L"Z-1"));
  EXPECT_EQ(CDaisSectBase::GetSecN_MemberID(10000), CString(L"W-1"));
  EXPECT_EQ(CDaisSectBase::GetSecN_MemberID(20000), CString(L"ZH-1"));
  EXPECT_EQ(CDaisSectBase::GetSecMType(6), CString());
  EXPECT_EQ(CDaisSectBase::GetSecMType(4), CString(L"TRI_1"));
  EXPECT_EQ(CDaisSectBase::GetSecQType(7), CString(L"FEA"));
  EXPECT_EQ(GetDaisCheckTypeName(4), CString(L"FEA"));
  EXPECT_EQ(GetDaisCheckTypeName(-1), CString(L"FEA"));
  EXPECT_EQ(GetDaisCheckTypeName(3), CString(L"SP"));
}

TEST_F(DaisSectSets, OverReinforcementAgainstFourPercent) {
  CDais cap;
  cap.m_nCalcuType = 16;
  CDaisSect& s = *cap.m_pSect;
  struct Case {
    float rsx, rsy;
    int over;
  };
  // Without sections the stored ratios decide; exactly 4 % is not over.
  const Case cases[] = {{0.04f, 0.0f, 0}, {0.0f, 0.0401f, 1}, {0.03f, 0.03f, 0}};
  for (const Case& c : cases) {
    s.Rsx = c.rsx;
    s.Rsy = c.rsy;
    EXPECT_EQ(cap.IsOverReinforced(*g_pMainModel), c.over) << c.rsx << " " << c.rsy;
  }
  EXPECT_EQ(cap.IsOverReinforcedY(*g_pMainModel), 0);
  // With a section: 0.02 · 3e6 mm² of steel over (940 + 60)·1000 = 6 % although the ratio is 2 %.
  s.Rsx = 0.02f;
  s.Rsy = 0.0f;
  s.Areax = 3.0e6f;
  s.m_SecM.Add(Bottom(0.0f, 1000, 940, 0));
  EXPECT_EQ(cap.IsOverReinforcedX(*g_pMainModel), 1);
  s.Areax = 1.0e6f;
  EXPECT_EQ(cap.IsOverReinforcedX(*g_pMainModel), 0);
  // Two-pile caps: a failed stirrup design over-reinforces a beam-like cap (either sign), a deep one only
  // with the positive failure value.
  cap.m_nCalcuType = 3;
  s.Rsx = 0.01f;
  s.Asx_top = -1.0f;
  s.Rsy = -99999.0f;
  EXPECT_EQ(cap.IsOverReinforced(*g_pMainModel), 1);
  s.Asx_top = 5.0f;
  EXPECT_EQ(cap.IsOverReinforced(*g_pMainModel), 0);
  s.Rsy = 99999.0f;
  EXPECT_EQ(cap.IsOverReinforced(*g_pMainModel), 1);
  // The edition's set decides: under EC2 the empty EC2 set is not over.
  g_pCurModel->m_nCodeType = 1;
  cap.m_pSectEU = new CDaisSectEU();
  EXPECT_EQ(cap.IsOverReinforced(*g_pMainModel), 0);
  cap.m_pSectEU->Rsy = 99999.0f;
  EXPECT_EQ(cap.IsOverReinforcedTwoPile_EU(), 1);
  g_pCurModel->m_nCodeType = 0;
}

// ---- reinforcement labels ----

std::wstring DaisLayerOf(std::uint64_t id) {
  huxLayer layer;
  GraphicFunc::GetLayerAt(id, layer);
  return layer.GetName();
}

class DaisSteelLabels : public DaisSectSets {
 protected:
  void SetUp() override {
    DaisSectSets::SetUp();
    GraphicFunc::ClearCurrentMdl();
    cap = new CDais();
    cap->m_nIndex = 0;
    cap->m_pt = gePoint2d(1000, 2000);
    g_pCurModel->m_aDais.Add(cap);
    drawer.textSize = 100;
  }
  void TearDown() override {
    GraphicFunc::ClearCurrentMdl();
    DaisSectSets::TearDown();
  }
  std::vector<drawing::Entity> Texts() {
    std::vector<drawing::Entity> out;
    for (const auto& e : drawing::Current().entities)
      if (e.kind == huxEntityKind::Text || e.kind == huxEntityKind::MText) out.push_back(e);
    return out;
  }
  CDais* cap = nullptr;
  CZiziRedave drawer;
};

TEST_F(DaisSteelLabels, TopAndBottomPairsAtTheCentre) {
  cap->m_nCalcuType = 17;
  CDaisSect& s = *cap->m_pSect;
  s.Asx = 1234;
  s.Asy = 2000;
  s.Asx_top = 500;
  s.Asy_top = 600;
  BindRun(drawer);
  cap->DrawAs(&drawer);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 4u);
  // Areas per metre × 0.01 with one decimal: 12.3, 20.0, 5.0, 6.0; at angle 0 the x pair stands at the
  // centre itself, the y pair (90°) is moved by 1.4 h = 140 across.
  EXPECT_EQ(t[0].text, L"5.0(X顶)");
  EXPECT_EQ(t[1].text, L"\\P12.3(X底)");
  EXPECT_EQ(DaisLayerOf(t[0].layer), L"承台顶筋标注");
  EXPECT_EQ(DaisLayerOf(t[1].layer), L"承台标注");
  EXPECT_DOUBLE_EQ(t[0].pts[0].x, 1000);
  EXPECT_DOUBLE_EQ(t[0].pts[0].y, 2000);
  EXPECT_EQ(t[2].text, L"6.0(Y顶)");
  EXPECT_EQ(t[3].text, L"\\P20.0(Y底)");
  EXPECT_NEAR(t[2].pts[0].x, 1000 - 140, 1e-9);
  EXPECT_NEAR(t[2].pts[0].y, 2000, 1e-9);
  EXPECT_NEAR(t[2].angle, kSqPi / 2, 1e-12);
  // An over-reinforced cap puts every label on the failing layer.
  GraphicFunc::ClearCurrentMdl();
  s.Rsx = 0.05f;
  BindRun(drawer);
  cap->DrawRs(&drawer);
  for (const auto& e : Texts()) EXPECT_EQ(DaisLayerOf(e.layer), L"不符合要求的计算结果");
  EXPECT_EQ(Texts()[1].text, L"\\P5.00(X底)");  // 5 % with two decimals
}

TEST_F(DaisSteelLabels, TwoPileCapsByTheirReinforcementKind) {
  cap->m_nCalcuType = 3;
  for (double x : {-900.0, 900.0}) {
    CPile* p = new CPile();
    p->m_pt = gePoint2d(1000 + x, 2000);
    cap->m_aPile.Add(static_cast<int>(g_pCurModel->m_aPile.Add(p)));
  }
  CDaisSect& s = *cap->m_pSect;
  s.Asx = 1500;
  s.Asy = 99999;
  s.Asx_top = -200;
  BindRun(drawer);
  cap->DrawAs(&drawer);
  auto t = Texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text, L"15.0(底)");
  EXPECT_EQ(t[1].text, L"99999(箍)");
  EXPECT_EQ(t[1].align, 17);
  // Deep member: one text of three lines, secondary values with two decimals.
  GraphicFunc::ClearCurrentMdl();
  s.Asy = 300;
  s.Asx_top = 250;
  BindRun(drawer);
  cap->DrawAs(&drawer);
  t = Texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, L"15.0(底)\\P3.00(竖向分布)\\P2.50(水平分布)");
  EXPECT_EQ(t[0].align, 33);
  // A section too shallow for its shear: only the warning.
  GraphicFunc::ClearCurrentMdl();
  CDaisSect::SecTwoPile r;
  r.V = 10;
  r.Vmax = 5;
  s.m_SecTwoPile.Add(r);
  BindRun(drawer);
  cap->DrawRs(&drawer);
  t = Texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, L"截面高度不足（V>Vmax）");
}

}  // namespace

namespace {

// A cap analysed by plates settles one-metre strips at its worst bottom and top sections: h = 940 + 60,
// area 1e6 mm² per metre; ρp 0.15 % raises the layers below it (800 and 300 mm²/m) to 1500 mm²/m.
TEST_F(DaisSectSets, PlateCapSettlesMetreStripsWithTheMinimumRatio) {
  CBaseModel& m = *g_pCurModel;
  m.m_pCalPara->MINGJ[CCalPara::kDAIS] = 0.0015f;
  CDais* cap = new CDais();
  m.m_aDais.Add(cap);
  cap->m_bFea = 1;
  cap->m_nCalcuType = 16;
  for (int i = 0; i < 4; ++i) cap->m_aPile.Add(i);
  CDaisSect& s = *cap->m_pSect;
  const float half = static_cast<float>(kSqPi / 2);
  s.m_SecM.Add(Bottom(0.0f, 1000, 940, 800));
  s.m_SecM.Add(Bottom(half, 1000, 940, 2000));
  s.m_SecM.Add(Bottom(0.0f, 1000, 940, 300, 0, 1));
  s.m_SecM.Add(Bottom(half, 1000, 940, 3000, 0, 1));
  g_CombKindLists.BasicCombs.Add(0);
  SettleAllDaisReinforcement(RunContextOf(m, nullptr, g_CombKindLists, -1, {}));
  g_CombKindLists = CCombKindLists();
  EXPECT_FLOAT_EQ(s.Areax, 1.0e6f);
  EXPECT_FLOAT_EQ(s.bx, 1000.0f);
  EXPECT_FLOAT_EQ(s.Asx, 1500.0f);
  EXPECT_FLOAT_EQ(s.Rsx, 0.0015f);
  EXPECT_FLOAT_EQ(s.Asy, 2000.0f);
  EXPECT_FLOAT_EQ(s.Rsy, 0.002f);
  EXPECT_FLOAT_EQ(s.Asx_top, 1500.0f);
  EXPECT_FLOAT_EQ(s.Asy_top, 3000.0f);
  EXPECT_FLOAT_EQ(s.Rsy_top, 0.003f);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(s.m_SecM[i].AsMin, 1500.0f) << i;
  // A two-pile cap takes the envelopes of its beam sections and minus the stirrup spacing.
  CDais* two = new CDais();
  m.m_aDais.Add(two);
  two->m_nCalcuType = 3;
  two->m_aPile.Add(0);
  two->m_aPile.Add(1);
  CDaisSect::SecTwoPile r;
  r.b = 400;
  r.h0 = 900;
  r.as = 100;
  r.AsCalc = 2000;
  two->m_pSect->m_SecTwoPile.Add(r);
  two->m_pSect->Areax = 7;
  g_CombKindLists.BasicCombs.Add(0);
  SettleAllDaisReinforcement(RunContextOf(m, nullptr, g_CombKindLists, -1, {}));
  g_CombKindLists = CCombKindLists();
  EXPECT_FLOAT_EQ(two->m_pSect->Asx, 2000.0f);
  EXPECT_FLOAT_EQ(two->m_pSect->Rsx, 0.005f);
  EXPECT_FLOAT_EQ(two->m_pSect->Asy_top, -200.0f);
  EXPECT_FLOAT_EQ(two->m_pSect->Areax, 7.0f);
}

TEST_F(DaisSectSets, TwoPileDirectionRunsFromTheFirstPileToTheSecond) {
  CBaseModel& m = *g_pCurModel;
  for (gePoint2d pt : {gePoint2d(1000, 500), gePoint2d(-1000, -1500)}) {
    auto* p = new CPile();
    p->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
    p->m_pt = pt;
    m.m_aPile.Add(p);
  }
  CDais cap;
  cap.m_aPile.Add(0);
  cap.m_aPile.Add(1);
  // (−2000, −2000) from the first pile: −135°; only two-pile calculation types answer.
  for (int type : {3, 4, 5}) {
    cap.m_nCalcuType = type;
    double angle = 9.0;
    EXPECT_EQ(cap.GetTwoPileAngle(m, angle), 0);
    EXPECT_NEAR(angle, type == 5 ? 9.0 : -0.75 * kSqPi, 1e-12) << type;
  }
  cap.m_aPile[1] = 7;  // a pile the model does not hold
  cap.m_nCalcuType = 3;
  double angle = 9.0;
  cap.GetTwoPileAngle(m, angle);
  EXPECT_EQ(angle, 9.0);
}

}  // namespace
