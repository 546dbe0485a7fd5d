#pragma once
// Column pier: a concrete block under a column, x × y (mm), total height h and h1 (the end height
// of kind 0 "上", the angle of the other kind "下").
#include "data/V_ClsData_Def_Base.h"

#include <cstdint>

class V_ClsData_Def_ZD : public V_ClsData_Def_Base {
 public:
  DEFINITION_POOL_ALLOCATION(V_ClsData_Def_ZD)
  const wchar_t* GetClassNameW() const override { return L"V_ClsData_Def_ZD"; }
  void Serialize(w3nSerializeFilter* filter) override;
  V_ClsData_Def_Base* GetNewInstance() const override { return new V_ClsData_Def_ZD; }
  const wchar_t* GetTypeName() const override { return L"defzd"; }
  CString GetTitle() const override;
  CString GetLabel() const override;
  double GetTotalHeight() const override { return h; }
  void GetPropertyRows(PropertyRows& rows) const override;
  /// Kind and sizes equal (the superstructure number is not compared); also the duplicate check.
  bool IsEqual(const V_ClsData_Def_Base& other) const override;
  void CopyValues(const V_ClsData_Def_ZD& other);
  void GetPreviewExtents(int& x0, int& y0, int& x1, int& y1) const;

  std::int32_t kind = 0, x = 800, y = 800, h = 600, h1 = 400, idUp = 0;
};

V_ClsData_Def_ZD* AsDefZD(w3nDbBlock* block);
