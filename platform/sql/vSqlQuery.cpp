/*
 * Walks the rows of one prepared SQLite statement, which it owns and finalizes. The statement
 * arrives already stepped, so m_eof tells whether there is a current row, and nextRow moves on
 * from there. Reads by name look up the column index and pass it to the reads by index, which go
 * through checkColumn before touching the row.
 */
#include "sql/vSqlQuery.h"

#include <sqlite3.h>

#include <cwctype>

#include "sql/vSqlException.h"
#include "winapi/TextCodec.h"

vSqlQuery::vSqlQuery(sqlite3* db, sqlite3_stmt* stmt, bool eof) : m_db(db), m_stmt(stmt), m_eof(eof) {}

vSqlQuery::vSqlQuery(vSqlQuery&& other) noexcept
    : m_db(other.m_db), m_stmt(other.m_stmt), m_eof(other.m_eof) {
  other.m_stmt = nullptr;
  other.m_eof = true;
}

vSqlQuery& vSqlQuery::operator=(vSqlQuery&& other) noexcept {
  if (this != &other) {
    finalize();
    m_db = other.m_db;
    m_stmt = other.m_stmt;
    m_eof = other.m_eof;
    other.m_stmt = nullptr;
    other.m_eof = true;
  }
  return *this;
}

vSqlQuery::~vSqlQuery() { finalize(); }

void vSqlQuery::finalize() {
  if (m_stmt) sqlite3_finalize(m_stmt);
  m_stmt = nullptr;
  m_eof = true;
}

void vSqlQuery::nextRow() {
  if (!m_stmt) throw vSqlException(SQLITE_MISUSE, "query finalized");
  // Stepping a finished statement again would make SQLite restart it from the first row.
  if (m_eof) return;
  int rc = sqlite3_step(m_stmt);
  if (rc == SQLITE_DONE) {
    m_eof = true;
  } else if (rc != SQLITE_ROW) {
    // A failed step ends the query too: later field reads throw and nextRow does nothing.
    m_eof = true;
    throw vSqlException(rc & 0xFF, sqlite3_errmsg(m_db));
  }
}

int vSqlQuery::numFields() const { return m_stmt ? sqlite3_column_count(m_stmt) : 0; }

// ASCII case is ignored and the first of several equal names wins; -1 means no match. No current
// row is needed.
int vSqlQuery::fieldIndex(const wchar_t* name) const {
  if (!m_stmt || !name) return -1;
  std::string want = WideToUtf8(name);
  for (int i = 0, n = sqlite3_column_count(m_stmt); i < n; ++i) {
    if (sqlite3_stricmp(sqlite3_column_name(m_stmt, i), want.c_str()) == 0) return i;
  }
  return -1;
}

std::wstring vSqlQuery::fieldName(int column) const {
  checkColumn(column);
  return Utf8ToWide(sqlite3_column_name(m_stmt, column));
}

// Returns the index so that the check can stand inside another call's arguments.
int vSqlQuery::checkColumn(int column) const {
  if (!m_stmt) throw vSqlException(SQLITE_MISUSE, "query finalized");
  if (column < 0 || column >= sqlite3_column_count(m_stmt))
    throw vSqlException(SQLITE_RANGE, "column index out of range");
  if (m_eof) throw vSqlException(SQLITE_MISUSE, "no current row");
  return column;
}

int vSqlQuery::columnByName(const wchar_t* name) const {
  int i = fieldIndex(name);
  if (i < 0) throw vSqlException(SQLITE_ERROR, "no such column: " + WideToUtf8(name ? name : L""));
  return i;
}

bool vSqlQuery::fieldIsNull(int column) const {
  return sqlite3_column_type(m_stmt, checkColumn(column)) == SQLITE_NULL;
}

int vSqlQuery::getIntField(int column, int nullValue) const {
  if (fieldIsNull(column)) return nullValue;
  // An integer wider than 32 bits is cut to its low 32 bits.
  return sqlite3_column_int(m_stmt, column);
}

int vSqlQuery::getIntField(const wchar_t* name, int nullValue) const {
  return getIntField(columnByName(name), nullValue);
}

double vSqlQuery::getFloatField(int column, double nullValue) const {
  if (fieldIsNull(column)) return nullValue;
  return sqlite3_column_double(m_stmt, column);
}

double vSqlQuery::getFloatField(const wchar_t* name, double nullValue) const {
  return getFloatField(columnByName(name), nullValue);
}

std::wstring vSqlQuery::getStringField(int column, const wchar_t* nullValue) const {
  if (fieldIsNull(column)) return nullValue ? nullValue : L"";
  const unsigned char* t = sqlite3_column_text(m_stmt, column);
  // Must follow column_text, which may convert the value: the count is then that of the UTF-8
  // bytes.
  int n = sqlite3_column_bytes(m_stmt, column);
  return Utf8ToWide(std::string_view(reinterpret_cast<const char*>(t), n));
}

std::wstring vSqlQuery::getStringField(const wchar_t* name, const wchar_t* nullValue) const {
  return getStringField(columnByName(name), nullValue);
}

// The memory belongs to SQLite and holds only until the next step, finalize or conversion of this
// column, so callers must copy what they keep. NULL and a zero-length blob both give a null
// pointer and length 0.
const unsigned char* vSqlQuery::getBlobField(int column, int& length) const {
  checkColumn(column);
  const void* p = sqlite3_column_blob(m_stmt, column);
  length = sqlite3_column_bytes(m_stmt, column);
  return static_cast<const unsigned char*>(p);
}

const unsigned char* vSqlQuery::getBlobField(const wchar_t* name, int& length) const {
  return getBlobField(columnByName(name), length);
}
