#include "classlib/CException.h"

#include <cwchar>

#include "winapi/FileApi.h"

BOOL CException::GetErrorMessage(wchar_t* buf, UINT maxChars, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (!buf || maxChars == 0) return FALSE;
  CString w = What();
  std::wcsncpy(buf, w.GetString(), maxChars - 1);
  buf[maxChars - 1] = 0;
  return TRUE;
}

CString CFileException::What() const {
  CString s;
  // The system's own text when it gave one ("No space left on device"), else the cause's number.
  if (m_lOsError != 0)
    s.Format(L"%s: %s", m_strFileName.GetString(), SystemErrorText(static_cast<int>(m_lOsError)).c_str());
  else
    s.Format(L"file error %d: %s", m_cause, m_strFileName.GetString());
  return s;
}

CString CArchiveException::What() const {
  CString s;
  s.Format(L"archive error %d: %s", m_cause, m_strFileName.GetString());
  return s;
}

void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowFileException(int cause, const CString& fileName, long osError) {
  auto* e = new CFileException(cause, fileName);
  e->m_lOsError = osError;
  throw e;
}
void AfxThrowArchiveException(int cause, const CString& fileName) { throw new CArchiveException(cause, fileName); }

CString COleException::What() const {
  CString s;
  s.Format(L"automation error 0x%08X", static_cast<unsigned>(m_sc));
  return s;
}

void AfxThrowOleException(long sc) { throw new COleException(sc); }
void AfxThrowUserException() { throw new CUserException; }
