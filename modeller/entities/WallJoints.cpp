/*
 * Computes the two plan corners of a wall end at a node. GetEndCorners hands kind 256 to
 * GetWallEndCorners, which collects the walls linked to the node and takes the square end for one
 * wall or GetJointCorners for several. There BuildJointItems turns the walls into lines running
 * outwards in angle order, FindJointNeighbours picks the wall on either side, and the face lines
 * are intersected. The results go out through a and b, which stay untouched when 0 is returned.
 */
#include "entities/WallJoints.h"

#include "data/MemberGroups.h"
#include "entities/EntityUtilities.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppWall.h"

#include <cmath>
#include <numbers>

namespace {

// Face lines closer in direction than 5° give no mitre.
const double kParallelTol = std::tan(5.0 * std::numbers::pi / 180.0);

// Treats both segments as endless lines, so the point may lie outside either of them. out is
// written only on true; a segment of zero length gives false.
bool IntersectFaces(const zorLine2D& a, const zorLine2D& b, zorPoint2D& out) {
  const double ux = a.end.x - a.start.x, uy = a.end.y - a.start.y;
  const double vx = b.end.x - b.start.x, vy = b.end.y - b.start.y;
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  if (lu <= 0 || lv <= 0) return false;
  const double cross = ux * vy - uy * vx;
  // The cross product over both lengths is the sine of the angle between the lines; its absolute
  // value makes opposite directions count as parallel too.
  if (std::fabs(cross) / (lu * lv) < kParallelTol) return false;
  // Position along a as a fraction of its length: a from (0, 0) to (10, 0) and b from (4, -5) to
  // (4, 5) give cross 100, t = 40 / 100 = 0.4 and the point (4, 0).
  const double t = ((b.start.x - a.start.x) * vy - (b.start.y - a.start.y) * vx) / cross;
  out = {a.start.x + t * ux, a.start.y + t * uy};
  return true;
}

zorPoint2D NodePlan(const w3nUniqueID& id) {
  double x = 0, y = 0, z = 0;
  GetNodePosition(id, x, y, z, 1);
  return {x, y};
}

}  // namespace

zorPoint2D SideLinePoint(const zorLine2D& line, double d, int atEnd, int first) {
  zorPoint2D band[4];
  line.GetWLinePt(d, band);
  // GetWLinePt: start right, end right, end left, start left.
  if (atEnd == 0) return first ? band[3] : band[0];
  return first ? band[2] : band[1];
}

// Both faces keep the line's direction. For (0, 0) to (1000, 0) and d 100, face 1 runs at y = 100
// and face 2 at y = -100.
void GetFaceLines(const zorLine2D& line, double d, zorLine2D& face1, zorLine2D& face2) {
  face1 = {SideLinePoint(line, d, 0, 1), SideLinePoint(line, d, 1, 1)};
  face2 = {SideLinePoint(line, d, 0, 0), SideLinePoint(line, d, 1, 0)};
}

void GetSquareEndCorners(const w3nUniqueID& node, const V_qelAppWall& wall, w3nPoint3d& a, w3nPoint3d& b) {
  zorPoint2D p1 = NodePlan(wall.rec.idStart), p2 = NodePlan(wall.rec.idEnd);
  OffsetSegment(wall.rec.ec, p1, p2);
  const zorLine2D line(p1, p2);
  const double half = V_qelAppWall::GetWallThickness(wall) / 2;
  // A node other than the wall's start counts as its end.
  const int atEnd = wall.rec.idStart == node ? 0 : 1;
  const zorPoint2D pa = SideLinePoint(line, half, atEnd, 1), pb = SideLinePoint(line, half, atEnd, 0);
  a = {pa.x, pa.y, 0.0};
  b = {pb.x, pb.y, 0.0};
}

// Blocks that are not walls, and walls whose grid line or grid nodes are not found, get no item,
// so items can be shorter than walls.
void BuildJointItems(const V_qelAppNode& node, const std::vector<w3nDbBlock*>& walls, std::vector<WallJointItem>& items) {
  items.clear();
  for (w3nDbBlock* block : walls) {
    V_qelAppWall* wall = V_qelAppWall::AsAppWall(block);
    if (wall == nullptr) continue;
    const auto* grid = BlockAs<V_qelAppNet>(wall->rec.idGrid);
    const auto* start = grid ? BlockAs<V_qelAppNode>(grid->rec.idStart) : nullptr;
    const auto* end = grid ? BlockAs<V_qelAppNode>(grid->rec.idEnd) : nullptr;
    if (start == nullptr || end == nullptr) continue;
    WallJointItem item;
    item.wall = wall;
    zorPoint2D p1 = start->GetPosition2D(), p2 = end->GetPosition2D();
    if (const auto* centre = grid->rec.HasGridNode() ? BlockAs<V_qelAppNode>(grid->rec.idGridNode) : nullptr) {
      // The radius is measured from the start node before OffsetSegment moves p1, so ec enters it
      // once: 3000 from the centre with ec 100 gives 3100.
      item.centre = centre->GetPosition2D();
      item.radius = item.centre.DistanceTo(p1) + wall->rec.ec;
    }
    // The shift is made in the wall's own start-to-end order and the line is turned round
    // afterwards, so both ends of a wall work on the same shifted line.
    OffsetSegment(wall->rec.ec, p1, p2);
    if (wall->rec.idStart == node.Getid()) {
      item.endFlag = 0;
      item.line = {p1, p2};
    } else {
      item.endFlag = 1;
      item.line = {p2, p1};
    }
    item.angle = item.line.Radian();
    items.push_back(item);
  }
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
      if (items[j].angle < items[i].angle) std::swap(items[i], items[j]);
}

bool FindJointNeighbours(const V_qelAppWall& wall, const std::vector<WallJointItem>& items, int& self, int& prev,
                         int& next) {
  const int n = static_cast<int>(items.size());
  self = prev = next = -1;
  for (int i = 0; i < n; ++i)
    if (items[static_cast<std::size_t>(i)].wall->Getid() == wall.Getid()) self = i;
  if (self < 0) return false;
  // The indexes wrap round the node: with three items and self 0, prev is 2 and next is 1. A
  // single item is its own neighbour on both sides.
  prev = (self + n - 1) % n;
  next = (self + 1) % n;
  return true;
}

// With 200 thick walls leaving the node along +x (this one) and +y, the left face y = 100 meets x
// = 100 and the right face y = -100 meets x = -100, so s is (100, 100) and t is (-100, -100). If
// this wall alone has an item, its faces are parallel to themselves and both corners fall back to
// the square end.
int GetJointCorners(const V_qelAppNode& node, const std::vector<w3nDbBlock*>& walls, const V_qelAppWall& wall,
                    w3nPoint3d& a, w3nPoint3d& b) {
  std::vector<WallJointItem> items;
  BuildJointItems(node, walls, items);
  int self = 0, prev = 0, next = 0;
  if (!FindJointNeighbours(wall, items, self, prev, next)) return 0;
  const WallJointItem& me = items[static_cast<std::size_t>(self)];
  const WallJointItem& before = items[static_cast<std::size_t>(prev)];
  const WallJointItem& after = items[static_cast<std::size_t>(next)];
  const double half = V_qelAppWall::GetWallThickness(wall) / 2;
  zorLine2D prev1, prev2, my1, my2, next1, next2;
  GetFaceLines(before.line, V_qelAppWall::GetWallThickness(*before.wall) / 2, prev1, prev2);
  GetFaceLines(me.line, half, my1, my2);
  GetFaceLines(after.line, V_qelAppWall::GetWallThickness(*after.wall) / 2, next1, next2);
  // s on this wall's left face against the next wall (counter-clockwise), t on its right face
  // against the previous one; a curved neighbour is not intersected.
  zorPoint2D s, t;
  if (after.radius > 0 || !IntersectFaces(my1, next2, s)) s = SideLinePoint(me.line, half, 0, 1);
  if (before.radius > 0 || !IntersectFaces(my2, prev1, t)) t = SideLinePoint(me.line, half, 0, 0);
  // s and t are left and right of the outward line. A wall ending at the node was turned round, so
  // they change places to keep a on the left of the wall's own direction.
  const zorPoint2D& pa = me.endFlag == 1 ? t : s;
  const zorPoint2D& pb = me.endFlag == 1 ? s : t;
  a = {pa.x, pa.y, 0.0};
  b = {pb.x, pb.y, 0.0};
  return 2;
}

int GetWallEndCorners(const w3nUniqueID& nodeId, const w3nUniqueID& wallId, w3nPoint3d& a, w3nPoint3d& b) {
  const auto* node = BlockAs<V_qelAppNode>(nodeId);
  const auto* wall = BlockAs<V_qelAppWall>(wallId);
  if (node == nullptr || wall == nullptr) return 0;
  std::vector<w3nDbBlock*> walls;
  if (node->CollectLinkedMembers(256, walls) == 0) return 0;
  if (walls.size() < 2) {
    GetSquareEndCorners(nodeId, *wall, a, b);
    return 1;
  }
  return GetJointCorners(*node, walls, *wall, a, b);
}

int GetEndCorners(int kind, const w3nUniqueID& node, const w3nUniqueID& wall, w3nPoint3d& a, w3nPoint3d& b) {
  return kind == 256 ? GetWallEndCorners(node, wall, a, b) : 0;
}
