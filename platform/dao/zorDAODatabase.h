#pragma once
// Model databases ("*.MDB") as SQLite files behind the DAO-style database object.
// Access SQL is translated (dao/AccessSql.h); column types are carried by the declared types.
// Writes of one open database run in one transaction, committed by Close or the destructor unless
// DiscardPending drops them; a failed statement is logged and returned as the call's failure value.
// When another database object of the process reads or writes the same file, the pending
// writes are committed first, so that it neither waits for them nor reads around them.
// A database object, its recordsets and appenders are used by one thread at a time (their state
// has no lock), so the connection is opened without the engine's own locking; a thread that reads
// beside it opens a connection of its own (zorDAOTableCells::FetchFile), and one that writes through
// it meanwhile has it to itself (MeshTableWriter's thread).
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "winapi/WinTypes.h"

struct sqlite3;
class zorDAORecordset;

/// Execute option: fail on error (the only option the system passes; errors always fail here).
constexpr int dbFailOnError = 128;

/// One open model database.
class zorDAODatabase {
 public:
  zorDAODatabase();
  virtual ~zorDAODatabase();
  zorDAODatabase(const zorDAODatabase&) = delete;
  zorDAODatabase& operator=(const zorDAODatabase&) = delete;

  /// Opens an existing database file (Windows-form path); connect text and password are
  /// not used. FALSE when the file does not exist or cannot be opened. A commit of another
  /// connection into the file is waited for (up to 10 s), from the open's first read on.
  BOOL Open(LPCTSTR path, LPCTSTR connect = L"", LPCTSTR password = L"");
  BOOL IsOpen() const { return m_db != nullptr; }
  /// Commits the pending writes, closes every recordset on the database, closes the file.
  void Close();
  /// Closes every recordset and rolls the pending writes back: the file is as it was before the first
  /// write since the last commit (CommitCount tells whether there was one). FALSE when the engine refuses.
  BOOL DiscardPending();
  /// Commits of this object's writes since it was opened (by Close, or by another object's SettleOthers).
  int CommitCount() const { return m_commits; }
  /// Runs an Access SQL statement; FALSE (logged) when it fails.
  BOOL Execute(LPCTSTR sql, int options = dbFailOnError);
  /// Whether the open file takes writes (FALSE for a file the process may only read).
  BOOL IsWritable() const;
  /// For a file written whole before it is put in place (thrown away when a write fails): the rollback
  /// journal is kept in memory, so a commit writes and syncs the file alone. FALSE when refused.
  BOOL KeepJournalInMemory();
  /// For a file whose writer makes it durable after Close (SyncFileToDisk) before it is put in place:
  /// a commit writes the file without waiting for the disk. FALSE when refused.
  BOOL LeaveSyncToWriter();
  /// Waits for the contents of a closed database file to reach the disk; FALSE with the system's
  /// reason in *error when it refuses.
  static BOOL SyncFileToDisk(LPCTSTR path, std::wstring* error);
  /// Number of failures recorded since the database object was made.
  int FailureCount() const { return m_failures; }
  /// Table and column of each column a read asked for by name and its query lacked, once each,
  /// in the order first asked, since the database object was made ("" table: not a plain select).
  const std::vector<std::pair<std::wstring, std::wstring>>& MissingColumns() const { return m_missing; }
  /// Cells a read took as a number that hold a text (table, column, row ID), once per table and
  /// column, in the order first read, since the database object was made.
  struct UnreadableCell {
    std::wstring table, column;
    long id = 0;
    bool operator==(const UnreadableCell&) const = default;
  };
  const std::vector<UnreadableCell>& UnreadableCells() const { return m_unreadable; }
  /// Reads every page of the open file (SQLite's quick check): FALSE with the first problem as
  /// the last failure text when the file is damaged (cut short, overwritten pages).
  BOOL CheckIntegrity();
  /// Tables a read asked for and the file lacks, once each, in the order first asked (MissingColumns
  /// names them with an empty column).
  void NoteMissingTable(const std::wstring& table) { NoteMissingColumn(table, std::wstring()); }
  /// 0 when the table has the column, 1 when the table is missing, 2 when the column is.
  int CheckField(LPCTSTR table, LPCTSTR column);
  /// Path as given to Open.
  LPCTSTR GetName() const { return m_name.c_str(); }
  /// Text of the last failure ("" when none).
  LPCTSTR GetLastErrorText() const { return m_lastError.c_str(); }

  // For zorDAORecordset.
  sqlite3* Handle() const { return m_db; }
  /// Starts the write transaction unless one is running; false when the engine refuses.
  bool BeginWrite();
  /// Commits the pending writes of the other database objects open on the same file.
  void SettleOthers();
  void Attach(zorDAORecordset* rs) { m_recordsets.insert(rs); }
  void Detach(zorDAORecordset* rs) { m_recordsets.erase(rs); }
  /// Records and logs a failure ("zorADO: <what>: <message>" on standard error); `log` false records it
  /// alone, for a read whose caller reports it in the session's language.
  void Fail(const std::string& what, const std::string& message, bool log = true);
  void NoteMissingColumn(const std::wstring& table, const std::wstring& column);
  void NoteUnreadableCell(const std::wstring& table, const std::wstring& column, long id);

 private:
  void CommitPending();
  sqlite3* m_db = nullptr;
  std::wstring m_name;
  std::string m_file;  // canonical native path
  std::wstring m_lastError;
  int m_failures = 0;
  int m_commits = 0;
  std::set<zorDAORecordset*> m_recordsets;
  std::vector<std::pair<std::wstring, std::wstring>> m_missing;
  std::vector<UnreadableCell> m_unreadable;
};
