// Walls with their door openings, columns and braces of the superstructure in the import context:
// doors at the wall ends, a wall wholly door, splitting and recording, the brace's foot.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "examples/SuperstructureBuilder.h"
#include "precalc/ClassUpperImport.h"
#include "import/UpperStoreys.h"
#include "import/SuperstructureImport.h"
#include "import/UpperWalls.h"
#include "platform/winapi/TempDir.h"
#include "precalc/FoundationParams.h"
#include "session/ModellerGlobals.h"
#include "superstructure/QELCad.h"
#include "winapi/Headless.h"

namespace {

class UpperWalls : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::SetLogSink([this](const std::wstring& line) { log += line + L"\n"; });
    g_FoundationParams = FoundationParams();
    g_FoundationParams.jc.nCeng_All = 1;
    g_WorkPath = dir.win(L"").c_str();
  }
  void TearDown() override {
    qelcad::Reset();
    ctx.FreeImportArrays();
    g_FoundationParams = FoundationParams();
    headless::SetLogSink({});
  }
  void Read(const fixtures::SuperstructureBuilder& b) {
    qelcad::Reset();
    std::ofstream(dir.native() + "/proj.qel", std::ios::binary) << b.Text();
    qelSetPrjName(dir.win(L"proj").c_str());
    ctx.FreeImportArrays();
    ctx.AllocImportArrays();
    ReadUpperStructure(ctx);
  }
  TempDir dir;
  std::wstring log;
  ClassUpperImport ctx;
};

// One 6000 mm wall from (0, 0) to (6000, 0), ez -100, load group 7, with one opening.
fixtures::SuperstructureBuilder OneWall(double length, double position, double bottom) {
  fixtures::SuperstructureBuilder b;
  b.AddWallSection({1, 200});
  b.AddFloor(1, 1);
  const int n1 = b.AddFloorNode(0, 0, 1);
  const int n2 = b.AddFloorNode(6000, 0, 2);
  const int g = b.AddFloorGrid(n1, n2, 11, 0);
  const int w = b.AddWall(1, g, 30, -100, 7);
  if (length > 0) b.AddOpening(w, length, 2100, position, bottom - 100);
  b.AddLevel(1, 1, 0.0);
  return b;
}

TEST_F(UpperWalls, DoorsAtTheWallEndsAddNoNodes) {
  g_FoundationParams.jc.nDiv_doorHole = 1;
  struct Case {
    double length, position;
    std::size_t walls;  // after the storey's compaction
  };
  const Case cases[] = {
      {5997.6, 1.2, 0},   // 1.2 mm at each end: the wall is wholly door and goes
      {5997.2, 1.4, 1},   // 1.4 mm at each end: no node is added, the wall stays whole
      {5998, 0, 0},       // centred, 1 mm at each end
  };
  for (const Case& c : cases) {
    Read(OneWall(c.length, c.position, 0));
    EXPECT_EQ(ctx.nodes.size(), 2u) << c.length;
    ASSERT_EQ(ctx.gridLines.size(), 1u) << c.length;
    EXPECT_EQ(ctx.walls.size(), c.walls) << c.length;
  }
}

TEST_F(UpperWalls, ADoorInTheMiddleSplitsTheWall) {
  g_FoundationParams.jc.nDiv_doorHole = 1;
  Read(OneWall(900, 0, 0));
  // Nodes at 3000 ∓ 450; the grid line is replaced by its three pieces, walls on the outer two.
  ASSERT_EQ(ctx.nodes.size(), 4u);
  EXPECT_DOUBLE_EQ(ctx.nodes[2].x, 2550);
  EXPECT_DOUBLE_EQ(ctx.nodes[3].x, 3450);
  EXPECT_EQ(ctx.nodes[2].upperIndex, -1);
  EXPECT_EQ(ctx.nodes[2].id_old, -1);
  ASSERT_EQ(ctx.gridLines.size(), 3u);
  const int ends[3][2] = {{0, 2}, {2, 3}, {3, 1}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ctx.gridLines[i].nbg, ends[i][0]);
    EXPECT_EQ(ctx.gridLines[i].ned, ends[i][1]);
    EXPECT_EQ(ctx.gridLines[i].id_old, 11);
    EXPECT_EQ(ctx.gridLines[i].upperIndex, -1);
  }
  ASSERT_EQ(ctx.walls.size(), 2u);
  for (const UpWall& w : ctx.walls) {
    EXPECT_EQ(w.splitParent, 0);
    EXPECT_EQ(w.loadGroup, 7);
    EXPECT_EQ(w.ec, 30);
    EXPECT_EQ(w.ez, -100);
  }
  EXPECT_EQ(ctx.walls[0].nbg, 0);
  EXPECT_EQ(ctx.walls[0].ned, 2);
  EXPECT_EQ(ctx.walls[1].nbg, 3);
  EXPECT_EQ(ctx.walls[1].ned, 1);
}

TEST_F(UpperWalls, ADoorPastTheWallEndIsCutAtIt) {
  g_FoundationParams.jc.nDiv_doorHole = 1;
  Read(OneWall(900, 5500, 0));  // would run to 6400
  ASSERT_EQ(ctx.nodes.size(), 3u);
  EXPECT_DOUBLE_EQ(ctx.nodes[2].x, 5500);
  ASSERT_EQ(ctx.walls.size(), 1u);
  EXPECT_EQ(ctx.walls[0].nbg, 0);
  EXPECT_EQ(ctx.walls[0].ned, 2);
  ASSERT_EQ(ctx.gridLines.size(), 2u);
  EXPECT_EQ(ctx.gridLines[1].nbg, 2);
  EXPECT_EQ(ctx.gridLines[1].ned, 1);
}

TEST_F(UpperWalls, DoorsAreRecordedOrIgnoredByTheDoorMode) {
  struct Case {
    int mode;
    double position, bottom;  // bottom above the wall's bottom
    std::size_t grids;
    int dist, hole;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 2550, 900},      // recorded: 3000 − 450
      {0, 1000, 10, 1, 1000, 900},  // 10 mm up is still a door when recording
      {0, -1000, 0, 1, 4100, 900},  // from the end: 6000 − 1000 − 900
      {0, 0, 11, 1, 0, 0},          // a window
      {1, 0, 10, 1, 0, 0},          // 10 mm up is a window when splitting
      {2, 0, 0, 1, 0, 0},           // openings ignored
  };
  for (const Case& c : cases) {
    g_FoundationParams.jc.nDiv_doorHole = c.mode;
    Read(OneWall(900, c.position, c.bottom));
    ASSERT_EQ(ctx.gridLines.size(), c.grids);
    ASSERT_EQ(ctx.walls.size(), 1u);
    EXPECT_EQ(ctx.walls[0].ndist_bg, c.dist) << c.mode << " " << c.position;
    EXPECT_EQ(ctx.walls[0].nlen_hole, c.hole) << c.mode << " " << c.position;
  }
}

TEST_F(UpperWalls, AGridLineCarriesOneWall) {
  fixtures::SuperstructureBuilder b;
  b.AddWallSection({1, 200});
  b.AddWallSection({1, 300});
  b.AddFloor(1, 1);
  const int n1 = b.AddFloorNode(0, 0, 1);
  const int n2 = b.AddFloorNode(6000, 0, 2);
  const int g = b.AddFloorGrid(n1, n2, 11, 0);
  b.AddWall(1, g, 0, 0, 1);
  b.AddWall(2, g, 0, 0, 2);
  b.AddLevel(1, 1, 0.0);
  Read(b);
  ASSERT_EQ(ctx.walls.size(), 1u);
  EXPECT_EQ(ctx.walls[0].kind, 0);
  EXPECT_EQ(ctx.walls[0].upperIndex, 1);  // the storey number once its loads are placed
  EXPECT_EQ(ctx.gridLines[0].wallLink, 0);
  EXPECT_EQ(ctx.wallDefinitions, 2);
}

TEST_F(UpperWalls, BracesStandOnTheirLowerEnd) {
  fixtures::SuperstructureBuilder b;
  b.SetParameter(109, {0.5});  // feet only below 0.5 m
  b.AddColumnSection({1, 600, 600});
  b.AddColumnSection({1, 500, 500});
  b.AddBraceSection({2, 200});
  b.AddFloor(1, 1);
  const int n1 = b.AddFloorNode(0, 0, 1), n2 = b.AddFloorNode(6000, 0, 2), n3 = b.AddFloorNode(6000, 6000, 3);
  const int n4 = b.AddFloorNode(0, 6000, 4), n5 = b.AddFloorNode(3000, 3000, 5);
  b.AddFloorColumn(2, n1, 10, 20, 0, 30, 0, 1);
  b.AddFloorBrace(1, n2, -300, n5, 3000, 0, 90, 0, 0, 0, 0, 13);      // foot at n2
  b.AddFloorBrace(1, n2, 0, n3, 0);                                   // both at one ez
  b.AddFloorBrace(1, n3, 1, n4, 1);                                   // both ends 1
  b.AddFloorBrace(1, n3, 1, n4, 800);                                 // end 2 above the limit
  b.AddFloorBrace(1, n4, 100, n3, 1, 10, 100, 100, 0, 0, 0);          // foot at n4, turned 90°
  b.AddFloorBrace(1, n1, -500, n5, 3000);                             // on the column's node
  b.AddLevel(1, 1, 0.0);
  UpperFoundationMembers holder;
  ctx.holder = &holder;
  Read(b);
  ctx.holder = nullptr;
  // The column with a foot definition hands its node's id to the holder.
  EXPECT_EQ(holder.columnFootNodes, std::vector<int>{1});
  ASSERT_EQ(ctx.columns.size(), 3u);
  const UpColumn& column = ctx.columns[0];
  EXPECT_EQ(column.nj, 0);
  EXPECT_EQ(column.kind, 1);
  EXPECT_EQ(column.storey, 1);
  EXPECT_EQ(column.kindBits, 1);
  EXPECT_FLOAT_EQ(column.ang, 30.0f);
  EXPECT_EQ(column.footDefinitions, 1);
  const UpColumn& brace = ctx.columns[1];
  EXPECT_EQ(brace.nj, 1);
  EXPECT_EQ(brace.ez, -300);
  EXPECT_EQ(brace.kind, 2);  // after the two column sections
  EXPECT_EQ(brace.storey, 1);
  EXPECT_EQ(brace.kindBits, 2);
  EXPECT_EQ(brace.reserved, 13);
  EXPECT_FLOAT_EQ(brace.ang, 90.0f);
  // Section 100°, plan 10°: turned 90°, (100, 0) becomes (0, −100).
  const UpColumn& turned = ctx.columns[2];
  EXPECT_EQ(turned.nj, 3);
  EXPECT_EQ(turned.ez, 100);
  EXPECT_FLOAT_EQ(turned.ang, 90.0f);
  EXPECT_EQ(turned.ex, 0);
  EXPECT_EQ(turned.ey, -100);
  EXPECT_EQ(ctx.columnBraceDefinitions, 3);
}

TEST_F(UpperWalls, LiveLoadReductionByFloorsAbove) {
  const float table[7] = {0, 1.0f, 0.85f, 0.7f, 0.65f, 0.6f, 0.55f};
  const int floors[] = {1, 2, 3, 4, 5, 6, 8, 9, 20, 21, 0};
  const float factor[] = {1.0f, 0.85f, 0.85f, 0.7f, 0.7f, 0.65f, 0.65f, 0.6f, 0.6f, 0.55f, 0.55f};
  for (std::size_t i = 0; i < std::size(floors); ++i) EXPECT_FLOAT_EQ(LiveLoadReduction(floors[i], table), factor[i]);
}

TEST_F(UpperWalls, WallEndsTakeTheReductionOfTheirFloorsAbove) {
  fixtures::SuperstructureBuilder b = OneWall(0, 0, 0);
  b.SetParameter(404, {0, 1.0, 0.85, 0.7, 0.65, 0.6, 0.55});
  b.SetFloorsAbove(1, 1, 4);
  b.SetFloorsAbove(1, 2, 12);
  Read(b);
  ASSERT_EQ(ctx.nodes.size(), 2u);
  EXPECT_EQ(ctx.nodes[0].floorsAbove, 4);
  EXPECT_FLOAT_EQ(ctx.nodes[0].liveReduction, 0.7f);
  EXPECT_EQ(ctx.nodes[1].floorsAbove, 12);
  EXPECT_FLOAT_EQ(ctx.nodes[1].liveReduction, 0.6f);
}

}  // namespace
