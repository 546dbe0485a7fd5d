#pragma once
// Many new rows of one table through one prepared insert, values bound by column position.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "dao/AccessSql.h"

class zorDAODatabase;
struct sqlite3_stmt;

/// Appends rows to one table of an open zorDAODatabase: "insert into <table> (<columns>) values
/// (...)" prepared once. A value is converted to its column's type exactly as
/// zorDAORecordset::SetFieldValue converts a long, a float or a double variant, so the stored rows
/// (and the file) are the same as those added through a recordset. Columns not named keep their
/// defaults; every named one is set in each row. Rows go into the database's write transaction. Every failure (a table or column the
/// database lacks, a value its column does not hold, a refused insert) is logged and counted on the
/// database (zorDAODatabase::FailureCount) and answered with false; a row with a failed value is
/// not stored.
class zorDAOAppender {
 public:
  zorDAOAppender(zorDAODatabase* db, const wchar_t* table, std::initializer_list<const wchar_t*> columns);
  ~zorDAOAppender();
  zorDAOAppender(const zorDAOAppender&) = delete;
  zorDAOAppender& operator=(const zorDAOAppender&) = delete;

  /// False when the insert could not be prepared (reported): every row then fails.
  bool IsOpen() const { return m_insert != nullptr; }
  /// Value of the k-th named column in the row being made (as a long, a float, a double variant).
  void Int(int k, long v);
  void Single(int k, float v);
  void Double(int k, double v);
  /// Stores the row and starts the next one (every column unset again); false when a column was left
  /// unset.
  bool Append();
  /// Rows stored.
  long Appended() const { return m_appended; }

 private:
  struct Column {
    std::wstring name;
    zorado::AccessType type = zorado::AccessType::Unknown;
    int textSize = 255;
  };
  enum class Source : std::uint8_t { Int, Single, Double };
  void Set(int k, Source src, std::int64_t iv, double dv);
  bool Bind(int k, Source src, std::int64_t iv, double dv, std::string& err);

  zorDAODatabase* m_db = nullptr;
  std::string m_table;  // UTF-8
  std::vector<Column> m_columns;
  sqlite3_stmt* m_insert = nullptr;
  std::vector<char> m_set;  // per column: set in the row being made
  std::string m_error;      // first failed value of the row being made
  long m_appended = 0;
};
