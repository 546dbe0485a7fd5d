// Settlement of a strip footing by layer-wise summation (GB 50007-2011 5.3.5 to 5.3.8).
#include "members/diliang/CDijiCap.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"

double CTiaoji::CalcuSettleRun() {
  const CBaseModel& m = *g_pCurModel;
  const CTiaojiDef* def = m_nDef >= 0 && m_nDef < m.m_aTiaojiDef.GetSize() ? m.m_aTiaojiDef[m_nDef] : nullptr;
  const double b = def != nullptr ? def->b * 0.001 : 0.0;
  const double s = RunSettlePoint(m_pt.x * 0.001, m_pt.y * 0.001, m_dBotElevat, 1, LayerThickByWidth(b), b);
  const double fak = m_pDijiCap != nullptr ? m_pDijiCap->fk : fk;
  m_dSettle = ShallowSettleCoef(g_pCjDispPoint->m_dEsEq, m_dP0, fak) * s;
  return m_dSettle;
}
