#pragma once
// Class-library exceptions, thrown by pointer and deleted by the catcher (Delete()).
#include "classlib/CString.h"

class CException {
 public:
  virtual ~CException() = default;
  /// Message text of the exception.
  virtual BOOL GetErrorMessage(wchar_t* buf, UINT maxChars, UINT* helpContext = nullptr) const;
  virtual CString What() const { return L"unknown exception"; }
  void Delete() { delete this; }
};

class CInvalidArgException : public CException {
 public:
  CString What() const override { return L"invalid argument"; }
};

class CMemoryException : public CException {
 public:
  CString What() const override { return L"out of memory"; }
};

class CNotSupportedException : public CException {
 public:
  CString What() const override { return L"not supported"; }
};

class CFileException : public CException {
 public:
  enum { none = 0, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied, invalidFile,
         removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation, lockViolation, diskFull, endOfFile };
  explicit CFileException(int cause = none, const CString& fileName = CString()) : m_cause(cause), m_strFileName(fileName) {}
  CString What() const override;
  int m_cause;
  CString m_strFileName;
  long m_lOsError = 0;  ///< the system's error number when known (0 otherwise)
};

class CArchiveException : public CException {
 public:
  enum { none = 0, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
  explicit CArchiveException(int cause = none, const CString& fileName = CString()) : m_cause(cause), m_strFileName(fileName) {}
  CString What() const override;
  int m_cause;
  CString m_strFileName;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
/// `osError`: the system's error number when known (errno), else 0.
[[noreturn]] void AfxThrowFileException(int cause, const CString& fileName = CString(), long osError = 0);
[[noreturn]] void AfxThrowArchiveException(int cause, const CString& fileName = CString());

/// Failure of an automation value conversion (COleVariant::ChangeType).
class COleException : public CException {
 public:
  explicit COleException(long sc = 0) : m_sc(sc) {}
  CString What() const override;
  long m_sc;
};

/// Operation cancelled by the user after a message was shown.
class CUserException : public CException {
 public:
  CString What() const override { return L"cancelled"; }
};

[[noreturn]] void AfxThrowOleException(long sc);
[[noreturn]] void AfxThrowUserException();
