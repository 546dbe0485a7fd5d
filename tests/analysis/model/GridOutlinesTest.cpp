// Outlines along grid lines and at grid nodes: bands, slab strips, clear lines, wall corners.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "fea/CFeaPlate.h"
#include "geometry/gePolyCurve.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "model/CBaseMap.h"
#include "model/CColumn.h"
#include "model/CShearWallDef.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivRoom.h"

namespace {

// The index equals the node's place in the model's list, so it is set before Add raises the size.
// Lines, walls and members refer to nodes by this number.
CZivNode* Node(CBaseModel& m, double x, double y, double z = 0.0) {
  CZivNode* n = new CZivNode();
  n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
  n->SetPos(x, y, z);
  m.m_aZivNode.Add(n);
  return n;
}

// The position is computed from the end nodes, so both have to be in the model before this is
// called.
CZivLine* Line(CBaseModel& m, int from, int to) {
  CZivLine* g = new CZivLine();
  g->SetIndex(static_cast<int>(m.m_aZivLine.GetSize()));
  g->SetBgZivNode(from);
  g->SetEdZivNode(to);
  m.m_aZivLine.Add(g);
  g->CalcuZivLinePos(m);
  return g;
}

gePolygon2d Rect(double x0, double y0, double x1, double y1) {
  gePolygon2d p;
  p.AddVertex(gePoint2d(x0, y0));
  p.AddVertex(gePoint2d(x1, y0));
  p.AddVertex(gePoint2d(x1, y1));
  p.AddVertex(gePoint2d(x0, y1));
  return p;
}

/// Shear wall of thickness t on the axis from node a to node b (positions of the nodes).
CShearWall* Wall(CBaseModel& m, int a, int b, int t, int ecc = 0) {
  // Each wall gets a definition of its own, which lets one model hold walls of different
  // thickness; m_nDef is the place of the definition just added.
  CShearWallDef* def = new CShearWallDef();
  def->lW = t;
  m.m_aShearWallDef.Add(def);
  CShearWall* w = new CShearWall();
  w->m_nDef = static_cast<int>(m.m_aShearWallDef.GetSize()) - 1;
  w->nbg = a;
  w->ned = b;
  w->ec = ecc;
  w->m_line.Set(m.m_aZivNode[a]->GetPos().To2d(), m.m_aZivNode[b]->GetPos().To2d());
  m.m_aShearWall.Add(w);
  // The wall is entered at both end nodes by its list index. The joint and corner functions start
  // from a node and depend on these entries.
  const int index = static_cast<int>(m.m_aShearWall.GetSize()) - 1;
  m.m_aZivNode[a]->AddWallToNode(index);
  m.m_aZivNode[b]->AddWallToNode(index);
  return w;
}

// The count is checked first so that the loop cannot index past pts. Vertices are compared in
// order, so the same outline with another starting corner fails. The ASSERT leaves only this
// helper, and the calling test goes on.
void ExpectCurve(const gePolyCurve& c, std::vector<gePoint2d> pts, const char* what) {
  ASSERT_EQ(c.NumVerts(), static_cast<int>(pts.size())) << what;
  for (int i = 0; i < c.NumVerts(); ++i) {
    EXPECT_NEAR(c.PointAt(i).x, pts[static_cast<size_t>(i)].x, 1e-6) << what << " vertex " << i;
    EXPECT_NEAR(c.PointAt(i).y, pts[static_cast<size_t>(i)].y, 1e-6) << what << " vertex " << i;
  }
}

}  // namespace

// The trim comes off both ends: 200 on a length of 1000 leaves 200 to 800. A trim of 300 is held
// at 250, a quarter of the length, so that half the line remains. A negative trim lengthens the
// band, while ±0.001 counts as none; the 1e-6 tolerance of the comparison would notice it
// otherwise.
TEST(GridOutlines, BandTrimTable) {
  struct Row {
    double length, trim, x0, x1;
  };
  for (const Row r : {Row{1000, 0.001, 0, 1000}, Row{1000, -0.001, 0, 1000}, Row{1000, 300, 250, 750},
                      Row{1000, 200, 200, 800}, Row{6000, -1000, -1000, 7000}}) {
    MainModelScope s;
    CBaseModel& m = s.M();
    Node(m, 0, 0);
    Node(m, r.length, 0);
    gePolyCurve band;
    EXPECT_EQ(Line(m, 0, 1)->GetBandOutline(band, 100, r.trim), 1);
    ExpectCurve(band, {{r.x0, -100}, {r.x1, -100}, {r.x1, 100}, {r.x0, 100}}, "band");
  }
}

// Line (0,0)-(6000,0); panel A above it (edge 1 runs with the line, depth 4000), panel B below it (edge 4
// runs against it, depth 3000). Specified width 1000 mm.
TEST(GridOutlines, StripOutlineByPanels) {
  struct Row {
    const char* name;
    int panels;  // 1: A only, 2: A and B, 3: A, B, A
    double ratio, lo, hi;
    int ok;
  };
  // Each side of the strip is the larger of the specified 1000 and ratio times the panel depth. A
  // alone with 0.333 gives 4000 · 0.333 = 1332 above; with 0.1 it gives 400, so 1000 wins. The
  // side without a panel takes the 1000. With both panels and 0.5, B gives 1500 below and A 2000
  // above. No panel, or more than two, is refused.
  for (const Row r : {Row{"one panel, ratio wins", 1, 0.333, -1000, 1332, 1},
                      Row{"one panel, specified wins", 1, 0.1, -1000, 1000, 1},
                      Row{"negative ratio as 0", 1, -2.0, -1000, 1000, 1},
                      Row{"two panels", 2, 0.5, -1500, 2000, 1},
                      Row{"three panels", 3, 0.5, 0, 0, 0},
                      Row{"no panel", 0, 0.5, 0, 0, 0}}) {
    MainModelScope s;
    CBaseModel& m = s.M();
    // The parameter is in metres, while the outlines are in millimetres.
    if (m.m_pCalPara != nullptr) m.m_pCalPara->dSupportLen = 1.0;
    Node(m, 0, 0);
    Node(m, 6000, 0);
    CZivLine* line = Line(m, 0, 1);
    CZivRoom* a = new CZivRoom();
    a->m_poly = Rect(0, 0, 6000, 4000);
    CZivRoom* b = new CZivRoom();
    b->m_poly.AddVertex(gePoint2d(0, 0));
    b->m_poly.AddVertex(gePoint2d(0, -3000));
    b->m_poly.AddVertex(gePoint2d(6000, -3000));
    b->m_poly.AddVertex(gePoint2d(6000, 0));
    m.m_aZivRoom.Add(a);
    m.m_aZivRoom.Add(b);
    ASSERT_NE(m.m_pBaseMap, nullptr);
    if (r.panels >= 1) m.m_pBaseMap->AddLineRoom(line, a);
    if (r.panels >= 2) m.m_pBaseMap->AddLineRoom(line, b);
    if (r.panels >= 3) m.m_pBaseMap->AddLineRoom(line, a);
    gePolyCurve strip;
    // The vertex put in beforehand shows that the outline is emptied even when the call returns 0.
    strip.Add(gePoint2d(1, 1));
    EXPECT_EQ(line->GetStripOutline(m, strip, r.ratio, 0), r.ok) << r.name;
    if (r.ok == 0) {
      EXPECT_EQ(strip.NumVerts(), 0) << r.name;
      continue;
    }
    ExpectCurve(strip, {{0, r.lo}, {6000, r.lo}, {6000, r.hi}, {0, r.hi}}, r.name);
  }
}

// Edges are numbered from 1, and numbers outside the polygon give 0. Edge 1 is the 6000 side, so
// its factor is the 4000 across it. The polygon with 51 vertices gets the fixed value 1 in place
// of its depth of about 2000.
TEST(GridOutlines, EdgeFactorIsDepthAcrossEdge) {
  CZivRoom room;
  room.m_poly = Rect(0, 0, 6000, 4000);
  EXPECT_NEAR(room.GetEdgeFactor(1), 4000, 1e-9);
  EXPECT_NEAR(room.GetEdgeFactor(2), 6000, 1e-9);
  EXPECT_EQ(room.GetEdgeFactor(0), 0.0);
  EXPECT_EQ(room.GetEdgeFactor(5), 0.0);
  CZivRoom round;
  for (int i = 0; i < 51; ++i)
    round.m_poly.AddVertex(gePoint2d(1000 * std::cos(2 * M_PI * i / 51), 1000 * std::sin(2 * M_PI * i / 51)));
  EXPECT_EQ(round.GetEdgeFactor(3), 1.0);
}

// Line (0,0)-(1000,0); a pile cap, footing or column at the start node, cut 50.
TEST(GridOutlines, ClearLineBetweenMemberOutlines) {
  struct Row {
    const char* name;
    int member;  // 0 cap, 1 footing, 2 column without pier
    double half;  // half side of the square outline about the start node
    int ok;
    double x0, x1;
  };
  // The line starts at the member's face, and the cut of 50 is applied at both ends only if at
  // least 5 · 50 = 250 remains. A half side of 750 leaves exactly 250 and gives 800 to 950; 760
  // leaves 240, so the call returns 0 but still fills in the uncut 760 to 1000. A column without a
  // pier takes nothing away, and the line starts at 0 + 50.
  for (const Row r : {Row{"clear 240 < 5 x 50", 0, 760, 0, 760, 1000}, Row{"clear 250", 0, 750, 1, 800, 950},
                      Row{"footing", 1, 500, 1, 550, 950}, Row{"column without pier", 2, 500, 1, 50, 950}}) {
    MainModelScope s;
    CBaseModel& m = s.M();
    CZivNode* n0 = Node(m, 0, 0);
    Node(m, 1000, 0);
    if (r.member == 0) {
      CDais* cap = new CDais();
      cap->m_poly = Rect(-r.half, -r.half, r.half, r.half);
      m.m_aDais.Add(cap);
      n0->AddDaisToNode(0);
    } else if (r.member == 1) {
      CDuji* f = new CDuji();
      f->m_poly = Rect(-r.half, -r.half, r.half, r.half);
      m.m_aDuji.Add(f);
      n0->AddDujiToNode(0);
    } else {
      CColumn* c = new CColumn();
      c->m_nZivNode = 0;
      m.m_aColumn.Add(c);
      n0->AddColumnToNode(0);
    }
    CZivLine* line = Line(m, 0, 1);
    geLine2d clear;
    EXPECT_EQ(line->GetClearLine(m, clear, 50), r.ok) << r.name;
    EXPECT_NEAR(clear.Point1().x, r.x0, 1e-6) << r.name;
    EXPECT_NEAR(clear.Point2().x, r.x1, 1e-6) << r.name;
    EXPECT_NEAR(clear.Point1().y, 0, 1e-9) << r.name;
  }
}

// The arc runs from node 1 to node 2 about node 0. The top edge of the cap at y = 100 meets it at
// x = √(1000² - 100²) ≈ 995, within the cap's 900 to 1100, and the clear arc starts there. The far
// end has no member and stays at (0, 1000).
TEST(GridOutlines, ClearArcAndLabelPoint) {
  MainModelScope s;
  CBaseModel& m = s.M();
  Node(m, 0, 0);
  CZivNode* n1 = Node(m, 1000, 0);
  Node(m, 0, 1000);
  CDais* cap = new CDais();
  cap->m_poly = Rect(900, -100, 1100, 100);  // crosses the quarter circle at (1000·cos θ, 100)
  m.m_aDais.Add(cap);
  n1->AddDaisToNode(0);
  CZivLine* arc = new CZivLine();
  arc->SetIndex(0);
  arc->SetBgZivNode(1);
  arc->SetEdZivNode(2);
  arc->SetArcCenter(0);
  m.m_aZivLine.Add(arc);
  arc->CalcuZivLinePos(m);
  geArc2d clear;
  EXPECT_EQ(arc->GetClearArc(m, clear, 0), 1);
  EXPECT_NEAR(clear.StartPoint().y, 100, 1e-6);
  EXPECT_NEAR(clear.StartPoint().x, std::sqrt(1000.0 * 1000 - 100 * 100), 1e-6);
  EXPECT_NEAR(clear.EndPoint().x, 0, 1e-6);
  EXPECT_NEAR(clear.EndPoint().y, 1000, 1e-6);

  // Straight line without members: label 50 + s to the right of the middle; with a 300 wall, beyond its face.
  Node(m, 4000, 0);
  CZivLine* line = Line(m, 0, 3);
  gePoint2d p;
  line->GetLabelPoint(m, p, -100);
  EXPECT_NEAR(p.x, 2000, 1e-6);
  EXPECT_NEAR(p.y, -150, 1e-6);
  // Wall() enters the wall at its nodes only; the line learns of it through the separate
  // AddWallToGrid call, and the label distance depends on that.
  Wall(m, 0, 3, 300);
  line->AddWallToGrid(0);
  line->GetLabelPoint(m, p, 100);
  EXPECT_NEAR(p.y, -(200 + 100), 1e-6);  // max(150, 150 + 50) + 100
  // The middle point stays on the axis: the wall moves the label but not this point, and with no
  // cap or footing at either end the middle is that of the full length.
  line->GetClearMidPoint(m, p);
  EXPECT_NEAR(p.x, 2000, 1e-6);
  EXPECT_NEAR(p.y, 0, 1e-9);
}

// Walls of thickness 200 leaving the node at the origin.
TEST(GridOutlines, WallJointOutlineTable) {
  struct Row {
    std::vector<gePoint2d> ends;
    std::vector<gePoint2d> corners;
  };
  // A corner arises where the faces of two neighbouring walls meet. A single wall has none; in the
  // T the two walls in line share a straight face below, so only the two upper corners appear. The
  // cross lists its walls out of angular order, yet the corners come back anticlockwise from the
  // first quadrant, so the result does not depend on the order in which walls were added.
  const std::vector<Row> rows = {
      {{{1000, 0}}, {}},
      {{{1000, 0}, {0, 1000}, {-1000, 0}}, {{100, 100}, {-100, 100}}},
      {{{0, -1000}, {-1000, 0}, {0, 1000}, {1000, 0}}, {{100, 100}, {-100, 100}, {-100, -100}, {100, -100}}},
  };
  for (const Row& r : rows) {
    MainModelScope s;
    CBaseModel& m = s.M();
    CZivNode* node = Node(m, 0, 0);
    for (const gePoint2d& e : r.ends) {
      Node(m, e.x, e.y);
      const int other = static_cast<int>(m.m_aZivNode.GetSize()) - 1;
      // Every other wall is drawn towards the node: its axis is turned to point away.
      if (other % 2 == 0) Wall(m, other, 0, 200);
      else Wall(m, 0, other, 200);
    }
    gePoint2dArray pts;
    pts.Add(gePoint2d(-7, -7));  // kept: the points are appended
    node->GetWallJointOutline(m, pts);
    ASSERT_EQ(pts.GetSize(), static_cast<int>(r.corners.size()) + 1) << r.ends.size();
    EXPECT_EQ(pts[0].x, -7);
    for (size_t i = 0; i < r.corners.size(); ++i) {
      EXPECT_NEAR(pts[static_cast<int>(i) + 1].x, r.corners[i].x, 1e-6) << r.ends.size() << " " << i;
      EXPECT_NEAR(pts[static_cast<int>(i) + 1].y, r.corners[i].y, 1e-6) << r.ends.size() << " " << i;
    }
  }
}

// The corner is the intersection of the two axes, here y = 50 and x = 50, but only once a wall has
// an eccentricity; one of the two is enough. The axes are set by hand after Wall(), which would
// have drawn them through the node.
TEST(GridOutlines, WallCornerPoint) {
  MainModelScope s;
  CBaseModel& m = s.M();
  CZivNode* node = Node(m, 0, 0);
  Node(m, 1000, 50);
  Node(m, 50, 1000);
  CShearWall* a = Wall(m, 0, 1, 200);
  CShearWall* b = Wall(m, 0, 2, 200);
  // Axes shifted off the node: without eccentricity the node itself is the corner.
  a->m_line.Set(gePoint2d(0, 50), gePoint2d(1000, 50));
  b->m_line.Set(gePoint2d(50, 0), gePoint2d(50, 1000));
  gePoint2d p;
  EXPECT_EQ(node->GetWallCornerPoint(m, p), 1);
  EXPECT_EQ(p.x, 0.0);
  EXPECT_EQ(p.y, 0.0);
  a->ec = 50;
  EXPECT_EQ(node->GetWallCornerPoint(m, p), 1);
  EXPECT_NEAR(p.x, 50, 1e-9);
  EXPECT_NEAR(p.y, 50, 1e-9);
  // A third wall: no corner point.
  Node(m, -1000, 0);
  Wall(m, 0, 3, 200);
  EXPECT_EQ(node->GetWallCornerPoint(m, p), 0);
}

// The band reaches the support length of 1 m to either side of the line, and the plate's centre
// decides. The plate at -990 extends to -1040, beyond the band, and is still found; the one at
// 1100 is not.
TEST(GridOutlines, FindPlateInBand) {
  struct Row {
    double centreY;
    int found;
  };
  for (const Row r : {Row{900, 1}, Row{-990, 1}, Row{1100, 0}}) {
    MainModelScope s;
    CBaseModel& m = s.M();
    if (m.m_pCalPara != nullptr) m.m_pCalPara->dSupportLen = 1.0;
    Node(m, 0, 0);
    Node(m, 6000, 0);
    CZivLine* line = Line(m, 0, 1);
    CFeaPlate* plate = new CFeaPlate();
    plate->m_nIndex = 0;
    plate->m_poly = Rect(2950, r.centreY - 50, 3050, r.centreY + 50);
    plate->m_pt = gePoint2d(3000, r.centreY);
    m.m_aFeaPlate.Add(plate);
    CFeaPlate* found = nullptr;
    EXPECT_EQ(line->FindPlateInBand(m, found), r.found) << r.centreY;
    EXPECT_EQ(found, r.found != 0 ? plate : nullptr) << r.centreY;
  }
}

// The node height is in millimetres and the bottom elevations in metres: the footing gives 1.5 +
// 0.5 = 2.0. An empty footing entry yields 0 instead of the 1.5 + 3.0 = 4.5 that the plate would
// give.
TEST(GridOutlines, HeightAboveBaseOfFootingCapAndBeams) {
  struct Row {
    const char* name;
    int member;  // 0 footing, 1 empty footing entry, 2 cap, 3 two foundation beams
    double z, expected;
  };
  for (const Row r : {Row{"footing", 0, 1500, 2.0}, Row{"empty footing entry", 1, 1500, 0.0},
                      Row{"cap", 2, 0, 1.2}, Row{"beams", 3, 500, 2.0}}) {
    MainModelScope s;
    CBaseModel& m = s.M();
    CZivNode* n = Node(m, 0, 0, r.z);
    if (r.member <= 1) {
      CDuji* f = nullptr;
      if (r.member == 0) {
        f = new CDuji();
        f->m_dBotElev = -0.5;
      }
      m.m_aDuji.Add(f);
      n->AddDujiToNode(0);
      // A plate under the node is not taken in place of the footing.
      CFeaPlate* plate = new CFeaPlate();
      plate->m_poly = Rect(-500, -500, 500, 500);
      plate->m_pt = gePoint2d(0, 0);
      plate->m_dBotElev = -3.0;
      m.m_aFeaPlate.Add(plate);
    } else if (r.member == 2) {
      CDais* cap = new CDais();
      cap->m_dBotElevat = -1.2;
      m.m_aDais.Add(cap);
      n->AddDaisToNode(0);
    } else {
      // Two beams count with their mean bottom: 0.5 + (1.0 + 2.0) / 2 = 2.0. The lower one alone
      // would give 2.5, the upper one 1.5.
      for (double bottom : {-1.0, -2.0}) {
        CDiliang* b = new CDiliang();
        b->m_dBotElevat = bottom;
        m.m_aDiliang.Add(b);
        n->AddDiliangToNode(static_cast<int>(m.m_aDiliang.GetSize()) - 1);
      }
    }
    EXPECT_NEAR(n->GetHeightAboveBase(m), r.expected, 1e-12) << r.name;
  }
}
