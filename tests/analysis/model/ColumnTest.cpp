// Columns and braces: positions, outlines for rectangular, round, rotated and special sections, piers,
// label positions and the drawing on the result drawing.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <cmath>
#include <memory>
#include <vector>

#include "ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "members/dais/CDais.h"
#include "members/raft/CRaft.h"
#include "model/CBrace.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CWall.h"
#include "model/CZivNode.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 1e-9;

struct Pt {
  double x, y;
};

// Compares vertex by vertex, so the order and the starting corner count as well as the shape: the
// same rectangle listed from another corner fails. The ASSERT on the vertex count leaves this
// helper before the loop can index past pts, but the calling test goes on with its next statement.
// The arc height is compared exactly, because an outline of straight edges must hold plain zeros
// there.
void ExpectCurve(const gePolyCurve& c, const std::vector<Pt>& pts, double tol = 1e-6) {
  ASSERT_FALSE(c.IsCircle());
  ASSERT_EQ(c.NumVerts(), static_cast<int>(pts.size()));
  for (int i = 0; i < c.NumVerts(); ++i) {
    EXPECT_NEAR(c.PointAt(i).x, pts[i].x, tol) << "vertex " << i;
    EXPECT_NEAR(c.PointAt(i).y, pts[i].y, tol) << "vertex " << i;
    EXPECT_EQ(c.ArcHAt(i), 0.0);
  }
}

// The polygon counterpart of ExpectCurve, with the same demand on order and starting corner. It
// has no arc heights to check.
void ExpectPolygon(const gePolygon2d& p, const std::vector<Pt>& pts, double tol = 1e-6) {
  ASSERT_EQ(p.NumVerts(), static_cast<int>(pts.size()));
  for (int i = 0; i < p.NumVerts(); ++i) {
    EXPECT_NEAR(p.VertexAt(i).x, pts[i].x, tol) << "vertex " << i;
    EXPECT_NEAR(p.VertexAt(i).y, pts[i].y, tol) << "vertex " << i;
  }
}

// Corners (w/2 + m, h/2 + m), (−, +), (−, −), (+, −) turned by a about o.
std::vector<Pt> Rect(double w, double h, double m, double a = 0.0, Pt o = {0, 0}) {
  // A positive angle turns counter-clockwise. The first point is the upper right corner before
  // turning, and the rest follow counter-clockwise. With w 500, h 400 and a = 90° the first corner
  // (250, 200) becomes (−200, 250).
  const double c = std::cos(a), s = std::sin(a);
  std::vector<Pt> out;
  const double q[4][2] = {{w / 2 + m, h / 2 + m}, {-w / 2 - m, h / 2 + m}, {-w / 2 - m, -h / 2 - m}, {w / 2 + m, -h / 2 - m}};
  for (const auto& v : q) out.push_back({o.x + v[0] * c - v[1] * s, o.y + v[0] * s + v[1] * c});
  return out;
}

class ColumnModel : public ::testing::Test {
 protected:
  // Must stay declared before m: members are initialised in the order of declaration, and m binds
  // to the model that scope holds.
  MainModelScope scope;
  CBaseModel& m = scope.M();

  int Node(double x, double y) {
    auto* n = new CZivNode;
    // The size before Add is the slot the node is about to take, so the index stored in the node
    // and the returned array index agree. Columns, walls and caps refer to nodes by this number.
    n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
    n->SetPos(x, y, 0.0);
    return static_cast<int>(m.m_aZivNode.Add(n));
  }
  // Stores the dimensions three times over: as raw fields k, b and h, in the section object that
  // forms the outlines, and as the overall size B × H. The three must agree, or an outline and a
  // value taken from B or H would describe different columns. Kind 1 is the rectangle and kind 3
  // the circle, where b is the diameter and h stays 0.
  int Def(int kind, int b, int h, double B, double H) {
    auto* d = new CColumnDef;
    d->k = kind;
    d->b = b;
    d->h = h;
    d->sect.SetShapeValue(kind, b, h, 0, 0, 0, 0, 0, 0, 0, 0);
    d->B = B;
    d->H = H;
    d->m_nID = static_cast<int>(m.m_aColumnDef.GetSize());
    return static_cast<int>(m.m_aColumnDef.Add(d));
  }
  int RectDef(int b, int h) { return Def(1, b, h, b, h); }
  int CircleDef(int d) { return Def(3, d, 0, d, d); }
  // Kind 9 takes four values here: the two leg lengths of 600, then the two thicknesses of 200.
  // The resulting shape fills the corner at the lower left of its 600 × 600 bounding box.
  int LAngleDef() {
    auto* d = new CColumnDef;
    d->k = 9;
    d->sect.SetShapeValue(9, 600, 600, 200, 200, 0, 0, 0, 0, 0, 0);
    d->B = d->H = 600;
    return static_cast<int>(m.m_aColumnDef.Add(d));
  }
  int LShapeDef() {
    auto* d = new CColumnDef;
    // After the first number comes the vertex count 6, then six x, y pairs. The coordinates start
    // at a corner of the shape, yet the outlines come out centred on the bounding box: on a node
    // at (1000, 1000) the vertex (0, 0) lands at (700, 700).
    d->Poly = L"26,6,0,0,600,0,600,200,200,200,200,600,0,600";
    d->SetGeColSect();
    d->B = d->H = 600;
    return static_cast<int>(m.m_aColumnDef.Add(d));
  }
  // Kind 0 is an upper pier and kind 1 a lower one. The meaning of h1 depends on it: an end height
  // for the upper pier, a slope in degrees for the lower one.
  int Pier(int kind, int x, int y, int h, int h1) {
    auto* p = new CColumnPierDef;
    p->kind = kind;
    p->x = x;
    p->y = y;
    p->h = h;
    p->h1 = h1;
    p->m_nID = static_cast<int>(m.m_aColumnPierDef.GetSize());
    return static_cast<int>(m.m_aColumnPierDef.Add(p));
  }
  // Places a column on a node and computes its position. The eccentricity is given in the column's
  // own axes, and −1 for the pier means none. The node and the definition must already be in the
  // model, as both are looked up here by index.
  CColumn* Column(int node, int def, double ex = 0, double ey = 0, double angle = 0, int pier = -1) {
    auto* c = new CColumn;
    c->m_nZivNode = node;
    c->m_nDef = def;
    c->m_nPier = pier;
    // The offset starts out as a copy of the eccentricity in column axes. After
    // CalcuColumnCenterPos it holds the turned offset in plan axes, while m_dEx and m_dEy are the
    // input values.
    c->m_dEx = c->m_dOffX = ex;
    c->m_dEy = c->m_dOffY = ey;
    c->m_dAng = angle;
    // A round column carries its shape on the column itself too: a flag and the diameter, which
    // CircleDef has put into B.
    if (m.m_aColumnDef.GetAt(def)->sect.IsCircular()) {
      c->m_bArc = 1;
      c->m_dArc = m.m_aColumnDef.GetAt(def)->B;
    }
    // The index has to be known before the column is entered at its node, since the node stores
    // the number and not the pointer.
    c->m_nIndex = static_cast<int>(m.m_aColumn.Add(c));
    m.m_aZivNode.GetAt(node)->AddColumnToNode(c->m_nIndex);
    c->CalcuColumnCenterPos(m);
    return c;
  }
};

TEST_F(ColumnModel, PositionFromNodeEccentricityAndAngle) {
  struct Case {
    int b, h;
    double ex, ey, deg;
    Pt ref;
    std::vector<Pt> outline;
  };
  const double c30 = std::cos(kPi / 6), s30 = std::sin(kPi / 6);
  // The eccentricity (100, −100) turned by 30° gives (100·c30 + 100·s30, 100·s30 − 100·c30) =
  // (136.60, −36.60), so the reference point is about (1136.60, 1963.40).
  const Pt ref30{1000 + 100 * c30 + 100 * s30, 2000 + 100 * s30 - 100 * c30};
  const Case cases[] = {
      // Turned 90°: ex along the plan y axis; corner (−250, −200) lands at (+200, −250).
      {500, 400, 100, 0, 90, {1000, 2100}, {{1200, 1850}, {1200, 2350}, {800, 2350}, {800, 1850}}},
      {600, 300, 0, 50, 0, {1000, 2050}, {{700, 1900}, {1300, 1900}, {1300, 2200}, {700, 2200}}},
      {400, 400, 100, -100, 30, ref30,
       {{ref30.x - 200 * c30 + 200 * s30, ref30.y - 200 * s30 - 200 * c30},
        {ref30.x + 200 * c30 + 200 * s30, ref30.y + 200 * s30 - 200 * c30},
        {ref30.x + 200 * c30 - 200 * s30, ref30.y + 200 * s30 + 200 * c30},
        {ref30.x - 200 * c30 - 200 * s30, ref30.y - 200 * s30 + 200 * c30}}},
  };
  const int node = Node(1000, 2000);
  // The columns pile up on one node. Each pass reads the column it has just made, so the earlier
  // ones do not affect the checks.
  for (const Case& k : cases) {
    CColumn* c = Column(node, RectDef(k.b, k.h), k.ex, k.ey, k.deg * kPi / 180);
    EXPECT_NEAR(c->m_pt.x, k.ref.x, 1e-9);
    EXPECT_NEAR(c->m_pt.y, k.ref.y, 1e-9);
    // The plan offset is measured from the node: in the 90° case the input (100, 0) has become (0,
    // 100).
    EXPECT_NEAR(c->m_dOffX, k.ref.x - 1000, 1e-9);
    EXPECT_NEAR(c->m_dOffY, k.ref.y - 2000, 1e-9);
    EXPECT_NEAR(c->m_ptCenter.x, k.ref.x, 1e-9);  // sections are centred on their bounding box
    EXPECT_NEAR(c->m_ptCenter.y, k.ref.y, 1e-9);
    ExpectPolygon(c->m_poly, k.outline);
  }
}

TEST_F(ColumnModel, RangeAndPunchOutlinesOfRectangularRoundAndRotatedSections) {
  const int node = Node(0, 0);
  CColumn* rect = Column(node, RectDef(500, 400));
  CColumn* turned = Column(node, RectDef(500, 400), 0, 0, kPi / 2);
  CColumn* round = Column(node, CircleDef(600));
  gePolyCurve c;

  // A margin of 50 on each side moves the corner (250, 200) to (300, 250).
  rect->GetRange(m, c, 50, 1);
  ExpectCurve(c, Rect(500, 400, 50));
  turned->GetRange(m, c, 0, 0);
  // The list starts with the turned image of the section's upper right corner: (250, 200) goes to
  // (−200, 250) at 90°. Starting from the corner that is upper right after turning would fail the
  // comparison.
  ExpectCurve(c, {{-200, 250}, {-200, -250}, {200, -250}, {200, 250}});
  rect->GetPunchOutline(m, c, 0, 1);
  ExpectCurve(c, Rect(500, 400, 0));

  // A round column: its range is the D × D square, its punching outline the equivalent square.
  round->GetRange(m, c, 0, 1);
  ExpectCurve(c, Rect(600, 600, 0));
  struct Edition {
    int code;
    double side;
  };
  // For a diameter of 600 the side is 480 = 0.8·600 under codes 0 and 1, and 534 = 0.89·600 under
  // code 2. The code type is read from the model at each call, so the same column gives different
  // outlines without being rebuilt.
  for (const Edition& e : {Edition{0, 480}, Edition{1, 480}, Edition{2, 534}}) {
    m.m_nCodeType = e.code;
    round->GetPunchOutline(m, c, 0, 1);
    ExpectCurve(c, Rect(e.side, e.side, 0));
  }
  // The side of 534 gets the margin of 10 on each side, which puts the first corner at (277, 277).
  round->GetPunchOutlineUS(m, c, 10, 1);
  ExpectCurve(c, Rect(534, 534, 10));

  // The circle is approximated by 36 points 10° apart, beginning on the positive x axis, at radius
  // 300 + 20 = 320. Vertex 9 therefore stands at 90° and vertex 21 at 210°.
  round->GetCircleOutline(m, c, 20);
  ASSERT_EQ(c.NumVerts(), 36);
  EXPECT_NEAR(c.PointAt(0).x, 320, kTol);
  EXPECT_NEAR(c.PointAt(0).y, 0, kTol);
  EXPECT_NEAR(c.PointAt(9).x, 0, 1e-9);
  EXPECT_NEAR(c.PointAt(9).y, 320, kTol);
  EXPECT_NEAR(c.PointAt(21).x, 320 * std::cos(210 * kPi / 180), kTol);
}

TEST_F(ColumnModel, RoundColumnOnAPileCapTakesTheCapAngleForPunching) {
  const int node = Node(0, 0);
  auto* cap = new CDais;
  // The cap angle differs from the 0.1 of the columns, so each expected angle shows which member
  // it was taken from.
  cap->m_dAng = 0.3;
  m.m_aZivNode.GetAt(node)->AddDaisToNode(static_cast<int>(m.m_aDais.Add(cap)));
  CColumn* round = Column(node, CircleDef(600), 0, 0, 0.1);
  CColumn* square = Column(node, RectDef(500, 500), 0, 0, 0.1);
  EXPECT_DOUBLE_EQ(round->GetPunchAngle(m), 0.3);
  // A square column has a direction of its own and keeps it, although it stands on the same cap.
  EXPECT_DOUBLE_EQ(square->GetPunchAngle(m), 0.1);
  gePolyCurve c;
  round->GetPunchOutline(m, c, 0, 0);
  // The equivalent square of side 0.8·600 = 480, turned with the cap and not with the column.
  ExpectCurve(c, Rect(480, 480, 0, 0.3));
  round->GetRange(m, c, 0, 0);  // the range keeps the column angle
  ExpectCurve(c, Rect(600, 600, 0, 0.1));
}

TEST_F(ColumnModel, OtherSectionsRangeIsTheirConvexHullGrownOutward) {
  const int node = Node(1000, 1000);
  // A polygon-list section keeps its own outline.
  CColumn* poly = Column(node, LShapeDef());
  gePolyCurve c;
  poly->GetRange(m, c, 0, 1);
  ExpectCurve(c, {{700, 700}, {1300, 700}, {1300, 900}, {900, 900}, {900, 1300}, {700, 1300}});
  // An angle section 600 × 600, legs 200 thick: its hull.
  CColumn* col = Column(node, LAngleDef());
  col->GetRange(m, c, 0, 1);
  // The hull drops the inner corner (900, 900). The edge from (1300, 900) to (900, 1300) closes
  // the notch, which leaves five vertices where the polygon-list section has six.
  ExpectCurve(c, {{700, 700}, {1300, 700}, {1300, 900}, {900, 1300}, {700, 1300}});
  // Edges moved 100 outward with mitred corners; the diagonal x + y = 200 (about the centre) moves to
  // x + y = 200 + 100·√2.
  const double d = 200 + 100 * std::sqrt(2.0) - 400;
  col->GetRange(m, c, 100, 1);
  ExpectCurve(c, {{600, 600}, {1400, 600}, {1400, 1000 + d}, {1000 + d, 1400}, {600, 1400}});
  // Turned 90° about the reference point.
  col->m_dAng = kPi / 2;
  // GetRange turns the hull with the current m_dAng, so changing the angle needs no new
  // CalcuColumnCenterPos here. Vertex (1300, 900) is (300, −100) from the centre, turns to (100,
  // 300) and lands at (1100, 1300).
  col->GetRange(m, c, 0, 1);
  ExpectCurve(c, {{1300, 700}, {1300, 1300}, {1100, 1300}, {700, 900}, {700, 700}});
}

TEST_F(ColumnModel, PierOutlines) {
  const int node = Node(0, 0);
  CColumn* upper = Column(node, RectDef(500, 500), 0, 0, 0, Pier(0, 1200, 1000, 500, 300));
  gePolyCurve c;
  // The last argument chooses what is outlined: 1 takes the pier below or above the column, 0 the
  // bare column section. It makes no difference for a column without a pier.
  upper->GetRange(m, c, 0, 1);
  ExpectCurve(c, Rect(1200, 1000, 0));
  upper->GetRange(m, c, 0, 0);
  ExpectCurve(c, Rect(500, 500, 0));

  // Lower pier 800 × 600, h 500 at 45°: base 1800 × 1600.
  CColumn* lower = Column(node, RectDef(500, 500), 0, 0, kPi / 2, Pier(1, 800, 600, 500, 45));
  lower->GetRange(m, c, 0, 1);
  // A lower pier spreads downward by h / tan(slope) on each side: 800 + 2·500 / tan 45° = 1800 and
  // 600 + 1000 = 1600. The base turns with the column.
  ExpectCurve(c, Rect(1800, 1600, 0, kPi / 2));
  gePolygon2d first, second;
  // A point put in beforehand shows that the first polygon is extended and not cleared. A caller
  // that wants the pier alone has to pass it empty.
  first.Add(gePoint2d(5, 5));
  EXPECT_EQ(lower->GetPierPoly(m, first, second), 1);
  std::vector<Pt> base = Rect(1800, 1600, 0, kPi / 2);
  ExpectPolygon(second, base);
  base.insert(base.begin(), Pt{5, 5});  // appended after what the polygon held
  ExpectPolygon(first, base);
  gePolygon2d top;
  upper->GetPierPunchTopPoly(m, top);
  ExpectPolygon(top, Rect(1200, 1000, 0));
}

// The factors scale half the section size. For 500 × 400, fy = 1.05 gives 1.05·200 = 210 across
// the axis and fx = 1 gives 250 along it. The offset is then turned with the text angle, which is
// why a column at 180° still has its label at (0, 210): the angle is brought back to 0 before the
// offset is turned.
TEST_F(ColumnModel, LabelPositions) {
  const int node = Node(0, 0);
  CColumn* c = Column(node, RectDef(500, 400));
  struct Case {
    double deg, fx, fy;
    double angle;
    Pt at;
  };
  const double c30 = std::cos(kPi / 6), s30 = std::sin(kPi / 6);
  const Case cases[] = {
      {0, 0, 1.05, 0, {0, 210}},
      {180, 0, 1.05, 0, {0, 210}},  // upside down reads as 0
      {90, 0, 1.05, kPi / 2, {-210, 0}},
      {30, 1, 0, kPi / 6, {250 * c30, 250 * s30}},
  };
  for (const Case& k : cases) {
    c->m_dAng = k.deg * kPi / 180;
    double angle = 0;
    gePoint2d at;
    c->GetTextPara(m, k.fx, k.fy, angle, at);
    EXPECT_NEAR(angle, k.angle, 1e-9) << k.deg;
    EXPECT_NEAR(at.x, k.at.x, 1e-9) << k.deg;
    EXPECT_NEAR(at.y, k.at.y, 1e-9) << k.deg;
  }
  double angle = 0;
  gePoint2d at;
  c->m_dAng = 0;
  // Side text stands at right angles to the column axis, at 1.2·200 = 240 from the centre.
  c->GetSideTextPara(m, 1.2, angle, at);
  EXPECT_NEAR(angle, kPi / 2, 1e-12);
  EXPECT_NEAR(at.x, 0, 1e-12);
  EXPECT_NEAR(at.y, 240, 1e-12);
  // Across a column turned 0.1 the text would read downward: it turns over and moves to the other side.
  c->m_dAng = 0.1;
  c->GetSideTextPara(m, 1.2, angle, at);
  // 0.1 + π/2 lies beyond upright, so π is taken off. The position follows the turned text: (0,
  // −240) turned by 0.1 gives (240·sin 0.1, −240·cos 0.1).
  EXPECT_NEAR(angle, 0.1 - kPi / 2, 1e-12);
  EXPECT_NEAR(at.x, 240 * std::sin(0.1), 1e-9);
  EXPECT_NEAR(at.y, -240 * std::cos(0.1), 1e-9);
}

TEST_F(ColumnModel, FoundationThicknessUnderTheColumn) {
  // The first argument ties a raft to its main raft by array index: −1 marks a main raft, 0 a
  // region on the raft in slot 0. The main raft must therefore be created first.
  auto raft = [&](int mainId, double thick, int ceng) {
    auto* r = new CRaft;
    r->nMainRaftId = mainId;
    r->thick = thick;
    r->nCeng = ceng;
    return static_cast<int>(m.m_aRaft.Add(r));
  };
  const int mainRaft = raft(-1, 800, 0);
  const int sub = raft(0, 300, 0);
  const int pit = raft(0, 0.05, 2);
  const int thin = raft(0, 0.05, 0);
  const int fsb = raft(-2, 400, 0);
  const int node = Node(0, 0);
  CColumn* c = Column(node, RectDef(500, 500), 0, 0, 0, Pier(0, 1000, 1000, 400, 400));
  struct Case {
    int raft, region, pier;
    double thick;
  };
  // The terms add up: main raft 800, region 300 and pier height 400 make 1500. A region 0.05 thick
  // counts when its nCeng is 2 and is left out when it is 0. The raft marked −2 adds nothing to
  // the main raft, and without a main raft the region's own 300 remains.
  const Case cases[] = {{mainRaft, sub, 0, 1500}, {mainRaft, -1, -1, 800}, {mainRaft, pit, -1, 800.05},
                        {mainRaft, thin, -1, 800}, {mainRaft, fsb, -1, 800}, {-1, sub, -1, 300}};
  for (const Case& k : cases) {
    c->m_nRaft = k.raft;
    c->m_nSubRaft = k.region;
    c->m_nPier = k.pier;
    EXPECT_NEAR(c->GetFoundationThick(m), k.thick, 1e-9) << k.region;
  }
  // An index outside the definition array must raise an exception. It is thrown as a pointer, so
  // it is caught as a pointer and the handler disposes of it with Delete.
  c->m_nDef = 99;
  bool thrown = false;
  try {
    c->GetColumnDef(m);
  } catch (CInvalidArgException* e) {
    thrown = true;
    e->Delete();
  }
  EXPECT_TRUE(thrown);
}

TEST_F(ColumnModel, WallsInPierWithoutWalls) {
  const int node = Node(0, 0);
  CColumn* c = Column(node, RectDef(500, 500));
  // The four corners stand at index 1 to 4, with a filler in slot 0, while the count passed along
  // is 4.
  const double xs[] = {0, -1000, 1000, 1000, -1000}, ys[] = {0, -1000, -1000, 1000, 1000};
  CIntArray walls;
  // A leftover entry shows that the list is emptied first. Finding no wall still returns 1; 0 is
  // returned for a column that has no node.
  walls.Add(7);
  EXPECT_EQ(c->GetWallsInPier(m, xs, ys, 4, walls), 1);
  EXPECT_EQ(walls.GetSize(), 0);
  c->m_nZivNode = -1;
  EXPECT_EQ(c->GetWallsInPier(m, xs, ys, 4, walls), 0);
}

TEST_F(ColumnModel, WallsInsideAPier) {
  const int n0 = Node(0, 0), n1 = Node(500, 0), n2 = Node(1500, 0), n3 = Node(0, 600), n4 = Node(0, 3000);
  auto wall = [&](int bg, int ed) {
    auto* w = new CShearWall;
    w->nbg = bg;
    w->ned = ed;
    // The axis is copied from the node positions, so the nodes must be placed before the wall is
    // made. Entering the wall at both nodes is what lets the search go from the column's node to a
    // wall and on to what follows at its far end.
    w->m_line = geLine2d(m.m_aZivNode[bg]->GetPos().To2d(), m.m_aZivNode[ed]->GetPos().To2d());
    const int index = static_cast<int>(m.m_aShearWall.Add(w));
    m.m_aZivNode[bg]->AddWallToNode(index);
    m.m_aZivNode[ed]->AddWallToNode(index);
    return index;
  };
  CColumn* c = Column(n0, RectDef(500, 500));
  const double xs[] = {0, -1000, 1000, 1000, -1000}, ys[] = {0, -1000, -1000, 1000, 1000};
  // Runs from the centre to x = 500, well within the ±1000 square, and nothing else meets at its
  // far node.
  const int inside = wall(n0, n1);
  wall(n2, n0);  // reaches beyond the pier, ends at a node of its own
  CIntArray walls;
  EXPECT_EQ(c->GetWallsInPier(m, xs, ys, 4, walls), 1);
  ASSERT_EQ(walls.GetSize(), 1);
  EXPECT_EQ(walls[0], inside);
  // A wall whose far node carries a second wall continues through the pier.
  wall(n0, n3);
  wall(n3, n4);
  // Node n3 at (0, 600) lies within the pier, but the second wall leads on from it to y = 3000.
  // That alone turns the result to 0, although the inside wall is still there.
  EXPECT_EQ(c->GetWallsInPier(m, xs, ys, 4, walls), 0);
}

TEST_F(ColumnModel, BraceFootAndTheColumnMadeFromIt) {
  const int node = Node(1000, 0);
  RectDef(500, 500);
  RectDef(500, 500);
  // Copies of the brace sections follow the ordinary column definitions in the same array, and
  // this count is where they begin. Brace definition 0 thus becomes column definition 2 + 0 = 2,
  // so the count must match the definitions added before the clone.
  g_nColumnDefCountBeforeBraces = 2;
  auto* def = new CBraceDef;
  def->sect.SetShapeValue(1, 400, 200, 0, 0, 0, 0, 0, 0, 0, 0);
  m.m_aBraceDef.Add(def);
  m.m_aColumnDef.Add(def->clone());
  auto* brace = new CBrace;
  brace->m_nIndex = static_cast<int>(m.m_aBrace.Add(brace));
  brace->m_nZivNode = node;
  brace->m_nDef = 0;
  brace->m_dAng = kPi / 2;
  // The foot is given in plan coordinates, 100 away from the node at (1000, 0).
  brace->ptX = 1000;
  brace->ptY = 100;
  brace->CalcuCenterPos();
  EXPECT_NEAR(brace->m_pt.x, 1000, kTol);
  EXPECT_NEAR(brace->m_pt.y, 100, kTol);
  EXPECT_NEAR(brace->m_ptCenter.x, 1000, 1e-9);
  EXPECT_NEAR(brace->m_ptCenter.y, 100, 1e-9);
  // Section 400 × 200 turned 90° about the foot point.
  ExpectPolygon(brace->m_poly, {{1100, -100}, {1100, 300}, {900, 300}, {900, -100}});

  CColumn col;
  col.ConvertFromBrace(m, *brace);
  EXPECT_EQ(col.m_nZivNode, node);
  EXPECT_EQ(col.m_nDef, 2);
  EXPECT_EQ(col.m_nPier, -1);
  EXPECT_EQ(col.m_nBrace, 0);
  EXPECT_TRUE(col.IsFromBrace());
  // Here the offsets hold the plan coordinates of the foot, whereas CalcuColumnCenterPos leaves
  // the distance from the node in them.
  EXPECT_DOUBLE_EQ(col.m_dOffX, 1000);
  EXPECT_DOUBLE_EQ(col.m_dOffY, 100);
  EXPECT_NEAR(col.m_dEx, 100, 1e-9);  // R(−90°)·(0, 100)
  EXPECT_NEAR(col.m_dEy, 0, 1e-9);
  EXPECT_DOUBLE_EQ(col.m_dAng, kPi / 2);
  EXPECT_EQ(col.m_dShapeX, 0.0);  // ordinary section: no centroid offset
  EXPECT_EQ(col.m_dShapeAng, 0.0);
  EXPECT_EQ(col.hgh, 0.0);
  ExpectPolygon(col.m_poly, {{1100, -100}, {1100, 300}, {900, 300}, {900, -100}});
  std::unique_ptr<CColumn> copy(col.clone());
  EXPECT_EQ(copy->m_nDef, 2);
  EXPECT_DOUBLE_EQ(copy->m_dEx, col.m_dEx);
  EXPECT_EQ(copy->m_poly.NumVerts(), 4);
}

class ColumnDrawing : public ColumnModel {
 protected:
  CZiziRedave drawer;
  // Entities collect in one current drawing that outlives a test, so it is emptied before each one
  // to keep the counts and positions in the list valid.
  void SetUp() override { GraphicFunc::ClearCurrentMdl(); }
  static std::vector<drawing::Entity>& Entities() { return drawing::Current().entities; }
  static std::wstring LayerOf(const drawing::Entity& e) {
    huxLayer layer;
    // An entity holds a layer id, which is resolved through GraphicFunc; ask before the drawing is
    // cleared.
    GraphicFunc::GetLayerAt(e.layer, layer);
    return layer.GetName();
  }
  // The tag ties a pier's graphics to the array index of its column. Untagged entities give −1,
  // which no column index can equal.
  static int TagOf(const drawing::Entity& e) {
    auto it = e.xdata.find(L"qz_ColumnPier");
    return it == e.xdata.end() ? -1 : it->second.GetAt(0).Int();
  }
};

TEST_F(ColumnDrawing, LowerPierSlopeRaisedAndEntitiesTagged) {
  const int node = Node(0, 0);
  // Takes index 0, so the column under test gets index 1 and its tag cannot be mistaken for a
  // default zero.
  Column(node, RectDef(500, 500));
  CColumn* c = Column(node, RectDef(500, 500), 0, 0, 0, Pier(1, 800, 600, 500, 10));
  BindRun(drawer);
  c->DrawColumnPier(&drawer);
  // The slope of 10° is raised to 15° in the shared definition itself, not just for this drawing,
  // so other columns with the same pier see the new value.
  EXPECT_EQ(m.m_aColumnPierDef.GetAt(0)->h1, 15);
  // Top outline, bottom outline (spread 2·500 / tan 15°) and four slope lines, all tagged with number 1.
  ASSERT_EQ(Entities().size(), 6u);
  // 1000 / tan 15° is about 3732.05, so the first corner of the base lies at about (2266.03,
  // 2166.03).
  const double s = 1000.0 / std::tan(15 * kPi / 180);
  EXPECT_NEAR(Entities()[1].verts[0].x, (800 + s) / 2, 1e-9);
  EXPECT_NEAR(Entities()[1].verts[0].y, (600 + s) / 2, 1e-9);
  for (const auto& e : Entities()) {
    EXPECT_EQ(TagOf(e), 1);
    EXPECT_EQ(LayerOf(e), L"柱");
  }
  EXPECT_NE(Entities()[0].lineType, 0u);  // dash-dot top outline
  EXPECT_EQ(Entities()[1].lineType, 0u);  // bottom in the layer's line type
}

TEST_F(ColumnDrawing, UpperPierAndLabels) {
  const int node = Node(0, 0);
  // The end height equals the full height of 500, so the pier has no sloping top to draw.
  CColumn* c = Column(node, RectDef(500, 400), 100, 0, kPi / 2, Pier(0, 1200, 1000, 500, 500));
  BindRun(drawer);
  c->DrawColumnPier(&drawer);
  ASSERT_EQ(Entities().size(), 2u);  // column rectangle untagged, pier outline tagged, no end-height lines
  EXPECT_EQ(TagOf(Entities()[0]), -1);
  EXPECT_EQ(TagOf(Entities()[1]), 0);

  // BindRun leaves earlier entities in place, as the two bindings further down show, so the pier
  // graphics have to be cleared before the labels are counted.
  GraphicFunc::ClearCurrentMdl();
  drawer.printer->nColumnLabels = 0;
  BindRun(drawer);
  c->DrawModelInfo(&drawer);
  EXPECT_TRUE(Entities().empty());

  drawer.printer->nColumnLabels = 2 | 4 | 8 | 16;
  BindRun(drawer);
  c->DrawModelInfo(&drawer);
  BindRun(drawer);
  c->DrawID(&drawer);
  ASSERT_EQ(Entities().size(), 2u);
  // References into the entity vector are taken after both draw calls, because a further entity
  // could move the storage and leave them dangling.
  const drawing::Entity& info = Entities()[0];
  // Each \P breaks the line within one multi-line text. The lines give the name, the section, the
  // axis angle, the eccentricities along and across the axis, and the upper pier's length, width,
  // height and end height.
  EXPECT_EQ(info.text, L"Z-1\\P矩形 B*H 500*400mm\\Px轴角度: 90度\\P沿轴偏心: 100mm, 偏轴偏心: 0mm\\P"
                       L"上柱墩 长1200mm 宽1000mm 高500mm 端高500mm\\P");
  EXPECT_EQ(info.align, 17);
  EXPECT_DOUBLE_EQ(info.height, 200.0);
  EXPECT_DOUBLE_EQ(info.widthFactor, 0.7);
  EXPECT_NEAR(info.angle, kPi / 2, 1e-12);
  EXPECT_NEAR(info.pts[0].x, 0 - 210, 1e-9);  // section centre (0, 100) + R(90°)·(0, 1.05·200)
  EXPECT_NEAR(info.pts[0].y, 100, 1e-9);
  EXPECT_EQ(LayerOf(info), L"计算结果2");
  const drawing::Entity& id = Entities()[1];
  EXPECT_EQ(id.text, L"Z-1");
  EXPECT_EQ(id.align, 33);
  EXPECT_DOUBLE_EQ(id.height, 200.0);
}

TEST_F(ColumnDrawing, RangeOnlyForAColumnWithAStrip) {
  const int node = Node(0, 0);
  CColumn* c = Column(node, RectDef(500, 400));
  BindRun(drawer);
  c->DrawRange(&drawer);
  EXPECT_TRUE(Entities().empty());
  // The column gets a range once it refers to a column strip; before that DrawRange adds nothing.
  c->m_nColumnSlab = static_cast<int>(m.m_aColumnSlab.Add(new CColumnSlab));
  m.m_pCalPara->dSupportLen = 1.2;
  BindRun(drawer);
  c->DrawRange(&drawer);
  ASSERT_EQ(Entities().size(), 1u);
  const drawing::Entity& e = Entities()[0];
  EXPECT_TRUE(e.closed);
  EXPECT_DOUBLE_EQ(e.width, 1.0);
  ASSERT_EQ(e.verts.size(), 4u);
  // The support length of 1.2 leads to a margin of 600 on each side of the 500 × 400 section, so
  // the first corner is (850, 800).
  EXPECT_NEAR(e.verts[0].x, 250 + 600, 1e-9);
  EXPECT_NEAR(e.verts[0].y, 200 + 600, 1e-9);
  EXPECT_EQ(LayerOf(e), L"范围轮廓");
}

}  // namespace
