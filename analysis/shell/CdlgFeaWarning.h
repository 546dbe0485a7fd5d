#pragma once
// The analysis-failure box: one modeless box showing why a finite-element run failed, with access to
// the engine's log.
#include "session/FeaFailureBox.h"
#include "shell/CDllDialog.h"

class CdlgFeaWarning : public CDllDialog {
 public:
  static constexpr UINT kTemplate = 15021;
  CdlgFeaWarning();
  ~CdlgFeaWarning() override;
  CdlgFeaWarning(const CdlgFeaWarning&) = delete;
  CdlgFeaWarning& operator=(const CdlgFeaWarning&) = delete;
  /// "Check": the log opened in Notepad; the box stays.
  void OnOK() override;
  /// "Close": the box closed and released.
  void OnCancel() override;

  CString m_strLogPath;
  int m_bFailureBox = 0;

 protected:
  DECLARE_MESSAGE_MAP()
};

/// The open failure box, or null.
extern CdlgFeaWarning* g_pFeaWarning;

/// Deletes the failure box and clears g_pFeaWarning.
void DeleteFeaWarning();
