/*
 * Builds report text as UTF-8 strings and writes it to open report files. ReportFormat and
 * ReportPrintf both run FormatV, which parses the format itself, measures string arguments in
 * display columns and hands numbers to snprintf through AppendNumber. The padding, box and title
 * helpers rest on Pad, so borders and body lines close at the same column even with Chinese text.
 * WriteReportLine adds the two-blank indent, so callers pass text without it. The writers do
 * nothing on a null file.
 */
#include "common/ReportText.h"

#include <clocale>
#include <cstdarg>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <locale.h>

#include "classlib/CString.h"
#include "winapi/TextCodec.h"

namespace {

// Formats in the C locale for the duration of one call.
class CLocaleScope {
 public:
  CLocaleScope() {
    // Made on the first call and kept for the life of the process, so later calls pay only for the
    // switch.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // uselocale changes the calling thread only, so other threads keep their locale. If the C
    // locale could not be made, m_old stays null and the destructor restores nothing.
    m_old = cLocale != nullptr ? uselocale(cLocale) : nullptr;
  }
  ~CLocaleScope() {
    if (m_old != nullptr) uselocale(m_old);
  }
  // A copy would restore the old locale a second time, possibly in the middle of another scope.
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t m_old = nullptr;
};

// Whole characters of text up to maxWidth display columns.
std::string CutToWidth(std::string_view text, int maxWidth) {
  const std::wstring w = Utf8ToWide(text);
  std::wstring kept;
  int used = 0;
  for (wchar_t c : w) {
    const int cw = AnsiDisplayWidth(std::wstring_view(&c, 1));
    // A character that would cross the limit is left out whole: two CJK characters cut to 3
    // columns give the first one, 2 columns wide.
    if (used + cw > maxWidth) break;
    kept += c;
    used += cw;
  }
  return WideToUtf8(kept);
}

std::string Pad(std::string_view text, int width, bool left) {
  // Blanks are counted from display columns, not bytes: one CJK character (3 bytes, 2 columns) in
  // width 6 gets 4 blanks. A zero or negative width returns the text unchanged.
  const int fill = width - DisplayWidth(text);
  if (fill <= 0) return std::string(text);
  const std::string blanks(static_cast<std::size_t>(fill), ' ');
  return left ? std::string(text) + blanks : blanks + std::string(text);
}

// T must be the type that spec names, since snprintf reads the argument by the spec alone.
template <class T>
void AppendNumber(std::string& out, const std::string& spec, T value) {
  char buf[512];
  // snprintf returns the full length even when the buffer was too short, and that length sizes the
  // second try.
  const int n = std::snprintf(buf, sizeof buf, spec.c_str(), value);
  if (n < 0) return;
  if (static_cast<std::size_t>(n) < sizeof buf) {
    out.append(buf, static_cast<std::size_t>(n));
    return;
  }
  // Reached by long output such as "%.300f" of 1e300, over 600 characters. The extra byte takes
  // the terminator, which is not appended to out.
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), spec.c_str(), value);
  out.append(big.data(), static_cast<std::size_t>(n));
}

// Walks the format once; "%s"/"%ls" by display width, the rest through snprintf with a
// conversion spec rebuilt with its width and precision as numbers.
std::string FormatV(const char* format, va_list ap) {
  std::string out;
  if (format == nullptr) return out;
  // Held until the return, so each number in the format gets "." as its decimal point.
  CLocaleScope cLocale;
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    // Remembers the "%" so that a cut-short or unknown conversion can be copied out as written.
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      continue;
    }
    std::string flags;
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') flags += *p++;
    // -1 means no width given. The same mark serves for precision, where 0 is a real value.
    int width = -1;
    if (*p == '*') {
      width = va_arg(ap, int);
      // As in C, a negative "*" width means left-aligned: -8 for "%*d" gives the spec "%-8d".
      if (width < 0) {
        flags += '-';
        width = -width;
      }
      ++p;
    } else if (*p >= '0' && *p <= '9') {
      width = 0;
      while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    }
    int precision = -1;
    if (*p == '.') {
      ++p;
      precision = 0;
      if (*p == '*') {
        // A negative "*" precision counts as not given, because the later tests ask for >= 0.
        precision = va_arg(ap, int);
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
      }
    }
    std::string length;
    while (*p == 'h' || *p == 'l' || *p == 'L' || *p == 'z' || *p == 'j' || *p == 't') length += *p++;
    const char conv = *p;
    if (conv == '\0') {  // a format cut short: keep it as text
      out.append(start);
      break;
    }
    if (conv == 's') {
      std::string text;
      if (length == "l") {
        const wchar_t* w = va_arg(ap, const wchar_t*);
        text = w != nullptr ? WideToUtf8(w) : "(null)";
      } else {
        const char* s = va_arg(ap, const char*);
        text = s != nullptr ? s : "(null)";
      }
      // Cut first, then pad: two CJK characters under "%-6.3s" become one character and 4 blanks.
      if (precision >= 0) text = CutToWidth(text, precision);
      const bool left = flags.find('-') != std::string::npos;
      out += width > 0 ? Pad(text, width, left) : text;
      continue;
    }
    // Width and precision go in as digits, so the spec needs no further arguments for a "*".
    std::string spec = "%" + flags;
    if (width >= 0) spec += std::to_string(width);
    if (precision >= 0) spec += "." + std::to_string(precision);
    switch (conv) {
      case 'd': case 'i':
        // The length stays in the spec. An "h" or "hh" argument arrives promoted to int, and
        // snprintf narrows it again.
        spec += length + conv;
        if (length == "ll" || length == "j") AppendNumber(out, spec, va_arg(ap, long long));
        else if (length == "l" || length == "z" || length == "t") AppendNumber(out, spec, va_arg(ap, long));
        else AppendNumber(out, spec, va_arg(ap, int));
        break;
      case 'u': case 'x': case 'X': case 'o':
        spec += length + conv;
        if (length == "ll" || length == "j") AppendNumber(out, spec, va_arg(ap, unsigned long long));
        else if (length == "l" || length == "z" || length == "t") AppendNumber(out, spec, va_arg(ap, unsigned long));
        else AppendNumber(out, spec, va_arg(ap, unsigned int));
        break;
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        // A float arrives promoted to double, so only "L" needs a type of its own.
        if (length == "L") AppendNumber(out, spec + "L" + conv, va_arg(ap, long double));
        else AppendNumber(out, spec + conv, va_arg(ap, double));
        break;
      case 'c':
        AppendNumber(out, spec + 'c', va_arg(ap, int));
        break;
      case 'p':
        AppendNumber(out, spec + 'p', va_arg(ap, void*));
        break;
      default:  // unknown conversion: written as it stands
        // No argument is taken for it, so the next conversion reads the one that stands here.
        out.append(start, static_cast<std::size_t>(p - start + 1));
        break;
    }
  }
  return out;
}

}  // namespace

std::string ReportFormat(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string s = FormatV(format, ap);
  va_end(ap);
  return s;
}

int ReportPrintf(FILE* file, const char* format, ...) {
  if (file == nullptr) return -1;
  va_list ap;
  va_start(ap, format);
  const std::string s = FormatV(format, ap);
  va_end(ap);
  // A short write gives -1. The count is in bytes of UTF-8, not display columns, and empty text
  // gives 0.
  if (std::fwrite(s.data(), 1, s.size(), file) != s.size()) return -1;
  return static_cast<int>(s.size());
}

std::string ReportNumberAsTyped(double value, int decimals) {
  const double scaled = value * std::pow(10.0, decimals);
  // The tolerance absorbs binary rounding: 0.29 with 2 decimals scales to just under 29 and still
  // prints "0.29". 0.125 with 2 decimals scales to 12.5, fails the test and goes on to "0.125000",
  // then "0.125".
  if (std::fabs(scaled - std::round(scaled)) < 1e-6) return ReportFormat("%.*f", decimals, value);
  std::string s = ReportFormat("%.6f", value);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // Zeros are stripped only as far as the point, so "10.000000" becomes "10." and then "10".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

int DisplayWidth(std::string_view text) { return AnsiDisplayWidthUtf8(text); }

std::string PadRight(std::string_view text, int width) { return Pad(text, width, true); }
std::string PadLeft(std::string_view text, int width) { return Pad(text, width, false); }

std::string ReportText(const CString& text) { return WideToUtf8(static_cast<const wchar_t*>(text)); }
std::string ReportText(const wchar_t* text) { return text != nullptr ? WideToUtf8(text) : std::string(); }

std::string BoxBorder(int width) {
  // Below 2 the subtraction would go negative and turn into a huge unsigned length.
  if (width < 2) return "*";
  return "*" + std::string(static_cast<std::size_t>(width - 2), '-') + "*";
}

std::string BoxLine(std::string_view text, int width) {
  // 3 leading characters, width - 4 columns of text and the closing "*" add up to width.
  return "*  " + PadRight(text, width - 4) + "*";
}

void WriteReportLine(FILE* file, std::string_view text) {
  if (file == nullptr) return;
  std::fputs("  ", file);
  std::fwrite(text.data(), 1, text.size(), file);
  std::fputc('\n', file);
}

void WriteSectionHeading(FILE* file, std::string_view heading) {
  if (file == nullptr) return;
  std::fwrite(heading.data(), 1, heading.size(), file);
  std::fputs("\n\n", file);
}

void WriteHeaderBox(FILE* file, std::string_view titleLine) {
  if (file == nullptr) return;
  const std::string border = BoxBorder();
  WriteReportLine(file, border);
  WriteReportLine(file, titleLine);
  WriteReportLine(file, border);
  std::fputc('\n', file);
}

void WriteLegendBox(FILE* file, std::initializer_list<std::string_view> lines, int width) {
  if (file == nullptr) return;
  const std::string border = BoxBorder(width);
  WriteReportLine(file, border);
  for (std::string_view line : lines) WriteReportLine(file, BoxLine(line, width));
  WriteReportLine(file, border);
  std::fputc('\n', file);
}

std::string ReportTitleLine(std::string_view title) {
  // The left part is padded to 81 columns so that the "*" is the 82nd. A longer title pushes it to
  // the right.
  return PadRight(std::string("*") + std::string(33, ' ') + std::string(title), kReportBoxWidth - 1) + "*";
}
