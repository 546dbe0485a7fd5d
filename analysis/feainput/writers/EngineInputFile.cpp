// Engine input files written whole at their names.
#include "feainput/writers/EngineInputFile.h"

#include <cerrno>

#include "hostapi/VezaHost.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"

EngineInputFile::~EngineInputFile() {
  if (m_fp == nullptr) return;
  // The stream is closed first because Windows normally refuses to delete a file that is still
  // open.
  std::fclose(m_fp);
  RemoveTempFile(m_temp);
}

void EngineInputFile::Fail(const CString& reason) {
  if (QGetLanguageCode() == 1)
    m_failure = CString(L"the analysis input was not written: ") + m_path + L": " + reason;
  else
    m_failure = CString(L"计算输入文件未能写出：") + m_path + L"：" + reason;
}

FILE* EngineInputFile::Open(const CString& path) {
  if (m_fp != nullptr) Close();
  m_path = path;
  // Failure must describe this opening, not an earlier one.
  m_failure.Empty();
  // The last run's input goes; its blocks are freed beside the writer.
  if (!DeleteFileAside(path) && GetLastError() != ERROR_FILE_NOT_FOUND) {
    Fail(CString(LastSystemErrorText().c_str()));
    return nullptr;
  }
  std::wstring temp, why;
  m_fp = OpenTempBeside(path.GetString(), L"wt", temp, why);
  m_temp = temp.c_str();
  if (m_fp == nullptr) Fail(CString(why.c_str()));
  return m_fp;
}

bool EngineInputFile::Close() {
  // A repeated call gives the result of the first, read from the stored failure.
  if (m_fp == nullptr) return m_failure.IsEmpty();
  std::FILE* fp = m_fp;
  // Cleared before the file is put in place, so the destructor cannot close the stream a second
  // time.
  m_fp = nullptr;
  std::wstring why;
  if (CloseTempInPlace(fp, m_temp.GetString(), m_path.GetString(), why)) return true;
  Fail(CString(why.c_str()));
  return false;
}
