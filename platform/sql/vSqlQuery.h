#pragma once
// Rows of a query, read forward from the first row.
#include <string>

struct sqlite3;
struct sqlite3_stmt;

/// Result rows of vSqlDB::execQuery, positioned on the first row. Columns are addressed by
/// position (from 0) or by name (any case); the second argument of a getter is the value
/// returned for an empty (NULL) field. Failures throw vSqlException.
class vSqlQuery {
 public:
  vSqlQuery() = default;
  vSqlQuery(sqlite3* db, sqlite3_stmt* stmt, bool eof);
  vSqlQuery(vSqlQuery&& other) noexcept;
  vSqlQuery& operator=(vSqlQuery&& other) noexcept;
  vSqlQuery(const vSqlQuery&) = delete;
  vSqlQuery& operator=(const vSqlQuery&) = delete;
  ~vSqlQuery();

  bool eof() const { return m_eof; }
  void nextRow();
  int numFields() const;
  /// Position of the named column (any case); -1 when the query has none.
  int fieldIndex(const wchar_t* name) const;
  std::wstring fieldName(int column) const;
  bool fieldIsNull(int column) const;

  int getIntField(int column, int nullValue = 0) const;
  int getIntField(const wchar_t* name, int nullValue = 0) const;
  double getFloatField(int column, double nullValue = 0.0) const;
  double getFloatField(const wchar_t* name, double nullValue = 0.0) const;
  std::wstring getStringField(int column, const wchar_t* nullValue = L"") const;
  std::wstring getStringField(const wchar_t* name, const wchar_t* nullValue = L"") const;
  /// Bytes of a blob field, valid until the next row; length in bytes (0 for an empty field).
  const unsigned char* getBlobField(int column, int& length) const;
  const unsigned char* getBlobField(const wchar_t* name, int& length) const;

  void finalize();

 private:
  int checkColumn(int column) const;
  int columnByName(const wchar_t* name) const;

  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_stmt = nullptr;
  bool m_eof = true;
};
