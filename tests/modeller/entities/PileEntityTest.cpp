// Free piles: top and length in the panel, range and volume, tips by kind, the angle row of square
// piles, and the raft or beam bottom found under a pile.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "data/GlobalParameters.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Pile.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppPile.h"
#include "graphics/DrawingDatabase.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDragFilterView.h"
#include "winapi/Headless.h"

namespace pile_entity_test {

class PileEntity : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  static w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }
  static V_ClsData_Def_Pile* PileDef(int kind, int b, int h = 0) {
    auto* d = new V_ClsData_Def_Pile;
    d->kind = kind;
    d->B = b;
    d->H = h;
    d->F1 = 800.0;
    d->F2 = 300.0;
    GetDefinitionGroup(kKindPile, true)->Append(Db()->AddBlock(d));
    return d;
  }
  static V_qelAppPile* Pile(double x, double y, double z, const V_ClsData_Def_Pile* def) {
    auto* p = new V_qelAppPile;
    p->rec.x = x, p->rec.y = y, p->rec.z = z;
    p->rec.idDef = def != nullptr ? def->Getid() : w3nUniqueID::ERR;
    w3nUniqueID id;
    AddEntityByKind(16, p, id, 1);
    p->Setid(id);  // the save number, as after a read
    return p;
  }
  static V_qelAppRaft* Region(double x0, double y0, double x1, double y1, int lID, int main, int nCeng, int thick) {
    auto* r = new V_qelAppRaft;
    r->rec.lID = lID;
    r->rec.nMainRaftId = main;
    r->rec.nCeng = nCeng;
    r->rec.thick = thick;
    r->rec.isBGAbs = 1;
    r->SetOutlinePoints({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    w3nUniqueID id;
    AddEntityByKind(64, r, id, 1);
    return r;
  }
};

TEST_F(PileEntity, TopIsShownInMetresAndTypedBackInMillimetres) {
  V_qelAppPile* pile = Pile(0, 0, -1500, PileDef(2, 400));
  pile->rec.dLength = 12.0;
  EXPECT_DOUBLE_EQ(pile->GetPropertyValue(10006), -1.5);
  EXPECT_EQ(pile->ChangePropertyValue(10006, -2.0), 1);
  EXPECT_DOUBLE_EQ(pile->rec.z, -2000.0);
  pile->CalcuZRange();
  double top = 0, bottom = 0;
  pile->GetZRange(top, bottom);
  EXPECT_DOUBLE_EQ(top, -2000.0);
  EXPECT_DOUBLE_EQ(bottom, -14000.0);
  // π × 0.2² × 12
  EXPECT_NEAR(pile->GetDefArea(), std::numbers::pi * 0.04 * 12.0, 1e-12);
  EXPECT_EQ(pile->ChangePropertyValue(10003, 45.0), 1);
  EXPECT_NEAR(pile->rec.ang, std::numbers::pi / 4, 1e-12);
  EXPECT_EQ(pile->ChangePropertyValue(10200 + 1, 1.0), 0);
}

// Piles put into their group as the model reader does, their own ids without a save number: the
// tip, asked through the drawing's block, numbers them by their place in the group.
TEST_F(PileEntity, TipNumbersPilesByTheirPlaceInTheGroup) {
  const V_ClsData_Def_Pile* def = PileDef(2, 400);
  for (double x : {0.0, 2000.0}) {
    auto* p = new V_qelAppPile;
    p->rec.x = x;
    p->rec.idDef = def->Getid();
    GetMemberGroup(kKindPile, true)->Append(Db()->AddBlock(p));
  }
  const w3nDbGroup* piles = GetMemberGroup(kKindPile);
  const w3nDbBlock* second = Db()->GetBlock((*piles)[1]);
  ASSERT_NE(second, nullptr);
  ASSERT_LT(second->Getid().GetSave(), 0);
  CString tip;
  second->ShowTip(tip);
  EXPECT_EQ(std::wstring(tip.GetString()), L"桩 类型:1 编号:2 \n桩径:400 承载力（竖）:800.00");
}

TEST_F(PileEntity, TipsByKindAndTheAngleRowOfSquarePiles) {
  struct Case {
    int kind, b, h;
    const wchar_t* tip;
    bool angleRow;
  };
  const Case cases[] = {
      {1, 400, 0, L"桩 类型:1 编号:1 \n桩径:400 承载力（竖）:800.00", true},
      {-2, 600, 0, L"桩 类型:2 编号:2 \n桩径:600 承载力（竖）:800.00", false},
      {7, 500, 300, L"桩 类型:3 编号:3 \n桩右半径:500 左圆半径:300 承载力（竖）:800.00", false},
      {8, 150, 0, L"锚杆 类型:4 编号:4 \n直径:150 拔承载力:300.00", false},
      {9, 400, 0, L"", false},
  };
  double x = 0;
  for (const Case& c : cases) {
    V_qelAppPile* pile = Pile(x += 2000, 0, 0, PileDef(c.kind, c.b, c.h));
    CString tip = L"old";
    pile->ShowTip(tip);
    EXPECT_EQ(std::wstring(tip.GetString()), c.tip) << c.kind;
    EXPECT_EQ(pile->HasAngleRow(), c.angleRow) << c.kind;
  }
}

TEST_F(PileEntity, LabelIsTheSizeCentredBelowThePile) {
  V_qelAppPile* pile = Pile(1000, 2000, -1500, PileDef(2, 600));
  CString text;
  pile->GetLabelText(text);
  EXPECT_EQ(text, CString(L"600"));
  w3nPoint3d at;
  double angle = 1.0;
  pile->GetLabelPosition(at, angle, 1);
  EXPECT_EQ(at.x, 1000.0);
  EXPECT_EQ(at.y, 1700.0);
  EXPECT_EQ(at.z, -1500.0);
  EXPECT_EQ(angle, 0.0);
}

TEST_F(PileEntity, DownwardThickenedZoneComesBeforeItsSlab) {
  V_qelAppRaft* slab = Region(0, 0, 10000, 10000, 1, -1, 0, 500);
  slab->rec.BotElevat = -2.0;
  slab->rec.nDire = 1;  // as the model tables store main slabs
  V_qelAppRaft* zone = Region(2000, 2000, 4000, 4000, 2, 1, 1, 300);
  zone->rec.nDire = 1;
  const V_ClsData_Def_Pile* def = PileDef(2, 400);
  V_qelAppPile* inZone = Pile(3000, 3000, 0, def);
  V_qelAppPile* onSlab = Pile(8000, 8000, 0, def);
  V_qelAppPile* outside = Pile(20000, 0, -777, def);
  double z = 1.0;
  ASSERT_TRUE(inZone->FindRaftBottom(z));
  EXPECT_DOUBLE_EQ(z, -2300.0);  // 300 below the slab's −2.0 m
  ASSERT_TRUE(onSlab->FindRaftBottom(z));
  EXPECT_DOUBLE_EQ(z, -2000.0);
  z = 1.0;
  EXPECT_FALSE(outside->FindRaftBottom(z));
  EXPECT_EQ(z, 1.0);
}

TEST_F(PileEntity, FollowsTheBottomOfTheMemberThatHoldsIt) {
  V_qelAppRaft* slab = Region(0, 0, 10000, 10000, 1, -1, 0, 500);
  slab->rec.BotElevat = -2.5;
  slab->CalcuZRange();
  const V_ClsData_Def_Pile* def = PileDef(2, 400);
  V_qelAppPile* inside = Pile(5000, 5000, -1000, def);
  V_qelAppPile* outside = Pile(15000, 5000, -1000, def);
  EXPECT_TRUE(inside->FollowMemberBottom(slab));
  EXPECT_FALSE(outside->FollowMemberBottom(slab));
  EXPECT_DOUBLE_EQ(inside->rec.z, -2500.0);
  EXPECT_DOUBLE_EQ(outside->rec.z, -1000.0);
  const std::vector<zorPoint2D> square = {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}};
  EXPECT_TRUE(inside->IsInPolygon(square.data(), 4));
  EXPECT_FALSE(outside->IsInPolygon(square.data(), 4));
}

}  // namespace pile_entity_test

namespace pile_entity_test {

// While pile lengths are shown, "%.2f" of the length stands at (x, y + B, top) on the layer of
// kind 1000.
TEST_F(PileEntity, LengthTextOnlyWhileLengthsAreShown) {
  V_qelAppPile* pile = Pile(1000, 2000, -1500, PileDef(2, 600));
  pile->rec.dLength = 12.5;
  auto lengthTexts = [&] {
    std::vector<const w3nDbMeshPart*> texts;
    for (int i = 0; i < pile->GetPartCount(); ++i)
      if (pile->GetPart(i)->text == L"12.50") texts.push_back(pile->GetPart(i));
    return texts;
  };
  pile->OpenforWrite(true, false);
  pile->Close();
  EXPECT_TRUE(lengthTexts().empty());
  g_nShowPileLength = 1;
  pile->OpenforWrite(true, false);
  pile->Close();
  g_nShowPileLength = 0;
  const auto texts = lengthTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->at.x, 1000.0);
  EXPECT_EQ(texts[0]->at.y, 2600.0);
  EXPECT_EQ(texts[0]->at.z, -1500.0);
  EXPECT_EQ(texts[0]->height, 300.0);
  EXPECT_EQ(texts[0]->layer.GetSave(), 1000);
}

}  // namespace pile_entity_test

namespace pile_entity_test {

TEST_F(PileEntity, OutlinesOfPileRecordsInTheTemporaryView) {
  w3nDragFilterView view;
  V_ClsData_App_Pile square;
  square.x = 1000, square.y = 2000, square.ang = std::numbers::pi / 2;
  square.idDef = PileDef(1, 400)->Getid();
  V_ClsData_App_Pile round = square, twin = square, none = square;
  round.idDef = PileDef(2, 500)->Getid();
  twin.idDef = PileDef(7, 500, 400)->Getid();  // double circle: 500 + 400 across
  none.idDef = w3nUniqueID::ERR;
  const std::size_t before = drawing::Current().entities.size();
  V_qelAppPile::DrawPileOutline(view, square);
  V_qelAppPile::DrawPileOutline(view, round);
  V_qelAppPile::DrawPileOutline(view, twin);
  V_qelAppPile::DrawPileOutline(view, none);
  const auto& e = drawing::Current().entities;
  ASSERT_EQ(e.size(), before + 3);
  const drawing::Entity& sq = e[before];
  ASSERT_EQ(sq.verts.size(), 4u);
  EXPECT_TRUE(sq.closed);
  // (−200, −200) turned a quarter: (200, −200) about the pile.
  EXPECT_NEAR(sq.verts[0].x, 1200.0, 1e-9);
  EXPECT_NEAR(sq.verts[0].y, 1800.0, 1e-9);
  EXPECT_DOUBLE_EQ(e[before + 1].radius, 250.0);
  EXPECT_DOUBLE_EQ(e[before + 2].radius, 450.0);
}

TEST_F(PileEntity, SectionButtonTakesAnEqualDefinitionOrAppendsTheEditedOne) {
  const CString settings = g_SettingsIniPath;
  g_SettingsIniPath = L"";  // no settings file: the dialog keeps nothing between the runs
  V_ClsData_Def_Pile* d500 = PileDef(2, 500);
  V_ClsData_Def_Pile* d600 = PileDef(2, 600);
  d600->CopyValues(*d500);
  d600->B = 600;
  V_qelAppPile* pile = Pile(0, 0, -1500, d500);
  const w3nDbGroup* defs = GetDefinitionGroup(kKindPile);
  struct Case {
    const wchar_t* answer;
    int defs;    // pile definitions after the edit
    int B;       // the pile's definition size after it
  };
  // Row 5 is the diameter of a bored pile. Cancel keeps the pile; 600 is the second definition
  // already; 700 is new; the edited copy never changes the definition it came from.
  for (const Case& c : {Case{L"1687[5,1]=800 IDCANCEL", 2, 500}, Case{L"1687[5,1]=600 IDOK", 2, 600},
                        Case{L"1687[5,1]=700 IDOK", 3, 700}}) {
    headless::PushAnswer(headless::Kind::Dialog, c.answer);
    VexPropertyItemData unused;
    EXPECT_EQ(pile->ChangePropertyValue(10200, unused), 1) << c.answer;
    EXPECT_EQ(defs->GetCount(), c.defs) << c.answer;
    ASSERT_NE(pile->GetDef(), nullptr);
    EXPECT_EQ(pile->GetDef()->B, c.B) << c.answer;
  }
  EXPECT_EQ(d500->B, 500);
  EXPECT_EQ(d600->B, 600);
  // The pile was drawn again with the new definition: a cylinder 700 across.
  w3nDbBoundBox box;
  ASSERT_GT(pile->GetPartCount(), 0);
  ASSERT_TRUE(pile->GetPart(0)->GetBoundBox(box));
  EXPECT_NEAR(box.maxX - box.minX, 700.0, 1e-6);
  g_SettingsIniPath = settings;
}

}  // namespace pile_entity_test
