#pragma once
// The window of the isolated-footing definition merge: the plan and total-height tolerances (mm),
// kept in the settings file's section "V_Dlg_MegerDJ" under "VALUE" as "%d,%d".
#include "classlib/CString.h"
#include "ui/CDialog.h"

/// Modal. Controls: 3001 plan tolerance "Base plane length=", 3002 total-height tolerance "Base
/// total height=" (whole mm, 0 to 10000 each; defaults 100 and 100).
class V_Dlg_MegerDJ : public CDialog {
 public:
  static constexpr UINT IDD = 3108;
  static constexpr int kPlan = 3001, kHeight = 3002;

  explicit V_Dlg_MegerDJ(CWnd* pParent);
  BOOL OnInitDialog() override;
  /// Checked values are taken and stored; a bad one says so and the window stays.
  void OnOK() override;

  int m_nPlanTol = 100, m_nHeightTol = 100;
};

/// The window over the main window: true on OK with the two tolerances; false on Cancel.
bool ShowMegerDJDialog(int& planTol, int& heightTol);
