// The analysis side by side: the engine input's lines formatted in chunks on several threads and the
// case reactions of piles and plates taken side by side, so every file of the result folder after
// "BaseGenData" and "BaseAnalysis" (engine input, result archives and databases, reports) is the same
// byte for byte on one thread and on eight. Logs hold times and are left out.
#include "ExampleDirs.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/analysis/reports/VezaRun.h"

namespace analysis_threads_test {

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> Analyse(const std::string& example, int threads) {
  const fs::path project =
      fs::path(BuildDir()) / "test-output" / "analysis-threads" / (example + "-" + std::to_string(threads));
  CopyExample(example, project);
  {
    std::ofstream script(project / "run.vzs");
    script << "BaseGenData\nBaseAnalysis\n";
  }
  ::setenv("VEZA_THREADS", std::to_string(threads).c_str(), 1);
  int status = -1;
  const std::string out = RunVeza("--project " + project.string() + " --script " + (project / "run.vzs").string(), status);
  ::unsetenv("VEZA_THREADS");
  EXPECT_EQ(status, 0) << out;
  return FolderFiles(project / "基础计算及结果输出", false);
}

}  // namespace

TEST(AnalysisThreads, ResultFilesTheSameOnOneAndEightThreads) {
  for (const char* example : {"raft", "pileraft", "waterproof"}) {
    SCOPED_TRACE(example);
    const auto one = Analyse(example, 1), eight = Analyse(example, 8);
    ASSERT_TRUE(one.count("dravo_1.vdb") == 1 && one.count("dravo.result") == 1);
    bool input = false;
    for (const auto& [name, bytes] : one) input = input || name.ends_with(".dat");
    ASSERT_TRUE(input) << "no engine input kept";
    ASSERT_EQ(one.size(), eight.size());
    for (const auto& [name, bytes] : one) {
      const auto at = eight.find(name);
      ASSERT_NE(at, eight.end()) << name;
      EXPECT_TRUE(at->second == bytes) << name << " differs on eight threads";
    }
  }
}

}  // namespace analysis_threads_test
