// Rigid base-pressure plane of a region: pile reactions and plate pressures checked by hand.
#include <gtest/gtest.h>

#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "members/pile/CPile.h"
#include "model/CBaseMap.h"
#include "model/CZivPoly.h"
#include "ModelFixture.h"
#include "stages/RigidPressure.h"

namespace {

constexpr int kCases = 2;

// Region centred at the origin; springs are owned by the model and mapped to the region.
struct Region {
  MainModelScope scope;
  CZivPoly* poly = nullptr;
  Region() {
    poly = new CZivPoly;
    poly->m_ptCenter = gePoint2d(0, 0);
    scope.M().m_aZivPoly.Add(poly);
  }
  CPile* Pile(double x, double y, double k, int def = -1) {
    CPile* p = new CPile;
    p->m_pt = gePoint2d(x, y);
    p->m_dKc = k;
    p->m_nDef = def;
    p->m_aCaseResult.SetSize(kCases);
    scope.M().m_aPile.Add(p);
    scope.M().m_pBaseMap->m_mapZivPolyPile.Append(poly, p);
    return p;
  }
  CFeaPlate* Plate(double x, double y, double areaMm2, double soilK) {
    CFeaPlate* p = new CFeaPlate;
    p->m_pt = gePoint2d(x, y);
    p->m_dArea = areaMm2;
    p->m_dSoilK = soilK;
    p->m_aCaseResult.SetSize(kCases);
    scope.M().m_aFeaPlate.Add(p);
    scope.M().m_pBaseMap->m_mapZivPolyFeaPlate.Append(poly, p);
    return p;
  }
  // Four piles of 1000 kN/m at (±1, ±1) m in the order (+,+), (+,−), (−,+), (−,−).
  std::vector<CPile*> Corners() {
    return {Pile(1000, 1000, 1000), Pile(1000, -1000, 1000), Pile(-1000, 1000, 1000), Pile(-1000, -1000, 1000)};
  }
  // Four 2 m × 2 m plates of 1000 kN/m³ at the same points.
  std::vector<CFeaPlate*> CornerPlates() {
    return {Plate(1000, 1000, 4e6, 1000), Plate(1000, -1000, 4e6, 1000), Plate(-1000, 1000, 4e6, 1000),
            Plate(-1000, -1000, 4e6, 1000)};
  }
  CCalPara& Para() { return *scope.M().m_pCalPara; }
};

double R(const CPile* p, int j = 0) { return p->m_aCaseResult.GetAt(j)->dValue[0]; }
double P(const CFeaPlate* p, int j = 0) { return p->m_aCaseResult.GetAt(j)->dValue[0]; }

// Piles carry all (nDIJITYPE 0): Σk = 4000 kN/m, Σk·dx² = Σk·dy² = 4000 kN·m.
TEST(RigidPressure, FourEqualPilesUnderAxialLoadAndMoments) {
  struct Case {
    double n, mx, my;
    double expect[4];  // (+,+), (+,−), (−,+), (−,−)
  };
  const Case cases[] = {
      {400, 0, 0, {100, 100, 100, 100}},
      {400, 0, 100, {125, 125, 75, 75}},     // 100/4 + 100·1/4
      {400, 100, 0, {75, 125, 75, 125}},     // Mx positive lifts the +y side
      {400, 100, 100, {100, 150, 50, 100}},
  };
  for (const Case& c : cases) {
    Region r;
    r.Para().nDIJITYPE = 0;
    const auto piles = r.Corners();
    r.Plate(0, 0, 4e6, 1000);  // plates take nothing while the piles carry all
    ZivPolyRigidBase base;
    PrepareZivPolyRigidBase(r.scope.M(), *r.poly, r.Para(), base);
    EXPECT_EQ(base.mode, 1);
    FitZivPolyRigidCase(r.scope.M(), *r.poly, base, 1, c.n, c.mx, c.my);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(R(piles[i], 1), c.expect[i], 1e-9) << c.n << ' ' << c.mx << ' ' << c.my;
    EXPECT_EQ(piles[0]->m_aCaseResult.GetAt(0), nullptr);  // other case untouched
  }
}

TEST(RigidPressure, PileSumAboveElevenTenthsOfNGoesEvenlyToNonAnchorPiles) {
  Region r;
  CPileDef* rod = new CPileDef;
  rod->means = 8;
  r.scope.M().m_aPileDef.Add(rod);
  const auto piles = r.Corners();
  CPile* anchor = r.Pile(2000, 0, 1000, 0);
  // A plane of uniform settlement 0.4 m: each spring 400 kN, 2000 in all > 1.1·400.
  const double soft[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1000};
  r.poly->FitPilePlane(r.scope.M(), 0, 400, 0, 0, soft);
  for (CPile* p : piles) EXPECT_NEAR(R(p), 100.0, 1e-9);  // 400 / 4 non-anchor piles
  EXPECT_NEAR(R(anchor), 400.0, 1e-9);                      // anchor rod keeps its plane value
  // Exactly 1.1·N keeps the plane: uniform settlement 0.088 m → 5·88 = 440.
  const double exact[9] = {1, 0, 0, 0, 1, 0, 0, 0, 400 / 0.088};
  r.poly->FitPilePlane(r.scope.M(), 1, 400, 0, 0, exact);
  EXPECT_NEAR(R(piles[0], 1), 88.0, 1e-9);
  EXPECT_NEAR(R(anchor, 1), 88.0, 1e-9);
}

// nDIJITYPE 1, nFHBL_TYPE 0, fFHBL 0.2: plates 80 kN and 20 kN·m, piles 320 kN and 80 kN·m.
// Plates: Σk·A = 16000 kN/m → w = 0.005 ± 0.00125 m, p = 6.25 / 3.75 kPa; piles: 100 / 60 kN.
TEST(RigidPressure, FixedShareGivesSoilTwentyAndPilesEightyPercent) {
  Region r;
  r.Para().nDIJITYPE = 1;
  r.Para().nFHBL_TYPE = 0;
  r.Para().fFHBL = 0.2f;
  const auto piles = r.Corners();
  const auto plates = r.CornerPlates();
  ZivPolyRigidBase base;
  PrepareZivPolyRigidBase(r.scope.M(), *r.poly, r.Para(), base);
  EXPECT_EQ(base.mode, 2);
  FitZivPolyRigidCase(r.scope.M(), *r.poly, base, 0, 400, 0, 100);
  const double g = 0.2f;  // the parameter is single precision
  EXPECT_NEAR(P(plates[0]), 1000 * (g * 400 / 16000 + g * 100 / 16000), 1e-9);
  EXPECT_NEAR(P(plates[0]), 6.25, 1e-6);
  EXPECT_NEAR(P(plates[3]), 3.75, 1e-6);
  EXPECT_NEAR(R(piles[0]), 100.0, 1e-5);
  EXPECT_NEAR(R(piles[2]), 60.0, 1e-5);
  double soil = 0, pile = 0;
  for (auto* p : plates) soil += P(p) * 4.0;
  for (auto* p : piles) pile += R(p);
  EXPECT_NEAR(soil / 400, 0.2, 1e-7);
  EXPECT_NEAR(pile / 400, 0.8, 1e-7);
}

// nFHBL_TYPE 1: one plane over Σk = 4000 + 16000, Σk·dx² = 20000 → w = 0.02 ± 0.005 m.
TEST(RigidPressure, CommonPlaneSharesByStiffnessAndPlatesAloneWithoutPiles) {
  {
    Region r;
    r.Para().nDIJITYPE = 1;
    r.Para().nFHBL_TYPE = 1;
    const auto piles = r.Corners();
    const auto plates = r.CornerPlates();
    ZivPolyRigidBase base;
    PrepareZivPolyRigidBase(r.scope.M(), *r.poly, r.Para(), base);
    EXPECT_EQ(base.mode, 3);
    FitZivPolyRigidCase(r.scope.M(), *r.poly, base, 0, 400, 0, 100);
    EXPECT_NEAR(R(piles[0]), 25.0, 1e-9);
    EXPECT_NEAR(R(piles[3]), 15.0, 1e-9);
    EXPECT_NEAR(P(plates[1]), 25.0, 1e-9);
    EXPECT_NEAR(P(plates[2]), 15.0, 1e-9);
  }
  {
    Region r;  // no piles: plates carry all whatever the parameters say
    r.Para().nDIJITYPE = 1;
    const auto plates = r.CornerPlates();
    ZivPolyRigidBase base;
    PrepareZivPolyRigidBase(r.scope.M(), *r.poly, r.Para(), base);
    EXPECT_EQ(base.mode, 0);
    FitZivPolyRigidCase(r.scope.M(), *r.poly, base, 0, 400, 100, 0);
    EXPECT_NEAR(P(plates[0]), 1000 * (400.0 / 16000 - 100.0 / 16000), 1e-9);  // +y side: 18.75 kPa
    EXPECT_NEAR(P(plates[1]), 31.25, 1e-9);
  }
}

TEST(RigidPressure, CaseOutsideTheResultListRaisesAndEmptyRegionDoesNothing) {
  const double unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  {
    Region r;
    r.Corners();
    r.CornerPlates();
    ExpectInvalidArg([&] { r.poly->FitPilePlane(r.scope.M(), kCases, 400, 0, 0, unit); });
    ExpectInvalidArg([&] { r.poly->FitPlatePlane(r.scope.M(), -1, 400, 0, 0, unit); });
  }
  Region empty;  // no piles, no plates: nothing, no crash
  empty.poly->FitPilePlane(empty.scope.M(), 0, 400, 0, 0, unit);
  empty.poly->FitPlatePlane(empty.scope.M(), 0, 400, 0, 0, unit);
  empty.poly->FitPilePlatePlane(empty.scope.M(), 0, 400, 0, 0, unit);
}

}  // namespace
