/*
 * Keeps the stage switches and start tick of an analysis run, replaces the slab model on request,
 * and reloads stored results into the main model, answering 1 only when the load succeeded.
 */
#include "fea/AnalysisDriverState.h"

#include <new>

#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "io/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "shell/PluginGlobals.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

int g_nStageSwitches[kStageSwitchCount] = {1, 1, 1, 1, 1, 1, 1};
int g_bSuperBaseModel = 0;
std::uint32_t g_dwAnalysisStartTick = 0;

void NewFsbModel() {
  delete g_pFsbModel;
  g_pFsbModel = new (std::nothrow) CFsbModel();
}

int LoadAnalysisResults() {
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty() || _waccess(folder + L"\\Dravo_0.MDB", 0) == -1 || _waccess(folder + L"\\Dravo_1.MDB", 0) == -1 ||
      _waccess(folder + L"\\dravo.result", 0) == -1) {
    AfxMessageBox(L"没有计算结果文件，\n请重新生成数据!");
    return 0;
  }
  CommandFunc::RefPrint(L"正在载入数据，请稍候...", 1);
  CommandFunc::InitProgressBar(L"读入数据", 0, 100);
  DestroyPluginGlobals();
  CreatePluginGlobals();
  g_pCurModel = g_pMainModel;
  // Without a main model rc stays 0, so the progress bar is still restored before the failure is
  // returned.
  const int rc = g_pCurModel != nullptr ? LoadGeneratedProject() : 0;
  CommandFunc::RestoreProgressBar();
  if (rc != 1) return 0;
  g_pCurModel->m_nStatus |= 8;
  return 1;
}
