/*
 * Streams pier definitions, labels and compares them, and gives their preview box. The kind sets
 * the wording throughout: 0 is the upper form, with h1 as an end height, and any other value the
 * lower form, with h1 as an angle.
 */
#include "data/V_ClsData_Def_ZD.h"

#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>

namespace {

CString Number(long v) {
  CString s;
  s.Format(L"%d", static_cast<int>(v));
  return s;
}

}  // namespace

void V_ClsData_Def_ZD::Serialize(w3nSerializeFilter* f) {
  V_ClsData_Def_Base::Serialize(f);
  if (f->IsStoring()) {
    *f << x << y << h << h1 << kind << idUp;
    return;
  }
  *f >> x >> y >> h >> h1;
  // Older files end earlier; a field they lack keeps its value, 0 in a new definition.
  if (g_nDataVersion >= 10007) *f >> kind;
  if (g_nDataVersion >= 10017) *f >> idUp;
}

CString V_ClsData_Def_ZD::GetTitle() const {
  CString t;
  t.Format(L"%d×%d×%d", x, y, h);
  return t;
}

CString V_ClsData_Def_ZD::GetLabel() const {
  CString t;
  t.Format(L"长:%d宽:%d高:%d", x, y, h);
  return CString(kind == 0 ? L"上 " : L"下 ") + t;
}

void V_ClsData_Def_ZD::GetPropertyRows(PropertyRows& rows) const {
  rows.emplace_back(CString(L"类型"), CString(kind == 0 ? L"上" : L"下"));
  rows.emplace_back(CString(L"长(mm)"), Number(x));
  rows.emplace_back(CString(L"宽(mm)"), Number(y));
  rows.emplace_back(CString(L"总高(mm)"), Number(h));
  // The same number changes its meaning with the kind, so the caption must change too.
  rows.emplace_back(CString(kind == 0 ? L"端高" : L"角度"), Number(h1));
}

bool V_ClsData_Def_ZD::IsEqual(const V_ClsData_Def_Base& other) const {
  const auto* o = dynamic_cast<const V_ClsData_Def_ZD*>(&other);
  return o != nullptr && kind == o->kind && x == o->x && y == o->y && h == o->h && h1 == o->h1;
}

void V_ClsData_Def_ZD::CopyValues(const V_ClsData_Def_ZD& o) {
  // The base part is copied by its own method, then each field by name; a new field needs a line
  // here.
  CopyBaseValues(o);
  kind = o.kind;
  x = o.x;
  y = o.y;
  h = o.h;
  h1 = o.h1;
  idUp = o.idUp;
}

void V_ClsData_Def_ZD::GetPreviewExtents(int& x0, int& y0, int& x1, int& y1) const {
  // The height lies along x and the larger plan side along y: 800 × 600 × 500 gives -250 to 250 by
  // -400 to 400.
  const int m = std::max(x, y);
  x0 = -h / 2;
  x1 = h / 2;
  y0 = -m / 2;
  y1 = m / 2;
}

V_ClsData_Def_ZD* AsDefZD(w3nDbBlock* block) { return dynamic_cast<V_ClsData_Def_ZD*>(block); }
