#include "shell/ViewerCommands.h"

#include <cwchar>
#include <string>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "session/AnalysisStatus.h"
#include "shell/ViewerLibrary.h"
#include "viewers/ViewerInterfaces.h"
#include "viewers/ZudDrawer.h"
#include "winapi/Module.h"
#include "winapi/WinNls.h"
#include "winapi/WinUser.h"

ViewerLibrary* g_pVtkViewer = nullptr;

namespace {

// Engine input of the base model: the staged driver's file under "CALMETHOD" non-zero.
void BaseModelInputPath(const CBaseModel& model, CString& path) {
  if (model.m_pCalPara != nullptr && model.m_pCalPara->CALMETHOD != 0)
    GetCalMidPath(path);
  else
    GetDlgMidPath(path);
}

void FreeViewerRecord(ViewerLibrary* lib, void (*close)(void*)) {
  if (lib->pInterface != nullptr) {
    close(lib->pInterface);
    if (lib->pfnRelease != nullptr) lib->pfnRelease(lib->pInterface);
  }
  if (lib->hModule != nullptr) FreeLibrary(lib->hModule);
  delete lib;
}

}  // namespace

int ReleaseSapViewer(void* record) {
  auto* lib = static_cast<ViewerLibrary*>(record);
  if (lib != nullptr) FreeViewerRecord(lib, [](void* v) { static_cast<IModelViewer*>(v)->Close(); });
  return 0;
}

int ReleaseVtkViewer(void*) {
  if (g_pVtkViewer != nullptr) {
    FreeViewerRecord(g_pVtkViewer, [](void* v) { static_cast<IMeshViewer*>(v)->Close(); });
    g_pVtkViewer = nullptr;
  }
  return 0;
}

void Cmd_DrawFM() {
  auto* lib = new ViewerLibrary();
  LoadSapInterface(lib);
  QRegisterCommandLifeCleaner(ReleaseSapViewer, lib);
  auto* viewer = static_cast<IModelViewer*>(lib->pInterface);
  if (viewer == nullptr || g_pCurModel == nullptr) return;
  CString path;
  BaseModelInputPath(*g_pCurModel, path);
  viewer->AddModel(L"基本模型", path.GetString());
  if (g_pCurModel->IsHasFsb()) {
    GetFsbMidPath(path);
    viewer->AddModel(L"防水板模型", path.GetString());
  }
  if (g_pCurModel->m_aLaliang.GetSize() > 1) {
    GetLaLiangMidPath(path);
    viewer->AddModel(L"拉梁模型", path.GetString());
  }
  viewer->Show(L"基本模型", 0);
  g_bRedrawAll = 1;
}

void Cmd_VTK() {
  if (g_pCurModel == nullptr) return;
  CString path;
  BaseModelInputPath(*g_pCurModel, path);
  const int size = WideCharToMultiByte(CP_THREAD_ACP, 0, path.GetString(), -1, nullptr, 0, nullptr, nullptr);
  std::vector<char> narrow(size > 0 ? size : 1, '\0');
  if (size > 0) WideCharToMultiByte(CP_THREAD_ACP, 0, path.GetString(), -1, narrow.data(), size, nullptr, nullptr);
  // A viewer whose command never ended is released before the next one loads.
  ReleaseVtkViewer(nullptr);
  CommandFunc::RegisterCmdEndCallback(ReleaseVtkViewer, nullptr, nullptr);
  g_pVtkViewer = LoadPlexvuInterface(new ViewerLibrary());
  auto* viewer = static_cast<IMeshViewer*>(g_pVtkViewer->pInterface);
  if (viewer == nullptr) return;
  if (viewer->Open(narrow.data(), 0, 0) < 0) {
    wchar_t buffer[260] = {};
    std::wcsncpy(buffer, path.GetString(), 259);
    viewer->ErrorText(buffer);
  }
}

void Cmd_InsertReference() {
  if (g_pDrawer == nullptr) return;
  CString path;
  gePoint3d p1, p2;
  double v1 = 1.0, v2 = 0.0, v3 = 1.0;
  if (GraphicFunc::InsertRefDrawingInteractive(L"", path, p1, p2, v1, v2, v3) != 0) return;
  g_pDrawer->strRefPath = path;
  g_pDrawer->ptRef1 = p1;
  g_pDrawer->ptRef2 = p2;
  g_pDrawer->dRef1 = v1;
  g_pDrawer->dRef2 = v2;
  g_pDrawer->dRef3 = v3;
}

void Cmd_ClearReference() {
  if (g_pDrawer == nullptr) return;
  g_pDrawer->strRefPath.Empty();
  GraphicFunc::ClearRefDrawing();
  GraphicFunc::Redraw();
}

void Cmd_OpenJcFolder() {
  CString folder;
  GetResultPath(folder);
  ShellExecuteW(nullptr, L"open", L"explorer", folder.GetString(), nullptr, SW_SHOW);
}

void Cmd_FAQ() {
  CString folder;
  GetExeFolder(folder);
  folder += L"\\qeljc";
  CString path;
  path.Format(L"%s\\VAROZ.chm", folder.GetString());
  HtmlHelpW(QGetMainhWnd(), path.GetString(), HH_DISPLAY_TOPIC, 0);
}

void Cmd_CheckVersion() {
  CString path;
  GetExeFolder(path);
  path += L"\\qeljc";
  path += L"\\QEL-F更新说明.txt";
  ShellExecuteW(nullptr, L"open", L"notepad.exe", path.GetString(), L"", SW_SHOWDEFAULT);
}

void Cmd_OpenLineWidth() { CommandFunc::SetShowLineWidth(1); }

void Cmd_CloseLW() { CommandFunc::SetShowLineWidth(0); }

void Cmd_RunZudInterface() {
  const CBaseModel* model = g_pCurModel;
  if (model == nullptr || model->m_aRaft.GetSize() == 0) return;
  std::vector<double> xs, ys, values;
  for (const CPile* pile : model->m_aPile) {
    if (pile == nullptr) continue;
    if (pile->m_aCaseResult.GetSize() == 0 || pile->m_aCaseResult[0] == nullptr) return;
    xs.push_back(pile->m_pt.x);
    ys.push_back(pile->m_pt.y);
    values.push_back(pile->m_aCaseResult[0]->dValue[0]);
  }
  zudInterface::OpenZudDrawer();
  zudInterface::SetZudPara(xs.data(), ys.data(), values.data(), static_cast<int>(values.size()));
  zudInterface::DrawLegend();
  std::uint64_t frame = 0, bands = 0, texts = 0;
  zudInterface::GetLegendLayerID(frame, bands, texts);
  zudInterface::CloseZudDrawer();
}
