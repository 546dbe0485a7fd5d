#include "winapi/Profile.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <string>
#include <vector>

namespace {

// Encoding of a file: kept when a key is written.
enum class Encoding { Utf8, Utf8Bom, Cp936, Utf16Le, Utf16Be };

struct Line {
  std::wstring text;  // without its line end
  std::wstring end;   // "\r\n", "\n" or "" (last line)
  std::string raw;    // the line's bytes as read, its end included
  bool dirty = true;  // written from text and end instead of raw
};

struct IniFile {
  std::vector<Line> lines;
  std::wstring newline = L"\r\n";
  bool exists = false;
  Encoding encoding = Encoding::Utf8;
};

bool ValidUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

std::size_t UnitSize(Encoding e) { return e == Encoding::Utf16Le || e == Encoding::Utf16Be ? 2 : 1; }

std::string Bom(Encoding e) {
  switch (e) {
    case Encoding::Utf8Bom: return "\xEF\xBB\xBF";
    case Encoding::Utf16Le: return "\xFF\xFE";
    case Encoding::Utf16Be: return "\xFE\xFF";
    default: return "";
  }
}

// Code unit at byte i of a text in encoding e.
unsigned Unit(const std::string& b, std::size_t i, Encoding e) {
  const unsigned lo = static_cast<unsigned char>(b[i]);
  if (UnitSize(e) == 1) return lo;
  const unsigned hi = static_cast<unsigned char>(b[i + 1]);
  return e == Encoding::Utf16Le ? lo | hi << 8 : hi | lo << 8;
}

std::wstring Decode(const std::string& b, Encoding e) {
  switch (e) {
    case Encoding::Utf8:
    case Encoding::Utf8Bom: return Utf8ToWide(b);
    case Encoding::Cp936: return Cp936ToWide(b);
    default: {
      std::u16string u(b.size() / 2, u'\0');
      for (std::size_t i = 0; i < u.size(); ++i) u[i] = static_cast<char16_t>(Unit(b, 2 * i, e));
      return Utf16ToWide(u);
    }
  }
}

// Bytes of a text in encoding e; false when the encoding cannot hold it exactly.
bool Encode(const std::wstring& text, Encoding e, std::string& out) {
  switch (e) {
    case Encoding::Utf8:
    case Encoding::Utf8Bom: out = WideToUtf8(text); return Utf8ToWide(out) == text;
    case Encoding::Cp936: out = WideToCp936(text); return Cp936ToWide(out) == text;
    default: {
      const std::u16string u = WideToUtf16(text);
      out.clear();
      for (char16_t c : u) {
        const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
        out += e == Encoding::Utf16Le ? lo : hi;
        out += e == Encoding::Utf16Le ? hi : lo;
      }
      return Utf16ToWide(u) == text;
    }
  }
}

// The lines of a file's bytes.
IniFile Parse(const std::string& bytes) {
  IniFile ini;
  ini.exists = true;
  auto startsWith = [&bytes](const char* bom) { return bytes.compare(0, std::strlen(bom), bom) == 0; };
  std::size_t pos = 0;
  if (startsWith("\xFF\xFE")) ini.encoding = Encoding::Utf16Le;
  else if (startsWith("\xFE\xFF")) ini.encoding = Encoding::Utf16Be;
  else if (startsWith("\xEF\xBB\xBF")) ini.encoding = Encoding::Utf8Bom;
  else ini.encoding = ValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Cp936;
  pos = Bom(ini.encoding).size();
  const Encoding e = ini.encoding;
  const std::size_t unit = UnitSize(e);
  // Lines split at LF code units (never a trail byte in code page 936), their bytes kept.
  bool sawCrLf = false, sawLf = false;
  while (pos < bytes.size()) {
    std::size_t nl = pos;
    while (nl + unit <= bytes.size() && Unit(bytes, nl, e) != L'\n') nl += unit;
    const bool hasEnd = nl + unit <= bytes.size();
    const std::size_t stop = hasEnd ? nl + unit : bytes.size();
    std::size_t textEnd = hasEnd ? nl : bytes.size();
    Line l;
    if (hasEnd) {
      const bool cr = nl >= pos + unit && Unit(bytes, nl - unit, e) == L'\r';
      if (cr) textEnd -= unit;
      l.end = cr ? L"\r\n" : L"\n";
      (cr ? sawCrLf : sawLf) = true;
    }
    l.text = Decode(bytes.substr(pos, textEnd - pos), e);
    l.raw = bytes.substr(pos, stop - pos);
    l.dirty = false;
    ini.lines.push_back(std::move(l));
    pos = stop;
  }
  if (!sawCrLf && sawLf) ini.newline = L"\n";
  return ini;
}

// A link planted at the name is not read: its file's keys would be taken as this one's (and written
// into it by the next write). Nor is anything but a regular file.
IniFile Load(LPCWSTR file) {
  const int fd = OpenRegularToRead(ToNativePath(file), O_NOFOLLOW);
  FILE* f = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
  if (!f) {
    if (fd >= 0) ::close(fd);
    return IniFile();
  }
  std::string bytes;
  char buf[8192];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
  std::fclose(f);
  return Parse(bytes);
}

// Writes the file in its own encoding, unchanged lines byte for byte; false (file untouched)
// when a changed line cannot be written in that encoding. A code-page file whose new bytes are
// all valid UTF-8 would read back as UTF-8: it is written in UTF-8, every line from its text.
bool Bytes(const IniFile& ini, std::string& bytes) {
  bytes = ini.exists ? Bom(ini.encoding) : std::string();
  std::string piece;
  for (const auto& l : ini.lines) {
    if (!l.dirty) {
      bytes += l.raw;
      continue;
    }
    if (!Encode(l.text + l.end, ini.encoding, piece)) return false;
    bytes += piece;
  }
  if (ini.encoding == Encoding::Cp936 && ValidUtf8(bytes)) {
    bytes.clear();
    for (const auto& l : ini.lines) {
      if (!Encode(l.text + l.end, Encoding::Utf8, piece)) return false;
      bytes += piece;
    }
  }
  // A UTF-16 file ending in half a unit cannot take more lines without shifting them.
  return bytes.size() % UnitSize(ini.encoding) == 0;
}

// Written beside the file and renamed over it: a link planted at the name is replaced, never followed,
// and a full disk leaves the file as it was (LastSystemErrorText tells why).
bool Store(LPCWSTR file, const std::string& bytes) { return WriteFileWhole(file, bytes.data(), bytes.size()) != FALSE; }

// Gives a line a line end, keeping its bytes.
bool EndLine(Line& l, const IniFile& ini) {
  if (!l.end.empty()) return true;
  l.end = ini.newline;
  if (l.dirty) return true;
  std::string piece;
  if (!Encode(ini.newline, ini.encoding, piece)) return false;
  l.raw += piece;
  return true;
}

std::wstring Trim(const std::wstring& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::iswspace(static_cast<wint_t>(s[b]))) ++b;
  while (e > b && std::iswspace(static_cast<wint_t>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

bool SameName(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i]))) return false;
  return true;
}

// Section name of a header line, or false.
bool SectionOf(const std::wstring& line, std::wstring& name) {
  std::wstring t = Trim(line);
  if (t.size() < 2 || t[0] != L'[') return false;
  std::size_t close = t.find(L']');
  if (close == std::wstring::npos) return false;
  name = Trim(t.substr(1, close - 1));
  return true;
}

// Key and value of a "key=value" line, or false (comments and other lines).
bool KeyOf(const std::wstring& line, std::wstring& key, std::wstring& value) {
  std::wstring t = Trim(line);
  if (t.empty() || t[0] == L';') return false;
  std::size_t eq = line.find(L'=');
  if (eq == std::wstring::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  return true;
}

// Lines [begin, end) of the body of a section; begin is the header's index. False when missing.
bool FindSection(const IniFile& ini, const std::wstring& section, std::size_t& header, std::size_t& end) {
  std::wstring name;
  for (std::size_t i = 0; i < ini.lines.size(); ++i) {
    if (!SectionOf(ini.lines[i].text, name) || !SameName(name, section)) continue;
    header = i;
    end = i + 1;
    while (end < ini.lines.size() && !SectionOf(ini.lines[end].text, name)) ++end;
    return true;
  }
  return false;
}

DWORD CopyOut(const std::wstring& s, LPWSTR buf, DWORD size) {
  if (!buf || size == 0) return 0;
  std::size_t n = std::min<std::size_t>(s.size(), size - 1);
  std::copy_n(s.begin(), n, buf);
  buf[n] = 0;
  return static_cast<DWORD>(n);
}

// A list of names, each ending with a zero, the list with a second zero.
DWORD CopyList(const std::vector<std::wstring>& names, LPWSTR buf, DWORD size) {
  if (!buf || size == 0) return 0;
  if (size == 1) {
    buf[0] = 0;
    return 0;
  }
  std::size_t pos = 0;
  for (const auto& n : names) {
    for (wchar_t c : n) {
      if (pos + 2 >= size) {
        buf[pos] = 0;
        buf[pos + 1] = 0;
        return static_cast<DWORD>(size - 2);
      }
      buf[pos++] = c;
    }
    if (pos + 2 >= size) {
      buf[pos] = 0;
      buf[pos + 1] = 0;
      return static_cast<DWORD>(size - 2);
    }
    buf[pos++] = 0;
  }
  buf[pos] = 0;
  return static_cast<DWORD>(pos);
}

}  // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR def, LPWSTR buf, DWORD size, LPCWSTR file) {
  if (!file) return CopyOut(L"", buf, size);
  IniFile ini = Load(file);
  std::wstring name, k, v;
  if (!section) {
    std::vector<std::wstring> names;
    for (const auto& l : ini.lines)
      if (SectionOf(l.text, name)) names.push_back(name);
    return CopyList(names, buf, size);
  }
  std::size_t header = 0, end = 0;
  bool found = FindSection(ini, section, header, end);
  if (!key) {
    std::vector<std::wstring> keys;
    if (found)
      for (std::size_t i = header + 1; i < end; ++i)
        if (KeyOf(ini.lines[i].text, k, v)) keys.push_back(k);
    return CopyList(keys, buf, size);
  }
  if (found) {
    for (std::size_t i = header + 1; i < end; ++i) {
      if (!KeyOf(ini.lines[i].text, k, v) || !SameName(k, key)) continue;
      if (v.size() >= 2 && (v.front() == L'"' || v.front() == L'\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
      return CopyOut(v, buf, size);
    }
  }
  std::wstring d = def ? def : L"";
  while (!d.empty() && d.back() == L' ') d.pop_back();
  return CopyOut(d, buf, size);
}

UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT def, LPCWSTR file) {
  wchar_t buf[256];
  if (!section || !key) return static_cast<UINT>(def);
  DWORD n = GetPrivateProfileStringW(section, key, L"", buf, 256, file);
  if (n == 0) return static_cast<UINT>(def);
  const wchar_t* s = buf;
  while (*s == L' ' || *s == L'\t') ++s;
  bool neg = false;
  if (*s == L'+' || *s == L'-') neg = (*s++ == L'-');
  unsigned int base = 10;
  if (s[0] == L'0' && (s[1] == L'x' || s[1] == L'X')) {
    base = 16;
    s += 2;
  }
  unsigned int v = 0;
  for (;; ++s) {
    unsigned int d;
    if (*s >= L'0' && *s <= L'9') d = static_cast<unsigned int>(*s - L'0');
    else if (base == 16 && *s >= L'a' && *s <= L'f') d = static_cast<unsigned int>(*s - L'a' + 10);
    else if (base == 16 && *s >= L'A' && *s <= L'F') d = static_cast<unsigned int>(*s - L'A' + 10);
    else break;
    v = v * base + d;
  }
  return neg ? 0u - v : v;
}

namespace {

enum class Edit { None, Changed };

// One key set or deleted (a section when key is null) in memory, as WritePrivateProfileStringW does
// to the file.
Edit SetKey(IniFile& ini, LPCWSTR section, LPCWSTR key, LPCWSTR value) {
  if (!section) return Edit::None;  // flushing: nothing is cached here
  std::size_t header = 0, end = 0;
  bool found = FindSection(ini, section, header, end);
  auto ensureEnd = [&] {
    if (!ini.lines.empty()) EndLine(ini.lines.back(), ini);
  };
  if (!key) {
    if (!found) return Edit::None;
    ini.lines.erase(ini.lines.begin() + static_cast<std::ptrdiff_t>(header), ini.lines.begin() + static_cast<std::ptrdiff_t>(end));
    return Edit::Changed;
  }
  if (!found) {
    if (!value) return Edit::None;
    ensureEnd();
    ini.lines.push_back({L"[" + std::wstring(section) + L"]", ini.newline, {}, true});
    ini.lines.push_back({std::wstring(key) + L"=" + value, ini.newline, {}, true});
    return Edit::Changed;
  }
  std::wstring k, v;
  for (std::size_t i = header + 1; i < end; ++i) {
    if (!KeyOf(ini.lines[i].text, k, v) || !SameName(k, key)) continue;
    if (!value) ini.lines.erase(ini.lines.begin() + static_cast<std::ptrdiff_t>(i));
    else {
      ini.lines[i].text = k + L"=" + value;
      ini.lines[i].dirty = true;
    }
    return Edit::Changed;
  }
  if (!value) return Edit::None;
  // New key after the last non-blank line of the section.
  std::size_t at = end;
  while (at > header + 1 && Trim(ini.lines[at - 1].text).empty()) --at;
  EndLine(ini.lines[at - 1], ini);
  ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(at),
                   Line{std::wstring(key) + L"=" + value, ini.newline, {}, true});
  return Edit::Changed;
}

}  // namespace

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file) {
  const ProfileEntry entry{section, key, value};
  return WritePrivateProfileEntriesW(&entry, 1, file);
}

BOOL WritePrivateProfileEntriesW(const ProfileEntry* entries, std::size_t count, LPCWSTR file) {
  if (!file) return FALSE;
  IniFile ini = Load(file);
  std::string bytes;
  bool changed = false, refused = false;
  for (std::size_t n = 0; n < count; ++n) {
    IniFile next = ini;
    const Edit edit = SetKey(next, entries[n].section, entries[n].key, entries[n].value);
    if (edit == Edit::None) continue;
    std::string nextBytes;
    if (!Bytes(next, nextBytes)) {
      refused = true;
      continue;
    }
    // Read back as the next write would read the file.
    bytes = std::move(nextBytes);
    ini = Parse(bytes);
    changed = true;
  }
  if (changed && !Store(file, bytes)) return FALSE;
  return refused ? FALSE : TRUE;
}
