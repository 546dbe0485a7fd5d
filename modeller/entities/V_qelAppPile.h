#pragma once
// Free pile entity (member kind 16): a pile placed on its own, under a raft or a foundation beam.
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

class V_qelAppPile : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppPile"; }
  void Serialize(w3nSerializeFilter* filter) override {
    v_AppEntityBase::Serialize(filter);
    rec.Serialize(filter);
  }
  void Draw(w3nDrawContext& dc) const override;
  /// The bottom elevation of a raft region or foundation beam under the pile's plan point (0.001);
  /// 1 when found. This build's drawing holds neither: 0, the value unchanged.
  int FindRaftBottom(double& elevation) const;
  int GetMemberKind() const override { return 16; }
  V_ClsData_App_Pile rec;
};
