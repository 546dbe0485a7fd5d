// A plug-in driven by host messages (PlugInMessageProc), for the host tests.
#include "framework/CommandFunc.h"

#include <string>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {
void MsgHello() { CommandFunc::RefPrint(L"hello from the message plug-in", 1); }
}  // namespace

EXPORT int PlugInMessageProc(unsigned int code, wchar_t* a, wchar_t* b) {
  std::wstring line = L"msg: " + std::to_wstring(code);
  // A null or empty string adds nothing, so code 5 with only b set to "x" prints "msg: 5 x".
  if (a && *a) line += L" " + std::wstring(a);
  if (b && *b) line += L" " + std::wstring(b);
  CommandFunc::RefPrint(line.c_str(), 1);
  if (code == 1) CommandFunc::AddCommand(L"", L"msgtest_hello", &MsgHello, 0);
  // The null test on b must come first, since a std::wstring cannot be built from a null pointer.
  if (code == 82 && b && std::wstring(b) == L"DRAVO_BUILDING") return 2;
  return 0;
}
