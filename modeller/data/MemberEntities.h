#pragma once
// Entities of the placed members as blocks of the drawing: each carries its placement record.
#include "data/V_ClsData_App.h"
#include "w3n/w3nDbBlock.h"

/// Node: plan position, elevation and its superstructure number.
class V_qelAppNode : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppNode"; }
  void Serialize(w3nSerializeFilter* filter) override { rec.Serialize(filter); }
  V_ClsData_Node rec;
};

/// Single pile.
class V_qelAppPile : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppPile"; }
  void Serialize(w3nSerializeFilter* filter) override { rec.Serialize(filter); }
  V_ClsData_App_Pile rec;
};

/// Placed pile cap.
class V_qelAppDais : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppDais"; }
  void Serialize(w3nSerializeFilter* filter) override { rec.Serialize(filter); }
  V_ClsData_App_Dais rec;
  std::int32_t nDefNo = 0;  // definition number of the table, not serialised
};
