#include "resultdb/JcVdbFile.h"

#include "classlib/CString.h"
#include "framework/CommandFunc.h"
#include "io/ArchiveFiles.h"
#include "model/RunContext.h"
#include "session/ProjectFiles.h"
#include "hostapi/VezaHost.h"
#include "winapi/FileApi.h"

namespace {

bool VdbFileExists(const std::wstring& path) {
  const DWORD attr = GetFileAttributesW(path.c_str());
  return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void VdbPrint(const CString& text) { CommandFunc::RefPrint(text.GetString(), 1); }

bool English() { return QGetLanguageCode() == 1; }

const wchar_t* Say(const wchar_t* zh, const wchar_t* en) { return English() ? en : zh; }

FolderSyncAside& ResultFolderSync() {
  static FolderSyncAside sync;
  return sync;
}

// The folder of the sync last started, named by a refused sync.
CString& ResultFolderSynced() {
  static CString folder;
  return folder;
}

void FreeVdbTableDefs(const jcdb::VdbLayout& layout) {
  for (int i = 0; i < layout.tableCount; ++i) {
    delete layout.cache[i];
    layout.cache[i] = nullptr;
  }
}

}  // namespace

namespace jcdb {

CString VdbFolder(const RunContext& run) {
  CString folder;
  GetResultPath(run.projectPath, run.edition, folder);
  return folder;
}

int SetVdbPath(std::wstring& path, const CString& folder, const VdbLayout& layout) {
  if (folder.IsEmpty()) return 4;
  path = std::wstring(folder.GetString()) + L"\\" + layout.fileName;
  return 0;
}

bool VdbFileThere(const CString& folder, const VdbLayout& layout) {
  std::wstring path;
  if (SetVdbPath(path, folder, layout) != 0) return false;
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

namespace {

// The database at path (empty: in memory) opened with all tables made.
int CreateVdb(vSqlDB& db, std::wstring& path, const VdbLayout& layout) {
  try {
    db.open_v2(path.c_str(), VSQL_OPEN_READWRITE | VSQL_OPEN_CREATE, nullptr);
  } catch (const vSqlException& e) {
    return e.errorCode();
  }
  try {
    for (int i = 0; i < layout.tableCount; ++i) {
      if (layout.cache[i] == nullptr) layout.cache[i] = layout.makeTableDef(i);
      if (layout.cache[i] == nullptr) continue;
      db.createTable(*layout.cache[i], 0, 1);
    }
  } catch (const vSqlException& e) {
    CloseVdb(db, path, 0, CString(), layout);
    return e.errorCode();
  }
  return 0;
}

}  // namespace

int OpenVdb(vSqlDB& db, std::wstring& path, const CString& folder, const VdbLayout& layout) {
  const std::wstring remembered = path;
  try {
    if (SetVdbPath(path, folder, layout) == 0 && VdbFileExists(path)) {
      const std::wstring file = path;
      path = remembered;
      db.open_v2(file.c_str(), VSQL_OPEN_READWRITE | VSQL_OPEN_CREATE, nullptr);
      db.setIntoMem();
      return 0;
    }
  } catch (const vSqlException& e) {
    // A file that cannot be read is not copied over itself: close without writing.
    path = remembered;
    CloseVdb(db, path, 0, CString(), layout);
    return e.errorCode();
  }
  path = remembered;
  return CreateVdb(db, path, layout);
}

int OpenNewVdb(vSqlDB& db, const VdbLayout& layout) {
  std::wstring path;
  return CreateVdb(db, path, layout);
}

namespace {

// The database written (and synced) into the temporary file: 0 or the error code, with the system's
// error number when the engine had one (a full disk); a failed copy leaves no temporary file.
int CopyToTemp(vSqlDB& db, const std::wstring& temp, int& systemErrno) {
  int rc = 0;
  systemErrno = 0;
  try {
    db.backup(temp.c_str());
  } catch (const vSqlException& e) {
    rc = e.errorCode();
    systemErrno = e.systemErrno();
  } catch (...) {
    rc = 1;
  }
  if (rc != 0) RemoveTempFile(temp.c_str());
  return rc;
}

}  // namespace

int CloseVdb(vSqlDB& db, std::wstring& path, int copy, const CString& folder, const VdbLayout& layout,
             int* systemErrno) {
  int result = 0;
  if (systemErrno != nullptr) *systemErrno = 0;
  try {
    if (path.empty() && copy == 1 && db.databaseOpened()) {
      result = SetVdbPath(path, folder, layout);
      // Copied beside the file and renamed over it: the last complete file stays until then.
      if (result == 0) {
        const std::wstring temp = TempPathBeside(path);
        int sys = 0;
        result = CopyToTemp(db, temp, sys);
        if (systemErrno != nullptr) *systemErrno = sys;
        if (result == 0 && !ReplaceFileWithTemp(temp.c_str(), path.c_str())) result = 1;
      }
    }
    db.close();
  } catch (const vSqlException& e) {
    result = e.errorCode();
  } catch (...) {
    result = 1;
  }
  try {
    db.close();
  } catch (...) {
  }
  FreeVdbTableDefs(layout);
  return result;
}

int VdbVersion(vSqlDB& db, const VdbLayout& layout) {
  try {
    vSqlQuery q = db.execQuery(layout.versionQuery);
    if (q.eof()) return 1;
    return q.getIntField(0, 0);
  } catch (...) {
    return 1;
  }
}

namespace {

// Why an opened file cannot be saved into: "" when it can. stamp is set when the file has one; a
// file stamped below the layout's version is old, not damaged, and its tables are not looked at.
std::wstring Damage(vSqlDB& db, const VdbLayout& layout, int& stamp) {
  try {
    vSqlQuery q = db.execQuery(layout.versionQuery);
    if (q.eof()) return Say(L"没有版本记录", L"no version record");
    stamp = q.getIntField(0, 0);
  } catch (const vSqlException&) {
    return Say(L"没有版本记录", L"no version record");
  }
  if (stamp < layout.version) return L"";
  for (int i = 0; i < layout.tableCount; ++i) {
    if (layout.cache[i] == nullptr) layout.cache[i] = layout.makeTableDef(i);
    if (layout.cache[i] == nullptr) continue;
    const std::wstring& name = layout.cache[i]->GetName();
    try {
      if (!db.tableExists(name.c_str())) return (English() ? L"table missing: " : L"缺少表") + name;
    } catch (const vSqlException&) {
      return English() ? L"table " + name + L" cannot be read" : L"表" + name + L"无法读取";
    }
  }
  return L"";
}

}  // namespace

bool CheckVdbVersion(vSqlDB& db, std::wstring& path, const CString& folder, const VdbLayout& layout) {
  if (folder.IsEmpty()) return false;
  CString file;
  file.Format(L"%s\\%s", folder.GetString(), layout.fileName);
  if (!VdbFileExists(file.GetString())) return false;
  path.clear();
  int stamp = 0;
  std::wstring damage = OpenVdb(db, path, folder, layout) != 0 ? std::wstring(Say(L"不是可读的数据库", L"not a readable database")) : Damage(db, layout, stamp);
  CloseVdb(db, path, 0, CString(), layout);
  if (!damage.empty()) {
    // Saves into it would fail for good: the next save builds it anew from the table definitions.
    const CString backup = file + L".bak";
    CString text;
    if (VdbFileExists(backup.GetString())) DeleteFileW(backup.GetString());
    if (MoveFileW(file.GetString(), backup.GetString()))
      text.Format(Say(L"%s已损坏（%s），按模板重建，原文件保留为%s.bak",
                      L"%s is damaged (%s): built anew from the table definitions, the old file kept as %s.bak"),
                  layout.fileName, damage.c_str(), layout.fileName);
    else
      text.Format(Say(L"%s已损坏（%s），且无法改名为%s.bak，未重建",
                      L"%s is damaged (%s) and cannot be renamed %s.bak: not built anew"),
                  layout.fileName, damage.c_str(), layout.fileName);
    VdbPrint(text);
    return false;
  }
  if (stamp < layout.version) {
    VdbPrint(Say(layout.oldFileMessage, layout.oldFileMessageEn));
    DeleteFileW(file.GetString());
    return false;
  }
  return true;
}

int RefuseVdbWithoutModel(const VdbLayout& layout) {
  CString text;
  text.Format(Say(L"没有当前模型，%s 未保存。", L"No current model: %s not saved."), layout.fileName);
  VdbPrint(text);
  return 1;
}

int SaveVdb(vSqlDB& db, std::wstring& path, const CString& folder, const VdbLayout& layout,
            const std::function<int(std::wstring& failedTable)>& writers) {
  CString text;
  path.clear();
  int rc = OpenVdb(db, path, folder, layout);
  if (rc != 0) {
    WaitResultFolderSync();
    text.Format(Say(L"%s 无法打开（错误码 %d），未保存。", L"%s cannot be opened (error code %d): not saved."), layout.fileName, rc);
    // Without a result folder there is nothing to write into; any other refusal is a failed write.
    if (folder.IsEmpty())
      VdbPrint(text);
    else
      FailResultWrite(text);
    return rc;
  }
  std::wstring failed;
  rc = writers(failed);
  if (rc != 0) {
    // The file keeps the last complete save: tables of two saves are never mixed.
    CloseVdb(db, path, 0, CString(), layout);
    WaitResultFolderSync();
    text.Format(Say(L"保存失败：表 %s，错误码 %d；%s 未改动。", L"Save failed: table %s, error code %d; %s left as it was."),
                failed.c_str(), rc, layout.fileName);
    FailResultWrite(text);
    return rc;
  }
  return FinishVdb(db, path, folder, layout);
}

namespace {

// A failed copy at close named as the save names it (the system's reason when one was set since
// SetLastError(ERROR_SUCCESS)).
void ReportFailedCopy(int rc, const CString& folder, const VdbLayout& layout, int systemErrno) {
  CString text;
  if (rc != 0) {
    if (folder.IsEmpty()) {
      text.Format(Say(L"没有结果目录，%s 未保存。", L"No result folder: %s not saved."), layout.fileName);
      VdbPrint(text);
    } else if (systemErrno != 0) {
      // The copy's own write failed: the system says why (a full disk), not the engine's code.
      text.Format(Say(L"无法写入 %s\\%s：%s，未保存。", L"%s\\%s cannot be written: %s; not saved."), folder.GetString(),
                  layout.fileName, SystemErrorText(systemErrno).c_str());
      FailResultWrite(text);
    } else {
      text.Format(Say(L"无法写入 %s\\%s（错误码 %d），未保存。", L"%s\\%s cannot be written (error code %d): not saved."),
                  folder.GetString(), layout.fileName, rc);
      if (GetLastError() != ERROR_SUCCESS) text += CString(Say(L"原因：", L" Reason: ")) + LastSystemErrorText().c_str();
      FailResultWrite(text);
    }
  }
}

}  // namespace

int FinishVdb(vSqlDB& db, std::wstring& path, const CString& folder, const VdbLayout& layout) {
  // The copy is written and synced beside the file while the result folder's sync goes on.
  if (path.empty() && db.databaseOpened()) {
    VdbCopyAside aside;
    aside.Start(db, folder, layout);
    return aside.Finish(db, path, folder, layout);
  }
  if (WaitResultFolderSync() != 0) {
    CloseVdb(db, path, 0, CString(), layout);
    return 1;
  }
  SetLastError(ERROR_SUCCESS);
  int systemErrno = 0;
  const int rc = CloseVdb(db, path, 1, folder, layout, &systemErrno);
  ReportFailedCopy(rc, folder, layout, systemErrno);
  return rc;
}

VdbCopyAside::~VdbCopyAside() {
  if (m_thread.joinable()) m_thread.join();
  if (m_started && m_rc == 0) RemoveTempFile(m_temp.c_str());
}

void VdbCopyAside::Start(vSqlDB& db, const CString& folder, const VdbLayout& layout) {
  Wait();
  m_started = true;
  m_errno = 0;
  m_temp.clear();
  m_target.clear();
  m_rc = SetVdbPath(m_target, folder, layout);
  if (m_rc != 0) return;
  m_temp = TempPathBeside(m_target);
  try {
    m_thread = std::thread([this, &db] { m_rc = CopyToTemp(db, m_temp, m_errno); });
  } catch (...) {
    m_rc = CopyToTemp(db, m_temp, m_errno);
  }
}

void VdbCopyAside::Wait() {
  if (m_thread.joinable()) m_thread.join();
}

int VdbCopyAside::Finish(vSqlDB& db, std::wstring& path, const CString& folder, const VdbLayout& layout) {
  Wait();
  if (!m_started) return FinishVdb(db, path, folder, layout);
  m_started = false;
  int rc = m_rc;
  if (WaitResultFolderSync() != 0) {
    if (rc == 0) RemoveTempFile(m_temp.c_str());
    CloseVdb(db, path, 0, CString(), layout);
    return 1;
  }
  SetLastError(ERROR_SUCCESS);
  path = m_target;
  if (rc == 0 && !ReplaceFileWithTemp(m_temp.c_str(), m_target.c_str())) rc = 1;
  const int closed = CloseVdb(db, path, 0, CString(), layout);
  if (rc == 0) rc = closed;
  ReportFailedCopy(rc, folder, layout, m_rc != 0 ? m_errno : 0);
  return rc;
}

void VdbCopyAside::Drop(vSqlDB& db, std::wstring& path, const VdbLayout& layout) {
  Wait();
  if (m_started && m_rc == 0) RemoveTempFile(m_temp.c_str());
  m_started = false;
  CloseVdb(db, path, 0, CString(), layout);
}

void StartResultFolderSync(const CString& folder) {
  if (folder.IsEmpty()) return;
  ResultFolderSynced() = folder;
  ResultFolderSync().Start(folder.GetString());
}

int WaitResultFolderSync() {
  FolderSyncAside& sync = ResultFolderSync();
  if (!sync.Started() || sync.Wait()) return 0;
  const CString& folder = ResultFolderSynced();
  CString text;
  if (English())
    text.Format(L"The result folder %s could not be written to disk: %s", folder.GetString(),
                LastSystemErrorText().c_str());
  else
    text.Format(L"结果目录%s未能写入磁盘：%s", folder.GetString(), LastSystemErrorText().c_str());
  FailResultWrite(text);
  return 1;
}

}  // namespace jcdb
