// The contour-range dialog of the result panels: proposed limits, validation, hand-over, closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/ContourRangeDialog.h"
#include "shell/ResultPanels.h"
#include "hostapi/VezaHost.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

namespace {

// Drives the contour-range dialog with scripted answers and watches what reaches its owner.
// StandInPanel takes the place of a result panel: the dialog writes the limits and the limit mode
// into the ContourRangeOwner base and then calls ApplyContourLimits, which here just counts.
// Refusals are read from the headless log, where a message box leaves a line starting with
// [msgbox].
struct StandInPanel : ContourRangeOwner {
  void ApplyContourLimits() override { ++applied; }
  int applied = 0;
};

class ContourRange : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    // The largest value comes first, then the smallest; the limits in the tests below are judged
    // against 100 and 10.
    OpenContourRangeDialog(100.0, 10.0);
    ASSERT_NE(g_pContourRangeDlg, nullptr);
    BindContourRangeOwner(&panel);
  }
  void TearDown() override {
    // Also runs after a test that has closed the dialog itself, so closing twice has to be
    // harmless.
    CloseContourRangeDialog();
    headless::SetLogSink(nullptr);
    headless::ClearAnswers();
  }
  int MessageBoxes() const {
    int n = 0;
    // With start position 0, rfind matches at the beginning of the line or not at all, which makes
    // it a prefix test.
    for (const std::wstring& l : log) n += l.rfind(L"[msgbox]", 0) == 0 ? 1 : 0;
    return n;
  }
  StandInPanel panel;
  std::vector<std::wstring> log;
};

TEST_F(ContourRange, ProposesLimitsAFifteenthInsideTheRange) {
  EXPECT_EQ(panel.m_nLimitMode, 1);
  EXPECT_DOUBLE_EQ(g_pContourRangeDlg->m_dUpper, 94.0);  // 100 − 90 / 15
  // The same fifteenth added at the bottom: 10 + 90 / 15 = 16.
  EXPECT_DOUBLE_EQ(g_pContourRangeDlg->m_dLower, 16.0);
}

TEST_F(ContourRange, UpperBelowLowerIsOneMessageAndNothingHandedOver) {
  // 15259 is the upper limit and 15260 the lower. The answer counts as carried out even when the
  // dialog then refuses the values.
  ASSERT_TRUE(ui::ApplyDialogAnswer(g_pContourRangeDlg, L"15259=40 15260=60 IDOK"));
  EXPECT_EQ(MessageBoxes(), 1);
  int faults = 0;
  for (const std::wstring& l : log) faults += l.find(L"指定上限值(40.00)小于指定下限值(60.00)") != std::wstring::npos ? 1 : 0;
  EXPECT_EQ(faults, 2);  // the command line and the message box
  EXPECT_EQ(panel.applied, 0);
  ASSERT_NE(g_pContourRangeDlg, nullptr);  // stays open
}

TEST_F(ContourRange, RefusalIsEnglishUnderAnEnglishSession) {
  VezaSetLanguageCode(1);
  const bool applied = ui::ApplyDialogAnswer(g_pContourRangeDlg, L"15259=120 IDOK");  // above the largest value
  // Put back before the first assertion, so a failure cannot leave later tests in English.
  VezaSetLanguageCode(0);
  ASSERT_TRUE(applied);
  ASSERT_EQ(MessageBoxes(), 1);
  int english = 0, chinese = 0;
  for (const std::wstring& l : log) {
    english += l.find(L"The upper limit (120.00) is above the largest value (100.00)") != std::wstring::npos ? 1 : 0;
    // Counts characters of the CJK block U+4E00 to U+9FFF, in message box lines alone.
    if (l.rfind(L"[msgbox]", 0) == 0)
      for (wchar_t c : l) chinese += c >= 0x4e00 && c <= 0x9fff ? 1 : 0;
  }
  EXPECT_EQ(english, 2);  // the command line and the message box
  EXPECT_EQ(chinese, 0);
  EXPECT_EQ(panel.applied, 0);
}

TEST_F(ContourRange, ValidLimitsGoToTheOwnerWhichApplies) {
  ASSERT_TRUE(ui::ApplyDialogAnswer(g_pContourRangeDlg, L"15259=90 15260=20 IDOK"));
  EXPECT_EQ(MessageBoxes(), 0);
  EXPECT_EQ(panel.applied, 1);
  EXPECT_DOUBLE_EQ(panel.m_dUpperLimit, 90.0);
  EXPECT_DOUBLE_EQ(panel.m_dLowerLimit, 20.0);
  ASSERT_TRUE(ui::ApplyDialogAnswer(g_pContourRangeDlg, L"15259=120 IDOK"));  // above the largest value
  EXPECT_EQ(MessageBoxes(), 1);
  // Still 1 from the valid pair: a refused entry does not draw again.
  EXPECT_EQ(panel.applied, 1);
}

TEST_F(ContourRange, CloseEndsTheLimitModeWithoutDrawing) {
  ASSERT_TRUE(ui::ApplyDialogAnswer(g_pContourRangeDlg, L"IDCANCEL"));
  EXPECT_EQ(g_pContourRangeDlg, nullptr);
  EXPECT_EQ(panel.m_nLimitMode, 0);
  EXPECT_EQ(panel.applied, 0);
  CloseResultPanel();  // nothing left to close
}

}  // namespace
