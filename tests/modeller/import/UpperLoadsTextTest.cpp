// The loads text form through the re-read: the same load tables as the binary file written by the
// results writer for the same loads, a file with a bad line refused with the model untouched, and a
// column's axial force under a combination by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/CalParaRecords.h"
#include "loads/UpperResultsBuilder.h"
#include "platform/winapi/TempDir.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/ClassJCCom.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"
#include "hostapi/VezaHost.h"
#include "session/DataReread.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "shell/ReadSummary.h"
#include "superstructure/QELCad.h"
#include "w3n/w3nDbObjects.h"
#include "winapi/FileApi.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace upper_loads_text_test {

namespace fs = std::filesystem;

// One bay of 6 m × 6 m: four 600 × 600 columns, a 200 mm wall of load group 7 on grid line 1
// (nodes 1-2).
const char* kBay =
    "QEL 2\n"
    "STOREY 0 0\n"
    "COLSEC 0 0 0 0 0 0 0 0 6 0 0 0 0 0 0 0 0 1,600,600,\n"
    "WALLSEC 1 200 0 0 6 0 0\n"
    "FLOOR 1 1\n"
    "JD 0 0 1\nJD 6000 0 2\nJD 0 6000 3\nJD 6000 6000 4\n"
    "ZX 1 2 0 0 A\nZX 3 4 0 1 B\nZX 1 3 0 2 1\nZX 2 4 0 3 2\n"
    "WG 1 2 1 1\nWG 3 4 2 2\nWG 1 3 3 3\nWG 2 4 4 4\n"
    "COLM 1 1 0 0 0 0 0 0\nCOLM 1 2 0 0 0 0 0 0\nCOLM 1 3 0 0 0 0 0 0\nCOLM 1 4 0 0 0 0 0 0\n"
    "WALL 1 1 0 0 7\n"
    "LEVEL 1 1 0\n";

const char* kLoads =
    "LOADS 1\n"
    "CASE 1 dead\n"
    "CASE 2 live\n"
    "CASE 3 windX\n"
    "COLUMN 1 0 0\n"
    "LOAD 1 1200 0 0 0 0\n"
    "LOAD 2 300 0 0 0 0\n"
    "LOAD 3 40 25 0 8 0\n"
    "COLUMN 2 6000 0\n"
    "LOAD 1 1200 0 0 0 0\n"
    "LOAD 2 300 0 0 0 0\n"
    "COLUMN 3 0 6000\n"
    "LOAD 1 1000 0 0 0 0\n"
    "COLUMN 4 6000 6000\n"
    "LOAD 1 1000 0 0 0 0\n"
    "WALL 7 0 0 6000 0\n"
    "LOAD 1 100 0 0 0 0\n"
    "LOAD 2 20 0 0 0 0\n";

// The same loads through the writer.
UpperResultsBuilder SameLoads() {
  UpperResultsBuilder b;
  b.AddStandardCases();
  b.AddColumnLoads(1, 0, 0, 1200, 300, 40);
  b.members.back().entries.back().Mx = 25;
  b.members.back().entries.back().Qx = 8;
  b.AddColumnLoads(2, 6000, 0, 1200, 300);
  b.AddColumnLoads(3, 0, 6000, 1000, 0);
  b.AddColumnLoads(4, 6000, 6000, 1000, 0);
  b.AddWallLoads(7, 0, 0, 6000, 0, 100, 20);
  return b;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every row of a table, every column as text, in ID order.
std::vector<std::wstring> Rows(const fs::path& mdb, const wchar_t* table) {
  std::vector<std::wstring> out;
  zorDAODatabase db;
  if (!db.Open(ToWindowsPath(mdb.string()).c_str())) return out;
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, (std::wstring(L"select * from ") + table + L" order by ID").c_str())) return out;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    std::wstring row;
    for (int i = 0; i < rs.GetFieldCount(); ++i) {
      COleVariant v;
      rs.GetFieldValue(i, v);
      row += (v.vt == VT_NULL ? std::wstring(L"null") : std::wstring(v.ToString().GetString())) + L"|";
    }
    out.push_back(row);
  }
  return out;
}

double Number(const fs::path& mdb, const wchar_t* sql) {
  zorDAODatabase db;
  if (!db.Open(ToWindowsPath(mdb.string()).c_str())) return -1;
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, sql) || rs.IsEOF()) return -1;
  COleVariant v;
  rs.GetFieldValue(0, v);
  return v.vt == VT_NULL ? -2 : v.ToDouble();
}

class UpperLoadsText : public ::testing::Test {
 protected:
  void SetUp() override {
    GetCurrentDirectoryW(1024, m_before);
    headless::SetLogSink([this](const std::wstring& l) { log += l + L"\n"; });
  }
  void TearDown() override {
    headless::SetLogSink({});
    SetCurrentDirectoryW(m_before);
    qelSetPrjName(L"");
    qelcad::Reset();
    ClearProjectPaths();
    ResetGlobalParameters();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
  }
  // A project "name" holding the bay; its folder.
  fs::path Project(const std::string& name) {
    const fs::path p = fs::path(root.native()) / name;
    fs::create_directories(p / "中间数据");
    std::ofstream(p / (name + ".qel"), std::ios::binary) << kBay;
    return p;
  }
  void WriteText(const fs::path& project, const std::string& text) {
    std::ofstream(project / "中间数据" / "dsnjc.txt", std::ios::binary) << text;
  }
  // "dravo_read" of the project as a new one.
  int Read(const fs::path& project, const std::string& name) {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ResetGlobalParameters();
    qelcad::Reset();
    EXPECT_TRUE(SetCurrentDirectoryW(ToWindowsPath(project.string()).c_str()));
    g_strInstallDataFolder = (ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\").c_str();
    qelSetPrjName(ToWindowsPath((project / name).string()).c_str());
    ClearProjectPaths();
    log.clear();
    return RereadData(1, 0);
  }

  TempDir root;
  std::wstring log;

 private:
  wchar_t m_before[1024] = {};
};

// Loads, line loads, load cases, load choice and combinations: row for row as from the binary file.
TEST_F(UpperLoadsText, TextGivesTheTablesOfTheBinaryFile) {
  const fs::path binary = Project("b"), text = Project("t");
  ASSERT_TRUE(SameLoads().WriteInto(binary.string()));
  WriteText(text, kLoads);
  ASSERT_EQ(Read(binary, "b"), 1) << log;
  ASSERT_EQ(Read(text, "t"), 1) << log;
  for (const wchar_t* table : {L"Loads", L"LoadsLine", L"Load_Chose", L"LoadV2_LoadCase", L"LoadZhuHe", L"ParaNums"}) {
    SCOPED_TRACE(table);
    const std::vector<std::wstring> rows = Rows(binary / "Dravo_0.MDB", table);
    EXPECT_EQ(Rows(text / "Dravo_0.MDB", table), rows);
  }
  EXPECT_FALSE(Rows(text / "Dravo_0.MDB", L"LoadZhuHe").empty());
  // By hand: column 1 at node 0, dead N 1200 (lFlag 0 = N, data0 = dead), wind X Mx 25 (lFlag 1,
  // data2); the wall's 100 kN/m dead on grid line 0 ("LoadsLine" lFlag 0 = N).
  const fs::path mdb = text / "Dravo_0.MDB";
  EXPECT_DOUBLE_EQ(Number(mdb, L"select data0 from Loads where lIndex = 0 and lFlag = 0"), 1200);
  EXPECT_DOUBLE_EQ(Number(mdb, L"select data1 from Loads where lIndex = 0 and lFlag = 0"), 300);
  EXPECT_DOUBLE_EQ(Number(mdb, L"select data2 from Loads where lIndex = 0 and lFlag = 1"), 25);
  EXPECT_NEAR(Number(mdb, L"select data0 from LoadsLine where lID = 0 and lFlag = 0"), 100, 1e-3);
  EXPECT_NEAR(Number(mdb, L"select data1 from LoadsLine where lID = 0 and lFlag = 0"), 20, 1e-3);
}

// Both there: the binary file is read and a line says so.
TEST_F(UpperLoadsText, BinaryFileWinsAndSaysSo) {
  const fs::path p = Project("p");
  UpperResultsBuilder b = SameLoads();
  b.members[0].entries[0].N = 1500;
  ASSERT_TRUE(b.WriteInto(p.string()));
  WriteText(p, kLoads);
  ASSERT_EQ(Read(p, "p"), 1) << log;
  EXPECT_NE(log.find(L"荷载从 .\\中间数据\\dsnjc.data 读入，未用 .\\中间数据\\dsnjc.txt"), std::wstring::npos) << log;
  EXPECT_DOUBLE_EQ(Number(p / "Dravo_0.MDB", L"select data0 from Loads where lIndex = 0 and lFlag = 0"), 1500);
}

// A bad line refuses the re-read with its number; the model database read before stays byte for
// byte, and so on a second re-read.
TEST_F(UpperLoadsText, BadLineRefusesTheReadAndKeepsTheModel) {
  const fs::path p = Project("p");
  WriteText(p, kLoads);
  ASSERT_EQ(Read(p, "p"), 1) << log;
  const std::string before = Bytes(p / "Dravo_0.MDB");
  std::string bad = kLoads;
  bad.replace(bad.find("LOAD 2 300"), 10, "LOAD 2 3OO");
  bad += "WALL 8 0 0 0 0\n";
  WriteText(p, bad);
  g_CurDbName = ToWindowsPath((p / "Dravo_0.MDB").string()).c_str();
  EXPECT_EQ(RereadData(1, 0), 0);
  EXPECT_NE(log.find(L"荷载文件 .\\中间数据\\dsnjc.txt 有误，未读入荷载："), std::wstring::npos) << log;
  EXPECT_NE(log.find(L"第 7 行：“3OO”不是数"), std::wstring::npos) << log;
  EXPECT_NE(log.find(L"第 19 行：墙两端相距不足 10 mm"), std::wstring::npos) << log;
  EXPECT_EQ(Bytes(p / "Dravo_0.MDB"), before);
}

// Column 1 under the basic combination 1.3 D + 1.5 L (GB 55001-2021 3.1.13): 1.3 · 1200 + 1.5 · 300
// = 2010 kN; with 1.5 W + 1.5 · 0.7 L: 1.3 · 1200 + 1.05 · 300 + 1.5 · 40 = 1935 kN, Mx 1.5 · 25.
TEST_F(UpperLoadsText, ColumnAxialForceUnderACombination) {
  const fs::path p = Project("p");
  WriteText(p, kLoads);
  ASSERT_EQ(Read(p, "p"), 1) << log;
  const CString savedWork = g_WorkPath;
  g_WorkPath = CString(ToWindowsPath(p.string()).c_str());
  SetWorkPathBuffer();
  g_CalPara = FoundationParams();
  ClassCalData data;
  zorDAODatabase db;
  ASSERT_TRUE(data.LoadCalModel(db));
  auto factors = [](const PreCalLoadCombRow& r, int slot) { return r.XiShu1[slot] * r.XiShu2[slot]; };
  int deadLive = -1, withWind = -1;
  for (int c = 0; c < g_nPreCalLoadCombs; ++c) {
    const PreCalLoadCombRow& r = g_PreCalLoadComb.rows[c];
    if (r.nType != 2) continue;
    const float d = factors(r, 0), l = factors(r, 1), w = factors(r, 2) * r.nFuHao[2];
    if (std::fabs(d - 1.3f) < 1e-4f && std::fabs(l - 1.5f) < 1e-4f && w == 0) deadLive = c;
    if (std::fabs(d - 1.3f) < 1e-4f && std::fabs(l - 1.05f) < 1e-4f && std::fabs(w - 1.5f) < 1e-4f) withWind = c;
  }
  ASSERT_GE(deadLive, 0);
  ASSERT_GE(withWind, 0);
  ClassJCCom com;
  float N, Mx, My, Qx, Qy;
  com.GetNodeLoad(0, deadLive, N, Mx, My, Qx, Qy);
  EXPECT_NEAR(N, 2010.0f, 0.01f);
  com.GetNodeLoad(0, withWind, N, Mx, My, Qx, Qy);
  EXPECT_NEAR(N, 1935.0f, 0.01f);
  EXPECT_NEAR(Mx, 37.5f, 0.01f);
  EXPECT_NEAR(Qx, 12.0f, 0.01f);
  data.ReleaseCalModel(db);
  g_WorkPath = savedWork;
  SetWorkPathBuffer();
}

// Combinations taken from the superstructure keep the loads in tables of their own: the read's
// summary counts the cases there (dead on the four columns and the wall, live on two and the wall,
// wind X on column 1), not "0 load cases".
TEST_F(UpperLoadsText, SummaryCountsTheCasesOfTheSuperstructuresCombinations) {
  const fs::path p = Project("p");
  WriteText(p, std::string(kLoads) + "COMB basic 1 1.3 2 1.5\nCOMB standard 1 1 2 1\n");
  const JCData_DataSource saved = g_DataSource;
  g_DataSource.m_dwContenSFW |= 2u;
  const int read = Read(p, "p");
  g_DataSource = saved;
  ASSERT_EQ(read, 1) << log;
  ASSERT_GT(Number(p / "Dravo_0.MDB", L"select count(*) from LoadV2_LoadCase"), 0);
  log.clear();
  PrintModelReadSummary(CString(ToWindowsPath((p / "Dravo_0.MDB").string()).c_str()),
                        CString(ToWindowsPath((p / "p").string()).c_str()));
  EXPECT_NE(log.find(L"荷载工况 3 个："), std::wstring::npos) << log;
  EXPECT_NE(log.find(L"节点 4 个、网格线 1 条；"), std::wstring::npos) << log;
  EXPECT_NE(log.find(L"节点 2 个、网格线 1 条；"), std::wstring::npos) << log;
  EXPECT_NE(log.find(L"节点 1 个、网格线 0 条"), std::wstring::npos) << log;
}

// Under English the summary names a case the loads file left unnamed by its kind in English (dead, wind X), a
// name given as given; no Chinese.
TEST_F(UpperLoadsText, EnglishSummaryNamesUnnamedCasesByTheirKind) {
  const fs::path p = Project("p");
  std::string loads = kLoads;
  loads.replace(loads.find("CASE 2 live\n"), 12, "CASE 2 live roof and floors\n");
  WriteText(p, loads + "COMB basic 1 1.3 2 1.5\nCOMB standard 1 1 2 1\n");
  const JCData_DataSource saved = g_DataSource;
  g_DataSource.m_dwContenSFW |= 2u;
  const int read = Read(p, "p");
  g_DataSource = saved;
  ASSERT_EQ(read, 1) << log;
  struct Chinese {
    ~Chinese() { VezaSetLanguageCode(0); }
  } chinese;
  VezaSetLanguageCode(1);
  log.clear();
  PrintModelReadSummary(CString(ToWindowsPath((p / "Dravo_0.MDB").string()).c_str()),
                        CString(ToWindowsPath((p / "p").string()).c_str()));
  EXPECT_NE(log.find(L"3 load cases: dead 4 nodes, 1 grid lines; roof and floors 2 nodes, 1 grid lines; wind X 1 nodes, "
                     L"0 grid lines"),
            std::wstring::npos)
      << log;
  EXPECT_EQ(log.find(L"恒载"), std::wstring::npos) << log;
  EXPECT_EQ(log.find(L"X向风"), std::wstring::npos) << log;
}

// The choice of the superstructure's own combinations is stored with the model: a later session's
// re-read keeps it and the two combinations of the file, rather than generating the code's own.
TEST_F(UpperLoadsText, ALaterSessionsReadKeepsTheSuperstructuresCombinations) {
  const fs::path p = Project("p");
  WriteText(p, std::string(kLoads) + "COMB basic 1 1.3 2 1.5\nCOMB standard 1 1 2 1\n");
  const JCData_DataSource saved = g_DataSource;
  g_DataSource.m_dwContenSFW |= 2u;
  const int first = Read(p, "p");
  const std::vector<std::wstring> chosen = Rows(p / "Dravo_0.MDB", L"LoadZhuHe");
  g_DataSource = JCData_DataSource();  // a new session's, as "dravo_read" starts it
  g_CurDbName.Empty();
  qelSetPrjName(ToWindowsPath((p / "p").string()).c_str());
  KeepStoredCombinationSource();
  const int second = Read(p, "p");
  const bool kept = g_DataSource.IsNotLoadCombByJC() != 0;
  g_DataSource = saved;
  ASSERT_EQ(first, 1) << log;
  ASSERT_EQ(second, 1) << log;
  EXPECT_TRUE(kept);
  EXPECT_DOUBLE_EQ(Number(p / "Dravo_0.MDB", L"select strValue from CalPara where strSecName = 'DataSource' and "
                                             L"strName = 'dwContenSFW'"),
                   3);
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(Rows(p / "Dravo_0.MDB", L"LoadZhuHe"), chosen);
  EXPECT_NEAR(Number(p / "Dravo_0.MDB", L"select XiShu_1_0 from LoadZhuHe where ID = 1"), 1.3, 1e-6);
}

}  // namespace upper_loads_text_test

namespace upper_loads_text_test {

// A load of the text that lands on no member, is past physical bounds or a file of cases without
// loads refuses the re-read naming it; the model database read before stays byte for byte. Column 9
// names no column and stands 20 m from every node; the bay's only wall is of load group 7.
TEST_F(UpperLoadsText, ALoadOnNoMemberRefusesTheReadAndKeepsTheModel) {
  const fs::path p = Project("p");
  WriteText(p, kLoads);
  ASSERT_EQ(Read(p, "p"), 1) << log;
  const std::string before = Bytes(p / "Dravo_0.MDB");
  const struct {
    std::string text;
    const wchar_t* said;
  } cases[] = {
      {std::string(kLoads) + "COLUMN 9 20000 20000\nLOAD 1 900 0 0 0 0\n", L"柱9（20000, 20000 mm）：无此柱，1000 mm内无节点"},
      {std::string(kLoads) + "WALL 8 0 6000 6000 6000\nLOAD 1 150 0 0 0 0\n",
       L"荷载组8的墙（0, 6000 mm）至（6000, 6000 mm）：沿线无该组的墙"},
      {"LOADS 1\nCASE 1 dead\n", L"没有 LOAD 记录"},
      {std::string(kLoads) + "WALL 7 0 0 3e9 0\nLOAD 1 1 0 0 0 0\n", L"第 19 行：“3e9”超出范围"},
      {std::string(kLoads) + "WALL 8 0 6000 6000 6000\nLOAD 1 1e30 0 0 0 0\n", L"第 20 行：“1e30”超出范围"},
  };
  g_CurDbName = ToWindowsPath((p / "Dravo_0.MDB").string()).c_str();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteText(p, c.text);
    log.clear();
    EXPECT_EQ(RereadData(1, 0), 0);
    EXPECT_NE(log.find(c.said), std::wstring::npos) << WideToUtf8(log);
    EXPECT_TRUE(Bytes(p / "Dravo_0.MDB") == before) << "the model database was changed";
  }
}

}  // namespace upper_loads_text_test
