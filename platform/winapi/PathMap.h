#pragma once
// The one place where Windows-form paths meet the native file system.
// The system's code only ever sees Windows-form paths: the native root is drive Z:
// (/work/p <-> Z:\work\p); relative paths stay relative.
#include <string>

/// Z:\a\b -> /a/b. Backslashes become slashes; a component that does not exist as
/// written is matched case-insensitively against the entries of its folder.
/// Relative paths stay relative (matched against the current folder).
std::string ToNativePath(const std::wstring& winPath);
/// /a/b -> Z:\a\b; a relative path only has its slashes turned into backslashes.
std::wstring ToWindowsPath(const std::string& nativePath);
/// Same as ToNativePath for a UTF-8 (narrow) Windows-form path.
std::string ToNativePathA(const std::string& winPathUtf8);
