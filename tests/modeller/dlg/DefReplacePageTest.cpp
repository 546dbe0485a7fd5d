// The definition-replacement page on a copy of the footings example: five four-pile caps (2400 ×
// 2400, piles ±800) on the nodes 1, 3, 4, 5, 7 of a 3 × 3 grid 6 m apart, numbered 1-5 in that
// order; two further cap definitions added: B, two piles at (±900, 0) under 3000 × 1000, and C, a
// 3000 × 1000 cap whose outline lies below y = 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAORecordset.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/clsJcModelDb.h"
#include "dlg/L_PropertiesWnd.h"
#include "dlg/V_Dlg_Def_Replace.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppNode.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "platform/winapi/TempDir.h"
#include "session/ModuleState.h"
#include "ui/DialogDriver.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace def_replace_page_test {

// The working database, the selection and the current drawing are shared by the whole process, so
// both SetUp and TearDown clear them. The model is a copy in a temporary folder, as
// WrittenCapKinds writes into it.
class DefReplacePage : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log += l + L"\n"; });
    Db()->Clear();
    w3nInterfaceMgr::ClearSelectObjects();
    std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
    clsJcModelDb db;
    ASSERT_EQ(db.Open(DbPath(), 0), 1);
    // The model is read into the working database and the file closed at once; the drawing is then
    // emptied and regenerated from the blocks. WrittenCapKinds opens the same file again later.
    ReadModelIntoDrawing(db);
    db.Close();
    drawing::Current().Reset();
    w3nInterfaceMgr::Regen();
    // The order in the definition group matters to the tests: the model's own definition is at
    // index 0, and b and c are appended as 1 and 2. These indices are the list rows #0 to #2 and
    // also the kinds in the written caps.
    a = BlockAs<V_ClsData_Def_Dais>((*GetDefinitionGroup(kKindDais))[0]);
    ASSERT_NE(a, nullptr);
    b = AddCap({{-1500, -500}, {1500, -500}, {1500, 500}, {-1500, 500}}, {{-900, 0}, {900, 0}});
    // One pile at the centre of the outline, (1500, -1500). C has B's plan size but a different
    // pile count, so the tree puts it under a root of its own.
    c = AddCap({{0, -2000}, {3000, -2000}, {3000, -1000}, {0, -1000}}, {{1500, -1500}});
  }
  void TearDown() override {
    CloseDefReplacePage();
    CloseParaPanels();  // the panel goes as when the shell hides it: no later test finds it shown
    headless::SetLogSink({});
    headless::ClearAnswers();
    w3nInterfaceMgr::ClearSelectObjects();
    Db()->Clear();
    drawing::Current().Reset();
  }
  static w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }
  CString DbPath() const { return CString(dir.win(L"Dravo_0.MDB").c_str()); }
  // Builds a one-step cap 800 high and registers it in the working database and in the definition
  // group. The model has to be read first, because the piles refer to the first pile definition
  // found there. The block is handed to the database, and nothing here deletes it.
  static V_ClsData_Def_Dais* AddCap(std::vector<zorPoint3D> outline, std::vector<std::pair<double, double>> piles) {
    auto* def = new V_ClsData_Def_Dais;
    def->ns = 2;
    def->nstep = 1;
    def->H = {800, 0, 0};
    def->outline[0] = std::move(outline);
    const w3nUniqueID pileDef = (*GetDefinitionGroup(kKindPile))[0];
    for (auto [x, y] : piles) {
      V_ClsData_App_Pile p;
      p.x = x, p.y = y, p.idDef = pileDef;
      def->AddPile(p);
    }
    // The count is a field of its own beside the pile list, so it is set once all the piles are
    // in.
    def->npile = def->GetPileCount();
    GetDefinitionGroup(kKindDais, true)->Append(Db()->AddBlock(def));
    return def;
  }
  // Fetched from the group on each call, in group order, so Caps()[i] is the cap numbered i + 1.
  // The tests call it again after an undo or a replacement instead of keeping old pointers.
  static std::vector<V_qelAppDais*> Caps() { return GroupMembersAs<V_qelAppDais>(kKindDais); }
  // Tree items depth first.
  static std::vector<std::wstring> TreeTexts(const V_Dlg_Def_Replace& page) {
    // A null root collects the items of the whole tree.
    std::vector<HTREEITEM> items;
    page.m_tree.CollectItems(nullptr, items);
    std::vector<std::wstring> out;
    for (HTREEITEM h : items) out.push_back(page.m_tree.GetItemText(h).GetString());
    return out;
  }
  static std::vector<std::wstring> Rows(const V_Dlg_Def_Replace& page, int column) {
    std::vector<std::wstring> out;
    for (int i = 0; i < page.m_list.GetItemCount(); ++i) out.push_back(page.m_list.GetItemText(i, column).GetString());
    return out;
  }
  // State 3 is the fully checked image; an item that is only partly checked has 2 and is left out.
  // Only the tree's cap records are looked at, so the roots do not appear in the result.
  std::vector<std::wstring> Checked(const V_Dlg_Def_Replace& page) {
    std::vector<std::wstring> out;
    for (const TreeCapItem& r : page.m_tree.GetRecords())
      if (page.m_tree.GetCheckState(r.item) == 3) out.push_back(page.m_tree.GetItemText(r.item).GetString());
    return out;
  }
  // Rows of "app_dais" (group order) and the pile rows per definition in the written model.
  std::vector<long> WrittenCapKinds() {
    // Writes the working database into the temporary model, then reads the kind of each cap back
    // by query. If the query cannot be opened the result is empty, which fails the comparison in
    // the caller.
    clsJcModelDb db;
    EXPECT_EQ(db.Open(DbPath(), 0), 1);
    EXPECT_TRUE(db.WriteAll());
    std::vector<long> kinds;
    zorDAORecordset rs(db.GetDatabase());
    if (rs.Open(dbOpenDynaset, L"select kind from app_dais order by ID"))
      for (; !rs.IsEOF(); rs.MoveNext()) {
        // The query selects a single column, so field 0 is the kind; it is read through the
        // variant as a number and cut to long.
        COleVariant v;
        rs.GetFieldValue(0, v);
        kinds.push_back(static_cast<long>(v.ToDouble()));
      }
    rs.Close();
    db.Close();
    return kinds;
  }
  TempDir dir;
  std::wstring log;
  V_ClsData_Def_Dais *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(DefReplacePage, ThePageListsTheDefinitionsAndTheCapsUnderThem) {
  V_Dlg_Def_Replace* page = ShowDefReplacePage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Rows(*page, 0), (std::vector<std::wstring>{L"1", L"2", L"3"}));
  // B's outline of 3000 × 1000 mm is shown in metres with the extent in y first, followed by the
  // step height 800.
  EXPECT_EQ(Rows(*page, 1)[1], L"2桩; 1.00×3.00一阶高:800");
  EXPECT_EQ(page->m_list.GetColumnWidth(0), 40);
  // Fewer piles first: one root per pile count; the caps by their member numbers.
  EXPECT_EQ(TreeTexts(*page), (std::vector<std::wstring>{L"1桩", L"1.00×3.00", L"2桩", L"1.00×3.00", L"4桩",
                                                          L"2.40×2.40", L"1", L"2", L"3", L"4", L"5"}));
  EXPECT_EQ(page->m_pChosenDef, a) << "row 0 chosen";
  EXPECT_EQ(page->m_toolTip.GetToolText(page->GetDlgItem(V_Dlg_Def_Replace::kClean)), L"清理无用的定义");
  // The member numbers as temporary texts, brown for caps not marked.
  int numbers = 0;
  // The temporary texts are told from the other texts of the drawing by their W3NTMP data, so only
  // the numbers the page added are counted.
  for (const drawing::Entity& e : drawing::Current().entities)
    if (e.kind == huxEntityKind::Text && e.xdata.count(L"W3NTMP") != 0) {
      ++numbers;
      EXPECT_EQ(e.color, huxColor(205, 137, 66));
    }
  EXPECT_EQ(numbers, 5);
  // The caps read from the model carry their member numbers.
  for (std::size_t i = 0; i < Caps().size(); ++i) EXPECT_EQ(Caps()[i]->GetNumber(), i + 1);
}

TEST_F(DefReplacePage, TwoCheckedCapsTakeTheNewDefinitionAndItsPiles) {
  V_Dlg_Def_Replace* page = ShowDefReplacePage();
  ASSERT_NE(page, nullptr);
  // Caps 1 and 3 (nodes 1 and 4) checked, row 2 (B) clicked, "替换".
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3246=check:1 3246=check:3 3069=#1 3250"));
  const std::vector<V_qelAppDais*> caps = Caps();
  ASSERT_EQ(caps.size(), 5u);
  // The cap positions in the order of the cap numbers; the pile checks below are measured from
  // them.
  const double nodes[5][2] = {{6000, 0}, {0, 6000}, {6000, 6000}, {12000, 6000}, {6000, 12000}};
  for (std::size_t i = 0; i < caps.size(); ++i) {
    // Indices 0 and 2 are the caps numbered 1 and 3.
    const bool moved = i == 0 || i == 2;
    EXPECT_EQ(caps[i]->rec.idDef, (moved ? b : a)->Getid()) << i;
    std::vector<V_ClsData_App_Pile> piles;
    caps[i]->GetPileRecords(piles);
    ASSERT_EQ(piles.size(), moved ? 2u : 4u) << i;
    if (moved) {
      // Pile records hold positions in the drawing, not offsets from the cap. Cap 1 stands at
      // (6000, 0), so B's piles at ±900 come to x = 5100 and 6900.
      EXPECT_NEAR(piles[0].x, nodes[i][0] - 900, 1e-6);
      EXPECT_NEAR(piles[1].x, nodes[i][0] + 900, 1e-6);
      EXPECT_NEAR(piles[1].y, nodes[i][1], 1e-6);
    }
  }
  // The page rebuilt: the checks gone, B still chosen, the moved caps under it.
  EXPECT_TRUE(Checked(*page).empty());
  EXPECT_EQ(page->m_pChosenDef, b);
  EXPECT_EQ(TreeTexts(*page), (std::vector<std::wstring>{L"1桩", L"1.00×3.00", L"2桩", L"1.00×3.00", L"1", L"3",
                                                          L"4桩", L"2.40×2.40", L"2", L"4", L"5"}));
  // The written caps name definition 1 (B); A keeps the others; the list keeps all three.
  EXPECT_EQ(WrittenCapKinds(), (std::vector<long>{1, 0, 1, 0, 0}));
  EXPECT_EQ(page->m_list.GetItemCount(), 3);
}

TEST_F(DefReplacePage, AReplacementIsOneUndoStep) {
  V_Dlg_Def_Replace* page = ShowDefReplacePage();
  ASSERT_NE(page, nullptr);
  // Counted after the page is shown, so any step made by opening it stays out of the comparison.
  // Two caps change, yet the count may rise by one only.
  const int steps = Db()->UndoStepCount();
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3246=check:1 3246=check:5 3069=#1 3250"));
  EXPECT_EQ(Db()->UndoStepCount(), steps + 1);
  ASSERT_TRUE(Db()->Undo());
  // The undo has to bring back the piles as well as the definition: four each, where B had given
  // caps 1 and 5 two.
  for (V_qelAppDais* cap : Caps()) {
    EXPECT_EQ(cap->rec.idDef, a->Getid());
    EXPECT_EQ(cap->GetPileCount(), 4);
  }
}

TEST_F(DefReplacePage, CheckingARootMovesEveryCapBelowIt) {
  V_Dlg_Def_Replace* page = ShowDefReplacePage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3246=check:4桩"));
  EXPECT_EQ(Checked(*page), (std::vector<std::wstring>{L"1", L"2", L"3", L"4", L"5"}));
  // The check image selects exactly the checked caps in the drawing.
  EXPECT_EQ(w3nInterfaceMgr::GetSelectObjects().size(), 5u);
  // Cap 2 is already checked through its root, so this second click unchecks it. It keeps A while
  // the other four go to C, which is row #2.
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3246=check:2 3069=#2 3250"));
  for (std::size_t i = 0; i < Caps().size(); ++i) EXPECT_EQ(Caps()[i]->rec.idDef, (i == 1 ? a : c)->Getid()) << i;
}

TEST_F(DefReplacePage, PickedCapsAreCheckedAndHighlightedAndAFootingIgnored) {
  V_Dlg_Def_Replace* page = ShowDefReplacePage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3246=check:1"));  // replaced by the picks
  w3nInterfaceMgr::ClearSelectObjects();
  // The picks come in the order cap 4, footing, cap 2. The checks are read in tree order, 2 then
  // 4, while the selection keeps the order of picking and loses only the footing.
  w3nInterfaceMgr::SelectObject(Caps()[3]);
  w3nInterfaceMgr::SelectObject(BlockAs<w3nDbBlock>((*GetMemberGroup(kKindDJ))[0]));
  w3nInterfaceMgr::SelectObject(Caps()[1]);
  page->SyncWithSelection();
  EXPECT_EQ(Checked(*page), (std::vector<std::wstring>{L"2", L"4"}));
  EXPECT_EQ(w3nInterfaceMgr::GetSelectObjects(), (std::vector<w3nUniqueID>{Caps()[3]->Getid(), Caps()[1]->Getid()}));
  // The entities are gathered in that same order, cap 4 before cap 2, because the vectors are
  // compared element by element.
  std::vector<std::uint64_t> shown = w3nInterfaceMgr::EntitiesOfObject(Caps()[3]->Getid());
  for (std::uint64_t e : w3nInterfaceMgr::EntitiesOfObject(Caps()[1]->Getid())) shown.push_back(e);
  // Without this, two empty lists would compare equal and the highlight check would prove nothing.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(CommandFunc::GetSelectSetIds(), shown) << "exactly the two caps' drawings highlighted";
}

TEST_F(DefReplacePage, WithoutASelectedRowTheReplacementIsRefused) {
  V_Dlg_Def_Replace* page = ShowDefReplacePage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3246=check:1"));
  // The page opens with row 0 chosen, so the selection has to be removed before the refusal can be
  // reached.
  page->m_list.ClearSelection();
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3250"));
  EXPECT_NE(log.find(L"请您指定新定义!"), std::wstring::npos) << log;
  EXPECT_NE(log.find(L"没有指定新定义"), std::wstring::npos) << log;
  for (V_qelAppDais* cap : Caps()) EXPECT_EQ(cap->rec.idDef, a->Getid());
  // A rebuild clears the checks, as the replacement test shows, so the remaining check proves that
  // the tree was left alone.
  EXPECT_EQ(Checked(*page), (std::vector<std::wstring>{L"1"})) << "nothing rebuilt";
}

TEST_F(DefReplacePage, CleaningDestroysTheUnusedDefinitionsAndRenumbersTheRows) {
  V_Dlg_Def_Replace* page = ShowDefReplacePage();
  ASSERT_NE(page, nullptr);
  // All caps on B: A and C unused, still listed until the clean-up.
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3246=check:4桩 3069=#1 3250"));
  EXPECT_EQ(page->m_list.GetItemCount(), 3);
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3050"));
  // B was row 2 before; once A and C are gone the numbering starts again at 1. The chosen
  // definition has to be the one left in the group, not one that was destroyed.
  EXPECT_EQ(Rows(*page, 0), (std::vector<std::wstring>{L"1"}));
  EXPECT_EQ(Rows(*page, 1), (std::vector<std::wstring>{L"2桩; 1.00×3.00一阶高:800"}));
  EXPECT_EQ(GetDefinitionGroup(kKindDais)->GetCount(), 1);
  EXPECT_EQ(page->m_pChosenDef, BlockAs<V_ClsData_Def_Dais>((*GetDefinitionGroup(kKindDais))[0]));
  EXPECT_EQ(TreeTexts(*page), (std::vector<std::wstring>{L"2桩", L"1.00×3.00", L"1", L"2", L"3", L"4", L"5"}));
  // Everything used: nothing changes, no undo step.
  const int steps = Db()->UndoStepCount();
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3050"));
  EXPECT_EQ(Db()->UndoStepCount(), steps);
  EXPECT_EQ(page->m_list.GetItemCount(), 1);
  EXPECT_EQ(GetDefinitionGroup(kKindDais)->GetCount(), 1);
  // The clean-up was one step: undone, both definitions are back.
  ASSERT_TRUE(Db()->Undo());
  EXPECT_EQ(GetDefinitionGroup(kKindDais)->GetCount(), 3);
}

// The preview spans 2 × the definition's plan box, the smaller side widened to the canvas's 2 : 1.
TEST_F(DefReplacePage, ThePreviewFitsTheChosenDefinition) {
  V_Dlg_Def_Replace* page = ShowDefReplacePage();
  ASSERT_NE(page, nullptr);
  // The scale depends on the canvas size, so it is fixed here at 200 × 100 pixels. A's 9600 mm
  // over 200 pixels then give 48 mm per pixel, C's 6000 give 30, and the 4000 without a definition
  // give 20.
  page->m_canvas.MoveWindow(0, 0, 200, 100);
  struct Case {
    const wchar_t* row;  // null: no definition
    double mmPerPixel;
  };
  const std::vector<Case> cases = {
      {L"#0", 4800.0 * 2 / 200},  // A: 2400 × 2400 → 4800 × 4800, widened to 9600 × 4800
      {L"#2", 6000.0 / 200},      // C: 3000 × 1000 below y = 0 → 6000 × 2000, heightened to 6000 × 3000
      {nullptr, 2000.0 * 2 / 200},  // ±500 mm → 2000 × 2000, widened to 4000 × 2000
  };
  for (const Case& k : cases) {
    if (k.row != nullptr) {
      ASSERT_TRUE(ui::ApplyDialogAnswer(page, std::wstring(L"3069=") + k.row));
    } else {
      // No click leads to this state, so the field is cleared directly and the preview refreshed
      // by hand.
      page->m_pChosenDef = nullptr;
      page->RefreshPreview(4, 1);
    }
    EXPECT_DOUBLE_EQ(page->m_canvas.scale, k.mmPerPixel) << (k.row ? k.row : L"none");
  }
  // A's plan: its four piles drawn.
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3069=#0"));
  int piles = 0;
  // Each comparison adds 0 or 1; the piles are the ellipses in the recorded drawing.
  for (const auto& p : page->m_canvas.GetDrawDC()->Record().primitives) piles += p.kind == ui::DcPrimitive::Ellipse;
  EXPECT_EQ(piles, 4);
}

TEST_F(DefReplacePage, LayoutFollowsThePanelSize) {
  V_Dlg_Def_Replace* page = ShowDefReplacePage();
  ASSERT_NE(page, nullptr);
  // Window rectangles come in screen coordinates; they are turned into the page's client
  // coordinates so they can be compared with the size given to OnSize.
  auto rectOf = [&](int id) {
    CRect r;
    page->GetDlgItem(id)->GetWindowRect(&r);
    page->ScreenToClient(&r);
    return r;
  };
  // The template in pixels (3/2 × 13/8 of its dialog units): buttons 75 × 22, the hint 13 high,
  // the tree label's bottom at 14.
  page->OnSize(0, 600, 800);
  EXPECT_EQ(rectOf(V_Dlg_Def_Replace::kReplace), CRect(520, 773, 595, 795));
  EXPECT_EQ(rectOf(V_Dlg_Def_Replace::kHint), CRect(0, 781, 300, 794));
  EXPECT_EQ(rectOf(V_Dlg_Def_Replace::kTree), CRect(0, 16, 295, 768));
  EXPECT_EQ(rectOf(V_Dlg_Def_Replace::kBarX), CRect(295, 16, 300, 768));
  const CRect canvas = rectOf(V_Dlg_Def_Replace::kCanvas);
  EXPECT_EQ(canvas.left, 300);
  EXPECT_EQ(canvas.right, 600);
  EXPECT_EQ(canvas.bottom, 768);
  EXPECT_GE(canvas.Height(), 200);
  // The test fixes only a least height for the canvas, so the bar and the list are expressed by
  // its actual top: the bar is the 5 pixels above it, and the list ends where the bar begins.
  EXPECT_EQ(rectOf(V_Dlg_Def_Replace::kBarY), CRect(300, canvas.top - 5, 600, canvas.top));
  EXPECT_EQ(rectOf(V_Dlg_Def_Replace::kList), CRect(300, 16, 600, canvas.top - 5));
  EXPECT_EQ(rectOf(V_Dlg_Def_Replace::kClean), CRect(300, 773, 375, 795));
  // Too low for the canvas: it starts at the top.
  page->OnSize(0, 400, 150);
  EXPECT_EQ(rectOf(V_Dlg_Def_Replace::kCanvas).top, 0);
  EXPECT_EQ(rectOf(V_Dlg_Def_Replace::kCanvas).bottom, 150 - 5 - 22 - 5);
  // No size: nothing moves.
  page->OnSize(0, 0, 0);
  // These are still the positions from the 400 × 150 layout: right edge 400 - 5 = 395, bottom 150
  // - 5 = 145.
  EXPECT_EQ(rectOf(V_Dlg_Def_Replace::kReplace), CRect(320, 123, 395, 145));
}

TEST_F(DefReplacePage, ClosingThePanelEmptiesThePageAndTheSelection) {
  V_Dlg_Def_Replace* page = ShowDefReplacePage();
  ASSERT_NE(page, nullptr);
  // Checking a cap also selects it in the drawing, which gives the closing a selection to clear.
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3246=check:2"));
  EXPECT_EQ(w3nInterfaceMgr::GetSelectObjects().size(), 1u);
  page->OnPanelClosed();
  EXPECT_EQ(page->m_list.GetItemCount(), 0);
  EXPECT_EQ(page->m_tree.GetCount(), 0u);
  // Both definition pointers are reset along with the list and the tree, so the closed page holds
  // no reference to a definition.
  EXPECT_EQ(page->m_pChosenDef, nullptr);
  EXPECT_EQ(page->m_pCurPreview, nullptr);
  EXPECT_TRUE(w3nInterfaceMgr::GetSelectObjects().empty());
}

TEST_F(DefReplacePage, WithoutCapDefinitionsThePageIsEmptyAndRefuses) {
  // SetUp has already loaded the model, so it is emptied again before the page is shown. The
  // fixture's a, b and c belong to the emptied database and must not be used after this.
  Db()->Clear();
  V_Dlg_Def_Replace* page = ShowDefReplacePage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_list.GetItemCount(), 0);
  EXPECT_EQ(page->m_tree.GetCount(), 0u);
  EXPECT_EQ(page->m_pChosenDef, nullptr);
  // With no rows there can be no chosen definition, so the button gives the same message as it
  // does for a list without a selected row.
  ASSERT_TRUE(ui::ApplyDialogAnswer(page, L"3250"));
  EXPECT_NE(log.find(L"请您指定新定义!"), std::wstring::npos) << log;
}

}  // namespace def_replace_page_test
