#pragma once
// Both strip-footing books of the "strips" example written into a folder of one's choice.
#include <filesystem>
#include <string>

#include "ExampleDirs.h"
#include "platform/winapi/TempDir.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/StripFootingCheck.h"
#include "session/ModellerGlobals.h"
#include "winapi/PathMap.h"

/// Copies the "strips" model database into folder (made when missing) and writes there, with the
/// folder as the work folder, "建模—全部条形基础计算书.TXT" (the four strips' summary rows) and
/// "建模—条形基础计算书.TXT" of the first strip (fa 182.00 in its width rows). The work folder is
/// restored; false when the copy or a book could not be made.
inline bool WriteStripBooks(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::copy_file(BuildDir() + "/examples/strips/Dravo_0.MDB", folder / "Dravo_0.mdb",
                             std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) return false;
  const CString saved = g_WorkPath;
  g_WorkPath = CString(ToWindowsPath(std::filesystem::absolute(folder).string()).c_str());
  SetWorkPathBuffer();
  g_CalPara = FoundationParams();
  const bool all = RunStripFootingCheck(2, 4, 1, 0, false);
  const bool one = RunStripFootingCheck(1, 4, 1, 0, false);
  g_WorkPath = saved;
  SetWorkPathBuffer();
  return all && one;
}
