#pragma once
// The parameter window of single-pile placement ("dravo_pile_app"): top elevation (m), length (m)
// and square-pile angle (whole degrees) of the piles placed, kept in the settings file's section
// "AppOnePile".
#include "dlgbase/V_Dlg_Base.h"

/// Modeless window (template 3061) on the active view. Edits 3093 top elevation "m_dTopBG"
/// (−100 to 100 m), 3094 length "m_dPileL" (1 to 200 m), 3092 angle "m_nAng" (0 to 360).
class V_Dlg_SetAppPara_Pile : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3061;
  enum : int { kTopElevation = 3093, kLength = 3094, kAngle = 3092 };

  V_Dlg_SetAppPara_Pile();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  double m_dTopBG = -1.5, m_dPileL = 10.0;
  int m_nAng = 0;
};

/// Creates the window, beside the section list when placeBesideList is non-zero, shown, with the
/// stored values (top elevation "0", length "10", angle "0" when missing).
void CreatePileParaDlg(V_Dlg_SetAppPara_Pile*& slot, int placeBesideList);
/// Top elevation (m), length (m) and angle (radians): with skipRefresh the values as last
/// transferred, otherwise validated from the controls (false after the range message). False
/// for an empty slot.
bool GetPileParaValues(V_Dlg_SetAppPara_Pile* slot, double& topElev, double& pileLength, double& angle,
                       int skipRefresh);
/// Writes the three keys ("%f", "%f", "%d") when the values validate, destroys the window in any
/// case and clears the slot.
void ClosePileParaDlg(V_Dlg_SetAppPara_Pile*& slot);
