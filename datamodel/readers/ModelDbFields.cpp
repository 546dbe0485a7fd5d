#include "readers/ModelDbFields.h"

#include <cmath>

#include "dao/DbRows.h"
#include "winapi/WinCrt.h"

namespace jcread {
namespace {
// Number of a cell; 0 for an empty or missing cell, a text by its leading number.
double Number(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  if (!rs.GetFieldValue(column, v)) return 0.0;
  switch (v.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return 0.0;
    case VT_BSTR:
      return _wtof(v.ToString());
    default:
      break;
  }
  try {
    const double d = v.ToDouble();
    return std::isfinite(d) ? d : 0.0;
  } catch (...) {
    return 0.0;
  }
}
}  // namespace

int Int(zorDAORecordset& rs, const wchar_t* column) {
  const double d = Number(rs, column);
  if (d >= 2147483647.0) return 2147483647;
  if (d <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(d);
}

double Real(zorDAORecordset& rs, const wchar_t* column) { return Number(rs, column); }

double Single(zorDAORecordset& rs, const wchar_t* column) {
  return static_cast<double>(static_cast<float>(Number(rs, column)));
}

CString Text(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  if (!rs.GetFieldValue(column, v)) return CString();
  return v.ToString();
}

CString Col(const wchar_t* stem, int k) { return dbrows::Rows::Name(stem, k); }

CString Ordered(const wchar_t* table) { return dbrows::Ordered(table); }

void Rows::Back(int n) {
  for (int i = 0; i < n && m_rs.IsOpen() && m_rs.GetRecordCount() > 0; ++i) {
    if (m_rs.IsBOF()) break;
    m_rs.MovePrev();
  }
  if (m_rs.IsOpen() && m_rs.IsBOF() && m_rs.GetRecordCount() > 0) m_rs.MoveFirst();
}

}  // namespace jcread
