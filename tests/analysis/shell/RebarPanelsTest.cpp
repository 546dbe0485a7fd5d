// The reinforcement panel, opened by its commands and driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "session/AnalysisStatus.h"
#include "shell/RebarPanels.h"
#include "shell/ResultPanels.h"
#include "shell/ResultViewCommands.h"
#include "winapi/Headless.h"
#include "ui/DialogDriver.h"

namespace {

// Checks that commands and dialog answers on the reinforcement panel reach the drawer's printer
// and layers. The fixture swaps in its own drawer and model, and registers drawing commands that
// append a draw kind to this list, so its size counts the redraws the panel asked for and its last
// entry names the picture. A test opens the panel by a command or by ShowResultPanel, then feeds
// it answers such as "15111=3 3": set control 15111 to 3, then press button 3.
std::vector<int> s_rebarKinds;  // draw kind after each run of a drawing command

class RebarPanels : public ::testing::Test {
 protected:
  // The framework is reset before the commands are added, so the lists start from these three
  // registrations, and the old globals are saved before they are replaced.
  void SetUp() override {
    kovcmd::ResetFramework();
    CommandFunc::AddCommand(L"ZoroZari", L"DrawAs", [] {
      Cmd_DrawAs();
      s_rebarKinds.push_back(g_pDrawer->printer->nDrawKind);
    }, 0);
    CommandFunc::AddCommand(L"ZoroZari", L"DrawRs", [] {
      Cmd_DrawRs();
      s_rebarKinds.push_back(g_pDrawer->printer->nDrawKind);
    }, 0);
    // Logs a marker without drawing. Being negative, -808 cannot be mistaken for a draw kind read
    // back from the printer.
    CommandFunc::AddCommand(L"ZoroZari", L"DrawSlabAsbx", [] { s_rebarKinds.push_back(-808); }, 0);
    s_rebarKinds.clear();
    m_savedDrawer = g_pDrawer;
    m_savedModel = g_pCurModel;
    g_pDrawer = &m_drawer;
    g_pCurModel = &m_model;
    ResetResultPanels();
    // These switches are globals that outlive a test, so each test gets the same start: isolines
    // on, cloud and values off.
    g_nRebarIsoline = 1;
    g_nRebarCloud = 0;
    g_nRebarContour = 0;
  }
  // Panels go first, while the drawer and model they were opened on are still current. The
  // language is reset here as well, in case a test stops before its own reset.
  void TearDown() override {
    ResetResultPanels();
    VezaSetLanguageCode(0);
    g_pDrawer = m_savedDrawer;
    g_pCurModel = m_savedModel;
    kovcmd::ResetFramework();
  }
  // Null when no panel is open or the open one is of another class. Call it again after a command
  // that may replace the panel.
  CDlgPeijin* Shown() const { return dynamic_cast<CDlgPeijin*>(g_pResultDlg); }
  // The control must exist on the panel, since the result of GetDlgItem is used unchecked.
  static bool Enabled(CWnd* panel, int id) { return panel->GetDlgItem(id)->IsWindowEnabled() != FALSE; }

  CZiziRedave m_drawer;
  CBaseModel m_model;
  CZiziRedave* m_savedDrawer = nullptr;
  CBaseModel* m_savedModel = nullptr;
};

TEST_F(RebarPanels, WaterproofSlabPanelDrawsItsSteelAreas) {
  Cmd_BaseSteelFsb();
  CDlgPeijin* p = Shown();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(g_nResultPanelShown, 29);
  EXPECT_EQ(p->m_nModelSel, 1);
  EXPECT_EQ(m_drawer.printer->nModel, 1);
  EXPECT_EQ(m_drawer.printer->nDrawKind, 850);
  // The basic model chosen in the combo redraws "Area" for it at once.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15236=基本计算模型"));
  // Opening the panel drew without the registered commands, so the combo's redraw is the first
  // entry.
  ASSERT_EQ(s_rebarKinds.size(), 1u);
  EXPECT_EQ(s_rebarKinds.back(), 802);
  // Both answers go in one string, model first. On this model the kinds lie 48 higher: areas 802
  // become 850, ratios 803 become 851.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15236=防水板计算模型 15114=1"));
  EXPECT_EQ(s_rebarKinds.back(), 851);
  // The basic command builds the panel on the basic model.
  Cmd_BaseSteel();
  EXPECT_EQ(g_nResultPanelShown, 28);
  EXPECT_EQ(Shown()->m_nModelSel, 0);
  EXPECT_EQ(m_drawer.printer->nDrawKind, 802);
}

TEST_F(RebarPanels, AreaAndRatioDisableTheContoursButStoreTheirBoxes) {
  ShowResultPanel(28);
  CDlgPeijin* p = Shown();
  ASSERT_NE(p, nullptr);
  // Expected enabled state after one answer; mainOn and contourOn each cover two controls.
  struct Row {
    const char* answer;
    bool mainOn, ratioOn, sideOn, contourOn, steelOn, roomOn;
  };
  // The rows run on one panel, so each also checks that the state left by the row before is
  // undone.
  const Row rows[] = {
      {"15113=1", true, false, false, false, false, true},
      {"15114=1", false, true, false, false, false, true},
      {"15187=1", true, false, true, true, true, false},
      {"15326=1", true, false, true, false, true, false},
  };
  for (const Row& r : rows) {
    // Widens the answer character by character, which is enough for digits and the equals sign.
    ASSERT_TRUE(ui::ApplyDialogAnswer(p, std::wstring(r.answer, r.answer + std::char_traits<char>::length(r.answer))));
    EXPECT_EQ(Enabled(p, 15110), r.mainOn) << r.answer;
    EXPECT_EQ(Enabled(p, 15111), r.mainOn) << r.answer;
    EXPECT_EQ(Enabled(p, 15112), r.ratioOn) << r.answer;
    EXPECT_EQ(Enabled(p, 15018), r.sideOn) << r.answer;
    EXPECT_EQ(Enabled(p, 15201), r.contourOn) << r.answer;
    EXPECT_EQ(Enabled(p, 15256), r.contourOn) << r.answer;
    EXPECT_EQ(Enabled(p, 15190), r.steelOn) << r.answer;
    EXPECT_EQ(Enabled(p, 15211), r.roomOn) << r.answer;
  }
  // "Ratio" again: the isoline box (on at construction) still reaches the layer flags.
  m_drawer.layer->nShowIsolines = 0;
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15114=1"));
  EXPECT_EQ(m_drawer.layer->nShowIsolines, 1);
  EXPECT_EQ(g_nRebarIsoline, 1);
  // SetUp left this at 0, so the 1 was stored by the panel although its contour boxes are
  // disabled.
  EXPECT_EQ(g_nRebarContour, 1);
}

TEST_F(RebarPanels, ApplyRedrawsOnlyWhenAnOptionOfTheDrawerChanged) {
  ShowResultPanel(28);
  CDlgPeijin* p = Shown();
  ASSERT_NE(p, nullptr);
  m_drawer.printer->bIsoline = 1;  // the isolines of the box are already drawn
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"3"));
  EXPECT_TRUE(s_rebarKinds.empty());
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15111=3 3"));
  ASSERT_EQ(s_rebarKinds.size(), 1u);
  EXPECT_EQ(s_rebarKinds.back(), 802);
  EXPECT_EQ(m_drawer.stirrupDigits, 3);
  // The steel value radio applies at once.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15187=1"));
  // Taken after the 15187 answer, which may log redraws of its own.
  const std::size_t before = s_rebarKinds.size();
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15210=1"));
  EXPECT_EQ(m_drawer.rebarValueMode, 1);
  EXPECT_EQ(s_rebarKinds.size(), before + 1);
  EXPECT_EQ(s_rebarKinds.back(), -808);
}

TEST_F(RebarPanels, PlateFaceViewsTakeTheModelAndThePanelsContourFlags) {
  struct Row {
    void (*command)();
    int model, kind;
  };
  const Row rows[] = {{&Cmd_DrawSlabAsux, 0, 807}, {&Cmd_DrawSlabAsby, 0, 810}, {&Cmd_DrawSlabAsbx, 1, 856},
                      {&Cmd_DrawSlabRebarAll, 0, 811}, {&Cmd_DrawSlabRebarAll, 1, 859}};
  // The reverse of the SetUp values for isolines and cloud, so a command that ignored the switches
  // would show.
  g_nRebarIsoline = 0;
  g_nRebarCloud = 1;
  g_nRebarContour = 1;
  for (const Row& r : rows) {
    // The model is an input here: DrawSlabRebarAll gives 811 on model 0 and 859 on model 1, and
    // must leave the selector alone.
    m_drawer.printer->nModel = r.model;
    r.command();
    EXPECT_EQ(m_drawer.printer->nDrawKind, r.kind) << r.kind;
    EXPECT_EQ(m_drawer.printer->nModel, r.model) << r.kind;
    EXPECT_EQ(m_drawer.printer->bIsoline, 0) << r.kind;
    EXPECT_EQ(m_drawer.printer->bCloud, 1) << r.kind;
  }
}

TEST_F(RebarPanels, EnglishPanelOffersSixContents) {
  VezaSetLanguageCode(1);
  ShowResultPanel(28);
  CDlgPeijin* p = Shown();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetDlgItem(15326), nullptr);
  EXPECT_NE(p->GetDlgItem(15189), nullptr);
  VezaSetLanguageCode(0);
  // Closing comes first, because asking for a kind that is already shown keeps the panel and its
  // English controls.
  ShowResultPanel(0);
  ShowResultPanel(28);
  EXPECT_NE(Shown()->GetDlgItem(15326), nullptr);
}

}  // namespace
