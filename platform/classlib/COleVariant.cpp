#include "classlib/COleVariant.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <limits>
#include "classlib/CException.h"

namespace {

// Automation status codes raised by failed conversions.
constexpr long kTypeMismatch = static_cast<long>(0x80020005L);
constexpr long kOverflow = static_cast<long>(0x8002000AL);
constexpr long kBadVarType = static_cast<long>(0x80020008L);

// Lists the tags that count as numbers for ChangeType. Strings and VT_EMPTY are missing on purpose
// of the caller, which tests for them beside this call.
bool isNumeric(VARTYPE vt) {
  switch (vt) {
    case VT_I1: case VT_I2: case VT_I4: case VT_I8: case VT_INT: case VT_UI1: case VT_UI2: case VT_UI4:
    case VT_UI8: case VT_UINT: case VT_R4: case VT_R8: case VT_BOOL: case VT_DATE: case VT_ERROR:
      return true;
    default:
      return false;
  }
}

std::wstring numberText(double v, int digits) {
  wchar_t b[64];
  // G drops trailing zeros and switches to an exponent for large values: with 15 digits, 2.50
  // gives 2.5 and 1e20 gives 1E+20.
  std::swprintf(b, 64, L"%.*G", digits, v);
  return b;
}

// Integer range of each integer type, for overflow checks.
bool intRange(VARTYPE vt, double& lo, double& hi) {
  switch (vt) {
    case VT_I1: lo = -128; hi = 127; return true;
    case VT_UI1: lo = 0; hi = 255; return true;
    case VT_I2: lo = -32768; hi = 32767; return true;
    case VT_UI2: lo = 0; hi = 65535; return true;
    case VT_I4: case VT_INT: case VT_ERROR: lo = -2147483648.0; hi = 2147483647.0; return true;
    case VT_UI4: case VT_UINT: lo = 0; hi = 4294967295.0; return true;
    case VT_I8: lo = -9223372036854775808.0; hi = 9223372036854775807.0; return true;
    case VT_UI8: lo = 0; hi = 18446744073709551615.0; return true;
    default: return false;
  }
}

}  // namespace

COleVariant::COleVariant(short v, VARTYPE vtSrc) {
  if (vtSrc == VT_BOOL) {
    vt = VT_BOOL;
    boolVal = v != 0 ? VARIANT_TRUE : VARIANT_FALSE;
  } else {
    vt = VT_I2;
    iVal = v;
  }
}

// An unlisted vtSrc does not throw; it falls back to VT_I4 and keeps the low 32 bits, so
// 4294967297 is stored as 1.
COleVariant::COleVariant(long long v, VARTYPE vtSrc) {
  switch (vtSrc) {
    case VT_I2: vt = VT_I2; iVal = static_cast<short>(v); break;
    case VT_BOOL: vt = VT_BOOL; boolVal = v != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_ERROR: vt = VT_ERROR; scode = static_cast<int>(v); break;
    case VT_I8: vt = VT_I8; llVal = v; break;
    default: vt = VT_I4; lVal = static_cast<int>(v); break;
  }
}

COleVariant::COleVariant(LPCWSTR s, VARTYPE vtSrc) : vt(VT_BSTR), m_str(s) {
  if (vtSrc != VT_BSTR) AfxThrowInvalidArgException();
  sync();
}

COleVariant COleVariant::Null() {
  COleVariant v;
  v.vt = VT_NULL;
  return v;
}

void COleVariant::Clear() {
  vt = VT_EMPTY;
  // llVal spans the whole union, so this zeroes every numeric member. The header's typed
  // assignments call Clear first and then write a narrower member over zero bytes.
  llVal = 0;
  m_str.Empty();
  sync();
}

bool COleVariant::operator==(const COleVariant& o) const {
  // Tags must match before values are looked at, so a VT_I2 holding 5 differs from a VT_I4 holding
  // 5.
  if (vt != o.vt) return false;
  switch (vt) {
    case VT_EMPTY: case VT_NULL: return true;
    case VT_BSTR: return m_str == o.m_str;
    case VT_I2: return iVal == o.iVal;
    case VT_I4: case VT_INT: case VT_ERROR: return lVal == o.lVal;
    case VT_UI1: return bVal == o.bVal;
    case VT_BOOL: return boolVal == o.boolVal;
    case VT_R4: return fltVal == o.fltVal;
    case VT_R8: case VT_DATE: return dblVal == o.dblVal;
    // Compares all eight bytes for the remaining tags, VT_I1 and VT_UI4 among them. The bytes
    // beyond a narrow value must therefore be zero, as they are after Clear or in a
    // default-constructed variant.
    default: return llVal == o.llVal;
  }
}

double COleVariant::ToDouble() const {
  switch (vt) {
    case VT_EMPTY: case VT_NULL: return 0;
    case VT_I1: return cVal;
    case VT_I2: return iVal;
    case VT_I4: case VT_INT: case VT_ERROR: return lVal;
    case VT_I8: return static_cast<double>(llVal);
    case VT_UI1: return bVal;
    case VT_UI2: return uiVal;
    case VT_UI4: case VT_UINT: return ulVal;
    case VT_UI8: return static_cast<double>(ullVal);
    case VT_R4: return fltVal;
    case VT_R8: return dblVal;
    case VT_DATE: return date;
    case VT_BOOL: return boolVal != 0 ? -1.0 : 0.0;
    case VT_BSTR: {
      CString t(m_str);
      t.Trim();
      if (t.CompareNoCase(L"true") == 0) return -1.0;
      if (t.CompareNoCase(L"false") == 0) return 0.0;
      wchar_t* end = nullptr;
      double v = std::wcstod(t.GetString(), &end);
      // The whole trimmed text must be consumed: " 12 " gives 12, while "12abc" and a blank string
      // throw. A blank string thus differs from VT_EMPTY, which gives 0.
      if (t.IsEmpty() || end == nullptr || *end != 0) AfxThrowOleException(kTypeMismatch);
      return v;
    }
    default: AfxThrowOleException(kBadVarType);
  }
}

long long COleVariant::ToInt64() const {
  // Returned directly because a double holds integers exactly only up to 2^53.
  if (vt == VT_I8) return llVal;
  double d = std::nearbyint(ToDouble());  // rounds half to even
  // The negated form also catches NaN, for which both comparisons are false. The upper bound is an
  // exclusive 2^63, since the largest long long has no exact double.
  if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) AfxThrowOleException(kOverflow);
  return static_cast<long long>(d);
}

CString COleVariant::ToString() const {
  switch (vt) {
    case VT_EMPTY: case VT_NULL: return CString();
    case VT_BSTR: return m_str;
    case VT_BOOL: return boolVal != 0 ? CString(L"-1") : CString(L"0");
    case VT_R4: return CString(numberText(fltVal, 7));
    case VT_R8: return CString(numberText(dblVal, 15));
    case VT_DATE: {
      COleDateTime t(date);
      // A whole number of days prints the date alone; a value such as 2.5 also prints the time.
      return t.Format(date == std::trunc(date) ? L"%Y/%m/%d" : L"%Y/%m/%d %H:%M:%S");
    }
    // Kept apart from the default branch because ToInt64 would reject values from 2^63 up.
    case VT_UI8: {
      wchar_t b[32];
      std::swprintf(b, 32, L"%llu", static_cast<unsigned long long>(ullVal));
      return CString(b);
    }
    default: {
      wchar_t b[32];
      std::swprintf(b, 32, L"%lld", ToInt64());
      return CString(b);
    }
  }
}

void COleVariant::ChangeType(VARTYPE vtNew, const COleVariant* pSrc) {
  // The copy lets pSrc be null or point to this object, since Clear below would otherwise wipe the
  // source.
  COleVariant src = pSrc != nullptr ? *pSrc : *this;
  if (src.vt == vtNew) {
    *this = src;
    return;
  }
  if (vtNew == VT_EMPTY) {
    Clear();
    return;
  }
  if (vtNew == VT_NULL) {
    Clear();
    vt = VT_NULL;
    return;
  }
  // VT_NULL converts only to itself or to VT_EMPTY, both handled above. VT_EMPTY goes on and
  // becomes 0, false or an empty string.
  if (src.vt == VT_NULL) AfxThrowOleException(kTypeMismatch);
  if (src.vt != VT_EMPTY && src.vt != VT_BSTR && !isNumeric(src.vt)) AfxThrowOleException(kBadVarType);
  COleVariant out;
  out.vt = vtNew;
  switch (vtNew) {
    case VT_BSTR: out.m_str = src.ToString(); break;
    case VT_R4: {
      double d = src.ToDouble();
      if (std::fabs(d) > std::numeric_limits<float>::max()) AfxThrowOleException(kOverflow);
      out.fltVal = static_cast<float>(d);
      break;
    }
    case VT_R8: out.dblVal = src.ToDouble(); break;
    case VT_DATE: out.date = src.ToDouble(); break;
    case VT_BOOL: out.boolVal = src.ToDouble() != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
    default: {
      double lo, hi;
      if (!intRange(vtNew, lo, hi)) AfxThrowOleException(kBadVarType);
      // Rounding comes before the range check: in the default rounding mode 127.4 becomes 127 and
      // fits VT_I1, but 127.5 becomes 128 and overflows.
      double d = std::nearbyint(src.ToDouble());
      if (d < lo || d > hi) AfxThrowOleException(kOverflow);
      switch (vtNew) {
        case VT_I1: out.cVal = static_cast<char>(d); break;
        case VT_UI1: out.bVal = static_cast<BYTE>(d); break;
        case VT_I2: out.iVal = static_cast<short>(d); break;
        case VT_UI2: out.uiVal = static_cast<unsigned short>(d); break;
        case VT_I4: case VT_INT: case VT_ERROR: out.lVal = static_cast<int>(d); break;
        case VT_UI4: case VT_UINT: out.ulVal = static_cast<unsigned>(d); break;
        case VT_I8: out.llVal = src.vt == VT_I8 ? src.llVal : static_cast<long long>(d); break;
        default: out.ullVal = static_cast<unsigned long long>(d); break;
      }
    }
  }
  out.sync();
  *this = out;
}
