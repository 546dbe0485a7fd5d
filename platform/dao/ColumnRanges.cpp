#include "dao/ColumnRanges.h"

#include <sqlite3.h>

#include <cmath>

#include "dao/DbRows.h"
#include "dao/zorDAODatabase.h"
#include "winapi/TextCodec.h"

namespace dbrows {
namespace {

// Lengths in mm but for levels (m) and pile lengths (m); loads per area kN/m²; capacities kN; unit weights kN/m³.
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
  };
  // The combination factors of the cases, "XiShu_1_k" and "XiShu_2_k".
  static const std::vector<std::wstring> names = [] {
    std::vector<std::wstring> n;
    for (int k = 0; k <= 37; ++k) {
      n.push_back(L"XiShu_1_" + std::to_wstring(k));
      n.push_back(L"XiShu_2_" + std::to_wstring(k));
    }
    return n;
  }();
  for (const std::wstring& n : names) r.push_back({L"LoadZhuHe", n.c_str(), -100, 100, L""});
  return r;
}

std::string Quoted(const wchar_t* name) { return "\"" + WideToUtf8(name) + "\""; }

CString Figure(double v) {
  CString s;
  s.Format(L"%.15g", v);
  return s;
}

}  // namespace

const std::vector<ColumnRange>& ModelColumnRanges() {
  static const std::vector<ColumnRange> ranges = MakeRanges();
  return ranges;
}

std::vector<CString> CellsOutOfRange(zorDAODatabase& db) {
  std::vector<CString> found;
  if (!db.IsOpen()) return found;
  sqlite3* h = db.Handle();
  for (const ColumnRange& r : ModelColumnRanges()) {
    if (db.CheckField(r.table, r.column) != 0) continue;
    const std::string c = Quoted(r.column);
    // Numbers only: an empty cell or a text is the readers' to name; an infinite real is beyond either end.
    const std::string sql = "select ID, " + c + " from " + Quoted(r.table) + " where typeof(" + c +
                            ") in ('integer', 'real') and (" + c + " < ?1 or " + c + " > ?2) order by ID limit 1";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st);
      continue;
    }
    sqlite3_bind_double(st, 1, r.lo);
    sqlite3_bind_double(st, 2, r.hi);
    if (sqlite3_step(st) == SQLITE_ROW) {
      const long id = static_cast<long>(sqlite3_column_int64(st, 0));
      const double v = sqlite3_column_double(st, 1);
      const CString unit = r.unit[0] != 0 ? CString(L" ") + r.unit : CString();
      CString what;
      what.Format(InLanguage(L"=%s不在%s至%s%s之间，未读取", L"= %s is outside %s to %s%s: not read"),
                  Figure(v).GetString(), Figure(r.lo).GetString(), Figure(r.hi).GetString(), unit.GetString());
      found.push_back(CellText(r.table, id, r.column, what));
    }
    sqlite3_finalize(st);
  }
  return found;
}

bool ReportCellsOutOfRange(zorDAODatabase& db) {
  const std::vector<CString> found = CellsOutOfRange(db);
  for (const CString& text : found) {
    Message(text);
    CountFailure();
  }
  return !found.empty();
}

}  // namespace dbrows
