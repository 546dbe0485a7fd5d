// The project reports of the result folder, written through the host on a copy of "raft".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reports/members/CPileTxt.h"
#include "reports/summary/BalanceReport.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

const char* kResultFolder = "基础计算及结果输出/";
const char* const kSeven[] = {"QEL-F计算参数.out",    "QEL-F平衡校核.out",
                              "QEL-F混凝土构件正截面配筋设计.out", "QEL-F构件内力.out",
                              "QEL-F地基承载力验算.out", "QEL-F桩承载力验算.out",
                              "QEL-F沉降.out"};

void WriteScript(const fs::path& path, const std::string& body) { std::ofstream(path) << body; }

double Field(const std::string& line, int index) {
  std::istringstream in(line);
  std::string word;
  for (int i = 0; i <= index && in >> word;) ++i;
  return std::atof(word.c_str());
}

// Value of the first detail row with that label after the detail title.
double DetailValue(const std::vector<std::string>& lines, const std::string& title, const std::string& label) {
  bool in = false;
  for (const std::string& l : lines) {
    if (l.rfind("  " + title, 0) == 0) in = true;
    if (in && l.find(label) != std::string::npos) return std::atof(l.substr(l.find(label) + label.size()).c_str());
  }
  return NAN;
}

struct RaftRun : ::testing::Test {
  static void SetUpTestSuite() {
    copy = new TempDir;
    fs::copy(ExampleProject("raft"), copy->native(), fs::copy_options::recursive);
    WriteScript(fs::path(copy->native()) / "run.vzs", "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputResult_script\n");
    out = new std::string(RunVeza("--project " + copy->native() + " --script " + (fs::path(copy->native()) / "run.vzs").native(),
                                  status));
  }
  static void TearDownTestSuite() {
    delete copy;
    delete out;
  }
  static std::string Report(const char* name) { return copy->read(std::string(kResultFolder) + name); }
  static TempDir* copy;
  static std::string* out;
  static int status;
};
TempDir* RaftRun::copy = nullptr;
std::string* RaftRun::out = nullptr;
int RaftRun::status = -1;

TEST_F(RaftRun, ScriptWritesTheSevenChineseReportsWithoutShowingThem) {
  ASSERT_EQ(status, 0) << *out;
  for (const char* name : kSeven) EXPECT_TRUE(fs::exists(fs::path(copy->native()) / kResultFolder / name)) << name;
  EXPECT_EQ(out->find("notepad.exe"), std::string::npos) << *out;
}

// Dead: columns 6 × 1200 kN and walls 2 × 6 m × 150 kN/m = 9000 kN above, slab 196 m² × 0.6 m ×
// 25 kN/m³ = 2940 kN; live: 6 × 400 + 12 m × 30 kN/m = 2760 kN; the soil carries it all.
TEST_F(RaftRun, BalanceMatchesTheHandTotals) {
  const std::vector<std::string> lines = SplitCrLf(Report("QEL-F平衡校核.out"));
  ASSERT_GT(lines.size(), 20u);
  EXPECT_NEAR(DetailValue(lines, "1.恒载", "上部荷载"), 9000.0, 0.05);
  EXPECT_NEAR(DetailValue(lines, "1.恒载", "自重"), 196.0 * 0.6 * 25.0, 0.05);
  EXPECT_NEAR(DetailValue(lines, "2.活载", "上部荷载"), 2760.0, 0.05);
  EXPECT_NEAR(DetailValue(lines, "2.活载", "板下土反力"), 2760.0, 2760.0 * 0.01);
  int cases = 0;
  for (const std::string& l : lines) {
    if (l.size() < 3 || l.find('%') == std::string::npos || l.find("相对误差") != std::string::npos) continue;
    ++cases;
    const double load = Field(l, 1), reaction = Field(l, 2);
    EXPECT_LE(std::fabs(reaction - load), 0.01 * std::fabs(load)) << l;
    EXPECT_LE(std::fabs(Field(l, 4)), 1.0) << l;
  }
  EXPECT_GE(cases, 3);  // dead, live, buoyancy and more
  ExpectGolden("raft-balance.out", WithFixedReportDate(Report("QEL-F平衡校核.out")));
  ExpectGolden("raft-parameters.out", WithFixedReportDate(Report("QEL-F计算参数.out")));
}

// An English session writes the two summaries in English with the Chinese ones' sections and numbers: the
// same hand totals, the relative-error column, the combination list with the cases in words.
TEST_F(RaftRun, EnglishBalanceAndParametersByHand) {
  ASSERT_EQ(status, 0) << *out;
  int st = -1;
  WriteScript(fs::path(copy->native()) / "en.vzs", "label DRAVO_RESULT\nOutputResult_script\n");
  const std::string log =
      RunVeza("--lang en --project " + copy->native() + " --script " + (fs::path(copy->native()) / "en.vzs").native(), st);
  ASSERT_EQ(st, 0) << log;
  const std::vector<std::string> lines = SplitCrLf(Report("QEL-F Balance Check.out"));
  ASSERT_GT(lines.size(), 20u);
  EXPECT_NEAR(DetailValue(lines, "1.Dead", "Load"), 9000.0, 0.05);
  EXPECT_NEAR(DetailValue(lines, "1.Dead", "Self weight"), 196.0 * 0.6 * 25.0, 0.05);
  EXPECT_NEAR(DetailValue(lines, "2.Live", "Load"), 2760.0, 0.05);
  EXPECT_NEAR(DetailValue(lines, "2.Live", "Soil reaction under the slab"), 2760.0, 2760.0 * 0.01);
  int withError = 0, chapters = 0;
  for (const std::string& l : lines) {
    if (l.find('%') != std::string::npos && l.find("Rel. error") == std::string::npos) ++withError;
    if (l.rfind("1. Integral", 0) == 0 || l.rfind("2. Separate", 0) == 0) ++chapters;
  }
  EXPECT_GE(withError, 3);
  EXPECT_EQ(chapters, 2);
  const std::string para = Report("QEL-F Paremeter.out");
  EXPECT_NE(para.find("5. Load combinations"), std::string::npos);
  EXPECT_NE(para.find("1.3Dead+1.5Live"), std::string::npos) << para;
}

// The raft's average base pressure under the standard combination D + L:
// (9000 + 2940 + 2760) kN / 196 m² = 75.0 kPa, below fa.
TEST_F(RaftRun, BearingOfTheRaftByHand) {
  const std::vector<std::string> lines = SplitCrLf(Report("QEL-F地基承载力验算.out"));
  std::size_t row = 0;
  while (row < lines.size() && lines[row] != "  FB-1                ") ++row;
  ASSERT_LT(row + 3, lines.size());
  const std::string& values = lines[row + 3];
  EXPECT_NEAR(Field(values, 2), 14700.0 / 196.0, 0.05) << values;
  EXPECT_LE(Field(values, 2), Field(values, 5)) << values;
  EXPECT_NE(values.find("满足"), std::string::npos) << values;
  ExpectGolden("raft-bearing.out", WithFixedReportDate(Report("QEL-F地基承载力验算.out")));
}

// A user command only shows a report that exists; the script command writes it anew.
TEST_F(RaftRun, CommandShowsAnExistingReportAndTheScriptRewritesIt) {
  const fs::path report = fs::path(copy->native()) / kResultFolder / "QEL-F计算参数.out";
  ASSERT_TRUE(fs::exists(report));
  std::ofstream(report, std::ios::binary) << "kept";
  int st = -1;
  WriteScript(fs::path(copy->native()) / "show.vzs", "label DRAVO_RESULT\nCalcuPara\n");
  const std::string shown =
      RunVeza("--project " + copy->native() + " --script " + (fs::path(copy->native()) / "show.vzs").native(), st);
  EXPECT_EQ(st, 0) << shown;
  EXPECT_EQ(ReadBytes(report.native()), "kept");
  EXPECT_NE(shown.find("notepad.exe"), std::string::npos) << shown;
  WriteScript(fs::path(copy->native()) / "again.vzs", "label DRAVO_RESULT\nOutputResult_script\n");
  RunVeza("--project " + copy->native() + " --script " + (fs::path(copy->native()) / "again.vzs").native(), st);
  EXPECT_EQ(WithFixedReportDate(ReadBytes(report.native())), ReadBytes(GoldenPath("raft-parameters.out")));
}

TEST(BalanceReport, RelativeErrorOnlyAbove100kN) {
  struct Case {
    double load, diff;
    const char* text;
  };
  for (const Case& c : {Case{100.0, 5.0, "-"}, Case{-100.0, 5.0, "-"}, Case{100.1, 0.1, "0.1%"},
                        Case{-200.0, 3.0, "-1.5%"}, Case{11940.0, 0.0, "0.0%"}, Case{0.0, 1.0, "-"}}) {
    char text[64];
    FormatRelativeError(c.load, c.diff, text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.load;
  }
}

}  // namespace

namespace {

// "pileraft": the raft example on sixteen piles. The listing shows every pile once; under the
// quasi-permanent combination 1.0 D + 0.5 L the piles carry the whole load: 9000 kN above, slab
// 196 m² × 0.6 m × 25 kN/m³ = 2940 kN plus the thickened area 2.4 m × 2.4 m × 0.4 m × 25 kN/m³ =
// 57.6 kN, and 0.5 × 2760 kN live. Loads and piles are symmetric about x = 6000 mm.
TEST(PileListings, PileRaftListsTheSixteenPilesWithTheirShareOfTheLoad) {
  TempDir copy;
  fs::copy(ExampleProject("pileraft"), copy.native(), fs::copy_options::recursive);
  WriteScript(fs::path(copy.native()) / "run.vzs", "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputPileQKS\n");
  int status = -1;
  const std::string out =
      RunVeza("--project " + copy.native() + " --script " + (fs::path(copy.native()) / "run.vzs").native(), status);
  ASSERT_EQ(status, 0) << out;
  const std::vector<std::string> lines = SplitCrLf(copy.read(std::string(kResultFolder) + "桩反力和刚度.out"));
  ASSERT_EQ(lines.size(), 17u) << out;
  EXPECT_EQ(lines[0], "桩号      桩顶荷载            桩刚度              ");
  double sum = 0.0;
  std::vector<double> load;
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(Field(lines[std::size_t(i)], 0), i);
    EXPECT_GT(Field(lines[std::size_t(i)], 2), 0.0);
    load.push_back(Field(lines[std::size_t(i)], 1));
    sum += load.back();
  }
  EXPECT_NEAR(sum, 9000.0 + 2940.0 + 57.6 + 0.5 * 2760.0, 16 * 0.5);  // each value rounded to 1 kN
  for (int row = 0; row < 4; ++row) {  // piles 4·row + 1 … 4·row + 4 along x
    EXPECT_NEAR(load[std::size_t(4 * row)], load[std::size_t(4 * row + 3)], 1.0) << row;
    EXPECT_NEAR(load[std::size_t(4 * row + 1)], load[std::size_t(4 * row + 2)], 1.0) << row;
  }
}

TEST(PileListings, RatiosFollowTheAutomaticSwitch) {
  struct Case {
    double own;
    int automatic;
    double alpha, beta, a, b;
  };
  for (const Case& c : {Case{0.3, 0, 0.2, 1.0, 0.2, 0.8}, Case{0.3, 1, 0.2, 1.0, 0.3, 0.7},
                        Case{0.3, 0, 0.2, 0.5, 0.2, 0.4}}) {
    double a = -1, b = -1;
    GetPileSettleRatios(c.own, c.automatic, c.alpha, c.beta, a, b);
    EXPECT_DOUBLE_EQ(a, c.a);
    EXPECT_DOUBLE_EQ(b, c.b);
  }
}

}  // namespace
