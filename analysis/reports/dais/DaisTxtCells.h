#pragma once
// Cells and boxes of the pile-cap calculation books.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/ReportText.h"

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
/// The top corner pile's table of a three-pile cap: which c2 and a12 the check takes (JGJ 94-2008 5.9.8-3).
inline void DaisTxtApexNote(FILE* f, bool en) {
  WriteReportLine(f, en ? "  c2, a12: distances along the cap's axis of symmetry times cos(θ2/2)"
                        : "  c2、a12：沿承台对称轴量得的距离乘以cos(θ2/2)");
}
/// "(%2d)" of a 0-based combination number.
inline std::string DaisTxtComb(int comb) { return ReportFormat("(%2d)", comb + 1); }

/// A legend box of width bytes from contents as they stand after the opening "*" (their own leading
/// blanks included): "-" is an inner rule, a content starting with "@" is the whole line as it stands.
inline void DaisTxtFrame(FILE* f, const std::vector<std::string_view>& lines, int width = kReportBoxWidth) {
  WriteReportLine(f, BoxBorder(width));
  for (std::string_view l : lines) {
    if (l == "-")
      WriteReportLine(f, BoxBorder(width));
    else if (!l.empty() && l[0] == '@')
      WriteReportLine(f, l.substr(1));
    else
      WriteReportLine(f, "*" + PadRight(l, width - 2) + "*");
  }
  WriteReportLine(f, BoxBorder(width));
  std::fputc('\n', f);
}
inline void DaisTxtFrame(FILE* f, std::initializer_list<std::string_view> lines, int width = kReportBoxWidth) {
  DaisTxtFrame(f, std::vector<std::string_view>(lines), width);
}
/// The box of the book's language: Chinese 82 bytes wide, English enWidth.
inline void DaisTxtFrameOf(FILE* f, bool en, int enWidth, std::initializer_list<std::string_view> cn,
                           std::initializer_list<std::string_view> english) {
  if (en)
    DaisTxtFrame(f, english, enWidth);
  else
    DaisTxtFrame(f, cn);
}
/// A line and an empty line.
inline void DaisTxtNote(FILE* f, std::string_view line) {
  WriteReportLine(f, line);
  std::fputc('\n', f);
}

/// The banner of an all-caps book and of each cap in it: two empty lines, a rule, the line, a rule, two
/// empty lines.
inline void DaisTxtBanner(FILE* f, const std::string& line) {
  std::fputs("\n\n", f);
  WriteReportLine(f, BoxBorder());
  WriteReportLine(f, line);
  WriteReportLine(f, BoxBorder());
  std::fputs("\n\n", f);
}
