// Eurocode 2 and ACI section records of footings.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "classlib/CArchive.h"
#include "members/duji/CDuji.h"
#include "platform/classlib/TempFolder.h"

namespace {

// Checks the side names and the archived section records for Eurocode 2 and ACI, which a footing
// holds beside its ordinary section record. Sizes are compared first, then single fields after a
// reload. The Eurocode record is read by version, the ACI one has a single layout.
TEST(DujiSectCodes, SideNames) {
  // With axis 0 the sides are x+, x-, y+, y-; with axis 1 the bare letters alternate, so side 1 is
  // x- in one and y in the other. Sides outside 0 to 3 give an empty text.
  const struct {
    int side, axis;
    const wchar_t* text;
  } rows[] = {{0, 0, L"x+"}, {1, 0, L"x-"}, {2, 0, L"y+"}, {3, 0, L"y-"}, {0, 1, L"x"},
              {1, 1, L"y"},  {2, 1, L"x"},  {3, 1, L"y"},  {4, 0, L""},   {-1, 1, L""}};
  for (const auto& r : rows) EXPECT_STREQ(GetSideName(r.side, r.axis).GetString(), r.text) << r.side;
}

TEST(DujiSectCodes, AciTwoWayShearRecordIs200Bytes) {
  TempFolder tmp;
  CDujiSectUS s;
  s.m_nPunch = 1;
  s.m_Punch[0].dPcr[0] = 4200;
  s.m_Punch[0].fRatio = 2.5f;
  s.m_nShear = 1;
  s.m_Shear[0].fB = 1.5e6f;
  const auto bytes = tmp.Store([&](CArchive& ar) { s.Serialize(ar); });
  // 5 counts, 20 floats, then 4+4+8+4+5·(4+8+8)+9·8+4+4 = 200, then a shear record of 7 values.
  ASSERT_EQ(bytes.size(), 4u * 25 + 200 + 28);
  CDujiSectUS b;
  tmp.Load(bytes, [&](CArchive& ar) { b.Serialize(ar); });
  EXPECT_EQ(b.m_Punch[0].dPcr[0], 4200.0);
  EXPECT_EQ(b.m_Punch[0].fRatio, 2.5f);
  EXPECT_EQ(b.m_Shear[0].fB, 1.5e6f);
}

TEST(DujiSectCodes, Ec2BendingWidthFromTheNewestVersion) {
  TempFolder tmp;
  CDujiSectEU s;
  s.m_nSecY = 1;
  s.m_BendY[0] = DujiBendRec{50, 0, 1, 0, 2, 1500, 1200, 650, 800, 450};
  const auto bytes = tmp.Store([&](CArchive& ar) { s.Serialize(ar, 20140711); });
  ASSERT_EQ(bytes.size(), 4u * (26 + 10));
  // An older file has the same record without fB (the sixth value).
  std::vector<BYTE> old(bytes.begin(), bytes.end());
  // The record starts after 26 fixed slots, so this removes bytes 124 to 127.
  old.erase(old.begin() + 4 * (26 + 5), old.begin() + 4 * (26 + 6));
  CDujiSectEU b;
  b.m_BendY[0].fB = 7;
  tmp.Load(old, [&](CArchive& ar) { b.Serialize(ar, 20191229); });
  EXPECT_EQ(b.m_BendY[0].fB, 7.0f);
  EXPECT_EQ(b.m_BendY[0].fB0, 1200.0f);
  // Still read at 20191229, whereas CDujiSect has no fAsMin at that version; the two gates differ.
  EXPECT_EQ(b.m_BendY[0].fAsMin, 450.0f);
  CDujiSectEU c;
  tmp.Load(bytes, [&](CArchive& ar) { c.Serialize(ar, 20191230); });
  EXPECT_EQ(c.m_BendY[0].fB, 1500.0f);
}

TEST(DujiSectCodes, Ec2FivePunchFacesFitAndASixthIsRefused) {
  TempFolder tmp;
  CDujiSectEU s;
  s.Initialize();
  EXPECT_EQ(s.m_PunchFace[4].nComb, 0);
  EXPECT_EQ(s.m_PunchFace[4].fRatio, 50.0f);
  EXPECT_EQ(s.m_BendX[9].fB, FLT_MAX);
  EXPECT_EQ(s.m_Shear[19].fRatio, 50.0f);
  s.m_nPunchFace = 5;
  s.m_PunchFace[4].dU0 = 2400;
  const auto bytes = tmp.Store([&](CArchive& ar) { s.Serialize(ar, kDujiVerNewest); });
  // 104 fixed bytes and five faces of 60 bytes make 404.
  ASSERT_EQ(bytes.size(), 4u * 26 + 5 * (4 + 4 + 6 * 8 + 4));
  CDujiSectEU b;
  tmp.Load(bytes, [&](CArchive& ar) { b.Serialize(ar, kDujiVerNewest); });
  EXPECT_EQ(b.m_PunchFace[4].dU0, 2400.0);
  std::vector<BYTE> bad = bytes;
  const std::int32_t six = 6;
  // Byte 16 is the fifth count, the number of punching faces.
  std::memcpy(bad.data() + 16, &six, 4);
  CDujiSectEU c;
  ExpectInvalidArg([&] { tmp.Load(bad, [&](CArchive& ar) { c.Serialize(ar, kDujiVerNewest); }); });
  EXPECT_EQ(c.m_nPunchFace, 0);
}

TEST(DujiSectCodes, FootingWritesTheRecordsOfItsEdition) {
  TempFolder tmp;
  CDuji cn, eu, us;
  // Setting the pointer is what adds the record. It comes on top of the base size, and being empty
  // it adds its fixed slots alone: 104 bytes here, 100 for ACI.
  eu.m_pSectEU = new CDujiSectEU();
  us.m_pSectUS = new CDujiSectUS();
  const size_t base = tmp.Store([&](CArchive& ar) { cn.Serialize(ar, kDujiVerNewest); }).size();
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { eu.Serialize(ar, kDujiVerNewest); }).size(), base + 4 * 26);
  EXPECT_EQ(tmp.Store([&](CArchive& ar) { us.Serialize(ar, kDujiVerNewest); }).size(), base + 4 * 25);
}

}  // namespace
