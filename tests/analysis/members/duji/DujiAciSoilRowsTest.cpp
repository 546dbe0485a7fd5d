// Under ACI 318M-14 an isolated footing's soil is checked row by row as its book checks it: pk,max <= ξa·fak
// under one lateral action alone, pk,max <= fak under the others (the rows with the 0.75 factor among them),
// in the book, the bearing summary and the result database alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/analysis/members/SeismicMemberProject.h"
#include "tests/analysis/reports/BookTables.h"

namespace duji_aci_soil_rows_test {

namespace fs = std::filesystem;
using namespace fixtures;

// One footing 2000 × 2000 × 500 (bottom −1.5 m, fak 180 kPa) under a 500 × 500 column: dead 500, live 100 kN,
// the X earthquake's moment My 120 kN·m. Rows: (1) basic 1.2D + 1.6L, (2) standard D + L, (3) standard seismic
// D + Ex, (4) standard seismic D + 0.75L + 0.75Ex, (5) quasi-permanent D + 0.5L.
void BuildProject(const fs::path& project) {
  ModelDbBuilder b;
  ASSERT_TRUE(BeginProject(project, b));
  const int n = b.AddNode(0.0, 0.0);
  b.AddColumn(n, b.AddColumnDef(500, 500));
  b.SetNodeLoad(n, Dead, N, 500.0);
  b.SetNodeLoad(n, Live, N, 100.0);
  b.SetNodeLoad(n, QuakeX, My, 120.0);
  b.AddFooting(n, b.AddFootingDef({{2000, 2000, 500}}), -1.5);
  b.SetLoadPoint(n, 1, 1.0);
  b.SetLoadChoice({0, 1, 0, 1, 0, 0, 0});
  b.AddCombination(2, {{Dead, 1.2}, {Live, 1.6}});
  b.AddCombination(1, {{Dead, 1.0}, {Live, 1.0}});
  b.AddCombination(1, {{Dead, 1.0}, {QuakeX, 1.0}}, 1);
  b.AddCombination(1, {{Dead, 1.0}, {Live, 0.75}, {QuakeX, 0.75}}, 1);
  b.AddCombination(0, {{Dead, 1.0}, {Live, 0.5}});
  ASSERT_TRUE(FinishProject(project, b, 2));
}

// The rows of the first bearing table after the line holding anchor.
std::vector<std::string> BearingRows(const std::vector<std::string>& lines, const std::string& anchor) {
  return TableRowsAfter(lines, anchor, "fak(ξa*fak)");
}

struct Row {
  double avg = 0, max = 0, min = 0, cap = 0;
  std::string verdict;
};
Row Parse(const std::string& line) {
  Row r;
  std::istringstream in(line.substr(line.find(')') + 1));
  in >> r.avg >> r.max >> r.min >> r.cap >> r.verdict;
  return r;
}

double Real(const fs::path& file, const std::string& sql) { return std::atof(DbCell(file, sql).c_str()); }

// Base 2 × 2 m, W = 2 × 2² / 6 = 1.3333 m³, weight G = 2 × 2 × 0.5 × 25 = 50 kN. (2) N 650: 162.5 uniform <= fak
// 180. (3) one lateral action alone: N 550, avg 137.5, max 137.5 + 120 / 1.3333 = 227.5 <= ξa·fak = 1.33 × 180 =
// 239.4. (4) with the 0.75 factor: N 500 + 75 + 50 = 625, avg 156.25, max 156.25 + 90 / 1.3333 = 223.75 > fak 180:
// fails and governs the seismic group (ratio 1.243 against 0.950), its capacity 180. The Chinese form would have
// passed it (avg 156.25 <= 239.4, max 227.5 <= 1.2 × 239.4).
TEST(DujiAciSoilRows, EachRowAgainstItsOwnAllowablePressure) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "aci-soil";
  BuildProject(project);
  int status = -1;
  const std::string out = RunProjectScript(project, "aci", "run.vzs",
                                           std::string(kAnalyse) + "Txt_jcdiji\nOutputMemberInfoTxt\npick xdata:qz_Duji=0\n"
                                                                   "pick cancel\n",
                                           status);
  ASSERT_EQ(status, 0) << out;
  const fs::path results = project / "基础计算及结果输出US";
  const std::vector<std::string> book = BearingRows(BookLines(results / "QEL-F独立基础1.out"), "");
  const std::vector<std::string> summary = BearingRows(BookLines(results / "QEL-F地基承载力验算.out"), "  DJ-1 ");
  ASSERT_EQ(book.size(), 3u) << out;
  EXPECT_EQ(summary, book);
  const struct {
    double avg, max, cap;
    const char* verdict;
  } hand[] = {{162.5, 162.5, 180.0, "满足"}, {137.5, 227.5, 239.4, "满足"}, {156.25, 223.75, 180.0, "不满足"}};
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(book[k]);
    const Row r = Parse(book[k]);
    EXPECT_NEAR(r.avg, hand[k].avg, 0.051);
    EXPECT_NEAR(r.max, hand[k].max, 0.051);
    EXPECT_NEAR(r.cap, hand[k].cap, 0.051);
    EXPECT_EQ(r.verdict, hand[k].verdict);
  }
  const fs::path vdb = results / "dravo_1.vdb";
  const std::string from = " FROM tblDuji_CZL WHERE ID = 0";
  EXPECT_NEAR(Real(vdb, "SELECT fa" + from), 180.0, 0.005);
  EXPECT_EQ(DbCell(vdb, "SELECT iCombMax" + from), "1");
  EXPECT_NEAR(Real(vdb, "SELECT pkmax" + from), 162.5, 0.05);
  EXPECT_EQ(DbCell(vdb, "SELECT MAX" + from), "TRUE");
  EXPECT_NEAR(Real(vdb, "SELECT faE" + from), 180.0, 0.005);
  EXPECT_EQ(DbCell(vdb, "SELECT iCombMaxE" + from), "3");
  EXPECT_NEAR(Real(vdb, "SELECT pkmaxE" + from), 223.75, 0.05);
  EXPECT_EQ(DbCell(vdb, "SELECT MAXE" + from), "FALSE");
  EXPECT_EQ(DbCell(vdb, "SELECT iCombAvgE" + from), "3");
  EXPECT_NEAR(Real(vdb, "SELECT pkavgE" + from), 156.25, 0.05);
  EXPECT_EQ(DbCell(vdb, "SELECT AVGE" + from), "TRUE");
}

}  // namespace duji_aci_soil_rows_test
