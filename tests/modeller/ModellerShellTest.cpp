// Host messages of the modelling plug-in: registrations, label switches, the save question,
// file opening and the project paths; the save commits the working files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "ExampleDirs.h"
#include "tests/analysis/reports/VezaRun.h"
#include "LogLines.h"
#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "framework/CommandFunc.h"
#include "framework/kovProjectInfo.h"
#include "hostapi/VezaHost.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "shell/ProjectSave.h"
#include "dao/zorDAODatabase.h"
#include "superstructure/QELCad.h"
#include "w3n/w3nBaseCmd.h"
#include "w3n/w3nCmdAdministrator.h"
#include "w3n/w3nInterfaceMgr.h"
#include "session/ModuleState.h"
#include "shell/CdravoApp.h"
#include "shell/CommandObjects.h"
#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_Dais.h"
#include "dlg/L_PropertiesWnd.h"
#include "dlg/V_Cls_Draw.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppPile.h"
#include "entities/V_qelAppQL.h"
#include "entities/MemberKinds.h"
#include "checks/clsVerifyBase.h"
#include "checks/V_Dlg_VerifyIndex.h"
#include "data/GlobalParameters.h"
#include "ui/WndState.h"
#include "entities/V_qelAppWall.h"
#include "ui/QControlBar.h"
#include "data/CalParaRecords.h"
#include "entities/RaftEntities.h"
#include "entities/FoundationEntities.h"
#include "data/MemberLabels.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/clsJcModelDb.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "session/DataReread.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"

extern "C" int PlugInMessageProc(unsigned int code, wchar_t* a, wchar_t* b);
extern "C" int GetDllVersion();
extern "C" int GetCurDbName(wchar_t* dst, int size);

namespace {

int Send(unsigned code, std::wstring a = L"", std::wstring b = L"") { return PlugInMessageProc(code, a.data(), b.data()); }

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ModellerShell : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    vezahost::ResetState();
    qelcad::Reset();
    g_ModelActive = g_ModelModified = g_ModuleActive = 0;
    g_SaveAnswer = 7;
    g_WorkPath.Empty();
    g_ModelName.Empty();
    g_CurDbName.Empty();
    g_SettingsIniPath.Empty();
  }
  void TearDown() override {
    Send(82, L"DRAVO_BUILDING", L"IDModule_Axis");
    g_ModuleActive = 0;
    headless::SetLogSink({});
  }
  // A project folder with a committed model file and a live model database.
  // A model file of an empty drawing, as the platform writes it.
  void WriteEmptyModelFile() {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    w3nInterfaceMgr::SetDbFileExtendName(L"qlc");
    ASSERT_EQ(w3nInterfaceMgr::Save(dir.win(L"abc_F").c_str()), 0);
  }
  void MakeProject() {
    WriteEmptyModelFile();
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
    ASSERT_TRUE(b.Finish());
    SetPathsFromModelFile(CString(dir.win(L"abc_F.qlc").c_str()));
  }
  TempDir dir;
  std::vector<std::wstring> log;
};

TEST_F(ModellerShell, RegistersTheCommandTableOncePerMark) {
  const int before = w3nCmdAdministrator::AddCommandCalls();
  Send(1);
  const int first = w3nCmdAdministrator::AddCommandCalls() - before;
  Send(1);
  EXPECT_EQ(w3nCmdAdministrator::AddCommandCalls() - before, first);  // second code 1: nothing
  Send(5);
  Send(1);
  EXPECT_EQ(w3nCmdAdministrator::AddCommandCalls() - before, 2 * first);  // 5 clears the mark
  std::set<std::wstring> names;
  // The names of the command table, not those of the command objects registered at load.
  for (const auto& e : kovcmd::Commands())
    if (e.name.rfind(L"dravo_", 0) == 0 && w3nRegistCommand::Find(e.name.c_str()) == nullptr) names.insert(e.name);
  std::printf("modeller.registrations = %d\nmodeller.command_names = %zu\n", first, names.size());
  EXPECT_EQ(first, 108);
  EXPECT_EQ(names.size(), 107u);  // "dravo_raft_edit_regionnew" stands twice
  EXPECT_EQ(GetDllVersion(), 201206214);
}

TEST_F(ModellerShell, RibbonSaveCommandsRegisteredWithCodeTwo) {
  Send(4);
  Send(2);
  EXPECT_EQ(vezahost::RibbonSaveCommand(L"DRAVO_BUILDING"), L"dravo_save");
  EXPECT_EQ(vezahost::RibbonSaveCommand(L"DRAVO_BUILDING", true), L"dravo_saveas");
}

TEST_F(ModellerShell, CodesAndResults) {
  struct Case {
    unsigned code;
    const wchar_t* a;
    const wchar_t* b;
    int result;
  };
  // 82 returns 2 only when the modeller's label is entered.
  const Case cases[] = {
      {6, L"DRAVO_BUILDING", L"", 0},
      {82, L"IDModule_Axis", L"DRAVO_RESULT", 0},
      {82, L"DRAVO_BUILDING", L"DRAVO_RESULT", 0},
      {82, L"IDModule_Axis", L"DRAVO_BUILDING", 2},
      {82, L"DRAVO_RESULT", L"DRAVO_BUILDING", 2},
      {82, L"IDModule_Axis", L"dravo_building", 0},
      {112, L"IDModule_Axis", L"", 0},
  };
  for (const Case& c : cases) {
    g_ModelModified = 1;
    EXPECT_EQ(Send(c.code, c.a, c.b), c.result) << c.code << " " << std::wstring(c.a) << " -> " << std::wstring(c.b);
    EXPECT_EQ(g_ModelModified, 1);
  }
}

TEST_F(ModellerShell, CloseWithoutNodesAsksNothing) {
  MakeProject();
  g_ModelModified = 1;
  headless::PushAnswer(headless::Kind::MessageBox, L"IDCANCEL");
  EXPECT_EQ(Send(9, L"DRAVO_BUILDING"), 0);
  EXPECT_EQ(Send(9, L"IDModule_Axis"), 0);
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::MessageBox), 1u);
  EXPECT_EQ(g_SaveAnswer, 7);
}

TEST_F(ModellerShell, CloseWithNodesAndChangesAsks) {
  MakeProject();
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  db->Clear();
  GetMemberGroup(kKindNode, true)->Append(db->AddBlock(new V_qelAppNode));
  g_ModelModified = 1;
  headless::PushAnswer(headless::Kind::MessageBox, L"IDCANCEL");
  EXPECT_EQ(Send(9, L"DRAVO_BUILDING"), 1);  // Cancel keeps the label
  EXPECT_EQ(g_SaveAnswer, 2);
  headless::PushAnswer(headless::Kind::MessageBox, L"IDYES");
  EXPECT_EQ(Send(9, L"DRAVO_BUILDING"), 0);
  EXPECT_EQ(g_SaveAnswer, 6);
  EXPECT_TRUE(LogHas(log, L"基础建模 | 您是否要保存当前工程！"));
  g_ModelModified = 0;  // nothing changed: no question
  headless::PushAnswer(headless::Kind::MessageBox, L"IDCANCEL");
  EXPECT_EQ(Send(9, L"DRAVO_BUILDING"), 0);
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::MessageBox), 1u);
  headless::ClearAnswers();
  db->Clear();
}

TEST_F(ModellerShell, LeavingForResultsNeverAsksAndSaves) {
  MakeProject();
  ASSERT_EQ(Send(82, L"IDModule_Axis", L"DRAVO_BUILDING"), 2);
  EXPECT_EQ(g_ModuleActive, 1);
  EXPECT_TRUE(std::filesystem::exists(dir.native() + "/abc_F.tmp"));  // working copy of the model file
  g_ModelModified = 1;
  headless::PushAnswer(headless::Kind::MessageBox, L"IDCANCEL");
  EXPECT_EQ(Send(80, L"DRAVO_BUILDING", L"DRAVO_RESULT"), 0);
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::MessageBox), 1u);
  Send(81, L"DRAVO_BUILDING", L"DRAVO_RESULT");
  EXPECT_EQ(g_ModelModified, 0);
  EXPECT_EQ(g_ModuleActive, 0);
  EXPECT_EQ(ReadAll(dir.native() + "/Dravo_0.dat"), ReadAll(dir.native() + "/Dravo_0.MDB"));
  // The drawing was written to the working copy and committed.
  EXPECT_EQ(ReadAll(dir.native() + "/abc_F.qlc").substr(0, 8), "W3NMODEL");
  EXPECT_EQ(ReadAll(dir.native() + "/abc_F.qlc"), ReadAll(dir.native() + "/abc_F.tmp"));
  wchar_t value[256] = {};
  GetPrivateProfileStringW(L"dravo", L"FNCount", L"", value, 256, dir.win(L"package.ini").c_str());
  EXPECT_EQ(std::wstring(value), L"2");
  GetPrivateProfileStringW(L"dravo", L"FN0", L"", value, 256, dir.win(L"package.ini").c_str());
  EXPECT_EQ(std::wstring(value), dir.win(L"abc_F.qlc"));
}

TEST_F(ModellerShell, FailedCommitCopyNamesTheFile) {
  MakeProject();
  std::filesystem::create_directory(dir.native() + "/Dravo_0.dat");  // cannot be overwritten
  Send(82, L"IDModule_Axis", L"DRAVO_BUILDING");
  g_ModelModified = 1;
  Send(81, L"DRAVO_BUILDING", L"DRAVO_RESULT");
  EXPECT_TRUE(LogHas(log, L"[msgbox] 基础建模 | 无法保存文件：" + dir.win(L"Dravo_0.dat"))) << log.size();
}

// A model file cut short is refused when the module opens it, and no save writes the empty drawing
// over the model file or the model database.
TEST_F(ModellerShell, AModelFileThatDoesNotReadWholeIsRefusedAndNotSavedOver) {
  MakeProject();
  dir.write("abc_F.qlc", std::string("W3NMODEL\x01", 9));
  const std::string db = ReadAll(dir.native() + "/Dravo_0.MDB");
  Send(82, L"IDModule_Axis", L"DRAVO_BUILDING");
  EXPECT_TRUE(LogHas(log, L"[msgbox] 基础建模 | 模型文件“" + dir.win(L"abc_F.qlc") + L"”不完整或已损坏，未打开"));
  EXPECT_EQ(g_ModelFileUnread, 1);
  EXPECT_TRUE(g_CurDbName.IsEmpty());
  EXPECT_FALSE(SaveProject());
  EXPECT_EQ(ReadAll(dir.native() + "/abc_F.qlc"), std::string("W3NMODEL\x01", 9));
  EXPECT_EQ(ReadAll(dir.native() + "/Dravo_0.MDB"), db);
  g_ModelFileUnread = 0;
}

TEST_F(ModellerShell, ExtensionComparedWithLetterCase) {
  EXPECT_EQ(Send(7, dir.win(L"abc_F.QLC"), L"QLC"), 0);
  EXPECT_EQ(g_ModelActive, 0);
  EXPECT_TRUE(g_CurDbName.IsEmpty());
  // The host's project file: work folder and model name, no database path yet.
  Send(7, dir.win(L"abc.qel"), L"qel");
  EXPECT_EQ(std::wstring(g_WorkPath.GetString()), dir.win());
  EXPECT_EQ(std::wstring(g_ModelName.GetString()), L"abc_F");
}

TEST_F(ModellerShell, OpeningAModelFileSetsThePaths) {
  dir.write("abc_F.qlc", "model");
  EXPECT_EQ(Send(7, dir.win(L"abc_F.qlc"), L"qlc"), 0);
  EXPECT_EQ(g_ModelActive, 1);
  EXPECT_EQ(std::wstring(g_CurDbName.GetString()), dir.win(L"Dravo_0.MDB"));
  wchar_t name[1024] = {};
  EXPECT_EQ(GetCurDbName(name, 1024), 0);
  EXPECT_EQ(std::wstring(name), dir.win(L"Dravo_0.MDB"));
  EXPECT_EQ(qelGetPrjName(name, 1024), 0);  // the host's project name is cleared
}

TEST(ModellerPaths, FromModelFileAndProjectPath) {
  struct Case {
    const wchar_t* modelFile;
    const wchar_t* folder;
    const wchar_t* model;
    const wchar_t* db;
    const wchar_t* ini;
  };
  const Case cases[] = {
      {L"C:\\p\\abc_F.qlc", L"C:\\p", L"abc_F", L"C:\\p\\Dravo_0.MDB", L"C:\\p\\Dravo_0"},
      {L"abc_F.qlc", L"", L"abc_F", L"\\Dravo_0.MDB", L"\\Dravo_0"},
  };
  for (const Case& c : cases) {
    SetPathsFromModelFile(c.modelFile);
    EXPECT_EQ(std::wstring(g_WorkPath.GetString()), c.folder);
    EXPECT_EQ(std::wstring(g_ModelName.GetString()), c.model);
    EXPECT_EQ(std::wstring(g_CurDbName.GetString()), c.db);
    EXPECT_EQ(std::wstring(g_SettingsIniPath.GetString()), c.ini);
  }
}

}  // namespace

namespace {

TEST(ModellerPaths, HostProjectFromItsFolder) {
  TempDir root;
  std::filesystem::create_directories(root.native() + "/footings");
  qelcad::Reset();
  kovProjectInfo::SetProjectPath(root.win(L"footings").c_str());
  wchar_t name[1024] = {};
  EXPECT_EQ(qelGetPrjName(name, 1024), 1);
  EXPECT_EQ(std::wstring(name), root.win(L"footings\\footings"));  // no "*.qel": the folder's name
  SetPathsFromProjectPath(name);
  EXPECT_EQ(std::wstring(g_ModelName.GetString()), L"footings_F");
  root.write("footings/tower.qel", "");
  qelGetPrjName(name, 1024);
  EXPECT_EQ(std::wstring(name), root.win(L"footings\\tower"));
  qelSetPrjName(L"");
  EXPECT_EQ(qelGetPrjName(name, 1024), 0);
  qelcad::Reset();
  kovProjectInfo::SetProjectPath(L"");
}

}  // namespace

namespace {

TEST_F(ModellerShell, SaveEndsAtAFailedTableAndCommitsNothing) {
  MakeProject();
  const std::string model = ReadAll(dir.native() + "/abc_F.qlc");
  Send(82, L"IDModule_Axis", L"DRAVO_BUILDING");
  {
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(CString(dir.win(L"Dravo_0.MDB").c_str())));
    ASSERT_TRUE(raw.Execute(L"drop table iwag"));
    raw.Close();
  }
  g_ModelModified = 1;
  EXPECT_FALSE(SaveProject());
  EXPECT_TRUE(LogHas(log, L"[msgbox] 基础建模 | 模型数据库表写入失败：iwag"));
  EXPECT_EQ(ReadAll(dir.native() + "/abc_F.qlc"), model);
  EXPECT_EQ(g_ModelModified, 1);
}

}  // namespace

namespace {

// The labels are hidden for the save and shown again: redrawing them leaves the model unmodified.
TEST_F(ModellerShell, SavedModelIsNotModifiedByItsLabelsShownAgain) {
  MakeProject();
  Send(82, L"IDModule_Axis", L"DRAVO_BUILDING");
  ASSERT_EQ(g_ModelActive, 1);
  GetMemberGroup(kKindDJ, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(new V_qelAppDJ));
  g_ModelModified = 1;
  EXPECT_TRUE(SaveProject());
  EXPECT_EQ(g_MemberLabelsShown, 1);
  EXPECT_EQ(g_ModelModified, 0);
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
}

TEST_F(ModellerShell, DrawingChangesMarkTheModelOnlyWhileItIsOpen) {
  MakeProject();
  Send(82, L"IDModule_Axis", L"DRAVO_BUILDING");
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  struct Case {
    int active;
    int modified;
  };
  for (const Case c : {Case{1, 1}, Case{0, 0}}) {
    g_ModelActive = c.active;
    g_ModelModified = g_ChangedSinceBackup = 0;
    const w3nUniqueID id = db->AddBlock(new V_qelAppNode);
    EXPECT_EQ(g_ModelModified, c.modified);
    EXPECT_EQ(g_ChangedSinceBackup, c.modified);
    g_ModelModified = 0;
    db->OpenForWrite(id);
    EXPECT_EQ(g_ModelModified, c.modified);
    g_ModelModified = 0;
    db->EraseBlock(id);
    EXPECT_EQ(g_ModelModified, c.modified);
  }
  g_ModelActive = 0;
  db->Clear();
}

}  // namespace

namespace {

// Guards of the command table: without their members the commands say so and fail; past them,
// an operation of a later share says it is not provided yet.
TEST_F(ModellerShell, GuardsNameWhatIsMissing) {
  Send(1);
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  struct Case {
    const wchar_t* command;
    const wchar_t* line;
  };
  const Case cases[] = {
      {L"dravo_pile_changek", L"基础建模 | 工程中没有筏板，不能应用此功能!"},
      {L"dravo_raft_app_thick", L"基础建模 | 工程中没有筏板，不能应用此功能!"},
      {L"dravo_xiaohe_raft", L"基础建模 | 工程中没有筏板，不能应用此功能!"},
      {L"dravo_raft_edit", L"基础建模 | 工程中没有筏板或防水板，不能应用此功能!"},
      {L"dravo_dais_merge", L"基础建模 | 工程中没有承台，不能应用此功能!"},
  };
  for (const Case& c : cases) {
    log.clear();
    EXPECT_EQ(kovcmd::ExecuteTopLevel(c.command), kovcmd::RunStatus::Failed) << c.command;
    EXPECT_TRUE(LogHas(log, c.line)) << c.command;
  }
  auto* cap = new V_qelAppDais;
  GetMemberGroup(kKindDais, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(cap));
  log.clear();
  EXPECT_NE(kovcmd::ExecuteTopLevel(L"dravo_dais_merge"), kovcmd::RunStatus::Failed);
  EXPECT_FALSE(LogHas(log, L"基础建模 | 工程中没有承台，不能应用此功能!"));
  EXPECT_TRUE(LogHas(log, L"请选择要改变的承台(按shift反选)"));
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
}

}  // namespace

namespace {

// Entering the modeller takes over the platform's view options and stops its real-time backup;
// leaving gives them back. A second reset only restores the point options.
TEST_F(ModellerShell, ViewOptionsAndRealTimeBackupFollowTheLabel) {
  w3nInterfaceMgr::SetShowScaleofPointSize(5);
  w3nInterfaceMgr::SetRealTimeBackup(1);
  EXPECT_EQ(Send(82, L"IDModule_Axis", L"DRAVO_BUILDING"), 2);
  EXPECT_EQ(w3nInterfaceMgr::IsRealTimeBackupOn(), 0);
  EXPECT_EQ(w3nInterfaceMgr::IsPointSizeShown(), 1);
  EXPECT_EQ(w3nInterfaceMgr::GetShowScaleofPointSize(), 17);
  EXPECT_EQ(w3nInterfaceMgr::GetTypeApplication(), 2);
  EXPECT_EQ(g_ModuleActive, 1);
  Send(81, L"DRAVO_BUILDING", L"IDModule_Axis");
  EXPECT_EQ(g_ModuleActive, 0);
  EXPECT_EQ(w3nInterfaceMgr::IsPointSizeShown(), 0);
  EXPECT_EQ(w3nInterfaceMgr::GetShowScaleofPointSize(), 5);
  EXPECT_EQ(Send(82, L"DRAVO_BUILDING", L"IDModule_Axis"), 0);
  EXPECT_EQ(w3nInterfaceMgr::IsRealTimeBackupOn(), 1);
  w3nInterfaceMgr::ShowPointSize(1);
  g_ModelModified = 1;
  ResetModule(1);
  EXPECT_EQ(w3nInterfaceMgr::IsPointSizeShown(), 0);
  EXPECT_EQ(g_ModelModified, 1);  // nothing saved or forgotten by the second reset
}

// Leaving the modeller closes the model-check panel, ends the pile-length display and stops the
// backup timer; entering it redraws the quick-access bar with the file elements.
TEST_F(ModellerShell, LeavingClosesTheCheckPanelAndStopsTheBackupTimer) {
  while (ui::FireTimers() != 0) {
  }
  EXPECT_EQ(Send(82, L"IDModule_Axis", L"DRAVO_BUILDING"), 2);
  EXPECT_EQ(vezahost::State().rapidBarUpdates, 1);
  ASSERT_EQ(ui::FireTimers(), 1);  // the backup timer runs while the modeller is active
  CheckIssue issue;
  issue.kind = 1, issue.category = L"桩间距校验", issue.message = L"a";
  g_CheckIssues = {issue};
  OpenResultsPanel();
  ASSERT_NE(GetResultsPanel(), nullptr);
  g_nShowPileLength = 1;
  Send(81, L"DRAVO_BUILDING", L"IDModule_Axis");
  EXPECT_EQ(GetResultsPanel(), nullptr);
  EXPECT_TRUE(g_CheckIssues.empty());
  EXPECT_EQ(g_nShowPileLength, 0);
  EXPECT_EQ(ui::FireTimers(), 0);
  EXPECT_TRUE(NodeElevations().empty());
}

}  // namespace

namespace {

// The command objects registered at load, each under its name with its option; every one runs
// or says why not. "t" changes nothing.
TEST_F(ModellerShell, CommandObjectsRegisteredAtLoad) {
  struct Object {
    const wchar_t* name;
    std::uint16_t option;
  };
  const Object objects[] = {
      {L"dravo_pile_copy", 0},       {L"dravo_raft_copy", 5},      {L"jcMirror", 0},
      {L"dravo_pile_mirror", 0},     {L"dravo_raft_mirror", 5},    {L"dravo_pile_move", 0},
      {L"dravo_raft_move", 5},       {L"dravo_FAQ", 0},            {L"dravo_setloadzhuhe", 20},
      {L"dravo_modifyproperty", 0},  {L"dravo_SetDSource", 20},    {L"dravo_raft_show", 0},
      {L"dravo_show_setting", 0},    {L"dravo_verifydata", 0},     {L"dravo_calVolume", 20},
      {L"dravo_line2p", 0},          {L"dravo_line2ps", 0},        {L"dravo_app_node", 0},
      {L"dravo_raft_app_assist_line", 0}, {L"dravo_raft_app_hjd", 0}, {L"dravo_dais_round", 0},
      {L"t", 0},
  };
  const std::vector<std::wstring> names = w3nRegistCommand::Names();
  std::printf("modeller.command_objects = %zu\n", names.size());
  EXPECT_EQ(names.size(), 22u);
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  db->Clear();
  for (const Object& o : objects) {
    SCOPED_TRACE(std::string(o.name, o.name + std::wcslen(o.name)));
    w3nBaseCmd* command = w3nRegistCommand::Find(o.name);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(w3nRegistCommand::OptionOf(o.name), o.option);
    EXPECT_NE(std::find(names.begin(), names.end(), o.name), names.end());  // spelt as registered
    log.clear();
    headless::ClearAnswers();
    kovcmd::ExecuteTopLevel(o.name);
    EXPECT_FALSE(LogHas(log, std::wstring(o.name) + L"尚未提供"));  // every object has its class
    EXPECT_EQ(db->BlockCount(), 0);
    EXPECT_EQ(db->UndoStepCount(), 0);
  }
  EXPECT_NE(dynamic_cast<w3ntestCmd*>(w3nRegistCommand::Find(L"t")), nullptr);
}

// A raft copy asks again after an empty selection and ends at a cancel.
TEST_F(ModellerShell, RaftCopyRepeatsUntilCancelled) {
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  for (const wchar_t* pick : {L"none", L"none", L"cancel"}) headless::PushAnswer(headless::Kind::Pick, pick);
  kovcmd::ExecuteTopLevel(L"dravo_raft_copy");
  EXPECT_EQ(headless::PendingAnswers(), 0u);
  int asked = 0;
  for (const auto& l : log) asked += l.rfind(L"[pick]", 0) == 0;
  EXPECT_EQ(asked, 3);
}

// Classes made known at load: blocks by class name with their registration's id, the docked
// panels with the host, the preview drawings and records through the class list.
TEST_F(ModellerShell, ClassesRegisteredAtLoad) {
  std::unique_ptr<w3nDbBlock> block(w3nDbBlockClassID::Create(L"V_ClsData_Def_Dais"));
  auto* cap = dynamic_cast<V_ClsData_Def_Dais*>(block.get());
  ASSERT_NE(cap, nullptr);
  EXPECT_GT(cap->GetClassType(), 0);
  EXPECT_EQ(cap->GetClassType(), w3nDbBlockClassID::GetClassId(L"V_ClsData_Def_Dais"));
  EXPECT_NE(cap->GetClassType(), w3nDbBlockClassID::GetClassId(L"V_ClsData_Def_Pile"));
  QChildWnd* panel = ui::CreateRegisteredWindow(L"L_PropertiesWnd", QGetMainCWnd());
  ASSERT_NE(dynamic_cast<L_PropertiesWnd*>(panel), nullptr);
  EXPECT_EQ(L_PropertiesWnd::Current(), panel);
  EXPECT_STREQ(L_PropertiesWnd::s_ClassName, L"L_PropertiesWnd");
  EXPECT_NE(dynamic_cast<L_Properties_ReplaceDef*>(ui::CreateRegisteredWindow(L"L_Properties_ReplaceDef", QGetMainCWnd())),
            nullptr);
  EXPECT_STREQ(L_Properties_ReplaceDef::s_ClassName, L"L_Properties_ReplaceDef");
  CRuntimeClass* preview = CRuntimeClass::FromName("V_Cls_Draw_Ent");
  ASSERT_NE(preview, nullptr);
  std::unique_ptr<CObject> drawing(preview->CreateObject());
  EXPECT_TRUE(drawing->IsKindOf(RUNTIME_CLASS(V_Cls_Draw)));
  EXPECT_EQ(RUNTIME_CLASS(V_ClsData_App_Pile)->m_wSchema, 1u);
  EXPECT_NE(CRuntimeClass::FromName("V_ClsData_App_Entity_Wall"), nullptr);
  std::unique_ptr<w3nDbBlock> beam(w3nDbBlockClassID::Create(L"V_qelAppQL"));
  ASSERT_NE(dynamic_cast<V_qelAppQL*>(beam.get()), nullptr);
  EXPECT_EQ(beam->GetMemberKind(), 2048);
  // The entities' base is a class of its own: a model file naming it reads back.
  std::unique_ptr<w3nDbBlock> base(w3nDbBlockClassID::Create(L"v_AppEntityBase"));
  auto* entity = v_AppEntityBase::AsAppEntityBase(base.get());
  ASSERT_NE(entity, nullptr);
  EXPECT_STREQ(entity->GetClassNameW(), L"v_AppEntityBase");
  EXPECT_GT(entity->GetClassType(), 0);
  EXPECT_NE(entity->GetClassType(), w3nDbBlockClassID::GetClassId(L"V_qelAppNode"));
  EXPECT_TRUE(GetDravoApp().InitInstance());
}

}  // namespace

namespace {

// A drawing read from a model database built with the fixture builder.
void ReadIntoDrawing(TempDir& dir, const std::function<void(fixtures::ModelDbBuilder&)>& fill) {
  fixtures::ModelDbBuilder b;
  ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
  fill(b);
  ASSERT_TRUE(b.Finish());
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  clsJcModelDb db;
  ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
  ReadModelIntoDrawing(db);
  db.Close();
  drawing::Current().Reset();
  w3nInterfaceMgr::Regen();
}

// Piles closer than the larger one's diameter stop the label switch when the user wants to
// adjust them; single piles and the piles of caps are compared alike.
TEST_F(ModellerShell, PilesTooCloseKeepTheLabelWhenTheUserAdjusts) {
  struct Case {
    double secondX;  // mm; the first pile stands at 0, both D 400
    bool capPiles;
    const wchar_t* answer;
    bool asked;
    int result;
  };
  // Too close: the distance + 1 mm below one diameter, so 398 is and 399 is not.
  const Case cases[] = {
      {398.0, false, L"Yes", true, 1},  {398.0, false, L"No", true, 0},   {399.0, false, L"Yes", false, 0},
      {400.0, false, L"Yes", false, 0}, {1200.0, false, L"Yes", false, 0}, {350.0, true, L"Yes", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondX);
    ReadIntoDrawing(dir, [&](fixtures::ModelDbBuilder& b) {
      const int node = b.AddNode(5000, 5000);
      const int pile = b.AddPileDef(400, 800.0);
      if (c.capPiles) {
        b.AddCap(node, b.AddCapDef(1600, 800, 600, {{0, 0}, {c.secondX, 0}}, pile, 0), -1.5, 12.0);
      } else {
        b.AddPile(0, 0, pile, 12.0);
        b.AddPile(c.secondX, 0, pile, 12.0);
      }
    });
    log.clear();
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::MessageBox, c.answer);
    g_ModelModified = 0;
    EXPECT_EQ(Send(80, L"DRAVO_BUILDING", L"IDModule_Axis"), c.result);
    EXPECT_EQ(LogHas(log, L"相交检测 | 工程中有桩相距太近！是否调整？"), c.asked);
  }
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  headless::ClearAnswers();
}

// Command entries past their guards: the pier sizing needs the analysis model; the delayed
// temporary objects go; the platform's layer command lists the view's layers.
TEST_F(ModellerShell, PierGuardTemporaryObjectsAndLayerList) {
  Send(1);
  log.clear();
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"dravo_zd_auto"), kovcmd::RunStatus::Failed);
  EXPECT_TRUE(LogHas(log, L"请先到\"基础计算及结果输出\"模块"));
  ReadIntoDrawing(dir, [](fixtures::ModelDbBuilder& b) { b.AddNode(0, 0); });
  huxLayer temporary;
  temporary.SetName(L"DRAVO_TMP_DELAY");
  std::uint64_t layer = 0;
  GraphicFunc::SetLayer(temporary, 1, &layer);
  GraphicFunc::SetCurrentLayer(layer);
  GraphicFunc::AddLine2d(0, 0, 100, 0);
  GraphicFunc::AddLine2d(0, 0, 0, 100);
  const std::size_t before = drawing::Current().entities.size();
  GraphicFunc::SetCurrentLayer(0);
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"dravo_clear_tempobj"), kovcmd::RunStatus::Ok);
  EXPECT_EQ(drawing::Current().entities.size(), before - 2);  // the node's projection stays
  EXPECT_EQ(GraphicFunc::GetCurrentLayer(), layer);
  log.clear();
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"dravo_test_layer"), kovcmd::RunStatus::Ok);
  EXPECT_TRUE(LogHas(log, L"[layer] node on"));
  EXPECT_TRUE(LogHas(log, L"[layer] DRAVO_TMP_DELAY on current"));
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"dravo_auto_stretch"), kovcmd::RunStatus::Ok);
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  drawing::Current().Reset();
}

// Activation records the white list (the platform's own commands first) and the arc step; the
// reset gives a new project's general parameters but keeps the storey numbers.
TEST_F(ModellerShell, ActivationAndResetOfTheParameters) {
  WriteEmptyModelFile();
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
    b.SetParameter(L"DataSource", L"eSourceSFW", L"3");
    ASSERT_TRUE(b.Finish());
  }
  SetPathsFromModelFile(CString(dir.win(L"abc_F.qlc").c_str()));
  Send(82, L"IDModule_Axis", L"DRAVO_BUILDING");
  EXPECT_EQ(g_DataSource.m_eSourceSFW, 3);
  std::vector<std::wstring> white;
  for (const std::wstring& l : vezahost::CallLog())
    if (l.find(L"QAddWhiteName ") != std::wstring::npos) white.push_back(l.substr(l.find(L"QAddWhiteName ") + 14));
  ASSERT_GE(white.size(), 10u);
  const std::vector<std::wstring> last(white.end() - 10, white.end());
  EXPECT_EQ(last, (std::vector<std::wstring>{L"TopView", L"layer", L"dravo_save", L"dravo_setparaex", L"qelcmp_jcnld",
                                             L"dravo_raft_edit_linkptnew", L"dravo_raft_edit_tretchlinenew",
                                             L"dravo_raft_edit_outlennew", L"dravo_raft_edit_regionnew",
                                             L"dravo_raft_show"}));
  EXPECT_NEAR(g_dArcStepAngle, 2.0 * 3.141592653589793 / 72.0, 1e-15);
  EXPECT_EQ(g_pWorkingDataBase, w3nDbAdministrator::GetWorkingDataBase());
  g_JcPara.fk = 120.0;
  g_JcPara.Elev_OutRoom = -2.0;
  g_JcPara.n3_zqw = 7;
  g_MaterialRows[0].nBetonLevel = 99;
  ResetModule(0);
  EXPECT_EQ(g_JcPara.fk, 180.0);
  EXPECT_EQ(g_JcPara.Elev_OutRoom, -4.5);
  EXPECT_EQ(g_JcPara.n3_zqw, 7);
  EXPECT_NE(g_MaterialRows[0].nBetonLevel, 99);
  EXPECT_EQ(g_DataSource.m_eSourceSFW, 1);  // a new data source
  ResetGlobalParameters();
  g_dArcStepAngle = 0.0;  // the activation's arc step goes with it: later tests draw arcs unactivated
}

// The section-list panel is shown and docked; closing the panels marks it closed by the program.
TEST_F(ModellerShell, DefinitionPanelShownAndClosed) {
  EXPECT_EQ(ShowDefinitionPanel(), 0);  // no panel window: nothing
  auto* panel = dynamic_cast<L_PropertiesWnd*>(ui::CreateRegisteredWindow(L"L_PropertiesWnd", QGetMainCWnd()));
  ASSERT_NE(panel, nullptr);
  panel->m_dlg.m_bClosingByProgram = 1;
  ShowDefinitionPanel();
  ASSERT_NE(panel->m_pBar, nullptr);
  EXPECT_TRUE(QIsVisible(panel->m_pBar));
  EXPECT_EQ(panel->m_dlg.m_bClosingByProgram, 0);
  CloseParaPanels();
  EXPECT_FALSE(QIsVisible(panel->m_pBar));
  EXPECT_EQ(panel->m_dlg.m_bClosingByProgram, 1);
  ShowDefinitionPanel();
  EXPECT_TRUE(QIsVisible(panel->m_pBar));
}

// A re-read that writes the combination factors starts the settings section again from its
// defaults ("%f"); the drawing takes the plug-in's text style.
TEST_F(ModellerShell, ReloadTakesModesOneAndThreeOnly) {
  // Without a project mode 1 says so in a box; modes other than 1 and 3 return before any box.
  for (const int mode : {0, 2, 4, -1}) EXPECT_EQ(ReloadUpperData(mode, 1), 0) << mode;
  EXPECT_TRUE(log.empty());
  headless::PushAnswer(headless::Kind::MessageBox, L"ok");
  EXPECT_EQ(ReloadUpperData(1, 1), 0);
  EXPECT_FALSE(log.empty());
}

TEST_F(ModellerShell, RereadRewritesTheCombinationFactors) {
  for (const int write : {1, 0}) {
    SCOPED_TRACE(write);
    TempDir root;
    std::filesystem::create_directories(root.native() + "/p");
    {
      fixtures::ModelDbBuilder b;
      ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", root.win(L"p\\Dravo_0.MDB")));
      b.AddNode(0, 0);
      ASSERT_TRUE(b.Finish());
    }
    const std::wstring ini = root.win(L"p\\Dravo_0");
    WritePrivateProfileStringW(L"LoadZhuHe", L"dBlp1", L"9", ini.c_str());
    WritePrivateProfileStringW(L"LoadZhuHe", L"nRadioPm", L"1", ini.c_str());
    // The superstructure the database was built from, so that the re-read imports it.
    ASSERT_TRUE(fixtures::WriteExampleSuperstructure(root.win(L"p"), L"p"));
    g_strInstallDataFolder = (ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\").c_str();
    qelSetPrjName(root.win(L"p\\p").c_str());
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ASSERT_EQ(RereadData(1, write), 1);
    wchar_t text[64] = {};
    GetPrivateProfileStringW(L"LoadZhuHe", L"dBlp1", L"", text, 64, ini.c_str());
    EXPECT_EQ(std::wstring(text), write ? L"1.300000" : L"9");  // under the reliability standard
    GetPrivateProfileStringW(L"LoadZhuHe", L"dBlp13", L"", text, 64, ini.c_str());
    EXPECT_EQ(std::wstring(text), write ? L"1.000000" : L"");
    GetPrivateProfileStringW(L"LoadZhuHe", L"nRadioPm", L"", text, 64, ini.c_str());
    EXPECT_EQ(std::wstring(text), write ? L"" : L"1");
    EXPECT_EQ(w3nInterfaceMgr::GetCurrentTextStyle(), L"qeldravo");
    bool styled = false;
    for (const auto& s : drawing::Current().textStyles)
      styled |= s.rec.GetName() == L"qeldravo" && s.rec.GetFileName() == L"qeleng.shx" &&
                s.rec.GetBigFontFileName() == L"qelchn.shx" && s.rec.GetWidthFactor() == 0.7;
    EXPECT_TRUE(styled);
    qelSetPrjName(L"");
    ClearProjectPaths();
    ResetGlobalParameters();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
  }
}

}  // namespace

namespace {

// Two main slabs of different bottoms (A at −2.0, B at −3.0), a thickened zone of A 300 mm
// below it and a pile on A.
void ReadTwoRafts(TempDir& dir) {
  ReadIntoDrawing(dir, [](fixtures::ModelDbBuilder& b) {
    b.AddNode(0, 0);
    const int a = b.AddRaft(500, -2.0, {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}});
    b.AddRaft(500, -3.0, {{20000, 0}, {30000, 0}, {30000, 10000}, {20000, 10000}});
    b.AddRaftRegion(a, 1, 300, -2.3, {{2000, 2000}, {4000, 2000}, {4000, 4000}, {2000, 4000}});
    b.AddPile(5000, 5000, b.AddPileDef(400, 800.0), 12.0);
  });
}

std::vector<V_qelAppRaft*> Rafts() {
  std::vector<V_qelAppRaft*> rafts;
  if (const w3nDbGroup* g = GetMemberGroup(kKindRaft))
    for (const w3nUniqueID& id : g->Members()) rafts.push_back(BlockAs<V_qelAppRaft>(id));
  return rafts;
}

void RunAnswered(const wchar_t* command, std::initializer_list<std::pair<headless::Kind, const wchar_t*>> answers) {
  headless::ClearAnswers();
  for (const auto& [kind, text] : answers) headless::PushAnswer(kind, text);
  kovcmd::ExecuteTopLevel(command);
  EXPECT_EQ(headless::PendingAnswers(), 0u) << std::wstring(command);
  headless::ClearAnswers();
}

constexpr auto kPick = headless::Kind::Pick;
constexpr auto kPoint = headless::Kind::Prompt;

// A pile copied onto a raft of another bottom takes that bottom; moved back, the first raft's.
TEST_F(ModellerShell, PileCopiedOntoAnotherRaftTakesItsBottom) {
  ReadTwoRafts(dir);
  const w3nDbGroup* piles = GetMemberGroup(kKindPile);
  RunAnswered(L"dravo_pile_copy", {{kPick, L"at 5000,5000"}, {kPoint, L"5000,5000"}, {kPoint, L"25000,5000"}});
  ASSERT_EQ(piles->GetCount(), 2);
  auto* copy = BlockAs<V_qelAppPile>((*piles)[1]);
  EXPECT_EQ(copy->rec.x, 25000.0);
  EXPECT_DOUBLE_EQ(copy->rec.z, -3000.0);  // mm
  RunAnswered(L"dravo_pile_move", {{kPick, L"at 25000,5000"}, {kPoint, L"25000,5000"}, {kPoint, L"3000,3000"}});
  EXPECT_DOUBLE_EQ(copy->rec.z, -2300.0);  // under the thickened zone: its bottom
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
}

// A thickened zone copied into the other slab links to it and takes its elevation from it; each
// pass is an undo step of its own; moving a main slab moves neither its zone nor its pile.
TEST_F(ModellerShell, RaftCopyLinksTheCopyToTheSlabItOverlapsMost) {
  ReadTwoRafts(dir);
  std::vector<V_qelAppRaft*> rafts = Rafts();
  ASSERT_EQ(rafts.size(), 3u);
  const int slabB = rafts[1]->rec.lID;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  db->ClearUndo();
  RunAnswered(L"dravo_raft_copy", {{kPick, L"at 3000,3000"}, {kPoint, L"0,0"}, {kPoint, L"20000,0"},
                           {kPick, L"at 3000,3000"}, {kPoint, L"0,0"}, {kPoint, L"23000,0"}, {kPick, L"cancel"}});
  rafts = Rafts();
  ASSERT_EQ(rafts.size(), 5u);
  std::set<int> numbers;
  for (const V_qelAppRaft* r : rafts) numbers.insert(r->rec.lID);
  EXPECT_EQ(numbers.size(), 5u);  // each copy a free number
  for (const V_qelAppRaft* copy : {rafts[3], rafts[4]}) {
    EXPECT_EQ(copy->rec.nMainRaftId, slabB);
    EXPECT_DOUBLE_EQ(copy->rec.BotElevat, -3.3);  // 300 below B's −3.0
  }
  EXPECT_EQ(rafts[3]->rec.corners[0].ptx, 22000.0);
  EXPECT_EQ(rafts[4]->rec.corners[0].ptx, 25000.0);
  EXPECT_EQ(db->UndoStepCount(), 2);
  EXPECT_EQ(db->LastUndoStepName(), L"DRAVO_RAFEDIT_COPY");
  ASSERT_TRUE(db->Undo());
  EXPECT_EQ(Rafts().size(), 4u);
  RunAnswered(L"dravo_raft_move", {{kPick, L"at 9000,9000"}, {kPoint, L"0,0"}, {kPoint, L"0,50000"}, {kPick, L"cancel"}});
  rafts = Rafts();
  EXPECT_EQ(rafts[0]->rec.corners[0].pty, 50000.0);
  EXPECT_EQ(rafts[2]->rec.corners[0].pty, 2000.0);
  EXPECT_EQ(BlockAs<V_qelAppPile>((*GetMemberGroup(kKindPile))[0])->rec.y, 5000.0);
  EXPECT_EQ(db->LastUndoStepName(), L"DRAVO_RAFEDIT_MOVE");
  db->Clear();
}

}  // namespace

namespace {

// A wall and a column on nodes at 0 over a raft 500 thick with its bottom at −2.0 m (top −1500
// mm), and a pile in it: "dravo_auto_stretch" clears the wall's stale reach and lets the wall
// and the column reach down 1500 mm to the raft's top, the pile's top take its bottom −2000.
TEST_F(ModellerShell, AutoStretchSeatsWallsColumnsAndPilesOnTheRaft) {
  Send(1);
  ReadIntoDrawing(dir, [](fixtures::ModelDbBuilder& b) {
    b.AddNode(0, 0);
    b.AddNode(6000, 0);
    b.AddGridLine(0, 1, 0);
    b.AddWall(0, b.AddWallDef(240));
    b.AddColumn(1, b.AddColumnDef(500, 500));
    b.AddRaft(500, -2.0, {{-1000, -1000}, {11000, -1000}, {11000, 11000}, {-1000, 11000}});
    b.AddPile(5000, 5000, b.AddPileDef(400, 800.0), 12.0);
  });
  auto* wall = BlockAs<V_qelAppWall>((*GetMemberGroup(kKindWall))[0]);
  auto* column = BlockAs<V_qelAppColumn>((*GetMemberGroup(kKindPier))[0]);
  auto* pile = BlockAs<V_qelAppPile>((*GetMemberGroup(kKindPile))[0]);
  ASSERT_TRUE(wall != nullptr && column != nullptr && pile != nullptr);
  wall->rec.hgh = 777.0;
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"dravo_auto_stretch"), kovcmd::RunStatus::Ok);
  EXPECT_DOUBLE_EQ(wall->rec.hgh, 1500.0);
  EXPECT_DOUBLE_EQ(column->rec.hgh, 1500.0);
  EXPECT_DOUBLE_EQ(pile->rec.z, -2000.0);
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  drawing::Current().Reset();
}

}  // namespace

namespace {

// Through the host: the pier sizing refuses a model without analysis and is past its guard once
// the analysis plug-in has analysed the saved model (opened in that session: without a model read or
// opened the command refuses before its guard).
TEST(ModellerHost, PierSizingNeedsTheAnalysedModel) {
  TempDir copy;
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  std::ofstream(folder + "/before.txt") << "label DRAVO_BUILDING\ndravo_read\ndravo_save\ndravo_zd_auto\n";
  std::ofstream(folder + "/after.txt") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nopen footings_F.qlc\n"
                                          "dravo_zd_auto\n";
  int status = -1;
  std::string out = RunVeza("--project " + folder + " --script " + folder + "/before.txt", status);
  EXPECT_NE(out.find("请先到\"基础计算及结果输出\"模块"), std::string::npos) << out;
  EXPECT_NE(out.find("Command failed: dravo_zd_auto"), std::string::npos);
  out = RunVeza("--project " + folder + " --script " + folder + "/after.txt", status);
  EXPECT_EQ(out.find("请先到"), std::string::npos) << out;
  EXPECT_NE(out.find("请选择要自动布置柱墩的柱！"), std::string::npos) << out;
}

}  // namespace
