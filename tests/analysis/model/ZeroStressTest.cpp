// Zero-stress area of a region under the standard combinations, by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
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
  // A bearing pile of its own definition, mapped to the region.
  CPile* Pile() {
    CBaseModel& m = scope.M();
    CPileDef* d = new CPileDef;
    d->means = 2;
    m.m_aPileDef.Add(d);
    CPile* pile = new CPile;
    pile->m_nDef = static_cast<int>(m.m_aPileDef.GetSize()) - 1;
    m.m_aPile.Add(pile);
    m.m_pBaseMap->m_mapZivPolyPile.Append(poly, pile);
    return pile;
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
// of 1 kN/m³ or more under one plate carries it, and one bearing pile in the region leaves only the parts
// far from it to name.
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
  r.Pile();
  for (const UnsupportedRegion& u : FindUnsupportedRegions(r.scope.M())) EXPECT_TRUE(u.part);
  r.poly->m_nOwner = 10000;  // a cap's region is the cap's
  EXPECT_TRUE(FindUnsupportedRegions(r.scope.M()).empty());
}

// A piled region of ten plates of 2 × 1.5 m in a row along x (centres x = 1, 3, ... 19 m, y = 0.75 m):
// the plates whose centre lies more than 5 m from every bearing pile's node and every node of a plate
// with soil, joined by shared nodes. Pile nodes at x (m, y = 0), marked as pile nodes or reached by the
// links of the region's pile of that stiffness (kN/m); soil under the plates listed.
TEST(UnsupportedRegions, PartsOfAPiledRegionFarFromEverySupport) {
  struct Part {
    double area, x;  // m², m
  };
  struct Case {
    std::vector<int> pileNodesX;
    double linkedK;  // 0: the nodes are marked instead
    std::vector<int> soilPlates;
    std::vector<Part> parts;
  };
  // Centre x = 5 is sqrt(5² + 0.75²) = 5.06 m from the node at 0, x = 3 is 3.09 m.
  const Case cases[] = {
      {{0}, 0.0, {}, {{24.0, 12.0}}},                    // centres 5 to 19: 8 plates
      {{0, 12}, 0.0, {}, {{6.0, 6.0}, {6.0, 18.0}}},     // 5 and 7; 17 and 19
      {{0, 12}, 3e5, {}, {{6.0, 6.0}, {6.0, 18.0}}},     // the same reached by the pile's links
      {{0, 12}, 500.0, {}, {{30.0, 10.0}}},              // a pile too soft to carry: all ten
      {{0}, 0.0, {9}, {{15.0, 9.0}}},                    // soil on the last plate holds x = 18, 20: 5 to 13
      {{}, 0.0, {}, {{30.0, 10.0}}},                     // the region's pile reaches no node: all ten
      {{0, 8, 16}, 0.0, {}, {}},                         // no centre beyond 5 m
  };
  for (const Case& c : cases) {
    Region r;
    CBaseModel& m = r.scope.M();
    r.poly->m_nOwner = 0;
    CPile* pile = r.Pile();
    pile->m_nKcDef = -1;
    pile->m_dKc = c.linkedK;
    for (int i = 0; i <= 10; ++i)
      for (double y : {0.0, 1500.0}) {
        CFeaPoint* n = new CFeaPoint;
        n->m_nIndex = static_cast<int>(m.m_aFeaPoint.GetSize());
        n->m_pos = gePoint3d(2000.0 * i, y, 0.0);
        m.m_aFeaPoint.Add(n);
        for (int x : c.pileNodesX) {
          if (x * 1000.0 != n->m_pos.x || y != 0.0) continue;
          if (c.linkedK == 0.0) {
            n->m_nFlags |= 0x0010;
            continue;
          }
          CNodeKi* k = new CNodeKi;
          k->pNode = n;
          k->dShare = 0.05;
          pile->m_aKi.Add(k);
        }
      }
    for (int i = 0; i < 10; ++i) {
      const bool soil = std::find(c.soilPlates.begin(), c.soilPlates.end(), i) != c.soilPlates.end();
      CFeaPlate* p = r.Plate(3.0, soil ? 20000.0 : 0.0, 0.0);
      for (int k : {2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1}) p->m_aNode.Add(k);
      p->m_pt = gePoint2d(2000.0 * i + 1000.0, 750.0);
    }
    const std::vector<UnsupportedRegion> found = FindUnsupportedRegions(m);
    ASSERT_EQ(found.size(), c.parts.size());
    for (size_t k = 0; k < found.size(); ++k) {
      EXPECT_TRUE(found[k].part);
      EXPECT_NEAR(found[k].area, c.parts[k].area, 1e-9);
      EXPECT_NEAR(found[k].x, c.parts[k].x, 1e-9);
      EXPECT_NEAR(found[k].y, 0.75, 1e-9);
    }
    if (c.pileNodesX == std::vector<int>{0} && c.soilPlates.empty()) {
      EXPECT_NE(UnsupportedRegionText(found[0], true).Find(L"raft FB-1, region 1, part of 24.0 m² about x = 12.0 m"), -1);
      EXPECT_NE(UnsupportedRegionText(found[0], false).Find(L"筏板FB-1的区域1中x = 12.0 m"), -1);
    }
  }
}

}  // namespace
