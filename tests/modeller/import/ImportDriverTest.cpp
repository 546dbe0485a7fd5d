// The import driver: the SAP2000 source, the new database put in place only after every writer ran,
// the load-table paths, and the tables no writer fills.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ExampleDirs.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "examples/SuperstructureBuilder.h"
#include "data/CalParaRecords.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "w3n/w3nDbObjects.h"
#include "precalc/ClassUpperImport.h"
#include "import/SuperstructureImport.h"
#include "import/UpperImportDriver.h"
#include "platform/winapi/TempDir.h"
#include "precalc/PreCalLoadComb.h"
#include "framework/kovProjectInfo.h"
#include "session/DataReread.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "shell/ProjectSave.h"
#include "superstructure/QELCad.h"
#include "winapi/FileApi.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "entities/V_qelAppBrace.h"
#include "entities/V_qelAppFBeam.h"

namespace import_driver_test {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

double Number(const fs::path& file, const wchar_t* sql) {
  zorDAODatabase db;
  if (!db.Open(ToWindowsPath(file.string()).c_str())) return -1;
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, sql) || rs.IsEOF()) return -1;
  COleVariant v;
  rs.GetFieldValue(0, v);
  return v.vt == VT_NULL ? -2 : v.ToDouble();
}

// A project folder with a model database of three nodes, two grid lines, a fill wall and a load
// choice; the work and data folders pointed at it and the template folder.
class ImportDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    savedWork = g_WorkPath;
    savedData = g_strInstallDataFolder;
    savedSource = g_DataSource;
    g_WorkPath = CString(ToWindowsPath(dir.native()).c_str());
    g_strInstallDataFolder = CString((ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\").c_str());
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", ToWindowsPath(mdb.string())));
    for (int i = 0; i < 3; ++i) b.AddNode(i * 6000.0, 0);
    b.AddGridLine(0, 1, -1);
    b.AddGridLine(1, 2, -1);
    b.SetNodeLoad(1, fixtures::Dead, fixtures::N, 1200.0);
    b.SetLoadChoice({0, 1, 1, 0, 0, 0, 0});
    b.AddCombination(2, {{fixtures::Dead, 1.3}, {fixtures::Live, 1.5}});
    b.AddCombination(1, {{fixtures::Dead, 1.0}, {fixtures::Live, 1.0}});
    ASSERT_TRUE(b.Finish());
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(ToWindowsPath(mdb.string()).c_str()));
    ASSERT_TRUE(raw.Execute(L"insert into app_fwall (nbg, ned) values (0, 1)"));
    raw.Close();
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
  }
  void TearDown() override {
    headless::SetLogSink({});
    g_WorkPath = savedWork;
    g_strInstallDataFolder = savedData;
    g_DataSource = savedSource;
    for (int& f : g_LoadCaseUsed) f = 0;
  }

  TempDir dir;
  fs::path mdb = fs::path(dir.native()) / "Dravo_0.MDB";
  CString savedWork, savedData;
  JCData_DataSource savedSource;
  std::wstring log;
  UpperFoundationMembers holder;
  UpperColumnBraceReader reader;
};

TEST_F(ImportDriver, Sap2000SourceOnlyRewritesTheLoadChoice) {
  g_DataSource.SetFromThisSoft(48);
  const double nodes = Number(mdb, L"select count(*) from node");
  EXPECT_TRUE(ImportUpperStructure(3, &reader, &holder));
  EXPECT_EQ(Number(mdb, L"select count(*) from Load_Chose"), 7);
  EXPECT_EQ(Number(mdb, L"select min(nMark_Load_Chose) from Load_Chose"), 1);
  EXPECT_EQ(Number(mdb, L"select count(*) from node"), nodes);
  EXPECT_EQ(Number(mdb, L"select count(*) from iwag"), 2);
  EXPECT_EQ(Number(mdb, L"select sum(data0) from Loads where lFlag = 0"), 1200);
  EXPECT_EQ(Number(mdb, L"select count(*) from app_fwall"), 1);
}

// A writer that fails (the template lacks a table): the old database stays byte for byte, no
// temporary file is left, and the message names the database.
TEST_F(ImportDriver, FailingWriterKeepsTheOldDatabase) {
  const fs::path templates = fs::path(dir.native()) / "templates";
  fs::create_directories(templates);
  fs::copy_file(BuildDir() + "/bin/qeljc/ZIZAZEDU.mdb", templates / "ZIZAZEDU.mdb");
  {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(ToWindowsPath((templates / "ZIZAZEDU.mdb").string()).c_str()));
    ASSERT_TRUE(raw.Execute(L"drop table LoadsFuJia_Point"));
    raw.Close();
  }
  g_strInstallDataFolder = CString((ToWindowsPath(templates.string()) + L"\\").c_str());
  const std::string before = Bytes(mdb);
  g_UpperImport.AllocImportArrays();
  EXPECT_FALSE(WriteModelDatabase(g_UpperImport));
  g_UpperImport.FreeImportArrays();
  EXPECT_EQ(Bytes(mdb), before);
  for (const auto& e : fs::directory_iterator(dir.native()))
    EXPECT_EQ(e.path().string().find("~new"), std::string::npos) << e.path();
  EXPECT_NE(log.find(L"原有的模型数据库"), std::wstring::npos) << log;
}

// An old database that cannot be read is not replaced: its foundation would be lost.
TEST_F(ImportDriver, UnreadableOldDatabaseIsNotReplaced) {
  {
    std::ofstream out(mdb, std::ios::binary | std::ios::trunc);
    out << std::string(4096, 'x');
  }
  const std::string before = Bytes(mdb);
  EXPECT_FALSE(ImportUpperStructure(1, &reader, &holder));
  EXPECT_EQ(Bytes(mdb), before);
  for (const auto& e : fs::directory_iterator(dir.native()))
    EXPECT_EQ(e.path().string().find("~new"), std::string::npos) << e.path();
}

// A template that cannot be copied leaves the old database as well.
TEST_F(ImportDriver, MissingTemplateKeepsTheOldDatabase) {
  g_strInstallDataFolder = CString((ToWindowsPath(dir.native()) + L"\\nowhere\\").c_str());
  const std::string before = Bytes(mdb);
  g_UpperImport.AllocImportArrays();
  EXPECT_FALSE(WriteModelDatabase(g_UpperImport));
  g_UpperImport.FreeImportArrays();
  EXPECT_EQ(Bytes(mdb), before);
}

// The rebuilt database: the fill walls as the template holds them (empty); the foundation
// combinations' tables (5b) and never the superstructure's (5a); iwag in both paths.
TEST_F(ImportDriver, RebuiltDatabaseWritesOnePathOfLoadTables) {
  for (const bool fromUpper : {false, true}) {
    SCOPED_TRACE(fromUpper);
    g_DataSource.SetItemNeedLoad(2, fromUpper ? 1 : 0);
    g_UpperImport.AllocImportArrays();
    for (int i = 0; i < 2; ++i) {
      UpNode n;
      n.x = i * 6000.0;
      ASSERT_TRUE(g_UpperImport.AddNode(n));
    }
    UpGridLine g;
    g.ned = 1;
    ASSERT_TRUE(g_UpperImport.AddGridLine(g));
    g_UpperImport.AllocWallLoadArrays();
    g_PreCalLoadComb.count = 0;
    EXPECT_TRUE(WriteModelDatabase(g_UpperImport));
    g_UpperImport.FreeImportArrays();
    EXPECT_EQ(Number(mdb, L"select count(*) from app_fwall"), 0);
    EXPECT_EQ(Number(mdb, L"select count(*) from iwag"), 1);
    EXPECT_EQ(Number(mdb, L"select count(*) from Loads"), fromUpper ? 0 : 10);
    EXPECT_EQ(Number(mdb, L"select count(*) from LoadsLine"), fromUpper ? 0 : 5);
    // The superstructure path writes its rows per load case of the load model, at least P and P + 1.
    EXPECT_EQ(Number(mdb, L"select count(*) from LoadV2_Point") > 0, fromUpper);
    EXPECT_EQ(Number(mdb, L"select count(*) from Points_Load"), 2);
    EXPECT_EQ(Number(mdb, L"select count(*) from Load_Chose"), 7);
    EXPECT_GT(Number(mdb, L"select count(*) from CalPara"), 0);
    // No generator made rows: the foundation path keeps the old database's two combinations.
    EXPECT_EQ(Number(mdb, L"select count(*) from LoadZhuHe"), fromUpper ? 0 : 2);
    EXPECT_EQ(Number(mdb, L"select Nums_LoadZhuHe from ParaNums"), fromUpper ? 0 : 2);
    if (!fromUpper) EXPECT_NEAR(Number(mdb, L"select XiShu_1_0 from LoadZhuHe order by ID"), 1.3, 1e-9);
  }
}

// "dravo_read" in a folder without a "*.qel": refused with its message, the database untouched.
TEST_F(ImportDriver, ReadWithoutSuperstructureFileIsRefused) {
  qelcad::Reset();
  kovProjectInfo::SetProjectPath(ToWindowsPath(dir.native()).c_str());
  const std::string before = Bytes(mdb);
  EXPECT_EQ(RereadData(1, 0), 0);
  qelcad::Reset();
  kovProjectInfo::SetProjectPath(L"");
  // The box points to the command line and the file's format, not to a menu.
  EXPECT_NE(log.find(L"工程文件夹中没有上部结构文件“<工程名>.qel”：请用 veza --project 文件夹 指定含该文件的工程"),
            std::wstring::npos)
      << log;
  EXPECT_NE(log.find(L"docs/FORMATS.md"), std::wstring::npos) << log;
  EXPECT_EQ(Bytes(mdb), before);
}

// With "nRead3D" on, the re-read takes the superstructure's 3-D base node as a node of its own
// (after the storey's two, JcAdd 2) and the brace standing on it into the drawing and into
// "DEF_brace" and "app_brace": base (12000, 0, 0), top (9000, 0, 3000), so the direction is
// (-3000, 0, 3000) / 4242.6 = (-0.7071, 0, 0.7071); section 200 x 200 of kind 1, angle 0.25.
TEST(ImportDriverRead3D, BaseBraceBecomesAnEntityAndItsRows) {
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  ResetGlobalParameters();
  TempDir root;
  fs::create_directories(root.native() + "/p");
  fixtures::ModelDbBuilder b;
  ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", root.win(L"p\\Dravo_0.MDB")));
  b.AddNode(0, 0);
  b.AddNode(6000, 0);
  b.AddGridLine(0, 1, -1);
  ASSERT_TRUE(b.Finish());
  ASSERT_TRUE(fixtures::WriteExampleSuperstructure(root.win(L"p"), L"p"));
  fixtures::SuperstructureBuilder space;
  space.AddStorey(1, 3000);
  const int section = space.AddSection({1, 200, 200});
  const int base = space.AddNode(12000, 0, 0, 0, true), top = space.AddNode(9000, 0, 3000, 1, false);
  const int brace = space.AddBrace(base, top, section, 0.25);
  // The 3-D lines after the example's own (the builder's two header lines are in the file already).
  const std::string text = space.Text();
  std::ofstream(root.native() + "/p/p.qel", std::ios::binary | std::ios::app)
      << text.substr(text.find('\n', text.find('\n') + 1) + 1);
  // The re-read finds the superstructure's results relative to the project folder.
  wchar_t before[1024] = {};
  GetCurrentDirectoryW(1024, before);
  ASSERT_TRUE(SetCurrentDirectoryW(root.win(L"p").c_str()));
  g_strInstallDataFolder = (ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\").c_str();
  qelSetPrjName(root.win(L"p\\p").c_str());
  ClearProjectPaths();
  g_JcPara.nRead3D = 1;
  EXPECT_EQ(RereadData(1, 0), 1);

  const fs::path mdb = fs::path(root.native()) / "p" / "Dravo_0.MDB";
  EXPECT_EQ(Number(mdb, L"select count(*) from node"), 3);
  EXPECT_EQ(Number(mdb, L"select X from node where JcAdd = 2"), 12000);
  EXPECT_EQ(Number(mdb, L"select id_old from node where JcAdd = 2"), base);
  EXPECT_EQ(Number(mdb, L"select count(*) from DEF_brace"), 1);
  EXPECT_EQ(Number(mdb, L"select b from DEF_brace"), 200);
  EXPECT_EQ(Number(mdb, L"select k from DEF_brace"), 1);
  EXPECT_EQ(Number(mdb, L"select count(*) from app_brace"), 1);
  EXPECT_EQ(Number(mdb, L"select nj from app_brace"), 2);
  EXPECT_EQ(Number(mdb, L"select kind from app_brace"), 0);
  EXPECT_EQ(Number(mdb, L"select idUp from app_brace"), brace);
  EXPECT_EQ(Number(mdb, L"select nodeId from app_brace"), base);
  EXPECT_NEAR(Number(mdb, L"select ang from app_brace"), 0.25, 1e-9);
  EXPECT_NEAR(Number(mdb, L"select vX from app_brace"), -0.70710678, 1e-6);
  EXPECT_NEAR(Number(mdb, L"select vZ from app_brace"), 0.70710678, 1e-6);
  EXPECT_NEAR(Number(mdb, L"select ptX from app_brace"), 12000, 1e-6);
  const w3nDbGroup* braces = GetMemberGroup(kKindBrace);
  ASSERT_NE(braces, nullptr);
  ASSERT_EQ(braces->GetCount(), 1);
  const auto* entity = BlockAs<V_qelAppBrace>((*braces)[0]);
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->rec.idNode, (*GetMemberGroup(kKindNode))[2]);
  // A save rewrites the model's tables, not the brace tables the re-read wrote: their row stays.
  // The node rows are written again (a node moved in the file alone comes back), each with its ID.
  const double firstNode = Number(mdb, L"select min(ID) from node");
  const double firstX = Number(mdb, L"select X from node where ID = (select min(ID) from node)");
  {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(ToWindowsPath(mdb.string()).c_str()));
    ASSERT_TRUE(raw.Execute(L"update node set X = 111 where ID = (select min(ID) from node)"));
    raw.Close();
  }
  ASSERT_TRUE(SaveProject());
  EXPECT_EQ(Number(mdb, L"select min(ID) from node"), firstNode);
  EXPECT_EQ(Number(mdb, L"select X from node where ID = (select min(ID) from node)"), firstX);
  EXPECT_EQ(Number(mdb, L"select count(*) from node"), 3);
  EXPECT_EQ(Number(mdb, L"select count(*) from app_brace"), 1);
  EXPECT_EQ(Number(mdb, L"select idUp from app_brace"), brace);
  EXPECT_NEAR(Number(mdb, L"select vZ from app_brace"), 0.70710678, 1e-6);
  EXPECT_EQ(Number(mdb, L"select b from DEF_brace"), 200);

  SetCurrentDirectoryW(before);
  qelSetPrjName(L"");
  qelcad::Reset();
  ClearProjectPaths();
  ResetGlobalParameters();
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
}

// The superstructure's own raft and foundation beam come into the drawing on a re-read, and come
// once only on the next: the re-read takes them out before it writes the old model back. Storey
// at 0.0 m: the beam's bottom 0.0 - 1.5 = -1.5 m, the raft's 0.0 - 1.2 = -1.2 m.
TEST(ImportDriverUpperFoundations, RaftAndBeamOfTheSuperstructureComeOnceOnEveryRead) {
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  ResetGlobalParameters();
  TempDir root;
  fs::create_directories(root.native() + "/p");
  fixtures::ModelDbBuilder b;
  ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", root.win(L"p\\Dravo_0.MDB")));
  b.AddNode(0, 0);
  b.AddNode(6000, 0);
  b.AddGridLine(0, 1, -1);  // superstructure grid 1
  ASSERT_TRUE(b.Finish());
  ASSERT_TRUE(fixtures::WriteExampleSuperstructure(root.win(L"p"), L"p"));
  fixtures::SuperstructureBuilder upper;
  upper.AddFBeamDef(500, 1200, 1600, 400, 300, 0, 7);
  upper.AddRaft(3, 500, -1.2, 0, 0, 0, {{-1000, -1000}, {7000, -1000}, {7000, 1000}, {-1000, 1000}});
  upper.AddFBeamApp(11, 7, 1, -1.5, 25);
  const std::string text = upper.Text();
  std::ofstream(root.native() + "/p/p.qel", std::ios::binary | std::ios::app)
      << text.substr(text.find('\n', text.find('\n') + 1) + 1);
  wchar_t before[1024] = {};
  GetCurrentDirectoryW(1024, before);
  ASSERT_TRUE(SetCurrentDirectoryW(root.win(L"p").c_str()));
  g_strInstallDataFolder = (ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\").c_str();
  qelSetPrjName(root.win(L"p\\p").c_str());
  ClearProjectPaths();
  for (const char* read : {"fresh", "again"}) {
    SCOPED_TRACE(read);
    ASSERT_EQ(RereadData(1, 0), 1);
    const w3nDbGroup* rafts = GetMemberGroup(kKindRaft);
    ASSERT_NE(rafts, nullptr);
    ASSERT_EQ(rafts->GetCount(), 1);
    const auto* raft = BlockAs<V_qelAppRaft>((*rafts)[0]);
    ASSERT_NE(raft, nullptr);
    EXPECT_GT(raft->rec.idUp, 0);
    EXPECT_EQ(raft->rec.thick, 500);
    EXPECT_NEAR(raft->rec.BotElevat, -1.2, 1e-9);
    EXPECT_EQ(raft->rec.corners.size(), 4u);
    const w3nDbGroup* beams = GetMemberGroup(kKindFBeam);
    ASSERT_NE(beams, nullptr);
    ASSERT_EQ(beams->GetCount(), 1);
    const auto* beam = BlockAs<V_qelAppFBeam>((*beams)[0]);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->rec.idUp, 11);
    EXPECT_NEAR(beam->rec.dBotElevat, -1.5, 1e-9);
    EXPECT_EQ(beam->rec.ec, 25);
    EXPECT_EQ(beam->rec.idGrid, (*GetMemberGroup(kKindGrid))[0]);
    const auto* def = BlockAs<V_ClsData_Def_FBeam>(beam->rec.idDef);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->b, 500);
    EXPECT_EQ(def->h, 1200);
    EXPECT_EQ(def->idUp, 7);
    EXPECT_EQ(GetDefinitionGroup(kKindFBeam)->GetCount(), 1);
  }
  SetCurrentDirectoryW(before);
  qelSetPrjName(L"");
  qelcad::Reset();
  ClearProjectPaths();
  ResetGlobalParameters();
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
}

}  // namespace import_driver_test
