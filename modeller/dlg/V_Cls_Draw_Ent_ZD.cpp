/*
 * Draws a column pier in one of two shapes, with its dimensions, for the view set in m_nViewMode.
 * Draw builds both shapes from Block, a prism between two rectangles, and works in layers: the
 * pier, the white dimensions, the column stub and raft in dash-dot, then the pier again. Widening
 * feeds both the lower pier's solid and its dimensions, so the two agree. DrawSlopeAngle adds the
 * angle mark in the side and front views of the lower pier.
 */
#include "dlg/V_Cls_Draw_Ent_ZD.h"

#include "data/V_ClsData_Def_ZD.h"
#include "dlg/V_Cls_CanvasStatic.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr COLORREF kPier = RGB(0, 255, 153);
constexpr COLORREF kContext = RGB(170, 170, 0);
constexpr double kTextHeight = 0.8;
constexpr double kStub = 500.0;       // column stub, square
constexpr double kStubHeight = 1000.0;
constexpr double kRaftHeight = 1000.0;  // raft block around the pier

zorPoint3D At(const zorPoint3D& o, double dx, double dy, double dz) { return {o.x + dx, o.y + dy, o.z + dz}; }

// Rectangle corners at the elevation: lower left, lower right, upper right, upper left.
void Ring(const zorPoint3D& centre, double length, double width, zorPoint3D c[4]) {
  zorMathNormal::GetRectPt(centre, length, width, c);
}

// Equal bottom and top sizes give a box, different ones a frustum. Both rings come from Ring, so
// their corners run in the same order and match one to one.
void Block(V_Cls_Draw& d, const zorPoint3D& base, double l0, double b0, double l1, double b1, double height) {
  zorPoint3D bottom[4], top[4];
  Ring(base, l0, b0, bottom);
  Ring(At(base, 0, 0, height), l1, b1, top);
  d.DrawPrism(bottom, top, 4);
}

// The cast cuts off the fraction, so adding 0.5 rounds zero and positive values to the nearest:
// 1577.5 shows as 1578.
CString Rounded(double v) { return PreviewNumber(static_cast<long>(v + 0.5)); }
}  // namespace

// One side overhangs by h / tan(h1), doubled for both. With h = 500 and h1 = 45 the result is
// 1000; above 90 degrees it is negative and the top is narrower than the base.
double V_Cls_Draw_Ent_ZD::Widening(const V_ClsData_Def_ZD& def) {
  if (def.h1 == 90 || def.h1 <= 0 || def.h1 >= 180) return 0.0;
  return 2.0 * def.h / std::tan(DegToRad(def.h1));
}

void V_Cls_Draw_Ent_ZD::Draw(const V_ClsData_Def_ZD& def) {
  PreviewPen pen(*this);
  const zorPoint3D& o = m_ptBase;
  const double L = def.x, B = def.y, H = def.h;
  const bool upper = def.kind == 0;
  // h1 has two meanings: the height of the straight end block for an upper pier, an angle in
  // degrees for a lower one. Only the upper branches may use s.
  const double s = def.h1, w = upper ? 0.0 : Widening(def);
  auto pier = [&] {
    pen.Use(kPier);
    if (upper) {
      Block(*this, o, L, B, L, B, s);
      // With H = 800 and s = 300 the box fills 0 to 300 and this frustum 300 to 800.
      Block(*this, At(o, 0, 0, s), L, B, L / 2, B / 2, H - s);
    } else {
      Block(*this, o, L, B, L + w, B + w, H);
    }
  };
  pier();
  // Dimensions stand outside the pier: heights along the left face going up, widths along the
  // lower and right edges going clockwise (side 0 puts them left of their direction).
  pen.UseWhite();
  if (upper) {
    auto heights = [&](double across, double e, bool side) {
      auto p = [&](double a, double z) { return side ? At(o, 0, a, z) : At(o, a, 0, z); };
      if (s > 0) DrawDimension(p(-across / 2, 0), p(-across / 2, s), PreviewNumber(def.h1), e, 0, kTextHeight);
      DrawDimension(p(-across / 2, s), p(-across / 2, H), PreviewNumber(def.h - def.h1), e, 0, kTextHeight);
    };
    if (m_nViewMode == kViewSide) heights(B, std::min(L / 2, 300.0), true);
    if (m_nViewMode == kViewFront) heights(L, std::min(B / 2, 300.0), false);
    if (m_nViewMode == kViewPlan) {
      const double e = std::min(std::max(L, B) / 2, 300.0);
      zorPoint3D c[4];
      Ring(o, L, B, c);
      DrawDimension(c[1], c[0], PreviewNumber(def.x), e, 0, kTextHeight);
      DrawDimension(c[2], c[1], PreviewNumber(def.y), e, 0, kTextHeight);
    }
  } else {
    auto section = [&](double across, long acrossValue, double e, bool side) {
      auto p = [&](double a, double z) { return side ? At(o, 0, a, z) : At(o, a, 0, z); };
      const double top = across + w;
      DrawDimension(p(-top / 2, 0), p(-top / 2, H), PreviewNumber(def.h), e, 0, kTextHeight);
      DrawDimension(p(across / 2, 0), p(-across / 2, 0), PreviewNumber(acrossValue), e, 0, kTextHeight);
      // Runs in the same direction as the base dimension, so side 1 is needed to put it above the
      // top edge.
      if (def.h1 != 90) DrawDimension(p(top / 2, H), p(-top / 2, H), Rounded(top), e, 1, kTextHeight);
      DrawSlopeAngle(def, p(across / 2, 0), p(-across / 2, 0), kTextHeight, H);
    };
    if (m_nViewMode == kViewSide) section(B, def.y, std::min(L / 2, 300.0), true);
    if (m_nViewMode == kViewFront) section(L, def.x, std::min(B / 2, 300.0), false);
    if (m_nViewMode == kViewPlan) {
      zorPoint3D c[4], t[4];
      Ring(o, L, B, c);
      Ring(At(o, 0, 0, H), L + w, B + w, t);
      // With w = 400 the top overhangs the base by 200 on each side, so an offset of w carries the
      // base dimensions 200 past the top's outline.
      DrawDimension(c[1], c[0], PreviewNumber(def.x), w, 0, kTextHeight);
      DrawDimension(c[2], c[1], PreviewNumber(def.y), w, 0, kTextHeight);
      DrawDimension(t[2], t[1], Rounded(B + w), w, 0, kTextHeight);
      DrawDimension(t[1], t[0], Rounded(L + w), w, 0, kTextHeight);
    }
  }
  pen.Use(kContext, 1, PS_DASHDOT);
  if (upper) {
    Block(*this, At(o, 0, 0, H), kStub, kStub, kStub, kStub, kStubHeight);
    // Block builds upward from its base, so the raft starts kRaftHeight below the pier and ends at
    // its underside.
    Block(*this, At(o, 0, 0, -kRaftHeight), 1.5 * L, 1.5 * B, 1.5 * L, 1.5 * B, kRaftHeight);
  } else {
    Block(*this, At(o, 0, 0, H), 1.5 * L, 1.5 * B, 1.5 * L, 1.5 * B, kRaftHeight);
    Block(*this, At(o, 0, 0, H + kRaftHeight), kStub, kStub, kStub, kStub, kStubHeight);
  }
  pier();
}

void V_Cls_Draw_Ent_ZD::DrawSlopeAngle(const V_ClsData_Def_ZD& def, const zorPoint3D& p1, const zorPoint3D& p2,
                                       double textHeight, double spread) {
  if (m_bNoDraw || !m_pCanvas) return;
  PreviewPen pen(*this);
  const double len = std::hypot(p1.x - p2.x, p1.y - p2.y);
  // Coinciding points give no direction, and the division below would be by zero.
  if (len <= 0) return;
  // Unit vector from p2 through p1: the ground outside the corner.
  const double ux = (p1.x - p2.x) / len, uy = (p1.y - p2.y) / len;
  auto along = [&](const zorPoint3D& p, double d, double up) { return At(p, ux * d, uy * d, up); };
  const CString label = PreviewNumber(def.h1);
  if (def.h1 == 90) {
    const zorPoint3D q1 = along(p1, 50, 0), q2 = along(p1, 50, 50), q3 = along(p1, 0, 50);
    DrawLine(q1, q2);
    DrawLine(q2, q3);
    DrawLabel(At(q2, 100, 100, 100), label, textHeight);
    return;
  }
  const double r = spread / 4;
  const zorPoint3D end = along(p1, 2 * r, 0);
  DrawLine(end, p1);
  DrawLabel(At(end, r, r, r), label, textHeight);
  DrawArc(p1, r, 0.0, DegToRad(def.h1), 0.0);
}
