#pragma once
// The section previews of the definition list and of the definition manager: one preview object
// per definition kind, the model window a definition is fitted into and the anchor of its drawing.
#include "dlg/V_Cls_Draw_Ent_Beam.h"
#include "dlg/V_Cls_Draw_Ent_Dais.h"
#include "dlg/V_Cls_Draw_Ent_Pile.h"
#include "dlg/V_Cls_Draw_Ent_TJ.h"
#include "dlg/V_Cls_Draw_Ent_ZD.h"

class V_ClsData_Def_Base;
class V_Cls_CanvasStatic;

/// One preview object of each definition kind (member kinds 8, 32, 16, 128, 8192, 1024, 4096,
/// 0x20000).
class DefinitionPreviewSet {
 public:
  /// The preview object of the member kind; null for a kind without one.
  V_Cls_Draw_Ent* ForKind(int memberKind);
  /// Draws the definition with the kind's preview object (an isolated footing at plan angle 0);
  /// false when the kind has no preview or the definition is of another class.
  bool Draw(int memberKind, V_ClsData_Def_Base* def);

  V_Cls_Draw_Ent_DJ m_drawDJ;
  V_Cls_Draw_Ent_Dais m_drawDais;
  V_Cls_Draw_Ent_Pile m_drawPile;
  V_Cls_Draw_Ent_FBeam m_drawFBeam;
  V_Cls_Draw_Ent_ZD m_drawZD;
  V_Cls_Draw_Ent_Beam m_drawBeam;
  V_Cls_Draw_Ent_TJ m_drawTJ;
  V_Cls_Draw_Ent_AddY m_drawAddY;
};

/// The plan window (mm) of a definition's preview: ±500 without a definition; an isolated footing
/// ±(first step's length / 2) by ±(its width / 2); a circular cap ±(diameter / 2), any other cap
/// exactly its first step's outline box (±500 kept when it has no outline); a pile ±B, a double
/// circle from -H to +B by ±max(B, H); beams, piers and haunches their own section extents; a strip
/// footing a square ±(width / 2). Halves of whole millimetres by integer division.
void GetPreviewExtents(int memberKind, const V_ClsData_Def_Base* def, double& xmin, double& ymin, double& xmax,
                       double& ymax);
/// The anchor of the kind's preview in the model window width × height (mm) for the view.
zorPoint3D GetPreviewAnchor(int memberKind, int view, double width, double height);
/// Sets up the canvas for the definition (null: the ±500 window) and asks it to repaint: the
/// window doubled and widened to the canvas aspect, centred on the client area, black; the view
/// switcher flag; the preview object (when given) drawing in the view at scale 100, turned by
/// −π/3 and 0.2 in the 3-D view, anchored by kind. The canvas then sends its draw request.
void RefreshDefinitionPreview(V_Cls_CanvasStatic& canvas, V_Cls_Draw_Ent* draw, int memberKind,
                              const V_ClsData_Def_Base* def, int view, bool viewSwitcher);
