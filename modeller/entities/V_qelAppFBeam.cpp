#include "entities/V_qelAppFBeam.h"

#include "classlib/CException.h"
#include "w3n/w3nSerializeFilter.h"

#include <cwchar>

void V_qelAppFBeam::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
  if (f->IsStoring()) {
    *f << static_cast<std::uint32_t>(haunches.size());
    for (const BeamHaunch& h : haunches) {
      *f << static_cast<std::int32_t>(h.node) << static_cast<std::int32_t>(h.dir);
      for (int v : h.sizes) *f << static_cast<std::int32_t>(v);
    }
    return;
  }
  std::uint32_t count = 0;
  *f >> count;
  // A beam holds at most two haunches: a larger count is a damaged file.
  if (count > 2) AfxThrowArchiveException(CArchiveException::badIndex);
  haunches.assign(count, BeamHaunch());
  for (BeamHaunch& h : haunches) {
    std::int32_t node = 0, dir = 0;
    *f >> node >> dir;
    h.node = node;
    h.dir = dir;
    for (int& v : h.sizes) {
      std::int32_t s = 0;
      *f >> s;
      v = s;
    }
  }
}

CString V_qelAppFBeam::GetHaunchText() const {
  CString text;
  for (const BeamHaunch& h : haunches) {
    CString part;
    part.Format(L"%ld,%d,", h.node, h.dir);
    text += part;
    for (int v : h.sizes) {
      part.Format(L"%d,", v);
      text += part;
    }
  }
  return text;
}

void V_qelAppFBeam::SetHaunchText(const CString& text) {
  haunches.clear();
  if (text.IsEmpty()) return;
  std::vector<long> values;
  const wchar_t* p = text;
  while (*p != 0) {
    wchar_t* end = nullptr;
    values.push_back(std::wcstol(p, &end, 10));
    p = end;
    while (*p != 0 && *p != L',') ++p;
    if (*p == L',') ++p;
  }
  const int count = values.size() <= 8 ? 1 : 2;
  values.resize(16, 0);
  for (int i = 0; i < count; ++i) {
    BeamHaunch h;
    h.node = values[static_cast<std::size_t>(8 * i)];
    h.dir = static_cast<int>(values[static_cast<std::size_t>(8 * i + 1)]);
    for (int k = 0; k < 6; ++k) h.sizes[static_cast<std::size_t>(k)] = static_cast<int>(values[static_cast<std::size_t>(8 * i + 2 + k)]);
    haunches.push_back(h);
  }
}
