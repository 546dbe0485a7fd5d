// Raft regions in the order of their kinds and thicknesses, and the main raft under a member.
#include "model/RaftRegions.h"

#include <utility>
#include <vector>

#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"

// Orders rafts by kind and total thickness and finds the main raft beneath a member.
// SortRaftsByKind uses the test here to put thin sub-rafts first, ahead of two groups sorted by
// thickness. FindMainRaftUnder relies on the descending order of GetRaftsByThickness, so the
// thickest raft wins where several contain the member.
bool IsZeroThickSubRaft(const CRaft& r) {
  const bool sub = r.nMainRaftId != -1 && r.nMainRaftId != -2;
  return sub && r.thick < 0.1 && r.nCeng != 2 && r.nCeng != 3;
}

namespace {

// Exchange ordering: entries i < j swap when i's key is greater (ascending) or smaller (descending).
void ExchangeSort(const CBaseModel& model, std::vector<CRaft*>& list, bool ascending) {
  // Descending keys 300, 500, 400 become 500, 300, 400 and then 500, 400, 300. Equal keys are not
  // exchanged with each other, yet another swap can reverse them: ascending 2, 2, 1 moves the
  // first 2 to the end.
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      const double a = list[i]->GetTotalThick(model), b = list[j]->GetTotalThick(model);
      if (ascending ? a > b : a < b) std::swap(list[i], list[j]);
    }
}

}  // namespace

void SortRaftsByKind(const CBaseModel& model, std::vector<CRaft*>& rafts) {
  std::vector<CRaft*> a, b, c;
  for (CRaft* r : rafts) {
    if (IsZeroThickSubRaft(*r))
      a.push_back(r);
    else if (r->nCeng == 3)
      b.push_back(r);
    else
      c.push_back(r);
  }
  ExchangeSort(model, b, true);
  ExchangeSort(model, c, false);
  // The first group keeps its incoming order; the second rises in thickness and the third falls.
  rafts = a;
  rafts.insert(rafts.end(), b.begin(), b.end());
  rafts.insert(rafts.end(), c.begin(), c.end());
}

void GetRaftsByThickness(const CBaseModel& model, std::vector<CRaft*>& rafts) {
  rafts.clear();
  const CRaftArray& all = model.m_aRaft;
  for (INT_PTR i = 0; i < all.GetSize(); ++i)
    if (all[i] != nullptr && all[i]->nMainRaftId == -1) rafts.push_back(all[i]);
  ExchangeSort(model, rafts, false);
}

CRaft* FindMainRaftUnder(const CBaseModel& model, const CBaseEle& member) {
  std::vector<CRaft*> rafts;
  GetRaftsByThickness(model, rafts);
  for (CRaft* r : rafts)
    if (r != nullptr && r->m_poly.PtIn(member.m_pt, xTol::kTolApprox) != 0) return r;
  // Vertices are tried only after the member's point has failed on every raft, so a thinner raft
  // under the point beats a thicker one under a corner.
  for (CRaft* r : rafts) {
    if (r == nullptr) continue;
    for (int k = 0; k < member.m_poly.NumVerts(); ++k)
      if (r->m_poly.PtIn(member.m_poly[k], xTol::kTolApprox) != 0) return r;
  }
  return nullptr;
}
