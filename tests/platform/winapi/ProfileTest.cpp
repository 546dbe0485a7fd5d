#include "winapi/Profile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

TEST(Profile, WritingKeepsOtherLinesAndComments) {
  TempDir t;
  t.write("dravo.ini",
          "; status file\r\n"
          "[Version]\r\n"
          "Version=20140710\r\n"
          "\r\n"
          "[RfLoadByGrade]\r\n"
          "RfCheck = 1 ; kept\r\n"
          "RfValue=\"35.5\"\r\n");
  const std::wstring ini = t.win(L"dravo.ini");
  EXPECT_TRUE(WritePrivateProfileStringW(L"version", L"VERSION", L"20191230", ini.c_str()));
  EXPECT_TRUE(WritePrivateProfileStringW(L"ModelChange", L"Flag", L"0", ini.c_str()));
  EXPECT_TRUE(WritePrivateProfileStringW(L"ModelChange", L"MeshOk", L"1", ini.c_str()));
  EXPECT_TRUE(WritePrivateProfileStringW(L"Version", L"Note", L"基础", ini.c_str()));
  EXPECT_EQ(t.read("dravo.ini"),
            "; status file\r\n"
            "[Version]\r\n"
            "Version=20191230\r\n"
            "Note=基础\r\n"
            "\r\n"
            "[RfLoadByGrade]\r\n"
            "RfCheck = 1 ; kept\r\n"
            "RfValue=\"35.5\"\r\n"
            "[ModelChange]\r\n"
            "Flag=0\r\n"
            "MeshOk=1\r\n");

  wchar_t buf[260];
  struct Case { const wchar_t* section; const wchar_t* key; const wchar_t* value; };
  for (const Case& c : {Case{L"Version", L"Version", L"20191230"}, Case{L"MODELCHANGE", L"meshok", L"1"},
                        Case{L"Version", L"Note", L"基础"}, Case{L"RfLoadByGrade", L"RfValue", L"35.5"},
                        Case{L"ModelChange", L"CalculateOK", L"dflt"}, Case{L"Nothing", L"Flag", L"dflt"}}) {
    DWORD n = GetPrivateProfileStringW(c.section, c.key, L"dflt", buf, 260, ini.c_str());
    EXPECT_STREQ(buf, c.value) << c.section << L"/" << c.key;
    EXPECT_EQ(n, std::wcslen(c.value));
  }
  EXPECT_EQ(GetPrivateProfileIntW(L"Version", L"Version", 0, ini.c_str()), 20191230u);
  EXPECT_EQ(GetPrivateProfileIntW(L"ModelChange", L"CalculateOK", 7, ini.c_str()), 7u);
  EXPECT_EQ(GetPrivateProfileIntW(L"Version", L"Note", 7, ini.c_str()), 0u);  // not a number

  // Deleting a key and a section; lists of sections and keys.
  EXPECT_TRUE(WritePrivateProfileStringW(L"Version", L"Note", nullptr, ini.c_str()));
  EXPECT_TRUE(WritePrivateProfileStringW(L"RfLoadByGrade", nullptr, nullptr, ini.c_str()));
  DWORD n = GetPrivateProfileStringW(nullptr, nullptr, L"", buf, 260, ini.c_str());
  EXPECT_EQ(std::wstring(buf, n), std::wstring(L"Version\0ModelChange\0", 20));
  n = GetPrivateProfileStringW(L"ModelChange", nullptr, L"", buf, 260, ini.c_str());
  EXPECT_EQ(std::wstring(buf, n), std::wstring(L"Flag\0MeshOk\0", 12));
}

TEST(Profile, MissingFileIsCreatedAndShortBufferCuts) {
  TempDir t;
  const std::wstring ini = t.win(L"new.ini");
  wchar_t buf[4];
  EXPECT_EQ(GetPrivateProfileStringW(L"S", L"K", L"default", buf, 4, ini.c_str()), 3u);
  EXPECT_STREQ(buf, L"def");
  EXPECT_TRUE(WritePrivateProfileStringW(L"S", L"K", L"v", ini.c_str()));
  EXPECT_EQ(t.read("new.ini"), "[S]\r\nK=v\r\n");
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"K", L"v", t.win(L"no\\such\\folder.ini").c_str()));
}
