#pragma once
// Rows of one query on a model or mesh database, with column values taken by name.
#include <set>
#include <string>

#include "classlib/COleVariant.h"
#include "classlib/CString.h"
#include "dao/zorDAORecordset.h"

class zorDAODatabase;

namespace dbrows {

/// A recordset opened with type 2 on a query, positioned on its first row. Numbers are taken
/// from the column as stored (integer and real columns alike); an empty or missing column reads
/// as 0 or an empty text. A text where a number is expected reads as 0 and is reported once per
/// column on the command line.
class Rows {
 public:
  Rows(zorDAODatabase& db, const CString& sql, const CString& table);
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;
  ~Rows();

  bool Eof() const { return !m_rs.IsOpen() || m_rs.IsEOF() != FALSE; }
  void Next() { if (!Eof()) m_rs.MoveNext(); }
  void Prev() { m_rs.MovePrev(); }
  void First() { m_rs.MoveFirst(); }
  long Count() const { return m_rs.IsOpen() ? m_rs.GetRecordCount() : 0; }
  /// Moves back n rows (stops before the first).
  void Back(int n);

  int Int(const wchar_t* column);
  double Dbl(const wchar_t* column);
  CString Str(const wchar_t* column);
  /// Column name with a number appended ("%s%d").
  static CString Name(const wchar_t* prefix, int k);

  zorDAORecordset& Recordset() { return m_rs; }

 private:
  bool Value(const wchar_t* column, COleVariant& v);
  double Number(const wchar_t* column);
  zorDAORecordset m_rs;
  CString m_table;
  std::set<std::wstring> m_reported;
};

/// "select * from <table> order by ID".
CString Ordered(const wchar_t* table);
/// "select * from <table>".
CString Plain(const wchar_t* table);
/// Decimal value of a text; 0 when it holds none.
double TextToDouble(const CString& text);
/// Prints a line on the host's command line.
void Message(const CString& text);

}  // namespace dbrows
