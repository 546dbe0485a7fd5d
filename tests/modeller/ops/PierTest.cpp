// Column piers: the selected definition given to columns that stand in a raft with no footing,
// cap, strip or beam at their node, and the piers sized through the analysis plug-in's model
// builder, bound by name (a stand-in module records what it is asked; the real plug-in through
// the host without generated data).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_ZD.h"
#include "data/clsJcModelDb.h"
#include "dlg/DlgTextValues.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "session/EditServices.h"
#include "entities/EntityServices.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "framework/kovJcModelInterface.h"
#include "graphics/DrawingDatabase.h"
#include "ops/clsAppZD.h"
#include "platform/winapi/TempDir.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/modeller/ModelDbQuery.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"

namespace pier_test {

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// The model builder the stand-in hands out: answers by column number, records the limits.
struct RecordingBuilder : kovJcModelInterface {
  int OpenModel() override { return open; }
  int CalcuColumnPier(int columnNo, int kind, int* x, int* y, int* h, int* h1) override {
    asked.push_back(columnNo);
    kinds.push_back(kind);
    const auto it = answers.find(columnNo);
    if (it == answers.end()) return 2;
    *x = it->second[1], *y = it->second[2], *h = it->second[3], *h1 = it->second[4];
    return it->second[0];
  }
  int SetColumnPierPara(double r, double l, double w, double h) override {
    limits = {r, l, w, h};
    return 1;
  }
  int open = 1;
  std::map<int, std::array<int, 5>> answers;  // answer, x, y, h, h1
  std::vector<int> asked, kinds;
  std::array<double, 4> limits{};
};
RecordingBuilder g_builder;

kovJcModelInterface* StandInGetJcModelBuilder(kovJcModelInterface** out) {
  if (out != nullptr) *out = &g_builder;
  return &g_builder;
}

class Piers : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
    Db()->Clear();
    ClearProjectPaths();
    g_builder = RecordingBuilder();
    // The raft example: columns on the six nodes off axis A, one 600 mm raft under everything.
    const std::string folder = dir.native() + "/raft";
    CopyExample("raft", folder);
    SetWorkFolder(CString(dir.win(L"raft").c_str()));
    clsJcModelDb db;
    ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    w3nInterfaceMgr::Regen();
  }
  void TearDown() override {
    UnregisterStandInModule(L"qelZoroZari.dll");
    headless::ClearAnswers();
    headless::SetLogSink({});
    CloseDefinitionList();
    Db()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
  }
  static void Pick(const wchar_t* answer) { headless::PushAnswer(headless::Kind::Pick, answer); }
  static void Dialog(const wchar_t* answer) { headless::PushAnswer(headless::Kind::Dialog, answer); }
  static V_qelAppNode* NodeAt(double x, double y) {
    for (const w3nUniqueID& id : GetMemberGroup(kKindNode)->Members())
      if (auto* n = BlockAs<V_qelAppNode>(id); n && std::fabs(n->rec.x - x) < 1 && std::fabs(n->rec.y - y) < 1) return n;
    return nullptr;
  }
  static V_qelAppColumn* ColumnAt(double x, double y) {
    const V_qelAppNode* node = NodeAt(x, y);
    return node != nullptr ? dynamic_cast<V_qelAppColumn*>(node->FindLinkedMember(kKindColumn)) : nullptr;
  }
  static std::wstring At(const V_qelAppColumn* c) {
    double x = 0, y = 0, z = 0;
    c->GetColumnPoint(x, y, z);
    return L"at " + std::to_wstring(x) + L"," + std::to_wstring(y);
  }
  static w3nUniqueID AddPierDef(int kind, int x, int y, int h, int h1) {
    auto* def = new V_ClsData_Def_ZD;
    def->kind = kind;
    def->x = x, def->y = y, def->h = h, def->h1 = h1;
    return GetDefinitionGroup(kKindPier, true)->Append(Db()->AddBlock(def));
  }
  void UseStandIn() {
    RegisterStandInModule(L"qelZoroZari.dll",
                          {{"GetJcModelBuilder", reinterpret_cast<void*>(&StandInGetJcModelBuilder)}});
  }
  bool Logged(const std::wstring& text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::wstring& l) { return l.find(text) != std::wstring::npos; });
  }
  TempDir dir;
  std::vector<std::wstring> log;
};

TEST_F(Piers, OnlyColumnsInARaftWithNothingAtTheirNodeTakeThePier) {
  V_qelAppColumn* onBeam = ColumnAt(0, 6000);
  V_qelAppColumn* free = ColumnAt(12000, 6000);
  V_qelAppColumn* outside = ColumnAt(12000, 12000);
  ASSERT_TRUE(onBeam && free && outside);
  // A foundation beam on the line from (0,6000) to (6000,6000); the corner node moved out of the raft.
  V_qelAppNet* line = NodeAt(0, 6000)->FindGridLineTo(NodeAt(6000, 6000)->Getid());
  ASSERT_NE(line, nullptr);
  auto* beam = new V_qelAppFBeam;
  beam->SetGridLine(*line);
  w3nUniqueID beamId;
  AddEntityByKind(kKindFBeam, beam, beamId, 0);
  line->AddLinkedId(beamId);
  V_qelAppNode* corner = NodeAt(12000, 12000);
  corner->OpenforWrite(true, true);
  corner->rec.x = 20000;
  corner->Close();
  w3nInterfaceMgr::Regen();
  EXPECT_FALSE(clsAppZD::ColumnTakesPier(onBeam));
  EXPECT_FALSE(clsAppZD::ColumnTakesPier(outside));
  EXPECT_TRUE(clsAppZD::ColumnTakesPier(free));

  const w3nUniqueID pier = AddPierDef(0, 1000, 1000, 500, 300);
  Dialog(L"-");
  Pick(At(onBeam).c_str());
  Pick(At(outside).c_str());
  Pick(At(free).c_str());
  Pick(L"esc");
  ZDAppCommand();
  EXPECT_EQ(free->rec.idPierDef, pier);
  EXPECT_EQ(onBeam->rec.idPierDef, w3nUniqueID::ERR);
  EXPECT_EQ(outside->rec.idPierDef, w3nUniqueID::ERR);
  EXPECT_TRUE(Logged(L"没有找到满足条件的柱！布置条件：柱下有筏板但不能有独基，承台，地基梁和条基。"));
}

TEST_F(Piers, EqualComputedSizesShareOneDefinition) {
  UseStandIn();
  // Type 1, R/S 1.10, bounds 1.5 × 1.5 × 1.2 m in the window's settings.
  WriteSetting(L"Dlg_AutoAppZD_One", L"nZdStyle", L"1,1.10,1.500,1.500,1.200");
  const w3nDbGroup* columns = GetMemberGroup(kKindPier);
  V_qelAppColumn* a = ColumnAt(0, 6000);
  V_qelAppColumn* b = ColumnAt(6000, 6000);
  V_qelAppColumn* c = ColumnAt(12000, 6000);
  V_qelAppColumn* d = ColumnAt(0, 12000);
  const int na = columns->IndexOf(a->Getid()), nb = columns->IndexOf(b->Getid()), nc = columns->IndexOf(c->Getid());
  g_builder.answers[na] = {1, 1200, 1200, 500, 300};
  g_builder.answers[nb] = {1, 1200, 1200, 500, 300};
  g_builder.answers[nc] = {1, 1400, 1400, 600, 300};
  // d: answer 2.
  const int before = GetGroupCount(kKindPier, 1);
  Dialog(L"IDOK");
  for (V_qelAppColumn* col : {a, b, c, d}) Pick(At(col).c_str());
  Pick(L"esc");
  ZDAutoCommand();
  // One pick a calculation: the limits of each.
  EXPECT_EQ(g_builder.limits[0], 1.10);
  EXPECT_EQ(g_builder.limits[1], 1500.0);
  EXPECT_EQ(g_builder.limits[2], 1500.0);
  EXPECT_EQ(g_builder.limits[3], 1200.0);
  ASSERT_EQ(g_builder.kinds.size(), 4u);
  for (int k : g_builder.kinds) EXPECT_EQ(k, 1);
  EXPECT_EQ(g_builder.asked, (std::vector<int>{na, nb, nc, columns->IndexOf(d->Getid())}));
  EXPECT_EQ(GetGroupCount(kKindPier, 1), before + 2);
  EXPECT_EQ(a->rec.idPierDef, b->rec.idPierDef);
  EXPECT_NE(a->rec.idPierDef, c->rec.idPierDef);
  EXPECT_EQ(d->rec.idPierDef, w3nUniqueID::ERR);
  const auto* shared = BlockAs<V_ClsData_Def_ZD>(a->rec.idPierDef);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->kind, 1);
  EXPECT_EQ(shared->x, 1200);
  EXPECT_EQ(shared->h, 500);
  EXPECT_EQ(shared->h1, 300);
}

TEST_F(Piers, NoPierFromTheCalculationCreatesNoDefinition) {
  UseStandIn();
  const int before = GetGroupCount(kKindPier, 1);
  Dialog(L"IDOK");
  Pick(At(ColumnAt(6000, 6000)).c_str());
  Pick(L"esc");
  ZDAutoCommand();
  EXPECT_EQ(g_builder.asked.size(), 1u);
  EXPECT_EQ(GetGroupCount(kKindPier, 1), before);
  EXPECT_TRUE(Logged(L"柱下无筏板，不予布置！或抗冲切承载力满足，无需布置！"));
  // Without the library or its export nothing is asked and nothing changes.
  RegisterStandInModule(L"qelZoroZari.dll", {});
  g_builder.asked.clear();
  Dialog(L"IDOK");
  Pick(At(ColumnAt(6000, 6000)).c_str());
  Pick(L"esc");
  ZDAutoCommand();
  EXPECT_TRUE(g_builder.asked.empty());
  EXPECT_EQ(IsJcModelBuilderReady(), 0);
  UseStandIn();
  EXPECT_EQ(IsJcModelBuilderReady(), 1);
  g_builder.open = -100;
  EXPECT_EQ(IsJcModelBuilderReady(), 0);
}

// The analysis plug-in itself, found by name beside the host: without generated data its model
// does not open, so "dravo_zd_auto" stops before its loop.
TEST(PierHost, TheRealBuilderNeedsTheAnalysisData) {
  TempDir copy;
  const std::string folder = copy.native() + "/raft";
  CopyExample("raft", folder);
  std::ofstream(folder + "/pier.txt") << "label DRAVO_BUILDING\ndravo_read\ndravo_zd_auto\n";
  int status = -1;
  const std::string out = RunVeza("--project " + folder + " --script " + folder + "/pier.txt", status);
  EXPECT_NE(out.find("执行生成数据、计算分析！"), std::string::npos) << out;
}

// After the analysis, R/S 1.5 asks the middle column (node 4) for a pier that reaches it: an upper
// pier within the 2 m bounds, wider than the 600 mm column; the edge column at node 3 keeps none.
TEST(PierHost, TheRealBuilderSizesAPierAfterTheAnalysis) {
  TempDir copy;
  const std::string folder = copy.native() + "/raft";
  CopyExample("raft", folder);
  std::ofstream(folder + "/pier.txt") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nlabel DRAVO_BUILDING\n"
                                         "dravo_read\ndravo_zd_auto\ndialog 3355=1.5 IDOK\npick at 6000,6000\n"
                                         "pick at 0,6000\npick esc\ndravo_save\n";
  int status = -1;
  const std::string out = RunVeza("--project " + folder + " --script " + folder + "/pier.txt", status);
  ASSERT_EQ(status, 0) << out;
  ModelDbQuery q(folder + "/Dravo_0.MDB");
  EXPECT_EQ(q.Number(L"select count(*) from DEF_ZD"), 1);
  EXPECT_EQ(q.Number(L"select kind from DEF_ZD"), 0);
  const double x = q.Number(L"select x from DEF_ZD"), h = q.Number(L"select h from DEF_ZD");
  EXPECT_GT(x, 600.0);
  EXPECT_LE(x, 2000.0);
  EXPECT_GT(h, 0.0);
  EXPECT_LE(h, 2000.0);
  EXPECT_EQ(q.Number(L"select lZDKind from app_column where nj = 4"), q.Number(L"select lID from DEF_ZD"));
  EXPECT_EQ(q.Number(L"select lZDKind from app_column where nj = 3"), -1);
}

}  // namespace pier_test
