#pragma once
// Beam entity laid on a grid line (member kind 2048).
#include "data/V_ClsData_App.h"
#include "w3n/w3nDbBlock.h"

class V_qelAppQL : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppQL"; }
  void Serialize(w3nSerializeFilter* filter) override { rec.Serialize(filter); }
  int GetMemberKind() const override { return 2048; }
  V_ClsData_App_Entity_L rec;
};
