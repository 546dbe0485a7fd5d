#pragma once
// Wall section of the superstructure: width lW (mm) and two codes kept from the superstructure.
#include "data/V_ClsData_Def_Base.h"

#include <cstdint>

class V_ClsData_Def_Wall : public V_ClsData_Def_Base {
 public:
  DEFINITION_POOL_ALLOCATION(V_ClsData_Def_Wall)
  const wchar_t* GetClassNameW() const override { return L"V_ClsData_Def_Wall"; }
  void Serialize(w3nSerializeFilter* filter) override;
  V_ClsData_Def_Base* GetNewInstance() const override { return new V_ClsData_Def_Wall; }
  const wchar_t* GetTypeName() const override { return L"defwall"; }
  std::int32_t lW = 0, k = 0, m = 6;
};

V_ClsData_Def_Wall* AsDefWall(w3nDbBlock* block);
