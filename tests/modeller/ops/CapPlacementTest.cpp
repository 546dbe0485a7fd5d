// Pile caps placed at picked nodes with the selected definition and drawn as a polygon around
// placed piles: positions by hand, the replacement of a node's cap, the counter-clockwise outline
// and the limit of 100 piles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "ExampleDirs.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "dlg/CapPlacementWindows.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "entities/EntityServices.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppPile.h"
#include "geometry/zorZiv.h"
#include "graphics/DrawingDatabase.h"
#include "ops/clsAppDais.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "tests/analysis/reports/VezaRun.h"
#include "ui/DialogDriver.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace cap_placement_test {

using zorZiv::zorPoint2D;

// The tests place pile caps and read the result back from the entity groups and definition blocks
// of the working database. Most queue their dialog, pick and prompt answers first and then run a
// command or a clsAppDais object, which takes them from the queue; others call the operation or
// the window functions directly. The database, the answer queue, the log sink, the drawing and the
// project paths are shared by the whole process, so the fixture clears them around each test. A
// model has to be in the database, read from the example or built by the Add helpers, before an
// operation has anything to work on.
class CapPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ClearProjectPaths();
  }
  void TearDown() override {
    headless::ClearAnswers();
    // The sink set in SetUp captures this and writes to log, so it has to be replaced before the
    // fixture is destroyed; a later log line would otherwise reach a dead object.
    headless::SetLogSink({});
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
  }
  // The footings example read into the drawing: nodes 6 m apart, footings on the corners, caps of
  // four piles at ±800 mm on the other five nodes, 600 × 600 columns on all nine.
  void ReadFootingsExample() {
    const std::string folder = dir.native() + "/footings";
    CopyExample("footings", folder);
    SetWorkFolder(CString(dir.win(L"footings").c_str()));
    clsJcModelDb db;
    ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    w3nInterfaceMgr::Regen();  // the members shown, so that picks find them
  }
  // Matches within 1 mm on both axes rather than exactly, and returns nullptr when no node is that
  // close. Ids that do not resolve to a node are passed over.
  static V_qelAppNode* NodeAt(double x, double y) {
    for (const w3nUniqueID& id : GetMemberGroup(kKindNode)->Members())
      if (auto* n = BlockAs<V_qelAppNode>(id); n && std::fabs(n->rec.x - x) < 1 && std::fabs(n->rec.y - y) < 1) return n;
    return nullptr;
  }
  // Caps are found by the node id they store, not by position, so a cap with an eccentricity still
  // counts for its node. The node is dereferenced and must not be null. A size of 1 after a
  // placement tells a replacement from a second cap laid beside the first.
  static std::vector<V_qelAppDais*> CapsOn(const V_qelAppNode* node) {
    std::vector<V_qelAppDais*> caps;
    for (const w3nUniqueID& id : GetMemberGroup(kKindDais)->Members())
      if (auto* c = BlockAs<V_qelAppDais>(id); c && c->rec.idNode == node->Getid()) caps.push_back(c);
    return caps;
  }
  // Searches for a part of a line in everything logged since SetUp, so a message from an earlier
  // step of the same test also matches.
  bool Logged(const std::wstring& text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::wstring& l) { return l.find(text) != std::wstring::npos; });
  }
  void AddNode(double x, double y) {
    auto* node = new V_qelAppNode;
    node->rec.x = x;
    node->rec.y = y;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, node, id, 0);
  }
  // The id returned is the one AddPile stores in idDef, and the polygon test expects to find it
  // again on the cap's own piles.
  w3nUniqueID AddPileDef() {
    auto* def = new V_ClsData_Def_Pile;
    def->kind = 2;
    def->B = 500;
    return GetDefinitionGroup(kKindPile, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(def));
  }
  void AddPile(double x, double y, const w3nUniqueID& def) {
    auto* pile = new V_qelAppPile;
    pile->rec.x = x;
    pile->rec.y = y;
    pile->rec.idDef = def;
    // The fixed length comes back as idaispilelen 18 on the cap drawn round these piles.
    pile->rec.dLength = 18.0;
    w3nUniqueID id;
    AddEntityByKind(kKindPile, pile, id, 0);
  }
  TempDir dir;
  std::vector<std::wstring> log;
};

TEST_F(CapPlacement, CapOfTheSelectedDefinitionReplacesTheNodesCap) {
  ReadFootingsExample();
  ASSERT_EQ(GetGroupCount(kKindDais), 5);
  const V_qelAppNode* centre = NodeAt(6000, 6000);
  ASSERT_NE(centre, nullptr);
  // The id is kept, not the pointer, because the command removes this cap's block and the id is
  // then used to show that it is gone.
  const w3nUniqueID oldCap = CapsOn(centre).at(0)->Getid();
  // The definition list keeps its first row; the placement window takes ex 100, ey −50, 15 m piles,
  // bottom −2.5 m to 0.0.
  headless::PushAnswer(headless::Kind::Dialog, L"-");
  // The settings are read back below from the new cap's record: 3090 as ex, 3091 as ey, 1293 as
  // the pile length, 3093 as the bottom and 13032 as isBGAbs 1.
  headless::PushAnswer(headless::Kind::Dialog, L"3090=100 3091=-50 1293=15 3093=-2.5 13032=1");
  headless::PushAnswer(headless::Kind::Pick, L"at 6000,6000");
  headless::PushAnswer(headless::Kind::Pick, L"at 0,0");  // a corner with a footing: refused
  DaisAppCommand();

  // One cap removed and one added leave five; the refused corner adds none.
  EXPECT_EQ(GetGroupCount(kKindDais), 5);
  const std::vector<V_qelAppDais*> caps = CapsOn(centre);
  ASSERT_EQ(caps.size(), 1u);
  const V_qelAppDais& cap = *caps[0];
  EXPECT_NE(cap.Getid(), oldCap);
  EXPECT_EQ(w3nDbAdministrator::GetWorkingDataBase()->GetBlock(oldCap), nullptr);
  EXPECT_EQ(cap.rec.idDef, (*GetDefinitionGroup(kKindDais))[0]);
  EXPECT_DOUBLE_EQ(cap.rec.ex, 100.0);  // the column stands centred: nothing added
  EXPECT_DOUBLE_EQ(cap.rec.ey, -50.0);
  EXPECT_DOUBLE_EQ(cap.rec.idaispilelen, 15.0);
  EXPECT_DOUBLE_EQ(cap.rec.dBotElevat, -2.5);
  EXPECT_EQ(cap.rec.isBGAbs, 1);
  EXPECT_DOUBLE_EQ(cap.rec.fk, 99999.0);
  EXPECT_EQ(CapsOn(NodeAt(0, 0)).size(), 0u);
  // The piles at the definition's offsets ±800 about (6100, 5950).
  std::vector<V_ClsData_App_Pile> piles;
  cap.GetPileRecords(piles);
  ASSERT_EQ(piles.size(), 4u);
  // For the first pile x = 6000 + 100 − 800 = 5300 and y = 6000 − 50 − 800 = 5150. The comparison
  // goes by index, so it also fixes the order of the piles: counter-clockwise from the lower left.
  const double expected[4][2] = {{5300, 5150}, {6900, 5150}, {6900, 6750}, {5300, 6750}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(piles[static_cast<std::size_t>(i)].x, expected[i][0], 1e-6) << i;
    EXPECT_NEAR(piles[static_cast<std::size_t>(i)].y, expected[i][1], 1e-6) << i;
    EXPECT_DOUBLE_EQ(piles[static_cast<std::size_t>(i)].dLength, 15.0);
  }
}

// The same bare node is accepted for a cap of a chosen definition and refused for automatic
// sizing. The null node is tried while the mode is still kModeAuto.
TEST_F(CapPlacement, NodeAcceptanceByMode) {
  AddNode(0, 0);
  clsAppDais op;
  op.SetMode(clsAppDais::kModeApp);
  EXPECT_TRUE(op.CapNodeAccepts(BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[0])));
  op.SetMode(clsAppDais::kModeAuto);  // neither column nor brace: never sized
  EXPECT_FALSE(op.CapNodeAccepts(BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[0])));
  EXPECT_FALSE(op.CapNodeAccepts(nullptr));
}

TEST_F(CapPlacement, PolygonCapAroundFourPilesIsCounterClockwise) {
  AddNode(0, 0);
  AddNode(6000, 0);
  const w3nUniqueID def = AddPileDef();
  for (const auto& p : std::vector<zorPoint2D>{{0, 0}, {1500, 0}, {1500, 1500}, {0, 1500}}) AddPile(p.x, p.y, def);
  AddPile(4000, 0, def);  // outside
  // Drawn clockwise; the window takes bottom −2 m and a 700 mm cap.
  headless::PushAnswer(headless::Kind::Dialog, L"3093=-2 3001=700");
  // The vertex 4.2 mm from (2000, -500) goes.
  for (const wchar_t* p : {L"-500,-500", L"-500,2000", L"2000,2000", L"2003,-497", L"2000,-500", L"c"})
    headless::PushAnswer(headless::Kind::Prompt, p);
  DaisRandomCommand();

  ASSERT_EQ(GetGroupCount(kKindDais), 1);
  // Five piles were added and the one at (4000, 0) stays free.
  EXPECT_EQ(GetGroupCount(kKindPile), 1);  // the four are the cap's now
  const auto* cap = BlockAs<V_qelAppDais>((*GetMemberGroup(kKindDais))[0]);
  EXPECT_EQ(cap->rec.idNode, (*GetMemberGroup(kKindNode))[0]);  // centre (750, 750) nearest to (0, 0)
  // The centre is about 1061 mm from (0, 0) and 5303 mm from (6000, 0), so the first node carries
  // the cap and the eccentricity is the centre minus that node, 750 − 0.
  EXPECT_NEAR(cap->rec.ex, 750, 1e-6);
  EXPECT_NEAR(cap->rec.ey, 750, 1e-6);
  EXPECT_DOUBLE_EQ(cap->rec.ang, 0.0);
  EXPECT_DOUBLE_EQ(cap->rec.dBotElevat, -2.0);
  EXPECT_DOUBLE_EQ(cap->rec.idaispilelen, 18.0);
  EXPECT_DOUBLE_EQ(cap->rec.amb, 99999.0);
  const auto* capDef = BlockAs<V_ClsData_Def_Dais>(cap->rec.idDef);
  ASSERT_NE(capDef, nullptr);
  EXPECT_EQ(capDef->ns, -4);
  EXPECT_EQ(capDef->means, 10);
  EXPECT_EQ(capDef->nstep, 1);
  EXPECT_EQ(capDef->H[0], 700);
  EXPECT_EQ(capDef->npile, 4);
  ASSERT_EQ(capDef->outline[0].size(), 4u);
  std::vector<zorPoint2D> outline;
  for (const auto& p : capDef->outline[0]) outline.emplace_back(p.x, p.y);
  // 2500 × 2500 about the centre, counter-clockwise.
  EXPECT_NEAR(zorZiv::zorMath::PolygonArea(outline.data(), 4), 2500.0 * 2500.0, 1e-3);
  // Corners are stored relative to the centre: 2000 − 750 = 1250 and −500 − 750 = −1250. The
  // dropped point would show here as 2003 − 750 = 1253. These checks say nothing about the order
  // of the corners.
  for (const auto& p : outline) {
    EXPECT_NEAR(std::fabs(p.x), 1250, 1e-6);
    EXPECT_NEAR(std::fabs(p.y), 1250, 1e-6);
  }
  ASSERT_EQ(capDef->GetPileCount(), 4);
  // Pile offsets are relative to the centre as well, 0 − 750 and 1500 − 750, and each pile keeps
  // the definition it had as a free pile.
  for (auto it = capDef->GetFirstPile(); it != capDef->GetPileListEnd(); ++it) {
    EXPECT_NEAR(std::fabs(it->x), 750, 1e-6);
    EXPECT_NEAR(std::fabs(it->y), 750, 1e-6);
    EXPECT_EQ(it->idDef, def);
  }
}

TEST_F(CapPlacement, HundredPilesAcceptedHundredAndOneRefused) {
  AddNode(0, 0);
  const w3nUniqueID def = AddPileDef();
  // The grid of piles runs from 0 to 200 · 9 = 1800, so the square from −100 to 2000 holds all of
  // them with none on its edge, and leaves room for one more at (1900, 1900).
  const std::vector<zorPoint2D> square = {{-100, -100}, {2000, -100}, {2000, 2000}, {-100, 2000}};
  auto addHundred = [&] {
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 10; ++j) AddPile(200.0 * i, 200.0 * j, def);
  };
  addHundred();
  AddPile(1900, 1900, def);  // the 101st, inside
  clsAppDais op;
  op.SetMode(clsAppDais::kModePolygon);
  // A refusal returns −1 and changes nothing: no cap is made and all 101 piles stay free. A placed
  // cap returns 1, and a polygon without piles 0.
  EXPECT_EQ(op.PolygonCapAround(square, -1.5, 1, 500), -1);
  EXPECT_TRUE(Logged(L"围区内的桩数不能大于100根！"));
  EXPECT_EQ(GetGroupCount(kKindDais), 0);
  EXPECT_EQ(GetGroupCount(kKindPile), 101);

  // Clearing takes the node and the pile definition too, so both are made anew. The piles are laid
  // with def2 here because addHundred captures the earlier def.
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  AddNode(0, 0);
  const w3nUniqueID def2 = AddPileDef();
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) AddPile(200.0 * i, 200.0 * j, def2);
  EXPECT_EQ(op.PolygonCapAround(square, -1.5, 1, 500), 1);
  ASSERT_EQ(GetGroupCount(kKindDais), 1);
  EXPECT_EQ(GetGroupCount(kKindPile), 0);
  const auto* cap = BlockAs<V_qelAppDais>((*GetMemberGroup(kKindDais))[0]);
  EXPECT_EQ(BlockAs<V_ClsData_Def_Dais>(cap->rec.idDef)->GetPileCount(), 100);

  // Nothing inside.
  EXPECT_EQ(op.PolygonCapAround({{5000, 5000}, {6000, 5000}, {6000, 6000}}, -1.5, 1, 500), 0);
  EXPECT_TRUE(Logged(L"围区内没有发现桩！"));
}

// The multi-column window checks its elevation with a tolerance of 0.001; the arrangement it
// returns is "several caps" exactly when 13035 is selected, the inverse of its stored index.
TEST_F(CapPlacement, MultiColumnCapWindowBoundsAndArrangement) {
  ReadFootingsExample();
  V_Dlg_SetPara_Dais_MultiColWall* window = nullptr;
  CreateMultiColWallParaDlg(window);  // no settings: −1.5, "相对于结构正负0", geometric centroid, one cap
  ASSERT_NE(window, nullptr);
  double bottom = 0.0;
  // The value 9 is none of the expected results, so each of the three must really be written by
  // the call.
  int reference = 9, centre = 9, several = 9;
  ASSERT_TRUE(GetMultiColWallParaValues(window, bottom, reference, centre, several));
  EXPECT_EQ(std::make_tuple(bottom, reference, centre, several), std::make_tuple(-1.5, 1, 0, 0));
  struct Case {
    const wchar_t* text;
    bool accepted;
  };
  // 100.0009 passes because it exceeds the limit by less than 0.001, while 100.01 exceeds it by
  // 0.01.
  for (const Case& c : {Case{L"100", true}, Case{L"-100", true}, Case{L"100.0009", true}, Case{L"100.01", false},
                        Case{L"-120", false}}) {
    window->SetDlgItemText(V_Dlg_SetPara_Dais_MultiColWall::kBottom, c.text);
    EXPECT_EQ(GetMultiColWallParaValues(window, bottom, reference, centre, several), c.accepted) << c.text;
  }
  EXPECT_TRUE(Logged(L"请输入一个在 -100.00 和 100.00 之间的数字。"));
  // This also replaces the refused −120 left in the elevation field. Selecting 13031 turns the
  // reference from 1 to 0, and 13035 gives several = 1.
  ASSERT_TRUE(ui::ApplyDialogAnswer(window, L"3093=-3 13031=1 13034=1 13035=1"));
  ASSERT_TRUE(GetMultiColWallParaValues(window, bottom, reference, centre, several));
  EXPECT_EQ(std::make_tuple(bottom, reference, centre, several), std::make_tuple(-3.0, 0, 1, 1));
  CloseMultiColWallParaDlg(window);
  // The window pointer is passed by reference and is null after closing, so the values read next
  // cannot come from the old window.
  EXPECT_EQ(window, nullptr);
  CreateMultiColWallParaDlg(window);  // the next window shows the stored choice
  ASSERT_TRUE(GetMultiColWallParaValues(window, bottom, reference, centre, several));
  EXPECT_EQ(std::make_tuple(bottom, reference, centre, several), std::make_tuple(-3.0, 0, 1, 1));
  CloseMultiColWallParaDlg(window);
}

// While the cursor rests on a node, the cap it would get is drawn in magenta; nothing is placed.
TEST_F(CapPlacement, ThePreviewDrawsTheCapInMagentaAndPlacesNothing) {
  ReadFootingsExample();
  ShowDefinitionList(kKindDais);
  const V_qelAppNode* centre = NodeAt(6000, 6000);
  const w3nUniqueID oldCap = CapsOn(centre).at(0)->Getid();
  // The operation is driven by hand here instead of through DaisAppCommand, so that the pick can
  // be looked at without the placement that would follow it.
  clsAppDais op;
  op.SetMode(clsAppDais::kModeApp);
  headless::PushAnswer(headless::Kind::Dialog, L"-");
  headless::PushAnswer(headless::Kind::Dialog, L"-");
  headless::PushAnswer(headless::Kind::Pick, L"at 6000,6000");
  ASSERT_NE(op.BeginPick(), 0);
  std::vector<w3nDbBlock*> blocks;
  w3nPoint3d point;
  int code = 0;
  // Passing op lets the pick draw its preview. The picked blocks and point are handed to nothing
  // afterwards, so no cap is placed.
  ASSERT_EQ(w3nInterfaceMgr::PickSCObject(code, blocks, point, &op, L"选择"), W3N_PICK_DONE);
  const w3nDragRecord preview = w3nInterfaceMgr::GetLastDragRecord();
  EXPECT_GT(preview.primitives, 0);
  // Red and blue full with no green, which reads the same in RGB and BGR order.
  EXPECT_EQ(preview.colour, 0xFF00FFu);
  op.EndPick();
  ASSERT_EQ(CapsOn(centre).size(), 1u);
  // The same id shows that the old cap itself is still there, not an equal one put in its place.
  EXPECT_EQ(CapsOn(centre)[0]->Getid(), oldCap);
  EXPECT_EQ(GetGroupCount(kKindDais), 5);
}

}  // namespace cap_placement_test
