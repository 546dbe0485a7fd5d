/*
 * Opens one SQLite file per object, runs translated Access SQL on it and gathers the writes in a
 * single transaction. BeginWrite starts that transaction at the first write, and SQLite's
 * autocommit flag is the record of whether one is running; no member mirrors it. A process-wide
 * registry maps each file to the objects open on it, through which SettleOthers commits what the
 * others hold before this one reads or writes. Close ends the recordsets, commits, closes the
 * connection and then leaves the registry, in that order.
 */
#include "dao/zorDAODatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "dao/AccessSql.h"
#include "dao/zorDAOAppender.h"
#include "dao/zorDAORecordset.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace {

// Database objects open per file of the process; objects used on different threads (each by one)
// take the lock to look at it.
std::map<std::string, std::set<zorDAODatabase*>>& OpenFiles() {
  // Built at first use, so it exists whatever the order of static initialisation. Keys are
  // resolved paths, so two spellings or a link to one file share an entry.
  static std::map<std::string, std::set<zorDAODatabase*>> files;
  return files;
}
// Guards the map and the sets in it. SettleOthers holds it while it commits, so CommitPending must
// not take it: std::mutex is not recursive.
std::mutex& OpenFilesLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

zorDAODatabase::zorDAODatabase() = default;

zorDAODatabase::~zorDAODatabase() { Close(); }

void zorDAODatabase::Fail(const std::string& what, const std::string& message, bool log) {
  std::string line = what + ": " + message;
  m_lastError = Utf8ToWide(line);
  ++m_failures;
  if (log) std::fprintf(stderr, "zorADO: %s\n", line.c_str());
}

// Names are compared exactly, so two spellings that differ in case make two entries.
void zorDAODatabase::NoteMissingColumn(const std::wstring& table, const std::wstring& column) {
  for (const auto& [t, c] : m_missing)
    if (t == table && c == column) return;
  m_missing.emplace_back(table, column);
}

// The first row met stands for the column: after ID 3 is noted, a bad cell at ID 7 adds nothing.
void zorDAODatabase::NoteUnreadableCell(const std::wstring& table, const std::wstring& column, long id) {
  for (const UnreadableCell& c : m_unreadable)
    if (c.table == table && c.column == column) return;
  m_unreadable.push_back({table, column, id});
}

BOOL zorDAODatabase::Open(LPCTSTR path, LPCTSTR, LPCTSTR) {
  // Reopening commits the writes pending on the file open until now.
  Close();
  m_name = path ? path : L"";
  std::string file = ToNativePath(m_name);
  struct stat st;
  if (file.empty() || ::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    Fail("open " + file, "no such database file");
    return FALSE;
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc == SQLITE_OK) {
    // Before the first read: a commit of another connection into the file is waited for.
    sqlite3_busy_timeout(db, 10000);
    // A file that is no database fails here rather than at the first statement.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  }
  // A failed open can still hand back a handle that holds the error text, so the message is read
  // first and the handle closed after it.
  if (rc != SQLITE_OK) {
    Fail("open " + file, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    return FALSE;
  }
  sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);  // 64 MiB: writes stay in memory
  RegisterAppenderRows(db);
  // Set once nothing more can fail, so IsOpen stays false after a failed open.
  m_db = db;
  m_commits = 0;
  // realpath allocates its result, hence the free; when it fails, the path as converted serves as
  // the key.
  char* real = ::realpath(file.c_str(), nullptr);
  m_file = real ? real : file;
  std::free(real);
  std::lock_guard<std::mutex> hold(OpenFilesLock());
  OpenFiles()[m_file].insert(this);
  m_lastError.clear();
  return TRUE;
}

// SQLite falls back to read-only on a write-protected file even when asked for read-write, so a
// successful Open does not prove this.
BOOL zorDAODatabase::IsWritable() const { return m_db != nullptr && sqlite3_db_readonly(m_db, "main") == 0; }

BOOL zorDAODatabase::KeepJournalInMemory() {
  if (!m_db) return FALSE;
  sqlite3_stmt* st = nullptr;
  bool kept = sqlite3_prepare_v2(m_db, "PRAGMA journal_mode = MEMORY", -1, &st, nullptr) == SQLITE_OK &&
              sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr &&
              sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "memory") == 0;
  sqlite3_finalize(st);
  return kept ? TRUE : FALSE;
}

// SQLite refuses this change inside a transaction, so it has to come before the first write.
BOOL zorDAODatabase::LeaveSyncToWriter() {
  return m_db != nullptr && sqlite3_exec(m_db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr) == SQLITE_OK;
}

BOOL zorDAODatabase::SyncFileToDisk(LPCTSTR path, std::wstring* error) {
  const int fd = ::open(ToNativePath(path ? path : L"").c_str(), O_RDONLY | O_CLOEXEC);
  int e = fd < 0 ? errno : 0;
  if (fd >= 0) {
    // errno is saved before close, which may overwrite it.
    if (::fdatasync(fd) != 0) e = errno;
    ::close(fd);
  }
  if (e == 0) return TRUE;
  if (error != nullptr) *error = Utf8ToWide(std::strerror(e));
  return FALSE;
}

BOOL zorDAODatabase::CheckIntegrity() {
  if (!m_db) return FALSE;
  sqlite3_stmt* st = nullptr;
  // The argument 1 ends the check at the first problem; an intact file gives the single row "ok".
  int rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check(1)", -1, &st, nullptr);
  std::string problem;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(st, 0);
      const std::string first = text ? reinterpret_cast<const char*>(text) : "";
      if (first != "ok") problem = first;
    } else if (rc != SQLITE_DONE) {
      problem = sqlite3_errmsg(m_db);
    }
  } else {
    problem = sqlite3_errmsg(m_db);
  }
  sqlite3_finalize(st);
  if (problem.empty()) return TRUE;
  Fail("check " + m_file, problem);
  return FALSE;
}

void zorDAODatabase::CommitPending() {
  // Autocommit is on exactly when no transaction is running, so there is nothing to commit.
  if (!m_db || sqlite3_get_autocommit(m_db)) return;
  char* err = nullptr;
  if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, &err) != SQLITE_OK) {
    Fail("commit " + m_file, err ? err : "commit failed");
    sqlite3_free(err);
  } else {
    ++m_commits;
  }
}

BOOL zorDAODatabase::DiscardPending() {
  // Each recordset's Close detaches it from the set, which is what ends the loop. They go first
  // because their cached rows may include the writes about to be undone.
  if (!m_db) return FALSE;
  while (!m_recordsets.empty()) (*m_recordsets.begin())->Close();
  if (sqlite3_get_autocommit(m_db)) return TRUE;
  char* err = nullptr;
  if (sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, &err) != SQLITE_OK) {
    Fail("rollback " + m_file, err ? err : "rollback failed");
    sqlite3_free(err);
    return FALSE;
  }
  return TRUE;
}

// A commit that fails here is recorded on the object that owns the writes, not on the caller.
void zorDAODatabase::SettleOthers() {
  std::lock_guard<std::mutex> hold(OpenFilesLock());
  auto it = OpenFiles().find(m_file);
  if (it == OpenFiles().end()) return;
  for (zorDAODatabase* other : it->second)
    if (other != this) other->CommitPending();
}

bool zorDAODatabase::BeginWrite() {
  if (!m_db) return false;
  if (!sqlite3_get_autocommit(m_db)) return true;
  SettleOthers();
  char* err = nullptr;
  // A plain BEGIN is deferred: it takes no file lock until the first statement that needs one.
  if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, &err) != SQLITE_OK) {
    Fail("begin", err ? err : "cannot start the write transaction");
    sqlite3_free(err);
    return false;
  }
  return true;
}

void zorDAODatabase::Close() {
  // Recordsets detach themselves while closing.
  while (!m_recordsets.empty()) (*m_recordsets.begin())->Close();
  if (!m_db) return;
  // Must precede the close, since SQLite rolls back a transaction still open when its connection
  // ends.
  CommitPending();
  sqlite3_close_v2(m_db);
  m_db = nullptr;
  std::lock_guard<std::mutex> hold(OpenFilesLock());
  auto it = OpenFiles().find(m_file);
  if (it != OpenFiles().end()) {
    it->second.erase(this);
    if (it->second.empty()) OpenFiles().erase(it);
  }
}

BOOL zorDAODatabase::Execute(LPCTSTR sql, int) {
  std::string text = WideToUtf8(sql ? sql : L"");
  if (!m_db) {
    Fail(text, "database not open");
    return FALSE;
  }
  std::string translated = zorado::TranslateAccessSql(text);
  // Needed for a select too: rows pending on another connection are invisible to this one until
  // committed.
  SettleOthers();
  const char* tail = translated.c_str();
  // The text may hold several statements. The first failure stops the run, and those before it
  // stay in the pending transaction.
  while (tail && *tail) {
    sqlite3_stmt* st = nullptr;
    const char* next = nullptr;
    int rc = sqlite3_prepare_v2(m_db, tail, -1, &st, &next);
    if (rc != SQLITE_OK) {
      Fail(text, sqlite3_errmsg(m_db));
      return FALSE;
    }
    tail = next;
    if (!st) continue;  // blank or comment
    // Checked per statement, so a text of selects alone starts no write transaction.
    if (!sqlite3_stmt_readonly(st) && !BeginWrite()) {
      sqlite3_finalize(st);
      return FALSE;
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
      Fail(text, sqlite3_errmsg(m_db));
      sqlite3_finalize(st);
      if (sqlite3_get_autocommit(m_db)) {
        // The engine dropped the transaction (disk full, I/O): later writes start a new one.
        Fail(WideToUtf8(m_name), "pending writes were lost with the failed statement");
      }
      return FALSE;
    }
    sqlite3_finalize(st);
  }
  return TRUE;
}

int zorDAODatabase::CheckField(LPCTSTR table, LPCTSTR column) {
  if (!m_db) return 1;
  std::string t = WideToUtf8(table ? table : L"");
  std::string c = WideToUtf8(column ? column : L"");
  // "[Load Cases]" is looked up as "Load Cases", since sqlite_master holds names without brackets.
  if (t.size() > 1 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(m_db,
                         "SELECT name FROM sqlite_master WHERE type IN ('table','view') AND name = ?1 "
                         "COLLATE NOCASE",
                         -1, &st, nullptr) != SQLITE_OK)
    return 1;
  sqlite3_bind_text(st, 1, t.c_str(), -1, SQLITE_TRANSIENT);
  std::string realName;
  if (sqlite3_step(st) == SQLITE_ROW) realName = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  if (realName.empty()) return 1;
  if (sqlite3_prepare_v2(m_db, "SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE", -1, &st,
                         nullptr) != SQLITE_OK)
    return 2;
  sqlite3_bind_text(st, 1, realName.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 2, c.c_str(), -1, SQLITE_TRANSIENT);
  bool found = sqlite3_step(st) == SQLITE_ROW;
  sqlite3_finalize(st);
  return found ? 0 : 2;
}
