/*
 * Exports the ticked result pictures one after the other, each drawn from its preset, saved in the
 * result folder and, on request, added as a page to one PDF book. The dialog's check boxes and the
 * picture table share one index, so their order must stay the same. Every picture replaces the
 * drawer's current view, and the printer keeps the last preset afterwards. The settlement picture
 * is the special case: it needs soil data and a point list that lives for its drawing only.
 */
#include "shell/ExportCommands.h"
#include "shell/DrawingCommands.h"

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "session/ProjectFiles.h"
#include "members/pile/CSoilModel.h"
#include "stages/SettleRuns.h"
#include "drawing/CBasePrinter.h"
#include "shell/OutputDialogs.h"
#include "winapi/FileApi.h"
#include "hostapi/VezaHost.h"

namespace {

// One row of the batch: the preset is a member function of CBasePrinter and is called on the
// drawer's own printer.
struct BatchPicture {
  const wchar_t* name;  ///< file name in the result folder, without ".dwv"
  void (CBasePrinter::*preset)();
};

// In the order of the dialog's check boxes.
const BatchPicture kBatchPictures[CDlgSaveDwv::kDrawings] = {
    {L"QEL-F计算简图", &CBasePrinter::SetOption_BaseModel},
    {L"QEL-F网格划分图", &CBasePrinter::SetOption_BaseFea},
    {L"QEL-F基床系数图", &CBasePrinter::SetOption_SoilKc},
    {L"QEL-F桩刚度图", &CBasePrinter::SetOption_PileK},
    {L"QEL-F地基承载力图", &CBasePrinter::SetOption_SoilCap},
    {L"QEL-F地基承载力图(地震组合)", &CBasePrinter::SetOption_SoilCapE},
    {L"QEL-F桩竖向承载力图", &CBasePrinter::SetOption_PileCapV},
    {L"QEL-F桩竖向承载力图(地震组合)", &CBasePrinter::SetOption_PileCapVE},
    {L"QEL-F桩水平承载力图", &CBasePrinter::SetOption_PileCapH},
    {L"QEL-F桩抗拔承载力图", &CBasePrinter::SetOption_PileCapT},
    {L"QEL-F弯矩包络图", &CBasePrinter::SetOption_MomentBL},
    {L"QEL-F剪力包络图", &CBasePrinter::SetOption_ShearBL},
    {L"QEL-F沉降图", &CBasePrinter::SetOption_SettleZud},
    {L"QEL-F基底附加压力图", &CBasePrinter::SetOption_AddtionSoilR},
    {L"QEL-F桩顶附加荷载图", &CBasePrinter::SetOption_AdditionPileR},
    {L"QEL-F配筋图", &CBasePrinter::SetOption_As},
    {L"QEL-F配筋率图", &CBasePrinter::SetOption_Rs},
    {L"QEL-F柱墙冲切图", &CBasePrinter::SetOption_ColumnPunch},
    {L"QEL-F柱墩冲切图", &CBasePrinter::SetOption_ColumnPierPunch},
    {L"QEL-F桩冲切图", &CBasePrinter::SetOption_PilePunch},
    {L"QEL-F底板冲剪图", &CBasePrinter::SetOption_SlabPunchShear},
    {L"QEL-F局部受压图", &CBasePrinter::SetOption_Compress},
};

// Index of the settlement picture in kBatchPictures, counted from 0. Inserting or moving a row
// before it means changing this number too.
constexpr int kBatchSettlement = 12;

// The PDF file is replaced; false when another program holds it.
bool CanReplacePdf(const CString& path) {
  // CREATE_ALWAYS empties an existing file, so a successful test already discards the old PDF. Any
  // failure to open, including a missing folder, also gives false.
  HANDLE h = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  // The handle is closed at once so that the PDF writer can open the same path.
  CloseHandle(h);
  return true;
}

}  // namespace

void Cmd_SaveDwv() { CommandFunc::RunCommand(L"_save"); }

void Cmd_SaveDwvMulti() {
  CDlgSaveDwv dlg;
  // A script without a dialog answer saves every picture as the dialog starts; with one, the dialog takes
  // it: the pictures, their DWG copies and the PDF book "drravo.pdf".
  const bool ask = !CommandFunc::IsScriptRunning() || CommandFunc::HasScriptedDialogAnswer();
  // Cancelling leaves before any file is touched. Without asking, the choices set by the dialog's
  // constructor apply.
  if (ask && dlg.DoModal() != IDOK) return;
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty()) return;
  const bool toPdf = dlg.m_nToPdf != 0;
  if (toPdf) {
    const CString pdf = folder + L"\\drravo.pdf";
    if (!CanReplacePdf(pdf)) {
      AfxMessageBox(QGetLanguageCode() == 1 ? L"The PDF file is in use by another program: it cannot be written!" : L"PDF文件正被其他程序占用，无法打印！", MB_OK);
      return;
    }
    // Opened once for all pictures and ended after the loop; the pages are added in between.
    CommandFunc::BeginRenderPDFFile(pdf);
  }
  for (int i = 0; i < CDlgSaveDwv::kDrawings; ++i) {
    if (dlg.m_nDrawing[i] == 0) continue;
    const BatchPicture& pic = kBatchPictures[i];
    const bool settlement = i == kBatchSettlement;
    // Under English the drawing is named by the file it is saved as.
    CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"Saving " + folder + L"\\" + pic.name + L".dwv" : CString(pic.name), 1);
    if (settlement && !HoldsSoilData(g_pSoilModel)) {
      CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"No geological data: no settlement calculated!" : L"未输入地质资料，不计算沉降!", 1);
      // Skipped before the point list is built and before a page is begun, so neither needs
      // undoing.
      continue;
    }
    if (settlement && g_pCurModel != nullptr) BuildSettlePointList(*g_pCurModel, g_arrSettlePoint);
    if (g_pDrawer != nullptr) {
      (g_pDrawer->printer.get()->*pic.preset)();
      RedrawCurrentRun(*g_pDrawer);
    }
    // Saving and PDF output both follow the redraw, because they work on the drawing it has just
    // produced.
    SaveResultDrawing(CString(pic.name) + L".dwv", dlg.m_nToDwg);
    if (toPdf) {
      CommandFunc::BeginPDFPage();
      CommandFunc::RenderPDF(nullptr);
      CommandFunc::EndPDFPage();
    }
    if (settlement) ClearSettlePointList(g_arrSettlePoint);
  }
  if (toPdf) CommandFunc::EndRenderPDFFile();
}
