#pragma once
// Many new rows of one table through one prepared insert, values bound by column position.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "dao/AccessSql.h"

class zorDAODatabase;
struct sqlite3;
struct sqlite3_stmt;

/// Makes the rows taken by appenders readable on a connection as a table of its own (never in the
/// file); every zorDAODatabase registers it when it opens.
void RegisterAppenderRows(sqlite3* db);

/// Appends rows to one table of an open zorDAODatabase: rows stored in groups of several by one
/// "insert into <table> (<columns>) select ..." that reads them where they are taken (on a connection
/// that cannot read them, and for tables of more than 256 columns, one by one through "insert ...
/// values (...)"). A value is
/// converted to its column's type exactly as zorDAORecordset::SetFieldValue converts a long, a float
/// or a double variant, and the rows are stored in the order appended, so the stored rows (and the
/// file) are the same as those added one by one through a recordset. Columns not named keep their
/// defaults; every named one is set in each row. Rows go into the database's write transaction; the
/// last group is stored by Flush or the destructor (a query of the table in between sees the rows
/// stored so far), which comes before the database closes. Every failure (a table or column the
/// database lacks, a value its column does not hold, a row the engine refuses) is logged and counted
/// on the database (zorDAODatabase::FailureCount) and answered with false by the call that meets it
/// (Append for a value, Append or Flush for a refused row); a failed row is not stored, the others are.
class zorDAOAppender {
  // A converted value: an integer, a real, or the index of a text in m_texts.
  struct Cell {
    enum Kind : std::uint8_t { Int, Real, Text } kind = Int;
    union {
      std::int64_t i = 0;
      double d;
    };
  };
  enum class Source : std::uint8_t { Int, Single, Double };

 public:
  zorDAOAppender(zorDAODatabase* db, const wchar_t* table, std::initializer_list<const wchar_t*> columns);
  ~zorDAOAppender();
  zorDAOAppender(const zorDAOAppender&) = delete;
  zorDAOAppender& operator=(const zorDAOAppender&) = delete;

  /// False when the insert could not be prepared (reported): every row then fails.
  bool IsOpen() const { return m_insert != nullptr; }
  /// Value of the k-th named column in the row being made (as a long, a float, a double variant).
  void Int(int k, long v) { Set(k, Source::Int, static_cast<std::int32_t>(v), 0.0); }
  void Single(int k, float v) { Set(k, Source::Single, 0, v); }
  void Double(int k, double v) { Set(k, Source::Double, 0, v); }
  /// Takes the row and starts the next one (every column unset again); false when a value failed or a
  /// column was left unset, or when storing a full group met a refused row.
  bool Append();
  /// The values of one row of AppendRows, by column position as Int, Single and Double take them.
  class RowCells {
   public:
    void Int(int k, long v) { Put(k, Source::Int, static_cast<std::int32_t>(v), 0.0); }
    void Single(int k, float v) { Put(k, Source::Single, 0, v); }
    void Double(int k, double v) { Put(k, Source::Double, 0, v); }

   private:
    friend class zorDAOAppender;
    void Put(int k, Source src, std::int64_t iv, double dv) {
      if (m_out) m_to->SetIn(*this, k, src, iv, dv);
      else m_to->Set(k, src, iv, dv);
    }
    zorDAOAppender* m_to = nullptr;
    Cell* m_out = nullptr;  // the row's cells; none: through Set
    char* m_set = nullptr;
    std::size_t m_setCount = 0;
    bool m_bad = false;
  };
  /// Takes `count` rows, row r made by make(r, cells), as Append takes them one by one (the same
  /// rows, groups and failures); the rows are converted side by side on up to `threads` threads (0:
  /// ProcessThreadCount()) when the table has no text column, else in turn.
  bool AppendRows(int count, const std::function<void(int, RowCells&)>& make, int threads = 0);
  /// Stores the rows taken and not yet stored; false when one was refused.
  bool Flush();
  /// Rows stored.
  long Appended() const { return m_appended; }

 private:
  struct Column {
    std::wstring name;
    zorado::AccessType type = zorado::AccessType::Unknown;
    int textSize = 255;
  };
  // The usual cases here, as Convert makes them (a long into a long, a number into a real); the others
  // out of line.
  void Set(int k, Source src, std::int64_t iv, double dv) {
    if (!m_insert) return;
    if (k >= 0 && k < static_cast<int>(m_columns.size())) {
      const std::size_t at = static_cast<std::size_t>(k);
      Cell& out = m_cells[m_taken * m_columns.size() + at];
      const zorado::AccessType type = m_columns[at].type;
      if (type == zorado::AccessType::Long && src == Source::Int) {
        out.kind = Cell::Int;
        out.i = iv;
      } else if (type == zorado::AccessType::Single || type == zorado::AccessType::Double) {
        const double d = src == Source::Int ? static_cast<double>(iv) : dv;
        out.kind = Cell::Real;
        out.d = type == zorado::AccessType::Single ? static_cast<float>(d) : d;
      } else {
        return SetOther(k, src, iv, dv);
      }
      m_setCount += m_set[at] == 0;
      m_set[at] = 1;
      return;
    }
    SetOther(k, src, iv, dv);
  }
  void SetOther(int k, Source src, std::int64_t iv, double dv);
  void SetIn(RowCells& row, int k, Source src, std::int64_t iv, double dv);
  bool StoreTaken(const Cell* from, std::size_t rows);
  bool Convert(int k, Source src, std::int64_t iv, double dv, Cell& out, std::string& err);
  friend struct AppenderRows;
  void BindRow(sqlite3_stmt* st, int first, std::size_t row) const;
  void Reset(sqlite3_stmt* st) const;
  bool StoreOne(std::size_t row);
  sqlite3_stmt* Prepare();
  sqlite3_stmt* PrepareSelect();
  bool StoreGroup(std::size_t rows);

  zorDAODatabase* m_db = nullptr;
  std::string m_table;  // UTF-8
  std::vector<Column> m_columns;
  sqlite3_stmt* m_insert = nullptr;  // one row
  sqlite3_stmt* m_select = nullptr;  // m_groupRows rows from the cells
  bool m_selectTried = false;
  int m_groupRows = 1;
  std::vector<Cell> m_cells;        // m_groupRows rows, row-major: those taken, then the row being made
  const Cell* m_from = nullptr;     // the rows being stored, row-major
  std::size_t m_fromRows = 0;
  std::size_t m_taken = 0;          // rows taken, not yet stored
  std::vector<std::string> m_texts;  // UTF-8 texts of the cells, until stored
  std::vector<char> m_set;          // per column: set in the row being made
  std::size_t m_setCount = 0;
  std::string m_error;              // first failed value of the row being made
  long m_appended = 0;
};
