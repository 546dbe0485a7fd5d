// Services of the edit operations of session/EditServices.h: the model builder's binding, new definitions.
#include "session/EditServices.h"

#include "data/CalParaRecords.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "framework/kovJcModelInterface.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Module.h"

int g_RaftEditUndo = 1;

// The builder lives in the analysis plug-in, found by name; a missing library or export is a
// builder that is not ready.
JcModelBuilderBinding::JcModelBuilderBinding() {
  m_lib = LoadLibraryW(L"qelZoroZari.dll");
  if (m_lib == nullptr) return;
  using GetBuilder = kovJcModelInterface* (*)(kovJcModelInterface**);
  if (auto get = ProcAs<GetBuilder>(GetProcAddress(m_lib, "GetJcModelBuilder"))) get(&m_builder);
}

JcModelBuilderBinding::~JcModelBuilderBinding() {
  if (m_lib != nullptr) FreeLibrary(m_lib);
}

int IsJcModelBuilderReady() {
  JcModelBuilderBinding binding;
  return binding.get() != nullptr && binding.get()->OpenModel() == 1 ? 1 : 0;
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
