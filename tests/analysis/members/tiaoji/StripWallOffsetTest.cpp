// A strip footing under a wall that stands off its grid line, designed through the host: the wall's load acts at
// the wall's centre, so only the footing's own eccentricity from the wall turns it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/analysis/members/tiaoji/OneStripRun.h"

namespace {

namespace fs = std::filesystem;
using namespace fixtures;

// One 240 wall 6 m long on the grid line (0, 0)–(6000, 0), offset wallEc from it; one 2000 × 500 strip on the
// line with its eccentricity stripEc from the wall's axis (the stored "ec"); base −1.5 m; dead N 150 kN/m.
// Rows: (0) basic 1.3D, (1) standard D, (2) quasi-permanent D.
void BuildProject(const fs::path& project, int stripEc, int wallEc) {
  ModelDbBuilder b;
  ASSERT_TRUE(BeginProject(project, b));
  const int a = b.AddNode(0, 0), e = b.AddNode(6000, 0);
  const int grid = b.AddGridLine(a, e, b.AddAxis(a, e, L"A"));
  b.AddWall(grid, b.AddWallDef(240));
  b.AddStripFooting(grid, b.AddRectStripFootingDef(2000, 500), -1.5, BeamBearing{150.0, 0.3, 1.6, 1.5});
  b.SetGridLoad(grid, Dead, N, 150.0);
  FinishDeadLoadProject(project, b,
                        {CString(L"update app_tj set ec = ") + CString(std::to_wstring(stripEc).c_str()),
                         CString(L"update app_wall set ec = ") + CString(std::to_wstring(wallEc).c_str())});
}

// GB 50007-2011 5.2.2 on a metre under the standard row D: F + G = 150 + 2.0 × 0.5 × 25 = 175 kN/m, pk = 87.5,
// W = b²/6 = 0.6667 m³/m. The axis lies (ec + wall offset) off the grid line, the wall's centre (wall offset):
// the arm is ec alone, M = 150 × ec, pk,max/min = 87.5 ± M / 0.6667.
//  ec 0, wall 60: centred under the wall, 87.5 everywhere (an arm from the grid line would give 101.0 / 74.0);
//  ec 40, wall 60 (axis 100 off the line): M = 6.0, 87.5 ± 9.0 = 96.5 / 78.5;
//  ec 100, wall −60: M = 15.0, 87.5 ± 22.5 = 110.0 / 65.0.
TEST(StripWallOffset, TheWallsLoadActsAtTheWallsCentre) {
  const struct Case {
    int stripEc, wallEc;
    double max, min;
  } cases[] = {{0, 60, 87.5, 87.5}, {40, 60, 96.5, 78.5}, {100, -60, 110.0, 65.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stripEc) + " " + std::to_string(c.wallEc));
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "wall-offset";
    BuildProject(project, c.stripEc, c.wallEc);
    const OneStripPressures p = AnalyseOneStrip(project);
    ASSERT_TRUE(p.read) << p.out;
    EXPECT_NEAR(p.avg, 87.5, 0.05);
    EXPECT_NEAR(p.max, c.max, 0.05);
    EXPECT_NEAR(p.min, c.min, 0.05);
  }
}

}  // namespace
