/*
 * Looks up a brace's node and section in the base model and computes its plan geometry from them.
 * The model must be attached, and the node, definition, angle and position set, before the centres
 * are calculated.
 */
#include "members/JCBrace.h"

#include <cmath>

#include "geometry/JCZivNode.h"
#include "members/JCBraceDef.h"
#include "model/JCBaseModel.h"

namespace {

// Throws when the object has no model, so the lookups never go through a null pointer.
JCBaseModel& BraceModel(const JCObject& o) {
  JCBaseModel* m = o.GetBaseModel();
  if (!m) AfxThrowInvalidArgException();
  return *m;
}

}  // namespace

JCBrace::~JCBrace() = default;
JCBraceDef::~JCBraceDef() = default;

JCZivNode* JCBrace::GetZivNodePtr() const { return BraceModel(*this).m_ZivNodeArray.GetAt(m_nZivNode); }
JCBraceDef* JCBrace::GetDefPtr() const { return BraceModel(*this).m_BraceDefArray.GetAt(m_nDefID); }

void JCBrace::CalcuCenterPos() {
  const double px = m_pos[0], py = m_pos[1];
  m_ptCenter = gePoint2d(px, py);
  const gePoint3d& node = GetZivNodePtr()->GetPos();
  const geRect2d box = GetDefPtr()->GetColSect().GetBoundBox();
  // Turns the foot's offset from the node into brace axes, where the section box lies, adds the
  // box centre and turns the sum back. At angle 0, an offset of 100 and a box centre at 50 put the
  // eccentric centre 150 from the node.
  const double c = std::cos(-m_dAngle), s = std::sin(-m_dAngle);
  const double lx = c * (px - node.x) - s * (py - node.y), ly = s * (px - node.x) + c * (py - node.y);
  const double ox = (box.left + box.right) / 2 + lx, oy = (box.bottom + box.top) / 2 + ly;
  const double ca = std::cos(m_dAngle), sa = std::sin(m_dAngle);
  m_ptCenterEx = gePoint2d(node.x + ox * ca - oy * sa, node.y + ox * sa + oy * ca);
  const double corners[4][2] = {{box.right, box.top}, {box.left, box.top}, {box.left, box.bottom}, {box.right, box.bottom}};
  for (const auto& p : corners) m_Poly.Add(gePoint2d(px + ca * p[0] - sa * p[1], py + sa * p[0] + ca * p[1]));
}
