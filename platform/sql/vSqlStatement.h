#pragma once
// A compiled statement with numbered parameters ?1, ?2, ...
#include <string>

struct sqlite3;
struct sqlite3_stmt;

/// Statement compiled once by vSqlDB::compileStatement and run any number of times:
/// bind the parameters (numbered from 1), then execDML; the bindings may then be changed
/// and the statement run again. Failures throw vSqlException.
class vSqlStatement {
 public:
  vSqlStatement() = default;
  vSqlStatement(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}
  vSqlStatement(vSqlStatement&& other) noexcept;
  vSqlStatement& operator=(vSqlStatement&& other) noexcept;
  vSqlStatement(const vSqlStatement&) = delete;
  vSqlStatement& operator=(const vSqlStatement&) = delete;
  ~vSqlStatement();

  void bind(int param, int value);
  void bind(int param, double value);
  void bind(int param, const wchar_t* value);
  /// A blob of `length` bytes; a null pointer with length 0 stores an empty blob.
  void bind(int param, const unsigned char* value, int length);
  void bindNull(int param);

  /// Runs the statement once with the current bindings; returns the number of rows changed.
  int execDML();
  void finalize();

 private:
  void check(int rc) const;
  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_stmt = nullptr;
};
