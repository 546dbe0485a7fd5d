#pragma once
// Calculation phases: which stages the next analysis started from here runs.
#include "shell/CDllDialog.h"

class CDlgAnalysisOption : public CDllDialog {
 public:
  CDlgAnalysisOption(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;
  /// 0: switches into the check boxes; 1: check boxes into the switches (a changed base-model output
  /// makes the mesh out of date).
  void ExchangeSwitches(int store);
  afx_msg void OnIntegralClicked();
  afx_msg void OnOkButton();
  afx_msg void OnRun();
  afx_msg void OnAdvanced();

 protected:
  CBrush m_brushBk;
  DECLARE_MESSAGE_MAP()
};

/// Command "BaseAnalysis_Option": the phases dialog, modal.
void RunAnalysisOption();
