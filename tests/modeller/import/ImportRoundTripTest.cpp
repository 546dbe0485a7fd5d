// Through the host: "dravo_read" rebuilds the superstructure part of a model database from the
// project's "<name>.qel" and "中间数据\dsnjc.data" and keeps the foundation part; a folder holding only
// those two files becomes a new project. The analysis reader takes both databases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "classlib/COleVariant.h"
#include "tests/modeller/ModelDbQuery.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "io/CBaseReader.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CPointLoad.h"
#include "platform/winapi/TempDir.h"
#include "tests/analysis/model/ModelFixture.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/PathMap.h"

namespace import_round_trip_test {

namespace fs = std::filesystem;

using Db = ModelDbQuery;

// Dead (101) and live (102) N as the analysis reads the project: node loads plus grid-line loads
// times their lengths.
std::pair<double, double> AnalysisDeadLive(const fs::path& project) {
  const fs::path results = project / "基础计算及结果输出";
  fs::create_directories(results);
  fs::copy_file(project / "Dravo_0.MDB", results / "Dravo_0.MDB", fs::copy_options::overwrite_existing);
  // A new project has no mesh yet: the reader takes the empty mesh database.
  if (!fs::exists(results / "Dravo_1.MDB"))
    fs::copy_file(fs::path(VezaBinDir()) / "qeljc" / "ZIZAZEDU02.mdb", results / "Dravo_1.MDB");
  EXPECT_EQ(ReadMainModelAfresh(project), 1);
  auto sum = [](int type) {
    const int i = g_pMainModel->FindLoadIndexByType(type);
    if (i < 0) return -1.0;
    CLoad* l = g_pMainModel->m_aLoad[i];
    double n = 0;
    for (INT_PTR k = 0; k < l->m_aPointLoad2.GetSize(); ++k) n += l->m_aPointLoad2[k]->dN;
    for (INT_PTR k = 0; k < l->m_aLineLoad2.GetSize(); ++k)
      n += l->m_aLineLoad2[k]->dN * l->m_aLineLoad2[k]->line.Length() * 0.001;
    return n;
  };
  const std::pair<double, double> r{sum(101), sum(102)};
  DeleteMainModel();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
  return r;
}

std::string RunHost(const fs::path& folder, const std::string& script) {
  std::ofstream(folder / "run.txt") << script;
  int status = -1;
  std::string out = RunVeza("--project " + folder.string() + " --script " + (folder / "run.txt").string(), status);
  EXPECT_EQ(status, 0) << out;
  return out;
}

// Hand values. Raft example: six columns of 1200 kN dead and 400 kN live, walls on grid lines 0 and 1
// (6 m each) of 150 and 30 kN/m: dead 6 × 1200 + 12 × 150 = 9000, live 6 × 400 + 12 × 30 = 2760.
// Footings example: nine columns: dead 9 × 1200 = 10800, live 9 × 400 = 3600.
TEST(ImportRoundTrip, RaftSuperstructureRebuiltFoundationKept) {
  TempDir dir;
  const fs::path folder = fs::path(dir.native()) / "raft";
  CopyExample("raft", folder);
  ASSERT_TRUE(fs::exists(folder / "raft.qel"));
  {
    Db db(folder / "Dravo_0.MDB");
    ASSERT_TRUE(db.raw.Execute(L"update node set X = X + 5 where ID = (select min(ID) from node)"));
    ASSERT_TRUE(db.raw.Execute(L"delete * from app_column where ID = (select max(ID) from app_column)"));
    ASSERT_TRUE(db.raw.Execute(L"update Loads set data0 = 999 where lFlag = 0 and lIndex = 4"));
    ASSERT_TRUE(db.raw.Execute(L"update CalPara set strValue = '2.500000' where strName = 'Grid_Len'"));
  }
  RunHost(folder, "label DRAVO_BUILDING\ndravo_read\ndravo_save\n");
  {
    Db db(folder / "Dravo_0.MDB");
    std::vector<std::pair<double, double>> grid;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) grid.emplace_back(i * 6000.0, j * 6000.0);
    EXPECT_EQ(db.Points(L"select X, Y from node order by ID"), grid);
    EXPECT_EQ(db.Number(L"select count(*) from iwag"), 12);
    EXPECT_EQ(db.Number(L"select count(*) from app_column"), 6);
    EXPECT_EQ(db.Number(L"select count(*) from app_wall"), 2);
    EXPECT_EQ(db.Number(L"select sum(data0) from Loads where lFlag = 0"), 7200);
    EXPECT_EQ(db.Number(L"select data0 from LoadsLine where lFlag = 0 and lID = 0"), 150);
    EXPECT_EQ(db.Number(L"select data0 from LoadsLine where lFlag = 0 and lID = 1"), 150);
    EXPECT_EQ(db.Number(L"select count(*) from RaftSlab"), 1);
    EXPECT_EQ(db.Number(L"select count(*) from RaftCornerPoint where RaftID = (select lID from RaftSlab)"), 4);
    EXPECT_EQ(db.Text(L"select strValue from CalPara where strName = 'Grid_Len'"), L"2.500000");
  }
  const auto [dead, live] = AnalysisDeadLive(folder);
  std::printf("import.raft.dead_N = %g\nimport.raft.live_N = %g\n", dead, live);
  EXPECT_NEAR(dead, 9000.0, 1e-6);
  EXPECT_NEAR(live, 2760.0, 1e-6);
}

TEST(ImportRoundTrip, NewProjectFromTheSuperstructureFilesAlone) {
  TempDir dir;
  const fs::path folder = fs::path(dir.native()) / "footings";
  fs::create_directories(folder / "中间数据");
  const fs::path example = ExampleProject("footings");
  fs::copy_file(example / "footings.qel", folder / "footings.qel");
  fs::copy_file(example / "中间数据" / "dsnjc.data", folder / "中间数据" / "dsnjc.data");
  RunHost(folder,
      "label DRAVO_BUILDING\ndravo_read\n"
      "dravo_pile_beamdown\npick at 0,0\npick at 6000,0\n"
      "dravo_pile_group\ndialog IDOK\nanswer 30000,30000\n"
      "dravo_save\n");
  EXPECT_TRUE(fs::exists(folder / "footings_F.qlc"));
  ASSERT_TRUE(fs::exists(folder / "Dravo_0.MDB"));
  {
    Db db(folder / "Dravo_0.MDB");
    EXPECT_EQ(db.Number(L"select count(*) from node"), 9);
    EXPECT_EQ(db.Number(L"select count(*) from iwag"), 12);
    EXPECT_EQ(db.Number(L"select count(*) from app_column"), 9);
    EXPECT_EQ(db.Number(L"select count(*) from DEF_column"), 1);
    EXPECT_EQ(db.Number(L"select b from DEF_column"), 600);
    EXPECT_EQ(db.Number(L"select h from DEF_column"), 600);
    EXPECT_EQ(db.Number(L"select sum(data0) from Loads where lFlag = 0"), 10800);
    EXPECT_EQ(db.Number(L"select sum(data1) from Loads where lFlag = 0"), 3600);
    // The default pile definition: kind 2, 500 mm, 800 kN.
    EXPECT_EQ(db.Number(L"select count(*) from DEF_PILE"), 1);
    EXPECT_EQ(db.Number(L"select means from DEF_PILE"), 2);
    EXPECT_EQ(db.Number(L"select B from DEF_PILE"), 500);
    EXPECT_EQ(db.Number(L"select F1 from DEF_PILE"), 800);
    EXPECT_EQ(db.Number(L"select count(*) from app_Pile where DaisFlag = -1"), 17);
    std::vector<std::pair<double, double>> piles;
    for (double x : {0.0, 1500.0, 3000.0, 4500.0, 6000.0}) piles.emplace_back(x, 0.0);
    for (double y : {28000.0, 32000.0})
      for (double x : {25500.0, 28500.0, 31500.0, 34500.0}) piles.emplace_back(x, y);
    for (double x : {25500.0, 28500.0, 31500.0, 34500.0}) piles.emplace_back(x, 30000.0);
    std::vector<std::pair<double, double>> placed = db.Points(L"select x, y from app_Pile where DaisFlag = -1");
    std::sort(piles.begin(), piles.end());
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, piles);
  }
  const auto [dead, live] = AnalysisDeadLive(folder);
  std::printf("import.new.dead_N = %g\nimport.new.live_N = %g\n", dead, live);
  EXPECT_NEAR(dead, 10800.0, 1e-6);
  EXPECT_NEAR(live, 3600.0, 1e-6);
}

}  // namespace import_round_trip_test
