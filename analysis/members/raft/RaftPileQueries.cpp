// Raft queries over the raft's piles and plates as the model's member map lists them.
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftQueries.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"

namespace {

const CBaseMap* Map() { return g_pCurModel != nullptr ? g_pCurModel->m_pBaseMap : nullptr; }

std::vector<CPile*> ToVector(const CPileList* list) {
  std::vector<CPile*> v;
  if (list != nullptr)
    for (INT_PTR i = 0; i < list->GetSize(); ++i) v.push_back(list->GetAt(i));
  return v;
}

// The raft's own pile list.
std::vector<CPile*> OwnPiles(const CRaft& raft) {
  const CBaseMap* m = Map();
  return ToVector(m != nullptr ? m->m_mapRaftPile.Find(&raft) : nullptr);
}

// The raft's plates with their area, base pressure in the combination (built, read and deleted) and
// subgrade modulus.
struct PlatePressures {
  std::vector<double> area, pressure, soilK;
};

PlatePressures PressuresOf(const CRaft& raft, int comb) {
  PlatePressures out;
  const CBaseMap* m = Map();
  const CFeaPlateList* list = m != nullptr ? m->m_mapRaftFeaPlate.Find(&raft) : nullptr;
  if (list == nullptr) return out;
  for (INT_PTR i = 0; i < list->GetSize(); ++i) {
    CFeaPlate* p = list->GetAt(i);
    if (p == nullptr) continue;
    p->MakeCombResult(comb);
    const CFeaPlateResult* r = p->GetResult(comb, 1);
    out.pressure.push_back(r != nullptr ? r->dValue[0] : 0.0);
    p->DeleteCombResult(comb);
    out.area.push_back(p->m_dArea);
    out.soilK.push_back(p->GetSoilK());
  }
  return out;
}

}  // namespace

void CRaft::GetBasePressure(double& avg, double& max, double& min, int comb) const {
  const PlatePressures p = PressuresOf(*this, comb);
  SumBasePressure(p.area.data(), p.pressure.data(), p.soilK.data(), static_cast<int>(p.area.size()), avg, max, min);
}

void CRaft::GetMaxBasePressure(double& maxP, int& maxComb, double& maxAvg, int& avgComb, const int* combs,
                               int n) const {
  maxP = maxAvg = 0.0;
  maxComb = avgComb = n > 0 ? combs[0] : -1;
  if (GetPlateNum() == 0) return;
  for (int k = 0; k < n; ++k) {
    const PlatePressures p = PressuresOf(*this, combs[k]);
    double avg = 0.0, hi = 0.0, lo = 0.0;
    SumBasePressure(p.area.data(), p.pressure.data(), p.soilK.data(), static_cast<int>(p.area.size()), avg, hi, lo);
    if (hi > maxP) {
      maxP = hi;
      maxComb = combs[k];
    }
    if (avg > maxAvg) {
      maxAvg = avg;
      avgComb = combs[k];
    }
  }
}

void CRaft::SetPlateSoilGDef(int defId) const {
  if (g_pCurModel != nullptr)
    for (CFeaPlate* p : g_pCurModel->m_aFeaPlate)
      if (p != nullptr && (p->m_nEmbed == m_nIndex || (p->m_nEmbed == -1 && p->GetRaftIndex() == m_nIndex)))
        p->m_nSoilGDef = defId;
  if (g_pFsbModel != nullptr)
    for (CFeaPlate* p : g_pFsbModel->m_aFeaPlate)
      if (p != nullptr && p->m_nEmbed == -1 && p->GetRaftIndex() == m_nIndex) p->m_nSoilGDef = defId;
}

int CRaft::GetPileNum(int region) const {
  const CBaseMap* m = Map();
  if (m == nullptr) return 0;
  const CPileList* list = m->m_mapRaftPile.Find(this);
  if (region == 1)
    if (const CZivPoly* poly = GetZivPolyPtr())
      if (const CPileList* own = m->m_mapZivPolyPile.Find(poly)) list = own;
  std::vector<CPile*> piles = ToVector(list);
  return CountBearingPiles(piles.data(), static_cast<int>(piles.size()));
}

int CRaft::GetPlateNum() const {
  const CBaseMap* m = Map();
  const CFeaPlateList* list = m != nullptr ? m->m_mapRaftFeaPlate.Find(this) : nullptr;
  return list != nullptr ? static_cast<int>(list->GetSize()) : 0;
}

void CRaft::GetPileReactions(double& avg, double& max, double& min, int comb) const {
  std::vector<CPile*> piles = OwnPiles(*this);
  SumPileReactions(piles.data(), static_cast<int>(piles.size()), comb, nullptr, avg, max, min);
}

void CRaft::GetPileReactionsByRa(double ra, double& avg, double& max, double& min, int comb) const {
  std::vector<CPile*> piles = OwnPiles(*this);
  SumPileReactions(piles.data(), static_cast<int>(piles.size()), comb, &ra, avg, max, min);
}

void CRaft::GetPileCapacityList(CArray<double, double>& list, double tol) const {
  std::vector<CPile*> piles = OwnPiles(*this);
  CollectPileCapacities(piles.data(), static_cast<int>(piles.size()), list, tol);
}

void CRaft::GetAvgPileCapacity(double& avg) const {
  std::vector<CPile*> piles = OwnPiles(*this);
  avg = AveragePileCapacity(piles.data(), static_cast<int>(piles.size()));
}
