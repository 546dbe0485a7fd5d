#pragma once
// The strip-footing definition dialog "定义条基": the footing material and the sizes it needs in a
// property list whose rows follow the material, beside the footing's cross-section.
#include "data/V_ClsData_Def_TJ.h"
#include "dlg/CxSplitterWnd.h"
#include "dlg/V_Cls_CanvasStatic.h"
#include "dlg/V_Cls_Draw_Ent_TJ.h"
#include "ui/CDialog.h"
#include "ui/CMFCPropertyGridCtrl.h"

/// Edits def (editing nonzero: an existing definition, started from it, no duplicate test; zero:
/// a new one, started from the defaults whatever def holds). 1 when accepted (def holds the values),
/// 0 on cancel (def unchanged). Keeps nothing in the settings file.
int ShowDefTJDlg(V_ClsData_Def_TJ* def, int editing);

class V_Dlg_DefTJ : public CDialog {
 public:
  static constexpr UINT IDD = 3084;
  enum : int { kCanvas = 3150, kSplitter = 1015, kPlaceholder = 3042, kGrid = -1 };
  V_Dlg_DefTJ();

  V_ClsData_Def_TJ m_work;
  int m_bEditing = 0;
  CMFCPropertyGridCtrl m_grid;
  CFont m_gridFont;
  CxSplitterWnd m_splitter;
  V_Cls_Draw_Ent_TJ m_preview;
  V_Cls_CanvasStatic m_canvas;
  /// Model width and height of the preview's fit (tests read them).
  double m_dViewW = 0.0, m_dViewH = 0.0;

  /// Shows the rows of the working copy's material and fills them with its values.
  void ShowKindRows();
  /// Fits the canvas to four half widths of the footing at its aspect, anchored at (W/2, H/4).
  void SetupPreview();

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg LRESULT OnPropertyChanged(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCanvasDraw(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  /// Every shown size within its bounds (CheckFieldText): false after the refusal.
  bool SizesInRange();
  void BuildRows();
  void TakeRow(const CMFCPropertyGridProperty* row);
  void FillRow(CMFCPropertyGridProperty* row);
};
