// Loads, base pressure, critical sections and the Chinese-code design of isolated footings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "model/RunContext.h"
#include "stages/SoilOfRun.h"
#include "model/CLoadComb.h"
#include "fea/CFsbModel.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "members/duji/DujiPress.h"
#include "members/duji/CDujiResult.h"
#include "analysis/model/DecoyGlobals.h"
#include "analysis/model/ModelFixture.h"
#include "session/StagedRunEntries.h"
#include "stages/CurrentRun.h"
#include "analysis/members/duji/OneFooting.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/DujiLoads.h"
#include "members/duji/DujiSteps.h"
#include "members/laliang/CLaliang.h"
#include "model/CCalPara.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CPointLoad.h"
#include "model/CZivNode.h"
#include "codes/MaterialStrength.h"

namespace {

TEST(DujiLoads, ColumnOffsetWeightAndUplift) {
  OneFooting t(0, {{2400, 2400, 400}, {1200, 1200, 300}});
  CBaseModel& m = t.s.M();
  t.f->m_dSelfWeight = 50;
  t.f->m_dSoilG = 10;
  double n, mx, my;
  {
    const auto l = GetDujiCaseLoad(t.s.M(), 0, 0, 1, 1);
    ASSERT_TRUE(l.has_value());
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(n, 1200 + 50 + 10 * 2.4 * 2.4, 1e-9);  // dead case with self weight and soil cover
  {
    const auto l = GetDujiCaseLoad(t.s.M(), 0, 1, 1, 1);
    ASSERT_TRUE(l.has_value());
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(n, 400, 1e-9);  // a live case takes neither
  EXPECT_FALSE(GetDujiCaseLoad(t.s.M(), 0, 5, 1, 1).has_value());
  ExpectInvalidArg([&] { GetDujiCaseLoad(t.s.M(), 0, -1, 1, 1); });

  // A footing centred 500 mm beside the column in x: N = 1000 at dx = −500, dy = 300 from its centre.
  t.f->m_pt = gePoint2d(500, -300);
  t.SetNodeLoad(0, 0, 1000, 0, 0);
  if (const auto l = GetDujiCaseLoad(t.s.M(), 0, 0, 0, 0)) {
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(my, 1000 * -500 * 0.001, 1e-9);
  EXPECT_NEAR(mx, -1000 * 300 * 0.001, 1e-9);

  // Water 5 m above the base of a 700 mm footing: buoyancy of the footing body only, on the volume its self
  // weight takes: 2.4² × 0.4 + 0.3/3 × (2.4² + 1.2² + 2.4 × 1.2) = 2.304 + 1.008 = 3.312 m³ (the base area
  // times the height, 4.032 m³, counted the sloped step's empty corners).
  m.m_pCalPara->HEADW1 = 3.5;
  EXPECT_NEAR(GetDujiLowWaterUplift(t.s.M(), 0), 9.806 * 3.312, 1e-9);
  EXPECT_NEAR(t.f->GetDefPtr(m)->GetVolumn() * 1e-9, 3.312, 1e-12);
  // Water 0.55 m above the base: the base step and the frustum's lower half, up to a plan 1.8 × 1.8:
  // 2.304 + 0.15/3 × (2.4² + 1.8² + 2.4 × 1.8) = 2.304 + 0.666 = 2.970 m³.
  m.m_pCalPara->HEADW1 = -1.5 + 0.55;
  EXPECT_NEAR(GetDujiLowWaterUplift(t.s.M(), 0), 9.806 * 2.970, 1e-9);
  m.m_pCalPara->HEADW1 = -2.0;
  EXPECT_EQ(GetDujiLowWaterUplift(t.s.M(), 0), 0.0);
}

// A tie beam from the footing's node along x: its end force joins N; with the share llkw 0.4 the column
// moment about y (bending along x) keeps 60 %, the moment about x stays.
TEST(DujiLoads, TieBeamEndForceAndMomentShare) {
  OneFooting t(0, {{2400, 2400, 400}, {1200, 1200, 300}});
  CBaseModel& m = t.s.M();
  AddZivNode(m, 1, 6000, 0);
  AddTieBeam(m, 1, 0, {30.0, 12.0});
  m.m_aZivNode[0]->AddLaliangToNode(0);
  t.SetNodeLoad(0, 0, 1200, 50, 100);
  m.m_pCalPara->llkw = 0.4;
  double n, mx, my;
  if (const auto l = GetDujiCaseLoad(t.s.M(), 0, 0, 0, 0)) {
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(n, 1230, 1e-9);
  EXPECT_NEAR(mx, 50, 1e-9);
  EXPECT_NEAR(my, 60, 1e-9);
  if (const auto l = GetDujiCaseLoad(t.s.M(), 0, 1, 0, 0)) {
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(n, 412, 1e-9);
  // A moment put on at the node in the modeller (an extra load) is shared as the column's: My 100 → 60.
  auto* extra = new CPointLoad();
  extra->nNode = 0;
  extra->pt = gePoint2d(0, 0);
  extra->dMx = 30;
  extra->dMy = 100;
  m.m_aLoad[0]->m_aPointLoad3.Add(extra);
  if (const auto l = GetDujiCaseLoad(t.s.M(), 0, 0, 0, 0)) {
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(mx, 50 + 30, 1e-9);
  EXPECT_NEAR(my, 60 + 60, 1e-9);
  m.m_aLoad[0]->m_aPointLoad3.RemoveAll();
  delete extra;
  m.m_pCalPara->llkw = 0.0;
  if (const auto l = GetDujiCaseLoad(t.s.M(), 0, 0, 0, 0)) {
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(my, 100, 1e-9);
}

TEST(DujiLoads, BasicCombinationsLeaveOutTheWeight) {
  OneFooting t(0, {{2400, 2400, 400}, {1200, 1200, 300}});
  t.f->m_dSelfWeight = 100;
  t.Combine({{1, {1.3, 1.5}}, {2, {1.0, 1.0}}});
  CalcuDujiLoads(t.s.M(), nullptr, *t.f);
  EXPECT_NEAR(DujiCombLoad(*t.f->m_pLoads, 0, 1).n, 1.3 * 1200 + 1.5 * 400, 1e-9);
  EXPECT_NEAR(DujiCombLoad(*t.f->m_pLoads, 1, 1).n, 1200 + 400 + 100, 1e-9);
}

// Without standard seismic combinations the seismic bearing rows are the basic ones with an earthquake term,
// taken with the weight: (2) 1.0D + 0.5L + 1.0E (E 0 kN) on 2400 × 2400 with G 100 kN gives
// pk = (1200 + 200 + 100)/5.76 = 260.42 kPa. One the lists call seismic without an earthquake term has no
// seismic load: no row (it was a row of zeros the book passed).
TEST(DujiLoads, SeismicBearingRowsNeedAnEarthquakeTerm) {
  for (const bool quake : {true, false}) {
    SCOPED_TRACE(quake);
    OneFooting t(0, {{2400, 2400, 400}});
    AddCases(t.s.M(), {105});
    t.f->m_dSelfWeight = 100;
    t.Combine({{1, {1.3, 1.5}}, {1, {1.0, 0.5, quake ? 1.0 : 0.0}}, {2, {1.0, 1.0}}});
    if (!quake) g_CombKindLists.BasicSeismicCombs.Add(1);
    ASSERT_EQ(g_CombKindLists.BasicSeismicCombs.GetSize(), 1);
    CalcuDujiLoads(t.s.M(), nullptr, *t.f);
    const std::vector<DujiSeismicBearingRow> rows = DujiSeismicBearingRows(t.s.M(), g_CombKindLists, *t.f);
    if (quake) {
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(rows[0].comb, 1);
      EXPECT_NEAR(rows[0].avg, 1500 / 5.76, 0.01);
      EXPECT_NEAR(rows[0].max, 1500 / 5.76, 0.01);
    } else {
      EXPECT_TRUE(rows.empty());
    }
  }
}

// A design run works a footing's loads out once, for every combination, and its readers (the book, the
// pressure log, the result database) read them: 1.3 × 1200 + 1.5 × 400 = 2160 kN with or without uplift.
TEST(DujiLoads, WorkedOutOncePerFootingInARun) {
  OneFooting t(0, {{2400, 2400, 400}, {1200, 1200, 300}});
  t.Combine({{1, {1.3, 1.5}}, {2, {1.0, 1.0}}});
  const int before = DujiLoadRuns();
  DesignAllDuji(RunContextOf(t.s.M(), nullptr, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  EXPECT_EQ(DujiLoadRuns(), before + 1);
  const DujiLoads& kept = DujiLoadsOf(*t.f);
  EXPECT_EQ(DujiLoadRuns(), before + 1);
  ASSERT_EQ(kept.combs.size(), 2u);
  EXPECT_NEAR(DujiCombLoad(kept, 0, 1).n, 2160.0, 1e-9);
  EXPECT_NEAR(DujiCombLoad(kept, 0, 0).n, 2160.0, 1e-9);
  EXPECT_NEAR(kept.cases[1].n, 400.0, 1e-9);
  // The next run works them out afresh.
  DesignAllDuji(RunContextOf(t.s.M(), nullptr, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  EXPECT_EQ(DujiLoadRuns(), before + 2);
}

// The pyramid footing 2400 × 2400, 400 + 300 mm under a 600 mm column, C25, cover 40 (h0 = 650),
// 1.3 D + 1.5 L = 2160 kN: p = 2160 / 5.76 = 375 kPa.
TEST(DujiDesignGB, PyramidFootingPressureMomentAndPunching) {
  OneFooting t(0, {{2400, 2400, 400}, {1200, 1200, 300}});
  t.Combine({{1, {1.3, 1.5}}, {2, {1.0, 1.0}}});
  DesignAllDuji(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  const CDujiResult* r = t.f->GetResult(0, 1);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->m_fPmax, 375.0, 0.01);
  EXPECT_NEAR(r->m_fPmin, 375.0, 0.01);
  EXPECT_NEAR(r->m_fPavg, 375.0, 0.01);
  EXPECT_EQ(r->m_fZeroArea, 0.0f);
  // GB 50007 8.2.11 at the column face: p·(a'·a1²/2 + (b − a')·a1²/3) with a1 = 0.9, a' = 0.6, b = 2.4
  // (the trapezoid beyond the face) = 375·0.729 = 273.375 kN·m, on each of the four faces. The 25 mm cells
  // centred on the trapezoid's corner diagonals count with their half inside.
  const double M = 375 * (0.6 * 0.9 * 0.9 / 2 + 1.8 * 0.9 * 0.9 / 3);
  EXPECT_NEAR(M, 273.375, 1e-9);
  EXPECT_NEAR(r->m_fMxMax, M, 0.005);
  EXPECT_NEAR(r->m_fMyMax, M, 0.005);
  const CDujiSect& sect = *t.f->m_pSect;
  for (int k = 0; k < sect.m_nSecX; ++k) EXPECT_NEAR(sect.m_BendX[k].fM, M, 0.005) << k;
  for (int k = 0; k < sect.m_nSecY; ++k) EXPECT_NEAR(sect.m_BendY[k].fM, M, 0.005) << k;
  EXPECT_EQ(sect.m_nSecX, 2);
  EXPECT_EQ(sect.m_nSecY, 2);
  // Punching at the column face: at = 600, ab = 600 + 2·650 = 1900, Al = (1900 + 2400)/2 · 250;
  // Fl = 375·0.5375 = 201.6 kN, R = 0.7·1.27·(600 + 1900)/2·650 = 722.3 kN.
  const double fl = 375 * (1900.0 + 2400) / 2 * 250 * 1e-6, R = 0.7 * 1.27 * 1250 * 650 * 0.001;
  EXPECT_NEAR(r->m_fPunchRatio, R / fl, R / fl * 0.01);
  EXPECT_EQ(t.f->m_pSect->m_nPunch, 4);
  EXPECT_NEAR(t.f->m_pSect->m_Punch[0].fAb, 1900, 1e-3);
  EXPECT_NEAR(t.f->m_pSect->m_Punch[0].fFl, fl, fl * 0.01);
  // Bending steel of the basic combination: the total M/(0.9·fy·h0) spread over the 2.4 m base.
  const double fy = GetRebarDesignFy(t.s.M().m_pCalPara, t.s.M().m_pCalPara->nSteelLevel[0]);
  ASSERT_GT(fy, 0.0);
  const double total = r->m_fMxMax * 1e6 / (0.9 * fy * 650);
  EXPECT_NEAR(r->m_fAsx, total / 2.4, 0.05);
  // The section: A = 2400·400 + (2400 + 1200)/2·300, b0 = (A − 50·2400)/650; 0.15 % of (650 + 50)·b0
  // exceeds the demand, so the minimum governs over the base width. The reinforcement stage's entry on the
  // run's model, the current one a decoy.
  {
    const RunContext run = CurrentRunContext();
    const DecoyGlobals decoy;
    DesignAllDujiBars(run);
  }
  const double b0 = (2400.0 * 400 + 1800.0 * 300 - 50 * 2400) / 650;
  ASSERT_LT(total / (700 * b0), 0.0015);
  EXPECT_NEAR(t.f->m_pSect->m_fAsx, 700 * b0 * 0.0015 / 2.4, 0.05);
  EXPECT_NEAR(t.f->m_pSect->m_fRsx, 0.0015, 1e-7);
  // The standard combination gets its pressure (with no self weight here) but no steel or punching.
  const CDujiResult* std = t.f->GetResult(1, 1);
  ASSERT_NE(std, nullptr);
  EXPECT_NEAR(std->m_fPavg, 1600 / 5.76, 0.01);
  EXPECT_EQ(std->m_fAsx, 0.0f);
  EXPECT_EQ(std->m_fPunchRatio, 50.0f);
}

TEST(DujiDesignGB, CellsUnderASectionFoundOnceServeEveryPressure) {
  std::vector<DujiBaseCell> cells(kDujiMaxCells);
  const int n = DujiFillGrid(cells.data(), 2400, 2400);
  ASSERT_EQ(n, 96 * 96);
  // The trapezoid beyond the face x = 600 of a 1200 column: ∫(x − 600)·2x dx over 600…1200 = 0.36 m³.
  DujiBendSect s;
  const double poly[4][2] = {{600, -600}, {600, 600}, {1200, 1200}, {1200, -1200}};
  std::copy(&poly[0][0], &poly[0][0] + 8, &s.ptPoly[0][0]);
  const DujiSectCells under = DujiCellsUnderBendSect(cells.data(), n, s);
  for (int i = 0; i < n; ++i) cells[i].p = 100.0;
  EXPECT_NEAR(CalcuSectMomentByPress(cells.data(), s, under), 36.0, 1e-9);
  // Another pressure on the same cells: the same sum as finding the cells again.
  for (int i = 0; i < n; ++i) cells[i].p = 100.0 + 0.05 * cells[i].x;
  EXPECT_EQ(CalcuSectMomentByPress(cells.data(), s, under), CalcuSectMomentByPress(cells.data(), n, s));
  // Centres inside the column square: 48 × 48 cells.
  const double square[4][2] = {{-600, -600}, {600, -600}, {600, 600}, {-600, 600}};
  EXPECT_EQ(DujiCellsUnderPoly(cells.data(), n, square, 4).cell.size(), 48u * 48u);
}

TEST(DujiDesignGB, LiftOffAndLinearPressure) {
  OneFooting t(2, {{2000, 2000, 600}});
  // My 500 with N 1000 (e = 0.5 m > B/6): the base lifts; linear when the iteration is off.
  t.SetNodeLoad(0, 0, 1000, 0, 500);
  t.SetNodeLoad(1, 0, 0, 0, 0);
  t.Combine({{2, {1.0, 0.0}}});
  DesignAllDuji(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  const CDujiResult* r = t.f->GetResult(0, 1);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->m_fPmin, 0.0, 1e-6);
  EXPECT_NEAR(r->m_fZeroArea, 0.25, 0.0125 + 1e-6);
  EXPECT_NEAR(r->m_fPmax, 2 * 1000 / (3 * 2.0 * (1.0 - 0.5)), 666.7 * 0.01);
  t.s.M().m_pCalPara->nPressIteration = 0;
  DesignAllDuji(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  // Linear: N/A ± M/W with the grid's own second moment; pmin negative.
  EXPECT_LT(r->m_fPmin, 0.0f);
  EXPECT_NEAR(r->m_fPavg, 250.0, 0.01);
}

TEST(DujiDesignGB, TurnedFootingVariesAlongItsOwnAxis) {
  // Turned by 90°: a plan moment My acts about the footing's local x axis, so the corner pressures
  // differ between the local +y and −y sides, not between +x and −x.
  OneFooting t(2, {{2000, 2000, 600}}, 90);
  t.SetNodeLoad(0, 0, 1000, 0, 200);
  t.SetNodeLoad(1, 0, 0, 0, 0);
  t.Combine({{2, {1.0, 0.0}}});
  DesignAllDuji(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  const CDujiResult* r = t.f->GetResult(0, 1);
  ASSERT_NE(r, nullptr);
  // Corners 1 (+x,+y) and 2 (−x,+y) share local y; 1 and 4 (+x,−y) do not.
  EXPECT_NEAR(r->m_fPCorner[0], r->m_fPCorner[1], 1e-3);
  EXPECT_GT(std::fabs(r->m_fPCorner[0] - r->m_fPCorner[3]), 100.0f);
}

TEST(DujiSections, PunchPolygonsOfStepsAndSides) {
  OneFooting t(2, {{3000, 3000, 300}, {1600, 1600, 400}});
  // Stepped: sections 2 (column face, h0 650) and 1 (step face, h0 250); the 45° line from the column
  // face passes the upper step's side 150 mm above the base, under its foot at 300.
  DujiPunchSect sects[kDujiSectBuffer];
  int n = 0;
  t.f->GetPunchSects(t.s.M(), sects, n);
  ASSERT_EQ(n, 8);
  EXPECT_EQ(sects[0].nStep, 2);
  EXPECT_NEAR(sects[0].dAt, 600, 1e-9);
  EXPECT_NEAR(sects[0].dAb, 1900, 1e-9);
  EXPECT_EQ(sects[4].nStep, 1);
  EXPECT_NEAR(sects[4].dAt, 1600, 1e-9);
  EXPECT_NEAR(sects[4].dAb, 2100, 1e-9);
  // An upper step of 1200: the line meets its side face 350 mm up, inside 300 … 700; section 2 is dropped.
  OneFooting narrow(2, {{3000, 3000, 300}, {1200, 1200, 400}});
  narrow.f->GetPunchSects(narrow.s.M(), sects, n);
  ASSERT_EQ(n, 4);
  EXPECT_EQ(sects[0].nStep, 1);
  // A base inside the cone on every side: no punching section at all.
  OneFooting small(2, {{1200, 1200, 700}});
  small.f->GetPunchSects(small.s.M(), sects, n);
  EXPECT_EQ(n, -1);
  // Bending: twelve records of a three-step stepped footing, four of a two-step pyramid.
  DujiBendSect bend[kDujiSectBuffer];
  OneFooting three(2, {{2400, 2400, 300}, {1700, 1700, 300}, {1000, 1000, 300}});
  three.f->GetBendSects(RunContextOf(three.s.M(), g_pFsbModel, g_CombKindLists, -1, {}), bend, n);
  EXPECT_EQ(n, 12);
  FreeDujiCutLines(bend, n);
  OneFooting pyramid(0, {{2400, 2400, 400}, {1200, 1200, 300}});
  pyramid.f->GetBendSects(RunContextOf(pyramid.s.M(), g_pFsbModel, g_CombKindLists, -1, {}), bend, n);
  EXPECT_EQ(n, 4);
  FreeDujiCutLines(bend, n);
}

TEST(DujiSections, PunchPolygonWalksToTheBaseEdge) {
  // 2400 × 3000 base, column 600, one step h0 = 650: cone corner (950, 950); along x the base edge is
  // 250 away and the +y edge 550 away, so the 45° line meets the x edge first at (1200, 1200).
  CDujiDef d;
  d.m_nKind = 2;
  d.m_nSteps = 1;
  d.m_dS[0] = 2400, d.m_dB[0] = 3000, d.m_dH[0] = 700;
  MainModelScope s;
  s.M().m_pCalPara->nBHC[0] = 40;
  DujiRect col = {{{300, 300}, {-300, 300}, {-300, -300}, {300, -300}}};
  double pts[10][2];
  int count = 0;
  double at = 0, ab = 0;
  ASSERT_EQ(d.GetPunchPoly(s.M(), 1, 0, pts, count, col, at, ab), 1);
  ASSERT_EQ(count, 4);
  EXPECT_DOUBLE_EQ(pts[2][0], 1200);
  EXPECT_DOUBLE_EQ(pts[2][1], -1200);
  EXPECT_DOUBLE_EQ(pts[3][1], 1200);
  // Side 2 (+y): the cone corner is 250 from the adjacent x edge and 550 from its own edge: the walk meets
  // the x edge first and then runs to the base corner.
  ASSERT_EQ(d.GetPunchPoly(s.M(), 1, 2, pts, count, col, at, ab), 1);
  EXPECT_EQ(count, 6);
  EXPECT_DOUBLE_EQ(ab, 1900);
}


// Junction sections of beam-type footings (cover 40 + 10, h0 = H − 50).
TEST(DujiSections, BeamFootingJunctionSectionsAtTheBeamFaces) {
  // Kind 9, 6000 × 3000 × 500 on two 600 wide beams along x at y = ±750: faces at ±450 and ±1050.
  OneFooting two(DUJI_TWO_BEAMS, {{6000, 3000, 500}});
  two.def->m_nBeamB1 = two.def->m_nBeamB2 = 600;
  two.def->m_nDis1 = two.def->m_nDis2 = 750;
  two.def->m_nBeamBearing = 0;
  two.f->CalcuDujiLiangPara(two.s.M());
  DujiShearSect sects[kDujiSectBuffer];
  int n = 0;
  // Chinese codes: both faces of each beam, A0 = S·h0; the inner strip runs over the other beam.
  two.f->GetShearSects(two.s.M(), sects, n);
  ASSERT_EQ(n, 4);
  const struct {
    int side;
    double arm;
  } gb[4] = {{2, 450}, {3, 1950}, {2, 1950}, {3, 450}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(sects[k].nStep, 1);
    EXPECT_EQ(sects[k].nSide, gb[k].side);
    EXPECT_DOUBLE_EQ(sects[k].dArm, gb[k].arm);
    EXPECT_DOUBLE_EQ(sects[k].dArea, 6000.0 * 450);
    EXPECT_DOUBLE_EQ(sects[k].dBEq, 6000);
    EXPECT_DOUBLE_EQ(sects[k].dH0, 450);
  }
  // EC2 and ACI: d = 450 beyond the faces; the outer faces are 450 from the edge, so their sections fall
  // on it and give none; the inner ones both meet at y = 0.
  two.f->GetShearSectsEU(two.s.M(), sects, n);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(sects[0].nSide, 3);
  EXPECT_EQ(sects[1].nSide, 2);
  for (int k = 0; k < 2; ++k) {
    double lo = 1e9, hi = -1e9;
    for (const auto& pt : sects[k].ptPoly) lo = std::min(lo, pt[1]), hi = std::max(hi, pt[1]);
    EXPECT_DOUBLE_EQ(k == 0 ? lo : hi, k == 0 ? -1500 : 1500);
    EXPECT_DOUBLE_EQ(k == 0 ? hi : lo, 0);
    EXPECT_DOUBLE_EQ(sects[k].dArea, 6000.0 * 450);
    EXPECT_DOUBLE_EQ(sects[k].dH0, 450);
  }
  // Kind 8 with its beam along y (flag 1), 500 wide on 4000 × 2000 × 600: sides 0 and 1, A0 = B·h0,
  // 1750 from each face to the edge; at d = 550 the strips start at x = ±800.
  OneFooting one(DUJI_ONE_BEAM, {{4000, 2000, 600}});
  one.def->m_nBeamB1 = 500;
  one.def->m_nBeamBearing = 1;
  one.f->CalcuDujiLiangPara(one.s.M());
  one.f->GetShearSects(one.s.M(), sects, n);
  ASSERT_EQ(n, 2);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(sects[k].nSide, k);
    EXPECT_DOUBLE_EQ(sects[k].dArm, 1750);
    EXPECT_DOUBLE_EQ(sects[k].dArea, 2000.0 * 550);
  }
  one.f->GetShearSectsUS(one.s.M(), sects, n);
  ASSERT_EQ(n, 2);
  EXPECT_DOUBLE_EQ(sects[0].ptPoly[0][0], 800);
  EXPECT_DOUBLE_EQ(sects[1].ptPoly[0][0], -800);
  EXPECT_DOUBLE_EQ(sects[0].dArea, 2000.0 * 550);
  // A direction flag of neither value: no records.
  one.def->m_nBeamBearing = 2;
  one.f->GetShearSects(one.s.M(), sects, n);
  EXPECT_EQ(n, 0);
}
}  // namespace

// GB 50007-2011 5.2.2: a 2000 × 2000 base under N 1000 kN. At My 900 (e = 0.9 m < b/2) the partial contact
// holds the load (pk,max = 2N/(3·l·(b/2 − e)) = 2000/(3·2·0.1) = 3333 kPa); at My 1100 (e = 1.1 m > b/2 =
// 1.0 m) no contact can: the footing overturns, its bearing fails and nothing is designed on the
// combination (a basic 1.3 D row: e = 1430/1300 = 1.1 m), under every edition. With 400 kN of self weight the
// base holds: the standard e = 1100/1400 = 0.79 m, the basic row's 1430/(1300 + 1.3·400) = 0.79 m (its net load
// leaves the weight out, which still holds the footing down), and it is designed.
TEST(DujiDesign, ResultantOutsideTheBaseOverturnsUnderEveryEdition) {
  struct Case {
    double my;
    bool overturns;
    double weight = 0;
  };
  for (int edition : {0, 1, 2})
    for (const Case& c : {Case{900, false}, Case{1100, true}, Case{1100, false, 400}}) {
      SCOPED_TRACE(std::to_string(edition) + " My " + std::to_string(c.my));
      OneFooting t(2, {{2000, 2000, 600}});
      t.s.M().m_nCodeType = edition;
      t.f->m_dSelfWeight = c.weight;
      t.SetNodeLoad(0, 0, 1000, 0, c.my);
      t.SetNodeLoad(1, 0, 0, 0, 0);
      t.Combine({{2, {1.0, 0.0}}, {1, {1.3, 0.0}}});
      DesignAllDuji(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
      const CDujiResult* stand = t.f->GetResult(0, 1);
      const CDujiResult* basic = t.f->GetResult(1, 1);
      ASSERT_NE(stand, nullptr);
      ASSERT_NE(basic, nullptr);
      EXPECT_EQ(stand->Overturns(), c.overturns);
      EXPECT_EQ(basic->Overturns(), c.overturns);
      if (!c.overturns) {
        // pk,max = 2N/(3·l·(b/2 − e)) of the standard row (GB 50007-2011 5.2.2-4).
        const double n = 1000 + c.weight, e = c.my / n;
        EXPECT_NEAR(stand->m_fPmax, 2 * n / (3 * 2.0 * (1.0 - e)), 0.03 * 2 * n / (3 * 2.0 * (1.0 - e)));
        EXPECT_GT(std::fabs(basic->m_fMxMax) + std::fabs(basic->m_fMyMax), 100.0f);
        continue;
      }
      // (F+G)/A over the base, no pressure at its edges, the whole base without a holding contact.
      EXPECT_NEAR(stand->m_fPavg, 250.0, 0.01);
      EXPECT_EQ(stand->m_fPmax, 0.0f);
      EXPECT_EQ(stand->m_fPmin, 0.0f);
      EXPECT_EQ(stand->m_fZeroArea, 1.0f);
      // No moment, punching or shear from a pressure that cannot exist.
      EXPECT_EQ(basic->m_fMxMax, 0.0f);
      EXPECT_EQ(basic->m_fMyMax, 0.0f);
      EXPECT_EQ(basic->m_fMxMin, 0.0f);
      EXPECT_EQ(basic->m_fMyMin, 0.0f);
      EXPECT_EQ(basic->m_fPunchRatio, 50.0f);
      EXPECT_EQ(basic->m_fShearRatio, 50.0f);
    }
}

// GB 50007-2011 5.2.2, the rule the sizing of combined footings takes: a plate-analysed 3000 × 3000 base is
// checked on the rigid base under its plates' resultant, not on the plates' peaks. Nine 1000 × 1000 plates,
// their pressures by column along x: N = 3·(p1 + p2 + p3)·1 m², My = 3·(p3 − p1)·1 m²·1 m, W = 3·3²/6 = 4.5 m³.
TEST(DujiDesignGB, PlateAnalysedBaseIsCheckedOnTheResultantOfItsPlates) {
  struct Case {
    double p[3];
    double avg, max, min;
  };
  for (const Case& c : {Case{{100, 400, 100}, 200, 200, 200},                      // plates peak at 400
                        Case{{100, 200, 300}, 200, 200 + 600 / 4.5, 200 - 600 / 4.5}}) {  // e = 1/3 m < b/6
    OneFooting t(2, {{3000, 3000, 600}});
    CBaseModel& m = t.s.M();
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        auto* p = new CFeaPlate();
        const double x = (i - 1) * 1000.0, y = (j - 1) * 1000.0;
        p->m_pt = gePoint2d(x, y);
        p->m_dArea = 1e6;
        std::vector<gePoint2d> corners = {{x - 500, y - 500}, {x + 500, y - 500}, {x + 500, y + 500}, {x - 500, y + 500}};
        p->m_poly = gePolygon2d(corners);
        for (int lc = 0; lc < 2; ++lc) {
          p->m_aCaseResult.Add(new CFeaPlateResult());
          p->m_aCaseResult[lc]->dValue[0] = lc == 0 ? c.p[i] : 0.0;
        }
        p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
        m.m_aFeaPlate.Add(p);
        t.f->m_aPlate.Add(p->m_nIndex);
      }
    t.f->m_bFeaPlate = 1;
    t.Combine({{2, {1.0, 0.0}}});
    ASSERT_NE(t.f->IsFea(m), 0);
    std::vector<DujiBaseCell> cells(kDujiMaxCells);
    int n = 0;
    t.f->MakeBaseGrid(m, cells.data(), n);
    double mat[9];
    CalcuPressMatrix(cells.data(), n, mat);
    const RunContext run = RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
    const DujiCombPass pass{run, 0, cells.data(), n};
    ASSERT_TRUE(t.f->CalcuCombPress(pass, mat));
    const CDujiResult* r = t.f->GetResult(0, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->m_fPavg, c.avg, 0.005 * c.avg);
    EXPECT_NEAR(r->m_fPmax, c.max, 0.005 * c.max);
    EXPECT_NEAR(r->m_fPmin, c.min, 0.005 * c.max);
    // The cells keep the plates' own pressures for the bending and punching.
    EXPECT_NEAR(cells[0].p, c.p[0], 1e-9);
  }
}
