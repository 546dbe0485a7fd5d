// The centroid-check and shape panels, shown by the panel host and driven as a user would.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LogLines.h"
#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "session/AnalysisStatus.h"
#include "shell/CheckPanels.h"
#include "shell/ResultPanels.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

namespace {

const wchar_t* const kCheckCommands[] = {L"RaftCenterCheck", L"PileCenterCheck", L"DaisCenterCheck",
                                         L"PileCenterCalcu", L"LoadCenterCalcu"};
std::vector<std::wstring> s_checkRan;

// The index is a template parameter because a command function takes no arguments: each N gives a
// separate function that knows its own command.
template <std::size_t N>
void RecordCheckRun() {
  s_checkRan.emplace_back(kCheckCommands[N]);
}

// The comma fold turns the index sequence 0 to 4 into one AddCommand call per entry of
// kCheckCommands.
template <std::size_t... I>
void RegisterCheckStandIns(std::index_sequence<I...>) {
  (CommandFunc::AddCommand(L"ZoroZari", kCheckCommands[I], &RecordCheckRun<I>, 0), ...);
}

// Returns a raw heap object. The fixture hands it to m_aCaseResult, which TearDown empties with
// DeepRemoveAll.
CResult* MakeResult(int number, int set, int type, const wchar_t* name) {
  auto* r = new CResult();
  r->nNumber = number;
  r->nSet = set;
  r->nType = type;
  r->strName = name;
  return r;
}

// Points the global drawer and model at fixture members and replaces the five check commands with
// recorders, so a test can open a panel by number, answer its controls and then read s_checkRan,
// the drawer and the log.
class CheckPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    kovcmd::ResetFramework();
    RegisterCheckStandIns(std::make_index_sequence<std::size(kCheckCommands)>());
    s_checkRan.clear();
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& line) { m_log.push_back(line); });
    m_savedDrawer = g_pDrawer;
    m_savedModel = g_pCurModel;
    g_pDrawer = &m_drawer;
    g_pCurModel = &m_model;
    ResetResultPanels();
    // The two cases carry the numbers 0 and 1, and the tests expect the same values in nCurResult
    // when 恒载 or 活载 is selected.
    m_model.m_aCaseResult.Add(MakeResult(0, 0, 101, L"恒载"));
    m_model.m_aCaseResult.Add(MakeResult(1, 0, 102, L"活载"));
    m_model.m_aLoadComb.Add(new CLoadComb());
    m_model.m_pCalPara->nLoadKindFlags = 0x3;
  }
  void TearDown() override {
    // The panels are reset first, while g_pDrawer and g_pCurModel still point at the fixture's
    // live members.
    ResetResultPanels();
    m_model.m_aCaseResult.DeepRemoveAll();
    m_model.m_aCombResult.DeepRemoveAll();
    g_pDrawer = m_savedDrawer;
    g_pCurModel = m_savedModel;
    // The sink captures this, so it must be replaced before the fixture is destroyed.
    headless::SetLogSink({});
    kovcmd::ResetFramework();
  }
  bool Logged(const std::wstring& text) const {
    return LogHas(m_log, text);
  }
  // The control is dereferenced without a check, so the id must exist on the panel.
  static bool Enabled(CWnd* panel, int id) { return panel->GetDlgItem(id)->IsWindowEnabled() != FALSE; }

  CZiziRedave m_drawer;
  CBaseModel m_model;
  CZiziRedave* m_savedDrawer = nullptr;
  CBaseModel* m_savedModel = nullptr;
  std::vector<std::wstring> m_log;
};

// The second row shows where the cut ends: "-1.0浮(高)" goes from its minus sign through the closing
// bracket, and the "+0.6风" behind it stays.
TEST(TrimBuoyancyTerm, CutsTheBuoyancyTermOutOfACombinationText) {
  const std::pair<const wchar_t*, const wchar_t*> rows[] = {
      {L"1.2恒+1.4活-1.0浮(低)", L"1.2恒+1.4活"},
      {L"1.0恒+0.5活-1.0浮(高)+0.6风", L"1.0恒+0.5活+0.6风"},
      {L"1.35恒+0.98活", L"1.35恒+0.98活"},  // no buoyancy
      {L"-1浮(低)+恒", L"-1浮(低)+恒"},       // "浮" before position 6
      {L"1.2恒+1.4活+1.0浮(低)", L"1.2恒+1.4活+1.0浮(低)"},  // no "-" in front of it
  };
  for (const auto& [in, out] : rows) EXPECT_STREQ(TrimBuoyancyTerm(CString(in)).GetString(), out) << in;
}

TEST_F(CheckPanels, CentreCheckOpensOnTheRaftCheckOfTheCurrentLoadCase) {
  // The current result is set before the panel opens, because the panel takes its initial row from
  // the drawer.
  m_drawer.nCurResult = 1;
  m_drawer.nCurResultKind = 0;
  ShowResultPanel(27);
  auto* p = dynamic_cast<CDlgCenterCheck*>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->IsDlgButtonChecked(15004), 1u);  // "Load Case"
  EXPECT_EQ(p->IsDlgButtonChecked(15222), 1u);
  ASSERT_EQ(s_checkRan.size(), 1u);
  EXPECT_EQ(s_checkRan[0], L"RaftCenterCheck");
  EXPECT_EQ(m_drawer.nCurResult, 1);
  // Another check and another row: the row becomes the drawer's result, the check's command runs.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15226=1"));
  EXPECT_EQ(s_checkRan.back(), L"DaisCenterCheck");
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15060=恒载"));
  EXPECT_EQ(m_drawer.nCurResult, 0);
  EXPECT_EQ(m_drawer.nCurResultKind, 0);
  EXPECT_EQ(s_checkRan.back(), L"DaisCenterCheck");
  // One run for opening, one for the check button and one for the row; a change that fired a
  // command twice would raise this count.
  EXPECT_EQ(s_checkRan.size(), 3u);
}

TEST_F(CheckPanels, CentreCheckWithoutARowDrawsNothing) {
  ShowResultPanel(27);  // no current result: nothing selected
  auto* p = dynamic_cast<CDlgCenterCheck*>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(s_checkRan.empty());
  // Choosing another check is not enough to run its command while no row is selected.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15223=1"));
  EXPECT_TRUE(s_checkRan.empty());
}

TEST_F(CheckPanels, PileCapReportButtonCallsItsWriter) {
  ShowResultPanel(27);
  auto* p = dynamic_cast<CDlgCenterCheck*>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15106"));
  EXPECT_FALSE(Logged(L"桩承台重心校核计算书尚未提供"));
  // No project folder is open here, so the writer stops with this message, which is enough to
  // prove that the button reached it.
  EXPECT_TRUE(Logged(L"没有打开工程目录，不输出计算结果文本。"));  // the report's writer ran
}

TEST_F(CheckPanels, SettlementShapeLocksTheListButKeepsTheDrawOptions) {
  m_drawer.nCurResult = 0;
  m_drawer.nCurResultKind = 0;
  ShowResultPanel(33);
  auto* p = dynamic_cast<CDlgDisShape*>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_nMode, 1);
  // Panel 33 is tied to the settlement result, so the list and the buttons that choose a result
  // are disabled, while panel 32 leaves the list enabled.
  for (int id : {15060, 15004, 15005, 15007, 15009}) EXPECT_FALSE(Enabled(p, id)) << id;
  EXPECT_TRUE(Enabled(p, 15202));
  EXPECT_DOUBLE_EQ(m_drawer.cloudScale, 300.0);
  EXPECT_EQ(m_drawer.layer->nShowValues1, 0);
  // Only "Value" changed: the layers switch, nothing is redrawn.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15202=1 3"));
  EXPECT_EQ(p->m_nShapeDrawings, 0);
  EXPECT_EQ(m_drawer.layer->nShowValues1, 1);
  // A new magnification redraws the selected result with it.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15270=150 3"));
  EXPECT_EQ(p->m_nShapeDrawings, 1);
  EXPECT_DOUBLE_EQ(m_drawer.cloudScale, 150.0);
  EXPECT_EQ(m_drawer.printer->bCloud, 1);
  EXPECT_EQ(m_drawer.printer->bIsoline, 0);
  // A negative decimal count alone is ignored.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15184=-2 3"));
  // The count is still 1 from the magnification step, so -2 neither caused a drawing nor reached
  // nDecimals.
  EXPECT_EQ(p->m_nShapeDrawings, 1);
  EXPECT_EQ(m_drawer.nDecimals, 0);
}

TEST_F(CheckPanels, DisplacementShapeListDrawsTheClickedResult) {
  ShowResultPanel(32);
  auto* p = dynamic_cast<CDlgDisShape*>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(Enabled(p, 15060));
  // Clicking the row is sufficient: the result becomes current and is drawn once, with no further
  // answer.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15060=活载"));
  EXPECT_EQ(m_drawer.nCurResult, 1);
  EXPECT_EQ(p->m_nShapeDrawings, 1);
}

}  // namespace
