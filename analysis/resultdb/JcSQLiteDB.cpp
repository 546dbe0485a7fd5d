#include "resultdb/JcSQLiteDB.h"

#include <array>

#include "classlib/CString.h"
#include "framework/CommandFunc.h"
#include "io/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "resultdb/JcSQLiteRows.h"
#include "winapi/FileApi.h"

const wchar_t* const kJcDbFileName = L"dravo_1.vdb";

namespace {

// Table definitions built while tables are created; emptied by every close.
std::array<vSqlTableDef*, kJcTableCount> g_tableDefs{};

void FreeTableDefs() {
  for (vSqlTableDef*& def : g_tableDefs) {
    delete def;
    def = nullptr;
  }
}

bool IsRegularFile(const std::wstring& path) {
  const DWORD attr = GetFileAttributesW(path.c_str());
  return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void Print(const CString& text) { CommandFunc::RefPrint(text.GetString(), 1); }

}  // namespace

namespace jcdb {

const wchar_t* const kZeroList14 = L"0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,";
const wchar_t* const kZeroList5 = L"0.0,0.0,0.0,0.0,0.0,";

void AppendValue(std::wstring& list, double value) {
  CString s;
  s.Format(L"%.3f,", value);
  list += s.GetString();
}

void AppendValue(std::wstring& list, int value) {
  CString s;
  s.Format(L"%d,", value);
  list += s.GetString();
}

int WriteTable(vSqlDB& db, int table, const std::function<void(RowWriter&)>& rows, bool blankBeforeParen) {
  std::vector<vSqlColumnDef> columns;
  JcSQLiteDB::GetColumnDefs(table, columns);
  return WriteRows(db, JcSQLiteDB::GetTableName(table), static_cast<int>(columns.size()), rows, blankBeforeParen);
}

int WriteRows(vSqlDB& db, const std::wstring& name, int columnCount, const std::function<void(RowWriter&)>& rows,
              bool blankBeforeParen) {
  JcSQLiteDB::ClearTable(db, name.c_str());
  // The table name comes from a fixed table list; every value is a bound parameter.
  std::wstring sql = L"REPLACE INTO " + name + (blankBeforeParen ? L" Values (" : L" Values(");
  for (int i = 0; i < columnCount; ++i) {
    if (i > 0) sql += L",";
    sql += L"?" + std::to_wstring(i + 1);
  }
  sql += L")";
  try {
    vSqlStatement st = db.compileStatement(sql.c_str());
    db.beginTransaction(TRANSACTION_EXCLUSIVE);
    RowWriter w(st);
    rows(w);
    db.commitTransaction();
  } catch (const vSqlException& e) {
    return e.errorCode();
  } catch (...) {
    // A member service that refuses its data stops the cycle like a library failure.
    return 1;
  }
  return 0;
}

}  // namespace jcdb

int JcSQLiteDB::SetFilePath() {
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty()) return 4;
  m_strPath = std::wstring(folder.GetString()) + L"\\" + kJcDbFileName;
  return 0;
}

int JcSQLiteDB::OpenDB() {
  const std::wstring remembered = m_strPath;
  try {
    if (SetFilePath() == 0 && IsRegularFile(m_strPath)) {
      const std::wstring file = m_strPath;
      m_strPath = remembered;
      open_v2(file.c_str(), VSQL_OPEN_READWRITE | VSQL_OPEN_CREATE, nullptr);
      setIntoMem();
      return 0;
    }
  } catch (const vSqlException& e) {
    // A file that cannot be read is not backed up over itself: close without writing.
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
    for (int i = 0; i < kJcTableCount; ++i) {
      if (g_tableDefs[i] == nullptr) g_tableDefs[i] = MakeTableDef(i);
      if (g_tableDefs[i] == nullptr) continue;
      createTable(*g_tableDefs[i], 0, 1);
    }
  } catch (const vSqlException& e) {
    CloseDB(0);
    return e.errorCode();
  }
  return 0;
}

int JcSQLiteDB::CloseDB(int backupFlag) {
  int result = 0;
  try {
    if (m_strPath.empty() && backupFlag == 1 && databaseOpened()) {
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
  FreeTableDefs();
  return result;
}

int JcSQLiteDB::GetVersion() {
  try {
    vSqlQuery q = execQuery(L"SELECT [PareValue] FROM [tblAllCalPara] WHERE [ID] = 1");
    if (q.eof()) return 1;
    return q.getIntField(0, 0);
  } catch (...) {
    return 1;
  }
}

int JcSQLiteDB::ClearTable(vSqlDB& db, const wchar_t* table) {
  try {
    db.beginTransaction(TRANSACTION_EXCLUSIVE);
    // The name comes from the fixed table lists of the result databases.
    vSqlStatement st = db.compileStatement((std::wstring(L"DELETE FROM ") + table).c_str());
    st.execDML();
    st.finalize();
    db.commitTransaction();
  } catch (const vSqlException& e) {
    return e.errorCode();
  }
  return 0;
}

int JcSQLiteDB::SaveTableOfStep(int step) {
  const int table = TableOfStep(step);
  switch (table) {
    case 0: return SaveAllCalPara();
    case 1: return SaveZivRoom();
    case 2: return SaveDujiLoad();
    case 3: return SaveDujiMoment();
    case 5: return SaveDujiLiangMoment();
    case 9: return SaveDujiCZL();
    case 11: return SaveDaisLoad();
    case 12: return SaveDaisMoment();
    case 17: return SaveDaisCZL();
    case 18: return SaveDaisPileCZL();
    case 20: return SaveDiliangMoment();
    case 23: return SaveDiliangCZL();
    case 25: return SaveLaliangMoment();
    case 27: return SaveTiaojiLoad();
    case 28: return SaveTiaojiMoment();
    case 30: return SaveTiaojiCZL();
    case 32: return SavePileVerticalCZL();
    case 33: return SavePileKangBaCZL();
    case 34: return SavePileLevelCZL();
    case 36: return SaveRaftLoad();
    case 37: return SaveRaftMomentRoom();
    case 38: return SaveRaftMomentGrid();
    case 39: return SaveRaftMomentColumn();
    case 40: return SaveRaftMomentWall();
    case 41: return SaveRaftMomentDiliang();
    case 44: return SaveRaftDijiCZL();
    case 45: return SaveRaftPileCZL();
    default:
      // Shear, punching, bearing, settlement and balance tables: emptied until their writers exist.
      return table < 0 ? 0 : jcdb::WriteTable(*this, table, [](jcdb::RowWriter&) {});
  }
}

int JcSQLiteDB::SaveAllTables() {
  m_strFailedTable.clear();
  CommandFunc::InitProgressBar(L"保存计算结果", 0, kJcTableCount);
  for (int step = 0; step < kJcTableCount; ++step) {
    CommandFunc::SetProgressBarPos(step);
    const int rc = SaveTableOfStep(step);
    if (rc != 0) {
      m_strFailedTable = GetTableName(TableOfStep(step));
      return rc;
    }
  }
  CommandFunc::SetProgressBarPos(kJcTableCount);
  CommandFunc::RestoreProgressBar();
  return 0;
}

bool CheckJcSQLiteDBVersion() {
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty()) return false;
  CString path;
  path.Format(L"%s\\%s", folder.GetString(), kJcDbFileName);
  if (!IsRegularFile(path.GetString())) return false;
  bool old = false;
  {
    JcSQLiteDB db;
    db.m_strPath.clear();
    // A file that does not open as a database counts as old, like a missing or low stamp.
    if (db.OpenDB() != 0 || db.GetVersion() <= kJcSqlVersion - 1) {
      Print(L"基础施工图文件版本低，无法读取，请重新生成基础施工图！");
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

int SaveJcSQLiteDB() {
  if (g_pCurModel == nullptr) {
    Print(L"没有当前模型，dravo_1.vdb 未保存。");
    return 1;
  }
  CheckJcSQLiteDBVersion();
  JcSQLiteDB db;
  db.m_strPath.clear();
  int rc = db.OpenDB();
  CString text;
  if (rc != 0) {
    text.Format(L"dravo_1.vdb 无法打开（错误码 %d），计算结果未保存。", rc);
    Print(text);
    return rc;
  }
  rc = db.SaveAllTables();
  if (rc != 0) {
    // The file keeps the last complete save: tables of two runs are never mixed.
    db.CloseDB(0);
    text.Format(L"保存计算结果失败：表 %s，错误码 %d；dravo_1.vdb 未改动。", db.FailedTable().c_str(), rc);
    Print(text);
    return rc;
  }
  rc = db.CloseDB(1);
  if (rc != 0) {
    CString folder;
    GetResultPath(folder);
    if (folder.IsEmpty())
      text = L"没有结果目录，dravo_1.vdb 未保存。";
    else
      text.Format(L"无法写入 %s\\dravo_1.vdb（错误码 %d），计算结果未保存。", folder.GetString(), rc);
    Print(text);
  }
  return rc;
}
