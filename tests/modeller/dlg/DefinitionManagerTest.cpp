// The definition manager on the footings example (one two-step 2400 × 2400 footing definition on
// four footings, one four-pile cap definition on five caps, one 400 pile definition the cap uses):
// its tree, deletion of checked definitions, one undo step for a session, a second run that reuses
// the open bar, show, import, modify, clean-up, the preview and the layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/V_ClsData_Def_ZD.h"
#include "data/clsJcModelDb.h"
#include "dlg/V_Dlg_ImExport.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "hostapi/VezaHost.h"
#include "platform/winapi/TempDir.h"
#include "shell/CommandTable.h"
#include "ui/Controls.h"
#include "ui/DialogDriver.h"
#include "ui/QControlBar.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace definition_manager_test {

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

int Defs(int kind) {
  const w3nDbGroup* g = GetDefinitionGroup(kind);
  return g != nullptr ? g->GetCount() : 0;
}

int Members(int kind) {
  const w3nDbGroup* g = GetMemberGroup(kind);
  return g != nullptr ? g->GetCount() : 0;
}

// Captions of the roots and, per root, the number of its leaves.
std::vector<std::pair<std::wstring, int>> Roots(V_Cls_Tree_Entity_Ex& tree) {
  std::vector<std::pair<std::wstring, int>> out;
  for (HTREEITEM r = tree.GetRootItem(); r != nullptr; r = tree.GetNextSiblingItem(r)) {
    int leaves = 0;
    for (HTREEITEM c = tree.GetChildItem(r); c != nullptr; c = tree.GetNextSiblingItem(c)) ++leaves;
    out.emplace_back(tree.GetItemText(r).GetString(), leaves);
  }
  return out;
}

class DefinitionManager : public ::testing::Test {
 protected:
  void SetUp() override {
    static const int registered = RegisterModellerCommands();
    (void)registered;
    headless::ClearAnswers();
    Db()->Clear();
    w3nInterfaceMgr::ClearSelectObjects();
    headless::SetLogSink([this](const std::wstring& l) { log += l + L"\n"; });
  }
  void TearDown() override {
    CloseDefinitionManager();
    vezahost::RunCommandLifeCleaners();
    headless::SetLogSink({});
    headless::ClearAnswers();
    w3nInterfaceMgr::ClearSelectObjects();
    Db()->Clear();
    drawing::Current().Reset();
  }
  void ReadFootings() { ReadExample("footings"); }
  void ReadExample(const std::string& name) {
    std::filesystem::copy_file(BuildDir() + "/examples/" + name + "/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB",
                               std::filesystem::copy_options::overwrite_existing);
    clsJcModelDb db;
    ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    Db()->ClearUndo();
  }
  // "dravo_def_manager" with the page's answer (taken when it opens) and message-box answers.
  // Later dialog answers go to the modal dialogs the page's answer opens.
  V_Dlg_ImExport* Open(const std::wstring& answer, const std::vector<std::wstring>& boxes = {},
                       const std::vector<std::wstring>& dialogs = {}) {
    headless::PushAnswer(headless::Kind::Dialog, answer);
    for (const std::wstring& d : dialogs) headless::PushAnswer(headless::Kind::Dialog, d);
    for (const std::wstring& b : boxes) headless::PushAnswer(headless::Kind::MessageBox, b);
    EXPECT_EQ(CommandFunc::RunCommand(L"dravo_def_manager"), 0);
    return g_pDefManagerPage;
  }
  std::wstring log;
  TempDir dir;
};

TEST_F(DefinitionManager, TreeHasARootPerKindWhoseGroupExists) {
  // No definition group at all: an empty tree; 全选 and 删除 do nothing, 显示 only regenerates.
  V_Dlg_ImExport* page = Open(L"3295 3051 3049");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Roots(page->Tree()).empty());
  EXPECT_EQ(log.find(L"[msgbox]"), std::wstring::npos);
  CloseDefinitionManager();

  // Groups of piles (two), tie beams (none) and footings (one): roots in the tree's kind order,
  // an empty group with its root; no root for the kinds without a group.
  for (int side : {400, 600}) {
    auto* p = new V_ClsData_Def_Pile;
    p->B = side;
    GetDefinitionGroup(kKindPile, true)->Append(Db()->AddBlock(p));
  }
  GetDefinitionGroup(kKindLL, true);
  GetDefinitionGroup(kKindDJ, true)->Append(Db()->AddBlock(new V_ClsData_Def_DJ));
  page = Open(L"-");
  ASSERT_NE(page, nullptr);
  const std::vector<std::pair<std::wstring, int>> expected = {{L"独基", 1}, {L"桩", 2}, {L"拉梁", 0}};
  EXPECT_EQ(Roots(page->Tree()), expected);
  // Leaves carry their definitions' descriptions; a root is never taken for a definition.
  HTREEITEM piles = page->Tree().GetNextSiblingItem(page->Tree().GetRootItem());
  EXPECT_EQ(page->Tree().GetSelectedDefRecord(piles), nullptr);
  HTREEITEM second = page->Tree().GetNextSiblingItem(page->Tree().GetChildItem(piles));
  ASSERT_NE(page->Tree().GetSelectedDefRecord(second), nullptr);
  EXPECT_EQ(page->Tree().GetSelectedDefRecord(second)->kind, kKindPile);
  EXPECT_EQ(page->Tree().GetItemText(second), BlockAs<V_ClsData_Def_Pile>((*GetDefinitionGroup(kKindPile))[1])->GetLabel());
}

TEST_F(DefinitionManager, DeleteTakesCheckedDefinitionsWithTheirMembersAndKeepsPilesCapsStandOn) {
  ReadFootings();
  ASSERT_EQ(Defs(kKindDJ), 1);
  ASSERT_EQ(Members(kKindDJ), 4);
  ASSERT_EQ(Defs(kKindPile), 1);
  // Answered No: nothing goes.
  V_Dlg_ImExport* page = Open(L"3246=check:独基 3246=check:桩 3051", {L"IDNO"});
  ASSERT_NE(page, nullptr);
  EXPECT_NE(log.find(L"您确定要删除选中的项吗？"), std::wstring::npos);
  EXPECT_EQ(Defs(kKindDJ), 1);
  // Yes: the footing definition and its four footings go; the pile definition the cap stands on
  // stays, without a message; the tree is rebuilt unchecked.
  log.clear();
  headless::PushAnswer(headless::Kind::MessageBox, L"IDYES");
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3051"));
  EXPECT_EQ(Defs(kKindDJ), 0);
  EXPECT_EQ(Members(kKindDJ), 0);
  EXPECT_EQ(Defs(kKindPile), 1);
  EXPECT_EQ(Defs(kKindDais), 1);
  EXPECT_EQ(Members(kKindDais), 5);
  EXPECT_EQ(page->GetLastAction(), V_Dlg_ImExport::kActDelete);
  std::vector<TreeDefItem> checked;
  page->CollectCheckedEntries(checked);
  EXPECT_TRUE(checked.empty());
  const auto roots = Roots(page->Tree());
  ASSERT_FALSE(roots.empty());
  EXPECT_EQ(roots.front(), (std::pair<std::wstring, int>{L"独基", 0}));
}

TEST_F(DefinitionManager, AfterShowTheSelectionFollowsTheChecks) {
  ReadFootings();
  V_Dlg_ImExport* page = Open(L"3246=check:独基 3049");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(w3nInterfaceMgr::GetSelectObjects().size(), 4u);  // the four footings
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3246=check:承台"));
  EXPECT_EQ(w3nInterfaceMgr::GetSelectObjects().size(), 9u);  // and the five caps
  // After any other action a toggled check only clears the selection.
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3295 3246=check:独基"));
  EXPECT_TRUE(w3nInterfaceMgr::GetSelectObjects().empty());
  EXPECT_FALSE(page->IsUndoOpen());
}

TEST_F(DefinitionManager, ASessionIsUndoneAsOneStep) {
  ReadFootings();
  const int steps = Db()->UndoStepCount();
  V_Dlg_ImExport* page = Open(L"3246=check:独基 3051", {L"IDYES"});
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->IsUndoOpen());
  headless::PushAnswer(headless::Kind::MessageBox, L"IDYES");
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3246=check:承台 3051"));
  EXPECT_EQ(Members(kKindDJ) + Members(kKindDais), 0);
  // The bar goes when the next command starts; the step closes with the page.
  vezahost::RunCommandLifeCleaners();
  EXPECT_EQ(g_pDefManagerPage, nullptr);
  EXPECT_EQ(g_pDefManagerBar, nullptr);
  EXPECT_EQ(Db()->UndoStepCount(), steps + 1);
  EXPECT_EQ(Db()->LastUndoStepName(), L"dravo_def_manager");
  ASSERT_TRUE(Db()->Undo());
  EXPECT_EQ(Defs(kKindDJ), 1);
  EXPECT_EQ(Members(kKindDJ), 4);
  EXPECT_EQ(Defs(kKindDais), 1);
  EXPECT_EQ(Members(kKindDais), 5);

  // A session that only shows and selects leaves no step.
  Open(L"3295 3049");
  vezahost::RunCommandLifeCleaners();
  EXPECT_EQ(Db()->UndoStepCount(), steps);
}

TEST_F(DefinitionManager, ASecondRunReusesTheOpenBarAndTheClosedBarLeavesNoGlobals) {
  ReadFootings();
  V_Dlg_ImExport* page = Open(L"-");
  QControlBar* bar = g_pDefManagerBar;
  ASSERT_NE(page, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetZonalStamp(), 4);
  EXPECT_EQ(bar->m_nFloatingMode, 5);
  EXPECT_EQ(QGetControlBar(page), bar);
  // Again while open (no command ended in between): the same bar and page take the new answer.
  headless::PushAnswer(headless::Kind::Dialog, L"3295");
  EXPECT_EQ(OpenDefinitionManager(), TRUE);
  EXPECT_EQ(g_pDefManagerBar, bar);
  EXPECT_EQ(g_pDefManagerPage, page);
  EXPECT_EQ(page->GetLastAction(), V_Dlg_ImExport::kActSelectAll);
  std::vector<TreeDefItem> checked;
  page->CollectCheckedEntries(checked);
  EXPECT_EQ(checked.size(), 3u);
  // Closed by the host: page and bar gone, both globals cleared; a new run opens a fresh page.
  EXPECT_TRUE(QCloseWindow(bar));
  EXPECT_EQ(g_pDefManagerBar, nullptr);
  EXPECT_EQ(g_pDefManagerPage, nullptr);
  page = Open(L"-");
  ASSERT_NE(page, nullptr);
  checked.clear();
  page->CollectCheckedEntries(checked);
  EXPECT_TRUE(checked.empty());
  EXPECT_EQ(page->GetLastAction(), V_Dlg_ImExport::kNone);
}

TEST_F(DefinitionManager, ExportedDefinitionsImportIntoTheTreeAndAreUndoneWithTheSession) {
  ReadFootings();
  const std::wstring file = dir.win(L"exchange.gjdb");
  const std::wstring chooser = L"1152=\"" + file + L"\" IDOK";
  V_Dlg_ImExport* page = Open(L"3295 3255", {}, {chooser});
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetLastAction(), V_Dlg_ImExport::kActExport);
  EXPECT_FALSE(page->IsUndoOpen());  // an export changes nothing in the model
  ASSERT_TRUE(std::filesystem::exists(dir.native() + "/exchange.gjdb"));
  vezahost::RunCommandLifeCleaners();

  Db()->Clear();
  ReadExample("raft");
  const int dj = Defs(kKindDJ), caps = Defs(kKindDais), piles = Defs(kKindPile);
  const int steps = Db()->UndoStepCount();
  page = Open(L"3296", {}, {chooser, L"3295 IDOK"});  // the open dialog, then the section library
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Defs(kKindDJ), dj + 1);
  EXPECT_EQ(Defs(kKindDais), caps + 1);
  EXPECT_EQ(Defs(kKindPile), piles + 1);
  // The tree shows the new definitions: one leaf per definition of each group.
  for (const auto& [caption, leaves] : Roots(page->Tree())) {
    if (caption == L"独基") EXPECT_EQ(leaves, dj + 1);
    if (caption == L"承台") EXPECT_EQ(leaves, caps + 1);
    if (caption == L"桩") EXPECT_EQ(leaves, piles + 1);
  }
  vezahost::RunCommandLifeCleaners();
  EXPECT_EQ(Db()->UndoStepCount(), steps + 1);
  ASSERT_TRUE(Db()->Undo());
  EXPECT_EQ(Defs(kKindDJ), dj);
  EXPECT_EQ(Defs(kKindDais), caps);
  EXPECT_EQ(Defs(kKindPile), piles);
}

TEST_F(DefinitionManager, ModifyRefusesARootAndEditsTheSelectedLeaf) {
  ReadFootings();
  V_Dlg_ImExport* page = Open(L"3246=#0 3047");
  ASSERT_NE(page, nullptr);
  EXPECT_NE(log.find(L"没有找到 | 请先选择要修改的项！"), std::wstring::npos);
  EXPECT_EQ(page->GetLastAction(), V_Dlg_ImExport::kActModify);
  // The footing leaf, not checked: its dialog runs (cancelled here).
  log.clear();
  headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3246=#1 3047"));
  EXPECT_EQ(log.find(L"请先选择要修改的项！"), std::wstring::npos);
  EXPECT_NE(log.find(L"[dialog]"), std::wstring::npos);
  EXPECT_NE(log.find(L"-> IDCANCEL"), std::wstring::npos);
  EXPECT_EQ(page->Browser().m_nCurKind, kKindDJ);
}

TEST_F(DefinitionManager, CleanUpRemovesTheLeavesOfRemovedDefinitionsAndKeepsTheOtherChecks) {
  ReadFootings();
  // An unused footing (1000 × 1000) and an unused 300 pile beside the example's used ones.
  auto* spare = new V_ClsData_Def_DJ;
  spare->s[0] = spare->b[0] = 1000;
  GetDefinitionGroup(kKindDJ, true)->Append(Db()->AddBlock(spare));
  auto* pile = new V_ClsData_Def_Pile;
  pile->B = 300;
  GetDefinitionGroup(kKindPile, true)->Append(Db()->AddBlock(pile));
  // The spare footing (item #2, after the root and the used footing) shown and checked with the
  // cap; then the clean-up of footings and piles.
  V_Dlg_ImExport* page = Open(L"3246=#2 3246=check:#2 3246=check:承台 3050", {},
                              {L"3005=0 3106=1 3007=0 3009=0 3008=1 3010=0 3011=0 3231"});
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetLastAction(), V_Dlg_ImExport::kActClean);
  EXPECT_EQ(Defs(kKindDJ), 1);
  EXPECT_EQ(Defs(kKindPile), 1);
  const auto roots = Roots(page->Tree());
  for (const auto& [caption, leaves] : roots)
    if (caption == L"独基" || caption == L"桩" || caption == L"承台") EXPECT_EQ(leaves, 1) << caption;
  std::vector<TreeDefItem> checked;
  page->CollectCheckedEntries(checked);
  ASSERT_EQ(checked.size(), 1u);
  EXPECT_EQ(checked[0].kind, kKindDais);
  // The preview no longer shows the removed footing.
  EXPECT_EQ(page->Browser().m_pCurDef, nullptr);
  EXPECT_EQ(page->SendMessage(WM_CANVAS_DRAW, 1009, 0), 0);
  vezahost::RunCommandLifeCleaners();

  // "dravo_clear_all" runs the same clean-up without the bar.
  spare = new V_ClsData_Def_DJ;
  GetDefinitionGroup(kKindDJ, true)->Append(Db()->AddBlock(spare));
  headless::PushAnswer(headless::Kind::Dialog, L"3005=0 3106=1 3007=0 3009=0 3008=0 3010=0 3011=0 3231");
  EXPECT_EQ(CommandFunc::RunCommand(L"dravo_clear_all"), 0);
  EXPECT_EQ(g_pDefManagerBar, nullptr);
  EXPECT_EQ(Defs(kKindDJ), 1);
}

TEST_F(DefinitionManager, TheSelectedDefinitionIsListedAndDrawnInPlan) {
  ReadFootings();
  V_Dlg_ImExport* page = Open(L"3246=#1");
  ASSERT_NE(page, nullptr);
  const DefinitionBrowser& b = page->Browser();
  EXPECT_EQ(b.m_nCurKind, kKindDJ);
  EXPECT_TRUE(b.m_bViewSwitcher);
  CListCtrl* list = b.PropertyList();
  ASSERT_NE(list, nullptr);
  // "剖面形状", the eccentricities, "阶数(mm)" 2, then per step "第1阶" and its sizes.
  ASSERT_GE(list->GetItemCount(), 6);
  EXPECT_EQ(list->GetItemText(3, 0), CString(L"阶数(mm)"));
  EXPECT_EQ(list->GetItemText(3, 1), CString(L"2"));
  EXPECT_EQ(list->GetItemText(5, 1), CString(L"2400"));
  // ±1200 doubled: 4800 × 4800 mm on a canvas w × h px taller than wide, so the height is widened
  // to h · 4800 / w and the scale is 4800 / w mm per pixel; the anchor (W/2, H/2, H/2).
  CRect client;
  const_cast<V_Cls_CanvasStatic&>(b.m_canvas).GetClientRect(&client);
  const double w = client.Width(), h = client.Height();
  ASSERT_GT(w, 0.0);
  ASSERT_LT(w, h);
  EXPECT_NEAR(b.m_canvas.scale, 4800.0 / w, 1e-9);
  EXPECT_TRUE(b.m_canvas.m_bViewSwitcher);
  ASSERT_NE(b.m_pCurDraw, nullptr);
  EXPECT_EQ(b.m_pCurDraw->m_nViewMode, 4);
  EXPECT_NEAR(b.m_pCurDraw->m_ptBase.x, 2400.0, 1e-9);
  EXPECT_NEAR(b.m_pCurDraw->m_ptBase.y, h * 4800.0 / w / 2.0, 1e-9);
  EXPECT_NEAR(b.m_pCurDraw->m_ptBase.z, h * 4800.0 / w / 2.0, 1e-9);
  // The pile leaf: no view buttons.
  const CString pile = BlockAs<V_ClsData_Def_Pile>((*GetDefinitionGroup(kKindPile))[0])->GetLabel();
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3246=\"" + std::wstring(pile.GetString()) + L"\""));
  EXPECT_EQ(page->Browser().m_nCurKind, kKindPile);
  EXPECT_FALSE(page->Browser().m_canvas.m_bViewSwitcher);
}

TEST_F(DefinitionManager, LayoutKeepsTheCanvasAtLeast200PixelsHigh) {
  V_Dlg_ImExport* page = Open(L"-");
  ASSERT_NE(page, nullptr);
  auto rect = [page](int id) {
    CRect r;
    page->GetDlgItem(id)->GetWindowRect(&r);
    page->ScreenToClient(&r);
    return std::vector<int>{r.left, r.top, r.right, r.bottom};
  };
  using R = std::vector<int>;
  page->GetDlgItem(1009)->MoveWindow(300, 0, 300, 120);  // a canvas lower than 200 px
  page->OnSize(0, 600, 150);
  // Tree 600 / 2 − 5 = 295 wide from 12 px below its label; the bar 5 px right of it; the canvas
  // from there to the right edge, 200 high with its top clamped to 0.
  const int top = rect(3248)[3] + 12;
  EXPECT_EQ(rect(3246), (R{0, top, 295, 150}));
  EXPECT_EQ(rect(3072), (R{295, top, 300, 150}));
  EXPECT_EQ(rect(1009), (R{300, 0, 600, 200}));
  EXPECT_EQ(rect(3071), (R{300, -5, 600, 0}));
  // Buttons from x = 5, 2 px apart (each 33 DU = 49 px wide); "修改" ends at the right edge.
  EXPECT_EQ(rect(3295)[0], 5);
  EXPECT_EQ(rect(3296)[0], 5 + 49 + 2);
  EXPECT_EQ(rect(3050)[0], 5 + 5 * 51);
  EXPECT_EQ(rect(3047)[2], 600);
  page->OnSize(0, 600, 700);
  EXPECT_EQ(rect(1009), (R{300, 500, 600, 700}));
  EXPECT_EQ(rect(3069), (R{300, top, 600, 495}));
}

}  // namespace definition_manager_test
