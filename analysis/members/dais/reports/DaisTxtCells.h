#pragma once
// Cells and boxes of the pile-cap calculation books.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "reports/ReportText.h"

/// A legend box of width bytes whose "-" entries are inner rules, then an empty line.
inline void DaisTxtBox(FILE* f, std::initializer_list<std::string_view> lines, int width = kReportBoxWidth) {
  WriteReportLine(f, BoxBorder(width));
  for (std::string_view l : lines) WriteReportLine(f, l == "-" ? BoxBorder(width) : BoxLine(l, width));
  WriteReportLine(f, BoxBorder(width));
  std::fputc('\n', f);
}

/// A table cell: width < 0 left-aligned in -width columns, else right-aligned.
struct DaisTxtCell {
  std::string text;
  int width;
};
inline std::string DaisTxtLine(std::initializer_list<DaisTxtCell> cells) {
  std::string s;
  for (const DaisTxtCell& c : cells) s += c.width < 0 ? PadRight(c.text, -c.width) : PadLeft(c.text, c.width);
  return s;
}
inline std::string DaisTxtNum(const char* format, double v) { return ReportFormat(format, v); }
/// "(%2d)" of a 0-based combination number.
inline std::string DaisTxtComb(int comb) { return ReportFormat("(%2d)", comb + 1); }
