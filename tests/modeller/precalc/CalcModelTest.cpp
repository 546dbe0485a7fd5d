// The calculation model on a copy of the footings example: version, counts, parameters and their
// reading rules, the combination rows, node loads under each combination by hand, the member
// readers with the project's defaults, arrays that grow past stale counts; the preliminary
// combination generator's row counts, titles and queries; member loads and the spreading of line
// loads; the support reactions of the waterproof slab, whole and damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "ExampleDirs.h"
#include "ExampleWorkFolder.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "platform/winapi/TempDir.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcSupport.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"
#include "session/ModellerGlobals.h"

namespace {

class CalcModel : public ExampleWorkFolder {
 protected:
  CalcModel() : ExampleWorkFolder("footings") {}
  void TearDown() override {
    data.ReleaseCalModel(db);
    ExampleWorkFolder::TearDown();
  }
  bool Load() { return data.LoadCalModel(db); }

  ClassCalData data;
  zorDAODatabase db;
};

TEST_F(CalcModel, VersionCountsAndGeometryOfTheFootings) {
  ASSERT_TRUE(Load());
  EXPECT_FLOAT_EQ(g_CalDbVersion, 3.2f);
  EXPECT_EQ(std::wstring(g_CalZivFilePath.GetString()), dir.win(L"geology.txt"));  // a bare name, beside the database
  EXPECT_EQ(g_nCalNodes, 9);
  EXPECT_EQ(g_nCalGridLines, 12);
  EXPECT_EQ(g_nCalColumns, 9);
  EXPECT_FLOAT_EQ(g_CalNodeXY[1].x, 6000.0f);
  EXPECT_FLOAT_EQ(g_CalNodeXY[2].x, 12000.0f);
  EXPECT_EQ(g_CalColumns[1].node, 2);  // nj + 1
  EXPECT_EQ(g_CalColumns[0].def, 1);   // kind + 1
  EXPECT_EQ(g_nPreCalLoadCombs, 4);
  EXPECT_FLOAT_EQ(g_CalPara.jc.fk, 180.0f);
  EXPECT_EQ(g_CalLoadChoice[1], 1);
}

// Node 1 of the example: dead N 1200, live N 400, wind X My 50 and Qx 20 (kN, kN·m). The four
// stored rows: B 1.3D + 1.5L, B 1.3D + 1.05L + 1.5WX, S D + L, Q D + 0.5L.
TEST_F(CalcModel, NodeLoadsUnderEachStoredCombination) {
  ASSERT_TRUE(Load());
  ClassJCCom com;
  struct Case {
    int comb;
    float N, My, Qx;
  } cases[] = {{0, 2160, 0, 0}, {1, 1980, 75, 30}, {2, 1600, 0, 0}, {3, 1400, 0, 0}};
  for (const Case& c : cases) {
    float N, Mx, My, Qx, Qy;
    com.GetNodeLoad(0, c.comb, N, Mx, My, Qx, Qy);
    EXPECT_NEAR(N, c.N, c.N * 1e-3) << c.comb;
    EXPECT_NEAR(My, c.My, 0.01) << c.comb;
    EXPECT_NEAR(Qx, c.Qx, 0.01) << c.comb;
    EXPECT_NEAR(Mx, 0, 0.01) << c.comb;
  }
}

TEST_F(CalcModel, FootingsTakeTheProjectsValuesForUnassignedOnes) {
  Execute(L"update app_DJ set fk = 99998.9 where ID = 2");
  ASSERT_TRUE(Load());
  data.AllocCalFootings(2, 1);  // smaller than the tables: the arrays grow
  zorDAORecordset rs(&db);
  data.ReadCalDefDJ(rs);
  data.ReadCalAppDJ(rs);
  data.ResolveCalFootings();
  ASSERT_EQ(g_nCalFootings, 4);
  EXPECT_FLOAT_EQ(g_CalFootings[0].fk, 180.0f);  // 99999: JcPara fk
  EXPECT_FLOAT_EQ(g_CalFootings[0].HSoil_dd, 0.0f);  // 99999: Elev_InRoom
  EXPECT_NEAR(g_CalFootings[1].fk, 99998.9f, 0.01f);
  EXPECT_EQ(g_CalFootings[3].node, 9);
  EXPECT_EQ(g_CalFootings[2].sequence, 3);
  EXPECT_EQ(g_CalFootings[0].kind, 1);  // resolved to the first definition
  data.FreeCalFootings();
  data.FreeCalFootings();  // twice is harmless
  EXPECT_EQ(g_nCalFootings, 0);
}

TEST_F(CalcModel, StaleCountsDoNotLimitTheArrays) {
  Execute(L"update ParaNums set Nums_Points_All = 2, Nums_Col = 1");
  ASSERT_TRUE(Load());
  ASSERT_GE(g_CalNodeXY.size(), 9u);
  EXPECT_FLOAT_EQ(g_CalNodeXY[8].x, 12000.0f);
  ASSERT_GE(g_CalColumns.size(), 9u);
  EXPECT_EQ(g_CalColumns[8].node, 9);
  ASSERT_GE(g_CalNodeLoads.size(), 9u);
}

TEST_F(CalcModel, ParameterRowsAreReadByTheirRules) {
  Execute(L"insert into CalPara (strSecName, strName, strValue) values ('JcPara', 'FK', '200')");
  Execute(L"insert into CalPara (strSecName, strName, strValue) values ('RaftCalPara', 'M_NNOLINEARITERATION', '5')");
  Execute(L"insert into CalPara (strSecName, strName, strValue) values ('MaterialPara', 'nBHC3', '25,*,40')");
  Execute(L"insert into CalPara (strSecName, strName, strValue) values ('MaterialPara', 'nBHC4', '20,25,30')");
  Execute(L"insert into CalPara (strSecName, strName, strValue) values ('MaterialPara', 'nBHC5', '25')");
  Execute(L"insert into CalPara (strSecName, strName, strValue) values ('TJAutoPara', 'nTJType', '2')");
  Execute(L"insert into CalPara (strSecName, strName, strValue) values ('DJAutoPara', 'bDJCountNetLoad', '3')");
  Execute(L"insert into CalPara (strSecName, strName, strValue) values ('jcpara', 'fk', '300')");
  ASSERT_TRUE(Load());
  EXPECT_FLOAT_EQ(g_CalPara.jc.fk, 180.0f);
  EXPECT_EQ(g_CalPara.raft.m_nNolinearIteration, 5);
  EXPECT_EQ(g_CalPara.material[3].nBHC[0], 25);
  EXPECT_EQ(g_CalPara.material[3].nBHC[1], 40);
  EXPECT_EQ(g_CalPara.material[4].nBHC[0], 20);
  EXPECT_EQ(g_CalPara.material[4].nBHC[1], 20);
  EXPECT_EQ(g_CalPara.material[5].nBHC[1], 25);
  EXPECT_EQ(g_CalPara.tj.nTJType, 3);
  EXPECT_EQ(g_CalPara.dj.bDJCountNetLoad, 1);
  EXPECT_TRUE(g_CalPara.carried.empty());
}

TEST_F(CalcModel, AWaterRowIsKeptOnlyWhenAsked) {
  Execute(L"update LoadZhuHe set nWaterGK = 2 where ID = 2");
  ASSERT_TRUE(Load());
  EXPECT_EQ(g_nPreCalLoadCombs, 3);
  EXPECT_EQ(g_PreCalLoadComb.rows[1].nRow, 2);  // the third stored row took its place
  zorDAORecordset rs(&db);
  data.m_nKeepWaterComb = 1;
  data.ReadCalLoadZhuHe(rs);
  EXPECT_EQ(g_nPreCalLoadCombs, 4);
}

TEST_F(CalcModel, AMissingDatabaseIsSaidAndNotLoaded) {
  std::filesystem::remove(dir.native() + "/Dravo_0.mdb");
  EXPECT_FALSE(Load());
}

// ---- the preliminary combination table

void Marks(std::initializer_list<int> on) {
  for (int& m : g_CalLoadChoice) m = 0;
  for (int i : on) g_CalLoadChoice[i] = 1;
}

TEST(PreCalComb, GeneratedRowCountsByTheLoadChoice) {
  struct Case {
    std::initializer_list<int> marks;
    int rows;
  } cases[] = {{{1, 2, 3, 4, 5}, 258}, {{1}, 4},    {{1, 2, 3}, 48}, {{1, 5}, 20},
               {{2, 3}, 0},            {{2, 3, 4}, 2}, {{4, 5}, 4},  {{}, 4}};
  for (const Case& c : cases) {
    Marks(c.marks);
    EXPECT_EQ(g_PreCalComb.GeneratePreCalLoadCombinations(), c.rows);
    EXPECT_EQ(g_nPreCalLoadCombs, c.rows);
  }
  // The plan-load rows: Q PD + 0.5PL, S, B 1.2PD + 1.4PL, B 1.35PD + 0.98PL, all of mark 0.
  Marks({4, 5});
  g_PreCalComb.GeneratePreCalLoadCombinations();
  const PreCalLoadCombRow& q = g_PreCalLoadComb.rows[0];
  EXPECT_EQ(q.nType, 0);
  EXPECT_FLOAT_EQ(q.XiShu1[9] * q.XiShu2[9], 0.5f);
  const PreCalLoadCombRow& b = g_PreCalLoadComb.rows[3];
  EXPECT_FLOAT_EQ(b.XiShu1[8] * b.XiShu2[8], 1.35f);
  EXPECT_NEAR(b.XiShu1[9] * b.XiShu2[9], 0.98f, 1e-6);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(g_PreCalLoadComb.rows[r].Mark_PM_SATE, 0);
  // Every family: the seismic rows are flagged, and the table's own factors are the fixed ones.
  Marks({1, 2, 3, 4, 5});
  g_PreCalComb.GeneratePreCalLoadCombinations();
  int seismic = 0;
  for (int r = 0; r < g_nPreCalLoadCombs; ++r) {
    seismic += g_PreCalLoadComb.rows[r].nEarthQuk;
    EXPECT_EQ(g_PreCalLoadComb.rows[r].Mark_PM_SATE, 1);
    for (int j = 0; j < kPreCalSlots; ++j)
      if (g_PreCalLoadComb.rows[r].XiShu1[j] == 0.0f) EXPECT_EQ(g_PreCalLoadComb.rows[r].nFuHao[j], 1) << r << " " << j;
  }
  EXPECT_GT(seismic, 0);
}

TEST(PreCalComb, TitlesQueriesAndEvaluation) {
  g_PreCalLoadComb.Clear();
  PreCalLoadCombRow& r = g_PreCalLoadComb.rows[0];
  r.nRow = 4;
  r.nType = 1;
  r.XiShu1[0] = r.XiShu2[0] = 1;
  r.XiShu1[1] = 0.7f;
  r.XiShu2[1] = 1.4f;
  r.XiShu1[2] = r.XiShu2[2] = 1;
  r.nFuHao[2] = -1;
  r.XiShu1[3] = 0.0005f;  // below 0.001: left out
  r.XiShu2[3] = 1;
  g_nPreCalLoadCombs = 1;
  wchar_t title[304];
  g_PreCalComb.GetPreCalCombTitle(0, title);
  EXPECT_EQ(std::wstring(title), L"5、标准组合：恒载+0.98×活载-风x");
  int kind = -1;
  g_PreCalComb.GetPreCalCombKind(0, 4, kind);
  EXPECT_EQ(kind, 3);
  g_PreCalComb.GetPreCalCombKind(0, 7, kind);
  EXPECT_EQ(kind, 0);
  float values[kPreCalSlots] = {100, 10, 20};
  float out = 0;
  g_PreCalComb.EvaluatePreCalComb(0, values, out);
  EXPECT_NEAR(out, 100 + 9.8f - 20, 1e-4);
  g_PreCalComb.EvaluatePreCalComb(5, values, out);  // a cleared row
  EXPECT_EQ(out, 0.0f);
  // A leading minus; a factor within 0.001 of 1 is named alone.
  PreCalLoadCombRow& s = g_PreCalLoadComb.rows[1];
  s.nRow = 0;
  s.nType = 2;
  s.XiShu1[0] = 1.0005f;
  s.XiShu2[0] = 1;
  s.nFuHao[0] = -1;
  g_PreCalComb.GetPreCalCombTitle(1, title);
  EXPECT_EQ(std::wstring(title), L"1、基本组合：-恒载");
  // The book's listing: no seismic row, a count of 0 right-aligned in 12.
  g_nPreCalLoadCombs = 2;
  std::FILE* f = std::tmpfile();
  ClassJCCom().WriteCombinationList(f, 3);
  std::rewind(f);
  char line[64] = {};
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "           0\n");
  std::fclose(f);
}

// A small model held in the arrays: nodes, one column, one grid line, their loads.
class CalcArrays : public ::testing::Test {
 protected:
  void SetUp() override {
    g_CalPara = FoundationParams();
    g_CalPara.load.fLiveLoad_Blp = 1;
    g_nCalNodes = 2;
    g_nCalGridLines = 1;
    data.AllocCalGeometry();
    g_CalNodeXY[0] = {0, 0};
    g_CalNodeXY[1] = {6000, 0};
    g_nCalColumns = 1;
    g_CalColumns[0].node = 1;
    g_CalColumns[0].def = 1;
    g_nCalColumnSections = 1;
    g_CalColumnSectionSizes[0] = {500, 500};
    g_CalGridLines[0].nbg = 0;
    g_CalGridLines[0].ned = 1;
    g_PreCalLoadComb.Clear();
    PreCalLoadCombRow& r = g_PreCalLoadComb.rows[0];
    r.XiShu1[0] = r.XiShu2[0] = 1;
    r.XiShu1[1] = 1;
    r.XiShu2[1] = 0.5f;
    g_nPreCalLoadCombs = 1;
  }
  void TearDown() override {
    data.FreeCalGeometry();
    g_nCalNodes = g_nCalGridLines = g_nCalColumns = g_nCalColumnSections = g_nCalWalls = 0;
  }
  ClassCalData data;
};

// A 6 m wall on the grid line, 100 kN/m, 50 kN·m/m in its plane (Mx) and 20 kN·m/m about its line (My):
// on a member centred at the wall's middle N = 600 and the moment about the wall's line 20·6 = 120 kN·m;
// the in-plane moment runs along the wall and is not taken.
TEST_F(CalcArrays, WallMomentAboutItsLineOverItsLength) {
  g_nCalWalls = 1;
  g_CalWalls[0].nbg = 1;
  g_CalWalls[0].ned = 2;
  g_CalWalls[0].ngrid = 1;
  CalLineLoad& l = g_CalLineLoads[0];
  l.comp[0][0] = 100;
  l.comp[1][0] = 50;
  l.comp[4][0] = 20;
  ClassJCCom com;
  MemberLoadResult r;
  const int wall = 0;
  const double quarter = 3.14159265358979323846 / 2;
  struct Case {
    ClassGeometory::Point centre;
    double angle, Mx, My;
  } cases[] = {
      // member axes along the plan: the wall's line is x
      {ClassGeometory::Point(3000, 0), 0.0, 120.0, 0.0},
      // turned 90°: the plan x is the member's −y
      {ClassGeometory::Point(3000, 0), quarter, 0.0, -120.0},
      // 1 m off the wall in y: N·1 m adds about x, 600 + 120
      {ClassGeometory::Point(3000, 1000), 0.0, 720.0, 0.0},
  };
  for (const Case& c : cases) {
    com.SumMemberLoads(0, nullptr, 1, &wall, 0, c.centre, c.angle, 0, nullptr, 0, -10.0, r, 0);
    EXPECT_NEAR(r.N, 600, 1e-3) << c.angle;
    EXPECT_NEAR(r.Mx, c.Mx, 1e-3) << c.angle << " " << c.centre.y;
    EXPECT_NEAR(r.My, c.My, 1e-3) << c.angle << " " << c.centre.y;
  }
}

TEST_F(CalcArrays, NodeLoadsWithLiveFactorAdditionalLoadsAndSeismicMoments) {
  CalNodeLoad& n = g_CalNodeLoads[0];
  n.comp[0][0] = 100;  // dead N
  n.comp[0][1] = 40;   // live N
  n.comp[1][0] = 10;   // dead Mx
  n.extra[0] = 5;      // additional dead N
  n.extra[5] = 8;      // additional live N
  g_CalPara.load.fLiveLoad_Blp = 0.5f;
  ClassJCCom com;
  float N, Mx, My, Qx, Qy;
  com.GetNodeLoad(0, 0, N, Mx, My, Qx, Qy);
  // 1·(100 + 5) + 0.5·(40·0.5 + 8)
  EXPECT_NEAR(N, 119.0f, 1e-4);
  EXPECT_NEAR(Mx, 10.0f, 1e-5);
  g_PreCalLoadComb.rows[0].nEarthQuk = 1;
  g_CalPara.load.nColuMxMy_Blp = 3;
  com.GetNodeLoad(0, 0, N, Mx, My, Qx, Qy);
  EXPECT_NEAR(Mx, 15.0f, 1e-5);  // × 1.5
}

TEST_F(CalcArrays, MomentsInMemberAxesAtNinetyDegrees) {
  g_CalNodeLoads[0].comp[1][0] = 10;  // Mx
  g_CalNodeLoads[0].comp[2][0] = 20;  // My
  g_CalNodeLoads[0].comp[0][0] = 300;
  ClassJCCom com;
  MemberLoadResult r;
  const int column = 0;
  com.SumMemberLoads(1, &column, 0, nullptr, 0, ClassGeometory::Point(0, 0), 3.14159265358979323846 / 2, 0, nullptr, 0,
                     -10.0, r, 0);
  EXPECT_NEAR(r.N, 300, 1e-3);
  EXPECT_NEAR(r.Mx, 20, 1e-3);   // the plan My
  EXPECT_NEAR(r.My, -10, 1e-3);  // minus the plan Mx
  // Off the centre by 1 m in y: Mx picks up N·1 m.
  com.SumMemberLoads(1, &column, 0, nullptr, 0, ClassGeometory::Point(0, 1000), 0, 0, nullptr, 0, -10.0, r, 0);
  EXPECT_NEAR(r.Mx, 10 + 300, 1e-3);
}

TEST_F(CalcArrays, LineLoadsSpreadToTheirEndNodes) {
  CalLineLoad& l = g_CalLineLoads[0];
  l.comp[0][0] = 10;  // N, kN/m over 6 m
  l.comp[1][0] = 6;   // Mx, kN·m
  l.comp[3][0] = 2;   // Qy, kN/m
  g_PreCalComb.SpreadLineLoadsToNodes();
  EXPECT_NEAR(g_CalNodeLoads[0].comp[0][0], 30 - 1, 1e-5);
  EXPECT_NEAR(g_CalNodeLoads[1].comp[0][0], 30 + 1, 1e-5);
  EXPECT_NEAR(g_CalNodeLoads[0].comp[3][0], 6, 1e-5);  // (Qy·L/2)·cos 0
  EXPECT_NEAR(g_CalNodeLoads[1].comp[4][0], 0, 1e-5);
}

// Columns of given angles at nodes; walls between nodes.
class CalcMembers : public CalcArrays {
 protected:
  void Columns(std::initializer_list<std::pair<int, int>> nodeAndAngle) {
    g_nCalColumns = 0;
    for (const auto& [node, ang] : nodeAndAngle) {
      CalColumn& c = g_CalColumns[static_cast<std::size_t>(g_nCalColumns++)];
      c = CalColumn{};
      c.node = static_cast<std::int16_t>(node + 1);
      c.def = 1;
      c.ang = static_cast<std::int16_t>(ang);
    }
  }
  void Nodes(std::initializer_list<std::pair<float, float>> xy) {
    g_nCalNodes = 0;
    for (const auto& [x, y] : xy) {
      if (static_cast<std::size_t>(g_nCalNodes) >= g_CalNodeXY.size()) g_CalNodeXY.resize(g_CalNodeXY.size() + 10);
      g_CalNodeXY[static_cast<std::size_t>(g_nCalNodes++)] = {x, y};
    }
    g_CalNodeZ.assign(g_CalNodeXY.size(), 0.0f);
  }
  void Wall(int a, int b) {
    if (static_cast<std::size_t>(g_nCalWalls) >= g_CalWalls.size()) g_CalWalls.resize(g_CalWalls.size() + 10);
    CalWall& w = g_CalWalls[static_cast<std::size_t>(g_nCalWalls++)];
    w = CalWall{};
    w.nbg = a + 1;
    w.ned = b + 1;
    w.kind = 1;
    g_CalWallThickness[0] = 200;
  }
  void TearDown() override {
    g_nCalWalls = 0;
    CalcArrays::TearDown();
  }
};

TEST_F(CalcMembers, FootprintAxesOfTwoAndThreeColumnsAndOfWalls) {
  Nodes({{0, 0}, {3000, 3000}, {6000, 0}});
  const double deg = 3.14159265358979323846 / 180;
  ClassJCCom com;
  const int two[2] = {0, 1}, three[3] = {0, 1, 2};
  double cx, cy, sx, sy, angle = 0;
  Columns({{0, 0}, {1, 90}});  // |cos| = 0 < 0.0347: the first column's angle
  com.GetMemberFootprint(2, two, 0, nullptr, 0, cx, cy, sx, sy, angle, 0, 0, 0);
  EXPECT_NEAR(angle, 0, 1e-12);
  Columns({{0, 0}, {1, 45}});  // else the line between the nodes
  com.GetMemberFootprint(2, two, 0, nullptr, 0, cx, cy, sx, sy, angle, 0, 0, 0);
  EXPECT_NEAR(angle, 45 * deg, 1e-9);
  Columns({{0, 30}, {1, 30}, {2, 30}});  // the common angle wherever they stand
  com.GetMemberFootprint(3, three, 0, nullptr, 0, cx, cy, sx, sy, angle, 0, 0, 0);
  EXPECT_NEAR(angle, 30 * deg, 1e-9);
  // One 500 × 500 column: its box about its node.
  Columns({{0, 0}});
  com.GetMemberFootprint(1, two, 0, nullptr, 0, cx, cy, sx, sy, angle, 0, 0, 0);
  EXPECT_NEAR(sx, 500, 1e-6);
  EXPECT_NEAR(sy, 500, 1e-6);
  EXPECT_NEAR(cx, 0, 1e-6);
  // Walls only: the longest wall's direction; the box of the wall corners (200 thick).
  g_nCalColumns = 0;
  Wall(0, 2);
  Wall(0, 1);
  const int walls[2] = {0, 1};
  com.GetMemberFootprint(0, nullptr, 2, walls, 0, cx, cy, sx, sy, angle, 0, 0, 0);
  EXPECT_NEAR(angle, 0, 1e-12);  // 6000 beats 4243
  // The diagonal wall's corners stand 100/√2 off its ends across it.
  EXPECT_NEAR(sx, 6000 + 100 / std::sqrt(2.0), 1e-3);
  EXPECT_NEAR(sy, 3000 + 100 + 100 / std::sqrt(2.0), 1e-3);
}

TEST_F(CalcMembers, WallGroupsInsideAFence) {
  Nodes({{0, 0}, {3000, 0}, {3000, 3000}, {10000, 0}, {13000, 0}, {20000, 0}});
  Wall(0, 1);
  Wall(1, 2);
  Wall(3, 4);  // a group of one
  Wall(4, 5);  // ... joined by a wall that leaves the fence: not recorded
  Columns({{1, 0}});
  WallGroupRecord groups[8];
  ClassJCCom com;
  com.m_pWallGroups = groups;
  const double xs[4] = {-500, 15000, 15000, -500}, ys[4] = {-500, -500, 3500, 3500};
  com.BuildWallGroups(4, xs, ys);
  ASSERT_EQ(com.m_nWallGroups, 1);
  EXPECT_EQ(groups[0].wallCount, 2);
  EXPECT_EQ(groups[0].columnCount, 1);
  EXPECT_EQ(groups[0].firstNode, 0);
  // Twenty walls in one chain: too many for a group.
  g_nCalWalls = 0;
  Nodes({});
  for (int i = 0; i <= 20; ++i) {
    if (static_cast<std::size_t>(g_nCalNodes) >= g_CalNodeXY.size()) g_CalNodeXY.resize(g_CalNodeXY.size() + 10);
    g_CalNodeXY[static_cast<std::size_t>(g_nCalNodes++)] = {static_cast<float>(100 * i), 0};
  }
  g_CalNodeZ.assign(g_CalNodeXY.size(), 0.0f);
  for (int i = 0; i < 20; ++i) Wall(i, i + 1);
  g_nCalColumns = 0;
  com.BuildWallGroups(4, xs, ys);
  EXPECT_EQ(com.m_nWallGroups, 0);
}

// ---- support reactions

TEST(FsbSupport, RowsSummedInsideAFootingOutline) {
  TempDir dir;
  dir.write("s.txt",
            "3\n"
            "0.0                 0.0                 1.0                 2.0                 3.0                 4.0                 9.0\n"
            "1000.0              500.0               10.0                0.0                 0.0                 5.0                 0.0\n"
            "5000.0              5000.0              100.0               0.0                 0.0                 50.0                0.0\n");
  CString error;
  ASSERT_TRUE(ReadFsbSupportFile(CString(dir.win(L"s.txt").c_str()), &error));
  ASSERT_EQ(g_nFsbSupports, 3);
  // A 1000 × 1000 outline given with its closing point: the corner point and the one on its edge count.
  const float xs[5] = {0, 1000, 1000, 0, 0}, ys[5] = {0, 0, 1000, 1000, 0};
  ClassJCCom com;
  EXPECT_FLOAT_EQ(com.SumSupportSumA(5, xs, ys), 6 + 10);
  EXPECT_FLOAT_EQ(com.SumSupportValueB(5, xs, ys), 4 + 5);
  EXPECT_FLOAT_EQ(com.SumSupportSumA(0, xs, ys), 0);
  FreeFsbSupport();
  EXPECT_EQ(g_nFsbSupports, 0);
}

TEST(FsbSupport, DamagedFilesAreSaidAndLeaveTheTableEmpty) {
  TempDir dir;
  struct Case {
    const char* text;
    bool ok;
    int rows;
  } cases[] = {{"0\n", true, 0},
               {"", true, 0},
               {"5\n1 2 3 4 5 6 7\n", false, 0},
               {"-3\n", false, 0},
               {"2x\n1 2 3 4 5 6 7\n1 2 3 4 5 6 7\n", false, 0},
               {"1\n1 2 3 4 five 6 7\n", false, 0},
               {"1\n1 2 3 4 5 6\n", false, 0},
               {"99999999999999999999\n", false, 0}};
  for (const Case& c : cases) {
    dir.write("s.txt", c.text);
    CString error;
    EXPECT_EQ(ReadFsbSupportFile(CString(dir.win(L"s.txt").c_str()), &error), c.ok) << c.text;
    EXPECT_EQ(g_nFsbSupports, c.rows) << c.text;
    EXPECT_EQ(error.IsEmpty(), c.ok) << c.text;
  }
  EXPECT_TRUE(ReadFsbSupportFile(CString(dir.win(L"missing.txt").c_str())));
  EXPECT_EQ(g_nFsbSupports, 0);
}

}  // namespace

namespace {

// ---- write-back and the command parameter rows, on a copy of the caps example

class CalcWriteBack : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(BuildDir() + "/examples/caps/Dravo_0.MDB", dir.native() + "/Dravo_0.mdb");
    saved = g_WorkPath;
    g_WorkPath = CString(dir.win(L"").c_str());
    SetWorkPathBuffer();
    ASSERT_TRUE(data.LoadCalModel(db));
  }
  void TearDown() override {
    data.FreeCalCaps();
    data.FreeCalPiles();
    data.ReleaseCalModel(db);
    g_WorkPath = saved;
    SetWorkPathBuffer();
  }
  long Count(const wchar_t* sql) {
    zorDAORecordset rs(&db);
    if (!rs.Open(dbOpenDynaset, sql)) return -1;
    long n = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) ++n;
    return n;
  }
  double Value(const wchar_t* sql, const wchar_t* column) {
    zorDAORecordset rs(&db);
    if (!rs.Open(dbOpenDynaset, sql) || rs.IsEOF()) return -1;
    return DbDouble(rs, column);
  }
  TempDir dir;
  CString saved;
  ClassCalData data;
  zorDAODatabase db;
};

TEST_F(CalcWriteBack, CapDefinitionsWithTheirStepsPilesAndOutlines) {
  data.AllocCalCaps(2, 2);
  data.AllocCalPiles(2, 1);
  zorDAORecordset rs(&db);
  data.ReadCalDefPile(rs);
  data.ReadCalDefDais(rs, db);
  data.ReadCalAppDais(rs);
  data.ResolveCalCapPiles();
  data.ResolveCalCaps();
  ASSERT_EQ(g_nCalCapDefs, 5);
  ASSERT_EQ(g_nCalCaps, 5);
  EXPECT_EQ(g_CalCapDefs[2].nstep, 2);
  EXPECT_EQ(g_CalCapDefs[1].npile, 3);
  EXPECT_EQ(g_CalCapDefs[1].pile[0].kind, 1);  // resolved to the first pile definition
  EXPECT_FLOAT_EQ(g_CalCapPileLengths[0], 12.0f);
  // Definition 3 as a six-sided cap of two steps: 2 × 6 outline points.
  g_CalCapDefs[3].ns = -6;
  g_CalCapDefs[3].nstep = 2;
  const long defs = Count(L"select * from DEF_dais"), points = Count(L"select * from dais_pt"),
             piles = Count(L"select * from app_Pile");
  data.WriteCalDefDais(db, 3, 5);
  EXPECT_EQ(Count(L"select * from DEF_dais"), defs + 2);
  EXPECT_EQ(Count(L"select * from DEF_dais where DaisFlag = 3 and lNewFlag = 1"), 1);
  EXPECT_EQ(Count(L"select * from DEF_dais where DaisFlag = 4 and lNewFlag = 1"), 1);
  EXPECT_EQ(Count(L"select * from dais_pt") - points, 12 + 4 * g_CalCapDefs[4].nstep);
  EXPECT_EQ(Count(L"select * from app_Pile") - piles, g_CalCapDefs[3].npile + g_CalCapDefs[4].npile);
  EXPECT_EQ(Value(L"select * from app_Pile order by ID desc", L"kind"), g_CalPileDefs[0].lid);
  // The caps' pile lengths go back row by row.
  for (int i = 0; i < g_nCalCaps; ++i) g_CalCapPileLengths[static_cast<std::size_t>(i)] = 20.0f + static_cast<float>(i);
  data.WriteCalCapPileLengths(1, g_nCalCaps, db);
  EXPECT_DOUBLE_EQ(Value(L"select * from app_dais order by ID", L"idaispilelen"), 12.0);
  EXPECT_DOUBLE_EQ(Value(L"select * from app_dais where ID = 5", L"idaispilelen"), 24.0);
}

TEST_F(CalcWriteBack, CommandParameterRowsByMode) {
  ASSERT_TRUE(db.Execute(L"delete from TmpData"));
  ASSERT_TRUE(db.Execute(L"insert into TmpData (xx, yy, zz, nn) values (1, 2, 3, 7)"));
  float xs[201], ys[201], value = -1;
  int id = -1, count = -1;
  std::fill(std::begin(xs), std::end(xs), -9.0f);
  data.ReadCalTmpData('<', &id, &count, xs, ys, &value, db);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(id, 7);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_FLOAT_EQ(xs[0], -9);  // one row: no point
  ASSERT_TRUE(db.Execute(L"insert into TmpData (xx, yy, zz, nn) values (10, 20, 30, 8)"));
  ASSERT_TRUE(db.Execute(L"insert into TmpData (xx, yy, zz, nn) values (11, 21, 31, 9)"));
  data.ReadCalTmpData('=', &id, &count, xs, ys, &value, db);
  EXPECT_EQ(count, 3);
  EXPECT_FLOAT_EQ(xs[0], -9);
  EXPECT_FLOAT_EQ(xs[1], 10);
  EXPECT_FLOAT_EQ(ys[2], 21);
  data.ReadCalTmpData('F', &id, &count, xs, ys, &value, db);
  EXPECT_EQ(count, 3);
  EXPECT_FLOAT_EQ(value, 3);
  EXPECT_FLOAT_EQ(xs[0], 1);
  int ids[8];
  data.ReadCalTmpDataIds(&count, ids, db, 8);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(ids[2], 10);
}

}  // namespace
