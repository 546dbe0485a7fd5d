/*
 * Hosts the preview drawing in a child window and keeps it current from a successful Create until
 * the window goes. WindowProc tracks Ctrl, which decides the view command a middle click starts;
 * the wheel is repacked as message parameters for the zoom command. The cursor state follows the
 * picking flag.
 */
#include "import/V_Wnd_ImportDwg.h"

#include "w3n/w3nInterfaceMgr.h"

namespace {
constexpr UINT kCtrlKey = 17;
constexpr UINT kKeyUp = 0x0101;  // WM_KEYUP
}  // namespace

BEGIN_MESSAGE_MAP(V_Wnd_ImportDwg, CWnd)
  ON_WM_MBUTTONDOWN()
  ON_WM_MOUSEWHEEL()
  ON_WM_SETCURSOR()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

V_Wnd_ImportDwg::V_Wnd_ImportDwg() = default;

// Covers a window deleted without DestroyWindow.
V_Wnd_ImportDwg::~V_Wnd_ImportDwg() { m_current.reset(); }

BOOL V_Wnd_ImportDwg::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                             CWnd* pParentWnd, UINT nID, void* pContext) {
  if (!CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext)) return FALSE;
  // Taken only once the window exists, so a failed Create leaves the current drawing unchanged.
  m_current = std::make_unique<drawing::ScopedCurrent>(m_drawing);
  return TRUE;
}

BOOL V_Wnd_ImportDwg::DestroyWindow() {
  // The model's drawing is current again once the preview is gone.
  m_current.reset();
  return CWnd::DestroyWindow();
}

LRESULT V_Wnd_ImportDwg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if ((message == WM_KEYDOWN || message == kKeyUp) && wParam == kCtrlKey) m_bCtrlDown = message == WM_KEYDOWN ? 1 : 0;
  return CWnd::WindowProc(message, wParam, lParam);
}

void V_Wnd_ImportDwg::OnMButtonDown(UINT, CPoint) {
  SetFocus();
  if (m_bCtrlDown) w3nInterfaceMgr::RunCmdFromName(L"orbit", 1, 1);
  else w3nInterfaceMgr::RunCmdFromName(L"PanView", 0, 0);
}

BOOL V_Wnd_ImportDwg::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  ScreenToClient(&pt);
  // Delta -120 without keys gives 0xFF880000; the unsigned short cast stops the sign spreading.
  const auto first = static_cast<WPARAM>((static_cast<unsigned>(static_cast<unsigned short>(zDelta)) << 16) |
                                         (nFlags & 0xFFFFu));
  const auto second = static_cast<LPARAM>((static_cast<unsigned>(pt.y & 0xFFFF) << 16) | static_cast<unsigned>(pt.x & 0xFFFF));
  w3nInterfaceMgr::RunCmdFromName(L"ZoomView", first, second);
  return FALSE;
}

BOOL V_Wnd_ImportDwg::OnSetCursor(CWnd*, UINT, UINT) {
  if (m_bPicking) {
    m_nCursor = 1;
    m_bHadCross = true;
    return TRUE;
  }
  // After the first pick the arrow state stays until the next one.
  if (m_bHadCross) {
    m_nCursor = 2;
    return TRUE;
  }
  return FALSE;
}

BOOL V_Wnd_ImportDwg::OnEraseBkgnd(CDC*) { return TRUE; }
