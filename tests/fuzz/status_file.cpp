// The status file of the result folder ("dravo.ini") as the analysis reads it when a project opens:
// any file gives flags of 0 or 1, and a mesh is never taken as current for a model marked changed or
// for a file of an older version. Nothing may crash, leak or read out of bounds.
#include <unistd.h>
#include "tests/PrivateTemp.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzInput.h"
#include "ProjectEdits.h"
#include "session/AnalysisStatus.h"
#include "session/ProjectFiles.h"
#include "winapi/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (headless::SetLogSink([](const std::wstring&) {}), true);
  (void)quiet;
  static const std::filesystem::path project =
      veza_test::PrivateTemp() / ("veza-fuzz-status-" + std::to_string(::getpid()));
  std::filesystem::create_directories(project);
  g_strProjectPath = CString(fuzz::Win(project.string()).c_str());
  CString file;
  GetStatusFilePath(file);
  if (file.IsEmpty()) __builtin_trap();
  fuzz::WriteBytes(ToNativePath(file.GetString()), std::string(reinterpret_cast<const char*>(data), size));
  // As a session starts; the reader sets the two mesh flags on every file.
  g_bModelChanged = g_bMeshOk = 7;
  g_bAnalysisDone = 0;
  ReadStatusFile();
  for (const int flag : {g_bModelChanged, g_bMeshOk, g_bAnalysisDone})
    if (flag != 0 && flag != 1) __builtin_trap();
  if (g_bMeshOk == 1 && g_bModelChanged == 1) __builtin_trap();
  return 0;
}
