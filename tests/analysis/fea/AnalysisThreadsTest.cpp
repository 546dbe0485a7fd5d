// The analysis side by side: the engine input's lines formatted in chunks on several threads, the
// case reactions of piles and plates taken side by side, the plates' files written beside the next
// face's design and the cases' balances summed side by side, so every file of the result folder after
// "BaseGenData" and "BaseAnalysis" (engine input, result archives and databases, reports) is the same
// byte for byte on one thread and on eight, and so is every line printed but the times. Logs hold
// times and are left out.
#include "ExampleDirs.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/analysis/reports/VezaRun.h"

namespace analysis_threads_test {

namespace fs = std::filesystem;

namespace {

struct Analysis {
  std::map<std::string, std::string> files;
  std::vector<std::string> lines;  // printed, but the times; the project's name as the example's
};

Analysis Analyse(const std::string& example, int threads) {
  const std::string name = example + "-" + std::to_string(threads);
  const fs::path project = fs::path(BuildDir()) / "test-output" / "analysis-threads" / name;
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
  Analysis run;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("[time]", 0) == 0 || line.find("总耗时") != std::string::npos) continue;
    for (std::size_t at; (at = line.find(name)) != std::string::npos;) line.replace(at, name.size(), example);
    run.lines.push_back(line);
  }
  run.files = FolderFiles(project / "基础计算及结果输出", false);
  return run;
}

}  // namespace

TEST(AnalysisThreads, ResultFilesTheSameOnOneAndEightThreads) {
  for (const char* example : {"raft", "pileraft", "waterproof"}) {
    SCOPED_TRACE(example);
    const Analysis runOne = Analyse(example, 1), runEight = Analyse(example, 8);
    const auto& one = runOne.files;
    const auto& eight = runEight.files;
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
    EXPECT_GT(runOne.lines.size(), 10u);
    EXPECT_EQ(runOne.lines, runEight.lines);
  }
}

}  // namespace analysis_threads_test
