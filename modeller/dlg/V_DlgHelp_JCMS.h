#pragma once
// The explanation of the burial depth, opened from the bearing-capacity page.
#include "ui/CDialog.h"

/// Modal dialog (template 3118): three lines on where the burial depth d is measured from, over
/// the figure 3119, and "确定".
class V_DlgHelp_JCMS : public CDialog {
 public:
  static constexpr UINT kTemplate = 3118;
  enum : int { kText = 3120, kFigure = 3119 };
  explicit V_DlgHelp_JCMS(CWnd* pParent = nullptr);
};
