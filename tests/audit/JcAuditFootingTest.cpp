// Isolated-footing audit on footings built in memory; hand values in the comments (GB 50007-2011
// 5.2.1, 8.2.1; GB 50010-2010 6.3.1).
#include "AuditFixture.h"
#include "JcAuditContext.h"
#include "JcItem.h"
#include "checks/JcAudit_Duji.h"

#include "hostapi/VezaHost.h"
#include "members/JCDijiCap.h"
#include "members/JCDuji.h"
#include "members/JCDujiDef.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCDujiResult.h"
#include "results/JCRaftResult.h"
#include "walk/JCModelRoots.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace {

using Lines = std::vector<std::string>;

struct FootingAudit : ::testing::Test {
  void SetUp() override { CacheClauseFilters(); }
  JCBaseModel& base() { return *model.GetBaseModel(); }
  JCCalPara& para() { return *base().m_pCalPara; }
  // A footing of a new definition at the origin; steps given as (s, b, h) from the bottom.
  JCDuji& AddFooting(int kind, std::initializer_list<std::array<double, 3>> steps) {
    auto* def = new JCDujiDef;
    def->SetJCModel(&model);
    def->m_nKind = kind;
    int i = 0;
    for (const auto& st : steps) def->s[i] = st[0], def->b[i] = st[1], def->h[i] = st[2], ++i;
    def->m_nSteps = i;
    base().m_DujiDefArray.Add(def);
    auto* f = new JCDuji;
    f->SetJCModel(&model);
    f->SetIndex(static_cast<int>(base().m_DujiArray.GetSize()));
    f->m_nDefIndex = static_cast<int>(base().m_DujiDefArray.GetSize()) - 1;
    f->SetCenterPos(0.0, 0.0);
    JCDujiResult& r = *f->m_pResult;
    r.m_punch.RS = r.m_shear.RS = r.m_compress.RS = 2.0;
    base().m_DujiArray.Add(f);
    return *f;
  }
  JCDujiDef& Def(const JCDuji& f) { return *base().m_DujiDefArray[f.m_nDefIndex]; }
  Lines Run(int code) {
    ctx.ResultTree().DeleteAllGroups();
    JcAudit_Duji audit(&base());
    audit.RunCheck(code);
    return ItemLines(ctx, code);
  }
  const JcItemCom& Item(int code, int i) {
    return *static_cast<const JcItemCom*>(ctx.ResultTree().GetGroupByCode(code)->Item(i));
  }

  AuditProject project;
  JcAuditContext ctx;
  JCAuditModel model;
};

TEST_F(FootingAudit, StepHeightsAndSlopes) {
  // Stepped: 250 < 300 and 550 > 500; 400 passes.
  JCDuji& f = AddFooting(2, {{3000, 3000, 250}, {2000, 2000, 400}, {1000, 1000, 550}});
  EXPECT_EQ(Run(103), (Lines{"第1阶高度 = 250 ＜ [300]", "第3阶高度 = 550 > [500]"}));
  EXPECT_EQ(Item(103, 0).m_memberKind, 1);
  EXPECT_EQ(Item(103, 0).m_memberNumber, 1);
  // Sloped like the "footings" example: 300 / (2400 / 2 − 1200 / 2) = 0.500 > 1/3 both ways; an
  // edge of 150 is below 200.
  JCDujiDef& d = Def(f);
  d.m_nKind = 0, d.m_nSteps = 2;
  d.s[0] = d.b[0] = 2400, d.h[0] = 150, d.s[1] = d.b[1] = 1200, d.h[1] = 300;
  EXPECT_EQ(Run(103), (Lines{"边缘高度 = 150 ＜ [200]", "X向台阶坡度 = 0.500 > [0.333]", "Y向台阶坡度 = 0.500 > [0.333]"}));
  // 200 over 600 is 1/3 and passes; h1 0 gives slope 0; a zero projection gives no slope at all.
  d.h[0] = 400, d.h[1] = 200;
  EXPECT_EQ(Run(103), Lines{});
  d.h[1] = 300, d.b[1] = 2400;
  EXPECT_EQ(Run(103), Lines{"Y向台阶坡度 = 0.500 > [0.333]"});
  // Only the X projection: 300 / (2400 / 2 - 1500 / 2) = 0.667.
  d.b[1] = 1200, d.s[1] = 2400, d.s[0] = 2400, d.b[0] = 2400, d.b[1] = 1500;
  EXPECT_EQ(Run(103), Lines{"X向台阶坡度 = 0.667 > [0.333]"});
  d.s[1] = 1200;
  d.h[1] = 0, d.b[1] = 1200;
  EXPECT_EQ(Run(103), Lines{});
}

// The "footings" footing: (1200 + 400 + 25 × 3.312) / 5.76 = 292.15 kPa stored "FALSE" against fk 180.
TEST_F(FootingAudit, BearingRestatesTheStoredCheck) {
  JCDuji& f = AddFooting(0, {{2400, 2400, 400}, {1200, 1200, 300}});
  DujiSoilBlock& s = f.m_pResult->m_soil;
  s.pkavg = s.pkmax = (1200 + 400 + 25 * 3.312) / 5.76;
  s.iCombAvg = s.iCombMax = 2;
  s.AVG = L"FALSE", s.MAX = L"TRUE", s.AVGE = s.MAXE = L"TRUE";
  f.m_pDijiCap->m_fa = 180.0;
  EXPECT_EQ(Run(106), Lines{"（非地震）pkavg = 292.2 > fa = 180.0"});
  EXPECT_EQ(Item(106, 0).m_combination, 3);
  EXPECT_EQ(Item(106, 0).m_memberKind, 1);
}

// A stored "FALSE" whose values pass (150.0 against fa 182.0) prints the comparison the values give and
// says that the verdict is the result database's, not "150.0 > 182.0".
TEST_F(FootingAudit, BearingVerdictTheValuesDoNotBearOutSaysSo) {
  JCDuji& f = AddFooting(0, {{2400, 2400, 400}, {1200, 1200, 300}});
  DujiSoilBlock& s = f.m_pResult->m_soil;
  s.pkavg = s.pkmax = 150.0;
  s.iCombAvg = s.iCombMax = 2;
  s.AVG = L"FALSE", s.MAX = L"TRUE", s.AVGE = s.MAXE = L"TRUE";
  f.m_pDijiCap->m_fa = 182.0;
  EXPECT_EQ(Run(106), Lines{"（非地震）pkavg = 150.0 ≤ fa = 182.0（结果库记为不满足）"});
}

// 2400 × 2400 × 600, cover 40: the section is (40 + 550 + 10) × 2400 = 1.44e6 mm². C12@200 over
// 2400 gives 1357.2 mm² (0.0009), C14@150 2463.0 (0.0017).
TEST_F(FootingAudit, FootingRatiosDiametersAndSpacings) {
  para().nBHC0 = 40;
  JCDuji& f = AddFooting(2, {{2400, 2400, 600}});
  DujiBars& bars = f.m_pResult->m_bars;
  bars.bars[0].CreateFromString(L"C12@200");
  bars.bars[1].CreateFromString(L"C14@150");
  bars.counts[0] = bars.counts[1] = 1;
  EXPECT_EQ(Run(102), Lines{"底部X向配筋率 = 0.0009 ＜ [0.0015]"});
  // Turned by 90°: the x lines take the second group.
  f.m_dAngle = 1.5707963267948966;
  bars.bars[1].CreateFromString(L"C8@250");
  EXPECT_EQ(Run(102), (Lines{"底部X向配筋率 = 0.0003 ＜ [0.0015]", "底部Y向配筋率 = 0.0009 ＜ [0.0015]",
                             "底部X向钢筋直径 = 8.0 ＜ [10.0]", "底部X向钢筋间距 = 250 不属于 [100, 200]"}));
  // Plan sizes of 0: no section, no ratio.
  f.m_dAngle = 0.0;
  bars.bars[1].CreateFromString(L"C14@150");
  for (int k : {0, 1}) Def(f).s[k] = Def(f).b[k] = 0;
  EXPECT_EQ(Run(102), Lines{});
}

// Kind 8 with lBeamBearing 0: the second group carries, C16@150 (1340.4 mm²/m) over h0 500 is
// 0.0027; the first group A8@300 gives 167.6 < 15 % of 1340.4 = 201.1. A raft region flush with
// the footing bottom adds its y bars (C12@200, 565.5) to the carrying group only.
TEST_F(FootingAudit, BeamFootingMainAndDistributionBars) {
  JCDuji& f = AddFooting(8, {{5000, 2000, 500}});
  DujiBars& bars = f.m_pResult->m_bars;
  bars.bars[0].CreateFromString(L"A8@300");
  bars.bars[1].CreateFromString(L"C16@150");
  bars.counts[0] = bars.counts[1] = 1;
  EXPECT_EQ(Run(102), Lines{"每延米分布筋面积 = 167.6 < 每延米受力筋面积的15% = 201.1"});
  EXPECT_EQ(Item(102, 0).m_memberKind, 2);
  auto* raft = new JCRaft();
  raft->SetJCModel(&model);
  raft->m_dThick = 500.0;
  PlanSlabRegion region;
  region.nType = 1;
  for (auto [x, y] : {std::pair{-5000.0, -5000.0}, {5000.0, -5000.0}, {5000.0, 5000.0}, {-5000.0, 5000.0}})
    region.outline.Add(gePoint2d(x, y));
  region.bars[kSlabYBottom].CreateFromString(L"C12@200");
  region.counts[kSlabYBottom] = 1;
  raft->Result().m_regions.push_back(region);
  base().m_RaftArray.Add(raft);
  // 0.15 × (1340.4 + 565.5) = 285.9.
  EXPECT_EQ(Run(102), Lines{"每延米分布筋面积 = 167.6 < 每延米受力筋面积的15% = 285.9"});
  f.m_pResult->m_moment[1] = 2000.0;
  // Bending of the carrying group to four decimals: 1340.41 + 565.49 = 1905.90.
  EXPECT_EQ(Run(107), Lines{"底部受力筋面积 = 1905.8995 ＜ [2000.0000]"});
}

TEST_F(FootingAudit, BeamShearLimitAndSettlement) {
  JCDuji& f = AddFooting(9, {{6000, 3000, 500}});
  JCDujiResult& r = *f.m_pResult;
  r.m_nBeam = 2;
  r.m_beamShears.Comb = {1, 4};
  r.m_beamShears.V = {300.0, 800.0};
  r.m_beamShears.RS = {900.0, 700.0};  // Vmax
  r.m_beamShears.Notes = {0, 1};
  EXPECT_EQ(Run(109), Lines{"截面限制性条件：V = 800.0 > Vmax = 700.0"});
  EXPECT_EQ(Item(109, 0).m_combination, 5);
  EXPECT_EQ(Item(109, 0).m_memberKind, 2);
  // Soil settlement limit 200 mm.
  r.m_settle.s = 200.0;
  EXPECT_EQ(Run(111), Lines{});
  r.m_settle.s = 212.5;
  EXPECT_EQ(Run(111), Lines{"沉降量 = 212.5 > [200.0]"});
}

}  // namespace
