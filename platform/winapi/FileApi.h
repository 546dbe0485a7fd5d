#pragma once
// Files, folders, module file name and clock of Win32 over POSIX. Every path is in Windows
// form and goes through ToNativePath (winapi/PathMap.h).
#include "winapi/WinTypes.h"

#include <cstdio>
#include <string>

struct FILETIME {
  DWORD dwLowDateTime = 0;
  DWORD dwHighDateTime = 0;
};

struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NO_MORE_FILES = 18;
constexpr DWORD ERROR_FILE_EXISTS = 80;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DIR_NOT_EMPTY = 145;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_DIRECTORY = 267;
constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
constexpr DWORD ERROR_PROC_NOT_FOUND = 127;

/// Last error of the calling thread, set by the calls of this layer.
DWORD GetLastError();
void SetLastError(DWORD code);

/// One folder level; fails when it exists or its parent does not.
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES sa);
/// Removes an empty folder.
BOOL RemoveDirectoryW(LPCWSTR path);
/// Copies a file with its permissions and time of last change; with failIfExists an
/// existing target fails, and a read-only target always fails.
BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists);
/// Deletes a file; a read-only file or a folder is refused.
BOOL DeleteFileW(LPCWSTR path);
/// Renames or moves a file or folder; fails when the target exists.
BOOL MoveFileW(LPCWSTR from, LPCWSTR to);
/// The system's text ("Permission denied", "Is a directory") of the last failure of this layer's
/// file calls on the calling thread, and of one error number.
std::wstring LastSystemErrorText();
std::wstring SystemErrorText(int errnum);

/// Files written whole or not at all: the writer writes the temporary path beside its target
/// (same folder: "<target>.<unique>.~new", created empty and exclusively by TempPathBeside with
/// the target's permissions, so that nothing planted at the name is followed) and then
/// ReplaceFileWithTemp puts it at the target's name in one step (a regular file there swaps names with it
/// and goes; no sync of the new bytes is forced: a new file's durability). On failure the temporary file is removed and the target stays as it was
/// (LastSystemErrorText tells why). RemoveTempFile drops the temporary of an abandoned write (a
/// regular file named "*.~new", nothing else, and the "*.~new-journal" of a database copied into it);
/// a target written afresh drops those a killed writer left. A target that is a device or pipe (not a link to one) is
/// written in place: TempPathBeside returns it unchanged and ReplaceFileWithTemp has nothing to do.
std::wstring TempPathBeside(const std::wstring& target);
BOOL ReplaceFileWithTemp(LPCWSTR temp, LPCWSTR target);
void RemoveTempFile(LPCWSTR temp);
/// Whether path names a regular file of its own: not a symbolic link and its file's only name (a hard
/// link or a de-duplicating backup's second name shares every byte and every write with the other).
bool IsFileOfItsOwn(LPCWSTR path);
/// A symbolic link (dangling or not) or a second name of a file at path goes, its target or other name
/// as it was, so that a writer then makes a file of its own there; false when one is there and stays.
bool DropLinkAt(LPCWSTR path);
/// Whether the two paths reach the same file (through links or second names); false when either is missing.
bool IsSameFile(LPCWSTR a, LPCWSTR b);
/// A descriptor of the file at native (a system path) opened to read, with the open flags given added
/// to O_RDONLY | O_CLOEXEC; -1 with errno otherwise. Only a regular file opens (EISDIR for a folder,
/// EINVAL for a pipe, device or socket): a pipe would be waited on for ever, a device read without
/// end, and the open itself does not wait for a pipe's writer.
int OpenRegularToRead(const std::string& native, int flags = 0);
/// The bytes put at target whole, through TempPathBeside and ReplaceFileWithTemp: FALSE with the
/// target as it was and the system's reason (LastSystemErrorText: a full disk, a folder at the name).
BOOL WriteFileWhole(LPCWSTR target, const void* data, std::size_t size);
/// A stream (_wfopen_s mode) on a fresh temporary beside target, its path in temp; null with the
/// system's reason in why, nothing left behind.
std::FILE* OpenTempBeside(const std::wstring& target, const wchar_t* mode, std::wstring& temp, std::wstring& why);
/// Closes a stream of OpenTempBeside and puts its temporary at target: false with the system's reason
/// (a write, the close or the rename failed), the temporary gone and the target as it was.
bool CloseTempInPlace(std::FILE* fp, const std::wstring& temp, const std::wstring& target, std::wstring& why);
/// The swap of two names (renameat2 with RENAME_EXCHANGE): 0, or -1 with errno (tests refuse it).
extern int (*g_pfnExchangeNames)(const char* from, const char* to);

/// While one lives (on any thread), the large files ReplaceFileWithTemp replaces keep their blocks:
/// freeing them (the disk discards them) would share the disk with the syncs that follow. Their names
/// are replaced at once as usual; the last hold to end frees them, each on a thread of its own.
class HoldDroppedFiles {
 public:
  HoldDroppedFiles();
  ~HoldDroppedFiles();
  HoldDroppedFiles(const HoldDroppedFiles&) = delete;
  HoldDroppedFiles& operator=(const HoldDroppedFiles&) = delete;
};
/// Removes a writable regular file of one name, its blocks freed on a thread of its own (held by
/// nothing); anything else (a link, a folder, a file of more names, a read-only one) is left: FALSE, with
/// LastSystemErrorText naming it ("Too many levels of symbolic links", "Is a directory", "Too many links",
/// "Permission denied"); no file at the name: FALSE with ERROR_FILE_NOT_FOUND.
BOOL DeleteFileAside(LPCWSTR path);
/// Waits for every file still being closed on a thread of its own (before the process ends).
void WaitForClosesAside();
/// The close of a file on a thread of its own (tests delay it).
extern void (*g_pfnCloseAside)(int fd);

/// A folder's entries (the files just renamed into it) made durable on a thread of its own, so that
/// the wait for the disk runs beside the work that follows. Start starts nothing on a folder it cannot
/// open (FALSE: the writers after it meet that themselves). Wait joins the thread: FALSE when the
/// system refused the sync (LastSystemErrorText on the waiting thread tells why), TRUE when it
/// succeeded or none was started. The destructor waits as well.
class FolderSyncAside {
 public:
  FolderSyncAside();
  ~FolderSyncAside();
  FolderSyncAside(const FolderSyncAside&) = delete;
  FolderSyncAside& operator=(const FolderSyncAside&) = delete;
  /// Waits for a sync started before (its result is dropped), then starts one of folder.
  BOOL Start(LPCWSTR folder);
  BOOL Wait();
  bool Started() const;

 private:
  struct State;
  State* m_state;
};
/// The sync of an open folder: 0 or the error number (tests refuse it).
extern int (*g_pfnSyncFolder)(int fd);

/// Folder, read-only (no owner write permission), else normal; INVALID_FILE_ATTRIBUTES when missing.
DWORD GetFileAttributesW(LPCWSTR path);
/// Only FILE_ATTRIBUTE_READONLY has an effect (owner write permission removed or given back).
BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes);

struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes = 0;
  FILETIME ftCreationTime, ftLastAccessTime, ftLastWriteTime;
  DWORD nFileSizeHigh = 0;
  DWORD nFileSizeLow = 0;
  DWORD dwReserved0 = 0;
  DWORD dwReserved1 = 0;
  WCHAR cFileName[MAX_PATH] = {};
  WCHAR cAlternateFileName[14] = {};
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;

/// Searches a folder for names matching the last component ('*' and '?', without regard to
/// letter case; "*.*" matches every name). "." and ".." come first, then the names in
/// case-insensitive order. INVALID_HANDLE_VALUE when nothing matches.
HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data);
BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data);
BOOL FindClose(HANDLE find);

/// Minimal file handles (the Win32 file-open call with its creation modes); closed by CloseHandle.
constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD FILE_SHARE_READ = 1;
constexpr DWORD FILE_SHARE_WRITE = 2;
constexpr DWORD FILE_SHARE_DELETE = 4;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES sa, DWORD creation,
                   DWORD flags, HANDLE templateFile);
BOOL CloseHandle(HANDLE h);

/// Full name of a module in Windows form; null: the running program. The result is cut to
/// size - 1 characters (and the return value is size) when the buffer is too small.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);

/// The process's current folder in Windows form, without a trailing backslash (but "Z:\\" for
/// the root). When it fits (with its terminating null) into size characters: copied, and the
/// return value is its length without the null; else the buffer is left alone and the return
/// value is the size needed, null included (a null buffer with size 0 asks for it); 0 on failure.
/// Relative Windows-form paths of every call of this layer resolve against this folder.
DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer);
/// Makes a folder (Windows form, absolute or relative to the current one) the process's current
/// folder. Fails with ERROR_FILE_NOT_FOUND when it does not exist, ERROR_PATH_NOT_FOUND when its
/// parent does not, ERROR_DIRECTORY when it is a file, ERROR_INVALID_PARAMETER on a null or
/// empty path; the current folder then stays as it was.
BOOL SetCurrentDirectoryW(LPCWSTR path);

/// Milliseconds since an arbitrary start (monotonic).
DWORD GetTickCount();
ULONGLONG GetTickCount64();
void Sleep(DWORD ms);

/// Calendar date and time split into fields (Windows layout).
struct SYSTEMTIME {
  WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;
/// Current time in UTC.
void GetSystemTime(LPSYSTEMTIME st);
/// Current time in the machine's time zone.
void GetLocalTime(LPSYSTEMTIME st);
