/*
 * Holds one compiled SQLite statement and runs it with the values bound to it. A run is a series
 * of bind calls followed by execDML, which steps the statement once and resets it, so that values
 * can be bound again for the next run. Every bind and run tests the handle first, so a finalized
 * or moved-from object throws SQLITE_MISUSE without calling SQLite.
 */
#include "sql/vSqlStatement.h"

#include <sqlite3.h>

#include "sql/vSqlException.h"
#include "winapi/TextCodec.h"

vSqlStatement::vSqlStatement(vSqlStatement&& other) noexcept : m_db(other.m_db), m_stmt(other.m_stmt) {
  // Otherwise both destructors would finalize the same handle.
  other.m_stmt = nullptr;
}

vSqlStatement& vSqlStatement::operator=(vSqlStatement&& other) noexcept {
  if (this != &other) {
    finalize();
    m_db = other.m_db;
    m_stmt = other.m_stmt;
    other.m_stmt = nullptr;
  }
  return *this;
}

vSqlStatement::~vSqlStatement() { finalize(); }

void vSqlStatement::finalize() {
  if (m_stmt) sqlite3_finalize(m_stmt);
  m_stmt = nullptr;
}

void vSqlStatement::check(int rc) const {
  // Extended result codes keep the primary code in the low byte: 2067 (unique constraint) becomes
  // 19, SQLITE_CONSTRAINT.
  if (rc != SQLITE_OK) throw vSqlException(rc & 0xFF, sqlite3_errmsg(m_db));
}

void vSqlStatement::bind(int param, int value) {
  if (!m_stmt) throw vSqlException(SQLITE_MISUSE, "statement finalized");
  check(sqlite3_bind_int(m_stmt, param, value));
}

void vSqlStatement::bind(int param, double value) {
  if (!m_stmt) throw vSqlException(SQLITE_MISUSE, "statement finalized");
  check(sqlite3_bind_double(m_stmt, param, value));
}

void vSqlStatement::bind(int param, const wchar_t* value) {
  if (!m_stmt) throw vSqlException(SQLITE_MISUSE, "statement finalized");
  if (!value) {
    check(sqlite3_bind_null(m_stmt, param));
    return;
  }
  std::string text = WideToUtf8(value);
  // SQLITE_TRANSIENT makes SQLite copy the bytes; text is gone at the return.
  check(sqlite3_bind_text(m_stmt, param, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

void vSqlStatement::bind(int param, const unsigned char* value, int length) {
  if (!m_stmt) throw vSqlException(SQLITE_MISUSE, "statement finalized");
  if (!value || length <= 0) {
    // Binding a null pointer with sqlite3_bind_blob would store NULL; a zeroblob of length 0
    // stores an empty blob.
    check(sqlite3_bind_zeroblob(m_stmt, param, 0));
    return;
  }
  check(sqlite3_bind_blob(m_stmt, param, value, length, SQLITE_TRANSIENT));
}

void vSqlStatement::bindNull(int param) {
  if (!m_stmt) throw vSqlException(SQLITE_MISUSE, "statement finalized");
  check(sqlite3_bind_null(m_stmt, param));
}

int vSqlStatement::execDML() {
  if (!m_stmt) throw vSqlException(SQLITE_MISUSE, "statement finalized");
  int rc = sqlite3_step(m_stmt);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
    // Copied before the reset, since a later SQLite call may overwrite the message.
    std::string msg = sqlite3_errmsg(m_db);
    sqlite3_reset(m_stmt);
    throw vSqlException(rc & 0xFF, msg);
  }
  int changed = sqlite3_changes(m_db);
  sqlite3_reset(m_stmt);
  return changed;
}
