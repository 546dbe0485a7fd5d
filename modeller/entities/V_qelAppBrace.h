#pragma once
// Brace of the superstructure ending at a base node.
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

class V_qelAppBrace : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppBrace"; }
  /// The base part, then the record.
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 0x40000; }
  V_ClsData_App_Brace rec;
};
