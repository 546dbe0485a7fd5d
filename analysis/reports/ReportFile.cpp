#include "reports/ReportFile.h"

#include "framework/CommandFunc.h"
#include "framework/kovProjectInfo.h"
#include "hostapi/VezaHost.h"
#include "io/ProjectFiles.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

namespace {

bool English() { return QGetLanguageCode() == 1; }

void SayNoProjectFolder() {
  CommandFunc::RefPrint(English() ? L"No project folder is open: no report is written."
                                  : L"没有打开工程目录，不输出计算结果文本。");
}

void SayNotCreated(const CString& path) {
  CString text;
  text.Format(English() ? L"Cannot create the report file %s." : L"无法创建文件%s。",
              static_cast<const wchar_t*>(path));
  CommandFunc::RefPrint(text);
}

void SayNotWritten(const CString& path) {
  CString text;
  text.Format(English() ? L"The report file %s could not be written completely."
                        : L"文件%s未能完整写出。",
              static_cast<const wchar_t*>(path));
  CommandFunc::RefPrint(text);
}

}  // namespace

void GetReportFolder(CString& folder) {
  // Commands run outside the result label (scripts) have not been told the project folder yet.
  if (g_strProjectPath.IsEmpty() && kovProjectInfo::LoadProjectPath() == 0) {
    const CString host = kovProjectInfo::ProjectPath();
    if (!host.IsEmpty()) SetProjectPath(host);
  }
  GetResultPath(folder);
}

bool CheckReportFolder() {
  CString folder;
  GetReportFolder(folder);
  if (!folder.IsEmpty()) return true;
  SayNoProjectFolder();
  return false;
}

CString GetReportPath(const wchar_t* fileName) {
  CString folder;
  GetReportFolder(folder);
  if (folder.IsEmpty() || fileName == nullptr) return CString();
  return folder + L"\\" + fileName;
}

void ShowReportFile(const CString& path) {
  ShellExecuteW(nullptr, L"open", L"notepad.exe", path, L"", SW_SHOWDEFAULT);
}

bool ShowExistingReport(const wchar_t* fileName) {
  const CString path = GetReportPath(fileName);
  if (path.IsEmpty() || _waccess(path, 0) == -1) return false;
  ShowReportFile(path);
  return true;
}

CReportFile::~CReportFile() {
  if (m_fp != nullptr) std::fclose(m_fp);
}

bool CReportFile::Open(const wchar_t* fileName) {
  const CString path = GetReportPath(fileName);
  if (path.IsEmpty()) {
    SayNoProjectFolder();
    return false;
  }
  return OpenPath(path);
}

bool CReportFile::OpenPath(const CString& path) {
  if (m_fp != nullptr) Close();
  m_path = path;
  if (_wfopen_s(&m_fp, path, L"w") != 0 || m_fp == nullptr) {
    m_fp = nullptr;
    SayNotCreated(path);
    return false;
  }
  return true;
}

bool CReportFile::Close() {
  if (m_fp == nullptr) return false;
  const bool writeError = std::ferror(m_fp) != 0;
  const bool closeError = std::fclose(m_fp) != 0;
  m_fp = nullptr;
  if (writeError || closeError) {
    SayNotWritten(m_path);
    return false;
  }
  return true;
}

bool CReportFile::CloseAndShow() {
  if (!Close()) return false;
  ShowReportFile(m_path);
  return true;
}
