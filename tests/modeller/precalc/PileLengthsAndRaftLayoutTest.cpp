// Automatic pile lengths merged by the merge length, and the pile layout under a raft, on copies
// of "pileraft" (a 14 m square slab 600 thick, bottom −1.6 m, sixteen bored piles d 600 on a 4 m
// grid, columns and walls of the raft example) with the test soil of the pile calculations.
//
// Bored pile d 600 with its top at −1.6 m: 8.4 m of clay (qsk 76), below it medium sand (qsk 62.5,
// qpk 1300 kPa for lengths of 10-15 m, JGJ 94-2008 Tables 5.3.5-1/-2), so between 10 and 15 m
//   Ra(L) = (Qsk + Qpk)/2 = 0.3π·(76·8.4 + 62.5·(L − 8.4) + 1300·0.09/0.6) = 0.3π·(308.4 + 62.5·L).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "PileSoilFixture.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/GlobalParameters.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "dlg/DlgTextValues.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppPile.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "platform/winapi/TempDir.h"
#include "precalc/ClsCal_Pile_CZL.h"
#include "shell/CommandTable.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"
#include "data/LoadZhuHeItem.h"

namespace pile_lengths_and_raft_layout_test {

namespace fs = std::filesystem;

double RaAt(double length) { return 0.3 * std::numbers::pi * (308.4 + 62.5 * length); }

TEST(PileLengthMerge, GroupsByTheMergeLength) {
  struct Case {
    std::vector<double> lengths;
    double merge;
    std::vector<int> groups;
    std::vector<double> groupLengths;
  };
  const std::vector<Case> cases = {
      {{12.3, 12.1, 11.0}, 0.5, {0, 0, 1}, {12.3, 11.0}},
      {{12.3, 12.1, 11.0}, 0.1, {0, 1, 2}, {12.3, 12.1, 11.0}},
      {{12.3, 12.1, 11.0}, 1.5, {0, 0, 0}, {12.3}},
      {{11.0, 0.0, 12.3, 12.1}, 0.5, {1, -1, 0, 0}, {12.3, 11.0}},  // 0 (no length found) joins none
      {{0.0, 0.0}, 0.5, {-1, -1}, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> groups;
    std::vector<double> lengths;
    EXPECT_EQ(MergePileLengths(c.lengths, c.merge, groups, lengths), static_cast<int>(c.groupLengths.size()));
    EXPECT_EQ(groups, c.groups) << c.merge;
    EXPECT_EQ(lengths, c.groupLengths) << c.merge;
  }
  // 201 lengths 0.1 apart, merge length 0.01: 200 groups, the shortest left alone.
  std::vector<double> many;
  for (int i = 0; i <= 200; ++i) many.push_back(30.0 - 0.1 * i);
  std::vector<int> groups;
  std::vector<double> lengths;
  EXPECT_EQ(MergePileLengths(many, 0.01, groups, lengths), 200);
  EXPECT_EQ(groups[199], 199);
  EXPECT_EQ(groups[200], -1);
}

class PileRaftModel : public ::testing::Test {
 protected:
  void SetUp() override {
    static const int registered = RegisterModellerCommands();
    (void)registered;
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log += l + L"\n"; });
    project = fs::path(dir.native()) / "pileraft";
    CopyExample("pileraft", project);
    WritePileTestGeology(project);
    SetWorkFolder(CString(dir.win(L"pileraft").c_str()));
  }
  void TearDown() override {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
    g_nShowPileLength = 0;
    headless::ClearAnswers();
    headless::SetLogSink({});
  }
  static void Exec(const std::wstring& sql) {
    zorDAODatabase db;
    ASSERT_TRUE(db.Open(g_CurDbName, L"", L""));
    db.Execute(sql.c_str(), dbFailOnError);
    db.Close();
  }
  fs::path project;
  TempDir dir;
  std::wstring log;
};

TEST_F(PileRaftModel, LengthsFoundPerDefinitionAndMerged) {
  // Three bored definitions whose F1 are Ra at 12.3, 12.1 and 11.0 m; the columns of piles at
  // x = 0 and 12000 take the first, x = 4000 the second, x = 8000 the third.
  Exec(L"update DEF_PILE set means = 2, F1 = " + std::to_wstring(RaAt(12.3)) + L" where lID = 0");
  for (const auto& [id, length] : {std::pair{1, 12.1}, {2, 11.0}})
    Exec(L"insert into DEF_PILE (lID, B, H, F0, F1, F2, means, topd, w, r2, toph_u, toph_m, toph_b, weight) "
         L"values (" + std::to_wstring(id) + L", 600, 0, 0, " + std::to_wstring(RaAt(length)) +
         L", 0, 2, 0, 0, 0, 0, 0, 0, 25)");
  Exec(L"update app_Pile set kind = 1 where x = 4000");
  Exec(L"update app_Pile set kind = 2 where x = 8000");
  {
    clsJcModelDb db;
    ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    w3nInterfaceMgr::Regen();
  }
  auto lengths = [&] {
    std::vector<std::pair<double, double>> rows;  // x, length
    zorDAODatabase db;
    EXPECT_TRUE(db.Open(g_CurDbName, L"", L""));
    zorDAORecordset rs(&db);
    EXPECT_TRUE(rs.Open(dbOpenDynaset, L"select x, idaispilelen from app_Pile order by ID"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
      COleVariant x, l;
      rs.GetFieldValue(0, x);
      rs.GetFieldValue(1, l);
      rows.emplace_back(x.ToDouble(), l.ToDouble());
    }
    return rows;
  };
  // Merge length 0.5 m: 12.3 and 12.1 become 12.3, 11.0 stays.
  headless::PushAnswer(headless::Kind::Dialog, L"3001=0.5 IDOK");
  CommandFunc::RunCommand(L"dravo_calpilelen");
  auto rows = lengths();
  ASSERT_EQ(rows.size(), 16u) << log;
  for (const auto& [x, length] : rows) EXPECT_NEAR(length, x == 8000 ? 11.0 : 12.3, 1e-5) << x << log;
  // Merge length 0.1 m: three lengths.
  headless::PushAnswer(headless::Kind::Dialog, L"3001=0.1 IDOK");
  CommandFunc::RunCommand(L"dravo_calpilelen");
  rows = lengths();
  ASSERT_EQ(rows.size(), 16u);
  for (const auto& [x, length] : rows) EXPECT_NEAR(length, x == 8000 ? 11.0 : x == 4000 ? 12.1 : 12.3, 1e-5) << x;
}

// Layout under the main slab. Edge distance "pilebj" 750 mm: the grid spans 12 500 mm both ways
// about the slab's centre (6000, 6000). Standard rows D + L and D + 0.5L; the slab's own loads
// with FLD 10 and FLL 5 kPa over 196 m²: dead (10 + 25·0.6)·196 = 4900, live 980 kN; the members
// dead 6·1200 + 2·6·150 = 9000, live 6·400 + 2·6·30 = 2760 kN. So N = 17 640 (D + L) and
// 15 770 kN (D + 0.5L), shared equally by the piles.
class RaftLayout : public PileRaftModel {
 protected:
  void SetUp() override {
    PileRaftModel::SetUp();
    Exec(L"update RaftSlab set FLD = 10, FLL = 5 where nMainRaftId = -1");
    auto row = [](int type, double live) {
      LoadZhuHeItem r;
      InitLoadZhuHeItem(r);
      r.nType = type;
      r.Mark_PM_SATE = 1;
      r.XiShu1[0] = r.XiShu2[0] = 1.0;
      r.XiShu1[1] = live;
      r.XiShu2[1] = 1.0;
      return r;
    };
    const LoadZhuHeItem rows[3] = {row(1, 1.0), row(1, 0.5), row(2, 1.5)};
    clsJcModelDb db;
    ASSERT_EQ(db.Open(g_CurDbName, 1), 1);
    db.WriteLoadZhuHe(rows, 3);
    db.Close();
  }
  struct Result {
    int count = 0;
    double maxR = 0, minR = 0;
  };
  Result Layout(double minSpacing, double maxSpacing, double maxReaction) {
    Result r;
    ClsCal_Pile_CZL calc;
    calc.LayoutPilesUnderRaft(0, 30.0, 15.8, minSpacing, maxSpacing, 0.0, maxReaction, 0.0, r.count, r.maxR, r.minR);
    return r;
  }
};

TEST_F(RaftLayout, ARegularGridCarriesTheLoadsEqually) {
  // At 1500 mm: int(12 500/1500 + 1) = 9 rows and columns, 81 piles, the steps stretched to 1562.5.
  const Result r = Layout(1500, 1500, 2000);
  ASSERT_EQ(r.count, 81) << log;
  EXPECT_NEAR(r.maxR, 17640.0 / 81, 1e-3);
  EXPECT_NEAR(r.minR, 15770.0 / 81, 1e-3);
  ASSERT_EQ(PlacedPileList.size(), 81u);
  const PlacedPile& first = PlacedPileList.front();
  EXPECT_NEAR(first.x, -250.0, 1e-3);
  EXPECT_NEAR(first.y, -250.0, 1e-3);
  EXPECT_NEAR(first.angle, std::numbers::pi / 6, 1e-12);
  EXPECT_EQ(first.length, 15);
  EXPECT_NEAR(std::next(PlacedPileList.begin())->y, -250.0 + 1562.5, 1e-3);
}

TEST_F(RaftLayout, SpacingSearchKeepsTheWidestPassingLayout) {
  // Every trial passes under 2000 kN: 1776, 2001, 2184 ... 2910, then (2910 + 3000)/2 = 2955 mm.
  // int(12 500/2955 + 1) = 5 rows would stretch to 3125 > 3000, so 6 rows at 12 500/5 = 2500: 36 piles.
  Result r = Layout(1500, 3000, 2000);
  ASSERT_EQ(r.count, 36) << log;
  EXPECT_NEAR(r.maxR, 17640.0 / 36, 1e-3);
  EXPECT_NEAR(r.minR, 15770.0 / 36, 1e-3);
  // Under 600 kN: 64 piles (1776), 49 (2001), then 36 at 2500 mm for every wider trial (490.0 kN),
  // all passing: 36 piles.
  r = Layout(1500, 3000, 600);
  ASSERT_EQ(r.count, 36);
  EXPECT_NEAR(r.maxR, 17640.0 / 36, 1e-3);
  EXPECT_NEAR(r.minR, 15770.0 / 36, 1e-3);
  EXPECT_EQ(PlacedPileList.size(), 36u);
  // Refused at the minimum spacing (81 piles carry 217.8 kN): nothing laid out, the list kept.
  r = Layout(1500, 3000, 200);
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(PlacedPileList.size(), 36u);
}

// An opening of the slab (a sub-region of thickness 0), x and y 8500-11500: of the 9 × 9 grid points at
// −250 + 1562.5·k those at 9125 and 10 687.5 both ways lie in it, so 81 − 4 = 77 piles are laid. The loads stay
// those of the slab's outline (17 640 and 15 770 kN), now shared by 77 piles.
TEST_F(RaftLayout, NoPileIsLaidInAnOpening) {
  Exec(L"insert into RaftSlab (idUp, nCeng, lID, nMainRaftId, b_h, thick, BotElevat, nDire) "
       L"values (0, 1, 2, 0, 0, 0, 0, 1)");
  Exec(L"insert into RaftCornerPoint (RaftID, ec1, ec2, ptx, pty) values (2, 0, 0, 8500, 8500), "
       L"(2, 0, 0, 11500, 8500), (2, 0, 0, 11500, 11500), (2, 0, 0, 8500, 11500)");
  const Result r = Layout(1500, 1500, 2000);
  ASSERT_EQ(r.count, 77) << log;
  EXPECT_NEAR(r.maxR, 17640.0 / 77, 1e-3);
  EXPECT_NEAR(r.minR, 15770.0 / 77, 1e-3);
  ASSERT_EQ(PlacedPileList.size(), 77u);
  for (const PlacedPile& p : PlacedPileList)
    EXPECT_FALSE(p.x > 8500 && p.x < 11500 && p.y > 8500 && p.y < 11500) << p.x << ", " << p.y;

  // The command writes the slab and its opening from the drawing before the layout: the same 77 piles
  // (17 640/77 = 229.1 kN at most under Ra = 400 kN), none in the opening; the example's sixteen are replaced.
  {
    clsJcModelDb db;
    ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    w3nInterfaceMgr::Regen();
  }
  const w3nDbGroup* defs = GetDefinitionGroup(kKindPile);
  ASSERT_NE(defs, nullptr);
  auto* def = BlockAs<V_ClsData_Def_Pile>(defs->Members().front());
  def->F1 = 400;
  def->F2 = 0;
  g_nCurPileDefId = defs->Members().front();
  WriteSetting(L"AppPileRaftDlgPara", L"m_nMinDistmm_1", L"1500");
  WriteSetting(L"AppPileRaftDlgPara", L"m_nMaxDistmm_1", L"1500");
  headless::PushAnswer(headless::Kind::Pick, L"at -900,4000");
  headless::PushAnswer(headless::Kind::Dialog, L"1140=mm 1139=mm 3046 IDOK");
  CommandFunc::RunCommand(L"dravo_pile_raftdown");
  g_nCurPileDefId = w3nUniqueID::ERR;
  const auto& members = GetMemberGroup(kKindPile)->Members();
  ASSERT_EQ(members.size(), 77u) << log;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto* pile = BlockAs<V_qelAppPile>(members[i]);
    EXPECT_FALSE(pile->rec.x > 8500 && pile->rec.x < 11500 && pile->rec.y > 8500 && pile->rec.y < 11500)
        << pile->rec.x << ", " << pile->rec.y;
  }
}

// Every step laid lies within [min, max] where the 12 500 mm extent can be divided so; where it
// cannot, the stretched grid stays and its steps are told.
TEST_F(RaftLayout, StepsStayWithinTheSpacingRange) {
  struct Case {
    double minSpacing, maxSpacing;
    int count;
    double step;
  } cases[] = {
      {1500, 3000, 36, 12500.0 / 5},   // 3125 would pass the maximum: one row more
      {1500, 3125, 25, 12500.0 / 4},   // exactly at the maximum
      {1500, 1500, 81, 12500.0 / 8},   // 1562.5: no division of 12 500 between 1500 and 1500
      {2600, 3000, 25, 12500.0 / 4},   // 3125 > 3000, but 2500 < 2600: stays at 3125
      {2000, 2100, 49, 12500.0 / 6},   // 2083.3 within [2000, 2100]
  };
  for (const Case& c : cases) {
    const Result r = Layout(c.minSpacing, c.maxSpacing, 2000);
    EXPECT_EQ(r.count, c.count) << c.minSpacing << "-" << c.maxSpacing;
    EXPECT_NEAR(LastRaftLayoutSteps.along, c.step, 1e-6) << c.minSpacing << "-" << c.maxSpacing;
    EXPECT_NEAR(LastRaftLayoutSteps.across, c.step, 1e-6) << c.minSpacing << "-" << c.maxSpacing;
    if (!PlacedPileList.empty())
      EXPECT_NEAR(std::next(PlacedPileList.begin())->y - PlacedPileList.front().y, c.step, 1e-3);
  }
}

TEST_F(RaftLayout, ASpacingOfThreeDiametersLaysPilesThreeDiametersApart) {
  // Edge distance 1600 mm: the grid spans 14 000 − 2·1600 = 10 800 mm both ways. Three diameters
  // of the 600 mm pile: int(10 800/1800 + 1) = 7 rows and columns at 1800 mm, 49 piles carrying
  // 17 640/49 = 360 kN. Under Ra = 400 kN every wider trial (36 piles, 490 kN) fails, so the
  // layout stays at 1800 mm; the millimetre values stored from an earlier use (2500 mm: 25 piles,
  // 705.6 kN) would lay out nothing. The example's sixteen piles under the raft are replaced: 49 stay.
  Exec(L"update CalPara set strValue = '1600.000000' where strSecName = 'DAISAutoPara' and strName = 'pilebj'");
  {
    clsJcModelDb db;
    ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    w3nInterfaceMgr::Regen();
  }
  const w3nDbGroup* defs = GetDefinitionGroup(kKindPile);
  ASSERT_NE(defs, nullptr);
  auto* def = BlockAs<V_ClsData_Def_Pile>(defs->Members().front());
  ASSERT_EQ(def->GetDiameter(), 600);
  def->F1 = 400;
  def->F2 = 0;
  g_nCurPileDefId = defs->Members().front();
  WriteSetting(L"AppPileRaftDlgPara", L"m_nMinDistmm_1", L"2500");
  WriteSetting(L"AppPileRaftDlgPara", L"m_nMaxDistmm_1", L"5000");
  ASSERT_EQ(GetMemberGroup(kKindPile)->Members().size(), 16u);
  headless::PushAnswer(headless::Kind::Pick, L"at -900,4000");
  headless::PushAnswer(headless::Kind::Dialog, L"1140=倍桩径 3001=3 1139=倍桩径 3002=6 3046 IDOK");
  CommandFunc::RunCommand(L"dravo_pile_raftdown");
  g_nCurPileDefId = w3nUniqueID::ERR;
  const auto& members = GetMemberGroup(kKindPile)->Members();
  ASSERT_EQ(members.size(), 49u) << log;
  std::vector<double> xs, ys;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto* pile = BlockAs<V_qelAppPile>(members[i]);
    xs.push_back(pile->rec.x);
    ys.push_back(pile->rec.y);
  }
  for (auto* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end(), [](double a, double b) { return std::fabs(a - b) < 1; }), v->end());
    ASSERT_EQ(v->size(), 7u);
    for (int k = 0; k < 7; ++k) EXPECT_NEAR((*v)[k], 600 + 1800 * k, 0.01);
  }
}

}  // namespace pile_lengths_and_raft_layout_test
