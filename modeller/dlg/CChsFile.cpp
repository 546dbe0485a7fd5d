#include "dlg/CChsFile.h"

#include <string>

CChsFile::~CChsFile() { Close(); }

BOOL CChsFile::Open(LPCWSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  Close();
  if (lpszFileName == nullptr) return FALSE;
  auto report = std::make_unique<CReportFile>();
  if (!report->OpenPath(CString(lpszFileName))) return FALSE;
  m_report = std::move(report);
  m_strFileName = lpszFileName;
  m_nOpenFlags = (nOpenFlags & ~typeBinary) | typeText;
  m_pStream = m_report->Fp();  // text mode: each "\n" reaches the file as CR LF
  m_hFile = reinterpret_cast<HANDLE>(m_pStream);
  return TRUE;
}

void CChsFile::WriteString(LPCWSTR lpsz) {
  if (lpsz == nullptr) AfxThrowInvalidArgException();
  // "\r\n" becomes "\n" here and CR LF in the text-mode stream, never CR CR LF.
  std::wstring text;
  for (const wchar_t* p = lpsz; *p != L'\0'; ++p)
    if (!(p[0] == L'\r' && p[1] == L'\n')) text += *p;
  CStdioFile::WriteString(text.c_str());
}

void CChsFile::Close() {
  if (m_pStream == nullptr) return;
  m_pStream = nullptr;  // owned by the report, which closes it
  m_hFile = hFileNull;
  m_report->Close();
  m_report.reset();
}

void CChsFile::Abort() {
  m_pStream = nullptr;
  m_hFile = hFileNull;
  m_report.reset();  // an unfinished report: its temporary file is removed
}

bool CChsFile::CloseAndShow() {
  if (m_pStream == nullptr) return false;
  m_pStream = nullptr;
  m_hFile = hFileNull;
  const bool shown = m_report->CloseAndShow();
  m_report.reset();
  return shown;
}
