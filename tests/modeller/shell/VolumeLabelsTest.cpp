// Concrete quantity labels: piles, caps with their piles, main slabs only; the cleaner empties the
// temporary layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_Column.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/V_ClsData_Def_Wall.h"
#include "data/V_ClsData_Def_ZD.h"
#include "entities/EntityServices.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppLL.h"
#include "entities/V_qelAppWall.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "ShellTestEntities.h"
#include "shell/VolumeLabels.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDbText.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace volume_labels_test {

w3nUniqueID AddBlock(w3nDbBlock* b) { return w3nDbAdministrator::GetWorkingDataBase()->AddBlock(b); }

w3nUniqueID AddPileDef(int kind, int b) {
  auto* def = new V_ClsData_Def_Pile;
  def->kind = kind;
  def->B = b;
  return GetDefinitionGroup(kKindPile, true)->Append(AddBlock(def));
}

// Label texts on the temporary layer, by text.
std::map<std::wstring, const w3nDbText*> Labels() {
  std::map<std::wstring, const w3nDbText*> labels;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : db->BlockIds())
    if (const auto* t = dynamic_cast<const w3nDbText*>(db->GetBlock(id)))
      if (std::wstring(t->GetLayerName()) == L"DRAVO_TMP") labels[t->text.GetString()] = t;
  return labels;
}

class VolumeLabels : public ::testing::Test {
 protected:
  void SetUp() override { w3nDbAdministrator::GetWorkingDataBase()->Clear(); }
  void TearDown() override {
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
};

TEST_F(VolumeLabels, CapPilesPilesAndMainSlabs) {
  // Four piles of a 500 mm round definition, 12.0 long, under a 2400 × 2400 × 1000 cap.
  const w3nUniqueID round500 = AddPileDef(2, 500);
  auto* capDef = new V_ClsData_Def_Dais;
  capDef->ns = -4;
  capDef->nstep = 1;
  capDef->H[0] = 1000;
  capDef->outline[0] = {{-1200, -1200, 0}, {1200, -1200, 0}, {1200, 1200, 0}, {-1200, 1200, 0}};
  for (auto [x, y] : {std::pair{-700.0, -700.0}, {700.0, -700.0}, {700.0, 700.0}, {-700.0, 700.0}}) {
    V_ClsData_App_Pile p;
    p.idDef = round500;
    p.x = x;
    p.y = y;
    capDef->AddPile(p);
  }
  const w3nUniqueID capDefId = GetDefinitionGroup(kKindDais, true)->Append(AddBlock(capDef));
  auto* node = new V_qelAppNode;
  node->rec.x = 6000;
  node->rec.y = 6000;
  w3nUniqueID nodeId;
  AddEntityByKind(kKindNode, node, nodeId, 0);
  auto* cap = new V_qelAppDais;
  cap->rec.idNode = nodeId;
  cap->rec.idDef = capDefId;
  cap->rec.ex = 100;
  cap->rec.idaispilelen = 12.0;
  w3nUniqueID capId;
  AddEntityByKind(kKindDais, cap, capId, 0);
  // A free 400 mm square pile, 10 m long.
  auto* pile = new V_qelAppPile;
  pile->rec.idDef = AddPileDef(1, 400);
  pile->rec.dLength = 10.0;
  pile->rec.x = 500;
  w3nUniqueID pileId;
  AddEntityByKind(kKindPile, pile, pileId, 0);
  // A 14 m × 14 m main slab of 600 and a thickened zone inside it (no label of its own: the slab
  // counts it).
  shell_test::AddRaftRegion(1, -1, 0, 600, 0, 0, 14000, 14000);
  shell_test::AddRaftRegion(2, 1, 2, 1000, 2000, 2000, 4000, 4000);

  EXPECT_NEAR(CapPilesVolume(capId), 4 * M_PI * 0.25 * 0.25 * 12.0, 1e-9);  // 9.42
  EXPECT_NEAR(PileVolume(pileId), 0.4 * 0.4 * 10.0, 1e-12);
  EXPECT_EQ(DrawVolumeLabels(kKindDais), 1);
  EXPECT_EQ(DrawVolumeLabels(kKindPile), 1);
  EXPECT_EQ(DrawVolumeLabels(kKindRaft), 1);
  const auto labels = Labels();
  ASSERT_EQ(labels.size(), 3u);
  ASSERT_TRUE(labels.count(L"承台5.76，桩9.42"));  // 2.4 × 2.4 × 1.0; 4 × π × 0.25² × 12.0
  const w3nDbText* capLabel = labels.at(L"承台5.76，桩9.42");
  EXPECT_DOUBLE_EQ(capLabel->x, 6100.0);
  EXPECT_EQ(capLabel->color, 4360653u);
  EXPECT_EQ(capLabel->GetMemberKind(), 989);
  EXPECT_DOUBLE_EQ(capLabel->height, 300.0);
  ASSERT_TRUE(labels.count(L"1.60"));
  EXPECT_EQ(labels.at(L"1.60")->color, 255u);
  ASSERT_TRUE(labels.count(L"121.60"));  // 14 × 14 × 0.6 + the zone 2 × 2 × 1.0
  EXPECT_DOUBLE_EQ(labels.at(L"121.60")->x, 7000.0);

  // The labels are drawn in the view, and the cleaner takes every object of the layer away.
  w3nInterfaceMgr::Regen();
  const auto texts = std::count_if(drawing::Current().entities.begin(), drawing::Current().entities.end(),
                                   [](const drawing::Entity& e) { return e.text == L"承台5.76，桩9.42"; });
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(ClearTempLabelLayer(), 1);
  EXPECT_TRUE(Labels().empty());
  EXPECT_EQ(GetGroupCount(kKindDais), 1);

  // Through the command: the labels stay for the picture after it and go when the next one starts.
  kovcmd::ExecuteTopLevel(L"dravo_calVolume");
  EXPECT_EQ(Labels().size(), 3u);
  kovcmd::ExecuteTopLevel(L"t");
  EXPECT_TRUE(Labels().empty());
}

TEST_F(VolumeLabels, FootingsShowTheirDefinitionsConcrete) {
  // Cone footing 2400 × 2400 × 400 under a 1200 × 1200 × 300 frustum:
  // 2.4² × 0.4 + (5.76 + 1.44 + √(5.76 × 1.44)) × 0.3 / 3 = 2.304 + 1.008 = 3.312 m³.
  auto* def = new V_ClsData_Def_DJ;
  def->kind = 0;
  def->nSteps = 2;
  def->s[0] = def->b[0] = 2400;
  def->h[0] = 400;
  def->s[1] = def->b[1] = 1200;
  def->h[1] = 300;
  const w3nUniqueID defId = GetDefinitionGroup(kKindDJ, true)->Append(AddBlock(def));
  for (double x : {0.0, 6000.0}) {
    auto* node = new V_qelAppNode;
    node->rec.x = x;
    node->rec.y = 3000;
    w3nUniqueID nodeId;
    AddEntityByKind(kKindNode, node, nodeId, 0);
    auto* footing = new V_qelAppDJ;
    footing->rec.idNode = nodeId;
    footing->rec.idDef = defId;
    footing->rec.ey = -250;
    w3nUniqueID footingId;
    AddEntityByKind(kKindDJ, footing, footingId, 0);
  }
  EXPECT_EQ(DrawVolumeLabels(kKindDJ), 2);
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  int found = 0;
  for (const w3nUniqueID& id : db->BlockIds())
    if (const auto* t = dynamic_cast<const w3nDbText*>(db->GetBlock(id))) {
      EXPECT_EQ(std::wstring(t->text.GetString()), L"3.31");
      EXPECT_DOUBLE_EQ(t->y, 2750.0);
      EXPECT_EQ(t->color, 10092288u);
      ++found;
    }
  EXPECT_EQ(found, 2);
}

TEST_F(VolumeLabels, BeamsTieBeamsWallsAndPiers) {
  const auto node = [](double x, double y) {
    auto* n = new V_qelAppNode;
    n->rec.x = x;
    n->rec.y = y;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, n, id, 0);
    return id;
  };
  const auto grid = [](const w3nUniqueID& a, const w3nUniqueID& b) {
    auto* g = new V_qelAppNet;
    g->rec.idStart = a;
    g->rec.idEnd = b;
    w3nUniqueID id;
    AddEntityByKind(kKindGrid, g, id, 0);
    return g;
  };
  // A 400 × 1000 foundation beam 6 m long: 0.4 × 1.0 × 6 = 2.40 m³.
  auto* beamDef = new V_ClsData_Def_FBeam;
  beamDef->b = beamDef->bb = 400;
  beamDef->h = 1000;
  auto* beam = new V_qelAppFBeam;
  beam->SetGridLine(*grid(node(0, 0), node(6000, 0)));
  beam->rec.idDef = GetDefinitionGroup(kKindFBeam, true)->Append(AddBlock(beamDef));
  w3nUniqueID id;
  AddEntityByKind(kKindFBeam, beam, id, 0);
  // A 400 × 600 tie beam 6 m long: 1.44 m³.
  auto* tieDef = new V_ClsData_Def_Beam;
  tieDef->B = 400;
  tieDef->H = 600;
  auto* tie = new V_qelAppLL;
  tie->SetGridLine(*grid(node(0, 6000), node(6000, 6000)));
  tie->rec.idDef = GetDefinitionGroup(kKindLL, true)->Append(AddBlock(tieDef));
  AddEntityByKind(kKindLL, tie, id, 0);
  // A 200 wall 6 m long and 1500 high: 1.80 m³.
  auto* wallDef = new V_ClsData_Def_Wall;
  wallDef->lW = 200;
  wallDef->m = 6;
  V_qelAppNet* wallLine = grid(node(0, 12000), node(6000, 12000));
  auto* wall = new V_qelAppWall;
  wall->rec.idStart = wallLine->rec.idStart;
  wall->rec.idEnd = wallLine->rec.idEnd;
  wall->rec.idGrid = wallLine->Getid();
  wall->rec.idDef = GetDefinitionGroup(kKindWall, true)->Append(AddBlock(wallDef));
  wall->rec.hgh = 1500;
  wall->SetLayerId(w3nUniqueID(static_cast<std::int64_t>(SetCurrentLayerByKind(kKindWall)), kKindWall));
  // The wall's ends are found through the lines its nodes link.
  BlockAs<V_qelAppNode>(wall->rec.idStart)->AddLinkedId(wallLine->Getid());
  BlockAs<V_qelAppNode>(wall->rec.idEnd)->AddLinkedId(wallLine->Getid());
  wallLine->AddLinkedId(GetMemberGroup(kKindWall, true)->Append(AddBlock(wall)));
  // A 500 × 500 column 1500 below its base on an upper pier 800 × 800 × 600 (block 400): the stub
  // above the pier (1.5 − 0.6) × 0.25 = 0.225 and the pier 0.8² × 0.4 + 0.2 / 6 × (0.64 + 0.25 +
  // 4 × 0.65²) = 0.342: 0.567 m³. A column without a pier gets no label.
  auto* section = new V_ClsData_Def_Column;
  section->k = 1;
  section->b = section->h = 500;
  const w3nUniqueID sectionId = GetDefinitionGroup(kKindColumn, true)->Append(AddBlock(section));
  auto* pier = new V_ClsData_Def_ZD;
  pier->kind = 0;
  pier->x = pier->y = 800;
  pier->h = 600;
  pier->h1 = 400;
  const w3nUniqueID pierId = GetDefinitionGroup(kKindPier, true)->Append(AddBlock(pier));
  for (bool withPier : {true, false}) {
    auto* column = new V_qelAppColumn;
    column->rec.idNode = node(withPier ? 20000 : 30000, 0);
    column->rec.idDef = sectionId;
    column->rec.idPierDef = withPier ? pierId : w3nUniqueID::ERR;
    column->rec.hgh = 1500;
    column->SetLayerId(w3nUniqueID(static_cast<std::int64_t>(SetCurrentLayerByKind(kKindColumn)), kKindColumn));
    GetMemberGroup(kKindPier, true)->Append(AddBlock(column));
  }

  EXPECT_EQ(DrawVolumeLabels(kKindFBeam), 1);
  EXPECT_EQ(DrawVolumeLabels(kKindLL), 1);
  EXPECT_EQ(DrawVolumeLabels(kKindWall), 1);
  EXPECT_EQ(DrawVolumeLabels(kKindPier), 1);
  const auto labels = Labels();
  ASSERT_EQ(labels.size(), 4u);
  for (const auto& [text, colour, x] : {std::tuple{L"2.40", 16776960u, 3000.0}, {L"1.44", 16379566u, 3000.0},
                                        {L"1.80", 5635925u, 3000.0}, {L"0.57", 43690u, 20000.0}}) {
    ASSERT_TRUE(labels.count(text)) << text;
    EXPECT_EQ(labels.at(text)->color, colour) << text;
    // Beams, tie beams and walls at the middle of their lines; the pier on its own node.
    EXPECT_NEAR(labels.at(text)->x, x, 400.0 + 1e-9) << text;
  }
}

}  // namespace volume_labels_test
