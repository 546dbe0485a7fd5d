// Operations shared by the result panels, on a stand-in panel driven as a user would.
#include <gtest/gtest.h>

#include <string>

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "session/AnalysisStatus.h"
#include "shell/ResultPanelBase.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

namespace {

// Drives the shared panel base class through a small derived panel, to check when Apply redraws,
// when it just switches layers, and how the result list is filled. Answers go into the panel's
// controls, and pressing button 3 carries them to the drawer's decimals, printer and layer flags.
// A redraw runs the panel's draw command, which the fixture binds to a counting function, so
// s_drawRuns tells whether one happened. The fixture starts panel and drawer in agreement, and a
// test then introduces the difference it is about.
constexpr UINT kStandInPanelTemplate = 29901;
int s_drawRuns = 0;
void StandInDraw() { ++s_drawRuns; }

// Maps three drawing options to controls; the other ids keep their defaults. The ids must also
// appear in the template registered below.
DrawOptionIds StandInIds() {
  DrawOptionIds ids;
  ids.edges = 15202;
  ids.values = 15203;
  ids.decimals = 15204;
  return ids;
}

class StandInResultPanel : public CResultPanelBase {
 public:
  StandInResultPanel() : CResultPanelBase(kStandInPanelTemplate, StandInIds()) {
    // A new panel is built for each test, but the static initialiser registers the template once
    // per process, and before Create asks for it by id.
    static const bool registered = [] {
      using ui::CtlKind;
      ui::DialogTemplate tpl;
      tpl.id = kStandInPanelTemplate;
      tpl.items = {{15060, CtlKind::ListCtrl, L"", LVS_REPORT},
                   {15004, CtlKind::Button, L"单工况", BS_AUTORADIOBUTTON | WS_GROUP},
                   {15005, CtlKind::Button, L"基本组合", BS_AUTORADIOBUTTON},
                   {15007, CtlKind::Button, L"标准组合", BS_AUTORADIOBUTTON},
                   {15009, CtlKind::Button, L"准永久组合", BS_AUTORADIOBUTTON},
                   {15201, CtlKind::Button, L"等值线", BS_AUTOCHECKBOX},
                   {15267, CtlKind::Button, L"云图", BS_AUTOCHECKBOX},
                   {15202, CtlKind::Button, L"单元边线", BS_AUTOCHECKBOX},
                   {15203, CtlKind::Button, L"数值", BS_AUTOCHECKBOX},
                   {15204, CtlKind::Edit, L"", 0},
                   {15256, CtlKind::Button, L"指定界限绘制", 0},
                   {3, CtlKind::Button, L"应用", 0},
                   {15087, CtlKind::Button, L"关闭", 0}};
      ui::RegisterDialogTemplate(tpl);
      return true;
    }();
    (void)registered;
  }
  // Group and name joined by an underscore; it must match the registration in SetUp or a redraw
  // would not reach the counter.
  CString DrawCommand() const override { return L"ZoroZari_StandInDraw"; }
};

class ResultPanelBase : public ::testing::Test {
 protected:
  void SetUp() override {
    kovcmd::ResetFramework();
    // Has to follow the framework reset, which would drop the command again.
    ASSERT_EQ(CommandFunc::AddCommand(L"ZoroZari", L"StandInDraw", &StandInDraw, 0), 0);
    s_drawRuns = 0;
    m_savedDrawer = g_pDrawer;
    m_savedModel = g_pCurModel;
    g_pDrawer = &m_drawer;
    g_pCurModel = &m_model;
    g_bRedrawAll = 0;
    // The drawer as the panel was opened on it: decimals 1, isolines and cloud drawn and shown.
    m_drawer.nDecimals = 1;
    m_drawer.printer->bIsoline = 1;
    m_drawer.printer->bCloud = 1;
    m_drawer.layer->nShowIsolines = 1;
    m_drawer.layer->nShowCloud = 1;
    m_drawer.layer->nShowPlateElements = 1;
    m_drawer.layer->nShowValues1 = 1;
    // Matches the isoline and cloud flags given to the drawer above; a mismatch would give Apply
    // something to do before a test changes anything.
    m_panel.m_nIsolines = 1;
    m_panel.m_nCloud = 1;
    ASSERT_TRUE(m_panel.Create(kStandInPanelTemplate, nullptr));
    m_panel.ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    // The window is destroyed while the drawer and model it works on are still the current ones.
    m_panel.DestroyWindow();
    g_pDrawer = m_savedDrawer;
    g_pCurModel = m_savedModel;
    g_bRedrawAll = 0;
    kovcmd::ResetFramework();
  }
  CZiziRedave m_drawer;
  CBaseModel m_model;
  StandInResultPanel m_panel;
  CZiziRedave* m_savedDrawer = nullptr;
  CBaseModel* m_savedModel = nullptr;
};

TEST_F(ResultPanelBase, ApplyWithNothingChangedRunsNothing) {
  ASSERT_TRUE(ui::ApplyDialogAnswer(&m_panel, L"3"));
  EXPECT_EQ(s_drawRuns, 0);
  EXPECT_EQ(m_panel.m_bRedrawNeeded, 0);
  EXPECT_EQ(m_panel.m_bLayersChanged, 0);
  EXPECT_EQ(g_bRedrawAll, 0);
}

TEST_F(ResultPanelBase, DecimalsRedrawIsolinesOffOnlyHidesTheirLayers) {
  // The decimals go from 1 to 2, which changes drawn text and so needs a full redraw. Isolines
  // that are already drawn can be hidden through their layer alone.
  ASSERT_TRUE(ui::ApplyDialogAnswer(&m_panel, L"15204=2 3"));
  EXPECT_EQ(s_drawRuns, 1);
  EXPECT_EQ(m_drawer.nDecimals, 2);
  EXPECT_EQ(g_bRedrawAll, 1);
  // The counting function does not consume the request, so it is cleared by hand.
  g_bRedrawAll = 0;
  ASSERT_TRUE(ui::ApplyDialogAnswer(&m_panel, L"15201=0 3"));
  EXPECT_EQ(s_drawRuns, 1);  // no redraw
  EXPECT_EQ(m_panel.m_bLayersChanged, 1);
  EXPECT_EQ(m_drawer.layer->nShowIsolines, 0);
  EXPECT_EQ(m_drawer.printer->bIsoline, 1);  // the draw state is never switched off here
}

TEST_F(ResultPanelBase, IsolinesOnWhereTheDrawStateHasNoneRedraws) {
  m_drawer.printer->bIsoline = 0;
  m_drawer.layer->nShowIsolines = 0;
  ASSERT_TRUE(ui::ApplyDialogAnswer(&m_panel, L"15201=0 3"));  // the panel's own state first
  // Counted from here because the first Apply is just preparation, and whether it redraws does not
  // matter.
  const int before = s_drawRuns;
  ASSERT_TRUE(ui::ApplyDialogAnswer(&m_panel, L"15201=1 3"));
  EXPECT_EQ(s_drawRuns, before + 1);
  EXPECT_EQ(m_drawer.printer->bIsoline, 1);
  EXPECT_EQ(m_drawer.layer->nShowIsolines, 1);
}

TEST_F(ResultPanelBase, ListShowsTheResultsOfTheChosenKind) {
  for (int i = 0; i < 2; ++i) {
    CResult* r = new CResult();
    r->nNumber = i;
    // Set 0 marks load cases. Types 101 and 102 are the dead and live case, numbered 0 and 1.
    r->nSet = 0;
    r->nType = 101 + i;
    r->strName = i == 0 ? L"恒载" : L"活载";
    m_model.m_aCaseResult.Add(r);
  }
  m_model.m_aLoadComb.Add(new CLoadComb());  // a first combination without plan loads
  m_model.m_pCalPara->nLoadKindFlags = 0x3;  // plan, dead and live cases chosen
  // Number 1 in kind 0 is the live case, so the single-case radio gets checked and row 1 is the
  // selected one.
  m_drawer.nCurResult = 1;
  m_drawer.nCurResultKind = 0;
  m_panel.SyncResultKindRadio();
  EXPECT_EQ(m_panel.IsDlgButtonChecked(15004), 1u);
  m_panel.FillResultList();
  auto* list = static_cast<CListCtrl*>(m_panel.GetDlgItem(15060));
  ASSERT_EQ(list->GetItemCount(), 2);
  EXPECT_EQ(std::wstring(list->GetItemText(1, 0)), L"活载");
  EXPECT_EQ(m_panel.GetSelectedListData(), m_model.m_aCaseResult[1]);
  // No quasi-permanent combinations: an empty list under the combination header.
  ASSERT_TRUE(ui::ApplyDialogAnswer(&m_panel, L"15009=1"));
  m_panel.FillResultList();
  EXPECT_EQ(list->GetItemCount(), 0);
  // With no row there is no selection, so callers must be ready for null.
  EXPECT_EQ(m_panel.GetSelectedListData(), nullptr);
  // The array holds raw pointers; this deletes the two results created above.
  m_model.m_aCaseResult.DeepRemoveAll();
}

}  // namespace
