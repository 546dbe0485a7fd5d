#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"
#include "winapi/TextCodec.h"
#include "FullFolder.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <thread>
#include <vector>

TEST(FileApi, FindListsMatchesWithFolderAndReadOnlyAttributes) {
  TempDir t;
  t.write("QEL-F1.out", "a");
  t.write("qel-f2.OUT", "bb");
  t.write("QEL-Fdir.out/inner.txt", "");
  t.write("other.txt", "");
  ASSERT_TRUE(SetFileAttributesW(t.win(L"qel-f2.OUT").c_str(), FILE_ATTRIBUTE_READONLY));

  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(t.win(L"QEL-F*.out").c_str(), &fd);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  std::vector<std::pair<std::wstring, DWORD>> found;
  do found.emplace_back(fd.cFileName, fd.dwFileAttributes);
  while (FindNextFileW(h, &fd));
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  EXPECT_TRUE(FindClose(h));
  const std::vector<std::pair<std::wstring, DWORD>> expected = {
      {L"QEL-F1.out", FILE_ATTRIBUTE_NORMAL},
      {L"qel-f2.OUT", FILE_ATTRIBUTE_READONLY},
      {L"QEL-Fdir.out", FILE_ATTRIBUTE_DIRECTORY},
  };
  EXPECT_EQ(found, expected);

  // "*" also yields "." and ".." first, as the callers skip them.
  ASSERT_NE(h = FindFirstFileW(t.win(L"*").c_str(), &fd), INVALID_HANDLE_VALUE);
  EXPECT_STREQ(fd.cFileName, L".");
  FindClose(h);
  EXPECT_EQ(FindFirstFileW(t.win(L"*.none").c_str(), &fd), INVALID_HANDLE_VALUE);
  EXPECT_EQ(FindFirstFileW(t.win(L"missing\\*").c_str(), &fd), INVALID_HANDLE_VALUE);
}

TEST(FileApi, DeleteCopyMoveAndFolders) {
  TempDir t;
  t.write("a.txt", "abc");
  t.write("ro.txt", "r");
  SetFileAttributesW(t.win(L"ro.txt").c_str(), FILE_ATTRIBUTE_READONLY);

  EXPECT_FALSE(DeleteFileW(t.win(L"ro.txt").c_str()));  // read-only survives
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(_waccess(t.win(L"ro.txt").c_str(), 0), 0);
  EXPECT_EQ(_waccess(t.win(L"ro.txt").c_str(), 2), -1);

  EXPECT_TRUE(CopyFileW(t.win(L"A.TXT").c_str(), t.win(L"b.txt").c_str(), TRUE));
  EXPECT_EQ(t.read("b.txt"), "abc");
  EXPECT_FALSE(CopyFileW(t.win(L"a.txt").c_str(), t.win(L"b.txt").c_str(), TRUE));
  EXPECT_TRUE(CopyFileW(t.win(L"a.txt").c_str(), t.win(L"b.txt").c_str(), FALSE));
  EXPECT_FALSE(CopyFileW(t.win(L"a.txt").c_str(), t.win(L"ro.txt").c_str(), FALSE));

  EXPECT_FALSE(MoveFileW(t.win(L"a.txt").c_str(), t.win(L"b.txt").c_str()));  // target exists
  EXPECT_TRUE(MoveFileW(t.win(L"a.txt").c_str(), t.win(L"c.txt").c_str()));
  EXPECT_EQ(GetFileAttributesW(t.win(L"a.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(DeleteFileW(t.win(L"C.TXT").c_str()));

  EXPECT_TRUE(CreateDirectoryW(t.win(L"sub").c_str(), nullptr));
  EXPECT_FALSE(CreateDirectoryW(t.win(L"sub").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_FALSE(CreateDirectoryW(t.win(L"x\\y").c_str(), nullptr));  // one level only
  EXPECT_EQ(GetFileAttributesW(t.win(L"SUB").c_str()), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_FALSE(DeleteFileW(t.win(L"sub").c_str()));
  EXPECT_TRUE(RemoveDirectoryW(t.win(L"sub").c_str()));
}

// A refused delete names its own reason, not that of the call before it ("Success" after none).
TEST(FileApi, RefusedDeleteOfAReadOnlyFileOrAFolderGivesItsReason) {
  TempDir t;
  t.write("ro.txt", "r");
  SetFileAttributesW(t.win(L"ro.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_TRUE(CreateDirectoryW(t.win(L"sub").c_str(), nullptr));
  const struct {
    const wchar_t* name;
    int reason;
  } cases[] = {{L"ro.txt", EACCES}, {L"sub", EISDIR}};
  for (const auto& c : cases) {
    EXPECT_FALSE(DeleteFileW(t.win(L"missing.txt").c_str()));  // the reason of the call before
    EXPECT_FALSE(DeleteFileW(t.win(c.name).c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(LastSystemErrorText(), SystemErrorText(c.reason));
  }
}

TEST(WinCrt, TextModeWritesCrLfAndReadsItBack) {
  TempDir t;
  FILE* f = nullptr;
  ASSERT_EQ(_wfopen_s(&f, t.win(L"r.out").c_str(), L"w"), 0);
  std::fprintf(f, "  %s\n%d\n", "基础", 42);
  std::fclose(f);
  EXPECT_EQ(t.read("r.out"), "  基础\r\n42\r\n");

  ASSERT_EQ(_wfopen_s(&f, t.win(L"R.OUT").c_str(), L"r"), 0);
  char line[64];
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "  基础\n");
  std::fclose(f);

  ASSERT_EQ(_wfopen_s(&f, t.win(L"b.bin").c_str(), L"wb"), 0);
  std::fputs("x\n", f);
  std::fclose(f);
  EXPECT_EQ(t.read("b.bin"), "x\n");

  EXPECT_NE(_wfopen_s(&f, t.win(L"missing\\x.out").c_str(), L"w"), 0);
  EXPECT_EQ(f, nullptr);
}

// One write of many lines, longer than the stream's buffers: every "\n" becomes CR LF, also at a
// buffer's edge.
TEST(WinCrt, TextModeLongWritesKeepEveryLineEnd) {
  TempDir t;
  FILE* f = nullptr;
  ASSERT_EQ(_wfopen_s(&f, t.win(L"long.out").c_str(), L"w"), 0);
  std::string text, expected;
  for (int i = 0; i < 20000; ++i) {
    const std::string line(static_cast<size_t>(i % 5), 'a');
    text += line + "\n";
    expected += line + "\r\n";
  }
  for (size_t length : {65533u, 65534u, 65535u, 140000u}) {  // lines about and beyond the converter's buffer
    text += std::string(length, 'b') + "\n";
    expected += std::string(length, 'b') + "\r\n";
  }
  text += "tail";
  expected += "tail";
  ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
  std::fclose(f);
  EXPECT_TRUE(t.read("long.out") == expected);
}

// A file opened as just made empty is written as by _wfopen_s: from its start, cut when it still held
// bytes, a seek back overwriting in place (no appending), text mode's CR LF kept.
TEST(WinCrt, AFileMadeEmptyIsWrittenAsAFreshOne) {
  TempDir t;
  struct Case {
    const char* held;
    const wchar_t* mode;
    const char* expected;
  } cases[] = {
      {"", L"wb", "XBCD"},
      {"", L"w", "XB\r\n"},
      {"old bytes, longer than the new", L"wb", "XBCD"},
      {"old bytes, longer than the new", L"w+", "XB\r\n"},
  };
  for (const Case& c : cases) {
    t.write("e.out", c.held);
    FILE* f = nullptr;
    ASSERT_EQ(OpenMadeEmpty(&f, t.win(L"e.out").c_str(), c.mode), 0);
    std::fputs(std::wcschr(c.mode, L'b') != nullptr ? "ABCD" : "AB\n", f);
    std::fflush(f);
    std::fseek(f, 0, SEEK_SET);
    std::fputc('X', f);
    std::fclose(f);
    EXPECT_EQ(t.read("e.out"), c.expected) << c.held << " / " << (std::wcschr(c.mode, L'+') ? "w+" : "w");
  }
  // An empty file is not truncated at all (its modification time stays), as a "w" open does truncate it.
  const timespec old[2] = {{946684800, 0}, {946684800, 0}};   // 2000-01-01
  for (const bool made : {true, false}) {
    t.write("e.out", "");
    ASSERT_EQ(::utimensat(AT_FDCWD, (t.native() + "/e.out").c_str(), old, 0), 0);
    FILE* f = nullptr;
    ASSERT_EQ(made ? OpenMadeEmpty(&f, t.win(L"e.out").c_str(), L"wb") : _wfopen_s(&f, t.win(L"e.out").c_str(), L"wb"), 0);
    std::fclose(f);
    struct stat st {};
    ASSERT_EQ(::stat((t.native() + "/e.out").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec == old[1].tv_sec, made) << (made ? "made empty" : "_wfopen_s");
  }
}

TEST(WinCrt, NumbersParseWithoutLocale) {
  struct I { const wchar_t* s; int v; };
  for (const I& c : {I{L"42", 42}, I{L"  -7x", -7}, I{L"+3", 3}, I{L"abc", 0}, I{L"", 0}, I{L"99999999999", 2147483647},
                     I{L"-99999999999", -2147483647 - 1}, I{L"12.9", 12}})
    EXPECT_EQ(_wtoi(c.s), c.v) << c.s;
  EXPECT_EQ(_wtol(L"20191230"), 20191230L);
  struct D { const wchar_t* s; double v; };
  for (const D& c : {D{L"1.5", 1.5}, D{L" -2.25e2", -225.0}, D{L".5", 0.5}, D{L"3,7", 3.0}, D{L"x", 0.0},
                     D{L"1e-3m", 0.001}, D{L"+0.1", 0.1}})
    EXPECT_DOUBLE_EQ(_wtof(c.s), c.v) << c.s;
}

TEST(FileApi, ProgramFileNameIsInWindowsForm) {
  wchar_t buf[520];
  DWORD n = GetModuleFileNameW(nullptr, buf, 520);
  ASSERT_GT(n, 3u);
  EXPECT_EQ(std::wstring(buf, 3), L"Z:\\");
  EXPECT_NE(std::wstring(buf).find(L"winapi_tests"), std::wstring::npos);
  wchar_t small[4];
  EXPECT_EQ(GetModuleFileNameW(nullptr, small, 4), 4u);  // cut, terminated
  EXPECT_EQ(std::wstring(small), L"Z:\\");
  DWORD t0 = GetTickCount();
  Sleep(20);
  EXPECT_GE(GetTickCount() - t0, 15u);
}

TEST(FileApi, SystemTimeIsUtcCalendarTime) {
  SYSTEMTIME st{};
  GetSystemTime(&st);
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  EXPECT_EQ(st.wYear, tm.tm_year + 1900);
  EXPECT_EQ(st.wMonth, tm.tm_mon + 1);
  EXPECT_GE(st.wDay, 1);
  EXPECT_LE(st.wHour, 23);
  EXPECT_EQ(st.wDayOfWeek, tm.tm_wday);
}

// Restores the process's current folder at the end of a test.
struct CurrentFolderKept {
  std::string saved = std::filesystem::current_path().string();
  ~CurrentFolderKept() { std::filesystem::current_path(saved); }
};

TEST(FileApi, CurrentFolderFollowsWin32Rules) {
  CurrentFolderKept keep;
  TempDir t;
  t.write("中间数据/dsnjc.data", "results");
  t.write("plain.txt", "x");
  ASSERT_TRUE(SetCurrentDirectoryW(t.win().c_str()));
  EXPECT_EQ(std::filesystem::current_path().string(), t.native());

  const std::wstring want = t.win();
  EXPECT_EQ(GetCurrentDirectoryW(0, nullptr), want.size() + 1);  // size needed, null included
  std::vector<wchar_t> exact(want.size() + 1, L'#');
  EXPECT_EQ(GetCurrentDirectoryW(static_cast<DWORD>(exact.size()), exact.data()), want.size());
  EXPECT_EQ(std::wstring(exact.data()), want);
  std::vector<wchar_t> small(want.size(), L'#');  // one short: untouched, size needed
  EXPECT_EQ(GetCurrentDirectoryW(static_cast<DWORD>(small.size()), small.data()), want.size() + 1);
  EXPECT_EQ(small[0], L'#');

  // A relative Windows-form path resolves against the current folder.
  EXPECT_EQ(GetFileAttributesW(L".\\中间数据\\dsnjc.data"), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetFileAttributesW(L".\\中间数据"), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  ASSERT_TRUE(SetCurrentDirectoryW(L".\\中间数据"));
  EXPECT_EQ(GetFileAttributesW(L"dsnjc.data"), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
  ASSERT_TRUE(SetCurrentDirectoryW(L".."));
  EXPECT_EQ(std::filesystem::current_path().string(), t.native());

  struct Case {
    std::wstring path;
    DWORD error;
  } cases[] = {
      {t.win(L"missing"), ERROR_FILE_NOT_FOUND},
      {t.win(L"missing\\deeper"), ERROR_PATH_NOT_FOUND},
      {t.win(L"plain.txt"), ERROR_DIRECTORY},
      {L"", ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_FALSE(SetCurrentDirectoryW(c.path.c_str()));
    EXPECT_EQ(GetLastError(), c.error);
    EXPECT_EQ(std::filesystem::current_path().string(), t.native());  // unchanged
  }
  SetLastError(0);
  EXPECT_FALSE(SetCurrentDirectoryW(nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(FileApi, RootIsCurrentFolderWithItsBackslash) {
  CurrentFolderKept keep;
  ASSERT_TRUE(SetCurrentDirectoryW(L"Z:\\"));
  wchar_t buf[8];
  EXPECT_EQ(GetCurrentDirectoryW(8, buf), 3u);
  EXPECT_EQ(std::wstring(buf), L"Z:\\");
}

// A link planted at the old fixed temporary name is neither followed nor replaced, each write
// gets its own temporary, and the file written keeps the target's permissions.
TEST(FileApi, TempBesideIsCreatedExclusivelyWithTheTargetsMode) {
  TempDir t, outside;
  outside.write("victim.txt", "precious");
  t.write("dravo.result", "old");
  ::chmod((t.native() + "/dravo.result").c_str(), 0640);
  std::filesystem::create_symlink(outside.native() + "/victim.txt", t.native() + "/dravo.result.~new");

  const std::wstring target = t.win(L"dravo.result");
  const std::wstring temp = TempPathBeside(target), other = TempPathBeside(target);
  EXPECT_NE(temp, other);
  EXPECT_NE(temp, target + L".~new");
  const std::string native = ToNativePath(temp);
  struct stat st;
  ASSERT_EQ(::lstat(native.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_size, 0);
  {
    std::ofstream(native, std::ios::binary | std::ios::trunc) << "new";
  }
  ASSERT_TRUE(ReplaceFileWithTemp(temp.c_str(), target.c_str()));
  RemoveTempFile(other.c_str());
  EXPECT_EQ(t.read("dravo.result"), "new");
  ASSERT_EQ(::stat((t.native() + "/dravo.result").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(outside.read("victim.txt"), "precious");
  EXPECT_TRUE(std::filesystem::is_symlink(t.native() + "/dravo.result.~new"));

  // A read-only target: its temporary stays writable for the writer, the result read-only again.
  ::chmod((t.native() + "/dravo.result").c_str(), 0444);
  const std::wstring ro = TempPathBeside(target);
  EXPECT_EQ(::access(ToNativePath(ro).c_str(), W_OK), 0);
  ASSERT_TRUE(ReplaceFileWithTemp(ro.c_str(), target.c_str()));
  ASSERT_EQ(::stat((t.native() + "/dravo.result").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
}

namespace {

// The temporaries of a name left in its folder ("<name>.<8 letters>.~new").
std::vector<std::string> TempsOf(const TempDir& t, const std::string& name) {
  std::vector<std::string> temps;
  for (const auto& e : std::filesystem::directory_iterator(t.native())) {
    const std::string n = e.path().filename().string();
    if (n.size() == name.size() + 14 && n.compare(0, name.size() + 1, name + ".") == 0 && n.ends_with(".~new"))
      temps.push_back(e.path().string());
  }
  return temps;
}

}  // namespace

// A regular file at the name swaps names with the temporary, which then goes: the name holds the new
// bytes with the old permissions, another name of the old file keeps the old bytes, nothing is left
// beside. A link at the name, or no file, is renamed over (the link's file untouched); so is every
// target when the system refuses the swap (no such swap on that file system, or any other reason).
TEST(FileApi, ReplacingSwapsWithARegularFileAndRenamesOverAnythingElse) {
  static int (*const system)(const char*, const char*) = g_pfnExchangeNames;
  static std::atomic<int> swaps{0}, refuse{0};
  g_pfnExchangeNames = [](const char* from, const char* to) {
    ++swaps;
    if (refuse != 0) {
      errno = refuse;
      return -1;
    }
    return system(from, to);
  };
  enum Target { kFile, kTwoNames, kLink, kNone };
  struct Case {
    Target target;
    int refuse;
    int swaps;
  };
  const Case cases[] = {
      {kFile, 0, 1},  {kTwoNames, 0, 1},  {kLink, 0, 0},  {kNone, 0, 0},
      {kFile, EINVAL, 1}, {kTwoNames, ENOSYS, 1}, {kFile, EIO, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + " " + std::to_string(c.refuse));
    TempDir t, outside;
    const std::string result = t.native() + "/dravo.result";
    outside.write("victim.txt", "precious");
    if (c.target == kFile || c.target == kTwoNames) {
      t.write("dravo.result", "old");
      ::chmod(result.c_str(), 0640);
    }
    if (c.target == kTwoNames) std::filesystem::create_hard_link(result, t.native() + "/other.result");
    if (c.target == kLink) std::filesystem::create_symlink(outside.native() + "/victim.txt", result);
    refuse = c.refuse;
    swaps = 0;
    const std::wstring target = t.win(L"dravo.result"), temp = TempPathBeside(target);
    std::ofstream(ToNativePath(temp), std::ios::binary | std::ios::trunc) << "new";
    ASSERT_TRUE(ReplaceFileWithTemp(temp.c_str(), target.c_str()));
    EXPECT_EQ(swaps, c.swaps);
    EXPECT_EQ(t.read("dravo.result"), "new");
    struct stat st;
    ASSERT_EQ(::lstat(result.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_nlink, 1u);
    if (c.target == kFile || c.target == kTwoNames) EXPECT_EQ(st.st_mode & 0777, 0640u);
    if (c.target == kTwoNames) EXPECT_EQ(t.read("other.result"), "old");
    EXPECT_EQ(outside.read("victim.txt"), "precious");
    EXPECT_TRUE(TempsOf(t, "dravo.result").empty());
  }
  // A refused swap and a failed rename (its temporary gone): the reason is the rename's, the target stays.
  {
    TempDir t;
    t.write("dravo.result", "old");
    refuse = EINVAL;
    const std::wstring target = t.win(L"dravo.result"), gone = TempPathBeside(target);
    std::filesystem::remove(ToNativePath(gone));
    EXPECT_FALSE(ReplaceFileWithTemp(gone.c_str(), target.c_str()));
    EXPECT_EQ(LastSystemErrorText(), Utf8ToWide(std::strerror(ENOENT)));
    EXPECT_EQ(t.read("dravo.result"), "old");
  }
  g_pfnExchangeNames = system;
}

// A writer killed between the swap and the removal of its temporary's name leaves the old bytes under
// that name: the results at the name are the new ones, and the next writer of the name removes it.
TEST(FileApi, AWriterKilledAfterTheSwapLeavesOnlyAStaleTemporary) {
  TempDir t;
  t.write("dravo.result", "old");
  const std::wstring target = t.win(L"dravo.result");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    g_pfnExchangeNames = [](const char* from, const char* to) {
      ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE);
      ::_exit(0);
      return 0;
    };
    const std::wstring temp = TempPathBeside(target);
    std::ofstream(ToNativePath(temp), std::ios::binary | std::ios::trunc) << "new";
    ReplaceFileWithTemp(temp.c_str(), target.c_str());
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(t.read("dravo.result"), "new");
  const std::vector<std::string> stale = TempsOf(t, "dravo.result");
  ASSERT_EQ(stale.size(), 1u);
  std::ifstream in(stale[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");

  const std::wstring temp = TempPathBeside(target);
  std::ofstream(ToNativePath(temp), std::ios::binary | std::ios::trunc) << "newer";
  ASSERT_TRUE(ReplaceFileWithTemp(temp.c_str(), target.c_str()));
  EXPECT_EQ(t.read("dravo.result"), "newer");
  EXPECT_TRUE(TempsOf(t, "dravo.result").empty());
}

// A writer killed between its temporary and the rename leaves "<name>.<8 letters>.~new" behind: the
// next writer of that name removes it once its own file is in place, and nothing else (the temporary
// of a writer still at work, another name's, a link planted under such a name).
TEST(FileApi, AWriterRemovesTheTemporariesAKilledOneLeftOfItsTarget) {
  TempDir t, outside;
  outside.write("victim.txt", "precious");
  t.write("dravo.result", "old");
  t.write("dravo.result.Ab3dE5gH.~new", "half written");
  t.write("dravo.result.short.~new", "not of this writer's form");
  t.write("jcfea.pre.Ab3dE5gH.~new", "another name's");
  std::filesystem::create_symlink(outside.native() + "/victim.txt", t.native() + "/dravo.result.ZZZZZZZZ.~new");
  const std::wstring target = t.win(L"dravo.result");
  const std::wstring atWork = TempPathBeside(target), temp = TempPathBeside(target);
  std::ofstream(ToNativePath(temp), std::ios::binary | std::ios::trunc) << "new";
  ASSERT_TRUE(ReplaceFileWithTemp(temp.c_str(), target.c_str()));
  EXPECT_EQ(t.read("dravo.result"), "new");
  EXPECT_FALSE(std::filesystem::exists(t.native() + "/dravo.result.Ab3dE5gH.~new"));
  EXPECT_TRUE(std::filesystem::exists(ToNativePath(atWork)));
  EXPECT_TRUE(std::filesystem::exists(t.native() + "/dravo.result.short.~new"));
  EXPECT_TRUE(std::filesystem::exists(t.native() + "/jcfea.pre.Ab3dE5gH.~new"));
  EXPECT_TRUE(std::filesystem::is_symlink(t.native() + "/dravo.result.ZZZZZZZZ.~new"));
  EXPECT_EQ(outside.read("victim.txt"), "precious");
  RemoveTempFile(atWork.c_str());
  EXPECT_FALSE(std::filesystem::exists(ToNativePath(atWork)));
}

// A copy is made at its name, never through a link planted there (dangling or not), and only of a
// regular file: a device would be read without end, a pipe would wait for ever.
TEST(FileApi, CopiesAreMadeAtTheNameAndOnlyOfRegularFiles) {
  TempDir t;
  t.write("geology.txt", "soil");
  std::filesystem::create_directory(t.native() + "/sub");
  std::filesystem::create_symlink(t.native() + "/sub/planted.txt", t.native() + "/copy.txt");
  for (BOOL failIfExists : {TRUE, FALSE}) {
    EXPECT_FALSE(CopyFileW(t.win(L"geology.txt").c_str(), t.win(L"copy.txt").c_str(), failIfExists)) << failIfExists;
    EXPECT_FALSE(std::filesystem::exists(t.native() + "/sub/planted.txt")) << failIfExists;
  }
  ASSERT_EQ(::mkfifo((t.native() + "/pipe").c_str(), 0644), 0);
  EXPECT_FALSE(CopyFileW(t.win(L"pipe").c_str(), t.win(L"from-pipe.txt").c_str(), FALSE));
  EXPECT_FALSE(CopyFileW(ToWindowsPath(std::string("/dev/zero")).c_str(), t.win(L"from-device.txt").c_str(), FALSE));
  EXPECT_FALSE(std::filesystem::exists(t.native() + "/from-device.txt"));
  EXPECT_TRUE(CopyFileW(t.win(L"geology.txt").c_str(), t.win(L"fresh.txt").c_str(), TRUE));
  EXPECT_EQ(t.read("fresh.txt"), "soil");
  // A full disk is named as such, not by a reason left from before.
  EXPECT_FALSE(CopyFileW(t.win(L"geology.txt").c_str(), ToWindowsPath(std::string("/dev/full")).c_str(), FALSE));
  EXPECT_EQ(LastSystemErrorText(), Utf8ToWide(std::strerror(ENOSPC)));
}

// A file opened only to read, by the run-time library or as an INI file, is a regular one: a pipe at
// the name fails at once (it would wait for a writer for ever), a device too (it would be read without
// end); an INI file that is a pipe reads as absent.
TEST(FileApi, ReadingAPipeOrADeviceFailsAtOnce) {
  TempDir t;
  ASSERT_EQ(::mkfifo((t.native() + "/dravo.ini").c_str(), 0644), 0);
  const std::wstring pipe = t.win(L"dravo.ini"), device = ToWindowsPath(std::string("/dev/zero"));
  for (const std::wstring& path : {pipe, device}) {
    SCOPED_TRACE(WideToUtf8(path));
    std::atomic<int> done{0};
    std::thread reader([&] {
      FILE* f = nullptr;
      EXPECT_NE(_wfopen_s(&f, path.c_str(), L"rb"), 0);
      if (f != nullptr) std::fclose(f);
      if (path == pipe) {  // a device read as an INI file would fill the memory before it failed here
        wchar_t value[16] = {};
        GetPrivateProfileStringW(L"ModelChange", L"CalculateOK", L"none", value, 16, path.c_str());
        EXPECT_STREQ(value, L"none");
      }
      done = 1;
    });
    // A reader that waits on the pipe is let go by a writer that opens and closes it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(done) << "the read waited";
    while (!done) {
      const int fd = ::open((t.native() + "/dravo.ini").c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    reader.join();
  }
  t.write("plain.ini", "[ModelChange]\r\nCalculateOK=1\r\n");
  wchar_t value[16] = {};
  GetPrivateProfileStringW(L"ModelChange", L"CalculateOK", L"none", value, 16, t.win(L"plain.ini").c_str());
  EXPECT_STREQ(value, L"1");
}

namespace {

int OpenDescriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

}  // namespace

TEST(FileApi, ALargeReplacedFileIsLetGoWithoutKeepingItOpen) {
  TempDir t;
  const std::string big(5 << 20, 'o');
  t.write("dravo.result", big);
  const std::wstring target = t.win(L"dravo.result");
  const int before = OpenDescriptors();

  const std::wstring temp = TempPathBeside(target);
  {
    std::ofstream(ToNativePath(temp), std::ios::binary | std::ios::trunc) << "new";
  }
  ASSERT_TRUE(ReplaceFileWithTemp(temp.c_str(), target.c_str()));
  EXPECT_EQ(t.read("dravo.result"), "new");
  // The old file is closed on a thread of its own: wait for it, but not for ever.
  for (int i = 0; i < 200 && OpenDescriptors() != before; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(OpenDescriptors(), before);

  // A rename that fails (its temporary gone) keeps the target and holds nothing open.
  t.write("dravo.result", big);
  const std::wstring gone = TempPathBeside(target);
  std::filesystem::remove(ToNativePath(gone));
  EXPECT_FALSE(ReplaceFileWithTemp(gone.c_str(), target.c_str()));
  EXPECT_EQ(t.read("dravo.result"), big);
  EXPECT_EQ(OpenDescriptors(), before);
}

namespace {

// The descriptors held open of files whose names are gone (ReadLink of /proc/self/fd: "... (deleted)").
int DeletedHeldOpen() {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const std::string to = std::filesystem::read_symlink(e.path(), ec).string();
    if (!ec && to.size() > 10 && to.compare(to.size() - 10, 10, " (deleted)") == 0) ++n;
  }
  return n;
}

// Waits for the files let go on a thread of their own, but not for ever.
int DeletedHeldOpenOnceSettled(int expected) {
  for (int i = 0; i < 400 && DeletedHeldOpen() != expected; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return DeletedHeldOpen();
}

}  // namespace

// Held, a replaced large file keeps its blocks until the last hold ends (a nested one lets nothing
// go), while its name shows the new file at once; a hold taken on another thread counts as well.
TEST(FileApi, ReplacedFilesAreLetGoWhenTheLastHoldEnds) {
  TempDir t;
  const std::string big(5 << 20, 'o');
  const int before = DeletedHeldOpen();
  auto replace = [&](const wchar_t* name) {
    t.write(WideToUtf8(name), big);
    const std::wstring target = t.win(name), temp = TempPathBeside(target);
    std::ofstream(ToNativePath(temp), std::ios::binary | std::ios::trunc) << "new";
    ASSERT_TRUE(ReplaceFileWithTemp(temp.c_str(), target.c_str()));
    EXPECT_EQ(t.read(WideToUtf8(name)), "new");
  };
  {
    HoldDroppedFiles outer;
    {
      HoldDroppedFiles inner;
      replace(L"dravo.result");
    }
    std::thread([&] {
      HoldDroppedFiles other;
      replace(L"dravo.pre");
    }).join();
    EXPECT_EQ(DeletedHeldOpenOnceSettled(before + 2), before + 2);
  }
  EXPECT_EQ(DeletedHeldOpenOnceSettled(before), before);
  // With no hold a replaced file is let go at once.
  replace(L"dravo.result");
  EXPECT_EQ(DeletedHeldOpenOnceSettled(before), before);
}

// Removed aside, a plain file's name is gone at once and nothing stays open of it, held or not;
// anything else is left as it is: a read-only file, a folder, a link (and what it names), a file of
// two names.
TEST(FileApi, OnlyPlainFilesAreRemovedAside) {
  TempDir t, outside;
  const int before = DeletedHeldOpen();
  t.write("CAL_MID.dat", std::string(1 << 20, 'x'));
  {
    HoldDroppedFiles hold;
    EXPECT_TRUE(DeleteFileAside(t.win(L"CAL_MID.dat").c_str()));
    EXPECT_FALSE(std::filesystem::exists(t.native() + "/CAL_MID.dat"));
    EXPECT_EQ(DeletedHeldOpenOnceSettled(before), before);
  }
  EXPECT_FALSE(DeleteFileAside(t.win(L"CAL_MID.dat").c_str()));

  t.write("ro.dat", "kept");
  ::chmod((t.native() + "/ro.dat").c_str(), 0444);
  std::filesystem::create_directory(t.native() + "/folder");
  outside.write("victim.dat", "precious");
  std::filesystem::create_symlink(outside.native() + "/victim.dat", t.native() + "/link.dat");
  t.write("two.dat", "both");
  std::filesystem::create_hard_link(t.native() + "/two.dat", t.native() + "/other.dat");
  // Each named as a write through the name would meet it.
  const struct {
    const wchar_t* name;
    int reason;
  } left[] = {{L"ro.dat", EACCES}, {L"folder", EISDIR}, {L"link.dat", ELOOP}, {L"two.dat", EMLINK}};
  for (const auto& [name, reason] : left) {
    EXPECT_FALSE(DeleteFileAside(t.win(name).c_str())) << WideToUtf8(name);
    EXPECT_EQ(LastSystemErrorText(), SystemErrorText(reason)) << WideToUtf8(name);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(t.native() + "/" + WideToUtf8(name))))
        << WideToUtf8(name);
  }
  EXPECT_EQ(t.read("ro.dat"), "kept");
  EXPECT_TRUE(std::filesystem::is_symlink(t.native() + "/link.dat"));
  EXPECT_EQ(outside.read("victim.dat"), "precious");
  EXPECT_EQ(t.read("two.dat"), "both");
  EXPECT_EQ(DeletedHeldOpenOnceSettled(before), before);
}

// The folder sync runs on a thread of its own; Wait tells on the waiting thread what the system said
// and holds no descriptor open afterwards.
TEST(FileApi, FolderSyncAsideRunsOnAThreadOfItsOwnAndTellsWhatTheSystemSaid) {
  TempDir t;
  t.write("dravo.result", "r");
  static int (*const system)(int) = g_pfnSyncFolder;
  static std::atomic<int> refuse{0}, calls{0};
  static std::thread::id ranOn;
  g_pfnSyncFolder = [](int fd) {
    ranOn = std::this_thread::get_id();
    ++calls;
    return refuse != 0 ? refuse.load() : system(fd);
  };
  struct Case {
    std::wstring folder;
    int refuse;
    BOOL ok;
    int calls;
    std::wstring reason;
  };
  const Case cases[] = {
      {t.win(L""), 0, TRUE, 1, L""},
      {t.win(L""), EIO, FALSE, 1, L"Input/output error"},
      {t.win(L"gone"), 0, TRUE, 0, L"No such file or directory"},  // nothing to wait for
      {t.win(L"dravo.result"), 0, TRUE, 0, L"Not a directory"},
  };
  const int before = OpenDescriptors();
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.folder) + " " + std::to_string(c.refuse));
    refuse = c.refuse;
    calls = 0;
    ranOn = std::thread::id();
    FolderSyncAside sync;
    EXPECT_TRUE(sync.Wait());  // none started
    const bool opened = c.calls > 0;
    EXPECT_EQ(sync.Start(c.folder.c_str()) != FALSE, opened);
    if (!opened) EXPECT_EQ(LastSystemErrorText(), c.reason);
    EXPECT_EQ(sync.Started(), opened);
    EXPECT_EQ(sync.Wait(), c.ok);
    EXPECT_EQ(calls, c.calls);
    if (opened) EXPECT_NE(ranOn, std::this_thread::get_id());
    if (opened && !c.ok) EXPECT_EQ(LastSystemErrorText(), c.reason);
    EXPECT_FALSE(sync.Started());
    EXPECT_TRUE(sync.Wait());  // told once
    EXPECT_EQ(OpenDescriptors(), before);
  }
  // One left running is waited for by its destructor.
  refuse = 0;
  calls = 0;
  {
    FolderSyncAside sync;
    sync.Start(t.win(L"").c_str());
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(OpenDescriptors(), before);
  g_pfnSyncFolder = system;
}

// A file written whole is put at its name in one step: a link planted there is replaced (its file
// untouched); a folder at the name, or a full disk, fails with the system's reason and leaves nothing
// at the name or beside it.
TEST(FileApi, FilesWrittenWholeReplaceALinkAndFailWithTheReason) {
  TempDir t, outside;
  outside.write("victim.ini", "precious");
  std::filesystem::create_symlink(outside.native() + "/victim.ini", t.native() + "/package.ini");
  ASSERT_TRUE(WriteFileWhole(t.win(L"package.ini").c_str(), "[dravo]\r\n", 9));
  EXPECT_FALSE(std::filesystem::is_symlink(t.native() + "/package.ini"));
  EXPECT_EQ(t.read("package.ini"), "[dravo]\r\n");
  EXPECT_EQ(outside.read("victim.ini"), "precious");
  // A link to a device is a link: replaced, the device not written.
  std::filesystem::create_symlink("/dev/full", t.native() + "/device.ini");
  ASSERT_TRUE(WriteFileWhole(t.win(L"device.ini").c_str(), "x", 1));
  EXPECT_EQ(t.read("device.ini"), "x");

  std::filesystem::create_directory(t.native() + "/folder.ini");
  EXPECT_FALSE(WriteFileWhole(t.win(L"folder.ini").c_str(), "x", 1));
  EXPECT_EQ(LastSystemErrorText(), SystemErrorText(EISDIR));

  const std::string bytes(64 * 1024, 'p');
  {
    FullFolder full(t.native() + "/full");
    full.LimitFileSize(true);
    EXPECT_FALSE(WriteFileWhole(t.win(L"full\\picture.png").c_str(), bytes.data(), bytes.size()));
    const std::wstring reason = LastSystemErrorText();
    full.LimitFileSize(false);
    EXPECT_EQ(WideToUtf8(reason), full.Reason());
    for (const auto& e : std::filesystem::directory_iterator(t.native() + "/full"))
      EXPECT_EQ(e.path().filename(), "fill");
  }
}

// A database copied into a temporary keeps its journal beside it while it is written: a killed copy
// leaves both, and the next write of the name removes both (a writer at work keeps its own).
TEST(FileApi, AKilledCopysJournalGoesWithItsTemporary) {
  TempDir t;
  t.write("dravo_1.vdb.Ab3dE5gH.~new", "half written");
  t.write("dravo_1.vdb.Ab3dE5gH.~new-journal", "journal");
  t.write("dravo_1.vdb.other.~new-journal", "not of this writer's form");
  const std::wstring target = t.win(L"dravo_1.vdb");
  const std::wstring atWork = TempPathBeside(target);
  t.write(WideToUtf8(atWork.substr(atWork.rfind(L'\\') + 1)) + "-journal", "at work");
  ASSERT_TRUE(WriteFileWhole(target.c_str(), "db", 2));
  EXPECT_FALSE(std::filesystem::exists(t.native() + "/dravo_1.vdb.Ab3dE5gH.~new"));
  EXPECT_FALSE(std::filesystem::exists(t.native() + "/dravo_1.vdb.Ab3dE5gH.~new-journal"));
  EXPECT_TRUE(std::filesystem::exists(t.native() + "/dravo_1.vdb.other.~new-journal"));
  EXPECT_TRUE(std::filesystem::exists(ToNativePath(atWork) + "-journal"));
  RemoveTempFile(atWork.c_str());
  EXPECT_FALSE(std::filesystem::exists(ToNativePath(atWork) + "-journal"));
  EXPECT_FALSE(std::filesystem::exists(ToNativePath(atWork)));
}
