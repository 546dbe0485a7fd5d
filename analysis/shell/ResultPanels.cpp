/*
 * Keeps two floating panel slots, one for results and one for tools, each made of a bar, the
 * dialog docked in it and two kind numbers. A request enters through ShowResultPanel or
 * ShowToolPanel, which compares it with the kind shown, closes the old pair, builds the new dialog
 * through the matching Create function and floats the bar. A dialog that closes itself goes
 * through a Retire function instead, which parks the object until a later creation, retirement or
 * reset. Two further functions carry option values between the drawer, the tool dialog and the
 * result dialog.
 */
#include "shell/ResultPanels.h"

#include <initializer_list>

#include "drawing/CZiziRedave.h"
#include "session/AnalysisDriverState.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "session/AnalysisStatus.h"
#include "shell/AttributePanels.h"
#include "shell/BearingPanels.h"
#include "shell/CdlgFeaWarning.h"
#include "shell/CheckPanels.h"
#include "shell/DisplayPanels.h"
#include "shell/LayerPanels.h"
#include "shell/LoadCasePanels.h"
#include "shell/OutputDialogs.h"
#include "shell/RebarPanels.h"
#include "shell/WaterproofPanels.h"
#include "shell/ForcePanels.h"
#include "shell/SlabGroupPanel.h"
#include "session/ViewState.h"
#include "ui/CDialog.h"
#include "ui/QControlBar.h"

QControlBar* g_pResultBar = nullptr;
CDialog* g_pResultDlg = nullptr;
int g_nResultPanelKind = -1;
// Compared with the next request to decide whether to rebuild. Because -1 is no real kind, a first
// request, even one for kind 0, takes the close-and-build branch.
int g_nResultPanelShown = -1;
QControlBar* g_pToolBar = nullptr;
CDialog* g_pToolDlg = nullptr;
int g_nToolPanelKind = -1;
int g_nToolPanelShown = -1;

namespace {

// Takes both pointers by reference, so the caller's globals end up null and a second call does
// nothing. A window that is already gone is skipped, but its C++ object is still deleted.
void DestroyPanelBar(QControlBar*& bar, CDialog*& dlg) {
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

// Each slot owns at most one dialog whose window has been destroyed but whose own handler may
// still be running.
CDialog* s_pRetiredResultPanel = nullptr;
CDialog* s_pRetiredToolPanel = nullptr;

void DeleteRetiredPanel(CDialog*& retired) {
  delete retired;
  retired = nullptr;
}
void DeleteRetiredResultPanel() { DeleteRetiredPanel(s_pRetiredResultPanel); }
void DeleteRetiredToolPanel() { DeleteRetiredPanel(s_pRetiredToolPanel); }

// The panel's window goes at once; the object lives until the next retirement or opening, so a
// panel may retire itself from its own handler.
void RetirePanel(CDialog*& current, CDialog*& retired) {
  if (current == nullptr) return;
  // The previous occupant is freed first, since overwriting the slot would leak it.
  DeleteRetiredPanel(retired);
  retired = current;
  // Cleared before the window goes, so code run by the destruction finds no current panel, and a
  // later DestroyPanelBar cannot delete the same object again.
  current = nullptr;
  if (retired->GetSafeHwnd() != nullptr) retired->DestroyWindow();
}

}  // namespace

// A bar just built floats unmanaged; its parent window is shown and repainted at once.
static void FloatNewBar(QControlBar* bar, int adjust) {
  QFloatingUnmanagedWnd(bar, 0);
  QAdjustFloatWnd(bar, adjust);
  if (CWnd* parent = bar->GetParent()) {
    parent->ShowWindow(SW_SHOW);
    parent->UpdateWindow();
  }
}

void RetireResultPanel() { RetirePanel(g_pResultDlg, s_pRetiredResultPanel); }

void CloseResultPanel() {
  // The range dialog belongs to the result panel, so it is closed while that panel still exists.
  CloseContourRangeDialog();
  DestroyPanelBar(g_pResultBar, g_pResultDlg);
}

void CloseToolPanel() { DestroyPanelBar(g_pToolBar, g_pToolDlg); }

// Overwrites `bar` and `current` without freeing them, so callers close the old pair first. After
// a false return the caller's panel pointer is dead and both references keep their former values;
// after true, `current` owns the dialog.
bool DockPanel(CDialog* panel, UINT idTemplate, QControlBar*& bar, CDialog*& current, int zone) {
  if (!panel->Create(idTemplate, QGetMainCWnd())) {
    delete panel;
    return false;
  }
  bar = new QControlBar();
  bar->Create(L"", QGetMainCWnd());
  bar->SetChildDialog(panel, 1, nullptr);
  bar->SetZonalStamp(zone);
  current = panel;
  return true;
}

void RetireToolPanel() { RetirePanel(g_pToolDlg, s_pRetiredToolPanel); }

CDialog* CreateToolPanel(int kind) {
  CloseToolPanel();
  // Frees a dialog that retired itself earlier. A handler that retired its own panel must not
  // touch its members once control has passed through here.
  DeleteRetiredToolPanel();
  CDialog* panel = nullptr;
  switch (kind) {
    case 1:
      panel = new CDlgDrawOption();
      break;
    case 2:
      // ShowToolPanel floats g_pToolBar after a non-null result, so this call has to have set that
      // bar, as DockPanel does for the other kinds.
      return CreateSearchPanel();
    case 3:
      panel = new CDlgLayerOption();
      break;
    default:
      return nullptr;
  }
  return DockPanel(panel, panel->m_nIDTemplate, g_pToolBar, g_pToolDlg, 2) ? panel : nullptr;
}

CDialog* CreateResultPanel(int kind) {
  CloseResultPanel();
  DeleteRetiredResultPanel();
  CResultPanelBase* panel = nullptr;
  switch (kind) {
    case 1:
      panel = new CDlgBaseModelOption();
      break;
    case 2:
    case 3:
      panel = new CDlgMeshGrid();
      break;
    case 7:
    case 8:
      panel = new CDlgLoadCase();
      break;
    case 13:
    case 14:
    case 15:
      panel = new CDlgFanli();
      break;
    case 16:
      panel = NewBearingPanel();
      break;
    case 17:
    case 21:
      panel = new CDlgNeili();
      break;
    case 18:
    case 22:
      panel = new CDlgNLBL();
      break;
    case 19:
    case 20:
    case 23:
    case 24:
      panel = new CDlgSlabNL();
      break;
    case 25:
      panel = new CDlgSettle();
      break;
    case 26:
      panel = new CDlgPunch();
      break;
    case 4:
      panel = new CDlgFeaPlateThick();
      break;
    case 5:
      panel = new CDlgRfGrade();
      break;
    case 6:
      panel = new CDlgRebarAngle();
      break;
    case 9:
      panel = new CDlgSoilK();
      break;
    case 10:
      panel = new CDlgPileK();
      break;
    case 11:
      panel = new CDlgFeaPlateLoad();
      break;
    case 12:
      panel = new CDlgSoilG();
      break;
    case 34:
      panel = new CDlgSlabGroup();
      break;
    case 27:
      panel = new CDlgCenterCheck();
      break;
    case 28:
    case 29: {
      auto* steel = new CDlgPeijin();
      // Set before docking, so the choice is in place when the window is created: kind 28 gives 0
      // and kind 29 gives 1.
      steel->m_nModelSel = kind == 29 ? 1 : 0;
      panel = steel;
      break;
    }
    case 30:
      panel = new CDlgTxtResult();
      break;
    case 31:
      panel = new CDlgFsbDesign();
      break;
    case 32:
    case 33:
      panel = new CDlgDisShape();
      break;
    default:
      return nullptr;
  }
  if (!DockPanel(panel, panel->m_nIDTemplate, g_pResultBar, g_pResultDlg, 4)) return nullptr;
  // These steps come after docking because they work on a created window, as the GetDlgItem call
  // does. Each static_cast relies on the first switch having built that class for the same kind,
  // so the two switches must change together.
  switch (kind) {
    case 2:
    case 3:
      if (CWnd* solid = panel->GetDlgItem(15020)) solid->EnableWindow(kind == 3 ? TRUE : FALSE);
      break;
    case 7:
    case 8:
      static_cast<CDlgLoadCase*>(panel)->SetMode(kind - 7);
      break;
    case 13:
    case 14:
    case 15:
      static_cast<CDlgFanli*>(panel)->SetMode(kind - 13);
      break;
    case 17:
    case 21:
      static_cast<CDlgNeili*>(panel)->OpenFor(kind == 17 ? 0 : 1);
      break;
    case 18:
    case 22:
      static_cast<CDlgNLBL*>(panel)->OpenFor(kind == 18 ? 0 : 1);
      break;
    case 19:
    case 20:
      static_cast<CDlgSlabNL*>(panel)->SetKind(kind - 19);
      break;
    case 23:
    case 24:
      // Continues the numbering that kinds 19 and 20 start with 0 and 1: 23 - 21 = 2 and 24 - 21 =
      // 3.
      static_cast<CDlgSlabNL*>(panel)->SetKind(kind - 21);
      break;
    case 27:
      static_cast<CDlgCenterCheck*>(panel)->OpenForCheck();
      break;
    case 32:
    case 33:
      static_cast<CDlgDisShape*>(panel)->OpenShape(kind - 32);
      break;
    default:
      break;
  }
  return panel;
}

void ShowResultPanel(int kind) {
  if (g_pResultBar != nullptr && g_pResultBar->GetSafeHwnd() != nullptr && !QIsVisible(g_pResultBar))
    QShowControlBar(g_pResultBar);
  g_nResultPanelKind = kind;
  if (kind != g_nResultPanelShown) {
    CloseResultPanel();
    // Recorded before building, so code run while the panel opens already sees the new kind. It
    // also stays recorded when no panel results, and repeating the same request then builds
    // nothing.
    g_nResultPanelShown = kind;
    if (kind == 0) g_nResultPanelKind = 0;
    if (kind != 0 && CreateResultPanel(kind) != nullptr) FloatNewBar(g_pResultBar, 1);
  }
  QEnsureFloatingVisual();
}

namespace {

bool ResultKindIn(std::initializer_list<int> kinds) {
  for (int k : kinds)
    if (k == g_nResultPanelShown) return true;
  return false;
}

// Result panels whose draw-option block mirrors the layer flags.
bool ResultPanelShowsLayers() { return ResultKindIn({13, 14, 15, 16, 18, 22, 19, 20, 23, 24, 25, 28, 29, 31}); }

}  // namespace

void RefreshOptionPanel() {
  if (g_pResultDlg == nullptr || g_pToolDlg == nullptr || g_pToolDlg->GetSafeHwnd() == nullptr) return;
  auto* option = dynamic_cast<COptionPanelExchange*>(g_pToolDlg);
  if (option == nullptr) return;
  // The tool panel decides which half is reloaded and the result kind decides whether it is.
  // Result kind 17 is reloaded beside tool 1 but not beside tool 3, while kind 19 is the reverse.
  if (g_nToolPanelShown == 1 && ResultKindIn({13, 14, 15, 16, 17, 21, 18, 22}))
    option->ExchangeDrawOptions(0);
  else if (g_nToolPanelShown == 3 && ResultPanelShowsLayers())
    option->ExchangeLayerFlags(0);
}

void SyncResultPanelFromOptions() {
  auto* panel = dynamic_cast<CResultPanelBase*>(g_pResultDlg);
  if (panel == nullptr || g_pDrawer == nullptr || panel->GetSafeHwnd() == nullptr || g_pToolDlg == nullptr) return;
  if (g_nToolPanelShown == 1) {
    // Beside the drawing options: the beam style, and the contour forms of the draw state.
    const CBasePrinter& p = *g_pDrawer->printer;
    if (ResultKindIn({13, 14, 15, 16, 18, 22})) {
      panel->m_nIsolines = p.bIsoline;
      panel->m_nIsolineValues = p.bIsolineValue;
      panel->m_nCloud = p.bCloud;
    } else if (!ResultKindIn({17, 21})) {
      return;
    }
    panel->m_nBeamStyle = g_pDrawer->nBeamDrawStyle;
    panel->UpdateData(FALSE);
    return;
  }
  if (g_nToolPanelShown != 3) return;
  const CBaseLayer& l = *g_pDrawer->layer;
  const bool shape = ResultKindIn({32, 33});
  if (!shape && !ResultPanelShowsLayers()) return;
  panel->m_nEdges = l.nShowPlateElements;
  panel->m_nValues = l.nShowValues1;
  panel->m_nCloud = l.nShowCloud;
  // Kinds 32 and 33 take edges, values and cloud, and keep their own isoline members.
  if (!shape) {
    panel->m_nIsolines = l.nShowIsolines;
    panel->m_nIsolineValues = l.nShowIsolineValues;
  }
  panel->UpdateData(FALSE);
}

void ShowToolPanel(int kind) {
  if (g_pToolBar != nullptr && g_pToolBar->GetSafeHwnd() != nullptr && !QIsVisible(g_pToolBar))
    QShowControlBar(g_pToolBar);
  g_nToolPanelKind = kind;
  if (kind == g_nToolPanelShown) return;
  CloseToolPanel();
  g_nToolPanelShown = kind;
  if (kind == 0) g_nToolPanelKind = 0;
  if (kind != 0 && CreateToolPanel(kind) != nullptr) FloatNewBar(g_pToolBar, 0);
  QEnsureFloatingVisual();
}

// Deletes live and retired dialogs at once, unlike the Retire functions, so a panel must not use
// it on itself from a running handler. Setting the shown kinds back to -1 makes the next request
// build afresh.
void ResetResultPanels() {
  CloseResultPanel();
  DeleteRetiredResultPanel();
  CloseToolPanel();
  DeleteRetiredToolPanel();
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
  // The stored state is not cleared here, so one saved view can be restored repeatedly.
  if (g_SavedViewState.bStored == 0) {
    GraphicFunc::SetW3nRendMode(1);
    CommandFunc::Zoome();
    return 0;
  }
  // The graphics layer has no camera: the saved view is its render mode.
  GraphicFunc::SetW3nRendMode(g_SavedViewState.nRendMode);
  return 1;
}

