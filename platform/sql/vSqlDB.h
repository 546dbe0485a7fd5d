#pragma once
// SQL wrapper over SQLite: the result and drawing-model databases are written and read with it.
// Paths are Windows-form paths of the platform; every failure throws vSqlException.
#include "sql/vSqlException.h"
#include "sql/vSqlQuery.h"
#include "sql/vSqlStatement.h"
#include "sql/vSqlTableDef.h"

struct sqlite3;

/// Transaction modes of vSqlDB::beginTransaction.
enum EnumTransactionMode {
  TRANSACTION_DEFERRED = 1,
  TRANSACTION_IMMEDIATE = 2,
  TRANSACTION_EXCLUSIVE = 3,
};

/// Open flags of vSqlDB::open_v2 (the values the engine itself uses).
enum vSqlOpenFlags {
  VSQL_OPEN_READONLY = 1,
  VSQL_OPEN_READWRITE = 2,
  VSQL_OPEN_CREATE = 4,
};

/// One SQLite database connection. The destructor closes the database without a backup.
class vSqlDB {
 public:
  vSqlDB();
  virtual ~vSqlDB();
  vSqlDB(const vSqlDB&) = delete;
  vSqlDB& operator=(const vSqlDB&) = delete;

  /// Opens `path` with the flags (6 = read and write, create); an empty path opens a new
  /// database in memory. `vfs` is ignored (null).
  void open_v2(const wchar_t* path, int flags, const char* vfs = nullptr);
  bool databaseOpened() const { return m_db != nullptr; }
  void close();

  /// Moves the opened database into memory; later changes stay there until backup.
  void setIntoMem();
  /// Writes the whole database to `path`, replacing that file.
  void backup(const wchar_t* path);

  /// Creates the table of the definition. dropExisting 1 replaces a table of that name;
  /// ifNotExists 1 leaves an existing table as it is (0 makes an existing table an error).
  void createTable(const vSqlTableDef& def, int dropExisting, int ifNotExists);
  bool tableExists(const wchar_t* name);

  void beginTransaction(int mode = TRANSACTION_DEFERRED);
  void commitTransaction();

  vSqlStatement compileStatement(const wchar_t* sql);
  vSqlQuery execQuery(const wchar_t* sql);
  /// Runs one or more statements without result rows; returns the rows changed by the last.
  int execDML(const wchar_t* sql);

  /// SQL declared type of a column type code (INTEGER, REAL, TEXT, BLOB, or none).
  static const char* DeclaredType(int typeCode);

 protected:
  sqlite3* handle() const { return m_db; }

 private:
  void requireOpen() const;
  sqlite3* m_db = nullptr;
};
