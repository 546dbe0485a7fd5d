// Minimum ratios and settled reinforcement of pile caps, governing sections of the EC2 and ACI sets and
// the per-edition corner-pile, pile-face and two-pile builders, against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/members/punch/PunchTestInputs.h"
#include "model/RunContext.h"
#include "analysis/model/DecoyGlobals.h"
#include "session/StagedRunEntries.h"
#include "analysis/members/dais/DaisCapFixture.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "model/CLoadComb.h"

namespace {

constexpr float kHalfPi = 1.5707964f;

const std::vector<std::pair<double, double>> kFourPiles = {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}};

TEST(DaisRebarMinimum, CivilDefenceMinimumByConcreteGrade) {
  const struct {
    int grade;
    double mingj;
    double rho;
  } rows[] = {{30, 0.0015, 0.0025}, {35, 0.0015, 0.0025}, {40, 0.0015, 0.003}, {60, 0.0015, 0.0035},
              {30, 0.004, 0.004}};
  for (const auto& r : rows) {
    CCalPara p;
    p.nBetonLevel[CCalPara::kDAIS] = r.grade;
    p.MINGJ[CCalPara::kDAIS] = r.mingj;
    EXPECT_NEAR(p.GetRenfangRhoMin(), r.rho, 1e-9) << r.grade << " " << r.mingj;
  }
}

// A four-pile cap with the cases dead, live and civil-defence: combination 0 is 1.3 D + 1.5 L, 1 is
// D + 0.5 L + the civil-defence load (both basic).
struct RenfangCap : OneCap {
  RenfangCap() : OneCap(3000, 3000, 1000, 600, kFourPiles, 400, false) {
    CBaseModel& m = s.M();
    AddCases(m, {108});
    Combine({{1, {1.3, 1.5, 0.0}}, {1, {1.0, 0.5, 1.0}}});
    m.m_pCalPara->MINGJ[CCalPara::kDAIS] = 0.0015;
    m.m_pCalPara->nBetonLevel[CCalPara::kDAIS] = 40;
    cap->CollectPiles(m);
    cap->m_pSect = new CDaisSect();
  }
  // A bottom section across x (theta 0) or y.
  CDaisSect::SecM& Add(bool alongX, float asCalc, int comb, float b = 3000, float b0 = 3000) {
    CDaisSect::SecM r;
    r.face = 0;
    r.theta = alongX ? 0.0f : kHalfPi;
    r.b = b;
    r.b0 = b0;
    r.h0 = 940;
    r.AsCalc = asCalc;
    r.comb = comb;
    cap->m_pSect->m_SecM.Add(r);
    return cap->m_pSect->m_SecM[cap->m_pSect->m_SecM.GetSize() - 1];
  }
};

TEST(DaisRebarMinimum, GoverningSectionFromACivilDefenceCombination) {
  RenfangCap t;
  CCalPara& p = *t.s.M().m_pCalPara;
  p.rfdj = 3;  // civil-defence design, a grade that does not cover the whole cap
  EXPECT_EQ(t.cap->IsGoverningSecRenfang(t.s.M(), 1), 0);  // no section: index -1
  t.Add(true, 1000, 1);
  t.Add(false, 1000, 0);
  ASSERT_EQ(t.cap->IsRfGradeMember(t.s.M()), 0);
  EXPECT_EQ(t.cap->IsGoverningSecRenfang(t.s.M(), 1), 1);
  EXPECT_EQ(t.cap->IsGoverningSecRenfang(t.s.M(), 3), 0);
  EXPECT_EQ(t.cap->IsGoverningSecRenfang(t.s.M(), 0), 1);                   // a rigid cap's top faces refer to record 0
  EXPECT_NEAR(t.cap->GetRhoMin(t.s.M(), g_CombKindLists, 1), 0.003, 1e-9);  // C40
  EXPECT_NEAR(t.cap->GetRhoMin(t.s.M(), g_CombKindLists, 3), 0.0015, 1e-9);
  // Grade 1 covers the whole cap, whatever the section's combination.
  p.rfdj = 1;
  EXPECT_EQ(t.cap->IsRfGradeMember(t.s.M()), 1);
  EXPECT_NEAR(t.cap->GetRhoMin(t.s.M(), g_CombKindLists, 3), 0.003, 1e-9);
  // No civil-defence design at all.
  p.rfdj = 0;
  EXPECT_NEAR(t.cap->GetRhoMin(t.s.M(), g_CombKindLists, 1), 0.0015, 1e-9);
  // A section without steel or with a combination outside the list does not count.
  p.rfdj = 3;
  CDaisSect::SecM& x = t.cap->m_pSect->m_SecM[0];
  for (int comb : {-1, 2, 7}) {
    x.comb = comb;
    EXPECT_EQ(t.cap->IsGoverningSecRenfang(t.s.M(), 1), 0) << comb;
  }
  x.comb = 1;
  x.AsCalc = 1e-7f;
  EXPECT_EQ(t.cap->IsGoverningSecRenfang(t.s.M(), 1), 0);
  EXPECT_EQ(t.cap->IsGoverningSecRenfang(t.s.M(), 5), 0);
  EXPECT_EQ(t.cap->GetFeaKind(t.s.M()), 2);
}

TEST(DaisSettleBars, RigidCapRaisedToTheMinimumPerDirection) {
  // H = 940 + 60 = 1000, b0 2000, b 3000: x T = 2000 × 1500 / 1000 = 3000 mm², Rs 3000 / 2e6 = 0.0015
  // below ρp 0.002, so Asx = 2e6 × 0.002 / 3 = 1333.3; y T = 6000, Rs 0.003 stays, Asy = 6000 / 3.
  for (int rfdj : {0, 1}) {
    RenfangCap t;
    CCalPara& p = *t.s.M().m_pCalPara;
    p.MINGJ[CCalPara::kDAIS] = 0.002;
    p.nBetonLevel[CCalPara::kDAIS] = 30;
    p.rfdj = rfdj;
    t.Add(true, 1500, 0, 3000, 2000);
    t.Add(false, 3000, 0, 3000, 2000);
    {
      // The reinforcement stage's entry on the run's model and lists, the current ones a decoy.
      const RunContext run = RunContextOf(t.s.M(), nullptr, g_CombKindLists, -1, {});
      const DecoyGlobals decoy;
      DesignAllDaisBars(run);
    }
    const CDaisSect& s = *t.cap->m_pSect;
    // Civil-defence grade 1 on C30: 0.0025 in both directions.
    const double rho = rfdj == 0 ? 0.002 : 0.0025;
    EXPECT_NEAR(s.Areax, 2e6, 1e-3) << rfdj;
    EXPECT_NEAR(s.Rsx, rho, 1e-7) << rfdj;
    EXPECT_NEAR(s.Asx, 2e6 * rho / 3, 1e-2) << rfdj;
    EXPECT_NEAR(s.bx, 3000, 1e-6);
    EXPECT_NEAR(s.Rsy, 0.003, 1e-7) << rfdj;
    EXPECT_NEAR(s.Asy, 2000, 1e-2) << rfdj;
    EXPECT_NEAR(s.m_SecM[0].AsMin, rho * 1000 * 1000, 1e-3) << rfdj;
    EXPECT_NEAR(s.m_SecM[1].AsMin, rho * 1000 * 1000, 1e-3) << rfdj;
  }
}

TEST(DaisSettleBars, Ec2MinimumAndDepthMeasure) {
  RenfangCap t;
  CBaseModel& m = t.s.M();
  CCalPara& p = *m.m_pCalPara;
  for (float& f : p.dKL_k) f = 500.0f;
  p.nBetonLevel[CCalPara::kDAIS] = 30;
  p.MINGJ[CCalPara::kDAIS] = 0.0;
  // 0.078 × 30^(2/3) / 500 = 0.078 × 9.6549 / 500.
  const double rho = 0.078 * 9.654894 / 500;
  EXPECT_NEAR(CalcuRhoMin_EC2(p), rho, 1e-8);
  p.MINGJ[CCalPara::kDAIS] = 0.002;
  EXPECT_NEAR(CalcuRhoMin_EC2(p), 0.002, 1e-9);
  p.MINGJ[CCalPara::kDAIS] = 0.0;

  m.m_nCodeType = 1;
  auto* eu = new CDaisSectEU();
  t.cap->m_pSectEU = eu;
  DaisSecMd r;
  r.face = 0;
  r.b = 3000;
  r.b0 = 2000;
  r.d = 940;
  r.AsCalc = 1500;
  eu->m_SecM.Add(r);
  t.cap->SettleReinforcement_US(
      RunContextOf(m, nullptr, g_CombKindLists, -1, {}));  // not the model's edition: nothing changes
  EXPECT_EQ(eu->Areax, 0.0f);
  t.cap->SettleReinforcement(RunContextOf(m, nullptr, g_CombKindLists, -1, {}));
  // EC2 takes d alone: Area 940 × 2000, T 3000 → 0.0015957 above the minimum, As = 3000 / 3.
  EXPECT_NEAR(eu->Areax, 1.88e6, 1e-2);
  EXPECT_NEAR(eu->Rsx, 3000 / 1.88e6, 1e-8);
  EXPECT_NEAR(eu->Asx, 1000, 1e-3);
  EXPECT_NEAR(eu->m_SecM[0].AsMin, rho * 940 * 1000, 1e-2);
}

TEST(DaisSettleBars, AciMinimumFromTheBottomSectionsOfADirection) {
  // The ACI step left AsMin 2700 on a bottom x section of d 900: ρ = 2700 / (900 × 1000) = 0.003 above
  // ρp 0.0015; a top section's larger minimum does not count for a rigid cap. Rs = 1000 / 900e3 is raised:
  // Asx = 900 × 1000 × 0.003 / 1 = 2700.
  RenfangCap t;
  t.s.M().m_nCodeType = 2;
  auto* us = new CDaisSectUS();
  t.cap->m_pSectUS = us;
  for (int face : {0, 1}) {
    DaisSecMd r;
    r.face = face;
    r.b = r.b0 = 1000;
    r.d = 900;
    r.AsCalc = 1000;
    r.AsMin = face == 0 ? 2700 : 9000;
    us->m_SecM.Add(r);
  }
  t.cap->SettleReinforcement(RunContextOf(t.s.M(), nullptr, g_CombKindLists, -1, {}));
  EXPECT_NEAR(us->Rsx, 0.003, 1e-7);
  EXPECT_NEAR(us->Asx, 2700, 1e-2);
  EXPECT_NEAR(us->m_SecM[0].AsMin, 2700, 1e-2);
  EXPECT_NEAR(us->m_SecM[1].AsMin, 2700, 1e-2);
}

TEST(DaisSettleBars, NothingWithoutBasicCombinations) {
  OneCap t(3000, 3000, 1000, 600, kFourPiles, 400, false);
  t.cap->CollectPiles(t.s.M());
  t.cap->m_pSect = new CDaisSect();
  CDaisSect::SecM r;
  r.b = r.b0 = 1000;
  r.h0 = 940;
  r.AsCalc = 500;
  t.cap->m_pSect->m_SecM.Add(r);
  SettleAllDaisReinforcement(RunContextOf(*g_pMainModel, nullptr, g_CombKindLists, -1, {}));
  EXPECT_EQ(t.cap->m_pSect->Asx, 0.0f);
  EXPECT_EQ(t.cap->m_pSect->m_SecM[0].AsMin, 0.0f);
}

TEST(DaisGoverningSection, EnvelopeThenLargestSteelWhereTheMinimumGoverns) {
  OneCap t(3000, 3000, 1000, 600, kFourPiles, 400, false);
  auto* eu = new CDaisSectEU();
  t.cap->m_pSectEU = eu;
  EXPECT_EQ(t.cap->GetWorstSecX_EU(), -1);
  EXPECT_EQ(t.cap->GetWorstSecX_US(), -1);  // no ACI set
  auto add = [&](int face, float theta, float as, float asMin) {
    DaisSecMd r;
    r.face = face;
    r.theta = theta;
    r.b = r.b0 = 1000;
    r.d = 900;
    r.AsCalc = as;
    r.AsMin = asMin;
    eu->m_SecM.Add(r);
  };
  add(1, 0, 5000, 1000);  // top face: never chosen
  EXPECT_EQ(t.cap->GetWorstSecX_EU(), 0);
  // Both envelopes are the minimum 1000 (the later wins pass 1); pass 2 takes the larger steel, 900.
  add(0, 0, 900, 1000);
  add(0, 0, 200, 1000);
  EXPECT_EQ(t.cap->GetWorstSecX_EU(), 1);
  // Steel above every minimum governs alone.
  add(0, 0, 1200, 1000);
  EXPECT_EQ(t.cap->GetWorstSecX_EU(), 3);
  // y: the section across y (|sin θ| = 1) outweighs the x sections, whose products are 0.
  add(0, kHalfPi, 300, 400);
  EXPECT_EQ(t.cap->GetWorstSecY_EU(), 4);
}

TEST(DaisEditionSects, CornerPileSpansAreLimitedToH0UnderTheChineseCodesOnly) {
  // 4000 cap, h0 = 1000 − 60 = 940, 200 column; square piles of 400 at ±1500: inner corners at ±1300, so
  // c1 = c2 = 2000 − 1300 = 700 and the gap 1300 − 100 = 1200 exceeds h0.
  OneCap t(4000, 4000, 1000, 200, {{1500, 1500}, {-1500, 1500}, {-1500, -1500}, {1500, -1500}}, 400, false);
  t.cap->CollectPiles(t.s.M());
  DaisPileRec piles[4];
  int np = 0;
  ASSERT_EQ(t.cap->MakePileBuffer_EUUS(t.s.M(), piles, np, 4), 1);
  for (int edition : {0, 1, 2}) {
    DaisCornerPile c[8];
    int n = 0;
    if (edition == 0) t.cap->MakeCornerPileSects(t.s.M(), piles, c, n, 8);
    if (edition == 1) t.cap->MakeCornerPileSects_EU(t.s.M(), piles, c, n, 8);
    if (edition == 2) t.cap->MakeCornerPileSects_US(t.s.M(), piles, c, n, 8);
    ASSERT_EQ(n, 4) << edition;
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(c[i].c1, 700, 1e-9) << edition;
      EXPECT_NEAR(c[i].c2, 700, 1e-9) << edition;
      EXPECT_NEAR(c[i].a1x, edition == 0 ? 940 : 1200, 1e-9) << edition;
      EXPECT_NEAR(c[i].a1y, edition == 0 ? 940 : 1200, 1e-9) << edition;
      EXPECT_NEAR(c[i].h0, 940, 1e-9);
      EXPECT_EQ(c[i].width, edition == 0 ? 0.0 : 400.0) << edition;
    }
    // A full buffer takes no more records.
    int full = 3;
    t.cap->MakeCornerPileSects_EU(t.s.M(), piles, c, full, 3);
    EXPECT_EQ(full, 3);
  }
}

TEST(DaisEditionSects, PileFacesOutsideTheLoadedArea) {
  // Round piles of 600 under a 700 column and 1200 beside it: the first one's test square (half side
  // 0.3 × 600 = 180) lies within ±350 and is skipped; the second gets u0 = 600π, d = 1000 − 60.
  OneCap t(3000, 1000, 1000, 700, {{0, 0}, {1200, 0}}, 600, true);
  t.cap->CollectPiles(t.s.M());
  DaisPileRec piles[2];
  int np = 0;
  ASSERT_EQ(t.cap->MakePileBuffer_EUUS(t.s.M(), piles, np, 2), 1);
  DaisPileFace f[4];
  int n = 7;
  t.cap->MakePileFaceShears_EU(TestModel(), piles, f, n, 4);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(f[0].pile, 1);
  EXPECT_NEAR(f[0].perimeter, 600 * std::numbers::pi, 1e-9);
  EXPECT_NEAR(f[0].d, 940, 1e-9);
}

TEST(DaisEditionSects, BendingSectionsOnlyUnderTheirEdition) {
  OneCap t(3000, 3000, 1000, 600, kFourPiles, 400, false);
  t.cap->CollectPiles(t.s.M());
  t.cap->m_nCalcuType = 16;
  DaisBendSect s[8];
  for (int code : {0, 1, 2}) {
    t.s.M().m_nCodeType = code;
    int eu = 0, us = 0;
    t.cap->MakeBendSects_EU(RunContextOf(t.s.M(), nullptr, g_CombKindLists, -1, {}), s, eu, 8);
    t.cap->MakeBendSects_US(RunContextOf(t.s.M(), nullptr, g_CombKindLists, -1, {}), s, us, 8);
    EXPECT_EQ(eu, code == 1 ? 4 : 0) << code;
    EXPECT_EQ(us, code == 2 ? 4 : 0) << code;
  }
  // The first face lies on the column face x = 300 with h0 940.
  EXPECT_NEAR(s[0].line.Point1().x, 300, 1e-6);
  EXPECT_NEAR(s[0].h0, 940, 1e-9);
}

TEST(DaisEditionSects, TopRectangleOfADefinition) {
  MainModelScope scope;
  CDaisDef d;
  d.ns = 1;
  d.nstep = 1;
  d.m_aStep[0] = gePolygon2d({{1000, -500}, {1000, 500}, {-1000, 500}, {-1000, -500}});
  double r[8] = {};
  ASSERT_EQ(d.GetTopRectCorners(r), 1);
  const double one[8] = {1000, -500, -1000, -500, -1000, 500, 1000, 500};
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(r[i], one[i]) << i;
  d.nstep = 2;
  d.m_aStep[1] = gePolygon2d({{400, -300}, {400, 300}, {400, 300}, {-400, 300}, {-400, -300}});
  ASSERT_EQ(d.GetTopRectCorners(r), 1);
  const double two[8] = {400, -300, -400, -300, -400, 300, 400, 300};
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(r[i], two[i]) << i;
  d.m_aStep[0] = gePolygon2d({{1000, 0}, {500, 800}, {-500, 800}, {-1000, 0}, {-500, -800}, {500, -800}});
  EXPECT_EQ(d.GetTopRectCorners(r), 0);
}

TEST(DaisEditionSects, Ec2TwoPileTieOfADeepCap) {
  // Piles 1999 apart under a cap 1000 high (deep): h0 940, T = 1999 × 1000 / (4 × 940) = 531.65 kN,
  // As = T / 435 (fyk 500); ρmin = 0.078 × 30^(2/3) / 500 = 0.0015062.
  OneCap t(3000, 1000, 1000, 600, {{999.5, 0}, {-999.5, 0}}, 400, true);
  t.cap->CollectPiles(t.s.M());
  CCalPara& p = *t.s.M().m_pCalPara;
  for (float& f : p.dKL_k) f = 500.0f;
  p.MINGJ[CCalPara::kDAIS] = 0.0;
  double As = 0, ratio = 0, asMin = 0, rhoMin = 0;
  t.cap->CalcuTwoPileBending_EU(t.s.M(), 0, 1000, 1, 1000, 1000, As, ratio, asMin, rhoMin);
  const double T = 1999.0 * 1000 / (4 * 940), rho = 0.078 * 9.654894 / 500;
  EXPECT_NEAR(As, T * 1000 / 435, 1e-6);
  EXPECT_NEAR(As, 1222.19, 0.01);
  EXPECT_NEAR(ratio, As / (1000 * 940), 1e-12);
  EXPECT_NEAR(rhoMin, rho, 1e-8);
  EXPECT_NEAR(asMin, rho * 1000 * 940, 1e-4);
  // A minimum-ratio parameter above the code value replaces it.
  p.MINGJ[CCalPara::kDAIS] = 0.002;
  t.cap->CalcuTwoPileBending_EU(t.s.M(), 0, 1000, 1, 1000, 1000, As, ratio, asMin, rhoMin);
  EXPECT_NEAR(rhoMin, 0.002, 1e-9);
  EXPECT_NEAR(asMin, 0.002 * 940 * 1000, 1e-3);
}

}  // namespace
