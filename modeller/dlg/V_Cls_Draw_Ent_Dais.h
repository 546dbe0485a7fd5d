#pragma once
// Previews of a pile-cap definition and of a pile group being placed.
#include "dlg/V_Cls_Draw.h"

#include <vector>

class V_ClsData_Def_Dais;
class V_ClsData_Def_Pile;
class V_ClsData_App_Pile;

/// Plan: outline with its size dimensions (or vertex numbers) and the piles; 3-D, side and
/// front: the steps, with their heights in side and front.
class V_Cls_Draw_Ent_Dais : public V_Cls_Draw_Ent {
 public:
  void Draw(const V_ClsData_Def_Dais& def);
  void DrawLevels(const V_ClsData_Def_Dais& def);
  void DrawCapPile(const V_ClsData_App_Pile& pile);
};

/// Plan of the rectangular group of piles of the pile-group placement, with its insertion mark.
class V_Cls_Draw_Ent_PileGroup : public V_Cls_Draw_Ent {
 public:
  void Draw(const std::vector<int>& xSpacings, const std::vector<int>& ySpacings, double angle, double pileAngle,
            int insertMark, const V_ClsData_Def_Pile& pileDef, int staggered, double pileSize);
  void DrawGroupPile(const zorPoint3D& point, double pileAngle, const V_ClsData_Def_Pile& pileDef);
};
