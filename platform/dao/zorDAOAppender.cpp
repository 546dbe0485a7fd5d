#include "dao/zorDAOAppender.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

#include "dao/DaoText.h"
#include "dao/zorDAODatabase.h"
#include "winapi/TextCodec.h"

using zorado::AccessType;
using zorado::Folded;
using zorado::QuoteName;
using zorado::ShortestText;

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
  if (sqlite3_prepare_v2(h, probe.c_str(), -1, &st, nullptr) != SQLITE_OK || !st) {
    m_db->Fail(probe, sqlite3_errmsg(h));
    sqlite3_finalize(st);
    return;
  }
  std::string names, params;
  for (const wchar_t* wanted : columns) {
    const std::wstring key = Folded(wanted ? wanted : L"");
    int found = -1;
    for (int c = 0, n = sqlite3_column_count(st); c < n && found < 0; ++c)
      if (Folded(Utf8ToWide(sqlite3_column_name(st, c))) == key) found = c;
    if (found < 0) {
      m_db->Fail("insert into " + m_table, "no column " + WideToUtf8(wanted ? wanted : L""));
      sqlite3_finalize(st);
      m_columns.clear();
      return;
    }
    Column col;
    col.name = Utf8ToWide(sqlite3_column_name(st, found));
    col.type = zorado::AccessTypeOfDeclared(sqlite3_column_decltype(st, found), &col.textSize);
    if (!names.empty()) names += ",", params += ",";
    names += QuoteName(WideToUtf8(col.name));
    params += "?" + std::to_string(m_columns.size() + 1);
    m_columns.push_back(std::move(col));
  }
  sqlite3_finalize(st);
  const std::string sql = "insert into " + QuoteName(m_table) +
                          (m_columns.empty() ? std::string(" default values") : " (" + names + ") values (" + params + ")");
  if (sqlite3_prepare_v2(h, sql.c_str(), -1, &m_insert, nullptr) != SQLITE_OK) {
    m_db->Fail(sql, sqlite3_errmsg(h));
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    return;
  }
  m_set.assign(m_columns.size(), 0);
}

zorDAOAppender::~zorDAOAppender() {
  if (m_insert) sqlite3_finalize(m_insert);
}

void zorDAOAppender::Int(int k, long v) { Set(k, Source::Int, static_cast<std::int32_t>(v), 0.0); }
void zorDAOAppender::Single(int k, float v) { Set(k, Source::Single, 0, v); }
void zorDAOAppender::Double(int k, double v) { Set(k, Source::Double, 0, v); }

void zorDAOAppender::Set(int k, Source src, std::int64_t iv, double dv) {
  if (!m_insert) return;
  std::string err;
  if (k < 0 || k >= static_cast<int>(m_columns.size())) {
    err = "column position " + std::to_string(k) + " out of range";
  } else if (Bind(k, src, iv, dv, err)) {
    m_set[static_cast<std::size_t>(k)] = 1;
    return;
  } else {
    err = WideToUtf8(m_columns[static_cast<std::size_t>(k)].name) + ": " + err;
  }
  if (m_error.empty()) m_error = err;
}

// The conversions of zorDAORecordset::SetFieldValue for a long, float or double variant.
bool zorDAOAppender::Bind(int k, Source src, std::int64_t iv, double dv, std::string& err) {
  const Column& col = m_columns[static_cast<std::size_t>(k)];
  const int param = k + 1;
  AccessType type = col.type;
  if (type == AccessType::Unknown || type == AccessType::Binary)
    type = src == Source::Int ? AccessType::Long : AccessType::Double;
  if (type == AccessType::Text || type == AccessType::Memo) {
    const std::wstring text = src == Source::Int      ? std::to_wstring(iv)
                              : src == Source::Single ? ShortestText(static_cast<float>(dv))
                                                      : ShortestText(dv);
    if (type == AccessType::Text && static_cast<int>(text.size()) > col.textSize) {
      err = "text of " + std::to_string(text.size()) + " characters does not fit TEXT(" +
            std::to_string(col.textSize) + ")";
      return false;
    }
    const std::string utf8 = WideToUtf8(text);
    sqlite3_bind_text(m_insert, param, utf8.c_str(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    return true;
  }
  if (type == AccessType::Single || type == AccessType::Double || type == AccessType::Date) {
    double d = src == Source::Int ? static_cast<double>(iv) : dv;
    if (type == AccessType::Single) d = static_cast<float>(d);
    sqlite3_bind_double(m_insert, param, d);
    return true;
  }
  // Integer columns: reals rounded to the nearest integer, halves to even.
  if (src != Source::Int) {
    if (!std::isfinite(dv) || std::fabs(dv) > 9.2e18) {
      err = "number out of range";
      return false;
    }
    iv = static_cast<std::int64_t>(std::nearbyint(dv));
  }
  std::int64_t lo = INT32_MIN, hi = INT32_MAX;
  if (type == AccessType::Integer) lo = INT16_MIN, hi = INT16_MAX;
  if (type == AccessType::Byte) lo = 0, hi = 255;
  if (type == AccessType::Boolean) iv = iv != 0 ? -1 : 0;
  if (iv < lo || iv > hi) {
    err = "value " + std::to_string(iv) + " overflows the column";
    return false;
  }
  sqlite3_bind_int64(m_insert, param, iv);
  return true;
}

bool zorDAOAppender::Append() {
  if (!m_insert) {
    if (m_db) m_db->Fail("insert into " + m_table, "the insert could not be prepared");
    return false;
  }
  for (std::size_t k = 0; k < m_set.size() && m_error.empty(); ++k)
    if (!m_set[k]) m_error = WideToUtf8(m_columns[k].name) + ": not set";
  std::fill(m_set.begin(), m_set.end(), 0);
  if (!m_error.empty()) {
    std::string err;
    err.swap(m_error);
    sqlite3_clear_bindings(m_insert);
    m_db->Fail("insert into " + m_table, err);
    return false;
  }
  if (!m_db->IsOpen() || !m_db->BeginWrite()) {
    sqlite3_clear_bindings(m_insert);
    if (!m_db->IsOpen()) m_db->Fail("insert into " + m_table, "database not open");
    return false;
  }
  const int rc = sqlite3_step(m_insert);
  sqlite3_reset(m_insert);
  sqlite3_clear_bindings(m_insert);
  if (rc != SQLITE_DONE) {
    m_db->Fail("insert into " + m_table, sqlite3_errmsg(m_db->Handle()));
    return false;
  }
  ++m_appended;
  return true;
}
