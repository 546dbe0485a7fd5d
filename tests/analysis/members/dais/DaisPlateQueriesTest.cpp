// Plate shears and soil-cover pressure asked of a pile cap.
#include <gtest/gtest.h>

#include <iterator>
#include <numbers>

#include "analysis/fea/FeaPlateFixture.h"
#include "fea/PlateMomentTables.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/DujiFsb.h"
#include "members/pile/CPile.h"

namespace {

class DaisPlateQueries : public FeaPlateFixture {
 protected:
  // A cap over one 1000 mm plate whose nodes carry Qx 30, Qy −40 kN/m in load case 0 and one
  // combination 1.0 × case 0.
  CDais& Cap() {
    AddCases(M(), {101});
    AddComb(M(), 1, {1.0});
    P().m_nAverage_JDWJ = 2;  // plain means of the nodes
    CFeaPlate* p = AddSquarePlate(1000);
    SetNodeCase(*p, 0, {.qx = 30, .qy = -40});
    CDais* c = new CDais();
    c->m_nIndex = static_cast<int>(M().m_aDais.Add(c));
    c->m_aPlate.Add(p->m_nIndex);
    return *c;
  }
};

TEST_F(DaisPlateQueries, LargestShearsInTheCapAxesLeavePlatesUnderPiles) {
  CDais& c = Cap();
  struct Case {
    double angle, va, vb;
  };
  // V1 = Qx cos θ + Qy sin θ, V2 = Qy cos θ − Qx sin θ, as magnitudes.
  const Case cases[] = {{0.0, 30.0, 40.0}, {std::numbers::pi / 2, 40.0, 30.0}};
  for (const Case& k : cases) {
    c.m_dAng = k.angle;
    double va = -1, vb = -1;
    c.GetFeaPlateMaxShear(M(), &va, &vb, 0);
    EXPECT_NEAR(va, k.va, 1e-9) << k.angle;
    EXPECT_NEAR(vb, k.vb, 1e-9) << k.angle;
  }
  // A round pile of 2000 at the plate centre: footprint radius 800 > 707 covers every node.
  CPileDef* def = new CPileDef();
  def->B = def->d = 2000;
  def->means = 2;  // round
  M().m_aPileDef.Add(def);
  CPile* pile = new CPile();
  pile->m_nIndex = static_cast<int>(M().m_aPile.Add(pile));
  pile->m_nDef = 0;
  pile->m_pt = gePoint2d(500, 500);
  c.m_aPile.Add(pile->m_nIndex);
  double va = -1, vb = -1;
  c.GetFeaPlateMaxShear(M(), &va, &vb, 0);
  EXPECT_EQ(va, 0.0);
  EXPECT_EQ(vb, 0.0);
  // A pile of 1500 (radius 600) leaves the corners out: the plate counts again.
  def->B = def->d = 1500;
  c.GetFeaPlateMaxShear(M(), &va, &vb, 0);
  EXPECT_NEAR(va, 40.0, 1e-9);
}

TEST_F(DaisPlateQueries, SoilCoverPressureFromItsDefinitionElseItsOwn) {
  CDais c;
  c.m_dSoilG = 18.0;
  EXPECT_EQ(c.GetSoilPress(M()), 18.0);
  CSoilGDef* d = new CSoilGDef();
  d->m_nId = 3;
  d->m_dWeight = 36.0;
  M().m_mapSoilGDef.SetAt(3, d);
  c.m_nSoilGDef = 3;
  EXPECT_EQ(c.GetSoilPress(M()), 36.0);
  c.m_nSoilGDef = 4;  // no such definition
  EXPECT_EQ(c.GetSoilPress(M()), 18.0);
}

// Moment about the face line of a shear section: piles at x = −1000 (100 kN), 0 (50 kN), 1000 (200 kN); the
// face x = 500 upwards has the pile at 1000 on its right, 500 mm away: 0.5 m × 200 kN.
TEST(DaisSectionForces, MomentAboutTheFaceLine) {
  DaisPileRec piles[3];
  const double xs[3] = {-1000, 0, 1000}, rs[3] = {100, 50, 200};
  for (int i = 0; i < 3; ++i) {
    piles[i].lx = xs[i];
    piles[i].R = rs[i];
    piles[i].pile = i;
  }
  DaisShearSect s;
  s.side = -1;
  s.line = geLine2d({0, -1000}, {0, 1000});
  s.face = geLine2d({500, -1000}, {500, 1000});
  EXPECT_NEAR(CalcuDaisSecMomentEx({piles, 3}, s), 100.0, 1e-9);
  s.side = 1;  // left of the face: 1.5 m × 100 kN and 0.5 m × 50 kN
  EXPECT_NEAR(CalcuDaisSecMomentEx({piles, 3}, s), 175.0, 1e-9);
  // The force over a pile's compression area is its reaction, never below 0; no such pile gives 0.
  DaisCompressArea a;
  struct Case {
    int id;
    double n;
  };
  piles[1].R = -20;
  const Case cases[] = {{20002, 200.0}, {20001, 0.0}, {20007, 0.0}, {-1, 0.0}};
  for (const Case& c : cases) {
    a.id = c.id;
    EXPECT_EQ(GetBearingMemberForce(*g_pMainModel, {piles, 3}, a, 0), c.n) << c.id;
  }
}

TEST_F(DaisPlateQueries, PlateMomentsAndShearsAtSections) {
  CDais& c = Cap();
  CFeaPlate* second = AddSquarePlate(1000);
  SetNodeCase(*M().m_aFeaPlate[0], 0, {.mx = 100, .my = -40, .qx = 30, .qy = -40});
  SetNodeCase(*second, 0, {.mx = 150, .my = -10, .qx = 30, .qy = -40});
  c.m_aPlate.Add(second->m_nIndex);
  DaisBendSect s;
  s.kind = 2;
  struct Case {
    int face;
    double m;
  };
  // Largest bottom moments (never below 0), smallest top moments (never above 0).
  const Case cases[] = {{0, 150.0}, {1, 0.0}, {2, 0.0}, {3, -40.0}};
  for (const Case& k : cases) {
    s.side = k.face;
    EXPECT_NEAR(CalcuDaisFeaSecMoment(M(), c, 0, s, 0), k.m, 1e-9) << k.face;
  }
  s.side = 0;
  s.plate = 0;
  EXPECT_NEAR(CalcuDaisFeaSecMoment(M(), c, 0, s, 1), 100.0, 1e-9);
  EXPECT_NEAR(CalcuDaisFeaSecMoment(M(), c, 0, s, 0), 150.0, 1e-9);
  // Plates cut by a line in the cap axes (reference point at the origin, angle 0).
  CIntArray cut;
  GetPlatesCutByLine(M(), c, geLine2d({500, -100}, {500, 2000}), cut);
  EXPECT_EQ(cut.GetSize(), 2);
  GetPlatesCutByLine(M(), c, geLine2d({1000, -100}, {1000, 2000}), cut);  // along an edge
  EXPECT_EQ(cut.GetSize(), 0);
  GetPlatesCutByLine(M(), c, geLine2d({500, 2000}, {500, 3000}), cut);  // beyond the plates
  EXPECT_EQ(cut.GetSize(), 0);
  DaisShearSect q;
  q.line = geLine2d({500, -100}, {500, 2000});
  double v1 = -1, v2 = -1;
  CalcuDaisFeaSecShear(M(), c, 0, q, v1, v2);
  EXPECT_NEAR(v1, 30.0, 1e-9);
  EXPECT_NEAR(v2, -40.0, 1e-9);
  q.line = geLine2d({500, 2000}, {500, 3000});
  CalcuDaisFeaSecShear(M(), c, 0, q, v1, v2);
  EXPECT_EQ(v1, 0.0);
  EXPECT_EQ(v2, 0.0);
  // A footing over the same plates reads their moments alike; a plate missing from the model is
  // refused for both members rather than passed over.
  CDuji footing;
  footing.m_aPlate.Add(0);
  footing.m_aPlate.Add(second->m_nIndex);
  DujiBendSect fs;
  fs.nSide = 3;
  EXPECT_NEAR(CalcuSectMomentByPlates(M(), footing, 0, fs, 0), -40.0, 1e-9);
  footing.m_aPlate.Add(99);
  c.m_aPlate.Add(99);
  s.side = 3;
  EXPECT_THROW(CalcuSectMomentByPlates(M(), footing, 0, fs, 0), CInvalidArgException*);
  EXPECT_THROW(CalcuDaisFeaSecMoment(M(), c, 0, s, 0), CInvalidArgException*);
}

// While a pass keeps the plates' moments, each combination and the cap's angle read their own: 2.0 ×
// case 0 doubles the moments of the test above, and at 90° the plates' x and y moments trade places.
TEST_F(DaisPlateQueries, KeptPlateMomentsFollowTheCombinationAndTheAngle) {
  CDais& c = Cap();
  AddComb(M(), 1, {2.0});
  CFeaPlate* second = AddSquarePlate(1000);
  SetNodeCase(*M().m_aFeaPlate[0], 0, {.mx = 100, .my = -40});
  SetNodeCase(*second, 0, {.mx = 150, .my = -10});
  c.m_aPlate.Add(second->m_nIndex);
  DaisBendSect s;
  s.kind = 2;
  struct Case {
    int comb;
    double angle;
    int face, usePlate;
    double m;
  };
  const double right = std::numbers::pi / 2;
  const Case cases[] = {{0, 0, 0, 0, 150}, {0, 0, 3, 0, -40},   {1, 0, 0, 0, 300},     {1, 0, 3, 0, -80},
                        {1, 0, 0, 1, 200}, {0, 0, 0, 1, 100},   {0, right, 0, 0, 0},   {0, right, 1, 0, 150},
                        {1, right, 1, 1, 200}, {1, right, 2, 0, -80}};
  double fresh[std::size(cases)] = {};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& k = cases[i];
    c.m_dAng = k.angle;
    s.side = k.face;
    s.plate = k.usePlate != 0 ? 0 : -1;
    fresh[i] = CalcuDaisFeaSecMoment(M(), c, k.comb, s, k.usePlate);
    EXPECT_NEAR(fresh[i], k.m, 1e-9) << i;
  }
  const DaisKeptPlateMoments keep(M());
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const Case& k = cases[i];
      c.m_dAng = k.angle;
      s.side = k.face;
      s.plate = k.usePlate != 0 ? 0 : -1;
      EXPECT_EQ(CalcuDaisFeaSecMoment(M(), c, k.comb, s, k.usePlate), fresh[i]) << round << " " << i;
    }
  // A plate joining the cap's list meanwhile is read, and a missing one still refused.
  c.m_dAng = 0;
  CFeaPlate* third = AddSquarePlate(1000);
  SetNodeCase(*third, 0, {.mx = 180, .my = -10});
  c.m_aPlate.Add(third->m_nIndex);
  s.side = 0;
  EXPECT_NEAR(CalcuDaisFeaSecMoment(M(), c, 1, s, 0), 360.0, 1e-9);
  c.m_aPlate.Add(99);
  EXPECT_THROW(CalcuDaisFeaSecMoment(M(), c, 1, s, 0), CInvalidArgException*);
}

// The cap reads its plates turned to its own axes, the plate design at the plate's angle: with both keeping
// moments, neither may take the other's. Mx 100, My 60 at 0 give m1 = 100; turned by π/2, m1 = My = 60.
TEST_F(DaisPlateQueries, CapAndPlateDesignKeepTheirOwnAngles) {
  CDais& c = Cap();
  CFeaPlate& p = *M().m_aFeaPlate[0];
  SetNodeCase(p, 0, {.mx = 100, .my = 60});
  c.m_dAng = std::numbers::pi / 2;
  DaisBendSect s;
  s.kind = 2;
  s.side = 0;
  const int combs[] = {0};
  const auto capMoment = [&] { return CalcuDaisFeaSecMoment(M(), c, 0, s, 0); };
  const auto plateMoment = [&] {
    double m = 0;
    int comb = -1;
    p.GetDesignMoment(FeaModels{&M(), nullptr}, m, comb, 1, combs, 1);
    return m;
  };
  for (const bool capFirst : {true, false}) {
    const PlateDesignMoments kept(M());
    const DaisKeptPlateMoments capKept(M());
    const double first = capFirst ? capMoment() : plateMoment();
    const double second = capFirst ? plateMoment() : capMoment();
    EXPECT_NEAR(capFirst ? first : second, 60.0, 1e-9) << capFirst;
    EXPECT_NEAR(capFirst ? second : first, 100.0, 1e-9) << capFirst;
  }
}

}  // namespace
