#pragma once
// The dialog "根据承载力自动布置桩" (template 3056): pile layout under one raft by the bearing
// capacity of the current pile type, kept in the settings file's section "AppPileRaftDlgPara".
#include "ui/CDialog.h"

class V_qelAppRaft;

/// Modal. Edits 3001 smallest and 3002 largest spacing in the unit of lists 1140 and 1139 ("mm",
/// "倍桩径"; a spacing in diameters is that many diameters of the pile type), 3061 row angle, 3077 square-pile angle (degrees), 3078 pile length (m); button 3089
/// "选桩类型...", label 3096 the pile type, button 3046 "计算桩布置", result 3062. OK is taken only
/// for a layout computed with the values shown that has at least one pile.
class V_Dlg_PileRaft : public CDialog {
 public:
  static constexpr UINT IDD = 3056;
  enum : int {
    kMin = 3001, kMax = 3002, kMinUnit = 1140, kMaxUnit = 1139, kRowAngle = 3061, kPileAngle = 3077, kLength = 3078,
    kPileType = 3089, kPileText = 3096, kCompute = 3046, kResult = 3062
  };

  V_Dlg_PileRaft(V_qelAppRaft* raft);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  /// The stored values into the members; the members into the settings file.
  void Load();
  void Store() const;
  /// Edit 3001 (3002) with list 1140 (1139) into the value of its unit; false after the range
  /// message with the edit's text selected.
  bool ReadSpacing(bool minimum);
  /// The exchange of the angles and the length, then both spacings.
  bool ReadAll();

  afx_msg void OnCompute();
  afx_msg void OnPileType();
  afx_msg void OnMinUnit();
  afx_msg void OnMaxUnit();
  afx_msg void OnKillFocusMin();
  afx_msg void OnKillFocusMax();
  afx_msg void OnChanged();

  V_qelAppRaft* m_pRaft = nullptr;
  int m_nRaftIndex = -1;         // order in the model database's raft table
  int m_nMinDistmm = 1500, m_nMaxDistmm = 3000;
  double m_dMinDistTimes = 2, m_dMaxDistTimes = 6;
  int m_nMinCombo = 0, m_nMaxCombo = 0;  // 0 mm, 1 pile diameters
  int m_nRowAng = 0, m_nPileAng = 0;     // degrees, 0 to 360
  double m_dPileL = 10.0;                // m
  bool m_bChanged = false, m_bComputed = false;

 protected:
  DECLARE_MESSAGE_MAP()
};

/// The dialog for the raft; true when it ended with OK (settings written). The layout of the last
/// computation is then in the placed-pile list.
bool ShowPileRaftDialog(V_qelAppRaft* raft);
