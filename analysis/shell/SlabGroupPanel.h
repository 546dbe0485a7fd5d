#pragma once
// Slab groups panel of the result view: the list of groups with their colours, name and colour
// dialog, the dialog of the ten group parameters, automatic grouping and the plate pick modes.
#include "shell/AttributePanels.h"

class CSlabGroup;

/// Colours given to new groups by id modulo 6.
extern const int g_SlabGroupColors[6];

/// The slab groups panel (panel type 34).
class CDlgSlabGroup : public CAttributePanel {
 public:
  static constexpr UINT kTemplate = 16039;
  CDlgSlabGroup();
  BOOL OnInitDialog() override;
  void InitListColumns();
  void FillGroupList();
  afx_msg void OnAddGroup();
  afx_msg void OnDeleteGroups();
  afx_msg void OnEditGroup();
  afx_msg void OnRedraw();
  afx_msg void OnAssignMode();
  afx_msg void OnClearMode();
  afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnAutoGroup();
  afx_msg void OnEditParameters();

  CColorListCtrl m_list;
  int m_nPickMode = 0;  ///< 0 add picked plates, 1 take them out

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Name and colour of a group; it edits a group of its own, which the caller copies on OK.
class CDlgSlabGroupPara : public CDllDialog {
 public:
  static constexpr UINT kTemplate = 16040;
  /// A new group in the colour, or (existing) a copy of the group.
  CDlgSlabGroupPara(int colour, const CSlabGroup* existing = nullptr);
  ~CDlgSlabGroupPara() override;
  CDlgSlabGroupPara(const CDlgSlabGroupPara&) = delete;
  CDlgSlabGroupPara& operator=(const CDlgSlabGroupPara&) = delete;
  BOOL OnInitDialog() override;
  afx_msg void OnOkButton();
  afx_msg void OnPickColour();
  afx_msg void OnCancelButton() { EndDialog(IDCANCEL); }
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

  CSlabGroup* m_pGroup = nullptr;
  CString m_strName;
  int m_nColor = 0;
  int m_bExisting = 0;
  CColorStatic m_swatch;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  CBrush m_brushBk;
  DECLARE_MESSAGE_MAP()
};

/// The ten parameters of a group with their switch bits.
class CDlgSlabGroupCalcuPara : public CDllDialog {
 public:
  static constexpr UINT kTemplate = 16041;
  static constexpr int kRows = 10;
  CDlgSlabGroupCalcuPara();
  BOOL OnInitDialog() override;
  /// 0 the group into the controls, 1 the controls into the group.
  void ExchangeGroup(int direction);
  afx_msg void OnOkButton();
  afx_msg void OnAllNone();
  afx_msg void OnCancelButton() { EndDialog(IDCANCEL); }
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

  CSlabGroup* m_pGroup = nullptr;  ///< set by the caller
  int m_nCheck[kRows] = {};
  double m_dValue[kRows - 1] = {};
  int m_nGrade = 0;
  int m_bAll = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  CBrush m_brushBk;
  DECLARE_MESSAGE_MAP()
};
