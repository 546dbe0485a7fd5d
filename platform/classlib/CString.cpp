/*
 * Instantiates the string template for both character types and implements printf-style formatting
 * over typed arguments. FormatW and FormatA each set up a Formatter, whose run() copies plain
 * text, parses every conversion into a Spec and passes it to convert(). Arguments are taken
 * strictly in order through next(), with star widths and precisions drawing from the same
 * sequence. Numbers are rendered by snprintf from a rebuilt format, while text is cut and padded
 * here. The recorded kind of an argument decides how it is read, so a missing or mismatched one
 * yields a default.
 */
#include "classlib/CString.h"

#include <cstdio>
#include <cstring>

template class CStringT<wchar_t>;
template class CStringT<char>;

template <class Ch>
Ch CStringT<Ch>::GetAt(int i) const {
  // An index equal to the length throws too, so the terminator cannot be read this way.
  if (i < 0 || i >= GetLength()) AfxThrowInvalidArgException();
  return m_s[i];
}

template <class Ch>
void CStringT<Ch>::SetAt(int i, Ch c) {
  if (i < 0 || i >= GetLength()) AfxThrowInvalidArgException();
  m_s[i] = c;
}

// These members are defined after the class instantiations above, which cover only members already
// defined at that point, so they need their own.
template wchar_t CStringT<wchar_t>::GetAt(int) const;
template char CStringT<char>::GetAt(int) const;
template void CStringT<wchar_t>::SetAt(int, wchar_t);
template void CStringT<char>::SetAt(int, char);

namespace classlib {
namespace {

// One conversion spec of a printf format.
struct Spec {
  std::string flags;
  int width = -1;       // -1 none
  int precision = -1;   // -1 none
  int lengthBits = 32;  // integer size: 8, 16, 32 or 64
  bool narrowArg = false;  // h or hs: narrow string/char
  bool wideArg = false;    // l, w: wide string/char
  char type = 0;
};

// Builds output in wide characters; FormatA converts at the end.
class Formatter {
 public:
  // The argument array is borrowed, not copied, and must outlive the formatter.
  Formatter(const FormatArg* args, std::size_t n) : m_args(args), m_n(n) {}

  template <class Ch>
  std::wstring run(const Ch* fmt) {
    std::wstring out;
    for (const Ch* p = fmt; *p;) {
      if (*p != '%') { out += static_cast<wchar_t>(*p++); continue; }
      ++p;
      if (*p == '%') { out += L'%'; ++p; continue; }
      Spec sp;
      while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') sp.flags += static_cast<char>(*p++);
      // The star takes its argument before the value does. A negative width means left alignment:
      // -8 becomes the '-' flag with width 8.
      if (*p == '*') { sp.width = static_cast<int>(nextInt()); ++p; if (sp.width < 0) { sp.flags += '-'; sp.width = -sp.width; } }
      else if (*p >= '0' && *p <= '9') { sp.width = 0; while (*p >= '0' && *p <= '9') sp.width = sp.width * 10 + (*p++ - '0'); }
      if (*p == '.') {
        ++p;
        sp.precision = 0;
        // A negative starred precision stays negative, which later code reads as no precision.
        if (*p == '*') { sp.precision = static_cast<int>(nextInt()); ++p; }
        else while (*p >= '0' && *p <= '9') sp.precision = sp.precision * 10 + (*p++ - '0');
      }
      // Length modifiers, Windows meanings: l is 32-bit for integers, ll and I64 are 64-bit.
      for (;;) {
        // hh selects 8 bits and h 16, while a single l leaves the size at 32. So %ld prints
        // 4294967297 as 1, and %lld prints it in full.
        if (*p == 'h') { ++p; if (*p == 'h') { ++p; sp.lengthBits = 8; } else sp.lengthBits = 16; sp.narrowArg = true; }
        else if (*p == 'l') { ++p; if (*p == 'l') { ++p; sp.lengthBits = 64; } else sp.wideArg = true; }
        else if (*p == 'w') { ++p; sp.wideArg = true; }
        else if (*p == 'L' || *p == 'q' || *p == 'j' || *p == 'z' || *p == 't') { ++p; sp.lengthBits = 64; }
        else if (*p == 'I') {
          if (p[1] == '6' && p[2] == '4') { p += 3; sp.lengthBits = 64; }
          else if (p[1] == '3' && p[2] == '2') { p += 3; sp.lengthBits = 32; }
          else { ++p; sp.lengthBits = 64; }
        } else break;
      }
      // A format that ends inside a conversion drops the unfinished part: "abc%5" gives "abc".
      if (!*p) break;
      sp.type = static_cast<char>(*p++);
      out += convert(sp);
    }
    return out;
  }

 private:
  const FormatArg* next() { return m_i < m_n ? &m_args[m_i++] : nullptr; }
  // Supplies star widths and precisions. A string or pointer argument still uses up its place and
  // counts as 0.
  std::int64_t nextInt() {
    const FormatArg* a = next();
    if (!a) return 0;
    switch (a->kind) {
      case FormatArg::Int: return a->i;
      case FormatArg::UInt: return static_cast<std::int64_t>(a->u);
      case FormatArg::Double: return static_cast<std::int64_t>(a->d);
      default: return 0;
    }
  }

  // Copies byte by byte, which suits the ASCII text of numbers; UTF-8 string arguments go through
  // Utf8ToWide instead.
  static std::wstring widen(const std::string& s) { return std::wstring(s.begin(), s.end()); }

  // Rebuilds a narrow format: flag '-', width 8, precision 2 and type f give "%-8.2f". The caller
  // picks len to match the C++ type it hands to snprintf, "ll" for 64-bit integers and ""
  // otherwise.
  std::string cspec(const Spec& sp, const char* len, char type) const {
    std::string f = "%" + sp.flags;
    if (sp.width >= 0) f += std::to_string(sp.width);
    if (sp.precision >= 0) f += "." + std::to_string(sp.precision);
    f += len;
    f += type;
    return f;
  }

  static std::string cprintf(const std::string& f, auto v) {
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, f.c_str(), v);
    if (n < 0) return std::string();
    // snprintf returns the full length without the terminator, so up to 511 characters fit here;
    // longer output is printed again into a buffer of n + 1.
    if (n < static_cast<int>(sizeof buf)) return std::string(buf, n);
    std::string big(n + 1, '\0');
    std::snprintf(big.data(), big.size(), f.c_str(), v);
    big.resize(n);
    return big;
  }

  // Width counts wchar_t units, and filling uses spaces even if the 0 flag was given.
  std::wstring pad(std::wstring s, const Spec& sp) const {
    if (sp.width > 0 && static_cast<int>(s.size()) < sp.width) {
      std::size_t fill = sp.width - s.size();
      if (sp.flags.find('-') != std::string::npos) s.append(fill, L' ');
      else s.insert(0, fill, L' ');
    }
    return s;
  }

  std::wstring convert(const Spec& sp) {
    const FormatArg* a = next();
    switch (sp.type) {
      case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': {
        std::int64_t iv = 0;
        std::uint64_t uv = 0;
        if (a) {
          if (a->kind == FormatArg::Int) { iv = a->i; uv = static_cast<std::uint64_t>(a->i); }
          else if (a->kind == FormatArg::UInt) { iv = static_cast<std::int64_t>(a->u); uv = a->u; }
          else if (a->kind == FormatArg::Double) { iv = static_cast<std::int64_t>(a->d); uv = static_cast<std::uint64_t>(iv); }
          else if (a->kind == FormatArg::Ptr) { uv = reinterpret_cast<std::uintptr_t>(a->p); iv = static_cast<std::int64_t>(uv); }
        }
        bool isSigned = sp.type == 'd' || sp.type == 'i';
        // The size comes from the format, not from the argument, so a 64-bit argument still needs
        // ll or I64 to print whole.
        if (sp.lengthBits == 64) {
          return isSigned ? widen(cprintf(cspec(sp, "ll", sp.type), static_cast<long long>(iv)))
                          : widen(cprintf(cspec(sp, "ll", sp.type), static_cast<unsigned long long>(uv)));
        }
        // Cuts to the requested size before the sign is applied: 200 under %hhd is 0xC8 and prints
        // as -56, and -1 under %x prints as ffffffff.
        std::uint32_t mask = sp.lengthBits == 8 ? 0xFFu : sp.lengthBits == 16 ? 0xFFFFu : 0xFFFFFFFFu;
        std::uint32_t bits = static_cast<std::uint32_t>(uv) & mask;
        if (isSigned) {
          std::int32_t sv = sp.lengthBits == 8    ? static_cast<std::int8_t>(bits)
                            : sp.lengthBits == 16 ? static_cast<std::int16_t>(bits)
                                                  : static_cast<std::int32_t>(bits);
          return widen(cprintf(cspec(sp, "", sp.type), static_cast<int>(sv)));
        }
        return widen(cprintf(cspec(sp, "", sp.type), static_cast<unsigned>(bits)));
      }
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
        double d = 0;
        if (a) {
          if (a->kind == FormatArg::Double) d = a->d;
          else if (a->kind == FormatArg::Int) d = static_cast<double>(a->i);
          else if (a->kind == FormatArg::UInt) d = static_cast<double>(a->u);
        }
        return widen(cprintf(cspec(sp, "", sp.type), d));
      }
      case 'c': case 'C': {
        wchar_t c = 0;
        if (a) {
          if (a->kind == FormatArg::Int) c = static_cast<wchar_t>(a->i);
          else if (a->kind == FormatArg::UInt) c = static_cast<wchar_t>(a->u);
        }
        return pad(std::wstring(1, c), sp);
      }
      case 's': case 'S': {
        // s and S behave alike, because the argument's kind tells whether its text is narrow or
        // wide. A number passed here leaves the text empty.
        std::wstring s;
        if (a) {
          if (a->kind == FormatArg::WStr) s = a->ws ? a->ws : L"(null)";
          else if (a->kind == FormatArg::AStr) s = a->as ? Utf8ToWide(a->as) : L"(null)";
          else if (a->kind == FormatArg::Ptr && !a->p) s = L"(null)";
        }
        // Precision is a maximum length, applied after conversion to wide characters: %.3s turns
        // "abcdef" into "abc".
        if (sp.precision >= 0 && static_cast<int>(s.size()) > sp.precision) s.resize(sp.precision);
        return pad(s, sp);
      }
      case 'p': {
        const void* p = a && a->kind == FormatArg::Ptr ? a->p : nullptr;
        char buf[32];
        // Gives 16 uppercase hex digits without a prefix. Arguments not captured as Ptr, text
        // pointers included, print as zeros.
        std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(p)));
        return pad(widen(buf), sp);
      }
      // Nothing is stored through the argument, though it has already been consumed.
      case 'n':
        return std::wstring();
      default:
        // An unknown type letter prints as itself and also uses up one argument.
        return std::wstring(1, static_cast<wchar_t>(sp.type));
    }
  }

  const FormatArg* m_args;
  std::size_t m_n;
  std::size_t m_i = 0;
};

}  // namespace

std::wstring FormatW(const wchar_t* fmt, const FormatArg* args, std::size_t n) {
  return Formatter(args, n).run(fmt);
}

std::string FormatA(const char* fmt, const FormatArg* args, std::size_t n) {
  // The format itself is UTF-8; widen it so multi-byte text passes through whole.
  std::wstring wfmt = Utf8ToWide(fmt);
  return WideToUtf8(Formatter(args, n).run(wfmt.c_str()));
}

}  // namespace classlib
