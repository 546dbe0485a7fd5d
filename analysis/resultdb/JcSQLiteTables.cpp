// Table list and column definitions of the design-result database.
#include <string_view>

#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSQLiteRows.h"

namespace {

// Columns as "name:type" separated by blanks; types i integer, r real, t text, b blob, u untyped.
struct TableSpec {
  const wchar_t* name;
  // The order here is also the order in which the Save methods write their values, so the two must
  // be changed together.
  const wchar_t* columns;
};

// These pieces are joined by literal concatenation, so the blank between two columns must come
// from one of them. This one ends with a blank and can be followed directly; without it the next
// name would run into the type letter of MAX.
#define CZL_CHECKS                                                                                  \
  L"iCombAvg:i pkavg:r AVG:t iCombMax:i pkmax:r MAX:t "
#define PILE_CHECKS                                                                                 \
  L"iCombAvg:i Nkavg:r AVG:t iCombMax:i Nkmax:r MAX:t iCombAvgW:i NkavgW:r AVGW:t iCombMaxW:i "     \
  L"NkmaxW:r MAXW:t iCombAvgE:i NkavgE:r AVGE:t iCombMaxE:i NkmaxE:r MAXE:t Notes:i"
// There is no blank at the end here, so text added after it has to begin with one, as the "
// Notes:i" of the strip footing table does.
#define SEISMIC_CZL L"iCombAvgE:i pkavgE:r AVGE:t iCombMaxE:i pkmaxE:r MAXE:t"
// Base and tail are kept apart because the cap and raft tables place DXCJXS between them.
#define SETTLE_BASE L"TotalFG:r AREA:r Pc:r P0:r CJXS:r "
#define SETTLE_TAIL L"E:r Zn:r totals:r s:r "
#define BALANCE L"ID:i LoadName:t F:r R:r Dif:r Ratio:r"

// The position of an entry is its table number, used by the Save methods, by kStepTable and by
// kKangfuIndex. Inserting an entry anywhere but at the end shifts the later numbers, and all three
// would then have to follow. If there were fewer entries than kJcTableCount, the remaining ones
// would hold null pointers.
const TableSpec kTables[kJcTableCount] = {
    {L"tblAllCalPara", L"ID:i PareValue:u ParaName:t"},
    {L"tblZivRoom", L"ID:i ang:r nodes:b grids:b"},
    {L"tblDuji_Load", L"ID:i X:r Y:r Angle:r N:t Mx:t My:t Qx:t Qy:t Notes:i"},
    {L"tblDuji_Moment", L"ID:i A_s:t R_s:t IsFea:i"},
    {L"tblDuji_Shear",
     L"ID:i h0:r XResult:t YResult:t SResult:t iSec:i Step:i Direct:t Comb:i Vs:r Beta_hs:r A0:r ft:r RS:r "
     L"RSResult:t Notes:i"},
    {L"tblDujiLiang_Moment",
     L"ID:i BeamNum:i Top_Comb:t Bot_Comb:t V_Comb:t Top_Asu:t Bot_Asd:t V_As:t Top_Rsu:t Bot_Rsd:t V_Rs:t"},
    {L"tblDujiLiang_Shear", L"ID:i BeamNum:i Comb:t V:t Vmax:t VResult:t"},
    {L"tblDuji_Punch", L"ID:i Comb:i Fl:r ft:r RS:r SResult:t Notes:i"},
    {L"tblDuji_Compress", L"ID:i Comb:i Fl:r RS:r SResult:t Notes:i"},
    {L"tblDuji_CZL", L"ID:i fa:r " CZL_CHECKS L"faE:r " SEISMIC_CZL L" iCombA0:i pkmin:r A0_A:r MIN:t Notes:i"},
    {L"tblDuji_Settle", L"ID:i " SETTLE_BASE SETTLE_TAIL L"Notes:i"},
    {L"tblDais_Load", L"ID:i X:r Y:r Angle:r N:t Mx:t My:t Qx:t Qy:t Notes:i"},
    {L"tblDais_Moment", L"ID:i Type:i A_s:t R_s:t Notes:i"},
    {L"tblDais_Shear", L"ID:i Comb:i Vs:r RS:r SResult:t Notes:i"},
    {L"tblTwoPileDais_Shear", L"ID:i CombV:i V:r Vmax:r GJSpace:r Asv:r Rsv:r Ash:r Rsh:r Notes:i"},
    {L"tblDais_Punch",
     L"ID:i ColPunchType:i Column_Comb:i Column_Fl:r Column_RS:r Column_Result:t Column_Notes:i Pile_Comb:i "
     L"Pile_Nl:r Pile_RS:r Pile_Result:t Pile_Notes:i"},
    {L"tblDais_Compress", L"ID:i Comb:i Nl:r RS:r SResult:t Notes:i"},
    {L"tblDais_CZL",
     L"ID:i fa:r iCombAvg:i Nkavg:r AVG:t iCombMax:i Nkmax:r MAX:t faE:r " SEISMIC_CZL},
    {L"tblDais_PileCZL", L"ID:i R:r " PILE_CHECKS},
    {L"tblDais_Settle", L"ID:i " SETTLE_BASE L"DXCJXS:r " SETTLE_TAIL L"Notes:i"},
    {L"tblDiliang_Moment",
     L"ID:i Top_Comb:i Top_Asu:r Top_Rs:r V_Comb:i V_As:r V_Rs:r FB_Comb:t FB_As:t FB_Rs:t YY_Comb:i YY_As:r "
     L"YY_Rs:r T_Comb:i T_BotAsd:r T_Rs:r Notes:i"},
    {L"tblDiliang_Shear", L"ID:i Comb:i V:r Vmax:r VResult:t T_Comb:i T_V:r T_RS:r TResult:t Notes:i"},
    {L"tblDiliang_Compress", L"ID:i Comb:i Nl:r RS:r SResult:t Notes:i"},
    {L"tblDiliang_CZL",
     L"ID:i overLapArea:r fa:r iCombAvg:i pkavg:r AVG:t iCombMax:i pkmax:r RM:r MAX:t faE:r iCombAvgE:i "
     L"pkavgE:r AVGE:t iCombMaxE:i pkmaxE:r RmE:r MAXE:t Notes:i"},
    {L"tblDiliang_Settle", L"ID:i P:r Pc:r P0:r CJXS:r " SETTLE_TAIL L"PileNum:i Notes:i"},
    {L"tblLaliang_Moment",
     L"ID:i Top_Comb:i Top_Asu:r Top_Rsu:r Bot_Comb:i Bot_Asd:r Bot_Rsd:r V_Comb:i V_As:r V_Rs:r"},
    {L"tblLaliang_Shear", L"ID:i Comb:i V:r Vmax:r VResult:t"},
    {L"tblTiaoji_Load", L"ID:i X:r Y:r N:t My:t Qx:t Fsb_N:t Fsb_My:t Fsb_Qx:t Notes:i"},
    {L"tblTiaoji_Moment", L"ID:i A_s:r R_s:r"},
    {L"tblTiaoji_Shear", L"ID:i Comb:i Vs:r RS:r Result:t"},
    {L"tblTiaoji_CZL", L"ID:i overLapArea:r fa:r " CZL_CHECKS L"faE:r " SEISMIC_CZL L" Notes:i"},
    {L"tblTiaoji_Settle", L"ID:i " SETTLE_BASE SETTLE_TAIL L"Notes:i"},
    {L"tblPile_VerticalCZL",
     L"ID:i Ra:r iComb:i Nk:r Result:t iCombW:i NkW:r ResultW:t iCombE:i NkE:r ResultE:t Notes:i"},
    {L"tblPile_KangBaCZL", L"ID:i iComb:i Nk:r Rt_Gp:r Result:t"},
    {L"tblPile_LevelCZL",
     L"ID:i Rh:r iComb1:i Hk1:r Result1:t iComb2:i Hk2:r Result2:t iComb3:i Hk3:r Result3:t"},
    {L"tblPile_Settle",
     L"ID:i kxi_e:r R:r Qj:r Lj:r Ec:r Aps:r se:r CJXS:r Alfa:r " SETTLE_TAIL L"Notes:i"},
    {L"tblRaft_Load", L"ID:i X:r Y:r N:t Mx:t My:t Qx:t Qy:t Notes:i"},
    {L"tblRaft_Moment_Room",
     L"RoomID:i MainRaftID:i SubRaftID:i Thick:r Asux:r Asdx:r Asuy:r Asdy:r AsuxMid:r AsdxMid:r AsuyMid:r "
     L"AsdyMid:r"},
    {L"tblRaft_Moment_Grid", L"GridID:i MainRaftID:i SubRaftID:i Thick:r Asux:r Asdx:r Asuy:r Asdy:r"},
    {L"tblRaft_Moment_Column", L"ColumnID:i MainRaftID:i SubRaftID:i Thick:r Asdx:r Asdy:r"},
    {L"tblRaft_Moment_Wall", L"WallID:i MainRaftID:i SubRaftID:i Thick:r Asd:r"},
    {L"tblRaft_Moment_Diliang", L"DiliangID:i MainRaftID:i SubRaftID:i Thick:r Asd:r"},
    {L"tblRaft_Punch", L"ID:i RaftID:i PunchID:i PunchType:i Comb:i RS:r bLambda:i"},
    {L"tblRaft_Compress", L"ID:i RaftID:i CompressID:i Type:i Comb:i Fl:r RS:r Notes:i"},
    {L"tblRaft_DijiCZL", L"ID:i fd:r " CZL_CHECKS L"fdE:r " SEISMIC_CZL},
    {L"tblRaft_PileCZL", L"ID:i RaftID:i R:r " PILE_CHECKS},
    {L"tblRaft_Settle", L"ID:i " SETTLE_BASE L"DXCJXS:r " SETTLE_TAIL L"PileNum:i Notes:i"},
    {L"tblRaft_HT", L"ID:i sc:r sc_p:r Notes:i"},
    {L"tblFsb_Punch", L"ID:i RaftID:i PunchID:i PunchType:i Comb:i RS:r bLambda:i"},
    {L"tblCenterCheck_Raft", L"ID:i Fz:r Mx:r My:r e:r W:r A:r Ratio:r Xc:r Yc:r XL:r YL:r Result:t"},
    {L"tblCenterCheck_Pile", L"ID:i Fz:r Mx:r My:r Xp:r Yp:r XL:r YL:r ec:r"},
    {L"tblCenterCheck_Dais", L"ID:i Xp:r Yp:r Np:r XL:r YL:r Fz:r ec:r"},
    {L"tblBalance_ZTSJC", BALANCE},
    {L"tblBalance_FLSJC", BALANCE},
    {L"tblBalance_FSB", BALANCE},
    {L"tblKangfu",
     L"ID:i RID:t Type:i kbPile:i Area:r Gk:r PFK:r Nwk:r Ratio:r Coefficient:r Result:t"},
    // The balance as a check: the cases out of balance and the loads on no member.
    {L"tblBalance_Check", L"ID:i Kind:t LoadName:t F:r R:r Ratio:r Message:t"},
};

// The position of tblKangfu, the one table whose first column is not made a primary key. It must
// follow the entry if that moves.
constexpr int kKangfuIndex = 55;

// Table index written at each step of the writing cycle (steps 3-6 write in the order 3, 5, 6, 4).
constexpr int kStepTable[kJcTableCount] = {0,  1,  2,  3,  5,  6,  4,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                           28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
                                           42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};

// The letter u and any unknown letter both fall to the untyped case, so a mistyped letter in a
// column list raises no error.
int JcColumnTypeCode(wchar_t c) {
  switch (c) {
    case L'i': return vSqlInteger;
    case L'r': return vSqlReal;
    case L't': return vSqlText;
    case L'b': return vSqlBlob;
    default: return vSqlUntyped;
  }
}

}  // namespace

// Cuts the text at blanks and each item at its colon: "ID:i X:r" appends an integer column ID and
// a real column X. The columns are added to what the vector already holds, so a caller that wants
// a fresh list clears it first.
void jcdb::ParseColumns(const wchar_t* text, bool keyed, std::vector<vSqlColumnDef>& columns) {
  std::wstring_view spec = text;
  while (!spec.empty()) {
    // For the last item the search returns npos; substr then takes the whole rest, and the next
    // statement empties spec, which ends the loop.
    const size_t end = spec.find(L' ');
    const std::wstring_view item = spec.substr(0, end);
    spec = end == std::wstring_view::npos ? std::wstring_view() : spec.substr(end + 1);
    // Two blanks in a row would give an empty item, which is dropped instead of becoming a column
    // without a name.
    if (item.empty()) continue;
    const size_t colon = item.find(L':');
    vSqlColumnDef c;
    // The view points into the middle of the text and has no terminator of its own, so the name is
    // copied into a string before c_str is taken.
    c.SetName(std::wstring(item.substr(0, colon)).c_str());
    // An item without a colon is kept whole as the name and becomes untyped. With a colon, just
    // the one letter after it is read.
    c.SetType(colon == std::wstring_view::npos ? vSqlUntyped : JcColumnTypeCode(item[colon + 1]));
    columns.push_back(c);
  }
  // The key goes to the first element of the vector, which is the first column parsed only if the
  // vector was empty on entry.
  if (!columns.empty() && keyed) columns[0].SetPrimaryKey(1);
}

// An empty name stands for an index out of range, and MakeTableDef relies on that to reject it.
std::wstring JcSQLiteDB::GetTableName(int index) {
  if (index < 0 || index >= kJcTableCount) return std::wstring();
  return kTables[index].name;
}

// Steps and table numbers differ in one place: steps 4, 5 and 6 give tables 5, 6 and 4, so the
// footing shear table follows the two footing beam tables. A step outside the cycle gives -1.
int JcSQLiteDB::TableOfStep(int step) {
  return step >= 0 && step < kJcTableCount ? kStepTable[step] : -1;
}

// The list is cleared before the range check, so a bad index leaves it empty and not filled with
// an earlier table's columns.
void JcSQLiteDB::GetColumnDefs(int index, std::vector<vSqlColumnDef>& columns) {
  columns.clear();
  if (index < 0 || index >= kJcTableCount) return;
  jcdb::ParseColumns(kTables[index].columns, index != kKangfuIndex, columns);
}

// The definition is allocated with new and passed to the caller as a raw pointer, so the caller
// has to see to its release. A null return means the index was out of range or the table has no
// columns.
vSqlTableDef* JcSQLiteDB::MakeTableDef(int index) {
  const std::wstring name = GetTableName(index);
  if (name.empty()) return nullptr;
  auto* def = new vSqlTableDef();
  def->SetName(name.c_str());
  // The columns are filled straight into the definition's own vector, with no copy afterwards.
  GetColumnDefs(index, def->Columns());
  // The definition is deleted before the null return, since the caller would have no pointer left
  // to free it with.
  if (def->Columns().empty()) {
    delete def;
    return nullptr;
  }
  return def;
}
