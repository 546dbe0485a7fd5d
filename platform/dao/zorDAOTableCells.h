#pragma once
// Chosen columns of a whole table fetched at once, as a recordset on "select * from <table> order by
// ID" would give their cells (zorDAORecordset::GetCellContent), without a store of every cell.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dao/zorDAORecordset.h"
#include "winapi/Threads.h"

struct sqlite3;

class zorDAOTableCells {
 public:
  using Content = zorDAORecordset::CellContent;

  /// Names the table and the columns to keep ("ID" is always kept).
  zorDAOTableCells(const std::wstring& table, const std::vector<std::wstring>& columns);

  /// Every column of a table's rows as a fetch would give them, made without a read (zorDAORowsImage):
  /// the query's columns and their cells, row-major.
  struct Image {
    std::wstring table;
    std::vector<std::wstring> names;
    std::vector<double> values;
    std::vector<std::uint8_t> contents;
    long rows = 0;
  };
  /// The kept columns of an image of the table, taken as fetched.
  void TakeImage(const Image& image);

  /// Reads every row on the connection; touches nothing else, so it may run on any thread with a
  /// connection of its own. A failure is kept as the recordset would report it (What, Message).
  void Fetch(sqlite3* db);
  /// File of the connection for FetchFile: "" for a database in memory or with writes pending.
  static std::string FileOf(sqlite3* db);
  /// Fetch on a read-only connection of its own to the file, opened and closed by this call (so
  /// without the engine's locking); false, with nothing kept, when that connection cannot be opened
  /// or the read fails. With parts > 1 a table keyed by an INTEGER "ID" of more than kShareRows rows a
  /// part is read in up to `parts` spans of IDs side by side, each on a connection of its own.
  bool FetchFile(const std::string& file, int parts = 1);
  static constexpr long kShareRows = 16384;
  /// Spans FetchFile(file, parts) would read the table in, asked on a connection to that file.
  int ShareCount(sqlite3* db, int parts) const { return static_cast<int>(Shares(db, parts).size()); }
  bool Fetched() const { return m_fetched; }
  bool Failed() const { return m_failed; }
  /// The query as the recordset names it in a failure, and the engine's message.
  const std::string& What() const { return m_what; }
  const std::string& Message() const { return m_message; }

  /// Position of a column among the query's columns (any case, the first of equal names), -1 none.
  int QueryColumn(const wchar_t* name) const;
  /// Position of a kept column (as named to the constructor; kIdColumn for "ID"), -1 when the table
  /// lacks it.
  int Kept(const wchar_t* name) const;
  static constexpr int kIdColumn = 0;
  long RowCount() const { return m_rows; }
  /// Cell of a kept column in a row (positions as Kept gives them).
  Content Cell(long row, int kept, double& value) const {
    const std::size_t at = static_cast<std::size_t>(row) * m_kept.size() + static_cast<std::size_t>(kept);
    value = m_values[at];
    return static_cast<Content>(m_contents[at]);
  }

 private:
  struct RowidRange {
    long long first, last;
  };
  void FetchRows(sqlite3* db, const RowidRange* range);
  std::vector<RowidRange> Shares(sqlite3* db, int parts) const;

  std::wstring m_table;
  std::vector<std::wstring> m_keep;      // names asked, "ID" first
  std::vector<std::wstring> m_names;     // the query's columns
  std::vector<int> m_kept;                                // query column of each kept name, -1 absent
  std::vector<double, UnmadeItems<double>> m_values;           // row-major, m_kept.size() per row
  std::vector<std::uint8_t, UnmadeItems<std::uint8_t>> m_contents;  // the same
  long m_rows = 0;
  bool m_fetched = false, m_failed = false;
  std::string m_what, m_message;
};
