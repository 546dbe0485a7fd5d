// Soil-cover definitions and slab groups: archive record, names, copies and override bits.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

#include "datamodel/ArchiveBytes.h"
#include "fea/JCSlabGroup.h"
#include "fea/JCSoilGDef.h"

// The record is 16 bytes: id and position as four-byte integers, then the value as an eight-byte
// double. Load answers false on success, so the assertion below passes only when the whole record
// was read.
TEST(JCSoilGDef, ArchiveRecordAndPositionName) {
  JCSoilGDef d;
  d.m_nID = 3;
  d.m_nPosition = 0;
  d.m_dValue = 18.5;
  ArchiveBytes io;
  std::string bytes = io.Store(d);
  EXPECT_EQ(bytes, ArchiveBytes::I32(3) + ArchiveBytes::I32(0) + ArchiveBytes::F64(18.5));
  JCSoilGDef back;
  ASSERT_FALSE(io.Load(bytes, back));
  EXPECT_EQ(back.m_nID, 3);
  EXPECT_EQ(back.m_nPosition, 0);
  EXPECT_EQ(back.m_dValue, 18.5);
  // Fifteen bytes cut the last byte off the double, and Load must report that with true.
  EXPECT_TRUE(io.Load(bytes.substr(0, 15), back));

  CString s = L"keep";
  // Only position 0 gives the first name. The samples 1, 2 and -1 all give the second, so a number
  // outside 0 and 1 is not an error.
  const std::pair<int, const wchar_t*> names[] = {{0, L"室外"}, {1, L"室内"}, {2, L"室内"}, {-1, L"室内"}};
  for (auto [pos, name] : names) {
    d.m_nPosition = pos;
    d.GetPositionBuf(s);
    EXPECT_STREQ(s.GetString(), name) << pos;
  }
}

TEST(JCSoilGDef, AssignmentChangesNothingCopyCopies) {
  JCSoilGDef a;
  a.m_nID = 4;
  a.m_dValue = 20;
  JCSoilGDef b;
  // b keeps its constructor values, id -1 and value 0; code that needs a real duplicate has to
  // call clone().
  b = a;
  EXPECT_EQ(b.m_nID, -1);
  EXPECT_EQ(b.m_dValue, 0);
  std::unique_ptr<JCSoilGDef> c(a.clone());
  EXPECT_EQ(c->m_nID, 4);
  EXPECT_EQ(c->m_dValue, 20);
}

TEST(JCSlabGroup, OverrideBitsSelectTheValues) {
  JCSlabGroup g;
  EXPECT_EQ(g.m_dKs, 20000.0);
  EXPECT_EQ(g.m_dFak, 180.0);
  EXPECT_EQ(g.m_nColor & 0xFF, 200u);
  EXPECT_STREQ(g.m_strName.GetString(), L"Slab-1");
  auto bits = [](const JCSlabGroup& x) {
    return std::array<int, 6>{x.IsEffectiveSoilG(),   x.IsEffectiveDeadLoad(), x.IsEffectiveLiveLoad(),
                              x.IsEffectiveRenfangLoad(), x.IsEffectiveLowWater(), x.IsEffectiveHighWater()};
  };
  EXPECT_EQ(bits(g), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
  // 0x46 is 0x40 + 0x4 + 0x2: three bits set, three getters answering 1.
  g.m_nOverride = 0x46;  // soil cover, dead load, high water
  EXPECT_EQ(bits(g), (std::array<int, 6>{1, 1, 0, 0, 0, 1}));
  g.m_nOverride = 0x1 | 0x80 | 0x100;  // subgrade, bearing and coefficient have no test
  EXPECT_EQ(bits(g), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
}

TEST(JCSlabGroup, CopiesOwnTheirPlates) {
  JCSlabGroup g;
  g.m_nNumber = 2;
  g.m_strName = L"G2";
  g.m_aPlates = {4, 5, 6};
  g.m_nOverride = 0x4;
  g.m_dDeadLoad = 12.5;
  std::unique_ptr<JCSlabGroup> c(g.clone());
  // The source grows after cloning; a shared plate list would show the 7 in the copy too.
  g.m_aPlates.push_back(7);
  EXPECT_EQ(c->m_aPlates, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(c->m_nNumber, 2);
  EXPECT_STREQ(c->m_strName.GetString(), L"G2");
  EXPECT_EQ(c->m_dDeadLoad, 12.5);
  JCSlabGroup t;
  t = *c;
  // Self-assignment must keep the plates, so the list may not be emptied before it is copied.
  t = t;
  EXPECT_EQ(t.m_aPlates, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(t.IsEffectiveDeadLoad(), 1);
}
