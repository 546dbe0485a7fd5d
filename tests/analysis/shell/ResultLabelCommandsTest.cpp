// The request commands run through the host program on a copy of the raft example that has
// no generated data: nothing is computed, loaded or saved, and the last results are never overwritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

TEST(ResultLabelCommands, WithoutGeneratedDataNothingIsComputedLoadedOrSaved) {
  const fs::path example = ExampleProject("raft");
  ASSERT_TRUE(fs::exists(example / "Dravo_0.MDB")) << example;
  TempDir copy;
  fs::copy(example, copy.native(), fs::copy_options::recursive);
  const fs::path script = fs::path(copy.native()) / "script.txt";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseAnalysis\nBaseReadData\nDRAVO_Result_Save\n";
  int status = -1;
  // The refused analysis and the failed reload fail their lines; --keep-going runs them all.
  const std::string out =
      RunVeza("--keep-going --project " + copy.native() + " --script " + script.string(), status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("3 command(s) run, 2 failed or unknown"), std::string::npos) << out;
  EXPECT_NE(out.find("Command: BaseAnalysis\n未生成数据，无法计算\n"), std::string::npos) << out;
  EXPECT_NE(out.find("没有计算结果文件，\\n请重新生成数据!"), std::string::npos) << out;
  const fs::path result = fs::path(copy.native()) / "基础计算及结果输出";
  for (const char* f : {"dravo.result", "jcfsb.result", "jcdlg.pre", "dravo.pre", "jcfea.pre"})
    EXPECT_FALSE(fs::exists(result / f)) << f;
}

}  // namespace
