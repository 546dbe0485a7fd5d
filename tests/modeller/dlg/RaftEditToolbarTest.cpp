// The raft edit tool bar: the method and object it starts with, which clicks restart the edit
// command, the controls each method enables, the shared values it sets and what closing stores.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "dlg/DlgTextValues.h"
#include "ops/V_Dlg_EditRaft.h"
#include "entities/MemberKinds.h"
#include "graphics/DrawingDatabase.h"
#include "hostapi/VezaHost.h"
#include "ops/clsAppRaftEdit.h"
#include "session/ModellerGlobals.h"
#include "ui/DialogDriver.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace raft_edit_toolbar_test {

std::vector<std::wstring> g_started;

// The commands the bar starts, by name.
void Record(const wchar_t* name, WPARAM, LPARAM) { g_started.push_back(name); }

class RaftEditToolbar : public ::testing::Test {
 protected:
  void SetUp() override {
    m_runner = SetRaftEditCommandRunner(&Record);
    headless::ClearAnswers();
    m_dir = veza_test::PrivateTemp() / ("raft_edit_bar_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
    m_saved = g_SettingsIniPath;
    g_SettingsIniPath = (m_dir / "Dravo_0").wstring().c_str();
    std::filesystem::remove(m_dir / "Dravo_0");
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    Db()->Clear();
    drawing::Current().Reset();
    g_started.clear();
  }
  void TearDown() override {
    CloseRaftEditToolbar();
    SetRaftEditCommandRunner(m_runner);
    headless::SetLogSink({});
    headless::ClearAnswers();
    Db()->Clear();
    drawing::Current().Reset();
    g_SettingsIniPath = m_saved;
    std::filesystem::remove_all(m_dir);
  }
  static w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }
  static void AddMainRaft() {
    auto* raft = new V_qelAppRaft;
    raft->rec.lID = 1;
    raft->rec.nMainRaftId = -1;
    raft->SetOutlinePoints({{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}});
    w3nUniqueID id;
    AddEntityByKind(kKindRaft, raft, id, 1);
  }
  static V_Dlg_EditRaft* Bar() { return RaftEditToolbarSlot(); }
  static bool Enabled(int id) { return Bar()->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  static void Click(int id) { ASSERT_TRUE(ui::PressButton(Bar(), id)) << id; }
  bool Logged(const std::wstring& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::wstring::npos) return true;
    return false;
  }
  std::vector<std::wstring> log;

 private:
  RaftEditCommandRunner m_runner = nullptr;
  std::filesystem::path m_dir;
  CString m_saved;
};

using W = V_Dlg_EditRaft;

TEST_F(RaftEditToolbar, OpensOnTheOutLengthAndRestartsOnlyOnAChange) {
  AddMainRaft();
  g_RaftEditDistance = 2000;
  RaftEditCommand();
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(Bar()->GetCheckedRadioButton(W::kMethod0, W::kMethodLast), W::kMethod0 + 2);  // "外挑长度"
  EXPECT_EQ(Bar()->GetCheckedRadioButton(W::kObject0, W::kObjectLast), W::kObject0);      // "全部(自动判断)"
  EXPECT_EQ(g_started, (std::vector<std::wstring>{L"dravo_raft_edit_outlennew"}));
  EXPECT_TRUE(Bar()->GetDlgItem(W::kLegendWait)->IsWindowVisible());
  EXPECT_FALSE(Enabled(W::kAdd));
  EXPECT_EQ(g_RaftEditRegionKind, 7);
  CString length;
  Bar()->GetDlgItemText(W::kOutLength, length);
  EXPECT_EQ(length, L"2000");

  g_started.clear();
  Click(W::kMethod0);      // "点点连接"
  Click(W::kMethod0);      // the same again: the link command goes on
  Click(W::kMethod0 + 4);  // "移动"
  Click(W::kMethod0 + 4);  // restarted every time
  EXPECT_EQ(g_started, (std::vector<std::wstring>{L"dravo_raft_edit_linkptnew", L"dravo_raft_move", L"dravo_raft_move"}));
  EXPECT_FALSE(Enabled(W::kObject0 + 3));  // the objects locked for move, copy and mirror
  EXPECT_FALSE(Bar()->GetDlgItem(W::kLegendWait)->IsWindowVisible());
  Click(W::kMethod0 + 3);  // "区域编辑": add and cut offered, the objects free again
  EXPECT_TRUE(Enabled(W::kAdd));
  EXPECT_TRUE(Enabled(W::kCut));
  EXPECT_TRUE(Enabled(W::kObject0 + 3));
  Click(W::kCut);
  EXPECT_EQ(g_RaftEditOperation, 0);
  Click(W::kObject0 + 3);  // "加厚区": a new object restarts the region edit with its filter
  EXPECT_EQ(g_started.back(), L"dravo_raft_edit_regionnew");
  EXPECT_EQ(g_RaftEditRegionKind, 2);
  EXPECT_EQ(g_RaftEditPickKind, 2);
  EXPECT_EQ(g_RaftEditOperation, 0);
  Click(W::kMethod0 + 1);  // any other method: add and cut locked
  EXPECT_FALSE(Enabled(W::kAdd));
  ui::SetControlValue(Bar(), W::kOutLength, L"1500");
  EXPECT_EQ(g_RaftEditDistance, 1500);
  // A text that is no whole number (on its way to one, or a typing fault) keeps the distance.
  for (const wchar_t* text : {L"-", L"15x", L"1500.5", L""}) {
    ui::SetControlValue(Bar(), W::kOutLength, text);
    EXPECT_EQ(g_RaftEditDistance, 1500) << text;
  }
}

TEST_F(RaftEditToolbar, ReopenedAfterClosingOnTheMirrorStartsItWithAdd) {
  AddMainRaft();
  WriteSetting(L"V_Dlg_EditRaft", L"VALUE", L"1");  // one field: the object's default
  RaftEditCommand();
  EXPECT_EQ(g_started, (std::vector<std::wstring>{L"dravo_raft_edit_tretchlinenew"}));
  EXPECT_EQ(Bar()->GetCheckedRadioButton(W::kObject0, W::kObjectLast), W::kObject0);
  Click(W::kObject0 + 1);  // "筏板"
  Click(W::kMethod0 + 3);  // "区域编辑"
  Click(W::kCut);
  Click(W::kMethod0 + 6);  // "镜像"
  g_started.clear();
  Click(W::kClose);        // "关闭": stored, the bar gone, the host leaves the edit command
  EXPECT_EQ(Bar(), nullptr);
  EXPECT_EQ(ReadSetting(L"V_Dlg_EditRaft", L"VALUE", L""), L"6,1");
  EXPECT_EQ(g_started.back(), L"dravo_null");

  g_started.clear();
  RaftEditCommand();
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(g_started, (std::vector<std::wstring>{L"dravo_raft_mirror"}));
  EXPECT_TRUE(Bar()->IsDlgButtonChecked(W::kAdd));
  EXPECT_EQ(Bar()->GetCheckedRadioButton(W::kObject0, W::kObjectLast), W::kObject0 + 1);
  EXPECT_EQ(g_RaftEditRegionKind, 0);
  // A second command closes the open bar first: one bar, the stored values of the first.
  V_Dlg_EditRaft* first = Bar();
  RaftEditCommand();
  EXPECT_NE(Bar(), nullptr);
  (void)first;
  EXPECT_EQ(RaftEditLifeCleaner(), 1);
  EXPECT_EQ(Bar(), nullptr);
}

TEST_F(RaftEditToolbar, WithoutARaftNothingOpens) {
  RaftEditCommand();
  EXPECT_EQ(Bar(), nullptr);
  EXPECT_TRUE(Logged(L"工程中没有筏板或防水板，不能应用此功能!"));
  EXPECT_TRUE(g_started.empty());
}

// The old region edit window stands on the host's active view; "切割" and "增补" give the
// activation back to the main window, where the region is picked.
TEST_F(RaftEditToolbar, RegionEditWindowStandsOnTheViewAndHandsTheActivationBack) {
  using W = V_Dlg_Raft_Edit_Region;
  W* panel = OpenRegionEditPanel();
  ASSERT_NE(panel->GetSafeHwnd(), nullptr);
  EXPECT_EQ(::GetParent(panel->GetSafeHwnd()), QGetActiveViewhWnd());
  for (int id : {W::kCut, W::kAdd}) {
    ::SetActiveWindow(panel->GetSafeHwnd());
    ASSERT_EQ(::GetActiveWindow(), panel->GetSafeHwnd());
    ASSERT_TRUE(ui::PressButton(panel, id));
    EXPECT_EQ(::GetActiveWindow(), QGetMainhWnd()) << id;
  }
  panel->DestroyWindow();
  delete panel;
}

}  // namespace raft_edit_toolbar_test
