/*
 * Draws the cross-section of a strip footing: first the body chosen by kind, then the wall on top
 * of it, then the bottom bars of the reinforced kinds. Each kind's branch leaves the height of its
 * top in a shared variable, which is where the wall starts. Step outlines come from shared helpers
 * as a left and a right half and are joined before drawing. The definition in use is remembered in
 * a member that the wall and set-back helpers read, so it must be set before they run.
 */
#include "dlg/V_Cls_Draw_Ent_TJ.h"

#include "data/V_ClsData_Def_TJ.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {
constexpr double kWallHeight = 1100.0;
// The cut line lies this far below the top of the faces, so 1000 above the wall's base.
constexpr double kWallCut = 100.0;

zorPoint3D Pt(double x, double y) { return {x, y, 0.0}; }
}  // namespace

// Constructor and destructor are defined here, where the definition class is complete; the header
// only declares it, and the unique_ptr needs the full type to delete it.
V_Cls_Draw_Ent_TJ::V_Cls_Draw_Ent_TJ() = default;
V_Cls_Draw_Ent_TJ::~V_Cls_Draw_Ent_TJ() = default;

// The copy is a member and not a local because Draw keeps a pointer to the definition it was
// given, which must stay valid after the call.
void V_Cls_Draw_Ent_TJ::DrawStored(const V_ClsData_Def_TJ& def) {
  if (!m_stored) m_stored = std::make_unique<V_ClsData_Def_TJ>();
  *m_stored = def;
  Draw(*m_stored);
}

double V_Cls_Draw_Ent_TJ::BuildBrickOutline(double wallLeft, double wallRight, double bottomLeft, double bottomRight,
                                            double baseTop, const V_ClsData_Def_TJ& def, StepProfile& left,
                                            StepProfile& right) const {
  return MakeTJStepOutline(wallLeft, wallRight, bottomLeft, bottomRight, baseTop, def, left, right);
}

double V_Cls_Draw_Ent_TJ::BuildRubbleOutline(double wallLeft, double wallRight, double bottomLeft, double bottomRight,
                                             double baseTop, double stepWidth, double stepHeight, double top,
                                             StepProfile& left, StepProfile& right) const {
  return MakeStepOutline(wallLeft, wallRight, bottomLeft, bottomRight, baseTop, stepWidth, stepHeight, top, left,
                         right);
}

void V_Cls_Draw_Ent_TJ::JoinOutlines(const V_ClsData_Def_TJ&, const StepProfile& left, const StepProfile& right,
                                     StepProfile& out) const {
  JoinPolylines3D(left, right, out);
}

// Gives 0 until Draw has set a definition.
double V_Cls_Draw_Ent_TJ::FirstBrickSetBack(int wallWidth) const {
  double width = 0.0;
  if (m_pDef) m_pDef->GetBrickFootWidth(wallWidth, width);
  return width;
}

void V_Cls_Draw_Ent_TJ::DrawBarDot(const zorPoint3D& p) { DrawLine(p, Pt(p.x + 1, p.y)); }

void V_Cls_Draw_Ent_TJ::DrawWall(double wallWidth, double x0, double base) {
  const double l = x0 - wallWidth / 2, r = x0 + wallWidth / 2, top = base + kWallHeight, cut = top - kWallCut;
  DrawLine(Pt(l, base), Pt(l, top));
  DrawLine(Pt(r, base), Pt(r, top));
  // A second leaf makes a cavity wall: both inner faces are drawn and the cut line crosses the
  // leaves only. With bw1 = 240, a space of 60 and bw2 = 120 about x = 0, the outer faces are at
  // -210 and 210 and the inner ones at 30 and 90.
  if (m_pDef && m_pDef->bw2 != 0) {
    const double li = l + m_pDef->bw1, ri = r - m_pDef->bw2;
    DrawLine(Pt(li, base), Pt(li, top));
    DrawLine(Pt(ri, base), Pt(ri, top));
    DrawLine(Pt(l, cut), Pt(li, cut));
    DrawLine(Pt(ri, cut), Pt(r, cut));
  } else {
    DrawLine(Pt(l, cut), Pt(r, cut));
  }
}

void V_Cls_Draw_Ent_TJ::Draw(V_ClsData_Def_TJ& def) {
  // The pointer outlives this call, so the caller's definition must live as long as the wall and
  // set-back helpers may be used.
  m_pDef = &def;
  if (def.kind == 7) return;
  // The wall's centre line would lie outside the footing. This return, like the one for kind 7,
  // comes before the step sizes are raised, so the definition stays unchanged.
  if (def.b / 2.0 < std::abs(def.ec)) return;
  def.b1 = std::max(def.b1, 60);
  def.h1 = std::max(def.h1, 60);

  PreviewPen pen(*this);
  pen.Use(m_clrBody, 2);
  const double xa = m_ptBase.x, y0 = m_ptBase.y;
  const double xl = xa - def.b / 2.0, xr = xa + def.b / 2.0;  // the footing's edges
  // A positive ec puts the wall to the left of the footing's middle.
  const double x0 = xa - def.ec;                                // the wall's centre line
  const int wall = def.bw1 + def.wSpace + def.bw2;
  const double half = def.bw2 != 0 ? wall / 2.0 : def.bw1 / 2.0;
  const double faceL = x0 - half, faceR = x0 + half;
  const double h = def.h;
  auto closed = [&](const std::vector<zorPoint3D>& pts) { DrawPolyline(pts.data(), static_cast<int>(pts.size()), 1); };
  // Builds the brick steps from the top of the body up to the wall faces and returns where they
  // end. It leaves the wall pen selected, so a caller that draws concrete afterwards has to choose
  // its pen again. HAll is the rise of the left half plus h: 360 of steps on a body of 300 gives
  // 660.
  auto brick = [&](double bottomL, double bottomR, StepProfile& left, StepProfile& right) {
    const double top = BuildBrickOutline(faceL, faceR, bottomL, bottomR, y0 + h, def, left, right);
    StepProfile outline;
    JoinOutlines(def, left, right, outline);
    pen.Use(m_clrWall, 2);
    DrawPolyline(outline.data(), static_cast<int>(outline.size()), 0);
    // Truncated to whole millimetres; the steps are whole millimetres, so the noise of the
    // anchor's place in the view must not cost one.
    if (!left.empty()) def.HAll = static_cast<int>(std::fabs(left.back().y - left.front().y) + h + 1e-6);
    return top;
  };

  double footingTop = y0 + h;
  switch (def.kind) {
    case 0:
    case 1:
    case 5: {
      pen.Use(m_clrConcrete, 2);
      closed({Pt(xl, y0), Pt(xr, y0), Pt(xr, y0 + h), Pt(xl, y0 + h)});
      StepProfile left, right;
      // The steps start lArea_b inside each edge of the concrete.
      footingTop = brick(xl + def.lArea_b, xr - def.lArea_b, left, right);
      break;
    }
    case 2: {
      // The steps come first here, because the sloped concrete needs their lowest points: its flat
      // top reaches 50 beyond them on each side. If a half comes back empty, the foot itself
      // stands in.
      const double foot = wall / 2.0 + FirstBrickSetBack(wall);
      StepProfile left, right;
      footingTop = brick(x0 - foot, x0 + foot, left, right);
      const double sr = right.empty() ? x0 + foot : right.front().x, sl = left.empty() ? x0 - foot : left.front().x;
      pen.Use(m_clrConcrete, 2);
      closed({Pt(xl, y0), Pt(xr, y0), Pt(xr, y0 + def.HEndR), Pt(sr + 50, y0 + h), Pt(sl - 50, y0 + h),
              Pt(xl, y0 + def.HEndL)});
      break;
    }
    case 3: {
      const double bh = def.WLh;
      // The beam is WLb wide, but widened where needed to stand at least 50 outside each wall
      // face.
      const double R = std::max(x0 + def.WLb / 2.0, faceR + 50), L = std::min(x0 - def.WLb / 2.0, faceL - 50);
      pen.Use(m_clrConcrete, 2);
      closed({Pt(xl, y0), Pt(xr, y0), Pt(xr, y0 + def.HEndR), Pt(R, y0 + h), Pt(R, y0 + bh), Pt(L, y0 + bh),
              Pt(L, y0 + h), Pt(xl, y0 + def.HEndL)});
      footingTop = y0 + bh;
      // Stirrups: the outer one and an inner one over its middle third.
      const double sl = L + 15, sr = R - 15, sb = y0 + 30, st = y0 + bh - 15;
      const double il = sl + (sr - sl) / 3, ir = sl + 2 * (sr - sl) / 3;
      pen.Use(m_clrRebar, 2);
      closed({Pt(sl, sb), Pt(sr, sb), Pt(sr, st), Pt(sl, st)});
      closed({Pt(il, sb), Pt(ir, sb), Pt(ir, st), Pt(il, st)});
      std::vector<zorPoint3D> dots;
      if (def.WLh > 700) {
        // Side bars come in above a beam height of 700, with one more row for each further 300. A
        // height of 1000 gives n = 2 and s = 333, so the rows sit about 333 and 666 above the
        // stirrup's bottom.
        const int n = (def.WLh - 700) / 300 + 1, s = def.WLh / (n + 1);
        for (int k = 1; k <= n; ++k) {
          const zorPoint3D a = Pt(sl, sb + 10 + k * s), b = Pt(sr, sb + k * s - 10);
          DrawLine(a, b);
          dots.push_back(Pt(a.x + 4, a.y - 4));
          dots.push_back(Pt(b.x - 4, b.y + 4));
        }
      }
      for (double x : {sl + 4, sr - 4, il + 4, ir - 4})
        for (double y : {sb + 4, st - 4}) dots.push_back(Pt(x, y));
      // The dots are collected first and drawn together, as they need the wide pen while the
      // stirrups and ties use the thin one.
      pen.Use(m_clrRebar, 6);
      for (const zorPoint3D& d : dots) DrawBarDot(d);
      break;
    }
    case 4: {
      // Returning here also skips the wall, so nothing at all is drawn.
      if (def.b1 > def.b || wall > def.b) return;
      const double m = std::max(wall, def.BTop4);
      StepProfile left, right, outline;
      // The larger minimum step of 100 by 150 applies to the drawing only and is not written back.
      // The steps may end above y0 + h, hence the wall starts from the returned height.
      footingTop = BuildRubbleOutline(x0 - m / 2, x0 + m / 2, xl, xr, y0, std::max(def.b1, 100), std::max(def.h1, 150),
                                      y0 + h, left, right);
      JoinOutlines(def, left, right, outline);
      pen.Use(m_clrBody, 2);
      DrawPolyline(outline.data(), static_cast<int>(outline.size()), 1);
      break;
    }
    case 6: {
      if (def.b1 > def.b || wall > def.b) return;
      const double sw = std::max(def.b1, 100), sh = std::max(def.h1, 150);
      const double m = std::max(wall, def.BTop6), H = def.HAll;
      // One tier is used if the total height leaves no room for a second, if it is within 1 of
      // exactly one step, or if two steps do not fit in the width beside the top.
      const bool one = H < h + def.h1 || std::fabs(H - h - sh) < 1 || 2 * sw > def.b - m;
      const int n = one ? 1 : 2;
      // Tier k from the bottom: its face, its bottom and its top.
      std::vector<double> ys = {y0 + h};
      for (int k = 1; k < n; ++k) ys.push_back(y0 + h + k * sh);
      ys.push_back(y0 + H);
      const double innerL = std::max(x0 - m / 2, xl), innerR = std::min(x0 + m / 2, xr);
      // The lowest tier stands furthest out, and no tier passes the footing's edge. With a top of
      // 400, steps of 100 by 150, h = 200 and H = 500, the faces are 300 from the wall's centre
      // between 200 and 350, and 200 from it up to 500.
      auto face = [&](int k, double sign) {
        const double out = (n - 1 - k) * sw;
        return sign < 0 ? std::max(innerL - out, xl) : std::min(innerR + out, xr);
      };
      pen.Use(m_clrBody, 2);
      for (double sign : {-1.0, 1.0}) {
        for (int k = 0; k < n; ++k) {
          const double x = face(k, sign);
          DrawLine(Pt(x, ys[k]), Pt(x, ys[k + 1]));
          if (k + 1 < n) DrawLine(Pt(x, ys[k + 1]), Pt(face(k + 1, sign), ys[k + 1]));
        }
      }
      DrawLine(Pt(innerL, y0 + H), Pt(innerR, y0 + H));
      footingTop = y0 + H;
      pen.Use(m_clrConcrete, 2);
      // The concrete's flat top ends at the lowest tier's face or the wall's face, whichever is
      // further out.
      closed({Pt(xl, y0), Pt(xr, y0), Pt(xr, y0 + def.HEndR), Pt(std::max(face(0, 1), faceR), y0 + h),
              Pt(std::min(face(0, -1), faceL), y0 + h), Pt(xl, y0 + def.HEndL)});
      break;
    }
    default: return;
  }

  pen.Use(m_clrWall, 2);
  DrawWall(wall, x0, footingTop);

  if (def.kind == 2 || def.kind == 3 || def.kind == 6) {
    const double bl = xl + 50, br = xr - 50, by = y0 + 15;
    pen.Use(m_clrRebar, 2);
    DrawLine(Pt(bl, by), Pt(br, by));
    pen.Use(m_clrRebar, 6);
    // The dots mark both ends of the bottom bar and two places 100 and 200 from its left end.
    for (double x : {bl, br, bl + 100, bl + 200}) DrawBarDot(Pt(x + 4, by + 4));
  }
}
