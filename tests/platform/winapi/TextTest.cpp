#include "winapi/TextCodec.h"
#include "winapi/WinNls.h"

#include <gtest/gtest.h>

TEST(Text, CodePage936Decodes) {
  // "中文" in GBK is D6 D0 CE C4; "基础" is BB F9 B4 A1.
  EXPECT_EQ(Cp936ToWide("\xD6\xD0\xCE\xC4"), L"中文");
  EXPECT_EQ(Cp936ToWide("A\xBB\xF9\xB4\xA1-1"), L"A基础-1");
  EXPECT_EQ(Cp936ToWide("x\xD6"), L"x\uFFFD");  // cut in the middle of a character
  // 0x80 is one byte (the euro sign), never a lead byte; 0xFF is one unassigned byte.
  EXPECT_EQ(Cp936ToWide("\x80" "A"), L"\u20AC" L"A");
  EXPECT_EQ(Cp936ToWide("\x80\xD6\xD0"), L"\u20AC中");
  EXPECT_EQ(Cp936ToWide("\xFF" "A"), L"\uFFFD" L"A");
  EXPECT_EQ(WideToCp936(L"\u20AC" L"A"), "\x80" "A");
  EXPECT_EQ(WideToCp936(L"中文a"), "\xD6\xD0\xCE\xC4" "a");
  wchar_t w[8] = {};
  EXPECT_EQ(MultiByteToWideChar(936, 0, "\xD6\xD0", -1, w, 8), 2);
  EXPECT_STREQ(w, L"中");
  char a[8] = {};
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"中", -1, a, 8, nullptr, nullptr), 4);  // UTF-8 + zero
  EXPECT_STREQ(a, "中");
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"中文", 2, nullptr, 0, nullptr, nullptr), 6);
}

TEST(Text, DisplayWidthCountsChineseAsTwo) {
  struct Case { const wchar_t* s; int width; };
  for (const Case& c : {Case{L"", 0}, Case{L"abc 12", 6}, Case{L"基础", 4}, Case{L"筏板-1", 6},
                        Case{L"（，）", 6}, Case{L"γξψαβΔ∑", 14}, Case{L"kN·m", 5}})
    EXPECT_EQ(AnsiDisplayWidth(c.s), c.width) << c.s;
  EXPECT_EQ(AnsiDisplayWidthUtf8("基础 a"), 6);
}
