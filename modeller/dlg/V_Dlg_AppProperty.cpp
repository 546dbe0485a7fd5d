/*
 * Backs a docked list in which each row stands for one definition block of the current member
 * kind. FillDefinitionList stores the list kind, reads that kind's database group into rows and
 * selects the first; kListKinds maps list kinds to member kinds and preview settings. A row keeps
 * only a block address, which GetRowDefinition checks against the group before use. Commands that
 * change definitions do so between BeginEditEntityNested and EndEditEntityNested, then bring
 * m_pCurDef and the canvas back in line with the selected row. The canvas sends messages back to
 * the page to have m_pCurDef drawn or the view switched.
 */
#include "dlg/V_Dlg_AppProperty.h"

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
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "entities/GridServices.h"
#include "framework/CommandFunc.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "session/DefinitionEditing.h"
#include "session/ModuleState.h"
#include "ui/CDC.h"
#include "ui/DialogDriver.h"
#include "w3n/w3nCmdAdministrator.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/WinUser.h"
#include "dlgbase/V_Dlg_Base.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

/// One list kind: its member kind, the caption of column 1 of a filled list, the view-switcher
/// flag and the first view of its preview.
struct ListKindInfo {
  int listKind;
  int memberKind;
  // Put on column 1 only for the DJ, pile and FBeam lists; the other kinds keep the general
  // description caption that FillDefinitionList sets first.
  const wchar_t* caption;
  const wchar_t* captionEn;
  bool viewButtons;
  int firstView;
};

// Searched in both directions, by FindListKind and by GetListKind, so a list kind or member kind
// may appear only once. A new entry also needs a case in NewDefinitionOfKind, or OnAdd has no
// object to hand to the dialog.
constexpr ListKindInfo kListKinds[] = {
    {kListDJ, kKindDJ, L"长, 宽", L"Length, width", true, kViewPlan},
    {kListDais, kKindDais, L"描述", L"Description", true, kViewPlan},
    {kListPile, kKindPile, L"类型, 直径, 竖向承载力", L"Type, diameter, vertical capacity", false, kViewNone},
    {kListFBeam, kKindFBeam, L"梁肋宽, 梁高, 翼缘宽", L"Web width, beam depth, flange width", false, kViewNone},
    {kListPier, kKindPier, L"描述", L"Description", true, kViewSide},
    {kListLL, kKindLL, L"描述", L"Description", false, kViewNone},
    {kListTJ, kKindTJ, L"描述", L"Description", false, kViewPlan},
    {kListRaftY, kKindRaftY, L"描述", L"Description", false, kViewNone},
};

// Null for kListNone and any other value outside the table, so callers test the result before
// reading it.
const ListKindInfo* FindListKind(int listKind) {
  for (const ListKindInfo& k : kListKinds)
    if (k.listKind == listKind) return &k;
  return nullptr;
}

// Asked for anew on each use instead of being kept, so the page follows a change of working
// database.
w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// Must run before the dialog window is created from IDD, which is why the constructor calls it.
// The language is read here, so the button texts are fixed from this point on.
void RegisterTemplate() {
  using ui::CtlKind;
  using D = V_Dlg_AppProperty;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = D::IDD;
  t.cx = 252;
  t.cy = 467;
  // The splitter and canvas entries are plain statics that mark a place: OnInitDialog attaches
  // m_splitter to one and DoDataExchange binds m_canvas to the other. The default button has no
  // entry in the message map, so pressing it runs none of the list commands.
  t.items = {
      {D::kAdd, CtlKind::Button, en ? L"Add" : L"添加", BS_PUSHBUTTON, false, 0, 0, 50, 14},
      {D::kModify, CtlKind::Button, en ? L"Edit" : L"修改", BS_PUSHBUTTON, false, 49, 0, 50, 14},
      {D::kDelete, CtlKind::Button, en ? L"Delete" : L"删除", BS_PUSHBUTTON, false, 99, 0, 50, 14},
      {D::kShow, CtlKind::Button, en ? L"Show" : L"显示", BS_PUSHBUTTON, false, 148, 0, en ? 42 : 50, 14},
      {D::kClean, CtlKind::Button, en ? L"Delete unused" : L"清理", BS_PUSHBUTTON, false, 202, 0, 50, 14},
      {D::kList, CtlKind::ListCtrl, L"", LVS_REPORT | LVS_SHOWSELALWAYS, false, 2, 14, 243, 285},
      {D::kSplitter, CtlKind::Static, L"", 0, false, 0, 299, 251, 5},
      {D::kCanvas, CtlKind::Static, L"", 0, false, 0, 360, 251, 107},
      {D::kHiddenDefault, CtlKind::Button, L"", BS_DEFPUSHBUTTON, true, 195, 232, 50, 14},
  };
  ui::RegisterDialogTemplate(t);
}

// The caller owns the new object, which is not yet in the database. A kind without a case gives
// null.
V_ClsData_Def_Base* NewDefinitionOfKind(int memberKind) {
  switch (memberKind) {
    case kKindDJ: return new V_ClsData_Def_DJ;
    case kKindDais: return new V_ClsData_Def_Dais;
    case kKindPile: return new V_ClsData_Def_Pile;
    case kKindFBeam: return new V_ClsData_Def_FBeam;
    case kKindPier: return new V_ClsData_Def_ZD;
    case kKindLL: return new V_ClsData_Def_Beam;
    case kKindTJ: return new V_ClsData_Def_TJ;
    case kKindRaftY: return new V_ClsData_Def_RaftY;
    default: return nullptr;
  }
}

/// The caption of list column 1.
void SetColumnCaption(CSortMFCListCtrl& list, const wchar_t* caption) {
  LVCOLUMN column;
  // With only LVCF_TEXT in the mask, the column keeps its width and alignment. The const_cast is
  // needed because LVCOLUMN declares a writable pointer, although setting a column only reads the
  // text.
  column.mask = LVCF_TEXT;
  column.pszText = const_cast<wchar_t*>(caption);
  list.SetColumn(1, &column);
}

// Rows count from 0 and the shown numbers from 1, so row 0 reads "1".
CString RowNumber(int row) {
  CString s;
  s.Format(L"%d", row + 1);
  return s;
}


}  // namespace

BEGIN_MESSAGE_MAP(V_Dlg_AppProperty, V_ChildDlg_Base)
  ON_BN_CLICKED(V_Dlg_AppProperty::kAdd, &V_Dlg_AppProperty::OnAdd)
  ON_BN_CLICKED(V_Dlg_AppProperty::kModify, &V_Dlg_AppProperty::OnModify)
  ON_BN_CLICKED(V_Dlg_AppProperty::kDelete, &V_Dlg_AppProperty::OnDelete)
  ON_BN_CLICKED(V_Dlg_AppProperty::kShow, &V_Dlg_AppProperty::OnShow)
  ON_BN_CLICKED(V_Dlg_AppProperty::kClean, &V_Dlg_AppProperty::OnCleanUnused)
  ON_NOTIFY(NM_CLICK, V_Dlg_AppProperty::kList, &V_Dlg_AppProperty::OnListClick)
  ON_NOTIFY(NM_DBLCLK, V_Dlg_AppProperty::kList, &V_Dlg_AppProperty::OnListDoubleClick)
  ON_MESSAGE(WM_CANVAS_DRAW, &V_Dlg_AppProperty::OnCanvasDraw)
  ON_MESSAGE(WM_CANVAS_VIEW, &V_Dlg_AppProperty::OnCanvasView)
  ON_WM_SIZE()
END_MESSAGE_MAP()

V_Dlg_AppProperty::V_Dlg_AppProperty(CWnd* pParent) : V_ChildDlg_Base(IDD, pParent) { RegisterTemplate(); }

V_Dlg_AppProperty::~V_Dlg_AppProperty() = default;

V_Dlg_AppProperty* V_Dlg_AppProperty::Current() {
  L_PropertiesWnd* panel = g_pPropertiesWnd;
  return panel != nullptr && panel->m_dlg.GetSafeHwnd() != nullptr ? &panel->m_dlg : nullptr;
}

void V_Dlg_AppProperty::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_list);
  DDX_Control(pDX, kCanvas, m_canvas);
}

BOOL V_Dlg_AppProperty::OnInitDialog() {
  // Comes first because the base class runs the data exchange that binds m_list and m_canvas, and
  // the list is used further down.
  V_ChildDlg_Base::OnInitDialog();
  m_toolTip.Create(this);
  m_toolTip.AddWindowTool(GetDlgItem(kClean), kCleanTipString);
  m_toolTip.SetDelayTime(1000);
  m_toolTip.SetMaxTipWidth(300);
  m_splitter.AttachToStatic(this, kSplitter);
  m_splitter.SetMinSizes(10, 0);
  m_splitter.AddFirstPane(kList);
  m_splitter.AddSecondPane(kCanvas);
  m_splitter.LayoutControls();
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  CRect client;
  m_list.GetClientRect(&client);
  // Column 0 takes 40 pixels and column 1 the rest, less the width of a vertical scroll bar. With
  // a client width of 400 and a 17 pixel bar, column 1 gets 343, so a long list needs no
  // horizontal scrolling.
  m_list.InsertColumn(0, Say(L"序号", L"No."), LVCFMT_LEFT, 40);
  m_list.InsertColumn(1, Say(L"描述", L"Description"), LVCFMT_LEFT,
                      client.Width() - GetSystemMetrics(SM_CXVSCROLL) - 40);
  return TRUE;
}

BOOL V_Dlg_AppProperty::PreTranslateMessage(MSG* pMsg) {
  // Esc is not translated: it reaches the focused control like any key and never closes the page.
  if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
    // The key is sent straight to the control's window procedure, and returning TRUE keeps it from
    // the dialog handling that would turn Esc into a cancel command.
    if (pMsg->hwnd != nullptr && pMsg->hwnd != m_hWnd) ::SendMessageW(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
    return TRUE;
  }
  return V_ChildDlg_Base::PreTranslateMessage(pMsg);
}

// Gives 0 before the list window exists, so loops over the rows and GetRowDefinition need no
// window check of their own.
int V_Dlg_AppProperty::GetRowCount() const { return m_list.GetSafeHwnd() != nullptr ? m_list.GetItemCount() : 0; }

int V_Dlg_AppProperty::GetSelectedRow() const {
  return m_list.GetSafeHwnd() != nullptr ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

V_ClsData_Def_Base* V_Dlg_AppProperty::GetRowDefinition(int row) const {
  if (row < 0 || row >= GetRowCount()) return nullptr;
  // Used as a bare address and not dereferenced, since the block may have been erased after the
  // row was filled. The returned pointer comes from the database lookup below. Each call walks the
  // group, so the cost grows with the number of definitions.
  const void* object = m_list.GetItemObject(row);
  // The row's block, while the kind's group still holds it (a row never reads a block that left).
  if (const w3nDbGroup* group = GetGroupByKind(GetMemberKind(m_nKind), 1))
    for (const w3nUniqueID& id : group->Members())
      if (w3nDbBlock* block = Db()->GetBlock(id); block != nullptr && static_cast<const void*>(block) == object)
        return dynamic_cast<V_ClsData_Def_Base*>(block);
  return nullptr;
}

w3nDbBlock* V_Dlg_AppProperty::GetSelectedDefinition() const { return GetRowDefinition(GetSelectedRow()); }

w3nUniqueID V_Dlg_AppProperty::GetSelectedDefId() const {
  const w3nDbBlock* def = GetSelectedDefinition();
  const w3nDbGroup* group = GetGroupByKind(GetMemberKind(m_nKind), 1);
  if (def == nullptr || group == nullptr) return w3nUniqueID::ERR;
  // IndexOf finds the id because GetRowDefinition returns only blocks that are members of this
  // same group.
  return (*group)[group->IndexOf(def->Getid())];
}

void FillDefinitionList(V_Dlg_AppProperty* dlg, int listKind) {
  if (dlg == nullptr || dlg->m_list.GetSafeHwnd() == nullptr) return;
  CSortMFCListCtrl& list = dlg->m_list;
  SetColumnCaption(list, Say(L"描述", L"Description"));
  // Cleared before the kind changes: OnCanvasDraw pairs m_pCurDef with m_nKind, and a definition
  // of the old kind must not reach the new kind's preview.
  dlg->m_pCurDef = nullptr;
  dlg->m_nKind = listKind;
  const ListKindInfo* info = FindListKind(listKind);
  // Leaves before the rows are deleted, so for an unknown kind the old rows stay in the control
  // while m_pCurDef is already null.
  if (info == nullptr) return;
  dlg->m_pCurDraw = dlg->m_previews.ForKind(info->memberKind);
  list.DeleteAllRows();
  // Counts the rows made, not the members visited. If the second of three members is no
  // definition, the rows are still 0 and 1 and are numbered 1 and 2.
  int n = 0;
  if (const w3nDbGroup* group = GetGroupByKind(info->memberKind, 1))
    for (const w3nUniqueID& id : group->Members()) {
      auto* def = dynamic_cast<V_ClsData_Def_Base*>(Db()->GetBlock(id));
      if (def == nullptr) continue;
      list.InsertRow(n, RowNumber(n));
      list.SetItemTextCopy(n, 1, def->GetLabel());
      // Stored as a w3nDbBlock pointer because GetRowDefinition compares it with one; the address
      // of another base or of the derived object could differ.
      list.SetItemObject(n, static_cast<w3nDbBlock*>(def));
      ++n;
    }
  if (listKind == kListDJ || listKind == kListPile || listKind == kListFBeam)
    SetColumnCaption(list, Say(info->caption, info->captionEn));
  if (n >= 1) {
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    dlg->m_pCurDef = dlg->GetRowDefinition(0);
  }
  dlg->m_bViewSwitcher = info->viewButtons;
  // Runs for an empty list too, with a null definition, so the canvas does not keep the picture of
  // the previous kind.
  dlg->RefreshPreview(info->firstView);
}

// Changes only the preview, not the highlight in the list; callers set the selected state
// themselves. A negative row leaves the current preview alone, while a row whose block has left
// the group sets m_pCurDef to null.
void V_Dlg_AppProperty::SelectRow(int row) {
  const ListKindInfo* info = FindListKind(m_nKind);
  if (row < 0 || info == nullptr) return;
  m_pCurDef = GetRowDefinition(row);
  m_bViewSwitcher = info->viewButtons;
  RefreshPreview(info->firstView);
}

void V_Dlg_AppProperty::RefreshPreview(int view) {
  if (m_canvas.GetSafeHwnd() == nullptr) return;
  RefreshDefinitionPreview(m_canvas, m_pCurDraw, GetMemberKind(m_nKind), m_pCurDef, view, m_bViewSwitcher);
}

// Returns 1 when the definition was drawn and 0 when there is none or no row is selected.
LRESULT V_Dlg_AppProperty::OnCanvasDraw(WPARAM, LPARAM) {
  if (m_pCurDef == nullptr || GetSelectedRow() < 0) return 0;
  m_previews.Draw(GetMemberKind(m_nKind), m_pCurDef);
  return 1;
}

// The requested view arrives in lParam; the definition and the switcher flag stay as they are.
LRESULT V_Dlg_AppProperty::OnCanvasView(WPARAM, LPARAM lParam) {
  RefreshPreview(static_cast<int>(lParam));
  return 0;
}

void V_Dlg_AppProperty::OnListClick(NMHDR*, LRESULT* pResult) {
  // The row under the pointer is the one the click selected.
  const int row = m_list.GetSelectionMark() >= 0 ? m_list.GetSelectionMark() : GetSelectedRow();
  if (row >= 0) SelectRow(row);
  if (pResult != nullptr) *pResult = 0;
}

void V_Dlg_AppProperty::OnListDoubleClick(NMHDR*, LRESULT* pResult) {
  OnModify();
  if (pResult != nullptr) *pResult = 0;
}

void V_Dlg_AppProperty::OnAdd() {
  m_nLastAction = 0;
  const int kind = GetMemberKind(m_nKind);
  if (kind == 0) return;
  // A Dais definition needs a pile definition to refer to, so the command ends here if none exists
  // and none could be made.
  if (kind == kKindDais && EnsureDefaultPileDef() == 0) return;
  // Held by the unique_ptr until it is registered, so cancelling the dialog or failing to register
  // frees it.
  std::unique_ptr<V_ClsData_Def_Base> def(NewDefinitionOfKind(kind));
  if (RunDefinitionDialog(kind, def.get(), 0) == 0) return;
  BeginEditEntityNested();
  V_ClsData_Def_Base* added = nullptr;
  if (kind == kKindRaftY) {
    // Haunch definitions are entered by their own function, and ownership is given up only when it
    // reports success with a nonzero result. The other kinds are added to the database and
    // appended to their group here.
    if (RegisterHaunchDefinition(def.get()) != 0) added = def.release();
  } else if (w3nDbGroup* group = GetDefinitionGroup(kind, true)) {
    added = def.release();
    group->Append(Db()->AddBlock(added));
    added->UpdateDefNo();
  }
  EndEditEntityNested();
  if (added == nullptr) return;
  const int n = m_list.GetItemCount();
  m_list.InsertRow(n, RowNumber(n));
  m_list.SetItemTextCopy(n, 1, added->GetLabel());
  m_list.SetItemObject(n, static_cast<w3nDbBlock*>(added));
  // Without this the earlier row would stay selected too, and GetSelectedRow, which returns the
  // first selected row, would give that one instead of the new one.
  m_list.ClearSelection();
  m_list.SetItemState(n, LVIS_SELECTED, LVIS_SELECTED);
  SelectRow(n);
}

void V_Dlg_AppProperty::OnModify() {
  m_nLastAction = 1;
  const int row = GetSelectedRow();
  V_ClsData_Def_Base* def = GetRowDefinition(row);
  if (def == nullptr) {
    MessageBoxW(m_hWnd, Say(L"请先选择要修改的项！", L"Select the item to modify first!"), Say(L"没有找到", L"Nothing found"), MB_OK | MB_ICONSTOP);
    return;
  }
  const int kind = GetMemberKind(m_nKind);
  BeginEditEntityNested();
  // The dialog works on the stored definition itself, not on a copy, so it is opened for writing
  // beforehand. Close and EndEditEntityNested follow on both paths, confirmed or cancelled.
  def->OpenforWrite(true, true);
  const int ok = RunDefinitionDialog(kind, def, 1);
  if (ok != 0) m_list.SetItemTextCopy(row, 1, def->GetLabel());
  def->Close();
  SelectRow(row);
  // Done after Close, and only when confirmed, so the members that use the definition are rebuilt
  // from its finished values.
  if (ok != 0) RegenEntitiesOfDef(kind, def->Getid());
  EndEditEntityNested();
}

// Deletes one row, so a caller removing several must go from the highest index down. m_pCurDef may
// still point to the erased block afterwards; FollowSelectionAfterRemoval has to run before it is
// used again.
void V_Dlg_AppProperty::RemoveDefinitionRow(int row, V_ClsData_Def_Base* def) {
  if (def != nullptr) Db()->EraseBlock(def->Getid());
  m_list.DeleteRow(row);
  const int count = m_list.GetItemCount();
  // Removing row 4 of five leaves four rows, and min(4, 3) selects row 3; removing row 1 selects
  // the row that moved up into its place.
  if (count > 0) m_list.SetItemState(std::min(row, count - 1), LVIS_SELECTED, LVIS_SELECTED);
  for (int i = 0; i < count; ++i) m_list.SetItemTextCopy(i, 0, RowNumber(i));
}

void V_Dlg_AppProperty::FollowSelectionAfterRemoval() {
  const int row = GetSelectedRow();
  if (row >= 0) {
    SelectRow(row);
  } else {
    m_pCurDef = nullptr;
    // The picture of a removed definition does not stay.
    if (const ListKindInfo* info = FindListKind(m_nKind)) RefreshPreview(info->firstView);
  }
}

void V_Dlg_AppProperty::OnDelete() {
  m_nLastAction = 2;
  const int kind = GetMemberKind(m_nKind);
  std::vector<int> rows;
  for (int i = 0; i < GetRowCount(); ++i)
    if (m_list.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED) rows.push_back(i);
  if (rows.empty() || kind == 0) {
    MessageBoxW(m_hWnd, Say(L"请先选择要删除的项！", L"Select the item to delete first!"), Say(L"删除", L"Delete"), MB_OK | MB_ICONSTOP);
    return;
  }
  // Highest row first, because each deletion moves the later rows up. With rows 1 and 3 selected,
  // 3 goes first and index 1 still means the same row.
  std::sort(rows.begin(), rows.end(), std::greater<int>());
  // Checks all selected piles before anything is erased, so one pile in use by a cap stops the
  // whole deletion and not just its own row.
  if (kind == kKindPile)
    for (int row : rows)
      if (const V_ClsData_Def_Base* def = GetRowDefinition(row); def != nullptr && IsPileDefUsedByCaps(def->Getid())) {
        MessageBoxW(m_hWnd, Say(L"该桩定义已经在承台定义中应用，不能被删除！", L"The pile definition is used by a cap definition and cannot be deleted!"), Say(L"删除", L"Delete"), MB_OK | MB_ICONSTOP);
        return;
      }
  if (MessageBoxW(m_hWnd, Say(L"您确定要删除该项吗？", L"Delete this item?"), Say(L"删除", L"Delete"), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  BeginEditEntityNested();
  for (int row : rows) {
    V_ClsData_Def_Base* def = GetRowDefinition(row);
    if (def != nullptr) {
      // The members go before their definition, while its id can still be looked up. For RaftY the
      // grid lines stay and only lose their reference to it.
      if (kind == kKindRaftY)
        ClearRaftHaunchDefFromGridLines(def->Getid());
      else
        EraseEntitiesOfDef(kind, def->Getid());
    }
    RemoveDefinitionRow(row, def);
  }
  // The current pile definition may be among those just erased, so it is checked again within the
  // same edit.
  if (kind == kKindPile) CheckCurrentPileDef(0);
  EndEditEntityNested();
  FollowSelectionAfterRemoval();
}

void V_Dlg_AppProperty::OnShow() {
  m_nLastAction = 3;
  const int kind = GetMemberKind(m_nKind);
  std::vector<int> rows;
  for (int i = GetRowCount() - 1; i >= 0; --i)
    if (m_list.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED) rows.push_back(i);
  if (rows.empty()) {
    MessageBoxW(m_hWnd, Say(L"请先选择要显示的项！", L"Select the item to show first!"), Say(L"没有找到", L"Nothing found"), MB_OK | MB_ICONSTOP);
    return;
  }
  w3nInterfaceMgr::ClearSelectObjects();
  CommandFunc::SetSelectSet(huxSelection());
  // The drawing is regenerated before the selection: a regeneration draws every member anew, and
  // the selection holds the drawn entities.
  w3nInterfaceMgr::Regen();
  for (int row : rows)
    if (const V_ClsData_Def_Base* def = GetRowDefinition(row)) SelectEntitiesOfDef(kind, def->Getid());
}

void V_Dlg_AppProperty::OnCleanUnused() {
  m_nLastAction = 4;
  const int kind = GetMemberKind(m_nKind);
  if (kind == 0) return;
  int removed = 0;
  BeginEditEntityNested();
  // Goes through the whole list, not just the selection, and from the bottom up so that a deletion
  // does not move rows still to be visited. Rows whose block has already left the group are
  // skipped.
  for (int row = GetRowCount() - 1; row >= 0; --row) {
    V_ClsData_Def_Base* def = GetRowDefinition(row);
    if (def == nullptr || IsDefinitionUsed(kind, def->Getid())) continue;
    RemoveDefinitionRow(row, def);
    ++removed;
  }
  if (kind == kKindPile) CheckCurrentPileDef(0);
  EndEditEntityNested();
  if (removed > 0) FollowSelectionAfterRemoval();
}

void V_Dlg_AppProperty::OnSize(UINT, int cx, int cy) {
  // The MoveWindow call below can send WM_SIZE to this page again; m_bLayingOut stops that nested
  // call. A size of 0 by 0 is ignored, so the layout is not collapsed.
  if (m_list.GetSafeHwnd() == nullptr || (cx == 0 && cy == 0) || m_bLayingOut) return;
  m_bLayingOut = true;
  MoveWindow(0, 0, cx, cy);
  CRect first;
  if (CWnd* add = GetDlgItem(kAdd)) {
    add->GetWindowRect(&first);
    ScreenToClient(&first);
  }
  if (cx > kMinLayoutWidth) {
    const int width = cx / 5;
    int left = first.left;
    for (int id : {kAdd, kModify, kDelete, kShow, kClean})
      if (CWnd* button = GetDlgItem(id)) {
        button->MoveWindow(left, first.top, width, first.Height());
        left += width;
      }
  }
  CRect canvas, bar;
  m_canvas.GetWindowRect(&canvas);
  ScreenToClient(&canvas);
  m_splitter.GetWindowRect(&bar);
  ScreenToClient(&bar);
  // The layout is built from the bottom up: canvas, splitter bar, then the list in what is left.
  // With cy 600, a canvas 150 high, a bar of 8 and buttons ending at 23, the canvas grows to 200
  // and starts at 400, the bar at 392, and the list runs from 24 with a height of 367.
  const int canvasHeight = std::max(canvas.Height(), 200);
  const int canvasTop = std::max(0, cy - canvasHeight);
  m_canvas.MoveWindow(canvas.left, canvasTop, cx - canvas.left, canvasHeight);
  const int barTop = canvasTop - bar.Height();
  m_splitter.MoveWindow(canvas.left, barTop, cx - canvas.left, bar.Height());
  const int listTop = first.bottom + 1;
  m_list.MoveWindow(0, listTop, cx, std::max(0, barTop - 1 - listTop));
  m_list.Invalidate();
  m_bLayingOut = false;
}

void V_Dlg_AppProperty::OnPanelClosed() {
  m_pCurDef = nullptr;
  // Skipped when the shell hides the panel itself, so that the running placement command goes on.
  if (m_bClosingByProgram == 0) w3nCmdAdministrator::GetWorkingHookStack()->AbortCurrentCmd(nullptr);
  w3nInterfaceMgr::ClearSelectObjects();
  w3nInterfaceMgr::Regen();
}

int GetMemberKind(int listKind) {
  const ListKindInfo* info = FindListKind(listKind);
  return info != nullptr ? info->memberKind : 0;
}

// The reverse of GetMemberKind; kListNone passed on to FillDefinitionList matches no table entry.
int GetListKind(int memberKind) {
  for (const ListKindInfo& k : kListKinds)
    if (k.memberKind == memberKind) return k.listKind;
  return kListNone;
}

V_Dlg_AppProperty* ShowDefinitionList(int memberKind) {
  if (g_pPropertiesWnd == nullptr) ui::CreateRegisteredWindow(L"L_PropertiesWnd", QGetMainCWnd());
  V_Dlg_AppProperty* dlg = V_Dlg_AppProperty::Current();
  if (dlg == nullptr) return nullptr;
  ShowDefinitionPanel();
  // The list is filled before the dialog answer is taken, since an answer can select a row only
  // once the rows exist.
  FillDefinitionList(dlg, GetListKind(memberKind));
  ui::AnswerModelessWindow(dlg);
  return dlg;
}

void CloseDefinitionList() {
  L_PropertiesWnd* panel = g_pPropertiesWnd;
  if (panel == nullptr) return;
  // Looked up while the panel still exists, because the panel is the key to its control bar. The
  // panel is then destroyed before the bar that holds it.
  QControlBar* bar = QGetControlBar(panel);
  panel->DestroyWindow();
  delete panel;
  if (bar != nullptr) {
    bar->DestroyWindow();
    delete bar;
  }
}
