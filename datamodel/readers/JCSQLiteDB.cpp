// Reader of "dravo_1.vdb" (its writer, differing in case only: analysis/resultdb/JcSQLiteDB.cpp).
#include "readers/JCSQLiteDB.h"

#include "framework/CommandFunc.h"
#include "geometry/JCZivRoom.h"
#include "hostapi/VezaHost.h"
#include "members/JCDijiCap.h"
#include "members/JCRaft.h"
#include "members/JCRoomSlab.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "readers/SqliteReading.h"
#include "results/JCRaftResult.h"
#include "walk/JCModelRoots.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

#include <cstring>

// Loads the design results kept in dravo_1.vdb into an audit model. JCAuditModel::ReadResultDb
// sets the two globals here, has CheckResultDbVersion test the audit copy, then opens the database
// a second time and runs ReadResultTables. That method calls the table readers in a fixed order
// through an array of method pointers and stops at the first non-zero code. Parameter rows
// overwrite fields of the model's JCCalPara, room rows build the room list, and raft rows find
// their raft by key and fill its Result(). The globals decide which folder is used, so they must
// be set before a database is opened.
int ResultDbReading = 0;
// Both globals steer MakeResultDbPath: ResultDbReading must be 1, and the model type picks the
// folder. They are process-wide and keep their values after a read, so code that opens a
// JCSQLiteDB sees whatever the last ReadResultDb set.
int ResultDbModelType = 0;

namespace {

constexpr const wchar_t* kFileName = L"dravo_1.vdb";

// The position in this list is the table's step number in ReadResultTables: 0 and 1 are the
// parameters and rooms, 2 to 35 the member tables, 36 to 49 the raft tables up to
// tblCenterCheck_Raft. The six names from 50 to 55 have no step there.
const wchar_t* const kTableNames[kResultTableCount] = {
    L"tblAllCalPara", L"tblZivRoom",
    L"tblDuji_Load", L"tblDuji_Moment", L"tblDujiLiang_Moment", L"tblDujiLiang_Shear", L"tblDuji_Shear",
    L"tblDuji_Punch", L"tblDuji_Compress", L"tblDuji_CZL", L"tblDuji_Settle",
    L"tblDais_Load", L"tblDais_Moment", L"tblDais_Shear", L"tblTwoPileDais_Shear", L"tblDais_Punch",
    L"tblDais_Compress", L"tblDais_CZL", L"tblDais_PileCZL", L"tblDais_Settle",
    L"tblDiliang_Moment", L"tblDiliang_Shear", L"tblDiliang_Compress", L"tblDiliang_CZL", L"tblDiliang_Settle",
    L"tblLaliang_Moment", L"tblLaliang_Shear",
    L"tblTiaoji_Load", L"tblTiaoji_Moment", L"tblTiaoji_Shear", L"tblTiaoji_CZL", L"tblTiaoji_Settle",
    L"tblPile_VerticalCZL", L"tblPile_KangBaCZL", L"tblPile_LevelCZL", L"tblPile_Settle",
    L"tblRaft_Load", L"tblRaft_Moment_Room", L"tblRaft_Moment_Grid", L"tblRaft_Moment_Column",
    L"tblRaft_Moment_Wall", L"tblRaft_Moment_Diliang", L"tblRaft_Punch", L"tblRaft_Compress",
    L"tblRaft_DijiCZL", L"tblRaft_PileCZL", L"tblRaft_Settle", L"tblRaft_HT", L"tblFsb_Punch",
    L"tblCenterCheck_Raft",
    L"tblCenterCheck_Pile", L"tblCenterCheck_Dais", L"tblBalance_ZTSJC", L"tblBalance_FLSJC",
    L"tblBalance_FSB", L"tblKangfu"};

// Gives the audit folder's copy whatever the globals say, so the file CheckResultDbVersion deletes
// is the copy and not the file in the calculation folder.
CString AuditCopyPath() {
  CString path;
  path.Format(L"%s\\%s", AuditFolderOrEmpty().GetString(), kFileName);
  return path;
}

// Value of a parameter row; false when the row is missing or the query fails.
bool TryResultPara(vSqlDB& db, unsigned id, double& value) {
  // The value is assigned only once a row has been found, so a caller can pass in its default and
  // keep it on false. Swallowing the exception makes a failed query look like a missing row;
  // ReadStamp is the function that tells the two apart.
  try {
    wchar_t sql[128];
    // The fixed text is 53 characters and an unsigned id adds at most 10 digits, so the statement
    // fits the 128-character buffer.
    swprintf(sql, 128, L"SELECT [PareValue] FROM [tblAllCalPara] WHERE [ID] = %u", id);
    vSqlQuery q = db.execQuery(sql);
    if (q.eof()) return false;
    value = q.getFloatField(0, 0.0);
    return true;
  } catch (...) {
    return false;
  }
}

// The integer form of TryResultPara, with the same rule: the target stays untouched unless a row
// was read.
bool TryResultParaInt(vSqlDB& db, unsigned id, int& value) {
  try {
    wchar_t sql[128];
    swprintf(sql, 128, L"SELECT [PareValue] FROM [tblAllCalPara] WHERE [ID] = %u", id);
    vSqlQuery q = db.execQuery(sql);
    if (q.eof()) return false;
    value = q.getIntField(0, 0);
    return true;
  } catch (...) {
    return false;
  }
}

// Scans the text one character at a time and stores a number when it meets the comma that ends it.
// "-12.5," gives whole 12, then fraction 5 * 0.1 = 0.5, and stores -12.5. Digits with no comma
// after them are not stored, so the text has to end with a comma for its last number to count.
// Characters other than digits, comma, minus and (with fractions) the point are passed over.
template <class Number>
void ParseList(std::vector<Number>& target, const wchar_t* text, bool fractions) {
  // Cleared before the null test, so a null text leaves an empty list rather than the values of an
  // earlier call.
  target.clear();
  if (text == nullptr) return;
  double whole = 0.0, fraction = 0.0, weight = 0.1;
  bool negative = false, digits = false, inFraction = false;
  for (const wchar_t* c = text; *c; ++c) {
    if (*c >= L'0' && *c <= L'9') {
      digits = true;
      if (inFraction) {
        // The weight starts at 0.1 and shrinks tenfold with each digit: for ".25" the fraction
        // grows by 2 * 0.1 and then by 5 * 0.01.
        fraction += (*c - L'0') * weight;
        weight /= 10.0;
      } else {
        whole = whole * 10.0 + (*c - L'0');
      }
    } else if (*c == L'.' && fractions) {
      inFraction = true;
    } else if (*c == L'-') {
      negative = true;
    } else if (*c == L',') {
      // An entry without digits stores nothing, so "3,,4," gives two values and not a zero between
      // them.
      if (digits) {
        const double v = whole + fraction;
        target.push_back(static_cast<Number>(negative ? -v : v));
      }
      // The whole state goes back to its start, else the sign or the fraction weight of one number
      // would carry over into the next.
      whole = fraction = 0.0;
      weight = 0.1;
      negative = digits = inFraction = false;
    }
  }
}

// The raft-list entry whose list position equals the key; null when none (the row is skipped).
JCRaft* RaftOfKey(JCBaseModel& base, int key) {
  // The key is compared with GetIndex instead of being used as a subscript, so a negative or too
  // large key simply finds nothing, and null entries are stepped over.
  for (int i = 0; i < base.m_RaftArray.GetSize(); ++i) {
    JCRaft* r = base.m_RaftArray[i];
    if (r && r->GetIndex() == key) return r;
  }
  return nullptr;
}

CString Text(const vSqlQuery& q, int column) { return CString(q.getStringField(column, L"").c_str()); }

// Key of the slab reinforcement tables: SubRaftID, or MainRaftID when SubRaftID is -1.
int SlabKey(const vSqlQuery& q) {
  // With MainRaftID 3, a SubRaftID of 7 gives key 7 and a SubRaftID of -1 gives key 3.
  const int sub = q.getIntField(2, 0);
  return sub != -1 ? sub : q.getIntField(1, 0);
}

}  // namespace

std::wstring GetResultTableName(int index) {
  // An index outside the list gives an empty name, so a caller can pass any number without reading
  // past the array.
  if (index < 0 || index >= kResultTableCount) return {};
  return kTableNames[index];
}

// Gives 1 when the row is missing or the query fails, so the caller cannot tell that case from a
// stored 1. Where the difference matters, use TryResultParaInt, which returns whether a row was
// read.
int GetResultParaInt(vSqlDB& db, unsigned id) {
  int v = 1;
  return TryResultParaInt(db, id, v) ? v : 1;
}

// Falls back to 1.0 in the same way as GetResultParaInt.
double GetResultParaDouble(vSqlDB& db, unsigned id) {
  double v = 1.0;
  return TryResultPara(db, id, v) ? v : 1.0;
}

void ParseIntList(std::vector<int>& target, const wchar_t* text) { ParseList(target, text, false); }
void ParseDoubleList(std::vector<double>& target, const wchar_t* text) { ParseList(target, text, true); }

// Returns 0 with m_strPath set, or 4 with m_strPath unchanged. The audit type is tested first, so
// it gets the audit folder even if its number is above 6; a type that matches neither branch
// leaves the folder empty and ends in 4.
int JCSQLiteDB::MakeResultDbPath() {
  if (ResultDbReading != 1) return 4;
  CString folder;
  if (ResultDbModelType == eAuditModel) {
    folder = AuditFolderOrEmpty();
  } else if (ResultDbModelType > 6) {
    folder = CalcFolderOrEmpty();
  }
  if (folder.IsEmpty()) return 4;
  m_strPath.Format(L"%s\\%s", folder.GetString(), kFileName);
  return 0;
}

int JCSQLiteDB::OpenResultDb() {
  if (MakeResultDbPath() != 0) return 4;
  if (_waccess(m_strPath, 0) != 0) return 4;
  const int rc = OpenIntoMemory(*this, m_strPath);
  // An emptied path marks a successful open, and CloseResultDb relies on it. After a failed open
  // of an existing file the path stays filled, so a later close does not write over that file.
  if (rc == 0) m_strPath.Empty();
  return rc;
}

int JCSQLiteDB::CloseResultDb(int backup) {
  // The order of the tests matters: MakeResultDbPath fills m_strPath, so the check for an empty
  // path has to come before it. Only backup 1 after a successful open gives a path to write to;
  // otherwise an empty path is passed on.
  const bool write = backup == 1 && m_strPath.IsEmpty() && MakeResultDbPath() == 0;
  return CloseReaderDb(*this, write ? m_strPath : CString());
}

namespace {

// The stamp row of the parameter table (1 when there is none); false when the query fails.
bool ReadStamp(vSqlDB& db, int& stamp) {
  // Unlike GetResultParaInt, this keeps a failed query (false) apart from a missing row (true with
  // stamp 1), because CheckResultDbVersion reports the first as damage and the second as age.
  try {
    vSqlQuery q = db.execQuery(L"SELECT [PareValue] FROM [tblAllCalPara] WHERE [ID] = 1");
    stamp = q.eof() ? 1 : q.getIntField(0, 0);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

// More than a test: a refused copy is reported in a message box and deleted from the audit folder.
// Outside an audit read, or when the copy is absent, it returns false without a message.
bool CheckResultDbVersion() {
  if (ResultDbModelType != eAuditModel || ResultDbReading != 1) return false;
  const CString path = AuditCopyPath();
  if (_waccess(path, 0) != 0) return false;
  int stamp = 1;
  bool readable = false;
  {
    // The inner block ends the reader's life before the file may be deleted. The close follows a
    // failed open too, and its 0 means nothing is written back.
    JCSQLiteDB db;
    if (db.OpenResultDb() == 0) readable = ReadStamp(db, stamp);
    db.CloseResultDb(0);
  }
  // A copy that does not open or whose parameter table cannot be queried is damaged, not old: it is
  // named as such. A table without the stamp row is an old file.
  if (!readable) {
    AfxMessageBox(QGetLanguageCode() == 1 ? L"The review copy of the result database dravo_1.vdb is damaged and cannot be read!"
                                          : L"工程校审文件dravo_1.vdb已损坏，无法读取!",
                  MB_OK | MB_ICONSTOP);
    // When the call came through ReadDravo_1, the non-zero result of ReadResultDb then makes
    // AuditCopies put back the file this copy had replaced.
    DeleteFileW(path);
    return false;
  }
  // Only a stamp below kResultDbVersion is refused; an equal or higher one passes.
  if (stamp < kResultDbVersion) {
    AfxMessageBox(QGetLanguageCode() == 1 ? L"The review copy of dravo_1.vdb is older than the analysis data and cannot be read!"
                                          : L"工程校审文件版本低于于计算数据版本，无法读取!",
                  MB_OK);
    DeleteFileW(path);
    return false;
  }
  return true;
}

int JCAuditModel::ReadResultDb() {
  // Set first because both CheckResultDbVersion and OpenResultDb depend on them. The return value
  // is 0 on success, the opposite of ReadDravo_1, whose helper keeps the copy only on 0.
  ResultDbReading = 1;
  ResultDbModelType = GetModelType();
  if (!CheckResultDbVersion()) return 1;
  JCSQLiteDB db;
  // The readers reach the model through GetJCModel, so it must be set before ReadResultTables
  // runs.
  db.SetJCModel(this);
  if (db.OpenResultDb() != 0) return 1;
  // Most readers dereference the base model without a test of their own, so this check stands for
  // them. Without a base model nothing is read and the result is still 0.
  const int result = GetBaseModel() != nullptr ? db.ReadResultTables() : 0;
  db.CloseResultDb(0);
  return result;
}

int JCSQLiteDB::ReadResultTables() {
  CommandFunc::InitProgressBar(QGetLanguageCode() == 1 ? L"Reading the results" : L"读取计算结果", 0,
                               kResultTableCount);
  CommandFunc::SetProgressBarPos(0);
  using Step = int (JCSQLiteDB::*)();
  // Starts as all null, and the loop skips a null step. The indexes follow kTableNames, so a
  // reader added or moved needs the two loop counts, the offsets 2 and 36 and the size 50 changed
  // together.
  Step steps[50] = {};
  steps[0] = &JCSQLiteDB::ReadAllCalPara;
  steps[1] = &JCSQLiteDB::ReadZivRoom;
  const Step memberSteps[] = {
      &JCSQLiteDB::ReadDujiLoad,        &JCSQLiteDB::ReadDujiMoment,      &JCSQLiteDB::ReadDujiLiangMoment,
      &JCSQLiteDB::ReadDujiLiangShear,  &JCSQLiteDB::ReadDujiShear,       &JCSQLiteDB::ReadDujiPunch,
      &JCSQLiteDB::ReadDujiCompress,    &JCSQLiteDB::ReadDujiCZL,         &JCSQLiteDB::ReadDujiSettle,
      &JCSQLiteDB::ReadDaisLoad,        &JCSQLiteDB::ReadDaisMoment,      &JCSQLiteDB::ReadDaisShear,
      &JCSQLiteDB::ReadTwoPileDaisShear, &JCSQLiteDB::ReadDaisPunch,      &JCSQLiteDB::ReadDaisCompress,
      &JCSQLiteDB::ReadDaisCZL,         &JCSQLiteDB::ReadDaisPileCZL,     &JCSQLiteDB::ReadDaisSettle,
      &JCSQLiteDB::ReadDiliangMoment,   &JCSQLiteDB::ReadDiliangShear,    &JCSQLiteDB::ReadDiliangCompress,
      &JCSQLiteDB::ReadDiliangCZL,      &JCSQLiteDB::ReadDiliangSettle,   &JCSQLiteDB::ReadLaliangMoment,
      &JCSQLiteDB::ReadLaliangShear,    &JCSQLiteDB::ReadTiaojiLoad,      &JCSQLiteDB::ReadTiaojiMoment,
      &JCSQLiteDB::ReadTiaojiShear,     &JCSQLiteDB::ReadTiaojiCZL,       &JCSQLiteDB::ReadTiaojiSettle,
      &JCSQLiteDB::ReadPileVerticalCZL, &JCSQLiteDB::ReadPileKangBaCZL,   &JCSQLiteDB::ReadPileLevelCZL,
      &JCSQLiteDB::ReadPileSettle};
  // The 34 member readers take steps 2 to 35: memberSteps[0] lands at 2 and memberSteps[33] at 35.
  for (int k = 0; k < 34; ++k) steps[2 + k] = memberSteps[k];
  const Step raftSteps[] = {&JCSQLiteDB::ReadRaftLoad,         &JCSQLiteDB::ReadRaftMomentRoom,
                            &JCSQLiteDB::ReadRaftMomentGrid,   &JCSQLiteDB::ReadRaftMomentColumn,
                            &JCSQLiteDB::ReadRaftMomentWall,   &JCSQLiteDB::ReadRaftMomentDiliang,
                            &JCSQLiteDB::ReadRaftPunch,        &JCSQLiteDB::ReadRaftCompress,
                            &JCSQLiteDB::ReadRaftDijiCZL,      &JCSQLiteDB::ReadRaftPileCZL,
                            &JCSQLiteDB::ReadRaftSettle,       &JCSQLiteDB::ReadRaftHT,
                            &JCSQLiteDB::ReadFsbPunch,         &JCSQLiteDB::ReadCenterCheckRaft};
  // The 14 raft readers take steps 36 to 49. ReadRaftMomentRoom comes at 37, after ReadZivRoom at
  // 1, and needs that order because it looks rooms up in the list ReadZivRoom fills.
  for (int k = 0; k < 14; ++k) steps[36 + k] = raftSteps[k];
  // The first failing step ends the read, and what earlier steps put into the model stays there.
  // The readers of this file return 0 themselves, so their failures arrive here as exceptions.
  for (int i = 0; i < 50; ++i) {
    int rc = 0;
    try {
      if (steps[i]) rc = (this->*steps[i])();
    } catch (const vSqlException& e) {
      // A table or column missing from a damaged file fails the read.
      rc = e.errorCode() != 0 ? e.errorCode() : 1;
    } catch (...) {
      // An exception of another type also becomes a non-zero code, so it cannot leave this method
      // with the progress bar still up.
      rc = 1;
    }
    if (rc != 0) {
      CommandFunc::RestoreProgressBar();
      return rc;
    }
    // The last step moves no bar, since the loop below starts with position 50.
    if (i < 49) CommandFunc::SetProgressBarPos(i + 1);
  }
  // These positions stand for the six tables without a step, so the bar still runs through the
  // full count.
  for (int pos = 50; pos <= 55; ++pos) CommandFunc::SetProgressBarPos(pos);
  CommandFunc::SetProgressBarPos(kResultTableCount);
  CommandFunc::SetProgressBarPos(kResultTableCount);
  CommandFunc::RestoreProgressBar();
  return 0;
}

// Without a base model or a parameter object there is nothing to fill, which counts as success.
// Row 1 is the stamp read by ReadStamp, so the rows here start at 2.
int JCSQLiteDB::ReadAllCalPara() {
  JCBaseModel* base = GetJCModel()->GetBaseModel();
  if (!base || !base->m_pCalPara) return 0;
  JCCalPara& p = *base->m_pCalPara;
  // A missing row leaves the value the model reader set (a flag row leaves its bit).
  auto intRow = [&](unsigned id, int& target) { TryResultParaInt(*this, id, target); };
  auto realRow = [&](unsigned id, double& target) { TryResultPara(*this, id, target); };
  // Any non-zero value is passed to the setter as 1.
  auto flagRow = [&](unsigned id, void (JCCalPara::*set)(int)) {
    int v = 0;
    if (TryResultParaInt(*this, id, v)) (p.*set)(v != 0 ? 1 : 0);
  };
  intRow(2, p.istander);
  intRow(3, p.nCengZaiLi);
  realRow(4, p.fk);
  realRow(5, p.amb);
  realRow(6, p.amd);
  realRow(7, p.fk_dd);
  realRow(8, p.dKZCZLXS);
  realRow(9, p.Elev_InRoom);
  realRow(10, p.Elev_OutRoom);
  realRow(11, p.gama);
  realRow(12, p.gama0);
  realRow(13, p.gamare);
  // Safety is stored as a float while TryResultPara writes a double, so it goes through a local
  // variable and is assigned only when the row exists.
  double safety = p.Safety;
  if (TryResultPara(*this, 14, safety)) p.Safety = static_cast<float>(safety);
  realRow(15, p.llkw);
  intRow(16, p.nColuMxMy_Blp);
  intRow(17, p.nLiveLoad_Type);
  realRow(18, p.fLiveLoad_Blp);
  intRow(19, p.iWaterAndRenfang);
  flagRow(20, &JCCalPara::SetFsbNoDeadLive);
  flagRow(21, &JCCalPara::SetDuJiFsbForceLine);
  flagRow(22, &JCCalPara::SetNoFsbImpact);
  flagRow(23, &JCCalPara::SetRotateResOnWall);
  flagRow(24, &JCCalPara::SetDiLiangOverLap);
  realRow(25, p.dRsMinYyBot);
  realRow(26, p.dLLTorsionModify);
  intRow(27, p.iTwoPileDaisMethod);
  realRow(28, p.dDaisLBRatio);
  flagRow(29, &JCCalPara::SetWallPunchMoment);
  realRow(30, p.dCtrlLambda);
  realRow(31, p.dWallRatioLB);
  flagRow(32, &JCCalPara::SetGenLongLegPunch);
  intRow(33, p.bNewMethodCalK);
  intRow(34, p.bAddForceMindlinCJ);
  intRow(35, p.iMultiLayerMethod);
  intRow(36, p.iEqualActionMethod);
  realRow(37, p.dDeformRatio);
  realRow(38, p.dStressRatio);
  flagRow(39, &JCCalPara::SetPileCompareToRa);
  realRow(40, p.m_dPileImportance);
  return 0;
}

int JCSQLiteDB::ReadZivRoom() {
  JCBaseModel* base = GetJCModel()->GetBaseModel();
  vSqlQuery q = execQuery(L"SELECT * FROM [tblZivRoom]");
  // The row count becomes the room's index, and ReadRaftMomentRoom uses room ids as positions in
  // the same list, so the order of the rows carries meaning.
  for (int row = 0; !q.eof(); q.nextRow(), ++row) {
    auto* room = new JCZivRoom();
    room->SetJCModel(GetJCModel());
    room->m_nIndex = row;
    room->m_dAngle = q.getFloatField(1, 0.0);
    // Column 2 holds the node numbers and column 3 the grid numbers, both as a blob of 4-byte
    // integers.
    for (int col : {2, 3}) {
      CArray<int, int>& list = col == 2 ? room->m_aNodes : room->m_aGrids;
      int length = 0;
      const unsigned char* bytes = nullptr;
      // An exception on a blob column only leaves that list empty; elsewhere in this reader an
      // exception ends the whole read.
      try {
        bytes = q.getBlobField(col, length);
      } catch (const vSqlException&) {
        bytes = nullptr;
      }
      if (!bytes || length <= 0) continue;
      // Only whole integers are taken: a blob of 10 bytes gives two values and the last two bytes
      // are ignored. The memcpy avoids reading an int through a pointer that may not be aligned.
      for (int k = 0; k + 4 <= length; k += 4) {
        int32_t v = 0;
        std::memcpy(&v, bytes + k, 4);
        list.Add(v);
      }
    }
    // Added before the nodes are checked, so a room with unknown nodes still holds its place and
    // the rooms after it keep positions equal to their row numbers.
    base->m_ZivRoomArray.Add(room);
    // A node outside the node list leaves the outline empty.
    bool nodesKnown = true;
    for (INT_PTR k = 0; k < room->m_aNodes.GetSize(); ++k)
      nodesKnown = nodesKnown && room->m_aNodes[k] >= 0 && room->m_aNodes[k] < base->m_ZivNodeArray.GetSize() &&
                   base->m_ZivNodeArray[room->m_aNodes[k]] != nullptr;
    if (!nodesKnown) continue;
    // Runs only when the nodes are known, and before BaryCenter, which works on the outline.
    room->CalcuPos();
    room->m_ptCenter = room->m_Poly.BaryCenter();
  }
  return 0;
}

int JCSQLiteDB::ReadRaftLoad() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblRaft_Load]"); !q.eof(); q.nextRow()) {
    JCRaft* raft = RaftOfKey(base, q.getIntField(0, 0));
    if (!raft) continue;
    // ParseDoubleList clears its target, so a second row for the same raft replaces the lists of
    // the first instead of adding to them.
    LoadListBlock& load = raft->Result().m_load;
    ParseDoubleList(load.N, q.getStringField(3, L"").c_str());
    ParseDoubleList(load.Mx, q.getStringField(4, L"").c_str());
    ParseDoubleList(load.My, q.getStringField(5, L"").c_str());
    ParseDoubleList(load.Qx, q.getStringField(6, L"").c_str());
    ParseDoubleList(load.Qy, q.getStringField(7, L"").c_str());
    load.Notes = q.getIntField(8, 0);
  }
  return 0;
}

int JCSQLiteDB::ReadRaftMomentRoom() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  vSqlQuery q = execQuery(L"SELECT * FROM [tblRaft_Moment_Room]");
  for (int row = 0; !q.eof(); q.nextRow(), ++row) {
    const int roomId = q.getIntField(0, 0);
    JCRaft* raft = RaftOfKey(base, SlabKey(q));
    if (raft) {
      // RoomID and the nine lists grow together, one entry per row, so the same position in each
      // of them describes the same room. A push added to or left out of one list would shift it
      // against the others.
      RaftRoomMoments& m = raft->Result().m_roomMoments;
      m.RoomID.push_back(roomId);
      std::vector<double>* lists[] = {&m.Thick,   &m.Asux,    &m.Asdx,    &m.Asuy,    &m.Asdy,
                                      &m.AsuxMid, &m.AsdxMid, &m.AsuyMid, &m.AsdyMid};
      // Columns 3 to 11 in the order of the pointers above: k = 0 reads Thick from column 3, k = 8
      // reads AsdyMid from column 11.
      for (int k = 0; k < 9; ++k) lists[k]->push_back(q.getFloatField(3 + k, 0.0));
    }
    // The room slab is made for every row; its index is the row count.
    auto* slab = new JCRoomSlab();
    slab->SetJCModel(GetJCModel());
    // Rows without a matching raft get a slab too, so the index does not fall behind the row
    // count. The room's m_nRoomSlab receives the same number; if a room id occurs twice, the later
    // row wins.
    slab->m_nIndex = row;
    slab->m_nRoom = roomId;
    slab->m_nMainRaft = q.getIntField(1, 0);
    slab->m_nSubRaft = q.getIntField(2, 0);
    slab->m_dThick = q.getFloatField(3, 0.0);
    base.m_RoomSlabArray.Add(slab);
    // A room id outside the room list sets no room's slab index.
    if (roomId >= 0 && roomId < base.m_ZivRoomArray.GetSize() && base.m_ZivRoomArray[roomId])
      base.m_ZivRoomArray[roomId]->m_nRoomSlab = row;
  }
  return 0;
}

int JCSQLiteDB::ReadRaftMomentGrid() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblRaft_Moment_Grid]"); !q.eof(); q.nextRow()) {
    JCRaft* raft = RaftOfKey(base, SlabKey(q));
    if (!raft) continue;
    RaftGridMoments& m = raft->Result().m_gridMoments;
    m.GridID.push_back(q.getIntField(0, 0));
    // Five lists from columns 3 to 7, kept in step with GridID as in the room table.
    std::vector<double>* lists[] = {&m.Thick, &m.Asux, &m.Asdx, &m.Asuy, &m.Asdy};
    for (int k = 0; k < 5; ++k) lists[k]->push_back(q.getFloatField(3 + k, 0.0));
  }
  return 0;
}

int JCSQLiteDB::ReadRaftMomentColumn() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblRaft_Moment_Column]"); !q.eof(); q.nextRow()) {
    JCRaft* raft = RaftOfKey(base, SlabKey(q));
    if (!raft) continue;
    RaftColumnMoments& m = raft->Result().m_columnMoments;
    // The four pushes of a row keep ColumnID, Thick, Asdx and Asdy the same length.
    m.ColumnID.push_back(q.getIntField(0, 0));
    m.Thick.push_back(q.getFloatField(3, 0.0));
    m.Asdx.push_back(q.getFloatField(4, 0.0));
    m.Asdy.push_back(q.getFloatField(5, 0.0));
  }
  return 0;
}

int JCSQLiteDB::ReadRaftMomentWall() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblRaft_Moment_Wall]"); !q.eof(); q.nextRow()) {
    JCRaft* raft = RaftOfKey(base, SlabKey(q));
    if (!raft) continue;
    RaftWallMoments& m = raft->Result().m_wallMoments;
    // One steel value per wall, from column 4, against two for a column.
    m.WallID.push_back(q.getIntField(0, 0));
    m.Thick.push_back(q.getFloatField(3, 0.0));
    m.Asd.push_back(q.getFloatField(4, 0.0));
  }
  return 0;
}

int JCSQLiteDB::ReadRaftMomentDiliang() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblRaft_Moment_Diliang]"); !q.eof(); q.nextRow()) {
    JCRaft* raft = RaftOfKey(base, SlabKey(q));
    if (!raft) continue;
    RaftDiliangMoments& m = raft->Result().m_diliangMoments;
    // Same column layout as the wall table, with the results gathered in a block of their own.
    m.DiliangID.push_back(q.getIntField(0, 0));
    m.Thick.push_back(q.getFloatField(3, 0.0));
    m.Asd.push_back(q.getFloatField(4, 0.0));
  }
  return 0;
}

namespace {
void ReadPunchRows(JCSQLiteDB& db, const wchar_t* sql, bool fsb) {
  JCBaseModel& base = *db.GetJCModel()->GetBaseModel();
  for (vSqlQuery q = db.execQuery(sql); !q.eof(); q.nextRow()) {
    // The raft key is in column 1 here, not in column 0 as in the load table. Both punch tables
    // share this layout, and the flag only chooses the list that receives the record.
    JCRaft* raft = RaftOfKey(base, q.getIntField(1, 0));
    if (!raft) continue;
    RaftPunchRecord r;
    r.PunchID = q.getIntField(2, 0);
    r.PunchType = q.getIntField(3, 0);
    r.Comb = q.getIntField(4, 0);
    r.RS = q.getFloatField(5, 0.0);
    r.bLambda = q.getIntField(6, 0);
    (fsb ? raft->Result().m_fsbPunch : raft->Result().m_punch).push_back(r);
  }
}
}  // namespace

int JCSQLiteDB::ReadRaftPunch() {
  ReadPunchRows(*this, L"SELECT * FROM [tblRaft_Punch]", false);
  return 0;
}

int JCSQLiteDB::ReadFsbPunch() {
  ReadPunchRows(*this, L"SELECT * FROM [tblFsb_Punch]", true);
  return 0;
}

int JCSQLiteDB::ReadRaftCompress() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblRaft_Compress]"); !q.eof(); q.nextRow()) {
    JCRaft* raft = RaftOfKey(base, q.getIntField(1, 0));
    if (!raft) continue;
    // A raft can have several rows, so each becomes a record of its own in the list.
    RaftCompressRecord r;
    r.CompressID = q.getIntField(2, 0);
    r.Type = q.getIntField(3, 0);
    r.Comb = q.getIntField(4, 0);
    r.RS = q.getFloatField(6, 0.0);  // column 5 is the force Fl
    r.Notes = q.getIntField(7, 0);
    raft->Result().m_compress.push_back(r);
  }
  return 0;
}

int JCSQLiteDB::ReadRaftDijiCZL() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblRaft_DijiCZL]"); !q.eof(); q.nextRow()) {
    JCRaft* raft = RaftOfKey(base, q.getIntField(0, 0));
    if (!raft) continue;
    // One block per raft: a repeated key overwrites it. The capacities in columns 1 and 8 go to
    // DijiCap() while the remaining columns go to the result block.
    RaftSoilBlock& s = raft->Result().m_soil;
    raft->DijiCap().m_fa = q.getFloatField(1, 0.0);
    s.iCombAvg = q.getIntField(2, 0);
    s.pkavg = q.getFloatField(3, 0.0);
    s.AVG = Text(q, 4);
    s.iCombMax = q.getIntField(5, 0);
    s.pkmax = q.getFloatField(6, 0.0);
    s.MAX = Text(q, 7);
    raft->DijiCap().m_faE = q.getFloatField(8, 0.0);
    s.iCombAvgE = q.getIntField(9, 0);
    s.pkavgE = q.getFloatField(10, 0.0);
    s.AVGE = Text(q, 11);
    s.iCombMaxE = q.getIntField(12, 0);
    s.pkmaxE = q.getFloatField(13, 0.0);
    s.MAXE = Text(q, 14);
  }
  return 0;
}

int JCSQLiteDB::ReadRaftPileCZL() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblRaft_PileCZL]"); !q.eof(); q.nextRow()) {
    JCRaft* raft = RaftOfKey(base, q.getIntField(1, 0));
    if (!raft) continue;
    RaftPileRecord r;
    r.R = q.getFloatField(2, 0.0);
    // The three arrays run in parallel, so entry g of each must belong to the same case;
    // reordering one alone would mix the cases.
    int* combs[] = {&r.iCombAvg, &r.iCombMax, &r.iCombAvgW, &r.iCombMaxW, &r.iCombAvgE, &r.iCombMaxE};
    double* values[] = {&r.Nkavg, &r.Nkmax, &r.NkavgW, &r.NkmaxW, &r.NkavgE, &r.NkmaxE};
    CString* flags[] = {&r.AVG, &r.MAX, &r.AVGW, &r.MAXW, &r.AVGE, &r.MAXE};
    // Each case takes three columns: g = 0 reads 3, 4 and 5, g = 5 reads 18, 19 and 20, which
    // leaves 21 for Notes.
    for (int g = 0; g < 6; ++g) {
      *combs[g] = q.getIntField(3 + 3 * g, 0);
      *values[g] = q.getFloatField(4 + 3 * g, 0.0);
      *flags[g] = Text(q, 5 + 3 * g);
    }
    r.Notes = q.getIntField(21, 0);
    raft->Result().m_pile.push_back(r);
  }
  return 0;
}

int JCSQLiteDB::ReadRaftSettle() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblRaft_Settle]"); !q.eof(); q.nextRow()) {
    JCRaft* raft = RaftOfKey(base, q.getIntField(0, 0));
    if (!raft) continue;
    // ReadRaftHT fills the same block but other fields of it, so neither reader undoes the other's
    // values.
    RaftSettleBlock& s = raft->Result().m_settle;
    s.s = q.getFloatField(10, 0.0);
    s.PileNum = q.getIntField(11, 0);
    s.Notes = q.getIntField(12, 0);
  }
  return 0;
}

int JCSQLiteDB::ReadRaftHT() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblRaft_HT]"); !q.eof(); q.nextRow()) {
    JCRaft* raft = RaftOfKey(base, q.getIntField(0, 0));
    if (!raft) continue;
    RaftSettleBlock& s = raft->Result().m_settle;
    s.sc = q.getFloatField(1, 0.0);
    s.sc_p = q.getFloatField(2, 0.0);
    // Kept apart from Notes, which ReadRaftSettle sets from its own table in the same block.
    s.NotesHT = q.getIntField(3, 0);
  }
  return 0;
}

int JCSQLiteDB::ReadCenterCheckRaft() {
  JCBaseModel& base = *GetJCModel()->GetBaseModel();
  for (vSqlQuery q = execQuery(L"SELECT * FROM [tblCenterCheck_Raft]"); !q.eof(); q.nextRow()) {
    JCRaft* raft = RaftOfKey(base, q.getIntField(0, 0));
    if (!raft) continue;
    // Columns 1 to 3 are not read; the block takes its values from 4 to 7, and a later row for the
    // same raft replaces them.
    RaftCentreBlock& c = raft->Result().m_centre;
    c.e = q.getFloatField(4, 0.0);
    c.W = q.getFloatField(5, 0.0);
    c.A = q.getFloatField(6, 0.0);
    c.Ratio = q.getFloatField(7, 0.0);
  }
  return 0;
}
