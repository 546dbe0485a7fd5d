// Loads of one load case on a region polygon, about its centroid, checked by hand.
#include <gtest/gtest.h>

#include <optional>

#include "ModelFixture.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "model/CBaseMap.h"
#include "model/CLineLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CZivLine.h"
#include "model/CZivPoly.h"
#include "model/RunContext.h"
#include "stages/RigidPressure.h"
#include "session/StagedRunEntries.h"
#include "DecoyGlobals.h"

namespace {

gePolygon2d Square(double half) {
  return gePolygon2d(std::vector<gePoint2d>{{-half, -half}, {half, -half}, {half, half}, {-half, half}});
}

// Region 0: 10 m square centred at the origin; load cases of the given types.
struct Fixture {
  MainModelScope scope;
  CZivPoly* poly = new CZivPoly;
  explicit Fixture(std::initializer_list<int> types) {
    poly->m_nIndex = 0;
    poly->m_poly = Square(5000);
    scope.M().m_aZivPoly.Add(poly);
    AddCases(scope.M(), types);
  }
  CLoad& Case(int j) { return *scope.M().m_aLoad[j]; }
  /// A run of the fixture's model (and the slab model given), writing no listing.
  RunContext Run(CFsbModel* fsb = nullptr) { return RunContextOf(scope.M(), fsb, g_CombKindLists, -1, {}); }
  CPointLoad* Point(int j, double x, double y, double n, int region = 0) {
    CPointLoad* p = new CPointLoad;
    p->pt = gePoint2d(x, y);
    p->dN = n;
    p->nRegion = region;
    Case(j).m_aPointLoad2.Add(p);
    return p;
  }
  CFeaPlate* Plate(double x, double y, double half) {
    CFeaPlate* p = new CFeaPlate;
    p->m_pt = gePoint2d(x, y);
    p->m_poly = gePolygon2d(std::vector<gePoint2d>{{x - half, y - half}, {x + half, y - half}, {x + half, y + half}, {x - half, y + half}});
    p->m_dArea = 4 * half * half;
    p->m_nRegion = 0;
    scope.M().m_aFeaPlate.Add(p);
    return p;
  }
};

struct Sums {
  double n = -1, mx = -1, my = -1;
};

Sums Sum(const RunContext& run, const CZivPoly& poly, int j, int flag) {
  Sums s;
  poly.SumCaseLoads(run, j, s.n, s.mx, s.my, flag);
  return s;
}

TEST(RegionCaseLoads, PointLoadEastOfTheCentroidAndItsResultant) {
  Fixture f({101, 102});
  f.Point(0, 2000, 0, 100);
  f.Point(0, -3000, 0, 500, 1);            // another region
  f.Point(0, 0, 4000, 0.0005);             // below 0.001 in all: left out
  CPointLoad* shear = f.Point(0, 0, 3000, 0);
  shear->dQx = 0.002;                      // counts, adds nothing to N
  const Sums s = Sum(f.Run(), *f.poly, 0, 1);
  EXPECT_NEAR(s.n, 100, 1e-9);
  EXPECT_NEAR(s.my, 200, 1e-9);
  EXPECT_NEAR(s.mx, 0, 1e-9);
  double n, mx, my;
  gePoint2d at;
  f.poly->GetLoadResultant(f.Run(), 0, 0, n, mx, my, at);
  EXPECT_NEAR(at.x, 2000, 1e-9);
  EXPECT_NEAR(at.y, 0, 1e-9);
  f.Point(1, 0, 1000, 50);                 // live: N 50 north → Mx = −50
  const Sums live = Sum(f.Run(), *f.poly, 1, 1);
  EXPECT_NEAR(live.mx, -50, 1e-9);
  f.poly->GetLoadResultant(f.Run(), 1, 0, n, mx, my, at);
  EXPECT_NEAR(at.y, 1000, 1e-9);
  // Missing case: outputs untouched.
  Sums none;
  f.poly->SumCaseLoads(f.Run(), 2, none.n, none.mx, none.my, 1);
  EXPECT_EQ(none.n, -1);
}

TEST(RegionCaseLoads, ZeroForceResultantGoesOffTheOutline) {
  Fixture f({101});
  CPointLoad* p = f.Point(0, 0, 0, 0);
  p->dMy = 0.05;
  double n, mx, my;
  gePoint2d at;
  f.poly->GetLoadResultant(f.Run(), 0, 0, n, mx, my, at);
  EXPECT_NEAR(at.x, 0, 1e-9);  // |My| ≤ 0.1: at the centroid
  p->dMy = -0.2;
  f.poly->GetLoadResultant(f.Run(), 0, 0, n, mx, my, at);
  EXPECT_NEAR(at.x, -6000, 1e-9);  // smallest x − 1000
  p->dMy = 0.05;
  AddComb(f.scope.M(), 2, {1.0});
  f.poly->GetLoadResultant(f.Run(), 0, 1, n, mx, my, at);
  EXPECT_NEAR(at.x, 6000, 1e-9);  // My > 0: largest x + 1000
  EXPECT_NEAR(at.y, 6000, 1e-9);  // Mx = 0: largest y + 1000
}

// A 4 m line load q on a grid line with a 1 m edge beam in region 0 and one in region 1.
TEST(RegionCaseLoads, LineLoadSharedThroughEdgeBeams) {
  struct Case {
    int secondRegion, flag;
    double n;
  };
  const Case cases[] = {{1, 1, 30}, {1, 0, 10}, {0, 1, 40}, {0, 0, 40}};
  for (const Case& c : cases) {
    Fixture f({101});
    CBaseModel& m = f.scope.M();
    CZivLine* grid = new CZivLine;
    m.m_aZivLine.Add(grid);
    auto brim = [&](double x0, double x1, int region) {
      CFeaBrim* b = new CFeaBrim;
      b->m_line = geLine2d(gePoint2d(x0, 0), gePoint2d(x1, 0));
      b->m_nRegion = region;
      m.m_aFeaBrim.Add(b);
      m.m_pBaseMap->m_mapZivLineFeaBrim.Append(grid, b);
    };
    brim(-2000, -1000, 0);
    brim(1000, 2000, c.secondRegion);
    CLineLoad* l = new CLineLoad;
    l->line = geLine2d(gePoint2d(-2000, 0), gePoint2d(2000, 0));
    l->nLine = 0;
    l->nRegion = 0;
    l->dN = 10;
    f.Case(0).m_aLineLoad2.Add(l);
    const Sums s = Sum(f.Run(), *f.poly, 0, c.flag);
    EXPECT_NEAR(s.n, c.n, 1e-9) << c.secondRegion << c.flag;
    // Region 0 only: at the western edge beam (x = −1.5 m); both: symmetric.
    EXPECT_NEAR(s.my, c.secondRegion == 1 ? -1.5 * c.n : 0.0, 1e-9);
  }
  Fixture f({101});  // no edge beams: q·length at the load's midpoint
  CLineLoad* l = new CLineLoad;
  l->line = geLine2d(gePoint2d(1000, -1000), gePoint2d(1000, 3000));
  l->nRegion = 0;
  l->dN = 10;
  f.Case(0).m_aLineLoad3.Add(l);
  // Line moments m1 = 2, m2 = 5 kN·m/m on a 4 m line along x: plan (X, Y) = (m2, −m1).
  CLineLoad* mom = new CLineLoad;
  mom->line = geLine2d(gePoint2d(-2000, -3000), gePoint2d(2000, -3000));
  mom->nRegion = 0;
  mom->dMx = 2;
  mom->dMy = 5;
  f.Case(0).m_aLineLoad3.Add(mom);
  const Sums s = Sum(f.Run(), *f.poly, 0, 1);
  EXPECT_NEAR(s.n, 40, 1e-9);
  EXPECT_NEAR(s.my, 40 - 4 * 2, 1e-9);
  EXPECT_NEAR(s.mx, -40 + 4 * 5, 1e-9);
}

// Plate at (1, 0) m of 4 m², dead 10 kPa, low water 10 kPa; a second one lies on a waterproof-slab plate.
TEST(RegionCaseLoads, BuoyancyIsUpwardAndSkipsPlatesOnTheWaterproofSlab) {
  Fixture f({101, 111, 112, 103});
  CFeaPlate* a = f.Plate(1000, 0, 1000);
  CFeaPlate* b = f.Plate(-3000, 0, 1000);
  for (CFeaPlate* p : {a, b}) {
    p->m_dDead = 10;
    p->m_dLowWater = 10;
    p->m_dHighWater = 20;
  }
  CFsbModel fsb;
  CFsbModel* saved = g_pFsbModel;
  g_pFsbModel = &fsb;
  CFeaPlate* slab = new CFeaPlate;
  slab->m_poly = gePolygon2d(std::vector<gePoint2d>{{-4500, -1500}, {-1500, -1500}, {-1500, 1500}, {-4500, 1500}});
  fsb.m_aFeaPlate.Add(slab);
  const RunContext run = f.Run(&fsb);
  const Sums dead = Sum(run, *f.poly, 0, 1), low = Sum(run, *f.poly, 1, 1), high = Sum(run, *f.poly, 2, 1),
             wind = Sum(run, *f.poly, 3, 1);
  EXPECT_NEAR(dead.n, 80, 1e-9);     // both plates
  EXPECT_NEAR(dead.my, 40 - 120, 1e-9);
  EXPECT_NEAR(low.n, -40, 1e-9);     // plate b skipped
  EXPECT_NEAR(low.my, -40, 1e-9);
  EXPECT_NEAR(high.n, -80, 1e-9);
  EXPECT_NEAR(wind.n, 0, 1e-12);
  g_pFsbModel = saved;
}

// Four piles of 1000 kN/m at (±1, ±1) m carry 400 kN at the centroid and 100 kN·m from a load 0.25 m east:
// 400/4 ± 100·1/4 = 125 and 75 kN. The older driver's region pile reactions give the same plane; decoyed,
// both run on the model handed down while the current one is a decoy.
void RigidPlaneOfAllRegions(bool decoyed) {
  for (void (*run)(const RunContext&) : {&CalcuZivPolyRigidPressure, &CalcuRegionPileReactions}) {
    Fixture f({101});
    CBaseModel& m = f.scope.M();
    m.m_pCalPara->nDIJITYPE = 0;
    f.Point(0, 250, 0, 400);
    std::vector<CPile*> piles;
    for (double x : {1000.0, -1000.0})
      for (double y : {1000.0, -1000.0}) {
        CPile* p = new CPile;
        p->m_pt = gePoint2d(x, y);
        p->m_dKc = 1000;
        p->m_aCaseResult.SetSize(1);
        m.m_aPile.Add(p);
        m.m_pBaseMap->m_mapZivPolyPile.Append(f.poly, p);
        piles.push_back(p);
      }
    {
      const RunContext ctx = RunContextOf(m, nullptr, g_CombKindLists, -1, {});
      const std::optional<DecoyGlobals> decoy = decoyed ? std::make_optional<DecoyGlobals>() : std::nullopt;
      run(ctx);
    }
    for (CPile* p : piles) ASSERT_NE(p->m_aCaseResult.GetAt(0), nullptr);
    EXPECT_NEAR(piles[0]->m_aCaseResult.GetAt(0)->dValue[0], 125, 1e-9);
    EXPECT_NEAR(piles[2]->m_aCaseResult.GetAt(0)->dValue[0], 75, 1e-9);
  }
}

TEST(RegionCaseLoads, RigidPlaneOfAllRegionsUsesTheirCaseSums) { RigidPlaneOfAllRegions(false); }

// Off while the rigid fit reads the piles, plates and stiffnesses of the current model.
TEST(RegionCaseLoads, RigidPlaneTakesTheRunsModelUnderADecoy) { RigidPlaneOfAllRegions(true); }

}  // namespace

// A 4 m beam element 3 m east of the centroid on a foundation beam of 10 kN/m: 40 kN and My = 120 kN·m in
// the dead cases only; an element of another region adds nothing.
TEST(RegionCaseLoads, BeamElementsAddTheirSelfWeightInTheDeadCases) {
  Fixture f({101, 109, 102, 113, 111});
  CDiliang* beam = new CDiliang;
  beam->m_dSelfWeight = 10.0;
  f.scope.M().m_aDiliang.Add(beam);
  for (int region : {0, 1}) {
    CFeaBeam* e = new CFeaBeam;
    e->m_pt = gePoint2d(3000, 0);
    e->m_dLength = 4000;
    e->m_nDiliang = 0;
    e->m_nRegion = region;
    f.scope.M().m_aFeaBeam.Add(e);
  }
  struct Case {
    int j;
    double n;
  };
  for (const Case c : {Case{0, 40}, Case{1, 40}, Case{2, 0}, Case{3, 0}, Case{4, 0}}) {
    const Sums s = Sum(f.Run(), *f.poly, c.j, 1);
    EXPECT_NEAR(s.n, c.n, 1e-9) << c.j;
    EXPECT_NEAR(s.my, c.n * 3.0, 1e-9) << c.j;
    EXPECT_NEAR(s.mx, 0.0, 1e-9) << c.j;
  }
}
