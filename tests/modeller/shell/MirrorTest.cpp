// Mirror of piles about an axis drawn in plan or a plane through three points; the mirror matrix
// by camera mode and working plane; the preview of the axis end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/EntityServices.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "ShellTestEntities.h"
#include "entities/RaftEntities.h"
#include "shell/MirrorCommands.h"
#include "w3n/w3nBaseCmd.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDbText.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace mirror_test {

class Mirror : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    auto* pile = new V_qelAppPile;
    pile->rec.x = 500;
    pile->rec.y = 200;
    pile->rec.z = -1.5;
    pile->rec.dLength = 12.0;
    w3nUniqueID id;
    AddEntityByKind(kKindPile, pile, id, 0);
    w3nInterfaceMgr::Regen();
  }
  void TearDown() override {
    headless::ClearAnswers();
    headless::SetLogSink({});
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  void Run(const wchar_t* command, const wchar_t* pick, const std::vector<std::wstring>& prompts) {
    headless::PushAnswer(headless::Kind::Pick, pick);
    for (const auto& p : prompts) headless::PushAnswer(headless::Kind::Prompt, p);
    CommandFunc::RunCommand(command);
    headless::ClearAnswers();
  }
  const V_qelAppPile* Pile(int i) const { return BlockAs<V_qelAppPile>((*GetMemberGroup(kKindPile))[i]); }
  bool Logged(const std::wstring& text) const {
    for (const auto& l : log)
      if (l.find(text) != std::wstring::npos) return true;
    return false;
  }
  std::vector<std::wstring> log;
};

TEST(MirrorMatrix, AxisAndPlaneReflections) {
  struct Case {
    w3nPoint3d p1, p2;
    bool plane;
    w3nPoint3d n, in, out;
  };
  const Case cases[] = {
      // About x = 0.
      {{0, 0, 0}, {0, 1000, 0}, false, {}, {500, 200, -1.5}, {-500, 200, -1.5}},
      // About the diagonal y = x through (1000, 0)... shifted: y = x − 1000 maps (0, 0) to (1000, −1000).
      {{1000, 0, 0}, {2000, 1000, 0}, false, {}, {0, 0, 3}, {1000, -1000, 3}},
      // Plane x = 100 with normal +X.
      {{100, 5, 7}, {}, true, {1, 0, 0}, {300, 20, 30}, {-100, 20, 30}},
      // The plan plane z = 0: plan positions stay, the elevation changes sign.
      {{0, 0, 0}, {}, true, {0, 0, 1}, {500, 200, -1.5}, {500, 200, 1.5}},
  };
  for (const Case& c : cases) {
    const w3nPoint3d q = TransformPoint(c.in, BuildMirrorMatrix(c.p1, c.p2, c.plane, c.n));
    EXPECT_NEAR(q.x, c.out.x, 1e-9);
    EXPECT_NEAR(q.y, c.out.y, 1e-9);
    EXPECT_NEAR(q.z, c.out.z, 1e-9);
  }
}

TEST(MirrorMatrix, CameraModesAndTheWorkingPlane) {
  struct Case {
    MirrorCamera camera;
    w3nPoint3d p1, p2;
    w3nPoint3d out;  // of (500, 200, 300)
  };
  MirrorCamera ucs;
  ucs.useUcsWorkingPlane = true;
  ucs.ucsNormal = {1, 0, 0};
  ucs.ucsX = {0, 1, 0};
  const Case cases[] = {
      // Plan modes and any mode outside 0-5: the plane through the axis and Z (x = 0).
      {MirrorCamera{1}, {0, 0, 0}, {0, 1000, 0}, {-500, 200, 300}},
      {MirrorCamera{7}, {0, 0, 0}, {0, 1000, 0}, {-500, 200, 300}},
      // Modes 2, 3: a vertical axis at y = 50 mirrors in the plane through it and X: y' = 100 − y.
      {MirrorCamera{2}, {0, 50, 0}, {0, 50, 1000}, {500, -100, 300}},
      {MirrorCamera{3}, {0, 50, 0}, {0, 50, 1000}, {500, -100, 300}},
      // Modes 4, 5: the plane through the axis and Y (x = 0).
      {MirrorCamera{4}, {0, 0, 0}, {0, 0, 1000}, {-500, 200, 300}},
      {MirrorCamera{5}, {0, 0, 0}, {0, 0, 1000}, {-500, 200, 300}},
      // Working plane x = const (normal +X, its X along +Y), axis along Z: the plane through the
      // axis square to the working plane holds Z and +X: y = 0.
      {ucs, {0, 0, 0}, {0, 0, 1000}, {500, -200, 300}},
  };
  for (const Case& c : cases) {
    w3nMatrix3d m;
    BuildMirrorMatrix(m, c.p1, c.p2, false, {0, 0, 1}, {1, 0, 0}, c.camera);
    const w3nPoint3d q = TransformPoint({500, 200, 300}, m);
    EXPECT_NEAR(q.x, c.out.x, 1e-9) << c.camera.projectionMode;
    EXPECT_NEAR(q.y, c.out.y, 1e-9) << c.camera.projectionMode;
    EXPECT_NEAR(q.z, c.out.z, 1e-9) << c.camera.projectionMode;
  }
  // Plane mode ignores the camera: the plane y = 50.
  w3nMatrix3d m;
  BuildMirrorMatrix(m, {0, 50, 0}, {}, true, {0, 1, 0}, {}, ucs);
  const w3nPoint3d q = TransformPoint({500, 200, 300}, m);
  EXPECT_NEAR(q.y, -100, 1e-9);
  EXPECT_NEAR(q.x, 500, 1e-9);
}

// The preview's temporary graphics: the mean of their points.
w3nPoint3d TempCentre() {
  double x = 0, y = 0;
  int n = 0;
  for (const drawing::Entity& e : drawing::Current().entities) {
    if (e.xdata.count(L"W3NTMP") == 0) continue;
    for (const auto& p : e.pts) x += p.x, y += p.y, ++n;
    for (const auto& v : e.verts) x += v.x, y += v.y, ++n;
  }
  return n > 0 ? w3nPoint3d{x / n, y / n, 0} : w3nPoint3d{1e9, 1e9, 0};
}

class RubberBand : public w3nDrawContext {
 public:
  void Point(double, double) override {}
  void Line(double x0, double y0, double x1, double y1) override { line = {x0, y0, x1, y1}; }
  void Polyline(const std::vector<double>&, bool) override {}
  void Circle(double, double, double) override {}
  std::vector<double> line;
};

TEST_F(Mirror, PreviewShowsTheSelectionMirroredAboutTheAxisToTheCursor) {
  const std::vector<w3nUniqueID> selection{(*GetMemberGroup(kKindPile))[0]};
  {
    CMyCallBack preview({0, 0, 0}, ClonesForPreview(selection));
    RubberBand view;
    // The cursor straight above the start: mirrored about x = 0, the pile's drawing at (−500, 200).
    preview.OnDraw(&view, {0, 1000, 0});
    EXPECT_NEAR(TempCentre().x, -500, 1e-6);
    EXPECT_NEAR(TempCentre().y, 200, 1e-6);
    EXPECT_EQ(view.line, (std::vector<double>{0, 0, 0, 1000}));
    // The cursor moved along +X: about y = 0 now, not on top of the first mirror.
    preview.OnDraw(&view, {1000, 0, 0});
    EXPECT_NEAR(TempCentre().x, 500, 1e-6);
    EXPECT_NEAR(TempCentre().y, -200, 1e-6);
  }
  w3nInterfaceMgr::ClearTempData();
  {
    // An elevation view of modes 4 and 5 only draws: the clones stay where they are.
    MirrorCamera side;
    side.projectionMode = 4;
    CMyCallBack preview({0, 0, 0}, ClonesForPreview(selection), side);
    RubberBand view;
    preview.OnDraw(&view, {0, 1000, 0});
    EXPECT_NEAR(TempCentre().x, 500, 1e-6);
    EXPECT_NEAR(TempCentre().y, 200, 1e-6);
  }
  w3nInterfaceMgr::ClearTempData();
  // The clones are no database objects, and the command leaves no temporary graphics behind.
  EXPECT_EQ(GetGroupCount(kKindPile), 1);
  Run(L"dravo_pile_mirror", L"at 500,200", {L"0,0", L"0,1000", L"esc"});
  EXPECT_EQ(TempCentre().x, 1e9);
  EXPECT_EQ(GetGroupCount(kKindPile), 1);
}

TEST_F(Mirror, PileAboutTheYAxisKeepingTheSource) {
  // Enter at the deletion question keeps the source.
  Run(L"dravo_pile_mirror", L"at 500,200", {L"0,0", L"0,1000", L"enter"});
  ASSERT_EQ(GetGroupCount(kKindPile), 2);
  EXPECT_DOUBLE_EQ(Pile(0)->rec.x, 500.0);
  EXPECT_DOUBLE_EQ(Pile(1)->rec.x, -500.0);
  EXPECT_DOUBLE_EQ(Pile(1)->rec.y, 200.0);
  EXPECT_DOUBLE_EQ(Pile(1)->rec.z, -1.5);
  EXPECT_DOUBLE_EQ(Pile(1)->rec.dLength, 12.0);
  EXPECT_TRUE(Logged(L"找到1个对象，共1个对象"));
  // One undo step takes the mirrored pile back.
  EXPECT_EQ(w3nInterfaceMgr::Undo(), 1);
  EXPECT_EQ(GetGroupCount(kKindPile), 1);
}

TEST_F(Mirror, PileMirrorRestoresTheWorkPlaneHeightSwitch) {
  w3nInterfaceMgr::SetWorkPlane(700.0);
  EXPECT_DOUBLE_EQ(w3nInterfaceMgr::S2W(800, 450).z, 700.0);
  for (int on : {1, 0}) {
    w3nInterfaceMgr::useWorkPlaneHeight(on);
    // About x = 0, then about x = 100: the second image (−300, 200) does not stand on the first.
    Run(L"dravo_pile_mirror", L"at 500,200", {on == 1 ? L"0,0" : L"100,0", on == 1 ? L"0,1000" : L"100,1000", L"enter"});
    EXPECT_EQ(w3nInterfaceMgr::isUsingWorkPlaneHeight(), on);
  }
  EXPECT_DOUBLE_EQ(w3nInterfaceMgr::S2W(800, 450).z, 0.0);
  w3nInterfaceMgr::useWorkPlaneHeight(1);
  w3nInterfaceMgr::SetWorkPlane(0.0);
  ASSERT_EQ(GetGroupCount(kKindPile), 3);
  EXPECT_DOUBLE_EQ(Pile(1)->rec.x, -500.0);
}

TEST_F(Mirror, RefusedAnswersFailTheCommandAndDeletionOfTheSource) {
  // "x" at the axis start, an end on the start and "q" at the question are each refused: the command
  // fails with the reason and mirrors nothing, whatever the answers after them say.
  const struct {
    std::vector<std::wstring> prompts;
    const wchar_t* reason;
  } refused[] = {{{L"x", L"0,0", L"0,1000", L"Y"}, L"点无效"},
                 {{L"0,0", L"0,0", L"0,1000", L"Y"}, L"点必须互不相同"},
                 {{L"0,0", L"0,1000", L"q", L"Y"}, L"请回答是(Y)或否(N)"}};
  for (const auto& c : refused) {
    log.clear();
    const unsigned failures = headless::FailureCount();
    Run(L"dravo_pile_mirror", L"at 500,200", c.prompts);
    EXPECT_TRUE(Logged(c.reason)) << c.reason;
    EXPECT_TRUE(Logged(L"answer refused")) << c.reason;
    EXPECT_NE(headless::FailureCount(), failures) << c.reason;
    ASSERT_EQ(GetGroupCount(kKindPile), 1);
    EXPECT_DOUBLE_EQ(Pile(0)->rec.x, 500.0);
  }
  Run(L"dravo_pile_mirror", L"at 500,200", {L"0,0", L"0,1000", L"Y"});
  ASSERT_EQ(GetGroupCount(kKindPile), 1);
  EXPECT_DOUBLE_EQ(Pile(0)->rec.x, -500.0);
}

TEST_F(Mirror, AnyObjectMirroredAsItsKindIs) {
  // A pile, a raft region and a plain text of the drawing, each about x = 0.
  shell_test::AddRaftRegion(1, -1, 0, 600, 1000, 0, 3000, 2000);
  auto* text = new w3nDbText;
  text->x = 2000;
  text->y = 3000;
  text->text = L"A";
  w3nDbAdministrator::GetWorkingDataBase()->AddBlock(text);
  w3nInterfaceMgr::Regen();
  struct Case {
    const wchar_t* pick;
    double x, y;  // the source's plan point; its image is (−x, y)
  };
  const Case cases[] = {{L"at 500,200", 500, 200}, {L"at 2000,1000", 2000, 1000}, {L"at 2000,3000", 2000, 3000}};
  for (const Case& c : cases) Run(L"jcMirror", c.pick, {L"0,0", L"0,1000", L"N"});
  ASSERT_EQ(GetGroupCount(kKindPile), 2);
  EXPECT_DOUBLE_EQ(Pile(1)->rec.x, -500.0);
  EXPECT_DOUBLE_EQ(Pile(1)->rec.y, 200.0);
  ASSERT_EQ(GetGroupCount(kKindRaft), 2);
  const auto* raft = BlockAs<V_qelAppRaft>((*GetMemberGroup(kKindRaft))[1]);
  ASSERT_NE(raft, nullptr);
  double xmin = 1e9, xmax = -1e9;
  for (const auto& k : raft->rec.corners) xmin = std::min(xmin, k.ptx), xmax = std::max(xmax, k.ptx);
  EXPECT_DOUBLE_EQ(xmin, -3000.0);
  EXPECT_DOUBLE_EQ(xmax, -1000.0);
  int texts = 0;
  for (const w3nUniqueID& id : w3nDbAdministrator::GetWorkingDataBase()->BlockIds())
    if (const auto* t = dynamic_cast<const w3nDbText*>(w3nDbAdministrator::GetWorkingDataBase()->GetBlock(id))) {
      ++texts;
      if (t->x < 0) {
        EXPECT_DOUBLE_EQ(t->x, -2000.0);
        EXPECT_DOUBLE_EQ(t->y, 3000.0);
      }
    }
  EXPECT_EQ(texts, 2);
  // One undo step per mirror: three take all three images back.
  for (int k = 0; k < 3; ++k) w3nInterfaceMgr::Undo();
  EXPECT_EQ(GetGroupCount(kKindPile), 1);
  EXPECT_EQ(GetGroupCount(kKindRaft), 1);
}

TEST_F(Mirror, CollinearPlanePointsAreRefused) {
  auto* mirror = static_cast<cmdMirrorPile*>(w3nRegistCommand::Find(L"dravo_pile_mirror"));
  ASSERT_NE(mirror, nullptr);
  const unsigned failures = headless::FailureCount();
  Run(L"dravo_pile_mirror", L"at 500,200", {L"m", L"0,0", L"1000,0", L"2000,0", L"esc"});
  EXPECT_TRUE(Logged(L"三点共线"));
  EXPECT_NE(headless::FailureCount(), failures);
  EXPECT_EQ(GetGroupCount(kKindPile), 1);
  EXPECT_EQ(mirror->GetReturnValue(), -4);
  // Enter at the selection ends the command.
  headless::PushAnswer(headless::Kind::Pick, L"enter");
  CommandFunc::RunCommand(L"dravo_pile_mirror");
  EXPECT_EQ(mirror->GetReturnValue(), -3);
  EXPECT_EQ(GetGroupCount(kKindPile), 1);
}

TEST_F(Mirror, ThickenedZoneMirroredIntoTheSlabItNowOverlaps) {
  shell_test::AddRaftRegion(1, -1, 0, 600, 0, 0, 14000, 14000);
  shell_test::AddRaftRegion(2, -1, 0, 600, -14000, 0, 0, 14000);
  shell_test::AddRaftRegion(3, 1, 2, 1000, 2000, 2000, 4000, 4000);
  w3nInterfaceMgr::Regen();
  // About x = 0, the source deleted; the command repeats until the answers run out.
  Run(L"dravo_raft_mirror", L"at 2000,3000", {L"0,0", L"0,1000", L"y"});
  ASSERT_EQ(GetGroupCount(kKindRaft), 3);
  const auto* zone = BlockAs<V_qelAppRaft>((*GetMemberGroup(kKindRaft))[2]);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->rec.lID, 4);
  EXPECT_EQ(zone->rec.nMainRaftId, 2);
  double xmin = 1e9, xmax = -1e9;
  for (const auto& c : zone->rec.corners) xmin = std::min(xmin, c.ptx), xmax = std::max(xmax, c.ptx);
  EXPECT_DOUBLE_EQ(xmin, -4000.0);
  EXPECT_DOUBLE_EQ(xmax, -2000.0);
  EXPECT_EQ(w3nDbAdministrator::GetWorkingDataBase()->LastUndoStepName(), L"DRAVO_RAFEDIT_MIRROR");
}

}  // namespace mirror_test
