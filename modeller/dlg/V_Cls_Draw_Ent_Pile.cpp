#include "dlg/V_Cls_Draw_Ent_Pile.h"

#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Pile.h"

void V_Cls_Draw_Ent_Pile::Draw(const V_ClsData_Def_Pile& def) { DrawAt(m_ptBase, def); }
void V_Cls_Draw_Ent_Pile::DrawAt(const zorPoint3D&, const V_ClsData_Def_Pile&) {}

void V_Cls_Draw_Ent_DJ::Draw(const V_ClsData_Def_DJ&, double) {}
