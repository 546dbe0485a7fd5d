// ClassCalData: the calculation model's members read from the model database.
#include "precalc/CalcModel.h"

#include "hostapi/VezaHost.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "precalc/CalcRowFields.h"
#include "winapi/WinUser.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"
#include "session/ModellerGlobals.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {

int Int(zorDAORecordset& rs, const wchar_t* column) { return static_cast<int>(DbLong(rs, column)); }
std::int16_t Short(zorDAORecordset& rs, const wchar_t* column) { return static_cast<std::int16_t>(DbLong(rs, column)); }
float Single(zorDAORecordset& rs, const wchar_t* column) { return static_cast<float>(DbDouble(rs, column)); }

// A failed read, an empty field and a null all give the same empty text, so a caller cannot tell
// them apart.
std::wstring Text(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  if (!rs.GetFieldValue(column, v)) return {};
  if (v.vt == VT_BSTR) return std::wstring(v.bstrVal ? v.bstrVal : L"");
  if (v.vt == VT_EMPTY || v.vt == VT_NULL) return {};
  wchar_t buf[64];
  if (v.vt == VT_R4 || v.vt == VT_R8)
    std::swprintf(buf, 64, L"%.15g", v.dblVal);
  else
    std::swprintf(buf, 64, L"%ld", static_cast<long>(DbLong(rs, column)));
  return buf;
}

// Opens a query on the recordset; false when it fails (the recordset stays closed).
bool OpenQuery(zorDAORecordset& rs, const wchar_t* format, const wchar_t* table) {
  // Closing first lets the readers share one recordset one after another, whatever state the
  // previous one left it in.
  if (rs.IsOpen()) rs.Close();
  CString sql;
  sql.Format(format, table);
  return rs.Open(dbOpenDynaset, sql) != FALSE;
}

// Runs the callback once per row with the row's 0-based position, then closes the recordset. A
// query that fails gives no calls at all, so counters and arrays keep what they had. The callback
// reads fields from the same recordset and must neither move nor close it. Returning early from it
// skips the row, but the position still advances, so a reader that packs its rows needs its own
// counter.
template <class F>
void ForEachRow(zorDAORecordset& rs, const wchar_t* table, F&& row, const wchar_t* format = L"select * from %s order by ID") {
  if (!OpenQuery(rs, format, table)) return;
  for (int i = 0; !rs.IsEOF(); rs.MoveNext(), ++i) row(i);
  rs.Close();
}

// The slot of index i, the array grown when a table holds more rows than its capacity.
template <class T>
T& Slot(std::vector<T>& v, int i) {
  // Growth at least doubles the array: with 100 entries, index 100 gives 200, not 101. The size is
  // therefore no row count, and loops must use the separate counters. A resize moves the entries,
  // so a reference from an earlier call on the same array must not be used after the next one.
  if (static_cast<std::size_t>(i) >= v.size()) v.resize(std::max<std::size_t>(static_cast<std::size_t>(i) + 1, 2 * v.size()));
  return v[static_cast<std::size_t>(i)];
}

// fk, amb, amd, fk_dd and HSoil_dd of 99999 (tested on the stored double) take the project's
// values (JcPara; Elev_InRoom for HSoil_dd).
float Bearing(zorDAORecordset& rs, const wchar_t* column, float project) {
  // The test runs before narrowing to float, because floats near 100000 lie 1/128 apart, which is
  // coarser than this window.
  const double v = DbDouble(rs, column);
  return v > 99998.999 && v < 99999.001 ? project : static_cast<float>(v);
}

// Works for each member type that has these seven fields (beams, footings, strips and caps use
// it). The project values come from g_CalPara, so ReadCalPara must have run before any reader that
// calls this.
template <class M>
void ReadBearing(zorDAORecordset& rs, M& m) {
  const FoundationJcPara& jc = g_CalPara.jc;
  m.padd = Single(rs, L"padd");
  m.fk = Bearing(rs, L"fk", jc.fk);
  m.amb = Bearing(rs, L"amb", jc.amb);
  m.amd = Bearing(rs, L"amd", jc.amd);
  m.fk_dd = Bearing(rs, L"fk_dd", jc.fk_dd);
  m.HSoil_dd = Bearing(rs, L"HSoil_dd", jc.Elev_InRoom);
}

// Serves both the free piles of ReadCalAppPile and the piles inside a cap definition, so the two
// stay read alike.
CalPile ReadPileRow(zorDAORecordset& rs) {
  CalPile p;
  calcrow::ReadPileValues(rs, p);
  return p;
}

// Replaces a definition id by the 1-based index of the first definition of that lid.
template <class D>
void Resolve(int& kind, const std::vector<D>& defs, int count) {
  // The scan stops at count because the array may be longer than the rows read. With lids 12, 7, 9
  // a kind of 7 becomes 2; a kind that matches no lid is left as it is. The result overwrites the
  // id, so a second run would take the index 2 for a lid: resolve once after each reading.
  for (int i = 0; i < count && i < static_cast<int>(defs.size()); ++i)
    if (defs[static_cast<std::size_t>(i)].lid == kind) {
      kind = i + 1;
      return;
    }
}

}  // namespace

// Loads the basic model in a fixed order. The version comes first since later readers branch on
// it, then the counts before the arrays are allocated, and the load choices before the loads they
// switch on. Only a database that cannot be opened gives false; a table whose query fails is
// passed over and the loading goes on.
bool ClassCalData::LoadCalModel(zorDAODatabase& db) {
  const CString path = g_CalWorkPathBuffer + L"Dravo_0.mdb";
  // A database that is already open is used as it is, and the path then matters only for the
  // message.
  if (!db.IsOpen() && !db.Open(path, L"", L"")) {
    CString text;
    text.Format(QGetLanguageCode() == 1 ? L"The model database %s cannot be opened!" : L"无法打开模型数据库 %s!",
                static_cast<const wchar_t*>(path));
    AfxMessageBox(text);
    return false;
  }
  // Nonzero selects the V2 readers, whose load tables have one row per load case, keyed by node or
  // line. Zero selects the readers that match load rows to members by their sequence. Both ways
  // fill the same node, grid line and load arrays.
  const int fromUpper = g_DataSource.IsNotLoadCombByJC();
  zorDAORecordset rs(&db);
  ReadCalVer(rs);
  ReadCalParaNums(rs);
  AllocCalGeometry();
  ReadCalPara(rs);
  ReadCalLoadZhuHe(rs);
  ReadCalLoadChose(rs);
  ReadCalNodes(rs);
  if (fromUpper != 0) {
    ReadCalGridLinesV2(rs, db);
    ReadCalNodeLoadsV2(rs, db);
  } else {
    ReadCalGridLines(rs, db);
    ReadCalNodeLoads(rs, db);
  }
  // The three additions must follow the readers above, which reset each load record they fill and
  // would wipe out anything added earlier. They accumulate, so running one twice on the same
  // records doubles its share.
  ReadCalLineExtraLoads(db);
  ReadCalNodeExtraLoads(db);
  AddCalTieBeamEndLoads();
  ReadCalDefColumn(rs);
  ReadCalAppColumn(rs);
  ReadCalDefZD(rs);
  // Needs both tables: the columns bring the pier ids, DEF_ZD the lids to look them up by.
  ResolveCalColumnPiers();
  ReadCalDefWall(rs);
  ReadCalAppWall(rs);
  return true;
}

void ClassCalData::ReadCalVer(zorDAORecordset& rs) {
  if (!OpenQuery(rs, L"select * from %s", L"Ver")) return;
  if (!rs.IsEOF()) {
    // Text that is empty or not a number parses to 0, which sends the later version tests down the
    // branch for low versions. A table without rows leaves the version, path and flags unchanged.
    g_CalDbVersion = static_cast<float>(std::wcstod(Text(rs, L"CreateVer").c_str(), nullptr));
    std::wstring path = Text(rs, L"strPath");
    if (path.size() >= static_cast<std::size_t>(kCalZivPathRoom)) path.resize(kCalZivPathRoom - 1);
    // A bare file name lies beside the model database.
    if (!path.empty() && path.find_first_of(L"\\/:") == std::wstring::npos)
      path = std::wstring(static_cast<const wchar_t*>(g_CalWorkPathBuffer)) + path;
    g_CalZivFilePath = path.c_str();
    g_nCalProjFlag = Int(rs, L"projflag");
    // The field count is checked first, so a table with five fields or fewer gives 0 and is never
    // asked for the column.
    g_nCalLoadFlag = rs.GetFieldCount() > 5 ? Int(rs, L"LoadFlag") : 0;
  }
  rs.Close();
}

// The leading :: calls the free function of the same name; without it the name would resolve to
// this member. The counts it returns replace the global ones that the later steps rely on.
void ClassCalData::ReadCalParaNums(zorDAORecordset& rs) {
  if (rs.IsOpen()) rs.Close();
  ParaNumsCounts counts;
  ::ReadCalParaNums(rs, &counts);
  g_nCalNodes = counts.nodes;
  g_nCalGridLines = counts.gridTotal();
  g_nCalJan = counts.njan;
  g_nCalAxes = counts.naxis;
  g_nCalColumns = counts.columns;
  g_nCalColumnSections = counts.columnSections;
  g_nCalWalls = counts.walls;
  g_nCalWallSections = counts.wallSections;
  // The marks are cleared first, so a version of 1.75 or lower ends with zeros and not with those
  // of the previous model. This is why ReadCalVer has to run earlier.
  g_nCalMarkSoilUse = g_nCalMarkWaterUse = g_nCalMarkSoilHave = g_nCalMarkWaterHave = 0;
  if (g_CalDbVersion > 1.75f) {
    g_nCalMarkSoilUse = g_UserCases.Mark_Soil_Use;
    g_nCalMarkWaterUse = g_UserCases.Mark_Water_Use;
    g_nCalMarkSoilHave = g_UserCases.Mark_Soil_Have;
    g_nCalMarkWaterHave = g_UserCases.Mark_Water_Have;
  }
}

// Fills the project values that ReadBearing puts in place of 99999, so it belongs before the
// readers of members.
void ClassCalData::ReadCalPara(zorDAORecordset& rs) {
  if (rs.IsOpen()) rs.Close();
  ReadCalParameters(rs, g_CalPara, CalParaMatch::Calculation);
}

// Four parallel arrays share the row position as node index. Member tables refer to it 0-based,
// and most readers here add 1, so node 0 of a table becomes 1 in the records.
void ClassCalData::ReadCalNodes(zorDAORecordset& rs) {
  ForEachRow(rs, L"node", [&](int i) {
    Slot(g_CalNodeXY, i) = {Single(rs, L"x"), Single(rs, L"y")};
    Slot(g_CalNodeZ, i) = Single(rs, L"z");
    Slot(g_CalNodeIdOld, i) = Int(rs, L"id_old");
    Slot(g_CalNodeJcAdd, i) = Int(rs, L"jcAdd");
  });
}

// Column and brace sections share one array, braces behind columns. The lambda holds n by
// reference, so the second pass continues where the first stopped. The count stored between the
// passes is the offset ReadCalAppColumn adds for braces, so the two calls cannot be swapped.
void ClassCalData::ReadCalDefColumn(zorDAORecordset& rs) {
  int n = 0;
  auto read = [&](int) {
    CalColumnSection& s = Slot(g_CalColumnSections, n);
    s.k = Short(rs, L"k");
    s.b = Short(rs, L"b");
    s.h = Short(rs, L"h");
    s.u = Short(rs, L"u");
    s.t = Short(rs, L"t");
    s.d = Short(rs, L"d");
    s.f = Short(rs, L"f");
    s.l = Short(rs, L"l");
    s.m = Short(rs, L"m");
    Slot(g_CalColumnSectionSizes, n) = {static_cast<float>(s.b), static_cast<float>(s.h)};
    ++n;
  };
  ForEachRow(rs, L"DEF_column", read);
  m_nColumnDefCount = n;
  ForEachRow(rs, L"DEF_brace", read);
}

// Columns and braces go into one array in the same way as their sections, with n running on across
// both tables. Node and definition numbers are stored 1-based.
void ClassCalData::ReadCalAppColumn(zorDAORecordset& rs) {
  int n = 0;
  ForEachRow(rs, L"app_column", [&](int) {
    CalColumn& c = Slot(g_CalColumns, n);
    c.node = static_cast<std::int16_t>(Int(rs, L"nj") + 1);
    c.def = static_cast<std::int16_t>(Int(rs, L"kind") + 1);
    c.ex = Short(rs, L"ex");
    c.ey = Short(rs, L"ey");
    // The cast cuts the angle to a whole number towards zero: 44.9 becomes 44.
    c.ang = static_cast<std::int16_t>(DbDouble(rs, L"ang"));
    const int pier = Int(rs, L"lZDKind");
    // Values of 100 and above are all stored as 99. What is kept here is still a definition id,
    // not an index, until ResolveCalColumnPiers replaces it.
    Slot(g_CalColumnPiers, n).pier = pier >= 100 ? 99 : pier;
    ++n;
  });
  ForEachRow(rs, L"app_brace", [&](int) {
    CalColumn& c = Slot(g_CalColumns, n);
    c.node = static_cast<std::int16_t>(Int(rs, L"nj") + 1);
    // With 4 column sections, a brace of kind 0 gets definition 5, the first entry behind the
    // columns.
    c.def = static_cast<std::int16_t>(Int(rs, L"kind") + 1 + m_nColumnDefCount);
    c.ex = Short(rs, L"ex");
    c.ey = Short(rs, L"ey");
    c.ang = static_cast<std::int16_t>(DbDouble(rs, L"ang"));
    // Called only for its growth: it keeps the pier array at least as long as the column array and
    // leaves the entry's value alone.
    Slot(g_CalColumnPiers, n);
    ++n;
  });
}

// Does not use ForEachRow, as it needs the field count before the first row and stops early at
// kCalPierDefs - 1 definitions. The count is reset before the query, so a failed one leaves no
// definitions.
void ClassCalData::ReadCalDefZD(zorDAORecordset& rs) {
  g_nCalPierDefs = 0;
  if (!OpenQuery(rs, L"select * from %s order by ID", L"DEF_ZD")) return;
  const bool hasKind = rs.GetFieldCount() > 6;
  for (; !rs.IsEOF() && g_nCalPierDefs < kCalPierDefs - 1; rs.MoveNext()) {
    CalPierDef& d = Slot(g_CalPierDefs, g_nCalPierDefs++);
    d.x = Int(rs, L"x");
    d.y = Int(rs, L"y");
    d.h = Int(rs, L"h");
    d.h1 = Int(rs, L"h1");
    d.lid = Int(rs, L"lid");
    d.kind = hasKind ? Int(rs, L"kind") : 0;
  }
  rs.Close();
}

void ClassCalData::ReadCalDefWall(zorDAORecordset& rs) {
  ForEachRow(rs, L"DEF_Wall", [&](int i) { Slot(g_CalWallThickness, i) = static_cast<float>(Int(rs, L"lW")); });
}

// A table with seven fields or fewer has its hole values set to 0. The wall's kind is a row
// position in DEF_Wall made 1-based by adding 1; it is not a lid and has no resolving step.
void ClassCalData::ReadCalAppWall(zorDAORecordset& rs) {
  if (!OpenQuery(rs, L"select * from %s order by ID", L"App_Wall")) return;
  const bool hasHoles = rs.GetFieldCount() > 7;
  for (int i = 0; !rs.IsEOF(); rs.MoveNext(), ++i) {
    CalWall& w = Slot(g_CalWalls, i);
    w = CalWall{};
    w.nbg = Int(rs, L"nbg") + 1;
    w.ned = Int(rs, L"ned") + 1;
    w.kind = Int(rs, L"kind") + 1;
    w.ec = Int(rs, L"ec");
    w.ngrid = Int(rs, L"ngrid") + 1;
    w.ndist_bg = hasHoles ? Int(rs, L"ndist_bg") : 0;
    w.nlen_hole = hasHoles ? Int(rs, L"nlen_hole") : 0;
  }
  rs.Close();
}

// Appends at the current count and does not reset it, so the count must be 0 before a fresh
// reading or the rows are added again. The same holds for the other readers that advance a global
// count without setting it first.
void ClassCalData::ReadCalDefLL(zorDAORecordset& rs) {
  ForEachRow(rs, L"DEF_LL", [&](int) {
    CalTieBeamDef& d = Slot(g_CalTieBeamDefs, g_nCalTieBeamDefs++);
    d.B = Int(rs, L"B");
    d.H = Int(rs, L"H");
    d.zj = Int(rs, L"zj");
    d.gj = Int(rs, L"gj");
    d.lid = Int(rs, L"lid");
  });
}

// Nodes and grid line become 1-based here, but kind stays the lid from the table.
// ResolveCalTieBeams must turn it into an index before AddCalTieBeamEndLoads can look up the
// section.
void ClassCalData::ReadCalAppLL(zorDAORecordset& rs) {
  ForEachRow(rs, L"App_LL", [&](int) {
    CalTieBeam& b = Slot(g_CalTieBeams, g_nCalTieBeams++);
    b.nbg = Int(rs, L"nbg") + 1;
    b.ned = Int(rs, L"ned") + 1;
    b.ngrid = Int(rs, L"ngrid") + 1;
    b.kind = Int(rs, L"kind");
    b.ec = Int(rs, L"ec");
    b.fMD = Single(rs, L"fMD");
    b.fML = Single(rs, L"fML");
    b.isBGAbs = Int(rs, L"isBGAbs");
    b.dBotElevat = Single(rs, L"dBotElevat");
    b.iHinge = Int(rs, L"iHinge");
  });
}

void ClassCalData::ReadCalDefFbeam(zorDAORecordset& rs) {
  ForEachRow(rs, L"DEF_fbeam", [&](int) {
    CalBeamDef& d = Slot(g_CalBeamDefs, g_nCalBeamDefs++);
    d.b = Int(rs, L"b");
    d.h = Int(rs, L"h");
    d.bb = Int(rs, L"bb");
    d.h1 = Int(rs, L"h1");
    d.h2 = Int(rs, L"h2");
    d.ec = Int(rs, L"ec");
    d.lid = Int(rs, L"lid");
  });
}

void ClassCalData::ReadCalAppFbeam(zorDAORecordset& rs) {
  ForEachRow(rs, L"App_fbeam", [&](int) {
    CalBeam& b = Slot(g_CalBeams, g_nCalBeams++);
    calcrow::ReadFBeamValues(rs, b);
    ReadBearing(rs, b);
    b.strY = Text(rs, L"strY");
  });
}

// The record is reset before its values are read, so steps the row does not have keep their
// defaults.
void ClassCalData::ReadCalDefDJ(zorDAORecordset& rs) {
  ForEachRow(rs, L"DEF_DJ", [&](int) {
    CalFootingDef& d = Slot(g_CalFootingDefs, g_nCalFootingDefs++);
    d = CalFootingDef{};
    d.kind = Int(rs, L"kind");
    d.n = Int(rs, L"n");
    d.ak = static_cast<float>(Int(rs, L"ak"));
    d.lid = Int(rs, L"lid");
    calcrow::ReadFootingDefValues(rs, d);
    // The step columns are numbered from 0: n = 2 reads s0, b0, h0, s1, b1 and h1. The arrays take
    // five steps while n is stored unchanged, so loops over them need both limits.
    for (int j = 0; j < d.n && j < 5; ++j) {
      wchar_t name[8];
      std::swprintf(name, 8, L"s%d", j);
      d.s[j] = Int(rs, name);
      std::swprintf(name, 8, L"b%d", j);
      d.b[j] = Int(rs, name);
      std::swprintf(name, 8, L"h%d", j);
      d.h[j] = Int(rs, name);
    }
  });
}

// Footings with a positive kind are numbered 1, 2, 3 in table order. The others keep the number
// their slot already had: kinds 5, 0, 7 give 1, the old value, 2.
void ClassCalData::ReadCalAppDJ(zorDAORecordset& rs) {
  g_nCalFootings = 0;
  int sequence = 0;
  ForEachRow(rs, L"app_DJ", [&](int) {
    CalFooting& f = Slot(g_CalFootings, g_nCalFootings++);
    // Saved before the reset on the next line, which would clear it.
    const int keep = f.sequence;
    f = CalFooting{};
    f.kind = Int(rs, L"kind");
    f.sequence = f.kind > 0 ? ++sequence : keep;
    f.ex = Single(rs, L"ex");
    f.ey = Single(rs, L"ey");
    f.ang = Single(rs, L"ang");
    f.isBGAbs = Int(rs, L"isBGAbs");
    f.dBotElevat = Single(rs, L"dBotElevat");
    ReadBearing(rs, f);
    f.nMarkCho = Int(rs, L"nMarkCho");
    f.node = Int(rs, L"nj") + 1;
    f.mark = 0;
  });
}

void ClassCalData::ReadCalDefTJ(zorDAORecordset& rs) {
  ForEachRow(rs, L"DEF_TJ", [&](int) {
    CalStripDef& d = Slot(g_CalStripDefs, g_nCalStripDefs++);
    calcrow::ReadStripDefSizes(rs, d);
    // Packs three widths into one number, each divided by 10 with the remainder dropped. For bw2 =
    // 600, wSpace = 200 and bw1 = 300 it is 6000000 + 2000 + 30 = 6002030. The parts stay apart
    // only while bw1 is below 1000 and wSpace below 10000.
    d.widthCode = 100000 * (Int(rs, L"bw2") / 10) + 100 * (Int(rs, L"wSpace") / 10) + Int(rs, L"bw1") / 10;
    d.lArea_b = Int(rs, L"lArea_b");
    d.lid = Int(rs, L"lid");
  });
}

// The kind remains a lid until ResolveCalStrips, which leaves kinds of 0 and below untouched.
void ClassCalData::ReadCalAppTJ(zorDAORecordset& rs) {
  ForEachRow(rs, L"app_TJ", [&](int) {
    CalStrip& s = Slot(g_CalStrips, g_nCalStrips++);
    s.kind = Int(rs, L"kind");
    s.EC = Int(rs, L"EC");
    s.nbg = Int(rs, L"nbg") + 1;
    s.ned = Int(rs, L"ned") + 1;
    s.ngrid = Int(rs, L"ngrid") + 1;
    s.isBGAbs = Int(rs, L"isBGAbs");
    s.dBotElevat = Single(rs, L"dBotElevat");
    ReadBearing(rs, s);
    s.nMarkCho = Int(rs, L"nMarkCho");
  });
}

void ClassCalData::ReadCalDefPile(zorDAORecordset& rs) {
  ForEachRow(rs, L"DEF_PILE", [&](int) {
    CalPileDef& d = Slot(g_CalPileDefs, g_nCalPileDefs++);
    calcrow::ReadPileDefValues(rs, d);
    d.lid = Int(rs, L"lid");
  });
}

// The query takes only rows with DaisFlag -1. Rows with a cap definition's flag are read by
// ReadCalDefDais and must not appear here as free piles too. Pile and length are stored in
// separate arrays under the same index.
void ClassCalData::ReadCalAppPile(zorDAORecordset& rs) {
  ForEachRow(
      rs, L"app_PILE",
      [&](int) {
        const int i = g_nCalPiles++;
        Slot(g_CalPiles, i) = ReadPileRow(rs);
        Slot(g_CalPileLengths, i) = Single(rs, L"idaispilelen");
      },
      L"select * from %s where DaisFlag = -1 order by ID");
}

// Builds each cap from its own row and from the rows of other tables that carry the same DaisFlag.
// A nonzero ns means an outline of points for each step, and ns = 0 means a circular cap with a
// diameter for each step. The reset keeps defaults wherever a sub-table has no rows.
void ClassCalData::ReadCalDefDais(zorDAORecordset& rs, zorDAODatabase& db) {
  ForEachRow(rs, L"DEF_dais", [&](int) {
    CalCapDef& d = Slot(g_CalCapDefs, g_nCalCapDefs++);
    d = CalCapDef{};
    d.lid = Int(rs, L"lid");
    d.ns = Int(rs, L"ns");
    d.means = Int(rs, L"means");
    // Both counts are limited to the array sizes, since later loops such as the one in
    // ResolveCalCapPiles index by them.
    d.nstep = std::clamp(Int(rs, L"nstep"), 0, kCalCapSteps);
    d.npile = std::clamp(Int(rs, L"npile"), 0, kCalCapPiles);
    d.ecx = Int(rs, L"ecx");
    d.ecy = Int(rs, L"ecy");
    const long flag = DbLong(rs, L"DaisFlag");
    // A recordset of its own, because rs must stay on the current cap. It is reused for each
    // sub-table and closed after each loop, ready for the next Open.
    zorDAORecordset sub(&db);
    CString sql;
    sql.Format(L"select * from %s where DaisFlag = %ld order by ID", L"dais_stepH", flag);
    if (sub.Open(dbOpenDynaset, sql)) {
      for (int j = 0; !sub.IsEOF() && j < kCalCapSteps; sub.MoveNext(), ++j) d.H[j] = Int(sub, L"H");
      sub.Close();
    }
    sql.Format(L"select * from %s where DaisFlag = %ld order by ID", L"app_Pile", flag);
    if (sub.Open(dbOpenDynaset, sql)) {
      for (int j = 0; !sub.IsEOF() && j < kCalCapPiles; sub.MoveNext(), ++j) d.pile[j] = ReadPileRow(sub);
      sub.Close();
    }
    if (d.ns != 0) {
      const int points = std::min(d.OutlinePoints(), kCalCapVertices);
      // Steps are numbered from 0 in dais_pt. If the query for one step fails, only that step's
      // outline keeps its defaults.
      for (int j = 0; j < d.nstep; ++j) {
        sql.Format(L"select * from %s where DaisFlag = %ld and nstep = %ld order by ID", L"dais_pt", flag,
                   static_cast<long>(j));
        if (!sub.Open(dbOpenDynaset, sql)) continue;
        for (int k = 0; !sub.IsEOF() && k < std::max(points, kCalCapVertices); sub.MoveNext(), ++k) {
          d.x[j][k] = Single(sub, L"x");
          d.y[j][k] = Single(sub, L"y");
        }
        sub.Close();
      }
    } else {
      sql.Format(L"select * from %s where DaisFlag = %ld order by ID", L"dais_Cir", flag);
      if (sub.Open(dbOpenDynaset, sql)) {
        for (int j = 0; !sub.IsEOF() && j < kCalCapSteps; sub.MoveNext(), ++j) d.D[j] = Single(sub, L"D");
        sub.Close();
      }
    }
  });
}

// The pile length goes to a parallel array under the cap's index, and kind stays a lid until
// ResolveCalCaps.
void ClassCalData::ReadCalAppDais(zorDAORecordset& rs) {
  ForEachRow(
      rs, L"app_dais",
      [&](int) {
        const int i = g_nCalCaps++;
        CalCap& c = Slot(g_CalCaps, i);
        c.kind = Int(rs, L"kind");
        c.node = Int(rs, L"nj") + 1;
        c.ex = Single(rs, L"ex");
        c.ey = Single(rs, L"ey");
        c.ang = Single(rs, L"ang");
        c.isBGAbs = Int(rs, L"isBGAbs");
        c.dBotElevat = Single(rs, L"dBotElevat");
        ReadBearing(rs, c);
        c.nMarkCho = Int(rs, L"nMarkCho");
        Slot(g_CalCapPileLengths, i) = Single(rs, L"idaispilelen");
      },
      L"select * from %s  order by ID");
}

void ClassCalData::ReadCalHouJiaoDai(zorDAORecordset& rs) {
  ForEachRow(rs, L"HouJiaoDai", [&](int) {
    CalPostCastStrip& s = Slot(g_CalPostCastStrips, g_nCalPostCastStrips++);
    s.nn = Int(rs, L"nn");
    s.xx = Single(rs, L"xx");
    s.yy = Single(rs, L"yy");
    s.ww = Int(rs, L"ww");
    s.lid = Int(rs, L"lid");
  });
}

// Refills the pier array as a packed list, no longer parallel to the columns as ReadCalAppColumn
// leaves it. Each row is written at the current count, which advances only for kinds 0 to 97, so a
// rejected row is overwritten by the next. Kinds 3, -1, 0 give two entries with piers 4 and 1.
// Entries past the count are not valid.
void ClassCalData::ReadCalColumnPiers(zorDAORecordset& rs) {
  g_nCalColumnPiers = 0;
  ForEachRow(rs, L"app_column", [&](int) {
    const int kind = Int(rs, L"lZDKind");
    CalColumnPier& p = Slot(g_CalColumnPiers, g_nCalColumnPiers);
    p.pier = kind + 1;
    p.node = Int(rs, L"nj") + 1;
    if (kind >= 0 && kind <= 97) ++g_nCalColumnPiers;
  });
}

// Collects the raw 0-based grid lines, leaving out rows with an end node of -1. Words 3 and 5 are
// not set. The vector grows but is never shortened, so its size equals the number of lines only if
// it was empty on entry.
void ClassCalData::ReadCalGridLineRecords(zorDAORecordset& rs, std::vector<ImportGridLineRecord>& records) {
  std::size_t n = 0;
  ForEachRow(rs, L"iwag", [&](int) {
    const int nbg = Int(rs, L"nbg"), ned = Int(rs, L"ned");
    if (nbg == -1 || ned == -1) return;
    if (n >= records.size()) records.resize(n + 1);
    int* w = records[n++].words;
    w[0] = nbg;
    w[1] = ned;
    w[2] = Int(rs, L"ngrid");
    w[4] = Int(rs, L"id_old");
    w[6] = Int(rs, L"jcAdd");
    w[7] = Int(rs, L"lIDDefY_L");
    w[8] = Int(rs, L"lIDDefY_R");
    w[9] = Int(rs, L"lIDRaft");
  });
}

// Runs after both the caps and their definitions are read; the same applies to each of the
// following resolvers with its own pair of tables.
void ClassCalData::ResolveCalCaps() {
  for (int i = 0; i < g_nCalCaps; ++i) Resolve(g_CalCaps[static_cast<std::size_t>(i)].kind, g_CalCapDefs, g_nCalCapDefs);
}

// Cap definitions hold their own pile copies, which ResolveCalPiles does not reach.
void ClassCalData::ResolveCalCapPiles() {
  for (int i = 0; i < g_nCalCapDefs; ++i) {
    CalCapDef& d = g_CalCapDefs[static_cast<std::size_t>(i)];
    for (int j = 0; j < d.npile && j < kCalCapPiles; ++j) Resolve(d.pile[j].kind, g_CalPileDefs, g_nCalPileDefs);
  }
}

void ClassCalData::ResolveCalFootings() {
  for (int i = 0; i < g_nCalFootings; ++i) {
    CalFooting& f = g_CalFootings[static_cast<std::size_t>(i)];
    // Kinds of 0 and below are no definition ids here and pass through unchanged.
    if (f.kind > 0) Resolve(f.kind, g_CalFootingDefs, g_nCalFootingDefs);
  }
}

void ClassCalData::ResolveCalTieBeams() {
  for (int i = 0; i < g_nCalTieBeams; ++i)
    Resolve(g_CalTieBeams[static_cast<std::size_t>(i)].kind, g_CalTieBeamDefs, g_nCalTieBeamDefs);
}

void ClassCalData::ResolveCalPiles() {
  for (int i = 0; i < g_nCalPiles; ++i) Resolve(g_CalPiles[static_cast<std::size_t>(i)].kind, g_CalPileDefs, g_nCalPileDefs);
}

void ClassCalData::ResolveCalStrips() {
  for (int i = 0; i < g_nCalStrips; ++i) {
    CalStrip& s = g_CalStrips[static_cast<std::size_t>(i)];
    if (s.kind > 0) Resolve(s.kind, g_CalStripDefs, g_nCalStripDefs);
  }
}

void ClassCalData::ResolveCalColumnPiers() {
  // The column count comes from the parameter table and the array from the rows read, so the
  // smaller one limits the loop.
  const int n = std::min(g_nCalColumns, static_cast<int>(g_CalColumnPiers.size()));
  for (int i = 0; i < n; ++i) Resolve(g_CalColumnPiers[static_cast<std::size_t>(i)].pier, g_CalPierDefs, g_nCalPierDefs);
}

void ClassCalData::ResolveCalBeams() {
  for (int i = 0; i < g_nCalBeams; ++i) Resolve(g_CalBeams[static_cast<std::size_t>(i)].kind, g_CalBeamDefs, g_nCalBeamDefs);
}
