/*
 * Draws two definition previews through the base class's drawing calls: the section of one pile,
 * and an isolated footing built from stacked rectangular rings. The pile code picks its shape by
 * kind, gathers the dimensions in a list while the outline goes out in green, and draws them
 * afterwards in white. The footing code draws the cushion, then climbs the levels from the bottom
 * and stores the lower and upper ring of each. The dimension step reads those stored rings, so it
 * must follow the levels.
 */
#include "dlg/V_Cls_Draw_Ent_Pile.h"

#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/V_Cls_CanvasStatic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
constexpr double kPiDrawPile = 3.14159265358979323846;
constexpr COLORREF kPileGreen = RGB(0, 255, 0);
constexpr COLORREF kFootingGreen = RGB(0, 255, 153);
constexpr COLORREF kBeamCyan = RGB(0, 255, 255);
constexpr COLORREF kDimensionGrey = RGB(245, 245, 245);
constexpr double kPileTextHeight = 0.2;

zorPoint3D At(const zorPoint3D& p, double dx, double dy) { return {p.x + dx, p.y + dy, p.z}; }

// Corners of a rectangle at a height: lower left, lower right, upper right, upper left.
struct Ring {
  zorPoint3D c[4];
};

// The z argument replaces the centre's own z, so one centre can serve rings at several heights.
// Two rings from here, taken as bottom and top, make one prism.
Ring RectRing(const zorPoint3D& centre, double width, double length, double angle, double z) {
  Ring r;
  zorMathNormal::GetRectPt(zorPoint3D(centre.x, centre.y, z), width, length, r.c, angle);
  return r;
}
}  // namespace

void V_Cls_Draw_Ent_Pile::Draw(const V_ClsData_Def_Pile& def) { DrawAt(m_ptBase, def); }

void V_Cls_Draw_Ent_Pile::DrawAt(const zorPoint3D& p, const V_ClsData_Def_Pile& def) {
  // The sign of the kind is dropped, so -5 draws like 5. Zero and anything beyond 8 leave the
  // preview empty.
  const int kind = std::abs(def.kind);
  if (kind < 1 || kind > 8) return;
  PreviewPen pen(*this);
  pen.Use(kPileGreen);
  // B is the full width or diameter for the shapes below, except in kind 7, where it is used as a
  // radius.
  const double g = def.B, h = g / 2;
  struct Dim {
    zorPoint3D a, b;
    long value;
    double offset;
  };
  // Dimensions wait here until the outline is finished, so that the shape keeps the green pen and
  // the text and dimension lines get the white one.
  std::vector<Dim> dims;
  switch (kind) {
    case 1: {
      zorPoint3D c[4];
      GetRectPt(p, g, g, c, 0.0);
      DrawPolyline(c, 4, 1);
      dims.push_back({c[0], c[1], def.B, g / 2.5});
      dims.push_back({c[1], c[2], def.B, g / 2.5});
      break;
    }
    case 2:
    case 3:
    case 8:
      DrawCircle(p, h);
      dims.push_back({At(p, -h, -h), At(p, h, -h), def.B, 0.8 * h});
      break;
    // With B = 400 the toe reaches from 400 below the point to 200 above it. The polyline stays
    // open at the top, where the break line drawn after the dimensions closes it.
    case 4: {
      // The toe in elevation, cut by a break line at its top.
      const zorPoint3D toe[4] = {At(p, -h, h), At(p, -h, -g), At(p, h, -g), At(p, h, h)};
      DrawPolyline(toe, 4, 0);
      dims.push_back({At(p, h, h), At(p, -h, h), def.B, 0.8 * h});
      break;
    }
    case 5:
    case 6: {
      // m is the inner radius: B = 500 with a wall w of 100 gives m = 150, and the upper dimension
      // then reads 500 - 200 = 300.
      const double m = (g - 2.0 * def.w) / 2;
      DrawCircle(p, h);
      DrawCircle(p, m);
      dims.push_back({At(p, -h, -h), At(p, h, -h), def.B, 0.8 * h});
      dims.push_back({At(p, m, h), At(p, -m, h), def.B - 2L * def.w, 0.8 * h});
      break;
    }
    case 7: {
      // Two half circles back to back: radius B on the right, r2 on the left, either of which may
      // be zero. If just one is present and w is not zero, a straight part of length w is added on
      // its flat side; B = 500, r2 = 0, w = 300 gives a right half circle with a 300 by 1000
      // rectangle to its left. With both present w is not used.
      const double r1 = def.B, r2 = def.r2, d = def.w, r = std::max(r1, r2);
      bool straight1 = false, straight2 = false;
      if (r1 != 0) {
        DrawArc(p, r1, 3 * kPiDrawPile / 2, kPiDrawPile / 2, 0);
        if (d == 0 || r2 != 0) {
          // The closing line takes the larger radius, so with radii 500 and 300 it spans the full
          // 1000 and also covers the step between the two arcs.
          DrawLine(At(p, 0, r), At(p, 0, -r));
        } else {
          const zorPoint3D run[4] = {At(p, 0, r1), At(p, -d, r1), At(p, -d, -r1), At(p, 0, -r1)};
          DrawPolyline(run, 4, 0);
          straight1 = true;
        }
      }
      if (r2 != 0) {
        DrawArc(p, r2, kPiDrawPile / 2, 3 * kPiDrawPile / 2, 0);
        if (d == 0 || r1 != 0) {
          DrawLine(At(p, 0, -r), At(p, 0, r));
        } else {
          const zorPoint3D run[4] = {At(p, 0, r2), At(p, d, r2), At(p, d, -r2), At(p, 0, -r2)};
          DrawPolyline(run, 4, 0);
          straight2 = true;
        }
      }
      // With both radii zero neither arc is drawn, and this zero-length line at the centre is the
      // whole shape, without dimensions.
      if (r1 == 0 && r2 == 0) DrawLine(p, p);
      // Radii are dimensioned from the centre outwards with no offset, each at 45 degrees within
      // its own half, so the two do not cross.
      if (r1 != 0) dims.push_back({p, PolarPoint3D(p, r1, kPiDrawPile / 4), def.B, 0.0});
      if (r2 != 0) dims.push_back({p, PolarPoint3D(p, r2, 3 * kPiDrawPile / 4), def.r2, 0.0});
      if (straight1) dims.push_back({At(p, -d, r1), At(p, 0, r1), def.w, 0.3 * r1});
      if (straight2) dims.push_back({At(p, d, r2), At(p, 0, r2), def.w, 0.3 * r2});
      break;
    }
    default: break;
  }
  pen.UseWhite();
  for (const Dim& dim : dims) DrawDimension(dim.a, dim.b, PreviewNumber(dim.value), dim.offset, 1, kPileTextHeight);
  if (kind == 4) DrawBreakLine(At(p, -1.5 * h, h), At(p, 1.5 * h, h), At(p, 0, h), 0.2 * h);
}

void V_Cls_Draw_Ent_DJ::Draw(const V_ClsData_Def_DJ& def, double angle) {
  if (def.nSteps < 1) return;
  PreviewPen pen(*this);
  pen.Use(kFootingGreen);
  const int shape = V_ClsData_Def_DJ::GetShapeClass(def.kind);
  const bool beamKind = def.kind == 8 || def.kind == 9;
  // At most five levels are read from the size and height arrays. The beam kinds use one level
  // whatever nSteps holds.
  const int steps = std::min<int>(def.nSteps, 5);
  const int levels = beamKind ? 1 : steps;
  const zorPoint3D& base = m_ptBase;
  auto width = [&](int i) { return static_cast<double>(def.s[i]); };   // along the footing's x
  auto length = [&](int i) { return static_cast<double>(def.b[i]); };  // along its y

  // The cushion: 100 thick, 100 beyond the lowest level on every side.
  const Ring cushionTop = RectRing(base, width(0) + 200, length(0) + 200, angle, base.z);
  const Ring cushionBottom = RectRing(base, width(0) + 200, length(0) + 200, angle, base.z - 100);
  DrawPrism(cushionBottom.c, cushionTop.c, 4);

  // The levels; the top of a sloped footing of three or more levels keeps the size below.
  const bool slopedTop3 = shape == 0 && levels >= 3;
  // Both rings of each level are kept because a sloped level starts from the ring below it and the
  // dimensions are taken from them later.
  std::vector<Ring> lowerRings(static_cast<std::size_t>(levels)), upperRings(static_cast<std::size_t>(levels));
  zorPoint3D centre = base;
  double z = base.z;
  for (int i = 0; i < levels; ++i) {
    // The eccentricity moves level 1 and, since centre is not reset, the levels above it too;
    // level 0 and the cushion stay on the anchor. The offset turns with the footing: ecx = 100,
    // ecy = 0 at a quarter turn becomes a shift of 100 along y.
    if (i == 1) {
      const double c = std::cos(angle), s = std::sin(angle);
      centre = zorPoint3D(base.x + def.ecx * c - def.ecy * s, base.y + def.ecx * s + def.ecy * c, base.z);
    }
    // For a three-level sloped footing this makes level 0 a block of size s[0], level 1 the slope
    // from s[0] to s[1], and level 2 an upright block that again has size s[1].
    const int sized = slopedTop3 && i == levels - 1 ? i - 1 : i;
    const double height = def.h[i];
    Ring lower, upper;
    // Only level 1 of shape class 0 is sloped. Its lower ring is the top of level 0, not shifted
    // by the eccentricity, so the slope joins the two centres without a gap.
    if (shape != 0 || i != 1) {
      lower = RectRing(centre, width(sized), length(sized), angle, z);
      upper = RectRing(centre, width(sized), length(sized), angle, z + height);
    } else {
      lower = upperRings[0];
      upper = RectRing(centre, width(1), length(1), angle, z + height);
    }
    DrawPrism(lower.c, upper.c, 4);
    lowerRings[static_cast<std::size_t>(i)] = lower;
    upperRings[static_cast<std::size_t>(i)] = upper;
    z += height;
  }

  // Ground beams of the beam kinds.
  if (beamKind) {
    pen.Use(kBeamCyan);
    // The beam's run is laid along the ring's first side; a beam along the footing's y therefore
    // needs a further quarter turn.
    const bool alongLength = def.beamDir != 0;
    const double run = alongLength ? length(0) : width(0);
    const double turn = alongLength ? angle + kPiDrawPile / 2 : angle;
    // Beams start at the underside of the footing, level with the cushion's top, so their height
    // includes the part inside the level.
    auto beam = [&](const zorPoint3D& c, int i) {
      const Ring lo = RectRing(c, run, def.beamB[i], turn, base.z);
      const Ring hi = RectRing(c, run, def.beamB[i], turn, base.z + def.beamH[i]);
      DrawPrism(lo.c, hi.c, 4);
    };
    if (def.kind == 8) {
      beam(base, 0);
    } else if (alongLength) {
      // beamDist is measured from the footing's edge to the beam's axis: a width of 3000 and a
      // distance of 500 put the axis 1000 from the centre. Beam 0 lies towards the negative x side
      // and beam 1 towards the positive one, before the turn.
      beam(PolarPoint3D(base, width(0) / 2 - def.beamDist[0], angle + kPiDrawPile), 0);
      beam(PolarPoint3D(base, width(0) / 2 - def.beamDist[1], angle), 1);
    } else {
      // For beams along x the distances count from the y edges instead, with beam 0 on the upper
      // side and beam 1 on the lower.
      beam(PolarPoint3D(base, length(0) / 2 - def.beamDist[0], angle + kPiDrawPile / 2), 0);
      beam(PolarPoint3D(base, length(0) / 2 - def.beamDist[1], angle - kPiDrawPile / 2), 1);
    }
  }

  // Dimensions.
  pen.Use(kDimensionGrey);
  if (!m_bNoDraw && m_pCanvas && m_pCanvas->GetDrawDC()) m_pCanvas->GetDrawDC()->SetTextColor(RGB(255, 255, 255));
  CString hundred;
  hundred.Format(L"%.0f", 100.0);
  const zorPoint3D cLL = cushionTop.c[0], cLR = cushionTop.c[1], cUR = cushionTop.c[2];
  if (m_nViewMode == kViewPlan) {
    const double right = cLR.x + 100, bottom = cLL.y - 100;
    // These two slide a corner onto a common dimension line, right of or below the cushion, so
    // that the dimensions of different levels line up.
    auto atX = [&](const zorPoint3D& q) { return zorPoint3D(right, q.y, q.z); };
    auto atY = [&](const zorPoint3D& q) { return zorPoint3D(q.x, bottom, q.z); };
    DrawDimension(zorPoint3D(right, cLR.y, cLR.z), zorPoint3D(right, cLR.y + 100, cLR.z), hundred, 500, 1, 0.5);
    DrawDimension(zorPoint3D(right, cUR.y - 100, cUR.z), zorPoint3D(right, cUR.y, cUR.z), hundred, 500, 1, 0.5);
    DrawDimension(zorPoint3D(cLL.x, bottom, cLL.z), zorPoint3D(cLL.x + 100, bottom, cLL.z), hundred, 500, 1, 0.5);
    DrawDimension(zorPoint3D(cLR.x - 100, bottom, cLR.z), zorPoint3D(cLR.x, bottom, cLR.z), hundred, 500, 1, 0.5);
    int row = 1;
    // Runs from the top level down, so smaller sizes take the inner rows and level 0 comes last. A
    // size equal to that of the level below is left out, and the row moves on when a y size has
    // been drawn.
    for (int i = levels - 1; i >= 0; --i) {
      // This level was drawn with the size of the one below, so its own s and b entries do not
      // match anything on screen.
      if (slopedTop3 && i == levels - 1) continue;
      const Ring& u = upperRings[static_cast<std::size_t>(i)];
      if (i == 0 || def.s[i] != def.s[i - 1])
        DrawDimension(atY(u.c[0]), atY(u.c[1]), PreviewNumber(def.s[i]), row * 500.0, 1, 0.5);
      if (i >= 1) {
        const Ring& below = upperRings[static_cast<std::size_t>(i - 1)];
        // Half the difference of the two sizes: 2000 below and 1000 above give 500 on each side.
        // Zero or negative values get no dimension.
        const long setBack = (def.s[i - 1] - def.s[i]) / 2;
        if (setBack > 0) {
          DrawDimension(atY(u.c[0]), atY(below.c[0]), PreviewNumber(setBack), 500, 0, 0.5);
          DrawDimension(atY(u.c[1]), atY(below.c[1]), PreviewNumber(setBack), 500, 1, 0.5);
        }
      }
      if (i == 0 || def.b[i] != def.b[i - 1]) {
        DrawDimension(atX(u.c[1]), atX(u.c[2]), PreviewNumber(def.b[i]), row * 500.0, 1, 0.5);
        ++row;
      }
      if (i >= 1) {
        const Ring& below = upperRings[static_cast<std::size_t>(i - 1)];
        const long setBack = (def.b[i - 1] - def.b[i]) / 2;
        if (setBack > 0) {
          DrawDimension(atX(u.c[1]), atX(below.c[1]), PreviewNumber(setBack), 500, 0, 0.5);
          DrawDimension(atX(u.c[2]), atX(below.c[2]), PreviewNumber(setBack), 500, 1, 0.5);
        }
      }
    }
  } else if (m_nViewMode == kViewSide || m_nViewMode == kViewFront) {
    // Heights: in the side view at y = the cushion's upper edge + 100 (upper-right corners), in
    // the front view at x = the cushion's right edge + 100 (lower-right corners).
    const bool side = m_nViewMode == kViewSide;
    auto place = [&](const zorPoint3D& q) {
      return side ? zorPoint3D(q.x, cUR.y + 100, q.z) : zorPoint3D(cLR.x + 100, q.y, q.z);
    };
    const int corner = side ? 2 : 1;
    DrawDimension(place(cushionBottom.c[corner]), place(cushionTop.c[corner]), hundred, 500, 1, 0.25);
    // The stored rings carry the accumulated heights, so these dimensions form one chain that goes
    // on from the cushion's.
    for (int i = 0; i < levels; ++i)
      DrawDimension(place(lowerRings[static_cast<std::size_t>(i)].c[corner]),
                    place(upperRings[static_cast<std::size_t>(i)].c[corner]), PreviewNumber(def.h[i]), 500, 1, 0.25);
  }
}
