// Member search of the tool panel, the saved view and the elapsed time of a run.
#include <gtest/gtest.h>

#include <string>

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "ui/QControlBar.h"
#include "model/CBaseModel.h"
#include "shell/ResultPanelBase.h"
#include "session/ElapsedTime.h"
#include "shell/OutputDialogs.h"
#include "shell/ResultPanels.h"
#include "session/ViewState.h"

namespace {

std::uint64_t OnLayer(const wchar_t* name) {
  huxLayer l;
  l.SetName(name);
  std::uint64_t id = 0;
  GraphicFunc::SetLayer(l, 1, &id);
  GraphicFunc::SetCurrentLayer(id);
  return id;
}

// A storey-plan member: type and number as the plan tags them.
std::uint64_t PlanMember(int type, int number) {
  std::uint64_t id = 0;
  GraphicFunc::AddCircle2d(number * 1000.0, type * 1000.0, 100.0, &id);
  huxXDataArray items;
  items.Add(huxXData(type));
  items.Add(huxXData(number));
  GraphicFunc::SetXDatasetAt(id, L"StPlan", items);
  return id;
}

// Columns and walls compare the number as entered; every other kind compares number - 1.
TEST(MemberSearch, ColumnsAndWallsByTheNumberAsEntered) {
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(1);
  OnLayer(L"钢柱");
  const std::uint64_t column3 = PlanMember(11, 3);
  OnLayer(L"混凝土墙");  // no "砼墙" layer: the concrete walls are on this one
  const std::uint64_t wall3 = PlanMember(1, 3);
  OnLayer(L"砖墙");
  const std::uint64_t brick5 = PlanMember(1, 5);
  OnLayer(L"板元");
  const std::uint64_t stray = PlanMember(11, 4);  // a column number on a layer not searched
  GraphicFunc::CloseCurrentDB();
  struct Row {
    int kind, number;
    std::uint64_t found;  // 0 none
  };
  const Row rows[] = {{0, 3, column3}, {0, 2, 0}, {0, 4, 0}, {1, 3, wall3}, {1, 5, brick5}, {1, 4, 0}};
  for (const Row& r : rows) {
    g_nSearchKind = r.kind;
    g_nSearchNumber = r.number;
    CommandFunc::SetSelectSet(huxSelection());
    EXPECT_EQ(ZoomToMember(), r.found != 0 ? 1 : 0) << r.kind << " " << r.number;
    if (r.found != 0) {
      ASSERT_EQ(CommandFunc::GetSelectSetIds().size(), 1u);
      EXPECT_EQ(CommandFunc::GetSelectSetIds()[0], r.found);
    }
  }
  (void)stray;
  // With a "砼墙" layer the concrete walls are searched there instead.
  GraphicFunc::OpenCurrentDB(1);
  OnLayer(L"砼墙");
  const std::uint64_t wall7 = PlanMember(1, 7);
  OnLayer(L"混凝土墙");
  PlanMember(1, 8);
  GraphicFunc::CloseCurrentDB();
  g_nSearchKind = 1;
  g_nSearchNumber = 7;
  EXPECT_EQ(ZoomToMember(), 1);
  EXPECT_EQ(CommandFunc::GetSelectSetIds()[0], wall7);
  g_nSearchNumber = 8;
  EXPECT_EQ(ZoomToMember(), 0);
  GraphicFunc::ClearCurrentMdl();
}

// Beside the drawing options a result panel takes the beam style and the contour forms.
TEST(ResultPanels, ResultPanelTakesTheDrawingOptions) {
  CZiziRedave drawer;
  CBaseModel model;
  g_pDrawer = &drawer;
  g_pCurModel = &model;
  ResetResultPanels();
  ShowToolPanel(1);
  ShowResultPanel(13);
  auto* panel = dynamic_cast<CResultPanelBase*>(g_pResultDlg);
  ASSERT_NE(panel, nullptr);
  drawer.nBeamDrawStyle = 0;
  drawer.printer->bIsoline = 1;
  drawer.printer->bIsolineValue = 1;
  drawer.printer->bCloud = 0;
  panel->m_nCloud = 1;
  SyncResultPanelFromOptions();
  EXPECT_EQ(panel->m_nBeamStyle, 0);
  EXPECT_EQ(panel->m_nIsolines, 1);
  EXPECT_EQ(panel->m_nIsolineValues, 1);
  EXPECT_EQ(panel->m_nCloud, 0);
  // The internal-force panel takes the beam style only.
  ShowResultPanel(17);
  panel = dynamic_cast<CResultPanelBase*>(g_pResultDlg);
  ASSERT_NE(panel, nullptr);
  panel->m_nIsolines = 0;
  drawer.nBeamDrawStyle = 1;
  panel->m_nBeamStyle = 0;
  SyncResultPanelFromOptions();
  EXPECT_EQ(panel->m_nBeamStyle, 1);
  EXPECT_EQ(panel->m_nIsolines, 0);
  // Without a tool panel nothing is copied.
  ShowToolPanel(0);
  drawer.nBeamDrawStyle = 0;
  SyncResultPanelFromOptions();
  EXPECT_EQ(panel->m_nBeamStyle, 1);
  ResetResultPanels();
  g_pDrawer = nullptr;
  g_pCurModel = nullptr;
}

// Host calls around the bars: a new bar floats unmanaged and is adjusted (1 result, 0 tool); a
// hidden bar of the kind shown is shown again with its dialog kept.
TEST(ResultPanels, BarsFloatAndHiddenBarsComeBack) {
  CZiziRedave drawer;
  CBaseModel model;
  g_pDrawer = &drawer;
  g_pCurModel = &model;
  ResetResultPanels();
  auto count = [](const std::wstring& call) {
    int n = 0;
    for (const std::wstring& l : vezahost::CallLog())
      if (l.find(call) != std::wstring::npos) ++n;
    return n;
  };
  vezahost::ResetState();
  ShowResultPanel(25);
  ASSERT_NE(g_pResultBar, nullptr);
  EXPECT_EQ(g_pResultBar->m_nFloatingMode, 0);
  EXPECT_EQ(g_pResultBar->m_nAdjustMode, 1);
  EXPECT_EQ(g_pResultBar->GetZonalStamp(), 4);
  ShowToolPanel(3);
  ASSERT_NE(g_pToolBar, nullptr);
  EXPECT_EQ(g_pToolBar->m_nAdjustMode, 0);
  EXPECT_EQ(g_pToolBar->GetZonalStamp(), 2);
  EXPECT_EQ(count(L"QEnsureFloatingVisual"), 2);

  CDialog* result = g_pResultDlg;
  CDialog* tool = g_pToolDlg;
  QShowControlBar(g_pResultBar, FALSE);
  QShowControlBar(g_pToolBar, FALSE);
  ShowResultPanel(25);
  ShowToolPanel(3);
  EXPECT_TRUE(QIsVisible(g_pResultBar));
  EXPECT_TRUE(QIsVisible(g_pToolBar));
  EXPECT_EQ(g_pResultDlg, result);
  EXPECT_EQ(g_pToolDlg, tool);
  EXPECT_EQ(count(L"QEnsureFloatingVisual"), 3);  // not for the tool kind already shown
  ResetResultPanels();
  g_pDrawer = nullptr;
  g_pCurModel = nullptr;
}

TEST(ViewState, RestoredRenderModeOrThePlanOfTheExtents) {
  g_SavedViewState.bStored = 0;
  GraphicFunc::SetW3nRendMode(3);
  EXPECT_EQ(RestoreViewState(), 0);
  EXPECT_EQ(GraphicFunc::GetW3nRendMode(), 1);
  GraphicFunc::SetW3nRendMode(2);
  EXPECT_EQ(SaveViewState(), 1);
  GraphicFunc::SetW3nRendMode(1);
  EXPECT_EQ(RestoreViewState(), 1);
  EXPECT_EQ(GraphicFunc::GetW3nRendMode(), 2);
  g_SavedViewState.bStored = 0;
}

TEST(ElapsedTime, AcrossTheWrapOfTheTickCounter) {
  // Started 4.096 s before the 32-bit counter wrapped, now 4.096 s after it.
  EXPECT_EQ(TicksSince(0xFFFFF000u, 0x00001000u), 8192u);
  EXPECT_EQ(std::wstring(FormatElapsedTicks(TicksSince(0xFFFFF000u, 0x00001000u)).GetString()), L" 0:00:08.19");
  EXPECT_EQ(TicksSince(1000u, 3724500u), 3723500u);
}

}  // namespace
