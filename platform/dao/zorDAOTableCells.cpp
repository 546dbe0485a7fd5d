#include "dao/zorDAOTableCells.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

#include "dao/DaoText.h"
#include "winapi/TextCodec.h"

using zorado::AccessType;

namespace {

// What a cell of a column of the declared type holds, by the recordset's rules: a number of the
// column's kind, an empty cell (also any cell of a column that is neither number nor text), or no
// number (a text, a fraction in an integer column).
zorDAORecordset::CellContent StoredCell(sqlite3_stmt* st, int col, AccessType type, double& value) {
  value = 0.0;
  const int t = sqlite3_column_type(st, col);
  if (t == SQLITE_NULL) return zorDAORecordset::kEmpty;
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
  m_keep.push_back(L"ID");
  m_keep.insert(m_keep.end(), columns.begin(), columns.end());
}

int zorDAOTableCells::QueryColumn(const wchar_t* name) const {
  const std::wstring key = zorado::Folded(name != nullptr ? name : L"");
  for (std::size_t c = 0; c < m_names.size(); ++c)
    if (zorado::Folded(m_names[c]) == key) return static_cast<int>(c);
  return -1;
}

int zorDAOTableCells::Kept(const wchar_t* name) const {
  for (std::size_t k = 0; k < m_keep.size(); ++k)
    if (m_keep[k] == name) return m_kept[k] >= 0 ? static_cast<int>(k) : -1;
  return -1;
}

void zorDAOTableCells::Fetch(sqlite3* db) {
  m_fetched = true;
  m_failed = false;
  m_names.clear();
  m_kept.clear();
  m_values.clear();
  m_contents.clear();
  m_rows = 0;
  // The recordset's query for the table: its rows in the same order.
  m_what = "select * from " + WideToUtf8(m_table) + " order by ID";
  std::string query = zorado::TranslateAccessSql(m_what);
  const std::size_t star = query.find('*');
  query = query.substr(0, star) + "rowid, " + query.substr(star);
  sqlite3_stmt* st = nullptr;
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
  for (const std::wstring& name : m_keep) m_kept.push_back(QueryColumn(name.c_str()));
  const std::size_t width = m_kept.size();
  // Room for every row at once.
  sqlite3_stmt* count = nullptr;
  const std::string rows = "select count(*) from " + zorado::QuoteName(WideToUtf8(m_table));
  if (sqlite3_prepare_v2(db, rows.c_str(), -1, &count, nullptr) == SQLITE_OK && sqlite3_step(count) == SQLITE_ROW) {
    const auto n = static_cast<std::size_t>(std::max<sqlite3_int64>(sqlite3_column_int64(count, 0), 0));
    m_values.reserve(n * width);
    m_contents.reserve(n * width);
  }
  sqlite3_finalize(count);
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
  if (rc != SQLITE_DONE) {
    m_failed = true;
    m_message = sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
}

std::string zorDAOTableCells::FileOf(sqlite3* db) {
  const char* file = db != nullptr ? sqlite3_db_filename(db, "main") : nullptr;
  return file == nullptr || sqlite3_get_autocommit(db) == 0 ? std::string() : std::string(file);
}

bool zorDAOTableCells::FetchFile(const std::string& file) {
  if (file.empty()) return false;
  sqlite3* own = nullptr;
  if (sqlite3_open_v2(file.c_str(), &own, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(own);
    return false;
  }
  sqlite3_busy_timeout(own, 10000);
  Fetch(own);
  sqlite3_close_v2(own);
  if (!m_failed) return true;
  m_fetched = false;
  return false;
}
