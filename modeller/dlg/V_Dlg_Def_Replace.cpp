/*
 * Serves a panel page that gives checked caps another definition and erases definitions no cap
 * uses. The tree holds the caps, the list the definitions, and m_pChosenDef is the list's selected
 * definition that the canvas previews. Checks in the tree are mirrored into the drawing's
 * selection, and SyncWithSelection carries them the other way. The list rows and m_pChosenDef
 * point at database objects without owning them, so both are cleared or refilled whenever
 * definitions change. ShowDefReplacePage and CloseDefReplacePage control the page's life.
 */
#include "dlg/V_Dlg_Def_Replace.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "dlg/DefinitionPreview.h"
#include "dlg/L_PropertiesWnd.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "entities/V_qelAppDais.h"
#include "framework/CommandFunc.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "session/ModuleState.h"
#include "ui/Controls.h"
#include "ui/QControlBar.h"
#include "w3n/w3nDragFilterView.h"
#include "w3n/w3nInterfaceMgr.h"
#include "dlgbase/V_Dlg_Base.h"

#include <algorithm>

// The page in existence, set by the constructor. CloseDefReplacePage uses it to find a page that
// no panel holds.
V_Dlg_Def_Replace* V_Dlg_Def_Replace::s_pCurrent = nullptr;

namespace {

void RegisterTemplate() {
  using ui::CtlKind;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = V_Dlg_Def_Replace::IDD;
  t.cx = 342;
  t.cy = 423;
  using D = V_Dlg_Def_Replace;
  t.items = {
      {D::kTreeLabel, CtlKind::Static, en ? L"Select the defined cap to be replaced:" : L"选择要被替换的定义的承台：", 0,
       false, 0, 1, 157, 8},
      {D::kListLabel, CtlKind::Static, en ? L"Specify new definition" : L"指定新定义：", 0, false, 177, 1, 158, 8},
      {D::kTree, CtlKind::TreeCtrl, L"", TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_CHECKBOXES, false, 7,
       13, 161, 398},
      {D::kBarX, CtlKind::Static, L"", 0, false, 168, 14, 4, 396},
      {D::kList, CtlKind::ListCtrl, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, false, 172, 11, 162, 263},
      {D::kBarY, CtlKind::Static, L"", 0, false, 173, 279, 163, 5},
      {D::kCanvas, CtlKind::Static, L"", 0, false, 177, 293, 161, 123},
      {D::kClean, CtlKind::Button, en ? L"Clean" : L"清理", BS_PUSHBUTTON, false, 174, 409, 50, 14},
      {D::kReplace, CtlKind::Button, en ? L"Replace" : L"替换", BS_PUSHBUTTON, false, 292, 409, 50, 14},
      {D::kHint, CtlKind::Static,
       en ? L"Press * to expand all children of the selected item" : L"按＊键将展开当前所选节点的所有子项", 0, false, 1,
       411, 168, 8},
  };
  ui::RegisterDialogTemplate(t);
}

}  // namespace

BEGIN_MESSAGE_MAP(V_Dlg_Def_Replace, CDialog)
  ON_BN_CLICKED(V_Dlg_Def_Replace::kReplace, &V_Dlg_Def_Replace::OnReplace)
  ON_BN_CLICKED(V_Dlg_Def_Replace::kClean, &V_Dlg_Def_Replace::OnCleanUnused)
  ON_NOTIFY(NM_CLICK, V_Dlg_Def_Replace::kList, &V_Dlg_Def_Replace::OnListClick)
  ON_MESSAGE(WM_TREE_CHECK_TOGGLED, &V_Dlg_Def_Replace::OnTreeCheckToggled)
  ON_MESSAGE(kCanvasDrawMessage, &V_Dlg_Def_Replace::OnCanvasDraw)
  ON_MESSAGE(kCanvasViewMessage, &V_Dlg_Def_Replace::OnCanvasView)
END_MESSAGE_MAP()

V_Dlg_Def_Replace::V_Dlg_Def_Replace(CWnd* pParent) : V_ChildDlg_Base(IDD, pParent) {
  RegisterTemplate();
  s_pCurrent = this;
}

V_Dlg_Def_Replace::~V_Dlg_Def_Replace() {
  // The test keeps the end of an older page from wiping the pointer to a newer one.
  if (s_pCurrent == this) s_pCurrent = nullptr;
}

void V_Dlg_Def_Replace::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Control(pDX, kTree, m_tree);
  DDX_Control(pDX, kCanvas, m_canvas);
  DDX_Control(pDX, kHint, m_hint);
  DDX_Control(pDX, kList, m_list);
}

BOOL V_Dlg_Def_Replace::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  m_hint.SetColors(GetSysColor(COLOR_BTNFACE), RGB(255, 0, 0));
  m_toolTip.Create(this);
  m_toolTip.AddWindowTool(GetDlgItem(kClean), 3126);
  // The horizontal splitter is laid out first; its bar then moves as a part of the vertical
  // splitter's second pane, together with the list and the canvas.
  m_splitterY.AttachToStatic(this, kBarY);
  m_splitterY.SetMinSizes(10, 0);
  m_splitterY.AddFirstPane(kList);
  m_splitterY.AddSecondPane(kCanvas);
  m_splitterY.LayoutControls();
  m_splitterX.AttachToStatic(this, kBarX);
  m_splitterX.SetMinSizes(0, 10);
  for (int id : {kTree, kTreeLabel}) m_splitterX.AddFirstPane(id);
  for (int id : {kList, kBarY, kCanvas, kListLabel}) m_splitterX.AddSecondPane(id);
  m_splitterX.LayoutControls();
  m_tree.InitTreeImageLists();
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  // The columns must exist before the rows, whose description goes into column 1.
  InsertColumns();
  FillDefinitionRows();
  m_tree.FillCapTree();
  // Filling the list cleared the choice, so the first row is selected and chosen here, and the
  // preview is drawn again for it.
  if (m_list.GetItemCount() > 0) m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  ChooseSelectedRow();
  RefreshPreview(kViewPlan, 1);
  LabelCapsInDrawing();
  return TRUE;
}

void V_Dlg_Def_Replace::InsertColumns() {
  CRect client;
  m_list.GetClientRect(&client);
  m_list.InsertColumn(0, Say(L"序号", L"No."), LVCFMT_LEFT, 40);
  // The description takes what is left beside the number column and a vertical scroll bar, so a
  // long list needs no sideways scrolling: a client width of 300 with a 17 pixel bar gives 300 -
  // 17 - 40 = 243.
  m_list.InsertColumn(1, Say(L"描述", L"Description"), LVCFMT_LEFT,
                      client.Width() - GetSystemMetrics(SM_CXVSCROLL) - 40);
}

void V_Dlg_Def_Replace::ChooseSelectedRow() {
  const int row = GetListFirstSelected(&m_list);
  m_pChosenDef = row < 0 ? nullptr : static_cast<V_ClsData_Def_Dais*>(m_list.GetItemObject(row));
}

void V_Dlg_Def_Replace::FillDefinitionRows() {
  // ResetPage sets this to null, and without it OnCanvasDraw would draw nothing after a refill.
  m_pCurPreview = &m_drawDais;
  m_list.DeleteAllRows();
  if (const w3nDbGroup* group = GetDefinitionGroup(kKindDais)) {
    int row = 0;
    for (const w3nUniqueID& id : group->Members()) {
      auto* def = BlockAs<V_ClsData_Def_Dais>(id);
      // Members that are not cap definitions are skipped. The row counter is separate from the
      // loop for that reason, and the numbers run 1, 2, 3 without gaps.
      if (def == nullptr) continue;
      CString number;
      number.Format(L"%d", row + 1);
      m_list.InsertRow(row, number);
      m_list.SetItemTextCopy(row, 1, def->GetLabel());
      m_list.SetItemObject(row, def);
      ++row;
    }
  }
  // The rows are new and none has been selected here, so this drops a choice left from the old
  // list. OnInitDialog and OnReplace select a row afterwards and choose again.
  ChooseSelectedRow();
  RefreshPreview(kViewPlan, 1);
}

// Without a chosen definition the ±500 square is used. A circle with D[0] = 800 gives ±400, hence
// a view of 1600 by 1600 before it is fitted to the canvas.
void V_Dlg_Def_Replace::RefreshPreview(int view, int switcher) {
  double xmin = -500, ymin = -500, xmax = 500, ymax = 500;
  if (m_pChosenDef != nullptr) {
    // A plan outline gives the box of its points; a circle (or a cap without outline) its size.
    if (m_pChosenDef->ns != 0 && !m_pChosenDef->outline[0].empty()) {
      m_pChosenDef->GetPlanExtents(xmin, ymin, xmax, ymax);
    } else {
      xmax = ymax = m_pChosenDef->D[0] * 0.5;
      xmin = ymin = -xmax;
    }
  }
  double width = 2.0 * (xmax - xmin), height = 2.0 * (ymax - ymin);
  FitToCanvasAspect(m_canvas, width, height);
  m_canvas.m_bViewSwitcher = switcher != 0;
  SetUpPreview(m_canvas, m_drawDais, view, width, height, zorPoint3D(width / 2, height / 2, height / 2));
}

LRESULT V_Dlg_Def_Replace::OnCanvasDraw(WPARAM, LPARAM) {
  // Both pointers are null after ResetPage, so a paint arriving then finds nothing to draw instead
  // of an old definition.
  if (m_pCurPreview != nullptr && m_pChosenDef != nullptr) m_pCurPreview->Draw(*m_pChosenDef);
  return 1;
}

LRESULT V_Dlg_Def_Replace::OnCanvasView(WPARAM, LPARAM lParam) {
  RefreshPreview(static_cast<int>(lParam), 1);
  return 1;
}

void V_Dlg_Def_Replace::OnListClick(NMHDR*, LRESULT* pResult) {
  if (pResult != nullptr) *pResult = 0;
  const int row = GetListFirstSelected(&m_list);
  // A click that leaves no row selected keeps the current definition and its preview.
  if (row < 0) return;
  m_pChosenDef = static_cast<V_ClsData_Def_Dais*>(m_list.GetItemObject(row));
  RefreshPreview(kViewPlan, 1);
}

void V_Dlg_Def_Replace::OnReplace() {
  const int row = GetListFirstSelected(&m_list);
  if (row < 0) {
    MessageBoxW(m_hWnd, Say(L"请您指定新定义!", L"Choose the new definition!"), Say(L"没有指定新定义", L"No new definition"), MB_ICONEXCLAMATION);
    return;
  }
  auto* def = static_cast<V_ClsData_Def_Dais*>(m_list.GetItemObject(row));
  if (def == nullptr) return;
  // The checked caps are collected now because ResetPage below empties the tree. With none checked
  // no cap is changed, but the page is still rebuilt.
  const std::vector<V_qelAppDais*> caps = CheckedCaps();
  // One nested edit encloses the whole loop, so the caps change together.
  BeginEditEntityNested();
  for (V_qelAppDais* cap : caps) {
    // Closing draws the cap again with the new definition's steps and piles.
    cap->OpenforWrite(true, true);
    cap->rec.idDef = def->Getid();
    cap->Close();
  }
  EndEditEntityNested();
  // ResetPage removes the columns as well as the rows, so they are inserted again before the list
  // is filled. The row index was remembered above and selects the same place in the refilled list.
  ResetPage();
  InsertColumns();
  FillDefinitionRows();
  m_tree.FillCapTree();
  if (row < m_list.GetItemCount()) m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  ChooseSelectedRow();
  RefreshPreview(kViewPlan, 1);
}

void V_Dlg_Def_Replace::OnCleanUnused() {
  bool removed = false;
  BeginEditEntityNested();
  // Runs from the last row up, so deleting a row does not shift those still to be visited.
  for (int row = m_list.GetItemCount() - 1; row >= 0; --row) {
    auto* def = static_cast<V_ClsData_Def_Dais*>(m_list.GetItemObject(row));
    if (def == nullptr || IsDefinitionUsed(kKindDais, def->Getid())) continue;
    // Cleared before the block is erased, so the preview cannot draw a definition that is gone.
    if (def == m_pChosenDef) m_pChosenDef = nullptr;
    if (w3nDataBase* db = def->GetDataBase()) db->EraseBlock(def->Getid());
    m_list.DeleteRow(row);
    removed = true;
    const int count = m_list.GetItemCount();
    m_list.ClearSelection();
    // Selects the row that moved into the gap, or the new last one: deleting index 4 of five rows
    // leaves four and selects min(4, 3) = 3.
    if (count > 0) m_list.SetItemState(std::min(row, count - 1), LVIS_SELECTED, LVIS_SELECTED);
    // The numbers are plain text, so they are written anew to stay without gaps.
    for (int i = 0; i < count; ++i) {
      CString number;
      number.Format(L"%d", i + 1);
      m_list.SetItemTextCopy(i, 0, number);
    }
  }
  EndEditEntityNested();
  // With nothing erased the tree, and with it the user's check marks, is left alone.
  if (!removed) return;
  if (GetListFirstSelected(&m_list) >= 0) {
    ChooseSelectedRow();
    RefreshPreview(kViewPlan, 1);
  }
  m_tree.FillCapTree();
}

// Leaves the page blank and drops its pointers to definitions. A caller that goes on using the
// page must run InsertColumns, FillDefinitionRows and FillCapTree again, as OnReplace does.
void V_Dlg_Def_Replace::ResetPage() {
  m_tree.ResetTree();
  m_list.DeleteAllRows();
  // Deletes the first column until the call fails, which happens when none is left.
  while (m_list.DeleteColumn(0)) {
  }
  m_pChosenDef = nullptr;
  m_pCurPreview = nullptr;
}

// Replaces the drawing's selection with these caps; other objects selected before are deselected.
// An empty vector just clears the selection.
void V_Dlg_Def_Replace::ShowSelected(const std::vector<V_qelAppDais*>& caps) {
  w3nInterfaceMgr::ClearSelectObjects();
  CommandFunc::SetSelectSet(huxSelection());
  for (V_qelAppDais* cap : caps) w3nInterfaceMgr::SelectObject(cap);
  // A regeneration draws the blocks anew: their drawings are highlighted after it.
  w3nInterfaceMgr::Regen();
  for (V_qelAppDais* cap : caps) SelectBlockInserts(cap, 1);
}

LRESULT V_Dlg_Def_Replace::OnTreeCheckToggled(WPARAM, LPARAM) {
  const std::vector<V_qelAppDais*> caps = CheckedCaps();
  ShowSelected(caps);
  return 0;
}

// Checks the tree's caps that are selected in the drawing. The ids are copied out first because
// ShowSelected clears that selection. Repeated ids count once, in the order they first appear, and
// objects that are no caps are ignored. The drawing is then reduced to the caps CheckCaps reports
// as checked, and these are returned.
std::vector<w3nDbBlock*> V_Dlg_Def_Replace::SyncWithSelection() {
  std::vector<w3nUniqueID> ids;
  for (const w3nUniqueID& id : w3nInterfaceMgr::GetSelectObjects())
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  std::vector<TreeCapItem> wanted, checked;
  for (const w3nUniqueID& id : ids)
    if (auto* cap = BlockAs<V_qelAppDais>(id)) wanted.push_back({cap, nullptr, -1});
  m_tree.CheckCaps(wanted, checked);
  std::vector<V_qelAppDais*> caps;
  for (const TreeCapItem& r : checked) caps.push_back(r.cap);
  ShowSelected(caps);
  return std::vector<w3nDbBlock*>(caps.begin(), caps.end());
}

std::vector<V_qelAppDais*> V_Dlg_Def_Replace::CheckedCaps() const {
  std::vector<TreeCapItem> checked;
  m_tree.CollectCheckedCaps(checked);
  std::vector<V_qelAppDais*> caps;
  for (const TreeCapItem& r : checked) caps.push_back(r.cap);
  return caps;
}

std::vector<V_Dlg_Def_Replace::CapEntry> V_Dlg_Def_Replace::GetCapEntries() const {
  std::vector<CapEntry> entries;
  for (const TreeCapItem& r : m_tree.GetRecords())
    entries.push_back({r.cap->Getid(), m_tree.GetCheckState(r.item) == 3});
  return entries;
}

// The numbers are drawn as temporary data between the begin and end calls, so they do not become
// part of the caps.
void V_Dlg_Def_Replace::LabelCapsInDrawing() {
  BeginCreateTempDataOnce(1);
  w3nDragFilterView view;
  for (V_qelAppDais* cap : GroupMembersAs<V_qelAppDais>(kKindDais)) cap->DrawNumber(view);
  EndCreateTempDataOnce();
}

void V_Dlg_Def_Replace::OnSize(UINT, int cx, int cy) {
  // Sizes can arrive while the page is being created, before the list is attached, and a size of
  // zero by zero leaves nothing to lay out.
  if (m_hWnd == nullptr || m_list.m_hWnd == nullptr || (cx == 0 && cy == 0)) return;
  MoveWindow(0, 0, cx, cy);
  auto rectOf = [this](int id) {
    CRect r;
    if (CWnd* w = GetDlgItem(id)) {
      w->GetWindowRect(&r);
      ScreenToClient(&r);
    }
    return r;
  };
  auto place = [this](int id, const CRect& r) {
    if (CWnd* w = GetDlgItem(id)) w->MoveWindow(r.left, r.top, r.Width(), r.Height());
  };
  // Places the controls from the bottom right corner, each from those placed before, so the order
  // matters. With cx = 400, cy = 600 and a Replace button of 50 by 14, the button is at (345, 581)
  // and bottom is 576; the tree ends at 195, the bar at 200. A 200 high canvas starts at 376, its
  // bar at 371, where the list ends.
  CRect replace = rectOf(kReplace);
  replace = CRect(cx - 5 - replace.Width(), cy - 5 - replace.Height(), cx - 5, cy - 5);
  place(kReplace, replace);
  const CRect hintWas = rectOf(kHint);
  place(kHint, CRect(0, cy - 6 - hintWas.Height(), static_cast<int>(cx * 0.5), cy - 6));
  const int top = rectOf(kTreeLabel).bottom + 2, bottom = replace.top - 5;
  const CRect tree(0, top, cx / 2 - 5, bottom);
  place(kTree, tree);
  const CRect barX(tree.right, top, tree.right + 5, bottom);
  place(kBarX, barX);
  // The canvas keeps a height the user gave it with the splitter, but never less than 200. Its top
  // stops at 0 when the page is too low for that.
  const int canvasHeight = std::max(rectOf(kCanvas).Height(), 200);
  const CRect canvas(barX.right, std::max(0, bottom - canvasHeight), cx, bottom);
  place(kCanvas, canvas);
  const CRect barY(barX.right, canvas.top - 5, cx, canvas.top);
  place(kBarY, barY);
  const CRect labelWas = rectOf(kListLabel);
  place(kListLabel, CRect(barX.right, labelWas.top, cx, labelWas.bottom));
  place(kList, CRect(barX.right, top, cx, barY.top));
  m_list.Invalidate();
  const CRect cleanWas = rectOf(kClean);
  place(kClean, CRect(barX.right, replace.top, barX.right + cleanWas.Width(), replace.bottom));
}

// Empties the page, then deselects the caps and regenerates the drawing, which draws it without
// the highlights ShowSelected set. It works on the page's controls, so it has to run while the
// window exists.
void V_Dlg_Def_Replace::OnPanelClosed() {
  ResetPage();
  w3nInterfaceMgr::ClearSelectObjects();
  CommandFunc::SetSelectSet(huxSelection());
  w3nInterfaceMgr::Regen();
}

// Closes an existing page first, so the new one starts fresh. The panel is created by its
// registered name when there is none, and Current is asked again because creation may fail; then
// the result is null. Its control bar is looked up once and kept in the panel.
V_Dlg_Def_Replace* ShowDefReplacePage() {
  CloseDefReplacePage();
  if (L_Properties_ReplaceDef::Current() == nullptr)
    ui::CreateRegisteredWindow(L"L_Properties_ReplaceDef", QGetMainCWnd());
  L_Properties_ReplaceDef* panel = L_Properties_ReplaceDef::Current();
  if (panel == nullptr) return nullptr;
  if (panel->m_pBar == nullptr) panel->m_pBar = QGetControlBar(panel);
  if (panel->m_pBar != nullptr) {
    QShowControlBar(panel->m_pBar);
    QAdjustFloatWnd(panel->m_pBar, 0);
  }
  return ShowReplaceDefPanelDialog(panel);
}

// Returns 1 in every case, also when there is no page. A page held by the panel is deleted through
// the panel; one without is destroyed and deleted here, so it must have been created with new.
// Pointers to the page are invalid afterwards.
int CloseDefReplacePage() {
  if (L_Properties_ReplaceDef* panel = L_Properties_ReplaceDef::Current(); panel != nullptr && panel->m_pPage != nullptr) {
    DeleteReplaceDefPage(panel);
    return 1;
  }
  V_Dlg_Def_Replace* page = V_Dlg_Def_Replace::Current();
  if (page == nullptr) return 1;
  // A page whose window was never created has no controls to empty and skips this step.
  if (page->m_hWnd != nullptr) page->OnPanelClosed();
  page->DestroyWindow();
  delete page;
  return 1;
}
