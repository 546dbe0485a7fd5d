#include "winapi/Profile.h"
#include "TempDir.h"
#include "winapi/TextCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

namespace {

// UTF-16 bytes of a UTF-8 text, little- or big-endian.
std::string Utf16Bytes(const std::string& utf8, bool little) {
  std::string out;
  for (char16_t c : WideToUtf16(Utf8ToWide(utf8))) {
    const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
    out += little ? lo : hi;
    out += little ? hi : lo;
  }
  return out;
}

}  // namespace

// Writing one key changes that line only, in the file's own encoding; every other byte stays,
// undecodable ones too.
TEST(Profile, WritingAKeyKeepsTheFileEncoding) {
  struct Case {
    const char* what;
    std::string before, after;
  };
  // "[参数]" "名称=基础" in code page 936, with a stray 0xFF and a lone 0x80 (the euro sign).
  const std::string cp936Head = "[\xB2\xCE\xCA\xFD]\r\n\xC3\xFB\xB3\xC6=\xBB\xF9\xB4\xA1\r\nOdd=\xFF\x80" "A\r\n";
  const std::string utf8Body = "[参数]\n名称=基础\nKey=1\n";
  const Case cases[] = {
      {"code page 936", cp936Head + "Key=1\r\n", cp936Head + "Key=\xD6\xD0\r\n"},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + utf8Body, "\xEF\xBB\xBF[参数]\n名称=基础\nKey=中\n"},
      {"UTF-8", utf8Body, "[参数]\n名称=基础\nKey=中\n"},
      {"UTF-16LE", "\xFF\xFE" + Utf16Bytes(utf8Body, true), "\xFF\xFE" + Utf16Bytes("[参数]\n名称=基础\nKey=中\n", true)},
      {"UTF-16BE", "\xFE\xFF" + Utf16Bytes(utf8Body, false), "\xFE\xFF" + Utf16Bytes("[参数]\n名称=基础\nKey=中\n", false)},
  };
  for (const Case& c : cases) {
    TempDir t;
    t.write("a.ini", c.before);
    const std::wstring ini = t.win(L"a.ini");
    EXPECT_TRUE(WritePrivateProfileStringW(L"参数", L"Key", L"中", ini.c_str())) << c.what;
    EXPECT_EQ(t.read("a.ini"), c.after) << c.what;
    wchar_t buf[32];
    GetPrivateProfileStringW(L"参数", L"名称", L"", buf, 32, ini.c_str());
    EXPECT_STREQ(buf, L"基础") << c.what;
  }
  // A value the code page lacks is refused and the file is left as it was.
  TempDir t;
  t.write("a.ini", cp936Head);
  EXPECT_FALSE(WritePrivateProfileStringW(L"参数", L"Key", L"\U0001F600", t.win(L"a.ini").c_str()));
  EXPECT_EQ(t.read("a.ini"), cp936Head);
  // The key line itself holds a byte the code page cannot give back: refused too.
  t.write("b.ini", "[S]\r\nK\xFF=1\r\n");
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"K\uFFFD", L"2", t.win(L"b.ini").c_str()));
  EXPECT_EQ(t.read("b.ini"), "[S]\r\nK\xFF=1\r\n");
}

// A code-page file whose only bytes UTF-8 refuses go with the write would read back as UTF-8:
// "值" is D6 B5 in code page 936, a valid UTF-8 pair for U+05B5. It is written in UTF-8, so the
// new value and the untouched "Name=值" read back as they were.
TEST(Profile, CodePageFileThatWouldReadAsUtf8IsWrittenInUtf8) {
  const std::string before = "[S]\r\nName=\xD6\xB5\r\nKey=\x9C\r\xE6\xFF\r\n";
  struct Case {
    const wchar_t* value;
    std::string after;
  };
  for (const Case& c : {Case{L"值=1", "[S]\r\nName=值\r\nKey=值=1\r\n"}, Case{nullptr, "[S]\r\nName=值\r\n"}}) {
    TempDir t;
    t.write("a.ini", before);
    const std::wstring ini = t.win(L"a.ini");
    wchar_t buf[32];
    GetPrivateProfileStringW(L"S", L"Name", L"", buf, 32, ini.c_str());
    ASSERT_STREQ(buf, L"值");
    EXPECT_TRUE(WritePrivateProfileStringW(L"S", L"Key", c.value, ini.c_str()));
    EXPECT_EQ(t.read("a.ini"), c.after);
    GetPrivateProfileStringW(L"S", L"Name", L"", buf, 32, ini.c_str());
    EXPECT_STREQ(buf, L"值");
    GetPrivateProfileStringW(L"S", L"Key", L"-", buf, 32, ini.c_str());
    EXPECT_STREQ(buf, c.value ? c.value : L"-");
  }
}

// Entries written together leave the bytes the same writes one after another leave, from any file:
// missing, with comments, in a code page that turns to UTF-8 on the way, in UTF-16, without a last
// line end, with an entry the encoding refuses in the middle.
TEST(Profile, EntriesWrittenTogetherGiveTheBytesOfWritesInTurn) {
  const std::string cp936ToUtf8 = "[S]\r\nName=\xD6\xB5\r\nKey=\x9C\r\xE6\xFF\r\n";
  struct Case {
    const char* what;
    const char* before;  // null: no file
    std::string bytes;
    std::vector<ProfileEntry> entries;
  };
  const std::vector<Case> cases = {
      {"status keys into a missing file", nullptr, "",
       {{L"Version", L"Version", L"20191230"}, {L"ModelChange", L"Flag", L"0"}, {L"ModelChange", L"MeshOk", L"1"},
        {L"ModelChange", L"CalculateOK", L"0"}}},
      {"comments, a key and a section deleted", "", "; status\r\n[Version]\r\nVersion=1\r\n\r\n[Old]\r\nA = 1 ; kept\r\n",
       {{L"version", L"VERSION", L"2"}, {L"Old", L"A", nullptr}, {L"New", L"K", L"v"}, {nullptr, nullptr, nullptr},
        {L"Old", nullptr, nullptr}, {L"New", L"Missing", nullptr}}},
      {"code page turning to UTF-8", "", cp936ToUtf8, {{L"S", L"Key", L"值=1"}, {L"S", L"New", L"中"}}},
      {"UTF-16LE", "", "\xFF\xFE" + Utf16Bytes("[参数]\n名称=基础", true), {{L"参数", L"Key", L"中"}, {L"参数", L"名称", L"桩"}}},
      {"refused in the middle", "", "[\xB2\xCE\xCA\xFD]\r\nOdd=\xFF\x80\r\n",
       {{L"S", L"A", L"1"}, {L"S", L"B", L"\U0001F600"}, {L"S", L"C", L"3"}}},
  };
  for (const Case& c : cases) {
    TempDir t;
    if (c.before != nullptr) {
      t.write("turn.ini", c.bytes);
      t.write("together.ini", c.bytes);
    }
    bool allWritten = true;
    for (const ProfileEntry& e : c.entries)
      allWritten = WritePrivateProfileStringW(e.section, e.key, e.value, t.win(L"turn.ini").c_str()) && allWritten;
    EXPECT_EQ(WritePrivateProfileEntriesW(c.entries.data(), c.entries.size(), t.win(L"together.ini").c_str()) != 0,
              allWritten)
        << c.what;
    EXPECT_EQ(t.read("together.ini"), t.read("turn.ini")) << c.what;
  }
  // The status keys by hand.
  TempDir t;
  const ProfileEntry status[] = {{L"Version", L"Version", L"20191230"}, {L"ModelChange", L"Flag", L"0"},
                                 {L"ModelChange", L"MeshOk", L"1"}, {L"ModelChange", L"CalculateOK", L"1"}};
  EXPECT_TRUE(WritePrivateProfileEntriesW(status, 4, t.win(L"dravo.ini").c_str()));
  EXPECT_EQ(t.read("dravo.ini"), "[Version]\r\nVersion=20191230\r\n[ModelChange]\r\nFlag=0\r\nMeshOk=1\r\nCalculateOK=1\r\n");
}
