#include "resultdb/JcSqlDB.h"

#include <array>

#include "classlib/CString.h"
#include "framework/CommandFunc.h"
#include "io/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSQLiteRows.h"
#include "winapi/FileApi.h"

const wchar_t* const kJcSqlDbFileName = L"dravo.vdb";

namespace {

// Table definitions built while tables are created; emptied by every close.
std::array<vSqlTableDef*, kJcSqlTableCount> g_drawingTableDefs{};

void FreeDrawingTableDefs() {
  for (vSqlTableDef*& def : g_drawingTableDefs) {
    delete def;
    def = nullptr;
  }
}

bool DrawingDbFileExists(const std::wstring& path) {
  const DWORD attr = GetFileAttributesW(path.c_str());
  return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void DrawingDbPrint(const CString& text) { CommandFunc::RefPrint(text.GetString(), 1); }

}  // namespace

int JcSqlDB::SetFilePath() {
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty()) return 4;
  m_strPath = std::wstring(folder.GetString()) + L"\\" + kJcSqlDbFileName;
  return 0;
}

int JcSqlDB::OpenDB() {
  const std::wstring remembered = m_strPath;
  try {
    if (SetFilePath() == 0 && DrawingDbFileExists(m_strPath)) {
      const std::wstring file = m_strPath;
      m_strPath = remembered;
      open_v2(file.c_str(), VSQL_OPEN_READWRITE | VSQL_OPEN_CREATE, nullptr);
      setIntoMem();
      return 0;
    }
  } catch (const vSqlException& e) {
    // A file that cannot be read is not copied over itself: close without writing.
    m_strPath = remembered;
    CloseDB(0);
    return e.errorCode();
  }
  m_strPath = remembered;
  try {
    open_v2(m_strPath.c_str(), VSQL_OPEN_READWRITE | VSQL_OPEN_CREATE, nullptr);
  } catch (const vSqlException& e) {
    return e.errorCode();
  }
  try {
    for (int i = 0; i < kJcSqlTableCount; ++i) {
      if (g_drawingTableDefs[i] == nullptr) g_drawingTableDefs[i] = MakeTableDef(i);
      if (g_drawingTableDefs[i] == nullptr) continue;
      createTable(*g_drawingTableDefs[i], 0, 1);
    }
  } catch (const vSqlException& e) {
    CloseDB(0);
    return e.errorCode();
  }
  return 0;
}

int JcSqlDB::CloseDB(int copyToFile) {
  int result = 0;
  try {
    if (m_strPath.empty() && copyToFile == 1 && databaseOpened()) {
      result = SetFilePath();
      if (result == 0) backup(m_strPath.c_str());
    }
    close();
  } catch (const vSqlException& e) {
    result = e.errorCode();
  } catch (...) {
    result = 1;
  }
  try {
    close();
  } catch (...) {
  }
  FreeDrawingTableDefs();
  return result;
}

int JcSqlDB::GetVersion() {
  try {
    vSqlQuery q = execQuery(L"SELECT [PareValue] FROM [tblCalPara] WHERE [ID] = 1");
    if (q.eof()) return 1;
    return q.getIntField(0, 0);
  } catch (...) {
    return 1;
  }
}

int JcSqlDB::SaveAllTables() {
  m_strFailedTable.clear();
  for (int number = 1; number < kJcSqlTableCount; ++number) {
    const int rc = SaveTable(number);
    if (rc != 0) {
      m_strFailedTable = GetTableName(number);
      return rc;
    }
  }
  return 0;
}

vSqlTableDef* JcSqlDB::MakeTableDef(int number) {
  const std::wstring name = GetTableName(number);
  if (name.empty()) return nullptr;
  auto* def = new vSqlTableDef();
  def->SetName(name.c_str());
  GetColumnDefs(number, def->Columns());
  if (def->Columns().empty()) {
    delete def;
    return nullptr;
  }
  return def;
}

int JcSqlDB::ColumnCount(int number) {
  std::vector<vSqlColumnDef> columns;
  GetColumnDefs(number, columns);
  return static_cast<int>(columns.size());
}

bool CheckJcSqlDBVersion() {
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty()) return false;
  CString path;
  path.Format(L"%s\\%s", folder.GetString(), kJcSqlDbFileName);
  if (!DrawingDbFileExists(path.GetString())) return false;
  bool old = false;
  {
    JcSqlDB db;
    db.m_strPath.clear();
    // A file that does not open as a database counts as old, like a missing or low stamp.
    if (db.OpenDB() != 0 || db.GetVersion() < kJcSqlDbVersion) {
      DrawingDbPrint(L"基础施工图文件版本低，无法读取，请重新生成基础施工图!");
      old = true;
    }
    db.CloseDB(0);
  }
  if (old) {
    DeleteFileW(path.GetString());
    return false;
  }
  return true;
}

int SaveJcSqlDB() {
  if (g_pCurModel == nullptr) {
    DrawingDbPrint(L"没有当前模型，dravo.vdb 未保存。");
    return 1;
  }
  CheckJcSqlDBVersion();
  JcSqlDB db;
  db.m_strPath.clear();
  int rc = db.OpenDB();
  CString text;
  if (rc != 0) {
    text.Format(L"dravo.vdb 无法打开（错误码 %d），未保存。", rc);
    DrawingDbPrint(text);
    return rc;
  }
  rc = db.SaveCalPara();
  if (rc == 0) rc = db.SaveAllTables();
  if (rc != 0) {
    // The file keeps the last complete save: tables of two saves are never mixed.
    db.CloseDB(0);
    const std::wstring table = db.FailedTable().empty() ? L"tblCalPara" : db.FailedTable();
    text.Format(L"保存施工图数据失败：表 %s，错误码 %d；dravo.vdb 未改动。", table.c_str(), rc);
    DrawingDbPrint(text);
    return rc;
  }
  rc = db.CloseDB(1);
  if (rc != 0) {
    CString folder;
    GetResultPath(folder);
    if (folder.IsEmpty())
      text = L"没有结果目录，dravo.vdb 未保存。";
    else
      text.Format(L"无法写入 %s\\dravo.vdb（错误码 %d），未保存。", folder.GetString(), rc);
    DrawingDbPrint(text);
  }
  return rc;
}
