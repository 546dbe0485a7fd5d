#pragma once
// The merge length of the automatic pile lengths: lengths closer than it become one (m).
#include "ui/CDialog.h"

/// The merge length (m) kept while the plug-in is loaded; 1.0 at load.
extern double g_dPileMergeLength;

/// Modal "设置桩归并长度" ("merge control of pile"). Control 3001 "归并长度(m)：", 0.01 to 50;
/// OK takes it into g_dPileMergeLength.
class V_Dlg_MergerPile : public CDialog {
 public:
  static constexpr UINT IDD = 3062;
  static constexpr int kLength = 3001;

  explicit V_Dlg_MergerPile(CWnd* pParent);
  BOOL OnInitDialog() override;
  void OnOK() override;
};

/// The window over the main window; 1 on OK (the merge length taken), 0 on Cancel.
int ShowMergerPileDialog();
