// Load sums of a case or combination over members, owners and polygons of a model.
#include "loads/LoadSums.h"

#include <cmath>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolygon2d.h"
#include "geometry/geRect2d.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/tiaoji/CTiaoji.h"
#include "loads/LoadTotals.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

// Adds up soil and pile reactions from the results stored on beams, plates, piles and footings,
// for the whole model, one owner or a polygon. An owner number holds both kind and index: 10003 is
// m_aDais[3], 20003 is m_aDuji[3], and other ranges are not separate. This test keeps the integral
// and separate sums apart. Set 0 means load case results; a missing result counts as zero.
bool IsSeparateOwner(const CBaseModel& m, int owner) {
  if (owner >= 10000 && owner < 20000) {
    const int i = owner - 10000;
    return i < m.m_aDais.GetSize() && m.m_aDais[i] != nullptr && m.m_aDais[i]->m_bFea == 0;
  }
  if (owner >= 20000 && owner < 30000) {
    const int i = owner - 20000;
    return i < m.m_aDuji.GetSize() && m.m_aDuji[i] != nullptr && m.m_aDuji[i]->IsFea(m) == 0;
  }
  return false;
}

// Also looks at m_nEmbed, unlike SumPlateSoilReaction, which goes by the owner alone.
bool IsPlateInNonFeaBase(const CBaseModel& m, const CFeaPlate& p) {
  return IsSeparateOwner(m, p.m_nOwner) || IsSeparateOwner(m, p.m_nEmbed);
}

// One plate of another owner, or a null plate, is enough for false, so a node on the border with
// the integral foundation stays with it. A node without plates gives true.
bool IsNodeInNonFeaBase(const CBaseModel& m, const CFeaPoint& node) {
  for (INT_PTR i = 0; i < node.m_aPlate.GetSize(); ++i) {
    const CFeaPlate* p = m.m_aFeaPlate.GetAt(node.m_aPlate[i]);
    if (p == nullptr || !IsSeparateOwner(m, p->m_nOwner)) return false;
  }
  return true;
}

namespace {

// Bounds-checked access: a bad index and an empty slot both give null, so callers need one test. R
// cannot be deduced and has to be named.
template <class R, class A>
const R* At(const A& a, int i) {
  return i >= 0 && i < a.GetSize() ? a[i] : nullptr;
}

double PlatePressure(const CFeaPlate& p, int index, int set) {
  // Any set other than 0 reads the combination results.
  const CFeaPlateResult* r = set == 0 ? At<CFeaPlateResult>(p.m_aCaseResult, index)
                                      : At<CFeaPlateResult>(p.m_aCombResult, index);
  return r != nullptr ? r->dValue[0] : 0.0;
}

double PileReaction(const CPile& p, int index, int set) {
  const CPileResult* r = set == 0 ? At<CPileResult>(p.m_aCaseResult, index) : At<CPileResult>(p.m_aCombResult, index);
  return r != nullptr ? r->dValue[0] : 0.0;
}

// Trapezoidal mean over eight equal intervals of the nine section base pressures.
double MeanBasePressure(const CFeaBeamResult& r) {
  const double* p = r.dValue[0];
  // The weights add up to 8, hence 0.125. Pressures 0, 10, ... 80 give (40 + 280) * 0.125 = 40.
  return ((p[0] + p[8]) * 0.5 + p[1] + p[2] + p[3] + p[4] + p[5] + p[6] + p[7]) * 0.125;
}

// Node reactions of the waterproof slab, from supported nodes or from the others.
double FsbNodeReactions(const CFsbModel* w, int fsbCase, bool supported) {
  if (w == nullptr) return 0.0;
  double sum = 0.0;
  for (const CFeaPoint* n : w->m_aFeaPoint) {
    // Bit 0 of m_nKind tells supported nodes from the rest, so the two calls with true and false
    // split the nodes without overlap.
    if (n == nullptr || ((n->m_nKind & 1) != 0) != supported) continue;
    const CFeaPointResult* r = At<CFeaPointResult>(n->m_aCaseResult, fsbCase);
    if (r != nullptr && std::fabs(r->dValue[0]) >= 1e-6) sum += r->dValue[0];
  }
  return sum;
}

}  // namespace

double SumBeamSoilReaction(const CBaseModel& m, int caseIndex, int set, int fsb) {
  const FeaModels models{&m, nullptr};
  double sum = 0.0;
  if (set == 1) {
    if (caseIndex < 0 || caseIndex >= m.m_aLoadComb.GetSize()) return 0.0;
    for (CFeaBeam* b : m.m_aFeaBeam) {
      if (b == nullptr) continue;
      // The combination result is built on the beam, read and dropped again, so r must not be used
      // after DeleteCombResult. This branch changes the beams although the model is const; the
      // parallel sums in SumCaseBalances pass set 0 and do not enter it.
      b->MakeCombResult(models, caseIndex);
      const CFeaBeamResult* r = b->GetResult(models, caseIndex, 1);
      if (r != nullptr) sum += b->m_dWidth * 0.001 * MeanBasePressure(*r) * b->m_dLength * 0.001;
      b->DeleteCombResult(caseIndex);
    }
    return sum;
  }
  if (set != 0) return 0.0;
  for (const CFeaBeam* b : m.m_aFeaBeam) {
    if (b == nullptr) continue;
    const CFeaBeamResult* r = At<CFeaBeamResult>(fsb != 0 ? b->m_aFsbResult : b->m_aCaseResult, caseIndex);
    if (r == nullptr) continue;
    // GetLoadCaseForce gets a local copy to work on, which leaves the stored result as it is.
    // Results from m_aFsbResult are used as stored.
    CFeaBeamResult own(*r);
    if (fsb == 0) b->GetLoadCaseForce(models, caseIndex, &own, 0, 0);
    // Width and length are in mm: 600 by 2000 mm at a mean of 100 kN/m² gives 0.6 * 100 * 2 = 120
    // kN.
    sum += b->m_dWidth * 0.001 * MeanBasePressure(own) * b->m_dLength * 0.001;
  }
  return sum;
}

double SumFsbSupportLoads(const CBaseModel& m, CMap<CFeaPoint*, CFeaPoint*, CFeaPoint*, CFeaPoint*>& fsbToBase,
                          int fsbCase) {
  double sum = 0.0;
  POSITION pos = fsbToBase.GetStartPosition();
  while (pos != nullptr) {
    CFeaPoint* slab = nullptr;
    CFeaPoint* base = nullptr;
    fsbToBase.GetNextAssoc(pos, slab, base);
    // Supports that stand on separate members are left out, so the sum covers the integral
    // foundation.
    if (slab == nullptr || base == nullptr || IsNodeInNonFeaBase(m, *base)) continue;
    const CFeaPointResult* r = At<CFeaPointResult>(slab->m_aCaseResult, fsbCase);
    if (r != nullptr) sum += r->dValue[0];
  }
  // The caller's map comes back empty; fill it again before summing another case.
  fsbToBase.RemoveAll();
  return sum;
}

double SumFsbSupportReaction(const CFsbModel* fsb, int fsbCase) { return FsbNodeReactions(fsb, fsbCase, true); }

double SumFsbAnchorTension(const CFsbModel* fsb, int fsbCase) { return FsbNodeReactions(fsb, fsbCase, false); }

double SumPlateSoilReaction(const CBaseModel& m, int caseIndex, int set) {
  double sum = 0.0;
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    // The plate's owner a cap or footing left out of the model (CFeaPlate::IsInNonFeaBase of the model).
    if (p == nullptr || IsSeparateOwner(m, p->m_nOwner)) continue;
    // Plate area is in mm², so 1e-6 makes it m² and the product a force.
    sum += p->m_dArea * 1e-6 * PlatePressure(*p, caseIndex, set);
  }
  return sum;
}

double SumIntegralPileReaction(const CBaseModel& m, int caseIndex, int set) {
  double sum = 0.0;
  for (const CPile* p : m.m_aPile) {
    if (p == nullptr || p->m_bFea == 0) continue;
    // The range test limits this to caps, since IsSeparateOwner is also true for separate
    // footings. A pile of a separate cap is left to SumSeparatePileReaction even if its own m_bFea
    // is set.
    if (p->m_nOwner >= 10000 && p->m_nOwner < 20000 && IsSeparateOwner(m, p->m_nOwner)) continue;
    sum += PileReaction(*p, caseIndex, set);
  }
  return sum;
}

double SumSeparateSoilReaction(const CBaseModel& m, int caseIndex) {
  double sum = 0.0;
  for (const CDuji* d : m.m_aDuji) {
    if (d == nullptr || d->IsFea(m) != 0) continue;
    const CDujiResult* r = At<CDujiResult>(d->m_aCaseResult, caseIndex);
    // The definition index is checked before use; a footing without a definition has no base area
    // and adds nothing.
    const CDujiDef* def = d->m_nDef >= 0 && d->m_nDef < m.m_aDujiDef.GetSize() ? m.m_aDujiDef[d->m_nDef] : nullptr;
    if (r == nullptr || def == nullptr) continue;
    sum += r->m_fPavg * def->m_dS[0] * def->m_dB[0] * 1e-6;
  }
  for (const CTiaoji* t : m.m_aTiaoji) {
    if (t == nullptr || !StripHasDef(m, *t)) continue;
    if (const CTiaojiResult* r = At<CTiaojiResult>(t->m_aCaseResult, caseIndex))
      sum += r->m_fPkAvg * t->CalcuBaseArea(m) * 1e-6;
  }
  return sum;
}

double SumSeparatePileReaction(const CBaseModel& m, int caseIndex) {
  double sum = 0.0;
  for (const CPile* p : m.m_aPile) {
    if (p == nullptr) continue;
    // The exact complement of the filter in SumIntegralPileReaction: each pile falls into one of
    // the two sums. Change both together.
    const bool separateCap = p->m_nOwner >= 10000 && p->m_nOwner < 20000 && IsSeparateOwner(m, p->m_nOwner);
    if (p->m_bFea != 0 && !separateCap) continue;
    sum += PileReaction(*p, caseIndex, 0);
  }
  return sum;
}

// found tells an owner without plates or piles from one whose reactions add up to zero. It is set
// by the element itself, even when that has no result for the case.
double SumOwnerReaction(const CBaseModel& m, int owner, int caseIndex, bool& found) {
  found = false;
  double sum = 0.0;
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    if (p == nullptr || p->m_nOwner != owner || IsSeparateOwner(m, owner)) continue;
    found = true;
    sum += p->m_dArea * 1e-6 * PlatePressure(*p, caseIndex, 0);
  }
  for (const CPile* p : m.m_aPile) {
    if (p == nullptr || p->m_nOwner != owner) continue;
    found = true;
    sum += PileReaction(*p, caseIndex, 0);
  }
  return sum;
}

void CalcuPolyReaction(const CBaseModel& m, const gePolygon2d& poly, int index, double& pileSum, double& soilSum,
                       int, int, int comb) {
  pileSum = 0.0;
  soilSum = 0.0;
  const CLoadComb* c = comb != 0 ? At<CLoadComb>(m.m_aLoadComb, index) : nullptr;
  // Both sums are already zero here, so an unknown combination gives no reaction.
  if (comb != 0 && c == nullptr) return;
  const geRect2d box = poly.RectBound();
  // The bounding box turns most distant points away before the costlier polygon test.
  const auto inside = [&](const gePoint2d& p) { return box.PtIn(p) && poly.PtIn(p) != 0; };
  for (const CPile* p : m.m_aPile) {
    if (p == nullptr || !inside(p->m_pt)) continue;
    if (comb != 0) {
      // Piles look up a combination by its nIndexNonL, while plates below use its position in the
      // list.
      const CPileResult* r = p->GetSourceResult(c->nIndexNonL);
      pileSum += r != nullptr ? r->dValue[0] : 0.0;
    } else {
      pileSum += PileReaction(*p, index, 0);
    }
  }
  // Plates take the combination's own non-linear result while the combination is active, else the
  // superposed combination result.
  const bool own = comb != 0 && m.IsCombActive(index, 1);
  double sum = 0.0, area = 0.0;
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    if (p == nullptr || !inside(p->m_pt)) continue;
    double pressure = 0.0;
    if (comb == 0) {
      pressure = PlatePressure(*p, index, 0);
    } else if (own) {
      const CFeaPlateResult* r = p->GetResult(FeaModels{&m, nullptr}, index, 1);
      pressure = r != nullptr ? r->dValue[0] : 0.0;
    } else {
      const CFeaPlateResult* r = At<CFeaPlateResult>(p->m_aCombResult, index);
      pressure = r != nullptr ? r->dValue[0] : 0.0;
    }
    sum += pressure * p->m_dArea * 1e-6;
    area += p->m_dArea * 1e-6;
  }
  // Mean pressure of the plates found times the polygon's area (m²).
  const double polyArea = poly.Area() * 1e-6;
  // Soil stays 0 when no plate lies inside, which also avoids dividing by zero area.
  if (std::fabs(sum) > 1e-6 && std::fabs(area) > 1e-6 && std::fabs(polyArea) > 1e-6) {
    // Plates count whole or not at all by their m_pt, so their area seldom equals the polygon's.
    // With 900 kN on 9 m² of plates and a polygon of 10 m², the result is 1000 kN.
    const double scaled = sum / area * polyArea;
    if (std::fabs(scaled) > 1e-6) soilSum = scaled;
  }
}

void CalcuPolyReactionComb(const CBaseModel& m, const gePolygon2d& poly, int combIndex, int, double& pileSum,
                           double& soilSum) {
  pileSum = 0.0;
  soilSum = 0.0;
  const CLoadComb* comb = At<CLoadComb>(m.m_aLoadComb, combIndex);
  if (comb == nullptr) return;
  // A combination with a non-linear result of its own is read directly, because superposing cases
  // would not reproduce it. With a waterproof slab, type 3 or index -1 the cases are superposed
  // instead.
  if (!m.IsHasFsb() && comb->nType != 3 && comb->nIndexNonL != -1) {
    CalcuPolyReaction(m, poly, combIndex, pileSum, soilSum, 0, 0, 1);
    return;
  }
  for (INT_PTR j = 0; j < comb->arrCoff.GetSize(); ++j) {
    const double k = comb->arrCoff[j];
    if (std::fabs(k) < 1e-6) continue;
    double pile = 0.0, soil = 0.0;
    // Position j in arrCoff is also the load case index. Coefficients 1.2 and 1.4 with pile sums
    // of 100 and 50 kN give 120 + 70 = 190 kN.
    CalcuPolyReaction(m, poly, static_cast<int>(j), pile, soil, 0, 0, 0);
    pileSum += k * pile;
    soilSum += k * soil;
  }
}
