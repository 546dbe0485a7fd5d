/*
 * Shows the model-check issues as rows in a property grid, hosted in a floating bar, and
 * highlights and zooms to the objects of a clicked row. Rows are built from the shared list
 * g_CheckIssues, each remembering its issue by position, so the grid must be refilled whenever the
 * list changes. The list lives no longer than the panel, whose destructor empties it; an open
 * panel therefore has to be closed before new issues are collected. One bar and one panel are kept
 * in file-level pointers, which the open and close functions share.
 */
#include "checks/V_Dlg_VerifyIndex.h"

#include "dlg/CMFCPropertyGridProperty_Vmr.h"
#include "dlg/DockedPage.h"
#include "entities/EntityServices.h"
#include "entities/v_AppEntityBase.h"
#include "framework/CommandFunc.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "ui/QControlBar.h"
#include "w3n/w3nDragFilterView.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>

namespace {

QControlBar* g_pVerifyBar = nullptr;
V_Dlg_VerifyIndex* g_pVerifyPanel = nullptr;

void RegisterTemplate() {
  ui::DialogTemplate t;
  t.id = V_Dlg_VerifyIndex::IDD;
  t.cx = 243, t.cy = 581;
  t.items = {{V_Dlg_VerifyIndex::kFrame, ui::CtlKind::Static, L"", 0, false, 0, 0, 236, 574}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

// The template is registered here because Create looks it up by IDD later.
V_Dlg_VerifyIndex::V_Dlg_VerifyIndex() : V_ChildDlg_Base(IDD, nullptr) { RegisterTemplate(); }

V_Dlg_VerifyIndex::~V_Dlg_VerifyIndex() { g_CheckIssues.clear(); }

BOOL V_Dlg_VerifyIndex::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  InitResultGrid();
  return TRUE;
}

void V_Dlg_VerifyIndex::InitResultGrid() {
  CRect area(0, 0, 0, 0);
  if (CWnd* frame = GetDlgItem(kFrame)) {
    frame->GetClientRect(&area);
    frame->ClientToScreen(&area);
    ScreenToClient(&area);
  }
  // The handle test lets this run again without creating a second grid window.
  if (m_grid.m_hWnd == nullptr) m_grid.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, area, this, 0);
  m_grid.EnableHeaderCtrl(FALSE, L"内容", L"ID");
  m_grid.EnableDescriptionArea(TRUE);
  m_grid.SetVSDotNetLook(TRUE);
  m_grid.MarkModifiedProperties(FALSE);
  // The left column takes the full width because the message is the property's name; the value is
  // just a blank.
  m_grid.SetLeftColumnWidth(area.Width());
  SetGridColors();
  SetGridFont();
  FillResults();
}

void V_Dlg_VerifyIndex::SetGridColors() {
  UpdateData(TRUE);
  CClientDC dc(this);
  if (dc.GetDeviceCaps(BITSPIXEL) >= 16)
    m_grid.SetCustomColors(0xFFFFFF, 0x000000, 0xE1E1E1, 0x000000, 0xF0F0F0, 0x000000, 0xE1E1E1);
  else
    m_grid.SetCustomColors(0xFFFFFF, 0x804020, 0x00FFFF, 0x00FFFF, 0xC0C0C0, 0xFFFFFF, 0x000000);
  m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void V_Dlg_VerifyIndex::SetGridFont() {
  // The old font must be released before CreateFontIndirect can attach a new one. The font is a
  // member because the grid uses its handle without owning it.
  m_font.DeleteObject();
  LOGFONTW lf{};
  if (CFont* gui = CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))) gui->GetLogFont(&lf);
  NONCLIENTMETRICSW info;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, info.cbSize, &info, 0);
  lf.lfHeight = info.lfMenuFont.lfHeight;
  lf.lfWeight = info.lfMenuFont.lfWeight;
  lf.lfItalic = info.lfMenuFont.lfItalic;
  m_font.CreateFontIndirect(&lf);
  m_grid.SetFont(&m_font);
}

void V_Dlg_VerifyIndex::FillResults() {
  m_grid.RemoveAll();
  // Issues whose members are gone are dropped before any row is made, since removing them later
  // would shift the positions stored in the rows.
  g_CheckIssues.erase(std::remove_if(g_CheckIssues.begin(), g_CheckIssues.end(),
                                     [](const CheckIssue& i) { return !i.MembersExist(); }),
                      g_CheckIssues.end());
  int kind = 0;
  CMFCPropertyGridProperty* group = nullptr;
  for (std::size_t i = 0; i < g_CheckIssues.size(); ++i) {
    const CheckIssue& issue = g_CheckIssues[i];
    // A heading starts at each change of kind, so issues of one kind must be adjacent: kinds 1, 1,
    // 2 give two headings, 1, 2, 1 give three. The value 0 means no heading yet, so issue kinds
    // must not be 0.
    if (issue.kind != kind) {
      if (group != nullptr) m_grid.AddProperty(group);
      kind = issue.kind;
      group = new CMFCPropertyGridProperty(issue.category);
    }
    // The row's data word is the issue's place in the list, 1-based (0: none).
    auto* row = new CMFCPropertyGridProperty_Vmr(issue.message, 0L, 0L, 1000L, nullptr);
    row->SetValue(COleVariant(L" "));
    row->SetData(static_cast<DWORD_PTR>(i + 1));
    group->AddSubItem(row);
    group->Enable(FALSE);
  }
  if (group != nullptr) m_grid.AddProperty(group);
}

void V_Dlg_VerifyIndex::OnShowResult(WPARAM, CMFCPropertyGridProperty* property) {
  // The previous highlight goes first, so clicking a heading, whose data word is 0, just clears
  // it.
  w3nInterfaceMgr::ClearTempData();
  if (property == nullptr || property->GetData() == 0 || property->GetData() > g_CheckIssues.size()) return;
  const CheckIssue& issue = g_CheckIssues[property->GetData() - 1];
  if (!issue.MembersExist()) {
    // Refilling removes the clicked row and may erase the issue, so neither may be used
    // afterwards.
    FillResults();
    return;
  }
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::vector<const v_AppEntityBase*> members;
  for (const w3nUniqueID& id : {issue.memberA, issue.memberB})
    if (!id.IsErr())
      if (const v_AppEntityBase* e = v_AppEntityBase::AsAppEntityBase(db->GetBlock(id))) members.push_back(e);
  huxSelection selection;
  for (const v_AppEntityBase* e : members)
    for (std::uint64_t entity : w3nInterfaceMgr::EntitiesOfObject(e->Getid())) selection.Add(entity);
  BeginCreateTempDataOnce(1);
  {
    // The inner block destroys the view before the temporary data is ended.
    w3nDragFilterView view;
    for (const v_AppEntityBase* e : members) DrawEntityHighlight(e, &view, kVerifyHighlightStyle, 0xFF00FF);
  }
  EndCreateTempDataOnce();
  CommandFunc::ZoomEntities(selection);
  CommandFunc::ZoomByScale(0.4);
}

void V_Dlg_VerifyIndex::OnSize(UINT, int cx, int cy) {
  // WM_SIZE can arrive before the grid exists, and with zero size when minimised.
  if (m_hWnd == nullptr || m_grid.m_hWnd == nullptr || cx == 0 || cy == 0) return;
  const CRect all(0, 0, cx, cy);
  MoveWindow(&all, FALSE);
  if (CWnd* frame = GetDlgItem(kFrame)) frame->MoveWindow(&all, FALSE);
  m_grid.MoveWindow(&all, FALSE);
  m_grid.SetLeftColumnWidth(cx);
}

LRESULT V_Dlg_VerifyIndex::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PROPERTY_NAME_CLICKED) {
    OnShowResult(wParam, reinterpret_cast<CMFCPropertyGridProperty*>(lParam));
    return 0;
  }
  if (message == WM_SIZE) {
    const LRESULT r = V_ChildDlg_Base::WindowProc(message, wParam, lParam);
    OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    return r;
  }
  return V_ChildDlg_Base::WindowProc(message, wParam, lParam);
}

V_Dlg_VerifyIndex* GetResultsPanel() { return g_pVerifyPanel; }

void OpenResultsPanel() {
  // A bar still open is torn down first, or its pointer would be overwritten below.
  if (g_pVerifyBar != nullptr) OnResultsPanelClose();
  auto* bar = new QControlBar;
  g_pVerifyBar = bar;
  bar->Create(L"校验", QGetMainCWnd(), 0, nullptr, nullptr);
  bar->m_nSetting1 = 0;
  bar->m_nSetting2 = 6;
  bar->SetZonalStamp(4);
  bar->SetCloseHandler(&OnResultsPanelClose);
  auto* panel = new V_Dlg_VerifyIndex;
  g_pVerifyPanel = panel;
  panel->Create(V_Dlg_VerifyIndex::IDD, nullptr);
  bar->SetChildDialog(panel, 0, nullptr);
  QFloatingUnmanagedWnd(bar, 5);
  QAdjustFloatWnd(bar, 1);
}

void CloseResultsPanel() {
  // A bar with a live window is closed through that window; without one, the cleanup is called
  // directly.
  if (g_pVerifyBar != nullptr && g_pVerifyBar->GetSafeHwnd() != nullptr)
    QCloseWindow(g_pVerifyBar);
  else if (g_pVerifyBar != nullptr || g_pVerifyPanel != nullptr)
    OnResultsPanelClose();
}

int OnResultsPanelClose() {
  DestroyBarAndPage(g_pVerifyBar, g_pVerifyPanel);
  return 1;
}
