// Pick-then-act on the footings example (3 × 3 nodes 6 m apart from (0, 0), columns on all nine,
// two-step footings 2400 × 2400 on the corners 0, 2, 6, 8, four-pile caps on the others): a model
// footing's values given to picked footings or to copies placed like it, the last of several
// picked objects as the model, piles keeping their places, a column without pier doing nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppPile.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "ops/clsAppPile.h"
#include "ops/clsPickApp.h"
#include "platform/winapi/TempDir.h"
#include "shell/CommandTable.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace pick_then_act_test {

// Each test applies a model member's values to other members, either by running a command on
// queued picks or by calling an operation's hooks directly. SetUp loads the footings example and
// gives footing 0 a new definition, offsets, angle and elevation, so a copied value can be told
// from an original one. Members are found through the links of their node, which still works after
// a command has replaced a footing. The drawing and the answer queue are global and are cleared
// around each test.
class PickThenAct : public ::testing::Test {
 protected:
  void SetUp() override {
    // A function static, so the commands are registered once per process although SetUp runs
    // before each test.
    static const int registered = RegisterModellerCommands();
    (void)registered;
    headless::ClearAnswers();
    Db()->Clear();
    std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
    clsJcModelDb db;
    ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    drawing::Current().Reset();
    w3nInterfaceMgr::Regen();
    auto* def = new V_ClsData_Def_DJ;
    def->nSteps = 1;
    def->s[0] = def->b[0] = 3000;
    def->h[0] = 500;
    // The definition needs its id from the drawing database before the group can list it; Append
    // returns the id that the model footing then uses.
    second = GetDefinitionGroup(kKindDJ)->Append(Db()->AddBlock(def));
    // The model: footing 0 with its own definition, offsets and elevation.
    V_qelAppDJ* model = FootingAt(0);
    model->rec.idDef = second;
    model->rec.ex = 150;
    model->rec.ey = -50;
    model->rec.ang = 0.25;
    model->rec.dBotElevat = -2.5;
    model->rec.isBGAbs = 1;
    model->OpenforWrite(true, false);
    model->Close();
    w3nInterfaceMgr::Regen();
  }
  void TearDown() override {
    headless::ClearAnswers();
    Db()->Clear();
    drawing::Current().Reset();
  }
  static w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }
  static void Pick(const wchar_t* answer) { headless::PushAnswer(headless::Kind::Pick, answer); }
  static V_qelAppNode* Node(int i) { return BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[i]); }
  template <class T>
  static T* LinkedAt(int i) {
    for (const w3nUniqueID& id : Node(i)->links.GetLinkedIds())
      if (auto* m = BlockAs<T>(id)) return m;
    return nullptr;
  }
  static V_qelAppDJ* FootingAt(int i) { return LinkedAt<V_qelAppDJ>(i); }
  // Compares with the values set in SetUp, except for idNode, which must name the footing's own
  // node and not the model's. The ASSERT leaves just this helper, not the calling test.
  static void ExpectModelValues(const V_qelAppDJ* f, int node) {
    ASSERT_NE(f, nullptr) << node;
    EXPECT_EQ(f->rec.idDef, FootingAt(0)->rec.idDef) << node;
    EXPECT_EQ(f->rec.ex, 150) << node;
    EXPECT_EQ(f->rec.ey, -50) << node;
    EXPECT_EQ(f->rec.ang, 0.25) << node;
    EXPECT_EQ(f->rec.dBotElevat, -2.5) << node;
    EXPECT_EQ(f->rec.isBGAbs, 1) << node;
    EXPECT_EQ(f->rec.idNode, Node(node)->Getid()) << node;
  }
  TempDir dir;
  w3nUniqueID second;
};

TEST_F(PickThenAct, PickedFootingsTakeTheModelsDefinitionOffsetsAndElevationsAtTheirOwnNodes) {
  // Read before the command runs, as the reference for a footing that is not picked and must stay
  // unchanged.
  const w3nUniqueID firstDef = FootingAt(8)->rec.idDef;
  Pick(L"at 1000,1000");    // the model footing (its column is smaller)
  // 1000 mm from node 2 in both directions, inside the footing's half width of 1200.
  Pick(L"at 13000,1000");   // footing 2
  Pick(L"at 1000,13000");   // footing 6
  Pick(L"at 7000,1000");    // a cap: its layer is locked, nothing added
  Pick(L"enter");
  EXPECT_EQ(CommandFunc::RunCommand(L"dravo_pick_modify"), 0);
  ExpectModelValues(FootingAt(2), 2);
  ExpectModelValues(FootingAt(6), 6);
  EXPECT_EQ(FootingAt(8)->rec.idDef, firstDef);
  EXPECT_EQ(FootingAt(8)->rec.ex, 0);
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Pick), 0u);
  // Still the four corner footings: the values were changed without adding a member.
  EXPECT_EQ(GetMemberGroup(kKindDJ)->GetCount(), 4);
}

TEST_F(PickThenAct, CopiesOfAPickedFootingArePlacedLikeIt) {
  Pick(L"at 1000,1000");
  Pick(L"at 12000,12000");  // node 8: its footing replaced by a copy
  CommandFunc::RunCommand(L"dravo_pick_app");
  ExpectModelValues(FootingAt(8), 8);
  // A count of five would mean that the copy was added beside the old footing at node 8.
  EXPECT_EQ(GetMemberGroup(kKindDJ)->GetCount(), 4);
}

TEST_F(PickThenAct, TheLastOfSeveralPickedObjectsIsTheModel) {
  clsPickApp op;
  std::vector<w3nDbBlock*> objects = {LinkedAt<V_qelAppDais>(1), FootingAt(0)};
  op.OnPicked(objects, {});
  EXPECT_EQ(op.m_nKind, kKindDJ);
  EXPECT_EQ(op.m_pModel, FootingAt(0));
  // A second call on the same operation, now with the footing first, shows that the position in
  // the list decides and that the earlier model is replaced.
  objects = {FootingAt(0), LinkedAt<V_qelAppColumn>(4)};
  op.OnPicked(objects, {});
  EXPECT_EQ(op.m_nKind, kKindColumn);
}

TEST_F(PickThenAct, PilesTakeTheModelsValuesAndKeepTheirPlaces) {
  auto* pileDef = new V_ClsData_Def_Pile;
  const w3nUniqueID def = GetDefinitionGroup(kKindPile, true)->Append(Db()->AddBlock(pileDef));
  std::vector<w3nDbBlock*> piles;
  for (double x : {20000.0, 22000.0, 24000.0}) {
    // The first pile alone gets the definition; the others start with ERR, so finding it on them
    // later proves the copy.
    V_qelAppPile* p = NewPlacedPile(x == 20000.0 ? def : w3nUniqueID::ERR, x, 500, -3000, 0, 10);
    w3nUniqueID id;
    AddEntityByKind(kKindPile, p, id, 1);
    piles.push_back(p);
  }
  auto* model = V_qelAppPile::AsAppPile(piles[0]);
  model->rec.dLength = 18.5;
  model->rec.ang = 0.5;
  model->rec.NIK = 2;
  clsModifyFromPick op;
  op.m_nKind = kKindPile;
  op.m_pModel = model;
  // The footing is mixed in to show that a member of another kind is passed over.
  std::vector<w3nDbBlock*> selection = {piles[1], piles[2], FootingAt(0)};
  op.OnSelection(selection, {});
  for (int i : {1, 2}) {
    const auto* p = V_qelAppPile::AsAppPile(piles[i]);
    EXPECT_EQ(p->rec.idDef, def) << i;
    EXPECT_EQ(p->rec.dLength, 18.5) << i;
    EXPECT_EQ(p->rec.ang, 0.5) << i;
    EXPECT_EQ(p->rec.NIK, 2) << i;
    // The places stay as created, 22000 for pile 1 and 24000 for pile 2, although the model stands
    // at 20000.
    EXPECT_EQ(p->rec.x, 20000.0 + 2000 * i) << i;
    EXPECT_EQ(p->rec.y, 500) << i;
  }
  EXPECT_EQ(FootingAt(0)->rec.ex, 150);  // another kind takes nothing
}

TEST_F(PickThenAct, AColumnWithoutPierAsModelPlacesAndChangesNothing) {
  auto* column = LinkedAt<V_qelAppColumn>(4);
  ASSERT_NE(column, nullptr);
  // The precondition of the whole test: with a pier on this column the expectations below would
  // not apply.
  ASSERT_EQ(column->GetRefEntity(), nullptr);
  {
    clsAppFromPick op;
    op.m_nKind = kKindColumn;
    op.m_pModel = column;
    Pick(L"at 0,0");
    // Called directly, without a pick loop before it. If it asked for a placement, it would use up
    // the queued pick, so the count below must still be one.
    op.EndPick();
  }
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Pick), 1u) << "no placement asked for columns";
  // The commands at the end need an empty queue to be cancelled at their first prompt; the
  // leftover pick would be read as an answer.
  headless::ClearAnswers();
  clsModifyFromPick modify;
  modify.m_nKind = kKindColumn;
  modify.m_pModel = column;
  // False reports that nothing was applied to the column at node 5.
  EXPECT_FALSE(modify.ApplyModelTo(LinkedAt<V_qelAppColumn>(5)));
  // Cancelling at the first prompt ends both commands quietly.
  EXPECT_EQ(CommandFunc::RunCommand(L"dravo_pick_app"), 0);
  EXPECT_EQ(CommandFunc::RunCommand(L"dravo_pick_modify"), 0);
}

}  // namespace pick_then_act_test
