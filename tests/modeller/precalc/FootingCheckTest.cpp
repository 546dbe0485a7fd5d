// Isolated-footing check: base pressures, self weight, punching and shear by hand (GB 50007-2011
// 5.2, 8.2.8, 8.2.9), and the books on a copy of "footings" whose four footings are 2400 × 2400 ×
// 600 in one step under N = 0.5·1200 + 400 = 1000 kN (standard), soil cover 1.5 m, ηd 1.6, fk_dd 1.5.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ExampleDirs.h"
#include "FootingProject.h"
#include "dao/zorDAODatabase.h"
#include "data/MemberGroups.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDJ.h"
#include "platform/winapi/TempDir.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FootingCheck.h"
#include "precalc/FoundationParams.h"
#include "session/ModellerGlobals.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/Module.h"

namespace footing_check_test {

// C25: ft = 0.3476·25^0.55·(1 − 1.645·0.16)^0.45/1.4 = 1.2710 N/mm² (GB 50010-2010 4.1.3 note).
constexpr double kFtC25 = 1271.0;

TEST(FootingBasePressure, LinearAndLiftOff) {
  struct Case {
    const char* name;
    double N, Mx, My, q, pmax, pmin, pavg, zero, tol;
  } cases[] = {
      // 1000/5.76 + 30
      {"axial", 1000, 0, 0, 30, 203.61, 203.61, 203.61, 0, 0.005},
      // W = 2.4³/6 = 2.304 m³: ± 200/2.304 = 86.81
      {"My", 1000, 0, 200, 30, 290.42, 116.81, 203.61, 0, 0.005},
      {"Mx", 1000, 200, 0, 30, 290.42, 116.81, 203.61, 0, 0.005},
      // e = 0.8 m > 2.4/6: contact 3(1.2 − 0.8) = 1.2 m of 2.4, pmax = 2N/(3·0.4·2.4) = 694.44 (5.2.2-4);
      // the 25 mm cells of the numerical distribution come within 1.5 % of the continuous base
      {"lift-off", 1000, 0, 800, 0, 694.44, 0, 173.61, 0.5, 0.015},
  };
  for (const Case& c : cases) {
    SetProgramFolder(ToWindowsPath(VezaBinDir()));
    double pmax = 0, pmin = 0, pavg = 0, zero = -1;
    ClsCal_DJ_JXW_GuiFan::FootingBasePressure(c.N, c.Mx, c.My, 2.4, 2.4, pmax, pmin, pavg, c.q, zero);
    SetProgramFolder(L"");
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(pmax, c.pmax, c.tol * c.pmax);
    EXPECT_NEAR(pmin, c.pmin, 0.005 * c.pavg);
    EXPECT_NEAR(pavg, c.pavg, 0.005);
    EXPECT_NEAR(zero, c.zero, 0.0125);
  }
  // Without the analysis plug-in the linear values stay.
  double pmax = 0, pmin = 0, pavg = 0, zero = -1;
  SetProgramFolder(L"/nonexistent");
  ClsCal_DJ_JXW_GuiFan::FootingBasePressure(1000, 0, 800, 2.4, 2.4, pmax, pmin, pavg, 0, zero);
  SetProgramFolder(L"");
  EXPECT_NEAR(pmax, 173.61 + 347.22, 0.01);
  EXPECT_NEAR(pmin, 173.61 - 347.22, 0.01);
  EXPECT_EQ(zero, 0.0);
}

TEST(FootingSelfWeight, SteppedAndSloped) {
  CalFootingDef d;
  d.n = 2;
  d.s[0] = d.b[0] = 2400;
  d.h[0] = 400;
  d.s[1] = d.b[1] = 1200;
  d.h[1] = 300;
  struct Case {
    int kind;
    double pressure;
  } cases[] = {
      // 25·(2.4²·0.4 + 1.2²·0.3)/5.76
      {2, 11.875},
      // 25·[(1.44 + 5.76 + 3.6·3.6)·0.3/6 + 5.76·0.4]/5.76 (prismoid)
      {0, 14.375},
  };
  for (const Case& c : cases) {
    d.kind = c.kind;
    double p = 0;
    ClsCal_DJ_JXW_GuiFan::FootingSelfWeightPressure(d, 25.0, p);
    EXPECT_NEAR(p, c.pressure, 1e-9) << c.kind;
  }
}

// 2400 × 2400 base, 600 × 600 column, H 600, c 40: h0 = 550, ab = 600 + 2·550 = 1700;
// Al = (1.2 − 0.3 − 0.55)·2.4 − (1.2 − 0.3 − 0.55)² = 0.7175 m² (8.2.8-3);
// Fa = 0.7·1.0·ft·(0.6 + 1.7)/2·0.55.
TEST(FootingPunching, OneSideByHand) {
  EXPECT_NEAR(ClsCal_DJ_JXW_GuiFan::PunchingLoadArea(2400, 2400, 550, 600, 600, 0, 0), 0.7175e6, 1e-6);
  // The cone beyond the base edge: none.
  EXPECT_EQ(ClsCal_DJ_JXW_GuiFan::PunchingLoadArea(1600, 1600, 550, 600, 600, 0, 0), -1);
  const double fa = 0.7 * kFtC25 * 1.15 * 0.55;
  struct Case {
    const char* name;
    int seismic;
    double pmax, pmin, S, Fl, Fa, factor;
  } cases[] = {
      {"uniform", 0, 375, 375, 1.0, 375 * 0.7175, fa, fa / (375 * 0.7175)},
      // p0 where the cone meets the base, (1200 + 300 + 550)/2400 of the way to the far edge
      {"moment", 0, 395.83, 291.67, 1.0, (291.67 + 104.16 * 2050.0 / 2400) * 0.7175, fa,
       fa / ((291.67 + 104.16 * 2050.0 / 2400) * 0.7175)},
      // γRE 0.85 once
      {"seismic", 1, 375, 375, 1.0, 375 * 0.7175, fa / 0.85, fa / 0.85 / (375 * 0.7175)},
      {"factor S", 0, 375, 375, 1.2, 375 * 0.7175, fa, fa / (1.2 * 375 * 0.7175)},
  };
  for (const Case& c : cases) {
    int ab = 0;
    double p0 = 0, Fl = 0, Fa = 0, H = 0, factor = 0;
    ClsCal_DJ_JXW_GuiFan::PunchingOneSide(c.seismic, 0, 2400, 2400, 600, 600, 600, 0, 0, c.pmax, c.pmin, kFtC25, 40,
                                          c.S, ab, p0, Fl, Fa, H, factor);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ab, 1700);
    EXPECT_NEAR(Fl, c.Fl, 0.005 * c.Fl);
    EXPECT_NEAR(Fa, c.Fa, 0.005 * c.Fa);
    EXPECT_NEAR(factor, c.factor, 0.005 * c.factor);
    EXPECT_EQ(H, 600);
  }
  int ab = 0;
  double p0 = 0, Fl = 0, Fa = 0, H = 0, factor = 0;
  // Switched off ("Safety" 0): Fl 1, Fa 0, factor 50.
  ClsCal_DJ_JXW_GuiFan::PunchingOneSide(0, 0, 2400, 2400, 600, 600, 600, 0, 0, 375, 375, kFtC25, 40, 0, ab, p0, Fl, Fa,
                                        H, factor);
  EXPECT_EQ(Fl, 1);
  EXPECT_EQ(Fa, 0);
  EXPECT_EQ(factor, 50);
  // A cone outside the base: 50.
  ClsCal_DJ_JXW_GuiFan::PunchingOneSide(0, 0, 1600, 1600, 600, 600, 600, 0, 0, 375, 375, kFtC25, 40, 1, ab, p0, Fl, Fa,
                                        H, factor);
  EXPECT_EQ(factor, 50);
  // Design mode from 200 mm: at 300 a light load already passes; a heavy one needs more height,
  // the first 10 mm step whose capacity exceeds the load.
  ClsCal_DJ_JXW_GuiFan::PunchingOneSide(0, 1, 2400, 2400, 600, 600, 600, 0, 0, 1, 1, kFtC25, 40, 1, ab, p0, Fl, Fa, H,
                                        factor);
  EXPECT_EQ(H, 200);
  ClsCal_DJ_JXW_GuiFan::PunchingOneSide(0, 1, 2400, 2400, 600, 600, 600, 0, 0, 375, 375, kFtC25, 40, 1, ab, p0, Fl, Fa,
                                        H, factor);
  EXPECT_GT(Fa, Fl);
  const double designH = H;
  ClsCal_DJ_JXW_GuiFan::PunchingOneSide(0, 0, 2400, 2400, designH - 10, 600, 600, 0, 0, 375, 375, kFtC25, 40, 1, ab,
                                        p0, Fl, Fa, H, factor);
  EXPECT_LE(Fa, Fl) << "10 mm less does not pass: " << designH;
}

// Footings of the drawing marked as failing by the last check.
int CountMarkedFootings() {
  int n = 0;
  if (const w3nDbGroup* g = GetMemberGroup(kKindDJ))
    for (int i = 0; i < g->GetCount(); ++i)
      if (const auto* f = BlockAs<V_qelAppDJ>((*g)[i])) n += f->rec.nReserved == 1 ? 1 : 0;
  return n;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A copy of "footings" read into the drawing; Edit changes the database first.
class FootingCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.mdb");
    savedWork = g_WorkPath;
    savedDb = g_CurDbName;
    g_WorkPath = CString(dir.win(L"").c_str());
    g_CurDbName = CString(dir.win(L"Dravo_0.mdb").c_str());
    SetWorkPathBuffer();
    SetProgramFolder(ToWindowsPath(VezaBinDir()));
    // One step 2400 × 2400 × 600, kind 阶形现浇; cover 1.5 m, ηd 1.6, d 1.5 m; N 1000 kN.
    Execute(L"update DEF_DJ set kind = 2, n = 1, h0 = 600, s1 = 0, b1 = 0, h1 = 0");
    Execute(L"update CalPara set strValue = '1.500000' where strName in ('Elev_InRoom', 'fk_dd')");
    Execute(L"update CalPara set strValue = '1.600000' where strName = 'amd'");
    Execute(L"update LoadZhuHe set XiShu_1_0 = 0.5 where ID = 3");
  }
  void Load() { footing_project::ReadIntoDrawing(g_CurDbName); }
  void TearDown() override {
    footing_project::ClearDrawing();
    SetProgramFolder(L"");
    g_WorkPath = savedWork;
    g_CurDbName = savedDb;
    SetWorkPathBuffer();
  }
  void Execute(const wchar_t* sql) {
    zorDAODatabase edit;
    ASSERT_TRUE(edit.Open(CString(dir.win(L"Dravo_0.mdb").c_str())));
    ASSERT_TRUE(edit.Execute(sql)) << std::wstring(sql);
    edit.Close();
  }
  static bool Run(int mode) { return footing_project::RunFootingCheck(mode); }
  std::string Book(int mode) { return ReadAll(dir.native() + "/" + WideToUtf8(FootingBookName(mode))); }
  static std::string LineAfter(const std::string& book, const std::string& start) {
    const std::size_t at = book.find(start);
    if (at == std::string::npos) return {};
    const std::size_t from = at + start.size();
    return book.substr(from, book.find("\r\n", from) - from);
  }

  TempDir dir;
  CString savedWork, savedDb;
};

TEST_F(FootingCheck, BearingOfTheFourFootings) {
  Load();
  ASSERT_TRUE(Run(2));
  const std::string book = Book(2);
  ASSERT_FALSE(book.empty());
  EXPECT_EQ(book.find('\n'), book.find("\r\n") + 1) << "CR LF lines";
  EXPECT_NE(book.find("                   全部独立基础计算书\r\n"), std::string::npos);
  // fa = 180 + 1.6·20·(1.5 − 0.5) = 212.00; q = max(25·0.6, 20·1.5) = 30; pavg = 1000/5.76 + 30.
  const std::string header = "冲切系数  剪切系数  结论\r\n";
  std::size_t at = book.find(header);
  ASSERT_NE(at, std::string::npos);
  at += header.size();
  const double centres[4][2] = {{0, 0}, {12000, 0}, {0, 12000}, {12000, 12000}};
  for (int k = 0; k < 4; ++k) {
    const std::string row = book.substr(at, book.find("\r\n", at) - at);
    at = book.find("\r\n", at) + 2;
    int n = 0, cmax = 0, cmin = 0, cavg = 0;
    double x = 0, y = 0, fa = 0, pmax = 0, pmin = 0, pavg = 0;
    ASSERT_EQ(std::sscanf(row.c_str(), "%d %lf,%lf %lf %lf(%d) %lf(%d) %lf(%d)", &n, &x, &y, &fa, &pmax, &cmax, &pmin,
                          &cmin, &pavg, &cavg),
              10)
        << row;
    EXPECT_EQ(n, k + 1);
    EXPECT_EQ(x, centres[k][0]);
    EXPECT_EQ(y, centres[k][1]);
    EXPECT_NEAR(fa, 212.00, 0.005);
    EXPECT_NEAR(pavg, 203.61, 0.005);
    EXPECT_NEAR(pmax, 203.61, 0.005);  // one column, no moment in the standard combination
    EXPECT_EQ(cavg, 3);
    EXPECT_NE(row.find("满足"), std::string::npos);
    EXPECT_EQ(row.find("不满足"), std::string::npos) << row;
    if (k == 0) std::printf("footing.pavg = %.2f\nfooting.fa = %.2f\n", pavg, fa);
  }
  EXPECT_NE(book.find("    所涉及的荷载组合如下：           4\r\n"), std::string::npos);
}

TEST_F(FootingCheck, SingleFootingBook) {
  Load();
  SetPickedFootingNumber(2);  // the third footing, at (0, 12 m)
  ASSERT_TRUE(Run(1));
  const std::string book = Book(1);
  ASSERT_FALSE(book.empty());
  EXPECT_NE(book.find("                   第3号独立基础计算书\r\n"), std::string::npos);
  EXPECT_NE(book.find("    对应节点号7,中心点坐标(0,12000)mm,相对柱转角0.0°\r\n"), std::string::npos);
  EXPECT_NE(book.find("    地基承载力特征值180.0kPa\r\n"), std::string::npos);
  EXPECT_NE(book.find("    地基承载力特征值修正的基础埋深d=1.50m\r\n"), std::string::npos);
  EXPECT_NE(book.find("    地基承载力修正系数ηb=0.00,ηd=1.60\r\n"), std::string::npos);
  EXPECT_NE(book.find("    钢筋抗拉设计强度fy=300.0N/mm2,混凝土强度C25.0\r\n"), std::string::npos);
  EXPECT_NE(book.find("    基础底标高-1.50m\r\n"), std::string::npos);
  EXPECT_NE(book.find("    覆土及自重压强30.00kPa(冲切、剪切计算不考虑)\r\n"), std::string::npos);
  EXPECT_NE(book.find("    基础自重15.00kPa\r\n"), std::string::npos);
  EXPECT_NE(book.find("    基础共1阶\r\n      第1阶长2400mm×宽2400mm×高600mm\r\n"), std::string::npos);
  EXPECT_NE(book.find("外包区域截面600×600mm\r\n"), std::string::npos);
  // The standard combination, third of the table.
  const std::string row = LineAfter(book, "0压力区\r\n");
  int pos = 0, number = 0;
  double Mx, My, Fk, pmax, pmin, pavg, fa, zero;
  ASSERT_EQ(std::sscanf(row.c_str(), "%d %d %lf %lf %lf %lf %lf %lf %lf %lf", &pos, &number, &Mx, &My, &Fk, &pmax,
                        &pmin, &pavg, &fa, &zero),
            10)
      << row;
  EXPECT_EQ(pos, 3);
  EXPECT_NEAR(Fk, 1000.0, 0.005);
  EXPECT_NEAR(pavg, 203.61, 0.005);
  EXPECT_NEAR(fa, 212.00, 0.005);
  EXPECT_NE(book.find("    基础底面边缘最大压力值Pkmax=203.61<1.2×212.00,地基承载力计算满足要求！\r\n"), std::string::npos);
  EXPECT_NE(book.find("    基础底面平均压力值Pavg=203.61<212.00,地基承载力计算满足要求！\r\n"), std::string::npos);
  // Punching, basic combination 1: p = (1.3·1200 + 1.5·400)/5.76 = 375 kPa; Fl = 375·0.7175,
  // Fa = 0.7·ft·1.15·0.55 (one step: one row per side).
  const std::string first = LineAfter(book, "Fa(kN)  安全系数\r\n");
  int side = 0, comb = 0, at = 0, ab = 0;
  char label[8] = {};
  double h0, p0, Fl, Fa, factor;
  ASSERT_EQ(std::sscanf(first.c_str(), "%d %7s %d %d %d %lf %lf %lf %lf %lf", &side, label, &comb, &at, &ab, &h0, &p0,
                        &Fl, &Fa, &factor),
            10)
      << first;
  EXPECT_EQ(std::string(label), "X+");
  EXPECT_EQ(at, 600);
  EXPECT_EQ(ab, 1700);
  EXPECT_EQ(h0, 550);
  EXPECT_NEAR(Fa, 0.7 * kFtC25 * 1.15 * 0.55, 0.005 * 562.7);
  EXPECT_NE(book.find("    冲切计算满足要求！\r\n"), std::string::npos);
  // 2400 > 600 + 2·550: shear does not govern.
  EXPECT_NE(book.find("    剪切计算满足要求！\r\n"), std::string::npos);
}

TEST_F(FootingCheck, ShearOfANarrowFootingAndTheFailureFlags) {
  // 1600 × 1600 × 600: b < 600 + 2·550, shear checked. Basic combination 1, N = 2160 kN:
  // pn = 2160/2.56 = 843.75 kPa, Vs = (1.6 − 0.6)/2·1.6·843.75 = 675.0 kN; βhs = 1 (h0 < 800),
  // capacity = 0.7·ft·1.6·0.55 = 782.9 kN. Combination 2 adds My = 1.5·(50 + 20·1.5) = 120 kN·m:
  // pn = 1980/2.56 + 120/(1.6³/6) = 949.22 kPa, Vs = 759.4 kN, K = 782.9/759.4 = 1.031.
  Execute(L"update DEF_DJ set s0 = 1600, b0 = 1600");
  Load();
  SetPickedFootingNumber(0);
  ASSERT_TRUE(Run(1));
  const std::string book = Book(1);
  const double capacity = 0.7 * kFtC25 * 1.6 * 0.55, Vs = 0.8 * (1980 / 2.56 + 120 / (1.6 * 1.6 * 1.6 / 6));
  EXPECT_NE(book.find("    剪切计算满足规范要求的最不利荷载组合号为2\r\n"), std::string::npos) << book;
  double K = 0, cap = 0, v = 0;
  ASSERT_EQ(std::sscanf(LineAfter(book, "    剪切计算安全系数K=").c_str(), "%lf/%lf=%lf", &cap, &v, &K), 3);
  EXPECT_NEAR(cap, capacity, 0.005 * capacity);
  EXPECT_NEAR(v, Vs, 0.005 * Vs);
  EXPECT_NEAR(K, capacity / Vs, 0.005);
  EXPECT_NE(book.find("     1    柱边截面     X"), std::string::npos) << "face sections of a stepped footing";
  // pavg = 1000/2.56 + 30 = 420.625 > 212: fails; the footings are marked in the drawing.
  double pavg = 0, fa = 0;
  ASSERT_EQ(std::sscanf(LineAfter(book, "    基础底面平均压力值Pavg=").c_str(), "%lf>%lf", &pavg, &fa), 2);
  EXPECT_NEAR(pavg, 420.625, 0.006);
  EXPECT_NE(book.find(">212.00,地基承载力计算不满足要求！\r\n"), std::string::npos);
  ASSERT_TRUE(Run(2));
  EXPECT_EQ(CountMarkedFootings(), 4);
  // Combination 2 with the civil-defence case: ft × 1.5 (C25), so combination 1 governs with
  // K = 782.9/675.0 = 1.160.
  Execute(L"update LoadZhuHe set XiShu_1_7 = 1, XiShu_2_7 = 1 where ID = 2");
  Load();
  SetPickedFootingNumber(0);
  ASSERT_TRUE(Run(1));
  const std::string civil = Book(1);
  EXPECT_NE(civil.find("    剪切计算满足规范要求的最不利荷载组合号为1\r\n"), std::string::npos);
  ASSERT_EQ(std::sscanf(LineAfter(civil, "    剪切计算安全系数K=").c_str(), "%lf/%lf=%lf", &cap, &v, &K), 3);
  EXPECT_NEAR(v, 0.8 * 2160 / 2.56, 0.005 * 675);
  EXPECT_NEAR(K, capacity / 675.0, 0.005);
}

TEST_F(FootingCheck, LargeMomentTakesTheLiftOffDistribution) {
  // Wind × 10 in the standard combination: My = 10·(50 + 20·1.5) = 800 kN·m on N + qA = 1172.8 kN,
  // e = 0.682 m > 2.4/6; contact a = 3(1.2 − 0.682) = 1.554 m, pmax = 2·1172.8/(3·0.518·2.4) = 628.9
  // (GB 50007-2011 5.2.2-4), zero share 1 − 1.554/2.4 = 0.352.
  Execute(L"update LoadZhuHe set XiShu_1_2 = 10, XiShu_2_2 = 1, nFuHao2 = 1 where ID = 3");
  Load();
  SetPickedFootingNumber(0);
  ASSERT_TRUE(Run(1));
  const std::string row = LineAfter(Book(1), "0压力区\r\n");
  int pos = 0, number = 0;
  double Mx, My, Fk, pmax, pmin, pavg, fa, zero;
  ASSERT_EQ(std::sscanf(row.c_str(), "%d %d %lf %lf %lf %lf %lf %lf %lf %lf", &pos, &number, &Mx, &My, &Fk, &pmax,
                        &pmin, &pavg, &fa, &zero),
            10)
      << row;
  EXPECT_NEAR(std::fabs(My), 800.0, 0.01);
  const double N = 1000 + 30 * 5.76, e = 800 / N, a = 1.2 - e;
  EXPECT_NEAR(pmax, 2 * N / (3 * a * 2.4), 0.015 * 628.9);
  EXPECT_EQ(pmin, 0.0);
  EXPECT_NEAR(pavg, 203.61, 0.01);
  EXPECT_NEAR(zero, 1 - 3 * a / 2.4, 0.0125);
}

TEST_F(FootingCheck, BasicCombinationsWithDesignValues) {
  // "istander" 2: fa = fak, the basic combinations, q × 1.2: pavg = 2160/5.76 + 36 = 411.00.
  Execute(L"update CalPara set strValue = '2' where strName = 'istander'");
  Load();
  SetPickedFootingNumber(0);
  ASSERT_TRUE(Run(1));
  const std::string book = Book(1);
  EXPECT_NE(book.find("    地基承载力设计值180.0kPa\r\n"), std::string::npos);
  const std::string row = LineAfter(book, "0压力区\r\n");
  int pos = 0, number = 0;
  double Mx, My, Fk, pmax, pmin, pavg, fa, zero;
  ASSERT_EQ(std::sscanf(row.c_str(), "%d %d %lf %lf %lf %lf %lf %lf %lf %lf", &pos, &number, &Mx, &My, &Fk, &pmax,
                        &pmin, &pavg, &fa, &zero),
            10);
  EXPECT_EQ(pos, 1);
  EXPECT_NEAR(pavg, 411.00, 0.005);
  EXPECT_NEAR(fa, 180.00, 0.005);
}

TEST_F(FootingCheck, StepRowsAndAFootingWithoutMembers) {
  // Three steps 2400/1800/1200 × 300 each: three punching rows per side.
  Execute(L"update DEF_DJ set n = 3, h0 = 300, s1 = 1800, b1 = 1800, h1 = 300, s2 = 1200, b2 = 1200, h2 = 300");
  // The fourth footing moved 3 m off its node: nothing stands on it.
  Execute(L"update app_DJ set ex = 3000 where ID = 4");
  Load();
  SetPickedFootingNumber(0);
  ASSERT_TRUE(Run(1));
  std::string book = Book(1);
  const std::size_t from = book.find("Fa(kN)  安全系数\r\n"), to = book.find("    冲切计算");
  ASSERT_NE(from, std::string::npos);
  int lines = 0;
  for (std::size_t at = book.find("\r\n", from) + 2; at < to; at = book.find("\r\n", at) + 2) ++lines;
  EXPECT_EQ(lines, 12);
  // Row 1: the face of the top step (1200), h0 = 600 − 50 = 550.
  EXPECT_NE(book.find("    1200    2300     550  "), std::string::npos) << book;

  SetPickedFootingNumber(3);
  ASSERT_TRUE(Run(1));
  book = Book(1);
  EXPECT_NE(book.find("二、冲切计算\r\n    没有上部构件，不进行冲切计算！\r\n    序号  位置  荷载号  at(mm)  ab(mm)  h0(mm)  "
                      "p0(kPa)    Fl(kN)   Fa(kN)  安全系数\r\n    冲切计算满足要求！\r\n"),
            std::string::npos)
      << book;
  EXPECT_NE(book.find("三、剪切计算\r\n    没有上部构件，不进行剪切计算！\r\n    剪切计算满足要求！\r\n"), std::string::npos);
  // No load on it: the pressure of its concrete and soil alone, 30 kPa.
  EXPECT_NE(book.find("    基础底面平均压力值Pavg=30.00<212.00,地基承载力计算满足要求！\r\n"), std::string::npos);
}

// A second 600 × 600 column, 600 mm from the first along x or y, on the footing of node 0 made
// s0 × b0. Two columns: the enclosure's longer side goes along the footing's longer side (swapped
// when they cross), and the moments are dropped: only N counts. The first column carries
// Mx 80 and My 100 kN·m of the dead case (× 0.5 in the standard combination), the second
// 1000 kN dead: N = 1000 + 500 = 1500 kN, pmax = pavg = 1500/(s0·b0) + 30 = 280.00 kPa.
TEST_F(FootingCheck, TwoColumnsAlignTheirEnclosureAndLoseTheirMoments) {
  struct Case {
    int x, y, s0, b0;
    const char* enclosure;
  } cases[] = {
      {0, 600, 3000, 2000, "1200×600"},  // 600 × 1200 across the longer side: swapped
      {600, 0, 3000, 2000, "1200×600"},
      {0, 600, 2000, 3000, "600×1200"},
      {600, 0, 2000, 3000, "600×1200"},  // 1200 × 600 across the longer side: swapped
  };
  Execute(L"update Loads set data0 = 80 where strTN = 'Points_Load' and lIndex = 0 and lFlag = 1");
  Execute(L"update Loads set data0 = 100 where strTN = 'Points_Load' and lIndex = 0 and lFlag = 2");
  Execute(L"insert into Points_Load (lNJ, lIndex, Ang, fLiveLoad_Blp) values (5, 9, 0, 1)");
  for (int flag = 0; flag < 5; ++flag) {
    CString sql;
    sql.Format(L"insert into Loads (lFlag, lCustom, strTN, lIndex, data0) values (%d, 0, 'Points_Load', 9, %d)", flag,
               flag == 0 ? 1000 : 0);
    Execute(sql.GetString());
  }
  Execute(L"insert into node (X, Y, Z, id_old, jcAdd) values (0, 0, 0, 10, 0)");
  Execute(L"insert into app_column (nj, kind, ex, ey, ez, ang, lKJZKind, lZDKind, zd_ec, zd_nc, idUp, hgh, baseZ) "
          L"values (9, 0, 0, 0, 0, 0, 0, -1, 0, 0, 10, 0, 0)");
  Execute(L"update ParaNums set Nums_Points_All = 10, Nums_Col = 10");
  for (const Case& c : cases) {
    CString sql;
    sql.Format(L"update node set X = %d, Y = %d where id_old = 10", c.x, c.y);
    Execute(sql.GetString());
    sql.Format(L"update DEF_DJ set s0 = %d, b0 = %d", c.s0, c.b0);
    Execute(sql.GetString());
    Load();
    SetPickedFootingNumber(0);
    ASSERT_TRUE(Run(1));
    const std::string book = Book(1);
    EXPECT_NE(book.find(std::string("外包区域截面") + c.enclosure + "mm\r\n"), std::string::npos) << c.x << "," << c.y;
    const std::string row = LineAfter(book, "0压力区\r\n");
    int pos = 0, number = 0;
    double Mx, My, Fk, pmax, pmin, pavg, fa, zero;
    ASSERT_EQ(std::sscanf(row.c_str(), "%d %d %lf %lf %lf %lf %lf %lf %lf %lf", &pos, &number, &Mx, &My, &Fk, &pmax,
                          &pmin, &pavg, &fa, &zero),
              10)
        << row;
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(Mx, 0.0);
    EXPECT_EQ(My, 0.0);
    EXPECT_NEAR(Fk, 1500.0, 0.005);
    EXPECT_NEAR(pavg, 280.00, 0.005);
    EXPECT_NEAR(pmax, 280.00, 0.005);
    EXPECT_NEAR(pmin, 280.00, 0.005);
  }
}

}  // namespace footing_check_test

namespace footing_book_commands {

std::string RunScript(const std::string& folder, const std::string& script, int& status) {
  std::ofstream(folder + "/books.txt") << "label DRAVO_BUILDING\ndravo_read\n" << script;
  return RunVeza("--project " + folder + " --script " + folder + "/books.txt", status);
}

// Through the host on a copy of "footings": 1600 kN on 2400 × 2400 sloped footings, pavg 292.15
// against fa 180 kPa.
TEST(FootingBookCommands, AllAndPickedFootingBooks) {
  TempDir copy;
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  int status = -1;
  std::string out = RunScript(folder, "dravo_dj_bookout_all\n", status);
  ASSERT_EQ(status, 0) << out;
  std::string book = footing_check_test::ReadAll(folder + "/建模—全部独立基础计算书.TXT");
  int rows = 0;
  for (const std::string& line : SplitCrLf(book))
    if (line.find("      180.00      ") != std::string::npos && line.find("292.15(") != std::string::npos &&
        line.find("不满足") != std::string::npos)
      ++rows;
  EXPECT_EQ(rows, 4) << book;
  // The footing at (12 m, 12 m), fourth of the group.
  out = RunScript(folder, "dravo_dj_bookout_one\npick at 12800,12800\n", status);
  ASSERT_EQ(status, 0) << out;
  book = footing_check_test::ReadAll(folder + "/建模—单独立基础计算书.TXT");
  EXPECT_NE(book.find("                   第4号独立基础计算书\r\n"), std::string::npos) << out << book;
  EXPECT_NE(book.find("    对应节点号9,中心点坐标(12000,12000)mm,相对柱转角0.0°\r\n"), std::string::npos);
}

// A stored footing of no base (s0 −2400, b0 0) is refused by its number: no book reads it as satisfied.
TEST(FootingBookCommands, FootingOfNoAreaIsRefusedByNumber) {
  TempDir copy;
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  ASSERT_EQ(std::system(("sqlite3 " + folder + "/Dravo_0.MDB \"update DEF_DJ set s0=-2400, b0=0 where ID=1\"").c_str()), 0);
  int status = -1;
  const std::string out = RunScript(folder, "dravo_dj_bookout_all\n", status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("独立基础1（定义1）第1阶 -2400×0×400 mm 没有面积或高度"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(folder + "/建模—全部独立基础计算书.TXT")) << out;
}

}  // namespace footing_book_commands
