#pragma once
// A member under D, L and an earthquake case, as a project the host designs: its folders and model database
// begun from the template, the combination rows with the earthquake, the host run on a script of the project
// and the cells of the result database; LoadedResults reads the results back into this process.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "tests/analysis/reports/LoadedResults.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"

namespace fixtures {

/// The stored rows: the edition's own four, or Eurocode's (method 1) whose seismic rows are basic only.
enum SeismicRows { OwnRows, EuRows };

/// The folder of the database templates.
inline std::wstring TemplateFolder() { return ToWindowsPath(VezaBinDir() + "/qeljc"); }

/// The project's folder and its result folder made, the model database begun from the template; false
/// when it cannot be.
inline bool BeginProject(const std::filesystem::path& project, ModelDbBuilder& b) {
  const std::wstring dir = ToWindowsPath(project.string());
  CreateDirectoryW(dir.c_str(), nullptr);
  CreateDirectoryW((dir + L"\\" + kResultFolder).c_str(), nullptr);
  return b.Create(TemplateFolder() + L"\\ZIZAZEDU.mdb", dir + L"\\Dravo_0.MDB");
}

/// The rows under the earthquake case quake. Own: (0) basic 1.3D + 1.5L, (1) standard D + L, (2) standard
/// seismic D + 0.5L + 1.0E, (3) quasi-permanent D + 0.5L. Eu: (0) quasi-permanent D + 0.3L, (1) standard
/// D + standardLive·L, (2) basic 1.35D + 1.5L, (3), (4) basic seismic D + 0.3L ± 1.0E.
inline void AddSeismicRows(ModelDbBuilder& b, SeismicRows rows, LoadCase quake, double standardLive = 1.0) {
  b.SetLoadChoice({0, 1, 0, 1, 0, 0, 0});
  if (rows == EuRows) {
    b.AddCombination(0, {{Dead, 1.0}, {Live, 0.3}});
    b.AddCombination(1, {{Dead, 1.0}, {Live, standardLive}});
    b.AddCombination(2, {{Dead, 1.35}, {Live, 1.5}});
    b.AddCombination(2, {{Dead, 1.0}, {Live, 0.3}, {quake, 1.0}}, 1);
    b.AddCombination(2, {{Dead, 1.0}, {Live, 0.3}, {quake, -1.0}}, 1);
  } else {
    b.AddCombination(2, {{Dead, 1.3}, {Live, 1.5}});
    b.AddCombination(1, {{Dead, 1.0}, {Live, 1.0}});
    b.AddCombination(1, {{Dead, 1.0}, {Live, 0.5}, {quake, 1.0}}, 1);
    b.AddCombination(0, {{Dead, 1.0}, {Live, 0.5}});
  }
}

/// The rows' edition stored and the model database written; the mesh database copied from the template
/// unless the caller writes its own. False when either fails.
inline bool FinishProject(const std::filesystem::path& project, ModelDbBuilder& b, int edition, bool meshDb = true) {
  b.SetCombinationEdition(edition);
  if (!b.Finish()) return false;
  if (!meshDb) return true;
  const std::wstring mesh = ToWindowsPath((project / "Dravo_1.MDB").string());
  return CopyFileW((TemplateFolder() + L"\\ZIZAZEDU02.mdb").c_str(), mesh.c_str(), FALSE) != 0;
}

/// The host run under the code on the script text, written into the project as name; what it printed.
inline std::string RunProjectScript(const std::filesystem::path& project, const std::string& code, const char* name,
                                    const std::string& text, int& status) {
  std::ofstream(project / name) << text;
  return RunVeza("--code " + code + " --project " + project.string() + " --script " + (project / name).string(),
                 status);
}

/// Analysis of the project: data generation and the analysis.
constexpr const char* kAnalyse = "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\n";

/// A 6 × 6 m raft 1500 thick at −1.5 m under four 500 × 500 columns at the quarter points, each carrying dead and
/// live and the lateral cases given (kN).
inline void AddQuarterPointRaft(ModelDbBuilder& b, double dead, double live,
                                std::initializer_list<std::pair<LoadCase, double>> lateral) {
  b.AddRaft(1500, -1.5, {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}});
  const int def = b.AddColumnDef(500, 500);
  for (const auto& [x, y] : {std::pair{1500.0, 1500.0}, {4500.0, 1500.0}, {1500.0, 4500.0}, {4500.0, 4500.0}}) {
    const int n = b.AddNode(x, y);
    b.AddColumn(n, def);
    b.SetNodeLoad(n, Dead, N, dead);
    b.SetNodeLoad(n, Live, N, live);
    for (const auto& [lc, v] : lateral) b.SetNodeLoad(n, lc, N, v);
    b.SetLoadPoint(n, 1, 1.0);
  }
}

/// A soil row of a book: pk,max (the number at maxAt after the combination's label), the capacity (the last
/// number before the verdict) and the verdict.
struct SoilBookRow {
  double max = 0, cap = 0;
  std::string verdict;
};
inline SoilBookRow ParseSoilBookRow(const std::string& line, int maxAt) {
  std::istringstream in(line.substr(line.find(')') + 1));
  std::vector<double> numbers;
  SoilBookRow r;
  for (std::string w; in >> w && r.verdict.empty();) {
    char* end = nullptr;
    const double v = std::strtod(w.c_str(), &end);
    if (end != w.c_str() && *end == '\0')
      numbers.push_back(v);
    else
      r.verdict = w;
  }
  if (static_cast<int>(numbers.size()) > maxAt) r.max = numbers[maxAt];
  if (!numbers.empty()) r.cap = numbers.back();
  return r;
}

/// Text of one column of a table's first row ("" when none).
inline std::string DbCell(const std::filesystem::path& file, const std::string& sql) {
  std::string v;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
        sqlite3_column_text(st, 0) != nullptr)
      v = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return v;
}

/// A file's bytes ("" when it is not there).
inline std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace fixtures
