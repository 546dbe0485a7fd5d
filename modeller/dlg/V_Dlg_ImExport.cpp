/*
 * Runs the definition manager page: a check-box tree of section definitions beside a property list
 * and a preview drawing. The buttons act on the checked definitions, except modify, which takes
 * the selected one, while clean-up and import work without a choice in the tree. Handlers that can
 * change the model first open one shared undo step, which the page's destructor closes. The tree
 * holds pointers to definitions, so whatever erases or adds definitions must rebuild the tree or
 * drop the affected leaves. The free functions at the end own the floating bar and page through
 * two globals and tear both down when the command ends.
 */
#include "dlg/V_Dlg_ImExport.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Base.h"
#include "dlg/V_Dlg_AllDefClean.h"
#include "dlg/DockedPage.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "framework/CommandFunc.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "session/DefinitionEditing.h"
#include "ui/Controls.h"
#include "ui/DialogDriver.h"
#include "ui/QControlBar.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/WinUser.h"

#include <algorithm>

QControlBar* g_pDefManagerBar = nullptr;
V_Dlg_ImExport* g_pDefManagerPage = nullptr;

namespace {

// Runs from each page's constructor, so the template is registered before a window is created from
// it. The captions follow the language code read at that moment. The positions are only the
// starting layout, which OnSize rearranges.
void RegisterTemplate() {
  using ui::CtlKind;
  using D = V_Dlg_ImExport;
  using B = DefinitionBrowser;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = D::IDD;
  t.cx = 343;
  t.cy = 439;
  t.items = {
      {D::kSelectAll, CtlKind::Button, en ? L"All" : L"全选", BS_PUSHBUTTON, false, 0, 0, 33, 14},
      {D::kImport, CtlKind::Button, en ? L"Import" : L"导入", BS_PUSHBUTTON, false, 37, 0, 33, 14},
      {D::kExport, CtlKind::Button, en ? L"export" : L"导出 ", BS_PUSHBUTTON, false, 71, 0, 33, 14},
      {D::kShow, CtlKind::Button, en ? L"Show" : L"显示", BS_PUSHBUTTON, false, 106, 0, 33, 14},
      {D::kDelete, CtlKind::Button, en ? L"Del" : L"删除", BS_PUSHBUTTON, false, 141, 0, 33, 14},
      {D::kClean, CtlKind::Button, en ? L"Clear" : L"清理", BS_PUSHBUTTON, false, 178, 0, 33, 14},
      {IDCANCEL, CtlKind::Button, en ? L"Cancel" : L"取消", BS_PUSHBUTTON, true, 310, 0, 33, 14},
      {D::kLine, CtlKind::Static, L"", 0, false, 3, 16, 337, 1},
      {B::kTreeLabel, CtlKind::Static, en ? L"Define:" : L"构件定义：", 0, false, 2, 19, 147, 8},
      {B::kInfoLabel, CtlKind::Static, en ? L"Section Info:" : L"截面信息：", 0, false, 164, 19, 105, 8},
      {D::kModify, CtlKind::Button, en ? L"Edit" : L"修改", BS_PUSHBUTTON, false, 309, 19, 33, 14},
      {B::kTree, CtlKind::TreeCtrl, L"", TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES | TVS_SHOWSELALWAYS, false,
       0, 34, 161, 405},
      {B::kTreeBar, CtlKind::Static, L"", 0, false, 162, 35, 4, 404},
      {B::kList, CtlKind::ListCtrl, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, false, 166, 35, 177, 156},
      {B::kListBar, CtlKind::Static, L"", 0, false, 169, 249, 163, 5},
      {B::kCanvas, CtlKind::Static, L"", 0, false, 172, 256, 161, 160},
  };
  ui::RegisterDialogTemplate(t);
}

w3nDataBase* ImExportDb() { return w3nDbAdministrator::GetWorkingDataBase(); }

// The working drawing's selection: its objects and their drawings.
void ClearSelection() {
  // Both the selected objects and the command's selection set are emptied, so neither keeps
  // members of an earlier show.
  w3nInterfaceMgr::ClearSelectObjects();
  CommandFunc::SetSelectSet(huxSelection());
}

// The control's rectangle in the dialog's client coordinates, the form MoveWindow needs for a
// child window. The control must exist.
CRect RectIn(const CWnd& dialog, const CWnd* control) {
  CRect r;
  control->GetWindowRect(&r);
  dialog.ScreenToClient(&r);
  return r;
}

}  // namespace

BEGIN_MESSAGE_MAP(V_Dlg_ImExport, CDialog)
  ON_BN_CLICKED(kSelectAll, &V_Dlg_ImExport::OnSelectAll)
  ON_BN_CLICKED(kImport, &V_Dlg_ImExport::OnImport)
  ON_BN_CLICKED(kExport, &V_Dlg_ImExport::OnExport)
  ON_BN_CLICKED(kShow, &V_Dlg_ImExport::OnShow)
  ON_BN_CLICKED(kDelete, &V_Dlg_ImExport::OnDelete)
  ON_BN_CLICKED(kClean, &V_Dlg_ImExport::OnClean)
  ON_BN_CLICKED(kModify, &V_Dlg_ImExport::OnModify)
  ON_NOTIFY(TVN_SELCHANGED, DefinitionBrowser::kTree, &V_Dlg_ImExport::OnTreeSelChanged)
  ON_NOTIFY(NM_CLICK, DefinitionBrowser::kTree, &V_Dlg_ImExport::OnTreeClick)
  ON_MESSAGE(WM_TREE_CHECK_TOGGLED, &V_Dlg_ImExport::OnTreeCheck)
  ON_MESSAGE(WM_CANVAS_DRAW, &V_Dlg_ImExport::OnCanvasDraw)
  ON_MESSAGE(WM_CANVAS_VIEW, &V_Dlg_ImExport::OnCanvasView)
  ON_WM_SIZE()
END_MESSAGE_MAP()

V_Dlg_ImExport::V_Dlg_ImExport(CWnd* pParent) : V_ChildDlg_Base(IDD, pParent) { RegisterTemplate(); }

// Ends the undo step only when this page began one. The global is cleared only when it points at
// this page, so destroying another instance leaves it alone.
V_Dlg_ImExport::~V_Dlg_ImExport() {
  if (m_bUndoOpen) w3nDbAdministrator::EndReadyUndo();
  if (g_pDefManagerPage == this) g_pDefManagerPage = nullptr;
}

BOOL V_Dlg_ImExport::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  // The browser is attached to the dialog before its tree is filled.
  m_browser.Attach(*this);
  RefreshTree();
  return TRUE;
}

void V_Dlg_ImExport::RefreshTree() {
  V_Cls_Tree_Entity_Ex& tree = m_browser.m_tree;
  // The old items are reset before the entry list is replaced, and the new entries are in place
  // before the tree is filled from them.
  tree.ResetKindTree();
  tree.InitTreeImageLists();
  tree.Entries() = DrawingDefinitionEntries();
  tree.FillKindTree();
}

void V_Dlg_ImExport::CollectCheckedEntries(std::vector<TreeDefItem>& list) const {
  m_browser.m_tree.CollectCheckedEntries(list);
}

// The current definition and its property list are dropped first, because after a deletion they
// could refer to a definition that is gone.
void V_Dlg_ImExport::ResetAndRefresh() {
  m_browser.ClearCurrent();
  m_browser.FillPropertyList(nullptr);
  RefreshTree();
}

// Later calls do nothing, so several edits undo together. The handlers call this before their
// question or dialog, so a cancelled one also leaves the step open until the page is destroyed.
void V_Dlg_ImExport::OpenUndoStep() {
  if (m_bUndoOpen) return;
  w3nDbAdministrator::BeginReadyUndo(L"dravo_def_manager");
  m_bUndoOpen = 1;
}

void V_Dlg_ImExport::OnSelectAll() {
  m_nLastAction = kActSelectAll;
  m_browser.m_tree.CheckAll();
}

// Builds the highlight from nothing on each run. OnTreeCheck relies on this: unchecking a
// definition and running it again leaves that definition's members out.
void V_Dlg_ImExport::OnShow() {
  m_nLastAction = kActShow;
  ClearSelection();
  // Regenerated before the selection: a regeneration draws every member anew, and the selection
  // holds the drawn entities.
  w3nInterfaceMgr::Regen();
  std::vector<TreeDefItem> checked;
  CollectCheckedEntries(checked);
  for (const TreeDefItem& e : checked) SelectEntitiesOfDef(e.kind, e.def->Getid());
}

void V_Dlg_ImExport::OnDelete() {
  OpenUndoStep();
  m_nLastAction = kActDelete;
  std::vector<TreeDefItem> checked;
  CollectCheckedEntries(checked);
  // The last action is already set to delete here, so even with nothing checked the next check
  // toggle clears the highlight instead of renewing it.
  if (checked.empty()) return;
  if (MessageBoxW(m_hWnd, Say(L"您确定要删除选中的项吗？", L"Delete the checked items?"), Say(L"删除", L"Delete"),
                  MB_YESNO | MB_ICONSTOP) != IDYES)
    return;
  // Every early return lies above this line, so the nested edit is always closed by its matching
  // call below.
  BeginEditEntityNested();
  for (const TreeDefItem& e : checked) {
    // The id is copied while the definition still exists, since both erasures below need it.
    const w3nUniqueID id = e.def->Getid();
    // A pile definition that a cap definition stands on stays, silently.
    if (e.kind == kKindPile && IsPileDefUsedByCaps(id)) continue;
    // The members go before the block that defines them.
    EraseEntitiesOfDef(e.kind, id);
    ImExportDb()->EraseBlock(id);
  }
  EndEditEntityNested();
  ResetAndRefresh();
  CheckCurrentPileDef(0);
}

// Finds out what the clean-up removed by comparing ids noted before the dialog with the database
// afterwards. The definition pointers may be stale by then, so they are compared but not followed.
void V_Dlg_ImExport::OnClean() {
  OpenUndoStep();
  m_nLastAction = kActClean;
  V_Cls_Tree_Entity_Ex& tree = m_browser.m_tree;
  std::vector<HTREEITEM> items;
  for (HTREEITEM root = tree.GetRootItem(); root != nullptr; root = tree.GetNextSiblingItem(root))
    tree.CollectItems(root, items);
  for (HTREEITEM item : items)
    if (TreeDefItem* e = tree.GetSelectedDefRecord(item)) e->identity = e->def->Getid();
  V_Dlg_AllDefClean dlg;
  if (dlg.DoModal() != IDOK) return;
  for (HTREEITEM item : items) {
    TreeDefItem* e = tree.GetSelectedDefRecord(item);
    // Items without a record are passed over. A block still found under the noted id means the
    // definition survived.
    if (e == nullptr || ImExportDb()->GetBlock(e->identity) != nullptr) continue;
    // The definition went: its leaf goes, and the preview no longer shows it.
    if (m_browser.m_pCurDef == e->def) {
      m_browser.ClearCurrent();
      m_browser.FillPropertyList(nullptr);
    }
    // The record lets go of the definition before its item is deleted, because deleting a selected
    // item makes the tree control send a selection change from inside this loop.
    e->def = nullptr;
    tree.DeleteItem(item);
  }
}

void V_Dlg_ImExport::OnModify() {
  OpenUndoStep();
  m_nLastAction = kActModify;
  V_Cls_Tree_Entity_Ex& tree = m_browser.m_tree;
  const HTREEITEM item = tree.GetSelectedItem();
  TreeDefItem* e = tree.GetSelectedDefRecord(item);
  // Nothing selected, or an item without a definition record, ends here with a message.
  if (e == nullptr || e->def == nullptr) {
    MessageBoxW(m_hWnd, Say(L"请先选择要修改的项！", L"Select the item to edit first!"), Say(L"没有找到", L"Not found"),
                MB_OK | MB_ICONSTOP);
    return;
  }
  // The dialog's changes and the regeneration of the members share one nested edit.
  BeginEditEntityNested();
  EditDefinitionOfKind(e->kind, e->def);
  // Regenerated whether or not the dialog was confirmed.
  RegenEntitiesOfDef(e->kind, e->def->Getid());
  EndEditEntityNested();
  // The browser is refreshed after the edit because the dialog may have changed the label, the
  // properties and the drawing.
  m_browser.m_pCurDef = e->def;
  m_browser.m_nCurKind = e->kind;
  m_browser.FillPropertyList(e->def);
  tree.SetItemText(item, e->def->GetLabel());
  m_browser.SelectPreview(e->kind);
  m_browser.RefreshPreview(4);
}

void V_Dlg_ImExport::OnExport() {
  m_nLastAction = kActExport;
  std::vector<TreeDefItem> checked;
  CollectCheckedEntries(checked);
  ExportCheckedDefinitions(checked);
}

void V_Dlg_ImExport::OnImport() {
  OpenUndoStep();
  m_nLastAction = kActImport;
  // A negative result leaves the tree and preview as they were; 0 or more rebuilds them.
  if (ImportDefinitionFile() >= 0) ResetAndRefresh();
}

void V_Dlg_ImExport::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* nm = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
  m_browser.OnSelectionChanged(nm->itemNew);
  if (pResult) *pResult = 0;
}

void V_Dlg_ImExport::OnTreeClick(NMHDR*, LRESULT* pResult) {
  // A zero result lets the tree control carry on with its own click handling.
  if (pResult) *pResult = 0;
}

LRESULT V_Dlg_ImExport::OnTreeCheck(WPARAM, LPARAM) {
  // After "显示" the highlighted members follow the checks; otherwise the selection goes.
  if (m_nLastAction == kActShow)
    OnShow();
  else
    ClearSelection();
  return 0;
}

LRESULT V_Dlg_ImExport::OnCanvasDraw(WPARAM, LPARAM) { return m_browser.OnCanvasDraw(); }

LRESULT V_Dlg_ImExport::OnCanvasView(WPARAM, LPARAM lParam) {
  m_browser.RefreshPreview(static_cast<int>(lParam));
  return 0;
}

// Splits the page into a tree on the left and a list above the canvas on the right. With cx 700,
// cy 600 and a canvas 200 high, the tree is 345 wide, its bar fills 345 to 350, the canvas starts
// at y 400 and the list ends at 395.
void V_Dlg_ImExport::OnSize(UINT, int cx, int cy) {
  CWnd* list = GetDlgItem(DefinitionBrowser::kList);
  // Size messages can arrive before the controls exist, and a minimized window reports 0 by 0.
  if (m_hWnd == nullptr || list == nullptr || list->m_hWnd == nullptr || (cx == 0 && cy == 0)) return;
  MoveWindow(0, 0, cx, cy);
  int x = 5;
  // The order of the ids is the order on screen. Each button keeps its size, so two buttons 50
  // wide land at 5 and 57.
  for (int id : {kSelectAll, kImport, kExport, kShow, kDelete, kClean}) {
    CWnd* button = GetDlgItem(id);
    const CRect r = RectIn(*this, button);
    button->MoveWindow(x, r.top, r.Width(), r.Height());
    x += r.Width() + 2;
  }
  CWnd* line = GetDlgItem(kLine);
  const CRect lr = RectIn(*this, line);
  line->MoveWindow(lr.left, lr.top, cx - lr.left, lr.Height());
  const int treeTop = RectIn(*this, GetDlgItem(DefinitionBrowser::kTreeLabel)).bottom + 12;
  const int treeWidth = cx / 2 - 5;
  GetDlgItem(DefinitionBrowser::kTree)->MoveWindow(0, treeTop, treeWidth, cy - treeTop);
  GetDlgItem(DefinitionBrowser::kTreeBar)->MoveWindow(treeWidth, treeTop, 5, cy - treeTop);
  const int right = treeWidth + 5;
  CWnd* canvas = GetDlgItem(DefinitionBrowser::kCanvas);
  // The canvas keeps its present height, raised to 200 if smaller; extra page height goes to the
  // tree and the list.
  const int canvasHeight = std::max(200, RectIn(*this, canvas).Height());
  const int canvasTop = std::max(0, cy - canvasHeight);
  canvas->MoveWindow(right, canvasTop, cx - right, canvasHeight);
  CWnd* listBar = GetDlgItem(DefinitionBrowser::kListBar);
  listBar->MoveWindow(right, canvasTop - 5, cx - right, 5);
  CWnd* info = GetDlgItem(DefinitionBrowser::kInfoLabel);
  const CRect ir = RectIn(*this, info);
  info->MoveWindow(right, ir.top, cx - right, ir.Height());
  list->MoveWindow(right, treeTop, cx - right, canvasTop - 5 - treeTop);
  list->Invalidate();
  for (int id : {static_cast<int>(IDCANCEL), kModify}) {
    CWnd* button = GetDlgItem(id);
    const CRect r = RectIn(*this, button);
    button->MoveWindow(cx - r.Width(), r.top, r.Width(), r.Height());
  }
}

int OpenDefinitionManager() {
  // Registered before either path below, so the end of the command closes the bar whether it was
  // reused or newly opened.
  QRegisterCommandLifeCleaner(&CloseManagerOnCommandEnd, nullptr);
  // A second run while the bar is open shows that bar again; its page takes this run's answer.
  if (g_pDefManagerBar != nullptr && g_pDefManagerBar->GetSafeHwnd() != nullptr && g_pDefManagerPage != nullptr &&
      g_pDefManagerPage->GetSafeHwnd() != nullptr) {
    QShowControlBar(g_pDefManagerBar);
    ui::AnswerModelessWindow(g_pDefManagerPage);
    return QAdjustFloatWnd(g_pDefManagerBar, 0);
  }
  CloseDefinitionManager();  // a bar or page whose window is gone
  return OpenBarWithPage(g_pDefManagerBar, g_pDefManagerPage, Say(L"定 义 管 理", L"Definition manager"),
                         &CloseDefinitionManager, nullptr);
}

int CloseDefinitionManager() {
  DestroyBarAndPage(g_pDefManagerBar, g_pDefManagerPage);
  return 1;
}

// A live bar is closed through the host. Without a live window the globals are cleaned up
// directly.
int CloseManagerOnCommandEnd(void*) {
  if (g_pDefManagerBar != nullptr && g_pDefManagerBar->GetSafeHwnd() != nullptr)
    QCloseWindow(g_pDefManagerBar);
  else
    CloseDefinitionManager();
  return 1;
}

void RunDefinitionCleanUp() {
  V_Dlg_AllDefClean dlg(nullptr);
  dlg.DoModal();
}
