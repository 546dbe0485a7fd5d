#include "examples/ResultDbBuilder.h"

#include <cstring>
#include <sstream>

#include "readers/JCSqlDB.h"
#include "sql/vSqlDB.h"

#include <memory>

namespace fixtures {
namespace {

#define PILE_GROUP(S) L"iCombAvg" S L":i Nkavg" S L":r AVG" S L":t iCombMax" S L":i Nkmax" S L":r MAX" S L":t "

// Design results: the tables the readers take by position; the unread tables 50-55 carry their key
// only.
const std::vector<SqlTableSpec> kResultTables = {
    {L"tblAllCalPara", L"ID:i PareValue:u ParaName:t"},
    {L"tblZivRoom", L"ID:i ang:r nodes:b grids:b"},
    {L"tblDuji_Load", L"ID:i X:r Y:r Angle:r N:t Mx:t My:t Qx:t Qy:t Notes:i"},
    {L"tblDuji_Moment", L"ID:i A_s:t R_s:t IsFea:i"},
    {L"tblDujiLiang_Moment",
     L"ID:i BeamNum:i Top_Comb:t Top_Asu:t Top_Rsu:t Bot_Comb:t Bot_Asd:t Bot_Rsd:t V_Comb:t V_As:t V_Rs:t"},
    {L"tblDujiLiang_Shear", L"ID:i BeamNum:i Comb:t V:t Vmax:t VResult:t"},
    {L"tblDuji_Shear",
     L"ID:i h0:r XResult:t YResult:t SResult:t iSec:i Step:i Direct:t Comb:i Vs:r Beta_hs:r A0:r ft:r RS:r "
     L"RSResult:t Notes:i"},
    {L"tblDuji_Punch", L"ID:i Comb:i Fl:r ft:r RS:r SResult:t Notes:i"},
    {L"tblDuji_Compress", L"ID:i Comb:i Fl:r RS:r SResult:t Notes:i"},
    {L"tblDuji_CZL",
     L"ID:i fa:r iCombAvg:i pkavg:r AVG:t iCombMax:i pkmax:r MAX:t faE:r iCombAvgE:i pkavgE:r AVGE:t "
     L"iCombMaxE:i pkmaxE:r MAXE:t iCombA0:i pkmin:r A0_A:r MIN:t Notes:i"},
    {L"tblDuji_Settle", L"ID:i TotalFG:r AREA:r Pc:r P0:r CJXS:r E:r Zn:r totals:r s:r Notes:i"},
    {L"tblDais_Load", L"ID:i X:r Y:r Angle:r N:t Mx:t My:t Qx:t Qy:t Notes:i"},
    {L"tblDais_Moment", L"ID:i Type:i A_s:t R_s:t Notes:i"},
    {L"tblDais_Shear", L"ID:i Comb:i Vs:r RS:r SResult:t Notes:i"},
    {L"tblTwoPileDais_Shear", L"ID:i CombV:i V:r Vmax:r GJSpace:r Asv:r Rsv:r Ash:r Rsh:r Notes:i"},
    {L"tblDais_Punch",
     L"ID:i ColPunchType:i Column_Comb:i Column_Fl:r Column_RS:r Column_Result:t Column_Notes:i Pile_Comb:i "
     L"Pile_Nl:r Pile_RS:r Pile_Result:t Pile_Notes:i"},
    {L"tblDais_Compress", L"ID:i Comb:i Nl:r RS:r SResult:t Notes:i"},
    {L"tblDais_CZL",
     L"ID:i fa:r iCombAvg:i Nkavg:r AVG:t iCombMax:i Nkmax:r MAX:t faE:r iCombAvgE:i pkavgE:r AVGE:t "
     L"iCombMaxE:i pkmaxE:r MAXE:t"},
    {L"tblDais_PileCZL", L"ID:i R:r " PILE_GROUP(L"") PILE_GROUP(L"W") PILE_GROUP(L"E") L"Notes:i"},
    {L"tblDais_Settle", L"ID:i TotalFG:r AREA:r Pc:r P0:r CJXS:r DXCJXS:r E:r Zn:r totals:r s:r Notes:i"},
    {L"tblDiliang_Moment",
     L"ID:i Top_Comb:i Top_Asu:r Top_Rs:r V_Comb:i V_As:r V_Rs:r FB_Comb:t FB_As:t FB_Rs:t YY_Comb:i YY_As:r "
     L"YY_Rs:r T_Comb:i T_BotAsd:r T_Rs:r Notes:i"},
    {L"tblDiliang_Shear", L"ID:i Comb:i V:r Vmax:r VResult:t T_Comb:i T_V:r T_RS:r TResult:t Notes:i"},
    {L"tblDiliang_Compress", L"ID:i Comb:i Nl:r RS:r SResult:t Notes:i"},
    {L"tblDiliang_CZL",
     L"ID:i overLapArea:r fa:r iCombAvg:i pkavg:r AVG:t iCombMax:i pkmax:r RM:r MAX:t faE:r iCombAvgE:i "
     L"pkavgE:r AVGE:t iCombMaxE:i pkmaxE:r RmE:r MAXE:t Notes:i"},
    {L"tblDiliang_Settle", L"ID:i P:r Pc:r P0:r CJXS:r E:r Zn:r totals:r s:r PileNum:i Notes:i"},
    {L"tblLaliang_Moment",
     L"ID:i Top_Comb:i Top_Asu:r Top_Rsu:r Bot_Comb:i Bot_Asd:r Bot_Rsd:r V_Comb:i V_As:r V_Rs:r"},
    {L"tblLaliang_Shear", L"ID:i Comb:i V:r Vmax:r VResult:t"},
    {L"tblTiaoji_Load", L"ID:i X:r Y:r N:t My:t Qx:t Fsb_N:t Fsb_My:t Fsb_Qx:t Notes:i"},
    {L"tblTiaoji_Moment", L"ID:i A_s:r R_s:r"},
    {L"tblTiaoji_Shear", L"ID:i Comb:i Vs:r RS:r Result:t"},
    {L"tblTiaoji_CZL",
     L"ID:i overLapArea:r fa:r iCombAvg:i pkavg:r AVG:t iCombMax:i pkmax:r MAX:t faE:r iCombAvgE:i pkavgE:r "
     L"AVGE:t iCombMaxE:i pkmaxE:r MAXE:t Notes:i"},
    {L"tblTiaoji_Settle", L"ID:i TotalFG:r AREA:r Pc:r P0:r CJXS:r E:r Zn:r totals:r s:r Notes:i"},
    {L"tblPile_VerticalCZL",
     L"ID:i Ra:r iComb:i Nk:r Result:t iCombW:i NkW:r ResultW:t iCombE:i NkE:r ResultE:t Notes:i"},
    {L"tblPile_KangBaCZL", L"ID:i iComb:i Nk:r Rt_Gp:r Result:t"},
    {L"tblPile_LevelCZL",
     L"ID:i Rh:r iComb1:i Hk1:r Result1:t iComb2:i Hk2:r Result2:t iComb3:i Hk3:r Result3:t"},
    {L"tblPile_Settle",
     L"ID:i kxi_e:r R:r Qj:r Lj:r Ec:r Aps:r se:r CJXS:r Alfa:r E:r Zn:r totals:r s:r Notes:i"},
    {L"tblRaft_Load", L"ID:i X:r Y:r N:t Mx:t My:t Qx:t Qy:t Notes:i"},
    {L"tblRaft_Moment_Room",
     L"RoomID:i MainRaftID:i SubRaftID:i Thick:r Asux:r Asdx:r Asuy:r Asdy:r AsuxMid:r AsdxMid:r AsuyMid:r AsdyMid:r"},
    {L"tblRaft_Moment_Grid", L"GridID:i MainRaftID:i SubRaftID:i Thick:r Asux:r Asdx:r Asuy:r Asdy:r"},
    {L"tblRaft_Moment_Column", L"ColumnID:i MainRaftID:i SubRaftID:i Thick:r Asdx:r Asdy:r"},
    {L"tblRaft_Moment_Wall", L"WallID:i MainRaftID:i SubRaftID:i Thick:r Asd:r"},
    {L"tblRaft_Moment_Diliang", L"DiliangID:i MainRaftID:i SubRaftID:i Thick:r Asd:r"},
    {L"tblRaft_Punch", L"ID:i RaftID:i PunchID:i PunchType:i Comb:i RS:r bLambda:i"},
    {L"tblRaft_Compress", L"ID:i RaftID:i CompressID:i Type:i Comb:i Fl:r RS:r Notes:i"},
    {L"tblRaft_DijiCZL",
     L"ID:i fd:r iCombAvg:i pkavg:r AVG:t iCombMax:i pkmax:r MAX:t fdE:r iCombAvgE:i pkavgE:r AVGE:t iCombMaxE:i "
     L"pkmaxE:r MAXE:t"},
    {L"tblRaft_PileCZL", L"ID:i RaftID:i R:r " PILE_GROUP(L"") PILE_GROUP(L"W") PILE_GROUP(L"E") L"Notes:i"},
    {L"tblRaft_Settle", L"ID:i TotalFG:r AREA:r Pc:r P0:r CJXS:r DXCJXS:r E:r Zn:r totals:r s:r PileNum:i Notes:i"},
    {L"tblRaft_HT", L"ID:i sc:r sc_p:r Notes:i"},
    {L"tblFsb_Punch", L"ID:i RaftID:i PunchID:i PunchType:i Comb:i RS:r bLambda:i"},
    {L"tblCenterCheck_Raft", L"ID:i Fz:r Mx:r My:r e:r W:r A:r Ratio:r Xc:r Yc:r XL:r YL:r Result:t"},
    {L"tblCenterCheck_Pile", L"ID:i"}, {L"tblCenterCheck_Dais", L"ID:i"}, {L"tblBalance_ZTSJC", L"ID:i"},
    {L"tblBalance_FLSJC", L"ID:i"}, {L"tblBalance_FSB", L"ID:i"}, {L"tblKangfu", L"ID:i"},
};

// Drawing model: the model tables (0-27) of the drawing-model reader's schema; the reinforcement
// and crack tables are left out.
const std::vector<SqlTableSpec>& DrawingTables() {
  static std::vector<std::wstring> texts;
  static std::vector<SqlTableSpec> tables;
  if (tables.empty()) {
    texts.reserve(2 * kDrawingTableCount);
    for (int i = 0; i < kDrawingTableCount; ++i) {
      std::unique_ptr<vSqlTableDef> def(MakeDrawingTableDef(i));
      std::wstring columns;
      const wchar_t* codes = L"uirtb";  // by vSqlVariantType
      for (const vSqlColumnDef& c : def->Columns()) {
        const int t = c.GetType() >= vSqlUntyped && c.GetType() <= vSqlBlob ? c.GetType() : vSqlUntyped;
        columns += (columns.empty() ? L"" : L" ") + c.GetName() + L":" + std::wstring(1, codes[t]);
      }
      texts.push_back(def->GetName());
      texts.push_back(columns);
    }
    for (int i = 0; i < kDrawingTableCount; ++i) tables.push_back({texts[2 * i].c_str(), texts[2 * i + 1].c_str()});
  }
  return tables;
}

// Construction drawings: written by another program and read by position only; the columns are
// numbered.
#define PLAN_COLUMNS                                                                                   \
  L"c0:u c1:u c2:u c3:u c4:u c5:u c6:u c7:u c8:u c9:u c10:u c11:u c12:u c13:u c14:u c15:u c16:u c17:u " \
  L"c18:u c19:u c20:u c21:u c22:u c23:u c24:u c25:u"
const std::vector<SqlTableSpec> kPlanTables = {
    {L"tblProjectPara", L"ID:i ParaVal:u c2:u"},
    {L"tblDuJi", PLAN_COLUMNS}, {L"tblColPier", PLAN_COLUMNS}, {L"tblChengTai", PLAN_COLUMNS},
    {L"tblBeamSpan", PLAN_COLUMNS}, {L"tblCntBeam", PLAN_COLUMNS}, {L"tblCntBeamSlab", PLAN_COLUMNS},
    {L"tblBeamSeg2Cnt", PLAN_COLUMNS}, {L"tblZXBan", PLAN_COLUMNS}, {L"tblKZBan", PLAN_COLUMNS},
    {L"tblBanQu", PLAN_COLUMNS}, {L"tblRange", PLAN_COLUMNS}, {L"tblBanDaiBuQiangDraw", PLAN_COLUMNS},
    {L"tblFaBanRoom", PLAN_COLUMNS}, {L"tblRoomBuQiangDraw", PLAN_COLUMNS}, {L"tblGridAs", PLAN_COLUMNS},
    {L"tblDujiBeam", PLAN_COLUMNS},
};

std::vector<std::pair<std::wstring, wchar_t>> Columns(const wchar_t* spec) {
  std::vector<std::pair<std::wstring, wchar_t>> out;
  std::wistringstream in(spec);
  std::wstring word;
  while (in >> word) {
    const size_t colon = word.find(L':');
    out.emplace_back(word.substr(0, colon), colon == std::wstring::npos ? L'u' : word[colon + 1]);
  }
  return out;
}

const wchar_t* SqlType(wchar_t t) {
  switch (t) {
    case L'i': return L"INTEGER";
    case L'r': return L"REAL";
    case L't': return L"TEXT";
    case L'b': return L"BLOB";
    default: return L"";
  }
}

const SqlTableSpec* Find(ResultDbBuilder::Kind kind, const std::wstring& table) {
  for (const SqlTableSpec& t : ResultDbBuilder::Tables(kind))
    if (table == t.name) return &t;
  return nullptr;
}

}  // namespace

ResultDbBuilder::ResultDbBuilder(Kind kind) : m_kind(kind), m_stamp(kind == DrawingModel ? 20191019 : 20190129) {}

const std::vector<SqlTableSpec>& ResultDbBuilder::Tables(Kind kind) {
  return kind == Results ? kResultTables : kind == DrawingModel ? DrawingTables() : kPlanTables;
}

std::vector<std::wstring> ResultDbBuilder::ColumnNames(Kind kind, const std::wstring& table) {
  std::vector<std::wstring> names;
  if (const SqlTableSpec* t = Find(kind, table))
    for (const auto& c : Columns(t->columns)) names.push_back(c.first);
  return names;
}

void ResultDbBuilder::AddRow(const std::wstring& table, SqlRow row) { m_rows.emplace_back(table, std::move(row)); }

std::vector<unsigned char> ResultDbBuilder::IntBlob(const std::vector<int>& values) {
  std::vector<unsigned char> out(values.size() * 4);
  for (size_t i = 0; i < values.size(); ++i)
    for (int b = 0; b < 4; ++b) out[4 * i + b] = static_cast<unsigned char>((static_cast<uint32_t>(values[i]) >> (8 * b)) & 0xFF);
  return out;
}

std::vector<unsigned char> ResultDbBuilder::PointBlob(const std::vector<std::pair<double, double>>& points) {
  std::vector<unsigned char> out;
  for (const auto& p : points)
    for (double v : {p.first, p.second}) {
      uint64_t bits = 0;
      std::memcpy(&bits, &v, 8);
      for (int b = 0; b < 8; ++b) out.push_back(static_cast<unsigned char>((bits >> (8 * b)) & 0xFF));
    }
  return out;
}

bool ResultDbBuilder::Write(const std::wstring& path) const {
  try {
    vSqlDB db;
    db.open_v2(L"", VSQL_OPEN_READWRITE | VSQL_OPEN_CREATE, nullptr);
    for (const SqlTableSpec& t : Tables(m_kind)) {
      bool omitted = false;
      for (const std::wstring& o : m_omitted) omitted = omitted || o == t.name;
      if (omitted) continue;
      std::wstring sql = L"CREATE TABLE [" + std::wstring(t.name) + L"] (";
      bool first = true;
      for (const auto& c : Columns(t.columns)) {
        sql += (first ? L"[" : L", [") + c.first + L"] " + SqlType(c.second);
        first = false;
      }
      db.execDML((sql + L")").c_str());
    }
    std::vector<std::pair<std::wstring, SqlRow>> rows;
    if (m_kind == Results && m_stamp != 0) rows.push_back({L"tblAllCalPara", {1, m_stamp, std::wstring(L"sqlversion")}});
    if (m_kind == DrawingModel && m_stamp != 0) rows.push_back({L"tblCalPara", {1, m_stamp, std::wstring(L"sqlversion")}});
    if (m_kind == Plan && !m_planVersion.empty()) rows.push_back({L"tblProjectPara", {0, m_planVersion}});
    rows.insert(rows.end(), m_rows.begin(), m_rows.end());
    db.beginTransaction();
    for (const auto& [table, row] : rows) {
      bool omitted = false;
      for (const std::wstring& o : m_omitted) omitted = omitted || o == table;
      if (omitted) continue;  // rows of a table left out go with it
      const SqlTableSpec* spec = Find(m_kind, table);
      if (!spec || row.empty()) return false;
      std::wstring sql = L"INSERT INTO [" + table + L"] VALUES (";
      const size_t n = Columns(spec->columns).size();
      if (row.size() > n) return false;
      for (size_t i = 0; i < n; ++i) sql += i ? L", ?" : L"?";
      vSqlStatement st = db.compileStatement((sql + L")").c_str());
      for (size_t i = 0; i < n; ++i) {
        const int p = static_cast<int>(i) + 1;
        if (i >= row.size() || std::holds_alternative<std::monostate>(row[i])) st.bindNull(p);
        else if (const int* v = std::get_if<int>(&row[i])) st.bind(p, *v);
        else if (const double* d = std::get_if<double>(&row[i])) st.bind(p, *d);
        else if (const std::wstring* s = std::get_if<std::wstring>(&row[i])) st.bind(p, s->c_str());
        else {
          const auto& blob = std::get<std::vector<unsigned char>>(row[i]);
          st.bind(p, blob.data(), static_cast<int>(blob.size()));
        }
      }
      st.execDML();
    }
    db.commitTransaction();
    db.backup(path.c_str());
    db.close();
    return true;
  } catch (const vSqlException&) {
    return false;
  }
}

}  // namespace fixtures
