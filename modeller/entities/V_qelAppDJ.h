#pragma once
// Isolated footing (member kind 8) on its node; a combined footing also covers further nodes.
// Plan offsets in mm, angles in radians.
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

#include <vector>

/// Isolated footing; a combined footing also stands on further nodes.
class V_qelAppDJ : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppDJ"; }
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 8; }
  /// The footing's offsets and angle relative to the column on its node (the column's own offset
  /// and rotation taken out); its own values when the column stands centred and unrotated.
  void GetOffsetToColumn(const V_ClsData_App_Column& column, double& ang, double& ex, double& ey) const;
  /// The inverse on reading: column-relative values back to node-relative ones.
  void CombineOffset(const V_ClsData_App_Column& column);
  V_ClsData_App_DJ rec;
  std::vector<w3nUniqueID> furtherNodes;
};
