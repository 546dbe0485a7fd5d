#include "data/V_ClsData_Def_Base.h"

#include "w3n/w3nSerializeFilter.h"

void V_ClsData_Def_Base::Serialize(w3nSerializeFilter* f) {
  w3nDbBlock::Serialize(f);
  if (f->IsStoring())
    *f << lID;
  else
    *f >> lID;
}

V_ClsData_Def_Base* AssignBySerialize(V_ClsData_Def_Base* target, const V_ClsData_Def_Base& source) {
  w3nSerializeMemory mem(true);
  const_cast<V_ClsData_Def_Base&>(source).Serialize(&mem);
  mem.SetToRead();
  target->Serialize(&mem);
  return target;
}

V_ClsData_Def_Base* V_ClsData_Def_Base::Clone() const {
  V_ClsData_Def_Base* copy = AssignBySerialize(GetNewInstance(), *this);
  copy->Setid(w3nUniqueID::ERR);
  return copy;
}
