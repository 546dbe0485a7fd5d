// The model-check dialog on the "piles" example (nine piles on the grid nodes and one 1000 beside
// the centre pile, all Ø400 and 12 m): its pages' stored values, the text report and the issue
// list of "优化+检查", and the script through the host.
#include "../edit/EditFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/GlobalParameters.h"
#include "framework/CommandFunc.h"
#include "checks/V_Dlg_VerifyGroup.h"
#include "checks/V_Dlg_VerifyIndex.h"
#include "ui/DialogDriver.h"

namespace verify_dialog_test {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class VerifyDialog : public EditFixture {
 protected:
  void TearDown() override {
    CloseResultsPanel();
    g_CheckIssues.clear();
    EditFixture::TearDown();
  }
  static CString Text(CWnd& page, int id) {
    CString t;
    page.GetDlgItemText(id, t);
    return t;
  }
  static std::vector<int> TreeChecks(V_Dlg_VerifyGroup& dlg) {
    std::vector<int> checks;
    for (HTREEITEM i = dlg.m_tree.GetRootItem(); i != nullptr; i = dlg.m_tree.GetNextSiblingItem(i))
      checks.push_back(dlg.m_tree.GetCheck(i) ? 1 : 0);
    return checks;
  }
};

TEST_F(VerifyDialog, DefaultsWithoutStoredValues) {
  ReadExample("piles");
  V_Dlg_VerifyGroup dlg;
  dlg.m_rowStates = {1, 1};
  ASSERT_TRUE(dlg.Create(V_Dlg_VerifyGroup::IDD, nullptr));
  V_Dlg_VerifyPile& pile = dlg.m_pagePile;
  EXPECT_EQ(pile.m_unit.GetCurSel(), 1);
  EXPECT_EQ(Text(pile, V_Dlg_VerifyPile::kSpacingValue), L"3.0");
  EXPECT_EQ(pile.m_distance, 1000);
  EXPECT_TRUE(pile.IsDlgButtonChecked(V_Dlg_VerifyPile::kSpacingOn));
  EXPECT_TRUE(pile.IsDlgButtonChecked(V_Dlg_VerifyPile::kLengthOn));
  EXPECT_EQ(pile.m_minLength, 5.0);
  EXPECT_TRUE(dlg.m_pageFBeam.IsDlgButtonChecked(V_Dlg_VerifyFBeam::kCheckOn));
  EXPECT_TRUE(dlg.m_pageIns.IsDlgButtonChecked(V_Dlg_VerifyIns::kCheckOn));
  EXPECT_TRUE(dlg.m_pageRaft.IsDlgButtonChecked(V_Dlg_Verify_Raft::kCheckOn));
  EXPECT_EQ(Text(dlg.m_pageRaft, V_Dlg_Verify_Raft::kHeight), L"1000");
  EXPECT_EQ(TreeChecks(dlg), (std::vector<int>{1, 1, 1, 0}));
  EXPECT_TRUE(dlg.m_optimizeList.GetCheck(0));
  EXPECT_TRUE(dlg.m_optimizeList.GetCheck(1));
  // "全选" checks every page and box, a second click clears them.
  dlg.OnCheckAll();
  EXPECT_EQ(TreeChecks(dlg), (std::vector<int>{1, 1, 1, 1}));
  dlg.OnCheckAll();
  EXPECT_EQ(TreeChecks(dlg), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_FALSE(pile.IsDlgButtonChecked(V_Dlg_VerifyPile::kSpacingOn));
  EXPECT_FALSE(dlg.m_pageIns.IsDlgButtonChecked(V_Dlg_VerifyIns::kCheckOn));
  dlg.DestroyWindow();
}

TEST_F(VerifyDialog, StoredValuesOfTheOlderFormAndOfTheTree) {
  ReadExample("piles", "[VerifyPile]\nVerifyPilePara=800,2.5,0,1,0,6\n[VerifyGroup]\nTreeCheckout=0,1\n");
  V_Dlg_VerifyGroup dlg;
  ASSERT_TRUE(dlg.Create(V_Dlg_VerifyGroup::IDD, nullptr));
  const V_Dlg_VerifyPile& p = dlg.m_pagePile;
  EXPECT_EQ(p.m_distance, 800);
  EXPECT_EQ(p.m_multiple, 2.5);
  EXPECT_EQ(p.m_mode, 0);
  EXPECT_EQ(p.m_spacingOn, 1);
  EXPECT_EQ(p.m_lengthOn, 0);
  EXPECT_EQ(p.m_minLength, 6.0);
  EXPECT_EQ(p.m_clearCoincident, 1);
  EXPECT_EQ(p.m_margin, 5);
  EXPECT_EQ(Text(dlg.m_pagePile, V_Dlg_VerifyPile::kSpacingValue), L"800");
  EXPECT_EQ(TreeChecks(dlg), (std::vector<int>{0, 1, 1, 1}));
  EXPECT_TRUE(dlg.SaveAll());
  const std::string ini = SettingsText();
  EXPECT_NE(ini.find("VerifyPilePara=800,2.500000,0,1,0,6.000000,1,5"), std::string::npos) << ini;
  EXPECT_NE(ini.find("TreeCheckout=0,1,1,1,"), std::string::npos) << ini;
  dlg.DestroyWindow();
}

TEST_F(VerifyDialog, SpacingOutOfRangeStopsTheTextResultBeforeAnyFile) {
  ReadExample("piles", "[VerifyPile]\nVerifyPilePara=1000,3,0,1,1,5,1,5\n");
  V_Dlg_VerifyGroup dlg;
  ASSERT_TRUE(dlg.Create(V_Dlg_VerifyGroup::IDD, nullptr));
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3182=50 3283"));
  EXPECT_TRUE(Logged(L"请输入一个在 100.00 和 10000.00 之间的数字。"));
  EXPECT_FALSE(fs::exists(fs::path(folder) / "verify.txt"));
  dlg.DestroyWindow();
}

TEST_F(VerifyDialog, OptimiseAndCheckTakesThePagesCurrentValues) {
  ReadExample("piles");
  V_Dlg_VerifyGroup dlg;
  dlg.m_rowStates = {0, 0};
  dlg.m_issues = &g_CheckIssues;
  ASSERT_TRUE(dlg.Create(V_Dlg_VerifyGroup::IDD, nullptr));
  dlg.ShowWindow(SW_SHOW);
  // A minimum length of 13 m typed but not saved: every 12 m pile is too short.
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3186=13 3191"));
  ASSERT_EQ(g_CheckIssues.size(), 11u);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(g_CheckIssues[i].category, L"桩长较验");
  EXPECT_EQ(g_CheckIssues[0].message, L"桩   1 长度为12.00m \t小于　13.00");
  EXPECT_EQ(g_CheckIssues[10].category, L"桩间距校验");
  EXPECT_EQ(g_CheckIssues[10].message, L"桩:5    与桩:10   ,  相距\t1000 \t小于 3.0倍桩径（400）\r\n");
  EXPECT_NE(SettingsText().find("VerifyPilePara=1000,3.000000,1,1,1,13.000000,1,5"), std::string::npos);
  dlg.DestroyWindow();
}

TEST_F(VerifyDialog, TextResultHighlightsThePairWithTheirNumbers) {
  ReadExample("piles");
  V_Dlg_VerifyGroup dlg;
  ASSERT_TRUE(dlg.Create(V_Dlg_VerifyGroup::IDD, nullptr));
  dlg.OnTextResult();
  std::vector<std::wstring> texts;
  for (const drawing::Entity& e : drawing::Current().entities)
    if (e.text.rfind(L"编号", 0) == 0) texts.push_back(e.text);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"编号5", L"编号10"}));
  EXPECT_TRUE(fs::exists(fs::path(folder) / "verify.txt"));
  EXPECT_TRUE(Logged(L"open notepad.exe"));
  dlg.DestroyWindow();
}

TEST_F(VerifyDialog, TheCommandOpensThePanelAfterFindingsAndClosesItWhenRunAgain) {
  ReadExample("piles");
  Panel(L"3191");
  OpenCheckDialog();
  V_Dlg_VerifyIndex* panel = GetResultsPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->m_grid.GetPropertyCount(), 1);
  EXPECT_EQ(std::wstring(panel->m_grid.GetProperty(0)->GetName()), L"桩间距校验");
  // The pair's row zooms to both piles.
  log.clear();
  panel->m_grid.ClickPropertyName(panel->m_grid.GetProperty(0)->GetSubItem(0), CPoint(0, 0));
  EXPECT_TRUE(Logged(L"[view] zoom to "));
  EXPECT_FALSE(Logged(L"[view] zoom to 0 entities"));
  EXPECT_TRUE(Logged(L"[view] zoom by scale 0.4"));
  // The grid's colours for a display of 32 bits per pixel, and the default GUI font ("SimSun") at
  // the menu font's height, weight and slant (−12, 400, upright).
  COLORREF c[7] = {};
  panel->m_grid.GetCustomColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
  EXPECT_EQ(std::vector<COLORREF>(c, c + 7),
            (std::vector<COLORREF>{0xFFFFFF, 0x000000, 0xE1E1E1, 0x000000, 0xF0F0F0, 0x000000, 0xE1E1E1}));
  LOGFONTW lf{};
  ASSERT_NE(panel->m_grid.GetFont(), nullptr);
  ASSERT_NE(panel->m_grid.GetFont()->GetLogFont(&lf), 0);
  EXPECT_EQ(std::wstring(lf.lfFaceName), L"SimSun");
  EXPECT_EQ(lf.lfHeight, -12);
  EXPECT_EQ(lf.lfWeight, 400);
  EXPECT_EQ(lf.lfItalic, 0);
  // Opened again and closed: the old panel and its issues are gone, and none open.
  Panel(L"IDCANCEL");
  OpenCheckDialog();
  EXPECT_EQ(GetResultsPanel(), nullptr);
  EXPECT_TRUE(g_CheckIssues.empty());
}

TEST_F(VerifyDialog, TheCommandResetsTheDisplayOnlyWithAModel) {
  g_nShowPileLength = 1;
  CommandFunc::RunCommand(L"dravo_verifydata");  // no model: nothing, not even the reset
  EXPECT_EQ(g_nShowPileLength, 1);
  ReadExample("piles");
  g_nShowPileLength = 1;
  Panel(L"IDCANCEL");
  CommandFunc::RunCommand(L"dravo_verifydata");
  EXPECT_EQ(g_nShowPileLength, 0);  // the pile lengths hidden as every command starts
  EXPECT_EQ(GetResultsPanel(), nullptr);
}

TEST_F(VerifyDialog, ProgressOfTwoOptimisers) {
  V_Dlg_VerifyGroup dlg;
  ASSERT_TRUE(dlg.Create(V_Dlg_VerifyGroup::IDD, nullptr));
  dlg.m_tickedRows = 2;
  struct Case {
    int running;
    double fraction;
    int position;
  } cases[] = {{0, 0.0, 0}, {0, 0.5, 3000}, {0, 1.0, 6000}, {1, 0.25, 7500}, {1, 1.0, 12000}, {1, 0.0001, 6001}};
  for (const Case& c : cases) {
    dlg.m_running = c.running;
    OptimizeProgress(c.fraction, &dlg);
    EXPECT_EQ(dlg.m_progress.GetPos(), c.position) << c.running << " " << c.fraction;
  }
  dlg.DestroyWindow();
}

TEST_F(VerifyDialog, ScriptWritesTheReport) {
  const fs::path project = fs::path(dir.native()) / "piles";
  CopyExample("piles", project);
  const std::string source = std::getenv("VEZA_SOURCE_DIR") ? std::getenv("VEZA_SOURCE_DIR") : ".";
  int status = 0;
  const std::string out =
      RunVeza("--project " + project.string() + " --script " + source + "/examples/scripts/verify.vzs", status);
  EXPECT_EQ(status, 0) << out;
  const std::string text = ReadBytes(project / "verify.txt");
  EXPECT_NE(text.find("桩心距较验"), std::string::npos) << text;
  // The one pair closer than 3 × 400: the centre pile and the one 1000 beside it (1000 shown).
  std::size_t count = 0;
  for (std::size_t at = text.find("小于 3.0倍桩径（400）"); at != std::string::npos;
       at = text.find("小于 3.0倍桩径（400）", at + 1))
    ++count;
  EXPECT_EQ(count, 1u);
  EXPECT_NE(text.find("桩:5    与桩:10   ,  相距\t1000 \t小于 3.0倍桩径（400）\r\n"), std::string::npos);
  // Every line ends in CR LF, none in CR CR LF.
  EXPECT_EQ(text.find("\r\r"), std::string::npos);
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    EXPECT_EQ(text[at - 1], '\r');
  EXPECT_NE(out.find("open notepad.exe"), std::string::npos);
}

}  // namespace verify_dialog_test
