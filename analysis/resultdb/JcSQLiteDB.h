#pragma once
// Writer of "dravo_1.vdb" (its reader, differing in case only: datamodel/readers/JCSQLiteDB.h).
// Design-result database "dravo_1.vdb" of the result folder: 56 tables written after every analysis.
#include <memory>
#include <string>
#include <vector>

#include "loads/BalanceCheck.h"
#include "model/CPunchMember.h"
#include "model/RunContext.h"
#include "sql/vSqlDB.h"

/// Number of tables of the design-result database.
constexpr int kJcTableCount = 57;
/// Version stamp of row 1 of "tblAllCalPara"; files stamped lower are discarded.
constexpr int kJcSqlVersion = 20190129;
/// File name of the database in the result folder.
extern const wchar_t* const kJcDbFileName;

/// The main rafts' case loads of the load table with their region listings (RaftLoadSums, in
/// JcSQLiteLoadTables.cpp).
struct RaftLoadSums;
class CDais;
class CDuji;
class CTiaoji;

/// The sums of the raft load table; throws as the table's writer would.
std::unique_ptr<RaftLoadSums> SumRaftLoads(const RunContext& run);

class JcSQLiteDB;

/// Sums of the design tables worked out before the tables are written, beside the archives' writing:
/// they read the loads, the elements' case results and the regions, which neither that writing nor the
/// tables before them change. A sum whose work failed is left out (its table meets the failure again).
/// The run is held by value (its members point at the models and lists, which outlive the thread).
struct JcTablesAhead {
  explicit JcTablesAhead(const RunContext& run);
  ~JcTablesAhead();
  JcTablesAhead(const JcTablesAhead&) = delete;
  JcTablesAhead& operator=(const JcTablesAhead&) = delete;
  /// Sums the balances and the main rafts' case loads of the run's model.
  void Sum();
  /// The new in-memory database of the run with every table (no model read), for a save while no file
  /// is there.
  void OpenDatabase();

  RunContext m_run;
  bool m_bCaseBalances = false;
  std::vector<CaseBalance> m_caseBalances;
  std::unique_ptr<RaftLoadSums> m_raftLoads;
  std::unique_ptr<JcSQLiteDB> m_db;  // null when not opened
};

/// Writer of the design-result database. The database is held in memory while it is written and
/// copied to the file whole at CloseDB(1). Every writer returns 0 or the SQL library's error code. The
/// writers read the run the database is made for (held by value); the punching checks run at write time
/// take the stand-in check when one is given (tests), else the real one.
class JcSQLiteDB : public vSqlDB {
 public:
  explicit JcSQLiteDB(const RunContext& run, PunchCheckFn punchCheck = nullptr);
  ~JcSQLiteDB() override;

  /// Path of "dravo_1.vdb" in the result folder into m_strPath; 4 when there is no result folder.
  int SetFilePath();
  /// Opens the existing file into memory, or creates a new in-memory database with all tables.
  int OpenDB();
  /// With backup 1 and an empty m_strPath first writes the database to the file; then closes.
  int CloseDB(int backup);
  /// Stamp of the open database: "PareValue" of row 1 of "tblAllCalPara"; 1 when unreadable.
  int GetVersion();
  /// Runs the 56 table writers in step order with the progress display; stops at the first failure.
  /// The sums worked out ahead, when given, stand for the tables' own (they are taken).
  int SaveAllTables(JcTablesAhead* ahead = nullptr);

  static vSqlTableDef* MakeTableDef(int index);
  static void GetColumnDefs(int index, std::vector<vSqlColumnDef>& columns);
  static std::wstring GetTableName(int index);
  /// Table index of a writing step (the order of the writing cycle); -1 outside.
  static int TableOfStep(int step);
  /// Deletes every row of the table in a transaction of its own, on any open database.
  static int ClearTable(vSqlDB& db, const wchar_t* table);
  int ClearTable(const wchar_t* table) { return ClearTable(*this, table); }

  // Parameter, room and load tables.
  int SaveAllCalPara();
  static int SaveZivRoom(vSqlDB& db, const CBaseModel& model);
  int SaveZivRoom() { return SaveZivRoom(*this, m_run.model); }
  int SaveDujiLoad();
  int SaveDaisLoad();
  int SaveTiaojiLoad();
  int SaveRaftLoad();

  // Moment tables.
  int SaveDujiMoment();
  int SaveDujiLiangMoment();
  int SaveDaisMoment();
  int SaveDiliangMoment();
  int SaveLaliangMoment();
  int SaveTiaojiMoment();
  int SaveRaftMomentRoom();
  int SaveRaftMomentGrid();
  int SaveRaftMomentColumn();
  int SaveRaftMomentWall();
  int SaveRaftMomentDiliang();

  // Shear tables.
  int SaveDujiShear();
  int SaveDaisShear();
  int SaveTwoPileDaisShear();
  int SaveDiliangShear();
  int SaveDujiLiangShear();
  int SaveLaliangShear();
  int SaveTiaojiShear();

  // Punching and local-compression tables.
  int SaveDujiPunch();
  int SaveDujiCompress();
  int SaveDaisPunch();
  int SaveDaisCompress();
  int SaveDiliangCompress();
  int SaveRaftPunch();
  int SaveRaftCompress();
  int SaveFsbPunch();

  // Bearing-capacity tables.
  int SaveDujiCZL();
  int SaveDaisCZL();
  int SaveDaisPileCZL();
  int SaveDiliangCZL();
  int SaveTiaojiCZL();
  int SaveRaftDijiCZL();
  int SaveRaftPileCZL();
  int SavePileVerticalCZL();
  int SavePileKangBaCZL();
  int SavePileLevelCZL();

  // Settlement tables.
  int SaveDujiSettle();
  int SaveDaisSettle();
  int SaveDiliangSettle();
  int SaveTiaojiSettle();
  int SavePileSettle();
  int SaveRaftSettle();
  int SaveRaftHT();

  // Centroid, balance and anti-floating tables.
  int SaveCenterCheckRaft();
  int SaveCenterCheckPile();
  int SaveCenterCheckDais();
  int SaveBalanceZTSJC();
  int SaveBalanceFLSJC();
  int SaveBalanceFSB();
  int SaveKangfu();
  int SaveBalanceCheck();

  /// Writer of the table at a step (0-55): clears the table and writes its rows.
  int SaveTableOfStep(int step);
  /// Name of the table whose writer failed last; empty when none did.
  const std::wstring& FailedTable() const { return m_strFailedTable; }
  /// The cases' balances of the current model for the balance tables: summed once in SaveAllTables.
  const std::vector<CaseBalance>& CaseBalances();

  std::wstring m_strPath;

 private:
  const RunContext m_run;
  const PunchCheckFn m_punchCheck;
  std::wstring m_strFailedTable;
  std::vector<CaseBalance> m_caseBalances;
  bool m_bCaseBalancesSummed = false;
  bool m_bSavingAll = false;
  std::unique_ptr<RaftLoadSums> m_raftLoadsAhead;
};

/// Loads of one member for one load case (its position in the model's case list) in plan axes: N, Mx,
/// My, Qx, Qy (kN, kN·m): footings, caps and strip footings the loads kept on them (DujiLoadsOf,
/// DaisLoadsOf, TiaojiLoadsOf), rafts the sums over their region polygon (zeros without one).
void JcDujiCaseLoad(const CDuji& duji, int loadCase, double nmq[5]);
void JcDaisCaseLoad(const CDais& dais, int loadCase, double nmq[5]);
void JcRaftCaseLoad(int raft, int loadCase, double nmq[5]);
/// Strip footings: N, My and Qx in nmq[0], nmq[2], nmq[3] (no member axes), the rest 0.
void JcTiaojiCaseLoad(const CTiaoji& strip, int loadCase, double nmq[5]);
/// Waterproof-slab result 0-4 passed to a strip footing: the force and its companion value.
void JcTiaojiFsbLoad(const RunContext& run, int strip, int result, double& value1, double& value2);

/// Turns plan-axis loads N, Mx, My, Qx, Qy into the axes of a member at angle (rad); N unchanged.
void ToMemberAxes(double angle, double nmq[5]);

/// Version check: true when a current "dravo_1.vdb" exists in the run's result folder; an old or
/// unreadable one is deleted (with a message) and false is returned, as when there is no file.
bool CheckJcSQLiteDBVersion(const RunContext& run);
/// The whole cycle for the run (its punching checks by the stand-in when one is given): version check,
/// open, all tables, close with backup. 0 on success, else
/// the error code of the open, of the first failing writer or of the backup; the file is then left as it was.
int SaveJcSQLiteDB(const RunContext& run, PunchCheckFn punchCheck = nullptr);
/// The save refused for want of a model (the callers' check before they build the run): says so, 1.
int RefuseJcSQLiteDBWithoutModel();
/// Writes the design results of the run being saved into memory ahead of their save, while the files
/// saved before them go to disk (the result folder's sync starts on a thread of its own), and copies
/// them beside their file on another; the next SaveJcSQLiteDB then only renames the copy over their
/// file (while there is still no file; else it drops the copy and saves as usual). A failure here
/// writes and reports nothing: the save meets it again.
/// The sums of the last SumJcTablesAhead, when there are any, stand for the tables' own (they are taken).
void PrepareJcSQLiteDB(const RunContext& run);
/// Discards what PrepareJcSQLiteDB wrote (its copy too) and the sums worked out ahead, and waits for
/// the result folder's sync.
void DropPreparedJcSQLiteDB();
/// Works out the sums of JcTablesAhead for the next PrepareJcSQLiteDB, on a thread of the caller's; the
/// run is copied.
void SumJcTablesAhead(const RunContext& run);
