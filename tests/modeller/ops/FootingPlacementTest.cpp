// Isolated footings placed by picks on the footings example (3 × 3 nodes 6 m apart from (0, 0),
// columns on all nine, footings of definition 1 on the corners 0, 2, 6, 8, pile caps on the
// others): replacement, refused nodes, the layer locks of the loop, the axis pick style, copies
// of a model footing, the preview, and the placement window's values in app_DJ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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
#include "tables/ReadModelIntoDrawing.h"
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
#include "precalc/PreliminaryDesign.h"
#include "session/ModellerGlobals.h"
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
  Dialog(L"3069=#1");  // the definition list: the second row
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
  Dialog(L"3069=#1");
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
  Dialog(L"3069=#1");
  Dialog(L"13034=1");     // pick mode "轴线"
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
                                          "dialog 3090=200 3091=100 3092=30 3093=-2.5 13032=1\n"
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


// A bottom elevation that is no number fails the script and places nothing; the model stays as it was.
TEST(FootingPlacementHost, ABottomElevationThatIsNoNumberPlacesNothing) {
  for (const char* value : {"abc", "-1,5"}) {
    TempDir copy;
    const std::string folder = copy.native() + "/footings";
    CopyExample("footings", folder);
    std::ofstream(folder + "/place.txt") << "label DRAVO_BUILDING\ndravo_read\ndravo_dj_app\ndialog -\n"
                                         << "dialog 3093=" << value << "\npick at 6000,0\npick at 0,0\ndravo_save\n";
    int status = -1;
    // Going on after the failure: the save writes the model as the placement left it.
    const std::string out = RunVeza("--keep-going --project " + folder + " --script " + folder + "/place.txt", status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(std::string("基底标高(m)：请输入一个数（现为“") + value + "”）。"), std::string::npos) << out;
    zorDAODatabase raw;
    ASSERT_TRUE(raw.Open(CString(ToWindowsPath(folder + "/Dravo_0.MDB").c_str())));
    zorDAORecordset rs(&raw);
    ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from app_DJ"));
    std::vector<double> bottoms;
    for (; !rs.IsEOF(); rs.MoveNext()) {
      COleVariant v;
      rs.GetFieldValue(L"dBotElevat", v);
      bottoms.push_back(v.vt == VT_R8 ? v.dblVal : static_cast<double>(v.lVal));
    }
    rs.Close();
    raw.Close();
    EXPECT_EQ(bottoms, (std::vector<double>{-1.5, -1.5, -1.5, -1.5})) << value;  // the example's own four
  }
}
}  // namespace

namespace {

// A calculation double: records what the footing sizing is handed and sizes nothing.
struct HandOver {
  int runs = 0, kind = 0;
  std::vector<std::int32_t> nodes;
  FootingAutoParameters parameters;
  std::vector<float> wallX, wallY;
};
HandOver g_handOver;

bool RecordingDesign(int kind, const FootingItemCounts&, clsAppDJ& op) {
  ++g_handOver.runs;
  g_handOver.kind = kind;
  g_handOver.nodes = GetPickedNodeBuffer();
  g_handOver.parameters = GetFootingAutoParameters();
  const int n = op.GetWallPolygonCount();
  g_handOver.wallX.assign(n, 0.0f);
  g_handOver.wallY.assign(n, 0.0f);
  if (n > 0) op.GetWallPolygonXY(g_handOver.wallX.data(), g_handOver.wallY.data());
  return false;
}

class ColumnFootings : public FootingPlacement {
 protected:
  void SetUp() override {
    FootingPlacement::SetUp();
    g_handOver = {};
    m_before = SetFootingDesign(&RecordingDesign);
    m_dbName = g_CurDbName;
    g_CurDbName = CString(dir.win(L"Dravo_0.MDB").c_str());
    headless::SetLogSink([this](const std::wstring& line) {
      if (line.rfind(L"[pick] ", 0) == 0) prompts.push_back(line.substr(7, line.find(L" -> ") - 7));
      else messages.push_back(line);
    });
  }
  void TearDown() override {
    headless::SetLogSink({});
    SetFootingDesign(m_before);
    g_CurDbName = m_dbName;
    FootingPlacement::TearDown();
  }
  static V_qelAppColumn* ColumnAt(int node) { return dynamic_cast<V_qelAppColumn*>(Node(node)->FindLinkedMember(4)); }
  // A line that holds the text (a refused fence names its reason after "[prompt] answer refused: ").
  bool Said(const wchar_t* text) const {
    return std::any_of(messages.begin(), messages.end(),
                       [text](const std::wstring& l) { return l.find(text) != std::wstring::npos; });
  }
  static void Fence(std::initializer_list<const wchar_t*> points) {
    for (const wchar_t* p : points) headless::PushAnswer(headless::Kind::Prompt, p);
  }
  std::vector<std::wstring> prompts, messages;
  FootingDesignFunction m_before = nullptr;
  CString m_dbName;
};

// A script's "esc" cancels a pick (it ends the loop); Enter is the key that forgets a lone column.
TEST_F(ColumnFootings, TwoColumnsPickedOnceEachGoToTheSizingAndAKeyForgetsTheFirst) {
  Dialog(L"13034=1 3093=-2.0 13032=1 3049=#2");  // force centre, -2.0 m to 0.0, "阶形现浇"
  Pick(L"at 0,0");      // column of node 0
  Pick(L"enter");       // forgets it
  Pick(L"at 6000,0");   // cap node 1: not taken
  Pick(L"at 12000,0");  // node 2
  Pick(L"at 12000,0");  // the same column again: not counted
  Pick(L"at 0,12000");  // node 6: the second column
  Pick(L"enter");       // nothing picked: the command ends
  Pick(L"at 0,0");
  CommandFunc::RunCommand(L"dravo_dj_double");
  EXPECT_EQ(g_handOver.runs, 1);
  EXPECT_EQ(g_handOver.kind, 2);
  EXPECT_EQ(g_handOver.nodes, (std::vector<std::int32_t>{2, 6}));
  EXPECT_EQ(g_handOver.parameters.centreOption, 1);
  EXPECT_EQ(g_handOver.parameters.baseElevation, -2.0);
  EXPECT_EQ(g_handOver.parameters.elevationReference, 1);
  EXPECT_EQ(g_handOver.parameters.baseType, 2);
  EXPECT_EQ(prompts, (std::vector<std::wstring>{L"请选择第1根柱", L"请选择第2根柱", L"请选择第1根柱", L"请选择第1根柱",
                                                L"请选择第2根柱", L"请选择第2根柱", L"请选择第1根柱"}));
  EXPECT_EQ(headless::PendingAnswers(headless::Kind::Pick), 1u);
}

TEST_F(ColumnFootings, TwoBeamsNeedParallelColumnPairs) {
  // The second pair's line turned by exactly 3°, then by 2.9°: the first refused, the second taken.
  const double span = 12000.0;
  for (double degrees : {3.0, 2.9}) {
    g_handOver = {};
    prompts.clear();
    messages.clear();
    ColumnAt(8)->rec.ey = span * std::tan(degrees * std::numbers::pi / 180.0);
    Dialog(L"3001=500 3061=900 3062=700 3077=1000 3078=800");
    for (const wchar_t* p : {L"at 0,0", L"at 12000,0", L"at 0,12000", L"at 12000,12000"}) Pick(p);
    CommandFunc::RunCommand(L"dravo_dj_doufbeam");
    EXPECT_EQ(prompts, (std::vector<std::wstring>{L"请选择第1根梁的第1根柱", L"请选择第1根梁的第2根柱", L"请选择第2根梁的第1根柱",
                                                  L"请选择第2根梁的第2根柱", L"请选择第1根梁的第1根柱"}));
    const bool refused = Said(L"您选择的前两根柱心与后两根柱心不平行不能布置！");
    if (degrees == 3.0) {
      EXPECT_TRUE(refused);
      EXPECT_EQ(g_handOver.runs, 0);
    } else {
      EXPECT_FALSE(refused);
      EXPECT_EQ(g_handOver.kind, 6);
      EXPECT_EQ(g_handOver.nodes, (std::vector<std::int32_t>{0, 2, 6, 8}));
      EXPECT_EQ(g_handOver.parameters.thickness, 500);
      EXPECT_EQ(g_handOver.parameters.beamH[0], 900);
      EXPECT_EQ(g_handOver.parameters.beamB[0], 700);
      EXPECT_EQ(g_handOver.parameters.beamH[1], 1000);
      EXPECT_EQ(g_handOver.parameters.beamB[1], 800);
      EXPECT_EQ(g_handOver.parameters.baseType, 0);
    }
  }
}

TEST_F(ColumnFootings, TwoBeamGeometryPutsEachBeamAtItsColumns) {
  // A 14 m square footing centred between the four columns (12 m apart) along its beams
  // (further node 2 on the length): each column line is 1000 mm inside an edge.
  struct Probe : clsAppDJ {
    using clsAppDJ::m_pickedColumns;
  } op;
  op.SetMode(6);
  for (int n : {0, 2, 6, 8}) op.m_pickedColumns.push_back(ColumnAt(n));
  auto* def = new V_ClsData_Def_DJ;
  def->kind = 9;
  def->nSteps = 1;
  def->s[0] = def->b[0] = 14000;
  def->h[0] = 600;
  V_qelAppDJ footing;
  footing.rec.idDef = GetDefinitionGroup(kKindDJ)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(def));
  footing.rec.idNode = Node(0)->Getid();
  footing.rec.ex = 6000;
  footing.rec.ey = 6000;
  footing.furtherNodes = {Node(2)->Getid()};
  int dis1 = 0, dis2 = 0, orientation = -1;
  ASSERT_TRUE(op.TwoBeamGeometry(&footing, dis1, dis2, orientation));
  EXPECT_EQ(dis1, 1000);
  EXPECT_EQ(dis2, 1000);
  EXPECT_EQ(orientation, 0);
}

TEST_F(ColumnFootings, AFenceIsRefusedByACapOrAPierAndOtherwiseSizesItsColumns) {
  // Around node 0 only: one free column, sized alone.
  Dialog(L"-");
  Fence({L"-500,-500", L"500,-500", L"500,500", L"c"});
  CommandFunc::RunCommand(L"dravo_dj_multical");
  EXPECT_EQ(g_handOver.runs, 1);
  EXPECT_EQ(g_handOver.kind, 2);
  EXPECT_EQ(g_handOver.nodes, std::vector<std::int32_t>{0});
  // Nodes 0 and 1: the cap refuses the fence as a whole.
  g_handOver = {};
  Dialog(L"-");
  Fence({L"-500,-500", L"6500,-500", L"6500,500", L"-500,500", L"c"});
  CommandFunc::RunCommand(L"dravo_dj_multical");
  EXPECT_EQ(g_handOver.runs, 0);
  EXPECT_TRUE(Said(L"围区内不能有承台!"));
  // Node 0 with its column on a pier: refused without a message.
  messages.clear();
  ColumnAt(0)->rec.idPierDef = w3nUniqueID(987654);
  Dialog(L"-");
  Fence({L"-500,-500", L"500,-500", L"500,500", L"c"});
  CommandFunc::RunCommand(L"dravo_dj_multical");
  EXPECT_EQ(g_handOver.runs, 0);
  EXPECT_FALSE(Said(L"围区内没有找到的柱!"));
  // A fence around no node: no column.
  ColumnAt(0)->rec.idPierDef = w3nUniqueID::ERR;
  Dialog(L"-");
  Fence({L"2000,2000", L"4000,2000", L"4000,4000", L"c"});
  CommandFunc::RunCommand(L"dravo_dj_multical");
  EXPECT_TRUE(Said(L"围区内没有找到的柱!"));
  EXPECT_EQ(g_handOver.runs, 0);
}

TEST_F(ColumnFootings, AWallFenceHandsItsPolygonToTheSizing) {
  Dialog(L"3093=-1.8");
  Fence({L"-500,-500", L"500,-500", L"500,500", L"-500,500", L"c"});
  CommandFunc::RunCommand(L"dravo_dj_wall");
  EXPECT_EQ(g_handOver.runs, 1);
  EXPECT_EQ(g_handOver.kind, 4);
  EXPECT_EQ(g_handOver.parameters.baseElevation, -1.8);
  EXPECT_EQ(g_handOver.wallX, (std::vector<float>{-500, 500, 500, -500}));
  EXPECT_EQ(g_handOver.wallY, (std::vector<float>{-500, -500, 500, 500}));
  // The layers are as before the command.
  for (int kind : {2, 4, 8, 32}) EXPECT_FALSE(LayerOf(kind)->rec.IsLocked()) << kind;
}

}  // namespace
