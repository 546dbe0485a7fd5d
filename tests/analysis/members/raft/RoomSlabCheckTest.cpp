// Punching and shear of a bottom-slab panel between walls, checked by hand (GB 50007-2011 8.4.12).
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <cmath>
#include <string>
#include <vector>

#include "tests/analysis/reports/ExampleRun.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "drawing/CZiziRedave.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "analysis/reports/MemFile.h"
#include "model/CCalPara.h"
#include "reports/raft/RaftStripTxt.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftCheckRoom.h"
#include "drawing/raft/RaftStripDraw.h"
#include "members/raft/RaftStrips.h"
#include "model/CSlabSect.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivRoom.h"

namespace {

// A 6 m × 6 m panel between 300 mm walls on its four grid lines, h 600, bottom cover 40, C30, one plate
// over the whole panel at the base pressure p under one basic combination.
class RoomSlabChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = g_pCurModel;
    g_pCurModel = &model;
    model.m_pCalPara->nBHC[4] = 40;
    model.m_pCalPara->nBetonLevel[4] = 30;
    auto* def = new CShearWallDef();
    def->lW = 300;
    model.m_aShearWallDef.Add(def);
    auto* room = new CZivRoom();
    const gePoint2d c[4] = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}};
    for (int i = 0; i < 4; ++i) {
      room->m_poly.Add(c[i]);
      auto* line = new CZivLine();
      line->AddWallToGrid(i);
      model.m_aZivLine.Add(line);
      auto* wall = new CShearWall();
      wall->m_nDef = 0;
      wall->m_line = geLine2d(c[i], c[(i + 1) % 4]);
      model.m_aShearWall.Add(wall);
      room->m_aGrid.Add(i);
    }
    room->m_ptCenter = gePoint2d(3000, 3000);
    model.m_aZivRoom.Add(room);
    slab.nRoom = 0;
    slab.dThick = 600;
    plate = new CFeaPlate();
    plate->m_pt = gePoint2d(3000, 3000);
    plate->m_dArea = 36e6;
    auto* r = new CFeaPlateResult();
    r->dValue[0] = 200;
    plate->m_aCaseResult.Add(r);
    model.m_aFeaPlate.Add(plate);
    slab.arrPlateAll.Add(0);
    auto* comb = new CLoadComb();
    comb->nType = 1;
    comb->arrCoff.Add(1.0);
    comb->arrLoadType.Add(101);
    model.m_aLoadComb.Add(comb);
    g_CombKindLists.BasicCombs.Add(0);
  }
  void TearDown() override {
    g_CombKindLists = CCombKindLists();
    g_pCurModel = saved;
  }
  CBaseModel model;
  CBaseModel* saved = nullptr;
  CRoomSlab slab;
  CFeaPlate* plate = nullptr;
};

TEST_F(RoomSlabChecks, PunchingOfAPanelBetweenWalls) {
  // h0 = 600 − 50 = 550; loaded area (6000 − 2·(150 + 550))² = 4600² = 21.16 m²; perimeter
  // 4·(6000 − 2·(150 + 275)) = 20,600 mm; R = 0.7·1.0·1.43·20600·550 = 11,341 kN; F = 200·21.16 = 4232 kN.
  RoomPunchResult r;
  ASSERT_EQ(RoomSlabCheckPunching(model, g_CombKindLists, slab, r), 1);
  EXPECT_NEAR(r.dH0, 550, 1e-9);
  EXPECT_NEAR(r.dArea, 21.16, 1e-9);
  EXPECT_NEAR(r.dUm, 20600, 1e-6);
  EXPECT_NEAR(r.dF, 4232, 1e-6);
  EXPECT_NEAR(r.dLoad, 200, 1e-9);
  EXPECT_EQ(r.nComb, 0);
  const double R = 0.7 * 1.0 * 1.43 * 20600 * 550 * 0.001;
  EXPECT_NEAR(R, 11341, 1.0);
  EXPECT_NEAR(r.dRatio, R / 4232, 1e-4);
  EXPECT_NEAR(r.dRatio, 2.68, 0.005);
  // A negative mean pressure counts as 0: nothing punches, ratio 50.
  plate->m_aCaseResult[0]->dValue[0] = -20;
  EXPECT_EQ(RoomSlabMeanNetPressure(model, slab, 0), 0.0);
  ASSERT_EQ(RoomSlabCheckPunching(model, g_CombKindLists, slab, r), 1);
  EXPECT_EQ(r.dRatio, 50.0);
  // No wall on the boundary: not checked.
  for (CZivLine* l : model.m_aZivLine) l->AddWallToGrid(-1);
  EXPECT_EQ(RoomSlabCheckPunching(model, g_CombKindLists, slab, r), 0);
  EXPECT_EQ(r.nComb, -1);
}

// A thickened zone over x > 4000 of the raft under the panel: the plates' weight within the loaded area 4600²
// (x 700..5300) is each part at its own thickness, 25 kPa on the zone's 1.3 × 4.6 = 5.98 m² and 15 kPa on the other
// 15.18 m²: q = 149.5 + 227.7 = 377.2 kN, F = 4232 − 377.2 = 3854.8 kN (the mean of the two plates centred in the
// area, 20 kPa, took 423.2).
TEST_F(RoomSlabChecks, PunchingTakesAThickenedZonesWeightAtItsOwnThickness) {
  auto* raft = new CRaft();
  raft->m_nIndex = 0, raft->lID = 1, raft->thick = 600;
  const double outline[] = {0, 0, 6000, 0, 6000, 6000, 0, 6000};
  raft->SetOutline(outline, 4);
  model.m_aRaft.Add(raft);
  auto* zone = new CRaft();
  zone->m_nIndex = 1, zone->lID = 2, zone->nMainRaftId = 1, zone->nCeng = 1, zone->thick = 1000;
  const double z[] = {4000, 0, 6000, 0, 6000, 6000, 4000, 6000};
  zone->SetOutline(z, 4);
  model.m_aRaft.Add(zone);
  plate->m_pt = gePoint2d(300, 300);  // the pressure's plate, outside the loaded area
  auto* dead = new CLoad();
  dead->nNumber = 0, dead->nType = 101;
  model.m_aLoad.Add(dead);
  for (const double x : {2000.0, 4650.0}) {
    auto* p = new CFeaPlate();
    p->m_pt = gePoint2d(x, 3000);
    p->m_dArea = 1e6;
    p->m_nOwner = 0;
    p->m_nEmbed = x > 4000 ? 1 : -1;
    p->m_dSelfWeight = x > 4000 ? 25 : 15;
    p->m_aCaseResult.Add(new CFeaPlateResult());
    model.m_aFeaPlate.Add(p);
  }
  RoomPunchResult r;
  ASSERT_EQ(RoomSlabCheckPunching(model, g_CombKindLists, slab, r), 1);
  EXPECT_NEAR(r.dF, 4232 - (25 * 1.3 * 4.6 + 15 * (21.16 - 1.3 * 4.6)), 1e-6);
}

TEST_F(RoomSlabChecks, ShearAlongTheLongSide) {
  // Inset by 150: 5700 × 5700; d = 2850 − 550 = 2300; Av = 2·2300·2300/2 = 5.29 m²; V = 200·5.29 = 1058 kN;
  // R = (5700 − 1100)·1.0·0.7·1.43·550 = 2532.5 kN.
  RoomShearResult r;
  ASSERT_EQ(RoomSlabCheckShear(model, g_CombKindLists, slab, r), 1);
  EXPECT_NEAR(r.dL1, 5700, 1e-6);
  EXPECT_NEAR(r.dV, 1058, 1e-6);
  EXPECT_NEAR(r.dRatio, (5700 - 1100) * 0.7 * 1.43 * 550 * 0.001 / 1058, 1e-6);
  // Short span at most 2·h0: d = 0, ratio 50.
  slab.dThick = 3000;  // h0 2950
  ASSERT_EQ(RoomSlabCheckShear(model, g_CombKindLists, slab, r), 1);
  EXPECT_EQ(r.dRatio, 50.0);
}

TEST_F(RoomSlabChecks, FactorsOfDepthAndCombination) {
  struct {
    double h0, beta;
  } hs[] = {{550, 1.0}, {800, 1.0}, {1600, std::pow(0.5, 0.25)}, {2500, std::pow(0.4, 0.25)}};
  for (const auto& c : hs) EXPECT_NEAR(RoomSlabBetaHs(c.h0), c.beta, 1e-12) << c.h0;
  struct {
    double h, beta;
  } hp[] = {{600, 1.0}, {800, 1.0}, {1400, 0.95}, {2000, 0.9}, {2400, 0.9}};
  for (const auto& c : hp) EXPECT_NEAR(RoomSlabBetaHp(c.h), c.beta, 1e-12) << c.h;
  g_CombKindLists.BasicSeismicCombs.Add(1);
  g_CombKindLists.BasicRenfangCombs.Add(2);
  struct {
    int comb, grade;
    double punch, shear;
  } f[] = {{0, 30, 1.0, 1.0}, {1, 30, 1 / 0.85, 1 / 0.85}, {2, 60, 1.4, 1.12}, {2, 55, 1.5, 1.2}};
  for (const auto& c : f) {
    EXPECT_NEAR(RoomSlabCombFactor(g_CombKindLists, c.comb, c.grade, true), c.punch, 1e-12) << c.comb << " " << c.grade;
    EXPECT_NEAR(RoomSlabCombFactor(g_CombKindLists, c.comb, c.grade, false), c.shear, 1e-12)
        << c.comb << " " << c.grade;
  }
}

std::wstring RoomLayerName(std::uint64_t id) {
  huxLayer layer;
  GraphicFunc::GetLayerAt(id, layer);
  return layer.GetName();
}

std::vector<drawing::Entity> RoomTexts() {
  std::vector<drawing::Entity> out;
  for (const auto& e : drawing::Current().entities)
    if (e.kind == huxEntityKind::Text || e.kind == huxEntityKind::MText) out.push_back(e);
  return out;
}

TEST_F(RoomSlabChecks, PanelDrawingShowsTheRatiosAndTheSteel) {
  GraphicFunc::ClearCurrentMdl();
  CZiziRedave drawer;
  drawer.printer->bRaft = 1;
  drawer.printer->nDrawKind = 606;
  slab.nId = 4;
  BindRun(drawer);
  DrawRoomSlab(slab, &drawer);
  auto texts = RoomTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"Rp/Fl=2.68\\PRv/Vs=2.39");  // 11,341/4232 and 2532.5/1058
  EXPECT_EQ(RoomLayerName(texts[0].layer), L"计算结果1");
  ASSERT_EQ(texts[0].xdata.count(L"qz_Room"), 1u);
  EXPECT_EQ(texts[0].xdata.at(L"qz_Room")[0].Int(), 4);
  // A shear ratio alone begins with an empty line; a ratio below 0.995 fails.
  bool fail = true;
  EXPECT_EQ(std::wstring(RoomCheckText(0, 50, 1, 1.2, fail).GetString()), L"\\PRv/Vs=1.20");
  EXPECT_FALSE(fail);
  RoomCheckText(1, 0.90, 1, 1.20, fail);
  EXPECT_TRUE(fail);
  RoomCheckText(1, 0.995, 0, 50, fail);
  EXPECT_FALSE(fail);
  RoomCheckText(1, 0.994, 0, 50, fail);
  EXPECT_TRUE(fail);
  // Steel ratios: 0.04 is not over-reinforced, 0.0401 is; with the all-plate sections shown the layer
  // follows those.
  struct {
    float ratio0, ratio2;
    int selector;
    const wchar_t* layer;
  } cases[] = {{0.04f, 0.0f, 0, L"计算结果1"},
               {0.0401f, 0.0f, 0, L"不符合要求的计算结果"},
               {0.0401f, 0.0f, 1, L"计算结果1"},
               {0.0f, 0.0401f, 1, L"不符合要求的计算结果"}};
  drawer.printer->nDrawKind = 803;
  for (const auto& c : cases) {
    GraphicFunc::ClearCurrentMdl();
    slab.pSect[0]->fRsCalD = c.ratio0;
    slab.pSect[2]->fRsCalD = c.ratio2;
    drawer.roomRebarRange = c.selector;
    BindRun(drawer);
    DrawRoomSlab(slab, &drawer);
    texts = RoomTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(RoomLayerName(texts[0].layer), c.layer) << c.ratio0 << " " << c.selector;
  }
  EXPECT_EQ(texts[0].text, L"0.00\\P4.01");  // top over bottom of the shown section, percent
  GraphicFunc::ClearCurrentMdl();
}

TEST_F(RoomSlabChecks, PunchingAndShearSheetTables) {
  MemFile f;
  CRoomSlabTxt txt;
  txt.WritePunchTable(ExampleRun(), f.fp(), slab);
  txt.WriteShearTable(ExampleRun(), f.fp(), slab);
  txt.WriteCombAppendix(ExampleRun(), f.fp());
  const std::string expected =
      "  房间号  Comb       R    Area      Fl    βhp      ft      um      h0      RS  验算结果\n"
      "  1        (1)   200.0   21.16  4232.0    1.00    1.43   20600     550    2.68      满足\n"
      "\n"
      "  房间号  Comb        Vs    βhs      ft     ln2      h0      RS  验算结果\n"
      "  1        (1)    1058.0    1.00    1.43    5700     550    2.39      满足\n"
      "\n"
      "附：荷载组合表\n"
      "\n"
      "  编号      类型                组合项                                            \n"
      "  *------------------------------------------------------------------------------*\n"
      "  (  1)     基本组合                                                              \n";
  EXPECT_EQ(f.text(), expected);
  EXPECT_STREQ(RoomSheetVerdict(0.995, false), "满足");
  EXPECT_STREQ(RoomSheetVerdict(0.994, false), "不满足");
  EXPECT_STREQ(RoomSheetVerdict(0.994, true), "Not OK");
  // A panel that is not four-cornered: the shear section is an empty line.
  model.m_aZivRoom[0]->m_poly.InsertAt(1, gePoint2d(3000, 0));
  MemFile g;
  txt.WriteShearTable(ExampleRun(), g.fp(), slab);
  EXPECT_EQ(g.text(), "\n");
}

}  // namespace
