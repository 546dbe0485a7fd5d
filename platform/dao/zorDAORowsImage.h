#pragma once
// The cells a fetch of a table would give (zorDAOTableCells) for rows a writer appends to it, made
// while they are appended rather than read back.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "dao/AccessSql.h"
#include "dao/zorDAOTableCells.h"

class zorDAODatabase;

/// Rows appended to a table that was empty, each value converted and stored as zorDAOAppender stores
/// it (columns not named hold their defaults, "ID" counts on from the table's sequence), as cells of
/// every column. Holds nothing (Usable false) for a table with rows, an "ID" that is not its integer
/// key, or a named column that is not a number column.
class zorDAORowsImage {
 public:
  /// Reads the table's columns, defaults and sequence on db, before any row is appended.
  bool Start(zorDAODatabase* db, const wchar_t* table, std::initializer_list<const wchar_t*> columns);
  bool Usable() const { return m_usable; }
  /// Room for `rows` more rows.
  void Reserve(long rows);
  /// Values of the named columns by position, as zorDAOAppender takes them; End takes the row.
  void Begin() { m_next = 0; }
  void Int(long v) { Put(v, false); }
  void Single(float v) { Put(v, true); }
  void Double(double v) { Put(v, true); }
  void End();
  /// The values of one row of AppendRows, in column order as Int, Single and Double take them.
  class RowValues {
   public:
    void Int(long v) { Put(v, false); }
    void Single(float v) { Put(v, true); }
    void Double(double v) { Put(v, true); }

   private:
    friend class zorDAORowsImage;
    void Put(double v, bool real) {
      if (m_next < m_size) {
        m_row[m_next] = v;
        m_real[m_next] = real;
      }
      ++m_next;
    }
    double* m_row = nullptr;
    char* m_real = nullptr;
    int m_size = 0, m_next = 0;
  };
  /// Takes `count` rows, row r made by make(r, values), as Begin .. End take them one by one; the rows
  /// are converted side by side on up to `threads` threads (0: ProcessThreadCount()).
  void AppendRows(long count, const std::function<void(long, RowValues&)>& make, int threads = 0);
  /// The rows taken, as fetched cells of every column (nothing when not usable).
  const zorDAOTableCells::Image& Image() const { return m_image; }
  /// The rows taken, handed over without a copy; nothing is held (Usable false) after.
  zorDAOTableCells::Image TakeImage() {
    m_usable = false;
    return std::move(m_image);
  }

 private:
  void Put(double v, bool real);
  // Row `at` (room made) from the named columns' values; false when the appender would refuse one.
  bool Fill(std::size_t at, long long id, const double* row, const char* real);
  bool m_usable = false;
  std::vector<int> m_position;                // query column of each named column
  std::vector<zorado::AccessType> m_type;     // its declared kind
  std::vector<double> m_defaultValue;         // a row of defaults, every column
  std::vector<std::uint8_t> m_defaultContent;
  int m_id = -1;                              // query column of "ID"
  long long m_nextId = 1;
  std::vector<double> m_row;                  // named columns of the row being made
  std::vector<char> m_real;
  int m_next = 0;
  zorDAOTableCells::Image m_image;
};
