// CFeaPlate's soil look-ups through the soil definitions, and its queries over the rafts, caps, footings and
// columns it lies at (bearing values and the pier minimum steel among them).
#include <cmath>

#include "fea/CFeaPlate.h"
#include "fea/FeaPlateInternal.h"
#include "members/dais/CDais.h"
#include "model/CDijiCap.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CSlabGroup.h"

// Answers questions about one plate element by asking its possible sources in a fixed order. Soil
// values come from a soil definition, then from the slab group if its flag for that value is set,
// then from the plate's own field. Bearing values turn this round: the plate's own value first,
// then the group, then the record of the raft, cap or footing it belongs to. The remaining queries
// test which of these members the plate lies in.
double CFeaPlate::GetSoilG(const CBaseModel& model) const {
  double v = 0.0;
  if (FeaPlateDefValue<CSoilGDef>(model.m_mapSoilGDef, m_nSoilGDef, [](const CSoilGDef& d) { return d.m_dWeight; }, v))
    return v;
  if (const CSlabGroup* g = FeaPlateGroupWith(model, m_nSlabGroup, 0x02)) return g->dSoilG;
  return m_dSoilCover;
}

double CFeaPlate::GetSoilK(const CBaseModel& model) const {
  double v = 0.0;
  if (FeaPlateDefValue<CSoilKDef>(model.m_mapSoilKDef, m_nSoilKDef, [](const CSoilKDef& d) { return d.m_dKc; }, v))
    return v;
  if (const CSlabGroup* g = FeaPlateGroupWith(model, m_nSlabGroup, 0x01)) return g->dSoilK;
  return m_dSoilK;
}

double CFeaPlate::GetSoilKt(const CBaseModel* model) const {
  // The two negative codes are settled before any look-up: -2 means no stiffness, -1 the plate's
  // own value.
  if (m_nFloatSoil == -2) return 0.0;
  if (m_nFloatSoil == -1) return m_dSoilKt;
  double v = 0.0;
  if (model != nullptr &&
      FeaPlateDefValue<CSoilKDef>(model->m_mapSoilKDef, m_nSoilKDef,
                                  [](const CSoilKDef& d) { return d.m_dKt; }, v))
    return v;
  return m_dSoilKt;
}

int CFeaPlate::IsNoSoilRaftPlate(const CBaseModel& model) const {
  // Stiffness within 1e-6 of zero counts as no soil. The plate must also lie in a main raft and in
  // no cap or footing.
  if (m_bFsb != 0 || std::fabs(GetSoilK(model)) > 1e-6) return 0;
  if (GetMainRaft(model) == nullptr || GetDais(model) != nullptr || GetDuji(model) != nullptr) return 0;
  const CRaft* sub = GetSubRaft(model);
  // A sub-raft without a main raft id rules the plate out.
  if (sub != nullptr && sub->nMainRaftId == -1) return 0;
  return 1;
}

int CFeaPlate::IsInNonFeaBase(const CBaseModel& model) const {
  // A code in range past the member count names no member: not in a separate base.
  if (const CDais* cap = GetMainDais(model)) return cap->m_bFea == 0 ? 1 : 0;
  if (const CDuji* footing = GetMainDuji(model)) return footing->IsFea(model) == 0 ? 1 : 0;
  return 0;
}

int CFeaPlate::IsAngleOffRaft(const CBaseModel& model) const {
  const CRaft* r = GetMainRaft(model);
  // A plate without a main raft counts as off the angle and gives 1.
  return r != nullptr && std::fabs(r->dRebarAngle - m_dAngle) < 1e-6 ? 0 : 1;
}

// ---- bearing ----

namespace {

// kNone is a code outside the three ranges, kMissing a code in range whose member or record is
// absent. Callers turn them into -1 and 0, so the two must stay apart.
enum class Owner { kNone, kMissing, kFound };

// Bearing record of the owner: the sub-owner when it lies in 0 to 29999, else the main owner.
Owner OwnerRecord(const CBaseModel& model, const CFeaPlate& p, const CDijiCap*& rec) {
  rec = nullptr;
  // An m_nEmbed of 10005 means a cap, whatever the main owner is. With m_nEmbed at -1 and m_nOwner
  // at 20003, the main footing is used.
  const int code = p.m_nEmbed >= 0 && p.m_nEmbed < 30000 ? p.m_nEmbed : p.m_nOwner;
  const bool sub = code == p.m_nEmbed;
  if (code >= 0 && code < 10000) {
    const CRaft* r = sub ? p.GetSubRaft(model) : p.GetMainRaft(model);
    if (r == nullptr) return Owner::kMissing;
    rec = r->pDijiCap;
  } else if (code >= 10000 && code < 20000) {
    const CDais* d = sub ? p.GetDais(model) : p.GetMainDais(model);
    if (d == nullptr) return Owner::kMissing;
    rec = d->m_pDijiCap;
  } else if (code >= 20000 && code < 30000) {
    const CDuji* d = sub ? p.GetDuji(model) : p.GetMainDuji(model);
    if (d == nullptr) return Owner::kMissing;
    rec = d->m_pDijiCap;
  } else {
    return Owner::kNone;
  }
  return rec != nullptr ? Owner::kFound : Owner::kMissing;
}
}  // namespace

double CFeaPlate::GetBearingFa(const CBaseModel& model, bool adjusted) const {
  // A negative value means not set, while 0 is a real value and stops the search. An own value of
  // 200 with factor 1.3 gives 260.
  if (m_dFa > -0.0001) return adjusted ? m_dFa * GetFaAdjustFactor(model) : m_dFa;
  if (const CSlabGroup* g = FeaPlateGroupWith(model, m_nSlabGroup, 0x80))
    return adjusted ? g->dSoilCapacity * GetFaAdjustFactor(model) : g->dSoilCapacity;
  const CDijiCap* rec = nullptr;
  switch (OwnerRecord(model, *this, rec)) {
    // The record holds its own adjusted value, so the factor is not applied here.
    case Owner::kFound: return adjusted ? rec->faE : rec->fa;
    case Owner::kMissing: return 0.0;
    default: return -1.0;
  }
}

double CFeaPlate::GetFaAdjustFactor(const CBaseModel& model) const {
  if (m_dFaFactor > -0.001) return m_dFaFactor;
  if (const CSlabGroup* g = FeaPlateGroupWith(model, m_nSlabGroup, 0x100)) return g->dSeismicAdjust;
  const CDijiCap* rec = nullptr;
  switch (OwnerRecord(model, *this, rec)) {
    case Owner::kFound: return rec->CalKZXS();
    case Owner::kMissing: return 0.0;
    default: return -1.0;
  }
}

void CFeaPlate::ApplyPierMinSteel(const CBaseModel& model, double& bending, double& governing, double ratio) const {
  if (m_nColumn < 0 || m_nColumn >= model.m_aColumn.GetSize()) return;
  const CColumn* col = model.m_aColumn[m_nColumn];
  if (col == nullptr || col->m_nPier < 0 || col->m_nPier >= model.m_aColumnPierDef.GetSize()) return;
  const CColumnPierDef* def = model.m_aColumnPierDef[col->m_nPier];
  // Only piers of the lower kind set a minimum; for others both amounts stay as passed in.
  if (def == nullptr || def->kind != CColumnPierDef::kLower) return;
  // The sub-raft's thickness goes before the main raft's.
  const CRaft* raft = GetSubRaft(model);
  if (raft == nullptr) raft = GetMainRaft(model);
  if (raft == nullptr) return;
  // A thickness of 800 and a ratio of 0.002 give 1600.
  const double floor = 1000.0 * raft->GetTotalThick(model) * ratio;
  // The minimum is compared with bending but stored in governing. When it is not greater,
  // governing keeps the caller's value.
  if (floor > bending) governing = floor;
}
