// Settlement of an isolated footing by layer-wise summation (GB 50007-2011 5.3.5 to 5.3.8).
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "model/CCalPara.h"

// Passes lengths scaled by 0.001 to RunSettlePoint, multiplies its result by the
// shallow-settlement coefficient and keeps the product in m_dSettle; m_dP0 must be set beforehand.
double CDuji::CalcuSettleRun(const SettlePointRun& run) {
  double lc = 0.0, bc = 0.0;
  OutlineSides(m_poly, m_dAng, lc, bc);
  const double b = bc * 0.001;
  const double s = RunSettlePoint(run, m_pt.x * 0.001, m_pt.y * 0.001, m_dBotElev, 1, LayerThickByWidth(run.para, b), b);
  // Without m_pDijiCap the coefficient is evaluated with a strength of zero.
  const double fak = m_pDijiCap != nullptr ? m_pDijiCap->fk : 0.0;
  m_dSettle = ShallowSettleCoef(run.para, run.point.m_dEsEq, m_dP0, fak) * s;
  return m_dSettle;
}
