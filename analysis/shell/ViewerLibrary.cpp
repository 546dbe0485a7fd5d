#include "shell/ViewerLibrary.h"

#include "winapi/Module.h"

namespace {

ViewerLibrary* LoadViewer(ViewerLibrary* lib, const wchar_t* file, const char* getName, const char* releaseName,
                          const char* objectName) {
  if (lib == nullptr) return nullptr;
  *lib = ViewerLibrary{};
  lib->hModule = LoadLibraryW(file);
  if (lib->hModule == nullptr) return lib;
  lib->pfnGet = ProcAs<ViewerLibrary::GetInterfaceFn>(GetProcAddress(lib->hModule, getName));
  lib->pfnRelease = ProcAs<ViewerLibrary::ReleaseInterfaceFn>(GetProcAddress(lib->hModule, releaseName));
  if (lib->pfnGet != nullptr) lib->pInterface = lib->pfnGet(objectName);
  return lib;
}

}  // namespace

ViewerLibrary* LoadSapInterface(ViewerLibrary* lib) {
  return LoadViewer(lib, L"VEVIRA.dll", "GetVEVIraInterface", "ReleaseVEVIraInterface", "base_drawFModel");
}

ViewerLibrary* LoadPlexvuInterface(ViewerLibrary* lib) {
  return LoadViewer(lib, L"Plexvu.dll", "GetPlexvuInterface", "ReleasePlexvuInterface", "OCFM_CFDJEC_KJTU");
}
