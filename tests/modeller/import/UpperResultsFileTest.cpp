// The superstructure's results file: load cases, member loads and combination blocks read back as
// the builder wrote them; damaged and truncated files refused.
#include "UpperLoadsFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "import/UpperLoads.h"
#include "import/UpperMemberLoads.h"
#include "import/UpperResultsFile.h"
#include "examples/SuperstructureBuilder.h"
#include "loads/JCLoadCase.h"
#include "precalc/FoundationParams.h"
#include "loads/JCLoadModel.h"

namespace upper_results_file_test {


using UpperResultsFile = UpperLoadsFixture;

// The number refers to a case of the file and the kind repeats that case's kind. A standard case
// also has an old code, such as 100 for dead; a user case has 0 there.
UpperLoadEntry Entry(int number, int code, int kind, float N, float Mx = 0, float My = 0, float Qx = 0, float Qy = 0) {
  UpperLoadEntry e;
  e.caseNumber = number;
  e.oldCode = code;
  e.kind = kind;
  e.N = N;
  e.Mx = Mx;
  e.My = My;
  e.Qx = Qx;
  e.Qy = Qy;
  return e;
}

// Standard cases have fixed slots, while user cases start at slot 18 in the order dead, live,
// wind. A user case's slot therefore depends on how many user cases come before it.
TEST_F(UpperResultsFile, BuilderFileReadBackCaseByCase) {
  Nodes({{0, 0}, {6000, 0}, {6000, 6000}});
  UpperResultsBuilder b;
  b.AddStandardCases();
  b.AddCase({1, 11, 0, 0, "装修"});  // user dead case
  b.AddCase({2, 12, 0, 0, "设备"});  // user live case
  b.AddCase({3, 13, 0, 0, "风2"});   // user wind case
  UpperMemberLoad& c = b.AddColumnLoads(0, 6000, 0, 1200, 400, 50);  // no column record: nearest node
  c.entries.push_back(Entry(11, 0, 1, 80));
  c.entries.push_back(Entry(12, 0, 2, 30));
  c.entries.push_back(Entry(13, 0, 3, 7));
  b.AddWallLoads(5, 0, 0, 0, 6000, 150, 60);
  Write(b);

  ASSERT_TRUE(ImportUpperLoads(ctx));
  EXPECT_EQ(LastUpperLoadsResult(), UpperLoadsResult::Read);
  // Dead 100 → 0, live 101 → 1, wind X 41 → 2; user dead 18, user live 18 + 1, user wind 18 + 1 + 1.
  EXPECT_FLOAT_EQ(NodeLoad(1, 0, 0), 1200);
  EXPECT_FLOAT_EQ(NodeLoad(1, 0, 1), 400);
  EXPECT_FLOAT_EQ(NodeLoad(1, 0, 2), 50);
  EXPECT_FLOAT_EQ(NodeLoad(1, 0, 18), 80);
  EXPECT_FLOAT_EQ(NodeLoad(1, 0, 19), 30);
  EXPECT_FLOAT_EQ(NodeLoad(1, 0, 20), 7);
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 0);
  EXPECT_EQ(g_UserCases.counts[0], 1);
  EXPECT_EQ(g_UserCases.counts[1], 1);
  EXPECT_EQ(g_UserCases.counts[2], 1);
  EXPECT_EQ(g_UserCases.names[0][0], L"装修");
  EXPECT_EQ(g_UserCases.names[2][0], L"风2");
  // Only the families of cases that occur in the file are marked; SetUp had cleared them all.
  for (int f : {1, 2, 6}) EXPECT_EQ(g_LoadCaseUsed[f], 1) << f;
  EXPECT_EQ(g_LoadCaseUsed[3], 0);

  // The wall: one straight wall load in mm with its forces (150 kN/m × 6 m).
  ASSERT_EQ(ctx.wallLoads.size(), 1u);
  // The import keeps a wall's force as a total for its length, 150 · 6 = 900 dead and 60 · 6 = 360
  // live, and leaves the ends as they were given.
  const UpWallLoad& w = ctx.wallLoads[0];
  EXPECT_NEAR(w.x1, 0, 1e-3);
  EXPECT_NEAR(w.y2, 6000, 1e-3);
  EXPECT_EQ(w.wallNumberCount, 1);
  EXPECT_EQ(w.wallNumbers[0], 5);
  EXPECT_FLOAT_EQ(w.loads.v[2][0], 900);  // N block
  EXPECT_FLOAT_EQ(w.loads.v[2][1], 360);
  EXPECT_EQ(w.link[0], -1);
}

TEST_F(UpperResultsFile, Version20131018HasNoCaseSectionAndRegistersNoUserCase) {
  Nodes({{0, 0}});
  UpperResultsBuilder b;
  b.version = 20131018;
  b.AddCase({1, 11, 0, 0, "ignored"});  // not written at this version
  UpperMemberLoad& c = b.AddColumnLoads(0, 0, 0, 500, 0);
  // No case in this file explains number 11, so the entry's kind alone must lead it to the user
  // dead slots.
  c.entries.push_back(Entry(11, 0, 1, 40));
  Write(b);
  ASSERT_TRUE(ImportUpperLoads(ctx));
  EXPECT_EQ(g_UserCases.CountUpTo(9), 0);
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 500);
  // Without registered cases a user dead entry still goes to 18 + its rank.
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 18), 40);
}

// A kind holds 50 user cases. Dead case i goes to slot 18 + i, so the 50th takes 18 + 49 = 67.
TEST_F(UpperResultsFile, FiftyFirstUserDeadCaseIsNeitherNamedNorCountedAndItsLoadDropped) {
  Nodes({{0, 0}});
  UpperResultsBuilder b;
  // Zero dead and live loads leave the user entries as the only contribution to the sum.
  UpperMemberLoad& c = b.AddColumnLoads(0, 0, 0, 0, 0);
  for (int i = 0; i < 51; ++i) {
    b.AddCase({1, 100 + i, 0, 0, "D" + std::to_string(i + 1)});
    c.entries.push_back(Entry(100 + i, 0, 1, static_cast<float>(i + 1)));
  }
  Write(b);
  ASSERT_TRUE(ImportUpperLoads(ctx));
  EXPECT_EQ(g_UserCases.counts[0], 50);
  EXPECT_EQ(g_UserCases.names[0][49], L"D50");
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 18), 1);
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 67), 50);  // the 50th case fills the last slot; the 51st has none
  float sum = 0;
  for (int j = 0; j < kUpLoadSlots; ++j) sum += NodeLoad(0, 0, j);
  // The sum over all slots is 1275; it would be 1326 if the 51st load had landed in some other
  // slot.
  EXPECT_FLOAT_EQ(sum, 50 * 51 / 2.0f);
}

TEST_F(UpperResultsFile, RegisterRulesXfcLiveMergeFlagsAndPressureMarks) {
  Nodes({{0, 0}});
  // The register is filled before the import because the import keeps the merge flags and pressure
  // settings that still apply and clears the rest.
  g_UserCases.deadMerge[0] = 1;  // project settings read before the import
  g_UserCases.deadMerge[1] = 0;
  g_UserCases.deadMerge[5] = 1;  // beyond the dead cases: cleared
  g_UserCases.Mark_Soil_Use = 1;
  g_UserCases.Mark_Water_Use = 1;
  UpperResultsBuilder b;
  b.AddCase({1, 11, 0, 0, "A"});
  b.AddCase({1, 12, 0, 0, "B"});
  b.AddCase({2, 13, 0, 1, "XFC"});  // a live arrangement variant: not registered
  b.AddCase({9, 14, 0, 0, "土"});    // lateral soil pressure
  UpperMemberLoad& c = b.AddColumnLoads(0, 0, 0, 0, 0);
  c.entries.push_back(Entry(11, 0, 1, 10));
  c.entries.push_back(Entry(12, 0, 1, 20));
  UpperLoadEntry xfc = Entry(13, 0, 2, 99);
  // The variant is marked both on its case and on its entry: the case stays out of the register
  // and the entry out of the loads.
  xfc.xfc = 1;
  c.entries.push_back(xfc);
  c.entries.push_back(Entry(14, 0, 9, 5));
  Write(b);
  ASSERT_TRUE(ImportUpperLoads(ctx));
  EXPECT_EQ(g_UserCases.counts[0], 2);
  EXPECT_EQ(g_UserCases.counts[1], 0);
  EXPECT_EQ(g_UserCases.Mark_Soil_Have, 1);
  EXPECT_EQ(g_UserCases.Mark_Water_Have, 0);
  EXPECT_EQ(g_UserCases.Mark_Soil_Use, 1);
  // A "use" setting lasts only while the file has a case of that pressure. Soil has one through
  // kind 9, water has none.
  EXPECT_EQ(g_UserCases.Mark_Water_Use, 0);  // no water pressure case: the setting goes
  EXPECT_EQ(g_UserCases.deadMerge[5], 0);
  // Merged first dead case to slot 0 (with the soil pressure, merged too), the second to 19.
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 15);
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 18), 0);
  // Slot 18 stays empty after the merge and case B is not moved down into it, so a slot follows
  // the case's rank and not the number of cases left unmerged.
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 19), 20);
  float sum = 0;
  for (int j = 0; j < kUpLoadSlots; ++j) sum += NodeLoad(0, 0, j);
  EXPECT_FLOAT_EQ(sum, 35);  // the variant's 99 is dropped
}

// Member number 0 names no column, so the base point decides the node. Loads that reach the same
// node add up, 100 + 7 = 107, and a member out of reach is dropped without failing the import.
TEST_F(UpperResultsFile, ColumnFindsTheNearestNodeWithin1000mmOnly) {
  Nodes({{0, 0}, {20000, 0}});
  UpperResultsBuilder b;
  b.AddStandardCases();
  b.AddColumnLoads(0, 999, 0, 100, 0);       // 999 mm from node 0
  b.AddColumnLoads(0, 20000, 1001, 300, 0);  // 1001 mm from node 1: dropped
  UpperMemberLoad& m = b.AddColumnLoads(0, 0, 999, 0, 0);
  // The moments 2 and 3 come through unchanged although the base point is 999 mm away: the
  // distance to the node is not treated as an eccentricity.
  m.entries.push_back(Entry(1, 100, 1, 7, 2, 3));  // no column: no offsets
  Write(b);
  ASSERT_TRUE(ImportUpperLoads(ctx));
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 107);
  EXPECT_FLOAT_EQ(NodeLoad(0, 1, 0), 2);
  EXPECT_FLOAT_EQ(NodeLoad(0, 2, 0), 3);
  EXPECT_FLOAT_EQ(NodeLoad(1, 0, 0), 0);
}

TEST_F(UpperResultsFile, ColumnByNumberMovesTheMomentsByItsOffsetsAndGivesItsAngle) {
  Nodes({{0, 0}, {6000, 0}});
  UpColumn col;
  col.nj = 1;
  col.ex = 100;
  col.ey = -50;
  col.kindBits = 1;
  ASSERT_TRUE(ctx.AddColumn(col));
  UpperResultsBuilder b;
  b.AddStandardCases();
  // Member numbers count from 1, so number 1 is the first column added, which stands on node 1.
  UpperMemberLoad& m = b.AddColumnLoads(1, 0, 0, 0, 0);  // base point at node 0, the number wins
  // The angle is only stored on the node; the shears 3 and 4 below arrive unturned.
  m.angle = 30;
  m.entries.push_back(Entry(1, 100, 1, 1000, 10, 20, 3, 4));
  Write(b);
  ASSERT_TRUE(ImportUpperLoads(ctx));
  // Mx'' = Mx − N·ey = 10 − 1000·(−0.05) = 60; My'' = My + N·ex = 20 + 1000·0.1 = 120.
  EXPECT_FLOAT_EQ(NodeLoad(1, 0, 0), 1000);
  EXPECT_FLOAT_EQ(NodeLoad(1, 1, 0), 60);
  EXPECT_FLOAT_EQ(NodeLoad(1, 2, 0), 120);
  EXPECT_FLOAT_EQ(NodeLoad(1, 3, 0), 3);
  EXPECT_FLOAT_EQ(NodeLoad(1, 4, 0), 4);
  EXPECT_FLOAT_EQ(ctx.nodes[1].memberAngle, 30);
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 0);
}

TEST_F(UpperResultsFile, BraceForcesTurnedByItsMatrixThenIntoTheColumnAxes) {
  Nodes({{0, 0}, {6000, 0}});
  UpColumn col;  // column on node 1 turned 90°
  col.nj = 1;
  col.ang = 90;
  // Kind bit 1 marks a column and 2 a brace. Only the column's 90° turns the forces, although both
  // records stand on node 1.
  col.kindBits = 1;
  ASSERT_TRUE(ctx.AddColumn(col));
  UpColumn brace;
  brace.nj = 1;
  brace.ang = 45;
  brace.kindBits = 2;
  ASSERT_TRUE(ctx.AddColumn(brace));
  UpperResultsBuilder b;
  b.AddStandardCases();
  // Member axis x along the plan's −z: Mᵀ(a, b, c) = (c, b, −a).
  const double matrix[9] = {0, 0, -1, 0, 1, 0, 1, 0, 0};
  for (int node = 0; node < 2; ++node) {
    UpperMemberLoad m;
    m.type = 5;
    // The base points lie exactly on the two nodes, so both braces find their node by position.
    m.base[0] = node * 6000.0;
    std::copy(matrix, matrix + 9, m.matrix);
    m.entries.push_back(Entry(1, 100, 1, 500, 10, 20, 3, 4));
    b.AddMember(m);
  }
  Write(b);
  ASSERT_TRUE(ImportUpperLoads(ctx));
  // Node 0, no column: N 500, Mx 10, My 20, Qx 3, Qy 4 as in the member.
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 500);
  EXPECT_FLOAT_EQ(NodeLoad(0, 1, 0), 10);
  EXPECT_FLOAT_EQ(NodeLoad(0, 2, 0), 20);
  EXPECT_FLOAT_EQ(NodeLoad(0, 3, 0), 3);
  EXPECT_FLOAT_EQ(NodeLoad(0, 4, 0), 4);
  // Node 1, t = 90°: Mx' = My = 20, My' = −Mx = −10, Qx' = 4, Qy' = −3.
  EXPECT_FLOAT_EQ(NodeLoad(1, 0, 0), 500);
  EXPECT_NEAR(NodeLoad(1, 1, 0), 20, 1e-4);
  EXPECT_NEAR(NodeLoad(1, 2, 0), -10, 1e-4);
  EXPECT_NEAR(NodeLoad(1, 3, 0), 4, 1e-4);
  EXPECT_NEAR(NodeLoad(1, 4, 0), -3, 1e-4);
  EXPECT_FLOAT_EQ(ctx.nodes[1].memberAngle, 45);  // the brace-only record's angle
}

// Arcs are kept counter-clockwise. A clockwise one has its ends exchanged, and the moments and
// shears change sign with the direction, while N does not depend on it.
TEST_F(UpperResultsFile, ClockwiseArcWallFlipsMomentsAndShearsButNotTheAxialForce) {
  Nodes({{0, 0}});
  UpperResultsBuilder b;
  b.AddStandardCases();
  auto arc = [&](double sx, double sy, double ex, double ey) {
    UpperMemberLoad m;
    m.type = 1;
    m.wallIds = {3};
    m.arc = true;
    m.start[0] = sx;
    m.start[1] = sy;
    m.end[0] = ex;
    m.end[1] = ey;
    m.entries.push_back(Entry(1, 100, 1, 800, 10, 20, 3, 4));
    b.AddMember(m);
  };
  arc(0, 5000, 5000, 0);    // clockwise over 90° from 90° to 0°
  arc(5000, 0, 0, 5000);    // the same arc counter-clockwise
  // At exactly 180° the two ends cannot tell which way the arc runs, so it must be left as given
  // and its signs kept.
  arc(5000, 0, -5000, 0);   // a half circle keeps its direction
  Write(b);
  ASSERT_TRUE(ImportUpperLoads(ctx));
  ASSERT_EQ(ctx.arcWallLoads.size(), 3u);
  const UpArcWallLoad& cw = ctx.arcWallLoads[0];
  EXPECT_NEAR(cw.startAngle, 0, 1e-9);
  EXPECT_NEAR(cw.endAngle, M_PI / 2, 1e-9);
  EXPECT_NEAR(cw.radius, 5000, 1e-3);
  const float expected[5] = {-10, -20, 800, -3, -4};  // Mx, My, N, Qx, Qy
  for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(cw.loads.v[k][0], expected[k]) << k;
  const UpArcWallLoad& ccw = ctx.arcWallLoads[1];
  EXPECT_NEAR(ccw.startAngle, 0, 1e-9);
  EXPECT_FLOAT_EQ(ccw.loads.v[0][0], 10);
  const UpArcWallLoad& half = ctx.arcWallLoads[2];
  EXPECT_NEAR(half.startAngle, 0, 1e-9);
  EXPECT_NEAR(half.endAngle, M_PI, 1e-6);
  EXPECT_FLOAT_EQ(half.loads.v[0][0], 10);
}

TEST_F(UpperResultsFile, WallWithMoreThanFiftyIdsKeepsTheFirstFifty) {
  Nodes({{0, 0}});
  UpperResultsBuilder b;
  b.AddStandardCases();
  UpperMemberLoad& w = b.AddWallLoads(1, 0, 0, 3000, 0, 10, 0);
  // Removes the number that AddWallLoads put in, so the list is exactly 1 to 60.
  w.wallIds.clear();
  for (int i = 1; i <= 60; ++i) w.wallIds.push_back(i);
  Write(b);
  ASSERT_TRUE(ImportUpperLoads(ctx));
  ASSERT_EQ(ctx.wallLoads.size(), 1u);
  EXPECT_EQ(ctx.wallLoads[0].wallNumberCount, 50);
  EXPECT_EQ(ctx.wallLoads[0].wallNumbers[49], 50);
  // Dropping ten wall numbers takes no force away: 10 kN/m · 3 m = 30 kN.
  EXPECT_FLOAT_EQ(ctx.wallLoads[0].loads.v[2][0], 30);
}

// A file cut at a section boundary, or inside a record, is refused and leaves the loads placed
// before (here the storey loads of slot 8) as they were.
TEST_F(UpperResultsFile, TruncatedFileIsRefusedAtEverySectionBoundary) {
  Nodes({{0, 0}, {6000, 0}});
  // A load set beforehand in a storey slot; a refused read must not clear the node's whole table.
  ctx.nodes[0].loads.v[0][8] = 321;
  UpperResultsBuilder b;
  b.AddStandardCases();
  b.AddColumnLoads(0, 0, 0, 1000, 200);
  b.AddWallLoads(2, 0, 0, 6000, 0, 100, 0);
  const std::string bytes = b.Bytes();
  std::filesystem::create_directories(std::filesystem::u8path(dir.native() + "/中间数据"));
  // These cuts fall in and just after the leading word, which is four bytes long. With fewer than
  // four bytes that word cannot be read, so Rejected is accepted there as well as Damaged.
  std::vector<std::size_t> cuts = {0, 2, 4, 6};
  for (std::size_t at : b.Boundaries())
    if (at < bytes.size()) {
      cuts.push_back(at);
      // Five bytes past a boundary lies inside the next record, where a count or a field is only
      // half there. Near the end it can pass the file's size, which the loop skips.
      cuts.push_back(at + 5);
    }
  cuts.push_back(bytes.size() - 1);
  for (std::size_t at : cuts) {
    if (at >= bytes.size()) continue;
    // The cuts are not in rising order, so the file is truncated each time; bytes left from a
    // longer cut would otherwise complete it.
    std::ofstream(dir.native() + "/中间数据/dsnjc.data", std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(at));
    // Cleared for each cut, so the count of one below means one message per refused read.
    log.clear();
    EXPECT_FALSE(ImportUpperLoads(ctx)) << at;
    EXPECT_TRUE(LastUpperLoadsResult() == UpperLoadsResult::Damaged || (at < 4 && LastUpperLoadsResult() ==
                                                                                      UpperLoadsResult::Rejected))
        << at;
    if (at >= 4) EXPECT_EQ(Count(L"不完整或已损坏"), 1) << at;
    // The column's 1000 kN is complete in many of these files, yet none of it may be placed when a
    // later section is cut.
    EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 0) << at;
    EXPECT_FLOAT_EQ(NodeLoad(0, 0, 8), 321) << at;
    EXPECT_TRUE(ctx.wallLoads.empty()) << at;
  }
  // The whole file reads.
  ASSERT_TRUE(b.Write(dir.native() + "/中间数据/dsnjc.data"));
  EXPECT_TRUE(ImportUpperLoads(ctx));
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 1000);
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 8), 321);
}

TEST_F(UpperResultsFile, HugeCountsAndALeadingWordOtherThanZeroAreRefusedWithoutReading) {
  Nodes({{0, 0}});
  UpperResultsBuilder b;
  b.AddStandardCases();
  b.AddColumnLoads(0, 0, 0, 1000, 0);
  std::string bytes = b.Bytes();
  // The member count (after the head and three named cases) set to 2^31 − 1.
  const std::size_t at = b.Boundaries()[4];
  std::filesystem::create_directories(std::filesystem::u8path(dir.native() + "/中间数据"));
  // The count is stored low byte first, so ff ff ff 7f reads as 2147483647. The reader has to
  // refuse it against what the file holds, before it makes room for that many members.
  bytes[at - 4] = '\xff';
  bytes[at - 3] = '\xff';
  bytes[at - 2] = '\xff';
  bytes[at - 1] = '\x7f';
  std::ofstream(dir.native() + "/中间数据/dsnjc.data", std::ios::binary).write(bytes.data(), bytes.size());
  EXPECT_FALSE(ImportUpperLoads(ctx));
  EXPECT_EQ(LastUpperLoadsResult(), UpperLoadsResult::Damaged);
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 0);

  // A wrong leading word gives Rejected, not Damaged, although the rest of the file is whole.
  b.leadingWord = 7;
  Write(b);
  log.clear();
  EXPECT_FALSE(ImportUpperLoads(ctx));
  EXPECT_EQ(LastUpperLoadsResult(), UpperLoadsResult::Rejected);
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 0);
}

// The import mode and the structure type choose the file, and each message names the path that was
// looked for.
TEST_F(UpperResultsFile, MissingFilesShowOneMessageAndClearTheFamilies) {
  Nodes({{0, 0}});
  for (int i = 0; i < 7; ++i) g_LoadCaseUsed[i] = 1;
  ctx.mode = 2;
  EXPECT_FALSE(ImportUpperLoads(ctx));
  EXPECT_EQ(Count(L"没有找到SateWe计算结果   .\\中间数据\\dsnjcd.data!"), 1);
  // Families 1 to 6 belong to this import and are cleared when its file is missing. Flag 0 is set
  // by the storey point loads and has to survive.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(g_LoadCaseUsed[i], 0) << i;
  EXPECT_EQ(g_LoadCaseUsed[0], 1);
  EXPECT_EQ(LastUpperLoadsResult(), UpperLoadsResult::Missing);

  ctx.mode = 1;
  log.clear();
  EXPECT_FALSE(ImportUpperLoads(ctx));
  EXPECT_EQ(Count(L"没有找到文件 上部结构计算结果  .\\中间数据\\dsnjc.data"), 1);

  // Parameter 101 at 10110 selects the masonry results in their own folder; TearDown resets it.
  qelcad::SetSPara(101, 10110);
  log.clear();
  EXPECT_FALSE(ImportUpperLoads(ctx));
  EXPECT_EQ(Count(L"没有找到文件 砌体计算结果  .\\$BRKW\\中间数据\\dsnjc.data"), 1);
}

TEST_F(UpperResultsFile, MasonryStructureOpensTheMasonryFile) {
  Nodes({{0, 0}});
  UpperResultsBuilder b;
  b.AddStandardCases();
  b.AddColumnLoads(0, 0, 0, 250, 0);
  ASSERT_TRUE(b.Write(dir.native() + "/$BRKW/中间数据/dsnjc.data"));
  qelcad::SetSPara(101, 10110);
  EXPECT_TRUE(ImportUpperLoads(ctx));
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 250);
  // 10112 takes the ordinary file when it exists, else the masonry one.
  qelcad::SetSPara(101, 10112);
  // Imports add to what a node already has; without clearing, the second one would give 500. The
  // ordinary file does not exist here, so 10112 falls back to the masonry one.
  ctx.nodes[0].loads = UpLoads{};
  EXPECT_TRUE(ImportUpperLoads(ctx));
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 250);
}

// Superstructure combinations.

UpperCombination Comb(int kind, std::vector<std::pair<int, float>> terms, int quake = 0) {
  UpperCombination c;
  c.kind = kind;
  c.terms = std::move(terms);
  c.earthquake = quake;
  return c;
}

// Each block stops at its own row so that a later one still finds room: basic at 900, standard at
// 996, quasi-permanent at 997. Here that gives 900 + 96 + 1 = 997.
TEST_F(UpperResultsFile, CombinationBlocksFillTheTableUpTo997RowsWithTheMessage) {
  UseSuperstructureCombinations();
  Nodes({{0, 0}});
  UpperResultsBuilder b;
  b.AddStandardCases();
  b.AddColumnLoads(0, 0, 0, 100, 0);
  for (int i = 0; i < 950; ++i) b.basic.push_back(Comb(2, {{1, 1.2f}, {2, 1.4f}}, i == 0 ? 3 : 0));
  for (int i = 0; i < 200; ++i) b.standard.push_back(Comb(3, {{1, 1.0f}, {2, 1.0f}}));
  for (int i = 0; i < 3; ++i) b.quasi.push_back(Comb(5, {{1, 1.0f}, {2, 0.5f}}));
  Write(b);
  ASSERT_TRUE(ImportUpperLoads(ctx));
  EXPECT_EQ(g_PreCalLoadComb.count, 997);
  const JCLoadModel* model = GetPluginLoadModel();
  // In this mode the load model assigns the slots, so they are looked up by case number and not
  // taken as 0 and 1.
  const int dead = model->GetLoadCase(1)->GetIndexPos(), live = model->GetLoadCase(2)->GetIndexPos();
  const PreCalLoadCombRow& first = g_PreCalLoadComb.rows[0];
  EXPECT_FLOAT_EQ(first.XiShu1[dead], 1.2f);
  EXPECT_FLOAT_EQ(first.XiShu1[live], 1.4f);
  EXPECT_FLOAT_EQ(first.XiShu2[dead], 1.0f);
  EXPECT_EQ(first.nType, 2);
  // Any non-zero earthquake value, 3 here, is stored as 1.
  EXPECT_EQ(first.nEarthQuk, 1);
  EXPECT_EQ(first.Mark_PM_SATE, 1);
  EXPECT_EQ(g_PreCalLoadComb.rows[899].nType, 2);
  EXPECT_EQ(g_PreCalLoadComb.rows[900].nType, 1);
  EXPECT_EQ(g_PreCalLoadComb.rows[995].nType, 1);
  EXPECT_EQ(g_PreCalLoadComb.rows[996].nType, 0);
  EXPECT_FLOAT_EQ(g_PreCalLoadComb.rows[996].XiShu1[live], 0.5f);
  EXPECT_EQ(Count(L"基础程序最多可读入997个荷载组合"), 1);
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, dead), 100);

  b.standard.resize(50);
  Write(b);
  log.clear();
  ASSERT_TRUE(ImportUpperLoads(ctx));
  // 900 + 50 + 1 = 951. The basic block is still cut from 950 to 900, but that alone gives no
  // message.
  EXPECT_EQ(g_PreCalLoadComb.count, 951);
  EXPECT_EQ(g_PreCalLoadComb.rows[950].nType, 0);
  EXPECT_EQ(Count(L"基础程序最多可读入"), 0);
}

// Of the six basic records two give a row, the one with tiny factors and the first live pattern;
// with the standard record that makes three. Plain repeated rows are kept elsewhere, so only a
// live pattern is checked for duplicates.
TEST_F(UpperResultsFile, UnusableRecordsAndLivePatternDuplicatesAreNotCounted) {
  UseSuperstructureCombinations();
  Nodes({{0, 0}});
  UpperResultsBuilder b;
  b.AddStandardCases();
  b.AddCase({2, 9, 0, 1, "XFC"});
  b.AddColumnLoads(0, 0, 0, 100, 0);
  UpperCombination empty;
  empty.marker = 1;
  b.basic = {empty,
             Comb(2, {{1, 0.005f}, {2, -0.01f}}),       // all factors ≤ 0.01: kept with zeros
             Comb(2, {{1, 1.2f}, {77, 1.4f}}),           // an unknown case: unusable
             Comb(4, {{1, 1.0f}}),                       // an unused kind
             Comb(2, {{1, 1.3f}, {9, 1.4f}}),            // live pattern met, new row
             Comb(2, {{1, 1.3f}, {9, 1.4f}})};           // same again: dropped
  b.standard = {Comb(3, {{1, 1.0f}})};
  Write(b);
  ASSERT_TRUE(ImportUpperLoads(ctx));
  ASSERT_EQ(g_PreCalLoadComb.count, 3);
  const int dead = GetPluginLoadModel()->GetLoadCase(1)->GetIndexPos();
  // Factors up to 0.01 in size count as zero, yet the row still takes its place and keeps its
  // type.
  for (int j = 0; j < kPreCalSlots; ++j) EXPECT_FLOAT_EQ(g_PreCalLoadComb.rows[0].XiShu1[j], 0.0f);
  EXPECT_EQ(g_PreCalLoadComb.rows[0].nType, 2);
  EXPECT_FLOAT_EQ(g_PreCalLoadComb.rows[1].XiShu1[dead], 1.3f);
  EXPECT_FLOAT_EQ(g_PreCalLoadComb.rows[2].XiShu1[dead], 1.0f);
  EXPECT_EQ(g_PreCalLoadComb.rows[2].nType, 1);
}

TEST_F(UpperResultsFile, OldVersionGivesTheMessageAndNoLoads) {
  UseSuperstructureCombinations();
  Nodes({{0, 0}});
  UpperResultsBuilder b;
  b.version = 20190312;
  b.AddStandardCases();
  b.AddColumnLoads(0, 0, 0, 100, 0);
  Write(b);
  // Both entry points are tried, and each call gives the message once, hence the count of 2 below.
  EXPECT_EQ(ImportUpperLoadsV2(ctx), 0);
  EXPECT_FALSE(ImportUpperLoads(ctx));
  EXPECT_EQ(LastUpperLoadsResult(), UpperLoadsResult::OldVersion);
  EXPECT_EQ(Count(L"上部计算结果文件版本旧，不含荷载组合数据，请重新完成上部计算!!!"), 2);
  for (int j = 0; j < kUpLoadSlots; ++j) EXPECT_FLOAT_EQ(NodeLoad(0, 0, j), 0);
  EXPECT_EQ(g_PreCalLoadComb.count, 0);
}

TEST_F(UpperResultsFile, TruncatedCombinationBlocksAreRefusedWithNothingKept) {
  UseSuperstructureCombinations();
  Nodes({{0, 0}});
  UpperResultsBuilder b;
  b.AddStandardCases();
  b.AddColumnLoads(0, 0, 0, 100, 0);
  b.basic = {Comb(2, {{1, 1.2f}})};
  b.standard = {Comb(3, {{1, 1.0f}})};
  b.quasi = {Comb(5, {{1, 1.0f}})};
  const std::string bytes = b.Bytes();
  const std::vector<std::size_t> ends = b.Boundaries();
  std::filesystem::create_directories(std::filesystem::u8path(dir.native() + "/中间数据"));
  // Runs over the last boundaries except the very last; six bytes past each of them the file ends
  // inside a combination block, after the member loads have been read in full.
  for (std::size_t k = ends.size() - 4; k + 1 < ends.size(); ++k) {
    const std::size_t at = ends[k] + 6;
    std::ofstream(dir.native() + "/中间数据/dsnjc.data", std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(at));
    EXPECT_EQ(ImportUpperLoadsV2(ctx), 0) << at;
    EXPECT_EQ(LastUpperLoadsResult(), UpperLoadsResult::Damaged);
    EXPECT_EQ(g_PreCalLoadComb.count, 0);
    // The 100 kN was readable before the cut, but loads and combinations are kept together or not
    // at all.
    EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 0);
  }
  Write(b);
  EXPECT_EQ(ImportUpperLoadsV2(ctx), 1);
  EXPECT_EQ(g_PreCalLoadComb.count, 3);
}

TEST(UpperResultsRows, SameLoadRowComparesFactorsSignsAndMarks) {
  static PreCalLoadCombTable t;
  t.Reset();
  PreCalLoadCombRow a = t.rows[0], b = t.rows[0];
  // The row number is not part of the comparison, so equal rows match wherever they stand.
  b.nRow = 5;
  EXPECT_TRUE(SameLoadRow(a, b));
  // The factors have a tolerance: a difference of 5e-7 still counts as equal and 1e-5 does not.
  b.XiShu1[3] = 5e-7f;
  EXPECT_TRUE(SameLoadRow(a, b));
  b.XiShu1[3] = 1e-5f;
  EXPECT_FALSE(SameLoadRow(a, b));
  b = a;
  b.nFuHao[67] = -1;
  EXPECT_FALSE(SameLoadRow(a, b));
  b = a;
  b.Mark_PM_SATE = 0;
  EXPECT_FALSE(SameLoadRow(a, b));
}

// The nine values lie row by row, and the transposed product takes them by columns: p[0] = 1·1 +
// 4·2 + 7·3 = 30, where the plain product would give 14. A matrix without symmetry is needed to
// tell the two apart.
TEST(UpperResultsRows, TurnPointMultipliesByTheTransposedMatrix) {
  ClassUpperImport ctx;
  double p[3] = {1, 2, 3};
  const double m[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  TurnPoint(ctx, p, m);
  EXPECT_DOUBLE_EQ(p[0], 1 + 8 + 21);
  EXPECT_DOUBLE_EQ(p[1], 2 + 10 + 24);
  EXPECT_DOUBLE_EQ(p[2], 3 + 12 + 27);
}

}  // namespace upper_results_file_test

namespace upper_results_file_test {

TEST_F(UpperResultsFile, CivilDefenceEntriesAddNothingWhenNotImportedButStillMarkTheirFamily) {
  Nodes({{0, 0}});
  UpperResultsBuilder b;
  b.AddStandardCases();
  b.AddCase({6, 4, 105, 0, "人防"});
  UpperMemberLoad& c = b.AddColumnLoads(0, 0, 0, 100, 0);
  c.entries.push_back(Entry(4, 105, 6, 700, 5));
  Write(b);
  const int saved = g_FoundationParams.rfdb;
  // With 1 the civil defence forces are left out, but family 4 is still marked, so the flag tells
  // that the file has such a case and not that its load was placed.
  g_FoundationParams.rfdb = 1;
  ASSERT_TRUE(ImportUpperLoads(ctx));
  g_FoundationParams.rfdb = saved;
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 7), 0);
  EXPECT_FLOAT_EQ(NodeLoad(0, 1, 7), 0);
  EXPECT_EQ(g_LoadCaseUsed[4], 1);
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 100);
  // Cleared so that the second import does not add to the first one's values.
  ctx.nodes[0].loads = UpLoads{};
  ASSERT_TRUE(ImportUpperLoads(ctx));  // rfdb 0: imported
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 7), 700);
}

TEST_F(UpperResultsFile, ColumnSectionAxesFromTheSuperstructureSection) {
  fixtures::SuperstructureBuilder qel;
  qel.AddColumnSection(std::vector<int>(17, 0), {1, 600, 400});
  qel.AddColumnSection(std::vector<int>(17, 0), {9, 600, 600, 0, 100});  // equal-leg L 600 × 100
  ASSERT_TRUE(qel.Write(dir.native() + "/p.qel"));
  // The section is looked up in the project's superstructure file, so the name must be set before
  // the first call.
  qelSetPrjName(dir.win(L"p").c_str());
  // Starting from 1 shows that the zeros of a symmetric section are really written.
  double cx = 1, cy = 1, alpha = 1;
  ColumnSectionAxes(0, cx, cy, alpha);
  EXPECT_NEAR(cx, 0, 1e-9);
  EXPECT_NEAR(cy, 0, 1e-9);
  EXPECT_NEAR(alpha, 0, 1e-12);
  // L: centroid 186.36 mm from the outer faces, the outline centred on its 600 × 600 box:
  // (186.36 − 300) each way; equal legs put the principal axes at 45°.
  ColumnSectionAxes(1, cx, cy, alpha);
  // Two rectangles, 600 × 100 and 500 × 100, make 110000 mm²; the centroid at 186.36 less half the
  // box gives g = −113.64 mm.
  const double g = (600.0 * 100 * 300 + 500.0 * 100 * 50) / 110000.0 - 300;
  EXPECT_NEAR(cx, g, 1e-6);
  EXPECT_NEAR(cy, g, 1e-6);
  EXPECT_NEAR(alpha, M_PI / 4, 1e-9);
  // The variables still hold the L's values, so the zeros show that an unknown section resets them
  // instead of leaving them.
  ColumnSectionAxes(5, cx, cy, alpha);  // no such definition
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(alpha, 0);
}

}  // namespace upper_results_file_test

#include "entities/UpperMembers.h"
#include "import/SuperstructureImport.h"

namespace upper_results_file_test {

// With the 3-D reader a brace of the base storey takes the node nearest in space: a node 800 mm away
// in plan and 300 mm up (854 mm) wins over one 600 mm away in plan and 900 mm up (1082 mm).
TEST_F(UpperResultsFile, BaseStoreyBraceWithTheReaderFindsItsNodeInSpace) {
  // The node that is nearer in plan is the higher one, so the two ways of measuring choose
  // different nodes.
  Nodes({{600, 0}, {0, 800}});
  ctx.nodes[0].z = 900;
  ctx.nodes[1].z = 300;
  fixtures::SuperstructureBuilder qel;
  ASSERT_TRUE(qel.Write(dir.native() + "/p.qel"));
  qelSetPrjName(dir.win(L"p").c_str());
  UpperResultsBuilder b;
  b.AddStandardCases();
  UpperMemberLoad m;
  m.type = 5;
  m.storey = 0;
  const double matrix[9] = {0, 0, -1, 0, 1, 0, 1, 0, 0};
  std::copy(matrix, matrix + 9, m.matrix);
  m.entries.push_back(Entry(1, 100, 1, 500));
  b.AddMember(m);
  Write(b);
  ASSERT_TRUE(ImportUpperLoads(ctx));
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 500);  // without the reader: nearest in plan
  ctx.nodes[0].loads = UpLoads{};
  UpperColumnBraceReader reader;
  ctx.reader = &reader;
  ASSERT_TRUE(ImportUpperLoads(ctx));
  // The reader is local to the test and is gone before TearDown works on ctx, so the pointer must
  // not outlive it.
  ctx.reader = nullptr;
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 0), 0);
  EXPECT_FLOAT_EQ(NodeLoad(1, 0, 0), 500);
}

// The reader's column record on the brace's node gives the turning angle: at 90° the plan forces
// (Mx, My, Qx, Qy) become (My, −Mx, Qy, −Qx) in the column's axes; at 0.001° nothing turns.
TEST_F(UpperResultsFile, BaseStoreyBraceTurnsIntoTheAxesOfTheReadersColumnRecord) {
  Nodes({{0, 0}});
  fixtures::SuperstructureBuilder qel;
  ASSERT_TRUE(qel.Write(dir.native() + "/p.qel"));
  qelSetPrjName(dir.win(L"p").c_str());
  UpperResultsBuilder b;
  b.AddStandardCases();
  UpperMemberLoad m;
  m.type = 5;
  m.storey = 0;
  const double matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::copy(matrix, matrix + 9, m.matrix);
  m.entries.push_back(Entry(1, 100, 1, 500, 10, 20, 3, 4));
  b.AddMember(m);
  Write(b);
  UpperMemberSet members;
  UpperColumnBraceReader reader;
  reader.members = &members;
  ctx.reader = &reader;
  // Imports once with a column record at the given angle and returns the node's five components. A
  // negative angle means no record at all.
  auto loads = [&](double angle) {
    members.columns.clear();
    members.columnsByNode.clear();
    if (angle >= 0) {
      auto column = std::make_unique<UpperColumnRecord>();
      column->ang = angle;
      column->nodeIndex = 0;
      // The map keeps a plain pointer and the vector owns the record. Moving the unique_ptr does
      // not move the record, so the pointer stays valid until the next clear, which empties both.
      members.columnsByNode[0] = column.get();
      members.columns.push_back(std::move(column));
    }
    ctx.nodes[0].loads = UpLoads{};
    EXPECT_TRUE(ImportUpperLoads(ctx));
    std::vector<float> v;
    for (int c = 0; c < 5; ++c) v.push_back(NodeLoad(0, c, 0));
    return v;
  };
  // The unturned result is the reference, so the checks do not depend on how the identity matrix
  // maps the member's forces to the plan.
  const std::vector<float> plain = loads(-1);  // no column record: no turn
  const std::vector<float> turned = loads(90);
  ctx.reader = nullptr;
  EXPECT_NEAR(turned[0], plain[0], 1e-4);
  EXPECT_NEAR(turned[1], plain[2], 1e-4);
  EXPECT_NEAR(turned[2], -plain[1], 1e-4);
  EXPECT_NEAR(turned[3], plain[4], 1e-4);
  EXPECT_NEAR(turned[4], -plain[3], 1e-4);
  // If these components were zero, the comparisons above could pass without any turn.
  EXPECT_NE(plain[2], 0);
  EXPECT_NE(plain[4], 0);
  ctx.reader = &reader;
  // Compared exactly: below the angle limit the turn must be skipped, not carried out with a tiny
  // angle.
  EXPECT_EQ(loads(0.001), plain);
  ctx.reader = nullptr;
}

}  // namespace upper_results_file_test

namespace upper_results_file_test {

// An equal-leg L column (principal axes at 45°, centroid 113.64 mm off its box centre each way):
// shears always turned into the principal axes, moments only when the combinations are made here.
TEST_F(UpperResultsFile, ColumnLoadsTurnIntoThePrincipalAxesOfTheSection) {
  fixtures::SuperstructureBuilder qel;
  qel.AddColumnSection(std::vector<int>(17, 0), {9, 600, 600, 0, 100});
  ASSERT_TRUE(qel.Write(dir.native() + "/p.qel"));
  qelSetPrjName(dir.win(L"p").c_str());
  Nodes({{0, 0}});
  UpColumn col;
  // Kind 0 picks the section added above by its index.
  col.nj = 0;
  col.kind = 0;
  col.kindBits = 1;
  ASSERT_TRUE(ctx.AddColumn(col));
  UpperResultsBuilder b;
  b.AddStandardCases();
  UpperMemberLoad& m = b.AddColumnLoads(1, 0, 0, 0, 0);
  m.entries.push_back(Entry(1, 100, 1, 1000, 10, 20, 3, 4));
  Write(b);
  // r is both the sine and the cosine of 45°. g is the centroid offset in metres, −0.11364, so
  // 1000 kN makes a moment of 113.64 kN·m about each axis.
  const double r = std::sqrt(0.5), g = ((600.0 * 100 * 300 + 500.0 * 100 * 50) / 110000.0 - 300) / 1000.0;
  ASSERT_TRUE(ImportUpperLoads(ctx));
  EXPECT_NEAR(NodeLoad(0, 3, 0), (3 - 4) * r, 1e-4);
  EXPECT_NEAR(NodeLoad(0, 4, 0), (3 + 4) * r, 1e-4);
  // Turned moment plus offset moment: −7.07 + 113.64 = 106.57 for Mx and 21.21 − 113.64 = −92.42
  // for My.
  EXPECT_NEAR(NodeLoad(0, 1, 0), (10 - 20) * r - 1000 * g, 1e-3);
  EXPECT_NEAR(NodeLoad(0, 2, 0), (10 + 20) * r + 1000 * g, 1e-3);

  ctx.nodes[0].loads = UpLoads{};
  UseSuperstructureCombinations();
  ASSERT_TRUE(ImportUpperLoads(ctx));
  const int dead = GetPluginLoadModel()->GetLoadCase(1)->GetIndexPos();
  EXPECT_NEAR(NodeLoad(0, 3, dead), (3 - 4) * r, 1e-4);
  // With the superstructure's combinations the offset moment is still added but the moments are
  // not turned: 10 + 113.64 = 123.64 and 20 − 113.64 = −93.64.
  EXPECT_NEAR(NodeLoad(0, 1, dead), 10 - 1000 * g, 1e-3);
  EXPECT_NEAR(NodeLoad(0, 2, dead), 20 + 1000 * g, 1e-3);
}

}  // namespace upper_results_file_test
