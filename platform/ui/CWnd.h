#pragma once
// Headless windows: state by handle, message maps and synchronous message dispatch.
#include "classlib/CObject.h"
#include "classlib/CString.h"
#include "ui/CRect.h"
#include "ui/UiTypes.h"

class CCmdTarget;
class CWnd;
class CDC;
class CFont;
class CDataExchange;
class CScrollBar;

#define afx_msg

using CREATESTRUCT = CREATESTRUCTW;
using LPCREATESTRUCT = CREATESTRUCTW*;

/// Handler thunk of a message-map entry; sets *pResult and returns TRUE when it handled the message.
using AFX_PMSG_THUNK = BOOL (*)(CCmdTarget* target, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nCode;
  UINT nID;
  UINT nLastID;
  AFX_PMSG_THUNK pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Message-map declaration and definition.
#define DECLARE_MESSAGE_MAP()                        \
 protected:                                          \
  static const AFX_MSGMAP* GetThisMessageMap();      \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                  \
    using ThisClass [[maybe_unused]] = theClass;                                     \
    using TheBaseClass = baseClass;                                                  \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                    \
  {0, 0, 0, 0, nullptr}};                                                                    \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                        \
  }

// Internal message numbers of the class library.
#define WM_CTLCOLOR 0x0019
#define WM_REFLECT_BASE 0xBC00

#define AFX_THUNK(body)                                                            \
  [](CCmdTarget * _t, UINT _id, WPARAM _w, LPARAM _l, LRESULT * _r) -> BOOL {     \
    auto* _p = static_cast<ThisClass*>(_t);                                        \
    (void)_p; (void)_id; (void)_w; (void)_l; (void)_r;                             \
    body;                                                                          \
    return TRUE;                                                                   \
  }

#define ON_COMMAND(id, memberFxn) {WM_COMMAND, 0, (UINT)(id), (UINT)(id), AFX_THUNK((_p->*(memberFxn))())},
#define ON_COMMAND_RANGE(idFirst, idLast, memberFxn) \
  {WM_COMMAND, 0, (UINT)(idFirst), (UINT)(idLast), AFX_THUNK((_p->*(memberFxn))(_id))},
#define ON_CONTROL(code, id, memberFxn) {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), AFX_THUNK((_p->*(memberFxn))())},
#define ON_CONTROL_RANGE(code, idFirst, idLast, memberFxn) \
  {WM_COMMAND, (UINT)(code), (UINT)(idFirst), (UINT)(idLast), AFX_THUNK((_p->*(memberFxn))(_id))},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_NOTIFY(code, id, memberFxn) \
  {WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(id), AFX_THUNK((_p->*(memberFxn))(reinterpret_cast<NMHDR*>(_l), _r))},
#define ON_NOTIFY_RANGE(code, idFirst, idLast, memberFxn)                         \
  {WM_NOTIFY, (UINT)(code), (UINT)(idFirst), (UINT)(idLast),                      \
   AFX_THUNK((_p->*(memberFxn))(_id, reinterpret_cast<NMHDR*>(_l), _r))},
#define ON_NOTIFY_REFLECT(code, memberFxn) \
  {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(code), 0, 0, AFX_THUNK((_p->*(memberFxn))(reinterpret_cast<NMHDR*>(_l), _r))},
#define ON_MESSAGE(message, memberFxn) {(UINT)(message), 0, 0, 0, AFX_THUNK(*_r = (_p->*(memberFxn))(_w, _l))},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, AFX_THUNK(_p->OnPaint())},
#define ON_WM_CREATE() {WM_CREATE, 0, 0, 0, AFX_THUNK(*_r = _p->OnCreate(reinterpret_cast<LPCREATESTRUCT>(_l)))},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, AFX_THUNK(_p->OnClose())},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, AFX_THUNK(_p->OnDestroy())},
#define ON_WM_SIZE() {WM_SIZE, 0, 0, 0, AFX_THUNK(_p->OnSize((UINT)_w, (short)LOWORD(_l), (short)HIWORD(_l)))},
#define ON_WM_MOVE() {WM_MOVE, 0, 0, 0, AFX_THUNK(_p->OnMove((short)LOWORD(_l), (short)HIWORD(_l)))},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, AFX_THUNK(_p->OnTimer((UINT_PTR)_w))},
#define ON_WM_SHOWWINDOW() {WM_SHOWWINDOW, 0, 0, 0, AFX_THUNK(_p->OnShowWindow((BOOL)_w, (UINT)_l))},
#define ON_WM_CTLCOLOR() \
  {WM_CTLCOLOR, 0, 0, 0, AFX_THUNK(*_r = reinterpret_cast<LRESULT>(_p->OnCtlColor(reinterpret_cast<ui::CtlColorArgs*>(_l)->pDC, reinterpret_cast<ui::CtlColorArgs*>(_l)->pWnd, reinterpret_cast<ui::CtlColorArgs*>(_l)->nCtlColor)))},
#define ON_WM_ERASEBKGND() {WM_ERASEBKGND, 0, 0, 0, AFX_THUNK(*_r = _p->OnEraseBkgnd(reinterpret_cast<CDC*>(_l)))},
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, 0, AFX_THUNK(_p->OnLButtonDown((UINT)_w, CPoint((short)LOWORD(_l), (short)HIWORD(_l))))},
#define ON_WM_LBUTTONUP() {WM_LBUTTONUP, 0, 0, 0, AFX_THUNK(_p->OnLButtonUp((UINT)_w, CPoint((short)LOWORD(_l), (short)HIWORD(_l))))},
#define ON_WM_LBUTTONDBLCLK() {WM_LBUTTONDBLCLK, 0, 0, 0, AFX_THUNK(_p->OnLButtonDblClk((UINT)_w, CPoint((short)LOWORD(_l), (short)HIWORD(_l))))},
#define ON_WM_MBUTTONDOWN() {WM_MBUTTONDOWN, 0, 0, 0, AFX_THUNK(_p->OnMButtonDown((UINT)_w, CPoint((short)LOWORD(_l), (short)HIWORD(_l))))},
#define ON_WM_MBUTTONUP() {WM_MBUTTONUP, 0, 0, 0, AFX_THUNK(_p->OnMButtonUp((UINT)_w, CPoint((short)LOWORD(_l), (short)HIWORD(_l))))},
#define ON_WM_MOUSEMOVE() {WM_MOUSEMOVE, 0, 0, 0, AFX_THUNK(_p->OnMouseMove((UINT)_w, CPoint((short)LOWORD(_l), (short)HIWORD(_l))))},
/// The point of a wheel message is in screen pixels.
#define ON_WM_MOUSEWHEEL() \
  {WM_MOUSEWHEEL, 0, 0, 0, AFX_THUNK(*_r = _p->OnMouseWheel(GET_KEYSTATE_WPARAM(_w), GET_WHEEL_DELTA_WPARAM(_w), CPoint((short)LOWORD(_l), (short)HIWORD(_l))))},
#define ON_WM_SETCURSOR() \
  {WM_SETCURSOR, 0, 0, 0, AFX_THUNK(*_r = _p->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(_w)), LOWORD(_l), HIWORD(_l)))},
#define ON_WM_HSCROLL() {WM_HSCROLL, 0, 0, 0, AFX_THUNK(_p->OnHScroll(LOWORD(_w), HIWORD(_w), reinterpret_cast<CScrollBar*>(_l)))},
#define ON_WM_VSCROLL() {WM_VSCROLL, 0, 0, 0, AFX_THUNK(_p->OnVScroll(LOWORD(_w), HIWORD(_w), reinterpret_cast<CScrollBar*>(_l)))},
#define ON_WM_MEASUREITEM_REFLECT() \
  {WM_REFLECT_BASE + 0x002C, 0, 0, 0, AFX_THUNK(_p->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(_l)))},

namespace ui {
/// Arguments of WM_CTLCOLOR as the class library hands them to OnCtlColor.
struct CtlColorArgs {
  CDC* pDC;
  CWnd* pWnd;
  UINT nCtlColor;
};
struct WndState;
}  // namespace ui

/// Base of every object that receives messages through a message map.
class CCmdTarget : public CObject {
 public:
  virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }
  /// Runs the first matching entry of this object's maps (most derived first).
  BOOL DispatchMessageMap(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
};

/// RedrawWindow flags.
#define RDW_INVALIDATE 0x0001
#define RDW_ERASE 0x0004
#define RDW_UPDATENOW 0x0100

/// A window. Its state lives with its handle; the object is a view of it.
class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  /// The permanent object of a handle, or a temporary wrapper owned by the window.
  static CWnd* FromHandle(HWND hWnd);
  static CWnd* FromHandlePermanent(HWND hWnd);
  BOOL Attach(HWND hWnd);
  HWND Detach();
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  BOOL SubclassWindow(HWND hWnd);

  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                      CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
  virtual BOOL DestroyWindow();

  // Text, state, geometry.
  void SetWindowText(LPCTSTR lpszString);
  int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  BOOL IsWindow() const;
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  void GetWindowRect(LPRECT lpRect) const;
  void GetClientRect(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;
  void ClientToScreen(LPPOINT lpPoint) const;
  void ClientToScreen(LPRECT lpRect) const;
  void CenterWindow(CWnd* pAlternateOwner = nullptr);
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  /// The window's font (a CFont; null: the default).
  void SetFont(CObject* pFont, BOOL bRedraw = TRUE);
  CFont* GetFont() const;
  CWnd* SetFocus();
  static CWnd* GetFocus();
  CWnd* SetActiveWindow();
  BOOL SetForegroundWindow();
  void BringWindowToTop();
  void SetIcon(HICON hIcon, BOOL bBigIcon) {}

  // Relations.
  CWnd* GetParent() const;
  CWnd* GetOwner() const { return GetParent(); }
  CWnd* SetParent(CWnd* pWndNewParent);
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int nID);
  /// Control of this window by id; a control not yet known is created on first use.
  CWnd* GetDlgItem(int nID) const;
  void GetDlgItem(int nID, HWND* phWnd) const;

  // Dialog-item helpers.
  void SetDlgItemText(int nID, LPCTSTR lpszString);
  int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
  int GetDlgItemText(int nID, CString& rString) const;
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
  void CheckDlgButton(int nIDButton, UINT nCheck);
  UINT IsDlgButtonChecked(int nIDButton) const;
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);

  // Messages.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  /// Headless: dispatched at once, like SendMessage.
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual BOOL PreTranslateMessage(MSG* pMsg) { return FALSE; }
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  LRESULT Default();

  // Painting.
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void UpdateWindow();
  /// Headless every flag repaints the window at once.
  BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, void* prgnUpdate = nullptr, UINT flags = 0);
  CDC* GetDC();
  int ReleaseDC(CDC* pDC);

  // Timers (recorded; a headless host never fires them on its own).
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
  BOOL KillTimer(UINT_PTR nIDEvent);

  // Data exchange.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX) {}

  // Default handlers (derived classes call them for default processing).
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct) { return 0; }
  afx_msg void OnPaint();
  afx_msg void OnClose();
  afx_msg void OnDestroy() {}
  afx_msg void OnSize(UINT nType, int cx, int cy) {}
  afx_msg void OnMove(int x, int y) {}
  afx_msg void OnTimer(UINT_PTR nIDEvent) {}
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus) {}
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) { return nullptr; }
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return TRUE; }
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point) { Default(); }
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point) {}
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point) {}
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {}
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {}
  virtual void PostNcDestroy() {}

  /// State of this window (null before Create).
  ui::WndState* State() const;

 protected:
  /// Creates the handle and state, and links this object to it.
  BOOL CreateState(int kind, LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* pParent, UINT nID);
  virtual void OnFinalDestroy();
  const MSG* m_pCurrentMsg = nullptr;
  friend class CDialog;
};

/// A scroll bar (only passed to scroll handlers).
class CScrollBar : public CWnd {};

// Win32 window functions on handles.
BOOL IsWindow(HWND hWnd);
HWND GetDlgItem(HWND hDlg, int nIDDlgItem);
HWND GetParent(HWND hWnd);
BOOL SetWindowTextW(HWND hWnd, LPCWSTR lpString);
int GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount);
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL ShowWindow(HWND hWnd, int nCmdShow);
BOOL IsWindowVisible(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);
BOOL DestroyWindow(HWND hWnd);
LRESULT SendMessageW(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessageW(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL MoveWindow(HWND hWnd, int x, int y, int w, int h, BOOL bRepaint);
HWND SetActiveWindow(HWND hWnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hWnd);
int GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount);
/// GCW_ATOM gives the class atom: 0x8002 for dialogs.
#define GCW_ATOM (-32)
ULONG_PTR GetClassLongPtrW(HWND hWnd, int nIndex);
/// A timer of a window (or, for a null window, of the thread: a new id is returned).
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);
inline LRESULT SendMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) { return SendMessageW(hWnd, msg, wParam, lParam); }
inline BOOL PostMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) { return PostMessageW(hWnd, msg, wParam, lParam); }
inline BOOL SetWindowText(HWND hWnd, LPCWSTR lpString) { return SetWindowTextW(hWnd, lpString); }
inline int GetWindowText(HWND hWnd, LPWSTR lpString, int nMaxCount) { return GetWindowTextW(hWnd, lpString, nMaxCount); }
