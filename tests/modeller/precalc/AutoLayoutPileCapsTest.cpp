// Automatic pile caps on hand values: the rounding module, the pile count from N/R, the triangle of
// three piles, the widening of the spacing, piles in one line, the arrangements, and a layout on
// a copy of the "footings" example (column 1200 + 400 kN, piles B 400 with R 800 kN).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ExampleWorkFolder.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "precalc/AutoLayoutPileCaps.h"
#include "precalc/CalcModel.h"
#include "precalc/PileCapCheck.h"

namespace {

const double kRoot3 = std::sqrt(3.0);

// s 1500, e 750, R 800, Ru 400, no rounding and no cap weight unless a case says so.
CapLayoutSettings Settings() {
  CapLayoutSettings s;
  s.spacing = 1500;
  s.edge = 750;
  s.R = 800;
  s.Ru = 400;
  s.D = 400;
  s.pileDef = 1;
  return s;
}

TEST(AutoLayoutPileCaps, RoundingModule) {
  struct Case {
    double v, m, expect;
  } cases[] = {{1250, 100, 1300}, {1200, 100, 1200}, {1201, 100, 1300}, {1060.5, 100, 1100}, {1250, 0, 1250}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundUpToModule(c.v, c.m), c.expect) << c.v << " " << c.m;
  // Two piles under 1000 kN with "moddais" 100: the spacing 1250 becomes 1300, the piles ±650.
  CapLayoutSettings s = Settings();
  s.spacing = 1250;
  s.module = 100;
  PileLayoutTrial t;
  LayoutLoads loads;
  loads.N = 1000;
  SearchPileLayout(t, loads, s, LayoutTarget());
  ASSERT_EQ(t.count, 2);
  EXPECT_DOUBLE_EQ(t.x[0], -650.0);
  EXPECT_DOUBLE_EQ(t.x[1], 650.0);
  std::printf("autocap.spacing_1250_module_100 = %.0f\n", t.x[1] - t.x[0]);
}

// N 1800 kN, w 20 kPa: int(1820/800) + 1 = 3 piles; s 1200, e 400: cap weight
// (1200 + 2√3·400)²·0.433013·20e-6 = 57.90 kN, mean (1800 + 57.90)/3 = 619.3 ≤ R.
TEST(AutoLayoutPileCaps, ThreePilesOnATriangleForOneColumnFourForAGroup) {
  CapLayoutSettings s = Settings();
  s.spacing = 1200;
  s.edge = 400;
  s.weightPressure = 20;
  LayoutLoads loads;
  loads.N = 1800;
  PileLayoutTrial t;
  SearchPileLayout(t, loads, s, LayoutTarget());
  ASSERT_EQ(t.count, 3);
  ASSERT_TRUE(t.IsTriangle());
  EXPECT_DOUBLE_EQ(t.side, 1200.0);
  const double r = 1200.0 / kRoot3;  // on the circle of side/√3 at 90°, 210°, 330°
  const double expect[3][2] = {{0, r}, {-600, -r / 2}, {600, -r / 2}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(t.x[i], expect[i][0], 1e-6) << i;
    EXPECT_NEAR(t.y[i], expect[i][1], 1e-6) << i;
  }
  // Not one column alone: the start of 3 becomes a grid of 4.
  LayoutTarget group;
  group.singleColumn = false;
  PileLayoutTrial g;
  SearchPileLayout(g, loads, s, group);
  EXPECT_EQ(g.count, 4);
  EXPECT_EQ(g.npile, 4);
}

// Two piles under N 1000 kN and m1: the largest reaction 500 + 1000·m1/F within 1.2 R = 960 needs
// F ≥ m1·1000/460. The gap widens by 50 mm from s, at most 11 tries and never beyond 4 s; then
// three piles: on a triangle of side a the largest is 333.3 + 1000·m1/a.
TEST(AutoLayoutPileCaps, SpacingWideningStopsAtElevenTriesOrFourSpacings) {
  struct Case {
    double s, m1;
    int count;
    double size;  // the gap of two piles, the side of three
  } cases[] = {
      {1500, 920, 2, 2000},  // F 2000 = 1500 + 10·50, the eleventh try
      {1500, 921, 3, 1500},  // F 2002.2 would be the twelfth: 333.3 + 614.0 = 947.3 at a = 1500
      {100, 184, 2, 400},    // F 400 = 4 s
      {100, 185, 3, 300},    // F 402.2 is beyond 4 s; a ≥ 185000/626.7 = 295.2 → 300
  };
  for (const Case& c : cases) {
    CapLayoutSettings s = Settings();
    s.spacing = c.s;
    s.edge = 100;
    LayoutLoads loads;
    loads.N = 1000;
    loads.m1 = c.m1;
    PileLayoutTrial t;
    SearchPileLayout(t, loads, s, LayoutTarget());
    ASSERT_EQ(t.count, c.count) << c.s << " " << c.m1;
    EXPECT_NEAR(c.count == 2 ? t.x[1] - t.x[0] : t.side, c.size, 1e-9) << c.s << " " << c.m1;
  }
}

// Two piles 1500 apart in a line along X take m1 (500 ± 33.3 kN for 50 kN·m) but no m2; along Y the
// other way round. The moment across the line fails beyond the other one plus 1 kN·m.
TEST(AutoLayoutPileCaps, PilesInOneLineFailOnTheMomentAcrossTheLine) {
  struct Case {
    bool alongX;
    double m1, m2;
    bool passes;
  } cases[] = {
      {true, 50, 0, true},   {true, 0, 50, false},   {true, 10, 11, true}, {true, 10, 11.5, false},
      {false, 0, 50, true},  {false, 50, 0, false},  {false, 11, 10, true}, {false, 11.5, 10, false},
  };
  const CapLayoutSettings s = Settings();
  for (const Case& c : cases) {
    PileLayoutTrial t;
    t.count = 2;
    t.nx = c.alongX ? 3 : 2;
    t.ny = c.alongX ? 2 : 3;
    t.gapX = c.alongX ? std::vector<double>{750, 1500, 750} : std::vector<double>{750, 750};
    t.gapY = c.alongX ? std::vector<double>{750, 750} : std::vector<double>{750, 1500, 750};
    GenerateLayoutPiles(t);
    ASSERT_EQ(t.npile, 2);
    LayoutLoads loads;
    loads.N = 1000;
    loads.m1 = c.m1;
    loads.m2 = c.m2;
    EXPECT_EQ(CheckLayoutReactions(t, loads, s), c.passes) << c.alongX << " " << c.m1 << " " << c.m2;
    if (c.alongX && c.m1 == 50) {
      double R[2];
      LayoutPileReactions(t, loads, 0.0, R);
      EXPECT_NEAR(R[1], 500.0 + 50000.0 / 1500.0, 1e-9);
    }
  }
}

// Two piles 1500 apart, no cap weight: the mean N/2 within R 800 (1.25 R = 1000 seismic); an uplift
// mean within Ru 400 (500 seismic); under a moment the largest within 1.2 R = 960 (1200 seismic).
TEST(AutoLayoutPileCaps, CapacityRulesOfTheReactions) {
  struct Case {
    double N, m1;
    int seismic;
    bool passes;
  } cases[] = {
      {1600, 0, 0, true},    {1700, 0, 0, false},   {1700, 0, 1, true},   {2001, 0, 1, false},
      {-800, 0, 0, true},    {-900, 0, 0, false},   {-900, 0, 1, true},
      {1000, 345, 0, true},  // the largest 500 + 1000·345/1500 = 730
      {1500, 315, 0, true},  // 750 + 210 = 960
      {1500, 316, 0, false}, // 750 + 210.7 = 960.7
      {1500, 316, 1, true},
  };
  const CapLayoutSettings s = Settings();
  for (const Case& c : cases) {
    PileLayoutTrial t;
    t.count = 2;
    t.nx = 3;
    t.ny = 2;
    t.gapX = {750, 1500, 750};
    t.gapY = {750, 750};
    GenerateLayoutPiles(t);
    LayoutLoads loads;
    loads.N = c.N;
    loads.m1 = c.m1;
    loads.seismic = c.seismic;
    EXPECT_EQ(CheckLayoutReactions(t, loads, s), c.passes) << c.N << " " << c.m1 << " " << c.seismic;
  }
}

// Grid lines at the summed gaps: five piles on (4, 4) with gaps e, F, F, e are the corners of ±F and
// the centre; fourteen on (5, 8) are symmetric; a full grid of six on (4, 3).
TEST(AutoLayoutPileCaps, ArrangementsOfTheTable) {
  struct Case {
    int count, nx, ny;
  } cases[] = {{5, 4, 4}, {14, 5, 8}, {6, 4, 3}, {7, 6, 4}, {10, 5, 6}, {30, 7, 6}};
  for (const Case& c : cases) {
    bool listed = false;
    for (const PileArrangement& a : PileArrangementTable(c.count)) listed = listed || (a.nx == c.nx && a.ny == c.ny);
    EXPECT_TRUE(listed) << c.count;
    PileLayoutTrial t;
    t.count = c.count;
    t.nx = c.nx;
    t.ny = c.ny;
    t.gapX.assign(static_cast<std::size_t>(c.nx), 1000);
    t.gapY.assign(static_cast<std::size_t>(c.ny), 1000);
    t.gapX.front() = t.gapX.back() = t.gapY.front() = t.gapY.back() = 500;
    GenerateLayoutPiles(t);
    ASSERT_EQ(t.npile, c.count) << c.count;
    double sx = 0, sy = 0;
    for (int i = 0; i < t.npile; ++i) {
      sx += t.x[i];
      sy += t.y[i];
    }
    EXPECT_NEAR(sx, 0.0, 1e-6) << c.count;
    EXPECT_NEAR(sy, 0.0, 1e-6) << c.count;
    if (c.count == 5) {
      const double expect[5][2] = {{-1000, -1000}, {-1000, 1000}, {0, 0}, {1000, -1000}, {1000, 1000}};
      for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(t.x[i], expect[i][0]) << i;
        EXPECT_DOUBLE_EQ(t.y[i], expect[i][1]) << i;
      }
    }
  }
  EXPECT_TRUE(PileArrangementTable(29).empty());
  EXPECT_TRUE(PileArrangementTable(31).empty());
}

// Definitions around the piles: the piles' box plus e; two steps, stepped, halfway to the member;
// "hminCT" 1000 over 300 + 300 raises the lowest step to 700; a single pile's box grows by D.
TEST(AutoLayoutPileCaps, DefinitionAroundThePiles) {
  CapLayoutSettings s = Settings();
  s.steps = 2;
  s.stepKind = 10;
  s.stepHeight = 300;
  s.minHeight = 1000;
  PileLayoutTrial t;
  t.count = 2;
  t.nx = 3;
  t.ny = 2;
  t.gapX = {750, 1500, 750};
  t.gapY = {750, 750};
  GenerateLayoutPiles(t);
  LayoutTarget column;
  column.sizeX = column.sizeY = 600;
  CalCapDef def;
  BuildLayoutCapDefinition(t, s, column, def);
  EXPECT_EQ(def.ns, 2);
  EXPECT_EQ(def.nstep, 2);
  EXPECT_FLOAT_EQ(def.x[0][0], -1500.0f);  // −750 − 750
  EXPECT_FLOAT_EQ(def.y[0][2], 750.0f);
  EXPECT_FLOAT_EQ(def.x[1][0], -900.0f);   // (−1500 − 300)/2
  EXPECT_FLOAT_EQ(def.y[1][2], 525.0f);    // (750 + 300)/2
  ApplyMinimumCapHeight(def, s);
  EXPECT_EQ(def.H[0], 700);
  EXPECT_EQ(def.H[1], 300);
  // Sloped: the upper step is the member + 100 and its height int(d·0.182/50 + 0.499)·50 with
  // d = min(1500 − 600, 3000 − 600) = 900: int(3.775) = 3 → 150.
  s.stepKind = 11;
  BuildLayoutCapDefinition(t, s, column, def);
  EXPECT_FLOAT_EQ(def.x[1][2], 350.0f);
  EXPECT_EQ(def.H[1], 150);
  // One pile, e 300 < D 400: a box of ±400, one step, the slope digit dropped.
  s.edge = 300;
  PileLayoutTrial one;
  one.count = 1;
  one.nx = one.ny = 2;
  one.gapX = one.gapY = {300, 300};
  GenerateLayoutPiles(one);
  BuildLayoutCapDefinition(one, s, column, def);
  EXPECT_EQ(def.nstep, 1);
  EXPECT_EQ(def.means, 10);
  EXPECT_FLOAT_EQ(def.x[0][1], 400.0f);
}

class AutoLayoutPileCapsExample : public ExampleWorkFolder {
 protected:
  AutoLayoutPileCapsExample() : ExampleWorkFolder("footings") {}
  struct Row {
    std::vector<double> v;
  };
  std::vector<std::vector<double>> Rows(const wchar_t* sql, std::vector<const wchar_t*> columns) {
    zorDAODatabase db;
    EXPECT_TRUE(db.Open(CString(dir.win(L"Dravo_0.mdb").c_str())));
    zorDAORecordset rs(&db);
    std::vector<std::vector<double>> out;
    if (rs.Open(dbOpenDynaset, sql))
      for (; !rs.IsEOF(); rs.MoveNext()) {
        std::vector<double> row;
        for (const wchar_t* c : columns) row.push_back(DbDouble(rs, c));
        out.push_back(row);
      }
    return out;
  }
};

TEST_F(AutoLayoutPileCapsExample, ThreePilesAtTheMiddleNodeCheckByHand) {
  Execute(L"delete from TmpData");
  Execute(L"insert into TmpData (xx, yy, zz, nn) values (0, 0, 0, 4)");
  ASSERT_EQ(AutoLayoutPileCaps(1, 0, 0), 1);
  // The standard combination D + L: N 1600 kN, w = max(20·0, 500·25/1000) = 12.5 kPa:
  // int(1612.5/800) + 1 = 3 piles, the triangle of side s = 1500 passes at once.
  const auto caps = Rows(L"select * from app_dais where lNewFlag = 1",
                         {L"kind", L"nj", L"ex", L"ey", L"isBGAbs", L"dBotElevat", L"idaispilelen", L"fk", L"hsoil_dd"});
  ASSERT_EQ(caps.size(), 1u);
  const std::vector<double> cap = {1, 4, 0, 0, 1, -1.5, 10, 99999, 99999};
  for (std::size_t k = 0; k < cap.size(); ++k) EXPECT_NEAR(caps[0][k], cap[k], 1e-6) << k;
  const auto defs = Rows(L"select * from DEF_dais where lNewFlag = 1", {L"lid", L"ns", L"means", L"nstep", L"npile", L"DaisFlag"});
  ASSERT_EQ(defs.size(), 1u);
  EXPECT_EQ(defs[0][0], 1);  // the example's definition has lid 0
  EXPECT_EQ(defs[0][1], -6);
  EXPECT_EQ(defs[0][2], 10);
  EXPECT_EQ(defs[0][4], 3);
  CString sql;
  sql.Format(L"select * from app_Pile where DaisFlag = %d order by ID", static_cast<int>(defs[0][5]));
  const auto piles = Rows(sql, {L"x", L"y", L"kind"});
  ASSERT_EQ(piles.size(), 3u);
  const double r = 1500 / kRoot3;
  const double expect[3][2] = {{0, r}, {-750, -r / 2}, {750, -r / 2}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(piles[static_cast<std::size_t>(i)][0], expect[i][0], 0.01) << i;
    EXPECT_NEAR(piles[static_cast<std::size_t>(i)][1], expect[i][1], 0.01) << i;
    EXPECT_EQ(piles[static_cast<std::size_t>(i)][2], 0);  // the pile definition's lid
  }
  // The hexagon: the triangle grown by e = 750 (side 1500 + 2√3·750 = 4098.08) less three corners of
  // height 750 (side 866.03): its edges 866.03 and 4098.08 − 2·866.03 = 2366.03.
  sql.Format(L"select * from dais_pt where DaisFlag = %d order by ID", static_cast<int>(defs[0][5]));
  const auto corners = Rows(sql, {L"x", L"y"});
  ASSERT_EQ(corners.size(), 6u);
  std::vector<double> edges;
  for (std::size_t k = 0; k < 6; ++k)
    edges.push_back(std::hypot(corners[(k + 1) % 6][0] - corners[k][0], corners[(k + 1) % 6][1] - corners[k][1]));
  std::sort(edges.begin(), edges.end());
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(edges[static_cast<std::size_t>(k)], 866.03, 0.05);
  for (int k = 3; k < 6; ++k) EXPECT_NEAR(edges[static_cast<std::size_t>(k)], 2366.03, 0.05);
  sql.Format(L"select * from dais_stepH where DaisFlag = %d", static_cast<int>(defs[0][5]));
  const auto heights = Rows(sql, {L"H"});
  ASSERT_EQ(heights.size(), 1u);
  // Height in design mode under 1.3·1200 + 1.5·400 = 2160 kN, 720 kN a pile, C30 ft 1.433, cover 40
  // (JGJ 94-2008 5.9.8-5, the top corner pile: a12 = 750 − √3·920/4 = 351.6, c2 = 320·√3/4 + (2·866.03 +
  // 2366.03 − 1500)/2 = 1437.6): H 500 (h0 450) gives Nb 685.5 kN < 720, H 550 (h0 500) 827.5 kN; above
  // "hminCT" 500.
  EXPECT_EQ(heights[0][0], 550);
  std::printf("autocap.piles = %zu\nautocap.H = %.0f\n", piles.size(), heights[0][0]);

  // The check of the new cap: G = A·25·0.55 with the hexagon A = √3/4·(4098.08² − 3·866.03²) = 6.2978 m²,
  // 86.60 kN; each pile (1600 + 86.60)/3 = 562.20 kN under D + L, within R 800.
  ClassCalData data;
  zorDAODatabase db;
  ASSERT_TRUE(LoadCapCheckModel(data, db));
  ASSERT_EQ(g_nCalCaps, 6);
  ClsCal_CT_JXW_Guifan check;
  check.CheckCaps({5});
  ReleaseCapCheckModel(data, db);
  const CapCheckResult& result = check.m_results[0];
  EXPECT_NEAR(result.G, 86.595, 0.05);
  EXPECT_NEAR(result.combMean[2], 562.20, 0.01);
  EXPECT_NEAR(result.combMax[2], 562.20, 0.01);
  EXPECT_EQ(result.shape, 3);
  EXPECT_GE(std::min(result.minPilePunch, result.minShear), 1.0);
  std::printf("autocap.reaction = %.2f\n", result.combMean[2]);
}

}  // namespace

namespace {

// The columns of nodes 3 (0, 6000) and 4 (6000, 6000) inside one polygon.
class AutoLayoutPileCapsRegion : public AutoLayoutPileCapsExample {
 protected:
  void Polygon() {
    Execute(L"delete from TmpData");
    for (const wchar_t* row : {L"(-1000, 5000, 0, 0)", L"(7000, 5000, 0, 0)", L"(7000, 7000, 0, 0)", L"(-1000, 7000, 0, 0)"}) {
      CString sql;
      sql.Format(L"insert into TmpData (xx, yy, zz, nn) values %s", row);
      Execute(sql.GetString());
    }
  }
};

// One cap for both: 3200 kN, not one column alone: int(3212.5/800) + 1 = 5 piles on (4, 4), staggered
// F = 0.707·1500 → 1100 and e 750 → 800 by the module 100, gaps 800, 1100, 1100, 800: the piles' box
// 3800 × 3800. At the first column's node, centred on the pair; along x the cap reaches past both
// columns, 6000 + 600 = 6600 mm (the piles' 3800 would leave them outside).
TEST_F(AutoLayoutPileCapsRegion, OneCapForTheMembersOfThePolygon) {
  Polygon();
  ASSERT_EQ(AutoLayoutPileCaps(2, 0, 0), 1);
  const auto caps = Rows(L"select * from app_dais where lNewFlag = 1", {L"nj", L"ex", L"ey"});
  ASSERT_EQ(caps.size(), 1u);
  EXPECT_EQ(caps[0][0], 3);
  EXPECT_NEAR(caps[0][1], 3000.0, 1e-6);
  EXPECT_NEAR(caps[0][2], 0.0, 1e-6);
  const auto defs = Rows(L"select * from DEF_dais where lNewFlag = 1", {L"ns", L"npile", L"DaisFlag"});
  ASSERT_EQ(defs.size(), 1u);
  EXPECT_EQ(defs[0][0], 2);
  EXPECT_EQ(defs[0][1], 5);
  CString sql;
  sql.Format(L"select * from dais_pt where DaisFlag = %d and nstep = 0 order by ID", static_cast<int>(defs[0][2]));
  const auto corners = Rows(sql, {L"x", L"y"});
  ASSERT_EQ(corners.size(), 4u);
  EXPECT_NEAR(corners[2][0] - corners[0][0], 6600.0, 1e-6);  // the two columns' plan
  EXPECT_NEAR(corners[2][1] - corners[0][1], 3800.0, 1e-6);  // the piles at ±1100 plus e 800
}

// One cap per group: the two columns stand 6 m apart, two groups of one column each, three piles
// each (one column alone), one definition for both; one step of max("daish" 300, "hminCT" 500) on
// the rectangle around the piles (x ±750, y −433.01 to 866.03) plus e 750.
TEST_F(AutoLayoutPileCapsRegion, OneCapPerGroupOfColumns) {
  Polygon();
  ASSERT_EQ(AutoLayoutPileCaps(2, 1, 1), 2);
  const auto caps = Rows(L"select * from app_dais where lNewFlag = 1 order by ID", {L"nj", L"ex", L"kind"});
  ASSERT_EQ(caps.size(), 2u);
  EXPECT_EQ(caps[0][0], 3);
  EXPECT_EQ(caps[1][0], 4);
  EXPECT_NEAR(caps[0][1], 0.0, 1e-6);
  EXPECT_EQ(caps[0][2], caps[1][2]);
  const auto defs =
      Rows(L"select * from DEF_dais where lNewFlag = 1", {L"npile", L"nstep", L"means", L"DaisFlag", L"ns"});
  ASSERT_EQ(defs.size(), 1u);
  EXPECT_EQ(defs[0][0], 3);
  EXPECT_EQ(defs[0][1], 1);
  EXPECT_EQ(defs[0][2], 10);
  EXPECT_EQ(defs[0][4], 2);
  CString sql;
  sql.Format(L"select * from dais_pt where DaisFlag = %d order by ID", static_cast<int>(defs[0][3]));
  const auto corners = Rows(sql, {L"x", L"y"});
  ASSERT_EQ(corners.size(), 4u);
  EXPECT_NEAR(corners[0][0], -1500.0, 0.01);
  EXPECT_NEAR(corners[0][1], -750.0 / kRoot3 - 750.0, 0.01);
  EXPECT_NEAR(corners[2][1], 1500.0 / kRoot3 + 750.0, 0.01);
  sql.Format(L"select * from dais_stepH where DaisFlag = %d", static_cast<int>(defs[0][3]));
  const auto heights = Rows(sql, {L"H"});
  ASSERT_EQ(heights.size(), 1u);
  EXPECT_EQ(heights[0][0], 500);
}

// Nothing to carry or nothing to stand on: no cap, nothing written.
TEST_F(AutoLayoutPileCapsRegion, NoMembersNoLoadOrNoPileDefinitionLayNothing) {
  Execute(L"delete from TmpData");
  for (const wchar_t* row : {L"(2000, 2000, 0, 0)", L"(4000, 2000, 0, 0)", L"(4000, 4000, 0, 0)"}) {
    CString sql;
    sql.Format(L"insert into TmpData (xx, yy, zz, nn) values %s", row);
    Execute(sql.GetString());
  }
  EXPECT_EQ(AutoLayoutPileCaps(2, 0, 0), 0);  // no member inside
  Polygon();
  Execute(L"update CalPara set strValue = '-1' where strName = 'nSect_Pile'");
  EXPECT_EQ(AutoLayoutPileCaps(2, 0, 0), 0);  // no pile definition chosen
  Execute(L"update CalPara set strValue = '0' where strName = 'nSect_Pile'");
  Execute(L"update Loads set data0 = 0, data1 = 0 where lFlag = 0");
  Execute(L"delete from TmpData");
  Execute(L"insert into TmpData (xx, yy, zz, nn) values (0, 0, 0, 4)");
  EXPECT_EQ(AutoLayoutPileCaps(1, 0, 0), 0);  // no load
  EXPECT_TRUE(Rows(L"select * from app_dais where lNewFlag = 1", {L"nj"}).empty());
  EXPECT_TRUE(Rows(L"select * from DEF_dais where lNewFlag = 1", {L"ns"}).empty());
}

}  // namespace

namespace {

// A picked node without a column: its own load 1600 kN, not one column alone (3 → 4 piles on
// (3, 3), s 1500, e 750 → 800), a 360 × 360 member: with two stepped steps the upper corners lie
// halfway between ±(750 + 800) and ±180, at ±865.
TEST_F(AutoLayoutPileCapsExample, NodeWithoutAColumnTakesA360Member) {
  Execute(L"delete from app_column where nj = 4");
  Execute(L"update CalPara set strValue = '2' where strName = 'daisstep'");
  Execute(L"delete from TmpData");
  Execute(L"insert into TmpData (xx, yy, zz, nn) values (0, 0, 0, 4)");
  ASSERT_EQ(AutoLayoutPileCaps(1, 0, 0), 1);
  const auto defs = Rows(L"select * from DEF_dais where lNewFlag = 1", {L"npile", L"nstep", L"DaisFlag"});
  ASSERT_EQ(defs.size(), 1u);
  EXPECT_EQ(defs[0][0], 4);
  EXPECT_EQ(defs[0][1], 2);
  CString sql;
  sql.Format(L"select * from dais_pt where DaisFlag = %d order by nstep, ID", static_cast<int>(defs[0][2]));
  const auto corners = Rows(sql, {L"x", L"y"});
  ASSERT_EQ(corners.size(), 8u);
  EXPECT_NEAR(corners[0][0], -1550.0, 1e-6);
  EXPECT_NEAR(corners[2][1], 1550.0, 1e-6);
  EXPECT_NEAR(corners[4][0], -865.0, 1e-6);
  EXPECT_NEAR(corners[6][1], 865.0, 1e-6);
}

}  // namespace
