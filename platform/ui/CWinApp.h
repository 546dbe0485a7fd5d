#pragma once
// Application object of a plug-in library and the main window of the process.
#include "ui/CWnd.h"

/// One per library; constructed when the library loads. The plug-in loader runs InitInstance
/// of every application not yet initialised (AfxInitLoadedApps) and ExitInstance at unload.
class CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(LPCTSTR lpszAppName = nullptr);
  ~CWinApp() override;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }
  CString m_strAppName;
  CWnd* m_pMainWnd = nullptr;
  bool m_bInitialised = false;
};

/// The application object constructed last (the running plug-in's), or null.
CWinApp* AfxGetApp();
/// The host's main window (set by the host), else the application's main window.
CWnd* AfxGetMainWnd();
/// Runs InitInstance of each application object not yet initialised, in construction order;
/// returns how many ran. A FALSE from InitInstance is logged.
int AfxInitLoadedApps();
/// Runs ExitInstance of every initialised application object.
int AfxExitApps();

namespace ui {
/// The host registers its main frame here.
void SetMainWindow(CWnd* pMainWnd);
}  // namespace ui
