// Storey loads on nodes and grid segments, walls linked to the grid, wall loads spread over the
// segments, and the combination table's generation.
#include "UpperLoadsFixture.h"

#include <cmath>

#include "import/UpperLoads.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "loads/LoadCombGenerators.h"

#include <filesystem>

namespace upper_loads_test {

class UpperLoads : public UpperLoadsFixture {
 protected:
  // Returns the index of the new line, which a wall's segment refers to. EXPECT is used since
  // ASSERT can only stand in a function returning void.
  int Line(int a, int b) {
    UpGridLine g;
    g.nbg = a;
    g.ned = b;
    EXPECT_TRUE(ctx.AddGridLine(g));
    return static_cast<int>(ctx.gridLines.size()) - 1;
  }
  // With segment −1 the wall is left for LinkWallsToGrid to place on a line. The group is what
  // wall loads are matched by, and upper is the index into the storey load arrays.
  int Wall(int a, int b, int segment, int upper, int group = 1, int opening = 0, int parent = -1) {
    UpWall w;
    w.nbg = a;
    w.ned = b;
    w.segment = segment;
    w.upperIndex = upper;
    w.loadGroup = group;
    w.openingMark = opening;
    w.splitParent = parent;
    EXPECT_TRUE(ctx.AddWall(w));
    return static_cast<int>(ctx.walls.size()) - 1;
  }
  float LineLoad(int line, int component, int slot) const {
    return ctx.gridLines[static_cast<std::size_t>(line)].loads.v[component][slot];
  }
};

// Storey loads are found by a node's upperIndex, not by its position: node 2 stands on node 0 and
// still gets nothing. Dead goes to slot 8 and live to slot 9.
TEST_F(UpperLoads, StoreyPointLoadsTakeTheColumnOffsetsAsMoments) {
  Nodes({{0, 0}, {6000, 0}, {0, 0}});
  ctx.nodes[0].upperIndex = 0;
  ctx.nodes[1].upperIndex = 1;
  ctx.nodes[2].upperIndex = -1;  // made by the import: no storey load
  UpColumn c;
  c.nj = 1;
  c.ex = 100;
  c.ey = 200;
  c.ang = 90;
  c.storey = 1;
  c.kindBits = 1;
  ASSERT_TRUE(ctx.AddColumn(c));
  const double dead[] = {500, 1000}, live[] = {100, 300};
  PlaceStoreyPointLoads(ctx, 0, 0, dead, live, 2);
  // Node without a column: the axial load only.
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 8), 500);
  EXPECT_FLOAT_EQ(NodeLoad(0, 1, 8), 0);
  EXPECT_FLOAT_EQ(NodeLoad(0, 2, 8), 0);
  EXPECT_FLOAT_EQ(NodeLoad(0, 0, 9), 100);
  // a = 90°: ax = (ex·1 + ey·0)/1000 = 0.1, ay = (ex·0 − ey·1)/1000 = −0.2.
  EXPECT_FLOAT_EQ(NodeLoad(1, 0, 8), 1000);
  // The axial load times the offsets in metres: −1000 · 0.1 = −100 and 1000 · (−0.2) = −200. The
  // live 300 kN gives −30 and −60 with the same offsets.
  EXPECT_NEAR(NodeLoad(1, 1, 8), -100, 1e-3);
  EXPECT_NEAR(NodeLoad(1, 2, 8), -200, 1e-3);
  EXPECT_NEAR(NodeLoad(1, 1, 9), -30, 1e-3);
  EXPECT_NEAR(NodeLoad(1, 2, 9), -60, 1e-3);
  EXPECT_FLOAT_EQ(NodeLoad(2, 0, 8), 0);
  // SetUp cleared this flag, so the placement itself has set it.
  EXPECT_EQ(g_LoadCaseUsed[0], 1);
}

TEST_F(UpperLoads, WallWhollyDoorPutsHalfItsLoadOnEachEndNode) {
  Nodes({{0, 0}, {4000, 0}});
  const int line = Line(0, 1);
  // An opening mark of 2 sends the load to the end nodes instead of the line.
  Wall(0, 1, line, 0, 1, 2);
  const double d1[] = {300}, d2[] = {100}, l1[] = {60}, l2[] = {20};
  // The four arrays are dead in two parts, then live in two parts, and the parts are summed: (300
  // + 100) / 2 = 200 dead and (60 + 20) / 2 = 40 live on each node.
  const double* const parts[4] = {d1, d2, l1, l2};
  PlaceStoreyWallLoads(ctx, 2, 0, parts, 1);
  for (int n = 0; n < 2; ++n) {
    EXPECT_FLOAT_EQ(NodeLoad(n, 0, 8), 200) << n;
    EXPECT_FLOAT_EQ(NodeLoad(n, 0, 9), 40) << n;
  }
  EXPECT_FLOAT_EQ(LineLoad(line, 0, 8), 0);
  // The wall is taken off its line as well, so it no longer refers to a segment that carries
  // nothing.
  EXPECT_EQ(ctx.walls[0].segment, -1);
  EXPECT_EQ(ctx.walls[0].upperIndex, 3);
}

TEST_F(UpperLoads, SplitWallPiecesCarryTheSameLineLoadOverTheWallLessTheDoor) {
  // A 6 m wall with a 1 m door from 2.5 to 3.5 m: pieces of 2.5 m each; a plain 4 m wall beside.
  Nodes({{0, 0}, {2500, 0}, {3500, 0}, {6000, 0}, {6000, 4000}});
  const int left = Line(0, 1), right = Line(2, 3), plain = Line(3, 4);
  // This wall has the same upperIndex as its pieces, but its 6 m must stay out of the shared
  // length: 1000 / (6 + 5) would give 90.9 instead of 200 kN/m.
  Wall(0, 3, 0, 0, 1, 1);  // the wall replaced by its pieces
  Wall(0, 1, left, 0, 1, 0, 0);
  Wall(2, 3, right, 0, 1, 0, 0);
  Wall(3, 4, plain, 1);
  // Each array is indexed by upperIndex: entry 0 belongs to the split wall, 600 + 400 = 1000 kN
  // dead, and entry 1 to the plain one, 200 + 200 = 400 kN.
  const double d1[] = {600, 200}, d2[] = {400, 200}, l1[] = {250, 100}, l2[] = {0, 0};
  const double* const parts[4] = {d1, d2, l1, l2};
  PlaceStoreyWallLoads(ctx, 0, 0, parts, 2);
  // 1000 kN over 2.5 + 2.5 m = 200 kN/m on each piece; 250 kN live → 50 kN/m.
  EXPECT_FLOAT_EQ(LineLoad(left, 0, 8), 200);
  EXPECT_FLOAT_EQ(LineLoad(right, 0, 8), 200);
  EXPECT_FLOAT_EQ(LineLoad(left, 0, 9), 50);
  EXPECT_FLOAT_EQ(LineLoad(right, 0, 9), 50);
  EXPECT_FLOAT_EQ(LineLoad(plain, 0, 8), 100);  // 400 kN / 4 m
}

TEST_F(UpperLoads, ArcWallStoreyLoadIsSpreadOverTheArcLength) {
  Nodes({{5000, 0}, {0, 5000}, {0, 0}});
  UpGridArc a;
  a.nbg = 0;
  a.ned = 1;
  a.centre = 2;
  a.radius = 5000;
  a.startAngle = 0;
  a.endAngle = M_PI / 2;
  ASSERT_TRUE(ctx.AddGridArc(a));
  UpWall w;
  w.nbg = 0;
  w.ned = 1;
  w.segment = 0;
  // Kind 2 makes segment an index into gridArcs instead of gridLines.
  w.segmentKind = 2;
  w.upperIndex = 0;
  ASSERT_TRUE(ctx.AddWall(w));
  const double d1[] = {785.398163}, zero[] = {0};
  const double* const parts[4] = {d1, zero, zero, zero};
  PlaceStoreyWallLoads(ctx, 0, 0, parts, 1);
  EXPECT_NEAR(ctx.gridArcs[0].loads.v[0][8], 100, 1e-4);  // 785.4 kN / (π/2 · 5 m)
}

// A wall is matched to a line by its two end nodes, in either direction. Nodes 0 and 3 bound no
// single line, so the second wall is erased and the third moves from index 1 + 1 to index 1; the
// links written to the lines must use the indices after the removal.
TEST_F(UpperLoads, WallsLinkToTheirSegmentsAndSegmentsWithoutAWallCarryNone) {
  Nodes({{0, 0}, {6000, 0}, {12000, 0}, {18000, 0}});
  const int l0 = Line(0, 1), l1 = Line(1, 2), l2 = Line(2, 3);
  // If this old link stayed, the line would point at walls[1], which lies on another line.
  ctx.gridLines[static_cast<std::size_t>(l2)].wallLink = 1;  // its wall was all opening and removed
  Wall(0, 1, -1, 1, 7);
  Wall(0, 3, -1, 1, 8);  // no segment: removed
  Wall(2, 1, -1, 1, 9);  // runs against its line
  LinkWallsToGrid(ctx);
  ASSERT_EQ(ctx.walls.size(), 2u);
  EXPECT_EQ(ctx.walls[0].segment, l0);
  EXPECT_EQ(ctx.walls[1].segment, l1);
  // The wall went in as 2 to 1; its ends are swapped to run with the line. Group 9 below shows
  // that it is the third wall and not the removed one.
  EXPECT_EQ(ctx.walls[1].nbg, 1);
  EXPECT_EQ(ctx.walls[1].ned, 2);
  EXPECT_EQ(ctx.walls[1].loadGroup, 9);
  EXPECT_EQ(ctx.gridLines[static_cast<std::size_t>(l0)].wallLink, 0);
  EXPECT_EQ(ctx.gridLines[static_cast<std::size_t>(l1)].wallLink, 1);
  EXPECT_EQ(ctx.gridLines[static_cast<std::size_t>(l2)].wallLink, -1);
}

// Coordinates are in mm and the forces are totals for the whole wall. The group is the single wall
// number, so only walls of that loadGroup take the load.
UpWallLoad StraightLoad(double x1, double y1, double x2, double y2, int group, float N, float M = 0) {
  UpWallLoad w;
  w.x1 = x1;
  w.y1 = y1;
  w.x2 = x2;
  w.y2 = y2;
  w.wallNumberCount = 1;
  w.wallNumbers[0] = group;
  w.loads.v[2][0] = N;
  w.loads.v[0][0] = M;
  return w;
}

TEST_F(UpperLoads, StraightWallLoadSpreadsOverItsTwoLinesAndItsMomentBecomesALinearLoad) {
  Nodes({{0, 0}, {3000, 0}, {6000, 0}});
  const int a = Line(0, 1), b = Line(1, 2);
  Wall(0, 1, -1, 1, 4);
  Wall(1, 2, -1, 1, 4);
  // Linking comes before distribution, since the walls were added with segment −1 and have no line
  // yet to receive a load.
  LinkWallsToGrid(ctx);
  ASSERT_TRUE(ctx.AddWallLoad(StraightLoad(0, 0, 6000, 0, 4, 900, 36)));
  ASSERT_TRUE(ctx.AddWallLoad(StraightLoad(0, 0, 6, 3, 4, 500)));  // 9 mm in |dx| + |dy|: ignored
  // The mean of a linear load is its value at the middle of the line: 156 − 2 · 1.5 = 153 and 156
  // − 2 · 4.5 = 147.
  DistributeWallLoads(ctx);
  // q(x) = 900/6 + I·l/2·(2x/l − 1), I = −12·36/6³ = −2: 156 − 2x; means over [0, 3] and [3, 6].
  EXPECT_NEAR(LineLoad(a, 0, 0), 153, 1e-3);
  EXPECT_NEAR(LineLoad(b, 0, 0), 147, 1e-3);
  // Σ len·N = 3·153 + 3·147 = 900 = Nw: fN = 1. Mx = H/B·(B/l)³ = 36/3·(1/2)³.
  EXPECT_NEAR(LineLoad(a, 1, 0), 1.5, 1e-4);
  EXPECT_NEAR(LineLoad(b, 1, 0), 1.5, 1e-4);
}

TEST_F(UpperLoads, StraightWallLoadShearsAndEccentricityPerMetre) {
  Nodes({{0, 0}, {0, 4000}});
  const int a = Line(1, 0);  // runs against the load
  Wall(1, 0, -1, 1, 2);
  // The eccentricity is in mm and acts on the load per metre: 100 · 100 / 1000 = 10 of the −12
  // below.
  ctx.walls[0].ec = 100;
  LinkWallsToGrid(ctx);
  UpWallLoad w = StraightLoad(0, 0, 0, 4000, 2, 400);
  w.loads.v[1][0] = 8;   // My
  w.loads.v[3][0] = 20;  // Qx
  ASSERT_TRUE(ctx.AddWallLoad(w));
  DistributeWallLoads(ctx);
  // The axial load keeps its sign on a line that runs against the load, while My and Qx turn
  // theirs.
  EXPECT_NEAR(LineLoad(a, 0, 0), 100, 1e-4);
  // s = −1: My = −8/4 − ec·N/1000 = −2 − 10; Qx = −20/4, scaled by |20 / (−4·−5)| = 1.
  EXPECT_NEAR(LineLoad(a, 2, 0), -12, 1e-4);
  EXPECT_NEAR(LineLoad(a, 3, 0), -5, 1e-4);
}

TEST_F(UpperLoads, ArcWallLoadOverTheWholeArc) {
  Nodes({{5000, 0}, {0, 5000}, {0, 0}});
  UpGridArc arc;
  arc.nbg = 0;
  arc.ned = 1;
  arc.centre = 2;
  arc.radius = 5000;
  arc.startAngle = 0;
  arc.endAngle = M_PI / 2;
  ASSERT_TRUE(ctx.AddGridArc(arc));
  UpWall w;
  w.nbg = 0;
  w.ned = 1;
  w.loadGroup = 6;
  ASSERT_TRUE(ctx.AddWall(w));
  LinkWallsToGrid(ctx);
  // Nothing in the test set the kind, so linking must have found the arc; the distribution below
  // depends on it.
  ASSERT_EQ(ctx.walls[0].segmentKind, 2);
  UpArcWallLoad l;
  l.radius = 5000;
  l.startAngle = 0;
  l.endAngle = M_PI / 2;
  l.wallNumberCount = 1;
  l.wallNumbers[0] = 6;
  l.loads.v[2][0] = 1000;
  ASSERT_TRUE(ctx.AddArcWallLoad(l));
  DistributeWallLoads(ctx);
  // λ = π/2·5 m, k = λ / chord (5√2 m): N = k·Nw/λ = 1000 / 7.0711.
  EXPECT_NEAR(ctx.gridArcs[0].loads.v[0][0], 1000 / (5 * std::sqrt(2.0)), 1e-3);
}

// A generator with a fixed answer. It copies factors 0 and 2 into its first row so that the test
// can see which factors reached it, and its return value is the number of rows filled.
int TwoRows(const double* factors, const int* kinds, const RaftCombinationValues&, const StandardOptionRec&,
            LoadZhuHeItem* rows, int capacity) {
  EXPECT_GE(capacity, 2);
  EXPECT_EQ(kinds[0], 1);
  rows[0].XiShu1[0] = factors[0];
  rows[0].XiShu1[1] = factors[2];
  rows[0].nType = 2;
  rows[1].XiShu1[0] = 1.0;
  rows[1].nType = 1;
  return 2;
}

TEST_F(UpperLoads, GeneratedCombinationsFillThePreliminaryTable) {
  // GenerateCombinationCoefficients takes no context, so the mode is set on the global import and
  // not on ctx.
  g_UpperImport.mode = 1;
  SetLoadCombinationGenerators({&TwoRows, &TwoRows, &TwoRows});
  EXPECT_EQ(GenerateCombinationCoefficients(), 2);
  // Generators are global; they are taken out again so that the last call here, and later tests,
  // find none.
  SetLoadCombinationGenerators({});
  EXPECT_EQ(g_PreCalLoadComb.count, 2);
  EXPECT_FLOAT_EQ(g_PreCalLoadComb.rows[0].XiShu1[0], 1.35f);  // the default factors dBlp0,
  EXPECT_FLOAT_EQ(g_PreCalLoadComb.rows[0].XiShu1[1], 1.5f);  // dBlp2 under the reliability standard
  EXPECT_EQ(g_PreCalLoadComb.rows[1].nType, 1);
  EXPECT_EQ(GenerateCombinationCoefficients(), 0);  // no generator: empty
}

TEST(UserCaseRegisterText, MergeFlagsReadAndWritten) {
  int flags[UserCaseRegister::kCasesPerKind];
  // The array starts uninitialised, so the zero in flags[3] shows that entries past the end of the
  // text are written too.
  ParseMergeFlags(L"1,0,1", flags);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 0);
  EXPECT_EQ(flags[2], 1);
  EXPECT_EQ(flags[3], 0);
  EXPECT_EQ(FormatMergeFlags(flags, 3), L"1,0,1");
  // No flags are written as the word NULL, and reading that word back clears the flags.
  EXPECT_EQ(FormatMergeFlags(flags, 0), L"NULL");
  ParseMergeFlags(L"NULL", flags);
  EXPECT_EQ(flags[0], 0);
}

}  // namespace upper_loads_test

namespace upper_loads_test {

TEST_F(UpperLoads, RegisterReadBackFromParaNumsAndZiDingYiName) {
  const std::string db = dir.native() + "/m.mdb";
  std::filesystem::copy_file(VezaBinDir() + "/qeljc/ZIZAZEDU.mdb", db);
  zorDAODatabase d;
  ASSERT_TRUE(d.Open(dir.win(L"m.mdb").c_str()));
  ASSERT_TRUE(d.Execute(L"update ParaNums set cMark_Dead = '1,0,1', cMark_Live = 'NULL', Mark_Soil_Use = 1, "
                        L"Mark_Water_Have = 1, Nums_Points_All = 9, Nums_Grid_Line = 12, Nums_Grid_Arc = 3"));
  // Rows that came with the copied database would add to the counts checked below.
  ASSERT_TRUE(d.Execute(L"delete from ZiDingYi_Name"));
  ASSERT_TRUE(d.Execute(L"insert into ZiDingYi_Name (nType, cName) values (0, '装修'), (0, '设备'), (2, '风A'), (8, '侧土')"));
  zorDAORecordset rs(&d);
  ParaNumsCounts counts;
  // One call fills both the global register and the counts. Names are grouped by nType and keep
  // their row order, so the second row of type 0 is names[0][1]; the grid total is 12 + 3 = 15.
  ASSERT_TRUE(ReadCalParaNums(rs, &counts));
  EXPECT_EQ(g_UserCases.counts[0], 2);
  EXPECT_EQ(g_UserCases.counts[2], 1);
  EXPECT_EQ(g_UserCases.counts[8], 1);
  EXPECT_EQ(g_UserCases.names[0][1], L"设备");
  EXPECT_EQ(g_UserCases.names[2][0], L"风A");
  EXPECT_EQ(g_UserCases.deadMerge[0], 1);
  EXPECT_EQ(g_UserCases.deadMerge[1], 0);
  EXPECT_EQ(g_UserCases.deadMerge[2], 1);
  EXPECT_EQ(g_UserCases.liveMerge[0], 0);
  EXPECT_EQ(g_UserCases.Mark_Soil_Use, 1);
  EXPECT_EQ(g_UserCases.Mark_Water_Have, 1);
  EXPECT_EQ(counts.nodes, 9);
  EXPECT_EQ(counts.gridTotal(), 15);
  d.Close();
}

}  // namespace upper_loads_test
