/*
 * Copies braces and their definitions and places a brace's section in plan; nodes and definitions
 * are looked up in g_pCurModel, which must therefore be set first.
 */
#include "model/CBrace.h"

#include <cmath>
#include <new>

#include "model/CBaseModel.h"
#include "model/CZivNode.h"

CBraceDef::~CBraceDef() = default;

CBraceDef* CBraceDef::clone() const { return new (std::nothrow) CBraceDef(*this); }

CBrace::~CBrace() = default;

CBrace* CBrace::clone() const { return new (std::nothrow) CBrace(*this); }

CBraceDef* CBrace::GetDefPtr() const { return g_pCurModel->m_aBraceDef.GetAt(m_nDef); }

void CBrace::CalcuCenterPos() {
  const gePoint3d& node = g_pCurModel->m_aZivNode.GetAt(m_nZivNode)->GetPos();
  const geRect2d box = GetDefPtr()->sect.GetBoundBox();
  const double c = std::cos(m_dAng), s = std::sin(m_dAng);
  m_pt = gePoint2d(ptX, ptY);
  // local = R(−θ)·(P − N) + box centre; centre = N + R(θ)·local
  const double dx = ptX - node.x, dy = ptY - node.y;
  // The two rotations cancel for the foot offset, leaving foot + R(θ)·box centre: with node (0,0),
  // foot (100,0), θ = 90° and box centre (200,100), local is (200,0) and the centre (0,200).
  const double lx = dx * c + dy * s + (box.left + box.right) / 2;
  const double ly = -dx * s + dy * c + (box.bottom + box.top) / 2;
  m_ptCenter = gePoint2d(node.x + lx * c - ly * s, node.y + lx * s + ly * c);
  const double corners[4][2] = {{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}};
  for (const auto& q : corners) m_poly.Add(gePoint2d(ptX + q[0] * c - q[1] * s, ptY + q[0] * s + q[1] * c));
}
