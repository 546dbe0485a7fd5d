#include "data/clsSerialize.h"

#include "shell/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

std::int32_t g_nRaftSwitch = -1;

void clsSerialize::Serialize(w3nSerializeFilter* f) {
  if (f->IsStoring()) {
    *f << kCurrentDataVersion << g_nRaftSwitch;
  } else {
    *f >> g_nDataVersion >> g_nRaftSwitch;
  }
}

w3nUniqueID EnsureParameterBlock() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nDbGroup& group = db->Group(L"clsSerialize");
  if (group.GetCount() > 0) return group[0];
  return group.Append(db->AddBlock(new clsSerialize));
}
