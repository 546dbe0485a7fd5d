// Under ACI 318M-14 a foundation beam, a strip footing and a raft are checked row by row as their books check
// them: pk,max <= ξa·fak under one lateral action alone without live load, pk,max <= fak under the others (the
// seismic row with the 0.75 factor among them), in the book, the bearing summary and the result database alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "examples/ModelDbBuilder.h"
#include "session/ProjectFiles.h"
#include "platform/winapi/TempDir.h"
#include "tests/analysis/members/SeismicMemberProject.h"
#include "tests/analysis/reports/BookTables.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"

namespace aci_member_soil_rows_test {

namespace fs = std::filesystem;
using namespace fixtures;

// The rows every case shares: (1) basic 1.2D + 1.6L, (2) standard D + L, (3) standard seismic D + Ex, (4)
// standard seismic D + 0.75L + 0.75Ex, (5) quasi-permanent D + 0.5L; fak 180 kPa, ξa 1.33.
void AddRows(ModelDbBuilder& b) {
  b.SetLoadChoice({0, 1, 0, 1, 0, 0, 0});
  b.AddCombination(2, {{Dead, 1.2}, {Live, 1.6}});
  b.AddCombination(1, {{Dead, 1.0}, {Live, 1.0}});
  b.AddCombination(1, {{Dead, 1.0}, {QuakeX, 1.0}}, 1);
  b.AddCombination(1, {{Dead, 1.0}, {Live, 0.75}, {QuakeX, 0.75}}, 1);
  b.AddCombination(0, {{Dead, 1.0}, {Live, 0.5}});
  b.SetCombinationEdition(2);
}

// A 6 m grid line along x carrying dead 150, live 30 and the X earthquake's 128 kN/m (a beam) or dead 200, live
// 40 and 150 kN/m (a strip).
int LoadedLine(ModelDbBuilder& b, double dead, double live, double quake) {
  const int a = b.AddNode(0.0, 0.0), e = b.AddNode(6000.0, 0.0);
  const int grid = b.AddGridLine(a, e, b.AddAxis(a, e, L"A"));
  b.SetGridLoad(grid, Dead, N, dead);
  b.SetGridLoad(grid, Live, N, live);
  b.SetGridLoad(grid, QuakeX, N, quake);
  for (int n = 0; n < b.NodeCount(); ++n) b.SetLoadPoint(n, 1, 1.0);
  return grid;
}

void Beam(ModelDbBuilder& b) { b.AddBeam(LoadedLine(b, 150.0, 30.0, 128.0), b.AddBeamDef(1500, 800), -1.5); }
void Strip(ModelDbBuilder& b) {
  b.AddStripFooting(LoadedLine(b, 200.0, 40.0, 150.0), b.AddRectStripFootingDef(2000, 500), -1.5);
}
// A 6 × 6 m raft 1500 thick under four 500 × 500 columns at the quarter points, each dead 720, live 126 and the
// X earthquake's 792 kN.
void Raft(ModelDbBuilder& b) { AddQuarterPointRaft(b, 720.0, 126.0, {{QuakeX, 792.0}}); }

// The rows of the first ACI bearing table after the line holding anchor.
std::vector<std::string> BearingRows(const std::vector<std::string>& lines, const std::string& anchor) {
  return TableRowsAfter(lines, anchor, "fak(ξa*fak)");
}

double Real(const fs::path& file, const std::string& sql) { return std::atof(DbCell(file, sql).c_str()); }

// pk,max of a book row (the pressure column maxAt, 0-based), the capacity (the last number), the verdict.
SoilBookRow Parse(const std::string& line, int maxAt) { return ParseSoilBookRow(line, maxAt); }

struct Case {
  const char* name;
  std::function<void(ModelDbBuilder&)> build;
  const char* pick;     ///< the member's pick tag
  const char* book;     ///< its book in the result folder
  const char* summary;  ///< its anchor in the bearing summary
  const char* table;
  int maxAt;            ///< pk,max among the row's numbers
  double plain, e3, e4; ///< hand pk,max of rows (2), (3), (4)
  double tolerance;     ///< of pk,max: the rigid strip's is exact; beam and raft are analysed (pk,max >= pk,avg)
};

// Beam: weight 1.5 × 0.8 × 25 = 30 kN/m on 1.5 m: (2) (150 + 30 + 30)/1.5 = 140.0; (3) (150 + 128 + 30)/1.5 =
// 205.33 > fak but <= ξa·fak = 239.4; (4) (150 + 22.5 + 96 + 30)/1.5 = 199.0 > fak 180.
// Strip: weight 2.0 × 0.5 × 25 = 25 kN/m on 2.0 m: (2) (200 + 40 + 25)/2 = 132.5; (3) (200 + 150 + 25)/2 = 187.5;
// (4) (200 + 30 + 112.5 + 25)/2 = 183.75.
// Raft: weight 1.5 × 25 = 37.5 kPa, four columns on 36 m²: (2) 4·846/36 + 37.5 = 131.5; (3) 4·1512/36 + 37.5 =
// 205.5; (4) 4·(720 + 94.5 + 594)/36 + 37.5 = 194.0. The beam's and the raft's pk,max are at least these means,
// little above them (both near rigid on their springs).
// Row (4) governs the seismic group by its ratio (199.0/180 = 1.106 against 205.33/239.4 = 0.858) and fails;
// the Chinese form passed it against faE = ξa·fak.
TEST(AciMemberSoilRows, EachRowAgainstItsOwnAllowablePressure) {
  const Case cases[] = {
      {"beam", Beam, "qz_Diliang", "QEL-F地基梁1.out", "DL-1", "tblDiliang_CZL", 8, 140.0, 205.33, 199.0, 2.0},
      {"strip", Strip, "qz_Tiaoji", "QEL-F条形基础1.out", "TJ-1", "tblTiaoji_CZL", 1, 132.5, 187.5, 183.75, 0.051},
      {"raft", Raft, "qz_Raft", "QEL-F筏板1.out", "FB-1", "tblRaft_DijiCZL", 1, 131.5, 205.5, 194.0, 8.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / c.name;
    const std::wstring w = ToWindowsPath(project.string());
    CreateDirectoryW(w.c_str(), nullptr);
    CreateDirectoryW((w + L"\\" + kResultFolder).c_str(), nullptr);
    const std::wstring qeljc = ToWindowsPath(VezaBinDir() + "/qeljc");
    ModelDbBuilder b;
    ASSERT_TRUE(b.Create(qeljc + L"\\ZIZAZEDU.mdb", w + L"\\Dravo_0.MDB"));
    c.build(b);
    AddRows(b);
    ASSERT_TRUE(b.Finish());
    std::ofstream(project / "run.vzs") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nTxt_jcdiji\nOutputMemberInfoTxt\n"
                                          "pick xdata:" << c.pick << "=0\npick cancel\n";
    int status = -1;
    const std::string out =
        RunVeza("--code aci --project " + project.string() + " --script " + (project / "run.vzs").string(), status);
    ASSERT_EQ(status, 0) << out;
    const fs::path results = project / "基础计算及结果输出US";
    const std::vector<std::string> book = BearingRows(BookLines(results / c.book), "");
    const std::vector<std::string> summary = BearingRows(BookLines(results / "QEL-F地基承载力验算.out"), c.summary);
    ASSERT_EQ(book.size(), 3u) << out;
    EXPECT_EQ(summary, book);
    const struct {
      double max, cap;
      const char* verdict;
    } hand[] = {{c.plain, 180.0, "满足"}, {c.e3, 239.4, "满足"}, {c.e4, 180.0, "不满足"}};
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(book[k]);
      const SoilBookRow r = Parse(book[k], c.maxAt);
      EXPECT_NEAR(r.max, hand[k].max, c.tolerance);
      if (c.tolerance > 1.0) EXPECT_GE(r.max, hand[k].max - 0.05);
      EXPECT_NEAR(r.cap, hand[k].cap, 0.051);
      EXPECT_EQ(r.verdict, hand[k].verdict);
    }
    const fs::path vdb = results / "dravo_1.vdb";
    const std::string from = std::string(" FROM ") + c.table + " WHERE ID = 0";
    const bool raft = std::string(c.name) == "raft";
    EXPECT_NEAR(Real(vdb, std::string("SELECT ") + (raft ? "fd" : "fa") + from), 180.0, 0.005);
    EXPECT_EQ(DbCell(vdb, "SELECT MAX" + from), "TRUE");
    EXPECT_NEAR(Real(vdb, std::string("SELECT ") + (raft ? "fdE" : "faE") + from), 180.0, 0.005);
    EXPECT_EQ(DbCell(vdb, "SELECT iCombMaxE" + from), "3");
    EXPECT_NEAR(Real(vdb, "SELECT pkmaxE" + from), c.e4, c.tolerance);
    EXPECT_EQ(DbCell(vdb, "SELECT MAXE" + from), "FALSE");
  }
}

}  // namespace aci_member_soil_rows_test
