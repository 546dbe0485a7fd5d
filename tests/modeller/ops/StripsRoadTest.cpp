// The strip-footing road through the host: a folder holding only a wall building's superstructure
// files becomes a project, strips are defined, placed and given their bearing parameters by the
// script examples/scripts/new-strips.vzs, and the analysis checks them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "tests/analysis/reports/VezaRun.h"

namespace strips_road_test {

namespace fs = std::filesystem;

std::vector<std::vector<std::string>> Query(const fs::path& file, const std::string& sql) {
  std::vector<std::vector<std::string>> rows;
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

// The "strips" example's four 240 mm walls on grid lines 0, 1, 6 and 7 carry 150 kN/m dead and
// 30 kN/m live. Strips of 2000 × 500 (a ring beam as high as the strip: a plain rectangle) at
// −1.5 m with fk 150, H 1.5 m, ηd 1.6, ηb 0.3:
// GB 50007-2011 5.2.4: fa = 150 + 0.3 × 20 × (3 − 3) + 1.6 × 20 × (1.5 − 0.5) = 182.0 kPa (b < 3 m);
// 5.2.1: pk = (150 + 30 + 2.0 × 0.5 × 25) / 2.0 = 102.5 kPa ≤ fa.
TEST(StripsRoad, SuperstructureFilesBecomeAnAnalysedStripFootingProject) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "new-strips";
  const fs::path example = fs::path(BuildDir()) / "examples" / "strips";
  fs::create_directories(project / "中间数据");
  fs::copy_file(example / "strips.qel", project / "strips.qel");
  fs::copy_file(example / "中间数据" / "dsnjc.data", project / "中间数据" / "dsnjc.data");
  const std::string source = std::getenv("VEZA_SOURCE_DIR") ? std::getenv("VEZA_SOURCE_DIR") : ".";
  int status = -1;
  const std::string out =
      RunVeza("--project " + project.string() + " --script " + source + "/examples/scripts/new-strips.vzs", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("0 failed or unknown"), std::string::npos) << out;

  using Rows = std::vector<std::vector<std::string>>;
  const std::string rowOf = " printf('%g|%g|%g|%g|%g|%g', dBotElevat, fk, amb, amd, fk_dd, hsoil_dd) ";
  EXPECT_EQ(Query(project / "Dravo_0.MDB", "select ngrid," + rowOf + "from app_tj order by ngrid"),
            (Rows{{"0", "-1.5|150|0.3|1.6|1.5|99999"},
                  {"1", "-1.5|150|0.3|1.6|1.5|99999"},
                  {"6", "-1.5|150|0.3|1.6|1.5|99999"},
                  {"7", "-1.5|150|0.3|1.6|1.5|99999"}}));
  EXPECT_EQ(Query(project / "Dravo_0.MDB", "select kind, b, h, WLh, HEndL, HEndR, area from DEF_TJ"),
            (Rows{{"3", "2000", "500", "500", "500", "500", "1000000"}}));
  EXPECT_EQ(Query(project / "基础计算及结果输出" / "dravo_1.vdb",
                  "select printf('%.1f', fa), printf('%.1f', pkavg), AVG from tblTiaoji_CZL order by ID"),
            (Rows(4, {"182.0", "102.5", "TRUE"})));
}

// The placement window's bottom elevation "abc": each pick is refused with the field named, the
// run fails and the saved model holds no strip.
TEST(StripsRoad, ABottomElevationThatIsNoNumberPlacesNoStrip) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "new-strips";
  const fs::path example = fs::path(BuildDir()) / "examples" / "strips";
  fs::create_directories(project / "中间数据");
  fs::copy_file(example / "strips.qel", project / "strips.qel");
  fs::copy_file(example / "中间数据" / "dsnjc.data", project / "中间数据" / "dsnjc.data");
  std::ofstream(project / "place.vzs")
      << "label DRAVO_BUILDING\ndravo_read\ndravo_tj_app\ndialog 1013\n"
         "dialog -1.基础材料=带卧梁钢筋混凝土基础 -1.基础底面宽度(mm)=2000 -1.基础高度(mm)=500 "
         "-1.混凝土条基端部高.左端高(mm)=500 -1.混凝土条基端部高.右端高(mm)=500 -1.卧梁数据.卧梁高(mm)=500 "
         "-1.参考墙厚(mm)=240 IDOK\n"
         "dialog 3093=abc 13032=1\npick at 3000,0 at 9000,0\npick cancel\ndravo_save\n";
  int status = -1;
  const std::string out =
      RunVeza("--keep-going --project " + project.string() + " --script " + (project / "place.vzs").string(), status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("基底标高(m)：请输入一个数（现为“abc”）。"), std::string::npos) << out;
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(Query(project / "Dravo_0.MDB", "select count(*) from app_tj"), (Rows{{"0"}})) << out;
  EXPECT_EQ(Query(project / "Dravo_0.MDB", "select count(*) from DEF_TJ"), (Rows{{"1"}})) << out;
}

// A placement stores what was answered: the "strips" example's definition (2000 × 500, no brick steps, end
// heights 500) placed again through "dravo_tj_app" keeps its sizes and its area b × h = 1,000,000 mm², so the
// strip weighs 2.0 × 0.5 × 25 = 25.0 kN/m: pk = (150 + 30 + 25) / 2 = 102.5 kPa. A reinforced strip answered with
// its brick steps (60 and 60 beside a 240 wall) holds them, and its area and weight are still its concrete body's
// alone, whatever the wall: the steps are the wall's masonry. 1,000,000 mm², 25.0 kN/m, pk 102.5 kPa.
TEST(StripsRoad, APlacementStoresTheDefinitionAsAnswered) {
  const struct Case {
    const char* answer;
    const char* def;
    const char* pk;
  } cases[] = {
      {"dialog 3069=1\n", "2|2000|500|0|0|0|500|500|1000000", "102.5"},
      {"dialog 1013\ndialog -1.基础材料=钢筋混凝土基础 -1.基础底面宽度(mm)=2000 -1.基础高度(mm)=500 "
       "-1.混凝土条基端部高.左端高(mm)=500 -1.混凝土条基端部高.右端高(mm)=500 -1.参考墙厚(mm)=240 "
       "-1.砖放脚尺寸.无砂浆缝时放脚宽(mm)=60 -1.砖放脚尺寸.有砂浆缝时放脚宽(mm)=60 IDOK\n",
       "2|2000|500|60|60|680|500|500|1000000", "102.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.def);
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "strips";
    fs::copy(fs::path(BuildDir()) / "examples" / "strips", project, fs::copy_options::recursive);
    std::ofstream(project / "place.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_tj_app\n" << c.answer
                                         << "dialog 3093=-1.5 13032=1\npick at 3000,0\npick cancel\ndravo_save\n"
                                            "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\ndravo1\n";
    int status = -1;
    const std::string out =
        RunVeza("--project " + project.string() + " --script " + (project / "place.vzs").string(), status);
    ASSERT_EQ(status, 0) << out;
    using Rows = std::vector<std::vector<std::string>>;
    const Rows defs = Query(project / "Dravo_0.MDB",
                            "select kind||'|'||b||'|'||h||'|'||b1||'|'||h1||'|'||HAll||'|'||HEndL||'|'||HEndR||'|'||area "
                            "from DEF_TJ order by lID");
    ASSERT_FALSE(defs.empty());
    EXPECT_EQ(defs.back(), (std::vector<std::string>{c.def})) << out;
    // The strip placed at 3000,0 replaces the one there; the three others keep TJ-1 (102.5).
    EXPECT_EQ(Query(project / "基础计算及结果输出" / "dravo_1.vdb",
                    "select printf('%.1f', max(pkavg)) from tblTiaoji_CZL"),
              (Rows{{c.pk}}));
  }
}

// The definition dialog's listing says what each field holds, a row the first material hides too: a new
// definition's end heights are 200.
TEST(StripsRoad, TheDefinitionListingShowsTheHiddenValues) {
  int status = -1;
  const std::string out = RunVeza("--dialogs 3084", status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("混凝土条基端部高.左端高(mm) = \"200\"  unit mm  (hidden)"), std::string::npos) << out;
  EXPECT_NE(out.find("混凝土条基端部高.右端高(mm) = \"200\"  unit mm  (hidden)"), std::string::npos) << out;
}

}  // namespace strips_road_test
