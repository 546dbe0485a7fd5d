// One cap under several fenced columns, through the host: the cap stands under every column it was
// given, and the analysis carries their loads on its piles.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "examples/ExampleProjects.h"
#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/PathMap.h"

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

// A core of walls: 300 mm walls on the four grid lines of the first bay, (0, 0) to (6 m, 6 m), 100 kN/m
// dead and 20 kN/m live, its corner columns taken away. The fence round the bay asks one cap: it must
// reach over every wall's ends and faces, 0 - 150 to 6000 + 150 mm. The walls carry 4 · 6 m · 100 =
// 2400 kN dead and 4 · 6 · 20 = 480 kN live onto the cap's piles; the five other columns stand on
// nothing: 5 · 1200 = 6000 kN dead and 5 · 400 = 2000 kN live left on the separate foundations.
TEST(CapUniteRun, TheCapCoversACoreOfWallsAndCarriesThem) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "core";
  CopyExample("piles", project);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((project / "Dravo_0.MDB").c_str(), &db), SQLITE_OK);
    const char* sql =
        "delete from app_Pile where DaisFlag = -1;"
        "insert into DEF_wall (lW, lID, k, m) values (300, 0, 0, 6);"
        "insert into app_wall (nbg, ned, kind, ngrid) select nbg, ned, 0, lID from iwag where lID in (0, 2, 6, 8);"
        "update LoadsLine set data0 = 100, data1 = 20 where lFlag = 0 and lID in (0, 2, 6, 8);"
        "delete from app_column where nj in (0, 1, 3, 4);"
        "update Loads set data0 = 0, data1 = 0, data2 = 0 where lIndex in (0, 1, 3, 4);";
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  // The superstructure the model is read from, walls and their loads included.
  ASSERT_TRUE(fixtures::WriteExampleSuperstructure(ToWindowsPath(project.string()), L"piles"));
  const fs::path model = project / "Dravo_0.MDB";
  // The walls' ends ("nbg", "ned" count the node rows from 0): x0, x1, y0, y1.
  const auto nodes = Rows(model, "select x, y from node order by ID");
  const auto walls = Rows(model, "select nbg, ned from app_wall");
  ASSERT_EQ(walls.size(), 4u);
  std::vector<double> ends = {1e9, -1e9, 1e9, -1e9};
  for (const auto& w : walls)
    for (double n : w) {
      ASSERT_LT(std::size_t(n), nodes.size());
      const auto& xy = nodes[std::size_t(n)];
      ends = {std::min(ends[0], xy[0]), std::max(ends[1], xy[0]), std::min(ends[2], xy[1]), std::max(ends[3], xy[1])};
    }
  EXPECT_EQ(ends, (std::vector<double>{0.0, 6000.0, 0.0, 6000.0}));  // the fixture's walls stand on the bay's lines
  std::ofstream(project / "unite.vzs") << "dravo_read\ndravo_dais_unite\ndialog 1689[1,1]=#select 确定\n"
                                          "answer -1000,-1000\nanswer 7000,-1000\nanswer 7000,7000\n"
                                          "answer -1000,7000\nanswer enter\n"
                                          "dialog 基底标高(m)=-2.0 相对于柱底=1 布置一个承台=1\ndravo_save\n";
  int status = -1;
  std::string out = RunVeza("--project " + project.string() + " --script " + (project / "unite.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  const auto caps = Rows(model, "select nj, ex, ey, kind from app_dais");
  ASSERT_EQ(caps.size(), 1u) << out;
  const auto node = Rows(model, "select x, y from node order by ID limit 1 offset " + std::to_string(int(caps[0][0])));
  ASSERT_EQ(node.size(), 1u);
  const auto flag = Rows(model, "select DaisFlag from DEF_dais where lID = " + std::to_string(int(caps[0][3])));
  ASSERT_EQ(flag.size(), 1u);
  const auto outline =
      Rows(model, "select min(x), max(x), min(y), max(y) from dais_pt where nstep = 0 and DaisFlag = " +
                      std::to_string(int(flag[0][0])));
  ASSERT_EQ(outline.size(), 1u);
  const double cx = node[0][0] + caps[0][1], cy = node[0][1] + caps[0][2];
  EXPECT_LE(cx + outline[0][0], ends[0] - 150.0 + 1.0) << out;
  EXPECT_GE(cx + outline[0][1], ends[1] + 150.0 - 1.0);
  EXPECT_LE(cy + outline[0][2], ends[2] - 150.0 + 1.0);
  EXPECT_GE(cy + outline[0][3], ends[3] + 150.0 - 1.0);

  out = RunVeza("--project " + project.string() + " BaseGenData BaseAnalysis OutputResult_script", status);
  ASSERT_EQ(status, 0) << out;
  const auto balance =
      Rows(project / "基础计算及结果输出" / "dravo_1.vdb", "select F, R from tblBalance_FLSJC where ID in (0, 1) order by ID");
  ASSERT_EQ(balance.size(), 2u) << out;
  EXPECT_NEAR(balance[0][0], 6000.0, 0.5) << out;
  EXPECT_NEAR(balance[0][1], 0.0, 0.5);
  EXPECT_NEAR(balance[1][0], 2000.0, 0.5);
  // The cap under the walls is analysed with the walls on it: dead 2400 kN and its weight with its soil,
  // 6.3² m² · 12.5 kN/m² = 496.125 kN, against its piles' reactions within 0.5 %; live 480 kN.
  const auto core =
      Rows(project / "基础计算及结果输出" / "dravo_1.vdb", "select F, R from tblBalance_ZTSJC where ID in (0, 1) order by ID");
  ASSERT_EQ(core.size(), 2u);
  EXPECT_NEAR(core[0][0], 2400.0 + 6.3 * 6.3 * 12.5, 0.5);
  EXPECT_NEAR(core[0][1], core[0][0], 0.005 * core[0][0]);
  EXPECT_NEAR(core[1][0], 480.0, 0.5);
  EXPECT_NEAR(core[1][1], 480.0, 0.005 * 480.0);
}

// A unite that lays no cap fails with its reason and adds no cap: a fence round no member; the
// fenced columns without load; piles of 1 kN under 4 · (1200 + 400) = 6400 kN, which would need more
// than 6400 piles, beyond any cap the layout tries.
TEST(CapUniteRun, AUniteThatCannotFailsWithItsReason) {
  struct Case {
    const char* name;
    const char* sql;
    const char* fence;
    const char* message;
  };
  const Case cases[] = {
      {"no member", "", "answer 1000,1000\nanswer 5000,1000\nanswer 5000,5000\nanswer 1000,5000\n",
       "围区内没有柱或墙"},
      {"no load", "update Loads set data0 = 0, data1 = 0, data2 = 0;",
       "answer -1000,-1000\nanswer 7000,-1000\nanswer 7000,7000\nanswer -1000,7000\n", "柱墙没有上部荷载"},
      {"weak piles", "update DEF_PILE set F0 = 1, F1 = 1;",
       "answer -1000,-1000\nanswer 7000,-1000\nanswer 7000,7000\nanswer -1000,7000\n", "布不下承受荷载的桩"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "unite";
    CopyExample("piles", project);
    {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open((project / "Dravo_0.MDB").c_str(), &db), SQLITE_OK);
      const std::string sql = std::string("delete from app_Pile where DaisFlag = -1;") + c.sql;
      EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    }
    ASSERT_TRUE(fixtures::WriteExampleSuperstructure(ToWindowsPath(project.string()), L"piles"));
    std::ofstream(project / "unite.vzs") << "dravo_read\ndravo_dais_unite\ndialog 1689[1,1]=#select 确定\n"
                                         << c.fence
                                         << "answer enter\ndialog 基底标高(m)=-2.0 相对于柱底=1 布置一个承台=1\n";
    int status = -1;
    const std::string out =
        RunVeza("--project " + project.string() + " --script " + (project / "unite.vzs").string(), status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_EQ(out.find("没有上部荷载或桩承载力太小"), std::string::npos);  // not the reason-less message
    EXPECT_TRUE(Rows(project / "Dravo_0.MDB", "select ID from app_dais").empty());
  }
}

}  // namespace cap_unite_run_test
