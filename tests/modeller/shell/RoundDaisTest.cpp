// A pile cap drawn around clicked pile centres: the outline at the edge distance, the piles it
// takes, the limit of 100 piles and a project without nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "entities/EntityServices.h"
#include "examples/ModelDbBuilder.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "platform/winapi/TempDir.h"
#include "shell/ModellerGlobals.h"
#include "shell/ProjectPaths.h"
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
  void AddNode(double x, double y) {
    auto* node = new V_qelAppNode;
    node->rec.x = x;
    node->rec.y = y;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, node, id, 0);
  }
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

}  // namespace round_dais_test
