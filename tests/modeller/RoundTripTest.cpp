// Through the host: an example re-read into the drawing and saved, its load and raft tables
// rewritten with their content, and the analysis reader taking the saved database.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ExampleDirs.h"
#include "tests/modeller/ModelDbQuery.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "examples/ExampleProjects.h"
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

namespace {

namespace fs = std::filesystem;

using Db = ModelDbQuery;

// The analysis reads its copy of the model database in the result folder: the saved one is copied
// there first, as the analysis does when the model changed.
class AnalysisRead {
 public:
  explicit AnalysisRead(const fs::path& project) {
    fs::copy_file(project / "Dravo_0.MDB", project / "基础计算及结果输出" / "Dravo_0.MDB",
                  fs::copy_options::overwrite_existing);
    ok = ReadMainModelAfresh(project) == 1;
  }
  ~AnalysisRead() {
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
  }
  CLoad* Case(int type) {
    const int i = g_pMainModel->FindLoadIndexByType(type);
    return i >= 0 ? g_pMainModel->m_aLoad[i] : nullptr;
  }
  // N of the case of that type (101 dead, 102 live): node loads plus grid-line loads times their lengths.
  double SumN(int type) {
    CLoad* l = Case(type);
    if (l == nullptr) return -1;
    double n = 0;
    for (INT_PTR i = 0; i < l->m_aPointLoad2.GetSize(); ++i) n += l->m_aPointLoad2[i]->dN;
    for (INT_PTR i = 0; i < l->m_aLineLoad2.GetSize(); ++i)
      n += l->m_aLineLoad2[i]->dN * l->m_aLineLoad2[i]->line.Length() * 0.001;
    return n;
  }
  bool ok = false;
};

fs::path Copy(const char* example, TempDir& dir) {
  const fs::path folder = fs::path(dir.native()) / example;
  CopyExample(example, folder);
  std::ofstream(folder / "read.txt") << "label DRAVO_BUILDING\ndravo_read\ndravo_save\n";
  std::ofstream(folder / "open.txt") << "open " << example << "_F.qlc\ndravo_save\n";
  return folder;
}

std::string RunScript(const fs::path& folder, const char* script, int& status) {
  return RunVeza("--project " + folder.string() + " --script " + (folder / script).string(), status);
}

// Raft example: 6 columns of 1200 kN dead and 400 kN live, two walls of 6 m with 150 and 30 kN/m,
// so dead N = 6 × 1200 + 2 × 6 × 150 = 9000 and live N = 6 × 400 + 2 × 6 × 30 = 2760.
TEST(ModellerRoundTrip, RaftLoadAndRaftTablesRewrittenWithTheirContent) {
  TempDir dir;
  const fs::path folder = Copy("raft", dir);
  const fs::path mdb = folder / "Dravo_0.MDB";
  double loadsId = 0, linesId = 0, raftId = 0;
  {
    Db db(mdb);
    loadsId = db.Number(L"select min(ID) from Loads");
    linesId = db.Number(L"select min(ID) from LoadsLine");
    raftId = db.Number(L"select min(ID) from RaftSlab");
  }
  int status = -1;
  std::string out = RunScript(folder, "read.txt", status);
  ASSERT_EQ(status, 0) << out;
  {
    Db db(mdb);
    EXPECT_EQ(db.Number(L"select count(*) from Loads"), 45);
    EXPECT_EQ(db.Number(L"select min(ID) from Loads"), loadsId);  // rows written again keep their IDs
    EXPECT_EQ(db.Number(L"select sum(data0) from Loads where lFlag = 0"), 7200);
    EXPECT_EQ(db.Number(L"select count(*) from LoadsLine"), 60);
    EXPECT_EQ(db.Number(L"select min(ID) from LoadsLine"), linesId);  // rows written again keep their IDs
    EXPECT_EQ(db.Number(L"select count(*) from LoadsLine where lFlag = 4"), 12);
    EXPECT_EQ(db.Number(L"select sum(data0) from LoadsLine where lFlag = 0"), 300);
    EXPECT_EQ(db.Number(L"select sum(data1) from LoadsLine where lFlag = 0"), 60);
    EXPECT_EQ(db.Number(L"select count(*) from RaftSlab"), 1);
    EXPECT_EQ(db.Number(L"select min(ID) from RaftSlab"), raftId);  // rows written again keep their IDs
    EXPECT_EQ(db.Number(L"select thick from RaftSlab"), 600);
    EXPECT_EQ(db.Number(L"select BotElevat from RaftSlab"), -1.6);
    EXPECT_EQ(db.Number(L"select count(*) from RaftCornerPoint where RaftID = (select lID from RaftSlab)"), 4);
    EXPECT_EQ(db.Number(L"select count(*) from app_column"), 6);
    EXPECT_EQ(db.Number(L"select count(*) from app_wall"), 2);
    EXPECT_EQ(db.Text(L"select strValue from CalPara where strName = 'Grid_Len'"), L"2.000000");
  }
  {
    AnalysisRead a(folder);
    ASSERT_TRUE(a.ok);
    const double dead = a.SumN(101), live = a.SumN(102);
    std::printf("roundtrip.raft.dead_N = %g\nroundtrip.raft.live_N = %g\n", dead, live);
    EXPECT_NEAR(dead, 9000.0, 1e-6);
    EXPECT_NEAR(live, 2760.0, 1e-6);
  }
  // A node load changed in the live and the committed database: the drawing's value comes back.
  for (const char* f : {"Dravo_0.MDB", "Dravo_0.dat"}) {
    Db db(folder / f);
    ASSERT_TRUE(db.raw.Execute(L"update Loads set data0 = 1 where lFlag = 0 and lIndex = "
                               L"(select min(lIndex) from Loads where data0 > 0 and lFlag = 0)"));
    EXPECT_EQ(db.Number(L"select sum(data0) from Loads where lFlag = 0"), 6001);
  }
  out = RunScript(folder, "open.txt", status);
  ASSERT_EQ(status, 0) << out;
  Db db(mdb);
  EXPECT_EQ(db.Number(L"select sum(data0) from Loads where lFlag = 0"), 7200);
  EXPECT_EQ(db.Number(L"select count(*) from RaftSlab"), 1);
}

// A grid line holding in case 0 N 240, Qx 5, My 15 and a node with Mx 7: written in the grid
// line's row order (lFlag 0 N, 2 Qx, 4 My) and read back by the analysis with each in its place.
TEST(ModellerRoundTrip, GridLineAndNodeComponentsReachTheAnalysis) {
  TempDir dir;
  const fs::path folder = Copy("raft", dir);
  long grid = 0, node = 0;
  {
    Db db(folder / "Dravo_0.MDB");
    grid = static_cast<long>(db.Number(L"select min(lID) from LoadsLine"));
    // A node with a column: the superstructure's loads stand on its members.
    node = static_cast<long>(db.Number(L"select min(lIndex) from Loads where lFlag = 0 and data0 > 0"));
    const double line[5] = {240, 0, 5, 0, 15};
    for (int f = 0; f < 5; ++f) {
      CString sql;
      sql.Format(L"update LoadsLine set data0 = %g where lID = %ld and lFlag = %d", line[f], grid, f);
      ASSERT_TRUE(db.raw.Execute(sql));
    }
    CString sql;
    sql.Format(L"update Loads set data0 = 7 where lIndex = %ld and lFlag = 1", node);
    ASSERT_TRUE(db.raw.Execute(sql));
  }
  // The re-read imports the loads from the superstructure: it is written from the changed rows.
  ASSERT_TRUE(fixtures::WriteExampleSuperstructure(ToWindowsPath(folder.string()), L"raft"));
  int status = -1;
  const std::string out = RunScript(folder, "read.txt", status);
  ASSERT_EQ(status, 0) << out;
  double flag2 = 0, flag4 = 0;
  {
    Db db(folder / "Dravo_0.MDB");
    CString sql;
    const double expected[5] = {240, 0, 5, 0, 15};
    for (int f = 0; f < 5; ++f) {
      sql.Format(L"select data0 from LoadsLine where lID = %ld and lFlag = %d", grid, f);
      EXPECT_EQ(db.Number(sql), expected[f]) << f;
    }
    sql.Format(L"select data0 from LoadsLine where lID = %ld and lFlag = 2", grid);
    flag2 = db.Number(sql);
    sql.Format(L"select data0 from LoadsLine where lID = %ld and lFlag = 4", grid);
    flag4 = db.Number(sql);
  }
  AnalysisRead a(folder);
  ASSERT_TRUE(a.ok);
  CLoad* dead = a.Case(101);
  ASSERT_NE(dead, nullptr);
  const CLineLoad* line = nullptr;
  for (INT_PTR i = 0; i < dead->m_aLineLoad2.GetSize(); ++i)
    if (dead->m_aLineLoad2[i]->nLine == grid) line = dead->m_aLineLoad2[i];
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->dN, 240.0);
  EXPECT_EQ(line->dQx, 5.0);
  EXPECT_EQ(line->dMy, 15.0);
  EXPECT_EQ(line->dMx, 0.0);
  EXPECT_EQ(line->dQy, 0.0);
  const CPointLoad* point = nullptr;
  for (INT_PTR i = 0; i < dead->m_aPointLoad2.GetSize(); ++i)
    if (dead->m_aPointLoad2[i]->nNode == node) point = dead->m_aPointLoad2[i];
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->dMx, 7.0);
  EXPECT_EQ(point->dMy, 0.0);
  std::printf("loadtables.lflag2 = %g\nloadtables.lflag4 = %g\nloadtables.reader_dMy = %g\n", flag2, flag4, line->dMy);
}

// Additional loads entered in the foundation model: node dead N 100, Mx 12, live N 20; grid line
// dead Q 30, out-of-plane moment 5, live Q 8. The re-read keeps them on their node and line, the
// save writes them again (new rows) and the analysis takes them as the foundation's own loads.
TEST(ModellerRoundTrip, AdditionalLoadsAreSavedAndReachTheAnalysis) {
  TempDir dir;
  const fs::path folder = Copy("raft", dir);
  long node = 0, grid = 0;
  double pointId = 0, lineId = 0;
  {
    Db db(folder / "Dravo_0.MDB");
    node = static_cast<long>(db.Number(L"select min(lIndex) from Points_Load"));
    grid = static_cast<long>(db.Number(L"select min(lID) from iwag"));
    CString sql;
    sql.Format(L"insert into LoadsFuJia_Point (lID, data0, data1, data2, data3, data4, data5, data6, data7, data8, "
               L"data9, mark0) values (%ld, 100, 12, 0, 0, 0, 20, 0, 0, 0, 0, 0)",
               node);
    ASSERT_TRUE(db.raw.Execute(sql));
    sql.Format(L"insert into LoadsFuJia_Line (lID, data0, data1, data2, data3, data4, data5, mark0) "
               L"values (%ld, 30, 0, 8, 0, 5, 0, 0)",
               grid);
    ASSERT_TRUE(db.raw.Execute(sql));
    pointId = db.Number(L"select min(ID) from LoadsFuJia_Point");
    lineId = db.Number(L"select min(ID) from LoadsFuJia_Line");
  }
  int status = -1;
  const std::string out = RunScript(folder, "read.txt", status);
  ASSERT_EQ(status, 0) << out;
  {
    Db db(folder / "Dravo_0.MDB");
    EXPECT_EQ(db.Number(L"select count(*) from LoadsFuJia_Point"), 1);
    EXPECT_EQ(db.Number(L"select min(ID) from LoadsFuJia_Point"), pointId);  // its ID kept
    EXPECT_EQ(db.Number(L"select lID from LoadsFuJia_Point"), node);
    EXPECT_EQ(db.Number(L"select data0 + data1 + data5 from LoadsFuJia_Point"), 132);
    EXPECT_EQ(db.Number(L"select count(*) from LoadsFuJia_Line"), 1);
    EXPECT_EQ(db.Number(L"select min(ID) from LoadsFuJia_Line"), lineId);  // its ID kept
    EXPECT_EQ(db.Number(L"select lID from LoadsFuJia_Line"), grid);
    EXPECT_EQ(db.Number(L"select data0 * 100 + data2 * 10 + data4 from LoadsFuJia_Line"), 3085);
  }
  AnalysisRead a(folder);
  ASSERT_TRUE(a.ok);
  CLoad* dead = a.Case(101);
  CLoad* live = a.Case(102);
  ASSERT_NE(dead, nullptr);
  ASSERT_NE(live, nullptr);
  ASSERT_GT(dead->m_aPointLoad3.GetSize(), node);
  ASSERT_NE(dead->m_aPointLoad3[node], nullptr);
  EXPECT_EQ(dead->m_aPointLoad3[node]->dN, 100.0);
  EXPECT_EQ(dead->m_aPointLoad3[node]->dMx, 12.0);
  ASSERT_NE(live->m_aPointLoad3[node], nullptr);
  EXPECT_EQ(live->m_aPointLoad3[node]->dN, 20.0);
  ASSERT_GT(dead->m_aLineLoad3.GetSize(), grid);
  ASSERT_NE(dead->m_aLineLoad3[grid], nullptr);
  EXPECT_EQ(dead->m_aLineLoad3[grid]->dN, 30.0);
  EXPECT_EQ(dead->m_aLineLoad3[grid]->dMy, 5.0);
  ASSERT_NE(live->m_aLineLoad3[grid], nullptr);
  EXPECT_EQ(live->m_aLineLoad3[grid]->dN, 8.0);
}

}  // namespace
