// Footing and cap rows of the summary reports on hand-set results: moments, subsoil bearing, pile reactions.
#include <gtest/gtest.h>

#include <string>

#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "reports/dais/DaisReportTxt.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "reports/duji/DujiReportTxt.h"
#include "members/pile/CPile.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "common/ReportText.h"
#include "tests/analysis/model/ModelFixture.h"
#include "tests/analysis/reports/MemFile.h"

namespace {

// Combination lists: standard non-seismic 1 and 2, seismic 3, basic 4 (numbers 0 to 3).
struct SummaryCombs {
  // The numbers are 0-based and are also the slots of a member's result array; the tables print
  // them plus one, so number 3 appears as combination 4.
  SummaryCombs() {
    lists.StandNonSeismicCombs.Add(0);
    lists.StandNonSeismicCombs.Add(1);
    lists.StandSeismicCombs.Add(2);
    lists.BasicCombs.Add(3);
  }
  CCombKindLists lists;
};

// Each result gets the same kind, so the "E" mark and the use of faE in the third row come from
// the combination lists and not from the result.
CDujiResult* FootingResult(float pavg, float pmax, float pmin, float zero) {
  auto* r = new CDujiResult;
  r->m_nCombKind = 2;
  r->m_fPavg = pavg;
  r->m_fPmax = pmax;
  r->m_fPmin = pmin;
  r->m_fZeroArea = zero;
  return r;
}

// What a writer of a run prints for one member: the model with the lists of the combinations above.
template <class T, class W>
std::string WrittenIn(CBaseModel& model, const SummaryCombs& combs, W writer, const T& member) {
  // The text is copied out before the stream and its buffer go at the end of the function. The run
  // context is a temporary that lasts for the writer call only.
  MemFile f;
  writer(RunContextOf(model, nullptr, combs.lists, -1, {}), f.fp(), member);
  return f.text();
}

TEST(MemberSummaryWriters, FootingBearingRowsCheckAgainstFaAndFaE) {
  MainModelScope scope;
  SummaryCombs combs;
  scope.M().m_pCalPara->istander = 0;
  // Allowed share of the zero-pressure area as a fraction. It appears as ">15" in the row with 25
  // % and is left out in the row with 10 %.
  scope.M().m_pCalPara->pullarea = 0.15;
  CDuji d;
  d.m_pDijiCap = new CDijiCap;
  d.m_pDijiCap->fa = 160.0;
  d.m_pDijiCap->faE = 208.0;  // ξa 1.3
  d.m_aCombResult.Add(FootingResult(150.0f, 200.0f, 100.0f, 0.0f));  // max 200 > 1.2 × 160 = 192
  d.m_aCombResult.Add(FootingResult(170.0f, 180.0f, 0.0f, 0.25f));   // avg 170 > 160; 25 % > 15 %
  d.m_aCombResult.Add(FootingResult(200.0f, 249.0f, 10.0f, 0.1f));  // faE: 200 ≤ 208, 249 ≤ 249.6
  // Slot 3 belongs to the basic combination. The bearing table lists only the standard ones, so
  // this empty slot adds no row.
  d.m_aCombResult.Add(nullptr);
  const std::string expected =
      "  组合号    Pk,avg    Pk,max    Pk,min    fa(fa*ξa)       AVG       MAX        A0/A(%)\n"
      "   (  1)     150.0     200.0     100.0        160.0      满足    不满足            0.0\n"
      "   (  2)     170.0     180.0       0.0        160.0    不满足      满足      25.0(>15)\n"
      "  E(  3)     200.0     249.0      10.0        208.0      满足      满足           10.0\n\n";
  EXPECT_EQ(WrittenIn(scope.M(), combs, WriteDujiBearingSection, d), expected);
  const std::string en = WrittenIn(scope.M(), combs, WriteDujiBearingSection_EN, d);
  EXPECT_NE(en.find("  Comb      Pk,avg"), std::string::npos) << en;
  EXPECT_NE(en.find("        OK    Not OK"), std::string::npos) << en;
}

TEST(MemberSummaryWriters, ZeroShareCellShowsTheLimitOnlyWhenExceeded) {
  struct Case {
    double share, allowed;
    const char* text;
  };
  // The limit is shown only for a share strictly above it: 0.125 against 0.10 prints it, while
  // 0.10 against 0.10 and zero against zero print the bare percentage.
  for (const Case& c : {Case{0.125, 0.10, "12.5(>10)"}, Case{0.10, 0.10, "10.0"}, Case{0.0, 0.0, "0.0"}}) {
    char buffer[32];
    EXPECT_STREQ(DujiZeroShareCell(c.share, c.allowed, buffer, sizeof buffer), c.text);
  }
}

TEST(MemberSummaryWriters, MomentTablesListBasicCombinationsWithAResult) {
  MainModelScope scope;
  SummaryCombs combs;
  // Number 5 lies beyond the four result slots filled below, so the writers have to check the
  // array size before reading and leave the row out.
  combs.lists.BasicCombs.Add(5);  // no result slot
  CDuji d;
  // Three empty slots put the result into slot 3, the number of the basic combination.
  for (int i = 0; i < 3; ++i) d.m_aCombResult.Add(nullptr);
  auto* r = new CDujiResult;
  // 85.25 is exact in binary and lies halfway between two printed values, so it is rounded to the
  // even digit, 85.2. The small negative moment below keeps its sign and prints as -0.0.
  r->m_fMxMax = 85.25f;
  r->m_fMyMax = -0.04f;
  d.m_aCombResult.Add(r);
  EXPECT_EQ(WrittenIn(scope.M(), combs, WriteDujiMomentTable, d), "  组合号     Mx(+)     My(+)\n  ( 4)        85.2      -0.0\n\n");
  CDais c;
  for (int i = 0; i < 3; ++i) c.m_aCombResult.Add(nullptr);
  auto* cr = new CDaisResult;
  cr->Mx = 1200.0f;
  cr->My = 640.5f;
  c.m_aCombResult.Add(cr);
  EXPECT_EQ(WrittenIn(scope.M(), combs, WriteDaisMomentTable_EN, c), "  Comb       Mx(+)     My(+)\n  ( 4)      1200.0     640.5\n\n");
}

TEST(MemberSummaryWriters, CapPileRowsApplyTheImportanceFactorAndTheSeismicLimits) {
  MainModelScope scope;
  SummaryCombs combs;
  CBaseModel& m = scope.M();
  m.m_pCalPara->dPileImportant = 1.1;
  auto* def = new CPileDef;
  def->F1 = 800.0;
  m.m_aPileDef.Add(def);
  auto* pile = new CPile;
  // The capacity is found through two indices: the cap names pile 0, the pile names definition 0,
  // and F1 of that definition is the 800 in column R.
  pile->m_nDef = 0;
  m.m_aPile.Add(pile);
  CDais c;
  c.m_aPile.Add(0);
  const auto result = [](float avg, float max, float min) {
    auto* r = new CDaisResult;
    r->Navg = avg;
    r->Nmax = max;
    r->Nmin = min;
    return r;
  };
  // With R = 800 the standard limits are R for the average and 1.2 R = 960 for the maximum; the
  // seismic ones are 1.25 R = 1000 and 1.5 R = 1200. The factor 1.1 enters only the comparison,
  // and the table prints the forces without it.
  c.m_aCombResult.Add(result(700.0f, 870.0f, 500.0f));  // 1.1 × 870 = 957 ≤ 960
  c.m_aCombResult.Add(result(730.0f, 880.0f, 520.0f));  // 1.1 × 730 = 803 > 800; 1.1 × 880 = 968 > 960
  c.m_aCombResult.Add(result(900.0f, 1090.0f, 600.0f));  // seismic: 990 ≤ 1000, 1199 ≤ 1200
  const std::string expected =
      "  组合号    Nk,avg    Nk,max    Nk,min         R       AVG       MAX\n"
      "   (  1)     700.0     870.0     500.0     800.0      满足      满足\n"
      "   (  2)     730.0     880.0     520.0     800.0    不满足    不满足\n"
      "  E(  3)     900.0    1090.0     600.0     800.0      满足      满足\n\n";
  EXPECT_EQ(WrittenIn(m, combs, WriteDaisPileSection, c), expected);
  EXPECT_DOUBLE_EQ(DaisPileCapacity(m, c), 800.0);
  CDais none;
  // A cap without piles has no definition to read, and -1 reports that.
  EXPECT_DOUBLE_EQ(DaisPileCapacity(m, none), -1.0);
}

TEST(MemberSummaryWriters, FootingBarRowsFlagRatiosAboveFourPercent) {
  MainModelScope scope;
  CDuji d;
  CDujiSect& s = *d.m_pSect;
  s.m_nSecX = s.m_nSecY = 0;  // no section records: Rs1 is the stored ratio
  s.m_fAsx = 2500.0f;
  // Ratios are stored as fractions and printed in percent: 0.05 becomes 5.0000, above the limit of
  // 4, hence YES.
  s.m_fRsx = 0.05f;
  s.m_fAsy = 1800.0f;
  s.m_fRsy = 0.04f;  // exactly 4 % in single precision does not exceed the limit
  const std::string expected =
      "  配筋方向    控制截面        As     Rs(%)    Rs1(%)     Rs1>Rs,max\n"
      "  x向               --    2500.0    5.0000    5.0000            YES\n"
      "  y向               --    1800.0    4.0000    4.0000             NO\n\n";
  EXPECT_EQ(WrittenIn(scope.M(), SummaryCombs(), WriteDujiBarTable, d), expected);
}

}  // namespace
