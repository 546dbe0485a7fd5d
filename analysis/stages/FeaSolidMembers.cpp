// CFeaSolid's soil look-ups through the soil definitions, and its bearing capacity from the raft, cap or
// footing it lies in.
#include <cmath>

#include "fea/CFeaSolid.h"
#include "fea/FeaSolidInternal.h"
#include "members/dais/CDais.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"

// Answers a solid's soil stiffness, weight and bearing capacity. The soil look-ups prefer the
// definition the solid's number finds in the model's maps and fall back on the solid's own field.
// The capacity works the other way: the solid's own m_dFa and m_dFaFactor come before the values
// of its raft, cap or footing.
double CFeaSolid::GetSoilK(const CBaseModel& model) const {
  double v = 0.0;
  if (FeaSolidDefValue<CSoilKDef>(model.m_mapSoilKDef, m_nSoilKDef, [](const CSoilKDef& d) { return d.m_dKc; }, v))
    return v;
  return m_dSoilK;
}

double CFeaSolid::GetSoilKt(const CBaseModel* model) const {
  if (m_nFloatSoil == -2) return 0.0;
  if (m_nFloatSoil == -1) return m_dSoilKt;
  double v = 0.0;
  if (model != nullptr &&
      FeaSolidDefValue<CSoilKDef>(model->m_mapSoilKDef, m_nSoilKDef, [](const CSoilKDef& d) { return d.m_dKt; }, v))
    return v;
  return m_dSoilKt;
}

double CFeaSolid::GetSoilG(const CBaseModel& model) const {
  double v = 0.0;
  if (FeaSolidDefValue<CSoilGDef>(model.m_mapSoilGDef, m_nSoilGDef, [](const CSoilGDef& d) { return d.m_dWeight; }, v))
    return v;
  return m_dSoilCover;
}

double CFeaSolid::GetBearingCapacity(const CBaseModel& model, bool seismic) const {
  const CDijiCap* cap = nullptr;
  // The first member found decides: a raft with a null pDijiCap ends the search, and the capacity
  // counts as absent.
  if (const CRaft* r = GetRaft(model)) cap = r->pDijiCap;
  else if (const CDais* d = GetDais(model)) cap = d->m_pDijiCap;
  else if (const CDuji* f = GetDuji(model)) cap = f->m_pDijiCap;
  const double fa = cap != nullptr ? cap->fa : -1.0, faE = cap != nullptr ? cap->faE : -1.0;
  if (!seismic) return m_dFa > 0.0 ? m_dFa : fa;
  if (m_dFa > 0.0 && m_dFaFactor > 0.0) return m_dFaFactor * m_dFa;
  // Scales the own value by the member's seismic ratio: fa 200, faE 260 and m_dFa 180 give 234.
  // The test on fa avoids a division by zero.
  if (m_dFa > 0.0) return cap != nullptr && std::fabs(fa) > 1e-9 ? faE / fa * m_dFa : -1.0;
  if (m_dFaFactor > 0.0) return cap != nullptr ? fa * m_dFaFactor : -1.0;
  return faE;
}
