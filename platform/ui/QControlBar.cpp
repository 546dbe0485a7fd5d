/*
 * Implements docking bars as window states that are tied to their content through dockedIn, and a
 * registry that creates child windows by class name. A dialog page and its bar point at each
 * other, whereas a registered window is a child of its bar and points at it. Closing and bar
 * lookup therefore handle both arrangements.
 */
#include "ui/QControlBar.h"

#include "ui/WndState.h"

#include <map>
#include <string>

namespace {

// Built on first use, so registrations made during static initialisation find it ready.
std::map<std::wstring, QChildWndCreator>& Classes() {
  static auto* classes = new std::map<std::wstring, QChildWndCreator>;
  return *classes;
}

}  // namespace

BOOL QControlBar::Create(LPCTSTR lpszTitle, CWnd* pParentWnd, DWORD dwStyle, HICON, LPVOID) {
  return CreateState(static_cast<int>(ui::CtlKind::Bar), L"QControlBar", lpszTitle, dwStyle & ~WS_VISIBLE,
                     CRect(0, 0, 300, 600), pParentWnd, 0);
}

BOOL QControlBar::SetChildDialog(CWnd* pDialog, int nFit, LPVOID) {
  ui::WndState* page = pDialog ? ui::Lookup(pDialog->m_hWnd) : nullptr;
  ui::WndState* bar = State();
  if (!page || !bar) return FALSE;
  m_hChild = page->hwnd;
  page->dockedIn = bar->hwnd;
  bar->dockedIn = page->hwnd;
  // The page is sized from the bar's current rectangle; later changes of the bar are not followed
  // here.
  if (nFit) pDialog->MoveWindow(0, 0, bar->rect.Width(), bar->rect.Height());
  pDialog->ShowWindow(SW_SHOW);
  ShowWindow(SW_SHOW);
  return TRUE;
}

// Asks the inquire handler first, then the child window; a zero from either leaves the bar shown
// and its close handler uncalled.
BOOL QControlBar::CloseBar() {
  if (!State()) return FALSE;
  if (m_pfnInquireClose && !m_pfnInquireClose()) return FALSE;
  // The page of the bar, or the registered child window the host created inside it.
  auto* child = dynamic_cast<QChildWnd*>(CWnd::FromHandlePermanent(m_hChild));
  for (std::size_t i = 0; child == nullptr && i < State()->children.size(); ++i)
    child = dynamic_cast<QChildWnd*>(CWnd::FromHandlePermanent(State()->children[i]));
  if (child != nullptr && !child->OnCloseNotify()) return FALSE;
  QCloseHandler handler = m_pfnClose;
  ShowWindow(SW_HIDE);
  // Nothing after this call may touch a member.
  if (handler) handler();  // may delete this bar
  return TRUE;
}

BOOL QAddWindowClass(LPCTSTR lpszName, QChildWndCreator pfnCreate) {
  if (!lpszName || !pfnCreate) return FALSE;
  Classes()[lpszName] = pfnCreate;
  return TRUE;
}

QControlBar* QGetControlBar(CWnd* pWnd) {
  ui::WndState* s = pWnd ? ui::Lookup(pWnd->m_hWnd) : nullptr;
  for (; s; s = ui::Lookup(s->parent)) {
    // A docked page need not be a child of its bar, so the link is tried at each level before the
    // parent chain.
    if (ui::WndState* bar = ui::Lookup(s->dockedIn); bar && bar->kind == ui::CtlKind::Bar)
      return dynamic_cast<QControlBar*>(bar->permanent);
    // A bar does not count as its own holder.
    if (s->kind == ui::CtlKind::Bar && s->hwnd != pWnd->m_hWnd) return dynamic_cast<QControlBar*>(s->permanent);
  }
  return nullptr;
}

namespace ui {

QChildWnd* CreateRegisteredWindow(LPCTSTR lpszName, CWnd* pFrame) {
  auto it = Classes().find(lpszName ? lpszName : L"");
  if (it == Classes().end()) return nullptr;
  auto* bar = new QControlBar;  // owned by the host's layout for the life of the process
  if (!bar->Create(lpszName, pFrame)) {
    delete bar;
    return nullptr;
  }
  QChildWnd* child = it->second();
  if (!child || !child->Create(nullptr, lpszName, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), bar, 0)) return nullptr;
  // CloseBar finds this child through the bar's children, as m_hChild stays null.
  Lookup(child->m_hWnd)->dockedIn = bar->m_hWnd;
  return child;
}

}  // namespace ui
