#pragma once
// Suggested subgrade moduli by soil kind, and bottom-slab civil-defence loads per grade.
#include "shell/CDllDialog.h"

/// Table of suggested subgrade moduli; OK or a double click takes the lower end of the chosen range.
class CDlgSoilKDefault : public CDllDialog {
 public:
  static constexpr int kRows = 22;
  CDlgSoilKDefault(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);
  void FillTableTexts();
  void FillList();
  /// First selected row, -1 none.
  int GetSelectedRow() const;

  double m_dValue = 10000.0;  ///< kN/m³
  CString m_strGeneral[kRows];
  CString m_strKind[kRows];
  CString m_strValue[kRows];

 protected:
  CBrush m_brushBk;
  DECLARE_MESSAGE_MAP()
};

/// One bottom-slab civil-defence load per grade 0..7, remembered in the result folder's "dravo.ini".
class CDlgRfLoadByGrade : public CDllDialog {
 public:
  static constexpr int kGrades = 8;
  CDlgRfLoadByGrade(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;
  void OnOK() override;
  void LoadFromIni();
  void SaveToIni() const;

  int m_nCheck[kGrades] = {};
  double m_dValue[kGrades] = {0.0, 210.0, 140.0, 75.0, 0.0, 40.0, 0.0, 30.0};  ///< kPa

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  CBrush m_brushBk;
};
