#pragma once
// Tagged value of the database layer (automation VARIANT subset).
#include "classlib/CString.h"
#include "classlib/CTime.h"

using VARTYPE = unsigned short;
using VARIANT_BOOL = short;
using DATE = double;
#define VARIANT_TRUE (static_cast<VARIANT_BOOL>(-1))
#define VARIANT_FALSE (static_cast<VARIANT_BOOL>(0))

enum VARENUM : VARTYPE {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_CY = 6,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_DECIMAL = 14,
  VT_I1 = 16,
  VT_UI1 = 17,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_I8 = 20,
  VT_UI8 = 21,
  VT_INT = 22,
  VT_UINT = 23,
};

/// Value with a type tag; the string is held as a CString and reached through bstrVal.
class COleVariant {
 public:
  COleVariant() = default;
  COleVariant(const COleVariant& o) : vt(o.vt), llVal(o.llVal), m_str(o.m_str) { sync(); }
  COleVariant& operator=(const COleVariant& o) {
    if (this != &o) {
      vt = o.vt;
      llVal = o.llVal;
      m_str = o.m_str;
      sync();
    }
    return *this;
  }
  COleVariant(short v, VARTYPE vtSrc = VT_I2);       // VT_I2 or VT_BOOL
  COleVariant(int v, VARTYPE vtSrc = VT_I4) : COleVariant(static_cast<long long>(v), vtSrc) {}
  COleVariant(long long v, VARTYPE vtSrc = VT_I4);   // VT_I2, VT_I4, VT_BOOL, VT_ERROR or VT_I8
  COleVariant(long v, VARTYPE vtSrc = VT_I4) : COleVariant(static_cast<long long>(v), vtSrc) {}
  COleVariant(BYTE v) : vt(VT_UI1), bVal(v) {}
  COleVariant(float v) : vt(VT_R4), fltVal(v) {}
  COleVariant(double v) : vt(VT_R8), dblVal(v) {}
  COleVariant(bool v) : vt(VT_BOOL), boolVal(v ? VARIANT_TRUE : VARIANT_FALSE) {}
  COleVariant(LPCWSTR s) : vt(VT_BSTR), m_str(s) { sync(); }
  COleVariant(LPCSTR s) : vt(VT_BSTR), m_str(s) { sync(); }
  COleVariant(const CString& s) : vt(VT_BSTR), m_str(s) { sync(); }
  /// String with an explicit type; VT_BSTR only.
  COleVariant(LPCWSTR s, VARTYPE vtSrc);
  COleVariant(const COleDateTime& dt) : vt(VT_DATE), date(dt.m_dt) {}

  COleVariant& operator=(short v) { Clear(); vt = VT_I2; iVal = v; return *this; }
  COleVariant& operator=(int v) { Clear(); vt = VT_I4; lVal = v; return *this; }
  COleVariant& operator=(long long v) { Clear(); vt = VT_I8; llVal = v; return *this; }
  COleVariant& operator=(BYTE v) { Clear(); vt = VT_UI1; bVal = v; return *this; }
  COleVariant& operator=(float v) { Clear(); vt = VT_R4; fltVal = v; return *this; }
  COleVariant& operator=(double v) { Clear(); vt = VT_R8; dblVal = v; return *this; }
  COleVariant& operator=(bool v) { Clear(); vt = VT_BOOL; boolVal = v ? VARIANT_TRUE : VARIANT_FALSE; return *this; }
  COleVariant& operator=(LPCWSTR s) { Clear(); vt = VT_BSTR; m_str = s; sync(); return *this; }
  COleVariant& operator=(const CString& s) { Clear(); vt = VT_BSTR; m_str = s; sync(); return *this; }
  COleVariant& operator=(const COleDateTime& dt) { Clear(); vt = VT_DATE; date = dt.m_dt; return *this; }

  /// Same type and value (strings compared exactly).
  bool operator==(const COleVariant& o) const;
  bool operator!=(const COleVariant& o) const { return !(*this == o); }

  /// Back to VT_EMPTY.
  void Clear();
  /// Converts in place to vtNew (numbers, strings, booleans, dates); throws COleException* when impossible.
  void ChangeType(VARTYPE vtNew, const COleVariant* pSrc = nullptr);
  /// A VT_NULL value.
  static COleVariant Null();

  /// Value as text (VT_EMPTY and VT_NULL give an empty string).
  CString ToString() const;
  /// Value as number (strings parsed, VT_EMPTY/VT_NULL 0); throws COleException* for text that is no number.
  double ToDouble() const;
  long long ToInt64() const;

  VARTYPE vt = VT_EMPTY;
  union {
    long long llVal = 0;
    int lVal;
    int intVal;
    short iVal;
    unsigned short uiVal;
    unsigned int ulVal;
    unsigned long long ullVal;
    BYTE bVal;
    char cVal;
    float fltVal;
    double dblVal;
    VARIANT_BOOL boolVal;
    int scode;
    DATE date;
  };
  const wchar_t* bstrVal = nullptr;  // valid while vt == VT_BSTR and the variant is unchanged

 private:
  void sync() { bstrVal = vt == VT_BSTR ? m_str.GetString() : nullptr; }
  CString m_str;
};
