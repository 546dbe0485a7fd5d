// EC2 and ACI punching of a raft by a column and by a pile against hand calculations.
// Raft 600 mm, C30, covers 40 mm: d = 550 mm; fyk 500 N/mm².
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "PunchHandFixture.h"
#include "codes/Ec2AciFormulas.h"
#include "codes/PunchResistance.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/punch/PunchGeometry.h"
#include "analysis/members/punch/PunchTestInputs.h"

namespace {

constexpr double kPi = std::numbers::pi;

class EcAciPunching : public punchtest::PunchHandFixture {
 protected:
  void Setup(int code, double right = 10000, double top = 10000) {
    Build(right, top, code);
    CCalPara& p = *s.M().m_pCalPara;
    for (float& f : p.dKL_k) f = 500.0f;
    p.EuroConcreteCoef = 1.0;
  }
  void AddPile(double x, double y, int size) {
    CBaseModel& m = s.M();
    if (m.m_aPileDef.GetSize() == 0) {
      auto* def = new CPileDef();
      def->B = size;
      def->means = 1;
      m.m_aPileDef.Add(def);
    }
    auto* pile = new CPile();
    pile->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
    pile->m_nDef = 0;
    pile->m_pt = gePoint2d(x, y);
    m.m_aPile.Add(pile);
  }
  // The first pile pushes up with v in combination 0.
  void PileReaction(double v) {
    CPile* pile = s.M().m_aPile[0];
    pile->m_aCaseResult.RemoveAll();
    for (double r : {v, 0.0}) {
      auto* res = new CPileResult();
      res->dValue[0] = r;
      pile->m_aCaseResult.Add(res);
    }
  }
  CPunchMember& PileBody() {
    body.m_nKind = kPunchPile;
    body.m_aPile.Add(0);
    body.m_nBearId = 0;
    return body;
  }
};

// vRd,c = 0.12·k·(100·ρl·fck)^(1/3), ρl = 0.078·30^(2/3)/500 = 0.001506, k = 1 + √(200/550):
// vRd,c = 0.3176 below vmin = 0.035·k^1.5·√30 = 0.3892.
double HandVmin() {
  const double k = 1 + std::sqrt(200.0 / 550.0);
  return 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
}

TEST(PunchResistance, Ec2ControlPerimeterAndFace) {
  const double rho = CalcuPunchRhoL_EC2(30, 500);
  EXPECT_NEAR(rho, 0.078 * std::pow(30.0, 2.0 / 3.0) / 500, 1e-12);
  EXPECT_NEAR(rho, 0.0015, 1e-4);
  const double k = 1 + std::sqrt(200.0 / 550.0);
  EXPECT_NEAR(0.12 * k * std::cbrt(100 * rho * 30), 0.3176, 5e-4);
  EXPECT_NEAR(CalcuPunchVRdc_EC2(30, rho, 550, 1.0), HandVmin(), 1e-12);
  EXPECT_NEAR(HandVmin(), 0.389, 5e-4);
  // The floor 0.0013 and k capped at 2 for d = 150.
  EXPECT_DOUBLE_EQ(CalcuPunchRhoL_EC2(12, 500), 0.0013);
  EXPECT_NEAR(CalcuPunchVRdc_EC2(30, 0.0013, 150, 1.0), 0.035 * std::pow(2.0, 1.5) * std::sqrt(30.0), 1e-12);
  // 0.6·(1 − 30/250)·0.5·30/1.5 = 5.28.
  EXPECT_NEAR(CalcuPunchVRdMax_EC2(30, 1.0), 5.28, 1e-12);
}

TEST(PunchResistance, PileRaftRaiseIsNeverBelowOne) {
  const double a[5] = {0, 600, 700, 800, 900};
  EXPECT_NEAR(CalcuPunchPileRaftFactor_EC2(a, 500), 1000.0 / 900.0, 1e-12);
  // A direction without a limit keeps 2d: factor 1, not 0.
  const double open[5] = {0, 600, DBL_MAX, 800, 900};
  EXPECT_DOUBLE_EQ(CalcuPunchPileRaftFactor_EC2(open, 500), 1.0);
  // EN 1992-1-1 6.2.2(6): a below 0.5d counts as 0.5d, so the raise stops at 4 (a 200 would give 5).
  const double near[5] = {0, 200, 200, 200, 200};
  EXPECT_DOUBLE_EQ(CalcuPunchPileRaftFactor_EC2(near, 500), 4.0);
}

TEST(PunchResistance, AciMomentTransferFactors) {
  struct Case {
    int pos, freeEdge;
    double vuv, gf1, gf2;
  };
  // φvc = 1.0; γf of 8.4.2.3.2 0.6 (a square section) about x and 0.9 about y. Table 8.4.4.2.3: an interior
  // column up to 0.4·φvc takes 1.25·γf ≤ 1.0 (0.75, and 1.0 for 1.125). An edge along the section's x axis
  // (1): the moment about x spans across it (1.0 up to 0.75·φvc), the one about y along it (1.25·γf up to
  // 0.4·φvc); across the y axis (2) the other way round. A corner 1.0 both ways up to 0.5·φvc.
  const Case cases[] = {
      {1, 0, 0.39, 0.75, 1.0}, {1, 0, 0.41, 0.6, 0.9}, {2, 0, 0.10, 0.6, 0.9},  {2, 1, 0.39, 1.0, 1.0},
      {2, 1, 0.50, 1.0, 0.9},  {2, 2, 0.39, 0.75, 1.0}, {2, 2, 0.76, 0.6, 0.9}, {3, 0, 0.49, 1.0, 1.0},
      {3, 0, 0.51, 0.6, 0.9},
  };
  for (const Case& c : cases) {
    double g1 = 0.6, g2 = 0.9;
    AdjustPunchGammaF_ACI318(c.pos, c.freeEdge, c.vuv, 1.0, &g1, &g2);
    EXPECT_DOUBLE_EQ(g1, c.gf1) << c.pos << "/" << c.freeEdge << "/" << c.vuv;
    EXPECT_DOUBLE_EQ(g2, c.gf2) << c.pos << "/" << c.freeEdge << "/" << c.vuv;
  }
}

// ACI 318M-14 R8.4.4.2.3, interior section of a 400 × 800 column at d/2 with d = 550: 950 along x, 1350
// along y. Jc = d·b1³/6 + b1·d³/6 + d·b2·b1²/2 with b1 the side along the lever: about the y axis (lever x)
// b1 = 950, b2 = 1350: 4.3999e11 mm⁴; about the x axis (lever y) b1 = 1350, b2 = 950: 7.3910e11 mm⁴.
TEST(PunchResistance, AciJcOfARectangularSectionAboutBothAxes) {
  const double d = 550, bx = 950, by = 1350;
  const double u[5] = {0, -bx / 2, bx / 2, bx / 2, -bx / 2};  // 1-based, counter-clockwise
  const double v[5] = {0, -by / 2, -by / 2, by / 2, by / 2};
  const int off[5] = {};
  double jx = 0, jy = 0;
  punchgeo::SectionJcAci(off, u, v, 4, d, jx, jy);
  EXPECT_NEAR(jy, 439988.5417e6, 1e4);
  EXPECT_NEAR(jx, 739096.8750e6, 1e4);
}

// A 400 mm square loaded area in a section 1000 off on three sides and 100 off below: the top corners
// take fillets of r = 1000, the bottom ones of r = 100; the 1500 mm sides are stretched to 2.1 r for the
// top fillets only. Each fillet at its arc length (9 chords of about 10°), and the straight parts 400
// (top), 2 × 400 (sides) and 2200 (bottom). Wherever the outline starts, the same perimeter, and no vertex
// leaves the section.
TEST(PunchResistance, RoundedCornersDoNotDependOnTheFirstVertex) {
  punchgeo::Poly hull;
  for (const auto& [x, y] : {std::pair{-200.0, -200.0}, {200.0, -200.0}, {200.0, 200.0}, {-200.0, 200.0}})
    hull.add(x, y);
  const double sx[4] = {-1200, 1200, 1200, -1200}, sy[4] = {-300, -300, 1200, 1200};
  const int off[6] = {};
  // The fillets at their arc length: two quarter circles of r = 1000 and two of r = 100.
  const double expect = 400 + 2 * 400 + 2200 + kPi / 2 * 2 * (1000 + 100);
  for (int first = 0; first < 4; ++first) {
    SCOPED_TRACE(first);
    punchgeo::Poly sect;
    for (int i = 0; i < 4; ++i) sect.add(sx[(first + i) % 4], sy[(first + i) % 4]);
    const punchgeo::Poly out = punchgeo::RoundCorners(sect, off, hull, 0.0);
    ASSERT_EQ(out.n(), 2 * 10 + 2 * 10);
    double len = 0.0;
    for (int i = 1; i <= out.n(); ++i) {
      const int j = i == out.n() ? 1 : i + 1;
      len += std::hypot(out.x[j] - out.x[i], out.y[j] - out.y[i]);
      EXPECT_GE(out.x[i], -1200 - 1e-6);
      EXPECT_LE(out.x[i], 1200 + 1e-6);
      EXPECT_GE(out.y[i], -300 - 1e-6);
      EXPECT_LE(out.y[i], 1200 + 1e-6);
    }
    EXPECT_NEAR(len, expect, 1e-6);
  }
}

// A 600 mm round pile's square (±300) with its section at 2d = 1100: the fillets of r = 1100 + 300 = 1400 meet at
// the middle of each 2800 mm side, so the perimeter is the circle of radius 1400, 2π·1400 = 8796.46 (EN 1992-1-1
// 6.4.2(1)), in 4 × 9 chords from tangent point to tangent point, each shared end point listed once; the inner
// points lie just outside the arc (within 0.2 %) so that the chords have the arc's length.
TEST(PunchResistance, FilletsMeetingOnAShortSideShareTheirEndPoint) {
  punchgeo::Poly hull, sect;
  for (const auto& [x, y] : {std::pair{-300.0, -300.0}, {300.0, -300.0}, {300.0, 300.0}, {-300.0, 300.0}}) hull.add(x, y);
  for (const auto& [x, y] : {std::pair{-1400.0, -1400.0}, {1400.0, -1400.0}, {1400.0, 1400.0}, {-1400.0, 1400.0}})
    sect.add(x, y);
  const int off[6] = {};
  const punchgeo::Poly out = punchgeo::RoundCorners(sect, off, hull, 600.0);
  ASSERT_EQ(out.n(), 36);
  double len = 0.0;
  for (int i = 1; i <= out.n(); ++i) {
    const int j = i == out.n() ? 1 : i + 1;
    const double side = std::hypot(out.x[j] - out.x[i], out.y[j] - out.y[i]);
    EXPECT_GT(side, 1.0) << i;
    const double rad = std::hypot(out.x[i], out.y[i]);
    if ((i - 1) % 9 == 0)
      EXPECT_NEAR(rad, 1400, 1e-6) << i;  // a tangent point
    else
      EXPECT_TRUE(rad >= 1400 && rad < 1400 * 1.002) << i << " " << rad;
    len += side;
  }
  EXPECT_NEAR(len, 2 * kPi * 1400, 1e-6);
}

TEST(PunchResistance, LocalCompressionOfAColumnOnARaft) {
  // 600 × 600 on C30 (fc 14.3): Ab = 1800², βl = 3.
  EXPECT_NEAR(CalcuLocalCompress_GB50010(1.0, 3.0, 14.3, 360000, 1.0), 20849.4, 1e-6);
}

TEST_F(EcAciPunching, Ec2InteriorColumn) {
  Setup(1);
  ColumnBody(Column(0, 0, 1000));
  Combine();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dH0, 550, 1e-9);
  // u1 = 4·600 + 2π·2d (EN 1992-1-1 6.4.2(1)), the arcs at their own length.
  const double u1 = 2400 + 4 * kPi * 550;
  EXPECT_NEAR(u1, 9311.5, 0.05);
  EXPECT_NEAR(w.dUm, u1, 1e-6);
  // W1 = c1²/2 + c1·c2 + 4·c2·d + 16·d² + 2π·d·c1 (EC2 6.41).
  const double w1 = 600.0 * 600 / 2 + 600.0 * 600 + 4 * 600.0 * 550 + 16 * 550.0 * 550 + 2 * kPi * 550 * 600;
  EXPECT_NEAR(w.dIsx, w1, 0.003 * w1);
  EXPECT_NEAR(w.dIsy, w1, 0.003 * w1);
  const double vEd = 1000e3 / (w.dUm * 550);
  EXPECT_NEAR(vEd, 0.1953, 5e-4);
  const PunchSectRec& g = Governing();
  // Both combinations give 1000 kN: the later one wins the tie.
  EXPECT_EQ(g.nComb, 1);
  EXPECT_NEAR(g.dFl, 1000, 1e-9);
  EXPECT_NEAR(g.dRatio, HandVmin() / vEd, 1e-9);
  EXPECT_NEAR(g.dRatio, 1.99, 0.005);
  // Every check point carries the same governing combination and ratio.
  for (int r = 0; r < w.nSectRecCount; ++r) EXPECT_NEAR(w.pSectRec[r].dRatio, g.dRatio, 1e-9);
}

TEST_F(EcAciPunching, Ec2LoadedFace) {
  Setup(1);
  ColumnBody(Column(0, 0, 1000));
  Combine();
  // u0 = 2400 with sharp corners, vEd = 1e6 / (2400·550) = 0.758, vRd,max = 5.28.
  const double ratio = body.CalcuPunchRatioAtFace(TestPunchInput());
  EXPECT_NEAR(g_PunchWorkspace.dUm, 2400, 1e-6);
  EXPECT_EQ(g_PunchWorkspace.nSectCount, 4);
  EXPECT_NEAR(ratio, 5.28 / (1e6 / (2400.0 * 550)), 1e-9);
  EXPECT_NEAR(ratio, 6.97, 0.005);
}

TEST_F(EcAciPunching, Ec2MomentRaisesBeta) {
  Setup(1);
  ColumnBody(Column(0, 0, 1000));
  s.M().m_aLoad[0]->m_aPointLoad2[0]->dMy = 100;
  Combine();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  // β = 1 + k·M/(d·W1)/vEd with k = 0.6 for a square column (EC2 Table 6.1).
  const double v = 1000e3 / (w.dUm * 550);
  const double beta = 1 + 0.6 * 100e6 / (550 * w.dIsy) / v;
  EXPECT_GT(beta, 1.05);
  EXPECT_NEAR(Governing().dRatio, HandVmin() / (v * beta), 1e-6);
}

// EN 1992-1-1 6.4.3(6): 1000 kN on a 600 mm column without moment, the raft's edges 700 mm from the column
// faces (x = 1000 and, for the corner, y = 1000) cut the perimeter at 2d = 1100. The counting perimeter:
// straight parts at 2d along the faces and to the edges plus quarter arcs of radius 1100 (1727.9 each):
// interior 4·600 + 4·1727.9 = 9311.5; edge 600 + 2·1300 + 2·1727.9 = 6655.8; corner 2·1300 + 1727.9 =
// 4327.9. β is that of the position (1, 1.4, 1.5); the perimeter's offset from the column adds nothing.
// ratio = vmin·u1·d/(β·V) with vmin = 0.3892: 1.993, 1.017, 0.617.
struct Ec2PositionCase {
  const char* name;
  double right, top, u1, beta, ratio;
};
class Ec2PunchPosition : public EcAciPunching, public ::testing::WithParamInterface<Ec2PositionCase> {};

TEST_P(Ec2PunchPosition, BetaOfTheColumnsPosition) {
  const Ec2PositionCase c = GetParam();
  Setup(1, c.right, c.top);
  ColumnBody(Column(0, 0, 1000));
  Combine();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  // The arcs at their own length.
  EXPECT_NEAR(w.dUm, c.u1, 1e-6);
  const double ratio = HandVmin() * c.u1 * 550 / (c.beta * 1000e3);
  EXPECT_NEAR(ratio, c.ratio, 0.0005);
  const PunchSectRec& g = Governing();
  EXPECT_NEAR(g.dRatio, HandVmin() * w.dUm * 550 / (c.beta * 1000e3), 1e-9);
  double beta = 0;
  ASSERT_EQ(CalcuPunchBeta_EC2(body.GetBetaPosType_EC2(TestPunchInput()), g, w, &beta, g.dFl), 1);
  EXPECT_NEAR(beta, c.beta, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Positions, Ec2PunchPosition,
                         ::testing::Values(Ec2PositionCase{"Interior", 10000, 10000, 2400 + 4 * 550 * kPi, 1.0, 1.993},
                                           Ec2PositionCase{"Edge", 1000, 10000, 3200 + 2 * 550 * kPi, 1.4, 1.017},
                                           Ec2PositionCase{"Corner", 1000, 1000, 2600 + 550 * kPi, 1.5, 0.617}),
                         [](const ::testing::TestParamInfo<Ec2PositionCase>& i) { return std::string(i.param.name); });

// EN 1992-1-1 6.4.5(3): the shear at the column face, β·VEd/(u0·d) ≤ vRd,max = 5.28 with u0 = 2400 (the faces stand
// 700 off the edges, so the whole periphery), d 550, takes
// β of 6.4.3 as the check at 2d does: at the edge 1.4 and the corner 1.5 (6.4.3(6)), inside 1 + k·(M/V)·u1/W1 of
// the control perimeter (6.4.3(3)), u1 = 9311.5, W1 = 8773451: 1 + 0.6·100·9311.5/8773451 = 1.0637 under
// 1000 kN and 100 kN·m (u0/W0 = 2400/540000 would give 1.2667). ratio = 5.28/(β·1e6/(2400·550)).
struct Ec2FaceCase {
  const char* name;
  double right, top, my, beta, ratio;
};
class Ec2FaceBeta : public EcAciPunching, public ::testing::WithParamInterface<Ec2FaceCase> {};

TEST_P(Ec2FaceBeta, FaceTakesTheBetaOfTheControlPerimeter) {
  const Ec2FaceCase c = GetParam();
  Setup(1, c.right, c.top);
  ColumnBody(Column(0, 0, 1000));
  s.M().m_aLoad[0]->m_aPointLoad2[0]->dMy = c.my;
  Combine();
  const double ratio = body.CalcuPunchRatioAtFace(TestPunchInput());
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dUm, 2400, 1e-6);
  EXPECT_NEAR(5.28 / (c.beta * 1e6 / (2400.0 * 550)), c.ratio, 0.0005);
  EXPECT_NEAR(ratio, c.ratio, 1e-3 * c.ratio);
  // The β the sheet prints is the one of the check.
  const int k = FindMinPunchRatio(w);
  ASSERT_GE(k, 0);
  double beta = 0;
  ASSERT_EQ(CalcuPunchBeta_EC2(body.GetBetaPosType_EC2(TestPunchInput()), w.pSectRec[k], w, &beta, w.pSectRec[k].dFl), 1);
  EXPECT_NEAR(beta, c.beta, 1e-3 * c.beta);
  // The check at 2d after it keeps its own perimeter.
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  EXPECT_LT(g_PunchWorkspace.faceBeta.pos, 0);
  EXPECT_GT(g_PunchWorkspace.dUm, 2400 + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Positions, Ec2FaceBeta,
                         ::testing::Values(Ec2FaceCase{"InteriorWithMoment", 10000, 10000, 100, 1.0637, 6.552},
                                           Ec2FaceCase{"Edge", 1000, 10000, 0, 1.4, 4.978},
                                           Ec2FaceCase{"Corner", 1000, 1000, 0, 1.5, 4.646}),
                         [](const ::testing::TestParamInfo<Ec2FaceCase>& i) { return std::string(i.param.name); });

// EN 1992-1-1 6.4.5(3), u0 by the column's place, 1000 kN without moment, d = 550, vRd,max = 5.28: inside the
// periphery; a face on the free edge (Figure 6.20, c1 across the edge, c2 along it) u0 = c2 + 3d ≤ c2 + 2c1, at
// a corner 3d ≤ c1 + c2. Set back 100, less than half its side, the column stands on the edge for the face (its
// section moves onto it): the same u0 from its own c1, c2, the 100 mm strip adding nothing; set back 400 it keeps
// its periphery. β of the 2d check (6.4.3(6): 1.4 edge, 1.5 corner; 2d reaches the edge in every case but the
// first). ratio = 5.28·u0·550/(β·1e6).
struct Ec2FaceU0Case {
  const char* name;
  double bx, by, right, top, u0, beta, ratio;
};
class Ec2FaceU0 : public EcAciPunching, public ::testing::WithParamInterface<Ec2FaceU0Case> {};

TEST_P(Ec2FaceU0, PerimeterOfThePosition) {
  const Ec2FaceU0Case c = GetParam();
  Setup(1, c.right, c.top);
  CColumnDef& def = *s.M().m_aColumnDef[0];
  def.B = def.b = c.bx;
  def.H = def.h = c.by;
  def.sect.SetShapeValue(1, c.bx, c.by, 0, 0, 0, 0, 0, 0, 0, 0);
  ColumnBody(Column(0, 0, 1000));
  Combine();
  EXPECT_NEAR(5.28 * c.u0 * 550 / (c.beta * 1e6), c.ratio, 5e-5);
  const double ratio = body.CalcuPunchRatioAtFace(TestPunchInput());
  EXPECT_NEAR(g_PunchWorkspace.dUm, c.u0, 1e-6);
  EXPECT_NEAR(ratio, c.ratio, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, Ec2FaceU0,
    ::testing::Values(
        Ec2FaceU0Case{"Interior", 600, 600, 10000, 10000, 2400, 1.0, 6.9696},
        // min(600 + 1650, 600 + 1200), min(1650, 1200)
        Ec2FaceU0Case{"EdgeFlush", 600, 600, 300, 10000, 1800, 1.4, 3.7337},
        Ec2FaceU0Case{"CornerFlush", 600, 600, 300, 300, 1200, 1.5, 2.3232},
        // 1200 square: min(1200 + 1650, 1200 + 2400), min(1650, 2400)
        Ec2FaceU0Case{"EdgeFlushLarge", 1200, 1200, 600, 10000, 2850, 1.4, 5.9117},
        Ec2FaceU0Case{"CornerFlushLarge", 1200, 1200, 600, 600, 1650, 1.5, 3.1944},
        // c1 = 1200, c2 = 400: min(400 + 1650, 400 + 2400); turned, c1 = 400, c2 = 1200: min(1200 + 1650, 1200 + 800)
        Ec2FaceU0Case{"EdgeFlushDeep", 1200, 400, 600, 10000, 2050, 1.4, 4.2523},
        Ec2FaceU0Case{"EdgeFlushWide", 400, 1200, 200, 10000, 2000, 1.4, 4.1486},
        Ec2FaceU0Case{"EdgeSetBack", 600, 600, 400, 10000, 1800, 1.4, 3.7337},
        Ec2FaceU0Case{"CornerSetBack", 600, 600, 400, 400, 1200, 1.5, 2.3232},
        Ec2FaceU0Case{"EdgeSetBackFar", 600, 600, 700, 10000, 2400, 1.4, 4.9783},
        Ec2FaceU0Case{"CornerSetBackFar", 600, 600, 700, 700, 2400, 1.5, 4.6464}),
    [](const ::testing::TestParamInfo<Ec2FaceU0Case>& i) { return std::string(i.param.name); });

// The same u0 at a pile's face, 1000 mm square, 1500 kN, flush with the edge: min(1000 + 1650, 1000 + 2000) = 2650,
// ratio 5.28·2650·550/1.5e6 = 5.1304; at the corner min(1650, 2000) = 1650, 3.1944.
struct Ec2PileFaceCase {
  const char* name;
  double top, u0, ratio;
};
class Ec2PileFaceU0 : public EcAciPunching, public ::testing::WithParamInterface<Ec2PileFaceCase> {};

TEST_P(Ec2PileFaceU0, PerimeterOfThePosition) {
  const Ec2PileFaceCase c = GetParam();
  Setup(1, 500, c.top);
  AddPile(0, 0, 1000);
  PileBody();
  Combine();
  PileReaction(1500);
  const double ratio = body.CalcuPunchRatioAtFace(TestPunchInput());
  EXPECT_NEAR(g_PunchWorkspace.dUm, c.u0, 1e-6);
  EXPECT_NEAR(ratio, c.ratio, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(Positions, Ec2PileFaceU0,
                         ::testing::Values(Ec2PileFaceCase{"EdgeFlush", 10000, 2650, 5.1304},
                                           Ec2PileFaceCase{"CornerFlush", 500, 1650, 3.1944}),
                         [](const ::testing::TestParamInfo<Ec2PileFaceCase>& i) { return std::string(i.param.name); });

TEST_F(EcAciPunching, AciInteriorColumn) {
  Setup(2);
  ColumnBody(Column(0, 0, 1000));
  Combine();
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dUm, 4600, 1e-6);
  // vc = min(0.33√30, 0.17·3·√30, 0.083·(2 + 40·550/4600)·√30) = min(1.807, 2.793, 3.083).
  const double r30 = std::sqrt(30.0);
  EXPECT_NEAR(0.33 * r30, 1.807, 5e-4);
  EXPECT_NEAR(0.17 * 3 * r30, 2.793, 5e-4);
  EXPECT_NEAR(0.083 * (2 + 40 * 550.0 / 4600) * r30, 3.083, 5e-4);
  const double phiVc = 0.75 * 0.33 * r30, vu = 1000e3 / (4600.0 * 550);
  EXPECT_NEAR(phiVc, 1.356, 5e-4);
  EXPECT_NEAR(vu, 0.3953, 5e-5);
  const PunchSectRec& g = Governing();
  EXPECT_NEAR(g.dRatio, phiVc / vu, 1e-9);
  EXPECT_NEAR(g.dRatio, 3.43, 0.005);
}

// ACI 318M-14 13.3.4: a mat is a two-way slab, so a pile inside the critical section of an interior 600 mm
// column (1500 kN, My 200 kN·m, the pile idle) leaves the moment transfer of 8.4.4.2 in place:
// vu = Vu/(b0 d) + γv Msc c/Jc with b1 = b2 = 1150, b0 = 4600, c = 575, γv = 1 − 1/(1 + 2/3) = 0.40,
// Jc = d b1³/6 + b1 d³/6 + d b2 b1²/2; vuv = 0.593 is above 0.4 φvc, so γf keeps its value.
TEST_F(EcAciPunching, AciMatColumnWithAPileInsideTransfersItsMoment) {
  Setup(2);
  ColumnBody(Column(0, 0, 1500));
  s.M().m_aLoad[0]->m_aPointLoad2[0]->dMy = 200;
  AddPile(0, 0, 100);
  Combine();
  PileReaction(0);
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const PunchWorkspace& w = g_PunchWorkspace;
  ASSERT_EQ(w.bPileRaft, 1);
  EXPECT_EQ(w.bUnbalMoment, 1);
  EXPECT_NEAR(w.dUm, 4600, 1e-6);
  const double d = 550, b = 1150, jc = d * b * b * b / 6 + b * d * d * d / 6 + d * b * b * b / 2;
  EXPECT_NEAR(w.dIsy, jc, 1e-6 * jc);
  const double phiVc = 0.75 * 0.33 * std::sqrt(30.0), vuv = 1500e3 / (4600 * d);
  EXPECT_GT(vuv, 0.4 * phiVc);
  const double vu = vuv + 0.4 * 200e6 * 575 / jc;
  EXPECT_NEAR(Governing().dRatio, phiVc / vu, 1e-6);
  EXPECT_LT(Governing().dRatio, phiVc / vuv - 0.2);  // 2.29 without the moment
}

// A 3,000 mm square pile pushing 1,500 kN: the third formula of ACI 22.6.5.2 governs and αs follows the
// number of section sides on the raft edge (40, 30, 20).
struct AciPileCase {
  double right, top, b0, alphaS;
};
class AciPilePunching : public EcAciPunching, public ::testing::WithParamInterface<AciPileCase> {};

TEST_P(AciPilePunching, AlphaSByPosition) {
  const AciPileCase c = GetParam();
  Setup(2, c.right, c.top);
  AddPile(0, 0, 3000);
  PileBody();
  Combine();
  PileReaction(1500);
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  EXPECT_NEAR(g_PunchWorkspace.dUm, c.b0, 1e-6);
  const double phiVc = 0.75 * 0.083 * (2 + c.alphaS * 550 / c.b0) * std::sqrt(30.0);
  EXPECT_LT(phiVc, 0.75 * 0.33 * std::sqrt(30.0));
  const double v = 1500e3 / (c.b0 * 550);
  EXPECT_NEAR(Governing().dRatio, phiVc / v, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Positions, AciPilePunching,
                         ::testing::Values(AciPileCase{10000, 10000, 4 * 3550.0, 40},
                                           AciPileCase{1500, 10000, 2 * 3275.0 + 3550, 30},
                                           AciPileCase{1500, 1500, 2 * 3275.0, 20}));

// A thickened area 400 mm below the 600 mm slab (hH 400) around a 600 mm column carrying 3000 kN, checked as
// the column's head (EN 1992-1-1 6.4.2(8)-(11)). The section outside the area lies 2d = 1100 from its edges
// with d 550: u = 4·side + 2π·1100 (EN 1992-1-1 6.4.2(1)), vmin(550) = 0.3892. Where
// lH > 2hH = 800 the section inside is checked too, 2(d + hH) = 1900 from the column faces with dH 950,
// vmin(950) = 0.3378, and stops at the area's edges: a = min(1900, lH), raised by 2dH/a (6.4.4(2)). No soil
// or pile reaction: VEd = 3000. The governing section is kept.
//   side 1800, lH 600 < 2hH: outside only, u 14111.5, ratio 0.3892·14111.5·550/3e6 = 1.007;
//   side 2400, lH 900: inside u 2400 + 2π·900 = 8054.9, 0.3378·1900/900·8054.9·950/3e6 = 1.819;
//     outside u 16511.5, 1.178 governs;
//   side 6000, lH 2700 > 2dH: inside at 1900 unraised, u 2400 + 2π·1900 = 14338.1,
//     0.3378·14338.1·950/3e6 = 1.534 governs (outside u 30911.5: 2.207).
TEST_F(EcAciPunching, Ec2ThickenedAreaIsTheColumnsHead) {
  const struct {
    double side, u, d, a;
  } cases[] = {{1800, 7200 + 2 * kPi * 1100, 550, 1100},
               {2400, 9600 + 2 * kPi * 1100, 550, 1100},
               {6000, 2400 + 2 * kPi * 1900, 950, 1900}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    DeleteMainModel();
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    body.m_aColumn.RemoveAll(), body.m_aRaft.RemoveAll();
    Setup(1);
    ThickAreaBody(c.side, 3000);
    ResetPunchWorkspace();
    ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
    const PunchWorkspace& w = g_PunchWorkspace;
    EXPECT_NEAR(w.dH0, c.d, 1e-9);
    EXPECT_NEAR(w.dUm, c.u, 1e-3);
    EXPECT_NEAR(w.dDirA[0], c.a, 1e-6);
    const double k = 1 + std::sqrt(200 / c.d), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
    const PunchSectRec& g = Governing();
    EXPECT_NEAR(g.dFl, 3000, 1e-6);
    EXPECT_NEAR(g.dRatio, vmin * w.dUm * c.d / 3000e3, 1e-6);
  }
}

// Steps under a column on the 600 mm raft, measured from the column's faces; a 1000 mm round column on a cap
// or footing node stands for its square of half side 0.4·D = 400 (its EC2 outline is the 1000 square).
//   Upper step: a cap 800 high from the raft's bottom rises 200 above it; under EC2 a side is rigid where the
//   cap's edge lies within the faces + 2·200 = 400: half side 780 from the square (a = 380) is rigid, 850 is
//   not (from the 1000 square both would be).
//   Lower step: a footing body sunk below the raft is rigid where it stands out from the column's faces less
//   than cover + 10 = 50: half side 440 about the round column's square (40) is rigid, 460 (60) is not
//   (from the circle both would be); about a 600 square column 320 (20) is rigid, 1200 is not.
TEST_F(EcAciPunching, StepsAreMeasuredFromTheColumnsFaces) {
  const struct {
    bool cap, round;
    double half;
    int state;
  } cases[] = {{true, true, 780, 1},   {true, true, 850, 0},   {false, true, 440, 2},
               {false, true, 460, 0},  {false, false, 320, 2}, {false, false, 1200, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.cap ? "cap " : "footing ") << (c.round ? "round " : "square ") << c.half);
    DeleteMainModel();
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    body.m_aColumn.RemoveAll(), body.m_aDuji.RemoveAll(), body.m_aDais.RemoveAll();
    Setup(1);
    CBaseModel& m = s.M();
    const int col = Column(0, 0, 1000);
    CColumn& column = *m.m_aColumn[col];
    const double h = c.half;
    gePolygon2d outline;
    for (const auto& [x, y] : {std::pair{-h, -h}, std::pair{h, -h}, std::pair{h, h}, std::pair{-h, h}})
      outline.Add(gePoint2d(x, y));
    if (c.cap) {
      auto* cap = new CDais();
      cap->m_nIndex = 0, cap->m_nHeight1 = 800, cap->m_dBotElevat = 0.0, cap->m_poly = outline;
      m.m_aDais.Add(cap);
      m.m_aZivNode[column.m_nZivNode]->AddDaisToNode(0);
      body.m_nKind = kPunchColumn, body.m_aColumn.Add(col), body.m_nBearId = 0, body.m_nBearSubId = 10000;
    } else {
      m.m_aDujiDef.Add(new CDujiDef());
      auto* footing = new CDuji();
      footing->m_nIndex = 0, footing->m_nDef = 0, footing->m_dBotElev = -0.5, footing->m_poly = outline;
      footing->m_aColumn.Add(col);
      m.m_aDuji.Add(footing);
      m.m_aZivNode[column.m_nZivNode]->AddDujiToNode(0);
      body.m_nKind = kPunchDuji, body.m_aDuji.Add(0), body.m_nBearId = 0, body.m_nBearSubId = -1;
    }
    if (c.round) column.m_bArc = 1, column.m_dArc = 1000;
    ResetPunchWorkspace();
    PunchWorkspace& w = g_PunchWorkspace;
    const double r = c.round ? 500 : 300;
    const double hull[] = {-r, -r, r, -r, r, r, -r, r};
    w.nHullCount = 4;
    for (int i = 0; i < 4; ++i) w.pHullX[i + 1] = hull[2 * i], w.pHullY[i + 1] = hull[2 * i + 1];
    body.CheckPierOfColumn(TestPunchInput(), -1.0);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(w.nDirPierState[k], c.state) << k;
      if (c.state == 1) EXPECT_NEAR(w.dDirA[k], c.half - 400, 1e-6) << k;
    }
    EXPECT_EQ(w.nPierState, c.state);
  }
}

// The column's own check in the same head: the section inside, 2(d + hH) = 1900 from its faces with
// dH = 1000 − 50 = 950 (vmin(950) = 0.3378), clipped to the area's edges where lH < 1900 and raised there
// by 2dH/a (EN 1992-1-1 6.4.2(11), 6.4.4(2)); never the area's depth on a section beyond the area.
//   side 1800, lH 600: u 2400 + 2π·600 = 6169.9, 0.3378·1900/600·6169.9·950/3e6 = 2.090;
//   side 2400, lH 900: u 2400 + 2π·900 = 8054.9, 1.819 (the head's inside section);
//   side 6000, lH 2700: u 2400 + 2π·1900 = 14338.1 unraised, 1.534.
// Four 600 mm piles at (±2000, ±2000), beyond the 2400 area, would draw the section in to 1460 from the
// faces: the section still stops at the area's edges, 900 from the faces.
TEST_F(EcAciPunching, Ec2ColumnInAThickenedAreaTakesTheInsideSection) {
  const struct {
    double side;
    bool piles;
    double u, a, ratio;
  } cases[] = {{1800, false, 2400 + 2 * kPi * 600, 600, 2.0899},
               {2400, false, 2400 + 2 * kPi * 900, 900, 1.8189},
               {2400, true, 2400 + 2 * kPi * 900, 900, 1.8189},
               {6000, false, 2400 + 2 * kPi * 1900, 1900, 1.5337}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.side << (c.piles ? " piles" : ""));
    DeleteMainModel();
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    body.m_aColumn.RemoveAll(), body.m_aRaft.RemoveAll();
    Setup(1);
    CBaseModel& m = s.M();
    m.m_aRaft[0]->lID = 1;
    auto* area = new CRaft();
    area->m_nIndex = 1, area->lID = 2, area->nMainRaftId = 1, area->nCeng = 1;
    area->thick = 400, area->dBotElevat = -0.4;
    const double h = c.side / 2, outline[] = {-h, -h, h, -h, h, h, -h, h};
    area->SetOutline(outline, 4);
    m.m_aRaft.Add(area);
    if (c.piles)
      for (const double x : {-2000.0, 2000.0})
        for (const double y : {-2000.0, 2000.0}) AddPile(x, y, 600);
    const int col = Column(0, 0, 3000);
    m.m_aColumn[col]->m_nSubRaft = 1;
    Combine();
    ColumnBody(col).m_nBearSubId = 1;
    ResetPunchWorkspace();
    ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
    const PunchWorkspace& w = g_PunchWorkspace;
    EXPECT_NEAR(w.dH0, 950, 1e-9);
    EXPECT_NEAR(w.dUm, c.u, 1e-3);
    EXPECT_NEAR(w.dDirA[0], c.a, 1e-6);
    double xmax = -DBL_MAX;
    for (int i = 1; i <= w.nSectCount; ++i) xmax = std::max(xmax, w.pSectX[i]);
    EXPECT_LE(xmax, std::min(h, 300 + 1900.0) + 1e-6);
    const double k = 1 + std::sqrt(200 / 950.0), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
    const PunchSectRec& g = Governing();
    EXPECT_NEAR(g.dFl, 3000, 1e-6);
    EXPECT_NEAR(g.dRatio, vmin * 1900 / c.a * w.dUm * 950 / 3000e3, 1e-6);
    EXPECT_NEAR(g.dRatio, c.ratio, 0.0015);
  }
}

// Two 600 mm columns of 3000 kN at (±2500, 0) in one area, 400 below the 600 mm slab: each stands 1900 or
// more from the area's edges (lH > 2hH = 800), so besides the section outside the area (2d = 1100 beyond
// its edges, d 550, vmin 0.3892, both columns: 6000 kN) each column has its own section inside, 2(d + hH) =
// 1900 from its faces with dH 950 (vmin 0.3378), u = 2400 + 2π·1900 = 14338.1, carrying that column alone
// (the other stands 3100 beyond it): 0.3378·14338.1·950/3e6 = 1.534 (EN 1992-1-1 6.4.2(8)-(11)).
//   area 9400 × 4400: outside u = 2·(9400 + 4400) + 2π·1100 = 34511.5, 0.3891·34511.5·550/6e6 = 1.2309
//     governs;
//   area 12400 × 6000: outside u 43711.5, 1.560; the inside section of a column governs, 1.534.
TEST_F(EcAciPunching, Ec2AreaUnderTwoColumnsChecksEachColumnsInsideSection) {
  const struct {
    double length, width, u, d, V, ratio;
  } cases[] = {{9400, 4400, 27600 + 2 * kPi * 1100, 550, 6000, 1.2309},
               {12400, 6000, 2400 + 2 * kPi * 1900, 950, 3000, 1.5337}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    DeleteMainModel();
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    body.m_aColumn.RemoveAll(), body.m_aRaft.RemoveAll();
    Setup(1);
    CBaseModel& m = s.M();
    m.m_aRaft[0]->lID = 1;
    auto* area = new CRaft();
    area->m_nIndex = 1, area->lID = 2, area->nMainRaftId = 1, area->nCeng = 1;
    area->thick = 400, area->dBotElevat = -0.4;
    const double a = c.length / 2, b = c.width / 2, outline[] = {-a, -b, a, -b, a, b, -a, b};
    area->SetOutline(outline, 4);
    m.m_aRaft.Add(area);
    for (const double x : {-2500.0, 2500.0}) m.m_aColumn[Column(x, 0, 3000)]->m_nSubRaft = 1;
    Combine();
    body.m_nKind = kPunchThickArea;
    body.m_aRaft.Add(1);
    body.m_nBearId = 0, body.m_nBearSubId = -1;
    ResetPunchWorkspace();
    ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
    const PunchWorkspace& w = g_PunchWorkspace;
    EXPECT_NEAR(w.dH0, c.d, 1e-9);
    EXPECT_NEAR(w.dUm, c.u, 1e-3);
    const double k = 1 + std::sqrt(200 / c.d), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
    const PunchSectRec& g = Governing();
    EXPECT_NEAR(g.dFl, c.V, 1e-6);
    EXPECT_NEAR(g.dRatio, vmin * w.dUm * c.d / (c.V * 1000), 1e-6);
    EXPECT_NEAR(g.dRatio, c.ratio, 0.0015);
    // No section lies inside a column.
    for (int i = 1; i <= w.nSectCount; ++i)
      EXPECT_GT(std::min(std::fabs(w.pSectX[i] - 2500), std::fabs(w.pSectX[i] + 2500)) + std::fabs(w.pSectY[i]), 300.0);
  }
}

TEST_F(EcAciPunching, Ec2PileInTheMiddle) {
  Setup(1);
  AddPile(0, 0, 400);
  PileBody();
  Combine();
  PileReaction(1500);
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  const double u1 = 1600 + 2 * kPi * 1100;
  EXPECT_NEAR(g_PunchWorkspace.dUm, u1, 0.002 * u1);
  EXPECT_EQ(g_PunchWorkspace.nSectRecCount, 1);
  const double v = 1500e3 / (g_PunchWorkspace.dUm * 550);
  EXPECT_NEAR(Governing().dRatio, HandVmin() / v, 1e-9);
}

TEST_F(EcAciPunching, DrawnCoreTubeIsCheckedAsOneBody) {
  // Four 600 mm columns of 1000 kN at (±1300, ±1300) inside a drawn 3200 mm square: one body whose
  // section lies d/2 off the square, b0 = 4·(3200 + 550) = 15000; the third formula governs.
  Setup(2);
  for (double x : {-1300.0, 1300.0})
    for (double y : {-1300.0, 1300.0}) Column(x, y, 1000);
  Column(5000, 0, 1000);  // outside the outline
  Combine();
  body.m_nKind = kPunchPolygon;
  body.m_nNo = 9999;
  body.m_nBearId = 0;
  gePolygon2d outline;
  outline.Add(gePoint2d(-1600, -1600)), outline.Add(gePoint2d(1600, -1600)), outline.Add(gePoint2d(1600, 1600));
  outline.Add(gePoint2d(-1600, 1600)), outline.Add(gePoint2d(0, 0));  // an inner point leaves the hull
  ResetPunchWorkspace();
  body.CollectInPolygon(TestPunchInput(), outline, -1.0);
  EXPECT_EQ(body.m_aColumn.GetSize(), 4);
  EXPECT_EQ(g_PunchWorkspace.nHullCount, 4);
  EXPECT_NEAR(g_PunchWorkspace.dUm, 15000, 1e-6);
  const double phiVc = 0.75 * 0.083 * (2 + 40 * 550.0 / 15000) * std::sqrt(30.0);
  EXPECT_NEAR(Governing().dRatio, phiVc / (4000e3 / (15000.0 * 550)), 1e-6);
}

TEST_F(EcAciPunching, ShortWallsInsideAColumnJoinTheGroup) {
  Setup(2);
  CBaseModel& m = s.M();
  const int c = Column(0, 0, 1000);
  const int n0 = m.m_aColumn[c]->m_nZivNode, n1 = Node(3000, 0), n2 = Node(200, 0), n3 = Node(0, 500);
  auto wall = [&](int a, int b) {
    auto* w = new CShearWall();
    w->m_nIndex = static_cast<int>(m.m_aShearWall.GetSize());
    w->nbg = a, w->ned = b, w->m_bLine = 1;
    const gePoint2d pa = m.m_aZivNode[a]->GetPos().To2d(), pb = m.m_aZivNode[b]->GetPos().To2d();
    w->m_line.Set(pa, pb);
    w->m_pt = gePoint2d((pa.x + pb.x) / 2, (pa.y + pb.y) / 2);
    m.m_aShearWall.Add(w);
    m.m_aZivNode[a]->AddWallToNode(w->m_nIndex);
    m.m_aZivNode[b]->AddWallToNode(w->m_nIndex);
    return w->m_nIndex;
  };
  const int listed = wall(n0, n1), inside = wall(n0, n2), across = wall(n0, n3);
  (void)across;
  CIntArray walls, columns;
  walls.Add(listed);
  columns.Add(c);
  AddWallsInsideColumns(TestModel(), walls, columns);
  // The wall from (0, 0) to (200, 0) lies in the 600 mm column; the one to (0, 500) leaves it.
  ASSERT_EQ(walls.GetSize(), 2);
  EXPECT_EQ(walls[1], inside);
  AddWallsInsideColumns(TestModel(), walls, columns);
  EXPECT_EQ(walls.GetSize(), 2);
}

class PileUnderWall : public EcAciPunching, public ::testing::WithParamInterface<int> {};

TEST_P(PileUnderWall, IsSwitchedOff) {
  Setup(GetParam());
  AddPile(0, 0, 400);
  PileBody();
  CBaseModel& m = s.M();
  auto* def = new CShearWallDef();
  def->lW = 200;
  m.m_aShearWallDef.Add(def);
  const int a = Node(-5000, 300), b = Node(5000, 300);
  auto* wall = new CShearWall();
  wall->m_nIndex = 0;
  wall->m_nDef = 0;
  wall->nbg = a;
  wall->ned = b;
  wall->m_bLine = 1;
  wall->m_line.Set(gePoint2d(-5000, 300), gePoint2d(5000, 300));
  wall->m_pt = gePoint2d(0, 300);
  m.m_aShearWall.Add(wall);
  Combine();
  PileReaction(1500);
  ResetPunchWorkspace();
  body.CalcuPunch(TestPunchInput());
  EXPECT_EQ(body.m_bCheck, 0);
  EXPECT_DOUBLE_EQ(Governing().dRatio, 50.0);
  EXPECT_EQ(g_PunchWorkspace.nSkip, kPunchSkipPileWall);
}

// A pile the generation switched off (under a column, wall or beam) with no wall near it: the check says so;
// switched on, the same pile is checked.
TEST_P(PileUnderWall, SwitchedOffBeforeTheCheckSaysWhy) {
  Setup(GetParam());
  AddPile(0, 0, 400);
  PileBody();
  Combine();
  PileReaction(1500);
  for (const int check : {0, 1}) {
    SCOPED_TRACE(check);
    body.m_bCheck = check;
    ResetPunchWorkspace();
    body.CalcuPunch(TestPunchInput());
    EXPECT_EQ(g_PunchWorkspace.nSkip, check == 0 ? kPunchSkipPileUnder : kPunchSkipNone);
    if (check == 0) {
      EXPECT_DOUBLE_EQ(Governing().dRatio, 50.0);
    } else {
      EXPECT_LT(Governing().dRatio, 50.0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, PileUnderWall, ::testing::Values(1, 2));

// The upward check of a 1800 mm thickened area under a 3000 kN column: a wall across the raft through the area
// crosses the base of its cone, and the check records that it left the body unchecked.
TEST_F(EcAciPunching, UpwardConeCrossedByAWallIsLeftUnchecked) {
  Setup(1);
  CBaseModel& m = s.M();
  m.m_aRaft[0]->lID = 1;
  auto* area = new CRaft();
  area->m_nIndex = 1, area->lID = 2, area->nMainRaftId = 1, area->nCeng = 1;
  area->thick = 400, area->dBotElevat = -0.4;
  const double outline[] = {-900, -900, 900, -900, 900, 900, -900, 900};
  area->SetOutline(outline, 4);
  m.m_aRaft.Add(area);
  const int col = Column(0, 0, 3000);
  m.m_aColumn[col]->m_nSubRaft = 1;
  auto* def = new CShearWallDef();
  def->lW = 200;
  m.m_aShearWallDef.Add(def);
  const int a = Node(-5000, 1500), b = Node(5000, 1500);
  auto* wall = new CShearWall();
  wall->m_nIndex = 0, wall->m_nDef = 0, wall->nbg = a, wall->ned = b, wall->m_bLine = 1;
  wall->m_line.Set(gePoint2d(-5000, 1500), gePoint2d(5000, 1500));
  wall->m_pt = gePoint2d(0, 1500);
  m.m_aShearWall.Add(wall);
  Combine();
  body.m_nKind = kPunchThickArea;
  body.m_aRaft.Add(1);
  body.m_nBearId = 0, body.m_nBearSubId = -1;
  body.m_bUpward = 1;
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  EXPECT_EQ(g_PunchWorkspace.nSkip, kPunchSkipWallOverCone);
  EXPECT_DOUBLE_EQ(Governing().dRatio, 50.0);
}

TEST_F(EcAciPunching, PolygonBodyLeavesTheWorkspaceReset) {
  Setup(1);
  ColumnBody(Column(0, 0, 1000));
  Combine();
  body.m_nKind = kPunchPolygon;
  ResetPunchWorkspace();
  EXPECT_EQ(body.CalcuPunch(TestPunchInput()), 0);
  EXPECT_EQ(g_PunchWorkspace.nSectRecCount, 0);
  EXPECT_EQ(FindMinPunchRatio(g_PunchWorkspace), -1);
  EXPECT_DOUBLE_EQ(CalcuPunchRatio(TestPunchInput(), body), 50.0);
}

}  // namespace

// A section offset inward from a 2000 mm square body by 1100 (2d of a 550 mm slab) passes the body's middle: what the
// offset leaves is no section and is refused; the same offset outward is a section.
TEST(PunchResistance, AnInwardOffsetPastTheMiddleIsNoSection) {
  punchgeo::Poly hull;
  for (const auto& [x, y] : {std::pair{5000.0, 5000.0}, {7000.0, 5000.0}, {7000.0, 7000.0}, {5000.0, 7000.0}}) hull.add(x, y);
  const punchgeo::Poly in = punchgeo::Offset(hull, -1100);
  EXPECT_TRUE(punchgeo::OffsetFolds(hull, in, -1100));
  EXPECT_FALSE(punchgeo::OffsetFolds(hull, punchgeo::Offset(hull, -900), -900));
  EXPECT_FALSE(punchgeo::OffsetFolds(hull, punchgeo::Offset(hull, 1100), 1100));
}

namespace {
// ACI 318M-14 13.4.2.5 on a raft column: a 600 mm column at the origin carrying 2000 kN, d = 550, its section
// at d/2 (±575); 400 mm piles each pushing 600 kN up at x = 400 (centre 175 inside: 0.9375 of it held back),
// 700 (125 outside: 0.1875) and 1000 (425 outside, beyond dpile/2: none). Vu = 2000 − 600 (0.9375 + 0.1875) = 1325.
TEST_F(EcAciPunching, AciRaftColumnTakesOffEachPileBySharesOfTheSection) {
  Setup(2);
  ColumnBody(Column(0, 0, 2000));
  for (double x : {400.0, 700.0, 1000.0}) AddPile(x, 0, 400);
  Combine();
  for (CPile* pile : s.M().m_aPile) {
    pile->m_aCaseResult.RemoveAll();
    for (double r : {600.0, 0.0}) {
      auto* res = new CPileResult();
      res->dValue[0] = r;
      pile->m_aCaseResult.Add(res);
    }
  }
  ResetPunchWorkspace();
  ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  EXPECT_NEAR(Governing().dFl, 1325.0, 1e-6);
  // The section stays at d/2 from the faces (22.6.4.1): not drawn in to the piles.
  const PunchWorkspace& w = g_PunchWorkspace;
  ASSERT_EQ(w.nSectCount, 4);
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(std::fabs(w.pSectX[i]), 575, 1e-6);
}
}  // namespace

// A 600 mm column of 3000 kN on an upper pier 1600 × 1600 × 1200: its faces stand lH = 500 from the pier's
// edges, below 2hH = 2400, so the pier is the column's head and only the section outside it is checked
// (EN 1992-1-1 6.4.2(8)); the column's own row is not required and says so, under every edition, wherever
// it stands: in the slab; 2000 from a free edge (within 2·2d + the column: 6.4.2(4)), the side towards it
// running to the edge and the other three on the pier; 2200 from both edges of a re-entrant corner at the
// origin (the raft less the quadrant x > 0, y > 0), where no direction is left to count.
TEST_F(EcAciPunching, ColumnOnARigidUpperPierIsNotRequiredBesideAFreeEdgeToo) {
  const struct {
    double x, y;
    bool notch;
  } places[] = {{0, 0, false}, {7700, 0, false}, {-2500, -2500, true}};
  for (const auto& p : places)
    for (const int code : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y << " code " << code);
      DeleteMainModel();
      CreateMainModel();
      g_pCurModel = g_pMainModel;
      body.m_aColumn.RemoveAll();
      Setup(code);
      if (p.notch) ReentrantCornerAtOrigin();
      const int col = Column(p.x, p.y, 3000);
      Pier(1600, 1600, 1200, CColumnPierDef::kUpper);
      s.M().m_aColumn[col]->m_nPier = 0;
      Combine();
      ColumnBody(col);
      ResetPunchWorkspace();
      ASSERT_EQ(body.CalcuPunch(TestPunchInput()), 1);
      EXPECT_EQ(g_PunchWorkspace.nSkip, kPunchSkipUpperStep);
      const PunchSectRec& g = Governing();
      EXPECT_EQ(g.dRatio, 50.0);
      EXPECT_NEAR(g.dFl, 3000, 1e-6);
    }
}

// A 200 mm wall 6000 long (500 kN/m: 3000 kN) standing in a thickened area 400 below the 600 mm slab is
// checked in the area as its head (EN 1992-1-1 6.4.2(8)-(11)): dH = 1000 − 50 = 950, k 1.4588, vmin 0.3378,
// the section at 2dH = 1900 from the faces, stopped at the area's edges (a < 2dH) and raised there by 2dH/a.
//   area 8000 × 2200 about the wall, a = 1000 all round: u = 2·(6000 + 200) + 2π·1000 = 18683.2,
//     0.3378·1.9·18683.2·950/3e6 = 3.797;
//   area 12000 × 6000, a ≥ 1900: u = 12400 + 2π·1900 = 24338.1, 0.3378·24338.1·950/3e6 = 2.603.
// Four equal walls of a 6 × 6 m core in an 8 × 8 m area, drawn either way round, give four equal rows on
// the area's depth, for the punching and for the shear at their faces.
TEST_F(EcAciPunching, Ec2WallInAThickenedAreaTakesTheAreasDepthInsideIt) {
  constexpr double kVmin950 = 0.33778;
  auto area = [&](double a, double b) {
    CBaseModel& m = s.M();
    m.m_aRaft[0]->lID = 1;
    auto* zone = new CRaft();
    zone->m_nIndex = 1, zone->lID = 2, zone->nMainRaftId = 1, zone->nCeng = 1;
    zone->thick = 400, zone->dBotElevat = -0.4;
    const double outline[] = {-a, -b, a, -b, a, b, -a, b};
    zone->SetOutline(outline, 4);
    m.m_aRaft.Add(zone);
  };
  auto check = [&](int wall) {
    body.m_aWall.RemoveAll();
    body.m_nKind = kPunchWall;
    body.m_aWall.Add(wall);
    body.m_nBearId = 0, body.m_nBearSubId = 1;
    ResetPunchWorkspace();
    EXPECT_EQ(body.CalcuPunch(TestPunchInput()), 1);
  };
  const struct {
    double a, b, u, raise, ratio;
  } cases[] = {{4000, 1100, 12400 + 2 * kPi * 1000, 1.9, 3.797}, {6000, 3000, 12400 + 2 * kPi * 1900, 1.0, 2.603}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    DeleteMainModel();
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    Setup(1);
    area(c.a, c.b);
    Wall(-3000, 0, 3000, 0, 500);
    s.M().m_aShearWall[0]->m_nSubRaft = 1;
    Combine();
    check(0);
    const PunchWorkspace& w = g_PunchWorkspace;
    EXPECT_NEAR(w.dH0, 950, 1e-9);
    EXPECT_NEAR(w.dUm, c.u, 1e-3);
    const PunchSectRec& g = Governing();
    EXPECT_NEAR(g.dFl, 3000, 1e-6);
    EXPECT_NEAR(g.dRatio, kVmin950 * c.raise * c.u * 950 / 3e6, 2e-4);
    EXPECT_NEAR(g.dRatio, c.ratio, 0.0015);
  }
  DeleteMainModel();
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  Setup(1);
  area(4000, 4000);
  Wall(-3000, -3000, 3000, -3000, 500);
  Wall(3000, -3000, 3000, 3000, 500);
  Wall(-3000, 3000, 3000, 3000, 500);
  Wall(-3000, 3000, -3000, -3000, 500);
  for (int i = 0; i < 4; ++i) s.M().m_aShearWall[i]->m_nSubRaft = 1;
  Combine();
  check(0);
  const double u0 = g_PunchWorkspace.dUm, r0 = Governing().dRatio;
  double face0 = 0.0;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    check(i);
    EXPECT_NEAR(g_PunchWorkspace.dH0, 950, 1e-9);
    EXPECT_NEAR(g_PunchWorkspace.dUm, u0, 1e-6);
    EXPECT_NEAR(Governing().dRatio, r0, 1e-9);
    EXPECT_NEAR(Governing().dFl, 3000, 1e-6);
    // The shear at the faces takes its β from the same section: equal too.
    ResetPunchWorkspace();
    const double face = body.CalcuPunchRatioAtFace(TestPunchInput());
    if (i == 0) face0 = face;
    EXPECT_NEAR(face, face0, 1e-9);
  }
}

