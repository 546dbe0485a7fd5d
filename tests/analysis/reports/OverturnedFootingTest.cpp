// The "footing-kinds" footing DJ-4 (2000 × 2000 × 500, plates of the model) at the end (0, 12000) of a 6 m wall
// to (6000, 12000) that stands on nothing else: the model carries the wall whole on the footing, whose book
// lists it, and the footing overturns under the quasi-permanent combination, so no settlement is computed.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"

namespace overturned_footing_test {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The columns of a query's rows as numbers.
std::vector<std::vector<double>> Query(const fs::path& file, const std::string& sql) {
  std::vector<std::vector<double>> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file;
    sqlite3_close_v2(db);
    return rows;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db) << ": " << sql;
  } else {
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<double> row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) row.push_back(sqlite3_column_double(st, c));
      rows.push_back(row);
    }
  }
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
  return rows;
}

std::string After(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  if (a == std::string::npos) return "";
  const std::size_t b = text.find(to, a + from.size());
  return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// Hand values: the wall 150 kN/m dead and 30 kN/m live over 6 m, at its middle 3 m along +x of the footing's
// centre: dead N = 900 + 50 (2 · 2 · 0.5 · 25) = 950 kN, My = 900 · 3 = 2700 kN·m; live 180 kN, My 540.
// Quasi-permanent 1.0 D + 0.5 L: N = 1040 kN, My = 2970 kN·m, e = 2970 / 1040 = 2.86 m > b/2 = 1.0 m
// (GB 50007-2011 5.2.2): no base pressure holds the load, so no settlement (5.3.5) is computed on one.
TEST(OverturnedFooting, TheWallIsListedAndNoSettlementIsComputedOnAPressureThatCannotExist) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "footing-kinds";
  fs::copy(ExampleProject("footing-kinds"), project, fs::copy_options::recursive);
  std::ofstream(project / "run.vzs") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\ndravo1\nOutputResult_script\n"
                                        "OutputMemberInfoTxt\npick xdata:qz_Duji=3\npick cancel\n";
  std::ofstream(project / "book.vzs") << "label DRAVO_RESULT\nOutputMemberInfoTxt\npick xdata:qz_Duji=3\npick cancel\n";
  int status = -1;
  std::string out = RunVeza("--project " + project.string() + " --script " + (project / "run.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  out = RunVeza("--lang en --project " + project.string() + " --script " + (project / "book.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  const fs::path results = project / "基础计算及结果输出";

  // The database: the footing's load and pressures kept, no settlement (Notes 3); the others settle.
  const auto rows = Query(results / "dravo_1.vdb", "SELECT ID, TotalFG, AREA, CJXS, E, Zn, totals, s, Notes FROM tblDuji_Settle ORDER BY ID");
  ASSERT_EQ(rows.size(), 5u);
  for (const auto& r : rows) {
    if (r[0] != 3) {
      EXPECT_EQ(r[8], 2) << r[0];
      EXPECT_GT(r[7], 0.0) << r[0];
      continue;
    }
    EXPECT_NEAR(r[1], 1040.0, 0.05);
    EXPECT_NEAR(r[2], 4.0, 1e-9);
    for (int c = 3; c <= 7; ++c) EXPECT_EQ(r[c], 0.0) << c;
    EXPECT_EQ(r[8], 3);
  }

  const std::string book = ReadFile(results / "QEL-F独立基础4.out");
  const std::string bookEn = ReadFile(results / "QEL-F Footing 4.out");
  const std::string summary = After(ReadFile(results / "QEL-F沉降.out"), "  DJ-4 ", "  DJ-5 ");
  for (const auto& [text, dead, live] : {std::tuple{&book, "恒载", "活载"}, std::tuple{&bookEn, "Dead", "Live"}}) {
    EXPECT_EQ(BookLoadRow(*text, dead), (std::vector<double>{950.0, 0.0, 2700.0})) << text->substr(0, 4000);
    EXPECT_EQ(BookLoadRow(*text, live), (std::vector<double>{180.0, 0.0, 540.0}));
  }
  const std::string cn = "准永久组合(4)下荷载合力落在基础底面之外(e>b/2)，基础倾覆，基底压力无解，不计算沉降。";
  const std::string en = "Overturns under the quasi-permanent combination (4) (e>b/2: the load's resultant falls outside the base); "
                         "no base pressure exists, the settlement is not calculated.";
  const std::string chapter = After(book, "八、沉降计算", "附: 荷载组合表");
  const std::string chapterEn = After(bookEn, "8 Settlement Calculation", "Appendix");
  ASSERT_FALSE(summary.empty());
  for (const std::string* part : {&chapter, &summary, &chapterEn}) {
    EXPECT_NE(part->find(part == &chapterEn ? en : cn), std::string::npos) << *part;
    EXPECT_EQ(part->find("P0="), std::string::npos) << *part;
    EXPECT_EQ(part->find("s="), std::string::npos) << *part;
  }
}

}  // namespace overturned_footing_test
