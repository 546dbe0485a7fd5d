// The windows of the automatic footing and pier placements, the storey-height window and the
// beam-type footing windows: what they open with, what a read hands back and what closing stores.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ops/AutoPlacementWindows.h"
#include "dlg/DlgTextValues.h"
#include "dlg/FootingColumnWindows.h"
#include "dlg/V_Dlg_Fbeam_Stretch.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppNode.h"
#include "graphics/DrawingDatabase.h"
#include "session/ModellerGlobals.h"
#include "ui/Controls.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"
#include "data/MemberGroups.h"

namespace auto_placement_windows_test {

// Gives a test its own settings file and a captured log, so key values come only from what the
// test writes or a window stores on closing. Both hooks are process-wide globals: SetUp installs
// them and TearDown has to put them back.
class AutoWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    // The process id in the folder name keeps test processes running at the same time from sharing
    // one settings file.
    m_dir = veza_test::PrivateTemp() / ("auto_windows_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
    m_saved = g_SettingsIniPath;
    g_SettingsIniPath = (m_dir / "Dravo_0").wstring().c_str();
    // A leftover file from an earlier process with the same id would supply stored keys, and the
    // checks on default values such as -1.5 would then fail.
    std::filesystem::remove(m_dir / "Dravo_0");
    // The sink holds this fixture's address, so it must be removed in TearDown before the fixture
    // is destroyed.
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    g_SettingsIniPath = m_saved;
    std::filesystem::remove_all(m_dir);
  }
  // Queues the control values for a window, so it is called before the window is opened. "id=#n"
  // picks a list item counted from zero, and "-" leaves the controls as loaded.
  static void Answer(const wchar_t* a) { headless::PushAnswer(headless::Kind::Dialog, a); }
  static std::wstring Key(const wchar_t* section, const std::wstring& key) {
    return ReadSetting(section, key.c_str(), L"<none>").GetString();
  }
  // Looks for a part of a line, so a caption logged in front of the message does not matter.
  bool Logged(const std::wstring& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::wstring::npos) return true;
    return false;
  }
  std::vector<std::wstring> log;

 private:
  std::filesystem::path m_dir;
  CString m_saved;
};

// The nines match no expected result, so an output that the getter leaves untouched shows up as a
// failed comparison.
struct Footing {
  int set = 9, ref = 9, type = 9;
  double bottom = 9;
};

TEST_F(AutoWindows, FootingWindowKeepsItsKeysPerMode) {
  struct Case {
    int mode;
    const wchar_t* answer;
    Footing want;
  };
  // In the first case 13034=1 gives set 1, 13031=1 turns ref from its default 1 to 0, and #2 gives
  // type 2. The mode 4 case changes nothing and so shows the defaults 0, 1, 0 and -1.5.
  const std::vector<Case> cases = {{1, L"13034=1 3093=-2.254 13031=1 3049=#2", {1, 0, 2, -2.254}},
                                   {3, L"3093=-3 3049=#3", {0, 1, 3, -3}},
                                   {4, L"-", {0, 1, 0, -1.5}}};
  for (const Case& c : cases) {
    V_Dlg_AutoAppDJ* slot = nullptr;
    Answer(c.answer);
    ShowAutoAppDJ(slot, c.mode);
    ASSERT_NE(slot, nullptr);
    Footing f;
    // The values have to be read before the window closes, because closing stores the last values
    // read; without this call the keys below would hold the loaded ones.
    ASSERT_TRUE(GetAutoAppDJValues(slot, f.set, f.bottom, f.ref, f.type));
    EXPECT_EQ(f.set, c.want.set) << c.mode;
    EXPECT_EQ(f.ref, c.want.ref) << c.mode;
    EXPECT_EQ(f.type, c.want.type) << c.mode;
    EXPECT_DOUBLE_EQ(f.bottom, c.want.bottom) << c.mode;
    CloseAutoAppDJ(slot, c.mode);
    EXPECT_EQ(slot, nullptr);
  }
  const wchar_t* s = L"Dlg_AutoAppDJ";
  EXPECT_EQ(Key(s, L"nSetStyle1"), L"1");
  // Rounding happens only on storing: the getter above still returned -2.254.
  EXPECT_EQ(Key(s, L"dBotElevation1"), L"-2.25");  // two decimals
  EXPECT_EQ(Key(s, L"nIsBGAbs1"), L"0");
  EXPECT_EQ(Key(s, L"nDjStyle1"), L"2");
  EXPECT_EQ(Key(s, L"nSetStyle3"), L"0");
  EXPECT_EQ(Key(s, L"dBotElevation3"), L"-3.00");
  EXPECT_EQ(Key(s, L"nDjStyle3"), L"3");
  EXPECT_EQ(Key(s, L"dBotElevation4"), L"-1.50");
  // The mode number is part of the key name, so the plain name stays unwritten.
  EXPECT_EQ(Key(s, L"nSetStyle"), L"<none>");
  // Each mode opens with its own values.
  V_Dlg_AutoAppDJ* slot = nullptr;
  // Mode 4 was the last one closed and mode 1 has type 2, so getting 3 and -3 here shows that the
  // modes do not share values.
  ShowAutoAppDJ(slot, 3);
  Footing f;
  ASSERT_TRUE(GetAutoAppDJValues(slot, f.set, f.bottom, f.ref, f.type));
  EXPECT_EQ(f.type, 3);
  EXPECT_DOUBLE_EQ(f.bottom, -3);
  CloseAutoAppDJ(slot, 3);
}

TEST_F(AutoWindows, FootingWindowStoresWhatWasLastReadNotWhatIsShown) {
  V_Dlg_AutoAppDJ* slot = nullptr;
  Answer(L"3093=-4 3049=#1");
  ShowAutoAppDJ(slot, 4);
  CloseAutoAppDJ(slot, 4);  // changed, no placement: the loaded values stored
  EXPECT_EQ(Key(L"Dlg_AutoAppDJ", L"dBotElevation4"), L"-1.50");
  EXPECT_EQ(Key(L"Dlg_AutoAppDJ", L"nDjStyle4"), L"0");
  // The same answer is given again because the first window dropped it; the only difference this
  // time is the read before closing.
  Answer(L"3093=-4 3049=#1");
  ShowAutoAppDJ(slot, 4);
  Footing f;
  ASSERT_TRUE(GetAutoAppDJValues(slot, f.set, f.bottom, f.ref, f.type));  // one placement
  CloseAutoAppDJ(slot, 4);
  EXPECT_EQ(Key(L"Dlg_AutoAppDJ", L"dBotElevation4"), L"-4.00");
  EXPECT_EQ(Key(L"Dlg_AutoAppDJ", L"nDjStyle4"), L"1");

  // An elevation out of range: the message, no values, nothing read.
  for (const wchar_t* bad : {L"3093=100.5", L"3093=-101"}) {
    // Without clearing, the message logged for 100.5 would also satisfy the check for -101.
    log.clear();
    Answer(bad);
    ShowAutoAppDJ(slot, 1);
    EXPECT_FALSE(GetAutoAppDJValues(slot, f.set, f.bottom, f.ref, f.type));
    EXPECT_TRUE(Logged(L"请输入一个在 -100.00 和 100.00 之间的数字。"));
    CloseAutoAppDJ(slot, 1);
  }
  // The failed reads did not replace the loaded elevation, so closing stored the default -1.50 and
  // not 100.5 or -101.
  EXPECT_EQ(Key(L"Dlg_AutoAppDJ", L"dBotElevation1"), L"-1.50");
  EXPECT_FALSE(GetAutoAppDJValues(nullptr, f.set, f.bottom, f.ref, f.type));
}

TEST_F(AutoWindows, SingleFootingWindowAlwaysPlacesAtTheCentroid) {
  // Seeds the key with 1, so that the 0 returned below can't have come from the settings file.
  WriteSetting(L"Dlg_AutoAppDJ_One", L"nSetStyle", L"1");
  V_Dlg_AutoAppDJ_One* slot = nullptr;
  Answer(L"3093=-2.5 13031=1");
  ShowAutoAppDJOne(slot);
  ASSERT_NE(slot, nullptr);
  EXPECT_FALSE(slot->GetDlgItem(V_Dlg_AutoAppDJ::kCentroid)->IsWindowVisible());
  Footing f;
  ASSERT_TRUE(GetAutoAppDJOneValues(slot, f.set, f.bottom, f.ref, f.type));
  EXPECT_EQ(f.set, 0);
  EXPECT_EQ(f.ref, 0);
  EXPECT_DOUBLE_EQ(f.bottom, -2.5);
  CloseAutoAppDJOne(slot);
  EXPECT_EQ(slot, nullptr);
  // This window writes six decimals, unlike the two decimals of the per-mode window, and its key
  // name differs as well.
  EXPECT_EQ(Key(L"Dlg_AutoAppDJ_One", L"dBotElevat"), L"-2.500000");
  EXPECT_EQ(Key(L"Dlg_AutoAppDJ_One", L"nSetStyle"), L"1");  // kept as stored
  // Closed with a value that does not read: nothing written.
  Answer(L"3093=-200");
  ShowAutoAppDJOne(slot);
  CloseAutoAppDJOne(slot);
  EXPECT_EQ(Key(L"Dlg_AutoAppDJ_One", L"dBotElevat"), L"-2.500000");
}

TEST_F(AutoWindows, PierWindowFillsMissingPositionsAndFollowsItsControls) {
  // One key holds five comma-separated positions: type, rs, maximum length, width and height. Only
  // two are given here, so the other three fall back to 2.0, and closing writes back all five.
  WriteSetting(L"Dlg_AutoAppZD_One", L"nZdStyle", L"1,1.2");
  V_Dlg_AutoAppZD_One* slot = nullptr;
  Answer(L"-");
  ShowAutoAppZDOne(slot);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->m_values.type, 1);  // lower pier
  EXPECT_DOUBLE_EQ(slot->m_values.rs, 1.2);
  EXPECT_DOUBLE_EQ(slot->m_values.maxLength, 2.0);
  EXPECT_DOUBLE_EQ(slot->m_values.maxHeight, 2.0);
  CloseAutoAppZDOne(slot);
  EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(Key(L"Dlg_AutoAppZD_One", L"nZdStyle"), L"1,1.20,2.000,2.000,2.000");

  // A change of a control reaches the values at once; no range checks.
  Answer(L"3356=25 3347=#0 3355=0.01");
  ShowAutoAppZDOne(slot);
  EXPECT_DOUBLE_EQ(slot->m_values.maxLength, 25);
  EXPECT_EQ(slot->m_values.type, 0);
  EXPECT_DOUBLE_EQ(slot->m_values.rs, 0.01);
  CloseAutoAppZDOne(slot);
  EXPECT_EQ(Key(L"Dlg_AutoAppZD_One", L"nZdStyle"), L"0,0.01,25.000,2.000,2.000");
  EXPECT_FALSE(Logged(L"请输入"));
  // Further positions are ignored.
  const PierAutoValues v = ParsePierAutoValues(L"0,1.1,1.5,1.6,0.9,7");
  EXPECT_DOUBLE_EQ(v.maxWidth, 1.6);
  EXPECT_DOUBLE_EQ(v.maxHeight, 0.9);
}

TEST_F(AutoWindows, StoreyHeightsAreTheNodeElevations) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  // The working database is shared by the whole process, so nodes left by another test would add
  // heights to the list.
  db->Clear();
  drawing::Current().Reset();
  // The nodes are added out of order, yet item 0 is 0 and item 1 is 3600, so the list is
  // ascending. 3600 and 3600.4 both read "3.60" in metres and give one height, 3600.
  for (double z : {3600.0, 0.0, 3600.4}) {
    auto* node = new V_qelAppNode;
    node->rec.z = z;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, node, id, 0);
  }
  // The window is found by its command name rather than through a slot pointer, so opening,
  // reading and closing must use the same name.
  const wchar_t* command = L"dravo_app_node";
  StoreyHeightIndex() = 5;  // not an item: the first is selected
  Answer(L"-");
  ShowStoreyHeightWindow(command);
  double height = 0;
  ASSERT_TRUE(GetStoreyHeight(command, height));
  EXPECT_DOUBLE_EQ(height, 0);
  CloseStoreyHeightWindow(command);
  // Closing writes the selected item back to the index, replacing the 5 that matched no item.
  EXPECT_EQ(StoreyHeightIndex(), 0);

  Answer(L"3000=#1");
  ShowStoreyHeightWindow(command);
  ASSERT_TRUE(GetStoreyHeight(command, height));
  EXPECT_DOUBLE_EQ(height, 3600);
  CloseStoreyHeightWindow(command);
  EXPECT_EQ(StoreyHeightIndex(), 1);
  // The next window shows "0.00", "3.60" and the remembered second item.
  Answer(L"-");
  ShowStoreyHeightWindow(command);
  EXPECT_TRUE(GetStoreyHeight(command, height));
  EXPECT_DOUBLE_EQ(height, 3600);
  CloseStoreyHeightWindow(command);
  EXPECT_FALSE(GetStoreyHeight(command, height));  // no window
  // The index and the database outlive this test, so both are reset for whatever runs next in the
  // process.
  StoreyHeightIndex() = -1;
  db->Clear();
}

TEST_F(AutoWindows, BeamFootingWindowsDefaultsRangesAndTwoDecimals) {
  V_Dlg_AppDJ_DouBeam* two = nullptr;
  Answer(L"-");
  OpenTwoBeamFootingWindow(two);
  ASSERT_NE(two, nullptr);
  int centre = 9, ref = 9, thick = 0, h1 = 0, w1 = 0, h2 = 0, w2 = 0;
  double bottom = 0;
  ASSERT_EQ(GetTwoBeamFootingValues(two, centre, bottom, ref, thick, h1, w1, h2, w2), 1);
  EXPECT_EQ(centre, 0);
  EXPECT_EQ(ref, 1);
  EXPECT_DOUBLE_EQ(bottom, -1.5);
  // Thickness comes first, then height and width for the first beam and for the second.
  EXPECT_EQ(std::vector<int>({thick, h1, w1, h2, w2}), std::vector<int>({400, 800, 600, 800, 600}));
  CloseTwoBeamFootingWindow(two);
  EXPECT_EQ(two, nullptr);

  V_Dlg_AppDJ_OneBeam* one = nullptr;
  // The elevation is acceptable and only the thickness is below 300, which shows that one bad
  // field fails the whole read.
  Answer(L"3093=-2.346 3001=250");
  OpenOneBeamFootingWindow(one);
  EXPECT_EQ(GetOneBeamFootingValues(one, centre, bottom, ref, thick, h1, w1), 0);  // thickness 250 refused
  EXPECT_TRUE(Logged(L"请输入一个在 300 和 10000 之间的数字。"));
  // The refused window stays open, so correcting the one field is enough for the next read to
  // succeed with the elevation typed earlier.
  one->SetDlgItemText(V_Dlg_AppDJ_BeamBase::kThickness, L"500");
  ASSERT_EQ(GetOneBeamFootingValues(one, centre, bottom, ref, thick, h1, w1), 1);
  CloseOneBeamFootingWindow(one);
  EXPECT_EQ(Key(L"Dlg_AppDJ_OneBeam", L"dBotElevation"), L"-2.35");
  EXPECT_EQ(Key(L"Dlg_AppDJ_OneBeam", L"m_nThick"), L"500");
  Answer(L"-");
  OpenOneBeamFootingWindow(one);
  ASSERT_EQ(GetOneBeamFootingValues(one, centre, bottom, ref, thick, h1, w1), 1);
  EXPECT_DOUBLE_EQ(bottom, -2.35);  // typed with three decimals, back with two
  CloseOneBeamFootingWindow(one);
}

TEST_F(AutoWindows, ExtensionLengthStoresWhatWasHandedOut) {
  V_Dlg_Fbeam_Stretch* slot = nullptr;
  long length = -1;
  // With no window open the getter returns 0 instead of using the null slot.
  EXPECT_EQ(GetExtensionLength(slot, length), 0);
  Answer(L"3001=10001");
  OpenExtensionLengthWindow(slot);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(GetExtensionLength(slot, length), 0);
  EXPECT_TRUE(Logged(L"请输入一个在 0 和 10000 之间的数字。"));
  slot->SetDlgItemText(V_Dlg_Fbeam_Stretch::kLength, L"2500");
  ASSERT_EQ(GetExtensionLength(slot, length), 1);
  EXPECT_EQ(length, 2500);
  slot->SetDlgItemText(V_Dlg_Fbeam_Stretch::kLength, L"3000");  // typed, never used
  CloseExtensionLengthWindow(slot);
  EXPECT_EQ(slot, nullptr);
  // 2500 was the last length handed out by a successful read; the 3000 typed afterwards is dropped
  // on closing.
  EXPECT_EQ(Key(L"Dlg_FBamStretch", L"m_lStretch"), L"2500");
  Answer(L"-");
  OpenExtensionLengthWindow(slot);
  ASSERT_EQ(GetExtensionLength(slot, length), 1);
  EXPECT_EQ(length, 2500);
  CloseExtensionLengthWindow(slot);
}

}  // namespace auto_placement_windows_test
