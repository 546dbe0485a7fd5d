/*
 * Draws beam and haunch cross-sections as a closed cyan outline followed by the dimensions of its
 * sides. One rectangle helper serves the tie beam and the rectangular foundation beam; the flanged
 * section and the haunch build their own corners. Corners are offsets from the anchor, which must
 * be set beforehand, and the dimension offsets derive from the section's own sizes.
 */
#include "dlg/V_Cls_Draw_Ent_Beam.h"

#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "dlg/V_Cls_CanvasStatic.h"

#include <algorithm>

namespace {
constexpr COLORREF kOutline = RGB(0, 255, 255);
constexpr COLORREF kDimension = RGB(245, 245, 245);

// Section height runs along y, so the shape shows in views that keep x and y.
zorPoint3D Pt(const zorPoint3D& o, double dx, double dy) { return {o.x + dx, o.y + dy, o.z}; }

// The outline in cyan, then the dimensions in grey with white text.
void Dimensions(V_Cls_Draw& d, PreviewPen& pen) {
  pen.Use(kDimension);
  // This call bypasses the preview's operations, so it repeats their checks itself.
  if (!d.m_bNoDraw && d.m_pCanvas && d.m_pCanvas->GetDrawDC()) d.m_pCanvas->GetDrawDC()->SetTextColor(RGB(255, 255, 255));
}

void Rectangle(V_Cls_Draw_Ent& d, long b, long h, double textHeight, double heightOffset) {
  PreviewPen pen(d);
  pen.Use(kOutline);
  const zorPoint3D& o = d.m_ptBase;
  const long hb = b / 2;
  const zorPoint3D c[4] = {Pt(o, -hb, 0), Pt(o, hb, 0), Pt(o, hb, h), Pt(o, -hb, h)};
  d.DrawPolyline(c, 4, 1);
  Dimensions(d, pen);
  // Both dimensions run anticlockwise round the outline, so side 1, the right, puts them outside
  // it.
  d.DrawDimension(c[2], c[3], PreviewNumber(b), b / 2.0, 1, textHeight);
  d.DrawDimension(c[1], c[2], PreviewNumber(h), heightOffset, 1, textHeight);
}
}  // namespace

void V_Cls_Draw_Ent_FBeam::Draw(const V_ClsData_Def_FBeam& def) {
  if (def.b >= def.bb || def.nSpare7 == 1) {
    Rectangle(*this, def.b, def.h, 0.3, 0.75 * def.b);
    return;
  }
  PreviewPen pen(*this);
  pen.Use(kOutline);
  const zorPoint3D& o = m_ptBase;
  const long t = std::max(def.b, def.bb) / 2, hb = def.b / 2;
  // The rib stays within the flange: u from −t to t − b.
  const double u = std::clamp(-static_cast<double>(def.ec) - hb, -static_cast<double>(t), static_cast<double>(t - def.b));
  const zorPoint3D p[8] = {Pt(o, -t, 0),          Pt(o, -t, def.h2),           Pt(o, u, def.h1),     Pt(o, u, def.h),
                           Pt(o, u + def.b, def.h), Pt(o, u + def.b, def.h1), Pt(o, t, def.h2), Pt(o, t, 0)};
  DrawPolyline(p, 8, 1);
  Dimensions(*this, pen);
  DrawDimension(p[4], p[3], PreviewNumber(def.b), hb, 1, 0.3);
  DrawDimension(p[0], p[7], PreviewNumber(def.bb), hb, 1, 0.3);
  // The heights stand 1, 2 and 3 half ribs out so that they do not overlap.
  DrawDimension(Pt(o, t, def.h), p[7], PreviewNumber(def.h), -3.0 * hb, 1, 0.3);
  if (def.h2 > 0) DrawDimension(Pt(o, t, def.h2), p[7], PreviewNumber(def.h2), -1.0 * hb, 1, 0.3);
  if (def.h1 > 0) DrawDimension(Pt(o, t, def.h1), p[7], PreviewNumber(def.h1), -2.0 * hb, 1, 0.3);
}

void V_Cls_Draw_Ent_Beam::Draw(const V_ClsData_Def_Beam& def) { Rectangle(*this, def.B, def.H, 0.2, 0.375 * def.B); }

void V_Cls_Draw_Ent_AddY::Draw(const V_ClsData_Def_RaftY& def) {
  PreviewPen pen(*this);
  pen.Use(kOutline);
  // For B 600 and H 400, k is 200 and the corners lie at (−200, 0), (400, 0) and (−200, 400) from
  // the anchor.
  const long k = std::min(def.B, def.H) / 2;
  const zorPoint3D q0 = Pt(m_ptBase, -k, 0);
  const zorPoint3D q[3] = {q0, Pt(q0, def.B, 0), Pt(q0, 0, def.H)};
  DrawPolyline(q, 3, 1);
  Dimensions(*this, pen);
  DrawDimension(q[0], q[1], PreviewNumber(def.B), k, 1, 0.2);
  DrawDimension(q[2], q[0], PreviewNumber(def.H), 1.5 * k, 1, 0.2);
}
