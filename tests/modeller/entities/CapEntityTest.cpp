// Pile caps: the outline turned about the node and then moved along plan x, elevations of the four
// elevation modes, the piles at their absolute places, volumes (also without piles), tips, the
// label point and the bottom-step height through the panel.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "data/GlobalParameters.h"
#include "data/CalParaRecords.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDais.h"
#include "graphics/DrawingDatabase.h"
#include "session/ModellerGlobals.h"
#include "graphics/huxColor.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDragFilterView.h"
#include "winapi/Headless.h"

namespace cap_entity_test {

class CapEntity : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  static w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }
  static V_qelAppNode* Node(double x, double y, double z) {
    auto* n = new V_qelAppNode;
    n->rec.x = x, n->rec.y = y, n->rec.z = z;
    w3nUniqueID id;
    AddEntityByKind(1, n, id, 1);
    return n;
  }
  static w3nUniqueID PileDef(int kind, int b) {
    auto* d = new V_ClsData_Def_Pile;
    d->kind = kind;
    d->B = b;
    const w3nUniqueID id = Db()->AddBlock(d);
    GetDefinitionGroup(kKindPile, true)->Append(id);
    return id;
  }
  // A rectangular cap definition length × width (x × y) with the given step heights and piles.
  static V_ClsData_Def_Dais* RectDef(double length, double width, std::vector<int> heights,
                                      const std::vector<zorPoint2D>& piles, const w3nUniqueID& pileDef) {
    auto* d = new V_ClsData_Def_Dais;
    d->ns = 2;
    d->nstep = static_cast<int>(heights.size());
    for (std::size_t i = 0; i < heights.size(); ++i) {
      d->H[i] = heights[i];
      d->outline[i] = {{-length / 2, -width / 2}, {length / 2, -width / 2}, {length / 2, width / 2}, {-length / 2, width / 2}};
    }
    for (const zorPoint2D& p : piles) {
      V_ClsData_App_Pile pile;
      pile.x = p.x, pile.y = p.y;
      pile.idDef = pileDef;
      d->AddPile(pile);
    }
    GetDefinitionGroup(kKindDais, true)->Append(Db()->AddBlock(d));
    return d;
  }
  static V_qelAppDais* Cap(const V_qelAppNode* node, const V_ClsData_Def_Dais* def) {
    auto* c = new V_qelAppDais;
    c->rec.idNode = node->Getid();
    c->rec.idDef = def->Getid();
    w3nUniqueID id;
    AddEntityByKind(32, c, id, 1);
    c->Setid(id);  // the save number, as after a read
    BlockAs<V_qelAppNode>(node->Getid())->AddLinkedId(c->Getid());
    return c;
  }
};

TEST_F(CapEntity, TurnedCapIsMovedAlongPlanXNotAlongItsAxis) {
  const V_qelAppNode* node = Node(1000, 2000, 0);
  V_qelAppDais* cap = Cap(node, RectDef(2400, 1600, {1000}, {}, w3nUniqueID::ERR));
  cap->rec.ang = 0.5;
  cap->rec.ex = 200;
  cap->UpdateOutline(0);
  const std::vector<zorPoint2D>& outline = cap->GetOutline();
  ASSERT_EQ(outline.size(), 4u);
  const double c = std::cos(0.5), s = std::sin(0.5);
  const double local[4][2] = {{-1200, -800}, {1200, -800}, {1200, 800}, {-1200, 800}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(outline[i].x, 1000 + local[i][0] * c - local[i][1] * s + 200, 1e-9) << i;
    EXPECT_NEAR(outline[i].y, 2000 + local[i][0] * s + local[i][1] * c, 1e-9) << i;
  }
  // Inside: the moved centre; outside: a corner of the unturned footprint.
  EXPECT_EQ(cap->IsPointInside(zorPoint2D(1200, 2000), 0.001), 1);
  EXPECT_EQ(cap->IsPointInside(zorPoint2D(1200 + 1150, 2000 - 750), 0.001), 0);
  double x = 0, y = 0, z = 0;
  cap->GetCentre(x, y, z);
  EXPECT_EQ(x, 1200.0);
  EXPECT_EQ(y, 2000.0);
}

TEST_F(CapEntity, ElevationModesFromTheColumnBottom) {
  // Column bottom at −500: the node at −500 mm (node elevations are in mm); steps 600 and 400 high.
  const V_qelAppNode* node = Node(0, 0, -500);
  V_qelAppDais* cap = Cap(node, RectDef(2000, 2000, {600, 400}, {}, w3nUniqueID::ERR));
  struct Case {
    int mode;
    double elevation, bottom;
  };
  const Case cases[] = {
      {0, -1.0, -1000 - 500},  // bottom relative to the column bottom
      {1, -2.0, -2000},        // absolute bottom
      {2, 1.0, 1000 - 500 - 1000},
      {3, 0.5, 500 - 1000},
      {7, -2.0, 0},  // unknown mode
  };
  for (const Case& k : cases) {
    cap->rec.isBGAbs = k.mode;
    cap->rec.dBotElevat = k.elevation;
    cap->CalcuZRange();
    double top = 0, bottom = 0;
    cap->GetZRange(top, bottom);
    EXPECT_DOUBLE_EQ(bottom, k.bottom) << k.mode;
    EXPECT_DOUBLE_EQ(top, k.bottom + 1000) << k.mode;
  }
  EXPECT_DOUBLE_EQ(cap->GetBaseElevation(), -500.0);
}

TEST_F(CapEntity, PilesStandAtTheirTurnedPlacesUnderTheCap) {
  const V_qelAppNode* node = Node(5000, 0, 0);
  const w3nUniqueID pd = PileDef(2, 400);
  V_qelAppDais* cap = Cap(node, RectDef(2400, 2400, {1000}, {{-600, -600}, {600, -600}, {600, 600}, {-600, 600}}, pd));
  cap->rec.ang = std::numbers::pi / 2;
  cap->rec.ey = 100;
  cap->rec.isBGAbs = 1;
  cap->rec.dBotElevat = -3.0;
  cap->rec.idaispilelen = 12.0;
  std::vector<V_ClsData_App_Pile> piles;
  cap->GetPileRecords(piles);
  ASSERT_EQ(piles.size(), 4u);
  // (600, −600) turned by 90° is (600, 600); then 100 up.
  EXPECT_NEAR(piles[1].x, 5600.0, 1e-9);
  EXPECT_NEAR(piles[1].y, 700.0, 1e-9);
  EXPECT_EQ(piles[1].z, -3000.0);
  EXPECT_EQ(piles[1].dLength, 12.0);
  EXPECT_EQ(piles[1].idDef, pd);
  EXPECT_EQ(cap->GetPileCount(), 4);
  // Concrete 2.4 × 2.4 × 1.0; piles 4 × π × 0.2² × 12.
  EXPECT_NEAR(cap->GetDefArea(), 5.76, 1e-9);
  EXPECT_NEAR(cap->GetPileVolume(), 4 * std::numbers::pi * 0.04 * 12, 1e-9);
}

// Fault: a definition without piles has no first pile to read.
TEST_F(CapEntity, DefinitionWithoutPilesGivesVolumeZeroAndAnEmptyPileSize) {
  V_qelAppDais* cap = Cap(Node(0, 0, 0), RectDef(3000, 2000, {800, 400}, {}, w3nUniqueID::ERR));
  cap->rec.idaispilelen = 12.0;
  EXPECT_EQ(cap->GetPileCount(), 0);
  EXPECT_EQ(cap->GetPileVolume(), 0.0);
  CString tip;
  cap->ShowTip(tip);
  // 长 from the second corner to the third, 宽 from the first to the second.
  EXPECT_EQ(std::wstring(tip.GetString()), L"承台 类型:1 编号:1 \n桩数:0 桩径:0 \n长:2000 宽:3000 总高:1200,底标高（相）:-5.00");
}

TEST_F(CapEntity, TipsByPlanShapeAndTheElevationSuffix) {
  const w3nUniqueID pd = PileDef(2, 500);
  V_ClsData_Def_Dais* round = RectDef(1, 1, {900}, {{0, 0}}, pd);
  round->ns = 0;
  round->D[0] = 3000;
  V_qelAppDais* cap = Cap(Node(0, 0, 0), round);
  cap->rec.isBGAbs = 3;
  cap->rec.dBotElevat = -1.2;
  CString tip;
  cap->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"承台 类型:1 编号:1 \n桩数:1 桩径:500 \n直径:3000,底标高:-1.20");
  cap->UpdateOutline(0);
  EXPECT_EQ(cap->GetOutline().size(), 24u);
  int count = 0;
  cap->GetStepOutline(nullptr, count, 0);
  EXPECT_EQ(count, 24);

  V_ClsData_Def_Dais* free = RectDef(2000, 2000, {700}, {}, w3nUniqueID::ERR);
  free->ns = -5;
  V_qelAppDais* second = Cap(Node(9000, 0, 0), free);
  second->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"承台 类型:2 编号:2 \n桩数:0 桩径:0 \n总高:700,底标高（相）:-5.00");
}

TEST_F(CapEntity, LabelStandsOnTheEdgeThatRisesLeastToTheLowestCorner) {
  V_qelAppDais* cap = Cap(Node(1000, 1000, 0), RectDef(3000, 2000, {1000}, {}, w3nUniqueID::ERR));
  cap->rec.isBGAbs = 1;
  cap->rec.dBotElevat = -2.0;
  w3nPoint3d at;
  double angle = 1.0;
  cap->GetLabelPosition(at, angle, 1);
  // Lowest corners (−1500, −1000) and (1500, −1000): the one of larger x; the edge from the first.
  EXPECT_NEAR(at.x, 1000 + 0 + 10, 1e-9);
  EXPECT_NEAR(at.y, 1000 - 1000, 1e-9);
  EXPECT_EQ(at.z, -2000.0);
  EXPECT_NEAR(angle, 0.0, 1e-12);
}

TEST_F(CapEntity, BottomStepHeightThroughThePanelReusesAnEqualDefinition) {
  V_ClsData_Def_Dais* def = RectDef(2000, 2000, {600, 400}, {}, w3nUniqueID::ERR);
  V_qelAppDais* a = Cap(Node(0, 0, 0), def);
  V_qelAppDais* b = Cap(Node(5000, 0, 0), def);
  const w3nDbGroup* defs = GetDefinitionGroup(kKindDais);
  EXPECT_EQ(a->ChangePropertyValue(18207, 800), 1);
  ASSERT_EQ(defs->GetCount(), 2);
  EXPECT_EQ(a->GetFirstStepHeight(), 800);
  EXPECT_EQ(def->H[0], 600);  // the shared definition is not changed in place
  EXPECT_EQ(b->ChangePropertyValue(18207, 800), 1);
  EXPECT_EQ(defs->GetCount(), 2);
  EXPECT_EQ(b->rec.idDef, a->rec.idDef);
  double top = 0, bottom = 0;
  b->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(top - bottom, 1200.0);
}

// The equal definition has the same outline and the same piles in any order: a cap of another
// outline (listed first) is passed over, one listing the two piles the other way round is taken.
TEST_F(CapEntity, BottomStepHeightReusesTheDefinitionOfTheSameOutlineAndPiles) {
  const w3nUniqueID pile = PileDef(2, 400);
  V_ClsData_Def_Dais* own = RectDef(2000, 1000, {600}, {{-500, 0}, {500, 0}}, pile);
  RectDef(2400, 1000, {800}, {{-500, 0}, {500, 0}}, pile);
  V_ClsData_Def_Dais* equal = RectDef(2000, 1000, {800}, {{500, 0}, {-500, 0}}, pile);
  V_qelAppDais* cap = Cap(Node(0, 0, 0), own);
  EXPECT_EQ(cap->ChangePropertyValue(18207, 800), 1);
  EXPECT_EQ(cap->rec.idDef, equal->Getid());
  EXPECT_EQ(GetDefinitionGroup(kKindDais)->GetCount(), 3);
}

TEST_F(CapEntity, PanelShowsTheProjectValueForUnsetSoilValues) {
  V_qelAppDais* cap = Cap(Node(0, 0, 0), RectDef(2000, 2000, {600}, {}, w3nUniqueID::ERR));
  const JcParaRec saved = g_JcPara;
  g_JcPara.fk = 210.0;
  g_JcPara.Elev_InRoom = -0.3;
  cap->rec.fk = 99999.0;
  cap->rec.hsoil_dd = 99999.0;
  EXPECT_EQ(cap->GetPropertyValue(18202), 210.0);
  EXPECT_EQ(cap->GetPropertyValue(18205), -0.3);
  cap->ChangePropertyValue(18202, 250.0);
  EXPECT_EQ(cap->GetPropertyValue(18202), 250.0);
  cap->ChangePropertyValue(10003, 90.0);
  EXPECT_NEAR(cap->rec.ang, std::numbers::pi / 2, 1e-12);
  EXPECT_NEAR(cap->GetPropertyValue(10003), 90.0, 1e-9);
  EXPECT_EQ(cap->GetPropertyValue(18207), 600.0);
  EXPECT_EQ(cap->ChangePropertyValue(12345, 1.0), 0);
  g_JcPara = saved;
}

TEST_F(CapEntity, EraseTakesTheCapOutOfItsNode) {
  V_qelAppNode* node = Node(0, 0, 0);
  V_qelAppDais* cap = Cap(node, RectDef(2000, 2000, {600}, {}, w3nUniqueID::ERR));
  ASSERT_EQ(node->links.GetLinkedIds().size(), 1u);
  cap->Erase();
  EXPECT_TRUE(node->links.GetLinkedIds().empty());
}

}  // namespace cap_entity_test

namespace cap_entity_test {

// While pile lengths are shown, the cap's pile length stands at its node, at the cap's bottom.
TEST_F(CapEntity, PileLengthTextAtTheNodeAndTheCapBottom) {
  const V_qelAppNode* node = Node(3000, 4000, 0);
  V_qelAppDais* cap = Cap(node, RectDef(2400, 1600, {1000}, {}, w3nUniqueID::ERR));
  cap->rec.idaispilelen = 8;
  g_nShowPileLength = 1;
  cap->OpenforWrite(true, false);
  cap->Close();
  g_nShowPileLength = 0;
  double top = 0, bottom = 0;
  cap->GetZRange(top, bottom);
  int found = 0;
  for (int i = 0; i < cap->GetPartCount(); ++i) {
    const w3nDbMeshPart* p = cap->GetPart(i);
    if (p->text != L"8.00") continue;
    ++found;
    EXPECT_EQ(p->at.x, 3000.0);
    EXPECT_EQ(p->at.y, 4000.0);
    EXPECT_EQ(p->at.z, bottom);
    EXPECT_EQ(p->layer.GetSave(), 1000);
  }
  EXPECT_EQ(found, 1);
}

}  // namespace cap_entity_test

namespace cap_entity_test {

// A 2400 × 1600 cap at (1000, 2000): the lowest corner of the first four, the larger x on a tie, is
// (2200, 1200); the edge from the corner before it runs along x. Brown, 0.6 × 1000 high.
TEST_F(CapEntity, NumberAtTheLowestCornerAlongItsEdge) {
  V_qelAppDais* cap = Cap(Node(1000, 2000, 0), RectDef(2400, 1600, {1000}, {}, w3nUniqueID::ERR));
  w3nDragFilterView view;
  cap->DrawNumber(view);
  const drawing::Entity& text = drawing::Current().entities.back();
  EXPECT_EQ(text.text, std::to_wstring(cap->GetNumber()));
  EXPECT_DOUBLE_EQ(text.pts[0].x, 2200.0);
  EXPECT_DOUBLE_EQ(text.pts[0].y, 1200.0);
  EXPECT_NEAR(text.angle, 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(text.height, 600.0);
  EXPECT_EQ(text.color, huxColor(205, 137, 66));
  cap->rec.nMarkCho = 1;
  cap->DrawNumber(view);
  EXPECT_EQ(drawing::Current().entities.back().color, huxColor(255, 0, 0));
}

TEST_F(CapEntity, SectionButtonTakesAnEqualDefinitionOrAppendsTheEditedOne) {
  const CString settings = g_SettingsIniPath;
  g_SettingsIniPath = L"";
  const w3nUniqueID pileDef = PileDef(2, 400);
  const std::vector<zorPoint2D> piles{{-600, 0}, {600, 0}};
  V_ClsData_Def_Dais* narrow = RectDef(2400, 1200, {800}, piles, pileDef);
  V_ClsData_Def_Dais* wide = RectDef(3000, 1200, {800}, piles, pileDef);
  V_qelAppDais* cap = Cap(Node(0, 0, 0), narrow);
  const w3nDbGroup* defs = GetDefinitionGroup(kKindDais);
  struct Case {
    const wchar_t* answer;
    int defs;
    double length;  // bottom step along x after the edit
  };
  for (const Case& c : {Case{L"1672[1,1]=2800 IDCANCEL", 2, 2400.0}, Case{L"1672[1,1]=3000 IDOK", 2, 3000.0},
                        Case{L"1672[1,1]=3600 IDOK", 3, 3600.0}}) {
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    VexPropertyItemData unused;
    EXPECT_EQ(cap->ChangePropertyValue(10200, unused), 1) << c.answer;
    EXPECT_EQ(defs->GetCount(), c.defs) << c.answer;
    if (c.defs == 2) EXPECT_EQ(cap->rec.idDef, c.length == 3000.0 ? wide->Getid() : narrow->Getid()) << c.answer;
    // The cap was drawn again: its show box spans the new length.
    w3nPoint3d a, b;
    cap->GetShowBox(a, b);
    EXPECT_NEAR(b.x - a.x, c.length, 1e-6) << c.answer;
  }
  EXPECT_DOUBLE_EQ(narrow->outline[0][1].x - narrow->outline[0][0].x, 2400.0);
  g_SettingsIniPath = settings;
}

}  // namespace cap_entity_test
