// The load-combination page and its grids: rows shown by layout, unchanged cells keep their
// factors, refused text, the water rows, the quasi-permanent rows stored, defence grades and the
// parameter-file numbers.
#include <gtest/gtest.h>

#include "dlg/V_Dlg_CalPara_Load.h"
#include "dlg/V_Dlg_CalPara_LoadGrids.h"
#include "hostapi/VezaHost.h"
#include "model/JCParaModel.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "winapi/Headless.h"

#include <string>
#include <vector>

namespace {

LoadZhuHeItem Row(int type, std::initializer_list<std::pair<int, std::pair<double, double>>> terms, int mark = 1) {
  LoadZhuHeItem r;
  InitLoadZhuHeItem(r);
  r.nType = type;
  r.Mark_PM_SATE = mark;
  for (const auto& t : terms) r.XiShu1[t.first] = t.second.first, r.XiShu2[t.first] = t.second.second;
  return r;
}

class CombinationPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearProjectPaths();
    g_DataSource = JCData_DataSource();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    if (page.m_hWnd != nullptr) page.DestroyWindow();
    headless::SetLogSink({});
    g_DataSource = JCData_DataSource();
  }
  // Layout B needs a load source the settings keep: without superstructure files the source
  // falls to 0 at set-up, so the page is opened on plan-load rows unless said otherwise.
  void Open(std::vector<LoadZhuHeItem> rows) {
    page.m_pRaft = &raft;
    page.m_rows = std::move(rows);
    ASSERT_TRUE(page.Create(V_Dlg_CalPara_Load::kTemplate, nullptr));
  }
  V_Dlg_CalPara_Load_Twin& Basic() { return *page.TwinPage(1); }
  V_Dlg_CalPara_Load_Twin& Standard() { return *page.TwinPage(0); }
  RaftCalParaRec raft;
  V_Dlg_CalPara_Load page;
  std::vector<std::wstring> log;
};

TEST_F(CombinationPage, PlanRowsShownAndUnchangedCellsKeepTheirFactors) {
  Open({Row(0, {{8, {1, 1}}, {9, {1, 0.5}}}, 0), Row(1, {{8, {1, 1}}, {9, {1, 1}}}, 0),
        Row(2, {{8, {1, 1.3}}, {9, {0.7, 1.35}}}, 0), Row(2, {{8, {1, 1.2}}, {9, {1, 0.004}}}, 0),
        Row(2, {{0, {1, 1.3}}}, 1)});
  EXPECT_EQ(page.m_nLoadSource, 0);
  zorGridCtrl& g = Basic().m_grid;
  ASSERT_EQ(g.GetRowCount(), 3);  // the row of the other layout is not shown
  ASSERT_EQ(g.GetColumnCount(), 6);
  EXPECT_EQ(std::wstring(g.GetItemText(0, 2).GetString()), L"平面恒载");
  EXPECT_EQ(std::wstring(g.GetItemText(1, 0).GetString()), L"1");
  EXPECT_EQ(std::wstring(g.GetItemText(2, 0).GetString()), L"2");
  EXPECT_EQ(std::wstring(g.GetItemText(1, 3).GetString()), L"0.94");  // 0.945 shown
  EXPECT_EQ(std::wstring(g.GetItemText(2, 3).GetString()), L"");      // 0.004 shown empty
  EXPECT_EQ(std::wstring(g.GetItemText(1, 1).GetString()), L"线性");
  EXPECT_EQ(std::wstring(g.GetItemText(1, 4).GetString()), L"--");
  EXPECT_TRUE(g.GetItemState(1, 4) & GVIS_READONLY);
  // Confirmed without edits: the factors as stored, not as shown.
  ASSERT_EQ(page.SaveToRecord(), 1);
  ASSERT_EQ(page.m_rows.size(), 4u);  // the basic row of the other layout is dropped
  const LoadZhuHeItem& b = page.m_rows[2];
  EXPECT_EQ(b.nType, 2);
  EXPECT_DOUBLE_EQ(b.XiShu1[9] * b.XiShu2[9], 0.7 * 1.35);
  EXPECT_EQ(page.m_rows[3].XiShu2[9], 0.004);
  // An edited cell takes the typed value.
  ASSERT_TRUE(g.EditCell(1, 3, L"1.05"));
  ASSERT_EQ(page.SaveToRecord(), 1);
  EXPECT_EQ(page.m_rows[2].XiShu1[9], 1.05);
  EXPECT_EQ(page.m_rows[2].XiShu2[9], 1.0);
  // Text that is no number is refused: the page stays with its rows.
  ASSERT_TRUE(g.EditCell(2, 2, L"1,2"));
  log.clear();
  EXPECT_EQ(page.SaveToRecord(), 0);
  EXPECT_FALSE(log.empty());
  EXPECT_EQ(page.m_rows.size(), 4u);
  EXPECT_EQ(page.m_rows[3].XiShu2[8], 1.2);
}

TEST_F(CombinationPage, NumbersWaterRowsAndTheirMerge) {
  Open({Row(2, {{8, {1, 1.3}}}, 0), Row(2, {{8, {1, 1.2}}}, 0), Row(2, {{8, {1, 1.0}}}, 0),
        Row(1, {{8, {1, 1}}}, 0)});
  zorGridCtrl& g = Basic().m_grid;
  ASSERT_EQ(g.GetRowCount(), 4);
  g.SetSelectedRange(2, 1, 2, 1);
  Basic().AddOrDeleteGridRow(0, 0, 0, 0);
  ASSERT_EQ(g.GetRowCount(), 3);
  Basic().AddOrDeleteGridRow(1, 1.2, 0, 0);
  EXPECT_EQ(std::wstring(g.GetItemText(3, 0).GetString()), L"4");
  Basic().ApplyWaterToGrid(1, 1.1, 2, 0);
  EXPECT_EQ(g.GetRowCount(), 1 + 3 + 3 + 2);
  EXPECT_EQ(std::wstring(g.GetItemText(8, 5).GetString()), L"1.10");
  EXPECT_EQ(std::wstring(g.GetItemText(7, 2).GetString()), L"1.20");  // 1.2 dead load + buoyancy
  Basic().ApplyWaterToGrid(1, 1.1, 2, 1);
  EXPECT_EQ(g.GetRowCount(), 1 + 3 + 2);
  // Standard: on, off, on leaves one highest-water row.
  zorGridCtrl& s = Standard().m_grid;
  const int before = s.GetRowCount();
  Standard().ApplyWaterToGrid(1, 1.0, 2);
  Standard().ApplyWaterToGrid(0, 1.0, 2);
  Standard().ApplyWaterToGrid(1, 1.0, 2);
  EXPECT_EQ(s.GetRowCount(), before + 1);
  // Lowest water: the factor into every row but the highest-water ones.
  Basic().ApplyWaterToGrid(1, 1.05, 1);
  EXPECT_EQ(std::wstring(g.GetItemText(1, 4).GetString()), L"1.05");
  EXPECT_FALSE(g.GetItemState(1, 4) & GVIS_READONLY);
  EXPECT_EQ(std::wstring(g.GetItemText(4, 4).GetString()), L"--");
  ASSERT_EQ(page.SaveToRecord(), 1);
  int low = 0, high = 0;
  for (const LoadZhuHeItem& r : page.m_rows) {
    if (r.nType == 2 && r.nWaterGK == 1) {
      ++low;
      EXPECT_EQ(r.dWaterXS, 1.05);
    }
    if (r.nType == 2 && r.nWaterGK == 2) {
      ++high;
      EXPECT_EQ(r.nLinearity, 0);
    }
  }
  EXPECT_EQ(low, 3);
  EXPECT_EQ(high, 2);
}

TEST_F(CombinationPage, EveryQuasiPermanentRowShownIsStored) {
  LoadZhuHeItem q1 = Row(0, {{8, {1, 1}}, {9, {1, 0.5}}}, 0);
  q1.dWaterXS = 0.955;
  Open({q1, Row(0, {{8, {1, 1}}, {9, {1, 0.4}}}, 0)});
  V_Dlg_CalPara_Load_Forever& f = *page.QuasiPage();
  ASSERT_EQ(f.m_grid.GetRowCount(), 3);
  EXPECT_EQ(std::wstring(f.m_grid.GetItemText(2, 2).GetString()), L"0.40");
  // Only the low-water cell can be edited under the Chinese codes.
  EXPECT_TRUE(f.m_grid.GetItemState(1, 1) & GVIS_READONLY);
  ASSERT_TRUE(f.m_grid.EditCell(2, 3, L"0.8"));
  ASSERT_EQ(page.SaveToRecord(), 1);
  ASSERT_EQ(page.m_rows.size(), 2u);
  EXPECT_EQ(page.m_rows[0].dWaterXS, 0.955);  // unchanged: not rounded to 0.96
  EXPECT_EQ(page.m_rows[0].nWaterGK, 1);
  EXPECT_EQ(page.m_rows[1].dWaterXS, 0.8);    // the second row is stored too
  EXPECT_EQ(page.m_rows[1].XiShu2[9], 0.4);
}

TEST_F(CombinationPage, DefenceGradesDefaultsAndParameterFile) {
  Open({Row(0, {{8, {1, 1}}}, 0)});
  for (const auto& [index, load] : {std::pair{3, 75}, {4, 0}, {6, 0}, {1, 210}}) {
    page.m_defence.SetCurSel(index);
    page.OnDefenceGradeChange();
    CString text;
    page.GetDlgItemText(1617, text);
    EXPECT_EQ(std::wstring(text.GetString()), std::to_wstring(load)) << index;
  }
  page.m_defence.SetCurSel(3);
  page.OnDefenceGradeChange();
  JCParaModel model;
  page.ExportToParaModel(model);
  EXPECT_EQ(model.GetDouble(static_cast<JCParaModel::E_JCPARA>(360)), 75.0);
  EXPECT_EQ(raft.rfdj, 3);
  model.SetDouble(static_cast<JCParaModel::E_JCPARA>(360), 74.9);
  model.SetBool(static_cast<JCParaModel::E_JCPARA>(356), 1);
  page.ImportFromParaModel(model);
  EXPECT_EQ(raft.iRFHZRaft, 74);
  EXPECT_TRUE(page.GetDlgItem(3106)->IsWindowEnabled());
  // Default combinations without superstructure data: the plan rows of the Chinese generator.
  page.OnDefaultCombinations();
  // Q, S, B and the plan anti-floating rows S and B D·1.2 (IF_WATERK ticked, merge 1 by the
  // parameter model's default); the merged row stands on the dead load and the plan grid omits it.
  EXPECT_EQ(page.m_rows.size(), 5u);
  EXPECT_EQ(page.TwinPage(1)->m_grid.GetRowCount(), 1 + 1);
}

}  // namespace
