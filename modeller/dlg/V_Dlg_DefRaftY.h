#pragma once
// The raft-haunch definition dialog "加腋定义": haunch length and height beside the haunch's section.
#include "data/V_ClsData_Def_RaftY.h"
#include "dlg/V_Cls_CanvasStatic.h"
#include "dlg/V_Cls_Draw_Ent_Beam.h"
#include "ui/CDialog.h"

/// Edits def (flag 0: a new haunch, started from the settings section "V_ClsData_Def_RaftY" and
/// refused when equal to an existing one; 1: an existing one). TRUE when confirmed (def holds the
/// values, the section is rewritten), FALSE on cancel (def and the settings unchanged).
int ShowDefRaftYDlg(V_ClsData_Def_RaftY* def, int flag);

class V_Dlg_Def_RaftY : public CDialog {
 public:
  static constexpr UINT IDD = 3296;
  enum : int { kCanvas = 1009, kLength = 3001, kHeight = 3002 };
  V_Dlg_Def_RaftY();

  V_ClsData_Def_RaftY m_work;
  long m_nLength = 0, m_nHeight = 0;
  V_Cls_Draw_Ent_AddY m_preview;
  V_Cls_CanvasStatic m_canvas;
  int m_nFlag = 0;

  /// The view fitted to the square of the larger size at the canvas's aspect, then a repaint.
  void RefreshPreview(int view);
  /// Model width and height of the last fit (tests read them).
  double m_dViewW = 0.0, m_dViewH = 0.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnLeaveSize();
  afx_msg LRESULT OnCanvasDraw(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};
