// The statics of each member's design: footing and strip pressures integrated against their loads by hand,
// beams' spans against their pressures and loads, and a member that pulls or misses its load named by
// member and combination.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/members/diliang/DiliangFixture.h"
#include "analysis/members/duji/OneFooting.h"
#include "analysis/members/laliang/TieBeamModel.h"
#include "analysis/members/tiaoji/StripModel.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "loads/RegionLoads.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/DujiLoads.h"
#include "members/duji/DujiSteps.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/TiaojiDesign.h"
#include "members/tiaoji/TiaojiSteps.h"
#include "model/CCalPara.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CLineLoad.h"
#include "model/CPointLoad.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/RunContext.h"
#include "reports/summary/MemberStatics.h"
#include "stages/SoilOfRun.h"
#include "winapi/TextCodec.h"

namespace {

// 2400 × 2400 footing on the column of OneFooting: 1.0·dead + 1.0·live, 1600 kN.
struct Footing : OneFooting {
  explicit Footing(double side = 2400) : OneFooting(2, {{side, side, 700}}) {}
  void Run() {
    Combine({{2, {1.0, 1.0}}});
    DesignAllDuji(RunContextOf(*g_pCurModel, g_pFsbModel, g_CombKindLists, g_nQuasiComb, SoilOfRun()));
  }
  CDujiResult& R() { return *f->GetResult(0, 1); }
};

// A strip 2000 wide under a 240 wall on a 6 m line; 1.3·150 + 1.5·30 = 240 kN/m, the wall e off the axis.
struct Strip {
  MainModelScope s;
  StripModel b{s.M()};
  CTiaoji* t = nullptr;
  explicit Strip(double ec) {
    CBaseModel& m = s.M();
    CCalPara& p = *m.m_pCalPara;
    p.nBetonLevel[CCalPara::kTJ] = 20;
    p.nSteelLevel[CCalPara::kTJ] = 3;
    p.nBHC[CCalPara::kTJ] = 40;
    b.Node(0, 0);
    b.Node(6000, 0);
    const int line = b.Line(0, 1, 240);
    t = b.Strip(line, b.Def(2000, 500, 2));
    t->ec = ec;
    b.Cases({101, 102});
    b.LineLoad(0, line, 0, 1, 150.0);
    b.LineLoad(1, line, 0, 1, 30.0);
    b.Comb({1.3, 1.5});
    b.Results();
    DesignAllTiaoji(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData}));
  }
  CTiaojiResult& R() { return *t->GetResult(0, 1); }
};

std::string Text(const StaticsFault& f, bool english) {
  const CString t = StaticsFaultText(f, english);
  return WideToUtf8(t.GetString());
}

TEST(MemberStatics, FootingPressuresHoldTheirLoadWithinAndBeyondTheKern) {
  struct Case {
    const char* name;
    double n, my;  // dead case at the node; live 400 kN stays
  };
  // e = 200/1600 = 0.125 m < b/6 = 0.4: the plane holds N = A·Σp/4 and My = A·hx·(p1 + p4 − p2 − p3)/12;
  // 1000 + 400 kN with 1200 kN·m, e = 0.857 m > 0.4: lifted off, N = A·pavg.
  const Case cases[] = {{"centric", 1200, 0}, {"within the kern", 1200, 200}, {"beyond the kern", 1000, 1200}};
  for (const Case& k : cases) {
    Footing t;
    t.SetNodeLoad(0, 0, k.n, 0, k.my);
    t.Run();
    const CDujiResult& r = t.R();
    EXPECT_TRUE(FindStaticsFaults(t.s.M()).empty()) << k.name;
    if (k.my < 1000) {
      // By hand from the corners: 2.4·2.4 = 5.76 m², hx 1.2 m.
      const float* p = r.m_fPCorner;
      EXPECT_NEAR(5.76 * (p[0] + p[1] + p[2] + p[3]) / 4, k.n + 400, 0.005 * (k.n + 400)) << k.name;
      EXPECT_NEAR(5.76 * 1.2 * (p[0] + p[3] - p[1] - p[2]) / 12, k.my, 0.005 * 1600 * 1.2) << k.name;
    } else {
      EXPECT_GT(r.m_fZeroArea, 0.0f);
      EXPECT_NEAR(5.76 * r.m_fPavg, 1400, 7.0);
    }
  }
}

TEST(MemberStatics, AFootingWhosePressuresMissTheirLoadOrPullIsNamed) {
  Footing t;
  t.SetNodeLoad(0, 0, 1200, 0, 200);
  t.Run();
  CDujiResult& r = t.R();
  const CDujiResult kept = r;
  // The base short of 1 % of N: Σp·A 1584 kN against 1600.
  for (float& p : r.m_fPCorner) p *= 0.99f;
  std::vector<StaticsFault> f = FindStaticsFaults(t.s.M());
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(f[0].kind, StaticsFault::kForce);
  EXPECT_NEAR(f[0].load, 1600, 1e-6);
  EXPECT_NEAR(f[0].fromPressure, 1584, 1.0);
  EXPECT_NE(Text(f[0], false).find("构件DJ-1，组合1"), std::string::npos) << Text(f[0], false);
  EXPECT_NE(Text(f[0], true).find("member DJ-1, combination 1"), std::string::npos) << Text(f[0], true);
  // The moment dropped: an even base under 200 kN·m.
  r = kept;
  const float mean = (r.m_fPCorner[0] + r.m_fPCorner[1] + r.m_fPCorner[2] + r.m_fPCorner[3]) / 4;
  for (float& p : r.m_fPCorner) p = mean;
  f = FindStaticsFaults(t.s.M());
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].kind, StaticsFault::kMomentY);
  EXPECT_NEAR(f[0].load, 200, 1e-6);
  // A corner that pulls.
  r = kept;
  r.m_fPmin = -20.0f;
  f = FindStaticsFaults(t.s.M());
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].kind, StaticsFault::kTension);
  EXPECT_NE(Text(f[0], false).find("拉应力"), std::string::npos);
}

TEST(MemberStatics, StripPressuresHoldTheirLoadWithinAndBeyondTheKern) {
  // e 0.2 m < b/6 = 0.333: pk = 120 ± 240·0.2·6/4 = 120 ± 72; e 0.5 m: a = 0.5, pk,max = 2·240/1.5 = 320.
  const double cases[][3] = {{0, 120, 120}, {200, 192, 48}};
  for (const auto& k : cases) {
    Strip s(k[0]);
    EXPECT_NEAR(s.R().m_fPkMax, k[1], 0.2) << k[0];
    EXPECT_NEAR(s.R().m_fPkMin, k[2], 0.2) << k[0];
    for (const StaticsFault& f : FindStaticsFaults(s.s.M())) ADD_FAILURE() << k[0] << " " << Text(f, true);
  }
  // Beyond the kern, e 0.5 m: the triangle 320·(0.5 − y)/1.5 (y from the heavy edge's side, wall at y = −0.5,
  // faces at −0.62 and −0.38): beyond the far face ∫0^0.88 213.33·(0.88 − v)·v dv = 213.33·0.88³/6 = 24.23 kN·m/m.
  Strip s(500);
  EXPECT_NEAR(s.R().m_fPkMax, 320, 0.2);
  EXPECT_NEAR(s.R().m_fPkMin, 0, 0.2);
  const std::vector<StaticsFault> f = FindStaticsFaults(s.s.M());
  if (std::fabs(s.R().m_fM - 24.23) <= 0.005 * 24.23) {
    EXPECT_TRUE(f.empty()) << Text(f.front(), true);
  } else {
    // The design moment of a plane that pulls (120 − 180·y: 21.71) is named against the triangle's.
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].kind, StaticsFault::kFaceMoment);
    EXPECT_NEAR(f[0].load, 24.23, 0.02);
    EXPECT_NEAR(f[0].fromPressure, s.R().m_fM, 1e-6);
  }
}

TEST(MemberStatics, AStripBeyondItsKernOnAPlaneThatPullsIsNamed) {
  Strip s(500);
  // The plane of the cells kept whole: 120 ± 240·0.5·6/4 = 300 and −60 kPa.
  std::vector<TiaojiCell> cells(kTiaojiCellCapacity);
  const int count = s.t->MakeBaseGrid(s.s.M(), cells.data());
  double matrix[9];
  MakeRigidBaseMatrix(cells.data(), count, matrix);
  CalcuTiaojiPressure(cells.data(), count, matrix, 240, 240 * 0.5, &s.R(), false);
  EXPECT_NEAR(s.R().m_fPkMin, -60, 0.5);
  const std::vector<StaticsFault> f = FindStaticsFaults(s.s.M());
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(f[0].kind, StaticsFault::kTension);
  EXPECT_NE(Text(f[0], false).find("构件TJ-1，组合1"), std::string::npos) << Text(f[0], false);
  // The moment of the wall dropped: an even 120 kPa under 120 kN·m/m.
  s.R().m_fPkMax = s.R().m_fPkMin = s.R().m_fPk1 = s.R().m_fPk2 = 120.0f;
  const std::vector<StaticsFault> g = FindStaticsFaults(s.s.M());
  ASSERT_FALSE(g.empty());
  EXPECT_EQ(g[0].kind, StaticsFault::kMomentY);
  EXPECT_NEAR(g[0].load, 120, 1e-6);
}

TEST(MemberStatics, AStripWhoseDesignMomentLeavesItsPressuresIsNamed) {
  // Centric, 120 kPa: beyond the face at 0.12 m, 120·0.88²/2 = 46.46 kN·m/m; the design moment halved.
  Strip s(0);
  EXPECT_NEAR(s.R().m_fM, 120 * 0.88 * 0.88 / 2, 0.05);
  s.R().m_fM /= 2;
  const std::vector<StaticsFault> f = FindStaticsFaults(s.s.M());
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].kind, StaticsFault::kFaceMoment);
  EXPECT_NEAR(f[0].load, 46.46, 0.05);
  EXPECT_NE(Text(f[0], false).find("墙边截面设计弯矩"), std::string::npos);
}

}  // namespace

namespace {

// A foundation beam 6 m long, 500 wide, under a wall of 30 kN/m in the live case: base pressure 100 kPa
// gives w = 100·0.5 − 30 = 20 kN/m upwards; V = −60 + 20·x, M = 40 − 60·x + 10·x² at the nine stations.
struct SoilBeam : DiliangScene {
  CDiliang* d = nullptr;
  SoilBeam() {
    const int a = Node(0, 0), b = Node(6000, 0);
    Def(500, 1000);
    d = M().m_aDiliang[Beam(a, b, Axis(), 0, 6)];
    Cases({102});
    auto* wall = new CLineLoad();
    wall->nLine = d->ngrid;
    wall->dN = 30.0;
    M().m_aLoad[0]->m_aLineLoad2.Add(wall);
    AddComb(M(), 1, {1.0});
    CDiliangResult& r = R();
    for (int j = 0; j < 9; ++j) {
      const double x = 0.75 * j;
      r.m_dP[j] = 100.0;
      r.m_dV[j] = -60.0 + 20.0 * x;
      r.m_dM[j] = 40.0 - 60.0 * x + 10.0 * x * x;
    }
  }
  // A square column of side b at a node.
  void Column(int node, int b) {
    auto* def = new CColumnDef;
    def->k = 1, def->b = b, def->h = b, def->B = b, def->H = b;
    def->sect.SetShapeValue(1, b, b, 0, 0, 0, 0, 0, 0, 0, 0);
    def->m_nID = static_cast<int>(M().m_aColumnDef.GetSize());
    auto* c = new CColumn;
    c->m_nZivNode = node;
    c->m_nDef = static_cast<int>(M().m_aColumnDef.Add(def));
    c->m_nIndex = static_cast<int>(M().m_aColumn.Add(c));
    M().m_aZivNode.GetAt(node)->AddColumnToNode(c->m_nIndex);
    c->CalcuColumnCenterPos(M());
  }
  CDiliangResult& R() {
    while (d->m_aCaseResult.GetSize() < 1) d->m_aCaseResult.Add(new CDiliangResult());
    return *d->m_aCaseResult[0];
  }
  std::vector<StaticsFault> Faults() {
    const RunContext run = RunContextOf(M(), nullptr, g_CombKindLists, -1, SoilOfRun());
    return FindStaticsFaults(run);
  }
};

TEST(MemberStatics, AFoundationBeamSpanHoldsItsPressuresWallAndShears) {
  SoilBeam b;
  for (const StaticsFault& f : b.Faults()) ADD_FAILURE() << Text(f, true);
  // The wall left out of the pressures: 60 kPa gives w = 0, against the shears' change of 120 kN.
  for (double& p : b.R().m_dP) p = 60.0;
  std::vector<StaticsFault> f = b.Faults();
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].kind, StaticsFault::kSpanShear);
  EXPECT_NEAR(f[0].fromPressure, 120.0, 1e-9);
  EXPECT_NEAR(f[0].load, 0.0, 1e-9);
  EXPECT_NE(Text(f[0], false).find("构件DL-1，组合1"), std::string::npos) << Text(f[0], false);
  // Pressures mended, the end moment dropped: M8 − M0 = 0 − 40 against ∫V = −60·6 + 10·36 = 0.
  for (double& p : b.R().m_dP) p = 100.0;
  b.R().m_dM[8] = 0.0;
  f = b.Faults();
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].kind, StaticsFault::kSpanMoment);
  EXPECT_NEAR(f[0].fromPressure, -40.0, 1e-9);
  EXPECT_NEAR(f[0].load, 0.0, 1e-6);
}

// A 600 column at the start: its face at x = 0.3 m holds M = 40 − 18 + 0.9 = 22.9 kN·m and V = −60 + 6 = −54 kN,
// which the design takes at the station within it.
TEST(MemberStatics, AFoundationBeamTakesAtTheColumnFaceWhatItsPressuresGive) {
  SoilBeam b;
  b.Column(b.d->m_nBg, 600);
  double m[9], v[9];
  for (int j = 0; j < 9; ++j) m[j] = b.R().m_dM[j], v[j] = std::fabs(b.R().m_dV[j]);
  b.d->AdjustSectForces(b.M(), m);
  b.d->AdjustSectForces(b.M(), v);
  EXPECT_NEAR(m[0], 22.9, 1e-9);
  EXPECT_NEAR(v[0], 54.0, 1e-9);
  for (const StaticsFault& f : b.Faults()) ADD_FAILURE() << Text(f, true);
  // A station beside the face off its parabola by 5 kN·m: the face moment comes from station 0, the nearer one,
  // and stays 22.9.
  b.R().m_dM[1] += 5.0;
  for (const StaticsFault& f : b.Faults()) ADD_FAILURE() << Text(f, true);
  b.R().m_dM[1] -= 5.0;
  // Its shear off by 5 kN instead (−45 + 5): the design's load between stations 0 and 1 holds their shears,
  // q = 50 − (−40 + 60) / 0.75 = 23.333 kN/m, so at the face V = −60 + (50 − 23.333) · 0.3 = −52 kN and
  // M = 40 − 18 + 26.667 · 0.3² / 2 = 23.2 kN·m, against 54 and 22.9 of the wall's 30 kN/m; the span's
  // ∫V by Simpson's rule gains 4 · 5 · 0.75 / 3 = 5 kN·m against M8 − M0 = 0.
  b.R().m_dV[1] += 5.0;
  const std::vector<StaticsFault> f = b.Faults();
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].kind, StaticsFault::kSpanMoment);
  EXPECT_NEAR(f[0].load, 5.0, 1e-9);
  EXPECT_EQ(f[1].kind, StaticsFault::kColumnFaceMoment);
  EXPECT_NEAR(f[1].fromPressure, 23.2, 1e-9);
  EXPECT_NEAR(f[1].load, 22.9, 1e-6);
  EXPECT_NE(Text(f[1], false).find("柱边截面设计弯矩"), std::string::npos) << Text(f[1], false);
  EXPECT_EQ(f[2].kind, StaticsFault::kColumnFaceShear);
  EXPECT_NEAR(f[2].fromPressure, 52.0, 1e-9);
  EXPECT_NEAR(f[2].load, 54.0, 1e-6);
  EXPECT_NE(Text(f[2], false).find("柱边截面设计剪力"), std::string::npos) << Text(f[2], false);
}

// The same beam with 200 kPa at station 0 and 100 kPa from station 1 on: w = 70 − 66.667·x up to x = 0.75,
// then 20 kN/m. V = −60 + 70·x − 33.333·x² and M = 40 − 60·x + 35·x² − 11.111·x³ up to 0.75 (V = −26.25,
// M = 10 there), then V = −26.25 + 20·(x − 0.75), M = 10 − 26.25·(x − 0.75) + 10·(x − 0.75)². At the 600
// column's face, x = 0.3: V = −60 + 21 − 3 = −42 kN, M = 40 − 18 + 3.15 − 0.3 = 24.85 kN·m, which the design
// takes at station 0. The cubic through stations 0 … 3 would read V −43.05 and M 25.7875: the pressure
// turns at station 1.
TEST(MemberStatics, AFoundationBeamsDesignTakesTheColumnFaceByStaticsWhereThePressureTurns) {
  SoilBeam b;
  b.Column(b.d->m_nBg, 600);
  CDiliangResult& r = b.R();
  for (int j = 0; j < 9; ++j) {
    const double x = 0.75 * j, e = x - 0.75;
    r.m_dP[j] = j == 0 ? 200.0 : 100.0;
    r.m_dV[j] = j == 0 ? -60.0 : -26.25 + 20.0 * e;
    r.m_dM[j] = j == 0 ? 40.0 : 10.0 - 26.25 * e + 10.0 * e * e;
  }
  const int list[1] = {0};
  int comb[9];
  double v[9], t[9], mx[9];
  b.d->GetMaxVWithComb(b.M(), v, t, comb, list, 1);
  b.d->GetMaxMWithComb(b.M(), mx, comb, list, 1);
  EXPECT_NEAR(v[0], 42.0, 1e-9);
  EXPECT_NEAR(mx[0], 24.85, 1e-9);
  // The stations outside the column keep their own values.
  EXPECT_NEAR(v[1], 26.25, 1e-9);
  EXPECT_NEAR(mx[1], 10.0, 1e-9);
  EXPECT_NEAR(v[8], 78.75, 1e-9);
}

// The beam's parabola under 1.0 and under 0.5 times its case: the face moments are 22.9 and 11.45 kN·m, the
// largest 22.9 of the first combination, and none below zero. The stations' envelope, which starts at zero,
// holds 40, 0.625, 0 and 0 at stations 0 … 3 for the largest moment: through it the face would read
// 0.416 · 40 + 0.832 · 0.625 = 17.16, which no combination gives.
TEST(MemberStatics, AFoundationBeamsDesignEnvelopeTakesEachCombinationsFaceValue) {
  SoilBeam b;
  b.Column(b.d->m_nBg, 600);
  AddComb(b.M(), 1, {0.5});
  const int list[2] = {0, 1};
  int comb[9];
  double mx[9], mn[9], v[9], t[9];
  b.d->GetMaxMWithComb(b.M(), mx, comb, list, 2);
  EXPECT_NEAR(mx[0], 22.9, 1e-9);
  EXPECT_EQ(comb[0], 0);
  b.d->GetMinMWithComb(b.M(), mn, comb, list, 2);
  EXPECT_NEAR(mn[0], 0.0, 1e-9);
  b.d->GetMaxVWithComb(b.M(), v, t, comb, list, 2);
  EXPECT_NEAR(v[0], 54.0, 1e-9);
  EXPECT_EQ(comb[0], 0);
}

// A tie beam 300 × 600 fixed at both ends over 6 m: q = 4.5 + 10 = 14.5 kN/m in the dead case, ends
// qL/2 = 43.5 kN, V = 43.5 − 14.5·x, M = −43.5 + 43.5·x − 7.25·x².
TEST(MemberStatics, ATieBeamHandsItsLoadToItsEnds) {
  MainModelScope s;
  TieBeamModel b(s.M());
  const int a = b.Node(0, 0), e = b.Node(6000, 0);
  CLaliang* t = b.Tie(b.Line(a, e, 0), b.Def(300, 600), 10.0);
  b.Cases({101});
  b.Comb({1.0});
  CLaliangResult& r = *t->m_arrCaseResult[0];
  r.m_dVEndI = r.m_dVEndJ = 43.5;
  for (int j = 0; j < 9; ++j) {
    const double x = 0.75 * j;
    r.m_dV[j] = 43.5 - 14.5 * x;
    r.m_dM[j] = -43.5 + 43.5 * x - 7.25 * x * x;
  }
  const RunContext run = RunContextOf(s.M(), nullptr, g_CombKindLists, -1, SoilOfRun());
  for (const StaticsFault& f : FindStaticsFaults(run)) ADD_FAILURE() << Text(f, true);
  // The added dead load left out of one end: 43.5 + 13.5 = 57 kN against 87.
  r.m_dVEndJ = 13.5;
  std::vector<StaticsFault> f = FindStaticsFaults(run);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].kind, StaticsFault::kEndLoads);
  EXPECT_NEAR(f[0].fromPressure, 57.0, 1e-9);
  EXPECT_NEAR(f[0].load, 87.0, 1e-9);
  EXPECT_NE(Text(f[0], true).find("member LL-1, combination 1"), std::string::npos) << Text(f[0], true);
  // Its shears carrying the self weight alone: V8 − V0 = −4.5·6 = −27 against −87.
  r.m_dVEndJ = 43.5;
  for (int j = 0; j < 9; ++j) r.m_dV[j] = 13.5 - 4.5 * 0.75 * j;
  f = FindStaticsFaults(run);
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(f.back().kind, StaticsFault::kSpanShear);
  EXPECT_NEAR(f.back().fromPressure, -27.0, 1e-9);
  EXPECT_NEAR(f.back().load, -87.0, 1e-9);
}

}  // namespace

namespace {

// A 2000 × 2000 footing analysed by four plates 1000 × 1000 (centres at ±0.5 m), no self weight: dead
// 1200 kN with My 200 kN·m on pressures 400 (x > 0) and 200 kPa, live 400 kN on 100 kPa; the combination
// 1.0 D + 1.0 L holds N = 2·1·(500 + 300) = 1600 kN and My = 2·1·0.5·(500 − 300) = 200 kN·m.
struct PlateFooting : OneFooting {
  PlateFooting() : OneFooting(2, {{2000, 2000, 500}}) {
    f->m_bFeaPlate = 1;
    f->m_dSelfWeight = 0.0;
    SetNodeLoad(0, 0, 1200, 0, 200);
    for (double x : {-500.0, 500.0})
      for (double y : {-500.0, 500.0}) Plate(x, y);
    Combine({{1, {1.0, 1.0}}});
    Press(400, 200);
    CalcuAllDujiLoads(s.M(), nullptr);
  }
  void Plate(double x, double y) {
    auto* p = new CFeaPlate();
    const int k = static_cast<int>(s.M().m_aFeaPlate.Add(p));
    p->m_nIndex = k;
    p->m_nOwner = 20000;
    p->m_pt = gePoint2d(x, y);
    p->m_dArea = 1e6;
    f->m_aPlate.Add(k);
  }
  // Dead pressures right (x > 0) and left; live 100 kPa everywhere.
  void Press(double right, double left) {
    for (CFeaPlate* p : s.M().m_aFeaPlate) {
      while (p->m_aCaseResult.GetSize() < 2) p->m_aCaseResult.Add(new CFeaPlateResult());
      p->m_aCaseResult[0]->dValue[0] = p->m_pt.x > 0 ? right : left;
      p->m_aCaseResult[1]->dValue[0] = 100.0;
    }
  }
};

TEST(MemberStatics, APlateFootingsPressuresHoldItsLoadAndMoment) {
  PlateFooting t;
  for (const StaticsFault& f : FindStaticsFaults(t.s.M())) ADD_FAILURE() << Text(f, true);
  // The moment dropped: 300 kPa under every plate.
  t.Press(300, 300);
  std::vector<StaticsFault> f = FindStaticsFaults(t.s.M());
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].kind, StaticsFault::kMomentY);
  EXPECT_NEAR(f[0].fromPressure, 0.0, 1e-9);
  EXPECT_NEAR(f[0].load, 200.0, 1e-9);
  // The live load lost from the right: 2·1·(400 + 200) + 2·1·100 = 1400 kN.
  t.Press(400, 200);
  for (CFeaPlate* p : t.s.M().m_aFeaPlate)
    if (p->m_pt.x > 0) p->m_aCaseResult[1]->dValue[0] = 0.0;
  f = FindStaticsFaults(t.s.M());
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(f[0].kind, StaticsFault::kForce);
  EXPECT_NEAR(f[0].fromPressure, 1400.0, 1e-9);
  EXPECT_NEAR(f[0].load, 1600.0, 1e-6);
  EXPECT_NE(Text(f[0], true).find("member DJ-1, combination 1"), std::string::npos) << Text(f[0], true);
  // A plate that pulls under the same resultant: 800 and −200 kPa hold My = 2·0.5·1000 = 1000 against 200,
  // and the soil cannot take −200 + 100 = −100 kPa.
  t.Press(800, -200);
  f = FindStaticsFaults(t.s.M());
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(f[0].kind, StaticsFault::kTension);
  EXPECT_NEAR(f[0].fromPressure, -100.0, 1e-9);
}

}  // namespace

namespace {

// A raft's region 4 × 4 m about (2000, 2000) on four plates 2 × 2 m, 400 kN at (1000, 2000) in the live case
// (My = 400 · −1.0 = −400 kN·m about the centre): 50 kPa under the two plates at x < 2000 and none under the
// others hold N = 2 · 4 · 50 = 400 kN and My = 8 · 50 · −1.0 = −400 kN·m.
struct RaftRegion {
  MainModelScope s;
  RaftRegion() {
    CBaseModel& m = s.M();
    AddCases(m, {102});
    auto* n = new CZivNode();
    n->SetIndex(0);
    n->SetPos(1000, 2000, 0);
    m.m_aZivNode.Add(n);
    auto* p = new CPointLoad();
    p->nNode = 0;
    p->pt = gePoint2d(1000, 2000);
    p->dN = 400;
    m.m_aLoad[0]->m_aPointLoad2.Add(p);
    auto* region = new CZivPoly();
    region->m_nIndex = 0;
    region->m_poly = gePolygon2d(std::vector<gePoint2d>{{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}});
    region->m_ptCenter = gePoint2d(2000, 2000);
    m.m_aZivPoly.Add(region);
    AssignPointLoadsToRegions(m, nullptr);
    auto* raft = new CRaft();
    raft->m_nIndex = 0;
    raft->nMainRaftId = kMainRaft;
    raft->nZivPolyIndex = 0;
    m.m_aRaft.Add(raft);
    for (double x : {1000.0, 3000.0})
      for (double y : {1000.0, 3000.0}) {
        auto* plate = new CFeaPlate();
        plate->m_nIndex = static_cast<int>(m.m_aFeaPlate.Add(plate));
        plate->m_nRegion = 0;
        plate->m_pt = gePoint2d(x, y);
        plate->m_dArea = 4e6;
        plate->m_aCaseResult.Add(new CFeaPlateResult());
      }
    AddComb(m, 1, {1.0});
    m.AddCombResults();
    Press(50, 0);
  }
  void Press(double left, double right) {
    for (CFeaPlate* p : s.M().m_aFeaPlate) p->m_aCaseResult[0]->dValue[0] = p->m_pt.x < 2000 ? left : right;
  }
  std::vector<StaticsFault> Faults() {
    return FindStaticsFaults(RunContextOf(s.M(), nullptr, g_CombKindLists, -1, SoilOfRun()));
  }
};

TEST(MemberStatics, ARaftsSoilHoldsTheLoadsOnItsRegionAndTheirMoments) {
  RaftRegion r;
  for (const StaticsFault& f : r.Faults()) ADD_FAILURE() << Text(f, true);
  // An even 25 kPa: N held, the moment of the load about the centre lost.
  r.Press(25, 25);
  std::vector<StaticsFault> f = r.Faults();
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].kind, StaticsFault::kMomentY);
  EXPECT_NEAR(f[0].fromPressure, 0.0, 1e-9);
  EXPECT_NEAR(f[0].load, -400.0, 1e-9);
  EXPECT_NE(Text(f[0], true).find("member Raft-1, combination 1"), std::string::npos) << Text(f[0], true);
  // 49 kPa: 392 kN against 400, 2 % short.
  r.Press(49, 0);
  f = r.Faults();
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(f[0].kind, StaticsFault::kForce);
  EXPECT_NEAR(f[0].fromPressure, 392.0, 1e-9);
  EXPECT_NEAR(f[0].load, 400.0, 1e-9);
}

}  // namespace
