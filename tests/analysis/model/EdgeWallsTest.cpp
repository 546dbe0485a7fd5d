// Edge walls of waterproof-slab regions: the slab's edge on one side of a wall, a member on the other.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivPoly.h"
#include "fea/EdgeWalls.h"
#include "ModelFixture.h"

namespace {

// Each test gets a slab model with one rectangular region, installed as g_pFsbModel and put back
// in TearDown. Definition 0 is a 500 × 500 column in one list and a 300 mm wall in the other; the
// Wall and Column helpers refer to these by index, so SetUp has to add them first.
class EdgeWalls : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = g_pFsbModel;
    g_pFsbModel = &fsb;
    // Region 10 m × 6 m.
    CZivPoly* region = new CZivPoly();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10000.0, 0.0}, {10000.0, 6000.0}, {0.0, 6000.0}})
      region->m_poly.AddVertex(gePoint2d(x, y));
    fsb.m_aZivPoly.Add(region);
    CColumnDef* def = new CColumnDef();
    def->B = def->H = 500;
    M().m_aColumnDef.Add(def);
    CShearWallDef* wallDef = new CShearWallDef();
    wallDef->lW = 300;
    M().m_aShearWallDef.Add(wallDef);
  }
  void TearDown() override {
    fsb.m_aZivPoly.DeepRemoveAll();
    g_pFsbModel = saved;
  }
  CBaseModel& M() { return s.M(); }
  // Wall along y at x from y 1000 to 5000.
  void Wall(double x) {
    CShearWall* w = new CShearWall();
    w->m_nDef = 0;
    w->m_bLine = 1;
    w->m_line.Set(gePoint2d(x, 1000), gePoint2d(x, 5000));
    w->m_pt = gePoint2d(x, 3000);
    M().m_aShearWall.Add(w);
  }
  void Column(double x, double y) {
    CColumn* c = new CColumn();
    c->m_nDef = 0;
    c->m_pt = c->m_ptCenter = gePoint2d(x, y);
    M().m_aColumn.Add(c);
  }
  MainModelScope s;
  CFsbModel fsb;
  CFsbModel* saved = nullptr;
};

// For each side of the wall, the nearer of slab edge and facing member decides. With the wall at x
// = 800, the left edge is 800 away with no member before it, and on the right the column at 3000
// comes before the edge at 9200: flag 1. At x = 5000 both sides meet a member first, or both an
// edge, so the flag is 0.
TEST_F(EdgeWalls, SlabOnOneSideMemberOnTheOther) {
  struct Row {
    const char* name;
    double wallX;
    std::vector<std::pair<double, double>> columns;
    int flag;
  };
  const Row rows[] = {
      {"edge 800 one side, column 3000 the other", 800, {{3800, 3000}}, 1},
      {"a column 400 away does not count", 800, {{3800, 3000}, {400, 3000}}, 1},
      {"an edge 300 away does", 300, {{3300, 3000}}, 1},
      {"members nearer than the edges on both sides", 5000, {{2000, 3000}, {8000, 3000}}, 0},
      {"no member at all", 5000, {}, 0},
      {"a column beside the span does not face it", 800, {{3800, 5800}}, 0},
  };
  for (const Row& r : rows) {
    // SetUp runs once per test, not per row, so the members of the previous row are removed here.
    // Otherwise the flag list, which has one entry per wall, would grow.
    M().m_aShearWall.DeepRemoveAll();
    M().m_aColumn.DeepRemoveAll();
    Wall(r.wallX);
    for (auto [x, y] : r.columns) Column(x, y);
    const std::vector<int> flags = MarkFsbEdgeWalls(M(), &fsb);
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0], r.flag) << r.name;
  }
  // An excluded region marks nothing.
  fsb.m_aZivPoly[0]->m_bExclude = 1;
  // The wall and column repeat the first row, which gave 1, so the 0 comes from the exclusion
  // alone.
  M().m_aShearWall.DeepRemoveAll();
  M().m_aColumn.DeepRemoveAll();
  Wall(800);
  Column(3800, 3000);
  EXPECT_EQ(MarkFsbEdgeWalls(M(), &fsb), std::vector<int>{0});
}

// The wall reaches 150 mm to either side of its axis, so 100 lies inside and 200 outside. An empty
// flag list gives 0 even for the inner node.
TEST_F(EdgeWalls, NodesInsideAFlaggedWall) {
  Wall(800);
  Column(3800, 3000);
  CFeaPoint inWall, beside;
  inWall.m_pos = gePoint3d(800 + 100, 3000, 0);  // within the 300 mm wall
  beside.m_pos = gePoint3d(800 + 200, 3000, 0);
  EXPECT_EQ(inWall.IsInEdgeWall(M(), {}), 0);  // no flags
  const std::vector<int> flags = MarkFsbEdgeWalls(M(), &fsb);
  EXPECT_EQ(inWall.IsInEdgeWall(M(), flags), 1);
  EXPECT_EQ(beside.IsInEdgeWall(M(), flags), 0);
}

// The boxes are rewritten in place, centre included: seen from a frame turned by 90°, the point
// (1000, 0) becomes (0, -1000).
TEST(MemberBoxes, ExtentsInATurnedFrame) {
  // A 300 × 4000 box at angle 0 seen at 90°: 4000 across, 300 along; at 45°: both (300 + 4000)/√2.
  std::vector<MemberBox> boxes{{1000, 0, 0, 0, 0.0, 300, 4000}};
  ProjectColumnWallBoxes(std::acos(-1.0) / 2, boxes);
  EXPECT_NEAR(boxes[0].width, 4000, 1e-9);
  EXPECT_NEAR(boxes[0].length, 300, 1e-9);
  EXPECT_NEAR(boxes[0].X, 0, 1e-9);
  EXPECT_NEAR(boxes[0].Y, -1000, 1e-9);
  std::vector<MemberBox> tilted{{0, 0, 0, 0, 0.0, 300, 4000}};
  ProjectColumnWallBoxes(std::acos(-1.0) / 4, tilted);
  EXPECT_NEAR(tilted[0].width, 4300 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(tilted[0].length, 4300 / std::sqrt(2.0), 1e-9);
}

}  // namespace
