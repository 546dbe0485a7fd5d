#pragma once
// The parameter window of single-pile placement: rotation (whole degrees), top elevation (m) and
// length (m) of the piles placed, kept in the settings file's section "AppOnePile".
#include "dlg/V_Dlg_Base.h"

/// Modeless child window of the active view. Controls: 3001 rotation "m_nAng" (0 to 360),
/// 3002 top elevation "m_dTopBG" (m, -100 to 100), 3003 length "m_dPileL" (m, 1 to 200).
class V_Dlg_SetAppPara_Pile : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3401;
  static constexpr int kAngle = 3001, kTopElevation = 3002, kLength = 3003;

  explicit V_Dlg_SetAppPara_Pile(CWnd* pParent);
  BOOL OnInitDialog() override;
  /// Top elevation (m), length (m) and rotation (radians, degrees × π / 180). With validation a
  /// text that is no number or lies outside its range says so and gives false.
  bool ReadValues(double& topElevation, double& length, double& rotation, bool validate);
  /// Stores the three keys ("%d", "%f", "%f") when the values are valid.
  void StoreValues();

 private:
  CString m_angle, m_topElevation, m_length;
};

/// Opens the window as a child of the active view (it takes the next dialog answer then); with
/// bBesidePanel its left edge moves to the definition panel's width plus 30. Null when it cannot
/// be created.
V_Dlg_SetAppPara_Pile* OpenPileParaWindow(bool bBesidePanel);
/// 0 without a window or when validation (bNoValidation 0) fails; else 1 with the values.
int GetPileParams(V_Dlg_SetAppPara_Pile* pWnd, double& topElevation, double& length, double& rotation,
                  int bNoValidation);
/// Stores the values (when valid) and destroys the window; the pointer becomes null.
void ClosePileParaWindow(V_Dlg_SetAppPara_Pile*& pWnd);
