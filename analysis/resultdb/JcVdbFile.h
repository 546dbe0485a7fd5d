#pragma once
// File handling shared by the two result databases: open the file into memory or create every table,
// read the stamp, copy to the file at close, discard old files, and the save with its messages.
#include <functional>
#include <string>
#include <thread>

#include "classlib/CString.h"
#include "sql/vSqlDB.h"

struct RunContext;

namespace jcdb {

/// What tells the two databases apart.
struct VdbLayout {
  const wchar_t* fileName;         ///< in the result folder
  int tableCount;
  vSqlTableDef* (*makeTableDef)(int number);
  vSqlTableDef** cache;            ///< tableCount entries, emptied by every close
  const wchar_t* versionQuery;     ///< the stamp of row 1 of the parameter table
  int version;                     ///< files stamped lower are discarded
  const wchar_t* oldFileMessage;
  const wchar_t* oldFileMessageEn;  ///< the same under English
};

// folder: the result folder the file lies in (VdbFolder of the run), "" when there is none.

/// The result folder of the run's edition in the run's project folder, created when missing; "" when the
/// run names no project folder.
CString VdbFolder(const RunContext& run);
/// Path of the file in the result folder into path; 4 when there is no result folder.
int SetVdbPath(std::wstring& path, const CString& folder, const VdbLayout& layout);
/// Whether the layout's file is in the result folder.
bool VdbFileThere(const CString& folder, const VdbLayout& layout);
/// Opens the existing file into memory, or creates a new in-memory database with all tables.
int OpenVdb(vSqlDB& db, std::wstring& path, const CString& folder, const VdbLayout& layout);
/// A new in-memory database with all tables, whether a file is there or not (as OpenVdb makes one).
int OpenNewVdb(vSqlDB& db, const VdbLayout& layout);
/// With copy 1 and an empty path first writes the database to the file in folder; then closes and empties
/// the cache (with copy 0 folder is not looked at).
int CloseVdb(vSqlDB& db, std::wstring& path, int copy, const CString& folder, const VdbLayout& layout,
             int* systemErrno = nullptr);
/// Stamp of the open database; 1 when unreadable.
int VdbVersion(vSqlDB& db, const VdbLayout& layout);
/// True when a current file exists. An old one (stamp below the version) is reported and deleted; a
/// damaged one (not a database, no stamp, a table missing) is reported and kept as "<file>.bak", so
/// that the next save builds it anew.
bool CheckVdbVersion(vSqlDB& db, std::wstring& path, const CString& folder, const VdbLayout& layout);
/// A save refused for want of a model: says so; 1.
int RefuseVdbWithoutModel(const VdbLayout& layout);
/// Open, write (writers returns 0 or a code and names the failing table), copy to the file at close.
/// A failed open, writer or copy is reported with the table and code and leaves the file as it was.
int SaveVdb(vSqlDB& db, std::wstring& path, const CString& folder, const VdbLayout& layout,
            const std::function<int(std::wstring& failedTable)>& writers);
/// The copy at close of an opened and written database, reported as SaveVdb reports it; one opened into
/// memory is copied beside its file while the result folder is synced (VdbCopyAside).
int FinishVdb(vSqlDB& db, std::wstring& path, const CString& folder, const VdbLayout& layout);

/// The copy at close made ahead, on a thread of its own, of a database opened into memory (empty path)
/// whose content is final: Start writes and syncs it into a temporary file beside its file; Finish
/// waits for it, then (after the result folder's sync, as FinishVdb) renames it over the file, closes
/// the database and reports a failure as FinishVdb does; Drop waits, removes the temporary file and
/// closes the database. Nothing else touches the database in between. Finish without a Start is
/// FinishVdb; the destructor waits and removes an unused temporary file.
class VdbCopyAside {
 public:
  VdbCopyAside() = default;
  ~VdbCopyAside();
  VdbCopyAside(const VdbCopyAside&) = delete;
  VdbCopyAside& operator=(const VdbCopyAside&) = delete;
  void Start(vSqlDB& db, const CString& folder, const VdbLayout& layout);
  int Finish(vSqlDB& db, std::wstring& path, const CString& folder, const VdbLayout& layout);
  void Drop(vSqlDB& db, std::wstring& path, const VdbLayout& layout);

 private:
  void Wait();

  std::thread m_thread;
  std::wstring m_target, m_temp;
  int m_rc = 0;  // of the path, then of the copy
  int m_errno = 0;  // the system's error number of a failed copy, 0 when none is known
  bool m_started = false;
};

/// Makes the result folder durable on a thread of its own (the archives just renamed into it, and the
/// file system's writing out of their bytes), while the design results are worked out. A copy to the
/// file and every failure of SaveVdb and FinishVdb first wait for it.
void StartResultFolderSync(const CString& folder);
/// Joins it. A refused sync is a failed result write (reported, naming the folder it was started on): 1,
/// and the copy then waiting is not made; else 0.
int WaitResultFolderSync();

}  // namespace jcdb
