// Design-result database "dravo_1.vdb": file, version check, schema and the parameter, room, load
// and strip tables. Files are read back with the sqlite3 C API; expected values are the example's
// inputs (examples/ExampleProjects.cpp) and hand calculations.
#include "LogLines.h"
#include "tests/PrivateTemp.h"
#include "ExampleDirs.h"
#include <gtest/gtest.h>

#include "hostapi/VezaHost.h"
#include "stages/CurrentRun.h"
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "examples/ExampleProjects.h"
#include "framework/CommandFunc.h"
#include "analysis/model/DecoyGlobals.h"
#include "analysis/model/ModelFixture.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiLiang.h"
#include "members/duji/CDujiResult.h"
#include "model/CDijiCap.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "members/laliang/CLaliang.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CSlabSect.h"
#include "model/CZivPoly.h"
#include "model/CZivRoom.h"
#include "model/CPointLoad.h"
#include "model/CLineLoad.h"
#include "fea/CFeaResults.h"
#include "members/duji/DujiLoads.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "analysis/members/tiaoji/StripModel.h"
#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSqlDB.h"
#include "shell/ResultDbCommands.h"
#include "common/ReportFile.h"
#include "winapi/FileApi.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;

namespace {

// One sqlite3 connection on a file, read only.
class Db {
 public:
  explicit Db(const fs::path& file) { sqlite3_open_v2(file.string().c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr); }
  ~Db() { sqlite3_close_v2(m_db); }
  // Rows of a query, each as text cells ("NULL" for none).
  std::vector<std::vector<std::string>> Rows(const std::string& sql) const {
    std::vector<std::vector<std::string>> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(m_db) << " in " << sql;
      return out;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const unsigned char* t = sqlite3_column_text(st, c);
        row.push_back(t ? reinterpret_cast<const char*>(t) : "NULL");
      }
      out.push_back(row);
    }
    sqlite3_finalize(st);
    return out;
  }
  std::string One(const std::string& sql) const {
    auto r = Rows(sql);
    return r.empty() || r[0].empty() ? "<none>" : r[0][0];
  }

 private:
  sqlite3* m_db = nullptr;
};

// Runs SQL on a file with the C API (creating it when missing).
void Exec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close_v2(db);
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* const kZero14 = "0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,";

// The run the tests hand the writers: the main model with lists of its own (none), no quasi-permanent
// combination and no geology, in the project folder the test set, the plates' services; the slab model
// when one is given.
RunContext TestRun(CFsbModel* fsb = nullptr) {
  static const CCombKindLists lists;
  RunContext run = RunContextOf(*g_pMainModel, fsb, lists, -1, {}, g_strProjectPath);
  run.stripPlates = FeaStripPlateServices();
  return run;
}
int SaveDesignDb() { return SaveJcSQLiteDB(TestRun()); }
int SaveDrawingDb() { return SaveJcSqlDB(TestRun()); }

class ResultDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    headless::SetLogSink([this](const std::wstring& l) { m_log.push_back(l); });
    m_tmp = veza_test::PrivateTemp() / ("resultdb-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_tmp);
    fs::create_directories(m_tmp);
  }
  void TearDown() override {
    headless::SetLogSink(nullptr);
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    std::error_code ec;
    fs::remove_all(m_tmp, ec);
  }
  CBaseModel& M() { return *g_pMainModel; }
  fs::path Result() const { return m_tmp / "p" / WideToUtf8(fixtures::kResultFolder); }
  fs::path File() const { return Result() / "dravo_1.vdb"; }
  // An empty project folder with its result folder.
  void EmptyProject() {
    fs::create_directories(Result());
    SetProjectPath(CString(ToWindowsPath((m_tmp / "p").string()).c_str()));
  }
  // A copy of the raft example, read into the main model.
  void RaftProject() {
    const fs::path p = m_tmp / "p";
    ASSERT_TRUE(fixtures::BuildRaftExample(ToWindowsPath(p.string()), ToWindowsPath(BuildDir() + "/bin/qeljc")));
    ASSERT_EQ(ReadMainModelAfresh(p), 1);
  }
  bool Logged(const std::wstring& part) const {
    return LogHas(m_log, part);
  }
  // Temporary files of the saves left in the result folder.
  int LeftBeside() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(Result())) n += e.path().extension() == ".~new" ? 1 : 0;
    return n;
  }
  void AddCases(int n) {
    for (int i = 0; i < n; ++i) {
      auto* l = new CLoad();
      l->nNumber = i;
      l->nSet = 0;
      M().m_aLoad.Add(l);
    }
  }

  fs::path m_tmp;
  std::vector<std::wstring> m_log;
};

const std::wstring kOldMessage = L"基础施工图文件版本低，无法读取，请重新生成基础施工图！";

// Case loads kept by a footing's design: N = case number, Mx 10, My 20, Qx 3, Qy 4 in plan axes.
void KeepFootingLoads(CDuji& d, int cases) {
  d.m_pLoads = std::make_unique<DujiLoads>();
  for (int j = 0; j < cases; ++j) d.m_pLoads->cases.push_back(DujiLoad{3.0, 4.0, static_cast<double>(j), 10.0, 20.0});
  d.m_pLoads->caseHeld.assign(static_cast<size_t>(cases), 1);
}

std::string Repeat(const char* item, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += item;
  return s;
}


// ---------------------------------------------------------------------------------------------
// The file on the raft example.

TEST_F(ResultDbTest, RaftExampleWritesAllTablesTheStampAndTheParameterAndLoadRows) {
  RaftProject();
  ASSERT_EQ(SaveDesignDb(), 0);
  ASSERT_TRUE(fs::is_regular_file(File()));
  Db db(File());

  auto names = db.Rows("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
  ASSERT_EQ(names.size(), 57u);
  std::vector<std::string> expected;
  for (int i = 0; i < kJcTableCount; ++i) expected.push_back(WideToUtf8(JcSQLiteDB::GetTableName(i)));
  std::sort(expected.begin(), expected.end());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(names[i][0], expected[i]);

  // Stamp and parameters: 39 rows, no row 10, values typed as bound.
  EXPECT_EQ(db.One("SELECT count(*) FROM tblAllCalPara"), "39");
  EXPECT_EQ(db.One("SELECT count(*) FROM tblAllCalPara WHERE ID = 10"), "0");
  auto stamp = db.Rows("SELECT ParaName, PareValue, typeof(PareValue) FROM tblAllCalPara WHERE ID = 1");
  ASSERT_EQ(stamp.size(), 1u);
  EXPECT_EQ(stamp[0], (std::vector<std::string>{"sqlversion", "20190129", "integer"}));
  EXPECT_EQ(db.One("SELECT PareValue || '/' || typeof(PareValue) FROM tblAllCalPara WHERE ParaName='fak'"),
            "180.0/real");  // JcPara/fk of the example
  // Option word 0x2810 of the example (the default): bits 4, 11 and 13 set, so only WallPunchMoment is on.
  EXPECT_EQ(db.One("SELECT group_concat(ParaName) FROM tblAllCalPara WHERE ID IN (20,21,22,23,24,29,32,39) "
                   "AND PareValue = 1"),
            "WallPunchMoment");
  EXPECT_EQ(db.One("SELECT ParaName FROM tblAllCalPara WHERE ID = 40"), "dPileImportant");

  // One raft of kind -1; read without data generation it is not linked to a region polygon, so its
  // row has the centre 0, 0, the zero lists and "Notes" 0.
  ASSERT_EQ(M().m_aRaft.GetSize(), 1);
  ASSERT_EQ(M().m_aRaft[0]->GetZivPolyPtr(*g_pCurModel, g_pFsbModel), nullptr);
  auto raft = db.Rows("SELECT ID, X, Y, N, Mx, My, Qx, Qy, Notes FROM tblRaft_Load");
  ASSERT_EQ(raft.size(), 1u);
  EXPECT_EQ(raft[0][0], "0");
  EXPECT_EQ(raft[0][1], "0.0");
  EXPECT_EQ(raft[0][2], "0.0");
  for (int c = 3; c < 8; ++c) EXPECT_EQ(raft[0][c], kZero14);
  EXPECT_EQ(raft[0][8], "0");
  // No footings, caps or strip footings: their tables exist and are empty.
  EXPECT_EQ(db.One("SELECT count(*) FROM tblDuji_Load"), "0");
  EXPECT_EQ(db.One("SELECT count(*) FROM tblDais_Load"), "0");
  EXPECT_EQ(db.One("SELECT count(*) FROM tblTiaoji_Load"), "0");
}

TEST_F(ResultDbTest, SchemaColumnsKeysAndTypes) {
  EmptyProject();
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  // Column counts as the tables define them.
  const std::map<std::string, int> counts = {
      {"tblAllCalPara", 3},     {"tblZivRoom", 4},           {"tblDuji_Load", 10},      {"tblDuji_Shear", 16},
      {"tblDujiLiang_Moment", 11}, {"tblDuji_CZL", 20},      {"tblDais_Punch", 12},     {"tblDais_PileCZL", 21},
      {"tblRaft_PileCZL", 22},  {"tblDiliang_Moment", 17},   {"tblDiliang_CZL", 19},    {"tblTiaoji_CZL", 17},
      {"tblTiaoji_Load", 10},   {"tblRaft_Load", 9},         {"tblPile_Settle", 15},    {"tblRaft_Settle", 13},
      {"tblRaft_Moment_Room", 12}, {"tblCenterCheck_Raft", 13}, {"tblKangfu", 11},     {"tblTiaoji_Moment", 3}};
  for (const auto& [table, n] : counts)
    EXPECT_EQ(db.One("SELECT count(*) FROM pragma_table_info('" + table + "')"), std::to_string(n)) << table;
  // The first column is the key in every table but tblKangfu; its name differs in the strip tables.
  EXPECT_EQ(db.One("SELECT count(*) FROM sqlite_master m, pragma_table_info(m.name) c WHERE m.type='table' "
                   "AND c.cid = 0 AND c.pk = 1 AND c.type = 'INTEGER'"),
            "56");
  EXPECT_EQ(db.One("SELECT pk FROM pragma_table_info('tblKangfu') WHERE cid = 0"), "0");
  EXPECT_EQ(db.One("SELECT group_concat(name) FROM (SELECT c.name FROM sqlite_master m, "
                   "pragma_table_info(m.name) c WHERE m.type='table' AND c.cid = 0 AND c.name <> 'ID' ORDER BY 1)"),
            "ColumnID,DiliangID,GridID,RoomID,WallID");
  EXPECT_EQ(db.One("SELECT type FROM pragma_table_info('tblAllCalPara') WHERE name = 'PareValue'"), "");
  EXPECT_EQ(db.One("SELECT count(*) FROM sqlite_master m, pragma_table_info(m.name) c WHERE c.type = 'BLOB'"),
            "2");
  EXPECT_EQ(JcSQLiteDB::GetTableName(57), L"");
  EXPECT_EQ(JcSQLiteDB::MakeTableDef(-1), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Version check and the file's lifecycle.

TEST_F(ResultDbTest, OldOrForeignFilesAreDiscardedAndWrittenAnew) {
  struct Case {
    const char* what;
    std::string sql;   // run on a fresh file before the save; empty: a text file instead
  };
  // Only a readable stamp below the version is an old file (deleted); the others are damaged: said so,
  // kept as "dravo_1.vdb.bak" and built anew.
  const Case cases[] = {
      {"stamp 20190128", "CREATE TABLE tblAllCalPara (ID INTEGER PRIMARY KEY, PareValue, ParaName TEXT);"
                         "INSERT INTO tblAllCalPara VALUES (1, 20190128, 'sqlversion'); CREATE TABLE junk (a);"},
      {"no row 1", "CREATE TABLE tblAllCalPara (ID INTEGER PRIMARY KEY, PareValue, ParaName TEXT);"
                   "INSERT INTO tblAllCalPara VALUES (2, 20190129, 'x'); CREATE TABLE junk (a);"},
      {"no parameter table", "CREATE TABLE junk (a);"},
      {"not a database", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(m_tmp / "p");
    EmptyProject();
    m_log.clear();
    if (c.sql.empty())
      std::ofstream(File()) << "this is no database, only some text that is long enough to look like a header";
    else
      Exec(File(), c.sql);
    const bool old = std::string(c.what) == "stamp 20190128";
    const fs::path backup = File().string() + ".bak";
    EXPECT_FALSE(CheckJcSQLiteDBVersion(TestRun()));
    EXPECT_EQ(Logged(kOldMessage), old);
    EXPECT_EQ(Logged(L"dravo_1.vdb已损坏"), !old);
    EXPECT_EQ(fs::exists(backup), !old);
    EXPECT_FALSE(fs::exists(File()));
    ASSERT_EQ(SaveDesignDb(), 0);
    Db db(File());
    EXPECT_EQ(db.One("SELECT count(*) FROM sqlite_master WHERE type='table'"), "57");
    EXPECT_EQ(db.One("SELECT PareValue FROM tblAllCalPara WHERE ID = 1"), "20190129");
  }
}

TEST_F(ResultDbTest, CurrentFileIsKeptItsTablesClearedAndRewritten) {
  EmptyProject();
  ASSERT_EQ(SaveDesignDb(), 0);
  Exec(File(), "INSERT INTO tblRaft_Load (ID, Notes) VALUES (99, 7); CREATE TABLE mine (a);");
  m_log.clear();
  EXPECT_TRUE(CheckJcSQLiteDBVersion(TestRun()));
  EXPECT_FALSE(Logged(kOldMessage));
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  EXPECT_EQ(db.One("SELECT count(*) FROM tblRaft_Load"), "0");               // cleared
  EXPECT_EQ(db.One("SELECT count(*) FROM sqlite_master WHERE name='mine'"), "1");  // same file, not recreated
}

TEST_F(ResultDbTest, FailingWriterLeavesTheFileAsItWasAndReturnsTheCode) {
  EmptyProject();
  ASSERT_EQ(SaveDesignDb(), 0);
  // The table of step 20 lost a column, so its rows do not fit; rows of step 0 would change with the
  // parameters. (A table dropped from the file is damage: the save rebuilds the file.)
  Exec(File(), "ALTER TABLE tblDiliang_Moment DROP COLUMN Notes");
  CCalPara* para = new CCalPara();
  para->fk = 250.0;
  delete M().m_pCalPara;
  M().m_pCalPara = para;
  const std::string before = ReadBytes(File());
  m_log.clear();
  EXPECT_EQ(SaveDesignDb(), SQLITE_ERROR);
  EXPECT_EQ(CommandFunc::GetProgressBarPos(), 20);  // the cycle stopped at the failing step
  EXPECT_EQ(ReadBytes(File()), before);
  EXPECT_TRUE(Logged(L"tblDiliang_Moment"));
  EXPECT_TRUE(Logged(L"1"));
}

// Under English a damaged file's rebuild and an old file's discarding are told in English.
TEST_F(ResultDbTest, DamagedOrOldFileIsNamedInTheSessionsLanguage) {
  struct Chinese {
    ~Chinese() { VezaSetLanguageCode(0); }
  } chinese;
  VezaSetLanguageCode(1);
  EmptyProject();
  ASSERT_EQ(SaveDesignDb(), 0);
  Exec(File(), "DROP TABLE tblRaft_Punch");
  m_log.clear();
  ASSERT_EQ(SaveDesignDb(), 0);
  EXPECT_TRUE(Logged(L"dravo_1.vdb is damaged (table missing: tblRaft_Punch): built anew from the table "
                     L"definitions, the old file kept as dravo_1.vdb.bak"));
  EXPECT_FALSE(Logged(L"已损坏"));
  // A file of an old stamp is named old, not damaged.
  fs::remove(File());
  Exec(File(), "CREATE TABLE tblAllCalPara (ID INTEGER PRIMARY KEY, PareValue, ParaName TEXT);"
               "INSERT INTO tblAllCalPara VALUES (1, 20190128, 'sqlversion');");
  m_log.clear();
  EXPECT_FALSE(CheckJcSQLiteDBVersion(TestRun()));
  EXPECT_TRUE(Logged(L"The construction-drawing file is of an old version and cannot be read"));
  EXPECT_FALSE(Logged(kOldMessage));
}

// A table dropped from the file once made every later save fail until the file was deleted by hand:
// the file is named damaged, kept as "*.bak", and built anew from the table definitions.
TEST_F(ResultDbTest, FileWithADroppedTableIsRebuiltAndTheOldOneKept) {
  EmptyProject();
  ASSERT_EQ(SaveDesignDb(), 0);
  Exec(File(), "DROP TABLE tblDiliang_Moment");
  const std::string damaged = ReadBytes(File());
  m_log.clear();
  ASSERT_EQ(SaveDesignDb(), 0);
  EXPECT_TRUE(Logged(L"dravo_1.vdb已损坏（缺少表tblDiliang_Moment），按模板重建，原文件保留为dravo_1.vdb.bak"));
  EXPECT_FALSE(Logged(kOldMessage));
  EXPECT_EQ(ReadBytes(File().string() + ".bak"), damaged);
  Db db(File());
  EXPECT_EQ(db.One("SELECT count(*) FROM sqlite_master WHERE type='table'"), "57");
  m_log.clear();
  ASSERT_EQ(SaveDesignDb(), 0);  // and the next save finds it sound
  EXPECT_FALSE(Logged(L"已损坏"));
}

TEST_F(ResultDbTest, UnwritableResultFolderFailsWithAMessageAndWritesNothing) {
  // The result folder's name is taken by a plain file, so nothing can be created below it.
  fs::create_directories(m_tmp / "p");
  std::ofstream(Result()) << "x";
  SetProjectPath(CString(ToWindowsPath((m_tmp / "p").string()).c_str()));
  const int rc = SaveDesignDb();
  EXPECT_NE(rc, 0);
  EXPECT_TRUE(Logged(L"dravo_1.vdb"));
  EXPECT_TRUE(fs::is_regular_file(Result()));

  // A folder in place of the file: the same.
  fs::remove(Result());
  fs::create_directories(File());
  m_log.clear();
  EXPECT_NE(SaveDesignDb(), 0);
  EXPECT_TRUE(Logged(L"dravo_1.vdb"));
  EXPECT_TRUE(fs::is_directory(File()));
}

// Design results written ahead of their save, their sums worked out ahead or not: the next save copies
// them to the file, byte for byte what a save without them writes. A file that appeared in between, or a discarded copy, leaves the
// save to write the model as it is then.
TEST_F(ResultDbTest, ResultsWrittenAheadAreWhatTheSaveWouldWrite) {
  RaftProject();
  ASSERT_EQ(SaveDesignDb(), 0);
  const std::string plain = ReadBytes(File());
  fs::remove(File());
  PrepareJcSQLiteDB(TestRun());
  ASSERT_EQ(SaveDesignDb(), 0);
  EXPECT_EQ(ReadBytes(File()), plain);
  // The tables' sums and their new database made ahead on a thread of their own, while the last file
  // is still there (a re-run removes it only once the archives are in place), stand for their own.
  std::thread([] { SumJcTablesAhead(TestRun()); }).join();
  fs::remove(File());
  PrepareJcSQLiteDB(TestRun());
  ASSERT_EQ(SaveDesignDb(), 0);
  EXPECT_EQ(ReadBytes(File()), plain);
  const auto fak = [&] { return Db(File()).One("SELECT PareValue FROM tblAllCalPara WHERE ParaName='fak'"); };
  EXPECT_EQ(fak(), "180.0");
  for (const bool appeared : {true, false}) {
    fs::remove(File());
    M().m_pCalPara->fk = 180.0;
    PrepareJcSQLiteDB(TestRun());
    M().m_pCalPara->fk = 250.0;
    if (appeared)
      std::ofstream(File(), std::ios::binary) << plain;
    else
      DropPreparedJcSQLiteDB();
    ASSERT_EQ(SaveDesignDb(), 0) << appeared;
    EXPECT_EQ(fak(), "250.0") << appeared;
    EXPECT_EQ(LeftBeside(), 0) << appeared;
  }
}

// A copy written ahead whose rename fails (its temporary file gone once written) fails the save with
// the system's reason and leaves nothing in the folder.
TEST_F(ResultDbTest, ResultsWrittenAheadWhoseRenameFailsAreReported) {
  RaftProject();
  static int (*const system)(int) = g_pfnSyncFolder;
  static fs::path folder;
  folder = Result();
  // The folder's sync runs while the copy is written: it takes the copy away once it is complete.
  g_pfnSyncFolder = [](int fd) {
    for (int i = 0; i < 2000; ++i) {
      fs::path copy;
      bool journal = false;
      for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("dravo_1.vdb.", 0) != 0) continue;
        if (name.size() > 5 && name.substr(name.size() - 5) == ".~new" && fs::file_size(e.path()) > 0) copy = e.path();
        journal = journal || name.find("-journal") != std::string::npos;
      }
      if (!copy.empty() && !journal) {
        fs::remove(copy);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return system(fd);
  };
  const int failures = ResultWriteFailures();
  PrepareJcSQLiteDB(TestRun());
  EXPECT_EQ(SaveDesignDb(), 1);
  g_pfnSyncFolder = system;
  EXPECT_TRUE(Logged(L"dravo_1.vdb（错误码 1），未保存。原因：No such file or directory"));
  EXPECT_EQ(ResultWriteFailures(), failures + 1);
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_EQ(LeftBeside(), 0);
}

// A copy the folder refuses fails as the save without results written ahead fails, message and code.
TEST_F(ResultDbTest, ResultsWrittenAheadThatCannotBeCopiedFailAsTheSave) {
  fs::create_directories(m_tmp / "p");
  std::ofstream(Result()) << "x";
  SetProjectPath(CString(ToWindowsPath((m_tmp / "p").string()).c_str()));
  // The design results, and the drawing model written ahead on a thread of its own.
  for (const bool drawing : {false, true}) {
    SCOPED_TRACE(drawing ? "dravo.vdb" : "dravo_1.vdb");
    std::vector<std::wstring> logs[2];
    int rc[2] = {};
    for (int ahead = 0; ahead < 2; ++ahead) {
      m_log.clear();
      if (ahead == 1 && drawing) {
        std::thread([] { PrepareJcSqlDB(TestRun()); }).join();
        CopyPreparedJcSqlDB();
      } else if (ahead == 1) {
        PrepareJcSQLiteDB(TestRun());
      }
      rc[ahead] = drawing ? SaveDrawingDb() : SaveDesignDb();
      logs[ahead] = m_log;
    }
    EXPECT_NE(rc[1], 0);
    EXPECT_EQ(rc[1], rc[0]);
    EXPECT_EQ(logs[1], logs[0]);
    EXPECT_TRUE(fs::is_regular_file(Result()));
  }
}

// The result folder's sync started ahead of the design results: a refused one fails the save of either
// database that waits for it, reported, the last file byte-identical and nothing left beside it; a
// save that fails of itself while the sync runs waits for it before it reports and returns.
TEST_F(ResultDbTest, ResultFolderSyncAheadIsWaitedForAndARefusalFailsTheSave) {
  RaftProject();
  static int (*const system)(int) = g_pfnSyncFolder;
  static std::atomic<int> refuse{0};
  static std::atomic<bool> done{false};
  g_pfnSyncFolder = [](int fd) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    done = true;
    return refuse != 0 ? refuse.load() : system(fd);
  };
  const std::wstring kRefused = L"未能写入磁盘：Input/output error";
  struct Case {
    const char* file;
    int (*save)();
    bool there;  // a last good file
    int refuse;
    bool writerFails;
    bool drawingAhead = false;  // written ahead and copied as a run's save does
  };
  const Case cases[] = {
      {"dravo_1.vdb", SaveDesignDb, true, EIO, false},   // saved in full
      {"dravo_1.vdb", SaveDesignDb, false, EIO, false},  // written ahead, then copied
      {"dravo.vdb", SaveDrawingDb, true, EIO, false},
      {"dravo.vdb", SaveDrawingDb, false, EIO, false, true},
      {"dravo_1.vdb", SaveDesignDb, true, 0, true},
      {"dravo_1.vdb", SaveDesignDb, true, EIO, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.there) + std::to_string(c.refuse) + std::to_string(c.writerFails));
    const fs::path file = Result() / c.file;
    fs::remove(file);
    refuse = 0;
    ASSERT_EQ(c.save(), 0);
    if (c.writerFails) Exec(file, "ALTER TABLE tblDiliang_Moment DROP COLUMN Notes");
    if (!c.there) fs::remove(file);
    const std::string last = c.there ? ReadBytes(file) : std::string();
    refuse = c.refuse;
    done = false;
    m_log.clear();
    const int failures = ResultWriteFailures();
    if (c.drawingAhead) std::thread([] { PrepareJcSqlDB(TestRun()); }).join();
    PrepareJcSQLiteDB(TestRun());
    if (c.drawingAhead) CopyPreparedJcSqlDB();
    EXPECT_NE(c.save(), 0);
    EXPECT_TRUE(done);
    EXPECT_EQ(fs::exists(file), c.there);
    if (c.there) {
      EXPECT_EQ(ReadBytes(file), last);
    }
    EXPECT_EQ(Logged(kRefused), c.refuse != 0);
    EXPECT_EQ(Logged(L"tblDiliang_Moment"), c.writerFails);
    EXPECT_EQ(ResultWriteFailures(), failures + (c.refuse != 0) + c.writerFails);
    DropPreparedJcSQLiteDB();  // as a failed run does
    DropPreparedJcSqlDB();
    for (const auto& e : fs::directory_iterator(Result())) EXPECT_NE(e.path().extension(), ".~new") << e.path();
  }
  g_pfnSyncFolder = system;
}

// The writers read the run they are handed, not the current model: the raft example's two databases
// written while an empty model stands in for the current one (no slab model, lists or soil either) hold
// the same rows, but for the balance, anti-floating and balance-check tables, whose load sums are
// summed over the current model.
TEST_F(ResultDbTest, WritersReadTheRunTheyAreHandedNotTheCurrentModel) {
  RaftProject();
  struct Database {
    const char* file;
    int count;
    std::wstring (*name)(int);
    int (*save)(const RunContext&);
  };
  const Database databases[] = {
      {"dravo_1.vdb", kJcTableCount, JcSQLiteDB::GetTableName, [](const RunContext& r) { return SaveJcSQLiteDB(r); }},
      {"dravo.vdb", kJcSqlTableCount, JcSqlDB::GetTableName,
       [](const RunContext& r) { return SaveJcSqlDB(r); }},
  };
  const std::vector<std::string> loadSums = {"tblBalance_ZTSJC", "tblBalance_FLSJC", "tblBalance_FSB", "tblKangfu",
                                             "tblBalance_Check"};
  for (const Database& d : databases) {
    SCOPED_TRACE(d.file);
    const fs::path file = Result() / d.file;
    const auto tables = [&] {
      Db db(file);
      std::map<std::string, std::vector<std::vector<std::string>>> out;
      for (int i = 0; i < d.count; ++i) {
        const std::string name = WideToUtf8(d.name(i));
        if (!name.empty() && std::find(loadSums.begin(), loadSums.end(), name) == loadSums.end())
          out[name] = db.Rows("SELECT * FROM [" + name + "]");
      }
      return out;
    };
    ASSERT_EQ(d.save(TestRun()), 0);
    const auto own = tables();
    ASSERT_FALSE(own.at(d.count == kJcTableCount ? "tblAllCalPara" : "tblCalPara").empty());
    fs::remove(file);
    {
      const RunContext run = TestRun();
      const DecoyGlobals decoy;
      ASSERT_EQ(d.save(run), 0);
    }
    const auto decoyed = tables();
    for (const auto& [name, rows] : own) EXPECT_EQ(decoyed.at(name), rows) << name;
  }
}

// Both databases lie in the result folder of the run's project folder and edition ("基础计算及结果输出"
// with no suffix for GB, "EU", "US"), whatever folder the session holds (here none) and whatever model is
// current (an empty one, GB); saved directly and written ahead alike.
TEST_F(ResultDbTest, DatabasesLieInTheResultFolderOfTheRunTheyAreSavedFor) {
  const fs::path project = m_tmp / "run";
  const CString projectPath(ToWindowsPath(project.string()).c_str());
  const struct {
    int edition;
    const wchar_t* folder;
    bool ahead;
  } cases[] = {{0, L"基础计算及结果输出", false}, {1, L"基础计算及结果输出EU", false},
               {2, L"基础计算及结果输出US", true}};
  static const CCombKindLists lists;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    fs::remove_all(project);
    fs::create_directories(project);
    SetProjectPath(CString());
    M().m_nCodeType = c.edition;
    const RunContext run = RunContextOf(M(), nullptr, lists, -1, {}, projectPath);
    const DecoyGlobals decoy;
    if (c.ahead) {
      std::thread([&] { PrepareJcSqlDB(run); }).join();
      PrepareJcSQLiteDB(run);
      CopyPreparedJcSqlDB();
    }
    ASSERT_EQ(SaveJcSqlDB(run), 0);
    ASSERT_EQ(SaveJcSQLiteDB(run), 0);
    const fs::path result = project / WideToUtf8(c.folder);
    EXPECT_TRUE(fs::exists(result / "dravo.vdb"));
    EXPECT_TRUE(fs::exists(result / "dravo_1.vdb"));
    int folders = 0;
    for (const auto& e : fs::directory_iterator(project)) folders += e.is_directory() ? 1 : 0;
    EXPECT_EQ(folders, 1);  // no other edition's folder
    EXPECT_EQ(CheckJcSQLiteDBVersion(run), true);
    EXPECT_EQ(CheckJcSqlDBVersion(run), true);
  }
}

TEST_F(ResultDbTest, NoModelOrNoProjectIsAFailureWithAMessage) {
  SetProjectPath(CString());
  EXPECT_NE(SaveDesignDb(), 0);
  EXPECT_TRUE(Logged(L"dravo_1.vdb"));
  g_pCurModel = nullptr;
  m_log.clear();
  EXPECT_NE(RunDravo1(), 0);
  EXPECT_TRUE(Logged(L"dravo_1.vdb"));
  g_pCurModel = g_pMainModel;
}

// ---------------------------------------------------------------------------------------------
// Rows.

TEST_F(ResultDbTest, KeyWrittenTwiceKeepsTheLaterRow) {
  EmptyProject();
  for (int i = 0; i < 2; ++i) {
    auto* r = new CZivRoom();
    r->m_nIndex = 7;
    r->m_dAng = i == 0 ? 0.25 : 0.5;
    M().m_aZivRoom.Add(r);
  }
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  EXPECT_EQ(db.One("SELECT count(*) || ':' || ang FROM tblZivRoom"), "1:0.5");
}

TEST_F(ResultDbTest, RoomListsArePackedLittleEndianAndAnEmptyListIsAnEmptyBlob) {
  EmptyProject();
  auto* r = new CZivRoom();
  r->m_nIndex = 3;
  r->m_aNode.Add(1);
  r->m_aNode.Add(258);
  M().m_aZivRoom.Add(r);
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto row = db.Rows("SELECT ID, hex(nodes), typeof(grids), length(grids) FROM tblZivRoom");
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0], (std::vector<std::string>{"3", "0100000002010000", "blob", "0"}));
}

TEST_F(ResultDbTest, SafetyFactorIsWrittenAsTheWidenedSinglePrecisionValue) {
  EmptyProject();
  auto* para = new CCalPara();
  para->Safety = 1.1f;
  M().m_pCalPara = para;
  ASSERT_EQ(SaveDesignDb(), 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(File().string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT PareValue FROM tblAllCalPara WHERE ID = 14", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_double(st, 0), static_cast<double>(1.1f));
  EXPECT_NE(sqlite3_column_double(st, 0), 1.1);
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
}

TEST_F(ResultDbTest, FootingLoadListsByLoadCaseCountAndAngle) {
  EmptyProject();
  const double angles[] = {0.0, 5e-11, M_PI / 2};
  for (double a : angles) {
    auto* d = new CDuji();
    d->m_pt = gePoint2d(1000.0, 2000.0);
    d->m_dAng = a;
    KeepFootingLoads(*d, 20);
    M().m_aDuji.Add(d);
  }
  std::string n14;
  for (int j = 0; j < 14; ++j) n14 += std::to_string(j) + ".000,";
  struct Case {
    int cases;
    const char* notes;
  };
  for (const Case& c : {Case{13, "0"}, Case{14, "1"}, Case{20, "1"}}) {
    SCOPED_TRACE(c.cases);
    M().m_aLoad.DeepRemoveAll();
    AddCases(c.cases);
    ASSERT_EQ(SaveDesignDb(), 0);
    Db db(File());
    auto rows = db.Rows("SELECT ID, X, Y, N, Mx, My, Qx, Qy, Notes FROM tblDuji_Load ORDER BY ID");
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& r : rows) EXPECT_EQ(r[8], c.notes);
    EXPECT_EQ(rows[2][1], "1000.0");
    EXPECT_EQ(rows[2][2], "2000.0");
    if (c.cases < 14) {
      for (int k = 3; k < 8; ++k) EXPECT_EQ(rows[0][k], kZero14);
      continue;
    }
    // Only the first 14 cases; angles 0 and below 1e-10 stay in plan axes.
    for (int i : {0, 1}) {
      EXPECT_EQ(rows[i][3], n14);
      EXPECT_EQ(rows[i][4], Repeat("10.000,", 14));
      EXPECT_EQ(rows[i][5], Repeat("20.000,", 14));
      EXPECT_EQ(rows[i][6], Repeat("3.000,", 14));
      EXPECT_EQ(rows[i][7], Repeat("4.000,", 14));
    }
    // At 90°: Mx' = My, My' = −Mx, Qx' = Qy, Qy' = −Qx.
    EXPECT_EQ(rows[2][3], n14);
    EXPECT_EQ(rows[2][4], Repeat("20.000,", 14));
    EXPECT_EQ(rows[2][5], Repeat("-10.000,", 14));
    EXPECT_EQ(rows[2][6], Repeat("4.000,", 14));
    EXPECT_EQ(rows[2][7], Repeat("-3.000,", 14));
  }
}

TEST_F(ResultDbTest, RaftRowsByKindAndRegion) {
  EmptyProject();
  auto* poly = new CZivPoly();
  poly->m_ptCenter = gePoint2d(500.0, 700.0);
  M().m_aZivPoly.Add(poly);
  auto addRaft = [&](int mainId, int polyIndex) {
    auto* r = new CRaft();
    r->nMainRaftId = mainId;
    r->nZivPolyIndex = polyIndex;
    M().m_aRaft.Add(r);
  };
  addRaft(kMainRaft, 0);         // 0: with region
  addRaft(kMainRaft, -1);        // 1: without region
  addRaft(kWaterproofSlab, -1);  // 2: waterproof slab, no row
  addRaft(0, -1);                // 3: sub-region, no row
  AddCases(8);
  ASSERT_EQ(SaveDesignDb(), 0);
  {
    Db db(File());
    auto rows = db.Rows("SELECT ID, X, Y, N, Notes FROM tblRaft_Load ORDER BY ID");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"0", "500.0", "700.0", kZero14, "1"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "0.0", "0.0", kZero14, "0"}));
  }
  // 14 cases, each with a point load of the region at its centre (N = case number, Mx 10, My 20, Qx 3,
  // Qy 4): the region sums stay in plan axes, "Notes" 2.
  M().m_aLoad.DeepRemoveAll();
  AddCases(14);
  poly->m_nIndex = 0;
  for (int j = 0; j < 14; ++j) {
    auto* p = new CPointLoad();
    p->nRegion = 0;
    p->pt = poly->m_ptCenter;
    p->dN = j;
    p->dMx = 10.0;
    p->dMy = 20.0;
    p->dQx = 3.0;
    p->dQy = 4.0;
    M().m_aLoad[j]->m_aPointLoad3.Add(p);
  }
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto rows = db.Rows("SELECT ID, Mx, My, Qx, Qy, Notes FROM tblRaft_Load ORDER BY ID");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"0", Repeat("10.000,", 14), Repeat("20.000,", 14),
                                               Repeat("3.000,", 14), Repeat("4.000,", 14), "2"}));
  EXPECT_EQ(rows[1][5], "0");
}

TEST_F(ResultDbTest, StripFootingLoadAndWaterproofSlabLists) {
  EmptyProject();
  // Two 6 m strip footings on the lines y = 0 and y = 3000, each with a supported slab node at its middle:
  // 0.6 kN per slab result on footing 0 (0.1 kN/m, 0.5 in all), 6·(2 + r) kN on footing 1 (2 + r kN/m).
  StripModel b{M()};
  b.Node(0, 0);
  b.Node(6000, 0);
  b.Node(0, 3000);
  b.Node(6000, 3000);
  const int def = b.Def(2000, 500);
  const int lines[2] = {b.Line(0, 1), b.Line(2, 3)};
  CFsbModel fsb;
  for (int i = 0; i < 2; ++i) {
    CTiaoji* t = b.Strip(lines[i], def);
    auto* p = new CFeaPoint();
    p->m_pos = gePoint3d(3000, 3000.0 * i, 0);
    p->m_nKind = 7;
    for (int r = 0; r < CFsbModel::kCaseCount; ++r) {
      auto* res = new CFeaPointResult();
      res->dValue[0] = i == 0 ? 0.6 : 6.0 * (2 + r);
      p->m_aCaseResult.Add(res);
    }
    t->m_aFsbNode.Add(static_cast<int>(fsb.m_aFeaPoint.Add(p)));
  }
  AddCases(13);
  ASSERT_EQ(SaveJcSQLiteDB(TestRun(&fsb)), 0);
  {
    Db db(File());
    auto rows = db.Rows("SELECT N, Fsb_N, Fsb_Qx, Notes FROM tblTiaoji_Load ORDER BY ID");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{kZero14, kZero14, kZero14, "0"}));
  }
  M().m_aLoad.DeepRemoveAll();
  AddCases(14);
  // Case j on each footing's line: N = j kN/m, Qx 3 kN/m at the grid level 1.5 m above the base and
  // an out-of-plane moment of 15.5 kN·m/m, so My = 3 × 1.5 + 15.5 = 20 kN·m/m.
  for (int j = 0; j < 14; ++j)
    for (int i = 0; i < 2; ++i) {
      CLineLoad& l = b.LineLoad(j, lines[i], 2 * i, 2 * i + 1, j);
      l.dQx = 3.0;
      l.dMy = 15.5;
    }
  CalcuAllTiaojiLoads(M(), &fsb);
  ASSERT_EQ(SaveJcSQLiteDB(TestRun(&fsb)), 0);
  Db db(File());
  auto rows = db.Rows("SELECT N, My, Qx, Fsb_N, Fsb_My, Fsb_Qx, Notes FROM tblTiaoji_Load ORDER BY ID");
  ASSERT_EQ(rows.size(), 2u);
  std::string n14;
  for (int j = 0; j < 14; ++j) n14 += std::to_string(j) + ".000,";
  // Load lists in the strip footing's own terms: N, My (20) and Qx (3), no rotation.
  EXPECT_EQ(rows[0][0], n14);
  EXPECT_EQ(rows[0][1], Repeat("20.000,", 14));
  EXPECT_EQ(rows[0][2], Repeat("3.000,", 14));
  // 0.5 in all is below 1.0: the 5-value zero literal and "Notes" 1.
  EXPECT_EQ(rows[0][3], "0.0,0.0,0.0,0.0,0.0,");
  EXPECT_EQ(rows[0][5], "0.0,0.0,0.0,0.0,0.0,");
  EXPECT_EQ(rows[0][6], "1");
  EXPECT_EQ(rows[1][3], "2.000,3.000,4.000,5.000,6.000,");
  EXPECT_EQ(rows[1][4], Repeat("0.000,", 5));  // on the axis: no moment
  EXPECT_EQ(rows[1][5], Repeat("0.000,", 5));
  EXPECT_EQ(rows[1][6], "2");
}

TEST_F(ResultDbTest, RaftStripAreasAreTheLargerFaceValuesInColumnOrder) {
  EmptyProject();
  auto sect = [](float minU, float calU, float minD, float calD) {
    auto* s = new CSlabSect();
    s->fAsMinU = minU;
    s->fAsCalU = calU;
    s->fAsMinD = minD;
    s->fAsCalD = calD;
    return s;
  };
  auto* wall = new CWallSlab();
  wall->nWall = 4;
  wall->nMainRaft = 0;
  wall->nSubRaft = -1;
  wall->dThick = 0.5;
  delete wall->pSect;
  wall->pSect = sect(100, 200, 450, 300);
  M().m_aWallSlab.Add(wall);
  auto* room = new CRoomSlab();
  room->nRoom = 2;
  room->nMainRaft = 0;
  room->nSubRaft = 1;
  room->dThick = 600.0;
  for (int k = 0; k < 4; ++k) {
    delete room->pSect[k];
    room->pSect[k] = sect(10.0f * k + 1, 0, 0, 10.0f * k + 2);  // top 1, 11, 21, 31; bottom 2, 12, 22, 32
  }
  M().m_aRoomSlab.Add(room);
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  EXPECT_EQ(db.Rows("SELECT * FROM tblRaft_Moment_Wall")[0],
            (std::vector<std::string>{"4", "0", "-1", "0.5", "450.0"}));
  // Whole-panel records (x, y) first, then the mid-span ones.
  EXPECT_EQ(db.Rows("SELECT * FROM tblRaft_Moment_Room")[0],
            (std::vector<std::string>{"2", "0", "1", "600.0", "21.0", "22.0", "31.0", "32.0", "1.0", "2.0", "11.0",
                                      "12.0"}));
  EXPECT_EQ(db.One("SELECT count(*) FROM tblRaft_Moment_Diliang"), "0");
}

// ---------------------------------------------------------------------------------------------
// Moment tables.

TEST_F(ResultDbTest, TieBeamGoverningSectionsKeepTheEarlierOnTiesAndScaleRatios) {
  EmptyProject();
  auto* def = new CLaliangDef();
  def->B = 300;
  def->h = 600;
  M().m_aLaliangDef.Add(def);
  auto* beam = new CLaliang();
  beam->m_nDefIndex = 0;
  for (int k = 0; k < 9; ++k) {
    CLaliangSect& s = *beam->m_pSect[k];
    s.m_fAsTop = 500.0f;  // equal at every section: section 0 governs
    s.m_fRsTop = 0.002f + 0.0001f * k;
    s.m_nCombTop = 10 + k;
    s.m_fAsBtm = k == 4 ? 800.0f : 600.0f;  // midspan governs the bottom
    s.m_fRsBtm = 0.003f;
    s.m_fAsBtmComp = k == 4 ? 1600.0f : 0.0f;  // third candidate 1600/800 × 0.003 = 0.006
    s.m_nCombBtm = 20 + k;
    s.m_fAsv1 = k == 8 ? 120.0f : 60.0f;
    s.m_fSs = 200.0f;
    s.m_nCombV = 30 + k;
  }
  M().m_aLaliang.Add(beam);
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto rows = db.Rows("SELECT * FROM tblLaliang_Moment");
  ASSERT_EQ(rows.size(), 1u);
  const auto& r = rows[0];
  EXPECT_EQ(r[0], "0");
  EXPECT_EQ(r[1], "10");
  EXPECT_EQ(r[2], "500.0");
  EXPECT_NEAR(std::stod(r[3]), 0.2, 1e-5);  // 0.002 × 100
  EXPECT_EQ(r[4], "24");
  EXPECT_EQ(r[5], "1600.0");  // the largest of the three bottom values
  EXPECT_NEAR(std::stod(r[6]), 0.6, 1e-5);
  EXPECT_EQ(r[7], "38");
  EXPECT_EQ(r[8], "120.0");
  EXPECT_NEAR(std::stod(r[9]), 120.0 / 200.0 / 300.0 * 100.0, 1e-6);  // 0.2 %
}

TEST_F(ResultDbTest, FootingBeamRowsAndAZeroFirstAreaGivesAFiniteRatio) {
  EmptyProject();
  auto* plain = new CDuji();  // no beam record: no row
  M().m_aDuji.Add(plain);
  auto* d = new CDuji();
  d->m_pDujiLiang = new CDujiLiang();
  d->m_pDujiLiang->m_nBeamNum = 1;
  for (int k = 0; k < 3; ++k) {
    CDujiLiangSect& s = *d->m_pDujiLiang->m_pBeam1Sect[k];
    s.m_fAsu = 0.0f;  // never designed first area
    s.m_fRsu = 0.0f;
    s.m_fAsuComp = 300.0f + k;
    s.m_fRsuComb = 0.004f;
    s.m_nCombU = 5 + k;
    s.m_fAsd = 400.0f;
    s.m_fRsd = 0.002f;
    s.m_fAsdComp = 600.0f;  // 600/400 × 0.002 = 0.003
    s.m_nCombD = 2;
    s.m_fAsv1 = 50.0f;
    s.m_nCombV = 1;
  }
  M().m_aDuji.Add(d);
  M().m_pCalPara = new CCalPara();
  M().m_pCalPara->m_nFBeamSteelSpace = 100.0f;
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto rows = db.Rows("SELECT * FROM tblDujiLiang_Moment");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "1", "7,0,", "2,0,", "1,0,", "302.000,-1.000,", "600.000,-1.000,",
                                               "50.000,-1.000,", "0.004,-1.000,", "0.003,-1.000,", "0.500,-1.000,"}));
}

TEST_F(ResultDbTest, FootingMomentListsByAnalysisKind) {
  EmptyProject();
  for (int fea : {0, 1}) {
    auto* d = new CDuji();
    d->m_bFeaPlate = fea;
    d->m_pSect->m_fAsx = 1000.0f;
    d->m_pSect->m_fAsy = 900.0f;
    d->m_pSect->m_fAsx_top = 300.0f;
    d->m_pSect->m_fAsy_top = 200.0f;
    d->m_pSect->m_fRsx = 0.0015f;
    d->m_pSect->m_fRsy = 0.0025f;
    d->m_pSect->m_fRsx_top = 0.001f;
    d->m_pSect->m_fRsy_top = 0.002f;
    M().m_aDuji.Add(d);
  }
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto rows = db.Rows("SELECT * FROM tblDuji_Moment ORDER BY ID");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"0", "1000.000,900.000,", "0.150,0.250,", "0"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "1000.000,900.000,300.000,200.000,", "0.150,0.250,0.100,0.200,", "1"}));
}

TEST_F(ResultDbTest, CapMomentRowsByCalculationType) {
  EmptyProject();
  auto twoPile = [](float b, float h0, float as, float asCalc, float rsMin) {
    CDaisSect::SecTwoPile s;
    s.b = b;
    s.h0 = h0;
    s.as = as;
    s.AsCalc = asCalc;
    s.RsMin = rsMin;
    return s;
  };
  auto* a = new CDais();  // two-pile cap with three sections
  a->m_nCalcuType = 3;
  a->m_pSect->m_SecTwoPile.Add(twoPile(400, 750, 50, 500, 0.002f));   // max(500, 0.002·800·400 = 640)
  a->m_pSect->m_SecTwoPile.Add(twoPile(400, 950, 50, 1000, 0.002f));  // 1000, ratio 1000/400000 = 0.25 %
  a->m_pSect->m_SecTwoPile.Add(twoPile(400, 750, 50, 700, 0.002f));   // 700
  M().m_aDais.Add(a);
  auto* b = new CDais();  // two-pile cap without sections: no row
  b->m_nCalcuType = 4;
  M().m_aDais.Add(b);
  auto* rigid = new CDais();
  rigid->m_nCalcuType = 7;
  rigid->m_pSect->Asx = 2000.0f;
  rigid->m_pSect->Asy = 1800.0f;
  rigid->m_pSect->Rsx = 0.002f;
  rigid->m_pSect->Rsy = 0.0018f;
  M().m_aDais.Add(rigid);
  auto* fea = new CDais();
  fea->m_nCalcuType = 7;
  fea->m_bFea = 1;
  fea->m_pSect->Asx = 2000.0f;
  fea->m_pSect->Asy = 1800.0f;
  fea->m_pSect->Asx_top = 500.0f;
  fea->m_pSect->Asy_top = 400.0f;
  M().m_aDais.Add(fea);
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto rows = db.Rows("SELECT * FROM tblDais_Moment ORDER BY ID");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"0", "3", "1000.000,", "0.250,", "0"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"2", "7", "2000.000,1800.000,", "0.200,0.180,", "1"}));
  EXPECT_EQ(rows[2][2], "2000.000,1800.000,500.000,400.000,");
  EXPECT_EQ(rows[2][4], "4");
}

TEST_F(ResultDbTest, FoundationBeamRowsByFlangeAndGroup) {
  EmptyProject();
  auto addDef = [&](int b, int bf) {
    auto* d = new CDiliangDef();
    d->m_nB = b;
    d->m_nBf = bf;
    M().m_aDiliangDef.Add(d);
    return d;
  };
  addDef(500, 500);                                 // rectangular
  addDef(500, 1500)->SetSectPara(500, 1000, 1500, 300, 200, 0);  // flanged: web 500,000, flange 250,000 mm²
  auto addBeam = [&](int def, int group) {
    auto* beam = new CDiliang();
    beam->m_nDef = def;
    beam->m_nGroup = group;
    for (int k = 0; k < 9; ++k) {
      CDiliangSect& s = *beam->m_pSect[k];
      s.m_fMTop = -50.0f;
      s.m_fAsTop = k == 0 ? 900.0f : 700.0f;
      s.m_fRsTop = 0.003f;
      s.m_nCombTop = 40 + k;
      s.m_fMBtm = 80.0f;
      s.m_fAsBtm = 100.0f * (k + 1);  // thirds governed by sections 2, 5, 8
      s.m_fRsBtm = 0.001f * (k + 1);
      s.m_nCombBtm = k;
      s.m_fAsv1 = 100.0f;
      s.m_fSs = 200.0f;
      s.m_nCombV = 3;
    }
    M().m_aDiliang.Add(beam);
  };
  addBeam(0, 99999);
  addBeam(1, ~2);
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto rows = db.Rows("SELECT * FROM tblDiliang_Moment ORDER BY ID");
  ASSERT_EQ(rows.size(), 2u);
  const std::vector<std::string> rect{"0", "40", "900.0", "0.3", "3", "100.0", "0.1", "2,5,8,", "300.000,600.000,900.000,",
                                      "0.300,0.600,0.900,", "0", "0.0", "0.0", "0", "0.0", "0.0", "0"};
  ASSERT_EQ(rows[0].size(), rect.size());
  for (size_t c = 0; c < rect.size(); ++c) {
    if (c == 3 || c == 6)
      EXPECT_NEAR(std::stod(rows[0][c]), std::stod(rect[c]), 1e-5) << c;  // 0.003 × 100; 100/200/500 × 100
    else
      EXPECT_EQ(rows[0][c], rect[c]) << c;
  }
  // Flanged beam in a group: its bottom thirds carry the top combination numbers, "Notes" 2. The web
  // takes ρ·b·h (0.003, 0.006, 0.009 × 500,000), the flange 0.009 × 250,000 = 2250 at 0.9 %.
  EXPECT_EQ(rows[1][7], "42,45,48,");
  EXPECT_EQ(rows[1][8], "1500.000,3000.000,4500.000,");
  EXPECT_EQ(rows[1][9], "0.300,0.600,0.900,");
  EXPECT_EQ(rows[1][10], "48");
  EXPECT_NEAR(std::stod(rows[1][11]), 2250.0, 0.01);
  EXPECT_NEAR(std::stod(rows[1][12]), 0.9, 1e-5);
  EXPECT_EQ(rows[1][16], "2");
}

TEST_F(ResultDbTest, StripFootingMomentIsTheAdoptedAreaAndPercentRatio) {
  EmptyProject();
  auto* t = new CTiaoji();
  t->m_pSect->m_fAsAdopt = 754.0f;
  t->m_pSect->m_fRs = 0.0015f;
  M().m_aTiaoji.Add(t);
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto rows = db.Rows("SELECT ID, A_s, R_s FROM tblTiaoji_Moment");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1], "754.0");
  EXPECT_NEAR(std::stod(rows[0][2]), 0.15, 1e-6);
}

// ---------------------------------------------------------------------------------------------
// Bearing tables.

// Standard combinations 0-3: 0 and 1 without earthquake, 2 and 3 with it (type 105).
void AddStandardCombinations(CBaseModel& m) {
  for (int c = 0; c < 4; ++c) {
    auto* comb = new CLoadComb();
    comb->nIndex = c;
    comb->nType = 2;
    comb->arrLoadType.Add(101);
    comb->arrCoff.Add(1.0);
    if (c >= 2) {
      comb->arrLoadType.Add(105);
      comb->arrCoff.Add(1.0);
    }
    m.m_aLoadComb.Add(comb);
    auto* r = new CResult();
    r->nNumber = c;
    r->nType = 2;
    m.m_aCombResult.Add(r);
  }
}

CDujiResult* FootingResult(float avg, float max, float min, float zeroArea) {
  auto* r = new CDujiResult();
  r->m_nCombKind = 2;
  r->m_fPavg = avg;
  r->m_fPmax = max;
  r->m_fPmin = min;
  r->m_fZeroArea = zeroArea;
  return r;
}

TEST_F(ResultDbTest, FootingBearingRowsTakeTheFirstOfEqualPressuresAndOneUnitForTheZeroArea) {
  EmptyProject();
  AddStandardCombinations(M());
  auto* d = new CDuji();
  d->m_pDijiCap->fa = 200.0;
  d->m_pDijiCap->faE = 260.0;
  d->m_aCombResult.SetSize(4);
  d->m_aCombResult[0] = FootingResult(190.0f, 230.0f, 10.0f, 0.05f);
  d->m_aCombResult[1] = FootingResult(190.0f, 250.0f, 5.0f, 0.0f);   // equal average: 0 governs; 250 > 1.2 × 200 fails
  d->m_aCombResult[2] = FootingResult(270.0f, 300.0f, 0.0f, 0.10f);  // seismic: 270 > 260 fails, 300 < 312
  d->m_aCombResult[3] = FootingResult(100.0f, 120.0f, 0.0f, 0.20f);  // the largest zero-stress share, above 0.15
  M().m_aDuji.Add(d);
  auto* bare = new CDuji();  // no combination result
  M().m_aDuji.Add(bare);
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto rows = db.Rows("SELECT * FROM tblDuji_CZL ORDER BY ID");
  ASSERT_EQ(rows.size(), 2u);
  const std::vector<std::string> first{"0", "200.0", "0", "190.0", "TRUE", "1", "250.0", "FALSE", "260.0", "2",
                                        "270.0", "FALSE", "2", "300.0", "TRUE", "3", "0.0", "A0_A", "FALSE", "0"};
  ASSERT_EQ(rows[0].size(), first.size());
  for (size_t c = 0; c < first.size(); ++c) {
    if (c == 17) continue;
    EXPECT_EQ(rows[0][c], first[c]) << c;
  }
  EXPECT_NEAR(std::stod(rows[0][17]), 0.2, 1e-6);  // a fraction, also when a seismic combination governs
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "0.0", "-1", "-1.0", "", "-1", "-1.0", "", "0.0", "-1", "-1.0", "",
                                               "-1", "-1.0", "", "-1", "-1.0", "-1.0", "", "0"}));
}

TEST_F(ResultDbTest, StripBearingChecksDivideByTheEffectiveAreaRatio) {
  EmptyProject();
  AddStandardCombinations(M());
  // fa 200: average 180 / 0.9 = 200 holds exactly, 181 / 0.9 = 201.1 fails; largest 216 / 0.9 = 240 = 1.2 fa holds.
  struct Case {
    float avg, max;
    const char* avgText;
    const char* maxText;
  };
  const Case cases[] = {{180.0f, 216.0f, "TRUE", "TRUE"}, {181.0f, 217.0f, "FALSE", "FALSE"}};
  for (const Case& c : cases) {
    auto* t = new CTiaoji();
    t->m_dAreaRatio = 0.9;
    t->m_pDijiCap->fa = 200.0;
    t->m_pDijiCap->faE = 260.0;
    t->m_aCombResult.SetSize(1);
    t->m_aCombResult[0] = new CTiaojiResult();
    t->m_aCombResult[0]->m_fPkAvg = c.avg;
    t->m_aCombResult[0]->m_fPkMax = c.max;
    M().m_aTiaoji.Add(t);
  }
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto rows = db.Rows("SELECT overLapArea, fa, iCombAvg, AVG, MAX, faE, iCombAvgE, AVGE, Notes FROM tblTiaoji_CZL ORDER BY ID");
  ASSERT_EQ(rows.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(std::stod(rows[i][0]), 90.0, 1e-9);
    EXPECT_EQ(rows[i][1], "200.0");
    EXPECT_EQ(rows[i][2], "0");
    EXPECT_EQ(rows[i][3], cases[i].avgText);
    EXPECT_EQ(rows[i][4], cases[i].maxText);
    // No seismic result: the seismic capacity is still written, the scan finds nothing.
    EXPECT_EQ(rows[i][5], "260.0");
    EXPECT_EQ(rows[i][6], "-1");
    EXPECT_EQ(rows[i][7], "");
    EXPECT_EQ(rows[i][8], "0");
  }
}

// No standard seismic combination: the seismic columns are the basic seismic rows of the strip's book. D 150,
// L 30 kN/m on 2 m; (2) 1.0D + 0.5L + 1.0E gives pk = 165/2 = 82.5 kPa against faE 150. A combination the lists
// call seismic without an earthquake term has no seismic load: nothing checked, no verdict (never 0.0 "TRUE").
TEST_F(ResultDbTest, StripSeismicBearingColumnsNeedAnEarthquakeTerm) {
  const struct Case {
    bool quake;
    std::vector<std::string> seismic;  // iCombAvgE, pkavgE, AVGE, iCombMaxE, pkmaxE, MAXE
  } cases[] = {{true, {"1", "82.5", "TRUE", "1", "82.5", "TRUE"}}, {false, {"-1", "-1.0", "", "-1", "-1.0", ""}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quake);
    DeleteMainModel();
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    EmptyProject();
    StripModel s{M()};
    s.Node(0, 0);
    s.Node(6000, 0);
    const int wall = s.Line(0, 1, 240);
    CTiaoji* t = s.Strip(wall, s.Def(2000, 500));
    s.Cases({101, 102, 105});
    s.LineLoad(0, wall, 0, 1, 150.0);
    s.LineLoad(1, wall, 0, 1, 30.0);
    s.Comb({1.3, 1.5});
    s.Comb({1.0, 0.5, c.quake ? 1.0 : 0.0});
    s.Comb({1.0, 1.0}, 2);
    s.Results();
    if (!c.quake) g_CombKindLists.BasicSeismicCombs.Add(1);
    CalcuAllTiaojiLoads(M(), nullptr);
    t->m_pDijiCap->fa = t->m_pDijiCap->faE = 150.0;
    t->GetResult(2, 1)->m_fPkAvg = t->GetResult(2, 1)->m_fPkMax = 90.0f;
    RunContext run = RunContextOf(M(), nullptr, g_CombKindLists, -1, {}, g_strProjectPath);
    run.stripPlates = FeaStripPlateServices();
    ASSERT_EQ(SaveJcSQLiteDB(run), 0);
    FreeCombKindLists();
    Db db(File());
    const auto rows = db.Rows("SELECT iCombAvgE, printf('%.1f', pkavgE), AVGE, iCombMaxE, printf('%.1f', pkmaxE), MAXE, "
                              "AVG, MAX FROM tblTiaoji_CZL");
    ASSERT_EQ(rows.size(), 1u);
    std::vector<std::string> expected = c.seismic;
    expected.insert(expected.end(), {"TRUE", "TRUE"});
    EXPECT_EQ(rows[0], expected);
  }
}

// Foundation beam: case 0 presses 90 kPa with a 30 kPa edge pressure, case 1 presses 100 kPa without;
// combination 0 takes case 0, combination 1 case 1. The largest pressure compares pkmax + RM on both
// sides, so 100 (combination 1) does not take over from 90 + 30 (combination 0).
TEST_F(ResultDbTest, BeamBearingComparesTheLargestPressureWithItsEdgePressure) {
  EmptyProject();
  for (int c = 0; c < 2; ++c) {
    auto* comb = new CLoadComb();
    comb->nIndex = c;
    comb->nType = 2;
    for (int k = 0; k < 2; ++k) {
      comb->arrLoadType.Add(101);
      comb->arrCoff.Add(k == c ? 1.0 : 0.0);
    }
    M().m_aLoadComb.Add(comb);
    auto* r = new CResult();
    r->nNumber = c;
    r->nType = 2;
    M().m_aCombResult.Add(r);
  }
  auto* beam = new CDiliang();
  beam->m_pDijiCap->fa = 100.0;
  beam->m_pDijiCap->faE = 130.0;
  for (int k = 0; k < 2; ++k) {
    auto* r = new CDiliangResult();
    for (double& p : r->m_dP) p = k == 0 ? 90.0 : 100.0;
    r->m_dEdgeP1 = k == 0 ? 30.0 : 0.0;
    beam->m_aCaseResult.Add(r);
  }
  M().m_aDiliang.Add(beam);
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto rows = db.Rows("SELECT overLapArea, fa, iCombAvg, pkavg, AVG, iCombMax, pkmax, RM, MAX, Notes FROM tblDiliang_CZL");
  ASSERT_EQ(rows.size(), 1u);
  // (90 + 30) / 1 = 120 = 1.2 × 100 holds; the average 100 = fa holds.
  EXPECT_EQ(rows[0], (std::vector<std::string>{"100.0", "100.0", "1", "100.0", "TRUE", "0", "90.0", "30.0", "TRUE", "1"}));
  // Combination results built for the table are deleted again.
  for (INT_PTR c = 0; c < beam->m_aCombResult.GetSize(); ++c) EXPECT_EQ(beam->m_aCombResult[c], nullptr);
}

// ---------------------------------------------------------------------------------------------
// Drawing-model database "dravo.vdb".

// The drawing model written ahead on a thread of its own while the last file is still there, and copied
// once it is gone: the save puts the copy in place, byte for byte what a save in turn writes. A file
// there at the copy or after it, or a discarded copy, leaves the save to write the model as it is then.
TEST_F(ResultDbTest, DrawingModelWrittenAheadIsWhatTheSaveWouldWrite) {
  RaftProject();
  const fs::path file = Result() / "dravo.vdb";
  ASSERT_EQ(SaveDrawingDb(), 0);
  const std::string plain = ReadBytes(file);
  std::thread([] { PrepareJcSqlDB(TestRun()); }).join();
  fs::remove(file);
  CopyPreparedJcSqlDB();
  ASSERT_EQ(SaveDrawingDb(), 0);
  EXPECT_EQ(ReadBytes(file), plain);
  EXPECT_EQ(LeftBeside(), 0);
  const auto cover = [&] { return Db(file).One("SELECT PareValue FROM tblCalPara WHERE ParaName='raft_cover'"); };
  const int kept = M().m_pCalPara->nBHC[4];
  enum { kThereAtCopy, kAppearedAfter, kDropped };
  for (const int c : {kThereAtCopy, kAppearedAfter, kDropped}) {
    SCOPED_TRACE(c);
    M().m_pCalPara->nBHC[4] = kept + 10;
    std::thread([] { PrepareJcSqlDB(TestRun()); }).join();
    if (c != kThereAtCopy) fs::remove(file);
    CopyPreparedJcSqlDB();
    M().m_pCalPara->nBHC[4] = kept + 20;
    if (c == kAppearedAfter) std::ofstream(file, std::ios::binary) << plain;
    if (c == kDropped) DropPreparedJcSqlDB();
    ASSERT_EQ(SaveDrawingDb(), 0);
    EXPECT_EQ(cover(), std::to_string(kept + 20));
    EXPECT_EQ(LeftBeside(), 0);
  }
  M().m_pCalPara->nBHC[4] = kept;
}

const std::wstring kOldDrawingMessage = L"基础施工图文件版本低，无法读取，请重新生成基础施工图!";

TEST_F(ResultDbTest, DrawingModelFileHasFiftyTablesAndTheParameterRows) {
  EmptyProject();
  auto* para = new CCalPara();
  para->m_nFBeamSteelSpace = 150.9f;
  para->nCeng_All = 3;
  para->nBHC[4] = 45;
  para->nBHC_Top = 35;
  M().m_pCalPara = para;
  ASSERT_EQ(SaveDrawingDb(), 0);
  const fs::path file = Result() / "dravo.vdb";
  Db db(file);
  EXPECT_EQ(db.One("SELECT count(*) FROM sqlite_master WHERE type='table'"), "50");
  EXPECT_EQ(db.One("SELECT count(*) FROM tblCalPara"), "30");
  EXPECT_EQ(db.One("SELECT PareValue || ':' || typeof(PareValue) FROM tblCalPara WHERE ID = 1"), "20191019:integer");
  EXPECT_EQ(db.One("SELECT PareValue FROM tblCalPara WHERE ParaName = 'dilianggj_space'"), "150");  // cut toward zero
  EXPECT_EQ(db.One("SELECT ID || ':' || PareValue FROM tblCalPara WHERE ParaName = 'raft_cover'"), "21:45");
  EXPECT_EQ(db.One("SELECT ID || ':' || PareValue FROM tblCalPara WHERE ParaName = 'raft_upcover'"), "22:35");
  EXPECT_EQ(db.One("SELECT typeof(PareValue) FROM tblCalPara WHERE ID = 29"), "real");
  EXPECT_EQ(db.One("SELECT PareValue || ':' || typeof(PareValue) FROM tblCalPara WHERE ID = 30"), "1,2,3:text");
  // The slab-reinforcement tables have no key; the others key their first column.
  EXPECT_EQ(db.One("SELECT pk FROM pragma_table_info('tblSlabPJ_Room') WHERE cid = 0"), "0");
  EXPECT_EQ(db.One("SELECT pk FROM pragma_table_info('tblDiliangPJ') WHERE cid = 0"), "1");
  EXPECT_EQ(db.One("SELECT count(*) FROM pragma_table_info('tblTiaojiDef')"), "27");
  EXPECT_EQ(db.One("SELECT count(*) FROM pragma_table_info('tblDujiDef')"), "16");

  // Twelve listed storeys: the first nine.
  para->nCeng_zqw = 1;
  para->nums_zqw = 12;
  for (int i = 0; i < 10; ++i) para->n_zqw[i] = i + 1;
  ASSERT_EQ(SaveDrawingDb(), 0);
  Db again(file);
  EXPECT_EQ(again.One("SELECT PareValue FROM tblCalPara WHERE ID = 30"), "1,2,3,4,5,6,7,8,9");
}

TEST_F(ResultDbTest, OldOrDamagedDrawingModelFilesAreRebuilt) {
  EmptyProject();
  const fs::path file = Result() / "dravo.vdb";
  const std::string cases[] = {
      "CREATE TABLE tblCalPara (ID INTEGER PRIMARY KEY, PareValue, ParaName TEXT);"
      "INSERT INTO tblCalPara VALUES (1, 20191018, 'sqlversion');",
      "CREATE TABLE tblCalPara (ID INTEGER PRIMARY KEY, PareValue, ParaName TEXT);",
      "CREATE TABLE other (x);",
  };
  for (const std::string& sql : cases) {
    SCOPED_TRACE(sql);
    fs::remove(file);
    Exec(file, sql);
    m_log.clear();
    ASSERT_EQ(SaveDrawingDb(), 0);
    // Only the first holds a stamp (an old one); the others have none: damaged.
    const bool old = sql.find("20191018") != std::string::npos;
    EXPECT_EQ(Logged(kOldDrawingMessage), old);
    EXPECT_EQ(Logged(L"dravo.vdb已损坏（没有版本记录），按模板重建，原文件保留为dravo.vdb.bak"), !old);
    Db db(file);
    EXPECT_EQ(db.One("SELECT count(*) FROM sqlite_master WHERE type='table'"), "50");
    EXPECT_EQ(db.One("SELECT PareValue FROM tblCalPara WHERE ID = 1"), "20191019");
  }
  // Not a database at all.
  fs::remove(file);
  std::ofstream(file) << "not a database, only text";
  m_log.clear();
  ASSERT_EQ(SaveDrawingDb(), 0);
  EXPECT_TRUE(Logged(L"dravo.vdb已损坏"));
  EXPECT_FALSE(Logged(kOldDrawingMessage));
  Db db(file);
  EXPECT_EQ(db.One("SELECT count(*) FROM tblCalPara"), "30");
}

TEST_F(ResultDbTest, FailingDrawingModelWriterLeavesTheFileAsItWas) {
  EmptyProject();
  ASSERT_EQ(SaveDrawingDb(), 0);
  const fs::path file = Result() / "dravo.vdb";
  Exec(file, "ALTER TABLE tblDiliangMacro DROP COLUMN XT");
  auto* para = new CCalPara();
  para->nBeamGuJinEQK = 2;  // row 28 would change
  delete M().m_pCalPara;
  M().m_pCalPara = para;
  const std::string before = ReadBytes(file);
  m_log.clear();
  EXPECT_EQ(SaveDrawingDb(), SQLITE_ERROR);
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_TRUE(Logged(L"tblDiliangMacro"));
  // An existing current file is reused: its own extra table stays.
  Exec(file, "CREATE TABLE mine (x)");
  Exec(file, "DROP TABLE tblDiliangMacro");
  Exec(file, "CREATE TABLE tblDiliangMacro (ID INTEGER PRIMARY KEY, nbg INTEGER, ned INTEGER, dL REAL, dR REAL, "
             "iDLArray BLOB, XT INTEGER)");
  m_log.clear();
  ASSERT_EQ(SaveDrawingDb(), 0);
  Db db(file);
  EXPECT_EQ(db.One("SELECT count(*) FROM sqlite_master WHERE name='mine'"), "1");
  EXPECT_EQ(db.One("SELECT PareValue FROM tblCalPara WHERE ParaName = 'diliang_seismicgrade'"), "2");
}

TEST_F(ResultDbTest, DrawingModelBeamRowsHoldTheirBlobs) {
  EmptyProject();
  auto* def = new CDiliangDef();
  def->m_nB = 500;
  M().m_aDiliangDef.Add(def);
  for (int i = 0; i < 2; ++i) {
    auto* beam = new CDiliang();
    beam->m_nDef = 0;
    beam->m_pSect[4]->m_fAsv1 = 120.0f;
    M().m_aDiliang.Add(beam);
  }
  auto* line = new CDiliangMacro();
  line->m_aDiliang.Add(0);
  line->m_aDiliang.Add(258);
  line->m_nNodeBg = 3;
  line->m_dEnd = 0.5;
  line->m_bOverhang = 1;
  M().m_aDiliangMacro.Add(line);
  ASSERT_EQ(SaveDrawingDb(), 0);
  Db db(Result() / "dravo.vdb");
  EXPECT_EQ(db.Rows("SELECT ID, nbg, ned, dL, dR, hex(iDLArray), XT FROM tblDiliangMacro")[0],
            (std::vector<std::string>{"0", "3", "-1", "0.0", "0.5", "0000000002010000", "1"}));
  auto rows = db.Rows("SELECT * FROM tblDiliangPJ ORDER BY DiliangID");
  ASSERT_EQ(rows.size(), 2u);
  auto lengths = db.Rows(
      "SELECT length(Asu), length(Asd), length(Asv), length(Ast), length(Ast1), length(Ash), length(Rsumin), "
      "length(Rsdmin), length(Rshmin), length(AsuCal), length(AsdCal), length(MfCtrl), length(MzCtrl) "
      "FROM tblDiliangPJ WHERE DiliangID = 1");
  EXPECT_EQ(lengths[0], std::vector<std::string>(13, "36"));
  // Stirrups at section 4 (of 0-8): 120.0f = 0x42F00000, little-endian from byte 16.
  EXPECT_EQ(db.One("SELECT hex(substr(Asv, 17, 4)) FROM tblDiliangPJ WHERE DiliangID = 0"), "0000F042");
}

// ---------------------------------------------------------------------------------------------
// Shear tables.

TEST_F(ResultDbTest, StripShearTakesTheFirstSmallestRatioAndChecksAgainst0995) {
  EmptyProject();
  struct Case {
    int records;
    float r0, r1;
    const char* comb;
    const char* ratio;
    const char* text;
  };
  const Case cases[] = {
      {2, 0.995f, 0.995f, "3", "0.995", "TRUE"},  // equal: the first record governs
      {2, 1.2f, 0.9949f, "4", "0.9949", "FALSE"},
      {0, 0.5f, 0.5f, "0", "51.0", ""},          // no record below 51
  };
  for (const Case& c : cases) {
    auto* t = new CTiaoji();
    t->m_pSect->m_nSecV = c.records;
    t->m_pSect->m_secV[0].m_nComb = 3;
    t->m_pSect->m_secV[0].m_fRatio = c.r0;
    t->m_pSect->m_secV[1].m_nComb = 4;
    t->m_pSect->m_secV[1].m_fRatio = c.r1;
    M().m_aTiaoji.Add(t);
  }
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto rows = db.Rows("SELECT Comb, printf('%.4f', RS), Result FROM tblTiaoji_Shear ORDER BY ID");
  ASSERT_EQ(rows.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i][0], cases[i].comb) << i;
    EXPECT_NEAR(std::stod(rows[i][1]), std::stod(cases[i].ratio), 1e-4) << i;
    EXPECT_EQ(rows[i][2], cases[i].text) << i;
  }
}

TEST_F(ResultDbTest, TieBeamShearRowIsTheLargestShearSection) {
  EmptyProject();
  auto* beam = new CLaliang();
  for (int k = 0; k < 9; ++k) {
    beam->m_pSect[k]->m_fVChk = k == 2 || k == 6 ? 150.0f : 80.0f;  // equal largest: section 2
    beam->m_pSect[k]->m_nCombVmax = k;
    beam->m_pSect[k]->m_fVmax = 400.0f;
    beam->m_pSect[k]->m_fExcV = k == 2 ? 99999.0f : 0.0f;
  }
  M().m_aLaliang.Add(beam);
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  EXPECT_EQ(db.Rows("SELECT * FROM tblLaliang_Shear")[0],
            (std::vector<std::string>{"0", "2", "150.0", "400.0", "FALSE"}));
}

TEST_F(ResultDbTest, DrawingModelSlabReinforcementAndCrackMomentBlobs) {
  EmptyProject();
  auto* room = new CRoomSlab();
  room->nRoom = 5;
  room->dThick = 600.0;
  for (int k = 0; k < 4; ++k) {
    room->pSect[k]->fAsMinU = 100.0f * (k + 1);
    room->pSect[k]->fAsCalD = 10.0f * (k + 1);
  }
  room->pSect[1]->mapMU.SetAt(CSlabSect::kMomentKey, 12.5f);  // the mid-span x record (0) has no moment
  room->fCrackM[0][0] = 1.0f;
  room->fCrackM[0][1] = 2.0f;
  M().m_aRoomSlab.Add(room);
  auto* beam = new CLaliang();
  beam->m_fCrackM[8][1] = 3.0f;
  M().m_aLaliang.Add(beam);
  ASSERT_EQ(SaveDrawingDb(), 0);
  Db db(Result() / "dravo.vdb");
  EXPECT_EQ(db.Rows("SELECT RoomID, thick, Asux, Asdx, Asuy, Asdy, Mxu, Mxd, Myu, Myd, AsuxMid, AsdxMid, AsuyMid, "
                    "AsdyMid FROM tblSlabPJ_Room")[0],
            (std::vector<std::string>{"5", "600.0", "300.0", "30.0", "400.0", "40.0", "0.0", "0.0", "12.5", "0.0",
                                      "100.0", "10.0", "200.0", "20.0"}));
  // D holds the first combination's four values, L the second's: 1.0f = 0x3F800000, 2.0f = 0x40000000.
  EXPECT_EQ(db.Rows("SELECT hex(D), hex(L) FROM tblSlabCrackM_Room")[0],
            (std::vector<std::string>{"0000803F000000000000000000000000", "00000040000000000000000000000000"}));
  EXPECT_EQ(db.Rows("SELECT length(D), length(L), hex(substr(L, 33, 4)) FROM tblLaliangCrackM")[0],
            (std::vector<std::string>{"36", "36", "00004040"}));
}

}  // namespace

namespace {

TEST_F(ResultDbTest, FoundationBeamShearByLargestSectionAndFlangeNotes) {
  EmptyProject();
  auto addDef = [&](int b, int bf) {
    auto* d = new CDiliangDef();
    d->m_nB = b;
    d->m_nBf = bf;
    M().m_aDiliangDef.Add(d);
  };
  addDef(500, 500);
  addDef(500, 1500);
  auto addBeam = [&](int def, int group) {
    auto* beam = new CDiliang();
    beam->m_nDef = def;
    beam->m_nGroup = group;
    for (int k = 0; k < 9; ++k) {
      CDiliangSect& s = *beam->m_pSect[k];
      s.m_fExt1 = k == 3 || k == 7 ? 420.0f : 100.0f;  // equal largest: section 3
      s.m_nExt1 = 10 + k;
      s.m_fExt2 = 900.0f;
      s.m_fV = k == 3 ? 99999.0f : 0.0f;
      s.m_fFlg7 = k == 5 || k == 6 ? 0.9949f : 1.7f;  // equal smallest: section 5
      s.m_fFlg8 = 60.0f + k;
      s.m_nFlg2 = 20 + k;
    }
    M().m_aDiliang.Add(beam);
  };
  addBeam(0, ~0);    // no flange, in a group
  addBeam(1, 3);     // flanged, a region number: no group
  addBeam(1, ~1);    // flanged, in a group
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto rows = db.Rows("SELECT * FROM tblDiliang_Shear ORDER BY ID");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"0", "13", "420.0", "900.0", "FALSE", "0", "0.0", "50.0", "TRUE", "0"}));
  EXPECT_EQ(rows[1][9], "1");
  EXPECT_EQ(rows[1][7], "50.0");
  EXPECT_EQ(rows[2][5], "25");
  EXPECT_EQ(rows[2][6], "65.0");
  EXPECT_NEAR(std::stod(rows[2][7]), 0.9949, 1e-6);
  EXPECT_EQ(rows[2][8], "FALSE");
  EXPECT_EQ(rows[2][9], "3");
}

}  // namespace

#include "model/CPunchMember.h"
#include "resultdb/JcSQLiteSections.h"

namespace {

CDaisSect::SecColPunch ColRec(int nCol, int col, int nWall, int wall, int comb, float rs) {
  CDaisSect::SecColPunch r;
  r.nCol = nCol;
  r.colId[0] = col;
  r.nWall = nWall;
  r.wallId[0] = wall;
  r.comb = comb;
  r.Fl = 1000.0f + comb;
  r.RS = rs;
  return r;
}

CDaisSect::SecTri TriRec(int comb, float rs) {
  CDaisSect::SecTri r;
  r.comb = comb;
  r.Nl = 500.0f + comb;
  r.RS = rs;
  return r;
}

CPunchMember* AddPunchMember(CBaseModel& m, int kind, int bear, int check) {
  auto* p = new CPunchMember();
  p->m_nKind = kind;
  p->m_nBearId = bear;
  p->m_bCheck = check;
  m.m_aPunchMember.Add(p);
  return p;
}

TEST_F(ResultDbTest, CapPunchingSidesByRecordsMembersAndCornerLists) {
  // On-the-spot checks answer 0.8 for pile members and 1.3 for the others.
  int spotCalls = 0;
  auto spot = [&](CPunchMember& p, jcdb::SpotRecord& s) {
    ++spotCalls;
    s.comb = p.m_nKind == kPunchPile ? 7 : 8;
    s.force = 300.0;
    s.ratio = p.m_nKind == kPunchPile ? 0.8 : 1.3;
    return true;
  };
  CDaisSect twoPile;
  twoPile.m_SecTwoPile.SetSize(1);
  jcdb::DaisPunchRow r = jcdb::DaisPunchRowOf(M(), &twoPile, 2, false, false, 0, spot);
  EXPECT_EQ(r.columnNotes, 0);
  EXPECT_EQ(r.pileNotes, 0);
  EXPECT_EQ(r.columnRatio, 50.0);

  // Column records: the wall body governs (type 3); the top-corner list alone gives notes 5.
  CDaisSect s;
  s.m_SecColPunch.Add(ColRec(1, 3, 0, -1, 1, 1.2f));
  s.m_SecColPunch.Add(ColRec(0, -1, 1, 2, 2, 0.9f));
  s.m_SecTriTop.Add(TriRec(4, 1.1f));
  r = jcdb::DaisPunchRowOf(M(), &s, 3, false, false, 0, spot);
  EXPECT_EQ(r.colPunchType, 3);
  EXPECT_EQ(r.columnComb, 2);
  EXPECT_FLOAT_EQ(static_cast<float>(r.columnRatio), 0.9f);
  EXPECT_EQ(r.columnText, L"FALSE");
  EXPECT_EQ(r.columnNotes, 5);
  EXPECT_EQ(r.pileComb, 4);
  EXPECT_EQ(r.pileText, L"TRUE");
  EXPECT_EQ(r.pileNotes, 5);

  // No corner lists and no punching member: the column side read from the records is kept.
  s.m_SecTriTop.RemoveAll();
  r = jcdb::DaisPunchRowOf(M(), &s, 3, false, false, 0, spot);
  EXPECT_EQ(r.columnNotes, 5);
  EXPECT_EQ(r.colPunchType, 3);
  EXPECT_EQ(r.pileNotes, 1);
  // The step marker with one column: type 1; a sloped cap with nCQMark 1 gives corner-pile notes 2.
  CDaisSect step;
  step.m_SecColPunch.Add(ColRec(1, -9999, 0, -1, 0, 2.0f));
  CDaisSect::SecCornerPile corner;
  corner.comb = 6;
  corner.RS = 1.05f;
  step.m_SecCornerPile.Add(corner);
  M().m_pCalPara->nCQMark = 1;
  r = jcdb::DaisPunchRowOf(M(), &step, 4, false, true, 0, spot);
  EXPECT_EQ(r.colPunchType, 1);
  EXPECT_EQ(r.columnNotes, 6);
  EXPECT_EQ(r.pileNotes, 2);
  r = jcdb::DaisPunchRowOf(M(), &step, 4, false, false, 0, spot);
  EXPECT_EQ(r.pileNotes, 3);

  // No column records (the piles of a three-pile cap within its cone) and no member, but the cap's own corner
  // lists: the column side noted 1, the pile side read from the lists, as the books print them.
  CDaisSect tri;
  tri.m_SecTriBottom.Add(TriRec(3, 1.4f));
  tri.m_SecTriTop.Add(TriRec(4, 1.1f));
  r = jcdb::DaisPunchRowOf(M(), &tri, 3, false, false, 0, spot);
  EXPECT_EQ(r.columnNotes, 1);
  EXPECT_EQ(r.pileComb, 4);
  EXPECT_FLOAT_EQ(static_cast<float>(r.pileRatio), 1.1f);
  EXPECT_EQ(r.pileNotes, 5);
  // No records, four piles, no member in the model: both sides noted 1.
  CDaisSect none;
  r = jcdb::DaisPunchRowOf(M(), &none, 4, false, false, 0, spot);
  EXPECT_EQ(r.columnNotes, 1);
  EXPECT_EQ(r.pileNotes, 1);
  EXPECT_EQ(spotCalls, 0);
  // Only a pile member naming cap 0 (10000), not needing a check: column 2, pile 7.
  CPunchMember* pile = AddPunchMember(M(), kPunchPile, 10000, 0);
  r = jcdb::DaisPunchRowOf(M(), &none, 4, false, false, 0, spot);
  EXPECT_EQ(r.columnNotes, 2);
  EXPECT_EQ(r.pileNotes, 7);
  // It needs a check: 0.8 governs the pile side (notes 9).
  pile->m_bCheck = 1;
  r = jcdb::DaisPunchRowOf(M(), &none, 4, false, false, 0, spot);
  EXPECT_EQ(r.pileComb, 7);
  EXPECT_EQ(r.pileText, L"FALSE");
  EXPECT_EQ(r.pileNotes, 9);
  // A pile that presses on the cap under no combination gives a record with no force (ratio left at
  // 50): nothing was checked, so it takes no pass over (notes 8, checked but no record).
  const auto pulled = [](CPunchMember&, jcdb::SpotRecord& s) {
    s.comb = 3;
    s.force = 0.0;
    s.ratio = 50.0;
    return true;
  };
  r = jcdb::DaisPunchRowOf(M(), &none, 4, false, false, 0, pulled);
  EXPECT_EQ(r.pileComb, 0);
  EXPECT_EQ(r.pileNotes, 8);
  // A column member naming another cap: checked members exist but none names this one (3); a column
  // member on cap 0 by its second id governs the column side (type 2, notes 6).
  AddPunchMember(M(), kPunchColumn, 10001, 1);
  r = jcdb::DaisPunchRowOf(M(), &none, 4, false, false, 0, spot);
  EXPECT_EQ(r.columnNotes, 3);
  AddPunchMember(M(), kPunchColumn, 5, 1)->m_nBearSubId = 10000;
  r = jcdb::DaisPunchRowOf(M(), &none, 4, false, false, 0, spot);
  EXPECT_EQ(r.colPunchType, 2);
  EXPECT_EQ(r.columnComb, 8);
  EXPECT_EQ(r.columnNotes, 6);
}

// An ACI three-pile cap whose corner piles lie within d/2 of the column lists them not checked (formula 0):
// the database's pile side takes no ratio from them (50, "TRUE", notes 6 as lists with nothing governing);
// a checked apex beside them governs.
TEST_F(ResultDbTest, AciThreePileCornersNotCheckedGiveThePileSideNoRatio) {
  const auto spot = [](CPunchMember&, jcdb::SpotRecord&) { return false; };
  CDais cap;
  auto* us = new CDaisSectUS();
  cap.m_pSectUS = us;
  CDaisSectUS::SecTri base;
  base.comb = 0, base.VEd3 = 720.0f, base.RS = 50.0f, base.formula = 0;
  us->m_SecTriBottom.Add(base);
  us->m_SecTriBottom.Add(base);
  us->m_SecTriTop.Add(base);
  CDaisSectUS::SecColPunch column;  // the column side, checked
  column.step = 1, column.comb = 1, column.VEd2 = 2160.0f, column.RS = 3.0f;
  us->m_SecColPunch.Add(column);
  CDaisSect scratch;
  const CDaisSect* s = jcdb::CapSectOfRun(2, cap, scratch);
  ASSERT_NE(s, nullptr);
  jcdb::DaisPunchRow r = jcdb::DaisPunchRowOf(M(), s, 3, false, false, 0, spot);
  EXPECT_EQ(r.pileRatio, 50.0);
  EXPECT_EQ(r.pileText, L"TRUE");
  EXPECT_EQ(r.pileNotes, 6);
  us->m_SecTriTop[0].formula = 1, us->m_SecTriTop[0].RS = 1.72f, us->m_SecTriTop[0].comb = 2;
  s = jcdb::CapSectOfRun(2, cap, scratch);
  r = jcdb::DaisPunchRowOf(M(), s, 3, false, false, 0, spot);
  EXPECT_FLOAT_EQ(static_cast<float>(r.pileRatio), 1.72f);
  EXPECT_EQ(r.pileComb, 2);
  EXPECT_EQ(r.pileNotes, 5);
}

// An ACI four-pile cap whose corner piles lie within d/2 of the column lists them not checked (formula 0)
// with the ratio they were sized with: the pile side takes none of it; a checked corner beside them governs.
TEST_F(ResultDbTest, AciFourPileCornersNotCheckedGiveThePileSideNoRatio) {
  const auto spot = [](CPunchMember&, jcdb::SpotRecord&) { return false; };
  CDais cap;
  auto* us = new CDaisSectUS();
  cap.m_pSectUS = us;
  CDaisSectUS::SecCornerPile corner;
  corner.comb = 0, corner.VEd3 = 540.0f, corner.RS = 7.02f, corner.formula = 0;
  for (int i = 0; i < 4; ++i) us->m_SecCornerPile.Add(corner);
  CDaisSectUS::SecColPunch column;
  column.step = 1, column.comb = 1, column.VEd2 = 2160.0f, column.RS = 3.0f;
  us->m_SecColPunch.Add(column);
  CDaisSect scratch;
  const CDaisSect* s = jcdb::CapSectOfRun(2, cap, scratch);
  ASSERT_NE(s, nullptr);
  jcdb::DaisPunchRow r = jcdb::DaisPunchRowOf(M(), s, 4, false, false, 0, spot);
  EXPECT_EQ(r.pileRatio, 50.0);
  EXPECT_EQ(r.pileText, L"TRUE");
  us->m_SecCornerPile[2].formula = 1, us->m_SecCornerPile[2].comb = 2;
  s = jcdb::CapSectOfRun(2, cap, scratch);
  r = jcdb::DaisPunchRowOf(M(), s, 4, false, false, 0, spot);
  EXPECT_FLOAT_EQ(static_cast<float>(r.pileRatio), 7.02f);
  EXPECT_EQ(r.pileComb, 2);
}

TEST_F(ResultDbTest, CapPileSideTakesTheSmallerOfPileFaceShearAndPilePunchingMember) {
  // An EC2 cap whose piles punch through the pile members: its first list holds only pile-face shears.
  double memberRatio = 0.8;
  int spotCalls = 0;
  auto spot = [&](CPunchMember&, jcdb::SpotRecord& s) {
    ++spotCalls;
    s.comb = 7, s.force = 300.0, s.ratio = memberRatio;
    return true;
  };
  CDaisSect s;
  s.m_SecColPunch.Add(ColRec(1, 3, 0, -1, 1, 2.0f));
  CDaisSect::SecCornerPile face;
  face.comb = 2, face.Nl = 543.2f, face.RS = 1.2f;
  s.m_SecCornerPile.Add(face);
  // No punching member in the model: the face shear stands.
  jcdb::DaisPunchRow r = jcdb::DaisPunchRowOf(M(), &s, 4, false, false, 0, spot, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(r.pileRatio), 1.2f);
  EXPECT_EQ(r.pileNotes, 3);
  AddPunchMember(M(), kPunchPile, 10000, 1);
  struct Case {
    double member;
    int faces;
    double ratio;
    int comb, notes, calls;
  };
  // Member 0.8 under the face's 1.2 governs (9); 1.25 above it leaves the face (3); a real corner-pile
  // record (no face count) keeps the members unasked.
  for (const Case& c : {Case{0.8, 1, 0.8, 7, 9, 1}, Case{1.25, 1, 1.2, 2, 3, 1}, Case{0.8, 0, 1.2, 2, 3, 0}}) {
    memberRatio = c.member;
    spotCalls = 0;
    r = jcdb::DaisPunchRowOf(M(), &s, 4, false, false, 0, spot, c.faces);
    EXPECT_NEAR(r.pileRatio, c.ratio, 1e-6) << c.member << " " << c.faces;
    EXPECT_EQ(r.pileComb, c.comb) << c.member;
    EXPECT_EQ(r.pileNotes, c.notes) << c.member;
    EXPECT_EQ(spotCalls, c.calls) << c.member;
  }
}

TEST(ResultDbCompressNotes, BoundsAt0995And1595) {
  const struct {
    double ratio;
    int notes;
  } cases[] = {{0.9949, 0}, {0.995, 1}, {1.595, 1}, {1.5950000000000003, 2}, {1.6, 2}, {50.0, 2}};
  for (const auto& c : cases) EXPECT_EQ(jcdb::CompressNotes(c.ratio), c.notes) << c.ratio;
}

// Punching check stand-in: one record whose ratio is the member's number / 10.
int StubPunchRecords(CPunchMember& p, const PunchInput& ctx) {
  PunchWorkspace& ws = ctx.ws;
  ws.nSectRecCount = 1;
  ws.pSectRec[0].nComb = p.m_nNo;
  ws.pSectRec[0].dFl = 100.0 * p.m_nNo;
  ws.pSectRec[0].dRatio = p.m_nNo / 10.0;
  return 1;
}

// Stand-in of a wall whose punching perimeter u1 yields no critical section (the first check of a member)
// while its face u0 does (the second, the EC2 face shear): R/S 24.94 in combination 5.
int g_faceOnlyCalls = 0;
int StubFaceOnlyRecords(CPunchMember&, const PunchInput& ctx) {
  PunchWorkspace& ws = ctx.ws;
  const bool face = g_faceOnlyCalls++ % 2 == 1;
  ws.nSectRecCount = face ? 1 : 0;
  if (face) {
    ws.pSectRec[0].nComb = 5;
    ws.pSectRec[0].dFl = 1407.8;
    ws.pSectRec[0].dRatio = 24.94;
  }
  return 1;
}

// EN 1992-1-1 6.4.5(3): under EC2 the column or wall face u0 is a critical section of its own, which the raft
// book checks (β VEd/(u0 d) <= vRd,max); tblRaft_Punch keeps the smaller ratio of u1 and u0, so a wall
// with no u1 section is stored with its face ratio, not left out. The Chinese codes check u1 alone.
TEST_F(ResultDbTest, Ec2RaftWallFaceShearIsACriticalSection) {
  EmptyProject();
  auto* raft = new CRaft();
  raft->nMainRaftId = kMainRaft;
  M().m_aRaft.Add(raft);
  CPunchMember* p = AddPunchMember(M(), kPunchWall, 0, 1);
  p->m_aWall.Add(3);
  for (const int edition : {1, 0}) {
    SCOPED_TRACE(edition);
    M().m_nCodeType = edition;
    g_faceOnlyCalls = 0;
    // The result folder of the edition.
    const fs::path folder = Result().parent_path() / (edition == 1 ? "基础计算及结果输出EU" : "基础计算及结果输出");
    fs::create_directories(folder);
    const int rc = SaveJcSQLiteDB(TestRun(), StubFaceOnlyRecords);
    ASSERT_EQ(rc, 0);
    Db db(folder / "dravo_1.vdb");
    const auto rows = db.Rows("SELECT PunchID, PunchType, Comb, RS FROM tblRaft_Punch");
    if (edition == 1) {
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(rows[0], (std::vector<std::string>{"3", "2", "5", "24.94"}));
    } else {
      EXPECT_TRUE(rows.empty());
    }
  }
  M().m_nCodeType = 0;
}

TEST_F(ResultDbTest, FootingPunchingRowsByRecordCountAndRaftRowsNumberedAcrossRafts) {
  EmptyProject();
  auto* def = new CDujiDef();
  def->m_nSteps = 1;
  def->m_dS[0] = def->m_dB[0] = 2000;
  def->m_dH[0] = 600;
  M().m_aDujiDef.Add(def);
  const int counts[] = {-1, 0, 0, 2, -2};
  for (int n : counts) {
    auto* d = new CDuji();
    d->m_nDef = 0;
    d->m_pSect->m_nPunch = n;
    d->m_pSect->m_Punch[0].nComb = 3;
    d->m_pSect->m_Punch[0].fFl = 800.0f;
    d->m_pSect->m_Punch[0].fRatio = 1.2f;
    d->m_pSect->m_Punch[1].nComb = 4;
    d->m_pSect->m_Punch[1].fFl = 900.0f;
    d->m_pSect->m_Punch[1].fRatio = 0.995f;
    M().m_aDuji.Add(d);
  }
  for (int k = 0; k < 3; ++k) {
    auto* r = new CRaft();
    r->nMainRaftId = k == 1 ? kWaterproofSlab : kMainRaft;
    M().m_aRaft.Add(r);
  }
  // Footing 2: a column member (ratio 0.9) and a wall member (0.7) bear on it; rafts 0 and 2 get one
  // member each, the waterproof slab one flagged member.
  auto add = [&](int no, int kind, int bear, int fsb) {
    CPunchMember* p = AddPunchMember(M(), kind, bear, 1);
    p->m_nNo = no;
    p->m_bFsb = fsb;
    p->m_aColumn.Add(40 + no);
    p->m_aWall.Add(60 + no);
  };
  add(9, kPunchColumn, 20002, 0);
  add(7, kPunchWall, 20002, 0);
  add(12, kPunchColumn, 2, 0);
  add(11, kPunchWall, 0, 0);
  add(13, kPunchColumn, 1, 1);
  const int rc = SaveJcSQLiteDB(TestRun(), StubPunchRecords);
  ASSERT_EQ(rc, 0);
  Db db(File());
  auto rows = db.Rows("SELECT ID, Comb, Fl, RS, SResult, Notes, ft > 0 FROM tblDuji_Punch ORDER BY ID");
  ASSERT_EQ(rows.size(), 4u);  // a count below -1 writes no row
  EXPECT_EQ(rows[0], (std::vector<std::string>{"0", "0", "0.0", "50.0", "TRUE", "0", "0"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "-1", "0.0", "51.0", "TRUE", "0", "0"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"2", "7", "700.0", "0.7", "FALSE", "2", "1"}));
  EXPECT_EQ(rows[3][1], "4");
  EXPECT_EQ(rows[3][4], "TRUE");  // 0.995 exactly
  EXPECT_EQ(rows[3][5], "4");
  rows = db.Rows("SELECT ID, RaftID, PunchID, PunchType, Comb FROM tblRaft_Punch ORDER BY ID");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"0", "0", "71", "2", "11"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "2", "52", "0", "12"}));
  rows = db.Rows("SELECT RaftID, PunchID FROM tblFsb_Punch");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "53"}));
}

}  // namespace

namespace {

TEST_F(ResultDbTest, BalanceRowsPerLoadCaseAndNoWaterproofSlabRows) {
  EmptyProject();
  AddCases(2);
  M().m_aLoad[0]->strName = L"恒载";
  M().m_aLoad[1]->strName = L"活载";
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  for (const char* table : {"tblBalance_ZTSJC", "tblBalance_FLSJC"}) {
    auto rows = db.Rows(std::string("SELECT * FROM ") + table + " ORDER BY ID");
    ASSERT_EQ(rows.size(), 2u) << table;
    // An empty model: no load and no reaction, difference and ratio 0.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"0", "恒载", "0.0", "0.0", "0.0", "0.0"})) << table;
    EXPECT_EQ(rows[1][1], "活载");
  }
  EXPECT_EQ(db.One("SELECT COUNT(*) FROM tblBalance_FSB"), "0");
  EXPECT_EQ(db.One("SELECT COUNT(*) FROM tblKangfu"), "0");
  EXPECT_EQ(db.One("SELECT COUNT(*) FROM tblCenterCheck_Dais"), "0");  // no quasi-permanent combination
}

// The case's name as the reports of the session's language print it; its index the same in both.
TEST_F(ResultDbTest, BalanceRowsNameTheirCasesInTheSessionsLanguage) {
  struct Chinese {
    ~Chinese() { VezaSetLanguageCode(0); }
  } chinese;
  for (const bool english : {false, true}) {
    VezaSetLanguageCode(english ? 1 : 0);
    EmptyProject();
    AddCases(2);
    const int types[] = {113, 111};
    for (int i = 0; i < 2; ++i) {
      M().m_aLoad[i]->nType = types[i];
      M().m_aLoad[i]->strName = GetLoadCaseName(types[i], i, -1, english ? 1 : 0);
    }
    ASSERT_EQ(SaveDesignDb(), 0);
    Db db(File());
    const auto rows = db.Rows("SELECT ID, LoadName FROM tblBalance_ZTSJC ORDER BY ID");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"0", english ? "Dead (no self-wt/soil)" : "恒载（不计自重和覆土重）"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1", english ? "Buoyancy (lowest water)" : "水浮力（最低水位）"}));
    DeleteMainModel();
    CreateMainModel();
    g_pCurModel = g_pMainModel;
  }
}

}  // namespace

#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"

namespace {

CFeaPlateResult* PlateValue(double v) {
  auto* r = new CFeaPlateResult();
  r->dValue[0] = v;
  return r;
}

TEST_F(ResultDbTest, CapSoilBearingFromItsPlatesWhenTheSoilIsChecked) {
  EmptyProject();
  AddStandardCombinations(M());  // 0, 1: dead only; 2, 3: dead + seismic
  M().m_pCalPara->nDIJITYPE = 1;
  const double area[2] = {1e6, 3e6}, dead[2] = {100, 200}, quake[2] = {60, 110};
  auto* cap = new CDais();
  cap->m_bFea = 1;  // as a project's read marks a cap it gives plates
  cap->m_pDijiCap->fa = 200.0;
  cap->m_pDijiCap->faE = 260.0;
  for (int k = 0; k < 2; ++k) {
    auto* p = new CFeaPlate();
    p->m_dArea = area[k];
    p->m_dSoilK = 20000.0;
    p->m_aCaseResult.Add(PlateValue(dead[k]));
    p->m_aCaseResult.Add(PlateValue(quake[k]));
    M().m_aFeaPlate.Add(p);
    cap->m_aPlate.Add(k);
  }
  M().m_aDais.Add(cap);
  M().m_aDais.Add(new CDais());  // no plate: nothing governs
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  auto rows = db.Rows("SELECT * FROM tblDais_CZL ORDER BY ID");
  ASSERT_EQ(rows.size(), 2u);
  // Dead: (100 × 1 + 200 × 3) / 4 = 175, largest 200 ≤ 1.2 × 200; seismic: (160 + 310 × 3) / 4 = 272.5 > 260,
  // largest 310 ≤ 1.2 × 260 = 312.
  EXPECT_EQ(rows[0], (std::vector<std::string>{"0", "200.0", "0", "175.0", "TRUE", "0", "200.0", "TRUE", "260.0", "2",
                                               "272.5", "FALSE", "2", "310.0", "TRUE"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "0.0", "-1", "-1.0", "", "-1", "-1.0", "", "0.0", "-1", "-1.0", "",
                                               "-1", "-1.0", ""}));
}

// GB 50007-2011 5.2.2-1 over the cap's whole base, as its book takes it: a plate on no soil spring bears nothing
// and still counts in the area. Plates of 1 m² at 120 kPa and of 2 m² at 90 kPa on springs and one of 1 m² on
// none: (120 + 180 + 0)/4 = 75 ≤ fa 80, largest 120 > 1.2·80 = 96 (not 300/3 = 100 > 80 over the sprung plates
// alone).
TEST_F(ResultDbTest, CapSoilPressureOfItsPlatesIsTakenOverTheWholeBaseAsItsBookTakesIt) {
  EmptyProject();
  AddStandardCombinations(M());
  M().m_pCalPara->nDIJITYPE = 1;
  const double area[3] = {1e6, 2e6, 1e6}, dead[3] = {120, 90, 0}, soilK[3] = {20000, 20000, 0};
  auto* cap = new CDais();
  cap->m_bFea = 1;
  cap->m_pDijiCap->fa = 80.0;
  for (int k = 0; k < 3; ++k) {
    auto* p = new CFeaPlate();
    p->m_dArea = area[k];
    p->m_dSoilK = soilK[k];
    p->m_aCaseResult.Add(PlateValue(dead[k]));
    p->m_aCaseResult.Add(PlateValue(0.0));
    M().m_aFeaPlate.Add(p);
    cap->m_aPlate.Add(k);
  }
  M().m_aDais.Add(cap);
  double avg = 0, max = 0, min = 0;
  cap->GetFeaPlateReact(M(), 0, &avg, &max, &min);
  EXPECT_NEAR(avg, 75.0, 1e-9);
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  EXPECT_EQ(db.Rows("SELECT Nkavg, AVG, Nkmax, MAX FROM tblDais_CZL"),
            (std::vector<std::vector<std::string>>{{"75.0", "TRUE", "120.0", "FALSE"}}));
}

}  // namespace

#include "members/pile/CPile.h"
#include "model/CMaterial.h"

namespace {

// A combination of the given kind over cases 0 and 1 with the given coefficients; 105 marks an earthquake term.
void AddComb(CBaseModel& m, int type, double dead, double quake) {
  auto* comb = new CLoadComb();
  comb->nIndex = static_cast<int>(m.m_aLoadComb.GetSize());
  comb->nType = type;
  comb->arrLoadType.Add(101);
  comb->arrCoff.Add(dead);
  comb->arrLoadType.Add(105);
  comb->arrCoff.Add(quake);
  m.m_aLoadComb.Add(comb);
  auto* r = new CResult();
  r->nNumber = comb->nIndex;
  r->nType = type;
  m.m_aCombResult.Add(r);
}

// A cap on one 12 m pile of Ra 800 kN, the pile's case reactions N 500 (dead) and 300 (earthquake).
void OnePileCap(CBaseModel& m) {
  for (int k = 0; k < 8; ++k) {
    auto* mat = new CMaterial();
    mat->E = 30000;
    m.m_aMaterial.Add(mat);
  }
  auto* def = new CPileDef();
  def->means = 1;
  def->B = 400;
  def->F1 = 800;
  m.m_aPileDef.Add(def);
  auto* pile = new CPile();
  pile->m_nDef = 0;
  pile->m_dLength = 12.0;
  for (double n : {500.0, 300.0}) {
    auto* r = new CPileResult();
    r->dValue[0] = n;
    pile->m_aCaseResult.Add(r);
  }
  m.m_aPile.Add(pile);
  auto* cap = new CDais();
  cap->m_aPile.Add(0);
  m.m_aDais.Add(cap);
}

// JGJ 94-2008 5.2.1 checks standard combinations (a cap's book the basic seismic rows without standard seismic
// ones): under basic combinations alone no pile check is made, and a group with no combination is no check
// either; neither may be stored as a pass.
TEST_F(ResultDbTest, PileChecksWithoutTheirCombinationsAreStoredAsNotChecked) {
  EmptyProject();
  OnePileCap(M());
  M().m_pCalPara->nDIJITYPE = 0;
  CCombKindLists lists;
  const auto save = [&] { return SaveJcSQLiteDB(RunContextOf(*g_pMainModel, nullptr, lists, -1, {}, g_strProjectPath)); };
  using Rows = std::vector<std::vector<std::string>>;
  // Basic combinations only (1.0 dead; 1.0 dead + 1.0 earthquake), none of them listed as seismic: R 0, no check.
  AddComb(M(), 1, 1.0, 0.0);
  AddComb(M(), 1, 1.0, 1.0);
  ASSERT_EQ(save(), 0);
  {
    Db db(File());
    EXPECT_EQ(db.Rows("SELECT * FROM tblDais_PileCZL"),
              (Rows{{"0", "0.0", "-1", "-1.0", "", "-1", "-1.0", "", "0", "0.0", "TRUE", "0", "0.0", "TRUE", "-1", "-1.0",
                     "", "-1", "-1.0", "", "0"}}));
    EXPECT_EQ(db.Rows("SELECT iComb, Nk, Result, iCombE, NkE, ResultE FROM tblPile_VerticalCZL"),
              (Rows{{"-1", "-1.0", "", "-1", "-1.0", ""}}));
    EXPECT_EQ(db.Rows("SELECT iComb, Result FROM tblPile_KangBaCZL"), (Rows{{"-1", ""}}));
    // The soil under caps not checked (nDIJITYPE 0): no verdict either.
    EXPECT_EQ(db.Rows("SELECT fa, AVG, MAX, faE, AVGE, MAXE FROM tblDais_CZL"), (Rows{{"0.0", "", "", "0.0", "", ""}}));
  }
  // The second one the basic seismic row: checked against R 800, N = 500 + 300 = 800 ≤ 1.25 × 800 and ≤ 1.5 × 800;
  // still no standard non-seismic row.
  lists.BasicSeismicCombs.Add(1);
  ASSERT_EQ(save(), 0);
  {
    Db db(File());
    EXPECT_EQ(db.Rows("SELECT R, iCombAvg, Nkavg, AVG, iCombMax, Nkmax, MAX, iCombAvgE, NkavgE, AVGE, iCombMaxE, "
                      "NkmaxE, MAXE FROM tblDais_PileCZL"),
              (Rows{{"800.0", "-1", "-1.0", "", "-1", "-1.0", "", "1", "800.0", "TRUE", "1", "800.0", "TRUE"}}));
    EXPECT_EQ(db.Rows("SELECT iComb, Nk, Result, iCombE, NkE, ResultE FROM tblPile_VerticalCZL"),
              (Rows{{"-1", "-1.0", "", "1", "800.0", "TRUE"}}));
  }
  // One standard combination without earthquake (1.0 dead), no seismic row: 500 ≤ 800 and ≤ 1.2 × 800, the
  // seismic group not checked.
  lists.BasicSeismicCombs.RemoveAll();
  AddComb(M(), 2, 1.0, 0.0);
  ASSERT_EQ(save(), 0);
  Db db(File());
  EXPECT_EQ(db.Rows("SELECT R, iCombAvg, Nkavg, AVG, iCombMax, Nkmax, MAX, iCombAvgE, NkavgE, AVGE, iCombMaxE, NkmaxE, "
                    "MAXE FROM tblDais_PileCZL"),
            (Rows{{"800.0", "2", "500.0", "TRUE", "2", "500.0", "TRUE", "-1", "-1.0", "", "-1", "-1.0", ""}}));
  EXPECT_EQ(db.Rows("SELECT iComb, Nk, Result, iCombE, NkE, ResultE FROM tblPile_VerticalCZL"),
            (Rows{{"2", "500.0", "TRUE", "-1", "-1.0", ""}}));
  EXPECT_EQ(db.Rows("SELECT iComb, Nk, Result FROM tblPile_KangBaCZL"), (Rows{{"2", "0.0", "TRUE"}}));
}

TEST_F(ResultDbTest, SettlementRowsWithoutBoreholesAreZeroAndPilesKeepTheirShaftCompression) {
  EmptyProject();
  M().m_aDuji.Add(new CDuji());
  M().m_aDais.Add(new CDais());
  M().m_aTiaoji.Add(new CTiaoji());
  auto* raft = new CRaft();
  raft->nMainRaftId = kMainRaft;
  M().m_aRaft.Add(raft);
  // A 400 mm square pile, 12 m long, Ec 30000 MPa (material 7), under 800 kN; two beams in group 0 with
  // one bearing pile and one anchor rod.
  for (int means : {1, 8}) {
    auto* def = new CPileDef();
    def->means = means;
    def->B = 400;
    M().m_aPileDef.Add(def);
  }
  for (int k = 0; k < 8; ++k) {
    auto* mat = new CMaterial();
    mat->E = 30000;
    M().m_aMaterial.Add(mat);
  }
  for (int d : {0, 1}) {
    auto* p = new CPile();
    p->m_nDef = d;
    p->m_dLength = 12.0;
    p->m_dSettleLoad = 800.0;
    M().m_aPile.Add(p);
  }
  auto* group = new CDiliangGroup();
  group->m_aPile.Add(0);
  group->m_aPile.Add(1);
  M().m_aDiliangGroup.Add(group);
  for (int g : {~0, 99999}) {
    auto* beam = new CDiliang();
    beam->m_nGroup = g;
    M().m_aDiliang.Add(beam);
  }
  ASSERT_EQ(SaveDesignDb(), 0);
  Db db(File());
  for (const char* t : {"tblDuji_Settle", "tblDais_Settle", "tblTiaoji_Settle"}) {
    auto rows = db.Rows(std::string("SELECT * FROM ") + t);
    ASSERT_EQ(rows.size(), 1u) << t;
    for (size_t c = 1; c + 1 < rows[0].size(); ++c) EXPECT_EQ(rows[0][c], "0.0") << t << c;
    EXPECT_EQ(rows[0].back(), "0") << t;
  }
  EXPECT_EQ(db.Rows("SELECT PileNum, Notes, s FROM tblDiliang_Settle ORDER BY ID"),
            (std::vector<std::vector<std::string>>{{"1", "0", "0.0"}, {"0", "0", "0.0"}}));
  EXPECT_EQ(db.Rows("SELECT PileNum, Notes, s FROM tblRaft_Settle"),
            (std::vector<std::vector<std::string>>{{"0", "0", "0.0"}}));
  EXPECT_EQ(db.Rows("SELECT sc, sc_p, Notes FROM tblRaft_HT"), (std::vector<std::vector<std::string>>{{"0.0", "0.0", "0"}}));
  auto pile = db.Rows("SELECT Qj, Lj, Ec, Aps, se, CJXS, s, Notes FROM tblPile_Settle WHERE ID = 0");
  ASSERT_EQ(pile.size(), 1u);
  EXPECT_EQ(pile[0][0], "800.0");
  EXPECT_EQ(pile[0][1], "12.0");
  EXPECT_NEAR(std::stod(pile[0][3]), 0.16, 1e-9);
  // JGJ 94-2008 5.5.14 with ξe 2/3: se = (2/3) × 800 × 12 / (30000 × 0.16) = 1.3333 mm.
  EXPECT_NEAR(std::stod(pile[0][4]), 1.3333, 1e-4);
  EXPECT_EQ(pile[0][5], "0.0");
  EXPECT_EQ(pile[0][7], "0");
}

TEST(ResultDbSettleRows, RecompressionBranchesMeetAtTheCriticalRatio) {
  // sc 100 mm, pc 200 kPa, R'0 0.25, r'0 0.42, r'R 1.0.
  const struct {
    double p, s;
  } cases[] = {{25, 21.0}, {50, 42.0}, {125, 71.0}, {200, 100.0}, {300, 100.0}};
  for (const auto& c : cases) EXPECT_NEAR(jcdb::RecompressSettle(100, c.p, 200, 0.25, 0.42, 1.0), c.s, 1e-9) << c.p;
  // Both neighbouring formulas at p = R'0·pc.
  EXPECT_NEAR(100 * 0.42 * 50 / (0.25 * 200), 100 * (0.42 + (1.0 - 0.42) / 0.75 * (50.0 / 200 - 0.25)), 1e-12);
  EXPECT_EQ(jcdb::RecompressSettle(100, 50, 0.0, 0.25, 0.42, 1.0), 0.0);
}

}  // namespace

#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"

namespace {

TEST_F(ResultDbTest, DrawingModelMemberTablesCopyDefinitionsAndPlacements) {
  EmptyProject();
  auto* colDef = new CColumnDef();
  colDef->B = 600;
  colDef->H = 500;
  colDef->name = L"Z1";
  M().m_aColumnDef.Add(colDef);
  auto* col = new CColumn();
  col->m_nZivNode = 4;
  col->m_nDef = 0;
  col->m_dAng = 0.5;
  M().m_aColumn.Add(col);
  auto* wallDef = new CShearWallDef();
  wallDef->lW = 240;
  M().m_aShearWallDef.Add(wallDef);
  auto* wall = new CShearWall();
  wall->nbg = 1;
  wall->ned = 2;
  wall->m_nDef = 0;
  wall->ndist_bg = 750.0;
  M().m_aShearWall.Add(wall);
  auto* raft = new CRaft();
  raft->thick = 500;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {6000.0, 0.0}, {6000.0, 4000.0}, {0.0, 4000.0}})
    raft->m_poly.AddVertex(gePoint2d(x, y));
  M().m_aRaft.Add(raft);
  // A circular one-step cap definition of D 800 shared by two caps.
  auto* capDef = new CDaisDef();
  capDef->ns = 0;
  capDef->nstep = 1;
  capDef->m_dD = 800.0;
  capDef->m_nHeight1 = 1000;
  M().m_aDaisDef.Add(capDef);
  for (int k = 0; k < 2; ++k) {
    auto* cap = new CDais();
    cap->m_nDef = 0;
    cap->m_pDef = capDef;
    cap->m_dAng = -0.5;
    M().m_aDais.Add(cap);
  }
  // Footing definitions of kinds 9 and 1 (two steps).
  for (int kind : {9, 1}) {
    auto* d = new CDujiDef();
    d->m_nKind = kind;
    d->m_nSteps = 2;
    d->m_dS[0] = 3000, d->m_dS[1] = 1500, d->m_dS[2] = 999;
    d->m_nBeamB1 = d->m_nBeamB2 = 400, d->m_nBeamH1 = d->m_nBeamH2 = 700, d->m_nDis1 = d->m_nDis2 = 100;
    d->m_nBeamBearing = 1;
    M().m_aDujiDef.Add(d);
  }
  M().m_aTiaoji.Add(new CTiaoji());
  ASSERT_EQ(SaveDrawingDb(), 0);
  Db db(Result() / "dravo.vdb");
  EXPECT_EQ(db.Rows("SELECT ID, rectB, rectH, k, m, sName, poly FROM tblColumnDef")[0],
            (std::vector<std::string>{"0", "600.0", "500.0", "1", "6", "Z1", ""}));
  EXPECT_EQ(db.Rows("SELECT nj, kind, ang, pier FROM tblColumnApp")[0], (std::vector<std::string>{"4", "0", "0.5", "-1"}));
  EXPECT_EQ(db.Rows("SELECT nbg, ned, kind, hole_dis FROM tblShearWallApp")[0],
            (std::vector<std::string>{"1", "2", "0", "750"}));  // an integer column
  EXPECT_EQ(db.One("SELECT lW FROM tblShearWallDef"), "240");
  // Four points of two 8-byte reals; the last point (0, 4000) ends the blob.
  EXPECT_EQ(db.One("SELECT length(pts) FROM tblRaft"), "64");
  EXPECT_EQ(db.One("SELECT hex(substr(pts, 49, 16)) FROM tblRaft"), "0000000000000000000000000040AF40");
  // Twelve points (192 bytes) at 800 mm: the point at 90° is (0, 800) up to rounding.
  auto caps = db.Rows("SELECT ID, length(pts_step1), length(pts_step2), d_step1, d_step2, h_step1 FROM tblDaisDef ORDER BY ID");
  ASSERT_EQ(caps.size(), 2u);
  EXPECT_EQ(caps[1], (std::vector<std::string>{"1", "192", "0", "800.0", "0.0", "1000"}));
  auto app = db.Rows("SELECT ID, kind, ang FROM tblDaisApp ORDER BY ID");
  ASSERT_EQ(app.size(), 2u);
  EXPECT_EQ(app[1][1], "1");
  EXPECT_NEAR(std::stod(app[1][2]), 2 * 3.14159265358979323846 - 0.5, 1e-9);  // one turn added
  auto defs = db.Rows("SELECT kind, n, length(s), hex(substr(s, 17, 8)), lBeamB2, lDis2, lBeamBearing FROM tblDujiDef ORDER BY ID");
  ASSERT_EQ(defs.size(), 2u);
  // The third step value (999) lies beyond the step count: 0.
  EXPECT_EQ(defs[0], (std::vector<std::string>{"9", "2", "40", "0000000000000000", "400", "100", "1"}));
  EXPECT_EQ(defs[1], (std::vector<std::string>{"1", "2", "40", "0000000000000000", "0", "0", "0"}));
  EXPECT_EQ(db.One("SELECT length(gridlist) FROM tblTiaojiApp"), "0");
}

}  // namespace

namespace {

TEST_F(ResultDbTest, BeamAndStripCrackMomentsOfTheDeadAndLiveCombination) {
  EmptyProject();
  // One standard combination of dead and live load and no anti-floating one: "L" repeats "D".
  auto* comb = new CLoadComb();
  comb->nIndex = 0;
  comb->nType = 2;
  for (int t : {101, 102}) {
    comb->arrLoadType.Add(t);
    comb->arrCoff.Add(1.0);
  }
  M().m_aLoadComb.Add(comb);
  auto* beam = new CDiliang();
  for (int c = 0; c < 2; ++c) {
    auto* r = new CDiliangResult();
    for (int k = 0; k < 9; ++k) r->m_dM[k] = c == 0 ? 10.0 * k : 1.0;
    beam->m_aCaseResult.Add(r);
  }
  M().m_aDiliang.Add(beam);
  auto* strip = new CTiaoji();
  auto* sr = new CTiaojiResult();
  sr->m_fM = 12.5f;
  strip->m_aCombResult.Add(sr);
  M().m_aTiaoji.Add(strip);
  ASSERT_EQ(SaveDrawingDb(), 0);
  Db db(Result() / "dravo.vdb");
  // Section 4: 10 × 4 + 1 = 41.0f = 0x42240000.
  EXPECT_EQ(db.Rows("SELECT length(D), hex(substr(D, 17, 4)), D = L FROM tblDiliangCrackM")[0],
            (std::vector<std::string>{"36", "00002442", "1"}));
  EXPECT_EQ(db.Rows("SELECT D, L FROM tblTiaojiCrackM")[0], (std::vector<std::string>{"12.5", "12.5"}));
}

}  // namespace

#include "model/StripPlateServices.h"

namespace {

double g_crackStubAngle = -1.0;

// Plate moments for the crack test: the plate's area field stands for its moment along the angle.
void StubStripMoments(const FeaModels&, const CFeaPlate& p, int, int, double angle, double& along, double& across) {
  g_crackStubAngle = angle;
  along = p.m_dArea;
  across = 1000.0;
}

TEST_F(ResultDbTest, BeamStripCrackMomentsAreTheExtremesSquareToTheBeam) {
  EmptyProject();
  auto* comb = new CLoadComb();
  comb->nType = 2;
  for (int t : {101, 102}) {
    comb->arrLoadType.Add(t);
    comb->arrCoff.Add(1.0);
  }
  M().m_aLoadComb.Add(comb);
  auto* beam = new CDiliang();
  beam->m_line = geLine2d(gePoint2d(0, 0), gePoint2d(6000, 0));
  M().m_aDiliang.Add(beam);
  for (double v : {30.0, -20.0, 5.0}) {
    auto* p = new CFeaPlate();
    p->m_dArea = v;
    M().m_aFeaPlate.Add(p);
  }
  auto* strip = new CDiliangSlab();
  strip->nDiliang = 0;
  for (int i : {0, 1, 2}) strip->arrPlate.Add(i);
  M().m_aDiliangSlab.Add(strip);
  RunContext run = TestRun();
  run.stripPlates.moments = StubStripMoments;
  const int rc = SaveJcSqlDB(run);
  ASSERT_EQ(rc, 0);
  EXPECT_NEAR(g_crackStubAngle, 1.5707963267948966, 1e-12);  // bars square to a beam along x
  Db db(Result() / "dravo.vdb");
  // 30.0f = 0x41F00000, -20.0f = 0xC1A00000; no anti-floating combination: "L" repeats "D".
  EXPECT_EQ(db.Rows("SELECT hex(D), D = L FROM tblSlabCrackM_Diliang")[0],
            (std::vector<std::string>{"0000F0410000A0C1", "1"}));
}

}  // namespace
