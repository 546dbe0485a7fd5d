// Build tool: switches on bits of a project's calculation options and keeps the parameters in
// "jcdlg.pre" of its result folder, as the advanced-parameter dialog saves them.
// Usage: ExampleOptions <project folder> <option bit>...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "io/AnalysisArchives.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "winapi/PathMap.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <project folder> <option bit>...\n", argv[0]);
    return 2;
  }
  unsigned bits = 0;
  for (int i = 2; i < argc; ++i) {
    char* end = nullptr;
    const long bit = std::strtol(argv[i], &end, 10);
    if (end == argv[i] || *end != '\0' || bit < 0 || bit > 31) {
      std::fprintf(stderr, "%s: bad option bit '%s'\n", argv[0], argv[i]);
      return 2;
    }
    bits |= 1u << bit;
  }
  const std::filesystem::path archive = std::filesystem::path(argv[1]) / "基础计算及结果输出" / "jcdlg.pre";
  std::error_code ec;
  std::filesystem::remove(archive, ec);

  CreateMainModel();
  g_pCurModel = g_pMainModel;
  SetProjectPath(CString(ToWindowsPath(argv[1]).c_str()));
  int rc = 1;
  {
    CBaseReader reader;
    if (reader.ReadAll() == 1) {
      g_pCurModel->m_pCalPara->nCalOption |= bits;
      SaveJcdlgPre();
      rc = std::filesystem::is_regular_file(archive) ? 0 : 1;
    }
  }
  DeleteMainModel();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
  if (rc != 0) std::fprintf(stderr, "%s: the parameters of %s could not be saved\n", argv[0], argv[1]);
  return rc;
}
