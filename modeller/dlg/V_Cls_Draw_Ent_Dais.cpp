#include "dlg/V_Cls_Draw_Ent_Dais.h"

#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"

void V_Cls_Draw_Ent_Dais::Draw(const V_ClsData_Def_Dais&) {}
void V_Cls_Draw_Ent_Dais::DrawLevels(const V_ClsData_Def_Dais&) {}
void V_Cls_Draw_Ent_Dais::DrawCapPile(const V_ClsData_App_Pile&) {}

void V_Cls_Draw_Ent_PileGroup::Draw(const std::vector<int>&, const std::vector<int>&, double, double, int,
                                    const V_ClsData_Def_Pile&, int, double) {}
void V_Cls_Draw_Ent_PileGroup::DrawGroupPile(const zorPoint3D&, double, const V_ClsData_Def_Pile&) {}
