// Raft audit: each check against hand-set stored results, a table of cases per check.
#include "AuditFixture.h"
#include "JcAuditContext.h"
#include "JcItem.h"
#include "checks/JcAudit_Raft.h"

#include "hostapi/VezaHost.h"
#include "members/JCDijiCap.h"
#include "members/JCDiliang.h"
#include "members/JCShearWall.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "walk/JCModelRoots.h"
#include "results/JCRaftResult.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct RaftAudit : ::testing::Test {
  void SetUp() override {
    auto* r = new JCRaft();
    r->SetJCModel(&model);
    r->SetIndex(0);
    r->m_nParentID = -1;
    r->m_dThick = 500.0;
    base().m_RaftArray.Add(r);
    CacheClauseFilters();
  }
  JCBaseModel& base() { return *model.GetBaseModel(); }
  JCRaft& raft() { return *base().m_RaftArray[0]; }
  JCRaftResult& result() { return raft().Result(); }
  /// Value lines of the items of a check after running it.
  std::vector<std::string> Run(int code) {
    ctx.ResultTree().DeleteAllGroups();
    JcAudit_Raft audit(&base());
    audit.RunCheck(code);
    std::vector<std::string> lines;
    if (ItemGrp* g = ctx.ResultTree().GetGroupByCode(code))
      for (int i = 0; i < g->GetItemCount(); ++i) lines.push_back(g->Item(i)->m_valueLine);
    return lines;
  }
  const JcItemCom& FirstItem(int code) {
    return *static_cast<const JcItemCom*>(ctx.ResultTree().GetGroupByCode(code)->Item(0));
  }

  AuditProject project;
  JcAuditContext ctx;
  JCAuditModel model;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(RaftAudit, SoilBearingBySelector) {
  RaftSoilBlock& s = result().m_soil;
  s.pkavg = 210.0, s.pkmax = 230.0, s.pkavgE = 250.0, s.pkmaxE = 300.0;
  s.AVG = s.MAX = s.AVGE = s.MAXE = L"FALSE";
  s.iCombAvg = 3;
  raft().DijiCap().m_fa = 180.0;
  raft().DijiCap().m_faE = 225.0;
  struct Case {
    int selector;
    int codeOff;  // design code switched off, 0 none
    Lines lines;
  };
  const Lines seismic = {"（地震）pkavgE = 250.0 > faE = 225.0", "（地震）pkmaxE = 300.0 > 1.2*faE = 270.0"};
  const Case cases[] = {
      {0, 0, {"（非地震）pkavg = 210.0 > fa = 180.0", "（非地震）pkmax = 230.0 > 1.2*fa = 216.0", seismic[0], seismic[1]}},
      {3, 0, {"（非地震）pd = 210.0 > fd = 180.0", "（非地震）pdmax = 230.0 > 1.2*fd = 216.0", seismic[0], seismic[1]}},
      {4, 0, {"（非地震）pkavg = 210.0 > fa = 180.0", "（非地震）pkmax = 230.0 > 1.2*fa = 216.0", seismic[0], seismic[1]}},
      {5, 0, seismic},
      {-1, 0, seismic},
      {0, 6, {}},        // GB 50007 off: nothing, the seismic pair included
      {2, 13, {}},
      {5, 2, {}},        // GB 50011 off: no seismic pair
  };
  for (const Case& c : cases) {
    base().m_pCalPara->istander = c.selector;
    if (c.codeOff) ctx.Settings().CodeSwitches()[c.codeOff] = false;
    EXPECT_EQ(Run(306), c.lines) << c.selector << " off " << c.codeOff;
    if (c.codeOff) ctx.Settings().CodeSwitches()[c.codeOff] = true;
  }
  base().m_pCalPara->istander = 0;
  Run(306);
  EXPECT_EQ(FirstItem(306).m_combination, 4);  // stored index 3 + 1
  EXPECT_EQ(FirstItem(306).GetMemberLabel(), "Raft-1");
}

TEST_F(RaftAudit, PileBearingFlagsByPileCode) {
  RaftPileRecord p;
  p.R = 2000.0;
  p.Nkavg = 1500.0, p.Nkmax = 1600.0, p.NkavgW = 1700.0, p.NkmaxW = 1800.0, p.NkavgE = 1900.0, p.NkmaxE = 2100.0;
  p.AVG = p.MAX = p.AVGW = p.MAXW = p.AVGE = p.MAXE = L"FALSE";
  result().m_pile.push_back(p);
  base().m_pCalPara->m_dPileImportance = 1.1;
  base().m_pCalPara->nCengZaiLi = 0;
  EXPECT_EQ(Run(307), (Lines{"（非地震）Nkavg = 1650.0 > R = 2000.0", "（非地震）Nkmax = 1760.0 > 1.2*R = 2400.0",
                             "（地震）NkavgE = 1900.0 > 1.25*R = 2500.0", "（地震）NkmaxE = 2100.0 > 1.5*R = 3000.0"}));
  base().m_pCalPara->nCengZaiLi = 1;
  EXPECT_EQ(Run(307).size(), 6u);
  EXPECT_EQ(Run(307)[3], "（竖向+风）NkmaxW = 1800.0 > 1.3*R = 2600.0");
  result().m_pile[0].AVG = L"TRUE";
  result().m_pile[0].MAX = L"";  // only "FALSE" fails
  EXPECT_EQ(Run(307).size(), 4u);
}

// Without a standard combination the result database stores each group's combination -1 and no verdict: the pile
// check is not made, its heading says so; one made check (a seismic pass) is audited.
TEST_F(RaftAudit, PileBearingNotCheckedIsListedAsNotAudited) {
  JcAuditContext::RegisterMemberAudit(300, [this] { return std::make_unique<JcAudit_Raft>(&base()); });
  for (int member : {100, 200, 400, 500, 600, 700, 800, 900}) JcAuditContext::RegisterMemberAudit(member, nullptr);
  RaftPileRecord p;
  p.R = 2000.0;
  p.iCombAvg = p.iCombMax = p.iCombAvgE = p.iCombMaxE = -1;
  p.AVGW = p.MAXW = L"TRUE";  // the wind columns of the general rules, combination 0
  result().m_pile.push_back(p);
  const auto notAudited = [&] { return LabelsHolding(ctx, L"（未校审：无标准组合，未验算桩承载力）"); };
  ctx.RunAudit();
  EXPECT_EQ(notAudited(), 1);
  result().m_pile[0].iCombAvgE = 2, result().m_pile[0].AVGE = L"TRUE";
  ctx.RunAudit();
  EXPECT_EQ(notAudited(), 0);
}

TEST_F(RaftAudit, PunchingRatioAtTheLimitAndTheMemberKindOfEachBody) {
  struct Case {
    int type;
    double rs;
    int code;
    Lines lines;
  };
  const Case cases[] = {
      {0, 0.9949985, 310, {"R/S = 0.995 ＜ [0.995]"}},
      {0, 0.9949995, 310, {}},
      {2, 0.982, 312, {"R/S = 0.982 ＜ [0.995]"}},
      {2, 0.982, 310, {}},  // a wall body is not the column check's
      {5, 0.5, 315, {"R/S = 0.500 ＜ [0.995]"}},
  };
  for (const Case& c : cases) {
    result().m_punch = {RaftPunchRecord{2, c.rs, c.type, 6, 0}};
    EXPECT_EQ(Run(c.code), c.lines) << c.type << " " << c.rs;
  }
  // A passing body after a failing one leaves the failing one's member.
  result().m_punch = {RaftPunchRecord{0, 0.982, 0, 0, 0}, RaftPunchRecord{0, 1.35, 0, 5, 0}};
  Run(310);
  EXPECT_EQ(FirstItem(310).GetMemberLabel(), "Z-1");
  result().m_punch = {RaftPunchRecord{2, 0.5, 2, 6, 1}};
  Run(312);
  EXPECT_EQ(FirstItem(312).GetMemberLabel(), "Wall-7");
  EXPECT_EQ(FirstItem(312).m_combination, 3);
  EXPECT_NE(FirstItem(312).m_citation.find("5.9.7"), std::string::npos);  // bLambda: the pile code
}

TEST_F(RaftAudit, CompressionNotes) {
  struct Case {
    int notes;
    double rs;
    Lines lines;
  };
  const Case cases[] = {
      {0, 0.9, {"R/S = 0.900 ＜ [0.995]"}},
      {0, 1.2, {}},
      {1, 1.2, {"0.995≤1.200<1.595，需要配间接钢筋"}},
      {2, 0.5, {}},
  };
  for (const Case& c : cases) {
    result().m_compress = {RaftCompressRecord{4, 1, 0, c.rs, c.notes}};
    EXPECT_EQ(Run(320), c.lines) << c.notes << " " << c.rs;
  }
}

TEST_F(RaftAudit, SettlementAgainstTheLimitOfTheFoundationKind) {
  struct Case {
    double s, scp;
    int piles;
    Lines lines;
  };
  const Case cases[] = {
      {180.0, 20.0, 0, {}},
      {180.0, 20.00001, 0, {"地基沉降量 = 200.0 > [200.0]"}},
      {180.0, 40.0, 0, {"地基沉降量 = 220.0 > [200.0]"}},
      {150.0, 0.0, 4, {}},
      {140.0, 20.0, 4, {"桩基沉降量 = 160.0 > [150.0]"}},
  };
  for (const Case& c : cases) {
    result().m_settle.s = c.s;
    result().m_settle.sc_p = c.scp;
    result().m_settle.PileNum = c.piles;
    EXPECT_EQ(Run(321), c.lines) << c.s + c.scp;
  }
}

TEST_F(RaftAudit, SectionConcreteAndCentre) {
  raft().m_dThick = 350.0;
  base().m_pCalPara->nBetonLevel4 = 25;
  EXPECT_EQ(Run(303), (Lines{"筏板厚度 = 350.0 ＜ [400.0]"}));
  EXPECT_EQ(Run(304), (Lines{"混凝土强度等级 = 25 ＜ [30]"}));
  result().m_centre = {0.3, 10.0, 50.0, 0.0};
  EXPECT_EQ(Run(322), (Lines{"偏心距e=0.3 > 0.1W/A=0.020"}));
  result().m_centre.e = 0.01;
  EXPECT_EQ(Run(322), Lines{});
  // Sub-regions are not audited by these checks.
  raft().m_nParentID = 0;
  EXPECT_EQ(Run(303), Lines{});
}

TEST_F(RaftAudit, SlabSteelOfTheDrawingsOnlyWithTheDrawingCheck) {
  raft().m_dThick = 350.0;
  PlanSlabRegion region;
  region.nType = 1;
  region.rooms = {0};
  region.bars[kSlabXTop].CreateFromString(L"C10@200");
  for (int k : {kSlabXBottom, kSlabYTop, kSlabYBottom}) region.bars[k].CreateFromString(L"C12@150");
  for (int& c : region.counts) c = 1;
  result().m_regions.push_back(region);
  // 392.7 / 350 000 = 0.00112 < 0.0015; 754.0 / 350 000 = 0.00215.
  EXPECT_EQ(Run(302), (Lines{"板顶X向通筋配筋率 = 0.0011 ＜ [0.0015]"}));
  RaftRoomMoments& rm = result().m_roomMoments;
  rm.RoomID = {0};
  rm.Thick = {350.0};
  rm.Asux = {400.0}, rm.Asdx = {0.0}, rm.Asuy = {700.0}, rm.Asdy = {0.0};
  rm.AsuxMid = {0.0}, rm.AsdxMid = {700.0}, rm.AsuyMid = {0.0}, rm.AsdyMid = {760.0};
  EXPECT_EQ(Run(308), (Lines{"房间(Room-1)X向实配顶筋面积 = 392.7 ＜ [400.0]", "房间(Room-1)Y向实配底筋面积 = 754.0 ＜ [760.0]"}));
  // Lines across: a grid record, a wall on grid line 3, a foundation beam on grid line 5 and one
  // naming no beam; grid areas of 500 on lines 3 and 5 against 600 asked.
  rm = RaftRoomMoments{};
  result().m_wallMoments.WallID = {0};
  result().m_wallMoments.Asd = {600.0};
  result().m_diliangMoments.DiliangID = {0, 7};
  result().m_diliangMoments.Asd = {600.0, 900.0};
  result().m_wallMoments.Thick = {350.0};
  result().m_diliangMoments.Thick = {350.0, 350.0};
  auto* wall = new JCShearWall();
  wall->SetZivLine(3);
  base().m_ShearWallArray.Add(wall);
  auto* beam = new JCDiliang();
  beam->m_nZivLine = 5;
  base().m_DiliangArray.Add(beam);
  result().m_gridAs = {PlanGridAs{3, 0, 500.0}, PlanGridAs{5, 0, 500.0}};
  EXPECT_EQ(Run(308), (Lines{"垂直于网格(Grid-4)方向实配底筋面积 = 500.0 ＜ [600.0]",
                             "垂直于网格(Grid-6)方向实配底筋面积 = 500.0 ＜ [600.0]"}));
  // The drawing check off (option 2): neither check runs, not even its heading.
  ctx.Settings().SetIntParam(2, 0);
  const size_t logBefore = vezahost::State().processLog.size();
  EXPECT_EQ(Run(302), Lines{});
  EXPECT_EQ(Run(308), Lines{});
  EXPECT_EQ(vezahost::State().processLog.size(), logBefore);
  // A sub-region of sub-kind 2 is skipped; one of sub-kind 3 is audited with its parent's thickness.
  ctx.Settings().SetIntParam(2, 1);
  raft().m_nParentID = 0;
  raft().m_nCeng = 2;
  EXPECT_EQ(Run(302), Lines{});
}
