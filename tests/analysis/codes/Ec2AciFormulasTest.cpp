// Shear, punching and bearing resistances of EN 1992-1-1 and ACI 318M-14, checked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "codes/Ec2AciFormulas.h"
#include "model/CPunchMember.h"
#include "analysis/members/punch/PunchTestInputs.h"

namespace {

constexpr double kCodePi = 3.14159265358979323846;

TEST(Ec2AciFormulas, ConcreteShearResistanceOfEC2) {
  // d 450, fck 30, ρl 0.01, av = 2d: k = 1 + √(200/450) = 1.667; vRd,c = 0.12·1.667·(100·0.01·30)^(1/3)
  // = 0.621 MPa; vmin = 0.035·1.667^1.5·√30 = 0.412 MPa (EC2 6.2.2(1)).
  double v = 0, vmin = 0;
  CalcuVRdc_EC2(450, 900, 30, 0.01, &v, &vmin);
  EXPECT_NEAR(v, 0.621, 5e-4);
  EXPECT_NEAR(vmin, 0.412, 5e-4);
  // d 150: 1 + √(200/150) = 2.15, capped at 2.0.
  CalcuVRdc_EC2(150, 300, 30, 0.01, &v, &vmin);
  EXPECT_NEAR(v, 0.12 * 2.0 * std::cbrt(30.0), 1e-12);
  EXPECT_NEAR(vmin, 0.035 * std::pow(2.0, 1.5) * std::sqrt(30.0), 1e-12);
  // Near a support (EC2 6.2.2(6), 6.4.4(2)), d 450: factor 2d/av for 0.5d ≤ av ≤ 2d; av below 0.5d counts
  // as 0.5d (factor 4); beyond 2d = 900 there is no enhancement and no reduction (factor 1).
  const struct {
    double av, factor;
  } spans[] = {{-50, 4.0}, {0, 4.0}, {100, 4.0}, {225, 4.0}, {450, 2.0}, {600, 1.5},
               {900, 1.0}, {1350, 1.0}, {4500, 1.0}};
  const double v0 = 0.12 * (1 + std::sqrt(200.0 / 450)) * std::cbrt(30.0);
  const double vmin0 = 0.035 * std::pow(1 + std::sqrt(200.0 / 450), 1.5) * std::sqrt(30.0);
  for (const auto& s : spans) {
    double v1 = 0;
    CalcuVRdc_EC2(450, s.av, 30, 0.01, &v1, &vmin);
    EXPECT_NEAR(v1, s.factor * v0, 1e-12) << s.av;
    EXPECT_NEAR(vmin, s.factor * vmin0, 1e-12) << s.av;
  }
  // A zero or negative depth resists nothing.
  for (double d : {0.0, -10.0}) {
    CalcuVRdc_EC2(d, 100, 30, 0.01, &v, &vmin);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(vmin, 0.0);
  }
}

TEST(Ec2AciFormulas, PartiallyLoadedAreaAndPunchingFactorK) {
  // EC2 6.7(2): Ac1 = 4·Ac0 → root 2; 16·Ac0 → root capped at 3.
  EXPECT_NEAR(CalcuFRdu_EC2(160000, 640000, 20), 160000 * 20 * 2 * 0.001, 1e-9);
  EXPECT_NEAR(CalcuFRdu_EC2(160000, 16 * 160000, 20), 160000 * 20 * 3 * 0.001, 1e-9);
  EXPECT_EQ(CalcuFRdu_EC2(0, 160000, 20), 0.0);
  // EC2 Table 6.1.
  struct Case {
    double c1, c2, k;
  };
  for (const Case& c : {Case{400, 1000, 0.45}, Case{500, 1000, 0.45}, Case{750, 1000, 0.525}, Case{1000, 1000, 0.60},
                        Case{1500, 1000, 0.65}, Case{2000, 1000, 0.70}, Case{2500, 1000, 0.75}, Case{4000, 1000, 0.80},
                        Case{400, 0, 0.80}, Case{0, 400, 0.45}}) {
    double k = 0;
    CalcuPunchK_EC2(c.c1, c.c2, &k);
    EXPECT_NEAR(k, c.k, 1e-12) << c.c1 << " / " << c.c2;
  }
}

TEST(Ec2AciFormulas, LinkShearResistanceOfEC2) {
  // bw 300, d 500, C30 (αcc 1.0: fcd 20), links Ø10 two legs (157 mm²) at 200, fyk 500 → fywd 435.
  // ν1 = 0.6·(1 − 30/250) = 0.528; m = 435·157/(0.528·20·300·200) = 0.1078; cot θ = √((1 − m)/m) = 2.877 → 2.5.
  // z = 450: VRd,s = 435·157·450·2.5/200 = 384.1 kN; VRd,max = 0.5·0.528·20·300·450 = 712.8 kN.
  double vs = 0, vmax = 0;
  CalcuVRds_EC2(300, 500, 30, 500, 157, 200, &vs, &vmax, 1.0);
  EXPECT_NEAR(vs, 435 * 157 * 450 * 2.5 / 200 * 0.001, 1e-9);
  EXPECT_NEAR(vmax, 712.8, 1e-9);
  EXPECT_NEAR(CalcuStrutAngle_EC2(300, 0, 30, 500, 157, 200, 1.0), std::atan(1 / 2.5) * 180 / kCodePi, 1e-9);
  // fyk 400 → 350, 600 → 520, 550 → 550/1.15 in single precision; heavy links: cot θ below 2.5.
  const double asw = 1000, m550 = static_cast<float>(550 / 1.15) * asw / (0.528 * 20 * 300 * 200);
  const double cot = std::sqrt((1 - m550) / m550);
  ASSERT_LT(cot, 2.5);
  CalcuVRds_EC2(300, 500, 30, 550, asw, 200, &vs, &vmax, 1.0);
  EXPECT_NEAR(vs, static_cast<float>(550 / 1.15) * asw * 450 * cot / 200 * 0.001, 1e-9);
  EXPECT_NEAR(CalcuStrutAngle_EC2(300, 0, 30, 550, asw, 200, 1.0), std::atan(1 / cot) * 180 / kCodePi, 1e-9);
  CalcuVRds_EC2(300, 500, 30, 400, 157, 200, &vs, &vmax, 1.0);
  EXPECT_NEAR(vs, 350 * 157 * 450 * 2.5 / 200 * 0.001, 1e-9);
  CalcuVRds_EC2(300, 500, 30, 600, 157, 200, &vs, &vmax, 1.0);
  EXPECT_NEAR(vs, 520 * 157 * 450 * 2.5 / 200 * 0.001, 1e-9);
  // Links beyond the crushing capacity (m ≥ 1): VRd,s = VRd,max, θ = 45°.
  CalcuVRds_EC2(300, 500, 30, 500, 5000, 100, &vs, &vmax, 1.0);
  EXPECT_NEAR(vs, 712.8, 1e-9);
  EXPECT_NEAR(vmax, 712.8, 1e-9);
  EXPECT_NEAR(CalcuStrutAngle_EC2(300, 0, 30, 500, 5000, 100, 1.0), 45.0, 1e-9);
  // Zero sizes resist nothing.
  CalcuVRds_EC2(0, 500, 30, 500, 157, 200, &vs, &vmax, 1.0);
  EXPECT_EQ(vs, 0.0);
  EXPECT_EQ(vmax, 0.0);
  CalcuVRds_EC2(300, 500, 30, 500, 157, 0, &vs, &vmax, 1.0);
  EXPECT_EQ(vs, 0.0);
  EXPECT_EQ(vmax, 0.0);
}

TEST(Ec2AciFormulas, TwoWayShearAndBearingOfACI318) {
  // ACI 318M-14 Table 22.6.5.2 with φ = 0.75, fc' 28: square interior column, d/bo 0.1 →
  // 0.33·0.75·√28 = 1.310 MPa; β 4 → 0.17·1.5 = 0.255; d/bo 0.01 → 0.083·2.4.
  const double r = 0.75 * std::sqrt(28.0);
  EXPECT_NEAR(CalcuVc_ACI318(28, 1, 40, 300, 3000, 0.75), 1.310, 5e-4);
  EXPECT_NEAR(CalcuVc_ACI318(28, 4, 40, 300, 3000, 0.75), 0.255 * r, 1e-12);
  EXPECT_NEAR(CalcuVc_ACI318(28, 1, 40, 30, 3000, 0.75), 0.083 * 2.4 * r, 1e-12);
  for (double bo : {0.0, -100.0}) EXPECT_EQ(CalcuVc_ACI318(28, 1, 40, 300, bo, 0.75), 0.0);
  EXPECT_EQ(CalcuVc_ACI318(28, 1, 40, 0, 3000, 0.75), 0.0);
  // ACI 318M-14 22.8.3.2: A2 = 4·A1 → root 2; 9·A1 → capped at 2; A2 = A1 → 1.
  const double a1 = 250000;
  EXPECT_NEAR(CalcuBearing_ACI318(a1, a1, 4 * a1, 28, 0, 0.65), 0.65 * 0.85 * 28 * a1 * 2 * 0.001, 1e-9);
  EXPECT_NEAR(CalcuBearing_ACI318(a1, a1, 9 * a1, 28, 0, 0.65), 0.65 * 0.85 * 28 * a1 * 2 * 0.001, 1e-9);
  EXPECT_NEAR(CalcuBearing_ACI318(a1, a1, a1, 28, 0, 0.65), 0.65 * 0.85 * 28 * a1 * 0.001, 1e-9);
  EXPECT_EQ(CalcuBearing_ACI318(0, 0, a1, 28, 0, 0.65), 0.0);
}

TEST(Ec2AciFormulas, PileCapSectionShearOfCRSI) {
  // Mu·1000 = Vu·d → x = 1; d/a 0.8 → x·d/a = 0.8 < 1 → c = 0.17.
  const double bw = 2000, d = 800, fc = 28;
  EXPECT_NEAR(CalcuCapVc_ACI318(bw, d, fc, 1000, 800, 1000), 0.75 * 0.17 * std::sqrt(fc) * bw * d * 0.001, 1e-9);
  // Mu·1000 = 0.5·Vu·d → x = 2.25; d/a 2 → c = 2.25·2·(0.158 + 0.016) = 0.783.
  EXPECT_NEAR(CalcuCapVc_ACI318(bw, d, fc, 400, 400, 1000), 0.75 * 0.783 * std::sqrt(fc) * bw * d * 0.001, 1e-9);
  // d/a 4 → 1.566, capped at 0.83; no moment → capped too.
  EXPECT_NEAR(CalcuCapVc_ACI318(bw, d, fc, 200, 400, 1000), 0.75 * 0.83 * std::sqrt(fc) * bw * d * 0.001, 1e-9);
  EXPECT_NEAR(CalcuCapVc_ACI318(bw, d, fc, 400, 0, 1000), 0.75 * 0.83 * std::sqrt(fc) * bw * d * 0.001, 1e-9);
  const double none = CalcuCapVc_ACI318(bw, d, fc, 400, 0, 0);
  EXPECT_NEAR(none, 0.75 * 0.17 * std::sqrt(fc) * bw * d * 0.001, 1e-9);
  for (double a : {0.0, -1.0}) EXPECT_EQ(CalcuCapVc_ACI318(bw, d, fc, a, 400, 1000), 0.0);
  EXPECT_EQ(CalcuCapVc_ACI318(bw, 0, fc, 400, 400, 1000), 0.0);
}

// A workspace with its own buffers: body outline and critical section (1-based), section values.
struct Workspace {
  double hx[8] = {}, hy[8] = {}, sx[8] = {}, sy[8] = {};
  int off[8] = {};
  CPunchWorkspace ws;
  Workspace() {
    ws.pHullX = hx;
    ws.pHullY = hy;
    ws.pSectX = sx;
    ws.pSectY = sy;
    ws.pSectSideOff = off;
  }
  // Rectangle a × b about c, its sides along the angle t.
  static void Rect(double* x, double* y, double cx, double cy, double a, double b, double t) {
    const double u[4] = {-a / 2, a / 2, a / 2, -a / 2}, v[4] = {-b / 2, -b / 2, b / 2, b / 2};
    for (int i = 0; i < 4; ++i) {
      x[i + 1] = cx + u[i] * std::cos(t) - v[i] * std::sin(t);
      y[i + 1] = cy + u[i] * std::sin(t) + v[i] * std::cos(t);
    }
  }
  void Body(double a, double b, double t) {
    Rect(hx, hy, 5000, 3000, a, b, t);
    ws.nHullCount = 4;
    ws.dSectAngle = t;
    ws.ptSectCentroid = gePoint2d(5100, 2900);  // any point: extents do not depend on it
  }
};

TEST(Ec2AciFormulas, PunchingBodyExtentsAlongTheSectionAxes) {
  Workspace w;
  w.Body(800, 400, kCodePi / 6);
  double e1 = 0, e2 = 0;
  GetPunchBodyExtents(w.ws, &e1, &e2);
  EXPECT_NEAR(e1, 800, 1e-9);
  EXPECT_NEAR(e2, 400, 1e-9);
  w.ws.nHullCount = 0;
  GetPunchBodyExtents(w.ws, &e1, &e2);
  EXPECT_EQ(e1, 0.0);
  EXPECT_EQ(e2, 0.0);
}

// EC2 6.4.3(3): β = 1 + k1·|Mx|/(d·W1x·vEd) + k2·|My|/(d·W1y·vEd), vEd = VEd/(u1·d), with the lower
// bounds 1.15, 1.4, 1.5 of interior, edge and corner columns.
TEST(Ec2AciFormulas, PunchingBetaWithMoments) {
  Workspace w;
  w.Body(400, 400, 0);  // square: k1 = k2 = 0.6
  w.ws.dH0 = 500;
  w.ws.dUm = 10000;
  w.ws.dIsx = w.ws.dIsy = 1e7;
  PunchSectRec rec;
  rec.dFl = 1000;
  rec.dMunbX = 1000.0 / 6;  // 0.6·(1000/6)·1e6/(500·1e7) = 0.02 MPa against vEd = 0.2 MPa: +10 %
  struct Case {
    int pos;
    double beta;
  };
  for (const Case& c : {Case{0, 1.1}, Case{1, 1.15}, Case{2, 1.4}, Case{3, 1.5}}) {
    double beta = 0;
    EXPECT_EQ(CalcuPunchBeta_EC2(c.pos, rec, w.ws, &beta, 1000), 1);
    EXPECT_NEAR(beta, c.beta, 1e-12) << c.pos;
  }
  // No shear: β = 1 and 0; the moment part alone is then the stress.
  double beta = 0;
  EXPECT_EQ(CalcuPunchBeta_EC2(2, rec, w.ws, &beta, 0), 0);
  EXPECT_EQ(beta, 1.0);
  PunchSectRec bare = rec;
  bare.dFl = 0;
  EXPECT_NEAR(CalcuPunchMomentStress_EC2(bare, w.ws), 0.02, 1e-12);
  EXPECT_EQ(CalcuPunchMomentStress_EC2(rec, w.ws), 0.0);
  w.ws.bPileRaft = 1;
  EXPECT_EQ(CalcuPunchMomentStress_EC2(bare, w.ws), 0.0);
  w.ws.bPileRaft = 0;

  // Body 800 × 400: k1 = k(400/800) = 0.45, k2 = k(800/400) = 0.70; Mx 300, My 200 kN·m,
  // W1x 2e7, W1y 1e7 mm², VEd 1500 kN: vEd = 0.3 MPa,
  // β = 1 + (0.45·300e6/(500·2e7) + 0.70·200e6/(500·1e7)) / 0.3 = 1 + (0.0135 + 0.028) / 0.3.
  w.Body(800, 400, 0.3);
  w.ws.dIsx = 2e7;
  rec.dMunbX = -300;
  rec.dMunbY = 200;
  EXPECT_EQ(CalcuPunchBeta_EC2(0, rec, w.ws, &beta, 1500), 1);
  EXPECT_NEAR(beta, 1 + (0.0135 + 0.028) / 0.3, 1e-12);
  // Four directions: the lengths times depths of the sides in neither pier state 1 nor at a slab
  // edge: 2000·500 + 2000·500 + 3000·400 = 3.2e6 mm² (side 2 at an edge).
  w.ws.bFourDir = 1;
  const double um[5] = {0, 2000, 3000, 2000, 3000}, h0[5] = {0, 500, 400, 500, 400};
  for (int s = 0; s < 5; ++s) {
    w.ws.dDirUm[s] = um[s];
    w.ws.dDirH0[s] = h0[s];
  }
  w.ws.nDirEdge[2] = 1;
  const double vEd = 1500e3 / 3.2e6;
  EXPECT_EQ(CalcuPunchBeta_EC2(0, rec, w.ws, &beta, 1500), 1);
  EXPECT_NEAR(beta, 1 + (0.0135 + 0.028) / vEd, 1e-12);
  w.ws.nDirPierState[1] = w.ws.nDirPierState[3] = 1;  // only side 4 left: 1.2e6
  EXPECT_EQ(CalcuPunchBeta_EC2(0, rec, w.ws, &beta, 1500), 1);
  EXPECT_NEAR(beta, 1 + (0.0135 + 0.028) / (1500e3 / 1.2e6), 1e-12);
  w.ws.nDirEdge[4] = 1;  // nothing left
  EXPECT_EQ(CalcuPunchBeta_EC2(0, rec, w.ws, &beta, 1500), 0);
  EXPECT_EQ(beta, 1.0);
  // Without moments β is 1, raised to the bound of the position.
  w.ws.bFourDir = 0;
  w.ws.bUnbalMoment = 0;
  EXPECT_EQ(CalcuPunchBeta_EC2(0, rec, w.ws, &beta, 1500), 1);
  EXPECT_EQ(beta, 1.0);
  EXPECT_EQ(CalcuPunchBeta_EC2(3, rec, w.ws, &beta, 1500), 1);
  EXPECT_EQ(beta, 1.5);
}

TEST(Ec2AciFormulas, FreeEdgeOfTheCriticalSection) {
  Workspace w;
  const double t = kCodePi / 6;
  Workspace::Rect(w.sx, w.sy, 2000, 1000, 1200, 900, t);
  w.ws.nSectCount = 4;
  w.ws.dSectAngle = t;
  EXPECT_EQ(GetFreeEdgeOrientation(w.ws), 0);  // no side off
  w.off[1] = 1;                                 // side 1 runs along the section x axis
  EXPECT_EQ(GetFreeEdgeOrientation(w.ws), 1);
  w.off[1] = 0;
  w.off[4] = 1;  // side 4 (vertex 4 back to 1) across it
  EXPECT_EQ(GetSectionFreeEdgeDir(w.ws), 2);
  w.off[2] = 1;  // two sides off
  EXPECT_EQ(GetFreeEdgeOrientation(w.ws), 0);
  w.off[2] = 0;
  w.ws.dSectAngle = t + 0.3;  // neither parallel nor perpendicular
  EXPECT_EQ(GetFreeEdgeOrientation(w.ws), 0);
}

// ACI 318M-14 8.4.4.2.2: γv = 1 − 1/(1 + (2/3)·√(b1/b2)); Table 8.4.2.3.4 relaxes γf where the direct
// shear stress is small.
TEST(Ec2AciFormulas, MomentTransferFactorsOfACI318) {
  CPunchWorkspace saved = g_PunchWorkspace;
  CPunchWorkspace& w = g_PunchWorkspace;
  w = CPunchWorkspace();
  CBaseModel model;  // no parameters: a C30 slab
  CPunchMember body;
  body.m_nKind = 0;
  w.dBc = w.dHc = 600;
  w.dC1 = w.dC2 = 1150;
  w.dH0 = 550;
  w.dUm = 4600;
  w.bUnbalMoment = 0;
  PunchSectRec rec;
  rec.dFl = 1000;
  double g1 = 0, g2 = 0;
  EXPECT_NEAR(body.CalcuGammaV_ACI318(TestPunchInput(model), w, rec, &g1, &g2), 0.4,
              1e-12);  // interior square, no moments
  EXPECT_NEAR(g2, 0.4, 1e-12);
  // 1150 × 2300: γv1 = 1 − 1/(1 + (2/3)·√0.5), γv2 = 1 − 1/(1 + (2/3)·√2).
  w.dC2 = 2300;
  body.CalcuGammaV_ACI318(TestPunchInput(model), w, rec, &g1, &g2);
  EXPECT_NEAR(g1, 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(0.5)), 1e-12);
  EXPECT_NEAR(g2, 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(2.0)), 1e-12);
  // With moments: φvc = 0.33·0.75·√30 = 1.3556 MPa (C30 slab). Vu 1000 kN on 4600 × 550 → 0.395 MPa,
  // below 0.4·φvc = 0.542: γf = 1.25·0.6 = 0.75 both ways (Table 8.4.4.2.3), γv 0.25; 2000 kN (0.791 MPa)
  // keeps the formula.
  w.dC2 = 1150;
  w.bUnbalMoment = 1;
  EXPECT_NEAR(body.CalcuGammaV_ACI318(TestPunchInput(model), w, rec, &g1, &g2), 0.25, 1e-12);
  EXPECT_NEAR(g2, 0.25, 1e-12);
  rec.dFl = 2000;
  EXPECT_NEAR(body.CalcuGammaV_ACI318(TestPunchInput(model), w, rec, &g1, &g2), 0.4, 1e-12);
  // Four sides of their own depth: bo and the stress from the sides that count.
  w.bFourDir = 1;
  for (int s = 1; s <= 4; ++s) w.dDirUm[s] = 1150, w.dDirH0[s] = 550;
  w.nDirPierState[3] = 1;  // side 3 leaves: Vu 1000 kN on 3·1150·550 → 0.527 MPa < 0.542
  rec.dFl = 1000;
  EXPECT_NEAR(body.CalcuGammaV_ACI318(TestPunchInput(model), w, rec, &g1, &g2), 0.25, 1e-12);
  rec.dFl = 1100;  // 0.580 MPa
  EXPECT_NEAR(body.CalcuGammaV_ACI318(TestPunchInput(model), w, rec, &g1, &g2), 0.4, 1e-12);
  // No section sides: nothing transferred by shear.
  w.bFourDir = 0;
  w.dC1 = 0;
  EXPECT_EQ(body.CalcuGammaV_ACI318(TestPunchInput(model), w, rec, &g1, &g2), 0.0);
  EXPECT_EQ(g2, 0.0);
  g_PunchWorkspace = saved;
}

}  // namespace
