// Suggested subgrade moduli and civil-defence loads per grade, answered by script.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "session/ProjectFiles.h"
#include "platform/winapi/TempDir.h"
#include "shell/DlgGradeValues.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"
#include "winapi/Profile.h"

namespace {

// A row picked through control 15080 reaches m_dValue only when OK closes the dialog. A plain OK
// and a cancel after picking row 3 both end at 10000, so that is the value the dialog starts with
// and a cancelled pick must not disturb it.
TEST(SoilKSuggestion, OkTakesTheLowerEndOfTheChosenRow) {
  const struct {
    const wchar_t* answer;
    double value;
  } cases[] = {{L"15080=#21 IDOK", 8000000.0}, {L"15080=#0 IDOK", 1000.0}, {L"15080=#20 IDOK", 5000.0},
               {L"IDOK", 10000.0}, {L"15080=#3 IDCANCEL", 10000.0}};
  for (const auto& c : cases) {
    // Queued before DoModal, because the queued answer is what ends the modal loop.
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    CDlgSoilKDefault dlg;
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(dlg.m_dValue, c.value) << std::wstring(c.answer).c_str();
  }
}

TEST(SoilKSuggestion, DoubleClickChoosesTheRowAndCloses) {
  CDlgSoilKDefault dlg;
  ASSERT_TRUE(dlg.Create(16011, nullptr));
  // Shown first, so that the hidden state checked at the end can only come from the double click.
  dlg.ShowWindow(SW_SHOW);
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"15080=#12"));
  LRESULT result = -1;
  // Null stands in for the notification, so the handler has to take the row from the list's
  // selection, here row 12.
  dlg.OnListDblClk(nullptr, &result);
  EXPECT_DOUBLE_EQ(dlg.m_dValue, 40000.0);
  EXPECT_FALSE(dlg.IsWindowVisible());
  dlg.DestroyWindow();
}

// Points the project at a temporary directory before asking for the status file path, so the
// settings each test stores go to that directory. The project path is emptied again afterwards.
class RfLoadByGrade : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    SetProjectPath(m_project.win().c_str());
    GetStatusFilePath(m_ini);
  }
  void TearDown() override {
    headless::ClearAnswers();
    SetProjectPath(L"");
  }
  TempDir m_project;
  CString m_ini;
};

TEST_F(RfLoadByGrade, StoredChoiceIsShownAgain) {
  headless::PushAnswer(headless::Kind::Dialog, L"15119=1 15193=180 15125=1 15199=1000 IDOK");
  {
    // The inner block destroys this dialog before the second one opens, which therefore has to
    // read its state back from the file.
    CDlgRfLoadByGrade dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
  }
  wchar_t buf[260] = {};
  GetPrivateProfileStringW(L"RfLoadByGrade", L"RfCheck", L"", buf, 260, m_ini);
  EXPECT_EQ(std::wstring(buf), L"0,1,0,0,0,0,0,1");
  GetPrivateProfileStringW(L"RfLoadByGrade", L"RfValue", L"", buf, 260, m_ini);
  // Values of unticked grades are stored too. Control 15193 replaces 210 at index 1 and 15199
  // replaces 30 at index 7; 1000 itself is still accepted.
  EXPECT_EQ(std::wstring(buf), L"0.000,180.000,140.000,75.000,0.000,40.000,0.000,1000.000");
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  CDlgRfLoadByGrade again;
  ASSERT_EQ(again.DoModal(), IDOK);
  EXPECT_EQ(again.m_nCheck[1], 1);
  EXPECT_EQ(again.m_nCheck[2], 0);
  EXPECT_DOUBLE_EQ(again.m_dValue[1], 180.0);
  EXPECT_DOUBLE_EQ(again.m_dValue[7], 1000.0);
}

TEST_F(RfLoadByGrade, SevenValuesLeaveTheDefaults) {
  // One value short of eight: the list is dropped whole, so even index 0 keeps 0 instead of taking
  // 1. The flags are read independently, and all eight apply.
  WritePrivateProfileStringW(L"RfLoadByGrade", L"RfValue", L"1,2,3,4,5,6,7", m_ini);
  WritePrivateProfileStringW(L"RfLoadByGrade", L"RfCheck", L"1,1,1,1,1,1,1,1", m_ini);
  CDlgRfLoadByGrade dlg;
  dlg.LoadFromIni();
  const double defaults[8] = {0.0, 210.0, 140.0, 75.0, 0.0, 40.0, 0.0, 30.0};
  for (int i = 0; i < 8; ++i) {
    EXPECT_DOUBLE_EQ(dlg.m_dValue[i], defaults[i]) << i;
    EXPECT_EQ(dlg.m_nCheck[i], 1) << i;
  }
}

TEST_F(RfLoadByGrade, ValueAboveAThousandIsRefused) {
  headless::PushAnswer(headless::Kind::Dialog, L"15192=1000.5 IDOK");
  // The refused OK leaves the dialog open, so a second answer is needed to let DoModal return.
  headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
  CDlgRfLoadByGrade dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  wchar_t buf[260] = {};
  GetPrivateProfileStringW(L"RfLoadByGrade", L"RfValue", L"", buf, 260, m_ini);
  EXPECT_EQ(std::wstring(buf), L"");  // nothing remembered
}

}  // namespace
