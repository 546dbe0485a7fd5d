// The check of the fast settlement sum (VEZA_SETTLE_CHECK=N): the raft example's plates summed again
// load by load, every N-th one, within the fast sum's tolerance of 1e-6.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

struct Check {
  bool found = false;
  int points = 0;
  double largest = 0.0;
  int differ = -1;
};

// Runs the road on a fresh copy of the raft example with the check's variable set to `stride` (unset
// for nullptr) and reads the check's line.
Check RunWith(const char* stride, const std::string& name) {
  const fs::path project = fs::path(VezaBinDir()).parent_path() / "test-output" / "settle-check" / name / "raft";
  CopyExample("raft", project);
  const fs::path script = project.parent_path() / "run.vzs";
  std::FILE* f = std::fopen(script.c_str(), "w");
  std::fputs("BaseGenData\nBaseAnalysis\n", f);
  std::fclose(f);
  if (stride != nullptr) ::setenv("VEZA_SETTLE_CHECK", stride, 1);
  int status = -1;
  const std::string out = RunVeza("--project " + project.string() + " --script " + script.string(), status);
  ::unsetenv("VEZA_SETTLE_CHECK");
  EXPECT_EQ(status, 0) << out;
  Check c;
  std::smatch m;
  const std::regex line("沉降校核（逐荷载求和）：(\\d+) 点，s' 最大相对差 ([0-9.e+-]+)，分层不同 (\\d+) 点");
  if (std::regex_search(out, m, line)) {
    c.found = true;
    c.points = std::stoi(m[1]);
    c.largest = std::stod(m[2]);
    c.differ = std::stoi(m[3]);
  }
  return c;
}

}  // namespace

TEST(SettleCheck, EveryPlateAgreesWithTheLoadByLoadSum) {
  const Check every = RunWith("1", "every");
  ASSERT_TRUE(every.found);
  EXPECT_GT(every.points, 16);
  EXPECT_LE(every.largest, 1e-6);
  EXPECT_EQ(every.differ, 0);
  // Every fourth plate: ⌈n / 4⌉ points.
  const Check fourth = RunWith("4", "fourth");
  ASSERT_TRUE(fourth.found);
  EXPECT_EQ(fourth.points, (every.points + 3) / 4);
  EXPECT_LE(fourth.largest, 1e-6);
}

TEST(SettleCheck, NoCheckUnlessAskedForWithAPositiveCount) {
  for (const char* v : {static_cast<const char*>(nullptr), "0", "x", "-2"})
    EXPECT_FALSE(RunWith(v, v == nullptr ? "unset" : std::string("value") + v).found) << (v ? v : "unset");
}
