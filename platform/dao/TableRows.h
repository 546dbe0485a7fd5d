#pragma once
// The rows of a whole table in "ID" order with Rows' values and reports, fetched at once for the
// columns a reader names: several tables can be fetched side by side, then read in turn.
#include <initializer_list>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "classlib/CString.h"
#include "dao/DbRows.h"
#include "dao/zorDAOTableCells.h"

class zorDAODatabase;

namespace dbrows {

/// As Rows(db, Ordered(table), table) for the reads of the named columns by position: the same
/// rows, values and reports (a failed query, repeated IDs, missing columns, bad cells). Fetch may
/// run beforehand on another thread; the reports are made by Open, the checks and the reads.
class TableRows {
 public:
  TableRows(const wchar_t* table, std::initializer_list<const wchar_t*> columns);
  TableRows(const TableRows&) = delete;
  TableRows& operator=(const TableRows&) = delete;

  ~TableRows();

  /// Starts the fetch on a thread and a connection of its own to db's file when the process has
  /// threads to spare; Open waits for it, or fetches on db what it could not fetch.
  void FetchAhead(zorDAODatabase& db);
  /// Fetches (or waits for the fetch), then reports as Rows' constructor does.
  void Open(zorDAODatabase& db);
  /// The table's rows as its writer stored them (zorDAORowsImage), taken as fetched: nothing is read.
  void TakeImage(const zorDAOTableCells::Image& image);

  bool Eof() const { return m_refused || !m_open || m_pos >= static_cast<long>(m_rows.size()); }
  void Next() {
    if (!Eof()) ++m_pos;
  }
  void First() { m_pos = 0; }
  long Count() const { return m_open ? static_cast<long>(m_rows.size()) : 0; }

  /// Position of a named column for the reads below (-1 when the table lacks it).
  int Column(const wchar_t* column) const { return m_cells.Kept(column); }
  int Int(int index, const wchar_t* column);
  int Ref(int index, const wchar_t* column);
  double Dbl(int index, const wchar_t* column);
  /// "ID" of the current row (0 when it holds none).
  long RowId() const;
  bool NeedColumns(std::initializer_list<const wchar_t*> columns, const wchar_t* db);
  bool ConsecutiveIds(const wchar_t* db);
  /// Reports a cell of the current row once per column: table, row ID, column, then what.
  void ReportCell(const wchar_t* column, const wchar_t* what);

  /// Reads of row `pos` (the row Next() reaches after pos steps from First()) that report nothing and
  /// change nothing, so any thread may make them: true with the value Dbl, Int or Ref would read
  /// without a report; false where they would report (or the row is not there).
  bool QuietDbl(long pos, int index, double& value) const;
  bool QuietInt(long pos, int index, int& value) const;
  bool QuietRef(long pos, int index, int& value) const;

 private:
  bool NumberAt(int index, const wchar_t* column, double& value, const wchar_t* readAs);
  void MarkDuplicates();
  CString m_table;
  zorDAOTableCells m_cells;
  std::thread m_fetch;
  std::vector<long> m_rows;  // fetched rows read, those repeating an earlier "ID" left out
  std::set<std::wstring> m_reported;
  long m_pos = 0;
  bool m_open = false, m_refused = false;
};

/// The checks of MeshRows.h on a TableRows.
bool UsableMeshTable(TableRows& rs, std::initializer_list<const wchar_t*> columns);
bool ReadNodeColumns(TableRows& rs, const wchar_t* table, int row, const wchar_t* const* columns, const int* positions,
                     int count, int listSize, std::vector<int>& nodes);

}  // namespace dbrows
