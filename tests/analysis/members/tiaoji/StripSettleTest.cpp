// Settlement at the centre of a strip footing by layer-wise summation (GB 50007-2011 5.3.5).
#include <gtest/gtest.h>

#include "StripModel.h"
#include "model/CDijiCap.h"
#include "analysis/members/UniformSoilBlock.h"
#include "fea/CFeaPlate.h"
#include "model/CLoadComb.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "resultdb/JcSQLiteDB.h"
#include "review/CjRunScope.h"
#include "stages/CurrentRun.h"

namespace {

// One soil layer Es 10 MPa under 10 m × 10 m loaded with 100 kPa at the footing's base (b 10 m, so
// Δz 1 m): Appendix K ᾱ (l/b 1, z/b 3) gives Σs' = 4 × 100 / 10 × 15 × 0.1369 = 82.1 mm at the centre.
class StripSettle : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m;
    MakeUniformSoilBlock();
  }
  void TearDown() override {
    FreeUniformSoilBlock();
    g_pCurModel = m_saved;
  }
  CBaseModel m;
  CBaseModel* m_saved = nullptr;
  StripModel b{m};
};

// ψs = "fCJXS" unless it is 1.0; then Table 5.3.5 at Es 10: 0.7 − 0.3 × (10 − 7) / 8 = 0.5875 with
// p0 ≤ 0.75 fak, 1.0 − 0.6 × 3 / 8 = 0.775 with p0 = fak.
TEST_F(StripSettle, CentreSettlementAgainstTheAppendixKCoefficients) {
  b.Node(-5000, 0);
  b.Node(5000, 0);
  CTiaoji* t = b.Strip(b.Line(0, 1), b.Def(10000, 500), 0.0);
  t->m_dP0 = 100.0;
  const struct {
    double fcjxs, fak, psi;
  } cases[] = {{1.2, 150.0, 1.2}, {1.0, 10000.0, 0.5875}, {1.0, 100.0, 0.775}};
  for (const auto& c : cases) {
    m.m_pCalPara->fCJXS = c.fcjxs;
    t->m_pDijiCap->fk = c.fak;
    t->m_dSettle = -1.0;
    CSettleDetail d;
    const double s = t->CalcuSettle(CurrentRunContext(), d, g_pCjModel);
    EXPECT_DOUBLE_EQ(d.dDz, 1.0);
    EXPECT_EQ(d.nLayer, 15);
    EXPECT_NEAR(d.dEsEq, 10.0, 1e-9);
    EXPECT_NEAR(d.dDepth, 15.0, 1e-9);
    EXPECT_NEAR(d.dSumS, 82.1, 0.005 * 82.1);
    EXPECT_NEAR(d.dCoef, c.psi, 1e-9) << c.fcjxs << " " << c.fak;
    EXPECT_NEAR(s, c.psi * 82.1, 0.005 * c.psi * 82.1);
    EXPECT_DOUBLE_EQ(d.dSettle, s);
    EXPECT_DOUBLE_EQ(t->m_dSettle, -1.0);  // the stored settlement stays
  }
  // The caller's settlement model stays; the point made for the call is gone.
  EXPECT_NE(g_pCjModel, nullptr);
  EXPECT_EQ(g_pCjDispPoint, nullptr);
}

}  // namespace

namespace {

class StripResultDbLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = g_pCurModel;
    g_pCurModel = &m;
  }
  void TearDown() override { g_pCurModel = m_saved; }
  CBaseModel m;
  CBaseModel* m_saved = nullptr;
  StripModel b{m};
};

// The design-result database gets N, My and Qx of a case in slots 0, 2 and 3: a live line load of 30
// kN/m on the footing's line, no self weight in a live case; nothing from a slab that is not there.
TEST_F(StripResultDbLoads, CaseAndSlabLoadRoutines) {
  b.Node(0, 0);
  b.Node(6000, 0);
  const int line = b.Line(0, 1, 240);
  b.Strip(line, b.Def(2000, 500));
  b.Cases({102});
  b.LineLoad(0, line, 0, 1, 30.0);
  const CCombKindLists lists;
  const RunContext run = RunContextOf(m, nullptr, lists, -1, {});
  double nmq[5] = {9, 9, 9, 9, 9};
  CalcuTiaojiLoads(m, nullptr, 0);
  JcTiaojiCaseLoad(*m.m_aTiaoji[0], 0, nmq);
  EXPECT_NEAR(nmq[0], 30.0, 1e-9);
  EXPECT_EQ(nmq[1], 0.0);
  EXPECT_NEAR(nmq[2], 0.0, 1e-9);
  EXPECT_NEAR(nmq[3], 0.0, 1e-9);
  EXPECT_EQ(nmq[4], 0.0);
  double a = 7.0, c = 7.0;
  JcTiaojiFsbLoad(run, 0, 0, a, c);
  EXPECT_EQ(a, 7.0);
  EXPECT_EQ(c, 7.0);
}

}  // namespace
