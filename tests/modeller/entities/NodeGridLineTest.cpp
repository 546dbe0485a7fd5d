// Nodes and grid lines: what they keep through a model file and which fields older drawings lack,
// the members linked to them (with undo), their kinds, tips, drawings and property rows, erasing,
// and a node placed on a grid line splitting it with its members.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "data/V_ClsData_Def_Wall.h"
#include "entities/GridNetwork.h"
#include "entities/GridServices.h"
#include "entities/MemberKinds.h"
#include "entities/TmpGrid.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "session/ExportedFunctions.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nSerializeFilter.h"

namespace node_grid_line_test {

class NodeGridLine : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override {
    Clean();
    g_nDataVersion = kCurrentDataVersion;
    GetLoadDisplayState() = LoadDisplayState{};
  }
  static void Clean() {
    ClearNodeElevations();
    db()->Clear();
    drawing::Current().Reset();
  }
  static w3nDataBase* db() { return w3nDbAdministrator::GetWorkingDataBase(); }
  static V_qelAppNode* Node(double x, double y, double z = 0, int jcAdd = 0) {
    auto* n = new V_qelAppNode;
    n->SetPosition(x, y, z, jcAdd);
    w3nUniqueID id;
    AddEntityByKind(kKindNode, n, id, 0);
    return n;
  }
  // A grid line between two nodes; jcAdd 0 a superstructure line.
  static V_qelAppNet* Line(V_qelAppNode* a, V_qelAppNode* b, int jcAdd = 1) {
    auto* g = new V_qelAppNet;
    w3nUniqueID id;
    AddEntityByKind(kKindGrid, g, id, 0);
    g->SetEndNodes(a->Getid(), b->Getid(), 0);
    g->rec.jcAdd = jcAdd;
    return g;
  }
  template <class T>
  static T* Member(int kind) {
    auto* m = new T;
    w3nUniqueID id;
    AddEntityByKind(kind, m, id, 0);
    return m;
  }
  // A copy through the stored form, read as a drawing of the given data version.
  template <class T>
  static T Reread(T& entity, std::uint32_t version) {
    w3nSerializeMemory bytes(true);
    g_nDataVersion = kCurrentDataVersion;
    entity.Serialize(&bytes);
    bytes.SetToRead();
    g_nDataVersion = version;
    T copy;
    copy.Serialize(&bytes);
    g_nDataVersion = kCurrentDataVersion;
    return copy;
  }
};

TEST_F(NodeGridLine, NodesAndGridLinesKeepTheirValuesThroughTheModelFile) {
  V_qelAppNode* a = Node(1000, 2000, -1500, 1);
  a->rec.id_old = 7;
  const double extra[10] = {100, 1, 2, 3, 4, 50, 5, 6, 7, 8};
  a->SetAdditionalLoads(extra, 10);
  a->loads.dValues[0][40] = 1200;  // N of case 40
  a->loads.lCustom = 1;
  V_qelAppNode* b = Node(7000, 2000, -1500, 1);
  V_qelAppNet* g = Line(a, b);
  g->id_old = 4;
  g->rec.nAxis = 3;
  g->loads.dValues[4][12] = 15;  // My of case 12
  const double lineExtra[6] = {20, 2, 8, 1, 0.5, 0.25};
  g->SetAdditionalLoads(lineExtra, 6);
  auto* haunch = new V_ClsData_Def_RaftY;
  const w3nUniqueID haunchId = GetDefinitionGroup(kKindRaftY, true)->Append(db()->AddBlock(haunch));
  g->SetHaunchId(2, haunchId);
  const w3nUniqueID aId = a->Getid(), gId = g->Getid();

  const std::string path = (veza_test::PrivateTemp() / "node-grid-line.qlc").string();
  std::wstring error;
  ASSERT_TRUE(db()->SaveFile(std::wstring(path.begin(), path.end()), error)) << std::string(error.begin(), error.end());
  db()->Clear();
  ASSERT_TRUE(db()->OpenFile(std::wstring(path.begin(), path.end()), error)) << std::string(error.begin(), error.end());
  std::remove(path.c_str());

  const auto* n = BlockAs<V_qelAppNode>(aId);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->rec.x, 1000.0);
  EXPECT_EQ(n->rec.z, -1500.0);
  EXPECT_EQ(n->GetJcAdd(), 1);
  EXPECT_EQ(n->GetOldId(), 7);
  EXPECT_EQ(n->links.GetLinkedIds(), std::vector<w3nUniqueID>{gId});
  EXPECT_EQ(n->GetAdditionalLoads(), std::vector<double>(extra, extra + 10));
  EXPECT_EQ(n->loads.dValues[0][40], 1200.0);
  EXPECT_EQ(n->loads.lCustom, 1);
  const auto* l = BlockAs<V_qelAppNet>(gId);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->rec.idStart, aId);
  EXPECT_EQ(l->id_old, 4);
  EXPECT_EQ(l->rec.nAxis, 3);
  EXPECT_EQ(l->GetJcAdd(), 1);
  EXPECT_EQ(l->loads.dValues[4][12], 15.0);
  EXPECT_EQ(l->GetAdditionalLoads(), std::vector<double>(lineExtra, lineExtra + 6));
  EXPECT_EQ(l->GetRightHaunchId(), haunchId);
  EXPECT_TRUE(l->GetLeftHaunchId().IsErr());
  CString tip;
  l->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"柱底标高-1.50 长6.00");  // the start's elevation, 6000 mm
}

TEST_F(NodeGridLine, OlderDrawingsLackTheFieldsAddedSince) {
  V_qelAppNode* a = Node(0, 0, 0, 1);
  a->rec.id_old = 9;
  a->loads.dValues[0][3] = 300;
  const V_qelAppNode v10011 = Reread(*a, 10011);  // no load record, jcAdd or id_old yet
  EXPECT_EQ(v10011.loads.dValues[0][3], 0.0);
  EXPECT_EQ(v10011.GetJcAdd(), 0);
  EXPECT_EQ(v10011.GetOldId(), 0);
  // A drawing of version 10024 holds ten load cases per component.
  w3nSerializeMemory old(true);
  old << w3nUniqueID::ERR << std::int32_t{0} << 500.0 << 600.0 << -700.0 << std::uint32_t{0} << std::int32_t{0}
      << CString(L"") << std::int32_t{1};
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < 10; ++i) old << (c == 0 && i == 3 ? 300.0 : 0.0);
  old << std::int32_t{1} << std::int32_t{9};
  old.SetToRead();
  g_nDataVersion = 10024;
  V_qelAppNode v10024;
  v10024.Serialize(&old);
  g_nDataVersion = kCurrentDataVersion;
  EXPECT_EQ(v10024.rec.z, -700.0);
  EXPECT_EQ(v10024.loads.dValues[0][3], 300.0);
  EXPECT_EQ(v10024.loads.lCustom, 1);
  EXPECT_EQ(v10024.GetJcAdd(), 1);
  EXPECT_EQ(v10024.GetOldId(), 9);
  V_qelAppNet* g = Line(a, Node(6000, 0));
  g->id_old = 5;
  g->SetHaunchId(0, w3nUniqueID(77));
  const V_qelAppNet v10017 = Reread(*g, 10017);  // no id_old, haunches or raft yet
  EXPECT_EQ(v10017.id_old, 0);
  EXPECT_FALSE(v10017.HasHaunch());
  EXPECT_EQ(v10017.GetJcAdd(), 1);
  EXPECT_EQ(Reread(*g, 10007).GetJcAdd(), 0);
  const V_qelAppNet now = Reread(*g, kCurrentDataVersion);
  EXPECT_EQ(now.id_old, 5);
  EXPECT_EQ(now.GetLeftHaunchId(), w3nUniqueID(77));
}

TEST_F(NodeGridLine, LinkedMembersKeepDuplicatesAndUndoTakesALinkBack) {
  V_qelAppNode* n = Node(0, 0);
  const w3nUniqueID id(4242);
  n->AddLinkedId(id);
  n->AddLinkedId(id);
  n->AddLinkedId(w3nUniqueID(7));
  EXPECT_EQ(n->links.GetLinkedIds().size(), 3u);
  EXPECT_EQ(n->RemoveLinkedId(id), 1);
  EXPECT_EQ(n->links.GetLinkedIds(), (std::vector<w3nUniqueID>{id, w3nUniqueID(7)}));  // only the first went
  EXPECT_EQ(n->RemoveLinkedId(w3nUniqueID(5)), 0);

  const w3nUniqueID nodeId = n->Getid();
  db()->BeginUndoStep(L"LINK");
  n->AddLinkedId(w3nUniqueID(99), 1);
  db()->EndUndoStep();
  EXPECT_EQ(BlockAs<V_qelAppNode>(nodeId)->links.GetLinkedIds().size(), 3u);
  ASSERT_TRUE(db()->Undo());
  EXPECT_EQ(BlockAs<V_qelAppNode>(nodeId)->links.GetLinkedIds().size(), 2u);
}

TEST_F(NodeGridLine, KindsOfTheMembersOnANodeAndItsGridLines) {
  V_qelAppNode* n = Node(0, 0, 0, 1);
  EXPECT_EQ(n->GetLinkedKinds(), 0);
  EXPECT_EQ(n->FindLinkedMember(4), nullptr);
  EXPECT_EQ(n->FindGridLineTo(w3nUniqueID(1)), nullptr);
  EXPECT_TRUE(n->IsFreeAddedNode());
  CString tip;
  n->ShowTip(tip);
  EXPECT_TRUE(tip.IsEmpty());

  V_qelAppNode* far = Node(6000, 0);
  V_qelAppNet* g = Line(n, far);
  EXPECT_EQ(n->GetLinkedKinds(), 2);
  EXPECT_TRUE(n->IsFreeAddedNode());  // grid lines only
  EXPECT_EQ(n->FindGridLineTo(far->Getid()), g);
  EXPECT_EQ(far->FindGridLineTo(n->Getid()), g);  // either way
  auto* beam = Member<V_qelAppFBeam>(kKindFBeam);
  g->AddLinkedId(beam->Getid());
  auto* column = Member<V_qelAppColumn>(kKindPier);
  n->AddLinkedId(column->Getid());
  auto* footing = Member<V_qelAppDJ>(kKindDJ);
  footing->rec.idNode = far->Getid();  // a combined footing standing on the other node
  n->AddLinkedId(footing->Getid());
  EXPECT_EQ(n->GetLinkedKinds(), 2 | 0x80 | 4 | 8);
  EXPECT_FALSE(n->IsFreeAddedNode());
  EXPECT_EQ(n->FindLinkedMember(4), column);
  EXPECT_EQ(n->FindLinkedMember(8), nullptr);  // footings only through FindLinkedFooting
  std::vector<w3nDbBlock*> list;
  EXPECT_EQ(n->CollectLinkedMembers(128, list), 1);
  EXPECT_EQ(list, std::vector<w3nDbBlock*>{beam});
  EXPECT_EQ(n->CollectLinkedMembers(1024, list), 0);
  int other = -1;
  EXPECT_EQ(n->FindLinkedFooting(8, other, 0), footing);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(n->FindLinkedFooting(8, other, 2), footing);  // mode 2 unlinks a footing of another node
  EXPECT_EQ(n->FindLinkedFooting(8, other, 0), nullptr);
  // The column reaches down to a footing top at −1200 from the node at 0 with its bottom offset 0.
  EXPECT_EQ(n->UpdateLinkedColumnHeight(-1200, 0), 1);
  EXPECT_EQ(column->rec.hgh, 1200.0);
}

TEST_F(NodeGridLine, GridLinesDrawAtTheHigherEndAndArcsInTheArcStep) {
  V_qelAppNode* a = Node(0, 0, 0);
  V_qelAppNode* b = Node(6000, 0, -500);
  V_qelAppNet* g = Line(a, b, 1);
  g->OpenforWrite(true, false);
  g->Close();
  ASSERT_EQ(g->GetPartCount(), 1);
  for (const auto& e : g->GetPart(0)->edges)
    for (const w3nPoint3d& p : e) EXPECT_EQ(p.z, 0.0);
  EXPECT_EQ(g->GetPart(0)->GetRgb(), 255u | (82u << 8) | (27u << 16));  // an added line
  CString tip;
  g->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"柱底标高0.00 长6.00");
  EXPECT_EQ(g->MatchEnds({10, 0}, {6000, 10}, 50), 1);
  // A line shorter than the distance matches both ways: the second test wins.
  V_qelAppNet* shortLine = Line(a, Node(30, 0));
  EXPECT_EQ(shortLine->MatchEnds({0, 0}, {30, 0}, 100), 2);

  // A quarter circle of radius 6000 about (0, 0) from (6000, 0) to (0, 6000): in steps of 2π/10 the
  // chords are n = (π/2)/(π/5) = 2 whole, 3 spaced points then the end: 4 points; length 6π/2 m.
  V_qelAppNet* arc = Line(b, Node(0, 6000, 0));
  arc->rec.idGridNode = a->Getid();
  std::vector<zorPoint3D> pts;
  int count = 0;
  EXPECT_DOUBLE_EQ(arc->GetArcPoints(pts, count, 2 * 3.14159265358979 / 10), 6000.0);
  EXPECT_EQ(count, 4);
  arc->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"柱底标高-0.50 长9.42");
}

TEST_F(NodeGridLine, LoadTextsOnlyWhileShownAndAboveOne) {
  V_qelAppNode* n = Node(0, 0, 0, 2);  // placed in 3-D
  n->loads.dValues[0][3] = 1200;      // N of case 3
  n->loads.dValues[1][5] = 0.4;       // case 5: |0.4| + |0.5| ≤ 1
  n->loads.dValues[2][5] = 0.5;
  auto texts = [](const w3nDbBlockMesh& m) {
    std::vector<std::wstring> t;
    for (const auto& p : m.Parts())
      if (p.kind == w3nDbMeshPart::Kind::Text) t.push_back(p.text);
    return t;
  };
  auto redraw = [](w3nDbBlock& b) {
    b.OpenforWrite(true, false);
    b.Close();
  };
  redraw(*n);
  ASSERT_EQ(n->GetPartCount(), 1);
  EXPECT_EQ(n->GetPart(0)->GetRgb(), 0xFFFFB4u);
  EXPECT_TRUE(texts(*n).empty());
  GetLoadDisplayState().chosenCase = 3;
  redraw(*n);
  EXPECT_TRUE(texts(*n).empty());  // the node's own switch is off
  n->SetShowLoads(1);
  redraw(*n);
  ASSERT_EQ(texts(*n).size(), 1u);
  EXPECT_NE(texts(*n)[0].find(L"N =  1200"), std::wstring::npos);
  GetLoadDisplayState().chosenCase = 5;
  redraw(*n);
  EXPECT_TRUE(texts(*n).empty());

  // Grid line with three additional values: the short form, dead plus live.
  V_qelAppNet* g = Line(n, Node(6000, 0));
  const double three[3] = {20, 4, 8};
  g->SetAdditionalLoads(three, 3);
  GetLoadDisplayState() = LoadDisplayState{1, -1, 0};
  redraw(*g);
  ASSERT_EQ(texts(*g).size(), 1u);
  EXPECT_EQ(texts(*g)[0], L"Q=28,M内=4");
}

TEST_F(NodeGridLine, PropertyRowsOfNodesAndGridLines) {
  V_qelAppNode* a = Node(1000, 2000, 300);
  V_qelAppNode* b = Node(4000, 2000, 300);
  std::vector<VexPropertyItemInfo> rows;
  b->GetPropertiesArray(rows);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(std::wstring(rows[0].caption), L"节点坐标");
  EXPECT_EQ(rows[0].kind, -1);
  EXPECT_EQ(rows[3].id, 10006);
  EXPECT_EQ(rows[5].id, 18000);
  VexPropertyItemData v;
  EXPECT_EQ(b->GetPropertyValue(10004, v), 1);
  EXPECT_EQ(v.value, 4000.0);
  EXPECT_EQ(b->GetPropertyValue(18000, v), 1);
  EXPECT_EQ(v.value, 2.0);  // the second node
  EXPECT_EQ(b->GetPropertyValue(10003, v), 0);
  v.value = -1500;
  EXPECT_EQ(b->ChangePropertyValue(10006, v), 1);
  EXPECT_EQ(b->rec.z, -1500.0);
  V_qelAppNet* g = Line(a, b);
  rows.clear();
  g->GetPropertiesArray(rows);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(std::wstring(rows[0].caption), L"网格信息");
  EXPECT_EQ(std::wstring(g->GetEndText(1).GetString()), L"4000,2000,-1500");
  EXPECT_EQ(g->GetPropertyValue(10005, v), 1);
  EXPECT_EQ(v.value, 2.0);
  EXPECT_EQ(g->ChangePropertyValue(10001, v), 1);  // accepted, nothing stored
  EXPECT_EQ(g->rec.idEnd, b->Getid());
}

TEST_F(NodeGridLine, ErasingANodeErasesItsGridLinesAndTheirLinksAtTheOtherNodes) {
  V_qelAppNode* a = Node(0, 0);
  V_qelAppNode* b = Node(6000, 0);
  V_qelAppNode* c = Node(0, 6000);
  Line(a, b);
  Line(a, c);
  Line(b, c);
  const w3nUniqueID aId = a->Getid();
  a->Erase();
  EXPECT_EQ(db()->GetBlock(aId), nullptr);
  EXPECT_EQ(GetGroupCount(kKindGrid), 1);
  EXPECT_EQ(GetGroupCount(kKindNode), 2);
  EXPECT_EQ(b->links.GetLinkedIds().size(), 1u);  // only b-c stays
  EXPECT_EQ(c->links.GetLinkedIds().size(), 1u);
}

TEST_F(NodeGridLine, ANodeSplitsAnAddedLineAndItsMembersNotASuperstructureLine) {
  V_qelAppNode* a = Node(0, 0);
  V_qelAppNode* b = Node(9000, 0);
  V_qelAppNet* added = Line(a, b, 1);
  auto* beam = Member<V_qelAppFBeam>(kKindFBeam);
  beam->rec.idGrid = added->Getid();
  beam->rec.idStart = a->Getid();
  beam->rec.idEnd = b->Getid();
  beam->rec.ec = 50;
  added->AddLinkedId(beam->Getid());
  auto* wall = Member<V_qelAppWall>(kKindWall);
  added->AddLinkedId(wall->Getid());
  V_qelAppNode* mid = Node(3000, 30, 0, 1);
  ASSERT_EQ(InsertNodeIntoNetwork(*mid), 1);
  EXPECT_DOUBLE_EQ(mid->rec.y, 0.0);  // moved to the foot of the perpendicular
  ASSERT_EQ(GetGroupCount(kKindGrid), 2);
  const auto* second = BlockAs<V_qelAppNet>((*GetMemberGroup(kKindGrid))[1]);
  EXPECT_EQ(added->rec.idEnd, mid->Getid());
  EXPECT_EQ(second->rec.idStart, mid->Getid());
  EXPECT_EQ(second->rec.idEnd, b->Getid());
  // The beam is copied onto the new piece with its ends, the wall is not.
  ASSERT_EQ(GetGroupCount(kKindFBeam), 2);
  const auto* copy = dynamic_cast<V_qelAppFBeam*>(second->FindLinkedMember(128));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, beam);
  EXPECT_EQ(copy->rec.idGrid, second->Getid());
  EXPECT_EQ(copy->rec.idStart, mid->Getid());
  EXPECT_EQ(copy->rec.idEnd, b->Getid());
  EXPECT_EQ(copy->rec.ec, 50);
  EXPECT_EQ(second->FindLinkedMember(256), nullptr);
  EXPECT_EQ(mid->links.GetLinkedIds().size(), 2u);

  V_qelAppNode* c = Node(0, 6000);
  V_qelAppNode* d = Node(9000, 6000);
  Line(c, d, 0);
  V_qelAppNode* onSuper = Node(4500, 6010, 0, 1);
  EXPECT_EQ(InsertNodeIntoNetwork(*onSuper), 0);
  EXPECT_EQ(GetGroupCount(kKindGrid), 3);
  EXPECT_DOUBLE_EQ(onSuper->rec.y, 6010.0);
}

}  // namespace node_grid_line_test

namespace node_grid_line_test {

// A 6 m line along x with a left haunch of 300 × 200: on a beam 400 wide with a 1000 flange (half
// width 500) moved 100 to the left, on a 240 wall, on nothing.
TEST_F(NodeGridLine, HaunchSidesAtTheMembersEdgeAndTheirMarks) {
  auto def = [](int kind, w3nDbBlock* block) { return GetDefinitionGroup(kind, true)->Append(db()->AddBlock(block)); };
  auto* haunch = new V_ClsData_Def_RaftY;
  haunch->B = 300;
  haunch->H = 200;
  const w3nUniqueID left = def(kKindRaftY, haunch);
  auto* beamDef = new V_ClsData_Def_FBeam;
  beamDef->b = 400;
  beamDef->bb = 1000;
  auto* wallDef = new V_ClsData_Def_Wall;
  wallDef->lW = 240;
  const w3nUniqueID beamDefId = def(kKindFBeam, beamDef), wallDefId = def(kKindWall, wallDef);

  int sides[2];
  w3nPoint3d from[2], to[2];
  double first[2], second[2];
  V_qelAppNet* onBeam = Line(Node(0, 0), Node(6000, 0));
  onBeam->SetHaunchId(1, left);
  auto* beam = Member<V_qelAppFBeam>(kKindFBeam);
  beam->rec.idDef = beamDefId;
  beam->rec.ec = 100;
  onBeam->AddLinkedId(beam->Getid());
  EXPECT_EQ(onBeam->HaunchSides(sides, from, to, first, second), 500.0);
  EXPECT_EQ(sides[0], -1);
  EXPECT_EQ(sides[1], 0);
  EXPECT_NEAR(from[0].x, 0.0, 1e-9);
  EXPECT_DOUBLE_EQ(from[0].y, 600.0);
  EXPECT_NEAR(to[0].x, 6000.0, 1e-9);
  EXPECT_DOUBLE_EQ(to[0].y, 600.0);
  EXPECT_EQ(first[0], 300.0);
  EXPECT_EQ(second[0], 200.0);
  onBeam->OpenforWrite(true, false);
  onBeam->Close();
  EXPECT_EQ(onBeam->GetPartCount(), 2);  // the line and one haunch mark

  V_qelAppNet* onWall = Line(Node(0, 4000), Node(6000, 4000));
  onWall->SetHaunchId(2, left);
  auto* wall = new V_qelAppWall(kKindWall);
  w3nUniqueID wallId;
  AddEntityByKind(kKindWall, wall, wallId, 0);
  wall->rec.idDef = wallDefId;
  onWall->AddLinkedId(wall->Getid());
  EXPECT_EQ(onWall->HaunchSides(sides, from, to, first, second), 120.0);
  EXPECT_EQ(sides[0], 0);
  EXPECT_EQ(sides[1], 1);
  EXPECT_DOUBLE_EQ(from[1].y, 4000.0 - 120.0);

  V_qelAppNet* bare = Line(Node(0, 8000), Node(6000, 8000));
  bare->SetHaunchId(0, left);
  EXPECT_EQ(bare->HaunchSides(sides, from, to, first, second), 0.0);
  EXPECT_EQ(sides[0] | sides[1], 0);
  bare->OpenforWrite(true, false);
  bare->Close();
  EXPECT_EQ(bare->GetPartCount(), 1);  // no member: no mark
}

// A 6 m line with haunches both sides on a 400 beam (edges at y ±200): within six pixels of the
// axis both go, else the nearer side's; a side without a haunch is never the nearer.
TEST_F(NodeGridLine, HaunchRemovedAtAPointBySixPixelsOfTheViewAndTheNearerEdge) {
  auto def = [](int kind, w3nDbBlock* block) { return GetDefinitionGroup(kind, true)->Append(db()->AddBlock(block)); };
  auto* haunch = new V_ClsData_Def_RaftY;
  haunch->B = 300, haunch->H = 200;
  const w3nUniqueID h = def(kKindRaftY, haunch);
  auto* beamDef = new V_ClsData_Def_FBeam;
  beamDef->b = beamDef->bb = 400;
  const w3nUniqueID beamDefId = def(kKindFBeam, beamDef);
  V_qelAppNet* line = Line(Node(0, 0), Node(6000, 0));
  auto* beam = Member<V_qelAppFBeam>(kKindFBeam);
  beam->rec.idDef = beamDefId;
  line->AddLinkedId(beam->Getid());
  struct Case {
    double unitsPerPixel;  // of the view
    zorPoint2D at;
    int before;            // SetHaunchId's which: 0 both, 1 left, 2 right
    bool left, right;      // kept afterwards
  };
  for (const Case& c : {Case{10.0, {3000, 50}, 0, false, false},   // 50 < 6 × 10
                        Case{1.0, {3000, 50}, 0, false, true},     // 150 to the left edge, 250 to the right
                        Case{1.0, {3000, -50}, 0, true, false},
                        Case{1.0, {3000, 0.0}, 0, false, false},   // on the axis
                        Case{1.0, {3000, 50}, 2, false, false},    // the left has none: the right goes
                        Case{1.0, {3000, -700}, 1, false, false}}) {
    CommandFunc::ZoomWindow(0, 0, 1600 * c.unitsPerPixel, 0);
    ASSERT_DOUBLE_EQ(GetScreenDistance(6), 6 * c.unitsPerPixel);
    line->ClearHaunchIds();
    line->SetHaunchId(c.before, h);
    line->RemoveHaunchAtPoint(c.at);
    EXPECT_EQ(!line->GetLeftHaunchId().IsErr(), c.left) << c.at.y << " " << c.unitsPerPixel;
    EXPECT_EQ(!line->GetRightHaunchId().IsErr(), c.right) << c.at.y << " " << c.unitsPerPixel;
  }
  CommandFunc::ZoomWindow(-8000, -4500, 8000, 4500);  // the view back as it opens
}

TEST_F(NodeGridLine, AnEndIsClosedOnlyByALineContinuingStraightOn) {
  V_qelAppNode* a = Node(0, 0);
  V_qelAppNode* b = Node(6000, 0);
  V_qelAppNet* g = Line(a, b);
  V_qelAppNet* other = nullptr;
  EXPECT_EQ(g->IsOpenEnd(1, other), 1);
  EXPECT_EQ(other, nullptr);
  // A square turn at the end leaves it open; the line running on closes it.
  V_qelAppNet* turn = Line(b, Node(6000, 6000));
  EXPECT_EQ(g->IsOpenEnd(1, other), 1);
  EXPECT_EQ(other, turn);
  V_qelAppNet* on = Line(Node(12000, 0), b);  // stored the other way round
  EXPECT_EQ(g->IsOpenEnd(1, other), 0);
  EXPECT_EQ(other, on);
  // A line folding back over this one does not continue it.
  V_qelAppNode* c = Node(-6000, 0);
  V_qelAppNet* back = Line(a, Node(3000, 0));
  EXPECT_EQ(g->IsOpenEnd(0, other), 1);
  EXPECT_EQ(other, back);
  Line(c, a);
  EXPECT_EQ(g->IsOpenEnd(0, other), 0);
  // Ends more than 10 apart in elevation: never open.
  V_qelAppNet* sloped = Line(Node(0, 9000, 0), Node(6000, 9000, -11));
  EXPECT_EQ(sloped->IsOpenEnd(1, other), 0);
}

}  // namespace node_grid_line_test

namespace node_grid_line_test {

// The node's tip is its members' own tips in link order, each ended by "\r\n": a wall on its grid
// line (linked first), then a column and a cap on the node; a tie beam adds nothing.
TEST_F(NodeGridLine, NodeTipGathersColumnsCapsAndWallsOnItsLines) {
  V_qelAppNode* n = Node(0, 0, -1000);
  V_qelAppNet* g = Line(n, Node(6000, 0, -1000));
  auto* column = Member<V_qelAppColumn>(kKindPier);
  n->AddLinkedId(column->Getid());
  auto* cap = Member<V_qelAppDais>(kKindDais);
  cap->rec.idNode = n->Getid();
  n->AddLinkedId(cap->Getid());
  auto* wall = new V_qelAppWall(kKindWall);
  w3nUniqueID wallId;
  AddEntityByKind(kKindWall, wall, wallId, 0);
  g->AddLinkedId(wall->Getid());
  g->AddLinkedId(Member<V_qelAppLL>(kKindLL)->Getid());
  CString columnTip, wallTip, capTip;
  column->ShowTip(columnTip);
  cap->ShowTip(capTip);
  wall->ShowTip(wallTip);
  ASSERT_FALSE(columnTip.IsEmpty());
  ASSERT_FALSE(wallTip.IsEmpty());
  CString tip;
  n->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), std::wstring(wallTip.GetString()) + L"\r\n" +
                                               std::wstring(columnTip.GetString()) + L"\r\n" +
                                               std::wstring(capTip.GetString()) + L"\r\n");
}

}  // namespace node_grid_line_test

namespace node_grid_line_test {

// A member top of −2500 under a node at −1000: the wall and the fill wall of its grid lines reach
// down 1500 beyond their bottom offsets; a line without a wall changes nothing.
TEST_F(NodeGridLine, MemberTopSeatsTheWallsAndFillWallsOfTheNodesLines) {
  V_qelAppNode* n = Node(0, 0, -1000);
  V_qelAppNet* a = Line(n, Node(6000, 0, -1000));
  V_qelAppNet* b = Line(n, Node(0, 6000, -1000));
  Line(n, Node(-6000, 0, -1000));
  V_qelAppWall* seated[2] = {};
  const int kinds[2] = {kKindWall, kKindFillWall};
  V_qelAppNet* lines[2] = {a, b};
  for (int i = 0; i < 2; ++i) {
    seated[i] = new V_qelAppWall(kinds[i]);
    seated[i]->rec.ez = -100 * (i + 1);
    w3nUniqueID id;
    AddEntityByKind(kinds[i], seated[i], id, 0);
    lines[i]->AddLinkedId(seated[i]->Getid());
  }
  EXPECT_EQ(n->UpdateLinkedWallsHeight(-2500), 1);
  EXPECT_DOUBLE_EQ(seated[0]->rec.hgh, 1500.0 - 100);
  EXPECT_DOUBLE_EQ(seated[1]->rec.hgh, 1500.0 - 200);
}

}  // namespace node_grid_line_test
