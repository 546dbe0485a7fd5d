// Host services: settings, recorded ribbon state, monitor section and lock, process window.
#include "hostapi/VezaHost.h"
#include "ui/afxwin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vezahost::ResetState();
    vezahost::ForceProgressBar(-1);
  }
  void TearDown() override {
    vezahost::ForceProgressBar(-1);
    VezaSetLanguageCode(0);
    VezaSetBuildingCodeType(0);
  }
};

TEST_F(HostTest, SettingsAsSet) {
  EXPECT_EQ(QGetLanguageCode(), 0);
  EXPECT_EQ(QGetBuildingCodeType(), 0);
  for (int code : {1, 2, 0}) {
    VezaSetBuildingCodeType(code);
    EXPECT_EQ(QGetBuildingCodeType(), code);
  }
  VezaSetLanguageCode(1);
  EXPECT_EQ(QGetLanguageCode(), 1);
  CString version;
  VezaSetVersionText(L"2.3.1");
  EXPECT_TRUE(QGetVEZAInfo(version, 0));
  EXPECT_STREQ(version.GetString(), L"2.3.1");
}

TEST_F(HostTest, ResultLabelSetupIsRecorded) {
  QShowFixPanel(0);
  QResetToolWnd();
  for (const wchar_t* t : {L"IDT_COMMON", L"IDT_EDIT2D", L"IDT_ZOROZARIEDIT"}) QAddToolbar(t);
  for (const wchar_t* id : {L"ID_TopView", L"ID_orbit"}) QShowElement(id, 0);
  QShowElement(L"ID_orbit", 1);
  QUpdateToolWnd();
  QRegRibbonLabelSave(L"DRAVO_RESULT", L"ZoroZari_DRAVO_Result_Save", L"ZoroZari_DRAVO_Result_Save");
  QAddRibbonCommandOverload(L"_insertreference", L"ZoroZari_InsertReference");

  const vezahost::HostState& st = vezahost::State();
  EXPECT_EQ(st.fixPanelShown, 0);
  EXPECT_EQ(st.toolbars.size(), 3u);
  EXPECT_FALSE(vezahost::IsElementShown(L"ID_TopView"));
  EXPECT_TRUE(vezahost::IsElementShown(L"ID_orbit"));
  EXPECT_EQ(st.toolWndUpdates, 1);
  EXPECT_EQ(vezahost::RibbonSaveCommand(L"DRAVO_RESULT", true), L"ZoroZari_DRAVO_Result_Save");
  EXPECT_EQ(vezahost::RibbonCommandOverload(L"_insertreference"), L"ZoroZari_InsertReference");
  QResetToolWnd();
  EXPECT_TRUE(vezahost::State().toolbars.empty());
  EXPECT_EQ(vezahost::CallLog().front(), L"[host] QShowFixPanel 0");
}

// ---- monitor section --------------------------------------------------------------------

struct WorkerSeen {
  int runs = 0;
  int locks = 0;
  BOOL mainEnabled = TRUE;
  bool inSection = false;
  LPVOID data = nullptr;
};
WorkerSeen g_worker;

UINT Worker(LPVOID context) {
  ++g_worker.runs;
  g_worker.locks = vezahost::State().mainWindowLocks;
  g_worker.mainEnabled = QGetMainCWnd()->IsWindowEnabled();
  g_worker.inSection = vezahost::State().inMonitorSection;
  g_worker.data = QGetMonitorData(context);
  QLeaveMonitorSection(context);
  return 7;
}

TEST_F(HostTest, MonitorSectionRunsWorkerLockedAndUnlocksAfter) {
  g_worker = {};
  int data = 0;
  QLockMainWindow();  // as the analysis command does around its run
  EXPECT_EQ(QEnterMonitorSection(&Worker, &data), 7u);
  EXPECT_EQ(g_worker.runs, 1);
  EXPECT_EQ(g_worker.locks, 2);
  EXPECT_FALSE(g_worker.mainEnabled);
  EXPECT_TRUE(g_worker.inSection);
  EXPECT_EQ(g_worker.data, &data);
  EXPECT_FALSE(vezahost::State().inMonitorSection);
  QUnlockMainWindow();
  EXPECT_EQ(vezahost::State().mainWindowLocks, 0);
  EXPECT_TRUE(QGetMainCWnd()->IsWindowEnabled());
  QUnlockMainWindow();  // an extra unlock never goes below zero
  EXPECT_EQ(vezahost::State().mainWindowLocks, 0);
}

TEST_F(HostTest, CommandLifeCleanersRunOnceInRegistrationOrder) {
  static std::wstring order;
  order.clear();
  static int tag = 0;
  QRegisterCommandLifeCleaner([](void* d) -> int { order += L"a" + std::to_wstring(*static_cast<int*>(d)); return 1; }, &tag);
  QRegisterCommandLifeCleaner([]() -> int { order += L"b"; return 0; });
  tag = 3;
  EXPECT_EQ(vezahost::RunCommandLifeCleaners(), 2);
  EXPECT_EQ(order, L"a3b");
  EXPECT_EQ(vezahost::RunCommandLifeCleaners(), 0);
  EXPECT_EQ(order, L"a3b");
}

TEST_F(HostTest, DockedBarThroughHostCalls) {
  static int closes = 0;
  closes = 0;
  QControlBar bar;
  ASSERT_TRUE(bar.Create(L"", QGetMainCWnd(), 0, nullptr, nullptr));
  bar.SetCloseHandler([]() -> int { return ++closes; });
  EXPECT_FALSE(QIsVisible(&bar));
  QShowControlBar(&bar, TRUE, FALSE);
  EXPECT_TRUE(QIsVisible(&bar));
  EXPECT_TRUE(QFloatingUnmanagedWnd(&bar, 5));
  EXPECT_TRUE(QAdjustFloatWnd(&bar, 1));
  EXPECT_EQ(bar.m_nFloatingMode, 5);
  EXPECT_EQ(bar.m_nAdjustMode, 1);
  EXPECT_TRUE(QCloseWindow(&bar));
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(QIsVisible(&bar));
  EXPECT_FALSE(QIsVisible(nullptr));
  RECT view = QGetActiveViewRect();
  EXPECT_GT(view.right - view.left, 0);
  EXPECT_EQ(QGetDockPanelBkColor(), RGB(240, 240, 240));
}

// ---- process window ---------------------------------------------------------------------

bool g_barWhileCaptured = false;

std::string RunProcessWindow() {
  testing::internal::CaptureStdout();
  g_barWhileCaptured = vezahost::ProgressBarEnabled();
  QStartProcessUI();
  QProcessUI_SetProcessBar(0, 100, 3);
  QProcessUI_AddLogStr(L"计算开始[版本:1.0]");
  QProcessUI_SetStageInfo(L"整体式基础计算");
  QProcessUI_SetPos(0);
  QProcessUI_SetProcessBar(0, 4, 1);
  for (int i = 0; i < 4; ++i) QProcessUI_StepIt();
  QUpdateProcessUI();
  QProcessUI_SetTotalTime(L" 0:00:01.50");
  QForceUpdateProcessUI();
  QEndProcessUI();
  return testing::internal::GetCapturedStdout();
}

TEST_F(HostTest, ProcessWindowPrintsStagesLogAndTimesWithoutBarWhenNotATerminal) {
  std::string out = RunProcessWindow();
  EXPECT_FALSE(g_barWhileCaptured);  // captured standard output is a file
  EXPECT_EQ(out,
            "[process] start\n"
            "[log] 计算开始[版本:1.0]\n"
            "[stage] 整体式基础计算\n"
            "[time]  0:00:01.50\n"
            "[process] end\n");
  EXPECT_EQ(vezahost::State().processPos, 4);
  EXPECT_EQ(vezahost::State().processStages.back(), L"整体式基础计算");
  EXPECT_FALSE(vezahost::State().processUiOpen);
}

TEST_F(HostTest, StepByMovesTheBarAsManySingleStepsStoppingAtTheEnd) {
  // From each start, the steps one by one and at once end at the same place: below the end, at it, and
  // past it (held there), nothing for no steps.
  struct Case {
    int start, steps, end;
  };
  for (const Case c : {Case{0, 3, 3}, Case{2, 8, 10}, Case{4, 9, 10}, Case{10, 5, 10}, Case{6, 0, 6}, Case{6, -2, 6}}) {
    QProcessUI_SetProcessBar(0, 10, 1);
    QProcessUI_SetPos(c.start);
    for (int i = 0; i < c.steps; ++i) QProcessUI_StepIt();
    EXPECT_EQ(vezahost::State().processPos, c.end) << c.start << " + " << c.steps;
    QProcessUI_SetPos(c.start);
    QProcessUI_StepBy(c.steps);
    EXPECT_EQ(vezahost::State().processPos, c.end) << c.start << " + " << c.steps;
  }
}

TEST_F(HostTest, ProcessWindowDrawsBarInPlaceOnATerminal) {
  vezahost::ForceProgressBar(1);
  std::string out = RunProcessWindow();
  // The bar is rewritten in place (carriage return) and erased before every text line.
  EXPECT_NE(out.find("\r[" + std::string(30, '#') + "] 100% 整体式基础计算"), std::string::npos);
  EXPECT_NE(out.find("\r[" + std::string(15, '#') + std::string(15, '.') + "] 50%"), std::string::npos);
  EXPECT_NE(out.find("\r\033[K[time]  0:00:01.50\n"), std::string::npos);
  EXPECT_EQ(out.find('\r', out.find("[process] end")), std::string::npos);
}

}  // namespace
