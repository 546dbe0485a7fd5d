// Tie beams at a grid node: their end forces and their share of a column's moments.
#include "members/laliang/NodeTieBeams.h"

#include <cmath>

#include "geometry/xTol.h"
#include "model/CCalPara.h"
#include "members/laliang/CLaliang.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CPointLoad.h"
#include "model/CZivNode.h"

namespace {

// Tie beams listed at the node; null for a node outside the list or without links.
const CIntArray* TieBeamsAtNode(const CBaseModel& m, int node) {
  if (node < 0 || node >= m.m_aZivNode.GetSize() || m.m_aZivNode[node] == nullptr) return nullptr;
  const CElemOnNode* e = m.m_aZivNode[node]->GetElemOnNode();
  return e != nullptr ? &e->m_aLaliang : nullptr;
}

}  // namespace

// A node outside the list, one without linked elements and one with an empty list all give false.
bool NodeHasTieBeams(const CBaseModel& model, int node) {
  const CIntArray* list = TieBeamsAtNode(model, node);
  return list != nullptr && list->GetSize() > 0;
}

// Sums signed end forces over the beams listed at the node. A negative load case gives 0, and
// beams whose results do not reach the case are passed over.
double GetNodeTieBeamEndForce(const CBaseModel& model, int node, int loadCase) {
  const CIntArray* list = TieBeamsAtNode(model, node);
  if (list == nullptr || loadCase < 0) return 0.0;
  double n = 0.0;
  for (INT_PTR i = 0; i < list->GetSize(); ++i) {
    const CLaliang* l = model.m_aLaliang.GetAt((*list)[i]);
    if (l == nullptr || loadCase >= l->m_arrCaseResult.GetSize()) continue;
    const CLaliangResult* r = l->m_arrCaseResult[loadCase];
    if (r == nullptr) continue;
    // Two separate tests rather than an else, so a beam that starts and ends at this node would
    // add both forces.
    if (l->m_nNodeBg == node) n += r->m_dVEndI;
    if (l->m_nNodeEd == node) n += r->m_dVEndJ;
  }
  return n;
}

// Scales m1 and m2 in place, each at most once however many beams meet here. With k = 0.3 and one
// beam along x, m1 stays and m2 becomes 0.7·m2; a beam at 45° reduces both.
void ShareNodeTieBeamMoment(const CBaseModel& model, int node, double& m1, double& m2) {
  const double k = model.m_pCalPara != nullptr ? model.m_pCalPara->llkw : 0.0;
  const CIntArray* list = TieBeamsAtNode(model, node);
  if (k < 1e-6 || list == nullptr || list->GetSize() == 0) return;
  bool alongY = false, alongX = false;
  for (INT_PTR i = 0; i < list->GetSize(); ++i) {
    const CLaliang* l = model.m_aLaliang.GetAt((*list)[i]);
    if (l == nullptr || l->m_nNodeBg < 0 || l->m_nNodeEd < 0 || l->m_nNodeBg >= model.m_aZivNode.GetSize() ||
        l->m_nNodeEd >= model.m_aZivNode.GetSize())
      continue;
    const gePoint3d a = model.m_aZivNode[l->m_nNodeBg]->GetPos(), b = model.m_aZivNode[l->m_nNodeEd]->GetPos();
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Coincident end nodes give no direction, and the divisions below would fail.
    if (len < 1e-9) continue;
    if (std::fabs(dy) / len > xTol::kTolDefault.R()) alongY = true;
    if (std::fabs(dx) / len > xTol::kTolDefault.R()) alongX = true;
  }
  if (alongY) m1 *= 1 - k;
  if (alongX) m2 *= 1 - k;
}

void GetColumnMomentWithTieBeams(const CBaseModel& model, const CPointLoad& load, const CColumn& column,
                                 int shareNode, double& mx, double& my) {
  // The load moved onto the column's reference point in the column's axes.
  CPointLoad q = load;
  // The offsets are multiplied by 0.001 to turn mm into m. A load of 1000 kN with oy = 200 mm adds
  // 200 kN·m to dMx.
  const double ox = column.m_dOffX + column.m_dEx, oy = column.m_dOffY + column.m_dEy;
  q.dMx += load.dN * oy * 0.001;
  q.dMy -= load.dN * ox * 0.001;
  q.pt = column.m_pt;
  q.dAngle = column.m_dAng;
  q.GetGlobalMomentWithShear(model, mx, my, 1);
  // The share must be taken here, while mx and my are global moments about the column's reference
  // point, because the beam directions are judged in global x and y.
  ShareNodeTieBeamMoment(model, shareNode, mx, my);
  const double c = std::cos(column.m_dAng), s = std::sin(column.m_dAng);
  // Turns the reduced moments back into the column's axes and removes the eccentricity moments
  // added above with the opposite sign. At an angle of 90° the turn gives dMx = my and dMy = −mx
  // before that removal.
  q.dMx = c * mx + s * my - load.dN * oy * 0.001;
  q.dMy = c * my - s * mx + load.dN * ox * 0.001;
  q.GetGlobalMoment(model, mx, my, 0);
}
