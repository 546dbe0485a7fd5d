#include "classlib/CFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cwctype>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/WinCrt.h"

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

int causeFromErrno(int err) {
  switch (err) {
    case ENOENT: return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return CFileException::badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case EBADF: return CFileException::accessDenied;
    case EMFILE:
    case ENFILE: return CFileException::tooManyOpenFiles;
    case ENOSPC:
    case EDQUOT: return CFileException::diskFull;
    case EIO: return CFileException::hardIO;
    case ETXTBSY:
    case EBUSY: return CFileException::sharingViolation;
    default: return CFileException::genericException;
  }
}

std::string native(LPCWSTR winPath) { return ToNativePath(winPath != nullptr ? winPath : L""); }

std::wstring currentFolder() {
  char cwd[4096];
  return ::getcwd(cwd, sizeof cwd) != nullptr ? ToWindowsPath(cwd) : std::wstring();
}

/// Full Windows-form path of a name: relative names are taken against the current folder.
CString fullPath(LPCWSTR name) {
  std::wstring w = name != nullptr ? name : L"";
  const bool absolute = (w.size() >= 2 && w[1] == L':') || (!w.empty() && (w[0] == L'\\' || w[0] == L'/'));
  if (absolute || w.empty()) return CString(w);
  std::wstring root = currentFolder();
  if (root.empty()) return CString(w);
  if (root.back() != L'\\') root += L'\\';
  return CString(root + w);
}

int causeFromWin32(DWORD err) {
  switch (err) {
    case ERROR_FILE_NOT_FOUND: return CFileException::fileNotFound;
    case ERROR_PATH_NOT_FOUND: return CFileException::badPath;
    case ERROR_ACCESS_DENIED:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return CFileException::accessDenied;
    case ERROR_INVALID_HANDLE: return CFileException::invalidFile;
    default: return CFileException::genericException;
  }
}

CTime mtimeOf(const struct stat& st) { return CTime(static_cast<LONGLONG>(st.st_mtime)); }

bool validUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 4;
    if (n == 4 || i + n >= s.size() + (n == 0)) return n == 0;
    for (std::size_t k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n + 1;
  }
  return true;
}

/// Narrow text line: UTF-8 when valid, else code page 936 (text written by older tools).
std::wstring decodeLine(std::string_view s) { return validUtf8(s) ? Utf8ToWide(s) : Cp936ToWide(s); }

// The system's error of the failed call, with its cause.
[[noreturn]] void ThrowFromErrno(const CString& fileName) {
  const int err = errno;
  AfxThrowFileException(causeFromErrno(err), fileName, err);
}

}  // namespace

// ---------------------------------------------------------------- CFile

CFile::CFile() : m_hFile(hFileNull) {}

CFile::CFile(LPCWSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull) {
  CFileException e;
  if (!Open(lpszFileName, nOpenFlags, &e)) AfxThrowFileException(e.m_cause, e.m_strFileName);
}

CFile::~CFile() {
  if (m_fd >= 0) ::close(m_fd);
}

BOOL CFile::Open(LPCWSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  if (m_fd >= 0) Close();
  m_strFileName = fullPath(lpszFileName);
  m_nOpenFlags = nOpenFlags;
  auto fail = [&](int cause, int osError = 0) {
    if (pError != nullptr) {
      pError->m_cause = cause;
      pError->m_strFileName = lpszFileName != nullptr ? lpszFileName : L"";
      pError->m_lOsError = osError;
    }
    m_strFileName.Empty();
    return FALSE;
  };
  if (lpszFileName == nullptr || *lpszFileName == 0) return fail(CFileException::badPath);
  int flags = O_CLOEXEC;
  switch (nOpenFlags & 3) {
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
  }
  // A file made or written afresh is never one a planted link points to.
  if (nOpenFlags & modeCreate) flags |= O_CREAT | O_NOFOLLOW | ((nOpenFlags & modeNoTruncate) ? 0 : O_TRUNC);
  const std::string path = native(lpszFileName);
  // A file only read is a regular one.
  if ((nOpenFlags & 3) == modeRead && (nOpenFlags & modeCreate) == 0) {
    const int fd = OpenRegularToRead(path);
    if (fd < 0) {
      const int e = errno;
      return fail(e == EISDIR || e == EINVAL ? CFileException::accessDenied : causeFromErrno(e), e);
    }
    m_fd = fd;
    m_hFile = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd));
    return TRUE;
  }
  struct stat pre {};
  if ((nOpenFlags & 3) != modeRead && ::stat(path.c_str(), &pre) == 0 && S_ISREG(pre.st_mode) &&
      (pre.st_mode & S_IWUSR) == 0)
    return fail(CFileException::accessDenied, EACCES);  // read-only file
  int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) {
    const int e = errno;
    return fail(causeFromErrno(e), e);
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return fail(CFileException::accessDenied, EISDIR);
  }
  m_fd = fd;
  m_hFile = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd));
  return TRUE;
}

void CFile::Close() {
  if (m_fd >= 0) {
    int r = ::close(m_fd);
    int err = errno;
    m_fd = -1;
    m_hFile = hFileNull;
    if (r != 0 && err != EINTR) AfxThrowFileException(causeFromErrno(err), m_strFileName, err);
  }
  m_hFile = hFileNull;
}

void CFile::Abort() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  m_hFile = hFileNull;
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, m_strFileName);
  UINT done = 0;
  while (done < nCount) {
    ssize_t r = ::read(m_fd, static_cast<char*>(lpBuf) + done, nCount - done);
    if (r < 0) {
      if (errno == EINTR) continue;
      ThrowFromErrno(m_strFileName);
    }
    if (r == 0) break;
    done += static_cast<UINT>(r);
  }
  return done;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, m_strFileName);
  UINT done = 0;
  while (done < nCount) {
    ssize_t r = ::write(m_fd, static_cast<const char*>(lpBuf) + done, nCount - done);
    if (r < 0) {
      if (errno == EINTR) continue;
      ThrowFromErrno(m_strFileName);
    }
    done += static_cast<UINT>(r);
  }
}

void CFile::Flush() {}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, m_strFileName);
  int whence = nFrom == current ? SEEK_CUR : nFrom == end ? SEEK_END : SEEK_SET;
  off_t r = ::lseek(m_fd, static_cast<off_t>(lOff), whence);
  if (r < 0) AfxThrowFileException(CFileException::badSeek, m_strFileName);
  return static_cast<ULONGLONG>(r);
}

ULONGLONG CFile::GetLength() const {
  struct stat st {};
  if (m_fd < 0 || ::fstat(m_fd, &st) != 0) AfxThrowFileException(CFileException::invalidFile, m_strFileName);
  return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen) {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, m_strFileName);
  if (::ftruncate(m_fd, static_cast<off_t>(dwNewLen)) != 0) ThrowFromErrno(m_strFileName);
}

ULONGLONG CFile::GetPosition() const {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, m_strFileName);
  off_t r = ::lseek(m_fd, 0, SEEK_CUR);
  if (r < 0) AfxThrowFileException(CFileException::badSeek, m_strFileName);
  return static_cast<ULONGLONG>(r);
}

CString CFile::GetFileName() const {
  int i = std::max(m_strFileName.ReverseFind(L'\\'), m_strFileName.ReverseFind(L'/'));
  return m_strFileName.Mid(i + 1);
}

CString CFile::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const {
  if (m_fd < 0) return FALSE;
  return GetStatus(m_strFileName, rStatus);
}

void CFile::Remove(LPCWSTR lpszFileName) {
  if (!::DeleteFileW(lpszFileName)) AfxThrowFileException(causeFromWin32(::GetLastError()), lpszFileName);
}

void CFile::Rename(LPCWSTR lpszOldName, LPCWSTR lpszNewName) {
  if (!::MoveFileW(lpszOldName, lpszNewName)) AfxThrowFileException(causeFromWin32(::GetLastError()), lpszOldName);
}

BOOL CFile::GetStatus(LPCWSTR lpszFileName, CFileStatus& rStatus) {
  rStatus = CFileStatus();
  struct stat st {};
  if (lpszFileName == nullptr || ::stat(native(lpszFileName).c_str(), &st) != 0) return FALSE;
  rStatus.m_mtime = mtimeOf(st);
  rStatus.m_atime = CTime(static_cast<LONGLONG>(st.st_atime));
  rStatus.m_ctime = CTime(static_cast<LONGLONG>(st.st_ctime));
  rStatus.m_size = static_cast<ULONGLONG>(st.st_size);
  if (S_ISDIR(st.st_mode)) rStatus.m_attribute |= directory;
  if ((st.st_mode & S_IWUSR) == 0) rStatus.m_attribute |= readOnly;
  CString full = fullPath(lpszFileName);
  std::wcsncpy(rStatus.m_szFullName, full.GetString(), MAX_PATH - 1);
  return TRUE;
}

// ---------------------------------------------------------------- CStdioFile

CStdioFile::CStdioFile() = default;

CStdioFile::CStdioFile(LPCWSTR lpszFileName, UINT nOpenFlags) {
  CFileException e;
  if (!Open(lpszFileName, nOpenFlags, &e)) AfxThrowFileException(e.m_cause, e.m_strFileName);
}

CStdioFile::~CStdioFile() { Abort(); }

BOOL CStdioFile::Open(LPCWSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  if (m_pStream != nullptr) Close();
  m_nOpenFlags = nOpenFlags;
  // Run-time mode of the class library: "w" or "a" when creating (a kept file is appended to),
  // "a" for writing an existing file, else "r"; "+" where that letter alone lacks the access asked.
  const bool create = (nOpenFlags & modeCreate) != 0, keep = (nOpenFlags & modeNoTruncate) != 0;
  const UINT access = nOpenFlags & 3;
  std::wstring mode(1, create ? (keep ? L'a' : L'w') : (access == modeWrite ? L'a' : L'r'));
  if ((mode[0] == L'r' && access == modeReadWrite) || (mode[0] != L'r' && access != modeWrite)) mode += L'+';
  mode += textMode() ? L't' : L'b';
  errno_t err = EINVAL;
  if (lpszFileName != nullptr && *lpszFileName != 0) {
    if (!create && access != modeRead && ::_waccess(lpszFileName, 0) != 0)
      err = ENOENT;  // writing an existing file only
    else
      err = ::_wfopen_s(&m_pStream, lpszFileName, mode.c_str());
  }
  if (err != 0) {
    m_pStream = nullptr;
    if (pError != nullptr) {
      pError->m_cause = err == EINVAL ? CFileException::badPath : causeFromErrno(err);
      pError->m_strFileName = lpszFileName != nullptr ? lpszFileName : L"";
    }
    return FALSE;
  }
  m_strFileName = fullPath(lpszFileName);
  m_hFile = reinterpret_cast<HANDLE>(m_pStream);
  return TRUE;
}

void CStdioFile::Close() {
  if (m_pStream != nullptr) {
    int r = std::fclose(m_pStream);
    m_pStream = nullptr;
    m_hFile = hFileNull;
    if (r != 0) ThrowFromErrno(m_strFileName);
  }
}

void CStdioFile::Abort() {
  if (m_pStream != nullptr) std::fclose(m_pStream);
  m_pStream = nullptr;
  m_hFile = hFileNull;
}

FILE* CStdioFile::stream() const {
  if (m_pStream == nullptr) AfxThrowFileException(CFileException::invalidFile, m_strFileName);
  return m_pStream;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
  FILE* f = stream();
  UINT n = static_cast<UINT>(std::fread(lpBuf, 1, nCount, f));
  if (n < nCount && std::ferror(f)) AfxThrowFileException(CFileException::hardIO, m_strFileName);
  return n;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
  if (std::fwrite(lpBuf, 1, nCount, stream()) != nCount) ThrowFromErrno(m_strFileName);
}

void CStdioFile::Flush() {
  if (m_pStream != nullptr && std::fflush(m_pStream) != 0)
    ThrowFromErrno(m_strFileName);
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom) {
  int whence = nFrom == current ? SEEK_CUR : nFrom == end ? SEEK_END : SEEK_SET;
  if (::fseeko(stream(), static_cast<off_t>(lOff), whence) != 0)
    AfxThrowFileException(CFileException::badSeek, m_strFileName);
  return GetPosition();
}

ULONGLONG CStdioFile::GetLength() const {
  FILE* f = stream();
  const off_t here = ::ftello(f);
  ::fseeko(f, 0, SEEK_END);
  const off_t len = ::ftello(f);
  ::fseeko(f, here, SEEK_SET);
  if (here < 0 || len < 0) AfxThrowFileException(CFileException::badSeek, m_strFileName);
  return static_cast<ULONGLONG>(len);
}

ULONGLONG CStdioFile::GetPosition() const {
  off_t r = ::ftello(stream());
  if (r < 0) AfxThrowFileException(CFileException::badSeek, m_strFileName);
  return static_cast<ULONGLONG>(r);
}

void CStdioFile::WriteString(LPCWSTR lpsz) {
  if (lpsz == nullptr) AfxThrowInvalidArgException();
  std::string bytes = WideToUtf8(lpsz);
  Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

bool CStdioFile::readLine(std::string& line, bool keepNewline) {
  FILE* f = stream();
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') {
      if (keepNewline) line += '\n';
      break;
    }
    line += static_cast<char>(c);
  }
  if (std::ferror(f)) AfxThrowFileException(CFileException::hardIO, m_strFileName);
  return any;
}

BOOL CStdioFile::ReadString(CString& rString) {
  const bool atStart = GetPosition() == 0;
  std::string line;
  if (!readLine(line, false)) {
    rString.Empty();
    return FALSE;
  }
  if (atStart && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);  // UTF-8 byte-order mark
  rString = CString(decodeLine(line));
  return TRUE;
}

LPWSTR CStdioFile::ReadString(LPWSTR lpsz, UINT nMax) {
  if (lpsz == nullptr || nMax == 0) AfxThrowInvalidArgException();
  std::string line;
  if (!readLine(line, true)) return nullptr;
  std::wstring w = decodeLine(line);
  if (w.size() > nMax - 1) w.resize(nMax - 1);
  std::wmemcpy(lpsz, w.data(), w.size());
  lpsz[w.size()] = 0;
  return lpsz;
}

// ---------------------------------------------------------------- CFileFind

CFileFind::CFileFind() = default;

CFileFind::~CFileFind() { Close(); }

void CFileFind::Close() {
  if (m_hFind != nullptr && m_hFind != INVALID_HANDLE_VALUE) ::FindClose(m_hFind);
  m_hFind = nullptr;
  m_hasFound = m_hasNext = false;
  m_strRoot.Empty();
}

BOOL CFileFind::FindFile(LPCWSTR pstrName, DWORD) {
  Close();
  std::wstring spec = pstrName != nullptr && *pstrName ? pstrName : L"*.*";
  std::size_t cut = spec.find_last_of(L"\\/:");
  m_strRoot = cut == std::wstring::npos ? fullPath(L"x") : fullPath(spec.substr(0, cut + 1).c_str());
  if (cut == std::wstring::npos) m_strRoot.Truncate(m_strRoot.GetLength() - 1);  // keep the folder part
  m_hFind = ::FindFirstFileW(spec.c_str(), &m_next);
  if (m_hFind == INVALID_HANDLE_VALUE) {
    m_hFind = nullptr;
    return FALSE;
  }
  m_hasNext = true;
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (!m_hasNext) return FALSE;
  m_found = m_next;
  m_hasFound = true;
  m_hasNext = ::FindNextFileW(m_hFind, &m_next) != FALSE;
  return m_hasNext ? TRUE : FALSE;
}

const WIN32_FIND_DATAW& CFileFind::current() const {
  if (!m_hasFound) AfxThrowInvalidArgException();
  return m_found;
}

CString CFileFind::GetFileName() const { return CString(current().cFileName); }

CString CFileFind::GetFilePath() const {
  CString root = m_strRoot;
  if (!root.IsEmpty() && root.Right(1) != CString(L"\\") && root.Right(1) != CString(L"/")) root += L"\\";
  return root + GetFileName();
}

CString CFileFind::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot <= 0 ? name : name.Left(dot);
}

ULONGLONG CFileFind::GetLength() const {
  return (static_cast<ULONGLONG>(current().nFileSizeHigh) << 32) | current().nFileSizeLow;
}

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const {
  // FILETIME counts 100 ns from 1601-01-01.
  const FILETIME& ft = current().ftLastWriteTime;
  const ULONGLONG ticks = (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  refTime = CTime(static_cast<LONGLONG>(ticks / 10000000ULL) - 11644473600LL);
  return TRUE;
}

BOOL CFileFind::MatchesMask(DWORD dwMask) const { return (current().dwFileAttributes & dwMask) != 0 ? TRUE : FALSE; }

BOOL CFileFind::IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }

BOOL CFileFind::IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }

BOOL CFileFind::IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }

BOOL CFileFind::IsDots() const {
  const wchar_t* n = current().cFileName;
  return IsDirectory() && (std::wcscmp(n, L".") == 0 || std::wcscmp(n, L"..") == 0) ? TRUE : FALSE;
}
