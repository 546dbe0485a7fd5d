#pragma once
// The parameter window of pile rows between two nodes (template 3048), kept in the settings
// file's section "AppPile_Beam".
#include "dlgbase/V_Dlg_Base.h"

/// Modeless. Arrangement radios 13031 "单排", 13032 "双排", 13033 "交错"; spacing mode radios
/// 13034 "固定距离", 13035 "固定桩数"; edits 3001 pile spacing (mm), 3061 row spacing (mm), 3002
/// pile length (m), 3093 pile top elevation (m), 3062 piles per row; button 3098 "选桩类型...",
/// static 3096 the current pile definition.
class V_Dlg_APPPILE_BEAM : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3048;
  enum : int {
    kSingleRow = 13031, kDoubleRow = 13032, kStaggered = 13033, kFixedSpacing = 13034, kFixedCount = 13035,
    kSpacing = 3001, kLength = 3002, kRowSpacing = 3061, kPilesPerRow = 3062, kTop = 3093, kPileType = 3098,
    kPileText = 3096, kSpacingLabel = 3288, kCountLabel = 3289
  };

  V_Dlg_APPPILE_BEAM();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  /// The stored values into the members.
  void Load();
  /// The members into the settings file.
  void Store() const;
  /// Spacing edit enabled for "固定距离", pile count for "固定桩数".
  void EnableBySpacingMode(int mode);
  /// The current pile definition's description in static 3096 (nothing without one).
  void ShowPileType();

  afx_msg void OnArrangement();
  afx_msg void OnFixedSpacing();
  afx_msg void OnFixedCount();
  afx_msg void OnPileType();

  int m_nAppStyle = 0;        // 0 single row, 1 double row, 2 staggered
  long m_lPileCenterDis = 1500;  // mm, 10 to 20000
  long m_lRowDis = 1500;      // mm, 200 to 20000
  double m_dPileL = 10;       // m, 1 to 200
  double m_dTopBG = 0;        // m, -100 to 100
  int m_nDisMod = 0;          // 0 fixed spacing, 1 fixed number
  int m_nPileNums = 0;        // piles per row

 protected:
  DECLARE_MESSAGE_MAP()
};

/// Opens the window when the slot is empty.
void OpenPileRowWindow(V_Dlg_APPPILE_BEAM*& slot);
/// 0 without a window. preview 0: the checked exchange (0 after the range message); preview 1:
/// the controls as they stand, clamped (top -100 to 100, spacing 10 to 20000, row spacing 200 to
/// 20000, length 1 to 100, piles per row 1 to 200, the last kept in the window), always 1.
int GetPileRowValues(V_Dlg_APPPILE_BEAM* slot, int& arrangement, double& topElevation, int& spacingMode,
                     long& spacing, int& pilesPerRow, long& rowSpacing, double& length, int preview);
/// The checked exchange, the values stored when it passes; the window destroyed, the slot cleared.
void ClosePileRowWindow(V_Dlg_APPPILE_BEAM*& slot);
