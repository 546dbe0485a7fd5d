#pragma once
// Files with Windows-form paths: binary CFile, text CStdioFile and directory search CFileFind.
#include <cstdio>
#include <string>
#include "classlib/CString.h"
#include "classlib/CException.h"
#include "classlib/CTime.h"
#include "winapi/FileApi.h"

/// Status of a file as returned by CFile::GetStatus.
struct CFileStatus {
  CTime m_ctime;
  CTime m_mtime;
  CTime m_atime;
  ULONGLONG m_size = 0;
  BYTE m_attribute = 0;
  wchar_t m_szFullName[MAX_PATH] = {0};
};

/// Binary file; paths are Windows form and mapped to the native file system.
class CFile {
 public:
  enum OpenFlags {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
    osNoBuffer = 0x10000,
    osWriteThrough = 0x20000,
    osRandomAccess = 0x40000,
    osSequentialScan = 0x80000,
    typeUnicode = 0x40000 << 4,
  };
  enum Attribute { normal = 0x00, readOnly = 0x01, hidden = 0x02, system = 0x04, volume = 0x08, directory = 0x10,
                   archive = 0x20 };
  enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };

  static const HANDLE hFileNull;

  CFile();
  /// Opens the file or throws a CFileException*.
  CFile(LPCWSTR lpszFileName, UINT nOpenFlags);
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  /// FALSE on failure, with the cause in *pError when given.
  virtual BOOL Open(LPCWSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
  virtual void Close();
  virtual void Abort();

  virtual UINT Read(void* lpBuf, UINT nCount);
  virtual void Write(const void* lpBuf, UINT nCount);
  virtual void Flush();
  virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG dwNewLen);
  virtual ULONGLONG GetPosition() const;

  virtual CString GetFilePath() const { return m_strFileName; }
  virtual CString GetFileName() const;
  virtual CString GetFileTitle() const;
  BOOL GetStatus(CFileStatus& rStatus) const;

  static void Remove(LPCWSTR lpszFileName);
  static void Rename(LPCWSTR lpszOldName, LPCWSTR lpszNewName);
  static BOOL GetStatus(LPCWSTR lpszFileName, CFileStatus& rStatus);

  HANDLE m_hFile;  // hFileNull when closed
  CString m_strFileName;

 protected:
  int m_fd = -1;  // native descriptor of CFile itself; CStdioFile works through m_pStream
  UINT m_nOpenFlags = 0;
};

/// Text or binary stream file (text mode unless typeBinary). Narrow text is UTF-8, lines read that
/// are not UTF-8 are taken as code page 936; in text mode LF is written as CR LF and CR LF read as LF.
class CStdioFile : public CFile {
 public:
  CStdioFile();
  CStdioFile(LPCWSTR lpszFileName, UINT nOpenFlags);
  ~CStdioFile() override;

  BOOL Open(LPCWSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
  void Close() override;
  void Abort() override;
  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  void Flush() override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  ULONGLONG GetLength() const override;
  ULONGLONG GetPosition() const override;

  /// Writes the text; in text mode each LF becomes CR LF.
  virtual void WriteString(LPCWSTR lpsz);
  /// Next line without its end; FALSE at the end of the file.
  virtual BOOL ReadString(CString& rString);
  /// Up to nMax-1 characters of the next line, keeping its LF; null at the end of the file.
  virtual LPWSTR ReadString(LPWSTR lpsz, UINT nMax);

  FILE* m_pStream = nullptr;

 private:
  bool textMode() const { return (m_nOpenFlags & typeBinary) == 0; }
  FILE* stream() const;
  bool readLine(std::string& line, bool keepNewline);
};

/// Directory search with Windows wildcards (* and ?), case-insensitive.
class CFileFind {
 public:
  CFileFind();
  virtual ~CFileFind();
  CFileFind(const CFileFind&) = delete;
  CFileFind& operator=(const CFileFind&) = delete;

  /// Starts a search; pattern "dir\*.ext" (default "*.*" in the current folder). TRUE when anything matches.
  virtual BOOL FindFile(LPCWSTR pstrName = nullptr, DWORD dwUnused = 0);
  /// Moves to the next match; FALSE when the current one is the last (it stays valid).
  virtual BOOL FindNextFile();
  void Close();

  CString GetFileName() const;
  CString GetFilePath() const;
  CString GetFileTitle() const;
  /// Folder searched, with its trailing backslash.
  CString GetRoot() const { return m_strRoot; }
  ULONGLONG GetLength() const;
  BOOL GetLastWriteTime(CTime& refTime) const;
  BOOL IsDirectory() const;
  BOOL IsDots() const;
  BOOL IsReadOnly() const;
  BOOL IsHidden() const;
  BOOL IsArchived() const { return MatchesMask(FILE_ATTRIBUTE_ARCHIVE); }
  BOOL MatchesMask(DWORD dwMask) const;

 private:
  const WIN32_FIND_DATAW& current() const;

  CString m_strRoot;  // folder of the search, full Windows form ending in a backslash
  HANDLE m_hFind = nullptr;
  WIN32_FIND_DATAW m_found;  // entry the accessors describe
  WIN32_FIND_DATAW m_next;   // entry FindNextFile moves to
  bool m_hasFound = false;
  bool m_hasNext = false;
};
