#include "ui/CWinApp.h"

#include "winapi/Headless.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CWinApp*>& Apps() {
  static auto* apps = new std::vector<CWinApp*>;
  return *apps;
}

CWnd* g_mainWindow = nullptr;

}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName ? lpszAppName : L"") { Apps().push_back(this); }

CWinApp::~CWinApp() { std::erase(Apps(), this); }

CWinApp* AfxGetApp() { return Apps().empty() ? nullptr : Apps().back(); }

CWnd* AfxGetMainWnd() {
  if (g_mainWindow) return g_mainWindow;
  CWinApp* app = AfxGetApp();
  return app ? app->m_pMainWnd : nullptr;
}

int AfxInitLoadedApps() {
  int ran = 0;
  std::vector<CWinApp*> apps = Apps();
  for (CWinApp* app : apps) {
    if (app->m_bInitialised) continue;
    app->m_bInitialised = true;
    ++ran;
    if (!app->InitInstance()) headless::Log(L"[app] InitInstance failed: " + std::wstring(app->m_strAppName.GetString()));
  }
  return ran;
}

int AfxExitApps() {
  int ran = 0;
  std::vector<CWinApp*> apps = Apps();
  for (auto it = apps.rbegin(); it != apps.rend(); ++it) {
    if (!(*it)->m_bInitialised) continue;
    (*it)->m_bInitialised = false;
    (*it)->ExitInstance();
    ++ran;
  }
  return ran;
}

namespace ui {
void SetMainWindow(CWnd* pMainWnd) { g_mainWindow = pMainWnd; }
}  // namespace ui
