// Report files of both plug-ins (the analysis's result-folder layer over it: analysis/reports/ReportFile.cpp).
#include "common/ReportFile.h"

#include <cerrno>

#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

namespace {

int g_writeFailures = 0;

bool English() { return QGetLanguageCode() == 1; }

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

void FailResultWrite(const CString& line) {
  ++g_writeFailures;
  CommandFunc::FailCommand(line.GetString());
}

int ResultWriteFailures() { return g_writeFailures; }

void ShowReportFile(const CString& path) {
  ShellExecuteW(nullptr, L"open", L"notepad.exe", path, L"", SW_SHOWDEFAULT);
}

CReportFile::~CReportFile() {
  // A report left open was not finished: the old file stays.
  if (m_fp != nullptr) {
    std::fclose(m_fp);
    RemoveTempFile(m_temp);
  }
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
  std::wstring temp, why;
  m_fp = OpenTempBeside(path.GetString(), L"w", temp, why);
  m_temp = temp.c_str();
  if (m_fp == nullptr) SayNotCreated(path, CString(why.c_str()));
  return m_fp != nullptr;
}

bool CReportFile::Close() {
  if (m_fp == nullptr) return false;
  std::FILE* fp = m_fp;
  m_fp = nullptr;
  std::wstring why;
  if (CloseTempInPlace(fp, m_temp.GetString(), m_path.GetString(), why)) return true;
  SayNotWritten(m_path, CString(why.c_str()));
  return false;
}

bool CReportFile::CloseAndShow() {
  if (!Close()) return false;
  ShowReportFile(m_path);
  return true;
}
