// Subsoil bearing capacity of foundation beams.
#include <algorithm>

#include "codes/BearingCapacity.h"
#include "io/CCalPara.h"
#include "members/diliang/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangSteps.h"
#include "model/CBaseModel.h"

void CDiliang::CalcuDijiCap() {
  const CBaseModel& m = *g_pCurModel;
  const CCalPara& p = *m.m_pCalPara;
  CDijiCap& cap = *m_pDijiCap;
  switch (m.m_nCodeType) {
    case 2:
      cap.fa = cap.fk;
      cap.faE = cap.fk * 1.33;
      return;
    case 1:
      cap.fa = cap.faE = cap.fk;
      return;
    default:
      break;
  }
  const CDiliangDef& def = GetDef();
  const double b = std::max(def.m_nB, def.m_nBf) * 0.001, L = m_line.Length() * 0.001, d = cap.dd;
  switch (p.istander) {
    case 0:
    case 5:
      // GB 50007-2011 5.2.4 and GB 50011-2010 4.2.3.
      CalcuFa_GB50007(&cap.fa, cap.fk, p.gama, p.gama0, cap.amb, cap.amd, b, d);
      CalcuFaE_GB50011(&cap.faE, cap.fa, cap.fk);
      break;
    case 1: {
      // GB 50007-2011 5.2.5 with ck, φk in the two coefficients; at least 3 m wide under the "gamare" switch.
      CalcuFaByShearIndex_GB50007(&cap.fa, cap.amb, cap.amd, p.gama, p.gama0, b, d, p.gamare == 1.0 ? 1 : 0);
      CalcuFaE_GB50011(&cap.faE, cap.fa, cap.fk);
      break;
    }
    case 2:
      cap.fa = cap.fk;
      cap.faE = p.gamare != 0.0 ? cap.fk / p.gamare : cap.fk;
      break;
    case 3: {
      double fu = 0.0;
      CalcuUltimateBearing_Hansen(&fu, cap.amb, cap.amd, p.gama, p.gama0, b, L, d, 1);
      cap.fa = fu;
      cap.faE = p.gamare != 0.0 ? fu / p.gamare : fu;
      break;
    }
    case 4:
      CalcuFa_D15(&cap.fa, cap.fk, p.gama, p.gama0, cap.amb, cap.amd, b, d);
      CalcuFaE_GB50011(&cap.faE, cap.fa, cap.fk);
      break;
    default:
      break;
  }
}

void ApplyDiliangDijiCapPara() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_pCalPara == nullptr) return;
  const CCalPara& p = *m->m_pCalPara;
  for (CDiliang* d : m->m_aDiliang) {
    if (d == nullptr) continue;
    if (p.bSoilCapOption != 0) {
      d->m_pDijiCap->fk = p.fk;
      d->m_pDijiCap->amb = p.amb;
      d->m_pDijiCap->amd = p.amd;
      d->m_pDijiCap->dd = p.fk_dd;
    }
    d->CalcuDijiCap();
  }
}
