#pragma once
// A column pier in every view: an upper pier (a block of the end height under a frustum that
// narrows to half the plan size) or a lower pier (a frustum widening up to the raft at the ground
// angle), with the column stub and the raft drawn around it in dash-dot lines. The anchor is the
// centre of the pier's base; x along the length, y along the width, z up.
#include "dlg/V_Cls_Draw.h"

class V_ClsData_Def_ZD;

class V_Cls_Draw_Ent_ZD : public V_Cls_Draw_Ent {
 public:
  void Draw(const V_ClsData_Def_ZD& def);
  /// The ground-angle mark at the base corner p1, p2 another point of the base (the ground runs
  /// from p1 away from p2): a right-angle mark with "90" for a vertical face, otherwise a ground
  /// line of spread/2 and the arc of radius spread/4 from the ground up to the angle, with "%d" of it.
  void DrawSlopeAngle(const V_ClsData_Def_ZD& def, const zorPoint3D& p1, const zorPoint3D& p2, double textHeight,
                      double spread);
  /// Widening of a lower pier across its plan (both sides together): 2 H / tan(angle).
  static double Widening(const V_ClsData_Def_ZD& def);
};
