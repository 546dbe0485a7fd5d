#pragma once
// Windows of the pile calculations: the calculation type of the pile-number estimate and the
// variable-stiffness pile layout under a raft.
#include "ui/CDialog.h"

class V_qelAppRaft;

/// "桩数量图": compression ("抗压", 0) or uplift ("抗拔", 1) piles.
class CDlgCalPileNums : public CDialog {
 public:
  static constexpr UINT IDD = 3150;
  static constexpr int kPush = 13031;
  static constexpr int kPull = 13032;

  explicit CDlgCalPileNums(CWnd* pParent = nullptr);
  void DoDataExchange(CDataExchange* pDX) override;

  int m_nType = 0;
};

/// "变刚度调平布置桩" for a main raft with thickened zones: the two zones' pile types, spacings,
/// angles and lengths (settings "AppPileChangeKDlgPara"), written to "TmpData" and laid out by
/// RunPileChangeKLayout ("计算桩布置"). True after OK, which writes the settings; the piles are
/// then the pile rows of "TmpData" (ClsCal_Pile_CZL.h).
bool ShowPileChangeKDialog(V_qelAppRaft* raft);
