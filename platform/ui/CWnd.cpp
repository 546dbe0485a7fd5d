#include "ui/CWnd.h"

#include "ui/CDialog.h"
#include "ui/Controls.h"
#include "ui/WndState.h"
#include "winapi/Hooks.h"

#include <algorithm>
#include <cwchar>

using ui::CtlKind;
using ui::WndState;

namespace {

const AFX_MSGMAP_ENTRY g_noEntries[] = {{0, 0, 0, 0, nullptr}};
const AFX_MSGMAP g_rootMap = {nullptr, &g_noEntries[0]};

HWND g_focus = nullptr;
HWND g_active = nullptr;

bool TemplateKnown(const WndState& parent) {
  return parent.templateId != 0 && ui::FindDialogTemplate(parent.templateId) != nullptr;
}

// Puts a lazily created control among its siblings in id order.
void PlaceById(WndState& parent, HWND child, int id) {
  std::erase(parent.children, child);
  auto at = std::find_if(parent.children.begin(), parent.children.end(), [&](HWND h) {
    WndState* s = ui::Lookup(h);
    return s && s->id > id;
  });
  parent.children.insert(at, child);
}

}  // namespace

// ---- ui helpers ---------------------------------------------------------------------------

namespace ui {

bool IsRadio(const WndState& s) {
  UINT t = s.style & BS_TYPEMASK;
  return s.kind == CtlKind::Button && (t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON);
}

bool IsCheckBox(const WndState& s) {
  UINT t = s.style & BS_TYPEMASK;
  return s.kind == CtlKind::Button &&
         (t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE);
}

WndState* EnsureChild(HWND parent, int id) {
  WndState* p = Lookup(parent);
  if (!p) return nullptr;
  if (WndState* s = FindChild(parent, id)) return s;
  if (TemplateKnown(*p)) return nullptr;
  int from = id;
  bool radio = false;
  for (int k = 1; k <= 32; ++k) {
    WndState* below = FindChild(parent, id - k);
    if (!below) continue;
    if (IsRadio(*below)) {
      radio = true;
      from = id - k + 1;
    }
    break;
  }
  WndState* made = nullptr;
  for (int i = from; i <= id; ++i) {
    WndState& s = NewWindow(radio ? CtlKind::Button : CtlKind::Unknown, radio ? L"Button" : L"", parent, i,
                            WS_CHILD | WS_VISIBLE | (radio ? BS_AUTORADIOBUTTON : 0), L"");
    PlaceById(*Lookup(parent), s.hwnd, i);
    made = &s;
  }
  return made;
}

std::vector<HWND> RadioGroup(HWND radio) {
  std::vector<HWND> group;
  WndState* r = Lookup(radio);
  WndState* p = r ? Lookup(r->parent) : nullptr;
  if (!r || !p) return group;
  auto it = std::find(p->children.begin(), p->children.end(), radio);
  std::size_t start = it - p->children.begin();
  while (start > 0) {
    WndState* cur = Lookup(p->children[start]);
    WndState* prev = Lookup(p->children[start - 1]);
    if ((cur->style & WS_GROUP) || !prev || !IsRadio(*prev)) break;
    --start;
  }
  for (std::size_t i = start; i < p->children.size(); ++i) {
    WndState* s = Lookup(p->children[i]);
    if (!s || !IsRadio(*s) || (i > start && (s->style & WS_GROUP))) break;
    group.push_back(s->hwnd);
  }
  return group;
}

void ClickButton(HWND ctl) {
  WndState* s = Lookup(ctl);
  if (!s || !s->enabled) return;
  UINT t = s->style & BS_TYPEMASK;
  if (t == BS_AUTOCHECKBOX) s->check = s->check ? 0 : 1;
  if (t == BS_AUTO3STATE) s->check = (s->check + 1) % 3;
  if (t == BS_AUTORADIOBUTTON) {
    for (HWND h : RadioGroup(ctl)) Lookup(h)->check = (h == ctl) ? 1 : 0;
  }
  if (s->parent) SendMessageW(s->parent, WM_COMMAND, MAKEWPARAM(s->id, BN_CLICKED), reinterpret_cast<LPARAM>(ctl));
}

}  // namespace ui

// ---- message maps -------------------------------------------------------------------------

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() { return &g_rootMap; }

BOOL CCmdTarget::DispatchMessageMap(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                                    LRESULT* pResult) {
  bool keyed = message == WM_COMMAND || message == WM_NOTIFY || message == WM_REFLECT_BASE + WM_NOTIFY;
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
      if (e->nMessage != message) continue;
      if (keyed && e->nCode != code) continue;
      if ((message == WM_COMMAND || message == WM_NOTIFY) && (id < e->nID || id > e->nLastID)) continue;
      LRESULT r = 0;
      if (e->pfn(this, id, wParam, lParam, &r)) {
        if (pResult) *pResult = r;
        return TRUE;
      }
    }
    if (map == &g_rootMap) break;
  }
  return FALSE;
}

// ---- life -------------------------------------------------------------------------------

CWnd::~CWnd() {
  WndState* s = ui::Lookup(m_hWnd);
  if (!s) return;
  if (s->permanent == this) {
    s->permanent = nullptr;
    // A top-level window dies with its object; a control belongs to its parent window.
    if (!s->parent) ui::ForgetWindow(m_hWnd);
  }
  m_hWnd = nullptr;
}

ui::WndState* CWnd::State() const { return ui::Lookup(m_hWnd); }

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  WndState* s = ui::Lookup(hWnd);
  return s ? s->permanent : nullptr;
}

namespace {
// The wrapper of a window that no object owns is of its control's class, so that a caller may take
// GetDlgItem's answer as that control.
std::unique_ptr<CWnd> TemporaryFor(CtlKind kind) {
  switch (kind) {
    case CtlKind::Edit: return std::make_unique<CEdit>();
    case CtlKind::Button: return std::make_unique<CButton>();
    case CtlKind::Static: return std::make_unique<CStatic>();
    case CtlKind::ComboBox: return std::make_unique<CComboBox>();
    case CtlKind::ListBox: return std::make_unique<CListBox>();
    case CtlKind::ListCtrl: return std::make_unique<CListCtrl>();
    case CtlKind::TreeCtrl: return std::make_unique<CTreeCtrl>();
    case CtlKind::TabCtrl: return std::make_unique<CTabCtrl>();
    case CtlKind::Spin: return std::make_unique<CSpinButtonCtrl>();
    case CtlKind::Progress: return std::make_unique<CProgressCtrl>();
    case CtlKind::Header: return std::make_unique<CHeaderCtrl>();
    default: return std::make_unique<CWnd>();
  }
}
}  // namespace

CWnd* CWnd::FromHandle(HWND hWnd) {
  WndState* s = ui::Lookup(hWnd);
  if (!s) return nullptr;
  if (s->permanent) return s->permanent;
  if (!s->temporary) {
    s->temporary = TemporaryFor(s->kind);
    s->temporary->m_hWnd = hWnd;
  }
  return s->temporary.get();
}

BOOL CWnd::Attach(HWND hWnd) {
  WndState* s = ui::Lookup(hWnd);
  if (!s || m_hWnd) return FALSE;
  s->permanent = this;
  m_hWnd = hWnd;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (WndState* s = ui::Lookup(h); s && s->permanent == this) s->permanent = nullptr;
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd) { return Attach(hWnd); }

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  WndState* s = pParent ? ui::EnsureChild(pParent->m_hWnd, static_cast<int>(nID)) : nullptr;
  return s ? Attach(s->hwnd) : FALSE;
}

BOOL CWnd::CreateState(int kind, LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* pParent,
                       UINT nID) {
  if (m_hWnd) return FALSE;
  WndState& s = ui::NewWindow(static_cast<CtlKind>(kind), className ? className : L"", pParent ? pParent->m_hWnd : nullptr,
                              static_cast<int>(nID), style, text ? text : L"");
  s.rect = CRect(rect);
  s.permanent = this;
  m_hWnd = s.hwnd;
  if (kind != static_cast<int>(CtlKind::Dialog)) ui::RecordWindowEvent(s, L"create");
  if (kind == static_cast<int>(CtlKind::Dialog))
    winapi_RaiseCreateWindowHook(m_hWnd);
  else
    winapi_RaiseCreateWindowHook(m_hWnd, s.className.c_str());
  return m_hWnd != nullptr;  // a hook may not destroy it, but be safe
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, void* pContext) {
  if (!CreateState(static_cast<int>(CtlKind::Window), lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID))
    return FALSE;
  CREATESTRUCTW cs;
  cs.lpCreateParams = pContext;
  cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.right - rect.left;
  cs.cy = rect.bottom - rect.top;
  cs.style = static_cast<LONG>(dwStyle);
  cs.lpszName = lpszWindowName;
  cs.lpszClass = lpszClassName;
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

void CWnd::OnFinalDestroy() {}

BOOL CWnd::DestroyWindow() {
  HWND self = m_hWnd;
  if (!ui::Lookup(self)) return FALSE;
  // WM_DESTROY goes to the window, then to its children; WM_NCDESTROY runs children first.
  std::vector<HWND> order;
  std::vector<HWND> stack{self};
  while (!stack.empty()) {
    HWND h = stack.back();
    stack.pop_back();
    order.push_back(h);
    if (WndState* s = ui::Lookup(h))
      for (auto it = s->children.rbegin(); it != s->children.rend(); ++it) stack.push_back(*it);
  }
  ui::RecordWindowEvent(*ui::Lookup(self), L"destroy");
  for (HWND h : order)
    if (ui::Lookup(h)) ::SendMessageW(h, WM_DESTROY, 0, 0);
  if (g_focus && std::find(order.begin(), order.end(), g_focus) != order.end()) g_focus = nullptr;
  if (g_active && std::find(order.begin(), order.end(), g_active) != order.end()) g_active = nullptr;
  std::vector<CWnd*> finals;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    WndState* s = ui::Lookup(*it);
    if (s && s->permanent) finals.push_back(s->permanent);
  }
  ui::ForgetWindow(self);
  for (CWnd* w : finals) {
    w->OnFinalDestroy();
    w->PostNcDestroy();  // may delete the object
  }
  return TRUE;
}

// ---- text, state, geometry ----------------------------------------------------------------

void CWnd::SetWindowText(LPCTSTR s) { ::SetWindowTextW(m_hWnd, s); }

int CWnd::GetWindowText(LPTSTR buf, int n) const { return ::GetWindowTextW(m_hWnd, buf, n); }

void CWnd::GetWindowText(CString& r) const {
  WndState* s = State();
  r = s ? s->text.c_str() : L"";
}

int CWnd::GetWindowTextLength() const {
  WndState* s = State();
  return s ? static_cast<int>(s->text.size()) : 0;
}

BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsWindow() const { return ::IsWindow(m_hWnd); }

void CWnd::MoveWindow(int x, int y, int w, int h, BOOL bRepaint) { ::MoveWindow(m_hWnd, x, y, w, h, bRepaint); }
void CWnd::MoveWindow(LPCRECT r, BOOL bRepaint) {
  ::MoveWindow(m_hWnd, r->left, r->top, r->right - r->left, r->bottom - r->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags) {
  WndState* s = State();
  if (!s) return FALSE;
  CRect r = s->rect;
  if (!(nFlags & SWP_NOMOVE)) r.MoveToXY(x, y);
  if (!(nFlags & SWP_NOSIZE)) r = CRect(r.left, r.top, r.left + cx, r.top + cy);
  ::MoveWindow(m_hWnd, r.left, r.top, r.Width(), r.Height(), TRUE);
  if (nFlags & SWP_SHOWWINDOW) ShowWindow(SW_SHOW);
  if (nFlags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
  return TRUE;
}

void CWnd::GetWindowRect(LPRECT r) const { ::GetWindowRect(m_hWnd, r); }
void CWnd::GetClientRect(LPRECT r) const { ::GetClientRect(m_hWnd, r); }

void CWnd::ScreenToClient(LPPOINT p) const {
  if (WndState* s = State()) { p->x -= s->rect.left; p->y -= s->rect.top; }
}
void CWnd::ScreenToClient(LPRECT r) const {
  if (WndState* s = State()) { r->left -= s->rect.left; r->right -= s->rect.left; r->top -= s->rect.top; r->bottom -= s->rect.top; }
}
void CWnd::ClientToScreen(LPPOINT p) const {
  if (WndState* s = State()) { p->x += s->rect.left; p->y += s->rect.top; }
}
void CWnd::ClientToScreen(LPRECT r) const {
  if (WndState* s = State()) { r->left += s->rect.left; r->right += s->rect.left; r->top += s->rect.top; r->bottom += s->rect.top; }
}

void CWnd::CenterWindow(CWnd*) {}

DWORD CWnd::GetStyle() const {
  WndState* s = State();
  if (!s) return 0;
  return (s->style & ~(WS_VISIBLE | WS_DISABLED)) | (s->visible ? WS_VISIBLE : 0) | (s->enabled ? 0 : WS_DISABLED);
}
DWORD CWnd::GetExStyle() const {
  WndState* s = State();
  return s ? s->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT) {
  WndState* s = State();
  if (!s) return FALSE;
  DWORD old = s->style;
  s->style = (s->style & ~dwRemove) | dwAdd;
  if (dwRemove & WS_VISIBLE) s->visible = false;
  if (dwAdd & WS_VISIBLE) s->visible = true;
  if (dwRemove & WS_DISABLED) s->enabled = true;
  if (dwAdd & WS_DISABLED) s->enabled = false;
  return old != s->style;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT) {
  WndState* s = State();
  if (!s) return FALSE;
  DWORD old = s->exStyle;
  s->exStyle = (s->exStyle & ~dwRemove) | dwAdd;
  return old != s->exStyle;
}

CWnd* CWnd::SetFocus() {
  CWnd* old = FromHandle(g_focus);
  if (State()) g_focus = m_hWnd;
  return old;
}
CWnd* CWnd::GetFocus() { return FromHandle(g_focus); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
void CWnd::BringWindowToTop() {}

// ---- relations and dialog items ---------------------------------------------------------------

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* pNew) {
  WndState* s = State();
  if (!s) return nullptr;
  CWnd* old = FromHandle(s->parent);
  if (WndState* p = ui::Lookup(s->parent)) std::erase(p->children, m_hWnd);
  s->parent = pNew ? pNew->m_hWnd : nullptr;
  if (WndState* p = ui::Lookup(s->parent)) p->children.push_back(m_hWnd);
  return old;
}

int CWnd::GetDlgCtrlID() const {
  WndState* s = State();
  return s ? s->id : 0;
}

int CWnd::SetDlgCtrlID(int nID) {
  WndState* s = State();
  if (!s) return 0;
  int old = s->id;
  s->id = nID;
  return old;
}

CWnd* CWnd::GetDlgItem(int nID) const {
  WndState* s = ui::EnsureChild(m_hWnd, nID);
  return s ? FromHandle(s->hwnd) : nullptr;
}

void CWnd::GetDlgItem(int nID, HWND* phWnd) const { *phWnd = ::GetDlgItem(m_hWnd, nID); }

void CWnd::SetDlgItemText(int nID, LPCTSTR str) {
  if (WndState* s = ui::EnsureChild(m_hWnd, nID)) ::SetWindowTextW(s->hwnd, str);
}

int CWnd::GetDlgItemText(int nID, LPTSTR buf, int n) const {
  WndState* s = ui::EnsureChild(m_hWnd, nID);
  return s ? ::GetWindowTextW(s->hwnd, buf, n) : 0;
}

int CWnd::GetDlgItemText(int nID, CString& r) const {
  WndState* s = ui::EnsureChild(m_hWnd, nID);
  r = s ? s->text.c_str() : L"";
  return r.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
  wchar_t buf[32];
  if (bSigned)
    std::swprintf(buf, 32, L"%d", static_cast<int>(nValue));
  else
    std::swprintf(buf, 32, L"%u", nValue);
  SetDlgItemText(nID, buf);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
  CString text;
  GetDlgItemText(nID, text);
  const wchar_t* p = text.GetString();
  while (*p == L' ' || *p == L'\t') ++p;
  wchar_t* end = nullptr;
  long long v = bSigned ? std::wcstoll(p, &end, 10) : static_cast<long long>(std::wcstoull(p, &end, 10));
  bool ok = end != p;
  while (ok && (*end == L' ' || *end == L'\t')) ++end;
  ok = ok && *end == 0 && (bSigned || *p != L'-');
  if (lpTrans) *lpTrans = ok ? TRUE : FALSE;
  return ok ? static_cast<UINT>(v) : 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
  if (WndState* s = ui::EnsureChild(m_hWnd, nIDButton)) {
    ui::SetKindIfUnknown(*s, CtlKind::Button, BS_AUTOCHECKBOX);
    s->check = static_cast<int>(nCheck);
  }
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
  WndState* s = ui::EnsureChild(m_hWnd, nIDButton);
  return s ? static_cast<UINT>(s->check) : 0;
}

void CWnd::CheckRadioButton(int first, int last, int check) {
  for (int id = first; id <= last; ++id) {
    WndState* s = ui::EnsureChild(m_hWnd, id);
    if (!s) continue;
    ui::SetKindIfUnknown(*s, CtlKind::Button, BS_AUTORADIOBUTTON | (id == first ? WS_GROUP : 0));
    s->check = id == check ? 1 : 0;
  }
}

int CWnd::GetCheckedRadioButton(int first, int last) {
  for (int id = first; id <= last; ++id) {
    WndState* s = ui::FindChild(m_hWnd, id);
    if (s && s->check) return id;
  }
  return 0;
}

// ---- messages -----------------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg{m_hWnd, message, wParam, lParam};
  const MSG* saved = m_pCurrentMsg;
  m_pCurrentMsg = &msg;
  LRESULT r = 0;
  if (!OnWndMsg(message, wParam, lParam, &r)) r = DefWindowProc(message, wParam, lParam);
  m_pCurrentMsg = saved;
  return r;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND) return OnCommand(wParam, lParam);
  if (message == WM_NOTIFY) return OnNotify(wParam, lParam, pResult);
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    ui::CtlColorArgs args{reinterpret_cast<CDC*>(wParam), FromHandle(reinterpret_cast<HWND>(lParam)),
                          message - WM_CTLCOLORMSGBOX};
    return DispatchMessageMap(WM_CTLCOLOR, 0, 0, wParam, reinterpret_cast<LPARAM>(&args), pResult);
  }
  return DispatchMessageMap(message, 0, 0, wParam, lParam, pResult);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  return DispatchMessageMap(WM_COMMAND, HIWORD(wParam), LOWORD(wParam), wParam, lParam, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (!hdr) return FALSE;
  if (CWnd* ctl = FromHandlePermanent(hdr->hwndFrom))
    if (ctl != this && ctl->DispatchMessageMap(WM_REFLECT_BASE + WM_NOTIFY, hdr->code, 0, wParam, lParam, pResult))
      return TRUE;
  return DispatchMessageMap(WM_NOTIFY, hdr->code, static_cast<UINT>(hdr->idFrom), wParam, lParam, pResult);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  WndState* s = State();
  if (!s) return 0;
  switch (message) {
    case WM_PAINT:
      s->invalid = false;
      return 0;
    case WM_CLOSE:
      if (s->kind == CtlKind::Dialog)
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      else
        DestroyWindow();
      return 0;
    case WM_SETTEXT:
      s->text = lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"";
      return TRUE;
    case WM_LBUTTONDOWN:
      if (s->kind == CtlKind::TreeCtrl) ui::TreeDefaultClick(*s, CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)));
      return 0;
    default:
      return 0;
  }
}

LRESULT CWnd::Default() {
  return m_pCurrentMsg ? DefWindowProc(m_pCurrentMsg->message, m_pCurrentMsg->wParam, m_pCurrentMsg->lParam) : 0;
}

void CWnd::OnPaint() {
  if (WndState* s = State()) s->invalid = false;
}

void CWnd::OnClose() { DefWindowProc(WM_CLOSE, 0, 0); }

// ---- painting and timers --------------------------------------------------------------------

void CWnd::Invalidate(BOOL) {
  if (WndState* s = State()) s->invalid = true;
}
void CWnd::InvalidateRect(LPCRECT, BOOL) { Invalidate(); }

void CWnd::UpdateWindow() {
  WndState* s = State();
  if (s && s->invalid && s->visible) SendMessage(WM_PAINT);
}

BOOL CWnd::RedrawWindow(LPCRECT, void*, UINT) {
  Invalidate();
  UpdateWindow();
  return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT ms, TIMERPROC fn) { return m_hWnd ? ::SetTimer(m_hWnd, id, ms, fn) : 0; }
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

// ---- Win32 window functions ---------------------------------------------------------------

BOOL IsWindow(HWND hWnd) { return ui::Lookup(hWnd) ? TRUE : FALSE; }

HWND GetDlgItem(HWND hDlg, int id) {
  WndState* s = ui::EnsureChild(hDlg, id);
  return s ? s->hwnd : nullptr;
}

HWND GetParent(HWND hWnd) {
  WndState* s = ui::Lookup(hWnd);
  return s ? s->parent : nullptr;
}

BOOL SetWindowTextW(HWND hWnd, LPCWSTR text) {
  WndState* s = ui::Lookup(hWnd);
  if (!s) return FALSE;
  s->text = text ? text : L"";
  return TRUE;
}

int GetWindowTextW(HWND hWnd, LPWSTR buf, int n) {
  WndState* s = ui::Lookup(hWnd);
  if (!buf || n <= 0) return 0;
  buf[0] = 0;
  if (!s) return 0;
  int len = std::min<int>(static_cast<int>(s->text.size()), n - 1);
  std::wmemcpy(buf, s->text.c_str(), len);
  buf[len] = 0;
  return len;
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
  WndState* s = ui::Lookup(hWnd);
  if (!s) return FALSE;
  BOOL wasDisabled = s->enabled ? FALSE : TRUE;
  s->enabled = bEnable != FALSE;
  return wasDisabled;
}

BOOL ShowWindow(HWND hWnd, int nCmdShow) {
  WndState* s = ui::Lookup(hWnd);
  if (!s) return FALSE;
  BOOL was = s->visible ? TRUE : FALSE;
  bool show = nCmdShow != SW_HIDE;
  if (show != s->visible) {
    s->visible = show;
    ui::RecordWindowEvent(*s, show ? L"show" : L"hide");
    SendMessageW(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  }
  return was;
}

BOOL IsWindowVisible(HWND hWnd) {
  for (WndState* s = ui::Lookup(hWnd); s; s = ui::Lookup(s->parent))
    if (!s->visible) return FALSE;
  return ui::Lookup(hWnd) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hWnd) {
  WndState* s = ui::Lookup(hWnd);
  return s && s->enabled ? TRUE : FALSE;
}

BOOL DestroyWindow(HWND hWnd) {
  CWnd* w = CWnd::FromHandle(hWnd);
  return w ? w->DestroyWindow() : FALSE;
}

LRESULT SendMessageW(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  CWnd* w = CWnd::FromHandle(hWnd);
  return w ? w->WindowProc(msg, wParam, lParam) : 0;
}

BOOL PostMessageW(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!ui::Lookup(hWnd)) return FALSE;
  SendMessageW(hWnd, msg, wParam, lParam);
  return TRUE;
}

BOOL GetWindowRect(HWND hWnd, LPRECT r) {
  WndState* s = ui::Lookup(hWnd);
  if (!s || !r) return FALSE;
  *r = s->rect;
  return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT r) {
  WndState* s = ui::Lookup(hWnd);
  if (!s || !r) return FALSE;
  *r = CRect(0, 0, s->rect.Width(), s->rect.Height());
  return TRUE;
}

BOOL MoveWindow(HWND hWnd, int x, int y, int w, int h, BOOL) {
  WndState* s = ui::Lookup(hWnd);
  if (!s) return FALSE;
  bool resized = s->rect.Width() != w || s->rect.Height() != h;
  s->rect = CRect(x, y, x + w, y + h);
  if (resized) SendMessageW(hWnd, WM_SIZE, 0, MAKELONG(w, h));
  return TRUE;
}

HWND SetActiveWindow(HWND hWnd) {
  HWND old = g_active;
  if (ui::Lookup(hWnd)) g_active = hWnd;
  return old;
}

HWND GetActiveWindow() { return g_active; }

BOOL SetForegroundWindow(HWND hWnd) { return SetActiveWindow(hWnd), ui::Lookup(hWnd) ? TRUE : FALSE; }

int GetClassNameW(HWND hWnd, LPWSTR buf, int n) {
  WndState* s = ui::Lookup(hWnd);
  if (!s || !buf || n <= 0) return 0;
  std::wstring name = s->kind == CtlKind::Dialog ? L"#32770" : s->className;
  int len = std::min<int>(static_cast<int>(name.size()), n - 1);
  std::wmemcpy(buf, name.c_str(), len);
  buf[len] = 0;
  return len;
}

ULONG_PTR GetClassLongPtrW(HWND hWnd, int nIndex) {
  WndState* s = ui::Lookup(hWnd);
  if (!s || nIndex != GCW_ATOM) return 0;
  return s->kind == CtlKind::Dialog ? WC_DIALOG_ATOM : 0xC000 + static_cast<ULONG_PTR>(s->kind);
}

namespace {
// Timers of the thread (SetTimer with no window), kept on a window-less list.
std::vector<std::pair<UINT_PTR, TIMERPROC>>& ThreadTimers() {
  static auto* timers = new std::vector<std::pair<UINT_PTR, TIMERPROC>>;
  return *timers;
}
UINT_PTR g_nextThreadTimer = 0x7000;
}  // namespace

UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT, TIMERPROC fn) {
  std::vector<std::pair<UINT_PTR, TIMERPROC>>* list = &ThreadTimers();
  if (hWnd) {
    WndState* s = ui::Lookup(hWnd);
    if (!s) return 0;
    list = &s->timers;
  } else {
    if (!fn) return 0;
    id = ++g_nextThreadTimer;
  }
  auto it = std::find_if(list->begin(), list->end(), [&](const auto& t) { return t.first == id; });
  if (it != list->end())
    it->second = fn;
  else
    list->push_back({id, fn});
  return id;
}

BOOL KillTimer(HWND hWnd, UINT_PTR id) {
  std::vector<std::pair<UINT_PTR, TIMERPROC>>* list = &ThreadTimers();
  if (hWnd) {
    WndState* s = ui::Lookup(hWnd);
    if (!s) return FALSE;
    list = &s->timers;
  }
  auto before = list->size();
  std::erase_if(*list, [&](const auto& t) { return t.first == id; });
  return list->size() != before;
}

namespace ui {

int FireTimers() {
  struct Due {
    HWND hwnd;
    UINT_PTR id;
    TIMERPROC fn;
  };
  std::vector<Due> due;
  for (const auto& t : ThreadTimers()) due.push_back({nullptr, t.first, t.second});
  for (HWND h : WindowsInCreationOrder())
    for (const auto& t : Lookup(h)->timers) due.push_back({h, t.first, t.second});
  int fired = 0;
  for (const Due& d : due) {
    // A timer killed by an earlier one in this pass does not fire.
    const auto* list = d.hwnd ? (Lookup(d.hwnd) ? &Lookup(d.hwnd)->timers : nullptr) : &ThreadTimers();
    if (!list || std::none_of(list->begin(), list->end(), [&](const auto& t) { return t.first == d.id; })) continue;
    ++fired;
    if (d.fn)
      d.fn(d.hwnd, WM_TIMER, d.id, 0);
    else
      SendMessageW(d.hwnd, WM_TIMER, d.id, 0);
  }
  return fired;
}

}  // namespace ui
