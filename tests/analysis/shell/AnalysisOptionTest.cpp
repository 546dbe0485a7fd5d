// The calculation-phases dialog answered by script: switches, the mesh flag and the queued analysis.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "session/AnalysisDriverState.h"
#include "framework/CommandFunc.h"
#include "model/CBaseModel.h"
#include "session/AnalysisStatus.h"
#include "shell/DlgAnalysisOption.h"
#include "winapi/Headless.h"

namespace {

int s_analysisRuns = 0;
int s_runFromOptionsSeen = -1;
void StandInAnalysis() {
  ++s_analysisRuns;
  s_runFromOptionsSeen = g_bRunFromOptions;
}

class PhasesDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    kovcmd::ResetFramework();
    std::fill(std::begin(g_nStageSwitches), std::end(g_nStageSwitches), 1);
    g_bSuperBaseModel = 0;
    g_bMeshOk = 1;
    g_bRunFromOptions = 0;
    s_analysisRuns = 0;
    s_runFromOptionsSeen = -1;
    m_saved = g_pCurModel;
    g_pCurModel = nullptr;  // no archive written
  }
  void TearDown() override {
    headless::ClearAnswers();
    kovcmd::ResetFramework();
    std::fill(std::begin(g_nStageSwitches), std::end(g_nStageSwitches), 1);
    g_bSuperBaseModel = 0;
    g_bMeshOk = 0;
    g_bRunFromOptions = 0;
    g_pCurModel = m_saved;
  }
  INT_PTR Run(const wchar_t* answer) {
    headless::PushAnswer(headless::Kind::Dialog, answer);
    CDlgAnalysisOption dlg;
    return dlg.DoModal();
  }
  CBaseModel* m_saved = nullptr;
};

TEST_F(PhasesDialog, UnchangedOkKeepsTheMesh) {
  EXPECT_EQ(Run(L"15104"), IDOK);
  EXPECT_EQ(g_bMeshOk, 1);
  for (int s : g_nStageSwitches) EXPECT_EQ(s, 1);
  EXPECT_EQ(g_bRunFromOptions, 0);
}

TEST_F(PhasesDialog, BaseModelOutputToggledOnceClearsTheMeshFlagTwiceNot) {
  EXPECT_EQ(Run(L"15285=1 15285=0 15104"), IDOK);
  EXPECT_EQ(g_bMeshOk, 1);
  EXPECT_EQ(g_bSuperBaseModel, 0);
  EXPECT_EQ(Run(L"15285=1 15104"), IDOK);
  EXPECT_EQ(g_bMeshOk, 0);
  EXPECT_EQ(g_bSuperBaseModel, 1);
}

TEST_F(PhasesDialog, CancelChangesNothing) {
  EXPECT_EQ(Run(L"15218=0 15220=0 15285=1 IDCANCEL"), IDCANCEL);
  for (int s : g_nStageSwitches) EXPECT_EQ(s, 1);
  EXPECT_EQ(g_bSuperBaseModel, 0);
  EXPECT_EQ(g_bMeshOk, 1);
}

TEST_F(PhasesDialog, RunWithSettlementOnlyQueuesTheAnalysis) {
  ASSERT_EQ(CommandFunc::AddCommand(L"ZoroZari", L"BaseAnalysis", &StandInAnalysis, 0), 0);
  EXPECT_EQ(Run(L"15218=0 15216=0 15215=0 15217=0 15219=0 15221=0 15099"), IDOK);
  const int expected[kStageSwitchCount] = {0, 0, 0, 0, 0, 1, 0};
  EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), std::begin(g_nStageSwitches)));
  EXPECT_EQ(s_analysisRuns, 1);
  EXPECT_EQ(s_runFromOptionsSeen, 1);
  EXPECT_EQ(g_bMeshOk, 1);
}

TEST_F(PhasesDialog, OutputCheckFollowsTheIntegralPhase) {
  // Unchecking the integral phase disables the base-model output: its value is refused and the
  // dialog stores nothing; unchecked alone the phase is off.
  const int before = g_nStageSwitches[1];
  EXPECT_EQ(Run(L"15216=0 15285=1 15104"), IDCANCEL);
  EXPECT_EQ(g_nStageSwitches[1], before);
  EXPECT_EQ(Run(L"15216=0 15104"), IDOK);
  EXPECT_EQ(g_bSuperBaseModel, 0);
  EXPECT_EQ(g_nStageSwitches[1], 0);
}

}  // namespace
