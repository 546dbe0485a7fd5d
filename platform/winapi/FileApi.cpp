#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"
#include "winapi/Module.h"
#include "winapi/WinInternal.h"
#include "winapi/WinCrt.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <ctime>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

thread_local DWORD t_lastError = 0;
thread_local int t_lastErrno = 0;

bool Fail(DWORD code) {
  t_lastError = code;
  return false;
}

DWORD FromErrno(int e) {
  t_lastErrno = e;
  switch (e) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES: case EPERM: case EROFS: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    default: return ERROR_ACCESS_DENIED;
  }
}

std::string Native(LPCWSTR p) { return p ? ToNativePath(p) : std::string(); }

bool IsReadOnlyMode(mode_t m) { return (m & S_IWUSR) == 0; }

// 100-ns intervals since 1601-01-01 UTC.
FILETIME ToFileTime(const timespec& ts) {
  const std::uint64_t epochDiff = 116444736000000000ull;
  std::uint64_t v = epochDiff + static_cast<std::uint64_t>(ts.tv_sec) * 10000000ull +
                    static_cast<std::uint64_t>(ts.tv_nsec) / 100;
  return FILETIME{static_cast<DWORD>(v & 0xFFFFFFFFu), static_cast<DWORD>(v >> 32)};
}

DWORD AttributesOf(const struct stat& st) {
  DWORD a = 0;
  if (S_ISDIR(st.st_mode)) a |= FILE_ATTRIBUTE_DIRECTORY;
  if (IsReadOnlyMode(st.st_mode)) a |= FILE_ATTRIBUTE_READONLY;
  return a ? a : FILE_ATTRIBUTE_NORMAL;
}

// The copy is made at the name itself, never through a link planted there (a new name only, with
// onlyNew: a dangling link is not a free name either).
bool CopyBytes(const std::string& from, const std::string& to, const struct stat& st, bool onlyNew = false) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return Fail(FromErrno(errno));
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (onlyNew ? O_EXCL : O_TRUNC), st.st_mode & 07777);
  if (out < 0) {
    int e = errno;
    ::close(in);
    return Fail(FromErrno(e));
  }
  char buf[65536];
  int error = 0;  // the system's reason of the first failure (a full disk: ENOSPC)
  for (;;) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0) { error = errno; break; }
    if (n == 0) break;
    for (ssize_t done = 0; done < n;) {
      ssize_t w = ::write(out, buf + done, static_cast<std::size_t>(n - done));
      if (w <= 0) { error = w < 0 ? errno : ENOSPC; break; }
      done += w;
    }
    if (error != 0) break;
  }
  ::fchmod(out, st.st_mode & 07777);
  timespec times[2] = {st.st_atim, st.st_mtim};
  ::futimens(out, times);
  ::close(in);
  if (::close(out) != 0 && error == 0) error = errno;
  return error == 0 ? true : Fail(FromErrno(error));
}

// Windows wildcard match without regard to case.
bool WildMatch(const std::wstring& pat, const std::wstring& name) {
  std::size_t p = 0, n = 0, star = std::wstring::npos, mark = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == L'?' || pat[p] == name[n])) { ++p; ++n; }
    else if (p < pat.size() && pat[p] == L'*') { star = p++; mark = n; }
    else if (star != std::wstring::npos) { p = star + 1; n = ++mark; }
    else return false;
  }
  while (p < pat.size() && pat[p] == L'*') ++p;
  return p == pat.size();
}

struct FindState {
  std::string folder;  // native, with a trailing slash
  std::vector<std::string> names;
  std::size_t next = 0;
};

bool FillFindData(const FindState& fs, const std::string& name, WIN32_FIND_DATAW* data) {
  struct stat st;
  if (::stat((fs.folder + name).c_str(), &st) != 0) return false;
  *data = WIN32_FIND_DATAW{};
  data->dwFileAttributes = AttributesOf(st);
  data->ftCreationTime = ToFileTime(st.st_ctim);
  data->ftLastAccessTime = ToFileTime(st.st_atim);
  data->ftLastWriteTime = ToFileTime(st.st_mtim);
  auto size = static_cast<std::uint64_t>(S_ISDIR(st.st_mode) ? 0 : st.st_size);
  data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  data->nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
  std::wstring w = Utf8ToWide(name);
  std::size_t n = std::min<std::size_t>(w.size(), MAX_PATH - 1);
  std::copy_n(w.begin(), n, data->cFileName);
  data->cFileName[n] = 0;
  return true;
}

struct FileHandle {
  int fd;
};

}  // namespace

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD code) { t_lastError = code; }

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES) {
  if (!path || !*path) return Fail(ERROR_PATH_NOT_FOUND);
  std::string p = Native(path);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  if (::mkdir(p.c_str(), 0777) != 0) {
    int e = errno;
    return Fail(e == ENOENT ? ERROR_PATH_NOT_FOUND : FromErrno(e));
  }
  return TRUE;
}

BOOL RemoveDirectoryW(LPCWSTR path) {
  if (!path) return Fail(ERROR_PATH_NOT_FOUND);
  if (::rmdir(Native(path).c_str()) != 0) return Fail(FromErrno(errno));
  return TRUE;
}

BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists) {
  if (!from || !to) return Fail(ERROR_INVALID_PARAMETER);
  std::string src = Native(from), dst = Native(to);
  struct stat ss, ds;
  if (::stat(src.c_str(), &ss) != 0) return Fail(FromErrno(errno));
  // Only a file's bytes are copied: a device or a pipe would be read without end or wait for ever.
  // The system's reason goes with each refusal (LastSystemErrorText names it).
  if (!S_ISREG(ss.st_mode)) return Fail(FromErrno(EINVAL));
  if (::lstat(dst.c_str(), &ds) == 0) {
    if (failIfExists) return Fail(FromErrno(EEXIST));
    if (S_ISLNK(ds.st_mode)) return Fail(FromErrno(ELOOP));
    if (S_ISDIR(ds.st_mode)) return Fail(FromErrno(EISDIR));
    if (IsReadOnlyMode(ds.st_mode)) return Fail(FromErrno(EACCES));
    if (ds.st_dev == ss.st_dev && ds.st_ino == ss.st_ino) return Fail(FromErrno(EINVAL));
  }
  return CopyBytes(src, dst, ss, failIfExists != FALSE) ? TRUE : FALSE;
}

BOOL DeleteFileW(LPCWSTR path) {
  if (!path) return Fail(ERROR_FILE_NOT_FOUND);
  std::string p = Native(path);
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0) return Fail(FromErrno(errno));
  // The refusal's reason goes with it, as the system's own would (LastSystemErrorText names it).
  if (S_ISDIR(st.st_mode)) return Fail(FromErrno(EISDIR));
  if (!S_ISLNK(st.st_mode) && IsReadOnlyMode(st.st_mode)) return Fail(FromErrno(EACCES));
  if (::unlink(p.c_str()) != 0) return Fail(FromErrno(errno));
  return TRUE;
}

BOOL MoveFileW(LPCWSTR from, LPCWSTR to) {
  if (!from || !to) return Fail(ERROR_INVALID_PARAMETER);
  std::string src = Native(from), dst = Native(to);
  struct stat ss, ds;
  if (::lstat(src.c_str(), &ss) != 0) return Fail(FromErrno(errno));
  if (::lstat(dst.c_str(), &ds) == 0) {
    // A name that differs only in letter case is a rename of the same entry.
    if (!(ds.st_dev == ss.st_dev && ds.st_ino == ss.st_ino)) return Fail(ERROR_ALREADY_EXISTS);
  }
  if (::rename(src.c_str(), dst.c_str()) == 0) return TRUE;
  if (errno == EXDEV && S_ISREG(ss.st_mode)) {
    if (!CopyBytes(src, dst, ss)) return FALSE;
    ::unlink(src.c_str());
    return TRUE;
  }
  return Fail(FromErrno(errno));
}

DWORD GetFileAttributesW(LPCWSTR path) {
  if (!path || !*path) {
    t_lastError = ERROR_FILE_NOT_FOUND;
    return INVALID_FILE_ATTRIBUTES;
  }
  struct stat st;
  if (::stat(Native(path).c_str(), &st) != 0) {
    t_lastError = FromErrno(errno);
    return INVALID_FILE_ATTRIBUTES;
  }
  return AttributesOf(st);
}

BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes) {
  if (!path) return Fail(ERROR_FILE_NOT_FOUND);
  std::string p = Native(path);
  struct stat st;
  if (::stat(p.c_str(), &st) != 0) return Fail(FromErrno(errno));
  mode_t m = st.st_mode & 07777;
  m = (attributes & FILE_ATTRIBUTE_READONLY) ? (m & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (m | S_IWUSR);
  if (::chmod(p.c_str(), m) != 0) return Fail(FromErrno(errno));
  return TRUE;
}

HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data) {
  if (!pattern || !data) {
    t_lastError = ERROR_INVALID_PARAMETER;
    return INVALID_HANDLE_VALUE;
  }
  std::wstring pat = pattern;
  std::size_t cut = pat.find_last_of(L"\\/");
  std::wstring folderW = cut == std::wstring::npos ? L"" : pat.substr(0, cut + 1);
  std::wstring namePat = cut == std::wstring::npos ? pat : pat.substr(cut + 1);
  if (namePat == L"*.*") namePat = L"*";
  auto fs = std::make_unique<FindState>();
  fs->folder = folderW.empty() ? "./" : ToNativePath(folderW);
  if (fs->folder.empty() || fs->folder.back() != '/') fs->folder += '/';
  DIR* d = ::opendir(fs->folder.c_str());
  if (!d) {
    t_lastError = ERROR_PATH_NOT_FOUND;
    return INVALID_HANDLE_VALUE;
  }
  const std::wstring foldedPat = WideUpper(namePat);
  std::vector<std::pair<std::wstring, std::string>> hits;
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    std::wstring folded = WideUpper(Utf8ToWide(n));
    if (WildMatch(foldedPat, folded)) hits.emplace_back(folded, n);
  }
  ::closedir(d);
  auto rank = [](const std::string& n) { return n == "." ? 0 : n == ".." ? 1 : 2; };
  std::sort(hits.begin(), hits.end(), [&](const auto& a, const auto& b) {
    int ra = rank(a.second), rb = rank(b.second);
    if (ra != rb) return ra < rb;
    return a.first != b.first ? a.first < b.first : a.second < b.second;
  });
  for (auto& h : hits) fs->names.push_back(h.second);
  while (fs->next < fs->names.size()) {
    if (FillFindData(*fs, fs->names[fs->next++], data)) return reinterpret_cast<HANDLE>(fs.release());
  }
  t_lastError = ERROR_FILE_NOT_FOUND;
  return INVALID_HANDLE_VALUE;
}

BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data) {
  if (!find || find == INVALID_HANDLE_VALUE || !data) return Fail(ERROR_INVALID_HANDLE);
  auto* fs = reinterpret_cast<FindState*>(find);
  while (fs->next < fs->names.size()) {
    if (FillFindData(*fs, fs->names[fs->next++], data)) return TRUE;
  }
  return Fail(ERROR_NO_MORE_FILES);
}

BOOL FindClose(HANDLE find) {
  if (!find || find == INVALID_HANDLE_VALUE) return Fail(ERROR_INVALID_HANDLE);
  delete reinterpret_cast<FindState*>(find);
  return TRUE;
}

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD creation, DWORD, HANDLE) {
  if (!path) {
    t_lastError = ERROR_INVALID_PARAMETER;
    return INVALID_HANDLE_VALUE;
  }
  int flags = O_CLOEXEC;
  bool rd = access & GENERIC_READ, wr = access & GENERIC_WRITE;
  flags |= (rd && wr) ? O_RDWR : wr ? O_WRONLY : O_RDONLY;
  switch (creation) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING: flags |= O_TRUNC; break;
    default: break;
  }
  // Creating or truncating needs write access to the file even when only reading is asked.
  if ((flags & (O_CREAT | O_TRUNC)) && !(flags & (O_WRONLY | O_RDWR))) flags = (flags & ~O_ACCMODE) | O_RDWR;
  std::string p = Native(path);
  struct stat st;
  if (::stat(p.c_str(), &st) == 0 && (flags & (O_WRONLY | O_RDWR)) && IsReadOnlyMode(st.st_mode)) {
    t_lastError = ERROR_ACCESS_DENIED;
    return INVALID_HANDLE_VALUE;
  }
  int fd = ::open(p.c_str(), flags, 0666);
  if (fd < 0) {
    t_lastError = FromErrno(errno);
    return INVALID_HANDLE_VALUE;
  }
  return reinterpret_cast<HANDLE>(new FileHandle{fd});
}

BOOL CloseHandle(HANDLE h) {
  if (!h || h == INVALID_HANDLE_VALUE) return Fail(ERROR_INVALID_HANDLE);
  if (winapi_IsProcessHandle(h)) return TRUE;
  auto* fh = reinterpret_cast<FileHandle*>(h);
  ::close(fh->fd);
  delete fh;
  return TRUE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  std::wstring name = winapi_ModuleFileName(module);
  if (name.empty()) {
    buffer[0] = 0;
    t_lastError = ERROR_MOD_NOT_FOUND;
    return 0;
  }
  if (name.size() < size) {
    std::copy(name.begin(), name.end(), buffer);
    buffer[name.size()] = 0;
    return static_cast<DWORD>(name.size());
  }
  std::copy_n(name.begin(), size - 1, buffer);
  buffer[size - 1] = 0;
  t_lastError = ERROR_INSUFFICIENT_BUFFER;
  return size;
}

DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer) {
  std::string cwd;
  for (std::size_t room = 4096;; room *= 2) {
    std::vector<char> b(room);
    if (::getcwd(b.data(), b.size())) {
      cwd = b.data();
      break;
    }
    if (errno != ERANGE || room > (1u << 20)) {
      t_lastError = FromErrno(errno);
      return 0;
    }
  }
  const std::wstring w = ToWindowsPath(cwd);
  if (!buffer || w.size() >= size) return static_cast<DWORD>(w.size() + 1);
  std::copy(w.begin(), w.end(), buffer);
  buffer[w.size()] = 0;
  return static_cast<DWORD>(w.size());
}

BOOL SetCurrentDirectoryW(LPCWSTR path) {
  if (!path || !*path) return Fail(ERROR_INVALID_PARAMETER);
  const std::string p = Native(path);
  struct stat st;
  if (::stat(p.c_str(), &st) != 0) {
    if (errno != ENOENT) return Fail(FromErrno(errno));
    // A missing parent folder is a missing path; a missing last component a missing file.
    std::string parent = p;
    while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
    const std::size_t slash = parent.rfind('/');
    parent = slash == std::string::npos ? "." : slash == 0 ? "/" : parent.substr(0, slash);
    struct stat pst;
    const bool parentIsDir = ::stat(parent.c_str(), &pst) == 0 && S_ISDIR(pst.st_mode);
    return Fail(parentIsDir ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
  }
  if (!S_ISDIR(st.st_mode)) return Fail(ERROR_DIRECTORY);
  if (::chdir(p.c_str()) != 0) return Fail(FromErrno(errno));
  return TRUE;
}

ULONGLONG GetTickCount64() {
  using namespace std::chrono;
  return static_cast<ULONGLONG>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64() & 0xFFFFFFFFu); }

void Sleep(DWORD ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

namespace {
void FillSystemTime(LPSYSTEMTIME st, bool utc) {
  if (!st) return;
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm tm{};
  if (utc)
    gmtime_r(&ts.tv_sec, &tm);
  else
    localtime_r(&ts.tv_sec, &tm);
  st->wYear = static_cast<WORD>(tm.tm_year + 1900);
  st->wMonth = static_cast<WORD>(tm.tm_mon + 1);
  st->wDayOfWeek = static_cast<WORD>(tm.tm_wday);
  st->wDay = static_cast<WORD>(tm.tm_mday);
  st->wHour = static_cast<WORD>(tm.tm_hour);
  st->wMinute = static_cast<WORD>(tm.tm_min);
  st->wSecond = static_cast<WORD>(tm.tm_sec);
  st->wMilliseconds = static_cast<WORD>(ts.tv_nsec / 1000000);
}
}  // namespace

void GetSystemTime(LPSYSTEMTIME st) { FillSystemTime(st, true); }
void GetLocalTime(LPSYSTEMTIME st) { FillSystemTime(st, false); }

std::wstring SystemErrorText(int errnum) {
  char buf[256] = {};
  // GNU strerror_r returns the text, which need not be in buf.
  const char* text = ::strerror_r(errnum, buf, sizeof buf);
  return Utf8ToWide(text != nullptr ? text : "unknown error");
}

std::wstring LastSystemErrorText() { return SystemErrorText(t_lastErrno); }

namespace {
const std::wstring kTempSuffix = L".~new";
constexpr const char* kJournalSuffix = "-journal";

bool IsTempName(const std::wstring& path) {
  return path.size() > kTempSuffix.size() && path.compare(path.size() - kTempSuffix.size(), kTempSuffix.size(), kTempSuffix) == 0;
}

// The temporaries this process has made and not yet put in place or dropped.
std::mutex g_liveTempsLock;
std::set<std::string>& LiveTemps() {
  static std::set<std::string> temps;
  return temps;
}

void Forget(const std::string& temp) {
  std::lock_guard<std::mutex> hold(g_liveTempsLock);
  LiveTemps().erase(temp);
}

// The temporaries of the target that a killed writer left ("<name>.<8 letters>.~new"), once the
// target is written afresh; those of a writer at work in this process stay.
void RemoveStaleTemps(const std::string& target) {
  const std::size_t slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
  const std::string prefix = target.substr(slash == std::string::npos ? 0 : slash + 1) + ".";
  const std::string suffix = ".~new";
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> stale;
  while (const dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    // A database copied into a temporary keeps its rollback journal beside it while it is written.
    const bool journal = name.ends_with(kJournalSuffix);
    if (journal) name.resize(name.size() - std::strlen(kJournalSuffix));
    if (name.size() != prefix.size() + 8 + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    stale.push_back(folder + "/" + e->d_name);
  }
  ::closedir(dir);
  std::lock_guard<std::mutex> hold(g_liveTempsLock);
  for (const std::string& path : stale) {
    const std::string temp = path.ends_with(kJournalSuffix) ? path.substr(0, path.size() - std::strlen(kJournalSuffix)) : path;
    struct stat st;
    if (LiveTemps().count(temp) == 0 && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
}
}  // namespace

std::wstring TempPathBeside(const std::wstring& target) {
  // A device or pipe takes its bytes in place: it is never replaced by a file. A link planted at the
  // name is replaced, whatever it names.
  struct stat st, lst;
  const std::string native = Native(target.c_str());
  const bool exists = ::stat(native.c_str(), &st) == 0;
  const bool link = ::lstat(native.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode);
  if (exists && !link && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return target;
  // A new name each time, created here exclusively: nothing planted at the name (a symbolic link
  // above all) is opened or followed, and no other writer's temporary is taken over.
  static const wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::wstring temp;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring tag;
    for (int i = 0; i < 8; ++i) tag += kLetters[random() % (sizeof kLetters / sizeof kLetters[0] - 1)];
    temp = target + L"." + tag + kTempSuffix;
    const int fd = ::open(Native(temp.c_str()).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // The target's permissions, with the owner's write kept until the writer is done.
      if (exists && S_ISREG(st.st_mode)) ::fchmod(fd, (st.st_mode & 07777) | S_IRUSR | S_IWUSR);
      ::close(fd);
      std::lock_guard<std::mutex> hold(g_liveTempsLock);
      LiveTemps().insert(Native(temp.c_str()));
      return temp;
    }
    if (errno != EEXIST) break;
  }
  // Not created (the folder is not writable, ...): the writer's own open fails with the reason.
  return temp;
}

namespace {

// Dropping a replaced file's last link frees its cached pages and blocks inside the rename, some
// tens of milliseconds for a large file. Holding it open moves that work to the close, which a
// thread of its own makes.
constexpr off_t kCloseReplacedAsideFrom = 4 << 20;

// The replaced files kept open while a HoldDroppedFiles lives.
std::mutex g_droppedLock;
int g_droppedHolds = 0;
std::vector<int> g_dropped;

// The closes on threads of their own, joined before the process ends: a thread still running
// then (not yet started under load, or freeing its state) would meet memory already handed back.
struct Closer {
  std::thread thread;
  std::atomic<bool> done{false};
};
std::mutex g_closersLock;
std::list<Closer>& Closers() {
  static auto* closers = new std::list<Closer>;  // never destroyed: an exit() may find one running
  return *closers;
}

void CloseAsideNow(int fd) { ::close(fd); }

void CloseOnThread(int fd) {
  std::list<Closer> finished;
  std::unique_lock<std::mutex> hold(g_closersLock);
  std::list<Closer>& closers = Closers();
  for (auto it = closers.begin(); it != closers.end();) {
    auto next = std::next(it);
    if (it->done) finished.splice(finished.end(), closers, it);
    it = next;
  }
  try {
    Closer& c = closers.emplace_back();
    try {
      c.thread = std::thread([fd, done = &c.done] {
        g_pfnCloseAside(fd);
        *done = true;
      });
    } catch (...) {
      closers.pop_back();
      throw;
    }
  } catch (...) {
    g_pfnCloseAside(fd);
  }
  hold.unlock();
  for (Closer& c : finished) c.thread.join();
}

void CloseAside(int fd) {
  if (fd < 0) return;
  {
    std::lock_guard<std::mutex> hold(g_droppedLock);
    if (g_droppedHolds > 0) {
      g_dropped.push_back(fd);
      return;
    }
  }
  CloseOnThread(fd);
}

}  // namespace

void (*g_pfnCloseAside)(int fd) = CloseAsideNow;

void WaitForClosesAside() {
  std::list<Closer> closers;
  {
    std::lock_guard<std::mutex> hold(g_closersLock);
    closers.swap(Closers());
  }
  for (Closer& c : closers) c.thread.join();
}

HoldDroppedFiles::HoldDroppedFiles() {
  std::lock_guard<std::mutex> hold(g_droppedLock);
  ++g_droppedHolds;
}

HoldDroppedFiles::~HoldDroppedFiles() {
  std::vector<int> fds;
  {
    std::lock_guard<std::mutex> hold(g_droppedLock);
    if (--g_droppedHolds == 0) fds.swap(g_dropped);
  }
  // Each on a thread of its own: the pages of one are freed while the disk discards another's blocks.
  for (int fd : fds) CloseOnThread(fd);
}

BOOL DeleteFileAside(LPCWSTR path) {
  if (!path) return Fail(ERROR_FILE_NOT_FOUND);
  const std::string p = Native(path);
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0) return Fail(FromErrno(errno));
  // What is left is named as a write through the name would meet it.
  if (S_ISLNK(st.st_mode)) return Fail(FromErrno(ELOOP));
  if (S_ISDIR(st.st_mode)) return Fail(FromErrno(EISDIR));
  if (!S_ISREG(st.st_mode)) return Fail(FromErrno(EINVAL));
  if (st.st_nlink != 1) return Fail(FromErrno(EMLINK));
  if (IsReadOnlyMode(st.st_mode)) return Fail(FromErrno(EACCES));
  const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (::unlink(p.c_str()) != 0) {
    const int e = errno;
    if (fd >= 0) ::close(fd);
    return Fail(FromErrno(e));
  }
  if (fd >= 0) CloseOnThread(fd);
  return TRUE;
}

namespace {
int ExchangeNames(const char* from, const char* to) { return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE); }
}  // namespace

int (*g_pfnExchangeNames)(const char* from, const char* to) = ExchangeNames;

bool IsFileOfItsOwn(LPCWSTR path) {
  struct stat st;
  return path != nullptr && ::lstat(Native(path).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

bool DropLinkAt(LPCWSTR path) {
  if (path == nullptr) return true;
  const std::string p = Native(path);
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0) return true;
  if (!S_ISLNK(st.st_mode) && !(S_ISREG(st.st_mode) && st.st_nlink > 1)) return true;
  return ::unlink(p.c_str()) == 0;
}

bool IsSameFile(LPCWSTR a, LPCWSTR b) {
  struct stat x, y;
  return a != nullptr && b != nullptr && ::stat(Native(a).c_str(), &x) == 0 && ::stat(Native(b).c_str(), &y) == 0 &&
         x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

BOOL ReplaceFileWithTemp(LPCWSTR temp, LPCWSTR target) {
  if (!temp || !target) return Fail(ERROR_INVALID_PARAMETER);
  if (std::wstring(temp) == target) return TRUE;  // written in place
  const std::string from = Native(temp), to = Native(target);
  struct stat st;
  int replaced = -1;
  if (::stat(to.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    ::chmod(from.c_str(), st.st_mode & 07777);
    if (st.st_size >= kCloseReplacedAsideFrom) replaced = ::open(to.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  }
  // A regular file at the name swaps names with the temporary, whose name then goes: renamed over,
  // it would have its new bytes sent to the disk at once (ext4's auto_da_alloc), like no new file.
  // A kill between the two leaves the old bytes under a temporary's name, removed as any stale one.
  struct stat lst;
  bool moved = false;
  if (::lstat(to.c_str(), &lst) == 0 && S_ISREG(lst.st_mode)) {
    // Refused (a file system without the swap: EINVAL): renamed over as before.
    if (g_pfnExchangeNames(from.c_str(), to.c_str()) == 0) {
      moved = true;
      ::unlink(from.c_str());
    }
  }
  if (!moved) {
    if (::rename(from.c_str(), to.c_str()) == 0) moved = true;
  }
  if (moved) {
    CloseAside(replaced);
    Forget(from);
    RemoveStaleTemps(to);
    return TRUE;
  }
  const int e = errno;
  if (replaced >= 0) ::close(replaced);
  RemoveTempFile(temp);
  return Fail(FromErrno(e));
}

namespace {
int SyncFolder(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }
}  // namespace

int (*g_pfnSyncFolder)(int fd) = SyncFolder;

struct FolderSyncAside::State {
  std::thread thread;
  int error = 0;
  bool started = false;
};

FolderSyncAside::FolderSyncAside() : m_state(new State) {}

FolderSyncAside::~FolderSyncAside() {
  Wait();
  delete m_state;
}

BOOL FolderSyncAside::Start(LPCWSTR folder) {
  Wait();
  State& s = *m_state;
  if (!folder) return Fail(ERROR_INVALID_PARAMETER);
  const int fd = ::open(Native(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail(FromErrno(errno));
  s.started = true;
  s.error = 0;
  int* error = &s.error;
  try {
    s.thread = std::thread([fd, error] {
      *error = g_pfnSyncFolder(fd);
      ::close(fd);
    });
  } catch (...) {
    // No thread to be had: the sync waits here.
    s.error = g_pfnSyncFolder(fd);
    ::close(fd);
  }
  return TRUE;
}

BOOL FolderSyncAside::Wait() {
  State& s = *m_state;
  if (s.thread.joinable()) s.thread.join();
  if (!s.started) return TRUE;
  s.started = false;
  if (s.error == 0) return TRUE;
  return Fail(FromErrno(s.error));
}

bool FolderSyncAside::Started() const { return m_state->started; }

void RemoveTempFile(LPCWSTR temp) {
  if (!temp || !IsTempName(temp)) return;
  const std::string path = Native(temp);
  Forget(path);
  for (const std::string& p : {path, path + kJournalSuffix}) {
    struct stat st;
    if (::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(p.c_str());
  }
}

int OpenRegularToRead(const std::string& native, int flags) {
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int e = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = e;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

BOOL WriteFileWhole(LPCWSTR target, const void* data, std::size_t size) {
  if (!target || (!data && size > 0)) return Fail(ERROR_INVALID_PARAMETER);
  const std::string native = Native(target);
  struct stat st;
  if (::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Fail(FromErrno(EISDIR));
  const std::wstring temp = TempPathBeside(target);
  const bool inPlace = temp == target;
  // The temporary is opened as it was made (not made: the open names the reason); a device or pipe
  // takes the bytes in place, a pipe only when it has a reader (the open does not wait for one).
  const int fd = ::open(Native(temp.c_str()).c_str(),
                        O_WRONLY | O_CLOEXEC | (inPlace ? O_NONBLOCK : O_CREAT | O_NOFOLLOW), 0666);
  if (fd < 0) {
    const int e = errno;
    RemoveTempFile(temp.c_str());
    return Fail(FromErrno(e));
  }
  if (inPlace) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  int error = 0;
  const char* p = static_cast<const char*>(data);
  for (std::size_t done = 0; done < size;) {
    const ssize_t w = ::write(fd, p + done, size - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      error = w < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(w);
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    RemoveTempFile(temp.c_str());
    return Fail(FromErrno(error));
  }
  return ReplaceFileWithTemp(temp.c_str(), target);
}

std::FILE* OpenTempBeside(const std::wstring& target, const wchar_t* mode, std::wstring& temp, std::wstring& why) {
  temp = TempPathBeside(target);
  std::FILE* fp = nullptr;
  errno = 0;
  if (OpenMadeEmpty(&fp, temp.c_str(), mode) != 0 || fp == nullptr) {
    const int e = errno;
    RemoveTempFile(temp.c_str());
    why = SystemErrorText(e);
    return nullptr;
  }
  return fp;
}

bool CloseTempInPlace(std::FILE* fp, const std::wstring& temp, const std::wstring& target, std::wstring& why) {
  const bool writeError = std::ferror(fp) != 0;
  const int writeErrno = errno;
  const bool closeError = std::fclose(fp) != 0;
  const int closeErrno = errno;
  if (writeError || closeError) {
    RemoveTempFile(temp.c_str());
    why = SystemErrorText(closeError ? closeErrno : writeErrno);
    return false;
  }
  if (!ReplaceFileWithTemp(temp.c_str(), target.c_str())) {
    why = LastSystemErrorText();
    return false;
  }
  return true;
}
