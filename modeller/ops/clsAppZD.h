#pragma once
// Column piers: the selected pier definition given to picked columns (mode 60 "dravo_zd_app"),
// piers sized by the analysis plug-in's punching design (mode 62 "dravo_zd_auto") and copies of a
// model column's pier (888).
#include "ops/clsAppBase.h"

#include <memory>
#include <vector>

class V_qelAppColumn;
class V_ClsData_Def_ZD;
class V_Dlg_AutoAppZD_One;

/// Values of the automatic pier window: pier type 0 upper, 1 lower; R/S control value; upper
/// bounds of length, width and height (m).
struct PierAutoValues {
  int type = 0;
  double rs = 1.05, maxLength = 2.0, maxWidth = 2.0, maxHeight = 2.0;
};

class clsAppZD : public clsAppBase {
 public:
  enum : int { kModeApp = 60, kModeAuto = 62 };
  clsAppZD();
  ~clsAppZD();
  clsAppZD(const clsAppZD&) = delete;
  clsAppZD& operator=(const clsAppZD&) = delete;
  /// Only columns pickable; mode 62 opens the automatic window.
  int BeginPick() override;
  void EndPick() override;
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  void OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) override;
  using clsAppBase::OnDraw;

  /// A column whose node carries no footing, cap, strip footing or foundation beam and stands
  /// inside a main raft slab.
  static bool ColumnTakesPier(const V_qelAppColumn* column);
  /// Mode 62: the picked columns not yet listed whose node carries no footing, cap or strip.
  void CollectAutoPierColumns(const std::vector<w3nDbBlock*>& objects, std::vector<V_qelAppColumn*>& columns) const;
  /// The sizes of the listed columns' piers from the analysis plug-in; 0 (nothing changed) when
  /// it cannot be bound.
  int AutoCalcuPierSize();
  /// The computed piers given to the columns; without any, the command-line message.
  void ApplyComputedPiers();
  /// Equal computed piers share one definition, an existing equal one first; true when a column
  /// received a pier.
  bool AssignPierDefinitions(std::vector<std::unique_ptr<V_ClsData_Def_ZD>>& piers);
  /// The first pier definition of the group equal to the one; w3nUniqueID::ERR when none.
  static w3nUniqueID FindSamePierDefinition(const V_ClsData_Def_ZD& def);

  void SetColumnList(const std::vector<V_qelAppColumn*>& columns) { m_columns = columns; }
  void SetAutoValues(const PierAutoValues& values) { m_values = values; m_hasValues = true; }
  std::vector<std::unique_ptr<V_ClsData_Def_ZD>>& ComputedPiers() { return m_piers; }

 private:
  V_Dlg_AutoAppZD_One* m_pAutoWnd = nullptr;
  std::vector<std::unique_ptr<V_ClsData_Def_ZD>> m_piers;
  std::vector<V_qelAppColumn*> m_columns;
  PierAutoValues m_values;
  bool m_hasValues = false;
};

/// Commands "dravo_zd_app" and (after the entry's check) "dravo_zd_auto".
void ZDAppCommand();
void ZDAutoCommand();
