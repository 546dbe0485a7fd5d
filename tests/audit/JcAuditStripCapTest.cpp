// Strip-footing and pile-cap audits on models built in memory: each check against stored results
// set by hand, the limits by hand (GB 50007-2011 8.1.1, 8.2.1; JGJ 94-2008 5.2.1, 5.9.7), and one
// whole run written to the result file and read back.
#include "AuditFixture.h"
#include "JcAuditContext.h"
#include "JcItem.h"
#include "TreeItemGrp.h"
#include "JcAuditInterface.h"
#include "checks/JcAudit_Dais.h"
#include "checks/JcAudit_Duji.h"
#include "checks/JcAudit_Raft.h"
#include "checks/JcAudit_Tiaoji.h"
#include "LogLines.h"

#include "hostapi/VezaHost.h"

#include "members/JCDais.h"
#include "members/JCDaisDef.h"
#include "members/JCDijiCap.h"
#include "members/JCRaft.h"
#include "members/JCTiaoji.h"
#include "members/JCTiaojiDef.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCDaisResult.h"
#include "results/JCRaftResult.h"
#include "results/JCTiaojiResult.h"
#include "walk/JCModelRoots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using Lines = std::vector<std::string>;

struct StripCapAudit : ::testing::Test {
  void SetUp() override { CacheClauseFilters(); }
  JCBaseModel& base() { return *model.GetBaseModel(); }
  // A strip footing of a new definition, its results passing every check.
  JCTiaoji& AddStrip(int kind, int b, int h) {
    auto* def = new JCTiaojiDef;
    def->m_nKind = kind;
    def->b = b;
    def->h = h;
    def->HAll = h + 1000;
    def->b1 = 60, def->h1 = 120;
    base().m_TiaojiDefArray.Add(def);
    auto* t = new JCTiaoji;
    t->SetJCModel(&model);
    t->SetIndex(static_cast<int>(base().m_TiaojiArray.GetSize()));
    t->m_nDefIndex = static_cast<int>(base().m_TiaojiDefArray.GetSize()) - 1;
    t->m_pResult->m_pShear->dRS = 2.0;
    base().m_TiaojiArray.Add(t);
    return *t;
  }
  JCTiaojiDef& DefOf(const JCTiaoji& t) { return *base().m_TiaojiDefArray[t.m_nDefIndex]; }
  JCDais& AddCap() {
    auto* c = new JCDais;
    c->SetJCModel(&model);
    c->SetIndex(static_cast<int>(base().m_DaisArray.GetSize()));
    c->Result().m_pPunch->dRS = c->Result().m_pPunch->dRSPile = 2.0;
    c->Result().m_pCompress->RS = 2.0;
    base().m_DaisArray.Add(c);
    return *c;
  }
  Lines Run(JcAudit_Base&& audit, int code) {
    ctx.ResultTree().DeleteAllGroups();
    audit.RunCheck(code);
    Lines lines;
    if (ItemGrp* g = ctx.ResultTree().GetGroupByCode(code))
      for (int i = 0; i < g->GetItemCount(); ++i) lines.push_back(g->Item(i)->m_valueLine);
    return lines;
  }
  Lines Strip(int code) { return Run(JcAudit_Tiaoji(&base()), code); }
  Lines Cap(int code) { return Run(JcAudit_Dais(&base()), code); }

  AuditProject project;
  JcAuditContext ctx;
  JCAuditModel model;
};

// Kind 2, b 1200, h 300, 12@150 (754.0 mm²/m), two 8 mm distribution bars: spacing 1200 / 3 = 400
// and 2 × 50.27 / 1200 × 1000 = 83.8 below 15 % of 754.0 = 113.1.
TEST_F(StripCapAudit, StripBarsOfTheDrawings) {
  JCTiaoji& t = AddStrip(2, 1200, 300);
  t.m_pResult->m_pBars->barMain.CreateFromString(L"C12@150");
  t.m_pResult->m_pBars->nMain = 1;
  t.m_pResult->m_pBars->barDist.CreateFromString(L"2A8");
  EXPECT_EQ(Strip(602), (Lines{"底部分布筋间距 = 400.0 > [300.0]", "每延米分布筋面积 = 83.8 < 每延米受力筋面积的15% = 113.1"}));
  EXPECT_EQ(static_cast<const JcItemCom*>(ctx.ResultTree().GetGroupByCode(602)->Item(0))->GetMemberLabel(), "TJ-1");
  // Spacing exactly 300 passes, 301 fails (whole-number quotient); more bars lift the share.
  t.m_pResult->m_pBars->barDist.CreateFromString(L"2A12");
  DefOf(t).b = 900;
  EXPECT_EQ(Strip(602), Lines{});
  DefOf(t).b = 903;
  EXPECT_EQ(Strip(602), Lines{"底部分布筋间距 = 301.0 > [300.0]"});
  // Kinds without bottom bars are not audited for bars or bending.
  DefOf(t).m_nKind = 1;
  EXPECT_EQ(Strip(602), Lines{});
  t.m_pResult->m_pMoment[0] = 2000.0;
  EXPECT_EQ(Strip(607), Lines{});
  DefOf(t).m_nKind = 3;
  EXPECT_EQ(Strip(607), Lines{"底板实配受力筋面积 = 754.0 ＜ [2000.0]"});
  // Without the drawing check neither runs.
  ctx.Settings().SetIntParam(2, 0);
  EXPECT_EQ(Strip(607), Lines{});
  ctx.Settings().SetIntParam(2, 1);
}

// Kind 1, b 1200 under a 240 wall, steps b1 65 / h1 120: limits 960 / (4 × 65 / 120) = 443.1 and
// 960 / 2 = 480.0 against a height of 450.
TEST_F(StripCapAudit, StripHeightByStepRatioAndProjection) {
  JCTiaoji& t = AddStrip(1, 1200, 300);
  JCTiaojiDef& d = DefOf(t);
  d.bw1 = 240, d.b1 = 65, d.h1 = 120, d.HAll = 750;
  EXPECT_EQ(Strip(603), Lines{"基础高度 = 450.0 ＜ [480.0]"});
  d.HAll = 300 + 440;
  EXPECT_EQ(Strip(603), (Lines{"基础高度 = 440.0 ＜ [443.1]", "基础高度 = 440.0 ＜ [480.0]"}));
  // A stored b1 or h1 of 0 gives no first limit; the projection limit stays.
  for (auto [b1, h1] : {std::pair{0, 120}, std::pair{65, 0}}) {
    d.b1 = b1, d.h1 = h1;
    EXPECT_EQ(Strip(603), Lines{"基础高度 = 440.0 ＜ [480.0]"}) << b1 << " " << h1;
  }
  d.m_nKind = 6;  // not audited
  EXPECT_EQ(Strip(603), Lines{});
}

TEST_F(StripCapAudit, StripBearingShearAndSettlement) {
  JCTiaoji& t = AddStrip(0, 1200, 300);
  TiaojiCapResult& c = *t.m_pResult->m_pCap;
  c.dPkAvg = 190.0, c.dPkMax = 230.0, c.dPkAvgE = 250.0, c.dPkMaxE = 300.0;
  c.strAvg = c.strMax = c.strAvgE = c.strMaxE = L"TRUE";
  t.m_pDijiCap->m_fa = 180.0;
  t.m_pDijiCap->m_faE = 225.0;
  EXPECT_EQ(Strip(606), Lines{});  // passing texts, whatever the numbers
  c.strAvg = L"FALSE";
  c.nCombAvg = 2;
  EXPECT_EQ(Strip(606), Lines{"（非地震）pkavg = 190.0 > fa = 180.0"});
  EXPECT_EQ(static_cast<const JcItemCom*>(ctx.ResultTree().GetGroupByCode(606)->Item(0))->m_combination, 3);
  t.m_pResult->m_pShear->dRS = 0.99;
  t.m_pResult->m_pShear->nComb = 5;
  EXPECT_EQ(Strip(608), Lines{"R/S = 0.990 ＜ [0.995]"});
  // The shear item keeps the stored combination.
  EXPECT_EQ(static_cast<const JcItemCom*>(ctx.ResultTree().GetGroupByCode(608)->Item(0))->m_combination, 5);
  t.m_pResult->m_pSettle->dSettle = 200.0;  // the limit itself passes
  EXPECT_EQ(Strip(609), Lines{});
  t.m_pResult->m_pSettle->dSettle = 200.1;
  EXPECT_EQ(Strip(609), Lines{"沉降量 = 200.1 > [200.0]"});
}

// Nkavg 436.0 against R 400.0 (JGJ 94-2008 5.2.1); γ0 1.1 scales the non-seismic values only; the
// wind pair is audited only under DBJ15-92.
TEST_F(StripCapAudit, CapPileReactions) {
  JCDais& cap = AddCap();
  DaisPileCheckResult& p = *cap.Result().m_pPileCheck;
  p.dR = 400.0;
  const double values[6] = {436.0, 450.0, 500.0, 520.0, 510.0, 610.0};
  for (int k = 0; k < 6; ++k) p.check[k].Value = values[k], p.check[k].Check = L"TRUE";
  p.check[0].Check = L"FALSE";
  EXPECT_EQ(Cap(407), Lines{"（非地震）Nkavg = 436.0 > R = 400.0"});
  EXPECT_EQ(static_cast<const JcItemCom*>(ctx.ResultTree().GetGroupByCode(407)->Item(0))->GetMemberLabel(), "CT-1");
  for (auto& c : p.check) c.Check = L"FALSE";
  base().m_pCalPara->m_dPileImportance = 1.1;
  EXPECT_EQ(Cap(407), (Lines{"（非地震）Nkavg = 479.6 > R = 400.0", "（非地震）Nkmax = 495.0 > 1.2*R = 480.0",
                             "（地震）NkavgE = 510.0 > 1.25*R = 500.0", "（地震）NkmaxE = 610.0 > 1.5*R = 600.0"}));
  base().m_pCalPara->nCengZaiLi = 1;
  EXPECT_EQ(Cap(407)[2], "（竖向+风）NkavgW = 500.0 > 1.2*R = 480.0");
  base().m_pCalPara->nCengZaiLi = 0;
  base().m_pCalPara->m_dPileImportance = 1.0;
}

// Without a standard combination the result database stores R 0 and no verdict (older files "TRUE" beside the
// combination -1): the pile check is not made, its heading says so instead of reading as a pass.
TEST_F(StripCapAudit, CapPileReactionsNotCheckedAreListedAsNotAudited) {
  JcAuditContext::RegisterMemberAudit(400, [this] { return std::make_unique<JcAudit_Dais>(&base()); });
  for (int member : {100, 200, 300, 500, 600, 700, 800, 900}) JcAuditContext::RegisterMemberAudit(member, nullptr);
  DaisPileCheckResult& p = *AddCap().Result().m_pPileCheck;
  const auto notAudited = [&] { return LabelsHolding(ctx, L"（未校审：无标准组合，未验算桩承载力）"); };
  for (const wchar_t* stored : {L"", L"TRUE"}) {
    p.dR = 0.0;
    for (auto& c : p.check) c = {-1, -1.0, stored};
    p.check[2] = p.check[3] = {0, 0.0, L"TRUE"};  // the wind columns of the general rules
    ctx.RunAudit();
    EXPECT_EQ(notAudited(), 1) << WideToUtf8(stored);
    EXPECT_EQ(ctx.ResultTree().GetGroupByCode(407), nullptr);
  }
  // Checked: R 800, 900 > 800 fails.
  p.dR = 800.0;
  p.check[0] = {0, 900.0, L"FALSE"};
  ctx.RunAudit();
  EXPECT_EQ(notAudited(), 0);
  EXPECT_EQ(Cap(407), Lines{"（非地震）Nkavg = 900.0 > R = 800.0"});
}

TEST_F(StripCapAudit, CapPunchingCompressionAndConcrete) {
  JCDais& cap = AddCap();
  DaisPunchResult& p = *cap.Result().m_pPunch;
  p.nKind = 0, p.dRS = 0.5;
  EXPECT_EQ(Cap(409), Lines{" = 0.500 ＜ [0.995]"});  // a stored kind 0 has no name
  p.nKind = 2, p.dRS = 0.994, p.dRSPile = 0.9;
  EXPECT_EQ(Cap(409), (Lines{"柱冲切 R/S = 0.994 ＜ [0.995]", "桩冲切 R/S = 0.900 ＜ [0.995]"}));
  CombRatioRecord& c = *cap.Result().m_pCompress;
  c.RS = 0.9;
  c.Notes = 2;
  EXPECT_EQ(Cap(411), Lines{});
  c.Notes = 1;
  c.RS = 1.2;
  EXPECT_EQ(Cap(411), Lines{"1.0≤1.200<1.6，需要配间接钢筋"});
  base().m_pCalPara->nBetonLevel1 = 15;
  EXPECT_EQ(Cap(404), Lines{"混凝土强度等级 = 15 ＜ [20]"});
  base().m_pCalPara->nBetonLevel1 = 20;
}

TEST_F(StripCapAudit, CapBarsSwapByDirectionAndTakeFlushRaftBars) {
  struct Angle {
    double degrees;
    int x;
  };
  for (const Angle& a : {Angle{44, 1}, Angle{45, 1}, Angle{46, 0}, Angle{134, 0}, Angle{136, 1}, Angle{-90, 0}})
    EXPECT_EQ(JcAudit_Dais::IsXDirection(a.degrees * std::numbers::pi / 180.0), a.x) << a.degrees;

  auto* def = new JCDaisDef;
  def->m_nH1 = 600, def->m_nH2 = 400;
  base().m_DaisDefArray.Add(def);
  JCDais& cap = AddCap();
  cap.m_nDef = 0;
  cap.SetCenterPos(1000.0, 1000.0);
  cap.m_dBotElev = -2.0;
  JCDaisResult& res = cap.Result();
  res.m_nMomentKind = 1;
  res.m_pBars->barDist[0].CreateFromString(L"C12@150");  // 754.0
  res.m_pBars->barDist[1].CreateFromString(L"C12@200");  // 565.5
  res.m_pBars->nValue[0] = res.m_pBars->nValue[1] = 1;
  res.m_pMoment[0] = 700.0, res.m_pMoment[1] = 700.0;
  EXPECT_EQ(Cap(408), Lines{"底部y向实配面积 = 565.4867 ＜ [700.0000]"});
  cap.m_dAngle = std::numbers::pi / 2;  // bars stored as x run along y
  EXPECT_EQ(Cap(408), Lines{"底部x向实配面积 = 565.4867 ＜ [700.0000]"});
  cap.m_dAngle = 0.0;

  // A raft region of kind 1 under the cap: its bottom bars count when the bottoms are flush.
  auto* raft = new JCRaft;
  raft->SetJCModel(&model);
  raft->m_dBotElev = -2.009;
  raft->m_dThick = 500.0;
  PlanSlabRegion region;
  region.nType = 1;
  for (const gePoint2d& p : {gePoint2d(0, 0), gePoint2d(3000, 0), gePoint2d(3000, 3000), gePoint2d(0, 3000)})
    region.outline.Add(p);
  region.bars[kSlabYBottom].CreateFromString(L"C10@200");  // 392.7
  region.counts[kSlabYBottom] = 1;
  raft->Result().m_regions.push_back(region);
  base().m_RaftArray.Add(raft);
  const PlanSlabRegion* found = nullptr;
  EXPECT_EQ(JcAudit_Dais(&base()).FindFlushRaftRegion(0, &found), 1);  // 9 mm apart
  EXPECT_EQ(Cap(408), Lines{});
  raft->m_dBotElev = -2.011;
  EXPECT_EQ(JcAudit_Dais(&base()).FindFlushRaftRegion(0, &found), 0);
  EXPECT_EQ(found, nullptr);
  // Tops flush: raft bottom −3000 + 2000 = cap bottom −2000 + 600 + 400.
  raft->m_dBotElev = -3.0;
  raft->m_dThick = 2000.0;
  EXPECT_EQ(JcAudit_Dais(&base()).FindFlushRaftRegion(0, &found), 2);
  // Triangular kinds never take raft bars.
  raft->m_dBotElev = -2.0;
  res.m_nMomentKind = 3;
  EXPECT_EQ(JcAudit_Dais(&base()).FindFlushRaftRegion(0, &found), 0);
}

// The suite: two strip items, one height item, one cap item; the result file holds the four.
TEST_F(StripCapAudit, AuditStripAndCap) {
  JcAuditContext::RegisterMemberAudit(600, [this] { return std::make_unique<JcAudit_Tiaoji>(&base()); });
  JcAuditContext::RegisterMemberAudit(400, [this] { return std::make_unique<JcAudit_Dais>(&base()); });
  for (int member : {100, 200, 300, 500, 700, 800, 900}) JcAuditContext::RegisterMemberAudit(member, nullptr);
  JCTiaoji& bars = AddStrip(2, 1200, 300);
  bars.m_pResult->m_pBars->barMain.CreateFromString(L"C12@150");
  bars.m_pResult->m_pBars->nMain = 1;
  bars.m_pResult->m_pBars->barDist.CreateFromString(L"2A8");
  JCTiaoji& steps = AddStrip(1, 1200, 300);
  DefOf(steps).bw1 = 240, DefOf(steps).b1 = 65, DefOf(steps).h1 = 120, DefOf(steps).HAll = 750;
  JCDais& cap = AddCap();
  cap.Result().m_pPileCheck->dR = 400.0;
  cap.Result().m_pPileCheck->check[0] = {0, 436.0, L"FALSE"};
  // Drawing bars that pass the detailing checks.
  cap.Result().m_pBars->barMain1.CreateFromString(L"4C16");
  cap.Result().m_pBars->hoop.CreateFromString(L"A8@200(2)");
  ctx.RunAudit();
  auto count = [&](std::initializer_list<int> codes) {
    int n = 0;
    for (int code : codes)
      if (ItemGrp* g = ctx.ResultTree().GetGroupByCode(code)) n += static_cast<int>(g->GetItemCount());
    return n;
  };
  const int strip = count({602, 603, 604, 606, 607, 608, 609});
  const int caps = count({402, 403, 404, 406, 407, 408, 409, 410, 411, 412});
  ASSERT_EQ(ctx.WriteAuditResultFile(), 1);
  JcAuditContext later;
  ASSERT_EQ(later.ReadAuditResultFile(), 1);
  int read = 0;
  for (int code = 400; code < 700; ++code)
    if (ItemGrp* g = later.ResultTree().GetGroupByCode(code)) read += static_cast<int>(g->GetItemCount());
  std::printf("audit.strip.items = %d\naudit.cap.items = %d\naudit.resultfile.items_read = %d\n", strip, caps, read);
  EXPECT_EQ(strip, 3);
  EXPECT_EQ(caps, 1);
  EXPECT_EQ(read, 4);
  EXPECT_TRUE(LogHas(vezahost::State().processLog, L"桩基承台校审："));
  EXPECT_TRUE(LogHas(vezahost::State().processLog, L"砌体条基校审："));
  // The library's own audits back for the tests that follow in this process.
  JcAuditContext::RegisterMemberAudit(600, [] { return std::make_unique<JcAudit_Tiaoji>(GetAuditBaseModel()); });
  JcAuditContext::RegisterMemberAudit(400, [] { return std::make_unique<JcAudit_Dais>(GetAuditBaseModel()); });
  JcAuditContext::RegisterMemberAudit(300, [] { return std::make_unique<JcAudit_Raft>(GetAuditBaseModel()); });
  JcAuditContext::RegisterMemberAudit(100, [] { return std::make_unique<JcAudit_Duji>(GetAuditBaseModel()); });
}

}  // namespace
