/*
 * Builds in memory the cells a table will hold once rows of numbers have been appended to it, so
 * that they need not be read back. Start accepts only an empty table whose row ids and default
 * values can be worked out beforehand. Rows then come singly through Put and End, or in bulk
 * through AppendRows, and both paths write their cells through Fill. The next id and the row count
 * move on only after success. One refused row discards the whole image, and later rows are ignored
 * until Start succeeds again.
 */
#include "dao/zorDAORowsImage.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "dao/DaoText.h"
#include "dao/zorDAODatabase.h"
#include "winapi/TextCodec.h"
#include "winapi/Threads.h"

using zorado::AccessType;

namespace {

bool IntegerKind(AccessType t) {
  return t == AccessType::Long || t == AccessType::Integer || t == AccessType::Byte || t == AccessType::Boolean;
}

// One integer of a query on db (false when it gives none).
bool QueryInt(sqlite3* db, const std::string& sql, const std::string& bound, long long& value) {
  sqlite3_stmt* st = nullptr;
  bool ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && st != nullptr;
  if (ok && !bound.empty()) sqlite3_bind_text(st, 1, bound.c_str(), -1, SQLITE_TRANSIENT);
  ok = ok && sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_INTEGER;
  if (ok) value = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return ok;
}

}  // namespace

bool zorDAORowsImage::Start(zorDAODatabase* db, const wchar_t* table, std::initializer_list<const wchar_t*> columns) {
  // Usable is set again only at the very end, so every early return leaves an object whose End,
  // Reserve and AppendRows do nothing.
  m_usable = false;
  m_image = zorDAOTableCells::Image{};
  if (db == nullptr || !db->IsOpen() || table == nullptr) return false;
  sqlite3* h = db->Handle();
  const std::string name = WideToUtf8(table);
  m_image.table = table;
  // The columns as "select *" gives them; "ID" the one key, an integer: the rowid.
  std::vector<AccessType> types;
  int keys = 0;
  {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "select name, type, pk from pragma_table_info(?1)", -1, &st, nullptr) != SQLITE_OK)
      return false;
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
      const auto* n = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      const std::wstring column = Utf8ToWide(n != nullptr ? n : "");
      if (sqlite3_column_int(st, 2) != 0) {
        ++keys;
        // Only a sole key declared exactly INTEGER is the rowid itself in SQLite; INT, for
        // example, would be a separate column. The name is pushed after this, so the present size
        // is this column's position.
        if (zorado::Folded(column) == zorado::Folded(L"ID") && t != nullptr && sqlite3_stricmp(t, "INTEGER") == 0)
          m_id = static_cast<int>(m_image.names.size());
      }
      m_image.names.push_back(column);
      types.push_back(zorado::AccessTypeOfDeclared(t));
    }
    sqlite3_finalize(st);
  }
  long long rows = -1, hidden = 0, triggers = 0;
  const std::string quoted = zorado::QuoteName(name);
  // Rows already stored, a composite key, hidden or generated columns, or a trigger could each
  // make the stored table differ from what is computed here.
  if (keys != 1 || m_id < 0 || !QueryInt(h, "select count(*) from " + quoted, "", rows) || rows != 0 ||
      !QueryInt(h, "select count(*) from pragma_table_xinfo(?1) where hidden != 0", name, hidden) || hidden != 0 ||
      !QueryInt(h, "select count(*) from sqlite_master where type = 'trigger' and tbl_name = ?1", name, triggers) ||
      triggers != 0)
    return false;
  long long seq = 0;
  if (QueryInt(h, "select count(*) from sqlite_master where name = 'sqlite_sequence'", "", rows) && rows > 0)
    QueryInt(h, "select seq from sqlite_sequence where name = ?1", name, seq);
  // The engine numbers on from the highest id ever given, even after the rows are deleted: a
  // sequence of 41 makes the next id 42, no entry makes it 1.
  m_nextId = seq + 1;
  // A row of defaults, stored by the engine in a table of the same definition and fetched.
  std::string create;
  {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "select sql from sqlite_master where type = 'table' and name = ?1", -1, &st, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr)
        create = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
  }
  if (create.empty()) return false;
  sqlite3* scratch = nullptr;
  if (sqlite3_open_v2(":memory:", &scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it must still be closed.
    sqlite3_close_v2(scratch);
    return false;
  }
  // The insert fails when a column is "not null" without a default; no row of defaults exists then
  // and Start refuses.
  const bool made = sqlite3_exec(scratch, create.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                    sqlite3_exec(scratch, ("insert into " + quoted + " default values").c_str(), nullptr, nullptr,
                                 nullptr) == SQLITE_OK;
  std::vector<std::wstring> all;
  // ID is left out because its value differs in each row; Fill writes it over the default.
  for (const std::wstring& n : m_image.names)
    if (zorado::Folded(n) != zorado::Folded(L"ID")) all.push_back(n);
  zorDAOTableCells defaults(table, all);
  if (made) defaults.Fetch(scratch);
  sqlite3_close_v2(scratch);
  if (!made || defaults.Failed() || defaults.RowCount() != 1) return false;
  m_defaultValue.assign(m_image.names.size(), 0.0);
  m_defaultContent.assign(m_image.names.size(), static_cast<std::uint8_t>(zorDAORecordset::kEmpty));
  for (std::size_t c = 0; c < m_image.names.size(); ++c) {
    if (static_cast<int>(c) == m_id) continue;
    double v = 0.0;
    const int kept = defaults.Kept(m_image.names[c].c_str());
    if (kept < 0) return false;
    m_defaultContent[c] = static_cast<std::uint8_t>(defaults.Cell(0, kept, v));
    m_defaultValue[c] = v;
  }
  // The named columns: numbers only.
  m_position.clear();
  m_type.clear();
  // The order of these names is the order in which each row's values must be put.
  for (const wchar_t* wanted : columns) {
    const std::wstring key = zorado::Folded(wanted != nullptr ? wanted : L"");
    int found = -1;
    for (std::size_t c = 0; c < m_image.names.size() && found < 0; ++c)
      if (zorado::Folded(m_image.names[c]) == key) found = static_cast<int>(c);
    // An unknown column is refused, and so is ID, whose numbers come from m_nextId.
    if (found < 0 || found == m_id) return false;
    const AccessType t = types[static_cast<std::size_t>(found)];
    if (!IntegerKind(t) && t != AccessType::Single && t != AccessType::Double) return false;
    m_position.push_back(found);
    m_type.push_back(t);
  }
  m_row.assign(m_position.size(), 0.0);
  m_real.assign(m_position.size(), 0);
  m_usable = true;
  return true;
}

// The count is of rows still to come: with 3 rows held, 100 more and 5 columns, room is made for
// 515 cells.
void zorDAORowsImage::Reserve(long rows) {
  if (!m_usable || rows <= 0) return;
  const std::size_t n = static_cast<std::size_t>(m_image.rows + rows) * m_image.names.size();
  m_image.values.reserve(n);
  m_image.contents.reserve(n);
}

void zorDAORowsImage::Put(double v, bool real) {
  if (m_next < static_cast<int>(m_row.size())) {
    m_row[static_cast<std::size_t>(m_next)] = v;
    m_real[static_cast<std::size_t>(m_next)] = real;
  }
  // Surplus values are counted though not kept, so that End notices a row with too many as well as
  // one with too few.
  ++m_next;
}

void zorDAORowsImage::End() {
  if (!m_usable) return;
  // A row the appender would refuse is stored by no one: the image is given up.
  const std::size_t n = m_image.names.size();
  // Fill writes through raw pointers, so the new row's cells must exist before it is called.
  m_image.values.resize(m_image.values.size() + n);
  m_image.contents.resize(m_image.contents.size() + n);
  if (m_next != static_cast<int>(m_row.size()) ||
      !Fill(static_cast<std::size_t>(m_image.rows), m_nextId, m_row.data(), m_real.data())) {
    m_usable = false;
    m_image = zorDAOTableCells::Image{};
    return;
  }
  ++m_nextId;
  ++m_image.rows;
}

// Writes one row into cells already allocated: row 3 of a 5-column table starts at cell 15. It
// changes no other row and no counter, which lets AppendRows run it for different rows at once. On
// false the row may be half written, so callers drop the image.
bool zorDAORowsImage::Fill(std::size_t row, long long id, const double* values, const char* real) {
  const std::size_t n = m_image.names.size();
  const std::size_t at = row * n;
  double* value = m_image.values.data() + at;
  std::uint8_t* content = m_image.contents.data() + at;
  std::copy(m_defaultValue.begin(), m_defaultValue.end(), value);
  std::copy(m_defaultContent.begin(), m_defaultContent.end(), content);
  value[m_id] = static_cast<double>(id);
  content[m_id] = static_cast<std::uint8_t>(zorDAORecordset::kNumber);
  for (std::size_t k = 0; k < m_position.size(); ++k) {
    double v = values[k];
    auto kind = zorDAORecordset::kNumber;
    if (IntegerKind(m_type[k])) {
      // As zorDAOAppender converts: reals rounded, halves to even.
      std::int64_t iv = real[k] ? 0 : static_cast<std::int64_t>(v);
      std::string err;
      if (!zorado::IntegerForColumn(m_type[k], real[k] != 0, v, iv, err)) return false;
      v = static_cast<double>(iv);
    } else {
      // Narrowing gives the value a single column reads back: 0.1 becomes about 0.100000001.
      if (m_type[k] == AccessType::Single) v = static_cast<float>(v);
      // The engine stores no NaN (an empty cell) and reads a zero back without its sign.
      if (std::isnan(v)) {
        v = 0.0;
        kind = zorDAORecordset::kEmpty;
      } else if (v == 0.0) {
        // Minus zero compares equal to zero, so this assignment does change the value: it drops
        // the sign.
        v = 0.0;
      }
    }
    const std::size_t c = static_cast<std::size_t>(m_position[k]);
    value[c] = v;
    content[c] = static_cast<std::uint8_t>(kind);
  }
  return true;
}

// Calls make with row numbers from 0 to count - 1, possibly from several threads at once and in no
// fixed order. It must therefore tolerate concurrent calls and put exactly one value per named
// column.
void zorDAORowsImage::AppendRows(long count, const std::function<void(long, RowValues&)>& make, int threads) {
  if (!m_usable || count <= 0) return;
  const std::size_t n = m_image.names.size(), first = static_cast<std::size_t>(m_image.rows);
  const std::size_t size = (first + static_cast<std::size_t>(count)) * n;
  // Fresh room has its pages brought in side by side; the zeros written here then find them present.
  auto grow = [size](auto& v) {
    if (size > v.capacity()) {
      // At least doubling keeps repeated appends from copying all cells each time: with capacity
      // 1000, a need of 1200 reserves 2000 and a need of 5000 reserves 5000.
      v.reserve(std::max(size, 2 * v.capacity()));
      PopulateSideBySide(v.data() + v.size(), (size - v.size()) * sizeof(v[0]));
    }
    v.resize(size);
  };
  grow(m_image.values);
  grow(m_image.contents);
  constexpr long kPiece = 2048;
  std::atomic<bool> bad{false};
  // Rounded up, 5000 rows make 3 pieces, the last holding rows 4096 to 4999.
  RunParallel(
      static_cast<int>((count + kPiece - 1) / kPiece), 1,
      [&](int p) {
        // Each piece has its own buffers; the shared m_row and m_real would be overwritten by
        // other threads.
        std::vector<double> row(m_position.size());
        std::vector<char> real(m_position.size());
        RowValues values;
        values.m_row = row.data();
        values.m_real = real.data();
        values.m_size = static_cast<int>(row.size());
        for (long r = p * kPiece, last = std::min(count, r + kPiece); r < last && !bad; ++r) {
          values.m_next = 0;
          make(r, values);
          // The count check also keeps a short row from silently reusing values left in the buffer
          // by the row before.
          if (values.m_next != values.m_size ||
              !Fill(first + static_cast<std::size_t>(r), m_nextId + r, row.data(), real.data()))
            bad = true;
        }
      },
      threads);
  if (bad) {
    m_usable = false;
    m_image = zorDAOTableCells::Image{};
    return;
  }
  // Moved on only now, because every piece derives its ids and cell positions from the values at
  // the start.
  m_nextId += count;
  m_image.rows += count;
}
