/*
 * Checks the exact bytes CArchive writes and reads for strings, counts, scalars, collections and
 * objects, and the runtime class registry that object loading depends on. Most tests hand a lambda
 * to the TempFolder of the fixture: Store returns the bytes a storing archive produced, Load runs
 * the lambda on an archive over given bytes. The expected bytes are spelled out by hand, so an
 * error made alike in writing and reading still shows. Failures arrive as thrown CArchiveException
 * pointers; a handler copies the cause first and then releases the object with Delete.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"

namespace c_archive_test {

namespace {

using Bytes = std::vector<BYTE>;

// Splits each unit low byte first, so L'A' (0x0041) becomes 41 00. Only bits 0 to 15 survive the
// two casts, so the text must stay within U+FFFF, and it ends at the first zero unit.
Bytes Utf16(const wchar_t* s) {
  Bytes b;
  for (const wchar_t* p = s; *p; ++p) {
    b.push_back(static_cast<BYTE>(*p & 0xFF));
    b.push_back(static_cast<BYTE>(*p >> 8));
  }
  return b;
}

// Takes the first operand by value, so the caller's vector is left as it was and a braced byte
// list can be passed directly.
Bytes Cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

/// Small serialisable class with a schema of 1.
class CTestPoint : public CObject {
  DECLARE_SERIAL(CTestPoint)
 public:
  int x = 0;
  // Not owned: no destructor deletes it, so it may point at the object itself or at one on the
  // stack.
  CTestPoint* link = nullptr;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << x;
      ar << link;
    } else {
      // Loading must take the fields in the order they were stored, x and then link, because
      // nothing in the stream names them.
      ar >> x;
      CObject* p = nullptr;
      ar >> p;
      // The stream is expected to hold a CTestPoint or null here; static_cast does not check the
      // kind.
      link = static_cast<CTestPoint*>(p);
    }
  }
};
// This schema number is the 01 00 that follows the FF FF new-class tag in the byte tables below.
IMPLEMENT_SERIAL(CTestPoint, CObject, 1)

/// Counts its live instances; reads an int and a linked object.
class CTestCounted : public CObject {
  DECLARE_SERIAL(CTestCounted)
 public:
  // Raised by the constructor and lowered by the destructor, so a value above zero after a failed
  // load means an object was leaked.
  static int live;
  CTestCounted() { ++live; }
  ~CTestCounted() override { --live; }
  // Has no storing branch, so it is meant for loading archives alone. If the second read throws, p
  // is still null and nothing is left behind by this method.
  void Serialize(CArchive& ar) override {
    int v = 0;
    ar >> v;
    CObject* p = nullptr;
    ar >> p;
    delete p;
  }
};
int CTestCounted::live = 0;
IMPLEMENT_SERIAL(CTestCounted, CObject, 1)

class CTestOther : public CObject {
  // Unrelated to CTestPoint except through CObject, which makes it the wrong kind to ask for when
  // a point is in the stream.
  DECLARE_SERIAL(CTestOther)
};
IMPLEMENT_SERIAL(CTestOther, CObject, 1)

/// Not serialisable, only creatable by name.
class CTestShape : public CObject {
  DECLARE_DYNCREATE(CTestShape)
};
IMPLEMENT_DYNCREATE(CTestShape, CObject)

class CTestCircle : public CTestShape {
  DECLARE_DYNCREATE(CTestCircle)
};
IMPLEMENT_DYNCREATE(CTestCircle, CTestShape)

class ArchiveTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so tests do not share a folder.
  TempFolder tmp;
};

TEST_F(ArchiveTest, WideStringsCarryTagAndEscalatingLength) {
  std::wstring s300(300, L'a');
  struct Case {
    std::wstring text;
    Bytes want;
  };
  // FF FE FF marks wide text, then comes the length in units, not bytes: four for the second case,
  // whose first unit U+533A is stored as 3A 53. A length of 300 does not fit the single byte, so
  // FF escapes to a 16-bit length, 2C 01 (0x012C).
  const Case cases[] = {
      {L"", {0xFF, 0xFE, 0xFF, 0x00}},
      {L"区域-1", {0xFF, 0xFE, 0xFF, 0x04, 0x3A, 0x53, 0xDF, 0x57, 0x2D, 0x00, 0x31, 0x00}},
      {s300, Cat({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}, Utf16(s300.c_str()))},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tmp.Store([&](CArchive& ar) { ar << CString(c.text); }), c.want);
    CString back;
    tmp.Load(c.want, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(back.str(), c.text);
  }
}

TEST_F(ArchiveTest, UntaggedNarrowStringsReadAsCodePage936) {
  CString back;
  // Without the FF FE FF tag, 04 counts single bytes: C7 F8 and D3 F2 are two double-byte
  // characters, so four stored bytes give a string of two.
  tmp.Load({0x04, 0xC7, 0xF8, 0xD3, 0xF2}, [&](CArchive& ar) { ar >> back; });
  EXPECT_EQ(back, CString(L"区域"));
  // 16-bit escape without the wide tag: still single-byte text.
  tmp.Load({0xFF, 0x02, 0x00, 'o', 'k'}, [&](CArchive& ar) { ar >> back; });
  EXPECT_EQ(back, CString(L"ok"));
}

TEST_F(ArchiveTest, CountsAndScalarsAreLittleEndian) {
  struct Case {
    DWORD_PTR count;
    Bytes want;
  };
  // A count takes 16 bits unless it reaches 0xFFFF, which is itself the escape to 32 bits;
  // FFFFFFFF there escapes again to 64 bits. So 0xFFFE needs two bytes and 0xFFFF six, while 70000
  // (0x11170) is written as FF FF 70 11 01 00.
  const Case cases[] = {
      {0, {0x00, 0x00}},
      {0xFFFE, {0xFE, 0xFF}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
      {0x100000000ULL, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tmp.Store([&](CArchive& ar) { ar.WriteCount(c.count); }), c.want);
    DWORD_PTR back = 0;
    tmp.Load(c.want, [&](CArchive& ar) { back = ar.ReadCount(); });
    EXPECT_EQ(back, c.count);
  }

  // The static type of each operand selects the width: the short -2 takes two bytes, the plain int
  // -2 four, the bool one. The eight values add up to 30 bytes with no padding between them.
  const Bytes scalars = tmp.Store([](CArchive& ar) {
    ar << static_cast<BYTE>(0x12) << static_cast<WORD>(0x3456) << static_cast<short>(-2) << -2 << 1.0f << -2.0
       << static_cast<LONGLONG>(-1) << true;
  });
  const Bytes want = {0x12, 0x56, 0x34, 0xFE, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F,
                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                      0xFF, 0xFF, 0xFF, 0x01};
  EXPECT_EQ(scalars, want);
}

TEST_F(ArchiveTest, ArraysAndIntMapsAreCountPlusElements) {
  CArray<int, int> a;
  a.Add(3);
  a.Add(7);
  const Bytes arrayBytes = {0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00};
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { a.Serialize(ar); }), arrayBytes);
  CArray<int, int> b;
  // An element is already present so that the size of 2 after loading proves that the old contents
  // are replaced, not extended.
  b.Add(99);
  tmp.Load(arrayBytes, [&](CArchive& ar) { b.Serialize(ar); });
  ASSERT_EQ(b.GetSize(), 2);
  EXPECT_EQ(b[0], 3);
  EXPECT_EQ(b[1], 7);

  // Keys 1 and 2 fall in buckets 11 and 5 of 17 (16807·k mod 17), so 2 is written first.
  CMap<int, int, float, float> m;
  m.SetAt(1, 1.0f);
  m.SetAt(2, 2.0f);
  const Bytes mapBytes = {0x02, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40,
                          0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F};
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { m.Serialize(ar); }), mapBytes);
  CMap<int, int, float, float> m2;
  tmp.Load(mapBytes, [&](CArchive& ar) { m2.Serialize(ar); });
  float v = 0;
  EXPECT_EQ(m2.GetCount(), 2);
  EXPECT_TRUE(m2.Lookup(1, v) && v == 1.0f);
  EXPECT_TRUE(m2.Lookup(2, v) && v == 2.0f);

  CStringArray s;
  s.Add(L"A");
  // The element count comes first as 01 00, then each string in the same tagged form as a string
  // stored alone.
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { s.Serialize(ar); }), (Bytes{0x01, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 0x41, 0x00}));
}

TEST_F(ArchiveTest, EarlyEndRaisesEndOfFile) {
  // Paired with inputs by index. An int finds three bytes of four; a string claims four units but
  // has two; the last reader gets its first count from 01 00 and must fail on the second, with no
  // bytes left.
  const std::vector<std::function<void(CArchive&)>> readers = {
      [](CArchive& ar) { int v; ar >> v; },
      [](CArchive& ar) { CString s; ar >> s; },           // length 4, two units present
      [](CArchive& ar) { DWORD_PTR n = ar.ReadCount(); (void)n; ar.ReadCount(); ar.ReadCount(); },
  };
  const std::vector<Bytes> inputs = {{0x01, 0x02, 0x03}, {0xFF, 0xFE, 0xFF, 0x04, 0x41, 0x00, 0x42, 0x00}, {0x01, 0x00}};
  for (std::size_t i = 0; i < readers.size(); ++i) {
    // Stays at -1 when nothing is thrown, so a load that wrongly succeeds fails the comparison
    // below.
    int cause = -1;
    try {
      tmp.Load(inputs[i], readers[i]);
    } catch (CArchiveException* e) {
      cause = e->m_cause;
      e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::endOfFile) << "case " << i;
  }
}

// A stored count larger than the rest of the file can hold is refused before anything is
// allocated, for every collection; sizes of plain elements are taken in 64 bits.
TEST_F(ArchiveTest, CountsBeyondTheFileAreRefused) {
  // FF FF escapes to the 32-bit count FF FF FF 7F, leaving one byte, far too few for any of the
  // element types tried with it.
  const Bytes count7FFFFFFF = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00};                    // 7 bytes
  // Two escapes lead to the 64-bit count 0x20000000. Multiplied by 8 this is 2^32, which would
  // wrap to 0 in 32 bits and appear to fit.
  const Bytes count2e31 = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x20, 0, 0, 0, 0};  // 14 bytes: 2^29 doubles, 2^32 bytes
  // Two doubles need 16 bytes. The first one is complete, yet the load must still be refused,
  // because the whole claim is checked and not just the next element.
  const Bytes twoDoublesShort = {0x02, 0x00, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0};          // 2 claimed, 10 bytes left
  struct Case {
    const char* what;
    Bytes bytes;
    std::function<void(CArchive&)> read;
  };
  // In the string case the length escapes twice after the wide tag: FF for the byte, FF FF for the
  // word, then 00 00 00 80, which is 2^31.
  const std::vector<Case> cases = {
      {"int array", count7FFFFFFF, [](CArchive& ar) { CArray<int, int> a; a.Serialize(ar); }},
      {"double array, count * 8 past 32 bits", count2e31, [](CArchive& ar) { CArray<double, double> a; a.Serialize(ar); }},
      {"double array, short", twoDoublesShort, [](CArchive& ar) { CArray<double, double> a; a.Serialize(ar); }},
      {"string array", count7FFFFFFF, [](CArchive& ar) { CStringArray a; a.Serialize(ar); }},
      {"object array", count7FFFFFFF, [](CArchive& ar) { CObArray a; a.Serialize(ar); }},
      {"int list", count7FFFFFFF, [](CArchive& ar) { CList<int, int> l; l.Serialize(ar); }},
      {"int map", count7FFFFFFF, [](CArchive& ar) { CMap<int, int, int, int> m; m.Serialize(ar); }},
      {"string of 2^31 units", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80},
       [](CArchive& ar) { CString s; ar >> s; }},
  };
  for (const Case& c : cases) {
    int cause = -1;
    try {
      tmp.Load(c.bytes, c.read);
    } catch (CArchiveException* e) {
      cause = e->m_cause;
      e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::endOfFile) << c.what;
  }
  // A count that the file does hold still loads.
  CArray<double, double> a;
  // One double needs exactly the 8 bytes that remain after the count, so the check must refuse
  // only what exceeds the rest, not what equals it.
  tmp.Load({0x01, 0x00, 0, 0, 0, 0, 0, 0, 0xF4, 0x3F}, [&](CArchive& ar) { a.Serialize(ar); });
  ASSERT_EQ(a.GetSize(), 1);
  EXPECT_EQ(a[0], 1.25);
}

// What is left to load is counted down through every way a load reads: a filled buffer, a read
// straight from the file, unread bytes given back by Flush, and a short read at the end. File of
// 10000 bytes, buffer 4096: an int takes 4 (left 9996); Flush gives the other 4092 back; 4096 bytes
// come straight (5900); a byte fills the buffer again (5899); 8000 asked get the 5899 there are (0).
TEST_F(ArchiveTest, BytesLeftFollowEveryRead) {
  Bytes bytes(10000);
  // The pattern lets a byte's value tell its offset modulo 256, since 7 is odd; a read from a
  // wrong position therefore rarely goes unnoticed.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<BYTE>(i * 7);
  std::vector<ULONGLONG> left;
  UINT last = 0;
  BYTE tail = 0;
  tmp.Load(bytes, [&](CArchive& ar) {
    left.push_back(ar.GetBytesLeft());
    int v = 0;
    ar >> v;
    left.push_back(ar.GetBytesLeft());
    // Bytes buffered but not consumed are handed back, so the amount left has to stay at 9996 and
    // the next read has to continue at offset 4.
    ar.Flush();
    left.push_back(ar.GetBytesLeft());
    Bytes block(8000);
    ar.Read(block.data(), 4096);
    left.push_back(ar.GetBytesLeft());
    BYTE b = 0;
    ar >> b;
    left.push_back(ar.GetBytesLeft());
    // The short read is reported by the return value, not by an exception. Its last byte,
    // block[5898], must be byte 9999 of the file: 69993 modulo 256, or 105.
    last = ar.Read(block.data(), 8000);
    tail = block[last - 1];
    left.push_back(ar.GetBytesLeft());
    // With nothing left, zero elements still fit and one does not. The exception is caught inside
    // the lambda, so Load itself ends normally.
    ar.CheckCount(0, 1);
    int cause = -1;
    try {
      ar.CheckCount(1, 1);
    } catch (CArchiveException* e) {
      cause = e->m_cause;
      e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::endOfFile);
  });
  EXPECT_EQ(left, (std::vector<ULONGLONG>{10000, 9996, 9996, 5900, 5899, 0}));
  EXPECT_EQ(last, 5899u);
  EXPECT_EQ(tail, static_cast<BYTE>(9999 * 7));
}

// An object whose own Serialize fails is freed before the exception leaves ReadObject.
TEST_F(ArchiveTest, ObjectThatFailsToLoadIsFreed) {
  // A new-class tag, schema 1 and a name length of 12, followed by the name, lead the load into
  // CTestCounted::Serialize.
  Bytes bytes = {0xFF, 0xFF, 0x01, 0x00, 0x0C, 0x00};
  for (char c : std::string("CTestCounted")) bytes.push_back(static_cast<BYTE>(c));
  // Serialize reads the int 7 and then needs a two-byte tag, of which one byte exists. The failure
  // thus falls after the object was constructed.
  bytes = Cat(bytes, {0x07, 0x00, 0x00, 0x00, 0x01});  // the int, then half a tag
  CTestCounted::live = 0;
  int cause = -1;
  try {
    // When ReadObject throws, this delete never receives a pointer, so the caller has no means of
    // freeing the partly loaded object.
    tmp.Load(bytes, [](CArchive& ar) { delete ar.ReadObject(nullptr); });
  } catch (CArchiveException* e) {
    cause = e->m_cause;
    e->Delete();
  }
  EXPECT_EQ(cause, CArchiveException::endOfFile);
  EXPECT_EQ(CTestCounted::live, 0);
}

TEST_F(ArchiveTest, WritesGoOutInBuffersOf4096Bytes) {
  CFile f(tmp.Path(L"buffered.bin"), CFile::modeCreate | CFile::modeWrite);
  // Declared after f and therefore destroyed before it, while the file it writes to still exists.
  CArchive ar(&f, CArchive::store);
  // One byte short of the buffer, so nothing has reached the file yet. The next byte makes 4096
  // and the full buffer goes out at once; the one after that waits for Flush.
  std::vector<BYTE> block(4095, 0xAB);
  ar.Write(block.data(), 4095);
  EXPECT_EQ(f.GetLength(), 0u);
  ar << static_cast<BYTE>(1);
  EXPECT_EQ(f.GetLength(), 4096u);
  ar << static_cast<BYTE>(2);
  ar.Flush();
  EXPECT_EQ(f.GetLength(), 4097u);
}

TEST_F(ArchiveTest, ObjectsCarryClassTagsAndBackReferences) {
  CTestPoint a, b;
  a.x = 5;
  a.link = &a;  // refers to itself: written as a back-reference
  b.x = 6;
  // The fields of a are written just once; the second time a two-byte index stands for it. The
  // cast on nullptr selects the object pointer overload.
  const Bytes bytes = tmp.Store([&](CArchive& ar) { ar << &a << &a << static_cast<CObject*>(nullptr) << &b; });
  Bytes want = {0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00};  // new class, schema 1, name length 10
  for (char c : std::string("CTestPoint")) want.push_back(static_cast<BYTE>(c));
  want = Cat(want, {0x05, 0x00, 0x00, 0x00, 0x02, 0x00,   // a.x, a.link = object 2 (class is 1)
                    0x02, 0x00,                           // a again
                    0x00, 0x00,                           // null
                    0x01, 0x80,                           // known class 1
                    0x06, 0x00, 0x00, 0x00, 0x00, 0x00});  // b.x, null link
  EXPECT_EQ(bytes, want);

  CTestPoint *p1 = nullptr, *p2 = nullptr, *p4 = nullptr;
  // Starts as a non-null dummy, so that finding null afterwards proves the load assigned it. It
  // must not be dereferenced.
  CObject* p3 = reinterpret_cast<CObject*>(1);
  UINT schema = 0;
  tmp.Load(bytes, [&](CArchive& ar) {
    ar >> p1 >> p2 >> p3 >> p4;
    schema = ar.GetObjectSchema();
  });
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1, p2);
  // This can only hold if an object is entered in the archive's table before its own Serialize
  // runs, since index 2 is looked up while object 2 is still loading.
  EXPECT_EQ(p1->link, p1);
  EXPECT_EQ(p1->x, 5);
  EXPECT_EQ(p3, nullptr);
  ASSERT_NE(p4, nullptr);
  EXPECT_EQ(p4->x, 6);
  EXPECT_EQ(schema, static_cast<UINT>(-1));  // consumed while loading
  // p1, p2 and p1->link are one object, so it is deleted through one of them only.
  delete p1;
  delete p4;
}

TEST_F(ArchiveTest, UnknownClassOrWrongKindIsABadClass) {
  Bytes unknown = {0xFF, 0xFF, 0x01, 0x00, 0x03, 0x00, 'Z', 'z', 'z'};
  Bytes point = {0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00};
  for (char c : std::string("CTestPoint")) point.push_back(static_cast<BYTE>(c));
  // Completes a valid point with x = 1 and a null link, leaving the requested kind as the only
  // reason to refuse it.
  point = Cat(point, {0x01, 0, 0, 0, 0, 0});
  struct Case {
    Bytes bytes;
    const CRuntimeClass* wanted;
  };
  // A null class asks for no particular kind, so the first case has to fail on the name lookup;
  // the second finds its class and fails on the kind.
  const Case cases[] = {{unknown, nullptr}, {point, RUNTIME_CLASS(CTestOther)}};
  int badClass = 0;
  for (const auto& c : cases) {
    try {
      tmp.Load(c.bytes, [&](CArchive& ar) { delete ar.ReadObject(c.wanted); });
    } catch (CArchiveException* e) {
      // The comparison adds 1 only for the expected cause, so the total of 2 needs both cases to
      // fail in the right way.
      badClass += e->m_cause == CArchiveException::badClass;
      e->Delete();
    }
  }
  EXPECT_EQ(badClass, 2);
}

TEST(RuntimeClass, KindsAndCreationByName) {
  CTestCircle c;
  EXPECT_TRUE(c.IsKindOf(RUNTIME_CLASS(CTestShape)));
  EXPECT_TRUE(c.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(c.IsKindOf(RUNTIME_CLASS(CTestPoint)));
  // Creatable by name is not enough to be serialisable; that takes the SERIAL macros.
  EXPECT_FALSE(c.IsSerializable());
  EXPECT_EQ(CRuntimeClass::FromName("CTestCircle"), RUNTIME_CLASS(CTestCircle));
  EXPECT_EQ(CRuntimeClass::FromName(L"CTestPoint"), RUNTIME_CLASS(CTestPoint));
  EXPECT_EQ(CRuntimeClass::FromName("CTestNothing"), nullptr);
  CObject* made = CRuntimeClass::CreateObject(L"CTestCircle");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CTestCircle));
  // The downcast goes by the runtime class: null for an unrelated class, the same pointer for a
  // base.
  EXPECT_EQ(DYNAMIC_DOWNCAST(CTestPoint, made), nullptr);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CTestShape, made), made);
  delete made;
}

TEST(RuntimeClass, RegistrationEndsWithItsModule) {
  // Must outlive init, because the registry hands out the address of this very structure.
  CRuntimeClass temp = {"CTestUnloaded", 8, 1, nullptr, RUNTIME_CLASS(CObject), nullptr};
  {
    classlib::ClassInit init(&temp);
    EXPECT_EQ(CRuntimeClass::FromName("CTestUnloaded"), &temp);
  }
  // The inner block has ended, so the destructor of init has taken the entry out again.
  EXPECT_EQ(CRuntimeClass::FromName("CTestUnloaded"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CTestPoint"), RUNTIME_CLASS(CTestPoint));  // the rest stays
}

}  // namespace c_archive_test
