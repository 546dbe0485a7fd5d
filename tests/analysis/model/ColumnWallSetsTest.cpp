// Column-and-wall sets of a cap or footing: outlines, flags, the one-sided merge, span ends.
#include <gtest/gtest.h>

#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CWallSpan.h"
#include "model/CZivNode.h"
#include "model/ColumnWallSets.h"
#include "ModelFixture.h"

namespace {

class ColumnWallSets : public ::testing::Test {
 protected:
  // Both definitions land in slot 0 of the fresh model, which is the index that Column and Wall
  // write into m_nDef. Columns are 500 × 500 and walls 300 thick.
  void SetUp() override {
    CColumnDef* def = new CColumnDef();
    def->B = def->H = 500;
    def->k = 1;
    def->b = def->h = 500;
    def->sect.SetShapeValue(1, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0);
    M().m_aColumnDef.Add(def);
    CShearWallDef* wallDef = new CShearWallDef();
    wallDef->lW = 300;
    M().m_aShearWallDef.Add(wallDef);
  }
  CBaseModel& M() { return s.M(); }
  int Node(double x, double y) {
    CZivNode* n = new CZivNode();
    n->SetIndex(static_cast<int>(M().m_aZivNode.GetSize()));
    n->SetPos(x, y, 0);
    M().m_aZivNode.Add(n);
    return n->GetIndex();
  }
  int Column(double x, double y) {
    CColumn* c = new CColumn();
    c->m_nIndex = static_cast<int>(M().m_aColumn.GetSize());
    c->m_nDef = 0;
    c->m_nZivNode = Node(x, y);
    // The position is written directly instead of being computed from node and eccentricity, so
    // both points must be set here. The column is not entered at its node either: the sets name
    // their columns by index.
    c->m_pt = c->m_ptCenter = gePoint2d(x, y);
    M().m_aColumn.Add(c);
    return c->m_nIndex;
  }
  // Wall from node a to node b.
  int Wall(int a, int b) {
    // The wall is entered at both end nodes, and its axis is copied from their positions. Moving a
    // node afterwards would leave the axis behind.
    CShearWall* w = new CShearWall();
    w->m_nIndex = static_cast<int>(M().m_aShearWall.GetSize());
    w->m_nDef = 0;
    w->nbg = a;
    w->ned = b;
    w->m_bLine = 1;
    w->m_line.Set(M().m_aZivNode[a]->GetPos().To2d(), M().m_aZivNode[b]->GetPos().To2d());
    M().m_aShearWall.Add(w);
    M().m_aZivNode[a]->AddWallToNode(w->m_nIndex);
    M().m_aZivNode[b]->AddWallToNode(w->m_nIndex);
    return w->m_nIndex;
  }
  int Span(std::vector<int> walls) {
    // This local s hides the fixture's scope of the same name. M() still reaches the scope, since
    // it is a member function with its own lookup.
    CWallSpan* s = new CWallSpan();
    s->m_nIndex = static_cast<int>(M().m_aWallSpan.GetSize());
    s->m_aWall = std::move(walls);
    M().m_aWallSpan.Add(s);
    return s->m_nIndex;
  }
  static gePolygon2d Square(double half) {
    gePolygon2d p;
    p.AddVertex(gePoint2d(-half, -half));
    p.AddVertex(gePoint2d(half, -half));
    p.AddVertex(gePoint2d(half, half));
    p.AddVertex(gePoint2d(-half, half));
    return p;
  }
  MainModelScope s;
};

TEST_F(ColumnWallSets, ColumnOutlinesAndTheirHull) {
  ColumnWallSet one;
  one.m_aColumn = {Column(0, 0)};
  gePolygon2d out;
  ASSERT_EQ(one.GetOutline(M(), out, nullptr), 1);
  EXPECT_NEAR(out.Area(), 500.0 * 500.0, 1e-6);
  ColumnWallSet two;
  // Index 0 is the column made for the first set, used again here. The hull fills the gap between
  // the two squares, so the area is 2500·500 and not twice 500·500.
  two.m_aColumn = {0, Column(2000, 0)};
  ASSERT_EQ(two.GetOutline(M(), out, nullptr), 1);
  EXPECT_EQ(out.GetCount(), 4);
  EXPECT_NEAR(out.Area(), 2500.0 * 500.0, 1e-6);  // x −250 … 2250, y ±250
}

TEST_F(ColumnWallSets, WallOnTheMemberOrHangingOverIt) {
  const int w = Wall(Node(0, 0), Node(3000, 0));
  ColumnWallSet set;
  set.m_aSpan = {Span({w})};
  // Flag 1 means the span lies on the member: the outline is the bare wall, 3000 × 300, even where
  // it passes the clip square. With flag 0 the clip square joins the hull.
  set.m_aSpanFlag = {1};
  const gePolygon2d clip = Square(1000);
  gePolygon2d out;
  ASSERT_EQ(set.GetOutline(M(), out, &clip), 1);
  EXPECT_NEAR(out.Area(), 3000.0 * 300.0, 1e-6);
  // Only in part on the member: hull of the member square united with the wall, by shoelace
  // (−1000, −1000) (1000, −1000) (3000, −150) (3000, 150) (1000, 1000) (−1000, 1000) = 6.3e6.
  set.m_aSpanFlag = {0};
  ASSERT_EQ(set.GetOutline(M(), out, &clip), 1);
  // The same area in two pieces: the square 2000·2000 = 4.0e6, and to its right a trapezoid with
  // sides 2000 and 300 over a length of 2000, which is 2.3e6.
  EXPECT_NEAR(out.Area(), 6.3e6, 1e-3);
}

TEST_F(ColumnWallSets, NoHullIsTriedAgain) {
  ColumnWallSet set;
  gePolygon2d out;
  EXPECT_EQ(set.GetOutline(M(), out, nullptr), 0);
  EXPECT_EQ(set.GetCachedOutline(M(), nullptr).GetCount(), 0);
  set.m_aColumn = {Column(0, 0), Column(1000, 0)};
  // An empty result is not kept as the cached outline. Otherwise the columns added since the last
  // call would go unnoticed and the count would still be 0.
  EXPECT_EQ(set.GetCachedOutline(M(), nullptr).GetCount(), 4);
}

TEST_F(ColumnWallSets, Flags) {
  ColumnWallSet set;
  // With no spans there is no flag that could fail, so the empty set counts as all flagged. These
  // checks read just the lists of the set, which is why index 0 needs no column or span in the
  // model.
  EXPECT_EQ(set.IsAllFlagged(), 1);
  set.m_aColumn = {0};
  EXPECT_EQ(set.IsSingleFlagged(), 1);
  set.m_aSpan = {0};
  set.m_aSpanFlag = {1};
  EXPECT_EQ(set.IsAllFlagged(), 1);
  // A column and a span together are two members, so the set is no longer single although its flag
  // is set.
  EXPECT_EQ(set.IsSingleFlagged(), 0);
  set.m_aSpanFlag = {0};
  EXPECT_EQ(set.IsAllFlagged(), 0);
}

TEST_F(ColumnWallSets, MergeOnlyWhenTheOtherLiesInThisOne) {
  const int a = Column(0, 0), b = Column(4000, 0), c = Column(2000, 0);
  ColumnWallSet big, small;
  big.m_aColumn = {a, b};
  small.m_aColumn = {c};
  // The refused merge runs on separate sets, so big and small come to the accepted one without an
  // outline from an earlier call.
  ColumnWallSet bigCopy, smallCopy;
  bigCopy.m_aColumn = big.m_aColumn;
  smallCopy.m_aColumn = small.m_aColumn;
  // The test is one-sided. The small outline spans x 1750 … 2250 and cannot contain the big one,
  // −250 … 4250, so nothing is merged even though the two overlap.
  EXPECT_EQ(smallCopy.MergeIfOverlapping(M(), bigCopy, nullptr), 0);
  EXPECT_EQ(smallCopy.m_aColumn.size(), 1u);
  ASSERT_EQ(big.MergeIfOverlapping(M(), small, nullptr), 1);
  EXPECT_EQ(big.m_aColumn, (std::vector<int>{a, b, c}));
  EXPECT_FALSE(big.m_pOutline);  // dropped, made again when asked
  // Merging copies the indices and leaves the other set as it was; removing it is up to the
  // caller.
  EXPECT_EQ(small.m_aColumn.size(), 1u);
  // Span flags not as many as spans: never merged.
  small.m_aSpan = {0};
  EXPECT_EQ(big.MergeIfOverlapping(M(), small, nullptr), 0);
}

TEST_F(ColumnWallSets, SpanEndsWhateverTheDrawingDirection) {
  const int n0 = Node(0, 0), n1 = Node(3000, 0), n2 = Node(6000, 0), n3 = Node(9000, 0);
  struct Row {
    int a1, b1, a2, b2, a3, b3;
  };
  // The rows draw the same chain with all walls forward, with the outer two reversed, and with all
  // reversed. The ends must come from how the walls join, not from a wall's own first node.
  const Row rows[] = {{n0, n1, n1, n2, n2, n3}, {n1, n0, n1, n2, n3, n2}, {n1, n0, n2, n1, n3, n2}};
  for (const Row& r : rows) {
    // Walls and spans start again at index 0 in each row, while the nodes stay. The braced list
    // below is evaluated from left to right, so the walls get indices 0, 1 and 2 in chain order.
    M().m_aShearWall.DeepRemoveAll();
    M().m_aWallSpan.DeepRemoveAll();
    const int span = Span({Wall(r.a1, r.b1), Wall(r.a2, r.b2), Wall(r.a3, r.b3)});
    gePoint2d p;
    // The last argument picks the end: 1 for the start of the chain, 0 for its finish.
    ASSERT_EQ(M().m_aWallSpan[span]->GetEndPoint(M(), p, 1), 1);
    EXPECT_EQ(p.x, 0.0);
    ASSERT_EQ(M().m_aWallSpan[span]->GetEndPoint(M(), p, 0), 1);
    EXPECT_EQ(p.x, 9000.0);
  }
  CWallSpan empty;
  gePoint2d p(5, 5);
  // A span without walls returns 0 and leaves the caller's point untouched.
  EXPECT_EQ(empty.GetEndPoint(M(), p, 1), 0);
  EXPECT_EQ(p.x, 5.0);
}

}  // namespace
