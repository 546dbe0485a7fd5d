/*
 * Tests the contour code from numbers to drawing: CZudDrawer chooses 16 levels, ZivMeshIsolines
 * traces lines over plate centres, ContourLabelIndex picks a label point and DrawContourLegend
 * draws boxes and texts. Levels are stored multiplied by a scale, so dividing by it gives the
 * result values back. The level, line and label tests work on plain arrays, while the legend tests
 * need g_pDrawer set, a reset drawing and then FindLayerIds before the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "drawing/CZudDrawer.h"
#include "geometry/ZivContour.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "winapi/TextCodec.h"

namespace {

// Square plates of size h over nx × ny cells from the origin: centres and the node numbers of each plate.
struct ContourGrid {
  std::vector<double> cx, cy;
  std::vector<std::vector<int>> nodes;
  // Nodes are numbered from 0, row by row, with nx + 1 to a row. For nx = 10 the first plate gets
  // 0, 1, 12, 11, running round the square, and touching plates share numbers.
  ContourGrid(int nx, int ny, double h) {
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        cx.push_back((i + 0.5) * h);
        cy.push_back((j + 0.5) * h);
        const int n0 = j * (nx + 1) + i;
        nodes.push_back({n0, n0 + 1, n0 + nx + 2, n0 + nx + 1});
      }
  }
};

TEST(ContourLevels, EqualValuesGiveSixteenEqualLevelsAndNoVisibleStep) {
  // Data starts at index 1 and slot 0 is a filler: if the 0 in v[0] counted, the levels could not
  // all be 7.
  const double x[] = {0, 0, 1000, 2000}, y[] = {0, 0, 500, 1000}, v[] = {0, 7, 7, 7};
  CZudDrawer z;
  z.CalcuLevels(x, y, v, 3);
  ASSERT_EQ(z.levelCount, 16);
  for (double l : z.levels) EXPECT_DOUBLE_EQ(l / z.scale, 7.0);
  EXPECT_LT(z.levelStep / z.scale, 0.101);
}

TEST(ContourLevels, UserLimitsPutThirteenStepsBetweenThem) {
  const double x[] = {0, 0, 4000}, y[] = {0, 0, 4000}, v[] = {0, 50, 300};
  CZudDrawer z;
  z.userMin = 100;
  z.userMax = 200;
  z.CalcuLevelsInRange(x, y, v, 2);
  ASSERT_EQ(z.levelCount, 16);
  // The outer levels are the data's own minimum 50 and maximum 300. The 14 between them run from
  // 100 to 200 in steps of about 7.69, so k = 2 gives 107.69.
  EXPECT_NEAR(z.levels[0] / z.scale, 50.0, 1e-9);
  for (int k = 1; k <= 14; ++k) EXPECT_NEAR(z.levels[static_cast<size_t>(k)] / z.scale, 100.0 + (k - 1) * 100.0 / 13.0, 1e-9);
  EXPECT_NEAR(z.levels[15] / z.scale, 300.0, 1e-9);
  // Half the extent of 4000 divided by the user range of 100 gives 20, so the level 100 is stored
  // as 2000.
  EXPECT_NEAR(z.scale, 4000 * 0.5 / 100.0, 1e-12);
  EXPECT_DOUBLE_EQ(z.resultMax, 300.0);
  EXPECT_DOUBLE_EQ(z.resultMin, 50.0);
}

TEST(ContourLines, LinearFieldGivesStraightLinesAtTheirLevel) {
  const ContourGrid g(10, 6, 1000.0);
  std::vector<double> v = g.cx;  // v = x
  const std::vector<double> levels = {1200.0, 2750.0, 5000.0, 8333.0};
  // Lines run between plate centres, here y 500 to 5500, and not to the plate edges at 0 and 6000.
  // Linear interpolation reproduces this field exactly, hence the tight tolerances.
  const auto lines = ZivMeshIsolines(levels, g.cx, g.cy, v, g.nodes);
  ASSERT_EQ(lines.size(), levels.size());
  for (const auto& l : lines) {
    ASSERT_GE(l.x.size(), 2u);
    for (double x : l.x) EXPECT_NEAR(x, levels[static_cast<size_t>(l.level)], 1e-6);
    // From the first row of centres to the last.
    double lo = 1e9, hi = -1e9;
    for (double y : l.y) {
      lo = std::min(lo, y);
      hi = std::max(hi, y);
    }
    EXPECT_NEAR(lo, 500.0, 1e-6);
    EXPECT_NEAR(hi, 5500.0, 1e-6);
  }
}

TEST(ContourLines, RadialFieldGivesClosedLinesNearTheCircle) {
  const double h = 500.0;
  const ContourGrid g(24, 24, h);
  std::vector<double> v;
  // The outermost rows of centres are 5750 from the middle of the 12000 square, so the circle of
  // 3000 fits inside and its line can close.
  for (size_t i = 0; i < g.cx.size(); ++i) v.push_back(std::hypot(g.cx[i] - 6000.0, g.cy[i] - 6000.0));
  const auto lines = ZivMeshIsolines({3000.0}, g.cx, g.cy, v, g.nodes);
  ASSERT_EQ(lines.size(), 1u);
  const auto& l = lines[0];
  EXPECT_NEAR(l.x.front(), l.x.back(), 1e-9);
  EXPECT_NEAR(l.y.front(), l.y.back(), 1e-9);
  for (size_t i = 0; i < l.x.size(); ++i) EXPECT_NEAR(std::hypot(l.x[i] - 6000.0, l.y[i] - 6000.0), 3000.0, h);
}

TEST(ContourLines, NotchOfAnLShapeIsNotBridged) {
  // Plates of a 4 × 4 grid without the upper-right 2 × 2 block; v = x + y.
  const ContourGrid full(4, 4, 1000.0);
  // Starts empty and takes 12 of the 16 plates. The copied node numbers stay those of the full
  // grid, so remaining neighbours still share nodes.
  ContourGrid g(0, 0, 1000.0);
  std::vector<double> v;
  for (size_t i = 0; i < full.cx.size(); ++i) {
    if (full.cx[i] > 2000 && full.cy[i] > 2000) continue;
    g.cx.push_back(full.cx[i]);
    g.cy.push_back(full.cy[i]);
    g.nodes.push_back(full.nodes[i]);
    v.push_back(full.cx[i] + full.cy[i]);
  }
  const auto lines = ZivMeshIsolines({5000.0}, g.cx, g.cy, v, g.nodes);
  for (const auto& l : lines)
    for (size_t i = 0; i < l.x.size(); ++i) EXPECT_FALSE(l.x[i] > 2500.0 + 1e-6 && l.y[i] > 2500.0 + 1e-6);
}

TEST(ContourLines, HullOfManyPointsIsNotCut) {
  std::vector<double> x, y;
  const int n = 2000;  // more corners than the 999 of the fixed buffers
  // Each corner stands about 4.9 out from the chord between its two neighbours, so none is truly
  // collinear. The centre added afterwards lies inside and must drop out, which leaves 2000.
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::acos(-1.0) * i / n;
    x.push_back(1e6 * std::cos(a));
    y.push_back(1e6 * std::sin(a));
  }
  x.push_back(0);
  y.push_back(0);
  std::vector<double> hx, hy;
  ZivHullOfPoints(x, y, hx, hy);
  EXPECT_EQ(hx.size(), static_cast<size_t>(n));
}

TEST(ContourLabels, LabelPointOfOpenAndClosedLines) {
  std::vector<double> x(40), y(40);
  for (int i = 0; i < 40; ++i) {
    x[static_cast<size_t>(i)] = 100.0 * i;
    y[static_cast<size_t>(i)] = 0.0;
  }
  // 167·14·53 squared wraps to a negative 32-bit number: remainder 84 by 117, u 107, 107·40/171 = 25.
  EXPECT_EQ(ContourLabelIndex(3, 40, x.data(), y.data(), 150.0), 25);
  EXPECT_EQ(ContourLabelIndex(3, 4, x.data(), y.data(), 150.0), -1);
  // A closed diamond: index 6 → smallest x (6 mod 4 = 2, moved on by 0); 7 → one after the largest x.
  const double cx[] = {0, 1000, 2000, 1000, 0, 0}, cy[] = {0, -1000, 0, 1000, 0, 0};
  const double dx[] = {1000, 2000, 1000, 0, 500, 1000}, dy[] = {-1000, 0, 1000, 0, -500, -1000};
  EXPECT_EQ(ContourLabelIndex(6, 6, dx, dy, 1.0), 3);
  EXPECT_EQ(ContourLabelIndex(7, 6, dx, dy, 1.0), 2);
  // A count of 5 ignores the sixth entry, so the ring closes at index 4 on its starting point. The
  // smallest x, 0, occurs at 0 and at 4, and the later index is expected.
  EXPECT_EQ(ContourLabelIndex(4, 5, cx, cy, 1.0), 4);
}

TEST(ContourLegend, BoxesInAViewportOf1000By800) {
  MainModelScope model;
  CZiziRedave drawer;
  g_pDrawer = &drawer;
  drawing::Current().Reset();
  drawer.layer->FindLayerIds();
  double levels[16];
  for (int i = 0; i < 16; ++i) levels[i] = 10.0 * i;
  DrawContourLegend(&drawer, levels, 16, 2.0, 0, 0, 1000, 800);
  std::vector<const drawing::Entity*> boxes, texts;
  for (const auto& e : drawing::Current().entities) {
    if (e.kind == huxEntityKind::PolyCurve2d) boxes.push_back(&e);
    if (e.kind == huxEntityKind::Text) texts.push_back(&e);
  }
  ASSERT_EQ(boxes.size(), 15u);
  ASSERT_EQ(texts.size(), 16u);
  for (size_t k = 0; k < boxes.size(); ++k) {
    double x0 = 1e9, x1 = -1e9, top = -1e9, bottom = 1e9;
    for (const auto& p : boxes[k]->verts) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      top = std::max(top, p.y);
      bottom = std::min(bottom, p.y);
    }
    EXPECT_NEAR(x0, 10.0, 1e-9);
    EXPECT_NEAR(x1, 20.0, 1e-9);
    // Boxes go down from 720 in steps of 0.04 · 800 = 32; the last one, k = 14, has its top at
    // 272.
    EXPECT_NEAR(top, 720.0 - 32.0 * static_cast<double>(k), 1e-9);
  }
  EXPECT_NEAR(texts[0]->pts[0].x, 26.4, 1e-9);
  EXPECT_NEAR(texts[0]->height, 19.2, 1e-9);
  // The first label belongs to the highest level: 150 divided by the scale 2.
  EXPECT_EQ(texts[0]->text, L"75.0");
  g_pDrawer = nullptr;
}

// Over a drawn plan the legend stands beside it: every box and label (by its text box) ends left
// of the plan's extent, and the boxes keep their viewport proportions (a = 0.01 W, h = 0.04 H).
TEST(ContourLegend, StandsLeftOfTheDrawnPlan) {
  MainModelScope model;
  CZiziRedave drawer;
  g_pDrawer = &drawer;
  drawing::Current().Reset();
  drawer.layer->FindLayerIds();
  const double px[] = {0, 20000, 20000, 0}, py[] = {0, 0, 15000, 15000};
  ASSERT_EQ(GraphicFunc::AddPolyCurve2d(4, px, py, nullptr, 1), 0);
  double levels[16];
  for (int i = 0; i < 16; ++i) levels[i] = -1000.0 + 137.5 * i;
  // Entities from this index on belong to the legend, which keeps the plan's own curve out of the
  // checks. More than 30 are required because 15 boxes and 16 labels make 31.
  const std::size_t before = drawing::Current().entities.size();
  DrawContourLegend(&drawer, levels, 16, 2.0);
  const auto& all = drawing::Current().entities;
  ASSERT_GT(all.size(), before + 30);
  for (std::size_t i = before; i < all.size(); ++i) {
    const auto& e = all[i];
    if (e.kind == huxEntityKind::Text) {
      // Tests the whole text box, as the anchor point alone does not show how far the letters
      // reach to the right.
      for (const auto& p : drawing::TextBox(drawing::Current(), e)) EXPECT_LT(p.x, 0.0) << WideToUtf8(e.text);
    } else {
      for (const auto& p : e.verts) EXPECT_LT(p.x, 0.0);
    }
    if (e.kind == huxEntityKind::PolyCurve2d) {
      double x0 = 1e9, x1 = -1e9;
      for (const auto& p : e.verts) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      EXPECT_NEAR(x1 - x0, 200.0, 1e-9);  // a = 0.01 · 20000
    }
  }
  g_pDrawer = nullptr;
}

}  // namespace
