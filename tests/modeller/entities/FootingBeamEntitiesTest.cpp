// Isolated footings, foundation beams and tie beams: elevations by mode, plan rectangles and
// outlines, hit tests, labels, tips, volumes, haunches, column-relative offsets and erasing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "data/CalParaRecords.h"
#include "entities/FoundationEntities.h"
#include "data/GlobalParameters.h"
#include "data/MemberLabels.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_Column.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppLL.h"
#include "graphics/DrawingDatabase.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"
#include "winapi/Headless.h"

namespace footing_beam_entities_test {

constexpr double kPi = std::numbers::pi;

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// Builds small models in the working database: nodes first, then a grid line between them, then a
// definition, then the member that refers to both. The helpers also set the links from nodes and
// grid lines back to members, which erasing, column heights and wall heights rely on.
class FootingBeamEntities : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  // Dialog answers, blocks, drawing and foundation parameters are all global. An unread answer or
  // a changed soil value would otherwise carry over into the next test.
  static void Clean() {
    headless::ClearAnswers();
    Db()->Clear();
    drawing::Current().Reset();
    g_JcPara = JcParaRec();
  }
  // Heading rows have kind -1 and appear as -1, so an expected list shows the groups of the panel
  // as well as the order of its rows.
  static std::vector<int> Ids(const v_AppEntityBase& e) {
    std::vector<VexPropertyItemInfo> rows;
    e.GetPropertiesArray(rows);
    std::vector<int> ids;
    for (const VexPropertyItemInfo& r : rows) ids.push_back(r.kind == -1 ? -1 : r.id);
    return ids;
  }
  // Type 5 is a floating-point row and 3 a whole-number row; the number is read from the same
  // field in both cases. A row that gives no value fails here, so tests of such rows call
  // GetPropertyValue themselves.
  static double Value(const v_AppEntityBase& e, long id, int type = 5) {
    VexPropertyItemData v;
    EXPECT_EQ(e.GetPropertyValue(id, v), 1) << id;
    EXPECT_EQ(v.type, type) << id;
    return v.value;
  }
  // Sends type 5 for whole-number rows too; the member converts the value itself.
  static int Change(v_AppEntityBase& e, long id, double value) {
    VexPropertyItemData v;
    v.type = 5;
    v.value = value;
    return e.ChangePropertyValue(id, v);
  }
  static w3nUniqueID Node(double x, double y, double z = 0.0) {
    auto* n = new V_qelAppNode;
    n->rec.x = x;
    n->rec.y = y;
    n->rec.z = z;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, n, id, 0);
    return id;
  }
  // Without a centre node the grid line is straight; with one it is an arc about that node.
  static V_qelAppNet* Grid(const w3nUniqueID& a, const w3nUniqueID& b, const w3nUniqueID& centre = w3nUniqueID::ERR) {
    auto* g = new V_qelAppNet;
    g->rec.idStart = a;
    g->rec.idEnd = b;
    g->rec.idGridNode = centre;
    w3nUniqueID id;
    AddEntityByKind(kKindGrid, g, id, 0);
    return g;
  }
  // Cone footing 2400 × 2400 × 400 under 1200 × 1200 × 300 (the footings example's definition).
  static w3nUniqueID ConeDef(int steps = 2) {
    // With steps 1 the second step's sizes are still filled in but not counted by nSteps, so a
    // test can compare one step with two on equal numbers.
    auto* d = new V_ClsData_Def_DJ;
    d->kind = 0;
    d->nSteps = steps;
    d->s[0] = d->b[0] = 2400;
    d->h[0] = 400;
    d->s[1] = d->b[1] = 1200;
    d->h[1] = 300;
    // The definition is added to the database first and then to the group of its kind. The group
    // gives the counts and the order that tests check, and Append hands back the id that members
    // store.
    return GetDefinitionGroup(kKindDJ, true)->Append(Db()->AddBlock(d));
  }
  static V_qelAppDJ* Footing(const w3nUniqueID& node, const w3nUniqueID& def) {
    auto* f = new V_qelAppDJ;
    f->rec.idNode = node;
    f->rec.idDef = def;
    w3nUniqueID id;
    AddEntityByKind(kKindDJ, f, id, 0);
    // The node's link to the footing is set by hand, and for this first node only; a test that
    // puts further nodes on the footing adds their links itself where it needs them.
    BlockAs<V_qelAppNode>(node)->AddLinkedId(f->Getid());
    return f;
  }
  // A flange width bb equal to b gives a plain rectangle, and a larger one an inverted T, for
  // which h1 and h2 are then needed.
  static w3nUniqueID FBeamDef(int b, int h, int bb, int h1 = 0, int h2 = 0, int ec = 0) {
    auto* d = new V_ClsData_Def_FBeam;
    d->b = b;
    d->h = h;
    d->bb = bb;
    d->h1 = h1;
    d->h2 = h2;
    d->ec = ec;
    return GetDefinitionGroup(kKindFBeam, true)->Append(Db()->AddBlock(d));
  }
  static V_qelAppFBeam* Beam(V_qelAppNet* grid, const w3nUniqueID& def, int ec = 0) {
    auto* beam = new V_qelAppFBeam;
    beam->SetGridLine(*grid);
    beam->rec.idDef = def;
    beam->rec.ec = ec;
    w3nUniqueID id;
    AddEntityByKind(kKindFBeam, beam, id, 0);
    grid->AddLinkedId(beam->Getid());
    // Comes last because the outline used for hit tests depends on the grid line and the section
    // width set above. A later change to either needs this call again.
    beam->RecalcPlanOutline();
    return beam;
  }
  // A tie beam is linked from its grid line and from both end nodes, unlike the foundation beam
  // above, which is linked from the grid line alone. It takes an ordinary beam definition, kept in
  // the tie beams' own group.
  static V_qelAppLL* Tie(V_qelAppNet* grid, int b, int h, int ec = 0) {
    auto* d = new V_ClsData_Def_Beam;
    d->B = b;
    d->H = h;
    auto* tie = new V_qelAppLL;
    tie->rec.idDef = GetDefinitionGroup(kKindLL, true)->Append(Db()->AddBlock(d));
    tie->SetGridLine(*grid);
    tie->rec.ec = ec;
    w3nUniqueID id;
    AddEntityByKind(kKindLL, tie, id, 0);
    grid->AddLinkedId(tie->Getid());
    BlockAs<V_qelAppNode>(grid->rec.idStart)->AddLinkedId(tie->Getid());
    BlockAs<V_qelAppNode>(grid->rec.idEnd)->AddLinkedId(tie->Getid());
    return tie;
  }
  static w3nDbBoundBox Box(const w3nDbBlockMesh& mesh, int part) {
    w3nDbBoundBox box;
    const w3nDbMeshPart* p = mesh.GetPart(part);
    // EXPECT rather than ASSERT, since an ASSERT cannot stand in a function that returns a value.
    // A missing part is reported and the box comes back unfilled, so the size checks that follow
    // fail as well.
    EXPECT_TRUE(p != nullptr && p->GetBoundBox(box)) << "part " << part;
    return box;
  }
  static void ExpectBox(const w3nDbBoundBox& b, double x0, double y0, double z0, double x1, double y1, double z1) {
    EXPECT_NEAR(b.minX, x0, 1e-6);
    EXPECT_NEAR(b.minY, y0, 1e-6);
    EXPECT_NEAR(b.minZ, z0, 1e-6);
    EXPECT_NEAR(b.maxX, x1, 1e-6);
    EXPECT_NEAR(b.maxY, y1, 1e-6);
    EXPECT_NEAR(b.maxZ, z1, 1e-6);
  }
  static bool Holds(const LinkedMembers& links, const w3nUniqueID& id) {
    for (const w3nUniqueID& l : links.GetLinkedIds())
      if (l == id) return true;
    return false;
  }
};

// ---- isolated footings ----

TEST_F(FootingBeamEntities, FootingBottomFollowsItsElevationMode) {
  // Node at z 500 (mm), dBotElevat -2.0 m, total height 400 + 300 = 700.
  V_qelAppDJ* f = Footing(Node(0, 0, 500), ConeDef());
  f->rec.dBotElevat = -2.0;
  struct Case {
    int mode;
    double bottom;
  };
  // Node 500, value -2000, height 700. Mode 0 sets the bottom relative to the node: 500 - 2000.
  // Mode 1 takes the value itself. Mode 2 sets the top relative to the node, so the bottom is 500
  // - 2000 - 700. Mode 3 sets the absolute top: -2000 - 700. Mode 5 leaves the bottom at 0.
  for (const Case& c : {Case{0, -1500}, Case{1, -2000}, Case{2, -2200}, Case{3, -2700}, Case{5, 0}}) {
    f->rec.isBGAbs = c.mode;
    // GetZRange returns stored levels, so a mode written straight into the record has to be worked
    // in first.
    f->CalcuZRange();
    double top = 0, bottom = 0;
    f->GetZRange(top, bottom);
    EXPECT_DOUBLE_EQ(bottom, c.bottom) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(top, c.bottom + 700) << "mode " << c.mode;
  }
}

TEST_F(FootingBeamEntities, FootingStandsOnTheColumnBase) {
  // A column 300 below its node lowers the footing's base elevation and its relative bottom.
  const w3nUniqueID node = Node(0, 0, 0);
  auto* column = new V_qelAppColumn;
  column->rec.idNode = node;
  column->rec.ez = -300;
  // The footing finds the column through the node's links; without this line its base elevation
  // would be the node's 0.
  BlockAs<V_qelAppNode>(node)->AddLinkedId(Db()->AddBlock(column));
  V_qelAppDJ* f = Footing(node, ConeDef());
  f->rec.dBotElevat = -1.5;
  EXPECT_DOUBLE_EQ(f->GetBaseElevation(), -300.0);
  f->CalcuZRange();
  double top = 0, bottom = 0;
  f->GetZRange(top, bottom);
  // The column base at -300 plus the relative bottom of -1500.
  EXPECT_DOUBLE_EQ(bottom, -1800.0);
}

TEST_F(FootingBeamEntities, ColumnsOfEveryNodeStandOnTheFootingTop) {
  // A combined footing on two nodes at z 0, each with a column: bottom -2.0 m, 700 high, top -1300;
  // each column reaches 0 - (-1300) + 0 = 1300 down to it.
  const w3nUniqueID a = Node(0, 0), b = Node(3000, 0);
  std::vector<V_qelAppColumn*> columns;
  for (const w3nUniqueID& n : {a, b}) {
    auto* column = new V_qelAppColumn;
    column->rec.idNode = n;
    BlockAs<V_qelAppNode>(n)->AddLinkedId(Db()->AddBlock(column));
    columns.push_back(column);
  }
  V_qelAppDJ* f = Footing(a, ConeDef());
  // Node b gets no link to the footing here: its column is reached from the footing's own list of
  // nodes.
  f->furtherNodes.push_back(b);
  VexPropertyItemData v;
  v.type = 5;
  v.value = -2.0;
  // Row 10007 is the bottom elevation in metres. Going through the panel matters, because this
  // call also renews the levels and the heights of the columns, which a plain write to the record
  // would not do.
  ASSERT_EQ(f->ChangePropertyValue(10007, v), 1);
  EXPECT_DOUBLE_EQ(columns[0]->rec.hgh, 1300.0);
  EXPECT_DOUBLE_EQ(columns[1]->rec.hgh, 1300.0);
}

TEST_F(FootingBeamEntities, FootingIsHitOnItsSecondStepUnlessItHasOne) {
  // (1000, 0) lies on the 2400 base but outside the 1200 second step.
  V_qelAppDJ* two = Footing(Node(0, 0), ConeDef(2));
  EXPECT_EQ(two->IsPointInside({1000, 0}, 0.001), 0);
  EXPECT_EQ(two->IsPointInside({500, 500}, 0.001), 1);
  V_qelAppDJ* one = Footing(Node(10000, 0), ConeDef(1));
  // With one step the base itself is hit: it reaches 1200 from 10000, so 11000 lies inside and
  // 11300 outside. With two steps the reach was 600.
  EXPECT_EQ(one->IsPointInside({11000, 0}, 0.001), 1);
  EXPECT_EQ(one->IsPointInside({11300, 0}, 0.001), 0);
}

TEST_F(FootingBeamEntities, FootingCentreTurnsItsOffsetsWithItsAngle) {
  // ex 1000 along 90°, ey 200 across: the centre moves by (-200, 1000).
  V_qelAppDJ* f = Footing(Node(5000, 3000), ConeDef());
  f->rec.ang = kPi / 2;
  f->rec.ex = 1000;
  f->rec.ey = 200;
  double x = 0, y = 0, z = 0;
  // Along the turned length, ex adds (0, 1000); across it to the left, ey adds (-200, 0). From
  // (5000, 3000) that makes (4800, 4000).
  f->GetCentre(x, y, z);
  EXPECT_NEAR(x, 4800.0, 1e-9);
  EXPECT_NEAR(y, 4000.0, 1e-9);
  zorPoint2D r[4];
  ASSERT_TRUE(f->GetBaseRect2D(r));
  // 2400 along 90°: the corners at 4800 ± 1200, 4000 ± 1200.
  for (const zorPoint2D& p : r) {
    // Absolute distances leave the order of the corners open; a square turned by 90° still has
    // each corner 1200 away in x and in y.
    EXPECT_NEAR(std::fabs(p.x - 4800.0), 1200.0, 1e-9);
    EXPECT_NEAR(std::fabs(p.y - 4000.0), 1200.0, 1e-9);
  }
}

TEST_F(FootingBeamEntities, FootingLabelSitsOnTheLowestEdgeOfItsBase) {
  V_qelAppDJ* f = Footing(Node(0, 0), ConeDef());
  f->rec.dBotElevat = -1.5;
  w3nPoint3d at;
  double angle = 1.0;
  f->GetLabelPosition(at, angle, 1);
  // Unturned: lowest corner (1200, -1200), its lower neighbour (-1200, -1200).
  EXPECT_NEAR(at.x, 0.0, 1e-9);
  EXPECT_NEAR(at.y, -1200.0, 1e-9);
  // The elevation was written after the footing was added and no CalcuZRange is called, yet the
  // label's height follows it: 0 - 1500.
  EXPECT_DOUBLE_EQ(at.z, -1500.0);
  EXPECT_NEAR(angle, 0.0, 1e-12);
  // Turned by 30°: the corners at 1200√2 from the centre at 75°, 165°, 255°, 345°; the lowest is
  // at 255°, its lower neighbour at 345°; the edge runs from 345° to 255°, direction 165° (- 195°).
  f->rec.ang = kPi / 6;
  f->GetLabelPosition(at, angle, 0);
  const double r = 1200 * std::sqrt(2.0);
  const double a = 255 * kPi / 180, b = 345 * kPi / 180;
  // The label sits at the middle of the edge, the mean of the corners at 255° and 345°.
  EXPECT_NEAR(at.x, r * (std::cos(a) + std::cos(b)) / 2, 1e-9);
  EXPECT_NEAR(at.y, r * (std::sin(a) + std::sin(b)) / 2, 1e-9);
  EXPECT_NEAR(angle, std::atan2(std::sin(a) - std::sin(b), std::cos(a) - std::cos(b)), 1e-12);
  CString text;
  f->GetLabelText(text);
  // The label gives length, width and the height of the first step, 400, not the total of 700 that
  // the tip shows.
  EXPECT_EQ(std::wstring(text.GetString()), L"2400×2400×400");
}

TEST_F(FootingBeamEntities, FootingTipAndVolume) {
  V_qelAppDJ* f = Footing(Node(0, 0), ConeDef());
  f->rec.dBotElevat = -1.5;
  CString tip;
  f->ShowTip(tip);
  // Mode 0 adds the mark for a relative elevation to the caption; in the absolute mode 1 the same
  // number stands without it.
  EXPECT_EQ(std::wstring(tip.GetString()), L"独基 类型:1 编号:1 \n长:2400 宽:2400 \n总高:700 底标高（相）:-1.50");
  f->rec.isBGAbs = 1;
  f->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"独基 类型:1 编号:1 \n长:2400 宽:2400 \n总高:700 底标高:-1.50");
  // 2.4² × 0.4 + (5.76 + 1.44 + √(5.76 × 1.44)) × 0.3 / 3 = 3.312 m³.
  EXPECT_NEAR(f->GetDefArea(), 3.312, 1e-12);
  // Without a definition there are no sizes: the volume is 0 and no point is hit, even at the
  // centre.
  f->rec.idDef = w3nUniqueID::ERR;
  EXPECT_EQ(f->GetDefArea(), 0.0);
  EXPECT_EQ(f->IsPointInside({0, 0}, 0.001), 0);
}

TEST_F(FootingBeamEntities, CheckLabelAndSectionLabel) {
  // Keeps the last text drawn and ignores the shapes, so each call of DrawCheckLabel can be
  // checked on its own.
  struct View : w3nDrawContext {
    void Point(double, double) override {}
    void Line(double, double, double, double) override {}
    void Polyline(const std::vector<double>&, bool) override {}
    void Circle(double, double, double) override {}
    void TextAt(double x, double y, double h, double a, int al, const std::wstring& t, std::uint32_t c) override {
      at = {x, y}, height = h, angle = a, align = al, text = t, colour = c;
    }
    zorPoint2D at;
    double height = 0, angle = 0;
    int align = 0;
    std::wstring text;
    std::uint32_t colour = 0;
  } view;
  // Exists to take number 1, so that the footing under test is labelled with 2.
  Footing(Node(-9000, 0), ConeDef());
  V_qelAppDJ* f = Footing(Node(0, 0), ConeDef());
  // The drawing height is a global that scales the text, so it is put back as soon as the label is
  // drawn.
  const double drawing = g_dDrawingHeight;
  g_dDrawingHeight = 500;
  f->DrawCheckLabel(&view);
  g_dDrawingHeight = drawing;
  EXPECT_EQ(view.text, L"DJ－2");
  EXPECT_NEAR(view.at.x, 1200.0, 1e-9);  // the lowest corner, the larger x of the two
  EXPECT_NEAR(view.at.y, -1200.0, 1e-9);
  EXPECT_NEAR(view.angle, 0.0, 1e-12);   // from (-1200, -1200)
  EXPECT_DOUBLE_EQ(view.height, 300.0);  // 0.6 × 500
  EXPECT_EQ(view.align, 6);
  EXPECT_EQ(view.colour, 0x99FF00u);
  f->rec.nReserved = 1;  // checked and failed
  f->DrawCheckLabel(&view);
  EXPECT_EQ(view.colour, 0x0000FFu);
  // The section label while footing labels are on: one text part more.
  const int parts = f->GetPartCount();
  const int saved = g_MemberLabelSwitches[0];
  g_MemberLabelSwitches[0] = 1;
  // The switch is read while the parts are rebuilt. It can be set back at once, since the label
  // part stays until the next Update.
  f->Update();
  g_MemberLabelSwitches[0] = saved;
  ASSERT_EQ(f->GetPartCount(), parts + 1);
  EXPECT_EQ(f->GetPart(parts)->text, L"2400×2400×400");
}

TEST_F(FootingBeamEntities, ErasingACombinedFootingLeavesEveryNode) {
  const w3nUniqueID a = Node(0, 0), b = Node(3000, 0);
  V_qelAppDJ* f = Footing(a, ConeDef());
  f->furtherNodes.push_back(b);
  // The link from the second node is set by hand, because Footing links the first alone. Without
  // it the last check would pass with nothing erased.
  BlockAs<V_qelAppNode>(b)->AddLinkedId(f->Getid());
  f->Erase();
  EXPECT_FALSE(Holds(BlockAs<V_qelAppNode>(a)->links, f->Getid()));
  EXPECT_FALSE(Holds(BlockAs<V_qelAppNode>(b)->links, f->Getid()));
}

TEST_F(FootingBeamEntities, TwoColumnFootingBearsAlongItsLengthWhenTheNodesLieAlongIt) {
  const w3nUniqueID a = Node(0, 0), b = Node(3000, 0);
  V_qelAppDJ* f = Footing(a, ConeDef());
  f->furtherNodes.push_back(b);
  // 0 means along the length, 1 across it. The nodes lie in direction 0°, so a footing turned by
  // 0° or 180° bears along its length, and one turned by 90° across it.
  EXPECT_EQ(f->GetBeamBearing(), 0);
  f->rec.ang = kPi;  // the length still along the line from one node to the other
  EXPECT_EQ(f->GetBeamBearing(), 0);
  f->rec.ang = kPi / 2;
  EXPECT_EQ(f->GetBeamBearing(), 1);
}

TEST_F(FootingBeamEntities, FirstStepHeightReusesAnEqualDefinition) {
  V_qelAppDJ* f = Footing(Node(0, 0), ConeDef());
  const w3nUniqueID first = f->rec.idDef;
  // Definitions are shared, so a new height does not alter the old one: with no equal definition
  // at 500 a second is made. Back at 400 the first is found again, and the one with 500 stays in
  // the group, so the count remains 2.
  f->SetFirstStepHeight(500);
  EXPECT_NE(f->rec.idDef, first);
  EXPECT_EQ(f->GetFirstStepHeight(), 500);
  EXPECT_EQ(GetDefinitionGroup(kKindDJ)->GetCount(), 2);
  f->SetFirstStepHeight(400);
  EXPECT_EQ(f->rec.idDef, first);
  EXPECT_EQ(GetDefinitionGroup(kKindDJ)->GetCount(), 2);
}

TEST_F(FootingBeamEntities, FootingWithoutOffsetsTakesTheColumnsAndGivesZeroBack) {
  V_ClsData_App_Column column;
  column.ex = 150;
  column.ey = -100;
  column.ang = 0.5;
  // This footing is not added to the database, so the test has to delete it itself.
  auto* f = new V_qelAppDJ;
  f->CombineOffset(column);
  EXPECT_DOUBLE_EQ(f->rec.ex, 150);
  EXPECT_DOUBLE_EQ(f->rec.ey, -100);
  EXPECT_DOUBLE_EQ(f->rec.ang, 0.5);
  double ang = 1, ex = 1, ey = 1;
  // The way back: the footing's offsets and angle as seen from the column. As it has just taken
  // the column's values, all three differences are 0; the outputs start at 1 to show that they are
  // written.
  f->ToColumnRelative(column, ang, ex, ey);
  EXPECT_NEAR(ang, 0.0, 1e-12);
  EXPECT_NEAR(ex, 0.0, 1e-9);
  EXPECT_NEAR(ey, 0.0, 1e-9);
  delete f;
}

TEST_F(FootingBeamEntities, FootingSurvivesTheMemoryStream) {
  V_qelAppDJ* f = Footing(Node(0, 0), ConeDef());
  f->rec.ex = 120;
  f->rec.dBotElevat = -3.25;
  f->furtherNodes.push_back(Node(3000, 0));
  w3nSerializeMemory out(true);
  f->Serialize(&out);
  // The same stream is written first and then switched to reading; back must read the fields in
  // the order in which f wrote them.
  out.SetToRead();
  V_qelAppDJ back;
  back.Serialize(&out);
  EXPECT_DOUBLE_EQ(back.rec.ex, 120);
  EXPECT_DOUBLE_EQ(back.rec.dBotElevat, -3.25);
  EXPECT_EQ(back.rec.idDef, f->rec.idDef);
  ASSERT_EQ(back.furtherNodes.size(), 1u);
  EXPECT_EQ(back.furtherNodes[0], f->furtherNodes[0]);
  EXPECT_EQ(back.GetLayerId(), f->GetLayerId());
}

TEST_F(FootingBeamEntities, DefaultConeFootingDrawsABlockAndASlope) {
  // The default definition: 3300 × 3300 × 300 under 600 × 600 × 300, bottom -2.0 m on node z 0.
  auto* def = new V_ClsData_Def_DJ;
  V_qelAppDJ* f = Footing(Node(0, 0), GetDefinitionGroup(kKindDJ, true)->Append(Db()->AddBlock(def)));
  f->Update();
  // Two parts for two steps: the lower block, and the slope that takes the place of a second
  // block.
  ASSERT_EQ(f->GetPartCount(), 2);
  ExpectBox(Box(*f, 0), -1650, -1650, -2000, 1650, 1650, -1700);
  // The slope joins the block's top ring to the 600 square 300 higher.
  ExpectBox(Box(*f, 1), -1650, -1650, -1700, 1650, 1650, -1400);
  double top = 0, bottom = 0;
  f->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(top - bottom, 600.0);
  w3nPoint3d c1, c2;
  f->GetShowBox(c1, c2);  // the block: the step below the last
  EXPECT_NEAR(c1.x, -1650, 1e-6);
  EXPECT_NEAR(c2.x, 1650, 1e-6);
}

TEST_F(FootingBeamEntities, ThreeStepConeKeepsItsPedestalOnTheSecondStepsSize) {
  auto* def = new V_ClsData_Def_DJ;
  // A third step stands as a pedestal on the slope, giving three parts instead of two.
  def->nSteps = 3;
  def->s[2] = def->b[2] = 300;  // ignored: the pedestal takes 600 × 600
  def->h[2] = 500;
  def->ecx = 100;
  def->ecy = -50;
  V_qelAppDJ* f = Footing(Node(0, 0), GetDefinitionGroup(kKindDJ, true)->Append(Db()->AddBlock(def)));
  f->rec.ang = kPi / 2;  // the upper steps still move along plan x and y
  f->Update();
  ASSERT_EQ(f->GetPartCount(), 3);
  // The levels add up from the bottom: -2000 + 300 + 300 = -1400, then 500 more to -900. The
  // pedestal is centred on (100, -50) in plan although the footing is turned by 90°.
  ExpectBox(Box(*f, 2), 100 - 300, -50 - 300, -1400, 100 + 300, -50 + 300, -900);
  w3nPoint3d c1, c2;
  f->GetShowBox(c1, c2);  // the slope, the step below the last
  EXPECT_NEAR(c1.x, -1650, 1e-6);
}

TEST_F(FootingBeamEntities, BeamFootingDrawsItsGroundBeamsOnTheBeamLayer) {
  // Kind 9: base 4000 × 2000 × 500, beams 600 × 900 and 500 × 800 along the length, 400 and 300
  // in from the long edges: centre lines at y = 1000 - 400 = 600 and y = -(1000 - 300) = -700.
  auto* def = new V_ClsData_Def_DJ;
  def->kind = 9;
  def->nSteps = 1;
  def->s[0] = 4000;
  def->b[0] = 2000;
  def->h[0] = 500;
  def->beamB[0] = 600;
  def->beamH[0] = 900;
  def->beamB[1] = 500;
  def->beamH[1] = 800;
  def->beamDist[0] = 400;
  def->beamDist[1] = 300;
  V_qelAppDJ* f = Footing(Node(0, 0), GetDefinitionGroup(kKindDJ, true)->Append(Db()->AddBlock(def)));
  f->rec.dBotElevat = -1.0;
  f->Update();
  ASSERT_EQ(f->GetPartCount(), 3);
  ExpectBox(Box(*f, 0), -2000, -1000, -1000, 2000, 1000, -500);
  // The beams start at the bottom of the base, not on its top. The first is 600 wide about y 600,
  // so 300 to 900, and rises from -1000 by 900 to -100. The second is 500 wide about -700 and
  // rises by 800 to -200.
  ExpectBox(Box(*f, 1), -2000, 300, -1000, 2000, 900, -100);
  ExpectBox(Box(*f, 2), -2000, -950, -1000, 2000, -450, -200);
  // The layer differs between the parts of one footing: the base keeps the footing's own layer,
  // the beams take that of the foundation beams.
  EXPECT_EQ(f->GetPart(1)->layer.GetSave(), kKindFBeam);
  EXPECT_EQ(f->GetPart(0)->layer, f->GetLayerId());
  double top = 0, bottom = 0;
  f->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(top, -1000.0 + 900.0);  // the higher beam
}

TEST_F(FootingBeamEntities, FootingPanelRowsFollowTheBearingBasisAndElevationMode) {
  V_qelAppDJ* f = Footing(Node(0, 0), ConeDef());
  using V = std::vector<int>;
  // Characteristic value with its factors; relative bottom.
  EXPECT_EQ(Ids(*f), (V{-1, 10007, 10004, 10005, 10003, -1, 18202, 18200, 18201, 18204, 18205, -1, 18207, 10200}));
  // This basis drops row 18202, the characteristic value, and keeps the factor rows. The change to
  // mode 1 on the next line leaves the elevation row 10007 in place.
  g_JcPara.istander = 3;  // cohesion and friction angle
  f->rec.isBGAbs = 1;
  EXPECT_EQ(Ids(*f), (V{-1, 10007, 10004, 10005, 10003, -1, 18200, 18201, 18204, 18205, -1, 18207, 10200}));
  // With this basis the five soil rows shrink to the single row 18206. Mode 2 takes out row 10007
  // in addition, so both effects show in one list.
  g_JcPara.istander = 2;  // the design value only
  f->rec.isBGAbs = 2;     // no elevation row
  EXPECT_EQ(Ids(*f), (V{-1, 10004, 10005, 10003, -1, 18206, -1, 18207, 10200}));
  std::vector<VexPropertyItemInfo> rows;
  f->GetPropertiesArray(rows);
  // The last row is a button and not a value: it opens the section dialog.
  EXPECT_STREQ(rows.back().caption, L"更改截面");
  EXPECT_EQ(rows.back().kind, 7);
  EXPECT_EQ(rows.back().button, 1);
}

TEST_F(FootingBeamEntities, NewFootingShowsTheGlobalSoilValuesUntilOneIsTyped) {
  // The globals are set before the footing is made. It keeps no values of its own at first, so
  // each row shows the global one.
  g_JcPara.fk = 180;
  g_JcPara.amb = 0.3;
  g_JcPara.amd = 1.6;
  g_JcPara.fk_dd = 1.2;
  g_JcPara.Elev_InRoom = 0.45;
  V_qelAppDJ* f = Footing(Node(0, 0), ConeDef());
  EXPECT_DOUBLE_EQ(Value(*f, 18202), 180);
  EXPECT_DOUBLE_EQ(Value(*f, 18200), 0.3);
  EXPECT_DOUBLE_EQ(Value(*f, 18201), 1.6);
  EXPECT_DOUBLE_EQ(Value(*f, 18204), 1.2);
  EXPECT_DOUBLE_EQ(Value(*f, 18205), 0.45);
  EXPECT_EQ(Change(*f, 18202, 220), 1);
  EXPECT_DOUBLE_EQ(Value(*f, 18202), 220);
  EXPECT_DOUBLE_EQ(f->rec.fk, 220);
  g_JcPara.fk = 200;
  // Rows 18206 and 18202 show the same stored value, so the 220 typed into one appears in the
  // other, whatever the global value is now.
  EXPECT_DOUBLE_EQ(Value(*f, 18206), 220);  // its own value stays
  // 99999 stands for no value of its own. Typing it gives the footing back to the global value,
  // which is 200 by now.
  Change(*f, 18202, 99999);
  EXPECT_DOUBLE_EQ(Value(*f, 18202), 200);  // follows the global value again
  // Angle shown in degrees, stored in radians; the first-step height an integer.
  EXPECT_EQ(Change(*f, 10003, 30), 1);
  EXPECT_DOUBLE_EQ(f->rec.ang, kPi / 6);
  EXPECT_NEAR(Value(*f, 10003), 30.0, 1e-12);
  EXPECT_EQ(Value(*f, 18207, 3), 400);
  // The first-step height belongs to the shared definition, so this row moves the footing to a
  // definition with 450.
  EXPECT_EQ(Change(*f, 18207, 450), 1);
  EXPECT_EQ(f->GetFirstStepHeight(), 450);
  // The bottom changed through the panel: the levels follow.
  EXPECT_EQ(Change(*f, 10007, -3.0), 1);
  double top = 0, bottom = 0;
  f->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(bottom, -3000.0);
  VexPropertyItemData v;
  // The button row and an id that the footing does not have both return 0. The Value helper cannot
  // be used here, as it expects 1.
  EXPECT_EQ(f->GetPropertyValue(10200, v), 0);
  EXPECT_EQ(f->GetPropertyValue(18300, v), 0);
  EXPECT_EQ(Change(*f, 18300, 1), 0);
}

// ---- foundation beams ----

TEST_F(FootingBeamEntities, BeamEccentricityPutsItLeftOfItsLineButNotItsPickOutline) {
  // 400 × 1000 over a 1500 flange (e = 750), ec 500 on a line from (0, 0) to (6000, 0).
  V_qelAppFBeam* beam = Beam(Grid(Node(0, 0), Node(6000, 0)), FBeamDef(400, 1000, 1500, 500, 300), 500);
  zorLine2D axis;
  ASSERT_TRUE(beam->GetAxisEnds(axis));
  EXPECT_NEAR(axis.start.y, 500.0, 1e-9);
  EXPECT_NEAR(axis.end.y, 500.0, 1e-9);
  w3nPoint3d at;
  double angle = 1;
  beam->GetLabelPosition(at, angle, 1);
  EXPECT_NEAR(at.x, 3000.0, 1e-9);
  // The label stands on the right edge of the flange: the shifted axis at 500 less half of 1500,
  // so -250.
  EXPECT_NEAR(at.y, 500.0 - 750.0, 1e-9);
  EXPECT_NEAR(angle, 0.0, 1e-12);
  // The outline stays on the grid line: ±750 about y 0.
  EXPECT_EQ(beam->IsPointInside({3000, 700}, 0.001), 1);
  EXPECT_EQ(beam->IsPointInside({3000, -700}, 0.001), 1);
  EXPECT_EQ(beam->IsPointInside({3000, 800}, 0.001), 0);
  // Drawn: the web and flange 1500 wide about y 500.
  beam->Update();
  ASSERT_GE(beam->GetPartCount(), 1);
  ExpectBox(Box(*beam, 0), 0, 500 - 750, 0, 6000, 500 + 750, 1000);
  // A line the other way: the beam lies 500 on the other side (left of its own direction).
  V_qelAppFBeam* back = Beam(Grid(Node(6000, 9000), Node(0, 9000)), FBeamDef(400, 1000, 400), 500);
  ASSERT_TRUE(back->GetAxisEnds(axis));
  EXPECT_NEAR(axis.start.y, 8500.0, 1e-9);
}

TEST_F(FootingBeamEntities, VerticalBeamMovesByMinusEcEitherWay) {
  zorLine2D axis;
  // The second round swaps the ends, so the line runs down instead of up. The beam still lies at
  // 2000 - 300: on a vertical line the side does not depend on the direction, while on a
  // horizontal one it does.
  for (double y0 : {0.0, 6000.0}) {
    V_qelAppFBeam* beam = Beam(Grid(Node(2000, y0), Node(2000, 6000 - y0)), FBeamDef(400, 1000, 400), 300);
    ASSERT_TRUE(beam->GetAxisEnds(axis));
    EXPECT_NEAR(axis.start.x, 1700.0, 1e-9);
    EXPECT_NEAR(axis.end.x, 1700.0, 1e-9);
  }
}

TEST_F(FootingBeamEntities, BeamExtensionIsLostWhenReadBack) {
  V_qelAppFBeam* beam = Beam(Grid(Node(0, 0), Node(6000, 0)), FBeamDef(400, 1000, 400));
  beam->rec.fl_njl = 300;
  zorLine2D axis;
  ASSERT_TRUE(beam->GetAxisEnds(axis));
  // The extension lengthens the start alone: x runs from -300 to 6000, 6.3 m in all.
  EXPECT_NEAR(axis.start.x, -300.0, 1e-9);
  EXPECT_NEAR(axis.end.x, 6000.0, 1e-9);
  // 6.3 m × 0.4 m² (rectangle 400 × 1000).
  EXPECT_NEAR(beam->GetDefArea(), 6.3 * 0.4, 1e-12);
  w3nSerializeMemory out(true);
  beam->Serialize(&out);
  out.SetToRead();
  V_qelAppFBeam copy;
  copy.Serialize(&out);
  EXPECT_EQ(copy.rec.fl_njl, 0.0);
  // The pick outline is not in the stream either. A beam that has been read back needs
  // RecalcPlanOutline before it can be hit.
  EXPECT_EQ(copy.GetOutlineCount(), 0);
}

TEST_F(FootingBeamEntities, InvertedTWebStaysWithinItsFlange) {
  V_ClsData_Def_FBeam d;
  d.b = 400;
  d.h = 1000;
  d.bb = 1500;
  d.h1 = 500;
  d.h2 = 300;
  d.ec = 800;  // more than (1500 - 400) / 2 = 550: the web flush with the flange's -x edge
  const std::vector<zorPoint2D> t = V_qelAppFBeam::GetSectionOutline(d);
  ASSERT_EQ(t.size(), 8u);
  // The offset of 800 is cut to 550, so the web's middle lies at -550 and its sides at -750 and
  // -350. A positive ec moves the web towards -x.
  EXPECT_DOUBLE_EQ(t[2].x, -750.0);
  EXPECT_DOUBLE_EQ(t[4].x, -350.0);
  d.ec = 0;
  const std::vector<zorPoint2D> c = V_qelAppFBeam::GetSectionOutline(d);
  // Without an offset the web is centred, 200 to each side. The flange's outer edge ends at y 300,
  // and the web starts at 500, where the slope between them ends.
  EXPECT_DOUBLE_EQ(c[2].x, -200.0);
  EXPECT_DOUBLE_EQ(c[2].y, 500.0);
  EXPECT_DOUBLE_EQ(c[1].y, 300.0);
  // With the flange as wide as the web the section becomes a rectangle of four points; h1 and h2,
  // still 500 and 300, no longer matter.
  d.bb = 400;
  EXPECT_EQ(V_qelAppFBeam::GetSectionOutline(d).size(), 4u);
}

TEST_F(FootingBeamEntities, BeamVolumesStraightArcAndAtASharedNode) {
  // Two perpendicular 400 × 1000 beams at one node: each keeps its whole length (the overlap at
  // the node is not subtracted): 6 m × 0.4 m² = 2.4 m³.
  const w3nUniqueID o = Node(0, 0);
  const w3nUniqueID def = FBeamDef(400, 1000, 400);
  V_qelAppFBeam* x = Beam(Grid(o, Node(6000, 0)), def);
  V_qelAppFBeam* y = Beam(Grid(o, Node(0, 6000)), def, 200);
  EXPECT_NEAR(x->GetDefArea(), 2.4, 1e-12);
  EXPECT_NEAR(y->GetDefArea(), 2.4, 1e-12);
  // Quarter arc of radius 6000 about the centre node, ec 200: π/2 × 6.2 × 0.4.
  V_qelAppFBeam* arc = Beam(Grid(Node(16000, 0), Node(10000, 6000), Node(10000, 0)), def, 200);
  // On an arc ec adds to the radius, so the length is π/2 × 6.2 = 9.74 m and the volume about 3.9
  // m³.
  EXPECT_NEAR(arc->GetDefArea(), kPi / 2 * 6.2 * 0.4, 1e-9);
  // Its pick outline: chords of the arcs at 6200 ± 200 in three 30° steps (2π/10 at most); at 45°
  // the outer chord lies at 6400 cos 15° = 6182, the inner at 6000 cos 15° = 5796.
  EXPECT_EQ(arc->IsPointInside({10000 + 6150 * std::cos(kPi / 4), 6150 * std::sin(kPi / 4)}, 0.001), 1);
  // 6190 lies within the true outer arc of 6400 but beyond its chord at 6182, so the point is
  // missed; 6150 before it lies inside the chord.
  EXPECT_EQ(arc->IsPointInside({10000 + 6190 * std::cos(kPi / 4), 6190 * std::sin(kPi / 4)}, 0.001), 0);
  EXPECT_EQ(arc->IsPointInside({10000 + 6500 * std::cos(kPi / 4), 6500 * std::sin(kPi / 4)}, 0.001), 0);
  // Inverted T: (1500 + 400) / 2 × 0.2 + 1.5 × 0.3 + 0.4 × 0.5 = 0.84 m², × 6 m.
  V_qelAppFBeam* t = Beam(Grid(Node(0, 20000), Node(6000, 20000)), FBeamDef(400, 1000, 1500, 500, 300));
  EXPECT_NEAR(t->GetDefArea(), 0.84 * 6, 1e-12);
}

TEST_F(FootingBeamEntities, BeamBottomFromTheHigherEndNode) {
  V_qelAppFBeam* beam = Beam(Grid(Node(0, 0, 0), Node(6000, 0, 300)), FBeamDef(400, 1000, 400));
  beam->rec.dBotElevat = -1.5;
  beam->CalcuZRange();
  double top = 0, bottom = 0;
  beam->GetZRange(top, bottom);
  // The end nodes lie at 0 and 300, and the higher counts: 300 - 1500 = -1200. The top is 1000
  // above it.
  EXPECT_DOUBLE_EQ(bottom, -1200.0);
  EXPECT_DOUBLE_EQ(top, -200.0);
  beam->rec.isBGAbs = 3;  // the value is the absolute top
  beam->CalcuZRange();
  beam->GetZRange(top, bottom);
  // The top is now -1500 whatever the nodes' heights, and the bottom lies 1000 lower. The base
  // elevation is 0 in this mode, not the higher node's 300.
  EXPECT_DOUBLE_EQ(bottom, -2500.0);
  EXPECT_DOUBLE_EQ(beam->GetBaseElevation(), 0.0);
}

TEST_F(FootingBeamEntities, BeamTipLabelAndErase) {
  V_qelAppNet* grid = Grid(Node(0, 0), Node(6000, 0));
  V_qelAppFBeam* beam = Beam(grid, FBeamDef(400, 1000, 1500, 500, 300), 50);
  beam->rec.dBotElevat = -2.0;
  CString tip;
  beam->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"地基梁 类型:1 编号:1 \n梁宽:400 梁高:1000 \n偏轴距:50 底标高（相）:-2.00 ");
  CString label;
  beam->GetLabelText(label);
  // The flange width follows the comma after web width and height.
  EXPECT_EQ(std::wstring(label.GetString()), L"400×1000,1500");
  // Checks that the link was there, so that the check after Erase proves its removal.
  ASSERT_TRUE(Holds(grid->links, beam->Getid()));
  beam->Erase();
  EXPECT_FALSE(Holds(grid->links, beam->Getid()));
}

TEST_F(FootingBeamEntities, BeamPanelAndTheWallOnItsGridLine) {
  V_qelAppNet* grid = Grid(Node(0, 0), Node(6000, 0));
  auto* wall = new V_qelAppWall;
  wall->rec.ez = -100;
  // The wall is linked to the grid line, and that is how the beam on the same line reaches it when
  // its level changes.
  grid->AddLinkedId(Db()->AddBlock(wall));
  V_qelAppFBeam* beam = Beam(grid, FBeamDef(400, 1000, 400), 50);
  // The value 99999 makes the row show the global 160, as it does for a footing.
  beam->rec.fk = 99999;
  g_JcPara.fk = 160;
  using V = std::vector<int>;
  EXPECT_EQ(Ids(*beam), (V{-1, 10007, 10005, -1, 18202, 18200, 18201, 18204, 18205, -1, 10200}));
  EXPECT_EQ(Value(*beam, 10005, 3), 50);
  EXPECT_DOUBLE_EQ(Value(*beam, 18202), 160);
  // Bottom -1.5 m on nodes at 0: top -500; the wall reaches from 0 down to it, less its offset:
  // 0 - (-500) + (-100) = 400.
  EXPECT_EQ(Change(*beam, 10007, -1.5), 1);
  EXPECT_DOUBLE_EQ(wall->rec.hgh, 400.0);
  // The offset is stored as a whole number, so 120.4 typed in the panel becomes 120.
  EXPECT_EQ(Change(*beam, 10005, 120.4), 1);
  EXPECT_EQ(beam->rec.ec, 120);
}

TEST_F(FootingBeamEntities, TieBeamPanel) {
  V_qelAppLL* tie = Tie(Grid(Node(0, 0), Node(6000, 0)), 400, 600, 80);
  using V = std::vector<int>;
  EXPECT_EQ(Ids(*tie), (V{-1, 10007, 10005, 18501, 18502, -1, 10200}));
  // In this mode the elevation row 10007 is left out; the offset and the two rows 18501 and 18502
  // stay.
  tie->rec.isBGAbs = 3;
  EXPECT_EQ(Ids(*tie), (V{-1, 10005, 18501, 18502, -1, 10200}));
  EXPECT_EQ(Change(*tie, 18501, 4.5), 1);
  EXPECT_EQ(Change(*tie, 18502, 2.0), 1);
  EXPECT_DOUBLE_EQ(Value(*tie, 18501), 4.5);
  EXPECT_DOUBLE_EQ(Value(*tie, 18502), 2.0);
  EXPECT_EQ(Value(*tie, 10005, 3), 80);
  VexPropertyItemData v;
  // A tie beam has no soil rows, so asking for 18202 returns 0.
  EXPECT_EQ(tie->GetPropertyValue(18202, v), 0);
}

TEST_F(FootingBeamEntities, HaunchesReplaceTheirEndAndTravelAsText) {
  const w3nUniqueID a = Node(0, 0), b = Node(6000, 0);
  V_qelAppFBeam* beam = Beam(Grid(a, b), FBeamDef(400, 1000, 400));
  // The node in the record is given as 0 and filled in from the point: (5000, 100) lies nearer the
  // end node than the start node, so the haunch goes to b.
  beam->SetHaunchAtPoint({5000, 100}, {0, 0, 1000, 300, 0, 0, 0, 0});
  ASSERT_EQ(beam->haunches.size(), 1u);
  EXPECT_EQ(beam->haunches[0].node, b.GetHandle());
  // Nearer the end node again: replaced, not added.
  beam->SetHaunchAtPoint({4000, 0}, {0, 1, 800, 200, 100, 800, 200, 100});
  ASSERT_EQ(beam->haunches.size(), 1u);
  EXPECT_EQ(beam->haunches[0].dir, 1);
  // This point is nearer the start node, which has no haunch yet, so a second one is added behind
  // the first.
  beam->SetHaunchAtPoint({100, 0}, {0, 0, 500, 250, 0, 0, 0, 0});
  ASSERT_EQ(beam->haunches.size(), 2u);
  // The text keeps the order of the haunches, the node handles and all six sizes; other needs
  // neither a grid line nor a definition to read it.
  const CString text = beam->GetHaunchText();
  V_qelAppFBeam other;
  other.SetHaunchesFromText(text);
  ASSERT_EQ(other.haunches.size(), 2u);
  EXPECT_EQ(other.haunches[1].node, a.GetHandle());
  EXPECT_EQ(other.haunches[1].sizes[0], 500);
  EXPECT_EQ(other.haunches[0].sizes[5], 100);
  // Removal picks the end in the same way: 5900 is nearer b, so the haunch at a remains.
  beam->RemoveHaunchAtPoint({5900, 0});
  ASSERT_EQ(beam->haunches.size(), 1u);
  EXPECT_EQ(beam->haunches[0].node, a.GetHandle());
  // An inverted-T beam takes no haunch.
  V_qelAppFBeam* t = Beam(Grid(Node(0, 9000), Node(6000, 9000)), FBeamDef(400, 1000, 1500, 500, 300));
  t->SetHaunchAtPoint({0, 9000}, {0, 0, 500, 250, 0, 0, 0, 0});
  EXPECT_TRUE(t->haunches.empty());
}

TEST_F(FootingBeamEntities, HaunchesDrawnOnStraightRectangularBeamsOnly) {
  // 400 × 1000, bottom -1.5 on nodes at z 0: top -500. A vertical haunch 1000 long rising 300 at
  // the column end and 0 at its far end; a horizontal one at the other end, 800 long, widening
  // side 1 by 200 → 100 and side 2 by 150 → 0.
  const w3nUniqueID a = Node(0, 0), b = Node(6000, 0);
  V_qelAppFBeam* beam = Beam(Grid(a, b), FBeamDef(400, 1000, 400));
  beam->rec.dBotElevat = -1.5;
  // SetHaunch takes the end as a node handle, where SetHaunchAtPoint works it out from a point.
  beam->SetHaunch({static_cast<int>(a.GetHandle()), 0, 1000, 300, 0, 0, 0, 0});
  beam->SetHaunch({static_cast<int>(b.GetHandle()), 1, 800, 200, 100, 800, 150, 0});
  beam->Update();
  // One part for the beam, one for the vertical haunch and one for each side of the horizontal
  // haunch.
  ASSERT_EQ(beam->GetPartCount(), 4);
  // The vertical haunch keeps the beam's width, ±200, and stands on its top, from -500 up by 300
  // to -200.
  ExpectBox(Box(*beam, 1), 0, -200, -500, 1000, 200, -200);
  ExpectBox(Box(*beam, 2), 5200, 200, -1500, 6000, 400, -500);   // side 1: left of the beam
  // Side 2 starts at the beam's right face, y -200, and widens by 150 to -350. Like side 1 it has
  // the full height of the beam, from -1500 to -500.
  ExpectBox(Box(*beam, 3), 5200, -350, -1500, 6000, -200, -500);  // side 2
  EXPECT_DOUBLE_EQ(beam->rec.dTopElevat, -500.0);
  // The same haunches on an arc beam are kept but not drawn.
  V_qelAppFBeam* arc = Beam(Grid(Node(16000, 0), Node(10000, 6000), Node(10000, 0)), FBeamDef(400, 1000, 400));
  arc->haunches = beam->haunches;
  arc->Update();
  EXPECT_EQ(arc->GetPartCount(), 1);
  EXPECT_EQ(arc->haunches.size(), 2u);
  // Revolved from 0 to 90° at radius 6000 ± 200: x from 10000 to 16200, y from 0 to 6200.
  ExpectBox(Box(*arc, 0), 10000, 0, 0, 16200, 6200, 1000);
}

TEST_F(FootingBeamEntities, DrawingFilesBeforeVersion10020HoldNoHaunches) {
  V_qelAppFBeam* beam = Beam(Grid(Node(0, 0), Node(6000, 0)), FBeamDef(400, 1000, 400));
  beam->SetHaunch({7, 0, 500, 250, 0, 0, 0, 0});
  const std::uint32_t version = g_nDataVersion;
  for (std::uint32_t read : {10020u, 10019u}) {
    w3nSerializeMemory out(true);
    beam->Serialize(&out);
    out.SetToRead();
    V_qelAppFBeam copy;
    // Both rounds write with the current version, and the global is changed for the reading alone.
    // It is put back before the check, so the next round writes the same data again.
    g_nDataVersion = read;
    copy.Serialize(&out);
    g_nDataVersion = version;
    EXPECT_EQ(copy.haunches.size(), read >= 10020 ? 1u : 0u) << read;
  }
}

TEST_F(FootingBeamEntities, SectionChangesReuseEqualDefinitionsAndCancelKeepsThem) {
  struct Case {
    v_AppEntityBase* member;
    int kind;
    const wchar_t* changed;   // one size changed: a new definition
    const wchar_t* restored;  // back to the first: the first definition again
  };
  V_qelAppDJ* footing = Footing(Node(0, 0), ConeDef());
  V_qelAppFBeam* beam = Beam(Grid(Node(0, 9000), Node(6000, 9000)), FBeamDef(400, 1000, 400));
  V_qelAppLL* tie = Tie(Grid(Node(0, 20000), Node(6000, 20000)), 400, 600);
  // The three member types keep idDef in records of their own, so the base pointer has to be cast
  // to the right type first.
  auto defId = [](v_AppEntityBase* m) {
    if (auto* f = dynamic_cast<V_qelAppDJ*>(m)) return f->rec.idDef;
    if (auto* b = dynamic_cast<V_qelAppFBeam*>(m)) return b->rec.idDef;
    return dynamic_cast<V_qelAppLL*>(m)->rec.idDef;
  };
  for (const Case& c : {Case{footing, kKindDJ, L"-1.第一阶.长S(mm)=2600 IDOK", L"-1.第一阶.长S(mm)=2400 IDOK"},
                        Case{beam, kKindFBeam, L"1181=500 IDOK", L"1181=400 IDOK"},
                        Case{tie, kKindLL, L"3002=700 IDOK", L"3002=600 IDOK"}}) {
    const w3nUniqueID first = defId(c.member);
    headless::PushAnswer(headless::Kind::Dialog, c.changed);
    VexPropertyItemData button;
    // Row 10200 opens the section dialog, which takes the answer queued just before. The value
    // passed along is left at its defaults.
    ASSERT_EQ(c.member->ChangePropertyValue(10200, button), 1);
    EXPECT_NE(defId(c.member), first) << c.kind;
    EXPECT_EQ(GetDefinitionGroup(c.kind)->GetCount(), 2) << c.kind;
    headless::PushAnswer(headless::Kind::Dialog, c.restored);
    // Refresh opens the same dialog, so an answer has to be waiting for each call.
    c.member->Refresh();
    EXPECT_EQ(defId(c.member), first) << c.kind;
    headless::PushAnswer(headless::Kind::Dialog, L"IDCANCEL");
    c.member->Refresh();
    EXPECT_EQ(defId(c.member), first) << c.kind;
    EXPECT_EQ(GetDefinitionGroup(c.kind)->GetCount(), 2) << c.kind;
  }
  // The first definition still has 2400 and the second 2600: a changed section adds a definition
  // and does not rewrite the one that other members may share.
  EXPECT_EQ(footing->GetDefDJ()->s[0], 2400);
  EXPECT_EQ(dynamic_cast<const V_ClsData_Def_DJ*>(BlockAs<V_ClsData_Def_DJ>((*GetDefinitionGroup(kKindDJ))[1]))->s[0], 2600);
}

// ---- tie beams ----

TEST_F(FootingBeamEntities, TieBeamBottomIsRelativeToItsStartNode) {
  // isBGAbs 0, dBotElevat -1.0 m, start node at z 200: bottom -800, top -800 + 600.
  V_qelAppLL* tie = Tie(Grid(Node(0, 0, 200), Node(6000, 0, 0)), 400, 600);
  tie->rec.dBotElevat = -1.0;
  tie->CalcuZRange();
  double top = 0, bottom = 0;
  tie->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(bottom, -800.0);
  EXPECT_DOUBLE_EQ(top, -200.0);
  tie->Update();
  tie->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(bottom, -800.0);
  ASSERT_EQ(tie->GetPartCount(), 1);
  // The beam is drawn level from the start node's height, -800 to -200 over the whole length,
  // although the end node lies 200 lower.
  ExpectBox(Box(*tie, 0), 0, -200, -800, 6000, 200, -200);
  // A changed elevation moves nothing until the tie beam is drawn again.
  tie->rec.dBotElevat = -2.0;
  ExpectBox(Box(*tie, 0), 0, -200, -800, 6000, 200, -200);
  // The point lies on the tie beam's axis in plan and still gives 0: a tie beam is not picked
  // through this call.
  EXPECT_EQ(tie->IsPointInside({3000, 0}, 1.0), 0);
}

TEST_F(FootingBeamEntities, TieBeamVolumeAndLabelOnTheChord) {
  // Straight: 6 m × 0.4 × 0.6 = 1.44 m³ whatever ec.
  V_qelAppLL* tie = Tie(Grid(Node(0, 0), Node(6000, 0)), 400, 600, 300);
  EXPECT_NEAR(tie->GetDefArea(), 1.44, 1e-12);
  w3nPoint3d at;
  double angle = 1;
  tie->GetLabelPosition(at, angle, 1);
  EXPECT_NEAR(at.x, 3000.0, 1e-9);
  // The label stands on the right edge: the axis at 300 less half the width of 400.
  EXPECT_NEAR(at.y, 300.0 - 200.0, 1e-9);
  EXPECT_NEAR(angle, 0.0, 1e-12);
  // Quarter arc of radius 6000: the chord 6000√2, not the arc.
  V_qelAppLL* arc = Tie(Grid(Node(16000, 0), Node(10000, 6000), Node(10000, 0)), 400, 600);
  // The chord is 8.485 m long, times 0.24 m² about 2.04 m³; along the arc it would be 9.42 m.
  EXPECT_NEAR(arc->GetDefArea(), 6.0 * std::sqrt(2.0) * 0.4 * 0.6, 1e-9);
  CString tip;
  tie->rec.dBotElevat = -1.2;
  tie->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"拉梁 类型:1 编号:1 \n宽:400 高:600  \n偏轴距:300 底标高（相）:-1.20");
  CString label;
  tie->GetLabelText(label);
  EXPECT_EQ(std::wstring(label.GetString()), L"400×600");
}

TEST_F(FootingBeamEntities, ErasingATieBeamLeavesItsGridLineAndBothNodes) {
  const w3nUniqueID a = Node(0, 0), b = Node(6000, 0);
  V_qelAppNet* grid = Grid(a, b);
  V_qelAppLL* tie = Tie(grid, 400, 600);
  // Tie set three links, one on the grid line and one on each end node, and Erase has to clear all
  // of them.
  tie->Erase();
  EXPECT_FALSE(Holds(grid->links, tie->Getid()));
  EXPECT_FALSE(Holds(BlockAs<V_qelAppNode>(a)->links, tie->Getid()));
  EXPECT_FALSE(Holds(BlockAs<V_qelAppNode>(b)->links, tie->Getid()));
}

TEST_F(FootingBeamEntities, TieBeamCopiesThroughTheMemoryStream) {
  V_qelAppLL* tie = Tie(Grid(Node(0, 0), Node(6000, 0)), 400, 600, 120);
  tie->rec.fMD = 5.5;
  tie->rec.SetEndHinged(true);
  V_qelAppLL copy;
  // Copies by writing the source to a memory stream and reading it back, so a field left out of
  // Serialize would be missing from the copy. The grid line is kept as an id, and both beams name
  // the same one.
  copy.AssignBySerialize(*tie);
  EXPECT_EQ(copy.rec.ec, 120);
  EXPECT_DOUBLE_EQ(copy.rec.fMD, 5.5);
  EXPECT_TRUE(copy.rec.IsEndHinged());
  EXPECT_EQ(copy.rec.idGrid, tie->rec.idGrid);
}

}  // namespace footing_beam_entities_test

namespace footing_beam_entities_test {

// The vertical haunch of the beam above with a 600 × 600 column on its node starts at the column's
// face: 300 along the beam, so x 300 to 1300.
TEST_F(FootingBeamEntities, HaunchStartsAtTheColumnFace) {
  const w3nUniqueID a = Node(0, 0), b = Node(6000, 0);
  auto* section = new V_ClsData_Def_Column;
  section->k = 1, section->b = 600, section->h = 600;
  auto* column = new V_qelAppColumn;
  column->rec.idNode = a;
  column->rec.idDef = GetDefinitionGroup(kKindColumn, true)->Append(Db()->AddBlock(section));
  // The column is found through the node's link, so both steps are needed: adding it to its member
  // group and linking the id that comes back.
  BlockAs<V_qelAppNode>(a)->AddLinkedId(GetMemberGroup(kKindPier, true)->Append(Db()->AddBlock(column)));
  V_qelAppFBeam* beam = Beam(Grid(a, b), FBeamDef(400, 1000, 400));
  beam->rec.dBotElevat = -1.5;
  beam->SetHaunch({static_cast<int>(a.GetHandle()), 0, 1000, 300, 0, 0, 0, 0});
  beam->Update();
  ASSERT_EQ(beam->GetPartCount(), 2);
  // Half of the column's 600 shifts the whole haunch from x 0 to 300. Its length of 1000 and its
  // rise from -500 to -200 stay as they are without a column.
  ExpectBox(Box(*beam, 1), 300, -200, -500, 1300, 200, -200);
}

}  // namespace footing_beam_entities_test
