// "dravo_dais_merge" through the host on a copy of the footings example: the replacement page,
// the cap prompt, the picks taken up to the second Enter in a row, and the next command run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/analysis/reports/VezaRun.h"

namespace def_replace_run_test {

TEST(DefReplaceRun, TheCommandRunsThroughTheHostUpToTheSecondEnter) {
  TempDir copy;
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  std::ofstream(folder + "/merge.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_dais_merge\n"
                                          "pick at 7100,1100\npick at 1000,1000\npick enter\n"
                                          "pick at 1000,7000\npick enter\npick enter\ndravo_save\n";
  int status = -1;
  const std::string out = RunVeza("--project " + folder + " --script " + folder + "/merge.vzs", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("#3129 (modeless)"), std::string::npos) << out;
  const std::string prompt = "[pick] 请选择要改变的承台(按shift反选) -> ";
  std::size_t picks = 0;
  for (std::size_t at = out.find(prompt); at != std::string::npos; at = out.find(prompt, at + 1)) ++picks;
  EXPECT_EQ(picks, 6u) << out;
  EXPECT_NE(out.find("3 command(s) run, 0 failed"), std::string::npos) << out;
}

}  // namespace def_replace_run_test
