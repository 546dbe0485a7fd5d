// Position of a pile cap in the plan and the main raft it lies in.
#include <cmath>
#include <vector>

#include "classlib/CException.h"
#include "members/dais/CDais.h"
#include "model/CBaseModel.h"
#include "model/CZivNode.h"
#include "model/RaftRegions.h"

// Sets a cap's outline and reference point from its node, offset, angle and definition, and finds
// the main raft below a cap analysed by plates. A polygonal cap (ns not 0) takes the centroid of
// the placed outline, so the outline comes first; a round one takes the offset node itself.
void CDais::CalcuDaisPos(const CBaseModel& m) {
  const CZivNode* node = m.m_aZivNode.GetAt(m_nZivNode);
  const CDaisDef* def = m.m_aDaisDef.GetAt(m_nDef);
  if (node == nullptr || def == nullptr) AfxThrowInvalidArgException();
  const gePoint3d at = node->GetPos();
  const gePoint2d base(at.x + m_dEx, at.y + m_dEy);
  const gePolygon2d& step = def->m_aStep[0];
  if (def->ns != 0) {
    std::vector<double> xy;
    for (int i = 0; i < step.NumVerts(); ++i) {
      xy.push_back(step[i].x);
      xy.push_back(step[i].y);
    }
    SetLocalOutline(base, xy.data(), step.NumVerts(), m_dAng);
    m_bArc = 0;
    m_pt = m_poly.BaryCenter();
    return;
  }
  m_pt = base;
  m_bArc = 1;
  m_dArc = def->m_dD;
  // The angle is in radians and turns counter-clockwise about the base: at a quarter turn the step
  // point (1, 0) lands at base + (0, 1).
  const double c = std::cos(m_dAng), s = std::sin(m_dAng);
  for (int i = 0; i < step.NumVerts(); ++i)
    m_poly.Add(gePoint2d(c * step[i].x - s * step[i].y + base.x, s * step[i].x + c * step[i].y + base.y));
}

CRaft* CDais::GetDaisRaft(const CBaseModel& model) const {
  if (IsFea(model) == 0 || m_nZivPoly != -1) return nullptr;
  return FindMainRaftUnder(model, *this);
}
