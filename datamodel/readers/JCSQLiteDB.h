#pragma once
// Reader of "dravo_1.vdb" (its writer, differing in case only: analysis/resultdb/JcSQLiteDB.h).
// Reader of the design-result database "dravo_1.vdb" into a model's base model: calculation
// parameters, rooms and the stored results of the members. Columns are taken by position.
#include <string>
#include <vector>

#include "classlib/CString.h"
#include "model/JCObject.h"
#include "sql/vSqlDB.h"

/// Oldest accepted stamp of row 1 of "tblAllCalPara".
constexpr int kResultDbVersion = 20190129;
/// Number of tables of the design-result database.
constexpr int kResultTableCount = 56;

/// 1 once a read has started (never cleared) and the model type of the last read; they choose the
/// folder of the database.
extern int ResultDbReading;
extern int ResultDbModelType;

/// One read of the design-result database into the owner's base model. Built on the stack.
class JCSQLiteDB : public vSqlDB, public JCObject {
 public:
  JCSQLiteDB() = default;
  ~JCSQLiteDB() override = default;

  /// Audit folder for the audit model, the calculation folder for types above 6; 4 when no
  /// folder applies (the path is then left as it was).
  int MakeResultDbPath();
  /// 0 when opened into memory, else the SQL library's error code (4 when there is no path or file).
  int OpenResultDb();
  /// With backup 1 and an empty path writes the database to its file first; 0, else the error code.
  int CloseResultDb(int backup);
  /// The table steps in index order with the progress bar; 0, else the first failing step's code
  /// (an SQL error of a damaged file gives its error code).
  int ReadResultTables();

  /// "tblAllCalPara": ids 2-40 into the calculation parameters; a missing row leaves its value.
  int ReadAllCalPara();
  /// "tblZivRoom": one room per row, numbered by row position.
  int ReadZivRoom();
  // Raft and waterproof-slab tables; rows whose key names no raft are skipped.
  int ReadRaftLoad();
  int ReadRaftMomentRoom();
  int ReadRaftMomentGrid();
  int ReadRaftMomentColumn();
  int ReadRaftMomentWall();
  int ReadRaftMomentDiliang();
  int ReadRaftPunch();
  int ReadRaftCompress();
  int ReadRaftDijiCZL();
  int ReadRaftPileCZL();
  int ReadRaftSettle();
  int ReadRaftHT();
  int ReadFsbPunch();
  int ReadCenterCheckRaft();
  // Footing, pile-cap, beam, strip-footing and pile tables (2-35). Rows whose key names no member
  // are skipped; strip footings are found by their list position. The cap punching, compression,
  // bearing and pile tables and the strip bending, shear, bearing and settlement tables are in
  // ReadMemberResults.cpp, the others in ReadFootingBeamPileResults.cpp.
  int ReadDujiLoad();
  int ReadDujiMoment();
  int ReadDujiLiangMoment();
  int ReadDujiLiangShear();
  int ReadDujiShear();
  int ReadDujiPunch();
  int ReadDujiCompress();
  int ReadDujiCZL();
  int ReadDujiSettle();
  int ReadDaisLoad();
  int ReadDaisMoment();
  int ReadDaisShear();
  int ReadTwoPileDaisShear();
  int ReadDaisPunch();
  int ReadDaisCompress();
  int ReadDaisCZL();
  int ReadDaisPileCZL();
  int ReadDaisSettle();
  int ReadDiliangMoment();
  int ReadDiliangShear();
  int ReadDiliangCompress();
  int ReadDiliangCZL();
  int ReadDiliangSettle();
  int ReadLaliangMoment();
  int ReadLaliangShear();
  int ReadTiaojiLoad();
  int ReadTiaojiMoment();
  int ReadTiaojiShear();
  int ReadTiaojiCZL();
  int ReadTiaojiSettle();
  int ReadPileVerticalCZL();
  int ReadPileKangBaCZL();
  int ReadPileLevelCZL();
  int ReadPileSettle();

  CString m_strPath;
};

/// Stamp test of the audit copy: a stamp below kResultDbVersion (or an unreadable file) shows the
/// box, deletes the copy and gives false; no file gives false without a box.
bool CheckResultDbVersion();

/// Value of row `id` of "tblAllCalPara"; 1 (1.0) when the row is missing or the query fails.
int GetResultParaInt(vSqlDB& db, unsigned id);
double GetResultParaDouble(vSqlDB& db, unsigned id);
/// Table name of an index 0-55; empty outside.
std::wstring GetResultTableName(int index);

/// Comma-terminated number texts ("12.5,-0.25,7,"); the list is emptied first, text after the
/// last comma is dropped, an empty item gives nothing.
void ParseIntList(std::vector<int>& target, const wchar_t* text);
void ParseDoubleList(std::vector<double>& target, const wchar_t* text);

/// Moments of "tblDuji_Moment": As1, As2 and Rs1, Rs2 always, As3, As4, Rs3, Rs4 too when fea is
/// set; of "tblDais_Moment" by the moment code (0 the first, 1, 3, 6 the first two, 2, 5 the first
/// twice, 4 all four). Values are As1-As4 then Rs1-Rs4; an item a list lacks keeps its value.
void ApplyDujiMoments(double values[8], const std::vector<double>& a, const std::vector<double>& r, int fea);
void ApplyDaisMoments(double values[8], const std::vector<double>& a, const std::vector<double>& r, int code);
