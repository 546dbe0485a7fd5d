// Dated backups of the model of session/BackupManager.h: automatic and manual ones, their deletion and restore.
#include "session/BackupManager.h"

#include "data/GlobalParameters.h"
#include "dao/zorDAODatabase.h"
#include "dlg/V_Dlg_DelBackupFile.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "session/ShellFiles.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <string>

namespace {

bool Contains(const CString& s, const wchar_t* part) { return s.Find(part) >= 0; }

// The six texts of every backup prefix after its kind word.
bool HasDateTexts(const CString& name) {
  for (const wchar_t* t : {L"－", L"年", L"月", L"日", L"时", L"分"})
    if (!Contains(name, t)) return false;
  return true;
}

// Earlier than: the 64-bit tick counts of the two times.
bool Earlier(const FILETIME& a, const FILETIME& b) {
  const auto ticks = [](const FILETIME& t) {
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return ticks(a) < ticks(b);
}

// The database copy of a backup file: the path cut just after its first "秒_" + "Dravo_0.dat".
CString DbCopyOf(const CString& backupPath) {
  const int at = backupPath.Find(L"秒_");
  if (at < 0) return CString();
  return backupPath.Left(at + 2) + L"Dravo_0.dat";
}

// Whether the database copy opens and every page of it reads; the reason when not.
bool DatabaseReadsWhole(const CString& path, std::wstring& why) {
  zorDAODatabase db;
  if (db.Open(path, L"", L"") && db.CheckIntegrity()) return true;
  why = std::wstring(path.GetString()) + L": " + db.GetLastErrorText();
  return false;
}

}  // namespace

CString GetBackupFolder() { return g_WorkPath + L"\\" + kBackupFolderName; }

bool IsAutoBackupName(const CString& name) { return Contains(name, kAutoBackupWord) && HasDateTexts(name); }

bool IsManualBackupName(const CString& name) { return Contains(name, kManualBackupWord) && HasDateTexts(name); }

void ParseBackupPath(const CString& path, CString& projectFolder, CString& modelName, CString& dbCopy) {
  const int slash = path.ReverseFind(L'\\');
  const CString backupDir = slash < 0 ? CString() : path.Left(slash);
  const int up = backupDir.ReverseFind(L'\\');
  projectFolder = up < 0 ? CString() : backupDir.Left(up);
  CString name = path.Mid(backupDir.GetLength());
  const int sec = name.Find(L"秒_");
  if (sec >= 0) name = name.Mid(sec + 2);
  const int dot = name.ReverseFind(L'.');
  modelName = dot < 0 ? name : name.Left(dot);
  dbCopy = DbCopyOf(path);
}

CString BackupManager::MakeBackupPrefix(const CString& kind) const {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  CString prefix;
  prefix.Format(L"%s－%d年%d月%d日%2d时%2d分%2d秒", kind.GetString(), static_cast<int>(t.wYear),
                static_cast<int>(t.wMonth), static_cast<int>(t.wDay), static_cast<int>(t.wHour),
                static_cast<int>(t.wMinute), static_cast<int>(t.wSecond));
  return prefix;
}

CString BackupManager::SaveBackup(const CString& folder, const CString& prefix) const {
  const CString base = folder + L"\\" + prefix + L"_" + g_ModelName;
  const std::wstring ext = w3nInterfaceMgr::GetDbFileExtendName();
  w3nInterfaceMgr::SetDbFileExtendName(L"qlc");
  w3nDbAdministrator::BackupSave(base);
  w3nInterfaceMgr::SetDbFileExtendName(ext.c_str());
  CopyFileW(g_WorkPath + L"\\Dravo_0.MDB", folder + L"\\" + prefix + L"_Dravo_0.dat", FALSE);
  return base + L".qlc";
}

void BackupManager::AutoBackup() const {
  if (g_nBackupsKept <= 0) return;
  const CString dir = GetBackupFolder();
  CreateDirectoryW(dir, nullptr);
  int count = 0;
  CString oldest;
  FILETIME oldestTime{};
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(dir + L"\\*.qlc", &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const CString name = data.cFileName;
      if (!IsAutoBackupName(name)) continue;
      if (count == 0 || Earlier(data.ftLastWriteTime, oldestTime)) {
        oldest = name;
        oldestTime = data.ftLastWriteTime;
      }
      ++count;
    } while (FindNextFileW(find, &data));
    FindClose(find);
  }
  if (count >= g_nBackupsKept) {
    const CString path = dir + L"\\" + oldest;
    DeleteFileW(path);
    const CString db = DbCopyOf(path);
    if (!db.IsEmpty()) DeleteFileW(db);
  }
  SaveBackup(dir, MakeBackupPrefix(kAutoBackupWord));
}

void BackupManager::ManualBackup() const {
  const CString prefix = MakeBackupPrefix(kManualBackupWord);
  const CString dir = GetBackupFolder();
  CreateDirectoryW(dir, nullptr);
  const CString written = SaveBackup(dir, prefix);
  CString line;
  line.Format(QGetLanguageCode() == 1 ? L"Backup saved as: %s\\%s" : L"备份文件保存为:%s\\%s", dir.GetString(), written.Mid(written.ReverseFind(L'\\') + 1).GetString());
  w3nInterfaceMgr::SetCmdLinePrompt(line);
}

void BackupManager::ShowDeleteDialog() const {
  V_Dlg_DelBackupFile dlg(GetBackupFolder());
  dlg.DoModal();
}

int BackupManager::RestoreIfBackup(CString& path) const {
  const CString folder = path.Left(std::max(path.ReverseFind(L'\\'), 0));
  if (folder.Mid(folder.ReverseFind(L'\\') + 1) != kBackupFolderName) return 1;
  if (MessageBoxW(
          QGetMainhWnd(),
          (QGetLanguageCode() == 1 ? L"This is a backup file: restoring it overwrites the current file. Restore it?"
                                   : L"您打开的是备份文件，还原文件将覆盖当前文件，你是否要还原？"),
          (QGetLanguageCode() == 1 ? L"Foundation model restore" : L"基础建模自动还原"),
          MB_YESNO | MB_ICONQUESTION) != IDYES)
    return 0;
  CString project, model, db;
  ParseBackupPath(path, project, model, db);
  if (db.IsEmpty() || !IsExistingFile(db)) {
    MessageBoxW(QGetMainhWnd(),
                CString((QGetLanguageCode() == 1 ? L"Not found: \"" : L"没有找到：“")) + db +
                    (QGetLanguageCode() == 1 ? L"\", the backup is damaged and cannot be restored!"
                                             : L"”,备份文件受损不能还原!"),
                (QGetLanguageCode() == 1 ? L"Restore project file" : L"还原工程文件"), MB_OK | MB_ICONSTOP);
    return 0;
  }
  // Both files read whole before anything of the project is replaced.
  std::wstring why;
  if (!w3nDataBase::CheckFile(path.GetString(), why) || !DatabaseReadsWhole(db, why)) {
    MessageBoxW(QGetMainhWnd(),
                CString((QGetLanguageCode() == 1 ? L"The backup is damaged and cannot be restored: "
                                                 : L"备份文件受损不能还原：")) +
                    why.c_str(),
                (QGetLanguageCode() == 1 ? L"Restore project file" : L"还原工程文件"), MB_OK | MB_ICONSTOP);
    return 0;
  }
  const CString target = project + L"\\" + model + L".qlc", targetDb = project + L"\\Dravo_0.dat";
  const std::wstring tempModel = TempPathBeside(target.GetString()), tempDb = TempPathBeside(targetDb.GetString());
  const bool copied = CopyFileW(path, tempModel.c_str(), FALSE) && CopyFileW(db, tempDb.c_str(), FALSE) &&
                      ReplaceFileWithTemp(tempDb.c_str(), targetDb) && ReplaceFileWithTemp(tempModel.c_str(), target);
  if (!copied) {
    why = LastSystemErrorText();
    RemoveTempFile(tempModel.c_str());
    RemoveTempFile(tempDb.c_str());
    MessageBoxW(
        QGetMainhWnd(),
        CString((QGetLanguageCode() == 1 ? L"The backup was not restored: " : L"备份文件未能还原：")) + why.c_str(),
        (QGetLanguageCode() == 1 ? L"Restore project file" : L"还原工程文件"), MB_OK | MB_ICONSTOP);
    return 0;
  }
  path = target;
  DeleteFileW(project + L"\\" + model + L".vg");
  DeleteFileW(project + L"\\" + model + L".vgjcbak");
  return 1;
}
