#include <dlfcn.h>
#include "tests/PrivateTemp.h"
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "classlib/CFile.h"
#include "members/duji/DujiPress.h"

namespace {

std::filesystem::path TempLog(const char* tag) {
  return veza_test::PrivateTemp() /
         ("duji_press_" + std::string(tag) + "_" + std::to_string(::getpid()) + ".txt");
}

// Second moment of a grid of n equal cells over a side of s metres about its centre, per unit width:
// s³/12 · (1 − 1/n²).
double GridInertia(double s, int n) { return s * s * s / 12.0 * (1.0 - 1.0 / (double(n) * n)); }

struct PressCase {
  const char* name;
  double N, Mx, My, B, L;
  double pMax, pMin, pAvg, pZero;
  double tolMax;  // relative tolerance on pMax
  double tolZero;
  int ret;
};

TEST(DujiPress, TableOfLoadCases) {
  // 2 m square, 80 cells of 25 mm: I = 2 · 2³/12 · (1 − 1/6400) = 1.333125 m⁴; pk,max at the edge, 1.0 m
  // (GB 50007-2011 5.2.2), not at the outer centres (0.9875 m).
  const double Isq = 2.0 * GridInertia(2.0, 80);
  // 2 m × 3 m, 100 cells of 30 mm along y: I = 2 · 3³/12 · (1 − 1e-4), the edge at 1.5 m.
  const double Ixr = 2.0 * GridInertia(3.0, 100);
  const double p0r = 1000.0 / 6.0;
  const PressCase cases[] = {
      {"axial", 1000, 0, 0, 2000, 2000, 250, 250, 250, 0, 1e-9, 1e-12, 1},
      {"kern", 1000, 0, 200, 2000, 2000, 250 + 200 * 1.0 / Isq, 250 - 200 * 1.0 / Isq, 250, 0, 1e-6, 1e-12,
       1},
      // e = 0.5 m > B/6: continuous base 2N/(3L(B/2 − e)) = 666.7 kPa, contact 3(B/2 − e) = 1.5 m of 2.
      {"lift-off", 1000, 0, 500, 2000, 2000, 2000.0 / 3.0, 0, 250, 0.25, 0.01, 0.0125, 1},
      {"mx", 1000, 300, 0, 2000, 3000, p0r + 300 * 1.5 / Ixr, p0r - 300 * 1.5 / Ixr, p0r, 0, 1e-6, 1e-12, 1},
  };
  for (const PressCase& c : cases) {
    double pMax = -1, pMin = -1, pAvg = -1, pZero = -1;
    const int ret = CalcuDujiPress(c.N, c.Mx, c.My, c.B, c.L, &pMax, &pMin, &pAvg, &pZero);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ret, c.ret);
    EXPECT_NEAR(pMax, c.pMax, c.tolMax * c.pMax);
    EXPECT_NEAR(pMin, c.pMin, 1e-6 * c.pMax + 1e-9);
    EXPECT_NEAR(pAvg, c.pAvg, 1e-6 * c.pAvg);  // Σ p·A = N in every state
    EXPECT_NEAR(pZero, c.pZero, c.tolZero);
  }
  // The figures the modeller's check shows.
  double pMax, pMin, pAvg, pZero;
  CalcuDujiPress(1000, 0, 200, 2000, 2000, &pMax, &pMin, &pAvg, &pZero);
  EXPECT_NEAR(pMax, 400.02, 0.01);  // 250 + 200/1.333125
  EXPECT_NEAR(pMin, 99.98, 0.01);
  CalcuDujiPress(1000, 300, 0, 2000, 3000, &pMax, &pMin, &pAvg, &pZero);
  EXPECT_NEAR(pMax, 266.68, 0.01);  // 166.67 + 300·1.5/4.49955
  EXPECT_NEAR(pMin, 66.66, 0.01);
}

TEST(DujiPress, LiftOffRaisesTheEdgeAboveTheLinearValue) {
  double pMax, pMin, pAvg, pZero;
  ASSERT_EQ(CalcuDujiPress(1000, 0, 500, 2000, 2000, &pMax, &pMin, &pAvg, &pZero), 1);
  const double linear = 250 + 500 * 0.9875 / (2.0 * GridInertia(2.0, 80));
  EXPECT_GT(pMax, linear);
  EXPECT_EQ(pMin, 0.0);
  EXPECT_GT(pZero, 0.2);
}

// A base cannot hold a pull or a resultant outside it: the cells' centres reach 0.9875 m on a 2 m base, so
// My = 1000 kN·m with N 1000 (e = 1.0 m) and N 1000, Mx 1200 overturn; N −100 or N 0 with a moment lift
// off entirely. Failure, not convergence with every pressure 0, and the log names it.
TEST(DujiPress, OverturnedOrLiftedBaseIsAFailure) {
  const struct {
    double N, Mx, My;
  } cases[] = {{-100, 0, 0}, {0, 100, 0}, {0, 0, -100}, {1000, 0, 1000}, {1000, 1200, 0}, {1000, 0, -1500}};
  for (const auto& c : cases) {
    double pMax = -1, pMin = -1, pAvg = -1, pZero = -1;
    bool noContact = false;
    EXPECT_EQ(CalcuDujiPressIter(c.N, c.Mx, c.My, 2000, 2000, &pMax, &pMin, &pAvg, &pZero, nullptr, &noContact), 0)
        << c.N << " " << c.Mx << " " << c.My;
    EXPECT_TRUE(noContact) << c.N << " " << c.Mx << " " << c.My;
    EXPECT_EQ(CalcuDujiPress(c.N, c.Mx, c.My, 2000, 2000, &pMax, &pMin, &pAvg, &pZero), 0);
  }
  // With e = 0.9 m the base still stands on its outer 0.3 m; no load needs no contact.
  bool noContact = true;
  double pAvg = 0;
  CalcuDujiPressIter(1000, 0, 900, 2000, 2000, nullptr, nullptr, &pAvg, nullptr, nullptr, &noContact);
  EXPECT_FALSE(noContact);
  EXPECT_NEAR(pAvg, 250.0, 1e-6);
  EXPECT_EQ(CalcuDujiPressIter(0, 0, 0, 2000, 2000, nullptr, nullptr, nullptr, nullptr, nullptr, &noContact), 1);
  EXPECT_FALSE(noContact);

  const std::filesystem::path path = TempLog("c");
  const std::wstring wpath = path.wstring();
  {
    CStdioFile f;
    ASSERT_TRUE(f.Open(wpath.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    EXPECT_EQ(CalcuDujiPressIter(-100, 0, 0, 2000, 2000, nullptr, nullptr, nullptr, nullptr, &f), 0);
  }
  CStdioFile f;
  ASSERT_TRUE(f.Open(wpath.c_str(), CFile::modeRead | CFile::typeText));
  CString line, last;
  while (f.ReadString(line)) last = line;
  EXPECT_EQ(std::wstring(last.GetString()), std::wstring(kDujiNoContactText));
  f.Close();
  std::filesystem::remove(path);
}

TEST(DujiPress, CellsOfAtLeast25mmAtMost100) {
  const struct {
    double size;
    int n;
  } rows[] = {{3000, 100}, {2510, 100}, {2490, 99}, {2000, 80}, {25, 1}, {24.9, 0}, {0, 0}, {-100, 0}};
  for (const auto& r : rows) EXPECT_EQ(DujiCellCount(r.size), r.n) << r.size;

  static DujiBaseCell cells[kDujiMaxCells];
  ASSERT_EQ(DujiFillGrid(cells, 2490, 100), 99 * 4);
  // x is the outer loop: record i·ny + j.
  const double a = 2490.0 / 99;
  EXPECT_NEAR(cells[4].x, 1.5 * a - 1245, 1e-9);
  EXPECT_NEAR(cells[4].y, -37.5, 1e-9);
  EXPECT_NEAR(cells[3].y, 37.5, 1e-9);
  EXPECT_NEAR(cells[0].area, a * 25, 1e-9);
}

TEST(DujiPress, ACellUnderTenthOfAKilopascalCountsAsZeroPressure) {
  // Linear pressure with the outer row of cells at p: My = (250 − p) · I / 0.9875; one row of 80 is 1/80.
  const double I = 2.0 * GridInertia(2.0, 80);
  const struct {
    double pEdge, zero;
  } rows[] = {{0.05, 1.0 / 80}, {0.15, 0.0}};
  for (const auto& r : rows) {
    double pMax, pMin, pAvg, pZero;
    EXPECT_EQ(CalcuDujiPress(1000, 0, (250 - r.pEdge) * I / 0.9875, 2000, 2000, &pMax, &pMin, &pAvg, &pZero), 1);
    // The plane reaches the base's edge 12.5 mm beyond the outer centres, below zero there: pk,min 0.
    EXPECT_EQ(pMin, 0.0);
    EXPECT_NEAR(pZero, r.zero, 1e-12) << r.pEdge;
  }
}

TEST(DujiPress, BaseUnder25mmGivesNoResult) {
  const double sizes[][2] = {{20, 2000}, {2000, 10}, {0, 0}, {-2000, 2000}};
  for (const auto& s : sizes) {
    double pMax = 9, pMin = 9, pAvg = 9, pZero = 9;
    EXPECT_EQ(CalcuDujiPress(1000, 0, 0, s[0], s[1], &pMax, &pMin, &pAvg, &pZero), 0);
    EXPECT_EQ(pMax, 0.0);
    EXPECT_EQ(pMin, 0.0);
    EXPECT_EQ(pAvg, 0.0);
    EXPECT_EQ(pZero, 0.0);
  }
}

TEST(DujiPress, MatrixUpdateSwitchesOffCellsBelowZeroOnly) {
  DujiBaseCell cells[3] = {};
  const double w[3] = {-1e-12, 0.0, 1e-3};
  for (int i = 0; i < 3; ++i) {
    cells[i].x = 1000.0 * i;
    cells[i].area = 1e6;
    cells[i].k = 5.0;
    cells[i].w = w[i];
  }
  double m[9];
  CalcuPressMatrix(cells, 3, m);
  EXPECT_DOUBLE_EQ(m[8], 3 * 20000.0);
  EXPECT_DOUBLE_EQ(m[0], 20000.0 * (1 + 4));
  EXPECT_DOUBLE_EQ(cells[0].k, 5.0);  // untouched
  UpdatePressMatrix(cells, 3, m);
  EXPECT_EQ(cells[0].k, 0.0);
  EXPECT_EQ(cells[1].k, 20000.0);
  EXPECT_DOUBLE_EQ(m[8], 2 * 20000.0);
  EXPECT_DOUBLE_EQ(m[2], 20000.0 * (1 + 2));
  EXPECT_DOUBLE_EQ(m[6], m[2]);
}

TEST(DujiPress, LogHoldsPassesAndSummary) {
  const std::filesystem::path path = TempLog("a");
  const std::wstring wpath = path.wstring();
  {
    CStdioFile f;
    ASSERT_TRUE(f.Open(wpath.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    EXPECT_EQ(CalcuDujiPressIter(1000, 0, 0, 2000, 2000, nullptr, nullptr, nullptr, nullptr, &f), 1);
    f.Close();
  }
  CStdioFile f;
  ASSERT_TRUE(f.Open(wpath.c_str(), CFile::modeRead | CFile::typeText));
  CString line;
  ASSERT_TRUE(f.ReadString(line));
  EXPECT_EQ(std::wstring(line.GetString()), L"迭代1次，不收敛单元数0");
  ASSERT_TRUE(f.ReadString(line));
  EXPECT_EQ(std::wstring(line.GetString()), L"最大250.0 kPa，最小250.0 kPa，平均250.0 kPa，零应力区面积百分比0.00%");
  EXPECT_FALSE(f.ReadString(line));
  f.Close();
  std::filesystem::remove(path);
}

TEST(DujiPress, LiftOffLogsTheChangedCells) {
  const std::filesystem::path path = TempLog("b");
  const std::wstring wpath = path.wstring();
  {
    CStdioFile f;
    ASSERT_TRUE(f.Open(wpath.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    EXPECT_EQ(CalcuDujiPressIter(1000, 0, 500, 2000, 2000, nullptr, nullptr, nullptr, nullptr, &f), 1);
  }
  CStdioFile f;
  ASSERT_TRUE(f.Open(wpath.c_str(), CFile::modeRead | CFile::typeText));
  CString line;
  ASSERT_TRUE(f.ReadString(line));
  // First pass linear: p = 250 + 500·x/1.333125 < 0 where x < −0.6666 m, i.e. cell centres
  // (i + 0.5)·0.025 − 1 for i = 0 … 12: 13 rows of 80 = 1040 cells switch off.
  EXPECT_EQ(std::wstring(line.GetString()), L"迭代1次，不收敛单元数1040");
  f.Close();
  std::filesystem::remove(path);
}

TEST(DujiPress, ExportFoundByNameInThePlugin) {
  void* lib = ::dlopen(ZOROZARI_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << ::dlerror();
  using Fn = int (*)(double, double, double, double, double, double*, double*, double*, double*);
  auto fn = reinterpret_cast<Fn>(::dlsym(lib, "CalcuDujiPress"));
  ASSERT_NE(fn, nullptr);
  double pMax, pMin, pAvg, pZero;
  EXPECT_EQ(fn(1000, 0, 0, 2000, 2000, &pMax, &pMin, &pAvg, &pZero), 1);
  EXPECT_NEAR(pAvg, 250.0, 1.25);
  EXPECT_EQ(fn(1000, 0, 200, 2000, 2000, &pMax, &pMin, &pAvg, &pZero), 1);
  EXPECT_NEAR(pMax, 400.02, 0.005 * 400.02);
  EXPECT_NEAR(pMin, 99.98, 0.005 * 99.98);
  EXPECT_EQ(fn(1000, 0, 500, 2000, 2000, &pMax, &pMin, &pAvg, &pZero), 1);
  EXPECT_NEAR(pMax, 661.2, 0.01 * 661.2);
  EXPECT_EQ(pMin, 0.0);
  EXPECT_NEAR(pZero, 0.25, 0.0125);
}

}  // namespace
