#pragma once
// Docking bars of the host's panel library: a bar holds one page (a modeless dialog) or one
// child window of a registered class. Headless: bars are windows with recorded settings.
#include "ui/CWnd.h"

/// Close handler of a bar: called once when the bar closes; may delete the bar. Returns 1.
using QCloseHandler = int (*)();
/// Asked before a bar closes; 0 keeps it open.
using QInquireCloseHandler = int (*)();

/// A floating or docked bar of the host frame.
class QControlBar : public CWnd {
 public:
  QControlBar() = default;
  /// Creates the bar's window (hidden until QShowControlBar or SetChildDialog).
  BOOL Create(LPCTSTR lpszTitle, CWnd* pParentWnd, DWORD dwStyle = 0, HICON hIcon = nullptr, LPVOID pExtra = nullptr);
  /// Places an existing modeless dialog into the bar and shows both; fit 1 sizes the page to the bar.
  BOOL SetChildDialog(CWnd* pDialog, int nFit, LPVOID pReserved);
  CWnd* GetChildDialog() const { return CWnd::FromHandle(m_hChild); }
  /// Dock zone of the bar (the host's numbers, e.g. 2 tool panel, 4 result panel).
  void SetZonalStamp(int nZone) { m_nZonalStamp = nZone; }
  int GetZonalStamp() const { return m_nZonalStamp; }
  void SetCloseHandler(QCloseHandler pfn) { m_pfnClose = pfn; }
  QCloseHandler GetCloseHandler() const { return m_pfnClose; }
  void SetInquireCloseHandler(QInquireCloseHandler pfn) { m_pfnInquireClose = pfn; }
  void SetWndManager(CWnd* pManager) { m_pManager = pManager; }
  CWnd* GetWndManager() const { return m_pManager; }
  void SetFreeSize(int cx, int cy) { m_freeSize = CSize(cx, cy); }
  void SetFloatWndRect(const RECT& rect) { m_floatRect = CRect(rect); }
  /// Closes the bar: the inquire handler may refuse; then the bar hides and its close handler runs.
  BOOL CloseBar();

  /// Two further settings of the bar whose meaning belongs to the host (call sites give 0 and 2 or 6).
  int m_nSetting1 = 0;
  int m_nSetting2 = 0;
  /// Last floating mode (QFloatingUnmanagedWnd) and adjustment mode (QAdjustFloatWnd); -1 none.
  int m_nFloatingMode = -1;
  int m_nAdjustMode = -1;
  CSize m_freeSize;
  CRect m_floatRect;

 protected:
  HWND m_hChild = nullptr;
  int m_nZonalStamp = 0;
  QCloseHandler m_pfnClose = nullptr;
  QInquireCloseHandler m_pfnInquireClose = nullptr;
  CWnd* m_pManager = nullptr;
};

/// A child window of a docking bar, created by the host from a registered class name.
class QChildWnd : public CWnd {
 public:
  /// The host tells the window that its bar closes; nonzero lets it close.
  virtual int OnCloseNotify() { return 1; }
};

using QChildWndCreator = QChildWnd* (*)();
/// Registers a creatable child-window class by name.
BOOL QAddWindowClass(LPCTSTR lpszName, QChildWndCreator pfnCreate);
/// The bar that holds a window (a page or a child window), or null.
QControlBar* QGetControlBar(CWnd* pWnd);

namespace ui {
/// The host's layout needs a registered panel: creates a bar titled with the class name and
/// the child window inside it (WM_CREATE runs); null when the name is not registered.
QChildWnd* CreateRegisteredWindow(LPCTSTR lpszName, CWnd* pFrame);
}  // namespace ui
