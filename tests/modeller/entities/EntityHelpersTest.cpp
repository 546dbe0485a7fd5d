// Shared helpers of the entities: axis projection, rotations, distances, polygon cuts and
// booleans against hand values; grid-line nodes, shown blocks and selection, the centre-of-gravity
// mark, entity numbers and borehole points drawn as temporary graphics.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <vector>

#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "entities/EntityServices.h"
#include "entities/EntityUtilities.h"
#include "entities/MemberKinds.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "platform/winapi/TempDir.h"
#include "w3n/w3nDbObjects.h"
#include "w3n/w3nDragFilterView.h"
#include "winapi/Headless.h"
#include "w3n/w3nInterfaceMgr.h"
#include "graphics/huxSelection.h"

namespace entity_helpers_test {

constexpr double kPi = std::numbers::pi;

// The expected values follow along = x·cos + y·sin and across = y·cos − x·sin, so across is
// positive to the left of the axis. For (1000, 0) at 90° that gives 0 and -1000.
TEST(EntityHelpers, ProjectionOntoATurnedAxis) {
  struct Case {
    double x, y, angle, along, across;
  };
  // The second row fixes a snap near a whole turn. Projected exactly, 0.0005 rad would move along
  // from 300 to about 299.8, far outside the 1e-9 tolerance, so an angle this close to 2π has to
  // count as no turn.
  const Case cases[] = {
      {300, -400, 2 * kPi, 300, -400},       // a whole turn: unchanged
      {300, -400, 2 * kPi + 0.0005, 300, -400},
      {0, 1000, kPi / 2, 1000, 0},
      {1000, 0, kPi / 2, 0, -1000},          // right of the axis: negative
      {0, -2000, kPi / 2, -2000, 0},         // behind the origin: negative
      {0, 15000, kPi / 2, 15000, 0},         // beyond 10 m still positive
      {1000, 1000, kPi / 4, 1000 * std::sqrt(2.0), 0},
  };
  for (const Case& c : cases) {
    double along = 0, across = 0;
    ProjectToAxis(c.x, c.y, c.angle, along, across);
    EXPECT_NEAR(along, c.along, 1e-9) << c.x << "," << c.y << " at " << c.angle;
    EXPECT_NEAR(across, c.across, 1e-9) << c.x << "," << c.y << " at " << c.angle;
  }
  double x = 0, y = 0;
  // The opposite step, from axis values to plan: 100 along and 50 to the left at 90° give x =
  // 100·0 - 50·1 = -50 and y = 100·1 + 50·0 = 100.
  OffsetPointPolar(100, 50, kPi / 2, x, y);
  EXPECT_NEAR(x, -50, 1e-12);
  EXPECT_NEAR(y, 100, 1e-12);
}

// An angle of many turns (a superstructure file's 1e308) ends at once and still turns the point
// about the origin: its distance from it, 500 (3-4-5), stays.
TEST(EntityHelpers, ProjectionAtAnAngleOfManyTurnsEnds) {
  // At 1e308 taking away 2π leaves the double unchanged, so a loop that subtracts turns would not
  // end. The direction means little at such sizes, hence the check of the length alone.
  for (const double angle : {1e13, -1e13, 1e16, 1e308, -1e308}) {
    double along = 0, across = 0;
    ProjectToAxis(300, -400, angle, along, across);
    EXPECT_NEAR(std::hypot(along, across), 500.0, 1e-9) << angle;
  }
  for (const double degrees : {1e13 + 90.0, 1e308, -1e308}) {
    // The function writes its result into its argument, so it gets a copy and the loop value stays
    // for the message. Both ends, 0 and 360, pass as results.
    double d = degrees;
    NormalizeDeg0To360(d);
    EXPECT_TRUE(d >= 0.0 && d <= 360.0) << degrees;
  }
}

TEST(EntityHelpers, RotationsDistancesAndVectorRelations) {
  zorPoint3D out{9, 9, 9};
  // The last argument picks the axis: 0 turns y into z about x, 1 turns z into x about y, 2 turns
  // x into y about z, each a right-handed quarter turn.
  zorMathEx::RotateAboutAxis({0, 1, 0}, out, kPi / 2, 0);
  EXPECT_NEAR(out.z, 1, 1e-12);
  zorMathEx::RotateAboutAxis({0, 0, 1}, out, kPi / 2, 1);
  EXPECT_NEAR(out.x, 1, 1e-12);
  zorMathEx::RotateAboutAxis({1, 0, 0}, out, kPi / 2, 2);
  EXPECT_NEAR(out.y, 1, 1e-12);
  // Marker values again, so that the unknown axis code 3 is seen to leave the output untouched.
  out = {9, 9, 9};
  zorMathEx::RotateAboutAxis({1, 0, 0}, out, kPi / 2, 3);
  EXPECT_EQ(out.x, 9);
  zorPoint3D p{2, 1, 5};
  // Half a turn about the vertical through (1, 1): x goes from 2 to 0, while y, level with the
  // axis, and z, along it, stay.
  zorMathEx::RotatePointAbout({1, 1, 0}, {0, 0, 1}, kPi, p);
  EXPECT_NEAR(p.x, 0, 1e-12);
  EXPECT_NEAR(p.y, 1, 1e-12);
  EXPECT_NEAR(p.z, 5, 1e-12);
  zorPoint3D foot;
  EXPECT_NEAR(zorMathEx::DistanceToLine({3, 4, 0}, {0, 0, 0}, {10, 0, 0}, foot), 4, 1e-12);
  EXPECT_NEAR(foot.x, 3, 1e-12);
  zorPoint3D q{10, 10, 10};
  // One factor for each coordinate, and the result lands in q itself: 1 keeps q's own 10, 0 takes
  // the other point's 0, and 0.5 gives the middle, 5.
  zorMathEx::Interpolate(q, {0, 0, 0}, 0.5, 1, 0);
  EXPECT_EQ(q.x, 5);
  EXPECT_EQ(q.y, 10);
  EXPECT_EQ(q.z, 0);
  // The results fit the third point as common origin of two vectors. Same direction gives 3,
  // opposite directions give 0 (0 and 2 seen from 1), and a slanted pair such as (1, -1) and (2,
  // -1) gives 2. A first point on the origin, a vector without length, gives 0 too.
  EXPECT_EQ(zorMathEx::VectorsRelation({1, 0, 0}, {2, 0, 0}, {0, 0, 0}), 3);
  EXPECT_EQ(zorMathEx::VectorsRelation({0, 0, 0}, {2, 0, 0}, {1, 0, 0}), 0);
  EXPECT_EQ(zorMathEx::VectorsRelation({1, 0, 0}, {2, 0, 0}, {3, 0, 0}), 3);
  EXPECT_EQ(zorMathEx::VectorsRelation({1, 0, 0}, {2, 0, 0}, {0, 1, 0}), 2);
  EXPECT_EQ(zorMathEx::VectorsRelation({1, 0, 0}, {0, 2, 0}, {1, 0, 0}), 0);
}

TEST(EntityHelpers, PolylineCutAtASquareAndTwoSquaresIntersected) {
  const std::vector<zorPoint3D> square{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};
  std::vector<zorPoint3D> points;
  std::vector<int> counts, flags;
  ASSERT_EQ(zorMathEx::PolygonPolylineIntersect(square, {{-500, 500, 0}, {1500, 500, 0}}, points, counts, flags, 0.001),
            3);
  // Flag 1 marks the piece inside the square. The pieces lie one after another in points, two
  // points each, so points[1] ends the first piece at x 0 and points[3] ends the second at x 1000.
  EXPECT_EQ(flags, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(counts, (std::vector<int>{2, 2, 2}));
  EXPECT_NEAR(points[1].x, 0, 1e-9);
  EXPECT_NEAR(points[3].x, 1000, 1e-9);
  const std::vector<zorPoint3D> shifted{{500, 500, 0}, {1500, 500, 0}, {1500, 1500, 0}, {500, 1500, 0}};
  // Operation 1 is the intersection, the 500 square from (500, 500) to (1000, 1000). Its area is
  // checked with its sign, so the result must run counterclockwise.
  ASSERT_EQ(zorMathEx::PolygonBoolean(square, shifted, points, counts, 1, 0.001), 1);
  EXPECT_NEAR(zorMathEx::SignedArea(points), 500.0 * 500.0, 1.0);
  // Operation 3 is the union: 1e6 + 1e6 less the shared 250000. The sign is dropped here, so
  // either direction of the outline passes.
  EXPECT_EQ(zorMathEx::PolygonBoolean(square, shifted, points, counts, 3, 0.001), 1);
  EXPECT_NEAR(std::abs(zorMathEx::SignedArea(points)), 2e6 - 250000, 1.0);
}

// The database, the drawing and the selection are global and outlive a test. They are emptied
// before and after each one, because the tests count entities and expect numbers that start at 1.
class EntityDrawingHelpers : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    CommandFunc::SetSelectSet(huxSelection());
  }
  // The raw pointer stays usable after the block has been added; the tests go on reading it and do
  // not delete it.
  static V_qelAppNode* Node(double x, double y, w3nUniqueID& id) {
    auto* node = new V_qelAppNode;
    node->rec.x = x, node->rec.y = y;
    AddEntityByKind(1, node, id, 1);
    return node;
  }
};

TEST_F(EntityDrawingHelpers, GridLineNodesAndTheCentreOfAnArc) {
  w3nUniqueID a, b, c, g;
  Node(0, 0, a);
  Node(6000, 0, b);
  Node(3000, -3000, c);
  auto* grid = new V_qelAppNet;
  grid->rec.idStart = a, grid->rec.idEnd = b;
  AddEntityByKind(2, grid, g, 1);
  // The 7s show whether the centre is written: without a centre node the call returns 0 and leaves
  // t alone, with one it returns 1 and fills it.
  zorPoint2D s, e, t{7, 7};
  EXPECT_EQ(GetGridLineNodes(g, s, e, t), 0);
  EXPECT_EQ(e.x, 6000);
  EXPECT_EQ(t.x, 7);
  grid->rec.idGridNode = c;
  EXPECT_EQ(GetGridLineNodes(g, s, e, t), 1);
  EXPECT_EQ(t.y, -3000);
  double x = 1, y = 1;
  GetNodePlanPosition(w3nUniqueID(999), x, y);  // no node: unchanged
  EXPECT_EQ(x, 1);
}

TEST_F(EntityDrawingHelpers, FootingCentreMarkIsAWhiteCrossOfHalfAMetre) {
  w3nUniqueID n, f;
  Node(1000, 2000, n);
  auto* footing = new V_qelAppDJ;
  footing->rec.idNode = n;
  footing->rec.ex = 300;  // along the footing axis (angle 0)
  AddEntityByKind(8, footing, f, 1);
  // The mark's centre is the node moved by ex, (1300, 2000). The first stroke starts at x 1300 -
  // 250 and ends at y 2000 + 250, so the strokes are the diagonals of a 500 square.
  DrawCentreOfGravityMark(footing);
  const drawing::Layer* layer = drawing::Current().FindLayerByName(L"CenGravity");
  ASSERT_NE(layer, nullptr);
  std::vector<const drawing::Entity*> lines;
  for (const drawing::Entity& e : drawing::Current().entities)
    if (e.layer == layer->id) lines.push_back(&e);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0]->pts3[0].x, 1050);  // 1300 - 250
  EXPECT_DOUBLE_EQ(lines[0]->pts3[1].y, 2250);
  EXPECT_DOUBLE_EQ(lines[1]->pts3[0].y, 2250);
  EXPECT_EQ(lines[1]->color, huxColor(255, 255, 255));
  DrawCentreOfGravityMark(nullptr);  // nothing for no entity
}

TEST_F(EntityDrawingHelpers, ShownBlocksTheirSelectionAndTheirNumber) {
  w3nUniqueID n;
  V_qelAppNode* node = Node(500, 500, n);
  EXPECT_TRUE(IsBlockShown(node));
  EXPECT_TRUE(IsEntityAlive(node));
  drawing::Current().FindLayerByName(L"node")->rec.SetOn(false);
  EXPECT_FALSE(IsBlockShown(node));
  // The block has to be drawn before a drawn entity can be traced back to it. The list is filled
  // although the layer is off, so hidden blocks are drawn as well.
  w3nInterfaceMgr::Regen();
  const std::vector<std::uint64_t> drawn = w3nInterfaceMgr::EntitiesOfObject(n);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(GetInsertBlock(drawn[0]), node);
  SelectBlockInserts(node, 1);
  EXPECT_EQ(CommandFunc::GetSelectSetIds(), drawn);
  SelectBlockInserts(node, 0);
  EXPECT_TRUE(CommandFunc::GetSelectSetIds().empty());

  w3nInterfaceMgr::BeginCreateTempData(0);
  w3nDragFilterView view;
  // The colour carries red in its lowest byte, so 0x0000ff comes out as (255, 0, 0).
  DrawEntityNumber(node, &view, 0x0000ff, 0);
  w3nInterfaceMgr::EndCreateTempData();
  const drawing::Entity& text = drawing::Current().entities.back();
  EXPECT_EQ(text.text, L"编号1");
  EXPECT_DOUBLE_EQ(text.height, 300);
  EXPECT_EQ(text.color, huxColor(255, 0, 0));
  DrawEntityNumber(nullptr, &view, 0, 0);  // nothing
}

TEST_F(EntityDrawingHelpers, BoreholePointsAreTemporaryCirclesWithTheirNumbers) {
  // Boreholes come in metres and are drawn in millimetres: 1.5 becomes x 1500, and the text starts
  // one radius to the right, at 1500 + 400 = 1900. Numbers count from 1.
  DrawBoreholePoints({{1.5, 2.0}, {-3.25, 0.0}});
  std::vector<const drawing::Entity*> circles, texts;
  // Whatever is not a circle lands in texts, so a stray entity of another kind would upset the
  // count of two.
  for (const drawing::Entity& e : drawing::Current().entities)
    (e.kind == huxEntityKind::Circle ? circles : texts).push_back(&e);
  ASSERT_EQ(circles.size(), 2u);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_DOUBLE_EQ(circles[0]->pts[0].x, 1500);
  EXPECT_DOUBLE_EQ(circles[0]->radius, 400);
  EXPECT_EQ(texts[0]->text, L"1(1.50,2.00)");
  EXPECT_DOUBLE_EQ(texts[0]->pts[0].x, 1900);
  EXPECT_EQ(texts[1]->text, L"2(-3.25,0.00)");
  EXPECT_EQ(texts[1]->color, huxColor(0, 255, 255));
  EXPECT_EQ(w3nInterfaceMgr::IsCreatingTempData(), 0);  // the bracket is closed again
  w3nInterfaceMgr::Regen();  // a regeneration keeps them
  EXPECT_EQ(drawing::Current().entities.size(), 4u);
  w3nInterfaceMgr::ClearTempData();
  EXPECT_TRUE(drawing::Current().entities.empty());
}

}  // namespace entity_helpers_test

namespace entity_helpers_test {

TEST(EntityHelpers, SnapSwitchesComeBackAfterAnInputWithoutSnaps) {
  GlobalVariable::SetSnapSwitches(1, 0, 1);
  SetSnapSwitches(0, 0, 0);
  EXPECT_EQ(GlobalVariable::IsObjectSnapOn(), 0);
  EXPECT_EQ(GlobalVariable::IsPolorTrackOn(), 0);
  RestoreSnapSwitches();
  EXPECT_EQ(GlobalVariable::IsObjectSnapOn(), 1);
  EXPECT_EQ(GlobalVariable::IsObjectSnapTrackOn(), 0);
  EXPECT_EQ(GlobalVariable::IsPolorTrackOn(), 1);
  // The switches are global, so the test ends with all three on rather than with its own mixture.
  GlobalVariable::SetSnapSwitches(1, 1, 1);
}

TEST(EntityHelpers, FileChooserTakesAnExistingFileAndAddsTheExtensionOnSave) {
  TempDir dir;
  dir.write("defs.gjdb", "x");
  struct Case {
    bool open;
    std::wstring answer;
    bool result;
    std::wstring path;
  };
  // On opening, a missing file is refused and the path stays as it was. On saving the file need
  // not exist; gjdb is added when absent, and GJDB in capitals counts as present.
  const Case cases[] = {
      {true, L"1152=\"" + dir.win(L"defs.gjdb") + L"\" IDOK", true, dir.win(L"defs.gjdb")},
      {true, L"1152=\"" + dir.win(L"none.gjdb") + L"\" IDOK", false, L"start"},
      {false, L"1152=\"" + dir.win(L"out") + L"\" IDOK", true, dir.win(L"out.gjdb")},
      {false, L"1152=\"" + dir.win(L"out.GJDB") + L"\" IDOK", true, dir.win(L"out.GJDB")},
      {false, L"cancel", false, L"start"},
  };
  for (const Case& c : cases) {
    // An answer left unread by one row would otherwise be taken by the next row's dialog.
    headless::ClearAnswers();
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    CString path = L"start";
    EXPECT_EQ(SelectFile(c.open, path, L"*.gjdb|*.gjdb||", L"gjdb", L"截面"), c.result) << c.answer;
    EXPECT_EQ(std::wstring(path.GetString()), c.path) << c.answer;
  }
  headless::ClearAnswers();
}

TEST(EntityHelpers, ModuleFolderKeepsItsBackslashAndAPointMarkIsACross) {
  const CString folder = GetModuleFolder(nullptr);
  ASSERT_FALSE(folder.IsEmpty());
  EXPECT_EQ(folder.Right(1), L"\\");
  // A view that records the lines drawn on it and ignores the other shapes, so the mark can be
  // checked without a window.
  struct Lines : w3nDrawContext {
    void Point(double, double) override {}
    void Line(double x0, double y0, double x1, double y1) override { lines.push_back({x0, y0, x1, y1}); }
    void Polyline(const std::vector<double>&, bool) override {}
    void Circle(double, double, double) override {}
    std::vector<std::array<double, 4>> lines;
  } view;
  // The size 200 is the whole width of the cross: 100 to each side of (1000, 500).
  DrawPointMarkOnView(&view, 200, {1000, 500});
  ASSERT_EQ(view.lines.size(), 2u);
  EXPECT_EQ(view.lines[0], (std::array<double, 4>{900, 500, 1100, 500}));
  EXPECT_EQ(view.lines[1], (std::array<double, 4>{1000, 400, 1000, 600}));
}

}  // namespace entity_helpers_test

namespace entity_helpers_test {

TEST_F(EntityDrawingHelpers, GroupCountsOfMembersAndDefinitionsAndNoBoreholeFileWithoutAProject) {
  w3nUniqueID a, b;
  Node(0, 0, a);
  Node(1000, 0, b);
  GetDefinitionGroup(kKindPile, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(new V_ClsData_Def_Pile));
  // The second argument chooses what is counted: 0 members, 1 definitions. The single pile
  // definition therefore counts 1 under (16, 1) and 0 under (16, 0), and another value such as 2
  // gives 0 although two nodes exist.
  EXPECT_EQ(GetGroupCount(1, 0), 2);
  EXPECT_EQ(GetGroupCount(0x20000, 0), 2);  // the node group
  EXPECT_EQ(GetGroupCount(16, 1), 1);
  EXPECT_EQ(GetGroupCount(16, 0), 0);
  EXPECT_EQ(GetGroupCount(1, 2), 0);
  // The path starts filled, so the test sees that it is emptied and not just left alone.
  CString path = L"old";
  GetBoreholeFilePath(path);
  EXPECT_TRUE(path.IsEmpty());
}

}  // namespace entity_helpers_test
