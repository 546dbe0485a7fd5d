// Topology after the load input: members assigned to rafts, piles to their owners, elements and nodes
// linked to their members.
#include "stages/PostLoadTopology.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivPoly.h"
#include "model/MemberLinks.h"
#include "model/PolygonKernel.h"
#include "winapi/Threads.h"

namespace {

// Owner numbers share one integer: a raft is its plain index, a cap 10000 + index, a footing 20000
// + index, so cap 7 is 10007. On a pile the 20000 range stands for a ground beam (m_aDiliang)
// instead, on a plate or region for a footing (m_aDuji). The scheme holds only while the lists
// stay below 10000 entries.
constexpr int kCapBase = 10000;
constexpr int kFootingBase = 20000;

bool IsCapId(int id) { return id >= kCapBase && id < kFootingBase; }
bool IsFootingId(int id) { return id >= kFootingBase && id < 30000; }
// Any nMainRaftId besides the two markers is taken as the lID of the parent raft, which RaftById
// then looks up.
bool IsSubRegionRaft(const CRaft& r) { return r.nMainRaftId != kMainRaft && r.nMainRaftId != kWaterproofSlab; }
// A sub-region that only cuts the raft away: no thickness of its own and not a pit or thickening.
bool IsVoid(const CRaft& r) { return IsSubRegionRaft(r) && r.thick < 0.1 && r.nCeng != 2 && r.nCeng != 3; }

// A polygon with fewer than three vertices holds no point, so members without an outline simply
// match nothing in the searches below.
bool Inside(const gePolygon2d& poly, const gePoint2d& p) {
  return poly.NumVerts() > 2 && poly.PtIn(p, xTol::kTolDefault) != 0;
}
bool InsideApprox(const gePolygon2d& poly, const gePoint2d& p) {
  return poly.NumVerts() > 2 && poly.PtIn(p, xTol::kTolApprox) != 0;
}
// Used for the region matching, where the outline is mostly grown by a tolerance beforehand.
bool InsideFast(const gePolygon2d& poly, const gePoint2d& p) { return poly.NumVerts() > 2 && poly.FastPtIn(p) != 0; }

// The polygon grown outward by d.
gePolygon2d Enlarged(gePolygon2d poly, double d) {
  // The offset sign follows the vertex order, since the same sign would shrink a polygon running
  // the other way. The polygon is taken by value, so the member's own outline stays as it is.
  if (poly.NumVerts() > 2) poly.OffsetBy(poly.IsClockwise() ? d : -d);
  return poly;
}

// Monotone chain: the points sorted by x, then y, give the lower chain from left to right and the
// upper chain back. A point that makes no left turn is dropped, so collinear and repeated points
// vanish. (0,0), (1,0), (2,0), (2,2), (0,2) gives (0,0), (2,0), (2,2), (0,2).
gePolygon2d ConvexHull(const gePolygon2d& poly) {
  std::vector<gePoint2d> p;
  for (int i = 0; i < poly.NumVerts(); ++i) p.push_back(poly[i]);
  std::sort(p.begin(), p.end(), [](const gePoint2d& a, const gePoint2d& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (p.size() < 3) return gePolygon2d(p);
  auto cross = [](const gePoint2d& o, const gePoint2d& a, const gePoint2d& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Room for both chains before trimming: at most n points going right and n - 1 coming back.
  std::vector<gePoint2d> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The threshold t keeps the way back from popping points of the finished lower chain. The
  // rightmost point is already on the hull, so the walk starts at the one before it.
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // The upper chain ends on the starting point again; that repeated last point is cut off.
  h.resize(k - 1);
  return gePolygon2d(h);
}

// The midpoint of the wall's two end points stands for the wall in the outline tests: a wall
// crossing an outline belongs to the side its midpoint lies on.
gePoint2d WallCentre(const CShearWall& w) {
  gePoint2d a, b;
  w.GetBgPoint(a);
  w.GetEdPoint(b);
  return gePoint2d((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// Rafts in kind order: sub-regions, rafts, waterproof slabs; list order within a kind.
std::vector<CRaft*> RaftsByKind(const CBaseModel& m) {
  // The order serves as a priority: callers that stop at the first raft containing a point find a
  // sub-region before the raft around it. Null slots are left out, so the result can be used
  // without null checks.
  std::vector<CRaft*> out;
  for (int pass = 0; pass < 3; ++pass)
    for (CRaft* r : m.m_aRaft) {
      if (r == nullptr) continue;
      const int kind = IsSubRegionRaft(*r) ? 0 : r->nMainRaftId == kMainRaft ? 1 : 2;
      if (kind == pass) out.push_back(r);
    }
  return out;
}

// Searches by lID, the number sub-regions refer to, not by the list index m_nIndex that the owner
// fields hold. Null when no raft has it.
CRaft* RaftById(const CBaseModel& m, int id) {
  for (CRaft* r : m.m_aRaft)
    if (r != nullptr && r->lID == id) return r;
  return nullptr;
}

template <class Member>
void CollectColumnsAndWalls(const CBaseModel& m, COwnArray<Member>& members) {
  // Members are handled independently, so a column inside two overlapping outlines is listed by
  // both. The lists are emptied first, which lets the topology be built again without double
  // entries.
  for (Member* e : members) {
    if (e == nullptr) continue;
    e->m_aColumn.RemoveAll();
    e->m_aWall.RemoveAll();
    for (const CColumn* c : m.m_aColumn)
      if (c != nullptr && Inside(e->m_poly, c->m_pt)) e->m_aColumn.Add(c->m_nIndex);
    for (const CShearWall* w : m.m_aShearWall)
      if (w != nullptr && Inside(e->m_poly, WallCentre(*w))) e->m_aWall.Add(w->m_nIndex);
  }
}

// Raft and sub-region under each member of a list by its centre (columns and walls).
template <class Member, class CentreOf>
void AssignRafts(const CBaseModel& m, COwnArray<Member>& members, CentreOf centre) {
  // Kept apart from m_nRaft because a member can be settled and still have no raft: one standing
  // in a void keeps -1 and must not be looked at again.
  std::vector<char> done(static_cast<size_t>(members.GetSize()), 0);
  for (Member* e : members)
    if (e != nullptr) e->m_nRaft = e->m_nSubRaft = -1;
  const std::vector<CRaft*> rafts = RaftsByKind(m);
  for (CRaft* r : rafts) {
    const CRaft* parent = nullptr;
    if (IsSubRegionRaft(*r)) {
      parent = RaftById(m, r->nMainRaftId);
      // A sub-region without its parent takes no part; the members inside it remain free for the
      // rafts that follow.
      if (parent == nullptr) continue;
    }
    for (INT_PTR i = 0; i < members.GetSize(); ++i) {
      Member* e = members[i];
      if (e == nullptr || done[static_cast<size_t>(i)] || !Inside(r->m_poly, centre(*e))) continue;
      // Set before the void test on purpose. A column in a void cut out of raft 2 ends with -1 in
      // both fields; marked later, it would be picked up by raft 2, whose outline still covers it.
      done[static_cast<size_t>(i)] = 1;
      if (parent != nullptr) {
        if (IsVoid(*r)) continue;
        e->m_nRaft = parent->m_nIndex;
        e->m_nSubRaft = r->m_nIndex;
      } else {
        // m_nSubRaft stays -1 here: the member stands on the raft itself, outside its sub-regions.
        e->m_nRaft = r->m_nIndex;
      }
    }
  }
}

void AssignPileOwners(CBaseModel& m, CFsbModel* fsb) {
  // Only with this switch are caps and ground beams matched to piles by outline. Otherwise the
  // owners the piles already carry are the starting point, and just the raft search below runs.
  const bool outlineQueries = m.m_pCalPara != nullptr && m.m_pCalPara->nGrid_Mark_New != 0;
  if (outlineQueries) {
    for (CDais* cap : m.m_aDais) {
      if (cap == nullptr) continue;
      for (CPile* p : m.m_aPile)
        if (p != nullptr && InsideApprox(cap->m_poly, p->m_pt)) {
          // No break: where cap outlines overlap, the last cap in the list keeps the pile.
          // m_nOwner carries the coded number, m_nDais the plain cap index.
          p->m_nOwner = kCapBase + cap->m_nIndex;
          p->m_nDais = cap->m_nIndex;
        }
    }
    for (CDiliang* beam : m.m_aDiliang) {
      // The box below is built on a straight axis, so arc beams are passed over.
      if (beam == nullptr || beam->m_bArc != 0) continue;
      const geLine2d& axis = beam->m_line;
      const double len = axis.Length();
      // The axis direction is divided by this length; a beam of no length has no direction.
      if (len < 1e-6) continue;
      // Stays 0 for a beam without a section, whose box then reaches just the 50 margin to either
      // side.
      double width = 0.0;
      if (beam->m_nDef >= 0 && beam->m_nDef < m.m_aDiliangDef.GetSize() && m.m_aDiliangDef[beam->m_nDef] != nullptr)
        width = std::max(m.m_aDiliangDef[beam->m_nDef]->m_nB, m.m_aDiliangDef[beam->m_nDef]->m_nBf);
      // Half the wider of the two section widths plus a margin of 50: a width of 600 gives 350 on
      // each side of the axis.
      const double h = width / 2 + 50.0;
      const gePoint2d a = axis.Point1(), b = axis.Point2();
      // (ux, uy) is the unit direction of the axis and (-uy, ux) its normal. The box is widened
      // along the normal only and ends at the beam's end points.
      const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
      gePolygon2d box;
      box.AddVertex(gePoint2d(a.x - uy * h, a.y + ux * h));
      box.AddVertex(gePoint2d(a.x + uy * h, a.y - ux * h));
      box.AddVertex(gePoint2d(b.x + uy * h, b.y - ux * h));
      box.AddVertex(gePoint2d(b.x - uy * h, b.y + ux * h));
      for (CPile* p : m.m_aPile) {
        // A pile of a cap is never taken by a beam. One within two beams' boxes goes to the later
        // beam, starting from where the earlier one moved it.
        if (p == nullptr || IsCapId(p->m_nOwner) || !InsideApprox(box, p->m_pt)) continue;
        p->m_nOwner = kFootingBase + beam->m_nIndex;
        p->m_nDais = -1;
        // Projects the pile onto the axis, so its plan position really changes and later steps see
        // the new one. For a beam from (0,0) along x, a pile at (1000,120) has t = 1000 and moves
        // to (1000,0).
        const double t = (p->m_pt.x - a.x) * ux + (p->m_pt.y - a.y) * uy;
        p->m_pt = gePoint2d(a.x + ux * t, a.y + uy * t);
      }
    }
  }
  const std::vector<CRaft*> rafts = RaftsByKind(m);
  // Caps keep their piles, but a pile owned by a beam passes to a raft when it lies inside one.
  // Since sub-regions lead the list, a pile in one with nCeng 3 gets that sub-region's index, not
  // its parent's.
  for (CPile* p : m.m_aPile) {
    if (p == nullptr || IsCapId(p->m_nOwner)) continue;
    for (CRaft* r : rafts)
      if ((r->nMainRaftId == kMainRaft || r->nCeng == 3) && InsideApprox(r->m_poly, p->m_pt)) {
        p->m_nOwner = r->m_nIndex;
        p->m_nDais = -1;
        break;
      }
  }
  if (CFsbModel* f = fsb)
    for (CPile* p : f->m_aPile) {
      // Piles of the slab model with a cap or beam number are both kept out here, unlike in the
      // main model's loop, where only cap piles are.
      if (p == nullptr || p->m_nOwner > 9999) continue;
      for (CRaft* r : rafts)
        if (r->nMainRaftId == kWaterproofSlab && InsideApprox(r->m_poly, p->m_pt)) {
          p->m_nOwner = r->m_nIndex;
          p->m_nDais = -1;
          break;
        }
    }
  // Runs once the owners are settled, as top level and element flag both depend on them. Coded
  // owners of slab piles too refer to the main model's cap and beam lists.
  auto finish = [&m](CPile* p) {
    if (p == nullptr) return;
    const bool ownerOk = !(IsCapId(p->m_nOwner) && p->m_nOwner - kCapBase >= m.m_aDais.GetSize()) &&
                         !(p->m_nOwner >= kFootingBase && p->m_nOwner - kFootingBase >= m.m_aDiliang.GetSize());
    // With an owner index past the end of its list the pile keeps the top level it had.
    if (ownerOk) p->m_dTopZ = p->CalcuTopZ(m);
    if (!IsCapId(p->m_nOwner))
      p->m_bFea = 1;
    else if (p->m_nOwner - kCapBase < m.m_aDais.GetSize() && m.m_aDais[p->m_nOwner - kCapBase] != nullptr)
      p->m_bFea = m.m_aDais[p->m_nOwner - kCapBase]->IsFea(m);
  };
  for (CPile* p : m.m_aPile) finish(p);
  if (CFsbModel* f = fsb)
    for (CPile* p : f->m_aPile) finish(p);
}

// Each node's list of the elements on it, in the elements' order: the links of pieces of the elements
// gathered side by side, then sorted by node in the pieces' order, so that each list is made once at its
// size; the lists made side by side.
template <class Elements, class List>
void LinkElements(CFeaPointArray& nodes, const Elements& elements, List CFeaPoint::*list) {
  // Node numbers are positions in this array, while the values stored in the nodes' lists are the
  // elements' m_nIndex.
  const INT_PTR count = nodes.GetSize();
  const std::vector<std::size_t> cut = ListPieces(static_cast<std::size_t>(elements.GetSize()));
  const int pieces = static_cast<int>(cut.size()) - 1;
  // Each piece's links in element order: the node, then the element index.
  std::vector<std::vector<std::pair<int, int>>> links(static_cast<size_t>(pieces));
  // A piece writes to its own vector alone, so no lock is needed, and the pieces' order keeps the
  // result independent of thread timing.
  RunParallel(pieces, 1, [&](int k) {
    std::vector<std::pair<int, int>>& own = links[static_cast<size_t>(k)];
    for (std::size_t i = cut[static_cast<size_t>(k)]; i < cut[static_cast<size_t>(k) + 1]; ++i) {
      const auto* e = elements[static_cast<INT_PTR>(i)];
      if (e == nullptr) continue;
      for (INT_PTR j = 0; j < e->m_aNode.GetSize(); ++j) {
        const int n = e->m_aNode[j];
        // Node numbers outside the array are dropped here, so the counts and positions below need
        // no further checks.
        if (n >= 0 && n < count) own.emplace_back(n, e->m_nIndex);
      }
    }
  });
  // Counting sort by node: counts go one slot up, and the running sum turns them into offsets.
  // Nodes with 2, 0 and 1 links give 0, 2, 2, 3: node 0 has entries 0 to 1, node 1 none, node 2
  // entry 2.
  std::vector<int> start(static_cast<size_t>(count) + 1, 0);
  for (const auto& own : links)
    for (const auto& link : own) ++start[static_cast<size_t>(link.first) + 1];
  for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  std::vector<int> byNode(static_cast<size_t>(start.back()));
  // Write positions per node, a copy so that start still marks the ranges when the lists are
  // filled.
  std::vector<int> next(start.begin(), start.end() - 1);
  // Going through the pieces in order, and each in its stored order, keeps a node's elements in
  // list order.
  for (const auto& own : links)
    for (const auto& link : own) byNode[static_cast<size_t>(next[static_cast<size_t>(link.first)]++)] = link.second;
  RunParallel(static_cast<int>(count), 1024, [&](int i) {
    CFeaPoint* n = nodes[i];
    if (n == nullptr) return;
    List& l = n->*list;
    const int a = start[static_cast<size_t>(i)], b = start[static_cast<size_t>(i) + 1];
    // Emptied before the early return, so a node that no element uses any more loses its old list.
    l.RemoveAll();
    if (b == a) return;
    l.SetSize(b - a);
    for (int j = a; j < b; ++j) l[j - a] = byNode[static_cast<size_t>(j)];
  });
}

// Must run before the slab plates of caps, footings and strip footings are collected: those read
// the nodes' m_aPlate.
void LinkNodes(CFeaPointArray& nodes, CFeaPlateArray& plates, CFeaBeamArray& beams) {
  LinkElements(nodes, plates, &CFeaPoint::m_aPlate);
  LinkElements(nodes, beams, &CFeaPoint::m_aBeam);
}

// Links regions with the members they belong to. In the main model a region goes to rafts first,
// and only without one to footings and caps; slab regions go to waterproof slabs. Rafts still
// without a region are then matched by their point alone. The plate assignment reads the resulting
// region owners, so this comes before it.
void AssignRegionOwners(CBaseModel& m, CFsbModel* fsb) {
  // The distance by which an outline may stick out of its region: the model's tolerance plus 10,
  // or 110 without parameters.
  const double t = (m.m_pCalPara != nullptr ? m.m_pCalPara->dKongZhi_Wucha : 100.0) + 10.0;
  for (CZivPoly* region : m.m_aZivPoly) {
    if (region == nullptr || region->m_bExclude != 0) continue;
    gePolygon2d poly = region->m_poly;
    PurgePolygon(poly);
    // Two shapes for two tests: the hull takes in a raft's point even where the region is concave,
    // while the grown outline checks the raft's vertices.
    const gePolygon2d grown = Enlarged(poly, t);
    const gePolygon2d hull = ConvexHull(poly);
    CRaft* best = nullptr;
    for (CRaft* r : m.m_aRaft) {
      if (r == nullptr || r->nMainRaftId == kWaterproofSlab || r->m_poly.NumVerts() == 0) continue;
      if (!InsideFast(hull, r->m_pt)) continue;
      const int n = r->m_poly.NumVerts();
      int outside = 0;
      for (int i = 0; i < n; ++i)
        if (!InsideFast(grown, r->m_poly[i])) ++outside;
      // Some vertices may lie outside: up to 2 for rafts of fewer than 20 vertices, then n / 4 -
      // 2, so 3 at 20 and 8 at 40.
      if (outside > std::max(2, n / 4 - 2)) continue;
      // All rafts that fit are linked to the region, though only the largest by dArea can become
      // its owner. A raft fitting several regions keeps the last one.
      r->nZivPolyIndex = region->m_nIndex;
      if (best == nullptr || r->dArea > best->dArea) best = r;
    }
    if (best != nullptr) {
      best->nZivPolyIndex = region->m_nIndex;
      // A raft replaces no owner, a cap or a footing, but an owner that is already a raft stays.
      if (region->m_nOwner == -1 || region->m_nOwner >= kCapBase) region->m_nOwner = best->m_nIndex;
      continue;
    }
    // Stricter than for rafts: all vertices must lie in the grown outline, and a member without an
    // outline never fits.
    auto allInside = [&grown](const CBaseEle& e) {
      if (e.m_poly.NumVerts() == 0) return false;
      for (int i = 0; i < e.m_poly.NumVerts(); ++i)
        if (!InsideFast(grown, e.m_poly[i])) return false;
      return true;
    };
    for (CDuji* d : m.m_aDuji)
      if (d != nullptr && allInside(*d)) {
        d->m_nRegion = region->m_nIndex;
        // The first fitting footing becomes the owner and the others are merely linked. Footings
        // come before caps, so a cap owns the region only when neither a footing nor an earlier
        // owner has it.
        if (region->m_nOwner == -1) region->m_nOwner = kFootingBase + d->m_nIndex;
      }
    for (CDais* c : m.m_aDais)
      if (c != nullptr && allInside(*c)) {
        c->m_nZivPoly = region->m_nIndex;
        if (region->m_nOwner == -1) region->m_nOwner = kCapBase + c->m_nIndex;
      }
  }
  if (CFsbModel* f = fsb)
    for (CZivPoly* region : f->m_aZivPoly) {
      if (region == nullptr || region->m_bExclude != 0) continue;
      // Slab regions are matched by the grown outline alone, without the hull test and with no
      // vertex allowed outside.
      const gePolygon2d grown = Enlarged(region->m_poly, t);
      for (CRaft* r : m.m_aRaft) {
        if (r == nullptr || r->nMainRaftId != kWaterproofSlab || r->m_poly.NumVerts() == 0) continue;
        bool all = true;
        for (int i = 0; i < r->m_poly.NumVerts() && all; ++i) all = InsideFast(grown, r->m_poly[i]);
        if (!all) continue;
        r->nZivPolyIndex = region->m_nIndex;
        if (region->m_nOwner == -1 || region->m_nOwner >= kCapBase) region->m_nOwner = r->m_nIndex;
      }
    }
  // Second chance for rafts still at -1: their point in the region's outline as it is, not grown.
  // Without a break, the last region containing the point is the one linked.
  for (CRaft* r : m.m_aRaft) {
    if (r == nullptr || r->nZivPolyIndex != -1) continue;
    // nZivPolyIndex counts in the slab model's regions for a waterproof slab and in the main
    // model's for a raft. Sub-regions get no list and are passed over.
    CZivPolyArray* regions = nullptr;
    if (r->nMainRaftId == kWaterproofSlab)
      regions = fsb != nullptr ? &fsb->m_aZivPoly : nullptr;
    else if (r->nMainRaftId == kMainRaft)
      regions = &m.m_aZivPoly;
    if (regions == nullptr) continue;
    for (CZivPoly* region : *regions) {
      if (region == nullptr || region->m_bExclude != 0 || !InsideFast(region->m_poly, r->m_pt)) continue;
      r->nZivPolyIndex = region->m_nIndex;
      if (region->m_nOwner == -1) region->m_nOwner = r->m_nIndex;
    }
  }
}

// Region link and plate flag of a cap or footing.
int& RegionOf(CDais& c) { return c.m_nZivPoly; }
// These overloads give AssignMemberPlates one name for fields that caps and footings call
// differently. They return references, so the flag can be set through them.
int& RegionOf(CDuji& d) { return d.m_nRegion; }
int& FeaFlagOf(CDais& c) { return c.m_bFea; }
int& FeaFlagOf(CDuji& d) { return d.m_bFeaPlate; }

const CRaft* HostOf(const CBaseModel& model, const CDais& c) { return c.GetDaisRaft(model); }
const CRaft* HostOf(const CBaseModel& model, const CDuji& d) { return d.FindBaseRaft(model); }

// Plates of a footing or cap: thickness h, owner by its region's bearer (or host raft).
template <class Member>
void AssignMemberPlates(CBaseModel& m, CFsbModel* fsb, Member& e, int id, double h, std::vector<char>& marks,
                        std::vector<char>& fsbMarks) {
  // A region found by the member's point serves this call only and is not stored. The member's own
  // link stays -1, which later decides m_bGroupMember of its plates.
  int region = RegionOf(e);
  if (region == -1)
    for (const CZivPoly* z : m.m_aZivPoly)
      if (z != nullptr && z->m_bExclude == 0 && Inside(z->m_poly, e.m_pt)) {
        region = z->m_nIndex;
        break;
      }
  // Null for no region or an index outside the list; the member then owns its plates itself.
  const CZivPoly* z = region >= 0 && region < m.m_aZivPoly.GetSize() ? m.m_aZivPoly[region] : nullptr;
  // A member in the model without a region of its own hands its plates to its host raft.
  const CRaft* host = nullptr;
  // The host is looked up at the first plate found and at most once, with the flag also
  // remembering that there was none.
  bool hostFound = false;
  for (CFeaPlate* p : m.m_aFeaPlate) {
    // The first member to reach a plate keeps it against later caps and footings. Marks are
    // indexed by m_nIndex, which must therefore stay below the size of the plate list.
    if (p == nullptr || marks[static_cast<size_t>(p->m_nIndex)] || !Inside(e.m_poly, p->m_pt)) continue;
    marks[static_cast<size_t>(p->m_nIndex)] = 1;
    p->m_dThick = h;
    FeaFlagOf(e) = 1;
    if (!hostFound) {
      host = HostOf(m, e);
      hostFound = true;
    }
    // When something else bears the region, the plate goes to the host raft, or without one to the
    // region's owner, and the member is only noted as embedded. For cap 10005 in a region of raft
    // 3 without a host: owner 3, embed 10005.
    if (z != nullptr && z->m_nOwner != id) {
      p->m_nOwner = host != nullptr ? host->m_nIndex : z->m_nOwner;
      p->m_nEmbed = id;
    } else {
      p->m_nOwner = id;
      p->m_nEmbed = -1;
    }
  }
  if (CFsbModel* f = fsb)
    for (CFeaPlate* p : f->m_aFeaPlate) {
      if (p == nullptr || fsbMarks[static_cast<size_t>(p->m_nIndex)] || !Inside(e.m_poly, p->m_pt)) continue;
      // Slab plates get only a thickness here, never a smaller one. Their owners come from
      // AssignFsbPlates, which keeps marks of its own.
      p->m_dThick = std::max(p->m_dThick, h);
      fsbMarks[static_cast<size_t>(p->m_nIndex)] = 1;
    }
}

// Whether each plate's centre lies in the polygon, found side by side; plates marked already (when
// marks are given) count as outside.
std::vector<char> CentresInside(const CFeaPlateArray& plates, const gePolygon2d& poly,
                                const std::vector<char>* marks = nullptr) {
  // One char per plate lets the threads write neighbouring entries independently, which a packed
  // vector<bool> would not. Null plates stay 0, so callers may use the plate wherever the entry is
  // set.
  std::vector<char> in(static_cast<size_t>(plates.GetSize()), 0);
  RunParallel(static_cast<int>(plates.GetSize()), 2048, [&](int i) {
    const CFeaPlate* p = plates[i];
    if (p == nullptr || (marks != nullptr && (*marks)[static_cast<size_t>(p->m_nIndex)])) return;
    in[static_cast<size_t>(i)] = Inside(poly, p->m_pt) ? 1 : 0;
  });
  return in;
}

// Three rounds after footings and caps: sub-regions, which may take over plates already marked,
// then rafts for unmarked plates, and last the columns for plates beyond the raft edge.
void AssignRaftPlates(CBaseModel& m, std::vector<char>& marks) {
  const std::vector<CRaft*> rafts = RaftsByKind(m);
  for (CRaft* r : rafts) {
    if (!IsSubRegionRaft(*r) || IsVoid(*r)) continue;
    const CRaft* parent = RaftById(m, r->nMainRaftId);
    if (parent == nullptr) continue;
    const double h = r->GetTotalThick(m);
    // Found without the marks, because a marked plate can still change hands below.
    const std::vector<char> in = CentresInside(m.m_aFeaPlate, r->m_poly);
    for (INT_PTR i = 0; i < m.m_aFeaPlate.GetSize(); ++i) {
      CFeaPlate* p = m.m_aFeaPlate[i];
      if (!in[static_cast<size_t>(i)]) continue;
      char& mark = marks[static_cast<size_t>(p->m_nIndex)];
      // With nCeng 2 or 3 the sub-region takes unmarked plates only and sets its thickness
      // outright, even a smaller one.
      if (r->nCeng == 2 || r->nCeng == 3) {
        if (mark) continue;
        p->m_dThick = h;
      } else {
        // Other sub-regions take over a marked plate only if they are thicker: 1000 replaces 800,
        // while an equal thickness leaves the plate where it is.
        if (mark && p->m_dThick > h - 1e-6) continue;
        if (r->nCeng < 2) p->m_dThick = std::max(p->m_dThick, h);
      }
      mark = 1;
      // The parent raft owns the plate and the sub-region is recorded as embedded. On a plate
      // taken over, this replaces the footing or cap numbers.
      p->m_nOwner = parent->m_nIndex;
      p->m_nEmbed = r->m_nIndex;
    }
  }
  for (CRaft* r : rafts) {
    if (r->nMainRaftId != kMainRaft) continue;
    const std::vector<char> in = CentresInside(m.m_aFeaPlate, r->m_poly, &marks);
    for (INT_PTR i = 0; i < m.m_aFeaPlate.GetSize(); ++i) {
      CFeaPlate* p = m.m_aFeaPlate[i];
      if (!in[static_cast<size_t>(i)] || marks[static_cast<size_t>(p->m_nIndex)]) continue;
      marks[static_cast<size_t>(p->m_nIndex)] = 1;
      // A raft only thickens its plates and only lowers their bottom; a larger thickness or deeper
      // bottom already there stays.
      p->m_dThick = std::max(p->m_dThick, r->thick);
      p->m_dBotElev = std::min(p->m_dBotElev, r->dBotElevat);
      p->m_nOwner = r->m_nIndex;
      p->m_nEmbed = -1;
    }
  }
  // The plates no raft took, in list order: the columns only look at these.
  std::vector<CFeaPlate*> left;
  for (CFeaPlate* p : m.m_aFeaPlate)
    if (p != nullptr && !marks[static_cast<size_t>(p->m_nIndex)]) left.push_back(p);
  // Picks up plates under a column at the raft's edge whose centres lie outside the raft. It
  // relies on the column's m_nRaft, so AssignRafts has to come first.
  for (const CColumn* c : m.m_aColumn) {
    if (left.empty()) break;
    if (c == nullptr || c->m_nRaft < 0 || c->m_nRaft >= m.m_aRaft.GetSize()) continue;
    if (c->m_nDef < 0 || c->m_nDef >= m.m_aColumnDef.GetSize()) continue;  // no section, no outline
    gePolyCurve outline;
    c->GetRange(m, outline, 0.0, 1);
    const CRaft* raft = m.m_aRaft[c->m_nRaft];
    bool corner = false;
    // One outline vertex within the raft is enough for the column to hand over plates.
    for (int i = 0; i < outline.NumVerts() && !corner; ++i) corner = Inside(raft->m_poly, outline.PointAt(i));
    if (!corner) continue;
    for (CFeaPlate* p : left) {
      if (marks[static_cast<size_t>(p->m_nIndex)] || outline.PtIn(p->m_pt) == 0) continue;
      marks[static_cast<size_t>(p->m_nIndex)] = 1;
      p->m_nOwner = c->m_nRaft;
      // -1 when the column stands in no sub-region, which is also the value for nothing embedded.
      // Thickness and level stay as they were.
      p->m_nEmbed = c->m_nSubRaft;
    }
  }
}

void AssignFsbPlates(CBaseModel& m, CFsbModel& f) {
  std::vector<char> marks(static_cast<size_t>(f.m_aFeaPlate.GetSize()), 0);
  // claim takes -1 for a free plate, so values of an earlier run must be cleared.
  for (CFeaPlate* p : f.m_aFeaPlate)
    if (p != nullptr) p->m_nEmbed = -1;
  const std::vector<CRaft*> rafts = RaftsByKind(m);
  for (CRaft* r : rafts) {
    if (r->nMainRaftId != kWaterproofSlab) continue;
    for (CFeaPlate* p : f.m_aFeaPlate) {
      if (p == nullptr || marks[static_cast<size_t>(p->m_nIndex)] || !Inside(r->m_poly, p->m_pt)) continue;
      marks[static_cast<size_t>(p->m_nIndex)] = 1;
      p->m_dThick = std::max(p->m_dThick, r->thick);
      p->m_nOwner = r->m_nIndex;
      p->m_dDead = r->GetDeadLoad(m);
      p->m_dLive = r->GetLiveLoad(m);
    }
  }
  // Records the main model's member lying over a slab plate. On a plate of a waterproof slab it
  // goes to m_nEmbed, and the first claim wins as the field is then no longer -1. On other plates
  // it goes to m_nOwner while m_nEmbed stays -1, so the last claim stands.
  auto claim = [&f, &marks](const gePolygon2d& outline, int id) {
    for (CFeaPlate* p : f.m_aFeaPlate) {
      if (p == nullptr || p->m_nEmbed != -1 || !Inside(outline, p->m_pt)) continue;
      (marks[static_cast<size_t>(p->m_nIndex)] ? p->m_nEmbed : p->m_nOwner) = id;
    }
  };
  // The order decides between overlapping members: sub-regions, rafts, caps, footings.
  for (CRaft* r : rafts)
    if (IsSubRegionRaft(*r) && !IsVoid(*r)) claim(r->m_poly, r->m_nIndex);
  for (CRaft* r : rafts)
    if (r->nMainRaftId == kMainRaft) claim(r->m_poly, r->m_nIndex);
  for (CDais* c : m.m_aDais)
    if (c != nullptr) claim(c->m_poly, kCapBase + c->m_nIndex);
  for (CDuji* d : m.m_aDuji)
    if (d != nullptr) claim(d->m_poly, kFootingBase + d->m_nIndex);
}

void CollectDiliangElements(CBaseModel& m, CFsbModel* fsb) {
  for (CDiliang* d : m.m_aDiliang)
    if (d != nullptr) {
      d->m_aFeaBeam.RemoveAll();
      d->m_aFsbFeaBeam.RemoveAll();
      d->m_aPile.RemoveAll();
    }
  const INT_PTR count = m.m_aDiliang.GetSize();
  for (const CFeaBeam* b : m.m_aFeaBeam)
    if (b != nullptr && b->m_nDiliang >= 0 && b->m_nDiliang < count && m.m_aDiliang[b->m_nDiliang] != nullptr) {
      m.m_aDiliang[b->m_nDiliang]->m_aFeaBeam.Add(b->m_nIndex);
      // Overwritten for each element, so the beam ends with the region number of its last one in
      // the list.
      m.m_aDiliang[b->m_nDiliang]->m_nFeaRegionNo = b->m_nRegion;
    }
  if (CFsbModel* f = fsb)
    for (const CFeaBeam* b : f->m_aFeaBeam)
      if (b != nullptr && b->m_nDiliang >= 0 && b->m_nDiliang < count && m.m_aDiliang[b->m_nDiliang] != nullptr) {
        m.m_aDiliang[b->m_nDiliang]->m_aFsbFeaBeam.Add(b->m_nIndex);
        m.m_aDiliang[b->m_nDiliang]->m_nFsbRegionNo = b->m_nRegion;
      }
  // Each list ordered along its beam.
  auto order = [](const CDiliang& d, CIntArray& ids, CFeaBeamArray& beams) {
    // The stored numbers are used as positions, which needs m_nIndex to match an element's place
    // in its list.
    CFeaBeamList list;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) list.Add(beams[ids[i]]);
    d.OrderFeaBeams(list);
    ids.RemoveAll();
    for (INT_PTR i = 0; i < list.GetSize(); ++i) ids.Add(list[i]->m_nIndex);
  };
  for (CDiliang* d : m.m_aDiliang) {
    if (d == nullptr) continue;
    order(*d, d->m_aFeaBeam, m.m_aFeaBeam);
    if (fsb != nullptr) order(*d, d->m_aFsbFeaBeam, fsb->m_aFeaBeam);
  }
  // Only the main model's piles are listed, and only those still with a beam number after the raft
  // search.
  for (const CPile* p : m.m_aPile)
    if (p != nullptr && p->m_nOwner >= kFootingBase && p->m_nOwner - kFootingBase < count &&
        m.m_aDiliang[p->m_nOwner - kFootingBase] != nullptr)
      m.m_aDiliang[p->m_nOwner - kFootingBase]->m_aPile.Add(p->m_nIndex);
}

// The slab plates under a member's outline; the plates of its slab nodes when no plate centre lies inside.
void CollectFsbPlatesOf(const CFsbModel* f, const gePolygon2d& outline, CIntArray& out) {
  if (f == nullptr) return;
  // The list may already hold entries. The fallback and the duplicate check look only at what this
  // call adds.
  const INT_PTR before = out.GetSize();
  for (const CFeaPlate* p : f->m_aFeaPlate)
    if (p != nullptr && Inside(outline, p->m_pt)) out.Add(p->m_nIndex);
  if (out.GetSize() > before) return;
  // An outline smaller than a plate can miss all the centres yet still contain a node; the plates
  // meeting at that node then stand for it.
  for (const CFeaPoint* n : f->m_aFeaPoint) {
    if (n == nullptr || !Inside(outline, n->GetCenterPoint2D())) continue;
    for (INT_PTR k = 0; k < n->m_aPlate.GetSize(); ++k) {
      bool listed = false;
      for (INT_PTR j = before; j < out.GetSize() && !listed; ++j) listed = out[j] == n->m_aPlate[k];
      if (!listed) out.Add(n->m_aPlate[k]);
    }
  }
}

void CollectCapsAndFootings(CBaseModel& m, CFsbModel* fsb) {
  const float factor = m.m_pCalPara != nullptr ? m.m_pCalPara->fMxMyCol_Blp : 1.0f;
  for (CDais* c : m.m_aDais)
    if (c != nullptr) c->m_aPile.RemoveAll();
  for (const CPile* p : m.m_aPile)
    if (p != nullptr && IsCapId(p->m_nOwner) && p->m_nOwner - kCapBase < m.m_aDais.GetSize() &&
        m.m_aDais[p->m_nOwner - kCapBase] != nullptr)
      m.m_aDais[p->m_nOwner - kCapBase]->m_aPile.Add(p->m_nIndex);
  for (CDais* c : m.m_aDais)
    if (c != nullptr) c->m_aPlate.RemoveAll();
  for (CDuji* d : m.m_aDuji)
    if (d != nullptr) {
      d->m_aPlate.RemoveAll();
      d->m_aFsbPlate.RemoveAll();
    }
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    if (p == nullptr) continue;
    // A plate handed to a raft still counts for the cap or footing embedded in it: owner 3 with
    // embed 10005 is listed under cap 5. A sub-region index or -1 falls in neither range and is
    // passed over.
    const int id = IsCapId(p->m_nOwner) || IsFootingId(p->m_nOwner) ? p->m_nOwner : p->m_nEmbed;
    if (IsCapId(id) && id - kCapBase < m.m_aDais.GetSize() && m.m_aDais[id - kCapBase] != nullptr) {
      m.m_aDais[id - kCapBase]->m_aPlate.Add(p->m_nIndex);
      m.m_aDais[id - kCapBase]->m_bFea = 1;
    } else if (IsFootingId(id) && id - kFootingBase < m.m_aDuji.GetSize() && m.m_aDuji[id - kFootingBase] != nullptr) {
      m.m_aDuji[id - kFootingBase]->m_aPlate.Add(p->m_nIndex);
      m.m_aDuji[id - kFootingBase]->m_bFeaPlate = 1;
    }
  }
  for (CDais* c : m.m_aDais) {
    if (c == nullptr) continue;
    // A cap without plates of its own still counts as part of the mesh when one of its piles
    // stands on a plate.
    if (c->m_bFea == 0 && m.m_pSpatialIndex != nullptr)
      for (INT_PTR k = 0; k < c->m_aPile.GetSize() && c->m_bFea == 0; ++k) {
        CFeaPlate* plate = nullptr;
        if (m.m_pSpatialIndex->FindPlateAtPoint(m.m_aPile[c->m_aPile[k]]->m_pt, plate) != 0 && plate != nullptr)
          c->m_bFea = 1;
      }
    // Corrects the flags set in AssignPileOwners, which ran before the cap's plates were known.
    if (c->m_bFea != 0)
      for (INT_PTR k = 0; k < c->m_aPile.GetSize(); ++k) m.m_aPile[c->m_aPile[k]]->m_bFea = 1;
    CollectFsbPlatesOf(fsb, c->m_poly, c->m_aFsbPlate);
    c->LinkFsbEdgePlates(m, fsb);
    c->SetColumnNodeWeights(m, factor);
  }
  for (CDuji* d : m.m_aDuji) {
    if (d == nullptr) continue;
    d->m_aFsbEleX.RemoveAll();
    d->m_aFsbEleY.RemoveAll();
    CollectFsbPlatesOf(fsb, d->m_poly, d->m_aFsbPlate);
    d->SortFsbEdgePlates(m, fsb);
    if (d->m_nDef >= 0 && d->m_nDef < m.m_aDujiDef.GetSize() && m.m_aDujiDef[d->m_nDef] != nullptr)
      d->AssignFsbPlatesToSteps(m, fsb, d->m_vecStepFsbEle);
    d->SetColumnMomentFactors(m, factor);
  }
  for (CFeaPlate* p : m.m_aFeaPlate) {
    if (p == nullptr) continue;
    // Set only for plates the footing or cap owns itself, and only if that member has a stored
    // region; plates handed to a raft stay 0.
    p->m_bGroupMember = 0;
    const int owner = p->m_nOwner;
    if (IsFootingId(owner) && owner - kFootingBase < m.m_aDuji.GetSize() && m.m_aDuji[owner - kFootingBase] != nullptr)
      p->m_bGroupMember = m.m_aDuji[owner - kFootingBase]->m_nRegion != -1 ? 1 : 0;
    else if (IsCapId(owner) && owner - kCapBase < m.m_aDais.GetSize() && m.m_aDais[owner - kCapBase] != nullptr)
      p->m_bGroupMember = m.m_aDais[owner - kCapBase]->m_nZivPoly != -1 ? 1 : 0;
  }
}

// Walks the slab edge elements on each strip footing's grid line.
template <class Visit>
void WalkTiaojiFsbEdges(const CBaseModel& m, const CFsbModel* fsb, Visit visit) {
  // The edges come from the base map's table, keyed by grid line, so without the map or the slab
  // model nothing is visited.
  if (m.m_pBaseMap == nullptr || fsb == nullptr) return;
  for (CTiaoji* t : m.m_aTiaoji) {
    if (t == nullptr || t->ngrid < 0 || t->ngrid >= m.m_aZivLine.GetSize()) continue;
    const CFeaBrimList* edges = m.m_pBaseMap->m_mapZivLineFsbBrim.Find(m.m_aZivLine[t->ngrid]);
    if (edges == nullptr) continue;
    for (INT_PTR i = 0; i < edges->GetSize(); ++i) visit(*t, *edges->GetAt(i));
  }
}

// Keeps the order in which values first appear; neighbouring edges share a node and would
// otherwise list it twice.
void AddUnique(CIntArray& list, int value) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == value) return;
  list.Add(value);
}

}  // namespace

// The order matters: the rafts of columns, the nodes' element lists and the region owners are
// needed by the plate steps, and caps and footings collect their plates only once all owners
// stand.
void BuildModelTopology(CBaseModel& m, CFsbModel* fsb) {
  CollectColumnsAndWalls(m, m.m_aDais);
  CollectColumnsAndWalls(m, m.m_aDuji);
  // Wall spans and column groups are prepared only when columns and walls are treated as rigid.
  if (m.m_pCalPara != nullptr && m.m_pCalPara->IsColumnWallRigid() != 0) {
    m.BuildWallSpans();
    for (CDais* c : m.m_aDais)
      if (c != nullptr) {
        ClassifyWallSpans(m, c->m_poly, c->m_aCrossSpan, c->m_aInnerSpan);
        c->GroupMembers(m);
      }
    for (CDuji* d : m.m_aDuji)
      if (d != nullptr) {
        ClassifyWallSpans(m, d->m_poly, d->m_aWallSpanCross, d->m_aWallSpanIn);
        d->BuildColumnWallSets(m);
      }
  }
  AssignRafts(m, m.m_aColumn, [](const CColumn& c) { return c.m_pt; });
  AssignRafts(m, m.m_aShearWall, [](const CShearWall& w) { return WallCentre(w); });
  AssignPileOwners(m, fsb);
  LinkNodes(m.m_aFeaPoint, m.m_aFeaPlate, m.m_aFeaBeam);
  if (CFsbModel* f = fsb) LinkNodes(f->m_aFeaPoint, f->m_aFeaPlate, f->m_aFeaBeam);
  AssignRegionOwners(m, fsb);

  // Shared by the footing, cap and raft steps, so a later step can tell which plates are already
  // taken.
  std::vector<char> marks(static_cast<size_t>(m.m_aFeaPlate.GetSize()), 0);
  std::vector<char> fsbMarks(static_cast<size_t>(fsb != nullptr ? fsb->m_aFeaPlate.GetSize() : 0), 0);
  // Footings come before caps, so a plate under both goes to the footing.
  for (CDuji* d : m.m_aDuji) {
    if (d == nullptr) continue;
    double h = 0.0;
    if (d->m_nDef >= 0 && d->m_nDef < m.m_aDujiDef.GetSize() && m.m_aDujiDef[d->m_nDef] != nullptr) {
      const CDujiDef& def = *m.m_aDujiDef[d->m_nDef];
      // The total height is the sum of the steps, five at most: steps of 300 and 200 give 500.
      for (int k = 0; k < std::min(def.m_nSteps, 5); ++k) h += def.m_dH[k];
    }
    AssignMemberPlates(m, fsb, *d, kFootingBase + d->m_nIndex, h, marks, fsbMarks);
  }
  for (CDais* c : m.m_aDais)
    if (c != nullptr)
      AssignMemberPlates(m, fsb, *c, kCapBase + c->m_nIndex, c->m_nHeight1 + c->m_nHeight2, marks, fsbMarks);
  AssignRaftPlates(m, marks);
  if (CFsbModel* f = fsb) AssignFsbPlates(m, *f);
  CollectDiliangElements(m, fsb);
  CollectCapsAndFootings(m, fsb);
}

// Takes the plates around both end nodes of the edges on the grid line, so plates touching the
// line at a single node count too. The nodes' plate lists must have been linked before.
void CollectTiaojiFsbPlates(CBaseModel& m, const CFsbModel* fsb) {
  for (CTiaoji* t : m.m_aTiaoji)
    if (t != nullptr) t->m_aFsbPlate.RemoveAll();
  const CFsbModel* f = fsb;
  WalkTiaojiFsbEdges(m, fsb, [f](CTiaoji& t, const CFeaBrim& e) {
    for (int node : {e.m_nBgNode, e.m_nEdNode}) {
      if (node < 0 || node >= f->m_aFeaPoint.GetSize()) continue;
      const CIntArray& plates = f->m_aFeaPoint[node]->m_aPlate;
      for (INT_PTR k = 0; k < plates.GetSize(); ++k) AddUnique(t.m_aFsbPlate, plates[k]);
    }
  });
}

void CollectTiaojiFsbNodes(CBaseModel& m, const CFsbModel* fsb) {
  for (CTiaoji* t : m.m_aTiaoji)
    if (t != nullptr) t->m_aFsbNode.RemoveAll();
  WalkTiaojiFsbEdges(m, fsb, [](CTiaoji& t, const CFeaBrim& e) {
    AddUnique(t.m_aFsbNode, e.m_nBgNode);
    AddUnique(t.m_aFsbNode, e.m_nEdNode);
  });
}

// Only plates whose owner is a raft index get an angle; with a cap or footing number they keep
// theirs. A plate in a sub-region takes the angle of the parent raft, which is its owner.
void AssignPlateRebarAngles(CBaseModel& m, CFsbModel* fsb) {
  auto apply = [&m](CFeaPlateArray& plates) {
    for (CFeaPlate* p : plates)
      if (p != nullptr && p->m_nOwner >= 0 && p->m_nOwner < m.m_aRaft.GetSize() && m.m_aRaft[p->m_nOwner] != nullptr)
        p->m_dAngle = m.m_aRaft[p->m_nOwner]->dRebarAngle;
  };
  apply(m.m_aFeaPlate);
  if (fsb != nullptr) apply(fsb->m_aFeaPlate);
}

// A beam named by several lines keeps the number of the last one, and a beam in none keeps the
// number it had.
void AssignMacroNumbers(CBaseModel& m) {
  for (const CDiliangMacro* line : m.m_aDiliangMacro)
    if (line != nullptr)
      for (INT_PTR k = 0; k < line->m_aDiliang.GetSize(); ++k) {
        const int i = line->m_aDiliang[k];
        if (i >= 0 && i < m.m_aDiliang.GetSize() && m.m_aDiliang[i] != nullptr)
          m.m_aDiliang[i]->m_nMacroNo = line->m_nIndex;
      }
  for (const CLaliangMacro* line : m.m_aLaliangMacro)
    if (line != nullptr)
      for (INT_PTR k = 0; k < line->m_arrLaliang.GetSize(); ++k) {
        const int i = line->m_arrLaliang[k];
        if (i >= 0 && i < m.m_aLaliang.GetSize() && m.m_aLaliang[i] != nullptr)
          m.m_aLaliang[i]->m_nMacro = line->m_nIndex;
      }
}
