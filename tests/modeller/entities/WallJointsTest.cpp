// Walls and their joints at nodes: square ends and caps at free ends, mitres where walls meet,
// walls in line without caps, acute joints falling back to square ends, curved neighbours not
// intersected; the wall's volume, panel, tip and seat on the member under it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "data/GlobalParameters.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Wall.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppWall.h"
#include "entities/WallJoints.h"
#include "graphics/DrawingDatabase.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace wall_joints_test {

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

class WallJoints : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    headless::ClearAnswers();
    Db()->Clear();
    drawing::Current().Reset();
  }
  static V_qelAppNode* Node(double x, double y, double z = 0) {
    auto* node = new V_qelAppNode;
    node->rec.x = x, node->rec.y = y, node->rec.z = z;
    GetMemberGroup(kKindNode, true)->Append(Db()->AddBlock(node));
    return node;
  }
  static w3nUniqueID Def(int width, int m = 6) {
    auto* d = new V_ClsData_Def_Wall;
    d->lW = width, d->m = m;
    return GetDefinitionGroup(kKindWall, true)->Append(Db()->AddBlock(d));
  }
  // A grid line from a to b (centre c for an arc) carrying a wall of the definition.
  static V_qelAppWall* Wall(V_qelAppNode* a, V_qelAppNode* b, const w3nUniqueID& def, int ec = 0,
                            V_qelAppNode* c = nullptr, int kind = kKindWall) {
    auto* grid = new V_qelAppNet;
    grid->rec.idStart = a->Getid(), grid->rec.idEnd = b->Getid();
    if (c != nullptr) grid->rec.idGridNode = c->Getid();
    const w3nUniqueID gridId = GetMemberGroup(kKindGrid, true)->Append(Db()->AddBlock(grid));
    a->AddLinkedId(gridId);
    b->AddLinkedId(gridId);
    auto* wall = new V_qelAppWall(kind);
    wall->rec.idStart = a->Getid(), wall->rec.idEnd = b->Getid(), wall->rec.idGrid = gridId;
    wall->rec.idDef = def, wall->rec.ec = ec, wall->rec.hgh = 1500;
    wall->SetLayerId(w3nUniqueID(static_cast<std::int64_t>(SetCurrentLayerByKind(kind)), kind));
    const w3nUniqueID id = GetMemberGroup(kind, true)->Append(Db()->AddBlock(wall));
    grid->AddLinkedId(id);
    return wall;
  }
  static void Redraw(V_qelAppWall* w) {
    w->Clean();
    w->ReDraw();
  }
  static void ExpectPoint(const w3nPoint3d& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
  }
};

TEST_F(WallJoints, TwoWallsAtACornerAreMitredAndALoneEndIsSquareWithACap) {
  V_qelAppNode* n0 = Node(0, 0);
  V_qelAppNode* n1 = Node(6000, 0);
  V_qelAppNode* n2 = Node(6000, 6000);
  const w3nUniqueID def = Def(200);
  V_qelAppWall* along = Wall(n0, n1, def);
  V_qelAppWall* up = Wall(n1, n2, def);
  Redraw(along);
  Redraw(up);
  // Face A lies left of the wall's direction: y = +100 along x, x = 5900 up y.
  EXPECT_EQ(along->StartState(), 1);
  ExpectPoint(along->StartCorner(0), 0, 100);
  ExpectPoint(along->StartCorner(1), 0, -100);
  EXPECT_EQ(along->EndState(), 2);
  ExpectPoint(along->EndCorner(0), 5900, 100);   // inner corner
  ExpectPoint(along->EndCorner(1), 6100, -100);  // outer corner
  EXPECT_EQ(up->StartState(), 2);
  ExpectPoint(up->StartCorner(0), 5900, 100);
  ExpectPoint(up->StartCorner(1), 6100, -100);
  EXPECT_EQ(along->GetPartCount(), 3);  // two faces and the cap at the free end only
  EXPECT_EQ(up->GetPartCount(), 3);
  // (6100 + 5900) / 2 × 200 plan area times hgh 1500: 6.0 × 0.2 × 1.5
  EXPECT_NEAR(along->GetDefArea(), 1.8, 1e-9);
  // The faces reach from 1500 below the nodes to the drawing height above them.
  w3nDbBoundBox box;
  ASSERT_TRUE(along->GetPart(0)->GetBoundBox(box));
  EXPECT_DOUBLE_EQ(box.minZ, -1500.0);
  EXPECT_DOUBLE_EQ(box.maxZ, g_dDrawingHeight);
}

// A fill wall joins a wall as a wall does: the same mitred corner, no cap at the joint.
TEST_F(WallJoints, AFillWallIsMitredWithTheWallItMeets) {
  V_qelAppNode* n0 = Node(0, 0);
  V_qelAppNode* n1 = Node(6000, 0);
  V_qelAppNode* n2 = Node(6000, 6000);
  const w3nUniqueID def = Def(200);
  V_qelAppWall* along = Wall(n0, n1, def);
  V_qelAppWall* fill = Wall(n1, n2, def, 0, nullptr, kKindFillWall);
  Redraw(along);
  Redraw(fill);
  EXPECT_EQ(along->EndState(), 2);
  ExpectPoint(along->EndCorner(0), 5900, 100);
  ExpectPoint(along->EndCorner(1), 6100, -100);
  EXPECT_EQ(fill->StartState(), 2);
  ExpectPoint(fill->StartCorner(0), 5900, 100);
  ExpectPoint(fill->StartCorner(1), 6100, -100);
  EXPECT_EQ(along->GetPartCount(), 3);
  EXPECT_EQ(fill->GetPartCount(), 3);
}

TEST_F(WallJoints, WallsInLineKeepTheirSquarePointsAsAJointWithoutCaps) {
  V_qelAppNode* n0 = Node(0, 0);
  V_qelAppNode* n1 = Node(6000, 0);
  V_qelAppNode* n2 = Node(12000, 0);
  const w3nUniqueID def = Def(240);
  V_qelAppWall* left = Wall(n0, n1, def);
  V_qelAppWall* right = Wall(n1, n2, def);
  Redraw(left);
  Redraw(right);
  EXPECT_EQ(left->EndState(), 2);
  ExpectPoint(left->EndCorner(0), 6000, 120);
  ExpectPoint(left->EndCorner(1), 6000, -120);
  EXPECT_EQ(right->StartState(), 2);
  ExpectPoint(right->StartCorner(0), 6000, 120);
  EXPECT_EQ(left->GetPartCount(), 3);  // the cap at n0 only
  EXPECT_EQ(right->GetPartCount(), 3);
  EXPECT_NEAR(left->GetDefArea(), 6.0 * 0.24 * 1.5, 1e-9);
}

TEST_F(WallJoints, AnAcuteJointWhoseMitreLiesFarOffFallsBackToASquareEndWithACap) {
  V_qelAppNode* n0 = Node(0, 0);
  V_qelAppNode* n1 = Node(6000, 0);
  V_qelAppNode* n3 = Node(0, 600);  // about 5.7° off the first wall at n1
  const w3nUniqueID def = Def(200);
  V_qelAppWall* a = Wall(n0, n1, def);
  Wall(n3, n1, def);
  Redraw(a);
  EXPECT_EQ(a->EndState(), 1);
  ExpectPoint(a->EndCorner(0), 6000, 100);
  ExpectPoint(a->EndCorner(1), 6000, -100);
  EXPECT_EQ(a->GetPartCount(), 4);  // faces and both caps
}

TEST_F(WallJoints, ACurvedNeighbourIsNotIntersected) {
  V_qelAppNode* n0 = Node(0, 0);
  V_qelAppNode* n1 = Node(6000, 0);
  V_qelAppNode* n2 = Node(12000, 0);
  V_qelAppNode* centre = Node(9000, 0);
  const w3nUniqueID def = Def(200);
  V_qelAppWall* straight = Wall(n0, n1, def);
  Wall(n1, n2, def, 0, centre);
  Redraw(straight);
  EXPECT_EQ(straight->EndState(), 2);
  ExpectPoint(straight->EndCorner(0), 6000, 100);
  ExpectPoint(straight->EndCorner(1), 6000, -100);
}

TEST_F(WallJoints, NeighboursAreFoundCyclicallyInAngleOrder) {
  V_qelAppNode* c = Node(0, 0);
  const w3nUniqueID def = Def(200);
  V_qelAppWall* east = Wall(c, Node(5000, 0), def);
  V_qelAppWall* north = Wall(c, Node(0, 5000), def);
  V_qelAppWall* west = Wall(Node(-5000, 0), c, def);
  std::vector<w3nDbBlock*> walls;
  ASSERT_EQ(c->CollectLinkedMembers(256, walls), 1);
  std::vector<WallJointItem> items;
  BuildJointItems(*c, walls, items);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].wall, east);
  EXPECT_EQ(items[1].wall, north);
  EXPECT_EQ(items[2].wall, west);
  EXPECT_EQ(items[2].endFlag, 1);
  int self = 0, prev = 0, next = 0;
  ASSERT_TRUE(FindJointNeighbours(*east, items, self, prev, next));
  EXPECT_EQ(prev, 2);
  EXPECT_EQ(next, 1);
  // East's left face meets north's right face at the inner corner (100, 100).
  w3nPoint3d a, b;
  EXPECT_EQ(GetJointCorners(*c, walls, *east, a, b), 2);
  ExpectPoint(a, 100, 100);
  ExpectPoint(b, 0, -100);  // in line with the west wall: its square-end point
}

TEST_F(WallJoints, OffAxisWallsJoinOnTheirShiftedLines) {
  V_qelAppNode* n0 = Node(0, 0);
  V_qelAppNode* n1 = Node(6000, 0);
  V_qelAppNode* n2 = Node(6000, 6000);
  const w3nUniqueID def = Def(200);
  V_qelAppWall* along = Wall(n0, n1, def, 100);  // axis at y = 100
  Wall(n1, n2, def, -100);                       // axis at x = 6100
  Redraw(along);
  ExpectPoint(along->EndCorner(0), 6000, 200);
  ExpectPoint(along->EndCorner(1), 6200, 0);
  ExpectPoint(along->StartCorner(0), 0, 200);
}

TEST_F(WallJoints, WidthEditChangesTheDefinitionAndTheTipShowsBothValues) {
  V_qelAppNode* n0 = Node(0, 0);
  V_qelAppNode* n1 = Node(6000, 0);
  const w3nUniqueID def = Def(200);
  V_qelAppWall* a = Wall(n0, n1, def, 50);
  V_qelAppWall* b = Wall(Node(0, 5000), Node(6000, 5000), def);
  CString tip;
  a->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"墙宽200,偏轴距50");
  VexPropertyItemData v;
  v.value = 300;
  EXPECT_EQ(a->ChangePropertyValue(10004, v), 1);
  EXPECT_EQ(b->GetPropertyValue(10004, v), 1);
  EXPECT_EQ(v.type, 3);
  EXPECT_EQ(v.value, 300);
  EXPECT_EQ(a->ChangePropertyValue(10007, v), 0);
  auto* fill = new V_qelAppWall(512);
  fill->rec = a->rec;
  fill->rec.nStyle = 1;
  tip = L"";
  fill->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"墙宽300,偏轴距50");
  delete fill;
  a->rec.nStyle = 5;
  tip = L"kept";
  a->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"kept");
}

TEST_F(WallJoints, VolumesOfOpeningsCurvedWallsAndShallowWalls) {
  V_qelAppNode* n0 = Node(0, 0);
  V_qelAppNode* n1 = Node(6000, 0);
  V_qelAppWall* w = Wall(n0, n1, Def(200));
  w->rec.ndist_bg = 1000, w->rec.nlen_hole = 1500;
  Redraw(w);
  // 6.0 × 0.2 less the opening 1.5 × 0.2, times 1.5
  EXPECT_NEAR(w->GetDefArea(), (1.2 - 0.3) * 1.5, 1e-9);
  EXPECT_EQ(w->GetPartCount(), 5);  // two holed faces, the opening block, two caps
  w->rec.ndist_bg = 0;  // no opening without its distance
  EXPECT_NEAR(w->GetDefArea(), 1.8, 1e-9);
  w->rec.hgh = 0.5;
  EXPECT_DOUBLE_EQ(w->GetDefArea(), 0.0);
  // Quarter arc of radius 3000 about (3000, 0) from (0, 0) to (3000, 3000): π/2 × 3000 × 0.2 × 1.5
  V_qelAppWall* arc = Wall(Node(3000, 3000), Node(0, 0), Def(200), 0, Node(3000, 0));
  EXPECT_NEAR(arc->GetDefArea(), std::numbers::pi / 2 * 3.0 * 0.2 * 1.5, 1e-9);
  Redraw(arc);
  EXPECT_EQ(arc->GetPartCount(), 2);  // outer and inner face, no caps
}

TEST_F(WallJoints, WallTakesItsBottomFromTheHighestMemberTopUnderItsEnds) {
  V_qelAppNode* n0 = Node(1000, 1000, 0);
  V_qelAppNode* n1 = Node(20000, 1000, 0);
  V_qelAppWall* w = Wall(n0, n1, Def(200));
  w->rec.hgh = 0;
  auto* slab = new V_qelAppRaft;
  slab->rec.lID = 1, slab->rec.nMainRaftId = -1, slab->rec.thick = 500, slab->rec.isBGAbs = 1, slab->rec.BotElevat = -2.0;
  slab->SetOutlinePoints({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}});
  w3nUniqueID id;
  AddEntityByKind(64, slab, id, 1);
  slab->CalcuZRange();
  EXPECT_TRUE(w->SeatOnMember(slab));
  EXPECT_DOUBLE_EQ(w->rec.hgh, 1500.0);  // only n0 stands on the slab, its top at −1500
  V_qelAppWall* away = Wall(Node(30000, 0), Node(40000, 0), Def(200));
  away->rec.hgh = 77;
  EXPECT_FALSE(away->SeatOnMember(slab));
  EXPECT_DOUBLE_EQ(away->rec.hgh, 77.0);
  // The slab re-seats the walls and the fill walls standing on it.
  V_qelAppWall* fill = Wall(Node(2000, 2000, 0), Node(2000, 30000, 0), Def(200), 0, nullptr, kKindFillWall);
  fill->rec.hgh = 0;
  w->rec.hgh = 0;
  slab->UpdateLinkedWalls();
  EXPECT_DOUBLE_EQ(w->rec.hgh, 1500.0);
  EXPECT_DOUBLE_EQ(fill->rec.hgh, 1500.0);
  EXPECT_DOUBLE_EQ(away->rec.hgh, 77.0);
}

TEST_F(WallJoints, ACopyDoesNotCarryTheFoundCorners) {
  V_qelAppNode* n0 = Node(0, 0);
  V_qelAppNode* n1 = Node(6000, 0);
  V_qelAppWall* w = Wall(n0, n1, Def(200));
  Redraw(w);
  ASSERT_EQ(w->StartState(), 1);
  std::unique_ptr<v_AppEntityBase> copy(w->Clone());
  auto* wall = V_qelAppWall::AsAppWall(copy.get());
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->StartState(), 0);
  EXPECT_EQ(wall->rec.idGrid, w->rec.idGrid);
  EXPECT_EQ(wall->GetMemberKind(), 256);
}

}  // namespace wall_joints_test
