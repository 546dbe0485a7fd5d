// Quasi-permanent load, buoyancy and resisting dead weight of a region, by hand.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "fea/CFeaPlate.h"
#include "model/CBaseMap.h"
#include "model/CLineLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CZivPoly.h"
#include "model/RunContext.h"
#include "loads/RegionLoads.h"

namespace {

// Region 0: 10 m square at the origin. Cases 0 dead (101), 1 live (102), 2 low water (111).
// Dead 100 kN at (2, 0) m, live 40 kN; one 2 m × 2 m plate: low water 10 kPa, high water 20 kPa,
// self weight 5, soil 3, dead 2 kPa.
struct AntiFloatModel {
  MainModelScope scope;
  CZivPoly* poly = new CZivPoly;
  CFeaPlate* plate = new CFeaPlate;
  int savedQuasi = g_nQuasiComb;
  AntiFloatModel() {
    CBaseModel& m = scope.M();
    poly->m_nIndex = 0;
    poly->m_poly = gePolygon2d(std::vector<gePoint2d>{{-5000, -5000}, {5000, -5000}, {5000, 5000}, {-5000, 5000}});
    m.m_aZivPoly.Add(poly);
    AddCases(m, {101, 102, 111});
    Point(0, 2000, 0, 100);
    Point(0, 7000, 0, 1000);  // outside the outline, region 1
    Point(1, 0, 0, 40);
    plate->m_pt = gePoint2d(-1000, 0);
    plate->m_dArea = 4e6;
    plate->m_nRegion = 0;
    plate->m_dLowWater = 10;
    plate->m_dHighWater = 20;
    plate->m_dSelfWeight = 5;
    plate->m_dSoilCover = 3;
    plate->m_dDead = 2;
    m.m_aFeaPlate.Add(plate);
    m.m_pBaseMap->m_mapZivPolyFeaPlate.Append(poly, plate);
  }
  ~AntiFloatModel() { g_nQuasiComb = savedQuasi; }
  void Point(int j, double x, double y, double n) {
    CPointLoad* p = new CPointLoad;
    p->pt = gePoint2d(x, y);
    p->dN = n;
    p->nRegion = x > 5000 ? 1 : 0;
    scope.M().m_aLoad[j]->m_aPointLoad2.Add(p);
  }
  void Line(int j, gePoint2d a, gePoint2d b, double q) {
    CLineLoad* l = new CLineLoad;
    l->line = geLine2d(a, b);
    l->dN = q;
    l->nRegion = 0;
    scope.M().m_aLoad[j]->m_aLineLoad2.Add(l);
  }
};

TEST(AntiFloatSums, QuasiLoadAndBuoyancy) {
  struct Case {
    double c101, c102, c111;
    double load, uplift;
  };
  const Case cases[] = {
      // Dead: 100 kN + the plate's (5 + 3 + 2) kPa × 4 m²; 111: N = −10 kPa × 4 m² = −40 kN.
      {1.0, 0.5, 1.0, 140 + 20, 40},
      {1.0, 0.5, -1.0, 160, 0},       // the buoyancy term pushes down: no uplift
      {0.05, 0.05, 1.0, 0, 40},       // dead and live below 0.1 together
  };
  for (const Case& c : cases) {
    AntiFloatModel f;
    AddComb(f.scope.M(), 3, {c.c101, c.c102, c.c111});
    const RunContext run = RunContextOf(f.scope.M(), nullptr, g_CombKindLists, 0, {});
    EXPECT_NEAR(f.poly->GetQuasiLoad(run), c.load, 1e-9);
    EXPECT_NEAR(f.poly->GetQuasiBuoyancy(run), c.uplift, 1e-9);
  }
  AntiFloatModel f;
  EXPECT_EQ(f.poly->GetQuasiBuoyancy(RunContextOf(f.scope.M(), nullptr, g_CombKindLists, -1, {})), 0.0);
}

TEST(AntiFloatSums, BuoyancyAndDeadWeightOfTheRegion) {
  AntiFloatModel f;
  EXPECT_NEAR(SumZivPolyBuoyancy(f.scope.M(), nullptr, f.poly), 80, 1e-9);
  EXPECT_EQ(SumZivPolyBuoyancy(f.scope.M(), nullptr, nullptr), 0.0);
  EXPECT_EQ(SumZivPolyDeadLoad(f.scope.M(), nullptr), 0.0);
  EXPECT_NEAR(SumZivPolyDeadLoad(f.scope.M(), f.poly), 40, 1e-9);  // no combination: plates only
  AddComb(f.scope.M(), 2, {1, 1, 0});
  f.Line(0, {-1000, 2000}, {1000, 2000}, 10);           // both ends inside: 20 kN
  f.Line(0, {4000, 0}, {6000, 0}, 10);                  // one end outside: left out
  EXPECT_NEAR(SumZivPolyDeadLoad(f.scope.M(), f.poly), 40 + 100 + 20, 1e-9);
}

}  // namespace
