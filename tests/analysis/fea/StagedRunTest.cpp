// The analysis run's stages, switches, guards, times and window lock, on a small model built in memory
// (no engine run: the model holds no plates or beams unless a test adds them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogLines.h"
#include "classlib/CString.h"
#include "winapi/Headless.h"
#include "session/AnalysisDriverState.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "stages/StagedRun.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "shell/AnalysisCommands.h"
#include "session/AnalysisStatus.h"
#include "session/DriverEntries.h"
#include "session/ElapsedTime.h"
#include "winapi/FileApi.h"

namespace staged_run_test {

namespace {

// Runs the analysis drivers on a small in-memory model and judges them by what they leave behind:
// log lines, the host's process log and call log, node results and global switches. The fixture
// replaces the clock, collects log lines, and sets up one load case and one combination with the
// stage switches on. Each test then changes one condition and calls AnalysisWorker, or
// Cmd_BaseAnalysis where the window lock matters. Switches, model pointers and clock are globals,
// so TearDown puts them back for the next test.
long long g_clockValues[2];
int g_clockCalls = 0;
// Even calls return the first value and odd calls the second, so a run that reads the clock at its
// start and end lasts their difference. The counter must be 0 before a timed run, or start and end
// could swap.
long long ScriptedClock() { return g_clockValues[g_clockCalls++ % 2]; }
long long ThrowingClock() { throw std::runtime_error("clock"); }

class StagedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    vezahost::ResetState();
    // The sink captures this, so TearDown has to remove it before the fixture object goes away.
    headless::SetLogSink([this](const std::wstring& line) { m_log.push_back(line); });
    m_savedClock = g_pfnAnalysisClock;
    g_clockValues[0] = 1000;
    g_clockValues[1] = 1000;
    g_clockCalls = 0;
    g_pfnAnalysisClock = ScriptedClock;
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    CBaseModel& m = *g_pMainModel;
    auto* load = new CLoad();
    load->nNumber = 0;
    load->nType = 101;
    m.m_aLoad.Add(load);
    int number = 0, type = 101;
    m.AddCaseResults(&number, &type, 1);
    auto* comb = new CLoadComb();
    comb->nIndex = 0;
    comb->nType = 3;
    comb->arrCoff.Add(1.0);
    comb->arrLoadType.Add(101);
    m.m_aLoadComb.Add(comb);
    // Index of the combination added above. Setting it to -1 makes the input check refuse the run,
    // even though the combination is still in the model.
    g_nQuasiComb = 0;
    // 1 selects the staged driver, 0 the other one; tests that cover both switch this value.
    m.m_pCalPara->CALMETHOD = 1;
    g_bRunAllStages = 1;
    g_bRunFromOptions = 0;
    for (int& s : g_nStageSwitches) s = 1;
  }
  void TearDown() override {
    g_pfnAnalysisClock = m_savedClock;
    g_nQuasiComb = -1;
    g_bRunAllStages = 1;
    g_bRunFromOptions = 0;
    g_bDataGenerated = 0;
    for (int& s : g_nStageSwitches) s = 1;
    DeleteMainModel();
    g_pCurModel = nullptr;
    headless::SetLogSink(nullptr);
  }
  CBaseModel& M() { return *g_pMainModel; }
  // A node with one case result whose values are all `value`.
  CFeaPointResult& AddNodeWithResult(double value) {
    auto* p = new CFeaPoint();
    p->m_nIndex = static_cast<int>(M().m_aFeaPoint.GetSize());
    auto* r = new CFeaPointResult();
    for (double& v : r->dValue) v = value;
    p->m_aCaseResult.Add(r);
    M().m_aFeaPoint.Add(p);
    return *r;
  }
  // A pile of the finite-element model: the input check finds a spring.
  void AddSpringPile() {
    auto* pile = new CPile();
    pile->m_bFea = 1;
    pile->m_dKc = 1000.0;
    M().m_aPile.Add(pile);
  }
  // Top-level stage log lines of the process window (sub-stages are indented).
  static std::vector<std::wstring> Stages() {
    std::vector<std::wstring> out;
    // rfind with position 0 matches only at the very start, so it works as a prefix test for the
    // two-space indent.
    for (const std::wstring& l : vezahost::State().processLog)
      if (l.rfind(L"  ", 0) != 0) out.push_back(l);
    return out;
  }
  bool Logged(const std::wstring& text) const {
    return LogHas(m_log, text);
  }
  static bool HostCalled(const std::wstring& name) {
    for (const std::wstring& l : vezahost::CallLog())
      if (l.find(name) != std::wstring::npos) return true;
    return false;
  }

  std::vector<std::wstring> m_log;
  long long (*m_savedClock)() = nullptr;
};

// Zero is raised to one second, and whole days are dropped: 86400 + 7322 leaves 7322 = 2 × 3600 +
// 2 × 60 + 2, shown as 02, 02, 02.
TEST(AnalysisTime, ClosingLineFormats) {
  const struct {
    long long seconds;
    const wchar_t* text;
  } cases[] = {
      {0, L"计算完成，总耗时：00时00分01秒"},         // under one second
      {1, L"计算完成，总耗时：00时00分01秒"},
      {120, L"计算完成，总耗时：00时02分00秒"},       // exactly two minutes
      {3661, L"计算完成，总耗时：01时01分01秒"},
      {86400 + 7322, L"计算完成，总耗时：02时02分02秒"},  // hours within the day
  };
  for (const auto& c : cases) EXPECT_EQ(std::wstring(FormatAnalysisDuration(c.seconds).GetString()), c.text) << c.seconds;
}

TEST(AnalysisTime, ProcessWindowFormat) {
  // 3723500 ms is 3600 + 120 + 3 seconds and 500 ms, and the last two digits are hundredths.
  EXPECT_EQ(std::wstring(FormatElapsedTicks(3723500).GetString()), L" 1:02:03.50");
  EXPECT_EQ(std::wstring(FormatElapsedTicks(59990).GetString()), L" 0:00:59.99");
  // Measured from the start tick in unsigned 32-bit arithmetic.
  g_dwAnalysisStartTick = static_cast<std::uint32_t>(GetTickCount()) - 3723500u;
  ShowElapsedTime();
  // Some milliseconds pass after the start tick is set, so only the tens of seconds are compared.
  // From 1:02:03.50 that leaves 6.5 s before the prefix would change.
  EXPECT_EQ(vezahost::State().totalTime.rfind(L" 1:02:0", 0), 0u);
}

TEST_F(StagedRun, BothDriversReportTwoMinutesAndShortRunsAsOneSecond) {
  const struct {
    int calMethod;
    long long seconds;
    const wchar_t* line;
  } cases[] = {
      {1, 120, L"计算完成，总耗时：00时02分00秒"},
      {0, 120, L"计算完成，总耗时：00时02分00秒"},
      {1, 0, L"计算完成，总耗时：00时00分01秒"},
      {0, 0, L"计算完成，总耗时：00时00分01秒"},
  };
  for (const auto& c : cases) {
    // Without clearing, a line logged by an earlier case could satisfy this one, since two cases
    // share each text.
    m_log.clear();
    g_clockCalls = 0;
    g_clockValues[1] = g_clockValues[0] + c.seconds;
    M().m_pCalPara->CALMETHOD = c.calMethod;
    AnalysisWorker(nullptr);
    EXPECT_TRUE(Logged(c.line)) << c.calMethod << " " << c.seconds;
    EXPECT_FALSE(Logged(L"CalcuRegionPileReactions尚未提供")) << c.calMethod;
  }
}

TEST_F(StagedRun, FullRunOrdersTheStagesAndClearsResults) {
  // A non-zero start value, so that clearing by the full run can be seen.
  CFeaPointResult& r = AddNodeWithResult(7.0);
  // The pile does two jobs: it gets the model past the stiffness check and makes the pile stage
  // appear in the list.
  AddSpringPile();
  AnalysisWorker(nullptr);
  const std::vector<std::wstring> stages = Stages();
  ASSERT_FALSE(stages.empty());
  // Only the prefix is compared because a version text follows it; the list check below therefore
  // skips this first line.
  EXPECT_EQ(stages.front().rfind(L"计算开始[版本:", 0), 0u);
  const std::vector<std::wstring> expected = {L"防水板有限元计算", L"整体式基础计算", L"分离式基础计算", L"桩基水平力计算",
                                              L"各类基础配筋计算", L"沉降计算",         L"地基承载力计算",   L"保存计算结果"};
  EXPECT_EQ(std::vector<std::wstring>(stages.begin() + 1, stages.end()), expected);
  EXPECT_EQ(r.dValue[0], 0.0);
  EXPECT_EQ(r.dValue[8], 0.0);
  EXPECT_NE(M().m_nStatus & CBaseModel::kResultsLoaded, 0u);
  EXPECT_TRUE(HostCalled(L"QLeaveMonitorSection"));
}

TEST_F(StagedRun, SettlementOnlyRunKeepsResultsAndRunsSettlementAndSaving) {
  CFeaPointResult& r = AddNodeWithResult(7.0);
  AddSpringPile();
  g_bRunAllStages = 0;
  g_bRunFromOptions = 1;
  for (int& s : g_nStageSwitches) s = 0;
  // Switch 5 is settlement. Saving still runs although its stage has no switch set here.
  g_nStageSwitches[5] = 1;
  AnalysisWorker(nullptr);
  const std::vector<std::wstring> stages = Stages();
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(stages[1], L"沉降计算");
  EXPECT_EQ(stages[2], L"保存计算结果");
  // The full run sets this same value to 0; a settlement-only run must leave it alone.
  EXPECT_EQ(r.dValue[0], 7.0);
  EXPECT_EQ(g_bRunFromOptions, 0);
}

TEST_F(StagedRun, PileStageOnlyWithPiles) {
  // The model is kept between passes, so the pass without piles has to come first.
  for (int piles : {0, 1}) {
    vezahost::ResetState();
    if (piles == 1) M().m_aPile.Add(new CPile());
    AnalysisWorker(nullptr);
    const std::vector<std::wstring> stages = Stages();
    const bool ran = std::find(stages.begin(), stages.end(), L"桩基水平力计算") != stages.end();
    EXPECT_EQ(ran, piles == 1);
  }
}

TEST_F(StagedRun, ZeroCombinationsStopBothDrivers) {
  for (int calMethod : {1, 0}) {
    vezahost::ResetState();
    m_log.clear();
    g_nQuasiComb = -1;
    // Set again in each pass, because a refused run must also reset it to 0.
    g_bRunFromOptions = 1;
    M().m_pCalPara->CALMETHOD = calMethod;
    AnalysisWorker(nullptr);
    EXPECT_TRUE(Logged(L"荷载组合数为0,无法计算!")) << calMethod;
    // The refusal comes before the first stage line is written.
    EXPECT_TRUE(vezahost::State().processLog.empty()) << calMethod;
    EXPECT_FALSE(Logged(L"计算完成")) << calMethod;
    EXPECT_TRUE(HostCalled(L"QLeaveMonitorSection")) << calMethod;
    EXPECT_EQ(g_bRunFromOptions, 0);
  }
}

TEST_F(StagedRun, NoSpringStopsOnlyTheStagedDriver) {
  // The node matters: a model with no nodes and no piles passes the stiffness check, as the timing
  // test shows.
  AddNodeWithResult(0.0);
  for (int calMethod : {1, 0}) {
    vezahost::ResetState();
    m_log.clear();
    M().m_pCalPara->CALMETHOD = calMethod;
    AnalysisWorker(nullptr);
    EXPECT_EQ(Logged(L"桩土刚度为0! 数据检查不通过!"), calMethod == 1);
    EXPECT_EQ(Logged(L"计算完成，总耗时："), calMethod == 0);
  }
}

TEST_F(StagedRun, SettlementStiffnessOptionWithoutSettlementStiffnessEndsTheRun) {
  M().m_pCalPara->bBaseUseSettleK = 1;
  AnalysisWorker(nullptr);
  EXPECT_TRUE(Logged(L"需先不勾选完成第一次计算得到沉降模型刚度"));
  EXPECT_FALSE(Logged(L"计算完成"));
  // Earlier stages may already be listed, so the check is only that saving was not reached.
  const std::vector<std::wstring> stages = Stages();
  EXPECT_EQ(std::find(stages.begin(), stages.end(), L"保存计算结果"), stages.end());
}

// The steps share one log that is not cleared, so each looks for its own message. A refused run
// resets g_bDataGenerated, which must be set to 1 again before the next step.
TEST_F(StagedRun, EveryExitOfTheCommandUnlocksTheWindow) {
  // Not generated.
  g_bDataGenerated = 0;
  Cmd_BaseAnalysis();
  EXPECT_TRUE(Logged(L"未生成数据，无法计算"));
  EXPECT_EQ(vezahost::State().mainWindowLocks, 0);
  g_bDataGenerated = 1;
  // Stopped by the input check.
  g_nQuasiComb = -1;
  Cmd_BaseAnalysis();
  EXPECT_TRUE(Logged(L"荷载组合数为0,无法计算!"));
  EXPECT_EQ(vezahost::State().mainWindowLocks, 0);
  // A refused run marks the model's results as gone: nothing of it is shown or saved.
  EXPECT_EQ(g_bDataGenerated, 0);
  EXPECT_EQ(g_bAnalysisDone, 0);
  g_bDataGenerated = 1;
  g_nQuasiComb = 0;
  // Completed.
  Cmd_BaseAnalysis();
  EXPECT_TRUE(Logged(L"计算完成，总耗时："));
  EXPECT_EQ(vezahost::State().mainWindowLocks, 0);
  EXPECT_FALSE(vezahost::State().processUiOpen);
  // A run that fails with an exception.
  g_pfnAnalysisClock = ThrowingClock;
  // Starts at 0 so that the final check proves the switch is restored to 1 even when the exception
  // leaves the command.
  g_bRunAllStages = 0;
  EXPECT_ANY_THROW(Cmd_BaseAnalysis());
  EXPECT_EQ(vezahost::State().mainWindowLocks, 0);
  EXPECT_FALSE(vezahost::State().processUiOpen);
  EXPECT_EQ(g_bRunAllStages, 1);
}

}  // namespace

}  // namespace staged_run_test
