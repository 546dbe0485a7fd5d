// EC2 and ACI punching bodies of isolated footings against hand calculations: one step 600 mm high,
// cover 50 (d = 600 − 60 = 540), C30, fyk 500, a 500 × 500 column in the middle, uniform base pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "PunchHandFixture.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "io/CCalPara.h"
#include "members/duji/DujiPress.h"
#include "members/punch/PunchMemberCodes.h"

namespace {

constexpr double kPi = std::numbers::pi;

class FootingPunch : public punchtest::PunchHandFixture {
 protected:
  // A square footing of side s at the origin carrying a 500 mm column with N; pressure N / s² on 100 mm cells.
  void Footing(int code, double side, double N) {
    Build(20000, 20000, code);
    CBaseModel& m = s.M();
    CCalPara& p = *m.m_pCalPara;
    for (float& f : p.dKL_k) f = 500.0f;
    p.EuroConcreteCoef = 1.0;
    p.nBetonLevel[CCalPara::kDJ] = 30;
    p.nBHC[CCalPara::kDJ] = 50;
    auto* cdef = new CColumnDef();
    cdef->B = cdef->H = 500, cdef->k = 1, cdef->b = cdef->h = 500;
    cdef->sect.SetShapeValue(1, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0);
    m.m_aColumnDef.Add(cdef);
    const int c = Column(0, 0, N);
    m.m_aColumn[c]->m_nDef = 1;
    auto* def = new CDujiDef();
    def->m_nKind = 2;
    def->m_nSteps = 1;
    def->m_dS[0] = def->m_dB[0] = side, def->m_dH[0] = 600;
    m.m_aDujiDef.Add(def);
    auto* f = new CDuji();
    f->m_nIndex = 0;
    f->m_nDef = 0;
    f->m_pt = gePoint2d(0, 0);
    const double h = side / 2;
    f->m_poly.Add(gePoint2d(-h, -h)), f->m_poly.Add(gePoint2d(h, -h)), f->m_poly.Add(gePoint2d(h, h)),
        f->m_poly.Add(gePoint2d(-h, h));
    f->m_aColumn.Add(c);
    m.m_aDuji.Add(f);
    Combine();
    const int n = static_cast<int>(side / 100);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        cells.push_back(DujiBaseCell{-h + 50 + 100 * i, -h + 50 + 100 * j, 1e4, N / (side * side * 1e-6), 0, 0, 0, -1});
  }
  template <class Body>
  void Prepare(Body& b) {
    b.m_nMode = 0;
    b.m_nDuji = 0;
    b.m_nStep = 1;
    b.m_nBearId = 20000;
    b.m_aColumn.Add(0);
    b.m_pPressPt = cells.data();
    b.m_nPressPt = static_cast<int>(cells.size());
    b.m_nComb = 0;
    ResetPunchWorkspace();
  }
  std::vector<DujiBaseCell> cells;
};

struct ReachCase {
  double side, a;
  int limited;
};
class FootingReach : public FootingPunch, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(FootingReach, ControlDistanceStopsAtTheStepEdge) {
  const ReachCase c = GetParam();
  Footing(1, c.side, 1000);
  CPunchMemberEUDuji b;
  Prepare(b);
  b.CalcuColumnPunch();
  EXPECT_NEAR(b.CalcuControlDistance(), c.a, 1e-9);
  EXPECT_NEAR(g_PunchWorkspace.dDirA[0], c.a, 1e-9);
  EXPECT_EQ(g_PunchWorkspace.nDirEdge[0], c.limited);
}

// 3000: g = 1250 > 2·600, a = 1200 − 60·2 = 1080 = 2d. 2000: g = 750, m = 1.25, a = 750 − 60·1.25 = 675.
INSTANTIATE_TEST_SUITE_P(Sides, FootingReach,
                         ::testing::Values(ReachCase{3000, 1080, 0}, ReachCase{2000, 675, 1}));

TEST_F(FootingPunch, Ec2ColumnPunchingAtTwoD) {
  Footing(1, 3000, 2000);
  CPunchMemberEUDuji b;
  Prepare(b);
  b.CalcuColumnPunch();
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dH0, 540, 1e-9);
  const double a = 1080, u1 = 4 * 500 + 2 * kPi * a;
  EXPECT_NEAR(w.dUm, u1, 0.002 * u1);
  // V = N − p·A1 with A1 = c² + 4·c·a + π·a² (the sampled arcs cut a little off).
  const double A1 = 500.0 * 500 + 4 * 500 * a + kPi * a * a;
  const double p = 2000 / 9.0;
  const int k = FindMinPunchRatio(w);
  ASSERT_GE(k, 0);
  EXPECT_NEAR(w.pSectRec[k].dFl, 2000 - p * A1 * 1e-6, 0.01 * p * A1 * 1e-6);
  const double kk = 1 + std::sqrt(200.0 / 540);
  const double vmin = 0.035 * std::pow(kk, 1.5) * std::sqrt(30.0);
  EXPECT_NEAR(w.pSectRec[k].dRatio, vmin / (w.pSectRec[k].dFl * 1000 / (w.dUm * 540)), 1e-6);
}

TEST_F(FootingPunch, Ec2FaceAgainstTheCrushingLimit) {
  Footing(1, 3000, 2000);
  CPunchMemberEUDuji b;
  Prepare(b);
  b.m_nMode = 2;
  b.CalcuColumnFacePunch();
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dUm, 2000, 1e-6);
  const int k = FindMinPunchRatio(w);
  ASSERT_GE(k, 0);
  EXPECT_NEAR(w.pSectRec[k].dRatio, 5.28 / (2000e3 / (2000.0 * 540)), 1e-6);
}

TEST_F(FootingPunch, AciColumnPunchingAtHalfD) {
  Footing(2, 3000, 2000);
  CPunchMemberUSDuji b;
  Prepare(b);
  b.CalcuColumnPunch();
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_EQ(w.bFourDir, 0);
  EXPECT_NEAR(w.dUm, 4 * 1040, 1e-6);
  // V = 2000 − p·1040², φvc = 0.75·0.33·√30 (the other two formulas give more).
  const double V = 2000 - 2000 / 9.0 * 1.04 * 1.04;
  const int k = FindMinPunchRatio(w);
  ASSERT_GE(k, 0);
  EXPECT_NEAR(w.pSectRec[k].dFl, V, 1e-6);
  EXPECT_NEAR(w.pSectRec[k].dRatio, 0.75 * 0.33 * std::sqrt(30.0) / (V * 1000 / (540.0 * 4160)), 1e-6);
}

TEST_F(FootingPunch, AciColumnNearAnEdgeStillFormsACone) {
  Footing(2, 3000, 2000);
  // Column face 250 mm from the footing's right edge: a 45° cone through d = 540 leaves the footing there.
  CColumn* col = s.M().m_aColumn[0];
  col->m_pt = col->m_ptCenter = gePoint2d(1000, 0);
  CPunchMemberUSDuji b;
  Prepare(b);
  b.CalcuColumnPunch();
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_EQ(w.bFourDir, 1);
  EXPECT_EQ(w.nDirPierState[1], 1);
  // Section from x = 480 to the edge at 1500: the side on the edge is left out, 1020 + 1040 + 1020.
  EXPECT_NEAR(w.dUm, 3080, 1e-6);
  const int k = FindMinPunchRatio(w);
  ASSERT_GE(k, 0);
  EXPECT_LT(w.pSectRec[k].dRatio, 50.0);
}

TEST_F(FootingPunch, NoPressurePointInsideDeductsNothing) {
  Footing(2, 3000, 2000);
  const double x[] = {0, 5000, 5100, 5100, 5000}, y[] = {0, 5000, 5000, 5100, 5100};
  EXPECT_DOUBLE_EQ(SumInnerBasePressure(0, cells.data(), static_cast<int>(cells.size()), x, y, 4), 0.0);
}

}  // namespace
