// "Load.txt": the upper-structure line loads of the last region sum, one line each.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "session/ProjectFiles.h"
#include "model/CLineLoad.h"
#include "model/CZivLine.h"
#include "model/CZivPoly.h"
#include "winapi/PathMap.h"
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
  const fs::path dir = fs::temp_directory_path() / ("load-listing-" + std::to_string(::getpid()));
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

}  // namespace
