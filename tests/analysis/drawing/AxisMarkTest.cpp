// Axis marks of grid lines and beams on the result drawer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "geometry/gePolyCurve.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

namespace {

// Starts each test from an empty drawing and looks up the layer ids only after the reset, so that
// they belong to the drawing the test draws into.
class AxisMarkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drawing::Current().Reset();
    drawer.layer->FindLayerIds();
  }
  // Keeps drawing order, which the tests rely on when they index the result. The pointers lead
  // into the entity list of the current drawing and are void once that list is cleared or grows.
  static std::vector<const drawing::Entity*> Of(huxEntityKind kind) {
    std::vector<const drawing::Entity*> out;
    for (const auto& e : drawing::Current().entities)
      if (e.kind == kind) out.push_back(&e);
    return out;
  }
  static bool Near(const drawing::Point2& p, double x, double y) {
    return std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6;
  }
  CZiziRedave drawer;
};

TEST_F(AxisMarkTest, MarkLineTicksByLength) {
  struct Case {
    double length;
    int lines;        // 0: nothing drawn
    double along, across;
  };
  // Tick reach along the line 200 / max(L, 1000) * L, across min(0.2 L, 200).
  const Case cases[] = {{50, 0, 0, 0}, {100, 0, 0, 0}, {500, 5, 100, 100}, {1000, 5, 200, 200}, {3000, 5, 200, 200}};
  // For 500 the reach along is 200 / 1000 × 500 = 100 and across min(100, 200) = 100. For 3000 it
  // is 200 / 3000 × 3000 = 200 and min(600, 200) = 200. A length of 100 still draws nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // Only the entities are dropped, so the layer ids found in SetUp stay in use for the next
    // length.
    drawing::Current().entities.clear();
    drawer.DrawAxisMarkLine(geLine2d({0, 0}, {c.length, 0}));
    const auto lines = Of(huxEntityKind::Line);
    const auto texts = Of(huxEntityKind::Text);
    // The five lines are the axis itself, two ticks at its start (1 and 2) and two at its end (3
    // and 4), in that order.
    ASSERT_EQ(int(lines.size()), c.lines);
    if (c.lines == 0) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    EXPECT_EQ(lines[0]->lineType, drawer.layer->dashDotType);
    EXPECT_TRUE(Near(lines[0]->pts[1], c.length, 0));
    for (const auto* l : lines) {
      EXPECT_EQ(l->layer, drawer.layer->rangeLayer);
      EXPECT_EQ(l->lineWeight, 18);
    }
    EXPECT_TRUE(Near(lines[1]->pts[1], c.along, c.across));
    EXPECT_TRUE(Near(lines[2]->pts[1], c.along, -c.across));
    EXPECT_TRUE(Near(lines[3]->pts[0], c.length, 0));
    EXPECT_TRUE(Near(lines[3]->pts[1], c.length - c.along, c.across));
    EXPECT_TRUE(Near(lines[4]->pts[1], c.length - c.along, -c.across));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, std::to_wstring(int(c.length)));
    EXPECT_TRUE(Near(texts[0]->pts[0], c.length / 2, 0));
    EXPECT_EQ(texts[0]->layer, drawer.layer->resultLayer);
    EXPECT_EQ(texts[0]->style, drawer.layer->textStyle);
    EXPECT_EQ(texts[0]->align, 33);
    EXPECT_DOUBLE_EQ(texts[0]->height, 150);
  }
}

// Adds the nodes and one line between the first two. The end indexes are fixed at 0 and 1, so the
// model must hold no nodes beforehand. centre is the index of the arc's centre node, or -1 for a
// straight line.
CZivLine* AddLine(CBaseModel& m, const std::vector<gePoint2d>& nodes, int centre) {
  for (const auto& p : nodes) {
    auto* n = new CZivNode;
    n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
    n->SetPos(p.x, p.y, 0);
    m.m_aZivNode.Add(n);
  }
  auto* l = new CZivLine;
  l->SetBgZivNode(0);
  l->SetEdZivNode(1);
  l->SetArcCenter(centre);
  // Needs the model's nodes and the three indexes above, so it comes after both.
  l->CalcuZivLinePos(m);
  m.m_aZivLine.Add(l);
  return l;
}

// Takes any number of points in spite of its name; the test of unsuitable outlines passes three
// and five.
gePolyCurve Quad(std::initializer_list<gePoint2d> pts) {
  gePolyCurve c;
  for (const auto& p : pts) c.Add(p);
  return c;
}

TEST_F(AxisMarkTest, BeamOnStraightGridLineMarksBothHalfWidths) {
  MainModelScope scope;
  const CZivLine* grid = AddLine(scope.M(), {{0, 0}, {6000, 0}}, -1);
  drawer.DrawMemberAxisMark(Quad({{0, -250}, {6000, -250}, {6000, 250}, {0, 250}}), *grid);
  const auto texts = Of(huxEntityKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, L"250");
  EXPECT_EQ(texts[1]->text, L"250");
  const auto lines = Of(huxEntityKind::Line);
  // Two marks of five lines each, the second starting at index 5. Each mark is 250 long, which is
  // enough to be drawn.
  ASSERT_EQ(lines.size(), 10u);
  // A mark runs from the middle of the outline's first or third side to the middle of the grid
  // line: (0, -250) to (6000, -250) gives (3000, -250).
  EXPECT_TRUE(Near(lines[0]->pts[0], 3000, -250));
  EXPECT_TRUE(Near(lines[0]->pts[1], 3000, 0));
  EXPECT_TRUE(Near(lines[5]->pts[0], 3000, 250));
  EXPECT_TRUE(Near(lines[5]->pts[1], 3000, 0));
}

TEST_F(AxisMarkTest, ArcGridLineMarksToTheArcMiddle) {
  MainModelScope scope;
  // Quarter circle of radius 6000 about the third node.
  const CZivLine* grid = AddLine(scope.M(), {{6000, 0}, {0, 6000}, {0, 0}}, 2);
  drawer.DrawMemberAxisMark(Quad({{5000, 0}, {7000, 0}, {0, 7000}, {0, 5000}}), *grid);
  const auto lines = Of(huxEntityKind::Line);
  ASSERT_EQ(lines.size(), 10u);
  // The middle of the quarter arc lies at 45°, so x and y are both 6000 × √0.5, about 4243. The
  // middle of the chord would be (3000, 3000).
  const double m = 6000 * std::sqrt(0.5);
  // Here the first and third sides are the short ends of the outline: the middle of (5000, 0) and
  // (7000, 0) is (6000, 0).
  EXPECT_TRUE(Near(lines[0]->pts[0], 6000, 0));
  EXPECT_TRUE(Near(lines[0]->pts[1], m, m));
  EXPECT_TRUE(Near(lines[5]->pts[0], 0, 6000));
  EXPECT_TRUE(Near(lines[5]->pts[1], m, m));
}

TEST_F(AxisMarkTest, OutlineWithoutFourSidesDrawsNothing) {
  MainModelScope scope;
  const CZivLine* grid = AddLine(scope.M(), {{0, 0}, {6000, 0}}, -1);
  drawer.DrawMemberAxisMark(Quad({{0, -250}, {6000, -250}, {6000, 250}}), *grid);
  drawer.DrawMemberAxisMark(Quad({{0, -250}, {6000, -250}, {6000, 250}, {3000, 400}, {0, 250}}), *grid);
  gePolyCurve circle;
  circle.SetCircle({0, 0}, 500);
  drawer.DrawMemberAxisMark(circle, *grid);
  // One check serves all three outlines, as anything drawn by an earlier call would still be in
  // the list.
  EXPECT_TRUE(drawing::Current().entities.empty());
}

}  // namespace
