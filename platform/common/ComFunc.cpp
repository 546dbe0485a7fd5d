/*
 * Provides helpers that keep no state between calls: a small equation solver, searches, rounding
 * for display, number parsing and a concrete table lookup. Number reading works on a cursor owned
 * by the caller: NextNumber skips separators, takes one number and moves the position, and the
 * ReadTxt number functions build on it, so repeated calls walk through a text. Searches report a
 * miss as -1, and the parsers report failure through their return value instead of throwing.
 */
#include "common/ComFunc.h"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cwctype>

int ComFunc::MatrixSolver_3x3(const double a[9], double x[3], const double b[3]) {
  // The elimination works on a copy with b as fourth column, so a and b are not modified.
  double m[3][4];
  double scale = 0;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      m[i][j] = a[3 * i + j];
      scale = std::max(scale, std::fabs(m[i][j]));
    }
    m[i][3] = b[i];
  }
  // Cleared only after b has been copied, so x may be the same array as b; a singular matrix then
  // leaves zeros.
  x[0] = x[1] = x[2] = 0;
  if (scale == 0) return 0;
  for (int c = 0; c < 3; ++c) {
    int p = c;
    for (int r = c + 1; r < 3; ++r)
      if (std::fabs(m[r][c]) > std::fabs(m[p][c])) p = r;
    // The limit is relative to the largest entry, so multiplying the whole matrix by a factor does
    // not change the verdict. With a largest entry of 1000, a pivot up to 1e-11 counts as zero.
    if (std::fabs(m[p][c]) <= 1e-14 * scale) return 0;
    if (p != c)
      for (int j = 0; j < 4; ++j) std::swap(m[p][j], m[c][j]);
    for (int r = c + 1; r < 3; ++r) {
      double f = m[r][c] / m[c][c];
      for (int j = c; j < 4; ++j) m[r][j] -= f * m[c][j];
    }
  }
  // Back substitution has to run from the last row up, since each row needs the unknowns to its
  // right.
  for (int i = 2; i >= 0; --i) {
    double s = m[i][3];
    for (int j = i + 1; j < 3; ++j) s -= m[i][j] * x[j];
    x[i] = s / m[i][i];
  }
  return 1;
}

int ComFunc::FindIntArray(const CArray<int, int>& arr, int value, int start) {
  // The search begins after start, so passing the last hit back in finds the next one; start
  // values below -1 act like -1.
  for (int i = std::max(start + 1, 0); i < static_cast<int>(arr.GetSize()); ++i)
    if (arr[i] == value) return i;
  return -1;
}

// Elements are compared after conversion to int, so a value of -1 finds an element with all bits
// set.
int ComFunc::FindIntArray(const CUIntArray& arr, int value, int start) {
  for (int i = std::max(start + 1, 0); i < static_cast<int>(arr.GetSize()); ++i)
    if (static_cast<int>(arr[i]) == value) return i;
  return -1;
}

int ComFunc::FindIntArrayEx(const CArray<int, int>& arr, int value) { return FindIntArray(arr, value, -1); }

int ComFunc::FindDoubleVec(const CArray<double, double>& arr, double value, double tol) {
  for (int i = 0; i < static_cast<int>(arr.GetSize()); ++i)
    if (std::fabs(arr[i] - value) <= tol) return i;
  return -1;
}

int ComFunc::GetNearestIndex(double value, const double* arr, int n) {
  int best = -1;
  double bestD = 0;
  for (int i = 0; i < n; ++i) {
    double d = std::fabs(arr[i] - value);
    if (best < 0 || d < bestD) {
      best = i;
      bestD = d;
    }
  }
  return best;
}

double ComFunc::FindMaxValue(const double* v, int n) {
  if (n <= 0) return 0;
  return *std::max_element(v, v + n);
}

double ComFunc::FindMinValue(const double* v, int n) {
  if (n <= 0) return 0;
  return *std::min_element(v, v + n);
}

void ComFunc::GetFormatBuf(CString& format, int decimals) {
  // The count is capped at 15, so 20 decimals give "%.15f".
  if (decimals < 0)
    format = L"%g";
  else
    format.Format(L"%%.%df", std::min(decimals, 15));
}

int ComFunc::GetDoublePrecision(double v) {
  double a = std::fabs(v);
  for (int d = 1; d <= 6; ++d) {
    double p = std::pow(10.0, d);
    double r = std::round(a * p);
    // The tolerance grows with the scaled value because its rounding error does too. 0.125 fails
    // as 1.25 and 12.5 and passes as 125, giving 3; 2.5 passes at once as 25 and gives 0.
    if (std::fabs(a * p - r) <= 1e-9 * std::max(1.0, a * p)) return d == 1 ? 0 : d;
  }
  return 6;
}

void ComFunc::SetPrecision(double& v) {
  // Zero and non-finite values have no usable logarithm and stay unchanged.
  if (v == 0 || !std::isfinite(v)) return;
  // The step is one decade below the leading digit: 1234 has step 100 and becomes 1200, 0.0567 has
  // step 0.001 and becomes 0.057.
  double mag = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 1);
  v = std::round(v / mag) * mag;
}

double ComFunc::GetLogValLarge10000(double v) {
  double a = std::fabs(v);
  if (a <= 10000) return v;
  // The logarithm is 0 at 10000, so the curve joins without a jump; 100000 becomes about 12303.
  double c = 10000 + 1000 * std::log(a / 10000);
  return v < 0 ? -c : c;
}

double ComFunc::GetSquareL(double x1, double y1, double x2, double y2) {
  return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

int ComFunc::GetSgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

void ComFunc::IntSorting(int* v, int n) {
  if (n > 1) std::sort(v, v + n);
}

void ComFunc::IntSorting(CArray<int, int>& v) {
  if (v.GetSize() > 1) std::sort(v.GetData(), v.GetData() + v.GetSize());
}

int ComFunc::IsNumeric(const CString& text) {
  CString t(text);
  t.Trim();
  if (t.IsEmpty()) return 0;
  const wchar_t* s = t.GetString();
  wchar_t* end = nullptr;
  errno = 0;
  std::wcstod(s, &end);
  // The parse must consume something and reach the end of the text, so "12 mm" is refused.
  return end && *end == 0 && end != s ? 1 : 0;
}

int ComFunc::GetSubNum(const CString& text, wchar_t sep) {
  if (text.IsEmpty()) return 0;
  // There is one item more than separators, so "a,,b" has 3, matching what GetAllSubString stores.
  int n = 1;
  for (int i = 0; i < text.GetLength(); ++i)
    if (text.GetString()[i] == sep) ++n;
  return n;
}

namespace {
bool IsSeparator(wchar_t c) { return c == L' ' || c == L'\t' || c == L',' || c == L'\r' || c == L'\n' || c == L';'; }

// Length of the number at s (sign, digits, point, exponent); 0 when none.
int NumberLength(const wchar_t* s) {
  int i = 0;
  if (s[i] == L'+' || s[i] == L'-') ++i;
  int digits = 0;
  while (std::iswdigit(s[i])) { ++i; ++digits; }
  if (s[i] == L'.') {
    ++i;
    while (std::iswdigit(s[i])) { ++i; ++digits; }
  }
  // A sign or point without a digit is not a number.
  if (digits == 0) return 0;
  if (s[i] == L'e' || s[i] == L'E') {
    // The exponent is taken only when a digit follows; "5e" yields the number 5 and leaves the e
    // in the text.
    int j = i + 1;
    if (s[j] == L'+' || s[j] == L'-') ++j;
    if (std::iswdigit(s[j])) {
      while (std::iswdigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

// Reads the next number from pos; returns its text (empty at the end) and moves pos past it.
std::wstring NextNumber(int& pos, const CString& text) {
  const wchar_t* s = text.GetString();
  int n = text.GetLength();
  if (pos < 0) pos = 0;
  while (pos < n && IsSeparator(s[pos])) ++pos;
  if (pos >= n) return std::wstring();
  // A number ends where its syntax ends, not at a separator: "3-4" is read as 3 and then -4.
  int len = NumberLength(s + pos);
  if (len == 0) {
    // Not a number: skip the word so the caller moves on.
    while (pos < n && !IsSeparator(s[pos])) ++pos;
    return std::wstring();
  }
  std::wstring r(s + pos, len);
  pos += len;
  return r;
}
}  // namespace

int ReadTxt::ReadInt(int& pos, const CString& text) {
  int v = 0;
  return ReadInt(pos, text, v) ? v : 0;
}

bool ReadTxt::ReadInt(int& pos, const CString& text, int& value) {
  value = 0;
  std::wstring t = NextNumber(pos, text);
  if (t.empty()) return false;
  // Going through double lets "1e3" read as 1000 and "2.9" as 2. Cutting the fraction before the
  // range test keeps 2147483647.9 acceptable.
  const double d = std::trunc(std::wcstod(t.c_str(), nullptr));
  if (!(d >= -2147483648.0 && d <= 2147483647.0)) return false;  // beyond int, or not finite
  value = static_cast<int>(d);
  return true;
}

bool ReadTxt::HasNumber(int pos, const CString& text) {
  // An empty result can also mean a skipped word, so the loop tries on to the end: "abc 5" takes
  // two calls. Each call advances, and pos is a copy, so the caller's position stays put.
  while (pos < text.GetLength())
    if (!NextNumber(pos, text).empty()) return true;
  return false;
}

double ReadTxt::ReadDouble(int& pos, const CString& text) {
  std::wstring t = NextNumber(pos, text);
  return t.empty() ? 0.0 : std::wcstod(t.c_str(), nullptr);
}

int ReadTxt::GetAllSubString(const CString& text, wchar_t sep, CStringArray& items) {
  items.RemoveAll();
  if (text.IsEmpty()) return 0;
  int start = 0;
  for (;;) {
    int p = text.Find(sep, start);
    // The rest after the last separator is always added, even when empty: "a,b," gives 3 items.
    if (p < 0) {
      items.Add(text.Mid(start));
      break;
    }
    items.Add(text.Mid(start, p - start));
    start = p + 1;
  }
  return static_cast<int>(items.GetSize());
}

CString ReadTxt::GetSubString(const CString& text, wchar_t sep, int index) {
  // The whole text is split on each call; to visit many items, split once with GetAllSubString.
  CStringArray items;
  GetAllSubString(text, sep, items);
  if (index < 0 || index >= static_cast<int>(items.GetSize())) return CString();
  return items[index];
}

int ReadTxt::FindKeyWordsPos(const CString& keyword, const CString& text, int start) {
  if (keyword.IsEmpty()) return -1;
  return text.Find(keyword.GetString(), start < 0 ? 0 : start);
}

double TableConcrete::FindEc(double gradePa) {
  // GB 50010-2010 Table 4.1.5: Ec (×10⁴ N/mm²) of C15 … C80.
  static const double grade[] = {15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};
  static const double ec[] = {2.20, 2.55, 2.80, 3.00, 3.15, 3.25, 3.35, 3.45, 3.55, 3.60, 3.65, 3.70, 3.75, 3.80};
  double g = gradePa * 1e-6;
  double e;
  if (g <= grade[0]) {
    e = ec[0];
  } else if (g >= grade[13]) {
    e = ec[13];
  } else {
    int i = 0;
    while (grade[i + 1] < g) ++i;
    // For a 32 MPa grade the loop stops at i = 3 (30 to 35), t is 0.4 and e is 3.00 + 0.4 * 0.15 =
    // 3.06, returned as 3.06e10 Pa.
    double t = (g - grade[i]) / (grade[i + 1] - grade[i]);
    e = ec[i] + t * (ec[i + 1] - ec[i]);
  }
  return e * 1e4 * 1e6;  // N/mm² → Pa
}
