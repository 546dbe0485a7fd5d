// Raft queries over the raft's piles and plates as the model's member map lists them.
#include <cstddef>
#include <vector>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftQueries.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "winapi/Threads.h"

namespace {

// Answers a raft's questions about its piles and plates by taking the lists from the model's map
// and handing plain arrays to the summing functions of RaftQueries. A missing map or list ends as
// an empty array, so those functions see a count of 0 instead of a null list. Base pressures take
// a longer path: PressuresOf sums the plates in parallel, then empties their combination slots one
// after another, and both pressure queries read its arrays. The const methods still write to the
// plates and piles that the model points to.
const CBaseMap* Map(const CBaseModel& model) { return model.m_pBaseMap; }

// Null entries are copied as they stand, so whoever reads the vector must test each pointer.
std::vector<CPile*> ToVector(const CPileList* list) {
  std::vector<CPile*> v;
  if (list != nullptr)
    for (INT_PTR i = 0; i < list->GetSize(); ++i) v.push_back(list->GetAt(i));
  return v;
}

// The raft's own pile list.
std::vector<CPile*> OwnPiles(const CBaseModel& model, const CRaft& raft) {
  const CBaseMap* m = Map(model);
  return ToVector(m != nullptr ? m->m_mapRaftPile.Find(&raft) : nullptr);
}

// The raft's plates with their area, base pressure in the combination and subgrade modulus. The
// pressures are summed side by side without a stored result; each plate's slot is then emptied in turn,
// as building, reading and deleting its result would leave it.
struct PlatePressures {
  // The three arrays run parallel: index k means the same plate in each, and they have equal
  // length.
  std::vector<double> area, pressure, soilK;
};

constexpr int kPressureGrain = 512;

PlatePressures PressuresOf(const CBaseModel& model, const CRaft& raft, int comb) {
  PlatePressures out;
  const CBaseMap* m = Map(model);
  const CFeaPlateList* list = m != nullptr ? m->m_mapRaftFeaPlate.Find(&raft) : nullptr;
  if (list == nullptr) return out;
  // Null plates are dropped first, so that n counts real plates and the parallel loop can
  // dereference each entry.
  std::vector<CFeaPlate*> plates;
  plates.reserve(static_cast<std::size_t>(list->GetSize()));
  for (INT_PTR i = 0; i < list->GetSize(); ++i)
    if (CFeaPlate* p = list->GetAt(i)) plates.push_back(p);
  const std::size_t n = plates.size();
  // The arrays get their full size before the loop starts, since growing them while the loop
  // writes would move the elements. A plate without a combination value keeps pressure 0 but still
  // brings its area.
  out.pressure.assign(n, 0.0);
  out.area.assign(n, 0.0);
  out.soilK.assign(n, 0.0);
  // One char per plate, not vector<bool>, whose packed bits would make neighbouring plates write
  // to the same byte.
  std::vector<char> failed(n, 0);
  // Each pass writes only to its own index k, so the arrays need no lock.
  RunParallel(static_cast<int>(n), kPressureGrain, [&](int i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const CFeaPlate& p = *plates[k];
    try {
      double v = 0.0;
      if (p.CombResultValue(FeaModels{&model, nullptr}, comb, v)) out.pressure[k] = v;
    } catch (CException* e) {
      // The exception arrives as a pointer and is released here. The plate is only marked, so the
      // remaining plates are still summed.
      e->Delete();
      failed[k] = 1;
    } catch (...) {
      failed[k] = 1;
    }
    out.area[k] = p.m_dArea;
    out.soilK[k] = p.GetSoilK(model);
  });
  // Runs on the calling thread in list order. No handler surrounds it, so an exception from the
  // repeated build reaches the caller.
  for (std::size_t k = 0; k < n; ++k) {
    // A plate whose sum fails fails again here, leaving what building its result leaves.
    if (failed[k] != 0) plates[k]->MakeCombResult(FeaModels{&model, nullptr}, comb);
    plates[k]->EmptyCombSlot(comb);
  }
  return out;
}

}  // namespace

void CRaft::GetBasePressure(const CBaseModel& model, double& avg, double& max, double& min, int comb) const {
  const PlatePressures p = PressuresOf(model, *this, comb);
  const RaftSpread s =
      SumBasePressure(p.area.data(), p.pressure.data(), p.soilK.data(), static_cast<int>(p.area.size()));
  avg = s.avg, max = s.max, min = s.min;
}

RaftPressurePeak CRaft::GetMaxBasePressure(const CBaseModel& model, const int* combs, int n) const {
  RaftPressurePeak peak;
  double &maxP = peak.max, &maxAvg = peak.avg;
  int &maxComb = peak.maxComb, &avgComb = peak.avgComb;
  // Both combinations start at the first one given, or -1 for none, so a raft without plates or
  // without positive pressure still names a combination.
  maxComb = avgComb = n > 0 ? combs[0] : -1;
  if (GetPlateNum(model) == 0) return peak;
  for (int k = 0; k < n; ++k) {
    const PlatePressures p = PressuresOf(model, *this, combs[k]);
    const RaftSpread s =
      SumBasePressure(p.area.data(), p.pressure.data(), p.soilK.data(), static_cast<int>(p.area.size()));
    const double avg = s.avg, hi = s.max;
    // Strict comparison keeps the earlier combination on a tie: peaks of 180, 210 and 210 name the
    // second. The average is tracked separately and may name another combination.
    if (hi > maxP) {
      maxP = hi;
      maxComb = combs[k];
    }
    if (avg > maxAvg) {
      maxAvg = avg;
      avgComb = combs[k];
    }
  }
  return peak;
}

// For raft index 3, a plate with m_nEmbed 3 is set, and one with -1 only when its GetRaftIndex is
// 3; a plate with 5 is left alone. Plates of fsb qualify by the second route alone.
void CRaft::SetPlateSoilGDef(const CBaseModel& model, const CFsbModel* fsb, int defId) const {
  for (CFeaPlate* p : model.m_aFeaPlate)
    if (p != nullptr && (p->m_nEmbed == m_nIndex || (p->m_nEmbed == -1 && p->GetRaftIndex() == m_nIndex)))
      p->m_nSoilGDef = defId;
  if (fsb != nullptr)
    for (CFeaPlate* p : fsb->m_aFeaPlate)
      if (p != nullptr && p->m_nEmbed == -1 && p->GetRaftIndex() == m_nIndex) p->m_nSoilGDef = defId;
}

int CRaft::GetPileNum(const CBaseModel& model, const CFsbModel* fsb, int region) const {
  const CBaseMap* m = Map(model);
  if (m == nullptr) return 0;
  const CPileList* list = m->m_mapRaftPile.Find(this);
  // Region 1 prefers the list of the raft's region polygon. Without a polygon or an entry for it
  // the raft's own list stays; an entry that is present but empty gives 0.
  if (region == 1)
    if (const CZivPoly* poly = GetZivPolyPtr(model, fsb))
      if (const CPileList* own = m->m_mapZivPolyPile.Find(poly)) list = own;
  std::vector<CPile*> piles = ToVector(list);
  return CountBearingPiles(model, piles.data(), static_cast<int>(piles.size()));
}

// This is the list's length, null entries included, whereas PressuresOf drops them.
int CRaft::GetPlateNum(const CBaseModel& model) const {
  const CBaseMap* m = Map(model);
  const CFeaPlateList* list = m != nullptr ? m->m_mapRaftFeaPlate.Find(this) : nullptr;
  return list != nullptr ? static_cast<int>(list->GetSize()) : 0;
}

void CRaft::GetPileReactions(const CBaseModel& model, double& avg, double& max, double& min, int comb) const {
  std::vector<CPile*> piles = OwnPiles(model, *this);
  const RaftSpread s = SumPileReactions(model, piles.data(), static_cast<int>(piles.size()), comb, nullptr);
  avg = s.avg, max = s.max, min = s.min;
}

// Passing the address of ra turns on the capacity filter of SumPileReactions; GetPileReactions
// passes null and takes every bearing pile.
RaftSpread CRaft::GetPileReactionsByRa(const CBaseModel& model, double ra, int comb) const {
  std::vector<CPile*> piles = OwnPiles(model, *this);
  return SumPileReactions(model, piles.data(), static_cast<int>(piles.size()), comb, &ra);
}

// The caller's list is added to, not cleared, so capacities already in it suppress close ones.
void CRaft::GetPileCapacityList(const CBaseModel& model, CArray<double, double>& list, double tol) const {
  std::vector<CPile*> piles = OwnPiles(model, *this);
  CollectPileCapacities(model, piles.data(), static_cast<int>(piles.size()), list, tol);
}

void CRaft::GetAvgPileCapacity(const CBaseModel& model, double& avg) const {
  std::vector<CPile*> piles = OwnPiles(model, *this);
  avg = AveragePileCapacity(model, piles.data(), static_cast<int>(piles.size()));
}
