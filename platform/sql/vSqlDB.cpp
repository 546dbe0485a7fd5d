/*
 * Keeps one SQLite connection in m_db, null until open_v2 succeeds and again after close, and runs
 * SQL on it as UTF-8 text. Engine failures become vSqlException, with the message copied before
 * the handle or buffer that holds it is released. setIntoMem and backup share one copy path and
 * differ in which connection m_db holds afterwards.
 */
#include "sql/vSqlDB.h"

#include <sqlite3.h>

#include <cerrno>

#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace {

// The mask reduces an extended result code to its primary one: 2067 (unique constraint) & 0xFF
// gives 19, the general constraint code.
[[noreturn]] void Throw(sqlite3* db, int rc) {
  std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  throw vSqlException(rc & 0xFF, msg);
}

// Doubling an inner quote keeps it part of the identifier: a"b becomes "a""b". Going byte by byte
// works because no byte of a multi-byte UTF-8 character equals the quote.
std::string QuoteName(const std::wstring& name) {
  std::string out = "\"";
  for (char c : WideToUtf8(name)) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

vSqlDB::vSqlDB() = default;

// The close result is dropped because a destructor must not throw.
vSqlDB::~vSqlDB() {
  if (m_db) sqlite3_close_v2(m_db);
}

void vSqlDB::requireOpen() const {
  if (!m_db) throw vSqlException(SQLITE_MISUSE, "database not open");
}

void vSqlDB::open_v2(const wchar_t* path, int flags, const char*) {
  // The old connection goes first, so a failed open leaves the object closed rather than on the
  // previous database.
  if (m_db) close();
  std::wstring wpath = path ? path : L"";
  std::string file = wpath.empty() ? std::string(":memory:") : ToNativePath(wpath);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    msg += ": " + file;
    if (db) sqlite3_close_v2(db);
    throw vSqlException(rc & 0xFF, msg);
  }
  sqlite3_busy_timeout(db, 10000);
  m_db = db;
}

void vSqlDB::close() {
  if (!m_db) return;
  // With statements still unfinalized, close_v2 returns OK and the engine frees the connection
  // once the last of them is finalized.
  int rc = sqlite3_close_v2(m_db);
  m_db = nullptr;
  if (rc != SQLITE_OK) throw vSqlException(rc & 0xFF, sqlite3_errstr(rc));
}

namespace {

// Opens (or creates) a database for a copy; throws vSqlException on failure.
sqlite3* OpenCopyTarget(const std::string& file) {
  sqlite3* dest = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = (dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc)) + std::string(": ") + file;
    const int sys = dest ? sqlite3_system_errno(dest) : 0;
    sqlite3_close_v2(dest);
    throw vSqlException(rc & 0xFF, msg, sys);
  }
  sqlite3_busy_timeout(dest, 10000);
  return dest;
}

// Copies every page of src into dest with the backup API; closes dest and throws on failure.
void CopyDatabase(sqlite3* src, sqlite3* dest) {
  sqlite3_backup* b = sqlite3_backup_init(dest, "main", src, "main");
  if (!b) {
    std::string msg = sqlite3_errmsg(dest);
    int rc = sqlite3_errcode(dest);
    sqlite3_close_v2(dest);
    throw vSqlException(rc & 0xFF, msg);
  }
  sqlite3_backup_step(b, -1);
  int rc = sqlite3_backup_finish(b);
  if (rc != SQLITE_OK) {
    // The system's reason of a failed write of the copy; the engine reports a full disk as
    // SQLITE_FULL without the error number.
    int sys = sqlite3_system_errno(dest);
    if (sys == 0 && (rc & 0xFF) == SQLITE_FULL) sys = ENOSPC;
    sqlite3_close_v2(dest);
    throw vSqlException(rc & 0xFF, sqlite3_errstr(rc), sys);
  }
}

}  // namespace

void vSqlDB::setIntoMem() {
  requireOpen();
  sqlite3* mem = OpenCopyTarget(":memory:");
  CopyDatabase(m_db, mem);
  // Reached only when the copy did not throw; until then m_db keeps the original database.
  // Statements prepared earlier stay bound to the old connection.
  sqlite3_close_v2(m_db);
  m_db = mem;
}

void vSqlDB::backup(const wchar_t* path) {
  requireOpen();
  sqlite3* dest = OpenCopyTarget(ToNativePath(path ? path : L""));
  CopyDatabase(m_db, dest);
  int rc = sqlite3_close_v2(dest);
  if (rc != SQLITE_OK) throw vSqlException(rc & 0xFF, sqlite3_errstr(rc));
}

const char* vSqlDB::DeclaredType(int typeCode) {
  switch (typeCode) {
    case vSqlInteger: return "INTEGER";
    case vSqlReal: return "REAL";
    case vSqlText: return "TEXT";
    case vSqlBlob: return "BLOB";
    default: return "";
  }
}

void vSqlDB::createTable(const vSqlTableDef& def, int dropExisting, int ifNotExists) {
  requireOpen();
  if (def.GetName().empty() || def.Columns().empty())
    throw vSqlException(SQLITE_MISUSE, "table definition without name or columns");
  std::string sql;
  if (dropExisting) sql = "DROP TABLE IF EXISTS " + QuoteName(def.GetName()) + ";";
  sql += "CREATE TABLE ";
  // After a drop the table cannot exist, so dropExisting wins when both are set.
  if (ifNotExists && !dropExisting) sql += "IF NOT EXISTS ";
  sql += QuoteName(def.GetName()) + " (";
  bool first = true;
  for (const vSqlColumnDef& c : def.Columns()) {
    if (!first) sql += ", ";
    first = false;
    sql += QuoteName(c.GetName());
    const char* type = DeclaredType(c.GetType());
    if (*type) sql += std::string(" ") + type;
    // Written per column, so SQLite accepts only one such column in a definition; with type
    // INTEGER it becomes an alias of the rowid.
    if (c.IsPrimaryKey()) sql += " PRIMARY KEY";
  }
  sql += ")";
  char* err = nullptr;
  int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    throw vSqlException(rc & 0xFF, msg);
  }
}

bool vSqlDB::tableExists(const wchar_t* name) {
  requireOpen();
  sqlite3_stmt* st = nullptr;
  // NOCASE follows SQLite, which matches table names without regard to ASCII case; views are not
  // counted.
  int rc = sqlite3_prepare_v2(
      m_db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE", -1, &st,
      nullptr);
  if (rc != SQLITE_OK) Throw(m_db, rc);
  std::string n = WideToUtf8(name ? name : L"");
  sqlite3_bind_text(st, 1, n.c_str(), -1, SQLITE_TRANSIENT);
  rc = sqlite3_step(st);
  sqlite3_finalize(st);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) Throw(m_db, rc);
  return rc == SQLITE_ROW;
}

void vSqlDB::beginTransaction(int mode) {
  // Other values, TRANSACTION_DEFERRED included, give plain BEGIN, which takes no lock until the
  // first read or write. A BEGIN inside an open transaction fails and throws.
  const wchar_t* sql = mode == TRANSACTION_EXCLUSIVE   ? L"BEGIN EXCLUSIVE"
                       : mode == TRANSACTION_IMMEDIATE ? L"BEGIN IMMEDIATE"
                                                       : L"BEGIN";
  execDML(sql);
}

void vSqlDB::commitTransaction() { execDML(L"COMMIT"); }

vSqlStatement vSqlDB::compileStatement(const wchar_t* sql) {
  requireOpen();
  std::string text = WideToUtf8(sql ? sql : L"");
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(m_db, text.c_str(), -1, &st, nullptr);
  if (rc != SQLITE_OK) Throw(m_db, rc);
  // Blank or comment-only text prepares without error but yields no statement.
  if (!st) throw vSqlException(SQLITE_MISUSE, "empty statement");
  return vSqlStatement(m_db, st);
}

vSqlQuery vSqlDB::execQuery(const wchar_t* sql) {
  requireOpen();
  std::string text = WideToUtf8(sql ? sql : L"");
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(m_db, text.c_str(), -1, &st, nullptr);
  if (rc != SQLITE_OK) Throw(m_db, rc);
  if (!st) throw vSqlException(SQLITE_MISUSE, "empty statement");
  // The first step is done here, so the query starts on its first row, or at the end when there is
  // none; a data-changing statement takes effect here too.
  rc = sqlite3_step(st);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    std::string msg = sqlite3_errmsg(m_db);
    sqlite3_finalize(st);
    throw vSqlException(rc & 0xFF, msg);
  }
  return vSqlQuery(m_db, st, rc == SQLITE_DONE);
}

int vSqlDB::execDML(const wchar_t* sql) {
  requireOpen();
  std::string text = WideToUtf8(sql ? sql : L"");
  char* err = nullptr;
  int rc = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    throw vSqlException(rc & 0xFF, msg);
  }
  // CREATE, BEGIN and the like do not reset this count, so after them it is still that of an
  // earlier INSERT, UPDATE or DELETE.
  return sqlite3_changes(m_db);
}
