// Drawing of region polygons: outline with its number, zero-stress note.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include "ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "members/dais/CDais.h"
#include "model/CZivPoly.h"

namespace {

// Gives each test a 4000 by 2000 rectangle with its middle at (2000, 1000), index 2 and text size
// 500, from which the expected positions and heights follow. The polygon belongs to the fixture
// and is not added to the model.
class PolyDrawing : public ::testing::Test {
 protected:
  MainModelScope scope;
  // Members are initialised in declaration order, so scope has to stay above this reference.
  CBaseModel& m = scope.M();
  CZiziRedave drawer;
  CZivPoly poly;
  void SetUp() override {
    GraphicFunc::ClearCurrentMdl();
    drawer.textSize = 500;
    poly.m_nIndex = 2;
    for (const gePoint2d p : {gePoint2d(0, 0), gePoint2d(4000, 0), gePoint2d(4000, 2000), gePoint2d(0, 2000)})
      poly.m_poly.AddVertex(p);
  }
  static std::vector<drawing::Entity>& Entities() { return drawing::Current().entities; }
  static std::wstring LayerOf(const drawing::Entity& e) {
    huxLayer layer;
    GraphicFunc::GetLayerAt(e.layer, layer);
    return layer.GetName();
  }
};

}  // namespace

TEST_F(PolyDrawing, OutlineAndNumberAboveTheBarycentre) {
  BindRun(drawer);
  poly.DrawOutline(&drawer);
  ASSERT_EQ(Entities().size(), 2u);
  EXPECT_TRUE(Entities()[0].closed);
  EXPECT_EQ(Entities()[0].verts.size(), 4u);
  EXPECT_EQ(LayerOf(Entities()[0]), L"多边形");
  const drawing::Entity& t = Entities()[1];
  EXPECT_EQ(t.text, L"3");
  EXPECT_NEAR(t.pts[0].x, 2000, 1e-9);
  // The number stands 750 above the middle at y = 1000, which is half its height of 1500, itself
  // three times the text size.
  EXPECT_NEAR(t.pts[0].y, 1000 + 750, 1e-9);
  EXPECT_EQ(t.align, 49);
  EXPECT_NEAR(t.height, 1500, 1e-9);

  // Clearing removes the two entities drawn above, so the count below belongs to the empty polygon
  // alone, which gives neither outline nor number.
  GraphicFunc::ClearCurrentMdl();
  CZivPoly empty;
  BindRun(drawer);
  empty.DrawOutline(&drawer);
  EXPECT_TRUE(Entities().empty());
}

// No combination is active in the fixture model, so 5 % or more takes the note about the linear analysis.
TEST_F(PolyDrawing, ZeroStressNoteTextAndLayer) {
  struct Row {
    double percent;
    std::wstring text;
    const wchar_t* layer;
  };
  const std::wstring head = L"零应力区百分比A0/A=";
  // The percentage is printed without decimals, 4.4 as 4%, and the zero-based combination 2 is
  // shown as 3. The second row differs in both the added note and the layer, so the limit has to
  // switch the two together.
  const Row rows[] = {
      {4.4, head + L"4%\\P最不利工况是第3工况", L"计算结果1"},
      {10, head + L"10%\\P最不利工况是第3工况(注意：未采用非线性分析)", L"不符合要求的计算结果"},
  };
  for (const Row& r : rows) {
    GraphicFunc::ClearCurrentMdl();
    poly.m_nWorstComb = 2;
    poly.m_dZeroPercent = r.percent;
    BindRun(drawer);
    poly.DrawZeroStress(&drawer);
    ASSERT_EQ(Entities().size(), 1u) << r.percent;
    const drawing::Entity& e = Entities()[0];
    EXPECT_EQ(e.kind, huxEntityKind::MText);
    EXPECT_EQ(e.text, r.text);
    EXPECT_EQ(LayerOf(e), r.layer);
    EXPECT_NEAR(e.pts[0].x, 2000, 1e-9);
    // The note is centred on the rectangle in x and lies 300 below its lower edge at y = 0.
    EXPECT_NEAR(e.pts[0].y, -300, 1e-9);
    EXPECT_EQ(e.align, 49);
    EXPECT_NEAR(e.height, 750, 1e-9);
    EXPECT_NEAR(e.widthFactor, 0.7, 1e-12);
  }
}

TEST_F(PolyDrawing, NoZeroStressNoteWithoutCombinationOrUnderACap) {
  // 30 % would give a note if the polygon qualified, so an empty drawing comes from the missing
  // combination, and further down from the owner.
  poly.m_dZeroPercent = 30;
  BindRun(drawer);
  poly.DrawZeroStress(&drawer);  // worst combination -1
  EXPECT_TRUE(Entities().empty());
  // With a valid combination set, the owner 10000 is what holds the note back. The drawing needs
  // no clearing in between, as nothing has been drawn so far.
  poly.m_nWorstComb = 0;
  m.m_aDais.Add(new CDais());
  poly.m_nOwner = 10000;
  BindRun(drawer);
  poly.DrawZeroStress(&drawer);
  EXPECT_TRUE(Entities().empty());
}
