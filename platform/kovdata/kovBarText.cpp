#include "kovdata/kovBarText.h"

#include <cwchar>
#include <limits>
#include <numbers>

namespace kovdata {

void BarTextCursor::SkipSpaces() {
  while (*m_p == L' ' || *m_p == L'\t') ++m_p;
}

int BarTextCursor::ReadGrade() {
  wchar_t c = *m_p;
  if (c >= L'a' && c <= L'e') c = static_cast<wchar_t>(c - L'a' + L'A');
  if (c >= L'A' && c <= L'E') {
    ++m_p;
    return c - L'A' + 1;
  }
  return 3;
}

bool BarTextCursor::ReadInt(int& value) {
  const wchar_t* p = m_p;
  long long v = 0;
  while (*p >= L'0' && *p <= L'9') {
    v = v * 10 + (*p - L'0');
    if (v > std::numeric_limits<int>::max()) return false;
    ++p;
  }
  if (p == m_p || v == 0) return false;
  value = static_cast<int>(v);
  m_p = p;
  return true;
}

bool BarTextCursor::ReadChar(wchar_t c) {
  if (*m_p != c) return false;
  ++m_p;
  return true;
}

double BarArea(int diaMm) { return std::numbers::pi * diaMm * diaMm / 4.0; }

const wchar_t* TextFrom(const wchar_t* text, int start) {
  if (!text) return L"";
  std::size_t n = std::wcslen(text);
  if (start < 0) start = 0;
  return static_cast<std::size_t>(start) >= n ? text + n : text + start;
}

}  // namespace kovdata
