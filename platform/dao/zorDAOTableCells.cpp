/*
 * Reads chosen columns of one table into two row-major arrays, one of numbers and one of content
 * codes. FetchRows is the reader behind both Fetch and FetchFile: it steps the query and lets
 * StoredCell judge each cell of a column the table has. FetchFile opens connections of its own,
 * asks Shares whether the table can be split by rowid, reads each span into a separate object and
 * joins them in order. TakeImage fills the same arrays from cells already in memory. Each path
 * sets m_names first, then m_kept through QueryColumn, then the cells, so Kept and Cell are for
 * use after one of them.
 */
#include "dao/zorDAOTableCells.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "dao/DaoText.h"
#include "winapi/TextCodec.h"
#include "winapi/Threads.h"

using zorado::AccessType;

namespace {

// What a cell of a column of the declared type holds, by the recordset's rules: a number of the
// column's kind, an empty cell (also any cell of a column that is neither number nor text), or no
// number (a text, a fraction in an integer column).
zorDAORecordset::CellContent StoredCell(sqlite3_stmt* st, int col, AccessType type, double& value) {
  value = 0.0;
  const int t = sqlite3_column_type(st, col);
  if (t == SQLITE_NULL) return zorDAORecordset::kEmpty;
  // A column without a known declared type is judged cell by cell from what the engine stored, so
  // its rows may differ in kind. A blob becomes Binary and ends in the default branch as an empty
  // cell.
  if (type == AccessType::Unknown)
    type = t == SQLITE_INTEGER ? AccessType::Long
           : t == SQLITE_FLOAT ? AccessType::Double
           : t == SQLITE_TEXT  ? AccessType::Memo
                               : AccessType::Binary;
  switch (type) {
    case AccessType::Long:
    case AccessType::Integer:
    case AccessType::Byte:
    case AccessType::Boolean: {
      bool exact = t == SQLITE_INTEGER;
      if (t == SQLITE_FLOAT) {
        const double d = sqlite3_column_double(st, col);
        // A whole number stored as a float still counts as an integer: 3.0 gives 3, while 2.5 is
        // no number. The bound 9.2e18 lies just under 2^63 (about 9.223e18), so the 64-bit read
        // below cannot overflow.
        exact = std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18;
      }
      if (!exact) return zorDAORecordset::kNoNumber;
      value = static_cast<double>(sqlite3_column_int64(st, col));
      return zorDAORecordset::kNumber;
    }
    case AccessType::Single:
    case AccessType::Double:
    case AccessType::Date:
      if (t != SQLITE_INTEGER && t != SQLITE_FLOAT) return zorDAORecordset::kNoNumber;
      value = sqlite3_column_double(st, col);
      return zorDAORecordset::kNumber;
    case AccessType::Text:
    case AccessType::Memo:
      return zorDAORecordset::kNoNumber;
    default:
      return zorDAORecordset::kEmpty;
  }
}

}  // namespace

zorDAOTableCells::zorDAOTableCells(const std::wstring& table, const std::vector<std::wstring>& columns)
    : m_table(table) {
  // "ID" goes in first because kIdColumn is fixed at position 0.
  m_keep.push_back(L"ID");
  m_keep.insert(m_keep.end(), columns.begin(), columns.end());
}

int zorDAOTableCells::QueryColumn(const wchar_t* name) const {
  // A null name is looked up as an empty one.
  const std::wstring key = zorado::Folded(name != nullptr ? name : L"");
  for (std::size_t c = 0; c < m_names.size(); ++c)
    if (zorado::Folded(m_names[c]) == key) return static_cast<int>(c);
  return -1;
}

// Compares the name exactly as the constructor got it, unlike QueryColumn, which folds both sides.
// The result is an index into m_keep, and so the column offset within a stored row, not the
// column's position in the query.
int zorDAOTableCells::Kept(const wchar_t* name) const {
  for (std::size_t k = 0; k < m_keep.size(); ++k)
    if (m_keep[k] == name) return m_kept[k] >= 0 ? static_cast<int>(k) : -1;
  return -1;
}

void zorDAOTableCells::Fetch(sqlite3* db) { FetchRows(db, nullptr); }

void zorDAOTableCells::TakeImage(const Image& image) {
  m_fetched = true;
  m_failed = false;
  // The same text FetchRows sets, so What reads alike whichever way the cells came.
  m_what = "select * from " + WideToUtf8(m_table) + " order by ID";
  m_names = image.names;
  m_kept.clear();
  for (const std::wstring& name : m_keep) m_kept.push_back(QueryColumn(name.c_str()));
  const std::size_t width = m_kept.size(), all = image.names.size();
  m_rows = image.rows;
  // Zeros, their pages brought in side by side first.
  AssignFresh(m_values, static_cast<std::size_t>(m_rows) * width);
  // Cells start as kNoCell, so the copy below can pass over a kept column that the image lacks.
  m_contents.assign(static_cast<std::size_t>(m_rows) * width, static_cast<std::uint8_t>(zorDAORecordset::kNoCell));
  constexpr long kChunk = 4096;
  // The row count is rounded up to whole chunks: 10000 rows make 3, the last holding rows 8192 to
  // 9999. Chunks write separate row ranges of arrays already at full size, so they need no lock.
  RunParallel(static_cast<int>((m_rows + kChunk - 1) / kChunk), 1, [&](int chunk) {
    const std::size_t first = static_cast<std::size_t>(chunk) * kChunk;
    const std::size_t last = std::min(static_cast<std::size_t>(m_rows), first + kChunk);
    for (std::size_t r = first; r < last; ++r)
      for (std::size_t k = 0; k < width; ++k) {
        if (m_kept[k] < 0) continue;
        // The image's rows are `all` cells wide, the kept ones `width`. With 5 image columns and 2
        // kept, row 2 of query column 3 is read at 13 and, as kept column 1, written at 5.
        const std::size_t from = r * all + static_cast<std::size_t>(m_kept[k]);
        m_values[r * width + k] = image.values[from];
        m_contents[r * width + k] = image.contents[from];
      }
  });
}

void zorDAOTableCells::FetchRows(sqlite3* db, const RowidRange* range) {
  m_fetched = true;
  m_failed = false;
  m_names.clear();
  m_kept.clear();
  m_values.clear();
  m_contents.clear();
  m_rows = 0;
  // The recordset's query for the table: its rows in the same order.
  m_what = "select * from " + WideToUtf8(m_table) + " order by ID";
  // m_what keeps the untranslated text for failure reports; the translated copy is what runs.
  std::string query = zorado::TranslateAccessSql(m_what);
  const std::size_t star = query.find('*');
  // The rowid is put before the star, as in the share query below, so both forms have one extra
  // leading column. That is why the table's columns are counted as one fewer and read at c + 1.
  query = query.substr(0, star) + "rowid, " + query.substr(star);
  // A share of a table keyed by its rowid: "ID" order is rowid order.
  if (range != nullptr)
    query = "select rowid, * from " + zorado::QuoteName(WideToUtf8(m_table)) + " where rowid >= " +
            std::to_string(range->first) + " and rowid <= " + std::to_string(range->last) + " order by rowid";
  sqlite3_stmt* st = nullptr;
  // The engine can report success and still give no statement when the text holds no SQL, so both
  // are tested.
  if (sqlite3_prepare_v2(db, query.c_str(), -1, &st, nullptr) != SQLITE_OK || st == nullptr) {
    m_message = st != nullptr ? "" : sqlite3_errmsg(db);
    if (m_message.empty()) m_message = "empty statement";
    sqlite3_finalize(st);
    m_failed = true;
    return;
  }
  const int n = sqlite3_column_count(st) - 1;
  std::vector<AccessType> types;
  for (int c = 0; c < n; ++c) {
    m_names.push_back(Utf8ToWide(sqlite3_column_name(st, c + 1)));
    types.push_back(zorado::AccessTypeOfDeclared(sqlite3_column_decltype(st, c + 1)));
  }
  // Needs m_names complete, as QueryColumn searches it.
  for (const std::wstring& name : m_keep) m_kept.push_back(QueryColumn(name.c_str()));
  const std::size_t width = m_kept.size();
  // Room for every row at once.
  std::size_t expected = 0;
  if (range != nullptr) {
    // An upper bound, since rowids in the span may be missing.
    expected = static_cast<std::size_t>(range->last - range->first + 1);
  } else {
    sqlite3_stmt* count = nullptr;
    const std::string rows = "select count(*) from " + zorado::QuoteName(WideToUtf8(m_table));
    // If the count fails, expected stays 0 and the arrays simply grow as rows arrive.
    if (sqlite3_prepare_v2(db, rows.c_str(), -1, &count, nullptr) == SQLITE_OK && sqlite3_step(count) == SQLITE_ROW)
      expected = static_cast<std::size_t>(std::max<sqlite3_int64>(sqlite3_column_int64(count, 0), 0));
    sqlite3_finalize(count);
  }
  m_values.reserve(expected * width);
  m_contents.reserve(expected * width);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    for (std::size_t k = 0; k < width; ++k) {
      double value = 0.0;
      const int c = m_kept[k];
      const Content content = c < 0 ? zorDAORecordset::kNoCell : StoredCell(st, c + 1, types[c], value);
      m_values.push_back(value);
      m_contents.push_back(static_cast<std::uint8_t>(content));
    }
    ++m_rows;
  }
  // The loop ends on any code but a row, so an error midway is told from the end of the table
  // here. The message is copied before the statement is finalized, because later calls on the
  // connection may replace it.
  if (rc != SQLITE_DONE) {
    m_failed = true;
    m_message = sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
}

std::string zorDAOTableCells::FileOf(sqlite3* db) {
  const char* file = db != nullptr ? sqlite3_db_filename(db, "main") : nullptr;
  // Inside an open transaction autocommit is 0, and another connection would not see its
  // uncommitted rows. The empty name then makes FetchFile return false at once.
  return file == nullptr || sqlite3_get_autocommit(db) == 0 ? std::string() : std::string(file);
}

namespace {

sqlite3* OpenToRead(const std::string& file) {
  sqlite3* db = nullptr;
  // The connection is used by one thread and closed by it.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    // A failed open can still hand back a handle, which has to be closed; closing null does
    // nothing.
    sqlite3_close_v2(db);
    return nullptr;
  }
  // Waits up to 10 seconds for a lock held by another connection instead of failing at once.
  sqlite3_busy_timeout(db, 10000);
  return db;
}

// Whether the table's "ID" is its rowid: the one key column, declared INTEGER.
bool IdIsRowid(sqlite3* db, const std::string& table) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "select name, type, pk from pragma_table_info(?1)", -1, &st, nullptr) != SQLITE_OK)
    return false;
  sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  int keys = 0;
  bool id = false;
  while (sqlite3_step(st) == SQLITE_ROW) {
    // The pk field is 0 for a column outside the key, otherwise its place in the key counted from
    // 1.
    if (sqlite3_column_int(st, 2) == 0) continue;
    ++keys;
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    id = name != nullptr && type != nullptr && sqlite3_stricmp(name, "ID") == 0 && sqlite3_stricmp(type, "INTEGER") == 0;
  }
  sqlite3_finalize(st);
  // `id` describes the last key column seen, so it means something only when there is exactly one.
  return keys == 1 && id;
}

}  // namespace

std::vector<zorDAOTableCells::RowidRange> zorDAOTableCells::Shares(sqlite3* db, int parts) const {
  std::vector<RowidRange> shares;
  const std::string table = WideToUtf8(m_table);
  if (parts < 2 || !IdIsRowid(db, table)) return shares;
  // Each on its own, so that the engine answers from the ends and the page counts of the tree.
  const std::string from = " from " + zorado::QuoteName(table);
  sqlite3_int64 first = 0, last = -1, rows = 0;
  bool known = true;
  for (auto [sql, into] : {std::pair{"select min(rowid)", &first}, std::pair{"select max(rowid)", &last},
                           std::pair{"select count(*)", &rows}}) {
    sqlite3_stmt* st = nullptr;
    // After one failure the remaining queries are skipped, and finalizing their null statements
    // does nothing. On an empty table min(rowid) is NULL, not an integer, so no shares are made.
    known = known && sqlite3_prepare_v2(db, (sql + from).c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_INTEGER;
    if (known) *into = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  // Each part must be worth kShareRows rows: 40000 rows asked for in 4 parts give 40000 / 16384 =
  // 2.
  const sqlite3_int64 n = std::min<sqlite3_int64>(parts, rows / kShareRows);
  // Equal spans of rowids, when they run without large gaps.
  if (known && n >= 2 && last >= first && last - first < 2 * rows) {
    // Rounded so that n spans reach the end: rowids 1 to 100000 in 4 parts give a span of 25000,
    // the last being 75001 to 100000.
    const sqlite3_int64 span = (last - first) / n + 1;
    for (sqlite3_int64 lo = first;; lo += span) {
      // Comparing the distance left, rather than lo + span, keeps the sum from passing the largest
      // rowid.
      const sqlite3_int64 hi = last - lo < span ? last : lo + span - 1;
      shares.push_back({lo, hi});
      if (hi == last) break;
    }
  }
  return shares;
}

bool zorDAOTableCells::FetchFile(const std::string& file, int parts) {
  if (file.empty()) return false;
  sqlite3* own = OpenToRead(file);
  if (own == nullptr) return false;
  const std::vector<RowidRange> shares = Shares(own, parts);
  if (shares.size() < 2) {
    Fetch(own);
    sqlite3_close_v2(own);
  } else {
    // Each share on a connection of its own, the rows put together in rowid order.
    std::vector<zorDAOTableCells> pieces(shares.size(), zorDAOTableCells(m_table, {}));
    // The list is copied whole, as it already has "ID" in front and the constructor would add
    // another.
    for (zorDAOTableCells& p : pieces) p.m_keep = m_keep;
    RunParallel(static_cast<int>(shares.size()), 1, [&](int k) {
      zorDAOTableCells& p = pieces[static_cast<std::size_t>(k)];
      // The first share reuses the connection that worked out the spans; the others open and close
      // their own.
      sqlite3* db = k == 0 ? own : OpenToRead(file);
      if (db == nullptr) {
        p.m_fetched = p.m_failed = true;
        return;
      }
      p.FetchRows(db, &shares[static_cast<std::size_t>(k)]);
      if (db != own) sqlite3_close_v2(db);
    }, static_cast<int>(shares.size()));
    // Closed after the parallel run, as the first share reads on it.
    sqlite3_close_v2(own);
    *this = std::move(pieces[0]);
    for (std::size_t k = 1; k < pieces.size() && !m_failed; ++k) {
      const zorDAOTableCells& p = pieces[k];
      // Different column names mean the table changed between the connections' reads, and the kept
      // positions would no longer agree.
      if (p.m_failed || p.m_names != m_names) {
        m_failed = true;
        break;
      }
      // Rows lie whole one after another and the shares ascend by rowid, so appending keeps the
      // "ID" order.
      m_values.insert(m_values.end(), p.m_values.begin(), p.m_values.end());
      m_contents.insert(m_contents.end(), p.m_contents.begin(), p.m_contents.end());
      m_rows += p.m_rows;
    }
  }
  if (!m_failed) return true;
  // Fetched goes back to false, so a failed file read does not pass for a finished one.
  m_fetched = false;
  return false;
}
