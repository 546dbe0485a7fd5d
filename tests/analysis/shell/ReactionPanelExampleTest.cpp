// The soil-reaction panel on the raft example run through the real engine. Hand value: dead load =
// 6 columns × 1200 kN + 2 walls × 6 m × 150 kN/m + 15 kPa × 196 m² = 11,940 kN; with every node on a
// spring and none lifting, the reactions of the dead case sum to it.
#include "ExampleDirs.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "drawing/CZiziRedave.h"
#include "drawing/DrawingCommands.h"
#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "fea/BaseModelRun.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "framework/CommandFunc.h"
#include "io/CBaseReader.h"
#include "io/CCalPara.h"
#include "io/ProjectFiles.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/NodeSprings.h"
#include "shell/LoadCasePanels.h"
#include "shell/ResultPanels.h"
#include "ui/DialogDriver.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

TEST(ReactionPanelExample, DeadCaseRowDrawsReactionsThatSumToTheDeadLoad) {
  const fs::path project = fs::path(BuildDir()) / "test-output" / "reaction-panel" / "raft";
  fs::remove_all(project);
  fs::create_directories(project.parent_path());
  ASSERT_TRUE(fixtures::BuildRaftExample(
      ToWindowsPath(project.string()), ToWindowsPath(BuildDir() + "/bin/qeljc"),
      [](fixtures::ModelDbBuilder& b, int) { b.SetParameter(L"RaftCalPara", L"nKMETHOD", L"1"); }));
  SetProgramFolder(ToWindowsPath(std::getenv("VEZA_BIN_DIR") ? std::getenv("VEZA_BIN_DIR") : "."));
  SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
  CreateMainModel();
  g_pCurModel = g_pMainModel;
  CBaseReader reader;
  ASSERT_EQ(reader.ReadAll(), 1);
  CBaseModel& m = *g_pMainModel;
  m.ApplyMaterialsAndPlateLoads();
  m.InitRfGradeDefs();
  m.BuildBeamSectionDefs();
  m.m_pBaseMap->BuildAll();
  m.CreateMemberResults();
  for (CFeaPlate* p : m.m_aFeaPlate) p->m_dSoilK = m.m_pCalPara->fSOILK;
  for (CFeaPlate* p : m.m_aFeaPlate) p->m_dCurK = m.m_pCalPara->fSOILK;
  LinkPlatesToNodes();
  SumNodeSprings(3, 0, 0);
  BuildCombKindLists();
  ASSERT_EQ(RunBaseModel(), 1);
  m.CalcuCaseReactions(2);

  CZiziRedave drawer;
  CZiziRedave* savedDrawer = g_pDrawer;
  g_pDrawer = &drawer;
  kovcmd::ResetFramework();
  ResetResultPanels();
  Cmd_DrawSoilR();  // opens on a standard combination with the reaction panel
  auto* panel = dynamic_cast<CDlgFanli*>(g_pResultDlg);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(drawer.selSet, 1);
  const CResult* dead = nullptr;
  for (const CResult* r : m.m_aCaseResult)
    if (r != nullptr && r->nType == 101) dead = r;
  ASSERT_NE(dead, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(panel, L"15004=1"));
  ASSERT_TRUE(ui::ApplyDialogAnswer(panel, std::wstring(L"15060=\"") + dead->strName.GetString() + L"\""));
  ASSERT_EQ(drawer.selSet, 0);
  ASSERT_EQ(drawer.selNumber, dead->nNumber);
  EXPECT_EQ(drawer.printer->nDrawKind, 301);
  double sumR = 0.0;
  for (const CFeaPoint* p : m.m_aFeaPoint) sumR += p->m_aCaseResult[drawer.selNumber]->dValue[0];
  std::printf("reaction_panel.dead.sum_R = %.0f\n", sumR);
  EXPECT_NEAR(sumR, 11940.0, 1e-3 * 11940.0);

  ResetResultPanels();
  g_pDrawer = savedDrawer;
  kovcmd::ResetFramework();
  FreeCombKindLists();
  DeleteMainModel();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
  SetProgramFolder(std::wstring());
}

}  // namespace
