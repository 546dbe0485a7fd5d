// Pile-cap check by JGJ 94-2008 on hand values, and on the "footings" example: five 2400 × 2400 ×
// 1000 caps on four piles at ±800 (B 400, R 800), columns of 1200 + 400 kN, γc 25, base −2.0 m.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ExampleDirs.h"
#include "ExampleWorkFolder.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "winapi/PathMap.h"
#include "platform/winapi/TempDir.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/PileCapCheck.h"
#include "session/ModellerGlobals.h"

namespace {

// Four piles at (±0.8, ±0.8) m: Sxx = Syy = 4·0.64 = 2.56 m²; G = 5.76·25 = 144 kN.
TEST(PileCapCheck, PileReactionsOfTheMomentsAboutThePileCentroid) {
  const double x[4] = {-0.8, 0.8, 0.8, -0.8}, y[4] = {-0.8, -0.8, 0.8, 0.8};
  struct Case {
    double N, m1, m2, ex;
    double expect[4];
  } cases[] = {
      // (3000 + 144)/4 = 786.00 ± 200·0.8/2.56 = 62.50
      {3000, 200, 0, 0, {723.50, 848.50, 848.50, 723.50}},
      {3000, 0, 200, 0, {723.50, 723.50, 848.50, 848.50}},
      // the cap and soil weight at the members' centre 0.5 m off: + 0.5·144·0.8/2.56 = 22.50
      {3000, 0, 0, 0.5, {763.50, 808.50, 808.50, 763.50}},
      // (1600 + 144)/4 = 436.0, the analysis's Nkavg of the example
      {1600, 0, 0, 0, {436.0, 436.0, 436.0, 436.0}},
  };
  for (const Case& c : cases) {
    double R[4], net[4];
    CapPileReactions(4, x, y, c.N, c.m1, c.m2, 144.0, c.ex, 0.0, R, net);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(R[i], c.expect[i], 0.005) << c.N << " " << c.m1 << " " << c.m2 << " pile " << i;
      EXPECT_NEAR(net[i], c.expect[i] - 36.0, 0.005);
    }
  }
  double R[4], net[4];
  CapPileReactions(4, x, y, 3000, 200, 0, 144, 0, 0, R, net);
  std::printf("cap.reaction_max = %.2f\ncap.reaction_min = %.2f\n", std::max(R[1], R[2]), std::min(R[0], R[3]));
}

// JGJ 94-2008 5.2.1 (mean ≤ R, largest ≤ 1.2 R; seismic 1.25 R, 1.5 R), 5.4.5 (|Nmin| ≤ Ru + Gp),
// 5.7.1 (H ≤ Rh); R 800, Ru 0, Rh 100, Gp = π·0.2²·12·25 = 37.70 kN.
TEST(PileCapCheck, PileCapacityRules) {
  struct Case {
    double mean, max, min, h;
    int seismic;
    int meanFails, maxFails, upliftFails, horizontalFails;
  } cases[] = {
      {786.0, 848.5, 723.5, 0, 0, 0, 0, 0, 0},
      // N 3300: the largest 923.5 < 960 passes, the mean 861 > 800 fails
      {861.0, 923.5, 798.5, 0, 0, 1, 0, 0, 0},
      // seismic: 861 ≤ 1000 and 923.5 ≤ 1200
      {861.0, 923.5, 798.5, 0, 1, 0, 0, 0, 0},
      {800.0, 970.0, 630.0, 0, 0, 0, 1, 0, 0},
      {1001.0, 1150.0, 850.0, 0, 1, 1, 0, 0, 0},
      {1000.0, 1201.0, 800.0, 0, 1, 0, 1, 0, 0},
      // uplift beyond Ru + Gp = 37.70, and within it
      {100.0, 240.0, -40.0, 0, 0, 0, 0, 1, 0},
      {100.0, 230.0, -30.0, 0, 0, 0, 0, 0, 0},
      {500.0, 500.0, 500.0, 120.0, 0, 0, 0, 0, 1},
  };
  g_CalPara = FoundationParams();
  g_CalPara.raft.dBetonVolumeWeight = 25;
  CalPileDef bored;
  bored.B = 400;
  bored.means = 2;
  const double GpNow = CapPileOwnWeight(bored, 12.0);
  EXPECT_NEAR(GpNow, 37.699, 0.01);
  // Gp of 5.4.5 buoyant below the anti-floating level (pile top −1.5, tip −13.5): water ±0.0, wholly below:
  // (25 − 9.8)·π·0.2²·12 = 22.92 (Rt + Gp = 300 + 22.92 = 322.92, not 337.70); water −7.5, 6 m below:
  // π·0.2²·(25·12 − 9.8·6) = 30.31; the check off: dry (the parameters are single precision).
  g_CalPara.raft.dWaterVolumeWeight = 9.8;
  struct Water {
    int check;
    float level;
    double gp;
  };
  for (const Water& w : {Water{1, 0.0f, 15.2 * std::numbers::pi * 0.04 * 12.0}, Water{1, -7.5f, std::numbers::pi * 0.04 * (300.0 - 9.8 * 6.0)},
                         Water{0, 0.0f, std::numbers::pi * 0.04 * 300.0}}) {
    g_CalPara.raft.IF_WATERK = w.check;
    g_CalPara.raft.HEADWK = w.level;
    EXPECT_NEAR(CapPileUpliftWeight(bored, 12.0, -1.5), w.gp, 1e-5) << w.check << " " << w.level;
  }
  EXPECT_NEAR(300.0 + 15.2 * std::numbers::pi * 0.04 * 12.0, 322.92, 0.005);
  g_CalPara.raft.IF_WATERK = 0;
  for (const Case& c : cases) {
    CapCheckResult r;
    r.combUsed[0] = 1;
    r.combSeismic[0] = c.seismic;
    r.combMean[0] = c.mean;
    r.combMax[0] = c.max;
    r.combMin[0] = c.min;
    r.envMin = c.min;
    r.envMinComb = 0;
    r.envH = c.h;
    r.envHComb = 0;
    const CapPileVerdict v = JudgePileCapacity(r, 800, 0, 100, GpNow);
    EXPECT_EQ(v.meanFails, c.meanFails) << c.mean << " " << c.max << " " << c.seismic;
    EXPECT_EQ(v.maxFails, c.maxFails) << c.mean << " " << c.max << " " << c.seismic;
    EXPECT_EQ(v.upliftFails, c.upliftFails) << c.min;
    EXPECT_EQ(v.horizontalFails, c.horizontalFails) << c.h;
    if (c.mean == 861.0 && c.seismic == 0) std::printf("cap.mean_rule_fails = %d\n", v.meanFails);
  }
  // A basic combination is not a standard one: its reactions are not tested against R.
  CapCheckResult basic;
  basic.combUsed[0] = 2;
  basic.combMean[0] = basic.combMax[0] = 5000;
  EXPECT_FALSE(JudgePileCapacity(basic, 800, 0, 100, GpNow).Fails());
}

// One step 2400 × 2400 × 1000, cover 40: h0 = 950, βhp = 1 − 150/12000 = 0.9875, βhs = (800/950)^0.25;
// piles B 400 (side 0.8·400 = 320) at ±800 with net 500 kN, column 600 × 600, N 2000 kN, ft 1.43.
class CapPunchingAndShear : public ::testing::Test {
 protected:
  void SetUp() override {
    g_CalPara = FoundationParams();
    g_CalPara.material[1].nBHC[0] = 40;
    g_CalPara.material[1].nSteelLevel = 3;  // fy 300
    def.ns = 2;
    def.means = 10;
    def.nstep = 1;
    def.npile = 4;
    const float xs[4] = {-1200, 1200, 1200, -1200}, ys[4] = {-1200, -1200, 1200, 1200};
    for (int k = 0; k < 4; ++k) {
      def.x[0][k] = xs[k];
      def.y[0][k] = ys[k];
    }
    check.m_nPiles = 4;
    const double px[4] = {-800, 800, 800, -800}, py[4] = {-800, -800, 800, 800};
    for (int i = 0; i < 4; ++i) {
      check.m_pileX[i] = px[i];
      check.m_pileY[i] = py[i];
      check.m_pileNet[i] = 500;
    }
    check.m_memberSizeX = check.m_memberSizeY = 600;
  }
  CalCapDef def;
  ClsCal_CT_JXW_Guifan check;
};

TEST_F(CapPunchingAndShear, CornerPileColumnAndShearRowsOfTheHandCalculation) {
  def.H[0] = 1000;
  CapCheckScratch s;
  check.CheckRectangularCap(def, 320, 0, 1.0, 1.0, 1.43, 2000, s);
  // Corner pile (5.9.8-1): a1 = 900 − 560 = 340, λ = 340/950, β1 = 0.56/(λ + 0.2) = 1.00376;
  // Na = 2·1.00376·(560 + 170)·0.9875·1.43·950 = 1965.99 kN against Nl 500.
  const CapCornerRow& c = s.corner[0];
  ASSERT_EQ(c.used, 1);
  EXPECT_NEAR(c.h0, 950.0, 1e-9);
  EXPECT_NEAR(c.beta1x, 1.00376, 5e-5);
  EXPECT_NEAR(c.Ax, 0.6935, 1e-6);
  EXPECT_NEAR(c.Na, 1965.99, 0.5);
  EXPECT_NEAR(c.Nl, 500.0, 1e-9);
  EXPECT_NEAR(s.minPilePunch, 1965.99 / 500.0, 0.002);
  // Column (5.9.7-4): a0 = 340, β0 = 0.84/(λ + 0.2) = 1.50564;
  // Fa = 2·[2·1.50564·(600 + 340)]·0.9875·1.43·950 = 7594.7 kN against Fl = 2000 (no pile inside).
  const CapColumnRow& k = s.column[0];
  ASSERT_EQ(k.used, 1);
  EXPECT_NEAR(k.betaX, 1.50564, 5e-5);
  EXPECT_NEAR(k.a0x, 340.0, 1e-9);
  EXPECT_NEAR(k.Fa, 7594.7, 1.0);
  EXPECT_NEAR(k.Fl, 2000.0, 1e-9);
  // Shear (5.9.10) at the left face: λ = 340/950, α = 1.75/(λ + 1) = 1.28866, βhs = 0.95795,
  // Va = 0.95795·1.28866·1.43·950·2400 = 4024.9 kN against V = 1000.
  const CapShearRow& v = s.shear[0][0];
  ASSERT_EQ(v.used, 1);
  EXPECT_NEAR(v.betaHs, 0.95795, 5e-5);
  EXPECT_NEAR(v.area, 2.28, 1e-9);
  EXPECT_NEAR(v.Va, 4024.9, 1.0);
  EXPECT_NEAR(v.V, 1000.0, 1e-9);
  // Bending (5.9.2): M = 2·500·0.5 = 500 kN·m, As = 500e6/(0.9·300·950)/2.4 = 812.2 mm²/m.
  EXPECT_NEAR(s.momentX, 500.0, 1e-6);
  EXPECT_NEAR(s.AsX, 812.2, 0.1);
}

TEST_F(CapPunchingAndShear, HeightFactorsAndSeismicFactors) {
  struct Case {
    int H;
    double betaHp, betaHs;
  } cases[] = {
      {850, 1.0, 1.0},                           // h0 800
      {1450, 0.95, 0.86944},                     // h0 1400: 1 − 600/12000, (800/1400)^0.25
      {2050, 0.9, 0.79527},                      // h0 2000
      {2550, 0.9, 0.79527},                      // h0 2500
  };
  for (const Case& c : cases) {
    def.H[0] = c.H;
    CapCheckScratch s;
    check.CheckRectangularCap(def, 320, 0, 1.0, 1.0, 1.43, 2000, s);
    EXPECT_NEAR(s.column[0].betaHp, c.betaHp, 5e-5) << c.H;
    EXPECT_NEAR(s.shear[0][0].betaHs, c.betaHs, 5e-5) << c.H;
  }
  // Seismic: punching and shear actions × 0.85, moments × 0.75; the resistances unchanged.
  def.H[0] = 1000;
  CapCheckScratch plain, seismic;
  check.CheckRectangularCap(def, 320, 0, 1.0, 1.0, 1.43, 2000, plain);
  double bend = 0, shear = 0;
  ClassJCCom::GetSeismicFactors(1, bend, shear);
  check.CheckRectangularCap(def, 320, 0, shear, bend, 1.43, 2000, seismic);
  EXPECT_NEAR(seismic.corner[0].Nl, 0.85 * plain.corner[0].Nl, 1e-9);
  EXPECT_NEAR(seismic.column[0].Fl, 0.85 * plain.column[0].Fl, 1e-9);
  EXPECT_NEAR(seismic.shear[0][0].V, 0.85 * plain.shear[0][0].V, 1e-9);
  EXPECT_NEAR(seismic.momentX, 0.75 * plain.momentX, 1e-9);
  EXPECT_NEAR(seismic.AsX, 0.75 * plain.AsX, 1e-9);
  EXPECT_DOUBLE_EQ(seismic.corner[0].Na, plain.corner[0].Na);
  EXPECT_NEAR(seismic.minShear, plain.minShear / 0.85, 1e-9);
}

TEST_F(CapPunchingAndShear, TwoPileCapHasNoCornerRowsAndTakesTheSmallerShear) {
  def.H[0] = 1000;
  check.m_nPiles = 2;
  check.m_pileX[0] = -800;
  check.m_pileX[1] = 800;
  check.m_pileY[0] = check.m_pileY[1] = 0;
  CapCheckScratch s;
  check.CheckRectangularCap(def, 320, 0, 1.0, 1.0, 1.43, 1000, s);
  EXPECT_EQ(s.corner[0].used, 0);
  EXPECT_DOUBLE_EQ(s.minPilePunch, kCapNoFactor);
  EXPECT_DOUBLE_EQ(s.minColumnPunch, kCapNoFactor);
  // Left face: α formula 4024.9 kN against 0.56/(λ + 0.2)·βhp·ft·A = 1.00376·0.9875·1.43·2280000 = 3231.8 kN.
  EXPECT_NEAR(s.shear[0][0].Va, 3231.8, 1.0);
  EXPECT_NEAR(s.shear[0][0].V, 500.0, 1e-9);
}

TEST_F(CapPunchingAndShear, SelfWeightAndLeastReinforcement) {
  def.H[0] = 1000;
  g_CalPara.raft.dBetonVolumeWeight = 25;
  g_CalPara.material[1].MinGJ = 0.15f;
  EXPECT_NEAR(ClsCal_CT_JXW_Guifan::CapSelfWeightPressure(def), 25.0, 1e-9);
  double AsX = 0, AsY = 0;
  ClsCal_CT_JXW_Guifan::MinimumReinforcement(def, AsX, AsY);
  EXPECT_NEAR(AsX, 1500.0, 0.01);  // 0.15 % of 1000 × 1000 mm²
  EXPECT_NEAR(AsY, 1500.0, 0.01);
  // Two steps 2400 × 600 and 1200 × 400: 25·(5.76·0.6 + 1.44·0.4)/5.76 = 17.5 kPa.
  def.nstep = 2;
  def.H[0] = 600;
  def.H[1] = 400;
  const float xs[4] = {-600, 600, 600, -600};
  for (int k = 0; k < 4; ++k) {
    def.x[1][k] = xs[k];
    def.y[1][k] = xs[k < 2 ? 0 : 2] ;
  }
  def.y[1][0] = def.y[1][1] = -600;
  def.y[1][2] = def.y[1][3] = 600;
  EXPECT_NEAR(ClsCal_CT_JXW_Guifan::CapSelfWeightPressure(def), 17.5, 1e-9);
  // A circle of 3000 as 11 points, 10 segments.
  CalCapDef circle;
  circle.ns = 0;
  circle.D[0] = 3000;
  ClassGeometory::Point pts[12];
  int n = 0;
  ClsCal_CT_JXW_Guifan::GetCapOutline(circle, 0, n, pts, 100, 200, 0);
  EXPECT_EQ(n, 10);
  EXPECT_NEAR(pts[0].x, 1600.0, 1e-9);
  EXPECT_NEAR(pts[10].x, 1600.0, 1e-9);
  EXPECT_NEAR(std::hypot(pts[3].x - 100, pts[3].y - 200), 1500.0, 1e-9);
}

// Design mode: a level that fails raises the step below it by 50 mm; the first height that passes is kept.
TEST_F(CapPunchingAndShear, DesignRaisesTheStepUntilItPasses) {
  def.H[0] = 300;
  for (int i = 0; i < 4; ++i) check.m_pileNet[i] = 1500;
  CapCheckScratch s;
  check.CheckRectangularCap(def, 320, 1, 1.0, 1.0, 1.43, 6000, s);
  EXPECT_GT(def.H[0], 300);
  EXPECT_EQ((def.H[0] - 300) % 50, 0);
  EXPECT_GE(s.levelLeast[0], 1.0);
  CalCapDef lower = def;
  lower.H[0] -= 50;
  CapCheckScratch below;
  check.CheckRectangularCap(lower, 320, 0, 1.0, 1.0, 1.43, 6000, below);
  EXPECT_LT(below.levelLeast[0], 1.0) << lower.H[0];
  // A load no height carries: the step stops at 10000 mm.
  for (int i = 0; i < 4; ++i) check.m_pileNet[i] = 1.0e6;
  def.H[0] = 300;
  check.CheckRectangularCap(def, 320, 1, 1.0, 1.0, 1.43, 4.0e6, s);
  EXPECT_EQ(def.H[0], 10000);
}

// Three piles at 1600 on an equilateral triangle in a hexagon of sides 2000 and corner cuts 400, so the grown
// triangle's side K = 2000 + 2·400 = 2800; column 600, pile side 320, H 1000 (h0 950, βhp 0.9875), ft 1.43, 500 kN
// a pile (JGJ 94-2008 5.9.8-3, 5.9.8-5, 5.9.10).
TEST_F(CapPunchingAndShear, ThreePileCapOfTheHandCalculation) {
  CalCapDef tri;
  tri.H[0] = 1000;
  CapCheckScratch s;
  check.CheckTriangularCap(tri, 0, 1.0, 1.0, 500, 1.43, 2000, 400, 600, 320, 1600, s);
  const CapTriangleResult& t = s.tri;
  // a11 = (1600 − 320 − 600)/2 = 340, c1 = (2800 − 1600 + 320)/2 = 760:
  // Na = 0.56/(340/950 + 0.2)·0.9875·(340 + 2·760)·tan 30°·1.43·950 = 1446.07 kN.
  EXPECT_NEAR(t.a11, 340.0, 1e-9);
  EXPECT_NEAR(t.c1, 760.0, 1e-9);
  EXPECT_NEAR(t.Na, 1446.07, 0.1);
  // a12 = 800 − √3·920/4 = 401.63, c2 = 320·√3/4 + 600 = 738.56: Nb = 1308.49 kN.
  EXPECT_NEAR(t.a12, 401.628, 0.001);
  EXPECT_NEAR(t.Nb, 1308.49, 0.1);
  EXPECT_NEAR(t.factorTop, 1308.49 / 500.0, 0.001);
  // Both sides: α = 1.75/(λ + 1), w = 2400·√3/2, A = (min(1520·√3/2, w) + min(2200·√3/2, w))·950/2 = 1.530267 m²,
  // Va = 1.28876·1.43·1530267·0.957948 = 2701.60 kN.
  EXPECT_NEAR(t.shear[0].area, 1.530267, 1e-5);
  EXPECT_NEAR(t.shear[0].Va, 2701.60, 0.2);
  EXPECT_NEAR(s.minPilePunch, 1308.49 / 500.0, 0.001);
}

// The hexagon around three piles at spacing s, each side moved out by e: sides s, corner cuts 2·e·sin 60° = √3·e,
// found whichever edge the outline starts with, a cut longer than a side too.
TEST(PileCapCheck, TriangularCapEdgesWhicheverEdgeComesFirst) {
  struct Case {
    double s, e;
    int start;
  };
  constexpr double kPi = 3.14159265358979323846;
  for (const Case& c : {Case{1600, 500, 0}, Case{1600, 500, 1}, Case{1000, 900, 0}, Case{1000, 900, 1}}) {
    CalCapDef def;
    def.ns = -6;
    def.npile = 3;
    std::vector<std::pair<double, double>> outline;
    for (int k = 0; k < 3; ++k) {
      const double t = kPi / 2 + k * 2 * kPi / 3, r = c.s / std::sqrt(3.0);
      def.pile[k].x = static_cast<float>(r * std::cos(t));
      def.pile[k].y = static_cast<float>(r * std::sin(t));
      for (double d : {-kPi / 3, kPi / 3})
        outline.push_back({r * std::cos(t) + c.e * std::cos(t + d), r * std::sin(t) + c.e * std::sin(t + d)});
    }
    for (int k = 0; k < 6; ++k) {
      def.x[0][k] = static_cast<float>(outline[static_cast<std::size_t>((k + c.start) % 6)].first);
      def.y[0][k] = static_cast<float>(outline[static_cast<std::size_t>((k + c.start) % 6)].second);
    }
    double side = 0, cut = 0;
    TriangularCapEdges(def, side, cut);
    EXPECT_NEAR(side, c.s, 0.01) << c.s << " " << c.start;
    EXPECT_NEAR(cut, std::sqrt(3.0) * c.e, 0.01) << c.s << " " << c.start;
  }
}

// Printed values beyond ±10,000,000 are 0; one least factor below 1 fails the cap; a check no combination
// made (its factor left at 50) is not required, with the reason, never a pass.
TEST(PileCapCheck, AllCapsBookSanitisesAndFailsOnOneFactor) {
  ClsCal_CT_JXW_Guifan check;
  check.m_results.resize(2);
  check.m_results[0].envMax = 2.5e7;
  check.m_results[0].envMaxComb = -1;
  check.m_results[1].minShear = 0.8;
  check.SanitizeCapResults();
  EXPECT_DOUBLE_EQ(check.m_results[0].envMax, 0.0);
  const std::string text = check.AllCapsBookText();
  EXPECT_NE(text.find("       1     0  不需验算  不需验算  不需验算  不需验算\n"), std::string::npos) << text;
  EXPECT_NE(text.find("       2     0  不需验算  不需验算      0.80    不满足\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    2: 桩冲切不需验算，单桩、两桩承台不验算桩冲切\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    1: 剪切不需验算，截面以外无受压的桩(V≤0)\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("50.00"), std::string::npos) << text;
  EXPECT_NE(text.find("            0.00(  0)"), std::string::npos) << text;
}

class PileCapCheckExample : public ExampleWorkFolder {
 protected:
  PileCapCheckExample() : ExampleWorkFolder("footings") {}
  std::string Book(int mode) {
    std::ifstream in(dir.native() + "/" + WideToUtf8(CapBookName(mode)), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The rows of the pile-capacity table of the all-caps book.
  std::vector<std::string> CapacityRows(const std::string& book) {
    std::vector<std::string> rows;
    std::size_t at = book.find("二、桩承载力计算\r\n");
    if (at == std::string::npos) return rows;
    at = book.find("\r\n", book.find("\r\n", at) + 2) + 2;
    while (at < book.size() && book.compare(at, 4, "    ") == 0 && book.compare(at, 6, "    最") != 0) {
      const std::size_t end = book.find("\r\n", at);
      rows.push_back(book.substr(at, end - at));
      at = end + 2;
    }
    return rows;
  }
  CString saved;
};

TEST_F(PileCapCheckExample, AllCapsBookOfTheExample) {
  ASSERT_TRUE(CheckPileCaps(2, nullptr, false));
  const std::string book = Book(2);
  EXPECT_EQ(book.find('\n'), book.find("\r\n") + 1) << "CR LF lines";
  EXPECT_NE(book.find("                   全部承台计算书\r\n"), std::string::npos);
  const std::vector<std::string> rows = CapacityRows(book);
  ASSERT_EQ(rows.size(), 5u);
  for (const std::string& row : rows) {
    int n = 0, cmax = 0, cmin = 0, cmean = 0, ch = 0;
    double F0 = 0, F1 = 0, F2 = 0, mx = 0, mn = 0, mean = 0, h = 0;
    char verdict[32] = {};
    ASSERT_EQ(std::sscanf(row.c_str(), "%d %lf %lf %lf %lf(%d) %lf(%d) %lf(%d) %lf(%d) %31s", &n, &F0, &F1, &F2, &mx, &cmax,
                          &mn, &cmin, &mean, &cmean, &h, &ch, verdict),
              13)
        << row;
    // (1600 + 144)/4 under the standard combination, the third of the table.
    EXPECT_NEAR(mx, 436.0, 0.005) << row;
    EXPECT_NEAR(mn, 436.0, 0.005) << row;
    EXPECT_NEAR(mean, 436.0, 0.005) << row;
    EXPECT_EQ(cmax, 3) << row;
    EXPECT_NEAR(F1, 800.0, 1e-9);
    EXPECT_EQ(std::string(verdict), "满足") << row;
  }
  // Every cap passes punching and shear.
  EXPECT_EQ(book.find("不满足"), std::string::npos);
}

// A cap on piles of no length, or of no height, would pass with the piles' capacity: no book.
TEST_F(PileCapCheckExample, CapOfNoHeightOrOnPilesOfNoLengthIsRefused) {
  Execute(L"update dais_stepH set H = 0");
  EXPECT_FALSE(CheckPileCaps(2, nullptr, false));
  EXPECT_TRUE(Book(2).empty());
  Execute(L"update dais_stepH set H = 1000");  // the example's 1000 mm caps again
  Execute(L"update app_dais set idaispilelen = 0 where ID = (select min(ID) from app_dais)");
  EXPECT_FALSE(CheckPileCaps(2, nullptr, false));
  EXPECT_TRUE(Book(2).empty());
}

TEST_F(PileCapCheckExample, ColumnMomentAndTheMeanRuleThroughTheBooks) {
  // N = 2600 + 400 = 3000 kN and M = 200 kN·m about the cap's y axis in the standard combination.
  Execute(L"update Loads set data0 = 2600 where lFlag = 0");
  Execute(L"update Loads set data0 = 200 where lFlag = 2");
  ASSERT_TRUE(CheckPileCaps(2, nullptr, false));
  std::vector<std::string> rows = CapacityRows(Book(2));
  ASSERT_EQ(rows.size(), 5u);
  double mx = 0, mn = 0, mean = 0;
  int n = 0, c1 = 0, c2 = 0;
  double F0, F1, F2;
  ASSERT_EQ(std::sscanf(rows[0].c_str(), "%d %lf %lf %lf %lf(%d) %lf(%d) %lf", &n, &F0, &F1, &F2, &mx, &c1, &mn, &c2, &mean),
            9);
  EXPECT_NEAR(mx, 848.50, 0.005);
  EXPECT_NEAR(mn, 723.50, 0.005);
  EXPECT_NEAR(mean, 786.00, 0.005);
  EXPECT_NE(rows[0].find("满足"), std::string::npos);
  EXPECT_EQ(rows[0].find("不满足"), std::string::npos);
  // N 3300: the largest 923.5 is within 1.2 R = 960, the mean 861 is not within R = 800.
  Execute(L"update Loads set data0 = 2900 where lFlag = 0");
  ASSERT_TRUE(CheckPileCaps(2, nullptr, false));
  rows = CapacityRows(Book(2));
  ASSERT_EQ(rows.size(), 5u);
  ASSERT_EQ(std::sscanf(rows[0].c_str(), "%d %lf %lf %lf %lf(%d) %lf(%d) %lf", &n, &F0, &F1, &F2, &mx, &c1, &mn, &c2, &mean),
            9);
  EXPECT_NEAR(mx, 923.50, 0.005);
  EXPECT_NEAR(mean, 861.00, 0.005);
  EXPECT_NE(rows[0].find("不满足"), std::string::npos) << rows[0];
  // The single-cap book of the picked third cap says why.
  Execute(L"delete from TmpData");
  Execute(L"insert into TmpData (xx, yy, zz, nn) values (0, 0, 0, 2)");
  ASSERT_TRUE(CheckPileCaps(1, nullptr, false));
  const std::string one = Book(1);
  EXPECT_NE(one.find("                   第3号承台计算书\r\n"), std::string::npos);
  EXPECT_NE(one.find("    2.节点号              Node-5\r\n      坐标(6000,6000)mm，转角0.0°\r\n"), std::string::npos);
  EXPECT_NE(one.find("      第1阶高1000mm，面积5.76m2\r\n"), std::string::npos);
  EXPECT_NE(one.find("    5.底标高(m)            -2.00\r\n"), std::string::npos);
  EXPECT_NE(one.find("        承台及土自重144.00kN\r\n"), std::string::npos);
  EXPECT_NE(one.find("        承台单桩最大反力923.50kN(非地震组合)≤1.2×800.00kN满足规范(5.2.1-2)要求。\r\n"), std::string::npos);
  EXPECT_NE(one.find("        承台桩平均反力861.00kN(非地震组合，荷载组合号3)>800.00kN不满足规范(5.2.1-1)要求。\r\n"),
            std::string::npos);
  EXPECT_NE(one.find("        Y 向弯矩200.00kN.m\r\n"), std::string::npos);
  EXPECT_NE(one.find("    所涉及的荷载组合如下："), std::string::npos);
}

TEST_F(PileCapCheckExample, EachCapTransfersItsLoadsAtItsOwnBottom) {
  // The automatic layout's elevation differs from every cap's own.
  Execute(L"update CalPara set strValue = '1' where strName = 'isBGAbs' and strSecName = 'DAISAutoPara'");
  Execute(L"update CalPara set strValue = '-1.000000' where strName = 'bgdais'");
  Execute(L"update app_dais set isBGAbs = 1, dBotElevat = -3.0 where ID = (select min(ID) from app_dais)");
  Execute(L"update app_dais set dBotElevat = 99999 where ID = (select max(ID) from app_dais)");
  ClassCalData data;
  zorDAODatabase db;
  ASSERT_TRUE(LoadCapCheckModel(data, db));
  ASSERT_EQ(g_nCalCaps, 5);
  ClsCal_CT_JXW_Guifan check;
  check.CheckCaps({0, 1, 4});
  ReleaseCapCheckModel(data, db);
  // Wind combination 1.3·1200 + 1.05·400 = 1980 kN, M = 1.5·50 = 75 kN·m, V = 1.5·20 = 30 kN:
  // m1 = 30·D + 75, largest reaction (1980 + 144)/4 + m1·0.8/2.56.
  struct Case {
    int result;
    double bottom, D;
  } cases[] = {{0, -3.0, 3.0}, {1, -2.0, 2.0}, {2, -1.0, 1.0}};
  for (const Case& c : cases) {
    const CapCheckResult& r = check.m_results[static_cast<std::size_t>(c.result)];
    EXPECT_NEAR(r.bottomElevation, c.bottom, 1e-6) << c.result;
    EXPECT_NEAR(r.combMax[1], 531.0 + (30.0 * c.D + 75.0) * 0.3125, 0.01) << c.result;
    EXPECT_NEAR(r.combMean[2], 436.0, 0.005);
  }
}

// A tie beam along the cap's x axis carries the share "llkw" of m1 only (JGJ 94-2008 5.1.1 note);
// one along y leaves m1 whole. Wind combination as above with D = 2.0 m: m1 = 30·2 + 75 = 135.
TEST_F(PileCapCheckExample, TieBeamsAlongTheCapAxesTakeTheirShareOfTheMoment) {
  Execute(L"update CalPara set strValue = '0.500000' where strName = 'llkw'");
  struct Case {
    int nbg, ned;
    double m1;
  } cases[] = {{0, 1, 0.5 * 135.0}, {0, 3, 135.0}};
  for (const Case& c : cases) {
    Execute(L"delete from app_LL");
    CString sql;
    sql.Format(L"insert into app_LL (nbg, ned, ngrid, kind, ec, dBotElevat, isBGAbs, fMD, fML, iHinge) "
               L"values (%d, %d, 0, 0, 0, -1.0, 0, 0, 0, 0)",
               c.nbg, c.ned);
    Execute(sql.GetString());
    ClassCalData data;
    zorDAODatabase db;
    ASSERT_TRUE(LoadCapCheckModel(data, db));
    ClsCal_CT_JXW_Guifan check;
    check.CheckCaps({1});
    ReleaseCapCheckModel(data, db);
    EXPECT_NEAR(check.m_results[0].combMax[1], 531.0 + c.m1 * 0.3125, 0.01) << c.nbg << "-" << c.ned;
  }
}

// The "tiebeams" example: 300 × 600 tie beams with 10 kN/m dead and 5 kN/m live added on the 6 m
// grid lines 0-1, 1-2, 0-3 and 3-6. Each beam puts half of itself on each end node:
// 0.3·0.6·6·25/2 + 10·6/2 = 43.5 kN dead and 5·6/2 = 15 kN live. The caps on nodes 1 and 3 meet
// two beam ends: D + L = 1600 + 2·(43.5 + 15) = 1717 kN, mean (1717 + 144)/4 = 465.25 kN; the cap
// on node 4 meets none: 436.00 kN.
class PileCapCheckTieBeams : public ExampleWorkFolder {
 protected:
  PileCapCheckTieBeams() : ExampleWorkFolder("tiebeams") {}
};

TEST_F(PileCapCheckTieBeams, TieBeamEndLoadsReachTheCapsAtTheirEnds) {
  ClassCalData data;
  zorDAODatabase db;
  ASSERT_TRUE(LoadCapCheckModel(data, db));
  ASSERT_EQ(g_nCalCaps, 5);
  ASSERT_EQ(g_nCalTieBeams, 4);
  ClsCal_CT_JXW_Guifan check;
  check.CheckCaps({0, 1, 2});
  ReleaseCapCheckModel(data, db);
  const double means[] = {465.25, 465.25, 436.0};
  for (int c = 0; c < 3; ++c) {
    const CapCheckResult& r = check.m_results[static_cast<std::size_t>(c)];
    EXPECT_NEAR(r.combMean[2], means[c], 0.005) << c;
    EXPECT_NEAR(r.combMax[2], means[c], 0.005) << c;
  }
}

}  // namespace

// The two book commands through the host on a copy of the "footings" example.
#include "tests/analysis/reports/VezaRun.h"

namespace cap_books {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PileCapBookCommands, AllCapsAndThePickedCap) {
  TempDir copy;
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  const CString db(ToWindowsPath(folder + "/Dravo_0.MDB").c_str());
  {
    zorDAODatabase edit;
    ASSERT_TRUE(edit.Open(db));
    ASSERT_TRUE(edit.Execute(L"insert into TmpData (xx, yy, zz, nn) values (1, 2, 3, 7)"));
    edit.Close();
  }
  std::ofstream(folder + "/books.txt") << "label DRAVO_BUILDING\ndravo_read\ndravo_dais_bookout_all\n"
                                          "dravo_dais_bookout_one\npick at 6900,6900\n";
  int status = -1;
  const std::string out = RunVeza("--project " + folder + " --script " + folder + "/books.txt", status);
  ASSERT_EQ(status, 0) << out;
  const std::string all = ReadAll(folder + "/建模—全部承台计算书.TXT");
  ASSERT_FALSE(all.empty()) << out;
  // The host's combinations of the building code: mean (1600 + 144)/4 = 436.00 under 2 (D + L); largest
  // 436 + (0.6·50 + 0.6·20·2.0)·0.8/2.56 = 452.88 under 7 (D + L + 0.6 Wx); least (1200 + 144)/4 −
  // (50 + 20·2.0)·0.3125 = 307.88 under 3 (D + Wx), with the horizontal force 20/4 = 5.00 per pile.
  int rows = 0;
  for (const std::string& line : SplitCrLf(all))
    if (line.find("            452.88(  7)    307.88(  3)    436.00(  2)      5.00(  3)     满足") != std::string::npos)
      ++rows;
  EXPECT_EQ(rows, 5) << all;
  const std::string one = ReadAll(folder + "/建模—单承台计算书.TXT");
  EXPECT_NE(one.find("                   第3号承台计算书\r\n"), std::string::npos) << out;
  EXPECT_NE(one.find("    2.节点号              Node-5\r\n"), std::string::npos) << one;
  // The picked cap's stored number is the one row of the hand-over table.
  zorDAODatabase read;
  ASSERT_TRUE(read.Open(db));
  zorDAORecordset rs(&read);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from TmpData"));
  std::vector<long> numbers;
  for (; !rs.IsEOF(); rs.MoveNext()) numbers.push_back(DbLong(rs, L"nn"));
  rs.Close();
  read.Close();
  EXPECT_EQ(numbers, std::vector<long>{2});
}

}  // namespace cap_books

namespace {

// "caps" CT-2 (cap 2, bottom −2.0 m, piles D 400 of 12 m, Rt 300 kN): the water level of Gp (JGJ 94-2008
// 5.4.5) is the geology's (every borehole −3.0 m) with the anti-floating check off, as the analysis takes it
// at the pile, and the anti-floating level with it on. Off: 11 m of the 12 below the water, Gp = π·0.2²·(25·12
// − 9.8·11) = 24.15 kN (dry 37.70); on at +4.17: wholly below, π·0.2²·15.2·12 = 22.92 kN. A pull of 330 kN,
// between Rt + Gp = 324.15 and the dry 337.70, fails with the water level printed.
class CapPileWater : public ExampleWorkFolder {
 protected:
  CapPileWater() : ExampleWorkFolder("caps") {}
};

TEST_F(CapPileWater, GpTakesTheGeologysWaterLevelOrTheAntiFloatingOne) {
  std::filesystem::copy_file(BuildDir() + "/examples/caps/geology.txt", dir.native() + "/geology.txt");
  Execute(L"update DEF_PILE set F2 = 300");
  const double area = std::numbers::pi * 0.04;
  struct Case {
    int check;
    double headwk;
    int source;
    double level, gp;
  } cases[] = {{0, 0.0, 2, -3.0, area * (25.0 * 12 - 9.8 * 11)}, {1, 4.17, 1, 4.17, area * 15.2 * 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check);
    Execute(c.check == 1 ? L"update CalPara set strValue = '1' where strName = 'IF_WATERK'"
                         : L"update CalPara set strValue = '0' where strName = 'IF_WATERK'");
    Execute(L"update CalPara set strValue = '4.17' where strName = 'HEADWK'");
    g_CalPara = FoundationParams();
    ClassCalData data;
    zorDAODatabase db;
    ASSERT_TRUE(LoadCapCheckModel(data, db));
    ClsCal_CT_JXW_Guifan check;
    check.CheckCaps({1});
    CapCheckResult r = check.m_results[0];
    const CalCapDef& def = g_CalCapDefs[static_cast<std::size_t>(g_CalCaps[1].kind - 1)];
    const CalPileDef* pile = CapPileDefinition(def);
    ASSERT_NE(pile, nullptr);
    EXPECT_TRUE(r.wet);
    EXPECT_EQ(r.waterSource, c.source);
    EXPECT_NEAR(r.waterLevel, c.level, 1e-6);
    EXPECT_NEAR(r.bottomElevation, -2.0, 1e-6);
    EXPECT_NEAR(r.pileLength, 12.0, 1e-6);
    EXPECT_NEAR(CapPileUpliftWeight(*pile, r.pileLength, r.bottomElevation, r.wet, r.waterLevel), c.gp, 1e-4);
    if (c.check == 0) {
      EXPECT_NEAR(c.gp, 24.15, 0.005);
      r.envMin = -330.0;
      r.envMinComb = 2;
      const CapPileVerdict v = JudgePileCapacity(r, pile->F1, pile->F2, pile->F0, c.gp);
      EXPECT_EQ(v.upliftFails, 1);
      EXPECT_EQ(JudgePileCapacity(r, pile->F1, pile->F2, pile->F0, CapPileOwnWeight(*pile, 12.0)).upliftFails, 0);
      const std::string book = check.SingleCapBookText(r);
      EXPECT_NE(book.find("拔力330.00kN>Rt+Gp=300.00+24.15=324.15kN不满足规范(5.4.5-2)要求；桩自重Gp在水位-3.00m(地质资料水位)以下取浮重度。"),
                std::string::npos)
          << book;
    }
    ReleaseCapCheckModel(data, db);
  }
}

}  // namespace
