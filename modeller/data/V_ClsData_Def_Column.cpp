/*
 * Stores a column section and derives its shape, size, concrete area and size text. A section is
 * described either by the numeric fields or, when poly is not empty, by a comma-separated number
 * list whose first value is the kind. CreateShape picks between the two, and the size and area
 * methods build a fresh shape through it on each call, while the size text reads the numeric
 * fields alone.
 */
#include "data/V_ClsData_Def_Column.h"

#include "classlib/CException.h"
#include "geometry/geShape.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kNameBytes = 32;

bool IsPolygonKind(int kind) { return kind == 26 || (kind >= 301 && kind <= 304); }

template <class T>
void IoValue(w3nSerializeFilter* f, T& v) {
  if (f->IsStoring())
    *f << v;
  else
    *f >> v;
}

}  // namespace

void V_ClsData_Def_Column::Serialize(w3nSerializeFilter* fl) {
  V_ClsData_Def_Base::Serialize(fl);
  // The base has already streamed lID; this second copy is part of the layout and must stay.
  IoValue(fl, lID);
  for (std::int32_t* v : {&k, &b, &h, &u, &t, &d, &f, &l, &m, &p, &igzz, &b1}) IoValue(fl, *v);
  if (fl->IsStoring()) {
    const std::int32_t count = 16;
    *fl << count;
    fl->Write(name.data(), count);
    *fl << poly << lExtra;
    return;
  }
  std::int32_t count = 0;
  *fl >> count;
  // The name holds 32 bytes; a larger count is a damaged file.
  if (count < 0 || count > kNameBytes) AfxThrowArchiveException(CArchiveException::badIndex);
  // Clearing first leaves zeros behind a name shorter than the buffer, and the zero put in the
  // last place below ends one that fills it.
  name.fill(0);
  fl->Read(name.data(), static_cast<std::size_t>(count));
  name[15] = 0;
  // Files older than this carry no list, so in a fresh object poly stays empty and the numeric
  // fields describe the section.
  if (g_nDataVersion >= 10004) *fl >> poly;
  if (g_nDataVersion >= 10022) *fl >> lExtra;
}

CString V_ClsData_Def_Column::GetName() const {
  std::wstring s;
  for (char16_t c : name) {
    if (c == 0) break;
    s.push_back(static_cast<wchar_t>(c));
  }
  return CString(s.c_str());
}

void V_ClsData_Def_Column::SetName(const wchar_t* text) {
  name.fill(0);
  for (int i = 0; text != nullptr && text[i] != 0 && i < 15; ++i) name[static_cast<std::size_t>(i)] = static_cast<char16_t>(text[i]);
}

// Returns 1 only when the shape came from a list of a non-polygon kind; GetConcreteArea relies on
// this to decide whether to deduct steel.
int V_ClsData_Def_Column::CreateShape(std::unique_ptr<geShape>& shape, geEncasedSteel& steel) const {
  float area = 0.0f;
  if (poly.IsEmpty()) {
    shape.reset(geShape::CreateByValue(steel, area, k, b, h, u, t, d, f, l, p, igzz, b1));
    return 0;
  }
  std::vector<int> values;
  std::wstring text = poly.GetString();
  std::size_t start = 0;
  // Yields at least one value, so values[0] exists below. Decimals are cut and an empty item
  // counts as 0: "26,,500.7" gives 26, 0, 500.
  while (true) {
    const std::size_t comma = text.find(L',', start);
    const std::wstring item = text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
    values.push_back(static_cast<int>(std::wcstod(item.c_str(), nullptr)));
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  const int n = static_cast<int>(values.size());
  if (!IsPolygonKind(values[0])) {
    shape.reset(geShape::CreateByValue(steel, area, n, values.data()));
    return 1;
  }
  BuildSectionShape(n, values.data(), shape, steel);
  return 0;
}

// Falls back to a rectangle when the input is empty, the build throws or the outline has fewer
// than three points.
void BuildSectionShape(int count, const int* values, std::unique_ptr<geShape>& shape, geEncasedSteel& steel) {
  float area = 0.0f;
  std::unique_ptr<geShape> built;
  if (count > 0 && values != nullptr) {
    try {
      built.reset(IsPolygonKind(values[0]) ? geShape::CreateBy26Sect(count, values, nullptr)
                                           : geShape::CreateByValue(steel, area, count, values));
    } catch (...) {
      built.reset();
    }
  }
  if (built && built->Outline().GetCount() >= 3) {
    shape = std::move(built);
    return;
  }
  // A section that cannot be built becomes a rectangle of its own size (123 where none).
  int width = built ? static_cast<int>(built->Width()) : 123;
  int height = built ? static_cast<int>(built->Height()) : 123;
  // Sizes are already cut to whole numbers here, so a flat section 400 wide and 0.5 high has
  // height 0 and becomes 400 by 123.
  if (width <= 1) width = 123;
  if (height <= 1) height = 123;
  shape.reset(geShape::CreateByValue(steel, area, 1, width, height, 0, 0, 0, 0, 0, 0, 0, 0));
}

// Both sizes are 0 when no shape results.
void V_ClsData_Def_Column::GetShapeSize(double& width, double& height) const {
  geEncasedSteel steel;
  std::unique_ptr<geShape> shape;
  CreateShape(shape, steel);
  width = height = 0.0;
  if (!shape) return;
  width = shape->Width();
  height = shape->Height();
}

double V_ClsData_Def_Column::GetConcreteArea() const {
  geEncasedSteel steel;
  std::unique_ptr<geShape> shape;
  const int fromText = CreateShape(shape, steel);
  if (!shape) return 0.0;
  // The encased steel's own area (outer less inner boundary) is not concrete.
  const double steelArea = fromText == 0 ? steel.Area() : 0.0;
  // Scales down by a million: a 400 by 600 rectangle without steel gives 240000 / 1e6 = 0.24.
  return (shape->Area() - steelArea) / 1.0e6;
}

// The order of the numbers depends on the kind, as with 22, which starts at d and u. Kinds not
// listed give an empty text.
CString V_ClsData_Def_Column::GetSizeText() const {
  CString s;
  switch (k) {
    case 1: case 4: case 8: case 12: case 28: case 29: case 101: case 102: case 103: case 104: case 105:
      s.Format(L"%d*%d", b, h);
      break;
    case 2: case 5: case 6: case 7: case 9: case 13: case 14: case 15:
      s.Format(L"%d*%d*%d*%d*%d", b, h, u, t, d);
      break;
    case 3:
      s.Format(L"%d", b);
      break;
    case 10: case 11:
      s.Format(L"%d*%d*%d*%d", b, h, t, f);
      break;
    case 21:
      s.Format(L"%d*%d*%d", b, h, u);
      break;
    case 22:
      s.Format(L"%d*%d*%d*%d*%d", d, u, h, b, f);
      break;
    case 23:
      s.Format(L"%d*%d*%d*%d", b, h, t, d);
      break;
    case 26:
      s = L"型钢";
      break;
    default:
      break;
  }
  return s;
}
