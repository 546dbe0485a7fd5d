#pragma once
// The web-browser control of a dialog, headless: navigating records the address and logs
// "[browser] navigate ADDRESS"; nothing is shown or loaded.
#include "ui/CWnd.h"

/// Class id of the system web-browser control.
#define CLSID_WEBBROWSER_TEXT L"{8856F961-340A-11D0-A96B-00C04FD705A2}"

class CWebBrowser : public CWnd {
 public:
  /// Creates the control window (class id above) as a child of the parent.
  BOOL Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  /// Goes to the address; the four optional arguments are not used.
  void Navigate(LPCTSTR URL, void* Flags = nullptr, void* TargetFrameName = nullptr, void* PostData = nullptr,
                void* Headers = nullptr);
  /// The last address navigated to ("" before the first).
  CString GetLocationURL() const;
  /// Navigations of this control since it was created.
  int NavigateCount() const;
};
