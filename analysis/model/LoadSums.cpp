/*
 * Adds up the soil and pile reactions of the current model, for the whole foundation or inside a
 * polygon. The totals are split by whether a plate or pile belongs to a separately calculated base
 * or to the common finite-element model, which IsSeparateOwner decides from the owner number.
 * Results are read through bounds-checked helpers, so a missing result counts as zero. The totals
 * depend on g_pCurModel and are zero when it is null.
 */
#include "model/LoadSums.h"

#include <cmath>

#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "geometry/gePolygon2d.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

// The owner number holds both list and index: 10000 + i is entry i of m_aDais, 20000 + i entry i
// of m_aDuji. So 20003 means m_aDuji[3]. Any other number, an index past the list or an empty slot
// gives false.
bool IsSeparateOwner(const CBaseModel& m, int owner) {
  if (owner >= 10000 && owner < 20000) {
    const int i = owner - 10000;
    return i < m.m_aDais.GetSize() && m.m_aDais[i] != nullptr && m.m_aDais[i]->m_bFea == 0;
  }
  if (owner >= 20000 && owner < 30000) {
    const int i = owner - 20000;
    return i < m.m_aDuji.GetSize() && m.m_aDuji[i] != nullptr && m.m_aDuji[i]->IsFea() == 0;
  }
  return false;
}

bool IsPlateInNonFeaBase(const CBaseModel& m, const CFeaPlate& p) {
  return IsSeparateOwner(m, p.m_nOwner) || IsSeparateOwner(m, p.m_nEmbed);
}

namespace {

// Turns an index outside the list into null, so callers need one test for both a missing and an
// empty result.
template <class R, class A>
const R* At(const A& a, int i) {
  return i >= 0 && i < a.GetSize() ? a[i] : nullptr;
}

// Set 0 reads the load-case results; any other value reads the combination results.
double PlatePressure(const CFeaPlate& p, int index, int set) {
  const CFeaPlateResult* r = set == 0 ? At<CFeaPlateResult>(p.m_aCaseResult, index)
                                      : At<CFeaPlateResult>(p.m_aCombResult, index);
  return r != nullptr ? r->dValue[0] : 0.0;
}

double PileReaction(const CPile& p, int index, int set) {
  const CPileResult* r = set == 0 ? At<CPileResult>(p.m_aCaseResult, index) : At<CPileResult>(p.m_aCombResult, index);
  return r != nullptr ? r->dValue[0] : 0.0;
}

}  // namespace

double SumPlateSoilReaction(int caseIndex, int set, int) {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return 0.0;
  double sum = 0.0;
  for (const CFeaPlate* p : m->m_aFeaPlate) {
    if (p == nullptr || p->IsInNonFeaBase() != 0) continue;
    // The factor 1e-6 turns mm² into m²: an area of 4000000 under a pressure of 50 adds 200.
    sum += p->m_dArea * 1e-6 * PlatePressure(*p, caseIndex, set);
  }
  return sum;
}

double SumIntegralPileReaction(int caseIndex, int set, int) {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return 0.0;
  double sum = 0.0;
  for (const CPile* p : m->m_aPile) {
    if (p == nullptr || p->m_bFea == 0) continue;
    // A pile can take part in the analysis and still stand under a separate cap;
    // SumSeparatePileReaction counts it then, so it must be left out here.
    if (p->m_nOwner >= 10000 && p->m_nOwner < 20000 && IsSeparateOwner(*m, p->m_nOwner)) continue;
    sum += PileReaction(*p, caseIndex, set);
  }
  return sum;
}

// Reads case results only, whatever set is passed, and multiplies the base pressure by the plan
// area from the definition. A base without a result or a valid definition is passed over.
double SumSeparateSoilReaction(int caseIndex, int, int) {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return 0.0;
  double sum = 0.0;
  for (const CDuji* d : m->m_aDuji) {
    if (d == nullptr || d->IsFea() != 0) continue;
    const CDujiResult* r = At<CDujiResult>(d->m_aCaseResult, caseIndex);
    const CDujiDef* def = d->m_nDef >= 0 && d->m_nDef < m->m_aDujiDef.GetSize() ? m->m_aDujiDef[d->m_nDef] : nullptr;
    if (r == nullptr || def == nullptr) continue;
    sum += r->m_dValue[0] * def->m_dS[0] * def->m_dB[0] * 1e-6;
  }
  return sum;
}

double SumSeparatePileReaction(int caseIndex, int, int) {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return 0.0;
  double sum = 0.0;
  for (const CPile* p : m->m_aPile) {
    if (p == nullptr) continue;
    const bool separateCap = p->m_nOwner >= 10000 && p->m_nOwner < 20000 && IsSeparateOwner(*m, p->m_nOwner);
    // This is the exact opposite of the test in SumIntegralPileReaction. Change both together, or
    // a pile is counted twice or not at all.
    if (p->m_bFea != 0 && !separateCap) continue;
    sum += PileReaction(*p, caseIndex, 0);
  }
  return sum;
}

// Piles and plates count in full when their point m_pt is inside the polygon; a plate cut by its
// edge is not divided. Both sums are zeroed first, so an early return leaves defined values.
void CalcuPolyReactionComb(const gePolygon2d& poly, int combIndex, int, double& pileSum, double& soilSum) {
  pileSum = 0.0;
  soilSum = 0.0;
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  const CLoadComb* comb = m->m_aLoadComb.GetAt(combIndex);
  if (comb == nullptr) return;
  // The combination's own result when the upper structure supplied one, else the superposed cases.
  const bool own = !m->IsHasFsb() && comb->nType != 3 && comb->nIndexNonL != -1;
  // Takes the two ways of reading a value as callables, so piles and plates share one rule. When
  // superposed, coefficients 1.0 and 0.5 on case values 100 and 40 give 120.
  auto combine = [&](auto&& caseValue, auto&& ownValue) {
    if (own) return ownValue(comb->nIndexNonL);
    double v = 0.0;
    for (INT_PTR j = 0; j < comb->arrCoff.GetSize(); ++j)
      if (std::fabs(comb->arrCoff[j]) > 1e-6) v += comb->arrCoff[j] * caseValue(static_cast<int>(j));
    return v;
  };
  for (const CPile* p : m->m_aPile) {
    if (p == nullptr || !poly.PtIn(p->m_pt)) continue;
    pileSum += combine([&](int j) { return PileReaction(*p, j, 0); },
                       [&](int n) {
                         const CPileResult* r = p->GetResult(n, 1);
                         return r != nullptr ? r->dValue[0] : 0.0;
                       });
  }
  for (const CFeaPlate* p : m->m_aFeaPlate) {
    if (p == nullptr || !poly.PtIn(p->m_pt)) continue;
    const double area = p->m_dArea * 1e-6;
    soilSum += area * combine([&](int j) { return PlatePressure(*p, j, 0); },
                              [&](int n) {
                                const CFeaPlateResult* r = p->GetResult(n, 1);
                                return r != nullptr ? r->dValue[0] : 0.0;
                              });
  }
}
