// Section design of foundation beams under the Chinese codes, against hand designs.
#include <cmath>

#include "DiliangFixture.h"
#include "analysis/model/DecoyGlobals.h"
#include "model/RunContext.h"
#include "session/StagedRunEntries.h"
#include "members/diliang/DiliangDesign.h"

namespace {

// Rectangular section, single reinforcement (GB 50010-2010 6.2.10 with α1 = 1):
// αs = M / (fc b h0²), ξ = 1 − √(1 − 2αs), As = fc b ξ h0 / fy.
double HandAs(double M, double b, double h0, double fc, double fy) {
  const double as = M * 1e6 / (fc * b * h0 * h0);
  return fc * b * (1.0 - std::sqrt(1.0 - 2.0 * as)) * h0 / fy;
}

GbBendingIn Section500x1000(double M) {
  GbBendingIn in;
  in.b = 500, in.h = 1000, in.as = 50, in.length = 8000, in.grade = 30, in.fy = 360, in.M = static_cast<float>(M);
  return in;
}

TEST(DiliangGbDesign, BendingOfA500x1000SectionMatchesTheHandDesign) {
  // h0 = 950, C30 (fc 14.3), HRB400 (fy 360), M 500 kN·m → As = 1523 mm².
  const GbBendingOut o = CallBeamBending(Section500x1000(500.0));
  EXPECT_NEAR(HandAs(500.0, 500.0, 950.0, 14.3, 360.0), 1523.0, 1.0);
  EXPECT_NEAR(std::max(o.as39, o.as40), 1523.0, 0.005 * 1523.0);
  EXPECT_NEAR(o.h0, 950.0, 1e-3);
}

TEST(DiliangGbDesign, NoMomentGivesTheMinimumRatioAreaWithoutNaN) {
  const GbBendingOut o = CallBeamBending(Section500x1000(-1e-6));
  EXPECT_TRUE(std::isfinite(o.as) && std::isfinite(o.rho));
  // No steel needed: the ratio 0 refers to b·h, so the raised area is ρmin·b·h.
  const float as = MinRatioArea(0.0, 0.0, 0.0015, 500.0 * 1000.0);
  EXPECT_FLOAT_EQ(as, 750.0f);
  EXPECT_FLOAT_EQ(MinRatioArea(1000.0, 0.002, 0.003, 500.0 * 1000.0), 1500.0f);
}

TEST(DiliangGbDesign, FlangeBendingAndShearPerMetre) {
  // GB 50007-2011 8.2.12: 50 kN·m/m / (0.9 × 360 × 350) = 441 mm²/m.
  EXPECT_NEAR(FlangeBendingArea_GB(50.0, 360.0, 350.0), 441.0, 0.005 * 441.0);
  EXPECT_EQ(FlangeBendingArea_GB(50.0, 360.0, 0.0), 0.0);
  // GB 50007-2011 8.2.9: 0.7 × 1.0 × 1.43 × 350 = 350.4 kN/m against V 100 kN/m → 3.50.
  EXPECT_NEAR(FlangeShearResistance_GB(350.0, 30) / 100.0, 3.50, 0.005 * 3.50);
  // βhs = (800 / 1600)^0.25 at h0 1600 mm, 0.7953 above 2000 mm.
  EXPECT_NEAR(FlangeShearResistance_GB(1600.0, 30), std::pow(0.5, 0.25) * 0.7 * 1.43 * 1600.0, 0.01);
  EXPECT_NEAR(FlangeShearResistance_GB(2500.0, 30), 0.7952707288 * 0.7 * 1.43 * 2500.0, 0.01);
}

TEST(DiliangGbDesign, GoverningCaseRule) {
  struct Case {
    double G, Mg, g, M;
    bool governs;
  } cases[] = {{100, 50, 120, 10, true},   {100, 50, 80, 90, false},  {100, 50, 100, 60, true},
               {100, 50, 100, 40, false},  {100, 50, 100, 50, true},  {-1, 0, 100, 50, false}};
  for (const Case& c : cases) EXPECT_EQ(BendingGoverns(c.G, c.Mg, c.g, c.M), c.governs) << c.G << " " << c.g << " " << c.M;
}

class DiliangBeamDesign : public DiliangModel {
 protected:
  void SetUp() override {
    CCalPara& p = *M().m_pCalPara;
    const int k = CCalPara::kFBEAM;
    p.nBetonLevel[k] = 30;
    p.nSteelLevel[k] = 4;
    p.nGJLevel[k] = 4;
    p.nBHC[k] = 40;
    p.MINGJ[k] = 0.0015;
    p.Safety = 1.0f;
    p.dKL[3] = p.dKY[3] = 360.0f;
    p.dBetonVolumeWeight = 25.0;
  }
  void TearDown() override { FreeCombKindLists(); }
  // One dead case with the given moments and a basic combination 1.0 × dead.
  CDiliang& BeamWithMoments(int def, const double m[9]) {
    const int d = Beam(Node(0, 0), Node(8000, 0), Axis(), def, 0);
    Cases({101});
    AddComb(M(), 1, {1.0});
    for (int j = 0; j < 9; ++j) M().m_aDiliang[d]->m_aCaseResult[0]->m_dM[j] = m[j];
    FreeCombKindLists();
    g_CombKindLists.BasicCombs.Add(0);
    g_CombKindLists.BasicNonSeismicCombs.Add(0);
    CDiliang& beam = *M().m_aDiliang[d];
    for (CDiliangSect* s : beam.m_pSect) s->Initialize(M());
    return beam;
  }
};

TEST_F(DiliangBeamDesign, SectionsTakeTheHandDesignOfTheirMoment) {
  Def(500, 1000);
  const double m[9] = {0, 0, -300, 0, 500, 0, 0, 0, 0};
  CDiliang& beam = BeamWithMoments(0, m);
  {
    // The reinforcement stage's entry on the run's model and lists, the current ones a decoy.
    const RunContext run = RunContextOf(M(), nullptr, g_CombKindLists, -1, {});
    const DecoyGlobals decoy;
    DesignAllDiliangBars(run);
  }
  const CDiliangSect& mid = *beam.m_pSect[4];
  EXPECT_NEAR(mid.m_fAsBtmGov, 1523.0, 0.005 * 1523.0);
  EXPECT_GE(mid.m_fAsBtm, mid.m_fAsBtmGov - 1.0f);
  EXPECT_EQ(mid.m_nCombBtm, 0);
  EXPECT_FLOAT_EQ(mid.m_fMBtm, 500.0f);
  const CDiliangSect& neg = *beam.m_pSect[2];
  EXPECT_NEAR(neg.m_fAsTopGov, HandAs(300.0, 500.0, 950.0, 14.3, 360.0), 0.005 * 880.0);
  EXPECT_FLOAT_EQ(neg.m_fMTop, -300.0f);
  // No moment: the top design gets −1e-6 and the minimum area; nothing is NaN.
  const CDiliangSect& none = *beam.m_pSect[0];
  EXPECT_FLOAT_EQ(none.m_fMTop, -1e-6f);
  EXPECT_TRUE(std::isfinite(none.m_fAsTop));
  EXPECT_GE(none.m_fAsTop, 0.0015f * 500.0f * 1000.0f - 0.5f);
  EXPECT_EQ(none.m_fSs, 200.0f);
  // Rectangular section: the flange steps leave their defaults.
  EXPECT_EQ(mid.m_fFlg7, 50.0f);
  EXPECT_EQ(mid.m_nCombFlg, -1);
}

TEST_F(DiliangBeamDesign, FlangeOfAnInvertedTFromItsEdgePressure) {
  // bb 2000, b 500: cantilevers of 0.75 m; h1 400 → h0 = 350 with a_s 50; uniform 100 kPa under 1.0 × dead.
  Def(500, 1000, 2000, 400, 250);
  const double m[9] = {};
  CDiliang& beam = BeamWithMoments(0, m);
  for (int j = 0; j < 9; ++j) beam.m_aCaseResult[0]->m_dP[j] = 100.0;
  // M at the root of a 0.75 m cantilever under 100 kPa: 100 × 0.75² / 2 = 28.125 kN·m/m, less the
  // flange's weight and cover: (0.4 + 0.25)/2 × 0.75 × 25 × lever 0.75 (2 × 0.25 + 0.4)/(3 × 0.65).
  const double relief = 0.75 * 1000.0 * 650.0 * 0.5e-6 * 25.0 * (0.75 * (2 * 250.0 + 400.0) / (3.0 * 650.0));
  EXPECT_NEAR(beam.CalcuFlangeMoment(M(), 100.0, 100.0, 2.0, 0.75, 1, 1.0), 28.125 - relief, 1e-4);
  EXPECT_FLOAT_EQ(beam.CalcuFlangeMoment(M(), 100.0, 100.0, 3.0, 1.0, 1, 0.0), 50.0f);
  // Edge pressures 150 and 50 over 3 m: root pressure 116.7 under a 1 m cantilever → 58.33 + 11.11.
  EXPECT_NEAR(beam.CalcuFlangeMoment(M(), 150.0, 50.0, 3.0, 1.0, 1, 0.0), 69.444, 1e-3);
  EXPECT_NEAR(beam.CalcuFlangeShear(M(), 100.0, 100.0, 3.0, 1.0, 1, 0.0), 100.0, 1e-4);
  beam.DesignSections(M(), g_CombKindLists);
  const CDiliangSect& s = *beam.m_pSect[4];
  const double M = 28.125 - relief;
  EXPECT_NEAR(s.m_fFlg6, M, 1e-3);
  // The governing area is 8.2.12's, the formula the book prints: As = M / (0.9 fy h0), 350 mm of a 400 mm
  // root; GB 50010-2010 6.2.10's block would give less (the smaller of the two was taken before).
  const double expect = M * 1e6 / (0.9 * 360.0 * 350.0);
  EXPECT_GT(expect, HandAs(M, 1000.0, 350.0, 14.3, 360.0));
  EXPECT_NEAR(s.m_fFlg4, expect, 0.005 * expect);
  EXPECT_FLOAT_EQ(s.m_fFlg1, 400.0f * 0.0015f * 1000.0f);
  const double v = 0.75 * 100.0 - 650.0 * 0.75 * 1000.0 * 0.5e-6 * 25.0;
  EXPECT_NEAR(s.m_fFlg8, v, 1e-3);
  EXPECT_NEAR(s.m_fFlg7, 0.7 * 1.43 * 350.0 / v, 0.005 * 0.7 * 1.43 * 350.0 / v);
}

TEST_F(DiliangBeamDesign, BadDefinitionIndexRaises) {
  const double m[9] = {};
  CDiliang& beam = BeamWithMoments(-1, m);
  ExpectInvalidArg([&] { beam.DesignSections(M(), g_CombKindLists); });
}

}  // namespace

namespace {

// An 8 m inverted-T beam (b 500, h 1000, bb 2000, h1 400, h2 250) under the given edition: C30,
// bars of 420 N/mm², cover 40, flange minimum 0.15 %, one dead case and its combination 1.0 × dead.
CDiliang& IntlBeam(DiliangScene& t, int edition, float safety) {
  CCalPara& p = *t.M().m_pCalPara;
  const int k = CCalPara::kFBEAM;
  p.nBetonLevel[k] = 30, p.nSteelLevel[k] = 4, p.nGJLevel[k] = 4, p.nBHC[k] = 40, p.MINGJ[k] = 0.0015;
  p.dBetonVolumeWeight = 25.0;
  p.Safety = safety;
  for (int g = 0; g < 14; ++g) p.dKL_k[g] = p.dKY_k[g] = 420.0f;
  t.M().m_nCodeType = edition;
  t.Def(500, 1000, 2000, 400, 250);
  const int d = t.Beam(t.Node(0, 0), t.Node(8000, 0), t.Axis(), 0, 0);
  t.Cases({101});
  AddComb(t.M(), 1, {1.0});
  FreeCombKindLists();
  g_CombKindLists.BasicCombs.Add(0);
  g_CombKindLists.BasicNonSeismicCombs.Add(0);
  return *t.M().m_aDiliang[d];
}

TEST(DiliangIntlDesign, FlangeShearResistancesByHand) {
  // ACI 318M-14: φVc = 0.75 × 0.17 × √30 × 300 mm × 1 m = 209.5 kN/m.
  EXPECT_NEAR(FlangeShearResistance_ACI(300.0, 30.0), 209.5, 0.005 * 209.5);
  // EN 1992-1-1 6.2.2 with ρl = 0: k = 1 + √(200/350) = 1.756, vmin = 0.035 k^1.5 √30 = 0.446 N/mm² → 156.1 kN/m.
  EXPECT_NEAR(FlangeShearResistance_EC2(350.0, 0.0, 30.0), 156.1, 0.005 * 156.1);
  // ρl = 1 %: 0.12 × 1.756 × (100 × 0.01 × 30)^⅓ = 0.654 N/mm² → 228.9 kN/m; k is capped at 2 below d = 200.
  EXPECT_NEAR(FlangeShearResistance_EC2(350.0, 0.01, 30.0), 0.12 * (1 + std::sqrt(200.0 / 350.0)) * std::cbrt(30.0) * 350.0,
              1e-9);
  EXPECT_NEAR(FlangeShearResistance_EC2(150.0, 0.0, 30.0), 0.035 * std::pow(2.0, 1.5) * std::sqrt(30.0) * 150.0, 1e-9);
}

TEST(DiliangIntlDesign, FlangeBendingOfAnInvertedTByHand) {
  // bb 2000, b 500: cantilevers of 0.75 m; h1 400, a_s 50 → d = 350; uniform 100 kPa under 1.0 × dead.
  // Root moment 28.125 kN·m/m less the flange's weight and cover (as in the Chinese design above).
  const double relief = 0.75 * 1000.0 * 650.0 * 0.5e-6 * 25.0 * (0.75 * (2 * 250.0 + 400.0) / (3.0 * 650.0));
  const double m0 = 28.125 - relief;
  for (int edition : {1, 2}) {
    DiliangScene t;
    CDiliang& beam = IntlBeam(t, edition, 1.1f);
    for (int j = 0; j < 9; ++j) beam.m_aCaseResult[0]->m_dP[j] = 100.0;
    for (CDiliangSect* s : beam.m_pSect) s->Initialize(t.M());
    beam.DesignSections(t.M(), g_CombKindLists);
    const CDiliangSect& s = *beam.m_pSect[4];
    EXPECT_EQ(s.m_nCombFlg, 0) << edition;
    // EC2: the user's 0.15 % of 400 × 1000 = 600; ACI 318M-14 7.6.1.1 (fy 420): 0.0018·420/420·400·1000 = 720.
    EXPECT_FLOAT_EQ(s.m_fFlg1, edition == 2 ? 720.0f : 600.0f) << edition;
    if (edition == 2) {
      // ACI 318M-14 22.2, 1 m strip: Rn = Mu / (0.9 b d²), ρ = 0.85 fc'/fy (1 − √(1 − 2Rn / 0.85 fc')) → 199 mm²/m.
      // No γ0 in this edition.
      const double Rn = m0 * 1e6 / (0.9 * 1000.0 * 350.0 * 350.0);
      const double as = 0.85 * 30.0 / 420.0 * (1.0 - std::sqrt(1.0 - 2.0 * Rn / (0.85 * 30.0))) * 1000.0 * 350.0;
      EXPECT_NEAR(s.m_fFlg6, m0, 1e-3);
      EXPECT_NEAR(s.m_fFlg4, as, 0.005 * as);
    } else {
      // EN 1992-1-1 with γ0 = 1.1: M = 28.62 kN·m/m; rectangular block fcd = 0.85 × 30 / 1.5 = 17,
      // depth y = d (1 − √(1 − 2M / (fcd b d²))), As = fcd b y / fyd = 225 mm²/m with fyd = 420 / 1.15.
      // The lever-arm design M / (fyd 0.9 d) = 249 mm²/m is the larger: the block design governs.
      const double M = m0 * 1.1, fyd = 420.0 / 1.15;
      const double y = 350.0 * (1.0 - std::sqrt(1.0 - 2.0 * M * 1e6 / (17.0 * 1000.0 * 350.0 * 350.0)));
      const double as = 17.0 * 1000.0 * y / fyd, asf = M * 1e6 / (fyd * 0.9 * 350.0);
      EXPECT_NEAR(s.m_fFlg6, M, 1e-3);
      EXPECT_NEAR(s.m_fFlg4, as, 0.005 * as);
      EXPECT_LT(as, asf);
      EXPECT_NEAR(s.m_fFlg5, std::min(as / (1000.0 * 350.0), asf / (400.0 * 1000.0)), 0.005 * asf / 4e5);
    }
    FreeCombKindLists();
  }
}

TEST(DiliangIntlDesign, AciAndEc2DesignsFillTheSectionsWithoutNaN) {
  for (int edition : {1, 2}) {
    DiliangScene t;
    CDiliang& beam = IntlBeam(t, edition, 1.0f);
    CDiliangResult& r = *beam.m_aCaseResult[0];
    for (int j = 0; j < 9; ++j) r.m_dP[j] = 100.0, r.m_dV[j] = 300.0 - 75.0 * j;
    r.m_dV[0] = 600.0;
    r.m_dM[4] = 500.0;
    for (CDiliangSect* s : beam.m_pSect) s->Initialize(t.M());
    beam.DesignSections(t.M(), g_CombKindLists);
    const CDiliangSect& s = *beam.m_pSect[4];
    EXPECT_GT(s.m_fAsBtmGov, 0.0f) << edition;
    EXPECT_EQ(s.m_nCombBtm, 0) << edition;
    EXPECT_TRUE(std::isfinite(s.m_fAsTop) && std::isfinite(s.m_fAsv1) && std::isfinite(s.m_fFlg7)) << edition;
    EXPECT_EQ(beam.m_pSect[0]->m_nCombV, 0) << edition;
    EXPECT_LT(s.m_fFlg7, 50.0f) << edition;
    if (edition == 2) {
      // ACI 318M-14 22.2: Rn = Mu / (φ b d²), ρ = 0.85 fc'/fy (1 − √(1 − 2Rn / 0.85 fc')), As = ρ b d.
      const double Rn = 500e6 / (0.9 * 500.0 * 950.0 * 950.0);
      const double rho = 0.85 * 30.0 / 420.0 * (1.0 - std::sqrt(1.0 - 2.0 * Rn / (0.85 * 30.0)));
      EXPECT_NEAR(s.m_fAsBtmGov, rho * 500.0 * 950.0, 0.005 * rho * 500.0 * 950.0);
      // ACI 318M-14 22.5.5.1, 22.5.10.5.3: Vc = 0.17 √fc' b d = 442.3 kN; Av = (Vu / 0.75 − Vc) s / (fyt d)
      // = (800 − 442.3) kN × 200 / (420 × 950) = 179.3 mm² at the start section (above 0.35 b s / fyt).
      const double vc = 0.17 * std::sqrt(30.0) * 500.0 * 950.0;
      const double av = (600e3 / 0.75 - vc) * 200.0 / (420.0 * 950.0);
      EXPECT_NEAR(beam.m_pSect[0]->m_fAsv1, av, 0.005 * av);
    }
    FreeCombKindLists();
  }
}


// The inverted-T beam above (A = 500 × 1000 + 1500 × 325 = 987,500 mm², d = 950) under the moments of a
// 600 kN point load at the middle of an 8 m span, M = 300 x kN·m up to 1200 at mid-span: downwards the
// bottom flange is in tension, upwards (the sign turned) it is in compression. Hand designs:
// - flange in tension, M 1200, web 500 wide: GB 50010-2010 6.2.10 (fc 14.3, fy 360) 3914.9; EN 1992-1-1
//   (fcd 17, λ 0.8, fyd 420/1.15) 3782.1; ACI 318M-14 22.2 (φ 0.9) 3561.6 mm². The bottom steel is that area
//   once, web + flange, laid out by area (500/987.5 in the web).
// - no moment (the ends): the minimum once, GB 50010-2010 8.5.1 on the whole section with its tension
//   flange, 0.2 % × 987,500 = 1975; EN 1992-1-1 9.2.1.1 0.26 fctm/fyk bt d = 0.26 × 2.896/420 × 500 × 950
//   = 851.7; ACI 318M-14 9.6.1.2 1.4/fy bw d = 1583.3 (bw the web's: the beam is continuous on its soil).
// - flange in compression, M −1200, the block inside the 2000 mm flange: GB 3594.4, EC 3529.1, ACI 3391.5.
TEST(DiliangIntlDesign, InvertedTUnderAPointLoadTakesItsTensionSteelOnce) {
  struct Case {
    int edition;
    double tension, least, compression;
  } cases[] = {{0, 3914.9, 1975.0, 3594.4}, {1, 3782.1, 851.7, 3529.1}, {2, 3561.6, 1583.3, 3391.5}};
  for (const Case& c : cases) {
    for (const double sign : {1.0, -1.0}) {
      SCOPED_TRACE(testing::Message() << "edition " << c.edition << (sign > 0 ? " flange in tension" : " in compression"));
      DiliangScene t;
      CDiliang& beam = IntlBeam(t, c.edition, 1.0f);
      CCalPara& p = *t.M().m_pCalPara;
      p.dKL[3] = p.dKY[3] = 360.0f;
      p.nCalOption |= 1 << 11;  // bottom steel by web and flange
      for (int j = 0; j < 9; ++j) beam.m_aCaseResult[0]->m_dM[j] = sign * 300.0 * (j <= 4 ? j : 8 - j);
      for (CDiliangSect* s : beam.m_pSect) s->Initialize(t.M());
      beam.DesignSections(t.M(), g_CombKindLists);
      double web[9], flange[9];
      beam.GetSectAsWithMin(t.M(), web, flange);
      if (sign > 0) {
        EXPECT_NEAR(web[4] + flange[4], c.tension, 0.003 * c.tension);
        EXPECT_NEAR(flange[4] / (web[4] + flange[4]), 487.5 / 987.5, 1e-6);
        EXPECT_NEAR(web[0] + flange[0], c.least, 0.003 * c.least);
        EXPECT_NEAR(beam.m_pSect[4]->GetAsd(), c.tension, 0.003 * c.tension);
      } else {
        EXPECT_NEAR(beam.m_pSect[4]->GetAsu(), c.compression, 0.003 * c.compression);
        EXPECT_NEAR(web[4] + flange[4], c.least, 0.003 * c.least);
      }
      FreeCombKindLists();
    }
  }
}


// The tapered outstand (0.75 m, 400 at the root, 250 at the edge, a_s 50) under a uniform 100 kPa, checked
// at d = 350 of the root from the web face: the flange is 400 − 150 × 0.35/0.75 = 330 thick there, d 280.
// EN 1992-1-1 6.2.2 with that d: k = 1 + √(200/280), vmin = 0.035 k^1.5 √30 = 0.481 N/mm² above
// 0.12 k (100 × 0.15 % × 30)^⅓ = 0.366 → VRd,c = 134.5 kN/m against VEd = 100 × 0.40 = 40 kN/m: R/S 3.36
// (the root's d 350 gave 156.1 kN/m, 3.90). ACI 318M-14 22.5.5.1 takes the same d.
TEST(DiliangIntlDesign, TaperedFlangeShearTakesItsDepthAtTheSectionChecked) {
  const double d = 280.0, k = 1.0 + std::sqrt(200.0 / d);
  const double vrd = std::max(0.035 * std::pow(k, 1.5) * std::sqrt(30.0), 0.12 * k * std::cbrt(100.0 * 0.0015 * 30.0)) * d;
  for (int edition : {1, 2}) {
    DiliangScene t;
    CDiliang& beam = IntlBeam(t, edition, 1.0f);
    for (int j = 0; j < 9; ++j) beam.m_aCaseResult[0]->m_dP[j] = 100.0;
    for (CDiliangSect* s : beam.m_pSect) s->Initialize(t.M());
    beam.DesignSections(t.M(), g_CombKindLists);
    const CDiliangSect& s = *beam.m_pSect[4];
    EXPECT_NEAR(s.m_fFlg9, d, 1e-3) << edition;
    if (edition == 1) {
      EXPECT_NEAR(s.m_fFlg8, 40.0, 1e-3);
      EXPECT_NEAR(vrd, 134.5, 0.05);
      EXPECT_NEAR(s.m_fFlg7, vrd / 40.0, 1e-4);
    }
    FreeCombKindLists();
  }
}

}  // namespace
