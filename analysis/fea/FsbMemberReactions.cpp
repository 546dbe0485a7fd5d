// Waterproof-slab reactions and self-weight shares on the footings and caps under the slab.
#include "fea/FsbMemberReactions.h"

#include <cmath>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"

namespace {

// Treats an index outside the slab's plate list like an empty slot, so callers skip stale entries
// with one null test.
const CFeaPlate* FsbMemberPlate(const CFsbModel& fsb, int index) {
  const CFeaPlateArray& plates = fsb.m_aFeaPlate;
  return index >= 0 && index < plates.GetSize() ? plates[index] : nullptr;
}

}  // namespace

double GetFsbPlatesNodeReaction(const CFsbModel* fsb, const CIntArray& plates, int s) {
  if (fsb == nullptr || s < 0 || s >= CFsbModel::kCaseCount) return 0.0;
  const CFeaPointArray& nodes = fsb->m_aFeaPoint;
  if (nodes.GetSize() == 0) return 0.0;
  std::vector<char> marks(static_cast<size_t>(nodes.GetSize()), 0);
  double n = 0.0;
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    const CFeaPlate* p = FsbMemberPlate(*fsb, plates[i]);
    if (p == nullptr) continue;
    for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k) {
      const int id = p->m_aNode[k];
      // Neighbouring plates share nodes, so the mark lets a node add its reaction only through the
      // first plate that reaches it.
      if (id < 0 || id >= nodes.GetSize() || nodes[id] == nullptr || marks[static_cast<size_t>(id)] != 0) continue;
      const CFeaPoint& node = *nodes[id];
      // A node of kind 0 counts only through its vertical spring; a node of another kind counts
      // whatever its spring.
      if (node.m_nKind == 0 && std::fabs(node.m_dKv) <= 1e-6) continue;
      marks[static_cast<size_t>(id)] = 1;
      if (s < node.m_aCaseResult.GetSize() && node.m_aCaseResult[s] != nullptr) n += node.m_aCaseResult[s]->dValue[0];
    }
  }
  return n;
}

double GetFsbPlatesWeightShare(const CBaseModel& model, const CFsbModel* fsb, const CIntArray& plates, int s,
                               double memberArea) {
  if (fsb == nullptr || s < 0 || s >= CFsbModel::kCaseCount || CFsbModel::kCaseTypes[s] != 101) return 0.0;
  double area = 0.0, load = 0.0;
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    const CFeaPlate* p = FsbMemberPlate(*fsb, plates[i]);
    if (p == nullptr) continue;
    // Area and load are gathered from the same plates, so a skipped entry drops out of both and
    // their ratio stays consistent.
    area += p->m_dArea;
    load += p->GetTotalLoad(model, 2 | 4);
  }
  if (area <= 0.0) return 0.0;
  // With a member of 2e6 mm² under plates of 8e6 mm² that carry 400 kN, the share is -(0.25) * 400
  // = -100 kN.
  return -(memberArea / area) * load;
}
