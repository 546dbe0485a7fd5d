// A strip footing under two walls, designed through the host: it carries both walls' line loads, the second
// wall's with its arm from the footing's axis and its moment turned where its grid line runs the other way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/analysis/members/tiaoji/OneStripRun.h"

namespace {

namespace fs = std::filesystem;
using namespace fixtures;

struct Walls {
  int stripEc;           // the footing's eccentricity, mm
  double own, partner;   // dead N of each wall, kN/m
  double ownMy, partnerMy;
  int partnerWallEc;     // the second wall's offset from its own line, mm
  bool sameWay = false;  // the second line drawn the footing's way
};

// Two 240 walls 6 m long and 600 mm apart: the footing's own grid line from (0, 0) to (6000, 0), the second
// wall's from (6000, −600) to (0, −600), the other way round (or the footing's way), 600 mm on its x+ side.
// One 2000 × 500 strip on the own line with the partner entry on the other; base −1.5 m. Rows: (0) basic 1.3D,
// (1) standard D, (2) quasi-permanent D.
void BuildProject(const fs::path& project, const Walls& w) {
  ModelDbBuilder b;
  ASSERT_TRUE(BeginProject(project, b));
  const auto [own, partner] = AddStripUnderTwoWalls(b, w.sameWay);
  b.SetGridLoad(own, Dead, N, w.own);
  b.SetGridLoad(partner, Dead, N, w.partner);
  if (w.ownMy != 0) b.SetGridLoad(own, Dead, My, w.ownMy);
  if (w.partnerMy != 0) b.SetGridLoad(partner, Dead, My, w.partnerMy);
  FinishDeadLoadProject(project, b,
                        {CString(L"update app_tj set ec = ") + CString(std::to_wstring(w.stripEc).c_str()) + L" where kind >= 0",
                         CString(L"update app_wall set ec = ") + CString(std::to_wstring(w.partnerWallEc).c_str()) +
                             L" where ngrid = " + CString(std::to_wstring(partner).c_str())});
}

// GB 50007-2011 5.2.2 on a metre of the 2 m strip, G = 2.0 × 0.5 × 25 = 25 kN/m, W = b²/6 = 0.6667 m³/m, under
// the standard row D. The axis stands −ec from the own wall, the second wall 600 mm to the x+ side of the own
// line (its own offset of 60 mm to its left is 60 mm further to the x+ side here): arms a1 = ec, a2 = 600 + ec
// (+ 60) mm; M = N1·a1 + N2·a2 + My1 − My2 (the second line runs the other way).
//  centred (ec −300), 150 + 150: pk = 325 / 2 = 162.5 everywhere;
//  ec 0, 150 + 150: M = 90, 162.5 ± 135 = 297.5 / 27.5;
//  ec 0, own My 20: M = 110, e = 110 / 325 = 0.3385 beyond the kern b/6 = 0.3333: a = b/2 − e = 0.6615,
//    pk,max = 2 × 325 / (3 × 0.6615) = 327.52, pk,min 0;
//  ec 0, second wall's My 20: M = 90 − 20 = 70, 162.5 ± 105 = 267.5 / 57.5; its line drawn the footing's way
//    M = 90 + 20 = 110: 327.52 / 0 as above;
//  ec 0, 50 + 250: M = 150, e = 0.4615, a = 0.5385, pk,max = 650 / 1.6154 = 402.38, pk,min 0;
//  centred, offset second wall, own My 20: M = 150 × 0.36 − 150 × 0.3 + 20 = 29, 162.5 ± 43.5 = 206.0 / 119.0.
TEST(StripTwoWalls, TheFootingCarriesBothWallsAboutItsAxis) {
  const struct Case {
    Walls w;
    double avg, max, min;
  } cases[] = {
      {{-300, 150, 150, 0, 0, 0}, 162.5, 162.5, 162.5},
      {{0, 150, 150, 0, 0, 0}, 162.5, 297.5, 27.5},
      {{0, 150, 150, 20, 0, 0}, 162.5, 327.52, 0.0},
      {{0, 150, 150, 0, 20, 0}, 162.5, 267.5, 57.5},
      {{0, 150, 150, 0, 20, 0, true}, 162.5, 327.52, 0.0},
      {{0, 50, 250, 0, 0, 0}, 162.5, 402.38, 0.0},
      {{-300, 150, 150, 20, 0, 60}, 162.5, 206.0, 119.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w.stripEc) + " " + std::to_string(c.w.own) + " " + std::to_string(c.w.partner) +
                 " " + std::to_string(c.w.ownMy) + " " + std::to_string(c.w.partnerMy) + " " +
                 std::to_string(c.w.partnerWallEc) + (c.w.sameWay ? " same way" : ""));
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "two-walls";
    BuildProject(project, c.w);
    const OneStripPressures p = AnalyseOneStrip(project);
    ASSERT_TRUE(p.read) << p.out;
    EXPECT_NEAR(p.avg, c.avg, 0.05);
    EXPECT_NEAR(p.max, c.max, 0.05);
    EXPECT_NEAR(p.min, c.min, 0.05);
    // The balance of the dead case: both walls and the weight, 2 × 150 × 6 + 25 × 6 = 1950 kN, against the base
    // reactions 162.5 × 2 × 6.
    const fs::path vdb = project / "基础计算及结果输出" / "dravo_1.vdb";
    EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT F FROM tblBalance_FLSJC ORDER BY ID").c_str()), 1950.0, 0.5);
    EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT R FROM tblBalance_FLSJC ORDER BY ID").c_str()), 1950.0, 0.5);
  }
}

}  // namespace
