// Writer of "dravo_1.vdb" (its reader, differing in case only: datamodel/readers/JCSQLiteDB.cpp).
//
// Layer  resultdb (analysis/), above the reports: prepared by the staged run's save (stages/StagedRun.cpp),
//        saved after the run (shell/AnalysisWorker.cpp) and by the command of shell/ResultDbCommands.cpp. The
//        tables are written in JcSQLite*Tables.cpp; the rows the review report shares, by JcSQLiteSections.cpp.
// In     the run it is handed (the analysed model with its parameters and member results, its slab model,
//        lists and geology); the per-case member loads of the members' own routines (the footings' kept by
//        their design); the result folder.
// Out    the design-result database "dravo_1.vdb", built in memory and put in place only when every table
//        was written (a failing table leaves the last complete file and returns SQLite's code, naming it).
// Sets   this file's g_prepared and g_preparedCopy (the database written ahead and its copy beside the file),
//        g_tablesAhead (the tables' sums worked out beside the archives' writing).
// Steps  0. SumJcTablesAhead, beside the archives' writing: the sums of JcTablesAhead and its new database
//        1. PrepareJcSQLiteDB, while the archives are synced: every table into a new in-memory database,
//        then its copy beside the file on a thread of its own (only while no file is there)
//        2. SaveJcSQLiteDB: that copy put in place; else the stamp of the file checked (an older one is
//        discarded) and the tables written again into it, step by step, stopping at the first failure
#include "resultdb/JcSQLiteDB.h"

#include <array>
#include <memory>
#include <utility>

#include "classlib/CException.h"
#include "classlib/CString.h"
#include "framework/CommandFunc.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "resultdb/JcSQLiteRows.h"
#include "resultdb/JcVdbFile.h"
#include "hostapi/VezaHost.h"

const wchar_t* const kJcDbFileName = L"dravo_1.vdb";

namespace {

// Table definitions built while tables are created; emptied by every close.
std::array<vSqlTableDef*, kJcTableCount> g_tableDefs{};

const jcdb::VdbLayout kDesignResultLayout = {
    kJcDbFileName, kJcTableCount, &JcSQLiteDB::MakeTableDef, g_tableDefs.data(),
    L"SELECT [PareValue] FROM [tblAllCalPara] WHERE [ID] = 1", kJcSqlVersion,
    L"基础施工图文件版本低，无法读取，请重新生成基础施工图！",
    L"The construction-drawing file is of an old version and cannot be read: generate the construction drawings again!"};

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

JcSQLiteDB::JcSQLiteDB(const RunContext& run, PunchCheckFn punchCheck) : m_run(run), m_punchCheck(punchCheck) {}

JcSQLiteDB::~JcSQLiteDB() = default;

int JcSQLiteDB::SetFilePath() { return jcdb::SetVdbPath(m_strPath, jcdb::VdbFolder(m_run), kDesignResultLayout); }

int JcSQLiteDB::OpenDB() { return jcdb::OpenVdb(*this, m_strPath, jcdb::VdbFolder(m_run), kDesignResultLayout); }

int JcSQLiteDB::CloseDB(int backupFlag) {
  const CString folder = backupFlag == 1 ? jcdb::VdbFolder(m_run) : CString();
  return jcdb::CloseVdb(*this, m_strPath, backupFlag, folder, kDesignResultLayout);
}

int JcSQLiteDB::GetVersion() { return jcdb::VdbVersion(*this, kDesignResultLayout); }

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
    case 4: return SaveDujiShear();
    case 5: return SaveDujiLiangMoment();
    case 6: return SaveDujiLiangShear();
    case 7: return SaveDujiPunch();
    case 8: return SaveDujiCompress();
    case 9: return SaveDujiCZL();
    case 10: return SaveDujiSettle();
    case 11: return SaveDaisLoad();
    case 12: return SaveDaisMoment();
    case 13: return SaveDaisShear();
    case 14: return SaveTwoPileDaisShear();
    case 15: return SaveDaisPunch();
    case 16: return SaveDaisCompress();
    case 17: return SaveDaisCZL();
    case 18: return SaveDaisPileCZL();
    case 19: return SaveDaisSettle();
    case 20: return SaveDiliangMoment();
    case 21: return SaveDiliangShear();
    case 22: return SaveDiliangCompress();
    case 23: return SaveDiliangCZL();
    case 24: return SaveDiliangSettle();
    case 25: return SaveLaliangMoment();
    case 26: return SaveLaliangShear();
    case 27: return SaveTiaojiLoad();
    case 28: return SaveTiaojiMoment();
    case 29: return SaveTiaojiShear();
    case 30: return SaveTiaojiCZL();
    case 31: return SaveTiaojiSettle();
    case 32: return SavePileVerticalCZL();
    case 33: return SavePileKangBaCZL();
    case 34: return SavePileLevelCZL();
    case 35: return SavePileSettle();
    case 36: return SaveRaftLoad();
    case 37: return SaveRaftMomentRoom();
    case 38: return SaveRaftMomentGrid();
    case 39: return SaveRaftMomentColumn();
    case 40: return SaveRaftMomentWall();
    case 41: return SaveRaftMomentDiliang();
    case 42: return SaveRaftPunch();
    case 43: return SaveRaftCompress();
    case 44: return SaveRaftDijiCZL();
    case 45: return SaveRaftPileCZL();
    case 46: return SaveRaftSettle();
    case 47: return SaveRaftHT();
    case 48: return SaveFsbPunch();
    case 49: return SaveCenterCheckRaft();
    case 50: return SaveCenterCheckPile();
    case 51: return SaveCenterCheckDais();
    case 52: return SaveBalanceZTSJC();
    case 53: return SaveBalanceFLSJC();
    case 54: return SaveBalanceFSB();
    case 55: return SaveKangfu();
    case 56: return SaveBalanceCheck();
    default:
      // Every table has its writer; other steps write nothing.
      return table < 0 ? 0 : jcdb::WriteTable(*this, table, [](jcdb::RowWriter&) {});
  }
}

const std::vector<CaseBalance>& JcSQLiteDB::CaseBalances() {
  if (!m_bCaseBalancesSummed) {
    m_caseBalances = SumCaseBalances(m_run.model, m_run.fsb);
    m_bCaseBalancesSummed = m_bSavingAll;
  }
  return m_caseBalances;
}

int JcSQLiteDB::SaveAllTables(JcTablesAhead* ahead) {
  m_strFailedTable.clear();
  // The balances are summed once for all tables, and again at the next save (the model may change).
  struct Summing {
    JcSQLiteDB& db;
    explicit Summing(JcSQLiteDB& d) : db(d) { db.m_bSavingAll = true; }
    ~Summing() {
      db.m_bSavingAll = db.m_bCaseBalancesSummed = false;
      db.m_caseBalances.clear();
      db.m_raftLoadsAhead.reset();
    }
  } summing(*this);
  if (ahead != nullptr) {
    if (ahead->m_bCaseBalances) {
      m_caseBalances = std::move(ahead->m_caseBalances);
      m_bCaseBalancesSummed = true;
      ahead->m_bCaseBalances = false;
    }
    m_raftLoadsAhead = std::move(ahead->m_raftLoads);
  }
  CommandFunc::InitProgressBar(QGetLanguageCode() == 1 ? L"Saving the results" : L"保存计算结果", 0, kJcTableCount);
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

bool CheckJcSQLiteDBVersion(const RunContext& run) {
  vSqlDB db;
  std::wstring path;
  return jcdb::CheckVdbVersion(db, path, jcdb::VdbFolder(run), kDesignResultLayout);
}

namespace {

// The design results written ahead of their save: into a new database, while no file is there, and
// copied beside their file on a thread of its own.
std::unique_ptr<JcSQLiteDB> g_prepared;
jcdb::VdbCopyAside g_preparedCopy;
// The sums of SumJcTablesAhead, until the next PrepareJcSQLiteDB takes them.
std::unique_ptr<JcTablesAhead> g_tablesAhead;

}  // namespace

JcTablesAhead::JcTablesAhead(const RunContext& run) : m_run(run) {}

JcTablesAhead::~JcTablesAhead() = default;

void JcTablesAhead::Sum() {
  const auto caught = [](const std::function<void()>& sum, const std::function<void()>& drop) {
    try {
      sum();
    } catch (CException* e) {
      e->Delete();
      drop();
    } catch (...) {
      drop();
    }
  };
  caught([&] {
    m_caseBalances = SumCaseBalances(m_run.model, m_run.fsb);
    m_bCaseBalances = true;
  }, [&] {
    m_bCaseBalances = false;
    m_caseBalances.clear();
  });
  caught([&] { m_raftLoads = SumRaftLoads(m_run); }, [&] { m_raftLoads.reset(); });
}

void JcTablesAhead::OpenDatabase() {
  // Any failure leaves it to the save, which opens its own.
  try {
    auto db = std::make_unique<JcSQLiteDB>(m_run);
    db->m_strPath.clear();
    if (jcdb::OpenNewVdb(*db, kDesignResultLayout) == 0) m_db = std::move(db);
  } catch (...) {
  }
}

void SumJcTablesAhead(const RunContext& run) {
  auto ahead = std::make_unique<JcTablesAhead>(run);
  ahead->Sum();
  ahead->OpenDatabase();
  g_tablesAhead = std::move(ahead);
}

void PrepareJcSQLiteDB(const RunContext& run) {
  const std::unique_ptr<JcTablesAhead> ahead = std::move(g_tablesAhead);
  DropPreparedJcSQLiteDB();
  const CString folder = jcdb::VdbFolder(run);
  jcdb::StartResultFolderSync(folder);
  if (jcdb::VdbFileThere(folder, kDesignResultLayout)) return;
  std::unique_ptr<JcSQLiteDB> db = ahead != nullptr ? std::move(ahead->m_db) : nullptr;
  if (db == nullptr) {
    db = std::make_unique<JcSQLiteDB>(run);
    db->m_strPath.clear();
    if (jcdb::OpenVdb(*db, db->m_strPath, folder, kDesignResultLayout) != 0) return;
  }
  // A failure here is left to the save, which meets it again and reports it in its place.
  if (db->SaveAllTables(ahead.get()) != 0) {
    db->CloseDB(0);
    return;
  }
  g_prepared = std::move(db);
  g_preparedCopy.Start(*g_prepared, folder, kDesignResultLayout);
}

void DropPreparedJcSQLiteDB() {
  g_tablesAhead.reset();
  if (g_prepared != nullptr) g_preparedCopy.Drop(*g_prepared, g_prepared->m_strPath, kDesignResultLayout);
  g_prepared.reset();
  jcdb::WaitResultFolderSync();
}

int SaveJcSQLiteDB(const RunContext& run, PunchCheckFn punchCheck) {
  std::unique_ptr<JcSQLiteDB> ready = std::move(g_prepared);
  const CString folder = jcdb::VdbFolder(run);
  if (ready != nullptr && !jcdb::VdbFileThere(folder, kDesignResultLayout))
    return g_preparedCopy.Finish(*ready, ready->m_strPath, folder, kDesignResultLayout);
  if (ready != nullptr) g_preparedCopy.Drop(*ready, ready->m_strPath, kDesignResultLayout);
  ready.reset();
  CheckJcSQLiteDBVersion(run);
  JcSQLiteDB db(run, punchCheck);
  return jcdb::SaveVdb(db, db.m_strPath, folder, kDesignResultLayout, [&](std::wstring& failed) {
    const int rc = db.SaveAllTables();
    failed = db.FailedTable();
    return rc;
  });
}

int RefuseJcSQLiteDBWithoutModel() { return jcdb::RefuseVdbWithoutModel(kDesignResultLayout); }
