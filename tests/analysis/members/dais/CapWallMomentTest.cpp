// A wall standing across a four-pile cap, or across an isolated footing, with its moment about the wall's line and
// its shear across it, designed through the host: the member's load turns about the wall's line, as the piles or
// the soil beside the wall take it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/analysis/members/SeismicMemberProject.h"

namespace {

namespace fs = std::filesystem;
using namespace fixtures;

// A 2400 × 2400 × 1000 cap (bottom −2.0 m below its node, piles of 400 at (±800, ±800), R 800 kN, 12 m) on the
// middle node of a 240 mm wall from (−1200, 0) to (1200, 0), or turned to run from (0, −1200) to (0, 1200); the
// wall's two grid lines carry dead 300 kN/m, the moment about their line My 50 kN·m/m and the shear across it Qx
// 10 kN/m. Rows: (1) basic 1.3D, (2) standard D, (3) quasi-permanent D.
// With footing, a one-step 2400 × 2400 × 500 footing (bottom −1.5 m) in place of the cap.
void BuildWallMember(const fs::path& project, bool alongY, bool footing) {
  ModelDbBuilder b;
  ASSERT_TRUE(BeginProject(project, b));
  const auto at = [alongY](double s) { return alongY ? Point2{0.0, s} : Point2{s, 0.0}; };
  const Point2 p0 = at(-1200.0), p1 = at(0.0), p2 = at(1200.0);
  const int a = b.AddNode(p0.x, p0.y), c = b.AddNode(p1.x, p1.y), e = b.AddNode(p2.x, p2.y);
  const int axis = b.AddAxis(a, e, L"A");
  const int wall = b.AddWallDef(240);
  for (const int g : {b.AddGridLine(a, c, axis), b.AddGridLine(c, e, axis)}) {
    b.AddWall(g, wall);
    b.SetGridLoad(g, Dead, N, 300.0);
    b.SetGridLoad(g, Dead, My, 50.0);
    b.SetGridLoad(g, Dead, Qx, 10.0);
  }
  const std::vector<Point2> piles = {{-800, -800}, {800, -800}, {800, 800}, {-800, 800}};
  const int pileDef = footing ? -1 : b.AddPileDef(400, 800.0);
  if (footing)
    b.AddFooting(c, b.AddFootingDef({{2400, 2400, 500}}), -1.5);
  else
    b.AddCap(c, b.AddCapDef(2400, 2400, 1000, piles, pileDef, 12.0), -2.0, 12.0);
  for (int n = 0; n < b.NodeCount(); ++n) b.SetLoadPoint(n, 1, 1.0);
  UseSiteGeology(b);
  b.SetLoadChoice({0, 1, 0, 0, 0, 0, 0});
  b.AddCombination(2, {{Dead, 1.3}});
  b.AddCombination(1, {{Dead, 1.0}});
  b.AddCombination(0, {{Dead, 1.0}});
  ASSERT_TRUE(FinishProject(project, b, 0, false));
  ASSERT_TRUE(WriteSiteGeology(ToWindowsPath(project.string())));
  MeshDbBuilder m;
  ASSERT_TRUE(m.Create(TemplateFolder() + L"\\ZIZAZEDU02.mdb", ToWindowsPath((project / "Dravo_1.MDB").string())));
  m.AddPolygon({{-1200, -1200}, {1200, -1200}, {1200, 1200}, {-1200, 1200}});
  if (!footing)
    for (const Point2& p : piles) m.AddPile(10000, p.x, p.y, pileDef, 0.0, 12.0);
  ASSERT_TRUE(m.Finish());
}

const std::pair<const char*, const char*> kScripts[] = {
    {"run.vzs", "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputResult_script\n"},
    {"book.vzs", "label DRAVO_RESULT\nBaseReadData\nOutputMemberInfoTxt\npick xdata:qz_Dais=0\npick cancel\n"}};
const std::pair<const char*, const char*> kFootingScripts[] = {
    {"run.vzs", "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nOutputResult_script\n"},
    {"book.vzs", "label DRAVO_RESULT\nBaseReadData\nOutputMemberInfoTxt\npick xdata:qz_Duji=0\npick cancel\n"}};

// The first number of a comma-separated list of the result database (the dead case).
double First(const std::string& list) { return std::atof(list.c_str()); }

// A line's pairs in plan axes (direction (c, s), right-hand normal (s, −c)): the moment about the line m2 = 50 and
// the shear across it t1 = 10 over L = 2.4 m, the shear's arm 2.0 m from the node down to the base. Along x:
// Qy = −10 × 2.4 = −24 kN, Mx = 50 × 2.4 − Qy × 2.0 = 120 + 48 = 168 kN·m, My = 0; along y: Qx = +24, My = 120 +
// 24 × 2.0 = 168, Mx = 0. N = 300 × 2.4 = 720 kN with the weight 2.4² × 1.0 × 25 = 144 kN: 864 kN. The resultant
// of the quasi-permanent row stands off the centre by −Mx/N in y, My/N in x: 168 / 864 = 194.44 mm toward the
// piles the wall presses (JGJ 94-2008 5.1.1: those at y = −800, or at x = +800).
TEST(CapWallMoment, TheWallsMomentTurnsTheCapAboutTheWallsLine) {
  const struct Case {
    bool alongY;
    double mx, my, qx, qy, xl, yl;
  } cases[] = {{false, 168.0, 0.0, 0.0, -24.0, 0.0, -194.44}, {true, 0.0, 168.0, 24.0, 0.0, 194.44, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alongY ? "along y" : "along x");
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "wall-cap";
    BuildWallMember(project, c.alongY, false);
    int status = -1;
    for (const auto& [name, script] : kScripts) {
      const std::string out = RunProjectScript(project, "gb", name, script, status);
      ASSERT_EQ(status, 0) << out;
    }
    const fs::path folder = project / "基础计算及结果输出";
    const fs::path vdb = folder / "dravo_1.vdb";
    EXPECT_NEAR(First(DbCell(vdb, "SELECT N FROM tblDais_Load")), 864.0, 0.001);
    EXPECT_NEAR(First(DbCell(vdb, "SELECT Mx FROM tblDais_Load")), c.mx, 0.001);
    EXPECT_NEAR(First(DbCell(vdb, "SELECT My FROM tblDais_Load")), c.my, 0.001);
    EXPECT_NEAR(First(DbCell(vdb, "SELECT Qx FROM tblDais_Load")), c.qx, 0.001);
    EXPECT_NEAR(First(DbCell(vdb, "SELECT Qy FROM tblDais_Load")), c.qy, 0.001);
    EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT XL FROM tblCenterCheck_Dais").c_str()), c.xl, 0.01);
    EXPECT_NEAR(std::atof(DbCell(vdb, "SELECT YL FROM tblCenterCheck_Dais").c_str()), c.yl, 0.01);
    const std::string book = FileText(folder / "QEL-F承台1.out");
    char row[128];
    std::snprintf(row, sizeof row, "  恒载                               864.0%10.1f%10.1f%10.1f%10.1f\r\n", c.mx, c.my, c.qx,
                  c.qy);
    EXPECT_NE(book.find(row), std::string::npos) << row << "\n" << book.substr(0, 6000);
  }
}

// The footing under the same wall: the shear's arm 1.5 m from the node down to the base. Along x: Qy = −24 kN,
// Mx = 120 + 24 × 1.5 = 156 kN·m, My = 0; along y: Qx = +24, My = 156, Mx = 0 (GB 50007-2011 5.2.2 then takes M
// about the axis along the wall: W = b·l²/6 across it).
TEST(CapWallMoment, TheWallsMomentTurnsTheFootingAboutTheWallsLine) {
  const struct Case {
    bool alongY;
    double mx, my, qx, qy;
  } cases[] = {{false, 156.0, 0.0, 0.0, -24.0}, {true, 0.0, 156.0, 24.0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alongY ? "along y" : "along x");
    TempDir dir;
    const fs::path project = fs::path(dir.native()) / "wall-footing";
    BuildWallMember(project, c.alongY, true);
    int status = -1;
    for (const auto& [name, script] : kFootingScripts) {
      const std::string out = RunProjectScript(project, "gb", name, script, status);
      ASSERT_EQ(status, 0) << out;
    }
    const std::string book = FileText(project / "基础计算及结果输出" / "QEL-F独立基础1.out");
    const std::size_t at = book.find("\r\n  恒载 ");
    ASSERT_NE(at, std::string::npos) << book.substr(0, 6000);
    std::istringstream row(book.substr(at + 2 + std::string("  恒载 ").size(), 80));
    double n = 0, mx = 0, my = 0, qx = 0, qy = 0;
    ASSERT_TRUE(row >> n >> mx >> my >> qx >> qy) << book.substr(at, 120);
    EXPECT_NEAR(mx, c.mx, 0.05);
    EXPECT_NEAR(my, c.my, 0.05);
    EXPECT_NEAR(qx, c.qx, 0.05);
    EXPECT_NEAR(qy, c.qy, 0.05);
  }
}

}  // namespace
