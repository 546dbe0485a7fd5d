// Zero-stress area of a region under the standard combinations, by hand.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "model/CBaseMap.h"
#include "model/CZivPoly.h"
#include "members/pile/CPile.h"
#include "stages/RigidPressure.h"
#include "stages/UnsupportedRegions.h"
#include "DecoyGlobals.h"
#include "ModelFixture.h"
#include "stages/CurrentRun.h"

namespace {

// Region with plates of the given areas (m²), moduli and dead-case pressures (kPa).
struct Region {
  MainModelScope scope;
  CZivPoly* poly = nullptr;
  Region() {
    poly = new CZivPoly;
    scope.M().m_aZivPoly.Add(poly);
    AddCases(scope.M(), {101, 112});
  }
  FeaModels Models() { return {&scope.M(), nullptr}; }
  CFeaPlate* Plate(double areaM2, double k, double pressure) {
    CFeaPlate* p = new CFeaPlate;
    p->m_nIndex = static_cast<int>(scope.M().m_aFeaPlate.GetSize());
    p->m_dArea = areaM2 * 1e6;
    p->m_dSoilK = k;
    scope.M().m_aFeaPlate.Add(p);
    scope.M().m_pBaseMap->m_mapZivPolyFeaPlate.Append(poly, p);
    pressures.push_back(pressure);
    return p;
  }
  // Combinations (kind, dead coefficient, buoyancy coefficient), then the plates' case results.
  void Combs(std::initializer_list<std::array<double, 3>> combs) {
    CBaseModel& m = scope.M();
    for (const auto& c : combs) AddComb(m, static_cast<int>(c[0]), {c[1], c[2]});
    m.AddCombResults();
    m.CreateMemberResults();
    for (size_t i = 0; i < pressures.size(); ++i) m.m_aFeaPlate[static_cast<int>(i)]->m_aCaseResult[0]->dValue[0] = pressures[i];
  }
  std::vector<double> pressures;
};

TEST(ZeroStress, WorstCombinationByZeroStressedArea) {
  Region r;
  r.Plate(1.0, 20000.0, 0.2);
  r.Plate(3.0, 20000.0, 10.0);
  r.Plate(5.0, 0.5, 0.0);  // below 1 kN/m³: not counted at all
  // 0: 0.2 kPa on the small plate; 1: 0.5 kPa exactly (not zero-stressed); 2: a tie with 0; 3: basic;
  // 4: high-water buoyancy (left out); 5: 0.1 kPa on the small plate, the same area as 0: 0 stays worst.
  r.Combs({{2, 1.0, 0.0}, {2, 2.5, 0.0}, {2, 1.0, 0.0}, {1, 0.0, 0.0}, {2, 0.0, 1.0}, {2, 0.5, 0.0}});
  r.poly->CalcuZeroStress(r.Models());
  EXPECT_EQ(r.poly->m_nWorstComb, 0);
  EXPECT_NEAR(r.poly->m_dZeroPercent, 25.0, 1e-9);  // 1 m² of 4 m²
  EXPECT_NEAR(r.poly->GetZeroStressPercent(r.Models(), 0), 25.0, 1e-9);
  EXPECT_NEAR(r.poly->GetZeroStressPercent(r.Models(), 1), 0.0, 1e-9);
  // Combination 3 (basic) puts both plates at 0 kPa: 100 % when asked for alone.
  EXPECT_NEAR(r.poly->GetZeroStressPercent(r.Models(), 3), 100.0, 1e-9);
  // No combination result is left behind.
  for (const CFeaPlate* p : r.scope.M().m_aFeaPlate)
    for (const CFeaPlateResult* c : p->m_aCombResult) EXPECT_EQ(c, nullptr);
}

// The regions of the run's model searched, the current one a decoy: 1 m² of 4 m² at 0.2 kPa in
// combination 0, the 0.5 kPa of combination 1 not zero-stressed.
TEST(ZeroStress, RegionsOfTheRunsModel) {
  Region r;
  r.Plate(1.0, 20000.0, 0.2);
  r.Plate(3.0, 20000.0, 10.0);
  r.Combs({{2, 2.5, 0.0}, {2, 1.0, 0.0}});
  const RunContext run = CurrentRunContext();
  {
    const DecoyGlobals decoy;
    CalcuZivPolyZeroStress(run);
  }
  EXPECT_EQ(r.poly->m_nWorstComb, 1);
  EXPECT_NEAR(r.poly->m_dZeroPercent, 25.0, 1e-9);
}

TEST(ZeroStress, SoftPlatesOnlyGiveZeroPercent) {
  Region r;
  r.Plate(2.0, 0.5, 0.0);
  r.Combs({{2, 1.0, 0.0}});
  CalcuZivPolyZeroStress(CurrentRunContext());
  EXPECT_EQ(r.poly->m_nWorstComb, 0);
  EXPECT_EQ(r.poly->m_dZeroPercent, 0.0);
  Region none;
  none.Combs({{2, 1.0, 0.0}});
  EXPECT_EQ(none.poly->GetZeroStressPercent(none.Models(), 0), 0.0);
}

TEST(ZeroStress, NoStandardCombinationLeavesTheRegionAlone) {
  Region r;
  r.Plate(1.0, 20000.0, 0.0);
  r.Combs({{1, 1.0, 0.0}, {2, 1.0, 1.0}});
  r.poly->m_nWorstComb = 7;
  r.poly->CalcuZeroStress(r.Models());
  EXPECT_EQ(r.poly->m_nWorstComb, 7);
}

// A raft region with neither a soil spring under its plates nor a pile is named with its area; a spring
// of 1 kN/m³ or more under one plate, or one bearing pile in the region, carries it.
TEST(UnsupportedRegions, ARaftRegionWithNeitherSoilNorPile) {
  Region r;
  r.poly->m_nOwner = 0;
  CFeaPlate* a = r.Plate(4.0, 0.0, 0.0);
  r.Plate(2.5, 0.5, 0.0);
  std::vector<UnsupportedRegion> found = FindUnsupportedRegions(r.scope.M());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].raft, 0);
  EXPECT_NEAR(found[0].area, 6.5, 1e-9);
  EXPECT_NE(UnsupportedRegionText(found[0], true).Find(L"raft FB-1, region 1 (6.5 m²)"), -1);
  a->m_dSoilK = 1.0;
  EXPECT_TRUE(FindUnsupportedRegions(r.scope.M()).empty());
  a->m_dSoilK = 0.0;
  CPileDef* d = new CPileDef;
  d->means = 2;
  r.scope.M().m_aPileDef.Add(d);
  CPile* pile = new CPile;
  pile->m_nDef = 0;
  r.scope.M().m_aPile.Add(pile);
  r.scope.M().m_pBaseMap->m_mapZivPolyPile.Append(r.poly, pile);
  EXPECT_TRUE(FindUnsupportedRegions(r.scope.M()).empty());
  r.poly->m_nOwner = 10000;  // a cap's region is the cap's
  EXPECT_TRUE(FindUnsupportedRegions(r.scope.M()).empty());
}

}  // namespace
