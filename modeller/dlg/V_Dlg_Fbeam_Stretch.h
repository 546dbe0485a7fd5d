#pragma once
// The extension-length window of "dravo_stretchnewgrid" and "dravo_fbeam_edit_delstretch"
// (template 3014), kept in the settings file's section "Dlg_FBamStretch".
#include "dlgbase/V_Dlg_Base.h"

/// Modeless: edit 3001 the extension length (mm, 0 to 10000), key "m_lStretch".
class V_Dlg_Fbeam_Stretch : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3014;
  enum : int { kLength = 3001 };
  V_Dlg_Fbeam_Stretch();
  void DoDataExchange(CDataExchange* pDX) override;
  /// The edit's whole number without a message; false when it is none or out of range.
  bool PreviewLength(long& length);
  long m_lStretch = 0;  // mm
};

/// Opens the window into the slot with the stored length (a window still in it is closed first).
void OpenExtensionLengthWindow(V_Dlg_Fbeam_Stretch*& slot);
/// 0 without a window or when the checked exchange fails (the range message); else 1.
int GetExtensionLength(V_Dlg_Fbeam_Stretch* slot, long& length);
/// The length as last loaded or handed out stored; the window destroyed, the slot cleared.
void CloseExtensionLengthWindow(V_Dlg_Fbeam_Stretch*& slot);
