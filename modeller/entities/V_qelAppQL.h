#pragma once
// QBeam (member kind 2048): a ground beam of the superstructure's base between two nodes, carried
// and shown by the foundation model.
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

class V_qelAppQL : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppQL"; }
  /// The base part, then the placement record.
  void Serialize(w3nSerializeFilter* filter) override {
    v_AppEntityBase::Serialize(filter);
    rec.Serialize(filter);
  }
  int GetMemberKind() const override { return 2048; }
  V_ClsData_App_Entity_L rec;
};
