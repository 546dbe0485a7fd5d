#include "shell/CdravoApp.h"

BOOL CdravoApp::InitInstance() {
  CWinApp::InitInstance();
  return TRUE;
}

int CdravoApp::ExitInstance() { return CWinApp::ExitInstance(); }

namespace {
CdravoApp theApp;
}  // namespace

CdravoApp& GetDravoApp() { return theApp; }
