/*
 * Lets the user browse, drop and pick definitions held in lists that belong to the caller.
 * BuildTree turns the lists into tree entries, and the browser member handles selection, property
 * list and preview for the messages this dialog forwards. Dropping changes the caller's lists at
 * once, so Cancel does not bring dropped definitions back. SetLists must be called before the
 * dialog runs, and GetPicked is filled by OK.
 */
#include "dlg/V_Dlg_Def_Manager.h"

#include "hostapi/VezaHost.h"
#include "winapi/WinUser.h"
#include "dlgbase/V_Dlg_Base.h"

#include <algorithm>

namespace {

void RegisterManagerTemplate() {
  using ui::CtlKind;
  using D = V_Dlg_Def_Manager;
  using B = DefinitionBrowser;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = D::IDD;
  t.caption = en ? L"Section library" : L"截面库";
  t.cx = 343;
  t.cy = 363;
  // The items with B:: ids are the browser's controls, so this layout has to provide them before
  // Attach is called.
  t.items = {
      {B::kTreeLabel, CtlKind::Static, en ? L"Define:" : L"构件定义：", 0, false, 2, 4, 159, 8},
      {B::kInfoLabel, CtlKind::Static, en ? L"Section Info:" : L"截面信息：", 0, false, 164, 6, 179, 8},
      {B::kTree, CtlKind::TreeCtrl, L"", TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES | TVS_SHOWSELALWAYS, false, 0,
       20, 176, 316},
      {B::kTreeBar, CtlKind::Static, L"", 0, false, 177, 21, 4, 315},
      {B::kList, CtlKind::ListCtrl, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, false, 182, 20, 161, 156},
      {B::kListBar, CtlKind::Static, L"", 0, false, 180, 176, 163, 5},
      {B::kCanvas, CtlKind::Static, L"", 0, false, 184, 186, 149, 146},
      {D::kSelectAll, CtlKind::Button, en ? L"All" : L"全选", BS_PUSHBUTTON, false, 0, 343, 50, 14},
      {D::kDrop, CtlKind::Button, en ? L"Del" : L"删除", BS_PUSHBUTTON, false, 104, 343, 50, 14},
      {IDOK, CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON, false, 241, 343, 50, 14},
      {IDCANCEL, CtlKind::Button, en ? L"Cancel" : L"取消", BS_PUSHBUTTON, false, 293, 343, 50, 14},
  };
  ui::RegisterDialogTemplate(t);
}

// A kind gets a root when the library holds a definition of it.
bool HasDefinitions(const ExchangeLists& l, int kind) {
  switch (kind) {
    case 8: return !l.footings.empty();
    case 32: return !l.caps.empty();
    case 16: return !l.piles.empty();
    case 128: return !l.fbeams.empty();
    case 1024: return !l.tieBeams.empty();
    case 8192: return !l.piers.empty();
    case 4096: return !l.strips.empty();
    default: return false;
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(V_Dlg_Def_Manager, CDialog)
  ON_BN_CLICKED(kSelectAll, &V_Dlg_Def_Manager::OnSelectAll)
  ON_BN_CLICKED(kDrop, &V_Dlg_Def_Manager::OnDrop)
  ON_NOTIFY(TVN_SELCHANGED, DefinitionBrowser::kTree, &V_Dlg_Def_Manager::OnTreeSelChanged)
  ON_MESSAGE(WM_CANVAS_DRAW, &V_Dlg_Def_Manager::OnCanvasDraw)
  ON_MESSAGE(WM_CANVAS_VIEW, &V_Dlg_Def_Manager::OnCanvasView)
END_MESSAGE_MAP()

V_Dlg_Def_Manager::V_Dlg_Def_Manager(CWnd* pParent) : CDialog(IDD, pParent) { RegisterManagerTemplate(); }

BOOL V_Dlg_Def_Manager::OnInitDialog() {
  CDialog::OnInitDialog();
  // Attach comes before BuildTree, which already works on the browser's tree.
  m_browser.Attach(*this);
  BuildTree();
  return TRUE;
}

// Also used after a drop, so it clears the old tree first. Without lists it leaves the tree empty.
// The entries have to be in place before FillKindTree arranges them under their roots.
void V_Dlg_Def_Manager::BuildTree() {
  V_Cls_Tree_Entity_Ex& tree = m_browser.m_tree;
  tree.ResetKindTree();
  tree.InitTreeImageLists();
  if (m_pLists == nullptr) return;
  tree.Entries() = LibraryEntries(*m_pLists);
  const ExchangeLists& lists = *m_pLists;
  tree.FillKindTree([&lists](int kind) { return HasDefinitions(lists, kind); });
}

void V_Dlg_Def_Manager::OnSelectAll() { m_browser.m_tree.CheckAll(); }

void V_Dlg_Def_Manager::OnDrop() {
  // Collected before the tree is reset, as the check marks are lost with its items. With nothing
  // checked no question is asked.
  std::vector<TreeDefItem> checked;
  m_browser.m_tree.CollectCheckedEntries(checked);
  if (checked.empty() || m_pLists == nullptr) return;
  if (MessageBoxW(m_hWnd, Say(L"您确定要删除选中的项吗？", L"Delete the selected items?"), Say(L"删除", L"Delete"),
                  MB_YESNO | MB_ICONSTOP) != IDYES) return;
  // The browser's current definition and its property list are cleared before the lists change, so
  // neither refers to a definition that is about to go.
  m_browser.ClearCurrent();
  m_browser.FillPropertyList(nullptr);
  m_browser.m_tree.ResetKindTree();  // no item may point at a dropped definition
  DropLibraryEntries(*m_pLists, checked);
  BuildTree();
}

void V_Dlg_Def_Manager::OnOK() {
  // The picks are taken while the tree control still exists, for the caller to read after the
  // dialog has closed. OK with nothing checked is accepted and gives an empty list.
  m_picked.clear();
  m_browser.m_tree.CollectCheckedEntries(m_picked);
  EndDialog(IDOK);
}

void V_Dlg_Def_Manager::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  m_browser.OnSelectionChanged(reinterpret_cast<const NMTREEVIEW*>(pNMHDR)->itemNew);
  if (pResult) *pResult = 0;
}

LRESULT V_Dlg_Def_Manager::OnCanvasDraw(WPARAM, LPARAM) { return m_browser.OnCanvasDraw(); }

LRESULT V_Dlg_Def_Manager::OnCanvasView(WPARAM, LPARAM lParam) {
  m_browser.RefreshPreview(static_cast<int>(lParam));
  return 0;
}
