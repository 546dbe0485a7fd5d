// Settlement inputs of a region: delta-z, sample points, net pressure and spring stiffness, by hand.
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "members/pile/CPile.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CjModel.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CLoadComb.h"
#include "model/CMaterial.h"
#include "model/CPointLoad.h"
#include "model/CZivPoly.h"
#include "stages/RigidPressure.h"
#include "ModelFixture.h"
#include "review/CjRunScope.h"
#include "stages/CurrentRun.h"

namespace {

// Region 0 of w × h m from the origin, owned by raft 0, base 2 m below the outdoor level; dead and live
// cases with a quasi-permanent combination 1.0 D + 0.5 L.
struct SettleRegion {
  MainModelScope scope;
  CZivPoly* poly = new CZivPoly;
  CSoilModel* savedSoil = g_pSoilModel;
  SettleRegion(double w, double h) {
    CBaseModel& m = scope.M();
    g_pSoilModel = nullptr;
    poly->m_nIndex = 0;
    poly->m_nOwner = 0;
    poly->m_poly = gePolygon2d(std::vector<gePoint2d>{{0, 0}, {w * 1000, 0}, {w * 1000, h * 1000}, {0, h * 1000}});
    poly->m_dArea = w * h * 1e6;
    poly->m_ptCenter = gePoint2d(w * 500, h * 500);
    poly->m_dBaseElev = -2.0;
    m.m_aZivPoly.Add(poly);
    m.m_aRaft.Add(new CRaft);
    m.m_pCalPara->Elev_OutRoom = 0.0;
    m.m_pCalPara->fSoil_GG = 18.0;
    AddCases(m, {101, 102});
    AddComb(m, 3, {1.0, 0.5});
    m.AddCombResults();
    BuildCombKindLists();
  }
  ~SettleRegion() { g_pSoilModel = savedSoil; }
  CBaseModel& M() { return scope.M(); }
  void Load(int j, double n) {
    CPointLoad* p = new CPointLoad;
    p->pt = poly->m_ptCenter;
    p->dN = n;
    p->nRegion = 0;
    M().m_aLoad[j]->m_aPointLoad2.Add(p);
  }
  CPile* Pile(double f1, int means = 2, double f2 = 0.0) {
    CPileDef* d = new CPileDef;
    d->F1 = f1;
    d->F2 = f2;
    d->means = means;
    M().m_aPileDef.Add(d);
    CPile* p = new CPile;
    p->m_nDef = static_cast<int>(M().m_aPileDef.GetSize()) - 1;
    p->m_pt = poly->m_ptCenter;
    M().m_aPile.Add(p);
    M().m_pBaseMap->m_mapZivPolyPile.Append(poly, p);
    return p;
  }
  CFeaPlate* Plate(double areaM2) {
    CFeaPlate* p = new CFeaPlate;
    p->m_pt = poly->m_ptCenter;
    p->m_dArea = areaM2 * 1e6;
    p->m_dSectElev = -2.0;
    M().m_aFeaPlate.Add(p);
    M().m_pBaseMap->m_mapZivPolyFeaPlate.Append(poly, p);
    return p;
  }
};

TEST(RegionSettle, DeltaZByBaseWidth) {
  struct Case {
    double b, dz;
  };
  for (const Case c : {Case{2.0, 0.3}, Case{2.01, 0.6}, Case{8.0, 0.8}, Case{8.5, 1.0}}) {
    SettleRegion r(c.b, 20.0);
    r.M().m_pCalPara->bDeltaZ = 1;
    r.poly->CalcuDeltaZ(CurrentRunContext());
    r.poly->CalcuBaseWidth();
    EXPECT_DOUBLE_EQ(r.poly->m_dDeltaZ, c.dz) << c.b;
    EXPECT_NEAR(r.poly->m_dBaseWidth, c.b, 1e-12);
    r.M().m_pCalPara->bDeltaZ = 0;
    r.M().m_pCalPara->dDeltaZ = 0.45;
    r.poly->CalcuDeltaZ(CurrentRunContext());
    EXPECT_EQ(r.poly->m_dDeltaZ, 0.45);
  }
}

TEST(RegionSettle, SamplePointsBoreholesCentroidAndMidpoints) {
  SettleRegion r(10.0, 10.0);
  std::vector<gePoint2d> pts;
  r.poly->GetSettleSamplePoints(CurrentRunContext(), pts);
  ASSERT_EQ(pts.size(), 5u);  // no soil model: centroid and four midpoints
  EXPECT_NEAR(pts[0].x, 5.0, 1e-12);
  EXPECT_NEAR(pts[1].x, 2.5, 1e-12);
  EXPECT_NEAR(pts[1].y, 2.5, 1e-12);
  EXPECT_NEAR(pts[3].x, 7.5, 1e-12);
  CSoilModel soil;
  for (double x : {3.0, 30.0}) {
    CSoilData* hole = new CSoilData;
    hole->m_pos = gePoint3d(x, 4.0, 0.0);
    soil.m_aBorehole.Add(hole);
  }
  soil.m_aBorehole.Add(nullptr);
  g_pSoilModel = &soil;
  r.poly->GetSettleSamplePoints(CurrentRunContext(), pts);
  g_pSoilModel = nullptr;
  ASSERT_EQ(pts.size(), 6u);  // the borehole inside comes first
  EXPECT_NEAR(pts[0].x, 3.0, 1e-12);
  EXPECT_NEAR(pts[0].y, 4.0, 1e-12);
}

// 10 m × 10 m, N_D 10000, N_L 2000: F = 10000 + 0.5 × 2000 − 100 m² × 2 m × 18 kN/m³ = 7400 kN.
TEST(RegionSettle, NetPressureAndLoadShares) {
  {
    SettleRegion r(10.0, 10.0);
    r.Load(0, 10000.0);
    r.Load(1, 2000.0);
    r.poly->CalcuNetPressure(CurrentRunContext());
    EXPECT_NEAR(r.poly->m_dP0, 74.0, 1e-9);
    EXPECT_NEAR(r.M().m_aRaft[0]->dNetPressure, 74.0, 1e-9);
    r.poly->m_dP0 = 0.0;
    r.poly->CalcuNetPressureEx(CurrentRunContext());  // soil 110 kPa of the gross load, scaled by 7400 / 11000
    EXPECT_NEAR(r.poly->m_dSoilPress, 110.0, 1e-9);
    EXPECT_NEAR(r.poly->m_dP0, 74.0, 1e-9);
  }
  {
    SettleRegion r(10.0, 10.0);  // piles carry all
    r.Load(0, 10000.0);
    r.Load(1, 2000.0);
    r.Pile(3700.0);
    r.Pile(3700.0);
    r.Pile(500.0, 8);  // anchor rod: not in the load ratio
    r.poly->CalcuNetPressure(CurrentRunContext());
    EXPECT_EQ(r.poly->m_dP0, 0.0);
    EXPECT_NEAR(r.poly->m_dPileRatio, 1.0, 1e-12);
  }
  {
    SettleRegion r(10.0, 10.0);  // shared by capacity, the load only 0.5 kN above it
    r.Load(0, 10000.0);
    r.Load(1, 2000.0);
    r.Pile(7399.5);
    r.M().m_pCalPara->nDIJITYPE = 1;
    r.M().m_pCalPara->nFHBL_TYPE = 1;
    r.poly->CalcuNetPressure(CurrentRunContext());
    EXPECT_NEAR(r.poly->m_dP0, 0.2 * 7400.0 / 100.0, 1e-9);
    EXPECT_NEAR(r.poly->m_dPileRatio, 7400.0 / 7399.5, 1e-12);
    r.M().m_pCalPara->nFHBL_TYPE = 0;  // fixed ratio 0.2
    r.poly->CalcuNetPressure(CurrentRunContext());
    EXPECT_NEAR(r.poly->m_dP0, 14.8, 1e-5);
    EXPECT_NEAR(r.poly->m_dPileRatio, 0.8 * 7400.0 / 7399.5, 1e-6);
  }
  {
    MainModelScope none;
    g_nQuasiComb = -1;
    CZivPoly* z = new CZivPoly;
    none.M().m_aZivPoly.Add(z);
    ExpectInvalidArg([&] { z->CalcuNetPressure(CurrentRunContext()); });
    z->CalcuNetPressureByReaction(CurrentRunContext());  // nothing without the combination
    EXPECT_EQ(z->m_dP0, 0.0);
  }
}

TEST(RegionSettle, StiffnessByShareAndAnchorRods) {
  struct Case {
    double share, k;
  };
  // 0.2 / 0.8 × 400000 kN/m / 100 m² = 1000 kN/m³; a share of 1 divides by 1e-4.
  for (const Case c : {Case{0.2, 1000.0}, Case{1.0, 1.0 / 1e-4 * 4000.0}}) {
    SettleRegion r(10.0, 10.0);
    r.Pile(1000.0)->m_dKc = 400000.0;
    CFeaPlate* p = r.Plate(100.0);
    r.M().m_pCalPara->fFHBL = static_cast<float>(c.share);
    r.poly->CalcuSoilKByShare(CurrentRunContext());
    EXPECT_NEAR(p->m_dSoilK, c.k, 1e-6 * c.k) << c.share;
    EXPECT_EQ(p->m_dSoilKt, p->m_dSoilK);
  }
  SettleRegion r(10.0, 10.0);
  CPile* anchor = r.Pile(0.0, 8, 300.0);
  CPile* bearing = r.Pile(1000.0, 2, 300.0);
  anchor->m_dKc = bearing->m_dKc = 5000.0;
  r.poly->ResetAnchorPileK(*g_pCurModel);
  EXPECT_EQ(anchor->m_dKc, 0.0);
  EXPECT_EQ(anchor->m_dKt, 30000.0);
  EXPECT_EQ(bearing->m_dKc, 5000.0);
}

// Settlement loads under 1.0 D + 0.5 L: pile 300 + 0.5 × 100 kN; plate 120 + 0.5 × 20 kPa less 36 kPa.
TEST(RegionSettle, SettlementLoadsOfPilesAndPlates) {
  SettleRegion r(10.0, 10.0);
  CPile* pile = r.Pile(1000.0);
  CFeaPlate* plate = r.Plate(4.0);
  CFeaPlate* soft = r.Plate(4.0);
  r.M().CreateMemberResults();
  pile->m_aCaseResult[0]->dValue[0] = 300.0;
  pile->m_aCaseResult[1]->dValue[0] = 100.0;
  for (CFeaPlate* p : {plate, soft}) {
    p->m_aCaseResult[0]->dValue[0] = 120.0;
    p->m_aCaseResult[1]->dValue[0] = 20.0;
  }
  plate->m_dCurK = 20000.0;
  soft->m_dCurK = 99.0;
  CalcuZivPolySettleLoads(CurrentRunContext());
  EXPECT_NEAR(pile->m_dSettleLoad, 350.0, 1e-9);
  EXPECT_NEAR(plate->m_dSettlePress, 130.0 - 36.0, 1e-9);
  EXPECT_EQ(soft->m_dSettlePress, 0.0);
  EXPECT_EQ(pile->m_aCombResult[0], nullptr);
  // With the overburden switch and a quasi load of 1000 kN: ratio = 8 m² × 36 kPa / 1000 kN.
  r.M().m_pCalPara->bOverburden = 1;
  r.Load(0, 1000.0);
  CalcuZivPolySettleLoads(CurrentRunContext());
  EXPECT_NEAR(r.poly->m_dOverburden, 0.288, 1e-12);
  EXPECT_NEAR(pile->m_dSettleLoad, pile->GetSelfWeight(r.M()) + 350.0 * (1.0 - 0.288), 1e-9);
}

}  // namespace

namespace {

// Settlement runs: the parameter coefficient at every sample point, the plates' settlement pressure, anchor
// rods without a run, and the global settlement objects freed after each operation.
TEST(RegionSettleRuns, CoefficientAnchorRodsAndGlobalsFreed) {
  SettleRegion r(10.0, 10.0);
  r.M().m_pCalPara->fCJXS = 1.1;
  CFeaPlate* plate = r.Plate(100.0);
  plate->m_nIndex = 0;
  r.poly->m_dP0 = 100.0;
  r.poly->CalcuBaseWidth();
  r.poly->CalcuPsiS(CurrentRunContext());
  EXPECT_NEAR(r.poly->m_dPsiS, 1.1, 1e-12);
  r.poly->CalcuSoilKBySettle(CurrentRunContext());
  EXPECT_EQ(plate->m_dSettlePress, 100.0);
  EXPECT_GT(plate->m_dSoilK, 0.0);
  EXPECT_EQ(plate->m_dSoilKt, plate->m_dSoilK);
  CPile* anchor = r.Pile(0.0, 8, 300.0);
  anchor->m_dKc = 7000.0;
  r.poly->CalcuPileKBySettle(CurrentRunContext());
  EXPECT_EQ(anchor->m_dKc, 0.0);
  EXPECT_EQ(anchor->m_dKt, 30000.0);
  EXPECT_EQ(g_pCjModel, nullptr);
  EXPECT_EQ(g_pCjDispPoint, nullptr);
}

}  // namespace

namespace {

// One borehole at the region's centre: 7 m of Es 10 MPa from the ground at 0 (5 m under the base at
// −2 m) on rock that adds nothing measurable.
struct OneLayerSoil {
  CSoilModel soil;
  explicit OneLayerSoil(double x, double y) {
    CSoilData* hole = new CSoilData;
    hole->m_pos = gePoint3d(x, y, 0.0);
    struct Layer {
      double top, bottom, es;
    };
    for (const Layer l : {Layer{0.0, -7.0, 10.0}, Layer{-7.0, -100.0, 1e7}}) {
      CSoilLayer* layer = new CSoilLayer;
      layer->m_dTop = l.top;
      layer->m_dBottom = l.bottom;
      layer->m_dEs = l.es;
      layer->m_dGamma = 18.0;
      hole->m_aLayer.Add(layer);
    }
    soil.m_aBorehole.Add(hole);
    soil.m_nMode = kSoilBoreholes;
    g_pSoilModel = &soil;
  }
  ~OneLayerSoil() { g_pSoilModel = nullptr; }
};

// 10 m × 10 m at p0 = 100 kPa over 5 m of Es 10 MPa: under the centre four corner rectangles of
// l/b = 1, z/b = 1, ᾱ = 0.225232 (GB 50007-2011 Appendix K), s' = 4·p0·z·ᾱ / Es = 45.046 mm.
constexpr double kHandSettle = 4.0 * 100.0 * 5.0 * 0.225232 / 10.0;

TEST(RegionSettleRuns, CentreSettlementOfOneLayerByHand) {
  // Δz 1.0 m for b = 10 m (GB 50007-2011 Table 5.3.7); the summation takes each step's stress at its
  // middle, within 0.1 % of ᾱ.
  const double tol = 1e-3 * kHandSettle;
  SettleRegion r(10.0, 10.0);
  OneLayerSoil soil(5.0, 5.0);
  CFeaPlate* plate = r.Plate(100.0);
  plate->m_nIndex = 0;
  plate->m_dBotElev = -2.0;
  r.poly->m_dP0 = 100.0;
  r.poly->m_dSoilPress = 110.0;
  r.poly->CalcuBaseWidth();
  r.M().m_pCalPara->bDeltaZ = 1;
  r.poly->CalcuDeltaZ(CurrentRunContext());
  ASSERT_EQ(r.poly->m_dDeltaZ, 1.0);
  r.M().m_pCalPara->fCJXS = 1.1;
  // The session's standing settlement model (no loads) and point are a decoy: the point settles on the
  // model and point handed.
  g_pCjModel = new cjModel;
  cjDispPoint decoyPoint;
  g_pCjDispPoint = &decoyPoint;
  {
    cjModel handed;
    cjDispPoint point;
    CIntArray list;
    list.Add(0);
    AddCjLoadsOfMember(handed, *g_pCurModel, list, 100.0, 0.0, 0.0);
    ZivPolySettleRecord record;
    record.dz = 1.0;
    r.poly->CalcuSettlePoint(CurrentRunContext(), {&handed, &point}, record, 5.0, 5.0, -2.0);
    EXPECT_NEAR(record.s, kHandSettle, tol);
    EXPECT_NEAR(record.settle, 1.1 * record.s, 1e-9);
    EXPECT_EQ(record.flag, 1);
  }
  // k = (σ + p0) / s with σ = 2 m × 18 kN/m³ and the region's coefficient 1.
  const double rel = tol / kHandSettle;
  r.poly->CalcuSoilKBySettle(CurrentRunContext());
  EXPECT_NEAR(plate->m_dSoilK, (36.0 + 100.0) / (kHandSettle * 0.001), rel * plate->m_dSoilK);
  // One plate over the whole region: soil pressure / its settlement.
  r.poly->CalcuSoilKByPlateSettle(CurrentRunContext());
  EXPECT_NEAR(plate->m_dSoilK, 110.0 / (kHandSettle * 0.001), rel * plate->m_dSoilK);
  EXPECT_EQ(plate->m_dSoilKt, plate->m_dSoilK);
  EXPECT_EQ(plate->m_dSettlePress, 100.0);
  EXPECT_EQ(g_pCjModel->m_aLoad.GetSize(), 0);
  g_pCjDispPoint = nullptr;
  FreeCjModel();
  EXPECT_EQ(g_pCjModel, nullptr);
  EXPECT_EQ(g_pCjDispPoint, nullptr);
}

// The coefficient and the plates' modulus under one model are those of the two runs apart: with the
// GB 50007 coefficient (from Es at every sample point) and four plates of the region, to the bit.
TEST(RegionSettleRuns, CoefficientAndModulusTogetherAsApart) {
  SettleRegion r(10.0, 10.0);
  OneLayerSoil soil(4.0, 6.0);
  std::vector<CFeaPlate*> plates;
  for (int i = 0; i < 4; ++i) {
    CFeaPlate* p = r.Plate(25.0);
    p->m_nIndex = i;
    p->m_pt = gePoint2d(2500.0 + 5000.0 * (i % 2), 2500.0 + 5000.0 * (i / 2));
    p->m_dBotElev = -2.0;
    plates.push_back(p);
  }
  r.M().m_pCalPara->fCJXS = 1.0;
  r.poly->m_dP0 = 100.0;
  r.poly->CalcuBaseWidth();
  r.poly->CalcuDeltaZ(CurrentRunContext());
  r.poly->CalcuPsiS(CurrentRunContext());
  r.poly->CalcuSoilKBySettle(CurrentRunContext());
  const double psi = r.poly->m_dPsiS, k = plates[0]->m_dSoilK;
  ASSERT_NE(psi, 1.0);
  ASSERT_GT(k, 0.0);
  r.poly->m_dPsiS = 0.0;
  for (CFeaPlate* p : plates) p->m_dSoilK = p->m_dSoilKt = p->m_dSettlePress = 0.0;
  r.poly->CalcuPsiSAndSoilKBySettle(CurrentRunContext());
  EXPECT_EQ(r.poly->m_dPsiS, psi);
  for (CFeaPlate* p : plates) {
    EXPECT_EQ(p->m_dSoilK, k);
    EXPECT_EQ(p->m_dSoilKt, k);
    EXPECT_EQ(p->m_dSettlePress, 100.0);
  }
  EXPECT_EQ(g_pCjModel, nullptr);
  EXPECT_EQ(g_pCjDispPoint, nullptr);
}

// The report's layer table of the same case: the plate alone loads a settlement model of its own,
// which is gone afterwards while a model of a calculation under way is left in place.
TEST(RegionSettleRuns, SettleDetailOfOnePlateByHand) {
  SettleRegion r(10.0, 10.0);
  OneLayerSoil soil(5.0, 5.0);
  CFeaPlate* plate = r.Plate(100.0);
  plate->m_nIndex = 0;
  plate->m_dBotElev = -2.0;
  plate->m_dSettlePress = 100.0;
  plate->m_nRegion = 0;
  r.poly->CalcuBaseWidth();
  r.M().m_pCalPara->bDeltaZ = 1;
  r.poly->CalcuDeltaZ(CurrentRunContext());
  r.poly->m_dPsiS = 1.1;
  ASSERT_GE(g_nQuasiComb, 0);
  cjModel* outer = new cjModel;
  g_pCjModel = outer;
  CSettleDetail d;
  plate->GetSettleDetail(CurrentRunContext(), d);
  EXPECT_EQ(g_pCjModel, outer);
  EXPECT_EQ(g_pCjDispPoint, nullptr);
  FreeCjModel();
  EXPECT_NEAR(d.dSumS, kHandSettle, 1e-3 * kHandSettle);
  EXPECT_DOUBLE_EQ(d.dSettle, 1.1 * d.dSumS);
  EXPECT_EQ(d.dCoef, 1.1);
  EXPECT_EQ(d.dDz, 1.0);
  ASSERT_GE(d.nLayer, 5);
  double sum = 0.0;
  for (int i = 0; i < d.nLayer; ++i) sum += d.aDs[i];
  EXPECT_NEAR(sum, d.dSumS, 1e-9 * d.dSumS);
  // The first sub-layer: Es 10 MPa, self weight at its middle below the base 2 m deep (18 kN/m³),
  // additional stress just below p0.
  EXPECT_EQ(d.aEs[0], 10.0);
  EXPECT_NEAR(d.aSigmaC[0], 18.0 * (2.0 + 0.5 * d.aH[0]), 1e-6);
  EXPECT_GT(d.aSigmaZ[0], 90.0);
  EXPECT_LT(d.aSigmaZ[0], 100.0);
  EXPECT_EQ(d.aDs[d.nLayer], 0.0);
}

// 1,200 plates: step 2 visits positions 1, 2, 4, 6, …; 499 plates visit every one; no plate settles
// without soil, so "fSOILK" serves.
TEST(RegionSettleRuns, PlateSettlementSampleOfLargeRegions) {
  struct Case {
    int n;
    std::vector<int> visited;  // 1-based positions checked
    std::vector<int> skipped;
  };
  for (const Case& c : {Case{1200, {1, 2, 4, 6, 1200}, {3, 5, 1199}}, Case{499, {1, 2, 3, 499}, {}},
                        Case{1500, {1, 3, 6, 1500}, {2, 4, 5}}}) {
    SettleRegion r(10.0, 10.0);
    std::vector<CFeaPlate*> plates;
    for (int i = 0; i < c.n; ++i) {
      CFeaPlate* p = r.Plate(0.01);
      p->m_nIndex = i;
      p->m_dSettle[0] = -1.0;
      plates.push_back(p);
    }
    r.M().m_pCalPara->fSOILK = 12345.0f;
    r.poly->CalcuSoilKByPlateSettle(CurrentRunContext());
    for (int pos : c.visited) EXPECT_NE(plates[pos - 1]->m_dSettle[0], -1.0) << c.n << " " << pos;
    for (int pos : c.skipped) EXPECT_EQ(plates[pos - 1]->m_dSettle[0], -1.0) << c.n << " " << pos;
    EXPECT_EQ(plates[0]->m_dSoilK, 12345.0);
  }
  SettleRegion empty(10.0, 10.0);  // no plates: nothing changes, nothing left allocated
  empty.poly->CalcuSoilKByPlateSettle(CurrentRunContext());
  EXPECT_EQ(g_pCjModel, nullptr);
}

// A bearing pile of 600 mm, 18 m (l/d 30, ξe 2/3, JGJ 94-2008 5.5.14), Ec 30000 MPa, no soil: its
// settlement is the elastic compression, so k = Ec·A / (ξe·L) = 3e7 × 0.282743 / 12 = 706858 kN/m for
// any load; the load is "F1" times the region's pile load ratio.
TEST(RegionSettleRuns, BearingPileStiffnessFromItsCompression) {
  struct Case {
    int istander;
    double k;
  };
  for (const Case c : {Case{0, 3e7 * std::numbers::pi * 0.09 / 12.0}, Case{2, 100000.0}}) {
    SettleRegion r(10.0, 10.0);
    for (int i = 0; i < 8; ++i) {
      CMaterial* mat = new CMaterial;
      mat->E = 30000.0;
      r.M().m_aMaterial.Add(mat);
    }
    CPile* pile = r.Pile(4000.0, 2, 250.0);
    r.M().m_aPileDef[pile->m_nDef]->B = 600;
    pile->m_dLength = 18.0;
    pile->m_dTopZ = -2.0;
    r.poly->m_dPileRatio = 0.5;
    r.M().m_pCalPara->istander = c.istander;
    r.M().m_pCalPara->fPILEK = 100000.0f;
    r.poly->CalcuPileKBySettle(CurrentRunContext());
    EXPECT_NEAR(pile->m_dSettleLoad, 2000.0, 1e-9);
    EXPECT_NEAR(pile->m_dKc, c.k, 1e-6 * c.k) << c.istander;
    EXPECT_EQ(pile->m_dKt, 25000.0);
    EXPECT_EQ(g_pCjModel, nullptr);
  }
}

}  // namespace
