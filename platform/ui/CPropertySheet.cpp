#include "ui/CPropertySheet.h"

#include "ui/DialogDriver.h"
#include "ui/WndState.h"
#include "winapi/WinUser.h"

#include <algorithm>

using ui::CtlKind;
using ui::WndState;

// ---- CPropertyPage ------------------------------------------------------------------------

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT) : CDialog(nIDTemplate) {}

BOOL CPropertyPage::OnSetActive() {
  if (m_bFirstSetActive)
    m_bFirstSetActive = false;
  else
    UpdateData(FALSE);
  return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

void CPropertyPage::SetModified(BOOL bChanged) {
  m_bModified = bChanged != FALSE;
  if (m_pOwnerSheet) m_pOwnerSheet->UpdateApplyButton();
}

CString CPropertyPage::GetCaption() const {
  const ui::DialogTemplate* tpl = ui::FindDialogTemplate(m_nIDTemplate);
  return tpl ? CString(tpl->caption.c_str()) : CString();
}

bool CPropertyPage::CreatePage(CPropertySheet* sheet) {
  if (m_hWnd) return true;
  if (!CreateDialogWindow(m_nIDTemplate, sheet, false)) return false;
  ModifyStyle(WS_POPUP | WS_CAPTION, WS_CHILD);
  m_bFirstSetActive = true;
  return true;
}

// ---- CPropertySheet -----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
  ON_COMMAND(ID_APPLY_NOW, &CPropertySheet::OnApplyNow)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_nStartPage(static_cast<int>(iSelectPage)), m_strCaption(pszCaption ? pszCaption : L"") {
  m_pParentWnd = pParentWnd;
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
  if (!pPage) return;
  pPage->m_pOwnerSheet = this;
  m_pages.push_back(pPage);
  if (m_tab.m_hWnd) m_tab.InsertItem(GetPageCount() - 1, pPage->GetCaption());
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  return nPage >= 0 && nPage < GetPageCount() ? m_pages[nPage] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const {
  auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_nShown >= 0 ? m_nShown : m_nStartPage); }

int CPropertySheet::GetActiveIndex() const {
  if (m_tab.m_hWnd) return m_tab.GetCurSel();
  return m_nStartPage;
}

BOOL CPropertySheet::SetActivePage(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
  if (!m_hWnd) {
    m_nStartPage = nPage;
    return TRUE;
  }
  if (nPage == m_nShown) return TRUE;
  if (CPropertyPage* old = GetPage(m_nShown); old && !old->OnKillActive()) return FALSE;
  m_tab.SetCurSel(nPage);
  return ShowPage(nPage) ? TRUE : FALSE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT) {
  m_strCaption = lpszText ? lpszText : L"";
  if (m_hWnd) SetWindowText(m_strCaption);
}

CTabCtrl* CPropertySheet::GetTabControl() const { return m_tab.m_hWnd ? const_cast<CTabCtrl*>(&m_tab) : nullptr; }

bool CPropertySheet::ShowPage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page) return false;
  CPropertyPage* old = GetPage(m_nShown);
  CRect area;
  if (old && old->m_hWnd) {
    old->GetWindowRect(&area);  // the page area moves and grows with the shown page
    old->ShowWindow(SW_HIDE);
  } else {
    area = CRect(11, 31, 11, 31);
    for (CPropertyPage* p : m_pages) {
      const ui::DialogTemplate* tpl = ui::FindDialogTemplate(p->m_nIDTemplate);
      const CSize size = tpl && tpl->cx > 0 ? ui::DialogUnitsToPixels(tpl->cx, tpl->cy) : CSize(400, 300);
      area.right = std::max<int>(area.right, area.left + size.cx);
      area.bottom = std::max<int>(area.bottom, area.top + size.cy);
    }
  }
  const bool first = !page->m_hWnd;
  if (first && !page->CreatePage(this)) return false;
  page->MoveWindow(&area);
  m_nShown = index;
  if (first) page->OnInitDialog();
  page->OnSetActive();
  page->ShowWindow(SW_SHOW);
  return true;
}

INT_PTR CPropertySheet::DoModal() {
  if (m_pages.empty()) return -1;
  if (!CreateDialogWindow(0, m_pParentWnd, true)) return -1;
  SetWindowText(m_strCaption);
  m_nShown = -1;
  for (CPropertyPage* p : m_pages) p->m_bModified = false;
  // Tab control around the largest page, the buttons in a row below it.
  CSize pageSize(0, 0);
  for (CPropertyPage* p : m_pages) {
    const ui::DialogTemplate* tpl = ui::FindDialogTemplate(p->m_nIDTemplate);
    const CSize size = tpl && tpl->cx > 0 ? ui::DialogUnitsToPixels(tpl->cx, tpl->cy) : CSize(400, 300);
    pageSize.cx = std::max(pageSize.cx, size.cx);
    pageSize.cy = std::max(pageSize.cy, size.cy);
  }
  const CRect tab(7, 7, 7 + pageSize.cx + 8, 7 + pageSize.cy + 28);
  m_tab.Create(WS_CHILD | WS_VISIBLE, tab, this, AFX_IDC_TAB_CONTROL);
  for (int i = 0; i < GetPageCount(); ++i) m_tab.InsertItem(i, m_pages[i]->GetCaption());
  const int bw = 75, bh = 23, by = tab.bottom + 7;
  const struct {
    int id;
    const wchar_t* text;
    int right;
  } buttons[] = {{IDOK, L"确定", tab.right - 2 * (bw + 6)}, {IDCANCEL, L"取消", tab.right - (bw + 6)},
                 {ID_APPLY_NOW, L"应用(&A)", tab.right}};
  for (const auto& b : buttons) {
    WndState& s = ui::NewWindow(CtlKind::Button, L"Button", m_hWnd, b.id,
                                WS_CHILD | WS_VISIBLE | (b.id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), b.text);
    s.rect = CRect(b.right - bw, by, b.right, by + bh);
    if (b.id == ID_APPLY_NOW) s.enabled = false;
  }
  State()->rect = CRect(0, 0, tab.right + 7, by + bh + 7);
  const int start = m_nStartPage >= 0 && m_nStartPage < GetPageCount() ? m_nStartPage : 0;
  m_tab.SetCurSel(start);
  if (!ShowPage(start)) {
    DestroyWindow();
    return -1;
  }
  const INT_PTR result = RunModalWindow();
  m_nShown = -1;
  return result;
}

BOOL CPropertySheet::OnInitDialog() { return TRUE; }

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && hdr->code == TCN_SELCHANGE && m_tab.m_hWnd && hdr->hwndFrom == m_tab.m_hWnd) {
    const int index = m_tab.GetCurSel();
    if (index != m_nShown) {
      CPropertyPage* old = GetPage(m_nShown);
      if (old && !old->OnKillActive())
        m_tab.SetCurSel(m_nShown);  // the page refused to be left
      else
        ShowPage(index);
    }
    if (pResult) *pResult = 0;
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, pResult);
}

bool CPropertySheet::ApplyPages() {
  if (CPropertyPage* shown = GetPage(m_nShown); shown && !shown->OnKillActive()) return false;
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* p = m_pages[i];
    if (!p->m_hWnd) continue;
    if (!p->OnApply()) {
      SetActivePage(i);
      return false;
    }
  }
  for (CPropertyPage* p : m_pages) p->m_bModified = false;
  UpdateApplyButton();
  return true;
}

void CPropertySheet::OnApplyNow() { ApplyPages(); }

void CPropertySheet::OnOK() {
  if (ApplyPages()) EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
  for (CPropertyPage* p : m_pages)
    if (p->m_hWnd) p->OnReset();
  EndDialog(IDCANCEL);
}

void CPropertySheet::UpdateApplyButton() {
  if (!m_hWnd) return;
  const bool any = std::any_of(m_pages.begin(), m_pages.end(), [](const CPropertyPage* p) { return p->m_bModified; });
  if (WndState* apply = ui::FindChild(m_hWnd, ID_APPLY_NOW)) apply->enabled = any;
}
