/*
 * Writes small files through JcAuditFile and reads them back, comparing the raw bytes as well as
 * the values, so the layout on disk is fixed too. The path is set first, then one open call, then
 * reads or writes in file order, with Close after writing. Items carry no type tag, so the reads
 * must repeat the order of the writes. A failed read returns false and leaves its destination as
 * it was.
 */
#include "AuditFixture.h"
#include "JcAuditFile.h"

#include <gtest/gtest.h>

namespace {

std::string PathIn(const AuditProject& p, const char* name) {
  return WideToUtf8(ToWindowsPath((p.AuditDir() / name).string()));
}

}  // namespace

TEST(JcAuditFile, WideTextsAreCodePage936PaddedToTwiceTheirLength) {
  AuditProject p;
  JcAuditFile f;
  f.SetPath(PathIn(p, "t.dat"));
  ASSERT_TRUE(f.OpenWrite());
  // The length prefix of a wide text is twice its character count, not the bytes used: two Chinese
  // characters fill their 4 bytes, while "001" is prefixed 6 and gets three zero bytes after its
  // digits.
  f.WriteWide(L"独基");
  f.WriteWide(L"001");
  f.WriteWide(L"");
  f.WriteNarrow("筏板厚度 = 350.0");
  ASSERT_TRUE(f.Close());
  // 独 = B6 C0, 基 = BB F9 in GBK; 筏 = B7 A4, 板 = B0 E5.
  const std::string expected = LE<int64_t>(4) + "\xB6\xC0\xBB\xF9" + LE<int64_t>(6) + std::string("001\0\0\0", 6) +
                               LE<int64_t>(0) + LE<int64_t>(16) + "\xB7\xA4\xB0\xE5\xBA\xF1\xB6\xC8 = 350.0";
  EXPECT_EQ(p.Bytes("t.dat"), expected);

  ASSERT_TRUE(f.OpenRead());
  std::wstring a = L"x", b, c = L"x";
  std::string n;
  EXPECT_TRUE(f.ReadWide(a));
  EXPECT_TRUE(f.ReadWide(b));
  EXPECT_TRUE(f.ReadWide(c));
  EXPECT_TRUE(f.ReadNarrow(n));
  EXPECT_EQ(a, L"独基");
  EXPECT_EQ(b, L"001");
  EXPECT_EQ(c, L"");
  EXPECT_EQ(n, "筏板厚度 = 350.0");
  // Nothing left: the destination keeps its value.
  int32_t v = 7;
  EXPECT_FALSE(f.ReadInt32(v));
  EXPECT_EQ(v, 7);
}

TEST(JcAuditFile, CountsAreDigitsAndTwoZeroCountsReadAsOne) {
  AuditProject p;
  JcAuditFile f;
  f.SetPath(PathIn(p, "c.dat"));
  std::map<int32_t, bool> big;
  // A count has no terminator, so the byte after it must not be an ASCII digit. Key 1 starts with
  // byte 01, which ends "909".
  for (int i = 1; i <= 909; ++i) big[i] = true;
  ASSERT_TRUE(f.OpenWrite());
  f.WriteMap(big);
  f.WriteCount(0);
  f.WriteCount(0);
  f.WriteInt64(5);
  ASSERT_TRUE(f.Close());
  const std::string bytes = p.Bytes("c.dat");
  EXPECT_EQ(bytes.substr(0, 3), "909");
  // Three digits, 909 entries of a 4-byte key and a 1-byte flag, two count digits and the 8-byte
  // integer: 4558 bytes.
  EXPECT_EQ(bytes.size(), 3u + 909u * 5u + 2u + 8u);

  ASSERT_TRUE(f.OpenRead());
  std::map<int32_t, bool> back;
  ASSERT_TRUE(f.ReadMap(back));
  EXPECT_EQ(back, big);
  int64_t c = -1, d = -1;
  EXPECT_TRUE(f.ReadCount(c));
  EXPECT_EQ(c, 0);  // "00" is one number
  EXPECT_FALSE(f.ReadCount(d));  // the next byte is the int64's low byte 5, not a digit
  EXPECT_EQ(d, -1);
  int64_t five = 0;
  EXPECT_TRUE(f.ReadInt64(five));
  EXPECT_EQ(five, 5);
}

TEST(JcAuditFile, LengthsBeyondTheFileFailWithoutReading) {
  AuditProject p;
  // A text claiming 2^40 bytes, a vector claiming a billion doubles.
  p.Write("bad.dat", LE<int64_t>(int64_t(1) << 40) + "ab");
  // A billion doubles need 8e9 bytes and only 8 follow, so the count has to be checked against the
  // file before the vector is resized.
  p.Write("vec.dat", "1000000000" + LE<int64_t>(0));
  JcAuditFile f;
  f.SetPath(PathIn(p, "bad.dat"));
  ASSERT_TRUE(f.OpenRead());
  std::string s = "kept";
  EXPECT_FALSE(f.ReadNarrow(s));
  EXPECT_EQ(s, "kept");
  f.SetPath(PathIn(p, "vec.dat"));
  ASSERT_TRUE(f.OpenRead());
  std::vector<double> v(2, 1.5);
  EXPECT_FALSE(f.ReadVector(v));
  EXPECT_EQ(v.size(), 2u);
}

TEST(JcAuditFile, AFileThatCannotBeOpenedSkipsEveryCall) {
  AuditProject p;
  JcAuditFile f;
  // The directory in this path does not exist, so creating the file fails just as reading it does.
  f.SetPath(PathIn(p, "missing\\x.dat"));
  EXPECT_FALSE(f.OpenRead());
  int64_t s = 0;
  EXPECT_FALSE(f.ReadInt64(s));
  EXPECT_FALSE(f.OpenWrite());
  f.WriteStamp();
  EXPECT_FALSE(f.Close());
}
