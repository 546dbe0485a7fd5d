// Report files of the result folder, over the shared report file of platform/common/ReportFile.cpp.
#include "reports/ReportFile.h"

#include <cerrno>

#include "framework/CommandFunc.h"
#include "framework/kovProjectInfo.h"
#include "hostapi/VezaHost.h"
#include "io/ArchiveFiles.h"
#include "model/RunContext.h"
#include "session/ProjectFiles.h"
#include "winapi/WinCrt.h"

namespace {

bool English() { return QGetLanguageCode() == 1; }

void SayNoProjectFolder() {
  CommandFunc::RefPrint(English() ? L"No project folder is open: no report is written."
                                  : L"没有打开工程目录，不输出计算结果文本。");
}

}  // namespace

void LearnProjectFolder() {
  // Commands run outside the result label (scripts) have not been told the project folder yet.
  if (g_strProjectPath.IsEmpty() && kovProjectInfo::LoadProjectPath() == 0) {
    const CString host = kovProjectInfo::ProjectPath();
    if (!host.IsEmpty()) SetProjectPath(host);
  }
}

void GetReportFolder(CString& folder) {
  LearnProjectFolder();
  GetResultPath(folder);
}

void GetReportFolder(const RunContext& run, CString& folder) { GetResultPath(run.projectPath, run.edition, folder); }

namespace {

bool CheckFolder(const CString& folder) {
  if (!folder.IsEmpty()) return true;
  SayNoProjectFolder();
  return false;
}

CString PathIn(const CString& folder, const wchar_t* fileName) {
  if (folder.IsEmpty() || fileName == nullptr) return CString();
  return folder + L"\\" + fileName;
}

}  // namespace

bool CheckReportFolder() {
  CString folder;
  GetReportFolder(folder);
  return CheckFolder(folder);
}

bool CheckReportFolder(const RunContext& run) {
  CString folder;
  GetReportFolder(run, folder);
  return CheckFolder(folder);
}

CString GetReportPath(const wchar_t* fileName) {
  CString folder;
  GetReportFolder(folder);
  return PathIn(folder, fileName);
}

CString GetReportPath(const RunContext& run, const wchar_t* fileName) {
  CString folder;
  GetReportFolder(run, folder);
  return PathIn(folder, fileName);
}

bool ShowExistingReport(const wchar_t* fileName) {
  const CString path = GetReportPath(fileName);
  if (path.IsEmpty() || _waccess(path, 0) == -1) return false;
  ShowReportFile(path);
  return true;
}

bool CReportFile::Open(const wchar_t* fileName) {
  const CString path = GetReportPath(fileName);
  if (path.IsEmpty()) {
    SayNoProjectFolder();
    return false;
  }
  return OpenPath(path);
}
