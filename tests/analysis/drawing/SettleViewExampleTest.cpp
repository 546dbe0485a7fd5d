// Settlement and rebound views on the "raft" example (with its geology), run through the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

// Numbers written as texts of the picture: the contour legend runs from the smallest to the largest value
// of the points drawn.
std::vector<double> NumberTexts(const std::string& svg) {
  static const std::regex number(">(-?[0-9]+\\.[0-9]+)</text>");
  std::vector<double> out;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), number); it != std::sregex_iterator(); ++it)
    out.push_back(std::stod((*it)[1].str()));
  return out;
}

// Largest number written as a text of the picture (the top of the contour legend).
double LargestText(const std::string& svg) {
  const std::vector<double> v = NumberTexts(svg);
  return v.empty() ? -1e30 : *std::max_element(v.begin(), v.end());
}

TEST(SettleViewExample, RaftSettlementAndReboundPictures) {
  TempDir copy;
  fs::copy(ExampleProject("raft"), copy.native(), fs::copy_options::recursive);
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nDrawCjZud\nDrawAvgSettle\n"
                           "DrawHuitanZud\nDrawHuitanPlusZud\n";
  int status = -1;
  const std::string out = RunVeza("--project " + copy.native() + " --script " + script + " --svg " + copy.native() + "/svg",
                                  status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("未输入地质资料"), std::string::npos) << out;
  struct Picture {
    const char* file;
    const char* title;
  };
  const Picture pictures[] = {
      {"svg/03-DrawCjZud.svg", "沉降图(单位:mm)"},
      {"svg/04-DrawAvgSettle.svg", "基础中心点平均沉降及回弹再压缩变形(单位:mm)"},
      {"svg/05-DrawHuitanZud.svg", "回弹再压缩变形(单位:mm)"},
      {"svg/06-DrawHuitanPlusZud.svg", "沉降+回弹再压缩变形(单位:mm)"},
  };
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.file);
    const std::string svg = copy.read(p.file);
    EXPECT_NE(svg.find(p.title), std::string::npos);
  }
  // The settlement picture carries isolines (hundreds of paths); the average-settlement picture of a
  // raft without footings holds only its title block and the plan under it, whose axes add 18 paths
  // (6 axes and their 12 name circles).
  const auto paths = [](const std::string& svg) {
    int n = 0;
    for (size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) ++n;
    return n;
  };
  EXPECT_GT(paths(copy.read("svg/03-DrawCjZud.svg")), 100);
  // Every plate's settlement is positive: the legend starts at the smallest of them.
  const std::vector<double> legend = NumberTexts(copy.read("svg/03-DrawCjZud.svg"));
  ASSERT_GE(legend.size(), 16u);
  EXPECT_GT(*std::min_element(legend.begin(), legend.end()), 0.0);
  EXPECT_LT(paths(copy.read("svg/04-DrawAvgSettle.svg")), 20 + 18);
}

// With the rebound switch on, rebound recompression adds to the settlement: each plate's sum lies
// between its settlement and settlement plus the largest rebound.
TEST(SettleViewExample, RaftReboundWithTheSwitchOn) {
  TempDir copy;
  fs::copy(ExampleProject("raft"), copy.native(), fs::copy_options::recursive);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((copy.native() + "/Dravo_0.MDB").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  const int rc = sqlite3_exec(db, "UPDATE CalPara SET strValue='1' WHERE strName='IFHUIT'", nullptr, nullptr, nullptr);
  const int changed = sqlite3_changes(db);
  sqlite3_close_v2(db);
  ASSERT_EQ(rc, SQLITE_OK);
  ASSERT_EQ(changed, 1);
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nDrawCjZud\nDrawHuitanZud\nDrawHuitanPlusZud\n";
  int status = -1;
  const std::string out = RunVeza("--project " + copy.native() + " --script " + script + " --svg " + copy.native() + "/svg",
                                  status);
  ASSERT_EQ(status, 0) << out;
  const double settle = LargestText(copy.read("svg/03-DrawCjZud.svg"));
  const double rebound = LargestText(copy.read("svg/04-DrawHuitanZud.svg"));
  const double plus = LargestText(copy.read("svg/05-DrawHuitanPlusZud.svg"));
  EXPECT_GT(settle, 1.0);
  EXPECT_GT(rebound, 1.0);
  EXPECT_GT(plus, settle + 0.05);
  EXPECT_LE(plus, settle + rebound + 0.15);
}

}  // namespace
