/*
 * Stores, compares and describes a foundation-beam section made of a rib and a sloped flange, with
 * sizes in mm. The texts mention the flange only when it is wider than the rib. Serialize and
 * CopyValues also carry idUp, which IsSame leaves out.
 */
#include "data/V_ClsData_Def_FBeam.h"

#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>

namespace {

void Io(w3nSerializeFilter* f, std::int32_t& v) {
  if (f->IsStoring())
    *f << v;
  else
    *f >> v;
}

CString Number(long v) {
  CString s;
  s.Format(L"%ld", v);
  return s;
}

}  // namespace

void V_ClsData_Def_FBeam::Serialize(w3nSerializeFilter* f) {
  V_ClsData_Def_Base::Serialize(f);
  if (f->IsStoring())
    *f << lID;
  else
    *f >> lID;
  for (std::int32_t* v : {&b, &h, &bb, &h1, &h2, &ec, &nSpare7}) Io(f, *v);
  // Storing always writes idUp. Data up to 10016 does not hold it, so reading such data must stop
  // before it and leaves the member unchanged.
  if (f->IsStoring() || g_nDataVersion > 10016) Io(f, idUp);
}

CString V_ClsData_Def_FBeam::GetTitle() const {
  CString t;
  // The default sizes give "400×1000,1500"; with bb no larger than b, only width and height
  // appear.
  if (b < bb)
    t.Format(L"%ld×%ld,%ld", static_cast<long>(b), static_cast<long>(h), static_cast<long>(bb));
  else
    t.Format(L"%ld×%ld", static_cast<long>(b), static_cast<long>(h));
  return t;
}

CString V_ClsData_Def_FBeam::GetLabel() const {
  CString t;
  if (b < bb)
    t.Format(L"%ld,%ld,%ld", static_cast<long>(b), static_cast<long>(h), static_cast<long>(bb));
  else
    t.Format(L"%ld,%ld", static_cast<long>(b), static_cast<long>(h));
  return t;
}

void V_ClsData_Def_FBeam::GetPropertyRows(PropertyRows& rows) const {
  rows.emplace_back(CString(L"梁肋宽(mm)"), Number(b));
  rows.emplace_back(CString(L"梁高(mm)"), Number(h));
  rows.emplace_back(CString(L"翼缘宽(mm)"), Number(bb));
  rows.emplace_back(CString(L"翼缘根部高(mm)"), Number(h1));
  rows.emplace_back(CString(L"翼缘端高(mm)"), Number(h2));
  rows.emplace_back(CString(L"翼缘偏心(mm)"), Number(ec));
}

void V_ClsData_Def_FBeam::CopyValues(const V_ClsData_Def_FBeam& o) {
  CopyBaseValues(o);
  b = o.b;
  h = o.h;
  bb = o.bb;
  h1 = o.h1;
  h2 = o.h2;
  ec = o.ec;
  nSpare7 = o.nSpare7;
  idUp = o.idUp;
}

bool V_ClsData_Def_FBeam::IsSame(const V_ClsData_Def_FBeam& o) const {
  return b == o.b && h == o.h && bb == o.bb && h1 == o.h1 && h2 == o.h2 && ec == o.ec && nSpare7 == o.nSpare7;
}

double V_ClsData_Def_FBeam::GetSectionArea() const {
  const double B = b / 1000.0, H = h / 1000.0, BB = bb / 1000.0, H1 = h1 / 1000.0, H2 = h2 / 1000.0;
  return (BB + B) / 2 * (H1 - H2) + BB * H2 + B * (H - H1);
}

// The box is centred on the origin. Integer division truncates towards zero on both sides, so a
// width of 401 gives -200 to 200.
void V_ClsData_Def_FBeam::GetPreviewExtents(bool ribOnly, int& x0, int& y0, int& x1, int& y1) const {
  const int w = ribOnly ? b : std::max(b, bb);
  x0 = -w / 2;
  x1 = w / 2;
  y0 = -h / 2;
  y1 = h / 2;
}

// Gives null for a null block or one of another class.
V_ClsData_Def_FBeam* AsDefFBeam(w3nDbBlock* block) { return dynamic_cast<V_ClsData_Def_FBeam*>(block); }
