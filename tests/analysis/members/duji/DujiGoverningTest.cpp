// Governing bending sections and the 4 % over-reinforcement tests.
#include <gtest/gtest.h>

#include "analysis/model/ModelFixture.h"
#include "members/duji/CDuji.h"

namespace {

DujiBendRec Rec(int top, float b0, float h0, float as, float asMin = 0, int step = 1, int side = 0) {
  return DujiBendRec{0, top, 0, step, side, 0, b0, h0, as, asMin};
}

TEST(DujiGoverning, DirectionWithoutRecords) {
  MainModelScope s;
  CDuji f;
  CDujiSect& g = *f.m_pSect;
  EXPECT_EQ(g.GetWorstSecMx(), -1);
  EXPECT_EQ(g.GetMinRatioSecMx(), -1);
  EXPECT_EQ(g.GetWorstSecX(), -1);
  EXPECT_EQ(g.GetMinAreaSecMx_top(s.M()), -1);
  const struct {
    float rsx;
    int over;
  } rows[] = {{0.05f, 1}, {0.04f, 0}, {0.0f, 0}};
  for (const auto& r : rows) {
    g.m_fRsx = r.rsx;
    EXPECT_EQ(g.GetRsxAtWorstSec(s.M()), r.rsx);
    EXPECT_EQ(f.IsOverReinforcedX(s.M()), r.over) << r.rsx;
  }
}

TEST(DujiGoverning, SelectorsRankAsDescribed) {
  MainModelScope s;
  CDujiSect g;
  g.m_nSecX = 4;
  g.m_BendX[0] = Rec(0, 2400, 650, 1000, 300);  // 2400 mm² of steel, area 2400 · 710
  g.m_BendX[1] = Rec(0, 2400, 350, 500, 900);   // thinner: 2400 · 410
  g.m_BendX[2] = Rec(0, 1200, 750, 600, 1800);  // 1200 · 810, the smallest concrete area, minimum 2160 mm²
  g.m_BendX[3] = Rec(0, 2400, 650, 1000, 300);  // equal to record 0
  EXPECT_EQ(g.GetWorstSecMx(), 3);       // 2400 mm² in records 0 and 3: the later one
  EXPECT_EQ(g.GetMinAreaSecMx(s.M()), 2);     // 972000 < 984000 < 1704000 although it carries less steel
  EXPECT_EQ(g.GetMinRatioSecMx(), 1);    // 2400 · 900 / 1000 = 2160, equal to record 2's; record 1 carries 1200 vs 720
  EXPECT_EQ(g.GetWorstSecX(), 3);        // envelope 2400 (records 0, 3) beats 2160: the later of the equal pair
  EXPECT_EQ(g.GetWorstSecMx_top(), 0);   // no top records: record 0
  EXPECT_EQ(g.GetMinAreaSecMx_top(s.M()), 0);
  // Equal areas: the larger steel decides.
  g.m_BendX[1] = Rec(0, 1200, 750, 700);
  EXPECT_EQ(g.GetMinAreaSecMx(s.M()), 1);

  // ACI ranks by steel per metre: a narrow section with more steel per metre wins.
  CDujiSectUS u;
  u.m_nSecX = 2;
  u.m_BendX[0] = DujiBendRecUS{0, 0, 0, 1, 0, 3000, 500, 600, 0};
  u.m_BendX[1] = DujiBendRecUS{0, 0, 0, 1, 0, 1000, 500, 700, 0};
  EXPECT_EQ(u.GetWorstSecMx(), 1);
  g.m_nSecX = 2;
  g.m_BendX[0] = Rec(0, 3000, 500, 600);
  g.m_BendX[1] = Rec(0, 1000, 500, 700);
  EXPECT_EQ(g.GetWorstSecMx(), 0);
}

TEST(DujiGoverning, RatioOverTheSmallestSectionAndFourPercent) {
  MainModelScope s;
  ASSERT_EQ(s.M().m_pCalPara->nBHC[0], 50);  // bars 60 mm above the base
  CDuji f;
  CDujiSect& g = *f.m_pSect;
  g.m_nSecY = 1;
  g.m_BendY[0] = Rec(0, 2400, 650, 1000);
  g.m_fAreaY = 2.0f * 2400 * 710;  // twice the section's gross area
  const struct {
    float rsy;
    double ratio;
    int over;
  } rows[] = {{0.002f, 0.004, 0}, {0.021f, 0.042, 1}, {0.019f, 0.038, 0}};
  for (const auto& r : rows) {
    g.m_fRsy = r.rsy;
    EXPECT_NEAR(g.GetRsyAtWorstSec(s.M()), r.ratio, 1e-7);
    EXPECT_EQ(f.IsOverReinforcedY(s.M()), r.over) << r.rsy;
    EXPECT_EQ(f.IsOverReinforced(s.M()), r.over) << r.rsy;
  }
  // A governing record without width or depth: ratio 0, never over-reinforced.
  for (const DujiBendRec& bad : {Rec(0, 0, 650, 1000), Rec(0, 2400, 0, 1000)}) {
    g.m_BendY[0] = bad;
    g.m_fRsy = 0.05f;
    EXPECT_EQ(g.GetRsyAtWorstSec(s.M()), 0.0f);
    EXPECT_EQ(f.IsOverReinforcedY(s.M()), 0);
  }
}

TEST(DujiGoverning, EditionDecidesWhichRecordIsTested) {
  MainModelScope s;
  CDuji f;
  f.m_pSectUS = new CDujiSectUS();
  f.m_pSectUS->m_fRsx_top = 0.05f;  // no records: the stored ratio
  f.m_pSect->m_fRsx_top = 0.01f;
  s.M().m_nCodeType = 0;
  EXPECT_EQ(f.IsOverReinforcedTopX(s.M()), 0);
  s.M().m_nCodeType = 2;
  EXPECT_EQ(f.IsOverReinforcedTopX(s.M()), 1);
  s.M().m_nCodeType = 1;  // no Eurocode record
  EXPECT_EQ(f.IsOverReinforcedTopX(s.M()), 0);
  s.M().m_nCodeType = 0;
}

TEST(DujiGoverning, Ec2LongitudinalRatioOfAStep) {
  CDujiSectEU e;
  e.m_nSecX = 3;
  e.m_BendX[0] = Rec(0, 2000, 500, 1000, 800, 1, 0);  // envelope: 2000 · 1000 / 1000 = 2000 mm²
  e.m_BendX[1] = Rec(0, 1000, 300, 500, 0, 2, 0);
  e.m_BendX[2] = Rec(0, 500, 100, 500, 0, 1, 1);      // −x side: not counted
  const struct {
    int type, step;
    double ratio;
  } rows[] = {{1, 1, 2000.0 / (2000 * 500)}, {1, 2, 2000.0 / (1000 * 300)}, {1, 3, 0}, {2, 1, 0}, {3, 1, 0}};
  for (const auto& r : rows) EXPECT_NEAR(e.GetMaxAs(r.type, r.step), r.ratio, 1e-7) << r.type << " " << r.step;
}

TEST(DujiGoverning, ResetKeepsTheSectionAreas) {
  CDujiSect g;
  g.m_fAreaX = 5, g.m_fWidthY = 6, g.m_fRsx = 0.01f, g.m_nPunch = 3;
  g.Initialize();
  EXPECT_EQ(g.m_fAreaX, 5.0f);
  EXPECT_EQ(g.m_fWidthY, 6.0f);
  EXPECT_EQ(g.m_fRsx, 0.0f);
  EXPECT_EQ(g.m_nPunch, 0);
  CDujiSectUS u;
  u.m_fAreaY = 7, u.m_fAsx2 = 9, u.m_nShear = 2;
  u.Initialize();
  EXPECT_EQ(u.m_fAreaY, 7.0f);
  EXPECT_EQ(u.m_fAsx2, 0.0f);
  EXPECT_EQ(u.m_Shear[19].fRatio, 50.0f);
  EXPECT_EQ(u.m_Bearing.fRatio, 50.0f);
}

}  // namespace

// EN 1992-1-1 6.2.2(1), 6.4.4(1): a stepped section's ρl is its steel over its own width. The top step of a
// 2400 wide three-step base, b0 2018, d 550, holds 2720.9 mm² (1348.3 mm²/m of b0, 1133.7 mm²/m of the
// width): ρl = 2720.9/(2400·550) = 0.2061 %, not 2720.9/(2018·550) = 0.2451 % on the equivalent width.
TEST(DujiGoverning, Ec2RatioOfASteppedSectionIsOverItsOwnWidth) {
  CDujiSectEU e;
  e.m_nSecX = 1;
  e.m_BendX[0] = DujiBendRec{0, 0, 0, 3, 0, 2400, 2018, 550, static_cast<float>(2720.9 / 2.018), 0};
  EXPECT_NEAR(e.GetMaxAs(1, 3), 2720.9 / (2400 * 550.0), 1e-7);
  EXPECT_NEAR(100 * e.GetMaxAs(1, 3), 0.2061, 5e-5);
}
