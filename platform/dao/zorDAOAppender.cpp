/*
 * Inserts many rows into one table, converting each value to the declared type of its column.
 * Values set for a row go through Convert into m_cells, Append closes the row, and a full group is
 * stored by Flush through StoreTaken. A full group goes in by a single "insert ... select" that
 * reads the cells in place through the virtual table AppenderRows; other rows, and those of a
 * refused group, are bound and inserted one at a time. AppendRows can convert on several threads,
 * but it stores on the calling one. Failures are passed to the database's Fail, and rows still
 * held are stored by the destructor.
 */
#include "dao/zorDAOAppender.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "dao/DaoText.h"
#include "dao/zorDAODatabase.h"
#include "winapi/TextCodec.h"
#include "winapi/Threads.h"

using zorado::AccessType;
using zorado::Folded;
using zorado::QuoteName;
using zorado::ShortestText;

namespace {

constexpr const char* kRowsTable = "zorado_appender_rows";
// sqlite3_bind_pointer and sqlite3_value_pointer must be given the same type name, otherwise the
// reader gets null.
constexpr const char* kRowsPointer = "zorDAOAppender";

}  // namespace

// The rows taken by an appender as a table of the connection: rows 0 .. n-1 of the appender at src,
// columns c0 .. in the order named.
struct AppenderRows {
  static constexpr int kColumns = 256;  // wider tables store their rows one by one
  struct Cursor {
    // Must stay the first member: SQLite hands back the address of base, which is cast to Cursor.
    sqlite3_vtab_cursor base;
    const zorDAOAppender* from;
    sqlite3_int64 count, at;
  };

  // Declares c0 to c255 and then src and n, whose indexes are therefore kColumns and kColumns + 1,
  // as BestIndex expects. A narrower target table leaves the upper columns unused.
  static int Connect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** out, char**) {
    std::string schema = "create table x(";
    for (int k = 0; k < kColumns; ++k) schema += "c" + std::to_string(k) + ",";
    schema += "src hidden, n hidden)";
    const int rc = sqlite3_declare_vtab(db, schema.c_str());
    if (rc != SQLITE_OK) return rc;
    *out = static_cast<sqlite3_vtab*>(sqlite3_malloc(sizeof(sqlite3_vtab)));
    if (!*out) return SQLITE_NOMEM;
    std::memset(*out, 0, sizeof(sqlite3_vtab));
    return SQLITE_OK;
  }
  static int Disconnect(sqlite3_vtab* t) {
    sqlite3_free(t);
    return SQLITE_OK;
  }
  // Only with both src and n given.
  static int BestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
    int src = -1, n = -1;
    for (int i = 0; i < info->nConstraint; ++i) {
      const auto& c = info->aConstraint[i];
      if (!c.usable || c.op != SQLITE_INDEX_CONSTRAINT_EQ) continue;
      if (c.iColumn == kColumns) src = i;
      else if (c.iColumn == kColumns + 1) n = i;
    }
    // SQLITE_CONSTRAINT tells the planner that this plan can't be used, so Filter isn't run
    // without its two arguments.
    if (src < 0 || n < 0) return SQLITE_CONSTRAINT;
    // The argvIndex values fix the order in which Filter receives its arguments: src, then n. Omit
    // matters as well: Column gives null for both hidden columns, so a second check of the
    // equalities by SQLite would drop every row.
    info->aConstraintUsage[src].argvIndex = 1;
    info->aConstraintUsage[src].omit = 1;
    info->aConstraintUsage[n].argvIndex = 2;
    info->aConstraintUsage[n].omit = 1;
    info->estimatedCost = 1;
    info->estimatedRows = 64;
    return SQLITE_OK;
  }
  static int Open(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
    auto* c = static_cast<Cursor*>(sqlite3_malloc(sizeof(Cursor)));
    if (!c) return SQLITE_NOMEM;
    std::memset(c, 0, sizeof(Cursor));
    *out = &c->base;
    return SQLITE_OK;
  }
  static int Close(sqlite3_vtab_cursor* c) {
    sqlite3_free(c);
    return SQLITE_OK;
  }
  static int Filter(sqlite3_vtab_cursor* base, int, const char*, int argc, sqlite3_value** argv) {
    auto* c = reinterpret_cast<Cursor*>(base);
    // A value that wasn't bound as a pointer of this type yields null, and the scan is then empty.
    c->from = argc == 2 ? static_cast<const zorDAOAppender*>(sqlite3_value_pointer(argv[0], kRowsPointer)) : nullptr;
    c->count = 0;
    c->at = 0;
    if (!c->from || c->from->m_columns.empty()) return SQLITE_OK;
    const sqlite3_int64 held = static_cast<sqlite3_int64>(c->from->m_fromRows);
    // The asked count is held to the rows StoreTaken has lent out, so the cursor can't run beyond
    // the cells. StoreTaken sets that number back to 0 when it is done.
    c->count = std::clamp<sqlite3_int64>(sqlite3_value_int64(argv[1]), 0, held);
    return SQLITE_OK;
  }
  static int Next(sqlite3_vtab_cursor* base) {
    ++reinterpret_cast<Cursor*>(base)->at;
    return SQLITE_OK;
  }
  static int Eof(sqlite3_vtab_cursor* base) {
    const auto* c = reinterpret_cast<Cursor*>(base);
    return c->at >= c->count;
  }
  static int Column(sqlite3_vtab_cursor* base, sqlite3_context* ctx, int k) {
    const auto* c = reinterpret_cast<Cursor*>(base);
    const zorDAOAppender& a = *c->from;
    const std::size_t n = a.m_columns.size();
    if (k < 0 || static_cast<std::size_t>(k) >= n) {
      sqlite3_result_null(ctx);
      return SQLITE_OK;
    }
    // Cells lie row after row: with 3 columns, row 2 and column 1 are at 2 * 3 + 1 = 7.
    const zorDAOAppender::Cell& cell = a.m_from[static_cast<std::size_t>(c->at) * n + static_cast<std::size_t>(k)];
    if (cell.kind == zorDAOAppender::Cell::Int) {
      sqlite3_result_int64(ctx, cell.i);
    } else if (cell.kind == zorDAOAppender::Cell::Real) {
      sqlite3_result_double(ctx, cell.d);
    } else {
      const std::string& text = a.m_texts[static_cast<std::size_t>(cell.i)];
      // SQLITE_STATIC makes no copy, so m_texts must not change while the statement runs; Flush
      // drops the texts only after storing.
      sqlite3_result_text(ctx, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return SQLITE_OK;
  }
  static int Rowid(sqlite3_vtab_cursor* base, sqlite3_int64* id) {
    *id = reinterpret_cast<Cursor*>(base)->at + 1;
    return SQLITE_OK;
  }
};

// SQLite keeps the address of the module rather than a copy, hence the static object shared by all
// connections.
void RegisterAppenderRows(sqlite3* db) {
  // No create or destroy: a table of every connection that registers it, never in the file.
  static const sqlite3_module module = [] {
    sqlite3_module m{};
    m.xConnect = AppenderRows::Connect;
    m.xBestIndex = AppenderRows::BestIndex;
    m.xDisconnect = AppenderRows::Disconnect;
    m.xOpen = AppenderRows::Open;
    m.xClose = AppenderRows::Close;
    m.xFilter = AppenderRows::Filter;
    m.xNext = AppenderRows::Next;
    m.xEof = AppenderRows::Eof;
    m.xColumn = AppenderRows::Column;
    m.xRowid = AppenderRows::Rowid;
    return m;
  }();
  if (db) sqlite3_create_module(db, kRowsTable, &module, nullptr);
}

// On a failure the constructor returns before the insert is prepared, and each later Append then
// reports and returns false. The order of the columns named here gives the positions k used when
// setting values.
zorDAOAppender::zorDAOAppender(zorDAODatabase* db, const wchar_t* table,
                               std::initializer_list<const wchar_t*> columns)
    : m_db(db), m_table(WideToUtf8(table ? table : L"")) {
  if (!m_db || !m_db->IsOpen()) {
    if (m_db) m_db->Fail("insert into " + m_table, "database not open");
    return;
  }
  m_db->SettleOthers();
  sqlite3* h = m_db->Handle();
  // Declared types of the table's columns, the first of equal names (any case) taken.
  const std::string probe = "select * from " + QuoteName(m_table);
  sqlite3_stmt* st = nullptr;
  // The query is prepared for its column names and types and is never stepped, so no row is read.
  if (sqlite3_prepare_v2(h, probe.c_str(), -1, &st, nullptr) != SQLITE_OK || !st) {
    m_db->Fail(probe, sqlite3_errmsg(h));
    sqlite3_finalize(st);
    return;
  }
  for (const wchar_t* wanted : columns) {
    const std::wstring key = Folded(wanted ? wanted : L"");
    int found = -1;
    for (int c = 0, n = sqlite3_column_count(st); c < n && found < 0; ++c)
      if (Folded(Utf8ToWide(sqlite3_column_name(st, c))) == key) found = c;
    if (found < 0) {
      m_db->Fail("insert into " + m_table, "no column " + WideToUtf8(wanted ? wanted : L""));
      sqlite3_finalize(st);
      // Drops the columns found so far: every position is then out of range, and Flush finds
      // nothing to store.
      m_columns.clear();
      return;
    }
    Column col;
    col.name = Utf8ToWide(sqlite3_column_name(st, found));
    col.type = zorado::AccessTypeOfDeclared(sqlite3_column_decltype(st, found), &col.textSize);
    m_columns.push_back(std::move(col));
  }
  sqlite3_finalize(st);
  if (m_columns.empty()) {
    m_db->Fail("insert into " + m_table, "no column named");
    return;
  }
  m_insert = Prepare();
  if (!m_insert) return;
  // 64 rows a statement, fewer for tables of more than 15 columns (the groups bound values once).
  m_groupRows = std::max(1, std::min(64, 999 / static_cast<int>(m_columns.size())));
  m_set.assign(m_columns.size(), 0);
  // Room for one group: 20 columns give 999 / 20 = 49 rows and 980 cells, while a table of over
  // 999 columns still gets one row.
  m_cells.resize(static_cast<std::size_t>(m_groupRows) * m_columns.size());
}

// Makes the statement for a single row, such as "insert into "t" ("a","b") values (?,?)"; the
// appender owns it until its destructor. The text passed to Fail is cut to 200 characters, since a
// wide table makes it long.
sqlite3_stmt* zorDAOAppender::Prepare() {
  std::string names, marks;
  for (std::size_t k = 0; k < m_columns.size(); ++k) {
    names += (k ? "," : "") + QuoteName(WideToUtf8(m_columns[k].name));
    marks += k ? ",?" : "?";
  }
  const std::string sql = "insert into " + QuoteName(m_table) + " (" + names + ") values (" + marks + ")";
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(m_db->Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    m_db->Fail(sql.substr(0, 200), sqlite3_errmsg(m_db->Handle()));
    sqlite3_finalize(st);
    return nullptr;
  }
  return st;
}

// A full group by one statement, read from the cells; null where the connection cannot read them (the
// rows are then stored one by one).
sqlite3_stmt* zorDAOAppender::PrepareSelect() {
  // Tried once per appender: after a failure m_select stays null, and later groups don't prepare
  // the statement again.
  if (m_selectTried) return m_select;
  m_selectTried = true;
  if (m_columns.size() > static_cast<std::size_t>(AppenderRows::kColumns)) return nullptr;
  std::string names, values;
  for (std::size_t k = 0; k < m_columns.size(); ++k) {
    names += (k ? "," : "") + QuoteName(WideToUtf8(m_columns[k].name));
    values += (k ? ",c" : "c") + std::to_string(k);
  }
  const std::string sql = "insert into " + QuoteName(m_table) + " (" + names + ") select " + values + " from " +
                          kRowsTable + " where src = ?1 and n = ?2";
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(m_db->Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    // Not reported, because StoreTaken goes on to insert the rows one by one.
    sqlite3_finalize(st);
    return nullptr;
  }
  m_select = st;
  return m_select;
}

// False when the group stored nothing.
bool zorDAOAppender::StoreGroup(std::size_t rows) {
  sqlite3_stmt* st = PrepareSelect();
  if (!st) return false;
  // The null destructor leaves the appender owned by its user; Filter gets the pointer back and
  // reads the cells through m_from.
  sqlite3_bind_pointer(st, 1, this, kRowsPointer, nullptr);
  sqlite3_bind_int64(st, 2, static_cast<sqlite3_int64>(rows));
  const int rc = sqlite3_step(st);
  sqlite3_reset(st);
  // The error isn't reported here: the single inserts that follow meet it again and name it for
  // the rows concerned.
  if (rc != SQLITE_DONE) return false;
  m_appended += static_cast<long>(rows);
  return true;
}

// Flush needs the database object, which must therefore outlive an appender that holds rows. Its
// result is lost here, so a caller who has to know calls Flush first. A row set but not appended
// isn't stored.
zorDAOAppender::~zorDAOAppender() {
  Flush();
  if (m_select) sqlite3_finalize(m_select);
  if (m_insert) sqlite3_finalize(m_insert);
}

void zorDAOAppender::SetOther(int k, Source src, std::int64_t iv, double dv) {
  std::string err;
  if (k < 0 || k >= static_cast<int>(m_columns.size())) {
    err = "column position " + std::to_string(k) + " out of range";
  } else if (Convert(k, src, iv, dv, m_cells[m_taken * m_columns.size() + static_cast<std::size_t>(k)], err)) {
    // Counts a column only the first time it is set in a row; a second value just replaces the
    // cell. Append compares this count with the number of columns.
    m_setCount += m_set[static_cast<std::size_t>(k)] == 0;
    m_set[static_cast<std::size_t>(k)] = 1;
    return;
  } else {
    err = WideToUtf8(m_columns[static_cast<std::size_t>(k)].name) + ": " + err;
  }
  // Only the first error of a row is kept, and Append reports it.
  if (m_error.empty()) m_error = err;
}

// The conversions of zorDAORecordset::SetFieldValue for a long, float or double variant.
bool zorDAOAppender::Convert(int k, Source src, std::int64_t iv, double dv, Cell& out, std::string& err) {
  const Column& col = m_columns[static_cast<std::size_t>(k)];
  AccessType type = col.type;
  if (type == AccessType::Unknown || type == AccessType::Binary)
    type = src == Source::Int ? AccessType::Long : AccessType::Double;
  if (type == AccessType::Text || type == AccessType::Memo) {
    // A float is written from its own type: 0.1f widened to double would need the digits
    // 0.10000000149011612 to be exact, where 0.1 is enough for a float.
    const std::wstring text = src == Source::Int      ? std::to_wstring(iv)
                              : src == Source::Single ? ShortestText(static_cast<float>(dv))
                                                      : ShortestText(dv);
    if (type == AccessType::Text && static_cast<int>(text.size()) > col.textSize) {
      err = "text of " + std::to_string(text.size()) + " characters does not fit TEXT(" +
            std::to_string(col.textSize) + ")";
      return false;
    }
    out.kind = Cell::Text;
    // A text cell holds its index in m_texts. This list is shared by all rows, which is why
    // AppendRows converts side by side only without text columns.
    out.i = static_cast<std::int64_t>(m_texts.size());
    m_texts.push_back(WideToUtf8(text));
    return true;
  }
  if (type == AccessType::Single || type == AccessType::Double || type == AccessType::Date) {
    double d = src == Source::Int ? static_cast<double>(iv) : dv;
    // Narrowed as the column would hold it: 0.1 becomes 0.10000000149011612 when kept as a double.
    if (type == AccessType::Single) d = static_cast<float>(d);
    out.kind = Cell::Real;
    out.d = d;
    return true;
  }
  // Integer columns: reals rounded to the nearest integer, halves to even.
  if (!zorado::IntegerForColumn(type, src != Source::Int, dv, iv, err)) return false;
  out.kind = Cell::Int;
  out.i = iv;
  return true;
}

// Closes the row being made, which needs a value for every column. False can also concern earlier
// rows, as the row that fills a group returns the result of storing all of it.
bool zorDAOAppender::Append() {
  if (!m_insert) {
    if (m_db) m_db->Fail("insert into " + m_table, "the insert could not be prepared");
    return false;
  }
  if (m_error.empty() && m_setCount < m_set.size())
    for (std::size_t k = 0; k < m_set.size() && m_error.empty(); ++k)
      if (!m_set[k]) m_error = WideToUtf8(m_columns[k].name) + ": not set";
  // Cleared before the error is looked at, so that the next row starts fresh after a refused one.
  // As m_taken doesn't advance then, the next row overwrites the refused row's cells.
  std::fill(m_set.begin(), m_set.end(), 0);
  m_setCount = 0;
  if (!m_error.empty()) {
    std::string err;
    err.swap(m_error);
    m_db->Fail("insert into " + m_table, err);
    return false;
  }
  if (++m_taken >= static_cast<std::size_t>(m_groupRows)) return Flush();
  return true;
}

// Here first is the parameter of the row's first column, counted from 1 as SQLite does. Cells come
// from m_from, so this works only inside StoreTaken.
void zorDAOAppender::BindRow(sqlite3_stmt* st, int first, std::size_t row) const {
  const std::size_t n = m_columns.size();
  for (std::size_t k = 0; k < n; ++k) {
    const Cell& c = m_from[row * n + k];
    const int param = first + static_cast<int>(k);
    if (c.kind == Cell::Int) {
      sqlite3_bind_int64(st, param, c.i);
    } else if (c.kind == Cell::Real) {
      sqlite3_bind_double(st, param, c.d);
    } else {
      const std::string& text = m_texts[static_cast<std::size_t>(c.i)];
      sqlite3_bind_text(st, param, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
  }
}

// Every parameter is bound afresh for each step; texts bound in place are let go before they are freed.
void zorDAOAppender::Reset(sqlite3_stmt* st) const {
  sqlite3_reset(st);
  // Numbers are held by value in the bindings and can stay; only texts point into m_texts.
  if (!m_texts.empty()) sqlite3_clear_bindings(st);
}

bool zorDAOAppender::StoreOne(std::size_t row) {
  BindRow(m_insert, 1, row);
  const int rc = sqlite3_step(m_insert);
  Reset(m_insert);
  if (rc != SQLITE_DONE) {
    m_db->Fail("insert into " + m_table, sqlite3_errmsg(m_db->Handle()));
    return false;
  }
  ++m_appended;
  return true;
}

bool zorDAOAppender::Flush() {
  const std::size_t n = m_columns.size();
  const std::size_t rows = n == 0 ? 0 : m_taken;
  if (rows == 0) return true;
  // The rows go; a row being made moves to the first place with its texts.
  auto drop = [this, n] {
    // With 3 rows of 4 columns taken, cells 12 to 15 move to 0 to 3, and a text at index 5 may
    // become index 0 of the new list. After a full group m_setCount is 0, so the loop doesn't run
    // and nothing past the end of m_cells is read.
    std::vector<std::string> texts;
    for (std::size_t k = 0; k < n && m_setCount > 0; ++k) {
      Cell c = m_cells[m_taken * n + k];
      if (m_set[k] && c.kind == Cell::Text) {
        texts.push_back(std::move(m_texts[static_cast<std::size_t>(c.i)]));
        c.i = static_cast<std::int64_t>(texts.size() - 1);
      }
      m_cells[k] = c;
    }
    m_texts.swap(texts);
    m_taken = 0;
  };
  if (!m_db->IsOpen()) {
    m_db->Fail("insert into " + m_table, std::to_string(rows) + " rows not stored: database not open");
    // The rows are given up on failure too; another Flush won't try them again.
    drop();
    return false;
  }
  const bool ok = StoreTaken(m_cells.data(), rows);
  drop();
  return ok;
}

// Rows of an open database from `from`: a full group by one statement, else one by one.
bool zorDAOAppender::StoreTaken(const Cell* from, std::size_t rows) {
  if (!m_db->BeginWrite()) return false;
  // Both ways of storing read from here: Column for the group statement and BindRow for single
  // rows. The cells may be m_cells or a piece made by AppendRows.
  m_from = from;
  m_fromRows = rows;
  // StoreOne stands before "&& ok" in the loop below, so a refused row doesn't keep the following
  // ones from being tried.
  bool ok = true;
  bool stored = false;
  // A refused group stored nothing: its rows are stored one by one, the refused ones reported.
  if (rows == static_cast<std::size_t>(m_groupRows) && m_groupRows > 1) stored = StoreGroup(rows);
  if (!stored)
    for (std::size_t r = 0; r < rows; ++r) ok = StoreOne(r) && ok;
  m_from = nullptr;
  m_fromRows = 0;
  return ok;
}

// As Set, into a row of its own; a value that fails marks the row.
void zorDAOAppender::SetIn(RowCells& row, int k, Source src, std::int64_t iv, double dv) {
  if (k < 0 || k >= static_cast<int>(m_columns.size())) {
    row.m_bad = true;
    return;
  }
  const std::size_t at = static_cast<std::size_t>(k);
  Cell& out = row.m_out[at];
  const AccessType type = m_columns[at].type;
  if (type == AccessType::Long && src == Source::Int) {
    out.kind = Cell::Int;
    out.i = iv;
  } else if (type == AccessType::Single || type == AccessType::Double) {
    const double d = src == Source::Int ? static_cast<double>(iv) : dv;
    out.kind = Cell::Real;
    out.d = type == AccessType::Single ? static_cast<float>(d) : d;
  } else {
    // The text of the error is dropped: AppendRows makes the rows again in turn, and Append
    // reports it then.
    std::string err;
    if (!Convert(k, src, iv, dv, out, err)) {
      row.m_bad = true;
      return;
    }
  }
  row.m_setCount += row.m_set[at] == 0;
  row.m_set[at] = 1;
}

// On the parallel way make is called from several threads and in no fixed order, and after a
// failed value it is called again from row 0. It must therefore give the same values for the same
// row number and be callable concurrently.
bool zorDAOAppender::AppendRows(int count, const std::function<void(int, RowCells&)>& make, int threads) {
  if (count <= 0) return true;
  const std::size_t n = m_columns.size();
  // Side by side only from a group's start, with no text to keep (Convert then touches nothing shared).
  bool quick = m_insert != nullptr && m_taken == 0 && m_setCount == 0 && m_error.empty() && n > 0;
  for (const Column& c : m_columns) quick = quick && c.type != AccessType::Text && c.type != AccessType::Memo;
  if (quick) {
    // Pieces of whole groups, each made (its memory too) on the thread that converts it.
    const int piece = m_groupRows * std::max(1, 2048 / m_groupRows);
    // Groups of 49 rows give pieces of 49 * 41 = 2009 rows, so 5000 rows make (5000 + 2008) / 2009
    // = 3 pieces, the last of 982 rows.
    std::vector<std::vector<Cell>> pieces(static_cast<std::size_t>((count + piece - 1) / piece));
    std::atomic<bool> bad{false};
    RunParallel(
        static_cast<int>(pieces.size()), 1,
        [&](int p) {
          const int first = p * piece, last = std::min(count, first + piece);
          std::vector<Cell>& cells = pieces[static_cast<std::size_t>(p)];
          cells.resize(static_cast<std::size_t>(last - first) * n);
          std::vector<char> set(n);
          RowCells row;
          row.m_to = this;
          row.m_set = set.data();
          // One bad row in any piece makes all the converted cells useless, so the other pieces
          // stop early as well.
          for (int r = first; r < last && !bad; ++r) {
            std::fill(set.begin(), set.end(), 0);
            row.m_out = &cells[static_cast<std::size_t>(r - first) * n];
            row.m_setCount = 0;
            make(r, row);
            if (row.m_bad || row.m_setCount < n) bad = true;
          }
        },
        threads);
    // A failed value is reported as Append reports it: the rows are then made again in turn.
    if (!bad) {
      const std::size_t group = static_cast<std::size_t>(m_groupRows);
      // Storing begins only when every piece has been converted; rows made again after a failure
      // therefore can't be stored twice.
      bool ok = true;
      for (std::vector<Cell>& cells : pieces) {
        // The last piece of 982 rows in groups of 49 has full = 20 * 49 = 980, which leaves 2
        // rows.
        const std::size_t rows = cells.size() / n, full = rows / group * group;
        for (std::size_t r = 0; r < full; r += group) {
          // Asked before each group, since StoreTaken relies on an open database.
          if (!m_db->IsOpen()) {
            m_db->Fail("insert into " + m_table, std::to_string(group) + " rows not stored: database not open");
            ok = false;
          } else {
            ok = StoreTaken(&cells[r * n], group) && ok;
          }
        }
        // Only the last piece ends inside a group: its rows wait for the next.
        std::copy(cells.begin() + static_cast<std::ptrdiff_t>(full * n), cells.end(), m_cells.begin());
        // The rows left over count as taken, and a later Append or Flush stores them; a true
        // result doesn't mean that they are in the table yet.
        m_taken = rows - full;
        // Swapping with an empty vector frees the piece's memory at once, where clear() would keep
        // it.
        std::vector<Cell>().swap(cells);
      }
      return ok;
    }
  }
  // Rows are made in order on the calling thread, and a refused one doesn't stop the rest.
  bool ok = true;
  RowCells row;
  row.m_to = this;
  for (int r = 0; r < count; ++r) {
    make(r, row);
    ok = Append() && ok;
  }
  return ok;
}
