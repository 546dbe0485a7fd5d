#include "winapi/WinUser.h"
#include "winapi/Headless.h"
#include "winapi/WinInternal.h"

#include <cwctype>
#include <mutex>
#include <string>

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
  int ids[3];
  int count;
  const wchar_t* text;
};
const BoxType kTypes[] = {
    {{IDOK}, 1, L"OK"},
    {{IDOK, IDCANCEL}, 2, L"OK/Cancel"},
    {{IDABORT, IDRETRY, IDIGNORE}, 3, L"Abort/Retry/Ignore"},
    {{IDYES, IDNO, IDCANCEL}, 3, L"Yes/No/Cancel"},
    {{IDYES, IDNO}, 2, L"Yes/No"},
    {{IDRETRY, IDCANCEL}, 2, L"Retry/Cancel"},
    {{IDCANCEL, IDTRYAGAIN, IDCONTINUE}, 3, L"Cancel/Try Again/Continue"},
};

const BoxType& TypeOf(UINT type) {
  UINT t = type & MB_TYPEMASK;
  return kTypes[t < sizeof kTypes / sizeof kTypes[0] ? t : 0];
}

std::wstring OneLine(LPCWSTR s) {
  std::wstring out;
  for (const wchar_t* p = s ? s : L""; *p; ++p) {
    if (*p == L'\n') out += L"\\n";
    else if (*p != L'\r') out += *p;
  }
  return out;
}

std::wstring Str(LPCWSTR s) { return s ? s : L""; }

std::mutex g_windowMu;
std::wstring g_appTitle = L"veza";

// Placeholder handles of processes that were never started (already ended, exit code 0).
char g_processTag[2];
HANDLE ProcessHandle() { return reinterpret_cast<HANDLE>(&g_processTag[0]); }
HANDLE ThreadHandle() { return reinterpret_cast<HANDLE>(&g_processTag[1]); }

}  // namespace

bool winapi_IsProcessHandle(HANDLE h) { return h == ProcessHandle() || h == ThreadHandle(); }

const wchar_t* MessageBoxButtonsText(UINT type) { return TypeOf(type).text; }

int MessageBoxDefaultButton(UINT type) {
  const BoxType& t = TypeOf(type);
  int idx = static_cast<int>((type & MB_DEFMASK) >> 8);
  if (idx >= t.count) idx = 0;
  return t.ids[idx];
}

int MessageBoxButtonFromText(const wchar_t* text) {
  if (!text) return 0;
  std::wstring s;
  for (const wchar_t* p = text; *p; ++p)
    if (!std::iswspace(static_cast<wint_t>(*p))) s += static_cast<wchar_t>(std::towupper(static_cast<wint_t>(*p)));
  if (s.empty()) return 0;
  if (std::iswdigit(static_cast<wint_t>(s[0]))) return std::stoi(s);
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
  // A box with the error (stop) icon reports a failure: the command that shows it has failed.
  if ((type & MB_ICONMASK) == MB_ICONERROR) headless::ReportFailure();
  return answer;
}

void SetAppTitle(LPCWSTR title) {
  std::lock_guard<std::mutex> lk(g_windowMu);
  g_appTitle = Str(title);
}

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
  info->hProcess = (info->fMask & SEE_MASK_NOCLOSEPROCESS) ? ProcessHandle() : nullptr;
  return TRUE;
}

BOOL CreateProcessW(LPCWSTR application, LPWSTR commandLine, SECURITY_ATTRIBUTES*, SECURITY_ATTRIBUTES*, BOOL, DWORD,
                    LPVOID, LPCWSTR currentDirectory, STARTUPINFOW*, PROCESS_INFORMATION* info) {
  std::wstring line = L"[process] ";
  if (application && *application) line += Str(application) + L" ";
  line += Str(commandLine);
  if (currentDirectory && *currentDirectory) line += L" (in " + Str(currentDirectory) + L")";
  headless::Log(line + L" -- not started on this platform");
  if (info) {
    info->hProcess = ProcessHandle();
    info->hThread = ThreadHandle();
    info->dwProcessId = 0;
    info->dwThreadId = 0;
  }
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE h, DWORD) { return winapi_IsProcessHandle(h) ? WAIT_OBJECT_0 : WAIT_FAILED; }

BOOL GetExitCodeProcess(HANDLE h, DWORD* exitCode) {
  if (!winapi_IsProcessHandle(h) || !exitCode) return FALSE;
  *exitCode = 0;
  return TRUE;
}

HWND HtmlHelpW(HWND, LPCWSTR file, UINT command, DWORD_PTR data) {
  std::wstring line = L"[help] " + Str(file) + L" command " + std::to_wstring(command);
  if (command == HH_DISPLAY_TOPIC && data) line += L" " + Str(reinterpret_cast<LPCWSTR>(data));
  headless::Log(line);
  return nullptr;
}
