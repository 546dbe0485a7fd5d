// Parameter model: id range, table independence and the parameter file's byte layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "model/JCParaModel.h"
#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "platform/winapi/TempDir.h"

namespace {

using Id = JCParaModel::E_JCPARA;
Id I(int id) { return static_cast<Id>(id); }

class JCParaModelFile : public ::testing::Test {
 protected:
  std::string Store(JCParaModel& m) {
    {
      CFile f(dir.win(L"p.jcpar").c_str(), CFile::modeCreate | CFile::modeWrite);
      CArchive ar(&f, CArchive::store);
      m.Serialize(ar);
      ar.Close();
    }
    return dir.read("p.jcpar");
  }
  // Loads the bytes; true when the archive raised.
  bool Load(const std::string& bytes, JCParaModel& m) {
    dir.write("q.jcpar", bytes);
    CFile f(dir.win(L"q.jcpar").c_str(), CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    try {
      m.Serialize(ar);
    } catch (CException* e) {
      e->Delete();
      return true;
    }
    return false;
  }
  static std::int32_t I32At(const std::string& s, std::size_t at) {
    std::int32_t v = 0;
    std::memcpy(&v, s.data() + at, 4);
    return v;
  }
  TempDir dir;
};

}  // namespace

TEST(JCParaModel, OnlyIdsOneTo2999AreReached) {
  JCParaModel m;
  for (int id : {0, 3000, -1}) {
    m.SetInt(I(id), 5);
    m.SetDouble(I(id), 2.5);
    m.SetBool(I(id), 1);
    m.SetString(I(id), L"x");
    EXPECT_EQ(m.GetInt(I(id)), 0) << id;
    EXPECT_EQ(m.GetDouble(I(id)), 0.0) << id;
    EXPECT_EQ(m.GetBool(I(id)), 0) << id;
    EXPECT_TRUE(m.GetString(I(id)).IsEmpty()) << id;
  }
  EXPECT_EQ(m.m_aInt[0], 0);  // entry 0 untouched
  m.SetString(I(2999), L"最后");
  EXPECT_EQ(m.GetString(I(2999)), CString(L"最后"));
  // The tables are independent.
  m.SetInt(I(601), 2);
  EXPECT_EQ(m.GetDouble(I(601)), 0.0);
  EXPECT_EQ(m.GetBool(I(601)), 0);
}

// 4 + 3000 × (4 + 8 + 4) bytes, then 4 bytes per empty string (0xFF, 0xFFFE, length 0).
TEST_F(JCParaModelFile, LayoutAndRoundTrip) {
  JCParaModel m;
  const std::string empty = Store(m);
  ASSERT_EQ(empty.size(), 4u + 12000u + 24000u + 12000u + 12000u);
  EXPECT_EQ(I32At(empty, 0), 20160301);
  EXPECT_EQ(empty.substr(48004, 4), std::string("\xFF\xFE\xFF\x00", 4));

  m.SetInt(I(1), 7);
  m.SetDouble(I(2), 1.25);
  m.SetBool(I(3), 1);
  m.SetString(I(9), CString(std::wstring(300, L'a').c_str()));
  const std::string bytes = Store(m);
  EXPECT_EQ(I32At(bytes, 4 + 4), 7);
  double d = 0;
  std::memcpy(&d, bytes.data() + 4 + 12000 + 2 * 8, 8);
  EXPECT_EQ(d, 1.25);
  EXPECT_EQ(I32At(bytes, 4 + 36000 + 3 * 4), 1);
  // String 9: tag, then 0xFF and a 16-bit length of 300.
  const std::size_t s9 = 48004 + 9 * 4;
  EXPECT_EQ(bytes.substr(s9, 6), std::string("\xFF\xFE\xFF\xFF\x2C\x01", 6));
  EXPECT_EQ(bytes.size(), empty.size() + 600 + 2);

  // Any stamp loads the same way; everything comes back.
  std::string other = bytes;
  other[0] = 1, other[1] = other[2] = other[3] = 0;
  JCParaModel back;
  EXPECT_FALSE(Load(other, back));
  EXPECT_EQ(back.GetInt(I(1)), 7);
  EXPECT_EQ(back.GetDouble(I(2)), 1.25);
  EXPECT_EQ(back.GetBool(I(3)), 1);
  EXPECT_EQ(back.GetString(I(9)).GetLength(), 300);
  EXPECT_EQ(Store(back), bytes);
}

TEST_F(JCParaModelFile, NarrowStringsAndShortFiles) {
  JCParaModel m;
  std::string bytes = Store(m);
  // A string without the wide tag holds single-byte characters.
  std::string narrow = bytes.substr(0, 48004) + std::string("\x02OK", 3) + bytes.substr(48008);
  JCParaModel a;
  EXPECT_FALSE(Load(narrow, a));
  EXPECT_EQ(a.GetString(I(0 + 1)), CString());  // entry 0 holds it, no accessor reaches it
  EXPECT_EQ(a.m_aString[0], CString(L"OK"));
  // A file that ends inside the doubles raises and leaves the model as it was: no int of the
  // file is taken over.
  m.SetInt(I(5), 42);
  bytes = Store(m);
  JCParaModel b;
  b.SetInt(I(5), 9);
  b.SetString(I(9), L"kept");
  EXPECT_TRUE(Load(bytes.substr(0, 4 + 12000 + 100), b));
  EXPECT_EQ(b.GetInt(I(5)), 9);
  // Cut inside the strings: still nothing taken over.
  EXPECT_TRUE(Load(bytes.substr(0, bytes.size() - 2), b));
  EXPECT_EQ(b.GetInt(I(5)), 9);
  EXPECT_EQ(b.GetString(I(9)), CString(L"kept"));
  // A string length beyond the end of the file is the same error.
  std::string longLen = bytes.substr(0, 48004 + 9 * 4) + std::string("\xFF\xFE\xFF\xFF\xFF\xFF\x00\x00\x00\x40", 10);
  EXPECT_TRUE(Load(longLen, b));
  EXPECT_EQ(b.GetInt(I(5)), 9);
}

// An untagged narrow string of a hand-made file holds code page 936 bytes.
TEST_F(JCParaModelFile, UntaggedStringReadsThroughCodePage936) {
  JCParaModel m;
  const std::string bytes = Store(m);
  // "基础" in GBK: BB F9 B4 A1; entry 1 starts 4 bytes after entry 0.
  const std::string gbk("\x04\xBB\xF9\xB4\xA1", 5);
  const std::string file = bytes.substr(0, 48008) + gbk + bytes.substr(48012);
  JCParaModel a;
  EXPECT_FALSE(Load(file, a));
  EXPECT_EQ(a.GetString(I(1)), CString(L"基础"));
}
