#pragma once
// The member bearing-property window: member-kind boxes, five property boxes with their values
// and a "恢复默认" box beside each value (the member then follows the global parameter again).
// The first value's meaning follows the project's bearing-capacity method. Section
// "ModifyProperty", keys "VALUE" and "VALUE_2".
#include "dlg/ModifyPanels.h"

class V_Dlg_ModifyProperty : public V_Dlg_ModifyKinds {
 public:
  static constexpr UINT IDD = 3109;
  static constexpr int kFooting = 3106, kBeam = 3005, kRaft = 3006, kCap = 3007, kStrip = 3011;
  // Value edits: bearing value, embedment depth, soil thickness, ηd, ηb; their property boxes and
  // their "恢复默认" boxes in the same order.
  static constexpr int kValues[5] = {3001, 3238, 3239, 3333, 3334};
  static constexpr int kParams[5] = {3216, 3237, 3300, 3217, 3218};
  static constexpr int kDefaults[5] = {3301, 3414, 3415, 3302, 3303};
  static constexpr int kKinds[5] = {kFooting, kBeam, kRaft, kCap, kStrip};

  V_Dlg_ModifyProperty();
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* pDX) override;

  /// Reads "VALUE" and "VALUE_2" (older, shorter lists upgraded), ticks the boxes, shows the
  /// values and applies the lock mask.
  void LoadSettings();
  /// The five edits parsed (a text that is no number keeps the value read last); with validate a
  /// ticked field in use that is no number is refused (the field named; false) and each value
  /// whose property box is ticked is range checked (every failure shown; false and no output when
  /// any failed). With applyDefaults a
  /// value whose "恢复默认" box is ticked becomes 99999. flags: the ticks of 3106, 3005, 3006,
  /// 3007, 3011, 3216, 3237, 3300, 3217, 3218.
  bool GetValues(double& value, double& embedDepth, double& soilThickness, double& etaD, double& etaB, int flags[10],
                 bool validate, bool applyDefaults);
  /// GetValues without validation and defaults, then "VALUE" and "VALUE_2" written.
  void SaveSettings();

  double m_dValue = 0, m_dEmbedDepth = 0, m_dSoilThickness = 0, m_dEtaD = 1.0, m_dEtaB = 0;

 protected:
  void ReadSettings() override { LoadSettings(); }

 private:
  int m_method = 0;
};

/// The caption of a bearing-capacity method's bearing value (box 3216): the symbol alone with
/// shortForm set, else the full caption with its unit; "" for a method outside 0 to 5.
void GetBearingValueCaption(int method, CString& caption, int shortForm);
inline void BearingParamName(int method, CString& caption, int shortForm) {
  GetBearingValueCaption(method, caption, shortForm);
}
