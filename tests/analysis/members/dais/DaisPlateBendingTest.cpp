// Bending of pile caps analysed by plates: the plate moments of the cap's sections and the steel of the
// governing plate, under the Chinese codes and ACI 318M-14, against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "analysis/fea/FeaPlateFixture.h"
#include "analysis/model/DecoyGlobals.h"
#include "model/RunContext.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "members/dais/DaisLoads.h"
#include "session/StagedRunEntries.h"
#include "fea/CFsbModel.h"

namespace {

class DaisPlateBending : public FeaPlateFixture {
 protected:
  void SetUp() override {
    CCalPara& p = P();
    p.nBetonLevel[CCalPara::kDAIS] = 30;  // C30: fc 14.3
    p.nSteelLevel[CCalPara::kDAIS] = 4;   // HRB400: fy 360, fyk 400
    p.nBHC[CCalPara::kDAIS] = 40;         // 50 to the bars: h0 450 in a 500 plate
    p.MINGJ[CCalPara::kDAIS] = 0.0015;
    p.Safety = 1.1f;
    p.m_nAverage_JDWJ = 2;  // plain means of the nodes
    AddCases(M(), {101});
    AddComb(M(), 1, {1.0});
    g_CombKindLists.BasicNonSeismicCombs.Add(0);
    g_CombKindLists.BasicCombs.Add(0);
  }
  // A 1000 mm cap plate, 500 thick, whose nodes carry Mx and My (kN·m/m) in the one load case.
  CFeaPlate* Plate(double mx, double my) {
    CFeaPlate* p = AddSquarePlate(1000);
    p->m_nOwner = 10000;
    SetNodeCase(*p, 0, {.mx = mx, .my = my});
    return p;
  }
  CDais& Cap(double angle) {
    CDais* c = new CDais();
    c->m_nIndex = static_cast<int>(M().m_aDais.Add(c));
    c->m_dAng = angle;
    auto* r = new CDaisResult();
    r->m_nKind = 1;
    c->m_aCombResult.Add(r);
    return *c;
  }
  // The four plate sections of the cap (face codes 0 to 3), each on the plate that needs most steel on
  // its face.
  void Sections(const CDais& c, DaisBendSect s[4]) {
    const int plateFace[4] = {1, 3, 0, 2};
    for (int k = 0; k < 4; ++k) {
      s[k].kind = 2;
      s[k].side = k;
      s[k].plate = c.GetMaxReinforcePlate(*g_pMainModel, g_CombKindLists, plateFace[k]);
      s[k].chord = s[k].width = 1000;
      s[k].h0 = 450;
    }
  }
};

// GB 50010-2010 6.2.10 by hand, b 1000: αs = M/(α1 fc b h0²), ξ = 1 − √(1 − 2αs), As = α1 fc b ξ h0 / fy.
double DaisGbArea(double m, double h0) {
  const double a = m * 1e6 / (14.3 * 1000 * h0 * h0);
  return 14.3 * 1000 * (1 - std::sqrt(1 - 2 * a)) * h0 / 360.0;
}

TEST_F(DaisPlateBending, GoverningPlateKeepsItsOwnValues) {
  CDais& c = Cap(0.0);
  CFeaPlate* a = Plate(100, 0);
  CFeaPlate* b = Plate(200, -150);
  c.m_aPlate.Add(a->m_nIndex);
  c.m_aPlate.Add(b->m_nIndex);
  b->m_dAngle = 0.4;
  b->m_dShow[0] = 7.0;
  EXPECT_EQ(c.GetMaxReinforcePlate(M(), g_CombKindLists, 1), b->m_nIndex);  // bottom x
  EXPECT_EQ(c.GetMaxReinforcePlate(M(), g_CombKindLists, 2), b->m_nIndex);  // top y
  EXPECT_EQ(b->m_dAngle, 0.4);
  EXPECT_EQ(b->m_dShow[0], 7.0);
  CDais& bare = Cap(0.0);
  EXPECT_EQ(bare.GetMaxReinforcePlate(M(), g_CombKindLists, 1), -1);
}

TEST_F(DaisPlateBending, ChineseCodesStripsFromThePlateMoments) {
  struct Case {
    double angle, mx1, my1, mx2, my2;
  };
  // The cap's x axis along the plates' x at 0, along their y at π/2.
  const Case cases[] = {{0.0, 100, 0, 200, -150}, {std::numbers::pi / 2, 0, 100, -150, 200}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.angle);
    CDais& c = Cap(k.angle);
    c.m_aPlate.Add(Plate(k.mx1, k.my1)->m_nIndex);
    c.m_aPlate.Add(Plate(k.mx2, k.my2)->m_nIndex);
    DaisBendSect s[4];
    Sections(c, s);
    c.m_pSect = new CDaisSect();
    c.m_pSect->m_SecM.SetSize(4);
    c.m_pSect->ResetSecM();
    c.DesignSectBending_GB(RunContextOf(M(), g_pFsbModel, g_CombKindLists, -1, {}), 0, {}, s, 4);
    const CDaisResult& r = *c.GetCombResult(0);
    // Largest bottom and smallest top moments, unfactored; the steel by the plate design with γ0 1.1.
    EXPECT_NEAR(r.Mx, 200.0, 1e-4);
    EXPECT_EQ(r.My, 0.0f);
    EXPECT_EQ(r.Mx_top, 0.0f);
    EXPECT_NEAR(r.My_top, -150.0, 1e-4);
    const double bottom = DaisGbArea(220, 450), top = DaisGbArea(165, 450);  // 1419, 1048
    EXPECT_NEAR(r.Asx, bottom, 0.01 * bottom);
    EXPECT_NEAR(r.Asy_top, top, 0.01 * top);
    EXPECT_EQ(r.Asy, 0.0f);
    const CDaisSect::SecM& x = c.m_pSect->m_SecM[0];
    EXPECT_EQ(x.type, 2);
    EXPECT_EQ(x.face, 0);
    EXPECT_EQ(x.theta, 0.0f);
    EXPECT_NEAR(x.M, 220.0, 1e-3);
    EXPECT_NEAR(x.AsCalc, r.Asx, 1e-3);
    EXPECT_NEAR(x.AsMin, 500 * 1000 * 0.0015, 1e-3);  // (h0 + as) × 1000 × ρp
    const CDaisSect::SecM& y = c.m_pSect->m_SecM[3];
    EXPECT_EQ(y.face, 1);
    EXPECT_NEAR(y.theta, std::numbers::pi / 2, 1e-6);
    EXPECT_NEAR(y.M, -165.0, 1e-3);
    EXPECT_NEAR(y.AsCalc, r.Asy_top, 1e-3);
  }
}

TEST_F(DaisPlateBending, AciStripTakesTheDesignMinimum) {
  M().m_nCodeType = 2;
  CDais& c = Cap(0.0);
  c.m_aPlate.Add(Plate(200, 0)->m_nIndex);
  DaisBendSect s[4];
  Sections(c, s);
  auto* set = new CDaisSectUS();
  c.m_pSectUS = set;
  set->m_SecM.SetSize(1);
  CalcuAllDaisLoads(M(), g_pFsbModel);
  c.DesignSectBending_US(RunContextOf(M(), g_pFsbModel, g_CombKindLists, -1, {}), 0, {}, s, 1);
  // ACI 318M-14 22.2 with φ 0.9 and 0.85 f'c: As = (d − √(d² − 2Mu/(φ 0.85 f'c b))) 0.85 f'c b / fy.
  const double Mu = 220e6, d = 450, fc = 30, fy = 400;
  const double As = (d - std::sqrt(d * d - Mu / (0.3825 * fc * 1000))) * 0.85 * fc * 1000 / fy;  // 1395
  const CDaisResult& r = *c.GetCombResult(0);
  EXPECT_NEAR(r.Asx, As, 0.01 * As);
  EXPECT_NEAR(set->m_SecM[0].AsCalc, As, 0.01 * As);
  // ρmin = max(0.25 √f'c / fy, 1.4 / fy, 0.002 h / d) = 0.0035 over d × 1000.
  EXPECT_NEAR(set->m_SecM[0].AsMin, 0.0035 * 450 * 1000, 1e-2);
  EXPECT_NEAR(set->m_SecM[0].M, 200.0, 1e-3);  // the plate's own moment
}

}  // namespace

namespace {

// Crack-check moments of a cap analysed by plates: the extreme plate moments of the standard dead-and-live
// combination, taken for the anti-floating column too when the model has no such combination.
TEST_F(DaisPlateBending, CrackMomentsFromTheStandardCombination) {
  AddCases(M(), {102});
  AddComb(M(), 2, {1.0, 1.0});
  CDais& c = Cap(0.0);
  c.m_bFea = 1;
  CFeaPlate* p = Plate(100, -30);
  SetNodeCase(*p, 1, {.mx = 20, .my = 0});
  c.m_aPlate.Add(p->m_nIndex);
  for (bool decoyed : {false, true}) {
    for (auto& row : c.m_fCrackM) row[0] = row[1] = 99.0f;
    {
      // The second time on the run's model, the current one a decoy: the same moments.
      const RunContext run = RunContextOf(M(), nullptr, CCombKindLists(), -1, {});
      const std::optional<DecoyGlobals> decoy = decoyed ? std::make_optional<DecoyGlobals>() : std::nullopt;
      CalcuAllFeaDaisMoments(run);
    }
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(c.m_fCrackM[0][k], 120.0, 1e-4) << k << decoyed;  // bottom x
      EXPECT_EQ(c.m_fCrackM[1][k], 0.0f) << k << decoyed;           // top x
      EXPECT_EQ(c.m_fCrackM[2][k], 0.0f) << k << decoyed;           // bottom y
      EXPECT_NEAR(c.m_fCrackM[3][k], -30.0, 1e-4) << k << decoyed;  // top y
    }
  }
}

}  // namespace
