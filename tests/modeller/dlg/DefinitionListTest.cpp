// The definition list of the placement panel driven as a user would (ui::ApplyDialogAnswer on the
// open page): fill by kind, add through the kind's dialog, modify, delete, clean-up, the preview
// window by kind, the panel's close and layout; and the clean-up dialog over several kinds.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/V_ClsData_Def_ZD.h"
#include "dlg/L_PropertiesWnd.h"
#include "dlg/V_Dlg_AllDefClean.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "dlg/V_Dlg_Def_Replace.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppPile.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "ops/clsAppDJ.h"
#include "session/ModellerGlobals.h"
#include "session/ModuleState.h"
#include "ui/DialogDriver.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"

namespace definition_list_test {

namespace fs = std::filesystem;

class DefinitionList : public ::testing::Test {
 protected:
  void SetUp() override {
    Clean();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    headless::SetLogSink({});
    CloseDefinitionList();
    g_SettingsIniPath.Empty();
    Clean();
  }
  void Clean() {
    headless::ClearAnswers();
    g_nCurPileDefId = w3nUniqueID::ERR;
    db->Clear();
    drawing::Current().Reset();
  }
  w3nUniqueID AddDef(int kind, V_ClsData_Def_Base* def) { return GetDefinitionGroup(kind, true)->Append(db->AddBlock(def)); }
  /// An isolated footing of one step length × width × 500.
  w3nUniqueID Footing(int length, int width) {
    auto* d = new V_ClsData_Def_DJ;
    d->nSteps = 1, d->s[0] = length, d->b[0] = width, d->h[0] = 500;
    return AddDef(kKindDJ, d);
  }
  w3nUniqueID TieBeam(int b, int h) {
    auto* d = new V_ClsData_Def_Beam;
    d->B = b, d->H = h;
    return AddDef(kKindLL, d);
  }
  w3nUniqueID Pile(int b) {
    auto* d = new V_ClsData_Def_Pile;
    d->B = b;
    return AddDef(kKindPile, d);
  }
  /// A cap definition listing one pile of the definition.
  w3nUniqueID CapOn(const w3nUniqueID& pileDef) {
    auto* d = new V_ClsData_Def_Dais;
    V_ClsData_App_Pile p;
    p.idDef = pileDef;
    d->piles.push_back(p);
    return AddDef(kKindDais, d);
  }
  template <class E>
  w3nUniqueID Place(int kind, const w3nUniqueID& def) {
    auto* e = new E;
    e->rec.idDef = def;
    w3nUniqueID id;
    AddEntityByKind(kind, e, id, 1);
    return id;
  }
  /// The page shown for the member kind.
  V_Dlg_AppProperty& Show(int memberKind) {
    V_Dlg_AppProperty* dlg = ShowDefinitionList(memberKind);
    EXPECT_NE(dlg, nullptr);
    return *dlg;
  }
  static std::wstring Cell(V_Dlg_AppProperty& dlg, int row, int column) {
    return dlg.m_list.GetItemText(row, column).GetString();
  }
  static std::wstring Caption(V_Dlg_AppProperty& dlg) {
    wchar_t text[64] = {};
    LVCOLUMN c;
    c.mask = LVCF_TEXT, c.pszText = text, c.cchTextMax = 64;
    dlg.m_list.GetColumn(1, &c);
    return text;
  }
  static std::vector<int> SelectedRows(V_Dlg_AppProperty& dlg) {
    std::vector<int> rows;
    for (int i = 0; i < dlg.GetRowCount(); ++i)
      if (dlg.m_list.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED) rows.push_back(i);
    return rows;
  }
  static void Select(V_Dlg_AppProperty& dlg, const std::vector<int>& rows) {
    for (int i = 0; i < dlg.GetRowCount(); ++i)
      dlg.m_list.SetItemState(i, std::count(rows.begin(), rows.end(), i) ? LVIS_SELECTED : 0, LVIS_SELECTED);
  }
  /// The message boxes shown, as "caption | text".
  std::vector<std::wstring> Boxes() const {
    std::vector<std::wstring> out;
    for (const std::wstring& l : log)
      if (l.rfind(L"[msgbox] ", 0) == 0) out.push_back(l.substr(9, l.find(L" | ", l.find(L" | ") + 3) - 9));
    return out;
  }
  static std::vector<w3nUniqueID> Members(int kind) {
    const w3nDbGroup* g = GetDefinitionGroup(kind);
    return g != nullptr ? g->Members() : std::vector<w3nUniqueID>{};
  }
  static double CanvasScaleFor(V_Dlg_AppProperty& dlg, double extentW, double extentH) {
    CRect c;
    dlg.m_canvas.GetClientRect(&c);
    return std::max(2.0 * extentW / c.Width(), 2.0 * extentH / c.Height());
  }
  void UseSettingsFile() {
    const fs::path ini = fs::path((veza_test::PrivateTemp().string() + "/")) /
                         (std::string("list-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini");
    fs::create_directories(ini.parent_path());
    fs::remove(ini);
    g_SettingsIniPath = CString(ToWindowsPath(ini.string()).c_str());
  }
  std::wstring Setting() const {
    wchar_t buf[300] = {};
    GetPrivateProfileStringW(L"V_Dlg_AllDefClean", L"VALUE", L"(none)", buf, 300, g_SettingsIniPath.GetString());
    return buf;
  }
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::vector<std::wstring> log;
};

// The preview window of each kind (mm), from the definition's sizes (halves of whole millimetres
// by integer division where the sizes are whole).
TEST(DefinitionPreviewWindow, ExtentsByKind) {
  V_ClsData_Def_DJ footing;
  footing.s[0] = 3301, footing.b[0] = 2001;
  V_ClsData_Def_Dais circle, polygon, bare;
  circle.ns = 0, circle.D[0] = 3000;
  polygon.ns = -4;
  polygon.outline[0] = {{-800, -1200, 0}, {600, -1200, 0}, {600, -300, 0}, {-800, -300, 0}};  // all below y = 500
  V_ClsData_Def_Pile square, twin;
  square.B = 400;
  twin.kind = 7, twin.B = 300, twin.H = 500;
  V_ClsData_Def_FBeam beam;  // rib 400, flange 1500, height 1000
  V_ClsData_Def_ZD pier;
  pier.x = 800, pier.y = 1000, pier.h = 600;
  V_ClsData_Def_Beam tie;
  tie.B = 300, tie.H = 700;
  V_ClsData_Def_RaftY haunch;
  haunch.B = 600, haunch.H = 300;
  V_ClsData_Def_TJ strip;
  strip.b = 2001;
  struct Case {
    int kind;
    const V_ClsData_Def_Base* def;
    double xmin, ymin, xmax, ymax;
  } cases[] = {
      {kKindDJ, nullptr, -500, -500, 500, 500},       {kKindDJ, &footing, -1650, -1000, 1650, 1000},
      {kKindDais, &circle, -1500, -1500, 1500, 1500}, {kKindDais, &polygon, -800, -1200, 600, -300},
      {kKindDais, &bare, -500, -500, 500, 500},       {kKindPile, &square, -400, -400, 400, 400},
      {kKindPile, &twin, -500, -500, 300, 500},       {kKindFBeam, &beam, -750, -500, 750, 500},
      {kKindPier, &pier, -300, -500, 300, 500},       {kKindLL, &tie, -350, -350, 350, 350},
      {kKindRaftY, &haunch, -300, -300, 300, 300},    {kKindTJ, &strip, -1000, -1000, 1000, 1000},
  };
  for (const Case& c : cases) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    GetPreviewExtents(c.kind, c.def, x0, y0, x1, y1);
    EXPECT_EQ(x0, c.xmin) << c.kind;
    EXPECT_EQ(y0, c.ymin) << c.kind;
    EXPECT_EQ(x1, c.xmax) << c.kind;
    EXPECT_EQ(y1, c.ymax) << c.kind;
  }
}

// An empty group: no row, the kind's caption, the ±500 window and nothing drawn.
TEST_F(DefinitionList, EmptyKindsShowTheirCaptionAndTheDefaultWindow) {
  const struct {
    int memberKind;
    const wchar_t* caption;
  } cases[] = {{kKindDJ, L"长, 宽"},        {kKindPile, L"类型, 直径, 竖向承载力"}, {kKindFBeam, L"梁肋宽, 梁高, 翼缘宽"},
               {kKindDais, L"描述"},        {kKindPier, L"描述"},                   {kKindLL, L"描述"},
               {kKindTJ, L"描述"},          {kKindRaftY, L"描述"}};
  for (const auto& c : cases) {
    V_Dlg_AppProperty& dlg = Show(c.memberKind);
    EXPECT_EQ(dlg.m_nKind, GetListKind(c.memberKind));
    EXPECT_EQ(dlg.GetRowCount(), 0) << c.memberKind;
    EXPECT_EQ(Caption(dlg), c.caption) << c.memberKind;
    EXPECT_EQ(dlg.m_pCurDef, nullptr);
    EXPECT_DOUBLE_EQ(dlg.m_canvas.scale, CanvasScaleFor(dlg, 1000, 1000)) << c.memberKind;
    EXPECT_EQ(dlg.SendMessage(WM_CANVAS_DRAW, V_Dlg_AppProperty::kCanvas, 0), 0) << c.memberKind;
  }
}

TEST_F(DefinitionList, RowsFollowTheGroupAndTheFirstIsPreviewedInTheKindsFirstView) {
  const w3nUniqueID first = Footing(3300, 2000);
  Footing(2500, 2500);
  Footing(1800, 1200);
  V_Dlg_AppProperty& dlg = Show(kKindDJ);
  ASSERT_EQ(dlg.GetRowCount(), 3);
  const wchar_t* labels[] = {L"3300×2000 锥形现浇", L"2500×2500 锥形现浇", L"1800×1200 锥形现浇"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Cell(dlg, i, 0), std::to_wstring(i + 1));
    EXPECT_EQ(Cell(dlg, i, 1), labels[i]);
  }
  EXPECT_EQ(SelectedRows(dlg), std::vector<int>{0});
  EXPECT_EQ(dlg.m_pCurDef, db->GetBlock(first));
  EXPECT_EQ(dlg.m_pCurDraw, &dlg.m_previews.m_drawDJ);
  // Window ±1650 × ±1000 doubled, widened to the canvas; plan view, view buttons shown; anchored
  // at the middle of the widened window.
  const double scale = CanvasScaleFor(dlg, 3300, 2000);
  EXPECT_DOUBLE_EQ(dlg.m_canvas.scale, scale);
  EXPECT_TRUE(dlg.m_canvas.m_bViewSwitcher);
  EXPECT_EQ(dlg.m_pCurDraw->m_nViewMode, kViewPlan);
  EXPECT_EQ(dlg.m_pCurDraw->m_dScale, 100.0);
  CRect c;
  dlg.m_canvas.GetClientRect(&c);
  EXPECT_NEAR(dlg.m_pCurDraw->m_ptBase.x, scale * c.Width() / 2, 1e-6);
  EXPECT_NEAR(dlg.m_pCurDraw->m_ptBase.y, scale * c.Height() / 2, 1e-6);
  EXPECT_EQ(dlg.SendMessage(WM_CANVAS_DRAW, V_Dlg_AppProperty::kCanvas, 0), 1);

  // The 3-D view of the canvas, then a click on another row: the row in the first view again.
  dlg.SendMessage(WM_CANVAS_VIEW, V_Dlg_AppProperty::kCanvas, kView3D);
  EXPECT_EQ(dlg.m_pCurDraw->m_nViewMode, kView3D);
  EXPECT_DOUBLE_EQ(dlg.m_canvas.m_dAngleA, kPreviewAngleA);
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3069=#2"));
  EXPECT_EQ(dlg.m_pCurDef, db->GetBlock((*GetDefinitionGroup(kKindDJ))[2]));
  EXPECT_EQ(dlg.m_pCurDraw->m_nViewMode, kViewPlan);
  EXPECT_EQ(dlg.m_canvas.m_dAngleA, 0.0);

  // No kind: the rows stay, nothing is previewed.
  FillDefinitionList(&dlg, kListNone);
  EXPECT_EQ(dlg.m_nKind, 9999);
  EXPECT_EQ(dlg.GetRowCount(), 3);
  EXPECT_EQ(dlg.m_pCurDef, nullptr);
  EXPECT_EQ(Caption(dlg), L"描述");
}

// Each kind's first row is drawn by the kind's preview in its first view, with or without the view
// buttons; a pier in the side view anchored at (0, H/2, H/4) of the window.
TEST_F(DefinitionList, EachKindPreviewsWithItsObjectViewAndButtons) {
  AddDef(kKindDJ, new V_ClsData_Def_DJ);
  AddDef(kKindDais, new V_ClsData_Def_Dais);
  AddDef(kKindPile, new V_ClsData_Def_Pile);
  AddDef(kKindFBeam, new V_ClsData_Def_FBeam);
  AddDef(kKindPier, new V_ClsData_Def_ZD);
  AddDef(kKindLL, new V_ClsData_Def_Beam);
  AddDef(kKindTJ, new V_ClsData_Def_TJ);
  auto* haunch = new V_ClsData_Def_RaftY;
  haunch->B = 600, haunch->H = 300;
  AddDef(kKindRaftY, haunch);
  V_Dlg_AppProperty& dlg = Show(kKindDJ);
  const struct {
    int memberKind;
    V_Cls_Draw_Ent* preview;
    int view;
    bool buttons;
  } cases[] = {{kKindDJ, &dlg.m_previews.m_drawDJ, kViewPlan, true},
               {kKindDais, &dlg.m_previews.m_drawDais, kViewPlan, true},
               {kKindPile, &dlg.m_previews.m_drawPile, kViewNone, false},
               {kKindFBeam, &dlg.m_previews.m_drawFBeam, kViewNone, false},
               {kKindPier, &dlg.m_previews.m_drawZD, kViewSide, true},
               {kKindLL, &dlg.m_previews.m_drawBeam, kViewNone, false},
               {kKindTJ, &dlg.m_previews.m_drawTJ, kViewPlan, false},
               {kKindRaftY, &dlg.m_previews.m_drawAddY, kViewNone, false}};
  for (const auto& c : cases) {
    ASSERT_EQ(&Show(c.memberKind), &dlg);
    EXPECT_EQ(dlg.m_pCurDraw, c.preview) << c.memberKind;
    EXPECT_EQ(c.preview->m_nViewMode, c.view) << c.memberKind;
    EXPECT_EQ(dlg.m_canvas.m_bViewSwitcher, c.buttons) << c.memberKind;
    EXPECT_EQ(dlg.SendMessage(WM_CANVAS_DRAW, V_Dlg_AppProperty::kCanvas, 0), 1) << c.memberKind;
  }
  // The pier (800 × 800, 600 high): window ±300 × ±400 doubled and widened to the canvas.
  Show(kKindPier);
  CRect r;
  dlg.m_canvas.GetClientRect(&r);
  const double scale = CanvasScaleFor(dlg, 600, 800);
  EXPECT_NEAR(dlg.m_previews.m_drawZD.m_ptBase.x, 0.0, 1e-9);
  EXPECT_NEAR(dlg.m_previews.m_drawZD.m_ptBase.y, scale * r.Height() / 2, 1e-6);
  EXPECT_NEAR(dlg.m_previews.m_drawZD.m_ptBase.z, scale * r.Height() / 4, 1e-6);
}

// The add button opens the kind's dialog; the new row is the selected one the placement reads.
TEST_F(DefinitionList, AddOpensTheKindsDialogAndTheNewRowIsWhatThePlacementReads) {
  Footing(2000, 2000);
  Footing(2500, 2500);
  V_Dlg_AppProperty& dlg = Show(kKindDJ);
  headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"1013"));
  EXPECT_EQ(dlg.GetRowCount(), 2);
  EXPECT_EQ(Members(kKindDJ).size(), 2u);

  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");  // the dialog's defaults
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"1013"));
  EXPECT_EQ(dlg.m_nLastAction, 0);
  EXPECT_EQ(headless::PendingAnswers(), 0u);
  ASSERT_EQ(dlg.GetRowCount(), 3);
  ASSERT_EQ(Members(kKindDJ).size(), 3u);
  EXPECT_EQ(Cell(dlg, 2, 0), L"3");
  EXPECT_EQ(Cell(dlg, 2, 1), L"3300×3300 锥形现浇");
  EXPECT_EQ(SelectedRows(dlg), std::vector<int>{2});
  const w3nUniqueID added = Members(kKindDJ)[2];
  EXPECT_EQ(dlg.m_pCurDef, db->GetBlock(added));
  clsAppDJ op;
  op.SetMode(0);
  EXPECT_EQ(op.GetDefId(), added);
  EXPECT_EQ(op.GetDefId().GetSave(), 2);
}

// A new cap needs a pile definition first: the pile dialog cancelled adds nothing.
TEST_F(DefinitionList, ACapWithoutAPileDefinitionIsNotAdded) {
  V_Dlg_AppProperty& dlg = Show(kKindDais);
  headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"1013"));
  EXPECT_EQ(dlg.GetRowCount(), 0);
  EXPECT_TRUE(Members(kKindDais).empty());
  EXPECT_TRUE(Members(kKindPile).empty());
}

TEST_F(DefinitionList, ModifyAndDoubleClickRewriteTheRowAndCancelLeavesIt) {
  TieBeam(300, 600);
  TieBeam(400, 800);
  V_Dlg_AppProperty& dlg = Show(kKindLL);
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3069=#1"));
  headless::PushAnswer(headless::Kind::Dialog, L"3001=450 3002=900 IDOK");
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3047"));
  EXPECT_EQ(Cell(dlg, 1, 1), L"宽：450,高：900");
  EXPECT_EQ(BlockAs<V_ClsData_Def_Beam>(Members(kKindLL)[1])->B, 450);
  // A double click is the modify button; a cancelled dialog changes nothing.
  headless::PushAnswer(headless::Kind::Dialog, L"3001=500 IDCANCEL");
  NMHDR hdr;
  hdr.hwndFrom = dlg.m_list.GetSafeHwnd(), hdr.idFrom = V_Dlg_AppProperty::kList, hdr.code = NM_DBLCLK;
  dlg.SendMessage(WM_NOTIFY, V_Dlg_AppProperty::kList, reinterpret_cast<LPARAM>(&hdr));
  EXPECT_EQ(headless::PendingAnswers(), 0u);
  EXPECT_EQ(Cell(dlg, 1, 1), L"宽：450,高：900");
  EXPECT_EQ(BlockAs<V_ClsData_Def_Beam>(Members(kKindLL)[1])->B, 450);
  // Nothing selected: refused.
  Select(dlg, {});
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3047"));
  EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"没有找到 | 请先选择要修改的项！"});
}

// Deletion of the selected rows after one confirmation; refusals leave the list as it was.
TEST_F(DefinitionList, DeleteRemovesExactlyTheSelectedRows) {
  const struct Case {
    int rows;
    std::vector<int> selected;
    const wchar_t* answer;
    std::vector<int> kept;  // original rows left, in order
    std::vector<int> selectedAfter;
    int previewed;  // the row whose definition is previewed after (-1 none)
    const wchar_t* box;
  } cases[] = {
      {5, {1, 3}, L"IDYES", {0, 2, 4}, {1, 2}, 1, L"删除 | 您确定要删除该项吗？"},
      {3, {2}, L"IDYES", {0, 1}, {1}, 1, L"删除 | 您确定要删除该项吗？"},
      {1, {0}, L"IDYES", {}, {}, -1, L"删除 | 您确定要删除该项吗？"},
      {3, {1}, L"IDNO", {0, 1, 2}, {1}, 0, L"删除 | 您确定要删除该项吗？"},  // the preview as it was
      {3, {}, L"", {0, 1, 2}, {}, 0, L"删除 | 请先选择要删除的项！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows * 100 + static_cast<int>(c.selected.size()));
    Clean();
    log.clear();
    std::vector<w3nUniqueID> ids;
    for (int i = 0; i < c.rows; ++i) ids.push_back(TieBeam(300 + 10 * i, 600));
    V_Dlg_AppProperty& dlg = Show(kKindLL);
    Select(dlg, c.selected);
    if (*c.answer) headless::PushAnswer(headless::Kind::MessageBox, c.answer);
    ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"1014"));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{c.box});
    std::vector<w3nUniqueID> kept;
    for (int i : c.kept) kept.push_back(ids[i]);
    EXPECT_EQ(Members(kKindLL), kept);
    ASSERT_EQ(dlg.GetRowCount(), static_cast<int>(c.kept.size()));
    for (std::size_t r = 0; r < c.kept.size(); ++r) {
      EXPECT_EQ(Cell(dlg, static_cast<int>(r), 0), std::to_wstring(r + 1));
      EXPECT_EQ(dlg.GetRowDefinition(static_cast<int>(r)), db->GetBlock(kept[r]));
    }
    EXPECT_EQ(SelectedRows(dlg), c.selectedAfter);
    // After a deletion the preview follows the first selected row, or shows nothing.
    EXPECT_EQ(dlg.m_pCurDef, c.previewed < 0 ? nullptr : dlg.GetRowDefinition(c.previewed));
  }
}

TEST_F(DefinitionList, APileDefinitionACapDefinitionListsIsNotDeleted) {
  const w3nUniqueID free = Pile(400), listed = Pile(500);
  CapOn(listed);
  V_Dlg_AppProperty& dlg = Show(kKindPile);
  Select(dlg, {0, 1});
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"1014"));
  EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"删除 | 该桩定义已经在承台定义中应用，不能被删除！"});
  EXPECT_EQ(Members(kKindPile), (std::vector<w3nUniqueID>{free, listed}));
  EXPECT_EQ(dlg.GetRowCount(), 2);
}

TEST_F(DefinitionList, DeletingAUsedFootingDefinitionErasesItsFootings) {
  const w3nUniqueID used = Footing(2000, 2000), other = Footing(2500, 2500);
  Place<V_qelAppDJ>(kKindDJ, used);
  Place<V_qelAppDJ>(kKindDJ, used);
  const w3nUniqueID stays = Place<V_qelAppDJ>(kKindDJ, other);
  V_Dlg_AppProperty& dlg = Show(kKindDJ);
  headless::PushAnswer(headless::Kind::MessageBox, L"IDYES");
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"1014"));
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Members(kKindDJ), std::vector<w3nUniqueID>{other});
  EXPECT_EQ(GetMemberGroup(kKindDJ)->Members(), std::vector<w3nUniqueID>{stays});
}

// Show selects in the drawing the placed members of every selected row's definition.
TEST_F(DefinitionList, ShowSelectsTheMembersOfEverySelectedDefinition) {
  const w3nUniqueID a = Footing(2000, 2000), b = Footing(2500, 2500), c = Footing(3000, 3000);
  const w3nUniqueID fa = Place<V_qelAppDJ>(kKindDJ, a), fb = Place<V_qelAppDJ>(kKindDJ, b);
  Place<V_qelAppDJ>(kKindDJ, c);
  V_Dlg_AppProperty& dlg = Show(kKindDJ);
  Select(dlg, {0, 1});
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3049"));
  std::vector<std::uint64_t> expected;  // the entities drawn now, the second row's first
  for (const w3nUniqueID& f : {fb, fa})
    for (std::uint64_t e : w3nInterfaceMgr::EntitiesOfObject(f)) expected.push_back(e);
  ASSERT_FALSE(expected.empty());
  const std::vector<std::uint64_t> selected(CommandFunc::GetSelectSetIds().begin(), CommandFunc::GetSelectSetIds().end());
  EXPECT_EQ(selected, expected);
  Select(dlg, {});
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3049"));
  EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"没有找到 | 请先选择要显示的项！"});
}

// The clean-up button removes the unused definitions of the list's kind, silently.
TEST_F(DefinitionList, CleanRemovesTheUnusedDefinitionsOfTheKind) {
  const w3nUniqueID a = Footing(2000, 2000), b = Footing(2500, 2500), c = Footing(3000, 3000);
  Place<V_qelAppDJ>(kKindDJ, b);
  const w3nUniqueID listed = Pile(500);
  Pile(600);
  CapOn(listed);
  V_Dlg_AppProperty& dlg = Show(kKindDJ);
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"3050"));
  EXPECT_EQ(Members(kKindDJ), std::vector<w3nUniqueID>{b});
  ASSERT_EQ(dlg.GetRowCount(), 1);
  EXPECT_EQ(Cell(dlg, 0, 0), L"1");
  EXPECT_EQ(dlg.m_pCurDef, db->GetBlock(b));
  ASSERT_TRUE(ui::ApplyDialogAnswer(&dlg, L"ESC 3050"));  // Esc leaves the page open; all used: nothing changes
  EXPECT_TRUE(dlg.IsWindowVisible());
  EXPECT_EQ(Members(kKindDJ), std::vector<w3nUniqueID>{b});
  // Pile definitions: the one a cap definition lists counts as used.
  V_Dlg_AppProperty& piles = Show(kKindPile);
  ASSERT_TRUE(ui::ApplyDialogAnswer(&piles, L"3050"));
  EXPECT_EQ(Members(kKindPile), std::vector<w3nUniqueID>{listed});
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(BlockAs<V_ClsData_Def_Base>(a), nullptr);
  EXPECT_EQ(BlockAs<V_ClsData_Def_Base>(c), nullptr);
  EXPECT_EQ(piles.m_toolTip.GetToolText(piles.GetDlgItem(V_Dlg_AppProperty::kClean)), L"清理无用的定义");
}

// The clean-up dialog: the ticked kinds lose exactly their unused definitions; caps go before
// piles; the ticks are kept only by a run that cleaned.
TEST_F(DefinitionList, CleanUpDialogRemovesTheUnusedDefinitionsOfTheTickedKinds) {
  const struct Case {
    const wchar_t* stored;  // settings value before ("" none)
    const wchar_t* answer;
    INT_PTR result;
    int footings, caps, piles, ties;  // definitions left of 2, 1, 3, 1
    const wchar_t* storedAfter;
  } cases[] = {
      {L"", L"3231", IDOK, 1, 0, 1, 0, L"1,1,1,1,1,1,1"},                      // no value: all ticked
      {L"0,0,0,0,1,0,0", L"3231", IDOK, 2, 1, 2, 1, L"0,0,0,0,1,0,0"},         // piles: the listed one stays
      {L"0,0,1,0,1,0,0", L"3231", IDOK, 2, 0, 1, 1, L"0,0,1,0,1,0,0"},         // caps, then their piles
      {L"", L"3046 3046 3010=1 3231", IDOK, 2, 1, 3, 0, L"0,0,0,0,0,1,0"},     // all, none, then ties
      {L"", L"3047 3106=1 3231", IDOK, 1, 1, 3, 1, L"0,1,0,0,0,0,0"},          // inverted, then footings
      {L"1,0", L"3231", IDOK, 2, 1, 3, 1, L"1,0,0,0,0,0,0"},                   // fewer fields: the rest clear
      {L"", L"3047 3231 IDCANCEL", IDCANCEL, 2, 1, 3, 1, L"(none)"},           // nothing ticked: stays open
      {L"0,0,0,0,1,0,0", L"3008=0 3106=1 IDCANCEL", IDCANCEL, 2, 1, 3, 1, L"0,0,0,0,1,0,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.answer));
    Clean();
    UseSettingsFile();
    if (*c.stored) WritePrivateProfileStringW(L"V_Dlg_AllDefClean", L"VALUE", c.stored, g_SettingsIniPath.GetString());
    const w3nUniqueID used = Footing(2000, 2000);
    Footing(2500, 2500);
    Place<V_qelAppDJ>(kKindDJ, used);
    const w3nUniqueID listed = Pile(500), placed = Pile(600);
    Pile(700);
    Place<V_qelAppPile>(kKindPile, placed);
    CapOn(listed);  // no cap placed
    TieBeam(300, 600);
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    V_Dlg_AllDefClean dlg;
    EXPECT_EQ(dlg.DoModal(), c.result);
    EXPECT_EQ(Members(kKindDJ).size(), static_cast<std::size_t>(c.footings));
    EXPECT_EQ(Members(kKindDais).size(), static_cast<std::size_t>(c.caps));
    EXPECT_EQ(Members(kKindPile).size(), static_cast<std::size_t>(c.piles));
    EXPECT_EQ(Members(kKindLL).size(), static_cast<std::size_t>(c.ties));
    EXPECT_EQ(Setting(), c.storedAfter);
    EXPECT_NE(db->GetBlock(placed), nullptr);
    EXPECT_NE(db->GetBlock(used), nullptr);
  }
}

// Closing the panel with its button ends a running pick; hiding it from a command does not.
TEST_F(DefinitionList, ThePanelClosedByTheUserEndsThePickAndByTheShellLeavesIt) {
  Footing(2000, 2000);
  V_Dlg_AppProperty& dlg = Show(kKindDJ);
  ASSERT_NE(g_pPropertiesWnd, nullptr);
  CString title;
  g_pPropertiesWnd->GetWindowText(title);
  EXPECT_EQ(title, L"基础截面列表");
  QControlBar* bar = g_pPropertiesWnd->m_pBar;
  ASSERT_NE(bar, nullptr);
  int aborts = kovcmd::AbortCount();
  CloseParaPanels();  // the shell hides it
  EXPECT_EQ(kovcmd::AbortCount(), aborts);
  EXPECT_EQ(dlg.m_pCurDef, nullptr);
  ShowDefinitionPanel();
  EXPECT_EQ(dlg.m_bClosingByProgram, 0);
  FillDefinitionList(&dlg, kListDJ);
  ASSERT_NE(dlg.m_pCurDef, nullptr);
  QCloseWindow(bar);  // the user's close button
  EXPECT_EQ(kovcmd::AbortCount(), aborts + 1);
  EXPECT_EQ(dlg.m_pCurDef, nullptr);
}

// The layout: five equal buttons across the width (kept at 20 pixels or less), the preview at the
// bottom at least 200 high, the splitter above it and the list between.
TEST_F(DefinitionList, ThePanelSizeLaysThePageOut) {
  V_Dlg_AppProperty& dlg = Show(kKindDJ);
  auto rect = [&](int id) {
    CRect r;
    dlg.GetDlgItem(id)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r;
  };
  const CRect add = rect(V_Dlg_AppProperty::kAdd);
  g_pPropertiesWnd->SendMessage(WM_SIZE, 0, MAKELPARAM(400, 900));
  const int ids[] = {V_Dlg_AppProperty::kAdd, V_Dlg_AppProperty::kModify, V_Dlg_AppProperty::kDelete,
                     V_Dlg_AppProperty::kShow, V_Dlg_AppProperty::kClean};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rect(ids[i]).left, add.left + 80 * i) << i;
    EXPECT_EQ(rect(ids[i]).Width(), 80) << i;
    EXPECT_EQ(rect(ids[i]).top, add.top) << i;
  }
  const CRect canvas = rect(V_Dlg_AppProperty::kCanvas), bar = rect(V_Dlg_AppProperty::kSplitter),
              list = rect(V_Dlg_AppProperty::kList);
  EXPECT_EQ(canvas.bottom, 900);
  EXPECT_GE(canvas.Height(), 200);
  EXPECT_EQ(canvas.right, 400);
  EXPECT_EQ(bar.bottom, canvas.top);
  EXPECT_EQ(list.top, add.bottom + 1);
  EXPECT_EQ(list.bottom, bar.top - 1);
  EXPECT_EQ(list.Width(), 400);
  // 20 pixels: the buttons stay, the rest follows.
  g_pPropertiesWnd->SendMessage(WM_SIZE, 0, MAKELPARAM(20, 700));
  EXPECT_EQ(rect(V_Dlg_AppProperty::kModify).left, add.left + 80);
  EXPECT_EQ(rect(V_Dlg_AppProperty::kCanvas).bottom, 700);
  EXPECT_EQ(rect(V_Dlg_AppProperty::kCanvas).right, 20);
  EXPECT_EQ(rect(V_Dlg_AppProperty::kList).Width(), 20);
}

// The replacement panel owns its page: sized with the panel, deleted when the panel closes (the
// running operation aborted), made anew by the next command.
TEST_F(DefinitionList, TheReplacementPanelDeletesItsPageWhenItCloses) {
  V_Dlg_Def_Replace* page = ShowDefReplacePage();
  ASSERT_NE(page, nullptr);
  L_Properties_ReplaceDef* panel = g_pReplaceDefWnd;
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->m_pPage, page);
  CString title;
  panel->GetWindowText(title);
  EXPECT_EQ(title, L"基础截面列表");
  panel->SendMessage(WM_SIZE, 0, MAKELPARAM(500, 700));
  CRect r;
  page->GetWindowRect(&r);
  EXPECT_EQ(r.Width(), 500);
  EXPECT_EQ(r.Height(), 700);
  const int aborts = kovcmd::AbortCount();
  CloseParaPanels();
  EXPECT_EQ(kovcmd::AbortCount(), aborts + 1);
  EXPECT_EQ(panel->m_pPage, nullptr);
  EXPECT_EQ(V_Dlg_Def_Replace::Current(), nullptr);
  V_Dlg_Def_Replace* next = ShowDefReplacePage();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(panel->m_pPage, next);
  CloseDefReplacePage();  // the command's cleaner
  EXPECT_EQ(panel->m_pPage, nullptr);
  EXPECT_EQ(panel->OnCloseNotify(), 1);  // without a page: the abort only
  EXPECT_EQ(kovcmd::AbortCount(), aborts + 2);
}

}  // namespace definition_list_test
