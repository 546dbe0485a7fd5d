#pragma once
// Private-profile (INI) files of Win32. Files are UTF-8 text (a file that is not valid UTF-8
// is read as code page 936); sections and keys match without regard to letter case; writing
// keeps every other line, comment and the file's line ends.
#include <cstddef>

#include "winapi/WinTypes.h"

/// Value of key in section (spaces around it and one pair of quotes removed), else def.
/// section null: the section names; key null: the keys of the section (each ends with a zero,
/// the list with a second zero). Returns the characters copied without the last zero.
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR def, LPWSTR buf, DWORD size, LPCWSTR file);
/// Leading decimal integer of the value (a negative value wraps, as in Win32); def when missing.
UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT def, LPCWSTR file);
/// Sets key = value, adding the section or key when missing; value null deletes the key,
/// key null deletes the section. Creates the file (CR LF line ends) when missing.
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file);

struct ProfileEntry {
  LPCWSTR section, key, value;
};
/// The entries written as by WritePrivateProfileStringW one after another (the same bytes), the file
/// rewritten once at the end. FALSE when any entry or the file could not be written.
BOOL WritePrivateProfileEntriesW(const ProfileEntry* entries, std::size_t count, LPCWSTR file);
