#pragma once
// The panel of the pile-length edit: the length (m) the picked piles and caps take, kept in the
// settings file's section "ModifyPileL" under "m_dPileL" ("%f", default 10.0).
#include "dlgbase/V_Dlg_Base.h"

/// Modeless on the active view. Control 3001 "设置桩长(m)：", a number from 1 to 200.
class V_Dlg_ModifyPileL : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3060;
  static constexpr int kLength = 3001;

  explicit V_Dlg_ModifyPileL(CWnd* pParent);
  BOOL OnInitDialog() override;
  /// The length from the control: false (the range message) for a text that is no number from 1
  /// to 200, the last good length kept.
  bool UpdateFromControls();
  /// Writes the length ("%f") to "m_dPileL".
  void StoreLength() const;

  double m_dPileL = 10.0;  // m
};
