#pragma once
// QBeam (member kind 2048): a ground beam of the superstructure's base between two nodes, carried
// and shown by the foundation model, never designed or edited here.
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

class V_ClsData_Def_Beam;

class V_qelAppQL : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppQL"; }
  const wchar_t* GetTypeName() const override { return L"地梁布置"; }
  /// The base part, then the placement record.
  void Serialize(w3nSerializeFilter* filter) override {
    v_AppEntityBase::Serialize(filter);
    rec.Serialize(filter);
  }
  int GetMemberKind() const override { return 2048; }
  /// The B × H rectangle hanging below the line between its nodes (their column bases), swept
  /// from the start node to the end node; nothing without a definition.
  void ReDraw() override;
  /// The record's beam definition, kept in the QBeam's own field (the base's cache stays empty).
  V_ClsData_Def_Base* GetDef() const override;
  /// A QBeam has no height or volume of its own: 0.
  double GetDefHeight() const override { return 0.0; }
  double GetDefArea() const override { return 0.0; }
  /// "布置信息" and the row "顶部标高(m)" (10007), which shows and keeps nothing.
  void GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const override;
  int GetPropertyValue(long id, VexPropertyItemData& value) const override { return id == 10007 ? 1 : 0; }
  int ChangePropertyValue(long id, const VexPropertyItemData&) override { return id == 10007 ? 1 : 0; }

  V_ClsData_App_Entity_L rec;

 private:
  mutable V_ClsData_Def_Beam* m_pBeamDef = nullptr;
};
