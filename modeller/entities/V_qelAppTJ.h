#pragma once
// Strip footing (member kind 4096) along a grid line; one that runs over several grid lines holds
// the further ones in insertion order.
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

#include <vector>

class V_qelAppTJ : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppTJ"; }
  /// The base part, the placement record, then the further grid lines (count, ids).
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 4096; }
  V_ClsData_App_TJ rec;
  std::vector<w3nUniqueID> furtherGrids;
};
