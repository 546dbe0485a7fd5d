// The design-result database written by "dravo1" after an analysis through the host, read back with
// the sqlite3 C API.
#include "ExampleDirs.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "io/AnalysisArchives.h"
#include "analysis/model/ModelFixture.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "winapi/PathMap.h"
#include "tests/analysis/reports/CombinationEdition.h"
#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

// Sets the base-overlap option of a project's dialog parameters, kept in its result folder as the
// dialog would keep it.
void SetBaseOverlap(const fs::path& project, bool on) {
  if (ReadMainModelAfresh(project) == 1) {
    unsigned& option = g_pCurModel->m_pCalPara->nCalOption;
    option = on ? option | 1u << 1 : option & ~(1u << 1);
    SaveJcdlgPre();
  }
  DeleteMainModel();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
}

// Runs the analysis and "dravo1" on a fresh copy of a built example; the copy's path.
// `overlap` 0 or 1 sets the base-overlap option of the copy first; -1 leaves the example's parameters.
fs::path AnalyseCopy(const std::string& example, std::string& out, int& status, int overlap = -1,
                     const std::string& name = std::string()) {
  const fs::path root = fs::path(BuildDir()) / "test-output" / "resultdb-examples";
  const fs::path copy = root / (name.empty() ? example : name);
  CopyExample(example, copy);
  if (overlap >= 0) SetBaseOverlap(copy, overlap == 1);
  const fs::path script = root / ((name.empty() ? example : name) + ".vzs");
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\ndravo1\n";
  out = RunVeza("--project " + copy.string() + " --script " + script.string(), status);
  return copy;
}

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
    ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
  } else {
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const unsigned char* t = sqlite3_column_text(st, c);
        row.push_back(t ? reinterpret_cast<const char*>(t) : "NULL");
      }
      rows.push_back(row);
    }
  }
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
  return rows;
}

std::string One(const fs::path& file, const std::string& sql) {
  const auto rows = Query(file, sql);
  return rows.empty() || rows[0].empty() ? "<none>" : rows[0][0];
}

const char* const kResult = "基础计算及结果输出";

// Four two-step footings, five caps and four tie beams; the example's six load cases are listed twice
// over fourteen places, so every footing row holds computed lists.
TEST(ResultDbExamples, TieBeamsExampleHasAllTablesAndOneRowPerFootingAndTieBeam) {
  std::string out;
  int status = -1;
  const fs::path copy = AnalyseCopy("tiebeams", out, status);
  ASSERT_EQ(status, 0) << out;
  const fs::path file = copy / kResult / "dravo_1.vdb";
  ASSERT_TRUE(fs::is_regular_file(file)) << out;
  EXPECT_EQ(One(file, "SELECT count(*) FROM sqlite_master WHERE type='table'"), "57");
  EXPECT_EQ(One(file, "SELECT PareValue || ':' || typeof(PareValue) FROM tblAllCalPara WHERE ID = 1"),
            "20190129:integer");
  EXPECT_EQ(One(file, "SELECT count(*) FROM tblDuji_Load"), "4");
  EXPECT_EQ(One(file, "SELECT count(*) FROM tblDais_Load"), "5");
  EXPECT_EQ(One(file, "SELECT count(*) FROM tblLaliang_Moment"), "4");
  EXPECT_EQ(One(file, "SELECT count(*) FROM tblDuji_Moment"), "4");
  EXPECT_EQ(One(file, "SELECT count(*) FROM tblDuji_CZL"), "4");
  // fa of the footings: fak 180 kPa, read from the example's parameters.
  EXPECT_EQ(One(file, "SELECT group_concat(DISTINCT fa) FROM tblDuji_CZL"), "180.0");
  // Four piles per cap, one row per pile in the single-pile tables.
  EXPECT_EQ(One(file, "SELECT count(*) FROM tblPile_VerticalCZL"), "20");
}

// Foundation beams: fak 150 kPa, ηd 1.6, γm 20 kN/m³, depth 1.5 m, base 2 m wide (no width term):
// fa = 150 + 1.6 × 20 × (1.5 − 0.5) = 182.0 kPa (GB 50007-2011 5.2.4); faE = ζa fa = 1.3 × 182 = 236.6.
TEST(ResultDbExamples, BeamsExampleBearingRowsCarryTheCorrectedCapacities) {
  std::string out;
  int status = -1;
  const fs::path copy = AnalyseCopy("beams", out, status);
  ASSERT_EQ(status, 0) << out;
  const fs::path file = copy / kResult / "dravo_1.vdb";
  const auto rows = Query(file, "SELECT ID, overLapArea, fa, faE, Notes FROM tblDiliang_CZL ORDER BY ID");
  ASSERT_EQ(rows.size(), 12u);
  for (const auto& r : rows) {
    EXPECT_NEAR(std::stod(r[2]), 182.0, 0.05) << r[0];
    EXPECT_NEAR(std::stod(r[3]), 236.6, 0.05) << r[0];
    EXPECT_EQ(r[4], "1");
  }
  EXPECT_EQ(One(file, "SELECT count(*) FROM tblDiliang_Moment"), "12");

  // The drawing model written by the analysis: twelve beams between columns and the overhanging piece.
  const fs::path drawing = copy / kResult / "dravo.vdb";
  EXPECT_EQ(One(drawing, "SELECT count(*) FROM sqlite_master WHERE type='table'"), "50");
  EXPECT_EQ(One(drawing, "SELECT PareValue FROM tblCalPara WHERE ID = 1"), "20191019");
  EXPECT_EQ(One(drawing, "SELECT count(*) FROM tblDiliangMacro"), "13");
  EXPECT_EQ(One(drawing, "SELECT count(*) FROM tblDiliangMacro WHERE XT = 1"), "1");
  EXPECT_EQ(One(drawing, "SELECT count(*) FROM tblDiliangPJ WHERE length(Asu) = 36 AND length(MzCtrl) = 36"), "12");
}

// Strip footings: the example keeps the base-overlap option (bit 1 of the calculation options) on in its
// dialog parameters. The L corner overlap of 500,000 mm² on each of the two footings meeting there leaves
// A'/A = 1 − 2 × 500,000 / 48,000,000 = 0.97917 for the footings of the group: 97.92.
TEST(ResultDbExamples, StripsExampleHasOneBearingAndShearRowPerFooting) {
  std::string out;
  int status = -1;
  const fs::path copy = AnalyseCopy("strips", out, status);
  ASSERT_EQ(status, 0) << out;
  const fs::path file = copy / kResult / "dravo_1.vdb";
  const auto rows = Query(file, "SELECT ID, overLapArea, fa FROM tblTiaoji_CZL ORDER BY ID");
  ASSERT_EQ(rows.size(), 4u) << out;
  for (const auto& r : rows) {
    EXPECT_NEAR(std::stod(r[1]), 97.92, 0.01) << r[0];
    EXPECT_NEAR(std::stod(r[2]), 182.0, 0.05) << r[0];  // 150 + 1.6 × 20 × (1.5 − 0.5)
  }
  EXPECT_EQ(One(file, "SELECT count(*) FROM tblTiaoji_Shear"), "4");
}

// With the option switched off again, A'/A is 1 and every row reads 100.
TEST(ResultDbExamples, StripsExampleWithoutTheOverlapOptionWritesTheWholeArea) {
  std::string out;
  int status = -1;
  const fs::path copy = AnalyseCopy("strips", out, status, 0, "strips-no-overlap");
  ASSERT_EQ(status, 0) << out;
  const auto rows = Query(copy / kResult / "dravo_1.vdb", "SELECT ID, overLapArea FROM tblTiaoji_CZL ORDER BY ID");
  ASSERT_EQ(rows.size(), 4u) << out;
  for (const auto& r : rows) EXPECT_NEAR(std::stod(r[1]), 100.0, 1e-9) << r[0];
}

}  // namespace

// A fresh copy of the example with its combinations regenerated under the edition ("ec", "aci") as an engineer
// does, analysed, its books and result database written; the result folder, empty when a run failed. The
// example's materials are declared set for the edition (the hand values use them).
fs::path AnalyseUnderEdition(const std::string& example, const std::string& code) {
  const fs::path root = fs::path(BuildDir()) / "test-output" / "resultdb-examples";
  const fs::path copy = root / (example + "-" + code);
  CopyExample(example, copy);
  TakeMaterialsAsSetFor(copy, code == "ec" ? 1 : 2);
  const fs::path regen = root / (example + "-" + code + "-combinations.vzs"), run = root / (example + "-" + code + ".vzs");
  std::ofstream(regen) << "label DRAVO_BUILDING\ndravo_read\ndravo_setloadzhuhe\n";
  std::ofstream(run) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputResult_script\ndravo1\n";
  for (const fs::path& script : {regen, run}) {
    int status = -1;
    const std::string out = RunVeza("--project " + copy.string() + " --code " + code + " --script " + script.string(), status);
    EXPECT_EQ(status, 0) << out;
    if (status != 0) return {};
  }
  return copy / (code == "ec" ? "基础计算及结果输出EU" : "基础计算及结果输出US");
}

// "tiebeams" with its combinations regenerated under ACI 318M-14: LL-1 at I carries Mu 76 kN·m with the
// tension Nu 208 kN (300 × 600, fc' 30, fy 400, d 550, a' 50). By 22.4 the block takes
// 76 − 208·(0.30 − 0.05) = 24 kN·m about the tension steel: 0.85·30·300·a·(550 − a/2) = 24/0.9 gives a = 6.37,
// As = (7650·a + 208000/0.9)/400 = 699.5 mm², above 9.6.1.2's 1.4/400·300·550 = 577.5. The result database
// and the reinforcement book hold the same area.
TEST(ResultDbExamples, AciTieBeamTakesItsTensionWithTheMoment) {
  const fs::path folder = AnalyseUnderEdition("tiebeams", "aci");
  ASSERT_FALSE(folder.empty());
  const double top = std::stod(One(folder / "dravo_1.vdb", "SELECT Top_Asu FROM tblLaliang_Moment WHERE ID = 0"));
  EXPECT_NEAR(top, 699.5, 0.005 * 699.5);
  std::ifstream in(folder / "QEL-F混凝土构件正截面配筋设计.out", std::ios::binary);
  const std::string book((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = book.find("  LL-1");
  ASSERT_NE(at, std::string::npos);
  const std::size_t row = book.find("Top Asu", at);
  ASSERT_NE(row, std::string::npos);
  std::istringstream cells(book.substr(row + 7, book.find('\n', row) - row - 7));
  long first = -1;  // the section I
  cells >> first;
  EXPECT_EQ(first, std::lround(top)) << book.substr(row, 120);
}

// "waterproof" with its combinations regenerated under EC2: the 250 mm slab of C30 and fyk 335 with the bars
// at 50 (d 200) takes EN 1992-1-1 9.3.1.1 → 9.2.1.1 0.26·0.30·30^(2/3)/335·1000·200 = 449.6 mm²/m in every
// room and strip, above the user's 0.15 %·250·1000 = 375.
TEST(ResultDbExamples, Ec2WaterproofSlabTakesItsClauseMinimum) {
  const fs::path folder = AnalyseUnderEdition("waterproof", "ec");
  ASSERT_FALSE(folder.empty());
  for (const char* sql : {"SELECT min(min(Asux, Asdx, Asuy, Asdy)) FROM tblRaft_Moment_Room",
                          "SELECT min(min(Asux, Asdx, Asuy, Asdy)) FROM tblRaft_Moment_Grid"})
    EXPECT_NEAR(std::stod(One(folder / "dravo_1.vdb", sql)), 449.6, 0.5) << sql;
}
