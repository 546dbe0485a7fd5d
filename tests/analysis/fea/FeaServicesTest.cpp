// Model-wide plate services: averaging nodes, plates along a line, the area-weighted combination sum,
// civil-defence load by grade, rebound of all plates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "FeaPlateFixture.h"
#include "fea/FeaModels.h"
#include "fea/CFsbModel.h"
#include "fea/FeaServices.h"
#include "model/MarkArrays.h"
#include "stages/PlateReboundRuns.h"
#include "geometry/geLine2d.h"
#include "members/pile/CjModel.h"
#include "members/raft/CRaft.h"
#include "members/punch/PunchCheck.h"
#include "model/CLoadComb.h"
#include "review/CjRunScope.h"
#include "stages/CurrentRun.h"

namespace fea_services_test {

namespace {

class FeaServices : public FeaPlateFixture {
 protected:
  void TearDown() override {
    delete g_pFsbModel;
    g_pFsbModel = nullptr;
    FeaPlateFixture::TearDown();
  }
  static CFeaPoint* AddNode(CFeaPointArray& nodes, double x, double y) {
    auto* n = new CFeaPoint();
    n->m_pos = gePoint3d(x, y, 0);
    n->m_nIndex = static_cast<int>(nodes.Add(n));
    return n;
  }
  // A triangle plate of the list over three new nodes 100 mm around (x, y), centre at (x, y).
  static CFeaPlate* AddSmallPlate(CFeaPlateArray& plates, CFeaPointArray& nodes, double x, double y) {
    auto* p = new CFeaPlate();
    p->m_nIndex = static_cast<int>(plates.Add(p));
    p->m_pt = gePoint2d(x, y);
    for (int k = 0; k < 3; ++k) {
      const double a = 2.0 * std::numbers::pi * k / 3.0;
      p->m_aNode.Add(AddNode(nodes, x + 100 * std::cos(a), y + 100 * std::sin(a))->m_nIndex);
    }
    return p;
  }
  static bool Holds(const CFeaPlate& p, int node) {
    for (int n : p.m_aAvgNode)
      if (n == node) return true;
    return false;
  }
};

}  // namespace

// Nodes east of the centre at r − 1 mm join the averaging nodes, at r + 1 mm not: r = max(Grid_Len × 1000,
// 1000) in the main model, 1.2 r in the waterproof slab.
TEST_F(FeaServices, AveragingRadiusFollowsTheMeshSize) {
  g_pFsbModel = new CFsbModel();
  P().nAverageBendingMoment = 1;
  struct Case {
    double gridLen, mainR, slabR;
  };
  for (const Case& c : {Case{0.5, 1000, 1200}, Case{1.5, 1500, 1800}}) {
    M().m_aFeaPlate.DeepRemoveAll();
    M().m_aFeaPoint.DeepRemoveAll();
    g_pFsbModel->m_aFeaPlate.DeepRemoveAll();
    g_pFsbModel->m_aFeaPoint.DeepRemoveAll();
    P().Grid_Len = c.gridLen;
    CFeaPlate* p = AddSmallPlate(M().m_aFeaPlate, M().m_aFeaPoint, 0, 0);
    const int in = AddNode(M().m_aFeaPoint, c.mainR - 1, 0)->m_nIndex;
    const int out = AddNode(M().m_aFeaPoint, c.mainR + 1, 0)->m_nIndex;
    CFeaPlate* w = AddSmallPlate(g_pFsbModel->m_aFeaPlate, g_pFsbModel->m_aFeaPoint, 0, 0);
    const int wIn = AddNode(g_pFsbModel->m_aFeaPoint, 0, c.slabR - 1)->m_nIndex;
    const int wOut = AddNode(g_pFsbModel->m_aFeaPoint, 0, c.slabR + 1)->m_nIndex;
    BuildFeaChessBoard();
    EXPECT_EQ(p->m_aAvgNode.GetSize(), 4) << c.gridLen;
    EXPECT_TRUE(Holds(*p, in) && !Holds(*p, out)) << c.gridLen;
    EXPECT_EQ(w->m_aAvgNode.GetSize(), 4) << c.gridLen;
    EXPECT_TRUE(Holds(*w, wIn) && !Holds(*w, wOut)) << c.gridLen;
  }
  // A plate whose nodes all lie farther than r from its centre keeps its own nodes.
  P().Grid_Len = 0.5;
  CFeaPlate* big = AddSquarePlate(4000);  // corners 2828 mm from the centre
  big->m_pt = gePoint2d(52000, 52000);
  BuildFeaChessBoard();
  ASSERT_EQ(big->m_aAvgNode.GetSize(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(big->m_aAvgNode[i], big->m_aNode[i]);
  // Without averaging every plate takes its own nodes.
  P().nAverageBendingMoment = 0;
  BuildFeaChessBoard();
  for (CFeaPlate* q : M().m_aFeaPlate) {
    ASSERT_EQ(q->m_aAvgNode.GetSize(), q->m_aNode.GetSize());
    for (int i = 0; i < q->m_aNode.GetSize(); ++i) EXPECT_EQ(q->m_aAvgNode[i], q->m_aNode[i]);
  }
}

// A waterproof slab over the west half of a row of four plates marks those two; a main raft over all of
// them marks none; each build replaces the last and the free leaves nothing.
TEST_F(FeaServices, PlatesWhoseCentreLiesInAWaterproofSlabAreMarked) {
  BuildFsbPlateMarks();
  EXPECT_EQ(g_pFsbPlateMarks, nullptr);  // no plates
  for (double x : {500.0, 1500.0, 2500.0, 3500.0}) AddSmallPlate(M().m_aFeaPlate, M().m_aFeaPoint, x, 0);
  const auto addRaft = [this](int kind, double x1) {
    auto* r = new CRaft();
    r->nMainRaftId = kind;
    for (auto [x, y] : {std::pair{0.0, -500.0}, {x1, -500.0}, {x1, 500.0}, {0.0, 500.0}})
      r->m_poly.AddVertex(gePoint2d(x, y));
    M().m_aRaft.Add(r);
  };
  addRaft(kMainRaft, 4000);
  addRaft(kWaterproofSlab, 2000);
  BuildFsbPlateMarks();
  ASSERT_NE(g_pFsbPlateMarks, nullptr);
  ASSERT_EQ(g_nFsbPlateMarks, 4);
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(g_pFsbPlateMarks[j], j < 2 ? 1 : 0) << j;
    EXPECT_EQ(FsbPlateMarkOf(*M().m_aFeaPlate[j]), j < 2 ? 1 : 0) << j;
  }
  M().m_aRaft[1]->nMainRaftId = kMainRaft;
  BuildFsbPlateMarks();
  for (int j = 0; j < 4; ++j) EXPECT_EQ(g_pFsbPlateMarks[j], 0) << j;
  // A plate that is not the list's entry at its index has no mark.
  CFeaPlate stray;
  stray.m_nIndex = 0;
  EXPECT_EQ(FsbPlateMarkOf(stray), -1);
  FreeFsbPlateMarks();
  EXPECT_EQ(g_pFsbPlateMarks, nullptr);
  EXPECT_EQ(FsbPlateMarkOf(*M().m_aFeaPlate[0]), -1);
}

TEST_F(FeaServices, PlatesAlongALine) {
  for (double y : {50.0, -99.0, 150.0, -101.0}) AddSmallPlate(M().m_aFeaPlate, M().m_aFeaPoint, 1000, y);
  AddSmallPlate(M().m_aFeaPlate, M().m_aFeaPoint, 5000, 0);  // past the end of the segment
  std::vector<CFeaPlate*> out{nullptr};
  CollectPlatesAlongLine(out, geLine2d(gePoint2d(0, 0), gePoint2d(4000, 0)), 100);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]->m_nIndex, 0);
  EXPECT_EQ(out[1]->m_nIndex, 1);
}

// 1 m² at 100 kPa and 3 m² at 200 kPa: mean 175 kPa, over 2 m² → 350 kN; all negative → 0.
TEST_F(FeaServices, AreaWeightedCombinationSum) {
  AddCases(M(), {101});
  auto* comb = new CLoadComb();
  comb->nIndex = 0;
  comb->nType = 1;
  comb->arrCoff.Add(1.0);
  comb->arrLoadType.Add(101);
  M().m_aLoadComb.Add(comb);
  std::vector<CFeaPlate*> plates;
  for (auto [area, p] : {std::pair{1e6, 100.0}, {3e6, 200.0}}) {
    CFeaPlate* q = AddSmallPlate(M().m_aFeaPlate, M().m_aFeaPoint, 0, 0);
    q->m_dArea = area;
    q->m_aCaseResult.Add(new CFeaPlateResult());
    q->m_aCaseResult[0]->dValue[0] = p;
    plates.push_back(q);
  }
  plates.push_back(nullptr);
  EXPECT_NEAR(SumFeaPlateCombResult(CurFeaModels(), 0, plates, 2e6), 350.0, 1e-9);
  for (CFeaPlate* q : plates)
    if (q != nullptr) q->m_aCaseResult[0]->dValue[0] *= -1;
  EXPECT_EQ(SumFeaPlateCombResult(CurFeaModels(), 0, plates, 2e6), 0.0);
  EXPECT_EQ(SumFeaPlateCombResult(CurFeaModels(), 0, {}, 2e6), 0.0);
}

TEST_F(FeaServices, CivilDefenceLoadGoesToPlatesOfTheGradeInBothModels) {
  g_pFsbModel = new CFsbModel();
  CFeaPlate* a = AddSmallPlate(M().m_aFeaPlate, M().m_aFeaPoint, 0, 0);
  CFeaPlate* b = AddSmallPlate(M().m_aFeaPlate, M().m_aFeaPoint, 0, 0);
  CFeaPlate* w = AddSmallPlate(g_pFsbModel->m_aFeaPlate, g_pFsbModel->m_aFeaPoint, 0, 0);
  w->m_bFsb = 1;
  a->m_nRfGrade = 3;
  b->m_nRfGrade = 2;
  w->m_nRfGrade = 3;
  for (CFeaPlate* p : {a, b, w}) p->m_dRfLoad = 10.0;
  SetRfLoadByGrade(3, 60.0);
  EXPECT_EQ(a->m_dRfLoad, 60.0);
  EXPECT_EQ(b->m_dRfLoad, 10.0);
  EXPECT_EQ(w->m_dRfLoad, 60.0);
}

TEST_F(FeaServices, WithoutReboundEveryDisplayValueIsZeroOrTheSettlement) {
  P().IFHUIT = 0;
  CFeaPlate* p = AddSmallPlate(M().m_aFeaPlate, M().m_aFeaPoint, 0, 0);
  p->m_dCurK = 20000;
  p->m_dSettle[0] = 12.0;
  p->m_dShow[0] = 5.0;
  CalcuAllPlateRebound(CurrentRunContext());
  EXPECT_EQ(p->m_dShow[0], 0.0);
  CalcuAllPlateReboundSettle(CurrentRunContext());
  EXPECT_EQ(p->m_dShow[0], 12.0);
  EXPECT_EQ(g_pCjModel, nullptr);  // the run's own settlement model is gone
}

}  // namespace fea_services_test
