#pragma once
// Text of the calculation reports. Report text is UTF-8; a column width counts display
// columns as the Chinese code page counts bytes (a CJK character or full-width sign takes
// 2), so "%-30s" ends a Chinese cell at column 30 as it did in code page 936. Numbers are
// formatted in the C locale whatever the process locale.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "classlib/CString.h"

/// Report box width of the header box and most legend boxes.
constexpr int kReportBoxWidth = 82;

/// printf into a string; "%s" (UTF-8) and "%ls" (wide) are padded and cut by display width,
/// every other conversion is the C library's in the C locale.
std::string ReportFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// The same written to an open report file; returns the bytes written or -1.
int ReportPrintf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// A value as typed: "%.Nf" with the given decimals when that gives the value back, else with the
/// decimals it has (up to six, trailing zeros dropped): 20 (0) "20", 20.7 (0) "20.7", 32 (1) "32.0".
std::string ReportNumberAsTyped(double value, int decimals);

/// "%-Ns": the text left-aligned in width display columns (a longer text stays whole).
std::string PadRight(std::string_view text, int width);
/// "%Ns": the text right-aligned in width display columns.
std::string PadLeft(std::string_view text, int width);
/// Display width of UTF-8 text (CJK 2).
int DisplayWidth(std::string_view text);
/// A wide text (names of load cases, combinations, members) as report text.
std::string ReportText(const CString& text);
std::string ReportText(const wchar_t* text);

/// "*" + (width - 2) hyphens + "*": box border, and the separator line of width columns.
std::string BoxBorder(int width = kReportBoxWidth);
/// "*  " + text, blanks so that the closing "*" falls at width (a longer text is not cut).
std::string BoxLine(std::string_view text, int width = kReportBoxWidth);

/// Title line of a member report box: "*", 33 blanks, the title, blanks and "*" at kReportBoxWidth.
std::string ReportTitleLine(std::string_view title);

/// "  " + text + line end: the body line of every report.
void WriteReportLine(FILE* file, std::string_view text);
/// A section heading at the left margin, then an empty line.
void WriteSectionHeading(FILE* file, std::string_view heading);
/// The header box: border, the report's literal title line, border (each "  %s"), empty line.
/// The time line (WriteReportTimeCN/US/EU) follows.
void WriteHeaderBox(FILE* file, std::string_view titleLine);
/// A legend box: border, each text as a BoxLine, border, empty line. Boxes with inner
/// borders are written with WriteReportLine(file, BoxBorder()) and BoxLine.
void WriteLegendBox(FILE* file, std::initializer_list<std::string_view> lines, int width = kReportBoxWidth);
