#pragma once
#include "winapi/WinTypes.h"

/// An auxiliary model-viewer library and the interface object it handed out; every member
/// is null until set, the interface null whenever the library, its get function or the
/// object is missing. The owner releases the interface, frees the library, deletes the record.
struct ViewerLibrary {
  using GetInterfaceFn = void* (*)(const char* objectName);
  using ReleaseInterfaceFn = void (*)(void* iface);

  HMODULE hModule = nullptr;
  GetInterfaceFn pfnGet = nullptr;
  ReleaseInterfaceFn pfnRelease = nullptr;
  void* pInterface = nullptr;
};

/// "VEVIRA.dll", object "base_drawFModel".
ViewerLibrary* LoadSapInterface(ViewerLibrary* lib);
/// "Plexvu.dll", object "OCFM_CFDJEC_KJTU".
ViewerLibrary* LoadPlexvuInterface(ViewerLibrary* lib);
