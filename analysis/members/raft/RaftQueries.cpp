// Bearing piles and base pressures of a raft summed from the lists its queries give.
#include "members/raft/RaftQueries.h"

#include <cmath>

#include "members/pile/CPile.h"
#include "model/CBaseModel.h"

namespace {

// Definition of a pile; an index outside the definition list raises the invalid-argument exception.
const CPileDef& DefOf(const CBaseModel& model, const CPile& p) { return *model.m_aPileDef.GetAt(p.m_nDef); }

// Callers test for null first, because this takes a reference.
bool IsBearing(const CBaseModel& model, const CPile& p) { return !p.IsAnchorRod(model); }

}  // namespace

int CountBearingPiles(const CBaseModel& model, CPile* const* piles, int n) {
  int count = 0;
  for (int i = 0; i < n; ++i)
    if (piles[i] != nullptr && IsBearing(model, *piles[i])) ++count;
  return count;
}

RaftSpread SumPileReactions(const CBaseModel& model, CPile* const* piles, int n, int comb, const double* ra) {
  RaftSpread out;
  double& max = out.max;
  // The smallest value starts far above any expected force so that the first counted pile replaces
  // it. It reaches the result only when a pile was counted.
  double sum = 0.0, lo = 1e10;
  int count = 0;
  for (int i = 0; i < n; ++i) {
    CPile* p = piles[i];
    if (p == nullptr || !IsBearing(model, *p)) continue;
    if (ra != nullptr && std::fabs(DefOf(model, *p).F1 - *ra) > 1.0) continue;
    p->MakeCombResult(model, nullptr, comb);  // the raft's piles are the main model's
    const CPileResult* r = p->GetResult(model, comb, kResultComb);
    // A pile without a result counts as 0 and still enters the average. The value is copied before
    // the deletion below, as r points into the pile's result.
    const double v = r != nullptr ? r->dValue[0] : 0.0;
    p->DeleteCombResult(comb);
    sum += v;
    if (v > max) max = v;
    if (v < lo) lo = v;
    ++count;
  }
  if (count == 0) return out;
  out.avg = sum / count;
  out.min = lo;
  return out;
}

// With tol 1, capacities 1000, 1000.5 and 1002 leave 1000 and 1002 in the list. With tol 0 even
// equal capacities are appended, since no difference is below 0.
void CollectPileCapacities(const CBaseModel& model, CPile* const* piles, int n, CArray<double, double>& list,
                           double tol) {
  for (int i = 0; i < n; ++i) {
    if (piles[i] == nullptr || !IsBearing(model, *piles[i])) continue;
    const double ra = DefOf(model, *piles[i]).F1;
    bool known = false;
    for (double v : list)
      if (std::fabs(v - ra) < tol) known = true;
    // The append stands after the scan because it changes the list being walked.
    if (!known) list.Add(ra);
  }
}

// Weighted by pile count: 1000, 1000 and 1600 give 1200.
double AveragePileCapacity(const CBaseModel& model, CPile* const* piles, int n) {
  double sum = 0.0;
  int count = 0;
  for (int i = 0; i < n; ++i)
    if (piles[i] != nullptr && IsBearing(model, *piles[i])) {
      sum += DefOf(model, *piles[i]).F1;
      ++count;
    }
  return count > 0 ? sum / count : 0.0;
}

RaftSpread SumBasePressure(const double* area, const double* pressure, const double* soilK, int n) {
  RaftSpread out;
  double &avg = out.avg, &max = out.max, &min = out.min;
  if (n <= 0) return out;
  // Starting from the first plate lets the largest be negative, and needs the check for n above.
  max = min = pressure[0];
  double onSprings = 0.0;
  for (int i = 0; i < n; ++i) {
    // Each plate enters the sum, but only those with positive soilK enter the divisor. Areas 2 and
    // 3 with pressures 100 and 50, the first alone on springs, give 350 / 2 = 175.
    avg += area[i] * pressure[i];
    if (pressure[i] > max) max = pressure[i];
    if (pressure[i] < min) min = pressure[i];
    if (soilK[i] > 0.0) onSprings += area[i];
  }
  if (onSprings > 1e-6) avg /= onSprings;
  return out;
}
