/*
 * Wraps std::basic_string in a CString-style interface for wide and narrow text, converting
 * between the two with Utf8ToWide and WideToUtf8. Format captures each argument as a FormatArg,
 * chosen by overload on its C++ type, and passes the array to FormatW or FormatA. The captured
 * arguments only borrow the caller's text, so they are good for the duration of that call. Many
 * members accept out-of-range positions by clamping them or by returning an empty string or -1,
 * whereas GetAt and SetAt throw.
 */
#pragma once
// Class-library strings: CString is wide (wchar_t), CStringA narrow (UTF-8 here).
// Format follows the wide printf rules of the Windows compiler: in a wide format %s takes a
// wide string and %S a narrow one (the other way round in a narrow format); %d/%ld/%i are 32-bit,
// %I64d and %lld 64-bit. Arguments are type-checked at run time; output never depends on the locale.
#include <string>
#include <string_view>
#include <cstdint>
#include <vector>
#include <type_traits>
#include "winapi/WinTypes.h"
#include "winapi/TextCodec.h"

// Declared ahead because FormatArg has constructors for both string types before the class itself
// is defined.
template <class Ch> class CStringT;
using CString = CStringT<wchar_t>;
using CStringA = CStringT<char>;
using CStringW = CStringT<wchar_t>;

namespace classlib {

/// One argument of a Format call, captured with its C++ type.
struct FormatArg {
  // Tells which of the fields below holds the value; the others keep their zero or null defaults.
  enum Kind { Int, UInt, Double, WStr, AStr, Ptr } kind;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  double d = 0;
  const wchar_t* ws = nullptr;
  const char* as = nullptr;
  const void* p = nullptr;
  bool is64 = false;  // the argument was a 64-bit integer

  FormatArg(bool v) : kind(Int), i(v) {}
  FormatArg(char v) : kind(Int), i(v) {}
  FormatArg(signed char v) : kind(Int), i(v) {}
  FormatArg(unsigned char v) : kind(UInt), u(v) {}
  // Going through a 32-bit unsigned type keeps a signed wchar_t from being sign-extended into 64
  // bits.
  FormatArg(wchar_t v) : kind(UInt), u(static_cast<std::uint32_t>(v)) {}
  FormatArg(char16_t v) : kind(UInt), u(v) {}
  FormatArg(short v) : kind(Int), i(v) {}
  FormatArg(unsigned short v) : kind(UInt), u(v) {}
  FormatArg(int v) : kind(Int), i(v) {}
  FormatArg(unsigned v) : kind(UInt), u(v) {}
  FormatArg(long v) : kind(Int), i(v), is64(sizeof(long) == 8) {}
  FormatArg(unsigned long v) : kind(UInt), u(v), is64(sizeof(long) == 8) {}
  FormatArg(long long v) : kind(Int), i(v), is64(true) {}
  FormatArg(unsigned long long v) : kind(UInt), u(v), is64(true) {}
  FormatArg(float v) : kind(Double), d(v) {}
  FormatArg(double v) : kind(Double), d(v) {}
  FormatArg(long double v) : kind(Double), d(static_cast<double>(v)) {}
  FormatArg(const wchar_t* v) : kind(WStr), ws(v) {}
  FormatArg(wchar_t* v) : kind(WStr), ws(v) {}
  FormatArg(const char* v) : kind(AStr), as(v) {}
  FormatArg(char* v) : kind(AStr), as(v) {}
  FormatArg(const CStringT<wchar_t>& v);
  FormatArg(const CStringT<char>& v);
  // Stores only the pointer, so the string must stay alive and unchanged until formatting is done.
  FormatArg(const std::wstring& v) : kind(WStr), ws(v.c_str()) {}
  FormatArg(const std::string& v) : kind(AStr), as(v.c_str()) {}
  FormatArg(std::nullptr_t) : kind(Ptr), p(nullptr) {}
  // Lets enums be formatted as their number, including scoped enums, which have no implicit
  // conversion to an integer.
  template <class T, class = std::enable_if_t<std::is_enum_v<T>>>
  FormatArg(T v) : kind(Int), i(static_cast<std::int64_t>(v)) {}
  // Takes pointers other than char and wchar_t ones, for which the non-template overloads above
  // win. Such an argument is meant for %p.
  template <class T>
  FormatArg(T* v) : kind(Ptr), p(v) {}
};

// args may be null when n is 0. fmt is dereferenced at once, so it must not be null.
std::wstring FormatW(const wchar_t* fmt, const FormatArg* args, std::size_t n);
std::string FormatA(const char* fmt, const FormatArg* args, std::size_t n);

}  // namespace classlib

/// Raises the class library's invalid-argument exception (thrown by pointer).
[[noreturn]] void AfxThrowInvalidArgException();

namespace classlib {


}  // namespace classlib

/// MFC-style string over std::basic_string; positions and lengths are in characters.
template <class Ch>
class CStringT {
 public:
  using XCHAR = Ch;
  using YCHAR = std::conditional_t<std::is_same_v<Ch, wchar_t>, char, wchar_t>;
  using PCXSTR = const Ch*;
  using StringType = std::basic_string<Ch>;

  CStringT() = default;
  CStringT(const Ch* s) : m_s(s ? s : empty()) {}
  // Takes exactly n characters without looking for a NUL, so s must have that many readable. A
  // negative n gives an empty string.
  CStringT(const Ch* s, int n) : m_s(s ? StringType(s, n > 0 ? n : 0) : StringType()) {}
  CStringT(const YCHAR* s) : m_s(convert(s)) {}
  CStringT(Ch c, int n = 1) : m_s(n > 0 ? n : 0, c) {}
  CStringT(const StringType& s) : m_s(s) {}
  CStringT(StringType&& s) : m_s(std::move(s)) {}
  // Only a pointer is handed on, so the converted text ends at the first embedded NUL.
  CStringT(const CStringT<YCHAR>& o) : m_s(convert(o.GetString())) {}
  CStringT(const CStringT&) = default;
  CStringT(CStringT&&) noexcept = default;
  CStringT& operator=(const CStringT&) = default;
  CStringT& operator=(CStringT&&) noexcept = default;
  CStringT& operator=(const Ch* s) { m_s = s ? s : empty(); return *this; }
  CStringT& operator=(const YCHAR* s) { m_s = convert(s); return *this; }
  CStringT& operator=(Ch c) { m_s.assign(1, c); return *this; }
  CStringT& operator=(const CStringT<YCHAR>& o) { m_s = convert(o.GetString()); return *this; }

  // Access
  int GetLength() const { return static_cast<int>(m_s.size()); }
  bool IsEmpty() const { return m_s.empty(); }
  void Empty() { m_s.clear(); }
  // The pointer stays valid until the string is changed or destroyed.
  const Ch* GetString() const { return m_s.c_str(); }
  operator const Ch*() const { return m_s.c_str(); }
  Ch GetAt(int i) const;
  void SetAt(int i, Ch c);
  // Returns a copy after the range check of GetAt, so s[i] cannot be assigned to; SetAt does that.
  Ch operator[](int i) const { return GetAt(i); }
  const StringType& str() const { return m_s; }
  StringType& str() { return m_s; }

  /// Writable buffer of at least minLength characters; ReleaseBuffer cuts at the first NUL (or at n).
  Ch* GetBuffer(int minLength = 0) {
    // Only grows, and fills the new part with NULs. After GetBuffer(10) on "abc" the length reads
    // 10 until ReleaseBuffer finds the first NUL and cuts it back to 3.
    if (minLength > GetLength()) m_s.resize(minLength);
    return m_s.data();
  }
  Ch* GetBufferSetLength(int n) { m_s.resize(n > 0 ? n : 0); return m_s.data(); }
  void ReleaseBuffer(int n = -1) {
    if (n < 0) {
      auto z = m_s.find(Ch(0));
      if (z != StringType::npos) m_s.resize(z);
    } else if (n <= GetLength()) {
      // Reached only when n does not exceed the current length; a larger n changes nothing.
      m_s.resize(n);
    }
  }
  void ReleaseBufferSetLength(int n) { ReleaseBuffer(n); }
  void Preallocate(int n) { m_s.reserve(n > 0 ? n : 0); }
  void Truncate(int n) { if (n >= 0 && n < GetLength()) m_s.resize(n); }

  // Pieces
  CStringT Left(int n) const { return n <= 0 ? CStringT() : CStringT(m_s.substr(0, n)); }
  CStringT Right(int n) const {
    if (n <= 0) return CStringT();
    // Without this check the unsigned subtraction below would wrap for n beyond the length.
    if (n >= GetLength()) return *this;
    return CStringT(m_s.substr(m_s.size() - n));
  }
  // The full length is more than enough for n, since substr stops at the end.
  CStringT Mid(int first) const { return Mid(first, GetLength()); }
  CStringT Mid(int first, int n) const {
    // A negative start moves to 0 without shortening n: Mid(-2, 3) on "abcdef" gives "abc".
    if (first < 0) first = 0;
    if (n < 0) n = 0;
    if (first >= GetLength()) return CStringT();
    return CStringT(m_s.substr(first, n));
  }
  // Returns the longest prefix made up only of characters in set, or the whole string if no other
  // character occurs.
  CStringT SpanIncluding(const Ch* set) const {
    auto p = m_s.find_first_not_of(set);
    return p == StringType::npos ? *this : Left(static_cast<int>(p));
  }
  CStringT SpanExcluding(const Ch* set) const {
    auto p = m_s.find_first_of(set);
    return p == StringType::npos ? *this : Left(static_cast<int>(p));
  }
  /// Next token after position start (updated; -1 at the end), skipping leading delimiters.
  CStringT Tokenize(const Ch* delims, int& start) const {
    if (start < 0 || start >= GetLength()) { start = -1; return CStringT(); }
    auto b = m_s.find_first_not_of(delims, start);
    if (b == StringType::npos) { start = -1; return CStringT(); }
    auto e = m_s.find_first_of(delims, b);
    if (e == StringType::npos) e = m_s.size();
    // Steps over the delimiter and may land one past the end, which the next call turns into -1.
    // On "a,,b" with "," the calls give "a" with start 2, "b" with start 5, then an empty string
    // with start -1. Loops should therefore test start after each call; empty fields are skipped.
    start = static_cast<int>(e) + 1;
    return CStringT(m_s.substr(b, e - b));
  }

  // Search
  int Find(Ch c, int start = 0) const { return pos(start < 0 ? StringType::npos : m_s.find(c, start)); }
  int Find(const Ch* s, int start = 0) const {
    // A start equal to the length is allowed, where only an empty s can be found.
    if (!s || start < 0 || start > GetLength()) return -1;
    return pos(m_s.find(s, start));
  }
  int ReverseFind(Ch c) const { return pos(m_s.rfind(c)); }
  int FindOneOf(const Ch* set) const { return set ? pos(m_s.find_first_of(set)) : -1; }

  // Changes
  int Replace(Ch from, Ch to) {
    int n = 0;
    for (auto& c : m_s) if (c == from) { c = to; ++n; }
    return n;
  }
  int Replace(const Ch* from, const Ch* to) {
    if (!from || !*from) return 0;
    // Copies are taken because from or to may point into this string, whose buffer changes in the
    // loop.
    StringType f(from), t(to ? to : empty());
    int n = 0;
    std::size_t p = 0;
    while ((p = m_s.find(f, p)) != StringType::npos) {
      m_s.replace(p, f.size(), t);
      // Continues after the inserted text, so a replacement that contains the search text is not
      // matched again. Replacing "a" with "aa" in "aba" gives "aabaa" and returns 2.
      p += t.size();
      ++n;
    }
    return n;
  }
  int Remove(Ch c) {
    auto old = m_s.size();
    std::erase(m_s, c);
    return static_cast<int>(old - m_s.size());
  }
  int Insert(int i, Ch c) { return Insert(i, StringType(1, c).c_str()); }
  // Out-of-range positions insert at the nearest end. The result is the new length, not the
  // position.
  int Insert(int i, const Ch* s) {
    if (i < 0) i = 0;
    if (i > GetLength()) i = GetLength();
    m_s.insert(i, s ? s : empty());
    return GetLength();
  }
  int Delete(int i, int n = 1) {
    if (i < 0) i = 0;
    // erase stops at the end by itself. As a negative i was raised to 0 without reducing n,
    // Delete(-1, 2) removes the first two characters.
    if (n > 0 && i < GetLength()) m_s.erase(i, n);
    return GetLength();
  }
  // Like the other trim calls, this edits the string in place and returns it for chaining.
  CStringT& Trim() { return TrimRight().TrimLeft(); }
  CStringT& Trim(Ch c) { return TrimRight(c).TrimLeft(c); }
  CStringT& Trim(const Ch* set) { return TrimRight(set).TrimLeft(set); }
  CStringT& TrimLeft() { return TrimLeft(spaces()); }
  // The set is a NUL-terminated string, so a NUL passed as c gives an empty set and trims nothing.
  CStringT& TrimLeft(Ch c) { Ch s[2] = {c, 0}; return TrimLeft(s); }
  CStringT& TrimLeft(const Ch* set) {
    auto p = m_s.find_first_not_of(set);
    m_s.erase(0, p == StringType::npos ? m_s.size() : p);
    return *this;
  }
  CStringT& TrimRight() { return TrimRight(spaces()); }
  CStringT& TrimRight(Ch c) { Ch s[2] = {c, 0}; return TrimRight(s); }
  CStringT& TrimRight(const Ch* set) {
    auto p = m_s.find_last_not_of(set);
    // npos means that every character belongs to the set, so all are erased; otherwise p is the
    // last one kept.
    m_s.erase(p == StringType::npos ? 0 : p + 1);
    return *this;
  }
  // Changes ASCII letters only, which leaves the bytes of multi-byte UTF-8 characters intact.
  CStringT& MakeUpper() { for (auto& c : m_s) if (c >= 'a' && c <= 'z') c = Ch(c - 'a' + 'A'); return *this; }
  CStringT& MakeLower() { for (auto& c : m_s) if (c >= 'A' && c <= 'Z') c = Ch(c - 'A' + 'a'); return *this; }
  CStringT& MakeReverse() { m_s.assign(m_s.rbegin(), m_s.rend()); return *this; }
  void Append(const Ch* s) { if (s) m_s += s; }
  void Append(const Ch* s, int n) { if (s && n > 0) m_s.append(s, n); }
  void AppendChar(Ch c) { m_s += c; }

  // Compare (ordinal; CompareNoCase folds ASCII letters)
  int Compare(const Ch* s) const { return sign(m_s.compare(s ? s : empty())); }
  int CompareNoCase(const Ch* s) const {
    // Works on copies, so neither string changes, and a null s counts as empty. Folding to lower
    // case affects order: "A" sorts after "_" here but before it in Compare.
    CStringT a(*this), b(s);
    a.MakeLower();
    b.MakeLower();
    return a.Compare(b);
  }
  int Collate(const Ch* s) const { return Compare(s); }
  int CollateNoCase(const Ch* s) const { return CompareNoCase(s); }

  // Format
  template <class... A>
  void Format(const Ch* fmt, const A&... args) {
    // The result is complete before it replaces the old text, so the string may appear among its
    // own arguments.
    m_s = doFormat(fmt, args...);
  }
  template <class... A>
  void AppendFormat(const Ch* fmt, const A&... args) {
    m_s += doFormat(fmt, args...);
  }

  CStringT& operator+=(const CStringT& o) { m_s += o.m_s; return *this; }
  CStringT& operator+=(const Ch* s) { if (s) m_s += s; return *this; }
  CStringT& operator+=(const YCHAR* s) { m_s += convert(s); return *this; }
  CStringT& operator+=(Ch c) { m_s += c; return *this; }

  friend CStringT operator+(const CStringT& a, const CStringT& b) { return CStringT(a.m_s + b.m_s); }
  friend CStringT operator+(const CStringT& a, const Ch* b) { CStringT r(a); r += b; return r; }
  friend CStringT operator+(const Ch* a, const CStringT& b) { CStringT r(a); r += b; return r; }
  friend CStringT operator+(const CStringT& a, Ch b) { CStringT r(a); r += b; return r; }
  friend CStringT operator+(Ch a, const CStringT& b) { CStringT r(a); r += b; return r; }
  // Compares the full lengths, embedded NULs included, whereas the pointer overload below reads
  // its right side up to the first NUL.
  friend bool operator==(const CStringT& a, const CStringT& b) { return a.m_s == b.m_s; }
  friend bool operator==(const CStringT& a, const Ch* b) { return a.m_s == (b ? b : empty()); }
  friend bool operator!=(const CStringT& a, const CStringT& b) { return a.m_s != b.m_s; }
  friend bool operator!=(const CStringT& a, const Ch* b) { return !(a == b); }
  friend bool operator<(const CStringT& a, const CStringT& b) { return a.m_s < b.m_s; }
  friend bool operator>(const CStringT& a, const CStringT& b) { return a.m_s > b.m_s; }
  friend bool operator<=(const CStringT& a, const CStringT& b) { return a.m_s <= b.m_s; }
  friend bool operator>=(const CStringT& a, const CStringT& b) { return a.m_s >= b.m_s; }

 private:
  static const Ch* empty() {
    static const Ch z[1] = {0};
    return z;
  }
  static const Ch* spaces() {
    static const Ch s[] = {' ', '\t', '\r', '\n', '\v', '\f', 0};
    return s;
  }
  static int sign(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }
  // Turns the library's npos into the -1 that the search members return.
  static int pos(std::size_t p) { return p == StringType::npos ? -1 : static_cast<int>(p); }
  static StringType convert(const YCHAR* s) {
    if (!s) return StringType();
    if constexpr (std::is_same_v<Ch, wchar_t>)
      return Utf8ToWide(s);
    else
      return WideToUtf8(s);
  }
  template <class... A>
  static StringType doFormat(const Ch* fmt, const A&... args) {
    // The formatter reads the format without a null check, so null has to stop here.
    if (!fmt) return StringType();
    // A separate branch is needed because an array cannot have zero elements. The text still runs
    // through the formatter, so "100%%" gives "100%".
    if constexpr (sizeof...(A) == 0) {
      if constexpr (std::is_same_v<Ch, wchar_t>)
        return classlib::FormatW(fmt, nullptr, 0);
      else
        return classlib::FormatA(fmt, nullptr, 0);
    } else {
      // Holds borrowed pointers into args, which stay alive until the formatting call has
      // returned.
      const classlib::FormatArg list[] = {classlib::FormatArg(args)...};
      if constexpr (std::is_same_v<Ch, wchar_t>)
        return classlib::FormatW(fmt, list, sizeof...(A));
      else
        return classlib::FormatA(fmt, list, sizeof...(A));
    }
  }

  StringType m_s;
};

// Both instantiations are compiled once, in the source file that also defines GetAt and SetAt.
// Using those two with another character type would fail to link.
extern template class CStringT<wchar_t>;
extern template class CStringT<char>;

// Defined down here because GetString needs the complete class, and inline so that several sources
// can include the header.
inline classlib::FormatArg::FormatArg(const CStringT<wchar_t>& v) : kind(WStr), ws(v.GetString()) {}
inline classlib::FormatArg::FormatArg(const CStringT<char>& v) : kind(AStr), as(v.GetString()) {}

/// Hash so CString can key standard containers.
template <class Ch>
struct std::hash<CStringT<Ch>> {
  // Hashes the exact text, in line with operator==, so keys that differ only in case stay
  // distinct.
  std::size_t operator()(const CStringT<Ch>& s) const noexcept { return std::hash<std::basic_string<Ch>>()(s.str()); }
};
