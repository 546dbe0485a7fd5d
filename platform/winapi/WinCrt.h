#pragma once
// The wide-character run-time functions of the Windows compiler that the system uses.
// Number parsing is independent of the locale; paths are in Windows form.
#include <cstdio>

using errno_t = int;

/// 0 when the path exists (mode 0), is writable (2), readable (4) or both (6); else -1.
int _waccess(const wchar_t* path, int mode);
/// Leading integer of a text (white space and sign allowed), clamped to 32 bits; 0 when none.
int _wtoi(const wchar_t* s);
long _wtol(const wchar_t* s);
long long _wtoi64(const wchar_t* s);
/// Leading decimal number of a text ("1.5e3", "  -2", ".5"); 0.0 when none.
double _wtof(const wchar_t* s);

/// Opens a file. Text mode (the default, or "t") writes each "\n" as CR LF and reads CR LF
/// as "\n"; "b" is binary. A ", ccs=..." suffix is accepted and ignored (narrow text is UTF-8).
errno_t _wfopen_s(FILE** file, const wchar_t* path, const wchar_t* mode);
FILE* _wfopen(const wchar_t* path, const wchar_t* mode);
/// As _wfopen_s, for a file the caller has just made empty: a "w" mode cuts it only when it is no
/// longer empty (the file system then leaves its new pages to be written out in their time).
errno_t OpenMadeEmpty(FILE** file, const wchar_t* path, const wchar_t* mode);
/// The binary stream under a text-mode stream of _wfopen_s, null for any other stream: text with its
/// CR LF already in place may be written there, after fflush(text), in the stream's order.
FILE* TextModeTarget(FILE* text);
