// Isolated footings placed by picks on the footings example (3 × 3 nodes 6 m apart from (0, 0),
// columns on all nine, footings of definition 1 on the corners 0, 2, 6, 8, pile caps on the
// others): replacement, refused nodes, the layer locks of the loop, the axis pick style, copies
// of a model footing, the preview, and the placement window's values in app_DJ.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/MemberGroups.h"
#include "data/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/clsJcModelDb.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppNode.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "ops/clsAppDJ.h"
#include "platform/winapi/TempDir.h"
#include "shell/CommandTable.h"
#include "tests/analysis/reports/VezaRun.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace {

class FootingPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterModellerCommands();
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    std::filesystem::copy_file(BuildDir() + "/examples/footings/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB");
    clsJcModelDb db;
    ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    drawing::Current().Reset();
    w3nInterfaceMgr::Regen();
    // A second definition, 3000 × 3000 × 500 in one step.
    auto* def = new V_ClsData_Def_DJ;
    def->lID = 2;
    def->nSteps = 1;
    def->s[0] = def->b[0] = 3000;
    def->h[0] = 500;
    second = GetDefinitionGroup(kKindDJ)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(def));
  }
  void TearDown() override {
    headless::ClearAnswers();
    CloseDefinitionList();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  static void Dialog(const wchar_t* answer) { headless::PushAnswer(headless::Kind::Dialog, answer); }
  static void Pick(const wchar_t* answer) { headless::PushAnswer(headless::Kind::Pick, answer); }
  static V_qelAppNode* Node(int i) { return BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[i]); }
  // The footings linked to a node.
  static std::vector<V_qelAppDJ*> FootingsAt(int i) {
    std::vector<V_qelAppDJ*> out;
    for (const w3nUniqueID& id : Node(i)->links.GetLinkedIds())
      if (auto* f = BlockAs<V_qelAppDJ>(id)) out.push_back(f);
    return out;
  }
  static int FootingCount() { return GetMemberGroup(kKindDJ)->GetCount(); }
  TempDir dir;
  w3nUniqueID second;
};

TEST_F(FootingPlacement, ANodeWithAFootingGetsAReplacementOfTheChosenDefinition) {
  Dialog(L"1001=#1");  // the definition list: the second row
  Dialog(L"-");        // the placement window keeps its values
  Pick(L"at 0,0");
  Pick(L"at 10,10");   // the same node again (its column): still one footing
  CommandFunc::RunCommand(L"dravo_dj_app");
  EXPECT_EQ(FootingCount(), 4);
  const auto at0 = FootingsAt(0);
  ASSERT_EQ(at0.size(), 1u);
  EXPECT_EQ(at0[0]->rec.idDef, second);
  EXPECT_EQ(at0[0]->rec.fk, 99999.0);
  EXPECT_EQ(at0[0]->rec.idNode, Node(0)->Getid());
  ASSERT_EQ(FootingsAt(2).size(), 1u);
  EXPECT_NE(FootingsAt(2)[0]->rec.idDef, second);
}

TEST_F(FootingPlacement, CapNodesAndPierColumnsWithoutStripRefuseAFooting) {
  auto* column = dynamic_cast<V_qelAppColumn*>(Node(2)->FindLinkedMember(4));
  ASSERT_NE(column, nullptr);
  column->rec.idPierDef = w3nUniqueID(987654);  // a pier on the column of node 2
  EXPECT_EQ(NodeFootingState(Node(1)->Getid()), 1);
  EXPECT_EQ(NodeFootingState(Node(2)->Getid()), 3);
  EXPECT_EQ(NodeFootingState(Node(0)->Getid()), 0);
  EXPECT_EQ(NodeFootingState(w3nUniqueID::ERR), 0);
  Dialog(L"1001=#1");
  Dialog(L"-");
  Pick(L"at 6000,0");      // cap node 1
  Pick(L"at 12000,0");     // node 2, its column on a pier
  CommandFunc::RunCommand(L"dravo_dj_app");
  EXPECT_TRUE(FootingsAt(1).empty());
  ASSERT_EQ(FootingsAt(2).size(), 1u);
  EXPECT_NE(FootingsAt(2)[0]->rec.idDef, second);  // the old one stays
  EXPECT_EQ(FootingCount(), 4);
}

// The view's layer of a member kind.
drawing::Layer* LayerOf(int kind) {
  for (drawing::Layer& layer : drawing::Current().layers)
    if (KindOfLayer(layer) == kind) return &layer;
  return nullptr;
}

// Records the lock state of some layers while a pick is handled.
class LockWatcher : public clsAppDJ {
 public:
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override {
    for (int kind : {2, 4, 8, 32}) locked.push_back(LayerOf(kind)->rec.IsLocked());
    clsAppDJ::OnPickObjects(objects, point);
  }
  std::vector<bool> locked;
};

TEST_F(FootingPlacement, LayersOfOtherKindsAreLockedDuringTheLoopAndGivenBackAfter) {
  for (int kind : {2, 4, 8, 32}) ASSERT_NE(LayerOf(kind), nullptr) << kind;
  LayerOf(2)->rec.SetLocked(true);  // the grid layer was locked before the command
  ShowDefinitionList(kKindDJ);
  LockWatcher op;
  op.SetMode(0);
  Dialog(L"-");
  Pick(L"at 0,0");
  op.PickObjectsLoop(L"请选择要布置独基的柱或节点！", &op);
  // Columns and footings pickable; grid lines and caps not.
  EXPECT_EQ(op.locked, (std::vector<bool>{true, false, false, true}));
  // Afterwards each layer as it was.
  EXPECT_TRUE(LayerOf(2)->rec.IsLocked());
  for (int kind : {4, 8, 32}) EXPECT_FALSE(LayerOf(kind)->rec.IsLocked()) << kind;
  EXPECT_EQ(headless::PendingAnswers(), 0u);
}

TEST_F(FootingPlacement, TheAxisStylePlacesAtEveryFreeNodeOfTheAxisLine) {
  Dialog(L"1001=#1");
  Dialog(L"3008=1");      // pick style "asix"
  Pick(L"at 3000,0");     // the grid line from node 0 to node 1, axis through nodes 0, 1, 2
  CommandFunc::RunCommand(L"dravo_dj_app");
  EXPECT_EQ(FootingsAt(0).at(0)->rec.idDef, second);
  EXPECT_EQ(FootingsAt(2).at(0)->rec.idDef, second);
  EXPECT_TRUE(FootingsAt(1).empty());
  EXPECT_NE(FootingsAt(6).at(0)->rec.idDef, second);
  EXPECT_EQ(FootingCount(), 4);
}

TEST_F(FootingPlacement, ACopyOfAModelSitsOnItsColumnAsTheModelOnItsOwn) {
  // The model on node 0: 200 mm along its unrotated column. Node 2's column turned by 90°.
  V_qelAppDJ* model = FootingsAt(0).at(0);
  model->rec.ex = 200;
  auto* column = dynamic_cast<V_qelAppColumn*>(Node(2)->FindLinkedMember(4));
  ASSERT_NE(column, nullptr);
  column->rec.ang = std::numbers::pi / 2;
  clsAppDJ op;
  op.SetMode(kModeFromModel);
  op.SetDefId(second);
  op.SetRefEntity(model);
  Pick(L"at 12000,0");
  op.PickObjectsLoop(L"请选择要布置独基的柱或节点！", &op);
  const auto at2 = FootingsAt(2);
  ASSERT_EQ(at2.size(), 1u);
  double x = 0, y = 0, z = 0;
  at2[0]->GetCentre(x, y, z);
  EXPECT_NEAR(x, 12000.0, 1e-6);
  EXPECT_NEAR(y, 200.0, 1e-6);
  EXPECT_NEAR(at2[0]->rec.ang, std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(at2[0]->rec.idDef, model->rec.idDef);  // the model's own definition
}

TEST_F(FootingPlacement, ThePreviewDrawsTheFootingInMagentaAndPlacesNothing) {
  ShowDefinitionList(kKindDJ);
  clsAppDJ op;
  op.SetMode(0);
  Dialog(L"-");
  Pick(L"at 0,0");
  op.BeginPick();
  std::vector<w3nDbBlock*> blocks;
  w3nPoint3d point;
  int code = 0;
  ASSERT_EQ(w3nInterfaceMgr::PickSCObject(code, blocks, point, &op, L"选择"), W3N_PICK_DONE);
  const w3nDragRecord preview = w3nInterfaceMgr::GetLastDragRecord();
  EXPECT_GT(preview.primitives, 0);
  EXPECT_EQ(preview.colour, 0xFF00FFu);
  EXPECT_EQ(FootingsAt(0).size(), 1u);
  op.EndPick();
}

// The window's values through the host: eccentricities 200 and 100 mm, 30°, bottom -2.5 m to
// 0.0; app_DJ keeps them relative to the (centred, unrotated) column, with the offset of the
// centre in plan: (200 cos 30° − 100 sin 30°, 200 sin 30° + 100 cos 30°) = (123.205, 186.603).
TEST(FootingPlacementHost, TheWindowsValuesReachTheFootingRow) {
  TempDir copy;
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  std::ofstream(folder + "/place.txt") << "label DRAVO_BUILDING\ndravo_read\ndravo_dj_app\ndialog -\n"
                                          "dialog 3001=200 3002=100 3003=30 3004=-2.5 3006=1\n"
                                          "pick at 6000,0\npick at 0,0\ndravo_save\n";
  int status = -1;
  const std::string out = RunVeza("--project " + folder + " --script " + folder + "/place.txt", status);
  ASSERT_EQ(status, 0) << out;
  zorDAODatabase raw;
  ASSERT_TRUE(raw.Open(CString(ToWindowsPath(folder + "/Dravo_0.MDB").c_str())));
  zorDAORecordset rs(&raw);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from app_DJ order by ID"));
  std::vector<long> nodes;
  bool found = false;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    COleVariant v;
    rs.GetFieldValue(L"nj", v);
    nodes.push_back(v.lVal);
    if (v.lVal != 0) continue;
    found = true;
    auto value = [&rs](const wchar_t* c) {
      COleVariant x;
      rs.GetFieldValue(c, x);
      return x.vt == VT_R8 ? x.dblVal : static_cast<double>(x.lVal);
    };
    EXPECT_NEAR(value(L"ex"), 200.0, 1e-9);
    EXPECT_NEAR(value(L"ey"), 100.0, 1e-9);
    EXPECT_NEAR(value(L"ang"), 30.0, 1e-9);
    EXPECT_NEAR(value(L"ex2"), 123.205, 1e-3);
    EXPECT_NEAR(value(L"ey2"), 186.603, 1e-3);
    EXPECT_NEAR(value(L"dBotElevat"), -2.5, 1e-12);
    EXPECT_EQ(value(L"isBGAbs"), 1.0);
    EXPECT_EQ(value(L"padd"), 99999.0);
    EXPECT_EQ(value(L"kind"), 1.0);
  }
  EXPECT_TRUE(found);
  std::sort(nodes.begin(), nodes.end());
  EXPECT_EQ(nodes, (std::vector<long>{0, 2, 6, 8}));  // none on the cap node 1
  rs.Close();
  raw.Close();
}

}  // namespace
