// Storeys, nodes, grid lines and axes read from the superstructure into the import context: the
// shared-node tolerance, the outline rule for upper storeys, axis names, the storey list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "ExampleDirs.h"
#include "examples/ModelDbBuilder.h"
#include "examples/SuperstructureBuilder.h"
#include "precalc/ClassUpperImport.h"
#include "import/UpperStoreys.h"
#include "entities/PluginGlobals.h"
#include "platform/winapi/TempDir.h"
#include "precalc/FoundationParams.h"
#include "session/ModellerGlobals.h"
#include "superstructure/QELCad.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace {

// Feeds superstructures to ReadUpperStructure and compares the nodes, grid lines, arcs and axes
// that arrive in the context with hand-computed values. Most tests compose a model with
// SuperstructureBuilder and pass it to Read, which writes it to the temporary folder, names it as
// the current project and imports it into fresh arrays. The project, the parameters and the log
// sink are process-wide, so SetUp and TearDown put them into a known state around each test. The
// last tests leave the geometry aside and check the storey list, the storey counts from the model
// database and the project name.
class UpperStoreys : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture, so TearDown has to replace it before the fixture is
    // destroyed; a later log line would otherwise write into a dead string.
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
    g_FoundationParams = FoundationParams();
    // One storey is the default; a test with upper storeys must raise this before it calls Read.
    g_FoundationParams.jc.nCeng_All = 1;
    g_WorkPath = dir.win(L"").c_str();
  }
  void TearDown() override {
    qelcad::Reset();
    ctx.FreeImportArrays();
    g_FoundationParams = FoundationParams();
    headless::SetLogSink({});
  }
  // Writes the superstructure and reads it into the context.
  void Read(const fixtures::SuperstructureBuilder& b) {
    qelcad::Reset();
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before the import opens it.
    std::ofstream(dir.native() + "/proj.qel", std::ios::binary) << b.Text();
    qelSetPrjName(dir.win(L"proj").c_str());
    // Read may run several times in one test, so the arrays are released and allocated anew and
    // the counts belong to the latest model alone.
    ctx.FreeImportArrays();
    ctx.AllocImportArrays();
    ReadUpperStructure(ctx);
  }
  TempDir dir;
  std::wstring log;
  ClassUpperImport ctx;
};

// Floor f: a grid of n × n nodes spaced 6000 from (x0, y0), lines along x and along y.
void AddGrid(fixtures::SuperstructureBuilder& b, int n, double x0 = 0, double y0 = 0) {
  // at[i][j] keeps the builder's number for the node in row i (y) and column j (x). With n = 3,
  // row 1, column 2 lies at (12000, 6000) and has id 100 + 3 + 2 = 105.
  std::vector<std::vector<int>> at(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n)));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) at[i][j] = b.AddFloorNode(x0 + j * 6000.0, y0 + i * 6000.0, 100 + i * n + j);
  const int axis = b.AddAxis(1, n, 0, 900, L"A");
  int id = 1000;
  // i serves as the row of a line along x and as the column of a line along y, so one pass makes
  // both directions. For n = 3 that is 3 × 2 × 2 = 12 lines with ids 1001 to 1012.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j + 1 < n; ++j) {
      b.AddFloorGrid(at[i][j], at[i][j + 1], ++id, axis);
      b.AddFloorGrid(at[j][i], at[j + 1][i], ++id, axis);
    }
}

TEST_F(UpperStoreys, AThreeByThreeGridGivesNineNodesAndTwelveSegments) {
  fixtures::SuperstructureBuilder b;
  b.AddFloor(1, 1);
  AddGrid(b, 3);
  b.AddLevel(1, 1, 0.0);
  Read(b);
  EXPECT_EQ(ctx.nodes.size(), 9u);
  EXPECT_EQ(ctx.gridLines.size(), 12u);
  EXPECT_EQ(g_nUpGridLines, 12);
  EXPECT_EQ(ctx.gridTotal, 12);
  EXPECT_EQ(ctx.readFromUpper, 1);
  // Node k of the lowest storey is context node k.
  EXPECT_EQ(ctx.nodes[5].id_old, 105);
  EXPECT_EQ(ctx.nodes[5].upperIndex, 5);
  EXPECT_DOUBLE_EQ(ctx.nodes[5].x, 12000);
  EXPECT_DOUBLE_EQ(ctx.nodes[5].y, 6000);
  EXPECT_EQ(ctx.gridLines[0].id_old, 1001);
  // naxis carries the axis's id from the superstructure, not its position in the list of axes.
  EXPECT_EQ(ctx.gridLines[0].naxis, 900);
  EXPECT_EQ(ctx.gridLines[0].upperIndex, 0);
}

TEST_F(UpperStoreys, NodesCloserThan20mmShareGridEnds) {
  struct Case {
    double dx, dy;  // second node's offset from the first
    int end;        // context node the grid line from the second node starts at
  };
  // The offsets show that the distance is |dx| + |dy|, not the straight line: (10, 9) sums to 19
  // and is shared, while (11, 10) sums to 21 and is not, though it is only about 14.9 away. The
  // last two cases place the limit slightly above 20, between 20.0005 and 20.002.
  const Case cases[] = {{10, 9, 0}, {11, 10, 1}, {0, 20.0005, 0}, {0, 20.002, 1}};
  for (const Case& c : cases) {
    fixtures::SuperstructureBuilder b;
    b.AddFloor(1, 1);
    const int a = b.AddFloorNode(0, 0, 1), near = b.AddFloorNode(c.dx, c.dy, 2);
    const int e = b.AddFloorNode(6000, 0, 3), n = b.AddFloorNode(0, 6000, 4);
    b.AddFloorGrid(a, e, 11, 0);
    b.AddFloorGrid(near, n, 12, 0);
    b.AddLevel(1, 1, 0.0);
    Read(b);
    // Both nodes of the lowest storey are kept.
    ASSERT_EQ(ctx.nodes.size(), 4u) << c.dx;
    ASSERT_EQ(ctx.gridLines.size(), 2u) << c.dx;
    // When shared, the line starts at the earlier node 0, although node 1 matches its start
    // exactly.
    EXPECT_EQ(ctx.gridLines[1].nbg, c.end) << c.dx << " " << c.dy;
    EXPECT_EQ(ctx.gridLines[1].ned, 3);
  }
}

TEST_F(UpperStoreys, AnUpperStoreyBringsOnlyWhatLiesOutsideTheOutline) {
  fixtures::SuperstructureBuilder b;
  b.AddFloor(1, 1);
  AddGrid(b, 3);
  b.AddFloor(2, 2);
  const int i1 = b.AddFloorNode(3000, 3000, 201), i2 = b.AddFloorNode(9000, 3000, 202);
  // c1 is 10 from the lower storey's node at (6000, 6000) and so merges with it; o1 lies beyond
  // the outline, which ends at x = 12000.
  const int c1 = b.AddFloorNode(6000, 6010, 203), o1 = b.AddFloorNode(18000, 6000, 204);
  const int e1 = b.AddFloorNode(0, 0, 205), e2 = b.AddFloorNode(0, 12000, 206);
  const int l1 = b.AddFloorNode(12000, 0, 207), l2 = b.AddFloorNode(12000, 12000, 208);
  b.AddFloorGrid(i1, i2, 301, 0);  // inside
  b.AddFloorGrid(e1, e2, 302, 0);  // on the outline
  b.AddFloorGrid(c1, o1, 303, 0);  // crosses it
  b.AddFloorGrid(l1, l2, 304, 0);  // over the lower storey's lines on x = 12000
  b.AddLevel(1, 1, 0.0);
  b.AddLevel(2, 2, 3.0);
  g_FoundationParams.jc.nCeng_All = 2;
  Read(b);
  ASSERT_EQ(ctx.gridLines.size(), 13u);
  ASSERT_EQ(ctx.nodes.size(), 10u);
  const UpGridLine& g = ctx.gridLines[12];
  EXPECT_EQ(g.id_old, 303);
  EXPECT_EQ(g.nceng, 1);
  EXPECT_EQ(g.nbg, 4);  // (6000, 6010) is the grid's middle node
  EXPECT_EQ(g.ned, 9);
  const UpNode& added = ctx.nodes[9];
  EXPECT_DOUBLE_EQ(added.x, 18000);
  EXPECT_EQ(added.storey, 1);
  // upperIndex counts within the node's own storey: o1 is the fourth node of the second floor,
  // hence 3, while its context index is 9.
  EXPECT_EQ(added.upperIndex, 3);
  EXPECT_EQ(added.id_old, 204);
  // Levels are given in metres and elevations kept in millimetres, so 3.0 becomes 3000.
  EXPECT_FLOAT_EQ(added.elevation, 3000.0f);
  EXPECT_FLOAT_EQ(ctx.nodes[0].elevation, 0.0f);
}

TEST_F(UpperStoreys, AnUpperStoreyWithoutALowerOutlineIsSkipped) {
  fixtures::SuperstructureBuilder b;
  b.AddFloor(1, 1);
  const int n1 = b.AddFloorNode(0, 0, 1);
  // A single line encloses no area, so the storey above has no outline to be tested against and
  // its line is left out, even though it lies 6000 away from this one.
  b.AddFloorGrid(n1, b.AddFloorNode(6000, 0, 2), 11, 0);
  b.AddFloor(2, 2);
  const int n3 = b.AddFloorNode(0, 6000, 3);
  b.AddFloorGrid(n3, b.AddFloorNode(6000, 6000, 4), 12, 0);
  b.AddFloor(3, -1);  // a standard floor without id
  b.AddFloorNode(0, 0, 5);
  b.AddLevel(1, 1, 0.0);
  b.AddLevel(2, 2, 3.0);
  b.AddLevel(3, 3, 6.0);
  g_FoundationParams.jc.nCeng_All = 3;
  Read(b);
  EXPECT_EQ(ctx.gridLines.size(), 1u);
  EXPECT_EQ(ctx.nodes.size(), 2u);
}

TEST_F(UpperStoreys, AxisNamesOfFiveCharactersAreKeptLongerOnesBecomeNo) {
  fixtures::SuperstructureBuilder b;
  b.AddFloor(1, 1);
  const int n1 = b.AddFloorNode(0, 0, 1), n2 = b.AddFloorNode(6000, 0, 2), n3 = b.AddFloorNode(6000, 6000, 3);
  const int n4 = b.AddFloorNode(0, 6000, 4);
  const int five = b.AddAxis(n1, n2, 3, 71, L"1/A12");
  const int six = b.AddAxis(n2, n3, 4, 72, L"1/A123");
  const int unnamed = b.AddAxis(n3, n4, 5, 73, L"");
  b.AddAxis(n4, n1, 6, 74, L"B");  // no grid line on it
  b.AddFloorGrid(n1, n2, 11, five);
  b.AddFloorGrid(n2, n3, 12, six);
  b.AddFloorGrid(n3, n4, 13, unnamed);
  b.AddFloorGrid(n4, n1, 14, 0);
  b.AddLevel(1, 1, 0.0);
  Read(b);
  ASSERT_EQ(ctx.gridLines.size(), 4u);
  EXPECT_EQ(std::wstring(ctx.gridLines[0].cName), L"1/A12");
  // The spelling tells the cases apart: "No" replaces a name that is too long, here six
  // characters, while "NO" stands on a line without an axis, such as the fourth, whose naxis is
  // -1.
  EXPECT_EQ(std::wstring(ctx.gridLines[1].cName), L"No");
  EXPECT_EQ(std::wstring(ctx.gridLines[2].cName), L"NO");
  EXPECT_EQ(std::wstring(ctx.gridLines[3].cName), L"NO");
  EXPECT_EQ(ctx.gridLines[3].naxis, -1);
  EXPECT_EQ(ctx.gridLines[1].naxis, 72);
  // Axes: the three with grid lines in order, then the one without, named "NO".
  ASSERT_EQ(ctx.axes.size(), 4u);
  EXPECT_EQ(std::wstring(ctx.axes[0].cName), L"1/A12");
  EXPECT_EQ(std::wstring(ctx.axes[1].cName), L"No");
  EXPECT_EQ(ctx.axes[1].ik, 4);
  // j1 and j2 count nodes from 1, so this axis runs from n2 to n3; nbg and ned of a grid line
  // count from 0.
  EXPECT_EQ(ctx.axes[1].j1, 2);
  EXPECT_EQ(ctx.axes[1].j2, 3);
  EXPECT_EQ(ctx.axes[3].id_old, 74);
  EXPECT_EQ(std::wstring(ctx.axes[3].cName), L"NO");
  EXPECT_EQ(ctx.axes[3].j1, 4);
  EXPECT_EQ(ctx.axes[3].j2, 1);
}

TEST_F(UpperStoreys, ArcGridLinesGetTheirCentreAndAngles) {
  fixtures::SuperstructureBuilder b;
  b.AddFloor(1, 1);
  const int n1 = b.AddFloorNode(6000, 0, 1), n2 = b.AddFloorNode(0, 6000, 2);
  // The last three arguments are the centre (0, 0) and the radius. The arc runs from (6000, 0) at
  // angle 0 to (0, 6000) at π/2.
  b.AddFloorGrid(n1, n2, 11, 0, 0, 0, 6000);
  b.AddLevel(1, 1, 0.0);
  Read(b);
  ASSERT_EQ(ctx.gridArcs.size(), 1u);
  const UpGridArc& a = ctx.gridArcs[0];
  // The centre is appended after the two floor nodes as a context node of its own. It has no
  // counterpart in the superstructure, hence the -1 in upperIndex and id_old.
  EXPECT_EQ(a.centre, 2);
  EXPECT_EQ(ctx.nodes[2].upperIndex, -1);
  EXPECT_EQ(ctx.nodes[2].id_old, -1);
  EXPECT_DOUBLE_EQ(a.radius, 6000);
  EXPECT_DOUBLE_EQ(a.startAngle, 0);
  EXPECT_DOUBLE_EQ(a.endAngle, 3.14159265358979323846 / 2);
  EXPECT_EQ(ctx.gridTotal, 1);
}

TEST_F(UpperStoreys, AMalformedFileBringsNoSuperstructure) {
  fixtures::SuperstructureBuilder b;
  b.AddFloor(1, 1);
  AddGrid(b, 3);
  b.AddLevel(1, 1, 0.0);
  std::string text = b.Text() + "WG 1 99 5 0\n";
  // Counted after the bad record is appended, so the number of line ends is that record's own line
  // number, which the log message has to name.
  const int line = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  qelcad::Reset();
  std::ofstream(dir.native() + "/proj.qel", std::ios::binary) << text;
  qelSetPrjName(dir.win(L"proj").c_str());
  ctx.AllocImportArrays();
  ReadUpperStructure(ctx);
  EXPECT_TRUE(ctx.nodes.empty());
  EXPECT_TRUE(ctx.gridLines.empty());
  EXPECT_NE(log.find(L"proj.qel"), std::wstring::npos) << log;
  EXPECT_NE(log.find(L"第" + std::to_wstring(line) + L"行"), std::wstring::npos) << log;
}

// The built examples' superstructures (read in place; the work folder is the test's own).
TEST_F(UpperStoreys, TheExamplesSuperstructuresReadAsTheirModels) {
  struct Case {
    const char* example;
    std::size_t columns, walls;
  };
  for (const Case& c : {Case{"raft", 6, 2}, Case{"footings", 9, 0}}) {
    qelcad::Reset();
    const std::string folder = BuildDir() + "/examples/" + c.example;
    // The project is named after its folder, as in raft\raft. Widening the name character by
    // character is enough because both names are plain ASCII.
    qelSetPrjName((ToWindowsPath(folder) + L"\\" + std::wstring(c.example, c.example + std::strlen(c.example))).c_str());
    ctx.FreeImportArrays();
    ctx.AllocImportArrays();
    ReadUpperStructure(ctx);
    ASSERT_EQ(ctx.nodes.size(), 9u) << c.example;
    for (int k = 0; k < 9; ++k) {
      // Nodes run row by row: k = 5 is column 2, row 1, at (12000, 6000).
      EXPECT_DOUBLE_EQ(ctx.nodes[k].x, (k % 3) * 6000.0) << c.example << " " << k;
      EXPECT_DOUBLE_EQ(ctx.nodes[k].y, (k / 3) * 6000.0) << c.example << " " << k;
    }
    ASSERT_EQ(ctx.gridLines.size(), 12u) << c.example;
    for (int g = 0; g < 12; ++g) EXPECT_EQ(ctx.gridLines[g].id_old, g + 1) << c.example;
    ASSERT_EQ(ctx.axes.size(), 6u);
    const wchar_t* names[] = {L"A", L"B", L"C", L"1", L"2", L"3"};
    for (int a = 0; a < 6; ++a) EXPECT_EQ(std::wstring(ctx.axes[a].cName), names[a]) << c.example;
    EXPECT_EQ(ctx.columns.size(), c.columns) << c.example;
    ASSERT_EQ(ctx.walls.size(), c.walls) << c.example;
    // Wall w stands on grid line w; for the footings, which have no walls, the loop does not run.
    for (std::size_t w = 0; w < c.walls; ++w) EXPECT_EQ(ctx.gridLines[w].wallLink, static_cast<int>(w));
  }
}

TEST_F(UpperStoreys, TheListedStoreysAreAtMostNine) {
  FoundationJcPara p;
  p.nCeng_zqw = 1;
  // Twelve are asked for but there are only nine fields, so the list stops at nine.
  p.nums_zqw = 12;
  p.n1_zqw = 2, p.n2_zqw = 1, p.n3_zqw = 3, p.n4_zqw = 4, p.n5_zqw = 5, p.n6_zqw = 6, p.n7_zqw = 7, p.n8_zqw = 8;
  p.n9_zqw = 9;
  const std::vector<int> listed = UpperStoreyList(p);
  // Storeys are entered from 1 and returned from 0 in the order entered, not sorted: 2, 1, 3
  // becomes 1, 0, 2.
  EXPECT_EQ(listed, (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 8}));
  // With the switch at 0 the entered storeys are ignored and the first nCeng_All storeys are
  // listed.
  p.nCeng_zqw = 0;
  p.nCeng_All = 3;
  EXPECT_EQ(UpperStoreyList(p), (std::vector<int>{0, 1, 2}));
}

TEST_F(UpperStoreys, TheStoreyCountsComeFromTheModelDatabase) {
  // A marker value: the database below holds 7 for this field, so a 4 at the end proves that it
  // was not read.
  g_FoundationParams.jc.n1_zqw = 4;
  ReadStoreyParameters();  // no database: nothing changes
  EXPECT_EQ(g_FoundationParams.jc.nCeng_All, 1);
  fixtures::ModelDbBuilder db;
  ASSERT_TRUE(db.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
  db.SetParameter(L"JcPara", L"nCeng_All", L"3");
  db.SetParameter(L"JcPara", L"nCeng_zqw", L"1");
  db.SetParameter(L"JcPara", L"nums_zqw", L"2");
  db.SetParameter(L"JcPara", L"n1_zqw", L"7");
  ASSERT_TRUE(db.Finish());
  ReadStoreyParameters();
  EXPECT_EQ(g_FoundationParams.jc.nCeng_All, 3);
  EXPECT_EQ(g_FoundationParams.jc.nCeng_zqw, 1);
  EXPECT_EQ(g_FoundationParams.jc.nums_zqw, 2);
  EXPECT_EQ(g_FoundationParams.jc.n1_zqw, 4);  // the listed storeys are not read here
}

TEST_F(UpperStoreys, TheProjectIsTheWorkFolderAndTheModelName) {
  g_ModelName = L"tower_F";
  EXPECT_TRUE(SetUpperProject());
  wchar_t name[512];
  ASSERT_EQ(qelGetPrjName(name, 512), 1);
  EXPECT_EQ(std::wstring(name), std::wstring(GetProjectPathName().GetString()));
  EXPECT_NE(std::wstring(name).find(L"\\tower"), std::wstring::npos);
  // The check above would also accept "tower_F"; this one requires the path to end in "tower",
  // without the suffix.
  EXPECT_EQ(std::wstring(name).substr(std::wstring(name).size() - 5), L"tower");
}

}  // namespace
