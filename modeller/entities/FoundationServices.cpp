/*
 * Finds the foundation that carries a node or lies under a plan point, and takes from its top or
 * bottom how far walls, columns and piles reach. The node search follows links and the point
 * search tests plan outlines; both recompute a member's range before reading it. Members are
 * looked up by group in the working drawing, read in place and opened for writing where a record
 * value changes. The remaining routines refresh outlines and ranges in bulk, pick raft regions by
 * point, cut polylines at a raft outline and fill the global list of calculation rafts, which must
 * be built before a record is read from it.
 */
#include "entities/FoundationServices.h"

#include "classlib/CException.h"
#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/EntityServices.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppPile.h"
#include "entities/CalcRaft.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by the point-in-outline tests and the cutting of polylines, so a change here shifts both.
constexpr double kInsideTolerance = 0.001;

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// Null when the block is not a member entity, so callers test the result before use.
v_AppEntityBase* EntityOf(const w3nUniqueID& id) { return dynamic_cast<v_AppEntityBase*>(Db()->GetBlock(id)); }

// The ids come back by value, so a loop may open and change members without disturbing its own
// iteration. A missing group gives an empty list and the loops simply do nothing.
std::vector<w3nUniqueID> Members(int kind) {
  const w3nDbGroup* group = GetMemberGroup(kind);
  return group != nullptr ? group->Members() : std::vector<w3nUniqueID>{};
}

// The range of a member found under another, recomputed from its record first.
bool RangeOf(w3nDbBlock* block, double& top, double& bottom) {
  auto* entity = dynamic_cast<v_AppEntityBase*>(block);
  // A null block also ends here, because the cast of null is null. Top and bottom stay untouched
  // then, which lets callers chain several lookups and keep the first that succeeds.
  if (entity == nullptr) return false;
  entity->CalcuZRange();
  entity->GetZRange(top, bottom);
  return true;
}

// The first member of the kind on the grid lines linked to the node.
w3nDbBlock* FindOnLinkedGrids(const V_qelAppNode& node, int kind) {
  std::vector<w3nDbBlock*> members;
  node.CollectLinkedMembers(kind, members);
  return members.empty() ? nullptr : members.front();
}

// A cap's footprint is its outline as last built: build it before asking.
bool HoldsPoint(v_AppEntityBase& entity, const zorPoint2D& p) {
  if (auto* cap = dynamic_cast<V_qelAppDais*>(&entity)) cap->UpdateOutline(0.0);
  return entity.IsPointInside(p, kInsideTolerance) != 0;
}

// The raft region under the point: a pit or thinned zone of a main slab before the slab, a
// waterproof slab itself; thickened zones, openings and pits are not searched on their own.
V_qelAppRaft* RaftRegionUnder(V_qelAppRaft& region, const zorPoint2D& p) {
  const int type = region.rec.GetRegionType();
  if (type == 0) {
    // Pits are tested before their slab because the slab's outline may hold the same point; the
    // other order would report the slab's range where the pit's applies.
    std::vector<V_qelAppRaft*> children;
    region.GetChildRegions(children);
    for (V_qelAppRaft* child : children)
      if (child->rec.GetRegionType() == 4 && child->IsPointInside(p, kInsideTolerance) != 0) return child;
    return region.IsPointInside(p, kInsideTolerance) != 0 ? &region : nullptr;
  }
  if (type == 1) return region.IsPointInside(p, kInsideTolerance) != 0 ? &region : nullptr;
  // The raft group is walked region by region, so a pit also turns up here by itself; it is passed
  // over because its main slab answers for it.
  return nullptr;
}

// Opens a member for a change inside the working drawing (an undo step keeps its image).
template <class T>
T* OpenMember(const w3nUniqueID& id) {
  return dynamic_cast<T*>(Db()->OpenForWrite(id));
}

double NodeZmm(const w3nUniqueID& node) {
  double x = 0.0, y = 0.0, z = 0.0;
  GetNodePosition(node, x, y, z, 1);
  return z;
}

}  // namespace

// List order ranks the entries, and within one entry the bits are tried in the order written
// below. The list {32, 8} prefers a cap, while the single entry 40 (8 + 32) prefers the footing.
// Without a hit top and bottom keep the caller's values.
bool FindFoundationAtNode(const int* kinds, int count, const V_qelAppNode& node, double& top, double& bottom,
                          int& kindFound) {
  kindFound = 0;
  for (int i = 0; i < count; ++i) {
    const int k = kinds[i];
    if ((k & 8) != 0 && RangeOf(FindLinkedMember(node.links, 8), top, bottom)) return kindFound = 8, true;
    if ((k & 0x20) != 0 && RangeOf(node.FindLinkedMember(32), top, bottom)) return kindFound = 32, true;
    if ((k & 0x80) != 0 && RangeOf(FindOnLinkedGrids(node, 128), top, bottom)) return kindFound = 128, true;
    if ((k & 0x1000) != 0 && RangeOf(FindOnLinkedGrids(node, 4096), top, bottom)) return kindFound = 4096, true;
  }
  return false;
}

bool FindFoundationAtPoint(const int* kinds, int count, const zorPoint2D& point, bool bKeepSearching, double& top,
                           double& bottom, int& raftThick) {
  bool found = false;
  // Records a hit and tells the loops whether to stop. When the search goes on, a later hit
  // overwrites the range and thickness of the earlier one.
  auto take = [&](v_AppEntityBase& member, int thick) {
    member.CalcuZRange();
    member.GetZRange(top, bottom);
    raftThick = thick;
    found = true;
    return !bKeepSearching;
  };
  for (int i = 0; i < count; ++i) {
    const int k = kinds[i];
    // Within one entry beams come before footings, caps and then rafts, whatever the caller wants.
    // To rank rafts first they need an earlier entry of their own: {64, 32} tries all rafts before
    // any cap.
    for (const int bit : {0x80, 8, 0x20}) {
      if ((k & bit) == 0) continue;
      for (const w3nUniqueID& id : Members(bit == 0x80 ? 128 : bit == 8 ? 8 : 32))
        if (v_AppEntityBase* member = EntityOf(id); member != nullptr && HoldsPoint(*member, point))
          if (take(*member, 0)) return true;
    }
    if ((k & 0x40) != 0 || (k & 0x4000) != 0)
      for (const w3nUniqueID& id : Members(kKindRaft))
        if (auto* region = BlockAs<V_qelAppRaft>(id))
          if (V_qelAppRaft* under = RaftRegionUnder(*region, point))
            if (take(*under, under->rec.thick)) return true;
  }
  // A hit that ends the search has already returned above. A caller that keeps searching reads the
  // answer from the output values and has to preset them to tell a hit from none.
  return bKeepSearching ? false : found;
}

// Reads the range as last calculated and does not rebuild a cap's outline first, unlike the point
// search above, so both must be current before the call.
bool GetZRangeIfInside(const v_AppEntityBase& entity, const zorPoint2D& point, double& top, double& bottom) {
  if (entity.IsPointInside(point, kInsideTolerance) == 0) return false;
  entity.GetZRange(top, bottom);
  return true;
}

// A member without a foundation is skipped before it is opened and keeps its former reach.
void UpdateElevationsFromFoundations() {
  // Walls: the beam or strip of the grid line, else the footings and caps at its ends, else the
  // raft or cap under its end points; with both ends the lower top.
  for (const w3nUniqueID& id : Members(kKindWall)) {
    const auto* wall = BlockAs<V_qelAppWall>(id);
    const auto* grid = wall != nullptr ? BlockAs<V_qelAppNet>(wall->rec.idGrid) : nullptr;
    if (grid == nullptr) continue;
    const auto* start = BlockAs<V_qelAppNode>(grid->rec.idStart);
    const auto* end = BlockAs<V_qelAppNode>(grid->rec.idEnd);
    if (start == nullptr || end == nullptr) continue;
    double top = 0.0, bottom = 0.0;
    bool found = RangeOf(grid->FindLinkedMember(128), top, bottom) || RangeOf(grid->FindLinkedMember(4096), top, bottom);
    if (!found) {
      double t[2] = {}, b[2] = {};
      bool at[2] = {};
      int kindFound = 0, thick = 0;
      constexpr int kAtNode[] = {8, 32};
      constexpr int kAtPoint[] = {64, 32};
      at[0] = FindFoundationAtNode(kAtNode, 2, *start, t[0], b[0], kindFound);
      at[1] = FindFoundationAtNode(kAtNode, 2, *end, t[1], b[1], kindFound);
      // The search by point runs only if neither end has a footing or cap. With one found at the
      // start node, that one alone sets the level, even if a raft lies under the other end.
      if (!at[0] && !at[1]) {
        at[0] = FindFoundationAtPoint(kAtPoint, 2, zorPoint2D(start->rec.x, start->rec.y), false, t[0], b[0], thick);
        at[1] = FindFoundationAtPoint(kAtPoint, 2, zorPoint2D(end->rec.x, end->rec.y), false, t[1], b[1], thick);
      }
      // Tops of -1500 and -1800 give -1800, so the wall reaches down to the deeper foundation.
      if (at[0] && at[1]) top = std::min(t[0], t[1]), bottom = std::max(b[0], b[1]);
      else if (at[0] || at[1]) top = at[0] ? t[0] : t[1], bottom = at[0] ? b[0] : b[1];
      found = at[0] || at[1];
    }
    if (!found) continue;
    // With start z 0, top -1800 and ez 50 the wall gets hgh 1850.
    if (auto* w = OpenMember<V_qelAppWall>(id)) w->rec.hgh = start->rec.z - top + w->rec.ez;  // mm
  }
  // Columns with a pier seat on the raft at the pier. The others: the footing, cap, beam or strip
  // at the node, else the raft or cap under the node, whose raft thickness the column keeps.
  for (const w3nUniqueID& id : Members(kKindPier)) {
    auto* column = BlockAs<V_qelAppColumn>(id);
    const auto* node = column != nullptr ? BlockAs<V_qelAppNode>(column->rec.idNode) : nullptr;
    if (node == nullptr) continue;
    if (column->GetRefEntity() != nullptr) {
      column->SeatOnMember(nullptr);
      continue;
    }
    const double z = NodeZmm(column->rec.idNode);
    double top = 0.0, bottom = 0.0;
    int kindFound = 0, thick = 0;
    constexpr int kAtNode[] = {8, 32, 128, 4096};
    constexpr int kAtPoint[] = {64, 32};
    const bool atNode = FindFoundationAtNode(kAtNode, 4, *node, top, bottom, kindFound);
    if (!atNode &&
        !FindFoundationAtPoint(kAtPoint, 2, zorPoint2D(node->rec.x, node->rec.y), false, top, bottom, thick))
      continue;
    if (auto* c = OpenMember<V_qelAppColumn>(id)) {
      c->rec.hgh = z - top;
      // A cap found under the point reports thickness 0, so 0 is passed on in that case. A
      // foundation found at the node leaves the column's raft thickness alone.
      if (!atNode) c->SetRaftThickness(thick);
    }
  }
  // Piles: the raft region or foundation beam holding them, rafts first.
  for (const w3nUniqueID& id : Members(kKindPile)) {
    const auto* pile = BlockAs<V_qelAppPile>(id);
    if (pile == nullptr) continue;
    double top = 0.0, bottom = 0.0;
    int thick = 0;
    constexpr int kAtPoint[] = {64, 128};
    if (!FindFoundationAtPoint(kAtPoint, 2, zorPoint2D(pile->rec.x, pile->rec.y), false, top, bottom, thick)) continue;
    if (auto* p = OpenMember<V_qelAppPile>(id)) {
      // The pile takes the foundation's bottom, not its top as walls and columns do. Its range is
      // recomputed only after z is set, so that it follows the new level.
      p->rec.z = bottom;
      p->CalcuZRange();
    }
  }
  RefreshHaunchedGridLines(nullptr);
}

// Piles are not reset: their z keeps the last foundation bottom.
void ResetFoundationExtensions() {
  BeginEditEntityNested();
  for (const w3nUniqueID& id : Members(kKindPier))
    if (auto* c = OpenMember<V_qelAppColumn>(id)) c->rec.hgh = 0.0;
  for (const int kind : {kKindWall, kKindFillWall})
    for (const w3nUniqueID& id : Members(kind))
      if (auto* w = OpenMember<V_qelAppWall>(id)) w->rec.hgh = 0.0;
  EndEditEntityNested();
}

// Outlines are rebuilt before the ranges are recomputed. Without bRecalcZ strips and footings are
// not touched at all.
void RefreshFoundations(bool bRecalcZ) {
  for (const w3nUniqueID& id : Members(kKindDais))
    if (auto* cap = BlockAs<V_qelAppDais>(id)) cap->UpdateOutline(0.0);
  for (const w3nUniqueID& id : Members(kKindFBeam))
    if (auto* beam = BlockAs<V_qelAppFBeam>(id)) beam->RecalcPlanOutline();
  for (const w3nUniqueID& id : Members(kKindRaft))
    if (auto* raft = BlockAs<V_qelAppRaft>(id)) raft->RebuildPlanOutline();
  if (!bRecalcZ) return;
  for (const int kind : {kKindFBeam, kKindTJ, kKindDais, kKindRaft, kKindDJ})
    for (const w3nUniqueID& id : Members(kind))
      if (v_AppEntityBase* member = EntityOf(id)) member->CalcuZRange();
}

void RefreshBeamAndStripEntities(int flag) {
  for (const int kind : {kKindFBeam, kKindTJ})
    for (const w3nUniqueID& id : Members(kind)) {
      v_AppEntityBase* member = EntityOf(id);
      if (member == nullptr) continue;
      // Drawn again from unchanged values: no undo image, no change reported.
      member->OpenforWrite(true, false);
      member->Close();
      if (flag != 0) member->CalcuZRange();
    }
}

// Each raft's reference elevation: its reference node's elevation, in metres.
void UpdateAllRafts() {
  for (const w3nUniqueID& id : Members(kKindRaft))
    if (auto* r = OpenMember<V_qelAppRaft>(id)) r->RefreshReferenceElevation();
}

// Takes the region type itself, not the selector of the next function: openings are type 3 here
// but selector 1 there.
bool HasRaftRegionOfType(int type) {
  for (const w3nUniqueID& id : Members(kKindRaft))
    if (const auto* r = BlockAs<V_qelAppRaft>(id); r != nullptr && r->rec.GetRegionType() == type) return true;
  return false;
}

// Group order alone decides between overlapping regions; a pit gets no precedence over its slab
// here. Region is null whenever the result is false.
bool FindRaftRegionAtPoint(const zorPoint2D& point, V_qelAppRaft*& region, int selector) {
  region = nullptr;
  for (const w3nUniqueID& id : Members(kKindRaft)) {
    auto* r = BlockAs<V_qelAppRaft>(id);
    if (r == nullptr) continue;
    const int type = r->rec.GetRegionType();
    const bool admitted = selector == 0   ? type == 0
                          : selector == 1 ? type == 3
                          : selector == 3 ? type == 2
                          : selector == 4 ? type == 1
                                          : true;
    if (admitted && r->IsPointInside(point, kInsideTolerance) != 0) {
      region = r;
      return true;
    }
  }
  return false;
}

// A line from x 0 to 10 across an outline spanning 2 to 8 is cut into 0-2, 2-8 and 8-10, flagged
// 0, 1, 0. Asking for the inside gives one run, the outside two, and relation is 3 both times.
// Runs are appended to what the caller passes in.
bool ClipPolylineByRaft(const std::vector<zorPoint3D>& polyline, const V_qelAppRaft& raft,
                        std::vector<std::vector<zorPoint3D>>& runs, int bInside, int& relation) {
  const std::vector<zorPoint2D> outline = raft.DiscretizeOutline();
  if (outline.size() < 3 || polyline.size() < 2) return false;
  // The polyline cut at the outline: pieces flagged 1 inside, 0 outside (by their midpoints).
  struct Piece {
    zorPoint3D a, b;
    int inside;
  };
  std::vector<Piece> pieces;
  const int n = static_cast<int>(outline.size());
  for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
    const zorPoint3D& a = polyline[i];
    const zorPoint3D& b = polyline[i + 1];
    std::vector<zorPoint2D> crossings;
    // The cuts are joined in the order the crossings arrive, so the pieces rely on these running
    // from a towards b.
    zorMath::PolygonLineIns(outline.data(), n, zorLine2D(zorPoint2D(a.x, a.y), zorPoint2D(b.x, b.y)), crossings,
                            kInsideTolerance);
    std::vector<zorPoint3D> cuts{a};
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    for (const zorPoint2D& c : crossings) {
      // Height is interpolated by plan distance: a crossing 4000 along a 10000 long segment rising
      // from 0 to 100 gets t 0.4 and z 40. A segment without plan length uses t 0, which avoids
      // dividing by zero.
      const double t = len > 0 ? std::hypot(c.x - a.x, c.y - a.y) / len : 0.0;
      const zorPoint3D p(c.x, c.y, a.z + (b.z - a.z) * t);
      // Crossings that coincide with the previous cut or the segment's end are dropped, as they
      // would make pieces without length.
      if (!p.QEqual(cuts.back(), kInsideTolerance) && !p.QEqual(b, kInsideTolerance)) cuts.push_back(p);
    }
    cuts.push_back(b);
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
      // No cut lies between neighbouring cuts, so the midpoint can stand for the whole piece.
      const zorPoint2D mid((cuts[k].x + cuts[k + 1].x) / 2, (cuts[k].y + cuts[k + 1].y) / 2);
      const int in = zorMath::PolygonPtIn(mid, outline.data(), n, kInsideTolerance) != 0 ? 1 : 0;
      pieces.push_back({cuts[k], cuts[k + 1], in});
    }
  }
  if (pieces.empty()) return false;
  const int wanted = bInside != 0 ? 1 : 0;
  bool any = false, allIn = true, allOut = true;
  std::vector<zorPoint3D> run;
  auto flush = [&] {
    if (run.size() > 1) runs.push_back(run), any = true;
    run.clear();
  };
  for (const Piece& p : pieces) {
    allIn = allIn && p.inside == 1;
    allOut = allOut && p.inside == 0;
    if (p.inside != wanted) {
      flush();
      continue;
    }
    // Only the first piece adds its start; each later one begins where the previous ended, so a
    // run continues across polyline vertices without doubled points.
    if (run.empty()) run.push_back(p.a);
    run.push_back(p.b);
  }
  flush();
  // Relation covers all pieces regardless of bInside: a polyline wholly inside gives 2 even when
  // the outside was asked for and the result is false.
  relation = allIn ? 2 : allOut ? 1 : 3;
  return any;
}

void BuildCalcRaftList() {
  for (const w3nUniqueID& id : Members(kKindRaft))
    if (const auto* r = BlockAs<V_qelAppRaft>(id)) {
      // The list holds the raw pointer from here on and nothing in this function deletes it.
      // Calling again without emptying the list adds every raft a second time.
      auto* raft = new CalcRaft;
      raft->FillFromRaftRecord(r->rec);
      g_CalcRaftList.push_back(raft);
    }
}

V_ClsData_RaftSlab& GetCalcRaftRecord(V_ClsData_RaftSlab& record, int index) {
  // The check precedes the copy, so record is unchanged when the exception is thrown. An empty
  // list rejects every index.
  if (index < 0 || index >= static_cast<int>(g_CalcRaftList.size())) AfxThrowInvalidArgException();
  record = g_CalcRaftList[static_cast<std::size_t>(index)]->GetRecord();
  return record;
}
