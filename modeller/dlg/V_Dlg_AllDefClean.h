#pragma once
// The clean-up dialog "统一清理定义": for each ticked member kind every definition that no placed
// member uses is destroyed. The ticks are kept in the dialogs' settings file.
#include "ui/CDialog.h"

#include <vector>

class V_Dlg_AllDefClean : public CDialog {
 public:
  static constexpr UINT IDD = 3116;
  /// Check boxes, in the order of the stored value, and the buttons.
  static constexpr int kFBeam = 3005, kDJ = 3106, kDais = 3007, kPier = 3009, kPile = 3008, kLL = 3010, kTJ = 3011;
  static constexpr int kSelectAll = 3046, kInvert = 3047, kRun = 3231;

  explicit V_Dlg_AllDefClean(CWnd* pParent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  afx_msg void OnSelectAll();
  afx_msg void OnInvert();
  afx_msg void OnRun();
  DECLARE_MESSAGE_MAP()
};

/// Destroys, in the kind order 8, 128, 32, 16, 8192, 1024, 4096, every definition of the given
/// member kinds that no placed member uses (a pile definition counts as used while a cap
/// definition lists it), inside one edit bracket; returns how many went. A cap definition that goes
/// first frees the pile definitions only it listed.
int CleanUnusedDefinitions(const std::vector<int>& memberKinds);
