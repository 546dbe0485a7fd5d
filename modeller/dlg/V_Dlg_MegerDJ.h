#pragma once
// The window of the isolated-footing definition merge: the plan-side and total-height tolerances
// (mm), kept in the settings file's section "V_Dlg_MegerDJ" under "VALUE" as "%d,%d".
#include "ui/CDialog.h"

/// Modal "独基归并". Edits 3001 plan-side tolerance and 3003 total-height tolerance (whole mm, 50
/// to 500 each); OK validates and closes, Cancel closes.
class V_Dlg_MegerDJ : public CDialog {
 public:
  static constexpr UINT IDD = 3108;
  static constexpr int kSide = 3001, kHeight = 3003;

  explicit V_Dlg_MegerDJ(CWnd* pParent);
  void DoDataExchange(CDataExchange* pDX) override;

  int m_nSideTol = 100, m_nHeightTol = 100;
};

/// Runs the window with the stored tolerances (defaults 100 and 100); on OK stores them and
/// returns them with true; on Cancel writes nothing and returns false.
bool RunMegerDJDlg(int& sideTolerance, int& heightTolerance);
