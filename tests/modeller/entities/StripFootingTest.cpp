// Strip footings as entities: the section by kind (steps, ring beam, rubble), its elevations by
// mode, the sweep along straight and arc grid lines, the walls seated on its top, the property
// panel with the global soil values, the hit test, label, tip, volume and erasing.
#include <gtest/gtest.h>

#include "dlg/V_Dlg_DefTJ.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "data/CalParaRecords.h"
#include "entities/FoundationEntities.h"
#include "data/MemberGroups.h"
#include "data/MemberLabels.h"
#include "data/V_ClsData_Def_TJ.h"
#include "entities/FoundationServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppTJ.h"
#include "graphics/DrawingDatabase.h"
#include "shell/VolumeLabels.h"
#include "w3n/w3nDbText.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nSerializeFilter.h"
#include "winapi/Headless.h"

namespace strip_footing_test {

constexpr double kPi = std::numbers::pi;

class StripFooting : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    ResetGlobalParameters();
    ResetLabelSwitches();
  }
  static w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }
  static V_qelAppNode* Node(double x, double y, double z = 0.0) {
    auto* node = new V_qelAppNode;
    node->rec = {x, y, z};
    w3nUniqueID id;
    AddEntityByKind(1, node, id, 1);
    return node;
  }
  // A grid line between two nodes; with a centre node an arc about it.
  static V_qelAppNet* Grid(V_qelAppNode* a, V_qelAppNode* b, V_qelAppNode* centre = nullptr) {
    auto* grid = new V_qelAppNet;
    grid->rec.idStart = a->Getid();
    grid->rec.idEnd = b->Getid();
    if (centre != nullptr) grid->rec.idGridNode = centre->Getid();
    w3nUniqueID id;
    AddEntityByKind(2, grid, id, 1);
    a->AddLinkedId(id);
    b->AddLinkedId(id);
    return grid;
  }
  static V_qelAppWall* Wall(V_qelAppNet* grid, int ez, int kind = 256) {
    auto* wall = new V_qelAppWall(kind);
    wall->rec.idGrid = grid->Getid();
    wall->rec.ez = ez;
    const w3nUniqueID id = GetMemberGroup(kind, true)->Append(Db()->AddBlock(wall));
    grid->AddLinkedId(id);
    return wall;
  }
  // A plain-concrete strip 2000 × 200 under a 250 wall: brick steps 60/60 from 133 inside its edges.
  static V_ClsData_Def_TJ* Def(int kind = 1) {
    auto* def = new V_ClsData_Def_TJ;
    def->kind = kind;
    GetDefinitionGroup(4096, true)->Append(Db()->AddBlock(def));
    return def;
  }
  static V_qelAppTJ* Strip(V_qelAppNet* grid, V_ClsData_Def_TJ* def, double elevation = -1.5, int mode = 1,
                           int offAxis = 0) {
    auto* strip = new V_qelAppTJ;
    strip->rec.idDef = def->Getid();
    strip->rec.idGrid = grid->Getid();
    strip->rec.idStart = grid->rec.idStart;
    strip->rec.idEnd = grid->rec.idEnd;
    strip->rec.dBotElevat = elevation;
    strip->rec.isBGAbs = mode;
    strip->rec.ec = offAxis;
    strip->rec.padd = strip->rec.fk = strip->rec.amb = strip->rec.amd = strip->rec.fk_dd = strip->rec.hsoil_dd =
        99999.0;
    w3nUniqueID id;
    AddEntityByKind(4096, strip, id, 1);
    grid->AddLinkedId(id);
    return strip;
  }
  static V_qelAppNet* Line6m(double z = 0.0) { return Grid(Node(0, 0, z), Node(6000, 0, z)); }
  static w3nDbBoundBox Box(const V_qelAppTJ& strip, int part) {
    w3nDbBoundBox box;
    EXPECT_TRUE(strip.GetPart(part) != nullptr && strip.GetPart(part)->GetBoundBox(box));
    return box;
  }
  static double Value(const V_qelAppTJ& strip, long id) {
    VexPropertyItemData v;
    EXPECT_EQ(strip.GetPropertyValue(id, v), 1) << id;
    return v.value;
  }
  static void Type(V_qelAppTJ& strip, long id, double value) {
    VexPropertyItemData v;
    v.type = 5;
    v.value = value;
    EXPECT_EQ(strip.ChangePropertyValue(id, v), 1) << id;
  }
};

// Kind 1, b 2000, h 200, overhang 133: brick steps from x = ±867 towards the wall faces ±125 in
// projections of 60: 13 positions (867 − 12 × 60 = 147 > 125), courses 120, 60, ... = 7 × 120 +
// 6 × 60 = 1200 above the body; top 200 + 1200 = 1400 above the bottom at −1500.
TEST_F(StripFooting, PlainConcreteStripIsItsBodyUnderBrickSteps) {
  V_qelAppTJ* strip = Strip(Line6m(), Def(1));
  double top = 0, bottom = 0;
  strip->GetTopAndBottom(top, bottom);
  EXPECT_DOUBLE_EQ(bottom, -1500.0);
  EXPECT_DOUBLE_EQ(top, -100.0);
  EXPECT_DOUBLE_EQ(strip->GetDefHeight(), 1400.0);
  ASSERT_EQ(strip->GetPartCount(), 2);  // body, then steps
  const w3nDbMeshPart* body = strip->GetPart(0);
  EXPECT_EQ(body->layer.GetSave(), 4099);
  EXPECT_EQ(strip->GetPart(1)->layer.GetSave(), 4097);
  const w3nDbBoundBox b = Box(*strip, 0);
  EXPECT_NEAR(b.minX, 0, 1e-9);
  EXPECT_NEAR(b.maxX, 6000, 1e-9);
  EXPECT_NEAR(b.minY, -1000, 1e-9);
  EXPECT_NEAR(b.maxY, 1000, 1e-9);
  EXPECT_NEAR(b.minZ, -1500, 1e-9);
  EXPECT_NEAR(b.maxZ, -1300, 1e-9);
  const w3nDbBoundBox s = Box(*strip, 1);
  EXPECT_NEAR(s.maxY, 867, 1e-9);
  EXPECT_NEAR(s.maxZ, -100, 1e-9);
  EXPECT_NEAR(strip->GetDefArea(), 0.4 * 6.0, 1e-12);  // 2.0 × 0.2 m² over 6 m
}

// A strip moved down behind the drawing (bottom −2.0 m): the refresh draws it again and its range
// follows, body −2000 to −1800 and steps up to −2000 + 1400 = −600; the wall on its grid line
// (ez −100, nodes at 0) then reaches 0 + 600 − 100 = 500 mm.
TEST_F(StripFooting, RefreshDrawsStripsAgainAndWallsReachTheirNewTop) {
  V_qelAppNet* grid = Line6m();
  V_qelAppTJ* strip = Strip(grid, Def(1));
  V_qelAppWall* wall = Wall(grid, -100);
  strip->rec.dBotElevat = -2.0;
  double top = 0, bottom = 0;
  RefreshBeamAndStripEntities(0);
  EXPECT_NEAR(Box(*strip, 0).minZ, -2000, 1e-9);
  RefreshBeamAndStripEntities(1);
  strip->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(bottom, -2000.0);
  EXPECT_DOUBLE_EQ(top, -600.0);
  UpdateLinkedMembersOfGroup();
  EXPECT_DOUBLE_EQ(wall->rec.hgh, 500.0);
}

// The wall axis stands at the off-axis distance from the grid line (left of it), the footing's
// centre line ec further; the volume follows the centre line.
TEST_F(StripFooting, OffAxisDistanceAndEccentricityMoveTheBodySideways) {
  V_ClsData_Def_TJ* def = Def(1);
  def->ec = 1500;  // beyond b/2: limited to 1000 and kept in the definition
  V_qelAppTJ* strip = Strip(Line6m(), def, -1.5, 1, 300);
  EXPECT_EQ(def->ec, 1000);
  const w3nDbBoundBox b = Box(*strip, 0);
  EXPECT_NEAR(b.minY, 300, 1e-9);
  EXPECT_NEAR(b.maxY, 2300, 1e-9);
  const w3nDbBoundBox s = Box(*strip, 1);
  EXPECT_NEAR(s.maxY, 300 + 1000 + 867, 1e-9);
  def->ec = -400;
  strip->OpenforWrite(true, false);
  strip->Close();
  EXPECT_NEAR(Box(*strip, 0).minY, 300 - 400 - 1000, 1e-9);
}

// Bottom elevations by mode with E = −1500, the higher node at 500 (a column on it 200 lower:
// 300) and HAll 1700.
TEST_F(StripFooting, BottomFollowsTheElevationMode) {
  struct Case {
    int mode;
    double bottom;
  };
  const Case cases[] = {{0, -1500 + 300}, {1, -1500}, {2, -1500 + 300 - 1700}, {3, -1500 - 1700}, {5, 0}};
  for (const Case& c : cases) {
    Clean();
    V_qelAppNode* a = Node(0, 0, 500);
    V_qelAppNode* b = Node(6000, 0, 100);
    auto* column = new V_qelAppColumn;
    column->rec.ez = -200;
    a->AddLinkedId(GetMemberGroup(8192, true)->Append(Db()->AddBlock(column)));
    V_qelAppTJ* strip = Strip(Grid(a, b), Def(1), -1.5, c.mode);
    double top = 0, bottom = 0;
    strip->GetTopAndBottom(top, bottom);
    EXPECT_DOUBLE_EQ(bottom, c.bottom) << c.mode;
    EXPECT_DOUBLE_EQ(top - bottom, 1400.0) << c.mode;
    std::vector<VexPropertyItemInfo> rows;
    strip->GetPropertiesArray(rows);
    int elevationRows = 0;
    for (const VexPropertyItemInfo& r : rows) elevationRows += r.id == 10007;
    EXPECT_EQ(elevationRows, c.mode == 0 || c.mode == 1 ? 1 : 0) << c.mode;
  }
}

TEST_F(StripFooting, KindSevenDrawsNothingAndKeepsItsElevations) {
  V_ClsData_Def_TJ* def = Def(1);
  V_qelAppTJ* strip = Strip(Line6m(), def);
  def->kind = 7;
  strip->rec.dBotElevat = -3.0;
  strip->OpenforWrite(true, false);
  strip->Close();
  EXPECT_EQ(strip->GetPartCount(), 0);
  double top = 0, bottom = 0;
  strip->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(top, -100.0);
  EXPECT_DOUBLE_EQ(bottom, -1500.0);
  EXPECT_DOUBLE_EQ(strip->GetDefHeight(), 1400.0);
  EXPECT_EQ(strip->GetDefArea(), 0.0);
}

// Ring-beam kind 3 (b 2000, h 200, ends 200, beam 400 × 800 under a 250 wall): the slab with the
// beam standing in its middle; its top is the beam's, 800 above the bottom.
TEST_F(StripFooting, RingBeamStripTopIsTheBeamsTop) {
  V_qelAppTJ* strip = Strip(Line6m(), Def(3));
  ASSERT_EQ(strip->GetPartCount(), 1);
  EXPECT_DOUBLE_EQ(strip->GetDefHeight(), 800.0);
  const w3nDbBoundBox b = Box(*strip, 0);
  EXPECT_NEAR(b.maxZ, -1500 + 800, 1e-9);
  EXPECT_NEAR(b.minY, -1000, 1e-9);
  // Slab 2000 × 200 and the beam ±200 (the larger of WLb/2 and 125 + 50) up to 800.
  EXPECT_NEAR(strip->GetDefArea(), (2000.0 * 200 + 400.0 * 600) / 1e6 * 6.0, 1e-12);
}

// Reinforced kind 2 under a 250 wall with 60 steps: brick foot 60 (4 × 60 = 240 ≤ 250 < 240 + 120),
// spread (2 × 60 + 250) / 2 = 185; steps at −185 and −125: courses 120 + 60 above h = 200.
TEST_F(StripFooting, ReinforcedStripStepsStandOnItsSlopedSlab) {
  V_ClsData_Def_TJ* def = Def(2);
  V_qelAppTJ* strip = Strip(Line6m(), def);
  ASSERT_EQ(strip->GetPartCount(), 2);  // steps, then slab
  EXPECT_EQ(strip->GetPart(0)->layer.GetSave(), 4097);
  EXPECT_EQ(strip->GetPart(1)->layer.GetSave(), 4099);
  EXPECT_DOUBLE_EQ(strip->GetDefHeight(), 380.0);
  const w3nDbBoundBox steps = Box(*strip, 0);
  EXPECT_NEAR(steps.maxY, 185, 1e-9);
  EXPECT_NEAR(steps.minZ, -1500 + 200, 1e-9);
  EXPECT_NEAR(Box(*strip, 1).maxZ, -1500 + 200, 1e-9);
  EXPECT_NEAR(strip->GetDefArea(), 2.0 * 0.2 * 6.0, 1e-12);  // the flat slab's concrete
  // Without a wall or step sizes the steps close on themselves: only the slab is a solid. Sloped
  // from h 500 in the middle down to 0 at both edges, 50 beside the steps' foot: a trapezoid of
  // (2000 + 100) / 2 × 500 = 0.525 m².
  def->bw1 = def->b1 = def->h1 = 0;
  def->h = 500;
  def->HEndL = def->HEndR = 0;
  strip->OpenforWrite(true, false);
  strip->Close();
  ASSERT_EQ(strip->GetPartCount(), 1);
  EXPECT_EQ(strip->GetPart(0)->layer.GetSave(), 4099);
  EXPECT_NEAR(strip->GetDefArea(), 0.525 * 6.0, 1e-12);
}

// Rubble kinds: too narrow for a step or the wall draws nothing and keeps the top; kind 6 with
// HAll − h within 1 mm of the rise (150) gets one step ending at h + 150.
TEST_F(StripFooting, RubbleStripsTooNarrowDrawNothingAndOneStepRubbleEndsAtItsRise) {
  V_ClsData_Def_TJ* def = Def(1);
  V_qelAppTJ* strip = Strip(Line6m(), def);
  def->kind = 4;
  def->b = 200;  // narrower than the 250 wall
  strip->rec.dBotElevat = -2.0;
  strip->OpenforWrite(true, false);
  strip->Close();
  EXPECT_EQ(strip->GetPartCount(), 0);
  double top = 0, bottom = 0;
  strip->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(bottom, -2000.0);  // the bottom still follows the elevation
  EXPECT_DOUBLE_EQ(top, -100.0);      // the top stays

  def->kind = 6;
  def->b = 2000;
  def->h = 300;
  def->b1 = 60;   // run 100
  def->h1 = 60;   // rise 150
  def->HAll = 450;  // 450 − 300 − 150 = 0: one step
  def->HEndR = 300;
  strip->OpenforWrite(true, false);
  strip->Close();
  ASSERT_EQ(strip->GetPartCount(), 2);  // rubble, then base
  EXPECT_EQ(strip->GetPart(0)->layer.GetSave(), 4098);
  EXPECT_EQ(strip->GetPart(1)->layer.GetSave(), 4099);
  strip->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(top, -2000.0 + 450);
  // Top width the larger of the wall and BTop6 (1000): ±500 about the wall axis.
  EXPECT_NEAR(strip->GetDefArea(), 2.0 * 0.3 * 6.0, 1e-12);  // the concrete base b × HEndR only
  const w3nDbBoundBox r = Box(*strip, 0);
  EXPECT_NEAR(r.minY, -500, 1e-9);
  EXPECT_NEAR(r.maxY, 500, 1e-9);
  EXPECT_NEAR(r.minZ, -2000 + 300, 1e-9);

  def->HAll = 700;  // 700 − 300 − 150 = 250: two steps up to HAll, the lower one 100 wider
  strip->OpenforWrite(true, false);
  strip->Close();
  strip->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(top, -2000.0 + 700);
  EXPECT_NEAR(Box(*strip, 0).maxY, 600, 1e-9);
}

// An arc grid line about (0, 0) from (5000, 0) to (0, 5000): the strip is revolved at radius
// 5000 + 300; its volume 0.4 m² × 5.3 m × π/2.
TEST_F(StripFooting, StripOnAnArcGridLineIsRevolvedAtItsRadius) {
  V_qelAppNode* centre = Node(0, 0);
  V_qelAppTJ* strip = Strip(Grid(Node(5000, 0), Node(0, 5000), centre), Def(1), -1.5, 1, 300);
  ASSERT_EQ(strip->GetPartCount(), 2);
  const w3nDbBoundBox b = Box(*strip, 0);
  EXPECT_NEAR(b.maxX, 5300 + 1000, 1e-6);
  EXPECT_NEAR(b.maxY, 5300 + 1000, 1e-6);
  EXPECT_NEAR(b.minZ, -1500, 1e-9);
  EXPECT_NEAR(strip->GetDefArea(), 0.4 * 5.3 * kPi / 2, 1e-9);
}

TEST_F(StripFooting, BottomTypedInThePanelSeatsTheWallOfEachGridLine) {
  V_qelAppNode* a = Node(0, 0);
  V_qelAppNode* b = Node(6000, 0);
  V_qelAppNode* c = Node(6000, 6000);
  V_qelAppNet* first = Grid(a, b);
  V_qelAppNet* second = Grid(b, c);
  V_qelAppWall* w1 = Wall(first, 0);
  V_qelAppWall* w2 = Wall(second, -100);
  auto* column = new V_qelAppColumn;
  column->rec.ez = -50;
  c->AddLinkedId(GetMemberGroup(8192, true)->Append(Db()->AddBlock(column)));
  V_qelAppTJ* strip = Strip(first, Def(1));
  strip->furtherGrids.push_back(second->Getid());
  second->AddLinkedId(strip->Getid());
  Type(*strip, 10007, -2.0);  // top −2000 + 1400 = −600
  EXPECT_DOUBLE_EQ(strip->rec.dBotElevat, -2.0);
  EXPECT_DOUBLE_EQ(w1->rec.hgh, 0 + 600 + 0);     // node z − top + ez
  EXPECT_DOUBLE_EQ(w2->rec.hgh, 0 + 600 - 100);
  EXPECT_DOUBLE_EQ(column->rec.hgh, 0 + 600 - 50);  // the column on the further line's end node
  // Erased, it leaves both grid lines.
  strip->Erase();
  for (const V_qelAppNet* g : {first, second})
    for (const w3nUniqueID& id : g->links.GetLinkedIds()) EXPECT_NE(id, strip->Getid());
}

// Fill walls take their bottom from the strip too: alone on a grid line, and beside a wall.
TEST_F(StripFooting, BottomTypedInThePanelSeatsTheFillWallsOfItsGridLines) {
  V_qelAppNode* a = Node(0, 0);
  V_qelAppNode* b = Node(6000, 0);
  V_qelAppNode* c = Node(6000, 6000);
  V_qelAppNet* first = Grid(a, b);
  V_qelAppNet* second = Grid(b, c);
  V_qelAppWall* fill = Wall(first, -200, 512);
  V_qelAppWall* wall = Wall(second, 0);
  V_qelAppWall* besideWall = Wall(second, -100, 512);
  V_qelAppTJ* strip = Strip(first, Def(1));
  strip->furtherGrids.push_back(second->Getid());
  second->AddLinkedId(strip->Getid());
  Type(*strip, 10007, -2.0);  // top −600
  EXPECT_DOUBLE_EQ(fill->rec.hgh, 0 + 600 - 200);
  EXPECT_DOUBLE_EQ(wall->rec.hgh, 0 + 600 + 0);
  EXPECT_DOUBLE_EQ(besideWall->rec.hgh, 0 + 600 - 100);
}

TEST_F(StripFooting, PanelShowsTheGlobalSoilValuesUntilOwnOnesAreTyped) {
  V_qelAppTJ* strip = Strip(Line6m(), Def(1));
  g_JcPara.fk = 150;
  g_JcPara.amb = 0.3;
  g_JcPara.amd = 1.6;
  g_JcPara.fk_dd = 1.2;
  g_JcPara.Elev_InRoom = 0.45;
  EXPECT_DOUBLE_EQ(Value(*strip, 18202), 150);
  EXPECT_DOUBLE_EQ(Value(*strip, 18200), 0.3);
  EXPECT_DOUBLE_EQ(Value(*strip, 18201), 1.6);
  EXPECT_DOUBLE_EQ(Value(*strip, 18204), 1.2);
  EXPECT_DOUBLE_EQ(Value(*strip, 18205), 0.45);
  Type(*strip, 18202, 210);
  Type(*strip, 18205, 0.8);
  EXPECT_DOUBLE_EQ(Value(*strip, 18206), 210);
  EXPECT_DOUBLE_EQ(strip->rec.hsoil_dd, 0.8);
  Type(*strip, 18202, 99999);  // follows the global value again
  EXPECT_DOUBLE_EQ(Value(*strip, 18202), 150);
  Type(*strip, 10005, 120);
  EXPECT_EQ(strip->rec.ec, 120);
  EXPECT_DOUBLE_EQ(Value(*strip, 10005), 120);
  VexPropertyItemData kind;
  ASSERT_EQ(strip->GetPropertyValue(18301, kind), 1);
  EXPECT_EQ(kind.text, L"素混凝土基础");
  EXPECT_EQ(strip->GetPropertyValue(4711, kind), 0);
  EXPECT_EQ(strip->GetPropertyValue(18203, kind), 0);  // no added-pressure row
  EXPECT_EQ(strip->ChangePropertyValue(18301, kind), 0);

  // Soil rows by the bearing-capacity basis.
  struct Case {
    int basis;
    std::vector<int> ids;
  };
  const Case cases[] = {{2, {18206}},
                        {0, {18202, 18200, 18201, 18204, 18205}},
                        {1, {18202, 18200, 18201, 18204, 18205}},
                        {3, {18202, 18200, 18201, 18204, 18205}}};
  for (const Case& c : cases) {
    g_JcPara.istander = c.basis;
    std::vector<VexPropertyItemInfo> rows;
    strip->GetPropertiesArray(rows);
    std::vector<int> soil;
    for (const VexPropertyItemInfo& r : rows)
      if (r.id >= 18200 && r.id <= 18206) soil.push_back(r.id);
    EXPECT_EQ(soil, c.ids) << c.basis;
    EXPECT_EQ(rows.back().id, 10200);
    EXPECT_EQ(rows.back().kind, 7);
    if (c.basis == 1 || c.basis == 3) EXPECT_STREQ(rows[6].caption, L"粘聚力标准值ck(kPa)");
    if (c.basis == 0) EXPECT_STREQ(rows[6].caption, L"宽度修正系数ηb");
  }
}

// "更改截面": an edited section equal to a definition of the group takes it; a new one is added;
// a cancelled dialog changes nothing.
TEST_F(StripFooting, SectionChangeReusesAnEqualDefinitionOrAddsOne) {
  V_ClsData_Def_TJ* first = Def(1);
  V_ClsData_Def_TJ* wide = Def(1);
  wide->b = 2400;
  // The dialog's preview writes the drawn total height of the steps; wide went through it too.
  headless::PushAnswer(headless::Kind::Dialog, L"IDOK");
  ASSERT_EQ(ShowDefTJDlg(wide, 1), 1);
  V_qelAppTJ* strip = Strip(Line6m(), first);
  const w3nDbGroup* defs = GetDefinitionGroup(4096);
  VexPropertyItemData button;
  headless::PushAnswer(headless::Kind::Dialog, L"-1.基础底面宽度(mm)=2400 IDOK");
  ASSERT_EQ(strip->ChangePropertyValue(10200, button), 1);
  EXPECT_EQ(strip->rec.idDef, wide->Getid());
  EXPECT_EQ(defs->GetCount(), 2);
  headless::PushAnswer(headless::Kind::Dialog, L"-1.基础底面宽度(mm)=2600 IDOK");
  strip->Refresh();
  ASSERT_EQ(defs->GetCount(), 3);
  EXPECT_EQ(strip->rec.idDef, (*defs)[2]);
  EXPECT_EQ(BlockAs<V_ClsData_Def_TJ>((*defs)[2])->b, 2600);
  EXPECT_EQ(wide->b, 2400);
  headless::PushAnswer(headless::Kind::Dialog, L"-1.基础底面宽度(mm)=3000 IDCANCEL");
  strip->Refresh();
  EXPECT_EQ(defs->GetCount(), 3);
  EXPECT_EQ(strip->rec.idDef, (*defs)[2]);
}

// "dravo_calVolume": a strip's label is its concrete volume at its label point, in yellow.
TEST_F(StripFooting, QuantityLabelIsTheConcreteVolumeAtTheLabelPoint) {
  Strip(Line6m(), Def(1), -1.5, 1, 300);
  EXPECT_EQ(DrawVolumeLabels(4096), 1);
  int found = 0;
  for (const w3nUniqueID& id : Db()->BlockIds())
    if (const auto* t = dynamic_cast<const w3nDbText*>(Db()->GetBlock(id))) {
      EXPECT_EQ(std::wstring(t->text.GetString()), L"2.40");  // 2.0 × 0.2 × 6
      EXPECT_DOUBLE_EQ(t->x, 3000.0);
      EXPECT_DOUBLE_EQ(t->y, 300.0 - 1000.0);
      EXPECT_EQ(t->color, 65535u);
      ++found;
    }
  EXPECT_EQ(found, 1);
}

// Picked inside the 2000 wide rectangle on the node line, whatever its off-axis distance.
TEST_F(StripFooting, PickedInsideTheRectangleOnTheNodeLine) {
  V_qelAppTJ* strip = Strip(Line6m(), Def(1), -1.5, 1, 800);
  EXPECT_EQ(strip->IsPointInside({3000, 900}, 0.001), 1);
  EXPECT_EQ(strip->IsPointInside({3000, -900}, 0.001), 1);
  EXPECT_EQ(strip->IsPointInside({3000, 1100}, 0.001), 0);
  EXPECT_EQ(strip->IsPointInside({6100, 0}, 0.001), 0);
}

TEST_F(StripFooting, LabelTipAndStoredForm) {
  g_MemberLabelSwitches[7] = 1;
  V_qelAppTJ* strip = Strip(Line6m(), Def(1), -1.5, 0, 300);
  CString text;
  strip->GetLabelText(text);
  EXPECT_EQ(text, L"2000×200");
  w3nPoint3d at;
  double angle = 1.0;
  strip->GetLabelPosition(at, angle, 0);
  EXPECT_NEAR(at.x, 3000, 1e-9);
  EXPECT_NEAR(at.y, 300 - 1000, 1e-9);
  EXPECT_NEAR(at.z, -1500, 1e-9);
  EXPECT_NEAR(angle, 0, 1e-12);
  ASSERT_EQ(strip->GetPartCount(), 3);  // body, steps, label
  EXPECT_EQ(strip->GetPart(2)->text, L"2000×200");
  strip->ShowTip(text);
  EXPECT_EQ(text, L"条基 类型:1 素混凝土基础 编号:1 \n宽:2000 高:1400 底标高（相）-1.50");

  strip->furtherGrids = {w3nUniqueID(77, 3)};
  w3nSerializeMemory bytes(true);
  strip->Serialize(&bytes);
  bytes.SetToRead();
  V_qelAppTJ again;
  again.Serialize(&bytes);
  EXPECT_EQ(again.GetLayerId(), strip->GetLayerId());
  EXPECT_EQ(again.rec.ec, 300);
  EXPECT_EQ(again.furtherGrids, strip->furtherGrids);
  EXPECT_EQ(std::wstring(again.GetTypeName()), L"条基布置");
  std::unique_ptr<V_qelAppTJ> copy(V_qelAppTJ::AsAppTJ(strip->Clone()));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->Getid().IsErr());
  EXPECT_EQ(copy->furtherGrids, strip->furtherGrids);
  EXPECT_EQ(copy->rec.idDef, strip->rec.idDef);
}

}  // namespace strip_footing_test
