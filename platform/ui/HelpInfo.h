#pragma once
// Context help (F1): the WM_HELP message, its information block and its message-map entry.
#include "ui/CWnd.h"

#define VK_F1 0x70
#define WM_HELP 0x0053
#define HELPINFO_WINDOW 0x0001

/// What F1 was pressed on: the control (or window) with the focus and the cursor position.
struct HELPINFO {
  UINT cbSize = sizeof(HELPINFO);
  int iContextType = HELPINFO_WINDOW;
  int iCtrlId = 0;
  HANDLE hItemHandle = nullptr;
  DWORD_PTR dwContextId = 0;
  POINT MousePos{};
};
using LPHELPINFO = HELPINFO*;

/// Handler `BOOL OnHelpInfo(HELPINFO*)` of WM_HELP.
#define ON_WM_HELPINFO() {WM_HELP, 0, 0, 0, AFX_THUNK(*_r = _p->OnHelpInfo(reinterpret_cast<HELPINFO*>(_l)))},

namespace ui {
/// Default help processing of a window: WM_HELP goes on to the dialog that holds it (none: nothing).
BOOL DefaultHelpInfo(CWnd* pWnd, HELPINFO* pHelpInfo);
/// The cursor: the dialog driver puts it on the control that F1 is pressed on.
POINT CursorPos();
/// The window under the cursor; null when it is gone.
HWND WindowUnderCursor();
}  // namespace ui
