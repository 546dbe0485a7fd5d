// The data-source dialog: the source and contents chosen on a copy of the descriptor, what each
// source enables, and the command that keeps the choice, stores it and reads the model again.
#include <gtest/gtest.h>

#include "../../ExampleDirs.h"
#include "data/clsJcModelDb.h"
#include "dlg/V_Dlg_CalPara_DataSource.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "superstructure/QELCad.h"
#include "ui/Controls.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"
#include "winapi/Profile.h"

#include <filesystem>
#include <string>

namespace data_source_dialog_test {

using D = V_Dlg_CalPara_DataSource;

// The comparison with FALSE turns the BOOL into a bool, so the result can stand against a case's
// flag in EXPECT_EQ. The control has to exist: the pointer from GetDlgItem is used without a null
// check, here and in Checked.
bool Enabled(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
int Checked(CWnd& dlg, int id) { return static_cast<CButton*>(dlg.GetDlgItem(id))->GetCheck(); }
std::wstring Text(CWnd& dlg, int id) {
  CString s;
  dlg.GetDlgItemText(id, s);
  return s.GetString();
}

// A descriptor opens on its source; the answer then switches the source as a user does.
TEST(DataSourceDialog, EachSourceEnablesItsContents) {
  // The code and items go into the descriptor before the window is created; an empty answer means
  // the dialog is judged just as it opened.
  struct Case {
    int code;
    unsigned items;
    const wchar_t* answer;
    int radio;  // the checked radio after the answer
    int loadComb, stiffness;
    bool loadCombEnabled, pathEnabled;
    const wchar_t* caption;
  };
  // The last two rows differ only in bit 2 of the items: for source 1 the load-combination check
  // follows that bit. For 256 and 48 the check is on and locked even though bit 2 is not set. The
  // second row opens on 48 and goes back to 1: the check stays on but can be changed again.
  const Case cases[] = {
      {256, 1, L"", 3339, 1, 0, false, true, L"STAAD文件路径"},
      {48, 1 | 4, L"3338=1", 3338, 1, 0, true, false, L"QEL-A无需指定文件路径"},
      {1, 1, L"3344=1", 3344, 1, 0, false, true, L"SAP2000(*.s2k)文件路径"},
      {1, 1 | 2, L"", 3338, 1, 0, true, false, L"QEL-A无需指定文件路径"},
      {1, 1, L"", 3338, 0, 0, true, false, L"QEL-A无需指定文件路径"},
  };
  for (const Case& c : cases) {
    D dlg;
    // The source has to be in place before Create, because a case with an empty answer reads the
    // controls as creation left them.
    dlg.m_source.SetFromThisSoft(c.code);
    dlg.m_source.m_dwContenSFW = c.items;
    ASSERT_TRUE(dlg.Create(D::IDD, nullptr));
    if (*c.answer) ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, c.answer));
    const std::wstring where = std::to_wstring(c.code) + L" " + c.answer;
    EXPECT_EQ(Checked(dlg, c.radio), 1) << where;
    EXPECT_EQ(Checked(dlg, D::kGround), 1) << where;
    EXPECT_FALSE(Enabled(dlg, D::kGround)) << where;
    EXPECT_EQ(Checked(dlg, D::kLoadComb), c.loadComb) << where;
    EXPECT_EQ(Checked(dlg, D::kStiffness), c.stiffness) << where;
    EXPECT_EQ(Enabled(dlg, D::kLoadComb), c.loadCombEnabled) << where;
    EXPECT_EQ(Enabled(dlg, D::kPath), c.pathEnabled) << where;
    EXPECT_EQ(Text(dlg, D::kPathGroup), c.caption) << where;
    // These radios are disabled in each case, even 3339 in the first one, where it is also the
    // checked radio: a descriptor can open on a source that the user cannot choose.
    for (int id = 3339; id <= 3343; ++id) EXPECT_FALSE(Enabled(dlg, id)) << where << " " << id;
    EXPECT_TRUE(Enabled(dlg, D::kBrowse));
    // The dialog was opened with Create rather than DoModal, so nothing else in the loop closes
    // its window before the next case.
    dlg.DestroyWindow();
  }
}

// The disabled programs cannot be chosen; OK stores the source, the contents and the path.
TEST(DataSourceDialog, OkStoresTheChoiceIntoTheCopy) {
  // Each case starts from a newly constructed dialog and its default descriptor, so no case sees
  // the choice of the one before.
  struct Case {
    const wchar_t* answer;
    int code;
    unsigned items;
    const wchar_t* path;
  };
  // The items are bits: 1 is present in each result, and the check 3347 adds 2. Unchecking it
  // therefore leaves 1, checking it gives 1 | 2 = 3, and source 48 gives 3 without touching it.
  const Case cases[] = {{L"3344=1 3363=D:\\m\\frame.s2k IDOK", 48, 1 | 2, L"D:\\m\\frame.s2k"},
                        {L"3347=0 IDOK", 1, 1, L""},
                        {L"3347=1 IDOK", 1, 1 | 2, L""}};
  for (const Case& c : cases) {
    headless::ClearAnswers();
    // The answer is queued before DoModal, which returns only when the dialog has ended. The queue
    // is emptied first so that a leftover answer cannot be taken in its place.
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    D dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK) << c.answer;
    EXPECT_EQ(dlg.m_source.m_eSourceSFW, c.code) << c.answer;
    EXPECT_EQ(dlg.m_source.m_dwContenSFW, c.items) << c.answer;
    EXPECT_EQ(std::wstring(dlg.m_source.m_strFilePath.GetString()), c.path) << c.answer;
  }
  // A disabled program refuses its choice: the dialog stores nothing.
  headless::ClearAnswers();
  // The answer also clears 3347 and ends in IDOK, so a refusal that only skipped the bad step
  // would still change the items or return IDOK. Both are checked below.
  headless::PushAnswer(headless::Kind::Dialog, L"3340=1 3347=0 IDOK");
  D refused;
  const auto before = refused.m_source.m_dwContenSFW;
  EXPECT_EQ(refused.DoModal(), IDCANCEL);
  EXPECT_EQ(refused.m_source.m_dwContenSFW, before);
  headless::ClearAnswers();
}

// The command works on process-wide state: the work folder, g_DataSource, the settings file and
// the project name. The fixture sets these up for each test and gives it its own copy of the
// model, since the command writes into the database.
class DataSourceCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
    SetWorkFolder(CString(dir.win(L"").c_str()).TrimRight(L'\\'));
    // The old descriptor has to be saved before the reset on the next line; TearDown puts it back.
    // The reset gives the source 1 that the cancel test expects to find again.
    saved = g_DataSource;
    g_DataSource = JCData_DataSource();
    WritePrivateProfileStringW(L"InputFilePathName", L"VALUE", L"D:\\last\\frame.s2k", g_SettingsIniPath);
    qelSetPrjName(L"");  // no superstructure project: the re-read says so and stops
    headless::ClearAnswers();
    // The sink holds this fixture's pointer, so TearDown has to remove it before the fixture is
    // destroyed.
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    qelSetPrjName(nullptr);
    g_DataSource = saved;
    ClearProjectPaths();
  }
  // Opens the database anew on each call, so the result is what the file holds and not what
  // g_DataSource says. The source is set to -1 first: if the read fills nothing in, that shows as
  // -1 and cannot pass for the default source 1.
  JCData_DataSource Stored() {
    JCData_DataSource s;
    s.m_eSourceSFW = -1;
    clsJcModelDb db;
    EXPECT_TRUE(db.Open(GetModelDbPath(), 0));
    db.ReadDataSource(s);
    db.Close();
    return s;
  }
  // A missing key gives an empty string, the default passed to the profile call.
  std::wstring Setting() {
    wchar_t buffer[260] = {};
    GetPrivateProfileStringW(L"InputFilePathName", L"VALUE", L"", buffer, 260, g_SettingsIniPath);
    return buffer;
  }
  TempDir dir;
  JCData_DataSource saved;
  std::wstring log;
};

TEST_F(DataSourceCommand, CancelKeepsEverything) {
  // Read before the command runs, so the test needs no assumption about the source in the example
  // file. The answer then changes the source before it cancels, so there is a choice to throw
  // away.
  const int before = Stored().m_eSourceSFW;
  headless::PushAnswer(headless::Kind::Dialog, L"3344=1 IDCANCEL");
  EXPECT_EQ(cmdSettingDataSource().Run(), 0);
  EXPECT_EQ(g_DataSource.m_eSourceSFW, 1);
  EXPECT_EQ(Stored().m_eSourceSFW, before);
  EXPECT_EQ(log.find(L"重读数据"), std::wstring::npos);
}

// The last path comes from the settings file; OK keeps the choice, stores it and starts the re-read.
TEST_F(DataSourceCommand, OkStoresTheSourceAndReadsAgain) {
  // The answer names no path, so the path expected below can only be the one SetUp wrote into the
  // settings file.
  headless::PushAnswer(headless::Kind::Dialog, L"3344=1 IDOK");
  EXPECT_EQ(cmdSettingDataSource().Run(), 1);
  EXPECT_EQ(g_DataSource.m_eSourceSFW, 48);
  EXPECT_EQ(g_DataSource.m_dwContenSFW, 3u);
  EXPECT_EQ(std::wstring(g_DataSource.m_strFilePath.GetString()), L"D:\\last\\frame.s2k");
  // Reading the file back separates storing the choice from keeping it in g_DataSource. The items
  // are 3 = 1 | 2, since source 48 switches the load combinations on.
  const JCData_DataSource s = Stored();
  EXPECT_EQ(s.m_eSourceSFW, 48);
  EXPECT_EQ(s.m_dwContenSFW, 3u);
  EXPECT_NE(log.find(L"重读数据"), std::wstring::npos) << log;
  EXPECT_EQ(Setting(), L"D:\\last\\frame.s2k");
}

}  // namespace data_source_dialog_test
