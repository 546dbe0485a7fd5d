#pragma once
// The isolated-footing definition dialog "定义独基": kind, steps, cup depth, top eccentricity and
// the ground beams of the beam kinds in a property grid beside the footing's preview.
#include "data/V_ClsData_Def_DJ.h"
#include "dlg/CxSplitterWnd.h"
#include "dlg/DefinitionPreview.h"
#include "ui/CDC.h"
#include "ui/CDialog.h"
#include "ui/CMFCPropertyGridCtrl.h"

#include <map>
#include <string>

/// Edits def (editing nonzero: an existing definition, started from it, no duplicate test; zero:
/// a new one, started from the settings section "dlgdefdj"). TRUE when accepted (def holds the
/// values and the section is rewritten), FALSE on cancel.
int ShowDefDJDlg(V_ClsData_Def_DJ* def, int editing);

class V_Dlg_DefDJ : public CDialog {
 public:
  V_Dlg_DefDJ();

  V_ClsData_Def_DJ m_work;
  int m_bEditing = 0;
  CMFCPropertyGridCtrl m_grid;
  CFont m_gridFont;
  CxSplitterWnd m_splitter;  // bar 1015 between the preview and the property grid
  DefinitionPreview m_preview;

  void BuildPropertyGrid();
  void ReadProperty(const CMFCPropertyGridProperty* p);
  BOOL ReadAllProperties();
  /// The shown sizes checked positive; false (with the field and its range shown) when one is not.
  bool SizesArePositive();
  void ApplyKindVisibility();
  void ShowStepRows();
  void SetupPreview(int view);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg LRESULT OnPropertyChanged(WPARAM wParam, LPARAM lParam);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg LRESULT OnCanvasDraw(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCanvasView(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  CMFCPropertyGridProperty* Row(const wchar_t* caption) const;
  /// Adds a row, kept under its Chinese name whatever the grid shows.
  void AddRow(CMFCPropertyGridProperty* p);
  void ShowRow(const wchar_t* caption, bool show);
  std::map<std::wstring, int> m_rows;
};
