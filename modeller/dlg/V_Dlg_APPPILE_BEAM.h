#pragma once
// The parameter window of pile rows between two nodes, kept in the settings file's section
// "AppPile_Beam".
#include "dlg/V_Dlg_Base.h"

/// Modeless. Controls: row style radios 3001 single row, 3002 double row, 3003 staggered double
/// row ("m_nAppStyle" 0-2); spacing mode radios 3004 fixed spacing, 3005 fixed number
/// ("m_nDisMod" 0-1); 3006 spacing "m_lPileCenterDis" (mm), 3007 piles per row "m_nPileNums",
/// 3008 row spacing "m_lRowDis" (mm), 3009 length "m_dPileL" (m), 3010 top elevation "m_dTopBG" (m).
class V_Dlg_APPPILE_BEAM : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3402;
  static constexpr int kSingleRow = 3001, kDoubleRow = 3002, kStaggeredRows = 3003;
  static constexpr int kFixedSpacing = 3004, kFixedNumber = 3005;
  static constexpr int kSpacing = 3006, kPilesPerRow = 3007, kRowSpacing = 3008, kLength = 3009,
                       kTopElevation = 3010;

  explicit V_Dlg_APPPILE_BEAM(CWnd* pParent);
  BOOL OnInitDialog() override;
  /// With validation: spacing 10 to 20000, row spacing 200 to 20000, length 1 to 200, top
  /// elevation -100 to 100, else the range message and false. Without: the texts as numbers,
  /// clamped to top -100 to 100, spacing 10 to 20000, row spacing 200 to 20000, length 1 to 100,
  /// piles per row 1 to 200.
  bool ReadValues(int& rowStyle, double& topElevation, int& spacingMode, long& spacing, int& pilesPerRow,
                  long& rowSpacing, double& length, bool validate);
  /// Stores the seven keys when the values are valid.
  void StoreValues();

 private:
  void TakeTexts();
  int m_rowStyle = 0, m_spacingMode = 0;
  CString m_spacing, m_pilesPerRow, m_rowSpacing, m_length, m_topElevation;
};

/// Opens the window when it is not open yet (it takes the next dialog answer then); a second
/// open does nothing. False when it cannot be created.
bool OpenPileBeamWindow(V_Dlg_APPPILE_BEAM*& pWnd);
/// 0 without a window or when validation (bValidate 1) fails; else 1 with the values.
int GetPileBeamParams(V_Dlg_APPPILE_BEAM* pWnd, int& rowStyle, double& topElevation, int& spacingMode, long& spacing,
                      int& pilesPerRow, long& rowSpacing, double& length, int bValidate);
/// Stores the values (when valid) and destroys the window; the pointer becomes null.
void ClosePileBeamWindow(V_Dlg_APPPILE_BEAM*& pWnd);
