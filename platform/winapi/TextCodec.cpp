/*
 * Converts text between wide strings, whose characters are taken as whole code points, and UTF-8,
 * UTF-16 or code page 936, and measures text in bytes of that code page. The Unicode conversions
 * are plain bit arithmetic, while the code page ones pass single characters through an iconv
 * handle opened for the call. Width counting reads a table filled once, on first use, and shared
 * between threads from then on. Bad input is not reported to the caller: a substitute or the raw
 * value goes out and the conversion carries on.
 */
#include "winapi/TextCodec.h"

#include <cwctype>

std::wstring Utf8ToWide(std::string_view s) {
  std::wstring out;
  out.reserve(s.size());
  std::size_t i = 0, n = s.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::uint32_t cp;
    int extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else { out += L'\uFFFD'; ++i; continue; }
    bool ok = true;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + k >= n) { ok = false; break; }
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) { ok = false; break; }
      // Six more low bits per continuation byte: E4 B8 AD starts with 4, grows to 0x138 and ends
      // as U+4E2D.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Only the lead byte is given up and the bytes after it are read afresh: E4 41 gives U+FFFD
    // and then 'A'.
    if (!ok) { out += L'\uFFFD'; ++i; continue; }
    out += static_cast<wchar_t>(cp);
    i += extra + 1;
  }
  return out;
}

std::string WideToUtf8(std::wstring_view s) {
  std::string out;
  out.reserve(s.size());
  for (wchar_t wc : s) {
    std::uint32_t cp = static_cast<std::uint32_t>(wc);
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::u16string WideToUtf16(std::wstring_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (wchar_t wc : s) {
    std::uint32_t cp = static_cast<std::uint32_t>(wc);
    if (cp >= 0x10000) {
      // The 20 bits left are split in halves: U+1F600 leaves 0xF600, whose halves 0x3D and 0x200
      // give D83D DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::wstring Utf16ToWide(std::u16string_view s) {
  std::wstring out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char16_t c = s[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
      out += static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00));
      ++i;
    } else {
      // A surrogate without its partner is kept as it stands, not replaced.
      out += static_cast<wchar_t>(c);
    }
  }
  return out;
}

// ---- code page 936 through glibc's iconv ----
#include <iconv.h>
#include <bitset>
#include <cerrno>
#include <memory>
#include <mutex>

namespace {

struct IconvHandle {
  iconv_t h;
  IconvHandle(const char* to, const char* from) : h(iconv_open(to, from)) {}
  // iconv_open reports failure as -1, not null, and that value must not reach iconv_close.
  ~IconvHandle() { if (ok()) iconv_close(h); }
  bool ok() const { return h != reinterpret_cast<iconv_t>(-1); }
};

// One wide character to CP936; returns the byte count, 0 when the code page lacks it.
int EncodeOneCp936(iconv_t h, wchar_t wc, char* out4) {
  char* in = reinterpret_cast<char*>(&wc);
  std::size_t inLeft = sizeof(wchar_t), outLeft = 4;
  char* o = out4;
  // Puts the converter back in its initial state, so that nothing of an earlier character, failed
  // or not, carries over into this one.
  iconv(h, nullptr, nullptr, nullptr, nullptr);
  if (iconv(h, &in, &inLeft, &o, &outLeft) == static_cast<std::size_t>(-1)) return 0;
  return static_cast<int>(4 - outLeft);
}

// Which BMP characters take two bytes in CP936 (computed once).
const std::bitset<65536>& DoubleByteTable() {
  static std::bitset<65536> table;
  static std::once_flag once;
  std::call_once(once, [] {
    IconvHandle h("CP936", "WCHAR_T");
    if (!h.ok()) {
      // Without a converter everything from 0x80 up counts as two bytes.
      for (std::size_t c = 0x80; c < 65536; ++c) table.set(c);
      return;
    }
    char buf[4];
    for (std::size_t c = 0x80; c < 65536; ++c)
      if (EncodeOneCp936(h.h, static_cast<wchar_t>(c), buf) == 2) table.set(c);
  });
  return table;
}

}  // namespace

std::wstring Cp936ToWide(std::string_view s) {
  std::wstring out;
  IconvHandle h("WCHAR_T", "CP936");
  if (!h.ok()) return Utf8ToWide(s);
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) { out += static_cast<wchar_t>(c); ++i; continue; }
    // 0x80 is the euro sign and 0xFF unassigned, each one byte; only 0x81-0xFE lead two bytes.
    if (c == 0x80 || c == 0xFF) { out += c == 0x80 ? L'\u20AC' : L'\uFFFD'; ++i; continue; }
    // A lead byte at the very end goes in alone; iconv refuses it as incomplete and it becomes
    // U+FFFD below.
    std::size_t len = (i + 1 < s.size()) ? 2 : 1;
    wchar_t wc[2];
    char* in = const_cast<char*>(s.data() + i);
    char* o = reinterpret_cast<char*>(wc);
    std::size_t inLeft = len, outLeft = sizeof(wc);
    iconv(h.h, nullptr, nullptr, nullptr, nullptr);
    std::size_t r = iconv(h.h, &in, &inLeft, &o, &outLeft);
    std::size_t used = len - inLeft;
    if (r == static_cast<std::size_t>(-1) || used == 0 || outLeft == sizeof(wc)) {
      out += L'\uFFFD';
      // One byte is skipped, not two, so that the byte after a bad lead gets its own turn: 81 31
      // gives U+FFFD and '1'.
      ++i;
      continue;
    }
    out += wc[0];
    i += used;
  }
  return out;
}

std::string WideToCp936(std::wstring_view s) {
  std::string out;
  IconvHandle h("CP936", "WCHAR_T");
  char buf[4];
  for (wchar_t wc : s) {
    if (static_cast<std::uint32_t>(wc) < 0x80) { out += static_cast<char>(wc); continue; }
    // With no converter, everything but ASCII turns into '?'.
    int n = h.ok() ? EncodeOneCp936(h.h, wc, buf) : 0;
    if (n == 0) out += '?';
    else out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

int AnsiDisplayWidth(std::wstring_view s) {
  const auto& table = DoubleByteTable();
  int w = 0;
  for (wchar_t wc : s) {
    auto cp = static_cast<std::uint32_t>(wc);
    // Characters past the BMP lie outside the table and count 1.
    w += (cp < 65536 && table.test(cp)) ? 2 : 1;
  }
  return w;
}

int AnsiDisplayWidthUtf8(std::string_view s) { return AnsiDisplayWidth(Utf8ToWide(s)); }

std::wstring WideUpper(std::wstring s) {
  // Maps one character to one, so the length stays the same; the result follows the C locale in
  // force.
  for (auto& c : s) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return s;
}
