/*
 * Maps the Win32 names onto fixed-width types, so that LONG and DWORD stay 32 bits where the
 * native long has 64, and the _PTR types can hold a pointer. Handles are pointers to incomplete
 * structs: an HWND does not convert to an HDC, while HANDLE, a void pointer, accepts either.
 */
#pragma once
// Basic Windows type names used throughout the system's code.
#include <cstddef>
#include <cstdint>
#include <cwchar>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using __int64 = std::int64_t;
using WCHAR = wchar_t;
using TCHAR = wchar_t;
using CHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPTSTR = wchar_t*;
using LPCTSTR = const wchar_t*;
using LPVOID = void*;
using LPCVOID = const void*;
using HANDLE = void*;
using HMODULE = struct HMODULE__*;
using HINSTANCE = HMODULE;
using HWND = struct HWND__*;
using HHOOK = struct HHOOK__*;
using HDC = struct HDC__*;
using HICON = struct HICON__*;
using HMENU = struct HMENU__*;
using HBRUSH = struct HBRUSH__*;
using HFONT = struct HFONT__*;
using COLORREF = DWORD;
using FARPROC = void (*)();

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef MAX_PATH
#define MAX_PATH 260
#endif
#ifndef _T
// Pastes the L prefix onto the argument as written, so it must be a literal: _T("a") becomes L"a".
#define _T(x) L##x
#endif
#ifndef _TEXT
#define _TEXT(x) L##x
#endif
// Differs from null, so a test for null does not catch it.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))

// Red is the lowest byte: RGB(1, 2, 3) is 0x030201. Each byte is widened before its shift, and the
// Get functions below undo it.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) { return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16); }
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE((c >> 16) & 0xFF); }

// The initializers make a plain local POINT, SIZE or RECT start at zero.
struct POINT { LONG x = 0, y = 0; };
struct SIZE { LONG cx = 0, cy = 0; };
struct RECT { LONG left = 0, top = 0, right = 0, bottom = 0; };
using LPRECT = RECT*;
using LPCRECT = const RECT*;
using PRECT = RECT*;
using LPPOINT = POINT*;
using PPOINT = POINT*;
using LPSIZE = SIZE*;
