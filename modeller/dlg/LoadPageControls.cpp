#include "dlg/LoadPageControls.h"

#include "classlib/CException.h"
#include "winapi/WinUser.h"

#include <algorithm>

V_Cls_TabCtrl::~V_Cls_TabCtrl() {
  for (V_ClsData_TabChildDlg& r : m_pages) {
    if (r.page != nullptr && r.page->m_hWnd != nullptr) r.page->DestroyWindow();
    delete r.page;
  }
}

void V_Cls_TabCtrl::AddPage(CDialog* page, UINT templateId, const wchar_t* title) {
  m_pages.push_back({page, templateId, CString(title)});
}

void V_Cls_TabCtrl::InitPages() {
  for (int i = 0; i < GetPageCount(); ++i) {
    V_ClsData_TabChildDlg& r = m_pages[static_cast<std::size_t>(i)];
    InsertItem(i, r.title);
    // A page is part of its dialog: created without taking a modeless window's answer.
    if (r.page != nullptr && r.page->m_hWnd == nullptr) r.page->CDialog::Create(r.templateId, this);
    if (r.page != nullptr) r.page->ShowWindow(SW_HIDE);
  }
  SelectPage(GetCurSel() < 0 ? 0 : GetCurSel());
}

CDialog* V_Cls_TabCtrl::GetPage(int index) const {
  if (index < 0 || index >= GetPageCount()) throw new CInvalidArgException();
  return m_pages[static_cast<std::size_t>(index)].page;
}

void V_Cls_TabCtrl::SelectPage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  if (m_hWnd != nullptr) SetCurSel(index);
  for (int i = 0; i < GetPageCount(); ++i)
    if (CDialog* p = m_pages[static_cast<std::size_t>(i)].page; p != nullptr && p->m_hWnd != nullptr)
      p->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
}

CString PluginString(UINT id) {
  switch (id) {
    case 3027: return L"参数输入-%s";
    case 3124: return L"输入负值,相对结构正负0";
    case 3125: return L"水浮力,人防,荷载组合表";
    case 3126: return L"清理无用的定义";
    case 3138: return L"国外规范";
    default: return CString();
  }
}

BOOL CMyToolTipCtrl::AddWindowTool(CWnd* window, UINT stringId) {
  if (window == nullptr) return FALSE;
  m_tools.emplace_back(window, PluginString(stringId));
  return TRUE;
}

CString CMyToolTipCtrl::GetToolText(const CWnd* window) const {
  for (const auto& t : m_tools)
    if (t.first == window) return t.second;
  return CString();
}

void zorGridCtrl::DeleteSelectedRows() {
  const CCellRange range = GetSelectedCellRange();
  if (!range.IsValid()) return;
  for (int r = std::min(range.GetMaxRow(), GetRowCount() - 1); r >= std::max(range.GetMinRow(), GetFixedRowCount());
       --r)
    if (IsCellSelected(r, 1)) DeleteRow(r);
  Refresh();
}

void zorGridCtrl::SetNonFixedReadOnly(bool readOnly) {
  for (int r = GetFixedRowCount(); r < GetRowCount(); ++r)
    for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c) {
      const UINT s = GetItemState(r, c);
      SetItemState(r, c, readOnly ? (s | GVIS_READONLY) : (s & ~static_cast<UINT>(GVIS_READONLY)));
    }
}
