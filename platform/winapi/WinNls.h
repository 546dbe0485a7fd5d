#pragma once
// Code-page conversions of Win32. The ANSI code page here is UTF-8 (CP_ACP = CP_UTF8);
// code page 936 is accepted in both directions.
#include "winapi/WinTypes.h"

constexpr UINT CP_ACP = 0;
constexpr UINT CP_OEMCP = 1;
constexpr UINT CP_THREAD_ACP = 3;
constexpr UINT CP_GBK = 936;
constexpr UINT CP_UTF8 = 65001;

/// Wide to narrow; wideLen -1 means up to and with the terminating zero. With bufSize 0
/// the needed size is returned. 0 on failure (buffer too small, unknown code page).
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLen, LPSTR buf, int bufSize,
                        LPCSTR defaultChar, BOOL* usedDefault);
/// Narrow to wide, same conventions.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR narrow, int narrowLen, LPWSTR buf, int bufSize);
