#pragma once
// Application object of the modelling plug-in: one static instance, built when the library loads.
#include "ui/CWinApp.h"

class CdravoApp : public CWinApp {
 public:
  CdravoApp() : CWinApp(nullptr) {}
  BOOL InitInstance() override;
  int ExitInstance() override;
};

/// The plug-in's application object.
CdravoApp& GetDravoApp();
