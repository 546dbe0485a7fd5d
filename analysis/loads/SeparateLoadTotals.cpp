// Case totals of the separate member model: upper, extra and plate loads and the waterproof slab's share.
#include "loads/SeparateLoadTotals.h"

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisLoads.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiLoads.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CPointLoad.h"
#include "loads/LoadSums.h"
#include "loads/LoadTotals.h"
#include "loads/RegionLoads.h"

namespace {

const CLoad* CaseOf(const CBaseModel& m, int i) {
  return i >= 0 && i < m.m_aLoad.GetSize() ? m.m_aLoad[i] : nullptr;
}

int FsbType(const CFsbModel* w, int fsbCase) {
  if (w == nullptr || fsbCase < 0 || fsbCase >= w->m_aLoad.GetSize() || w->m_aLoad[fsbCase] == nullptr) return -1;
  return w->m_aLoad[fsbCase]->nType;
}

bool PassesSlabLoad(int type) { return type == 101 || type == 102 || type == 108 || type == 111 || type == 112; }

// Value 1 of the slab nodes paired with base nodes; separate: only pairs whose base node lies wholly in
// caps or footings outside the finite-element model, else only the others.
double SlabNodeLoads(const CBaseModel& m, const CFsbModel* fsb, int fsbCase, bool separate) {
  CMap<CFeaPoint*, CFeaPoint*, CFeaPoint*, CFeaPoint*> fsbToBase;
  MapFsbNodesToBaseNodes(m, fsb, fsbToBase);
  double sum = 0.0;
  POSITION pos = fsbToBase.GetStartPosition();
  while (pos != nullptr) {
    CFeaPoint* slab = nullptr;
    CFeaPoint* base = nullptr;
    fsbToBase.GetNextAssoc(pos, slab, base);
    if (slab == nullptr || base == nullptr || IsNodeInNonFeaBase(m, *base) != separate) continue;
    if (fsbCase >= 0 && fsbCase < slab->m_aCaseResult.GetSize() && slab->m_aCaseResult[fsbCase] != nullptr)
      sum += slab->m_aCaseResult[fsbCase]->dValue[0];
  }
  return sum;
}

// Minus the slab's load per area times the area of the main plates on it (separate: plates of caps and
// footings outside the model, else the others).
double OverlapLoad(const CBaseModel& m, const CFsbModel* fsb, int fsbCase, bool separate) {
  const int type = FsbType(fsb, fsbCase);
  const int bits = type == 101 ? 7 : type == 102 ? 8 : type == 108 ? 0x40 : 0;
  if (fsb == nullptr || bits == 0) return 0.0;
  double sum = 0.0;
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    if (p == nullptr || IsSeparateOwner(m, p->m_nOwner) != separate) continue;
    const CFeaPlate* slab = FsbPlateUnder(m, fsb, *p);
    if (slab != nullptr && slab->m_dArea > 0.0) sum += p->m_dArea * (slab->AutoCalcuLoad(m, bits) / slab->m_dArea);
  }
  return -sum;
}

}  // namespace

// The integral total holds the tie beams wholly on the finite-element model: the case total gets every
// tie beam's load so that those cancel, the others' weight is in the separate self weight.
double SumSeparateUpperLoad(const CBaseModel& m, int caseIndex) {
  return SumCaseUpperLoad(m, caseIndex) - SumIntegralUpperLoad(m, caseIndex) + SumIntegralTieBeamLoad(m, caseIndex, false) +
         SumSeparateTieBeamLoad(m, caseIndex, false);
}

double SumSeparateExtraLoad(const CBaseModel& m, int caseIndex) {
  const CLoad* lc = CaseOf(m, caseIndex);
  if (lc == nullptr) return 0.0;
  double all = 0.0;
  for (const CPointLoad* p : lc->m_aPointLoad3)
    if (p != nullptr && !p->IsZero()) all += p->dN;
  for (const CLineLoad* l : lc->m_aLineLoad3)
    if (l != nullptr && !l->IsZero()) all += l->dN * l->line.Length() * 0.001;
  return all - SumIntegralExtraLoad(m, caseIndex);
}

// Buoyancy and civil-defence load of the separate footings, caps and strips, as their own designs take it off
// (water pressure over the base up to the member's depth, or over its plates).
double SumSeparatePlateLoad(const CBaseModel& m, int caseIndex) {
  const CLoad* lc = CaseOf(m, caseIndex);
  if (lc == nullptr) return 0.0;
  const int type = lc->nType;
  if (type != 108 && type != 111 && type != 112) return 0.0;
  double sum = 0.0;
  for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
    const CDuji* d = m.m_aDuji[i];
    if (d == nullptr || d->IsFea(m) != 0) continue;
    const int k = static_cast<int>(i);
    sum -= type == 111 ? GetDujiLowWaterUplift(m, k) : type == 112 ? GetDujiHighWaterUplift(m, k) : GetDujiRenfangLoad(m, k);
  }
  for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
    const CDais* d = m.m_aDais[i];
    if (d == nullptr || d->m_bFea != 0) continue;
    const int k = static_cast<int>(i);
    sum -= type == 111   ? GetDaisLowWaterUplift(m, k)
           : type == 112 ? GetDaisHighWaterUplift(m, k)
                         : GetDaisRenfangLoad(m, k);
  }
  // Strip footings: what their case load takes off beyond the loads on them, per metre over the axis.
  for (INT_PTR i = 0; i < m.m_aTiaoji.GetSize(); ++i) {
    const CTiaoji* t = m.m_aTiaoji[i];
    if (t == nullptr || !StripHasDef(m, *t)) continue;
    const int k = static_cast<int>(i);
    const TiaojiLoad* kept = TiaojiLoadsOf(*t).Case(caseIndex);
    const double all = kept != nullptr ? kept->n : 0.0;
    const double upper = GetTiaojiUpperLoad(m, k, caseIndex).value_or(TiaojiLoad{}).n;
    const double extra = GetTiaojiExtraLoad(m, k, caseIndex).value_or(TiaojiLoad{}).n;
    sum += (all - upper - extra) * t->GetAxisLength() * 0.001;
  }
  return sum;
}

double SumFsbLoadOnIntegral(const CBaseModel& m, const CFsbModel* fsb, int fsbCase) {
  return PassesSlabLoad(FsbType(fsb, fsbCase)) ? SlabNodeLoads(m, fsb, fsbCase, false) : 0.0;
}

double SumFsbOverlapLoadOnIntegral(const CBaseModel& m, const CFsbModel* fsb, int fsbCase) {
  return OverlapLoad(m, fsb, fsbCase, false);
}

double SumFsbLoadOnSeparate(const CBaseModel& m, const CFsbModel* fsb, int fsbCase) {
  return PassesSlabLoad(FsbType(fsb, fsbCase)) ? SlabNodeLoads(m, fsb, fsbCase, true) : 0.0;
}

double SumFsbOverlapLoadOnSeparate(const CBaseModel& m, const CFsbModel* fsb, int fsbCase) {
  return OverlapLoad(m, fsb, fsbCase, true);
}
