// The platform's view and undo: blocks projected into the drawing with their "W3N" tag, picks at
// a point mapped back to the blocks, typed words as keys, and an undo step restoring a block.
#include <gtest/gtest.h>

#include "graphics/DrawingDatabase.h"
#include "w3n/w3nBasicCmds.h"
#include "w3n/w3nDragFilterView.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "w3n/w3nSerializeFilter.h"
#include "winapi/Headless.h"

namespace {

// Follows blocks from the database into the drawing and back: the fixture stores a dot inside a
// square, Regen projects both as tagged entities, and picks at a point must return the ids of the
// blocks found there. Picks and prompts take their answers from the headless queue, so an answer
// is pushed before each call. The undo and redo tests edit the same two blocks between
// BeginUndoStep and EndUndoStep, and the last test transforms temporary graphics. Database,
// drawing and queue outlive a test, so the fixture clears them before and after.
class Dot : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"TestDot"; }
  // One method serves both directions, so storing and loading must keep x and y in the same order.
  void Serialize(w3nSerializeFilter* f) override {
    if (f->IsStoring())
      *f << x << y;
    else
      *f >> x >> y;
  }
  void Draw(w3nDrawContext& dc) const override { dc.Point(x, y); }
  const wchar_t* GetLayerName() const override { return L"DOTS"; }
  int GetMemberKind() const override { return 1; }
  double x = 0, y = 0;
};

// A 2 m square about (2000, 2000), of a larger kind: drawn below the dots.
class Square : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"TestSquare"; }
  void Draw(w3nDrawContext& dc) const override { dc.Polyline({1000, 1000, 3000, 1000, 3000, 3000, 1000, 3000}, true); }
  const wchar_t* GetLayerName() const override { return L"AREAS"; }
  int GetMemberKind() const override { return 32; }
};

// Registered while globals are initialised, before the tests run. The cast makes the lambda return
// the base pointer instead of Dot*.
const int kDot = w3nDbBlockClassID::AddClass(L"TestDot", [] { return static_cast<w3nDbBlock*>(new Dot); });
const int kSquare = w3nDbBlockClassID::AddClass(L"TestSquare", [] { return static_cast<w3nDbBlock*>(new Square); });

class ViewPick : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    drawing::Current().Reset();
    db->Clear();
    auto* d = new Dot;
    d->x = d->y = 2000;  // inside the square
    // The square goes in before the dot, so a pick that returns the dot at their shared centre
    // cannot owe it to the dot being added first.
    square = db->AddBlock(new Square);
    dot = db->AddBlock(d);
    w3nInterfaceMgr::Regen();
  }
  void TearDown() override {
    db->Clear();
    drawing::Current().Reset();
    headless::ClearAnswers();
  }
  int Pick(const wchar_t* answer, std::vector<w3nUniqueID>& out) {
    headless::PushAnswer(headless::Kind::Pick, answer);
    return w3nInterfaceMgr::PickSCObject(out, nullptr, L"选择", 0);
  }
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  w3nUniqueID square, dot;
};

TEST_F(ViewPick, RegenTagsEveryPrimitiveWithItsObject) {
  ASSERT_GT(kDot, 0);
  ASSERT_GT(kSquare, 0);
  ASSERT_EQ(drawing::Current().entities.size(), 2u);
  for (const auto& e : drawing::Current().entities) {
    // The tag must lead back to a stored block, and the entity's layer must be the one that block
    // names in GetLayerName.
    const w3nUniqueID id = w3nInterfaceMgr::ObjectOfEntity(e.id);
    EXPECT_TRUE(id == square || id == dot);
    EXPECT_EQ(drawing::Current().FindLayer(e.layer)->rec.GetName(), id == dot ? L"DOTS" : L"AREAS");
  }
  w3nInterfaceMgr::Regen();  // the earlier projection is replaced, not doubled
  EXPECT_EQ(drawing::Current().entities.size(), 2u);
}

TEST_F(ViewPick, PickAtPointInsideOutlineOnNothingAndAWord) {
  struct Case {
    const wchar_t* answer;
    int bits;
    std::vector<w3nUniqueID> objects;
  };
  // The dot is at (2000, 2000), so 2010,1990 lies about 14.1 away and yields the dot alone,
  // although the square's outline encloses that point too. The third answer picks twice within one
  // call: the first point gives the dot, the second only the square, and the ids come back in pick
  // order.
  const Case cases[] = {
      {L"at 2010,1990", W3N_RT_NORMAL, {dot}},             // the dot, over the square, within the radius
      {L"at 1500,2500", W3N_RT_NORMAL, {square}},          // inside the closed outline
      {L"at 2000,2000 at 2900,1100", W3N_RT_NORMAL, {dot, square}},
      {L"at 9000,9000", W3N_RT_NONE, {}},
      {L"none", W3N_RT_NONE, {}},
      {L"cancel", W3N_RT_CANCEL, {}},
  };
  for (const Case& c : cases) {
    std::vector<w3nUniqueID> out;
    EXPECT_EQ(Pick(c.answer, out), c.bits) << std::wstring(c.answer);
    EXPECT_EQ(out, c.objects) << std::wstring(c.answer);
  }
  std::vector<w3nUniqueID> out;
  // A typed word is reported as a keyword, not as a miss: its key code and its text are then read
  // through separate calls.
  EXPECT_EQ(Pick(L"enter", out), W3N_RT_KEYWORD);
  EXPECT_EQ(w3nInterfaceMgr::GetLastReTurnDatas(), 13);
  EXPECT_EQ(w3nInterfaceMgr::GetReturnWords().back(), L"enter");
}

TEST_F(ViewPick, LockedLayerIsPassedOver) {
  // Locked after the fixture's Regen, so the dot is still drawn exactly at the pick point and the
  // pick has to fall through to the square.
  drawing::Current().FindLayerByName(L"DOTS")->rec.SetLocked(true);
  std::vector<w3nUniqueID> out;
  EXPECT_EQ(Pick(L"at 2000,2000", out), W3N_RT_NORMAL);
  EXPECT_EQ(out, std::vector<w3nUniqueID>{square});
}

TEST_F(ViewPick, LinePickGivesTheEdgeNearestThePickPoint) {
  struct Case {
    const wchar_t* answer;
    int rc;
    std::vector<std::pair<double, double>> points;
  };
  // The corners run (1000,1000), (3000,1000), (3000,3000), (1000,3000), and the closing edge leads
  // back to the first. At 1100,2400 that closing edge is nearest, so its ends come in drawn
  // direction, from y 3000 to y 1000. At 2900,2000 the right edge is 100 away, the top and bottom
  // 1000. A miss also returns W3N_PICK_DONE, so a caller must look at the points to tell whether a
  // line was hit.
  const Case cases[] = {
      // The square's edges in drawing order; the nearest one wins.
      {L"at 1100,2400", W3N_PICK_DONE, {{1000, 3000}, {1000, 1000}}},  // left 100, top 600
      {L"at 2400,2900", W3N_PICK_DONE, {{3000, 3000}, {1000, 3000}}},  // top 100, right 600
      {L"at 2500,1200", W3N_PICK_DONE, {{1000, 1000}, {3000, 1000}}},  // bottom 200, right 500
      {L"at 2900,2000", W3N_PICK_DONE, {{3000, 1000}, {3000, 3000}}},
      {L"at 9000,9000", W3N_PICK_DONE, {}},                            // nothing hit, no line
      {L"enter", W3N_RT_KEYWORD, {}},
      {L"cancel", W3N_PICK_CANCEL, {}},
  };
  for (const Case& c : cases) {
    headless::PushAnswer(headless::Kind::Pick, c.answer);
    std::vector<w3nDbBlock*> objects;
    std::vector<w3nPoint3d> points;
    w3nPoint3d point;
    EXPECT_EQ(w3nInterfaceMgr::PickSCLine(objects, points, point, nullptr, L"选择"), c.rc) << std::wstring(c.answer);
    std::vector<std::pair<double, double>> got;
    for (const w3nPoint3d& p : points) got.emplace_back(p.x, p.y);
    EXPECT_EQ(got, c.points) << std::wstring(c.answer);
  }
}

TEST_F(ViewPick, PointOrTypedWord) {
  double x = 0, y = 0;
  headless::PushAnswer(headless::Kind::Prompt, L"100,200");
  EXPECT_EQ(w3nInterfaceMgr::GetSCPoint(x, y, nullptr, L"点", 0), W3N_RT_NORMAL);
  EXPECT_EQ(x, 100.0);
  EXPECT_EQ(y, 200.0);
  // Capitalised here, yet it gives the same key code 13 as the lower-case word in the pick test.
  headless::PushAnswer(headless::Kind::Prompt, L"Enter");
  EXPECT_EQ(w3nInterfaceMgr::GetSCPoint(x, y, nullptr, L"点", 0), W3N_RT_KEYWORD);
  EXPECT_EQ(w3nInterfaceMgr::GetLastReTurnDatas(), 13);
}

TEST_F(ViewPick, UndoStepRestoresChangedErasedAndAddedBlocks) {
  w3nDbGroup& g = db->Group(L"dots");
  // Appended before the step begins, so undoing the step must leave the dot in the group: one
  // member, not none.
  g.Append(dot);
  db->BeginUndoStep(L"MOVE");
  static_cast<Dot*>(db->OpenForWrite(dot))->x = 5000;
  static_cast<Dot*>(db->OpenForWrite(dot))->x = 6000;  // the image of the first change counts
  const w3nUniqueID added = g.Append(db->AddBlock(new Dot));
  db->EraseBlock(square);
  db->EndUndoStep();
  ASSERT_EQ(db->UndoStepCount(), 1);
  EXPECT_EQ(db->LastUndoStepName(), L"MOVE");
  ASSERT_TRUE(db->Undo());
  const auto* back = dynamic_cast<Dot*>(db->GetBlock(dot));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->x, 2000.0);
  EXPECT_EQ(db->GetBlock(added), nullptr);
  EXPECT_EQ(db->FindGroup(L"dots")->GetCount(), 1);
  // dynamic_cast gives null for a missing block as well as for one of another class, so this
  // checks both that the square is back and what it is.
  EXPECT_NE(dynamic_cast<Square*>(db->GetBlock(square)), nullptr);
  EXPECT_FALSE(db->Undo());
}

TEST_F(ViewPick, RedoPutsBackWhatTheStepChanged) {
  w3nDbGroup& g = db->Group(L"dots");
  g.Append(dot);
  db->BeginUndoStep(L"EDIT");
  static_cast<Dot*>(db->OpenForWrite(dot))->x = 6000;
  const w3nUniqueID added = g.Append(db->AddBlock(new Dot));
  db->EraseBlock(square);
  db->EndUndoStep();
  ASSERT_TRUE(db->Undo());
  ASSERT_TRUE(db->Redo());
  EXPECT_EQ(dynamic_cast<Dot*>(db->GetBlock(dot))->x, 6000.0);
  EXPECT_NE(db->GetBlock(added), nullptr);
  EXPECT_EQ(db->GetBlock(square), nullptr);
  // Redo must restore the group's order as well as its members.
  EXPECT_EQ(db->FindGroup(L"dots")->Members(), (std::vector<w3nUniqueID>{dot, added}));
  EXPECT_FALSE(db->Redo());
  // Undone again, and a step that changes nothing is not kept.
  ASSERT_TRUE(db->Undo());
  EXPECT_EQ(dynamic_cast<Dot*>(db->GetBlock(dot))->x, 2000.0);
  db->BeginUndoStep(L"NOTHING");
  db->EndUndoStep();
  // Undo has already taken EDIT off this count, so a 1 here would be the empty step.
  EXPECT_EQ(db->UndoStepCount(), 0);
  EXPECT_EQ(db->RedoStepCount(), 0);  // a new step drops what could be redone
}

}  // namespace

TEST_F(ViewPick, TemporaryGraphicsShowTheLastTransformOfTheirDrawnPlace) {
  drawing::Current().Reset();
  w3nDragFilterView view;
  view.Line(0, 0, 1000, 0);
  // Gathers the pointers anew on each call, so none is kept across a draw that may move the
  // entities.
  const auto temp = [] {
    std::vector<drawing::Entity*> out;
    for (drawing::Entity& e : drawing::Current().entities)
      if (e.xdata.count(L"W3NTMP") != 0) out.push_back(&e);
    return out;
  };
  ASSERT_EQ(temp().size(), 1u);
  w3nInterfaceMgr::TransformTempDataBy(w3nMatrix3d::Translate(500, 200, 0));
  // Counted from the drawn place (0,0)-(1000,0), this gives (100,-300)-(1100,-300); adding both
  // moves would start the line at (600,-100).
  w3nInterfaceMgr::TransformTempDataBy(w3nMatrix3d::Translate(100, -300, 0));  // replaces, not adds
  const drawing::Entity& line = *temp()[0];
  EXPECT_DOUBLE_EQ(line.pts[0].x, 100);
  EXPECT_DOUBLE_EQ(line.pts[0].y, -300);
  EXPECT_DOUBLE_EQ(line.pts[1].x, 1100);
  EXPECT_DOUBLE_EQ(line.pts[1].y, -300);

  // Mirror about the y axis, then moved 2000 right: x' = 2000 - x; an arc turns the other way.
  view.Polyline({0, 0, 1000, 0}, false);
  // The polyline is drawn straight; the bulge is set on its entity to make the first segment an
  // arc.
  temp()[1]->verts[0].bulge = 0.5;
  w3nMatrix3d mirror;
  // The shift sits in row 3, so x' = x * m[0][0] + m[3][0]. The line's drawn end 1000 maps to
  // 1000; starting from its moved end 1100 would give 900.
  mirror.m[0][0] = -1, mirror.m[3][0] = 2000;
  w3nInterfaceMgr::TransformTempDataBy(mirror);
  EXPECT_DOUBLE_EQ(temp()[0]->pts[1].x, 1000);
  const drawing::Entity& arc = *temp()[1];
  EXPECT_DOUBLE_EQ(arc.verts[0].x, 2000);
  EXPECT_DOUBLE_EQ(arc.verts[1].x, 1000);
  EXPECT_DOUBLE_EQ(arc.verts[0].bulge, -0.5);
  w3nInterfaceMgr::ClearTempData();
  EXPECT_TRUE(temp().empty());
}
