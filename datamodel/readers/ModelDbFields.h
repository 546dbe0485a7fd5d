#pragma once
// Column values of the model and mesh databases for the model reader's table steps. A missing column
// or an empty cell reads as 0 (or an empty text); a text in a number column as its leading number.
#include "classlib/CString.h"
#include "dao/zorDAORecordset.h"

namespace jcread {

int Int(zorDAORecordset& rs, const wchar_t* column);
double Real(zorDAORecordset& rs, const wchar_t* column);
/// A single-precision column, rounded to float and widened back.
double Single(zorDAORecordset& rs, const wchar_t* column);
CString Text(zorDAORecordset& rs, const wchar_t* column);
/// Column name with a number appended ("%s%d").
CString Col(const wchar_t* stem, int k);
/// "select * from <table> order by ID".
CString Ordered(const wchar_t* table);

/// A recordset opened with type 2 on one statement, closed when it goes.
class Rows {
 public:
  /// A table or column the file lacks is noted on the database (the reader refuses the model).
  Rows(zorDAODatabase& db, const CString& sql) : m_rs(&db) {
    m_rs.LeaveReportsToCaller();
    m_rs.Open(dbOpenDynaset, sql);
  }
  ~Rows() { m_rs.Close(); }
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;
  bool Eof() const { return !m_rs.IsOpen() || m_rs.IsEOF() != FALSE; }
  void Next() { if (!Eof()) m_rs.MoveNext(); }
  /// Moves back n rows, stopping on the first.
  void Back(int n);
  long Count() const { return m_rs.IsOpen() ? m_rs.GetRecordCount() : 0; }
  int Int(const wchar_t* column) { return jcread::Int(m_rs, column); }
  double Real(const wchar_t* column) { return jcread::Real(m_rs, column); }
  double Single(const wchar_t* column) { return jcread::Single(m_rs, column); }
  CString Text(const wchar_t* column) { return jcread::Text(m_rs, column); }
  zorDAORecordset& Recordset() { return m_rs; }

 private:
  zorDAORecordset m_rs;
};

}  // namespace jcread
