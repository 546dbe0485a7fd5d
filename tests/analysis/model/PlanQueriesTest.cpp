// Plan queries on a small model: nearest items, rafts and members at a point, plate neighbours, counts,
// free definition numbers and the soil at a plan point.
#include <gtest/gtest.h>

#include "ClassLibExpect.h"
#include "members/pile/CSoilData.h"
#include "model/CurCalPara.h"

#include <cmath>
#include <numbers>

#include "ModelFixture.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "geometry/geLine2d.h"
#include "geometry/gePolygon2d.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/pile/CSettlePoint.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/CRaft.h"
#include "model/CZivNode.h"
#include "model/PlanQueries.h"

namespace {

void SetRect(CBaseEle& e, double x0, double y0, double x1, double y1) {
  const double xy[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
  e.SetOutline(xy, 4);
}

CRaft* AddRaft(CBaseModel& m, int id, int mainId, double thick, double x0, double y0, double x1, double y1) {
  auto* r = new CRaft;
  r->lID = id;
  r->nMainRaftId = mainId;
  r->thick = thick;
  SetRect(*r, x0, y0, x1, y1);
  m.m_aRaft.Add(r);
  return r;
}

CFeaPoint* AddFeaPoint(CBaseModel& m, double x, double y) {
  auto* p = new CFeaPoint;
  p->m_pos = gePoint3d(x, y, 0);
  p->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
  m.m_aFeaPoint.Add(p);
  return p;
}

CFeaPlate* AddPlate(CBaseModel& m, std::initializer_list<int> nodes, double thick) {
  auto* pl = new CFeaPlate;
  pl->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
  pl->m_dThick = thick;
  for (int n : nodes) {
    pl->m_aNode.Add(n);
    m.m_aFeaPoint[n]->m_aPlate.Add(pl->m_nIndex);
  }
  m.m_aFeaPlate.Add(pl);
  return pl;
}

}  // namespace

TEST(PlanHelpers, SmallTwoDimensionalHelpers) {
  EXPECT_TRUE(IsLinePositive(geLine2d({0, 0}, {0.5, 100}), 1.0));  // the y test decides
  EXPECT_FALSE(IsLinePositive(geLine2d({0, 0}, {-5, 100}), 1.0));
  EXPECT_TRUE(IsLinePositive(geLine2d({0, 0}, {5, -100}), 1.0));

  struct Case {
    double a, b, r;
  };
  for (const Case& c : {Case{3, 5, 5}, Case{-3, -5, -5}, Case{3, -5, -2}, Case{0, 5, 5}, Case{0.0005, 5, 5.0005}}) {
    EXPECT_DOUBLE_EQ(CombineSameSign(c.a, c.b), c.r) << c.a << " " << c.b;
  }

  gePolygon2d sq;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {3.0, 0.0}, {3.0, 4.0}}) sq.Add({x, y});
  EXPECT_DOUBLE_EQ(GetPolygonPerimeter(sq), 12.0);
  gePolygon2d one;
  one.Add({1, 1});
  EXPECT_EQ(GetPolygonPerimeter(one), 0.0);

  // In the axes of the unit vector (0, 1) the point (3, 4) reads (4, −3).
  gePolygon2d turned;
  turned.Add({9, 9});
  RotatePolygon(sq, turned, geVector2d(0, 1));
  ASSERT_EQ(turned.NumVerts(), 4);
  EXPECT_TRUE(turned[3].IsEqualTo({4, -3}));
}

TEST(PlanQueries, NearestItemsAndFreeNumbers) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  EXPECT_EQ(FindZivNodeNear(0, 0, 100), nullptr);
  for (auto [x, y] : {std::pair{100.0, 0.0}, {0.0, 100.0}, {0.0, -60.0}, {500.0, 500.0}}) {
    auto* n = new CZivNode;
    n->SetPos(x, y, 0);
    m.m_aZivNode.Add(n);
  }
  EXPECT_EQ(FindZivNodeNear(0, 0, 100), m.m_aZivNode[2]);  // 60 away
  EXPECT_EQ(FindZivNodeNear(0, 0, 50), nullptr);
  m.m_aZivNode[2]->SetPos(0, -200, 0);
  EXPECT_EQ(FindZivNodeNear(0, 0, 100), m.m_aZivNode[0]);  // tie at 100: the earlier

  AddFeaPoint(m, 10, 10);
  AddFeaPoint(m, 5, 5);
  EXPECT_EQ(FindFeaPointNear(m, nullptr, 0, 0, 20, 0), m.m_aFeaPoint[1]);
  EXPECT_EQ(FindFeaPointNear(m, nullptr, 0, 0, 20, 1), nullptr);  // no waterproof-slab model
  // With a slab model the flag picks its nodes: its node at (3, 3) is nearer than the main model's (5, 5).
  CFsbModel fsb;
  auto* slabNode = new CFeaPoint;
  slabNode->m_pos = gePoint3d(3, 3, 0);
  slabNode->m_bFsb = 1;
  fsb.m_aFeaPoint.Add(slabNode);
  EXPECT_EQ(FindFeaPointNear(m, &fsb, 0, 0, 20, 1), slabNode);
  EXPECT_EQ(FindFeaPointNear(m, &fsb, 0, 0, 20, 0), m.m_aFeaPoint[1]);

  EXPECT_EQ(FindSettlePointNear(g_arrSettlePoint, 0, 0), nullptr);
  for (double x : {3000.0, -2000.0, 2000.0}) {
    auto* p = new CSettlePoint;
    p->m_pt = gePoint2d(x, 0);
    g_arrSettlePoint.Add(p);
  }
  EXPECT_EQ(FindSettlePointNear(g_arrSettlePoint, 0, 0), g_arrSettlePoint[1]);
  EXPECT_EQ(FindSettlePointNear(g_arrSettlePoint, 2e6, 0), nullptr);  // beyond 1e6 mm
  g_arrSettlePoint.DeepRemoveAll();

  EXPECT_EQ(GetFreeSoilKDefNo(), 0);
  for (int k : {0, 1, 3}) m.m_mapSoilKDef.SetAt(k, new CSoilKDef);
  EXPECT_EQ(GetFreeSoilKDefNo(), 2);
  m.m_mapPileKDef.SetAt(0, nullptr);  // a null entry counts as free
  EXPECT_EQ(GetFreePileKDefNo(), 0);
}

TEST(PlanQueries, RaftsAndMembersAtAPoint) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  AddRaft(m, 1, -1, 800, 0, 0, 10000, 10000);       // 0: main raft
  AddRaft(m, 2, 1, 300, 2000, 2000, 4000, 4000);    // 1: thickened area, total 1100
  AddRaft(m, 3, 1, 0, 6000, 6000, 7000, 7000);      // 2: opening
  AddRaft(m, 4, 1, 0, 8000, 8000, 9000, 9000);      // 3: elevator pit
  m.m_aRaft[3]->nCeng = 3;
  AddRaft(m, 5, -2, 400, 20000, 0, 30000, 10000);   // 4: waterproof slab

  EXPECT_EQ(FindRaftAtPoint(m, {3000, 3000}), m.m_aRaft[1]);
  EXPECT_EQ(FindRaftAtPoint(m, {2000, 3000}), m.m_aRaft[0]);  // on the sub-region's boundary: not in it
  EXPECT_EQ(FindRaftAtPoint(m, {25000, 5000}), m.m_aRaft[4]);
  EXPECT_EQ(FindRaftAtPoint(m, {-1, 5000}), nullptr);
  EXPECT_EQ(CountRaftSubRegions(m), 2);
  EXPECT_EQ(CountRaftOpenings(m), 1);

  gePolygon2d region;
  region.Add({3000, 3000});
  region.Add({25000, 3000});
  EXPECT_EQ(FindRaftOfRegion(m, region), nullptr);
  region[1] = gePoint2d(9000, 3000);
  EXPECT_EQ(FindRaftOfRegion(m, region), m.m_aRaft[0]);

  // Cap 1200 high in a region polygon over the raft 800 thick; footing of two steps (500 + 400).
  auto* cap = new CDais;
  SetRect(*cap, 4500, 4500, 5500, 5500);
  cap->m_nHeight1 = 800;
  cap->m_nHeight2 = 400;
  cap->m_nZivPoly = 0;
  m.m_aDais.Add(cap);
  auto* def = new CDujiDef;
  def->m_nSteps = 2;
  def->m_dH[0] = 500;
  def->m_dH[1] = 400;
  def->m_dH[2] = 9999;  // beyond the step count
  m.m_aDujiDef.Add(def);
  auto* footing = new CDuji;
  SetRect(*footing, 5000, 5000, 6000, 6000);
  footing->m_nDef = 0;
  footing->m_nRegion = -1;
  footing->m_bFeaPlate = 1;
  m.m_aDuji.Add(footing);

  struct Case {
    gePoint2d pt;
    int element, sub;
  };
  const Case cases[] = {
      {{4600, 4600}, 10000, -1},   // cap higher than the raft
      {{5200, 5200}, 10000, 20000},  // footing analysed outside every region: a sub-element
      {{3000, 3000}, 0, 1},
      {{5800, 5800}, 0, 20000},
      {{25000, 100}, 4, -1},
      {{-50, 0}, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindElementAtPoint(m, c.pt), c.element) << c.pt.x;
    EXPECT_EQ(FindSubElementAtPoint(m, c.pt), c.sub) << c.pt.x;
  }
  // Equal heights: the later candidate wins.
  cap->m_nHeight1 = 400;
  cap->m_nHeight2 = 400;
  EXPECT_EQ(FindElementAtPoint(m, {4600, 4600}), 10000);

  auto* beam = new CDiliang;
  m.m_aDiliang.Add(beam);
  auto* grouped = new CDiliang;
  grouped->m_nGroup = ~0;
  m.m_aDiliang.Add(grouped);
  EXPECT_EQ(CountUngroupedDiliang(m), 1);
}

// The first raft of a model database has id 0: its thickened area (400 on 600) is a sub-region too.
TEST(PlanQueries, SubRegionOfTheRaftNumberedZero) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  AddRaft(m, 0, -1, 600, 0, 0, 10000, 10000);
  AddRaft(m, 1, 0, 400, 2000, 2000, 4000, 4000);
  EXPECT_EQ(FindRaftAtPoint(m, {3000, 3000}), m.m_aRaft[1]);
  EXPECT_EQ(FindRaftAtPoint(m, {5000, 5000}), m.m_aRaft[0]);
  EXPECT_DOUBLE_EQ(m.m_aRaft[1]->GetTotalThick(m), 1000.0);
}

TEST(PlanQueries, PlateNeighboursAndThickness) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  // Nodes 0..3 a square plate, node 4 with 1 and 2 a triangle.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}, {2.0, 0.5}}) AddFeaPoint(m, x, y);
  AddPlate(m, {0, 1, 2, 3}, 500);
  AddPlate(m, {1, 4, 2}, 700);

  CFeaPlateArray plates;
  m.m_aFeaPoint[1]->GetPlates({&m, nullptr}, plates);
  ASSERT_EQ(plates.GetSize(), 2);

  CFeaPointArray nodes;
  CFeaPlateArray quad;
  quad.Add(m.m_aFeaPlate[0]);
  GetEdgeNeighbourNodes(m, nullptr, m.m_aFeaPoint[0], quad, nodes);
  ASSERT_EQ(nodes.GetSize(), 2);  // corners 1 and 3, not the opposite corner 2
  EXPECT_EQ(nodes[0], m.m_aFeaPoint[1]);
  EXPECT_EQ(nodes[1], m.m_aFeaPoint[3]);
  nodes.RemoveAll();
  CFeaPlateArray tri;
  tri.Add(m.m_aFeaPlate[1]);
  GetEdgeNeighbourNodes(m, nullptr, m.m_aFeaPoint[1], tri, nodes);  // the node at the triangle's first corner
  ASSERT_EQ(nodes.GetSize(), 1);
  EXPECT_EQ(nodes[0], m.m_aFeaPoint[4]);
  nodes.RemoveAll();
  GetPlateNeighbourNodes(m, nullptr, m.m_aFeaPoint[1], plates, nodes);
  EXPECT_EQ(nodes.GetSize(), 4);  // 0, 2, 3 and 4, node 2 once

  auto* edge = new CFeaBrim;
  edge->m_nBgNode = 1;
  edge->m_nEdNode = 2;
  m.m_aFeaBrim.Add(edge);
  CFeaPlateArray adjacent;
  edge->GetAdjacentPlates({&m, nullptr}, adjacent);
  EXPECT_EQ(adjacent.GetSize(), 2);
  plates.RemoveAll();
  quad.RemoveAll();
  tri.RemoveAll();
  nodes.RemoveAll();
  adjacent.RemoveAll();

  CIntArray list;
  EXPECT_EQ(GetMaxPlateThick(m, nullptr, list, 0), 0.0);
  list.Add(0);
  list.Add(1);
  EXPECT_EQ(GetMaxPlateThick(m, nullptr, list, 0), 700.0);
  list.Add(5);
  EXPECT_THROWS_CLASSLIB(GetMaxPlateThick(m, nullptr, list, 0), CInvalidArgException);
}

// Borehole: 0 to −2 m γ 18, −2 to −5 m γ 20, −5 to −10 m γ 19; water at −3 m; friction angles 10°, 20°, 30°.
// σ(−4) = 2·18 + (2·20 − 1·9.806) = 66.194 kPa.
// Mean friction angle between −1 and −4: (1·10 + 2·20)/3 = 16.667°.
// Without soil data: ("Elev_OutRoom" 0 − (−2))·"fSoil_GG" 18 = 36 kPa.
TEST(PlanQueries, SoilAtAPlanPoint) {
  MainModelScope scope;
  scope.M().m_pCalPara->Elev_OutRoom = 0.0;
  scope.M().m_pCalPara->fSoil_GG = 18.0;
  const gePoint2d pt(5000, 5000);
  EXPECT_DOUBLE_EQ(CalcuSoilOverburden(CurCalParaPtr(), SoilState{g_pSoilModel, g_pSoilData}, -2.0, &pt), 36.0);
  EXPECT_EQ(CalcuSoilOverburden(CurCalParaPtr(), SoilState{g_pSoilModel, g_pSoilData}, 1.5, &pt), 0.0);  // base 1.5 m above the ground: no soil over it
  EXPECT_EQ(CalcuSoilOverburden(CurCalParaPtr(), SoilState{g_pSoilModel, g_pSoilData}, 1.5, nullptr), 0.0);
  EXPECT_EQ(CalcuSoilAvgBetween(SoilState{g_pSoilModel, g_pSoilData}, pt, -1, -4), 0.0);

  g_pSoilModel = new CSoilModel;
  g_pSoilModel->m_nMode = 1;
  g_pSoilData = new CSoilData;
  auto* hole = new CSoilData;
  hole->m_dWater = -3.0;
  const double layers[3][4] = {{0, -2, 18, 10}, {-2, -5, 20, 20}, {-5, -10, 19, 30}};
  for (const auto& l : layers) {
    auto* s = new CSoilLayer;
    s->m_dTop = l[0], s->m_dBottom = l[1], s->m_dGamma = l[2], s->m_dPhi = l[3];
    hole->m_aLayer.Add(s);
    g_pSoilData->m_aLayer.Add(new CSoilLayer);
  }
  g_pSoilModel->m_aBorehole.Add(hole);

  EXPECT_NEAR(CalcuSoilOverburden(CurCalParaPtr(), SoilState{g_pSoilModel, g_pSoilData}, -4.0, &pt), 2 * 18 + 2 * 20 - 9.806, 1e-9);
  EXPECT_DOUBLE_EQ(CalcuSoilOverburden(CurCalParaPtr(), SoilState{g_pSoilModel, g_pSoilData}, -2.0, nullptr), 36.0);  // no point: the parameters
  EXPECT_NEAR(CalcuSoilAvgBetween(SoilState{g_pSoilModel, g_pSoilData}, pt, -4, -1), 50.0 / 3.0, 1e-9);
  EXPECT_EQ(CalcuSoilOverburden(CurCalParaPtr(), SoilState{g_pSoilModel, g_pSoilData}, 1.0, &pt), 0.0);  // above the ground

  // Two boreholes mixed by inverse squared distance: at 1/4 of the way the first weighs 9/10.
  auto* second = hole->clone();
  second->m_pos = gePoint3d(4, 0, 0);
  second->m_aLayer[0]->m_dGamma = 28;
  g_pSoilModel->m_aBorehole.Add(second);
  CSoilDataVirtual rec;
  MakeVirtualBorehole(g_pSoilModel, &rec, 1, 0);
  EXPECT_EQ(rec.m_nKind, 2);
  EXPECT_DOUBLE_EQ(rec.m_dWeight[0], 0.9);
  CSoilData column(*g_pSoilData);
  g_pSoilModel->FillSoilDataFromVirtual(&rec, &column);
  EXPECT_NEAR(column.m_aLayer[0]->m_dGamma, 0.9 * 18 + 0.1 * 28, 1e-12);
  EXPECT_NEAR(column.m_pos.x, 0.4, 1e-12);

  delete g_pSoilModel;
  g_pSoilModel = nullptr;
  delete g_pSoilData;
  g_pSoilData = nullptr;
}

// A working column of 500 slots, the boreholes of three layers (0 to −2 m, −2 to −5 m γ 20, −5 to −10 m
// γ 19, water at −3 m). σ(−7) = 2·γ1 + (3·20 − 2·9.806) + (2·19 − 2·9.806): 94.776 kPa with γ1 18 from one
// borehole; 96.776 kPa at 1/4 of the way to a second borehole with γ1 28 (weights 0.9 and 0.1, γ1 19).
TEST(PlanQueries, OverburdenOfBoreholesOnAColumnOfAllSlots) {
  MainModelScope scope;
  g_pSoilModel = new CSoilModel;
  g_pSoilModel->m_nMode = 1;
  g_pSoilData = new CSoilData;
  g_pSoilData->InitLayerSlots();
  ASSERT_EQ(g_pSoilData->m_aLayer.GetSize(), 500);
  auto* hole = new CSoilData;
  hole->m_dWater = -3.0;
  const double layers[3][3] = {{0, -2, 18}, {-2, -5, 20}, {-5, -10, 19}};
  for (const auto& l : layers) {
    auto* s = new CSoilLayer;
    s->m_dTop = l[0], s->m_dBottom = l[1], s->m_dGamma = l[2];
    hole->m_aLayer.Add(s);
  }
  g_pSoilModel->m_aBorehole.Add(hole);
  const gePoint2d pt(1000, 0);
  EXPECT_NEAR(CalcuSoilOverburden(CurCalParaPtr(), SoilState{g_pSoilModel, g_pSoilData}, -7.0, &pt), 94.776, 1e-9);
  auto* second = hole->clone();
  second->m_pos = gePoint3d(4, 0, 0);
  second->m_aLayer[0]->m_dGamma = 28;
  g_pSoilModel->m_aBorehole.Add(second);
  EXPECT_NEAR(CalcuSoilOverburden(CurCalParaPtr(), SoilState{g_pSoilModel, g_pSoilData}, -7.0, &pt), 96.776, 1e-9);
  EXPECT_NEAR(CalcuSoilOverburden(CurCalParaPtr(), SoilState{g_pSoilModel, g_pSoilData}, -1.0, &pt), 19.0, 1e-9);
  delete g_pSoilModel;
  g_pSoilModel = nullptr;
  delete g_pSoilData;
  g_pSoilData = nullptr;
}

TEST(PlanQueries, NoModelAnswersNothing) {
  ASSERT_EQ(g_pCurModel, nullptr);
  EXPECT_EQ(FindZivNodeNear(0, 0, 10), nullptr);
  EXPECT_EQ(GetFreePlateLoadDefNo(), 0);
  CIntArray plates;
  plates.Add(0);
  const CBaseModel model;
  EXPECT_THROWS_CLASSLIB(GetMaxPlateThick(model, nullptr, plates, 1), CInvalidArgException);  // no slab model
}

// A 10 m square grown by 1 m: points move away from the centroid by (5 + 1)/5 along their rays, so the
// outline lands on the grown outline in either orientation; the centroid stays.
TEST(PlanQueries, PointsFollowTheOutlineOntoItsOffset) {
  const gePolygon2d ccw({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}});
  const gePolygon2d cw({{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}});
  const gePoint2d from[] = {{2500, 2500}, {10000, 5000}, {7500, 5000}, {5000, 5000}, {0, 0}};
  const gePoint2d to[] = {{2000, 2000}, {11000, 5000}, {8000, 5000}, {5000, 5000}, {-1000, -1000}};
  for (const gePolygon2d* outline : {&ccw, &cw}) {
    gePoint2d moved[5];
    MapPointsToOffsetOutline(*outline, 1000.0, from, moved, 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(moved[i].x, to[i].x, 1e-6) << i;
      EXPECT_NEAR(moved[i].y, to[i].y, 1e-6) << i;
    }
  }
}
