// Edits of raft-region entities: copies, plan moves, the parent slab of a sub-region and the
// elevations of a slab's sub-regions.
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "geometry/zorZiv.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nSerializeFilter.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

std::vector<V_qelAppRaft*> RaftRegions() {
  std::vector<V_qelAppRaft*> rafts;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  if (const w3nDbGroup* g = GetMemberGroup(kKindRaft))
    for (const w3nUniqueID& id : g->Members())
      if (auto* r = dynamic_cast<V_qelAppRaft*>(db->GetBlock(id))) rafts.push_back(r);
  return rafts;
}

std::vector<zorPoint2D> Outline(const V_qelAppRaft& r) {
  std::vector<zorPoint2D> points;
  int count = 0;
  r.rec.GetOutlineVertices(points, count, 0.1);
  points.resize(static_cast<std::size_t>(std::max(count, 0)));
  return points;
}

}  // namespace

double OverlapArea(const std::vector<zorPoint2D>& a, const std::vector<zorPoint2D>& b) {
  if (a.size() < 3 || b.size() < 3) return 0.0;
  double area = 0.0;
  for (const auto& p : zorMath::PolygonOp(a, b, 1, 0.1))
    if (p.size() >= 3) area += std::fabs(zorMath::PolygonArea(p.data(), static_cast<int>(p.size())));
  return area;
}

V_qelAppRaft* V_qelAppRaft::Clone() const {
  w3nSerializeMemory bytes(true);
  const_cast<V_qelAppRaft*>(this)->Serialize(&bytes);
  bytes.SetToRead();
  auto* copy = new V_qelAppRaft;
  copy->Serialize(&bytes);
  return copy;
}

// The arc centres move with the corners, so that arcs keep their shape.
void V_qelAppRaft::MoveBy(double dx, double dy, double) {
  for (V_ClsData_CornerPoint& c : rec.corners) {
    c.ptx += dx, c.pty += dy;
    c.cx += dx, c.cy += dy;
  }
}

V_qelAppRaft* V_qelAppRaft::FindHostMainSlab() const {
  const std::vector<zorPoint2D> own = Outline(*this);
  V_qelAppRaft* best = nullptr;
  double bestArea = 0.0;
  for (V_qelAppRaft* r : RaftRegions()) {
    if (r == this || r->rec.GetRegionType() != 0) continue;
    const double area = OverlapArea(own, Outline(*r));
    if (area > bestArea) bestArea = area, best = r;
  }
  return best;
}

// Each sub-region of this main slab follows its elevation, opened and closed so it is redrawn.
void V_qelAppRaft::UpdateChildRegions() {
  std::vector<V_qelAppRaft*> children;
  if (!GetChildRegions(children)) return;
  for (V_qelAppRaft* child : children) {
    child->OpenforWrite(true, true);
    child->FollowParentElevation(this);
    child->Close();
  }
}

int GetFreeRaftNo() {
  std::set<int> used;
  for (const V_qelAppRaft* r : RaftRegions()) used.insert(r->rec.lID);
  int n = 1;
  while (used.count(n)) ++n;
  return n;
}
