// Plan grid rebuilt from nodes, axes, member records and the scratch pools filled from a model.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include "ClassLibExpect.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CZivAxis.h"
#include "model/CZivLine.h"
#include "model/CWall.h"
#include "model/CZivNode.h"
#include "model/ScratchPools.h"

namespace {

// The index is read from the list size before Add, so it equals the node's position in m_aZivNode:
// the first node gets 0. Lines and arc centres refer to nodes by that position, so the order of
// the AddNode calls matters.
CZivNode* AddNode(CBaseModel& m, double x, double y) {
  auto* n = new CZivNode;
  n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
  n->SetPos(x, y, -1500);
  m.m_aZivNode.Add(n);
  return n;
}

// bg, ed and centre are positions in m_aZivNode. Those nodes must be in the model before the call,
// because CalcuZivLinePos works out the line's geometry from them at once.
CZivLine* AddLine(CBaseModel& m, int bg, int ed, int centre = -1) {
  auto* l = new CZivLine;
  l->SetIndex(static_cast<int>(m.m_aZivLine.GetSize()));
  l->SetBgZivNode(bg);
  l->SetEdZivNode(ed);
  l->SetArcCenter(centre);
  l->CalcuZivLinePos(m);
  m.m_aZivLine.Add(l);
  return l;
}

}  // namespace

TEST(PlanGrid, LinesRebuiltFromNodes) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  AddNode(m, 0, 0);        // 0: arc centre
  AddNode(m, 6000, 0);     // 1
  AddNode(m, 0, 6000);     // 2
  AddNode(m, 6000, 6000);  // 3

  CZivLine* straight = AddLine(m, 1, 3);
  EXPECT_FALSE(straight->IsArcGrid());
  ASSERT_EQ(straight->GetPosArray().GetCount(), 2);
  EXPECT_TRUE(straight->GetLine2d().Point1().IsEqualTo({6000, 0}));
  EXPECT_TRUE(straight->GetLine2d().Point2().IsEqualTo({6000, 6000}));
  // The end pointers must be the model's own node objects, not copies with equal coordinates.
  EXPECT_EQ(straight->GetBgZivPtr(m), m.m_aZivNode[1]);
  EXPECT_EQ(straight->GetEdZivPtr(m), m.m_aZivNode[3]);

  // Centre index 0 is an arc (only -1 means straight): quarter circle of radius 6000.
  CZivLine* arc = AddLine(m, 1, 2, 0);
  EXPECT_TRUE(arc->IsArcGrid());
  // An arc keeps its centre as a third position after the two ends; a straight line has just the
  // two.
  ASSERT_EQ(arc->GetPosArray().GetCount(), 3);
  EXPECT_TRUE(arc->GetPosArray()[2].IsEqualTo({0, 0}));
  EXPECT_NEAR(arc->GetArc2d().Radius(), 6000, 1e-9);
  EXPECT_NEAR(arc->GetArc2d().Length(), 6000 * std::numbers::pi / 2, 1e-6);
  // Halfway along the quarter circle is 45°, so x and y are both 6000 · 0.7071 ≈ 4242.6.
  EXPECT_TRUE(arc->GetArc2d().PointAt(0.5).IsEqualTo({6000 * std::sqrt(0.5), 6000 * std::sqrt(0.5)}, xTol::kTolApprox));
  EXPECT_TRUE(arc->GetLine2d().Point2().IsEqualTo({0, 6000}));  // the chord

  // Moving a node and rebuilding follows the node.
  m.m_aZivNode[3]->SetPos(7000, 6000, 0);
  straight->CalcuZivLinePos(m);
  EXPECT_TRUE(straight->GetLine2d().Point2().IsEqualTo({7000, 6000}));

  // A node index outside the list raises the invalid-argument exception.
  CZivLine bad;
  // The model holds nodes 0 to 3, so 9 is out of range. The end node 0 is valid, which leaves the
  // begin index as the only cause of the throw.
  bad.SetBgZivNode(9);
  bad.SetEdZivNode(0);
  EXPECT_THROWS_CLASSLIB(bad.CalcuZivLinePos(m), CInvalidArgException);
  EXPECT_EQ(bad.GetGridSlabPtr(m), nullptr);
}

TEST(PlanGrid, AxesAndMemberRecords) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  AddNode(m, 0, 0);
  AddNode(m, 6000, 0);
  AddNode(m, 12000, 0);
  AddNode(m, 0, 6000);
  CZivLine* along = AddLine(m, 1, 2);
  CZivLine* across = AddLine(m, 1, 3);
  // Same end nodes as the straight line before it, so only the centre tells the two apart in the
  // axis checks.
  CZivLine* arc = AddLine(m, 1, 3, 0);

  // Node numbers on an axis count from 1, those on a line from 0: numbers 1 and 2 are the nodes at
  // (0, 0) and (6000, 0).
  CZivAxis straightAxis;  // through nodes 1 and 2 (1-based numbers)
  straightAxis.SetZivNode1(1);
  straightAxis.SetZivNode2(2);
  CZivAxis arcAxis;  // centre node index 0, through node 2 (1-based): radius 6000
  // A negative first number marks an arc centre, stored as −(index + 1). The added 1 lets index 0
  // carry the sign, here as −1.
  arcAxis.SetZivNode1(-(0 + 1));
  arcAxis.SetZivNode2(2);
  struct Case {
    const CZivAxis* axis;
    const CZivLine* line;
    int on;
  };
  // An axis reaches beyond its two nodes: the line from x = 6000 to 12000 is on the axis set by x
  // = 0 and 6000. Sharing one point is not enough, since every line here starts at (6000, 0),
  // which lies on both axes.
  for (const Case& c : {Case{&straightAxis, along, 1}, Case{&straightAxis, across, 0}, Case{&straightAxis, arc, 0},
                        Case{&arcAxis, arc, 1}, Case{&arcAxis, along, 0}}) {
    EXPECT_EQ(c.axis->IsGridLineOnAxis(c.line), c.on);
  }

  CZivAxis fresh;
  EXPECT_EQ(fresh.GetIndex(), -1);
  EXPECT_EQ(fresh.GetID_old(), 0);
  EXPECT_EQ(fresh.GetZivNode1(), -1);
  EXPECT_TRUE(fresh.GetName().IsEmpty());
  // The second 4 is dropped and the order of arrival is kept, giving 4, 2.
  fresh.GetElemOnAxis()->AddGridLine(4);
  fresh.GetElemOnAxis()->AddGridLine(2);
  fresh.GetElemOnAxis()->AddGridLine(4);
  ASSERT_EQ(fresh.GetElemOnAxis()->GetGridLineArray().GetSize(), 2);
  EXPECT_EQ(fresh.GetElemOnAxis()->GetGridLineArray()[1], 2);

  CZivNode* node = m.m_aZivNode[1];
  // Walls are kept once each and unsorted: 3, 1, 3, 2 becomes 3, 1, 2.
  for (int w : {3, 1, 3, 2}) node->AddWallToNode(w);
  const CIntArray& walls = node->GetElemOnNode()->m_aWall;
  ASSERT_EQ(walls.GetSize(), 3);
  EXPECT_EQ(walls[0], 3);
  EXPECT_EQ(walls[1], 1);
  EXPECT_EQ(walls[2], 2);
  node->AddColumnToNode(5);
  node->AddColumnToNode(6);  // a later one overwrites
  EXPECT_EQ(node->GetElemOnNode()->m_nColumn, 6);
  // Recording a column leaves the feature point slot at its initial −1.
  EXPECT_EQ(node->GetElemOnNode()->m_nFeaPoint, -1);

  CZivLine fresh2;
  EXPECT_EQ(fresh2.GetArcCenter(), -1);
  EXPECT_EQ(fresh2.GetAxisID(), -1);
  EXPECT_EQ(fresh2.GetCeng(), 0);
  EXPECT_EQ(fresh2.GetElemOnGrid()->m_nWall, -1);
  // A grid line has a single wall slot, so 7 replaces 2, whereas a node gathers its walls in a
  // list.
  fresh2.AddWallToGrid(2);
  fresh2.AddWallToGrid(7);
  EXPECT_EQ(fresh2.GetElemOnGrid()->m_nWall, 7);

  // The caller owns the clone, hence the unique_ptr. The clone carries the computed geometry but
  // has its own element record, so walls added to one line do not show up on the other.
  std::unique_ptr<CZivLine> copy(along->clone());
  EXPECT_NE(copy->GetElemOnGrid(), along->GetElemOnGrid());
  EXPECT_TRUE(copy->GetLine2d().Point2().IsEqualTo({12000, 0}));
}

// Pile pool: round piles (arc flag set) enter with 0.8·d (code editions 0 and 2) or 0.6·d (edition 1);
// square piles keep d. A reset keeps the piles counted when the pool was made.
TEST(ScratchPools, PilePoolFromModel) {
  for (int code : {0, 1, 2}) {
    SCOPED_TRACE(code);
    MainModelScope scope;
    CBaseModel& m = scope.M();
    m.m_nCodeType = code;
    auto* round = new CPileDef;
    round->m_nShape = 2;
    round->d = 600;
    auto* square = new CPileDef;
    square->d = 600;
    m.m_aPileDef.Add(round);
    m.m_aPileDef.Add(square);
    for (int i = 0; i < 2; ++i) {
      auto* p = new CPile;
      // m_nDef is the position in m_aPileDef: pile 0 is the round one at x = 1000, pile 1 the
      // square one at x = 2000.
      p->m_nDef = i;
      p->m_bArc = i == 0 ? 1 : 0;
      p->m_pt = gePoint2d(1000.0 * (i + 1), 500);
      m.m_aPile.Add(p);
    }
    ResetPilePool();  // a reset of a pool never made initialises it
    // A reference to the global pool, so the checks after the second reset see its new state.
    const ZivPilePool& pool = g_zivPilePool;
    ASSERT_EQ(pool.pileCount, 2);
    // The arrays hold ten entries more than there are piles, and pile i sits at i + 1: x[2] is the
    // 2000 of the second pile.
    EXPECT_EQ(pool.x.size(), 2u + 10u);
    // With d = 600 the round pile enters as 0.6 · 600 = 360 for edition 1 and 0.8 · 600 = 480 for
    // the others.
    EXPECT_DOUBLE_EQ(pool.size[1], code == 1 ? 360 : 480);
    EXPECT_DOUBLE_EQ(pool.size[2], 600);
    EXPECT_DOUBLE_EQ(pool.x[2], 2000);
    EXPECT_DOUBLE_EQ(pool.y[1], 500);

    // The model now has three piles, but the pool still counts two after the reset. Taking in a
    // new pile needs the pool to be freed and made again.
    m.m_aPile.Add(new CPile);
    ResetPilePool();
    EXPECT_EQ(pool.pileCount, 2);
    EXPECT_DOUBLE_EQ(pool.x[2], 2000);
  }  // the model's destruction frees the pools
  EXPECT_TRUE(g_zivPilePool.x.empty());

  MainModelScope scope;
  InitPilePool();
  EXPECT_EQ(g_zivPilePool.pileCount, 0);
  // With no piles the ten extra entries are still allocated.
  EXPECT_EQ(g_zivPilePool.size.size(), 10u);
  FreePilePool();
  FreePilePool();  // twice: nothing
  // The hull pool does not exist yet, so this reset creates it at its full fixed size.
  ResetHullPool();
  EXPECT_EQ(g_zivHullPool.x.size(), static_cast<size_t>(kPoolSize));
  // Values are written first so that the next reset has something to clear; a reset that merely
  // kept the existing pool would fail here.
  g_zivHullPool.x[3] = 5;
  g_zivHullPool.count = 3;
  ResetHullPool();
  EXPECT_EQ(g_zivHullPool.x[3], 0);
  EXPECT_EQ(g_zivHullPool.count, 0);
  ResetOutlineUnionPool();
  // A reset fills the kind arrays with 10001 rather than zero.
  EXPECT_EQ(g_zivOutlineUnionPool.ringKinds[99], 10001);
  EXPECT_EQ(g_zivOutlineUnionPool.outKinds[0], 10001);
  FreeZivScratchPools();
  EXPECT_TRUE(g_zivHullPool.x.empty());
  EXPECT_TRUE(g_zivOutlineUnionPool.ringSizes.empty());
}

// The current drawing is shared by all tests, so it is cleared before and after each one.
// Otherwise the entity counts and positions checked below would include leftovers.
class GridDrawing : public ::testing::Test {
 protected:
  void SetUp() override { GraphicFunc::ClearCurrentMdl(); }
  void TearDown() override { GraphicFunc::ClearCurrentMdl(); }
  static std::vector<drawing::Entity>& Entities() { return drawing::Current().entities; }
  // Entities store a layer handle, which has to be looked up before its name can be compared.
  static std::wstring LayerOf(const drawing::Entity& e) {
    huxLayer layer;
    GraphicFunc::GetLayerAt(e.layer, layer);
    return layer.GetName();
  }
};

TEST_F(GridDrawing, NodeByDrawState) {
  MainModelScope scope;
  CZivNode* node = AddNode(scope.M(), 1000, 2000);
  CZiziRedave drawer;
  BindRun(drawer);
  // With the printer switches at their defaults a node draws nothing.
  node->Draw(&drawer);
  EXPECT_TRUE(Entities().empty());

  drawer.printer->bNode = 1;
  drawer.printer->bNodeNum = 1;
  drawer.printer->nDrawKind = 1006;
  BindRun(drawer);
  node->Draw(&drawer);
  // The order is fixed: point, number, range outline. The checks below pick entities by position.
  // The label is the node's index plus 1, so node 0 reads "1".
  ASSERT_EQ(Entities().size(), 3u);
  EXPECT_EQ(Entities()[0].kind, huxEntityKind::Point);
  EXPECT_EQ(LayerOf(Entities()[0]), L"网格点");
  const drawing::Entity& label = Entities()[1];
  EXPECT_EQ(label.text, L"1");
  EXPECT_EQ(label.align, 48);
  EXPECT_DOUBLE_EQ(label.height, 250.0);
  const drawing::Entity& range = Entities()[2];
  EXPECT_EQ(LayerOf(range), L"范围轮廓");
  ASSERT_EQ(range.verts.size(), 4u);
  EXPECT_TRUE(range.closed);
  EXPECT_DOUBLE_EQ(range.width, 1.0);
  // The outline is a square reaching 250 to each side of the node at (1000, 2000), starting at the
  // right: x = 1250, then 750, then down to y = 1750.
  EXPECT_DOUBLE_EQ(range.verts[0].x, 1250);
  EXPECT_DOUBLE_EQ(range.verts[1].x, 750);
  EXPECT_DOUBLE_EQ(range.verts[2].y, 1750);
}

TEST_F(GridDrawing, LinesAndLabels) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  AddNode(m, 0, 0);
  AddNode(m, 6000, 0);
  AddNode(m, 0, 6000);
  // Four filler lines push the line under test to index 4, so its label shows the index plus 1.
  for (int i = 0; i < 4; ++i) AddLine(m, 0, 1);
  CZivLine* straight = AddLine(m, 0, 1);  // index 4
  CZiziRedave drawer;
  BindRun(drawer);
  straight->DrawID(&drawer);
  ASSERT_EQ(Entities().size(), 1u);
  // The number in brackets is the axis ID plus 1; a line without an axis has −1 and shows 0.
  EXPECT_EQ(Entities()[0].text, L"5(0)");
  EXPECT_EQ(LayerOf(Entities()[0]), L"网格线");
  EXPECT_TRUE(gePoint2d(Entities()[0].pts[0].x, Entities()[0].pts[0].y).IsEqualTo({3000, 0}));
  EXPECT_EQ(Entities()[0].align, 17);

  // Arc label on the arc, its local axes on the chord.
  CZivLine* arc = AddLine(m, 1, 2, 0);
  arc->SetAxisID(2);
  GraphicFunc::ClearCurrentMdl();
  drawer.localSystemOn = 1;
  drawer.localSystemKinds = 1;
  BindRun(drawer);
  arc->DrawZivLine(&drawer);
  BindRun(drawer);
  arc->DrawID(&drawer);
  // DrawZivLine gives the arc and six strokes for the local axes, DrawID adds one label. The label
  // is therefore entity 7.
  ASSERT_EQ(Entities().size(), 1u + 6u + 1u);
  EXPECT_EQ(Entities()[0].kind, huxEntityKind::Arc);
  EXPECT_NEAR(Entities()[0].radius, 6000, 1e-9);
  const drawing::Entity& xAxis = Entities()[1];
  // The axes start at the middle of the chord, (3000, 3000), while the label below sits on the arc
  // at about (4242.6, 4242.6).
  EXPECT_TRUE(gePoint2d(xAxis.pts[0].x, xAxis.pts[0].y).IsEqualTo({3000, 3000}, xTol::kTolApprox));
  // x axis along (dy, −dx) of the chord (−6000, 6000): towards (1, 1)/√2.
  EXPECT_NEAR(xAxis.pts[1].x - 3000, 200 * std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(xAxis.pts[1].y - 3000, 200 * std::sqrt(0.5), 1e-9);
  const drawing::Entity& label = Entities()[7];
  EXPECT_EQ(label.text, L"6(3)");
  const double r = 6000 * std::sqrt(0.5);
  EXPECT_NEAR(label.pts[0].x, r, 1e-6);
  EXPECT_NEAR(label.pts[0].y, r, 1e-6);
  EXPECT_NEAR(label.angle, -std::numbers::pi / 4, 1e-9);  // tangent 135° read left to right
}

// Walls meeting at a node: directions taken at the wall's end lying at the node; aligned when every pair
// differs by less than 45°.
TEST(PlanGrid, WallsAlignedAtANode) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  CZivNode* node = AddNode(m, 0, 0);
  // Returns the wall's position in m_aShearWall, which is the number AddWallToNode records.
  auto addWall = [&m](gePoint2d a, gePoint2d b) {
    auto* w = new CShearWall;
    w->m_line.Set(a, b);
    m.m_aShearWall.Add(w);
    return static_cast<int>(m.m_aShearWall.GetSize()) - 1;
  };
  // A node with no walls and no column is not aligned.
  EXPECT_FALSE(node->IsWallsAligned(m));
  node->AddWallToNode(addWall({0, 0}, {5000, 0}));
  EXPECT_TRUE(node->IsWallsAligned(m));  // one wall
  node->AddWallToNode(addWall({-5000, 0}, {0, 0}));
  EXPECT_TRUE(node->IsWallsAligned(m));  // straight through
  node->AddWallToNode(addWall({0, 0}, {5000, 4000}));  // 38.7°
  EXPECT_TRUE(node->IsWallsAligned(m));
  // This wall points at 90°, too far from the walls at 0°, and one such pair is enough to fail.
  node->AddWallToNode(addWall({0, 0}, {0, 5000}));
  EXPECT_FALSE(node->IsWallsAligned(m));
  // A recorded column makes the answer true whatever the walls do.
  node->AddColumnToNode(0);
  EXPECT_TRUE(node->IsWallsAligned(m));

  // Arc walls on the circle of radius 5000 about (0, −5000), meeting at node 1 (0, 0): the first starts
  // there (tangent 180°), the second ends there (tangent 180°; at its start it would be 90°).
  CZivNode* other = AddNode(m, 0, 0);
  // bg and ed are the node indices at the wall's start and end, with −1 for an end that has no
  // node here.
  auto addArc = [&m](gePoint2d c, gePoint2d a, gePoint2d b, int bg, int ed) {
    auto* w = new CShearWall;
    w->m_bArc = 1;
    w->m_arc.SetC2P(c, a, b, 0);
    w->nbg = bg;
    w->ned = ed;
    m.m_aShearWall.Add(w);
    return static_cast<int>(m.m_aShearWall.GetSize()) - 1;
  };
  other->AddWallToNode(addArc({0, -5000}, {0, 0}, {-5000, -5000}, 1, -1));
  other->AddWallToNode(addArc({0, -5000}, {5000, -5000}, {0, 0}, -1, 1));
  EXPECT_TRUE(other->IsWallsAligned(m));
  m.m_aShearWall[m.m_aShearWall.GetSize() - 1]->ned = 7;  // not its end node: found by position, same answer
  EXPECT_TRUE(other->IsWallsAligned(m));
}

TEST_F(GridDrawing, RangeOfTheGridStrip) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  AddNode(m, 0, 0);
  AddNode(m, 6000, 0);
  CZivLine* line = AddLine(m, 0, 1);
  CZiziRedave drawer;
  BindRun(drawer);
  line->DrawRange(&drawer);  // no strip
  line->SetGridSlab(5);      // outside the strip list
  line->DrawRange(&drawer);
  EXPECT_TRUE(Entities().empty());

  auto* strip = new CGridSlab;
  strip->dThick = 300;
  // The empty entry comes first so that index 0 is inside the list yet has no strip, a different
  // case from index 5 outside it.
  m.m_aGridSlab.Add(nullptr);
  m.m_aGridSlab.Add(strip);
  line->SetGridSlab(0);  // an empty entry
  line->DrawRange(&drawer);
  EXPECT_TRUE(Entities().empty());
  line->SetGridSlab(1);
  BindRun(drawer);
  line->DrawRange(&drawer);
  ASSERT_EQ(Entities().size(), 1u);
  const drawing::Entity& band = Entities()[0];
  EXPECT_EQ(LayerOf(band), L"范围轮廓");
  EXPECT_TRUE(band.closed);
  EXPECT_DOUBLE_EQ(band.width, 1.0);
  ASSERT_EQ(band.verts.size(), 4u);
  // Only the extent of the band is checked, so the order of its corners does not matter.
  double minY = 1e9, maxY = -1e9, minX = 1e9, maxX = -1e9;
  for (const auto& v : band.verts) {
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
  }
  // A thickness of 300 reaches 300 to each side of the line, so the band is 600 wide.
  EXPECT_NEAR(minY, -300, 1e-9);  // half width = the strip's thickness, no end trim
  EXPECT_NEAR(maxY, 300, 1e-9);
  EXPECT_NEAR(minX, 0, 1e-9);
  EXPECT_NEAR(maxX, 6000, 1e-9);
}
