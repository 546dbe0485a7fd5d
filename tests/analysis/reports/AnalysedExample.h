#pragma once
// An example project analysed by the host, then loaded into this process as the current model.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/analysis/reports/CombinationEdition.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "tests/analysis/reports/LoadedResults.h"
#include "tests/analysis/reports/VezaRun.h"

inline const char* const kResult = "基础计算及结果输出/";

/// The project analysed by the host under the edition (data generation and the analysis); what it printed.
inline std::string AnalyseProject(const std::string& project, int edition, int& status) {
  const char* code = edition == 1 ? "--code ec " : edition == 2 ? "--code aci " : "";
  const std::string script = project + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";
  return RunVeza(std::string(code) + "--project " + project + " --script " + script, status);
}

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
    output = AnalyseProject(copy.native(), edition, status);
    // Freed again with the example: the next test of this process starts without its soil data.
    loaded = status == 0 && results.emplace(copy.native(), edition).Loaded();
  }
  /// The result folder of the edition.
  std::string Folder() const {
    return edition == 1 ? "基础计算及结果输出EU/" : edition == 2 ? "基础计算及结果输出US/" : kResult;
  }
  std::vector<std::string> Lines(const char* name) const { return SplitCrLf(copy.read(std::string(kResult) + name)); }
  int edition = 0;
  TempDir copy;
  std::string output;
  std::optional<LoadedResults> results;
  bool loaded = false;
};

