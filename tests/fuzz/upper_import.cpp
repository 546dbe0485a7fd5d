// The re-read of a project from its superstructure ("dravo_read"): the superstructure file
// ("<project>.qel") and the loads text ("中间数据/dsnjc.txt") imported over a model database read
// before. Byte 0 picks the file the rest replaces (bit 0: the loads text, else the superstructure
// file). Nothing may crash, leak or read out of bounds, a re-read that fails leaves the model
// database byte for byte as it was, and one that succeeds succeeds again on what it wrote, every
// table keeping its rows.
#include <unistd.h>
#include "tests/PrivateTemp.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzInput.h"
#include "ProjectEdits.h"
#include "data/CalParaRecords.h"
#include "session/DataReread.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "superstructure/QELCad.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/FileApi.h"
#include "winapi/Headless.h"

namespace {

namespace fs = std::filesystem;

// One bay of 6 m × 6 m: four 600 × 600 columns, a 200 mm wall of load group 7 on grid line 1.
const char kBay[] =
    "QEL 2\nSTOREY 0 0\nCOLSEC 0 0 0 0 0 0 0 0 6 0 0 0 0 0 0 0 0 1,600,600,\nWALLSEC 1 200 0 0 6 0 0\n"
    "FLOOR 1 1\nJD 0 0 1\nJD 6000 0 2\nJD 0 6000 3\nJD 6000 6000 4\n"
    "ZX 1 2 0 0 A\nZX 3 4 0 1 B\nZX 1 3 0 2 1\nZX 2 4 0 3 2\nWG 1 2 1 1\nWG 3 4 2 2\nWG 1 3 3 3\nWG 2 4 4 4\n"
    "COLM 1 1 0 0 0 0 0 0\nCOLM 1 2 0 0 0 0 0 0\nCOLM 1 3 0 0 0 0 0 0\nCOLM 1 4 0 0 0 0 0 0\n"
    "WALL 1 1 0 0 7\nLEVEL 1 1 0\nUPFLR 1 1 5\nUPFLR 1 2 5\nUPFLR 1 3 5\nUPFLR 1 4 5\n";
const char kLoads[] =
    "LOADS 1\nCASE 1 dead\nCASE 2 live\nCASE 3 windX\n"
    "COLUMN 1 0 0\nLOAD 1 1200 0 0 0 0\nLOAD 2 300 0 0 0 0\nLOAD 3 40 25 0 8 0\n"
    "COLUMN 2 6000 0\nLOAD 1 1200 0 0 0 0\nCOLUMN 3 0 6000\nLOAD 1 1000 0 0 0 0\n"
    "COLUMN 4 6000 6000\nLOAD 1 1000 0 0 0 0\nWALL 7 0 0 6000 0\nLOAD 1 100 0 0 0 0\nLOAD 2 20 0 0 0 0\n";

// Rows of every table, by name.
std::string RowCounts(const fs::path& db) {
  std::string out;
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(h, "select name from sqlite_master where type = 'table' order by name", -1, &tables, nullptr);
    while (tables != nullptr && sqlite3_step(tables) == SQLITE_ROW) {
      const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
      sqlite3_stmt* count = nullptr;
      sqlite3_prepare_v2(h, ("select count(*) from \"" + name + "\"").c_str(), -1, &count, nullptr);
      if (count != nullptr && sqlite3_step(count) == SQLITE_ROW) out += name + " " + std::to_string(sqlite3_column_int64(count, 0)) + "\n";
      sqlite3_finalize(count);
    }
    sqlite3_finalize(tables);
  }
  sqlite3_close(h);
  return out;
}

struct Project {
  fs::path folder;
  std::string model;  // "Dravo_0.MDB" as the first re-read wrote it
};

int Reread(const fs::path& folder, bool fresh) {
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  ResetGlobalParameters();
  qelcad::Reset();
  SetCurrentDirectoryW(fuzz::Win(folder.string()).c_str());
  g_strInstallDataFolder = (fuzz::Win(VEZA_FUZZ_QELJC) + L"\\").c_str();
  qelSetPrjName(fuzz::Win((folder / "p").string()).c_str());
  ClearProjectPaths();
  g_CurDbName = fresh ? CString() : CString(fuzz::Win((folder / "Dravo_0.MDB").string()).c_str());
  return RereadData(1, 0);
}

const Project& Bay() {
  static Project p;
  if (!p.folder.empty()) return p;
  p.folder = veza_test::PrivateTemp() / ("veza-fuzz-import-" + std::to_string(::getpid())) / "p";
  fs::remove_all(p.folder);
  fs::create_directories(p.folder / "中间数据");
  fuzz::WriteBytes(p.folder / "p.qel", kBay);
  fuzz::WriteBytes(p.folder / "中间数据" / "dsnjc.txt", kLoads);
  if (Reread(p.folder, true) != 1) __builtin_trap();
  p.model = fuzz::ReadBytes(p.folder / "Dravo_0.MDB");
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (headless::SetLogSink([](const std::wstring&) {}), true);
  (void)quiet;
  if (size < 1) return 0;
  wchar_t previous[4096] = {};
  GetCurrentDirectoryW(4096, previous);
  const Project& p = Bay();
  for (const auto& e : fs::directory_iterator(p.folder))
    if (e.is_regular_file()) fs::remove(e.path());
  fuzz::WriteBytes(p.folder / "p.qel", kBay);
  fuzz::WriteBytes(p.folder / "中间数据" / "dsnjc.txt", kLoads);
  fuzz::WriteBytes(p.folder / "Dravo_0.MDB", p.model);
  const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
  fuzz::WriteBytes((data[0] & 1) != 0 ? p.folder / "中间数据" / "dsnjc.txt" : p.folder / "p.qel", input);
  const int read = Reread(p.folder, false);
  const fs::path model = p.folder / "Dravo_0.MDB";
  if (read != 1 && fuzz::ReadBytes(model) != p.model) __builtin_trap();
  if (read == 1) {
    const std::string rows = RowCounts(model);
    if (Reread(p.folder, false) != 1 || RowCounts(model) != rows) __builtin_trap();
  }
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  g_CurDbName = CString();
  SetCurrentDirectoryW(previous);
  return 0;
}
