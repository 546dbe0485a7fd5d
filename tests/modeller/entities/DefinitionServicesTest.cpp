// Definition services: equal definitions found by each kind's rule, the use of a definition by
// members and by cap definitions, regeneration and erasure of its users, and the current pile
// definition with its chooser and its first definition.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "entities/DefinitionServices.h"
#include "entities/MemberKinds.h"
#include "graphics/DrawingDatabase.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace definition_services_test {

// Counts the blocks opened for writing with undo data, i.e. drawn again by a regeneration.
class Opened : public w3nDbReactor {
 public:
  // Ids are kept in the order of the calls, with repeats, so comparing the whole vector checks
  // both the order of redrawing and that no block is redrawn twice.
  void OnObjectModified(const w3nUniqueID& id) override { ids.push_back(id); }
  std::vector<w3nUniqueID> ids;
};

// Works on the group, the current pile definition and the drawing, which are all shared between
// tests; Clean brings them back to empty, with no current pile definition.
class DefinitionServices : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override {
    // The reactor is a local variable of a test and is gone by the time TearDown runs. The
    // database has to let go of it before Clean clears the blocks, or a notice could reach a dead
    // object.
    db->SetReactor(nullptr);
    Clean();
  }
  void Clean() {
    headless::ClearAnswers();
    g_nCurPileDefId = w3nUniqueID::ERR;
    db->Clear();
    drawing::Current().Reset();
  }
  // Definitions are numbered in the order they are appended, 0 for the first of a group and 1 for
  // the second. Tests that read GetSave or search by save number depend on the order of these
  // calls.
  w3nUniqueID AddDef(int kind, V_ClsData_Def_Base* def) {
    return GetDefinitionGroup(kind, true)->Append(db->AddBlock(def));
  }
  // Kind 2 reads B as a diameter and kind 1 as the side of a square; F1 is the vertical capacity
  // in kN.
  w3nUniqueID Pile(int kind, int b, double f1, int r2 = 0) {
    auto* p = new V_ClsData_Def_Pile;
    p->kind = kind;
    p->B = b;
    p->F1 = f1;
    p->r2 = r2;
    return AddDef(kKindPile, p);
  }
  w3nUniqueID PlacePile(const w3nUniqueID& def) {
    auto* p = new V_qelAppPile;
    p->rec.idDef = def;
    w3nUniqueID id;
    AddEntityByKind(16, p, id, 1);
    return id;
  }
  w3nUniqueID PlaceCap(const w3nUniqueID& def) {
    auto* c = new V_qelAppDais;
    c->rec.idDef = def;
    w3nUniqueID id;
    AddEntityByKind(32, c, id, 1);
    return id;
  }
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
};

TEST_F(DefinitionServices, PileFoundWithinAThousandthOfItsCapacityNotWithAnotherR2) {
  // Appended first on purpose: a search that ignored r2 would stop here and not reach the second
  // definition, whose capacity is 0.0005 off.
  Pile(2, 600, 1200, 1);  // r2 differs by 1
  const w3nUniqueID near = Pile(2, 600, 1200.0005);
  V_ClsData_Def_Pile probe;
  probe.kind = 2, probe.B = 600, probe.F1 = 1200;
  w3nUniqueID found;
  ASSERT_EQ(FindSameDefinition(16, &probe, found, 0), 1);
  EXPECT_EQ(found, near);
  // The two stored definitions have r2 of 1 and 0, so 2 matches neither.
  probe.r2 = 2;
  EXPECT_EQ(FindSameDefinition(16, &probe, found, 0), 0);
  EXPECT_EQ(FindSameDefinition(64, &probe, found, 0), 0);  // raft kinds are not searched
  // Starts at 1 so that the 0 below proves the call writes the angle even when nothing is found.
  double angle = 1;
  EXPECT_EQ(FindSameDefinitionWithAngle(16, &probe, found, angle), 0);  // pile definitions have no own equality
  EXPECT_EQ(angle, 0);
}

TEST_F(DefinitionServices, CapsCompareOutlinesOnlyInCapMode1) {
  auto* cap = new V_ClsData_Def_Dais;
  cap->outline[0] = {{-1000, -1000, 0}, {1000, -1000, 0}, {1000, 1000, 0}, {-1000, 1000, 0}};
  const w3nUniqueID id = AddDef(kKindDais, cap);
  V_ClsData_Def_Dais probe;
  probe.outline[0] = {{-1200, -1000, 0}, {1200, -1000, 0}, {1200, 1000, 0}, {-1200, 1000, 0}};
  w3nUniqueID found;
  // The outlines are 2000 and 2400 wide and nothing else differs. Mode 1 compares them and finds
  // no match, while mode 0 ignores them and returns the stored cap definition.
  EXPECT_EQ(FindSameDefinition(32, &probe, found, 1), 0);
  ASSERT_EQ(FindSameDefinition(32, &probe, found, 0), 1);
  EXPECT_EQ(found, id);
}

TEST_F(DefinitionServices, PileDefinitionListedByACapDefinitionIsUsed) {
  const w3nUniqueID listed = Pile(2, 500, 800), placed = Pile(2, 600, 900), unused = Pile(2, 700, 1000);
  auto* cap = new V_ClsData_Def_Dais;
  V_ClsData_App_Pile p;
  p.idDef = listed;
  // No pile is placed with this definition. Its entry in the cap definition's list is its single
  // use, and that has to be enough.
  cap->AddPile(p);
  AddDef(kKindDais, cap);
  const w3nUniqueID pile = PlacePile(placed);
  EXPECT_TRUE(IsDefinitionUsed(16, listed));
  EXPECT_TRUE(IsDefinitionUsed(16, placed));
  EXPECT_FALSE(IsDefinitionUsed(16, unused));
  std::vector<w3nDbBlock*> list;
  // The result is false even though the pile is found, so a caller has to look at the list and not
  // at the return value. An unknown kind such as 999 leaves the list empty.
  EXPECT_FALSE(ScanEntitiesOfDef(16, placed, 3, list));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->Getid(), pile);
  list.clear();
  EXPECT_FALSE(ScanEntitiesOfDef(999, placed, 4, list));
  EXPECT_TRUE(list.empty());
}

TEST_F(DefinitionServices, PileRegenerationRedrawsItsPilesThenEveryCap) {
  const w3nUniqueID a = Pile(2, 500, 800), b = Pile(2, 600, 900);
  const w3nUniqueID pa = PlacePile(a), pb = PlacePile(b);
  const w3nUniqueID c1 = PlaceCap(w3nUniqueID::ERR), c2 = PlaceCap(w3nUniqueID::ERR);
  Opened opened;
  // Set after the members are placed, so that their creation is not logged.
  db->SetReactor(&opened);
  RegenEntitiesOfDef(16, a);
  // The pile of definition b is missing from the list, but both caps are in it although neither
  // has a definition: a change of pile definition redraws the caps without asking which piles they
  // hold.
  EXPECT_EQ(opened.ids, (std::vector<w3nUniqueID>{pa, c1, c2}));
  opened.ids.clear();
  RegenEntitiesOfDef(32, w3nUniqueID::ERR);  // every cap
  EXPECT_EQ(opened.ids, (std::vector<w3nUniqueID>{c1, c2}));
  db->SetReactor(nullptr);
  // Erasing goes by definition: the pile of b disappears and the pile of a is the one left in the
  // group.
  EraseEntitiesOfDef(16, b);
  EXPECT_EQ(db->GetBlock(pb), nullptr);
  EXPECT_EQ(GetMemberGroup(16)->GetCount(), 1);
}

TEST_F(DefinitionServices, CurrentPileOfKind8RefusedOnlyWhenAsked) {
  const w3nUniqueID anchor = Pile(-8, 150, 0);  // a negative kind reads by its magnitude
  g_nCurPileDefId = anchor;
  EXPECT_TRUE(CheckCurrentPileDef(0));
  EXPECT_EQ(g_nCurPileDefId, anchor);
  // Asked with 1, the check refuses kind 8 and also clears the current id, so the next call has no
  // definition to test and fails even with 0.
  EXPECT_FALSE(CheckCurrentPileDef(1));
  EXPECT_TRUE(g_nCurPileDefId.IsErr());
  EXPECT_FALSE(CheckCurrentPileDef(0));
  g_nCurPileDefId = w3nUniqueID(999);  // no block: left as it is
  EXPECT_FALSE(CheckCurrentPileDef(0));
  EXPECT_EQ(g_nCurPileDefId, w3nUniqueID(999));
}

TEST_F(DefinitionServices, FirstPileDefinitionCancelledLeavesNoneAndAcceptedIsCurrent) {
  // Cancelling must leave no half-made definition behind: the group stays empty and no definition
  // is current.
  headless::PushAnswer(headless::Kind::Dialog, L"cancel");
  EXPECT_EQ(EnsureDefaultPileDef(), 0);
  EXPECT_EQ(GetDefinitionGroup(kKindPile)->GetCount(), 0);
  EXPECT_TRUE(g_nCurPileDefId.IsErr());
  headless::PushAnswer(headless::Kind::Dialog, L"1687[5,1]=450 1687[2,1]=1500 IDOK");  // B 450, F1 1500
  EXPECT_EQ(EnsureDefaultPileDef(), 1);
  ASSERT_EQ(GetDefinitionGroup(kKindPile)->GetCount(), 1);
  EXPECT_EQ(g_nCurPileDefId.GetSave(), 0);
  EXPECT_EQ(GetPileDefDescription(g_nCurPileDefId), L"类型1 桩径450(mm),竖向承载力1500(kN)");
  EXPECT_EQ(EnsureDefaultPileDef(), 1);  // current and alive: no dialog
}

TEST_F(DefinitionServices, ChooserMakesTheChosenPileCurrent) {
  const w3nUniqueID circle = Pile(2, 500, 800);
  const w3nUniqueID square = Pile(1, 400, 650);
  // Row 2 of the grid is the second definition, the square pile, so its save number is 1.
  headless::PushAnswer(headless::Kind::Dialog, L"1689[2,0]=#select IDOK");
  EXPECT_EQ(SelectCurrentPileDef(1, 0), 1);
  EXPECT_EQ(g_nCurPileDefId, square);
  EXPECT_EQ(g_nCurPileDefId.GetSave(), 1);
  EXPECT_EQ(GetPileDefDescription(square), L"类型2 边长400(mm),竖向承载力650(kN)");
  VezaSetLanguageCode(1);
  EXPECT_EQ(GetPileDefDescription(square), L"Type 2 side 400(mm), vertical capacity 650(kN)");
  EXPECT_EQ(GetPileDefDescription(circle), L"Type 1 diameter 500(mm), vertical capacity 800(kN)");
  // The language is global and Clean does not reset it, so it has to be set back before the test
  // ends.
  VezaSetLanguageCode(0);
  headless::PushAnswer(headless::Kind::Dialog, L"cancel");
  EXPECT_EQ(SelectCurrentPileDef(1, 0), 0);
  EXPECT_EQ(g_nCurPileDefId, square);
  EXPECT_EQ(GetPileDefDescription(w3nUniqueID::ERR), L"");
}

TEST_F(DefinitionServices, LargestPileSizeCountsBothCirclesOfADoubleCirclePile) {
  EXPECT_EQ(GetMaxPileSize(), 0);
  Pile(2, 800, 1000);
  auto* twin = new V_ClsData_Def_Pile;
  // The two diameters are added, 500 + 400 = 900, which beats the single circle of 800.
  twin->kind = 7, twin->B = 500, twin->H = 400;  // 500 + 400
  AddDef(kKindPile, twin);
  EXPECT_EQ(GetMaxPileSize(), 900);
  V_ClsData_Def_Pile* found = nullptr;
  ASSERT_EQ(FindPileDefBySaveNo(1, found), 1);
  // Save number 1 is the second definition in the group; 5 is past its end and gives 0.
  EXPECT_EQ(found, twin);
  EXPECT_EQ(FindPileDefBySaveNo(5, found), 0);
}

}  // namespace definition_services_test
