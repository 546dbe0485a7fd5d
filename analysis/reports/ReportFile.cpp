#include "reports/ReportFile.h"

#include <cerrno>

#include "framework/CommandFunc.h"
#include "framework/kovProjectInfo.h"
#include "hostapi/VezaHost.h"
#include "io/ArchiveFiles.h"
#include "io/ProjectFiles.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

namespace {

bool English() { return QGetLanguageCode() == 1; }

void SayNoProjectFolder() {
  CommandFunc::RefPrint(English() ? L"No project folder is open: no report is written."
                                  : L"没有打开工程目录，不输出计算结果文本。");
}

// A report that cannot be written is named with the system's reason and fails the command.
void SayNotCreated(const CString& path, const CString& reason) {
  CString text;
  text.Format(English() ? L"Cannot create the report file %s: %s." : L"无法创建文件%s：%s。",
              static_cast<const wchar_t*>(path), static_cast<const wchar_t*>(reason));
  FailResultWrite(text);
}

void SayNotWritten(const CString& path, const CString& reason) {
  CString text;
  text.Format(English() ? L"The report file %s could not be written completely: %s."
                        : L"文件%s未能完整写出：%s。",
              static_cast<const wchar_t*>(path), static_cast<const wchar_t*>(reason));
  FailResultWrite(text);
}

CString ErrnoText(int e) { return CString(SystemErrorText(e).c_str()); }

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
  // A report left open was not finished: the old file stays.
  if (m_fp != nullptr) {
    std::fclose(m_fp);
    RemoveTempFile(m_temp);
  }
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
  // A folder in the report's place cannot become a report.
  const DWORD attributes = GetFileAttributesW(path);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    SayNotCreated(path, ErrnoText(EISDIR));
    return false;
  }
  // Written beside the report and renamed over it by Close: the last report stays until then.
  m_temp = TempPathBeside(path.GetString()).c_str();
  errno = 0;
  if (_wfopen_s(&m_fp, m_temp, L"w") != 0 || m_fp == nullptr) {
    const int e = errno;
    m_fp = nullptr;
    SayNotCreated(path, ErrnoText(e));
    return false;
  }
  return true;
}

bool CReportFile::Close() {
  if (m_fp == nullptr) return false;
  const bool writeError = std::ferror(m_fp) != 0;
  const int writeErrno = errno;
  const bool closeError = std::fclose(m_fp) != 0;
  const int closeErrno = errno;
  m_fp = nullptr;
  if (writeError || closeError) {
    RemoveTempFile(m_temp);
    SayNotWritten(m_path, ErrnoText(closeError ? closeErrno : writeErrno));
    return false;
  }
  if (!ReplaceFileWithTemp(m_temp, m_path)) {
    SayNotWritten(m_path, CString(LastSystemErrorText().c_str()));
    return false;
  }
  return true;
}

bool CReportFile::CloseAndShow() {
  if (!Close()) return false;
  ShowReportFile(m_path);
  return true;
}
