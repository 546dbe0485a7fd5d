// Settlement of a pile cap: layer-wise summation under the cap with the empirical coefficient from Es'
// and the pile-group coefficient (JGJ 94-2008 5.5.6 to 5.5.11; GB 50007-2011 Appendix R).
#include <cmath>

#include "codes/AlgCode_5_5_9.h"
#include "codes/SettlementCoefficients.h"
#include "members/dais/CDais.h"
#include "members/pile/CPile.h"
#include "members/pile/CjModel.h"
#include "model/CurCalPara.h"
#include "members/pile/MemberSettle.h"
#include "model/CBaseModel.h"

namespace {
// Width b (m): the shortest edge of the definition's first step (a round cap its diameter), else of
// the outline.
double CapWidth(const CDais& cap) {
  if (const CDaisDef* def = cap.m_pDef) {
    if (def->ns == 0 && def->m_dD > 0.0) return def->m_dD * 0.001;
    if (def->m_aStep[0].NumVerts() > 1) return ShortestEdge(def->m_aStep[0]) * 0.001;
  }
  double lc = 0.0, bc = 0.0;
  OutlineSides(cap.m_poly, cap.m_dAng, lc, bc);
  return bc * 0.001;
}
}  // namespace

double CDais::GetLayerThick() const { return LayerThickByWidth(CapWidth(*this)); }

double CDais::CalcuSettleRun() {
  const CCalPara& para = CurCalPara();
  const bool appendixR = para.iEqualActionMethod == 1;
  const double s = RunSettlePoint(m_pt.x * 0.001, m_pt.y * 0.001, m_dBotElevat, appendixR ? 1 : 0, GetLayerThick(),
                                  CapWidth(*this));
  const double es = g_pCjDispPoint->m_dEsEq;
  double psi = para.fCJXS;
  if (std::fabs(psi - 1.0) < 1e-6) psi = appendixR ? CalcuPsiP_Alt(es) : CalcuPsiP_JGJ94(es);
  double psiE = 1.0;
  if (!appendixR) {
    const CBaseModel& m = *g_pCurModel;
    int n = 0;
    double d = 0.0, l = 0.0;
    for (INT_PTR i = 0; i < m_aPile.GetSize(); ++i) {
      const CPile* p = m.m_aPile.GetAt(m_aPile[i]);
      if (p == nullptr || p->GetDefPtr()->means == 8) continue;
      ++n;
      d += p->GetEqualD();
      l += p->m_dLength;
    }
    if (n > 0) {
      double lc = 0.0, bc = 0.0;
      OutlineSides(m_poly, m_dAng, lc, bc);
      psiE = PileGroupPsiE(g_pCode559, n, m_poly.Area(), d / n, l / n, lc, bc);
    }
  }
  m_dSettle = psi * psiE * s;
  return m_dSettle;
}
