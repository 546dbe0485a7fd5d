// Finite-element queries of the plan: the node near a point, the plates at a node or edge element,
// the neighbour nodes and the thickest of listed plates.
#include "model/PlanQueries.h"

#include <algorithm>
#include <cmath>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/PlanQueriesNearest.h"

CFeaPoint* FindFeaPointNear(double x, double y, double tol, int bFsb) {
  const CFeaPointArray* nodes = nullptr;
  if (bFsb != 0) {
    if (g_pFsbModel != nullptr) nodes = &g_pFsbModel->m_aFeaPoint;
  } else if (g_pCurModel != nullptr) {
    nodes = &g_pCurModel->m_aFeaPoint;
  }
  if (nodes == nullptr) return nullptr;
  const int i = plan_queries::NearestInBox(*nodes, x, y, tol, [](const CFeaPoint* n) { return n->GetCenterPoint2D(); });
  return i < 0 ? nullptr : (*nodes)[i];
}

// ---- Topology of finite elements --------------------------------------------------------------------

namespace {

// Lists of the current or waterproof-slab model; a missing model reads as empty lists.
const CFeaPointArray& PlanNodesOf(int bFsb) {
  static const CFeaPointArray none;
  if (bFsb != 0) return g_pFsbModel != nullptr ? g_pFsbModel->m_aFeaPoint : none;
  return g_pCurModel != nullptr ? g_pCurModel->m_aFeaPoint : none;
}
const CFeaPlateArray& PlanPlatesOf(int bFsb) {
  static const CFeaPlateArray none;
  if (bFsb != 0) return g_pFsbModel != nullptr ? g_pFsbModel->m_aFeaPlate : none;
  return g_pCurModel != nullptr ? g_pCurModel->m_aFeaPlate : none;
}

void AddPlanNodeOnce(CFeaPointArray& nodes, CFeaPoint* p) {
  for (CFeaPoint* q : nodes)
    if (q == p) return;
  nodes.Add(p);
}

/// Corners l of each plate holding the node at j that pass keep(l − j, corner count).
template <class Keep>
void NeighbourNodes(const CFeaPoint* node, const CFeaPlateArray& plates, CFeaPointArray& nodes, Keep keep) {
  for (const CFeaPlate* plate : plates) {
    if (plate == nullptr) continue;
    const CFeaPointArray& all = PlanNodesOf(plate->m_bFsb);
    const int n = static_cast<int>(plate->m_aNode.GetSize());
    int j = -1;
    for (int k = 0; k < n && j < 0; ++k)
      if (all.GetAt(plate->m_aNode[k]) == node) j = k;
    if (j < 0) continue;
    for (int l = 0; l < n; ++l)
      if (keep(l - j)) AddPlanNodeOnce(nodes, all.GetAt(plate->m_aNode[l]));
  }
}

}  // namespace

void CFeaPoint::GetPlates(CFeaPlateArray& list) const {
  const CFeaPlateArray& plates = PlanPlatesOf(m_bFsb);
  for (int i : m_aPlate) list.Add(plates.GetAt(i));
}

void CFeaBrim::GetAdjacentPlates(CFeaPlateArray& list) const {
  const CFeaPlateArray& plates = PlanPlatesOf(m_bFsb);
  const CFeaPoint* bg = GetBgPoint();
  const CFeaPoint* ed = GetEdPoint();
  if (bg == nullptr || ed == nullptr) return;
  for (int i : bg->m_aPlate) {
    for (int k : ed->m_aPlate) {
      if (k == i) {
        list.Add(plates.GetAt(i));
        break;
      }
    }
  }
}

void GetEdgeNeighbourNodes(const CFeaPoint* node, const CFeaPlateArray& plates, CFeaPointArray& nodes) {
  NeighbourNodes(node, plates, nodes, [](int d) { return d != 0 && std::abs(d) != 2; });
}

void GetPlateNeighbourNodes(const CFeaPoint* node, const CFeaPlateArray& plates, CFeaPointArray& nodes) {
  NeighbourNodes(node, plates, nodes, [](int d) { return d != 0; });
}

double GetMaxPlateThick(const CIntArray& plates, int bFsb) {
  const CFeaPlateArray& all = PlanPlatesOf(bFsb);
  double best = 0.0;
  for (int i : plates) best = std::max(best, all.GetAt(i)->m_dThick);
  return best;
}
