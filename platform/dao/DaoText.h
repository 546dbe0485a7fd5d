#pragma once
// Names and number texts shared by the recordset and the appender.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cwctype>
#include <string>
#include <string_view>

#include "dao/AccessSql.h"
#include "winapi/TextCodec.h"

namespace zorado {

/// Lower-case form of a column name (names match without regard to case).
inline std::wstring Folded(const std::wstring& s) {
  std::wstring out = s;
  for (auto& c : out) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return out;
}

/// A table or column name quoted for SQLite.
inline std::string QuoteName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

/// Shortest text that reads back as the same number.
template <class T>
std::wstring ShortestText(T v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return Utf8ToWide(std::string_view(buf, r.ptr - buf));
}

/// A number for an integer column of the type (Long, Integer, Byte, Boolean): a real (`real`, in dv)
/// rounded to the nearest integer, halves to even; a boolean as -1 or 0. False with the reason when it
/// does not fit the column.
inline bool IntegerForColumn(AccessType type, bool real, double dv, std::int64_t& iv, std::string& err) {
  if (real) {
    if (!std::isfinite(dv) || std::fabs(dv) > 9.2e18) {
      err = "number out of range";
      return false;
    }
    iv = static_cast<std::int64_t>(std::nearbyint(dv));
  }
  std::int64_t lo = INT32_MIN, hi = INT32_MAX;
  if (type == AccessType::Integer) lo = INT16_MIN, hi = INT16_MAX;
  if (type == AccessType::Byte) lo = 0, hi = 255;
  if (type == AccessType::Boolean) iv = iv != 0 ? -1 : 0;
  if (iv < lo || iv > hi) {
    err = "value " + std::to_string(iv) + " overflows the column";
    return false;
  }
  return true;
}

}  // namespace zorado
