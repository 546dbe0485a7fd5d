#pragma once
// The pile-type chooser "选择桩类型" (template 3047): the pile definitions in a table, the sizes of
// the selected one and its section; a new definition on the spot.
#include "dlg/DefinitionPreview.h"
#include "ui/CDialog.h"
#include "ui/CGridCtrl.h"
#include "w3n/w3nUniqueID.h"

class V_ClsData_Def_Pile;

/// "选择桩类型": every pile definition in a table, the sizes of the selected one and its section.
class V_Dlg_SelStyleOfPile : public CDialog {
 public:
  V_Dlg_SelStyleOfPile();
  w3nUniqueID m_idPile = w3nUniqueID::ERR;
  int m_nRow = 0;
  int m_nResult = 0;
  int m_bShowDefine = 0;
  int m_bNoAnchor = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnDefine();
  afx_msg void OnDoubleClick(NMHDR* hdr, LRESULT*);
  afx_msg void OnRowChanged(NMHDR* hdr, LRESULT*);
  afx_msg LRESULT OnCanvasDraw(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 public:
  DefinitionPreview m_preview;
  CGridCtrl m_details, m_table;

 private:
  const V_ClsData_Def_Pile* RowDefinition(int row) const;
  void Choose(int row);
  void ShowDetails(int row);
  void PreparePreview(int row);
  int m_nRowHeight = 20;
};
