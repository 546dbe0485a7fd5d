// The preview canvas: its pixel mapping and turn, the draw request to its owner, pan, zoom within
// its limits, resize, the view buttons and the dimension primitive, on the recording context.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "dlg/V_Cls_CanvasStatic.h"
#include "ui/CWnd.h"
#include "ui/WndState.h"

namespace preview_canvas_test {

constexpr UINT kCanvasId = 4101;
constexpr double kPi = 3.14159265358979323846;

// The dialog that owns a canvas: answers the draw request through a callback, records the rest.
class Owner : public CWnd {
 public:
  std::function<void()> draw;
  int draws = 0;
  std::vector<LPARAM> views;
  std::vector<LPARAM> presses;
  WPARAM lastId = 0;
  LRESULT OnDraw(WPARAM id, LPARAM) {
    ++draws;
    lastId = id;
    if (draw) draw();
    return 1;
  }
  LRESULT OnView(WPARAM, LPARAM view) {
    views.push_back(view);
    return 1;
  }
  LRESULT OnPress(WPARAM, LPARAM point) {
    presses.push_back(point);
    return 1;
  }

 protected:
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Owner, CWnd)
  ON_MESSAGE(WM_CANVAS_DRAW, &Owner::OnDraw)
  ON_MESSAGE(WM_CANVAS_VIEW, &Owner::OnView)
  ON_MESSAGE(WM_CANVAS_LBUTTON, &Owner::OnPress)
END_MESSAGE_MAP()

class PreviewCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.Create(nullptr, L"preview", WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
    ASSERT_TRUE(canvas.Create(L"", WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 400, 300), &owner, kCanvasId));
  }
  void TearDown() override {
    canvas.DestroyWindow();
    owner.DestroyWindow();
  }
  const ui::DcRecord& Window() { return ui::Lookup(canvas.m_hWnd)->paint; }
  std::vector<const ui::DcPrimitive*> Of(const ui::DcRecord& r, ui::DcPrimitive::Kind kind) {
    std::vector<const ui::DcPrimitive*> out;
    for (const auto& p : r.primitives)
      if (p.kind == kind) out.push_back(&p);
    return out;
  }
  void Wheel(short delta, int x, int y) {
    canvas.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(x, y));
  }
  Owner owner;
  V_Cls_CanvasStatic canvas;
};

TEST_F(PreviewCanvas, BeforeAnyViewTheCanvasPaintsBlackAndAsksNothing) {
  ui::PaintWindow(&canvas);
  ASSERT_EQ(Window().primitives.size(), 1u);
  const ui::DcPrimitive& fill = Window().primitives[0];
  EXPECT_EQ(fill.kind, ui::DcPrimitive::FillRect);
  EXPECT_EQ(fill.brushColor, 0u);
  EXPECT_EQ(fill.points[1].x, 400);
  EXPECT_EQ(fill.points[1].y, 300);
  EXPECT_EQ(owner.draws, 0);
  EXPECT_EQ(canvas.GetDrawDC(), nullptr);
  // Not interactive yet: the wheel changes nothing.
  Wheel(120, 200, 150);
  EXPECT_DOUBLE_EQ(canvas.scale, 1.0);
}

TEST_F(PreviewCanvas, SetViewFitsTheLargerRatioAndTheRepaintCopiesWhatTheOwnerDrew) {
  // 4000 × 1500 on 400 × 300 pixels: 10 and 5 mm per pixel, the larger governs.
  canvas.SetView(CPoint(200, 150), 4000, 1500);
  EXPECT_DOUBLE_EQ(canvas.scale, 10.0);
  EXPECT_DOUBLE_EQ(canvas.m_dMaxScale, 100.0);
  EXPECT_DOUBLE_EQ(canvas.m_dMinScale, 1.0);
  canvas.m_b3DMode = 0;
  owner.draw = [&] { canvas.DrawLine(zorPoint3D(0, 0, 0), zorPoint3D(1000, 500, 0)); };
  ui::PaintWindow(&canvas);
  EXPECT_EQ(owner.draws, 1);
  EXPECT_EQ(owner.lastId, kCanvasId);
  // The cleared picture, then the owner's line: (0, 0) at the bottom-left pixel, y up.
  ASSERT_EQ(Window().primitives.size(), 2u);
  EXPECT_EQ(Window().primitives[0].kind, ui::DcPrimitive::FillRect);
  const ui::DcPrimitive& line = Window().primitives[1];
  EXPECT_EQ(line.points[0].x, 0);
  EXPECT_EQ(line.points[0].y, 300);
  EXPECT_EQ(line.points[1].x, 100);
  EXPECT_EQ(line.points[1].y, 250);
  // A second repaint replaces the picture rather than adding to it.
  canvas.DrawBackground();
  EXPECT_EQ(Window().primitives.size(), 2u);
}

TEST_F(PreviewCanvas, TheTurnMapsAsFlatAtZeroAnglesAndTurnsAboutXThenY) {
  canvas.SetView(CPoint(0, 0), 4000, 3000);  // 10 mm per pixel
  struct Case {
    double a, b;
    zorPoint3D p;
    int px, py;
  } cases[] = {
      {0, 0, {1000, 500, 700}, 100, 250},                // flat: z dropped
      {-kPi / 3, 0, {0, 1000, 0}, 0, 250},               // y1 = cos(-60°)·1000 = 500
      {-kPi / 3, 0, {0, 0, 1000}, 0, 300 - 86},          // y1 = -sin(-60°)·1000 = 866.03
      {0, kPi / 2, {0, 0, 1000}, 100, 300},              // x2 = sin 90°·1000
      {0, kPi / 6, {1000, 0, 0}, 86, 300},               // x2 = cos 30°·1000 = 866.03
  };
  for (const Case& c : cases) {
    canvas.m_b3DMode = 1;
    canvas.m_dAngleA = c.a;
    canvas.m_dAngleB = c.b;
    canvas.GetDrawDC();
    owner.draw = [&] { canvas.DrawLine(c.p, c.p); };
    canvas.DrawBackground();
    const ui::DcPrimitive& line = Window().primitives.back();
    EXPECT_EQ(line.points[0].x, c.px) << c.a << " " << c.b;
    EXPECT_EQ(line.points[0].y, c.py) << c.a << " " << c.b;
  }
}

TEST_F(PreviewCanvas, ZoomKeepsThePointUnderTheCursorAndStopsAtTenTimesEitherWay) {
  canvas.SetView(CPoint(0, 0), 4000, 3000);
  const double s = canvas.scale;
  // The model point under the cursor (client 200, 100) before and after one step in.
  const double mx = canvas.m_ptOrigin.x + 200 * s, my = canvas.m_ptOrigin.y + (300 - 100) * s;
  Wheel(120, 200, 100);
  EXPECT_NEAR(canvas.scale, s * 17 / 23, 1e-12);
  EXPECT_NEAR(canvas.m_ptOrigin.x + 200 * canvas.scale, mx, 1e-9);
  EXPECT_NEAR(canvas.m_ptOrigin.y + 200 * canvas.scale, my, 1e-9);
  // In: (17/23)^n < 1/10 first at n = 8 (ln 10 / ln(23/17) = 7.62); the ninth is refused.
  for (int i = 1; i < 8; ++i) Wheel(120, 200, 100);
  const double inmost = s * std::pow(17.0 / 23.0, 8);
  EXPECT_NEAR(canvas.scale, inmost, 1e-12);
  EXPECT_EQ(canvas.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(200, 100)), 0);
  EXPECT_NEAR(canvas.scale, inmost, 1e-12);
  // Out from the fitted scale: (23/17)^8 > 10 first, then refused.
  canvas.SetView(CPoint(0, 0), 4000, 3000);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(canvas.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(10, 10)), 1);
  EXPECT_NEAR(canvas.scale, s * std::pow(23.0 / 17.0, 8), 1e-9);
  EXPECT_EQ(canvas.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(10, 10)), 0);
}

TEST_F(PreviewCanvas, PanAddsSmallMovesUntilThreePixelsAndMovesTheOrigin) {
  canvas.SetView(CPoint(0, 0), 4000, 3000);  // 10 mm per pixel
  canvas.SendMessage(WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(100, 100));
  EXPECT_EQ(canvas.m_strMouseMode, L"PAN");
  canvas.SendMessage(WM_MOUSEMOVE, MK_MBUTTON, MAKELPARAM(101, 100));
  canvas.SendMessage(WM_MOUSEMOVE, MK_MBUTTON, MAKELPARAM(102, 100));
  EXPECT_DOUBLE_EQ(canvas.m_ptOrigin.x, 0.0);  // |dx| + |dy| = 2 from (100, 100)
  EXPECT_EQ(canvas.m_nCursor, IDC_CANVAS_PAN);
  canvas.SendMessage(WM_MOUSEMOVE, MK_MBUTTON, MAKELPARAM(102, 101));
  // dx = 100 - 102, dy = 101 - 100: the picture follows the pointer.
  EXPECT_DOUBLE_EQ(canvas.m_ptOrigin.x, -20.0);
  EXPECT_DOUBLE_EQ(canvas.m_ptOrigin.y, 10.0);
  canvas.SendMessage(WM_MBUTTONUP, 0, MAKELPARAM(102, 101));
  EXPECT_EQ(canvas.m_strMouseMode, L"");
  // The origin survives the next SetView; a resize keeps it at the bottom-left pixel.
  canvas.SetView(CPoint(0, 0), 4000, 3000);
  canvas.SendMessage(WM_SIZE, 0, MAKELPARAM(600, 450));
  POINT p;
  canvas.WorldToPixel(canvas.m_ptOrigin, p);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 450);
  EXPECT_DOUBLE_EQ(canvas.scale, 10.0);
}

TEST_F(PreviewCanvas, CtrlAndMiddleTurnOnlyInThreeDMode) {
  canvas.SetView(CPoint(0, 0), 4000, 3000);
  canvas.SendMessage(WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(100, 100));
  canvas.SendMessage(WM_MOUSEMOVE, MK_MBUTTON | MK_CONTROL, MAKELPARAM(110, 80));
  // A -= (100 - 80)·0.004, B -= (100 - 110)·0.004
  EXPECT_NEAR(canvas.m_dAngleA, -0.08, 1e-12);
  EXPECT_NEAR(canvas.m_dAngleB, 0.04, 1e-12);
  EXPECT_EQ(canvas.m_nCursor, IDC_CANVAS_TURN);
  EXPECT_DOUBLE_EQ(canvas.m_ptOrigin.x, 0.0);
  canvas.m_b3DMode = 0;
  canvas.SendMessage(WM_MOUSEMOVE, MK_MBUTTON | MK_CONTROL, MAKELPARAM(150, 150));
  EXPECT_NEAR(canvas.m_dAngleA, -0.08, 1e-12);
}

TEST_F(PreviewCanvas, ALeftPressGoesToTheOwnerOnceInteractive) {
  canvas.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 40));
  EXPECT_TRUE(owner.presses.empty());
  canvas.SetView(CPoint(0, 0), 4000, 3000);
  canvas.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 40));
  ASSERT_EQ(owner.presses.size(), 1u);
  EXPECT_EQ(LOWORD(owner.presses[0]), 30);
  EXPECT_EQ(HIWORD(owner.presses[0]), 40);
}

TEST_F(PreviewCanvas, ViewButtonsSendTheirViewOnceAndShareTheCurrentButton) {
  g_nCanvasViewButton = 3;
  canvas.SetView(CPoint(0, 0), 4000, 3000);
  canvas.m_bViewSwitcher = true;
  // The handle is the strip (316, 1)-(400, 4) of the 400-pixel client: the buttons slide out.
  canvas.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(350, 2));
  EXPECT_TRUE(canvas.m_bSwitcherOpen);
  // Buttons of 16 pixels, 5 apart from the right edge: "3D" (379..395), ..., "俯" (316..332).
  EXPECT_EQ(canvas.m_rcButtons[0].left, 379);
  EXPECT_EQ(canvas.m_rcButtons[3].left, 316);
  canvas.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(320, 10));  // "俯", already current
  EXPECT_TRUE(owner.views.empty());
  canvas.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(387, 10));  // "3D"
  canvas.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(388, 11));  // still "3D": nothing more
  canvas.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(345, 10));  // the second "侧"
  ASSERT_EQ(owner.views.size(), 2u);
  EXPECT_EQ(owner.views[0], 1);
  EXPECT_EQ(owner.views[1], 5);
  EXPECT_EQ(g_nCanvasViewButton, 2);
  EXPECT_TRUE(canvas.m_bViewSwitcher);
  // Leaving the corner closes the switcher.
  canvas.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(100, 200));
  EXPECT_FALSE(canvas.m_bSwitcherOpen);

  // Another canvas draws the same button enlarged: its outline runs 2 pixels outside the square.
  V_Cls_CanvasStatic other;
  ASSERT_TRUE(other.Create(L"", WS_VISIBLE, CRect(0, 0, 400, 300), &owner, kCanvasId + 1));
  other.SetView(CPoint(0, 0), 4000, 3000);
  other.m_bViewSwitcher = true;
  other.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(350, 2));
  const ui::DcRecord& drawn = ui::Lookup(other.m_hWnd)->paint;
  int enlarged = 0;
  for (const auto& p : drawn.primitives)
    if (p.kind == ui::DcPrimitive::Text && p.text == L"侧" && p.fontHeight == 120 * 96 / 720) ++enlarged;
  EXPECT_GT(enlarged, 0);
  for (const auto& p : drawn.primitives)
    if (p.kind == ui::DcPrimitive::Text && p.fontHeight == 120 * 96 / 720) EXPECT_EQ(p.text, L"侧");
  other.DestroyWindow();
  g_nCanvasViewButton = 3;
}

TEST_F(PreviewCanvas, DimensionOffsetsItsLinesAndWritesTheTextUprightAtItsHeight) {
  canvas.SetView(CPoint(0, 0), 40000, 30000);  // 100 mm per pixel
  canvas.m_b3DMode = 0;
  canvas.m_ptOrigin = zorPoint3D(-5000, -5000, 0);
  RECT box{};
  owner.draw = [&] {
    box = canvas.DrawDimension(zorPoint3D(0, 0, 0), zorPoint3D(3000, 0, 0), L"3000", 500, 1, 0.5, 50);
  };
  canvas.DrawBackground();
  const ui::DcRecord& pic = canvas.GetDrawDC()->Record();
  auto lines = Of(pic, ui::DcPrimitive::Line);
  // Extension lines p1-e1 and p2-e2 to 500 below (side 1: right of left-to-right), then the
  // dimension line 50 short of them: y = -450 mm, i.e. pixel 300 - (-450 + 5000) / 100 = 255.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->points[0].y, 250);
  EXPECT_EQ(lines[0]->points[1].y, 255);
  EXPECT_EQ(lines[1]->points[0].x, 80);
  EXPECT_EQ(lines[2]->points[0].y, 255);  // 300 - int(45.5)
  EXPECT_EQ(Of(pic, ui::DcPrimitive::Polygon).size(), 2u);
  auto texts = Of(pic, ui::DcPrimitive::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, L"3000");
  EXPECT_EQ(texts[0]->fontHeight, 2);  // 0.5 · 400 / 100
  EXPECT_EQ(texts[0]->fontEscapement, 0);
  EXPECT_EQ(texts[0]->points[0].x, 65);  // (1500 + 5000) / 100
  EXPECT_EQ(texts[0]->fontFace, L"宋体");
  EXPECT_EQ(box.right - box.left, 4);  // four digits of half the 2-pixel height

  // The text turns with the dimension but always reads upright (tenths of a degree).
  struct Case {
    double angleDeg;
    int escapement;
  } cases[] = {{0, 0}, {180, 3600}, {90, 900}, {270, 900}, {200, 200}, {135, 1350}, {315, 1350}};
  for (const Case& c : cases) {
    const double a = c.angleDeg * kPi / 180;
    owner.draw = [&] {
      canvas.DrawDimension(zorPoint3D(0, 0, 0), zorPoint3D(1000 * std::cos(a), 1000 * std::sin(a), 0), L"1000", 500, 0,
                           0.5, 50);
    };
    canvas.DrawBackground();
    auto t = Of(canvas.GetDrawDC()->Record(), ui::DcPrimitive::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0]->fontEscapement, c.escapement, 1) << c.angleDeg;
  }
}

TEST_F(PreviewCanvas, DimensionWithoutOffsetLiesOnTheMeasuredLineAndSmallTextKeepsOnePixel) {
  canvas.SetView(CPoint(0, 0), 100000, 75000);  // 250 mm per pixel
  canvas.m_b3DMode = 0;
  owner.draw = [&] { canvas.DrawDimension(zorPoint3D(0, 5000, 0), zorPoint3D(10000, 5000, 0), L"10000", 0.0, 1, 0.5, 50); };
  canvas.DrawBackground();
  const ui::DcRecord& pic = canvas.GetDrawDC()->Record();
  auto lines = Of(pic, ui::DcPrimitive::Line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2]->points[0].x, 0);
  EXPECT_EQ(lines[2]->points[1].x, 40);
  EXPECT_EQ(lines[2]->points[0].y, 280);
  EXPECT_EQ(Of(pic, ui::DcPrimitive::Polygon).size(), 2u);
  // 0.5 · 400 / 250 = 0.8 pixels: at least 1.
  EXPECT_EQ(Of(pic, ui::DcPrimitive::Text)[0]->fontHeight, 1);
}

TEST_F(PreviewCanvas, TextRectanglesFollowTheAlignmentBits) {
  canvas.SetView(CPoint(0, 0), 4000, 3000);
  canvas.m_b3DMode = 0;
  CFont font;
  font.CreateFont(10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"宋体");
  canvas.GetDrawDC()->SelectObject(&font);
  // "ab": 2 × 5 pixels wide, 10 high, at pixel (100, 200).
  struct Case {
    int align, left, top;
  } cases[] = {{0, 90, 190}, {1, 90, 195}, {8, 90, 200}, {2, 100, 190}, {4, 95, 190}, {1 | 4, 95, 195}, {8 | 2, 100, 200}};
  for (const Case& c : cases) {
    const RECT r = canvas.GetTextRect(zorPoint3D(1000, 1000, 0), L"ab", c.align);
    EXPECT_EQ(r.left, c.left) << c.align;
    EXPECT_EQ(r.top, c.top) << c.align;
    EXPECT_EQ(r.right - r.left, 10);
    EXPECT_EQ(r.bottom - r.top, 10);
  }
}

TEST_F(PreviewCanvas, CirclesAndArcsBecomeChordsInThreeDModeAndBreakLinesHaveTheirMark) {
  canvas.SetView(CPoint(0, 0), 40000, 30000);  // 100 mm per pixel
  auto lines = [&] {
    std::size_t n = 0;
    for (const auto& p : canvas.GetDrawDC()->Record().primitives) n += p.kind == ui::DcPrimitive::Line;
    return n;
  };
  // 2π / 0.26175 = 24.004: points every step to 23 steps and the end, 24 chords.
  owner.draw = [&] { canvas.DrawCircle(zorPoint3D(20000, 15000, 0), 1000, 0); };
  canvas.DrawBackground();
  EXPECT_EQ(lines(), 24u);
  // π/2 / 0.26175 = 6.001: 6 steps and the end; per pair two chords and a vertical edge, plus the
  // first vertical: 1 + 3 · 6 lines.
  owner.draw = [&] { canvas.DrawArc(zorPoint3D(20000, 15000, 0), 1000, 0, kPi / 2, 500); };
  canvas.DrawBackground();
  EXPECT_EQ(lines(), 19u);
  // A whole number of steps still ends at the end point: 4 steps need 5 points, 1 + 3 · 4 lines.
  owner.draw = [&] { canvas.DrawArc(zorPoint3D(20000, 15000, 0), 1000, 0, 4 * 0.26175, 0); };
  canvas.DrawBackground();
  EXPECT_EQ(lines(), 13u);
  // Flat: one GDI arc on the square of the radius, from the start to the end point.
  canvas.m_b3DMode = 0;
  owner.draw = [&] { canvas.DrawArc(zorPoint3D(20000, 15000, 0), 1000, 0, kPi / 2, 500); };
  canvas.DrawBackground();
  const ui::DcPrimitive& arc = canvas.GetDrawDC()->Record().primitives.back();
  ASSERT_EQ(arc.kind, ui::DcPrimitive::Arc);
  EXPECT_EQ(arc.points[0].x, 190);
  EXPECT_EQ(arc.points[1].x, 210);
  EXPECT_EQ(arc.points[2].x, 210);  // start at angle 0
  EXPECT_EQ(arc.points[3].y, 140);  // end at angle π/2: 300 - 160
  // Break line p1, q1 = m - 2s, q2 = m - s and s to the right, q3 = m + s and s to the left, q4, p2.
  owner.draw = [&] {
    canvas.DrawBreakLine(zorPoint3D(10000, 10000, 0), zorPoint3D(14000, 10000, 0), zorPoint3D(12000, 10000, 0), 100);
  };
  canvas.DrawBackground();
  const auto& pic = canvas.GetDrawDC()->Record().primitives;
  ASSERT_EQ(pic.size(), 6u);
  EXPECT_EQ(pic[2].points[1].x, 119);
  EXPECT_EQ(pic[2].points[1].y, 201);  // 100 below the line at y = 10000
  EXPECT_EQ(pic[3].points[1].x, 121);
  EXPECT_EQ(pic[3].points[1].y, 199);
  EXPECT_EQ(pic[5].points[1].x, 140);
}

}  // namespace preview_canvas_test
