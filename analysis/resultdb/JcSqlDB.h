#pragma once
// Writer of "dravo.vdb" (its reader, differing in case only: datamodel/readers/JCSqlDB.h).
// Drawing-model database "dravo.vdb" of the result folder: geometry, members, definitions, reinforcement
// and crack moments for the detailing stage, 50 tables written after every analysis and save.
#include <string>
#include <vector>

#include "model/StripPlateServices.h"
#include "model/RunContext.h"
#include "sql/vSqlDB.h"

/// Number of tables of the drawing-model database.
constexpr int kJcSqlTableCount = 50;
/// Version stamp of row 1 of "tblCalPara"; files stamped lower are discarded.
constexpr int kJcSqlDbVersion = 20191019;
/// File name of the database in the result folder.
extern const wchar_t* const kJcSqlDbFileName;

/// Writer of the drawing-model database: held in memory while it is written and copied to the file whole
/// at CloseDB(1). Every writer returns 0 or the SQL library's error code. The writers read the run the
/// database is made for (held by value), the plates' moments of its strip plate services too.
class JcSqlDB : public vSqlDB {
 public:
  explicit JcSqlDB(const RunContext& run);
  ~JcSqlDB() override;

  /// Path of "dravo.vdb" in the result folder into m_strPath; 4 when there is no result folder.
  int SetFilePath();
  /// Opens the existing file into memory, or creates a new in-memory database with all tables.
  int OpenDB();
  /// With copyToFile 1 and an empty m_strPath first writes the database to the file; then closes.
  int CloseDB(int copyToFile);
  /// Stamp of the open database: "PareValue" of row 1 of "tblCalPara"; 1 when unreadable.
  int GetVersion();
  /// The table writers of tables 1-49 in table order; stops at the first failure.
  int SaveAllTables();
  /// The parameter table: 30 rows.
  int SaveCalPara();

  static vSqlTableDef* MakeTableDef(int number);
  static void GetColumnDefs(int number, std::vector<vSqlColumnDef>& columns);
  static std::wstring GetTableName(int number);
  /// Column count of a table; 0 outside the list.
  static int ColumnCount(int number);
  /// Name of the table whose writer failed last; empty when none did.
  const std::wstring& FailedTable() const { return m_strFailedTable; }
  /// The run the database is made for.
  const RunContext& Run() const { return m_run; }

  std::wstring m_strPath;

 private:
  int SaveTable(int number);
  /// Raft-strip reinforcement and crack-moment tables; handled false for any other table.
  int SaveReinforceTable(int number, bool& handled);
  std::wstring m_strFailedTable;
  const RunContext m_run;
};

/// Version check: true when a current "dravo.vdb" exists in the run's result folder; an old or unreadable
/// one is deleted (with a message) and false is returned, as when there is no file.
bool CheckJcSqlDBVersion(const RunContext& run);
/// The whole save of the run: version check, open, all tables, close with the copy to the file. 0 on success, else
/// the error code of the open, of the first failing writer or of the copy; the file is then left as it was.
/// What PrepareJcSqlDB wrote and CopyPreparedJcSqlDB copied stands for the open, tables and copy while
/// there is still no file; else it is dropped and the save runs as usual.
int SaveJcSqlDB(const RunContext& run);
/// The save refused for want of a model (the callers' check before they build the run): says so, 1.
int RefuseJcSqlDBWithoutModel();
/// Writes the drawing-model database of the run into a new in-memory database ahead of its
/// save, on a thread of the caller's, whether a file is there or not: nothing on disk is touched and
/// nothing reported (a failure leaves it all to the save).
void PrepareJcSqlDB(const RunContext& run);
/// Copies what PrepareJcSqlDB wrote beside its file on a thread of its own, while there is no file
/// (with one there it is dropped).
void CopyPreparedJcSqlDB();
/// Discards what PrepareJcSqlDB wrote, its copy too.
void DropPreparedJcSqlDB();
