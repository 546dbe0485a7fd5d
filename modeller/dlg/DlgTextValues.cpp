/*
 * Converts dialog texts to numbers and back, and keeps such numbers in the project's settings
 * file. Parsing takes the whole trimmed text or refuses it, and a refused text leaves the caller's
 * value untouched. The field functions go through ReadSetting and WriteSetting, so the check for
 * an open project sits there.
 */
#include "dlg/DlgTextValues.h"

#include "session/ModellerGlobals.h"
#include "winapi/Profile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <limits>
#include <string>

namespace {

std::wstring Trim(const CString& text) {
  std::wstring s = text.GetString();
  const auto first = s.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  return s.substr(first, s.find_last_not_of(L" \t") - first + 1);
}

}  // namespace

bool ParseWholeNumber(const CString& text, long& value) {
  const std::wstring s = Trim(text);
  if (s.empty()) return false;
  wchar_t* end = nullptr;
  // wcstol sets errno on overflow but does not clear it, so a stale ERANGE would refuse a good
  // number.
  errno = 0;
  const long v = std::wcstol(s.c_str(), &end, 10);
  // Anything left after the digits refuses the text: "12.5" stops at the point.
  if (*end != 0 || errno == ERANGE) return false;
  value = v;
  return true;
}

bool ParseRealNumber(const CString& text, double& value) {
  const std::wstring s = Trim(text);
  if (s.empty()) return false;
  wchar_t* end = nullptr;
  const double v = std::wcstod(s.c_str(), &end);
  // wcstod accepts "inf" and "nan" and returns infinity on overflow; isfinite refuses all three.
  if (*end != 0 || !std::isfinite(v)) return false;
  value = v;
  return true;
}

double WholeOrNaN(const CString& text) {
  long v = 0;
  return ParseWholeNumber(text, v) ? static_cast<double>(v) : std::numeric_limits<double>::quiet_NaN();
}

double RealOrNaN(const CString& text) {
  double v = 0;
  return ParseRealNumber(text, v) ? v : std::numeric_limits<double>::quiet_NaN();
}

CString ReadSetting(const wchar_t* section, const wchar_t* key, const wchar_t* def) {
  if (g_SettingsIniPath.IsEmpty()) return CString(def);
  wchar_t buffer[260] = {};
  GetPrivateProfileStringW(section, key, def, buffer, 260, g_SettingsIniPath);
  return CString(buffer);
}

void WriteSetting(const wchar_t* section, const wchar_t* key, const CString& value) {
  if (g_SettingsIniPath.IsEmpty()) return;  // no project open
  WritePrivateProfileStringW(section, key, value, g_SettingsIniPath);
}

// Fields are matched by position, and the result has as many entries as defaults. With defaults 1,
// 2, 3, 4 the text "5,,x,7.9" gives 5, 2, 3, 7.
std::vector<long> ReadSettingFields(const wchar_t* section, std::vector<long> defaults) {
  const CString text = ReadSetting(section, L"VALUE", L"");
  const wchar_t* p = text;
  for (std::size_t i = 0; i < defaults.size() && p != nullptr && *p != 0; ++i) {
    wchar_t* end = nullptr;
    const long v = std::wcstol(p, &end, 10);
    if (end != p) defaults[i] = v;
    // Searching for the comma from the field's start skips whatever the number left unread, such
    // as a fraction.
    p = std::wcschr(p, L',');
    if (p != nullptr) ++p;
  }
  return defaults;
}

void WriteSettingFields(const wchar_t* section, const std::vector<long>& values) {
  CString text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    CString part;
    part.Format(i == 0 ? L"%ld" : L",%ld", values[i]);
    text += part;
  }
  WriteSetting(section, L"VALUE", text);
}

CString Text(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

CString Text(long value) {
  CString text;
  text.Format(L"%ld", value);
  return text;
}
