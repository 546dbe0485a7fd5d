// Rigid-cap reactions, section parameters and the Chinese-code checks of pile caps by hand.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include "analysis/drawing/TestRun.h"

#include "stages/SoilOfRun.h"
#include "model/RunContext.h"
#include "common/ComFunc.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "model/CBaseModel.h"

namespace {

TEST(DaisRigidCap, FourPilesAtOneMetreShareTheAxialForce) {
  DaisPileRec p[4];
  const double xy[4][2] = {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}};
  for (int i = 0; i < 4; ++i) {
    p[i].lx = xy[i][0];
    p[i].ly = xy[i][1];
  }
  double mat[9];
  BuildRigidCapMatrix({p, 4}, mat);
  const double expect[9] = {400200, 0, 0, 0, 400200, 0, 0, 0, 400000};
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(mat[i], expect[i]);
  const double b[3] = {0, 0, 1000};
  double u[3];
  ComFunc::MatrixSolver_3x3(mat, u, b);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR((u[0] * p[i].lx / 1000 + u[1] * p[i].ly / 1000 + u[2]) * 1e5, 250.0, 1e-9);
}

TEST(DaisRigidCap, TwoPilesOnALineStayRegular) {
  DaisPileRec p[2];
  p[0].lx = 1000;
  p[1].lx = -1000;
  double mat[9];
  BuildRigidCapMatrix({p, 2}, mat);
  const double b[3] = {0, 0, 800};
  double u[3];
  ComFunc::MatrixSolver_3x3(mat, u, b);
  for (const DaisPileRec& r : p) EXPECT_NEAR((u[0] * r.lx / 1000 + u[1] * r.ly / 1000 + u[2]) * 1e5, 400.0, 1e-9);
}

TEST(DaisShearSpan, TwoPileLimitsAsDeepMember) {
  // Method 1 (the default): 0.25 below l0/h 2, else a bounded by 0.92 r − 1.58 and 0.42 r − 0.58.
  const CBaseModel model;  // no parameters: the default method
  const struct {
    double a, r, lambda;
  } rows[] = {{1.2, 3.0, 1.18}, {1.2, 1.5, 0.25}, {1.2, 2.0, 0.26}, {0.1, 3.0, 0.68}};
  for (const auto& row : rows) {
    double l = 0;
    LimitDaisShearSpanRatio(model, l, row.a, row.r * 1000, 1000);
    EXPECT_NEAR(l, row.lambda, 1e-9) << row.a << " " << row.r;
  }
}

TEST(DaisShearSpan, ShearHeightFactor) {
  EXPECT_DOUBLE_EQ(CalcuBetaHs(700), 1.0);
  EXPECT_NEAR(CalcuBetaHs(2000), 0.7953, 1e-4);
  EXPECT_DOUBLE_EQ(CalcuBetaHs(2001), 0.7952707288);
}

}  // namespace

#include <cfloat>
#include <cmath>
#include <vector>

#include <filesystem>
#include <memory>

#include "classlib/CArchive.h"
#include "classlib/CFile.h"

#include "analysis/members/dais/DaisCapFixture.h"
#include "analysis/model/ModelFixture.h"
#include "tests/analysis/reports/NoCurrentRun.h"
#include "codes/AlgCode_5_5_9.h"
#include "codes/MaterialStrength.h"
#include "model/CCalPara.h"
#include "model/CurCalPara.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisLoads.h"
#include "reports/dais/DaisReportRows.h"
#include "resultdb/JcSQLiteDB.h"
#include "members/dais/DaisSettle.h"
#include "model/CDijiCap.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "platform/winapi/TempDir.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "members/dais/DaisSteps.h"
#include "members/pile/CPile.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CMaterial.h"
#include "model/CPointLoad.h"
#include "model/CZivNode.h"
#include "members/laliang/CLaliang.h"
#include "model/CLineLoad.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "members/raft/CRaft.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "drawing/CZiziRedave.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "review/CjRunScope.h"
#include "stages/CurrentRun.h"

namespace {

TEST(DaisLoads, PointLoadBesideTheReferencePoint) {
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  t.SetLoad(0, 500, -200, 1000);
  t.cap->m_dSelfWeight = 225;
  double n = 0, mx = 0, my = 0;
  {
    const auto l = GetDaisCaseLoad(*g_pMainModel, 0, 0, 0, 0);
    ASSERT_TRUE(l.has_value());
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(n, 1000, 1e-9);
  EXPECT_NEAR(mx, 200, 1e-9);
  EXPECT_NEAR(my, 500, 1e-9);
  if (const auto l = GetDaisCaseLoad(*g_pMainModel, 0, 0, 1, 0)) {
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(n, 1225, 1e-9);  // self weight in a dead case
  EXPECT_FALSE(GetDaisCaseLoad(*g_pMainModel, 0, 7, 1, 0).has_value());
  // A basic combination takes no self weight, a standard one does.
  t.Combine({{1, {1.3, 1.5}}, {2, {1.0, 1.0}}});
  n = GetDaisCombLoad(*g_pMainModel, g_pFsbModel, 0, 0, 1).n;
  EXPECT_NEAR(n, 1300, 1e-9);
  n = GetDaisCombLoad(*g_pMainModel, g_pFsbModel, 0, 1, 1).n;
  EXPECT_NEAR(n, 1225, 1e-9);
}

// A cap's buoyancy is the water its own shape displaces, the volume its self weight takes: a 3 × 3 × 0.6 m
// base step under a 0.4 m slope up to 1 × 1 m holds 5.4 + 0.4/3 × (9 + 1 + 3) = 7.1333 m³ (its area
// times its height, 9.0 m³, counted the slope's empty corners).
TEST(DaisLoads, BuoyancyOnTheCapsOwnVolumeBelowTheWater) {
  OneCap t(3000, 3000, 600, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  CDaisDef& def = *t.def;
  def.nstep = 2;
  def.means = 11;
  def.m_nHeight2 = 400;
  def.m_aStep[1] = gePolygon2d({{500, -500}, {500, 500}, {-500, 500}, {-500, -500}});
  t.cap->m_nHeight2 = 400;
  t.cap->m_dBotElevat = -2.0;
  CCalPara& p = *g_pMainModel->m_pCalPara;
  p.dWaterVolumeWeight = 10.0;
  const struct {
    int means;
    double level, volume;
  } rows[] = {
      {11, 0.0, 5.4 + 0.4 / 3 * 13},          // above the top: the whole cap
      {11, -1.2, 5.4 + 0.2 / 3 * (9 + 4 + 6)},  // halfway up the slope, its plan 2 × 2 m there
      {11, -1.7, 9 * 0.3},                      // within the base step
      {10, -1.2, 5.4 + 1 * 0.2},                // a second step of 1 × 1 m, not sloped
      {11, -2.5, 0.0},                          // below the base
  };
  for (const auto& r : rows) {
    def.means = r.means;
    p.HEADW1 = p.HEADWK = r.level;
    EXPECT_NEAR(GetDaisLowWaterUplift(*g_pMainModel, 0), 10.0 * r.volume, 1e-9) << r.means << " " << r.level;
    EXPECT_NEAR(GetDaisHighWaterUplift(*g_pMainModel, 0), 10.0 * r.volume, 1e-9) << r.means << " " << r.level;
  }
  EXPECT_NEAR(def.GetVolume() * 1e-9, 5.4 + 0.4 / 3 * 13, 1e-12);
}

// While a pass keeps the case loads, every flag pair and combination reads what a fresh sum gives (the
// hand values of the test above), bit for bit; a load changed after the pass is read again.
TEST(DaisLoads, KeptCaseLoadsMatchFreshOnesAndEndWithTheirPass) {
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  t.SetLoad(0, 500, -200, 1000);
  t.SetLoad(1, 0, 0, 400);
  t.cap->m_dSelfWeight = 225;
  t.Combine({{1, {1.3, 1.5}}, {2, {1.0, 1.0}}});
  const CBaseModel& m = *g_pMainModel;
  struct Case {
    int lc, weight;
    double n;
  };
  const Case cases[] = {{0, 0, 1000}, {0, 1, 1225}, {1, 0, 400}, {1, 1, 400}};
  // N, Mx, My of a case and of the two combinations (1.3 × 1000 + 1.5 × 400; 1225 + 400).
  auto read = [&](double (&v)[12]) {
    for (int i = 0; i < 4; ++i)
      if (const auto l = GetDaisCaseLoad(m, 0, cases[i].lc, cases[i].weight, 1)) v[i] = l->n;
    if (const auto l = GetDaisCaseLoad(m, 0, 0, 1, 1)) {
      v[4] = l->mx;
      v[5] = l->my;
    }
    for (int c = 0; c < 2; ++c) {
      const DaisLoad l = GetDaisCombLoad(m, g_pFsbModel, 0, c, 1);
      v[6 + 3 * c] = l.n;
      v[7 + 3 * c] = l.mx;
      v[8 + 3 * c] = l.my;
    }
  };
  double fresh[12] = {}, kept[12] = {}, again[12] = {};
  read(fresh);
  {
    const DaisKeptCaseLoads keep(m);
    read(kept);
    read(again);
  }
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(fresh[i], cases[i].n, 1e-9) << i;
  EXPECT_NEAR(fresh[6], 1900, 1e-9);
  EXPECT_NEAR(fresh[7], 1.3 * 200, 1e-9);
  EXPECT_NEAR(fresh[9], 1625, 1e-9);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(kept[i], fresh[i]) << i;
    EXPECT_EQ(again[i], fresh[i]) << i;
  }
  EXPECT_FALSE(GetDaisCaseLoad(m, 0, 7, 1, 1).has_value());
  t.SetLoad(1, 0, 0, 100);
  double n = 0;
  if (const auto l = GetDaisCaseLoad(m, 0, 1, 0, 1)) n = l->n;
  EXPECT_NEAR(n, 500, 1e-9);
}

// A design run sums each case load of a cap once (the 14 cases of a book: 14 sums) and its combinations
// from them; the book's load table and centroid rows, the load centre and the result database read what
// the run kept, the same numbers as a fresh sum: dead 1000 + self weight 225 = 1225 kN at (500, -200)
// (Mx = 1000 × 0.2 = 200, My = 1000 × 0.5 = 500 kN·m); basic 1.3 × 1000 + 1.5 × 400 = 1900 kN, standard
// 1225 + 400 = 1625 kN. The next run sums afresh.
TEST(DaisLoads, SummedOncePerCapAndCaseInARun) {
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  CBaseModel& m = t.s.M();
  AddCases(m, {103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114});
  t.SetLoad(0, 500, -200, 1000);
  t.SetLoad(1, 0, 0, 400);
  t.cap->m_dSelfWeight = 225;
  t.Combine({{1, {1.3, 1.5}}, {2, {1.0, 1.0}}});
  const RunContext run = RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
  const int before = DaisCaseLoadSums();
  DesignAllDais(run);
  EXPECT_EQ(DaisCaseLoadSums(), before + 14);
  const std::vector<DaisLoadRow> rows = DaisLoadRows(run, *t.cap);
  std::vector<DaisCenterRow> centre;
  DaisCenterRows(run, centre);
  gePoint2d at;
  EXPECT_EQ(t.cap->CalcuLoadCenter(m, g_pFsbModel, 0, 1, at), 1);
  double nmq[14][5] = {};
  for (int k = 0; k < 14; ++k) JcDaisCaseLoad(*t.cap, k, nmq[k]);
  EXPECT_EQ(DaisCaseLoadSums(), before + 14);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_NEAR(rows[0].N, 1225, 1e-9);
  EXPECT_NEAR(rows[0].Mx, 200, 1e-9);
  EXPECT_NEAR(rows[0].My, 500, 1e-9);
  EXPECT_NEAR(nmq[1][0], 400, 1e-9);
  const DaisLoads& kept = DaisLoadsOf(*t.cap);
  EXPECT_NEAR(kept.Comb(0).n, 1900, 1e-9);
  EXPECT_NEAR(kept.Comb(1).n, 1625, 1e-9);
  for (int c = 0; c < 2; ++c) {
    double v[6] = {};
    {
      const DaisLoad l = GetDaisCombLoad(m, g_pFsbModel, 0, c, 1);
      v[0] = l.qx;
      v[1] = l.qy;
      v[2] = l.n;
      v[3] = l.mx;
      v[4] = l.my;
      v[5] = l.mz;
    }
    const DaisLoad& k = kept.Comb(c);
    const double w[6] = {k.qx, k.qy, k.n, k.mx, k.my, k.mz};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w[i], v[i]) << c << " " << i;
  }
  const int fresh = DaisCaseLoadSums();
  DesignAllDais(run);
  EXPECT_EQ(DaisCaseLoadSums(), fresh + 14);
}

// A tie beam from (6000, 0) ends at the cap's node: its end force joins N in each case; with the share
// 0.3 a beam along x braces x only, so the column moment about y keeps 70 % and the one about x stays.
TEST(DaisLoads, TieBeamEndForceAndMomentShare) {
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  CBaseModel& m = t.s.M();
  AddZivNode(m, 1, 6000, 0);
  AddTieBeam(m, 1, 0, {30.0, 12.0});
  m.m_aZivNode[0]->AddLaliangToNode(0);
  t.SetLoad(0, 0, 0, 1000);
  m.m_aLoad[0]->m_aPointLoad2[0]->dMx = 50;
  m.m_aLoad[0]->m_aPointLoad2[0]->dMy = 100;
  m.m_pCalPara->llkw = 0.3;
  double n = 0, mx = 0, my = 0;
  if (const auto l = GetDaisCaseLoad(m, 0, 0, 0, 0)) {
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(n, 1030, 1e-9);
  EXPECT_NEAR(mx, 50, 1e-9);
  EXPECT_NEAR(my, 70, 1e-9);
  if (const auto l = GetDaisCaseLoad(m, 0, 1, 0, 0)) {
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(n, 12, 1e-9);
  // A second beam along y braces y too.
  AddZivNode(m, 2, 0, 5000);
  AddTieBeam(m, 0, 2, {});
  m.m_aZivNode[0]->AddLaliangToNode(1);
  if (const auto l = GetDaisCaseLoad(m, 0, 0, 0, 0)) {
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(n, 1030, 1e-9);  // the beam without results adds nothing
  EXPECT_NEAR(mx, 35, 1e-9);
  EXPECT_NEAR(my, 70, 1e-9);
  // A moment put on at the node in the modeller (an extra load) is shared as the column's: 40 → 28, 20 → 14.
  auto* extra = new CPointLoad();
  extra->nNode = 0;
  extra->pt = gePoint2d(0, 0);
  extra->dMx = 40;
  extra->dMy = 20;
  m.m_aLoad[0]->m_aPointLoad3.Add(extra);
  if (const auto l = GetDaisCaseLoad(m, 0, 0, 0, 0)) {
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(mx, 35 + 28, 1e-9);
  EXPECT_NEAR(my, 70 + 14, 1e-9);
  m.m_aLoad[0]->m_aPointLoad3.RemoveAll();
  delete extra;
  m.m_pCalPara->llkw = 0.0;
  if (const auto l = GetDaisCaseLoad(m, 0, 0, 0, 0)) {
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(mx, 50, 1e-9);
  EXPECT_NEAR(my, 100, 1e-9);
}

// A wall at the cap's node runs along x over 4 m grid lines of one axis; the walk stops at the column
// at (8000, 0) where a third line goes on: half of the first two lines' loads counts, 0.5·100·4 +
// 0.5·50·4 = 300 kN; no line lies wholly inside the 3000 cap, so the loads themselves give nothing.
TEST(DaisLoads, WallChainLoadsBeyondTheOutline) {
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  CBaseModel& m = t.s.M();
  for (int i = 1; i <= 3; ++i) AddZivNode(m, i, 4000.0 * i, 0);
  CLineLoad* loads[3] = {};
  for (int i = 0; i < 3; ++i) {
    auto* line = new CZivLine();
    line->SetIndex(i);
    line->SetBgZivNode(i);
    line->SetEdZivNode(i + 1);
    line->SetAxisID(7);
    m.m_aZivLine.Add(line);
    line->CalcuZivLinePos(m);
    loads[i] = new CLineLoad();
    loads[i]->nLine = i;
    loads[i]->nStartNode = i;
    loads[i]->nEndNode = i + 1;
    loads[i]->line = line->GetLine2d();
    loads[i]->dN = i == 0 ? 100 : i == 1 ? 50 : 70;
    m.m_aLoad[0]->m_aLineLoad2.Add(loads[i]);
  }
  auto* wall = new CShearWall();
  wall->ngrid = 0;
  m.m_aShearWall.Add(wall);
  m.m_aZivNode[0]->AddWallToNode(0);
  m.m_aZivNode[2]->AddColumnToNode(0);
  const auto caseN = [&m] {
    double n = 0;
    if (const auto l = GetDaisCaseLoad(m, 0, 0, 0, 0)) n = l->n;
    return n;
  };
  EXPECT_NEAR(caseN(), 300, 1e-9);
  loads[1]->dN = 0.0005;  // a load below 0.001 kN/m ends the chain
  EXPECT_NEAR(caseN(), 200, 1e-9);
  loads[1]->dN = 50;
  m.m_aZivNode[2]->AddColumnToNode(-1);  // three lines ending at no support: dropped
  EXPECT_NEAR(caseN(), 0, 1e-9);
  t.cap->m_bFea = 1;  // a cap analysed by plates takes no wall chain
  m.m_aZivNode[2]->AddColumnToNode(0);
  EXPECT_NEAR(caseN(), 0, 1e-9);
}

// Load statistics: an earthquake case's moment of 100 kN·m takes the grade-2 factor 1.3; an extra load of
// Qx 10 kN at the node (elevation 0) over a cap base at -2 m adds the arm 2 m: My = 10·2 = 20 kN·m.
TEST(DaisLoads, StatisticsMemberAndExtraLoads) {
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  CBaseModel& m = t.s.M();
  AddCases(m, {105});
  t.SetLoad(2, 0, 0, 500);
  m.m_aLoad[2]->m_aPointLoad2[0]->dMx = 100;
  m.m_pCalPara->nColuMxMy_Blp = 2;
  t.cap->m_dBotElevat = -2.0;
  auto* extra = new CPointLoad();
  extra->nNode = 0;
  extra->pt = gePoint2d(0, 0);
  extra->dQx = 10;
  m.m_aLoad[0]->m_aPointLoad3.Add(extra);
  double qx = 0, n = 0, mx = 0, my = 0;
  {
    const auto l = GetDaisCaseMemberLoad(m, 0, 2);
    ASSERT_TRUE(l.has_value());
    qx = l->qx;
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(n, 500, 1e-9);
  EXPECT_NEAR(mx, 130, 1e-9);
  {
    const auto l = GetDaisCaseExtraLoad(m, 0, 0);
    ASSERT_TRUE(l.has_value());
    qx = l->qx;
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(qx, 10, 1e-9);
  EXPECT_NEAR(n, 0, 1e-9);
  EXPECT_NEAR(mx, 0, 1e-9);
  EXPECT_NEAR(my, 20, 1e-9);
  if (const auto l = GetDaisCaseLoad(m, 0, 0, 0, 0)) {
    qx = l->qx;
    n = l->n;
    mx = l->mx;
    my = l->my;
  }
  EXPECT_NEAR(my, 20, 1e-9);  // the case load holds the extra load the same way
  EXPECT_FALSE(GetDaisCaseExtraLoad(m, 0, 9).has_value());
}

// Pile reactions of four piles per case (dead, live, wind): the standard combination A = D + L gives
// 350, 450, 400, 400 (Nk,avg 400, Nk,max 450); B = D + 0.6 L + W gives 260, 460, 410, 310 (Nk,avg 360,
// Nk,max 460). Ra 420: the plain check passes (400 ≤ 420, 460 ≤ 1.2·420 = 504); with the 1.0·Ra option A
// is held to Ra itself, 420 / 450 < 1, while B's 504 / 460 does not replace it, so the label fails.
TEST(DaisDrawing, PileReactionsWithAndWithoutTheWindSplit) {
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  CBaseModel& m = t.s.M();
  AddCases(m, {103});
  m.m_aPileDef[0]->F1 = 420;
  const double perCase[4][3] = {{250, 100, -50}, {350, 100, 50}, {300, 100, 50}, {300, 100, -50}};
  t.cap->CollectPiles(m);
  t.Combine({{2, {1.0, 1.0, 0.0}}, {2, {1.0, 0.6, 1.0}}});
  for (int i = 0; i < 4; ++i) {
    CPileResultArray& results = m.m_aPile[i]->m_aCaseResult;
    results.SetSize(3);
    for (int k = 0; k < 3; ++k) {
      if (results[k] == nullptr) results[k] = new CPileResult();
      results[k]->dValue[0] = perCase[i][k];
    }
  }
  CZiziRedave drawer;
  drawer.printer->nDrawKind = 307;
  const auto label = [&](std::wstring& layer) {
    GraphicFunc::ClearCurrentMdl();
    BindRun(drawer);
    t.cap->Draw(&drawer);
    for (const drawing::Entity& e : drawing::Current().entities)
      if (e.kind == huxEntityKind::MText) {
        huxLayer l;
        GraphicFunc::GetLayerAt(e.layer, l);
        layer = l.GetName();
        return e.text;
      }
    return std::wstring();
  };
  std::wstring layer;
  EXPECT_EQ(label(layer), L"Nk,avg=400.0(1)\\PNk,max=460.0(2)\\P[Ra=420.0]");
  EXPECT_EQ(layer, L"计算结果1");
  m.m_pCalPara->nCalOption |= 1u << 2;
  EXPECT_EQ(label(layer), L"Nk,avg=400.0(1)\\PNk,max=450.0(1)\\P[Ra=420.0]");
  EXPECT_EQ(layer, L"不符合要求的计算结果");
  // γ0 = 1.1 scales the shown values: 1.1·400 = 440 > Ra fails the plain check too.
  m.m_pCalPara->nCalOption &= ~(1u << 2);
  m.m_pCalPara->Safety = 1.1f;
  EXPECT_EQ(label(layer), L"Nk,avg=440.0(1)\\PNk,max=506.0(2)\\P[Ra=420.0]");
  EXPECT_EQ(layer, L"不符合要求的计算结果");
  GraphicFunc::ClearCurrentMdl();
}

// Ratio labels over the two basic combinations: the smallest value wins, a later equal one too; local
// compression below 0.995 is red, below 1.595 yellow (both on the failing layer), else white.
TEST(DaisDrawing, CheckRatioLabelsLayersAndColours) {
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  t.Combine({{1, {1.3, 1.5}}, {1, {1.0, 1.0}}});
  CDaisResult* r[2] = {t.cap->GetCombResult(0), t.cap->GetCombResult(1)};
  ASSERT_NE(r[0], nullptr);
  ASSERT_NE(r[1], nullptr);
  r[0]->RS_ColPunch = 2.0f;
  r[1]->RS_ColPunch = 0.9f;
  r[0]->RS_PilePunch = r[1]->RS_PilePunch = 50.0f;
  CZiziRedave drawer;
  const auto text = [&](int kind, std::wstring& layer, huxColor& color) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    t.cap->Draw(&drawer);
    for (const drawing::Entity& e : drawing::Current().entities)
      if (e.kind == huxEntityKind::MText || e.kind == huxEntityKind::Text) {
        huxLayer l;
        GraphicFunc::GetLayerAt(e.layer, l);
        layer = l.GetName();
        color = e.color;
        return e.text;
      }
    return std::wstring();
  };
  std::wstring layer;
  huxColor color;
  EXPECT_EQ(text(611, layer, color), L"<柱>0.90(2)\\P<桩>50.00(2)");
  EXPECT_EQ(layer, L"不符合要求的计算结果");
  const struct {
    float ratio;
    const wchar_t* layer;
    int color;
  } rows[] = {{0.9f, L"不符合要求的计算结果", 12}, {1.2f, L"不符合要求的计算结果", 14}, {2.0f, L"计算结果1", 15}};
  for (const auto& row : rows) {
    r[0]->RS_LocalComp = 50.0f;
    r[1]->RS_LocalComp = row.ratio;
    CString expected;
    expected.Format(L"%.2f(2)", row.ratio);
    EXPECT_EQ(text(613, layer, color), std::wstring(expected.GetString()));
    EXPECT_EQ(layer, row.layer);
    EXPECT_TRUE(color == huxColor::ColorCFG[row.color]) << row.ratio;
  }
  // Definition texts of a two-step cap: thicknesses and each step's own extents.
  t.def->nstep = 2;
  t.def->npile = 4;
  t.def->m_nHeight2 = 500;
  t.def->m_aStep[1] = gePolygon2d({{800, -600}, {800, 600}, {-800, 600}, {-800, -600}});
  drawer.printer->nDaisLabels = 0x8 | 0x10 | 0x40;
  EXPECT_EQ(text(101, layer, color),
            L"总厚度1500mm，一阶厚1000mm，二阶厚500mm\\P一阶长3000/宽3000mm，二阶长1600/宽1200mm\\P桩数4\\P");
  EXPECT_EQ(layer, L"计算结果2");
  // A cap analysed in the finite-element model is left out by filter 1, kept by filter 2.
  t.cap->m_bFea = 1;
  drawer.printer->nDaisFilter = 1;
  EXPECT_EQ(text(611, layer, color), L"");
  drawer.printer->nDaisFilter = 2;
  EXPECT_NE(text(611, layer, color), L"");
  GraphicFunc::ClearCurrentMdl();
}

// Placement: the offsets move the base point in plan axes (not turned with the cap); the 3000 × 1000
// outline turned by 90° about B = (300, -200): corner (1500, -500) → (500, 1500) + B; a circular
// definition keeps B, its diameter and its twelve points.
TEST(DaisPlacement, OffsetsInPlanAxesAndTheTurnedOutline) {
  OneCap t(3000, 1000, 1000, 600, {{1000, 0}, {-1000, 0}}, 400, false);
  CDais& c = *t.cap;
  c.m_dEx = 300;
  c.m_dEy = -200;
  c.m_dAng = std::acos(-1.0) / 2;
  c.CalcuDaisPos(*g_pMainModel);
  EXPECT_NEAR(c.m_pt.x, 300, 1e-9);
  EXPECT_NEAR(c.m_pt.y, -200, 1e-9);
  ASSERT_EQ(c.m_poly.NumVerts(), 4);
  EXPECT_NEAR(c.m_poly[0].x, 800, 1e-9);
  EXPECT_NEAR(c.m_poly[0].y, 1300, 1e-9);
  EXPECT_EQ(c.m_bArc, 0);
  t.def->ns = 0;
  t.def->m_dD = 2000;
  t.def->m_aStep[0] = gePolygon2d();
  t.def->ChangeCirceToPoly12();
  c.m_poly = gePolygon2d();
  c.CalcuDaisPos(*g_pMainModel);
  EXPECT_EQ(c.m_bArc, 1);
  EXPECT_EQ(c.m_dArc, 2000);
  ASSERT_EQ(c.m_poly.NumVerts(), 12);
  EXPECT_NEAR(c.m_poly[0].x, 300, 1e-9);  // the twelve-gon's (1000, 0) turned by 90°
  EXPECT_NEAR(c.m_poly[0].y, -200 + 1000, 1e-9);
  c.m_nDef = 5;
  ExpectInvalidArg([&] { c.CalcuDaisPos(*g_pMainModel); });
}

// The main raft under a cap analysed by plates: thickest first, by the reference point, else by a vertex
// of the 3000 outline; a rigid cap or one in a region has none.
TEST(DaisPlacement, MainRaftUnderAPlateCap) {
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  CBaseModel& m = t.s.M();
  const auto raft = [&](double x0, double y0, double x1, double y1, double thick) {
    auto* r = new CRaft();
    r->m_nIndex = static_cast<int>(m.m_aRaft.GetSize());
    r->nMainRaftId = -1;
    r->thick = thick;
    r->m_poly = gePolygon2d({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    m.m_aRaft.Add(r);
    return r;
  };
  const CRaft* thin = raft(-5000, -5000, 5000, 5000, 400);
  const CRaft* corner = raft(-6000, -6000, -1400, -1400, 800);
  EXPECT_EQ(t.cap->GetDaisRaft(m), nullptr);  // rigid
  t.cap->m_bFea = 1;
  EXPECT_EQ(t.cap->GetDaisRaft(m), thin);  // the thicker one holds only a corner
  m.m_aRaft[0]->m_poly = gePolygon2d({{2000, 2000}, {9000, 2000}, {9000, 9000}, {2000, 9000}});
  EXPECT_EQ(t.cap->GetDaisRaft(m), corner);
  t.cap->m_nZivPoly = 0;
  EXPECT_EQ(t.cap->GetDaisRaft(m), nullptr);
}

// Waterproof slab over a 3000 × 3000 cap: one 6 m² plate of 6.25 kPa self weight (W = 37.5 kN) with a
// supported node of 100 kN and a free one of 50 kN in the dead slab case. N = 100 − (9 / 6)·37.5 = 43.75;
// a standard combination takes it under the slab option.
TEST(DaisLoads, WaterproofSlabReactionOnTheCap) {
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  CBaseModel& m = t.s.M();
  CFsbModel fsb;
  CFsbModel* const saved = g_pFsbModel;
  g_pFsbModel = &fsb;
  for (int k = 0; k < CFsbModel::kCaseCount; ++k) fsb.m_aLoad.Add(new CLoad());
  auto* plate = new CFeaPlate();
  plate->m_dArea = 6.0e6;
  plate->m_dBotElev = -1.3;
  plate->m_dSelfWeight = 6.25;
  for (const auto& [kind, r] : std::vector<std::pair<int, double>>{{7, 100.0}, {0, 50.0}}) {
    auto* p = new CFeaPoint();
    p->m_nKind = kind;
    for (int k = 0; k < CFsbModel::kCaseCount; ++k) {
      auto* res = new CFeaPointResult();
      if (k == 0) res->dValue[0] = r;
      p->m_aCaseResult.Add(res);
    }
    plate->m_aNode.Add(static_cast<int>(fsb.m_aFeaPoint.Add(p)));
  }
  t.cap->m_aFsbPlate.Add(static_cast<int>(fsb.m_aFeaPlate.Add(plate)));
  double n = 0;
  {
    const auto l = GetDaisFsbCaseReaction(m, &fsb, 0, 0);
    EXPECT_TRUE(l.has_value());
    n = l->n;
  }
  EXPECT_NEAR(n, 43.75, 1e-9);
  if (const auto l = GetDaisFsbCaseSupportReaction(m, &fsb, 0, 0)) n = l->n;
  EXPECT_NEAR(n, 100, 1e-9);
  GetDaisFsbCaseWeightShare(m, &fsb, 0, 0, &n);
  EXPECT_NEAR(n, -56.25, 1e-9);
  if (const auto l = GetDaisFsbCaseReaction(m, &fsb, 0, 1)) n = l->n;
  EXPECT_NEAR(n, 0, 1e-9);  // live case: no reaction, no weight share
  EXPECT_FALSE(GetDaisFsbCaseReaction(m, &fsb, 0, 5).has_value());
  t.Combine({{2, {1.0, 1.0}}});
  m.m_aLoadComb[0]->arrFsbCoff.Add(1.0);
  m.m_pCalPara->nWaterLoad = 0;
  n = GetDaisCombLoad(m, &fsb, 0, 0, 1).n;
  EXPECT_NEAR(n, 0, 1e-9);
  m.m_pCalPara->nWaterLoad = 1;
  n = GetDaisCombLoad(m, &fsb, 0, 0, 1).n;
  EXPECT_NEAR(n, 43.75, 1e-9);
  g_pFsbModel = saved;
}

TEST(DaisSections, BendingParametersOfARectangularStep) {
  MainModelScope s;
  s.M().m_pCalPara->nBHC[CCalPara::kDAIS] = 50;
  CDaisDef d;
  d.ns = 1;
  d.nstep = 1;
  d.m_nHeight1 = 800;
  d.m_aStep[0] = gePolygon2d({{1000, -500}, {1000, 500}, {-1000, 500}, {-1000, -500}});
  EXPECT_DOUBLE_EQ(d.CalcuVolumn(), 1.6e9);
  double A, b, h0;
  d.CalcuSecMPara(s.M(), geLine2d({0, -1}, {0, 1}), 1, A, b, h0);
  EXPECT_DOUBLE_EQ(A, 800000);
  EXPECT_DOUBLE_EQ(h0, 740);
  EXPECT_DOUBLE_EQ(b, 1000);
  EXPECT_EQ(d.CalcuL_InPoly1(geLine2d({5000, 0}, {5000, 1})), -1);
}

TEST(DaisSections, CornerPilesOfAFourPileCap) {
  // 3000 square cap, h 1000, cover 50 → h0 940; square piles of 400 centred 500 from both edges; a
  // 1200 column: c1 = c2 = 1500 − 800 = 700, a1 = 800 − 600 = 200.
  OneCap t(3000, 3000, 1000, 1200, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  t.cap->CollectPiles(t.s.M());
  DaisPileRec piles[4];
  int np = 0;
  ASSERT_EQ(t.cap->MakePileBuffer(t.s.M(), piles, np, 4), 1);
  ASSERT_EQ(np, 4);
  DaisCornerPile c[8];
  int n = 0;
  t.cap->MakeCornerPileSects(t.s.M(), piles, c, n, 8);
  ASSERT_EQ(n, 4);
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(c[i].c1, 700, 1e-9);
    EXPECT_NEAR(c[i].c2, 700, 1e-9);
    EXPECT_NEAR(c[i].a1x, 200, 1e-9);
    EXPECT_NEAR(c[i].a1y, 200, 1e-9);
    EXPECT_NEAR(c[i].h0, 940, 1e-9);
  }
  // Every pile lies within the punching cone (its gap 200 is below 0.25 h0 = 235), and with the spans
  // taken as h0 the punching base leaves the cap: no body.
  DaisPunchBody b[2];
  int nb = 0;
  t.cap->MakePunchBodies(t.s.M(), piles, b, nb);
  EXPECT_EQ(nb, 0);
  EXPECT_EQ(t.cap->MakePileBuffer(t.s.M(), piles, np, 3), 0);  // more piles than the buffer holds
}

TEST(DaisDesign, CapWithMorePilesThanTheBufferIsNotDesigned) {
  std::vector<std::pair<double, double>> many;
  for (int i = 0; i < kDaisPileBuffer + 1; ++i) many.push_back({-1000.0 + (i % 40) * 50, -1000.0 + (i / 40) * 50});
  OneCap t(3000, 3000, 1000, 600, many, 40, false);
  t.SetLoad(0, 0, 0, 1000);
  t.Combine({{1, {1.0, 1.0}}});
  DesignAllDais(RunContextOf(*g_pMainModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  const CDaisResult* r = t.cap->GetCombResult(0);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->RS_ColPunch, 50.0f);
  EXPECT_EQ(r->RS_PilePunch, 50.0f);
  EXPECT_EQ(r->RS_Shear, 50.0f);
  EXPECT_EQ(r->Navg, 0.0f);
}

TEST(DaisDesign, TwoPileCapAsAnOrdinaryBeam) {
  // Round piles of 400 (width 320) at x = ±1000 under a 3000 × 1000 × 1000 cap, 600 column, 1000 kN dead:
  // 500 kN a pile; faces at x = ±300, shear span 1000 − 160 − 300 = 540, h0 = 940 → λ 1.5 (ordinary beam).
  OneCap t(3000, 1000, 1000, 600, {{1000, 0}, {-1000, 0}}, 400, true);
  t.s.M().m_pCalPara->iTwoPileDaisMethod = 2;
  t.s.M().m_pCalPara->nGJLevel[CCalPara::kDAIS] = 1;
  t.SetLoad(0, 0, 0, 1000);
  t.Combine({{1, {1.0, 0.0}}});
  DesignAllDais(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  EXPECT_EQ(t.cap->m_nCalcuType, 3);
  const CDaisResult* r = t.cap->GetCombResult(0);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->Navg, 500, 1e-3);
  EXPECT_NEAR(r->Mx, 500 * 0.7, 1e-3);
  ASSERT_GE(t.cap->m_pSect->m_SecTwoPile.GetSize(), 1);
  EXPECT_GT(t.cap->m_pSect->m_SecTwoPile[0].AsCalc, 0.0f);
  // Concrete 1.75/2.5 · 1.43 · 1000 · 940 plus the minimum stirrups 0.24 ft/fyv over s = 200 (HPB235).
  const double fyv = 210, asv = 0.24 * 1.43 / fyv * 200 * 1000;
  const double R = 1.75 / 2.5 * 1.43 * 1000 * 940 + fyv * asv / 200 * 940;
  EXPECT_NEAR(r->RS_Shear, R * 0.001 / 500, 0.01);
}

}  // namespace

namespace {

TEST(DaisDesign, ReactionsUnderEveryCodeEdition) {
  // 1000 kN at (500, 0) on four piles at (±1000, ±1000): My = 500 kN·m, rotation 500 / 400200 (the 50 per
  // pile keeps the matrix regular), so 250 ± 1e5 × 500 / 400200 = 250 ± 124.94 on the east / west piles.
  const double dr = 1e5 * 500 / 400200;
  for (int code : {0, 1, 2}) {
    OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
    t.s.M().m_nCodeType = code;
    t.SetLoad(0, 500, 0, 1000);
    t.Combine({{1, {1.0, 0.0}}});
    DesignAllDais(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    const CDaisResult* r = t.cap->GetCombResult(0);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->Nmax, 250 + dr, 1e-3) << code;
    EXPECT_NEAR(r->Nmin, 250 - dr, 1e-3) << code;
    EXPECT_NEAR(r->Navg, 250, 1e-3) << code;
    EXPECT_NEAR(t.s.M().m_aPile[0]->m_aCaseResult[0]->dValue[0], 250 + dr, 1e-6) << code;
  }
}

}  // namespace

// The piles of a cap take the mean of the cap's pile stiffnesses; an anchor rod keeps its own, and a pile
// that named a shared stiffness record takes the mean as its own value.
TEST(DaisPileStiffness, PilesOfACapTakeTheirMeanAnchorsKeepTheirOwn) {
  MainModelScope s;
  CBaseModel& m = s.M();
  for (int means : {1, 8}) {
    auto* pd = new CPileDef();
    pd->means = means;
    m.m_aPileDef.Add(pd);
  }
  auto* cap = new CDais();
  m.m_aDais.Add(cap);
  struct P {
    int def;
    double kc, kt;
  };
  for (const P& p : {P{0, 100, 10}, P{0, 200, 20}, P{0, 600, 30}, P{1, 50, 5}}) {
    auto* pile = new CPile();
    pile->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
    pile->m_nDef = p.def;
    pile->m_dKc = p.kc;
    pile->m_dKt = p.kt;
    cap->m_aPile.Add(pile->m_nIndex);
    m.m_aPile.Add(pile);
  }
  auto* alone = new CPile();  // in no cap
  alone->m_dKc = 999;
  m.m_aPile.Add(alone);
  EqualiseDaisPileStiffness(m);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(m.m_aPile[i]->GetKnC(m), 300.0) << i;
    EXPECT_DOUBLE_EQ(m.m_aPile[i]->GetKnT(m), 20.0) << i;
  }
  EXPECT_EQ(m.m_aPile[3]->GetKnC(m), 50.0);
  EXPECT_EQ(m.m_aPile[3]->GetKnT(m), 5.0);
  EXPECT_EQ(m.m_aPile[4]->GetKnC(m), 999.0);
}

namespace {

TEST(DaisIntlFormulas, TieStrengthAndAciMinimumRatio) {
  const struct {
    double fyk, fyd;
  } ties[] = {{400, 350}, {500, 435}, {600, 520}, {450, 450 / 1.15}};
  for (const auto& t : ties) EXPECT_NEAR(CalcuDaisTieFyd_EC2(t.fyk), t.fyd, 1e-9) << t.fyk;
  // fc 30: 0.25 √30 / fy against 1.4 / fy, then the shrinkage ratio on h / d.
  const struct {
    double fy, h, d, rho;
  } mins[] = {{400, 1000, 950, 1.4 / 400},                       // 0.002 h/d = 0.0021 below
              {500, 1000, 950, 1.4 / 500},                       // max(0.0014 h/d, 0.756 h/(fy d)) = 0.00159 below
              {400, 1000, 300, 0.002 * 1000 / 300},              // shrinkage governs, fy < 420
              {500, 1000, 300, 0.756 * 1000 / (500.0 * 300)}};   // shrinkage governs, fy ≥ 420
  for (const auto& m : mins) EXPECT_NEAR(CalcuDaisRhoMin_ACI(30, m.fy, m.h, m.d), m.rho, 1e-12) << m.fy << " " << m.d;
}

TEST(DaisIntlFormulas, CornerPilePerimeters) {
  const double pi = 3.14159265358979323846;
  int code = 0;
  double u = 0;
  // Square pile with a1 = 3d and far edges: a taken as 2d = 1000; EN 1992-1-1 Figure 6.15 rounds the
  // perimeter about the pile's inner corner: u1 = c1 + c2 + π/2·1000 = 5570.8; u2 = 4·400 + 2π·1000 larger; v = 1.
  EXPECT_NEAR(CalcuDaisCornerPunch_EC2({0, 1500, 1500, 2000, 2000, 400, 500}, 1.0, &code, &u),
              (4000 + pi / 2 * 1000) * 0.5, 1e-9);
  EXPECT_EQ(code, 3);
  EXPECT_NEAR(u, 4000 + pi / 2 * 1000, 1e-9);
  // Unequal distances, a1x 700 and a1y 300 (d 500): straight at 700 from the x face to the edge (c2), a quarter
  // circle of radius 300, then straight at 300 from the y face: c2 + π/2·300 + (c1 + 700 − 300).
  CalcuDaisCornerPunch_EC2({0, 700, 300, 600, 800, 400, 500}, 1.0, &code, &u);
  EXPECT_NEAR(u, 800 + pi / 2 * 300 + 600 + 400, 1e-9);
  // One distance beyond 2d is held to 2d alone: a1x 1400 → 1000, a1y 300.
  CalcuDaisCornerPunch_EC2({0, 1400, 300, 600, 800, 400, 500}, 1.0, &code, &u);
  EXPECT_NEAR(u, 1400 + 700 + pi / 2 * 300, 1e-9);
  // Round pile near the edges: u1 = (c1 − DP/2) + (c2 − DP/2) + (2a + DP) π/4, u2 = (2a + DP) π larger.
  EXPECT_NEAR(CalcuDaisCornerPunch_EC2({1, 300, 300, 600, 600, 400, 950}, 1.0, &code, &u), (800 + 1000 * pi / 4) * 0.95,
              1e-9);
  EXPECT_EQ(code, 1);
  // Square pile deep inside a large cap: the full perimeter at 2d, 4·DP + 2π·2d = 1600 + 2000π, is smaller
  // than c1 + c2 + π/2·2d.
  EXPECT_NEAR(CalcuDaisCornerPunch_EC2({0, 1000, 1000, 9000, 9000, 400, 500}, 1.0, &code, &u), (1600 + 2000 * pi) * 0.5,
              1e-9);
  EXPECT_EQ(code, 4);
  // Three-pile corner, square pile: u1 the straight line across the corner, 2·tan(θ/2)·(a + c); the full
  // perimeter at 2d round the pile (c − DP beyond 2d) 4·DP + 2π·2d.
  CalcuDaisTriPunch_EC2({0, 600, 400, pi / 3, 400, 500}, 1.0, &code, &u);
  EXPECT_NEAR(u, 2 * std::tan(pi / 6) * 1000, 1e-9);
  CalcuDaisTriPunch_EC2({0, 1200, 9000, pi / 3, 400, 500}, 1.0, &code, &u);
  EXPECT_EQ(code, 4);
  EXPECT_NEAR(u, 1600 + 2000 * pi, 1e-9);
  // ACI at d/2 (a above d/2): square b0 = c1 + c2 + d, φvc = 0.75 × 0.33 √fc, e = 1.
  double b0 = 0, e = 0;
  const double vc = 0.75 * 0.33 * std::sqrt(30.0);
  EXPECT_NEAR(CalcuDaisCornerPunch_ACI({0, 600, 600, 500, 500, 400, 500}, 30, &code, &b0, &e), vc * 1500 * 0.5, 1e-6);
  EXPECT_EQ(code, 3);
  EXPECT_NEAR(e, 1.0, 1e-12);
  // At the face (a 100 < d/2): b0 = c1 + c2, e = (c1 + c2 + d)/(c1 + c2) × (d/2)/a = 1.5 × 2.5.
  EXPECT_NEAR(CalcuDaisCornerPunch_ACI({0, 100, 100, 500, 500, 400, 500}, 30, &code, &b0, &e), vc * 1000 * 0.5 * 3.75,
              1e-6);
  EXPECT_NEAR(e, 3.75, 1e-12);
  // An enhancement below one is raised to one: a just under d/2 with a short face perimeter ratio.
  CalcuDaisCornerPunch_ACI({0, 499, 499, 5000, 5000, 400, 1000}, 30, &code, &b0, &e);
  EXPECT_GE(e, 1.0);
}

TEST(DaisIntlFormulas, ShearSpanFactorAndTwoPileLimits) {
  // EN 1992-1-1 6.2.2(6), d 500: av 200 below 0.5d counts as 250 (β 0.25), av 600 gives β 600/1000,
  // av 2500 beyond 2d takes no reduction (β 1).
  const struct {
    double a, beta;
  } spans[] = {{200, 0.25}, {600, 0.6}, {1000, 1.0}, {2500, 1.0}};
  const double k = 1 + std::sqrt(200.0 / 500), fck = 30;
  const double v = std::max(0.12 * k * std::cbrt(100 * 0.01 * fck), 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
  for (const auto& s : spans) {
    double beta = 0;
    EXPECT_NEAR(CalcuDaisSectShear_EC2(1000, 500, s.a, fck, 0.01, 1.0, &beta), v * 1000 * 500 / 1000 / s.beta, 1e-9) << s.a;
    EXPECT_NEAR(beta, s.beta, 1e-12);
  }
  // A deep short span reaches the limit VEd <= 0.5·bw·d·ν·fcd: d 200 (k 2), av 50 (β 0.25), C20, ρ 0.02,
  // αcc 0.85: VRd,c/β = 0.12·2·∛40·1000·200/0.25 = 656.6 kN above 0.5·1000·200·0.552·11.33 = 625.6 kN.
  double beta = 0;
  const double limit = 0.5 * 1000 * 200 * 0.6 * (1 - 20 / 250.0) * 0.85 * 20 / 1.5 / 1000;
  EXPECT_NEAR(limit, 625.6, 0.05);
  EXPECT_NEAR(CalcuDaisSectShear_EC2(1000, 200, 50, 20, 0.02, 0.85, &beta), limit, 1e-9);
  EXPECT_NEAR(0.12 * 2 * std::cbrt(40.0) * 1000 * 200 / 0.25 / 1000, 656.6, 0.05);
  // ACI: ample stirrups are capped at 0.75 × 0.83 √fc b d; none give the concrete term 0.75 × 0.17 √fc b d.
  const double root = std::sqrt(30.0);
  EXPECT_NEAR(CalcuDaisTwoPileShear_ACI(500, 900, 30, 420, 5000, 100), 0.75 * 0.83 * root * 500 * 900 / 1000, 1e-9);
  EXPECT_NEAR(CalcuDaisTwoPileShear_ACI(500, 900, 30, 420, 0, 100), 0.75 * 0.17 * root * 500 * 900 / 1000, 1e-9);
  // EC2 links: fywd 435 for 500, ν 0.528, fcd 20, z 810; m = 100 × 435 / (0.528 × 20 × 500 × 200) = 0.0412
  // → cot θ capped at 2.5, VRd,s = 100 × 435 × 810 / 200 × 2.5 / 1000 = 440.4 kN below VRd,max 2138.4.
  EXPECT_NEAR(CalcuDaisTwoPileShear_EC2(500, 900, 30, 500, 100, 200, 1.0), 100 * 435 * 810 / 200.0 * 2.5 / 1000, 1e-9);
  EXPECT_NEAR(CalcuDaisTwoPileShear_EC2(500, 900, 30, 500, 1e5, 200, 1.0), 0.5 * 0.528 * 20 * 500 * 810 / 1000, 1e-6);
}

TEST(DaisIntlDesign, DeepTwoPileCapAndPileSpan) {
  // Piles 2000 apart under a cap 1000 thick: l/h 2.0 → not deep; 1999 → deep.
  for (const auto& row : std::vector<std::pair<double, int>>{{1000, 0}, {999.5, 1}}) {
    OneCap t(3000, 1000, 1000, 600, {{row.first, 0}, {-row.first, 0}}, 400, true);
    t.cap->CollectPiles(t.s.M());
    double l = 0, h = 0;
    EXPECT_EQ(t.cap->GetDeepBeamPara(t.s.M(), l, h), row.second) << row.first;
    EXPECT_NEAR(l, 2 * row.first, 1e-9);
    EXPECT_NEAR(h, 1000, 1e-9);
    EXPECT_NEAR(t.cap->GetPileSpan(t.s.M(), 1), 2 * row.first, 1e-9);
  }
  // Four piles in a 2 × 2 grid have no span; a three-pile cap neither.
  OneCap g(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  g.cap->CollectPiles(g.s.M());
  g.cap->m_nCalcuType = 16;
  EXPECT_EQ(g.cap->GetPileSpan(g.s.M(), 0), 100000.0);
  double rx = 0, ry = 0;
  EXPECT_EQ(g.cap->GetMaxRebarRatio(rx, ry), 0);  // no EC2 set under the Chinese codes
}

// EC2 cap bending takes αcc of the parameters, as every EC2 routine does: 3000 × 3000 × 1000 cap on four
// piles at ±1000, 8000 kN: M = 2 × 2000 × 0.7 = 2800 kN·m at the column face, b0 3000, d = 1000 − 60 = 940;
// As = (1 − √(1 − 2μ))·b0·d·fcd/fyd, μ = M/(b0·d²·fcd), fcd = αcc·30/1.5 (αcc 1.00: 7040 mm²; 0.85: 7075).
TEST(DaisIntlDesign, Ec2BendingTakesTheParametersAlphaCc) {
  for (const double acc : {1.0, 0.85}) {
    OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
    t.s.M().m_nCodeType = 1;
    t.s.M().m_pCalPara->EuroConcreteCoef = acc;
    t.s.M().m_pCalPara->MINGJ[CCalPara::kDAIS] = 0.0;
    t.SetLoad(0, 0, 0, 8000);
    t.Combine({{1, {1.0, 0.0}}});
    DesignAllDais(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    const CDaisResult* r = t.cap->GetCombResult(0);
    ASSERT_NE(r, nullptr);
    float fyk = 0, second = 0;
    GetRebarFyk(t.s.M().m_pCalPara, t.s.M().m_pCalPara->nSteelLevel[CCalPara::kDAIS], &fyk, &second);
    const double fcd = acc * 30 / 1.5, b = 3000, d = 940, mu = 2800e6 / (b * d * d * fcd);
    const double As = (1 - std::sqrt(1 - 2 * mu)) * b * d * fcd / (fyk / 1.15);
    EXPECT_NEAR(r->Asx, As / 3.0, 1.0) << acc;  // per metre of b0
  }
}

// EN 1992-1-1 6.4.5(3), figure 6.20: a 2400 × 2400 cap set off its 600 mm column so that the column's face lies
// on the cap's edge, four piles of 400 at ±800 from the cap's centre, C30, αcc 1.0, 2160 kN. Along one edge u0 =
// c2 + 3d <= c2 + 2c1, at a corner 3d <= c1 + c2; vRd,max = 0.5·0.6·(1 − 30/250)·30/1.5 = 5.28 MPa, R/S =
// vRd,max·u0·d / 2160 kN (no moment: β 1). h 410 (d 350): edge 600 + 1050 = 1650 (the whole 1800 before),
// R/S 1.4117; corner 1050 (1200 before), 0.8983. h 1000 (d 940): edge 600 + min(2820, 1200) = 1800, the same.
TEST(DaisIntlDesign, Ec2ColumnFaceOnTheCapEdgeTakesTheClausePerimeter) {
  const struct Case {
    const char* name;
    int h;
    double ex, ey, u0;
  } cases[] = {{"edge", 410, 900, 0, 1650}, {"corner", 410, 900, 900, 1050}, {"edge, deep", 1000, 900, 0, 1800}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<double, double>> piles;
    for (const double x : {-800.0, 800.0})
      for (const double y : {-800.0, 800.0}) piles.emplace_back(c.ex + x, c.ey + y);
    OneCap t(2400, 2400, c.h, 600, piles, 400, false);
    t.s.M().m_nCodeType = 1;
    t.s.M().m_pCalPara->EuroConcreteCoef = 1.0;
    t.cap->m_dEx = c.ex;
    t.cap->m_dEy = c.ey;
    t.cap->CalcuDaisPos(t.s.M());
    t.SetLoad(0, 0, 0, 2160);
    t.Combine({{1, {1.0, 0.0}}});
    DesignAllDais(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    const auto* eu = dynamic_cast<const CDaisSectEU*>(t.cap->m_pSectEU);
    ASSERT_NE(eu, nullptr);
    ASSERT_EQ(eu->m_SecColShear.GetSize(), 1);
    const auto& face = eu->m_SecColShear[0];
    const double d = c.h - 60, vRdMax = 0.5 * 0.6 * (1 - 30 / 250.0) * 30 / 1.5;
    EXPECT_NEAR(face.d, d, 1e-6);
    EXPECT_NEAR(face.u0, c.u0, 0.5);
    EXPECT_NEAR(face.beta, 1.0, 1e-9);
    EXPECT_NEAR(face.RS, vRdMax * c.u0 * d / 2160e3, 1e-4);
  }
}

// The same clause at the faces of square piles flush with the cap's edges: four piles at (±1000, ±1000) carry
// 2160/4 = 540 kN each; vRd,max 5.28 MPa (C30, αcc 1.0), R/S = 5.28·u0·d / 540 kN. 2400 × 2400 × 1000 (d 940),
// piles 400 on two edges: u0 = min(3d, c1 + c2) = 800 (1600 before), 7.3529; 2400 × 3000, on the x edges only:
// 400 + min(2820, 800) = 1200, 11.0293. 3000 × 3000 × 600 (d 540), piles 1000 on two edges: 3d = 1620 (4000
// before), 8.5536; 3000 × 4000: 1000 + min(1620, 2000) = 2620, 13.8336.
TEST(DaisIntlDesign, Ec2PileFaceOnTheCapEdgeTakesTheClausePerimeter) {
  const struct Case {
    double sx, sy;
    int h, pile;
    double u0;
  } cases[] = {{2400, 2400, 1000, 400, 800},
               {2400, 3000, 1000, 400, 1200},
               {3000, 3000, 600, 1000, 1620},
               {3000, 4000, 600, 1000, 2620}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u0);
    OneCap t(c.sx, c.sy, c.h, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, c.pile, false);
    t.s.M().m_nCodeType = 1;
    t.s.M().m_pCalPara->EuroConcreteCoef = 1.0;
    t.SetLoad(0, 0, 0, 2160);
    t.Combine({{1, {1.0, 0.0}}});
    DesignAllDais(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    const auto* eu = dynamic_cast<const CDaisSectEU*>(t.cap->m_pSectEU);
    ASSERT_NE(eu, nullptr);
    ASSERT_GE(eu->m_SecPileShear.GetSize(), 1);
    const auto& face = eu->m_SecPileShear[0];
    const double d = c.h - 60, vRdMax = 0.5 * 0.6 * (1 - 30 / 250.0) * 30 / 1.5;
    EXPECT_NEAR(face.d, d, 1e-6);
    EXPECT_NEAR(face.VEd, 540.0, 1e-6);
    EXPECT_NEAR(face.u0, c.u0, 0.5);
    EXPECT_NEAR(face.RS, vRdMax * c.u0 * d / 540e3, 1e-4);
  }
}

TEST(DaisIntlDesign, AciSectionBeyondTheBlockHasNoSolution) {
  // 3000 × 3000 × 500 cap on four piles at ±1000, 30000 kN: M = 2 × 7500 × 0.7 = 10500 kN·m at the face
  // beyond 0.3825 fc b0 d² = 6665 kN·m with d 440.
  OneCap t(3000, 3000, 500, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  t.s.M().m_nCodeType = 2;
  t.SetLoad(0, 0, 0, 30000);
  t.Combine({{1, {1.0, 0.0}}});
  DesignAllDais(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  const CDaisResult* r = t.cap->GetCombResult(0);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->Asx, 999999 / 3.0, 1.0);  // 999999 mm² over b0 3000
}

}  // namespace

namespace {

// Corner-cut triangle: each corner of V0 V1 V2 cut 200 along both sides (counter-clockwise).
gePolygon2d CutTriangle(gePoint2d v0, gePoint2d v1, gePoint2d v2) {
  const gePoint2d v[3] = {v0, v1, v2};
  gePolygon2d p;
  for (int i = 0; i < 3; ++i) {
    const gePoint2d a = v[i], b = v[(i + 1) % 3];
    const double L = a.DistanceTo(b);
    p.Add(gePoint2d(a.x + (b.x - a.x) * 200 / L, a.y + (b.y - a.y) * 200 / L));
    p.Add(gePoint2d(b.x - (b.x - a.x) * 200 / L, b.y - (b.y - a.y) * 200 / L));
  }
  return p;
}

TEST(DaisTriangle, DefinitionTestsAndCorners) {
  const double s3 = std::sqrt(3.0);
  const struct {
    gePoint2d v0, v1, v2;
    int type, base;
  } rows[] = {{{-1000, -1000 / s3}, {1000, -1000 / s3}, {0, 2000 / s3}, 0, 0},  // equilateral
              {{-1000, -600}, {1000, -600}, {0, 1400}, 1, 0},                  // legs 2236, base 2000
              {{-1000, -600}, {1400, -600}, {0, 1400}, -1, -1}};               // 2400, 2441, 2236
  for (const auto& r : rows) {
    CDaisDef def;
    def.m_aStep[0] = CutTriangle(r.v0, r.v1, r.v2);
    EXPECT_EQ(def.GetTriangleType_DB_DY(), r.type);
    EXPECT_EQ(def.GetMinSideIndex_Triangle(), r.base);
    EXPECT_EQ(def.IsIsoscelesHexagon(), r.type >= 0 ? 1 : 0);
  }
  // The corners of the equilateral one: A and B on the base (edge 0), C the apex, all at 60°.
  OneCap t(3000, 3000, 1000, 600, {{0, 1000 / s3}, {-500, -500 / s3}, {500, -500 / s3}}, 400, true);
  t.def->m_aStep[0] = CutTriangle(rows[0].v0, rows[0].v1, rows[0].v2);
  EXPECT_EQ(t.cap->GetMemberParallelEdge(t.s.M()), 0);
  geLine2d l1, l2;
  gePoint2d p;
  double angle = 0;
  const struct {
    int which;
    gePoint2d corner;
  } corners[] = {{0, rows[0].v0}, {1, rows[0].v1}, {2, rows[0].v2}};
  for (const auto& c : corners) {
    const int ok = c.which == 0 ? t.cap->GetTriCornerA(l1, l2, p, angle, 0)
                   : c.which == 1 ? t.cap->GetTriCornerB(l1, l2, p, angle, 0)
                                  : t.cap->GetTriCornerC(l1, l2, p, angle, 0);
    ASSERT_EQ(ok, 1) << c.which;
    EXPECT_NEAR(p.x, c.corner.x, 1e-6) << c.which;
    EXPECT_NEAR(p.y, c.corner.y, 1e-6) << c.which;
    EXPECT_NEAR(angle, 3.14159265358979323846 / 3, 1e-9) << c.which;
  }
  // A rectangle has no corner-cut triangle.
  OneCap q(3000, 3000, 1000, 600, {{0, 0}}, 400, true);
  EXPECT_EQ(q.cap->GetTriCornerA(l1, l2, p, angle, 0), 0);
}

TEST(DaisTriangle, EquilateralCapTurnsOnlyToSquareWithItsColumn) {
  // Column at 30°: 0 + 120° − 30° = 90° is square → the cap turns by 120°; at 45° no multiple of 120°
  // is square or parallel → it stays. The plan position of a definition vertex does not move.
  const double s3 = std::sqrt(3.0), pi = 3.14159265358979323846;
  for (const auto& row : std::vector<std::pair<double, double>>{{30, 120}, {45, 0}, {0, 0}}) {
    OneCap t(3000, 3000, 1000, 600, {{0, 1000 / s3}, {-500, -500 / s3}, {500, -500 / s3}}, 400, true);
    t.def->m_aStep[0] = CutTriangle({-1000, -1000 / s3}, {1000, -1000 / s3}, {0, 2000 / s3});
    t.s.M().m_aColumn[0]->m_dAng = row.first * pi / 180;
    t.cap->CollectPiles(t.s.M());
    const gePoint2d before = t.def->m_aStep[0][0];
    t.cap->RotateTriangleDais(t.s.M());
    EXPECT_NEAR(t.cap->m_dAng, row.second * pi / 180, 1e-9) << row.first;
    const gePoint2d after = t.def->m_aStep[0][0];
    const double c = std::cos(t.cap->m_dAng), s = std::sin(t.cap->m_dAng);
    EXPECT_NEAR(after.x * c - after.y * s, before.x, 1e-6);
    EXPECT_NEAR(after.x * s + after.y * c, before.y, 1e-6);
  }
}

TEST(DaisTriangle, ThreePileMoments) {
  DaisPileRec piles[3];
  piles[0].R = 300;
  piles[1].R = 720;
  piles[2].R = -50;
  // JGJ 94-2008 5.9.2-3 and 5.9.2-4 with Nmax 720, sa 1600, c 600, α 0.8.
  const double root = std::sqrt(4 - 0.64);
  const struct {
    int kind;
    double M;
  } rows[] = {{0, 240 * (1600 - std::sqrt(3.0) / 4 * 600) / 1000},
              {1, 240 * (1600 - 0.75 / root * 600) / 1000},
              {2, 240 * (0.8 * 1600 - 0.75 / root * 500) / 1000},
              {3, 0.0}};
  for (const auto& r : rows) {
    DaisTriSect s;
    s.kind = r.kind;
    s.spacing = 1600;
    s.ratio = r.kind == 0 ? 1.0 : 0.8;
    s.c1 = 600;
    s.c2 = 500;
    EXPECT_NEAR(CalcuTriangleDaisMoment({piles, 3}, s), r.M, 1e-6) << r.kind;  // √3/4 to nine decimals
  }
}

// An isosceles three-pile cap: round D400 piles (square 320) at legs 2000, base 1600, their centroid at the
// definition's origin: A, B (∓800, −611.01), C (0, 1222.02); the outline 400 mm outside the pile centres
// (apex K (0, 2222.02), base corners (∓1411.01, −1011.01)), each corner cut 200 mm along its sides, so the
// outline's centroid stands 68.32 mm above the piles'. h 1000, h0 940, C30 ft 1.43, βhp 0.9833, 600 column.
// θ2 = 2·asin(0.4) = 47.16°, θ1 = 66.42°. JGJ 94-2008 5.9.8-3 at the apex, along the axis then × cos(θ2/2)
// 0.91652: c2 = (2222.02 − (1222.02 − 160))·0.91652 = 1063.16; a12 = min(1062.02 − 300, h0)·0.91652 = 698.40,
// λ12 0.7430, β12 0.5939: R = β12 (2c2 + a12) βhp tan(θ2/2) ft h0 = 967.71 kN. 5.9.8-2 at the base corner:
// c1 = −640 + 1411.01 = 771.01, a11 = −300 + 640 = 340, λ11 0.3617, β11 0.9970: R = 1623.61 kN.
// Centred, 3000 kN: 1000 a pile. The piles and the cap 200 mm north of the column (offset 200): the apex
// span 962.02 is cut to h0 940, a12 861.52, β12 0.5016, R 864.50; reactions by the rigid cap, Σy² 2.24e6 m²:
// A, B 1000 + 600000·611.01/2.24e6 = 1163.66, C 1000 − 600000·1222.02/2.24e6 = 672.67.
TEST(DaisTriangle, CornerPilePunchingTakesCornersPilesAndColumnInOneFrame) {
  const double H = std::sqrt(2000.0 * 2000.0 - 800.0 * 800.0), r = 0.5 * 1600 * H / 2800, f = (r + 400) / r;
  const struct {
    double offset, cApex, aApex, rsApex, cBase, aBase, rsBase;
  } rows[] = {{0, 1063.16, 698.40, 967.71 / 1000, 771.01, 340, 1623.61 / 1000},
              {200, 1063.16, 861.52, 864.50 / 672.67, 771.01, 340, 1623.61 / 1163.66}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.offset);
    const double e = row.offset;
    OneCap t(3000, 3000, 1000, 600, {{-800, -H / 3 + e}, {800, -H / 3 + e}, {0, 2 * H / 3 + e}}, 400, true);
    const gePoint2d I(0, -H / 3 + r);
    auto outer = [&](double x, double y) { return gePoint2d(I.x + (x - I.x) * f, I.y + (y - I.y) * f); };
    t.def->m_aStep[0] = CutTriangle(outer(-800, -H / 3), outer(800, -H / 3), outer(0, 2 * H / 3));
    t.cap->m_dEy = e;
    t.cap->CalcuDaisPos(t.s.M());
    t.s.M().m_pCalPara->Safety = 1.0f;
    t.SetLoad(0, 0, 0, 3000);
    t.Combine({{1, {1.0, 0.0}}});
    DesignAllDais(RunContextOf(t.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
    ASSERT_EQ(t.cap->m_nCalcuType, 10);
    const CDaisSect& s = *t.cap->m_pSect;
    ASSERT_EQ(s.m_SecTriTop.GetSize(), 1);
    ASSERT_GE(s.m_SecTriBottom.GetSize(), 1);
    const CDaisSect::SecTri& apex = s.m_SecTriTop[0];
    EXPECT_EQ(apex.pile, 2);
    EXPECT_NEAR(apex.c, row.cApex, 0.05);
    EXPECT_NEAR(apex.a, row.aApex, 0.05);
    EXPECT_NEAR(apex.RS, row.rsApex, row.rsApex * 0.003);
    for (const CDaisSect::SecTri& b : s.m_SecTriBottom) {
      EXPECT_NEAR(b.c, row.cBase, 0.05) << b.pile;
      EXPECT_NEAR(b.a, row.aBase, 0.05) << b.pile;
      EXPECT_NEAR(b.RS, row.rsBase, row.rsBase * 0.003) << b.pile;
    }
  }
}

// An equilateral three-pile cap under EC2, piles at 1600 (their centroid at the column): (0, 923.76),
// (∓800, −461.88), Σy² = 1600²/2 = 1.28e6 mm²; h 1000, d 940: L/d 1.70 < 2, a strut-and-tie cap. The tie at
// a pile carries its thrust R·(L/√3)/d resolved along the two sides, T = R·L/(3d) (N·L/(9d) when each pile
// takes N/3). Row 1: 3000 kN at the column, R 1000, T = 1000·1600/2820 = 567.38 kN. Row 2: and 900 kN
// at (0, 1000): M 900 kN·m, R = 1300 + 900e3·923.76/1.28e6 = 1949.52 at the north pile, T = 1106.11 kN.
// As = T/fyd, fyd = fyk/1.15 (EN 1992-1-1 3.2.7): row 2 governs.
TEST(DaisIntlDesign, Ec2ThreePileTieTakesTheLoadedPilesReaction) {
  const double H = std::sqrt(1600.0 * 1600.0 - 800.0 * 800.0), r = H / 3, f = (r + 400) / r;
  OneCap t(3000, 3000, 1000, 600, {{0, 2 * H / 3}, {-800, -H / 3}, {800, -H / 3}}, 400, true);
  t.def->m_aStep[0] = CutTriangle({-800 * f, -H / 3 * f}, {800 * f, -H / 3 * f}, {0, 2 * H / 3 * f});
  t.cap->CalcuDaisPos(t.s.M());
  CBaseModel& m = t.s.M();
  m.m_nCodeType = 1;
  m.m_pCalPara->MINGJ[CCalPara::kDAIS] = 0.0;
  t.SetLoad(0, 0, 0, 3000);
  t.SetLoad(1, 0, 1000, 900);
  t.Combine({{1, {1.0, 0.0}}, {1, {1.0, 1.0}}});
  DesignAllDais(RunContextOf(m, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  ASSERT_EQ(t.cap->m_nCalcuType, 7);
  float fyk = 0, second = 0;
  GetRebarFyk(m.m_pCalPara, m.m_pCalPara->nSteelLevel[CCalPara::kDAIS], &fyk, &second);
  const double fyd = fyk / 1.15;
  const CDaisSectEU* eu = dynamic_cast<const CDaisSectEU*>(t.cap->m_pSectEU);
  ASSERT_NE(eu, nullptr);
  ASSERT_GE(eu->m_SecM.GetSize(), 1);
  const DaisSecMd& sec = eu->m_SecM[0];
  EXPECT_EQ(sec.comb, 1);
  EXPECT_NEAR(sec.AsCalc * sec.b0 / 1000, 1106.11e3 / fyd, 1106.11e3 / fyd * 0.002);
  const CDaisResult* concentric = t.cap->GetCombResult(0);
  ASSERT_NE(concentric, nullptr);
  EXPECT_NEAR(concentric->Asx * sec.b0 / 1000, 567.38e3 / fyd, 567.38e3 / fyd * 0.002);
}

}  // namespace

namespace {

// Settlement and subsoil bearing of a 2400 × 2400 cap on four round piles of 400 at (±800, ±800), 10 m
// long, base at −2 m, net pressure 100 kPa over one soil of Es 10 MPa and γ 19 kN/m³ (no water).
struct SettledCap : OneCap {
  SettledCap() : OneCap(2400, 2400, 1000, 600, {{800, 800}, {-800, 800}, {-800, -800}, {800, -800}}, 400, true) {
    cap->CollectPiles(*g_pMainModel);
    cap->m_dBotElevat = -2.0;
    cap->m_dPileLen = 10.0;
    cap->m_dNetPress = 100.0;
    g_pSoilModel = new CSoilModel;
    auto* hole = new CSoilData;
    hole->m_dWater = -1000.0;
    auto* layer = new CSoilLayer;
    layer->m_dTop = 0.0;
    layer->m_dBottom = -100.0;
    layer->m_dEs = 10.0;
    layer->m_dGamma = 19.0;
    hole->m_aLayer.Add(layer);
    g_pSoilModel->m_aBorehole.Add(hole);
    g_pSoilModel->m_nMode = kSoilBoreholes;
    SetProgramFolder(ToWindowsPath(VezaBinDir()));
    table = std::make_unique<AlgCode_5_5_9>();
    g_pCode559 = table.get();
  }
  ~SettledCap() {
    g_pCode559 = nullptr;
    delete g_pSoilModel;
    g_pSoilModel = nullptr;
  }
  std::unique_ptr<AlgCode_5_5_9> table;
};

// Equivalent pier (JGJ 94-2008 5.5.6-5.5.9): 100 kPa on the pile-tip plane at −12 m, four corner
// rectangles 1.2 × 1.2. Stresses at the middle of the 0.6 m sub-layers (GB 50007 K.0.1-1, l/b 1): 98.9,
// 82.3, 58.6, 40.3 kPa against 0.2 σc = 46.7, 49.0, 51.3, 53.6: the fourth stops the summation, zn = 2.4 m.
// s' = 4 p0 zn ᾱ / Es with ᾱ(l/b 1, z/b 2.0) = 0.1746 (Table K.0.1-2) = 16.76 mm. ψ = 1.2 (Es' 10, Table
// 5.5.11); the regular 2 × 2 layout at sa 1600: sa/d = 4 (not √A/(√n·d) = 3), l/d 25, Lc/Bc 1: C0 0.063,
// C1 1.411, C2 6.114 (Appendix E), nb = 2, ψe = 0.063 + 1 / (1.411 + 6.114) = 0.196.
TEST(DaisSettle, EquivalentPierUnderThePileTips) {
  SettledCap t;
  ASSERT_TRUE(t.table->IsLoaded());
  const double sPrime = 4 * 100 * 2.4 * 0.1746 / 10, psiE = 0.063 + 1 / (1.411 + 6.114), s = 1.2 * psiE * sPrime;
  EXPECT_NEAR(t.cap->GetPsiE(*g_pMainModel, Code559Use().Table()), psiE, 1e-9);
  EXPECT_DOUBLE_EQ(t.cap->GetLayerThick(CurCalPara()), 0.6);
  {
    CjScope run;
    AddCjLoadOfDais(*run.Model(), CurrentRunContext(), t.cap);
    EXPECT_NEAR(t.cap->CalcuCapSettle(*g_pMainModel, {run.Point(), run.Model(), g_pSoilModel, CurCalPara()}, Code559Use().Table()), s, 0.01 * s);
    EXPECT_EQ(t.cap->m_dSettle, t.cap->CalcuCapSettle(*g_pMainModel, {run.Point(), run.Model(), g_pSoilModel, CurCalPara()}, Code559Use().Table()));
    EXPECT_NEAR(run.Model()->m_aLoad[0]->m_pos.z, -2.0, 1e-12);  // the load returns to the cap base
    // The record with the model that exists; dSettle stays.
    t.cap->m_dSettle = -1;
    auto rec = std::make_unique<DaisSettleRec>();
    t.cap->CalcuSettle(CurrentRunContext(), *rec, run.Model());
    EXPECT_EQ(t.cap->m_dSettle, -1);
    EXPECT_EQ(rec->nLayer, 4);
    EXPECT_NEAR(rec->zn, 2.4, 1e-9);
    EXPECT_NEAR(rec->sigmaC[0], 19 * 12.3, 1e-6);
    EXPECT_NEAR(rec->sumS, sPrime, 0.01 * sPrime);
    EXPECT_DOUBLE_EQ(rec->psi, 1.2);
    EXPECT_NEAR(rec->s, s, 0.01 * s);
    EXPECT_NE(run.Model(), nullptr);
  }
  // Under ACI the same pier: fCJXS 1.0 stands for ψ of Table 5.5.11 and the group keeps its ψe; an
  // entered ψs replaces ψ only.
  t.s.M().m_nCodeType = 2;
  for (const double entered : {1.0, 0.8}) {
    t.s.M().m_pCalPara->fCJXS = entered;
    const double psi = entered == 1.0 ? 1.2 : entered;
    CjScope run;
    AddCjLoadOfDais(*run.Model(), CurrentRunContext(), t.cap);
    EXPECT_NEAR(t.cap->CalcuCapSettle(t.s.M(), {run.Point(), run.Model(), g_pSoilModel, CurCalPara()}, Code559Use().Table()), psi * psiE * sPrime, 0.01 * psi * psiE * sPrime) << entered;
    auto rec = std::make_unique<DaisSettleRec>();  // the record of the reports and the database
    t.cap->CalcuSettle(CurrentRunContext(), *rec, run.Model());
    EXPECT_NEAR(rec->psiE, psiE, 1e-9);
    EXPECT_NEAR(rec->s, t.cap->m_dSettle, 1e-9 * t.cap->m_dSettle) << entered;
  }
}

// Without an installed table ψe comes from the installation's JGJ 94-2008 Appendix E table, not from
// the first cell's coefficients: 0.063 + 1 / (1.411 + 6.114) for sa/d 4, l/d 25, nb 2 (0.344 from the
// cell of sa/d 2, l/d 5), and the pointer is left as it was.
TEST(DaisSettle, PileGroupTableIsReadWhenNoneIsInstalled) {
  SettledCap t;
  g_pCode559 = nullptr;
  EXPECT_NEAR(t.cap->GetPsiE(*g_pMainModel, Code559Use().Table()), 0.063 + 1 / (1.411 + 6.114), 1e-9);
  EXPECT_EQ(g_pCode559, nullptr);
  auto rec = std::make_unique<DaisSettleRec>();
  t.cap->CalcuSettle(CurrentRunContext(), *rec, nullptr);
  EXPECT_NEAR(rec->psiE, 0.063 + 1 / (1.411 + 6.114), 1e-9);
  EXPECT_EQ(g_pCode559, nullptr);
}

// The cap's record builds its settlement model from the run it is handed: with the current model,
// quasi-permanent combination and geology cleared it has the stresses it has with them in place. Under
// the corner of each 1.2 × 1.2 quarter of the pier at z = 0.3 m (m = l/b = 1, n = z/b = 0.25) GB 50007
// Appendix K gives αc = [mn(1 + m² + 2n²) / ((m² + n²)(1 + n²)√(1 + m² + n²)) + atan(m / (n√(1 + m² + n²)))]
// / 2π = (0.32767 + 1.22609) / 2π = 0.24729 (Table K.0.1-1: 0.2486 at n 0.2, 0.2401 at 0.4), so
// σz = 4 αc p0 = 4 × 0.24729 × 100 = 98.92 kPa.
TEST(DaisSettle, RecordIsBuiltFromTheRunItIsHanded) {
  SettledCap t;
  const int saved = g_nQuasiComb;
  g_nQuasiComb = 0;  // a settlement model is built only with a quasi-permanent combination
  auto inPlace = std::make_unique<DaisSettleRec>();
  t.cap->CalcuSettle(CurrentRunContext(), *inPlace, nullptr);
  const CCombKindLists lists = g_CombKindLists;
  const RunContext run = RunContextOf(*g_pMainModel, nullptr, lists, g_nQuasiComb, SoilOfRun());
  auto own = std::make_unique<DaisSettleRec>();
  {
    const NoCurrentRun cleared;
    t.cap->CalcuSettle(run, *own, nullptr);
  }
  ASSERT_EQ(inPlace->nLayer, 4);
  ASSERT_EQ(own->nLayer, inPlace->nLayer);
  for (int i = 0; i < own->nLayer; ++i) EXPECT_DOUBLE_EQ(own->sigmaZ[i], inPlace->sigmaZ[i]) << i;
  EXPECT_NEAR(own->sigmaZ[0], 4 * 0.24729 * 100, 0.01);
  EXPECT_DOUBLE_EQ(own->s, inPlace->s);
  g_nQuasiComb = saved;
}

// sa/d of JGJ 94-2008 5.5.9 by the layout, 2400 × 2400 cap, round 400 piles, l/d 25, Lc/Bc 1, nb 2:
//   regular 2 × 2 at 1600: sa/d 4, C 0.063, 1.411, 6.114: ψe = 0.1959;
//   regular 2 × 2 at 1400: sa/d 3.5, half way between sa/d 3 (0.063, 1.500, 7.822) and 4:
//     C1 1.4555, C2 6.968, ψe = 0.063 + 1 / 8.4235 = 0.1817;
//   one pile moved 200 mm (not a grid): 5.5.10's area form √A/(√n·d) = 2400/800 = 3: ψe = 0.063 + 1/9.322 = 0.1703.
TEST(DaisSettle, RegularLayoutsTakeTheirSpacingOthersTheAreaForm) {
  const struct {
    double half, moved, psiE;
  } cases[] = {{800, 0, 0.063 + 1 / (1.411 + 6.114)},
               {700, 0, 0.063 + 1 / ((1.500 + 1.411) / 2 + (7.822 + 6.114) / 2)},
               {800, 200, 0.063 + 1 / (1.5 + 7.822)}};
  for (const auto& c : cases) {
    SettledCap t;
    CBaseModel& m = t.s.M();
    const double xy[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 4; ++i) m.m_aPile[i]->m_pt = gePoint2d(xy[i][0] * c.half - (i == 3 ? c.moved : 0), xy[i][1] * c.half);
    EXPECT_NEAR(t.cap->GetPsiE(m, Code559Use().Table()), c.psiE, 1e-9) << c.half << " " << c.moved;
  }
}

TEST(DaisSettle, PsiAndPileGroupCoefficientEdges) {
  SettledCap t;
  CCalPara& p = *t.s.M().m_pCalPara;
  p.iEqualActionMethod = 1;
  EXPECT_NEAR(GetSettlePsi(p, 20), 0.45, 1e-12);  // GB 50007 Appendix R between 15 and 25 MPa
  EXPECT_DOUBLE_EQ(t.cap->GetPsiE(t.s.M(), Code559Use().Table()), 1.0);
  p.fCJXS = 0.8;
  EXPECT_DOUBLE_EQ(GetSettlePsi(p, 20), 0.8);
  p.iEqualActionMethod = 0;
  // One pile: nb ≤ 1, ψe = C0 of sa/d 6 (2400 / 400), l/d 25, Lc/Bc 1.
  t.cap->m_aPile.SetSize(1);
  EXPECT_NEAR(t.cap->GetPsiE(t.s.M(), Code559Use().Table()), 0.063, 1e-12);
  t.cap->m_aPile.RemoveAll();
  EXPECT_DOUBLE_EQ(t.cap->GetPsiE(t.s.M(), Code559Use().Table()), 1.0);
}

// Subsoil bearing by GB 50007-2011 5.2.4 with GB 50011 ζa from fk, and the ACI rule.
TEST(DaisBearing, CorrectedAndSeismicValues) {
  OneCap t(8000, 7000, 1000, 600, {{0, 0}}, 400, true);
  CCalPara& p = *t.s.M().m_pCalPara;
  p.istander = 0;
  p.gama = 19, p.gama0 = 18, p.dKZCZLXS = 0;
  p.bSoilCapOption = 1;
  p.fk = 150, p.amb = 0.3, p.amd = 1.6, p.fk_dd = 2.0;
  ApplyDaisDijiCapPara(t.s.M());
  // B 7 m taken as 6: 150 + 0.3 × 19 × 3 + 1.6 × 18 × 1.5; ζa 1.3 (150 is not below 149.999).
  const double fa = 150 + 0.3 * 19 * 3 + 1.6 * 18 * 1.5;
  EXPECT_NEAR(t.cap->m_pDijiCap->fa, fa, 1e-9);
  EXPECT_NEAR(t.cap->m_pDijiCap->faE, 1.3 * fa, 1e-9);
  // A depth below 0.5 m drops the depth term.
  p.fk_dd = 0.3;
  ApplyDaisDijiCapPara(t.s.M());
  EXPECT_NEAR(t.cap->m_pDijiCap->fa, 150 + 0.3 * 19 * 3, 1e-9);
  // The record's own values stay when the option is off.
  p.bSoilCapOption = 0;
  p.fk = 999;
  t.s.M().m_nCodeType = 2;
  ApplyDaisDijiCapPara(t.s.M());
  EXPECT_DOUBLE_EQ(t.cap->m_pDijiCap->fa, 150);
  EXPECT_DOUBLE_EQ(t.cap->m_pDijiCap->faE, 1.33 * 150);
}

}  // namespace

namespace {

// A cap record holding more combination results than the reading cap has slots: the reader stops before
// the results, keeps the fields read and leaves its records as they were.
TEST(DaisArchive, MoreStoredResultsThanRecordsStopsTheReader) {
  const std::filesystem::path file = veza_test::PrivateTemp() / "dais-results.bin";
  {
    CDais stored;
    stored.m_dSelfWeight = 144.0;
    for (int i = 0; i < 3; ++i) stored.m_aCombResult.Add(new CDaisResult());
    CFile f(ToWindowsPath(file.string()).c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&f, CArchive::store);
    stored.Serialize(ar, 20191230);
    ar.Close();
  }
  CDais read;
  for (int i = 0; i < 2; ++i) read.m_aCombResult.Add(new CDaisResult());
  read.m_aCombResult[0]->Navg = -7.0f;
  CFile f(ToWindowsPath(file.string()).c_str(), CFile::modeRead);
  CArchive ar(&f, CArchive::load);
  bool thrown = false;
  try {
    read.Serialize(ar, 20191230);
  } catch (CException* e) {
    thrown = true;
    e->Delete();
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(read.m_dSelfWeight, 144.0);
  EXPECT_EQ(read.m_aCombResult[0]->Navg, -7.0f);
  std::filesystem::remove(file);
}

}  // namespace

namespace {

TEST(DaisQueries, PileEdgeRatioAndReinforcementCode) {
  // 3000 square cap, square piles of 400: one 500 from the edges, one 200 from them.
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {1300, -1000}, {-1000, -1000}, {-1000, 1000}}, 400, false);
  t.cap->CollectPiles(t.s.M());
  const struct {
    int pile;
    double ratio;
  } rows[] = {{0, 2 * 500.0 / 400}, {1, 1.0}, {99, 1.0}};
  for (const auto& r : rows) EXPECT_NEAR(t.cap->GetPileEdgeRatio(t.s.M(), r.pile), r.ratio, 1e-9) << r.pile;
  // A rigid cap on four piles (layout 1): 1 without top steel, 2 with it.
  ASSERT_EQ(t.cap->GetPileLayoutCode(t.s.M()), 1);
  EXPECT_EQ(t.cap->GetDrawReinforceCode(t.s.M()), 1);
  t.cap->m_pSect->Asy_top = 12.0f;
  EXPECT_EQ(t.cap->GetDrawReinforceCode(t.s.M()), 2);
  EXPECT_EQ(t.cap->IsRenfangCheck(t.s.M(), g_CombKindLists), 0);  // no civil-defence combination
}

}  // namespace

namespace {

// Outward offset of the outline: a 2000 × 1000 rectangle grows by d on every side in either orientation.
TEST(DaisQueries, OffsetAreaGrowsBothOrientations) {
  const double d = std::tan(5.0 * M_PI / 180) * 10000;  // φ 20°, piles 10 m: 874.9 mm
  EXPECT_NEAR(d, 874.9, 0.05);
  const gePolygon2d ccw({{1000, -500}, {1000, 500}, {-1000, 500}, {-1000, -500}});
  const gePolygon2d cw({{-1000, -500}, {-1000, 500}, {1000, 500}, {1000, -500}});
  const double grown = (2000 + 2 * d) * (1000 + 2 * d);
  EXPECT_NEAR(DaisOffsetArea(ccw, d), grown, 1e-3);
  EXPECT_NEAR(DaisOffsetArea(cw, d), grown, 1e-3);
  EXPECT_DOUBLE_EQ(DaisOffsetArea(ccw, 0.0), 2e6);
}

// The settlement offset under the Mindlin cap method and the mean base pressure of a rigid cap.
TEST(DaisQueries, OffsetDistanceAndBasePressure) {
  SettledCap t;
  t.s.M().m_aPileDef[0]->F1 = 800;
  g_pSoilModel->m_aBorehole[0]->m_aLayer[0]->m_dPhi = 20.0;
  // The project's soil column template for the friction angle along the piles.
  std::unique_ptr<CSoilData> column(g_pSoilData = new CSoilData);
  column->m_aLayer.Add(new CSoilLayer);
  t.def->npile = 4;
  auto* r = new CDaisResult;
  r->m_nKind = 3;
  r->Navg = 500;
  t.cap->m_aCombResult.Add(r);
  // Equivalent-action method: no offset; 4 × 500 kN over 2.4 × 2.4 m = 347.2 kPa.
  t.s.M().m_pCalPara->nDaisMode = 0;
  EXPECT_EQ(t.cap->GetOffsetDist(t.s.M(), SoilOfRun()), 0.0);
  EXPECT_DOUBLE_EQ(t.cap->GetOffsetArea(t.s.M(), SoilOfRun()), 2400.0 * 2400.0);
  EXPECT_NEAR(t.cap->GetBasePressure(t.s.M(), 0, SoilOfRun()), 2000 / 5.76, 1e-9);
  EXPECT_EQ(t.cap->GetBasePressure(t.s.M(), 1, SoilOfRun()), 0.0);  // no record
  // Mindlin method: φ 20° along the 10 m piles.
  t.s.M().m_pCalPara->nDaisMode = 1;
  const double d = std::tan(5.0 * M_PI / 180) * 10000, a = (2400 + 2 * d) * (2400 + 2 * d);
  EXPECT_NEAR(t.cap->GetOffsetDist(t.s.M(), SoilOfRun()), d, 1e-6);
  EXPECT_NEAR(t.cap->GetOffsetArea(t.s.M(), SoilOfRun()), a, 1e-3);
  EXPECT_NEAR(t.cap->GetAvgBasePress(t.s.M(), 0, SoilOfRun()), 2000 / (a * 1e-6), 1e-6);
  {
    g_nQuasiComb = 0;
    CjScope run;
    AddCjLoadOfDais(*run.Model(), CurrentRunContext(), t.cap);
    EXPECT_NEAR(run.Model()->m_aLoad[0]->m_dLength, std::sqrt(a) * 1e-3, 1e-9);
    EXPECT_NEAR(run.Model()->m_aLoad[0]->m_dP, 2000 / (a * 1e-6), 1e-6);
    g_nQuasiComb = -1;
  }
  g_pSoilData = nullptr;
}

TEST(DaisQueries, PileSizesCapacitiesCentroidAndLoadCentre) {
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}, {-1000, 1000}, {-1000, -1000}, {1000, -1000}}, 400, false);
  CBaseModel& m = t.s.M();
  CPileDef* pd = m.m_aPileDef[0];
  pd->F0 = 100;
  pd->F1 = 800;
  pd->F2 = 300;
  auto* big = new CPileDef;
  big->B = 600;
  big->F1 = 2400;
  m.m_aPileDef.Add(big);
  m.m_aPile[0]->m_nDef = 1;
  gePoint2d c(-7, -7);
  t.cap->CollectPiles(m);
  ASSERT_EQ(t.cap->CalcuPileCenter(m, c), 1);
  // Σ F1·x / Σ F1 = (2400 − 800 − 800 + 800) · 1000 / 4800; y likewise.
  EXPECT_NEAR(c.x, 1600.0 * 1000 / 4800, 1e-9);
  EXPECT_NEAR(c.y, 1600.0 * 1000 / 4800, 1e-9);
  EXPECT_DOUBLE_EQ(t.cap->GetAvgPileD(m), (600 + 3 * 400) / 4.0);
  double ra = 0, f0 = 0, rtg = 0;
  t.cap->GetPileMaxPara(m, g_pSoilModel, &ra, &f0, &rtg);
  EXPECT_EQ(ra, 2400);
  EXPECT_EQ(f0, 100);
  EXPECT_EQ(rtg, 300);  // no self weight without length
  // 1000 kN at (500, −200): the load centre is that point; a small load or another kind gives none.
  t.SetLoad(0, 500, -200, 1000);
  CalcuDaisLoads(m, g_pFsbModel, 0);
  gePoint2d lc(-7, -7);
  ASSERT_EQ(t.cap->CalcuLoadCenter(m, g_pFsbModel, 0, 0, lc), 1);
  EXPECT_NEAR(lc.x, 500, 1e-6);
  EXPECT_NEAR(lc.y, -200, 1e-6);
  lc = gePoint2d(-7, -7);
  EXPECT_EQ(t.cap->CalcuLoadCenter(m, g_pFsbModel, 0, 2, lc), 0);
  EXPECT_EQ(t.cap->CalcuLoadCenter(m, g_pFsbModel, 1, 0, lc), 0);  // the live case is empty
  EXPECT_EQ(lc.x, -7);
  // Without piles: −1 sizes and capacities, untouched outputs.
  t.cap->m_aPile.RemoveAll();
  for (CPile* p : m.m_aPile) p->m_nDais = -1;
  EXPECT_EQ(t.cap->GetAvgPileD(m), -1);
  EXPECT_EQ(t.cap->GetPileMaxRa(m), -1);
  double avg = 9, hi = 9, lo = 9;
  t.cap->GetPileReactions(m, &avg, &hi, &lo, 0);
  EXPECT_EQ(avg + hi + lo, 27);
  EXPECT_EQ(t.cap->CalcuPileCenter(m, c), 0);
  EXPECT_NEAR(c.x, 1600.0 * 1000 / 4800, 1e-9);
}

TEST(DaisQueries, GoverningCombinations) {
  OneCap t(3000, 3000, 1000, 600, {{1000, 1000}}, 400, false);
  const struct {
    float mx, my, mxTop, rs, v;
  } recs[] = {{100, 50, 0, 0.8f, 100}, {80, 70, 0, 0.8f, -300}, {120, 10, 0, 0.9f, 500}};
  for (const auto& r : recs) {
    auto* rec = new CDaisResult;
    rec->Mx = r.mx;
    rec->My = r.my;
    rec->Mx_top = r.mxTop;
    rec->RS_Shear = r.rs;
    rec->V = r.v;
    t.cap->m_aCombResult.Add(rec);
  }
  const int combs[] = {0, 1, 2, 7};  // 7 has no record
  double m2[2] = {};
  int c2[2] = {};
  t.cap->GetMaxBottomMoments(m2, c2, combs, 4);
  EXPECT_EQ(m2[0], 120);
  EXPECT_EQ(c2[0], 2);
  EXPECT_EQ(m2[1], 70);
  EXPECT_EQ(c2[1], 1);
  t.cap->GetMinTopMoments(m2, c2, combs, 4);
  EXPECT_EQ(m2[0], 0);  // top moments all 0: 0, never a bottom moment
  EXPECT_EQ(m2[1], 0);
  double ratio = 0;
  int comb = -1;
  t.cap->GetGoverningShearComb(&ratio, &comb, combs, 4);
  EXPECT_NEAR(ratio, 0.8, 1e-6);
  EXPECT_EQ(comb, 1);  // equal ratios: the larger |V|
}

// Start stiffness of the piles of a rigid cap from the quasi-permanent force: N / n over each pile's
// settlement; an anchor rod 0 with 100·F2 in tension; without force the default stiffness.
TEST(DaisQueries, PileStiffnessFromTheirSettlement) {
  SettledCap t;
  CBaseModel& m = t.s.M();
  m.m_aPileDef[0]->F1 = 800;
  m.m_aPileDef[0]->F2 = 50;
  for (CPile* p : m.m_aPile) p->m_dLength = 10;
  for (int i = 0; i < 8; ++i) {
    auto* mat = new CMaterial;
    mat->E = 30000.0;
    m.m_aMaterial.Add(mat);
  }
  auto* anchor = new CPileDef;
  anchor->B = 200;
  anchor->means = 8;
  anchor->F2 = 70;
  m.m_aPileDef.Add(anchor);
  m.m_aPile[3]->m_nDef = 1;
  t.SetLoad(0, 0, 0, 1600);
  t.SetLoad(1, 0, 0, 400);
  t.Combine({{3, {1.0, 0.5}}});
  ASSERT_EQ(g_nQuasiComb, 0);
  t.cap->CalcuPileSettle(m, g_pFsbModel, g_nQuasiComb, g_pSoilModel);
  const double share = (1600 + 0.5 * 400) / 4.0;
  for (int i = 0; i < 3; ++i) {
    const CPile& p = *m.m_aPile[i];
    ASSERT_GT(p.m_dSettle, 1e-6) << i;
    EXPECT_NEAR(p.m_dKc * p.m_dSettle * 0.001, share, 1e-6 * share) << i;
    EXPECT_NEAR(p.m_dKt, 100 * 50.0, 1e-9);
  }
  EXPECT_EQ(m.m_aPile[3]->m_dKc, 0.0);
  EXPECT_EQ(m.m_aPile[3]->m_dKt, 7000.0);
  // A combination without dead or live load leaves the stiffnesses; no force gives the default.
  m.m_aPile[0]->m_dKc = -1;
  m.m_aLoadComb[0]->arrCoff[0] = 0.05;
  m.m_aLoadComb[0]->arrCoff[1] = 0.05;
  t.cap->CalcuPileSettle(m, g_pFsbModel, g_nQuasiComb, g_pSoilModel);
  EXPECT_EQ(m.m_aPile[0]->m_dKc, -1);
  m.m_aLoadComb[0]->arrCoff[0] = 1.0;
  m.m_aLoad[0]->m_aPointLoad2.RemoveAll();
  m.m_aLoad[1]->m_aPointLoad2.RemoveAll();
  t.cap->CalcuPileSettle(m, g_pFsbModel, g_nQuasiComb, g_pSoilModel);
  EXPECT_EQ(m.m_aPile[0]->m_dKc, m.m_pCalPara->fPILEK);
  EXPECT_EQ(m.m_aPile[3]->m_dKc, 0.0);
  EXPECT_EQ(m.m_aPile[3]->m_dKt, m.m_pCalPara->fPILEK);
}

}  // namespace

namespace {

double FakeDaisPolygonInfo(double*, double*, int64_t*, int64_t* shape) {
  *shape = 2;
  return M_PI / 4;
}

// A marked definition is turned back by the classified angle; an unmarked or axis-parallel one stays.
TEST(DaisDefinition, MarkedOutlineTurnsBackByTheClassifiedAngle) {
  RegisterStandInModule(L"dravo.dll", {{"GetDaisPolygonInfo", reinterpret_cast<void*>(&FakeDaisPolygonInfo)}});
  CDaisDef def;
  def.ns = -1;
  def.nstep = 1;
  def.m_aStep[0] = gePolygon2d({{0, -1000}, {1000, 0}, {0, 1000}, {-1000, 0}});  // square turned by 45°
  EXPECT_EQ(def.NeedRotate(), 1);
  CDaisDef unmarked = def;
  unmarked.ns = 1;
  double a1 = -9, a2 = -9;
  int shape = -9;
  unmarked.RotateToNormal(a1, a2, shape);
  EXPECT_EQ(a1, 0.0);
  EXPECT_EQ(unmarked.m_aStep[0][0].y, -1000);
  def.RotateToNormal(a1, a2, shape);
  EXPECT_NEAR(a1, M_PI / 4, 1e-12);
  EXPECT_EQ(a2, 0.0);  // no second outline
  EXPECT_EQ(shape, 2);
  // (0, −1000) turned by −45°.
  EXPECT_NEAR(def.m_aStep[0][0].x, -1000 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(def.m_aStep[0][0].y, -1000 / std::sqrt(2.0), 1e-9);
  EXPECT_EQ(def.NeedRotate(), 0);
  a1 = a2 = -9;
  def.RotateToNormal(a1, a2, shape);  // four axis-parallel points: nothing asked
  EXPECT_EQ(a1, 0.0);
  EXPECT_EQ(a2, 0.0);
  UnregisterStandInModule(L"dravo.dll");
}

}  // namespace

namespace {

// Compression areas of a 3000 × 3000 × 1000 cap: the column spread by its short side (GB), by the frustum
// of the depth at 1:1 (ACI) or 1:2 (EC2); the pile head spread by its edge ratio squared.
TEST(DaisCompressAreas, ColumnsAndPilesByEdition) {
  OneCap t(3000, 3000, 1000, 500, {{1100, 1100}}, 400, false);
  DaisPileRec pile;
  pile.pile = 0;
  DaisCompressArea a[4];
  struct Case {
    int edition;
    double spread;
  };
  // GB: 500 + 2 × 500; ACI: 500 + 2 × 1000; EC2: 500 + 2 × 500.
  const Case cases[] = {{0, 1500.0 * 1500}, {2, 2500.0 * 2500}, {1, 1500.0 * 1500}};
  for (const Case& c : cases) {
    int n = -1;
    if (c.edition == 0) t.cap->MakeCompressAreas(t.s.M(), {&pile, 1}, a, n, 4);
    if (c.edition == 2) t.cap->MakeCompressAreas_US(t.s.M(), {&pile, 1}, a, n, 4);
    if (c.edition == 1) t.cap->MakeCompressAreas_EU(t.s.M(), {&pile, 1}, a, n, 4);
    ASSERT_EQ(n, 2) << c.edition;
    EXPECT_EQ(a[0].id, 0);
    EXPECT_NEAR(a[0].area, 250000.0, 1e-6);
    EXPECT_NEAR(a[0].netArea, 250000.0, 1e-6);
    EXPECT_NEAR(a[0].spread, c.spread, 1e-6) << c.edition;
    // Square pile of 400, 400 from the edges: k = 2 × 400 / 400 = 2.
    EXPECT_EQ(a[1].id, 20000);
    EXPECT_NEAR(a[1].area, 160000.0, 1e-6);
    EXPECT_NEAR(a[1].spread, 640000.0, 1e-6);
  }
  // The column 1000 right of the centre: the ACI frustum reaches the edge and takes the whole cap; under GB
  // the spread x from 250 is cut at the edge 1500: 1250 by 1500.
  CColumn* col = t.s.M().m_aColumn[0];
  col->m_pt = col->m_ptCenter = gePoint2d(1000, 0);
  t.s.M().m_aZivNode[0]->SetPos(1000, 0, 0);
  int n = 0;
  t.cap->MakeCompressAreas_US(t.s.M(), {&pile, 1}, a, n, 4);
  EXPECT_NEAR(a[0].spread, 9.0e6, 1e-6);
  t.cap->MakeCompressAreas(t.s.M(), {&pile, 1}, a, n, 4);
  EXPECT_NEAR(a[0].spread, 1250.0 * 1500, 1e-6);
  // A 400 × 600 column in the middle under GB: (400 + 800) × (600 + 800).
  col->m_pt = col->m_ptCenter = gePoint2d(0, 0);
  t.s.M().m_aZivNode[0]->SetPos(0, 0, 0);
  CColumnDef* cd = t.s.M().m_aColumnDef[0];
  cd->B = cd->b = 400;
  cd->H = cd->h = 600;
  cd->sect.SetShapeValue(1, 400, 600, 0, 0, 0, 0, 0, 0, 0, 0);
  t.cap->MakeCompressAreas(t.s.M(), {&pile, 1}, a, n, 4);
  EXPECT_NEAR(a[0].area, 240000.0, 1e-6);
  EXPECT_NEAR(a[0].spread, 1680000.0, 1e-6);
  // The buffer bounds the records.
  t.cap->MakeCompressAreas(t.s.M(), {&pile, 1}, a, n, 1);
  EXPECT_EQ(n, 1);
}

}  // namespace

namespace {

// Members connected by their nodes; piles under the member outlines within half the pile size less 5 mm.
TEST(DaisMembers, ConnectedAndSingleBodySupport) {
  OneCap t(3000, 3000, 1000, 500, {}, 400, true);
  EXPECT_EQ(t.cap->IsMembersConnected(t.s.M()), 1);
  EXPECT_EQ(t.cap->IsSingleBodySupport(t.s.M()), 1);  // no pile fails
  CBaseModel& m = t.s.M();
  struct Case {
    double x;
    int single;
  };
  // Round pile of 400 under the 500 column: tolerance 200 − 5 = 195 beyond its face at 250.
  const Case cases[] = {{0.0, 1}, {440.0, 1}, {450.0, 0}};
  auto* pile = new CPile();
  pile->m_nDef = 0;
  pile->m_nDais = 0;
  m.m_aPile.Add(pile);
  t.cap->m_aPile.Add(0);
  for (const Case& c : cases) {
    pile->m_pt = gePoint2d(c.x, 0);
    EXPECT_EQ(t.cap->IsSingleBodySupport(m), c.single) << c.x;
  }
  // A second column on a node of its own: two groups.
  AddZivNode(m, 1, 1000, 0);
  CColumn* c = AddColumn(m, 1, 0, 1, 1000, 0);
  t.cap->m_aColumn.Add(1);
  pile->m_pt = gePoint2d(0, 0);
  EXPECT_EQ(t.cap->IsMembersConnected(m), 0);
  EXPECT_EQ(t.cap->IsSingleBodySupport(m), 0);
  // Both on the first node: one group.
  c->m_nZivNode = 0;
  EXPECT_EQ(t.cap->IsMembersConnected(m), 1);
  t.cap->m_aColumn.RemoveAll();
  EXPECT_EQ(t.cap->IsMembersConnected(m), 0);
  EXPECT_EQ(t.cap->IsSingleBodySupport(m), 0);
}

}  // namespace

namespace {

// Two round piles of 600 at 1800 centres under a 3000 × 1000 × 1200 cap and a 500 column: clear span
// 1800 − 0.8 × 600 = 1320 (EC2 the centre distance); the faces x = ±250 lie 650 from the far pile centre,
// 650 − 240 = 410 from its equivalent face.
TEST(DaisTwoPileSections, FacesSpansAndTheDeepMemberRule) {
  OneCap t(3000, 1000, 1200, 500, {{-900, 0}, {900, 0}}, 600, true);
  t.s.M().m_pCalPara->iTwoPileDaisMethod = 2;
  t.cap->m_nCalcuType = 3;
  t.cap->CollectPiles(t.s.M());
  DaisPileRec piles[2];
  int np = 0;
  ASSERT_EQ(t.cap->MakePileBuffer(t.s.M(), piles, np, 2), 1);
  DaisTwoPileSect s[4];
  struct Case {
    int edition;
    double span;
  };
  const Case cases[] = {{0, 1320.0}, {2, 1320.0}, {1, 1800.0}};
  for (const Case& c : cases) {
    int n = 0;
    if (c.edition == 0) t.cap->MakeTwoPileSects(t.s.M(), piles, s, n, 4);
    if (c.edition == 2) t.cap->MakeTwoPileSects_US(t.s.M(), piles, s, n, 4);
    if (c.edition == 1) t.cap->MakeTwoPileSects_EU(t.s.M(), piles, s, n, 4);
    ASSERT_EQ(n, 2) << c.edition;  // the y faces run along the pile line
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(s[i].kind, 0);
      EXPECT_NEAR(s[i].ln, c.span, 1e-9);
      EXPECT_NEAR(s[i].a, 410.0, 1e-9);
      EXPECT_NEAR(s[i].width, 1000.0, 1e-6);
      EXPECT_NEAR(s[i].h0, 1140.0, 1e-6);  // ordinary beam: 1200 − 60
      EXPECT_NEAR(s[i].as, 60.0, 1e-9);
    }
    EXPECT_NEAR(s[0].line.Point1().x, 250.0, 1e-9);
  }
  // Setting 0 with l0/h = 1.15 × 1320 / 1200 < 2: a deep member, as 0.1 h and h0 0.9 h.
  t.s.M().m_pCalPara->iTwoPileDaisMethod = 0;
  int n = 0;
  t.cap->MakeTwoPileSects(t.s.M(), piles, s, n, 4);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(s[0].as, 120.0, 1e-9);
  EXPECT_NEAR(s[0].h0, 1080.0, 1e-9);
  n = 0;
  t.cap->MakeTwoPileSects_US(t.s.M(), piles, s, n, 4);
  EXPECT_NEAR(s[0].h0, 1140.0, 1e-6);  // not under ACI
  // A column wider than the pile span: no face counts; the middle section with shear span 1.5 × 1140.
  CColumnDef* cd = t.s.M().m_aColumnDef[0];
  cd->B = cd->H = cd->b = cd->h = 2000;
  cd->sect.SetShapeValue(1, 2000, 2000, 0, 0, 0, 0, 0, 0, 0, 0);
  n = 0;
  t.cap->MakeTwoPileSects(t.s.M(), piles, s, n, 4);
  EXPECT_EQ(n, 0);
  t.cap->MakeTwoPileMidSect(t.s.M(), piles, s, n, 4);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(s[0].kind, 3);
  EXPECT_EQ(s[0].side, 0);
  EXPECT_NEAR(s[0].a, 1710.0, 1e-6);
  EXPECT_NEAR(s[0].h0, 1080.0, 1e-9);
}

}  // namespace

#include "reports/dais/CDaisTxt.h"
#include "tests/analysis/reports/MemFile.h"

// Square piles of 400 at (±600, ±600) under a 2200 × 2200 × 1000 cap (cover 50: h0 = 1000 − 60 = 940) round a
// 600 column, 8000 kN: the clear distance 600 − 200 − 300 = 100 lies below dCtrlLambda·h0 = 0.25 × 940 = 235,
// so all four piles count inside the cone and no column punching body forms. Both books say why instead of an
// empty table; with dCtrlLambda 0 the clause's check prints its row for Z-1.
TEST(DaisDesign, ColumnPunchingWithEveryPileInTheConeSaysItIsNotRequired) {
  const struct Case {
    double ctrl;
    const char* zh;
    const char* en;
  } cases[] = {{0.25, "  承台的桩均在柱(墙)冲切破坏锥体内(含距冲切边缘不大于λ*h0=235mm的桩，临界冲跨比[λ]=0.25)，Fl=0，不需验算\n",
                "  The piles of the cap all lie within the column (wall) punching cone (with those within λ*h0 = 235 mm of "
                "its loaded edge, critical punching span ratio[λ] = 0.25), Fl = 0: not required\n"},
               {0.0, nullptr, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ctrl);
    OneCap k(2200, 2200, 1000, 600, {{600, 600}, {-600, 600}, {-600, -600}, {600, -600}}, 400, false);
    k.s.M().m_pCalPara->Safety = 1.0f;
    k.s.M().m_pCalPara->dCtrlLambda = c.ctrl;
    k.SetLoad(0, 0, 0, 8000);
    k.Combine({{1, {1.0, 0.0}}});
    const RunContext run = RunContextOf(k.s.M(), g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun());
    DesignAllDais(run);
    MemFile zh, en;
    CDaisTxt().WriteColumnPunchTable(run, zh.fp(), *k.cap);
    CDaisTxt_EN().WriteColumnPunchTable(run, en.fp(), *k.cap);
    if (c.zh != nullptr) {
      EXPECT_EQ(zh.text(), std::string(c.zh) + "\n");
      EXPECT_EQ(en.text(), std::string(c.en) + "\n");
    } else {
      for (MemFile* f : {&zh, &en}) {
        EXPECT_NE(f->text().find("\n  Z-1 "), std::string::npos) << f->text();
        EXPECT_EQ(f->text().find("λ*h0"), std::string::npos) << f->text();
      }
    }
  }
}
