// Finite-element queries of the plan over the model and the waterproof-slab model handed in: the node
// near a point, the neighbour nodes and the thickest of listed plates.
#include "model/PlanQueries.h"

#include <algorithm>
#include <cmath>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/PlanQueriesNearest.h"

CFeaPoint* FindFeaPointNear(const CBaseModel& model, const CFsbModel* fsb, double x, double y, double tol, int bFsb) {
  const CFeaPointArray* nodes = &model.m_aFeaPoint;
  if (bFsb != 0) nodes = fsb != nullptr ? &fsb->m_aFeaPoint : nullptr;
  if (nodes == nullptr) return nullptr;
  const int i = plan_queries::NearestInBox(*nodes, x, y, tol, [](const CFeaPoint* n) { return n->GetCenterPoint2D(); });
  return i < 0 ? nullptr : (*nodes)[i];
}

// ---- Topology of finite elements --------------------------------------------------------------------

namespace {

// Lists of the model or of its waterproof-slab model; a missing slab model reads as empty lists.
const CFeaPointArray& PlanNodesOf(const CBaseModel& model, const CFsbModel* fsb, int bFsb) {
  static const CFeaPointArray none;
  if (bFsb != 0) return fsb != nullptr ? fsb->m_aFeaPoint : none;
  return model.m_aFeaPoint;
}
const CFeaPlateArray& PlanPlatesOf(const CBaseModel& model, const CFsbModel* fsb, int bFsb) {
  static const CFeaPlateArray none;
  if (bFsb != 0) return fsb != nullptr ? fsb->m_aFeaPlate : none;
  return model.m_aFeaPlate;
}

void AddPlanNodeOnce(CFeaPointArray& nodes, CFeaPoint* p) {
  for (CFeaPoint* q : nodes)
    if (q == p) return;
  nodes.Add(p);
}

/// Corners l of each plate holding the node at j that pass keep(l − j, corner count).
template <class Keep>
void NeighbourNodes(const CBaseModel& model, const CFsbModel* fsb, const CFeaPoint* node, const CFeaPlateArray& plates,
                    CFeaPointArray& nodes, Keep keep) {
  for (const CFeaPlate* plate : plates) {
    if (plate == nullptr) continue;
    const CFeaPointArray& all = PlanNodesOf(model, fsb, plate->m_bFsb);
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

void GetEdgeNeighbourNodes(const CBaseModel& model, const CFsbModel* fsb, const CFeaPoint* node,
                           const CFeaPlateArray& plates, CFeaPointArray& nodes) {
  NeighbourNodes(model, fsb, node, plates, nodes, [](int d) { return d != 0 && std::abs(d) != 2; });
}

void GetPlateNeighbourNodes(const CBaseModel& model, const CFsbModel* fsb, const CFeaPoint* node,
                            const CFeaPlateArray& plates, CFeaPointArray& nodes) {
  NeighbourNodes(model, fsb, node, plates, nodes, [](int d) { return d != 0; });
}

double GetMaxPlateThick(const CBaseModel& model, const CFsbModel* fsb, const CIntArray& plates, int bFsb) {
  const CFeaPlateArray& all = PlanPlatesOf(model, fsb, bFsb);
  double best = 0.0;
  for (int i : plates) best = std::max(best, all.GetAt(i)->m_dThick);
  return best;
}
