#pragma once
// Tie beam (member kind 1024) between the two nodes of a grid line.
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

class V_qelAppLL : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppLL"; }
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 1024; }
  V_ClsData_App_Entity_LL rec;
};
