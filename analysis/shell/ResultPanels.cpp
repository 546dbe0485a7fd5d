#include "shell/ResultPanels.h"

#include "fea/AnalysisDriverState.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "shell/AnalysisStatus.h"
#include "shell/CdlgFeaWarning.h"
#include "shell/ViewState.h"
#include "ui/CDialog.h"
#include "ui/QControlBar.h"

QControlBar* g_pResultBar = nullptr;
CDialog* g_pResultDlg = nullptr;
int g_nResultPanelKind = -1;
int g_nResultPanelShown = -1;
QControlBar* g_pToolBar = nullptr;
CDialog* g_pToolDlg = nullptr;
int g_nToolPanelKind = -1;
int g_nToolPanelShown = -1;

CdlgFeaWarning* g_pFeaWarning1 = nullptr;
CdlgFeaWarning* g_pFeaWarning2 = nullptr;

namespace {

void ClosePanel(QControlBar*& bar, CDialog*& dlg) {
  if (bar != nullptr) {
    if (bar->GetSafeHwnd() != nullptr) {
      QCloseWindow(bar);
      bar->DestroyWindow();
    }
    delete bar;
    bar = nullptr;
  }
  if (dlg != nullptr) {
    if (dlg->GetSafeHwnd() != nullptr) dlg->DestroyWindow();
    delete dlg;
    dlg = nullptr;
  }
}

}  // namespace

void CloseResultPanel() {
  CloseContourRangeDialog();
  ClosePanel(g_pResultBar, g_pResultDlg);
}

void CloseToolPanel() { ClosePanel(g_pToolBar, g_pToolDlg); }

void ShowResultPanel(int kind) {
  g_nResultPanelKind = kind;
  if (kind == g_nResultPanelShown) return;
  CloseResultPanel();
  g_nResultPanelShown = kind;
  if (kind == 0) g_nResultPanelKind = 0;
}

void ShowToolPanel(int kind) {
  g_nToolPanelKind = kind;
  if (kind == g_nToolPanelShown) return;
  CloseToolPanel();
  g_nToolPanelShown = kind;
  if (kind == 0) g_nToolPanelKind = 0;
}

void ResetResultPanels() {
  CloseResultPanel();
  CloseToolPanel();
  g_bDataGenerated = 0;
  g_bMeshOk = 0;
  g_bAnalysisDone = 0;
  g_bModelChanged = 0;
  g_bRedrawAll = 0;
  g_bRunFromOptions = 0;
  g_bSuperBaseModel = 0;
  g_nResultPanelKind = -1;
  g_nResultPanelShown = -1;
  g_nToolPanelKind = -1;
  g_nToolPanelShown = -1;
  g_bRunAllStages = 1;
  g_bRecalcTitlePos = 1;
  for (int& s : g_nStageSwitches) s = 1;
}

int RestoreViewState() {
  if (g_SavedViewState.bStored == 0) {
    GraphicFunc::SetW3nRendMode(1);
    CommandFunc::RunCommand(L"zoomall");
    return 0;
  }
  GraphicFunc::SetW3nRendMode(g_SavedViewState.nRendMode);
  return 1;
}

void DeleteFeaWarnings() {
  delete g_pFeaWarning1;
  g_pFeaWarning1 = nullptr;
  delete g_pFeaWarning2;
  g_pFeaWarning2 = nullptr;
}
