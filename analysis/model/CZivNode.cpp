#include "model/CZivNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/CBaseModel.h"
#include "model/CWall.h"

CElemOnNode::~CElemOnNode() = default;

void CElemOnNode::AddUnique(CIntArray& list, int value) {
  for (int v : list)
    if (v == value) return;
  list.Add(value);
}

CZivNode::CZivNode() : m_pElemOnNode(new CElemOnNode) {}

CZivNode::~CZivNode() { delete m_pElemOnNode; }

CZivNode* CZivNode::clone() const {
  auto* p = new CZivNode;
  p->m_nIndex = m_nIndex;
  p->m_pos = m_pos;
  *p->m_pElemOnNode = *m_pElemOnNode;
  return p;
}

namespace {

/// Direction (rad) of a wall at its end that is the node: along the axis line, or the arc's tangent.
double WallDirectionAt(const CShearWall* wall, int node, const gePoint2d& at) {
  if (wall->m_bArc != 0) {
    const geArc2d& arc = wall->m_arc;
    bool atStart = wall->nbg == node;
    if (!atStart && wall->ned != node) atStart = arc.StartPoint().DistanceTo(at) <= arc.EndPoint().DistanceTo(at);
    const geVector2d radial = (atStart ? arc.StartPoint() : arc.EndPoint()) - arc.Center();
    const double turn = arc.IsClockwise() ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    return radial.Direction() + turn;
  }
  return wall->m_line.Direction1();
}

}  // namespace

bool CZivNode::IsWallsAligned() const {
  const CElemOnNode* e = m_pElemOnNode;
  if (e->m_nColumn != -1) return true;
  const INT_PTR count = e->m_aWall.GetSize();
  if (count == 0) return false;
  if (count == 1) return true;
  std::vector<double> angles;
  for (int w : e->m_aWall) angles.push_back(WallDirectionAt(g_pCurModel->m_aShearWall.GetAt(w), m_nIndex, m_pos.To2d()));
  double largest = 0.0;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    for (std::size_t j = i + 1; j < angles.size(); ++j) {
      double d = std::fabs(angles[i] - angles[j]);
      while (d > std::numbers::pi) d = std::fabs(d - 2.0 * std::numbers::pi);
      largest = std::max(largest, d);
    }
  }
  return largest < std::numbers::pi / 4;
}
