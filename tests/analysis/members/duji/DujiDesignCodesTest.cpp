// Isolated footings designed under Eurocode 2 and ACI 318M-14, against hand calculations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "model/RunContext.h"
#include "stages/SoilOfRun.h"
#include "model/CLoadComb.h"
#include "fea/CFsbModel.h"
#include "analysis/members/duji/OneFooting.h"
#include "codes/MaterialStrength.h"
#include "model/CCalPara.h"
#include "model/CurCalPara.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/DujiSteps.h"

namespace {

constexpr double kPi = std::numbers::pi;

// 2400 × 2400 footing under a 600 mm column, cover 40 (d = 650), C25, 1.3 D + 1.5 L = 2160 kN and a
// standard 1.0 D + 1.0 L: p = 375 kPa under the basic combination.
struct CodeFooting : OneFooting {
  CodeFooting(int code, int kind, std::initializer_list<std::array<double, 3>> steps) : OneFooting(kind, steps) {
    s.M().m_nCodeType = code;
    Combine({{1, {1.3, 1.5}}, {2, {1.0, 1.0}}});
    DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  }
  const CDujiResult& R(int comb) { return *f->GetResult(comb, 1); }
};

double Fyk(int grade) {
  float fyk = 0, fykc = 0;
  GetRebarFyk(CurOrMainCalParaPtr(), grade, &fyk, &fykc);
  return fyk;
}

// EN 1992-1-1 6.4.4: the cone spreads 2:1 from the column face through 700 mm; the base edge 900 mm
// off stops it, so the reach is 900 − 50·900/700 = 835.7 mm < 2d. At a distance a: u1 = 4·600 + 2π·a, the
// reaction inside the rounded perimeter comes off; vmin = 0.035·k^1.5·√25 governs below ρ 0.24 %, raised
// by 2d/a. 6.4.4(2): a column base takes the lowest ratio over the perimeters within the reach, here
// 2.385 at a = 396.6 (5.83 at the reach). The 25 mm cells miss part of the rounded area: tolerance 3 %.
double Ec2ControlRatioAt(double a) {
  const double d = 650;
  const double u1 = 2400 + 2 * kPi * a;
  const double inside = 600 * 600 + 4 * 600 * a + kPi * a * a;
  const double V = 2160 - 375 * inside * 1e-6;
  const double k = 1 + std::sqrt(200 / d);
  const double vmin = 0.035 * std::pow(k, 1.5) * 5;
  return vmin * 2 * d / a / (V * 1e3 / (u1 * d));
}
const double kEc2Reach = 900 - 50 * 900.0 / 700;
// The lowest ratio within the reach, a scanned every 0.1 mm: {ratio, a}.
std::pair<double, double> Ec2GoverningControl() {
  std::pair<double, double> best{Ec2ControlRatioAt(kEc2Reach), kEc2Reach};
  for (double a = 1; a < kEc2Reach; a += 0.1) best = std::min(best, std::pair{Ec2ControlRatioAt(a), a});
  return best;
}
double Ec2ControlRatio() { return Ec2GoverningControl().first; }
// 6.4.5(3) at the column face: vRd,max = 0.5·0.6(1 − 25/250)·0.85·25/1.5 against 2160 kN over 2400·650.
const double kEc2FaceRatio = 0.5 * 0.6 * 0.9 * 0.85 * 25 / 1.5 / (2160e3 / (2400 * 650));
// ACI 318M-14 22.6.5.2: bo = 4·1250 at d/2, Vu = 2160 − 375·1.25², φvc = 0.75·0.33·√25.
const double kAciPunchRatio = 0.75 * 0.33 * 5 / ((2160 - 375 * 1.5625) * 1e3 / (5000 * 650.0));

TEST(DujiDesignEC2, OneStepFootingByHand) {
  CodeFooting t(1, 2, {{2400, 2400, 700}});
  const CDujiResult& r = t.R(0);
  ASSERT_NE(t.f->m_pSectEU, nullptr);
  EXPECT_NEAR(r.m_fPmax, 375.0, 0.01);
  EXPECT_NEAR(r.m_fPavg, 375.0, 0.01);
  // Full-width strip beyond the column face: 375·2.4·0.9²/2.
  EXPECT_NEAR(r.m_fMxMax, 364.5, 0.01);
  // Rectangular block, fcd = 0.85·25/1.5, fyd = fyk/1.15: As = ω·b·d·fcd/fyd, ω = 1 − √(1 − 2μ).
  const double fyk = Fyk(t.s.M().m_pCalPara->nSteelLevel[0]);
  ASSERT_GT(fyk, 0.0);
  const double fcd = 0.85 * 25 / 1.5, mu = 364.5e6 / (2400 * 650.0 * 650 * fcd);
  const double as = (1 - std::sqrt(1 - 2 * mu)) * 2400 * 650 * fcd / (fyk / 1.15);
  EXPECT_NEAR(r.m_fAsx, as / 2.4, as / 2.4 * 0.02);
  const CDujiSectEU& s = *t.f->m_pSectEU;
  EXPECT_EQ(s.m_nSecX, 2);
  EXPECT_EQ(s.m_BendX[0].nComb, 0);
  EXPECT_NEAR(s.m_BendX[0].fAsMin, 1000 * 650 * std::max(0.0015, DujiMinRatio_EC2(25, fyk)), 0.5);

  // Punching: the control perimeter inside the reach governs the result, below the face check.
  EXPECT_EQ(s.m_nPunch, 1);
  EXPECT_EQ(s.m_nPunchFace, 1);
  const auto [least, at] = Ec2GoverningControl();
  EXPECT_NEAR(least, 2.385, 0.001);
  EXPECT_NEAR(at, 396.6, 0.1);
  EXPECT_NEAR(s.m_Punch[0].dA, at, 5.0);
  EXPECT_NEAR(s.m_Punch[0].fRatio, least, least * 0.03);
  EXPECT_GT(Ec2ControlRatioAt(kEc2Reach), 2 * least);
  EXPECT_NEAR(s.m_PunchFace[0].fRatio, kEc2FaceRatio, kEc2FaceRatio * 1e-4);
  EXPECT_NEAR(r.m_fPunchRatio, s.m_Punch[0].fRatio, 1e-6);

  // One-way shear d beyond the face: V = 375·0.25·2.4 = 225 kN on 2400 × 650, vmin governs.
  const double k = 1 + std::sqrt(200 / 650.0), vmin = 0.035 * std::pow(k, 1.5) * 5;
  EXPECT_NEAR(r.m_fVs, 225.0, 0.01);
  EXPECT_NEAR(r.m_fShearRatio, vmin * 2400 * 650 / 1000 / 225, 1e-4);

  // 6.7: Ac0 = 600², spread 0.5·700 = 350 within the base: Ac1 = 1300², root 2.167.
  const double FRdu = 360000 * fcd * std::sqrt(1300.0 * 1300 / 360000) / 1000;
  EXPECT_NEAR(s.m_Compress.fAb, 1300.0 * 1300, 1e-3);
  EXPECT_NEAR(r.m_fCompressRatio, FRdu / 2160, 1e-4);

  // The standard combination: moments, but no steel, punching or partially-loaded-area check.
  const CDujiResult& st = t.R(1);
  EXPECT_NEAR(st.m_fMxMax, 1600 / 5.76 * 2.4 * 0.81 / 2, 0.01);
  EXPECT_EQ(st.m_fAsx, 0.0f);
  EXPECT_EQ(st.m_fPunchRatio, 50.0f);
  EXPECT_EQ(st.m_fCompressRatio, 50.0f);
  EXPECT_LT(st.m_fShearRatio, 50.0f);
}

// EC2 step bending takes αcc of the parameters, the value the book prints: b0 1000, d 500, a 50, fck 25,
// fyk 500, M 300 kN·m; rectangular block As = (1 − √(1 − 2μ))·b·d·fcd/fyd, μ = M/(b·d²·fcd), fcd = αcc·25/1.5:
// αcc 1.00: 1433.6 mm²; αcc 0.85: 1444.0 mm².
TEST(DujiDesignEC2, SectionSteelTakesTheParametersAlphaCc) {
  for (const double acc : {1.0, 0.85}) {
    MainModelScope s;
    s.M().m_pCalPara->EuroConcreteCoef = acc;
    s.M().m_pCalPara->MINGJ[0] = 0.0;
    double As = 0, spare = 0, Rs = 0;
    CalcuSectAs_EC2(s.M(), &As, &spare, &Rs, 300, 25, 500, 1000, 500, 50);
    const double fcd = acc * 25 / 1.5, mu = 300e6 / (1000 * 500.0 * 500 * fcd);
    EXPECT_NEAR(As, (1 - std::sqrt(1 - 2 * mu)) * 1000 * 500 * fcd / (500 / 1.15), 0.5) << acc;
  }
}

TEST(DujiDesignACI, OneStepFootingByHand) {
  CodeFooting t(2, 2, {{2400, 2400, 700}});
  const CDujiResult& r = t.R(0);
  ASSERT_NE(t.f->m_pSectUS, nullptr);
  EXPECT_NEAR(r.m_fPavg, 375.0, 0.01);
  EXPECT_NEAR(r.m_fMxMax, 364.5, 0.01);
  // Bending: φ·As·fy·(d − a/2) = M with a = As·fy/(0.85·fc'·b).
  const double fy = Fyk(t.s.M().m_pCalPara->nSteelLevel[0]);
  const CDujiSectUS& s = *t.f->m_pSectUS;
  const DujiBendRecUS& b = s.m_BendX[0];
  const double As = b.fAs * 2.4;
  const double a = As * fy / (0.85 * 25 * 2400);
  EXPECT_NEAR(0.9 * As * fy * (650 - a / 2) * 1e-6, 364.5, 364.5 * 1e-5);
  // Minimum: Rs,min1 = 4/3 of the required ratio (below 1.4/fy); Rs,min2 = 0.002·h/d below 420 MPa.
  const double r1 = std::min(4 * As / (3 * 2400 * 650.0), std::max(0.25 * 5 / fy, 1.4 / fy));
  const double r2 = fy < 420 ? 0.002 * 700 / 650 : std::max(0.756 * 700 / (fy * 650), 0.0014 * 700 / 650);
  EXPECT_NEAR(b.fAsMin, 1000 * 650 * std::max({r1, r2, 0.0015}), 0.05);
  // One-way shear: φ·0.17·√25·2400·650 = 994.5 kN over 225 kN.
  EXPECT_NEAR(r.m_fShearRatio, 994.5 / 225, 1e-4);
  EXPECT_NEAR(s.m_Shear[0].fB, 2400.0 * 650, 1e-3);
  // Two-way shear at d/2 with the reaction inside off.
  EXPECT_NEAR(r.m_fPunchRatio, kAciPunchRatio, kAciPunchRatio * 1e-4);
  EXPECT_NEAR(s.m_Punch[0].dPcr[0], 5000, 1e-6);
  EXPECT_NEAR(s.m_Punch[0].fBeta, 1.0, 1e-6);
  // Bearing: the 1:2 frustum reaches the base edge, A2/A1 = 16, limited to 2: φBn = 1.3·0.85·25·600².
  EXPECT_NEAR(r.m_fCompressRatio, 1.3 * 0.85 * 25 * 360000 / 1000 / 2160, 1e-4);

  // Totals of a square footing: the larger of As and AsMin over the width.
  CalcuAllDujiAs(*g_pCurModel);
  const double T = 2400 * std::max(b.fAs, b.fAsMin) / 1000;
  EXPECT_NEAR(s.m_fAsx, T / 2.4, 0.01);
  EXPECT_NEAR(s.m_fRsx, T / (2400 * 650.0), 1e-7);
  EXPECT_EQ(s.m_fAsx2, 0.0f);
}

// The footing of the hand checks above set 200 mm off its column in x (the column nearer one edge), the
// same 2160 kN: the base takes M = 2160·0.2 = 432 kN·m, p = 375 + 432·x/I with I = 2.4⁴/12 = 2.7648 m⁴ less
// the cells' own part (the springs stand at the centres of 25 mm cells: I·(1 − (25/2400)²)), 375 ± 187.52
// kPa at the edges. Every perimeter about the column lies symmetric about it on the 25 mm
// cells, so the pressure inside averages the column's p = 375 + 156.27·0.2 = 406.25 kPa.
// EN 1992-1-1 6.4.4: V = 2160 − 406.25·A(a), u1 = 2400 + 2π·a, no moment of the column (β = 1), vmin·2d/a;
// the nearest edge is 700 mm off the column's face, so the reach 700·(1 − 50/700) = 650 mm holds the
// lowest ratio (near a = 400). ACI 318M-14 22.6.5.2 at d/2: Vu = 2160 − 406.25·1.25², bo = 5000, φvc =
// 0.75·0.33·√25.
struct OffsetFooting : OneFooting {
  explicit OffsetFooting(int code) : OneFooting(2, {{2400, 2400, 700}}) {
    s.M().m_nCodeType = code;
    f->m_dEx = 200;
    f->CalcuDujiPos(*g_pCurModel);
    Combine({{1, {1.3, 1.5}}, {2, {1.0, 1.0}}});
    DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  }
  const CDujiResult& R(int comb) { return *f->GetResult(comb, 1); }
};
constexpr double kOffsetSlope = 432 / (2.7648 * (1 - 1 / (96.0 * 96.0)));  // kPa/m
constexpr double kOffsetInside = 375 + kOffsetSlope * 0.2;

TEST(DujiDesignEC2, FootingSetOffItsColumnByHand) {
  OffsetFooting t(1);
  const CDujiResult& r = t.R(0);
  EXPECT_NEAR(r.m_fPmax, 375 + kOffsetSlope * 1.2, 0.01);
  EXPECT_NEAR(r.m_fPmin, 375 - kOffsetSlope * 1.2, 0.01);
  EXPECT_NEAR(r.m_fPavg, 375.0, 0.01);
  const double d = 650, k = 1 + std::sqrt(200 / d), vmin = 0.035 * std::pow(k, 1.5) * 5;
  double least = 1e300, at = 0;
  for (double a = 1; a <= 650; a += 0.1) {
    const double V = 2160 - kOffsetInside * (600 * 600 + 4 * 600 * a + kPi * a * a) * 1e-6;
    const double ratio = vmin * 2 * d / a / (V * 1e3 / ((2400 + 2 * kPi * a) * d));
    if (ratio < least) least = ratio, at = a;
  }
  ASSERT_NE(t.f->m_pSectEU, nullptr);
  const CDujiSectEU& s = *t.f->m_pSectEU;
  EXPECT_NEAR(s.m_Punch[0].dA, at, 5.0);
  // The 25 mm cells miss part of the rounded area, as above: 3 %.
  EXPECT_NEAR(s.m_Punch[0].fRatio, least, least * 0.03);
  EXPECT_NEAR(r.m_fPunchRatio, s.m_Punch[0].fRatio, 1e-6);
}

TEST(DujiDesignACI, FootingSetOffItsColumnByHand) {
  OffsetFooting t(2);
  const CDujiResult& r = t.R(0);
  EXPECT_NEAR(r.m_fPmax, 375 + kOffsetSlope * 1.2, 0.01);
  EXPECT_NEAR(r.m_fPmin, 375 - kOffsetSlope * 1.2, 0.01);
  const double ratio = 0.75 * 0.33 * 5 / ((2160 - kOffsetInside * 1.5625) * 1e3 / (5000 * 650.0));
  EXPECT_NEAR(r.m_fPunchRatio, ratio, ratio * 1e-4);
  ASSERT_NE(t.f->m_pSectUS, nullptr);
  EXPECT_NEAR(t.f->m_pSectUS->m_Punch[0].dPcr[0], 5000, 1e-6);
}

// The footing of the hand checks above with the strength typed with decimals, as the material page
// stores it: the grade its whole part, the strength as typed.
struct TypedStrengthFooting : OneFooting {
  TypedStrengthFooting(int code, double strength) : OneFooting(2, {{2400, 2400, 700}}) {
    s.M().m_nCodeType = code;
    CCalPara& p = *s.M().m_pCalPara;
    p.nBetonLevel[0] = static_cast<int>(strength);
    p.dBetonStrength[0] = strength;
    Combine({{1, {1.3, 1.5}}, {2, {1.0, 1.0}}});
    DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  }
};

// ACI 318M-14 with fc' 20.7 against 20: one-way shear φ·0.17·√fc'·2400·650 over 225 kN (904.94 kN, ratio
// 4.022, against 889.5 kN, 3.953); two-way shear φ·0.33·√fc' over the stress at d/2 (2.325 against 2.285);
// bearing 1.3·0.85·fc'·600² over 2160 kN (3.812 against 3.683).
TEST(DujiDesignACI, CylinderStrengthWithDecimalsIsTheOneUsed) {
  for (const double fc : {20.0, 20.7}) {
    TypedStrengthFooting t(2, fc);
    const CDujiResult& r = *t.f->GetResult(0, 1);
    ASSERT_NE(t.f->m_pSectUS, nullptr);
    const double root = std::sqrt(fc);
    EXPECT_NEAR(r.m_fShearRatio, 0.75 * 0.17 * root * 2400 * 650 / 1000 / 225, 1e-4) << fc;
    const double punch = 0.75 * 0.33 * root / ((2160 - 375 * 1.5625) * 1e3 / (5000 * 650.0));
    EXPECT_NEAR(r.m_fPunchRatio, punch, punch * 1e-4) << fc;
    EXPECT_NEAR(r.m_fCompressRatio, 1.3 * 0.85 * fc * 360000 / 1000 / 2160, 1e-4) << fc;
  }
  EXPECT_NEAR(0.75 * 0.17 * std::sqrt(20.7) * 2400 * 650 / 1000, 904.94, 0.01);
}

// EC2 with fck 25.5 against 25: vmin = 0.035·k^1.5·√fck governs the one-way shear, fcd = 0.85·fck/1.5
// the partially loaded area, 0.078·fck^(2/3)/fyk the minimum steel.
TEST(DujiDesignEC2, CharacteristicStrengthWithDecimalsIsTheOneUsed) {
  for (const double fck : {25.0, 25.5}) {
    TypedStrengthFooting t(1, fck);
    const CDujiResult& r = *t.f->GetResult(0, 1);
    ASSERT_NE(t.f->m_pSectEU, nullptr);
    const double k = 1 + std::sqrt(200 / 650.0), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
    EXPECT_NEAR(r.m_fShearRatio, vmin * 2400 * 650 / 1000 / 225, 1e-4) << fck;
    const double fcd = 0.85 * fck / 1.5;
    EXPECT_NEAR(r.m_fCompressRatio, 360000 * fcd * (1300.0 / 600) / 1000 / 2160, 1e-4) << fck;
    const double fyk = Fyk(t.s.M().m_pCalPara->nSteelLevel[0]);
    const double rhoMin = std::max({0.078 * std::pow(fck, 2.0 / 3.0) / fyk, 0.0013, 0.0015});
    EXPECT_NEAR(t.f->m_pSectEU->m_BendX[0].fAsMin, 1000 * 650 * rhoMin, 0.5) << fck;
  }
}

// EN 1992-1-1 6.4.5(3), figure 6.20: the 600 mm column set off so that its face lies on the base's edge, C25,
// 2160 kN. Along one edge u0 = c2 + 3d <= c2 + 2c1, at a corner u0 = 3d <= c1 + c2; vRd,max = 0.5·0.6·(1 −
// 25/250)·0.85·25/1.5 = 3.825 MPa, R/S = vRd,max·u0·d / 2160 kN (no moment: β 1). h 400 (d 350): edge 600 + 1050
// = 1650 (the whole 1800 before), R/S 1.0227; corner 1050 (1200 before), 0.6508. h 700 (d 650): edge 600 +
// min(1950, 1200) = 1800, the same. Set 200 mm off the centre only, clear of the edges: 2400.
TEST(DujiDesignEC2, ColumnFaceOnTheBaseEdgeTakesTheClausePerimeter) {
  const struct Case {
    const char* name;
    double h, ex, ey, u0;
  } cases[] = {{"edge", 400, 900, 0, 1650},
               {"corner", 400, 900, 900, 1050},
               {"edge, deep", 700, 900, 0, 1800},
               {"inside", 400, 200, 0, 2400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneFooting t(2, {{2400, 2400, c.h}});
    t.s.M().m_nCodeType = 1;
    t.f->m_dEx = c.ex;
    t.f->m_dEy = c.ey;
    t.f->CalcuDujiPos(*g_pCurModel);
    t.Combine({{1, {1.3, 1.5}}, {2, {1.0, 1.0}}});
    DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    ASSERT_NE(t.f->m_pSectEU, nullptr);
    const CDujiSectEU& s = *t.f->m_pSectEU;
    ASSERT_GE(s.m_nPunchFace, 1);
    const DujiPunchFaceRecEU& r = s.m_PunchFace[0];
    const double d = c.h - 50, vRdMax = 0.5 * 0.6 * (1 - 25 / 250.0) * 0.85 * 25 / 1.5;
    EXPECT_NEAR(r.dD, d, 1e-6);
    EXPECT_NEAR(r.dU0, c.u0, 0.5);
    EXPECT_NEAR(r.dBeta, 1.0, 1e-9);
    EXPECT_NEAR(r.fRatio, vRdMax * c.u0 * d / 2160e3, 1e-4);
  }
}

TEST(DujiDesignACI, SectionFormulas) {
  double As = 0;
  CalcuSectAs_ACI(&As, 5000, 25, 400, 1000, 500);  // far beyond the section's capacity
  EXPECT_EQ(As, 999999);
  // A small moment: Rs,min1 = 4/3 of the required ratio.
  CalcuSectAs_ACI(&As, 20, 25, 400, 1000, 500);
  double rs1 = 0;
  const double rmin = CalcuRsMin1_ACI(&rs1, 25, 400, As, 1000, 500);
  EXPECT_NEAR(rmin, 1.4 / 400, 1e-12);
  EXPECT_NEAR(rs1, 4 * As / (3 * 1000 * 500.0), 1e-12);
}

// The column band of a rectangular footing (ACI 318M-14 13.3.3.3): Lx 2000, Ly 3000, β 1.5, γs 0.8.
TEST(DujiDesignACI, ShortDirectionColumnBand) {
  CodeFooting t(2, 2, {{2000, 3000, 700}});
  CalcuAllDujiAs(*g_pCurModel);
  const CDujiSectUS& s = *t.f->m_pSectUS;
  const int ix = s.GetWorstSecMx();
  ASSERT_GE(ix, 0);
  const DujiBendRecUS& b = s.m_BendX[ix];
  const double T = std::max(b.fB0 * b.fAs, b.fB0 * b.fAsMin) / 1000;
  EXPECT_NEAR(s.m_fAsx, 0.8 * T / 2.0, 0.01);
  EXPECT_NEAR(s.m_fAsx2, 0.2 * T / 1.0, 0.01);
  EXPECT_NEAR(s.m_fRsx2, 0.5 * s.m_fRsx, 1e-7);
  EXPECT_EQ(s.m_fAsy2, 0.0f);
}

// The "footings" pyramid (400 + 300 mm, top 1200): the cone from the column runs parallel to the sloped
// face and is stopped at the base edge, as for the one-step footing.
TEST(DujiDesignCodes, PyramidFootingPunching) {
  {
    CodeFooting t(1, 0, {{2400, 2400, 400}, {1200, 1200, 300}});
    EXPECT_NEAR(t.f->m_pSectEU->m_Punch[0].fRatio, Ec2ControlRatio(), Ec2ControlRatio() * 0.03);
    EXPECT_NEAR(t.R(0).m_fPunchRatio, std::min(Ec2ControlRatio(), kEc2FaceRatio), Ec2ControlRatio() * 0.03);
  }
  {
    CodeFooting t(2, 0, {{2400, 2400, 400}, {1200, 1200, 300}});
    EXPECT_NEAR(t.R(0).m_fPunchRatio, kAciPunchRatio, kAciPunchRatio * 1e-4);
  }
}

// Five steps: ten bending sections per direction, five punching members per set, all within the records.
TEST(DujiDesignCodes, FiveStepFootingFillsEveryRecord) {
  const auto steps = {std::array<double, 3>{3400, 3400, 250}, {2800, 2800, 250}, {2200, 2200, 250},
                      {1600, 1600, 250}, {1000, 1000, 250}};
  for (int code : {1, 2}) {
    CodeFooting t(code, 2, steps);
    if (code == 1) {
      const CDujiSectEU& s = *t.f->m_pSectEU;
      EXPECT_EQ(s.m_nSecX, 10);
      EXPECT_EQ(s.m_nSecY, 10);
      EXPECT_EQ(s.m_nPunch, 5);
      EXPECT_EQ(s.m_nPunchFace, 5);
      for (int k = 0; k < 10; ++k) EXPECT_EQ(s.m_BendX[k].nComb, 0) << k;
      for (int k = 0; k < 5; ++k) EXPECT_EQ(s.m_PunchFace[k].nComb, 0) << k;
    } else {
      const CDujiSectUS& s = *t.f->m_pSectUS;
      EXPECT_EQ(s.m_nSecX, 10);
      EXPECT_EQ(s.m_nPunch, 5);
      for (int k = 0; k < 10; ++k) EXPECT_EQ(s.m_BendY[k].nComb, 0) << k;
    }
    EXPECT_LT(t.R(0).m_fPunchRatio, 50.0f);
  }
}

}  // namespace

namespace {

// Without a quasi-permanent combination p0 stays 0 and one line says the settlement needs one.
TEST(DujiDesignCodes, NoQuasiPermanentCombinationGivesOneLine) {
  for (int code : {0, 1, 2}) {
    OneFooting t(2, {{2400, 2400, 700}});
    t.s.M().m_nCodeType = code;
    t.Combine({{1, {1.3, 1.5}}});
    t.f->m_dP0 = 12;
    testing::internal::CaptureStdout();
    DesignAllDuji(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(t.f->m_dP0, 0.0) << code;
    const std::string line = "没有准永久组合";
    ASSERT_NE(out.find(line), std::string::npos) << code;
    EXPECT_EQ(out.find(line, out.find(line) + 1), std::string::npos) << code;
  }
}

}  // namespace

// A footing whose EC2 or ACI design filled none of its bending sections is named (its number from 1), so
// that the run fails instead of printing zeros; a designed footing, and any footing under GB, is not.
TEST(DujiDesignCodes, FootingWithoutAnyDesignedBendingSectionIsNamed) {
  for (const int code : {1, 2}) {
    SCOPED_TRACE(code);
    CodeFooting t(code, 2, {{2400, 2400, 700}});
    EXPECT_EQ(DujiWithoutBendingDesign(t.s.M()), 0);
    if (code == 1)
      t.f->m_pSectEU->Initialize();
    else
      t.f->m_pSectUS->Initialize();
    EXPECT_EQ(DujiWithoutBendingDesign(t.s.M()), 1);
    t.s.M().m_nCodeType = 0;
    EXPECT_EQ(DujiWithoutBendingDesign(t.s.M()), 0);
  }
}
