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
/// Code page 936 (GBK) bytes to wide; 0x80 is one byte (the euro sign), 0x81-0xFE lead a
/// two-byte character; an invalid or truncated sequence gives U+FFFD per byte.
std::wstring Cp936ToWide(std::string_view s);
/// Wide to code page 936 bytes; characters the code page lacks become '?'.
std::string WideToCp936(std::wstring_view s);
/// Width of a text in bytes of the Chinese code page (936): ASCII counts 1, a Chinese
/// character, full-width sign or Greek letter 2; a character the code page lacks counts 1.
int AnsiDisplayWidth(std::wstring_view s);
/// Same for UTF-8 text.
int AnsiDisplayWidthUtf8(std::string_view s);
/// Every character in upper case (the C library's towupper), for names compared without case.
std::wstring WideUpper(std::wstring s);
