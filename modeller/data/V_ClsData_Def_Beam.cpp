/*
 * Stores a rectangular section and turns it into display text, property rows and a preview box. B
 * and H feed these outputs, while zj and gj are only streamed and copied.
 */
#include "data/V_ClsData_Def_Beam.h"

#include "w3n/w3nSerializeFilter.h"

#include <algorithm>

void V_ClsData_Def_Beam::Serialize(w3nSerializeFilter* f) {
  V_ClsData_Def_Base::Serialize(f);
  if (f->IsStoring())
    *f << B << H << zj << gj;
  else
    *f >> B >> H >> zj >> gj;
}

CString V_ClsData_Def_Beam::GetTitle() const {
  CString s;
  s.Format(L"%ld×%ld", static_cast<long>(B), static_cast<long>(H));
  return s;
}

CString V_ClsData_Def_Beam::GetLabel() const {
  CString s;
  s.Format(L"宽：%ld,高：%ld", static_cast<long>(B), static_cast<long>(H));
  return s;
}

void V_ClsData_Def_Beam::GetPropertyRows(PropertyRows& rows) const {
  rows.clear();
  CString v;
  v.Format(L"%ld", static_cast<long>(B));
  rows.emplace_back(CString(L"梁宽(mm)"), v);
  v.Format(L"%ld", static_cast<long>(H));
  rows.emplace_back(CString(L"梁高(mm)"), v);
}

// Copies the number and section values directly, leaving the rest of the target block as it was.
void V_ClsData_Def_Beam::CopyValues(const V_ClsData_Def_Beam& o) {
  lID = o.lID;
  B = o.B;
  H = o.H;
  zj = o.zj;
  gj = o.gj;
}

// For 400×600 the half side is 300, so the box runs from -300 to 300 both ways.
void V_ClsData_Def_Beam::GetPlanExtents(double& xmin, double& ymin, double& xmax, double& ymax) const {
  const double half = std::max(B, H) / 2.0;
  xmin = ymin = -half;
  xmax = ymax = half;
}
