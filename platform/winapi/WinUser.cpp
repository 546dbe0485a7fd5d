/*
 * Carries out the user-interface and process calls without a screen: message boxes are answered
 * from a script or by their default button, and shell and help calls are only logged.
 * CreateProcessW really starts programs from the program's own folder and records them in
 * g_started; WaitForStartedProcesses later collects their exit codes. RunProgramAndWait starts a
 * program, captures its output and waits for it itself, without using that list. The handles given
 * to callers are placeholders that count as ended, whether or not something was started. The title
 * and the list of started processes each have their own mutex.
 */
#include "winapi/WinUser.h"
#include "winapi/ProcessStart.h"
#include "winapi/Headless.h"
#include "winapi/WinInternal.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <climits>
#include <cwchar>
#include <cwctype>
#include <functional>
#include <vector>
#include <mutex>
#include <string>

extern char** environ;

namespace {

struct Button {
  int id;
  const wchar_t* name;
};

const Button kButtons[] = {{IDOK, L"IDOK"},       {IDCANCEL, L"IDCANCEL"}, {IDABORT, L"IDABORT"},
                           {IDRETRY, L"IDRETRY"}, {IDIGNORE, L"IDIGNORE"}, {IDYES, L"IDYES"},
                           {IDNO, L"IDNO"},       {IDTRYAGAIN, L"IDTRYAGAIN"}, {IDCONTINUE, L"IDCONTINUE"}};

// Buttons of each box type, in order.
struct BoxType {
  // Only the first count entries are buttons; the rest are 0.
  int ids[3];
  int count;
  const wchar_t* text;
};
// Indexed by the type bits of a box, so the order must follow the values MB_OK (0) to
// MB_CANCELTRYCONTINUE (6).
const BoxType kTypes[] = {
    {{IDOK}, 1, L"OK"},
    {{IDOK, IDCANCEL}, 2, L"OK/Cancel"},
    {{IDABORT, IDRETRY, IDIGNORE}, 3, L"Abort/Retry/Ignore"},
    {{IDYES, IDNO, IDCANCEL}, 3, L"Yes/No/Cancel"},
    {{IDYES, IDNO}, 2, L"Yes/No"},
    {{IDRETRY, IDCANCEL}, 2, L"Retry/Cancel"},
    {{IDCANCEL, IDTRYAGAIN, IDCONTINUE}, 3, L"Cancel/Try Again/Continue"},
};

// Type values 7 to 15 have no entry and are treated as a plain OK box.
const BoxType& TypeOf(UINT type) {
  UINT t = type & MB_TYPEMASK;
  return kTypes[t < sizeof kTypes / sizeof kTypes[0] ? t : 0];
}

// Keeps a log entry on one line: a line feed becomes a backslash and an n, carriage returns are
// dropped, and null reads as empty.
std::wstring OneLine(LPCWSTR s) {
  std::wstring out;
  for (const wchar_t* p = s ? s : L""; *p; ++p) {
    if (*p == L'\n') out += L"\\n";
    else if (*p != L'\r') out += *p;
  }
  return out;
}

std::wstring Str(LPCWSTR s) { return s ? s : L""; }

// Guards g_appTitle.
std::mutex g_windowMu;
std::wstring g_appTitle = L"veza";

// Placeholder handles of processes that were never started (already ended, exit code 0).
char g_processTag[2];
// The two addresses serve only as unique values to compare with; nothing is read through them.
HANDLE ProcessHandle() { return reinterpret_cast<HANDLE>(&g_processTag[0]); }
HANDLE ThreadHandle() { return reinterpret_cast<HANDLE>(&g_processTag[1]); }

}  // namespace

bool winapi_IsProcessHandle(HANDLE h) { return h == ProcessHandle() || h == ThreadHandle(); }

const wchar_t* MessageBoxButtonsText(UINT type) { return TypeOf(type).text; }

// The default-button bits hold a zero-based index: MB_YESNO with MB_DEFBUTTON2 (0x100) gives 1,
// hence IDNO. An index past the last button, such as MB_DEFBUTTON3 on that box, falls back to the
// first.
int MessageBoxDefaultButton(UINT type) {
  const BoxType& t = TypeOf(type);
  int idx = static_cast<int>((type & MB_DEFMASK) >> 8);
  if (idx >= t.count) idx = 0;
  return t.ids[idx];
}

int MessageBoxButtonFromText(const wchar_t* text) {
  if (!text) return 0;
  std::wstring s;
  // White space is dropped everywhere, not just at the ends, so "Try Again" becomes "TRYAGAIN" and
  // can match a name.
  for (const wchar_t* p = text; *p; ++p)
    if (!std::iswspace(static_cast<wint_t>(*p))) s += static_cast<wchar_t>(std::towupper(static_cast<wint_t>(*p)));
  if (s.empty()) return 0;
  if (std::iswdigit(static_cast<wint_t>(s[0]))) {
    // Its leading digits; a number beyond an int names no button.
    errno = 0;
    // Where long has 64 bits, a value can fit it and still exceed an int, hence both tests below.
    // The number is not checked against the known buttons: "99" returns 99, and MessageBoxW does
    // the checking.
    const long v = std::wcstol(s.c_str(), nullptr, 10);
    return errno == ERANGE || v > INT_MAX ? 0 : static_cast<int>(v);
  }
  // The prefix is optional: "yes" has become "YES" and is looked up as "IDYES".
  if (s.rfind(L"ID", 0) != 0) s = L"ID" + s;
  for (const auto& b : kButtons)
    if (s == b.name) return b.id;
  return 0;
}

const wchar_t* MessageBoxButtonName(int id) {
  for (const auto& b : kButtons)
    if (b.id == id) return b.name;
  return L"?";
}

int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
  const BoxType& t = TypeOf(type);
  int answer = MessageBoxDefaultButton(type);
  std::wstring how = L"default";
  std::wstring scripted;
  if (headless::PopAnswer(headless::Kind::MessageBox, scripted)) {
    int id = MessageBoxButtonFromText(scripted.c_str());
    bool valid = false;
    // Stops at count because the unused ids are 0, the same value an unreadable answer gives;
    // comparing them would accept such an answer.
    for (int i = 0; i < t.count; ++i) valid = valid || t.ids[i] == id;
    if (valid) {
      answer = id;
      how = L"script";
    } else {
      const int line = headless::LastAnswerLine();
      how = L"default; script answer '" + scripted + L"'" +
            (line > 0 ? L" of script line " + std::to_wstring(line) : std::wstring()) + L" is not a button of this box";
      headless::ReportFailure();
    }
  }
  headless::Log(L"[msgbox] " + OneLine(caption) + L" | " + OneLine(text) + L" | " + t.text + L" -> " +
                MessageBoxButtonName(answer) + L" (" + how + L")");
  // A box with the error (stop) icon and one button reports a failure: the command that shows it
  // has failed. A question with that icon (Yes/No, OK/Cancel ...) reports nothing.
  if ((type & MB_ICONMASK) == MB_ICONERROR && t.count == 1) headless::ReportFailure();
  return answer;
}

void SetAppTitle(LPCWSTR title) {
  std::lock_guard<std::mutex> lk(g_windowMu);
  g_appTitle = Str(title);
}

// The title is copied under the lock and the lock released before the box is handled, so no
// logging or script access happens while it is held.
int AfxMessageBox(LPCWSTR text, UINT type, UINT) {
  std::wstring caption;
  {
    std::lock_guard<std::mutex> lk(g_windowMu);
    caption = g_appTitle;
  }
  return MessageBoxW(nullptr, text, caption.c_str(), type);
}

HINSTANCE ShellExecuteW(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR params, LPCWSTR dir, int) {
  std::wstring line = L"[shell] " + (verb && *verb ? Str(verb) : std::wstring(L"open")) + L" " + Str(file);
  if (params && *params) line += L" " + Str(params);
  if (dir && *dir) line += L" (in " + Str(dir) + L")";
  headless::Log(line + L" -- not started on this platform");
  return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(42));
}

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
  if (!info) return FALSE;
  info->hInstApp = ShellExecuteW(info->hwnd, info->lpVerb, info->lpFile, info->lpParameters, info->lpDirectory, info->nShow);
  // Without the mask the caller gets null and has nothing to wait for.
  info->hProcess = (info->fMask & SEE_MASK_NOCLOSEPROCESS) ? ProcessHandle() : nullptr;
  return TRUE;
}

namespace {

// The quoted values of a command line (no escapes: a quote opens and closes a value; an empty pair is a value).
std::vector<std::wstring> SplitCommandLine(const std::wstring& line) {
  std::vector<std::wstring> args;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == L' ') ++i;
    if (i >= line.size()) break;
    std::wstring v;
    bool quoted = false;
    // A space ends a value only outside quotes, and quotes within a value are dropped without
    // splitting it: "a b" c"d e" gives the two values a b and cd e.
    for (; i < line.size() && (quoted || line[i] != L' '); ++i) {
      if (line[i] == L'"')
        quoted = !quoted;
      else
        v += line[i];
    }
    args.push_back(v);
  }
  return args;
}

// The program of a command line in the program's folder: "//" read as "\", ".exe" dropped; empty when
// the program names another folder.
std::string LocalProgram(std::wstring program) {
  for (std::size_t at; (at = program.find(L"//")) != std::wstring::npos;) program.replace(at, 2, L"\\");
  while (!program.empty() && program.back() == L' ') program.pop_back();
  const std::size_t slash = program.find_last_of(L'\\');
  // A bare name without a folder counts as not local, so CreateProcessW logs it without starting
  // it.
  if (slash == std::wstring::npos) return {};
  const std::string folder = ToNativePath(program.substr(0, slash));
  if (folder != ToNativePath(GetProgramFolder())) return {};
  std::wstring name = program.substr(slash + 1);
  // The ending is compared in lower case, so Tool.EXE becomes Tool; a name that is nothing but
  // .exe is kept.
  if (name.size() > 4) {
    std::wstring ext = name.substr(name.size() - 4);
    for (wchar_t& c : ext) c = static_cast<wchar_t>(std::towlower(c));
    if (ext == L".exe") name.resize(name.size() - 4);
  }
  return folder + "/" + WideToUtf8(name);
}

// A child that was started and not yet waited for; its name is kept for the later report.
struct StartedProcess {
  pid_t pid;
  std::wstring name;
};
std::mutex g_startedMutex;
std::vector<StartedProcess> g_started;

}  // namespace

// Has three outcomes: a local program is started, a local program that is missing or fails to
// start gives FALSE, and anything else is only logged and still gives TRUE.
BOOL CreateProcessW(LPCWSTR application, LPWSTR commandLine, SECURITY_ATTRIBUTES*, SECURITY_ATTRIBUTES*, BOOL, DWORD,
                    LPVOID, LPCWSTR currentDirectory, STARTUPINFOW*, PROCESS_INFORMATION* info) {
  std::wstring line = L"[process] ";
  if (application && *application) line += Str(application) + L" ";
  line += Str(commandLine);
  if (currentDirectory && *currentDirectory) line += L" (in " + Str(currentDirectory) + L")";
  // A program of the program's own folder is started (argv from the quoted values, no shell, not waited for).
  const std::vector<std::wstring> args = SplitCommandLine(Str(commandLine));
  // An explicit application name rules out a real start; only the first value of the command line
  // is considered.
  const std::string program = (application == nullptr || *application == 0) && !args.empty() ? LocalProgram(args[0]) : "";
  if (!program.empty()) {
    if (::access(program.c_str(), X_OK) != 0) {
      headless::Log(line + L" -- no such program");
      SetLastError(ERROR_FILE_NOT_FOUND);
      return FALSE;
    }
    std::vector<std::string> narrow;
    narrow.push_back(program);
    for (std::size_t k = 1; k < args.size(); ++k) narrow.push_back(WideToUtf8(args[k]));
    std::vector<char*> argv;
    // argv points into the strings of narrow, so narrow must be complete first: a later push_back
    // could move them and leave the pointers dangling.
    for (std::string& a : narrow) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
      headless::Log(line + L" -- could not be started");
      SetLastError(ERROR_FILE_NOT_FOUND);
      return FALSE;
    }
    {
      std::lock_guard<std::mutex> lk(g_startedMutex);
      // Recorded under the lock, since the pid is needed later to collect the exit code.
      g_started.push_back({pid, Utf8ToWide(program.substr(program.find_last_of('/') + 1))});
    }
    headless::Log(line + L" -- started");
  } else {
    headless::Log(line + L" -- not started on this platform");
  }
  // Filled the same way for a started program: waiting on these handles returns at once, and the
  // real exit code comes only through WaitForStartedProcesses.
  if (info) {
    info->hProcess = ProcessHandle();
    info->hThread = ThreadHandle();
    info->dwProcessId = 0;
    info->dwThreadId = 0;
  }
  return TRUE;
}

// Returns the exit code, 128 plus the signal number for a killed program, or -1 with the reason in
// output when it could not be run.
int RunProgramAndWait(const std::wstring& name, const std::vector<std::wstring>& args, std::string& output) {
  output.clear();
  std::string program = WideToUtf8(name);
  if (program.size() > 4 && (program.compare(program.size() - 4, 4, ".exe") == 0 || program.compare(program.size() - 4, 4, ".EXE") == 0))
    program.resize(program.size() - 4);
  program = ToNativePath(GetProgramFolder()) + "/" + program;
  std::wstring line = L"[process] " + name;
  for (const std::wstring& a : args) line += L" \"" + a + L"\"";
  if (::access(program.c_str(), X_OK) != 0) {
    output = program + ": " + std::strerror(errno);
    headless::Log(line + L" -- no such program");
    return -1;
  }
  std::vector<std::string> narrow{program};
  for (const std::wstring& a : args) narrow.push_back(WideToUtf8(a));
  std::vector<char*> argv;
  for (std::string& a : narrow) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipe[2];
  // Close-on-exec keeps both pipe ends out of other programs started meanwhile; a stray copy of
  // the write end would hold back the end of the output. The copies made for descriptors 1 and 2
  // do not carry the flag.
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    output = std::string("pipe: ") + std::strerror(errno);
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], 2);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  // The parent's write end must be closed next, before reading: while it is open, read would never
  // return 0.
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (started != 0) {
    ::close(pipe[0]);
    // posix_spawn returns its error number, so the message is built from started and not from
    // errno.
    output = program + ": " + std::strerror(started);
    headless::Log(line + L" -- could not be started");
    return -1;
  }
  headless::Log(line + L" -- started, waited for");
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // Past the limit the data is still read but discarded, so the child does not block on a full
    // pipe. The size is tested before appending, so output can reach 65535 + 4096 = 69631 bytes.
    if (output.size() < 65536) output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe[0]);
  int status = 0;
  // Repeats a wait that a signal interrupted; collecting the status also removes the ended child
  // from the process table.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  // An exit with 3 gives 3; an end by signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int WaitForStartedProcesses(const std::function<void(const std::wstring&, int)>& report) {
  std::vector<StartedProcess> started;
  {
    std::lock_guard<std::mutex> lk(g_startedMutex);
    // Taking the whole list lets the waiting run without the lock, so CreateProcessW can go on
    // adding; later entries are left for the next call.
    started.swap(g_started);
  }
  for (const StartedProcess& p : started) {
    int status = 0;
    // Stays -1 when waitpid fails for this child. Children are awaited in start order, so a slow
    // one delays the reports of those after it.
    int code = -1;
    if (::waitpid(p.pid, &status, 0) == p.pid) code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (report) report(p.name, code);
  }
  return static_cast<int>(started.size());
}

// The timeout plays no part, as nothing is waited for.
DWORD WaitForSingleObject(HANDLE h, DWORD) { return winapi_IsProcessHandle(h) ? WAIT_OBJECT_0 : WAIT_FAILED; }

BOOL GetExitCodeProcess(HANDLE h, DWORD* exitCode) {
  if (!winapi_IsProcessHandle(h) || !exitCode) return FALSE;
  *exitCode = 0;
  return TRUE;
}

HWND HtmlHelpW(HWND, LPCWSTR file, UINT command, DWORD_PTR data) {
  std::wstring line = L"[help] " + Str(file) + L" command " + std::to_wstring(command);
  // Only for this command is data read as a pointer to text; for others it is neither followed nor
  // logged.
  if (command == HH_DISPLAY_TOPIC && data) line += L" " + Str(reinterpret_cast<LPCWSTR>(data));
  headless::Log(line);
  return nullptr;
}
