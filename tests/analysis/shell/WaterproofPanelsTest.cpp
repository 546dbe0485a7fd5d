// The waterproof-slab design panel, driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "shell/ResultPanels.h"
#include "shell/WaterproofPanels.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

namespace {

// One run of a drawing command, with the drawer settings it would have drawn with. They are copied
// while the command runs, so a test can tell the state during the drawing from what the panel
// leaves behind.
struct FsbRun {
  std::wstring command;
  int number;
  int set;
  int decimals;
  int limitOn;
};
std::vector<FsbRun> s_fsbRuns;

// AddCommand takes a plain function without arguments, so the index is a template parameter: each
// command name gets its own function, and N picks that name from the list.
template <int N>
void RecordFsbRun() {
  static const wchar_t* const names[] = {L"DrawFsbModel", L"DrawFsbSlabMx", L"DrawFsbPileR"};
  s_fsbRuns.push_back({names[N], g_pDrawer->nCurResult, g_pDrawer->nCurResultKind, g_pDrawer->nDecimals,
                       g_pDrawer->bUserContourLimits});
}

CResult* FsbResult(int number, int set, int type, const wchar_t* name) {
  auto* r = new CResult();
  r->nNumber = number;
  r->nSet = set;
  r->nType = type;
  r->strName = name;
  return r;
}

class WaterproofPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorders stand in for the drawing commands, so the panel's redraws end up in s_fsbRuns
    // and draw nothing.
    kovcmd::ResetFramework();
    CommandFunc::AddCommand(L"ZoroZari", L"DrawFsbModel", &RecordFsbRun<0>, 0);
    CommandFunc::AddCommand(L"ZoroZari", L"DrawFsbSlabMx", &RecordFsbRun<1>, 0);
    CommandFunc::AddCommand(L"ZoroZari", L"DrawFsbPileR", &RecordFsbRun<2>, 0);
    s_fsbRuns.clear();
    headless::ClearAnswers();
    m_savedDrawer = g_pDrawer;
    m_savedModel = g_pCurModel;
    m_savedFsb = g_pFsbModel;
    g_pDrawer = &m_drawer;
    g_pCurModel = &m_model;
    g_pFsbModel = &m_fsb;
    ResetResultPanels();
    const wchar_t* cases[] = {L"恒", L"活", L"浮(低)", L"浮(高)", L"人防"};
    // Load cases go in as set 0 and combinations as set 1. Numbers repeat between the two, so a
    // result is identified by number and set together.
    for (int i = 0; i < 5; ++i) m_fsb.m_aCaseResult.Add(FsbResult(i, 0, 101 + i, cases[i]));
    m_fsb.m_aCombResult.Add(FsbResult(0, 1, 2, L"S0"));
    m_fsb.m_aCombResult.Add(FsbResult(1, 1, 1, L"B1"));
    m_fsb.m_aCombResult.Add(FsbResult(2, 1, 2, L"S2"));
    // A basic number in the standard list and a standard one in the basic list are left out.
    g_CombKindLists.FsbStandCombs.RemoveAll();
    g_CombKindLists.FsbBasicCombs.RemoveAll();
    // The type decides, not the list alone. Number 1 has type 1 and drops out of the standard
    // list, and number 2 has type 2 and drops out of the basic list, which leaves 5 + 2 + 1 = 8
    // entries in the combo.
    for (int n : {0, 1, 2}) g_CombKindLists.FsbStandCombs.Add(n);
    for (int n : {1, 2}) g_CombKindLists.FsbBasicCombs.Add(n);
    g_dFsbPileStiff = 10000.0;
  }
  void TearDown() override {
    // The panel goes first, while the results and the global pointers it works with are still in
    // place.
    ResetResultPanels();
    m_fsb.m_aCaseResult.DeepRemoveAll();
    m_fsb.m_aCombResult.DeepRemoveAll();
    m_fsb.m_aFeaPlate.DeepRemoveAll();
    g_CombKindLists.FsbStandCombs.RemoveAll();
    g_CombKindLists.FsbBasicCombs.RemoveAll();
    g_pDrawer = m_savedDrawer;
    g_pCurModel = m_savedModel;
    g_pFsbModel = m_savedFsb;
    kovcmd::ResetFramework();
  }
  CDlgFsbDesign* Open() {
    ShowResultPanel(31);
    // Gives null when no panel or one of another type is open, so each test asserts the pointer
    // before using it.
    return dynamic_cast<CDlgFsbDesign*>(g_pResultDlg);
  }

  CZiziRedave m_drawer;
  CBaseModel m_model;
  CFsbModel m_fsb;
  CZiziRedave* m_savedDrawer = nullptr;
  CBaseModel* m_savedModel = nullptr;
  CFsbModel* m_savedFsb = nullptr;
};

TEST_F(WaterproofPanel, ComboListsFiveCasesThenStandardThenBasicCombinations) {
  CDlgFsbDesign* p = Open();
  ASSERT_NE(p, nullptr);
  auto* combo = static_cast<CComboBox*>(p->GetDlgItem(15235));
  ASSERT_NE(combo, nullptr);
  // The number in brackets is a running count over the listed combinations, not the result's own
  // number: B1 is number 1 but appears as (3).
  const wchar_t* expected[] = {L"恒", L"活", L"浮(低)", L"浮(高)", L"人防", L"(1)S0 [标准]", L"(2)S2 [标准]", L"(3)B1 [基本]"};
  ASSERT_EQ(combo->GetCount(), 8);
  for (int i = 0; i < 8; ++i) {
    CString text;
    combo->GetLBText(i, text);
    EXPECT_STREQ(text.GetString(), expected[i]) << i;
  }
  EXPECT_EQ(combo->GetCurSel(), 0);
  EXPECT_EQ(p->GetDlgItem(15120)->IsWindowVisible(), FALSE);  // "Pile Pull Result" never shown
}

TEST_F(WaterproofPanel, AnotherResultRedrawsAtOnceAndClearsTheLimitModeAfterStoring) {
  CDlgFsbDesign* p = Open();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15147=1"));
  ASSERT_EQ(s_fsbRuns.size(), 1u);
  EXPECT_EQ(s_fsbRuns[0].command, L"DrawFsbSlabMx");
  EXPECT_EQ(s_fsbRuns[0].number, 0);
  EXPECT_EQ(s_fsbRuns[0].set, 0);
  EXPECT_EQ(g_nFsbIsoline, 1);
  EXPECT_EQ(g_nFsbContour, 1);
  // Set directly on the panel, so the next redraw is the first one to see the limits switched on.
  p->m_nLimitMode = 1;
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15235=\"(3)B1 [基本]\""));
  ASSERT_EQ(s_fsbRuns.size(), 2u);
  EXPECT_EQ(s_fsbRuns[1].command, L"DrawFsbSlabMx");
  EXPECT_EQ(s_fsbRuns[1].number, 1);
  EXPECT_EQ(s_fsbRuns[1].set, 1);
  EXPECT_EQ(s_fsbRuns[1].limitOn, 1);  // this drawing still uses the limits
  EXPECT_EQ(p->m_nLimitMode, 0);
}

TEST_F(WaterproofPanel, PullForcesTakeTheResultButNotTheDecimalsUntilApply) {
  CDlgFsbDesign* p = Open();
  ASSERT_NE(p, nullptr);
  // "#6" picks the combo entry by index from zero: five cases, then S0 at 5 and S2 at 6, hence
  // number 2 below. The decimals typed in the same answer have not reached the drawer when the
  // drawing runs.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15235=#6 15184=2 15119=1"));
  ASSERT_FALSE(s_fsbRuns.empty());
  EXPECT_EQ(s_fsbRuns.back().command, L"DrawFsbPileR");
  EXPECT_EQ(s_fsbRuns.back().number, 2);
  EXPECT_EQ(s_fsbRuns.back().decimals, 0);
  // The answer "3" applies the panel: the drawer takes the 2 decimals, and the current drawing is
  // repeated with them.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"3"));
  EXPECT_EQ(m_drawer.nDecimals, 2);
  EXPECT_EQ(s_fsbRuns.back().command, L"DrawFsbPileR");
  EXPECT_EQ(s_fsbRuns.back().decimals, 2);
}

TEST_F(WaterproofPanel, LeavingTheStiffnessEditSetsThePickValue) {
  CDlgFsbDesign* p = Open();
  ASSERT_NE(p, nullptr);
  EXPECT_DOUBLE_EQ(g_dFsbPileStiff, 10000.0);
  // Zero is accepted as a value and does not fall back to the 10000 set before.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15240=0"));
  EXPECT_DOUBLE_EQ(g_dFsbPileStiff, 0.0);
  ShowResultPanel(0);
  EXPECT_DOUBLE_EQ(g_dFsbPileStiff, 0.0);  // kept after the panel closed
}

TEST_F(WaterproofPanel, CommandWithoutWaterproofSlabOnlyWarns) {
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& line) { log.push_back(line); });
  Cmd_BaseFlotage();
  // The sink refers to the local log, so it is removed before that goes out of scope.
  headless::SetLogSink({});
  EXPECT_EQ(g_pResultDlg, nullptr);
  bool warned = false;
  for (const auto& l : log) warned = warned || l.find(L"无防水板!") != std::wstring::npos;
  EXPECT_TRUE(warned);
  EXPECT_TRUE(s_fsbRuns.empty());
}

}  // namespace
