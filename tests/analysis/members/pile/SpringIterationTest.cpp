// Start springs and the spring iteration against the settlement, with hand values.
#include <gtest/gtest.h>

#include <vector>

#include "stages/CurrentRun.h"
#include "analysis/model/DecoyGlobals.h"
#include "analysis/model/ModelFixture.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "members/pile/CPile.h"
#include "members/pile/CSettlePoint.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "stages/SettleRuns.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CMaterial.h"
#include "model/CZivPoly.h"
#include "review/CjRunScope.h"

namespace {

// One dead-load case and the quasi-permanent combination 1.0 D; a 10 m × 10 m region of raft 0.
struct Springs {
  Springs() {
    saved = g_pSoilModel;
    g_pSoilModel = nullptr;
    CBaseModel& m = M();
    for (int i = 0; i < 8; ++i) {
      CMaterial* mat = new CMaterial;
      mat->E = 30000.0;
      m.m_aMaterial.Add(mat);
    }
    CPileDef* def = new CPileDef;
    def->means = 2;
    def->B = 600;
    def->F1 = 3000.0;
    def->F2 = 500.0;
    m.m_aPileDef.Add(def);
    CPileDef* anchor = new CPileDef;
    anchor->means = 8;
    anchor->B = 300;
    anchor->F2 = 200.0;
    m.m_aPileDef.Add(anchor);
    region->m_nIndex = 0;
    region->m_nOwner = 0;
    region->m_poly = gePolygon2d(std::vector<gePoint2d>{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}});
    region->m_dArea = 1e8;
    region->m_ptCenter = gePoint2d(5000, 5000);
    m.m_aZivPoly.Add(region);
    raft->nMainRaftId = kMainRaft;
    m.m_aRaft.Add(raft);
    AddCases(m, {101});
    AddComb(m, 3, {1.0});
    m.AddCombResults();
    BuildCombKindLists();
  }
  ~Springs() { g_pSoilModel = saved; }
  CBaseModel& M() { return scope.M(); }

  // A pile in the finite-element model on one node that settles u (mm) and carries N (kN) in the
  // quasi-permanent combination; settlement load n so that its elastic compression is s (mm).
  CPile* Pile(double k, double u, double N, double s, int def = 0) {
    CBaseModel& m = M();
    CFeaPoint* node = new CFeaPoint;
    CFeaPointResult* w = new CFeaPointResult;
    w->dValue[3] = u;
    node->m_aCaseResult.Add(w);
    m.m_aFeaPoint.Add(node);
    CPile* p = new CPile;
    p->m_nDef = def;
    p->m_dLength = 20.0;
    p->m_dTopZ = -2.0;
    p->m_pt = gePoint2d(5000, 5000);
    p->m_bFea = 1;
    p->m_nRegion = 0;
    p->m_dKc = p->m_dCurK = k;
    p->m_dKt = 50.0;
    CPileResult* r = new CPileResult;
    r->dValue[0] = N;
    p->m_aCaseResult.Add(r);
    CNodeKi* link = new CNodeKi;
    link->pNode = node;
    link->dShare = 1.0;
    p->m_aKi.Add(link);
    m.m_aPile.Add(p);
    m.m_pBaseMap->m_mapZivPolyPile.Append(region, p);
    p->m_dSettleLoad = 1.0;
    p->m_dSettleLoad = s / p->GetElasticCompress(m, 1.0);
    return p;
  }
  CFeaPlate* Plate(double k) {
    CFeaPlate* p = new CFeaPlate;
    p->m_pt = gePoint2d(5000, 5000);
    p->m_dArea = 1e6;
    p->m_nOwner = 0;
    p->m_dCurK = k;
    M().m_aFeaPlate.Add(p);
    M().m_pBaseMap->m_mapZivPolyFeaPlate.Append(region, p);
    M().m_pBaseMap->m_mapRaftFeaPlate.Append(raft, p);
    return p;
  }

  MainModelScope scope;
  CSoilModel* saved = nullptr;
  CZivPoly* region = new CZivPoly;
  CRaft* raft = new CRaft;
};

}  // namespace

// s 10, u 20, e 2: K = max(|N / 0.015|, (K + 10) u / (s + e / 2)) = (50000 + 10) × 20 / 11 = 90927.27.
TEST(Springs, PileSettlingMoreThanTheSoilGetsStiffer) {
  Springs f;
  CPile* p = f.Pile(50000.0, 20.0, 1000.0, 10.0);
  int counts[3] = {9, 9, 9};
  double maxDiff[3], mean[3];
  IterateSpringStiffness(CurrentRunContext(), counts, maxDiff, mean);
  EXPECT_NEAR(p->m_dSettle, 10.0, 1e-9);
  EXPECT_NEAR(p->m_dCurK, 50010.0 * 20.0 / 11.0, 1e-6);
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[1], 0);
  EXPECT_NEAR(maxDiff[0], 10.0, 1e-9);
  EXPECT_NEAR(mean[0], 10.0, 1e-9);
  EXPECT_EQ(g_pCjModel, nullptr);
  EXPECT_EQ(g_pCjDispPoint, nullptr);
}

// The same step on the run's model, parameters and quasi-permanent combination handed down, the current
// ones a decoy: the pile's settlement s = 10 mm is its elastic compression in the run's model.
TEST(Springs, StepWorksOnTheRunsModel) {
  Springs f;
  CPile* p = f.Pile(50000.0, 20.0, 1000.0, 10.0);
  int counts[3] = {9, 9, 9};
  double maxDiff[3], mean[3];
  const RunContext run = CurrentRunContext();
  {
    const DecoyGlobals decoy;
    IterateSpringStiffness(run, counts, maxDiff, mean);
  }
  EXPECT_NEAR(p->m_dSettle, 10.0, 1e-9);
  EXPECT_NEAR(p->m_dCurK, 50010.0 * 20.0 / 11.0, 1e-6);
  EXPECT_EQ(counts[0], 1);
}

// The waterproof slab's piles take the model's "fPILEK" of 5000 kN/m under "nKMETHOD" 1, the current models a
// decoy.
TEST(Springs, SlabPilesTakeTheModelsSpecifiedStiffness) {
  Springs f;
  f.M().m_pCalPara->nKMETHOD = 1;
  f.M().m_pCalPara->fPILEK = 5000.0f;
  CFsbModel slab;
  CPile* p = new CPile;
  p->m_dKc = p->m_dKt = p->m_dCurK = 1.0;
  slab.m_aPile.Add(p);
  CBaseModel& model = f.M();
  {
    const DecoyGlobals decoy;
    ResetPileStiffness(model, &slab);
  }
  EXPECT_EQ(p->m_dKc, 5000.0);
  EXPECT_EQ(p->m_dKt, 5000.0);
  EXPECT_EQ(p->m_dCurK, 5000.0);
}

// The contour's settlement points come from the model handed down, the current one a decoy: the plate on
// soil of 20000 kN/m³ settling 12.5 mm gives one point at its centre.
TEST(Springs, SettlementPointsOfTheModelGiven) {
  Springs f;
  CFeaPlate* plate = f.Plate(20000.0);
  plate->m_dSoilK = 20000.0;
  plate->m_dSettle[0] = 12.5;
  CBaseModel& model = f.M();
  CSettlePointArray points;
  {
    const DecoyGlobals decoy;
    BuildSettlePointList(model, points);
  }
  ASSERT_EQ(points.GetSize(), 1);
  EXPECT_EQ(points[0]->m_dSettle, 12.5);
  EXPECT_EQ(points[0]->m_pt.x, 5000.0);
  EXPECT_EQ(g_arrSettlePoint.GetSize(), 0);
  ClearSettlePointList(points);
  EXPECT_EQ(points.GetSize(), 0);
}

TEST(Springs, LiftedPileTakesItsTensionStiffnessAtLeast100) {
  struct Case {
    double kt, s, k;
    int counted;
  };
  for (const Case c : {Case{50.0, 5.0, 100.0, 1}, Case{3000.0, 5.0, 3000.0, 1}, Case{3000.0, 0.0005, 3000.0, 0}}) {
    Springs f;  // a new model per case
    CPile* p = f.Pile(50000.0, -1.0, 1000.0, c.s);
    p->m_dKt = c.kt;
    int counts[3];
    double maxDiff[3], mean[3];
    IterateSpringStiffness(CurrentRunContext(), counts, maxDiff, mean);
    EXPECT_EQ(p->m_dCurK, c.k) << c.kt;
    EXPECT_EQ(counts[0], c.counted) << c.s;
  }
}

// A pile already at 100 kN/m settling less than the soil keeps its stiffness and does not count.
TEST(Springs, SoftPileSettlingLessIsLeftAlone) {
  Springs f;
  CPile* p = f.Pile(1200.0, 1.0, 1000.0, 10.0);
  p->m_dCurK = 100.0;
  int counts[3];
  double maxDiff[3], mean[3];
  IterateSpringStiffness(CurrentRunContext(), counts, maxDiff, mean);
  EXPECT_EQ(p->m_dCurK, 100.0);
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(maxDiff[0], 0.0);
}

// Differences of 4 mm with e 2: one unconverged pile of one is below 0.1 % + 1 and 4 < 5e, so the step
// ends converged and changes nothing; a second unconverged pile makes it go on.
TEST(Springs, NewMethodConvergesByLargestDifferenceAndCount) {
  Springs f;
  CPile* a = f.Pile(50000.0, 20.0, 1000.0, 16.0);
  int totals[3];
  CountIterationMembers(f.M(), totals);
  EXPECT_EQ(totals[0], 1);
  int counts[3];
  double maxDiff[3], mean[3];
  EXPECT_FALSE(IterateSpringStiffness2(CurrentRunContext(), totals, 0, counts, maxDiff, mean));
  EXPECT_EQ(counts[0], 1);
  EXPECT_NEAR(maxDiff[0], 4.0, 1e-9);
  EXPECT_EQ(a->m_dCurK, 50000.0);
  EXPECT_TRUE(f.region->m_aIter[5].empty());

  CPile* b = f.Pile(50000.0, 20.0, 1000.0, 16.0);
  CountIterationMembers(f.M(), totals);
  EXPECT_EQ(totals[0], 2);
  EXPECT_TRUE(IterateSpringStiffness2(CurrentRunContext(), totals, 0, counts, maxDiff, mean));
  EXPECT_EQ(counts[0], 2);
  ASSERT_EQ(f.region->m_aIter[5].size(), 1u);
  EXPECT_NEAR(f.region->m_aIter[3].back(), 16.0, 1e-6);  // mean soil settlement
  EXPECT_NEAR(f.region->m_aIter[4].back(), 20.0, 1e-6);  // mean finite-element settlement
  // Step 0: ratio 20 / 16; the differences exceed e, so the history factor applies too.
  EXPECT_GT(a->m_dCurK, 50000.0);
  EXPECT_EQ(a->m_dCurK, b->m_dCurK);
  EXPECT_LE(a->m_dCurK, 10.0 * 50000.0);
  EXPECT_EQ(g_pCjModel, nullptr);
}

TEST(Springs, RaftPlateModuliCappedAtTenTimesTheirMean) {
  Springs f;
  CFeaPlate* soft = f.Plate(1000.0);
  CFeaPlate* hard = f.Plate(100000.0);
  LimitRaftPlateStiffness(f.M());  // limit 505,000
  EXPECT_EQ(soft->m_dCurK, 1000.0);
  EXPECT_EQ(hard->m_dCurK, 100000.0);
  hard->m_dCurK = 1000.0;
  for (int i = 0; i < 198; ++i) f.Plate(1000.0);  // 200 plates of 1,000
  CFeaPlate* outlier = f.Plate(1e7);
  LimitRaftPlateStiffness(f.M());
  EXPECT_NEAR(outlier->m_dCurK, 10.0 * (200 * 1000.0 + 1e7) / 201.0, 1e-6);
  EXPECT_EQ(soft->m_dCurK, 1000.0);
  f.raft->nMainRaftId = kWaterproofSlab;
  outlier->m_dCurK = 1e7;
  LimitRaftPlateStiffness(f.M());
  EXPECT_EQ(outlier->m_dCurK, 1e7);
}

// Without geology the start springs are the uniform values whatever "nKMETHOD" says.
TEST(Springs, UniformStartSprings) {
  for (int method : {0, 1}) {
    Springs f;
    f.M().m_pCalPara->nKMETHOD = method;
    CPile* p = f.Pile(1.0, 0.0, 0.0, 1.0);
    CPile* anchor = f.Pile(1.0, 0.0, 0.0, 1.0, 1);
    CFeaPlate* plate = f.Plate(0.0);
    InitSpringsBySettle2(CurrentRunContext());
    EXPECT_EQ(plate->m_bSoilSupport, 0);  // the region has a bearing pile and "nDIJITYPE" is 0
    EXPECT_EQ(plate->m_dSoilK, 0.0);
    EXPECT_EQ(p->m_dKc, 100000.0);
    EXPECT_EQ(p->m_dKt, 100000.0);
    EXPECT_EQ(anchor->m_dKc, 0.0);
    EXPECT_EQ(anchor->m_dKt, 100000.0);
  }
  Springs f;
  CFeaPlate* a = f.Plate(0.0);
  CFeaPlate* b = f.Plate(0.0);
  InitSpringsBySettle(CurrentRunContext());
  EXPECT_EQ(a->m_dSoilK, 20000.0);
  EXPECT_EQ(b->m_dSoilKt, 20000.0);
  EXPECT_EQ(b->m_dCurK, 20000.0);
}

TEST(Springs, NoQuasiPermanentCombinationLeavesTheSprings) {
  Springs f;
  CFeaPlate* plate = f.Plate(0.0);
  plate->m_dSoilK = 777.0;
  g_nQuasiComb = -1;
  InitSpringsBySettle2(CurrentRunContext());
  EXPECT_EQ(plate->m_bSoilSupport, 1);
  EXPECT_EQ(plate->m_dSoilK, 777.0);
  int counts[3] = {5, 5, 5};
  double maxDiff[3] = {1, 1, 1}, mean[3] = {1, 1, 1};
  IterateSpringStiffness(CurrentRunContext(), counts, maxDiff, mean);
  EXPECT_EQ(counts[0], 5);
  EXPECT_FALSE(IterateSpringStiffness2(CurrentRunContext(), counts, 0, counts, maxDiff, mean));
}

TEST(Springs, NoGeologyNoSettlementRun) {
  Springs f;
  CPile* p = f.Pile(50000.0, 20.0, 1000.0, 10.0);
  p->m_dSettle = 3.5;
  CFeaPlate* plate = f.Plate(20000.0);
  plate->m_dSettle[0] = 4.5;
  CalcuAllSettlement(CurrentRunContext());
  CalcuRegionNetPressures(CurrentRunContext());
  EXPECT_EQ(p->m_dSettle, 3.5);
  EXPECT_EQ(plate->m_dSettle[0], 4.5);
  EXPECT_EQ(g_pCjModel, nullptr);
  EXPECT_EQ(g_pCjDispPoint, nullptr);
}
