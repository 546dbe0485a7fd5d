#pragma once
// Plan preview of a main raft slab and its thickened zones, labelled as the zones of weakened
// ("弱化区") and strengthened ("强化区1", "强化区2" ...) pile stiffness.
#include "dlg/V_Cls_Draw.h"

class V_qelAppRaft;

class V_Cls_Draw_Ent_Raft : public V_Cls_Draw_Ent {
 public:
  /// The slab's outline centred on the anchor, its thickened zones moved with it, in white; the
  /// labels in green at each outline's leftmost, lowest corner. Openings and other sub-regions are
  /// neither drawn nor counted.
  void Draw(V_qelAppRaft* raft);
  /// The closed outline of the points moved by (dx, dy), edge by edge.
  void DrawShiftedOutline(const zorPoint3D* points, int count, double dx, double dy);
  /// The vertex with the smallest x; of vertices whose x differ by less than 0.001, the lowest.
  static void FindLabelCorner(const zorPoint3D* points, int count, double& x, double& y);
};
