#pragma once
// An example project analysed by the host, then loaded into this process as the current model.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fea/GenData.h"
#include "io/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

inline const char* const kResult = "基础计算及结果输出/";

// The example analysed by the host, then loaded here as the current model.
struct AnalysedExample {
  explicit AnalysedExample(const char* name) {
    std::filesystem::copy(ExampleProject(name), copy.native(), std::filesystem::copy_options::recursive);
    const std::string script = copy.native() + "/run.vzs";
    std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
    int status = -1;
    output = RunVeza("--project " + copy.native() + " --script " + script, status);
    // As the host does when the result label is entered, with the host's installation folder.
    SetProgramFolder(ToWindowsPath(VezaBinDir()));
    SetProjectPath(CString(ToWindowsPath(copy.native()).c_str()));
    loaded = status == 0 && LoadAnalysisResults() == 1 && g_pCurModel != nullptr;
  }
  ~AnalysedExample() {
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    SetProgramFolder(std::wstring());
  }
  std::vector<std::string> Lines(const char* name) const { return SplitCrLf(copy.read(std::string(kResult) + name)); }
  TempDir copy;
  std::string output;
  bool loaded = false;
};

