#pragma once
// Cross-sections of a foundation beam, a tie beam and a raft haunch, with their sizes
// dimensioned; the anchor is the bottom middle of the beam sections.
#include "dlg/V_Cls_Draw.h"

class V_ClsData_Def_FBeam;
class V_ClsData_Def_Beam;
class V_ClsData_Def_RaftY;

/// Rectangular when the rib is not narrower than the flange or the rectangular flag (nSpare7) is 1;
/// otherwise the rib on a sloped flange.
class V_Cls_Draw_Ent_FBeam : public V_Cls_Draw_Ent {
 public:
  void Draw(const V_ClsData_Def_FBeam& def);
};

class V_Cls_Draw_Ent_Beam : public V_Cls_Draw_Ent {
 public:
  void Draw(const V_ClsData_Def_Beam& def);
};

/// The haunch triangle, its right angle min(a, c)/2 left of the anchor.
class V_Cls_Draw_Ent_AddY : public V_Cls_Draw_Ent {
 public:
  void Draw(const V_ClsData_Def_RaftY& def);
};
