#pragma once
// Text conversions at byte boundaries. The narrow code page of this platform is UTF-8;
// binary data written elsewhere may carry UTF-16LE or code page 936 text.
#include <string>
#include <string_view>
#include <vector>
#include <cstdint>

/// UTF-8 to wide; invalid bytes become U+FFFD.
std::wstring Utf8ToWide(std::string_view s);
/// Wide to UTF-8.
std::string WideToUtf8(std::wstring_view s);
/// Wide to UTF-16LE code units (characters outside the BMP become surrogate pairs).
std::u16string WideToUtf16(std::wstring_view s);
/// UTF-16 code units to wide (surrogate pairs joined).
std::wstring Utf16ToWide(std::u16string_view s);
