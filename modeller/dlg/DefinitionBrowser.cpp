/*
 * Drives a definition tree, a property list and a preview canvas as one browser. Attach has to run
 * first, since it binds the controls and creates the list's columns. A tree selection then sets
 * the current definition and kind, from which the list is filled and the preview set up; later
 * repaint requests draw from that same stored pair.
 */
#include "dlg/DefinitionBrowser.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Base.h"
#include "dlgbase/V_Dlg_Base.h"
#include "ui/CDialog.h"
#include "ui/Controls.h"

void DefinitionBrowser::Attach(CDialog& dialog) {
  m_pDialog = &dialog;
  m_tree.SubclassDlgItem(kTree, &dialog);
  m_canvas.SubclassDlgItem(kCanvas, &dialog);
  m_treeSplitter.AttachToStatic(&dialog, kTreeBar);
  // Has to follow AttachToStatic, which resets a vertical bar's margins to 10 and 10.
  m_treeSplitter.SetMinSizes(0, 10);
  m_treeSplitter.AddFirstPane(kTree);
  m_treeSplitter.AddFirstPane(kTreeLabel);
  for (UINT id : {kList, kListBar, kCanvas, kInfoLabel}) m_treeSplitter.AddSecondPane(id);
  m_listSplitter.AttachToStatic(&dialog, kListBar);
  m_listSplitter.SetMinSizes(10, 0);
  m_listSplitter.AddFirstPane(kList);
  m_listSplitter.AddSecondPane(kCanvas);
  // This layout moves left and right edges and the next one top and bottom edges, so the list and
  // canvas can belong to both splitters.
  m_treeSplitter.LayoutControls();
  m_listSplitter.LayoutControls();
  if (CListCtrl* list = PropertyList()) {
    list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    CRect client;
    list->GetClientRect(&client);
    const int w = client.Width() - GetSystemMetrics(SM_CXVSCROLL);
    // The second column takes the remainder, so rounding loses no pixel: a usable width of 200
    // splits into 133 and 67.
    const int first = w * 2 / 3;
    list->InsertColumn(0, Say(L"内容", L"Property"), LVCFMT_LEFT, first);
    list->InsertColumn(1, Say(L"值", L"Value"), LVCFMT_LEFT, w - first);
  }
}

CListCtrl* DefinitionBrowser::PropertyList() const {
  return m_pDialog != nullptr ? static_cast<CListCtrl*>(m_pDialog->GetDlgItem(kList)) : nullptr;
}

void DefinitionBrowser::OnSelectionChanged(HTREEITEM item) {
  TreeDefItem* e = m_tree.GetSelectedDefRecord(item);
  if (e == nullptr || e->def == nullptr) return;
  m_pCurDef = e->def;
  m_nCurKind = e->kind;
  // Must come before RefreshPreview, which uses the preview object and switcher flag chosen here.
  SelectPreview(m_nCurKind);
  FillPropertyList(m_pCurDef);
  RefreshPreview(4);
}

void DefinitionBrowser::FillPropertyList(const V_ClsData_Def_Base* def) {
  CListCtrl* list = PropertyList();
  if (list == nullptr) return;
  list->DeleteAllItems();
  if (def == nullptr) return;
  PropertyRows rows;
  def->GetPropertyRows(rows);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The value goes to the row InsertItem reports, which can differ from i if the list sorts
    // itself.
    const int row = list->InsertItem(static_cast<int>(i), rows[i].first);
    list->SetItemText(row, 1, rows[i].second);
  }
}

void DefinitionBrowser::SelectPreview(int kind) {
  m_pCurDraw = m_previews.ForKind(kind);
  m_bViewSwitcher = kind == kKindDJ || kind == kKindDais || kind == kKindPier;
}

void DefinitionBrowser::RefreshPreview(int view) {
  if (m_pCurDraw == nullptr) return;
  RefreshDefinitionPreview(m_canvas, m_pCurDraw, m_nCurKind, m_pCurDef, view, m_bViewSwitcher);
}

LRESULT DefinitionBrowser::OnCanvasDraw() {
  if (m_pCurDef == nullptr || m_tree.m_hWnd == nullptr || m_tree.GetSelectedItem() == nullptr) return 0;
  return m_previews.Draw(m_nCurKind, m_pCurDef) ? 1 : 0;
}

// The definition is not owned, so call this before the current one is deleted; OnCanvasDraw would
// otherwise use a dangling pointer.
void DefinitionBrowser::ClearCurrent() {
  m_pCurDraw = nullptr;
  m_bViewSwitcher = false;
  m_pCurDef = nullptr;
  m_nCurKind = 0;
}
