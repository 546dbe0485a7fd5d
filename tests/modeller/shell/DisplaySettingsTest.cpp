// The display settings of the member layers and the help command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/MemberEntities.h"
#include "data/MemberLabels.h"
#include "dlg/CDlgShowRaft.h"
#include "dlg/V_Dlg_Show_Setting.h"
#include "entities/MemberKinds.h"
#include "hostapi/VezaHost.h"
#include "ui/DialogDriver.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/EntityServices.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace display_settings_test {

bool LayerOn(const wchar_t* name) {
  const drawing::Layer* l = drawing::Current().FindLayerByName(name);
  return l != nullptr && l->rec.IsOn();
}

void SetLayerOn(const wchar_t* name, bool on) {
  if (drawing::Layer* l = drawing::Current().FindLayerByName(name)) l->rec.SetOn(on);
}

TEST(DisplaySettings, PostCastStripsFollowTheRaftsAndCancelChangesNothing) {
  headless::ClearAnswers();
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  drawing::Current().Reset();
  w3nUniqueID id;
  auto* node = new V_qelAppNode;
  AddEntityByKind(kKindNode, node, id, 0);
  auto* raft = new V_qelAppRaft;
  raft->rec.nMainRaftId = -1;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 1000.0}}) {
    V_ClsData_CornerPoint c;
    c.ptx = x;
    c.pty = y;
    raft->rec.corners.push_back(c);
  }
  AddEntityByKind(kKindRaft, raft, id, 0);
  auto* strip = new V_qelAppRaftHJD;
  strip->rec.points = {{0, 500, 0}, {1000, 500, 0}};
  AddEntityByKind(0x8000, strip, id, 0);
  w3nInterfaceMgr::Regen();
  SetLayerOn(L"RaftHJD", false);
  SetLayerOn(L"node", false);

  headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
  CommandFunc::RunCommand(L"dravo_show_setting");
  EXPECT_FALSE(LayerOn(L"RaftHJD"));

  // Accepted as opened: the strips come on with the rafts, the nodes stay off.
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  CommandFunc::RunCommand(L"dravo_show_setting");
  EXPECT_TRUE(LayerOn(L"RaftHJD"));
  EXPECT_TRUE(LayerOn(L"raftslab"));
  EXPECT_FALSE(LayerOn(L"node"));

  // Rafts switched off in the dialog take their strips along.
  headless::PushAnswer(headless::Kind::Dialog, L"3006=0 IDOK");
  CommandFunc::RunCommand(L"dravo_show_setting");
  EXPECT_FALSE(LayerOn(L"raftslab"));
  EXPECT_FALSE(LayerOn(L"RaftHJD"));
  headless::ClearAnswers();
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  drawing::Current().Reset();
}

TEST(HelpCommand, ShowsTheHelpFileOnlyWhenItIsThere) {
  TempDir dir;
  std::vector<std::wstring> log;
  headless::SetLogSink([&](const std::wstring& l) { log.push_back(l); });
  const CString saved = g_strInstallDataFolder;
  g_strInstallDataFolder = (dir.win() + L"\\").c_str();
  CommandFunc::RunCommand(L"dravo_FAQ");
  EXPECT_TRUE(log.empty());
  dir.write("VAROZ.chm", "help");
  CommandFunc::RunCommand(L"dravo_FAQ");
  headless::SetLogSink({});
  g_strInstallDataFolder = saved;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(L"VAROZ.chm"), std::wstring::npos) << log[0];
}

class DisplayPages : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    ResetLabelSwitches();
    w3nUniqueID id;
    AddEntityByKind(kKindNode, new V_qelAppNode, id, 0);
    for (int kind : {8, 128, 64, 0x4000, 32, 16, 4, 1024, 4096, 4097, 4098, 4099, 2048, 1, 2, 256, 512, 992, 0x8000})
      SetCurrentLayerByKind(kind);
  }
  void TearDown() override {
    headless::ClearAnswers();
    ResetLabelSwitches();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
};

// The member page's "全选" button reads "全不选" only when the twelve visible boxes are all checked;
// the hidden "圈梁" does not count.
TEST_F(DisplayPages, SelectAllButtonFollowsTheVisibleBoxes) {
  struct Case {
    int cleared;  // index of the switch given 0, -1 none
    const wchar_t* button;
    int stripBox;
  };
  const Case cases[] = {{-1, L"全不选", 1}, {8, L"全选", 0}, {9, L"全不选", 1}, {12, L"全选", 1}};
  for (const Case& c : cases) {
    V_Dlg_ShowGJ page;
    if (c.cleared >= 0) page.m_values[c.cleared] = 0;
    ASSERT_TRUE(page.Create(V_Dlg_ShowGJ::IDD, nullptr));
    CString text;
    page.GetDlgItemText(3046, text);
    EXPECT_EQ(std::wstring(text.GetString()), c.button) << c.cleared;
    EXPECT_EQ(static_cast<int>(page.IsDlgButtonChecked(3011)), c.stripBox) << c.cleared;
    page.DestroyWindow();
  }
}

// "反选" inverts the hidden "圈梁" too, so that the wall-beam layer follows on OK; a strip layer
// hidden in the drawing opens unchecked and is switched on by the inversion.
TEST_F(DisplayPages, InvertTakesTheHiddenRingBeamAlong) {
  for (const wchar_t* strip : {L"TJ", L"TJ_BRICK", L"TJ_MS", L"TJ_BASE"}) SetLayerOn(strip, false);
  headless::PushAnswer(headless::Kind::Dialog, L"3047 IDOK");
  CommandFunc::RunCommand(L"dravo_show_setting");
  for (const wchar_t* off : {L"dj", L"FBeam", L"raftslab", L"RaftHJD", L"WaterproofSlab", L"dais", L"pile", L"column",
                             L"LBeam", L"QBeam", L"node", L"grid", L"wall", L"FillWall", L"WallHole"})
    EXPECT_FALSE(LayerOn(off)) << std::wstring(off);
  for (const wchar_t* on : {L"TJ", L"TJ_BRICK", L"TJ_MS", L"TJ_BASE"}) EXPECT_TRUE(LayerOn(on)) << std::wstring(on);
  // "全选" after the inversion: every box checked again, the ring beam included.
  headless::PushAnswer(headless::Kind::Dialog, L"3046 IDOK");
  CommandFunc::RunCommand(L"dravo_show_setting");
  EXPECT_TRUE(LayerOn(L"QBeam"));
  EXPECT_TRUE(LayerOn(L"dj"));
}

// The section-label page starts cleared after loading; its boxes reach the switches only on OK.
TEST_F(DisplayPages, SectionLabelSwitchesChangeOnlyOnOk) {
  {
    V_Dlg_ShowSection page;
    ASSERT_TRUE(page.Create(V_Dlg_ShowSection::IDD, nullptr));
    CString text;
    page.GetDlgItemText(3046, text);
    EXPECT_EQ(std::wstring(text.GetString()), L"全选");
    for (int id : V_Dlg_ShowSection::kBoxIds) EXPECT_EQ(page.IsDlgButtonChecked(id), 0u) << id;
    page.DestroyWindow();
  }
  // Cancel after changes on both pages: layers and switches as they were.
  headless::PushAnswer(headless::Kind::Dialog, L"3106=0 截面信息:3046 IDCANCEL");
  CommandFunc::RunCommand(L"dravo_show_setting");
  EXPECT_TRUE(LayerOn(L"dj"));
  for (int s : g_SectionLabelSwitches) EXPECT_EQ(s, 0);

  // Piles and tie beams on, then the inversion: the other six (the hidden raft's too) on.
  struct Case {
    const wchar_t* answer;
    int switches[8];  // footing, beam, raft, cap, pile, pier, tie beam, strip
  };
  const Case cases[] = {
      {L"截面信息:3008=1 截面信息:3010=1 IDOK", {0, 0, 0, 0, 1, 0, 1, 0}},
      {L"截面信息:3047 IDOK", {1, 1, 1, 1, 0, 1, 0, 1}},
      {L"截面信息:3046 IDOK", {1, 1, 1, 1, 1, 1, 1, 1}},
      {L"截面信息:3046 IDOK", {0, 0, 0, 0, 0, 0, 0, 0}},  // all were on: the button reads "全不选"
  };
  for (const Case& c : cases) {
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    CommandFunc::RunCommand(L"dravo_show_setting");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(g_SectionLabelSwitches[i], c.switches[i]) << std::wstring(c.answer) << " " << i;
  }
  EXPECT_TRUE(LayerOn(L"dj"));
}

// ---- the raft display bar ----

class RaftBar : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    w3nInterfaceMgr::ClearSelectObjects();
  }
  void TearDown() override {
    if (g_pRaftBar != nullptr) QCloseWindow(g_pRaftBar);
    headless::ClearAnswers();
    w3nInterfaceMgr::ClearSelectObjects();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  // A square region of side 1000 at x0: main slab (parent -1) or a sub-region of slab 1.
  static V_qelAppRaft* AddRegion(double x0, int parent, int level, int thick) {
    auto* raft = new V_qelAppRaft;
    raft->rec.nMainRaftId = parent;
    raft->rec.nCeng = level;
    raft->rec.thick = thick;
    for (auto [x, y] : {std::pair{x0, 0.0}, {x0 + 1000.0, 0.0}, {x0 + 1000.0, 1000.0}, {x0, 1000.0}}) {
      V_ClsData_CornerPoint c;
      c.ptx = x;
      c.pty = y;
      raft->rec.corners.push_back(c);
    }
    w3nUniqueID id;
    AddEntityByKind(kKindRaft, raft, id, 0);
    return raft;
  }
  struct Temp {
    std::uint32_t colour;
    double x0;
  };
  // The temporary polylines in drawing order: colour and first x.
  static std::vector<Temp> TempOutlines() {
    std::vector<Temp> out;
    for (const drawing::Entity& e : drawing::Current().entities)
      if (e.xdata.count(L"W3NTMP") != 0 && e.kind == huxEntityKind::PolyCurve2d && !e.verts.empty()) {
        EXPECT_TRUE(e.closed);
        EXPECT_EQ(e.verts.size(), 4u);
        out.push_back({e.color.GetCOLORREF(), e.verts[0].x});
      }
    return out;
  }
  static std::vector<w3nUniqueID> Selected() { return w3nInterfaceMgr::GetSelectObjects(); }
};

// Three regions take the scale's colours at 0, 1/4 and 2/4 (blue, cyan, green) in rows and
// outlines; choosing rows outlines the chosen one in white, the one before again in its colour.
TEST_F(RaftBar, RegionsInTheirColoursAndTheChosenOneInWhite) {
  V_qelAppRaft* slab = AddRegion(0, -1, 0, 500);
  V_qelAppRaft* zone = AddRegion(2000, 1, 2, 300);
  V_qelAppRaft* thinned = AddRegion(4000, 1, 3, -1);
  headless::PushAnswer(headless::Kind::Dialog, L"-");
  ShowRaftBar();
  ASSERT_NE(g_pRaftPage, nullptr);
  ASSERT_NE(g_pRaftBar, nullptr);
  CListBoxColorPickerST& list = g_pRaftPage->m_list;
  const std::uint32_t blue = 0xFF0000, cyan = 0xFFFF00, green = 0x00FF00, white = 0xFFFFFF;
  struct Row {
    const wchar_t* text;
    std::uint32_t colour;
    V_qelAppRaft* region;
  };
  const Row rows[] = {{L"主板", blue, slab}, {L"加厚区", cyan, zone}, {L"减薄区-顶平\t", green, thinned}};
  ASSERT_EQ(list.GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    CString text;
    list.GetItemText(i, text);
    EXPECT_EQ(std::wstring(text.GetString()), rows[i].text) << i;
    EXPECT_EQ(list.GetItemColor(i), rows[i].colour) << i;
    EXPECT_EQ(list.GetItemValue(i), reinterpret_cast<DWORD_PTR>(rows[i].region)) << i;
  }
  std::vector<Temp> temp = TempOutlines();
  ASSERT_EQ(temp.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(temp[i].colour, rows[i].colour) << i;
    EXPECT_EQ(temp[i].x0, 2000.0 * i) << i;
  }
  EXPECT_EQ(Selected(), (std::vector<w3nUniqueID>{slab->Getid(), zone->Getid(), thinned->Getid()}));

  ASSERT_TRUE(ui::ApplyDialogAnswer(g_pRaftPage, L"3069=#1"));
  temp = TempOutlines();
  ASSERT_EQ(temp.size(), 4u);
  EXPECT_EQ(temp[3].colour, white);
  EXPECT_EQ(temp[3].x0, 2000.0);
  EXPECT_EQ(Selected(), std::vector<w3nUniqueID>{zone->Getid()});

  ASSERT_TRUE(ui::ApplyDialogAnswer(g_pRaftPage, L"3069=#2"));
  temp = TempOutlines();
  ASSERT_EQ(temp.size(), 6u);
  EXPECT_EQ(temp[4].colour, white);
  EXPECT_EQ(temp[4].x0, 4000.0);
  EXPECT_EQ(temp[5].colour, cyan);  // the first choice again in its own colour
  EXPECT_EQ(temp[5].x0, 2000.0);
  EXPECT_EQ(Selected(), std::vector<w3nUniqueID>{thinned->Getid()});

  // Closing clears the temporary graphics, the selection and both globals.
  QCloseWindow(g_pRaftBar);
  EXPECT_EQ(g_pRaftBar, nullptr);
  EXPECT_EQ(g_pRaftPage, nullptr);
  EXPECT_TRUE(TempOutlines().empty());
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(CloseRaftBar(), 1);  // no bar left: nothing to close
}

// Without raft regions (or without a drawing's groups) the list is empty and nothing is drawn;
// the next command's start closes the bar through the command-life cleaner.
TEST_F(RaftBar, NoRegionsNoRowsAndTheNextCommandClosesTheBar) {
  w3nUniqueID id;
  AddEntityByKind(kKindNode, new V_qelAppNode, id, 0);
  headless::PushAnswer(headless::Kind::Dialog, L"-");
  EXPECT_EQ(kovcmd::ExecuteTopLevel(L"dravo_raft_show"), kovcmd::RunStatus::Ok);
  ASSERT_NE(g_pRaftPage, nullptr);
  EXPECT_EQ(g_pRaftPage->m_list.GetCount(), 0);
  EXPECT_TRUE(TempOutlines().empty());
  kovcmd::ExecuteTopLevel(L"t");
  EXPECT_EQ(g_pRaftBar, nullptr);
  EXPECT_EQ(g_pRaftPage, nullptr);
}

}  // namespace display_settings_test
