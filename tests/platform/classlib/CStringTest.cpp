/*
 * Fixes the behaviour of CString and CStringA in formatting, searching, bounds checks and
 * conversion. The format tests follow Windows rules whatever the host: long is 32 bits wide, and
 * %s and %S depend on whether the format itself is wide or narrow. They are tables of a finished
 * string and its expected text, compared in one loop.
 */
#include <gtest/gtest.h>

#include "classlib/CException.h"

namespace c_string_test {

TEST(CStringFormat, WideRulesAndNumbers) {
  struct Case { CString got; const wchar_t* want; };
  CString s, a;
  // Format fills an existing object, so each row builds its string in a lambda. 4294967297 is 2^32
  // + 1: %ld keeps the low 32 bits and prints 1, %I64d prints it whole.
  const Case cases[] = {
      {[] { CString t; t.Format(L"%s=%d", L"n", 42); return t; }(), L"n=42"},
      {[] { CString t; t.Format(L"%S|%hs", "ab", "cd"); return t; }(), L"ab|cd"},
      {[] { CString t; t.Format(L"%ld", 4294967297LL); return t; }(), L"1"},  // %ld reads 32 bits
      {[] { CString t; t.Format(L"%I64d", 4294967297LL); return t; }(), L"4294967297"},
      {[] { CString t; t.Format(L"%.2f|%8.3f|%-6d|", 3.14159, 2.5, 7); return t; }(), L"3.14|   2.500|7     |"},
      {[] { CString t; t.Format(L"%g %e", 0.0001, 12345.678); return t; }(), L"0.0001 1.234568e+04"},
      {[] { CString t; t.Format(L"%s", CString(L"区域-1")); return t; }(), L"区域-1"},
      {[] { CString t; t.Format(L"%5s|%-5s|%.1s", L"ab", L"cd", L"xyz"); return t; }(), L"   ab|cd   |x"},
      {[] { CString t; t.Format(L"100%%"); return t; }(), L"100%"},
      {[] { CString t; t.Format(L"%c%c", L'中', 'A'); return t; }(), L"中A"},
      {[] { CString t; t.Format(L"%x %X %05d", 255, 255u, 42); return t; }(), L"ff FF 00042"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, CString(c.want));
}

TEST(CStringFormat, NarrowFormatIsUtf8) {
  CStringA s;
  // In a narrow format %s takes narrow text and %S wide, the reverse of the wide rules. 1.25 is
  // exact in binary, so the tie rounds to the even digit, 1.2.
  s.Format("%s %S %.1f", "宽", L"字", 1.25);
  EXPECT_EQ(s, CStringA("宽 字 1.2"));
}

TEST(CString, PiecesAndSearch) {
  CString s(L"Z:\\work\\p\\Dravo_0.MDB");
  EXPECT_EQ(s.ReverseFind(L'\\'), 9);
  EXPECT_EQ(s.Left(2), CString(L"Z:"));
  EXPECT_EQ(s.Mid(10), CString(L"Dravo_0.MDB"));
  EXPECT_EQ(s.Right(3), CString(L"MDB"));
  EXPECT_EQ(s.Find(L"work"), 3);
  EXPECT_EQ(s.Find(L"none"), -1);
  EXPECT_EQ(s.CompareNoCase(L"z:\\WORK\\p\\dravo_0.mdb"), 0);
  CString t(L"  a,b,,c ");
  t.Trim();
  int pos = 0;
  EXPECT_EQ(t.Tokenize(L",", pos), CString(L"a"));
  EXPECT_EQ(t.Tokenize(L",", pos), CString(L"b"));
  // The empty field between the two commas is skipped, not returned as a token.
  EXPECT_EQ(t.Tokenize(L",", pos), CString(L"c"));
  // No token remains, and the call signals this by setting pos to -1.
  t.Tokenize(L",", pos);
  EXPECT_EQ(pos, -1);
  CString r(L"a-b-c");
  // Returns the number of replacements. The search goes on behind the inserted text, or the new
  // dashes would be replaced again.
  EXPECT_EQ(r.Replace(L"-", L"--"), 2);
  EXPECT_EQ(r, CString(L"a--b--c"));
}

TEST(CString, IndexOutsideRaisesInvalidArgument) {
  CString s(L"ab");
  try {
    // Valid indexes are 0 and 1; the length itself is already outside.
    s.GetAt(2);
    FAIL() << "no exception";
  } catch (CInvalidArgException* e) {
    e->Delete();
  }
}

TEST(CString, NarrowWideConversion) {
  CString w(L"基础设计");
  CStringA a(w);
  EXPECT_EQ(a.GetLength(), 12);  // 4 CJK characters, 3 UTF-8 bytes each
  // Converting back has to restore the same text, so nothing may be lost on the way through UTF-8.
  EXPECT_EQ(CString(a), w);
}

TEST(CStringFormat, LengthModifiersAndReportLines) {
  struct Case {
    CString got;
    const wchar_t* want;
  };
  auto fmt = [](const wchar_t* f, auto... a) {
    CString t;
    t.Format(f, a...);
    return t;
  };
  // %hd keeps 16 bits: 70000 - 65536 = 4464. A star takes the width or precision from the
  // arguments, so 4 and 7 give three blanks and a 7. A null string prints as (null) instead of
  // being read.
  const Case cases[] = {
      {fmt(L"%d年%d月%d日    当前版本：%s", 2024, 3, 5, L"V1"), L"2024年3月5日    当前版本：V1"},
      {fmt(L"%hd|%hu", 70000, 70000), L"4464|4464"},  // 16 bits
      {fmt(L"%u|%lu", -1, -1), L"4294967295|4294967295"},
      {fmt(L"%I64u|%lld", 18446744073709551615ULL, -5LL), L"18446744073709551615|-5"},
      {fmt(L"%ls|%hs|%ws", L"w", "n", L"v"), L"w|n|v"},
      {fmt(L"%+d|% d|%#x|%o", 5, 5, 255, 8), L"+5| 5|0xff|10"},
      {fmt(L"%*d|%-*d|%.*f", 4, 7, 3, 1, 2, 3.14159), L"   7|1  |3.14"},
      {fmt(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, CString(c.want));
}

}  // namespace c_string_test
