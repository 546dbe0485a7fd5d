// The finite-element nodes and edge elements along the structural walls.
#include "model/WallGroups.h"

#include <cmath>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "model/CCalPara.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/PlanQueries.h"
#include "model/PolygonKernel.h"

// Appends the node numbers along the wall in one pass, following edges that start where the last
// one ended. Edges (1,2), (2,3), (3,4) give 1, 2, 3, 4. The list must already run in line order,
// because an edge that does not continue the chain is passed over. Nothing is appended when the
// list is missing or empty, or its first edge has a nonzero flag.
void CShearWall::GetFeaNodeChain(const CBaseModel& m, CIntArray& nodes) const {
  const CFeaBrimList* list = m.m_pBaseMap->m_mapZivLineFeaBrim.Find(m.m_aZivLine.GetAt(ngrid));
  if (list == nullptr || list->GetSize() == 0 || list->GetAt(0)->m_nFlag != 0) return;
  nodes.Add(list->GetAt(0)->m_nBgNode);
  int a = list->GetAt(0)->m_nEdNode;
  for (INT_PTR k = 0; k < list->GetSize(); ++k) {
    const CFeaBrim* e = list->GetAt(k);
    if (e->m_nFlag != 0) continue;
    if (e->m_nBgNode == a) {
      nodes.Add(a);
      a = e->m_nEdNode;
    }
  }
  nodes.Add(a);
}

namespace {

// A count of spacings for a length: whole spacings, one more for a rest above a thousandth.
int SpacingCount(double l, double s) {
  // With a spacing of 600, a length of 1300 gives 2.17 and so 3 spaces, while 1200.3 gives 2.0005
  // and stays at 2.
  const double q = l / s;
  const int n = static_cast<int>(q);
  return q - n > 0.001 ? n + 1 : n;
}

struct ChainEntry {
  int index;        // existing node, or -1 for a new one
  gePoint2d pos;    // plan position
  // Becomes the offset from the first free node number once the chain is complete.
  int fresh = 0;    // order among the new nodes
};

// Chain builder of one grid line of the model: points in the line's frame, nodes found within 10 or made new.
class WallChain {
 public:
  // Keeps references to the model and the chain, so both must outlive the builder.
  WallChain(const CBaseModel& model, const geLine2d& line, std::vector<ChainEntry>& chain)
      : m_model(model), m_chain(chain) {
    GetLineAxes(line, m_nx, m_ny, m_ux, m_uy);
  }
  double Along(const gePoint2d& p) const { return p.x * m_ux + p.y * m_uy; }
  double Across(const gePoint2d& p) const { return p.x * m_nx + p.y * m_ny; }
  void AddAt(double along, double across) {
    const gePoint2d p(along * m_ux + across * m_nx, along * m_uy + across * m_ny);
    // An existing node within 10 is reused, so walls that meet share a node. Nodes made for this
    // same chain are not in the model yet and cannot be found here.
    if (const CFeaPoint* near = FindFeaPointNear(m_model, nullptr, p.x, p.y, 10.0, 0)) return AddNode(near->m_nIndex);
    m_chain.push_back({-1, p, m_fresh++});
  }
  void AddNode(int index) { m_chain.push_back({index, NodePos(index)}); }
  void AddNodeNear(const gePoint2d& p) {
    if (const CFeaPoint* near = FindFeaPointNear(m_model, nullptr, p.x, p.y, 10.0, 0)) AddNode(near->m_nIndex);
  }
  gePoint2d NodePos(int index) const { return m_model.m_aFeaPoint.GetAt(index)->GetCenterPoint2D(); }

 private:
  const CBaseModel& m_model;
  std::vector<ChainEntry>& m_chain;
  double m_nx = 1.0, m_ny = 0.0, m_ux = 0.0, m_uy = 1.0;
  int m_fresh = 0;
};

}  // namespace

// Fills the stretches of wall grid lines that no element edge covers. For each line a chain of
// existing and new nodes is laid from its start to its end; the new nodes then join the model,
// edges are added wherever a new node takes part, and each new plan node gets a 3D partner.
void SupplementWallFeaNodes(CBaseModel& model, const CFsbModel* fsb) {
  CBaseModel* m = &model;
  if (m->m_pBaseMap == nullptr) return;
  const double s = (m->m_pCalPara != nullptr && m->m_pCalPara->dWallNodeDist > 0.0) ? m->m_pCalPara->dWallNodeDist : 600.0;
  CMapZivLineFeaBrim& map = m->m_pBaseMap->m_mapZivLineFeaBrim;
  // The edges per grid line are collected afresh, since the steps below rely on their order and on
  // their being current.
  map.DeepRemoveAll();
  m->m_pBaseMap->InitMap_ZivLine_FeaBrim(*m, fsb);

  for (INT_PTR g = 0; g < m->m_aZivLine.GetSize(); ++g) {
    const CZivLine* grid = m->m_aZivLine[g];
    const CElemOnGrid* onGrid = grid->GetElemOnGrid();
    if (onGrid == nullptr || onGrid->m_nWall < 0 || onGrid->m_nDiliang != -1) continue;
    if (m->m_aShearWall.GetAt(onGrid->m_nWall)->IsMaterialCode1To3(*m)) continue;
    const CFeaBrimList* all = map.Find(grid);
    if (all == nullptr) continue;
    std::vector<const CFeaBrim*> brims;
    double covered = 0.0;
    int rmin = 1000000, rmax = -1;
    for (INT_PTR k = 0; k < all->GetSize(); ++k) {
      const CFeaBrim* e = all->GetAt(k);
      if (e->m_nFlag != 0) continue;
      brims.push_back(e);
      covered += e->m_line.Length();
      rmin = std::min(rmin, e->m_nRegion);
      rmax = std::max(rmax, e->m_nRegion);
    }
    const double length = grid->IsArcGrid() ? grid->GetArc2d().Length() : grid->GetLine2d().Length();
    // Less than 10 uncovered is taken as complete: edges adding up to 5995 on a line of 6000 add
    // nothing.
    if (brims.empty() || covered > length || length - covered < 10.0) continue;
    const gePoint2d gStart(grid->GetBgZivPtr(*m)->GetPos().x, grid->GetBgZivPtr(*m)->GetPos().y);
    const gePoint2d gEnd(grid->GetEdZivPtr(*m)->GetPos().x, grid->GetEdZivPtr(*m)->GetPos().y);
    // When all edges lie in one region, the line is filled only if exactly one of its ends is
    // inside that region.
    if (rmin == rmax && rmax != -1) {
      const gePolygon2d& region = m->m_aZivPoly.GetAt(rmax)->m_poly;
      const bool inStart = region.PtIn(gStart) != 0, inEnd = region.PtIn(gEnd) != 0;
      if (inStart == inEnd) continue;
    }
    double z = 0.0;
    CFeaPlate* plate = nullptr;
    // Top of the plate under the line, with the elevation scaled by 1000 to match the thickness; 0
    // when no plate is found.
    if (grid->FindPlateInBand(*m, plate) && plate != nullptr) z = plate->m_dBotElev * 1000.0 + plate->m_dThick;

    std::vector<ChainEntry> chain;
    WallChain w(*m, grid->GetLine2d(), chain);
    const gePoint2d f0 = w.NodePos(brims.front()->m_nBgNode);
    double l = std::fabs(w.Along(f0) - w.Along(gStart));
    if (l > 10.0) {
      const int n = SpacingCount(l, s);
      const double step = l / n;
      // Runs from the grid start towards the first edge. For a gap of 1300 at spacing 600, the
      // nodes lie 1300, 866.7 and 433.3 before it. They keep the sideways offset of the edge, not
      // of the grid line.
      for (int k = n; k >= 1; --k) w.AddAt(w.Along(f0) - k * step, w.Across(f0));
      w.AddNodeNear(f0);
    }
    // Only for two or more edges; the nodes of a single edge enter the chain through the start and
    // end gaps.
    if (brims.size() > 1) {
      for (std::size_t k = 0; k + 1 < brims.size(); ++k) {
        const CFeaBrim* u = brims[k];
        const CFeaBrim* v = brims[k + 1];
        w.AddNode(u->m_nBgNode);
        // Neighbouring edges that do not share a node have a gap between them, filled from the end
        // of the first.
        if (u->m_nEdNode != v->m_nBgNode) {
          w.AddNode(u->m_nEdNode);
          const gePoint3d& pu = m->m_aFeaPoint.GetAt(u->m_nEdNode)->m_pos;
          const gePoint3d& pv = m->m_aFeaPoint.GetAt(v->m_nBgNode)->m_pos;
          const double d = std::sqrt((pu.x - pv.x) * (pu.x - pv.x) + (pu.y - pv.y) * (pu.y - pv.y) +
                                     (pu.z - pv.z) * (pu.z - pv.z));
          const int i = SpacingCount(d, s);
          const gePoint2d pe(pu.x, pu.y);
          // Inner points only, as both ends exist already: a gap of 1300 with 3 spaces gets two
          // nodes, at 433.3 and 866.7.
          for (int j = 1; j < i; ++j) w.AddAt(w.Along(pe) + j * d / i, w.Across(pe));
        }
        if (k + 2 == brims.size()) {
          w.AddNode(v->m_nBgNode);
          w.AddNode(v->m_nEdNode);
        }
      }
    }
    const gePoint2d fe = w.NodePos(brims.back()->m_nEdNode);
    l = std::fabs(w.Along(fe) - w.Along(gEnd));
    if (l > 10.0) {
      const int i = SpacingCount(l, s);
      const double step = l / i;
      for (int j = 1; j <= i; ++j) {
        // The last edge's end node goes in first, so that an edge can join it to the first new
        // node.
        if (j == 1) w.AddNodeNear(fe);
        w.AddAt(w.Along(fe) + j * step, w.Across(fe));
      }
    }

    // Taken before anything is added; from here on, an index at or above nodeBase marks a node
    // made for this line.
    const int nodeBase = static_cast<int>(m->m_aFeaPoint.GetSize());
    const int node3dBase = static_cast<int>(m->m_aFeaPoint3D.GetSize());
    for (ChainEntry& c : chain) {
      if (c.index >= 0) continue;
      CFeaPoint* p = new CFeaPoint();
      p->m_pos = gePoint3d(c.pos.x, c.pos.y, 0.0);
      // Equals the node's position in the array, because fresh counts in the same chain order in
      // which the nodes are added.
      p->m_nIndex = nodeBase + c.fresh;
      p->m_nRegion = -100;
      p->m_nFlags |= 0x40;
      m->m_aFeaPoint.Add(p);
      c.index = p->m_nIndex;
    }
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
      const ChainEntry& a = chain[k];
      const ChainEntry& b = chain[k + 1];
      // Two old nodes need no edge: either they are already joined, or the same node stands twice
      // in the chain, as the first edge's start does after a start gap.
      if (a.index < nodeBase && b.index < nodeBase) continue;
      CFeaBrim* e = new CFeaBrim();
      e->m_line = geLine2d(a.pos, b.pos);
      e->m_nFlag = 0;
      e->m_nBgNode = a.index;
      e->m_nEdNode = b.index;
      e->m_nBeam = -1;
      e->m_nGridLine = grid->GetIndex();
      e->m_nRegion = -999999999;
      e->m_nInRegion = -1;
      m->m_aFeaBrim.Add(e);
    }
    for (const ChainEntry& c : chain) {
      if (c.index < nodeBase) continue;
      CFeaPoint3D* p3 = new CFeaPoint3D();
      p3->m_pos = gePoint3d(c.pos.x, c.pos.y, z);
      // The 3D nodes follow the plan nodes in step, and m_nLink leads back to the plan node.
      p3->m_nIndex = node3dBase + (c.index - nodeBase);
      p3->m_nFlags |= 0x40;
      p3->m_nLink = c.index;
      m->m_aFeaPoint3D.Add(p3);
    }
  }
  // The collected lists lack the edges added above, so they are dropped. GetFeaNodeChain reads
  // this map and needs it built again first.
  map.DeepRemoveAll();
}
