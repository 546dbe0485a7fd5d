#pragma once
// Window hooks: only the computer-based-training hook's window-creation notice exists here.
// The dialog classes raise it when a dialog's window is created (winapi_RaiseCreateWindowHook).
#include "winapi/WinTypes.h"

#ifndef CALLBACK
#define CALLBACK
#endif

using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

constexpr int WH_CBT = 5;
constexpr int HCBT_CREATEWND = 3;
/// Class atom of the standard dialog window class ("#32770").
constexpr ULONG_PTR WC_DIALOG_ATOM = 0x8002;

#ifndef MAKEINTATOM
#define MAKEINTATOM(i) (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#endif

struct CREATESTRUCTW {
  LPVOID lpCreateParams = nullptr;
  HINSTANCE hInstance = nullptr;
  HMENU hMenu = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0, cx = 0, y = 0, x = 0;
  LONG style = 0;
  LPCWSTR lpszName = nullptr;
  LPCWSTR lpszClass = nullptr;  // a class name or MAKEINTATOM(atom)
  DWORD dwExStyle = 0;
};
using LPCREATESTRUCTW = CREATESTRUCTW*;

struct CBT_CREATEWNDW {
  CREATESTRUCTW* lpcs = nullptr;
  HWND hwndInsertAfter = nullptr;
};
using LPCBT_CREATEWNDW = CBT_CREATEWNDW*;

/// Installs a hook for one thread (threadId 0: the calling thread). Only WH_CBT is kept;
/// other kinds return null.
HHOOK SetWindowsHookExW(int idHook, HOOKPROC proc, HINSTANCE hmod, DWORD threadId);
/// Passes a notice on to the next hook of the chain (0 when there is none).
LRESULT CallNextHookEx(HHOOK hhk, int code, WPARAM wParam, LPARAM lParam);
/// Removes a hook; FALSE when it is not installed.
BOOL UnhookWindowsHookEx(HHOOK hhk);
/// Id of the calling thread.
DWORD GetCurrentThreadId();

/// Window-creation notice to the CBT hooks of the calling thread (newest first):
/// HCBT_CREATEWND with the window and its class; the one-argument form means a dialog window.
void winapi_RaiseCreateWindowHook(HWND hwnd);
void winapi_RaiseCreateWindowHook(HWND hwnd, LPCWSTR windowClass);
