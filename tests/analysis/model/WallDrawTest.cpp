// Walls on the result drawing: switches, labels, model information and range bands.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "model/CCalPara.h"
#include "members/raft/RaftStrips.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "ModelFixture.h"

namespace {

// The model is new for each test, but the drawing behind drawing::Current() is shared by the whole
// process. SetUp therefore empties it, and tests that draw several variants clear it again between
// them. The printer switches are set first, then BindRun is called, then the draw method.
class WallDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    GraphicFunc::ClearCurrentMdl();
    drawer.textSize = 500.0;
  }
  static std::vector<drawing::Entity>& Entities() { return drawing::Current().entities; }
  // Entities carry a layer index only; the name has to be looked up through GraphicFunc.
  static std::wstring LayerOf(const drawing::Entity& e) {
    huxLayer layer;
    GraphicFunc::GetLayerAt(e.layer, layer);
    return layer.GetName();
  }
  // Wall of thickness t from (x0, 0) to (x1, 0) on its own grid line.
  CShearWall* Wall(double x0, double x1, int t) {
    // Two new nodes are added on every call, even where another wall already has a node at the
    // same place. Walls made here therefore never share a node.
    for (double x : {x0, x1}) {
      CZivNode* n = new CZivNode();
      n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
      n->SetPos(x, 0, 0);
      m.m_aZivNode.Add(n);
    }
    // The start node is the second last in the array, since both nodes were just appended.
    const int a = static_cast<int>(m.m_aZivNode.GetSize()) - 2;
    CZivLine* g = new CZivLine();
    g->SetIndex(static_cast<int>(m.m_aZivLine.GetSize()));
    g->SetBgZivNode(a);
    g->SetEdZivNode(a + 1);
    m.m_aZivLine.Add(g);
    g->CalcuZivLinePos(m);
    CShearWallDef* def = new CShearWallDef();
    def->lW = t;
    m.m_aShearWallDef.Add(def);
    CShearWall* w = new CShearWall();
    w->m_nIndex = static_cast<int>(m.m_aShearWall.GetSize());
    // The definition is already in the array at this point, hence size − 1, while the wall's own
    // index above is taken before the wall is added.
    w->m_nDef = static_cast<int>(m.m_aShearWallDef.GetSize()) - 1;
    w->nbg = a;
    w->ned = a + 1;
    w->ngrid = g->GetIndex();
    w->m_bLine = 1;
    w->m_line.Set(gePoint2d(x0, 0), gePoint2d(x1, 0));
    m.m_aShearWall.Add(w);
    return w;
  }
  // scope has to stay declared before m: members are initialised in declaration order, and m is
  // bound to the model that scope holds.
  MainModelScope scope;
  CBaseModel& m = scope.M();
  CZiziRedave drawer;
};

TEST_F(WallDrawing, NothingWithoutSwitches) {
  CShearWall* w = Wall(0, 6000, 250);
  // The wall gets an opening and a wall slab so that there is something to draw. The empty result
  // then comes from the switches and not from a bare wall.
  w->nlen_hole = 1000;
  m.m_aWallSlab.Add(new CWallSlab());
  w->m_nWallSlab = 0;
  for (int kind : {0, 100, 1007}) {
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    w->Draw(&drawer);
  }
  EXPECT_TRUE(Entities().empty());
  // The plain view of a wall without an opening draws only its local axes, when asked for.
  w->nlen_hole = 0;
  drawer.printer->bWall = 1;
  BindRun(drawer);
  w->Draw(&drawer);
  EXPECT_TRUE(Entities().empty());
  // The same wall and the same bWall switch drew nothing just before, so the entities found now
  // can only be the local axes.
  drawer.localSystemOn = 1;
  drawer.localSystemKinds = 4;
  BindRun(drawer);
  w->Draw(&drawer);
  EXPECT_FALSE(Entities().empty());
}

TEST_F(WallDrawing, LabelAndModelInformation) {
  Wall(0, 6000, 250);
  CShearWall* w = m.m_aShearWall[0];
  w->ec = 50;
  drawer.printer->bWallNum = 1;
  drawer.printer->nDrawKind = 101;
  struct Row {
    int bits;
    const wchar_t* text;
  };
  // The bits add lines to the information text and can be combined: 2 | 4 gives the wall name and
  // the thickness in one entity. With 0 the label stands alone. The printed number is m_nIndex +
  // 1, so wall 0 reads W-1.
  const Row rows[] = {{0, nullptr},
                      {2 | 4, L"\\PW-1\\P厚度: 250mm"},
                      {8, L"\\Px轴角度: -90度"},  // drawn left to right: 0 − 90°
                      {16, L"\\P偏心距: 50mm"}};
  for (const Row& r : rows) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nColumnLabels = r.bits;
    BindRun(drawer);
    w->Draw(&drawer);
    ASSERT_GE(Entities().size(), 1u);
    // The label is drawn first and the information text second; the checks rely on that order.
    const drawing::Entity& label = Entities()[0];
    EXPECT_EQ(label.text, L"W-1");
    EXPECT_EQ(LayerOf(label), L"剪力墙");
    // The label height stays at 200 although SetUp sets textSize to 500.
    EXPECT_DOUBLE_EQ(label.height, 200.0);
    // 0.55 × 250 = 137.5 mm, just outside the wall face at 125 mm. The absolute value leaves open
    // on which side of the axis the label stands.
    EXPECT_NEAR(std::abs(label.pts[0].y), 0.55 * 250, 1e-9);  // beside the axis
    if (r.text == nullptr) {
      EXPECT_EQ(Entities().size(), 1u);
      continue;
    }
    ASSERT_EQ(Entities().size(), 2u) << r.bits;
    EXPECT_EQ(Entities()[1].text, r.text);
    EXPECT_EQ(LayerOf(Entities()[1]), L"计算结果2");
    EXPECT_DOUBLE_EQ(Entities()[1].widthFactor, 0.7);
  }
}

TEST_F(WallDrawing, RangeBandStopsShortOfTheEnds) {
  ASSERT_NE(m.m_pCalPara, nullptr);
  m.m_pCalPara->dSupportLen = 1.0;
  struct Row {
    double length;
    double x0, x1;  // band ends: 600 short of each end, at most a quarter of the length
  };
  // For 6000 a quarter is 1500, more than 600, so the band runs from 600 to 5400. For 2000 a
  // quarter is 500, so that governs and the band runs from 500 to 1500.
  for (const Row r : {Row{6000, 600, 5400}, Row{2000, 500, 1500}}) {
    // Each row builds its own model, because a wall slab is added half way and the first check of
    // the next row needs a wall without one. The support length has to be set again for the same
    // reason.
    MainModelScope s;
    CBaseModel& mm = s.M();
    mm.m_pCalPara->dSupportLen = 1.0;
    GraphicFunc::ClearCurrentMdl();
    CShearWallDef* def = new CShearWallDef();
    def->lW = 200;
    mm.m_aShearWallDef.Add(def);
    CShearWall* w = new CShearWall();
    w->m_nDef = 0;
    w->m_bLine = 1;
    w->m_line.Set(gePoint2d(0, 0), gePoint2d(r.length, 0));
    mm.m_aShearWall.Add(w);
    BindRun(drawer);
    w->DrawRange(&drawer);
    EXPECT_TRUE(Entities().empty());  // no wall strip
    mm.m_aWallSlab.Add(new CWallSlab());
    w->m_nWallSlab = 0;
    drawer.printer->nDrawKind = 1006;
    BindRun(drawer);
    w->Draw(&drawer);
    ASSERT_EQ(Entities().size(), 1u);
    const drawing::Entity& band = Entities()[0];
    EXPECT_EQ(LayerOf(band), L"范围轮廓");
    // Taking the extremes over all vertices keeps the check free of the vertex order and start
    // point of the outline.
    double xlo = 1e9, xhi = -1e9, ylo = 1e9, yhi = -1e9;
    for (const auto& v : band.verts) {
      xlo = std::min(xlo, v.x);
      xhi = std::max(xhi, v.x);
      ylo = std::min(ylo, v.y);
      yhi = std::max(yhi, v.y);
    }
    EXPECT_NEAR(xlo, r.x0, 1e-6) << r.length;
    EXPECT_NEAR(xhi, r.x1, 1e-6) << r.length;
    EXPECT_NEAR(ylo, -600, 1e-6) << r.length;  // 1200 wide
    EXPECT_NEAR(yhi, 600, 1e-6) << r.length;
  }
}

TEST_F(WallDrawing, OpeningMarks) {
  CShearWall* w = Wall(0, 6000, 200);
  w->ndist_bg = 1000;
  w->nlen_hole = 1500;
  BindRun(drawer);
  w->DrawWall(&drawer);
  ASSERT_EQ(Entities().size(), 4u);
  // The opening runs from 1000 to 1000 + 1500 = 2500. The first pair lies on the wall faces at
  // half of 200 mm, the second pair 40 mm from the axis. The order of the four lines is part of
  // the check.
  const double offsets[] = {100, -100, 40, -40};
  for (int i = 0; i < 4; ++i) {
    const drawing::Entity& e = Entities()[i];
    EXPECT_EQ(LayerOf(e), L"墙洞口");
    EXPECT_NEAR(e.pts[0].x, 1000, 1e-9);
    EXPECT_NEAR(e.pts[1].x, 2500, 1e-9);
    EXPECT_NEAR(e.pts[0].y, offsets[i], 1e-9);
  }
}

TEST_F(WallDrawing, InfillWallNumberFromZero) {
  // The infill wall is a local object that never enters the model arrays, so no array releases it.
  CFillWall f;
  f.m_nIndex = 0;
  f.m_pt = gePoint2d(100, 200);
  const double outline[] = {0, 0, 1000, 0, 1000, 100, 0, 100};
  f.SetOutline(outline, 4);
  drawer.printer->bWall = 1;
  drawer.printer->bWallNum = 1;
  BindRun(drawer);
  f.Draw(&drawer);
  ASSERT_EQ(Entities().size(), 2u);
  EXPECT_EQ(LayerOf(Entities()[0]), L"填充墙");
  EXPECT_TRUE(Entities()[0].closed);
  // Here the index is printed as it is, so wall 0 reads "0", unlike the W-1 of a shear wall. The
  // height follows the drawer's textSize of 500.
  EXPECT_EQ(Entities()[1].text, L"0");
  EXPECT_DOUBLE_EQ(Entities()[1].height, 500.0);
}

}  // namespace

namespace {

TEST_F(WallDrawing, GridStripOutlineByModelSelector) {
  CShearWall* w = Wall(0, 6000, 200);  // its grid line 0 gets a strip of its own below
  (void)w;
  m.m_pCalPara->nSupportLenMode = 0;   // band of the specified width
  m.m_pCalPara->dSupportLen = 1.0;
  CGridSlab* strip = new CGridSlab();
  strip->bFsb = 1;
  m.m_aGridSlab.Add(strip);
  CZivLine* line = m.m_aZivLine[0];
  BindRun(drawer);
  line->DrawStripOutline(&drawer);
  EXPECT_TRUE(Entities().empty());  // no strip on the line yet
  // The value is the position in m_aGridSlab. The strip existed in the model before, but without
  // this link the line had no outline to draw.
  line->SetGridSlab(0);
  struct Row {
    int selector;
    bool drawn;
  };
  // The strip has bFsb = 1: selector 0 leaves it out, selectors 1 and 2 draw it.
  for (const Row r : {Row{0, false}, Row{1, true}, Row{2, true}}) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nModel = r.selector;
    BindRun(drawer);
    line->DrawStripOutline(&drawer);
    EXPECT_EQ(!Entities().empty(), r.drawn) << r.selector;
  }
}

}  // namespace
