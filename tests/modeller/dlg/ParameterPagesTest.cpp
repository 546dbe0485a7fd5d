// The parameter dialog's tree of pages, the help topic of the load-combination page and the
// combination grids in the layout of combinations taken from the upper-structure program.
#include <gtest/gtest.h>

#include "data/CalParaRecords.h"
#include "datamodel/loads/JCLoadCase.h"
#include "datamodel/loads/JCLoadModel.h"
#include "dlg/V_Dlg_CalPara_Load.h"
#include "dlg/V_Dlg_CalPara_LoadGrids.h"
#include "dlg/V_Dlg_ParaGroup.h"
#include "session/EditServices.h"
#include "entities/PluginLoadModel.h"
#include "hostapi/VezaHost.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "ui/DialogDriver.h"
#include "ui/WndState.h"
#include "winapi/Headless.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace parameter_pages_test {

std::wstring Text(CWnd& w) {
  CString s;
  w.GetWindowText(s);
  return s.GetString();
}

class ParameterPages : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearProjectPaths();
    g_DataSource = JCData_DataSource();
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    InitRaftCalPara(dlg.m_raft);
  }
  void TearDown() override {
    if (dlg.m_hWnd != nullptr) dlg.DestroyWindow();
    VezaSetBuildingCodeType(0);
    headless::SetLogSink({});
    headless::ClearAnswers();
  }
  bool Logged(const std::wstring& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::wstring::npos) return true;
    return false;
  }
  V_Dlg_ParaGroup dlg;
  std::vector<std::wstring> log;
};

TEST_F(ParameterPages, TreeItemsShowTheirPages) {
  VezaSetBuildingCodeType(2);
  // A first page not in the dialog falls back to the first item.
  dlg.m_nFirstPage = 3999;
  ASSERT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
  auto& tree = *static_cast<CTreeCtrl*>(dlg.GetDlgItem(V_Dlg_ParaGroup::kTree));
  EXPECT_EQ(dlg.ShownPage(), dlg.Page(3083));
  EXPECT_EQ(Text(dlg), L"参数输入-总参数");
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3041=国外规范"));
  EXPECT_EQ(dlg.ShownPage(), &dlg.m_pageOption);
  EXPECT_FALSE(dlg.m_pageLoad.GetStyle() & WS_VISIBLE);
  EXPECT_EQ(Text(dlg), L"参数输入-国外规范");
  EXPECT_EQ(Text(*dlg.GetDlgItem(V_Dlg_ParaGroup::kGroup)), L"国外规范");
  // A hidden page's controls take no answer; the shown page's do.
  log.clear();
  ui::ApplyDialogAnswer(&dlg, L"3078=1.1 3333=1.4");
  EXPECT_FALSE(log.empty());
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3041=水浮力,人防,荷载组合表 3078=1.1"));
  EXPECT_EQ(dlg.ShownPage(), &dlg.m_pageLoad);
  // Pages named by their templates.
  EXPECT_EQ(std::wstring(tree.GetItemText(dlg.FindPageItem(3157)).GetString()), L"国外规范");
  EXPECT_EQ(std::wstring(tree.GetItemText(dlg.FindPageItem(3134)).GetString()), L"水浮力,人防,荷载组合表");
  EXPECT_EQ(dlg.FindPageItem(0), tree.GetRootItem());
}

TEST_F(ParameterPages, TheChineseCodesListNoOptionPageButCheckIt) {
  VezaSetBuildingCodeType(0);
  ASSERT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
  auto& tree = *static_cast<CTreeCtrl*>(dlg.GetDlgItem(V_Dlg_ParaGroup::kTree));
  for (HTREEITEM i = tree.GetRootItem(); i != nullptr; i = tree.GetNextSiblingItem(i))
    EXPECT_NE(std::wstring(tree.GetItemText(i).GetString()), L"国外规范");
  EXPECT_EQ(dlg.FindPageItem(3157), nullptr);
  ui::FireTimers();
  EXPECT_NE(dlg.m_pageOption.m_hWnd, nullptr);
}

TEST_F(ParameterPages, OkShowsThePageThatRefusedItsValues) {
  VezaSetBuildingCodeType(2);
  dlg.m_option.UsSoilCapModify = 1.33;
  dlg.m_nFirstPage = 3134;
  // 0.2 lies outside 0.5-2: the load page refuses OK although the option page was shown when OK
  // was pressed; the answer fails, the dialog ends cancelled and neither page's value is taken.
  const double water = dlg.m_raft.cwater_bz;
  const unsigned failures = headless::FailureCount();
  headless::PushAnswer(headless::Kind::Dialog, L"3078=0.2 3041=国外规范 3333=1.4 IDOK");
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_GT(headless::FailureCount(), failures);
  EXPECT_DOUBLE_EQ(dlg.m_raft.cwater_bz, water);
  EXPECT_DOUBLE_EQ(dlg.m_option.UsSoilCapModify, 1.33);
  V_Dlg_ParaGroup mended;
  InitRaftCalPara(mended.m_raft);
  mended.m_nFirstPage = 3134;
  headless::PushAnswer(headless::Kind::Dialog, L"3078=1.05 3041=国外规范 3333=1.4 IDOK");
  EXPECT_EQ(mended.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(mended.m_raft.cwater_bz, 1.05);
  EXPECT_DOUBLE_EQ(mended.m_option.UsSoilCapModify, 1.4);
  // The option page refusing: the same.
  V_Dlg_ParaGroup again;
  InitRaftCalPara(again.m_raft);
  again.m_nFirstPage = 3134;
  headless::PushAnswer(headless::Kind::Dialog, L"3041=国外规范 3333=abc 3041=#0 IDOK");
  EXPECT_EQ(again.DoModal(), IDCANCEL);
  EXPECT_EQ(headless::PendingAnswers(), 0u);
}

TEST_F(ParameterPages, HelpOnTheLoadPageOpensItsTopic) {
  dlg.m_nFirstPage = 3134;
  ASSERT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
  log.clear();
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"F1:1060"));
  const std::wstring line =
      L"[help] " + std::wstring(PluginFolder().GetString()) + L"qels.chm::基础帮助\\常用参数\\水浮力人防荷载组合计算参数页.htm command 0";
  EXPECT_TRUE(Logged(line)) << (log.empty() ? L"" : log.back());
}

// F1 on the general and the bearing-capacity page opens each page's topic; the bearing page's
// button 3046 shows the burial-depth explanation.
TEST_F(ParameterPages, HelpOnTheGeneralAndBearingPages) {
  const std::pair<const wchar_t*, const wchar_t*> pages[] = {{L"3041=总参数 F1:1314", L"总参数页.htm"},
                                                             {L"3041=地基承载力计算参数 F1:3001", L"地基承载力计算参数页.htm"}};
  ASSERT_TRUE(dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr));
  for (auto [answer, topic] : pages) {
    log.clear();
    ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, answer));
    EXPECT_TRUE(Logged(L"[help] " + std::wstring(PluginFolder().GetString()) + L"qels.chm::基础帮助\\常用参数\\" + topic +
                       L" command 0"))
        << (log.empty() ? L"" : log.back());
  }
  log.clear();
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3046"));
  EXPECT_TRUE(Logged(L"[dialog] Dialog #3118")) << (log.empty() ? L"" : log.back());
}

// Layout C: the combinations of the upper-structure program, one column per load case of the
// plug-in's load model at its position + 2, the two water columns at the free position p + 2, p + 3.
class UpperCombinationGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearProjectPaths();
    // The upper-structure results file keeps the load source at set-up.
    std::filesystem::create_directories(std::filesystem::path(dir.native()) / "中间数据");
    std::ofstream(std::filesystem::path(dir.native()) / "中间数据" / "dsnjc.data") << "x";
    g_WorkPath = CString(dir.win(L"").c_str());
    if (g_WorkPath.Right(1) == L"\\") g_WorkPath = g_WorkPath.Left(g_WorkPath.GetLength() - 1);
    g_DataSource = JCData_DataSource();
    g_DataSource.m_dwContenSFW |= 2u;  // combinations taken from the upper-structure program
    ReleasePluginLoadModel();
    JCLoadModel* model = GetPluginLoadModel();
    CString none, custom = L"温度";
    // Positions 0, 1, 2 and 5; the water columns take the free positions 3 and 4 (p = 3).
    model->m_vecLoadCase = {new JCLoadCase(0, 0, 1, 1, 100, 0, none), new JCLoadCase(1, 1, 2, 2, 101, 0, none),
                            new JCLoadCase(2, 2, 3, 3, 41, 0, none), new JCLoadCase(3, 5, 1, 4, 0, 0, custom)};
    model->m_nPMDeadPos = 3;
    headless::SetLogSink([](const std::wstring&) {});
  }
  void TearDown() override {
    if (page.m_hWnd != nullptr) page.DestroyWindow();
    ReleasePluginLoadModel();
    g_DataSource = JCData_DataSource();
    ClearProjectPaths();
    headless::SetLogSink({});
  }
  static LoadZhuHeItem Row(int type, int mark) {
    LoadZhuHeItem r;
    InitLoadZhuHeItem(r);
    r.nType = type;
    r.Mark_PM_SATE = mark;
    return r;
  }
  TempDir dir;
  RaftCalParaRec raft;
  V_Dlg_CalPara_Load page;
};

TEST_F(UpperCombinationGrid, CasesAtTheirPositionsAndWaterAtTheFreeOnes) {
  LoadZhuHeItem a = Row(2, 0);  // both marks belong to this layout
  a.XiShu1[0] = 1.3, a.XiShu2[0] = 1.0;
  a.XiShu1[1] = 1.5, a.XiShu2[1] = 1.0;
  a.XiShu1[2] = 0.6, a.XiShu2[2] = 1.4;
  a.nFuHao[2] = -1;
  a.XiShu1[5] = 0.945, a.XiShu2[5] = 1.0;
  a.nWaterGK = 2;
  a.dWaterXS = 1.05;
  LoadZhuHeItem b = Row(2, 1);
  b.XiShu1[0] = 1.0, b.XiShu2[0] = 1.0;
  b.nWaterGK = 1;
  b.dWaterXS = 1.0;
  InitRaftCalPara(raft);
  page.m_pRaft = &raft;
  page.m_nLoadSource = 1;
  page.m_rows = {Row(0, 1), a, b};
  ASSERT_TRUE(page.Create(V_Dlg_CalPara_Load::kTemplate, nullptr));
  ASSERT_EQ(page.m_nLoadSource, 1);
  V_Dlg_CalPara_Load_Twin& basic = *page.TwinPage(1);
  zorGridCtrl& g = basic.m_grid;
  // 4 + m columns, m = 4 cases.
  ASSERT_EQ(g.GetColumnCount(), 8);
  ASSERT_EQ(g.GetRowCount(), 3);
  EXPECT_EQ(basic.m_nLowWaterCol, 5);
  EXPECT_EQ(basic.m_nHighWaterCol, 6);
  const std::vector<std::wstring> captions = {L"序号", L"分析", L"恒载", L"活载", L"风 X", L"低水", L"高水", L"温度"};
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(std::wstring(g.GetItemText(0, c).GetString()), captions[static_cast<std::size_t>(c)]) << c;
    EXPECT_GT(g.GetColumnWidth(c), 0) << c;  // nothing hidden
  }
  // Slot j in column j + 2 (slot 5 in 7): 1.3, 1.5, 0.6 × 1.4 × −1, 0.945; the water pair of a
  // highest-water row in 5 and 6.
  const std::vector<std::wstring> first = {L"1.30", L"1.50", L"-0.84", L"--", L"1.05", L"0.94"};
  for (int c = 2; c < 8; ++c) EXPECT_EQ(std::wstring(g.GetItemText(1, c).GetString()), first[c - 2]) << c;
  EXPECT_TRUE(g.GetItemState(1, 5) & GVIS_READONLY);
  EXPECT_FALSE(g.GetItemState(1, 6) & GVIS_READONLY);
  EXPECT_EQ(std::wstring(g.GetItemText(2, 5).GetString()), L"1.00");
  // Unchanged, the rows keep their factors (0.945, not the 0.94 shown).
  ASSERT_EQ(page.SaveToRecord(), 1);
  ASSERT_EQ(page.m_rows.size(), 3u);
  const LoadZhuHeItem& r = page.m_rows[1];
  EXPECT_EQ(r.XiShu1[0] * r.XiShu2[0] * r.nFuHao[0], 1.3);
  EXPECT_DOUBLE_EQ(r.XiShu1[2] * r.XiShu2[2] * r.nFuHao[2], -0.84);
  EXPECT_EQ(r.XiShu1[5] * r.XiShu2[5], 0.945);
  EXPECT_EQ(r.nWaterGK, 2);
  EXPECT_EQ(r.dWaterXS, 1.05);
  EXPECT_EQ(page.m_rows[2].nWaterGK, 1);
  // An edited case cell: 1.2 on the live load.
  ASSERT_TRUE(g.EditCell(2, 3, L"1.2"));
  ASSERT_EQ(page.SaveToRecord(), 1);
  EXPECT_EQ(page.m_rows[2].XiShu1[1] * page.m_rows[2].XiShu2[1], 1.2);
}

}  // namespace parameter_pages_test
