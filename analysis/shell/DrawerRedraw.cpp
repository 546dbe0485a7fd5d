// The result drawer's draw cycle: the redraw of the session's view (its redraw and abort switches, the
// saved drawing's file, the hover monitor) and the spatial contour view.
#include <filesystem>

#include "drawing/CDrawTitle.h"
#include "drawing/CZiziRedave.h"
#include "drawing/CZudDrawer.h"
#include "drawing/SavedDrawings.h"
#include "shell/huxInputPointMoniter_Com.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "session/AnalysisStatus.h"
#include "shell/ResultDrawerSetup.h"
#include "review/CjRunScope.h"

// Decides whether the caller has to draw, by comparing the printer's settings and the current
// result's number and kind with the copies kept from the last drawing. Returns 1 for a new drawing
// and 0 when the one on screen or a saved file serves. With g_bRedrawAll at 0, an unchanged view
// is only regenerated.
int CZiziRedave::NeedRedraw() {
  const bool sameState = (*printer == *savedPrinter) != 0;
  const bool sameSel = nCurResult == savedNumber && nCurResultKind == savedSet;
  if (g_bRedrawAll == 0) {
    if (sameSel && sameState) {
      GraphicFunc::Regen();
      return 0;
    }
    savedNumber = nCurResult;
    savedSet = nCurResultKind;
    *savedPrinter = *printer;
    return 1;
  }
  const CString file = SavedDrawingPath(printer->nDrawKind);
  if (!file.IsEmpty()) {
    if (!sameState) {
      *savedPrinter = *printer;
      return 1;
    }
    // The file is tried only while the settings equal the saved ones. When it opens, this method
    // leaves g_bRedrawAll set, so the next call comes through this branch again.
    if (OpenResultDrawingFile(file) != 0) {
      InsertRefDrawing();
      return 0;
    }
  }
  *savedPrinter = *printer;
  savedNumber = nCurResult;
  savedSet = nCurResultKind;
  g_bRedrawAll = 0;
  return 1;
}

namespace {
// Weighs the members to draw into a bar length, with each m_aDuji entry counted twice and a floor
// of 100. With 30, 20, 10, 0 and 5 entries the sum is 30 + 40 + 10 + 0 + 5 = 85, so 100 is
// returned; no run gives 100 as well.
int DrawerProgressRange(const RunContext* run) {
  if (run == nullptr) return 100;
  const CBaseModel* m = &run->model;
  const int n = m->m_aTiaoji.GetSize() + 2 * m->m_aDuji.GetSize() + m->m_aLaliang.GetSize() +
                m->m_aDiliang.GetSize() + m->m_aRaft.GetSize();
  return n < 100 ? 100 : n;
}
}  // namespace

void CZiziRedave::RedrawResult(const RunContext* drawn) {
  // bind lives to the end of the method, so it is also released on the early return below.
  const DrawerRun bind(*this, drawn);
  if (NeedRedraw() == 0) return;
  if (g_bAbortOnRedraw != 0) CommandFunc::AbortCurrentInteractive();
  const int n = DrawerProgressRange(run);
  CommandFunc::InitProgressBar(QGetLanguageCode() == 1 ? L"Drawing" : L"正在绘图", 0, n);
  CommandFunc::SetProgressBarPos(0);
  GraphicFunc::ClearCurrentMdl();
  ++fullDrawings;
  // The monitor is disabled before it is deleted, and the pointer is cleared so that nothing
  // reaches the dead object while the drawing is rebuilt.
  if (g_pHoverMonitor != nullptr) {
    g_pHoverMonitor->Disable();
    delete g_pHoverMonitor;
    g_pHoverMonitor = nullptr;
  }
  CreatePunchTitle();
  GraphicFunc::OpenCurrentDB(1);
  layer->AddPlateFillLayer();
  DrawUpperPlan();
  layer->FindLayerIds();
  UpdateRoundOffsets();
  // The footings' mean settlements are calculated on the settlement point standing, if any.
  settlePoint = g_pCjDispPoint;
  settleModel = g_pCjModel;
  DrawElements();
  settlePoint = nullptr;
  settleModel = nullptr;
  CommandFunc::SetProgressBarPos(n);
  CommandFunc::RestoreProgressBar();
  // The contours get a bar of their own, three times as long: 0 to 300 for the smallest n of 100.
  CommandFunc::InitProgressBar(QGetLanguageCode() == 1 ? L"Drawing contours" : L"绘等值线", 0, 3 * n);
  DrawContours();
  CommandFunc::SetProgressBarPos(3 * n);
  CommandFunc::RestoreProgressBar();
  layer->UpdateLayerState();
  GraphicFunc::CloseCurrentDB();
  InsertRefDrawing();
  if (drawTitle != 0) {
    GraphicFunc::OpenCurrentDB(1);
    DrawViewTitle();
    GraphicFunc::CloseCurrentDB();
  }
  punchTitle.reset();
  ResetInputMonitor();
  QEnsureFloatingVisual();
}

// Draws unconditionally: it neither asks NeedRedraw nor updates the saved settings and result
// number.
void CZiziRedave::RedrawContourView(const RunContext* drawn, int withMembers) {
  const DrawerRun bind(*this, drawn);
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(1);
  layer->FindLayerIds();
  if (withMembers != 0) {
    DrawUpperPlan();
    DrawElements();
  }
  UpdateRoundOffsets();
  ClearDrawnNodes(run != nullptr ? run->model.m_aFeaPoint.GetSize() : 0);
  DrawContourPlates();
  DrawContourBeams();
  {
    // The inner block ends the contour drawer's life before the layers are updated and the
    // database is closed.
    CZudDrawer z(run, this);
    z.DrawSpatialCloud();
  }
  layer->UpdateLayerState();
  GraphicFunc::CloseCurrentDB();
  GraphicFunc::SetW3nRendMode(2);
  CommandFunc::RunCommand(L"trfView");
  CommandFunc::Zoome();
}
