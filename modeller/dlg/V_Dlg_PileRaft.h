#pragma once
// The window of the pile layout by bearing capacity under one raft: spacings, angles and length
// of the piles of the current pile definition, kept in the settings file's section
// "AppPileRaftDlgPara"; its "计算桩布置" button runs the layout and shows its result.
#include "classlib/CString.h"
#include "ui/CDialog.h"

class V_qelAppRaft;

/// Modal "根据承载力自动布置桩". Controls: 3001 smallest spacing (mm) "m_nMinDistmm_1", 3002
/// largest (mm) "m_nMaxDistmm_1", 3003 and 3004 the same as multiples of the pile size
/// "m_dMinDistTimes_1", "m_dMaxDistTimes_1", 3005 and 3006 which of the two each limit takes
/// (0 mm, 1 multiple; "m_nMinCombo", "m_nMaxCombo"), 3007 grid angle "m_nRowAng" and 3008 pile
/// angle "m_nPileAng" (whole degrees), 3009 length "m_dPileL" (m), 3047 the pile-type chooser,
/// 3046 "计算桩布置", 3062 the layout's result.
class V_Dlg_PileRaft : public CDialog {
 public:
  static constexpr UINT IDD = 3056;
  enum : int {
    kMinMm = 3001, kMaxMm, kMinTimes, kMaxTimes, kMinCombo, kMaxCombo, kRowAngle, kPileAngle, kLength,
    kArrange = 3046, kPileType = 3047, kResult = 3062
  };

  V_Dlg_PileRaft(CWnd* pParent, V_qelAppRaft* raft);
  BOOL OnInitDialog() override;
  /// Checked values stored; a bad one says so and the window stays.
  void OnOK() override;
  afx_msg void OnArrange();
  afx_msg void OnPileType();
  /// The spacing limits (mm) by the combos, from the values and the current pile definition's
  /// size; false (its message) when a value is out of range.
  bool TakeValues(double& minSpacing, double& maxSpacing);

  V_qelAppRaft* m_pRaft = nullptr;
  bool m_bLaidOut = false;  // a layout was accepted while the window was open

 private:
  CString m_minMm, m_maxMm, m_minTimes, m_maxTimes, m_rowAngle, m_pileAngle, m_length;
  int m_minCombo = 0, m_maxCombo = 0;
  DECLARE_MESSAGE_MAP()
};

/// The window for the raft; true when accepted after a layout was accepted in it.
bool ShowPileRaftDialog(V_qelAppRaft* raft);
