// Body outlines of the punching bodies: circular columns and piles by code edition, single walls,
// wall junctions, group rectangles, long-limb bands and thickened regions.
#include <gtest/gtest.h>

#include "PunchHandFixture.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "members/pile/CPile.h"
#include "analysis/members/punch/PunchTestInputs.h"

namespace {

using Pts = std::vector<std::pair<double, double>>;

class PunchOutline : public punchtest::PunchHandFixture {
 protected:
  void SetUp() override {
    Build(10000, 10000);
    if (g_PunchWorkspace.pHullX == nullptr) InitPunchWorkspace();
    ResetPunchWorkspace();
  }
  // A wall between two existing grid nodes, registered on both.
  int Wall(int n1, int n2, int thick = 200) {
    CBaseModel& m = s.M();
    if (m.m_aShearWallDef.GetSize() == 0) {
      auto* def = new CShearWallDef();
      def->lW = thick;
      m.m_aShearWallDef.Add(def);
    }
    const gePoint3d& a = m.m_aZivNode[n1]->GetPos();
    const gePoint3d& b = m.m_aZivNode[n2]->GetPos();
    auto* wall = new CShearWall();
    wall->m_nIndex = static_cast<int>(m.m_aShearWall.GetSize());
    wall->m_nDef = 0;
    wall->m_nThick = thick;
    wall->nbg = n1;
    wall->ned = n2;
    wall->m_bLine = 1;
    wall->m_line.Set(gePoint2d(a.x, a.y), gePoint2d(b.x, b.y));
    wall->m_pt = gePoint2d((a.x + b.x) / 2, (a.y + b.y) / 2);
    m.m_aShearWall.Add(wall);
    m.m_aZivNode[n1]->AddWallToNode(wall->m_nIndex);
    m.m_aZivNode[n2]->AddWallToNode(wall->m_nIndex);
    return wall->m_nIndex;
  }
  static Pts Hull() {
    const PunchWorkspace& w = g_PunchWorkspace;
    Pts p;
    for (int i = 1; i <= w.nHullCount; ++i) p.emplace_back(w.pHullX[i], w.pHullY[i]);
    return p;
  }
  static void ExpectSquare(double side) {
    const Pts p = Hull();
    ASSERT_EQ(p.size(), 4u);
    for (const auto& [x, y] : p) {
      EXPECT_NEAR(std::fabs(x), side / 2, 1e-6);
      EXPECT_NEAR(std::fabs(y), side / 2, 1e-6);
    }
  }
  static void ExpectPoints(const Pts& expect) {
    const Pts got = Hull();
    ASSERT_EQ(got.size(), expect.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].first, expect[i].first, 1e-6);
      EXPECT_NEAR(got[i].second, expect[i].second, 1e-6);
    }
  }
  static bool HasVertex(double x, double y) {
    const Pts p = Hull();
    return std::any_of(p.begin(), p.end(),
                       [&](const auto& v) { return std::fabs(v.first - x) < 1e-6 && std::fabs(v.second - y) < 1e-6; });
  }
  static double HullArea() {
    const Pts p = Hull();
    double a = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const auto& [x1, y1] = p[i];
      const auto& [x2, y2] = p[(i + 1) % p.size()];
      a += x1 * y2 - x2 * y1;
    }
    return a / 2.0;
  }
};

// A 600 mm circular column: GB 0.8·600 = 480, ACI 0.89·600 = 534, EC2 the section square 600.
TEST_F(PunchOutline, CircularColumnBySideOfEdition) {
  const std::pair<int, double> cases[] = {{0, 480.0}, {2, 534.0}, {1, 600.0}};
  const int c = Column(0, 0, 1000);
  s.M().m_aColumn[c]->m_bArc = 1;
  ColumnBody(c);
  for (const auto& [code, side] : cases) {
    SCOPED_TRACE(code);
    s.M().m_nCodeType = code;
    ResetPunchWorkspace();
    ASSERT_EQ(BuildPunchOutline(TestPunchInput(), body, -1.0), 1);
    ExpectSquare(side);
  }
}

// An 800 mm round pile: 640 under GB and ACI, 800 under EC2.
TEST_F(PunchOutline, RoundPileBySideOfEdition) {
  auto* def = new CPileDef();
  def->B = 800;
  def->means = 2;
  s.M().m_aPileDef.Add(def);
  auto* pile = new CPile();
  pile->m_nIndex = 0;
  pile->m_nDef = 0;
  pile->m_pt = gePoint2d(0, 0);
  s.M().m_aPile.Add(pile);
  body.m_nKind = kPunchPile;
  body.m_aPile.Add(0);
  const std::pair<int, double> cases[] = {{0, 640.0}, {2, 640.0}, {1, 800.0}};
  for (const auto& [code, side] : cases) {
    SCOPED_TRACE(code);
    s.M().m_nCodeType = code;
    ResetPunchWorkspace();
    ASSERT_EQ(body.CalcuPunch_Pile(TestPunchInput(), -1.0), 1);
    ExpectSquare(side);
  }
}

// A straight 3 m wall 200 thick: its four corners, counter-clockwise, area 3000·200.
TEST_F(PunchOutline, StraightWallTakenDirectly) {
  body.m_nKind = kPunchWall;
  body.m_aWall.Add(Wall(Node(0, 0), Node(3000, 0)));
  ASSERT_EQ(BuildPunchOutline(TestPunchInput(), body, -1.0), 1);
  EXPECT_EQ(g_PunchWorkspace.nHullCount, 4);
  EXPECT_NEAR(HullArea(), 600000.0, 1e-6);
  EXPECT_TRUE(HasVertex(0, -100) && HasVertex(3000, 100));
}

// An L of two 2 m walls 200 thick meeting at the origin: the wall outlines alone miss the outer corner
// (−100, −100); the junction at the shared node brings it in.
TEST_F(PunchOutline, WallGroupHullTakesTheJunctionCorner) {
  const int o = Node(0, 0);
  body.m_nKind = kPunchShortLimbGroup;
  body.m_aWall.Add(Wall(o, Node(2000, 0)));
  body.m_aWall.Add(Wall(o, Node(0, 2000)));
  ASSERT_EQ(BuildPunchOutline(TestPunchInput(), body, -1.0), 1);
  EXPECT_TRUE(HasVertex(-100, -100));
  // Hull (−100,−100), (2000,−100), (2000,100), (100,2000), (−100,2000):
  // 2100·2100 less the triangle (2000,100), (2000,2000), (100,2000) of 1900·1900/2.
  EXPECT_NEAR(HullArea(), 2100.0 * 2100.0 - 1900.0 * 1900.0 / 2.0, 1e-3);
  EXPECT_EQ(g_PunchWorkspace.nHullCount, 5);
}

// With the rectangle option the same L becomes its bounding square in the axes of the first wall's
// normal (−90°): corners (umax, vmin), (umin, vmin), (umin, vmax), (umax, vmax) turned back to plan.
TEST_F(PunchOutline, GroupRectangleOption) {
  s.M().m_pCalPara->bCombWallAsRect = 1;
  const int o = Node(0, 0);
  body.m_nKind = kPunchShortLimbGroup;
  body.m_aWall.Add(Wall(o, Node(2000, 0)));
  body.m_aWall.Add(Wall(o, Node(0, 2000)));
  ASSERT_EQ(BuildPunchOutline(TestPunchInput(), body, -1.0), 1);
  ExpectPoints({{-100, -100}, {-100, 2000}, {2000, 2000}, {2000, -100}});
}

// Three 2 m walls in line, 200 thick, no column at the inner nodes: one band 6000 × 200 (no vertex left
// at the inner nodes).
TEST_F(PunchOutline, CollinearWallsFormOneBand) {
  const int n0 = Node(0, 0), n1 = Node(2000, 0), n2 = Node(4000, 0), n3 = Node(6000, 0);
  body.m_nKind = kPunchLongLimbGroup;
  body.m_aWall.Add(Wall(n0, n1));
  body.m_aWall.Add(Wall(n1, n2));
  body.m_aWall.Add(Wall(n2, n3));
  ASSERT_EQ(BuildPunchOutline(TestPunchInput(), body, -1.0), 1);
  EXPECT_EQ(g_PunchWorkspace.nHullCount, 4);
  EXPECT_NEAR(std::fabs(HullArea()), 6000.0 * 200.0, 1e-3);
  EXPECT_TRUE(HasVertex(0, -100) && HasVertex(6000, 100));
}

// An L of a 4 m band and a 2 m band with flat ends: not a convex hull. Area
// 4000·200 + 200·2000 − the 100 × 100 overlap = 1,190,000.
TEST_F(PunchOutline, LongLimbGroupIsABandUnion) {
  const int a = Node(0, 0), b = Node(2000, 0), c = Node(4000, 0), d = Node(4000, 2000);
  body.m_nKind = kPunchLongLimbGroup;
  body.m_aWall.Add(Wall(a, b));
  body.m_aWall.Add(Wall(b, c));
  body.m_aWall.Add(Wall(c, d));
  ASSERT_EQ(BuildPunchOutline(TestPunchInput(), body, -1.0), 1);
  EXPECT_NEAR(std::fabs(HullArea()), 4000.0 * 200 + 200.0 * 2000 - 100.0 * 100, 1e-3);
}

// A 600 column on a 1000 × 1000 pier with a 3 m wall 200 thick from its centre: the wall groups take the
// pier (control distance −1) or the plain section (control distance 0). Band unions: 1000² + 2500·200
// and 600² + 2700·200.
TEST_F(PunchOutline, ControlDistanceZeroTakesThePlainColumnSection) {
  auto* pier = new CColumnPierDef();
  pier->x = pier->y = 1000;
  pier->h = 500;
  s.M().m_aColumnPierDef.Add(pier);
  const int c = Column(0, 0, 1000);
  s.M().m_aColumn[c]->m_nPier = 0;
  const int w = Wall(s.M().m_aColumn[c]->m_nZivNode, Node(3000, 0));
  body.m_aColumn.Add(c);
  body.m_aWall.Add(w);
  body.m_nKind = kPunchShortLimbGroup;
  ASSERT_EQ(BuildPunchOutline(TestPunchInput(), body, -1.0), 1);
  EXPECT_TRUE(HasVertex(-500, -500));
  ResetPunchWorkspace();
  ASSERT_EQ(BuildPunchOutline(TestPunchInput(), body, 0.0), 1);
  EXPECT_TRUE(HasVertex(-300, -300));
  EXPECT_FALSE(HasVertex(-500, -500));
  body.m_nKind = kPunchLongLimbGroup;
  const std::pair<double, double> cases[] = {{-1.0, 1000.0 * 1000 + 2500.0 * 200}, {0.0, 600.0 * 600 + 2700.0 * 200}};
  for (const auto& [control, area] : cases) {
    ResetPunchWorkspace();
    ASSERT_EQ(BuildPunchOutline(TestPunchInput(), body, control), 1);
    EXPECT_NEAR(std::fabs(HullArea()), area, 1e-3);
  }
}

class PunchRegionOutline : public PunchOutline {
 protected:
  void Region(std::vector<double> xy) {
    auto* r = new CRaft();
    r->m_nIndex = static_cast<int>(s.M().m_aRaft.GetSize());
    r->thick = 800;
    r->SetOutline(xy.data(), static_cast<int>(xy.size() / 2));
    s.M().m_aRaft.Add(r);
    body.m_nKind = kPunchThickArea;
    body.m_aRaft.RemoveAll();
    body.m_aRaft.Add(r->m_nIndex);
  }
};

// A bow-tie keeps its own four points, from its bottom vertex (0, 0) on, in its own order; a concave
// quadrilateral (hull of three) does the same; a square goes through the hull.
TEST_F(PunchRegionOutline, FourPointRegions) {
  struct Case {
    std::vector<double> xy;
    Pts expect;
  };
  const Case cases[] = {
      {{1000, 1000, 1000, 100, 0, 1200, 0, 0}, {{0, 0}, {1000, 1000}, {1000, 100}, {0, 1200}}},
      {{1000, 0, 300, 300, 0, 1000, 0, 0}, {{0, 0}, {1000, 0}, {300, 300}, {0, 1000}}},
  };
  for (const Case& c : cases) {
    Region(c.xy);
    ResetPunchWorkspace();
    ASSERT_EQ(BuildPunchOutline(TestPunchInput(), body, -1.0), 1);
    ExpectPoints(c.expect);
  }
  Region({0, 0, 1000, 0, 1000, 1000, 0, 1000});
  ResetPunchWorkspace();
  ASSERT_EQ(BuildPunchOutline(TestPunchInput(), body, -1.0), 1);
  EXPECT_EQ(g_PunchWorkspace.nHullCount, 4);
  EXPECT_NEAR(std::fabs(HullArea()), 1e6, 1e-6);
}

}  // namespace
