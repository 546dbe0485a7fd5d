// Rigid groups and beam lines of foundation beams.
#include "DiliangFixture.h"
#include "members/diliang/DiliangSteps.h"
#include "members/pile/CPile.h"
#include "model/CZivPoly.h"

namespace {

using DiliangGroups = DiliangModel;

TEST_F(DiliangGroups, BeamsSharingANodeFormOneGroupCrossingBeamsTwo) {
  Def(500, 1000);
  const int ax = Axis(), ay = Axis();
  // An L of two beams meeting at node 1, and a beam crossing the first without a shared node.
  const int n0 = Node(0, 0), n1 = Node(6000, 0), n2 = Node(6000, 6000);
  Beam(n0, n1, ax);
  Beam(n1, n2, ay);
  Beam(Node(3000, -3000), Node(3000, 3000), ay);
  BuildDiliangGroups(M());
  ASSERT_EQ(M().m_aDiliangGroup.GetSize(), 2);
  const CDiliangGroup& g0 = *M().m_aDiliangGroup[0];
  EXPECT_EQ(g0.m_aDiliang.GetSize(), 2);
  EXPECT_EQ(g0.m_aZivNode.GetSize(), 3);
  // The group number is stored as a bitwise complement, so group 0 reads -1 and group 1 reads -2.
  // A negative value therefore means a group, while the next test expects a polygon's number
  // stored as it is.
  EXPECT_EQ(M().m_aDiliang[0]->m_nGroup, ~0);
  EXPECT_EQ(M().m_aDiliang[1]->m_nGroup, ~0);
  EXPECT_EQ(M().m_aDiliang[2]->m_nGroup, ~1);
  // Each beam has one element here, so element 2 belongs to beam 2 and carries the same
  // complement.
  EXPECT_EQ(M().m_aFeaBeam[2]->m_nRegion, ~1);
  // Area-weighted centre of the L: two 6 m × 1 m elements.
  EXPECT_NEAR(g0.m_ptCenter.x, 4500.0, 1e-6);
  // The element midpoints are (3000, 0) and (6000, 3000) with equal areas, so x = (3000 + 6000) /
  // 2 and y = (0 + 3000) / 2.
  EXPECT_NEAR(g0.m_ptCenter.y, 1500.0, 1e-6);
  EXPECT_NEAR(g0.m_dArea, 1.2e7, 1e-3);
}

TEST_F(DiliangGroups, GroupWithoutElementsIsDroppedAndItsNumberReused) {
  Def(500, 1000);
  const int ax = Axis();
  Beam(Node(0, 0), Node(6000, 0), ax, 0, 0);  // no beam elements
  Beam(Node(0, 9000), Node(6000, 9000), ax);
  auto* pile = new CPile();
  pile->m_pt = gePoint2d(3000, 0);
  M().m_aPile.Add(pile);
  // The pile is tied to the first beam through this list of pile indices; both are expected to end
  // with the same number.
  M().m_aDiliang[0]->m_aPile.Add(0);
  auto* poly = new CZivPoly();
  // The number 7 differs from the polygon's array position 0, so the checks below can tell which
  // of the two was stored.
  poly->m_nIndex = 7;
  // The rectangle encloses the first beam and its pile at y = 0, but not the second beam at y =
  // 9000.
  for (auto [x, y] : {std::pair{-100.0, -100.0}, {6100.0, -100.0}, {6100.0, 100.0}, {-100.0, 100.0}})
    poly->m_poly.AddVertex(gePoint2d(x, y));
  M().m_aZivPoly.Add(poly);
  BuildDiliangGroups(M());
  ASSERT_EQ(M().m_aDiliangGroup.GetSize(), 1);
  EXPECT_EQ(M().m_aDiliangGroup[0]->m_nIndex, 0);
  EXPECT_EQ(M().m_aDiliang[1]->m_nGroup, ~0);
  // What stayed outside takes the number of the polygon holding it.
  EXPECT_EQ(M().m_aDiliang[0]->m_nGroup, 7);
  EXPECT_EQ(pile->m_nRegion, 7);
}

TEST(DiliangLines, CollinearSmoothBeamsFormOneLineAColumnSplitsIt) {
  struct Case {
    const char* name;
    bool column;
    bool otherDef;
    double elevation;
    // Expected line count: a break at node 1 gives 1 + 2 beams, hence 2 lines; a differing middle
    // beam breaks at both its ends, hence 3.
    int lines;
  } cases[] = {{"smooth", false, false, 0.0, 1},
               {"column at node 1", true, false, 0.0, 2},
               {"middle beam of another definition", false, true, 0.0, 3},
               {"middle beam 1e-5 m lower", false, false, 1e-5, 3}};
  for (const Case& c : cases) {
    DiliangScene t;
    t.Def(500, 1000);
    t.Def(600, 1000);
    const int ax = t.Axis();
    const int n0 = t.Node(0, 0), n1 = t.Node(5000, 0), n2 = t.Node(10000, 0), n3 = t.Node(15000, 0);
    t.Beam(n0, n1, ax);
    t.Beam(n1, n2, ax, c.otherDef ? 1 : 0);
    t.Beam(n2, n3, ax);
    t.M().m_aDiliang[1]->m_dBotElevat = c.elevation;
    // Only the node's column list is filled; the scene holds no column object with index 0.
    if (c.column) t.M().m_aZivNode[n1]->AddColumnToNode(0);
    BuildDiliangMacros(t.M());
    EXPECT_EQ(t.M().m_aDiliangMacro.GetSize(), c.lines) << c.name;
    if (c.lines == 1 && t.M().m_aDiliangMacro.GetSize() == 1) {
      const CDiliangMacro& l = *t.M().m_aDiliangMacro[0];
      EXPECT_EQ(l.m_aDiliang.GetSize(), 3);
      EXPECT_EQ(l.m_nNodeBg, n0);
      EXPECT_EQ(l.m_nNodeEd, n3);
    }
  }
}

TEST_F(DiliangGroups, OverhangsBecomeLinesOfTheirOwn) {
  Def(500, 1000);
  const int ax = Axis();
  Beam(Node(0, 0), Node(5000, 0), ax);

  M().m_aDiliang[0]->fl_njl = 500.0;
  M().m_aDiliang[0]->fl_njr = 300.0;
  BuildDiliangMacros(M());
  ASSERT_EQ(M().m_aDiliangMacro.GetSize(), 3);
  // Start, end and overhang flag, with positions as fractions of the 5000 mm beam: 500 / 5000 =
  // 0.1 and 1 − 300 / 5000 = 0.94. The order matters: the right overhang comes first, then the
  // left, then the span between them.
  const double expect[3][3] = {{0.94, 1.0, 1}, {0.0, 0.1, 1}, {0.1, 0.94, 0}};
  for (int i = 0; i < 3; ++i) {
    const CDiliangMacro& l = *M().m_aDiliangMacro[i];
    EXPECT_NEAR(l.m_dStart, expect[i][0], 1e-12) << i;
    EXPECT_NEAR(l.m_dEnd, expect[i][1], 1e-12) << i;
    EXPECT_EQ(l.m_bOverhang, static_cast<int>(expect[i][2])) << i;
    EXPECT_EQ(l.m_nIndex, i);
  }
}

TEST_F(DiliangGroups, RingOfThroughNodesGivesNoLine) {
  Def(500, 1000);
  // Two beams between the same two nodes on one axis: both nodes are through nodes.
  const int ax = Axis();
  const int a = Node(0, 0), b = Node(5000, 0);
  Beam(a, b, ax);
  // The second beam runs back from b to a, closing the ring, so neither node offers an end where a
  // line could start.
  Beam(b, a, ax);
  BuildDiliangMacros(M());
  EXPECT_EQ(M().m_aDiliangMacro.GetSize(), 0);
}

}  // namespace

namespace {

TEST_F(DiliangGroups, HaunchTextKeepsItsCompleteRecords) {
  Def(500, 1000);
  const int a = Node(0, 0), b = Node(6000, 0);
  CDiliang& d = *M().m_aDiliang[Beam(a, b, Axis())];
  struct Case {
    const wchar_t* text;
    // Counts single values, not records: a record has 8, so of 11 values the last 3 are dropped,
    // and 3 alone leave nothing.
    INT_PTR kept;
  } cases[] = {{L"1,0,1000,200,0,0,0,0", 8}, {L"1,0,1000,200,0,0,0,0,2,1,500", 8}, {L"1,0,1000", 0}, {L"", 0}};
  for (const Case& c : cases) {
    // The same beam takes every text in turn, so each call must replace the earlier values; the
    // third case expects 0 after 8.
    d.SetStrY(c.text);
    EXPECT_EQ(d.m_aRecord.GetSize(), c.kept);
  }
  // The complete record still gives the haunch at the start node: 1000 mm long, 200 mm deeper.
  d.SetStrY(L"1,0,1000,200,0,0,0,0,2,1,500");
  int n = 0;
  double x[CDiliang::kMaxHaunchStations], w[CDiliang::kMaxHaunchStations], h[CDiliang::kMaxHaunchStations];
  d.GetHaunchStations(M(), n, x, w, h);
  ASSERT_EQ(n, 3);
  // Depth at the start is 1000 + 200 = 1200 mm; stations are fractions of the 6000 mm length, so
  // the haunch ends at 1/6.
  EXPECT_NEAR(h[0], 1200.0, 1e-9);
  EXPECT_NEAR(x[1], 1000.0 / 6000.0, 1e-9);
}

}  // namespace
