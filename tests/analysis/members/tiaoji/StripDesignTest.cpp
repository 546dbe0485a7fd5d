// Strip footings against hand calculations: loads per metre, rigid-base pressures, wall-face bending and
// shear (GB 50007-2011 8.2.10, 8.2.12), bearing (5.2.4), overlaps and groups.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "model/RunContext.h"
#include "StripModel.h"
#include "analysis/model/DecoyGlobals.h"
#include "members/dais/CDais.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/tiaoji/TiaojiDesign.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "members/tiaoji/TiaojiOverlap.h"
#include "members/tiaoji/TiaojiSteps.h"
#include "session/StagedRunEntries.h"
#include "reports/tiaoji/CTiaojiTxt.h"
#include "resultdb/JcSQLiteDB.h"

namespace {

class StripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m;
    Params();
  }
  // A fresh model with the parameters above.
  void Reset() {
    FreeCombKindLists();
    m.~CBaseModel();
    new (&m) CBaseModel();
    Params();
  }
  void Params() {
    CCalPara& p = *m.m_pCalPara;
    const int k = CCalPara::kTJ;
    p.nBetonLevel[k] = 20;  // C20: ft 1.10
    p.nSteelLevel[k] = 3;   // HRB335: fy 300
    p.nBHC[k] = 40;         // h0 = 500 − 50 = 450
    p.MINGJ[k] = 0.0015;
    p.Safety = 1.0f;
  }
  void TearDown() override {
    FreeCombKindLists();
    g_pCurModel = m_saved;
  }
  // One footing b 2000, h 500 under a 240 wall on a 6 m line; dead 150, live 30 kN/m.
  CTiaoji& WallFooting(int kind = 2, int width = 2000) {
    b.Node(0, 0);
    b.Node(6000, 0);
    const int line = b.Line(0, 1, 240);
    CTiaoji* t = b.Strip(line, b.Def(width, 500, kind));
    b.Cases({101, 102});
    b.LineLoad(0, line, 0, 1, 150.0);
    b.LineLoad(1, line, 0, 1, 30.0);
    return *t;
  }

  // The grid of a 2000 mm footing (100 × 100 cells of 10 × 20 mm) and its matrix; the cell count, the
  // definition into def.
  int Grid2000(std::vector<TiaojiCell>& cells, double* k, CTiaojiDef** def = nullptr) {
    CTiaojiDef* d = new CTiaojiDef();
    if (def != nullptr) *def = d;
    d->b = 2000;
    CTiaoji t;
    t.m_nDef = static_cast<int>(m.m_aTiaojiDef.Add(d));
    const int n = t.MakeBaseGrid(m, cells.data());
    MakeRigidBaseMatrix(cells.data(), n, k);
    return n;
  }

  CBaseModel m;
  CBaseModel* m_saved = nullptr;
  StripModel b{m};
};

// 1.3·150 + 1.5·30 = 240 kN/m on 2 m: p = 120 kPa; cantilever (2000 − 240) / 2 = 880 mm:
// M = 120·0.88²/2 = 46.464 kN·m/m, V = 105.6 kN/m; As = M / (0.9 fy h0) = 382.4 mm²/m;
// R = 0.7·1.0·1.10·450·1000 = 346.5 kN/m, R/S = 3.281.
TEST_F(StripTest, WallFaceBendingAndShearMatchTheHandDesign) {
  CTiaoji& t = WallFooting();
  b.Comb({1.3, 1.5});
  b.Results();
  DesignAllTiaoji(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData}));
  const CTiaojiResult* r = t.GetResult(0, 1);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->m_fPkAvg, 120.0, 0.01);
  EXPECT_NEAR(r->m_fPkMax, 120.0, 0.01);
  EXPECT_NEAR(r->m_fPkMin, 120.0, 0.01);
  EXPECT_NEAR(r->m_fM, 46.464, 46.464 * 0.005);
  EXPECT_NEAR(r->m_fAs, 382.4, 382.4 * 0.005);
  EXPECT_NEAR(r->m_fV, 105.6, 105.6 * 0.005);
  EXPECT_NEAR(r->m_fShearRatio, 346.5 / 105.6, 0.005 * 3.281);
  const CTiaojiSect& s = *t.m_pSect;
  ASSERT_EQ(s.m_nSecM, 2);
  ASSERT_EQ(s.m_nSecV, 2);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(s.m_secM[side].m_nDir, side);
    EXPECT_NEAR(s.m_secM[side].m_fAs, 382.4, 382.4 * 0.005);
    EXPECT_FLOAT_EQ(s.m_secM[side].m_fH0, 450.0f);
    EXPECT_NEAR(s.m_secV[side].m_fRatio, 346.5 / 105.6, 0.005 * 3.281);
    EXPECT_FLOAT_EQ(s.m_secV[side].m_fA0, 450000.0f);
  }
  EXPECT_EQ(s.GetWorstSecM(), 0);
  // Minimum 0.15 % of 500 × 1000 governs; with 0.05 % the designed steel. The reinforcement stage's entry
  // on the run's model and lists, the current ones a decoy.
  {
    const RunContext run = RunContextOf(m, nullptr, g_CombKindLists, -1, {});
    const DecoyGlobals decoy;
    DesignAllTiaojiBars(run);
  }
  EXPECT_FLOAT_EQ(s.m_fArea, 500000.0f);
  EXPECT_NEAR(s.m_fAsAdopt, 750.0, 1e-3);
  EXPECT_NEAR(s.m_fRs, 0.0015, 1e-7);
  m.m_pCalPara->MINGJ[CCalPara::kTJ] = 0.0005;
  AdoptAllTiaojiAs(m, g_CombKindLists);
  EXPECT_NEAR(s.m_fAsAdopt, 382.4, 382.4 * 0.005);
  EXPECT_NEAR(s.m_fRs, 382.4 / 500000, 1e-6);
}

// The footing above under EN 1992-1-1 (αcc 1.0) and ACI 318M-14, fck = fc' = 20, fyk = 335, d = 450:
// p = 120 kPa, M = 46.464 kN·m/m at the faces; the shear section at d from the face, 880 − 450 = 430 mm
// of base beyond it: V = 120·0.43 = 51.6 kN/m.
// EC2: fcd 13.333, fyd 291.30; 0.8x·1000·fcd·(d − 0.4x) = M gives x = 9.765, z = 446.09, As = 357.56;
//   9.2.1.1: 0.26·0.30·20^(2/3)/335·1000·450 = 772.0 > 0.15 %·500000 = 750; 6.2.2(1): k = 1.6667,
//   ρl = 0.0017155: 0.12·k·(100ρl·20)^(1/3) = 0.3017 < vmin = 0.035·k^1.5·√20 = 0.3368, R/S = 0.3368·450/51.6 = 2.937.
// ACI: As = (d − √(d² − M/(0.3825·20·1000)))·0.85·20·1000/335 = 345.07; 7.6.1.1: 0.0020·500000 = 1000;
//   22.5.5.1: 0.75·0.17·√20·450 = 256.59 kN, R/S = 4.973.
// A user ratio of 0.30 % (1500) above both stays the floor.
TEST_F(StripTest, DesignUnderEurocodeAndAciAtTheirOwnClauses) {
  struct Case {
    int edition;
    double rho, as, adopt, v, ratio;
  } cases[] = {{1, 0.0015, 357.56, 772.0, 51.6, 2.937},
               {2, 0.0015, 345.07, 1000.0, 51.6, 4.973},
               {1, 0.0030, 357.56, 1500.0, 51.6, 2.937},
               {2, 0.0030, 345.07, 1500.0, 51.6, 4.973}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition * 10000 + c.rho * 1e4);
    Reset();
    m.m_nCodeType = c.edition;
    m.m_pCalPara->EuroConcreteCoef = 1.0;
    m.m_pCalPara->MINGJ[CCalPara::kTJ] = c.rho;
    CTiaoji& t = WallFooting();
    b.Comb({1.3, 1.5});
    b.Results();
    DesignAllTiaoji(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData}));
    AdoptAllTiaojiAs(m, g_CombKindLists);
    const CTiaojiSect& s = *t.m_pSect;
    for (int side = 0; side < 2; ++side) {
      EXPECT_NEAR(s.m_secM[side].m_fM, 46.464, 46.464 * 0.005) << side;
      EXPECT_NEAR(s.m_secM[side].m_fAs, c.as, c.as * 0.005) << side;
      EXPECT_NEAR(s.m_secV[side].m_fV, c.v, c.v * 0.005) << side;
      EXPECT_NEAR(s.m_secV[side].m_fRatio, c.ratio, c.ratio * 0.005) << side;
      EXPECT_FLOAT_EQ(s.m_secV[side].m_fH0, 450.0f);
    }
    EXPECT_NEAR(s.m_fAsAdopt, c.adopt, c.adopt * 0.001);
    int source = -1;
    EXPECT_NEAR(TiaojiMinSteel(m, t, &source), c.adopt, c.adopt * 0.001);
    EXPECT_EQ(source, c.rho < 0.002 ? 1 : 0);
  }
}

// The footing above set off its wall by e (the wall at y = −e, side "x+"): N 240 kN/m, My = 240·e, net
// pressure p(s) = 120 + 360·e·s kPa at s m from the centre towards the wall. The sections stand at the wall's
// faces where it stands, s = e ± 0.12: projections a0 = 0.88 − e on "x+", a1 = 0.88 + e on "x-";
// M = pf·a²/2 ± 360e·a³/3, V = pf·a ± 360e·a²/2 with pf the pressure at the face (GB 50007-2011 8.2.14, 8.2.10).
// e 0.3: pressures 228 / 12; "x+" pf 165.36, a0 0.58: M 34.838, V 114.074; "x-" pf 139.44, a1 1.18: M 37.929,
// V 89.350. e 0.15: "x+" pf 134.58, a0 0.73: M 42.861, V 112.632; "x-" pf 121.62, a1 1.03: M 44.844, V 96.624.
// e 0.333, at the kern (b/6 = 0.3333): p = 120 + 119.88·s, 239.88 / 0.12 at the edges; "x+" pf 174.306, a0 0.547:
// M 32.617, V 113.280; "x-" pf 145.534, a1 1.213: M 35.748, V 88.339.
// e 0.5 > b/6: the base bears over 3a = 1.5 m from the wall's edge only (GB 50007-2011 5.2.2-4), p = 320 kPa there
// falling 213.33 kPa/m to 0: "x+" a0 0.38: M = 213.33·(0.38³/3 + 1.12·0.38²/2) = 21.153, V = 213.33·(1.12·0.38 +
// 0.38²/2) = 106.197; "x-": 0.88 m of contact beyond the face, M = 213.33·0.88³/6 = 24.230, V = 213.33·0.88²/2 = 82.603.
// EC2 and ACI take the shear at d 0.45 from the face: ∫ over a − d beyond it, e 0.3: 28.727 / 37.537,
// e 0.15: 46.603 / 47.363, e 0: 51.6, e 0.333: 22.704 / 34.987, e 0.5: nothing beyond d on "x+" (a0 < d), 320·0.43²/3
// = 19.723 on "x-". GB steel M / (0.9·300·450): e 0.3: 286.73 / 312.17.
TEST_F(StripTest, FootingSetOffItsWallTakesTheSectionsAtTheWallFaces) {
  const double kern = 2000.0 / 6;  // an eccentricity above it lifts the far edge
  const struct Case {
    int edition, ec;
    double m0, m1, v0, v1;
  } cases[] = {{0, 0, 46.464, 46.464, 105.6, 105.6},       {0, 150, 42.861, 44.844, 112.632, 96.624},
               {0, 300, 34.838, 37.929, 114.074, 89.350},  {0, 333, 32.617, 35.748, 113.280, 88.339},
               {0, 500, 21.153, 24.230, 106.197, 82.603},  {1, 0, 46.464, 46.464, 51.6, 51.6},
               {1, 150, 42.861, 44.844, 46.603, 47.363},   {1, 300, 34.838, 37.929, 28.727, 37.537},
               {1, 333, 32.617, 35.748, 22.704, 34.987},  {1, 500, 21.153, 24.230, 0.0, 19.723},
               {2, 0, 46.464, 46.464, 51.6, 51.6},         {2, 150, 42.861, 44.844, 46.603, 47.363},
               {2, 300, 34.838, 37.929, 28.727, 37.537},   {2, 333, 32.617, 35.748, 22.704, 34.987},
               {2, 500, 21.153, 24.230, 0.0, 19.723}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition * 1000 + c.ec);
    Reset();
    m.m_nCodeType = c.edition;
    m.m_pCalPara->EuroConcreteCoef = 1.0;
    CTiaoji& t = WallFooting();
    t.ec = c.ec;
    b.Comb({1.3, 1.5});
    b.Results();
    DesignAllTiaoji(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData}));
    const CTiaojiResult& r = *t.GetResult(0, 1);
    // GB 50007-2011 5.2.2 at the base's edges, s = ±1 m: 120 ± 6·240·e/2² = 120 ± 0.36·ec (the cells' sum of
    // y² falls short of the integral by (20/2000)², 1e-4).
    // Beyond the kern 2N/(3a) = 480 / (3·0.5) = 320 and 0.
    const bool beyond = c.ec > kern + 1.0;
    EXPECT_NEAR(r.m_fPkMax, beyond ? 320.0 : 120.0 + 0.36 * c.ec, 0.02);
    EXPECT_NEAR(r.m_fPkMin, beyond ? 0.0 : 120.0 - 0.36 * c.ec, 0.02);
    const CTiaojiSect& s = *t.m_pSect;
    const double m[2] = {c.m0, c.m1}, v[2] = {c.v0, c.v1};
    for (int side = 0; side < 2; ++side) {
      EXPECT_NEAR(s.m_secM[side].m_fM, m[side], m[side] * 0.002) << side;
      EXPECT_NEAR(s.m_secV[side].m_fV, v[side], std::max(v[side] * 0.002, 1e-6)) << side;
    }
    if (c.edition == 0 && c.ec == 300) {
      EXPECT_NEAR(s.m_secM[0].m_fAs, 286.73, 286.73 * 0.002);
      EXPECT_NEAR(s.m_secM[1].m_fAs, 312.17, 312.17 * 0.002);
      EXPECT_EQ(s.GetWorstSecM(), 1);
    }
  }
}

// A 300 mm wall on a 2000 mm footing: the faces at ±150 mm cut the 20 mm cells centred there, and each
// face takes its half. 400 kN/m: pj = 200 kPa, a1 = 0.85 m: V = pj·a1 = 170 kN/m and M = pj·a1²/2 =
// 72.25 kN·m/m on both faces (GB 50007-2011 8.2.14).
TEST_F(StripTest, CellsCutByTheWallFacesCountOnBothSides) {
  b.Node(0, 0);
  b.Node(6000, 0);
  const int line = b.Line(0, 1, 300);
  CTiaoji& t = *b.Strip(line, b.Def(2000, 500));
  b.Cases({101});
  b.LineLoad(0, line, 0, 1, 400.0);
  b.Comb({1.0});
  b.Results();
  DesignAllTiaoji(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData}));
  const CTiaojiSect& s = *t.m_pSect;
  for (int side = 0; side < 2; ++side) {
    EXPECT_NEAR(s.m_secV[side].m_fV, 170.0, 1e-3) << side;
    EXPECT_NEAR(s.m_secM[side].m_fM, 72.25, 1e-3) << side;
  }
}

// Seismic basic combinations divide by γRE: steel 0.75, shear ratio ÷ 0.85; a standard combination sets its
// own record only.
TEST_F(StripTest, SeismicAndStandardCombinations) {
  CTiaoji& t = WallFooting();
  b.Comb({1.3, 1.5});
  const int seismic = b.Comb({1.3, 1.5});
  const int standard = b.Comb({2.0, 2.0}, 2);
  b.Results();
  g_CombKindLists.BasicSeismicCombs.Add(seismic);
  DesignAllTiaoji(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData}));
  const CTiaojiResult& r0 = *t.GetResult(0, 1);
  const CTiaojiResult& r1 = *t.GetResult(seismic, 1);
  EXPECT_NEAR(r1.m_fAs, 0.75 * r0.m_fAs, 1e-3 * r0.m_fAs);
  EXPECT_NEAR(r1.m_fShearRatio, r0.m_fShearRatio / 0.85, 1e-3 * r0.m_fShearRatio);
  const CTiaojiResult& r2 = *t.GetResult(standard, 1);
  EXPECT_NEAR(r2.m_fPkAvg, 180.0, 0.01);  // 2·(150 + 30) / 2
  EXPECT_GT(r2.m_fAs, r0.m_fAs);
  EXPECT_NEAR(t.m_pSect->m_secM[0].m_fAs, r0.m_fAs, 1e-3);
  EXPECT_EQ(t.m_pSect->m_secM[0].m_nComb, 0);
}

// Footings of other widths designed in turn in one process, each by its own hand: 240 kN/m on b, p = 240/b,
// cantilever c = (b − 240)/2, M = p·c²/2 at the wall face in every edition, and under GB 50007 V = p·c at the
// face. 2000: 120 kPa, 46.464 kN·m/m, 105.6 kN/m; 800 (80 columns of cells, fewer than the 2000's 100): 300 kPa,
// c 280 mm, 11.76 kN·m/m, 84 kN/m.
TEST_F(StripTest, FootingsOfOtherWidthsInTurnKeepTheirOwnDesign) {
  struct Case {
    int width;
    double p, m, v;
  } cases[] = {{2000, 120.0, 46.464, 105.6}, {800, 300.0, 11.76, 84.0}, {2000, 120.0, 46.464, 105.6}};
  for (const int edition : {0, 1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "edition " << edition << ", " << c.width);
      Reset();
      m.m_nCodeType = edition;
      m.m_pCalPara->EuroConcreteCoef = 1.0;
      CTiaoji& t = WallFooting(2, c.width);
      b.Comb({1.3, 1.5});
      b.Results();
      DesignAllTiaoji(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData}));
      const CTiaojiResult* r = t.GetResult(0, 1);
      ASSERT_NE(r, nullptr);
      EXPECT_NEAR(r->m_fPkAvg, c.p, 0.01);
      EXPECT_NEAR(r->m_fM, c.m, c.m * 0.005);
      if (edition == 0) EXPECT_NEAR(r->m_fV, c.v, c.v * 0.005);
    }
  }
}

// Plain concrete: no bending sections, two shear entries. A footing narrower than one cell is not designed.
TEST_F(StripTest, PlainConcreteAndTooNarrowFootings) {
  struct Case {
    int kind, width, secM, secV;
  } cases[] = {{1, 2000, 0, 2}, {2, 5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Reset();
    CTiaoji& t = WallFooting(c.kind, c.width);
    b.Comb({1.3, 1.5});
    b.Results();
    DesignAllTiaoji(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData}));
    EXPECT_EQ(t.m_pSect->m_nSecM, c.secM);
    EXPECT_EQ(t.m_pSect->m_nSecV, c.secV);
    EXPECT_EQ(t.m_pSect->m_secM[0].m_fAs, 0.0f);
  }
}

TEST_F(StripTest, BaseGridColumnsAndMarks) {
  struct Case {
    int width, columns;
    double cell;
  } cases[] = {{800, 80, 10.0}, {2400, 100, 24.0}, {5, 0, 0.0}};
  std::vector<TiaojiCell> cells(kTiaojiCellCapacity);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    CTiaojiDef* d = new CTiaojiDef();
    d->b = c.width;
    d->h = 500;
    CTiaoji t;
    t.m_nDef = static_cast<int>(m.m_aTiaojiDef.Add(d));
    const int n = t.MakeBaseGrid(m, cells.data());
    ASSERT_EQ(n, 100 * c.columns);
    if (n == 0) continue;
    EXPECT_DOUBLE_EQ(cells[0].area, 10 * c.cell);
    EXPECT_DOUBLE_EQ(cells[0].y, c.cell / 2 - c.width / 2.0);
    EXPECT_EQ(cells[50 * c.columns].mark, 1);
    EXPECT_EQ(cells[51 * c.columns - 1].mark, 2);
  }
}

// N alone spreads evenly; My > 0 loads side y < 0 ("x+"): p = N/B − My·y/I with I = B³/12 per metre.
TEST_F(StripTest, RigidBasePressures) {
  std::vector<TiaojiCell> cells(kTiaojiCellCapacity);
  double k[9];
  const int n = Grid2000(cells, k);
  CTiaojiResult r;
  CalcuTiaojiPressure(cells.data(), n, k, 200.0, 0.0, &r);
  EXPECT_NEAR(r.m_fPkAvg, 100.0, 1e-4);
  EXPECT_NEAR(r.m_fPk1, 100.0, 1e-4);
  EXPECT_NEAR(r.m_fPk2, 100.0, 1e-4);
  CalcuTiaojiPressure(cells.data(), n, k, 200.0, 20.0, &r);
  const double edge = 20.0 * 1.0 / (8.0 / 12);  // My·(B/2)/I at the base's edges, 30 kPa
  EXPECT_NEAR(r.m_fPk1, 100.0 + edge, 0.005 * edge);
  EXPECT_NEAR(r.m_fPk2, 100.0 - edge, 0.005 * edge);
  EXPECT_NEAR(r.m_fPkAvg, 100.0, 1e-3);
}

// GB 50007-2011 5.2.2 on B = 2 m, N = 200 kN/m: pk,max = N/B + 6My/B² = 100 + 1.5·My at the edges while
// e = My/N ≤ B/6; beyond, under a combination, 2N/(3a) with a = 1 − e at the bearing edge and 0 at the
// lifted one.
TEST_F(StripTest, EdgePressuresWithinAndBeyondTheKern) {
  std::vector<TiaojiCell> cells(kTiaojiCellCapacity);
  double k[9];
  const int n = Grid2000(cells, k);
  const struct Case {
    double n, my, p1, p2;
  } cases[] = {
      {200, 20, 130, 70},                            // e 0.1: 100 ± 30
      {200, 60, 190, 10},                            // e 0.3: 100 ± 90
      {200, -60, 10, 190},                           // the other side bears
      {200, 100, 400.0 / 1.5, 0},                    // e 0.5: 400/(3·0.5)
      {200, -160, 0, 400.0 / 0.6},                   // e 0.8: a 0.2
      {-50, 0, 0, 0},                                // uplift: nothing bears
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.my);
    CTiaojiResult r;
    CalcuTiaojiPressure(cells.data(), n, k, c.n, c.my, &r, true);
    EXPECT_NEAR(r.m_fPk1, c.p1, 1e-3 * 100);
    EXPECT_NEAR(r.m_fPk2, c.p2, 1e-3 * 100);
    EXPECT_NEAR(r.m_fPkMax, std::max(c.p1, c.p2), 1e-3 * 100);
    EXPECT_NEAR(r.m_fPkMin, std::min(c.p1, c.p2), 1e-3 * 100);
    EXPECT_NEAR(r.m_fPkAvg, c.n / 2, 1e-3);
    // A load case's share is summed with others: its edges keep the plane's N/B ± 6My/B², lifted or not.
    CalcuTiaojiPressure(cells.data(), n, k, c.n, c.my, &r);
    EXPECT_NEAR(r.m_fPk1, c.n / 2 + 1.5 * c.my, 1e-3 * 100);
    EXPECT_NEAR(r.m_fPk2, c.n / 2 - 1.5 * c.my, 1e-3 * 100);
  }
}

TEST_F(StripTest, BetaHsOfTheEffectiveDepth) {
  const double cases[][2] = {{450, 1.0}, {799, 1.0}, {1500, std::pow(800.0 / 1500, 0.25)}, {2000, std::pow(0.4, 0.25)},
                             {2500, 0.7952707288}};
  for (const auto& c : cases) EXPECT_NEAR(TiaojiBetaHs(c[0]), c[1], 1e-9) << c[0];
  EXPECT_NEAR(TiaojiBetaHs(1500), 0.8545, 1e-4);
}

// A section without positive pressure beyond its face keeps ratio 50; without a wall the faces lie on the axis.
TEST_F(StripTest, SectionsWithoutWallOrPressure) {
  std::vector<TiaojiCell> cells(kTiaojiCellCapacity);
  double k[9];
  CTiaojiDef* d = nullptr;
  const int n = Grid2000(cells, k, &d);
  CalcuTiaojiPressure(cells.data(), n, k, 100.0, 0.0, nullptr);
  TiaojiSection s;
  s.side = 0;
  d->GetCutPolygon(0, 0.0, s.xy);
  EXPECT_NEAR(SumCellForce(cells.data(), n, s), 50.0, 1e-6);       // 50 kPa over 1 m
  EXPECT_NEAR(SumCellMoment(cells.data(), n, s), 25.0, 1e-6);      // 50 · 1² / 2
  CalcuTiaojiPressure(cells.data(), n, k, -100.0, 0.0, nullptr);
  EXPECT_EQ(SumCellForce(cells.data(), n, s), 0.0);
  EXPECT_EQ(SumCellForce(cells.data(), 0, s), 0.0);
}

// A wall face through a cell: that cell counts with its part beyond the face, the same whether only the
// cells under the section are summed or all of them. 50 kPa beyond a 370 mm wall on a 2 m base:
// V = 50 · 0.815 = 40.75 kN/m, M = 50 · 0.815² / 2 = 16.605625 kN·m/m.
TEST_F(StripTest, FaceThroughACellCountsItsPartBeyond) {
  std::vector<TiaojiCell> cells(kTiaojiCellCapacity);
  double k[9];
  CTiaojiDef* d = nullptr;
  const int n = Grid2000(cells, k, &d);
  ASSERT_TRUE(CalcuTiaojiPressure(cells.data(), n, k, 100.0, 0.0, nullptr));
  for (int side = 0; side < 2; ++side) {
    TiaojiSection s;
    s.side = side;
    d->GetCutPolygon(side, 370.0, s.xy);
    const TiaojiSectionCells under = TiaojiCellsUnder(cells.data(), n, s);
    EXPECT_EQ(under.cell.size(), 100u * 41u) << side;  // 40 whole columns of cells and the one cut
    EXPECT_NEAR(SumCellForce(cells.data(), n, under, true), 40.75, 1e-6) << side;
    EXPECT_EQ(SumCellForce(cells.data(), n, under, true), SumCellForce(cells.data(), n, under, false)) << side;
    EXPECT_EQ(SumCellForce(cells.data(), n, under, true), SumCellForce(cells.data(), n, s)) << side;
    EXPECT_NEAR(SumCellMoment(cells.data(), under), 16.605625, 1e-6) << side;
    EXPECT_EQ(SumCellMoment(cells.data(), under), SumCellMoment(cells.data(), n, s)) << side;
  }
  // A pressure that is not finite is reported, and the sum over every cell then carries it.
  ASSERT_FALSE(CalcuTiaojiPressure(cells.data(), n, k, std::numeric_limits<double>::infinity(), 0.0, nullptr));
}

// The column load at a node shared by three footings goes a third to each, over each one's own length.
TEST_F(StripTest, ColumnLoadSharedByThreeFootings) {
  b.Node(0, 0);
  const int ends[3] = {b.Node(6000, 0), b.Node(0, 4000), b.Node(-3000, 0)};
  const int def = b.Def(1000, 500);
  for (int e : ends) b.Strip(b.Line(0, e), def);
  b.Cases({101});
  b.NodeLoad(0, 0, 300.0);
  const double lengths[3] = {6.0, 4.0, 3.0};
  for (int option : {0, 1}) {
    m.m_pCalPara->nColumnLoad = option;
    for (int i = 0; i < 3; ++i) {
      double n = 0;
      {
        const auto l = GetTiaojiCaseLoad(m, i, 0, 0);
        ASSERT_TRUE(l.has_value());
        n = l->n;
      }
      EXPECT_NEAR(n, option == 1 ? 100.0 / lengths[i] : 0.0, 1e-9) << i;
    }
  }
  EXPECT_FALSE(GetTiaojiCaseLoad(m, 0, 5, 0).has_value());
  EXPECT_THROW(GetTiaojiCaseLoad(m, 3, 0, 0), CInvalidArgException*);
  EXPECT_THROW(GetTiaojiCaseLoad(m, 0, -1, 0), CInvalidArgException*);
}

// A strip of 6 m between two columns of 1300 kN under a 168 kN/m wall, the column loads taken by the
// strips: a column standing on an isolated footing or a pile cap (its outline round the node) is that
// member's, the strip takes only the others. N per metre: no member at either end 168 + 2·1300/6 =
// 601.33; a footing at one end 168 + 1300/6 = 384.67; a footing and a cap 168 (the wall alone).
TEST_F(StripTest, ColumnOnAFootingOrCapIsNotTheStrips) {
  auto square = [](double x, double y, double h) {
    gePolygon2d p;
    p.Add(gePoint2d(x - h, y - h));
    p.Add(gePoint2d(x + h, y - h));
    p.Add(gePoint2d(x + h, y + h));
    p.Add(gePoint2d(x - h, y + h));
    return p;
  };
  const struct {
    bool footing, cap;
    double n;
  } cases[] = {{false, false, 168.0 + 2 * 1300.0 / 6}, {true, false, 168.0 + 1300.0 / 6}, {true, true, 168.0}};
  for (const auto& c : cases) {
    Reset();
    b.Node(0, 0);
    b.Node(6000, 0);
    const int line = b.Line(0, 1);
    b.Strip(line, b.Def(2000, 500));
    b.Cases({101});
    b.LineLoad(0, line, 0, 1, 168.0);
    b.NodeLoad(0, 0, 1300.0);
    b.NodeLoad(0, 1, 1300.0);
    m.m_pCalPara->nColumnLoad = 1;
    if (c.footing) {
      auto* d = new CDuji();
      d->m_poly = square(6000, 0, 1200);
      m.m_aDuji.Add(d);
    }
    if (c.cap) {
      auto* d = new CDais();
      d->m_poly = square(0, 0, 1200);
      m.m_aDais.Add(d);
    }
    double n = 0;
    {
      const auto l = GetTiaojiCaseLoad(m, 0, 0, 0);
      ASSERT_TRUE(l.has_value());
      n = l->n;
    }
    EXPECT_NEAR(n, c.n, 1e-9) << c.footing << c.cap;
    // The footings and caps asked about are the strip's model's, whatever model is current.
    const DecoyGlobals decoy;
    const auto own = GetTiaojiCaseLoad(m, 0, 0, 0);
    ASSERT_TRUE(own.has_value());
    EXPECT_NEAR(own->n, c.n, 1e-9) << c.footing << c.cap;
  }
}

// A grid-line load drawn from the end to the start turns Qx and the shear's moment (arm 1.5 m from the
// nodes at 0 down to the bottom at −1.5 m), not N nor its own out-of-plane moment; the in-plane moment runs
// along the footing and turns nothing about its axis.
TEST_F(StripTest, ReversedGridLineLoadTurnsTheShearOnly) {
  b.Node(0, 0);
  b.Node(6000, 0);
  const int line = b.Line(0, 1);
  b.Strip(line, b.Def(2000, 500), -1.5);
  b.Cases({101, 101});
  CLineLoad& fwd = b.LineLoad(0, line, 0, 1, 50.0);
  CLineLoad& rev = b.LineLoad(1, line, 1, 0, 50.0);
  for (CLineLoad* l : {&fwd, &rev}) {
    l->dQx = 10.0;
    l->dMy = 5.0;
    l->dMx = 70.0;
  }
  const struct {
    int caseNo;
    double qx, my;
  } cases[] = {{0, 10.0, 10.0 * 1.5 + 5.0}, {1, -10.0, -10.0 * 1.5 + 5.0}};
  for (const auto& c : cases) {
    double qx = 0, n = 0, my = 0;
    if (const auto l = GetTiaojiCaseLoad(m, 0, c.caseNo, 0)) {
      qx = l->qx;
      n = l->n;
      my = l->my;
    }
    EXPECT_NEAR(n, 50.0, 1e-9);
    EXPECT_NEAR(qx, c.qx, 1e-9);
    EXPECT_NEAR(my, c.my, 1e-9);
  }
  // Nodes below the bottom: no arm.
  m.m_aZivNode[0]->SetPos(0, 0, -2000);
  m.m_aZivNode[1]->SetPos(6000, 0, -2000);
  double my = 0;
  if (const auto l = GetTiaojiCaseLoad(m, 0, 0, 0)) my = l->my;
  EXPECT_NEAR(my, 5.0, 1e-9);
}

// A design run sums each case load of a strip once (the 14 cases of a book: 14 sums) and its
// combinations from them; the book's load table and the result database read what the run kept, the
// same numbers as a fresh sum: dead 150 kN/m (no weight or cover given), 1.3 × 150 + 1.5 × 30 = 240 kN/m.
// The next run sums afresh.
TEST_F(StripTest, LoadsSummedOncePerStripAndCaseInARun) {
  CTiaoji& t = WallFooting();
  b.Cases({103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114});
  b.Comb({1.3, 1.5});
  b.Results();
  const RunContext run = RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, {g_pSoilModel, g_pSoilData});
  const int before = TiaojiCaseLoadSums();
  DesignAllTiaoji(run);
  EXPECT_EQ(TiaojiCaseLoadSums(), before + 14);
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  CTiaojiTxt().WriteTiaojiLoadTable(run, f, t);
  std::rewind(f);
  std::string book(4096, '\0');
  book.resize(std::fread(book.data(), 1, book.size(), f));
  std::fclose(f);
  double nmq[14][5] = {};
  for (int k = 0; k < 14; ++k) JcTiaojiCaseLoad(t, k, nmq[k]);
  EXPECT_EQ(TiaojiCaseLoadSums(), before + 14);
  EXPECT_NE(book.find("150.0"), std::string::npos) << book;
  EXPECT_NEAR(nmq[0][0], 150.0, 1e-9);
  EXPECT_NEAR(nmq[1][0], 30.0, 1e-9);
  const TiaojiLoad& kept = TiaojiLoadsOf(t).Comb(0);
  EXPECT_NEAR(kept.n, 240.0, 1e-9);
  double qx = 0, n = 0, my = 0;
  {
    const auto l = GetTiaojiCombLoad(m, nullptr, 0, 0);
    qx = l.qx;
    n = l.n;
    my = l.my;
  }
  EXPECT_EQ(kept.qx, qx);
  EXPECT_EQ(kept.n, n);
  EXPECT_EQ(kept.my, my);
  const int fresh = TiaojiCaseLoadSums();
  DesignAllTiaoji(run);
  EXPECT_EQ(TiaojiCaseLoadSums(), fresh + 14);
}

// Dead case with the soil flag: 25 + 18 · 2 = 61 kN/m more; a basic combination carries neither, a
// standard one both. Buoyancy 0.5 m above the bottom of a 0.3 m footing (rectangular: its ends as high as
// its body) lifts 0.3 γw b.
TEST_F(StripTest, SelfWeightCoverAndBuoyancy) {
  b.Node(0, 0);
  b.Node(6000, 0);
  const int def = b.Def(2000, 300);
  m.m_aTiaojiDef[def]->HEndL = m.m_aTiaojiDef[def]->HEndR = 300;
  CTiaoji* t = b.Strip(b.Line(0, 1), def, -1.5);
  t->m_dSelfWeight = 25.0;
  t->m_dSoilG = 18.0;
  b.Cases({101, 111});
  b.Comb({1.0, 0.0}, 1);
  b.Comb({1.0, 0.0}, 2);
  double n = 0;
  if (const auto l = GetTiaojiCaseLoad(m, 0, 0, 1)) n = l->n;
  EXPECT_NEAR(n, 61.0, 1e-9);
  n = GetTiaojiCombLoad(m, nullptr, 0, 0).n;
  EXPECT_NEAR(n, 0.0, 1e-9);
  n = GetTiaojiCombLoad(m, nullptr, 0, 1).n;
  EXPECT_NEAR(n, 61.0, 1e-9);
  const double gw = m.m_pCalPara->dWaterVolumeWeight;
  const struct {
    double level, lift;
  } water[] = {{-1.0, 0.3 * gw * 2.0}, {-1.4, 0.1 * gw * 2.0}, {-1.5, 0.0}, {-2.0, 0.0}};
  for (const auto& w : water) {
    m.m_pCalPara->HEADW1 = w.level;
    if (const auto l = GetTiaojiCaseLoad(m, 0, 1, 1)) n = l->n;
    EXPECT_NEAR(n, -w.lift, 1e-9) << w.level;
    EXPECT_NEAR(GetTiaojiBuoyancyLow(m, 0), w.lift, 1e-9);
  }
  EXPECT_NEAR(GetTiaojiSoilLoad(m, 0), 36.0, 1e-9);
}

// Every kind weighs its own body and the water lifts that body's part below the level, per metre (mm², the
// bottom at −1.5 m, γw from the parameters):
// 0, 1, 7: 2000 × 300 = 600,000; at 200 mm 2000 × 200 = 400,000.
// 2 (ends 150, wall 240, step-out 60 at ∓180, the top 50 beyond): 2000 × 150 + (2000 + 460)/2 × 150 = 484,500;
//   at 200 mm the slope at x = ±(1000 − 770/3), 300,000 + (2000 + 1486.67)/2 × 50 = 387,166.67 (its brick
//   step-outs are the wall's).
// 3 (ends 150, ring beam 400 × 800): 300,000 + (2000 + 400)/2 × 150 + 400 × 500 = 680,000; at 200 mm
//   300,000 + (2000 + 1466.67)/2 × 50 = 386,666.67.
// 4 (rubble steps 200 × 300 from 2000 to a top of 600, h 1200): tiers 2000, 1600, 1200, 800 each 300 high,
//   1,680,000; at 450 mm 600,000 + 1600 × 150 = 840,000.
// 5 (720 wide, cushion 300, bricks 60/60 under a 240 wall): cushion 216,000 + courses 720 × 120 + 600 × 60 +
//   480 × 120 + 360 × 60 + 240 × 120 = 230,400, together 446,400; at 400 mm 216,000 + 720 × 100 = 288,000.
// 6 (base 2000 × 200, rubble 200 × 300, top 1000, total 1500): 400,000 + 1400 × 100 + 1000 × 1200 = 1,740,000;
//   at 1000 mm 400,000 + 140,000 + 1000 × 700 = 1,240,000.
TEST_F(StripTest, EveryKindWeighsAndFloatsOnItsOwnBody) {
  const struct {
    int kind, b, h, b1, h1, endHeight, extra;  // extra: WLb (3), BTop4 (4), BTop6 (6)
    double water, area, below;
  } kinds[] = {{0, 2000, 300, 60, 60, 0, 0, -1.3, 600000.0, 400000.0},
               {1, 2000, 300, 60, 60, 0, 0, -1.3, 600000.0, 400000.0},
               {2, 2000, 300, 60, 60, 150, 0, -1.3, 484500.0, 387166.6667},
               {3, 2000, 300, 60, 60, 150, 400, -1.3, 680000.0, 386666.6667},
               {4, 2000, 1200, 200, 300, 0, 600, -1.05, 1680000.0, 840000.0},
               {5, 720, 300, 60, 60, 0, 0, -1.1, 446400.0, 288000.0},
               {6, 2000, 300, 200, 300, 200, 1000, -0.5, 1740000.0, 1240000.0},
               {7, 2000, 300, 60, 60, 0, 0, -1.3, 600000.0, 400000.0}};
  const double gw = m.m_pCalPara->dWaterVolumeWeight;
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    const int n = static_cast<int>(m.m_aZivNode.GetSize());
    b.Node(0, 10000.0 * n);
    b.Node(6000, 10000.0 * n);
    const int def = b.Def(k.b, k.h, k.kind);
    CTiaojiDef& d = *m.m_aTiaojiDef[def];
    d.bw1 = 240, d.b1 = k.b1, d.h1 = k.h1, d.HEndL = d.HEndR = k.endHeight, d.lArea_b = 100;
    d.WLb = k.extra, d.WLh = 800, d.BTop4 = k.extra, d.BTop6 = k.extra, d.HAll = 1500;
    const CTiaoji* t = b.Strip(b.Line(n, n + 1), def, -1.5);
    EXPECT_NEAR(d.BodyArea(), k.area, 1e-3);
    m.m_pCalPara->HEADW1 = k.water;
    EXPECT_NEAR(GetTiaojiBuoyancyLow(m, t->m_nIndex), gw * k.below * 1e-6, 1e-6);
    m.m_pCalPara->HEADW1 = -1.5;
    EXPECT_NEAR(GetTiaojiBuoyancyLow(m, t->m_nIndex), 0.0, 1e-12);
    m.m_pCalPara->HEADW1 = 5.0;
    EXPECT_NEAR(GetTiaojiBuoyancyLow(m, t->m_nIndex), gw * k.area * 1e-6, 1e-6);
  }
}

// Bearing: GB 50007-2011 5.2.4 fa = 150 + 1.6·20·(1.5 − 0.5) = 182 for b 2 m; b 8 m counts as 6 m and a depth
// of 0.3 m adds nothing; the regional method 2 gives fa = fak, faE = fak / γR.
TEST_F(StripTest, BearingCapacityByMethod) {
  b.Node(0, 0);
  b.Node(6000, 0);
  const int line = b.Line(0, 1);
  const struct {
    int method, width;
    double fk, dd, gammaR, fa, faE;
  } cases[] = {{0, 2000, 150, 1.5, 1.0, 182.0, -1}, {0, 8000, 150, 0.3, 1.0, 150 + 0.3 * 20 * 3, -1},
               {2, 2000, 180, 1.5, 2.0, 180.0, 90.0}};
  for (const auto& c : cases) {
    CTiaoji* t = b.Strip(line, b.Def(c.width, 500));
    t->m_pDijiCap->fk = c.fk;
    t->m_pDijiCap->amb = 0.3;
    t->m_pDijiCap->amd = 1.6;
    t->m_pDijiCap->dd = c.dd;
    m.m_pCalPara->istander = c.method;
    m.m_pCalPara->gama = m.m_pCalPara->gama0 = 20.0;
    m.m_pCalPara->gamare = c.gammaR;
    t->CalcuDijiCap(m);
    EXPECT_NEAR(t->m_pDijiCap->fa, c.fa, 1e-9) << c.method << " " << c.width;
    if (c.faE >= 0) {
      EXPECT_NEAR(t->m_pDijiCap->faE, c.faE, 1e-9);
    }
  }
}

TEST_F(StripTest, SettlementLayerByWidth) {
  const struct {
    int width;
    double dz;
  } cases[] = {{2000, 0.3}, {2500, 0.6}, {8000, 0.8}, {10000, 1.0}};
  for (const auto& c : cases) {
    CTiaoji t;
    t.m_nDef = b.Def(c.width, 500);
    EXPECT_DOUBLE_EQ(t.GetSettleDz(m), c.dz) << c.width;
  }
}

// Two footings 1000 and 800 wide at right angles share a node: 100,000 mm² each; lengths 6 and 4 m give
// A'/A = 1 − 200,000 / 9,200,000. At 60° each adds B1·B2/8·sin 60°; collinear ones nothing.
TEST_F(StripTest, OverlapsAndAreaRatio) {
  const double s60 = std::sin(M_PI / 3);
  const struct {
    double x, y, over, ratio;
  } cases[] = {{0, 4000, 100000.0, 1 - 200000.0 / 9.2e6},
               {4000 * 0.5, 4000 * s60, 100000.0 * s60, 1 - 200000.0 * s60 / 9.2e6},
               {-4000, 0, 0.0, 1.0}};
  for (const auto& c : cases) {
    Reset();
    b.Node(0, 0);
    b.Node(6000, 0);
    b.Node(c.x, c.y);
    CTiaoji* a = b.Strip(b.Line(0, 1), b.Def(1000, 500));
    CTiaoji* d = b.Strip(b.Line(0, 2), b.Def(800, 500));
    CIntArray list;
    CArray<double, double> values;
    GetTiaojiOverlapsAtNode(m, 0, list, values);
    ASSERT_EQ(values.GetSize(), 2);
    EXPECT_NEAR(values[0], c.over, 1e-6);
    EXPECT_NEAR(values[1], c.over, 1e-6);
    BuildTiaojiGroups(m);
    ASSERT_EQ(m.m_aTiaojiGroup.GetSize(), 1);
    CalcuTiaojiAreaRatio(m, 1);
    EXPECT_NEAR(a->m_dAreaRatio, c.ratio, 1e-9);
    EXPECT_NEAR(d->m_dAreaRatio, c.ratio, 1e-9);
    CalcuTiaojiAreaRatio(m, 0);
    EXPECT_EQ(a->m_dAreaRatio, 1.0);
  }
}

// Groups follow shared end nodes: an L of three and a footing of its own.
TEST_F(StripTest, GroupsByConnectedNodes) {
  for (int i = 0; i < 6; ++i) b.Node(i * 1000.0, 0);
  const int def = b.Def(1000, 500);
  b.Strip(b.Line(1, 2), def);
  b.Strip(b.Line(4, 5), def);
  b.Strip(b.Line(0, 1), def);
  b.Strip(b.Line(2, 3), def);
  BuildTiaojiGroups(m);
  ASSERT_EQ(m.m_aTiaojiGroup.GetSize(), 2);
  const CTiaojiGroup& g0 = *m.m_aTiaojiGroup[0];
  ASSERT_EQ(g0.m_aTiaoji.GetSize(), 3);
  EXPECT_EQ(g0.m_aTiaoji[0], 0);
  EXPECT_EQ(g0.m_aTiaoji[1], 2);
  EXPECT_EQ(g0.m_aTiaoji[2], 3);
  EXPECT_EQ(g0.m_aZivNode.GetSize(), 4);
  EXPECT_EQ(g0.m_aZivLine.GetSize(), 3);
  const CTiaojiGroup& g1 = *m.m_aTiaojiGroup[1];
  ASSERT_EQ(g1.m_aTiaoji.GetSize(), 1);
  EXPECT_EQ(g1.m_aZivNode.GetSize(), 2);
}

TEST_F(StripTest, KindNamesAndSectionHelpers) {
  EXPECT_STREQ(GetTiaojiZuofa(8), L"灰土基础");
  EXPECT_STREQ(GetTiaojiZuofa(-1), L"灰土基础");
  EXPECT_STREQ(GetTiaojiZuofa(3), L"带卧梁钢筋混凝土基础");
  CTiaojiDef d;
  d.m_nKind = 8;
  EXPECT_STREQ(d.GetZuofaA(), "");
  d.m_nKind = 2;
  EXPECT_STREQ(d.GetZuofaA_EN(), "Reinforced concrete foundation");
  CTiaojiSect s;
  EXPECT_EQ(s.GetWorstSecM(), -1);
  s.m_nSecM = 2;
  EXPECT_EQ(s.GetWorstSecM(), 0);
  s.m_secM[1].m_fAs = 1.0f;
  EXPECT_EQ(s.GetWorstSecM(), 1);
  EXPECT_STREQ(CTiaojiSect::GetDirectBuf(0), "x+");
  EXPECT_STREQ(CTiaojiSect::GetDirectBuf(1), "x-");
  EXPECT_STREQ(CTiaojiSect::GetDirectBuf(2), "");
}

}  // namespace
