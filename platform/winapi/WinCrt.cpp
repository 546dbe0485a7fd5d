/*
 * Provides wide-character C runtime calls of Windows on POSIX: number parsing, an access check and
 * the opening of files. Opening goes through one routine that maps the path, picks the flags and
 * makes a raw binary stream. A binary mode hands that stream out directly; otherwise a second
 * stream made with fopencookie sits on top, its callbacks translating line ends. Text streams
 * enter a mutex-guarded map when opened and leave it when closed, so the raw stream beneath one
 * can be looked up meanwhile.
 */
#include "winapi/WinCrt.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

// Leading integer, saturated to [lo, hi].
long long ParseInt(const wchar_t* s, long long lo, long long hi) {
  if (!s) return 0;
  while (*s && std::iswspace(static_cast<wint_t>(*s))) ++s;
  bool neg = false;
  if (*s == L'+' || *s == L'-') neg = (*s++ == L'-');
  long long v = 0;
  bool overflow = false;
  for (; *s >= L'0' && *s <= L'9'; ++s) {
    int d = *s - L'0';
    if (v > (LLONG_MAX - d) / 10) overflow = true;
    else v = v * 10 + d;
  }
  // The magnitude of LLONG_MIN does not fit in v either, yet _wtoi64 gets it right, since lo is
  // that very value.
  if (overflow) return neg ? lo : hi;
  v = neg ? -v : v;
  return v < lo ? lo : v > hi ? hi : v;
}

// Text mode: "\n" written as CR LF, CR LF read as "\n".
struct TextCookie {
  FILE* raw;
};

// Text-mode streams open now and the files under them.
std::mutex g_textLock;
std::unordered_map<FILE*, FILE*>& TextStreams() {
  // Never destroyed, so a stream closed while the process exits still finds the map. Callers hold
  // g_textLock.
  static auto* streams = new std::unordered_map<FILE*, FILE*>;
  return *streams;
}

ssize_t TextWrite(void* c, const char* buf, size_t size) {
  FILE* f = static_cast<TextCookie*>(c)->raw;
  char out[65536];
  size_t n = 0;
  for (size_t i = 0; i < size;) {
    // The run up to and with the next line end, as much of it as fits.
    const void* nl = std::memchr(buf + i, '\n', size - i);
    const size_t stop = nl != nullptr ? static_cast<size_t>(static_cast<const char*>(nl) - buf) : size;
    // Two bytes stay free for the CR LF that may follow the run.
    if (n + (stop - i) + 2 > sizeof out) {
      if (n > 0 && std::fwrite(out, 1, n, f) != n) return -1;
      n = 0;
    }
    const size_t run = std::min(stop - i, sizeof out - 2 - n);
    std::memcpy(out + n, buf + i, run);
    n += run;
    i += run;
    // A run cut short by the buffer leaves its line end to a later pass.
    if (i == stop && nl != nullptr) {
      out[n++] = '\r';
      out[n++] = '\n';
      ++i;
    }
  }
  if (n > 0 && std::fwrite(out, 1, n, f) != n) return -1;
  // Counts the caller's bytes, not those written: 'a', LF, 'b' returns 3 though four bytes went
  // out.
  return static_cast<ssize_t>(size);
}

ssize_t TextRead(void* c, char* buf, size_t size) {
  FILE* f = static_cast<TextCookie*>(c)->raw;
  size_t n = 0;
  while (n < size) {
    int ch = std::fgetc(f);
    if (ch == EOF) break;
    if (ch == '\r') {
      // Only a CR directly before LF is dropped; a lone CR stays and the byte read after it is
      // pushed back.
      int next = std::fgetc(f);
      if (next == '\n') ch = '\n';
      else if (next != EOF) std::ungetc(next, f);
    }
    buf[n++] = static_cast<char>(ch);
    // At most one line per call; stdio accepts a short count and takes 0 as the end of the file.
    if (ch == '\n') break;
  }
  return static_cast<ssize_t>(n);
}

int TextSeek(void* c, off64_t* pos, int whence) {
  FILE* f = static_cast<TextCookie*>(c)->raw;
  if (fseeko(f, static_cast<off_t>(*pos), whence) != 0) return -1;
  *pos = ftello(f);
  return 0;
}

int TextClose(void* c) {
  auto* tc = static_cast<TextCookie*>(c);
  {
    std::lock_guard<std::mutex> hold(g_textLock);
    // Searched by the raw stream, as the callback is not given the outer one. Must come before
    // fclose: afterwards another open could reuse the address and lose its entry here.
    std::erase_if(TextStreams(), [&](const auto& e) { return e.second == tc->raw; });
  }
  int r = std::fclose(tc->raw);
  delete tc;
  return r;
}

}  // namespace

int _waccess(const wchar_t* path, int mode) {
  if (!path) {
    errno = EINVAL;
    return -1;
  }
  struct stat st;
  if (::stat(ToNativePath(path).c_str(), &st) != 0) return -1;
  // Judged by the owner's write bit, not by the process's real rights: a file of mode 0444 fails
  // for 2 but passes for 4.
  if ((mode & 2) && (st.st_mode & S_IWUSR) == 0) {
    errno = EACCES;
    return -1;
  }
  return 0;
}

int _wtoi(const wchar_t* s) { return static_cast<int>(ParseInt(s, INT_MIN, INT_MAX)); }
// Held to 32 bits, the width of long on Windows, even where long is wider: 3000000000 gives
// 2147483647.
long _wtol(const wchar_t* s) { return static_cast<long>(ParseInt(s, INT_MIN, INT_MAX)); }
long long _wtoi64(const wchar_t* s) { return ParseInt(s, LLONG_MIN, LLONG_MAX); }

double _wtof(const wchar_t* s) {
  if (!s) return 0.0;
  while (*s && std::iswspace(static_cast<wint_t>(*s))) ++s;
  std::string a;
  for (; *s && a.size() < 512; ++s) {
    wchar_t c = *s;
    // Stopping at other characters keeps inf and hexadecimal from being parsed: 0x10 gives 0,
    // 1.5abc gives 1.5.
    if ((c >= L'0' && c <= L'9') || c == L'.' || c == L'+' || c == L'-' || c == L'e' || c == L'E') a += static_cast<char>(c);
    else break;
  }
  const char* b = a.data();
  const char* e = a.data() + a.size();
  bool neg = false;
  // from_chars refuses a leading plus, so the sign is taken off first.
  if (b < e && (*b == '+' || *b == '-')) neg = (*b++ == '-');
  double v = 0.0;
  auto res = std::from_chars(b, e, v, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    v = std::strtod(std::string(b, res.ptr).c_str(), nullptr);  // +-HUGE_VAL or 0, as the C library
  } else if (res.ec != std::errc()) {
    return 0.0;
  }
  return neg ? -v : v;
}

namespace {

// Returns 0 or an errno value. madeEmpty is the caller's word that it has just emptied the file,
// and matters for the w modes alone.
errno_t OpenStream(FILE** file, const wchar_t* path, const wchar_t* mode, bool madeEmpty) {
  if (!file) return EINVAL;
  *file = nullptr;
  if (!path || !mode) return EINVAL;
  std::wstring m = mode;
  std::size_t comma = m.find(L',');
  // Drops what follows a comma, such as a ccs= encoding; letters not listed below, t among them,
  // are ignored too.
  if (comma != std::wstring::npos) m.resize(comma);
  bool binary = false;
  std::string raw;
  for (wchar_t c : m) {
    if (c == L'b') binary = true;
    else if (c == L'r' || c == L'w' || c == L'a' || c == L'+') raw += static_cast<char>(c);
  }
  if (raw.empty() || (raw[0] != 'r' && raw[0] != 'w' && raw[0] != 'a')) return EINVAL;
  std::string p = ToNativePath(path);
  if (raw[0] != 'r') {
    struct stat st;
    if (::stat(p.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0) return EACCES;
  }
  // The raw stream is binary whatever was asked, since line ends are translated above it.
  raw += 'b';
  FILE* f = nullptr;
  if (raw == "rb") {
    // A file only read is a regular one.
    const int fd = OpenRegularToRead(p);
    if (fd < 0) return errno ? errno : ENOENT;
    f = ::fdopen(fd, "rb");
    if (!f) {
      // Saved first, because close may change errno; the descriptor is still ours when fdopen
      // fails.
      const int e = errno;
      ::close(fd);
      return e ? e : ENOMEM;
    }
  } else if (raw[0] == 'r') {
    f = std::fopen(p.c_str(), raw.c_str());
  } else {
    // A file written is never one a planted link points to.
    const bool both = raw.find('+') != std::string::npos;
    // Truncating a file, even an empty one, makes the file system write its pages out at the close
    // (some milliseconds for tens of megabytes): a file just made empty is only cut when it is not.
    const bool cut = raw[0] == 'w' && !madeEmpty;
    const int flags = (both ? O_RDWR : O_WRONLY) | O_CREAT | O_NOFOLLOW | O_CLOEXEC |
                      (cut ? O_TRUNC : (raw[0] == 'w' ? 0 : O_APPEND));
    const int fd = ::open(p.c_str(), flags, 0666);
    if (fd < 0) return errno ? errno : ENOENT;
    if (raw[0] == 'w' && !cut) {
      struct stat st;
      if (::fstat(fd, &st) != 0 || (st.st_size != 0 && ::ftruncate(fd, 0) != 0)) {
        const int e = errno;
        ::close(fd);
        return e ? e : EIO;
      }
    }
    f = ::fdopen(fd, raw.c_str());
    if (!f) {
      const int e = errno;
      ::close(fd);
      return e ? e : ENOMEM;
    }
  }
  if (!f) return errno ? errno : ENOENT;
  if (binary) {
    *file = f;
    return 0;
  }
  cookie_io_functions_t io{TextRead, TextWrite, TextSeek, TextClose};
  auto* tc = new TextCookie{f};
  std::string cmode = raw.substr(0, raw.size() - 1);
  FILE* t = fopencookie(tc, cmode.c_str(), io);
  if (!t) {
    // No outer stream exists to call TextClose, so the raw stream and the cookie are released
    // here.
    std::fclose(f);
    delete tc;
    return ENOMEM;
  }
  {
    std::lock_guard<std::mutex> hold(g_textLock);
    TextStreams()[t] = f;
  }
  *file = t;
  return 0;
}

}  // namespace

errno_t _wfopen_s(FILE** file, const wchar_t* path, const wchar_t* mode) { return OpenStream(file, path, mode, false); }

errno_t OpenMadeEmpty(FILE** file, const wchar_t* path, const wchar_t* mode) { return OpenStream(file, path, mode, true); }

// Null for a binary stream, which is never entered in the map, and for a text stream already
// closed.
FILE* TextModeTarget(FILE* text) {
  std::lock_guard<std::mutex> hold(g_textLock);
  const auto it = TextStreams().find(text);
  return it != TextStreams().end() ? it->second : nullptr;
}

FILE* _wfopen(const wchar_t* path, const wchar_t* mode) {
  FILE* f = nullptr;
  return _wfopen_s(&f, path, mode) == 0 ? f : nullptr;
}
