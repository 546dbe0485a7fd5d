// "Load.txt": the upper-structure line loads of the last region sum, one line each.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "loads/RegionLoads.h"
#include "session/ProjectFiles.h"
#include "model/CLineLoad.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "model/CZivLine.h"
#include "model/CZivPoly.h"
#include "winapi/PathMap.h"
#include "winapi/Threads.h"
#include "ModelFixture.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LoadListing, LastRegionSumListsItsUpperLineLoads) {
  const fs::path dir = veza_test::PrivateTemp() / ("load-listing-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  SetProjectPath(CString(ToWindowsPath(dir.string()).c_str()));
  {
    MainModelScope scope;
    CBaseModel& m = scope.M();
    AddCases(m, {101, 102});
    for (int i = 0; i < 3; ++i) m.m_aZivLine.Add(new CZivLine);
    CZivPoly* poly = new CZivPoly;
    poly->m_nIndex = 0;
    m.m_aZivPoly.Add(poly);
    auto line = [&](int j, int grid, double y, double q, bool upper) {
      CLineLoad* l = new CLineLoad;
      l->line = geLine2d(gePoint2d(-2000, y), gePoint2d(2000, y));
      l->nLine = grid;
      l->nRegion = 0;
      l->dN = q;
      (upper ? m.m_aLoad[j]->m_aLineLoad2 : m.m_aLoad[j]->m_aLineLoad3).Add(l);
    };
    line(0, 2, 1000, 10, true);     // 40 kN at y = 1 m: Mx −40
    line(0, 0, -3000, 2.5, true);   // 10 kN at y = −3 m: Mx +30
    line(0, 1, 0, 100, false);      // additional load: summed, not listed
    double n, mx, my;
    poly->SumCaseLoads(0, n, mx, my, 1);
    EXPECT_NEAR(n, 450, 1e-9);
    const fs::path file = dir / "基础计算及结果输出" / "Load.txt";
    EXPECT_EQ(ReadAll(file), "3             40       -40         0\r\n"
                             "1             10        30         0\r\n");
    poly->SumCaseLoads(1, n, mx, my, 1);  // the next sum replaces the listing
    EXPECT_EQ(ReadAll(file), "");
  }
  SetProjectPath(CString());
  fs::remove_all(dir);
}

// Region sums run side by side keep their listings until written in the sums' order; the file then holds
// the last one's, as the sums in turn leave it.
TEST(LoadListing, SumsSideBySideWriteTheirListingsInTurn) {
  const fs::path dir = veza_test::PrivateTemp() / ("load-listing-par-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  SetProjectPath(CString(ToWindowsPath(dir.string()).c_str()));
  {
    MainModelScope scope;
    CBaseModel& m = scope.M();
    AddCases(m, {101, 102, 101});
    for (int i = 0; i < 4; ++i) m.m_aZivLine.Add(new CZivLine);
    for (int r = 0; r < 2; ++r) {
      CZivPoly* poly = new CZivPoly;
      poly->m_nIndex = r;
      m.m_aZivPoly.Add(poly);
    }
    // Case j, region r: one upper line load of 4 m on grid line 2r + 1 at y = 1 m, q = 10 (j + 1) + r.
    for (int j = 0; j < 3; ++j)
      for (int r = 0; r < 2; ++r) {
        CLineLoad* l = new CLineLoad;
        l->line = geLine2d(gePoint2d(-2000, 1000), gePoint2d(2000, 1000));
        l->nLine = 2 * r + 1;
        l->nRegion = r;
        l->dN = 10.0 * (j + 1) + r;
        m.m_aLoad[j]->m_aLineLoad2.Add(l);
      }
    const fs::path file = dir / "基础计算及结果输出" / "Load.txt";
    const RunContext run = RunContextOf(m, nullptr, g_CombKindLists, -1, {}, CString(ToWindowsPath(dir.string()).c_str()));
    for (int threads : {1, 4}) {
      SCOPED_TRACE(threads);
      fs::remove(file);
      constexpr int kTasks = 6;  // task t: region t % 2, case t / 2
      double n[kTasks] = {}, mx[kTasks] = {};
      std::vector<RegionListings> kept(kTasks);
      RunParallel(kTasks, 1, [&](int t) {
        kept[static_cast<std::size_t>(t)].Keep([&] {
          double my = 0.0;
          m.m_aZivPoly[t % 2]->SumCaseLoads(run, t / 2, n[t], mx[t], my, 1);
        });
      }, threads);
      EXPECT_FALSE(fs::exists(file));
      for (int t = 0; t < kTasks; ++t) {
        const double q = 10.0 * (t / 2 + 1) + t % 2;
        EXPECT_NEAR(n[t], 4.0 * q, 1e-9) << t;    // N = q · 4 m
        EXPECT_NEAR(mx[t], -4.0 * q, 1e-9) << t;  // Mx = −N · 1 m
      }
      for (const RegionListings& k : kept) k.Write(run);
      // The last task: region 1, case 2, q = 31: N = 124 kN on grid line 4.
      EXPECT_EQ(ReadAll(file), "4            124      -124         0\r\n");
    }
  }
  SetProjectPath(CString());
  fs::remove_all(dir);
}

}  // namespace
