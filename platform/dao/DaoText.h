#pragma once
// Names and number texts shared by the recordset and the appender.
#include <charconv>
#include <cwctype>
#include <string>
#include <string_view>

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

}  // namespace zorado
