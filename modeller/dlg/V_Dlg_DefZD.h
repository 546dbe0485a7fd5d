#pragma once
// Column-pier definition dialog: kind (0 upper, 1 lower), length, width, height and the block
// height (upper pier) or side slope in degrees (lower pier).
#include "ui/CDialog.h"

class V_ClsData_Def_ZD;

class V_Dlg_DefZD : public CDialog {
 public:
  static constexpr UINT IDD = 3091;
  enum : int { kKindBox = 3400, kLengthBox, kWidthBox, kHeightBox, kFourthBox };

  explicit V_Dlg_DefZD(CWnd* pParent = nullptr);
  void DoDataExchange(CDataExchange* pDX) override;

  int m_kind = 0, m_length = 800, m_width = 800, m_height = 600, m_fourth = 400;
};

/// Edits the pier definition in place; non-zero when confirmed (the definition unchanged otherwise).
int ShowDefZDDlg(V_ClsData_Def_ZD& def, int flag);
