#include "ui/CWebBrowser.h"

#include "ui/WndState.h"
#include "winapi/Headless.h"

BOOL CWebBrowser::Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateState(static_cast<int>(ui::CtlKind::Window), CLSID_WEBBROWSER_TEXT, lpszWindowName, dwStyle | WS_CHILD,
                     rect, pParentWnd, nID);
}

void CWebBrowser::Navigate(LPCTSTR URL, void*, void*, void*, void*) {
  const std::wstring address = URL ? URL : L"";
  if (ui::WndState* s = State()) {
    s->items.push_back(address);  // the control's history
    s->text = address;
  }
  headless::Log(L"[browser] navigate " + address);
}

CString CWebBrowser::GetLocationURL() const {
  ui::WndState* s = State();
  return s && !s->items.empty() ? CString(s->items.back().c_str()) : CString();
}

int CWebBrowser::NavigateCount() const {
  ui::WndState* s = State();
  return s ? static_cast<int>(s->items.size()) : 0;
}
