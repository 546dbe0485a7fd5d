/*
 * Reads the current row of a query by column name and turns database variants into plain numbers
 * and text. Value fetches the field and Number, Int, Dbl and Str convert it, so a null, a missing
 * column or a position past the last row comes out as 0 or empty text. The query opens in the
 * constructor and closes in the destructor; Ordered and Plain build SQL text for it.
 */
#include "io/DbRows.h"

#include <cmath>
#include <cwchar>

#include "dao/zorDAODatabase.h"
#include "framework/CommandFunc.h"

namespace dbrows {

Rows::Rows(zorDAODatabase& db, const CString& sql, const CString& table) : m_rs(&db), m_table(table) {
  if (db.IsOpen()) m_rs.Open(dbOpenDynaset, sql);
}

Rows::~Rows() {
  if (m_rs.IsOpen()) m_rs.Close();
}

// Stepping before the first row is undone by MoveFirst, so a row stays current: Back(5) from the
// third row ends on the first.
void Rows::Back(int n) {
  for (int i = 0; i < n && !m_rs.IsBOF(); ++i) m_rs.MovePrev();
  if (m_rs.IsBOF() && Count() > 0) m_rs.MoveFirst();
}

bool Rows::Value(const wchar_t* column, COleVariant& v) {
  v.Clear();
  if (Eof() || m_rs.GetFieldIndex(column) < 0) return false;  // a missing column reads as empty
  return m_rs.GetFieldValue(column, v) != FALSE;
}

double Rows::Number(const wchar_t* column) {
  COleVariant v;
  if (!Value(column, v)) return 0.0;
  switch (v.vt) {
    case VT_I2: return v.iVal;
    case VT_I4: return v.lVal;
    case VT_UI1: return v.bVal;
    case VT_BOOL: return v.boolVal != 0 ? 1.0 : 0.0;
    case VT_I8: return static_cast<double>(v.llVal);
    case VT_R4: return v.fltVal;
    case VT_R8: return v.dblVal;
    case VT_EMPTY:
    case VT_NULL: return 0.0;
    default: break;
  }
  // The insert succeeds once per column, so a long table of bad values gives one message, not one
  // per row.
  if (m_reported.insert(column).second) {
    CString text;
    text.Format(L"模型数据库表\"%s\"的列\"%s\"不是数值，按0读取", m_table.GetString(), column);
    Message(text);
  }
  return 0.0;
}

// Fractions are cut toward zero: 2.9 gives 2, -2.9 gives -2.
int Rows::Int(const wchar_t* column) {
  const double v = Number(column);
  if (!(std::fabs(v) < 2147483647.0)) return 0;  // out of range or not a number
  return static_cast<int>(v);
}

double Rows::Dbl(const wchar_t* column) { return Number(column); }

CString Rows::Str(const wchar_t* column) {
  COleVariant v;
  if (!Value(column, v) || v.vt != VT_BSTR || v.bstrVal == nullptr) return CString();
  return CString(v.bstrVal);
}

CString Rows::Name(const wchar_t* prefix, int k) {
  CString s;
  s.Format(L"%s%d", prefix, k);
  return s;
}

CString Ordered(const wchar_t* table) {
  CString s;
  s.Format(L"select * from %s order by ID", table);
  return s;
}

CString Plain(const wchar_t* table) {
  CString s;
  s.Format(L"select * from %s", table);
  return s;
}

// Trailing text is ignored, so "1.4x" gives 1.4; text with no leading number, or an infinite
// value, gives 0.
double TextToDouble(const CString& text) {
  const wchar_t* p = text.GetString();
  while (*p == L' ' || *p == L'\t') ++p;
  wchar_t* end = nullptr;
  const double v = std::wcstod(p, &end);
  return end == p || !std::isfinite(v) ? 0.0 : v;
}

void Message(const CString& text) { CommandFunc::RefPrint(text.GetString(), 1); }

}  // namespace dbrows
