// What a recording device context drew, handed to the drawing database.
#include "graphics/DrawingDatabase.h"
#include "ui/CDC.h"
#include "ui/DcToDrawing.h"

#include <gtest/gtest.h>

namespace {

// Draws into a recording CDC, passes its record to ui::FeedToDrawing with a scale of 2.0, and
// checks the entities added to the shared drawing database. Both tests rely on the same
// conversion: coordinates, radii and text heights are multiplied by the scale and y is negated.
// The database is one shared object, so it is reset before each recording.
TEST(DcToDrawing, PrimitivesBecomeEntitiesWithYUpAndColours) {
  drawing::Current().Reset();
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.MoveTo(0, 0);
  dc.LineTo(100, 50);
  dc.Ellipse(10, 10, 30, 30);   // square box: a circle of radius 10 at (20, -20)
  dc.Ellipse(0, 0, 40, 20);     // flat box: a closed polyline
  dc.SelectStockObject(NULL_PEN);
  dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(0, 0, 5, 5);     // neither pen nor brush: nothing
  dc.FillSolidRect(0, 0, 10, 20, RGB(0, 255, 0));
  dc.SetTextColor(RGB(0, 0, 255));
  dc.TextOut(5, 60, CString(L"桩"));

  // The five are the line, the circle, the flat ellipse, the solid fill and the text. The
  // Rectangle call adds none, so the fill is entity 3.
  EXPECT_EQ(ui::FeedToDrawing(dc.Record(), 2.0), 5);
  const auto& ents = drawing::Current().entities;
  ASSERT_EQ(ents.size(), 5u);
  EXPECT_EQ(ents[0].kind, huxEntityKind::Line);
  EXPECT_DOUBLE_EQ(ents[0].pts[1].x, 200.0);
  EXPECT_DOUBLE_EQ(ents[0].pts[1].y, -100.0);
  EXPECT_EQ(drawing::Current().ShownColor(ents[0]), RGB(255, 0, 0));
  EXPECT_EQ(ents[1].kind, huxEntityKind::Circle);
  EXPECT_DOUBLE_EQ(ents[1].pts[0].x, 40.0);
  EXPECT_DOUBLE_EQ(ents[1].pts[0].y, -40.0);
  EXPECT_DOUBLE_EQ(ents[1].radius, 20.0);
  EXPECT_EQ(ents[2].verts.size(), 32u);
  EXPECT_TRUE(ents[2].closed);
  EXPECT_EQ(ents[3].verts.size(), 4u);
  EXPECT_EQ(drawing::Current().ShownColor(ents[3]), RGB(0, 255, 0));
  EXPECT_EQ(ents[4].text, L"桩");
  EXPECT_EQ(drawing::Current().ShownColor(ents[4]), RGB(0, 0, 255));
}

TEST(DcToDrawing, TextsKeepTheirAlignmentAndTurn) {
  struct Case {
    // Escapement is in tenths of a degree, so 900 is expected as 90 degrees, stored in radians. In
    // the expected align value the low hex digit follows left, centre, right as 0, 1, 2, and the
    // high digit is 3 for top, 1 for bottom, 0 for baseline.
    UINT textAlign;
    int escapement;
    int align;
    double angleDeg;
  } cases[] = {{TA_LEFT | TA_TOP, 0, 0x30, 0}, {TA_CENTER | TA_BOTTOM, 900, 0x11, 90},
               {TA_RIGHT | TA_BASELINE, 3150, 0x02, 315}};
  for (const Case& c : cases) {
    drawing::Current().Reset();
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont font;
    font.CreateFont(20, 0, c.escapement, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"宋体");
    dc.SelectObject(&font);
    dc.SetTextAlign(c.textAlign);
    dc.TextOut(10, 40, CString(L"2400"));
    ASSERT_EQ(ui::FeedToDrawing(dc.Record(), 2.0), 1);
    const auto& t = drawing::Current().entities.at(0);
    EXPECT_EQ(t.align, c.align) << c.textAlign;
    EXPECT_NEAR(t.angle, c.angleDeg * 3.14159265358979323846 / 180, 1e-12);
    EXPECT_DOUBLE_EQ(t.pts[0].x, 20.0);
    EXPECT_DOUBLE_EQ(t.pts[0].y, -80.0);
    EXPECT_DOUBLE_EQ(t.height, 40.0);
  }
}

}  // namespace
