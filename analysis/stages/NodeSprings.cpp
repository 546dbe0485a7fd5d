/*
 * Ties piles and plates to mesh nodes through weighted links, then turns the links into spring
 * stiffness per node. A pile is placed by the first rule that fits, and a marks array passed from
 * rule to rule keeps later rules off it; a plate is shared among its corners. The sums then walk
 * these links and add share times stiffness to the linked nodes. Links are appended, so
 * ClearNodeLinks must run before the main model is linked again. FillNonlinearSprings also moves
 * plate shares between corners, which later sums will see.
 */
#include "stages/NodeSprings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <numbers>
#include <typeinfo>
#include <utility>
#include <vector>

#include "classlib/CMap.h"
#include "common/SpringShares.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "fea/MeshPool.h"
#include "fea/RecordPool.h"
#include "geometry/gePoint3d.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CSpatialIndex.h"
#include "model/PlanQueries.h"
#include "model/RunContext.h"
#include "winapi/Threads.h"

// ---- stiffness rules -------------------------------------------------------------------------------

double PileCompressK(const CBaseModel& model, const CPile& pile) { return pile.GetKnC(model); }

double PileTensionK(const CBaseModel& model, const CPile& pile) { return pile.GetKnT(model); }

// Without calculation parameters PROPS counts as 0, and the floor of 50 then applies, so a pile
// always has some horizontal stiffness.
double PileHorzK(const CBaseModel& model, const CPile& pile) {
  const double props = model.m_pCalPara != nullptr ? model.m_pCalPara->PROPS : 0.0;
  const double k = pile.GetKm(model) * props;
  return k > 50.0 ? k : 50.0;
}

namespace {
// Null covers both the number -1, which stands for no definition, and a number absent from the
// map, so callers need only one fallback.
const CSoilKDef* SoilKDef(const CBaseModel& model, int number) {
  CSoilKDef* def = nullptr;
  if (number == -1 || !model.m_mapSoilKDef.Lookup(number, def)) return nullptr;
  return def;
}
}  // namespace

double PlateBasicK(const CBaseModel& model, const CFeaPlate& plate) { return plate.GetSoilK(model); }

double PlateFloatK(const CBaseModel& model, const CFeaPlate& plate) { return plate.GetSoilKt(&model); }

// A definition found by number wins over the beam's own m_dSoilK.
double BeamSoilK(const CBaseModel& model, const CFeaBeam& beam) {
  const CSoilKDef* def = SoilKDef(model, beam.m_nSoilKDef);
  return def != nullptr ? def->m_dKc : beam.m_dSoilK;
}

// ---- helpers ---------------------------------------------------------------------------------------

namespace {

// The main model and the waterproof-slab model (null without one) whose nodes the links reach.
struct Models {
  CBaseModel& m;
  CFsbModel* fsb;
};

const CFeaPointArray* NodesOf(const Models& ms, int fsb) {
  if (fsb != 0) return ms.fsb != nullptr ? &ms.fsb->m_aFeaPoint : nullptr;
  return &ms.m.m_aFeaPoint;
}

// A plate's node numbers refer to the list of its own model, so m_bFsb has to choose the list. A
// plate with the flag set requires ms.fsb to be present.
CFeaPoint* PlateNode(const Models& ms, const CFeaPlate& plate, int k) {
  const CFeaPointArray* nodes = NodesOf(ms, plate.m_bFsb);
  return nodes->GetAt(plate.m_aNode[k]);
}

// The list receives a raw pointer, so whoever clears the list must also delete the link. For the
// main model's piles ClearNodeLinks does this.
void AddLink(CNodeKiArray& list, CFeaPoint* node, double share) {
  CNodeKi* k = new CNodeKi();
  k->pNode = node;
  k->dShare = share;
  list.Add(k);
}

// Plates near each pile (pile → owned plate list) of one linking pass.
class NearPlateMap {
 public:
  NearPlateMap() = default;
  // The destructor deletes the lists held in the map, so a copy would delete the same lists a
  // second time.
  NearPlateMap(const NearPlateMap&) = delete;
  NearPlateMap& operator=(const NearPlateMap&) = delete;
  ~NearPlateMap() {
    POSITION pos = m_map.GetStartPosition();
    while (pos != nullptr) {
      void* key = nullptr;
      void* value = nullptr;
      m_map.GetNextAssoc(pos, key, value);
      // Only the list is owned here; the plates it points to belong to the model.
      delete static_cast<CFeaPlateList*>(value);
    }
  }
  CFeaPlateList* Of(CPile* pile) const {
    void* value = nullptr;
    return m_map.Lookup(pile, value) ? static_cast<CFeaPlateList*>(value) : nullptr;
  }
  void Add(CPile* pile, CFeaPlate* plate) {
    CFeaPlateList* list = Of(pile);
    if (list == nullptr) {
      list = new CFeaPlateList();
      list->SetSize(0, 10);
      m_map.SetAt(pile, list);
    }
    list->Add(plate);
  }

 private:
  CMapPtrToPtr m_map;
};

// Plates with a corner strictly inside the 3000 mm square about a pile, in plate order per pile.
void CollectNear(const Models& ms, const CPileArray& piles, const CFeaPlateArray& plates, NearPlateMap& near) {
  // This is half the side, so the square reaches 3000 mm each way from the pile. The added 1e-6
  // lets a corner at exactly 3000 mm pass the strict test below.
  constexpr double kHalf = 3000.0 + 1e-6;
  std::vector<std::pair<double, CPile*>> byX;
  byX.reserve(static_cast<size_t>(piles.GetSize()));
  for (CPile* p : piles)
    if (p != nullptr) byX.emplace_back(p->m_pt.x, p);
  std::sort(byX.begin(), byX.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (CFeaPlate* plate : plates) {
    if (plate == nullptr || plate->m_aNode.GetSize() == 0) continue;
    const int n = static_cast<int>(plate->m_aNode.GetSize());
    gePoint2d corner[4];
    double x0 = 1e300, x1 = -1e300;
    for (int k = 0; k < n && k < 4; ++k) {
      corner[k] = PlateNode(ms, *plate, k)->GetCenterPoint2D();
      x0 = std::min(x0, corner[k].x);
      x1 = std::max(x1, corner[k].x);
    }
    // Sorting by x lets each plate look at a narrow band of piles instead of all of them. A plate
    // from x = 1000 to 2000 visits piles from about -2000 to 5000, and the corner test then
    // decides.
    auto it = std::lower_bound(byX.begin(), byX.end(), x0 - kHalf,
                               [](const auto& a, double v) { return a.first < v; });
    for (; it != byX.end() && it->first <= x1 + kHalf; ++it) {
      const gePoint2d& c = it->second->m_pt;
      for (int k = 0; k < n && k < 4; ++k) {
        if (std::fabs(corner[k].x - c.x) < kHalf && std::fabs(corner[k].y - c.y) < kHalf) {
          near.Add(it->second, plate);
          // One corner is enough, and leaving the loop keeps the plate from entering the pile's
          // list twice.
          break;
        }
      }
    }
  }
}

// Step shared by both models: the first node (node order) at the pile position gets share 1; a bucket
// below 0 searches the node list itself.
void LinkPilesOnNodes(const Models& ms, const CPileArray& piles, const CFeaPointArray& nodes, std::vector<int>& marks,
                      int bucket) {
  CSpatialIndex* index = ms.m.m_pSpatialIndex;
  std::vector<void*> near;
  for (int i = 0; i < piles.GetSize(); ++i) {
    CPile* pile = piles[i];
    if (pile == nullptr || marks[static_cast<size_t>(i)] != 0) continue;
    QProcessUI_StepIt();
    // The comparison is in three dimensions with z = 0, so a node straight above or below the pile
    // does not match.
    const gePoint3d at(pile->m_pt.x, pile->m_pt.y, 0.0);
    CFeaPoint* found = nullptr;
    if (bucket >= 0 && index != nullptr && (index->m_nBuilt & CSpatialIndex::Flag(bucket)) != 0) {
      index->QueryItemsNearPoint(bucket, pile->m_pt, near);
      for (void* v : near) {
        CFeaPoint* n = static_cast<CFeaPoint*>(v);
        // Taking the lowest m_nIndex makes the result independent of the order in which the index
        // returns nodes. It agrees with the plain scan below as long as m_nIndex follows the list
        // order.
        if (n->m_pos.IsEqualTo(at) && (found == nullptr || n->m_nIndex < found->m_nIndex)) found = n;
      }
    } else {
      for (CFeaPoint* n : nodes)
        if (n != nullptr && n->m_pos.IsEqualTo(at)) {
          found = n;
          break;
        }
    }
    if (found == nullptr) continue;
    AddLink(pile->m_aKi, found, 1.0);
    marks[static_cast<size_t>(i)] = 1;
  }
}

// The first near plate holding the pile shares it among its corners.
void LinkPilesInPlates(const Models& ms, const CPileArray& piles, const NearPlateMap& nearPlates,
                       std::vector<int>& marks) {
  for (int i = 0; i < piles.GetSize(); ++i) {
    CPile* pile = piles[i];
    if (pile == nullptr || marks[static_cast<size_t>(i)] != 0) continue;
    QProcessUI_StepIt();
    const CFeaPlateList* near = nearPlates.Of(pile);
    if (near == nullptr) continue;
    for (CFeaPlate* plate : *near) {
      // A pile on an edge between two plates may lie in both. The first plate in the list takes
      // it, and the break below stops a second set of shares from being added.
      if (plate->m_poly.PtIn(pile->m_pt) == 0) continue;
      marks[static_cast<size_t>(i)] = 1;
      const int n = static_cast<int>(std::min<INT_PTR>(plate->m_aNode.GetSize(), 4));
      double pts[8] = {};
      double shares[4] = {};
      CFeaPoint* corner[4] = {};
      for (int k = 0; k < n; ++k) {
        corner[k] = PlateNode(ms, *plate, k);
        pts[2 * k] = corner[k]->m_pos.x;
        pts[2 * k + 1] = corner[k]->m_pos.y;
      }
      const double point[2] = {pile->m_pt.x, pile->m_pt.y};
      // Corners go in as x, y pairs in node order, so shares[k] belongs to corner[k]. The pile
      // point and the corners must be in the same unit, here the model's own.
      PileStiffEq(2, n, shares, point, 1.0, pts);
      for (int k = 0; k < n; ++k) AddLink(pile->m_aKi, corner[k], shares[k]);
      break;
    }
  }
}

// Piles that nothing placed, with the finite-element flag: the nearest node within 1000 mm.
void LinkPilesToNearest(const Models& ms, const CPileArray& piles, const std::vector<int>& marks, int fsb) {
  for (int i = 0; i < piles.GetSize(); ++i) {
    CPile* pile = piles[i];
    // Piles in openings were marked earlier, so they stay unlinked even with m_bFea set. The marks
    // are only read here, as this is the last placing rule.
    if (pile == nullptr || marks[static_cast<size_t>(i)] != 0 || pile->m_bFea == 0) continue;
    CFeaPoint* n = FindFeaPointNear(ms.m, ms.fsb, pile->m_pt.x, pile->m_pt.y, 1000.0, fsb);
    if (n != nullptr) AddLink(pile->m_aKi, n, 1.0);
  }
}

// A pile under a foundation beam between the two nodes of one of its elements.
bool LinkPileToBeam(CBaseModel& m, CPile& pile) {
  // Owner numbers from 20000 upwards hold the beam's position in m_aDiliang: owner 20003 is beam
  // 3.
  CDiliang* beam = m.m_aDiliang.GetAt(pile.m_nOwner - 20000);
  if (beam == nullptr) return false;
  CFeaBeamList list;
  beam->BuildFeaBeamMap(m, list);
  for (CFeaBeam* e : list) {
    // Slab-model elements are skipped because the node numbers are looked up in the main model
    // below.
    if (e == nullptr || e->m_bFsb != 0 || e->m_aNode.GetSize() != 2 || e->m_aNode[0] == e->m_aNode[1]) continue;
    const gePoint2d a = e->m_line.Point1();
    const gePoint2d b = e->m_line.Point2();
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 <= 0.0) continue;
    // t is the pile's position along the element, 0 at the first node and 1 at the second. For an
    // element from (0, 0) to (1000, 0), 300 wide, a pile at (250, 100) has t = 0.25 and distance
    // 100, within 150.001, so the nodes get 0.75 and 0.25.
    double t = ((pile.m_pt.x - a.x) * dx + (pile.m_pt.y - a.y) * dy) / len2;
    if (t <= -0.01 || t >= 1.01) continue;
    const double dist = std::fabs((pile.m_pt.x - a.x) * dy - (pile.m_pt.y - a.y) * dx) / std::sqrt(len2);
    if (dist >= e->m_dWidth * 0.5 + 0.001) continue;
    // The range test lets t run 1% past either end; clamping turns 1.005 into shares 0 and 1, so
    // no share is negative.
    t = std::clamp(t, 0.0, 1.0);
    AddLink(pile.m_aKi, m.m_aFeaPoint.GetAt(e->m_aNode[0]), 1.0 - t);
    AddLink(pile.m_aKi, m.m_aFeaPoint.GetAt(e->m_aNode[1]), t);
    return true;
  }
  return false;
}

// The record is zeroed on every call, not just when it is made. Once adding has begun, call this
// only for a node whose record is still null, or the sums so far are lost.
void EnsureNonlinearRecord(CFeaPoint& n) {
  if (n.m_pPileSpring == nullptr) n.m_pPileSpring = new double[7];
  std::fill(n.m_pPileSpring, n.m_pPileSpring + 7, 0.0);
}

// Never below 1: a ratio of 0.8 gives 1.0, as does a model without parameters.
double UpliftFactor(const CBaseModel& m) {
  const CCalPara* p = m.m_pCalPara;
  const double a = p != nullptr ? p->dAnchorYieldRatio : 1.0;
  return a < 1.0 ? 1.0 : a;
}

}  // namespace

// ---- links -----------------------------------------------------------------------------------------

void ClearNodeLinks(const RunContext& run) {
  for (CPile* p : run.model.m_aPile)
    if (p != nullptr) DeleteArrayItems(p->m_aKi);
  // Side by side in the runs the links were made in: a plate's lists are its own. A run's links,
  // each list last first, go back to their pool together: the links of one chunk under one hold of
  // its lock, not one each (other threads free into the same chunks).
  const CFeaPlateArray& plates = run.model.m_aFeaPlate;
  constexpr int kRun = 1024;
  const int count = static_cast<int>(plates.GetSize());
  // The division rounds up so the last, partly filled run is included: 2500 plates make 3 runs,
  // the third covering 2048 to 2499.
  RunParallel((count + kRun - 1) / kRun, 1, [&](int r) {
    std::vector<void*> links;
    auto take = [&links](CNodeKiArray& list) {
      for (INT_PTR k = list.GetSize() - 1; k >= 0; --k) {
        CNodeKi* link = list[k];
        if (link == nullptr) continue;
        if (typeid(*link) != typeid(CNodeKi)) {  // of another size: freed alone
          list.SetAt(k, nullptr);
          delete link;
          continue;
        }
        // Only the destructor runs here. The memory goes back through GiveMany below, so the link
        // must not be deleted as well.
        link->~CNodeKi();
        links.push_back(link);
      }
      list.RemoveAll();
    };
    for (int i = r * kRun; i < std::min(count, (r + 1) * kRun); ++i) {
      if (CFeaPlate* p = plates[i]) {
        take(p->m_aKiA);
        // The IsMade test avoids calling Use on a second list that was never made, since there is
        // nothing in it to release.
        if (p->m_aKiB.IsMade()) take(p->m_aKiB.Use());
        p->m_aKiB.RemoveAll();
      }
    }
    meshpool::GiveMany(links.data(), links.size(), sizeof(CNodeKi));
  });
}

void LinkLargePiles(CBaseModel& m, CFsbModel* fsb, int* marks, int count) {
  const Models ms{m, fsb};
  CSpatialIndex* index = m.m_pSpatialIndex;
  if (index == nullptr) return;
  m.IndexFeaNodes();
  std::vector<CFeaPlate*> plates;
  std::vector<void*> inside;
  for (int i = 0; i < count && i < m.m_aPile.GetSize(); ++i) {
    CPile* pile = m.m_aPile[i];
    if (pile == nullptr || marks[i] != 0) continue;
    QProcessUI_StepIt();
    gePolygon2d outline;
    if (pile->m_bArc != 0) {
      const double r = pile->m_dArc * 0.5;
      // Twelve points at 30 degree steps stand in for the circle. The polygon lies inside it, so a
      // node between a chord and the arc is not found.
      for (int k = 0; k < 12; ++k) {
        const double a = k * std::numbers::pi / 6.0;
        outline.AddVertex(gePoint2d(pile->m_pt.x + r * std::cos(a), pile->m_pt.y + r * std::sin(a)));
      }
    } else {
      outline = pile->m_poly;
    }
    if (outline.NumVerts() < 3) continue;
    index->QueryPlatesWhollyInPolygon(outline, plates);
    if (plates.empty()) continue;
    gePolyCurve curve;
    for (int k = 0; k < outline.NumVerts(); ++k) curve.Add(outline.GetAt(k));
    index->QueryItemsInCurve(CSpatialIndex::kFeaNodes, curve, inside);
    // With four nodes or fewer the pile stays unmarked, and the later rules treat it as an
    // ordinary pile.
    if (inside.size() <= 4) continue;
    std::vector<CFeaPoint*> set;
    for (CFeaPlate* plate : plates)
      for (int k = 0; k < plate->m_aNode.GetSize(); ++k) {
        CFeaPoint* n = PlateNode(ms, *plate, k);
        // The curve query can also return nodes of plates that cross the outline, so only corners
        // of wholly enclosed plates are kept. The second search drops repeats, as neighbouring
        // plates share corners.
        if (std::find(inside.begin(), inside.end(), static_cast<void*>(n)) != inside.end() &&
            std::find(set.begin(), set.end(), n) == set.end())
          set.push_back(n);
      }
    marks[i] = 1;
    // The nodes share equally whatever their place under the pile: nine nodes get 1/9 each.
    for (CFeaPoint* n : set) AddLink(pile->m_aKi, n, 1.0 / static_cast<double>(set.size()));
  }
}

// A thin sub-raft is an opening unless nCeng is 2 or 3. The markers -1 and -2 are excluded because
// such rafts are not sub-rafts of another one.
bool IsPileOpening(const CRaft& r) {
  return r.nMainRaftId != -1 && r.nMainRaftId != -2 && r.thick < 0.1 && r.nCeng != 2 && r.nCeng != 3;
}

void LinkPilesToNodes(const RunContext& run) {
  CBaseModel& m = run.model;
  if (m.m_aPile.GetSize() == 0) return;
  const Models ms{m, run.fsb};
  const int count = static_cast<int>(m.m_aPile.GetSize());
  std::vector<int> marks(static_cast<size_t>(count), 0);

  // Piles in openings get no link.
  if (m.m_pSpatialIndex != nullptr) {
    std::vector<CPile*> found;
    for (const CRaft* r : m.m_aRaft) {
      if (r == nullptr || !IsPileOpening(*r)) continue;
      m.m_pSpatialIndex->QueryPilesInPolygon(r->m_poly, found);
      // Setting the mark makes the later rules treat these piles as already placed. m_nIndex is
      // used as the position in m_aPile, so it must be current.
      for (CPile* p : found)
        if (p != nullptr && p->m_nIndex >= 0 && p->m_nIndex < count) marks[static_cast<size_t>(p->m_nIndex)] = 1;
    }
  }
  // This must precede the exact-node rule: a large pile whose centre falls on a node would
  // otherwise hang from that single node instead of spreading over those beneath it.
  LinkLargePiles(m, run.fsb, marks.data(), count);
  m.IndexFeaNodes();
  LinkPilesOnNodes(ms, m.m_aPile, m.m_aFeaPoint, marks, CSpatialIndex::kFeaNodes);
  {
    NearPlateMap near;
    CollectNear(ms, m.m_aPile, m.m_aFeaPlate, near);
    LinkPilesInPlates(ms, m.m_aPile, near, marks);
  }
  for (int i = 0; i < count; ++i) {
    CPile* pile = m.m_aPile[i];
    // Piles with owners up to 19999 are not under a beam and go straight on to the nearest-node
    // rule. This test also keeps the index taken from the owner in LinkPileToBeam from being
    // negative.
    if (pile == nullptr || marks[static_cast<size_t>(i)] != 0 || pile->m_nOwner <= 19999) continue;
    if (LinkPileToBeam(m, *pile)) marks[static_cast<size_t>(i)] = 1;
  }
  LinkPilesToNearest(ms, m.m_aPile, marks, 0);
  for (CPile* pile : m.m_aPile) {
    // Nodes under stiff piles are flagged with 0x10, but only where the share is at least 0.1. A
    // corner that carries 0.05 of such a pile stays unflagged by it.
    if (pile == nullptr || PileCompressK(m, *pile) <= 999.0) continue;
    for (CNodeKi* k : pile->m_aKi)
      if (k->pNode != nullptr && k->dShare >= 0.1) k->pNode->m_nFlags |= 0x10;
  }
}

void LinkFsbPilesToNodes(CBaseModel& model, CFsbModel* fsb) {
  if (fsb == nullptr || fsb->m_aPile.GetSize() == 0) return;
  CFsbModel& w = *fsb;
  const Models ms{model, fsb};
  std::vector<int> marks(static_cast<size_t>(w.m_aPile.GetSize()), 0);
  // The -1 forces a scan of the slab model's own node list. Marks start at zero here because the
  // opening, large-pile and beam rules are not applied to these piles.
  LinkPilesOnNodes(ms, w.m_aPile, w.m_aFeaPoint, marks, -1);
  {
    NearPlateMap near;
    CollectNear(ms, w.m_aPile, w.m_aFeaPlate, near);
    LinkPilesInPlates(ms, w.m_aPile, near, marks);
  }
  LinkPilesToNearest(ms, w.m_aPile, marks, 1);
}

void LinkPlatesToNodes(const RunContext& run) {
  CBaseModel& m = run.model;
  const Models ms{m, run.fsb};
  const double blp = m.m_pCalPara != nullptr ? m.m_pCalPara->fHJD_blp : 0.0;
  // Second lists are filled only when the ratio lies between 0.001 and 1.001, so a ratio of 0 or
  // missing parameters leaves them out.
  const bool stage = m.IsHasHjd() && blp > 0.001 && blp < 1.001;
  // Side by side: a plate's links are its own; each list grows once.
  const int count = static_cast<int>(m.m_aFeaPlate.GetSize());
  recordpool::MakeSideBySide(count, 96, [&](int i) {  // the links come from their pool
    CFeaPlate* plate = m.m_aFeaPlate[i];
    if (plate == nullptr) return;
    const int n = static_cast<int>(std::min<INT_PTR>(plate->m_aNode.GetSize(), 4));
    double pts[8] = {};
    CFeaPoint* corner[4] = {};
    for (int k = 0; k < n; ++k) {
      corner[k] = PlateNode(ms, *plate, k);
      // Corners are passed in metres, unlike in LinkPilesInPlates, which passes unscaled
      // coordinates. Changing the scale could change any share that depends on area.
      pts[2 * k] = corner[k]->m_pos.x * 0.001;
      pts[2 * k + 1] = corner[k]->m_pos.y * 0.001;
    }
    double shares[4] = {0.0, 0.0, 0.0, 0.0};
    SoilStiffEq(2, n, pts, 1.0, shares);
    auto link = [&](CNodeKiArray& list) {
      // All links are built before the list is touched. If an allocation throws, the smart
      // pointers free the finished links and the list never holds half a plate.
      std::unique_ptr<CNodeKi> made[4];
      for (int k = 0; k < n; ++k) {
        made[k] = std::make_unique<CNodeKi>();
        made[k]->pNode = corner[k];
        made[k]->dShare = shares[k];
      }
      const INT_PTR at = list.GetSize();
      list.SetSize(at + n);
      for (int k = 0; k < n; ++k) list.SetAt(at + k, made[k].release());
    };
    link(plate->m_aKiA);
    // The second list gets its own link objects with the same shares, so a later change to one
    // list leaves the other as it was.
    if (stage && plate->m_bHjd != 0) link(plate->m_aKiB.Use());
  });
}

// ---- sums ------------------------------------------------------------------------------------------

void SumNodeSprings(const RunContext& run, int parts, int pileSource, int plateSource) {
  const CBaseModel& m = run.model;
  for (CFeaPoint* n : m.m_aFeaPoint)
    if (n != nullptr) n->m_dKv = n->m_dKh = n->m_dKvHjd = 0.0;
  if ((parts & 1) != 0) {
    for (const CPile* p : m.m_aPile) {
      if (p == nullptr || p->m_aKi.GetSize() == 0) continue;
      const double kv = pileSource != 0 ? PileTensionK(m, *p) : PileCompressK(m, *p);
      const double kh = PileHorzK(m, *p);
      for (const CNodeKi* k : p->m_aKi) {
        k->pNode->m_dKv += k->dShare * kv;
        k->pNode->m_dKh += k->dShare * kh;
      }
    }
  }
  if ((parts & 2) != 0) {
    for (const CFeaPlate* p : m.m_aFeaPlate) {
      if (p == nullptr) continue;
      const double k = plateSource != 0 ? PlateFloatK(m, *p) : PlateBasicK(m, *p);
      for (const CNodeKi* l : p->m_aKiA) l->pNode->m_dKv += l->dShare * k;
      // Links of the second list go to a separate sum, so m_dKv never includes them.
      for (const CNodeKi* l : p->m_aKiB) l->pNode->m_dKvHjd += l->dShare * k;
    }
  }
}

void SumIterationSprings(const RunContext& run) {
  const CBaseModel& m = run.model;
  // m_dKvHjd is left alone, so it keeps the value of the last SumNodeSprings call. The vertical
  // sums below use the current m_dCurK of piles and plates instead of their basic stiffness.
  for (CFeaPoint* n : m.m_aFeaPoint)
    if (n != nullptr) n->m_dKv = n->m_dKh = 0.0;
  for (const CPile* p : m.m_aPile) {
    if (p == nullptr) continue;
    const double kh = PileHorzK(m, *p);
    for (const CNodeKi* k : p->m_aKi) {
      k->pNode->m_dKv += k->dShare * p->m_dCurK;
      k->pNode->m_dKh += k->dShare * kh;
    }
  }
  for (const CFeaPlate* p : m.m_aFeaPlate)
    if (p != nullptr)
      for (const CNodeKi* l : p->m_aKiA) l->pNode->m_dKv += l->dShare * p->m_dCurK;
}

namespace {

// The node's soil shares in the plates about it (of `plates`, its model's) go to the plates' other corners.
void MoveSoilSharesOf(CFeaPoint& node, const CFeaPlateArray* plates) {
  if (plates == nullptr) return;
  for (int index : node.m_aPlate) {
    CFeaPlate* plate = plates->GetAt(index);
    if (plate == nullptr) continue;
    CNodeKiArray& links = plate->m_aKiA;
    const INT_PTR count = links.GetSize();
    for (INT_PTR j = 0; j < count; ++j) {
      CNodeKi* own = links[j];
      if (own->pNode != &node) continue;
      // With four links and an own share of 0.3, each of the other three gains 0.1, so the plate's
      // total is unchanged. A plate with a single link keeps its share, having no other corner to
      // take it. The change stays in the plate's links after this call.
      if (own->dShare > 1e-6 && count > 1) {
        const double part = own->dShare / static_cast<double>(count - 1);
        own->dShare = 0.0;
        for (CNodeKi* other : links)
          if (other != own) other->dShare += part;
      }
      break;
    }
  }
}

}  // namespace

void FillNonlinearSprings(CBaseModel& m, CFsbModel* fsb) {
  // All records of the main model's nodes are reset first, since the loops below add to them and
  // would otherwise build on the previous fill.
  for (CFeaPoint* n : m.m_aFeaPoint)
    if (n != nullptr) EnsureNonlinearRecord(*n);
  const double uplift = UpliftFactor(m);
  for (CPile* p : m.m_aPile) {
    if (p == nullptr) continue;
    const double c = PileCompressK(m, *p), t = PileTensionK(m, *p), h = PileHorzK(m, *p);
    // A pile with tension stiffness above 1 acts wholly at its main node, and without such a node
    // it adds nothing. Any other pile is spread over its links by share.
    if (t > 1.0) {
      CFeaPoint* main = p->GetMainNode();
      if (main == nullptr) continue;
      if (main->m_pPileSpring == nullptr) EnsureNonlinearRecord(*main);
      const CPileDef* def = p->GetDefPtr(m);
      double* s = main->m_pPileSpring;
      // These values are assigned, not added, so the node takes on this pile's properties. Soil
      // stiffness is added to s[1] only in the later loops.
      s[1] = c;
      s[0] = t;
      s[2] = h;
      // With an uplift factor of 1.2 and F2 = 500 the stored value is 600.1.
      s[3] = uplift * def->F2 + 0.1;
      s[4] = def->IsAnchorRod() ? def->F0 : 0.0;
      // This has to happen before the plate loop below, which reads the moved shares; the soil
      // then bears on the neighbouring corners rather than on the pile's node.
      MoveSoilSharesOf(*main, main->m_bFsb != 0 ? (fsb != nullptr ? &fsb->m_aFeaPlate : nullptr) : &m.m_aFeaPlate);
    } else {
      for (const CNodeKi* k : p->m_aKi) {
        if (k->pNode->m_pPileSpring == nullptr) EnsureNonlinearRecord(*k->pNode);
        double* s = k->pNode->m_pPileSpring;
        s[1] += k->dShare * c;
        s[0] += k->dShare * t;
        s[2] += k->dShare * h;
      }
    }
  }
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    if (p == nullptr) continue;
    const double k = PlateBasicK(m, *p);
    for (const CNodeKi* l : p->m_aKiA) {
      if (l->pNode->m_pPileSpring == nullptr) EnsureNonlinearRecord(*l->pNode);
      l->pNode->m_pPileSpring[1] += l->dShare * k;
    }
  }
  for (const CFeaBeam* b : m.m_aFeaBeam) {
    if (b == nullptr) continue;
    // The factor 5e-7 is half of 1e-6: it converts mm² to m² and gives each end node half.
    // Stiffness 10000 on a beam 500 wide and 2000 long puts 5000 on each of its two nodes.
    const double k = BeamSoilK(m, *b) * b->m_dWidth * b->m_line.Length() * 5e-7;
    for (int index : b->m_aNode) {
      CFeaPoint* n = m.m_aFeaPoint.GetAt(index);
      if (n->m_pPileSpring == nullptr) EnsureNonlinearRecord(*n);
      n->m_pPileSpring[1] += k;
    }
  }
}

// Adds up rough total support stiffness, with plate and beam areas turned from mm² into m². Piles
// count only with m_bFea set, so a model resting on other piles alone is reported as unsupported.
int CheckSupportStiffness(const RunContext& run) {
  const CBaseModel& m = run.model;
  double sum = 0.0;
  for (const CFeaPlate* p : m.m_aFeaPlate)
    if (p != nullptr) sum += PlateBasicK(m, *p) * p->m_dArea * 1e-6;
  for (const CFeaBeam* b : m.m_aFeaBeam)
    if (b != nullptr) sum += BeamSoilK(m, *b) * b->m_dLength * b->m_dWidth * 1e-6;
  for (const CPile* p : m.m_aPile)
    if (p != nullptr && p->m_bFea != 0) sum += PileCompressK(m, *p);
  // This test comes first, so code 1 hides code 2 when both apply. A model without nodes never
  // gives 1, as there is nothing to support.
  if (sum < 1e-6 && m.m_aFeaPoint.GetSize() > 0) return 1;
  if (run.quasiComb == -1) return 2;
  return 0;
}
