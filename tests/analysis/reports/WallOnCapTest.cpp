// The "caps" example with a line load of 200 kN/m (dead) on its wall, put on through the host as a user
// would: the wall runs 6 m from (6000, 12000) to the square four-pile cap at (12000, 12000), whose outline
// ends at x = 10800, so 4.8 m of it stands on no member and the model carries it whole on the cap.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"

namespace wall_on_cap_test {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Hand values: the cap's column 1200 kN dead, 400 live; the wall 200 × 6 = 1200 kN at its middle (9000, 12000),
// 3 m on the −x side of the cap's centre: My = N · dx = −3600 kN·m; the cap 2.4 × 2.4 × 1.0 × 25 = 144 kN.
// Dead 1200 + 1200 + 144 = 2544 kN; the four piles under 1.0 dead + 1.0 live: Nk,avg = (2544 + 400) / 4 = 736.0.
TEST(WallOnCap, TheCapsBookListsTheWallItCarriesAndTheFreePartIsNamed) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "caps";
  fs::copy(ExampleProject("caps"), project, fs::copy_options::recursive);
  std::ofstream(project / "run.vzs") << "label DRAVO_BUILDING\ndravo_read\n"
                                        "dravo_line_load_edit\ndialog 3114=200\npick at 9000,12000\npick enter\n"
                                        "dravo_save\nlabel DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputResult_script\n"
                                        "OutputMemberInfoTxt\npick xdata:qz_Dais=4\npick cancel\n";
  int status = -1;
  const std::string out = RunVeza("--project " + project.string() + " --script " + (project / "run.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  const std::string warning = "警告：墙1 (6000, 12000)至(12000, 12000) 有 4.80 m 不在任何基础构件上";
  EXPECT_NE(out.find(warning), std::string::npos) << out;
  const fs::path results = project / "基础计算及结果输出";
  EXPECT_NE(ReadFile(results / "QEL-F平衡校核.out").find(warning), std::string::npos);
  const std::string book = ReadFile(results / "QEL-F承台5.out");
  const std::vector<double> dead = BookLoadRow(book, "恒载");
  ASSERT_EQ(dead.size(), 3u) << book.substr(0, 4000);
  EXPECT_NEAR(dead[0], 2544.0, 0.05);
  EXPECT_NEAR(dead[1], 0.0, 0.05);
  EXPECT_NEAR(dead[2], -3600.0, 0.05);
  EXPECT_NEAR(BookLoadRow(book, "活载").at(0), 400.0, 0.05);
  EXPECT_NE(book.find("   (  2)     736.0"), std::string::npos) << book;
}

// The lines of a file (CR LF ends).
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

// The first row of a query on a database: its columns as text, empty without one.
std::vector<std::string> DbRow(const fs::path& file, const char* sql) {
  std::vector<std::string> row;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      for (int k = 0; k < sqlite3_column_count(st); ++k) {
        const unsigned char* t = sqlite3_column_text(st, k);
        row.emplace_back(t != nullptr ? reinterpret_cast<const char*>(t) : "");
      }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return row;
}

// Uplift rows of one pile after its label in a report: combination label and Nk, Rt+Gp and the verdict.
struct UpliftRow {
  std::string comb;
  double nk = 0, limit = 0;
  std::string verdict;
};
std::vector<UpliftRow> UpliftRows(const std::vector<std::string>& lines, std::size_t from) {
  std::vector<UpliftRow> rows;
  std::size_t i = from;
  while (i < lines.size() && lines[i].find("Rt+Gp       Nk<Rt+Gp") == std::string::npos) ++i;
  for (++i; i < lines.size() && lines[i].size() > 20; ++i) {
    std::istringstream in(lines[i].substr(8));
    UpliftRow r;
    r.comb = lines[i].substr(0, 8);
    in >> r.nk >> r.limit >> r.verdict;
    rows.push_back(r);
  }
  return rows;
}

// The same cap with piles in tension: the wall's 3600 kN·m about the cap's centre lifts ZH-15 and ZH-16.
// Under 1.0 dead + 1.0 live the four reactions add up to 2544 + 400 = 2944 kN, symmetric about the x
// axis: Nk(ZH-15) = 2944 / 2 − Nk,max. The uplift check (JGJ 94-2008 5.4.5) Nk ≤ Tuk/2 + Gp: the pile
// has no uplift capacity (Tuk/2 = 0); Gp of the 400 mm, 12 m pile with its top at −2.00 and the geology's
// water at −3.00 = π × 0.2² × (25 × 12 − 9.8 × 11) = 24.15 kN. Every book of every edition says that the
// punching of a pile that presses on the cap under no combination is not checked, and why; the summary
// checks the uplift as the pile's own report and the result database do.
TEST(WallOnCap, PilesInTensionAreNotPassedByChecksNotMadeAndTheirUpliftFails) {
  const double gp = 3.14159265358979 * 0.04 * (25.0 * 12 - 9.8 * 11);
  struct Edition {
    const char* code;
    const char* folder;
    int notes;  // pile rows not required: punching, and under EC2 the direct shear too
    const char* combine;  // the ACI edition takes its own combinations
  };
  for (const Edition& e : {Edition{"gb", "基础计算及结果输出", 1, ""}, Edition{"ec", "基础计算及结果输出EU", 2, ""},
                           Edition{"aci", "基础计算及结果输出US", 1, "dravo_setloadzhuhe\n"}})
    for (const bool en : {false, true}) {
      SCOPED_TRACE(std::string(e.code) + (en ? " en" : " zh"));
      TempDir dir;
      const fs::path project = fs::path(dir.native()) / "caps";
      fs::copy(ExampleProject("caps"), project, fs::copy_options::recursive);
      std::ofstream(project / "run.vzs") << "label DRAVO_BUILDING\ndravo_read\n" << e.combine
                                         << "dravo_line_load_edit\ndialog 3114=200\npick at 9000,12000\npick enter\n"
                                            "dravo_save\nlabel DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nTxt_jczhuang\n"
                                            "OutputMemberInfoTxt\npick xdata:qz_Dais=4\npick cancel\n"
                                            "OutputMemberInfoTxt\npick xdata:qz_Pile=14\npick cancel\n";
      int status = -1;
      const std::string out = RunVeza(std::string("--code ") + e.code + (en ? " --lang en" : "") + " --project " +
                                          project.string() + " --script " + (project / "run.vzs").string(),
                                      status);
      ASSERT_EQ(status, 0) << out;
      const fs::path results = project / e.folder;
      const std::vector<std::string> book = Lines(ReadFile(results / (en ? "QEL-F Platform5.out" : "QEL-F承台5.out")));
      ASSERT_FALSE(book.empty()) << out;
      // The rows of ZH-15 and ZH-16 say "not required", with no ratio, and the reason follows.
      for (const char* pile : {"15", "16"}) {
        const std::string reason = std::string("ZH-") + pile +
                                   (en ? ": the pile carries no compression under any basic combination"
                                       : ": 各基本组合下桩均不受压");
        int reasons = 0;
        for (const std::string& l : book) {
          if (l.find(reason) != std::string::npos) ++reasons;
          const bool row = l.rfind(std::string("  ZH-") + pile + " ", 0) == 0 || l.rfind(std::string("  ") + pile + " ", 0) == 0;
          if (!row) continue;
          EXPECT_EQ(l.find("50.00"), std::string::npos) << l;
          EXPECT_NE(l.find(en ? "Not required" : "不需验算"), std::string::npos) << l;
        }
        EXPECT_EQ(reasons, e.notes) << pile;
      }
      std::size_t at = 0;
      while (at < book.size() && book[at].find("Nk,avg    Nk,max    Nk,min") == std::string::npos) ++at;
      ASSERT_LT(at + 1, book.size());
      std::istringstream first(book[at + 1].substr(8));
      double avg = 0, max = 0, min = 0;
      first >> avg >> max >> min;
      if (std::string(e.code) == "gb") {
        EXPECT_NEAR(avg, 2944.0 / 4, 0.05);
        EXPECT_NEAR(min, 2944.0 / 2 - max, 0.15);
      }
      // The database: ZH-15 fails its uplift against Tuk/2 + Gp; the cap's pile punching is governed by
      // a pile that presses on it.
      const fs::path vdb = results / "dravo_1.vdb";
      const std::vector<std::string> kangba = DbRow(vdb, "SELECT iComb, Nk, Rt_Gp, Result FROM tblPile_KangBaCZL WHERE ID = 14");
      ASSERT_EQ(kangba.size(), 4u);
      EXPECT_NEAR(std::stod(kangba[2]), gp, 0.005);
      EXPECT_EQ(kangba[3], "FALSE");
      const std::vector<std::string> punch = DbRow(vdb, "SELECT Pile_Nl, Pile_RS FROM tblDais_Punch WHERE ID = 4");
      ASSERT_EQ(punch.size(), 2u);
      EXPECT_GT(std::stod(punch[0]), 1000.0);
      EXPECT_LT(std::stod(punch[1]), 49.0);
      // The summary's uplift rows of ZH-15 are those of its own report: the database's largest Nk, the
      // first combination's −Nk,min of the cap's book, Rt + Gp, and not satisfied.
      const std::vector<std::string> summary =
          Lines(ReadFile(results / (en ? "QEL-F calculation of pile bearing capacity.out" : "QEL-F桩承载力验算.out")));
      const std::vector<std::string> own = Lines(ReadFile(results / (en ? "QEL-F Pile 15.out" : "QEL-F基桩15.out")));
      std::size_t section = 0;
      while (section < summary.size() && summary[section] != (en ? "4 Tension capacity of pile" : "四、桩抗拔承载力")) ++section;
      ASSERT_LT(section, summary.size()) << out;
      std::size_t label = section;
      while (label < summary.size() && summary[label].rfind("  ZH-15 ", 0) != 0) ++label;
      ASSERT_LT(label, summary.size());
      for (std::size_t k = section; k < summary.size(); ++k) EXPECT_NE(summary[k].rfind("  ZH-14 ", 0), 0u) << "ZH-14 is not pulled";
      const std::vector<UpliftRow> rows = UpliftRows(summary, label);
      std::size_t ownAt = 0;
      while (ownAt < own.size() && own[ownAt].find(en ? "pile tension capacity" : "抗拔承载力验算结果") == std::string::npos) ++ownAt;
      const std::vector<UpliftRow> ownRows = UpliftRows(own, ownAt);
      ASSERT_FALSE(rows.empty());
      ASSERT_EQ(rows.size(), ownRows.size());
      double largest = 0;
      for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].comb, ownRows[k].comb);
        EXPECT_EQ(rows[k].nk, ownRows[k].nk);
        EXPECT_EQ(rows[k].limit, ownRows[k].limit);
        EXPECT_EQ(rows[k].verdict, ownRows[k].verdict);
        EXPECT_NEAR(rows[k].limit, gp, 0.05);
        EXPECT_EQ(rows[k].verdict, en ? "Not" : "不满足!");
        largest = std::max(largest, rows[k].nk);
      }
      EXPECT_NEAR(rows[0].nk, -min, 0.05);
      EXPECT_NEAR(largest, std::stod(kangba[1]), 0.05);
    }
}

}  // namespace wall_on_cap_test
