/*
 * Runs the plan and the 3D result view switches through one table and reads the outcome back from
 * the saved view state, the command settings and the host state. The two rows differ only in
 * render mode and in whether the view buttons show; all other expectations are shared.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "model/ResultViewModes.h"
#include "session/ViewState.h"

TEST(ResultViewModes, PlanAnd3DSwitchTheHostAlike) {
  struct Case {
    int (*set)();
    int rendMode;
    bool viewButtonsShown;
  };
  for (const Case c : {Case{&SetPlanResultView, 1, false}, Case{&Set3DResultView, 2, true}}) {
    vezahost::ResetState();
    // Cleared before each switch, so the 1 expected below has to come from the switch itself.
    g_SavedViewState.bStored = 0;
    // Starting from 0 separates two effects: the remembered value stays 0 while the live setting
    // becomes 1.
    CommandFunc::SetShowLineWidth(0);
    EXPECT_EQ(c.set(), 1);
    EXPECT_EQ(g_bLineWidthShownBefore, 0);
    EXPECT_EQ(GraphicFunc::GetW3nRendMode(), c.rendMode);
    EXPECT_EQ(g_SavedViewState.bStored, 1);
    EXPECT_EQ(g_SavedViewState.nRendMode, c.rendMode);
    EXPECT_EQ(CommandFunc::IsShowLineWidth(), 1);
    EXPECT_EQ(CommandFunc::GetShowScaleofLineWidth(), 4);
    EXPECT_EQ(CommandFunc::GetPreSelect(), 0);
    EXPECT_EQ(CommandFunc::IsPropertyBarEnabled(), 0);
    EXPECT_EQ(CommandFunc::IsChangeSelectMethodbyTabEnabled(), 1);

    const vezahost::HostState& h = vezahost::State();
    EXPECT_EQ(h.fixPanelShown, 0);
    EXPECT_EQ(h.toolbars, (std::vector<std::wstring>{L"IDT_COMMON", L"IDT_EDIT2D", L"IDT_ZOROZARIEDIT"}));
    EXPECT_EQ(vezahost::IsElementShown(L"ID_orbit"), c.viewButtonsShown);
    EXPECT_EQ(vezahost::IsElementShown(L"ID_TopView"), c.viewButtonsShown);
    for (const wchar_t* id : {L"ID_Stretch", L"ID_insertfile2D", L"ID_New", L"ID_SaveAs", L"ID_Undo", L"ID_Redo",
                              L"ID_Export"})
      EXPECT_FALSE(vezahost::IsElementShown(id));
    EXPECT_EQ(vezahost::RibbonSaveCommand(L"DRAVO_RESULT"), L"ZoroZari_DRAVO_Result_Save");
    EXPECT_EQ(vezahost::RibbonSaveCommand(L"DRAVO_RESULT", true), L"ZoroZari_DRAVO_Result_Save");
    // Lower bounds only: one refresh of each kind is required, and further ones pass.
    EXPECT_GE(h.toolWndUpdates, 1);
    EXPECT_GE(h.uiElementUpdates, 1);
  }
  // The line-width state before the switch is remembered.
  CommandFunc::SetShowLineWidth(1);
  // With the 0 seen in the loop, this rules out a remembered value that is constant.
  SetPlanResultView();
  EXPECT_EQ(g_bLineWidthShownBefore, 1);
}
