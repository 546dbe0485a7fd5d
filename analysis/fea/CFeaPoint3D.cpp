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
const CFeaPoint3DGroup* GroupOf(int link) {
  if (g_pCurModel == nullptr || link < 0 || link >= g_pCurModel->m_aFeaPoint3DGroup.GetSize()) return nullptr;
  const CFeaPoint3DGroup* g = g_pCurModel->m_aFeaPoint3DGroup[link];
  return g != nullptr && !g->m_aPoint3D.empty() ? g : nullptr;
}

CFeaPoint3D* Node3D(int index) {
  const CFeaPoint3DArray& a = g_pCurModel->m_aFeaPoint3D;
  return index >= 0 && index < a.GetSize() ? a[index] : nullptr;
}
}  // namespace

namespace {
// Highest (top) or lowest node of the group, whatever order the group is in.
CFeaPoint3D* GroupEnd(int link, bool top) {
  const CFeaPoint3DGroup* g = GroupOf(link);
  if (g == nullptr) return nullptr;
  CFeaPoint3D* best = nullptr;
  for (int i : g->m_aPoint3D) {
    CFeaPoint3D* p = Node3D(i);
    if (p != nullptr && (best == nullptr || (top ? p->m_pos.z > best->m_pos.z : p->m_pos.z < best->m_pos.z))) best = p;
  }
  return best;
}
}  // namespace

CFeaPoint3D* CFeaPoint3D::GetGroupHead() const { return GroupEnd(m_nLink, true); }

CFeaPoint3D* CFeaPoint3D::GetGroupTail() const { return GroupEnd(m_nLink, false); }

void CFeaPoint3DGroup::SortByZ() {
  if (g_pCurModel == nullptr) return;
  auto z = [](int i) {
    const CFeaPoint3D* p = Node3D(i);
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
