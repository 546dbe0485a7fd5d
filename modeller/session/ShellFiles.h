#pragma once
// File tests shared by the shell's commands.
#include "classlib/CString.h"
#include "winapi/FileApi.h"

/// A file (not a folder) at the path.
inline bool IsExistingFile(const CString& path) {
  const DWORD a = GetFileAttributesW(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}
