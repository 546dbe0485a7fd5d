#include "resultdb/JcVdbFile.h"

#include "classlib/CString.h"
#include "framework/CommandFunc.h"
#include "io/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "winapi/FileApi.h"

namespace {

bool VdbFileExists(const std::wstring& path) {
  const DWORD attr = GetFileAttributesW(path.c_str());
  return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void VdbPrint(const CString& text) { CommandFunc::RefPrint(text.GetString(), 1); }

void FreeVdbTableDefs(const jcdb::VdbLayout& layout) {
  for (int i = 0; i < layout.tableCount; ++i) {
    delete layout.cache[i];
    layout.cache[i] = nullptr;
  }
}

}  // namespace

namespace jcdb {

int SetVdbPath(std::wstring& path, const VdbLayout& layout) {
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty()) return 4;
  path = std::wstring(folder.GetString()) + L"\\" + layout.fileName;
  return 0;
}

int OpenVdb(vSqlDB& db, std::wstring& path, const VdbLayout& layout) {
  const std::wstring remembered = path;
  try {
    if (SetVdbPath(path, layout) == 0 && VdbFileExists(path)) {
      const std::wstring file = path;
      path = remembered;
      db.open_v2(file.c_str(), VSQL_OPEN_READWRITE | VSQL_OPEN_CREATE, nullptr);
      db.setIntoMem();
      return 0;
    }
  } catch (const vSqlException& e) {
    // A file that cannot be read is not copied over itself: close without writing.
    path = remembered;
    CloseVdb(db, path, 0, layout);
    return e.errorCode();
  }
  path = remembered;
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
    CloseVdb(db, path, 0, layout);
    return e.errorCode();
  }
  return 0;
}

int CloseVdb(vSqlDB& db, std::wstring& path, int copy, const VdbLayout& layout) {
  int result = 0;
  try {
    if (path.empty() && copy == 1 && db.databaseOpened()) {
      result = SetVdbPath(path, layout);
      if (result == 0) db.backup(path.c_str());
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

bool CheckVdbVersion(vSqlDB& db, std::wstring& path, const VdbLayout& layout) {
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty()) return false;
  CString file;
  file.Format(L"%s\\%s", folder.GetString(), layout.fileName);
  if (!VdbFileExists(file.GetString())) return false;
  path.clear();
  // A file that does not open as a database counts as old, like a missing or low stamp.
  const bool old = OpenVdb(db, path, layout) != 0 || VdbVersion(db, layout) < layout.version;
  if (old) VdbPrint(layout.oldFileMessage);
  CloseVdb(db, path, 0, layout);
  if (old) {
    DeleteFileW(file.GetString());
    return false;
  }
  return true;
}

int SaveVdb(vSqlDB& db, std::wstring& path, const VdbLayout& layout,
            const std::function<int(std::wstring& failedTable)>& writers) {
  CString text;
  if (g_pCurModel == nullptr) {
    text.Format(L"没有当前模型，%s 未保存。", layout.fileName);
    VdbPrint(text);
    return 1;
  }
  path.clear();
  int rc = OpenVdb(db, path, layout);
  if (rc != 0) {
    text.Format(L"%s 无法打开（错误码 %d），未保存。", layout.fileName, rc);
    VdbPrint(text);
    return rc;
  }
  std::wstring failed;
  rc = writers(failed);
  if (rc != 0) {
    // The file keeps the last complete save: tables of two saves are never mixed.
    CloseVdb(db, path, 0, layout);
    text.Format(L"保存失败：表 %s，错误码 %d；%s 未改动。", failed.c_str(), rc, layout.fileName);
    VdbPrint(text);
    return rc;
  }
  rc = CloseVdb(db, path, 1, layout);
  if (rc != 0) {
    CString folder;
    GetResultPath(folder);
    if (folder.IsEmpty())
      text.Format(L"没有结果目录，%s 未保存。", layout.fileName);
    else
      text.Format(L"无法写入 %s\\%s（错误码 %d），未保存。", folder.GetString(), layout.fileName, rc);
    VdbPrint(text);
  }
  return rc;
}

}  // namespace jcdb
