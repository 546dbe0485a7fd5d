#pragma once
// An example project analysed by the host, then loaded into this process as the current model.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stages/GenData.h"
#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "session/PluginGlobals.h"
#include "tests/analysis/reports/CombinationEdition.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

inline const char* const kResult = "基础计算及结果输出/";

// The example analysed by the host, then loaded here as the current model (edition 1 EC2, 2 ACI 318M-14).
// The edition's own combinations are those the host generates for it, else the example's are kept.
struct AnalysedExample {
  explicit AnalysedExample(const char* name, int edition = 0, bool editionCombinations = false) : edition(edition) {
    std::filesystem::copy(ExampleProject(name), copy.native(), std::filesystem::copy_options::recursive);
    const char* code = edition == 1 ? "--code ec " : edition == 2 ? "--code aci " : "";
    int status = -1;
    if (editionCombinations) {
      output = RunVeza(std::string(code) + "--project " + copy.native() + " --label DRAVO_BUILDING dravo_read dravo_setloadzhuhe",
                       status);
      if (status != 0) return;
    } else if (edition != 0) {
      // The hand values of these tests are worked from the example's own combinations.
      TakeCombinationsAsMadeFor(copy.native(), edition);
    }
    const std::string script = copy.native() + "/run.vzs";
    std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
    output = RunVeza(std::string(code) + "--project " + copy.native() + " --script " + script, status);
    VezaSetBuildingCodeType(edition);
    // As the host does when the result label is entered, with the host's installation folder.
    SetProgramFolder(ToWindowsPath(VezaBinDir()));
    SetProjectPath(CString(ToWindowsPath(copy.native()).c_str()));
    loaded = status == 0 && LoadAnalysisResults() == 1 && g_pCurModel != nullptr;
  }
  ~AnalysedExample() {
    // Everything the load left behind (the model, the geology, the combination lists), as leaving the
    // result label does: the next test of this process starts without the example's soil data.
    DestroyPluginGlobals();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    SetProgramFolder(std::wstring());
    VezaSetBuildingCodeType(0);
  }
  /// The result folder of the edition.
  std::string Folder() const {
    return edition == 1 ? "基础计算及结果输出EU/" : edition == 2 ? "基础计算及结果输出US/" : kResult;
  }
  std::vector<std::string> Lines(const char* name) const { return SplitCrLf(copy.read(std::string(kResult) + name)); }
  int edition = 0;
  TempDir copy;
  std::string output;
  bool loaded = false;
};

