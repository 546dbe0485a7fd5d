// The session's report folder and the report files opened by name in it.
#include "io/ReportFolder.h"

#include <cerrno>

#include "framework/CommandFunc.h"
#include "framework/kovProjectInfo.h"
#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "winapi/WinCrt.h"

void LearnProjectFolder() {
  // Commands run outside the result label (scripts) have not been told the project folder yet.
  if (g_strProjectPath.IsEmpty() && kovProjectInfo::LoadProjectPath() == 0) {
    const CString host = kovProjectInfo::ProjectPath();
    // An empty host path is not passed on, so the session's folder stays empty and a later call
    // can ask again.
    if (!host.IsEmpty()) SetProjectPath(host);
  }
}

// LearnProjectFolder runs first because the result folder lies in the project folder that the
// session holds.
void GetReportFolder(CString& folder) {
  LearnProjectFolder();
  GetResultPath(folder);
}

bool CheckReportFolderIn(const CString& folder) {
  if (!folder.IsEmpty()) return true;
  CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"No project folder is open: no report is written."
                                                : L"没有打开工程目录，不输出计算结果文本。");
  return false;
}

CString ReportPathIn(const CString& folder, const wchar_t* fileName) {
  if (folder.IsEmpty() || fileName == nullptr) return CString();
  // Folder "P" and name "a.txt" give "P\a.txt"; the separator is added without looking at how
  // folder ends.
  return folder + L"\\" + fileName;
}

bool CheckReportFolder() {
  CString folder;
  GetReportFolder(folder);
  return CheckReportFolderIn(folder);
}

CString GetReportPath(const wchar_t* fileName) {
  CString folder;
  GetReportFolder(folder);
  return ReportPathIn(folder, fileName);
}

bool ShowExistingReport(const wchar_t* fileName) {
  const CString path = GetReportPath(fileName);
  // Mode 0 asks only whether the file exists, so one that cannot be read is still handed to
  // ShowReportFile.
  if (path.IsEmpty() || _waccess(path, 0) == -1) return false;
  ShowReportFile(path);
  return true;
}

bool CReportFile::Open(const wchar_t* fileName) {
  const CString path = GetReportPath(fileName);
  // The path is empty here, so this call prints the line about the missing folder and returns
  // false.
  if (path.IsEmpty()) return CheckReportFolderIn(path);
  return OpenPath(path);
}
