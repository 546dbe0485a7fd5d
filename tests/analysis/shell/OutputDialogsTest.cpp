// The output dialogs: text results, batch save, report options, member search and the
// analysis-failure box, driven as a user would; checked by what they call.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LogLines.h"
#include "drawing/CZiziRedave.h"
#include "stages/BaseModelRun.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "shell/CdlgFeaWarning.h"
#include "shell/OutputDialogs.h"
#include "shell/ResultPanels.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"
#include "session/ProjectFiles.h"
#include "platform/winapi/TempDir.h"
#include "winapi/PathMap.h"

#include <filesystem>

namespace {

// Names of the stub commands in the order they ran. The command lambdas capture nothing, so they
// record here rather than in the fixture; SetUp empties it for each test.
std::vector<std::wstring> s_outRan;

// Gives each test the same starting state: two stub commands, no queued dialog answers, no open
// panels and the default search values. The dialogs keep state in globals, so whatever a test
// changes there has to be put back or it reaches the next test.
class OutputDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    kovcmd::ResetFramework();
    CommandFunc::AddCommand(L"ZoroZari", L"CalcuPara", [] { s_outRan.emplace_back(L"CalcuPara"); }, 0);
    CommandFunc::AddCommand(L"ZoroZari", L"Txt_Uplift", [] { s_outRan.emplace_back(L"Txt_Uplift"); }, 0);
    s_outRan.clear();
    headless::ClearAnswers();
    // The sink holds this fixture's pointer, so TearDown must replace it before the fixture is
    // destroyed.
    headless::SetLogSink([this](const std::wstring& line) { m_log.push_back(line); });
    ResetResultPanels();
    // The search panel loads its controls from these two globals; kind 0 and number 1 are the
    // values later tests expect at first opening.
    g_nSearchKind = 0;
    g_nSearchNumber = 1;
  }
  void TearDown() override {
    ResetResultPanels();
    DeleteFeaWarning();
    // The text result test switches to English, which would otherwise carry over into later tests.
    VezaSetLanguageCode(0);
    headless::SetLogSink({});
    headless::ClearAnswers();
    kovcmd::ResetFramework();
  }
  bool Logged(const std::wstring& text) const {
    return LogHas(m_log, text);
  }
  // The id must belong to a control of the dialog, because the GetDlgItem result is used without a
  // null check.
  static bool Enabled(CWnd* dlg, int id) { return dlg->GetDlgItem(id)->IsWindowEnabled() != FALSE; }

  // Grows during one test only, since gtest builds a new fixture object for each test.
  std::vector<std::wstring> m_log;
};

TEST_F(OutputDialogs, SecondFeaFailureUpdatesTheOneBox) {
  ShowFeaFailure(L"-----有限元计算出错-----\n\n模型可能存在机构！计算出错！", L"C:\\p\\fea-debug.log");
  CdlgFeaWarning* box = g_pFeaWarning;
  ASSERT_NE(box, nullptr);
  ShowFeaFailure(L"梁元模型可能存在机构！", L"C:\\p\\beam-debug.log");
  EXPECT_EQ(g_pFeaWarning, box);  // no second box
  CString text;
  box->GetDlgItem(15244)->GetWindowText(text);
  EXPECT_STREQ(text.GetString(), L"梁元模型可能存在机构！");
  EXPECT_STREQ(box->m_strLogPath.GetString(), L"C:\\p\\beam-debug.log");
  EXPECT_EQ(box->m_bFailureBox, 1);
  // "Check" opens the latest log and keeps the box; "Close" releases it.
  ASSERT_TRUE(ui::ApplyDialogAnswer(box, L"IDOK"));
  EXPECT_TRUE(Logged(L"notepad.exe"));
  EXPECT_TRUE(Logged(L"beam-debug.log"));
  EXPECT_EQ(g_pFeaWarning, box);
  ASSERT_TRUE(ui::ApplyDialogAnswer(box, L"IDCANCEL"));
  EXPECT_EQ(g_pFeaWarning, nullptr);
  // The next failure opens a new box.
  ShowFeaFailure(L"again", L"x.log");
  EXPECT_NE(g_pFeaWarning, nullptr);
}

TEST_F(OutputDialogs, SearchKindAndNumberSurviveThePanel) {
  ShowToolPanel(2);
  auto* p = dynamic_cast<CDlgSearchMember*>(g_pToolDlg);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->IsDlgButtonChecked(15163), 1u);  // kind 0, number 1 at load
  // Picks a kind, types the number, then presses 15177, which copies both into the globals.
  // Control ids do not run in step with kinds: 15163 is kind 0, but 15167 is kind 3, not 4.
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15167=1 15176=7 15177"));
  EXPECT_EQ(g_nSearchKind, 3);
  EXPECT_EQ(g_nSearchNumber, 7);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15087"));
  EXPECT_EQ(g_pToolDlg, nullptr);
  EXPECT_EQ(g_nToolPanelShown, 0);
  // The closed panel is gone, so the values checked below can only have come back through the
  // globals.
  ShowToolPanel(2);
  p = dynamic_cast<CDlgSearchMember*>(g_pToolDlg);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->IsDlgButtonChecked(15167), 1u);
  CString number;
  p->GetDlgItem(15176)->GetWindowText(number);
  EXPECT_STREQ(number.GetString(), L"7");
}

TEST_F(OutputDialogs, SearchSelectsTheNumberedMemberOnItsLayers) {
  // Pile caps 0 and 1 on the cap layer, and a plate element with index 1 on another layer.
  GraphicFunc::ClearCurrentMdl();
  // Makes the new layer current, so circles added afterwards land on it until the next call.
  auto layer = [](const wchar_t* name) {
    huxLayer l;
    l.SetName(name);
    std::uint64_t id = 0;
    GraphicFunc::SetLayer(l, 1, &id);
    GraphicFunc::SetCurrentLayer(id);
  };
  auto tagged = [](const wchar_t* set, int index) {
    std::uint64_t id = 0;
    GraphicFunc::AddCircle2d(index * 1000.0, 0.0, 100.0, &id);
    huxXDataArray items;
    items.Add(huxXData(index));
    GraphicFunc::SetXDatasetAt(id, set, items);
    return id;
  };
  GraphicFunc::OpenCurrentDB(1);
  layer(L"承台");
  tagged(L"qz_Dais", 0);
  const std::uint64_t cap2 = tagged(L"qz_Dais", 1);
  layer(L"板元");
  tagged(L"qz_FeaPlate", 1);
  GraphicFunc::CloseCurrentDB();
  struct Row {
    int kind, number;
    std::size_t found;
  };
  // The number typed is one more than the stored index: kind 3, number 2 finds the cap with index
  // 1, while number 3 would need index 2 and finds nothing. Kind 10 with the same number finds the
  // plate instead, so the kind decides which set is searched.
  const Row rows[] = {{3, 2, 1}, {3, 3, 0}, {10, 2, 1}, {4, 2, 0}, {3, -1, 0}, {11, 1, 0}};
  for (const Row& r : rows) {
    g_nSearchKind = r.kind;
    g_nSearchNumber = r.number;
    // Empties the selection so that a hit from the previous row cannot be counted for this one.
    CommandFunc::SetSelectSet(huxSelection());
    EXPECT_EQ(ZoomToMember(), static_cast<int>(r.found)) << r.kind << " " << r.number;
    EXPECT_EQ(CommandFunc::GetSelectSetIds().size(), r.found) << r.kind << " " << r.number;
  }
  g_nSearchKind = 3;
  g_nSearchNumber = 2;
  // Asserted, not just expected, because the next line reads element 0 of the selection.
  ASSERT_EQ(FindMemberAndZoom(), 1);
  EXPECT_EQ(CommandFunc::GetSelectSetIds()[0], cap2);
  GraphicFunc::ClearCurrentMdl();
}

TEST_F(OutputDialogs, EnterKeepsTheLastReadValuesWithoutSearching) {
  ShowToolPanel(2);
  auto* p = dynamic_cast<CDlgSearchMember*>(g_pToolDlg);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15168=1 15176=4 ENTER"));
  EXPECT_EQ(g_nSearchKind, 0);  // not read from the controls yet
  EXPECT_EQ(g_nSearchNumber, 1);
  EXPECT_FALSE(Logged(L"[view] zoom"));
  EXPECT_EQ(g_pToolDlg, p);  // the panel stays
}

TEST_F(OutputDialogs, AllNoneClearsTheDrawingsButNotTheExportChoices) {
  CDlgSaveDwv dlg;
  // The answer is queued first because DoModal runs to its end before returning. 15140 is the DWG
  // choice, 15246 the PDF choice, and 15119=0 clears all drawings.
  headless::PushAnswer(headless::Kind::Dialog, L"15140=1 15246=1 15119=0 IDOK");
  EXPECT_EQ(dlg.DoModal(), IDOK);
  for (int f : dlg.m_nDrawing) EXPECT_EQ(f, 0);
  EXPECT_EQ(dlg.m_nToDwg, 1);
  EXPECT_EQ(dlg.m_nToPdf, 1);
  CDlgSaveDwv fresh;  // construction values: all drawings, no DWG, no PDF
  for (int f : fresh.m_nDrawing) EXPECT_EQ(f, 1);
  EXPECT_EQ(fresh.m_nToDwg + fresh.m_nToPdf, 0);
}

TEST_F(OutputDialogs, SetPdfFollowsToPdf) {
  CDlgSaveDwv dlg;
  // Created modeless so the controls can be inspected between answers; DoModal would return only
  // once the dialog had ended.
  ASSERT_TRUE(dlg.Create(CDlgSaveDwv::kTemplate, nullptr));
  EXPECT_FALSE(Enabled(&dlg, 15104));
  EXPECT_FALSE(Enabled(&dlg, 15099));
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"15246=1"));
  EXPECT_TRUE(Enabled(&dlg, 15104));
  // Turning PDF on enables 15104 alone; 15099 stays disabled.
  EXPECT_FALSE(Enabled(&dlg, 15099));
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"15246=0"));
  EXPECT_FALSE(Enabled(&dlg, 15104));
  dlg.DestroyWindow();
}

TEST_F(OutputDialogs, ReportOptionsCollectTheTreeChecks) {
  {
    CDlgReportOption dlg;
    headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Items count from 1 to kItems; slot 0 belongs to no item and stays false even when the root
    // is checked.
    for (int i = 1; i <= CDlgReportOption::kItems; ++i) EXPECT_FALSE(dlg.m_bItem[i]) << i;
  }
  {
    CDlgReportOption dlg;
    headless::PushAnswer(headless::Kind::Dialog, L"15329=check:#0 IDOK");  // the root checks all 22
    EXPECT_EQ(dlg.DoModal(), IDOK);
    for (int i = 1; i <= CDlgReportOption::kItems; ++i) EXPECT_TRUE(dlg.m_bItem[i]) << i;
    EXPECT_FALSE(dlg.m_bItem[0]);
  }
  {
    CDlgReportOption dlg;
    headless::PushAnswer(headless::Kind::Dialog, L"15329=check:沉降等值线图 15329=check:基础布置图 IDCANCEL");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Item 22 was checked in the tree, but cancelling leaves the members as constructed.
    EXPECT_FALSE(dlg.m_bItem[22]);
  }
  CDlgReportOption one;
  headless::PushAnswer(headless::Kind::Dialog, L"15329=check:沉降等值线图 IDOK");
  EXPECT_EQ(one.DoModal(), IDOK);
  for (int i = 1; i <= CDlgReportOption::kItems; ++i) EXPECT_EQ(one.m_bItem[i], i == 22) << i;
  // The seed text tells a cleared string from an untouched one: index 23 empties it, index 24
  // leaves the "x".
  CString text = L"x";
  CDlgReportOption::GetItemText(23, text);
  EXPECT_TRUE(text.IsEmpty());
  text = L"x";
  CDlgReportOption::GetItemText(24, text);
  EXPECT_STREQ(text.GetString(), L"x");
}

TEST_F(OutputDialogs, TextResultButtonsRunTheirReports) {
  ShowResultPanel(30);
  auto* p = dynamic_cast<CDlgTxtResult*>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15154=1 15283=1"));
  // Asserted before indexing; the order of the entries shows that the buttons ran in the order of
  // the answer string.
  ASSERT_EQ(s_outRan.size(), 2u);
  EXPECT_EQ(s_outRan[0], L"CalcuPara");
  EXPECT_EQ(s_outRan[1], L"Txt_Uplift");
  ASSERT_TRUE(ui::ApplyDialogAnswer(p, L"15285=1 15284=1"));
  EXPECT_FALSE(Logged(L"承台计算书尚未提供"));  // the cap reports have their writer
  EXPECT_FALSE(Logged(L"独立基础计算书尚未提供"));  // the footing reports have their writer
  // In English only "Piled Cap" of the summary reports is offered.
  VezaSetLanguageCode(1);
  // Showing 0 in between makes 30 open anew under the new language, and the pointer is then
  // fetched again instead of reusing the old panel's.
  ShowResultPanel(0);
  ShowResultPanel(30);
  p = dynamic_cast<CDlgTxtResult*>(g_pResultDlg);
  ASSERT_NE(p, nullptr);
  for (int id : {15284, 15286, 15287, 15288}) EXPECT_FALSE(Enabled(p, id)) << id;
  EXPECT_TRUE(Enabled(p, 15285));
}

}  // namespace
