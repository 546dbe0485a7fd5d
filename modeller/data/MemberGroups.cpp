#include "data/MemberGroups.h"

#include "data/V_ClsData_Def_Base.h"

#include <string>

namespace {

w3nDbGroup* Find(const std::wstring& name, bool create) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  return create ? &db->Group(name) : db->FindGroup(name);
}

}  // namespace

w3nDbGroup* GetMemberGroup(int kind, bool create) { return Find(L"app:" + std::to_wstring(kind), create); }

w3nDbGroup* GetDefinitionGroup(int kind, bool create) { return Find(L"def:" + std::to_wstring(kind), create); }

int GetGroupCount(int kind) {
  const w3nDbGroup* g = GetMemberGroup(kind);
  return g ? g->GetCount() : 0;
}

w3nUniqueID FindIdByDefNo(int kind, long number) {
  const w3nDbGroup* g = GetDefinitionGroup(kind);
  if (g == nullptr) return w3nUniqueID::ERR;
  for (int i = 0; i < g->GetCount(); ++i) {
    const auto* def = BlockAs<V_ClsData_Def_Base>((*g)[i]);
    if (def != nullptr && static_cast<long>(def->lID) == number) return (*g)[i];
  }
  return w3nUniqueID::ERR;
}
