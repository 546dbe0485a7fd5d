// Models of other programs through their outside converters: the input file and its size, the
// target's model files cleared only with the converter program present, and a SAP2000 model whose
// stand-in converter's tables reach the project's model database.
#include <gtest/gtest.h>

#include "../../ExampleDirs.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "framework/CommandFunc.h"
#include "import/ForeignModelConversion.h"
#include "model/JCData_DataSource.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "superstructure/QELCad.h"
#include "winapi/FileApi.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace foreign_model_conversion_test {

namespace fs = std::filesystem;

std::wstring Template() { return ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb"; }

// The model files of project "proj" that a conversion replaces, and one it leaves.
const std::vector<std::string> kModelFiles = {"Dravo_0.mdb",      "Dravo_0.dat",          "proj_F.qlc",
                                              "proj_F.qlcjcbak",  "proj_F.tmp",           "proj_F.vg",
                                              "proj_F.vgjcbak",   "中间数据/dsnjcd.data", "Dravo_0",
                                              "基础计算结果/dravo.result"};

class ForeignModelConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Native("proj/中间数据"));
    fs::create_directories(Native("proj/基础计算结果"));
    fs::create_directories(Native("qeljc"));
    for (const std::string& f : kModelFiles) Write("proj/" + f, 10);
    Write("proj/proj.qel", 10);
    savedFolder = g_strInstallDataFolder;
    g_strInstallDataFolder = CString(dir.win(L"qeljc\\").c_str());
    qelSetPrjName(dir.win(L"proj\\proj").c_str());
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
  }
  void TearDown() override {
    if (sapStandIn) {
      UnregisterStandInModule(L"Sap2qel.dll");
      g_DataSource = savedSource;
    }
    headless::SetLogSink({});
    qelSetPrjName(nullptr);
    g_strInstallDataFolder = savedFolder;
    g_WorkPath.Empty();
  }
  std::string Native(const std::string& rel) const { return dir.native() + "/" + rel; }
  void Write(const std::string& rel, std::size_t bytes) { std::ofstream(Native(rel), std::ios::binary) << std::string(bytes, 'x'); }
  int ModelFilesLeft() const {
    int n = 0;
    for (const std::string& f : kModelFiles) n += fs::exists(Native("proj/" + f)) ? 1 : 0;
    return n;
  }
  // A SAP2000 data source with its files and the converter's stand-in registered.
  void UseSapStandIn();
  TempDir dir;
  CString savedFolder;
  std::wstring log;
  bool sapStandIn = false;
  JCData_DataSource savedSource;
};

// The input file is "\jcsr30.jc" when it exists, else "\jcsr.jc"; only one above 1000 bytes
// starts the converter, with the input path followed by "*51".
TEST_F(ForeignModelConversion, TheInputFileAndItsSizeDecide) {
  Write("qeljc/QEL_JKZH.exe", 10);
  struct Case {
    long jcsr30, jcsr;  // bytes; -1 no file
    const wchar_t* argument;  // null: nothing started, nothing cleared
  };
  const Case cases[] = {{-1, -1, nullptr},          {-1, 1001, L"jcsr.jc*51"}, {1000, -1, nullptr},
                        {1001, -1, L"jcsr30.jc*51"}, {1000, 5000, nullptr},     {-1, 1000, nullptr}};
  for (const Case& c : cases) {
    for (const std::string& f : kModelFiles) Write("proj/" + f, 10);
    fs::remove(Native("proj/jcsr30.jc"));
    fs::remove(Native("proj/jcsr.jc"));
    if (c.jcsr30 >= 0) Write("proj/jcsr30.jc", static_cast<std::size_t>(c.jcsr30));
    if (c.jcsr >= 0) Write("proj/jcsr.jc", static_cast<std::size_t>(c.jcsr));
    qelSetPrjName(dir.win(L"proj\\proj").c_str());
    log.clear();
    TransForeignModel();
    const std::wstring where = std::to_wstring(c.jcsr30) + L"/" + std::to_wstring(c.jcsr);
    if (c.argument == nullptr) {
      EXPECT_EQ(ModelFilesLeft(), 10) << where;
      EXPECT_EQ(log.find(L"[process]"), std::wstring::npos) << where;
      continue;
    }
    EXPECT_EQ(ModelFilesLeft(), 0) << where;
    const std::wstring line = L"[process] \"" + dir.win(L"qeljc\\QEL_JKZH.exe") + L"\" \"" + dir.win(L"proj\\") +
                              c.argument + L"\"";
    EXPECT_NE(log.find(line), std::wstring::npos) << log;
    EXPECT_TRUE(fs::exists(Native("proj/proj.qel")));
    EXPECT_EQ(g_ModelName, CString(L"proj_F"));
    EXPECT_EQ(g_WorkPath, CString(dir.win(L"proj").c_str()));
  }
  // The superstructure project is let go in every case.
  wchar_t project[1024] = {};
  qelGetPrjName(project, 1024);
  EXPECT_EQ(std::wstring(project), L"");
}

// From a script the line names the superstructure project and the target model: the target's
// files are cleared and the project's converted model database is copied there.
TEST_F(ForeignModelConversion, AScriptLineNamesProjectAndTarget) {
  Write("qeljc/QEL_JKZH.exe", 10);
  Write("proj/jcsr30.jc", 2000);
  fs::create_directories(Native("tgt/中间数据"));
  fs::create_directories(Native("tgt/基础计算结果"));
  for (const std::string& f : kModelFiles) Write("tgt/" + (f.starts_with("proj_") ? "model" + f.substr(4) : f), 20);
  qelSetPrjName(L"");
  CommandFunc::AddCommand(L"test", L"transvesk", &TransForeignModel, 0);
  headless::SetScriptRunning(true);
  kovcmd::ExecuteTopLevel(L"test_transvesk " + dir.win(L"proj\\proj.qel") + L" " + dir.win(L"tgt\\model.qel"));
  headless::SetScriptRunning(false);
  const std::wstring line = L"[process] \"" + dir.win(L"qeljc\\QEL_JKZH.exe") + L"\" \"" + dir.win(L"proj\\") + L"jcsr30.jc*51\"";
  ASSERT_NE(log.find(line), std::wstring::npos) << log;
  EXPECT_EQ(ModelFilesLeft(), 10);
  EXPECT_FALSE(fs::exists(Native("tgt/model_F.qlc")));
  EXPECT_FALSE(fs::exists(Native("tgt/基础计算结果/dravo.result")));
  ASSERT_TRUE(fs::exists(Native("tgt/Dravo_0.mdb")));
  EXPECT_EQ(fs::file_size(Native("tgt/Dravo_0.mdb")), 10u);  // the project's copy
  EXPECT_EQ(g_WorkPath, CString(dir.win(L"proj").c_str()));
  wchar_t project[1024] = {};
  qelGetPrjName(project, 1024);
  EXPECT_EQ(std::wstring(project), L"");
}

// The converter program is outside the system: without it nothing is cleared and a message says so.
TEST_F(ForeignModelConversion, WithoutTheConverterNothingIsCleared) {
  Write("proj/jcsr30.jc", 4096);
  TransForeignModel();
  const int cleared = 10 - ModelFilesLeft();
  std::cout << "convert.cleared_without_converter = " << cleared << "\n";
  EXPECT_EQ(cleared, 0);
  EXPECT_NE(log.find(L"QEL_JKZH.exe"), std::wstring::npos);
  EXPECT_EQ(log.find(L"[process]"), std::wstring::npos);
}

TEST_F(ForeignModelConversion, NoProjectChosenIsSaid) {
  qelSetPrjName(L"");
  Write("proj/jcsr30.jc", 4096);
  Write("qeljc/QEL_JKZH.exe", 10);
  TransForeignModel();
  EXPECT_NE(log.find(L"您还没有选择工程，请先选择工程！"), std::wstring::npos);
  EXPECT_EQ(ModelFilesLeft(), 10);
}

// The stand-in converter writes the converted model database beside the ".s2k" file: a square of
// four nodes and its four grid lines.
std::vector<std::wstring> g_converted;
extern "C" void StandInTransSap2000(const wchar_t* s2k, int* result) {
  g_converted.push_back(s2k);
  std::wstring folder = s2k;
  folder = folder.substr(0, folder.find_last_of(L'\\'));
  const std::wstring db = folder + L"\\Dravo_0.mdb";
  CopyFileW(Template().c_str(), db.c_str(), FALSE);
  zorDAODatabase out;
  if (!out.Open(db.c_str())) return;
  out.Execute(L"insert into node (X, Y, id_old) values (0, 0, 1), (6000, 0, 2), (6000, 6000, 3), (0, 6000, 4)");
  out.Execute(L"insert into iwag (nbg, ned, ngrid, lID) values (0, 1, -1, 0), (1, 2, -1, 1), (2, 3, -1, 2), (3, 0, -1, 3)");
  out.Execute(L"update ParaNums set Nums_Points_All = 4, Nums_Grid_Line = 4");
  out.Close();
  *result = 1;
}


void ForeignModelConversion::UseSapStandIn() {
  fs::create_directories(Native("sap"));
  Write("sap/frame.s2k", 2000);
  Write("sap/FRAME.S2K", 2000);
  savedSource = g_DataSource;
  sapStandIn = true;
  g_DataSource.SetFromThisSoft(48);
  g_strInstallDataFolder = CString((ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\").c_str());
  g_WorkPath = CString(dir.win(L"proj").c_str());
  fs::remove(Native("proj/Dravo_0.mdb"));
  g_converted.clear();
  RegisterStandInModule(L"Sap2qel.dll", {{"Trans_SAP2000_dravo", reinterpret_cast<void*>(&StandInTransSap2000)}});
}

int CountRows(const std::wstring& db, const wchar_t* table) {
  zorDAODatabase d;
  if (!d.Open(db.c_str())) return -1;
  zorDAORecordset rs(&d);
  int n = 0;
  if (rs.Open(dbOpenDynaset, (std::wstring(L"select * from ") + table).c_str()))
    for (; !rs.IsEOF(); rs.MoveNext()) ++n;
  rs.Close();
  d.Close();
  return n;
}

TEST_F(ForeignModelConversion, SapTablesReachTheProjectDatabase) {
  UseSapStandIn();
  g_DataSource.m_strFilePath = CString(dir.win(L"sap\\frame.s2k").c_str());
  EXPECT_TRUE(ImportSap2000Model());
  ReloadConvertedModel();
  ASSERT_EQ(g_converted, std::vector<std::wstring>{dir.win(L"sap\\frame.s2k")});
  const int nodes = CountRows(dir.win(L"proj\\Dravo_0.mdb"), L"node");
  std::cout << "convert.sap_nodes = " << nodes << "\n";
  EXPECT_EQ(nodes, 4);
  EXPECT_EQ(CountRows(dir.win(L"proj\\Dravo_0.mdb"), L"iwag"), 4);
}

// The extension test is case-sensitive; without the library the model stays unconverted.
TEST_F(ForeignModelConversion, SapRefusalsNameTheirCause) {
  UseSapStandIn();
  struct Case {
    const wchar_t* file;
    bool library;
    const wchar_t* message;
  };
  const Case cases[] = {{L"sap\\FRAME.S2K", true, L"请选择SAP2000(*.s2k)格式文件"},
                        {L"sap\\frame", true, L"请选择SAP2000(*.s2k)格式文件"},
                        {L"sap\\frame.s2k", false, L"未找到SAP2000接口模块"}};
  for (const Case& c : cases) {
    if (!c.library) UnregisterStandInModule(L"Sap2qel.dll");
    g_DataSource.m_strFilePath = CString(dir.win(c.file).c_str());
    log.clear();
    EXPECT_FALSE(ImportSap2000Model()) << c.file;
    EXPECT_NE(log.find(c.message), std::wstring::npos) << log;
    EXPECT_TRUE(g_converted.empty());
    EXPECT_FALSE(fs::exists(Native("sap/Dravo_0.mdb")));
  }
}

}  // namespace foreign_model_conversion_test
