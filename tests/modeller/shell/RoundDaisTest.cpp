// A pile cap drawn around clicked pile centres: the outline at the edge distance, the piles it
// takes, three-pile corners, the axes of a pier it stands on, the columns seated on it, the limit
// of 100 piles and a project without nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Column.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/V_ClsData_Def_ZD.h"
#include "entities/EntityServices.h"
#include "entities/V_qelAppColumn.h"
#include "examples/ModelDbBuilder.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "shell/cmdRoundDais.h"
#include "w3n/w3nBaseCmd.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace round_dais_test {

using zorZiv::zorLine2D;
using zorZiv::zorPoint2D;

class RoundDais : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ClearProjectPaths();
    auto* def = new V_ClsData_Def_Pile;
    def->kind = 1;
    def->B = 600;
    pileDef = GetDefinitionGroup(kKindPile, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(def));
  }
  void TearDown() override {
    headless::ClearAnswers();
    headless::SetLogSink({});
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
  }
  w3nUniqueID AddNode(double x, double y) {
    auto* node = new V_qelAppNode;
    node->rec.x = x;
    node->rec.y = y;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, node, id, 0);
    return id;
  }
  // A 500 × 500 column on the node, with an 800 × 800 pier when asked, turned by ang.
  V_qelAppColumn* AddColumn(const w3nUniqueID& node, double ang, bool pier) {
    w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
    auto* section = new V_ClsData_Def_Column;
    section->k = 1;
    section->b = section->h = 500;
    auto* column = new V_qelAppColumn;
    column->rec.idNode = node;
    column->rec.idDef = GetDefinitionGroup(kKindColumn, true)->Append(db->AddBlock(section));
    column->rec.ang = ang;
    if (pier) {
      auto* zd = new V_ClsData_Def_ZD;
      zd->kind = 0;
      zd->x = zd->y = 800;
      zd->h = zd->h1 = 600;
      column->rec.idPierDef = GetDefinitionGroup(kKindPier, true)->Append(db->AddBlock(zd));
    }
    column->SetLayerId(w3nUniqueID(static_cast<std::int64_t>(SetCurrentLayerByKind(kKindColumn)), kKindColumn));
    const w3nUniqueID id = GetMemberGroup(kKindPier, true)->Append(db->AddBlock(column));
    BlockAs<V_qelAppNode>(node)->AddLinkedId(id);
    return column;
  }
  const V_qelAppDais* Cap() const { return BlockAs<V_qelAppDais>((*GetMemberGroup(kKindDais))[0]); }
  void AddPile(double x, double y) {
    auto* pile = new V_qelAppPile;
    pile->rec.x = x;
    pile->rec.y = y;
    pile->rec.idDef = pileDef;
    pile->rec.dLength = 15.0;
    w3nUniqueID id;
    AddEntityByKind(kKindPile, pile, id, 0);
  }
  void Draw(const std::vector<std::wstring>& points) {
    for (const auto& p : points) headless::PushAnswer(headless::Kind::Prompt, p);
    headless::PushAnswer(headless::Kind::Prompt, L"enter");
    CommandFunc::RunCommand(L"dravo_dais_round");
    headless::ClearAnswers();
  }
  bool Logged(const std::wstring& text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::wstring& l) { return l.find(text) != std::wstring::npos; });
  }
  w3nUniqueID pileDef;
  std::vector<std::wstring> log;
};

TEST(CapOutline, TwoPilesGiveTheRectangleAtTheEdgeDistance) {
  // Piles 1500 apart, edge 750: the chain extended by 750 at each end, offset by 750 both sides.
  std::vector<zorLine2D> lines{zorLine2D(zorPoint2D(0, 0), zorPoint2D(1500, 0))}, extended;
  PrepareChainLines(lines, extended, 750);
  ASSERT_EQ(extended.size(), 1u);
  EXPECT_NEAR(extended[0].start.x, -750, 1e-9);
  EXPECT_NEAR(extended[0].end.x, 2250, 1e-9);
  std::vector<zorPoint2D> outline;
  ASSERT_TRUE(OffsetChainsToPolygon(extended, 750, outline));
  ASSERT_EQ(outline.size(), 4u);
  double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
  for (const zorPoint2D& p : outline) {
    xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  }
  EXPECT_NEAR(xmax - xmin, 3000, 1e-3);
  EXPECT_NEAR(ymax - ymin, 1500, 1e-3);
  EXPECT_NEAR(xmin, -750, 1e-3);
  EXPECT_NEAR(ymin, -750, 1e-3);

  // Two lines meeting at a pile: only the two outer ends are free.
  lines = {zorLine2D(zorPoint2D(0, 0), zorPoint2D(1500, 0)), zorLine2D(zorPoint2D(1500, 0), zorPoint2D(1500, 1500))};
  extended.clear();
  PrepareChainLines(lines, extended, 750);
  EXPECT_NEAR(extended[0].end.x, 1500, 1e-9);
  EXPECT_NEAR(extended[1].start.y, 0, 1e-9);
  EXPECT_NEAR(extended[1].end.y, 2250, 1e-9);
}

TEST_F(RoundDais, TwoPilesBecomeACapOnTheNearestNode) {
  AddNode(0, 0);
  AddNode(6000, 0);
  AddPile(0, 0);
  AddPile(1500, 0);
  AddPile(5000, 3000);  // outside the outline
  Draw({L"0,0", L"1500,0"});
  ASSERT_EQ(GetGroupCount(kKindDais), 1);
  EXPECT_EQ(GetGroupCount(kKindPile), 1);  // the two piles are the cap's now
  const auto* cap = BlockAs<V_qelAppDais>((*GetMemberGroup(kKindDais))[0]);
  EXPECT_EQ(cap->rec.idNode, (*GetMemberGroup(kKindNode))[0]);
  EXPECT_NEAR(cap->rec.ex, 750, 1e-6);
  EXPECT_NEAR(cap->rec.ey, 0, 1e-6);
  EXPECT_DOUBLE_EQ(cap->rec.idaispilelen, 15.0);
  EXPECT_DOUBLE_EQ(cap->rec.fk, 180.0);
  EXPECT_DOUBLE_EQ(cap->rec.amb, 99999.0);
  const auto* def = BlockAs<V_ClsData_Def_Dais>(cap->rec.idDef);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->ns, -4);
  EXPECT_EQ(def->means, 10);
  EXPECT_EQ(def->npile, 2);
  EXPECT_EQ(def->H[0], 500);
  ASSERT_EQ(def->outline[0].size(), 4u);
  for (const auto& p : def->outline[0]) {
    EXPECT_NEAR(std::fabs(p.x), 1500, 1e-3);  // right-angled corners are not cut
    EXPECT_NEAR(std::fabs(p.y), 750, 1e-3);
  }
  ASSERT_EQ(def->GetPileCount(), 2);
  EXPECT_NEAR(def->GetFirstPile()->x, -750, 1e-6);
  EXPECT_EQ(def->GetFirstPile()->idDef, pileDef);

  // A second cap drawn on the same node replaces the first; the equal definition is reused.
  AddPile(0, 0);
  AddPile(1500, 0);
  Draw({L"0,0", L"1500,0"});
  EXPECT_EQ(GetGroupCount(kKindDais), 1);
  EXPECT_EQ(GetDefinitionGroup(kKindDais)->GetCount(), 1);
}

TEST_F(RoundDais, RefusedWithMoreThanAHundredPilesOrWithoutNodes) {
  AddNode(0, 0);
  for (int i = 0; i <= 100; ++i) AddPile(100.0 * i, 0);  // 101 piles along the chain
  Draw({L"0,0", L"10000,0"});
  EXPECT_TRUE(Logged(L"围区内的桩数不能大于100根！"));
  EXPECT_EQ(GetGroupCount(kKindDais), 0);
  EXPECT_EQ(GetGroupCount(kKindPile), 101);

  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  SetUp();
  AddPile(0, 0);
  AddPile(1500, 0);
  Draw({L"0,0", L"1500,0"});
  EXPECT_TRUE(Logged(L"工程中没有节点，不能布置承台！"));
  EXPECT_EQ(GetGroupCount(kKindDais), 0);
  EXPECT_EQ(GetGroupCount(kKindPile), 2);
  EXPECT_EQ(GetDefinitionGroup(kKindDais), nullptr);

  Draw({L"3000,3000", L"4500,3000"});  // no pile inside
  EXPECT_TRUE(Logged(L"围区内没有发现桩！"));
}

TEST_F(RoundDais, NegativeEdgeDistanceIsAMultipleOfThePileSize) {
  TempDir dir;
  {
    fixtures::ModelDbBuilder b;
    ASSERT_TRUE(b.Create(ToWindowsPath(BuildDir() + "/bin/qeljc") + L"\\ZIZAZEDU.mdb", dir.win(L"Dravo_0.MDB")));
    b.SetParameter(L"DAISAutoPara", L"pilebj", L"-1.500000");
    ASSERT_TRUE(b.Finish());
  }
  SetWorkFolder(CString(dir.win().c_str()));
  AddNode(0, 0);
  AddPile(0, 0);
  AddPile(2000, 0);
  Draw({L"0,0", L"2000,0"});
  auto* command = static_cast<cmdRoundDais*>(w3nRegistCommand::Find(L"dravo_dais_round"));
  EXPECT_DOUBLE_EQ(command->GetEdgeDistance(), 900.0);  // 1.5 × 600
  ASSERT_EQ(GetGroupCount(kKindDais), 1);
  const auto* def = BlockAs<V_ClsData_Def_Dais>(BlockAs<V_qelAppDais>((*GetMemberGroup(kKindDais))[0])->rec.idDef);
  for (const auto& p : def->outline[0]) {
    EXPECT_NEAR(std::fabs(p.x), 1900, 1e-3);  // 1000 + 900
    EXPECT_NEAR(std::fabs(p.y), 900, 1e-3);
  }
}

TEST_F(RoundDais, ThreePilesOfAnIsoscelesTriangleGiveSixCornersCutParallelToTheOppositeSides) {
  // Piles (0, 0), (3000, 0), (1500, 1500), edge 750: the outline is the triangle 750 outside them,
  // base y = −750, sides y − x = 750√2 and x + y = 3000 + 750√2 (base angles 45°, apex 90°).
  AddNode(1500, 500);
  for (auto [x, y] : {std::pair{0.0, 0.0}, {3000.0, 0.0}, {1500.0, 1500.0}}) AddPile(x, y);
  Draw({L"0,0", L"3000,0", L"1500,1500", L"0,0"});
  ASSERT_EQ(GetGroupCount(kKindDais), 1);
  const V_qelAppDais* cap = Cap();
  const auto* def = BlockAs<V_ClsData_Def_Dais>(cap->rec.idDef);
  ASSERT_EQ(def->outline[0].size(), 6u);
  EXPECT_EQ(def->ns, -6);
  // The centre of the triangle: (1500, (−750 − 750 + 1500 + 750√2) / 3) = (1500, 353.553).
  const double cx = 1500.0 + cap->rec.ex, cy = 500.0 + cap->rec.ey;
  EXPECT_NEAR(cx, 1500.0, 1e-3);
  EXPECT_NEAR(cy, 353.553, 1e-3);
  // Apex: the line y = 1500 + 750 parallel to the base. Base corners: the line parallel to the
  // opposite side through the pile moved 750 towards the corner, (−692.910, −287.013) at the left:
  // x + y = −979.923, meeting the base at x = −229.923 and the side at (−1020.292, 40.368).
  const std::vector<zorPoint2D> expected = {{-229.923, -750.0},  {3229.923, -750.0}, {4020.292, 40.368},
                                            {1810.660, 2250.0}, {1189.340, 2250.0}, {-1020.292, 40.368}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(def->outline[0][i].x + cx, expected[i].x, 1e-2) << i;
    EXPECT_NEAR(def->outline[0][i].y + cy, expected[i].y, 1e-2) << i;
  }
  // A triangle without two equal angles is left to the acute-corner cut.
  std::vector<zorPoint2D> scalene = {{0, 0}, {4000, 0}, {1000, 3000}};
  EXPECT_FALSE(BuildThreePileOutline(scalene, {}, 750));
  EXPECT_EQ(scalene.size(), 3u);
}

TEST_F(RoundDais, CapParallelToItsPierTakesThePiersAxes) {
  // Two piles 1500 apart along 30°, a pier turned by 30° on the node at their middle.
  const double a = std::numbers::pi / 6;
  const double px = 1500 * std::cos(a), py = 1500 * std::sin(a);
  const w3nUniqueID node = AddNode(px / 2, py / 2);
  AddColumn(node, a, true);
  AddPile(0, 0);
  AddPile(px, py);
  wchar_t end[64];
  std::swprintf(end, 64, L"%.6f,%.6f", px, py);
  Draw({L"0,0", end});
  ASSERT_EQ(GetGroupCount(kKindDais), 1);
  const V_qelAppDais* cap = Cap();
  const auto* def = BlockAs<V_ClsData_Def_Dais>(cap->rec.idDef);
  EXPECT_EQ(def->ns, 2);
  EXPECT_NEAR(cap->rec.ang, a, 1e-12);
  // In the pier's axes: the 3000 × 1500 rectangle about the origin, the piles at x = ∓750.
  ASSERT_EQ(def->outline[0].size(), 4u);
  for (const auto& p : def->outline[0]) {
    EXPECT_NEAR(std::fabs(p.x), 1500, 1e-3);
    EXPECT_NEAR(std::fabs(p.y), 750, 1e-3);
  }
  for (auto it = def->GetFirstPile(); it != def->GetPileListEnd(); ++it) {
    EXPECT_NEAR(std::fabs(it->x), 750, 1e-3);
    EXPECT_NEAR(it->y, 0, 1e-3);
  }
  // Turned back with the cap, the piles stand where they were.
  std::vector<V_ClsData_App_Pile> placed;
  cap->GetPileRecords(placed);
  ASSERT_EQ(placed.size(), 2u);
  const double x0 = std::min(placed[0].x, placed[1].x), x1 = std::max(placed[0].x, placed[1].x);
  EXPECT_NEAR(x0, 0, 1e-3);
  EXPECT_NEAR(x1, px, 1e-3);
  EXPECT_NEAR(std::max(placed[0].y, placed[1].y), py, 1e-3);
}

TEST_F(RoundDais, ColumnsOnTheNodeSeatOnTheNewCapsTop) {
  const w3nUniqueID node = AddNode(750, 0);
  V_qelAppColumn* column = AddColumn(node, 0, false);
  AddPile(0, 0);
  AddPile(1500, 0);
  // The window: bottom −2.0 m (on the structure's zero), 600 high.
  headless::PushAnswer(headless::Kind::Dialog, L"3093=-2.0 3001=600");
  Draw({L"0,0", L"1500,0"});
  ASSERT_EQ(GetGroupCount(kKindDais), 1);
  EXPECT_DOUBLE_EQ(Cap()->rec.dBotElevat, -2.0);
  EXPECT_EQ(Cap()->rec.isBGAbs, 1);
  EXPECT_EQ(BlockAs<V_ClsData_Def_Dais>(Cap()->rec.idDef)->H[0], 600);
  EXPECT_DOUBLE_EQ(Cap()->rec.ang, 0.0);  // no pier: the cap keeps the plan axes
  // Top −2000 + 600 = −1400: the column reaches 1400 below its base at the node's zero.
  EXPECT_DOUBLE_EQ(column->rec.hgh, 1400.0);
}

}  // namespace round_dais_test
