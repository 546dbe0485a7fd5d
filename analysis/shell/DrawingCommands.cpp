/*
 * Prepares the result drawer for a chosen view and hands it the run of the current model. Punching
 * commands pass a kind number and a preset to ShowSavedDrawing, settlement commands apply a preset
 * and redraw directly, and spatial commands set the printer's flags themselves and use the contour
 * view. These three groups share g_pDrawer and g_pCurModel and do nothing while either is missing.
 * The export of reinforcement layers instead creates the model and drawer it lacks and destroys
 * the plugin's globals at its end, so pointers to them must not be kept across that call.
 */
#include "shell/DrawingCommands.h"

#include "drawing/CZiziRedave.h"
#include "drawing/CZudDrawer.h"
#include "shell/ResultDrawerSetup.h"
#include "session/AnalysisDriverState.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "io/ReinforceFiles.h"
#include "session/DriverEntries.h"
#include "session/PluginGlobals.h"
#include "drawing/SavedDrawings.h"
#include "io/AnalysisArchives.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "drawing/CBasePrinter.h"
#include "shell/ResultPanels.h"
#include "session/ViewState.h"
#include "session/AnalysisStatus.h"
#include "drawing/CBaseLayer.h"
#include "stages/PlateReboundRuns.h"
#include "members/pile/CSoilModel.h"
#include "stages/SettleRuns.h"
#include "stages/CurrentRun.h"
#include "shell/ForcePanels.h"
#include "shell/LoadCasePanels.h"
#include "hostapi/VezaHost.h"

void RedrawCurrentRun(CZiziRedave& d) {
  // The optional stays in this frame for the whole redraw, because the drawer gets only a pointer
  // into it. Without a run the drawer receives null and takes its empty paths, such as the
  // progress range of 100.
  const std::optional<RunContext> run = CurrentRunIfAny();
  d.RedrawResult(run ? &*run : nullptr);
}

void RedrawCurrentContourView(CZiziRedave& d, int withMembers) {
  const std::optional<RunContext> run = CurrentRunIfAny();
  d.RedrawContourView(run ? &*run : nullptr, withMembers);
}

namespace {
// The common path of the punching views that need no follow-up: plan mode is set first, then the
// drawing of that kind is shown with its preset.
void PunchView(int kind, void (*preset)(CBasePrinter&)) {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  SetPlanViewMode();
  ShowSavedDrawing(kind, preset);
}
}  // namespace

void Cmd_ColumnPunch() {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  SetPlanViewMode();
  // Results are saved only when ShowSavedDrawing returns non-zero, which is why this command does
  // not go through PunchView. The lambda captures nothing, so it converts to the plain function
  // pointer expected here.
  if (ShowSavedDrawing(601, [](CBasePrinter& s) { s.SetOption_ColumnPunch(); }) != 0) SaveDravoResult();
}
void Cmd_ColumnPierPunch() { PunchView(602, [](CBasePrinter& s) { s.SetOption_ColumnPierPunch(); }); }
void Cmd_BotPierReversePunch() { PunchView(603, [](CBasePrinter& s) { s.SetOption_BotPierReversePunch(); }); }
void Cmd_PilePunch() { PunchView(604, [](CBasePrinter& s) { s.SetOption_PilePunch(); }); }

void Cmd_DrawSoilR() { OpenReactionView(&CBasePrinter::SetOption_SoilR, 13); }
void Cmd_DrawPileR() { OpenReactionView(&CBasePrinter::SetOption_PileR, 14); }

namespace {
void SpatialView(int kind) {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr || g_pCurModel == nullptr) return;
  // A model without finite-element nodes stops here, before the view mode or any printer flag is
  // changed.
  if (g_pCurModel->m_aFeaPoint.GetSize() == 0) {
    AfxMessageBox(QGetLanguageCode() == 1 ? L"The base model of the project has no finite-element nodes!"
                                          : L"该工程基本模型的有限元节点数为0！",
                  MB_OK);
    return;
  }
  Set3DViewMode();
  if (kind == 950 && CheckSoilDataLoaded(g_pSoilModel) != 0) return;
  CBasePrinter& s = *d->printer;
  s.bCloud = 1;
  s.bIsoline = 0;
  d->layer->ShowAll();
  d->layer->nShowValues1 = 0;
  s.nModel = 0;
  s.bFeaPlate = 1;
  if (kind == 951) s.bFeaBeam = 1;
  s.nDrawKind = kind;
  // Kind 950 selects the quasi-permanent combination each time. Kind 951 keeps the result chosen
  // before and selects it only when nCurResult is negative, that is, when no result is current.
  if (kind == 950 || d->nCurResult < 0) d->GetQuasiComb(*g_pCurModel);
  d->nDecimals = 0;
  // The contour view does not look at this switch. It makes the next result view skip the mere
  // regeneration in NeedRedraw, since the contour view has replaced the drawing without touching
  // the saved settings.
  g_bRedrawAll = 1;
  RedrawCurrentContourView(*d, 0);
  ShowResultPanel(kind == 951 ? 32 : 33);
}
}  // namespace

namespace {
// Settlement views: nothing without geological data (the check says so); the settlement panel's
// contour switches after the preset.
bool SettleViewReady() { return g_pDrawer != nullptr && g_pCurModel != nullptr && CheckSoilDataLoaded(g_pSoilModel) == 0; }

void SettleContourView(void (CBasePrinter::*preset)()) {
  CZiziRedave* d = g_pDrawer;
  (d->printer.get()->*preset)();
  // The panel's three switches are written after the preset so that they override whatever it set
  // for them; the other way round the user's choice could be lost.
  d->printer->bCloud = g_nSettleCloud;
  d->printer->bIsoline = g_nSettleIsoline;
  d->printer->bIsolineValue = g_nSettleContour;
  RedrawCurrentRun(*d);
}
}  // namespace

void Cmd_DrawCjZud() {
  if (!SettleViewReady()) return;
  if (g_pCurModel != nullptr) BuildSettlePointList(*g_pCurModel, g_arrSettlePoint);
  // The redraw runs between building and clearing the point list, so the list is filled for this
  // one drawing only.
  SettleContourView(&CBasePrinter::SetOption_SettleZud);
  ClearSettlePointList(g_arrSettlePoint);
}

void Cmd_DrawAvgSettle() {
  if (!SettleViewReady()) return;
  g_pDrawer->printer->SetOption_AvgSettle();
  RedrawCurrentRun(*g_pDrawer);
}

void Cmd_DrawHuitanZud() {
  if (!SettleViewReady()) return;
  // The rebound values are calculated anew before each drawing. The readiness check above comes
  // first, because the calculation works on the current model and its soil data.
  CalcuAllPlateRebound(CurrentRunContext());
  SettleContourView(&CBasePrinter::SetOption_HuitanZud);
}

void Cmd_DrawHuitanPlusZud() {
  if (!SettleViewReady()) return;
  CalcuAllPlateReboundSettle(CurrentRunContext());
  SettleContourView(&CBasePrinter::SetOption_HuitanPlusZud);
}

void Cmd_SetSp() { SpatialView(950); }
void Cmd_DisSp() { SpatialView(951); }
void Cmd_Compress() { PunchView(607, [](CBasePrinter& s) { s.SetOption_Compress(); }); }

// Works from creating the layers, through loading the element data and clearing old entities, to
// drawing plates, texts and contours. Each of the four output pointers may be null;
// contourLayerIds must otherwise have room for 15 ids.
void DrawPjZudLayers(int layerIndex, std::uint64_t* textLayerId, std::uint64_t* plateLayerId,
                     std::uint64_t* contourLayerIds, std::uint64_t* legendLayerId) {
  if (g_pMainModel == nullptr) {
    CreateMainModel();
    NewFsbModel();
    CreateDrawer();
    ResetInputMonitor();
  }
  g_pCurModel = g_pMainModel;
  if (g_pDrawer == nullptr) CreateDrawer();
  CZiziRedave* d = g_pDrawer;
  if (d != nullptr && g_pCurModel != nullptr) {
    const RunContext run = CurrentRunContext();
    const DrawerRun bind(*d, &run);
    CBaseLayer& l = *d->layer;
    GraphicFunc::OpenCurrentDB(1);
    l.CreatePjZudLayers();
    GraphicFunc::CloseCurrentDB();
    LoadElementData();
    LoadPlateAsData(layerIndex);
    // The ids can be handed out only now, after CreatePjZudLayers has run.
    if (textLayerId != nullptr) *textLayerId = l.resultLayer;
    if (plateLayerId != nullptr) *plateLayerId = l.plateLayer;
    if (contourLayerIds != nullptr)
      for (int k = 0; k < 15; ++k) contourLayerIds[k] = l.contourLayer[k];
    if (legendLayerId != nullptr) *legendLayerId = l.legendLayer;
    GraphicFunc::OpenCurrentDB(1);
    // Entities of an earlier export are erased from 3 + 15 = 18 layers before anything new is
    // drawn, so repeated calls do not pile up texts and contours. An id of 0 is skipped.
    std::vector<std::uint64_t> cleared = {l.resultLayer, l.plateLayer, l.legendLayer};
    for (int k = 0; k < 15; ++k) cleared.push_back(contourLayerIds != nullptr ? contourLayerIds[k] : l.contourLayer[k]);
    for (std::uint64_t id : cleared) {
      if (id == 0) continue;
      huxSelection sel;
      GraphicFunc::FilterEntities(hucEntOnLayer(id), sel);
      for (int i = 0; i < sel.GetCount(); ++i) GraphicFunc::EraseEntity(sel.GetAt(i));
    }
    for (const CFeaPlate* p : run.model.m_aFeaPlate) {
      if (p == nullptr) continue;
      p->DrawPlate(d);
      if (layerIndex == 1 || layerIndex == 2)
        p->DrawRebarText(d);
      else
        p->DrawRebarTextTurned(d);
    }
    CommandFunc::InitProgressBar(QGetLanguageCode() == 1 ? L"Drawing" : L"正在绘图", 0, 100);
    CommandFunc::SetProgressBarPos(80);
    {
      CZudDrawer z(&run, d);
      // Isolines are switched on just before the contours are drawn, whatever the printer held
      // before.
      d->printer->bIsoline = 1;
      z.DrawPjContour();
    }
    for (std::uint64_t id : {l.plateLayer, l.resultLayer, l.contourLabelLayer})
      if (id != 0) GraphicFunc::SetLayerProperty(id, 1, 0);
    CommandFunc::SetProgressBarPos(100);
    CommandFunc::RestoreProgressBar();
    GraphicFunc::CloseCurrentDB();
  }
  // The block above has ended, so bind and run are gone before the drawer and model they refer to
  // are destroyed.
  DestroyPluginGlobals();
}

// The strong definition that replaces the weak one of DriverEntryDefaults.cpp. The layer ids are
// received and dropped, the second argument is ignored, and the result is 0 in every case.
int DrawPjZud(int index, double*) {
  std::uint64_t text = 0, plate = 0, legend = 0, contours[15] = {};
  DrawPjZudLayers(index, &text, &plate, contours, &legend);
  return 0;
}
