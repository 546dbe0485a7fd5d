// Rigid-body solution of foundation-beam groups.
#include <cmath>

#include "DiliangFixture.h"
#include "fea/CFeaResults.h"
#include "model/CCalPara.h"
#include "members/diliang/DiliangRigid.h"
#include "members/diliang/DiliangSteps.h"
#include "members/pile/CPile.h"
#include "model/CLoad.h"
#include "model/CPointLoad.h"

namespace {

// Solves small foundation-beam groups as rigid bodies and checks the results against hand
// equilibrium. Each test builds the beams, adds any piles, forms the groups, creates the case,
// places one load and then solves. SoilForce and PileForce sum the case 0 results over the whole
// model.
class DiliangRigid : public DiliangModel {
 protected:
  // An L of two 6 m beams (1 m wide elements on 20000 kN/m³), grouped, with a live case.
  void BuildL(bool second = true) {
    Def(1000, 800);
    const int n0 = Node(0, 0), n1 = Node(6000, 0);
    Beam(n0, n1, Axis(), 0, 3);
    if (second) Beam(n1, Node(6000, 6000), Axis(), 0, 3);
    // Runs after both Beam calls because it reaches only elements already in the model; the comma
    // keeps both assignments inside the loop.
    for (CFeaBeam* e : M().m_aFeaBeam) e->m_dSoilK = 20000.0, e->m_bSoil = 1;
  }
  void Pile(double x, double y, double k) {
    // All piles share definition 0, which the first call creates.
    if (M().m_aPileDef.GetSize() == 0) M().m_aPileDef.Add(new CPileDef());
    auto* p = new CPile();
    p->m_pt = gePoint2d(x, y);
    p->m_nDef = 0;
    p->m_dKc = k;
    M().m_aPile.Add(p);
    // The first beam lists every pile by its index in the model, even one standing on the second
    // beam, so BuildL must run first.
    M().m_aDiliang[0]->m_aPile.Add(static_cast<int>(M().m_aPile.GetSize() - 1));
  }
  // Needs case 0 to exist, so the tests call Cases first. Coordinates are in mm.
  void Load(double x, double y, double n) {
    auto* p = new CPointLoad();
    p->pt = gePoint2d(x, y);
    p->dN = n;
    p->nRegion = ~0;
    M().m_aLoad[0]->m_aPointLoad2.Add(p);
  }
  // The factor 1e-6 turns mm² into m²: 6000 × 1000 gives 6 per beam, 12 for the L.
  double Area() {
    double a = 0.0;
    for (const CFeaBeam* e : M().m_aFeaBeam) a += e->m_dLength * e->m_dWidth * 1e-6;
    return a;
  }
  double SoilForce() {
    double f = 0.0;
    for (const CFeaBeam* e : M().m_aFeaBeam) f += e->m_aCaseResult[0]->dValue[0][4] * e->m_dLength * e->m_dWidth * 1e-6;
    return f;
  }
  double PileForce() {
    double f = 0.0;
    for (const CPile* p : M().m_aPile) f += p->m_aCaseResult[0]->dValue[0];
    return f;
  }
};

TEST_F(DiliangRigid, CentricLoadOnSoilGivesUniformPressure) {
  BuildL();
  BuildDiliangGroups(M());
  Cases({102});
  const CDiliangGroup& g = *M().m_aDiliangGroup[0];
  // The centre is known only once the groups are built; a load there has no eccentricity, hence no
  // tilt.
  Load(g.m_ptCenter.x, g.m_ptCenter.y, 1200.0);
  SolveAllDiliangGroups(M());
  // N / Σ(L·B) = 1200 / 12 m² = 100 kPa on every element and on every section of both beams.
  for (const CFeaBeam* e : M().m_aFeaBeam) EXPECT_NEAR(e->m_aCaseResult[0]->dValue[0][0], 1200.0 / Area(), 1e-6);
  for (const CDiliang* d : M().m_aDiliang)
    for (int j = 0; j < 9; ++j) EXPECT_NEAR(d->m_aCaseResult[0]->m_dP[j], 100.0, 1e-6) << j;
}

TEST_F(DiliangRigid, SharesBetweenSoilAndPilesByTheSoilShare) {
  BuildL();
  Pile(0, 0, 1e5);
  Pile(6000, 0, 1e5);
  Pile(6000, 6000, 1e5);
  BuildDiliangGroups(M());
  Cases({102});
  CCalPara& p = *M().m_pCalPara;
  p.nDIJITYPE = 1;
  p.nFHBL_TYPE = 0;
  p.fFHBL = 0.3f;
  const CDiliangGroup& g = *M().m_aDiliangGroup[0];
  // The eccentricity shifts load between springs but leaves the sums at 300 and 700.
  Load(g.m_ptCenter.x + 500.0, g.m_ptCenter.y - 300.0, 1000.0);
  SolveAllDiliangGroups(M());
  EXPECT_NEAR(SoilForce(), 0.3 * 1000.0, 1e-3);
  EXPECT_NEAR(PileForce(), 0.7 * 1000.0, 1e-3);
}

TEST_F(DiliangRigid, SingularMatrixSolvesTheVerticalEquationAlone) {
  // One pile: no rotational stiffness. The pile takes N; nothing is NaN.
  BuildL();
  Pile(3000, 0, 2e5);
  BuildDiliangGroups(M());
  Cases({102});
  // The load lies 100 mm off the pile, a moment of 800 × 0.1 = 80 that one spring cannot resist.
  Load(3000.0, 100.0, 800.0);
  SolveAllDiliangGroups(M());
  // A NaN would fail this comparison too.
  EXPECT_NEAR(PileForce(), 800.0, 1e-6);
}

TEST_F(DiliangRigid, SpringsOnOneLineSpreadTheLoadEvenly) {
  // A single straight beam on soil: no stiffness about its axis; the vertical equation alone.
  BuildL(false);
  BuildDiliangGroups(M());
  Cases({102});
  Load(3000.0, 0.0, 600.0);
  SolveAllDiliangGroups(M());
  for (const CFeaBeam* e : M().m_aFeaBeam) {
    EXPECT_TRUE(std::isfinite(e->m_aCaseResult[0]->dValue[0][0]));
    // Area covers the single beam here, so 600 / 6 = 100.
    EXPECT_NEAR(e->m_aCaseResult[0]->dValue[0][0], 600.0 / Area(), 1e-6);
  }
}

}  // namespace
