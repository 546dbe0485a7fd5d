// Wall groups, their run length and thickness, the element chain under a wall and nodes added under
// walls whose grid line the edge elements cover only in part.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFsbModel.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "model/CCalPara.h"
#include "model/CBaseMap.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/WallGroups.h"
#include "ModelFixture.h"

namespace {

// The index equals the position in m_aZivNode, and the helpers below take nodes by that number.
CZivNode* Node(CBaseModel& m, double x, double y) {
  CZivNode* n = new CZivNode();
  n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
  n->SetPos(x, y, 0.0);
  m.m_aZivNode.Add(n);
  return n;
}

CZivLine* Line(CBaseModel& m, int from, int to) {
  CZivLine* g = new CZivLine();
  g->SetIndex(static_cast<int>(m.m_aZivLine.GetSize()));
  g->SetBgZivNode(from);
  g->SetEdZivNode(to);
  m.m_aZivLine.Add(g);
  g->CalcuZivLinePos(m);
  return g;
}

// Wall of thickness t and material code on a new grid line from node a to node b.
CShearWall* Wall(CBaseModel& m, int a, int b, int t, int material = 0) {
  // Every wall gets a definition of its own, so thickness and material can differ from wall to
  // wall. Nodes a and b must already exist, since their positions give the wall axis.
  CShearWallDef* def = new CShearWallDef();
  def->lW = t;
  def->m = material;
  m.m_aShearWallDef.Add(def);
  CZivLine* g = Line(m, a, b);
  CShearWall* w = new CShearWall();
  w->m_nIndex = static_cast<int>(m.m_aShearWall.GetSize());
  w->m_nDef = static_cast<int>(m.m_aShearWallDef.GetSize()) - 1;
  w->nbg = a;
  w->ned = b;
  w->ngrid = g->GetIndex();
  w->m_bLine = 1;
  w->m_line.Set(m.m_aZivNode[a]->GetPos().To2d(), m.m_aZivNode[b]->GetPos().To2d());
  m.m_aShearWall.Add(w);
  // The wall is entered at both end nodes and on its grid line. Walls meeting at a node can be
  // found from one another only through these node lists.
  m.m_aZivNode[a]->AddWallToNode(w->m_nIndex);
  m.m_aZivNode[b]->AddWallToNode(w->m_nIndex);
  g->AddWallToGrid(w->m_nIndex);
  return w;
}

std::vector<int> WallIndexes(const CWallGroup& g) {
  std::vector<int> v;
  // GetNext returns the current wall and moves p on, and p becomes null after the last one. The
  // list order is kept because the tests check it.
  for (POSITION p = g.m_listWall.GetHeadPosition(); p != nullptr;) v.push_back(g.m_listWall.GetNext(p)->m_nIndex);
  return v;
}

// Returns the position of the new mesh node in m_aFeaPoint. Calls in sequence on a new model give
// 0, 1, 2 and so on, which the tests use directly in Brim.
int FeaNode(CBaseModel& m, double x, double y) {
  CFeaPoint* p = new CFeaPoint();
  p->m_pos = gePoint3d(x, y, 0.0);
  p->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
  m.m_aFeaPoint.Add(p);
  return p->m_nIndex;
}

// Adds a mesh edge from node a to node b and ties it to a grid line by index. Both nodes must
// exist, as the edge's line is taken from their positions. Region −1 stands for an edge in no
// region.
void Brim(CBaseModel& m, int a, int b, int grid, int region = -1) {
  CFeaBrim* e = new CFeaBrim();
  e->m_nBgNode = a;
  e->m_nEdNode = b;
  e->m_line.Set(m.m_aFeaPoint[a]->GetCenterPoint2D(), m.m_aFeaPoint[b]->GetCenterPoint2D());
  e->m_nGridLine = grid;
  e->m_nRegion = region;
  m.m_aFeaBrim.Add(e);
}

// Node x positions of the model from index `from` on.
std::vector<double> NodeXs(const CBaseModel& m, int from) {
  std::vector<double> v;
  // Passing the number of nodes the test made itself as from leaves only those added by the code
  // under test.
  for (INT_PTR i = from; i < m.m_aFeaPoint.GetSize(); ++i) v.push_back(m.m_aFeaPoint[i]->m_pos.x);
  return v;
}

}  // namespace

TEST(WallGroups, ConnectedWallsShareAGroup) {
  MainModelScope s;
  CBaseModel& m = s.M();
  // A-B, B-C, C-D in a row; E-F elsewhere, listed between them. Column at C.
  for (double x : {0, 3000, 6000, 9000}) Node(m, x, 0);
  Node(m, 0, 5000);
  Node(m, 3000, 5000);
  // 7 is only an index; no column object is needed for the group to list it. C belongs to both C-D
  // and B-C, so the column is met from two walls.
  m.m_aZivNode[2]->AddColumnToNode(7);
  // The order of these calls sets the wall indexes: C-D is 0, E-F is 1, A-B is 2 and B-C is 3. The
  // expected lists below are written in these numbers.
  Wall(m, 2, 3, 200);  // C-D
  Wall(m, 4, 5, 200);  // E-F
  Wall(m, 0, 1, 200);  // A-B
  Wall(m, 1, 2, 200);  // B-C
  CWallGroupArray groups;
  BuildWallGroups(m, groups);
  ASSERT_EQ(groups.GetSize(), 2);
  EXPECT_EQ(groups[0]->m_nID, 0);
  EXPECT_EQ(groups[1]->m_nID, 1);
  // From C-D: the front C, D reaches B-C; then B reaches A-B.
  EXPECT_EQ(WallIndexes(*groups[0]), (std::vector<int>{0, 3, 2}));
  EXPECT_EQ(WallIndexes(*groups[1]), (std::vector<int>{1}));
  ASSERT_EQ(groups[0]->m_aColumn.GetSize(), 1);  // column 7 at C, listed once
  EXPECT_EQ(groups[0]->m_aColumn[0], 7);
  EXPECT_EQ(groups[1]->m_aColumn.GetSize(), 0);
  // The array holds plain pointers to the groups, so they are released explicitly.
  groups.DeepRemoveAll();

  CWallGroupArray none;
  MainModelScope empty;
  BuildWallGroups(m, none);
  EXPECT_EQ(none.GetSize(), 0);
}

TEST(WallGroups, LengthAndThicknessOfTheLongestStraightRun) {
  struct Row {
    const char* name;
    std::vector<std::vector<double>> walls;  // x0, y0, x1, y1, t
    double length, thick;
  };
  // The run 3000 + 2000 adds up to 5000 but reports 200 as thickness, neither the mean nor the
  // larger of 200 and 250. In the L the legs do not add up: the longer one, 4500, counts with its
  // own 300. In the closed square every node joins two walls, so no wall has a free end, and both
  // results are 0 while the call still returns 1.
  const Row rows[] = {
      {"single", {{0, 0, 4000, 0, 250}}, 4000, 250},
      {"run 3000 + 2000", {{0, 0, 3000, 0, 200}, {3000, 0, 5000, 0, 250}}, 5000, 200},
      {"L", {{0, 0, 3000, 0, 200}, {0, 0, 0, 4500, 300}}, 4500, 300},
      {"closed square", {{0, 0, 1000, 0, 200}, {1000, 0, 1000, 1000, 200}, {1000, 1000, 0, 1000, 200},
                         {0, 1000, 0, 0, 200}}, 0, 0},
  };
  for (const Row& r : rows) {
    MainModelScope s;
    CBaseModel& m = s.M();
    for (const auto& w : r.walls) {
      // Reusing a node at the same position is what connects the walls. The coordinates are
      // compared exactly, which holds because shared corners are written with the same literals.
      auto nodeAt = [&](double x, double y) {
        for (INT_PTR i = 0; i < m.m_aZivNode.GetSize(); ++i)
          if (m.m_aZivNode[i]->GetPos().x == x && m.m_aZivNode[i]->GetPos().y == y) return static_cast<int>(i);
        return Node(m, x, y)->GetIndex();
      };
      const int a = nodeAt(w[0], w[1]), b = nodeAt(w[2], w[3]);
      Wall(m, a, b, static_cast<int>(w[4]));
    }
    CWallGroupArray groups;
    BuildWallGroups(m, groups);
    ASSERT_EQ(groups.GetSize(), 1) << r.name;
    // Starting at −1 tells a written 0, as in the closed square, from a result left untouched.
    double length = -1, thick = -1;
    EXPECT_EQ(groups[0]->GetLengthAndThick(m, length, thick), 1);
    EXPECT_DOUBLE_EQ(length, r.length) << r.name;
    EXPECT_DOUBLE_EQ(thick, r.thick) << r.name;
    groups.DeepRemoveAll();
  }
}

TEST(WallGroups, NodeChainStopsAtAGap) {
  MainModelScope s;
  CBaseModel& m = s.M();
  Node(m, 0, 0);
  Node(m, 6000, 0);
  CShearWall* w = Wall(m, 0, 1, 300);
  // The nodes get the numbers 0 to 4. No edge joins node 2 at 2000 to node 3 at 4000, so the chain
  // from the wall's start ends at node 2, although nodes 3 and 4 lie under the same wall.
  for (double x : {0, 1000, 2000, 4000, 5000}) FeaNode(m, x, 0);
  Brim(m, 0, 1, 0);
  Brim(m, 1, 2, 0);
  Brim(m, 3, 4, 0);  // after a gap
  // The map is filled from the edges present at this call, so it has to come after the last Brim.
  m.m_pBaseMap->InitMap_ZivLine_FeaBrim(m, g_pFsbModel);
  CIntArray chain;
  w->GetFeaNodeChain(m, chain);
  ASSERT_EQ(chain.GetSize(), 3);
  EXPECT_EQ(chain[0], 0);
  EXPECT_EQ(chain[1], 1);
  EXPECT_EQ(chain[2], 2);
}

// Holds a model with two grid nodes 6000 mm apart and a node spacing of 600. Each test adds the
// wall, the mesh nodes and the edges that cover part of the line, then runs
// SupplementWallFeaNodes. A failed ASSERT in SetUp keeps the test body from running with a null
// m_pCalPara.
class SupplementWallNodes : public ::testing::Test {
 protected:
  void SetUp() override {
    CBaseModel& m = s.M();
    ASSERT_NE(m.m_pCalPara, nullptr);
    m.m_pCalPara->dWallNodeDist = 600.0;
    Node(m, 0, 0);
    Node(m, 6000, 0);
  }
  CBaseModel& M() { return s.M(); }
  MainModelScope s;
};

TEST_F(SupplementWallNodes, UncoveredEndGetsNodesAtTheSpacing) {
  CBaseModel& m = M();
  Wall(m, 0, 1, 300);
  for (double x : {0, 1000, 2000, 3000}) FeaNode(m, x, 0);
  for (int k = 0; k < 3; ++k) Brim(m, k, k + 1, 0);
  SupplementWallFeaNodes(m, g_pFsbModel);
  // The bare 3000 mm make 3000 / 600 = 5 spacings. The last new node lands on the wall end, so
  // there are as many new nodes as new edges.
  EXPECT_EQ(NodeXs(m, 4), (std::vector<double>{3600, 4200, 4800, 5400, 6000}));
  ASSERT_EQ(m.m_aFeaBrim.GetSize(), 3 + 5);
  // The new edges form one chain: each starts where the one before ended, and the first starts at
  // the last mesh node already there.
  const double from[] = {3000, 3600, 4200, 4800, 5400};
  for (int k = 0; k < 5; ++k) {
    const CFeaBrim* e = m.m_aFeaBrim[3 + k];
    EXPECT_DOUBLE_EQ(m.m_aFeaPoint[e->m_nBgNode]->m_pos.x, from[k]);
    EXPECT_DOUBLE_EQ(m.m_aFeaPoint[e->m_nEdNode]->m_pos.x, from[k] + 600);
    EXPECT_EQ(e->m_nGridLine, 0);
    // The region differs from the −1 that Brim gives by default, so the added edges can be told
    // from those made above.
    EXPECT_EQ(e->m_nRegion, -999999999);
    EXPECT_EQ(e->m_nBeam, -1);
  }
  EXPECT_EQ(m.m_aFeaBrim[3]->m_nBgNode, 3);  // the node at 3000 found again
  // Each added node has a partner in m_aFeaPoint3D. The partners are numbered from 0 on their own,
  // and m_nLink leads back to the plain node: partner 0 to node 4, partner 4 to node 8. Both carry
  // flag 0x40.
  ASSERT_EQ(m.m_aFeaPoint3D.GetSize(), 5);
  for (int k = 0; k < 5; ++k) {
    const CFeaPoint* p = m.m_aFeaPoint[4 + k];
    EXPECT_EQ(p->m_nIndex, 4 + k);
    EXPECT_EQ(p->m_nRegion, -100);
    EXPECT_NE(p->m_nFlags & 0x40, 0);
    const CFeaPoint3D* q = m.m_aFeaPoint3D[k];
    EXPECT_EQ(q->m_nIndex, k);
    EXPECT_EQ(q->m_nLink, 4 + k);
    EXPECT_NE(q->m_nFlags & 0x40, 0);
    EXPECT_DOUBLE_EQ(q->m_pos.x, p->m_pos.x);
    EXPECT_DOUBLE_EQ(q->m_pos.z, 0.0);  // no plate under the line
  }
  // The grid-line lists are left empty for the maps to be rebuilt.
  EXPECT_EQ(m.m_pBaseMap->m_mapZivLineFeaBrim.GetCount(), 0);
}

TEST_F(SupplementWallNodes, GapsAreFilledByWholeSpacings) {
  struct Row {
    double gap;
    std::vector<double> added;
  };
  // c(1300) = 3: 1300/3 apart; 1200.0006 is 2 spacings and 1e-6 of one (c = 2); 1201 gives c = 3.
  const Row rows[] = {{1300, {1000 + 1300.0 / 3, 1000 + 2600.0 / 3}},
                      {1200.0006, {1000 + 600.0003}},
                      {1201, {1000 + 1201.0 / 3, 1000 + 2402.0 / 3}}};
  for (const Row& r : rows) {
    // This model hides the fixture's one of the same name, so the spacing set in SetUp does not
    // apply and is set again below.
    MainModelScope s;
    CBaseModel& m = s.M();
    m.m_pCalPara->dWallNodeDist = 600.0;
    const double end = 2000 + r.gap;
    Node(m, 0, 0);
    Node(m, end, 0);
    Wall(m, 0, 1, 300);
    for (double x : {0.0, 1000.0, 1000 + r.gap, end}) FeaNode(m, x, 0);
    Brim(m, 0, 1, 0);
    Brim(m, 2, 3, 0);
    SupplementWallFeaNodes(m, g_pFsbModel);
    const std::vector<double> added = NodeXs(m, 4);
    ASSERT_EQ(added.size(), r.added.size()) << r.gap;
    for (std::size_t k = 0; k < added.size(); ++k) EXPECT_NEAR(added[k], r.added[k], 1e-6) << r.gap;
    // Both ends of the gap already have nodes, so n new nodes cut it into n + 1 edges: 1300 adds 2
    // nodes and 3 edges to the 2 existing ones.
    EXPECT_EQ(m.m_aFeaBrim.GetSize(), 2 + static_cast<INT_PTR>(r.added.size()) + 1) << r.gap;
  }
}

// The plate touches the line only from 0 to 1000, while the new nodes start at 3600. They still
// take its top level.
TEST_F(SupplementWallNodes, NodesTakeThePlateTopUnderTheLine) {
  CBaseModel& m = M();
  m.m_pCalPara->dSupportLen = 1.0;
  Wall(m, 0, 1, 300);
  for (double x : {0, 3000}) FeaNode(m, x, 0);
  Brim(m, 0, 1, 0);
  CFeaPlate* plate = new CFeaPlate();
  plate->m_nIndex = 0;
  gePolygon2d poly;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 1000.0}, {0.0, 1000.0}}) poly.AddVertex(gePoint2d(x, y));
  plate->m_poly = poly;
  plate->m_pt = gePoint2d(500, 500);
  plate->m_dBotElev = -1.6;
  plate->m_dThick = 600;
  m.m_aFeaPlate.Add(plate);
  SupplementWallFeaNodes(m, g_pFsbModel);
  ASSERT_EQ(m.m_aFeaPoint3D.GetSize(), 5);
  // Elevation is in metres and thickness in mm: −1.6 × 1000 + 600 = −1000 mm.
  EXPECT_NEAR(m.m_aFeaPoint3D[0]->m_pos.z, -1000.0, 1e-9);  // −1.6 m + 600 mm
  // Only the 3D partner takes the level; the plain node, here the first one added, stays at z = 0.
  EXPECT_DOUBLE_EQ(m.m_aFeaPoint[2]->m_pos.z, 0.0);
}

TEST_F(SupplementWallNodes, LinesThatGetNothing) {
  struct Row {
    const char* name;
    int material;
    bool beam;
    double covered;
  };
  // The first two rows leave 3000 mm bare, so it is not coverage that stops them. The third leaves
  // 6000 − 5995 = 5 mm, within the tolerance of 10.
  const Row rows[] = {{"material code 2", 2, false, 3000},
                      {"foundation beam on the line", 0, true, 3000},
                      {"covered within 10", 0, false, 5995}};
  for (const Row& r : rows) {
    MainModelScope s;
    CBaseModel& m = s.M();
    Node(m, 0, 0);
    Node(m, 6000, 0);
    Wall(m, 0, 1, 300, r.material);
    // The beam is only an index on the grid line; no beam object is added.
    if (r.beam) m.m_aZivLine[0]->AddDiliangToGrid(0);
    FeaNode(m, 0, 0);
    FeaNode(m, r.covered, 0);
    Brim(m, 0, 1, 0);
    SupplementWallFeaNodes(m, g_pFsbModel);
    EXPECT_EQ(m.m_aFeaPoint.GetSize(), 2) << r.name;
    EXPECT_EQ(m.m_aFeaBrim.GetSize(), 1) << r.name;
  }
}

// The last argument of Brim puts the edge in region 0, the polygon added here. With the region
// ending at 4000 the wall end at 6000 is outside, and the bare 3000 mm get five nodes: 2 + 5 = 7.
// Ending at 7000 it holds both wall ends, and the count stays at 2.
TEST_F(SupplementWallNodes, RegionMustHoldExactlyOneEnd) {
  for (double regionEnd : {4000.0, 7000.0}) {
    MainModelScope s;
    CBaseModel& m = s.M();
    m.m_pCalPara->dWallNodeDist = 600.0;
    Node(m, 0, 0);
    Node(m, 6000, 0);
    Wall(m, 0, 1, 300);
    CZivPoly* region = new CZivPoly();
    for (auto [x, y] : {std::pair{-100.0, -100.0}, {regionEnd, -100.0}, {regionEnd, 100.0}, {-100.0, 100.0}})
      region->m_poly.AddVertex(gePoint2d(x, y));
    m.m_aZivPoly.Add(region);
    FeaNode(m, 0, 0);
    FeaNode(m, 3000, 0);
    Brim(m, 0, 1, 0, 0);
    SupplementWallFeaNodes(m, g_pFsbModel);
    // Region to 4000: only the start inside, the wall hangs out: supplemented. To 7000: both inside.
    EXPECT_EQ(m.m_aFeaPoint.GetSize(), regionEnd < 6000 ? 7 : 2) << regionEnd;
  }
}

namespace {

// Walls from point lists: each wall joins two points, nodes shared by position.
struct WallModel {
  // Keeps a reference only, so the model scope must outlive this object.
  explicit WallModel(CBaseModel& model) : m(model) {}
  int NodeAt(double x, double y) {
    for (INT_PTR i = 0; i < m.m_aZivNode.GetSize(); ++i)
      if (m.m_aZivNode[i]->GetPos().x == x && m.m_aZivNode[i]->GetPos().y == y) return static_cast<int>(i);
    return Node(m, x, y)->GetIndex();
  }
  CShearWall* Add(double x0, double y0, double x1, double y1, int t = 200) {
    return Wall(m, NodeAt(x0, y0), NodeAt(x1, y1), t);
  }
  CBaseModel& m;
};

// Builds the groups of the current model and hands the first one to the caller, who then owns it.
// Further groups are deleted here, since the EXPECT does not stop the function. RemoveAll only
// drops the pointers; DeepRemoveAll would delete the group being returned. A MainModelScope must
// be alive at the call, because the model is read through g_pCurModel.
std::unique_ptr<CWallGroup> OnlyGroup() {
  CWallGroupArray groups;
  BuildWallGroups(*g_pCurModel, groups);
  EXPECT_EQ(groups.GetSize(), 1);
  std::unique_ptr<CWallGroup> g(groups[0]);
  for (INT_PTR i = 1; i < groups.GetSize(); ++i) delete groups[i];
  groups.RemoveAll();
  return g;
}

}  // namespace

TEST(WallGroupSplits, ShortLegTestAndCorners) {
  struct Row {
    const char* name;
    std::vector<std::vector<double>> walls;
    bool column;
    int corners, shortLeg;
  };
  // The limit is length over thickness: 1600 / 200 = 8 still counts as a short leg, 1700 / 200 =
  // 8.5 does not. A single wall needs a column to count, while the run of three passes without
  // one. Its inner nodes are no corners because the walls go straight on. The U has two corners
  // and fails although its legs are as short as those of the T.
  const Row rows[] = {
      {"one wall, no column", {{0, 0, 1600, 0}}, false, 0, 0},
      {"1600 / 200 with a column", {{0, 0, 1600, 0}}, true, 0, 1},
      {"1700 / 200 with a column", {{0, 0, 1700, 0}}, true, 0, 0},
      {"T", {{0, 0, 500, 0}, {500, 0, 1000, 0}, {500, 0, 500, 500}}, false, 1, 1},
      {"L", {{0, 0, 1000, 0}, {0, 0, 0, 800}}, false, 1, 1},
      {"run of three", {{0, 0, 500, 0}, {500, 0, 1000, 0}, {1000, 0, 1500, 0}}, false, 0, 1},
      {"U", {{0, 0, 0, 500}, {0, 0, 500, 0}, {500, 0, 500, 500}}, false, 2, 0},
  };
  for (const Row& r : rows) {
    MainModelScope s;
    WallModel w(s.M());
    for (const auto& p : r.walls) w.Add(p[0], p[1], p[2], p[3]);
    // Node 1 is the second end of the single wall, the only shape that has column set.
    if (r.column) s.M().m_aZivNode[1]->AddColumnToNode(0);
    std::unique_ptr<CWallGroup> g = OnlyGroup();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->CountCornerNodes(*g_pCurModel), r.corners) << r.name;
    EXPECT_EQ(g->IsShortLegWall(*g_pCurModel), r.shortLeg) << r.name;
    EXPECT_EQ(g->HasFoundationBeamAtNodes(*g_pCurModel), 0) << r.name;
    // Node 0 is the start of the first wall in every row and so belongs to the group. The same
    // group object gives 0 before and 1 after, so the nodes are read at each call.
    s.M().m_aZivNode[0]->AddDiliangToNode(0);
    EXPECT_EQ(g->HasFoundationBeamAtNodes(*g_pCurModel), 1) << r.name;
  }
}

TEST(WallGroupSplits, TwentyWallsStayWhole) {
  MainModelScope s;
  WallModel w(s.M());
  // The row is 20 × 1000 = 20000 mm long, above the limit of 15000. It still stays whole, so the
  // number of walls decides before the length does.
  for (int i = 0; i < 20; ++i) w.Add(1000.0 * i, 0, 1000.0 * (i + 1), 0);
  std::unique_ptr<CWallGroup> g = OnlyGroup();
  std::vector<std::vector<int>> parts, chains;
  EXPECT_EQ(g->SplitLongGroup(*g_pCurModel, parts, 15000), 0);
  EXPECT_TRUE(parts.empty());
  EXPECT_EQ(g->SplitIntoChains(*g_pCurModel, chains), 0);
}

TEST(WallGroupSplits, LongChainComesFirstThenTheRest) {
  MainModelScope s;
  WallModel w(s.M());
  std::vector<int> down, main, up;
  // Nine 500 mm walls down from (0, 0), six 3000 mm walls along x to 18000, nine 500 mm walls up.
  for (int i = 0; i < 9; ++i) down.push_back(w.Add(0, -500.0 * i, 0, -500.0 * (i + 1))->m_nIndex);
  // The two legs leave this row at right angles at x = 0 and x = 18000, which gives the three
  // chains. 9 + 6 + 9 = 24 walls are enough for a split, unlike the 20 of the test before. The
  // legs are 9 × 500 = 4500 mm each.
  for (int i = 0; i < 6; ++i) main.push_back(w.Add(3000.0 * i, 0, 3000.0 * (i + 1), 0)->m_nIndex);
  for (int i = 0; i < 9; ++i) up.push_back(w.Add(18000, 500.0 * i, 18000, 500.0 * (i + 1))->m_nIndex);
  std::unique_ptr<CWallGroup> g = OnlyGroup();
  ASSERT_EQ(g->m_listWall.GetCount(), 24);
  std::vector<std::vector<int>> chains;
  ASSERT_EQ(g->SplitIntoChains(*g_pCurModel, chains), 1);
  EXPECT_EQ(chains.size(), 3u);
  std::vector<std::vector<int>> parts;
  ASSERT_EQ(g->SplitLongGroup(*g_pCurModel, parts, 15000), 1);
  ASSERT_EQ(parts.size(), 3u);
  // The order of walls within a part is not checked, so the lists are sorted before comparing.
  auto sorted = [](std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(sorted(parts[0]), main);  // 18000 > 15000
  std::vector<std::vector<int>> rest{sorted(parts[1]), sorted(parts[2])};
  // The order of the two legs is left open as well. Sorting the lists puts down first, since its
  // walls are 0 to 8 and those of up are 15 to 23.
  std::sort(rest.begin(), rest.end());
  EXPECT_EQ(rest[0], down);
  EXPECT_EQ(rest[1], up);

  // Limit above every chain: the longest (18000 > 2000) still comes first.
  parts.clear();
  ASSERT_EQ(g->SplitLongGroup(*g_pCurModel, parts, 20000), 1);
  EXPECT_EQ(sorted(parts[0]), main);
}

TEST(WallGroups, RigidLinksDrawTheEdgesAlongGroupedWalls) {
  MainModelScope s;
  CBaseModel& m = s.M();
  Node(m, 0, 0);
  Node(m, 6000, 0);
  Wall(m, 0, 1, 300);
  for (double x : {0, 3000, 6000}) FeaNode(m, x, 0);
  Brim(m, 0, 1, 0);
  Brim(m, 1, 2, 0);
  m.m_pBaseMap->InitMap_ZivLine_FeaBrim(m, g_pFsbModel);
  // The drawing is shared by all tests of the process; without this, entities from earlier ones
  // would be counted below.
  GraphicFunc::ClearCurrentMdl();
  DrawWallGroupRigidLinks(m, nullptr);
  const auto& entities = drawing::Current().entities;
  ASSERT_EQ(entities.size(), 2u);
  huxLayer layer;
  GraphicFunc::GetLayerAt(entities[0].layer, layer);
  EXPECT_EQ(std::wstring(layer.GetName()), L"柱");
  // One entity is drawn per mesh edge, in edge order, so the second one ends at the last node.
  EXPECT_EQ(entities[1].pts[1].x, 6000.0);
}
