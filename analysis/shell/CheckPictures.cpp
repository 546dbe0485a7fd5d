/*
 * Runs the interactive picture commands for slab punching, settlement differences, slab loads and
 * slab displacements. Every command returns silently when g_pDrawer or g_pCurModel is missing. The
 * load commands differ only in the data they pass to one shared runner, and the two displacement
 * commands share one drawing routine that takes a result number and a set. The tools that depend
 * on a particular picture compare the printer's nDrawKind with the kind they need and print a
 * refusal when it differs.
 */
#include "shell/CheckPictures.h"
#include "shell/DrawingCommands.h"

#include <cmath>
#include <cwchar>
#include <vector>

#include "common/CommonGeom.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "drawing/SavedDrawings.h"
#include "shell/PlateLoadEdit.h"
#include "framework/CommandFunc.h"
#include "framework/DraftingAids.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "members/pile/CSettlePoint.h"
#include "stages/SettleRuns.h"
#include "model/CBaseModel.h"
#include "model/PlanQueries.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/RaftSheetRows.h"
#include "stages/CurrentRun.h"
#include "session/AnalysisStatus.h"
#include "drawing/CBasePrinter.h"
#include "session/PluginGlobals.h"
#include "session/ViewState.h"

void Cmd_DrawFsbPunch() {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  SetPlanViewMode();
  // The picture is shown before the sheet is asked for, so that the member can be picked on it.
  ShowSavedDrawing(921, [](CBasePrinter& s) { s.SetOption_FsbPunch(); });
  // Then the punching sheet of a picked footing or cap on the waterproof slab.
  if (QGetLanguageCode() == 1)
    CRaftTxt_EN().CheckFsbMemberPunch_EN(CurrentRunContext(), SheetPenOf(g_pDrawer));
  else
    CRaftTxt().CheckFsbMemberPunch_GB(CurrentRunContext(), SheetPenOf(g_pDrawer));
}

void Cmd_DrawFsbPunch_BotPier() {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  SetPlanViewMode();
  ShowSavedDrawing(922, [](CBasePrinter& s) { s.SetOption_FsbPunchBotPier(); });
  if (QGetLanguageCode() != 1)
    CRaftTxt().CheckFsbBotPierPunch_GB(CurrentRunContext(), SheetPenOf(g_pDrawer));  // no English sheet
}

namespace {

// The printer's draw kind under which the settlement line tool may run.
constexpr int kSettleContourKind = 501;

// Writes the settlements at both ends of the line, its length and the two differences.
void WriteSettleDifference(const CZiziRedave& d, double x1, double y1, double s1, double x2, double y2,
                           double s2) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  // A line without length has no direction and would divide by zero in the relative difference
  // below.
  if (length <= 0.0) return;
  const double height = 0.5 * d.textSize;
  double angle = std::atan2(y2 - y1, x2 - x1);
  const int direction = GetDirectionType(x1, y1, x2, y2, 10.0);
  // The angle is settled before the first label, because all four labels share it.
  if (direction == 2 || direction == 4) AngleTo14(angle);
  const double mx = 0.5 * (x1 + x2), my = 0.5 * (y1 + y2);
  // The relative difference is a percentage of the line length. Settlements of 12.0 and 8.0 over a
  // length of 8000 give an absolute difference of 4.0 and 4.0 / 8000 * 100 = 0.05000%.
  const double diff = std::fabs(s1 - s2);
  wchar_t text[96];
  // The four labels are added between one opening and one closing of the drawing database; a
  // return added in between would leave it open.
  GraphicFunc::OpenCurrentDB(1);
  std::swprintf(text, 96, L"%.1f(mm)", s1);
  GraphicFunc::AddText(text, x1, y1, nullptr, 49, d.m_nTextStyle, height, angle);
  std::swprintf(text, 96, L"%.1f(mm)", s2);
  GraphicFunc::AddText(text, x2, y2, nullptr, 49, d.m_nTextStyle, height, angle);
  std::swprintf(text, 96, L"距离:%.1f(mm)", length);
  // The distance and the difference are both placed at the middle of the line and are told apart
  // only by the argument 17 or 49.
  GraphicFunc::AddText(text, mx, my, nullptr, 17, d.m_nTextStyle, height, angle);
  std::swprintf(text, 96, L"绝对差:%.1f(mm),相对差:%.5f%%", diff, diff / length * 100.0);
  GraphicFunc::AddText(text, mx, my, nullptr, 49, d.m_nTextStyle, height, angle);
  GraphicFunc::CloseCurrentDB();
  g_bRedrawAll = 1;
}

}  // namespace

// Labels the settlement difference between two picked points. The point list lives for one run: it
// is built before the pick and cleared at the end, after the labels are written, because a and b
// are taken from it.
void Cmd_DrawCjCha() {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr || g_pCurModel == nullptr) return;
  if (d->printer->nDrawKind != kSettleContourKind) {
    CommandFunc::RefPrint(
        QGetLanguageCode() == 1 ? L"The command does not apply to the current view!" : L"当前视图中该命令无效!", 0);
    return;
  }
  if (g_pCurModel != nullptr) BuildSettlePointList(*g_pCurModel, g_arrSettlePoint);
  // Snap and both tracking modes are switched off so that they do not pull the picked ends, and
  // the user's settings are put back afterwards. The code in between has no return, so a cancelled
  // pick restores them too.
  const int snap = kovcmd::GetObjectSnap(), track = kovcmd::GetObjectTrack(),
            polar = kovcmd::GetPolarTrack();
  kovcmd::SetObjectSnap(0);
  kovcmd::SetObjectTrack(0);
  kovcmd::SetPolarTrack(0);
  std::vector<double> xyz;
  // Two points of three coordinates make six numbers; the ends are read from 0, 1 and 3, 4, and
  // the heights at 2 and 5 are ignored.
  if (GraphicFunc::DrawEraserLine(xyz, 2, 1) == 1 && xyz.size() == 6) {
    const CSettlePoint* a = FindSettlePointNear(g_arrSettlePoint, xyz[0], xyz[1]);
    const CSettlePoint* b = FindSettlePointNear(g_arrSettlePoint, xyz[3], xyz[4]);
    // Nothing is written unless a settlement point lies near both ends. The labels stand at the
    // picked ends, not at the points whose values they show.
    if (a != nullptr && b != nullptr) WriteSettleDifference(*d, xyz[0], xyz[1], a->m_dSettle, xyz[3], xyz[4], b->m_dSettle);
  }
  kovcmd::SetObjectSnap(snap);
  kovcmd::SetObjectTrack(track);
  kovcmd::SetPolarTrack(polar);
  ClearSettlePointList(g_arrSettlePoint);
}

namespace {

// The prompt and the refusal in Chinese and English.
struct FsbLoadEdit {
  // Draw kind of the one load picture in which the command is accepted.
  int drawKind;
  const wchar_t* prompt;
  const wchar_t* elsewhere;
  const wchar_t* promptEn;
  const wchar_t* elsewhereEn;
  // Receives the typed load and gives it to the plates the user picks.
  void (*edit)(double);
};

// The view is checked before the prompt, so no value is asked for in the wrong picture. A
// cancelled input returns before edit is called and leaves the loads as they were.
void RunFsbLoadEdit(const FsbLoadEdit& e) {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  const bool english = QGetLanguageCode() == 1;
  if (g_pDrawer->printer->nDrawKind != e.drawKind) {
    CommandFunc::RefPrint(english ? e.elsewhereEn : e.elsewhere, 1);
    return;
  }
  double value = 0.0;
  if (CommandFunc::GetReal(value, english ? e.promptEn : e.prompt) != 0) return;
  e.edit(value);
}

}  // namespace

void Cmd_ModifyFsbDeadLoad() {
  RunFsbLoadEdit({903, L"请输入板面恒载(kPa):", L"当前命令只在恒载图下有效!", L"Slab dead load (kPa):",
                  L"The command works only on the dead-load view!", EditFsbDeadLoadByPick});
}
void Cmd_ModifyFsbLiveLoad() {
  RunFsbLoadEdit({904, L"请输入板面活载(kPa):", L"当前命令只在活载图下有效!", L"Slab live load (kPa):",
                  L"The command works only on the live-load view!", EditFsbLiveLoadByPick});
}
void Cmd_ModifyFsbWaterLoad() {
  RunFsbLoadEdit({906, L"请输入板面水浮力(历史最高)(kPa):", L"当前命令只在水浮力图下有效!",
                  L"Slab buoyancy (highest water level) (kPa):", L"The command works only on the buoyancy view!",
                  EditFsbHighWaterLoadByPick});
}
void Cmd_ModifyFsbRenfangLoad() {
  RunFsbLoadEdit({907, L"请输入人防荷载值(kPa):", L"当前命令只在人防荷载图下有效!", L"Civil-defence load (kPa):",
                  L"The command works only on the civil-defence load view!", EditFsbRenfangLoadByPick});
}

namespace {

// Set 0 means a load case and set 1 a combination; number counts from 0 within its set. The
// callers have already checked g_pDrawer. Result and printer options are set first because the
// redraw uses them.
void ShowSlabDisplacement(int number, int set) {
  CZiziRedave* d = g_pDrawer;
  d->nCurResult = number;
  d->nCurResultKind = set;
  d->printer->SetOption_SlabDisp();
  RedrawCurrentRun(*d);
}

}  // namespace

void Cmd_DrawDisplaceGK() {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  CommandFunc::RefPrint(
      (QGetLanguageCode() == 1
           ? L"[1-dead, 2-live, 3-wind X, 4-wind Y, 5-seismic X, 6-seismic Y, 7-vertical seismic, 8-civil defence]"
           : L"【1-恒，2-活，3-X风，4-Y风，5-X震，6-Y震，7-竖震，8-人防】"),
      1);
  CommandFunc::RefPrint(
      (QGetLanguageCode() == 1
           ? L"[9-plan dead, 10-plan live, 11-buoyancy 1, 12-buoyancy 2, 13-dead (basic), 14-plan dead (basic)]"
           : L"【9-PM恒，10-PM活，11-浮1，12-浮2，13-恒(基本)，14-PM恒(基本)】"),
      1);
  int n = 1;
  if (CommandFunc::GetInt(
          n, (QGetLanguageCode() == 1 ? L"Choose the load case number (1~14):" : L"请选择工况编号(1~14):")) != 0 ||
      n < 1 || n > 14)
    return;
  // The user counts from 1 and the results from 0: case 7 is drawn as number 6 of set 0.
  ShowSlabDisplacement(n - 1, 0);
}

void Cmd_DrawDisplaceZH() {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  int n = 1;
  // The upper limit is the model's own number of combinations, so a model without any refuses
  // every input.
  if (CommandFunc::GetInt(n, (QGetLanguageCode() == 1 ? L"Choose the combination number:" : L"请选择组合编号:")) != 0 ||
      n < 1 || n > g_pCurModel->m_aLoadComb.GetSize())
    return;
  ShowSlabDisplacement(n - 1, 1);
}
