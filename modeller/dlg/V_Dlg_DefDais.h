#pragma once
// The pile-cap definition dialog "定义承台": section and plan shape, one or two steps, the top
// eccentricity in a property grid; step sizes and pile positions in two grids; the cap's pile
// definition and the standard layouts; the preview of the cap.
#include "data/V_ClsData_Def_Dais.h"
#include "dlg/CxSplitterWnd.h"
#include "dlg/DefinitionPreview.h"
#include "ui/CDC.h"
#include "ui/CDialog.h"
#include "ui/CGridCtrl.h"
#include "ui/CMFCPropertyGridCtrl.h"

#include <map>
#include <string>

/// Edits def (editing nonzero: an existing definition, started from it, no duplicate test; zero:
/// a new one, started from the settings section "dlgdefdais"). TRUE when accepted (def holds the
/// values, the section is deleted and rewritten), FALSE on cancel.
int ShowDefDaisDlg(V_ClsData_Def_Dais* def, int editing);
/// A new cap definition as the dialog opens it: the last one's values from the settings, else four
/// piles at (±750, ±750) under a 3000 × 3000 cap.
void FillNewCapDefinition(V_ClsData_Def_Dais& def);
/// Plan shape of the text: "圆形" 0, "矩形" 2, "正多边形" count, "多边形" −count; another text
/// leaves it.
void SetCapPlanShape(V_ClsData_Def_Dais& def, const wchar_t* text, int count);

class V_Dlg_DefDais : public CDialog {
 public:
  static constexpr UINT kTemplate = 3040;
  V_Dlg_DefDais();

  V_ClsData_Def_Dais m_work;
  int m_bEditing = 0;
  CMFCPropertyGridCtrl m_grid;
  CFont m_gridFont;
  CGridCtrl m_sizeGrid, m_pileGrid;
  CxSplitterWnd m_previewBar;  // 1015: the preview | the property grid
  CxSplitterWnd m_gridsBar;    // 1018: the size grid | the pile grid
  DefinitionPreview m_preview;

  BOOL HasCurrentPile() const;
  void BuildPropertyGrid();
  void ReadProperty(const CMFCPropertyGridProperty* p);
  void RebuildOutlines();
  void FillSizeGrid();
  void FillPositionGrid();
  void ReadPositionGrid();
  BOOL CheckSizes();
  /// Every pile's centre on the cap's bottom step; else the pile named, the dialog stays open.
  BOOL CheckPilesInside();
  BOOL CollectAndCheck();
  void SetupPreview(int view);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg LRESULT OnPropertyChanged(WPARAM wParam, LPARAM lParam);
  afx_msg void OnSizeEndEdit(NMHDR* hdr, LRESULT* result);
  afx_msg void OnPileEndEdit(NMHDR* hdr, LRESULT* result);
  afx_msg void OnAddPile();
  afx_msg void OnInsertPile();
  afx_msg void OnDeletePile();
  afx_msg void OnSelectPile();
  afx_msg void OnSelectShape();
  afx_msg LRESULT OnCanvasDraw(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCanvasView(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  CMFCPropertyGridProperty* Row(const wchar_t* caption) const;
  void AddRow(CMFCPropertyGridProperty* p);
  void UpdatePileLabel();
  void RenumberPileRows();
  int FirstSelectedPileRow() const;
  std::map<std::wstring, int> m_rows;
  int m_nRowHeight = 20;
};
