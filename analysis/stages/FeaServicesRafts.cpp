// The waterproof-slab marks of the main-model plates, over the outlines of the rafts.
#include <algorithm>

#include "fea/CFeaPlate.h"
#include "fea/FeaServices.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"

// Sets marks[j] to 1 where plate j's m_pt lies in a waterproof-slab raft of at least three
// vertices, and to 0 elsewhere, including entries beyond the plate count; plates beyond count are
// ignored.
void MarkFsbFeaPlates(const CBaseModel* m, int* marks, int count) {
  if (marks == nullptr || count <= 0) return;
  std::fill(marks, marks + count, 0);
  if (m == nullptr) return;
  const int n = std::min(count, static_cast<int>(m->m_aFeaPlate.GetSize()));
  for (const CRaft* r : m->m_aRaft) {
    if (r == nullptr || r->nMainRaftId != kWaterproofSlab || r->m_poly.NumVerts() < 3) continue;
    for (int j = 0; j < n; ++j) {
      const CFeaPlate* p = m->m_aFeaPlate[j];
      if (p != nullptr && r->m_poly.PtIn(p->m_pt) != 0) marks[j] = 1;
    }
  }
}
