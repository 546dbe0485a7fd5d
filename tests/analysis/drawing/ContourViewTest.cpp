/*
 * Draws contour, cloud and spatial views from small hand-made models and checks the entities left
 * in the current drawing. The fixture resets that drawing, publishes its drawer through g_pDrawer
 * and creates the layers; the tests built on it fill the model, set printer switches and then call
 * a CZudDrawer method, a drawer method or a command. Model elements refer to each other by index,
 * so the order in which nodes and plates are added has to match the numbers stored in them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "model/CLoadComb.h"
#include "drawing/CZudDrawer.h"
#include "drawing/ContourViews.h"
#include "shell/DrawingCommands.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "fea/CFeaSolid.h"
#include "graphics/DrawingDatabase.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CSettlePoint.h"
#include "members/pile/CSoilModel.h"
#include "graphics/GraphicFunc.h"
#include "winapi/Headless.h"
#include "model/CZivPoly.h"
#include "drawing/CBasePrinter.h"

namespace {

gePolygon2d ContourRect(double x0, double y0, double x1, double y1) {
  return gePolygon2d(std::vector<gePoint2d>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

class ContourViewTest : public ::testing::Test {
 protected:
  // The reset has to come before FindLayerIds, which creates the contour layers that Isolines
  // later matches by id.
  void SetUp() override {
    drawing::Current().Reset();
    g_pDrawer = &drawer;
    drawer.layer->FindLayerIds();
  }
  void TearDown() override {
    // The drawer is a member and ends with the fixture, so the global pointer must not outlive it.
    g_pDrawer = nullptr;
    settlePoints.DeepRemoveAll();
  }
  // Picks the polylines that lie on one of the contour layers, which leaves out curves on other
  // layers. The pointers lead into the drawing's entity list and are invalid once that is cleared.
  std::vector<const drawing::Entity*> Isolines() const {
    std::vector<const drawing::Entity*> out;
    for (const auto& e : drawing::Current().entities)
      if (e.kind == huxEntityKind::PolyCurve2d &&
          std::find(std::begin(drawer.layer->contourLayer), std::end(drawer.layer->contourLayer), e.layer) !=
              std::end(drawer.layer->contourLayer))
        out.push_back(&e);
    return out;
  }
  static int Count(huxEntityKind kind) {
    int n = 0;
    for (const auto& e : drawing::Current().entities) n += e.kind == kind ? 1 : 0;
    return n;
  }
  // Settlement points v = x on a 3 × 3 grid of 1000 from the origin.
  // Nine settlement points shown by the drawer.
  void SettleGrid() {
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        auto* p = new CSettlePoint();
        p->m_pt = gePoint2d(1000.0 * i, 1000.0 * j);
        p->m_dSettle = 1000.0 * i;
        settlePoints.Add(p);
      }
    drawer.settlePoints = &settlePoints;
  }
  CSettlePointArray settlePoints;
  MainModelScope model;
  CZiziRedave drawer;
  // Members are built in the order of their declaration: run needs model, and bound needs drawer
  // and the address of run, so these lines cannot move up.
  const RunContext run = RunContextOf(model.M(), nullptr, g_CombKindLists, g_nQuasiComb, {});
  const DrawerRun bound{drawer, &run};
};

// Values come from the nearest data point. On the lower side of the rectangle x = 3333 is 3333
// from the first point and about 7775 from the second, so it takes 1; x = 6667 is 6667 from the
// first and about 5207 from the second, so it takes 2.
TEST_F(ContourViewTest, BoundaryPointsEveryFourMetresWithTheNearestValue) {
  C3DPointArray data;
  data.Add(new C3DPoint(0, 0, 1.0));
  data.Add(new C3DPoint(10000, 4000, 2.0));
  struct Case {
    gePolygon2d outline;
    std::vector<C3DPoint> want;
  };
  const Case cases[] = {
      // Sides of 10000 in three pieces, of 4000 in one; the closing edge comes last.
      {ContourRect(0, 0, 10000, 4000),
       {{0, 0, 1}, {10000.0 / 3, 0, 1}, {20000.0 / 3, 0, 2}, {10000, 0, 2}, {10000, 4000, 2},
        {20000.0 / 3, 4000, 2}, {10000.0 / 3, 4000, 1}, {0, 4000, 1}}},
      // Two points: one edge, no closing edge, both ends kept.
      {gePolygon2d(std::vector<gePoint2d>{{0, 0}, {8000, 0}}), {{0, 0, 1}, {4000, 0, 1}, {8000, 0, 2}}},
  };
  for (const Case& c : cases) {
    C3DPointArray out;
    MakeBoundaryPoints(c.outline, data, out);
    // Has to stop the test on a mismatch, because the loop below indexes out by the expected
    // count.
    ASSERT_EQ(out.GetSize(), static_cast<INT_PTR>(c.want.size()));
    for (size_t i = 0; i < c.want.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(out[static_cast<INT_PTR>(i)]->x, c.want[i].x, 1e-9);
      EXPECT_NEAR(out[static_cast<INT_PTR>(i)]->y, c.want[i].y, 1e-9);
      EXPECT_EQ(out[static_cast<INT_PTR>(i)]->z, c.want[i].z);
    }
    out.DeepRemoveAll();
  }
  data.DeepRemoveAll();
}

TEST_F(ContourViewTest, ScatteredPlaneGivesStraightLinesInsideTheHull) {
  // v = x on a 5 × 5 grid over 4000 × 4000: scale 0.5, lines at x = k·4000/15 between y 0 and 4000.
  std::vector<double> x(1), y(1), v(1);
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 5; ++i) {
      x.push_back(1000.0 * i);
      y.push_back(1000.0 * j);
      v.push_back(1000.0 * i);
    }
  CZudDrawer z(&run, &drawer);
  z.CalcuLevelsOfPoints(x.data() + 1, y.data() + 1, v.data() + 1, 25);
  EXPECT_NEAR(z.scale, 0.5, 1e-12);
  CZudModel zm;
  zm.drawer = &drawer;
  zm.levels = z.levels.data();
  zm.count = z.levelCount - 1;
  z.DrawScatterContour(&zm, 25, x.data(), y.data(), v.data(), 0, nullptr, nullptr, nullptr);
  const auto lines = Isolines();
  // The lowest and highest of the 16 levels are the field's own limits 0 and 4000 on the edges of
  // the hull, which leaves 14 lines inside.
  ASSERT_EQ(lines.size(), 14u);
  for (const auto* l : lines) {
    const double x0 = l->verts.front().x;
    // Accepts each whole multiple of 266.67, so the test does not depend on the order in which the
    // lines are drawn.
    const double k = x0 / (4000.0 / 15.0);
    EXPECT_NEAR(k, std::round(k), 1e-6);
    for (const auto& p : l->verts) {
      EXPECT_NEAR(p.x, x0, 1e-6);
      EXPECT_GE(p.y, -1e-6);
      EXPECT_LE(p.y, 4000 + 1e-6);
    }
  }
}

// The points cover 0 to 2000 while the raft reaches 5000. Without beams the lines are carried on
// beyond the points towards the raft's outline; with a beam of group 0 the hull of the points
// bounds them, and nothing may lie above 2000.
TEST_F(ContourViewTest, SettlementClipsToTheHullWhenABeamLiesInARegion) {
  SettleGrid();
  auto* raft = new CZivPoly();
  raft->m_poly = ContourRect(-3000, -3000, 5000, 5000);
  model.M().m_aZivPoly.Add(raft);
  auto highest = [&] {
    double hi = -1e9;
    for (const auto* l : Isolines())
      for (const auto& p : l->verts) hi = std::max(hi, p.y);
    return hi;
  };
  CZudDrawer z(&run, &drawer);
  z.DrawSettle();  // one region and nothing else: the raft's outline bounds the lines
  ASSERT_FALSE(Isolines().empty());
  EXPECT_GT(highest(), 2000.0 + 1.0);
  // Clears the entities but keeps the layers, so the drawer's layer ids still apply to the second
  // drawing.
  drawing::Current().entities.clear();
  auto* beam = new CDiliang();
  beam->m_nGroup = 0;
  model.M().m_aDiliang.Add(beam);
  CZudDrawer z2(&run, &drawer);
  z2.DrawSettle();
  // With no lines highest() would return -1e9 and the check after this one would pass without
  // testing anything.
  ASSERT_FALSE(Isolines().empty());
  EXPECT_LE(highest(), 2000.0 + 1e-6);
}

TEST_F(ContourViewTest, PlateCloudAveragesToNodesAndLeavesOutLonelyNodesAndPentagons) {
  CBaseModel& m = model.M();
  // Nodes 0-5: two quads side by side; node 6: no plate; nodes 7-11: a pentagon.
  const double pos[12][2] = {{0, 0},       {1000, 0},    {2000, 0},    {0, 1000},    {1000, 1000}, {2000, 1000},
                             {9000, 9000}, {5000, 0},    {6000, 0},    {6500, 800},  {5500, 1500}, {4500, 800}};
  for (int i = 0; i < 12; ++i) {
    auto* n = new CFeaPoint();
    n->m_pos = gePoint3d(pos[i][0], pos[i][1], 0);
    n->m_nIndex = i;
    m.m_aFeaPoint.Add(n);
  }
  const std::vector<std::vector<int>> plates = {{0, 1, 4, 3}, {1, 2, 5, 4}, {7, 8, 9, 10, 11}};
  // The pentagon's 150 lies between the 100 and 200 of the quads, so it cannot shift the range
  // checked below.
  const double press[3] = {100, 200, 150};
  for (size_t k = 0; k < plates.size(); ++k) {
    auto* p = new CFeaPlate();
    p->m_nIndex = static_cast<int>(k);
    for (int id : plates[k]) {
      p->m_aNode.Add(id);
      // The link is entered in both directions: the plate lists its nodes, and the node lists the
      // plates whose values are averaged at it.
      m.m_aFeaPoint[id]->m_aPlate.Add(static_cast<int>(k));
    }
    p->m_dSettlePress = press[k];
    m.m_aFeaPlate.Add(p);
  }
  m.m_aZivPoly.Add(new CZivPoly());
  drawer.printer->bIsoline = 0;
  drawer.printer->bCloud = 1;
  CZudDrawer z(&run, &drawer);
  z.DrawAdditionSoilR();
  // The lonely node's 2e10 stays out of the range.
  EXPECT_DOUBLE_EQ(z.resultMax, 200.0);
  EXPECT_DOUBLE_EQ(z.resultMin, 100.0);
  std::vector<const drawing::Entity*> clouds;
  for (const auto& e : drawing::Current().entities)
    if (e.kind == huxEntityKind::Cloud) clouds.push_back(&e);
  ASSERT_EQ(clouds.size(), 2u);
  for (const auto* c : clouds) {
    EXPECT_EQ(c->layer, drawer.layer->cloudLayer);
    EXPECT_EQ(c->pts3.size(), 4u);
  }
  // Node 1 averages 100 and 200: the colour of 150, as the plain 150 of the gradient gives it.
  EXPECT_EQ(clouds[0]->vertexColors[1], z.gradients.ColorAt(150.0));
  // Colours follow the order of the plate's nodes. Entry 0 is node 0, which belongs to the first
  // plate alone and keeps 100, so it must differ from the averaged 150 of node 1.
  EXPECT_NE(clouds[0]->vertexColors[0], clouds[0]->vertexColors[1]);

  // The spatial cloud is drawn only with the cloud switch on.
  drawing::Current().entities.clear();
  drawer.printer->nDrawKind = 950;
  drawer.printer->bCloud = 0;
  CZudDrawer z2(&run, &drawer);
  z2.DrawSpatialCloud();
  EXPECT_EQ(Count(huxEntityKind::Cloud), 0);
}

TEST_F(ContourViewTest, SpatialSettlementViewRaisesTheCloudByTheNodeSettlement) {
  CBaseModel& m = model.M();
  // Two quads side by side; plate settlements 10 and 20 mm: the shared nodes settle 15 mm.
  for (int i = 0; i < 6; ++i) {
    // The remainder gives the column and the integer division the row: node 4 lies at 1000, 1000
    // and is shared by both quads, as is node 1.
    auto* n = new CFeaPoint();
    n->m_pos = gePoint3d(1000.0 * (i % 3), 1000.0 * (i / 3), 0);
    n->m_nIndex = i;
    m.m_aFeaPoint.Add(n);
  }
  const int quads[2][4] = {{0, 1, 4, 3}, {1, 2, 5, 4}};
  for (int k = 0; k < 2; ++k) {
    auto* p = new CFeaPlate();
    p->m_nIndex = k;
    for (int id : quads[k]) {
      p->m_aNode.Add(id);
      p->m_poly.AddVertex(gePoint2d(m.m_aFeaPoint[id]->m_pos.x, m.m_aFeaPoint[id]->m_pos.y));
      m.m_aFeaPoint[id]->m_aPlate.Add(k);
    }
    p->m_dSettle[0] = 10.0 * (k + 1);
    m.m_aFeaPlate.Add(p);
  }
  m.m_aZivPoly.Add(new CZivPoly());
  // Without geology the settlement shape stops after the message.
  Cmd_SetSp();
  EXPECT_EQ(Count(huxEntityKind::Cloud), 0);
  CSoilModel soil;
  soil.m_nMode = kSoilBoreholes;
  // soil is a local object, so the global pointer is set for this one command and cleared right
  // after it.
  g_pSoilModel = &soil;
  Cmd_SetSp();
  g_pSoilModel = nullptr;
  // Besides drawing, the command leaves its view state behind: render mode 2, no decimals, plates
  // switched on and, checked at the end, draw kind 950.
  EXPECT_EQ(GraphicFunc::GetW3nRendMode(), 2);
  EXPECT_EQ(drawer.nDecimals, 0);
  EXPECT_EQ(drawer.printer->bFeaPlate, 1);
  std::vector<const drawing::Entity*> clouds;
  for (const auto& e : drawing::Current().entities)
    if (e.kind == huxEntityKind::Cloud) clouds.push_back(&e);
  ASSERT_EQ(clouds.size(), 2u);
  // Cloud height −300 × settlement: node 1 of the first plate at −4500, node 0 at −3000.
  ASSERT_EQ(clouds[0]->pts3.size(), 4u);
  EXPECT_NEAR(clouds[0]->pts3[0].z, -3000.0, 1e-9);
  EXPECT_NEAR(clouds[0]->pts3[1].z, -4500.0, 1e-9);
  EXPECT_EQ(Count(huxEntityKind::PolyLine3d), 2);  // the raised plates
  EXPECT_EQ(drawer.printer->nDrawKind, 950);
}

TEST_F(ContourViewTest, SpatialViewsRefuseAModelWithoutNodes) {
  headless::ClearAnswers();
  Cmd_DisSp();
  Cmd_SetSp();
  EXPECT_TRUE(drawing::Current().entities.empty());
  // A refused command must leave the printer's draw kind alone too, so that a later redraw does
  // not start a spatial view without nodes.
  EXPECT_NE(drawer.printer->nDrawKind, 951);
  EXPECT_NE(drawer.printer->nDrawKind, 950);
}

TEST_F(ContourViewTest, EntriesKeepOrWriteBackTheRange) {
  // Start values that neither view below would produce, so an untouched range can be told from one
  // written back.
  drawer.rangeMax = 77.0;
  drawer.rangeMin = -7.0;
  // Slab moments with no result selected: nothing drawn, the range kept.
  drawer.printer->SetOption_SlabMx();
  DrawContourView(drawer);
  EXPECT_TRUE(drawing::Current().entities.empty());
  EXPECT_EQ(drawer.rangeMax, 77.0);
  // Settlement points ignore the user limits and write back 0 and 0.
  SettleGrid();
  drawer.printer->nDrawKind = 501;
  drawer.bUserContourLimits = 1;
  // Limits of 400 to 500 cut into the data range of 0 to 2000. Had they been used and copied back,
  // the range would read 500 and 400.
  drawer.contourMax = 500;
  drawer.contourMin = 400;
  model.M().m_aZivPoly.Add(new CZivPoly());
  model.M().m_aZivPoly[0]->m_poly = ContourRect(0, 0, 2000, 2000);
  DrawContourView(drawer);
  EXPECT_FALSE(Isolines().empty());
  EXPECT_EQ(drawer.rangeMax, 0.0);
  EXPECT_EQ(drawer.rangeMin, 0.0);
}

}  // namespace

namespace {
// Runs without the fixture, so the line is drawn with no layer table prepared by the test. Both
// coordinates go to 10000, which makes the line about 14142 long.
TEST(DrawingExports, TestLineFromTheOriginToTenMetres) {
  drawing::Current().Reset();
  DrawTestLine();
  ASSERT_EQ(drawing::Current().entities.size(), 1u);
  const auto& e = drawing::Current().entities[0];
  EXPECT_EQ(e.kind, huxEntityKind::Line);
  EXPECT_EQ(e.pts[0].x, 0.0);
  EXPECT_EQ(e.pts[0].y, 0.0);
  EXPECT_EQ(e.pts[1].x, 10000.0);
  EXPECT_EQ(e.pts[1].y, 10000.0);
}
}  // namespace

namespace {
TEST_F(ContourViewTest, SolidPassDrawsTheEdgesOfEachSolid) {
  auto* s = new CFeaSolid();
  s->m_nIndex = 0;
  // A hexahedron of eight 3-D nodes: its 12 edges as 3-D lines on the plate layer.
  for (int k = 0; k < 8; ++k) {
    auto* n = new CFeaPoint3D();
    const double xy[4][2] = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
    // Nodes 0 to 3 form the face at z = 0, and 4 to 7 repeat its corners at -300; k = 5, for
    // example, lies at 2000, 0, -300.
    n->m_pos = gePoint3d(xy[k % 4][0], xy[k % 4][1], k < 4 ? 0.0 : -300.0);
    // The solid stores the index that Add returns, so the node has to enter the model's array
    // first.
    s->m_aNode.Add(static_cast<int>(model.M().m_aFeaPoint3D.Add(n)));
  }
  model.M().m_aFeaSolid.Add(s);
  drawer.printer->bFeaSolid = 1;
  drawer.printer->bFeaPlate = 1;
  drawer.DrawFeaSolids();
  ASSERT_EQ(Count(huxEntityKind::PolyLine3d), 12);
  EXPECT_EQ(drawing::Current().entities.back().layer, drawer.layer->plateLayer);
  // The waterproof-slab model has no solids.
  drawing::Current().entities.clear();
  // bFeaSolid is still on here, so it is the model number that keeps the solids out.
  drawer.printer->nModel = 1;
  drawer.DrawFeaSolids();
  EXPECT_TRUE(drawing::Current().entities.empty());
}
}  // namespace

namespace {

TEST_F(ContourViewTest, SpatialDisplacementViewRaisesTheBeamElements) {
  CBaseModel& m = model.M();
  // Nodes at x 0, 5000, 10000 displacing 10, 20 and 50 mm in load case 0; two beams along them.
  const double disp[3] = {10.0, 20.0, 50.0};
  for (int i = 0; i < 3; ++i) {
    auto* n = new CFeaPoint();
    n->m_pos = gePoint3d(5000.0 * i, 0, 0);
    n->m_nIndex = i;
    auto* r = new CFeaPointResult();
    // Slot 3 holds the displacement these views show. The result is the node's first, index 0,
    // which nCurResult selects below.
    r->dValue[3] = disp[i];
    n->m_aCaseResult.Add(r);
    m.m_aFeaPoint.Add(n);
  }
  for (int k = 0; k < 2; ++k) {
    auto* b = new CFeaBeam();
    b->m_nIndex = k;
    b->m_line = geLine2d(gePoint2d(5000.0 * k, 0), gePoint2d(5000.0 * (k + 1), 0));
    b->m_aNode.Add(k);
    // Node 1 belongs to both beams, so the four beam ends come from three nodes and give three
    // texts.
    b->m_aNode.Add(k + 1);
    m.m_aFeaBeam.Add(b);
  }
  drawer.nCurResult = 0;
  drawer.nCurResultKind = 0;
  drawer.d3DScale = 300.0;
  struct Case {
    int kind, beams, lines, texts;
  };
  // The settlement shape (950) draws no beams; the shared node's value is written once.
  const Case cases[] = {{951, 1, 2, 3}, {980, 1, 2, 3}, {950, 1, 0, 0}, {951, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    drawing::Current().Reset();
    drawer.printer->nDrawKind = c.kind;
    drawer.printer->nModel = 0;
    drawer.printer->bFeaBeam = c.beams;
    drawer.printer->bFeaPlate = 0;
    drawer.RedrawContourView(&run, 0);
    std::vector<const drawing::Entity*> lines;
    for (const auto& e : drawing::Current().entities)
      if (e.kind == huxEntityKind::PolyLine3d) lines.push_back(&e);
    ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
    EXPECT_EQ(Count(huxEntityKind::Text), c.texts);
    // lines is empty in these rows, and the checks below index into it.
    if (c.lines == 0) continue;
    // Raised by −300 × displacement; beyond 10000 the height grows logarithmically.
    ASSERT_EQ(lines[1]->pts3.size(), 2u);
    EXPECT_NEAR(lines[0]->pts3[0].z, -3000.0, 1e-9);
    EXPECT_NEAR(lines[0]->pts3[1].z, -6000.0, 1e-9);
    // 50 · 300 = 15000 exceeds 10000, so the height becomes 10000 + 1000 · ln(15000 / 10000),
    // about 10405. The 3000 and 6000 above are still in the linear part.
    EXPECT_NEAR(lines[1]->pts3[1].z, -(10000.0 + 1000.0 * std::log(1.5)), 1e-9);
    EXPECT_EQ(lines[1]->layer, drawer.layer->feaBeamLayer);
  }
}

}  // namespace
