// Data generation side by side: the strips' plate searches run on several threads and are taken in the
// order the strips are made, so every file of the result folder is the same byte for byte on one thread
// and on eight. The examples hold tens of column, grid and panel strips whose outlines overlap, so a
// strip taken out of turn would mark other plates and change the stored strips.
#include "ExampleDirs.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "tests/analysis/reports/VezaRun.h"

namespace strip_threads_test {

namespace fs = std::filesystem;

namespace {

// The result folder after "BaseGenData" of a fresh copy of the example on the given threads.
std::map<std::string, std::string> Generate(const std::string& example, int threads) {
  const fs::path project = fs::path(BuildDir()) / "test-output" / "strip-threads" / (example + "-" + std::to_string(threads));
  CopyExample(example, project);
  ::setenv("VEZA_THREADS", std::to_string(threads).c_str(), 1);
  int status = -1;
  const std::string out = RunVeza("--project " + project.string() + " BaseGenData", status);
  ::unsetenv("VEZA_THREADS");
  EXPECT_EQ(status, 0) << out;
  return FolderFiles(project / "基础计算及结果输出");
}

}  // namespace

TEST(StripThreads, DataGenerationWritesTheSameFilesOnOneAndEightThreads) {
  for (const char* example : {"raft", "pileraft", "waterproof"}) {
    SCOPED_TRACE(example);
    const auto one = Generate(example, 1), eight = Generate(example, 8);
    ASSERT_TRUE(one.count("dravo.result") == 1 && one.count("Dravo_1.MDB") == 1);
    ASSERT_EQ(one.size(), eight.size());
    for (const auto& [name, bytes] : one) {
      const auto at = eight.find(name);
      ASSERT_NE(at, eight.end()) << name;
      EXPECT_TRUE(at->second == bytes) << name << " differs on eight threads";
    }
  }
}

}  // namespace strip_threads_test
