// Rebound of the excavation at the raft centre and its recompression (GB 50007-2011 5.3.10, 5.3.11),
// and the raft's water-load definitions and wall test.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "fea/CFeaPlate.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "members/raft/CRaft.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "model/CBaseMap.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CZivPoly.h"
#include "model/CurCalPara.h"
#include "review/CjRunScope.h"

namespace {

// A 10 m × 10 m raft region at -2 m with one plate on one layer (Es 10 MPa, γ 18, water at -50 m):
// the overburden at the base is 36 kPa.
struct ReboundRaft {
  MainModelScope scope;
  CSoilModel* saved = g_pSoilModel;
  int savedQuasi = g_nQuasiComb;
  CSoilModel soil;
  CRaft* raft = new CRaft;
  CZivPoly* region = new CZivPoly;
  ReboundRaft() {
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
    raft->lID = 1;
    raft->nMainRaftId = kMainRaft;
    raft->m_nIndex = 0;
    raft->nZivPolyIndex = 0;
    raft->dBotElevat = -2.0;
    raft->m_pt = gePoint2d(5000, 5000);
    raft->m_poly = gePolygon2d(std::vector<gePoint2d>{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}});
    m.m_aRaft.Add(raft);
    region->m_nIndex = 0;
    region->m_poly = raft->m_poly;
    region->m_ptCenter = gePoint2d(5000, 5000);
    region->m_dArea = 1e8;
    region->m_dBaseElev = -2.0;
    region->m_dDeltaZ = 1.0;
    region->m_dBaseWidth = 10.0;
    m.m_aZivPoly.Add(region);
    CFeaPlate* plate = new CFeaPlate;
    plate->m_nIndex = 0;
    plate->m_pt = gePoint2d(5000, 5000);
    plate->m_dArea = 1e8;
    plate->m_dBotElev = -2.0;
    m.m_aFeaPlate.Add(plate);
    m.m_pBaseMap->m_mapZivPolyFeaPlate.Append(region, plate);
  }
  ~ReboundRaft() {
    g_pSoilModel = saved;
    g_nQuasiComb = savedQuasi;
  }
  // Cases 101, 102, 109, 110 with a point load of N each in the region, and the quasi-permanent
  // combination of the given coefficients.
  void Loads(const double (&n)[4], const double (&c)[4]) {
    CBaseModel& m = scope.M();
    AddCases(m, {101, 102, 109, 110});
    for (int i = 0; i < 4; ++i) {
      CPointLoad* p = new CPointLoad;
      p->pt = gePoint2d(4000, 6000);
      p->nRegion = 0;
      p->dN = n[i];
      m.m_aLoad[i]->m_aPointLoad2.Add(p);
    }
    CLoadComb* comb = AddComb(m, 3, {c[0], c[1], c[2], c[3]});
    g_nQuasiComb = comb->nIndex;
  }
};

}  // namespace

TEST(RaftRebound, RecompressionBranches) {
  // sc 10 mm, Pc 36 kPa, R'0 0.25 (w = 9 kPa), r'0 0.42, r'R 1.0: k = 0.58 / 0.75 (GB 50007-2011 5.3.11).
  const double k = 0.58 / 0.75;
  struct {
    double P, R0, sc;
    int branch10;
  } cases[] = {
      {4.5, 0.25, 0.42 * 10 * 4.5 / 9, 0},             // below R'0 Pc: linear from 0
      {18.0, 0.25, 10 * (0.42 + k * (0.5 - 0.25)), 1},  // between
      {36.0, 0.25, 10.0, 1},                            // at Pc: sc
      {72.0, 0.25, 10.0, 1},                            // above Pc: r'R sc, steps up to Pc
      {18.0, 1.0, 0.42 * 10 * 18 / 36, 0},              // R'0 = 1: no reloading branch
      {72.0, 1.0, 10.0, 0},
      {0.0, 0.25, 0.0, 0},                              // no reloading: ratios 0
  };
  MainModelScope scope;
  for (const auto& c : cases) {
    scope.M().m_pCalPara->dRR0 = c.R0;
    double r[37] = {10.0};
    int codes[10] = {};
    FillRecompression(CurCalPara(), r, c.P, 36.0, codes);
    EXPECT_NEAR(r[6], c.sc, 1e-9) << c.P << " " << c.R0;
    const double v = std::min(c.P, 36.0);
    EXPECT_NEAR(r[16], v, 1e-9);
    EXPECT_NEAR(r[26], v > 0 ? 1.0 : 0.0, 1e-12);
    EXPECT_EQ(codes[9], c.branch10) << c.P << " " << c.R0;
    for (double x : r) EXPECT_TRUE(std::isfinite(x));
  }
}

TEST(RaftRebound, PlatesTakeTheRaftsWaterDefinitions) {
  ReboundRaft f;
  CBaseModel& m = f.scope.M();
  struct {
    int raft, embed;
    bool low;
  } plates[] = {{0, -1, true}, {5, 0, true}, {0, 10003, true}, {0, 2, false}, {1, -1, false}};
  m.m_aFeaPlate.DeepRemoveAll();
  for (const auto& p : plates) {
    CFeaPlate* plate = new CFeaPlate;
    plate->m_nOwner = p.raft;
    plate->m_nEmbed = p.embed;
    m.m_aFeaPlate.Add(plate);
  }
  f.raft->SetPlateLowWaterDef(m, nullptr, 7);
  f.raft->SetPlateHighWaterDef(m, nullptr, 8);
  for (INT_PTR i = 0; i < m.m_aFeaPlate.GetSize(); ++i) {
    EXPECT_EQ(m.m_aFeaPlate[i]->m_nLowWaterDef, plates[i].low ? 7 : -1) << i;
    EXPECT_EQ(m.m_aFeaPlate[i]->m_nHighWaterDef, plates[i].low ? 8 : -1) << i;
  }
}

// Unloading of the overburden pc = 18 × 2 = 36 kPa over the 10 m square, rebound modulus 2 × Es:
// sc = ψc · 4 · pc / (2 Es) · z · ᾱ = 4 × 36 / 20 × 15 × 0.1369 = 14.79 mm (GB 50007-2011 5.3.10,
// Appendix K, l/b 1, z/b 3); its recompression under p of the quasi-permanent loads (5.3.11).
TEST(RaftRebound, ReboundAndRecompressionOfARaftWithOverburden) {
  constexpr double kRebound = 4.0 * 36.0 / 20.0 * 15.0 * 0.1369;
  struct {
    double n[4], c[4];
    double p, ratio;  // P (kPa); s'c / sc
  } cases[] = {
      // 1800 + 0.5 × 900 = 2250 kN over 100 m²: P 22.5, P/Pc 0.625 → 0.42 + 0.58/0.75 × 0.375 = 0.71
      {{1800, 900, 0, 0}, {1.0, 0.5, 0, 0}, 22.5, 0.71},
      // no dead or live in the combination: the plan cases 109 and 110 instead
      {{5000, 5000, 1800, 900}, {0, 0, 1.0, 0.5}, 22.5, 0.71},
      // P below R'0 Pc = 9 kPa: r'0 sc P / (R'0 Pc) = 0.42 × 6 / 9
      {{600, 0, 0, 0}, {1.0, 0, 0, 0}, 6.0, 0.42 * 6.0 / 9.0},
      // P = Pc: sc
      {{3600, 0, 0, 0}, {1.0, 0, 0, 0}, 36.0, 1.0},
  };
  for (const auto& c : cases) {
    ReboundRaft f;
    // Without a project borehole the overburden is (outdoor level − base) × the mean soil weight.
    f.scope.M().m_pCalPara->Elev_OutRoom = 0.0;
    f.scope.M().m_pCalPara->fSoil_GG = 18.0;
    f.Loads(c.n, c.c);
    RaftReboundResult rb;
    f.raft->CalcuCenterSettle(f.scope.M(), nullptr, SoilState{g_pSoilModel, g_pSoilData}, g_nQuasiComb, rb);
    EXPECT_EQ(g_pCjModel, nullptr);
    EXPECT_EQ(g_pCjDispPoint, nullptr);
    EXPECT_EQ(rb.n, 15);
    EXPECT_NEAR(rb.Zn, 15.0, 1e-9);
    EXPECT_NEAR(rb.EsBar, 20.0, 1e-9);  // the rebound modulus is reported
    EXPECT_NEAR(rb.Es[0], 20.0, 1e-9);
    EXPECT_NEAR(rb.sumS, kRebound, 0.02 * kRebound);
    EXPECT_NEAR(rb.s, rb.sumS, 1e-12);  // ψc 1.0
    RaftRecompressResult rc;
    rc.v[0] = rb.s;
    f.raft->CalcuRecompress(RunContextOf(f.scope.M(), nullptr, g_CombKindLists, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}), rc);
    EXPECT_NEAR(rc.v[1], c.p, 1e-9);
    EXPECT_NEAR(rc.v[2], 36.0, 1e-9);
    EXPECT_NEAR(rc.v[6], c.ratio * rb.s, 1e-9 * rb.s) << c.p;
  }
}

TEST(RaftRebound, NoQuasiPermanentCombinationNoRecompression) {
  ReboundRaft f;
  g_nQuasiComb = -1;
  RaftRecompressResult rc;
  rc.v[0] = 10.0;
  rc.v[6] = 99.0;
  f.raft->CalcuRecompress(RunContextOf(f.scope.M(), nullptr, g_CombKindLists, g_nQuasiComb, SoilState{g_pSoilModel, g_pSoilData}), rc);
  EXPECT_EQ(rc.v[0], 10.0);
  EXPECT_EQ(rc.v[6], 0.0);
}

// GB 50007-2011 5.3.10, 5.3.11 with the settlement's one water level: the borehole's water −1.0 m, the lowest level
// −1.5 m held by the quasi-permanent combination (its buoyancy case 111), base −2.0, γ 18, γw 9.8 (the parameters').
// The recompression's pc = 18 × 1.5 + (18 − 9.8) × 0.5 = 31.1 kPa, as the settlement's (the geology's level gave
// 18 × 1.0 + (18 − 9.806) × 1.0 = 26.194).
TEST(RaftRebound, RecompressionTakesTheSettlementsWaterLevel) {
  ReboundRaft f;
  CBaseModel& m = f.scope.M();
  f.soil.m_aBorehole[0]->m_dWater = -1.0;
  m.m_pCalPara->HEADW1 = -1.5;
  m.m_pCalPara->dWaterVolumeWeight = 9.8;
  AddCases(m, {101, 111});
  CPointLoad* p = new CPointLoad;
  p->pt = gePoint2d(4000, 6000);
  p->nRegion = 0;
  p->dN = 2000;
  m.m_aLoad[0]->m_aPointLoad2.Add(p);
  g_nQuasiComb = AddComb(m, 3, {1.0, 1.0})->nIndex;
  CSoilData column;
  column.InitLayerSlots();
  const SoilState soil{&f.soil, &column};
  RaftRecompressResult rc;
  rc.v[0] = 10.0;
  f.raft->CalcuRecompress(RunContextOf(m, nullptr, g_CombKindLists, g_nQuasiComb, soil), rc);
  EXPECT_NEAR(rc.v[2], 18 * 1.5 + (18 - 9.8) * 0.5, 1e-9);
}
