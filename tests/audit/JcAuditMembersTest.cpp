// Pile, foundation-beam, tie-beam, waterproof-slab and column-pier audits against hand-set stored
// results and bars; hand values in the comments.
#include "AuditFixture.h"
#include "JcAuditContext.h"
#include "JcItem.h"
#include "checks/JcAudit_Diliang.h"
#include "checks/JcAudit_Laliang.h"
#include "checks/JcAudit_Pile.h"

#include "hostapi/VezaHost.h"
#include "members/JCColumn.h"
#include "members/JCDijiCap.h"
#include "members/JCDiliang.h"
#include "members/JCDiliangDef.h"
#include "members/JCLaliang.h"
#include "members/JCLaliangDef.h"
#include "members/JCPile.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCDiliangResult.h"
#include "results/JCLaliangResult.h"
#include "results/JCPileResult.h"
#include "results/JCRaftResult.h"
#include "walk/JCModelRoots.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Shared ground for the member tests: a model in memory, a project and a context. An audit
// receives only the base model and takes settings and result tree from the context, so the tests
// change ctx.Settings() directly. Stored combination and member indices count from 0, while the
// items carry them plus 1.
struct MemberAudit : ::testing::Test {
  void SetUp() override { CacheClauseFilters(); }
  JCBaseModel& base() { return *model.GetBaseModel(); }
  JCCalPara& para() { return *base().m_pCalPara; }

  /// Value lines of the items of one check after running it.
  template <class Audit>
  Lines Run(int code) {
    // Without this, findings of an earlier run in the same test would be counted again. It also
    // means that a reference obtained from Item must not be used after the next Run.
    ctx.ResultTree().DeleteAllGroups();
    Audit audit(&base());
    audit.RunCheck(code);
    Lines lines;
    // A check without findings may leave its group missing or empty, and both come back as an
    // empty list.
    if (ItemGrp* g = ctx.ResultTree().GetGroupByCode(code))
      for (int i = 0; i < g->GetItemCount(); ++i) lines.push_back(g->Item(i)->m_valueLine);
    return lines;
  }
  /// Lines that begin with the text.
  static Lines Starting(const Lines& all, const std::string& prefix) {
    Lines out;
    for (const std::string& l : all)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  // There is no check for a missing group or index, so call it only after a Run that is known to
  // have produced that item.
  const JcItemCom& Item(int code, int i) {
    return *static_cast<const JcItemCom*>(ctx.ResultTree().GetGroupByCode(code)->Item(i));
  }
  // Counts over the whole host log, which Run does not clear. A test that repeats a message
  // therefore compares the count before and after.
  static int ProcessLines(const std::wstring& part) {
    int n = 0;
    for (const std::wstring& l : vezahost::State().processLog) n += l.find(part) != std::wstring::npos ? 1 : 0;
    return n;
  }

  AuditProject project;
  JcAuditContext ctx;
  JCAuditModel model;
};

// ---- piles

struct PileAudit : MemberAudit {
  void SetUp() override {
    MemberAudit::SetUp();
    auto* p = new JCPile();
    p->SetJCModel(&model);
    p->SetIndex(0);
    p->DijiCap().m_fa = 2000.0;  // Ra
    base().m_PileArray.Add(p);
  }
  JCPileResult& result() { return base().m_PileArray[0]->Result(); }
  // The three forces exceed the limits they are compared with in the test below, so whether a line
  // appears depends on the verdict strings, the selector and the notes, not on the numbers.
  void Vertical(int notes, const wchar_t* r, const wchar_t* rw, const wchar_t* re) {
    PileVerticalResult& v = *result().m_pVertical;
    v.nNotes = notes;
    v.check[0] = {1, 2500.0, r};
    v.check[1] = {4, 2700.0, rw};
    v.check[2] = {6, 3100.0, re};
  }
};

TEST_F(PileAudit, VerticalCapacityBySelectorAndGrouping) {
  struct Case {
    // Selector 1 judges the three checks separately against 1.1R, 1.3R and 1.5R. Selector 0 with
    // notes 0 merges the first two into one line against 1.2R, with notes 2 it uses 1.0R and 1.2R,
    // and with notes 1 it reports nothing. Selector 2 reports nothing even with three failed
    // verdicts.
    int selector, notes;
    const wchar_t *r, *rw, *re;
    Lines lines;
  };
  const Case cases[] = {
      // R = 2000: 1.2R = 2400, 1.5R = 3000, 1.1R = 2200, 1.3R = 2600
      {1, 0, L"TRUE", L"TRUE", L"FALSE", {"（地震）NkE = 3100.0 > 1.5R = 3000.0"}},
      {1, 0, L"FALSE", L"FALSE", L"", {"（不含风和地震）Nk = 2500.0 > 1.1R = 2200.0", "（含风不含地震）Nk = 2700.0 > 1.3R = 2600.0"}},
      {0, 0, L"FALSE", L"FALSE", L"FALSE", {"（非地震）Nk = 2500.0 > 1.2R = 2400.0", "（地震）NkE = 3100.0 > 1.5R = 3000.0"}},
      {0, 1, L"FALSE", L"FALSE", L"FALSE", {}},
      {0, 2, L"FALSE", L"TRUE", L"TRUE", {"（不含风和地震）Nk = 2500.0 > 1.0R = 2000.0"}},
      {0, 2, L"TRUE", L"FALSE", L"false", {"（含风不含地震）Nk = 2700.0 > 1.2R = 2400.0"}},
      {2, 0, L"FALSE", L"FALSE", L"FALSE", {}},
  };
  for (const Case& c : cases) {
    para().nCengZaiLi = c.selector;
    Vertical(c.notes, c.r, c.rw, c.re);
    EXPECT_EQ(Run<JcAudit_Pile>(501), c.lines) << c.selector << " " << c.notes;
  }
  // The last case of the loop leaves no item behind, so a failing state is set up again before the
  // item is read.
  para().nCengZaiLi = 1;
  Vertical(0, L"TRUE", L"TRUE", L"FALSE");
  Run<JcAudit_Pile>(501);
  EXPECT_EQ(Item(501, 0).m_combination, 7);  // iCombE 6 + 1
  EXPECT_EQ(Item(501, 0).m_memberKind, 7);
  EXPECT_EQ(Item(501, 0).m_memberNumber, 1);
}

TEST_F(PileAudit, UpliftHorizontalAndSettlement) {
  *result().m_pUplift = {2, 300.0, 250.0, L"FALSE"};
  EXPECT_EQ(Run<JcAudit_Pile>(502), (Lines{"Nk = 300.0 > Rt+Gp = 250.0"}));
  PileLevelResult& l = *result().m_pLevel;
  l.dRh = 300.0;
  l.check[0] = {0, 310.0, L"FALSE"};
  l.check[1] = {1, 250.0, L"FALSE"};
  l.check[2] = {2, 380.0, L"FALSE"};
  // Rh 300: 0.8Rh = 240, 1.25Rh = 375.
  EXPECT_EQ(Run<JcAudit_Pile>(503), (Lines{"（非地震）Hk = 310.0 > Rh = 300.0", "（非地震）Hk = 250.0 > 0.8Rh = 240.0",
                                          "（地震）Hk = 380.0 > 1.25Rh = 375.0"}));
  // The stored combinations are 0, 1 and 2, so the three items must show 1, 2 and 3.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Item(503, i).m_combination, i + 1);
  EXPECT_EQ(Item(503, 0).m_citation, Item(503, 2).m_citation);
  // Limit 5 of the settings, 150 mm by default.
  result().m_pSettle->dSettle = 150.0;
  EXPECT_TRUE(Run<JcAudit_Pile>(504).empty());
  // Beyond the limit by 0.00001, more than the tolerance, so it fails although it prints as 150.0.
  result().m_pSettle->dSettle = 150.00001;
  EXPECT_EQ(Run<JcAudit_Pile>(504), (Lines{"平均沉降量 = 150.0 > [150.0]"}));
  // The settlement still exceeds its limit, so the empty list comes from this switch alone.
  ctx.Settings().CodeSwitches()[6] = false;
  EXPECT_TRUE(Run<JcAudit_Pile>(504).empty());
}

// ---- foundation beams

struct BeamAudit : MemberAudit {
  void SetUp() override {
    MemberAudit::SetUp();
    auto* def = new JCDiliangDef();
    def->SetIndex(0);
    // bb equals the rib width b, so the beam starts without a projecting flange; the flange test
    // widens it.
    def->b = 300, def->h = 500, def->bb = 300;
    base().m_DiliangDefArray.Add(def);
    auto* beam = new JCDiliang();
    beam->SetJCModel(&model);
    beam->SetIndex(0);
    beam->m_nDefIndex = 0;
    // The axis length of 3000 is the span L from which the allowed height is derived: L/8 = 375 to
    // L/4 = 750, so h 500 passes.
    geLine2d axis(gePoint2d(0, 0), gePoint2d(3000, 0));
    beam->SetLine(axis);
    base().m_DiliangArray.Add(beam);
    // C25, HRB400 main bars (fy 360), HPB300 stirrups (fy 270).
    para().nBetonLevel3 = 25;
    para().nSteelLevel3 = 4;
    para().nGJLevel3 = 2;
    Bars("2C16", "2C16", "2C16", "4C16", "", "A8@200(2)");
  }
  JCDiliangDef& def() { return *base().m_DiliangDefArray[0]; }
  JCDiliangResult& result() { return *base().m_DiliangArray[0]->m_pResult; }
  void Bars(const char* left, const char* mid, const char* right, const char* topIn, const char* topOut,
            const char* hoop) {
    DiliangBars& b = *result().m_pBars;
    // Starts from blank bars, so that a position given as empty text holds no bar rather than the
    // one from the previous call.
    b = DiliangBars();
    auto main = [](kovMainBar& bar, const char* text) {
      if (*text) bar.CreateFromString(Utf8ToWide(text).c_str());
    };
    main(b.barBtmLeft, left);
    main(b.barBtmMid, mid);
    main(b.barBtmRight, right);
    main(b.barTopIn, topIn);
    main(b.barTopOut, topOut);
    b.hoop.CreateFromString(Utf8ToWide(hoop).c_str());
  }
};

TEST_F(BeamAudit, MinimumRatiosTakeTheirOwnSteel) {
  // ρmin = 0.45 × 1.27 / 360 = 0.0016 → 0.002; b × h = 150000 mm²; 2C12 = 226.2 mm² → 0.0015.
  Bars("2C16", "2C16", "2C12", "2C12", "", "A8@200(2)");
  // 2C16 gives 402.1 / 150000 = 0.0027 and passes at the left and in the middle, so only the right
  // end and the top are reported. Starting drops the other findings of check 202.
  EXPECT_EQ(Starting(Run<JcAudit_Diliang>(202), "梁"),
            (Lines{"梁右段底筋配筋率 = 0.0015 ＜ [0.0020]", "梁顶筋配筋率 = 0.0015 ＜ [0.0020]"}));
  // Stirrups A8@300, two legs: 100.5 / (300 × 300) = 0.0011. C30 with HPB300 stirrups:
  // 0.24 × 1.43 / 270 = 0.00127 (the main bars' 360 would give 0.00095 and no finding).
  para().nBetonLevel3 = 30;
  Bars("2C16", "2C16", "2C16", "4C16", "", "A8@300(2)");
  EXPECT_EQ(Starting(Run<JcAudit_Diliang>(202), "梁箍筋"), (Lines{"梁箍筋最小配筋率 = 0.0011 ＜ [0.0013]"}));
  para().nGJLevel3 = 4;  // HRB400 stirrups: 0.24 × 1.43 / 360 = 0.00095
  EXPECT_TRUE(Starting(Run<JcAudit_Diliang>(202), "梁箍筋").empty());
}

TEST_F(BeamAudit, BarDiameterAndStirrupLimitsByHeight) {
  struct Case {
    // The limits do not change at the same side of 300. The main bar minimum rises from 8 to 10 at
    // 300 itself, while the spacing limit of 200 still holds at 300 and is relaxed only at 301. At
    // 800 the spacing limit is 350; at 801 a spacing of 360 passes, but stirrups need a diameter
    // of 8.
    int h;
    const char* hoop;
    Lines lines;
  };
  Bars("2C8", "2C10", "2C10", "2C10", "", "");
  const Case cases[] = {
      {299, "A6@200(2)", {}},                                     // bars 8 allowed below 300
      {300, "A6@200(2)", {"梁左段底筋直径 = 8.0000 ＜ [10.0000]"}},  // 10 from 300; spacing 200 still
      {300, "A6@210(2)", {"梁左段底筋直径 = 8.0000 ＜ [10.0000]", "箍筋间距 = 210.0000 > [200.0000]"}},
      {301, "A6@300(2)", {"梁左段底筋直径 = 8.0000 ＜ [10.0000]"}},
      {800, "A6@360(2)", {"梁左段底筋直径 = 8.0000 ＜ [10.0000]", "箍筋间距 = 360.0000 > [350.0000]"}},
      {801, "A6@360(2)", {"梁左段底筋直径 = 8.0000 ＜ [10.0000]", "箍筋直径 = 6.0000 ＜ [8.0000]"}},
  };
  for (const Case& c : cases) {
    def().h = c.h;
    result().m_pBars->hoop = kovHoopBar();
    result().m_pBars->hoop.CreateFromString(Utf8ToWide(c.hoop).c_str());
    Lines lines;
    // The changing height also moves the reinforcement ratios, so only lines about diameters and
    // spacings are compared.
    for (const std::string& l : Run<JcAudit_Diliang>(202))
      if (l.find("直径") != std::string::npos || l.find("间距") != std::string::npos) lines.push_back(l);
    EXPECT_EQ(lines, c.lines) << c.h;
  }
}

TEST_F(BeamAudit, FlangeSpacingAndThicknessFindings) {
  def().bb = 1300, def().h1 = 300, def().h2 = 300;
  DiliangBars& b = *result().m_pBars;
  b.barFlgT.CreateFromString(L"C12@200");
  Lines flange = Starting(Run<JcAudit_Diliang>(202), "翼缘板横向钢筋间距");
  EXPECT_TRUE(flange.empty());  // 200 is inside [100, 200]
  // A fresh bar object is assigned before parsing, so nothing of C12@200 can remain in the second
  // case.
  b.barFlgT = kovDispatchBar();
  b.barFlgT.CreateFromString(L"C12@250");
  EXPECT_EQ(Starting(Run<JcAudit_Diliang>(202), "翼缘板横向钢筋间距"),
            (Lines{"翼缘板横向钢筋间距 = 250.0 不属于 [100.0, 200.0]"}));
  // L = 3000: h 500 inside [375, 750]. Equal flange thicknesses above 250 mm.
  EXPECT_EQ(Run<JcAudit_Diliang>(203), (Lines{"翼板厚度大于250mm时，未采用变厚度翼板"}));
  // h1 300, h2 200, flange 1000 wider than the rib: slope 100 / 500 = 0.2 < 1/3.
  def().h2 = 200;
  EXPECT_TRUE(Run<JcAudit_Diliang>(203).empty());
  def().h = 300;  // below L/8 = 375
  // h2 is still 200, so the thickness finding stays away and the height is the only one left.
  EXPECT_EQ(Run<JcAudit_Diliang>(203), (Lines{"地基梁高 = 300 不属于 [375, 750]"}));
}

TEST_F(BeamAudit, ShearAndCompressionOnlyWithAStoredRow) {
  // No row in "tblDiliang_Shear" or "tblDiliang_Compress": nothing to compare with.
  para().m_nFBeamSteelSpace = 200.0f;
  // With a required stirrup area of 0 the stirrup ratio cannot fall short, which keeps that
  // finding out of the lists until 180 is set further down.
  result().m_pMoment->dAsv = 0.0;
  EXPECT_TRUE(Run<JcAudit_Diliang>(208).empty());
  EXPECT_TRUE(Run<JcAudit_Diliang>(209).empty());
  // These bits mark the shear and compression rows as stored. The R/S of 0 is unchanged, but it
  // now counts as a result and fails, where before it only meant that there was no data.
  result().m_nRowTables = 0b00110;
  EXPECT_EQ(Run<JcAudit_Diliang>(208), (Lines{"R/S = 0.000 ＜ [0.995]"}));
  EXPECT_EQ(Run<JcAudit_Diliang>(209), (Lines{"R/S = 0.000 ＜ [0.995]"}));
  DiliangShearResult& s = *result().m_pShear;
  // Lifts R/S above 0.995, so that only the section limit can still fail.
  s.dRS = 1.2;
  s.dV = s.dVmax = 480.0;
  EXPECT_TRUE(Run<JcAudit_Diliang>(208).empty());  // V = Vmax passes
  s.dV = 500.0;
  s.nCombV = 2;
  EXPECT_EQ(Run<JcAudit_Diliang>(208), (Lines{"截面限制性条件：V = 500.0 > Vmax = 480.0"}));
  EXPECT_EQ(Item(208, 0).m_combination, 3);
  // Stirrups A8@200, two legs: 100.5 / (300 × 200) = 0.00168 against 180 / (300 × 200) = 0.003.
  result().m_pMoment->dAsv = 180.0;
  // The ratio 0.00168 prints as 0.002. The finding for V = 500 is still in the group, hence the
  // filter by prefix.
  EXPECT_EQ(Starting(Run<JcAudit_Diliang>(208), "实际配箍率"), (Lines{"实际配箍率 = 0.002 ＜ [0.003]"}));
  *result().m_pCompress = {1, 1.2, 1};
  // An R/S of 1.2 satisfies the limit of 0.995 but lies below 1.595, and that band gives a finding
  // with a text of its own.
  EXPECT_EQ(Run<JcAudit_Diliang>(209), (Lines{"0.995≤1.200<1.595，需要配间接钢筋"}));
}

TEST_F(BeamAudit, ZeroWidthHeightOrSpacingSkipsTheRatiosWithOneLine) {
  const std::wstring line = L"第1个地基梁截面宽度、高度或箍筋间距为0，不校审配筋率";
  // Round 0 takes away the width, round 1 the height and round 2 the stirrups, whose spacing is
  // then 0. Each is a divisor of a reinforcement ratio, so the ratios must be left out and the log
  // must gain exactly one line.
  for (int k = 0; k < 3; ++k) {
    def().b = k == 0 ? 0 : 300;
    def().h = k == 1 ? 0 : 500;
    result().m_pBars->hoop = kovHoopBar();
    if (k != 2) result().m_pBars->hoop.CreateFromString(L"A8@200(2)");
    const int before = ProcessLines(line);
    const Lines lines = Run<JcAudit_Diliang>(202);
    EXPECT_EQ(ProcessLines(line) - before, 1) << k;
    // Other findings of check 202 may remain; only those about ratios must be absent.
    for (const std::string& l : lines) EXPECT_EQ(l.find("配筋率"), std::string::npos) << k << " " << l;
  }
}

TEST_F(BeamAudit, SettlementByFoundationKind) {
  result().m_pSettle->dSettle = 220.0;
  EXPECT_EQ(Run<JcAudit_Diliang>(210), (Lines{"地基沉降量 = 220.0 > [200.0]"}));
  // 220 exceeds both limits, so the change of the label and of the limit from 200 to 150 shows
  // that the foundation kind chose them.
  result().m_pSettle->nPile = 1;
  EXPECT_EQ(Run<JcAudit_Diliang>(210), (Lines{"桩基沉降量 = 220.0 > [150.0]"}));
}

// ---- tie beams

struct TieAudit : MemberAudit {
  void SetUp() override {
    MemberAudit::SetUp();
    auto* def = new JCLaliangDef();
    def->B = 250, def->h = 500;
    base().m_LaliangDefArray.Add(def);
    auto* tie = new JCLaliang();
    tie->SetJCModel(&model);
    tie->SetIndex(0);
    tie->m_nDefIndex = 0;
    base().m_LaliangArray.Add(tie);
    // Tie beams take their grades from the level 6 settings, foundation beams from level 3.
    // Setting the wrong group would leave the expected ratios unmet.
    para().nBetonLevel6 = 30;
    para().nSteelLevel6 = 4;
    para().nGJLevel6 = 2;
    LaliangBars& b = bars();
    b.barBtm.CreateFromString(L"3C16");
    b.barTopIn.CreateFromString(L"3C16");
    b.hoop.CreateFromString(L"A8@200(2)");
  }
  LaliangBars& bars() { return *base().m_LaliangArray[0]->m_pResult->m_pBars; }
  JCLaliangResult& result() { return *base().m_LaliangArray[0]->m_pResult; }
  JCLaliangDef& def() { return *base().m_LaliangDefArray[0]; }
};

TEST_F(TieAudit, StirrupRatioTakesTheStirrupGradeAndTheBarsTheirHeightLimits) {
  // A8@300 two legs: 100.5 / (300 × 250) = 0.00134 against 0.24 × 1.43 / 270 = 0.00127: passes;
  // A8@350: 0.00115 < 0.00127 (the main bars' 360 would give 0.00095, no finding).
  bars().hoop = kovHoopBar();
  bars().hoop.CreateFromString(L"A8@350(2)");
  EXPECT_EQ(Starting(Run<JcAudit_Laliang>(802), "梁箍筋"), (Lines{"梁箍筋最小配筋率 = 0.0011 ＜ [0.0013]"}));
  struct Case {
    // The spacing limit is 200 up to and including 300 mm and 300 at 301, while 350 passes at 800.
    // Above 800 the 6 mm stirrups are too thin. The 8 mm top bar passes at 299 and fails from 300
    // on.
    int h;
    Lines lines;
  };
  bars().barTopOut.CreateFromString(L"2C8");
  bars().hoop = kovHoopBar();
  bars().hoop.CreateFromString(L"A6@350(2)");
  const Case cases[] = {
      {299, {"箍筋间距 = 350.0000 > [200.0000]"}},
      {300, {"拉梁顶筋直径(不入支座） = 8.0000 ＜ [10.0000]", "箍筋间距 = 350.0000 > [200.0000]"}},
      {301, {"拉梁顶筋直径(不入支座） = 8.0000 ＜ [10.0000]", "箍筋间距 = 350.0000 > [300.0000]"}},
      {800, {"拉梁顶筋直径(不入支座） = 8.0000 ＜ [10.0000]"}},
      {801, {"拉梁顶筋直径(不入支座） = 8.0000 ＜ [10.0000]", "箍筋直径 = 6.0000 ＜ [8.0000]"}},
  };
  for (const Case& c : cases) {
    def().h = c.h;
    Lines lines;
    for (const std::string& l : Run<JcAudit_Laliang>(802))
      if (l.find("直径") != std::string::npos || l.find("间距") != std::string::npos) lines.push_back(l);
    EXPECT_EQ(lines, c.lines) << c.h;
  }
  // Below 300 mm the bars outside the supports are named with the full-width bracket.
  def().h = 299;
  // The expected texts differ in their opening bracket, half-width from 300 mm and full-width
  // below, and the comparison is exact. The minimum in this range is 8, so the bar is reduced to 6
  // to get a finding.
  bars().barTopOut = kovMainBar();
  bars().barTopOut.CreateFromString(L"2C6");
  EXPECT_EQ(Starting(Run<JcAudit_Laliang>(802), "拉梁顶筋直径"), (Lines{"拉梁顶筋直径（不入支座） = 6.0000 ＜ [8.0000]"}));
}

TEST_F(TieAudit, BendingAndShear) {
  result().m_nRowTables = 0b11;
  LaliangMomentResult& m = *result().m_pMoment;
  // 3C16 = 603.2 mm².
  m.dAsBtm = 603.0, m.nCombBtm = 4;
  // The bottom needs 603.0 and has 603.2, so it passes; the top needs 700.0 and fails with stored
  // combination 1, shown as 2.
  m.dAsTop = 700.0, m.nCombTop = 1;
  EXPECT_EQ(Run<JcAudit_Laliang>(804), (Lines{"拉梁顶筋实配面积 = 603.2 ＜ [700.0]"}));
  EXPECT_EQ(Item(804, 0).m_combination, 2);
  LaliangShearResult& s = *result().m_pShear;
  s.dV = 300.0, s.dVmax = 300.0;
  EXPECT_TRUE(Starting(Run<JcAudit_Laliang>(805), "截面").empty());
  s.dV = 310.0;
  ctx.Settings().SetIntParam(2, 0);  // without the drawings: the section limit only
  EXPECT_EQ(Run<JcAudit_Laliang>(805), (Lines{"截面限制性条件：V = 310.0 > Vmax = 300.0"}));
  // The top bars still fall short of 700.0, but with the drawings switched off the bending check
  // has nothing to compare and stays silent.
  EXPECT_TRUE(Run<JcAudit_Laliang>(804).empty());
}

// ---- waterproof slabs and column piers

TEST_F(MemberAudit, WaterproofSlabPunchingByBodyAndAZeroThickSlab) {
  for (int i = 0; i < 2; ++i) {
    auto* r = new JCRaft();
    r->SetJCModel(&model);
    r->SetIndex(i);
    // Rafts and waterproof slabs share one array. A parent of -2 marks the slab that JcAudit_Fsb
    // audits, and -1 a raft that it passes over.
    r->m_nParentID = i == 0 ? -1 : -2;
    r->m_dThick = i == 0 ? 500.0 : 0.0;
    base().m_RaftArray.Add(r);
  }
  JCRaftResult& res = base().m_RaftArray[1]->Result();
  // A row holds the combination, the R/S, the kind of punching body and its index. Body kind 6 is
  // reported by check 906 as member kind 1, and body kind 7 by check 907 as member kind 6. Index 3
  // becomes number 4.
  res.m_fsbPunch.push_back({2, 0.90, 6, 3, 0});
  res.m_fsbPunch.push_back({4, 0.80, 7, 5, 1});
  res.m_fsbPunch.push_back({1, 0.10, 2, 0, 0});  // another body: never reported
  res.m_fsbPunch.push_back({1, 0.995 - 1e-6, 6, 1, 0});
  // The raft of the list (parent -1) gets no progress line.
  base().m_RaftArray[0]->Result().m_fsbPunch.push_back({2, 0.5, 6, 3, 0});
  // The row at 0.995 - 1e-6 lies exactly on the tolerance and therefore passes, which leaves one
  // line.
  EXPECT_EQ(Run<JcAudit_Fsb>(906), (Lines{"R/S = 0.900 ＜ [0.995]"}));
  EXPECT_EQ(Item(906, 0).m_memberKind, 1);
  EXPECT_EQ(Item(906, 0).m_memberNumber, 4);
  EXPECT_EQ(Item(906, 0).m_combination, 3);
  EXPECT_EQ(Run<JcAudit_Fsb>(907), (Lines{"R/S = 0.800 ＜ [0.995]"}));
  EXPECT_EQ(Item(907, 0).m_memberKind, 6);
  EXPECT_EQ(ProcessLines(L"正在校审第1个防水板"), 0);
  const std::wstring zero = L"第2个防水板厚度为0，不校审配筋率";
  const int before = ProcessLines(zero);
  PlanSlabRegion region;
  region.nType = 1;
  res.m_regions.push_back(region);
  // A ratio would be divided by the thickness, so a slab of thickness 0 gets a log line and no
  // item.
  EXPECT_TRUE(Run<JcAudit_Fsb>(902).empty());
  EXPECT_EQ(ProcessLines(zero) - before, 1);
  base().m_RaftArray[1]->m_dThick = 300.0;  // no bars at all: four findings of 0
  EXPECT_EQ(Run<JcAudit_Fsb>(902).size(), 4u);
}

// A raft and a waterproof slab with the same room record: only the slab is audited, against its own
// results; C10@200 gives 392.7 mm²/m against 400 asked, C12@150 754.0 against 760.
TEST_F(MemberAudit, WaterproofSlabBendingTakesTheSlabsOwnResults) {
  for (int i = 0; i < 2; ++i) {
    auto* r = new JCRaft();
    r->SetJCModel(&model);
    r->SetIndex(i);
    r->m_nParentID = i == 0 ? -1 : -2;
    r->m_dThick = 300.0;
    PlanSlabRegion region;
    region.nType = 1;
    // Room 0 ties the bars of this region to the entry with the same number in RoomID; the
    // required areas are lists with one entry per room.
    region.rooms = {0};
    region.bars[kSlabXTop].CreateFromString(L"C10@200");
    for (int k : {kSlabXBottom, kSlabYTop, kSlabYBottom}) region.bars[k].CreateFromString(L"C12@150");
    for (int& c : region.counts) c = 1;
    r->Result().m_regions.push_back(region);
    RaftRoomMoments& rm = r->Result().m_roomMoments;
    rm.RoomID = {0};
    rm.Thick = {300.0};
    rm.Asux = {400.0}, rm.Asdx = {0.0}, rm.Asuy = {700.0}, rm.Asdy = {0.0};
    // In each pair of required areas only one is above 0. The 700s pass against 754.0, while 400
    // at the x top and 760 at the y bottom fail. The raft asks for 900 instead, so a mix-up of the
    // two results would show in the printed limit.
    rm.AsuxMid = {0.0}, rm.AsdxMid = {700.0}, rm.AsuyMid = {0.0}, rm.AsdyMid = {i == 0 ? 900.0 : 760.0};
    base().m_RaftArray.Add(r);
  }
  EXPECT_EQ(Run<JcAudit_Fsb>(904),
            (Lines{"房间(Room-1)X向实配顶筋面积 = 392.7 ＜ [400.0]", "房间(Room-1)Y向实配底筋面积 = 754.0 ＜ [760.0]"}));
  // The finding belongs to the room, not to the slab: room 0 gives number 1, and no combination is
  // attached.
  EXPECT_EQ(Item(904, 0).m_memberKind, 17);
  EXPECT_EQ(Item(904, 0).m_memberNumber, 1);
  EXPECT_EQ(Item(904, 0).m_combination, -1);
  EXPECT_EQ(ProcessLines(L"正在校审第1个防水板受弯"), 0);
  EXPECT_EQ(ProcessLines(L"正在校审第2个防水板受弯"), 1);
  // Thickness 0: one line naming the slab, no item.
  base().m_RaftArray[1]->m_dThick = 0.0;
  const std::wstring zero = L"第2个防水板厚度为0，不校审受弯";
  EXPECT_TRUE(Run<JcAudit_Fsb>(904).empty());
  EXPECT_EQ(ProcessLines(zero), 1);
  // Without the drawing check nothing is written, not even the heading.
  base().m_RaftArray[1]->m_dThick = 300.0;
  ctx.Settings().SetIntParam(2, 0);
  // Compares the size of the whole log, so that a line of any wording would be noticed.
  const size_t before = vezahost::State().processLog.size();
  EXPECT_TRUE(Run<JcAudit_Fsb>(904).empty());
  EXPECT_EQ(vezahost::State().processLog.size(), before);
  ctx.Settings().SetIntParam(2, 1);
}

TEST_F(MemberAudit, PierChecksWriteHeadingsAndNoItem) {
  auto* c = new JCColumn();
  c->SetJCModel(&model);
  // Gives the column a pier definition; without one it would not count as a column pier.
  c->SetPierDefID(0);
  base().m_ColumnArray.Add(c);
  for (int drawings : {1, 0}) {
    ctx.Settings().SetIntParam(2, drawings);
    ctx.ResultTree().DeleteAllGroups();
    // This prefix starts the heading of every check, so the difference is the number of checks
    // that RunAll has begun.
    const int before = ProcessLines(L"    正在校审：");
    JcAudit_Pier audit(&base());
    audit.RunAll();
    // 702 only with the drawings, 703 always.
    EXPECT_EQ(ProcessLines(L"    正在校审：") - before, drawings ? 2 : 1);
    for (int code : {702, 703}) {
      ItemGrp* g = ctx.ResultTree().GetGroupByCode(code);
      EXPECT_TRUE(!g || g->GetItemCount() == 0) << code;
    }
  }
}

}  // namespace

namespace {
TEST_F(BeamAudit, BearingPrintsTheMaximumWithTheBeamsAddedPressure) {
  DiliangCapResult& c = *result().m_pCap;
  // Neither maximum fails alone: 190 is below 216 and 250 below 270. Only the added 30 lifts them
  // over, so the printed sums prove that it is included.
  c.dPkMax = 190.0, c.dPkAdd = 30.0, c.strMax = L"FALSE", c.nCombMax = 2;
  c.dPkMaxE = 250.0, c.dPkAddE = 30.0, c.strMaxE = L"FALSE";
  base().m_DiliangArray[0]->m_pDijiCap->m_fa = 180.0;
  base().m_DiliangArray[0]->m_pDijiCap->m_faE = 225.0;
  // 190 + 30 = 220 > 1.2 × 180 = 216; 250 + 30 = 280 > 1.2 × 225 = 270.
  EXPECT_EQ(Run<JcAudit_Diliang>(206),
            (Lines{"（非地震）pkmax = 220.0 > 1.2*fa = 216.0", "（地震）pkmaxE = 280.0 > 1.2*faE = 270.0"}));
  EXPECT_EQ(Item(206, 0).m_combination, 3);
  EXPECT_EQ(Item(206, 0).m_memberKind, 3);
}
}  // namespace
