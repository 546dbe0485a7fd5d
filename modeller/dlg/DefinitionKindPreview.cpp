/*
 * Shows a definition of a given member kind on a canvas, using one long-lived drawing object per
 * kind. Refresh prepares the view: it picks the object, turns the definition's extents into a view
 * size, fits that to the canvas and places the anchor. Draw then does the drawing itself and is
 * called separately. The kind and the definition's actual class must agree; on a mismatch
 * GetExtents keeps its default box and Draw answers false.
 */
#include "dlg/DefinitionKindPreview.h"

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
#include "dlg/V_Cls_Draw_Ent_Beam.h"
#include "dlg/V_Cls_Draw_Ent_Dais.h"
#include "dlg/V_Cls_Draw_Ent_Pile.h"
#include "dlg/V_Cls_Draw_Ent_TJ.h"
#if __has_include("dlg/V_Cls_Draw_Ent_ZD.h")
#include "dlg/V_Cls_Draw_Ent_ZD.h"
#define DEFINITION_PIER_PREVIEW 1
#else
#define DEFINITION_PIER_PREVIEW 0
#endif

#include <algorithm>

// Held by value, so the pointers PreviewOf hands out stay valid as long as the owning
// DefinitionKindPreview lives.
struct DefinitionKindPreview::Previews {
  V_Cls_Draw_Ent_DJ footing;
  V_Cls_Draw_Ent_Dais cap;
  V_Cls_Draw_Ent_Pile pile;
  V_Cls_Draw_Ent_FBeam fbeam;
#if DEFINITION_PIER_PREVIEW
  V_Cls_Draw_Ent_ZD pier;
#else
  // The base class keeps PreviewOf returning an object for piers in this configuration, while
  // Draw's pier branch is compiled out and answers false.
  V_Cls_Draw_Ent pier;
#endif
  V_Cls_Draw_Ent_Beam tieBeam;
  V_Cls_Draw_Ent_TJ strip;
  V_Cls_Draw_Ent_AddY haunch;
};

DefinitionKindPreview::DefinitionKindPreview() : m_previews(new Previews) {}
// Defined here because destroying the set needs the complete Previews type.
DefinitionKindPreview::~DefinitionKindPreview() = default;

// Lists the same kinds as PreviewOf. A new kind needs a case in both and in Draw, plus a branch in
// GetExtents unless the default box suits it.
bool DefinitionKindPreview::HasPreview(int memberKind) {
  switch (memberKind) {
    case kKindDJ:
    case kKindPile:
    case kKindDais:
    case kKindFBeam:
    case kKindLL:
    case kKindTJ:
    case kKindPier:
    case kKindRaftY:
      return true;
    default:
      return false;
  }
}

bool DefinitionKindPreview::ViewSwitcherOf(int memberKind) {
  return memberKind == kKindDJ || memberKind == kKindDais || memberKind == kKindPier;
}

V_Cls_Draw_Ent* DefinitionKindPreview::PreviewOf(int memberKind) const {
  Previews& p = *m_previews;
  switch (memberKind) {
    case kKindDJ: return &p.footing;
    case kKindDais: return &p.cap;
    case kKindPile: return &p.pile;
    case kKindFBeam: return &p.fbeam;
    case kKindPier: return &p.pier;
    case kKindLL: return &p.tieBeam;
    case kKindTJ: return &p.strip;
    case kKindRaftY: return &p.haunch;
    default: return nullptr;
  }
}

void DefinitionKindPreview::GetExtents(int memberKind, const V_ClsData_Def_Base* def, double& xmin, double& ymin,
                                       double& xmax, double& ymax) {
  // Set before any test, so a null definition, or one whose class does not match the kind, still
  // yields a usable 1000 by 1000 box instead of an empty one.
  xmin = ymin = -500.0;
  xmax = ymax = 500.0;
  if (def == nullptr) return;
  auto square = [&](double half) {
    xmin = ymin = -half;
    xmax = ymax = half;
  };
  auto box = [&](int x0, int y0, int x1, int y1) {
    xmin = x0, ymin = y0, xmax = x1, ymax = y1;
  };
  if (const auto* d = dynamic_cast<const V_ClsData_Def_DJ*>(def); d != nullptr && memberKind == kKindDJ) {
    // The lower bounds mirror these truncated halves, which keeps the box centred on the origin: a
    // size of 1501 gives -750 to 750.
    xmax = d->s[0] / 2, ymax = d->b[0] / 2;  // integer halves
    xmin = -xmax, ymin = -ymax;
  } else if (const auto* c = dynamic_cast<const V_ClsData_Def_Dais*>(def); c != nullptr && memberKind == kKindDais) {
    // A polygonal cap takes exactly its outline's box; a cap without an outline keeps the default.
    if (c->ns == 0 || !c->outline[0].empty()) c->GetPlanExtents(xmin, ymin, xmax, ymax);
  } else if (const auto* p = dynamic_cast<const V_ClsData_Def_Pile*>(def); p != nullptr && memberKind == kKindPile) {
    // This kind is not symmetric in x: with H 400 and B 300 the box runs from -400 to 300 in x and
    // from -400 to 400 in y.
    if (p->kind == 7) {
      xmin = -p->H, xmax = p->B;
      ymax = std::max(p->B, p->H), ymin = -ymax;
    } else {
      // B is passed as the half size, so B 500 gives a box 1000 wide, unlike the strip and haunch
      // branches, which halve their size first.
      square(p->B);
    }
  } else if (const auto* f = dynamic_cast<const V_ClsData_Def_FBeam*>(def); f != nullptr && memberKind == kKindFBeam) {
    int x0, y0, x1, y1;
    f->GetPreviewExtents(false, x0, y0, x1, y1);
    box(x0, y0, x1, y1);
  } else if (const auto* z = dynamic_cast<const V_ClsData_Def_ZD*>(def); z != nullptr && memberKind == kKindPier) {
    int x0, y0, x1, y1;
    z->GetPreviewExtents(x0, y0, x1, y1);
    box(x0, y0, x1, y1);
  } else if (const auto* b = dynamic_cast<const V_ClsData_Def_Beam*>(def); b != nullptr && memberKind == kKindLL) {
    b->GetPlanExtents(xmin, ymin, xmax, ymax);
  } else if (const auto* y = dynamic_cast<const V_ClsData_Def_RaftY*>(def); y != nullptr && memberKind == kKindRaftY) {
    // The larger side decides, so the square encloses both: B 600 and H 500 give -300 to 300.
    square(std::max(y->B, y->H) / 2.0);
  } else if (const auto* t = dynamic_cast<const V_ClsData_Def_TJ*>(def); t != nullptr && memberKind == kKindTJ) {
    square(t->b / 2);  // integer half
  }
}

void DefinitionKindPreview::GetAnchor(int memberKind, int view, double width, double height, double& x, double& y,
                                      double& z) {
  const double w = width, h = height;
  // The centre is the starting point; kinds without a case below keep it. For a 1200 by 800 view
  // it is 600, 400, 400, while the two beam kinds get 400, 200, 400.
  x = w / 2, y = h / 2, z = h / 2;
  switch (memberKind) {
    case kKindFBeam:
    case kKindLL:
      x = w / 3, y = h / 4, z = h / 2;
      break;
    case kKindPier:
      // Piers are the one kind whose anchor depends on the view. In a 1200 by 800 view, view 4
      // gives 600, 400, 0 and view 5 gives 0, 400, 200.
      switch (view) {
        case 4: x = w / 2, y = h / 2, z = 0; break;
        case 5: x = 0, y = h / 2, z = h / 4; break;
        case 6: x = w / 2, y = 0, z = h / 4; break;
        case 1: x = w / 2, y = h / 4, z = h / 4; break;
        default: x = w / 2, y = h / 2, z = h / 4; break;
      }
      break;
    case kKindTJ:
      x = w / 2, y = h / 4, z = 0;
      break;
    case kKindRaftY:
      x = w / 2.8, y = h / 2, z = h / 2;
      break;
    default:
      break;
  }
}

void DefinitionKindPreview::Refresh(V_Cls_CanvasStatic& canvas, int memberKind, const V_ClsData_Def_Base* def,
                                    int view, bool switcher) {
  V_Cls_Draw_Ent* preview = PreviewOf(memberKind);
  // A kind without a preview leaves the canvas and m_pCurrent as they were.
  if (preview == nullptr) return;
  m_pCurrent = preview;
  double xmin, ymin, xmax, ymax;
  GetExtents(memberKind, def, xmin, ymin, xmax, ymax);
  // Twice the extents leaves a margin around the shape: the default box of 1000 asks for a view of
  // 2000, before the fit to the canvas.
  double width = 2.0 * (xmax - xmin), height = 2.0 * (ymax - ymin);
  FitToCanvasAspect(canvas, width, height);
  zorPoint3D anchor;
  // Computed after the fit, because the anchor is a fraction of the final width and height.
  GetAnchor(memberKind, view, width, height, anchor.x, anchor.y, anchor.z);
  canvas.m_bViewSwitcher = switcher;
  SetUpPreview(canvas, *preview, view, width, height, anchor);
}

bool DefinitionKindPreview::Draw(int memberKind, V_ClsData_Def_Base* def) {
  if (def == nullptr) return false;
  Previews& p = *m_previews;
  switch (memberKind) {
    case kKindDJ:
      // The comma expression draws first and then returns true; a failed cast falls through to the
      // false at the end.
      if (auto* d = dynamic_cast<V_ClsData_Def_DJ*>(def)) return p.footing.Draw(*d, 0.0), true;
      break;
    case kKindDais:
      if (auto* d = dynamic_cast<V_ClsData_Def_Dais*>(def)) return p.cap.Draw(*d), true;
      break;
    case kKindPile:
      if (auto* d = dynamic_cast<V_ClsData_Def_Pile*>(def)) return p.pile.Draw(*d), true;
      break;
    case kKindFBeam:
      if (auto* d = dynamic_cast<V_ClsData_Def_FBeam*>(def)) return p.fbeam.Draw(*d), true;
      break;
    case kKindPier:
#if DEFINITION_PIER_PREVIEW
      if (auto* d = dynamic_cast<V_ClsData_Def_ZD*>(def)) return p.pier.Draw(*d), true;
#endif
      break;
    case kKindLL:
      if (auto* d = dynamic_cast<V_ClsData_Def_Beam*>(def)) return p.tieBeam.Draw(*d), true;
      break;
    case kKindTJ:
      if (auto* d = dynamic_cast<V_ClsData_Def_TJ*>(def)) return p.strip.Draw(*d), true;
      break;
    case kKindRaftY:
      if (auto* d = dynamic_cast<V_ClsData_Def_RaftY*>(def)) return p.haunch.Draw(*d), true;
      break;
    default:
      break;
  }
  return false;
}
