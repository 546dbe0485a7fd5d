// Drawn lines become nodes and grid lines: crossings split the added lines, superstructure lines
// stay whole, ends within 50 mm of a node end on it, repeated and degenerate lines make nothing, a
// node passed by a new line splits it.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <set>
#include <utility>
#include <vector>

#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/GridNetwork.h"
#include "entities/MemberKinds.h"
#include "entities/TmpGrid.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace grid_network_test {

// These tests check how drawn plan lines become a network of nodes and grid lines. A test draws
// lines into the temporary grid or places superstructure nodes and lines directly, then runs the
// conversion, and only afterwards reads the counts, plan ends and links. Nodes are member group 1
// and grid lines group 2. The working database and the current drawing are shared by the whole
// process, so the fixture clears them before and after each test.
class GridNetwork : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    ClearNodeElevations();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  static void Draw(double x0, double y0, double x1, double y1) {
    w3nDbLine line;
    line.SetStartVertex({x0, y0, 0});
    line.SetEndVertex({x1, y1, 0});
    ConvertLineToGrid(line);
  }
  // Temporary lines are found by type over the whole database: the cast gives null for a block of
  // another type, which adds 0.
  static int TmpGridLines() {
    w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
    int n = 0;
    for (const w3nUniqueID& id : db->BlockIds()) n += dynamic_cast<const V_qelTmpGridLine*>(db->GetBlock(id)) ? 1 : 0;
    return n;
  }
  static w3nUniqueID SuperNode(double x, double y) {
    auto* n = new V_qelAppNode;
    n->rec.x = x;
    n->rec.y = y;
    w3nUniqueID id;
    AddEntityByKind(1, n, id, 1);
    return id;
  }
  // The line goes into the database before its ends are set, so it already has an id when it is
  // tied to its nodes. The pointer is returned so that a test can still change the record, as the
  // duplicate check does with jcAdd.
  static V_qelAppNet* SuperLine(const w3nUniqueID& a, const w3nUniqueID& b) {
    auto* g = new V_qelAppNet;
    w3nUniqueID id;
    AddEntityByKind(2, g, id, 1);
    g->SetEndNodes(a, b, 0);
    g->rec.jcAdd = 0;
    return g;
  }
  static int Nodes() { return GetGroupCount(1); }
  static int Lines() { return GetGroupCount(2); }
  // Plan ends of every grid line, start first.
  static std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> Segments() {
    // A set merges grid lines with equal ends, so count() gives 0 or 1 and a duplicate shows only
    // in Lines(). Direction matters: a line stored from right to left is a different entry.
    std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> s;
    for (const w3nUniqueID& id : GetMemberGroup(2)->Members()) {
      const auto* g = BlockAs<V_qelAppNet>(id);
      const auto* a = BlockAs<V_qelAppNode>(g->rec.idStart);
      const auto* b = BlockAs<V_qelAppNode>(g->rec.idEnd);
      s.insert({{a->rec.x, a->rec.y}, {b->rec.x, b->rec.y}});
    }
    return s;
  }
};

TEST_F(GridNetwork, PointsWithinFiftyMillimetresAreOnePoint) {
  // The distance is taken per axis, not along the diagonal: these points are about 70.6 mm apart
  // yet coincide, because 49.9 is below 50 in both x and y. Exactly 50 on one axis is already too
  // far.
  EXPECT_TRUE(PointsCoincide({0, 0}, {49.9, -49.9}));
  EXPECT_FALSE(PointsCoincide({0, 0}, {50, 0}));
  EXPECT_FALSE(PointsCoincide({0, 0}, {0, -50}));
}

TEST_F(GridNetwork, SixLinesOfAThreeByThreeGridGiveNineNodesAndTwelveGridLines) {
  // Three upright and three level lines meet in 3 × 3 = 9 points, and each of the 6 lines is cut
  // into 2 bays, giving 12 grid lines.
  for (double c : {0.0, 6000.0, 12000.0}) {
    Draw(c, 12000, c, 0);  // drawn downwards: stored upwards
    Draw(12000, c, 0, c);  // drawn right to left: stored left to right
  }
  ConvertTmpGridToNet();
  std::cout << "network.nodes = " << Nodes() << "\n" << "network.grid_lines = " << Lines() << "\n";
  EXPECT_EQ(Nodes(), 9);
  EXPECT_EQ(Lines(), 12);
  for (const auto& [a, b] : Segments()) {
    // A stored line starts at the end with the smaller x, or with the smaller y where x is equal.
    EXPECT_TRUE(a.first < b.first || (a.first == b.first && a.second < b.second));
    EXPECT_DOUBLE_EQ(std::abs(b.first - a.first) + std::abs(b.second - a.second), 6000.0);  // one bay each
  }
  // Every node links the grid lines that end on it: 4 corners of 2, 4 edges of 3, 1 centre of 4.
  std::multiset<std::size_t> links;
  for (const w3nUniqueID& id : GetMemberGroup(1)->Members())
    links.insert(BlockAs<V_qelAppNode>(id)->links.GetLinkedIds().size());
  // The links add up to 4 × 2 + 4 × 3 + 4 = 24, two for each of the 12 grid lines.
  EXPECT_EQ(links, (std::multiset<std::size_t>{2, 2, 2, 2, 3, 3, 3, 3, 4}));
  EXPECT_EQ(TmpGridLines(), 0);
}

TEST_F(GridNetwork, TheSameLineTwiceIsOneGridLine) {
  Draw(0, 0, 6000, 0);
  Draw(6000, 0, 0, 0);
  ConvertTmpGridToNet();
  // The first two lines are duplicates within one conversion; this one repeats a line already in
  // the network.
  Draw(0, 0, 6000, 0);
  ConvertTmpGridToNet();
  EXPECT_EQ(Nodes(), 2);
  EXPECT_EQ(Lines(), 1);
}

TEST_F(GridNetwork, ACrossingOfASuperstructureLineSplitsOnlyTheNewLine) {
  SuperLine(SuperNode(0, 0), SuperNode(0, 12000));
  Draw(-6000, 6000, 6000, 6000);
  ConvertTmpGridToNet();
  // Two superstructure nodes, two drawn ends and the crossing make 5 nodes; the whole
  // superstructure line and two halves of the new one make 3 lines.
  EXPECT_EQ(Nodes(), 5);
  EXPECT_EQ(Lines(), 3);
  EXPECT_EQ(Segments().count({{0, 0}, {0, 12000}}), 1u);
  EXPECT_EQ(Segments().count({{-6000, 6000}, {0, 6000}}), 1u);
  EXPECT_EQ(Segments().count({{0, 6000}, {6000, 6000}}), 1u);
}

TEST_F(GridNetwork, ACrossingOfAnAddedLineSplitsBoth) {
  Draw(0, 0, 0, 12000);
  ConvertTmpGridToNet();
  Draw(-6000, 6000, 6000, 6000);
  ConvertTmpGridToNet();
  EXPECT_EQ(Nodes(), 5);
  EXPECT_EQ(Lines(), 4);
  EXPECT_EQ(Segments().count({{0, 0}, {0, 6000}}), 1u);
  EXPECT_EQ(Segments().count({{0, 6000}, {0, 12000}}), 1u);
}

TEST_F(GridNetwork, ACrossedAddedLineHandsItsBeamToBothPieces) {
  Draw(0, 0, 0, 12000);
  ConvertTmpGridToNet();
  ASSERT_EQ(Lines(), 1);
  auto* line = BlockAs<V_qelAppNet>(GetMemberGroup(2)->Members()[0]);
  auto* beam = new V_qelAppFBeam;
  // Beam and line refer to each other, so both directions are set by hand: the beam's record names
  // the line and its end nodes, and the line gets the beam's id once the database has given one.
  beam->rec.idGrid = line->Getid();
  beam->rec.idStart = line->rec.idStart;
  beam->rec.idEnd = line->rec.idEnd;
  beam->rec.ec = 120;
  w3nUniqueID beamId;
  AddEntityByKind(128, beam, beamId, 1);
  line->AddLinkedId(beamId);
  Draw(-6000, 6000, 6000, 6000);
  ConvertTmpGridToNet();
  EXPECT_EQ(Lines(), 4);
  // The original beam went with its line; each piece of the crossed line carries a copy of it.
  EXPECT_EQ(BlockAs<V_qelAppFBeam>(beamId), nullptr);
  // Of the 4 grid lines only the two halves of the crossed one carry a beam; the halves of the new
  // line have none.
  ASSERT_EQ(GetGroupCount(128), 2);
  for (const w3nUniqueID& id : GetMemberGroup(128)->Members()) {
    const auto* b = BlockAs<V_qelAppFBeam>(id);
    const auto* g = BlockAs<V_qelAppNet>(b->rec.idGrid);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(b->rec.idStart, g->rec.idStart);
    EXPECT_EQ(b->rec.idEnd, g->rec.idEnd);
    EXPECT_EQ(b->rec.ec, 120);
    EXPECT_EQ(g->FindLinkedMember(128), b);
    const auto* a = BlockAs<V_qelAppNode>(g->rec.idStart);
    const auto* e = BlockAs<V_qelAppNode>(g->rec.idEnd);
    EXPECT_DOUBLE_EQ(std::abs(e->rec.y - a->rec.y), 6000.0);  // half of the 12 m line
    EXPECT_EQ(a->rec.x, 0.0);
  }
}

TEST_F(GridNetwork, EndsWithinFiftyMillimetresOfANodeEndOnIt) {
  const w3nUniqueID n = SuperNode(0, 0);
  BlockAs<V_qelAppNode>(n)->rec.z = 300;  // whatever the node's elevation
  // Both offsets, 30 and 49, are below 50, so the start falls on the node although the line is
  // drawn at elevation 0 and the node lies at 300.
  Draw(30, -49, 5000, 0);
  ConvertTmpGridToNet();
  EXPECT_EQ(Nodes(), 2);
  ASSERT_EQ(Lines(), 1);
  EXPECT_EQ(BlockAs<V_qelAppNet>(GetMemberGroup(2)->Members()[0])->rec.idStart, n);
}

TEST_F(GridNetwork, ALineWhoseEndsFallOnOneNodeIsRefused) {
  SuperNode(0, 0);
  // Both ends lie within 50 mm of (0, 0) on each axis, so the line would start and end on the same
  // node.
  Draw(10, 10, 40, -30);
  ConvertTmpGridToNet();
  EXPECT_EQ(Nodes(), 1);
  EXPECT_EQ(Lines(), 0);
}

TEST_F(GridNetwork, ALineOverPartOfAnAddedLineIsErasedOnceAndSplitsIt) {
  Draw(0, 0, 12000, 0);
  ConvertTmpGridToNet();
  // Lies inside the first line and is also crossed by a third line: twice a reason to erase it.
  Draw(3000, 0, 9000, 0);
  Draw(6000, -3000, 6000, 3000);
  ConvertTmpGridToNet();
  const auto segs = Segments();
  EXPECT_EQ(segs.count({{3000, 0}, {9000, 0}}), 0u);
  EXPECT_EQ(segs.count({{0, 0}, {3000, 0}}), 1u);
  EXPECT_EQ(segs.count({{9000, 0}, {12000, 0}}), 1u);
  EXPECT_EQ(segs.count({{6000, -3000}, {6000, 0}}), 1u);
  // Each id still listed in the group must lead to a living line.
  for (const w3nUniqueID& id : GetMemberGroup(2)->Members()) EXPECT_NE(BlockAs<V_qelAppNet>(id), nullptr);
}

TEST_F(GridNetwork, ANewLineThroughANodeEndsThereAndStartsAgain) {
  SuperNode(3000, 20);
  Draw(0, 0, 6000, 0);
  ConvertTmpGridToNet();
  // The node lies 20 mm off the line, near enough to split it, and no fourth node appears at
  // (3000, 0).
  EXPECT_EQ(Nodes(), 3);
  EXPECT_EQ(Lines(), 2);
}

TEST_F(GridNetwork, DuplicateLinesAndCoincidentNodesAreReportedNotChanged) {
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
  EXPECT_FALSE(CheckDuplicateGridLines());
  const w3nUniqueID a = SuperNode(0, 0), b = SuperNode(6000, 0);
  SuperLine(a, b);
  EXPECT_FALSE(CheckDuplicateGridLines());
  // The two lines differ in jcAdd but share their ends, which is enough to count as duplicates.
  SuperLine(a, b)->rec.jcAdd = 1;
  EXPECT_TRUE(CheckDuplicateGridLines());
  EXPECT_EQ(Lines(), 2);
  SuperNode(6049, 49);
  EXPECT_TRUE(CheckDuplicateNodes());
  // The sink writes to the local log by reference, so it must be replaced before the test returns.
  // An ASSERT placed above this line could return early and leave it pointing at a destroyed
  // vector.
  headless::SetLogSink({});
  bool grid = false, node = false;
  for (const std::wstring& l : log) {
    grid = grid || l.find(L"线 0,JCADD = 0 与线 1,JCADD = 1 重复") != std::wstring::npos;
    node = node || l.find(L"点 1,JCADD = 0 与点 2,JCADD = 0 重复") != std::wstring::npos;
  }
  EXPECT_TRUE(grid);
  EXPECT_TRUE(node);
}

TEST_F(GridNetwork, ClearingTheAddedNetworkKeepsTheSuperstructureAndLinesWithMembers) {
  SuperLine(SuperNode(0, 0), SuperNode(0, 12000));
  Draw(-6000, 6000, 6000, 6000);
  Draw(-6000, 9000, 6000, 9000);
  ConvertTmpGridToNet();
  ASSERT_EQ(Lines(), 5);
  // A member on one added piece keeps it and its nodes.
  const w3nUniqueID carried = FindGridLineByEnds(FindNodeAtPoint({-6000, 9000})->Getid(), FindNodeAtPoint({0, 9000})->Getid());
  ASSERT_FALSE(carried.IsErr());
  // The linked id belongs to no member made here; the link alone is enough to keep the line.
  BlockAs<V_qelAppNet>(carried)->AddLinkedId(w3nUniqueID(999999));
  ClearAddedNetwork();
  EXPECT_EQ(Lines(), 2);
  EXPECT_EQ(Nodes(), 4);  // the two superstructure nodes and the carried line's
  EXPECT_NE(FindNodeAtPoint({0, 9000}), nullptr);
  EXPECT_EQ(FindNodeAtPoint({6000, 6000}), nullptr);
}

TEST_F(GridNetwork, FormNodeCommandConvertsTheTemporaryGrid) {
  Draw(0, 0, 6000, 0);
  // The command runs the conversion itself, so no separate call is needed.
  FormNodeCommand();
  EXPECT_EQ(Lines(), 1);
}

}  // namespace grid_network_test
