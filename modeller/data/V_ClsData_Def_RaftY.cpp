#include "data/V_ClsData_Def_RaftY.h"

#include "w3n/w3nSerializeFilter.h"

void V_ClsData_Def_RaftY::Serialize(w3nSerializeFilter* f) {
  V_ClsData_Def_Base::Serialize(f);
  if (f->IsStoring())
    *f << B << H;
  else
    *f >> B >> H;
}

CString V_ClsData_Def_RaftY::GetLabel() const {
  CString s;
  s.Format(L"宽：%ld,高：%ld", static_cast<long>(B), static_cast<long>(H));
  return s;
}

V_ClsData_Def_RaftY* AsDefRaftY(w3nDbBlock* block) { return dynamic_cast<V_ClsData_Def_RaftY*>(block); }
