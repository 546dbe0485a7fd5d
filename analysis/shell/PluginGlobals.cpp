// Defines session/PluginGlobals.h: the analysis plug-in's global objects (namesake: modeller/entities).
#include "session/PluginGlobals.h"

#include <cwchar>
#include <new>
#include <string>
#include <string_view>

#include "drawing/CZiziRedave.h"
#include "shell/ResultDrawerSetup.h"
#include "session/AnalysisDriverState.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/ResultViewModes.h"
#include "shell/CdlgFeaWarning.h"
#include "shell/ResultPanels.h"
#include "session/ViewState.h"
#include "shell/huxInputPointMoniter_Com.h"

namespace {

constexpr int kSoilColumnLayers = 500;

// The finite-element records of a model: their destructors only give memory back (to the heap and
// the record pools) and write nothing, so at the end of the process they are left to the system.
template <class M>
void LeaveRecordsAtExit(M& m) {
  m.m_aFeaPoint.RemoveAll();
  m.m_aFeaBeam.RemoveAll();
  m.m_aFeaPlate.RemoveAll();
}

// The same holds for the whole models, the soil's too: at the end of the process, with every file
// closed and synced, they are left to the system. Sanitizer builds free them, so that their leak
// checks still see the models' own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_LEAK__)
constexpr bool kFreeModelsAtExit = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
constexpr bool kFreeModelsAtExit = true;
#else
constexpr bool kFreeModelsAtExit = false;
#endif
#else
constexpr bool kFreeModelsAtExit = false;
#endif

}  // namespace

void CreatePluginGlobals() {
  CreateDrawer();
  ResetInputMonitor();
  CreateMainModel();
  NewFsbModel();

  delete g_pSoilModel;
  g_pSoilModel = new (std::nothrow) CSoilModel();

  delete g_pSoilData;
  g_pSoilData = new (std::nothrow) CSoilData();
  if (g_pSoilData != nullptr) {
    for (int i = 0; i < kSoilColumnLayers; ++i) g_pSoilData->m_aLayer.Add(new CSoilLayer());
  }
}

void DestroyPluginGlobals() {
  if (g_pDrawer != nullptr) {
    delete g_pDrawer;
    g_pDrawer = nullptr;
  }
  if (g_pHoverMonitor != nullptr) {
    g_pHoverMonitor->Disable();
    delete g_pHoverMonitor;
    g_pHoverMonitor = nullptr;
  }
  if (vezahost::ProcessEnding() && !kFreeModelsAtExit) {
    if (g_pCurModel == g_pMainModel) g_pCurModel = nullptr;
    g_pMainModel = nullptr;
    g_pFsbModel = nullptr;
    g_pSoilModel = nullptr;
    g_pSoilData = nullptr;
  }
  if (vezahost::ProcessEnding()) {
    if (g_pMainModel != nullptr) LeaveRecordsAtExit(*g_pMainModel);
    if (g_pFsbModel != nullptr) LeaveRecordsAtExit(*g_pFsbModel);
  }
  if (g_pMainModel != nullptr) DeleteMainModel();  // clears g_pCurModel when it is the main model
  if (g_pFsbModel != nullptr) {
    delete g_pFsbModel;
    g_pFsbModel = nullptr;
  }
  if (g_pSoilModel != nullptr) {
    delete g_pSoilModel;
    g_pSoilModel = nullptr;
  }
  if (g_pSoilData != nullptr) {
    delete g_pSoilData;
    g_pSoilData = nullptr;
  }
  FreeCombKindLists();
}

namespace {

// Host state common to leaving the result label.
void RestoreHostView() {
  GraphicFunc::SetW3nRendMode(3);
  GraphicFunc::ClearCurrentMdl();
  CommandFunc::SetPreSelect(0);
  CommandFunc::SetShowLineWidth(g_bLineWidthShownBefore);
  CommandFunc::EnablePropertyBar(1);
  QShowFixPanel(1);
  QResetToolWnd();
  QUpdateToolWnd();
}

}  // namespace

void ExitResultMode() {
  g_SavedViewState.bStored = 0;
  DestroyPluginGlobals();
  RestoreHostView();
  ResetResultPanels();
  DeleteFeaWarning();
  CloseContourRangeDialog();
}

void SuspendResultMode() {
  SaveViewState();
  RestoreHostView();
  CloseResultPanel();
  CloseToolPanel();
  g_nResultPanelKind = -1;
  g_nResultPanelShown = -1;
  g_nToolPanelKind = -1;
  g_nToolPanelShown = -1;
  if (g_pHoverMonitor != nullptr) {
    g_pHoverMonitor->Disable();
    delete g_pHoverMonitor;
    g_pHoverMonitor = nullptr;
  }
  DeleteFeaWarning();
  CloseContourRangeDialog();
}

void ExitFoundationMode() {
  SaveViewState();
  DestroyPluginGlobals();
  QShowFixPanel(1);
  QResetToolWnd();
  QUpdateToolWnd();
  ResetResultPanels();
  DeleteFeaWarning();
  CloseContourRangeDialog();
}

namespace {

// The engine's stage texts and total time in English under an English session; the text itself otherwise
// or when it is not one of them.
const wchar_t* EngineStageText(const wchar_t* stage) {
  static const wchar_t* const kStages[][2] = {
      {L"读取模型数据", L"Reading the model"},
      {L"形成刚度矩阵", L"Assembling the stiffness matrix"},
      {L"分解刚度矩阵", L"Factorising the stiffness matrix"},
      {L"求解荷载工况", L"Solving the load cases"},
      {L"非线性迭代计算", L"Nonlinear iteration"},
      {L"计算完成", L"Finite-element run finished"},
      {L"计算失败", L"Finite-element run failed"},
  };
  if (QGetLanguageCode() != 1) return stage;
  for (const auto& s : kStages)
    if (std::wcscmp(stage, s[0]) == 0) return s[1];
  return stage;
}

CString EngineTotalTime(const wchar_t* total) {
  static constexpr std::wstring_view kHead = L"总计用时 ", kTail = L" 秒";
  const std::wstring_view t(total);
  if (QGetLanguageCode() != 1 || t.size() < kHead.size() + kTail.size() || t.substr(0, kHead.size()) != kHead ||
      t.substr(t.size() - kTail.size()) != kTail)
    return CString(total);
  const std::wstring seconds(t.substr(kHead.size(), t.size() - kHead.size() - kTail.size()));
  return CString((L"total time " + seconds + L" s").c_str());
}

}  // namespace

std::int64_t FeaProgressCallback(const wchar_t* totalTime, const wchar_t* stage, void* /*reserved*/, int pos) {
  if (totalTime != nullptr) QProcessUI_SetTotalTime(EngineTotalTime(totalTime).GetString());
  if (stage != nullptr) QProcessUI_SetStageInfo(EngineStageText(stage));
  if (pos >= 0) QProcessUI_SetPos(pos);
  QUpdateProcessUI();
  return 0;
}
