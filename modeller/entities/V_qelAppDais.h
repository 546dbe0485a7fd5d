#pragma once
// Pile-cap entity (member kind 32): a cap on a node with its definition's steps and piles.
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

class V_qelAppDais : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppDais"; }
  void Serialize(w3nSerializeFilter* filter) override {
    v_AppEntityBase::Serialize(filter);
    rec.Serialize(filter);
  }
  /// The lowest step's outline (or circle) and the piles, about the node moved by ex, ey.
  void Draw(w3nDrawContext& dc) const override;
  int GetMemberKind() const override { return 32; }
  V_ClsData_App_Dais rec;
  std::int32_t nDefNo = 0;  // definition number of the table, not serialised
};
