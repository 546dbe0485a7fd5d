// Raft queries over the raft's piles and plates as the model's member map lists them.
#include <vector>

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

}  // namespace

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
