// Saved drawings of the punching views (drawing/SavedDrawings.h): names, paths and display.
#include "drawing/SavedDrawings.h"
#include "shell/DrawingCommands.h"

#include <filesystem>

#include "drawing/CZiziRedave.h"
#include "shell/ResultDrawerSetup.h"
#include "graphics/GraphicFunc.h"
#include "io/ArchiveFiles.h"
#include "session/ProjectFiles.h"
#include "session/AnalysisStatus.h"
#include "shell/ResultPanels.h"
#include "session/ViewState.h"
#include "shell/huxInputPointMoniter_Com.h"
#include "winapi/PathMap.h"

const wchar_t* SavedDrawingName(int drawKind) {
  switch (drawKind) {
    case 601: return L"QEL-F柱墙冲切图.dwv";
    case 602: return L"QEL-F柱墩冲切图.dwv";
    case 603: return L"QEL-F下柱墩反向冲切图.dwv";
    case 604: return L"QEL-F桩冲切图.dwv";
    case 607: return L"QEL-F局部受压图.dwv";
    case 921: return L"QEL-F防水板冲切图.dwv";
    case 922: return L"QEL-F防水板冲切图(下柱墩反向冲切).dwv";
    default: return nullptr;
  }
}

// An empty result means there is no file to use: the kind has no name or no result folder is
// known. Kind 604 otherwise gives the folder, a backslash and QEL-F桩冲切图.dwv.
CString SavedDrawingPath(int drawKind) {
  const wchar_t* name = SavedDrawingName(drawKind);
  if (name == nullptr) return CString();
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty()) return CString();
  folder += L"\\";
  folder += name;
  return folder;
}

namespace {
// The error_code overload makes a failed query count as "not there" instead of throwing.
bool SavedFileExists(const CString& path) {
  std::error_code ec;
  return !path.IsEmpty() && std::filesystem::is_regular_file(ToNativePath(path.GetString()), ec);
}
}  // namespace

int OpenResultDrawingFile(const CString& path) {
  if (!SavedFileExists(path)) return 0;
  // The hover monitor is taken down before the drawing is replaced; nulling the pointer keeps
  // later tests from using the deleted object.
  if (g_pHoverMonitor != nullptr) {
    g_pHoverMonitor->Disable();
    delete g_pHoverMonitor;
    g_pHoverMonitor = nullptr;
  }
  SaveViewState();
  const int rc = GraphicFunc::Open(path.GetString());
  RestoreViewState();
  // Layer ids are looked up again, because the drawing they were found in has just been replaced.
  if (g_pDrawer != nullptr) g_pDrawer->layer->FindLayerIds();
  ResetInputMonitor();
  return rc == 0 ? 1 : 0;
}

// Returns 1 when the view was drawn afresh, 0 without a drawer or when a saved file exists.
int ShowSavedDrawing(int drawKind, void (*preset)(CBasePrinter&)) {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr) return 0;
  const CString path = SavedDrawingPath(drawKind);
  int drawn = 0;
  if (SavedFileExists(path)) {
    OpenResultDrawingFile(path);
  } else {
    g_bRedrawAll = 1;
    // The reference path is empty while the view is drawn and saved, then put back, because
    // InsertRefDrawing below runs after either branch.
    const CString ref = d->strRefPath;
    d->strRefPath.Empty();
    if (preset != nullptr) preset(*d->printer);
    d->layer->ShowAll();
    RedrawCurrentRun(*d);
    if (!path.IsEmpty() && GraphicFunc::SaveAs(path.GetString(), L"") != 0)
      FailResultWrite(CString(L"图形") + path + L"未保存：" + GraphicFunc::LastErrorMessage().c_str());
    d->strRefPath = ref;
    drawn = 1;
  }
  d->InsertRefDrawing();
  // Both printers get the kind, so the current and the saved settings name the same view.
  d->printer->nDrawKind = drawKind;
  d->savedPrinter->nDrawKind = drawKind;
  return drawn;
}
