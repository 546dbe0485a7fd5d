// Automatic layouts through their hand-over to the preliminary sizings: a calculation double
// writes known result rows, and the placements must create exactly those caps (and footings).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/CalParaRecords.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppNode.h"
#include "graphics/DrawingDatabase.h"
#include "ops/clsAppDJ.h"
#include "ops/clsAppDJAuto.h"
#include "ops/clsAppDais.h"
#include "platform/winapi/TempDir.h"
#include "precalc/PreliminaryDesign.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "tests/analysis/reports/VezaRun.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace auto_layout_test {

class AutoLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    ClearProjectPaths();
  }
  void TearDown() override {
    headless::ClearAnswers();
    headless::SetLogSink({});
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
    g_nCurPileDefId = w3nUniqueID::ERR;
  }
  void ReadFootingsExample() {
    CopyExample("footings", dir.native() + "/footings");
    SetWorkFolder(CString(dir.win(L"footings").c_str()));
    clsJcModelDb db;
    ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    w3nInterfaceMgr::Regen();  // the members shown, so that picks find them
    g_nCurPileDefId = (*GetDefinitionGroup(kKindPile))[0];
  }
  static V_qelAppNode* NodeAt(double x, double y) {
    for (const w3nUniqueID& id : GetMemberGroup(kKindNode)->Members())
      if (auto* n = BlockAs<V_qelAppNode>(id); n && std::fabs(n->rec.x - x) < 1 && std::fabs(n->rec.y - y) < 1) return n;
    return nullptr;
  }
  static std::vector<V_qelAppDais*> CapsOn(const V_qelAppNode* node) {
    std::vector<V_qelAppDais*> caps;
    for (const w3nUniqueID& id : GetMemberGroup(kKindDais)->Members())
      if (auto* c = BlockAs<V_qelAppDais>(id); c && c->rec.idNode == node->Getid()) caps.push_back(c);
    return caps;
  }
  // Rows of the table whose "lNewFlag" is not 0.
  long FlaggedRows(const wchar_t* table) {
    zorDAODatabase db;
    EXPECT_TRUE(db.Open(g_CurDbName, L"", L""));
    zorDAORecordset rs(&db);
    CString sql;
    sql.Format(L"select * from %s where lNewFlag <> 0", table);
    long n = 0;
    if (rs.Open(dbOpenDynaset, sql))
      for (; !rs.IsEOF(); rs.MoveNext()) ++n;
    return n;
  }
  bool Logged(const std::wstring& text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::wstring& l) { return l.find(text) != std::wstring::npos; });
  }
  // A new cap of the layout: three piles on a triangle of side 1500 mm (pilezj) about the node, the
  // bottom handed over, the project's values marked and the settings' pile length 10 m.
  static void ExpectTriangleCap(const V_qelAppDais& cap, double bottom, int reference) {
    EXPECT_DOUBLE_EQ(cap.rec.dBotElevat, bottom);
    EXPECT_EQ(cap.rec.isBGAbs, reference);
    EXPECT_DOUBLE_EQ(cap.rec.idaispilelen, 10.0);
    EXPECT_DOUBLE_EQ(cap.rec.fk, 99999.0);  // the six not-given values
    EXPECT_DOUBLE_EQ(cap.rec.hsoil_dd, 99999.0);
    const auto* def = BlockAs<V_ClsData_Def_Dais>(cap.rec.idDef);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->ns, -6);
    ASSERT_EQ(def->GetPileCount(), 3);
    EXPECT_NEAR(def->GetFirstPile()->y, 1500.0 / std::sqrt(3.0), 0.01);  // side/√3 on the y axis
  }
  TempDir dir;
  std::vector<std::wstring> log;
};

// (1600 + 12.5)/800 → three piles for each of the two picked nodes; the second node finds the
// first one's definition again.
TEST_F(AutoLayout, CapsAtPickedNodesAreTheLayoutsRows) {
  ReadFootingsExample();
  const int defsBefore = GetDefinitionGroup(kKindDais)->GetCount();
  // The automatic window: bottom −2.5 m relative to the column bottom.
  headless::PushAnswer(headless::Kind::Dialog, L"3093=-2.5 13031=1");
  headless::PushAnswer(headless::Kind::Pick, L"at 6000,6000");
  headless::PushAnswer(headless::Kind::Pick, L"at 0,0");  // a footing corner: nothing sent
  headless::PushAnswer(headless::Kind::Pick, L"at 12000,6000");
  DaisAutoCommand();

  EXPECT_EQ(GetDefinitionGroup(kKindDais)->GetCount(), defsBefore + 1);
  EXPECT_EQ(GetGroupCount(kKindDais), 5);
  for (const auto& at : std::vector<std::pair<double, double>>{{6000, 6000}, {12000, 6000}}) {
    const std::vector<V_qelAppDais*> caps = CapsOn(NodeAt(at.first, at.second));
    ASSERT_EQ(caps.size(), 1u);
    ExpectTriangleCap(*caps[0], -2.5, 0);
  }
  EXPECT_EQ(CapsOn(NodeAt(6000, 6000))[0]->rec.idDef, CapsOn(NodeAt(12000, 6000))[0]->rec.idDef);
  EXPECT_EQ(FlaggedRows(L"DEF_dais"), 0);
  EXPECT_EQ(FlaggedRows(L"app_dais"), 0);
  EXPECT_FALSE(Logged(L"自动布置失败"));
}

// A pile of 10 kN: 1600 kN would need more than 30 piles, nothing is laid out.
TEST_F(AutoLayout, NoCapBackIsReported) {
  ReadFootingsExample();
  BlockAs<V_ClsData_Def_Pile>(g_nCurPileDefId)->F1 = 10.0;
  headless::PushAnswer(headless::Kind::Dialog, L"-");
  headless::PushAnswer(headless::Kind::Pick, L"at 6000,6000");
  DaisAutoCommand();
  EXPECT_TRUE(Logged(L"桩竖向承载力过小或没有上部荷载，无法自动布置！"));
  EXPECT_EQ(GetGroupCount(kKindDais), 5);
}

TEST_F(AutoLayout, CapForThePolygonIsTheLayoutsRow) {
  ReadFootingsExample();
  // The merged-cap window: bottom −3 m to 0.0, force centre, one cap.
  headless::PushAnswer(headless::Kind::Dialog, L"3093=-3 13032=1 13034=1 13036=1");
  for (const wchar_t* p : {L"3000,3000", L"9000,3000", L"9000,9000", L"3000,9000", L"c"})
    headless::PushAnswer(headless::Kind::Prompt, p);
  DaisUniteCommand();

  const std::vector<V_qelAppDais*> caps = CapsOn(NodeAt(6000, 6000));
  ASSERT_EQ(caps.size(), 1u);
  ExpectTriangleCap(*caps[0], -3.0, 1);
  EXPECT_DOUBLE_EQ(caps[0]->rec.ex, 0.0);  // the one column's load centre is the node
  EXPECT_EQ(FlaggedRows(L"app_dais"), 0);
}

// ---- isolated footings: the result table read back and the computed definitions ----

class FootingProbe : public clsAppDJ {
 public:
  using clsAppDJ::m_computedApps;
  using clsAppDJ::m_computedDefs;
};

std::unique_ptr<V_ClsData_Def_DJ> ComputedFooting() {
  auto def = std::make_unique<V_ClsData_Def_DJ>();
  def->nSteps = 2;
  def->s[0] = def->b[0] = 3000;
  def->s[1] = def->b[1] = 1500;
  def->h[0] = 400;
  def->h[1] = 300;
  return def;
}

TEST_F(AutoLayout, FootingResultsReadBackFromTheTable) {
  for (double x : {0.0, 6000.0}) {
    auto* node = new V_qelAppNode;
    node->rec.x = x;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, node, id, 0);
  }
  FootingDesignResults& r = GetFootingDesignResults();
  r.Clear();
  r.definitionsBefore = 1;  // the table's first definition existed before the run
  r.definitions.push_back(ComputedFooting());
  r.definitions.push_back(ComputedFooting());
  r.definitions.back()->s[0] = 3600;
  FootingResultPlacement p;
  p.node = 1;
  p.ex = 50;
  p.angleDeg = 90;
  p.bottomElevation = -2.0;
  p.reference = 1;
  p.definitionNo = 1;
  r.placements.push_back(p);
  FootingProbe op;
  op.SetMode(2);
  ASSERT_TRUE(op.ReadFootingResults());
  ASSERT_EQ(op.m_computedDefs.size(), 1u);
  EXPECT_EQ(op.m_computedDefs[0].s[0], 3600);
  ASSERT_EQ(op.m_computedApps.size(), 1u);
  const V_ClsData_App_DJ& app = op.m_computedApps[0];
  EXPECT_EQ(app.idNode, (*GetMemberGroup(kKindNode))[1]);
  EXPECT_NEAR(app.ang, std::numbers::pi / 2, 1e-12);  // degrees to radians
  EXPECT_DOUBLE_EQ(app.ex, 50.0);
  EXPECT_DOUBLE_EQ(app.dBotElevat, -2.0);
  EXPECT_EQ(app.isBGAbs, 1);
  EXPECT_EQ(app.nDefNo, 1);
  EXPECT_DOUBLE_EQ(app.fk, 99999.0);
  EXPECT_DOUBLE_EQ(app.hsoil_dd, 99999.0);

  r.Clear();  // nothing came back
  EXPECT_FALSE(op.ReadFootingResults());
  EXPECT_TRUE(Logged(L"计算结果独基边长大于30m，不予布置！或没有上部荷载，无法自动布置！"));
  EXPECT_TRUE(op.m_computedDefs.empty());
}

TEST_F(AutoLayout, BeamTypeFootingsTakeTheComputedStepsAsBeams) {
  FootingDesignResults& r = GetFootingDesignResults();
  struct Case {
    int mode, kind, beamB0, beamB1, beamH0, beamH1, dist0;
  };
  // Steps 3000 × 400 and 1500 × 300: mode 5 one beam 1500 wide, 700 high; mode 6 two of 600 × 700.
  for (const Case& c : {Case{5, 8, 1500, 0, 700, 0, 0}, Case{6, 9, 600, 600, 700, 700, 600}, Case{2, 0, 600, 700, 700, 800, 600}}) {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    r.Clear();
    r.definitions.push_back(ComputedFooting());
    FootingResultPlacement p;
    p.definitionNo = 0;
    r.placements.push_back(p);
    FootingProbe op;
    op.SetMode(c.mode);
    ASSERT_TRUE(op.ReadFootingResults());
    op.AddComputedDefinitions();
    ASSERT_EQ(GetDefinitionGroup(kKindDJ)->GetCount(), 1) << c.mode;
    const auto* def = BlockAs<V_ClsData_Def_DJ>((*GetDefinitionGroup(kKindDJ))[0]);
    EXPECT_EQ(def->kind, c.kind) << c.mode;
    EXPECT_EQ(def->nSteps, c.mode == 2 ? 2 : 1) << c.mode;
    EXPECT_EQ(def->beamB[0], c.beamB0) << c.mode;
    EXPECT_EQ(def->beamB[1], c.beamB1) << c.mode;
    EXPECT_EQ(def->beamH[0], c.beamH0) << c.mode;
    EXPECT_EQ(def->beamH[1], c.beamH1) << c.mode;
    EXPECT_EQ(def->beamDist[0], c.dist0) << c.mode;
    EXPECT_EQ(def->s[0], 3000) << c.mode;
  }
  r.Clear();
}

// ---- isolated footings ----

// What the footing double saw.
struct FootingRun {
  int kind = 0;
  std::vector<std::int32_t> nodes;
  FootingAutoParameters params;
  FootingItemCounts counts;
};
std::vector<FootingRun> g_footingRuns;

// One new 3000 × 3000 definition (steps 400 and 300 mm) after the existing ones, a footing per
// buffered node turned by 90°, and one placement with a negative definition number.
bool FootingDesignDouble(int kind, const FootingItemCounts& counts, clsAppDJ& op) {
  g_footingRuns.push_back({kind, GetPickedNodeBuffer(), GetFootingAutoParameters(), counts});
  FootingDesignResults& r = GetFootingDesignResults();
  r.Clear();
  r.definitionsBefore = counts.footingDefinitions;
  r.definitions.resize(static_cast<std::size_t>(counts.footingDefinitions));
  auto def = std::make_unique<V_ClsData_Def_DJ>();
  def->nSteps = 2;
  def->s[0] = def->b[0] = 3000;
  def->s[1] = def->b[1] = 1500;
  def->h[0] = 400;
  def->h[1] = 300;
  r.definitions.push_back(std::move(def));
  for (std::int32_t node : GetPickedNodeBuffer()) {
    FootingResultPlacement p;
    p.node = node;
    p.ex = 50.0;
    p.angleDeg = 90.0;
    p.bottomElevation = GetFootingAutoParameters().baseElevation;
    p.reference = GetFootingAutoParameters().elevationReference;
    p.definitionNo = counts.footingDefinitions;
    r.placements.push_back(p);
  }
  FootingResultPlacement skipped;
  skipped.definitionNo = -1;
  r.placements.push_back(skipped);
  return op.ReadFootingResults();
}

TEST_F(AutoLayout, FootingsAtPickedNodesAreTheCalculationsRows) {
  ReadFootingsExample();
  const FootingDesignFunction old = SetFootingDesign(&FootingDesignDouble);
  g_footingRuns.clear();
  // The automatic window: bottom −2.0 m to 0.0, the third base type.
  headless::PushAnswer(headless::Kind::Dialog, L"3093=-2 13032=1 3049=#2");
  headless::PushAnswer(headless::Kind::Pick, L"at 6000,6000");  // a cap node: nothing sent
  headless::PushAnswer(headless::Kind::Pick, L"at 12000,12000");
  FootingAutoCommand();
  SetFootingDesign(old);

  ASSERT_EQ(g_footingRuns.size(), 1u);
  EXPECT_EQ(g_footingRuns[0].kind, 1);
  EXPECT_EQ(g_footingRuns[0].nodes, std::vector<std::int32_t>{8});
  EXPECT_DOUBLE_EQ(g_footingRuns[0].params.baseElevation, -2.0);
  EXPECT_EQ(g_footingRuns[0].params.elevationReference, 1);
  EXPECT_EQ(g_footingRuns[0].params.baseType, 2);
  EXPECT_EQ(g_footingRuns[0].params.centreOption, 0);
  EXPECT_EQ(g_footingRuns[0].counts.footingDefinitions, 1);
  EXPECT_EQ(g_footingRuns[0].counts.footingParts, 4);

  // The corner footing replaced by the computed one; the negative number skipped.
  EXPECT_EQ(GetGroupCount(kKindDJ), 4);
  ASSERT_EQ(GetDefinitionGroup(kKindDJ)->GetCount(), 2);
  const V_qelAppNode* corner = NodeAt(12000, 12000);
  std::vector<const V_qelAppDJ*> footings;
  for (const w3nUniqueID& id : GetMemberGroup(kKindDJ)->Members())
    if (const auto* f = BlockAs<V_qelAppDJ>(id); f && f->rec.idNode == corner->Getid()) footings.push_back(f);
  ASSERT_EQ(footings.size(), 1u);
  EXPECT_EQ(footings[0]->rec.idDef, (*GetDefinitionGroup(kKindDJ))[1]);
  EXPECT_NEAR(footings[0]->rec.ang, std::numbers::pi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(footings[0]->rec.ex, 50.0);
  EXPECT_DOUBLE_EQ(footings[0]->rec.dBotElevat, -2.0);
  EXPECT_EQ(footings[0]->rec.isBGAbs, 1);
  EXPECT_DOUBLE_EQ(footings[0]->rec.fk, 99999.0);
  EXPECT_EQ(BlockAs<V_ClsData_Def_DJ>(footings[0]->rec.idDef)->s[0], 3000);
  EXPECT_FALSE(Logged(L"计算结果独基边长大于30m"));
}

TEST_F(AutoLayout, NoFootingBackIsReported) {
  ReadFootingsExample();
  const FootingDesignFunction old = SetFootingDesign([](int, const FootingItemCounts&, clsAppDJ& op) {
    GetFootingDesignResults().Clear();
    return op.ReadFootingResults();
  });
  headless::PushAnswer(headless::Kind::Dialog, L"-");
  headless::PushAnswer(headless::Kind::Pick, L"at 0,0");
  FootingAutoCommand();
  SetFootingDesign(old);
  EXPECT_TRUE(Logged(L"计算结果独基边长大于30m，不予布置！或没有上部荷载，无法自动布置！"));
  EXPECT_EQ(GetGroupCount(kKindDJ), 4);
}

}  // namespace auto_layout_test
