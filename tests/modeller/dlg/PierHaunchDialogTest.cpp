// The column-pier and raft-haunch definition dialogs driven by answers: starting values and the
// settings entries, the relabelled fourth size, the range refusals, copy-back on OK only, the
// duplicate test of new definitions and the preview framing; the pier's drawn sizes in SVG.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "data/V_ClsData_Def_ZD.h"
#include "data/V_ClsData_Def_TJ.h"
#include "dlg/V_Dlg_DefRaftY.h"
#include "dlg/V_Dlg_DefTJ.h"
#include "dlg/V_Dlg_DefZD.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingExport.h"
#include "hostapi/VezaHost.h"
#include "session/DefinitionEditing.h"
#include "session/ModellerGlobals.h"
#include "ui/DcToDrawing.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"

namespace pier_haunch_dialog_test {

namespace fs = std::filesystem;

// What the dialog showed when OK was pressed: the fourth size's label and text, the picture.
class PierProbe : public V_Dlg_Def_ZD {
 public:
  // Both texts are read while the dialog's controls still exist, so a test can check them after
  // DoModal has returned.
  CString label, fourth;
  ui::DcRecord picture;
  CRect client;
  std::function<void()> atOk;  // run while the dialog is open, at OK

 protected:
  void OnOK() override {
    // The callback goes first, so whatever it redraws or switches is what the lines below record.
    // The base OnOK comes last because it can end the dialog, and with it the canvas and the
    // controls read here.
    if (atOk) atOk();
    m_canvas.GetClientRect(&client);
    GetDlgItemText(kFourthLabel, label);
    GetDlgItemText(kFourth, fourth);
    // Without a drawing context the record stays empty, and Texts then gives an empty list instead
    // of a crash.
    if (m_canvas.GetDrawDC()) picture = m_canvas.GetDrawDC()->Record();
    V_Dlg_Def_ZD::OnOK();
  }
};

// Keeps the haunch preview as it stands when OK is pressed. It is copied before the base class
// handles OK, so it shows what the edits alone have already redrawn.
class HaunchProbe : public V_Dlg_Def_RaftY {
 public:
  ui::DcRecord picture;
  CRect client;

 protected:
  void OnOK() override {
    if (m_canvas.GetDrawDC()) picture = m_canvas.GetDrawDC()->Record();
    m_canvas.GetClientRect(&client);
    V_Dlg_Def_RaftY::OnOK();
  }
};

// The texts of a recorded picture, sorted so that a test does not depend on the drawing order. The
// order is that of strings, not of numbers: 2000, 30, 4078, 600.
std::vector<std::wstring> Texts(const ui::DcRecord& r) {
  std::vector<std::wstring> out;
  for (const auto& p : r.primitives)
    if (p.kind == ui::DcPrimitive::Text) out.push_back(p.text);
  std::sort(out.begin(), out.end());
  return out;
}

// Gives each test an empty working database, an empty answer queue and a settings file of its own,
// and collects the log. Answers must be queued before the dialog that uses them is opened.
class PierHaunchDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    db->Clear();
    // The file carries the name of the running test and is removed first. Values confirmed in
    // another test or an earlier run therefore cannot replace the built-in starting values.
    const fs::path ini = fs::path((veza_test::PrivateTemp().string() + "/")) /
                         (std::string("zd-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini");
    fs::create_directories(ini.parent_path());
    fs::remove(ini);
    g_SettingsIniPath = CString(ToWindowsPath(ini.string()).c_str());
    // The sink holds a pointer to this fixture, so TearDown has to take it out before the object
    // goes away.
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    g_SettingsIniPath.Empty();
    db->Clear();
  }
  // Answers are used up in the order they were queued. One call can need two of them: when a
  // definition is refused as a duplicate, the next answer continues the input.
  static void Answer(const wchar_t* a) { headless::PushAnswer(headless::Kind::Dialog, a); }
  // Finds a part of a line, so a test can name a message without its title or the rest of the
  // entry. The log grows through the whole test; checking that something is absent needs
  // log.clear() first.
  bool Logged(const std::wstring& text) const {
    for (const std::wstring& l : log)
      if (l.find(text) != std::wstring::npos) return true;
    return false;
  }
  // Gives an empty string when the section has not been written yet.
  std::wstring Setting(const wchar_t* section) const {
    wchar_t buf[128] = {};
    GetPrivateProfileStringW(section, L"VALUE", L"", buf, 128, g_SettingsIniPath.GetString());
    return buf;
  }
  // A pier probe run as ShowDefZDDlg runs it for a new (flag 0) or edited pier.
  int RunPier(PierProbe& dlg, const V_ClsData_Def_ZD& def, int flag, const wchar_t* answer) {
    dlg.m_nFlag = flag;
    // The dialog works on a copy; def is const and keeps its values whatever the answer does.
    dlg.m_work.CopyValues(def);
    // Set after the copy, so a new pier has these four sizes whatever def holds, while its
    // direction still comes from def. With flag 1 the sizes of def stay.
    if (flag == 0) dlg.m_nLength = 3000, dlg.m_nWidth = 3000, dlg.m_nHeight = 600, dlg.m_nEndHeight = 400;
    Answer(answer);
    return static_cast<int>(dlg.DoModal());
  }
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::vector<std::wstring> log;
};

TEST_F(PierHaunchDialogs, NewHaunchStartsFromItsSettingsAndConfirmingRewritesThem) {
  V_ClsData_Def_RaftY def;
  Answer(L"IDOK");
  ASSERT_EQ(ShowDefRaftYDlg(&def, 0), TRUE);
  // The settings file does not exist yet, so 1500 and 250 are the built-in starting values.
  EXPECT_EQ(def.B, 1500);
  EXPECT_EQ(def.H, 250);
  V_ClsData_Def_RaftY second;
  Answer(L"3001=1200 3002=300 IDOK");
  ASSERT_EQ(ShowDefRaftYDlg(&second, 0), TRUE);
  EXPECT_EQ(second.B, 1200);
  EXPECT_EQ(second.H, 300);
  // The entry holds B, then H.
  EXPECT_EQ(Setting(L"V_ClsData_Def_RaftY"), L"1200,300");
  V_ClsData_Def_RaftY third;
  Answer(L"cancel");
  EXPECT_EQ(ShowDefRaftYDlg(&third, 1), FALSE);  // editing: the definition's own (empty) values, cancelled
  Answer(L"IDOK");
  ASSERT_EQ(ShowDefRaftYDlg(&third, 0), TRUE);
  // The last confirmed sizes come back, not 1500 and 250; the cancelled edit in between changed
  // nothing.
  EXPECT_EQ(third.B, 1200);
  EXPECT_EQ(third.H, 300);
  // Cancel leaves definition and settings; a modification writes the settings too.
  V_ClsData_Def_RaftY edited;
  edited.B = 800, edited.H = 200;
  Answer(L"3001=900 cancel");
  EXPECT_EQ(ShowDefRaftYDlg(&edited, 1), FALSE);
  EXPECT_EQ(edited.B, 800);
  EXPECT_EQ(Setting(L"V_ClsData_Def_RaftY"), L"1200,300");
  // Only H is answered. B must come out as the definition's own 800, not as the 1200 in the
  // settings.
  Answer(L"3002=150 IDOK");
  EXPECT_EQ(ShowDefRaftYDlg(&edited, 1), TRUE);
  EXPECT_EQ(edited.B, 800);
  EXPECT_EQ(edited.H, 150);
  EXPECT_EQ(Setting(L"V_ClsData_Def_RaftY"), L"800,150");
}

TEST_F(PierHaunchDialogs, HaunchIsFramedOnTheSquareOfItsLargerSizeAndRefusedWhenNewAndEqual) {
  HaunchProbe dlg;
  dlg.m_work.B = 1200, dlg.m_work.H = 300;
  // Only H is changed, from 300 to 400. The picture is taken before the base class handles OK, so
  // finding 400 in it shows that the preview follows the edit.
  Answer(L"3002=400 IDOK");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // ±600: the model height 2 × 1200 fills the canvas height, the width follows its aspect.
  EXPECT_DOUBLE_EQ(dlg.m_dViewH, 2400.0);
  // A canvas of 400 × 300 pixels, for example, would give a view 3200 wide and a scale of 2400 /
  // 300 = 8 mm per pixel.
  EXPECT_DOUBLE_EQ(dlg.m_dViewW, dlg.client.Width() * 2400.0 / dlg.client.Height());
  EXPECT_DOUBLE_EQ(dlg.m_canvas.scale, 2400.0 / dlg.client.Height());
  EXPECT_EQ(Texts(dlg.picture), (std::vector<std::wstring>{L"1200", L"400"}));

  auto* stored = new V_ClsData_Def_RaftY;
  stored->B = 1200, stored->H = 400;
  // An empty definition goes in ahead of the stored one, which makes that one number 2 in the
  // message; the count starts at 1.
  GetDefinitionGroup(kKindRaftY, true)->Append(db->AddBlock(new V_ClsData_Def_RaftY));
  GetDefinitionGroup(kKindRaftY, true)->Append(db->AddBlock(stored));
  V_ClsData_Def_RaftY def;
  // Equal to the stored 1200 × 400, so this OK is refused. The following answer changes H to 450
  // and is accepted within the same call.
  Answer(L"3001=1200 3002=400 IDOK");
  Answer(L"3002=450 IDOK");
  ASSERT_EQ(ShowDefRaftYDlg(&def, 0), TRUE);
  EXPECT_TRUE(Logged(L"该加腋和第2个定义相同，请更改参数!"));
  EXPECT_EQ(def.H, 450);
  // The shell's edit command reaches the dialog; a modification is never a duplicate.
  Answer(L"IDOK");
  EXPECT_TRUE(EditDefinitionOfKind(kKindRaftY, stored));
  EXPECT_EQ(stored->B, 1200);
}

TEST_F(PierHaunchDialogs, NewPierStartsUpperFromTheDefaultsAndTheLowerShowsTheGroundAngle) {
  V_ClsData_Def_ZD def;
  def.x = 800, def.kind = 1;  // a new pier starts from the settings, not from these
  Answer(L"IDOK");
  ASSERT_EQ(ShowDefZDDlg(def, 0), 1);
  EXPECT_EQ(def.kind, 0);
  EXPECT_EQ(def.x, 3000);
  EXPECT_EQ(def.y, 3000);
  EXPECT_EQ(def.h, 600);
  EXPECT_EQ(def.h1, 400);
  // Length, width, height, end height, ground angle and direction. Both meanings of the fourth
  // size are kept side by side, whichever direction is confirmed.
  EXPECT_EQ(Setting(L"V_ClsData_Def_ZD"), L"3000,3000,600,400,45,0");

  PierProbe lower;
  // The end height of 400 set by RunPier must not turn up as an angle: switching to the lower
  // direction brings up 45, and h1 takes it.
  ASSERT_EQ(RunPier(lower, V_ClsData_Def_ZD(), 0, L"13032=1 IDOK"), IDOK);
  EXPECT_EQ(lower.label, L"放坡地地面角度(°)");
  EXPECT_EQ(lower.fourth, L"45");
  EXPECT_EQ(lower.m_work.kind, 1);
  EXPECT_EQ(lower.m_work.h1, 45);

  // The next new pier starts from what was confirmed.
  V_ClsData_Def_ZD next;
  // The direction comes before the fourth size, because 3004 means an angle only once the lower
  // direction is chosen. In the settings 30 then replaces 45, and the end height stays 400.
  Answer(L"13032=1 3004=30 3001=2500 IDOK");
  ASSERT_EQ(ShowDefZDDlg(next, 0), 1);
  EXPECT_EQ(Setting(L"V_ClsData_Def_ZD"), L"2500,3000,600,400,30,1");
  V_ClsData_Def_ZD again;
  Answer(L"IDOK");
  ASSERT_EQ(ShowDefZDDlg(again, 0), 1);
  EXPECT_EQ(again.kind, 1);
  EXPECT_EQ(again.x, 2500);
  EXPECT_EQ(again.h1, 30);
  // Cancel leaves the definition and the settings.
  V_ClsData_Def_ZD cancelled;
  Answer(L"3001=999 cancel");
  EXPECT_EQ(ShowDefZDDlg(cancelled, 0), 0);
  // 800 is the value the constructor gives. The 2500 from the settings was shown in the dialog but
  // did not reach the cancelled definition.
  EXPECT_EQ(cancelled.x, 800);
  EXPECT_EQ(Setting(L"V_ClsData_Def_ZD"), L"2500,3000,600,400,30,1");
}

TEST_F(PierHaunchDialogs, FourthSizeOutOfRangeIsRefusedAndTheOldValueStays) {
  struct Case {
    const wchar_t* answer;
    const wchar_t* message;
    // The direction and fourth size expected in the working copy afterwards. A refused size still
    // leaves the new direction in place, with the starting value of that direction: 45 for lower,
    // 400 for upper.
    int kind, h1;
  };
  // The limits 15, 0 and 5000 are themselves accepted; 10, 95 and 6000 lie outside.
  for (const Case& c : {Case{L"13032=1 3004=10 IDOK", L"请输入一个在 15 和 90 之间的数字。", 1, 45},
                        Case{L"13032=1 3004=95 IDOK", L"请输入一个在 15 和 90 之间的数字。", 1, 45},
                        Case{L"3004=6000 IDOK", L"请输入一个在 0 和 5000 之间的数字。", 0, 400},
                        Case{L"13032=1 3004=15 IDOK", nullptr, 1, 15},
                        Case{L"3004=5000 IDOK", nullptr, 0, 5000},
                        Case{L"3004=0 IDOK", nullptr, 0, 0}}) {
    log.clear();
    PierProbe dlg;
    // A refused size fails the answer and ends the dialog cancelled.
    ASSERT_EQ(RunPier(dlg, V_ClsData_Def_ZD(), 0, c.answer), c.message != nullptr ? IDCANCEL : IDOK) << c.answer;
    // The test for null comes first because Logged builds a string from its argument, which a null
    // pointer does not allow.
    EXPECT_EQ(c.message != nullptr && Logged(c.message), c.message != nullptr) << c.answer;
    if (c.message) EXPECT_TRUE(Logged(L"数据检查")) << c.answer;
    EXPECT_EQ(dlg.m_work.kind, c.kind) << c.answer;
    EXPECT_EQ(dlg.m_work.h1, c.h1) << c.answer;
  }
}

TEST_F(PierHaunchDialogs, EnglishSessionLabelsTheFourthSizeInEnglishForEitherDirection) {
  VezaSetLanguageCode(1);
  PierProbe upper, lower;
  const int up = RunPier(upper, V_ClsData_Def_ZD(), 0, L"13031=1 OK");
  const int down = RunPier(lower, V_ClsData_Def_ZD(), 0, L"13032=1 OK");
  // Set back before the assertions. A failing ASSERT leaves the test at once, and TearDown does
  // not restore the language, so later tests would run in English.
  VezaSetLanguageCode(0);
  ASSERT_EQ(up, IDOK);
  ASSERT_EQ(down, IDOK);
  EXPECT_EQ(upper.label, L"end height(mm):");
  EXPECT_EQ(lower.label, L"slope angle to the ground(°)");
}

TEST_F(PierHaunchDialogs, ModifiedLowerPierShowsItsAngleAndAsUpperStoresTheEndHeightZero) {
  V_ClsData_Def_ZD def;
  def.kind = 1, def.x = 2000, def.y = 1800, def.h = 700, def.h1 = 60;
  PierProbe shown;
  ASSERT_EQ(RunPier(shown, def, 1, L"IDOK"), IDOK);
  EXPECT_EQ(shown.fourth, L"60");
  PierProbe switched;
  // The 60 is an angle and is not taken over as an end height of 60 mm; the upper direction starts
  // at 0.
  ASSERT_EQ(RunPier(switched, def, 1, L"13031=1 IDOK"), IDOK);
  EXPECT_EQ(switched.label, L"端高(mm)：");
  EXPECT_EQ(switched.fourth, L"0");
  // Both probes worked on copies, so def is still the lower pier at 60° here. This call goes
  // through ShowDefZDDlg, which copies the result back.
  Answer(L"13031=1 IDOK");
  ASSERT_EQ(ShowDefZDDlg(def, 1), 1);
  EXPECT_EQ(def.kind, 0);
  EXPECT_EQ(def.h1, 0);
  EXPECT_EQ(def.x, 2000);
  EXPECT_EQ(def.h, 700);
}

TEST_F(PierHaunchDialogs, NewPierEqualToTheThirdIsRefusedAModificationIsNot) {
  for (int i = 0; i < 3; ++i) {
    auto* d = new V_ClsData_Def_ZD;
    // Lengths 3000, 3100 and 3200; the other values match what a new lower pier starts with.
    d->kind = 1, d->x = 3000 + 100 * i, d->y = 3000, d->h = 600, d->h1 = 45;
    GetDefinitionGroup(kKindPier, true)->Append(db->AddBlock(d));
  }
  V_ClsData_Def_ZD def;
  // With the length at 3200 the pier equals the third definition in every value, and the number 3
  // in the message is counted from 1. A height of 650 in the next answer is enough to tell them
  // apart.
  Answer(L"13032=1 3001=3200 IDOK");
  Answer(L"3003=650 IDOK");
  ASSERT_EQ(ShowDefZDDlg(def, 0), 1);
  EXPECT_TRUE(Logged(L"该柱墩和第3个定义相同，请更改参数!"));
  EXPECT_TRUE(Logged(L"重复定义"));
  EXPECT_EQ(def.h, 650);
  V_ClsData_Def_ZD same;
  same.kind = 1, same.x = 3200, same.y = 3000, same.h = 600, same.h1 = 45;
  // The refusal above has already logged the same title, which would make the check below fail.
  log.clear();
  Answer(L"IDOK");
  ASSERT_EQ(ShowDefZDDlg(same, 1), 1);
  EXPECT_FALSE(Logged(L"重复定义"));
}

TEST_F(PierHaunchDialogs, PierPreviewFramesItsExtentsAndDrawsTheSizesOfTheView) {
  // Upper 3000 × 3000, 600 high: extents x ±300, y ±1500 give 1200 × 6000, widened to the
  // canvas's aspect; front view anchored at (W/2, 0, H/4): the end height and the frustum height.
  PierProbe dlg;
  ASSERT_EQ(RunPier(dlg, V_ClsData_Def_ZD(), 0, L"IDOK"), IDOK);
  EXPECT_DOUBLE_EQ(dlg.m_dViewH, 6000.0);
  EXPECT_DOUBLE_EQ(dlg.m_dViewW, dlg.client.Width() * 6000.0 / dlg.client.Height());
  EXPECT_EQ(dlg.m_preview.m_nViewMode, 6);
  EXPECT_DOUBLE_EQ(dlg.m_preview.m_ptBase.x, dlg.m_dViewW / 2);
  EXPECT_DOUBLE_EQ(dlg.m_preview.m_ptBase.z, 1500.0);
  EXPECT_TRUE(dlg.m_canvas.m_bViewSwitcher);
  // The height of 600 less the end height of 400 leaves 200 for the frustum.
  EXPECT_EQ(Texts(dlg.picture), (std::vector<std::wstring>{L"200", L"400"}));

  // Lower 3000 × 2000, 600 high at 30°: w = 2 · 600 / tan 30° = 2078.46; the side view shows H, B,
  // B + w = 4078 and the angle; the front view H, L, L + w = 5078 and the angle; the plan L, B and
  // both widened sizes; the 3-D view no dimensions.
  PierProbe lower;
  std::vector<std::vector<std::wstring>> texts;
  std::string svgText;
  bool turned = false;
  // Starts at a value the check below rejects, so the test fails if the callback never gets this
  // far.
  double anchorY = -1;
  lower.atOk = [&] {
    // Side, front, plan and 3-D view; the checks on texts rely on this order. The 3-D view has to
    // be last, because the canvas mode is read right after the loop.
    for (int view : {5, 6, 4, 1}) {
      lower.RefreshPreview(view);
      texts.push_back(Texts(lower.m_canvas.GetDrawDC()->Record()));
    }
    turned = lower.m_canvas.m_b3DMode != 0;
    // A canvas view button: the plan, anchored in the middle.
    lower.SendMessage(WM_CANVAS_VIEW, V_Dlg_Def_ZD::kCanvas, 4);
    anchorY = lower.m_preview.m_ptBase.y - lower.m_dViewH / 2;
    // The front view saved as a drawing carries its sizes as texts.
    lower.RefreshPreview(6);
    // The export writes the current drawing, so anything left in it would end up in the SVG
    // together with the preview.
    drawing::Current().Reset();
    EXPECT_GT(ui::FeedToDrawing(lower.m_canvas.GetDrawDC()->Record()), 0);
    const auto out = fs::path(BuildDir()) / "test-output" / "previews";
    fs::create_directories(out);
    // Inside the lambda a failing ASSERT returns from the callback only. The dialog goes on to its
    // end, svgText stays empty and the searches for the sizes fail as well.
    ASSERT_TRUE(ExportCurrentDrawingSvg(ToWindowsPath((out / "pier-front.svg").string())));
    std::ifstream svg(out / "pier-front.svg");
    svgText.assign(std::istreambuf_iterator<char>(svg), {});
    drawing::Current().Reset();
  };
  ASSERT_EQ(RunPier(lower, V_ClsData_Def_ZD(), 0, L"13032=1 3002=2000 3004=30 IDOK"), IDOK);
  ASSERT_EQ(texts.size(), 4u);
  // 2000 + 2078.46 = 4078.46 is drawn as 4078; in the front view 3000 + 2078.46 becomes 5078.
  EXPECT_EQ(texts[0], (std::vector<std::wstring>{L"2000", L"30", L"4078", L"600"}));
  EXPECT_EQ(texts[1], (std::vector<std::wstring>{L"30", L"3000", L"5078", L"600"}));
  EXPECT_EQ(texts[2], (std::vector<std::wstring>{L"2000", L"3000", L"4078", L"5078"}));
  EXPECT_TRUE(texts[3].empty());
  EXPECT_TRUE(turned);
  EXPECT_EQ(lower.m_preview.m_nViewMode, 6);
  EXPECT_DOUBLE_EQ(anchorY, 0.0);
  // The angle brackets make the whole text match: 30 is not found inside 3000.
  for (const char* size : {">600<", ">3000<", ">5078<", ">30<"})
    EXPECT_NE(svgText.find(size), std::string::npos) << size;
}

TEST_F(PierHaunchDialogs, EnglishCaptionsWithTheLanguage) {
  struct Case {
    int language;
    const wchar_t *pier, *haunch, *strip;
  };
  // Chinese comes last, so the loop ends with language 0 set for later tests. The checks are
  // EXPECT, not ASSERT, so a failure does not leave the loop while English is on.
  for (const Case& c : {Case{1, L"pier define #3053", L"Haunching Define #3296", L"Define Strip #3084"},
                        Case{0, L"柱墩定义 #3053", L"加腋定义 #3296", L"定义条基 #3084"}}) {
    VezaSetLanguageCode(c.language);
    log.clear();
    V_ClsData_Def_ZD pier;
    V_ClsData_Def_RaftY haunch;
    V_ClsData_Def_TJ strip;
    // One answer for each of the three dialogs opened below; cancelling is enough, as only their
    // logged captions matter.
    for (int i = 0; i < 3; ++i) Answer(L"IDCANCEL");
    ShowDefZDDlg(pier, 0);
    ShowDefRaftYDlg(&haunch, 0);
    ShowDefTJDlg(&strip, 0);
    EXPECT_TRUE(Logged(c.pier)) << c.language;
    EXPECT_TRUE(Logged(c.haunch)) << c.language;
    EXPECT_TRUE(Logged(c.strip)) << c.language;
  }
}

}  // namespace pier_haunch_dialog_test
