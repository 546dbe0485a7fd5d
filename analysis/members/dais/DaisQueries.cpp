// Read-only questions asked of a pile cap: area with the settlement offset, its piles' sizes, capacities
// and reactions, its plates' reactions and moments, governing combinations; the start stiffness of its
// piles from their settlement; pile centroid and load centre.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "members/dais/DaisLoads.h"
#include "members/pile/CPile.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "members/pile/PileCentroid.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/ModelParams.h"
#include "model/PlanQueries.h"
#include "classlib/CException.h"

namespace {

// Turns an index from the cap's lists into a reference and throws when GetAt gives null, so the
// loops below use the result without a check. The pile comes back non-const from a const model
// because BearingCombReaction is called on a non-const pile.
CPile& DaisQueryPile(const CBaseModel& model, int index) {
  CPile* p = model.m_aPile.GetAt(index);
  if (p == nullptr) AfxThrowInvalidArgException();
  return *p;
}

const CPileDef& DaisQueryPileDef(const CBaseModel& model, const CPile& p) {
  const CPileDef* def = p.GetDefPtr(model);
  if (def == nullptr) AfxThrowInvalidArgException();
  return *def;
}

// Vertical reaction of a pile in a combination as the bearing checks take it (CPile::BearingCombReaction). A cap's
// piles are the main model's: no slab combinations.
double DaisPileCombReaction(const CBaseModel& model, CPile& p, int comb) { return p.BearingCombReaction(model, nullptr, comb); }

// Base pressure (kPa) of a plate in a combination, built and freed at once.
double DaisPlateCombPressure(const CBaseModel& model, CFeaPlate& p, int comb) {
  // The result must be made before GetResult can read it. The value is copied to v before
  // DeleteCombResult, since r points to result data that the delete may take away. A plate without
  // a result counts as 0.
  p.MakeCombResult(FeaModels{&model, nullptr}, comb);
  const CFeaPlateResult* r = p.GetResult(FeaModels{&model, nullptr}, comb, 1);
  const double v = r != nullptr ? r->dValue[0] : 0.0;
  p.DeleteCombResult(comb);
  return v;
}

CFeaPlate& DaisQueryPlate(const CBaseModel& model, int index) {
  CFeaPlate* p = model.m_aFeaPlate.GetAt(index);
  if (p == nullptr) AfxThrowInvalidArgException();
  return *p;
}

}  // namespace

double CDais::GetMinEdgeLen() const {
  if (m_pDef == nullptr) return 0.0;
  // An outline without vertices has no edges to measure, so the definition's m_dD stands in for
  // the shortest edge.
  if (m_pDef->m_aStep[0].NumVerts() == 0) return m_pDef->m_dD;
  return ShortestEdge(m_pDef->m_aStep[0]);
}

// Only mode 1 spreads the base; any other mode gives 0, and DaisOffsetArea then returns the plain
// outline area. The spread is tan(phi/4) times the pile length, with phi in degrees averaged from
// the cap bottom down over that length. The factor 1000 turns metres into millimetres: phi = 30
// and a length of 20 give tan(7.5°) · 20 · 1000, about 2633 mm.
double CDais::GetOffsetDist(const CBaseModel& model, const SoilState& soil) const {
  if (CalParaOf(model).nDaisMode != 1) return 0.0;
  const double phi = CalcuSoilAvgBetween(soil, m_pt, m_dBotElevat, m_dBotElevat - m_dPileLen);
  return phi > 1e-6 ? std::tan(phi / 4.0 * std::numbers::pi / 180.0) * m_dPileLen * 1000.0 : 0.0;
}

double CDais::GetOffsetArea(const CBaseModel& model, const SoilState& soil) const {
  return DaisOffsetArea(m_poly, GetOffsetDist(model, soil));
}

double DaisOffsetArea(const gePolygon2d& outline, double d) {
  // Written as a negated comparison so that a NaN distance also takes the plain area. Fewer than
  // three vertices enclose nothing that could be grown.
  if (!(d > 1e-6) || outline.NumVerts() < 3) return outline.Area();
  gePolygon2d grown(outline);
  // The left of a clockwise edge is outside.
  grown.OffsetBy(outline.IsClockwise() ? d : -d);
  return grown.Area();
}

// Without finite elements the sum is the record's average times the pile count of the definition,
// not the size of m_aPile: npile = 4 and Navg = 850 give 3400 kN. A missing record gives 0. With
// finite elements each collected pile is asked for its own reaction.
double CDais::GetPileReactSum(const CBaseModel& model, int comb) const {
  if (IsFea(model) == 0) {
    const CDaisResult* r = GetCombResult(comb);
    const int n = m_pDef != nullptr ? m_pDef->npile : 0;
    return r != nullptr ? n * static_cast<double>(r->Navg) : 0.0;
  }
  double sum = 0.0;
  for (int i : m_aPile) sum += DaisPileCombReaction(model, DaisQueryPile(model, i), comb);
  return sum;
}

double CDais::GetFeaPlateReactSum(const CBaseModel& model, int comb) const {
  if (IsFea(model) == 0) return 0.0;
  double sum = 0.0;
  for (int i : m_aPlate) {
    CFeaPlate& p = DaisQueryPlate(model, i);
    // Pressure in kPa times area in mm² needs 1e-6 to become kN: 200 kPa on a plate of 500 × 500
    // mm is 200 · 250000 · 1e-6 = 50 kN.
    sum += DaisPlateCombPressure(model, p, comb) * p.m_dArea * 1e-6;
  }
  return sum;
}

// Piles and plates together are spread over the offset area, converted from mm² to m². For example
// 3400 kN over 16e6 mm² is 212.5 kPa. An area of 1 mm² or less returns 0 instead of dividing by
// almost nothing.
double CDais::GetAvgBasePress(const CBaseModel& model, int comb, const SoilState& soil) const {
  const double a = GetOffsetArea(model, soil);
  if (!(a > 1.0)) return 0.0;
  return (GetPileReactSum(model, comb) + GetFeaPlateReactSum(model, comb)) / (a * 1e-6);
}

double CDais::GetAvgPileD(const CBaseModel& model) const {
  // No piles is answered with -1, which no mean of real sizes can equal; it also keeps the
  // division below from running on zero.
  if (m_aPile.GetSize() == 0) return -1.0;
  double sum = 0.0;
  for (int i : m_aPile) sum += DaisQueryPileDef(model, DaisQueryPile(model, i)).B;
  return sum / static_cast<double>(m_aPile.GetSize());
}

// The three maxima are searched independently, so they may come from different piles. Each starts
// at -1, which is what a cap without piles returns. A null output pointer is skipped.
void CDais::GetPileMaxPara(const CBaseModel& model, const CSoilModel* soil, double* ra, double* f0, double* rtg) const {
  double a = -1.0, b = -1.0, c = -1.0;
  for (int i : m_aPile) {
    const CPile& p = DaisQueryPile(model, i);
    const CPileDef& def = DaisQueryPileDef(model, p);
    a = std::max(a, def.F1);
    b = std::max(b, def.F0);
    // Self weight and F2 are added per pile before comparing, so the result belongs to one pile:
    // 50 + 300 and 80 + 200 give 350, not 380. This runs even when rtg is null, so the null soil
    // of GetPileMaxRa reaches GetUpliftSelfWeight.
    c = std::max(c, p.GetUpliftSelfWeight(model, soil) + def.F2);
  }
  if (ra != nullptr) *ra = a;
  if (f0 != nullptr) *f0 = b;
  if (rtg != nullptr) *rtg = c;
}

double CDais::GetPileMaxRa(const CBaseModel& model) const {
  double ra = -1.0;
  GetPileMaxPara(model, nullptr, &ra, nullptr, nullptr);  // Ra asks no geology
  return ra;
}

bool CDais::HasPilesOfSeveralCapacities(const CBaseModel& model) const {
  // Comparing with the first pile is enough: if all agree with it, they share one capacity. On an
  // empty list the body does not run, so m_aPile[0] is not read.
  for (int i : m_aPile)
    if (std::fabs(DaisQueryPileDef(model, DaisQueryPile(model, i)).F1 -
                  DaisQueryPileDef(model, DaisQueryPile(model, m_aPile[0])).F1) > 1e-6)
      return true;
  return false;
}

// Judges reactions against capacity rather than by size. The reported maximum is that of the pile
// with the highest n / r: 900 on 1000 and 480 on 500 give 0.90 and 0.96, so max = 480 with maxR =
// 500. The average is that of the capacity group with the highest mean to capacity ratio, while
// min is simply the smallest reaction.
CDais::PileCapacityCheck CDais::GetPileCapacityCheck(const CBaseModel& model, int comb) const {
  PileCapacityCheck c;
  struct Group {
    double r = 0, sum = 0;
    int n = 0;
  };
  std::vector<Group> groups;
  double worst = -1e300;
  bool first = true;
  for (int i : m_aPile) {
    CPile& p = DaisQueryPile(model, i);
    const double r = DaisQueryPileDef(model, p).F1;
    const double n = DaisPileCombReaction(model, p, comb);
    auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& x) { return std::fabs(x.r - r) <= 1e-6; });
    // Inserting may reallocate the vector, so g is taken anew from what insert returns before it
    // is used below.
    if (g == groups.end()) g = groups.insert(groups.end(), Group{r, 0.0, 0});
    g->sum += n;
    ++g->n;
    // A capacity of practically zero cannot divide, so the bare reaction serves as the ratio.
    const double ratio = r > 1e-9 ? n / r : n;
    if (first || ratio > worst) worst = ratio, c.max = n, c.maxR = r;
    c.min = first ? n : std::min(c.min, n);
    first = false;
  }
  // The variable still holds the highest single-pile ratio. Group means usually lie below that, so
  // without this reset they could fail to replace it and avg would stay unset.
  worst = -1e300;
  for (const Group& g : groups) {
    const double avg = g.sum / g.n, ratio = g.r > 1e-9 ? avg / g.r : avg;
    if (ratio > worst) worst = ratio, c.avg = avg, c.avgR = g.r;
  }
  return c;
}

// Capacities come out in the order the piles first show them. The 1e-6 tolerance is the same as in
// GetPileReactionsOfCapacity, so each value returned here finds its piles again there.
std::vector<double> CDais::PileCapacities(const CBaseModel& model) const {
  std::vector<double> out;
  for (int i : m_aPile) {
    const double r = DaisQueryPileDef(model, DaisQueryPile(model, i)).F1;
    if (std::none_of(out.begin(), out.end(), [r](double x) { return std::fabs(x - r) <= 1e-6; })) out.push_back(r);
  }
  return out;
}

void CDais::GetPileReactionsOfCapacity(const CBaseModel& model, double r, int comb, double* avg, double* max) const {
  double sum = 0.0, hi = 0.0;
  int n = 0;
  for (int i : m_aPile) {
    CPile& p = DaisQueryPile(model, i);
    if (std::fabs(DaisQueryPileDef(model, p).F1 - r) > 1e-6) continue;
    const double v = DaisPileCombReaction(model, p, comb);
    sum += v;
    // The first matching pile sets the maximum, so a group wholly in uplift keeps its negative
    // sign: -50 and -30 give -30, not 0. Without a match both outputs are 0.
    hi = n == 0 ? v : std::max(hi, v);
    ++n;
  }
  if (avg != nullptr) *avg = n > 0 ? sum / n : 0.0;
  if (max != nullptr) *max = hi;
}

std::string CDais::PileCapacityList(const CBaseModel& model) const {
  std::vector<std::pair<int, double>> seen;  // size (mm), F1 (kN)
  std::string text;
  for (int i : m_aPile) {
    const CPile& p = DaisQueryPile(model, i);
    const CPileDef& def = DaisQueryPileDef(model, p);
    const std::pair<int, double> key(def.B, def.F1);
    // Size and capacity must match exactly for a pile to be dropped as a repeat; there is no
    // tolerance here as in PileCapacities. Two kinds read for instance as "D=600 R=2500.0, B=400
    // R=1200.0".
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    if (!text.empty()) text += ", ";
    text += ReportFormat(p.IsRound(model) ? "D=%d R=%.1f" : "B=%d R=%.1f", def.B, def.F1);
  }
  return text;
}

void CDais::GetPileReactions(const CBaseModel& model, double* avg, double* max, double* min, int comb) const {
  const INT_PTR n = m_aPile.GetSize();
  // With no piles the outputs are left as they were, not zeroed, so a caller has to initialise
  // them first.
  if (n == 0) return;
  double sum = 0.0, hi = 0.0, lo = 0.0;
  for (INT_PTR k = 0; k < n; ++k) {
    const double r = DaisPileCombReaction(model, DaisQueryPile(model, m_aPile[k]), comb);
    sum += r;
    hi = k == 0 ? r : std::max(hi, r);
    lo = k == 0 ? r : std::min(lo, r);
  }
  if (avg != nullptr) *avg = sum / static_cast<double>(n);
  if (max != nullptr) *max = hi;
  if (min != nullptr) *min = lo;
}

// With finite elements the plates give real extremes. Otherwise the soil pressure is one uniform
// value, derived from the pile reactions and the soil's share and written to all three outputs.
void CDais::GetCompositeSoilPressure(const CBaseModel& model, double share, int comb, double* avg, double* max, double* min) const {
  if (IsFea(model) != 0) {
    GetFeaPlateReact(model, comb, avg, max, min);
    return;
  }
  const double area = m_pDef != nullptr ? m_pDef->GetArea() * 1e-6 : 0.0;
  double piles = GetPileReactSum(model, comb);
  // A basic combination's record leaves out the cap's weight and cover: the piles' own reactions hold them.
  const CLoadComb* c = comb >= 0 && comb < model.m_aLoadComb.GetSize() ? model.m_aLoadComb[comb] : nullptr;
  if (c != nullptr && c->nType == 1) {
    piles = 0.0;
    for (int i : m_aPile) piles += DaisPileCombReaction(model, DaisQueryPile(model, i), comb);
  }
  double p = 0.0;
  // The piles carry 1 - share of the total, so the soil's part is piles · share / (1 - share).
  // With share 0.2, piles 4000 kN and 10 m² that is 1000 kN, or 100 kPa. Shares outside the open
  // range 0 to 1 leave the pressure at 0 and keep the divisor positive.
  if (share > 0.0 && share < 1.0 && area > 0.0) p = piles * share / (1.0 - share) / area;
  if (avg != nullptr) *avg = p;
  if (max != nullptr) *max = p;
  if (min != nullptr) *min = p;
}

// The average is weighted by plate area, the extremes are not: 1 m² at 100 kPa and 3 m² at 200 kPa
// average 175 kPa, with 200 and 100 as limits. Unlike GetPileReactions it writes zeros when there
// is nothing to read.
void CDais::GetFeaPlateReact(const CBaseModel& model, int comb, double* avg, double* max, double* min) const {
  double a = 0.0, hi = 0.0, lo = 0.0;
  if (IsFea(model) != 0 && m_aPlate.GetSize() > 0) {
    double sumA = 0.0, sumAR = 0.0;
    bool first = true;
    for (int i : m_aPlate) {
      CFeaPlate& p = DaisQueryPlate(model, i);
      const double r = DaisPlateCombPressure(model, p, comb);
      sumA += p.m_dArea;
      sumAR += p.m_dArea * r;
      hi = first ? r : std::max(hi, r);
      lo = first ? r : std::min(lo, r);
      first = false;
    }
    a = sumA > 0.0 ? sumAR / sumA : 0.0;
  }
  if (avg != nullptr) *avg = a;
  if (max != nullptr) *max = hi;
  if (min != nullptr) *min = lo;
}

namespace {

// Extreme plate moments of a cap in its axes, starting from 0: the largest (never below 0) or the smallest
// (never above 0).
void DaisPlateMomentExtremes(const CBaseModel& model, const CDais& d, bool largest, double* m1, double* m2, int index,
                             int kind) {
  double a = 0.0, b = 0.0;
  for (int i : d.m_aPlate) {
    double x = 0.0, y = 0.0;
    const CFeaPlate& p = DaisQueryPlate(model, i);
    p.GetMomentByAngle(FeaModels{&model, nullptr}, p.GetAvgNodes(), index, kind, d.m_dAng, x, y, 0);
    // Each direction keeps its own extreme, so the two moments returned may come from different
    // plates.
    a = largest ? std::max(a, x) : std::min(a, x);
    b = largest ? std::max(b, y) : std::min(b, y);
  }
  if (m1 != nullptr) *m1 = a;
  if (m2 != nullptr) *m2 = b;
}

}  // namespace

void CDais::GetFeaPlateMaxMoment(const CBaseModel& model, double* m1, double* m2, int index, int kind) const {
  DaisPlateMomentExtremes(model, *this, true, m1, m2, index, kind);
}

// Takes the largest absolute shear per direction in the cap's own axes, the two directions
// independently. Plates that DaisPlateUnderPiles reports for the cap's piles do not count; if that
// leaves none, both values are 0.
void CDais::GetFeaPlateMaxShear(const CBaseModel& model, double* va, double* vb, int comb) const {
  double a = 0.0, b = 0.0;
  for (int i : m_aPlate) {
    const CFeaPlate& plate = DaisQueryPlate(model, i);
    if (DaisPlateUnderPiles(model, plate, m_aPile)) continue;
    double x = 0.0, y = 0.0;
    plate.GetShearByAngle(FeaModels{&model, nullptr}, comb, 1, m_dAng, x, y, 0, 0);
    a = std::max(a, std::fabs(x));
    b = std::max(b, std::fabs(y));
  }
  if (va != nullptr) *va = a;
  if (vb != nullptr) *vb = b;
}

double CDais::GetSoilPress(const CBaseModel& model) const { return model.SoilCoverWeight(m_nSoilGDef, m_dSoilG); }

void CDais::GetFeaPlateMinMoment(const CBaseModel& model, double* m1, double* m2, int index, int kind) const {
  DaisPlateMomentExtremes(model, *this, false, m1, m2, index, kind);
}

namespace {

// Per direction, the combination of the list with the extreme moment of a record field pair (largest
// bottom or smallest top); the first combination stands until a strictly better one.
void DaisExtremeMoments(const CDais& d, float CDaisResult::*fx, float CDaisResult::*fy, bool largest, double m[2],
                        int combOut[2], const int* combs, int count) {
  // An empty list leaves m and combOut untouched, because there is no first combination to start
  // from.
  if (count <= 0) return;
  const CDaisResult* r0 = d.GetCombResult(combs[0]);
  // When the first combination has no record the search starts from 0 but still names that
  // combination, so a later one replaces it only with a moment beyond 0 in the wanted sense.
  m[0] = r0 != nullptr ? r0->*fx : 0.0;
  m[1] = r0 != nullptr ? r0->*fy : 0.0;
  combOut[0] = combOut[1] = combs[0];
  auto better = [largest](double v, double held) { return largest ? v > held : v < held; };
  for (int k = 0; k < count; ++k) {
    const CDaisResult* r = d.GetCombResult(combs[k]);
    if (r == nullptr) continue;
    if (better(r->*fx, m[0])) m[0] = r->*fx, combOut[0] = combs[k];
    if (better(r->*fy, m[1])) m[1] = r->*fy, combOut[1] = combs[k];
  }
}

}  // namespace

void CDais::GetMaxBottomMoments(double m[2], int combOut[2], const int* combs, int count) const {
  DaisExtremeMoments(*this, &CDaisResult::Mx, &CDaisResult::My, true, m, combOut, combs, count);
}

void CDais::GetMinTopMoments(double m[2], int combOut[2], const int* combs, int count) const {
  DaisExtremeMoments(*this, &CDaisResult::Mx_top, &CDaisResult::My_top, false, m, combOut, combs, count);
}

// The smallest RS_Shear governs, and within 1e-6 the larger absolute V decides. With ratios 1.30,
// 1.12, 1.12 and shears 700, 800, 900 the second replaces the first by its ratio and the third
// replaces the second by its shear. An empty list writes nothing.
void CDais::GetGoverningShearComb(double* ratio, int* combOut, const int* combs, int count) const {
  if (count <= 0) return;
  const CDaisResult* r0 = GetCombResult(combs[0]);
  double rs = r0 != nullptr ? r0->RS_Shear : 0.0, v = r0 != nullptr ? std::fabs(r0->V) : 0.0;
  int c = combs[0];
  for (int k = 0; k < count; ++k) {
    const CDaisResult* r = GetCombResult(combs[k]);
    if (r == nullptr || r->RS_Shear < 0.0) continue;
    const double d = r->RS_Shear - rs;
    if (d <= -1e-6 || (std::fabs(d) < 1e-6 && std::fabs(r->V) > v)) {
      rs = r->RS_Shear;
      v = std::fabs(r->V);
      c = combs[k];
    }
  }
  if (ratio != nullptr) *ratio = rs;
  if (combOut != nullptr) *combOut = c;
}

namespace {

// The combination of the list whose pile statistic (mean or largest reaction) is the largest; a later one
// wins a tie within 1e-6. Combinations without a record are passed over.
void DaisLargestPileStatistic(const CBaseModel& model, const CDais& d, bool mean, double* value, int* combOut,
                              const int* combs, int count) {
  if (count <= 0) return;
  auto statistic = [&](int comb) {
    // The start value matters: GetPileReactions writes nothing for a cap without piles, and the
    // statistic is then 0.
    double v = 0.0;
    d.GetPileReactions(model, mean ? &v : nullptr, mean ? nullptr : &v, nullptr, comb);
    return v;
  };
  double best = statistic(combs[0]);
  int c = combs[0];
  for (int k = 0; k < count; ++k) {
    if (d.GetCombResult(combs[k]) == nullptr) continue;
    const double v = statistic(combs[k]);
    if (v > best - 1e-6) best = v, c = combs[k];
  }
  if (value != nullptr) *value = best;
  if (combOut != nullptr) *combOut = c;
}

}  // namespace

void CDais::GetMaxAvgPileReaction(const CBaseModel& model, double* value, int* combOut, const int* combs,
                                  int count) const {
  DaisLargestPileStatistic(model, *this, true, value, combOut, combs, count);
}

void CDais::GetMaxPileReaction(const CBaseModel& model, double* value, int* combOut, const int* combs,
                               int count) const {
  DaisLargestPileStatistic(model, *this, false, value, combOut, combs, count);
}

int CDais::CalcuPileCenter(const CBaseModel& model, gePoint2d& point) const {
  // The pile list is refreshed before it is read, so this const query does change m_aPile on the
  // cap.
  const_cast<CDais*>(this)->CollectPiles(model);
  std::vector<const CPile*> piles;
  for (int i : m_aPile) piles.push_back(&DaisQueryPile(model, i));
  return CalcuPileCentroid(model, piles, point);
}

int CDais::CalcuLoadCenter(const CBaseModel& model, const CFsbModel* fsb, int index, int kind, gePoint2d& point) const {
  double n = 0, mx = 0, my = 0;
  if (kind == 1) {
    const DaisLoad& v = DaisLoadsOf(*this).Comb(index);
    n = v.n, mx = v.mx, my = v.my;
  } else if (kind == 0) {
    // A case without loads leaves n at 0 and is then turned away by the force limit below.
    if (const DaisLoad* v = DaisLoadsOf(*this).Case(index)) n = v->n, mx = v->mx, my = v->my;
  } else {
    return 0;
  }
  // Dividing by a tiny vertical force would throw the centre far off the cap, so 10 or less in
  // absolute value returns 0 and leaves point unchanged.
  if (!(std::fabs(n) > 10.0)) return 0;
  // The eccentricity is moment over force, in metres, turned into millimetres. With n = 2000, my =
  // 400 and mx = 300 the centre moves by +200 in x and -150 in y; the minus sign belongs to the
  // moment convention used here.
  point = gePoint2d(m_pt.x + my / n * 1000.0, m_pt.y - mx / n * 1000.0);
  return 1;
}

// Sets the compression and tension stiffness of each pile of the cap. The combination must exist
// and one of the two pairs of load coefficients must add up to more than 0.1; otherwise the piles
// keep the stiffnesses they have.
void CDais::CalcuPileSettle(const CBaseModel& model, const CFsbModel* fsb, int quasiComb, CSoilModel* soil) {
  const int q = quasiComb;
  if (q < 0 || q >= model.m_aLoadComb.GetSize() || model.m_aLoadComb[q] == nullptr) return;
  const CLoadComb& comb = *model.m_aLoadComb[q];
  if (!(comb.GetCoffOfType(101) + comb.GetCoffOfType(102) > 0.1) &&
      !(comb.GetCoffOfType(109) + comb.GetCoffOfType(110) > 0.1))
    return;
  // Must come before the count below, since the load per pile is N divided by the size of the list
  // collected here.
  CollectPiles(model);
  // Summed afresh: the springs are set before the run's loads are kept.
  const double N = GetDaisCombLoad(model, fsb, m_nIndex, q, 1).n;
  const double fallback = CalParaOf(model).fPILEK;
  const INT_PTR n = m_aPile.GetSize();
  for (int i : m_aPile) {
    CPile& p = DaisQueryPile(model, i);
    const CPileDef& def = DaisQueryPileDef(model, p);
    // Without a downward load there is no settlement to derive a stiffness from, so the model's
    // default is used; anchor rods still get no compression stiffness.
    if (!(N > 1e-6)) {
      p.m_dKc = def.IsAnchorRod() ? 0.0 : fallback;
      p.m_dKt = fallback;
      continue;
    }
    if (def.IsAnchorRod()) {
      p.m_dKc = 0.0;
      p.m_dKt = 100.0 * def.F2;
      continue;
    }
    const double load = N / static_cast<double>(n);
    p.m_dSettleLoad = load;
    double s = 0.0;
    {
      // The inner block ends the run's scope before the next pile, so each pile is computed in a
      // fresh Cj model holding at most that one pile.
      CjScope run;
      if (load >= 0.001) AddCjPile(*run.Model(), model, &p, load);
      s = p.CalcuSettlePoint(model, {run.Point(), run.Model(), soil, CalParaOf(model)});
    }
    // Settlement is in millimetres, hence the 0.001: 1200 kN at 6 mm gives 1200 / 0.006 = 200000
    // kN/m. A settlement of practically zero would divide to infinity, so the default takes over.
    p.m_dKc = s > 1e-6 ? load / (s * 0.001) : fallback;
    p.m_dKt = 100.0 * def.F2;
  }
}

int CDais::GetTwoPileAngle(const CBaseModel& model, double& angle) const {
  const CBaseModel* m = &model;
  if ((m_nCalcuType != 3 && m_nCalcuType != 4) || m_aPile.GetSize() < 2) return 0;
  const int a = m_aPile[0], b = m_aPile[1];
  const INT_PTR n = m->m_aPile.GetSize();
  if (a < 0 || a >= n || b < 0 || b >= n || m->m_aPile[a] == nullptr || m->m_aPile[b] == nullptr) return 0;
  const gePoint2d& p = m->m_aPile[a]->m_pt;
  const gePoint2d& q = m->m_aPile[b]->m_pt;
  angle = std::atan2(q.y - p.y, q.x - p.x);
  return 0;
}
