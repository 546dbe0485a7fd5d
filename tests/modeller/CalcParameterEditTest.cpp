// The calculation-parameter edit on the footings example's model database: what needs a re-read,
// what is written, cancel, the unanswered dialog and the extended command.
#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAORecordset.h"
#include "data/CalParaRecords.h"
#include "data/CalcParameterEdit.h"
#include "data/clsJcModelDb.h"
#include "dlg/V_Dlg_ParaGroup.h"
#include "platform/winapi/TempDir.h"
#include "session/ExportedFunctions.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/Headless.h"

namespace {

// Each test works on its own copy of the footings database in a temporary directory, so what one
// test writes reaches neither the example nor the next test. The work path, the parameter records,
// the page flag and the headless answers and log sink are global, so SetUp puts them into a known
// state and TearDown puts them back.
class CalcParameterEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
    savedPath = g_WorkPath;
    g_WorkPath = CString(dir.win(L"").c_str());
    // The work path is kept without trailing backslashes, whatever dir.win gives for an empty
    // name.
    g_WorkPath.TrimRight(L'\\');
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
    ResetGlobalParameters();
    g_bParaGroupAutoPages = 1;
  }
  void TearDown() override {
    g_WorkPath = savedPath;
    // The sink from SetUp holds a pointer to this fixture, so it has to be replaced before the
    // fixture is destroyed.
    headless::SetLogSink({});
    headless::ClearAnswers();
    ResetGlobalParameters();
    g_bParaGroupAutoPages = 1;
  }
  // A stored value of "CalPara" as a number; NaN when the row is missing.
  double Stored(const wchar_t* section, const wchar_t* key) {
    // A connection of its own reads what is in the database, independent of the records in memory
    // such as g_JcPara.
    clsJcModelDb db;
    if (!db.Open(GetModelDbPath(), 0)) return -1;
    zorDAORecordset rs(db.GetDatabase());
    CString sql;
    sql.Format(L"select * from CalPara where strSecName = '%s' and strName = '%s'", section, key);
    double value = std::nan("");
    if (rs.Open(dbOpenDynaset, sql) && !rs.IsEOF()) {
      COleVariant v;
      rs.GetFieldValue(L"strValue", v);
      // Values are stored as text. A variant of another type, such as Null, leaves NaN, which
      // equals nothing, so a comparison with it fails instead of passing by chance.
      if (v.vt == VT_BSTR) value = std::wcstod(v.bstrVal, nullptr);
    }
    rs.Close();
    db.Close();
    return value;
  }
  TempDir dir;
  CString savedPath;
  std::wstring log;
};

TEST_F(CalcParameterEdit, WhatNeedsTheModelReadAgain) {
  // "before" prepares the records in memory ahead of the dialog and "change" edits the dialog's
  // copy, so only the difference made by "change" decides about the re-read.
  struct Case {
    const char* what;
    std::function<void(JcParaRec&)> before, change;
    bool reread;
  };
  auto none = [](JcParaRec&) {};
  auto threeStoreys = [](JcParaRec& j) {
    j.nCeng_zqw = 1;
    j.nums_zqw = 3;
  };
  // nCeng_All counts only while nCeng_zqw is 0, and the storey fields count only up to nums_zqw:
  // with three storeys a new n3_zqw asks for a re-read, a new n5_zqw does not.
  const Case cases[] = {
      {"fk alone", none, [](JcParaRec& j) { j.fk = 250.0; }, false},
      {"nRead3D", none, [](JcParaRec& j) { j.nRead3D = 1; }, true},
      {"nDiv_doorHole", none, [](JcParaRec& j) { j.nDiv_doorHole = 1; }, true},
      {"nCeng_zqw", none, [](JcParaRec& j) { j.nCeng_zqw = 1; }, true},
      {"nCeng_All with nCeng_zqw 0", none, [](JcParaRec& j) { j.nCeng_All = 4; }, true},
      {"nCeng_All with nCeng_zqw 1", threeStoreys, [](JcParaRec& j) { j.nCeng_All = 4; }, false},
      {"third storey of three", threeStoreys, [](JcParaRec& j) { j.n3_zqw = 5; }, true},
      {"storey beyond nums_zqw", threeStoreys, [](JcParaRec& j) { j.n5_zqw = 5; }, false},
      {"nums_zqw", threeStoreys, [](JcParaRec& j) { j.nums_zqw = 2; }, true},
  };
  for (const Case& c : cases) {
    // A confirmed case leaves its change in g_JcPara, so without this reset nRead3D = 1 would
    // carry over from the second case into the third.
    ResetGlobalParameters();
    c.before(g_JcPara);
    UINT page = 0;
    // The callback takes the place of the user: it gets the dialog, edits its records and returns
    // the button that ends it.
    const bool reread = RunParaGroupDialog(3083, [&](V_Dlg_ParaGroup& dlg) {
      page = dlg.m_nFirstPage;
      c.change(dlg.m_jcPara);
      return static_cast<INT_PTR>(IDOK);
    });
    EXPECT_EQ(reread, c.reread) << c.what;
    EXPECT_EQ(page, 3083u) << c.what;
  }
}

TEST_F(CalcParameterEdit, BearingCapacityAloneIsWrittenWithoutReread) {
  EXPECT_FALSE(RunParaGroupDialog(3022, [](V_Dlg_ParaGroup& dlg) {
    dlg.m_jcPara.fk = 250.0;
    // The second value belongs to another record and section, so the test also shows that one
    // confirmation writes more than the JcPara section.
    dlg.m_settle.ZONE = 15.0;
    return static_cast<INT_PTR>(IDOK);
  }));
  EXPECT_DOUBLE_EQ(g_JcPara.fk, 250.0);
  EXPECT_DOUBLE_EQ(Stored(L"JcPara", L"fk"), 250.0);
  EXPECT_DOUBLE_EQ(Stored(L"CJCALPara", L"ZONE"), 15.0);
}

TEST_F(CalcParameterEdit, CancelWritesNothing) {
  // Read before the dialog, so the check does not depend on the value the example happens to hold.
  const double stored = Stored(L"JcPara", L"fk");
  EXPECT_FALSE(RunParaGroupDialog(3083, [](V_Dlg_ParaGroup& dlg) {
    dlg.m_jcPara.fk = 999.0;
    // Confirmed, this change would ask for a re-read; the false result therefore comes from the
    // cancel.
    dlg.m_jcPara.nRead3D = 1;
    return static_cast<INT_PTR>(IDCANCEL);
  }));
  EXPECT_DOUBLE_EQ(Stored(L"JcPara", L"fk"), stored);
  EXPECT_NE(g_JcPara.fk, 999.0);
  EXPECT_EQ(g_JcPara.nRead3D, 0);
}

TEST_F(CalcParameterEdit, AnUnansweredDialogConfirmsTheValuesItWasGiven) {
  // Set in memory only. Without a callback or a queued answer the dialog is confirmed as it
  // stands, and 210 reaches the database from here.
  g_JcPara.fk = 210.0;
  EXPECT_FALSE(RunParaGroupDialog(3010));
  EXPECT_NE(log.find(L"IDOK"), std::wstring::npos) << log;
  EXPECT_DOUBLE_EQ(Stored(L"JcPara", L"fk"), 210.0);
  // A cancelled run through the dialog driver.
  headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
  // The new value stays in memory; the database still holds 210 from the confirmed run, which
  // shows that cancel skipped the write.
  g_JcPara.fk = 220.0;
  EXPECT_FALSE(RunParaGroupDialog(3010));
  EXPECT_DOUBLE_EQ(Stored(L"JcPara", L"fk"), 210.0);
}

TEST_F(CalcParameterEdit, TheExtendedCommandStartsFromTheDatabaseAndKeepsTheLayoutRecords) {
  // Writes the starting state, fk 230 and hmindj 700, with the page flag at 1. It is asserted
  // because the checks below compare against these two rows.
  ASSERT_FALSE(RunParaGroupDialog(3083, [](V_Dlg_ParaGroup& dlg) {
    dlg.m_jcPara.fk = 230.0;
    dlg.m_dj.hmindj = 700.0;
    return static_cast<INT_PTR>(IDOK);
  }));
  ASSERT_DOUBLE_EQ(Stored(L"DJAutoPara", L"hmindj"), 700.0);
  g_JcPara.fk = 100.0;  // memory differs from the database
  // With the flag at 0 the dialog loads its records from the database, so it shows 230 and not the
  // 100 in memory, and the layout record is not written back: the 900 entered below is dropped and
  // 700 stays.
  g_bParaGroupAutoPages = 0;
  double shown = 0.0;
  RunParaGroupDialog(3022, [&](V_Dlg_ParaGroup& dlg) {
    shown = dlg.m_jcPara.fk;
    dlg.m_dj.hmindj = 900.0;
    return static_cast<INT_PTR>(IDOK);
  });
  EXPECT_DOUBLE_EQ(shown, 230.0);
  EXPECT_DOUBLE_EQ(Stored(L"DJAutoPara", L"hmindj"), 700.0);
}

// The analysis side's export: the bearing page first, without the placement pages; the answer of
// the dialog, the flag back to 1, the model neither read again nor marked modified.
TEST_F(CalcParameterEdit, TheExportOpensTheBearingPageForTheAnalysisSide) {
  g_ModelModified = 0;
  // The queued answer fills control 3045 and presses IDOK, so 250 passes through the control into
  // the record, unlike the tests that set the record directly.
  headless::PushAnswer(headless::Kind::Dialog, L"3045.\"地基承载力特征值fak (kPa)\"=250 IDOK");
  EXPECT_EQ(ShowDlg_ParaGroup(), 0);
  EXPECT_EQ(g_bParaGroupAutoPages, 1);
  EXPECT_EQ(g_ModelModified, 0);
  EXPECT_DOUBLE_EQ(Stored(L"JcPara", L"fk"), 250.0);
  EXPECT_NE(log.find(L"[dialog] 参数输入-地基承载力计算参数 #3021"), std::wstring::npos) << log;
}

TEST_F(CalcParameterEdit, WithoutAModelDatabaseNothingIsShown) {
  // This folder is never created, so there is no database to open; the dialog has to be given up
  // before the callback runs. TearDown restores the path from savedPath.
  g_WorkPath = CString(dir.win(L"missing").c_str());
  bool shown = false;
  EXPECT_FALSE(RunParaGroupDialog(3083, [&](V_Dlg_ParaGroup&) {
    shown = true;
    return static_cast<INT_PTR>(IDOK);
  }));
  EXPECT_FALSE(shown);
  EXPECT_NE(log.find(L"文件没有找到"), std::wstring::npos) << log;
}

// The parameter commands through the host: each shows the dialog once and, unanswered, confirms it.
TEST(ParameterCommands, RunThroughTheHost) {
  TempDir copy;
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // script before the host reads it.
  std::ofstream(folder + "/para.txt")
      << "label DRAVO_BUILDING\ndravo_read\ndravo_setpara\ndravo_setparaex\ndravo_dj_autodlg\n"
         "dravo_dais_auto_dlg\ndravo_tj_autodlg\n";
  int status = -1;
  const std::string out = RunVeza("--project " + folder + " --script " + folder + "/para.txt", status);
  EXPECT_EQ(status, 0) << out;
  std::size_t dialogs = 0;
  for (std::size_t at = out.find("[dialog]"); at != std::string::npos; at = out.find("[dialog]", at + 1)) ++dialogs;
  // Five parameter commands follow dravo_read in the script, and each shows one dialog.
  EXPECT_EQ(dialogs, 5u) << out;
  EXPECT_EQ(out.find("尚未提供"), std::string::npos) << out;
}

}  // namespace
