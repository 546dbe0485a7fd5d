#include "edit/EditServices.h"

#include "data/CalParaRecords.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "framework/kovJcModelInterface.h"
#include "w3n/w3nDbBlock.h"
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

void InitRaftCalPara(RaftCalParaRec& rec) { rec = RaftCalParaRec(); }

V_ClsData_Def_RaftY* NewDefRaftY(int width, int height) {
  w3nDbGroup* group = GetDefinitionGroup(kKindRaftY);
  if (group == nullptr) return nullptr;
  auto* def = new V_ClsData_Def_RaftY;
  def->B = width;
  def->H = height;
  group->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(def));
  return def;
}
