// The calculation books of the preliminary checks on the examples, left in <build>/test-output/:
// footings-books/ holds the footing and cap books of "footings" (four sloped footings 2400 × 2400 under 1200 + 400
// kN, five four-pile caps), strips-books/ those of "strips".
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ExampleDirs.h"
#include "FootingProject.h"
#include "dao/zorDAODatabase.h"
#include "StripBooks.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FootingCheck.h"
#include "precalc/PileCapCheck.h"
#include "precalc/FoundationParams.h"
#include "session/ModellerGlobals.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

namespace check_books_example {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Lines after the one that ends with header, up to the first empty line.
int RowsAfter(const std::string& book, const std::string& header) {
  std::size_t at = book.find(header);
  if (at == std::string::npos) return -1;
  at = book.find("\r\n", at) + 2;
  int rows = 0;
  for (std::size_t end = book.find("\r\n", at); end != std::string::npos && end > at; end = book.find("\r\n", at)) {
    const std::string line = book.substr(at, end - at);
    if (line.find_first_not_of(' ') == std::string::npos || line.rfind("    其中", 0) == 0) break;
    ++rows;
    at = end + 2;
  }
  return rows;
}

class CheckBooksExample : public ::testing::Test {
 protected:
  void SetUp() override {
    savedWork = g_WorkPath;
    savedDb = g_CurDbName;
    SetProgramFolder(ToWindowsPath(VezaBinDir()));
  }
  void TearDown() override {
    footing_project::ClearDrawing();
    SetProgramFolder(L"");
    g_WorkPath = savedWork;
    g_CurDbName = savedDb;
    SetWorkPathBuffer();
  }
  // A fresh copy of an example's model database in <build>/test-output/<folder>, the work folder.
  fs::path Project(const char* example, const char* folder) {
    const fs::path out = fs::path(BuildDir()) / "test-output" / folder;
    fs::remove_all(out);
    fs::create_directories(out);
    fs::copy_file(fs::path(BuildDir()) / "examples" / example / "Dravo_0.MDB", out / "Dravo_0.MDB");
    g_WorkPath = CString(ToWindowsPath(out.string()).c_str());
    g_CurDbName = CString(ToWindowsPath((out / "Dravo_0.MDB").string()).c_str());
    SetWorkPathBuffer();
    return out;
  }
  CString savedWork, savedDb;
};

// The "tiebeams" example: the footings of "footings" with 300 × 600 tie beams carrying 10 kN/m dead and
// 5 kN/m live on the 6 m grid lines 0-1, 1-2, 0-3 and 3-6. A beam puts half of itself on each end:
// 0.3·0.6·6·25/2 + 10·6/2 + 5·6/2 = 58.5 kN under D + L. The footing on node 0 takes two ends, those on
// nodes 2 and 6 one, node 8's none: pavg = (1600 + k·58.5)/5.76 + 14.375.
TEST_F(CheckBooksExample, TieBeamEndLoadsReachTheFootings) {
  const fs::path out = Project("tiebeams", "tiebeams-books");
  footing_project::ReadIntoDrawing(g_CurDbName);
  ASSERT_TRUE(footing_project::RunFootingCheck(2));
  const std::string book = ReadAll(out / WideToUtf8(FootingBookName(2)));
  ASSERT_EQ(RowsAfter(book, "冲切系数  剪切系数  结论"), 4) << book;
  std::size_t at = book.find("结论\r\n") + 8;
  for (int k = 0; k < 4; ++k) {
    const std::string row = book.substr(at, book.find("\r\n", at) - at);
    at = book.find("\r\n", at) + 2;
    int n = 0, c1 = 0, c2 = 0, c3 = 0;
    double x, y, fa, pmax, pmin, pavg;
    ASSERT_EQ(std::sscanf(row.c_str(), "%d %lf,%lf %lf %lf(%d) %lf(%d) %lf(%d)", &n, &x, &y, &fa, &pmax, &c1, &pmin, &c2,
                          &pavg, &c3),
              10)
        << row;
    const bool left = x < 1.0, bottom = y < 1.0;
    const int ends = left && bottom ? 2 : (left || bottom ? 1 : 0);
    EXPECT_NEAR(pavg, (1600 + ends * 58.5) / 5.76 + 14.375, 0.01) << row;
  }
}

// The "caps" example has no isolated footings: the all-footings command writes no book and does not fail.
TEST_F(CheckBooksExample, NoFootingsNoBookAndNoFailure) {
  const fs::path out = Project("caps", "caps-books");
  footing_project::ReadIntoDrawing(g_CurDbName);
  EXPECT_TRUE(footing_project::RunFootingCheck(2));
  EXPECT_FALSE(fs::exists(out / WideToUtf8(FootingBookName(2))));
}

// The three-pile cap CT-2 of "caps" (node 2), its hexagon read whole: piles on a circle of
// 1600/√3 = 923.8 mm, the outline 500 beyond each pile; shoelace area 3.8333 m², h 1.0 m:
// G = 3.8333·1.0·25 = 95.83 kN; the column 1200 + 400 kN at the centre: (1600 + 95.83)/3 = 565.28 kN
// on each pile under the standard combination.
TEST_F(CheckBooksExample, ThreePileCapCarriesItsColumn) {
  const fs::path out = Project("caps", "caps-cap-books");
  footing_project::ReadIntoDrawing(g_CurDbName);
  ASSERT_TRUE(CheckPileCaps(2, nullptr, false));
  const std::string all = ReadAll(out / WideToUtf8(CapBookName(2)));
  int rows = 0;
  for (std::size_t p = all.find(" 565.28("); p != std::string::npos; p = all.find(" 565.28(", p + 1)) ++rows;
  EXPECT_EQ(rows, 3) << "largest, least and mean reaction of CT-2\n" << all;
}

TEST_F(CheckBooksExample, FootingsBooks) {
  const fs::path out = Project("footings", "footings-books");
  footing_project::ReadIntoDrawing(g_CurDbName);
  ASSERT_TRUE(footing_project::RunFootingCheck(2));
  const std::string book = ReadAll(out / WideToUtf8(FootingBookName(2)));
  ASSERT_EQ(RowsAfter(book, "冲切系数  剪切系数  结论"), 4) << book;
  // Standard combination 1200 + 400 = 1600 kN; sloped 2400/1200, h 400 + 300: self weight
  // 25·[(1.44 + 5.76 + 3.6²)·0.3/6 + 5.76·0.4]/5.76 = 14.375 kPa, no soil cover:
  // pavg = 1600/5.76 + 14.375 = 292.15 kPa against fa = 180 (d = 0): every footing fails.
  std::size_t at = book.find("结论\r\n") + 8;
  for (int k = 0; k < 4; ++k) {
    const std::string row = book.substr(at, book.find("\r\n", at) - at);
    at = book.find("\r\n", at) + 2;
    int n = 0, c1 = 0, c2 = 0, c3 = 0;
    double x, y, fa, pmax, pmin, pavg;
    ASSERT_EQ(std::sscanf(row.c_str(), "%d %lf,%lf %lf %lf(%d) %lf(%d) %lf(%d)", &n, &x, &y, &fa, &pmax, &c1, &pmin, &c2,
                          &pavg, &c3),
              10)
        << row;
    EXPECT_NEAR(fa, 180.00, 0.005);
    EXPECT_NEAR(pavg, 1600 / 5.76 + 14.375, 0.01);
    EXPECT_NE(row.find("不满足"), std::string::npos) << row;
  }

  // The five four-pile caps 2400 × 2400 × 1000 (piles at ±800): G = 5.76·1.0·25 = 144 kN, the
  // reaction (1600 + 144)/4 = 436.00 kN under the standard combination.
  ASSERT_TRUE(CheckPileCaps(2, nullptr, false));
  const std::string all = ReadAll(out / WideToUtf8(CapBookName(2)));
  EXPECT_EQ(RowsAfter(all, "    序号  截面号    桩冲切    柱冲切    剪切      结论"), 5) << all;
  EXPECT_EQ(RowsAfter(all, "水平力(kN)     结论"), 5);
  int rows = 0;
  for (std::size_t p = all.find(" 436.00(  3)"); p != std::string::npos; p = all.find(" 436.00(  3)", p + 1))
    ++rows;
  EXPECT_EQ(rows, 5 * 3) << "largest, least and mean reaction of each cap";
  // The single-cap book of the first cap, recorded in "TmpData" as the command does.
  {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(g_CurDbName));
    ASSERT_TRUE(db.Execute(L"delete from TmpData"));
    ASSERT_TRUE(db.Execute(L"insert into TmpData (xx, yy, zz, nn) values (0, 0, 0, 0)"));
    db.Close();
  }
  ASSERT_TRUE(CheckPileCaps(1, nullptr, false));
  const std::string one = ReadAll(out / WideToUtf8(CapBookName(1)));
  EXPECT_NE(one.find("                   第1号承台计算书\r\n"), std::string::npos) << one;
  EXPECT_NE(one.find("        承台及土自重144.00kN\r\n"), std::string::npos);
}

TEST_F(CheckBooksExample, StripsBooks) {
  const fs::path out = fs::path(BuildDir()) / "test-output" / "strips-books";
  fs::remove_all(out);
  ASSERT_TRUE(WriteStripBooks(out));
  const std::string all = ReadAll(out / "建模—全部条形基础计算书.TXT");
  EXPECT_NE(all.find("                   全部条形基础计算书\r\n"), std::string::npos);
  // fa = 150 + 1.6·20·(1.5 − 0.5) = 182.00 kPa in the width row of the one-strip book.
  const std::string one = ReadAll(out / "建模—条形基础计算书.TXT");
  const std::size_t table = one.find("    序号  荷载号    线荷载(kN/m)");
  ASSERT_NE(table, std::string::npos) << one;
  const std::size_t rowAt = one.find("\r\n", table) + 2;
  const std::string row = one.substr(rowAt, one.find("\r\n", rowAt) - rowAt);
  int n = 0, comb = 0, b = 0;
  double N = 0, Pkmax = 0, Pk = 0, fa = 0;
  ASSERT_EQ(std::sscanf(row.c_str(), "%d %d %lf %lf %lf %lf %d", &n, &comb, &N, &Pkmax, &Pk, &fa, &b), 7) << row;
  EXPECT_NEAR(fa, 182.00, 0.005);
}

}  // namespace check_books_example
