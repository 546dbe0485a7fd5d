// The operation base: its loops pair BeginPick with EndPick (BeginFence with EndFence) on every
// path, hand picks and confirmed selections to the operation, leave the drawing aids as they
// were, and GetDefId follows the mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "data/clsJcModelDb.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "graphics/DrawingDatabase.h"
#include "ops/clsAppBase.h"
#include "platform/winapi/TempDir.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace {

// CountingOp overrides the hooks that the loops of clsAppBase call and records what each one
// receives. A test queues scripted answers, runs one loop and then compares the records with the
// blocks and points it expected. The pick and fence hooks share the counters begins and ends, so
// either kind of loop is checked with the same two numbers. The working drawing, the answer queue,
// the snap switches and the definition list are global, so the fixture or the test itself has to
// put them back.
class CountingOp : public clsAppBase {
 public:
  int BeginPick() override {
    ++begins;
    return 1;
  }
  // Counts and then runs the base version, so the normal end of a pick still happens. EndFence
  // below replaces its base outright.
  void EndPick() override {
    ++ends;
    clsAppBase::EndPick();
  }
  void BeginFence() override { ++begins; }
  // The 7 is an arbitrary marker: the cancelled fence test expects FencePickLoop to return it,
  // which shows that the loop hands back this result.
  int EndFence() override {
    ++ends;
    return 7;
  }
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override {
    picks.push_back(objects);
    points.push_back(point);
  }
  void OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) override { selections.push_back(objects); }
  // Copies the points, so they can be read after the loop has returned, whatever becomes of the
  // array.
  void OnFencePoints(w3nPoint3d* p, int count) override { fence.assign(p, p + count); }
  int begins = 0, ends = 0;
  std::vector<std::vector<w3nDbBlock*>> picks, selections;
  std::vector<w3nPoint3d> points, fence;
};

class OperationFramework : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    // The footings example: nodes 0 to 8 on a 6 m grid from (0, 0), footings and caps on them.
    std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
    clsJcModelDb db;
    ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    drawing::Current().Reset();
    w3nInterfaceMgr::Regen();
  }
  void TearDown() override {
    headless::ClearAnswers();
    // A list opened by one test would otherwise still supply a definition to the next, and
    // DefinitionIdByModeAndPanel starts by expecting none.
    CloseDefinitionList();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  static void Pick(const wchar_t* answer) { headless::PushAnswer(headless::Kind::Pick, answer); }
  // The index is a position in the node group, not a search by coordinates. The tests rely on the
  // order 0 at (0, 0), 2 at (12000, 0) and 4 at (6000, 6000).
  static w3nDbBlock* Node(int i) {
    return w3nDbAdministrator::GetWorkingDataBase()->GetBlock((*GetMemberGroup(kKindNode))[i]);
  }
  TempDir dir;
};

// No answer is queued, so each loop meets an empty queue at its first prompt, which counts as a
// cancel.
TEST_F(OperationFramework, ACancelledFirstPromptStillBeginsAndEndsOnce) {
  CountingOp pick, select, fence, polygon;
  pick.PickObjectsLoop(L"选择", &pick);
  select.SelectObjectsLoop(L"选择");
  polygon.PolygonPickLoop(L"围选", nullptr);
  // A mixed setting, so a fence that simply switched all three aids on or off at its end would be
  // noticed.
  GlobalVariable::SetSnapSwitches(1, 0, 1);
  EXPECT_EQ(fence.FencePickLoop(L"围选"), 7);
  for (const CountingOp* op : {&pick, &select, &fence, &polygon}) {
    EXPECT_EQ(op->begins, 1);
    EXPECT_EQ(op->ends, 1);
    EXPECT_TRUE(op->picks.empty() && op->selections.empty() && op->fence.empty());
  }
  // The drawing aids are as they were before the fence.
  EXPECT_EQ(GlobalVariable::IsObjectSnapOn(), 1);
  EXPECT_EQ(GlobalVariable::IsObjectSnapTrackOn(), 0);
  EXPECT_EQ(GlobalVariable::IsPolorTrackOn(), 1);
  GlobalVariable::SetSnapSwitches(1, 1, 1);
}

TEST_F(OperationFramework, PicksReachTheOperationUntilEscOrEnter) {
  // A pick on nothing is skipped; each hit goes over with its point; Esc ends the loop.
  CountingOp op;
  Pick(L"at 10,-10");
  // The middle of a bay, about 4240 mm from the nearest nodes, so it hits nothing and adds no
  // entry to picks.
  Pick(L"at 3000,3000");
  Pick(L"at 6010,5990");
  Pick(L"esc");
  Pick(L"at 0,0");  // not asked: the loop ended
  op.PickObjectsLoop(L"选择", nullptr);
  ASSERT_EQ(op.picks.size(), 2u);
  EXPECT_EQ(op.picks[0], std::vector<w3nDbBlock*>{Node(0)});
  // The operation gets the point as picked, not the node's own position at 6000.
  EXPECT_EQ(op.points[1].x, 6010.0);
  EXPECT_EQ(op.points[1].y, 5990.0);
  EXPECT_EQ(op.ends, 1);
  EXPECT_EQ(w3nInterfaceMgr::GetPickState() & 16, 16);
  // The unread "at 0,0" would otherwise be the first answer of the second loop.
  headless::ClearAnswers();

  CountingOp enter;
  Pick(L"at 10,-10");
  Pick(L"enter");
  Pick(L"at 6010,5990");
  enter.PickObjectsLoop(L"选择", nullptr);
  EXPECT_EQ(enter.picks.size(), 1u);
}

TEST_F(OperationFramework, EnterAppliesASelectionAndEndsOnAnEmptyOne) {
  CountingOp op;
  Pick(L"at 10,-10");
  Pick(L"at 12000,-10");
  Pick(L"at 10,-10");  // picked again: once in the selection
  Pick(L"enter");
  Pick(L"at 6010,5990");
  Pick(L"enter");
  Pick(L"enter");  // nothing selected: the command ends
  Pick(L"at 10,-10");
  op.SelectObjectsLoop(L"选择");
  ASSERT_EQ(op.selections.size(), 2u);
  EXPECT_EQ(op.selections[0], (std::vector<w3nDbBlock*>{Node(0), Node(2)}));
  // One object and not three: the selection starts empty again once it has been applied.
  EXPECT_EQ(op.selections[1].size(), 1u);
  EXPECT_EQ(op.begins, 1);
  EXPECT_EQ(op.ends, 1);
  EXPECT_EQ(w3nInterfaceMgr::GetPickState() & 4, 0);
  // The answer left over is the pick queued after the closing Enter.
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Pick), 1u);
}

TEST_F(OperationFramework, TheFenceGetsItsPolygonWithTheAidsOffAndBackAfter) {
  CountingOp op;
  GlobalVariable::SetSnapSwitches(0, 1, 1);
  for (const wchar_t* p : {L"-100,-100", L"7000,-100", L"7000,7000", L"c"}) headless::PushAnswer(headless::Kind::Prompt, p);
  op.FencePickLoop(L"请围出要布置的多柱独基的柱！");
  ASSERT_EQ(op.fence.size(), 3u);
  EXPECT_EQ(op.fence[1].x, 7000.0);
  EXPECT_EQ(GlobalVariable::IsObjectSnapOn(), 0);
  EXPECT_EQ(GlobalVariable::IsObjectSnapTrackOn(), 1);
  EXPECT_EQ(GlobalVariable::IsPolorTrackOn(), 1);
  GlobalVariable::SetSnapSwitches(1, 1, 1);

  // GetFencePolygon drops the vertex on the line between its neighbours.
  for (const wchar_t* p : {L"0,0", L"500,0", L"1000,0", L"1000,1000", L"c"}) headless::PushAnswer(headless::Kind::Prompt, p);
  w3nPoint3d* points = nullptr;
  int count = 0;
  ASSERT_NE(clsAppBase::GetFencePolygon(points, count), 0);
  EXPECT_EQ(count, 3);
  // The array comes from GetFencePolygon through the reference, and the caller has to free it.
  delete[] points;
}

TEST_F(OperationFramework, DefinitionIdByModeAndPanel) {
  const w3nDbGroup* defs = GetDefinitionGroup(kKindDJ);
  ASSERT_NE(defs, nullptr);
  ASSERT_GE(defs->GetCount(), 1);
  CountingOp op;
  EXPECT_FALSE(op.HasSelectedDefinition());
  EXPECT_EQ(op.GetDefId(), w3nUniqueID::ERR);
  ASSERT_NE(ShowDefinitionList(kKindDJ), nullptr);  // unanswered: the first row
  EXPECT_TRUE(op.HasSelectedDefinition());
  EXPECT_EQ(op.GetDefId(), (*defs)[0]);
  // Mode 888 takes its own id whatever the panel shows.
  op.SetMode(kModeFromModel);
  // An arbitrary id that is not taken from the list, so getting it back proves that the panel was
  // passed over.
  op.SetDefId(w3nUniqueID(424242));
  EXPECT_EQ(op.GetDefId(), w3nUniqueID(424242));
}

TEST_F(OperationFramework, HaunchDefinitionsNeedTheirGroup) {
  // Removes the groups that SetUp loaded, so the new definition has no group to go into and the
  // call returns null.
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  EXPECT_EQ(clsAppBase::NewDefRaftY(600, 300), nullptr);
  GetDefinitionGroup(kKindRaftY, true);
  V_ClsData_Def_RaftY* def = clsAppBase::NewDefRaftY(600, 300);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->B, 600);
  EXPECT_EQ(def->H, 300);
  EXPECT_EQ(GetDefinitionGroup(kKindRaftY)->GetCount(), 1);
}

}  // namespace
