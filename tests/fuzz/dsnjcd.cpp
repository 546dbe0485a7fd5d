// The outside analysis's design file ("中间数据/dsnjcd.data"). Byte 0: bit 0 the import of its loads
// as `dravo_read` makes it in mode 2, onto three nodes (bit 1: the file's own combinations), else
// the load-case read alone; the rest is the file. The case read succeeds with at most 66 cases
// and the cases marked loaded, or refuses with no case kept and the mark clear. Nothing may crash,
// leak or read out of bounds.
#include <unistd.h>
#include "tests/PrivateTemp.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "FuzzInput.h"
#include "ProjectEdits.h"
#include "classlib/CFile.h"
#include "entities/PluginLoadModel.h"
#include "precalc/ClassUpperImport.h"
#include "import/UpperLoads.h"
#include "loads/JCLoadModel.h"
#include "precalc/PreCalLoadComb.h"
#include "session/ModellerGlobals.h"
#include "superstructure/QELCad.h"
#include "winapi/FileApi.h"
#include "winapi/Headless.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path dir = [] {
    fs::path d = veza_test::PrivateTemp() / ("veza-fuzz-dsnjcd-" + std::to_string(::getpid()));
    fs::create_directories(d / "中间数据");
    return d;
  }();
  return dir;
}

void ReadCases(const fs::path& file) {
  JCLoadModel model;
  CFile f;
  if (!f.Open(fuzz::Win(file.string()).c_str(), CFile::modeRead | CFile::typeBinary)) __builtin_trap();
  const int read = model.LoadModelDataFromDsn(&f, 1, 1);
  f.Close();
  if (read == 1) {
    if (!model.IsItemLoaded(1) || model.m_vecLoadCase.size() > 66) __builtin_trap();
  } else if (read == -1) {
    if (model.IsItemLoaded(1) || !model.m_vecLoadCase.empty() || !model.m_vecLoadCase_XFC.empty()) __builtin_trap();
  } else {
    __builtin_trap();
  }
}

void Import(bool ownCombinations) {
  wchar_t previous[4096] = {};
  GetCurrentDirectoryW(4096, previous);
  SetCurrentDirectoryW(fuzz::Win(Folder().string()).c_str());
  qelcad::Reset();
  ReleasePluginLoadModel();
  g_DataSource.m_dwContenSFW = ownCombinations ? 3 : 1;
  g_UserCases.Clear();
  g_PreCalLoadComb.Reset();
  for (int& used : g_LoadCaseUsed) used = 0;
  ClassUpperImport ctx;
  ctx.AllocImportArrays();
  ctx.mode = 2;
  for (const double x : {0.0, 6000.0, 12000.0}) {
    UpNode n;
    n.x = x;
    ctx.AddNode(n);
  }
  ctx.AllocWallLoadArrays();
  ImportUpperLoads(ctx);
  ctx.FreeImportArrays();
  ReleasePluginLoadModel();
  SetCurrentDirectoryW(previous);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (headless::SetLogSink([](const std::wstring&) {}), true);
  (void)quiet;
  if (size < 1) return 0;
  const fs::path file = Folder() / "中间数据" / "dsnjcd.data";
  fuzz::WriteBytes(file, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (data[0] & 1)
    Import((data[0] & 2) != 0);
  else
    ReadCases(file);
  return 0;
}
