// Isolated-footing section record: governing sections, archive layout and its room, directions.
#include <gtest/gtest.h>

#include "datamodel/ArchiveBytes.h"
#include "results/JCDujiResult.h"
#include "results/JCDujiSect.h"

namespace {

JCDujiSect Filled() {
  JCDujiSect s;
  s.m_nSectX = 2;
  s.m_nSectY = 1;
  s.m_nList3 = 1;
  s.m_nList4 = 2;
  s.m_fAsx = 1200;
  s.m_fRsy_top = 0.15f;
  s.m_fHead[3] = 7;
  s.m_aSectX[1].fValue = 88;
  s.m_aSectX[1].n3 = 4;
  s.m_aSectY[0].f0 = 2.5f;
  s.m_aList3[0].f[4] = 3;
  s.m_aList4[1].n[2] = 9;
  s.m_Trailing.f[2] = 6;
  return s;
}

}  // namespace

TEST(JCDujiSect, GoverningBendingSection) {
  struct Case {
    int count;
    float v0, v1;
    int face0, face1;
    int bottom, top;
  } cases[] = {
      {0, 0, 0, 0, 0, -1, -1},
      {2, 5.0f, 5.0f, 0, 0, 1, 0},     // a tie goes to the later section
      {2, 3.0f, 1.0f, 0, 0, 0, 0},
      {2, 3.0f, 1.0f, 1, 1, 0, 0},     // no bottom section: 0
      {2, 3.0f, 4.0f, 0, 1, 0, 1},
      {1, -1e-7f, 0, 0, 0, 0, -0},     // down to −1e-6 qualifies
      {2, -0.5f, -2.0f, 0, 0, 0, 0},   // negative demand never governs
  };
  for (const Case& c : cases) {
    JCDujiSect s;
    s.m_nSectX = s.m_nSectY = c.count;
    s.m_aSectX[0].fValue = s.m_aSectY[0].fValue = c.v0;
    s.m_aSectX[1].fValue = s.m_aSectY[1].fValue = c.v1;
    s.m_aSectX[0].nFace = s.m_aSectY[0].nFace = c.face0;
    s.m_aSectX[1].nFace = s.m_aSectY[1].nFace = c.face1;
    EXPECT_EQ(s.GetWorstSecMx(), c.bottom) << c.count << " " << c.v0 << " " << c.v1;
    EXPECT_EQ(s.GetWorstSecMy(), c.bottom);
    EXPECT_EQ(s.GetWorstSecMx_top(), c.top) << c.count << " " << c.v0 << " " << c.v1;
    EXPECT_EQ(s.GetWorstSecMy_top(), c.top);
  }
}

TEST(JCDujiSect, ArchiveLayoutAndRoundTrip) {
  JCDujiSect s = Filled();
  ArchiveBytes io;
  std::string bytes = io.Store(s);
  EXPECT_EQ(bytes.size(), 4u * (17 + 7 * 2 + 7 * 1 + 8 * 1 + 7 * 2));
  EXPECT_EQ(bytes.substr(0, 20), ArchiveBytes::I32(2) + ArchiveBytes::I32(1) + ArchiveBytes::I32(1) +
                                     ArchiveBytes::I32(2) + ArchiveBytes::I32(0));
  s.m_bTrailing = 1;
  std::string withTrailing = io.Store(s);
  EXPECT_EQ(withTrailing.size(), bytes.size() + 24);

  JCDujiSect back;
  back.m_aSectX[1].nFace = 1;  // not archived: kept
  ASSERT_FALSE(io.Load(withTrailing, back));
  EXPECT_EQ(back.m_nList4, 2);
  EXPECT_EQ(back.GetAsx(), 1200.0f);
  EXPECT_EQ(back.GetRsy_top(), 0.15f);
  EXPECT_EQ(back.m_fHead[3], 7.0f);
  EXPECT_EQ(back.m_aSectX[1].fValue, 88.0f);
  EXPECT_EQ(back.m_aSectX[1].n3, 4);
  EXPECT_EQ(back.m_aSectX[1].nFace, 1);
  EXPECT_EQ(back.m_aSectY[0].f0, 2.5f);
  EXPECT_EQ(back.m_aList3[0].f[4], 3.0f);
  EXPECT_EQ(back.m_aList4[1].n[2], 9);
  EXPECT_EQ(back.m_Trailing.f[2], 6.0f);
  EXPECT_TRUE(io.Load(bytes.substr(0, bytes.size() - 1), back));
}

TEST(JCDujiSect, CountBeyondTheRoomIsRefused) {
  const int counts[][4] = {{9, 0, 0, 0}, {0, 9, 0, 0}, {0, 0, 17, 0}, {0, 0, 0, 17}, {-1, 0, 0, 0}};
  for (const auto& c : counts) {
    std::string bytes;
    for (int v : c) bytes += ArchiveBytes::I32(v);
    bytes += ArchiveBytes::I32(0) + std::string(4 * 12 + 4 * 8 * 16 * 7, '\0');  // enough data behind
    JCDujiSect s = Filled();
    ArchiveBytes io;
    EXPECT_TRUE(io.Load(bytes, s)) << c[0] << c[1] << c[2] << c[3];
    EXPECT_EQ(s.m_nSectX, 2);  // the record is left as it was
    EXPECT_EQ(s.m_nList3, 1);
    EXPECT_EQ(s.GetAsx(), 1200.0f);
  }
  JCDujiSect full;
  full.m_nSectX = full.m_nSectY = 8;
  full.m_nList3 = full.m_nList4 = 16;
  ArchiveBytes io;
  JCDujiSect back;
  EXPECT_FALSE(io.Load(io.Store(full), back));  // the room itself is fine
  EXPECT_EQ(back.m_nList4, 16);
}

TEST(JCDujiSect, InitializeAndDirections) {
  JCDujiSect s = Filled();
  s.Initialize();
  EXPECT_EQ(s.m_nSectX, 0);
  EXPECT_EQ(s.GetAsx(), 0.0f);
  EXPECT_EQ(s.GetRsy_top(), 0.15f);  // kept
  EXPECT_EQ(s.m_fHead[3], 7.0f);     // kept
  EXPECT_EQ(s.m_aSectX[1].fValue, 0.0f);
  EXPECT_EQ(s.m_aList3[15].f[4], 50.0f);
  EXPECT_EQ(s.m_aList4[0].f[3], 50.0f);
  EXPECT_EQ(s.m_Trailing.f[4], 50.0f);
  EXPECT_EQ(s.m_Trailing.f[2], 0.0f);

  const wchar_t* signed_[] = {L"x+", L"x-", L"y+", L"y-"};
  const wchar_t* plain[] = {L"x", L"y", L"x", L"y"};
  for (int d = 0; d < 4; ++d) {
    EXPECT_STREQ(JCDujiSect::GetDirectBuf(d, 0).GetString(), signed_[d]);
    EXPECT_STREQ(JCDujiSect::GetDirectBuf(d, 1).GetString(), plain[d]);
  }
  EXPECT_TRUE(JCDujiSect::GetDirectBuf(4, 0).IsEmpty());
  EXPECT_TRUE(JCDujiSect::GetDirectBuf(-1, 1).IsEmpty());
}

TEST(JCDujiResult, CopiesOwnTheirBlocks) {
  JCDujiResult r;
  EXPECT_TRUE(r.m_bars.bars[0].IsEmpty());
  r.m_bars.bars[0].CreateFromString(L"C14@150");
  r.m_bars.counts[0] = 1;
  r.m_beamBars.push_back({});
  r.m_beamBars[0].bar1.CreateFromString(L"4C20");
  r.m_load.N = {120.5};
  r.m_soil.AVG = L"满足";
  JCDujiResult c(r);
  JCDujiResult t;
  t = r;
  r.m_beamBars.clear();
  r.m_bars.bars[0] = kovDispatchBar();
  r.m_soil.AVG = L"";
  for (const JCDujiResult* x : {&c, &t}) {
    EXPECT_EQ(x->m_bars.bars[0].Dia(), 14);
    ASSERT_EQ(x->m_beamBars.size(), 1u);
    EXPECT_NEAR(x->m_beamBars[0].bar1.Area(), 4 * 314.159, 0.01);
    EXPECT_EQ(x->m_load.N[0], 120.5);
    EXPECT_STREQ(x->m_soil.AVG.GetString(), L"满足");
  }
}
