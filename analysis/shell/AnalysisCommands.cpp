#include "shell/AnalysisCommands.h"

#include <algorithm>

#include "framework/CommandFunc.h"
#include "framework/w3nInterfaceMgr.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "io/CBaseReader.h"
#include "io/ProjectFiles.h"
#include "fea/AnalysisDriverState.h"
#include "drawing/CZiziRedave.h"
#include "drawing/ResultDrawerSetup.h"
#include "model/CBaseModel.h"
#include "shell/AnalysisStatus.h"
#include "shell/DlgAdvanPara.h"
#include "shell/DlgAnalysisOption.h"
#include "shell/DriverEntries.h"
#include "shell/PluginGlobals.h"
#include "shell/ZoroZari_PluginEntry.h"
#include "shell/ResultPanels.h"
#include "shell/ViewState.h"
#include "winapi/Module.h"

namespace {

// A command given outside the result label (on the host's command line) enters it first:
// the label set-up finds the project and reloads its results.
bool HasProject() {
  if (g_strProjectPath.IsEmpty() && QGetCurrentRibbonLabel() != kLabelResult) QSetCurrentRibbonLabel(kLabelResult, 1);
  return !g_strProjectPath.IsEmpty();
}

// Base-model plan of the result view.
void ShowBaseModel() {
  if (g_pDrawer == nullptr) CreateDrawer();
  if (g_pDrawer == nullptr) return;
  g_pDrawer->printer->SetOption_BaseModel();
  g_pDrawer->RedrawResult();
}

}  // namespace

void Cmd_BaseGenData() {
  QLockMainWindow();
  if (!HasProject()) {
    QUnlockMainWindow();
    return;
  }
  DeleteOldResults();
  if (BuildAnalysisModel() == 0) {
    QUnlockMainWindow();
    return;
  }
  g_bDataGenerated = 1;
  g_bMeshOk = 1;
  g_bAnalysisDone = 0;
  g_bRecalcTitlePos = 1;
  g_bModelChanged = 0;
  WriteStatusFile();
  g_bRedrawAll = 1;
  ShowBaseModel();
  ShowResultPanel(1);
  SetPlanViewMode();
  CommandFunc::Zoome();
  QUnlockMainWindow();
}

void Cmd_BaseAnalysis() {
  // The window is unlocked and the stage switches restored on every way out, a failed run too.
  struct Guard {
    bool processOpen = false;
    Guard() { QLockMainWindow(); }
    ~Guard() {
      if (processOpen) QEndProcessUI();
      g_bRunAllStages = 1;
      g_bRunFromOptions = 0;  // a later analysis of its own runs every stage
      QUnlockMainWindow();
    }
  } guard;
  if (g_bDataGenerated == 0) {
    CommandFunc::RefPrint(L"未生成数据，无法计算", 1);
    return;
  }
  DeleteOldResults();
  CBaseReader reader;
  reader.ReadParameters(nullptr);
  g_bRunAllStages = g_bRunFromOptions == 0 ? 1 : 0;
  QStartProcessUI();
  guard.processOpen = true;
  QEnterMonitorSection(AnalysisWorker, nullptr);
  QEndProcessUI();
  guard.processOpen = false;
  QEnsureFloatingVisual();
  g_bModelChanged = 0;
  g_bAnalysisDone = 1;
  WriteStatusFile();
  g_bRedrawAll = 1;
}

void Cmd_BaseReadData() {
  if (!HasProject()) return;
  if (LoadAnalysisResults() == 0) return;
  g_bDataGenerated = 1;
  g_bMeshOk = 1;
  g_bRecalcTitlePos = 1;
  g_bModelChanged = 0;
  WriteStatusFile();
  g_bRedrawAll = 1;
  ShowBaseModel();
  SetPlanViewMode();
  CloseResultPanel();
  QEnsureFloatingVisual();
  CommandFunc::Zoome();
}

void Cmd_BaseAnalysis_Option() { RunAnalysisOption(); }

void Cmd_BaseCalOption() {
  if (GetModuleHandleW(L"dravo.dll") == nullptr) return;
  w3nInterfaceMgr::RunCmdFromName(L"dravo_setparaEx", 0, 0);
}

void Cmd_BaseCalOptionEx() { RunAdvancedParameters(); }

void Cmd_ReCalcuSteelBar() {
  const CBaseModel* m = g_pCurModel;
  // Without a generated or loaded model there is nothing to design, and the stored results stay as they are.
  if (m == nullptr || g_bDataGenerated == 0) {
    CommandFunc::RefPrint(L"未生成数据，无法重新计算配筋", 1);
    return;
  }
  int range = 100;
  if (m != nullptr)
    range = std::max<int>(100, static_cast<int>(2 * m->m_aDuji.GetSize() + m->m_aTiaoji.GetSize() +
                                                m->m_aLaliang.GetSize() + m->m_aDiliang.GetSize() +
                                                m->m_aRaft.GetSize()));
  CommandFunc::InitProgressBar(L"正在计算", 0, range);
  RedesignRaftStrips();
  CommandFunc::SetProgressBarPos(range);
  CommandFunc::RestoreProgressBar();
  SaveDravoPre();
  SaveDravoResult();
  SaveJcSqlDB();
  CommandFunc::RefPrint(L"重新计算配筋完成", 1);
  g_bAnalysisDone = 1;
  WriteStatusFile();
  g_bRedrawAll = 1;
}

void Cmd_DRAVO_Result_Save() {
  if (g_pCurModel == nullptr) return;
  // Only a model whose data were generated or loaded is saved: the empty model that the result label
  // makes for a changed project must not overwrite the last stored results.
  if (g_bDataGenerated == 0) return;
  SaveDravoResult();
  SaveJcfsbResult();
  SaveJcdlgPre();
  SaveDravoPre();
  g_bModelChanged = 0;
  WriteStatusFile();
  SaveJcSqlDB();
}

void Cmd_Close() {
  ResetResultPanels();
  DestroyPluginGlobals();
  GraphicFunc::ClearCurrentMdl();
}

void Cmd_SGTDrawAsux() {
  Cmd_Close();
  double values[8] = {};
  DrawPjZud(1, values);
}
