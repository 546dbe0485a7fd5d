#include "dlg/V_Cls_Draw.h"

IMPLEMENT_DYNCREATE(V_Cls_Draw, CObject)
IMPLEMENT_DYNCREATE(V_Cls_Draw_Ent, V_Cls_Draw)
