#pragma once
// Previews of a pile section and of an isolated footing.
#include "dlg/V_Cls_Draw.h"

class V_ClsData_Def_Pile;
class V_ClsData_Def_DJ;

/// The plan section of a pile by its kind, with its sizes dimensioned.
class V_Cls_Draw_Ent_Pile : public V_Cls_Draw_Ent {
 public:
  void Draw(const V_ClsData_Def_Pile& def);
  /// The section centred at the point.
  void DrawAt(const zorPoint3D& point, const V_ClsData_Def_Pile& def);
};

/// An isolated footing: cushion, levels, ground beams, and the dimensions of every level in the
/// plan, side and front views.
class V_Cls_Draw_Ent_DJ : public V_Cls_Draw_Ent {
 public:
  /// angle: plan turn about the anchor (radians).
  void Draw(const V_ClsData_Def_DJ& def, double angle);
};
