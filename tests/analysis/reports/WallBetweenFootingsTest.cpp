// A wall between two columns on isolated footings, placed through the host as a user would: footings
// sized by "dravo_dj_auto" at both columns, and in one layout a 2000 × 500 strip under the wall
// ("dravo_tj_app"). Each load reaches one member: the wall is the strip's where one stands under it,
// else each footing carries half of it; the balance closes under every edition.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "examples/ExampleProjects.h"
#include "platform/winapi/PathMap.h"
#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"

namespace wall_between_footings_test {

namespace fs = std::filesystem;

using Rows = std::vector<std::vector<std::string>>;

Rows Query(const fs::path& file, const std::string& sql) {
  Rows rows;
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
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const unsigned char* t = sqlite3_column_text(st, c);
        row.emplace_back(t != nullptr ? reinterpret_cast<const char*>(t) : "");
      }
      rows.push_back(row);
    }
  }
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
  return rows;
}

std::string ReadFile(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path Results(const fs::path& project, const std::string& code) {
  return project / (code == "gb" ? "基础计算及结果输出" : code == "ec" ? "基础计算及结果输出EU" : "基础计算及结果输出US");
}

// The footings sized at both columns; with `strip` the 2000 × 500 strip (a ring beam as high as the strip:
// the plain rectangle) under the wall, bottom -1.5 m.
std::string PlaceScript(bool strip) {
  std::string s =
      "label DRAVO_BUILDING\ndravo_read\n"
      "dravo_dj_auto\npick at 0,0 at 6000,0\npick cancel\n";
  if (strip)
    s += "dravo_tj_app\ndialog 1013\n"
         "dialog -1.基础材料=带卧梁钢筋混凝土基础 -1.基础底面宽度(mm)=2000 -1.基础高度(mm)=500 "
         "-1.混凝土条基端部高.左端高(mm)=500 -1.混凝土条基端部高.右端高(mm)=500 -1.卧梁数据.卧梁高(mm)=500 "
         "-1.参考墙厚(mm)=240 IDOK\n"
         "dialog 3093=-1.5 13032=1\npick at 3000,0\npick cancel\n";
  return s + "dravo_save\n";
}

// The project of two columns and a wall, its members placed, its combinations made for the edition,
// analysed and its summaries written; what the runs printed.
std::string Design(const fs::path& project, bool strip, const std::string& code) {
  fs::create_directories(project.parent_path());
  const fs::path built = project.parent_path() / (project.filename().string() + "-built");
  EXPECT_TRUE(fixtures::BuildWallBetweenColumnsProject(ToWindowsPath(built.string()),
                                                       ToWindowsPath(VezaBinDir() + "/qeljc")));
  fs::create_directories(project / "中间数据");
  const std::string name = built.filename().string();
  fs::copy_file(built / (name + ".qel"), project / (project.filename().string() + ".qel"));
  fs::copy_file(built / "中间数据" / "dsnjc.data", project / "中间数据" / "dsnjc.data");
  std::ofstream(project / "place.vzs") << PlaceScript(strip);
  int status = -1;
  std::string out = RunVeza("--project " + project.string() + " --script " + (project / "place.vzs").string(), status);
  EXPECT_EQ(status, 0) << out;
  if (code != "gb") {
    std::ofstream(project / "comb.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_setloadzhuhe\n";
    out += RunVeza("--project " + project.string() + " --code " + code + " --script " + (project / "comb.vzs").string(),
                   status);
    EXPECT_EQ(status, 0) << out;
  }
  out += RunVeza("--project " + project.string() + " --code " + code + " BaseGenData BaseAnalysis OutputResult_script",
                 status);
  EXPECT_EQ(status, 0) << out;
  return out;
}

}  // namespace wall_between_footings_test

namespace wall_between_footings_test {

TEST(WallBetweenFootings, Probe) {
  TempDir dir;
  for (bool strip : {true, false}) {
    const fs::path project = fs::path(dir.native()) / (strip ? "with-strip" : "no-strip");
    const std::string out = Design(project, strip, "gb");
    std::cout << out << "\n";
    for (const auto& r : Query(Results(project, "gb") / "dravo_1.vdb", "select * from tblDuji_CZL"))
      for (const auto& c : r) std::cout << c << "|";
    std::cout << "\n";
    for (const auto& r : Query(Results(project, "gb") / "dravo_1.vdb", "select * from tblTiaoji_CZL"))
      for (const auto& c : r) std::cout << c << "|";
    std::cout << "\n";
    for (const auto& r : Query(Results(project, "gb") / "dravo_1.vdb", "select LoadName, F, R, Ratio from tblBalance_FLSJC"))
      for (const auto& c : r) std::cout << c << "|";
    std::cout << "\n";
    for (const auto& r : Query(Results(project, "gb") / "dravo_1.vdb", "select LoadName, F, R, Ratio from tblBalance_ZTSJC"))
      for (const auto& c : r) std::cout << c << "|";
    std::cout << "\n";
    fs::copy(project, fs::path("/tmp/wlb-probe") / project.filename(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
}

}  // namespace wall_between_footings_test
