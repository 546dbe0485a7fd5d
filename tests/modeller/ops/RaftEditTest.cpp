// Edits of placed raft regions through their commands with scripted answers: region add and cut,
// corner linking, two-edge extension, the edge overhang to a grid line, hole deletion and haunches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "graphics/DrawingDatabase.h"
#include "ops/clsAppRaftEdit.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace raft_edit_test {

using Pts = std::vector<std::pair<double, double>>;

class RaftEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ClearProjectPaths();
    Node(0, 0);
    g_RaftEditRegionKind = 0;
    g_RaftEditPickKind = 0;
    g_RaftEditOperation = 3;
    g_RaftEditDistance = 2000;
  }
  void TearDown() override {
    headless::ClearAnswers();
    headless::SetLogSink({});
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
  }
  static V_qelAppNode* Node(double x, double y) {
    auto* n = new V_qelAppNode;
    n->SetPosition(x, y, 0, 1);
    w3nUniqueID id;
    AddEntityByKind(kKindNode, n, id, 0);
    return n;
  }
  static V_qelAppNet* Line(double x1, double y1, double x2, double y2) {
    V_qelAppNode* a = Node(x1, y1);
    V_qelAppNode* b = Node(x2, y2);
    auto* g = new V_qelAppNet;
    w3nUniqueID id;
    AddEntityByKind(kKindGrid, g, id, 0);
    g->SetEndNodes(a->Getid(), b->Getid(), 0);
    return g;
  }
  // A region straight into the raft group: main raft (hole when the parent is given).
  static V_qelAppRaft* Region(const Pts& pts, const V_qelAppRaft* parent = nullptr) {
    auto* r = new V_qelAppRaft;
    r->rec.lID = GetFreeRaftNo();
    r->rec.isBGAbs = 1;
    r->rec.BotElevat = -1.5;
    if (parent != nullptr) {
      r->rec.nCeng = 1;
      r->rec.thick = 0;
      r->rec.nMainRaftId = parent->rec.lID;
    }
    std::vector<zorPoint2D> plan;
    for (const auto& [x, y] : pts) plan.push_back({x, y});
    r->SetOutlinePoints(plan);
    w3nUniqueID id;
    AddEntityByKind(kKindRaft, r, id, 0);
    return r;
  }
  static std::vector<V_qelAppRaft*> Rafts() {
    std::vector<V_qelAppRaft*> out;
    if (const w3nDbGroup* g = GetMemberGroup(kKindRaft))
      for (const w3nUniqueID& id : g->Members())
        if (auto* r = BlockAs<V_qelAppRaft>(id)) out.push_back(r);
    return out;
  }
  static void Answers(std::initializer_list<std::wstring> answers) {
    for (const std::wstring& a : answers) headless::PushAnswer(headless::Kind::Prompt, a);
  }
  static double Area(const V_qelAppRaft& r) { return std::fabs(r.GetArea()) / 1e6; }
  bool Logged(const std::wstring& text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::wstring& l) { return l.find(text) != std::wstring::npos; });
  }
  std::vector<std::wstring> log;
};

TEST_F(RaftEdit, RegionEditAddsAndCutsByThePanelsChoice) {
  Region({{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}});
  Region({{6000, 0}, {10000, 0}, {10000, 4000}, {6000, 4000}});
  // Add (the panel untouched): a bridge joins both into the first.
  Answers({L"3000,1000", L"7000,1000", L"7000,3000", L"3000,3000", L"enter"});
  RaftEditRegionNewCommand();
  ASSERT_EQ(Rafts().size(), 1u);
  EXPECT_NEAR(Area(*Rafts()[0]), 36.0, 1e-6);

  // Cut across the bridge's right end: the larger part (the first raft and the bridge, 20 m²) stays.
  g_RaftEditOperation = 0;
  Answers({L"5500,-1000", L"6500,-1000", L"6500,5000", L"5500,5000", L"enter"});
  RaftEditRegionNewCommand();
  ASSERT_EQ(Rafts().size(), 1u);
  EXPECT_NEAR(Area(*Rafts()[0]), 16.0 + 3.0, 1e-6);
  // Wholly inside: nothing crossed, the cut's message.
  Answers({L"1000,1000", L"2000,1000", L"2000,2000", L"1000,2000", L"enter"});
  RaftEditRegionNewCommand();
  EXPECT_NEAR(Area(*Rafts()[0]), 19.0, 1e-6);
  EXPECT_TRUE(Logged(L"输入区域不能和现有筏板相减"));
}

TEST_F(RaftEdit, LinkingOppositeCornersOfAnLShapeCutsOffTheSmallerPart) {
  // L: 10 × 10 less the 6 × 6 upper right (64 m²). The link from corner (10000,4000) to corner
  // (4000,10000) divides it into the notch's triangle of 18 and the rest of 82: the larger stays.
  Region({{0, 0}, {10000, 0}, {10000, 4000}, {4000, 4000}, {4000, 10000}, {0, 10000}});
  Answers({L"9900,4100", L"4100,9900", L"esc"});
  RaftLinkPointsCommand();
  ASSERT_EQ(Rafts().size(), 1u);
  EXPECT_NEAR(Area(*Rafts()[0]), 64.0 + 18.0, 1e-6);

  // A triangle: every other corner neighbours the first; nothing changes.
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  Region({{0, 0}, {4000, 0}, {0, 4000}});
  Answers({L"10,10", L"3990,10", L"esc"});
  RaftLinkPointsCommand();
  EXPECT_NEAR(Area(*Rafts()[0]), 8.0, 1e-6);
}

TEST_F(RaftEdit, CommandLineCornerLinkKeepsTheLargerPartAndRefusesHolesAndPits) {
  V_qelAppRaft* slab = Region({{0, 0}, {10000, 0}, {10000, 4000}, {4000, 4000}, {4000, 10000}, {0, 10000}});
  Region({{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}}, slab);
  // A hole's corner: the hole is not editable; then the raft's own corners.
  Answers({L"1000,1000", L"10000,4000", L"4000,10000", L"esc"});
  RaftLinkCornersCommand();
  EXPECT_TRUE(Logged(L"洞口不支持此项操作！"));
  EXPECT_NEAR(Area(*slab), 82.0, 1e-6);
  // A pit is not editable either.
  V_qelAppRaft* pit = Region({{6000, 1000}, {7000, 1000}, {7000, 2000}, {6000, 2000}}, slab);
  pit->rec.nCeng = 3;
  pit->rec.thick = 1000;
  Answers({L"6000,1000", L"esc"});
  RaftLinkCornersCommand();
  EXPECT_TRUE(Logged(L"电梯井不支持此项操作！"));
}

TEST_F(RaftEdit, TwoEdgesExtendedToMeetOrReportedWhenParallel) {
  // A chamfered square: edges 1 (x = 10000) and 3 (y = 10000) meet at (10000, 10000).
  Region({{0, 0}, {10000, 0}, {10000, 8000}, {8000, 10000}, {0, 10000}});
  Answers({L"10000,4000", L"4000,10000", L"esc"});
  RaftStretchLinesCommand();
  EXPECT_NEAR(Area(*Rafts()[0]), 100.0, 1e-6);
  // Opposite edges of the square are parallel: the message, nothing changed.
  Answers({L"5000,0", L"5000,10000", L"esc"});
  RaftStretchLinesCommand();
  EXPECT_TRUE(Logged(L"两条边线平行或夹角太小!"));
  EXPECT_NEAR(Area(*Rafts()[0]), 100.0, 1e-6);
}

TEST_F(RaftEdit, EdgeLaidParallelToAGridLineUnless45DegreesOff) {
  Line(-5000, -3000, 15000, -3000);
  w3nInterfaceMgr::Regen();
  const double t30 = std::tan(30.0 * 3.14159265358979 / 180.0) * 10000;
  V_qelAppRaft* raft = Region({{0, 0}, {10000, t30}, {10000, 15000}, {0, 15000}});
  // Distance 500 entered; the edge picked at its middle, the grid line at (0, -3000).
  Answers({L"500", std::to_wstring(5000) + L"," + std::to_wstring(t30 / 2)});
  headless::PushAnswer(headless::Kind::Pick, L"at 0,-3000");
  Answers({L"esc"});
  RaftOverhangCommand();
  EXPECT_EQ(g_RaftEditDistance, 500);
  const std::vector<zorPoint2D> out = raft->DiscretizeOutline();
  // The bottom edge now horizontal, 500 from the grid line.
  int onParallel = 0;
  for (const zorPoint2D& p : out) onParallel += std::fabs(std::fabs(p.y + 3000) - 500) < 1e-6 ? 1 : 0;
  EXPECT_EQ(onParallel, 2);

  // 60° off: refused with the message, the raft as it was.
  const double t60 = std::tan(60.0 * 3.14159265358979 / 180.0) * 5000;
  V_qelAppRaft* steep = Region({{20000, 0}, {25000, t60}, {25000, 15000}, {20000, 15000}});
  const double before = steep->GetArea();
  headless::PushAnswer(headless::Kind::MessageBox, L"IDOK");
  Answers({L"enter", std::to_wstring(22500) + L"," + std::to_wstring(t60 / 2)});
  headless::PushAnswer(headless::Kind::Pick, L"at 0,-3000");
  Answers({L"esc"});
  RaftOverhangCommand();
  EXPECT_EQ(g_RaftEditDistance, 500);  // Enter keeps the remembered distance
  EXPECT_TRUE(Logged(L"筏板边与参考网格线度差太大"));
  EXPECT_DOUBLE_EQ(steep->GetArea(), before);
}

TEST_F(RaftEdit, EdgeInsideAnArcGridLineGrowsOutToTheOffsetArc) {
  // Arc of radius 10 m about the origin from (10000, 0) to (0, 10000); the square 7 m × 7 m lies
  // inside the arc of radius 11 m, so its right edge grows out to the sector of 11 m, drawn in
  // three chords of 30°: 0.5 × 11² × 3 × sin 30° = 90.75 m².
  const double step = g_dArcStepAngle;
  g_dArcStepAngle = 2 * 3.14159265358979 / 72;  // the arcs drawn in chords of 5°, as the host sets
  V_qelAppNet* arc = Line(10000, 0, 0, 10000);
  arc->OpenforWrite(true, true);  // closed again: drawn as the arc about the first node (0, 0)
  arc->rec.idGridNode = GetMemberGroup(kKindNode)->Members().front();
  arc->Close();
  w3nInterfaceMgr::Regen();
  V_qelAppRaft* raft = Region({{0, 0}, {7000, 0}, {7000, 7000}, {0, 7000}});
  Answers({L"1000", L"7000,3500"});
  headless::PushAnswer(headless::Kind::Pick, L"at 7071.07,7071.07");  // a vertex of the drawn arc
  Answers({L"esc"});
  RaftOverhangCommand();
  EXPECT_NEAR(Area(*raft), 90.75, 1e-5);  // the polygon union rounds to 0.001 mm
  for (const zorPoint2D& p : raft->DiscretizeOutline())
    if (p.DistanceTo({0, 0}) > 1) EXPECT_NEAR(p.DistanceTo({0, 0}), 11000.0, 1e-3);
  g_dArcStepAngle = step;
}

TEST_F(RaftEdit, OldRegionEditCutsWithItsPanel) {
  Region({{0, 0}, {10000, 0}, {10000, 4000}, {0, 4000}});
  headless::PushAnswer(headless::Kind::Dialog, L"13031=1");  // "切割"
  Answers({L"6000,-1000", L"7000,-1000", L"7000,5000", L"6000,5000", L"enter"});
  RaftEditRegionCommand();
  ASSERT_EQ(Rafts().size(), 1u);
  EXPECT_NEAR(Area(*Rafts()[0]), 24.0, 1e-6);
  EXPECT_GT(Rafts()[0]->GetArea(), 0.0);
  // The panel keeps "切割" for the next run: a polygon inside cuts nothing and says so.
  headless::PushAnswer(headless::Kind::Dialog, L"-");
  Answers({L"1000,1000", L"2000,1000", L"2000,2000", L"1000,2000", L"enter"});
  RaftEditRegionCommand();
  EXPECT_TRUE(Logged(L"输入区域不能和现有筏板相减"));
  EXPECT_NEAR(Area(*Rafts()[0]), 24.0, 1e-6);
}

TEST_F(RaftEdit, HoleClickedTwiceIsListedOnceAndDeletedOnce) {
  V_qelAppRaft* slab = Region({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}});
  Region({{2000, 2000}, {4000, 2000}, {4000, 4000}, {2000, 4000}}, slab);
  Region({{6000, 6000}, {8000, 6000}, {8000, 8000}, {6000, 8000}}, slab);
  // Twice inside the first hole, once on the second's outline, once outside every hole; Esc.
  Answers({L"3000,3000", L"3500,3500", L"6000,7000", L"5000,5000", L"esc"});
  RaftDeleteHoleCommand();
  EXPECT_EQ(Rafts().size(), 3u);  // Esc deletes nothing

  Answers({L"5000,5000", L"3000,3000", L"3500,3500", L"enter", L"esc"});
  RaftDeleteHoleCommand();
  ASSERT_EQ(Rafts().size(), 2u);
  EXPECT_EQ(Rafts()[1]->rec.GetRegionType(), 3);
  EXPECT_NEAR(Rafts()[1]->DiscretizeOutline().front().x, 6000.0, 1e-9);
  EXPECT_NEAR(slab->GetDefArea(), (100.0 - 4.0) * 0.5, 1e-9);
  // A right click before any hole ends the command.
  Answers({L"enter", L"6500,6500"});
  RaftDeleteHoleCommand();
  EXPECT_EQ(Rafts().size(), 2u);
}

TEST_F(RaftEdit, HaunchSidesSetAndRemoved) {
  V_qelAppNet* line = Line(0, 0, 6000, 0);
  const w3nUniqueID def = w3nUniqueID(77);
  line->SetHaunchId(1, def);
  // A click beside the line removes that side's haunch only; on the line, both.
  DeleteHaunchNearPoint(*line, {3000, 500}, 6.0);
  EXPECT_TRUE(line->GetLeftHaunchId().IsErr());
  line->SetHaunchId(0, def);
  DeleteHaunchNearPoint(*line, {3000, -500}, 6.0);
  EXPECT_EQ(line->GetLeftHaunchId(), def);
  EXPECT_TRUE(line->GetRightHaunchId().IsErr());
  line->SetHaunchId(0, def);
  DeleteHaunchNearPoint(*line, {3000, 3}, 6.0);
  EXPECT_FALSE(line->HasHaunch());
  // A grid line without a beam or wall is no haunch target in cursor mode.
  std::vector<V_qelAppNet*> targets;
  CollectHaunchTargets({line}, targets, 0);
  EXPECT_TRUE(targets.empty());
  EXPECT_EQ(HaunchTargetOf(line, 0), line);
}

TEST_F(RaftEdit, HaunchOnOneSideThenTheOtherKeepsTheFirst) {
  V_qelAppNet* line = Line(0, 0, 6000, 0);
  auto* beam = new V_qelAppFBeam;
  beam->rec.idGrid = line->Getid();
  w3nUniqueID beamId;
  AddEntityByKind(kKindFBeam, beam, beamId, 0);
  GetDefinitionGroup(kKindRaftY, true);
  ASSERT_NE(clsAppBase::NewDefRaftY(300, 200), nullptr);
  headless::PushAnswer(headless::Kind::Dialog, L"-");  // the definition list: its first row
  ShowDefinitionList(kKindRaftY);
  const w3nUniqueID def = V_Dlg_AppProperty::Current()->GetSelectedDefId();
  ASSERT_FALSE(def.IsErr());
  for (const wchar_t* side : {L"13036=1", L"13037=1"}) {
    headless::PushAnswer(headless::Kind::Dialog, side);
    clsAppRaft_Y op;
    op.SetMode(91);
    op.BeginPick();
    std::vector<w3nDbBlock*> picked{beam};
    op.OnPickObjects(picked, w3nPoint3d{3000, 0, 0});
    op.EndPick();
    if (side[4] == L'6') {  // "左(上)" alone
      EXPECT_EQ(line->GetLeftHaunchId(), def);
      EXPECT_TRUE(line->GetRightHaunchId().IsErr());
    }
  }
  EXPECT_EQ(line->GetLeftHaunchId(), def);
  EXPECT_EQ(line->GetRightHaunchId(), def);
  // A window selection in the delete command clears both sides of every line in it.
  clsAppDelRaftY del;
  std::vector<w3nDbBlock*> window{line, beam};
  del.OnPickObjects(window, w3nPoint3d{});
  EXPECT_FALSE(line->HasHaunch());
}

TEST_F(RaftEdit, AxisModeTakesTheAxisSegmentsThatCarryABeam) {
  // Three segments of axis 4; the first and the last carry a beam, the middle one nothing.
  std::vector<V_qelAppNet*> lines;
  std::vector<V_qelAppFBeam*> beams;
  for (int i = 0; i < 3; ++i) {
    lines.push_back(Line(i * 6000.0, 0, (i + 1) * 6000.0, 0));
    lines.back()->rec.nAxis = 4;
    if (i == 1) continue;
    auto* beam = new V_qelAppFBeam;
    beam->rec.idGrid = lines.back()->Getid();
    w3nUniqueID id;
    AddEntityByKind(kKindFBeam, beam, id, 0);
    lines.back()->AddLinkedId(id);
    beams.push_back(beam);
  }
  std::vector<V_qelAppNet*> targets;
  CollectHaunchTargets({beams.front()}, targets, 1);
  EXPECT_EQ(targets, (std::vector<V_qelAppNet*>{lines[0], lines[2]}));
  CollectHaunchTargets({beams.front()}, targets, 0);
  EXPECT_EQ(targets, (std::vector<V_qelAppNet*>{lines[0]}));
}

}  // namespace raft_edit_test
