// 3-D nodes below the finite-element nodes and their columns.
#include "fea/CFeaPoint3D.h"

#include <utility>

#include "fea/CFeaResults.h"
#include "model/CBaseModel.h"

CFeaPoint3D::~CFeaPoint3D() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
}

namespace {
const CFeaPoint3DGroup* GroupOf(const CBaseModel& model, int link) {
  if (link < 0 || link >= model.m_aFeaPoint3DGroup.GetSize()) return nullptr;
  const CFeaPoint3DGroup* g = model.m_aFeaPoint3DGroup[link];
  return g != nullptr && !g->m_aPoint3D.empty() ? g : nullptr;
}

CFeaPoint3D* Node3D(const CBaseModel& model, int index) {
  const CFeaPoint3DArray& a = model.m_aFeaPoint3D;
  return index >= 0 && index < a.GetSize() ? a[index] : nullptr;
}
}  // namespace

namespace {
// Highest (top) or lowest node of the group, whatever order the group is in.
CFeaPoint3D* GroupEnd(const CBaseModel& model, int link, bool top) {
  const CFeaPoint3DGroup* g = GroupOf(model, link);
  if (g == nullptr) return nullptr;
  CFeaPoint3D* best = nullptr;
  for (int i : g->m_aPoint3D) {
    CFeaPoint3D* p = Node3D(model, i);
    if (p != nullptr && (best == nullptr || (top ? p->m_pos.z > best->m_pos.z : p->m_pos.z < best->m_pos.z))) best = p;
  }
  return best;
}
}  // namespace

CFeaPoint3D* CFeaPoint3D::GetGroupHead(const CBaseModel& model) const { return GroupEnd(model, m_nLink, true); }

CFeaPoint3D* CFeaPoint3D::GetGroupTail(const CBaseModel& model) const { return GroupEnd(model, m_nLink, false); }

void CFeaPoint3DGroup::SortByZ(const CBaseModel& model) {
  auto z = [&model](int i) {
    const CFeaPoint3D* p = Node3D(model, i);
    return p != nullptr ? p->m_pos.z : 0.0;
  };
  // Exchange passes of neighbours, each ending at the last exchange of the pass before.
  size_t end = m_aPoint3D.size();
  while (end > 1) {
    size_t last = 0;
    for (size_t i = 1; i < end; ++i)
      if (z(m_aPoint3D[i - 1]) < z(m_aPoint3D[i])) {
        std::swap(m_aPoint3D[i - 1], m_aPoint3D[i]);
        last = i;
      }
    end = last;
  }
}
