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

// GB 50007-2011 5.2.2 on a 2 m base: within the kern N/b ± 6M/b²; beyond it 2N/(3a), a = b/2 − e,
// pressed over 3a and 0 past it; the resultant outside the base bears nothing.
TEST(StripWidth, PressuresOfABaseThatDoesNotPull) {
  struct Case {
    double N, M, max, min, reach;
    bool bears;
  } cases[] = {
      {205, 20, 102.5 + 30.0, 102.5 - 30.0, 2.0, true},
      // e = 100/205 = 0.4878 > 2/6: a = 0.5122, 2·205/(3·0.5122) = 266.83, pressed 1.5366 m
      {205, 100, 266.825, 0.0, 1.53659, true},
      // e = 1.46 m > b/2
      {205, 300, 0.0, 0.0, 0.0, false},
  };
  for (const Case& c : cases) {
    const StripBasePressure p = StripPressure(c.N, c.M, 2.0);
    EXPECT_EQ(p.bears, c.bears) << c.M;
    if (!c.bears) continue;
    EXPECT_NEAR(p.max, c.max, 0.005) << c.M;
    EXPECT_NEAR(p.min, c.min, 0.005) << c.M;
    EXPECT_NEAR(p.reach, c.reach, 1e-5) << c.M;
  }
  // Halfway across: the plane's mean 102.5; the triangle 266.83·(1 − 1.0/1.5366) = 93.18; past 3a nothing.
  EXPECT_NEAR(StripPressure(205, 20, 2.0).At(0.5), 102.5, 1e-9);
  EXPECT_NEAR(StripPressure(205, 100, 2.0).At(0.5), 93.175, 0.005);
  EXPECT_DOUBLE_EQ(StripPressure(205, 100, 2.0).At(0.8), 0.0);
}

// 180 kN/m and 100 kN·m/m, G0 12.5, fa 182: the least width lies beyond the kern where
// 2(180 + 12.5b)/(3(b/2 − 100/(180 + 12.5b))) = 1.2·182 = 218.4 kPa, b = 2.2312 m (within the kern,
// pmin ≥ 0, it would need 2.792 m).
TEST(StripWidth, BeyondTheKernThePressedTriangleGoverns) {
  ClassJCCom com;
  StripWidthInput in;
  in.N = 180;
  in.M = 100;
  in.G0 = 12.5;
  in.fk = 150;
  in.amb = 0.3;
  in.amd = 1.6;
  in.depth = 1.5;
  in.z = -1.5;
  const StripWidthResult r = SearchStripWidth(in, com);
  EXPECT_NEAR(r.fa, 182.0, 0.005);
  EXPECT_GE(r.b, 2.2312);
  EXPECT_LE(r.b, 2.2312 + 0.005);
  EXPECT_LE(r.Pkmax, 218.4 + 1e-9);
  EXPECT_GT(r.Pkmax, 217.0);
  EXPECT_NEAR(r.Pk, 180.0 / r.b + 12.5, 1e-9);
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

// The dead case's wall moments of 100 on every grid line; grid-line rows keep lFlag 1 for Mx, 4 for My.
// Out of the wall's plane (My) it turns the 2000 strip: the least width 2231-2237 mm beyond the kern
// (Pkmax ≤ 218.4 = 1.2·182, Pk = 180/b + 12.5), more than placed. In the wall's plane (Mx) it runs
// along the strip: 180/(182 − 12.5) = 1.062 m, Pkmax = Pk.
TEST_F(StripFootingCheck, OnlyTheMomentAboutTheWallsLineTurnsTheStrip) {
  struct Case {
    int flag, bLow, bHigh;
    const char* verdict;
  } cases[] = {{4, 2231, 2237, "    不满足要求!\r\n"}, {1, 1062, 1067, "    满足要求!\r\n"}};
  for (const Case& c : cases) {
    Execute(L"update LoadsLine set data0 = 0 where lFlag = 1 or lFlag = 4");
    Execute((L"update LoadsLine set data0 = 100 where lFlag = " + std::to_wstring(c.flag)).c_str());
    ASSERT_TRUE(RunStripFootingCheck(1, 4, 1, 0, false));
    const std::string book = Book(1);
    const std::size_t table = book.find("    序号  荷载号    线荷载(kN/m)");
    ASSERT_NE(table, std::string::npos) << c.flag;
    const std::size_t rowAt = book.find("\r\n", table) + 2;
    const std::string row = book.substr(rowAt, book.find("\r\n", rowAt) - rowAt);
    int n = 0, comb = 0, b = 0;
    double N = 0, Pkmax = 0, Pk = 0, fa = 0;
    ASSERT_EQ(std::sscanf(row.c_str(), "%d %d %lf %lf %lf %lf %d", &n, &comb, &N, &Pkmax, &Pk, &fa, &b), 7) << row;
    EXPECT_NEAR(N, 180.0, 0.01) << c.flag;
    EXPECT_NEAR(fa, 182.0, 0.005) << c.flag;
    EXPECT_GE(b, c.bLow) << c.flag;
    EXPECT_LE(b, c.bHigh) << c.flag;
    EXPECT_NEAR(Pk, 180.0 / (b / 1000.0) + 12.5, 0.2) << c.flag;  // b printed to the mm below
    if (c.flag == 4) {
      EXPECT_LE(Pkmax, 218.4) << row;
      EXPECT_GT(Pkmax, 217.0) << row;
    } else {
      EXPECT_NEAR(Pkmax, Pk, 0.005) << row;
    }
    EXPECT_NE(book.find(std::string("b为计算的条基最小宽度。\r\n\r\n") + c.verdict), std::string::npos) << c.flag;
    if (c.flag != 4) continue;
    // The overhang check on 2200 (the least width to 100 mm) under 1.3·150 + 1.5·30 = 240 and 1.3·100:
    // e = 0.5417 > 2.2/6, a = 0.5583, pmax = 480/(3a) = 286.57 over 3a = 1.675 m; the wall's far face
    // 1.1 + 0.12 m from the pressed edge: p2 = 286.57·(1 − 1.22/1.675) = 77.84, V = p2·0.5 = 38.92.
    const std::size_t overhang = book.find("平均净反力(kN.m)");
    ASSERT_NE(overhang, std::string::npos);
    const std::size_t at = book.find("\r\n", overhang) + 2;
    int width = 0, height = 0;
    double p2 = 0, V = 0, Fa = 0;
    ASSERT_EQ(std::sscanf(book.c_str() + at, "%d %d %d %d %lf %lf %lf", &n, &comb, &width, &height, &p2, &V, &Fa), 7);
    EXPECT_EQ(width, 2200);
    EXPECT_EQ(height, 500);
    EXPECT_NEAR(p2, 77.84, 0.01);
    EXPECT_NEAR(V, 38.92, 0.01);
  }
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
