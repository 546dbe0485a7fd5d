/*
 * Chooses, by member kind, the object that draws a definition, the model window it is fitted into
 * and the point it is anchored at. RefreshDefinitionPreview puts these together: the extents,
 * doubled and fitted to the canvas, give the window, and that window gives the anchor. It does not
 * draw the member itself; the owner of the set answers the canvas's repaint request with
 * DefinitionPreviewSet::Draw.
 */
#include "dlg/DefinitionPreviewSet.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/V_ClsData_Def_ZD.h"
#include "dlg/V_Cls_CanvasStatic.h"

#include <algorithm>

// The pointer refers to a member of this set, so it is valid as long as the set lives and must not
// be deleted.
V_Cls_Draw_Ent* DefinitionPreviewSet::ForKind(int memberKind) {
  switch (memberKind) {
    case kKindDJ: return &m_drawDJ;
    case kKindDais: return &m_drawDais;
    case kKindPile: return &m_drawPile;
    case kKindFBeam: return &m_drawFBeam;
    case kKindPier: return &m_drawZD;
    case kKindLL: return &m_drawBeam;
    case kKindTJ: return &m_drawTJ;
    case kKindRaftY: return &m_drawAddY;
    default: return nullptr;
  }
}

// dynamic_cast yields null for a null def as well as for one of another class, so both end in
// false. The comma expression draws first and then returns true, whatever the drawing did.
bool DefinitionPreviewSet::Draw(int memberKind, V_ClsData_Def_Base* def) {
  switch (memberKind) {
    case kKindDJ:
      if (auto* d = dynamic_cast<V_ClsData_Def_DJ*>(def)) return m_drawDJ.Draw(*d, 0.0), true;
      return false;
    case kKindDais:
      if (auto* d = dynamic_cast<V_ClsData_Def_Dais*>(def)) return m_drawDais.Draw(*d), true;
      return false;
    case kKindPile:
      if (auto* d = dynamic_cast<V_ClsData_Def_Pile*>(def)) return m_drawPile.Draw(*d), true;
      return false;
    case kKindFBeam:
      if (auto* d = dynamic_cast<V_ClsData_Def_FBeam*>(def)) return m_drawFBeam.Draw(*d), true;
      return false;
    case kKindPier:
      if (auto* d = dynamic_cast<V_ClsData_Def_ZD*>(def)) return m_drawZD.Draw(*d), true;
      return false;
    case kKindLL:
      if (auto* d = dynamic_cast<V_ClsData_Def_Beam*>(def)) return m_drawBeam.Draw(*d), true;
      return false;
    case kKindTJ:
      if (auto* d = dynamic_cast<V_ClsData_Def_TJ*>(def)) return m_drawTJ.DrawStored(*d), true;
      return false;
    case kKindRaftY:
      if (auto* d = dynamic_cast<V_ClsData_Def_RaftY*>(def)) return m_drawAddY.Draw(*d), true;
      return false;
    default:
      return false;
  }
}

void GetPreviewExtents(int memberKind, const V_ClsData_Def_Base* def, double& xmin, double& ymin, double& xmax,
                       double& ymax) {
  // The defaults go in first, so a null definition, a failed cast or an unlisted kind leaves the
  // ±500 window.
  xmin = ymin = -500.0;
  xmax = ymax = 500.0;
  auto square = [&](int half) {
    xmin = ymin = -half;
    xmax = ymax = half;
  };
  switch (memberKind) {
    case kKindDJ:
      if (const auto* d = dynamic_cast<const V_ClsData_Def_DJ*>(def)) {
        // The integer half drops an odd millimetre: a length of 2401 gives ±1200.
        xmax = d->s[0] / 2, xmin = -xmax;
        ymax = d->b[0] / 2, ymin = -ymax;
      }
      break;
    case kKindDais:
      // A polygon's window is its outline's box alone, not widened to ±500.
      if (const auto* d = dynamic_cast<const V_ClsData_Def_Dais*>(def); d != nullptr && (d->ns == 0 || !d->outline[0].empty()))
        d->GetPlanExtents(xmin, ymin, xmax, ymax);
      break;
    case kKindPile:
      if (const auto* d = dynamic_cast<const V_ClsData_Def_Pile*>(def)) {
        if (d->kind == 7) {
          // With B = 300 and H = 500 the window runs from -500 to 300 in x and ±500 in y.
          xmin = -d->H, xmax = d->B;
          ymax = std::max(d->B, d->H), ymin = -ymax;
        } else {
          square(d->B);
        }
      }
      break;
    case kKindFBeam:
      if (const auto* d = dynamic_cast<const V_ClsData_Def_FBeam*>(def)) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        d->GetPreviewExtents(false, x0, y0, x1, y1);
        xmin = x0, ymin = y0, xmax = x1, ymax = y1;
      }
      break;
    case kKindPier:
      if (const auto* d = dynamic_cast<const V_ClsData_Def_ZD*>(def)) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        d->GetPreviewExtents(x0, y0, x1, y1);
        xmin = x0, ymin = y0, xmax = x1, ymax = y1;
      }
      break;
    case kKindLL:
      if (const auto* d = dynamic_cast<const V_ClsData_Def_Beam*>(def)) d->GetPlanExtents(xmin, ymin, xmax, ymax);
      break;
    case kKindRaftY:
      if (const auto* d = dynamic_cast<const V_ClsData_Def_RaftY*>(def)) {
        // Dividing by 2.0 keeps the half millimetre, unlike the integer halves above: B = 301 and
        // H = 200 give ±150.5 both ways.
        xmax = ymax = std::max(d->B, d->H) / 2.0;
        xmin = ymin = -xmax;
      }
      break;
    case kKindTJ:
      if (const auto* d = dynamic_cast<const V_ClsData_Def_TJ*>(def)) square(d->b / 2);
      break;
    default:
      break;
  }
}

// The fractions are of the doubled and widened window, not of the member. A strip footing 2000
// wide has a ±1000 square, so on a square canvas the window is 4000 by 4000 and the anchor (2000,
// 1000, 0).
zorPoint3D GetPreviewAnchor(int memberKind, int view, double width, double height) {
  const double w = width, h = height;
  switch (memberKind) {
    case kKindFBeam:
    case kKindLL:
      return zorPoint3D(w / 3, h / 4, h / 2);
    case kKindPier:
      switch (view) {
        case kViewPlan: return zorPoint3D(w / 2, h / 2, 0);
        case kViewSide: return zorPoint3D(0, h / 2, h / 4);
        case kViewFront: return zorPoint3D(w / 2, 0, h / 4);
        case kView3D: return zorPoint3D(w / 2, h / 4, h / 4);
        default: return zorPoint3D(w / 2, h / 2, h / 4);
      }
    case kKindTJ:
      return zorPoint3D(w / 2, h / 4, 0);
    case kKindRaftY:
      return zorPoint3D(w / 2.8, h / 2, h / 2);
    default:
      return zorPoint3D(w / 2, h / 2, h / 2);
  }
}

void RefreshDefinitionPreview(V_Cls_CanvasStatic& canvas, V_Cls_Draw_Ent* draw, int memberKind,
                              const V_ClsData_Def_Base* def, int view, bool viewSwitcher) {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  GetPreviewExtents(memberKind, def, xmin, ymin, xmax, ymax);
  double width = 2.0 * (xmax - xmin), height = 2.0 * (ymax - ymin);
  // Must run before SetView and GetPreviewAnchor, which both use the adjusted width and height; an
  // anchor taken from the unfitted size would not match the window shown.
  FitToCanvasAspect(canvas, width, height);
  CRect client;
  canvas.GetClientRect(&client);
  canvas.SetView(CPoint(static_cast<int>(client.Width() * 0.5), static_cast<int>(client.Height() * 0.5)), width,
                 height);
  canvas.SetBackColor(0);
  canvas.m_bViewSwitcher = viewSwitcher;
  // Without a preview object the canvas keeps the 3-D mode and angles it had.
  if (draw != nullptr) {
    draw->m_bNoDraw = 0;
    draw->m_pCanvas = &canvas;
    draw->m_nViewMode = view;
    canvas.m_b3DMode = view == kView3D ? 1 : 0;
    canvas.m_dAngleA = view == kView3D ? kPreviewAngleA : 0.0;
    canvas.m_dAngleB = view == kView3D ? kPreviewAngleB : 0.0;
    draw->m_dScale = 100.0;
    draw->m_ptBase = GetPreviewAnchor(memberKind, view, width, height);
  }
  // Comes last because the draw request it leads to needs the view and the preview's fields in
  // place.
  canvas.DrawBackground();
}
