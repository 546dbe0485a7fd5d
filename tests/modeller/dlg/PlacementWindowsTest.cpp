// The placement windows beside the drawing: the values each opens with, reading from the
// controls or validated, what closing keeps (plug-in memory or settings file), the place beside
// the section list and the pick mode the window gives the host.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "data/MemberGroups.h"
#include "ops/AutoPlacementWindows.h"
#include "dlg/CapPlacementWindows.h"
#include "dlg/DlgTextValues.h"
#include "dlg/L_PropertiesWnd.h"
#include "ops/LinePlacementWindows.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "dlg/V_Dlg_AppRaft.h"
#include "dlg/V_Dlg_SetAppPara_DJ.h"
#include "dlg/V_Dlg_SetAppPara_Pile.h"
#include "ops/clsAppRaftEdit.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace placement_windows_test {

// Drives the placement windows without a screen: a test queues an answer of control=value pairs, a
// Create function opens the window into a slot pointer and applies the answer, and a Get function
// copies the controls out through reference parameters. Closing through the matching Close
// function carries values on to the next window, by way of memory that outlives it or the settings
// file. Because that memory, the settings path, the answer queue and the pick state are shared by
// the whole process, the fixture resets or restores them around the tests. Messages are checked
// through the lines collected in log.
class PlacementWindows : public ::testing::Test {
 protected:
  // Answers left by an earlier test go first, since the next window to open would take them. The
  // old settings path is saved before it is overwritten, and the file is removed so that keys read
  // as missing and the windows fall back to their defaults.
  void SetUp() override {
    headless::ClearAnswers();
    m_dir = veza_test::PrivateTemp() / ("placement_windows_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
    m_saved = g_SettingsIniPath;
    g_SettingsIniPath = (m_dir / "Dravo_0").wstring().c_str();
    std::filesystem::remove(m_dir / "Dravo_0");
    // The sink captures this, so it must be replaced before the fixture is destroyed; TearDown
    // does that first.
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    // The plug-in as loaded.
    FootingWindowValues() = FootingWindowMemory{};
    // These values outlive a window, so without the reset a test would open with whatever the test
    // before it had kept.
    CapWindowValues() = CapPlacementValues{};
  }
  // Also runs after a failed ASSERT has left a test halfway, so it closes the section list and
  // gives back the primary pick state itself. The settings path is restored before the directory
  // it pointed into is deleted.
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    CloseDefinitionList();
    w3nInterfaceMgr::RecoverPrimPickState();
    g_SettingsIniPath = m_saved;
    std::filesystem::remove_all(m_dir);
  }
  static void Answer(const wchar_t* a) { headless::PushAnswer(headless::Kind::Dialog, a); }
  // Searches everything logged since log was last cleared, so a message from an earlier step
  // matches too. Loops over several cases therefore clear log at the start of each.
  bool Logged(const std::wstring& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::wstring::npos) return true;
    return false;
  }
  static std::wstring Key(const wchar_t* section, const wchar_t* key) {
    return ReadSetting(section, key, L"<none>").GetString();
  }
  // Printed with a failed expectation to show what was logged instead.
  std::wstring Joined() const {
    std::wstring all;
    for (const auto& l : log) all += l + L"\n";
    return all;
  }
  std::vector<std::wstring> log;

 private:
  std::filesystem::path m_dir;
  CString m_saved;
};

// Starts at 9, a value none of the tests expects, so an output the read leaves unwritten shows up
// as a mismatch.
struct FootingRead {
  double along = 9, off = 9, angle = 9, bottom = 9;
  int ref = 9, pick = 9;
};
// Uses EXPECT because ASSERT cannot be used in a function that returns a value. The last argument
// of GetDJParaValues is left out, which selects the lenient read where text that is no number
// becomes 0.
FootingRead ReadFooting(V_Dlg_SetAppPara_DJ* w) {
  FootingRead r;
  EXPECT_TRUE(GetDJParaValues(w, r.along, r.off, r.angle, r.bottom, r.ref, r.pick));
  return r;
}

TEST_F(PlacementWindows, FootingWindowOpensWithTheLastWindowsValues) {
  V_Dlg_SetAppPara_DJ* slot = nullptr;
  Answer(L"-");
  CreateDJParaDlg(slot);
  ASSERT_NE(slot, nullptr);
  FootingRead r = ReadFooting(slot);
  EXPECT_EQ(r.along, 0);
  EXPECT_EQ(r.off, 0);
  EXPECT_EQ(r.angle, 0);
  EXPECT_EQ(r.bottom, -1.5);
  EXPECT_EQ(r.ref, 1);   // "相对于结构正负0"
  EXPECT_EQ(r.pick, 0);  // "光标"
  CloseDJParaDlg(slot);
  EXPECT_EQ(slot, nullptr);

  // These values are not read here; closing keeps them, and the third window, opened with an
  // answer that changes nothing, has to show them.
  Answer(L"3090=200 3091=-100 3092=30 3093=-2.5 13031=1");
  CreateDJParaDlg(slot);
  CloseDJParaDlg(slot);
  Answer(L"-");
  CreateDJParaDlg(slot);
  r = ReadFooting(slot);
  EXPECT_EQ(r.along, 200);
  EXPECT_EQ(r.off, -100);
  // The control holds degrees and the read returns radians: 30 · π / 180 = π/6, about 0.5236. The
  // tolerance allows for rounding in the conversion.
  EXPECT_NEAR(r.angle, std::numbers::pi / 6, 1e-12);
  EXPECT_EQ(r.bottom, -2.5);
  EXPECT_EQ(r.ref, 0);
  CloseDJParaDlg(slot);
  // Nothing goes to the settings file.
  EXPECT_EQ(Key(L"Dlg_SetAppPara_DJ", L"m_dBotElevat"), L"<none>");
}

// The lenient read: a word and an empty text both give 0, while the valid −2.0 in the last field
// still comes through.
TEST_F(PlacementWindows, FootingTextsThatAreNoNumberReadAsZeroWithoutAMessage) {
  V_Dlg_SetAppPara_DJ* slot = nullptr;
  Answer(L"3090=abc 3091= 3092=x 3093=-2.0");
  CreateDJParaDlg(slot);
  const FootingRead r = ReadFooting(slot);
  EXPECT_EQ(r.along, 0);
  EXPECT_EQ(r.off, 0);
  EXPECT_EQ(r.angle, 0);
  EXPECT_EQ(r.bottom, -2.0);
  EXPECT_FALSE(Logged(L"请输入"));
  // Ended by hand instead of through CloseDJParaDlg, so the slot is not reset and must not be used
  // after the delete.
  slot->DestroyWindow();
  delete slot;
}

// A placement reads the fields whole: text that is no number is refused with the field named,
// when answered (the command fails) and again when placing (nothing placed).
TEST_F(PlacementWindows, NumberFieldsRefuseTextThatIsNoWholeNumber) {
  // Elevations take a decimal number, eccentricities and angles a whole one, hence the two
  // wordings. "1.5" is refused as an angle, "12x" because of its tail, and "-1,5" because a comma
  // is no decimal point.
  const struct {
    const wchar_t* answer;
    const wchar_t* message;
  } footing[] = {
      {L"3093=abc", L"基底标高(m)：请输入一个数（现为“abc”）。"},
      {L"3093=-1,5", L"基底标高(m)：请输入一个数（现为“-1,5”）。"},
      {L"3090=12x", L"沿轴偏心(mm)：请输入一个整数（现为“12x”）。"},
      {L"3092=1.5", L"轴转角(°)：请输入一个整数（现为“1.5”）。"},
  };
  for (const auto& c : footing) {
    log.clear();
    V_Dlg_SetAppPara_DJ* slot = nullptr;
    // The counter runs on through the process, so the checks compare against its value before the
    // answer: one more after opening, two more after the strict read.
    const unsigned failures = headless::FailureCount();
    Answer(c.answer);
    CreateDJParaDlg(slot);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(headless::FailureCount(), failures + 1) << c.answer;  // the answer
    EXPECT_TRUE(Logged(L"number, not")) << c.answer << Joined();
    FootingRead r;
    // The final true asks for the strict read, which returns false and names the field instead of
    // taking 0.
    EXPECT_FALSE(GetDJParaValues(slot, r.along, r.off, r.angle, r.bottom, r.ref, r.pick, true)) << c.answer;
    EXPECT_TRUE(Logged(c.message)) << c.answer;
    EXPECT_EQ(headless::FailureCount(), failures + 2) << c.answer;  // the placement's stop box
    slot->DestroyWindow();
    delete slot;
  }
  // The cap window: eccentricity an integer, the pile length a number.
  const wchar_t* caps[][2] = {{L"3093=twelve", L"基底标高(m)：请输入一个数（现为“twelve”）。"},
                              {L"1293=abc", L"承台桩长(m)：请输入一个数（现为“abc”）。"},
                              {L"3090=1.5", L"水平偏心(mm)：请输入一个整数（现为“1.5”）。"}};
  for (const auto& c : caps) {
    log.clear();
    // This window lives on the stack, so it is destroyed at the end of the pass but not deleted.
    V_Dlg_SetAppPara_Dais wnd;
    Answer(c[0]);
    ASSERT_TRUE(wnd.Create(V_Dlg_SetAppPara_Dais::IDD, nullptr));
    CapPlacementValues v;
    EXPECT_FALSE(wnd.ReadControls(v, true)) << c[0];
    EXPECT_TRUE(Logged(c[1])) << c[0];
    wnd.DestroyWindow();
  }
  // The other placement windows, opened with the answer and read as a placement reads them.
  const auto strip = [] {
    V_Dlg_SetAppPara_Line* s = nullptr;
    CreateLineParaDlg(s);
    LineMemberValues v;
    // Read while the controls still exist; the result is held so that the window can be released
    // before returning.
    const bool read = GetLineParaValues(s, v, true);
    s->DestroyWindow();
    delete s;
    return read;
  };
  const auto tie = [] {
    V_Dlg_SetAppPara_LL* s = nullptr;
    CreateLLParaDlg(s);
    LineMemberValues v;
    const bool read = GetLLParaValues(s, v, 0, true);
    s->DestroyWindow();
    delete s;
    return read;
  };
  const auto multiCap = [] {
    V_Dlg_SetPara_Dais_MultiColWall* s = nullptr;
    CreateMultiColWallParaDlg(s);
    double bottom = 0;
    int ref = 0, centre = 0, several = 0;
    // Takes no strict flag: this read refuses bad text by itself, even an empty one.
    const bool read = GetMultiColWallParaValues(s, bottom, ref, centre, several);
    s->DestroyWindow();
    delete s;
    return read;
  };
  const auto pier = [] {
    V_Dlg_AutoAppZD_One* s = nullptr;
    ShowAutoAppZDOne(s);
    // This window reads into its own m_values, so a copy taken beforehand shows that a refused
    // read leaves maxLength alone.
    const PierAutoValues before = s->m_values;
    const bool read = s->ReadControls();
    EXPECT_EQ(s->m_values.maxLength, before.maxLength);  // kept as it was
    s->DestroyWindow();
    delete s;
    return read;
  };
  // Each lambda has its own type; std::function lets them share one column of the table.
  const struct {
    const wchar_t* answer;
    const wchar_t* message;
    std::function<bool()> place;
  } others[] = {
      {L"3093=abc", L"基底标高(m)：请输入一个数（现为“abc”）。", strip},
      {L"3091=1.5", L"偏轴距(mm)：请输入一个整数（现为“1.5”）。", strip},
      {L"3176=x", L"附加恒载(kN/m)：请输入一个数（现为“x”）。", tie},
      {L"3093=-1,5", L"基底标高(m)：请输入一个数（现为“-1,5”）。", tie},
      {L"3093=\"\"", L"基底标高(m)：请输入一个数（现为“”）。", multiCap},
      {L"3356=abc", L"长(m)：请输入一个数（现为“abc”）。", pier},
  };
  for (const auto& c : others) {
    log.clear();
    // Taken before place() runs, because opening the window inside it already counts the first
    // failure.
    const unsigned failures = headless::FailureCount();
    Answer(c.answer);
    EXPECT_FALSE(c.place()) << c.answer;
    EXPECT_TRUE(Logged(c.message)) << c.answer << Joined();
    EXPECT_EQ(headless::FailureCount(), failures + 2) << c.answer;  // the answer and the stop box
  }
  // Whole numbers with blanks around them are taken.
  V_Dlg_SetAppPara_DJ* slot = nullptr;
  const unsigned failures = headless::FailureCount();
  // The quotes keep the blanks as part of the text, so " -2.5 " reaches the control with them and
  // must still read as −2.5.
  Answer(L"3093=\" -2.5 \" 3090=100 3091=\"-7 \"");
  CreateDJParaDlg(slot);
  FootingRead r;
  EXPECT_TRUE(GetDJParaValues(slot, r.along, r.off, r.angle, r.bottom, r.ref, r.pick, true));
  EXPECT_EQ(r.bottom, -2.5);
  EXPECT_EQ(r.along, 100);
  EXPECT_EQ(headless::FailureCount(), failures) << Joined();
  slot->DestroyWindow();
  delete slot;
}

TEST_F(PlacementWindows, FootingWindowStandsBesideTheSectionListWhereverTheListIs) {
  // Opening the list uses up an answer as well, so one is queued for it and another for the
  // footing window.
  Answer(L"-");
  ShowDefinitionList(kKindDJ);
  L_PropertiesWnd* list = L_PropertiesWnd::Current();
  ASSERT_NE(list, nullptr);
  list->MoveWindow(400, 50, 260, 500);  // right edge at 660, width 260
  V_Dlg_SetAppPara_DJ* slot = nullptr;
  Answer(L"-");
  CreateDJParaDlg(slot);
  ASSERT_NE(slot, nullptr);
  CRect own;
  slot->GetWindowRect(&own);
  // The left edge comes from the list's width, 260 + 30 = 290; its position at 400 does not enter.
  EXPECT_EQ(own.left, 260 + 30);
  CloseDJParaDlg(slot);
}

// Checks the mode in two places: the state the host reports and the pick value read from the
// window. Both must follow the same control.
TEST_F(PlacementWindows, AxisPickModeSetsTheHostsAxisPickState) {
  V_Dlg_SetAppPara_DJ* slot = nullptr;
  Answer(L"13034=1");
  CreateDJParaDlg(slot);
  EXPECT_EQ(w3nInterfaceMgr::GetPickState(), 1);
  EXPECT_EQ(ReadFooting(slot).pick, 1);
  CloseDJParaDlg(slot);
  // The window gives the primary state back when it goes.
  EXPECT_EQ(w3nInterfaceMgr::GetPickState(), 0);
  // Kept for the next window, which applies it when it opens.
  Answer(L"-");
  CreateDJParaDlg(slot);
  EXPECT_EQ(w3nInterfaceMgr::GetPickState(), 1);
  CloseDJParaDlg(slot);
}

TEST_F(PlacementWindows, CapWindowReadsItsControlsAndKeepsWhatTheExchangeTookBeforeARangeFailure) {
  V_Dlg_SetAppPara_Dais wnd;
  Answer(L"3090=100 3091=-50 3092=15 1293=12 3093=-2.5 13031=1");
  ASSERT_TRUE(wnd.Create(V_Dlg_SetAppPara_Dais::IDD, nullptr));
  CapPlacementValues v;
  // Fills v alone. The values kept for the next window stay as they were, which the checks after
  // closing rely on.
  wnd.ReadControls(v);
  EXPECT_EQ(v.ex, 100);
  EXPECT_EQ(v.ey, -50);
  EXPECT_EQ(v.angleDeg, 15);
  EXPECT_EQ(v.pileLength, 12);
  EXPECT_EQ(v.bottomElevation, -2.5);
  EXPECT_EQ(v.reference, 0);
  // Closing with an angle of 400°: the message, the fields before the angle and the angle as
  // typed kept, the pile length and those after it not taken.
  wnd.SetDlgItemText(V_Dlg_SetAppPara_Dais::kAngle, L"400");
  wnd.CloseWindow();
  EXPECT_TRUE(Logged(L"请输入一个在 0 和 360 之间的数字。"));
  const CapPlacementValues& kept = CapWindowValues();
  EXPECT_EQ(kept.ex, 100);
  EXPECT_EQ(kept.ey, -50);
  EXPECT_EQ(kept.angleDeg, 400);
  // The control held 12, but the transfer stopped at the angle, so the 10 from the reset in SetUp
  // remains. Likewise −1.5 and 1 remain instead of the −2.5 and 0 entered.
  EXPECT_EQ(kept.pileLength, 10);
  EXPECT_EQ(kept.bottomElevation, -1.5);
  EXPECT_EQ(kept.reference, 1);
}

TEST_F(PlacementWindows, FoundationBeamWindowClosedOutOfRangeStillWritesItsFiveKeys) {
  V_Dlg_SetAppPara_FBeam* slot = nullptr;
  // 20000 lies outside ±10000 and fails the range check; −3 is a valid elevation but comes later
  // in the transfer.
  Answer(L"3091=20000 3093=-3 13036=1");
  CreateFBeamParaDlg(slot);
  ASSERT_NE(slot, nullptr);
  CloseFBeamParaDlg(slot);
  // The range message does not hold the window open: the slot is emptied all the same.
  EXPECT_EQ(slot, nullptr);
  EXPECT_TRUE(Logged(L"请输入一个在 -10000 和 10000 之间的数字。"));
  const wchar_t* s = L"Dlg_SetAppPara_FBEAM";
  EXPECT_EQ(Key(s, L"m_lEc"), L"20000");                  // as entered
  // The −3 typed in was not transferred. The text is parsed before comparing, so the number of
  // decimals stored does not matter.
  EXPECT_EQ(std::stod(Key(s, L"m_dBotElevat")), -1.5);    // the later fields as last transferred
  EXPECT_EQ(Key(s, L"m_nIsBGAbs"), L"1");
  EXPECT_EQ(Key(s, L"m_nAppStyle"), L"0");
  EXPECT_EQ(Key(s, L"m_nAppField"), L"0");
}

TEST_F(PlacementWindows, TieBeamAndPileWindowsOpenWithTheirSettingsDefaults) {
  V_Dlg_SetAppPara_LL* tie = nullptr;
  Answer(L"-");
  CreateLLParaDlg(tie);
  LineMemberValues v;
  ASSERT_TRUE(GetLLParaValues(tie, v, 1));
  EXPECT_EQ(v.bottomElevation, 0.0);  // "0", unlike the −1.5 of the other members
  EXPECT_EQ(v.reference, 1);
  CloseLLParaDlg(tie);

  // The pile window never shows its constructor's −1.5: the stored top, "0" when missing.
  V_Dlg_SetAppPara_Pile* pile = nullptr;
  Answer(L"-");
  CreatePileParaDlg(pile, 0);
  // Starting values differ from the expected 0, 10 and 0, so an output left unwritten would be
  // noticed.
  double top = 9, length = 0, angle = 9;
  ASSERT_TRUE(GetPileParaValues(pile, top, length, angle, 1));
  EXPECT_EQ(top, 0.0);
  EXPECT_EQ(length, 10.0);
  EXPECT_EQ(angle, 0.0);
  ClosePileParaDlg(pile);
  // The settings file had no such key at the start, so finding it shows that the pile window wrote
  // it.
  EXPECT_EQ(std::stod(Key(L"AppOnePile", L"m_dTopBG")), 0.0);
}

TEST_F(PlacementWindows, AutomaticWindowShowsTheCallersValuesAndValidatesThem) {
  V_Dlg_SetAutoPara* slot = nullptr;
  Answer(L"-");
  // The elevation and reference come in as arguments here, and −2.0 and 0 differ from the −1.5 and
  // 1 a fresh footing window shows.
  CreateAutoParaDlg(slot, -2.0, 0);
  double bottom = 0;
  int ref = 9;
  ASSERT_TRUE(GetAutoParaValues(slot, bottom, ref));
  EXPECT_EQ(bottom, -2.0);
  EXPECT_EQ(ref, 0);
  slot->SetDlgItemText(V_Dlg_SetAutoPara::kBottom, L"-200");
  // −200 is below the lower limit of −100, so the read fails with a message; the window stays and
  // still has to be closed.
  EXPECT_FALSE(GetAutoParaValues(slot, bottom, ref));
  EXPECT_TRUE(Logged(L"请输入一个在 -100.00 和 100.00 之间的数字。"));
  CloseAutoParaDlg(slot);
  EXPECT_EQ(slot, nullptr);
}

TEST_F(PlacementWindows, RaftWindowsTakeTheirModesAndTheHaunchSideIsStored) {
  V_Dlg_SetAppPara_Raft* circle = nullptr;
  Answer(L"13032=1");  // "圆心模式"
  CreateRaftParaDlg(circle);
  int mode = 9;
  ASSERT_TRUE(GetRaftParaValues(circle, mode));
  EXPECT_EQ(mode, 1);
  CloseRaftParaDlg(circle);

  V_Dlg_SetAppPara_RaftY* haunch = nullptr;
  Answer(L"13037=1 13034=1");  // "右(下)", "轴线"
  CreateRaftYParaDlg(haunch);
  int side = 9, pick = 9;
  ASSERT_TRUE(GetRaftYParaValues(haunch, side, pick));
  EXPECT_EQ(side, 2);
  EXPECT_EQ(pick, 1);
  CloseRaftYParaDlg(haunch);
  EXPECT_EQ(Key(L"Dlg_SetAppPara_RaftY", L"m_nPos"), L"2");
  Answer(L"-");
  CreateRaftYParaDlg(haunch);
  // The answer changed nothing this time, so side 2 can only have come from the settings file
  // written by the previous close.
  ASSERT_TRUE(GetRaftYParaValues(haunch, side, pick));
  EXPECT_EQ(side, 2);
  EXPECT_EQ(pick, 0);  // the pick mode is not stored
  CloseRaftYParaDlg(haunch);
}

// Callers may read or close without checking whether a window is open: a null slot makes the reads
// return false and the closes do nothing.
TEST_F(PlacementWindows, EmptySlotsReadFalseAndCloseNothing) {
  double d = 0;
  int i = 0;
  LineMemberValues v;
  V_Dlg_SetAppPara_DJ* dj = nullptr;
  V_Dlg_SetAppPara_FBeam* fb = nullptr;
  V_Dlg_SetAppPara_Line* line = nullptr;
  V_Dlg_SetAppPara_LL* ll = nullptr;
  V_Dlg_SetAppPara_Pile* pile = nullptr;
  V_Dlg_SetAppPara_Raft* raft = nullptr;
  V_Dlg_SetAppPara_RaftY* raftY = nullptr;
  V_Dlg_SetAutoPara* autoWnd = nullptr;
  // The same d and i stand in for several outputs, since only the return value matters.
  EXPECT_FALSE(GetDJParaValues(dj, d, d, d, d, i, i));
  EXPECT_FALSE(GetFBeamParaValues(fb, v, 1));
  EXPECT_FALSE(GetLineParaValues(line, v));
  EXPECT_FALSE(GetLLParaValues(ll, v, 0));
  EXPECT_FALSE(GetPileParaValues(pile, d, d, d, 1));
  EXPECT_FALSE(GetRaftParaValues(raft, i));
  EXPECT_FALSE(GetRaftYParaValues(raftY, i, i));
  EXPECT_FALSE(GetAutoParaValues(autoWnd, d, i));
  CloseDJParaDlg(dj);
  CloseFBeamParaDlg(fb);
  CloseLineParaDlg(line);
  CloseLLParaDlg(ll);
  ClosePileParaDlg(pile);
  CloseRaftParaDlg(raft);
  CloseRaftYParaDlg(raftY);
  CloseAutoParaDlg(autoWnd);
  EXPECT_EQ(Key(L"AppOnePile", L"m_dPileL"), L"<none>");
  // Closing a real foundation beam window writes this key, so its absence shows that closing an
  // empty slot stored nothing.
  EXPECT_EQ(Key(L"Dlg_SetAppPara_FBEAM", L"m_lEc"), L"<none>");
}

}  // namespace placement_windows_test
