#pragma once
// Dated backups of the model in the project's backup folder: automatic ones (at most ten kept)
// and manual ones, and the restore of a backup opened as a model file.
// Methods defined in higher layers (scripts/layer-check --halves):
//   BackupManager: shell/BackupManager.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   GetBackupFolder: shell/BackupManager.cpp
//   IsAutoBackupName: shell/BackupManager.cpp
//   IsManualBackupName: shell/BackupManager.cpp
//   ParseBackupPath: shell/BackupManager.cpp
#include "classlib/CString.h"

/// Folder name and kind words of the backups.
inline constexpr const wchar_t* kBackupFolderName = L"基础备份";
inline constexpr const wchar_t* kAutoBackupWord = L"自动";
inline constexpr const wchar_t* kManualBackupWord = L"人工";

/// No state between calls; built on the caller's stack.
class BackupManager {
 public:
  /// kind + "－Y年M月D日hh时mm分ss秒" of the local time (hour, minute, second two wide).
  CString MakeBackupPrefix(const CString& kind) const;
  /// Writes folder\prefix_model.qlc (the drawing) and folder\prefix_Dravo_0.dat (the live model
  /// database); returns the model file's path.
  CString SaveBackup(const CString& folder, const CString& prefix) const;
  /// Deletes the oldest automatic backup when g_nBackupsKept are kept, then writes a new one.
  void AutoBackup() const;
  /// "dravo_handwork_backup": a manual backup, named on the command line.
  void ManualBackup() const;
  /// "dravo_delete_backup": the dialog of the manual backups.
  void ShowDeleteDialog() const;
  /// A model file opened from the backup folder is restored over the project's files when the
  /// user agrees; path becomes the project's model file. 0: do not open the file.
  int RestoreIfBackup(CString& path) const;
};

/// Work folder + "\基础备份".
CString GetBackupFolder();
/// Name tests of the backup model files.
bool IsAutoBackupName(const CString& name);
bool IsManualBackupName(const CString& name);
/// From folder\基础备份\prefix_model.qlc: the project folder, the model name and the path of the
/// backup's database copy (folder\基础备份\prefix_Dravo_0.dat).
void ParseBackupPath(const CString& path, CString& projectFolder, CString& modelName, CString& dbCopy);
