// Backups of the model, the restore of an opened backup, the engine test on a scratch copy and the
// exports other libraries bind by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "dlg/V_Dlg_DelBackupFile.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "platform/winapi/TempDir.h"
#include "shell/AccessEngineTest.h"
#include "session/BackupManager.h"
#include "session/ExportedFunctions.h"
#include "w3n/w3nInterfaceMgr.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "ui/Controls.h"
#include "ui/DialogDriver.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

// Plays the user's part without a screen: answers are queued before the call that will ask for
// them, and message boxes are read back from the log that a sink collects. Backups are pairs of
// files, a drawing and a database copy sharing one prefix, and the tests check that both halves
// are written, restored, refused or deleted together. Work folder, model name, log sink and host
// state are globals of the process, so the fixtures set them before each test and clear the paths
// and the sink after it. Some tests call the plug-in directly, others load the library and reach
// it by exported name.
extern "C" int PlugInMessageProc(unsigned int code, wchar_t* a, wchar_t* b);

namespace backups_test {

const std::string kBackupDir = "基础备份";

// The command table, registered as the host does after loading the plug-in; libraries by name
// from the build's program folder.
void RegisterCommands() {
  // The entry point takes writable strings, so a literal cannot be passed.
  wchar_t none[1] = L"";
  PlugInMessageProc(1, none, none);
  SetProgramFolder(ToWindowsPath(VezaBinDir()));
}

// Reads in binary, so contents compare byte for byte. A file that is not there gives an empty
// string, which also fails a comparison with expected text.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class Backups : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    vezahost::ResetState();
    RegisterCommands();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    // The backup folder lies under the work folder, and the model name gives the "_abc_F.qlc"
    // ending of the backups.
    SetWorkFolder(CString(dir.win().c_str()));
    g_ModelName = L"abc_F";
    // Plain text is enough here: making a backup copies the bytes. Restoring reads the database,
    // so that test brings a real one.
    dir.write("Dravo_0.MDB", "live database");
    fs::create_directories(backups());
  }
  void TearDown() override {
    // The sink captures this fixture; a message logged after the test would otherwise reach a
    // destroyed object.
    headless::SetLogSink({});
    ClearProjectPaths();
    g_ModelName.Empty();
  }
  fs::path backups() const { return fs::path(dir.native()) / kBackupDir; }
  // A backup pair of that prefix, its model file written `age` minutes ago.
  void AddBackup(const std::string& prefix, int ageMinutes) {
    std::ofstream(backups() / (prefix + "_abc_F.qlc")) << "model";
    std::ofstream(backups() / (prefix + "_Dravo_0.dat")) << "db";
    // Only the drawing's file time is set back; the database copy keeps the present time. Age is
    // therefore judged by the ".qlc" file.
    fs::last_write_time(backups() / (prefix + "_abc_F.qlc"),
                        fs::file_time_type::clock::now() - std::chrono::minutes(ageMinutes));
  }
  // Counts drawings only, so a pair counts once.
  int CountNamed(const std::string& word) const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(backups()))
      if (e.path().extension() == ".qlc" && e.path().filename().string().find(word) != std::string::npos) ++n;
    return n;
  }
  // The day is i + 1, so backup 3 carries the 4th. Single digits of the time follow a blank, as in
  // the names the program makes.
  static std::string AutoPrefix(int i) { return "自动－2026年1月" + std::to_string(i + 1) + "日10时 0分 0秒"; }
  static std::string ManualPrefix(int i) { return "人工－2025年3月" + std::to_string(i + 1) + "日 9时30分 0秒"; }

  TempDir dir;
  std::vector<std::wstring> log;
};

// The clock decides the text, so only its form is checked. Five past nine has to read " 9时 5分 0秒",
// blanks in place of leading zeros.
TEST_F(Backups, PrefixNamesKindDateAndTimeTwoWide) {
  const CString prefix = BackupManager().MakeBackupPrefix(kAutoBackupWord);
  EXPECT_TRUE(IsAutoBackupName(prefix + L"_abc_F.qlc"));
  EXPECT_FALSE(IsManualBackupName(prefix + L"_abc_F.qlc"));
  // Hour, minute and second two wide: a single digit stands after a blank.
  const std::wregex form(L"自动－[0-9]{4}年[0-9]{1,2}月[0-9]{1,2}日[ 12][0-9]时[ 1-5][0-9]分[ 1-5][0-9]秒");
  EXPECT_TRUE(std::regex_match(std::wstring(prefix.GetString()), form)) << std::wstring(prefix.GetString());
  EXPECT_TRUE(IsManualBackupName(L"人工－2025年3月1日 9时30分 0秒_abc_F.qlc"));
  EXPECT_FALSE(IsManualBackupName(L"人工－2025年3月1日_abc_F.qlc"));  // no hour or minute
}

// The new backup counts towards the ten: 9 become 10 and all stay, 10 become 11 and the oldest
// goes.
TEST_F(Backups, AutomaticBackupKeepsTenAndNeverCountsManualOnes) {
  struct Case {
    int automatic, manual;
    bool oldestGoes;
  };
  const Case cases[] = {{9, 0, false}, {10, 0, true}, {9, 5, false}, {10, 3, true}};
  for (const Case& c : cases) {
    fs::remove_all(backups());
    fs::create_directories(backups());
    // Automatic backup 3 is the oldest by its file time, whatever its name says.
    for (int i = 0; i < c.automatic; ++i) AddBackup(AutoPrefix(i), i == 3 ? 500 : 100 - i);
    // Older than every automatic one, so a manual backup taken into the count or the choice of the
    // oldest would be noticed.
    for (int i = 0; i < c.manual; ++i) AddBackup(ManualPrefix(i), 1000 + i);
    BackupManager().AutoBackup();
    EXPECT_EQ(CountNamed("自动"), c.oldestGoes ? 10 : c.automatic + 1) << c.automatic << " " << c.manual;
    EXPECT_EQ(CountNamed("人工"), c.manual);
    // Both halves of the oldest pair go, and backup 2, next to it by name, stays.
    EXPECT_EQ(fs::exists(backups() / (AutoPrefix(3) + "_abc_F.qlc")), !c.oldestGoes);
    EXPECT_EQ(fs::exists(backups() / (AutoPrefix(3) + "_Dravo_0.dat")), !c.oldestGoes);
    EXPECT_TRUE(fs::exists(backups() / (AutoPrefix(2) + "_Dravo_0.dat")));
  }
}

TEST_F(Backups, ManualBackupWritesTheDrawingAndTheDatabaseCopy) {
  // Goes through the command table, so it also depends on the registration in SetUp.
  CommandFunc::RunCommand(L"dravo_handwork_backup");
  ASSERT_EQ(CountNamed("人工"), 1);
  for (const auto& e : fs::directory_iterator(backups())) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() == ".dat") {
      EXPECT_EQ(ReadAll(e.path()), "live database");
      EXPECT_NE(name.find("秒_Dravo_0.dat"), std::string::npos) << name;
    } else {
      EXPECT_NE(name.find("秒_abc_F.qlc"), std::string::npos) << name;
      // rfind from position 0 gives 0 only if the text starts with the word.
      EXPECT_EQ(ReadAll(e.path()).rfind("W3NMODEL", 0), 0u);  // the platform's model file
    }
  }
  bool named = false;
  // Other messages may come before or after, so the whole log is searched.
  for (const auto& l : log) named = named || l.rfind(L"备份文件保存为:" + dir.win(L"基础备份") + L"\\人工－", 0) == 0;
  EXPECT_TRUE(named);
}

// No such folder is made: the parts come from the text alone. The project is the folder above the
// backup folder, and the database copy is found by swapping the ending behind the shared prefix.
TEST_F(Backups, BackupPathGivesProjectModelAndDatabaseCopy) {
  CString folder, model, db;
  ParseBackupPath(L"Z:\\p\\基础备份\\自动－2026年1月1日10时 0分 0秒_abc_F.qlc", folder, model, db);
  EXPECT_EQ(folder, CString(L"Z:\\p"));
  EXPECT_EQ(model, CString(L"abc_F"));
  EXPECT_EQ(db, CString(L"Z:\\p\\基础备份\\自动－2026年1月1日10时 0分 0秒_Dravo_0.dat"));
}

TEST_F(Backups, RestoreAsksOnlyInTheBackupFolderAndRefusesADamagedBackup) {
  dir.write("abc_F.qlc", "current");
  dir.write("abc_F.vg", "companion");
  dir.write("abc_F.vgjcbak", "companion");
  // A readable backup: an empty drawing's model file and the empty model database.
  const fs::path qlc = backups() / (AutoPrefix(0) + "_abc_F.qlc"), dat = backups() / (AutoPrefix(0) + "_Dravo_0.dat");
  std::wstring error;
  // The restore reads both files before it copies, so this pair has to be genuine, unlike those of
  // AddBackup().
  ASSERT_TRUE(w3nDataBase().SaveFile(ToWindowsPath(qlc.string()), error));
  fs::copy_file(BuildDir() + "/bin/qeljc/ZIZAZEDU.mdb", dat);
  // The good bytes are kept to compare with after the restore, and to build and undo each damage
  // below.
  const std::string model = ReadAll(qlc), database = ReadAll(dat);
  const std::wstring backup = ToWindowsPath((backups() / (AutoPrefix(0) + "_abc_F.qlc")).string());

  CString path = dir.win(L"abc_F.qlc").c_str();
  // 1 means the caller goes on opening `path`, 0 that it stops. This path is outside the backup
  // folder, so no answer is queued.
  EXPECT_EQ(BackupManager().RestoreIfBackup(path), 1);  // not a backup: no question
  EXPECT_TRUE(log.empty());

  headless::PushAnswer(headless::Kind::MessageBox, L"no");
  path = backup.c_str();
  // Declining leaves the project's files alone and stops the opening.
  EXPECT_EQ(BackupManager().RestoreIfBackup(path), 0);
  EXPECT_EQ(ReadAll(dir.native() + "/abc_F.qlc"), "current");

  headless::PushAnswer(headless::Kind::MessageBox, L"yes");
  EXPECT_EQ(BackupManager().RestoreIfBackup(path), 1);
  // The path is passed in and out: after a restore it names the project's own drawing, so that one
  // is opened and not the backup.
  EXPECT_EQ(std::wstring(path.GetString()), dir.win(L"abc_F.qlc"));
  EXPECT_EQ(ReadAll(dir.native() + "/abc_F.qlc"), model);
  // The database comes back as "Dravo_0.dat", not as the live "Dravo_0.MDB".
  EXPECT_EQ(ReadAll(dir.native() + "/Dravo_0.dat"), database);
  // The companions of the replaced drawing are removed with it.
  EXPECT_FALSE(fs::exists(dir.native() + "/abc_F.vg"));
  EXPECT_FALSE(fs::exists(dir.native() + "/abc_F.vgjcbak"));

  // Damaged: a model file cut short, a database copy overwritten. Each is read before anything is
  // copied: the project's files stay as they were and the box says which file.
  const struct {
    // Two kinds of damage for each half: the right beginning with the end missing (3 bytes short,
    // or only the first 4096), and text that is not such a file at all.
    fs::path file;
    std::string bytes;
    const wchar_t* named;
  } damaged[] = {{qlc, model.substr(0, model.size() - 3), L"秒_abc_F.qlc"},
                 {qlc, "model", L"秒_abc_F.qlc"},
                 {dat, "db", L"秒_Dravo_0.dat"},
                 {dat, database.substr(0, 4096), L"秒_Dravo_0.dat"}};
  for (const auto& d : damaged) {
    dir.write("abc_F.qlc", "current");
    dir.write("Dravo_0.dat", "current db");
    dir.write("abc_F.vg", "companion");
    // Both halves are written whole again first, so that only the one damage of this case is
    // present.
    std::ofstream(qlc, std::ios::binary | std::ios::trunc) << model;
    std::ofstream(dat, std::ios::binary | std::ios::trunc) << database;
    std::ofstream(d.file, std::ios::binary | std::ios::trunc) << d.bytes;
    // The counter runs on through the process, so only its increase can be checked.
    const unsigned before = headless::FailureCount();
    headless::PushAnswer(headless::Kind::MessageBox, L"yes");
    // Set anew each time, because a successful restore rewrites it.
    path = backup.c_str();
    EXPECT_EQ(BackupManager().RestoreIfBackup(path), 0) << d.file;
    EXPECT_EQ(headless::FailureCount(), before + 1);
    EXPECT_EQ(ReadAll(dir.native() + "/abc_F.qlc"), "current");
    EXPECT_EQ(ReadAll(dir.native() + "/Dravo_0.dat"), "current db");
    // Nothing may be removed either until both halves have proved readable.
    EXPECT_TRUE(fs::exists(dir.native() + "/abc_F.vg"));
    EXPECT_NE(log.back().find(L"还原工程文件 | 备份文件受损不能还原："), std::wstring::npos) << log.back();
    EXPECT_NE(log.back().find(d.named), std::wstring::npos) << log.back();
  }
  // No half-finished copy under a temporary name may stay behind.
  for (const auto& e : fs::directory_iterator(dir.native()))
    EXPECT_EQ(e.path().string().find("~new"), std::string::npos) << e.path();
  std::ofstream(dat, std::ios::binary | std::ios::trunc) << database;

  // Damaged: the database copy is missing; nothing is copied and the box says which file.
  dir.write("abc_F.qlc", "current");
  // The drawing was last written whole, so the missing database copy alone must stop the restore.
  fs::remove(backups() / (AutoPrefix(0) + "_Dravo_0.dat"));
  const unsigned failures = headless::FailureCount();
  headless::PushAnswer(headless::Kind::MessageBox, L"yes");
  path = backup.c_str();
  EXPECT_EQ(BackupManager().RestoreIfBackup(path), 0);
  EXPECT_EQ(headless::FailureCount(), failures + 1);
  EXPECT_EQ(ReadAll(dir.native() + "/abc_F.qlc"), "current");
  EXPECT_NE(log.back().find(L"还原工程文件 | 没有找到：“"), std::wstring::npos) << log.back();
  EXPECT_NE(log.back().find(L"_Dravo_0.dat”,备份文件受损不能还原!"), std::wstring::npos) << log.back();
}

// The same refusal, seen from the host: the file-open message reaches the plug-in through the
// loaded library, and the modeller's commands end up disabled.
TEST_F(Backups, OpeningADamagedBackupLeavesTheModellerDisabled) {
  AddBackup(AutoPrefix(0), 10);
  fs::remove(backups() / (AutoPrefix(0) + "_Dravo_0.dat"));
  std::wstring path = ToWindowsPath((backups() / (AutoPrefix(0) + "_abc_F.qlc")).string());
  std::wstring ext = L"qlc";
  headless::PushAnswer(headless::Kind::MessageBox, L"yes");
  HMODULE lib = LoadLibraryW(L"dravo.dll");
  ASSERT_NE(lib, nullptr) << GetLastLoadErrorText();
  auto proc = ProcAs<int (*)(unsigned, wchar_t*, wchar_t*)>(GetProcAddress(lib, "PlugInMessageProc"));
  ASSERT_NE(proc, nullptr);
  // data() gives the writable buffers that the entry point asks for.
  proc(7, path.data(), ext.data());
  FreeLibrary(lib);
  EXPECT_FALSE(vezahost::IsElementEnabled(L"DRAVO_BUILDING"));
  EXPECT_FALSE(vezahost::IsElementEnabled(L"ID_DRAVO_REREADDATA"));
  // Neither SetUp nor TearDown resets this flag, so it is put back here for the tests that follow.
  g_ModelActive = 0;
}

TEST_F(Backups, DeletingTheLastOfFiveManualBackupsRenumbersAndSelectsTheNewLast) {
  for (int i = 0; i < 5; ++i) AddBackup(ManualPrefix(i), 10);
  AddBackup(AutoPrefix(0), 10);  // not listed
  V_Dlg_DelBackupFile dlg(GetBackupFolder());
  ASSERT_TRUE(dlg.Create(V_Dlg_DelBackupFile::IDD));
  auto* list = static_cast<CListCtrl*>(dlg.GetDlgItem(V_Dlg_DelBackupFile::kList));
  ASSERT_EQ(list->GetItemCount(), 5);
  EXPECT_EQ(list->GetItemText(0, 0), CString(L"0"));
  // Column 1 holds the file name; it is noted now because the row is gone after the deletion.
  const CString last = list->GetItemText(4, 1);

  const unsigned failures = headless::FailureCount();
  // Without a selection the dialog only reports and never asks, so no answer is queued.
  ASSERT_TRUE(ui::PressButton(&dlg, V_Dlg_DelBackupFile::kDelete));  // nothing selected
  EXPECT_EQ(headless::FailureCount(), failures + 1);
  EXPECT_NE(log.back().find(L"请先选择要删除的项！"), std::wstring::npos);
  EXPECT_EQ(list->GetItemCount(), 5);

  headless::PushAnswer(headless::Kind::MessageBox, L"yes");
  // Selects row 4, counted from 0, then presses delete; the queued "yes" confirms it.
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3158=#4 3046"));
  ASSERT_EQ(list->GetItemCount(), 4);
  // The list started with number 0, but the renumbering after a deletion counts from 1: rows 0 to
  // 3 read 1 to 4.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list->GetItemText(i, 0), CString(std::to_wstring(i + 1).c_str()));
  // Row 4 no longer exists, so the selection moves to row 3, the new last.
  EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 3);
  EXPECT_FALSE(fs::exists(ToNativePath((GetBackupFolder() + L"\\" + last).GetString())));
  // The list shows only drawings, yet the database copy of the pair has to go too.
  EXPECT_FALSE(fs::exists(backups() / (ManualPrefix(4) + "_Dravo_0.dat")));
  EXPECT_TRUE(fs::exists(backups() / (ManualPrefix(3) + "_Dravo_0.dat")));
  EXPECT_EQ(CountNamed("自动"), 1);
  dlg.DestroyWindow();
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    // Set for each test, since one of them points it at a folder that does not exist.
    g_strInstallDataFolder = (ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\").c_str();
    SetWorkFolder(CString(dir.win().c_str()));
  }
  void TearDown() override {
    headless::SetLogSink({});
    ClearProjectPaths();
  }
  TempDir dir;
  std::vector<std::wstring> log;
};

TEST_F(EngineTest, ScratchCopyOfTheProjectsDatabaseOpens) {
  const std::string empty = BuildDir() + "/bin/qeljc/ZIZAZEDU.mdb";
  // A file of the user's named "test.mdb" is neither overwritten nor removed, and no scratch
  // copy is left behind.
  dir.write("test.mdb", "the user's");
  // Compares the complete list of names, so a leftover scratch file fails it. The names are sorted
  // because a folder is listed in no fixed order.
  const auto onlyProjectFiles = [&](const std::vector<std::string>& expected) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.native())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ReadAll(dir.native() + "/test.mdb"), "the user's");
  };
  // Only the committed copy: the test runs on a copy of Dravo_0.dat (the template would open).
  dir.write("Dravo_0.dat", "not a database");
  // 0 is failure and −1 success; success shows no message.
  EXPECT_EQ(TestAccessEngine(), 0);
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find(L"数据库引擎测试失败，不能打开：“" + dir.win(L"Dravo_0.dat") + L"”"), std::wstring::npos) << log.back();
  onlyProjectFiles({"Dravo_0.dat", "test.mdb"});
  log.clear();
  // copy_file refuses to overwrite, so the bad file goes first.
  fs::remove(dir.native() + "/Dravo_0.dat");
  fs::copy_file(empty, dir.native() + "/Dravo_0.dat");
  EXPECT_EQ(TestAccessEngine(), -1);
  EXPECT_TRUE(log.empty());
  onlyProjectFiles({"Dravo_0.dat", "test.mdb"});
  // A model database the engine cannot open: the box says so, the failure value comes back.
  dir.write("Dravo_0.MDB", "not a database");
  // "Dravo_0.dat" is still good at this point; the failure shows that the model database is
  // preferred when both are there.
  EXPECT_EQ(TestAccessEngine(), 0);
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find(L"数据库引擎测试失败"), std::wstring::npos) << log.back();
  EXPECT_EQ(ReadAll(dir.native() + "/Dravo_0.MDB"), "not a database");  // the project's file untouched
  // Capitals sort before small letters, hence ".MDB" before ".dat".
  onlyProjectFiles({"Dravo_0.MDB", "Dravo_0.dat", "test.mdb"});
}

TEST_F(EngineTest, WithoutProjectFilesTheDeliveredEmptyDatabaseIsTested) {
  // With neither project file, the delivered empty database is copied and opened.
  EXPECT_EQ(TestAccessEngine(), -1);
  EXPECT_TRUE(fs::is_empty(dir.native()));  // the scratch copy is removed again
  // Without the delivered database either, the test fails.
  g_strInstallDataFolder = dir.win(L"missing\\").c_str();
  EXPECT_EQ(TestAccessEngine(), 0);
  EXPECT_TRUE(fs::is_empty(dir.native()));
}

// ---- exports ------------------------------------------------------------------------------

int g_flagsCalls = 0;
// Writes 0, 1, 0, 1, 0, 1, which differ from the 7s the caller starts with; the array must hold
// six values.
void StandInTarvoLoadCaceFlag(int* flags) {
  ++g_flagsCalls;
  for (int i = 0; i < 6; ++i) flags[i] = i % 2;
}

TEST(ModellerExports, BoundByNameFromTheLibrary) {
  // Sets the program folder, without which the library would not be found by its bare name.
  RegisterCommands();
  HMODULE lib = LoadLibraryW(L"dravo.dll");
  ASSERT_NE(lib, nullptr) << GetLastLoadErrorText();
  int bound = 0;
  for (const char* name : {"PlugInMessageProc", "GetDllVersion", "GetCurDbName", "GetDaisPolygonInfo", "GetCZLData",
                           "ShowDlg_ParaGroup", "GetGridFromRaft"})
    bound += GetProcAddress(lib, name) != nullptr ? 1 : 0;
  EXPECT_EQ(bound, 7);

  auto getCurDbName = ProcAs<int (*)(wchar_t*, int)>(GetProcAddress(lib, "GetCurDbName"));
  g_CurDbName = L"Z:\\p\\Dravo_0.MDB";  // 16 characters
  wchar_t buffer[32] = L"old";
  // The size counts the closing zero: 16 characters need 17.
  EXPECT_EQ(getCurDbName(buffer, 17), 0);
  EXPECT_EQ(std::wstring(buffer), L"Z:\\p\\Dravo_0.MDB");
  // One character short: no path cut short, an empty one.
  EXPECT_NE(getCurDbName(buffer, 16), 0);
  EXPECT_EQ(std::wstring(buffer), L"");
  g_CurDbName.Empty();

  std::vector<std::wstring> log;
  headless::SetLogSink([&](const std::wstring& l) { log.push_back(l); });
  auto getCzl = ProcAs<void (*)(double*, int)>(GetProcAddress(lib, "GetCZLData"));
  double values[2] = {1.5, -2.25};
  // A count of 0 shows nothing, even with a valid array.
  getCzl(values, 0);
  EXPECT_TRUE(log.empty());
  // One message per value, with six decimals.
  getCzl(values, 2);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find(L"| 1.500000 |"), std::wstring::npos) << log[0];
  EXPECT_NE(log[1].find(L"| -2.250000 |"), std::wstring::npos) << log[1];
  // The sink refers to the local `log`, so it must be removed before that goes out of scope.
  headless::SetLogSink({});
  FreeLibrary(lib);
}

TEST(ModellerExports, LoadCaseFlagsFromTheComparisonLibraryWhenItIsThere) {
  int flags[6] = {7, 7, 7, 7, 7, 7};
  UnregisterStandInModule(L"QELCompare.dll");
  // Without the library the function returns 0 and leaves the caller's flags as they were.
  EXPECT_EQ(GetTarvoLoadCaseFlags(flags), 0);
  EXPECT_EQ(flags[1], 7);  // untouched
  RegisterStandInModule(L"QELCompare.dll", {{"TarvoLoadCaceFlag", reinterpret_cast<void*>(&StandInTarvoLoadCaceFlag)}});
  EXPECT_EQ(GetTarvoLoadCaseFlags(flags), 1);
  // The counter belongs to the process; 1 shows that the call without the library did not reach
  // the function.
  EXPECT_EQ(g_flagsCalls, 1);
  EXPECT_EQ(flags[0], 0);
  EXPECT_EQ(flags[1], 1);
  UnregisterStandInModule(L"QELCompare.dll");
}

// The headless view: 1600 × 900 pixels at 10 mm a pixel, centred on the origin.
TEST(ModellerExports, ScreenDistanceOfTheHeadlessView) {
  // Set outright, in case an earlier test moved the view: 16000 mm over 1600 pixels is 10 mm a
  // pixel.
  CommandFunc::ZoomWindow(-8000, -4500, 8000, 4500);  // the view as it opens
  // Pixel rows count downwards, so pixel (0, 0) is the top left corner, at y = +4500, and (800,
  // 450) is the middle.
  const w3nPoint3d corner = w3nInterfaceMgr::S2W(0, 0), centre = w3nInterfaceMgr::S2W(800, 450);
  EXPECT_EQ(corner.x, -8000.0);
  EXPECT_EQ(corner.y, 4500.0);
  EXPECT_EQ(centre.x, 0.0);
  EXPECT_EQ(centre.y, 0.0);
  w3nInterfaceMgr::SetWorkPlane(-1500);
  EXPECT_EQ(w3nInterfaceMgr::S2W(0, 0).z, -1500.0);
  // The distance has no sign: −3 pixels give 30 mm, like 3.
  const struct {
    int pixels;
    double mm;
  } cases[] = {{6, 60.0}, {0, 0.0}, {-3, 30.0}, {1600, 16000.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(GetScreenDistance(c.pixels), c.mm) << c.pixels;
  // The work plane is shared by the process and would shift z in later tests.
  w3nInterfaceMgr::SetWorkPlane(0);
}

TEST(ModellerExports, CalculationBookViewerStartedOnTheProjectsReport) {
  RegisterCommands();
  std::vector<std::wstring> log;
  headless::SetLogSink([&](const std::wstring& l) { log.push_back(l); });
  g_strInstallDataFolder = L"Z:\\plug\\qeljc\\";
  g_WorkPath = L"Z:\\p";
  CommandFunc::RunCommand(L"dravo_bookout_style");
  headless::SetLogSink({});
  g_WorkPath.Empty();
  bool started = false;
  // The program comes from the install folder and its argument from the work folder, each in its
  // own quotes. Neither path is created here, so the logged command line is what is checked.
  for (const auto& l : log) started = started || l.find(L"Z:\\plug\\qeljc\\Folvik1.exe\" \"Z:\\p\\*0\"") != std::wstring::npos;
  EXPECT_TRUE(started);
}

}  // namespace backups_test
