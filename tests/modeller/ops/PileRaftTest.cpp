// Piles under rafts, pile lengths and required pile numbers, and the pile-length edit, on copies
// of the examples. The calculations are replaced by doubles that leave what the calculation would
// leave (the placed-pile list, TmpData rows, app_dais lengths); the operations' hand-over is checked.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/GlobalParameters.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "dlg/DlgTextValues.h"
#include "dlg/V_Dlg_MergerPile.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppPile.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "ops/clsAppPileRaft.h"
#include "ops/clsEditPile.h"
#include "platform/winapi/TempDir.h"
#include "precalc/ClsCal_Pile_CZL.h"
#include "shell/CommandTable.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "tests/analysis/reports/VezaRun.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDbText.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"
#include "ops/clsAppPile.h"

namespace pile_raft_test {

using K = headless::Kind;

// What the doubles saw and what they leave.
struct Calls {
  std::vector<int> raftIndexes;
  std::vector<double> spacings, reactions;
  std::vector<PlacedPile> layout;
  std::vector<std::vector<double>> tmpRows;  // nn, n1, n2, xx, yy, zz of the next hand-over
  std::vector<std::vector<float>> fences;    // x, y, x, y ... of each region run
  std::vector<double> regionResults;
  std::vector<int> numberModes, numberTypes;
  int lengthRuns = 0;
  bool dialogAccepts = true;
  w3nUniqueID pileDef;  // rows naming number 3 name this definition's number as written
};
Calls g_calls;

void Exec(const wchar_t* sql) {
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(g_CurDbName, L"", L""));
  db.Execute(sql);
  db.Close();
}

void WriteTmpRows(const std::vector<std::vector<double>>& rows) {
  Exec(L"delete * from TmpData");
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(g_CurDbName, L"", L""));
  zorDAORecordset rs(&db);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from TmpData order by ID"));
  for (const auto& r : rows) {
    rs.AddNew();
    const wchar_t* ints[] = {L"nn", L"n1", L"n2"};
    for (int i = 0; i < 3; ++i) rs.SetFieldValue(ints[i], COleVariant(static_cast<long>(r[i])));
    rs.SetFieldValue(L"xx", COleVariant(r[3]));
    rs.SetFieldValue(L"yy", COleVariant(r[4]));
    rs.SetFieldValue(L"zz", COleVariant(r[5]));
    rs.Update();
  }
  rs.Close();
  db.Close();
}

void LayoutDouble(int raftIndex, double, double, double minSpacing, double maxSpacing, double, double maxReaction,
                  double maxTension, int& count, double& maxR, double& minR) {
  g_calls.raftIndexes.push_back(raftIndex);
  g_calls.spacings = {minSpacing, maxSpacing};
  g_calls.reactions = {maxReaction, maxTension};
  PlacedPileList.assign(g_calls.layout.begin(), g_calls.layout.end());
  count = static_cast<int>(g_calls.layout.size());
  maxR = 612.5;
  minR = 100.25;
}

bool ChangeKDouble(V_qelAppRaft*) {
  // The layout names definitions by their numbers in DEF_PILE, which the command wrote.
  auto rows = g_calls.tmpRows;
  const auto* def = BlockAs<V_ClsData_Def_Pile>(g_calls.pileDef);
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (rows[i][1] == 3 && def != nullptr) rows[i][1] = def->lID;
  WriteTmpRows(rows);
  return g_calls.dialogAccepts;
}

void NumbersDouble(int count, const float* xs, const float* ys, int type, int mode) {
  g_calls.numberModes.push_back(mode);
  g_calls.numberTypes.push_back(type);
  if (mode == 0) return WriteTmpRows(g_calls.tmpRows);
  // The fence arrives in TmpData and as the arguments.
  std::vector<float> fence;
  for (int i = 0; i < count; ++i) fence.insert(fence.end(), {xs[i], ys[i]});
  g_calls.fences.push_back(fence);
  const double zz = g_calls.regionResults.empty() ? 0.0 : g_calls.regionResults.front();
  if (!g_calls.regionResults.empty()) g_calls.regionResults.erase(g_calls.regionResults.begin());
  WriteTmpRows({{1, 1, 0, 0, 0, zz}});
}

void LengthsDouble() {
  ++g_calls.lengthRuns;
  Exec(L"update app_dais set idaispilelen = 17.3");
}

class PileRaft : public ::testing::Test {
 protected:
  void SetUp() override {
    static const int registered = RegisterModellerCommands();
    (void)registered;
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log += l + L"\n"; });
    Db()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
    g_calls = {};
    PlacedPileList.clear();
    PileCalculationSeams seams;
    seams.raftLayout = &LayoutDouble;
    seams.changeKDialog = &ChangeKDouble;
    seams.pileNumbers = &NumbersDouble;
    seams.pileLengths = &LengthsDouble;
    m_before = SetPileCalculationSeams(seams);
  }
  void TearDown() override {
    SetPileCalculationSeams(m_before);
    headless::ClearAnswers();
    headless::SetLogSink({});
    Db()->Clear();
    drawing::Current().Reset();
    ClearProjectPaths();
    g_nCurPileDefId = w3nUniqueID::ERR;
    g_nShowPileLength = 0;
    PlacedPileList.clear();
  }
  void ReadExample(const char* name) {
    CopyExample(name, dir.native() + "/" + name);
    SetWorkFolder(CString(dir.win(std::wstring(name, name + std::string(name).size())).c_str()));
    clsJcModelDb db;
    ASSERT_EQ(db.Open(g_CurDbName, 0), 1);
    ReadModelIntoDrawing(db);
    db.Close();
    w3nInterfaceMgr::Regen();
  }
  static w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }
  static w3nUniqueID AddPileDef(long number) {
    auto* def = new V_ClsData_Def_Pile;
    def->lID = number;
    def->kind = 2;
    def->B = 600;
    def->F1 = 1500;
    def->F2 = 400;
    return GetDefinitionGroup(kKindPile, true)->Append(Db()->AddBlock(def));
  }
  static V_qelAppRaft* MainRaft() {
    for (const w3nUniqueID& id : GetMemberGroup(kKindRaft)->Members())
      if (auto* r = BlockAs<V_qelAppRaft>(id); r != nullptr && r->rec.nMainRaftId == -1) return r;
    return nullptr;
  }
  // A thickened zone of the main raft, 400 below the slab's bottom.
  static V_qelAppRaft* AddThickenedZone(double x0, double y0, double x1, double y1) {
    V_qelAppRaft* main = MainRaft();
    auto* zone = new V_qelAppRaft;
    zone->rec.lID = 2;
    zone->rec.nMainRaftId = main->rec.lID;
    zone->rec.nCeng = 2;
    zone->rec.thick = 400;
    zone->rec.nDire = 1;
    zone->rec.isBGAbs = main->rec.isBGAbs;
    zone->rec.BotElevat = main->rec.BotElevat - 0.4;
    zone->SetOutlinePoints({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    w3nUniqueID id;
    AddEntityByKind(kKindRaft, zone, id, 1);
    main->UpdateChildRegions();
    w3nInterfaceMgr::Regen();
    return zone;
  }
  static std::vector<const V_qelAppPile*> Piles() {
    std::vector<const V_qelAppPile*> piles;
    if (const w3nDbGroup* g = GetMemberGroup(kKindPile))
      for (const w3nUniqueID& id : g->Members()) piles.push_back(BlockAs<V_qelAppPile>(id));
    return piles;
  }
  static std::vector<std::wstring> Labels(int kind) {
    std::vector<std::wstring> texts;
    for (const w3nUniqueID& id : Db()->BlockIds())
      if (auto* t = dynamic_cast<w3nDbText*>(Db()->GetBlock(id)); t != nullptr && t->GetMemberKind() == kind)
        texts.push_back(t->text.GetString());
    return texts;
  }
  static void Run(const wchar_t* command, std::vector<std::pair<K, std::wstring>> answers) {
    for (auto& [kind, text] : answers) headless::PushAnswer(kind, text);
    CommandFunc::RunCommand(command);
    headless::ClearAnswers();
  }
  bool Logged(const std::wstring& part) const { return log.find(part) != std::wstring::npos; }
  TempDir dir;
  std::wstring log;

 private:
  PileCalculationSeams m_before;
};

TEST_F(PileRaft, LaidOutPilesStandAtTheRaftBottomAlsoUnderAThickenedZone) {
  ReadExample("raft");
  V_qelAppRaft* main = MainRaft();
  ASSERT_NE(main, nullptr);
  V_qelAppRaft* zone = AddThickenedZone(5000, 5000, 7000, 7000);
  main->CalcuZRange();
  zone->CalcuZRange();
  ASSERT_DOUBLE_EQ(main->GetElevation(0), -1600.0);  // the example's slab, bottom at -1.6 m
  ASSERT_DOUBLE_EQ(zone->GetElevation(0), -2000.0);
  g_nCurPileDefId = AddPileDef(1);
  g_calls.layout = {{2000, 3000, 0.5, 12}, {6000, 6000, 0.0, 15}};
  // The raft picked by its west edge; the layout run, then accepted.
  Run(L"dravo_pile_raftdown", {{K::Pick, L"at -900,4000"}, {K::Dialog, L"3046 IDOK"}});
  ASSERT_EQ(g_calls.raftIndexes, (std::vector<int>{0}));
  EXPECT_EQ(g_calls.spacings, (std::vector<double>{1500, 3000}));  // the window's defaults in mm
  EXPECT_EQ(g_calls.reactions, (std::vector<double>{1500, 400}));  // F1, F2 of the pile type
  const auto piles = Piles();
  ASSERT_EQ(piles.size(), 2u);
  for (const V_qelAppPile* p : piles) {
    EXPECT_DOUBLE_EQ(p->rec.z, -1600.0);
    EXPECT_EQ(p->rec.idDef, g_nCurPileDefId);
    EXPECT_EQ(p->rec.NIK, 0);
  }
  EXPECT_DOUBLE_EQ(piles[0]->rec.x, 2000);
  EXPECT_DOUBLE_EQ(piles[0]->rec.ang, 0.5);
  EXPECT_DOUBLE_EQ(piles[0]->rec.dLength, 12);
  EXPECT_DOUBLE_EQ(piles[1]->rec.dLength, 15);
  // Accepted without a layout in the window: the list of the earlier layout is not placed again.
  Run(L"dravo_pile_raftdown", {{K::Pick, L"at -900,4000"}, {K::Dialog, L"IDOK"}});
  EXPECT_EQ(Piles().size(), 2u);
  // Without a pile type the layout is refused.
  g_nCurPileDefId = w3nUniqueID::ERR;
  Run(L"dravo_pile_raftdown", {{K::Pick, L"at -900,4000"}, {K::Dialog, L"3046 IDCANCEL"}});
  EXPECT_TRUE(Logged(L"请先选择桩类型！"));
  EXPECT_EQ(g_calls.raftIndexes.size(), 1u);
}

// "pileraft": sixteen 600 mm piles under the raft. A layout of two piles replaces them (else the new
// piles would stand beside the old, 283 mm from some, and the layout's reactions count only its own):
// 16 + 2 leave 2, and the command says how many it replaced.
TEST_F(PileRaft, LaidOutPilesReplaceThePilesUnderTheRaft) {
  ReadExample("pileraft");
  ASSERT_EQ(Piles().size(), 16u);
  g_nCurPileDefId = AddPileDef(7);
  g_calls.layout = {{2000, 3000, 0.0, 12}, {6000, 6000, 0.0, 15}};
  Run(L"dravo_pile_raftdown", {{K::Pick, L"at -900,4000"}, {K::Dialog, L"3046 IDOK"}});
  const auto piles = Piles();
  ASSERT_EQ(piles.size(), 2u);
  EXPECT_DOUBLE_EQ(piles[0]->rec.x, 2000);
  EXPECT_DOUBLE_EQ(piles[1]->rec.x, 6000);
  EXPECT_TRUE(Logged(L"筏板下原有的16根桩由布置的桩替换")) << std::string(log.begin(), log.end());
  // Accepted without a new layout: nothing placed, nothing replaced.
  Run(L"dravo_pile_raftdown", {{K::Pick, L"at -900,4000"}, {K::Dialog, L"IDOK"}});
  EXPECT_EQ(Piles().size(), 2u);
}

TEST_F(PileRaft, LayoutDialogTakesOnlyACurrentComputedLayout) {
  ReadExample("raft");
  g_nCurPileDefId = AddPileDef(1);
  g_calls.layout = {{2000, 3000, 0.0, 12}};
  const wchar_t* changed = L"参数已经改变，请点击“计算桩布置”按钮！";
  // OK right after opening: the texts just filled count as a change.
  Run(L"dravo_pile_raftdown", {{K::Pick, L"at -900,4000"}, {K::Dialog, L"IDOK IDCANCEL"}});
  EXPECT_TRUE(Logged(changed));
  EXPECT_TRUE(g_calls.raftIndexes.empty());
  EXPECT_TRUE(Piles().empty());
  // Computed, the row angle changed, OK: the same message; computed again, OK: placed.
  log.clear();
  Run(L"dravo_pile_raftdown", {{K::Pick, L"at -900,4000"}, {K::Dialog, L"3046 3061=30 IDOK"}, {K::Dialog, L"3046 IDOK"}});
  EXPECT_TRUE(Logged(changed));
  EXPECT_EQ(g_calls.raftIndexes.size(), 2u);
  ASSERT_EQ(Piles().size(), 1u);
  EXPECT_EQ(ReadSetting(L"AppPileRaftDlgPara", L"m_nRowAng", L""), L"30");
  // Computed, the pile length changed, OK: placed with the computed length, the new one stored; the
  // pile of the layout before, at the same place under the raft, replaced.
  Run(L"dravo_pile_raftdown", {{K::Pick, L"at -900,4000"}, {K::Dialog, L"3046 3078=20 IDOK"}});
  ASSERT_EQ(Piles().size(), 1u);
  EXPECT_DOUBLE_EQ(Piles()[0]->rec.dLength, 12);
  EXPECT_EQ(ReadSetting(L"AppPileRaftDlgPara", L"m_dPileL", L""), L"20.000000");
  // No suitable layout: count 0, and OK names the missing layout.
  g_calls.layout.clear();
  log.clear();
  Run(L"dravo_pile_raftdown", {{K::Pick, L"at -900,4000"}, {K::Dialog, L"3046 IDOK IDCANCEL"}});
  EXPECT_TRUE(Logged(L"没有计算桩布置或计算出结果不适合，请调整计算参数，点击“计算桩布置”按钮！"));
  EXPECT_EQ(Piles().size(), 1u);
}

TEST_F(PileRaft, LayoutDialogSpacingRangesByUnit) {
  ReadExample("raft");
  g_nCurPileDefId = AddPileDef(1);
  g_calls.layout = {{2000, 3000, 0.0, 12}};
  struct Case {
    const wchar_t* answer;
    const wchar_t* message;  // "" accepted
  };
  const std::vector<Case> cases = {
      {L"3001=700 3046 IDCANCEL", L"请输入一个在 750 和 10000 之间的数字。"},
      {L"3001=750 3046 IDCANCEL", L""},
      {L"1139=#1 3002=5 3046 IDCANCEL", L"请输入一个在 6.00 和 20.00 之间的数字。"},
      {L"1139=#1 3002=6 3046 IDCANCEL", L""},
      {L"1140=#1 3001=1.9 3046 IDCANCEL", L"请输入一个在 2.00 和 20.00 之间的数字。"},
  };
  for (const Case& c : cases) {
    log.clear();
    const std::size_t runs = g_calls.raftIndexes.size();
    Run(L"dravo_pile_raftdown", {{K::Pick, L"at -900,4000"}, {K::Dialog, c.answer}});
    const bool accepted = std::wstring(c.message).empty();
    EXPECT_EQ(g_calls.raftIndexes.size(), runs + (accepted ? 1 : 0)) << std::filesystem::path(c.answer).string();
    if (!accepted) EXPECT_TRUE(Logged(c.message)) << std::filesystem::path(c.answer).string();
  }
  // The last run: 1500 mm and 6 diameters of the 600 mm pile; cancel stored nothing.
  EXPECT_EQ(g_calls.spacings, (std::vector<double>{1500, 3600}));
  EXPECT_EQ(ReadSetting(L"AppPileRaftDlgPara", L"m_nMinDistmm_1", L"<none>"), L"<none>");
}

TEST_F(PileRaft, LayoutDialogSpacingInDiametersIsThatManyPileDiameters) {
  ReadExample("raft");
  g_nCurPileDefId = AddPileDef(1);  // 600 mm
  g_calls.layout = {{2000, 3000, 0.0, 12}};
  // Millimetre values stored from an earlier use stay out of a spacing in diameters.
  WriteSetting(L"AppPileRaftDlgPara", L"m_nMinDistmm_1", L"2500");
  WriteSetting(L"AppPileRaftDlgPara", L"m_nMaxDistmm_1", L"5000");
  struct Case {
    const wchar_t* answer;
    std::vector<double> spacings;
  };
  const Case cases[] = {
      {L"1140=倍桩径 3001=3 1139=倍桩径 3002=6.5 3046 IDOK", {1800, 3900}},
      {L"1140=倍桩径 3001=2.5 1139=mm 3002=4000 3046 IDOK", {1500, 4000}},
      {L"1140=mm 3001=900 1139=倍桩径 3002=7 3046 IDOK", {900, 4200}},
  };
  for (const Case& c : cases) {
    Run(L"dravo_pile_raftdown", {{K::Pick, L"at -900,4000"}, {K::Dialog, c.answer}});
    EXPECT_EQ(g_calls.spacings, c.spacings) << std::filesystem::path(c.answer).string();
  }
  // The diameters are kept as typed for the next opening.
  EXPECT_EQ(ReadSetting(L"AppPileRaftDlgPara", L"m_dMaxDistTimes_1", L""), L"7.0");
  EXPECT_EQ(ReadSetting(L"AppPileRaftDlgPara", L"m_nMinDistmm_1", L""), L"900");
}

TEST_F(PileRaft, VariableStiffnessPilesComeFromTheTmpDataRows) {
  ReadExample("raft");
  const w3nUniqueID def = AddPileDef(3);
  AddPileDef(4);
  g_calls.pileDef = def;
  // Without a thickened zone the command says so and places nothing.
  Run(L"dravo_pile_changek", {{K::Pick, L"at -900,4000"}});
  EXPECT_TRUE(Logged(L"筏板内没有加厚区域（变刚度区域），不能使用此功能!"));
  EXPECT_TRUE(Piles().empty());

  AddThickenedZone(5000, 5000, 7000, 7000);
  // Status row (two zone rows follow), the zone rows, then the piles; definition 99 does not exist.
  g_calls.tmpRows = {{0, 2, 1, 0, 0, 0},          {10, 800, 500, 0, 0, 0},       {20, 900, 600, 0, 0, 0},
                     {12500, 3, 0, 1000, 2000, 90}, {8000, 99, 0, 3000, 3000, 0}, {10000, 3, 0, 6000, 6000, 0}};
  Run(L"dravo_pile_changek", {{K::Pick, L"at -900,4000"}});
  auto piles = Piles();
  ASSERT_EQ(piles.size(), 2u) << log;
  EXPECT_DOUBLE_EQ(piles[0]->rec.dLength, 12.5);  // "nn" 12500 mm
  EXPECT_NEAR(piles[0]->rec.ang, std::numbers::pi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(piles[0]->rec.x, 1000);
  EXPECT_DOUBLE_EQ(piles[0]->rec.y, 2000);
  EXPECT_DOUBLE_EQ(piles[1]->rec.x, 6000);
  for (const V_qelAppPile* p : piles) {
    EXPECT_EQ(p->rec.idDef, def);
    EXPECT_DOUBLE_EQ(p->rec.z, -1600.0);  // the slab's bottom, not the zone's
  }
  // A layout that produced nothing (status 0), or a cancelled window: no piles.
  g_calls.tmpRows = {{0, 0, 0, 0, 0, 0}, {12500, 3, 0, 1000, 2000, 0}};
  Run(L"dravo_pile_changek", {{K::Pick, L"at -900,4000"}});
  g_calls.tmpRows = {{0, 0, 1, 0, 0, 0}, {12500, 3, 0, 1000, 2000, 0}};
  g_calls.dialogAccepts = false;
  Run(L"dravo_pile_changek", {{K::Pick, L"at -900,4000"}});
  EXPECT_EQ(Piles().size(), 2u);
}

TEST_F(PileRaft, RequiredPileNumbersAreLabelledAndCountedPerFence) {
  ReadExample("footings");
  g_nCurPileDefId = (*GetDefinitionGroup(kKindPile))[0];
  g_calls.tmpRows = {{1, 1, 0, 0, 0, 2.5}, {1, 1, 1, 6000, 0, 4}, {1, 1, 0, 6000, 6000, 7.2}};
  g_calls.regionResults = {7.2, 7.0, 0.0};
  // The pile-type chooser takes the first definition.
  std::vector<std::pair<K, std::wstring>> answers = {{K::Dialog, L"1689[1,0]=#select IDOK"}, {K::Pick, L"#0"}};
  for (int f = 0; f < 3; ++f)
    for (const wchar_t* p : {L"0,0", L"12000,0", L"12000,12000", L"c"}) answers.emplace_back(K::Prompt, p);
  Run(L"dravo_calpilenums", answers);
  EXPECT_EQ(g_calls.numberModes, (std::vector<int>{0, 1, 1, 1}));
  EXPECT_EQ(g_calls.numberTypes, (std::vector<int>{0, 0, 0, 0}));  // unanswered window: "Push"
  EXPECT_EQ(Labels(993), (std::vector<std::wstring>{L"2.50", L"7.20"}));
  ASSERT_EQ(g_calls.fences.size(), 3u);
  EXPECT_EQ(g_calls.fences[0], (std::vector<float>{0, 0, 12000, 0, 12000, 12000}));
  const std::size_t eight = log.find(L"所选区域共需要8根桩!"), seven = log.find(L"所选区域共需要7根桩!"),
                    none = log.find(L"所选区域共需要0根桩!");
  EXPECT_TRUE(eight != std::wstring::npos && seven != std::wstring::npos && none != std::wstring::npos) << log;
  EXPECT_LT(eight, seven);
  EXPECT_LT(seven, none);
  // A second run leaves only its own labels; no result rows: the message and no labels.
  g_calls.tmpRows = {};
  Run(L"dravo_calpilenums", {{K::Dialog, L"1689[1,0]=#select IDOK"}, {K::Pick, L"#0"}});
  EXPECT_TRUE(Logged(L"当前桩参数无法计算出结果!"));
  EXPECT_TRUE(Labels(993).empty());
}

TEST_F(PileRaft, APileTypeWithoutCapacityGivesNoNumbers) {
  ReadExample("footings");
  g_nCurPileDefId = (*GetDefinitionGroup(kKindPile))[0];
  // Every node 9999: the message, no labels and no fence.
  g_calls.tmpRows = {{1, 1, 0, 0, 0, 9999}, {1, 1, 0, 6000, 0, 9999}};
  Run(L"dravo_calpilenums",
      {{K::Dialog, L"1689[1,0]=#select IDOK"}, {K::Pick, L"#0"}, {K::Prompt, L"0,0"}});
  EXPECT_TRUE(Logged(L"当前桩参数无法计算出结果!"));
  EXPECT_TRUE(Labels(993).empty());
  EXPECT_EQ(g_calls.numberModes, (std::vector<int>{0}));
  // A region of 9999 says so instead of a count, and the next fence is asked for.
  log.clear();
  g_calls.tmpRows = {{1, 1, 0, 0, 0, 2.5}};
  g_calls.regionResults = {9999, 4.5};
  std::vector<std::pair<K, std::wstring>> answers = {{K::Dialog, L"1689[1,0]=#select IDOK"}, {K::Pick, L"#0"}};
  for (int f = 0; f < 2; ++f)
    for (const wchar_t* p : {L"0,0", L"12000,0", L"12000,12000", L"c"}) answers.emplace_back(K::Prompt, p);
  Run(L"dravo_calpilenums", answers);
  EXPECT_TRUE(Logged(L"当前桩参数无法计算出结果!"));
  EXPECT_FALSE(Logged(L"9999根桩"));
  EXPECT_TRUE(Logged(L"所选区域共需要5根桩!"));
}

TEST_F(PileRaft, AFenceOfMoreThanAThousandVerticesIsRefused) {
  ReadExample("footings");
  g_nCurPileDefId = (*GetDefinitionGroup(kKindPile))[0];
  g_calls.tmpRows = {{1, 1, 0, 0, 0, 2.5}};
  g_calls.regionResults = {3.0};
  std::vector<std::pair<K, std::wstring>> answers = {{K::Dialog, L"1689[1,0]=#select IDOK"}, {K::Pick, L"#0"}};
  // A star of 1001 vertices, radii 10 m and 5 m alternating, then a triangle.
  for (int i = 0; i < 1001; ++i) {
    const double a = 2 * std::numbers::pi * i / 1001, r = i % 2 == 0 ? 10000 : 5000;
    answers.emplace_back(K::Prompt, std::to_wstring(r * std::cos(a)) + L"," + std::to_wstring(r * std::sin(a)));
  }
  answers.emplace_back(K::Prompt, L"c");
  for (const wchar_t* p : {L"0,0", L"12000,0", L"12000,12000", L"c"}) answers.emplace_back(K::Prompt, p);
  Run(L"dravo_calpilenums", answers);
  EXPECT_TRUE(Logged(L"围区顶点数1001超过1000，请重新围区！")) << log.substr(0, 2000);
  EXPECT_EQ(g_calls.fences.size(), 1u);
  EXPECT_TRUE(Logged(L"所选区域共需要3根桩!"));
}

TEST_F(PileRaft, CalculatedLengthsReachTheCapsAndAreShown) {
  ReadExample("footings");
  // Cancelled merge window: nothing calculated, the lengths shown all the same.
  Run(L"dravo_calpilelen", {{K::Dialog, L"cancel"}});
  EXPECT_EQ(g_calls.lengthRuns, 0);
  EXPECT_EQ(g_nShowPileLength, 1);
  for (const w3nUniqueID& id : GetMemberGroup(kKindDais)->Members())
    EXPECT_DOUBLE_EQ(BlockAs<V_qelAppDais>(id)->rec.idaispilelen, 12.0);
  Run(L"dravo_calpilelen", {{K::Dialog, L"3001=2.5 IDOK"}});
  ASSERT_EQ(g_calls.lengthRuns, 1) << log;
  EXPECT_DOUBLE_EQ(g_dPileMergeLength, 2.5);
  for (const w3nUniqueID& id : GetMemberGroup(kKindDais)->Members())
    EXPECT_DOUBLE_EQ(BlockAs<V_qelAppDais>(id)->rec.idaispilelen, 17.3);
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(g_CurDbName, L"", L""));
  zorDAORecordset rs(&db);
  ASSERT_TRUE(rs.Open(dbOpenDynaset, L"select * from CalPara where strSecName = 'PileSetPara' and strName = 'GBZC'"));
  ASSERT_FALSE(rs.IsEOF());
  COleVariant v;
  rs.GetFieldValue(L"strValue", v);
  EXPECT_NEAR(std::wcstod(v.bstrVal, nullptr), 2.5, 1e-9);
  rs.Close();
  db.Close();
  // Without geological data: the message, nothing calculated.
  Exec(L"update ver set strPath = ''");
  Run(L"dravo_calpilelen", {{K::Dialog, L"3001=2.5 IDOK"}});
  EXPECT_TRUE(Logged(L"你还没有使用地质资料，不能应用此功能！"));
  EXPECT_EQ(g_calls.lengthRuns, 1);
}

TEST_F(PileRaft, PickedCapsAndPilesTakeThePanelsLength) {
  ReadExample("footings");
  V_qelAppPile* pile = NewPlacedPile((*GetDefinitionGroup(kKindPile))[0], 20000, 500, -2000, 0, 10);
  w3nUniqueID id;
  AddEntityByKind(kKindPile, pile, id, 1);
  w3nInterfaceMgr::Regen();
  auto capAt = [](double x, double y) -> V_qelAppDais* {
    for (const w3nUniqueID& c : GetMemberGroup(kKindDais)->Members()) {
      auto* cap = BlockAs<V_qelAppDais>(c);
      double cx = 0, cy = 0, cz = 0;
      cap->GetCentre(cx, cy, cz);
      if (std::fabs(cx - x) < 1 && std::fabs(cy - y) < 1) return cap;
    }
    return nullptr;
  };
  // First run: the panel shows 10.0; one pick over a cap and the pile sets both.
  Run(L"dravo_modifypilelen", {{K::Dialog, L"3001=14.25"}, {K::Pick, L"at 7000,1000 at 20000,500"}});
  EXPECT_TRUE(Logged(L"3001=14.25"));
  EXPECT_DOUBLE_EQ(capAt(6000, 0)->rec.idaispilelen, 14.25);
  EXPECT_DOUBLE_EQ(pile->rec.dLength, 14.25);
  EXPECT_DOUBLE_EQ(capAt(0, 6000)->rec.idaispilelen, 12);
  EXPECT_EQ(ReadSetting(L"ModifyPileL", L"m_dPileL", L""), CString(L"14.250000"));
  EXPECT_EQ(g_nShowPileLength, 0);  // the labels go with the command
  // An invalid length changes nothing; Enter with nothing picked ends the command.
  Run(L"dravo_modifypilelen", {{K::Dialog, L"3001=250"}, {K::Pick, L"at 1000,7000"}, {K::Pick, L"enter"}});
  EXPECT_TRUE(Logged(L"请输入一个在 1.00 和 200.00 之间的数字。"));
  EXPECT_DOUBLE_EQ(capAt(0, 6000)->rec.idaispilelen, 12);
  EXPECT_EQ(ReadSetting(L"ModifyPileL", L"m_dPileL", L""), CString(L"14.250000"));
}

TEST(PileNumbers, TheRequiredCountIsRoundedUpUnlessWithinAThousandth) {
  const std::vector<std::pair<double, int>> cases = {{7.2, 8}, {7.0, 7}, {0.0, 0}, {7.0005, 7}, {7.002, 8}, {2.5, 3}};
  for (const auto& [value, want] : cases) EXPECT_EQ(RequiredPileCount(value), want) << value;
}

}  // namespace pile_raft_test
