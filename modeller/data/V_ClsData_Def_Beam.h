#pragma once
// Rectangular beam section of tie beams and of the members of table DEF_QL (mm).
#include "data/V_ClsData_Def_Base.h"

class V_ClsData_Def_Beam : public V_ClsData_Def_Base {
 public:
  DEFINITION_POOL_ALLOCATION(V_ClsData_Def_Beam)
  const wchar_t* GetClassNameW() const override { return L"V_ClsData_Def_Beam"; }
  void Serialize(w3nSerializeFilter* filter) override;
  V_ClsData_Def_Base* GetNewInstance() const override { return new V_ClsData_Def_Beam; }
  const wchar_t* GetTypeName() const override { return L"defbeam"; }
  CString GetTitle() const override;
  CString GetLabel() const override;
  double GetTotalHeight() const override { return H; }
  void GetPropertyRows(PropertyRows& rows) const override;
  void CopyValues(const V_ClsData_Def_Beam& other);
  bool IsSameSize(const V_ClsData_Def_Beam& other) const { return B == other.B && H == other.H; }
  /// A square of the larger side about the origin (previews).
  void GetPlanExtents(double& xmin, double& ymin, double& xmax, double& ymax) const;

  std::int32_t B = 400, H = 600, zj = 0, gj = 0;
};
