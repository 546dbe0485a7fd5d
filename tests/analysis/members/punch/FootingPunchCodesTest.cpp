// EC2 and ACI punching bodies of isolated footings against hand calculations: one step 600 mm high,
// cover 50 (d = 600 − 60 = 540), C30, fyk 500, a 500 × 500 column in the middle, uniform base pressure.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "PunchHandFixture.h"
#include "codes/Ec2AciFormulas.h"
#include "model/CPointLoad.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/punch/PunchCapCodes.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/DujiPress.h"
#include "members/duji/PunchMemberCodes.h"
#include "analysis/members/punch/PunchTestInputs.h"

namespace {

constexpr double kPunchPi = std::numbers::pi;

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
  // A footing S × B (one step 600 high) with a 500 mm column at (cx, cy) carrying N, cells of 100 mm.
  void Rect(int code, double S, double B, double cx, double cy, double N) {
    Footing(code, 100, N);  // the model, then the footing and column in place of the small one
    CBaseModel& m = s.M();
    CDujiDef* def = m.m_aDujiDef[0];
    def->m_dS[0] = S, def->m_dB[0] = B;
    CDuji* f = m.m_aDuji[0];
    f->m_poly.RemoveAll();
    f->m_poly.Add(gePoint2d(-S / 2, -B / 2)), f->m_poly.Add(gePoint2d(S / 2, -B / 2)),
        f->m_poly.Add(gePoint2d(S / 2, B / 2)), f->m_poly.Add(gePoint2d(-S / 2, B / 2));
    CColumn* col = m.m_aColumn[0];
    col->m_pt = col->m_ptCenter = gePoint2d(cx, cy);
    cells.clear();
    for (int i = 0; i < static_cast<int>(S / 100); ++i)
      for (int j = 0; j < static_cast<int>(B / 100); ++j)
        cells.push_back(DujiBaseCell{-S / 2 + 50 + 100 * i, -B / 2 + 50 + 100 * j, 1e4, 0, 0, 0, 0, -1});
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
  // Each field of a table designed with the perimeters kept over the combinations and afresh (below).
  void KeptAgainstFresh() {
    const int n = static_cast<int>(cells.size());
    const CDuji& d = *s.M().m_aDuji[0];
    const DujiPunchMember member{0, 1};
    const std::array<std::array<double, 3>, 6> fields{{{2000 / 9.0, 0, 0},
                                                       {200, 0.1, 0},
                                                       {200, 0.2, 0},
                                                       {100, 0.1, 0.05},
                                                       {2000 / 9.0, 0, 0},
                                                       {150, 0.08, -0.02}}};
    const auto press = [&](const std::array<double, 3>& f, bool clamp) {
      for (DujiBaseCell& e : cells) {
        const double p = f[0] + f[1] * e.x + f[2] * e.y;
        e.p = clamp ? std::max(0.0, p) : p;
      }
    };
    std::vector<DujiPunchResult> fresh(fields.size());
    for (size_t k = 0; k < fields.size(); ++k) {
      press(fields[k], k != 3);
      ASSERT_EQ(CalcuDujiPunch_EC2(TestPunchInput(), d, member, static_cast<int>(k % 2), cells.data(), n, fresh[k]), 1)
          << k;
    }
    const DujiPunchSectionScope kept;
    for (size_t k = 0; k < fields.size(); ++k) {
      press(fields[k], k != 3);
      DujiPunchResult r;
      ASSERT_EQ(CalcuDujiPunch_EC2(TestPunchInput(), d, member, static_cast<int>(k % 2), cells.data(), n, r), 1) << k;
      EXPECT_EQ(r.dA, fresh[k].dA) << "field " << k;
      EXPECT_NEAR(r.dRatio, fresh[k].dRatio, 1e-9 * fresh[k].dRatio) << "field " << k;
      EXPECT_NEAR(r.dV, fresh[k].dV, 1e-9 * std::fabs(fresh[k].dV)) << "field " << k;
    }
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
  b.CalcuColumnPunch(TestPunchInput());
  EXPECT_NEAR(b.CalcuControlDistance(TestPunchInput()), c.a, 1e-9);
  EXPECT_NEAR(g_PunchWorkspace.dDirA[0], c.a, 1e-9);
  EXPECT_EQ(g_PunchWorkspace.nDirEdge[0], c.limited);
}

// 3000: g = 1250 > 2·600, a = 1200 − 60·2 = 1080 = 2d. 2000: g = 750, m = 1.25, a = 750 − 60·1.25 = 675.
INSTANTIATE_TEST_SUITE_P(Sides, FootingReach,
                         ::testing::Values(ReachCase{3000, 1080, 0}, ReachCase{2000, 675, 1}));

// EN 1992-1-1 6.4.2(8): on a footing of two steps (3000 square 500 high, 1200 square 450 high) the
// column's perimeters of the full depth d = 950 − 60 stay on the top step, 350 from the 500 column, where
// the cone alone would reach 692 (the top step's edge at g = 350 < 2·450 sets m = 350/450; 950·m = 739 <
// 1250, less the cover 60·m). The step's own member checks beyond it at d = 500 − 60.
TEST_F(FootingPunch, Ec2ColumnPerimetersStayOnTheTopStep) {
  Footing(1, 3000, 2000);
  CDujiDef* def = s.M().m_aDujiDef[0];
  def->m_nSteps = 2;
  def->m_dH[0] = 500;
  def->m_dS[1] = def->m_dB[1] = 1200, def->m_dH[1] = 450;
  CPunchMemberEUDuji b;
  Prepare(b);
  b.m_nStep = 2;
  b.CalcuColumnPunch(TestPunchInput());
  EXPECT_NEAR(g_PunchWorkspace.dH0, 890, 1e-9);
  EXPECT_NEAR(b.CalcuControlDistance(TestPunchInput()), 950 * 350.0 / 450 - 60 * 350.0 / 450, 1e-6);
  EXPECT_NEAR(g_PunchWorkspace.dDirA[0], 350, 1e-9);
  CPunchMemberEUDuji step;
  Prepare(step);
  step.m_nMode = 1;
  step.CalcuStepPunch(TestPunchInput());
  EXPECT_NEAR(g_PunchWorkspace.dH0, 440, 1e-9);
  EXPECT_GT(g_PunchWorkspace.dDirA[0], 350);
}

TEST_F(FootingPunch, Ec2ColumnPunchingAtTwoD) {
  Footing(1, 3000, 2000);
  CPunchMemberEUDuji b;
  Prepare(b);
  b.CalcuColumnPunch(TestPunchInput());
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dH0, 540, 1e-9);
  const double a = 1080, u1 = 4 * 500 + 2 * kPunchPi * a;
  EXPECT_NEAR(w.dUm, u1, 0.002 * u1);
  // V = N − p·A1 with A1 = c² + 4·c·a + π·a² (the sampled arcs cut a little off).
  const double A1 = 500.0 * 500 + 4 * 500 * a + kPunchPi * a * a;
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
  b.CalcuColumnFacePunch(TestPunchInput());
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
  b.CalcuColumnPunch(TestPunchInput());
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
  b.CalcuColumnPunch(TestPunchInput());
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_EQ(w.bFourDir, 1);
  EXPECT_EQ(w.nDirPierState[1], 1);
  // Section from x = 480 to the edge at 1500: the side on the edge is left out, 1020 + 1040 + 1020.
  EXPECT_NEAR(w.dUm, 3080, 1e-6);
  const int k = FindMinPunchRatio(w);
  ASSERT_GE(k, 0);
  EXPECT_LT(w.pSectRec[k].dRatio, 50.0);
}

// The pressure inside a polygon over the 30 × 30 cells of 100 mm (centres at −1450 + 100·i), pressure
// p = 100 + 0.1·x kPa: the mean of the cells inside times the polygon's area, whatever the cells' order.
struct InnerCase {
  const char* name;
  std::vector<std::array<double, 2>> poly;
  double sum;  // kN
};
class FootingInnerPressure : public FootingPunch, public ::testing::WithParamInterface<InnerCase> {};

TEST_P(FootingInnerPressure, MeanOfTheCellsInsideTimesTheArea) {
  const InnerCase c = GetParam();
  Footing(1, 3000, 2000);
  for (DujiBaseCell& e : cells) e.p = 100 + 0.1 * e.x;
  std::vector<double> x{0}, y{0};
  for (const auto& v : c.poly) x.push_back(v[0]), y.push_back(v[1]);
  const int n = static_cast<int>(c.poly.size());
  EXPECT_NEAR(SumInnerBasePressure(TestModel(), 0, cells.data(), static_cast<int>(cells.size()), x.data(), y.data(), n),
              c.sum, 1e-9 * c.sum)
      << c.name;
  std::vector<DujiBaseCell> reversed(cells.rbegin(), cells.rend());
  EXPECT_NEAR(
      SumInnerBasePressure(TestModel(), 0, reversed.data(), static_cast<int>(reversed.size()), x.data(), y.data(), n),
      c.sum, 1e-9 * c.sum)
      << c.name << " (cells in another order)";
}

// Rectangle −1050 … 1200 × −500 … 500: its left side runs through the centres at x = −1050, which count;
// columns −1050 … 1150 (23, mean x 50), rows −450 … 450: (100 + 5)·2.25 m² = 236.25.
// L of −1000 … 1000 × −1000 … 0 and −1000 … 0 × 0 … 1000: 200 cells of mean x 0 and 100 of mean −500,
// mean x −500/3: (100 − 50/3)·3 m² = 250.
// Rotated square, corners on the axes at ±1000 (centres on its sides, e.g. (−950, 50), count): cells
// with |x| + |y| ≤ 1000, symmetric in x: mean p 100, area 2 m² = 200.
INSTANTIATE_TEST_SUITE_P(
    Polygons, FootingInnerPressure,
    ::testing::Values(InnerCase{"rectangle", {{-1050, -500}, {1200, -500}, {1200, 500}, {-1050, 500}}, 236.25},
                      InnerCase{"L", {{-1000, -1000}, {1000, -1000}, {1000, 0}, {0, 0}, {0, 1000}, {-1000, 1000}}, 250},
                      InnerCase{"diamond", {{0, -1000}, {1000, 0}, {0, 1000}, {-1000, 0}}, 200}));

// The least ratio of the control perimeters within the reach (EN 1992-1-1 6.4.4(2)) against a scan of
// every 0.1 mm: never above it by more than 1e-4 of it; the same with the perimeters kept over the
// combinations. Footings: square under a uniform pressure, rectangular, the column off the centre, and a
// base lifted over its left sixth (p = max(0, 200 + 0.2·x) kPa).
struct SearchCase {
  const char* name;
  double S, B, cx, cy, N, p0, px;
};
class FootingSearch : public FootingPunch, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(FootingSearch, LeastRatioWithinTheReachAsAFineScanFindsIt) {
  const SearchCase c = GetParam();
  Rect(1, c.S, c.B, c.cx, c.cy, c.N);
  for (DujiBaseCell& e : cells) e.p = std::max(0.0, c.p0 + c.px * e.x);
  const int n = static_cast<int>(cells.size());
  const CDuji& d = *s.M().m_aDuji[0];
  const DujiPunchMember member{0, 1};
  DujiPunchResult found;
  ASSERT_EQ(CalcuDujiPunch_EC2(TestPunchInput(), d, member, 0, cells.data(), n, found), 1) << c.name;
  {
    const DujiPunchSectionScope kept;
    DujiPunchResult again, twice;
    ASSERT_EQ(CalcuDujiPunch_EC2(TestPunchInput(), d, member, 0, cells.data(), n, again), 1);
    ASSERT_EQ(CalcuDujiPunch_EC2(TestPunchInput(), d, member, 0, cells.data(), n, twice), 1);
    EXPECT_NEAR(again.dRatio, found.dRatio, 1e-9 * found.dRatio) << c.name;
    EXPECT_NEAR(twice.dRatio, found.dRatio, 1e-9 * found.dRatio) << c.name;
    EXPECT_EQ(twice.dA, found.dA) << c.name;
  }
  CPunchMemberEUDuji b;
  Prepare(b);
  b.CalcuColumnPunch(TestPunchInput());
  const double reach = g_PunchWorkspace.dDirA[0];
  ASSERT_GT(reach, 100) << c.name;
  double best = 1e300, bestA = 0;
  for (int k = 1; k <= static_cast<int>(reach * 10); ++k) {
    ResetPunchWorkspace();
    b.m_dControlA = k / 10.0;
    b.CalcuColumnPunch(TestPunchInput());
    const int r = FindMinPunchRatio(g_PunchWorkspace);
    if (r >= 0 && g_PunchWorkspace.pSectRec[r].dRatio < best) best = g_PunchWorkspace.pSectRec[r].dRatio, bestA = k / 10.0;
  }
  ASSERT_LT(best, 50) << c.name;
  EXPECT_GE(found.dRatio, best * (1 - 1e-12)) << c.name;
  EXPECT_LE(found.dRatio, best * (1 + 1e-4)) << c.name << " at " << found.dA << ", the scan's least at " << bestA;
}

INSTANTIATE_TEST_SUITE_P(
    Footings, FootingSearch,
    ::testing::Values(SearchCase{"square", 3000, 3000, 0, 0, 2000, 2000 / 9.0, 0},
                      SearchCase{"rectangular", 3600, 2400, 0, 0, 2500, 2500 / 8.64, 0},
                      SearchCase{"eccentric", 3000, 3000, 400, -200, 2000, 2000 / 9.0, 0},
                      SearchCase{"lifted", 3000, 3000, 0, 0, 1875, 200, 0.2}));

// Perimeters kept over the combinations (their cells found only when a trial needs them) give each
// combination what building every perimeter afresh gives: the same distance, ratio and force. The
// pressure fields change from one combination to the next: uniform, sloped, lifted over the left fifth
// (p = max(0, 200 + 0.2·x)), pulling at the left (100 + 0.1·x < 0 for x < −1000) and sloped both ways down
// to a few kPa at a corner (150 + 0.08·x − 0.02·y).
TEST_F(FootingPunch, KeptPerimetersGiveEachCombinationTheFreshResult) {
  Rect(1, 3000, 3000, 400, -200, 2000);
  KeptAgainstFresh();
}

// A 1000 × 400 column with moments about both axes (Mx 150, My 100 kN·m) on a 3600 × 3000 footing:
// EN 1992-1-1 Table 6.1 gives k1 = k(c1/c2 = 400/1000 ≤ 0.5) = 0.45 for Mx and k2 = k(1000/400 = 2.5) =
// (0.70 + 0.80)/2 = 0.75 for My, and the kept perimeters, which keep their k, give the fresh results.
TEST_F(FootingPunch, KeptPerimetersOfAnOblongColumnWithMomentsGiveTheFreshResult) {
  Rect(1, 3600, 3000, 0, 0, 2000);
  CBaseModel& m = s.M();
  CColumnDef& c = *m.m_aColumnDef[1];
  c.B = c.b = 1000, c.H = c.h = 400;
  c.sect.SetShapeValue(1, 1000, 400, 0, 0, 0, 0, 0, 0, 0, 0);
  m.m_aColumn[0]->CalcuColumnCenterPos(m);
  CPointLoad* load = m.m_aLoad[0]->m_aPointLoad2[m.m_aColumn[0]->m_nZivNode];
  load->dMx = 150, load->dMy = 100;
  CPunchMemberEUDuji b;
  Prepare(b);
  b.CalcuColumnPunch(TestPunchInput());
  double along = 0, across = 0, k1 = 0, k2 = 0;
  GetPunchBodyExtents(g_PunchWorkspace, &along, &across);
  EXPECT_NEAR(along, 1000, 1e-6);
  EXPECT_NEAR(across, 400, 1e-6);
  GetPunchKFactors_EC2(g_PunchWorkspace, &k1, &k2);
  EXPECT_NEAR(k1, 0.45, 1e-12);
  EXPECT_NEAR(k2, 0.75, 1e-12);
  KeptAgainstFresh();
}

// The cells inside a perimeter found on a grid known to be regular are those found cell by cell.
TEST_F(FootingPunch, InnerCellsOnARegularGridAsCellByCell) {
  Footing(1, 3000, 2000);
  const int n = static_cast<int>(cells.size());
  const DujiCellColumns grid = MakeDujiCellColumns(cells.data(), n);
  ASSERT_TRUE(grid.regular);
  // A rectangle with a side through a column of centres, and a rounded octagon.
  const std::vector<std::vector<std::array<double, 2>>> polys{
      {{-1050, -500}, {1200, -500}, {1200, 500}, {-1050, 500}},
      {{-400, -1000}, {400, -1000}, {1000, -400}, {1000, 400}, {400, 1000}, {-400, 1000}, {-1000, 400}, {-1000, -400}}};
  for (const auto& poly : polys) {
    std::vector<double> x{0}, y{0};
    for (const auto& v : poly) x.push_back(v[0]), y.push_back(v[1]);
    const int m = static_cast<int>(poly.size());
    const DujiInnerCells slow = FindInnerBaseCells(TestModel(), 0, cells.data(), n, x.data(), y.data(), m, false);
    const DujiInnerCells fast = FindInnerBaseCells(TestModel(), 0, cells.data(), n, x.data(), y.data(), m, true);
    ASSERT_GT(slow.ny, 0);
    EXPECT_EQ(fast.runs, slow.runs) << m << " sides";
    EXPECT_EQ(fast.area, slow.area);
  }
  // A cell off its row: not a regular grid.
  cells[5].y += 1;
  EXPECT_FALSE(MakeDujiCellColumns(cells.data(), n).regular);
}

// The sums made from pressures by cell hold no cell below 0 exactly when none is, area or force: a
// negative zero is not below, a NaN is not at or above.
TEST_F(FootingPunch, PressuresByCellNonNegativeAsEachCell) {
  Footing(1, 3000, 2000);
  const int n = static_cast<int>(cells.size());
  std::vector<double> press(cells.size(), 100.0);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    int cell;
    double area, p;
    bool nonNegative;
  };
  // Cells in the four columns side by side (7) and in the last, lone column (n - 3).
  for (const Case& c : {Case{7, 1e4, -0.0, true}, Case{7, 1e4, -5.0, false}, Case{7, -1.0, 100.0, false},
                        Case{7, 1e4, nan, false}, Case{7, nan, 100.0, false}, Case{7, 1e4, inf, true},
                        Case{7, 1e4, -inf, false}, Case{n - 3, 1e4, -5.0, false}, Case{n - 3, 1e4, nan, false},
                        Case{n - 3, 0.0, -5.0, true}}) {
    std::vector<double> p = press;
    const double keep = cells[c.cell].area;
    cells[c.cell].area = c.area, p[c.cell] = c.p;
    DujiCellColumns kept;
    MakeDujiCellColumns(p.data(), cells.data(), n, kept, false);
    EXPECT_EQ(kept.nonNegative, c.nonNegative) << "cell " << c.cell << " area " << c.area << " p " << c.p;
    cells[c.cell].area = keep;
  }
}

// On rows of uneven spacing (up to 3.5 rows off an even grid, both ways) the cells inside found by columns are those each cell's own test finds: the
// same cells given in reverse order, which no column search reads. Sides pass through rows and columns
// of centres, a vertex stands on a centre, and one ring is concave.
TEST_F(FootingPunch, InnerCellsOnUnevenRowsAsEachCellsOwnTest) {
  Footing(1, 3000, 2000);
  const int n = static_cast<int>(cells.size()), ny = 30;
  ASSERT_EQ(n, ny * ny);
  std::vector<double> rowY(ny);
  for (int j = 0; j < ny; ++j) {
    const double t = j / 29.0;
    rowY[j] = -1450 + 2900 * (t + 0.12 * std::sin(2 * std::numbers::pi * t));
  }
  for (int k = 0; k < n; ++k) cells[k].y = rowY[k % ny];
  const double r5 = rowY[5], r20 = rowY[20];
  const std::vector<std::vector<std::array<double, 2>>> polys{
      {{-1050, r5}, {1150, r5}, {1150, r20}, {-1050, r20}},
      {{-400, -1000}, {400, -1000}, {1000, -400}, {1000, 400}, {400, 1000}, {-400, 1000}, {-1000, 400}, {-1000, -400}},
      {{-1250, r5}, {850, r5}, {850, rowY[12]}, {-150, rowY[12]}, {-150, r20}, {-1250, r20 + 37}}};
  std::vector<DujiBaseCell> reversed(cells.rbegin(), cells.rend());
  for (const auto& poly : polys) {
    std::vector<double> x{0}, y{0};
    for (const auto& v : poly) x.push_back(v[0]), y.push_back(v[1]);
    const int m = static_cast<int>(poly.size());
    const DujiInnerCells byOwn = FindInnerBaseCells(TestModel(), 0, reversed.data(), n, x.data(), y.data(), m, true);
    ASSERT_EQ(byOwn.ny, 0);
    std::vector<int> expected;
    for (int k : byOwn.cells) expected.push_back(n - 1 - k);
    std::sort(expected.begin(), expected.end());
    ASSERT_FALSE(expected.empty());
    for (const bool regular : {true, false}) {
      const DujiInnerCells in = FindInnerBaseCells(TestModel(), 0, cells.data(), n, x.data(), y.data(), m, regular);
      ASSERT_EQ(in.ny, ny);
      std::vector<int> got;
      for (const auto& r : in.runs)
        for (int j = r[1]; j < r[2]; ++j) got.push_back(r[0] * ny + j);
      EXPECT_EQ(got, expected) << m << " sides, regular " << regular;
    }
  }
}

// Running sums and cell sums from pressures kept by cell are those of the cells holding them, bit for bit,
// and read nothing of the cells' own pressures.
TEST_F(FootingPunch, PressuresByCellSumAsTheCellsOwn) {
  Footing(1, 3000, 2000);
  const int n = static_cast<int>(cells.size());
  std::vector<double> press(cells.size());
  for (int i = 0; i < n; ++i) press[static_cast<size_t>(i)] = cells[i].p = 120 + 37 * std::sin(0.37 * i) + 1e-7 * i;
  const std::vector<double> x{0, -400, 400, 1000, 1000, 400, -400, -1000, -1000};
  const std::vector<double> y{0, -1000, -1000, -400, 400, 1000, 1000, 400, -400};
  const DujiInnerCells in = FindInnerBaseCells(TestModel(), 0, cells.data(), n, x.data(), y.data(), 8, true);
  ASSERT_GT(in.ny, 0);
  for (const double low : {120.0, -5.0}) {
    cells[7].p = press[7] = low;
    const DujiCellColumns own = MakeDujiCellColumns(cells.data(), n);
    const double exact = SumInnerBasePressure(cells.data(), in), trial = SumInnerBasePressure(cells.data(), in, &own);
    for (DujiBaseCell& c : cells) c.p = -1e9;
    DujiCellColumns kept;
    MakeDujiCellColumns(press.data(), cells.data(), n, kept, false);
    EXPECT_EQ(kept.press, own.press) << low;
    EXPECT_EQ(kept.area, own.area) << low;
    EXPECT_EQ(kept.nonNegative, own.nonNegative) << low;
    EXPECT_EQ(kept.nonNegative, low > 0);
    EXPECT_EQ(SumInnerBasePressure(cells.data(), in, nullptr, nullptr, &kept), exact) << low;
    EXPECT_EQ(SumInnerBasePressure(cells.data(), in, &kept, nullptr, &kept), trial) << low;
    for (int i = 0; i < n; ++i) cells[i].p = press[static_cast<size_t>(i)];
  }
}

TEST_F(FootingPunch, NoPressurePointInsideDeductsNothing) {
  Footing(2, 3000, 2000);
  const double x[] = {0, 5000, 5100, 5100, 5000}, y[] = {0, 5000, 5000, 5100, 5100};
  EXPECT_DOUBLE_EQ(SumInnerBasePressure(TestModel(), 0, cells.data(), static_cast<int>(cells.size()), x, y, 4), 0.0);
}

}  // namespace

namespace {

// A one-step cap 6000 × 6000, 1000 mm high, cover 50 (d = 940), C30, a 500 × 500 column with 3000 kN in
// the middle and four 400 mm piles at (±1500, ±1500); or a cap from x0 to x1 and y0 to y1 with the given
// piles (500 kN each).
class CapPunch : public punchtest::PunchHandFixture {
 protected:
  void Cap(int code) {
    Cap(code, -3000, 3000, -3000, 3000, {{-1500, -1500}, {-1500, 1500}, {1500, -1500}, {1500, 1500}}, 750);
  }
  void Cap(int code, double x0, double x1, double y0, double y1, std::vector<std::array<double, 2>> at,
           double reaction = 500) {
    Build(20000, 20000, code);
    CBaseModel& m = s.M();
    CCalPara& p = *m.m_pCalPara;
    for (float& f : p.dKL_k) f = 500.0f;
    p.EuroConcreteCoef = 1.0;
    p.nBetonLevel[CCalPara::kDAIS] = 30;
    p.nBHC[CCalPara::kDAIS] = 50;
    auto* cdef = new CColumnDef();
    cdef->B = cdef->H = 500, cdef->k = 1, cdef->b = cdef->h = 500;
    cdef->sect.SetShapeValue(1, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0);
    m.m_aColumnDef.Add(cdef);
    const int c = Column(0, 0, 3000);
    m.m_aColumn[c]->m_nDef = 1;
    def.nstep = 1;
    def.m_nHeight1 = 1000;
    auto* cap = new CDais();
    cap->m_nIndex = 0;
    cap->m_pDef = &def;
    cap->m_pt = gePoint2d(0, 0);
    const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (const auto& xy : corners) cap->m_poly.Add(gePoint2d(xy[0], xy[1])), def.m_aStep[0].Add(gePoint2d(xy[0], xy[1]));
    cap->m_aColumn.Add(c);
    m.m_aDais.Add(cap);
    Combine();
    for (const auto& xy : at) {
      DaisPileRec r;
      r.x = r.lx = xy[0], r.y = r.ly = xy[1], r.R = reaction, r.size = 400;
      piles.push_back(r);
    }
  }
  template <class Body>
  void Prepare(Body& b) {
    b.m_nMode = 0, b.m_nDais = 0, b.m_nStep = 1, b.m_nBearId = 10000;
    b.m_aColumn.Add(0);
    b.m_pPileRec = piles.data(), b.m_nPileRec = static_cast<int>(piles.size()), b.m_nComb = 0;
    ResetPunchWorkspace();
  }
  CDaisDef def;
  std::vector<DaisPileRec> piles;
};

TEST_F(CapPunch, Ec2PerimeterDrawnInToThePiles) {
  Cap(1);
  CPunchMemberEUDais b;
  Prepare(b);
  b.CalcuColumnPunch(TestPunchInput());
  const PunchWorkspace& w = g_PunchWorkspace;
  // Pile faces 1300 from the centre, 1050 from the column faces, within 2d = 1880 on all four sides.
  EXPECT_NEAR(w.dDirA[0], 1050, 1e-6);
  const double u1 = 4 * 500 + 2 * kPunchPi * 1050;
  EXPECT_NEAR(w.dUm, u1, 0.002 * u1);
  const int k = FindMinPunchRatio(w);
  ASSERT_GE(k, 0);
  // No pile centre inside the perimeter: V = N; the resistance rises by 2d/a = 1880/1050.
  EXPECT_NEAR(w.pSectRec[k].dFl, 3000, 1e-6);
  const double kk = 1 + std::sqrt(200.0 / 940);
  const double rho = 0.078 * std::pow(30.0, 2.0 / 3.0) / 500;
  const double v = std::max(0.12 * kk * std::cbrt(100 * rho * 30), 0.035 * std::pow(kk, 1.5) * std::sqrt(30.0));
  EXPECT_NEAR(w.pSectRec[k].dRatio, v * 1880 / 1050 / (3000e3 / (w.dUm * 940)), 1e-6);
}

// EN 1992-1-1 6.4.4(2), vRd = vmin·2d/a: d = 940, k = 1 + √(200/940) = 1.4613, ρl the minimum
// 0.078·30^(2/3)/500 = 0.001506: vRd,c = 0.2899 below vmin = 0.035·k^1.5·√30 = 0.3386.
double CapVmin() {
  const double k = 1 + std::sqrt(200.0 / 940);
  return 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
}

TEST_F(CapPunch, Ec2SideOnTheCapEdgeKeepsTheRaiseOfTheOthers) {
  // Two piles at (±1150, 0), inner faces 700 from the column faces; no pile above or below, where the cap
  // edges (y = ±700) cut the perimeter off. Perimeter: x = ±950 from y = −700 to 700, u1 = 2800, a = 700 on
  // both counting sides: 2d/a = 1880/700 = 2.686, vRd = 0.9095; vEd = 3000e3/(2800·940) = 1.140:
  // ratio 0.798 (the sides left at 2d took the raise away: 0.297).
  Cap(1, -3000, 3000, -700, 700, {{-1150, 0}, {1150, 0}});
  CPunchMemberEUDais b;
  Prepare(b);
  b.CalcuColumnPunch(TestPunchInput());
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dUm, 2800, 1e-6);
  EXPECT_NEAR(w.dDirA[0], 700, 1e-6);
  const int k = FindMinPunchRatio(w);
  ASSERT_GE(k, 0);
  EXPECT_NEAR(w.pSectRec[k].dFl, 3000, 1e-6);
  const double ratio = CapVmin() * 1880 / 700 / (3000e3 / (2800.0 * 940));
  EXPECT_NEAR(ratio, 0.798, 5e-4);
  EXPECT_NEAR(w.pSectRec[k].dRatio, ratio, 1e-6);
}

TEST_F(CapPunch, Ec2RaiseTakesTheDistanceAtLeastHalfTheDepth) {
  // Piles at (±650, 0): faces at x = ±450, a = 200 from the column faces, below 0.5d = 470; a is taken as
  // 470 (EN 1992-1-1 6.2.2(6)): 2d/a = 1880/470 = 4 (a = 200 would give 9.4). u1 = 2 × 1400 between the
  // cap edges y = ±700; no pile centre inside: V = 3000, ratio = 4·vmin/(3000e3/(2800·940)).
  Cap(1, -3000, 3000, -700, 700, {{-650, 0}, {650, 0}});
  CPunchMemberEUDais b;
  Prepare(b);
  b.CalcuColumnPunch(TestPunchInput());
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_NEAR(w.dUm, 2800, 1e-6);
  EXPECT_NEAR(w.dDirA[0], 470, 1e-6);
  const int k = FindMinPunchRatio(w);
  ASSERT_GE(k, 0);
  EXPECT_NEAR(w.pSectRec[k].dFl, 3000, 1e-6);
  EXPECT_NEAR(w.pSectRec[k].dRatio, CapVmin() * 4 / (3000e3 / (2800.0 * 940)), 1e-6);
}

TEST_F(CapPunch, Ec2RaiseWeighsEachSideByItsOwnDistance) {
  // Piles at (±1150, 0) (a = 700) and (0, 1650) (face 1450, a = 1200); the cap edge y = −700 cuts the side
  // below. Counting: x = ±950 from −700 to 750 (2 × 1450, 2d/a = 2.686), y = 1450 from −250 to 250 (500,
  // 2d/a = 1.567) and two quarter fillets of r = 700 about (±250, 750), whose distance from the column is
  // 500·sin φ + 700: ∫ 700·1880/(500 sin φ + 700) dφ over [0, π/2]
  //   = 700·1880·2/√(700² − 500²)·(atan(1200/√240000) − atan(500/√240000)) = 2082.4 each.
  // 2d/a of the perimeter = (2·1450·2.686 + 500·1.567 + 2·2082.4)/(2·1450 + 500 + 2·1099.6) = 2.275.
  // The perimeter's offset from the column adds no moment (EN 1992-1-1 (6.51)): β = 1, V = 3000.
  Cap(1, -3000, 3000, -700, 3000, {{-1150, 0}, {1150, 0}, {0, 1650}});
  CPunchMemberEUDais b;
  Prepare(b);
  b.CalcuColumnPunch(TestPunchInput());
  const PunchWorkspace& w = g_PunchWorkspace;
  const double q = std::sqrt(700.0 * 700 - 500.0 * 500);
  const double arc = 700 * 1880 * 2 / q * (std::atan(1200 / q) - std::atan(500 / q));
  EXPECT_NEAR(arc, 2082.4, 0.05);
  const double u1 = 2 * 1450 + 500 + 2 * 700 * kPunchPi / 2;
  const double raise = (2 * 1450 * 1880 / 700.0 + 500 * 1880 / 1200.0 + 2 * arc) / u1;
  EXPECT_NEAR(raise, 2.275, 5e-4);
  // The fillets are sampled every 10°: perimeter and raise within 0.2 %.
  EXPECT_NEAR(w.dUm, u1, 0.002 * u1);
  EXPECT_NEAR(2 * 940 / w.dDirA[0], raise, 0.002 * raise);
  const int k = FindMinPunchRatio(w);
  ASSERT_GE(k, 0);
  EXPECT_NEAR(w.pSectRec[k].dFl, 3000, 1e-6);
  const double ratio = CapVmin() * raise / (3000e3 / (u1 * 940));
  EXPECT_NEAR(ratio, 1.351, 5e-4);
  EXPECT_NEAR(w.pSectRec[k].dRatio, ratio, 0.003 * ratio);
}

TEST_F(CapPunch, AciPilesOutsideTheSectionAreNotDeducted) {
  Cap(2);
  CPunchMemberUSDais b;
  Prepare(b);
  b.CalcuColumnPunch(TestPunchInput());
  const PunchWorkspace& w = g_PunchWorkspace;
  EXPECT_EQ(b.m_nPosCase, 1);
  EXPECT_FLOAT_EQ(b.m_fCp, 1.0f);
  // b0 = 4·(500 + 940) = 5760; vc = min(0.33, 0.17·3, 0.083·(2 + 40·940/5760))·√30 → 0.33 governs.
  EXPECT_NEAR(w.dUm, 5760, 1e-6);
  const int k = FindMinPunchRatio(w);
  ASSERT_GE(k, 0);
  EXPECT_NEAR(w.pSectRec[k].dRatio, 0.75 * 0.33 * std::sqrt(30.0) / (3000e3 / (940.0 * 5760)), 1e-6);
}

}  // namespace
