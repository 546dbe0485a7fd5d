#pragma once
// Contour-range dialog: limits between which a result panel draws its contours.
#include "classlib/CString.h"
#include "shell/CDllDialog.h"

/// A panel that draws contours between limits of its own.
class ContourRangeOwner {
 public:
  virtual ~ContourRangeOwner() = default;
  /// The panel's Apply: redraws when the limits moved.
  virtual void ApplyContourLimits() = 0;
  int m_nLimitMode = 0;  ///< 1: contours between the limits below
  double m_dUpperLimit = 0.0;
  double m_dLowerLimit = 0.0;
};

class CDlgCustomDrawZUD : public CDllDialog {
 public:
  /// actualMax, actualMin: the range of the last contour drawing.
  CDlgCustomDrawZUD(double actualMax, double actualMin);
  BOOL OnInitDialog() override;
  void PostNcDestroy() override;
  /// Limits a fifteenth of the actual range inside each end, rounded for display.
  void ProposeLimits();
  /// True when the limits lie within the actual range and in order; else one message listing every fault.
  bool ValidateLimits();
  afx_msg void OnDraw();
  afx_msg void OnClose();
  afx_msg void OnLimitKillFocus();

  CBrush m_brushBk;
  double m_dActualMax = 0.0;
  double m_dActualMin = 0.0;
  double m_dUpper = 0.0;
  double m_dLower = 0.0;
  ContourRangeOwner* m_pOwner = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// The open contour-range dialog; null when none.
extern CDlgCustomDrawZUD* g_pContourRangeDlg;

/// Opens the dialog for the range (nothing when one is open), left of the result-panel bar and
/// top-aligned with the active view.
void OpenContourRangeDialog(double actualMax, double actualMin);
/// The open dialog serves owner, whose limit mode becomes 1.
void BindContourRangeOwner(ContourRangeOwner* owner);
