#pragma once
// Tie beam (member kind 1024) between the two nodes of a grid line, straight or about the arc's
// centre node: a rectangular beam b × h at its bottom elevation, offset ec from the line.
// Methods defined in higher layers (scripts/layer-check --halves):
//   V_qelAppLL: dlg/EntityRefresh.cpp
#include "classlib/CString.h"
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"
#include "w3n/w3nDbObjects.h"

class V_ClsData_Def_Beam;
class V_qelAppNet;

class V_qelAppLL : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppLL"; }
  const wchar_t* GetTypeName() const override { return L"地梁布置"; }
  /// The base part, then the record.
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 1024; }
  /// The section b × h swept between the grid line's nodes moved sideways by ec (an arc grid line:
  /// revolved about its centre at radius + ec), then the label when tie-beam labels are on.
  void ReDraw() override;
  static V_qelAppLL* AsAppLL(w3nDbBlock* block) { return dynamic_cast<V_qelAppLL*>(block); }

  V_ClsData_Def_Base* GetDef() const override;
  const V_ClsData_Def_Beam* GetDefBeam() const;
  /// Takes the grid line and its end nodes.
  void SetGridLine(const V_qelAppNet& grid);
  /// This tie beam becomes a copy of the source through the memory stream.
  void AssignBySerialize(const V_qelAppLL& source);

  /// Bottom by the elevation mode from the grid line's start node as stored and the height h.
  void CalcuZRange() override;
  /// The chord between the nodes moved sideways by ec, / 1000 × b / 1000 × h / 1000 (m³).
  double GetDefArea() const override;
  /// Leaves its grid line and both end nodes.
  void Erase() override;

  /// Placement rows (the elevation row only for modes 0 and 1), ec, the added dead and live line
  /// loads and the section button.
  void GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const override;
  /// An integer for 10005, doubles for 10007, 18501 and 18502; 0 for other ids.
  int GetPropertyValue(long id, VexPropertyItemData& value) const override;
  /// Stores the typed value (nothing redrawn). 0 for other ids.
  int ChangePropertyValue(long id, const VexPropertyItemData& value) override;

  /// The section edited in the tie-beam definition dialog; on OK an equal definition is reused,
  /// else the edited one joins the tie-beam definitions. Cancel changes nothing.
  /// Defined beside the dialogs, in dlg/EntityRefresh.cpp.
  void Refresh() override;

  /// The definition's "%ld×%ld".
  void GetLabelText(CString& text) const override;
  /// Midpoint of the chord moved sideways by ec - b/2, at the bottom; along the chord.
  void GetLabelPosition(w3nPoint3d& point, double& angle, int recalculate) const override;
  /// "拉梁 类型:… 编号:… \n宽:… 高:…  \n偏轴距:… 底标高…:…".
  void ShowTip(CString& text) const override;

  V_ClsData_App_Entity_LL rec;
};
