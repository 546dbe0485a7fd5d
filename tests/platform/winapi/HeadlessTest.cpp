/*
 * Checks what the headless Win32 layer does where a desktop would show a box, start a program or
 * create a window. The fixture starts each of its tests with no scripted answers and with a sink
 * that copies log lines into a vector, so a test calls the API and then compares both the return
 * value and the log. The hook test stands apart from the fixture: it raises window creation by
 * hand and reads the order of calls from a shared list.
 */
#include "winapi/Headless.h"
#include "winapi/Hooks.h"
#include "winapi/WinUser.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  // The sink captures this fixture, so it is replaced before the fixture is destroyed; leftover
  // answers would reach the next test.
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
  }
  std::vector<std::wstring> log;
};

}  // namespace

TEST_F(HeadlessTest, UnansweredMessageBoxTakesItsDefaultButtonAndIsLogged) {
  struct Case { UINT type; int answer; };
  // MB_DEFBUTTON3 on a Yes/No box names a button that is not there, and the first one, IDYES, is
  // expected.
  for (const Case& c : {Case{MB_OK, IDOK}, Case{MB_OKCANCEL, IDOK}, Case{MB_YESNO | MB_ICONQUESTION, IDYES},
                        Case{MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO}, Case{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                        Case{MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL}, Case{MB_YESNO | MB_DEFBUTTON3, IDYES},
                        Case{MB_RETRYCANCEL, IDRETRY}})
    EXPECT_EQ(MessageBoxW(nullptr, L"t", L"c", c.type), c.answer) << c.type;
  // The boxes above were logged too; log[0] below must be the next one.
  log.clear();
  MessageBoxW(nullptr, L"您是否要保存当前工程！\n第二行", L"基础建模", MB_YESNOCANCEL | MB_ICONQUESTION);
  ASSERT_EQ(log.size(), 1u);
  // The line break in the text is logged as a backslash and an n, which keeps one box to one log
  // line.
  EXPECT_EQ(log[0], L"[msgbox] 基础建模 | 您是否要保存当前工程！\\n第二行 | Yes/No/Cancel -> IDYES (default)");
}

TEST_F(HeadlessTest, AStopBoxFailsTheCommandUnlessItAsks) {
  struct Case {
    UINT type;
    unsigned failures;
  };
  for (const Case& c : {Case{MB_OK | MB_ICONSTOP, 1}, Case{MB_ICONSTOP, 1}, Case{MB_YESNO | MB_ICONSTOP, 0},
                        Case{MB_OKCANCEL | MB_ICONSTOP, 0}, Case{MB_OK | MB_ICONEXCLAMATION, 0}}) {
    // SetUp does not reset the failure count, so only the difference is compared.
    const unsigned before = headless::FailureCount();
    MessageBoxW(nullptr, L"t", L"c", c.type);
    EXPECT_EQ(headless::FailureCount() - before, c.failures) << c.type;
  }
}

TEST_F(HeadlessTest, ScriptedAnswersAreTakenInOrderPerKind) {
  headless::PushAnswer(headless::Kind::MessageBox, L"IDNO");
  headless::PushAnswer(headless::Kind::Prompt, L"12.5");
  headless::PushAnswer(headless::Kind::MessageBox, L"cancel");
  headless::PushAnswer(headless::Kind::MessageBox, L"IDRETRY");  // not a button of the box
  EXPECT_EQ(MessageBoxW(nullptr, L"a", L"c", MB_YESNOCANCEL), IDNO);
  EXPECT_EQ(AfxMessageBox(L"b", MB_OKCANCEL), IDCANCEL);
  // IDRETRY does not fit a Yes/No box: it is used up all the same and the default IDYES is
  // returned, leaving one of the four pushed answers.
  EXPECT_EQ(MessageBoxW(nullptr, L"c", L"c", MB_YESNO), IDYES);
  EXPECT_EQ(headless::PendingAnswers(), 1u);  // the prompt answer is untouched
  std::wstring v;
  EXPECT_TRUE(headless::PopAnswer(headless::Kind::Prompt, v));
  EXPECT_EQ(v, L"12.5");
  EXPECT_FALSE(headless::PopAnswer(headless::Kind::Prompt, v));
  EXPECT_EQ(log[1], L"[msgbox] veza | b | OK/Cancel -> IDCANCEL (script)");
}

TEST_F(HeadlessTest, ShellAndProcessLogAndStartNothing) {
  HINSTANCE r = ShellExecuteW(nullptr, L"open", L"notepad.exe", L"Z:\\p\\QEL-F1.out", L"", SW_SHOWDEFAULT);
  // ShellExecuteW reports success by a value above 32.
  EXPECT_GT(reinterpret_cast<std::intptr_t>(r), 32);
  STARTUPINFOW si;
  PROCESS_INFORMATION pi;
  // CreateProcessW takes a writable command line, hence an array and not a literal.
  wchar_t cmd[] = L"qelOfficeReport.exe a.xml";
  EXPECT_TRUE(CreateProcessW(nullptr, cmd, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, INFINITE), WAIT_OBJECT_0);
  DWORD code = 99;
  EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
  EXPECT_EQ(code, 0u);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], L"[shell] open notepad.exe Z:\\p\\QEL-F1.out -- not started on this platform");
  EXPECT_EQ(log[1], L"[process] qelOfficeReport.exe a.xml -- not started on this platform");
}

namespace {
// At namespace scope because hook procedures are plain functions that get no pointer to a test's
// own data.
std::vector<std::wstring> g_calls;
HHOOK g_first = nullptr, g_second = nullptr;

LRESULT CALLBACK FirstHook(int code, WPARAM w, LPARAM l) {
  g_calls.push_back(L"first");
  return CallNextHookEx(g_first, code, w, l);
}
// Restores on the dialog class only, then removes itself (the resource-switch pattern).
LRESULT CALLBACK SecondHook(int code, WPARAM w, LPARAM l) {
  if (code != HCBT_CREATEWND) return CallNextHookEx(g_second, code, w, l);
  auto* cbt = reinterpret_cast<CBT_CREATEWNDW*>(l);
  bool dialog = reinterpret_cast<ULONG_PTR>(cbt->lpcs->lpszClass) == WC_DIALOG_ATOM;
  g_calls.push_back(dialog ? L"second:dialog" : L"second:other");
  // The older hooks run first, while g_second is still a registered handle; only then is it
  // removed.
  LRESULT r = CallNextHookEx(g_second, code, w, l);
  UnhookWindowsHookEx(g_second);
  g_second = nullptr;
  return r;
}
}  // namespace

TEST(Hooks, CreationHookRunsNewestFirstAndCanRemoveItself) {
  g_first = SetWindowsHookExW(WH_CBT, FirstHook, nullptr, GetCurrentThreadId());
  g_second = SetWindowsHookExW(WH_CBT, SecondHook, nullptr, GetCurrentThreadId());
  ASSERT_NE(g_first, nullptr);
  EXPECT_EQ(SetWindowsHookExW(2, FirstHook, nullptr, 0), nullptr);  // other kinds are not kept
  winapi_RaiseCreateWindowHook(reinterpret_cast<HWND>(0x10));
  winapi_RaiseCreateWindowHook(reinterpret_cast<HWND>(0x20), L"Edit");
  // The first raise names no class and counts as a dialog: SecondHook records it, passes it on to
  // FirstHook and unhooks itself. The raise for Edit therefore reaches FirstHook alone.
  EXPECT_EQ(g_calls, (std::vector<std::wstring>{L"second:dialog", L"first", L"first"}));
  EXPECT_TRUE(UnhookWindowsHookEx(g_first));
  EXPECT_FALSE(UnhookWindowsHookEx(g_first));
}
