#include "edit/EditServices.h"

#include "framework/kovJcModelInterface.h"
#include "winapi/Module.h"

int g_RaftEditUndo = 1;

// The builder lives in the analysis plug-in, found by name; a missing library or export is a
// builder that is not ready.
int IsJcModelBuilderReady() {
  HMODULE lib = LoadLibraryW(L"qelZoroZari.dll");
  if (lib == nullptr) return 0;
  using GetBuilder = kovJcModelInterface* (*)(kovJcModelInterface**);
  int ready = 0;
  if (auto get = ProcAs<GetBuilder>(GetProcAddress(lib, "GetJcModelBuilder"))) {
    kovJcModelInterface* builder = nullptr;
    get(&builder);
    ready = builder != nullptr && builder->OpenModel() == 1 ? 1 : 0;
  }
  FreeLibrary(lib);
  return ready;
}
