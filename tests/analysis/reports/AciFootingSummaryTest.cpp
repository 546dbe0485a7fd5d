// The bearing summary of the ACI 318M-14 edition checks each footing by its book's rule: pk,max against
// ξa·fak ("UsSoilCapModify", 1.33) under the combinations with one lateral action, fak under the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/BookTables.h"
#include "tests/analysis/reports/VezaRun.h"

namespace aci_footing_summary_test {

namespace fs = std::filesystem;

// The rows of the first bearing table after the line holding anchor (from its head to the empty line).
std::vector<std::string> BearingRows(const std::vector<std::string>& lines, const std::string& anchor) {
  return TableRowsAfter(lines, anchor, "fak(ξa*fak)");
}

// footing-kinds DJ-1 (fak 180 kPa): the wind-alone combination W(5) presses 220.9 kPa, within
// ξa·fak = 1.33 × 180 = 239.4; the book and the summary give that row, and every other, alike.
TEST(AciFootingSummary, TheSummaryChecksEachFootingAsItsBookDoes) {
  for (const bool en : {false, true}) {
    SCOPED_TRACE(en ? "en" : "zh");
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "footing-kinds";
    fs::copy(ExampleProject("footing-kinds"), project, fs::copy_options::recursive);
    std::ofstream(project / "run.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_setloadzhuhe\nlabel DRAVO_RESULT\n"
                                          "BaseGenData\nBaseAnalysis\nTxt_jcdiji\nOutputMemberInfoTxt\npick xdata:qz_Duji=0\n"
                                          "pick cancel\n";
    int status = -1;
    const std::string out = RunVeza(std::string("--code aci") + (en ? " --lang en" : "") + " --project " + project.string() +
                                        " --script " + (project / "run.vzs").string(),
                                    status);
    ASSERT_EQ(status, 0) << out;
    const fs::path results = project / "基础计算及结果输出US";
    const std::vector<std::string> book =
        BearingRows(BookLines(results / (en ? "QEL-F Footing 1.out" : "QEL-F独立基础1.out")), "");
    const std::vector<std::string> summary = BearingRows(
        BookLines(results / (en ? "QEL-F calculation of foundation bearing capacity.out" : "QEL-F地基承载力验算.out")), "  DJ-1 ");
    ASSERT_FALSE(book.empty()) << out;
    EXPECT_EQ(summary, book);
    bool found = false;
    for (const std::string& row : summary)
      if (row.rfind("  W(  5)", 0) == 0) {
        found = true;
        std::istringstream in(row.substr(8));
        double avg = 0, max = 0, min = 0, cap = 0;
        std::string verdict;
        in >> avg >> max >> min >> cap >> verdict;
        EXPECT_NEAR(cap, 1.33 * 180.0, 0.05) << row;
        EXPECT_LE(max, cap) << row;
        EXPECT_EQ(verdict, en ? "YES" : "满足") << row;
      }
    EXPECT_TRUE(found) << "no W(5) row";
  }
}

}  // namespace aci_footing_summary_test
