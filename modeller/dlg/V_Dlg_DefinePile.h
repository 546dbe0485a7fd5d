#pragma once
// The pile definition dialog "桩定义" (template 3007): kind, capacities, sizes and unit weight in a
// grid, the grouting mode, and the trial lengths with their capacities from the soil at a point.
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/DefinitionPreview.h"
#include "ui/CDialog.h"
#include "ui/CGridCtrl.h"
#include "ui/Controls.h"

#include <vector>

/// "桩定义": the definition's rows in a grid, the grouting mode, the trial lengths at a point.
class V_Dlg_DefinePile : public CDialog {
 public:
  V_Dlg_DefinePile();

  V_ClsData_Def_Pile m_work;
  double m_dTopLevel = 0.0, m_dX = 0.0, m_dY = 0.0;  // m
  int m_bEditing = 0;
  int m_nResult = 0;

  /// The trial-result list (3069).
  CListCtrl* GetTrialList();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  BOOL OnInitDialog() override;

  void OnOK() override;

  afx_msg void OnPickPoint();

  afx_msg void OnTrial();

  afx_msg void OnGroutChange();

  afx_msg void OnGridSelChanging(NMHDR* hdr, LRESULT*);

  afx_msg void OnGridEndEdit(NMHDR*, LRESULT*);

  afx_msg LRESULT OnKindChosen(WPARAM, LPARAM lParam);

  afx_msg LRESULT OnCanvasDraw(WPARAM, LPARAM);

  DECLARE_MESSAGE_MAP()

 private:
  static std::vector<CString> GroutTexts();

  void ShowGrouting(bool show);

  void SetRow(int row, const wchar_t* caption, const CString& value);

  void FillPileGrid();

  bool ReadPileGrid();

  void SetupPreview();

  CGridCtrl m_grid;
  DefinitionPreview m_preview;
  int m_nRowHeight = 20;
};
