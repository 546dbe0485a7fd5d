#pragma once
// The column-pier definition dialog "柱墩定义": the direction (upper or lower pier), length, width,
// total height and the end height (upper) or ground angle (lower) beside the pier's preview.
#include "data/V_ClsData_Def_ZD.h"
#include "dlg/V_Cls_CanvasStatic.h"
#include "dlg/V_Cls_Draw_Ent_ZD.h"
#include "ui/CDialog.h"

/// Edits def (flag 0: a new pier, started from the settings section "V_ClsData_Def_ZD" and refused
/// when equal to an existing one; nonzero: an existing one). Nonzero when confirmed (def holds the
/// values, the section is rewritten), 0 on cancel (def and the settings unchanged).
int ShowDefZDDlg(V_ClsData_Def_ZD& def, int flag);

class V_Dlg_Def_ZD : public CDialog {
 public:
  static constexpr UINT IDD = 3053;
  enum : int {
    kCanvas = 1009,
    kLength = 3001,
    kWidth = 3002,
    kHeight = 3003,
    kFourth = 3004,
    kFourthLabel = 3215,
    kUpper = 13031,
    kLower = 13032
  };
  V_Dlg_Def_ZD();

  V_ClsData_Def_ZD m_work;
  V_Cls_Draw_Ent_ZD m_preview;
  V_Cls_CanvasStatic m_canvas;
  long m_nLength = 0, m_nWidth = 0, m_nHeight = 0;
  int m_nEndHeight = 0, m_nAngle = 45, m_nDirection = 0;
  int m_nFlag = 0;

  /// The view fitted to the pier's extents at the canvas's aspect, anchored by the view; a repaint.
  void RefreshPreview(int view);
  /// Model width and height of the last fit (tests read them).
  double m_dViewW = 0.0, m_dViewH = 0.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnUpper();
  afx_msg void OnLower();
  afx_msg void OnLeaveSize();
  afx_msg void OnLeaveFourth();
  afx_msg LRESULT OnCanvasDraw(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCanvasView(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  /// The controls into the working copy and the preview redrawn; false when a control refused.
  bool Apply();
};
