// The soil-reaction panel on the raft example run through the real engine. Hand value: dead load =
// 6 columns × 1200 kN + 2 walls × 6 m × 150 kN/m + 15 kPa × 196 m² = 11,940 kN; with every node on a
// spring and none lifting, the reactions of the dead case sum to it.
#include "RaftExampleRun.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "drawing/CZiziRedave.h"
#include "shell/DrawingCommands.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "framework/CommandFunc.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "shell/LoadCasePanels.h"
#include "shell/ResultPanels.h"
#include "ui/DialogDriver.h"

namespace reaction_panel_example_test {

namespace fs = std::filesystem;

namespace {

TEST(ReactionPanelExample, DeadCaseRowDrawsReactionsThatSumToTheDeadLoad) {
  fs::path project;
  ASSERT_NO_FATAL_FAILURE(RunRaftExampleBaseModel("reaction-panel", project));
  CBaseModel& m = *g_pMainModel;
  m.CalcuCaseReactions(2);

  CZiziRedave drawer;
  CZiziRedave* savedDrawer = g_pDrawer;
  g_pDrawer = &drawer;
  kovcmd::ResetFramework();
  ResetResultPanels();
  Cmd_DrawSoilR();  // opens on a standard combination with the reaction panel
  auto* panel = dynamic_cast<CDlgFanli*>(g_pResultDlg);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(drawer.nCurResultKind, 1);
  const CResult* dead = nullptr;
  for (const CResult* r : m.m_aCaseResult)
    if (r != nullptr && r->nType == 101) dead = r;
  ASSERT_NE(dead, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(panel, L"15004=1"));
  ASSERT_TRUE(ui::ApplyDialogAnswer(panel, std::wstring(L"15060=\"") + dead->strName.GetString() + L"\""));
  ASSERT_EQ(drawer.nCurResultKind, 0);
  ASSERT_EQ(drawer.nCurResult, dead->nNumber);
  EXPECT_EQ(drawer.printer->nDrawKind, 301);
  double sumR = 0.0;
  for (const CFeaPoint* p : m.m_aFeaPoint) sumR += p->m_aCaseResult[drawer.nCurResult]->dValue[0];
  std::printf("reaction_panel.dead.sum_R = %.0f\n", sumR);
  EXPECT_NEAR(sumR, 11940.0, 1e-3 * 11940.0);

  ResetResultPanels();
  g_pDrawer = savedDrawer;
  kovcmd::ResetFramework();
  ReleaseRaftExample();
}

}  // namespace

}  // namespace reaction_panel_example_test
