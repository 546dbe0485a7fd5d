/*
 * Streams a wall section to and from the model and narrows a block to that type.
 */
#include "data/V_ClsData_Def_Wall.h"

#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

void V_ClsData_Def_Wall::Serialize(w3nSerializeFilter* f) {
  V_ClsData_Def_Base::Serialize(f);
  if (f->IsStoring()) {
    *f << lID << lW << k << m;
    return;
  }
  *f >> lID >> lW >> k;
  // An older file leaves m as it was, 6 in a new object.
  if (g_nDataVersion >= 10010) *f >> m;
}

V_ClsData_Def_Wall* AsDefWall(w3nDbBlock* block) { return dynamic_cast<V_ClsData_Def_Wall*>(block); }
