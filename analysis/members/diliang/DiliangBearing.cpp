// Subsoil bearing capacity of foundation beams.
#include <algorithm>

#include "codes/BearingCapacity.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangSteps.h"
#include "model/CBaseModel.h"

// Sets the bearing capacities fa and faE of beams from fk, directly for code types 1 and 2 and
// through CalcuByMethod otherwise. The model-wide pass copies the shared parameters into a beam
// before calculating, because the calculation reads them from there.
void CDiliang::CalcuDijiCap(const CBaseModel& model) {
  const CCalPara& p = *model.m_pCalPara;
  CDijiCap& cap = *m_pDijiCap;
  switch (model.m_nCodeType) {
    case 2:
      cap.fa = cap.fk;
      cap.faE = p.UsSoilCapModify * cap.fk;
      return;
    case 1:
      cap.fa = cap.faE = cap.fk;
      return;
    default:
      break;
  }
  const CDiliangDef& def = GetDef(model);
  // The wider width governs: 600 and 1200 give b = 1.2.
  const double b = std::max(def.m_nB, def.m_nBf) * 0.001, L = m_line.Length() * 0.001, d = cap.dd;
  cap.CalcuByMethod(p, b, L, d, 1);
}

void ApplyDiliangDijiCapPara(CBaseModel& model) {
  CBaseModel* m = &model;
  if (m->m_pCalPara == nullptr) return;
  const CCalPara& p = *m->m_pCalPara;
  for (CDiliang* d : m->m_aDiliang) {
    if (d == nullptr) continue;
    // With option 0 the beam keeps its own inputs but is still recalculated.
    if (p.bSoilCapOption != 0) {
      d->m_pDijiCap->fk = p.fk;
      d->m_pDijiCap->amb = p.amb;
      d->m_pDijiCap->amd = p.amd;
      d->m_pDijiCap->dd = p.fk_dd;
    }
    d->CalcuDijiCap(model);
  }
}
