#pragma once
// Preview drawings of the definition dialogs, created by class name through the class list.
#include "classlib/CObject.h"

/// The preview of a definition's section.
class V_Cls_Draw : public CObject {
  DECLARE_DYNCREATE(V_Cls_Draw)
};

/// The preview of a placed member.
class V_Cls_Draw_Ent : public V_Cls_Draw {
  DECLARE_DYNCREATE(V_Cls_Draw_Ent)
};
