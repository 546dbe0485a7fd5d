// Engine input files written whole at their names.
#include "feainput/writers/EngineInputFile.h"

#include <cerrno>

#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"

EngineInputFile::~EngineInputFile() {
  if (m_fp == nullptr) return;
  std::fclose(m_fp);
  RemoveTempFile(m_temp);
}

void EngineInputFile::Fail(const CString& reason) {
  m_failure = CString(L"计算输入文件未能写出：") + m_path + L"：" + reason;
}

FILE* EngineInputFile::Open(const CString& path) {
  if (m_fp != nullptr) Close();
  m_path = path;
  m_failure.Empty();
  // The last run's input goes; its blocks are freed beside the writer.
  if (!DeleteFileAside(path) && GetLastError() != ERROR_FILE_NOT_FOUND) {
    Fail(CString(LastSystemErrorText().c_str()));
    return nullptr;
  }
  m_temp = TempPathBeside(path.GetString()).c_str();
  errno = 0;
  if (_wfopen_s(&m_fp, m_temp, L"wt") != 0 || m_fp == nullptr) {
    const int e = errno;
    m_fp = nullptr;
    RemoveTempFile(m_temp);
    Fail(CString(SystemErrorText(e).c_str()));
    return nullptr;
  }
  return m_fp;
}

bool EngineInputFile::Close() {
  if (m_fp == nullptr) return m_failure.IsEmpty();
  const bool writeError = std::ferror(m_fp) != 0;
  const int writeErrno = errno;
  const bool closeError = std::fclose(m_fp) != 0;
  const int closeErrno = errno;
  m_fp = nullptr;
  if (writeError || closeError) {
    RemoveTempFile(m_temp);
    Fail(CString(SystemErrorText(closeError ? closeErrno : writeErrno).c_str()));
    return false;
  }
  if (!ReplaceFileWithTemp(m_temp, m_path)) {
    Fail(CString(LastSystemErrorText().c_str()));
    return false;
  }
  return true;
}
