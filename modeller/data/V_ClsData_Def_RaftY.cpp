/*
 * Streams a haunch's length and height, labels and compares them, and gives a square preview box
 * around the origin.
 */
#include "data/V_ClsData_Def_RaftY.h"

#include "w3n/w3nSerializeFilter.h"

#include <algorithm>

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

bool V_ClsData_Def_RaftY::IsEqual(const V_ClsData_Def_Base& other) const {
  // A definition of another type fails the cast and counts as unequal.
  const auto* o = dynamic_cast<const V_ClsData_Def_RaftY*>(&other);
  return o != nullptr && B == o->B && H == o->H;
}

void V_ClsData_Def_RaftY::GetPreviewExtents(int& x0, int& y0, int& x1, int& y1) const {
  const int m = std::max(B, H);
  // Integer halving drops the odd millimetre: 401 gives -200 to 200.
  x0 = y0 = -m / 2;
  x1 = y1 = m / 2;
}

V_ClsData_Def_RaftY* AsDefRaftY(w3nDbBlock* block) { return dynamic_cast<V_ClsData_Def_RaftY*>(block); }
