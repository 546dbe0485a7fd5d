// Shears and torsion of a region and their share to its piles, by hand.
#include <numbers>

#include <gtest/gtest.h>

#include "DecoyGlobals.h"
#include "ModelFixture.h"
#include "model/RunContext.h"
#include "session/StagedRunEntries.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "members/pile/CPile.h"
#include "model/CBaseMap.h"
#include "model/CLineLoad.h"
#include "model/CPointLoad.h"
#include "model/CZivLine.h"
#include "model/CZivPoly.h"
#include "loads/RegionLoads.h"

namespace {

struct ShearModel {
  MainModelScope scope;
  CZivPoly* poly = new CZivPoly;
  ShearModel() {
    poly->m_nIndex = 0;
    scope.M().m_aZivPoly.Add(poly);
    AddCases(scope.M(), {103, 104});
  }
  CPointLoad* Point(int j, double x, double y, double qx, double qy, double angle = 0) {
    CPointLoad* p = new CPointLoad;
    p->pt = gePoint2d(x, y);
    p->dQx = qx;
    p->dQy = qy;
    p->dAngle = angle;
    p->nRegion = 0;
    scope.M().m_aLoad[j]->m_aPointLoad2.Add(p);
    return p;
  }
};

TEST(RegionShears, PointAndLineShearsWithTorsion) {
  ShearModel f;
  f.Point(0, 0, 2000, 100, 0);                  // T = −2 m × 100 kN
  f.Point(0, 3000, 0, 10, 0, std::numbers::pi / 2);  // local x along plan y: Qy 10, T = 3 × 10
  double qx = 0, qy = 0, t = 0;
  f.poly->SumCaseShears(f.scope.M(), 0, qx, qy, t);
  EXPECT_NEAR(qx, 100, 1e-9);
  EXPECT_NEAR(qy, 10, 1e-9);
  EXPECT_NEAR(t, -200 + 30, 1e-9);

  // A 4 m line load with t2 = 10 kN/m (plan X = s·t1 + c·t2 on a line along x); edge beams of 1 m in region 0 and in
  // region 1: ratio 3 → Qx 30 at the load's midpoint.
  CBaseModel& m = f.scope.M();
  CZivLine* grid = new CZivLine;
  m.m_aZivLine.Add(grid);
  for (int region : {0, 1}) {
    CFeaBrim* b = new CFeaBrim;
    b->m_line = region == 0 ? geLine2d(gePoint2d(-2000, 1000), gePoint2d(-1000, 1000))
                            : geLine2d(gePoint2d(1000, 1000), gePoint2d(2000, 1000));
    b->m_nRegion = region;
    m.m_aFeaBrim.Add(b);
    m.m_pBaseMap->m_mapZivLineFeaBrim.Append(grid, b);
  }
  CLineLoad* l = new CLineLoad;
  l->line = geLine2d(gePoint2d(-2000, 1000), gePoint2d(2000, 1000));
  l->nLine = 0;
  l->nRegion = 0;
  l->dQy = 10;
  m.m_aLoad[1]->m_aLineLoad2.Add(l);
  f.poly->SumCaseShears(m, 1, qx, qy, t);
  EXPECT_NEAR(qx, 30, 1e-9);
  EXPECT_NEAR(qy, 0, 1e-9);
  EXPECT_NEAR(t, -30, 1e-9);  // at y = 1 m
}

// Piles of capacity 50 and 150 kN and an anchor rod share Qx = 100 kN as 25 and 75 kN.
TEST(RegionShears, PilesTakeTheirCapacityShare) {
  ShearModel f;
  CBaseModel& m = f.scope.M();
  for (double f0 : {50.0, 150.0, 999.0}) {
    CPileDef* d = new CPileDef;
    d->F0 = f0;
    d->means = f0 > 500 ? 8 : 1;
    m.m_aPileDef.Add(d);
  }
  std::vector<CPile*> piles;
  for (int i = 0; i < 3; ++i) {
    CPile* p = new CPile;
    p->m_nDef = i;
    p->m_aCaseResult.SetSize(2);
    p->m_aCaseResult.SetAt(0, new CPileResult);
    p->m_aCaseResult.SetAt(1, new CPileResult);
    m.m_aPile.Add(p);
    m.m_pBaseMap->m_mapZivPolyPile.Append(f.poly, p);
    piles.push_back(p);
  }
  m.AddCaseResults(nullptr, nullptr, 0);
  f.Point(0, 0, 0, 100, 0);
  f.Point(1, 0, 0, 0.09, 0.05);  // too small: untouched
  piles[0]->m_aCaseResult.GetAt(1)->dValue[1] = 7;
  {
    // The horizontal pile stage's entry on the run's model, the current one a decoy.
    CBaseModel& model = f.scope.M();
    const DecoyGlobals decoy;
    DistributeRegionPileForces(RunContextOf(model, nullptr, CCombKindLists(), -1, {}));
  }
  EXPECT_NEAR(piles[0]->m_aCaseResult.GetAt(0)->dValue[1], 25, 1e-9);
  EXPECT_NEAR(piles[1]->m_aCaseResult.GetAt(0)->dValue[1], 75, 1e-9);
  EXPECT_EQ(piles[2]->m_aCaseResult.GetAt(0)->dValue[1], 0.0);  // anchor rod
  EXPECT_EQ(piles[0]->m_aCaseResult.GetAt(1)->dValue[1], 7.0);
}

}  // namespace

namespace {

// Soil support of the regions' plates with "nDIJITYPE" 0 (the piles carry a pile region): a region holding
// a bearing pile takes it from its plates; one holding only an anchor rod, or nothing, keeps it (a raft's
// plate both flags). The run's model handed down, the current one a decoy.
TEST(RegionSoilFlags, PlatesOfARegionWithBearingPilesLoseTheSoil) {
  MainModelScope scope;
  CBaseModel& m = scope.M();
  m.m_pCalPara->nDIJITYPE = 0;
  m.m_pCalPara->CALMETHOD = 1;
  for (int means : {1, 8}) {
    CPileDef* d = new CPileDef;
    d->means = means;  // 8: anchor rod
    m.m_aPileDef.Add(d);
  }
  std::vector<CFeaPlate*> plates;
  for (int k = 0; k < 3; ++k) {
    CZivPoly* poly = new CZivPoly;
    poly->m_nIndex = k;
    m.m_aZivPoly.Add(poly);
    CFeaPlate* plate = new CFeaPlate;
    plate->m_nOwner = 0;
    m.m_aFeaPlate.Add(plate);
    m.m_pBaseMap->m_mapZivPolyFeaPlate.Append(poly, plate);
    plates.push_back(plate);
    if (k == 2) continue;
    CPile* pile = new CPile;
    pile->m_nDef = k;  // region 0 a bearing pile, region 1 an anchor rod
    m.m_aPile.Add(pile);
    m.m_pBaseMap->m_mapZivPolyPile.Append(poly, pile);
  }
  {
    const DecoyGlobals decoy;
    SetRegionSoilFlags(RunContextOf(m, nullptr, CCombKindLists(), -1, {}));
  }
  EXPECT_EQ(plates[0]->m_bSoilSupport, 0);
  EXPECT_EQ(plates[0]->m_bSoilSupport2, 0);
  for (int k : {1, 2}) {
    EXPECT_EQ(plates[k]->m_bSoilSupport, 1) << k;
    EXPECT_EQ(plates[k]->m_bSoilSupport2, 1) << k;
  }
}

}  // namespace
