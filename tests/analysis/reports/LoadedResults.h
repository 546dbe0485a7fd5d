#pragma once
// A project's stored results loaded into this process as the current model, as the host does when the result
// label is entered, and everything the load left behind (the model, the geology, the combination lists) freed
// again at the end of the scope, as leaving the label does.
#include <string>

#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "session/PluginGlobals.h"
#include "session/ProjectFiles.h"
#include "stages/GenData.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

class LoadedResults {
 public:
  /// The project's results under the edition (1 EC2, 2 ACI 318M-14), with the host's installation folder.
  LoadedResults(const std::string& project, int edition) {
    VezaSetBuildingCodeType(edition);
    SetProgramFolder(ToWindowsPath(VezaBinDir()));
    SetProjectPath(CString(ToWindowsPath(project).c_str()));
    m_loaded = LoadAnalysisResults() == 1 && g_pCurModel != nullptr;
  }
  ~LoadedResults() {
    DestroyPluginGlobals();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    SetProgramFolder(std::wstring());
    VezaSetBuildingCodeType(0);
  }
  LoadedResults(const LoadedResults&) = delete;
  LoadedResults& operator=(const LoadedResults&) = delete;
  bool Loaded() const { return m_loaded; }

 private:
  bool m_loaded = false;
};
