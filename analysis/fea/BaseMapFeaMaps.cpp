// CBaseMap's maps of the grid to the finite-element nodes, edges, plates and beams.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolyCurve.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CCalPara.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "winapi/Threads.h"

namespace {

constexpr int kMaxCandidates = 1000;  // candidate FE nodes of one grid node
// Serves both as the search limit on each axis and as the cell size of the node grid, so a few
// neighbouring cells cover the window.
constexpr double kNodeWindow = 1000.0;
constexpr double kNodeSnap = 1.0;
// Stands in a beam's region number for "no polygon"; it must be tested before the number is used
// as an index.
constexpr int kNoRegion = 99999;

// Region polygon of an element by its waterproof-slab flag and index (the index is checked).
CZivPoly* BaseMapRegionOf(const CBaseModel& model, const CFsbModel* fsb, int onFsb, int index) {
  if (onFsb != 0) return fsb != nullptr ? fsb->m_aZivPoly[index] : nullptr;
  return model.m_aZivPoly[index];
}

const CFeaPointArray* BaseMapNodesOf(const CBaseModel& model, const CFsbModel* fsb, int onFsb) {
  // Null means the element belongs to the slab but no slab model was given; callers skip such
  // elements.
  if (onFsb != 0) return fsb != nullptr ? &fsb->m_aFeaPoint : nullptr;
  return &model.m_aFeaPoint;
}

// The square or turned rectangle search of the waterproof-slab nodes of a grid node.
CFeaPoint* FsbNodeOfGridNode(CBaseModel& m, const CZivNode& node) {
  const CElemOnNode* on = node.GetElemOnNode();
  const int column = on != nullptr ? on->m_nColumn : -1;
  CFeaPoint* found = nullptr;
  if (column < 0) {
    // Twice the grid length: a Grid_Len of 500 gives sides of 1000. Without calculation parameters
    // the side falls to 2.
    const double side = 2.0 * (m.m_pCalPara != nullptr ? m.m_pCalPara->Grid_Len : 1.0);
    m.FindNearestFsbNodeInRect(found, node.GetPos().x, node.GetPos().y, side, side, 0.0);
    return found;
  }
  const CColumn* c = m.m_aColumn[column];
  // A column number whose entry is null ends the search here, with no fallback to the square used
  // for nodes without a column.
  if (c == nullptr) return nullptr;
  gePolyCurve outline;
  c->GetRange(m, outline, 0.0, 0);
  gePolygon2d poly;
  outline.AsPolygon(poly);
  const gePoint2d centre = poly.BaryCenter();
  m.FindNearestFsbNodeInCurve(found, centre.x, centre.y, outline);
  // Second try with a range built from 200.0 instead of 0.0, for columns whose own outline caught
  // no node. The centre from the first outline is kept, so both tries measure from the same point.
  if (found == nullptr) {
    c->GetRange(m, outline, 200.0, 0);
    m.FindNearestFsbNodeInCurve(found, centre.x, centre.y, outline);
  }
  return found;
}

}  // namespace

// Gives a grid node the nearest FE node that carries the same region mark and lies within the
// window, except that a node within the snap distance wins at once. The slab nodes follow in a
// second pass with their own search and map.
void CBaseMap::InitMap_ZivNode_FeaPoint(CBaseModel& m, const CFsbModel* fsb) {
  m_mapZivNodeFeaPoint.RemoveAll();
  m_mapZivNodeFsbPoint.RemoveAll();
  const int nodes = static_cast<int>(m.m_aZivNode.GetSize()), feaNodes = static_cast<int>(m.m_aFeaPoint.GetSize());
  const bool fsbNodes = fsb != nullptr && fsb->m_aFeaPoint.GetSize() > 0;
  // Both maps are already cleared here, so an early return leaves no pairs from a former mesh.
  if (nodes == 0 || (feaNodes == 0 && !fsbNodes)) return;

  // Region marks: number + 1 of the last polygon holding the point, 0 for none.
  std::vector<int> nodeMark(static_cast<size_t>(nodes), 0), feaMark(static_cast<size_t>(feaNodes), 0);
  // A grid node under a column is placed in a region by the column's centre, which may lie off the
  // node. This affects the mark alone; distances below are measured from the node's own position.
  auto testPoint = [&m](const CZivNode& n) {
    const CElemOnNode* on = n.GetElemOnNode();
    if (on != nullptr && on->m_nColumn >= 0) {
      const CColumn* c = m.m_aColumn[on->m_nColumn];
      if (c != nullptr) return c->m_ptCenter;
    }
    return n.GetPos().To2d();
  };
  for (int k = 0; k < m.m_aZivPoly.GetSize(); ++k) {
    const CZivPoly* poly = m.m_aZivPoly[k];
    // Excluded and slab polygons leave no mark, so points lying only in these keep 0 and match one
    // another.
    if (poly == nullptr || poly->m_bExclude != 0 || poly->m_bFsb != 0) continue;
    for (int i = 0; i < nodes; ++i)
      if (m.m_aZivNode[i] != nullptr && poly->m_poly.PtIn(testPoint(*m.m_aZivNode[i]), xTol::kTolEngineer) != 0)
        nodeMark[static_cast<size_t>(i)] = poly->m_nIndex + 1;
    // Only the points of one polygon are shared out, and each index writes its own mark. The
    // polygon loop itself must stay in order, because a later polygon overwrites an earlier one.
    RunParallel(feaNodes, 2048, [&](int i) {
      if (m.m_aFeaPoint[i] != nullptr &&
          poly->m_poly.PtIn(m.m_aFeaPoint[i]->GetCenterPoint2D(), xTol::kTolEngineer) != 0)
        feaMark[static_cast<size_t>(i)] = poly->m_nIndex + 1;
    });
  }

  // The FE nodes filed by window-sized cells, each cell in index order; a node whose position is not a
  // number passes every window test and is filed apart.
  std::unordered_map<long long, std::vector<int>> cells;
  std::vector<int> unfiled;
  // Floor keeps cells equally wide across zero: -500 falls in cell -1 and 500 in cell 0, where
  // truncation would put both in 0.
  const auto cell = [](double v) { return static_cast<long long>(std::floor(v / kNodeWindow)); };
  // Puts cx in the upper 32 bits and cy in the lower 32. Going through unsigned types keeps a
  // negative cy from spilling into the upper half: (1, -1) gives 0x00000001FFFFFFFF.
  const auto key = [](long long cx, long long cy) {
    return static_cast<long long>((static_cast<std::uint64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy));
  };
  // Below 1e12 a cell number stays within about 1e9 either way, which fits 32 bits, so two filed
  // cells cannot share a key. Larger coordinates go to the unfiled list as well.
  const auto fileable = [](double v) { return std::isfinite(v) && std::fabs(v) < 1e12; };
  for (int k = 0; k < feaNodes; ++k) {
    const CFeaPoint* f = m.m_aFeaPoint[k];
    if (f == nullptr) continue;
    if (fileable(f->m_pos.x) && fileable(f->m_pos.y))
      cells[key(cell(f->m_pos.x), cell(f->m_pos.y))].push_back(k);
    else
      unfiled.push_back(k);
  }

  // Each grid node's FE node found side by side, then taken in the grid nodes' order: the nodes of the
  // cells around it in index order, each tested as in a scan of all of them.
  std::vector<CFeaPoint*> found(static_cast<size_t>(nodes), nullptr);
  // Tasks read the shared cells and marks and write just their own slot of found; the maps are
  // filled afterwards on one thread.
  RunParallel(nodes, 4, [&](int i) {
    CZivNode* node = m.m_aZivNode[i];
    if (node == nullptr) return;
    const gePoint2d p = node->GetPos().To2d();
    std::vector<int> near;
    if (fileable(p.x) && fileable(p.y)) {
      // The extra 1 guards the window edge against rounding. With p.x = 500 the reach runs from
      // -501 to 1501, which is cells -1 to 1.
      const double reach = kNodeWindow + 1.0;
      for (long long cx = cell(p.x - reach); cx <= cell(p.x + reach); ++cx)
        for (long long cy = cell(p.y - reach); cy <= cell(p.y + reach); ++cy) {
          const auto it = cells.find(key(cx, cy));
          if (it != cells.end()) near.insert(near.end(), it->second.begin(), it->second.end());
        }
      near.insert(near.end(), unfiled.begin(), unfiled.end());
      // Cells are visited by position, so the indices arrive mixed. Sorting matters because the
      // first snap hit ends the search and equal distances go to the lower index.
      std::sort(near.begin(), near.end());
    } else {
      // A grid position that cannot be put in a cell is compared with the whole node list, already
      // in index order.
      for (int k = 0; k < feaNodes; ++k) near.push_back(k);
    }
    std::vector<int> candidates;
    candidates.reserve(kMaxCandidates);
    CFeaPoint* taken = nullptr;
    for (std::size_t q = 0; q < near.size() && taken == nullptr; ++q) {
      const int k = near[q];
      CFeaPoint* f = m.m_aFeaPoint[k];
      // Differing marks rule a node out however close it is, so a grid node is not tied to a mesh
      // node across a region border.
      if (f == nullptr || feaMark[static_cast<size_t>(k)] != nodeMark[static_cast<size_t>(i)]) continue;
      const double dx = std::abs(f->m_pos.x - p.x), dy = std::abs(f->m_pos.y - p.y);
      // The window is a square, not a circle, and its edge counts: an offset of exactly 1000 on
      // one axis is still accepted.
      if (dx > kNodeWindow || dy > kNodeWindow) continue;
      // A hit under 1 on both axes ends the loop even if a later node lies closer, and it is still
      // found when the candidate list is full.
      if (dx < kNodeSnap && dy < kNodeSnap) taken = f;
      else if (static_cast<int>(candidates.size()) < kMaxCandidates) candidates.push_back(k);
    }
    if (taken == nullptr && !candidates.empty()) {
      double best = 0.0;
      for (int k : candidates) {
        const CFeaPoint* f = m.m_aFeaPoint[k];
        // Squared distance is enough for comparing: offsets (300, 400) give 250000 and beat (600,
        // 0) with 360000. The strict test below keeps the earlier node on a tie.
        const double d = (f->m_pos.x - p.x) * (f->m_pos.x - p.x) + (f->m_pos.y - p.y) * (f->m_pos.y - p.y);
        if (taken == nullptr || d < best) {
          taken = m.m_aFeaPoint[k];
          best = d;
        }
      }
    }
    found[static_cast<size_t>(i)] = taken;
  });
  for (int i = 0; i < nodes; ++i) {
    CZivNode* node = m.m_aZivNode[i];
    CFeaPoint* taken = found[static_cast<size_t>(i)];
    if (node == nullptr || taken == nullptr) continue;
    m_mapZivNodeFeaPoint.SetAt(node, taken);
    // Written on a match only; a grid node without one keeps whatever number it held before.
    if (node->GetElemOnNode() != nullptr) node->GetElemOnNode()->m_nFeaPoint = taken->m_nIndex;
  }

  if (!fsbNodes) return;
  for (int i = 0; i < nodes; ++i) {
    CZivNode* node = m.m_aZivNode[i];
    if (node == nullptr) continue;
    CFeaPoint* f = FsbNodeOfGridNode(m, *node);
    if (f == nullptr) continue;
    m_mapZivNodeFsbPoint.SetAt(node, f);
    if (node->GetElemOnNode() != nullptr) node->GetElemOnNode()->m_nFsbFeaPoint = f->m_nIndex;
  }
}

void CBaseMap::InitMap_ZivLine_FeaBrim(const CBaseModel& model, const CFsbModel* fsb) {
  m_mapZivLineFeaBrim.DeepRemoveAll();
  m_mapZivLineFsbBrim.DeepRemoveAll();
  const CBaseModel* pm = &model;
  // Slab edges are also filed under the main model's grid lines, as both calls look up m_nGridLine
  // there. Edges with a line number out of range or a null line are left out.
  auto fill = [pm](const CFeaBrimArray& brims, CMapZivLineFeaBrim& map) {
    for (int i = 0; i < brims.GetSize(); ++i) {
      CFeaBrim* b = brims[i];
      if (b == nullptr || b->m_nGridLine < 0 || b->m_nGridLine >= pm->m_aZivLine.GetSize()) continue;
      if (CZivLine* line = pm->m_aZivLine[b->m_nGridLine]) map.Append(line, b);
    }
  };
  fill(pm->m_aFeaBrim, m_mapZivLineFeaBrim);
  if (fsb != nullptr) fill(fsb->m_aFeaBrim, m_mapZivLineFsbBrim);
  // Ordering waits until both maps are filled, since it works on a line's complete list.
  for (int i = 0; i < pm->m_aZivLine.GetSize(); ++i) {
    CZivLine* line = pm->m_aZivLine[i];
    if (line == nullptr) continue;
    if (CFeaBrimList* list = m_mapZivLineFeaBrim.Find(line)) line->OrderFeaBrims(*list);
    if (CFeaBrimList* list = m_mapZivLineFsbBrim.Find(line)) line->OrderFeaBrims(*list);
  }
}

void CBaseMap::InitMap_ZivPoly_FeaPoint(const CBaseModel& model, const CFsbModel* fsb) {
  m_mapZivPolyFeaPoint.DeepRemoveAll();
  m_mapZivPolyFsbPoint.DeepRemoveAll();
  auto fill = [&model, fsb](const CFeaPointArray& nodes, CMapZivPolyFeaPoint& map) {
    for (int i = 0; i < nodes.GetSize(); ++i) {
      CFeaPoint* n = nodes[i];
      if (n == nullptr || n->m_nRegion < 0) continue;
      // The node's own flag, not the list it came from, decides which model's polygon array its
      // region number refers to.
      if (CZivPoly* poly = BaseMapRegionOf(model, fsb, n->m_bFsb, n->m_nRegion)) map.Append(poly, n);
    }
  };
  fill(model.m_aFeaPoint, m_mapZivPolyFeaPoint);
  if (fsb != nullptr) fill(fsb->m_aFeaPoint, m_mapZivPolyFsbPoint);
}

void CBaseMap::InitMap_ZivPoly_FeaBrim(const CBaseModel& model, const CFsbModel* fsb) {
  m_mapZivPolyFeaBrim.DeepRemoveAll();
  const CFeaBrimArray& brims = model.m_aFeaBrim;
  for (int i = 0; i < brims.GetSize(); ++i) {
    CFeaBrim* b = brims[i];
    if (b == nullptr || b->m_nRegion < 0) continue;
    if (CZivPoly* poly = BaseMapRegionOf(model, fsb, b->m_bFsb, b->m_nRegion)) SetZivPolyFeaBrim(poly, b);
  }
}

// Besides filling the two maps this writes the base elevation of the polygons, so it changes the
// models' polygons although both models come in as const.
void CBaseMap::InitMap_ZivPoly_FeaPlate(const CBaseModel& model, const CFsbModel* fsb) {
  m_mapZivPolyFeaPlate.DeepRemoveAll();
  m_mapZivPolyFsbPlate.DeepRemoveAll();
  auto fill = [models = FeaModels{&model, fsb}](const CFeaPlateArray& plates, CMapZivPolyFeaPlate& map) {
    for (int i = 0; i < plates.GetSize(); ++i) {
      CFeaPlate* p = plates[i];
      if (p == nullptr || p->m_nRegion < 0) continue;
      CZivPoly* poly = p->GetPolyPtr(models);
      if (poly == nullptr) continue;
      map.Append(poly, p);
      // Each plate overwrites the value, so the last plate filed for a polygon sets its elevation;
      // slab plates run after those of the main model.
      poly->m_dBaseElev = p->m_dSectElev;
    }
  };
  fill(model.m_aFeaPlate, m_mapZivPolyFeaPlate);
  if (fsb != nullptr) fill(fsb->m_aFeaPlate, m_mapZivPolyFsbPlate);
}

void CBaseMap::InitMap_ZivPoly_FeaBeam(const CBaseModel& model) {
  m_mapZivPolyFeaBeam.DeepRemoveAll();
  const CFeaBeamArray& beams = model.m_aFeaBeam;
  for (int i = 0; i < beams.GetSize(); ++i) {
    CFeaBeam* b = beams[i];
    if (b == nullptr || b->m_nRegion < 0) continue;
    // Beams without a region are collected under the null key, so readers of this map must expect
    // one.
    SetZivPolyFeaBeam(b->m_nRegion == kNoRegion ? nullptr : model.m_aZivPoly[b->m_nRegion], b);
  }
}

// Goes from a wall to its grid line, from there to the line's edges and on to their end nodes. The
// line-to-edge map must therefore be filled before this runs.
void CBaseMap::InitMap_Wall_FeaPoint(const CBaseModel& model, const CFsbModel* fsb) {
  m_mapWallFeaPoint.DeepRemoveAll();
  const CBaseModel* pm = &model;
  // The edges are read from the model's own base map when it has one, which may be a different
  // object from the one being filled here.
  const CBaseMap* lines = pm->m_pBaseMap != nullptr ? pm->m_pBaseMap : this;
  for (int w = 0; w < pm->m_aShearWall.GetSize(); ++w) {
    CShearWall* wall = pm->m_aShearWall[w];
    if (wall == nullptr) continue;
    const CZivLine* line = pm->m_aZivLine[wall->ngrid];
    const CFeaBrimList* brims = line != nullptr ? lines->m_mapZivLineFeaBrim.Find(line) : nullptr;
    if (brims == nullptr) continue;
    for (INT_PTR k = 0; k < brims->GetSize(); ++k) {
      const CFeaBrim* b = brims->GetAt(k);
      const CFeaPointArray* nodes = BaseMapNodesOf(model, fsb, b->m_bFsb);
      if (nodes == nullptr) continue;
      // An edge's node numbers index the array of the model the edge belongs to, hence the choice
      // by m_bFsb above.
      CFeaPoint* s = (*nodes)[b->m_nBgNode];
      CFeaPoint* e = (*nodes)[b->m_nEdNode];
      // One end without a region drops the whole edge, so its other end is not added through this
      // edge either.
      if (s == nullptr || e == nullptr || s->m_nRegion == -1 || e->m_nRegion == -1) continue;
      SetWallFeaPoint(wall, s);
      SetWallFeaPoint(wall, e);
    }
  }
  // Sorted in a second pass because a wall's list is complete only after its last edge.
  POSITION pos = m_mapWallFeaPoint.GetStartPosition();
  while (pos != nullptr) {
    CShearWall* wall = nullptr;
    CFeaNodeList* list = nullptr;
    m_mapWallFeaPoint.GetNextAssoc(pos, wall, list);
    SortFeaPointList(*list);
  }
}
