#pragma once
// Rows of a query on a model database, with DAO-style navigation and editing.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "classlib/COleVariant.h"
#include "dao/AccessSql.h"
#include "winapi/WinTypes.h"

class zorDAODatabase;
struct sqlite3_stmt;
struct sqlite3;

/// Open type of a dynaset (the only one the system uses).
constexpr int dbOpenDynaset = 2;
constexpr short dbEditNone = 0, dbEditInProgress = 1, dbEditAdd = 2;

/// Recordset on an open zorDAODatabase. Open reads every row of the query, positioned on the
/// first; GetRecordCount is exact at any time. A plain "select * from <table> [where ...]
/// [order by ...]" can be edited: AddNew or Edit, SetFieldValue per column, Update. Values are
/// returned in the column's Access type (null for an empty column) and converted to it when
/// set. Column names match without regard to case. No call throws: failures are logged and
/// answered with FALSE or an empty value.
class zorDAORecordset {
 public:
  explicit zorDAORecordset(zorDAODatabase* db);
  virtual ~zorDAORecordset();
  zorDAORecordset(const zorDAORecordset&) = delete;
  zorDAORecordset& operator=(const zorDAORecordset&) = delete;

  /// Opens the query (Access SQL, or a bare table name). FALSE when it fails; the recordset
  /// then reads as empty.
  BOOL Open(int openType, LPCTSTR sql, int options = 0);
  BOOL IsOpen() const { return m_open; }
  /// For a reader that reports its failures itself: a failed open is recorded on the database but not
  /// logged, and a table the file lacks is noted there (zorDAODatabase::NoteMissingTable).
  void LeaveReportsToCaller() { m_callerReports = true; }
  void Close();

  BOOL IsEOF() const;
  BOOL IsBOF() const;
  void MoveNext();
  void MovePrev();
  void MoveFirst();
  void MoveLast(int options = 0);
  /// Number of rows, rows added through this recordset included.
  long GetRecordCount() const { return static_cast<long>(m_rowids.size()); }
  /// Number of columns of the query ("ID" included for "select *").
  short GetFieldCount() const { return static_cast<short>(m_columns.size()); }
  CString GetFieldName(int index) const;
  /// Index of the named column (any case), -1 when none.
  int GetFieldIndex(LPCTSTR name) const;
  /// Notes on the database that the column of the current row holds no number where one is read.
  void NoteUnreadable(LPCTSTR column);

  /// Value of the current row: VT_I4 long, VT_I2 short, VT_UI1 byte, VT_BOOL bit, VT_R4 single,
  /// VT_R8 double, VT_DATE date, VT_BSTR text and memo, VT_NULL for an empty column.
  /// FALSE (and VT_EMPTY) without a current row or for an unknown column.
  BOOL GetFieldValue(LPCTSTR name, COleVariant& value);
  BOOL GetFieldValue(int index, COleVariant& value);
  COleVariant GetFieldValue(LPCTSTR name);
  /// The current row's number in a column as stored, before conversion to the column's type (an
  /// integer column gives all 64 bits). FALSE for an empty column, a text, or a value that the
  /// column's type does not hold (a text or a fraction in an integer column, a text in a real one).
  BOOL GetStoredNumber(LPCTSTR name, double& value);
  /// The same by column position (FALSE also without a current row or for a position out of range).
  BOOL GetStoredNumber(int index, double& value);
  /// What a column of the current row holds: kNumber (value set as GetStoredNumber sets it), kEmpty
  /// (read as VT_NULL), kNoNumber (a text, or a value its column's type does not hold), kNoCell (no
  /// current row or no such column position).
  enum CellContent { kNumber, kEmpty, kNoNumber, kNoCell };
  CellContent GetCellContent(int index, double& value);

  /// Starts a new row; the current row stays current.
  BOOL AddNew();
  /// Starts changing the current row.
  BOOL Edit();
  /// Sets a column of the row being added or edited, converted to the column's type
  /// (numbers rounded to integers for integer columns; FALSE when the value does not fit).
  BOOL SetFieldValue(LPCTSTR name, const COleVariant& value);
  BOOL SetFieldValue(int index, const COleVariant& value);
  /// Stores the row begun by AddNew or Edit.
  BOOL Update();
  /// dbEditNone, dbEditInProgress (after Edit) or dbEditAdd (after AddNew), until Update or CancelUpdate.
  short GetEditMode() const {
    return m_mode == EditMode::Add ? dbEditAdd : m_mode == EditMode::Edit ? dbEditInProgress : dbEditNone;
  }
  void CancelUpdate();

 private:
  friend class zorDAODatabase;
  struct Cell {
    enum Kind : std::uint8_t { Null, Int, Real, Str } kind = Null;
    bool exact = true;  // the stored value is a number of the column's kind
    union {
      std::int64_t i = 0;
      double d;
      std::uint32_t s;  // index into m_strings
    };
  };
  struct Column {
    std::wstring name;
    zorado::AccessType type = zorado::AccessType::Unknown;
    int textSize = 255;
  };
  enum class EditMode { None, Add, Edit };

  BOOL Fail(const std::string& what, const std::string& message);
  bool Current() const { return m_pos >= 0 && m_pos < GetRecordCount(); }
  bool LoadRow(long pos);
  // Room for every row of m_table before a whole-table read.
  void Reserve(sqlite3* db, std::size_t columns);
  void ReadCell(sqlite3_stmt* st, int sqlCol, const Column& col, Cell& cell);
  bool Convert(const COleVariant& in, const Column& col, Cell& out, std::string& err);
  sqlite3_stmt* InsertStatement(const std::vector<int>& cols);
  void Bind(sqlite3_stmt* st, int param, const Cell& cell) const;
  void FinalizeAll();

  zorDAODatabase* m_db = nullptr;
  bool m_attached = false;
  bool m_callerReports = false;
  bool m_open = false;
  bool m_updatable = false;
  std::string m_table;  // base table of an updatable query (UTF-8)
  std::vector<Column> m_columns;
  std::unordered_map<std::wstring, int> m_index;  // lower-case name -> column
  // Names as asked and their columns (every row's reads ask by name; folding costs more than the read).
  mutable std::vector<std::pair<std::wstring, int>> m_asked;
  mutable std::size_t m_lastAsked = 0;  // m_asked's entry last found
  std::vector<std::int64_t> m_rowids;
  std::vector<char> m_loaded;
  std::vector<Cell> m_cells;  // row-major, m_columns.size() per row
  std::vector<std::wstring> m_strings;
  long m_pos = 0;  // -1 before the first row, GetRecordCount() after the last

  EditMode m_mode = EditMode::None;
  std::map<int, Cell> m_pending;  // column -> new value
  std::map<std::vector<int>, sqlite3_stmt*> m_inserts;
  sqlite3_stmt* m_select = nullptr;  // one row by rowid
};
