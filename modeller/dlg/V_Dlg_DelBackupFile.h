#pragma once
#include "classlib/CString.h"
#include "ui/CDialog.h"

/// The manual backups of the backup folder in a list; the selected one is deleted with its
/// database copy.
class V_Dlg_DelBackupFile : public CDialog {
 public:
  static constexpr UINT IDD = 3090;
  static constexpr int kList = 3158;
  static constexpr int kDelete = 3046;

  explicit V_Dlg_DelBackupFile(const CString& backupFolder, CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;
  void OnDelete();

 private:
  CString m_folder;
  DECLARE_MESSAGE_MAP()
};
