#include "winapi/Hooks.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct HookRec {
  HOOKPROC proc;
  DWORD thread;
  HHOOK handle;
};

std::mutex g_hookMu;
std::vector<HookRec> g_hooks;  // install order; the newest hook is called first
std::uintptr_t g_nextHandle = 0x1000;

// Hooks of the calling thread, newest first.
std::vector<HookRec> ChainOfThisThread() {
  const DWORD me = GetCurrentThreadId();
  std::lock_guard<std::mutex> lk(g_hookMu);
  std::vector<HookRec> chain;
  for (auto it = g_hooks.rbegin(); it != g_hooks.rend(); ++it)
    if (it->thread == me) chain.push_back(*it);
  return chain;
}

}  // namespace

DWORD GetCurrentThreadId() {
  static std::atomic<DWORD> next{1};
  thread_local DWORD id = next++;
  return id;
}

HHOOK SetWindowsHookExW(int idHook, HOOKPROC proc, HINSTANCE, DWORD threadId) {
  if (idHook != WH_CBT || !proc) return nullptr;
  std::lock_guard<std::mutex> lk(g_hookMu);
  HookRec rec{proc, threadId ? threadId : GetCurrentThreadId(),
              reinterpret_cast<HHOOK>(g_nextHandle += 0x10)};
  g_hooks.push_back(rec);
  return rec.handle;
}

BOOL UnhookWindowsHookEx(HHOOK hhk) {
  std::lock_guard<std::mutex> lk(g_hookMu);
  auto it = std::find_if(g_hooks.begin(), g_hooks.end(), [&](const HookRec& r) { return r.handle == hhk; });
  if (it == g_hooks.end()) return FALSE;
  g_hooks.erase(it);
  return TRUE;
}

LRESULT CallNextHookEx(HHOOK hhk, int code, WPARAM wParam, LPARAM lParam) {
  auto chain = ChainOfThisThread();
  auto it = std::find_if(chain.begin(), chain.end(), [&](const HookRec& r) { return r.handle == hhk; });
  if (it == chain.end() || ++it == chain.end()) return 0;
  return it->proc(code, wParam, lParam);
}

void winapi_RaiseCreateWindowHook(HWND hwnd, LPCWSTR windowClass) {
  auto chain = ChainOfThisThread();
  if (chain.empty()) return;
  CREATESTRUCTW cs;
  cs.lpszClass = windowClass;
  CBT_CREATEWNDW cbt;
  cbt.lpcs = &cs;
  chain.front().proc(HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt));
}

void winapi_RaiseCreateWindowHook(HWND hwnd) { winapi_RaiseCreateWindowHook(hwnd, MAKEINTATOM(WC_DIALOG_ATOM)); }
