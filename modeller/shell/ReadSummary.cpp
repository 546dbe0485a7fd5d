// What a re-read took over, on the command line: the superstructure's storeys, columns and walls in the
// model database, and per load case how many nodes and grid lines carry loads, with the loads file.
#include "shell/ReadSummary.h"

#include <sqlite3.h>

#include <array>
#include <utility>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "session/ProjectPaths.h"
#include "superstructure/qelCadNewData.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace {

// The ten load cases of the columns data0-data9 of "Loads" and "LoadsLine" (docs/FORMATS.md).
constexpr std::array<const wchar_t*, 10> kCasesZh = {L"恒载", L"活载", L"X风", L"Y风", L"X地震",
                                                     L"Y地震", L"竖向地震", L"人防", L"层恒载", L"层活载"};
constexpr std::array<const wchar_t*, 10> kCasesEn = {L"dead", L"live", L"wind X", L"wind Y", L"earthquake X",
                                                     L"earthquake Y", L"vertical earthquake", L"civil defence",
                                                     L"storey dead", L"storey live"};

int Count(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  int n = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
    n = sqlite3_column_int(s, 0);
  sqlite3_finalize(s);
  return n;
}

// Nodes (grid lines) with a load of case k in any component.
int Loaded(sqlite3* db, const char* table, const char* key, int k) {
  const std::string sql = "select count(distinct " + std::string(key) + ") from " + table + " where data" +
                          std::to_string(k) + " <> 0";
  return Count(db, sql.c_str());
}

// The load cases of the superstructure's own combinations (tables "LoadV2_*"): per case its name and
// the nodes (grid lines) with a load of it in any component, in the cases' order.
struct V2Case {
  CString name;
  int code = -1;  ///< the case's code in the superstructure's loads file
  int nodes = 0, lines = 0;
};

// The case's name in the session's language: a case the loads file left unnamed carries its kind's Chinese
// name (code 100 dead, 101 live, 41/51 wind X/Y, 1/21 earthquake X/Y, 104 vertical earthquake, 105 civil
// defence), which English gives as the kind's English one; a name given is kept.
CString V2CaseName(const V2Case& c, bool en) {
  static constexpr std::array<std::pair<int, const wchar_t*>, 8> kUnnamed = {
      {{100, L"恒载"}, {101, L"活载"}, {41, L"X向风"}, {51, L"Y向风"}, {1, L"X向地震"}, {21, L"Y向地震"}, {104, L"竖向地震"},
       {105, L"人防"}}};
  if (en)
    for (std::size_t k = 0; k < kUnnamed.size(); ++k)
      if (kUnnamed[k].first == c.code && c.name == kUnnamed[k].second) return kCasesEn[k];
  return c.name;
}

std::vector<V2Case> V2Cases(sqlite3* db) {
  std::vector<V2Case> out;
  sqlite3_stmt* s = nullptr;
  const char* sql =
      "select c.strName, c.nLDCaseOld, "
      "(select count(distinct NodeID) from LoadV2_Point p where p.LdCaseID = c.nID and "
      "(p.fN <> 0 or p.fMx <> 0 or p.fMy <> 0 or p.fQx <> 0 or p.fQy <> 0)), "
      "(select count(distinct lID) from LoadV2_Line_Cal l where l.LdCaseID = c.nID and "
      "(l.fN <> 0 or l.fMx <> 0 or l.fMy <> 0 or l.fQx <> 0 or l.fQy <> 0)) "
      "from LoadV2_LoadCase c order by c.nIndex, c.ID";
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    return out;
  }
  while (sqlite3_step(s) == SQLITE_ROW) {
    V2Case c;
    const unsigned char* text = sqlite3_column_text(s, 0);
    if (text != nullptr) c.name = Utf8ToWide(reinterpret_cast<const char*>(text)).c_str();
    c.code = sqlite3_column_int(s, 1);
    c.nodes = sqlite3_column_int(s, 2);
    c.lines = sqlite3_column_int(s, 3);
    if (c.nodes > 0 || c.lines > 0) out.push_back(c);
  }
  sqlite3_finalize(s);
  return out;
}

}  // namespace

void PrintModelReadSummary(const CString& database, const CString& project) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(ToNativePath(database.GetString()).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  const bool en = QGetLanguageCode() == 1;
  const qelND::CQelDataProject* p = GetProjPtr();
  const int storeys = p != nullptr ? static_cast<int>(p->m_storeys.size()) : 0;
  const int columns = Count(db, "select count(*) from app_column"), walls = Count(db, "select count(*) from app_wall");
  CString line;
  if (en)
    line.Format(L"Read %ls.qel: %d storey%ls; %d column%ls and %d wall%ls on the foundation", project.GetString(),
                storeys, storeys == 1 ? L"" : L"s", columns < 0 ? 0 : columns, columns == 1 ? L"" : L"s",
                walls < 0 ? 0 : walls, walls == 1 ? L"" : L"s");
  else
    line.Format(L"读入 %ls.qel：楼层 %d 个；基础上的柱 %d 根、墙 %d 片", project.GetString(), storeys,
                columns < 0 ? 0 : columns, walls < 0 ? 0 : walls);
  CommandFunc::RefPrint(line.GetString(), 1);
  // The loads file: the binary results, else their text form (UpperResultsFile.h).
  const CString folder = FolderOf(project) + L"\\中间数据\\";
  const CString binary = folder + L"dsnjc.data", text = folder + L"dsnjc.txt";
  std::error_code ec;
  const CString file = std::filesystem::exists(ToNativePath(binary.GetString()), ec) ? binary
                       : std::filesystem::exists(ToNativePath(text.GetString()), ec) ? text
                                                                                      : CString();
  CString cases;
  int count = 0;
  for (int k = 0; k < 10; ++k) {
    const int nodes = Loaded(db, "Loads", "lIndex", k), lines = Loaded(db, "LoadsLine", "lID", k);
    if (nodes <= 0 && lines <= 0) continue;
    CString one;
    if (en)
      one.Format(L"%ls%ls %d nodes, %d grid lines", count > 0 ? L"; " : L"", kCasesEn[k], nodes < 0 ? 0 : nodes,
                 lines < 0 ? 0 : lines);
    else
      one.Format(L"%ls%ls 节点 %d 个、网格线 %d 条", count > 0 ? L"；" : L"", kCasesZh[k], nodes < 0 ? 0 : nodes,
                 lines < 0 ? 0 : lines);
    cases += one;
    ++count;
  }
  // Combinations taken from the superstructure keep the loads per case in tables of their own.
  if (count == 0) {
    for (const V2Case& c : V2Cases(db)) {
      CString one;
      if (en)
        one.Format(L"%ls%ls %d nodes, %d grid lines", count > 0 ? L"; " : L"", V2CaseName(c, true).GetString(), c.nodes,
                   c.lines);
      else
        one.Format(L"%ls%ls 节点 %d 个、网格线 %d 条", count > 0 ? L"；" : L"", c.name.GetString(), c.nodes, c.lines);
      cases += one;
      ++count;
    }
  }
  if (en)
    line.Format(L"Loads from %ls: %d load cases%ls%ls", file.IsEmpty() ? L"(no loads file)" : file.GetString(), count,
                count > 0 ? L": " : L"", cases.GetString());
  else
    line.Format(L"荷载取自 %ls：荷载工况 %d 个%ls%ls", file.IsEmpty() ? L"（无荷载文件）" : file.GetString(), count,
                count > 0 ? L"：" : L"", cases.GetString());
  CommandFunc::RefPrint(line.GetString(), 1);
  sqlite3_close(db);
}
