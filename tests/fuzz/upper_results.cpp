// The superstructure's results file ("中间数据/dsnjc.data") and its text form ("中间数据/dsnjc.txt"),
// read by the import as `dravo_read` reads them, onto three nodes. Byte 0 picks the form (bit 0:
// the binary file), bit 1 the superstructure's own combinations; the rest is the file. Nothing
// may crash, leak or read out of bounds, and a text the parser refuses is never imported.
#include <unistd.h>
#include "tests/PrivateTemp.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "entities/PluginLoadModel.h"
#include "precalc/ClassUpperImport.h"
#include "import/UpperLoads.h"
#include "loads/UpperResultsText.h"
#include "precalc/PreCalLoadComb.h"
#include "session/ModellerGlobals.h"
#include "superstructure/QELCad.h"
#include "winapi/FileApi.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path dir = [] {
    fs::path d = veza_test::PrivateTemp() / ("veza-fuzz-upper-" + std::to_string(::getpid()));
    fs::create_directories(d / "中间数据");
    return d;
  }();
  return dir;
}

void Put(const fs::path& path, const std::uint8_t* data, std::size_t size) {
  if (FILE* f = std::fopen(path.string().c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (headless::SetLogSink([](const std::wstring&) {}), true);
  (void)quiet;
  if (size < 1) return 0;
  const bool binary = (data[0] & 1) != 0;
  const bool ownCombinations = (data[0] & 2) != 0;
  const fs::path dir = Folder() / "中间数据";
  fs::remove(dir / "dsnjc.data");
  fs::remove(dir / "dsnjc.txt");
  Put(dir / (binary ? "dsnjc.data" : "dsnjc.txt"), data + 1, size - 1);
  wchar_t previous[4096] = {};
  GetCurrentDirectoryW(4096, previous);
  SetCurrentDirectoryW(ToWindowsPath(Folder().string()).c_str());

  qelcad::Reset();
  ReleasePluginLoadModel();
  g_DataSource.m_dwContenSFW = ownCombinations ? 3 : 1;
  g_UserCases.Clear();
  g_PreCalLoadComb.Reset();
  for (int& used : g_LoadCaseUsed) used = 0;
  ClassUpperImport ctx;
  ctx.AllocImportArrays();
  ctx.mode = 1;
  for (const double x : {0.0, 6000.0, 12000.0}) {
    UpNode n;
    n.x = x;
    ctx.AddNode(n);
  }
  ctx.AllocWallLoadArrays();
  const bool read = ImportUpperLoads(ctx);
  ctx.FreeImportArrays();
  ReleasePluginLoadModel();
  SetCurrentDirectoryW(previous);

  if (!binary && read) {
    UpperResultsBuilder parsed;
    std::vector<UpperTextFault> faults;
    if (!ParseUpperResultsText(std::string(reinterpret_cast<const char*>(data + 1), size - 1), parsed, faults))
      __builtin_trap();
  }
  return 0;
}
