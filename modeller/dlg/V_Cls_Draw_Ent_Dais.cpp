/*
 * Draws a pile cap and a pile group around the preview's anchor. The cap is annotated from its
 * lowest outline, then built as prisms stacked upwards from the anchor's height, and last come its
 * piles, each shaped by the definition its id leads to. The group is laid out from its upper left
 * corner by walking the spacings, then marked with its insertion point. Both rely on the canvas,
 * view and anchor being set beforehand, and each nested pen gives the context back as it found it.
 */
#include "dlg/V_Cls_Draw_Ent_Dais.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/V_Cls_CanvasStatic.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr COLORREF kPileGreen = RGB(0, 255, 0);
constexpr COLORREF kGroupRed = RGB(255, 0, 0);
constexpr int kRingPoints = 16;

zorPoint3D Shifted(const zorPoint3D& p, double dx, double dy, double z) { return {p.x + dx, p.y + dy, z}; }
}  // namespace

void V_Cls_Draw_Ent_Dais::Draw(const V_ClsData_Def_Dais& def) {
  PreviewPen pen(*this);
  if (!m_bNoDraw && m_pCanvas && m_pCanvas->GetDrawDC()) m_pCanvas->GetDrawDC()->SetTextColor(RGB(255, 255, 255));
  const auto& lowest = def.outline[0];
  if (m_nViewMode == kViewPlan || m_nViewMode == kViewNone) {
    auto at = [&](std::size_t i) { return Shifted(lowest[i], m_ptBase.x, m_ptBase.y, lowest[i].z + m_ptBase.z); };
    auto edge = [&](std::size_t i, std::size_t j) {
      const zorPoint3D a = at(i), b = at(j);
      // Adding 0.5 before the cut to a whole number rounds the length: 1199.7 reads 1200. With the
      // annotation unit at 100 the dimension stands 500 off the edge.
      DrawDimension(a, b, PreviewNumber(static_cast<long>(GetPoint3dDistance(a, b) + 0.5)), 5 * m_dScale, 1, 0.5);
    };
    // A positive ns dimensions the first edge, and 2 the second as well; a negative ns numbers the
    // corners from 1 instead; 0 does neither.
    if (def.ns > 0 && lowest.size() >= 2) {
      edge(0, 1);
      if (def.ns == 2 && lowest.size() >= 3) edge(1, 2);
    } else if (def.ns < 0) {
      for (std::size_t i = 0; i < lowest.size(); ++i) {
        CString label;
        label.Format(L"  %d", static_cast<int>(i + 1));
        DrawLabel(at(i), label, 0.5);
      }
    }
  }
  DrawLevels(def);
  // Pile circles and squares reach the canvas unprojected, so in a side or front view they would
  // land at their plan position within the elevation.
  if (m_nViewMode != kViewSide && m_nViewMode != kViewFront)
    for (const V_ClsData_App_Pile& pile : def.piles) DrawCapPile(pile);
}

void V_Cls_Draw_Ent_Dais::DrawLevels(const V_ClsData_Def_Dais& def) {
  PreviewPen pen(*this);
  // At most three levels are drawn, and none when nstep is 0 or less.
  const int levels = std::min<int>(def.nstep, 3);
  // A tapered cap slopes from the outline of the level below to its own; otherwise each level has
  // upright walls.
  const bool tapered = def.means == 1 || def.means == 11;
  double z = m_ptBase.z;
  if (def.ns != 0) {
    const auto& lowest = def.outline[0];
    // Heights are measured at one plan corner of the lowest level: the fourth in the side view,
    // the third in the front view.
    const std::size_t corner = m_nViewMode == kViewSide ? 3 : 2;
    for (int i = 0; i < levels; ++i) {
      const auto& own = def.outline[static_cast<std::size_t>(i)];
      // An empty outline ends the stack, so the levels above it are not drawn either.
      if (own.empty()) break;
      const double height = def.H[static_cast<std::size_t>(i)];
      const double ex = i >= 1 ? def.ecx : 0, ey = i >= 1 ? def.ecy : 0;
      const auto& below = tapered && i >= 1 ? def.outline[static_cast<std::size_t>(i - 1)] : own;
      const double bx = tapered && i >= 1 ? 0 : ex, by = tapered && i >= 1 ? 0 : ey;
      // Corners are joined by index, so the shorter outline sets how many are used and neither is
      // read past its end.
      const std::size_t n = std::min(own.size(), below.size());
      std::vector<zorPoint3D> lower(n), upper(n);
      for (std::size_t k = 0; k < n; ++k) {
        lower[k] = Shifted(below[k], m_ptBase.x + bx, m_ptBase.y + by, z);
        upper[k] = Shifted(own[k], m_ptBase.x + ex, m_ptBase.y + ey, z + height);
      }
      DrawPrism(lower.data(), upper.data(), static_cast<int>(n));
      if ((m_nViewMode == kViewSide || m_nViewMode == kViewFront) && lowest.size() > corner) {
        const zorPoint3D p = lowest[corner];
        DrawDimension(Shifted(p, m_ptBase.x, m_ptBase.y, z), Shifted(p, m_ptBase.x, m_ptBase.y, z + height),
                      PreviewNumber(static_cast<long>(height)), 5 * m_dScale, 1, 0.3);
      }
      // Each level starts where the last one ended: heights of 300 and 400 on an anchor at 0 give
      // prisms from 0 to 300 and from 300 to 700.
      z += height;
    }
    return;
  }
  // Circular plan: rings of 16 points.
  auto ring = [&](const zorPoint3D& centre, double diameter, double at) {
    double r = diameter / 2;
    // A negative diameter falls back to a radius of 1.
    if (r < 0) r = 1;
    std::vector<zorPoint3D> pts;
    RegularPolygonPoints(zorPoint3D(centre.x, centre.y, at), r, kRingPoints, pts, 0.0, false, false);
    return pts;
  };
  zorPoint3D centre = m_ptBase;
  std::vector<zorPoint3D> topBelow;
  for (int i = 0; i < levels; ++i) {
    const double height = def.H[static_cast<std::size_t>(i)];
    const double diameter = def.D[static_cast<std::size_t>(i)];
    if (!tapered) {
      if (i >= 1) centre = Shifted(centre, def.ecx, def.ecy, centre.z);
      const auto lower = ring(centre, diameter, z), upper = ring(centre, diameter, z + height);
      DrawPrism(lower.data(), upper.data(), kRingPoints);
    } else if (i == 0) {
      const auto lower = ring(centre, diameter, z), upper = ring(centre, diameter, z + height);
      DrawPrism(lower.data(), upper.data(), kRingPoints);
      // The top ring is kept so that the next tapered level starts exactly on it. The first level
      // fills it, so the later ones find a full ring.
      topBelow = upper;
    } else {
      const zorPoint3D moved = Shifted(m_ptBase, def.ecx, def.ecy, m_ptBase.z);
      const auto upper = ring(moved, diameter, z + height);
      DrawPrism(topBelow.data(), upper.data(), kRingPoints);
      topBelow = upper;
    }
    z += height;
  }
}

void V_Cls_Draw_Ent_Dais::DrawCapPile(const V_ClsData_App_Pile& pile) {
  PreviewPen pen(*this);
  pen.Use(kPileGreen);
  const zorPoint3D at(m_ptBase.x + pile.x, m_ptBase.y + pile.y, m_ptBase.z + pile.z);
  const auto* def = BlockAs<V_ClsData_Def_Pile>(pile.idDef);
  // An id that leads to no pile definition still shows its place, as a circle of radius 300.
  if (!def) {
    DrawCircle(at, 300);
    return;
  }
  // The sign of kind makes no difference to the shape drawn.
  const int kind = std::abs(def->kind);
  if (kind == 1) {
    zorPoint3D c[4];
    GetRectPt(at, def->B, def->B, c, 0.0);
    DrawPolygon(c, 4, 1);
  } else if (kind == 7) {
    const double r1 = def->B, r2 = def->r2, d = def->w;
    // The right half has radius r1 and the left half r2; a radius of 0 leaves its arc out.
    if (r1 != 0) DrawArc(at, r1, 3 * kPi / 2, kPi / 2, 0);
    if (r2 != 0) DrawArc(at, r2, kPi / 2, 3 * kPi / 2, 0);
    // With both r2 and d at 0, the two lines meet at the centre and close the right half circle
    // with its diameter.
    if (r2 != 0 || d == 0) {
      // The two half circles joined at the centre's x.
      DrawLine(Shifted(at, 0, r1, at.z), Shifted(at, 0, r2, at.z));
      DrawLine(Shifted(at, 0, -r1, at.z), Shifted(at, 0, -r2, at.z));
    } else {
      // The left side is a box d wide, left open at the centre line where the arc meets it. With
      // r1 400 and d 600 it runs (0, 400), (−600, 400), (−600, −400), (0, −400).
      const zorPoint3D run[4] = {Shifted(at, 0, r1, at.z), Shifted(at, -d, r1, at.z), Shifted(at, -d, -r1, at.z),
                                 Shifted(at, 0, -r1, at.z)};
      DrawPolyline(run, 4, 0);
    }
  } else {
    DrawCircle(at, def->B / 2.0);
  }
}

void V_Cls_Draw_Ent_PileGroup::Draw(const std::vector<int>& xSpacings, const std::vector<int>& ySpacings, double angle,
                                    double pileAngle, int insertMark, const V_ClsData_Def_Pile& pileDef, int staggered,
                                    double pileSize) {
  PreviewPen pen(*this);
  pen.Use(kGroupRed);
  // The sum spans the first to the last pile centre: 1500 and 1500 give 3000 for three columns.
  // Without spacings pileSize stands in, so the insertion lines keep a length.
  const double w = xSpacings.empty() ? pileSize : std::accumulate(xSpacings.begin(), xSpacings.end(), 0.0);
  const double h = ySpacings.empty() ? pileSize : std::accumulate(ySpacings.begin(), ySpacings.end(), 0.0);
  zorPoint3D c[4];
  GetRectPt(m_ptBase, w, h, c, angle);
  const zorPoint3D start = c[3];  // upper left
  // Down is a quarter turn clockwise from across: at angle 0 rows run along +x and follow each
  // other towards −y.
  const double across = angle, down = angle - kPi / 2;
  if (!xSpacings.empty() && ySpacings.empty()) {
    // Half the height down from the corner puts a single row on the centre line through the
    // anchor.
    zorPoint3D p = PolarPoint3D(start, h / 2, down);
    DrawGroupPile(p, pileAngle, pileDef);
    for (int s : xSpacings) {
      p = PolarPoint3D(p, s, across);
      DrawGroupPile(p, pileAngle, pileDef);
      if (staggered == 1) break;
    }
  } else if (xSpacings.empty() && !ySpacings.empty()) {
    zorPoint3D p = PolarPoint3D(start, w / 2, across);
    DrawGroupPile(p, pileAngle, pileDef);
    for (int s : ySpacings) {
      p = PolarPoint3D(p, s, down);
      DrawGroupPile(p, pileAngle, pileDef);
      if (staggered == 1) break;
    }
  } else if (!xSpacings.empty()) {
    zorPoint3D rowStart = start;
    for (std::size_t r = 0; r <= ySpacings.size(); ++r) {
      // The row start moves on by itself, so every row begins again at the left column. There is
      // one more row than there are spacings.
      if (r > 0) rowStart = PolarPoint3D(rowStart, ySpacings[r - 1], down);
      zorPoint3D p = rowStart;
      for (std::size_t col = 0; col <= xSpacings.size(); ++col) {
        if (col > 0) p = PolarPoint3D(p, xSpacings[col - 1], across);
        // A staggered group keeps the places where row and column are both even or both odd: 5 of
        // the 9 in a 3 × 3 grid.
        if (staggered != 1 || r % 2 == col % 2) DrawGroupPile(p, pileAngle, pileDef);
      }
    }
  }
  // The insertion point: the centre lines, or the two edges that meet at the chosen corner.
  pen.UseWhite();
  const zorPoint3D ll = c[0], lr = c[1], ur = c[2], ul = c[3];
  switch (insertMark) {
    case 0: {
      // A negative distance goes backwards along the direction, so each line is centred on the
      // anchor. The marks are unprojected like the piles, which keeps the two aligned.
      DrawLine3D(PolarPoint3D(m_ptBase, -w / 2, across), PolarPoint3D(m_ptBase, w / 2, across));
      DrawLine3D(PolarPoint3D(m_ptBase, -h / 2, down), PolarPoint3D(m_ptBase, h / 2, down));
      break;
    }
    // Marks 1 to 4 stand for upper left, upper right, lower left and lower right; other values
    // apart from 0 draw nothing.
    case 1: DrawLine3D(ul, ur), DrawLine3D(ul, ll); break;
    case 2: DrawLine3D(ur, ul), DrawLine3D(ur, lr); break;
    case 3: DrawLine3D(ll, ul), DrawLine3D(ll, lr); break;
    case 4: DrawLine3D(lr, ur), DrawLine3D(lr, ll); break;
    default: break;
  }
}

void V_Cls_Draw_Ent_PileGroup::DrawGroupPile(const zorPoint3D& point, double pileAngle,
                                             const V_ClsData_Def_Pile& pileDef) {
  // Only a square shows pileAngle; every other kind is drawn as a circle of diameter B.
  if (std::abs(pileDef.kind) == 1) {
    zorPoint3D c[4];
    GetRectPt(point, pileDef.B, pileDef.B, c, pileAngle);
    DrawPolygon(c, 4, 1);
  } else {
    DrawCircle(point, pileDef.B / 2.0);
  }
}
