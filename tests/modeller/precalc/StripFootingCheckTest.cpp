// Strip-footing check on the "strips" example: four 2000 × 500 strips under 240 walls on 6 m grid
// lines, S = 150 + 30 kN/m, fk 150, ηb 0.3, ηd 1.6, fk_dd 1.5, base −1.5 m.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ExampleDirs.h"
#include "ExampleWorkFolder.h"
#include "dao/zorDAODatabase.h"
#include "platform/winapi/TempDir.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/StripFootingCheck.h"
#include "tests/modeller/precalc/StripBooks.h"
#include "session/ModellerGlobals.h"

namespace {

// fa = 150 + 1.6·20·(1.5 − 0.5) = 182.00 kPa (b < 3 m: no width term), GB 50007-2011 5.2.4.
TEST(StripWidth, LeastWidthFromTheBearingCapacity) {
  ClassJCCom com;
  struct Case {
    double N, G0, depth, fa, bLow, bHigh;
  } cases[] = {
      // 180/(182 − 32.5) = 1.204 m
      {180.0, 32.5, 1.5, 182.00, 1.204, 1.209},
      // the depth is fk_dd, not the base level −1.5 (which drops ηd·γm·(d − 0.5))
      {180.0, 12.5, 1.5, 182.00, 1.062, 1.067},
      // d ≤ 0.5: fa = fk; 180/(150 − 32.5) = 1.532 m
      {180.0, 32.5, 0.5, 150.00, 1.532, 1.537},
      // a load so small that every width passes: 0
      {0.05, 32.5, 1.5, 182.00, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    StripWidthInput in;
    in.N = c.N;
    in.G0 = c.G0;
    in.fk = 150;
    in.amb = 0.3;
    in.amd = 1.6;
    in.depth = c.depth;
    in.z = -1.5;
    const StripWidthResult r = SearchStripWidth(in, com);
    EXPECT_NEAR(r.fa, c.fa, 0.005) << c.N << " " << c.depth;
    EXPECT_GE(r.b, c.bLow - 1e-9) << c.N << " " << c.depth;
    EXPECT_LE(r.b, c.bHigh + 1e-9) << c.N << " " << c.depth;
    if (c.N > 1.0) {
      EXPECT_LE(r.Pk, r.fa + 1e-6);
    }
  }
  // No width up to 20 m carries it: 20 m.
  StripWidthInput heavy;
  heavy.N = 4000;
  heavy.G0 = 32.5;
  heavy.fk = 150;
  heavy.amd = 1.6;
  heavy.depth = 1.5;
  EXPECT_DOUBLE_EQ(SearchStripWidth(heavy, com).b, 20.0);
  // Eccentric: Pkmax = N/b + 6M/b² ≤ 1.2 fa governs a 1.6 m strip under 180 kN/m and 60 kN·m/m.
  StripWidthInput ecc = heavy;
  ecc.N = 180;
  ecc.M = 60;
  const StripWidthResult e = SearchStripWidth(ecc, com);
  EXPECT_LE(e.Pkmax, 1.2 * e.fa + 0.5);
  EXPECT_GT(e.Pkmax, 1.2 * e.fa - 2.0);
}

class StripFootingCheck : public ExampleWorkFolder {
 protected:
  StripFootingCheck() : ExampleWorkFolder("strips") {}
  // Soil cover 1.0 m: G0 = 0.5·25 + 20·1.0 = 32.5 kPa.
  void CoverOneMetre() { Execute(L"update CalPara set strValue = '1.000000' where strName = 'Elev_InRoom'"); }
  std::string Book(int mode) {
    std::ifstream in(dir.native() + "/" + WideToUtf8(StripBookName(mode)), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string Line(const std::string& book, const std::string& start) {
    const std::size_t at = book.find(start);
    if (at == std::string::npos) return {};
    return book.substr(at, book.find('\r', at) - at);
  }

  CString saved;
};

TEST_F(StripFootingCheck, OneFootingBookOfThePickedStrip) {
  CoverOneMetre();
  // The command picked the third strip (grid line 7).
  Execute(L"delete from TmpData");
  Execute(L"insert into TmpData (xx, yy, zz, nn) values (0, 0, 0, 2)");
  ASSERT_TRUE(RunStripFootingCheck(1, 4, 1, 0, false));
  const std::string book = Book(1);
  ASSERT_FALSE(book.empty());
  EXPECT_NE(book.find("第3号条形基础计算书\r\n"), std::string::npos);
  EXPECT_NE(book.find("    条基对应网格号7,"), std::string::npos);
  EXPECT_NE(book.find("    地基承载力特征值修正的基础埋深d=1.50m\r\n"), std::string::npos);
  EXPECT_EQ(book.find('\n'), book.find("\r\n") + 1) << "CR LF lines";
  // The standard combination's row: N 180.00, Pk ≤ fa 182.00, b 1204-1209 mm.
  const std::string header = "    序号  荷载号    线荷载(kN/m)";
  const std::size_t table = book.find(header);
  ASSERT_NE(table, std::string::npos);
  const std::size_t rowAt = book.find("\r\n", table) + 2;
  const std::string row = book.substr(rowAt, book.find("\r\n", rowAt) - rowAt);
  int n = 0, comb = 0, b = 0;
  double N = 0, Pkmax = 0, Pk = 0, fa = 0;
  ASSERT_EQ(std::sscanf(row.c_str(), "%d %d %lf %lf %lf %lf %d", &n, &comb, &N, &Pkmax, &Pk, &fa, &b), 7) << row;
  EXPECT_NEAR(N, 180.0, 0.01);
  EXPECT_NEAR(fa, 182.00, 0.005);
  EXPECT_GE(b, 1204);
  EXPECT_LE(b, 1209);
  std::printf("strip.fa = %.2f\nstrip.width_mm = %d\n", fa, b);
  // 1209 mm needed, 2000 placed.
  EXPECT_NE(book.find("b为计算的条基最小宽度。\r\n\r\n    满足要求!\r\n"), std::string::npos);
}

TEST_F(StripFootingCheck, PlainConcreteUnderThreeHundredKiloPascalIsNotCheckedInShear) {
  CoverOneMetre();
  Execute(L"update DEF_TJ set kind = 1");  // plain concrete
  ASSERT_TRUE(RunStripFootingCheck(1, 4, 1, 0, false));
  const std::string book = Book(1);
  // p = 1.35·150/2 + ... < 300 kPa: "<300kPa,否" and "-" for P0, V and Fa.
  std::size_t at = book.find("<300kPa,否");
  ASSERT_NE(at, std::string::npos) << book;
  const std::string cells = book.substr(at, book.find("\r\n", at) - at);
  EXPECT_EQ(cells, "<300kPa,否           -           -           -");
  EXPECT_NE(book.find("    　　抗剪验算按照规范8.1.2表第4条说明，平均压力大于300kPa进行抗剪验算。\r\n"), std::string::npos);
}

// Brick (kind 6) on the placed 2000: from the 240 wall the courses 10, 60, 65, 65, 65, 60, 65, 60,
// 65, 60, 65, 60, 65, 60, 65 on each side give 2020, never rounded to 100 mm; height 100.
TEST_F(StripFootingCheck, BrickWidthGrowsByCourses) {
  CoverOneMetre();
  Execute(L"update DEF_TJ set kind = 5");
  ASSERT_TRUE(RunStripFootingCheck(1, 4, 1, 0, false));
  const std::string book = Book(1);
  EXPECT_NE(book.find("    序号  荷载号  基础宽(mm)  基础高(mm)\r\n       1       1        2020         100\r\n"), std::string::npos)
      << book;
}

TEST_F(StripFootingCheck, VerdictsOfTheWidthTable) {
  CoverOneMetre();
  // A placed width below the least width: "不满足要求!"
  Execute(L"update DEF_TJ set b = 1000");
  ASSERT_TRUE(RunStripFootingCheck(1, 4, 1, 0, false));
  EXPECT_NE(Book(1).find("b为计算的条基最小宽度。\r\n\r\n    不满足要求!\r\n"), std::string::npos);
  // No width up to 20 m: the load is too large for a strip.
  Execute(L"update CalPara set strValue = '5.000000' where strName = 'Elev_InRoom'");
  Execute(L"update app_TJ set fk = 40, fk_dd = 0.5");
  ASSERT_TRUE(RunStripFootingCheck(1, 4, 1, 0, false));
  EXPECT_NE(Book(1).find("\r\n    网格荷载太大，不适合作墙下条基!\r\n"), std::string::npos);
}

TEST_F(StripFootingCheck, AllFootingsBook) {
  CoverOneMetre();
  ASSERT_TRUE(RunStripFootingCheck(2, 4, 1, 0, false));
  const std::string book = Book(2);
  EXPECT_NE(book.find("                   全部条形基础计算书\r\n"), std::string::npos);
  int rows = 0;
  for (std::size_t at = book.find("满足\r\n"); at != std::string::npos; at = book.find("满足\r\n", at + 1)) ++rows;
  EXPECT_EQ(rows, 4);
  EXPECT_NE(book.find("    所涉及的荷载组合如下："), std::string::npos);
}

// Both books written into a folder of one's choice; the work folder stays what it was.
TEST(StripBooks, BothBooksIntoAFolder) {
  TempDir out;
  const CString before = g_WorkPath;
  ASSERT_TRUE(WriteStripBooks(out.native() + "/strips-books"));
  EXPECT_EQ(g_WorkPath, before);
  const std::string all = out.read("strips-books/建模—全部条形基础计算书.TXT");
  const std::string one = out.read("strips-books/建模—条形基础计算书.TXT");
  EXPECT_NE(all.find("                   全部条形基础计算书\r\n"), std::string::npos);
  EXPECT_NE(one.find("                   第1号条形基础计算书\r\n"), std::string::npos);
  // fa = 150 + 1.6·20·(1.5 − 0.5) = 182.00 kPa
  EXPECT_NE(one.find("      182.00"), std::string::npos) << one;
}

}  // namespace
