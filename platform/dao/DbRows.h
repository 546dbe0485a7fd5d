#pragma once
// Rows of one query on a model or mesh database, columns by name (analysis/io/DbRows.h includes it).
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "classlib/COleVariant.h"
#include "classlib/CString.h"
#include "dao/zorDAORecordset.h"

class zorDAODatabase;

namespace dbrows {

/// A reference read from a cell that holds no usable integer: no row or list position has it.
constexpr int kBadRef = -2147483647 - 1;

/// A recordset opened with type 2 on a query, positioned on its first row. Numbers are taken
/// from the column as stored (integer and real columns alike); a missing table is reported
/// ("模型数据库缺少表\"T\"，未读取"), reads as no rows and counts as a failed query.
/// A column the query lacks (optional ones are tested first, or named by Optional) is reported with
/// its table ("模型数据库表\"T\"缺少列\"C\"，未读取"), reads as 0 or an empty text, ends the rows and
/// counts as a failed query. A cell that holds no usable number (a text, an empty
/// cell, an integer outside -2147483648..2147483647 where an integer is read, a real that is not
/// finite or beyond ±1e100) is reported once per column with its table, row ID and column ("未读取"),
/// counts as a failed query and reads as 0, or as kBadRef where a reference is read (-2147483648
/// itself is no reference). A query that fails for any other reason
/// (a damaged file, a column of its condition missing) is reported with the table's name, reads
/// as no rows and is counted in FailedQueries().
class Rows {
 public:
  Rows(zorDAODatabase& db, const CString& sql, const CString& table);
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;
  ~Rows();

  bool Eof() const { return m_refused || !m_rs.IsOpen() || m_rs.IsEOF() != FALSE; }
  void Next();
  void Prev();
  void First();
  /// Rows without those whose "ID" repeats an earlier row's (they are reported and passed over).
  long Count() const { return m_rs.IsOpen() ? m_rs.GetRecordCount() - m_duplicates : 0; }
  /// Moves back n rows (stops before the first).
  void Back(int n);

  int Int(const wchar_t* column);
  /// Row position or number held by a reference column; kBadRef when the cell holds none.
  int Ref(const wchar_t* column);
  double Dbl(const wchar_t* column);
  /// Dbl of a column whose meaning bounds it: a value outside lo .. hi is reported with its table, row
  /// ID and column ("=v不在lo至hi之间，未读取"; with hi infinite "=v小于lo，未读取"), fails the pass and reads as 0.
  double DblWithin(const wchar_t* column, double lo, double hi);
  double DblWithin(int index, const wchar_t* column, double lo, double hi);
  /// Position of a column for the reads by position below (-1 when the query lacks it): a reader of
  /// many rows looks its columns up once.
  int Column(const wchar_t* column) const { return m_rs.GetFieldIndex(column); }
  /// Int, Ref and Dbl of the column at `index` (as Column gave it for `column`, named in reports); the
  /// same values and reports as by name.
  int Int(int index, const wchar_t* column);
  int Ref(int index, const wchar_t* column);
  double Dbl(int index, const wchar_t* column);
  /// Reports a cell of the current row once per column: table, row ID, column, then what.
  void ReportCell(const wchar_t* column, const wchar_t* what);
  /// "ID" of the current row (0 when the query has no such column).
  long RowId();
  CString Str(const wchar_t* column);
  /// Column name with a number appended ("%s%d").
  static CString Name(const wchar_t* prefix, int k);
  /// False when the query lacks one of the columns: the first missing one is reported with the
  /// table ("<db>表\"T\"缺少列\"C\"，未读取") and the pass counts as failed (CountFailure).
  bool NeedColumns(std::initializer_list<const wchar_t*> columns, const wchar_t* db);
  /// Columns an older layout of the table lacks: they read as 0 or an empty text when absent.
  void Optional(std::initializer_list<const wchar_t*> columns);
  /// False when the rows' "ID" does not run 1, 2, 3, ... (a row was deleted: the element numbers
  /// after it would shift): the first gap is reported and the pass counts as failed. Leaves the
  /// rows at the first one.
  bool ConsecutiveIds(const wchar_t* db);

  zorDAORecordset& Recordset() { return m_rs; }

 private:
  bool Value(const wchar_t* column, COleVariant& v);
  // Stored number of a column; false (reported) when the cell holds none.
  bool Number(const wchar_t* column, double& value, const wchar_t* readAs);
  // Number of the column at a position (-1: by name).
  bool NumberAt(int index, const wchar_t* column, double& value, const wchar_t* readAs);
  // A cell that holds no usable number: reported once per column, the pass failed.
  void Unreadable(const wchar_t* column, const wchar_t* what);
  // A column read that the query lacks: reported once, the table refused.
  void MissingColumn(const wchar_t* column);
  void MarkDuplicates();
  void SkipDuplicates(int step);
  zorDAORecordset m_rs;
  CString m_table;
  std::set<std::wstring> m_reported;
  std::set<std::wstring> m_optional;
  std::vector<char> m_duplicate;  // by row position
  long m_pos = 0;
  long m_duplicates = 0;
  int m_idColumn = -1;
  bool m_refused = false;
};

/// The refusal of a table a reader needs that the file lacks: "<db>缺少表\"T\"，未读取", or in English
/// "<db> lacks table \"T\": not read".
CString MissingTableText(const CString& table, const wchar_t* db = L"模型数据库");
/// The refusal of a table that lacks a column a reader needs: "<db>表\"T\"缺少列\"C\"，未读取", or in
/// English "<db> table \"T\" lacks column \"C\": not read".
CString MissingColumnText(const CString& table, const wchar_t* column, const wchar_t* db = L"模型数据库");
/// A database's name as the reports give it ("模型数据库", "网格数据库", "防水板网格数据库"), in the host's
/// language; other names (a file's) as they are.
const wchar_t* DbName(const wchar_t* db);
/// The columns reads asked for and their tables lacked (zorDAODatabase::MissingColumns), by table in
/// the order first named: "表\"T\"缺少列\"C\"、\"D\"；表\"U\"缺少列\"E\"", or in English
/// "table \"T\" lacks columns \"C\", \"D\"; table \"U\" lacks column \"E\"".
CString MissingColumnsText(const std::vector<std::pair<std::wstring, std::wstring>>& missing, bool english);
/// "select * from <table> order by ID".
CString Ordered(const wchar_t* table);
/// "select * from <table>".
CString Plain(const wchar_t* table);
/// Decimal value of a text; 0 when it holds none.
double TextToDouble(const CString& text);
/// Queries that failed since the last ResetFailedQueries (a pass fails when there are any).
int FailedQueries();
/// Counts a refusal of the reader's own (a missing column, a stored index outside its list).
void CountFailure();
void ResetFailedQueries();
/// Prints a line on the host's command line.
void Message(const CString& text);
/// The text in the host's language: `en` when it writes English, else `zh`.
const wchar_t* InLanguage(const wchar_t* zh, const wchar_t* en);
/// The report of a model-database cell: "模型数据库表\"T\"ID为N的行的列\"C\"" and what (Chinese), or
/// "model database table \"T\", row ID N, column \"C\" " and what (English).
CString CellText(const CString& table, long id, const wchar_t* column, const wchar_t* what);

/// The messages and failures of reads held back to be given later, in their order.
struct HeldReports {
  std::vector<CString> messages;
  int failures = 0;
};
/// While it lives, Message and the failure count of the calling thread go to `held` (FailedQueries
/// counts those held) instead of the command line and the pass.
class HoldReports {
 public:
  explicit HoldReports(HeldReports& held);
  HoldReports(const HoldReports&) = delete;
  HoldReports& operator=(const HoldReports&) = delete;
  ~HoldReports();

 private:
  HeldReports* m_outer;
};
/// Prints the held messages and counts the held failures, as if the reads were made now.
void GiveHeldReports(const HeldReports& held);

}  // namespace dbrows
