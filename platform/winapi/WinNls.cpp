/*
 * Both directions convert the whole input into a temporary string first and only then look at the
 * buffer, so the size query and the copying call give the same length. Code page 936 has its own
 * codec; the other accepted pages are handled as UTF-8.
 */
#include "winapi/WinNls.h"
#include "winapi/FileApi.h"
#include "winapi/TextCodec.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace {

bool KnownCodePage(UINT cp) {
  return cp == CP_ACP || cp == CP_OEMCP || cp == CP_THREAD_ACP || cp == CP_UTF8 || cp == CP_GBK;
}

}  // namespace

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR wide, int wideLen, LPSTR buf, int bufSize, LPCSTR,
                        BOOL* usedDefault) {
  if (!wide || bufSize < 0 || !KnownCodePage(codePage)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // A negative length takes the terminating zero into the input, so it is converted and counted:
  // L"ab" with -1 gives 3, with length 2 gives 2 and no terminator.
  std::size_t n = wideLen < 0 ? std::wcslen(wide) + 1 : static_cast<std::size_t>(wideLen);
  std::wstring_view in(wide, n);
  std::string out = codePage == CP_GBK ? WideToCp936(in) : WideToUtf8(in);
  if (usedDefault) *usedDefault = FALSE;
  if (bufSize == 0) return static_cast<int>(out.size());
  // All or nothing: a short buffer is left untouched.
  if (!buf || out.size() > static_cast<std::size_t>(bufSize)) {
    SetLastError(122);  // ERROR_INSUFFICIENT_BUFFER
    return 0;
  }
  std::copy(out.begin(), out.end(), buf);
  return static_cast<int>(out.size());
}

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR narrow, int narrowLen, LPWSTR buf, int bufSize) {
  if (!narrow || bufSize < 0 || !KnownCodePage(codePage)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::size_t n = narrowLen < 0 ? std::char_traits<char>::length(narrow) + 1 : static_cast<std::size_t>(narrowLen);
  std::string_view in(narrow, n);
  std::wstring out = codePage == CP_GBK ? Cp936ToWide(in) : Utf8ToWide(in);
  if (bufSize == 0) return static_cast<int>(out.size());
  if (!buf || out.size() > static_cast<std::size_t>(bufSize)) {
    SetLastError(122);
    return 0;
  }
  std::copy(out.begin(), out.end(), buf);
  return static_cast<int>(out.size());
}
