#pragma once
// The bearing-capacity panel: member-kind boxes, five parameter boxes with their values and a
// "恢复默认" box beside each value (the member then takes the project's value again). The first
// value's meaning follows the project's bearing method. Section "ModifyProperty".
#include "dlg/ModifyPanels.h"

class V_Dlg_ModifyProperty : public V_Dlg_ModifyKinds {
 public:
  static constexpr UINT IDD = 3109;
  // Values: first value, embedded depth, soil thickness, ηd, ηb.
  static constexpr int kValues[5] = {3001, 3238, 3239, 3333, 3334};
  static constexpr int kParams[5] = {3216, 3237, 3300, 3217, 3218};
  static constexpr int kDefaults[5] = {3401, 3402, 3403, 3404, 3405};
  static constexpr int kFooting = 3106, kBeam = 3005, kRaft = 3006, kCap = 3007, kStrip = 3011;
  static constexpr int kKinds[5] = {kFooting, kBeam, kRaft, kCap, kStrip};

  explicit V_Dlg_ModifyProperty(CWnd* pParent);
  BOOL OnInitDialog() override;

  /// The five values, the five kind ticks and the five parameter ticks. With validate each ticked
  /// value is range-checked (the range message and false on the first that fails); with
  /// applyDefaults a value whose "恢复默认" box is ticked becomes 99999.
  bool GetPropertyValues(double values[5], bool kinds[5], bool params[5], bool validate, bool applyDefaults);

 protected:
  void ReadSettings() override;
  void WriteSettings() override;

 private:
  int m_method = 0;
};

/// "fak", "ck", "fd" (short) or the panel texts of the project's bearing method; "" for others.
CString BearingParamName(int method, int shortForm);

V_Dlg_ModifyProperty* OpenPropertyPanel();
