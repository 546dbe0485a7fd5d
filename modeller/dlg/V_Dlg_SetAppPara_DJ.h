#pragma once
// The placement window of isolated footings (mode 0), kept in the settings file's section
// "Dlg_SetAppPara_DJ".
#include "dlg/V_Dlg_Base.h"

/// Modeless window beside the definition panel. Controls: 3001 horizontal eccentricity "m_dEx"
/// (mm), 3002 vertical eccentricity "m_dEy" (mm), both -10000 to 10000; 3003 axis angle "m_dAng"
/// (degrees, -360 to 360); 3004 bottom elevation "m_dBotElevat" (m, -100 to 100); radios 3005
/// "to col bottom" / 3006 "to 0.0" ("m_nIsBGAbs"); radios 3007 "cursor" / 3008 "asix" / 3009
/// (hidden) ("m_nPickStyle").
class V_Dlg_SetAppPara_DJ : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3039;
  static constexpr int kEx = 3001, kEy = 3002, kAngle = 3003, kBotElevation = 3004;
  static constexpr int kToColumnBottom = 3005, kToZero = 3006;
  static constexpr int kCursor = 3007, kAxis = 3008, kHidden = 3009;

  explicit V_Dlg_SetAppPara_DJ(CWnd* pParent);
  BOOL OnInitDialog() override;
  /// Eccentricities (mm), angle (radians from the degrees typed), bottom elevation (m), reference
  /// and pick style. With validation a text that is no number or out of its range says so and
  /// gives false; without, texts are taken as they stand (0 for no number).
  bool ReadValues(double& ex, double& ey, double& angle, double& botElevation, int& isBGAbs, int& pickStyle,
                  bool validate);
  /// Stores the keys when every value is valid.
  void StoreValues();

 private:
  void TakeTexts();
  CString m_ex, m_ey, m_angle, m_botElevation;
  int m_isBGAbs = 0, m_pickStyle = 0;
};

/// Opens the window beside the definition panel (it takes the next dialog answer then); null
/// when it cannot be created.
V_Dlg_SetAppPara_DJ* OpenFootingParaWindow();
/// Stores the values (when valid) and destroys the window; the pointer becomes null.
void CloseFootingParaWindow(V_Dlg_SetAppPara_DJ*& pWnd);
