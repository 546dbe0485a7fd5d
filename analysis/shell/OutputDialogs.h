#pragma once
// Output dialogs of the result view: the text-result panel, the batch-save dialog, the report
// options and the member search.
#include "shell/ResultPanelBase.h"

/// Docked panel from which every text report is written and opened.
class CDlgTxtResult : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16014;
  CDlgTxtResult();
  BOOL OnInitDialog() override;
  afx_msg void OnTxtButton(UINT id);

  int m_nButton = 0;

 protected:
  DECLARE_MESSAGE_MAP()
};

/// Which result drawings "SaveDwvMulti" saves in one go, and whether as DWG and PDF too.
class CDlgSaveDwv : public CDllDialog {
 public:
  static constexpr UINT kTemplate = 16017;
  static constexpr int kDrawings = 22;
  CDlgSaveDwv();
  BOOL OnInitDialog() override;
  afx_msg void OnAllNone();
  afx_msg void OnToPdf();
  afx_msg void OnToDwg();
  afx_msg void OnSetDwg();
  afx_msg void OnSetPdf();

  int m_nDrawing[kDrawings];
  int m_nAllNone = 1;
  int m_nToDwg = 0;
  int m_nToPdf = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  CBrush m_brushBk;
  DECLARE_MESSAGE_MAP()
};

/// Which drawings the design-review report contains: a tree of 22 check boxes under one root.
class CDlgReportOption : public CDllDialog {
 public:
  static constexpr UINT kTemplate = 15035;
  static constexpr int kItems = 22;
  CDlgReportOption();
  BOOL OnInitDialog() override;
  void OnOK() override;
  /// For the item and its following siblings: children first, then the flag of items 1 to 22.
  void CollectChecks(HTREEITEM item);
  void ExpandAll(HTREEITEM item);
  /// Text of item 1 to 22 (23: empty); other indices leave the text as it is.
  static void GetItemText(int index, CString& text);
  afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);

  bool m_bItem[kItems + 1] = {};  ///< index 1 to 22
  CFolderTreeCtrl m_tree;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Member kind and 1-based number of the last member search (kind 0 and number 1 at load).
extern int g_nSearchKind;
extern int g_nSearchNumber;

/// Option panel finding a member of the result drawing by kind and number.
class CDlgSearchMember : public CDllDialog {
 public:
  static constexpr UINT kTemplate = 16021;
  CDlgSearchMember();
  BOOL OnInitDialog() override;
  /// Enter: the kind and number last read are kept; no search runs.
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnSearch();
  afx_msg void OnCloseSearch();

  int m_nKind = 0;
  int m_nNumber = 1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  CBrush m_brushBk;
  DECLARE_MESSAGE_MAP()
};

/// Selects the drawing's entities of member kind g_nSearchKind carrying the number g_nSearchNumber
/// and zooms to them; the number of entities found (0: nothing selected, the view unchanged).
int ZoomToMember();
/// The same search (the result panel's name for it).
inline int FindMemberAndZoom() { return ZoomToMember(); }

/// Builds the option bar with the member-search panel; null when the panel cannot be created.
CDialog* CreateSearchPanel();
/// Command "BaseOutputTxt": the text-result panel.
void Cmd_BaseOutputTxt();
