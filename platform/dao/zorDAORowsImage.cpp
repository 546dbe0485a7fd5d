#include "dao/zorDAORowsImage.h"

#include <sqlite3.h>

#include <cmath>

#include "dao/DaoText.h"
#include "dao/zorDAODatabase.h"
#include "winapi/TextCodec.h"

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
  if (keys != 1 || m_id < 0 || !QueryInt(h, "select count(*) from " + quoted, "", rows) || rows != 0 ||
      !QueryInt(h, "select count(*) from pragma_table_xinfo(?1) where hidden != 0", name, hidden) || hidden != 0 ||
      !QueryInt(h, "select count(*) from sqlite_master where type = 'trigger' and tbl_name = ?1", name, triggers) ||
      triggers != 0)
    return false;
  long long seq = 0;
  if (QueryInt(h, "select count(*) from sqlite_master where name = 'sqlite_sequence'", "", rows) && rows > 0)
    QueryInt(h, "select seq from sqlite_sequence where name = ?1", name, seq);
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
    sqlite3_close_v2(scratch);
    return false;
  }
  const bool made = sqlite3_exec(scratch, create.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                    sqlite3_exec(scratch, ("insert into " + quoted + " default values").c_str(), nullptr, nullptr,
                                 nullptr) == SQLITE_OK;
  std::vector<std::wstring> all;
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
  for (const wchar_t* wanted : columns) {
    const std::wstring key = zorado::Folded(wanted != nullptr ? wanted : L"");
    int found = -1;
    for (std::size_t c = 0; c < m_image.names.size() && found < 0; ++c)
      if (zorado::Folded(m_image.names[c]) == key) found = static_cast<int>(c);
    if (found < 0 || found == m_id) return false;
    const AccessType t = types[static_cast<std::size_t>(found)];
    if (!IntegerKind(t) && t != AccessType::Single && t != AccessType::Double) return false;
    m_position.push_back(found);
    m_type.push_back(t);
  }
  m_row.assign(m_position.size(), 0.0);
  m_real.assign(m_position.size(), false);
  m_usable = true;
  return true;
}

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
  ++m_next;
}

void zorDAORowsImage::End() {
  if (!m_usable) return;
  // A row the appender would refuse is stored by no one: the image is given up.
  if (m_next != static_cast<int>(m_row.size())) {
    m_usable = false;
    m_image = zorDAOTableCells::Image{};
    return;
  }
  m_image.values.insert(m_image.values.end(), m_defaultValue.begin(), m_defaultValue.end());
  m_image.contents.insert(m_image.contents.end(), m_defaultContent.begin(), m_defaultContent.end());
  const std::size_t at = static_cast<std::size_t>(m_image.rows) * m_image.names.size();
  m_image.values[at + static_cast<std::size_t>(m_id)] = static_cast<double>(m_nextId++);
  m_image.contents[at + static_cast<std::size_t>(m_id)] = static_cast<std::uint8_t>(zorDAORecordset::kNumber);
  for (std::size_t k = 0; k < m_position.size(); ++k) {
    double v = m_row[k];
    auto content = zorDAORecordset::kNumber;
    if (IntegerKind(m_type[k])) {
      // As zorDAOAppender converts: reals rounded, halves to even.
      std::int64_t iv = m_real[k] ? 0 : static_cast<std::int64_t>(v);
      std::string err;
      if (!zorado::IntegerForColumn(m_type[k], m_real[k], v, iv, err)) {
        m_usable = false;
        m_image = zorDAOTableCells::Image{};
        return;
      }
      v = static_cast<double>(iv);
    } else {
      if (m_type[k] == AccessType::Single) v = static_cast<float>(v);
      // The engine stores no NaN (an empty cell) and reads a zero back without its sign.
      if (std::isnan(v)) {
        v = 0.0;
        content = zorDAORecordset::kEmpty;
      } else if (v == 0.0) {
        v = 0.0;
      }
    }
    const std::size_t c = at + static_cast<std::size_t>(m_position[k]);
    m_image.values[c] = v;
    m_image.contents[c] = static_cast<std::uint8_t>(content);
  }
  ++m_image.rows;
}
