// One cap under several fenced columns, through the host: the cap stands under every column it was
// given, and the analysis carries their loads on its piles.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"

namespace cap_unite_run_test {

namespace fs = std::filesystem;

std::vector<std::vector<double>> Rows(const fs::path& file, const std::string& sql) {
  std::vector<std::vector<double>> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return out;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<double> row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) row.push_back(sqlite3_column_double(st, c));
      out.push_back(row);
    }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

// "piles" without its free piles: columns of 600 × 600 (1200 kN dead, 400 kN live) on the nine nodes
// of a 6 m grid. The fence round the four of the first bay, (0, 0) to (6 m, 6 m), asks one cap: it must
// cover their plan, 6600 × 6600 mm about (3000, 3000). The other five columns stand on nothing: the
// separate foundations' reactions fall short of the loads by 5 · 1200 = 6000 kN dead and 5 · 400 = 2000
// kN live (all nine, 10800 and 3600, when the cap misses its columns).
TEST(CapUniteRun, TheCapCoversEveryFencedColumnAndCarriesIt) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "unite";
  CopyExample("piles", project);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((project / "Dravo_0.MDB").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "delete from app_Pile where DaisFlag = -1", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  std::ofstream(project / "unite.vzs") << "dravo_read\ndravo_dais_unite\ndialog 1689[1,1]=#select 确定\n"
                                          "answer -1000,-1000\nanswer 7000,-1000\nanswer 7000,7000\n"
                                          "answer -1000,7000\nanswer enter\n"
                                          "dialog 基底标高(m)=-2.0 相对于柱底=1 布置一个承台=1\ndravo_save\n";
  int status = -1;
  std::string out = RunVeza("--project " + project.string() + " --script " + (project / "unite.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  const fs::path model = project / "Dravo_0.MDB";
  const auto caps = Rows(model, "select nj, ex, ey, kind from app_dais");
  ASSERT_EQ(caps.size(), 1u) << out;
  // "nj" counts the node rows from 0.
  const auto node = Rows(model, "select x, y from node order by ID limit 1 offset " + std::to_string(int(caps[0][0])));
  ASSERT_EQ(node.size(), 1u);
  const auto flag = Rows(model, "select DaisFlag from DEF_dais where lID = " + std::to_string(int(caps[0][3])));
  ASSERT_EQ(flag.size(), 1u);
  const auto outline =
      Rows(model, "select min(x), max(x), min(y), max(y) from dais_pt where nstep = 0 and DaisFlag = " +
                      std::to_string(int(flag[0][0])));
  ASSERT_EQ(outline.size(), 1u);
  const double cx = node[0][0] + caps[0][1], cy = node[0][1] + caps[0][2];
  EXPECT_NEAR(cx, 3000.0, 1.0);
  EXPECT_NEAR(cy, 3000.0, 1.0);
  EXPECT_LE(cx + outline[0][0], -300.0 + 1.0);
  EXPECT_GE(cx + outline[0][1], 6300.0 - 1.0);
  EXPECT_LE(cy + outline[0][2], -300.0 + 1.0);
  EXPECT_GE(cy + outline[0][3], 6300.0 - 1.0);

  out = RunVeza("--project " + project.string() + " BaseGenData BaseAnalysis OutputResult_script", status);
  ASSERT_EQ(status, 0) << out;
  const auto balance =
      Rows(project / "基础计算及结果输出" / "dravo_1.vdb", "select F - R from tblBalance_FLSJC where ID in (0, 1) order by ID");
  ASSERT_EQ(balance.size(), 2u) << out;
  EXPECT_NEAR(balance[0][0], 6000.0, 0.5) << out;
  EXPECT_NEAR(balance[1][0], 2000.0, 0.5);
}

}  // namespace cap_unite_run_test
