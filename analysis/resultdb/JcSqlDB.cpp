// Writer of "dravo.vdb" (its reader, differing in case only: datamodel/readers/JCSqlDB.cpp).
#include "resultdb/JcSqlDB.h"

#include <array>
#include <memory>

#include "classlib/CException.h"
#include "classlib/CString.h"
#include "framework/CommandFunc.h"
#include "session/ProjectFiles.h"
#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSQLiteRows.h"
#include "resultdb/JcVdbFile.h"

// Opens, fills, versions and closes the drawing-model database, leaving the file work to the jcdb
// functions, which all receive the same kDrawingModelLayout. A save can be spread over three
// calls: PrepareJcSqlDB fills a database in memory, CopyPreparedJcSqlDB starts its copy, and
// SaveJcSqlDB finishes that copy or else drops it and writes everything afresh. These calls share
// g_prepared, g_preparedCopy and g_preparedCopied without a lock, so callers must keep them in
// order and not let them overlap.
const wchar_t* const kJcSqlDbFileName = L"dravo.vdb";

namespace {

// Table definitions built while tables are created; emptied by every close.
std::array<vSqlTableDef*, kJcSqlTableCount> g_drawingTableDefs{};

const jcdb::VdbLayout kDrawingModelLayout = {
    kJcSqlDbFileName, kJcSqlTableCount, &JcSqlDB::MakeTableDef, g_drawingTableDefs.data(),
    L"SELECT [PareValue] FROM [tblCalPara] WHERE [ID] = 1", kJcSqlDbVersion,
    L"基础施工图文件版本低，无法读取，请重新生成基础施工图!",
    L"The construction-drawing file is of an old version and cannot be read: generate the construction drawings again!"};

}  // namespace

JcSqlDB::JcSqlDB(const RunContext& run) : m_run(run) {}

JcSqlDB::~JcSqlDB() = default;

int JcSqlDB::SetFilePath() { return jcdb::SetVdbPath(m_strPath, jcdb::VdbFolder(m_run), kDrawingModelLayout); }

int JcSqlDB::OpenDB() { return jcdb::OpenVdb(*this, m_strPath, jcdb::VdbFolder(m_run), kDrawingModelLayout); }

int JcSqlDB::CloseDB(int copyToFile) {
  const CString folder = copyToFile == 1 ? jcdb::VdbFolder(m_run) : CString();
  return jcdb::CloseVdb(*this, m_strPath, copyToFile, folder, kDrawingModelLayout);
}

int JcSqlDB::GetVersion() { return jcdb::VdbVersion(*this, kDrawingModelLayout); }

int JcSqlDB::SaveAllTables() {
  m_strFailedTable.clear();
  // Starts at 1 because table 0 is the parameter table, which SaveCalPara writes separately.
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
  // Ownership passes to the caller. An unknown number or an empty column list gives null instead.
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

bool CheckJcSqlDBVersion(const RunContext& run) {
  vSqlDB db;
  std::wstring path;
  return jcdb::CheckVdbVersion(db, path, jcdb::VdbFolder(run), kDrawingModelLayout);
}

namespace {

// The drawing model written ahead into memory, and its copy beside its file once started.
std::unique_ptr<JcSqlDB> g_prepared;
jcdb::VdbCopyAside g_preparedCopy;
bool g_preparedCopied = false;

// The parameter table, then every other table; the failing table named.
int SaveDrawingTables(JcSqlDB& db, std::wstring& failed) {
  int rc = db.SaveCalPara();
  if (rc != 0) {
    failed = L"tblCalPara";
    return rc;
  }
  rc = db.SaveAllTables();
  failed = db.FailedTable();
  return rc;
}

}  // namespace

void PrepareJcSqlDB(const RunContext& run) {
  // Dropping first means that a failure below leaves nothing prepared, not the data of an earlier
  // run.
  DropPreparedJcSqlDB();
  try {
    auto db = std::make_unique<JcSqlDB>(run);
    db->m_strPath.clear();
    if (jcdb::OpenNewVdb(*db, kDrawingModelLayout) != 0) return;
    std::wstring failed;
    if (SaveDrawingTables(*db, failed) != 0) {
      jcdb::CloseVdb(*db, db->m_strPath, 0, CString(), kDrawingModelLayout);
      return;
    }
    // Set only after all tables succeeded, so a non-null g_prepared is always a complete database.
    g_prepared = std::move(db);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
}

void CopyPreparedJcSqlDB() {
  if (g_prepared == nullptr || g_preparedCopied) return;
  const CString folder = jcdb::VdbFolder(g_prepared->Run());
  // SaveJcSqlDB uses the prepared database only while there is no file, so with one present the
  // copy would be wasted.
  if (jcdb::VdbFileThere(folder, kDrawingModelLayout)) {
    DropPreparedJcSqlDB();
    return;
  }
  g_preparedCopy.Start(*g_prepared, folder, kDrawingModelLayout);
  g_preparedCopied = true;
}

void DropPreparedJcSqlDB() {
  // Drop needs the database, so it has to run before the reset.
  if (g_prepared != nullptr) g_preparedCopy.Drop(*g_prepared, g_prepared->m_strPath, kDrawingModelLayout);
  g_prepared.reset();
  g_preparedCopied = false;
}

int SaveJcSqlDB(const RunContext& run) {
  const CString folder = jcdb::VdbFolder(run);
  if (g_prepared != nullptr && g_preparedCopied && !jcdb::VdbFileThere(folder, kDrawingModelLayout)) {
    // Moving it into a local clears the shared state before Finish runs, yet keeps the database
    // alive until Finish has returned.
    const std::unique_ptr<JcSqlDB> ready = std::move(g_prepared);
    g_preparedCopied = false;
    return g_preparedCopy.Finish(*ready, ready->m_strPath, folder, kDrawingModelLayout);
  }
  DropPreparedJcSqlDB();
  // The answer is ignored; the call is made because it deletes an outdated or unreadable file
  // before the new save.
  CheckJcSqlDBVersion(run);
  JcSqlDB db(run);
  return jcdb::SaveVdb(db, db.m_strPath, folder, kDrawingModelLayout,
                       [&](std::wstring& failed) { return SaveDrawingTables(db, failed); });
}

int RefuseJcSqlDBWithoutModel() { return jcdb::RefuseVdbWithoutModel(kDrawingModelLayout); }
