// Column-wall sets of a footing and the rigid-footing rule of IsFea.
#include <gtest/gtest.h>

#include "fea/CFsbModel.h"
#include "analysis/model/ModelFixture.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CWallSpan.h"
#include "model/CZivNode.h"

namespace {

// Builds a small model around one footing and checks how columns and wall chains are grouped into
// sets, when IsFea answers 0, and what the step functions do without a definition. SetUp adds one
// column, wall and footing definition, which the helpers refer to as index 0. Node, Column, Wall
// and Span append to the model and return the new index, so nodes come before walls and walls
// before spans. A test then puts those indices into the footing's lists and calls
// BuildColumnWallSets before it looks at the sets.
class DujiRelations : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* def = new CColumnDef();
    def->B = def->H = 500;
    def->k = 1;
    def->b = def->h = 500;
    def->sect.SetShapeValue(1, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0);
    M().m_aColumnDef.Add(def);
    auto* wallDef = new CShearWallDef();
    wallDef->lW = 300;
    M().m_aShearWallDef.Add(wallDef);
    auto* d = new CDujiDef();
    d->m_nKind = 2;
    d->m_nSteps = 1;
    d->m_dS[0] = d->m_dB[0] = 8000;
    d->m_dH[0] = 800;
    M().m_aDujiDef.Add(d);
    f = new CDuji();
    f->m_nIndex = 0;
    f->m_nNode = Node(0, 0);
    f->m_nDef = 0;
    M().m_aDuji.Add(f);
    // Comes last, once the node and definition that the footing names by index are in the model.
    f->CalcuDujiPos(*g_pCurModel);
  }
  CBaseModel& M() { return s.M(); }
  int Node(double x, double y) {
    auto* n = new CZivNode();
    // The index is the array size before the Add, so it equals the node's position in the array;
    // the lookups by index in Wall rely on that.
    n->SetIndex(static_cast<int>(M().m_aZivNode.GetSize()));
    n->SetPos(x, y, 0);
    M().m_aZivNode.Add(n);
    return n->GetIndex();
  }
  int Column(double x, double y) {
    auto* c = new CColumn();
    c->m_nIndex = static_cast<int>(M().m_aColumn.GetSize());
    c->m_nDef = 0;
    c->m_nZivNode = Node(x, y);
    c->m_pt = c->m_ptCenter = gePoint2d(x, y);
    M().m_aColumn.Add(c);
    return c->m_nIndex;
  }
  int Wall(int a, int b) {
    auto* w = new CShearWall();
    w->m_nIndex = static_cast<int>(M().m_aShearWall.GetSize());
    w->m_nDef = 0;
    w->nbg = a;
    w->ned = b;
    w->m_bLine = 1;
    w->m_line.Set(M().m_aZivNode[a]->GetPos().To2d(), M().m_aZivNode[b]->GetPos().To2d());
    M().m_aShearWall.Add(w);
    // The wall knows its nodes through nbg and ned; this records the other direction, so the wall
    // can also be found from either end.
    M().m_aZivNode[a]->AddWallToNode(w->m_nIndex);
    M().m_aZivNode[b]->AddWallToNode(w->m_nIndex);
    return w->m_nIndex;
  }
  int Span(std::vector<int> walls) {
    auto* sp = new CWallSpan();
    sp->m_nIndex = static_cast<int>(M().m_aWallSpan.GetSize());
    sp->m_aWall = std::move(walls);
    M().m_aWallSpan.Add(sp);
    return sp->m_nIndex;
  }
  MainModelScope s;
  CDuji* f = nullptr;
};

TEST_F(DujiRelations, ChainsJoinedByAThirdMergeIntoOneSet) {
  const int a = Node(-3000, 1000), b = Node(-1000, 1000), c = Node(1000, 1000), e = Node(3000, 1000);
  f->m_aWallSpanIn.Add(Span({Wall(a, b)}));
  f->m_aWallSpanIn.Add(Span({Wall(c, e)}));
  f->m_aWallSpanIn.Add(Span({Wall(b, c)}));  // links the first two
  const int far1 = Node(-3000, -3000), far2 = Node(-2000, -3000);
  f->m_aWallSpanCross.Add(Span({Wall(far1, far2)}));  // separate, crossing: set 1
  f->m_aColumn.Add(Column(3000, -3000));                // set 4 (3 was merged away)
  // The crossing chain takes number 1, a-b takes 2 and c-e takes 3. Then b-c touches both, set 3
  // goes into set 2, and the column gets the next number, 4.
  f->BuildColumnWallSets(M());
  // Crossing chains come first: set 1 is the separate chain; the three inside chains end in set 2.
  ASSERT_EQ(f->m_mapColWallSet.size(), 3u);
  // The keys are 1, 2 and 4: a merge leaves a gap, so code that uses the map must not count from 1
  // to its size.
  ASSERT_EQ(f->m_mapColWallSet.count(2), 1u);
  EXPECT_EQ(f->m_mapColWallSet.count(3), 0u);
  EXPECT_EQ(f->m_mapColWallSet.at(4).m_aColumn.size(), 1u);
  const ColumnWallSet& joined = f->m_mapColWallSet.at(2);
  EXPECT_EQ(joined.m_aSpan.size(), 3u);
  // The flags run parallel to m_aSpan: 1 for a chain inside the footing, 0 for one that crosses
  // it.
  EXPECT_EQ(joined.m_aSpanFlag, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(f->m_mapColWallSet.begin()->second.m_aSpanFlag, (std::vector<int>{0}));
}

TEST_F(DujiRelations, ColumnsApartOrOverlapping) {
  // The centres are 4000 apart and the columns 500 wide, so nothing joins them.
  f->m_aColumn.Add(Column(-2000, 0));
  f->m_aColumn.Add(Column(2000, 0));
  f->BuildColumnWallSets(M());
  EXPECT_EQ(f->m_mapColWallSet.size(), 2u);
  // A column at the end node of a wall joins the wall's set.
  f->m_aColumn.RemoveAll();
  const int col = Column(1000, 2000);
  // The wall ends on the column's own node, not on a second node at the same point.
  f->m_aWallSpanIn.Add(Span({Wall(Node(-1000, 2000), M().m_aColumn[col]->m_nZivNode)}));
  f->m_aColumn.Add(col);
  f->BuildColumnWallSets(M());
  // One set, although the previous build left two: a rebuild starts from an empty map.
  ASSERT_EQ(f->m_mapColWallSet.size(), 1u);
  EXPECT_EQ(f->m_mapColWallSet.begin()->second.m_aColumn, (std::vector<int>{col}));
}

// Changes one condition at a time, and the option bit stays set once switched on. The answer 0
// comes from the rigid rule until the last step, where m_bFeaPlate itself is off.
TEST_F(DujiRelations, RigidRuleOfIsFea) {
  f->m_aColumn.Add(Column(0, 500));
  f->BuildColumnWallSets(M());
  f->m_bFeaPlate = 1;
  f->m_nRegion = 0;
  EXPECT_EQ(f->IsFea(M()), 1);  // option off
  M().m_pCalPara->nCalOption |= 0x10000;
  EXPECT_EQ(f->IsFea(M()), 0);  // one fully flagged set in a region
  f->m_nRegion = -1;
  EXPECT_EQ(f->IsFea(M()), 1);
  // Back in a region, so the beam alone accounts for the next answer of 1.
  f->m_nRegion = 0;
  M().m_aDiliang.Add(new CDiliang());
  M().m_aZivNode[f->m_nNode]->GetElemOnNode()->AddDiliang(0);  // a foundation beam inside
  EXPECT_EQ(f->IsFea(M()), 1);
  f->m_bFeaPlate = 0;
  EXPECT_EQ(f->IsFea(M()), 0);
}

}  // namespace

TEST_F(DujiRelations, FootingWithoutDefinitionHasNoStepPlates) {
  std::vector<std::vector<CFeaPlate*>> steps(3);
  std::vector<gePolygon2d> outlines(2);
  // One index below the range and one past the single definition.
  for (int def : {-1, 7}) {
    f->m_nDef = def;
    EXPECT_EQ(f->AssignFsbPlatesToSteps(*g_pCurModel, g_pFsbModel, steps), 0) << def;
    EXPECT_EQ(f->GetStepOutlines(*g_pCurModel, outlines), 0) << def;
    // The vector came in with two entries, so a failed call must empty it and not just return 0.
    EXPECT_TRUE(outlines.empty());
  }
  f->m_nDef = 0;
  EXPECT_EQ(f->AssignFsbPlatesToSteps(*g_pCurModel, g_pFsbModel, steps), 1);
  // Cut from the three entries passed in to the definition's one step.
  EXPECT_EQ(steps.size(), 1u);
}
