#pragma once
// The tie-beam definition dialog "拉梁定义": width and height of the rectangular section beside its
// preview.
#include "data/V_ClsData_Def_Beam.h"
#include "dlg/V_Cls_CanvasStatic.h"
#include "dlg/V_Cls_Draw_Ent_Beam.h"
#include "ui/CDialog.h"

/// Edits def from a copy of it (editing nonzero: an existing definition, no duplicate test). 1 when
/// accepted (def holds the values), 0 on cancel (def as it was given).
int ShowDefLLDlg(V_ClsData_Def_Beam* def, int editing);

/// Template 3054: canvas 1009, width 3001, height 3002 (mm, 1 to 999999).
class V_Dlg_DefLL : public CDialog {
 public:
  V_Dlg_DefLL();

  V_ClsData_Def_Beam m_work;
  long m_nWidth = 0, m_nHeight = 0;
  int m_bEditing = 0;
  V_Cls_Draw_Ent_Beam m_preview;
  V_Cls_CanvasStatic m_canvas;

  /// Fits twice the larger side to the canvas's height, anchored a third across and a quarter
  /// up; then repaints.
  void SetupPreview(int view);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnKillFocusSize();
  afx_msg LRESULT OnCanvasDraw(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  /// Both edits into the working copy; FALSE (after the message) when either is not a whole number
  /// from 1 to 999999.
  BOOL TakeSizes();
};
