#include "dao/ColumnRanges.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cwchar>
#include <initializer_list>
#include <utility>

#include "dao/DbRows.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "winapi/TextCodec.h"

namespace dbrows {
namespace {

// Lengths in mm but for levels (m) and pile lengths (m); loads per area kN/m²; capacities kN; unit weights
// kN/m³. A member's embedment and cover columns hold 99999 where it takes the parameters' value. Where a
// meaning sets no closer limit the range is what a building can hold: sizes not negative and at most
// 100 m, plan positions and offsets within 100 km, line loads within 10⁸ kN/m, angles within ten turns
// (degrees or radians), stiffnesses not negative.
constexpr double kSize = 100000, kPlan = 1e8, kLoad = 1e8, kTurns = 3600, kLevel = 500, kKept = 100000;

std::vector<ColumnRange> MakeRanges() {
  std::vector<ColumnRange> r = {
      // The thickened zone dialog's H reaches 100000 mm; a zone's thickness change may be negative.
      {L"RaftSlab", L"thick", -100000, 100000, L"mm"},
      {L"RaftSlab", L"BotElevat", -500, 500, L"m"},
      // The placement dialogs' loads reach 99999999 kN/m².
      {L"RaftSlab", L"padd", -1e8, 1e8, L"kN/m²"},
      {L"RaftSlab", L"FLD", -1e8, 1e8, L"kN/m²"},
      {L"RaftSlab", L"FLL", -1e8, 1e8, L"kN/m²"},
      {L"DEF_column", L"b", 0, 20000, L"mm"},
      {L"DEF_column", L"h", 0, 20000, L"mm"},
      {L"DEF_wall", L"lW", 0, 5000, L"mm"},
      {L"app_wall", L"ec", -5000, 5000, L"mm"},
      {L"DEF_PILE", L"B", 0, 10000, L"mm"},
      {L"DEF_PILE", L"F0", 0, 1e6, L"kN"},
      {L"DEF_PILE", L"F1", 0, 1e6, L"kN"},
      {L"DEF_PILE", L"F2", 0, 1e6, L"kN"},
      {L"DEF_PILE", L"weight", 0, 100, L"kN/m³"},
      {L"app_Pile", L"idaispilelen", 0, 300, L"m"},
      {L"app_dais", L"idaispilelen", 0, 300, L"m"},
      {L"RaftSlab", L"padd_os", -1e8, 1e8, L"kN/m²"},
      // A thickened zone stores -9999 in these for "the raft's".
      {L"RaftSlab", L"RfLoad", 0, 1000, L"kN/m²", -9999},
      {L"RaftSlab", L"RfGrade", 0, 10, L"", -9999},
      {L"RaftSlab", L"EndH", -kSize, kSize, L"mm"},
      {L"RaftSlab", L"baseZ", -kLevel, kLevel, L"m"},
      {L"Points_Load", L"fLiveLoad_Blp", 0, 10, L""},
      {L"dais_Cir", L"D", 0, kSize, L"mm"},
      {L"dais_stepH", L"H", 0, kSize, L"mm"},
      {L"DEF_fwall", L"lW", 0, 5000, L"mm"},
  };
  auto add = [&r](const wchar_t* table, std::initializer_list<const wchar_t*> columns, double lo, double hi,
                  const wchar_t* unit) {
    for (const wchar_t* c : columns) r.push_back({table, c, lo, hi, unit});
  };
  // Sections and member sizes.
  add(L"DEF_column", {L"u", L"t", L"d", L"f", L"l", L"p", L"b1", L"bb", L"hh"}, 0, kSize, L"mm");
  add(L"DEF_brace", {L"b", L"h", L"u", L"t", L"d", L"f", L"l", L"p", L"b1", L"bb", L"hh"}, 0, kSize, L"mm");
  // A footing's or strip's step of no area or height (0 or less) is refused by its own check, by number.
  add(L"DEF_DJ", {L"s0", L"s1", L"s2", L"s3", L"s4", L"b0", L"b1", L"b2", L"b3", L"b4", L"h0", L"h1", L"h2", L"h3",
                  L"h4"},
      -kSize, kSize, L"mm");
  add(L"DEF_DJ", {L"lBeamB1", L"lBeamB2", L"lBeamH1", L"lBeamH2", L"lDis1", L"lDis2"}, 0, kSize, L"mm");
  add(L"DEF_DJ", {L"ecx", L"ecy"}, -kSize, kSize, L"mm");
  add(L"DEF_DJ", {L"n"}, 0, 5, L"");
  // Kinds and modes by their lists: footing kinds 0-9, a region's level (-1 waterproof slab, 0 raft, 1 and
  // 2 thickened zones, 3 pits) and direction (1 down, 2 up), the bottom elevation's reference 0-3.
  add(L"DEF_DJ", {L"kind"}, 0, 9, L"");
  add(L"RaftSlab", {L"nCeng"}, -1, 3, L"");
  add(L"RaftSlab", {L"nDire"}, 0, 2, L"");
  add(L"RaftSlab", {L"nMainRaftId"}, -2, 2147483647, L"");
  for (const wchar_t* t : {L"app_DJ", L"app_LL", L"app_dais", L"app_fbeam", L"app_tj", L"RaftSlab"}) add(t, {L"isBGAbs"}, 0, 3, L"");
  add(L"DEF_dais", {L"ecx", L"ecy"}, -kSize, kSize, L"mm");
  add(L"DEF_LL", {L"B", L"H"}, 0, kSize, L"mm");
  add(L"DEF_QL", {L"B", L"H"}, 0, kSize, L"mm");
  add(L"DEF_RaftY", {L"B", L"H"}, 0, kSize, L"mm");
  add(L"DEF_fbeam", {L"b", L"h", L"bb", L"h1", L"h2"}, 0, 999999, L"mm");  // the definition dialog's limit
  add(L"DEF_fbeam", {L"ec"}, -kSize, kSize, L"mm");
  add(L"DEF_TJ", {L"b", L"h"}, -kSize, kSize, L"mm");
  add(L"DEF_TJ", {L"b1", L"h1", L"WLb", L"WLh", L"BTop4", L"HAll", L"BTop6", L"HEndL", L"HEndR", L"bw1", L"bw2", L"wSpace"},
      0, kSize, L"mm");
  add(L"DEF_TJ", {L"ec"}, -kSize, kSize, L"mm");
  add(L"DEF_PILE", {L"H", L"topd", L"w", L"r2", L"toph_u", L"toph_m", L"toph_b"}, 0, kSize, L"mm");
  add(L"DEF_ZD", {L"x", L"y", L"h", L"h1"}, 0, kSize, L"mm");
  add(L"RaftYInfo", {L"B", L"H"}, 0, kSize, L"mm");
  add(L"RaftSlab", {L"lOutB", L"lBotH"}, 0, kSize, L"mm");
  // Offsets and eccentricities of placed members.
  add(L"app_DJ", {L"ex", L"ey", L"ex2", L"ey2"}, -kPlan, kPlan, L"mm");
  add(L"app_column", {L"ex", L"ey", L"zd_ec"}, -kPlan, kPlan, L"mm");
  add(L"app_dais", {L"ex", L"ey"}, -kPlan, kPlan, L"mm");
  add(L"app_brace", {L"ex1", L"ey1", L"ez1", L"ex2", L"ey2", L"ez2", L"ex", L"ey"}, -kPlan, kPlan, L"mm");
  for (const wchar_t* t : {L"app_LL", L"app_QL", L"app_fbeam", L"app_tj", L"app_fwall"}) add(t, {L"ec"}, -kSize, kSize, L"mm");
  add(L"app_fbeam", {L"fl_njl", L"fl_njr"}, -kSize, kSize, L"mm");
  // Angles.
  // (A column's and a load point's angle, the members' fak, ηb and ηd and every load the analysis's
  // reader takes within its own limits: ±360°, not negative, ±10⁸.)
  for (const wchar_t* t : {L"app_dais", L"app_Pile", L"app_brace"}) add(t, {L"ang"}, -kTurns, kTurns, L"");
  add(L"app_DJ", {L"ang", L"ang2"}, -kTurns, kTurns, L"");
  r.push_back({L"RaftSlab", L"RebarAngle", -kTurns, kTurns, L"", -9999});
  // Base elevations (m) and the members' embedment and soil cover (m) and cover weight (kN/m²); 99999:
  // the parameters'.
  for (const wchar_t* t : {L"app_DJ", L"app_LL", L"app_dais", L"app_fbeam", L"app_tj"}) add(t, {L"dBotElevat"}, -kLevel, kLevel, L"m");
  for (const wchar_t* t : {L"app_DJ", L"app_dais", L"app_fbeam", L"app_column"}) add(t, {L"baseZ"}, -kLevel, kLevel, L"m");
  for (const wchar_t* t : {L"app_DJ", L"app_dais", L"app_fbeam", L"app_tj"}) {
    add(t, {L"fk_dd", L"hsoil_dd"}, -kLevel, kKept, L"m");
    add(t, {L"padd"}, -kLoad, kLoad, L"kN/m²");
  }
  // Plan positions and lengths of points, lines and arcs (mm).
  add(L"node", {L"X", L"Y"}, -kPlan, kPlan, L"mm");
  add(L"node", {L"Z"}, -kPlan, kPlan, L"");
  add(L"app_Pile", {L"x", L"y", L"z"}, -kPlan, kPlan, L"");
  add(L"dais_pt", {L"x", L"y", L"z"}, -kPlan, kPlan, L"");
  add(L"RaftCornerPoint", {L"ptx", L"pty", L"cx", L"cy"}, -kPlan, kPlan, L"mm");
  add(L"RaftCornerPoint", {L"rad"}, 0, kPlan, L"mm");
  add(L"RaftYInfo", {L"x1", L"y1", L"z1", L"x2", L"y2", L"z2", L"dOffsetL"}, -kPlan, kPlan, L"");
  for (const wchar_t* t : {L"AssistLine", L"HouJiaoDai"}) add(t, {L"xx", L"yy"}, -kPlan, kPlan, L"mm");
  add(L"HouJiaoDai", {L"ww"}, 0, kSize, L"mm");
  for (const wchar_t* t : {L"Load_Line", L"Load_ZiDingYi_Line", L"LoadV2_Line_Show"})
    add(t, {L"bgx", L"bgy", L"edx", L"edy"}, -kPlan, kPlan, L"mm");
  for (const wchar_t* t : {L"Load_Arc", L"Load_ZiDingYi_Arc", L"LoadV2_Arc_Show"}) {
    add(t, {L"cenx", L"ceny"}, -kPlan, kPlan, L"mm");
    add(t, {L"rad"}, 0, kPlan, L"mm");
    add(t, {L"bga", L"eda"}, -kTurns, kTurns, L"");
  }
  // Heights of members above the base.
  for (const wchar_t* t : {L"app_column", L"app_wall", L"app_fwall", L"app_QL"}) add(t, {L"hgh"}, -kPlan, kPlan, L"");
  add(L"app_column", {L"ez"}, -kPlan, kPlan, L"");
  for (const wchar_t* t : {L"app_wall", L"app_fwall"}) add(t, {L"ez"}, -kPlan, kPlan, L"");
  // Pile stiffness and the horizontal coefficient.
  add(L"app_Pile", {L"fKn", L"fKm", L"fALFQ"}, 0, 1e12, L"");
  // Line loads of tie beams, kN/m.
  add(L"app_LL", {L"fMD", L"fML"}, -kLoad, kLoad, L"kN/m");
  static const std::vector<std::wstring> names = [] {
    std::vector<std::wstring> n;
    for (int k = 0; k <= 37; ++k) {
      n.push_back(L"XiShu_1_" + std::to_wstring(k));
      n.push_back(L"XiShu_2_" + std::to_wstring(k));
    }
    return n;
  }();
  // The combination factors of the cases, "XiShu_1_k" and "XiShu_2_k".
  for (const std::wstring& n : names) r.push_back({L"LoadZhuHe", n.c_str(), -100, 100, L""});
  return r;
}

// The readers' joins: nodes and grid lines by their position, definitions and rafts by their number.
std::vector<ColumnReference> MakeReferences() {
  std::vector<ColumnReference> r = {
      {L"iwag", L"nbg", L"node", nullptr, L""},
      {L"iwag", L"ned", L"node", nullptr, L""},
      {L"iwag", L"ngrid", L"node", nullptr, L"", -1},  // an arc's centre; -1 a straight line
      {L"Points_Load", L"lIndex", L"node", nullptr, L""},
      {L"LoadsFuJia_Point", L"lID", L"node", nullptr, L""},
      {L"LoadsFuJia_Line", L"lID", L"iwag", nullptr, L""},
      {L"app_column", L"nj", L"node", nullptr, L""},
      {L"app_column", L"kind", L"DEF_column", L"lID", L""},
      {L"app_brace", L"nj", L"node", nullptr, L""},
      {L"app_dais", L"nj", L"node", nullptr, L""},
      {L"app_dais", L"kind", L"DEF_dais", L"lID", L""},
      // A footing's further node is a row of kind -(s + 1); one of kind 0 has no definition and is not read.
      {L"app_DJ", L"nj", L"node", nullptr, L"kind <> 0"},
      {L"app_DJ", L"kind", L"DEF_DJ", L"lID", L"kind > 0"},
      {L"app_Pile", L"kind", L"DEF_PILE", L"lID", L"DaisFlag = -1"},
      {L"RaftCornerPoint", L"RaftID", L"RaftSlab", L"lID", L""},
      // -1 a main raft, -2 a waterproof slab (ranged with the columns).
      {L"RaftSlab", L"nMainRaftId", L"RaftSlab", L"lID", L"nMainRaftId >= 0"},
      {L"HouJiaoDai", L"lID", L"RaftSlab", L"lID", L""},
  };
  // Members on grid lines; a strip footing's further grid line is a row of kind -(g + 1).
  const std::pair<const wchar_t*, const wchar_t*> lines[] = {
      {L"app_wall", L"DEF_wall"}, {L"app_fwall", L"DEF_fwall"}, {L"app_fbeam", L"DEF_fbeam"}, {L"app_LL", L"DEF_LL"},
      {L"app_tj", L"DEF_TJ"}};
  for (const auto& [table, defs] : lines) {
    const bool strip = std::wcscmp(table, L"app_tj") == 0;
    r.push_back({table, L"nbg", L"node", nullptr, strip ? L"kind > 0" : L""});
    r.push_back({table, L"ned", L"node", nullptr, strip ? L"kind > 0" : L""});
    r.push_back({table, L"ngrid", L"iwag", nullptr, L""});
    r.push_back({table, L"kind", defs, L"lID", strip ? L"kind > 0" : L""});
  }
  return r;
}

std::string Quoted(const wchar_t* name) { return "\"" + WideToUtf8(name) + "\""; }

CString Figure(double v) {
  CString s;
  s.Format(L"%.15g", v);
  return s;
}

}  // namespace

const std::vector<ColumnReference>& ModelColumnReferences() {
  static const std::vector<ColumnReference> references = MakeReferences();
  return references;
}

const std::vector<ColumnRange>& ModelColumnRanges() {
  static const std::vector<ColumnRange> ranges = MakeRanges();
  return ranges;
}

namespace {

CString OutOfRangeText(const ColumnRange& r, long id, double v, RangeUse use) {
  const CString unit = r.unit[0] != 0 ? CString(L" ") + r.unit : CString();
  CString what;
  what.Format(InLanguage(L"=%s不在%s至%s%s之间，%s", L"= %s is outside %s to %s%s: %s"), Figure(v).GetString(),
              Figure(r.lo).GetString(), Figure(r.hi).GetString(), unit.GetString(), RefusedFor(use));
  return CellText(r.table, id, r.column, what);
}

// The first row in ID order whose number lies outside one column's range, by a query of its own.
bool FirstOutOfRange(sqlite3* h, const ColumnRange& r, CString& text, RangeUse use) {
  const std::string c = Quoted(r.column);
  // Numbers only: an empty cell or a text is the readers' to name; an infinite real is beyond either end.
  const std::string sql = "select ID, " + c + " from " + Quoted(r.table) + " where typeof(" + c +
                          ") in ('integer', 'real') and (" + c + " < ?1 or " + c + " > ?2) and coalesce(" + c +
                          " = ?3, 0) = 0 order by ID limit 1";
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    return false;
  }
  sqlite3_bind_double(st, 1, r.lo);
  sqlite3_bind_double(st, 2, r.hi);
  if (!std::isnan(r.mark)) sqlite3_bind_double(st, 3, r.mark);  // else NULL: no mark
  bool found = false;
  if (sqlite3_step(st) == SQLITE_ROW) {
    text = OutOfRangeText(r, static_cast<long>(sqlite3_column_int64(st, 0)), sqlite3_column_double(st, 1), use);
    found = true;
  }
  sqlite3_finalize(st);
  return found;
}

// The cell's number lies outside [lo, hi] as SQLite compares it with a bound real.
bool Outside(sqlite3_stmt* st, int col, const ColumnRange& r, double& v) {
  const int type = sqlite3_column_type(st, col);
  if (type == SQLITE_INTEGER) {
    const sqlite3_int64 i = sqlite3_column_int64(st, col);
    v = static_cast<double>(i);
    if (v == r.mark) return false;
    return static_cast<long double>(i) < static_cast<long double>(r.lo) ||
           static_cast<long double>(i) > static_cast<long double>(r.hi);
  }
  if (type != SQLITE_FLOAT) return false;
  v = sqlite3_column_double(st, col);
  return v != r.mark && (v < r.lo || v > r.hi);
}

// The columns of a table, lower-cased (SQLite's names compare without case); empty for a table the file lacks.
std::vector<std::string> TableColumns(sqlite3* h, const wchar_t* table) {
  std::vector<std::string> cols;
  sqlite3_stmt* st = nullptr;
  const std::string name = WideToUtf8(table);
  if (sqlite3_prepare_v2(h, "select lower(name) from pragma_table_info(?1)", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW) cols.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  return cols;
}

std::string Lower(const wchar_t* name) {
  std::string s = WideToUtf8(name);
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

}  // namespace

std::vector<CString> CellsOutOfRange(zorDAODatabase& db, RangeUse use) {
  std::vector<CString> found;
  if (!db.IsOpen()) return found;
  sqlite3* h = db.Handle();
  const std::vector<ColumnRange>& ranges = ModelColumnRanges();
  // One pass over each table for all its ranged columns; the refusals in the ranges' order.
  std::vector<CString> text(ranges.size());
  std::vector<char> hit(ranges.size(), 0), done(ranges.size(), 0);
  // All in one read transaction where none is open, so the file is locked and checked once.
  const bool own = sqlite3_get_autocommit(h) != 0 && sqlite3_exec(h, "begin", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (size_t first = 0; first < ranges.size(); ++first) {
    if (done[first]) continue;
    const std::vector<std::string> present = TableColumns(h, ranges[first].table);
    std::vector<size_t> cols;
    for (size_t i = first; i < ranges.size(); ++i)
      if (!done[i] && std::wcscmp(ranges[i].table, ranges[first].table) == 0) {
        done[i] = 1;
        if (std::find(present.begin(), present.end(), Lower(ranges[i].column)) != present.end()) cols.push_back(i);
      }
    if (cols.empty()) continue;
    std::string sql = "select ID";
    for (size_t i : cols) sql += ", " + Quoted(ranges[i].column);
    sql += " from " + Quoted(ranges[first].table) + " order by ID";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st);
      for (size_t i : cols) hit[i] = FirstOutOfRange(h, ranges[i], text[i], use) ? 1 : 0;
      continue;
    }
    size_t left = cols.size();
    while (left > 0 && sqlite3_step(st) == SQLITE_ROW)
      for (size_t k = 0; k < cols.size(); ++k) {
        const size_t i = cols[k];
        double v = 0.0;
        if (hit[i] || !Outside(st, static_cast<int>(k) + 1, ranges[i], v)) continue;
        text[i] = OutOfRangeText(ranges[i], static_cast<long>(sqlite3_column_int64(st, 0)), v, use);
        hit[i] = 1;
        --left;
      }
    sqlite3_finalize(st);
  }
  if (own) sqlite3_exec(h, "commit", nullptr, nullptr, nullptr);
  for (size_t i = 0; i < ranges.size(); ++i)
    if (hit[i]) found.push_back(text[i]);
  return found;
}

std::vector<CString> BrokenReferences(zorDAODatabase& db, RangeUse use) {
  std::vector<CString> found;
  if (!db.IsOpen()) return found;
  sqlite3* h = db.Handle();
  const bool own = sqlite3_get_autocommit(h) != 0 && sqlite3_exec(h, "begin", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (const ColumnReference& r : ModelColumnReferences()) {
    const std::vector<std::string> present = TableColumns(h, r.table), targets = TableColumns(h, r.target);
    auto has = [](const std::vector<std::string>& cols, const wchar_t* c) {
      return std::find(cols.begin(), cols.end(), Lower(c)) != cols.end();
    };
    if (!has(present, r.column) || targets.empty() || (r.targetColumn != nullptr && !has(targets, r.targetColumn)))
      continue;
    const std::string c = Quoted(r.column), target = Quoted(r.target);
    // Numbers only: an empty cell or a text is the readers' to name.
    std::string sql = "select ID, " + c + ", (select count(*) from " + target + ") from " + Quoted(r.table) +
                      " where typeof(" + c + ") in ('integer', 'real') and coalesce(" + c + " = ?1, 0) = 0";
    if (r.where[0] != 0) sql += " and (" + WideToUtf8(r.where) + ")";
    if (r.targetColumn == nullptr)
      sql += " and (" + c + " < 0 or " + c + " >= (select count(*) from " + target + ") or " + c + " <> cast(" + c +
             " as integer))";
    else
      sql += " and " + c + " not in (select " + Quoted(r.targetColumn) + " from " + target + " where " +
             Quoted(r.targetColumn) + " is not null)";
    sql += " order by ID limit 1";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
      if (!std::isnan(r.none)) sqlite3_bind_double(st, 1, r.none);
      if (sqlite3_step(st) == SQLITE_ROW) {
        const long id = static_cast<long>(sqlite3_column_int64(st, 0));
        const CString v = Figure(sqlite3_column_double(st, 1));
        const long long rows = sqlite3_column_int64(st, 2);
        CString what;
        if (r.targetColumn != nullptr)
          what.Format(InLanguage(L"=%s不是表\"%s\"中任何一行的\"%s\"，%s", L"= %s names no row of table \"%s\" by \"%s\": %s"),
                      v.GetString(), r.target, r.targetColumn, RefusedFor(use));
        else if (rows == 0)
          what.Format(InLanguage(L"=%s不是表\"%s\"的行号(该表没有行)，%s", L"= %s is no row of table \"%s\" (it has no rows): %s"),
                      v.GetString(), r.target, RefusedFor(use));
        else
          what.Format(InLanguage(L"=%s不是表\"%s\"的行号(按ID顺序0至%lld)，%s",
                                 L"= %s is no row of table \"%s\" (0 to %lld in ID order): %s"),
                      v.GetString(), r.target, rows - 1, RefusedFor(use));
        found.push_back(CellText(r.table, id, r.column, what));
      }
    }
    sqlite3_finalize(st);
  }
  if (own) sqlite3_exec(h, "commit", nullptr, nullptr, nullptr);
  return found;
}

CString FirstValueOutOfRange(zorDAODatabase& db, RangeUse use) {
  if (!db.IsOpen()) return CString();
  CString fault;
  {
    zorDAORecordset rs(&db);
    rs.LeaveReportsToCaller();
    if (rs.Open(dbOpenDynaset, L"select * from CalPara order by ID")) {
      auto text = [&rs](const wchar_t* column) {
        COleVariant v;
        return rs.GetFieldValue(column, v) && v.vt != VT_NULL && v.vt != VT_EMPTY ? v.ToString() : CString();
      };
      for (; fault.IsEmpty() && !rs.IsEOF(); rs.MoveNext()) {
        CString reason;
        if (CalParaValueWithin(text(L"strSecName"), text(L"strName"), text(L"strValue"), &reason, use)) continue;
        double id = 0.0;
        rs.GetStoredNumber(L"ID", id);
        fault = CalParaRefusal(static_cast<long>(id), reason);
      }
      rs.Close();
    }
  }
  if (fault.IsEmpty()) {
    const std::vector<CString> cells = CellsOutOfRange(db, use);
    if (!cells.empty()) fault = cells.front();
  }
  if (fault.IsEmpty()) {
    const std::vector<CString> refs = BrokenReferences(db, use);
    if (!refs.empty()) fault = refs.front();
  }
  return fault;
}

bool ReportCellsOutOfRange(zorDAODatabase& db) {
  std::vector<CString> found = CellsOutOfRange(db);
  for (CString& text : BrokenReferences(db)) found.push_back(std::move(text));
  for (const CString& text : found) {
    Message(text);
    CountFailure();
  }
  return !found.empty();
}

}  // namespace dbrows
