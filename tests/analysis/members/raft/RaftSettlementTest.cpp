// Raft attribute values that inherit from the main raft, the mean fak and the settlement at the centre.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/model/ModelFixture.h"
#include "codes/SettlementCoefficients.h"
#include "fea/CFeaPlate.h"
#include "model/CLoadComb.h"
#include "fea/CFeaResults.h"
#include "model/CDijiCap.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilData.h"
#include "codes/AlgCode_5_5_9.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CMaterial.h"
#include "model/CPlateLoadDef.h"
#include "model/CZivPoly.h"
#include "review/CjRunScope.h"

namespace {

CRaft* AddRaft(CBaseModel& m, int id, int mainId) {
  CRaft* r = new CRaft;
  r->lID = id;
  r->nMainRaftId = mainId;
  r->m_nIndex = static_cast<int>(m.m_aRaft.GetSize());
  m.m_aRaft.Add(r);
  return r;
}

}  // namespace

TEST(RaftSettlement, WaterLoadFromTheHeadAboveTheBottom) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  CRaft* r = AddRaft(m, 1, kMainRaft);
  r->dBotElevat = -3.5;
  m.m_pCalPara->HEADW1 = 2.0;
  EXPECT_NEAR(r->GetLowWaterLoad(m), 5.5 * 9.806, 1e-9);  // 53.93 kPa
  m.m_pCalPara->HEADW1 = -4.0;
  EXPECT_EQ(r->GetLowWaterLoad(m), 0.0);
  m.m_pCalPara->HEADWK = 1.0;
  EXPECT_NEAR(r->GetHighWaterLoad(m), 4.5 * 9.806, 1e-9);
  r->nLowWaterDefId = 7;  // not in the map
  m.m_pCalPara->HEADW1 = 2.0;
  EXPECT_EQ(r->GetLowWaterLoad(m), 0.0);
  CPlateLoadDef* def = new CPlateLoadDef;
  def->nId = 7;
  def->dValue = 12.5;
  m.m_mapPlateLoadDef.SetAt(7, def);
  EXPECT_EQ(r->GetLowWaterLoad(m), 12.5);
}

// Inherit marks resolve through the main raft; a mark that nothing resolves takes "iRFHZRaft", "rfdj" or 0.
TEST(RaftSettlement, InheritMarksNeverLeakAsValues) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  m.m_pCalPara->iRFHZRaft = 50;
  m.m_pCalPara->rfdj = 3;
  CRaft* main = AddRaft(m, 1, kMainRaft);
  CRaft* sub = AddRaft(m, 2, 1);
  CRaft* orphan = AddRaft(m, 3, 99);
  main->RfLoad = 60.0;
  main->RfGrade = 2;
  main->dRebarAngle = 0.5;
  sub->RfLoad = -9999.0;
  sub->RfGrade = -9999;
  sub->dRebarAngle = -9999.0;
  orphan->RfLoad = -9999.0;
  orphan->RfGrade = -9999;
  orphan->dRebarAngle = -9999.0;
  EXPECT_EQ(sub->GetRenfangLoad(m), 60.0);
  EXPECT_EQ(sub->GetRfGrade(m), 2);
  EXPECT_EQ(sub->GetRebarAngle(m), 0.5);
  EXPECT_EQ(orphan->GetRenfangLoad(m), 50.0);
  EXPECT_EQ(orphan->GetRfGrade(m), 3);
  EXPECT_EQ(orphan->GetRebarAngle(m), 0.0);
  main->RfLoad = -9999.0;
  main->RfGrade = -9999;
  main->dRebarAngle = -9999.0;
  for (const CRaft* r : {main, sub}) {
    EXPECT_EQ(r->GetRenfangLoad(m), 50.0);
    EXPECT_EQ(r->GetRfGrade(m), 3);
    EXPECT_EQ(r->GetRebarAngle(m), 0.0);
  }
}

// 100 m² at 150 kPa and 300 m² at 250 kPa: (15000 + 75000) / 400 = 225; sub-regions do not count.
TEST(RaftSettlement, MeanFakOfTheMainRaftsByArea) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  const struct {
    double area, fak;
    int mainId;
  } rafts[] = {{100.0, 150.0, kMainRaft}, {300.0, 250.0, kMainRaft}, {50.0, 900.0, 1}};
  for (const auto& c : rafts) {
    CRaft* r = AddRaft(m, static_cast<int>(m.m_aRaft.GetSize()) + 1, c.mainId);
    r->dArea = c.area * 1e6;
    r->pDijiCap = new CDijiCap;
    r->pDijiCap->fk = c.fak;
  }
  EXPECT_NEAR(GetAvgMainRaftFak(m, *m.m_aRaft[2]), 225.0, 1e-9);
  for (CRaft* r : m.m_aRaft) r->dArea = 0.0;
  EXPECT_EQ(GetAvgMainRaftFak(m, *m.m_aRaft[2]), 900.0);
}

namespace {

// A 10 m × 10 m raft region at -2 m with one plate, p0 200 kPa, on one soil layer of Es 10 MPa.
struct SettleRaft {
  MainModelScope scope;
  CSoilModel* saved = g_pSoilModel;
  CSoilModel soil;
  CRaft* raft = nullptr;
  CZivPoly* region = new CZivPoly;
  // The region's plates: perSide × perSide squares tiling it.
  explicit SettleRaft(int perSide = 1) {
    CBaseModel& m = scope.M();
    CSoilData* hole = new CSoilData;
    hole->m_pos = gePoint3d(5.0, 5.0, 0.0);
    hole->m_dWater = -50.0;
    CSoilLayer* l = new CSoilLayer;
    l->m_dTop = 0.0;
    l->m_dBottom = -60.0;
    l->m_dEs = 10.0;
    l->m_dGamma = 18.0;
    hole->m_aLayer.Add(l);
    soil.m_aBorehole.Add(hole);
    soil.m_nMode = kSoilBoreholes;
    g_pSoilModel = &soil;
    raft = AddRaft(m, 1, kMainRaft);
    raft->nZivPolyIndex = 0;
    raft->pDijiCap = new CDijiCap;
    raft->pDijiCap->fk = 150.0;
    raft->dArea = 1e8;
    region->m_poly = gePolygon2d(std::vector<gePoint2d>{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}});
    region->m_ptCenter = gePoint2d(5000, 5000);
    region->m_dArea = 1e8;
    region->m_dBaseElev = -2.0;
    region->m_dP0 = 200.0;
    region->m_dDeltaZ = 1.0;
    region->m_dBaseWidth = 10.0;
    m.m_aZivPoly.Add(region);
    const double side = 10000.0 / perSide;
    for (int i = 0; i < perSide; ++i)
      for (int j = 0; j < perSide; ++j) {
        CFeaPlate* plate = new CFeaPlate;
        plate->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
        plate->m_pt = gePoint2d((i + 0.5) * side, (j + 0.5) * side);
        plate->m_dArea = side * side;
        plate->m_dBotElev = -2.0;
        m.m_aFeaPlate.Add(plate);
        m.m_pBaseMap->m_mapZivPolyFeaPlate.Append(region, plate);
      }
  }
  ~SettleRaft() { g_pSoilModel = saved; }
  // A bearing pile of 15 m, 600 mm, at the region's centre.
  CPile* AddCentrePile() {
    CBaseModel& m = scope.M();
    for (int i = 0; i < 8; ++i) {
      CMaterial* mat = new CMaterial;
      mat->E = 30000.0;
      m.m_aMaterial.Add(mat);
    }
    CPileDef* def = new CPileDef;
    def->means = 2;
    def->B = 600;
    m.m_aPileDef.Add(def);
    CPile* p = new CPile;
    p->m_nDef = 0;
    p->m_dLength = 15.0;
    p->m_pt = gePoint2d(5000, 5000);
    m.m_aPile.Add(p);
    m.m_pBaseMap->m_mapZivPolyPile.Append(region, p);
    return p;
  }
};

}  // namespace

TEST(RaftSettlement, CentreSettlementWithTheCoefficientOfTheTableOrTheParameter) {
  SettleRaft f;
  RaftSettleResult r;
  f.raft->CalcuSettle(f.scope.M(), nullptr, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}, g_pCode559, r);
  EXPECT_EQ(g_pCjModel, nullptr);
  EXPECT_EQ(g_pCjDispPoint, nullptr);
  ASSERT_GT(r.n, 0);
  EXPECT_NEAR(r.EsBar, 10.0, 1e-9);
  // GB 50007-2011 Table 5.3.5, p0 ≥ fak: 1.0 at 7 MPa, 0.4 at 15 MPa → 0.775 at 10 MPa.
  EXPECT_NEAR(r.psi, 0.775, 1e-9);
  EXPECT_EQ(r.psiE, -1.0);
  EXPECT_GT(r.sumS, 0.0);
  EXPECT_NEAR(r.s, 0.775 * r.sumS, 1e-9);
  double sum = 0.0;
  for (int i = 0; i < r.n; ++i) sum += r.ds[i];
  EXPECT_NEAR(sum, r.sumS, 1e-6 * r.sumS);

  f.scope.M().m_pCalPara->fCJXS = 1.2;
  RaftSettleResult given;
  f.raft->CalcuSettle(f.scope.M(), nullptr, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}, g_pCode559, given);
  EXPECT_EQ(given.psi, 1.2);
  EXPECT_EQ(given.psiE, 1.0);
  EXPECT_NEAR(given.s, 1.2 * r.sumS, 1e-9);
}

TEST(RaftSettlement, SubRegionOrNoRegionFillsNothing) {
  SettleRaft f;
  RaftSettleResult r;
  r.s = 123.0;
  f.raft->nMainRaftId = 5;
  f.raft->CalcuSettle(f.scope.M(), nullptr, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}, g_pCode559, r);
  EXPECT_EQ(r.s, 123.0);
  f.raft->nMainRaftId = kMainRaft;
  f.raft->nZivPolyIndex = 3;
  f.raft->CalcuSettle(f.scope.M(), nullptr, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}, g_pCode559, r);
  EXPECT_EQ(r.s, 123.0);
  EXPECT_EQ(r.n, 0);
}

// A pile raft with "fCJXS" 1.2: ψ 1.2 and ψe 1 without any table.
TEST(RaftSettlement, PileRaftWithAGivenCoefficient) {
  SettleRaft f;
  f.scope.M().m_pCalPara->fCJXS = 1.2;
  f.AddCentrePile();
  EXPECT_EQ(f.raft->GetPileNum(f.scope.M(), nullptr, 1), 1);
  EXPECT_EQ(f.raft->GetMaxPileLength(f.scope.M(), nullptr), 15.0);
  EXPECT_EQ(f.raft->GetAvgPileDiameter(f.scope.M(), nullptr), 600.0);
  RaftSettleResult r;
  f.raft->CalcuSettle(f.scope.M(), nullptr, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}, g_pCode559, r);
  EXPECT_EQ(r.psi, 1.2);
  EXPECT_EQ(r.psiE, 1.0);
  EXPECT_NEAR(r.s, 1.2 * r.sumS, 1e-12);
}

// The reduced form: ψ = "fCJXS" whatever the soil, no ψe. 200 kPa on the 10 m square over Es 10 MPa:
// s' = 4 × 200/10 × 15 × 0.1369 = 164.3 mm (GB 50007-2011 Appendix K, l/b 1, z/b 3).
TEST(RaftSettlement, ReducedFormTakesTheGivenCoefficient) {
  constexpr double kSum = 4.0 * 200.0 / 10.0 * 15.0 * 0.1369;
  for (double psi : {1.0, 1.2}) {
    SettleRaft f;
    f.scope.M().m_pCalPara->fCJXS = psi;
    RaftSettleResultEx r;
    f.raft->CalcuSettleEx(f.scope.M(), nullptr, g_pSoilModel, r);
    EXPECT_EQ(g_pCjModel, nullptr);
    EXPECT_EQ(g_pCjDispPoint, nullptr);
    EXPECT_EQ(r.dz, 1.0);
    EXPECT_EQ(r.n, 15);
    EXPECT_NEAR(r.Zn, 15.0, 1e-9);
    EXPECT_NEAR(r.EsBar, 10.0, 1e-9);
    EXPECT_NEAR(r.sumS, kSum, 0.02 * kSum);
    EXPECT_EQ(r.psi, psi);
    EXPECT_NEAR(r.s, psi * r.sumS, 1e-12);
  }
}

// With piles the load goes down to the tips (15 m) and the summation stops at σz ≤ 0.2 σc
// (JGJ 94-2008 5.5.8): under the centre at 8.5 m below the tips σz = 4 × 0.104 × 200 = 83 kPa against
// 0.2 × 18 × 25.5 = 91.8, at 7.5 m 4 × 0.121 × 200 = 97 against 88.2, so Zn = 9 m and
// s' = 4 × 200/10 × 9 × 0.1840 = 132.5 mm (Appendix K, z/b 1.8).
TEST(RaftSettlement, ReducedFormOfAPileRaftAtThePileTips) {
  SettleRaft f;
  f.AddCentrePile();
  RaftSettleResultEx r;
  f.raft->CalcuSettleEx(f.scope.M(), nullptr, g_pSoilModel, r);
  EXPECT_NEAR(r.Zn, 9.0, 1e-9);
  EXPECT_NEAR(r.sumS, 132.5, 0.02 * 132.5);
  EXPECT_NEAR(r.sigc[0], 18.0 * 17.5, 1e-6);
  EXPECT_NEAR(r.s, r.sumS, 1e-12);
}

// A sub-region has no region of its own: no load, no settlement.
TEST(RaftSettlement, ReducedFormOfASubRegionCarriesNoLoad) {
  SettleRaft f;
  f.raft->nMainRaftId = 5;
  RaftSettleResultEx r;
  f.raft->CalcuSettleEx(f.scope.M(), nullptr, g_pSoilModel, r);
  EXPECT_EQ(r.sumS, 0.0);
  EXPECT_EQ(r.s, 0.0);
}

// Equivalent deep foundation with spreading: φ 20° over the 15 m piles spreads the load by
// tan(20°/4) × 15 = 1.3123 m on every side, so A' = 12.6247² = 159.38 m². The piles carry the quasi-
// permanent 20,000 kN: p0 = 20000/159.38 − 18 × 2 = 89.48 kPa at the tips (−17 m). The 100 plates moved
// onto the grown outline tile it exactly, so under the centre (zn rule, b 10 m: zn = 15.79 m → 16 layers)
// s' = 4 × 89.48/10 × 16 × ᾱ(l/b 1, z/b 16/6.312 = 2.53: 0.1527, GB 50007-2011 Appendix K) = 87.4 mm;
// ψ = 0.5 (Es' 10 MPa, below the table's first row), no ψe.
TEST(RaftSettlement, PileRaftAsAnEquivalentDeepFoundationWithSpreading) {
  constexpr double kOffset = 1312.33, kSide = 12624.66, kP0 = 89.4847, kSum = 4.0 * kP0 / 10.0 * 16.0 * 0.1527;
  SettleRaft f(10);
  CBaseModel& m = f.scope.M();
  CSoilData* saved = g_pSoilData;
  g_pSoilData = new CSoilData;
  g_pSoilData->m_aLayer.Add(new CSoilLayer);
  f.soil.m_aBorehole[0]->m_aLayer[0]->m_dPhi = 20.0;
  const int savedQuasi = g_nQuasiComb;
  AddCases(m, {101});
  AddComb(m, 3, {1.0});
  m.AddCombResults();
  BuildCombKindLists();
  ASSERT_GE(g_nQuasiComb, 0);
  for (CFeaPlate* p : m.m_aFeaPlate) p->m_aCaseResult.Add(new CFeaPlateResult);
  CPile* pile = f.AddCentrePile();
  pile->m_aCaseResult.Add(new CPileResult);
  pile->m_aCaseResult[0]->dValue[0] = 20000.0;
  f.raft->dBotElevat = -2.0;
  f.raft->m_pt = gePoint2d(5000, 5000);
  f.raft->m_poly = f.region->m_poly;
  m.m_pCalPara->iMultiLayerMethod = 1;

  m.m_pCalPara->iEqualActionMethod = 0;  // equivalent action: no spreading
  EXPECT_EQ(f.raft->GetSpreadOffset(m, nullptr, SoilState{g_pSoilModel, g_pSoilData}), 0.0);
  EXPECT_EQ(f.raft->GetSettleArea(m, nullptr, SoilState{g_pSoilModel, g_pSoilData}), 100.0);
  EXPECT_EQ(f.raft->IsNoPileSettle(m, nullptr), 0);

  m.m_pCalPara->iEqualActionMethod = 1;
  EXPECT_EQ(f.raft->IsNoPileSettle(m, nullptr), 1);
  EXPECT_NEAR(f.raft->GetSpreadOffset(m, nullptr, SoilState{g_pSoilModel, g_pSoilData}), kOffset, 0.01);
  EXPECT_NEAR(f.raft->GetSettleArea(m, nullptr, SoilState{g_pSoilModel, g_pSoilData}), kSide * kSide * 1e-6, 1e-3);
  EXPECT_NEAR(f.raft->GetSettleP0(m, nullptr, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}), kP0, 1e-3);
  EXPECT_EQ(f.raft->CalcuPsiE(m, nullptr, g_pCode559), 1.0);
  RaftSettleResult r;
  f.raft->CalcuSettle(m, nullptr, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}, g_pCode559, r);
  EXPECT_EQ(g_pCjModel, nullptr);
  EXPECT_EQ(r.n, 16);
  EXPECT_NEAR(r.Zn, 16.0, 1e-9);
  EXPECT_NEAR(r.sigc[0], 18.0 * 17.5, 1e-6);
  EXPECT_NEAR(r.sumS, kSum, 0.02 * kSum);
  EXPECT_NEAR(r.psi, 0.5, 1e-12);
  EXPECT_EQ(r.psiE, 1.0);
  EXPECT_NEAR(r.s, 0.5 * r.sumS, 1e-9);
  // φ 0: no spreading, p0 = 200 − 36 = 164 kPa on 10 m × 10 m: 4 × 164/10 × 16 × ᾱ(z/b 3.2: 0.1310) = 137.5 mm.
  f.soil.m_aBorehole[0]->m_aLayer[0]->m_dPhi = 0.0;
  RaftSettleResult flat;
  f.raft->CalcuSettle(m, nullptr, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}, g_pCode559, flat);
  EXPECT_EQ(f.raft->GetSpreadOffset(m, nullptr, SoilState{g_pSoilModel, g_pSoilData}), 0.0);
  const double p0Flat = 20000.0 / 100.0 - 36.0;
  EXPECT_NEAR(flat.sumS, 4.0 * p0Flat / 10.0 * 16.0 * 0.1310, 0.02 * 4.0 * p0Flat / 10.0 * 16.0 * 0.1310);

  g_nQuasiComb = savedQuasi;
  delete g_pSoilData;
  g_pSoilData = saved;
}
