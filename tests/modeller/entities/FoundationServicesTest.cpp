// Foundations under members: walls on the caps at their ends, columns on a raft pit, piles under
// a raft, the search that keeps going, the raft-region look-up, polyline clipping by a raft and the
// calculation raft list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/V_ClsData_Def_ZD.h"
#include "entities/EntityServices.h"
#include "entities/FoundationServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppPile.h"
#include "graphics/DrawingDatabase.h"
#include "entities/CalcRaft.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace foundation_services_test {

// Fixture for tests that work on process-wide state: the working database, the current drawing and
// the calculation raft list. The static helpers build a small model in millimetres, with bottoms
// of caps and rafts given in metres, and a test then runs one of the update or search functions
// and reads the results from the records.
class FoundationServices : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  // Runs before and after each test, because the database, drawing and raft list outlive the
  // fixture object. Entities left behind would be found by the next test's searches.
  static void Clean() {
    headless::ClearAnswers();
    ClearCalcRaftList();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  static w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }
  // Into the drawing and the kind's group; the entity's id carries its save number as after a read.
  template <class T>
  static T* Add(int kind, T* entity) {
    w3nUniqueID id;
    AddEntityByKind(kind, entity, id, 1);
    // When AddEntityByKind hands back an error id, the entity is put into the group of its kind
    // here, so that there is an id to store in the next step.
    if (id.IsErr()) id = GetMemberGroup(kind, true)->Append(entity->Getid());
    entity->Setid(id);
    return entity;
  }
  static V_qelAppNode* Node(double x, double y) {
    auto* n = new V_qelAppNode;
    n->rec.x = x, n->rec.y = y;
    return Add(1, n);
  }
  // A 2 m × 2 m cap one metre high on the node, its bottom at the absolute elevation (m).
  static V_qelAppDais* Cap(V_qelAppNode* node, double bottom) {
    // The definition goes into the database first because the cap refers to it by id. With H[0] =
    // 1000, the cap's top lies 1000 above its bottom: -2.5 m gives -2500 + 1000 = -1500.
    auto* d = new V_ClsData_Def_Dais;
    d->H[0] = 1000;
    d->outline[0] = {{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}};
    GetDefinitionGroup(kKindDais, true)->Append(Db()->AddBlock(d));
    auto* c = new V_qelAppDais;
    c->rec.idNode = node->Getid();
    c->rec.idDef = d->Getid();
    c->rec.isBGAbs = 1;
    c->rec.dBotElevat = bottom;
    Add(32, c);
    // Linked only after Add, which may give the cap a new id; linking earlier could store the old
    // one.
    node->AddLinkedId(c->Getid());
    return c;
  }
  // A rectangular raft region. main is -1 for a main slab, -2 for a waterproof slab, or the lID of
  // the slab that the region belongs to. thick is in millimetres and bottom is an absolute
  // elevation in metres.
  static V_qelAppRaft* Region(double x0, double y0, double x1, double y1, int lID, int main, int nCeng, int thick,
                              double bottom) {
    auto* r = new V_qelAppRaft;
    r->rec.lID = lID;
    r->rec.nMainRaftId = main;
    r->rec.nCeng = nCeng;
    r->rec.thick = thick;
    r->rec.isBGAbs = 1;
    r->rec.BotElevat = bottom;
    r->SetOutlinePoints({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    return Add(64, r);
  }
  // A wall 100 below its nodes (at z mm) on a grid line between caps with absolute tops −1500 and
  // −1800.
  static V_qelAppWall* WallOnCaps(double z) {
    V_qelAppNode* a = Node(0, 0);
    V_qelAppNode* b = Node(6000, 0);
    a->rec.z = b->rec.z = z;
    Cap(a, -2.5);
    Cap(b, -2.8);
    auto* grid = new V_qelAppNet;
    grid->rec.idStart = a->Getid();
    grid->rec.idEnd = b->Getid();
    Add(2, grid);
    auto* wall = new V_qelAppWall;
    wall->rec.idGrid = grid->Getid();
    wall->rec.ez = -100;
    Add(256, wall);
    return wall;
  }
  static V_qelAppColumn* Column(V_qelAppNode* node) {
    auto* c = new V_qelAppColumn;
    c->rec.idNode = node->Getid();
    Add(8192, c);
    node->AddLinkedId(c->Getid());
    return c;
  }
};

TEST_F(FoundationServices, WallOnCapsAtBothEndsReachesTheLowerTop) {
  V_qelAppWall* wall = WallOnCaps(0.0);
  UpdateElevationsFromFoundations();
  // The lower cap decides: its top is at -1800 and the wall's top at -100, which gives 1700. The
  // higher cap would give only 1400 and leave a gap at the other end.
  EXPECT_DOUBLE_EQ(wall->rec.hgh, 0 + 1800 - 100);
  const V_qelAppNode* b = BlockAs<V_qelAppNode>(BlockAs<V_qelAppNet>(wall->rec.idGrid)->rec.idEnd);

  double top = 0, bottom = 0;
  int kindFound = -1;
  const int kinds[] = {8, 32};
  ASSERT_TRUE(FindFoundationAtNode(kinds, 2, *b, top, bottom, kindFound));
  EXPECT_EQ(kindFound, 32);
  EXPECT_DOUBLE_EQ(top, -1800.0);
  EXPECT_DOUBLE_EQ(bottom, -2800.0);
  const int footingsOnly[] = {8};
  EXPECT_FALSE(FindFoundationAtNode(footingsOnly, 1, *b, top, bottom, kindFound));
  // The kind is written on failure too: it goes from the 32 of the previous search to 0.
  EXPECT_EQ(kindFound, 0);
}

TEST_F(FoundationServices, ColumnOverARaftPitStandsOnThePit) {
  Region(0, 0, 10000, 10000, 1, -1, 0, 500, -2.0);
  Region(4000, 4000, 6000, 6000, 2, 1, 3, 800, -3.0);  // pit: bottom −3000, top −3000 + 800 + 500
  V_qelAppColumn* onPit = Column(Node(5000, 5000));
  V_qelAppColumn* onSlab = Column(Node(1000, 1000));
  V_qelAppColumn* offRaft = Column(Node(20000, 0));
  // An arbitrary starting value, so that a column left alone can be told from one that was set to
  // 0.
  offRaft->rec.hgh = 321.0;
  UpdateElevationsFromFoundations();
  // Node level 0 minus the pit top of -1700. The slab top of -1500 also covers this point, but the
  // pit takes precedence.
  EXPECT_DOUBLE_EQ(onPit->rec.hgh, 1700.0);
  EXPECT_DOUBLE_EQ(onSlab->rec.hgh, 1500.0);
  EXPECT_DOUBLE_EQ(offRaft->rec.hgh, 321.0);  // nothing under it: unchanged
  // The raft thickness of what each stands on.
  EXPECT_EQ(onPit->GetRaftThickness(), 800);
  // The thickness is that of the region itself: 800 for the pit, without the 500 of slab that
  // counts towards its top.
  EXPECT_EQ(onSlab->GetRaftThickness(), 500);
  EXPECT_EQ(offRaft->GetRaftThickness(), 0);

  double top = 0, bottom = 0;
  int thick = -1;
  const int rafts[] = {64};
  ASSERT_TRUE(FindFoundationAtPoint(rafts, 1, zorPoint2D(5000, 5000), false, top, bottom, thick));
  EXPECT_EQ(thick, 800);
  EXPECT_DOUBLE_EQ(top, -1700.0);

  // The reset sets hgh to 0 for columns without a raft below as well, so the 321 is lost.
  ResetFoundationExtensions();
  EXPECT_EQ(onPit->rec.hgh, 0.0);
  EXPECT_EQ(offRaft->rec.hgh, 0.0);
}

TEST_F(FoundationServices, ColumnsWithPiersSeatOnTheRaftAtThePier) {
  Region(0, 0, 10000, 10000, 1, -1, 0, 500, -2.0);      // slab −2000 … −1500
  Region(4000, 4000, 6000, 6000, 2, 1, 3, 800, -3.0);  // a pit: skipped under piers
  // Adds a new pier definition on each call and returns its id in the group. The kind decides
  // which face of the slab the column goes to: 0 the top, 1 the bottom.
  auto pier = [](int kind, int h1) {
    auto* d = new V_ClsData_Def_ZD;
    d->kind = kind, d->x = 800, d->y = 800, d->h = 600, d->h1 = h1;
    return GetDefinitionGroup(kKindPier, true)->Append(Db()->AddBlock(d));
  };
  V_qelAppColumn* upper = Column(Node(5000, 5000));
  V_qelAppColumn* lower = Column(Node(5000, 5000));
  V_qelAppColumn* offRaft = Column(Node(20000, 0));
  upper->rec.idPierDef = pier(0, 400);
  lower->rec.idPierDef = pier(1, 45);
  offRaft->rec.idPierDef = upper->rec.idPierDef;
  // Unlike a column without a pier, one with a pier is rewritten even when there is no raft, so
  // none of the three may keep 321.
  upper->rec.hgh = lower->rec.hgh = offRaft->rec.hgh = 321.0;
  UpdateElevationsFromFoundations();
  EXPECT_DOUBLE_EQ(upper->rec.hgh, 0 - (-1500.0));  // the slab top
  EXPECT_DOUBLE_EQ(lower->rec.hgh, 0 - (-2000.0));  // the slab bottom
  EXPECT_DOUBLE_EQ(offRaft->rec.hgh, 0.0);           // no raft: level 0
}

TEST_F(FoundationServices, PileUnderARaftTakesItsBottom) {
  Region(0, 0, 10000, 10000, 1, -1, 0, 500, -2.0);
  auto* def = new V_ClsData_Def_Pile;
  GetDefinitionGroup(kKindPile, true)->Append(Db()->AddBlock(def));
  auto* under = new V_qelAppPile;
  under->rec.x = under->rec.y = 5000;
  under->rec.idDef = def->Getid();
  Add(16, under);
  auto* beside = new V_qelAppPile;
  // Outside the raft, which ends at x = 10000, so the update must leave its z alone.
  beside->rec.x = 15000;
  beside->rec.z = -900;
  Add(16, beside);
  UpdateElevationsFromFoundations();
  EXPECT_DOUBLE_EQ(under->rec.z, -2000.0);
  EXPECT_DOUBLE_EQ(beside->rec.z, -900.0);
}

TEST_F(FoundationServices, SearchThatKeepsGoingReportsTheLastFoundAndFalse) {
  Cap(Node(0, 0), -2.0);
  // The caps cover x from -1000 to 1000 and from -500 to 1500, so the point at 250 lies in both.
  Cap(Node(500, 0), -3.0);  // overlaps the first at (250, 0)
  const int caps[] = {32};
  double top = 0, bottom = 0;
  int thick = -1;
  ASSERT_TRUE(FindFoundationAtPoint(caps, 1, zorPoint2D(250, 0), false, top, bottom, thick));
  EXPECT_DOUBLE_EQ(bottom, -2000.0);
  EXPECT_EQ(thick, 0);
  // With the flag set, the search passes the first hit and leaves the values of the last one, yet
  // returns false. A caller using this mode can't take false to mean that nothing was found.
  EXPECT_FALSE(FindFoundationAtPoint(caps, 1, zorPoint2D(250, 0), true, top, bottom, thick));
  EXPECT_DOUBLE_EQ(bottom, -3000.0);
  EXPECT_FALSE(FindFoundationAtPoint(caps, 1, zorPoint2D(5000, 0), false, top, bottom, thick));
}

TEST_F(FoundationServices, RaftRegionAtAPointBySelector) {
  V_qelAppRaft* slab = Region(0, 0, 10000, 10000, 1, -1, 0, 500, -2.0);
  V_qelAppRaft* zone = Region(2000, 2000, 4000, 4000, 2, 1, 1, 300, -2.3);
  V_qelAppRaft* found = nullptr;
  // The selector is not the stored nCeng: the zone has nCeng 1 and is found with 3.
  ASSERT_TRUE(FindRaftRegionAtPoint(zorPoint2D(3000, 3000), found, 3));
  EXPECT_EQ(found, zone);
  ASSERT_TRUE(FindRaftRegionAtPoint(zorPoint2D(3000, 3000), found, 0));
  EXPECT_EQ(found, slab);
  EXPECT_FALSE(FindRaftRegionAtPoint(zorPoint2D(3000, 3000), found, 4));
  // A failed look-up clears the pointer, which still held the slab from the call before.
  EXPECT_EQ(found, nullptr);
  EXPECT_TRUE(HasRaftRegionOfType(2));
  EXPECT_FALSE(HasRaftRegionOfType(1));
}

// Only a main slab counts as a raft: a waterproof slab alone gets the message.
TEST_F(FoundationServices, RaftExistsOnlyWithAMainSlab) {
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& line) { log.push_back(line); });
  Region(0, 0, 10000, 10000, 1, -2, 0, 300, -2.0);  // waterproof slab
  EXPECT_EQ(CheckRaftExists(), 0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(L"工程中没有筏板，不能应用此功能!"), std::wstring::npos);
  Region(0, 0, 10000, 10000, 2, -1, 0, 500, -2.0);  // main slab
  EXPECT_EQ(CheckRaftExists(), 1);
  // Success adds no message, so the log still holds just the one from the failed check.
  EXPECT_EQ(log.size(), 1u);
  // The sink refers to the local log, so it is removed before log goes out of scope.
  headless::SetLogSink({});
}

TEST_F(FoundationServices, PolylineClippedByTheRaftOutline) {
  const V_qelAppRaft* slab = Region(0, 0, 10000, 10000, 1, -1, 0, 500, -2.0);
  std::vector<std::vector<zorPoint3D>> runs;
  int relation = 0;
  const std::vector<zorPoint3D> inside = {{1000, 1000}, {5000, 1000}, {5000, 8000}};
  // Mode 1 keeps the parts inside the outline and mode 0 those outside. The relation comes back as
  // 2 for a line wholly inside, 3 for one that crosses and 1 for one wholly outside.
  ASSERT_TRUE(ClipPolylineByRaft(inside, *slab, runs, 1, relation));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].size(), 3u);
  EXPECT_EQ(relation, 2);

  runs.clear();
  const std::vector<zorPoint3D> across = {{-5000, 5000}, {15000, 5000}};
  ASSERT_TRUE(ClipPolylineByRaft(across, *slab, runs, 1, relation));
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_EQ(runs[0].size(), 2u);
  EXPECT_NEAR(runs[0][0].x, 0.0, 1e-6);
  EXPECT_NEAR(runs[0][1].x, 10000.0, 1e-6);
  EXPECT_EQ(relation, 3);
  runs.clear();
  ASSERT_TRUE(ClipPolylineByRaft(across, *slab, runs, 0, relation));
  // The outside parts run from x = -5000 to 0 and from 10000 to 15000, hence two runs.
  EXPECT_EQ(runs.size(), 2u);

  runs.clear();
  relation = 0;
  EXPECT_FALSE(ClipPolylineByRaft({{20000, 0}, {30000, 0}}, *slab, runs, 1, relation));
  // The relation is set even though the call returns false.
  EXPECT_EQ(relation, 1);
}

TEST_F(FoundationServices, CalculationRaftListAppendsOnePerRegion) {
  Region(0, 0, 10000, 10000, 1, -1, 0, 500, -2.0);
  Region(2000, 2000, 4000, 4000, 2, 1, 1, 300, -2.3);
  BuildCalcRaftList();
  BuildCalcRaftList();  // not emptied first
  // Two regions built twice give four entries; a caller that wants a fresh list has to call
  // ClearCalcRaftList first.
  ASSERT_EQ(g_CalcRaftList.size(), 4u);
  EXPECT_EQ(g_CalcRaftList[0]->m_dElevations[3], 99999.0);
  V_ClsData_RaftSlab record;
  GetCalcRaftRecord(record, 1);
  EXPECT_EQ(record.thick, 300);
  EXPECT_EQ(record.corners.size(), 4u);
  // Corners keep the outline's order, so index 2 is the zone's far corner (4000, 4000).
  EXPECT_EQ(record.corners[2].ptx, 4000.0);
  // Valid indices are 0 to 3 here; one past the end and a negative index both throw.
  EXPECT_ANY_THROW(GetCalcRaftRecord(record, 4));
  EXPECT_ANY_THROW(GetCalcRaftRecord(record, -1));
}

}  // namespace foundation_services_test

namespace foundation_services_test {

// Nodes at −300 mm, caps with absolute tops −1500 and −1800: the wall reaches from its start
// node's elevation down to the lower top, −300 + 1800 − 100 = 1400 mm (all in mm).
TEST_F(FoundationServices, WallHeightFromANodeBelowZero) {
  // The caps have absolute elevations and stay put when the nodes drop by 300, so the wall
  // shortens from 1700 to 1400.
  V_qelAppWall* wall = WallOnCaps(-300.0);
  UpdateElevationsFromFoundations();
  EXPECT_DOUBLE_EQ(wall->rec.hgh, -300 + 1800 - 100);
}

// The raft's reference elevation is its reference node's elevation in metres.
TEST_F(FoundationServices, RaftsTakeTheirReferenceElevationInMetres) {
  // The only node in the drawing, so the raft's reference elevation can come from no other: -1200
  // mm becomes -1.2 m.
  V_qelAppNode* n = Node(5000, 5000);
  n->rec.z = -1200;
  Column(n);
  V_qelAppRaft* raft = Region(0, 0, 10000, 10000, 1, -1, 0, 500, -2.0);
  UpdateAllRafts();
  EXPECT_DOUBLE_EQ(raft->rec.EndH, -1.2);
}

}  // namespace foundation_services_test
