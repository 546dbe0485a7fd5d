// Local-compression section of the raft reports: coefficients, verdicts and the legend boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "tests/analysis/reports/MemFile.h"

namespace {

// Pins the local-compression helpers at their boundary values and checks the shape of the legend
// that four report classes write. The numeric tests call the free functions directly. The legend
// test passes each writer through this helper, which captures its output in a MemFile and splits
// it at line feeds, dropping carriage returns. Text after the last line feed is not returned, so a
// final empty entry means the output really ends with an empty line.
std::vector<std::string> RaftCompressLegendLines(void (*write)(FILE*)) {
  MemFile mem;
  write(mem.fp());
  std::vector<std::string> lines;
  std::string cur;
  for (char c : mem.text()) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else if (c != '\r') {
      cur += c;
    }
  }
  return lines;
}

TEST(RaftCompressReport, BetaCByConcreteGrade) {
  // GB 50010-2010 6.6.1: 1.0 up to C50, 0.8 from C80, linear between.
  const struct {
    int grade;
    double betaC;
  } cases[] = {{30, 1.0}, {50, 1.0}, {65, 0.9}, {80, 0.8}, {85, 0.8}};
  // Grade 65 lies halfway along the slope: 1.0 - 0.2 × 15 / 30 = 0.9.
  for (const auto& c : cases) EXPECT_NEAR(CompressBetaC(c.grade), c.betaC, 1e-12) << c.grade;
}

// The lower limit includes 0.995, while 1.595 still needs reinforcement and the next double above
// it does not.
TEST(RaftCompressReport, VerdictLimits) {
  const struct {
    double ratio;
    const char* cn;
    const char* en;
  } cases[] = {
      {0.994, "不满足", "NO"},
      {0.995, "配间接钢筋", "With indirect reinforcement"},
      {1.595, "配间接钢筋", "With indirect reinforcement"},
      {1.5950000000000002, "不配筋满足", "Without indirect reinforcement"},
      {1.6, "不配筋满足", "Without indirect reinforcement"},
      {50.0, "不配筋满足", "Without indirect reinforcement"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(CompressVerdictText(c.ratio, false), c.cn) << c.ratio;
    EXPECT_STREQ(CompressVerdictText(c.ratio, true), c.en) << c.ratio;
  }
  EXPECT_EQ(ReportFormat("%.2f", 0.994), "0.99");
  // The double nearest 1.595 lies just below it, so it prints as 1.59 and the verdict agrees with
  // the printed ratio.
  EXPECT_EQ(ReportFormat("%.2f", 1.595), "1.59");
}

TEST(RaftCompressReport, Ec2DesignStrength) {
  EXPECT_EQ(ReportFormat("%.1f", CompressFcdEC2(1.0, 30)), "20.0");   // 1.0 × 30 / 1.5
  EXPECT_EQ(ReportFormat("%.1f", CompressFcdEC2(0.85, 30)), "17.0");  // 0.85 × 30 / 1.5
}

// Every legend line is an 82-column box line (the EC2 αcc line is 81), framed top and bottom, then an
// empty line.
TEST(RaftCompressReport, LegendBoxesAreFramed) {
  const struct {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything.
    void (*write)(FILE*);
    size_t lines;
  } legends[] = {
      {"cn", [](FILE* f) { CRaftTxt().WriteCompressLegend(f); }, 20},
      {"en", [](FILE* f) { CRaftTxt_EN().WriteCompressLegend(f); }, 20},
      {"ec2", [](FILE* f) { CRaftTxtEU().WriteCompressLegend(f); }, 19},
      {"aci", [](FILE* f) { CRaftTxtUS().WriteCompressLegend(f); }, 19},
  };
  for (const auto& l : legends) {
    const std::vector<std::string> lines = RaftCompressLegendLines(l.write);
    // Must stop the test on a mismatch, since the indexing below relies on this size.
    ASSERT_EQ(lines.size(), l.lines + 1) << l.name;
    EXPECT_EQ(lines.front(), "  " + BoxBorder());
    EXPECT_EQ(lines[l.lines - 1], "  " + BoxBorder());
    EXPECT_EQ(lines.back(), "");
    for (size_t i = 0; i < l.lines; ++i) {
      const bool narrow = lines[i].find("αcc: 计算系数") != std::string::npos;
      EXPECT_EQ(DisplayWidth(lines[i]), 2 + (narrow ? 81 : 82)) << l.name << " line " << i + 1 << ": " << lines[i];
    }
  }
}

}  // namespace
