// Section data of footing definitions.
#include <gtest/gtest.h>

#include "analysis/model/ModelFixture.h"
#include "members/duji/CDujiDef.h"

namespace {

CDujiDef TwoSteps(int kind, double h0Step) {
  CDujiDef d;
  d.m_nID = 3;
  d.m_nKind = kind;
  d.m_nSteps = 2;
  d.m_dS[0] = d.m_dB[0] = 2400, d.m_dH[0] = h0Step;
  d.m_dS[1] = d.m_dB[1] = 600, d.m_dH[1] = 300;
  return d;
}

TEST(DujiDefGeometry, SectionAreasAndEffectiveDepths) {
  MainModelScope s;
  s.M().m_pCalPara->nBHC[0] = 40;  // bars 50 mm above the base
  const CDujiDef pyramid = TwoSteps(0, 400), stepped = TwoSteps(2, 400);
  EXPECT_EQ(pyramid.Step2IsConical(), 1);
  EXPECT_EQ(stepped.Step2IsConical(), 0);
  const struct {
    const CDujiDef* def;
    int i;
    double A, h0;
  } rows[] = {
      {&pyramid, 1, 2400.0 * 400, 350},
      // The frustum's cross-section is a trapezoid of 2400 and 600 over 300.
      {&pyramid, 2, 2400.0 * 400 + (2400.0 + 600) * 300 / 2, 650},
      {&stepped, 2, 2400.0 * 400 + 600.0 * 300, 650},
  };
  for (const auto& r : rows) {
    double A, bEq, h0;
    EXPECT_NEAR(r.def->CalcuSecMxPara(s.M(), r.i, A, bEq, h0), (r.A - 50 * 2400) / r.h0, 1e-9);
    EXPECT_NEAR(A, r.A, 1e-9);
    EXPECT_NEAR(h0, r.h0, 1e-9);
    r.def->CalcuSecMyPara(s.M(), r.i, A, bEq, h0);
    EXPECT_NEAR(A, r.A, 1e-9);  // square steps: the same across y
    double A0;
    EXPECT_NEAR(r.def->CalcuShearSecMxPara(s.M(), r.i, A0, bEq, h0), r.h0, 1e-9);
    EXPECT_NEAR(A0, r.A - 50 * 2400, 1e-9);
    EXPECT_NEAR(bEq, A0 / r.h0, 1e-9);
  }
  double A, bEq, h0;
  EXPECT_EQ(pyramid.CalcuSecMxPara(s.M(), 3, A, bEq, h0), -1.0);  // no third step
}

TEST(DujiDefGeometry, SectionWithoutEffectiveDepthIsInvalid) {
  MainModelScope s;  // cover 50: bars 60 mm above the base
  const CDujiDef thin = TwoSteps(2, 60);
  double A = 0, bEq = 0, h0 = 0;
  EXPECT_EQ(thin.CalcuSecMxPara(s.M(), 1, A, bEq, h0), -1.0);
  EXPECT_EQ(A, -1.0);
  EXPECT_EQ(bEq, -1.0);
  EXPECT_EQ(h0, -1.0);
  EXPECT_EQ(thin.CalcuShearSecMyPara(s.M(), 1, A, bEq, h0), -1.0);
  // The upper section of the same definition stands 300 mm higher and is valid.
  EXPECT_NEAR(thin.CalcuSecMxPara(s.M(), 2, A, bEq, h0), (2400.0 * 60 + 600.0 * 300 - 60 * 2400) / 300, 1e-9);
  EXPECT_NEAR(h0, 300.0, 1e-9);
}

}  // namespace
