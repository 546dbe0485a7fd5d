// The advanced parameters changed through the host program on a copy of the raft example, as a
// script answers the dialog: the parameter archive of the result folder holds the new values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

TEST(AdvancedParametersHost, RaftPageAnswersReachTheParameterArchive) {
  const fs::path example = ExampleProject("raft");
  ASSERT_TRUE(fs::exists(example / "Dravo_0.MDB")) << example;
  TempDir copy;
  fs::copy(example, copy.native(), fs::copy_options::recursive);
  const fs::path script = fs::path(copy.native()) / "script.txt";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseCalOptionEx\ndialog 15184=0.5 15120=0 IDOK\n";
  int status = -1;
  const std::string out =
      RunVeza("--project " + copy.native() + " --script " + script.string(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("15184=0.5 15120=0 IDOK -> IDOK"), std::string::npos) << out;

  std::ifstream in(fs::path(copy.native()) / "基础计算及结果输出" / "jcdlg.pre", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 1364u);
  // Support span ratio: the double 1348 bytes before the end; buoyancy with civil defence: the int 1364 before.
  double ratio = 0.0;
  std::int32_t together = -1;
  std::memcpy(&ratio, bytes.data() + bytes.size() - 1348, sizeof ratio);
  std::memcpy(&together, bytes.data() + bytes.size() - 1364, sizeof together);
  EXPECT_DOUBLE_EQ(ratio, 0.5);
  EXPECT_EQ(together, 0);
}

}  // namespace
