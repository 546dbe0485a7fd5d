/*
 * Replays recorded device-context primitives as entities of the current drawing. FeedToDrawing
 * opens the current database, hands the primitives in recorded order to one Feeder, then clears
 * the override colour and closes the database. The feeder sets the override colour before it adds
 * an entity, and counts an entity when the call that adds it returns 0.
 */
#include "ui/DcToDrawing.h"

#include "graphics/GraphicFunc.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace ui {
namespace {

struct Feeder {
  double scale;
  int created = 0;

  double X(LONG x) const { return x * scale; }
  // Pixel y grows downwards and drawing y upwards, so the sign flips: y 10 at scale 2 becomes -20.
  double Y(LONG y) const { return -y * scale; }

  void Colour(COLORREF c) {
    huxColor colour;
    colour.SetCOLORREF(c);
    GraphicFunc::SetOverrideColor(colour);
  }

  void Poly(const std::vector<POINT>& pts, bool closed) {
    std::vector<double> xs, ys;
    for (const POINT& p : pts) {
      xs.push_back(X(p.x));
      ys.push_back(Y(p.y));
    }
    if (GraphicFunc::AddPolyCurve2d(static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, closed ? 1 : 0) == 0)
      ++created;
  }

  void Box(const DcPrimitive& p) {
    const POINT& a = p.points[0];
    const POINT& b = p.points[1];
    // The two recorded points are opposite corners; going round by way of (b.x, a.y) and (a.x,
    // b.y) keeps the outline from crossing itself.
    Poly({a, POINT{b.x, a.y}, b, POINT{a.x, b.y}}, true);
  }

  void Ellipse(const DcPrimitive& p) {
    const POINT& a = p.points[0];
    const POINT& b = p.points[1];
    double rx = std::abs(b.x - a.x) / 2.0, ry = std::abs(b.y - a.y) / 2.0;
    double cx = (a.x + b.x) / 2.0, cy = (a.y + b.y) / 2.0;
    if (rx == ry) {
      if (GraphicFunc::AddCircle2d(cx * scale, -cy * scale, rx * scale) == 0) ++created;
      return;
    }
    // The start point is not repeated after the 32nd, since the closed flag joins the ends.
    std::vector<double> xs, ys;
    for (int i = 0; i < 32; ++i) {
      double t = 2 * std::numbers::pi * i / 32;
      xs.push_back((cx + rx * std::cos(t)) * scale);
      ys.push_back(-(cy + ry * std::sin(t)) * scale);
    }
    if (GraphicFunc::AddPolyCurve2d(32, xs.data(), ys.data(), nullptr, 1) == 0) ++created;
  }

  void Feed(const DcPrimitive& p) {
    switch (p.kind) {
      case DcPrimitive::Line:
        if (p.nullPen) return;
        Colour(p.penColor);
        if (GraphicFunc::AddLine2d(X(p.points[0].x), Y(p.points[0].y), X(p.points[1].x), Y(p.points[1].y)) == 0) ++created;
        break;
      case DcPrimitive::Polyline:
        if (p.nullPen) return;
        Colour(p.penColor);
        Poly(p.points, false);
        break;
      case DcPrimitive::Polygon:
      case DcPrimitive::Rectangle:
      case DcPrimitive::FrameRect:
      case DcPrimitive::FillRect:
      case DcPrimitive::Ellipse: {
        bool outline = !p.nullPen;
        // With neither pen nor brush nothing is added; with a brush alone the outline takes the
        // brush colour.
        if (!outline && p.nullBrush) return;
        Colour(outline ? p.penColor : p.brushColor);
        if (p.kind == DcPrimitive::Polygon) Poly(p.points, true);
        else if (p.kind == DcPrimitive::Ellipse) Ellipse(p);
        else Box(p);
        break;
      }
      case DcPrimitive::Text: {
        Colour(p.textColor);
        // The context's alignment (left 0, right 2, centre 6; top 0, bottom 8, baseline 24) as the
        // drawing's code: horizontal in the low nibble, vertical in the high one (1 bottom, 3 top).
        const UINT h = p.textAlign & 6, v = p.textAlign & 24;
        // Right and bottom, 2 | 8 = 10, gives h 2 and v 8, hence 2 | (1 << 4) = 18; left and top,
        // 0, gives 3 << 4 = 48.
        const int align = (h == 6 ? 1 : h == 2 ? 2 : 0) | ((v == 24 ? 0 : v == 8 ? 1 : 3) << 4);
        // Escapement counts tenths of a degree: 900 is 90 degrees, pi / 2.
        const double angle = p.fontEscapement / 10.0 * std::numbers::pi / 180.0;
        if (GraphicFunc::AddText(p.text.c_str(), X(p.points[0].x), Y(p.points[0].y), nullptr, align, 0,
                                 p.fontHeight * scale, angle) == 0)
          ++created;
        break;
      }
      default:
        break;
    }
  }
};

}  // namespace

int FeedToDrawing(const DcRecord& record, double scale) {
  Feeder f{scale};
  GraphicFunc::OpenCurrentDB(1);
  for (const DcPrimitive& p : record.primitives) f.Feed(p);
  GraphicFunc::ClearOverrideColor();
  GraphicFunc::CloseCurrentDB();
  return f.created;
}

}  // namespace ui
