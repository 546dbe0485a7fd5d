// Grid node record: walls meeting at it and their joint outline, corner point and alignment.
#include "model/CZivNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/CommonGeom.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/PlanLoadGeometry.h"

CElemOnNode::~CElemOnNode() = default;

void CElemOnNode::AddUnique(CIntArray& list, int value) {
  for (int v : list)
    if (v == value) return;
  list.Add(value);
}

// The attached-member record lives from construction to destruction, so the other methods use
// m_pElemOnNode without a null check.
CZivNode::CZivNode() : m_pElemOnNode(new CElemOnNode) {}

CZivNode::~CZivNode() { delete m_pElemOnNode; }

CZivNode* CZivNode::clone() const {
  // The constructor has already allocated a record, so the contents are copied into it; copying
  // the pointer would make both destructors delete the same object.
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
    // When the node is neither stored end of the arc wall, the arc end nearer to the given
    // position is taken.
    if (!atStart && wall->ned != node) atStart = arc.StartPoint().DistanceTo(at) <= arc.EndPoint().DistanceTo(at);
    const geVector2d radial = (atStart ? arc.StartPoint() : arc.EndPoint()) - arc.Center();
    // The tangent is the radius turned a quarter circle in the arc's sense: with the radius along
    // +x, a counter-clockwise arc heads +y and a clockwise one −y.
    const double turn = arc.IsClockwise() ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    return radial.Direction() + turn;
  }
  return wall->m_line.Direction1();
}

}  // namespace

bool CZivNode::IsWallsAligned(const CBaseModel& model) const {
  const CElemOnNode* e = m_pElemOnNode;
  if (e->m_nColumn != -1) return true;
  const INT_PTR count = e->m_aWall.GetSize();
  if (count == 0) return false;
  if (count == 1) return true;
  std::vector<double> angles;
  for (int w : e->m_aWall) angles.push_back(WallDirectionAt(model.m_aShearWall.GetAt(w), m_nIndex, m_pos.To2d()));
  // Every pair counts, not just neighbours: walls at 0°, 30° and 60° differ by up to 60° and fail
  // the 45° limit.
  double largest = 0.0;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    for (std::size_t j = i + 1; j < angles.size(); ++j) {
      double d = std::fabs(angles[i] - angles[j]);
      if (d > std::numbers::pi) d = std::fabs(AngleUpTo(d, std::numbers::pi, 2.0 * std::numbers::pi));
      largest = std::max(largest, d);
    }
  }
  return largest < std::numbers::pi / 4;
}

void CZivNode::GetWallJointOutline(const CBaseModel& model, gePoint2dArray& points) const {
  const CIntArray& walls = m_pElemOnNode->m_aWall;
  if (walls.GetSize() < 2) return;
  struct Arm {
    geLine2d axis;
    double angle;
    int thick;
  };
  std::vector<Arm> arms;
  for (int w : walls) {
    const CShearWall* wall = model.m_aShearWall.GetAt(w);
    if (wall == nullptr) continue;
    geLine2d axis = wall->m_line;
    // Turns the axis to start at this node, so the angles sorted below all point away from it.
    if (wall->nbg != m_nIndex) axis.InvertDirection();
    arms.push_back({axis, axis.Direction1(), static_cast<int>(wall->GetDefThick(model))});
  }
  // Equal directions keep the order of the node's wall list.
  std::stable_sort(arms.begin(), arms.end(), [](const Arm& a, const Arm& b) { return a.angle < b.angle; });
  const std::size_t n = arms.size();
  if (n < 2) return;
  for (std::size_t i = 0; i < n; ++i) {
    const Arm& a = arms[i];
    // The last arm is paired with the first to close the round; two arms therefore give two pairs,
    // one for each side of the joint.
    const Arm& b = arms[(i + 1) % n];
    geLine2d left = a.axis, right = b.axis;
    // With thicknesses 200 and 300 the axes shift by +100 and −150, giving the two faces that
    // bound the gap between neighbouring arms.
    left.OffsetBy(a.thick / 2.0);
    right.OffsetBy(-b.thick / 2.0);
    gePoint2d p1, p2;
    // Faces without a single crossing, such as parallel ones, add no point, so there can be fewer
    // points than arms.
    if (left.IntersectWithLine(right, p1, p2, 0, xTol::kTolApprox) == 1) points.Add(p1);
  }
}

int CZivNode::GetWallCornerPoint(const CBaseModel& model, gePoint2d& point) const {
  const CIntArray& walls = m_pElemOnNode->m_aWall;
  if (walls.GetSize() != 2) return 0;
  const CShearWall* a = model.m_aShearWall.GetAt(walls[0]);
  const CShearWall* b = model.m_aShearWall.GetAt(walls[1]);
  if (a == nullptr || b == nullptr) return 0;
  if (a->m_bArc != 0 && b->m_bArc != 0) return 0;
  if (a->ec == 0 && b->ec == 0) {
    point = m_pos.To2d();
    return 1;
  }
  // Unbounded crossing of a straight axis with the other axis (line or full circle).
  auto cross = [&point](const CShearWall* straight, const CShearWall* other) {
    if (other->m_bArc != 0) {
      gePoint2d pts[2];
      double t[2];
      if (IntersectLineCircle(straight->m_line, other->m_arc.Center(), other->m_arc.Radius(), pts, t) != 1) return false;
      point = pts[0];
      return true;
    }
    gePoint2d p1, p2;
    if (straight->m_line.IntersectWithLine(other->m_line, p1, p2, 0, xTol::kTolApprox) != 1) return false;
    point = p1;
    return true;
  };
  // The first argument must be a straight wall, so an arc wall can only be the second; point is
  // written only on success.
  if (a->m_bArc == 0 && cross(a, b)) return 1;
  if (b->m_bArc == 0 && cross(b, a)) return 1;
  return 0;
}
