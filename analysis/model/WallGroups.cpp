// Groups of connected structural walls, the element chain under a wall, and nodes added under walls
// that the edge elements cover only in part.
#include "model/WallGroups.h"

#include <cmath>
#include <vector>

#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "graphics/GraphicFunc.h"
#include "model/CCalPara.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/DrawLayers.h"
#include "model/MarkArrays.h"
#include "model/PlanQueries.h"
#include "model/PolygonKernel.h"

CWallGroup::~CWallGroup() = default;

CWallGroup* CWallGroup::clone() const { return new CWallGroup(); }

namespace {

double AxisLength(const CShearWall& w) {
  if (!w.m_bLine) return 0.0;
  return w.m_bArc ? w.m_arc.Length() : w.m_line.Length();
}

int WallsAt(int node) { return static_cast<int>(g_pCurModel->m_aZivNode.GetAt(node)->GetElemOnNode()->m_aWall.GetSize()); }

}  // namespace

int CWallGroup::GetLengthAndThick(double& length, double& thick) const {
  length = 0.0;
  thick = 0.0;
  if (m_listWall.GetCount() == 1) {
    const CShearWall* w = m_listWall.GetHead();
    length = AxisLength(*w);
    thick = w->GetDefThick();
    return 1;
  }
  const CBaseModel& m = *g_pCurModel;
  for (POSITION pos = m_listWall.GetHeadPosition(); pos != nullptr;) {
    const CShearWall* w = m_listWall.GetNext(pos);
    int node = -1;
    if (WallsAt(w->nbg) == 1)
      node = w->ned;
    else if (WallsAt(w->ned) == 1)
      node = w->nbg;
    else
      continue;
    double sum = AxisLength(*w);
    double t = w->GetDefThick();
    const CShearWall* cur = w;
    // Walk on through nodes where exactly two parallel walls meet.
    for (int guard = 0; guard <= m.m_aShearWall.GetSize(); ++guard) {
      const CIntArray& at = m.m_aZivNode.GetAt(node)->GetElemOnNode()->m_aWall;
      if (at.GetSize() != 2) break;
      const CShearWall* a = m.m_aShearWall.GetAt(at[0]);
      const CShearWall* b = m.m_aShearWall.GetAt(at[1]);
      if (!a->m_line.IsParallelTo(b->m_line, xTol::kTolApprox)) break;
      const CShearWall* next = cur != a ? a : b;
      sum += AxisLength(*next);
      t = std::fmin(t, next->GetDefThick());
      node = next->nbg != node ? next->nbg : next->ned;
      cur = next;
    }
    if (sum > length) {
      length = sum;
      thick = t;
    }
  }
  return 1;
}

void ExpandWallFront(int* wallUsed, int* nodeVisited, const CIntArray& front, CIntArray& found, CIntArray& next) {
  found.RemoveAll();
  next.RemoveAll();
  const CShearWallArray& walls = g_pCurModel->m_aShearWall;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i) {
    if (wallUsed[i]) continue;
    const CShearWall* w = walls[i];
    bool taken = false;
    for (INT_PTR k = 0; k < front.GetSize(); ++k) {
      const int v = front[k];
      int other = -1;
      if (w->nbg == v && w->ned != v)
        other = w->ned;
      else if (w->ned == v && w->nbg != v)
        other = w->nbg;
      else
        continue;
      if (!taken) {
        found.Add(static_cast<int>(i));
        wallUsed[i] = 1;
        taken = true;
      }
      if (!nodeVisited[other]) {
        nodeVisited[other] = 1;
        next.Add(other);
      }
    }
  }
}

void BuildWallGroups(CWallGroupArray& groups) {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  const INT_PTR nodes = m->m_aZivNode.GetSize();
  const INT_PTR walls = m->m_aShearWall.GetSize();
  if (nodes == 0 || walls == 0) return;
  std::vector<int> visited(nodes, 0), used(walls, 0);
  int number = 0;
  for (INT_PTR first = 0; first < walls; ++first) {
    if (used[first]) continue;
    CShearWall* start = m->m_aShearWall[first];
    CWallGroup* group = new CWallGroup();
    group->m_nID = number++;
    groups.Add(group);
    group->m_listWall.AddTail(start);
    used[first] = 1;
    CIntArray front, found, next;
    front.Add(start->nbg);
    front.Add(start->ned);
    visited[start->nbg] = visited[start->ned] = 1;
    for (;;) {
      ExpandWallFront(used.data(), visited.data(), front, found, next);
      if (found.GetSize() == 0) break;
      for (INT_PTR k = 0; k < found.GetSize(); ++k) group->m_listWall.AddTail(m->m_aShearWall[found[k]]);
      front.Copy(next);
    }
    for (POSITION pos = group->m_listWall.GetHeadPosition(); pos != nullptr;) {
      const CShearWall* w = group->m_listWall.GetNext(pos);
      for (int node : {w->nbg, w->ned}) {
        const int column = m->m_aZivNode.GetAt(node)->GetElemOnNode()->m_nColumn;
        if (column != -1) CElemOnNode::AddUnique(group->m_aColumn, column);
      }
    }
  }
}

void CShearWall::GetFeaNodeChain(CIntArray& nodes) const {
  const CBaseModel& m = *g_pCurModel;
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

void DrawWallGroupRigidLinks() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  CWallGroupArray groups;
  BuildWallGroups(groups);
  GraphicFunc::OpenCurrentDB(1);
  const CBaseLayer* table = g_pDrawer != nullptr ? g_pDrawer->layer.get() : nullptr;
  UseResultLayer(table != nullptr ? table->columnLayer : 0, L"柱");
  for (INT_PTR g = 0; g < groups.GetSize(); ++g) {
    for (POSITION pos = groups[g]->m_listWall.GetHeadPosition(); pos != nullptr;) {
      const CShearWall* w = groups[g]->m_listWall.GetNext(pos);
      const CFeaBrimList* list = m->m_pBaseMap->m_mapZivLineFeaBrim.Find(m->m_aZivLine.GetAt(w->ngrid));
      if (list == nullptr) continue;
      for (INT_PTR k = 0; k < list->GetSize(); ++k) GraphicFunc::AddLine2d(list->GetAt(k)->m_line);
    }
  }
  groups.DeepRemoveAll();
  GraphicFunc::CloseCurrentDB();
}

namespace {

// A count of spacings for a length: whole spacings, one more for a rest above a thousandth.
int SpacingCount(double l, double s) {
  const double q = l / s;
  const int n = static_cast<int>(q);
  return q - n > 0.001 ? n + 1 : n;
}

struct ChainEntry {
  int index;        // existing node, or -1 for a new one
  gePoint2d pos;    // plan position
  int fresh = 0;    // order among the new nodes
};

// Chain builder of one grid line: points in the line's frame, nodes found within 10 or made new.
class WallChain {
 public:
  WallChain(const geLine2d& line, std::vector<ChainEntry>& chain) : m_chain(chain) {
    GetLineAxes(line, m_nx, m_ny, m_ux, m_uy);
  }
  double Along(const gePoint2d& p) const { return p.x * m_ux + p.y * m_uy; }
  double Across(const gePoint2d& p) const { return p.x * m_nx + p.y * m_ny; }
  void AddAt(double along, double across) {
    const gePoint2d p(along * m_ux + across * m_nx, along * m_uy + across * m_ny);
    if (const CFeaPoint* near = FindFeaPointNear(p.x, p.y, 10.0, 0)) return AddNode(near->m_nIndex);
    m_chain.push_back({-1, p, m_fresh++});
  }
  void AddNode(int index) { m_chain.push_back({index, g_pCurModel->m_aFeaPoint.GetAt(index)->GetCenterPoint2D()}); }
  void AddNodeNear(const gePoint2d& p) {
    if (const CFeaPoint* near = FindFeaPointNear(p.x, p.y, 10.0, 0)) AddNode(near->m_nIndex);
  }
  gePoint2d NodePos(int index) const { return g_pCurModel->m_aFeaPoint.GetAt(index)->GetCenterPoint2D(); }

 private:
  std::vector<ChainEntry>& m_chain;
  double m_nx = 1.0, m_ny = 0.0, m_ux = 0.0, m_uy = 1.0;
  int m_fresh = 0;
};

}  // namespace

void SupplementWallFeaNodes() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_pBaseMap == nullptr) return;
  const double s = (m->m_pCalPara != nullptr && m->m_pCalPara->dWallNodeDist > 0.0) ? m->m_pCalPara->dWallNodeDist : 600.0;
  CMapZivLineFeaBrim& map = m->m_pBaseMap->m_mapZivLineFeaBrim;
  map.DeepRemoveAll();
  m->m_pBaseMap->InitMap_ZivLine_FeaBrim();

  for (INT_PTR g = 0; g < m->m_aZivLine.GetSize(); ++g) {
    const CZivLine* grid = m->m_aZivLine[g];
    const CElemOnGrid* onGrid = grid->GetElemOnGrid();
    if (onGrid == nullptr || onGrid->m_nWall < 0 || onGrid->m_nDiliang != -1) continue;
    if (m->m_aShearWall.GetAt(onGrid->m_nWall)->IsMaterialCode1To3()) continue;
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
    if (brims.empty() || covered > length || length - covered < 10.0) continue;
    const gePoint2d gStart(grid->GetBgZivPtr()->GetPos().x, grid->GetBgZivPtr()->GetPos().y);
    const gePoint2d gEnd(grid->GetEdZivPtr()->GetPos().x, grid->GetEdZivPtr()->GetPos().y);
    if (rmin == rmax && rmax != -1) {
      const gePolygon2d& region = m->m_aZivPoly.GetAt(rmax)->m_poly;
      const bool inStart = region.PtIn(gStart) != 0, inEnd = region.PtIn(gEnd) != 0;
      if (inStart == inEnd) continue;
    }
    double z = 0.0;
    CFeaPlate* plate = nullptr;
    if (grid->FindPlateInBand(plate) && plate != nullptr) z = plate->m_dBotElev * 1000.0 + plate->m_dThick;

    std::vector<ChainEntry> chain;
    WallChain w(grid->GetLine2d(), chain);
    const gePoint2d f0 = w.NodePos(brims.front()->m_nBgNode);
    double l = std::fabs(w.Along(f0) - w.Along(gStart));
    if (l > 10.0) {
      const int n = SpacingCount(l, s);
      const double step = l / n;
      for (int k = n; k >= 1; --k) w.AddAt(w.Along(f0) - k * step, w.Across(f0));
      w.AddNodeNear(f0);
    }
    if (brims.size() > 1) {
      for (std::size_t k = 0; k + 1 < brims.size(); ++k) {
        const CFeaBrim* u = brims[k];
        const CFeaBrim* v = brims[k + 1];
        w.AddNode(u->m_nBgNode);
        if (u->m_nEdNode != v->m_nBgNode) {
          w.AddNode(u->m_nEdNode);
          const gePoint3d& pu = m->m_aFeaPoint.GetAt(u->m_nEdNode)->m_pos;
          const gePoint3d& pv = m->m_aFeaPoint.GetAt(v->m_nBgNode)->m_pos;
          const double d = std::sqrt((pu.x - pv.x) * (pu.x - pv.x) + (pu.y - pv.y) * (pu.y - pv.y) +
                                     (pu.z - pv.z) * (pu.z - pv.z));
          const int i = SpacingCount(d, s);
          const gePoint2d pe(pu.x, pu.y);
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
        if (j == 1) w.AddNodeNear(fe);
        w.AddAt(w.Along(fe) + j * step, w.Across(fe));
      }
    }

    const int nodeBase = static_cast<int>(m->m_aFeaPoint.GetSize());
    const int node3dBase = static_cast<int>(m->m_aFeaPoint3D.GetSize());
    for (ChainEntry& c : chain) {
      if (c.index >= 0) continue;
      CFeaPoint* p = new CFeaPoint();
      p->m_pos = gePoint3d(c.pos.x, c.pos.y, 0.0);
      p->m_nIndex = nodeBase + c.fresh;
      p->m_nRegion = -100;
      p->m_nFlags |= 0x40;
      m->m_aFeaPoint.Add(p);
      c.index = p->m_nIndex;
    }
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
      const ChainEntry& a = chain[k];
      const ChainEntry& b = chain[k + 1];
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
      p3->m_nIndex = node3dBase + (c.index - nodeBase);
      p3->m_nFlags |= 0x40;
      p3->m_nLink = c.index;
      m->m_aFeaPoint3D.Add(p3);
    }
  }
  map.DeepRemoveAll();
}

int CWallGroup::CountCornerNodes() const {
  const CBaseModel& m = *g_pCurModel;
  ClearNodeMarks2();
  int count = 0;
  for (POSITION pos = m_listWall.GetHeadPosition(); pos != nullptr;) {
    const CShearWall* w = m_listWall.GetNext(pos);
    for (int node : {w->nbg, w->ned}) {
      if (g_pNodeMarks2 == nullptr || g_pNodeMarks2[node]) continue;
      const CIntArray& at = m.m_aZivNode.GetAt(node)->GetElemOnNode()->m_aWall;
      if (at.GetSize() > 2)
        ++count;
      else if (at.GetSize() == 2 &&
               !m.m_aShearWall.GetAt(at[0])->m_line.IsParallelTo(m.m_aShearWall.GetAt(at[1])->m_line, xTol::kTolApprox))
        ++count;
      g_pNodeMarks2[node] = 1;
    }
  }
  return count;
}

int CWallGroup::IsShortLegWall() const {
  const INT_PTR n = m_listWall.GetCount();
  const double r = g_pCurModel->m_pCalPara != nullptr ? g_pCurModel->m_pCalPara->dWallRatioLB : 8.0;
  if (n + m_aColumn.GetSize() <= 1) return 0;
  if (n != 1) {
    if (n >= 2 && CountCornerNodes() > 1) return 0;
    double length = 0.0, thick = 0.0;
    GetLengthAndThick(length, thick);
    if (thick == 0.0) return 0;
    return r + 0.001 > length / thick ? 1 : 0;
  }
  const CShearWall* w = m_listWall.GetHead();
  return r + 0.001 > AxisLength(*w) / std::fmax(w->GetDefThick(), 1e-6) ? 1 : 0;
}

int CWallGroup::HasFoundationBeamAtNodes() const {
  const CBaseModel& m = *g_pCurModel;
  for (POSITION pos = m_listWall.GetHeadPosition(); pos != nullptr;) {
    const CShearWall* w = m_listWall.GetNext(pos);
    for (int node : {w->nbg, w->ned})
      if (m.m_aZivNode.GetAt(node)->GetElemOnNode()->m_aDiliang.GetSize() > 0) return 1;
  }
  return 0;
}

int CWallGroup::SplitIntoChains(std::vector<std::vector<int>>& chains) const {
  for (auto& c : chains) c.clear();
  if (m_listWall.GetCount() <= 20) return 0;
  const CBaseModel& m = *g_pCurModel;
  std::vector<int> flag(m.m_aShearWall.GetSize(), -1);
  for (POSITION pos = m_listWall.GetHeadPosition(); pos != nullptr;) {
    const CShearWall* w = m_listWall.GetNext(pos);
    if (flag[w->m_nIndex] >= 0) continue;
    std::vector<int> chain{w->m_nIndex};
    flag[w->m_nIndex] = 1;
    for (int side : {w->nbg, w->ned}) {
      const CShearWall* current = w;
      CShearWall* next = FindNextWallAtNode(current, m.m_aZivNode.GetAt(side), 2);
      while (next != nullptr && flag[next->m_nIndex] < 0) {
        flag[next->m_nIndex] = 1;
        const bool startShared = next->nbg == current->nbg || next->nbg == current->ned;
        const int following = startShared ? next->ned : next->nbg;
        chain.push_back(next->m_nIndex);
        current = next;
        next = FindNextWallAtNode(current, m.m_aZivNode.GetAt(following), 2);
      }
    }
    chains.push_back(std::move(chain));
  }
  return 1;
}

int CWallGroup::SplitLongGroup(std::vector<std::vector<int>>& parts, double limit) const {
  if (m_listWall.GetCount() <= 20) return 0;
  std::vector<std::vector<int>> chains;
  SplitIntoChains(chains);
  if (chains.size() < 2) return 0;
  const CBaseModel& m = *g_pCurModel;
  std::vector<double> length(chains.size(), 0.0);
  std::vector<std::size_t> selected;
  bool anyLong = false;
  for (std::size_t i = 0; i < chains.size(); ++i) {
    if (chains[i].size() < 4) continue;
    anyLong = true;
    for (int w : chains[i]) length[i] += AxisLength(*m.m_aShearWall.GetAt(w));
    if (length[i] > limit) selected.push_back(i);
  }
  if (selected.empty() && anyLong) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < chains.size(); ++i)
      if (length[i] > length[best]) best = i;
    if (length[best] > 2000.0) selected.push_back(best);
  }
  if (m.m_aZivNode.GetSize() == 0) return 0;
  ClearNodeMarks2();
  ClearWallMarks();
  auto markWall = [&](int w) {
    const CShearWall* wall = m.m_aShearWall.GetAt(w);
    g_pWallMarks[w] = 1;
    g_pNodeMarks2[wall->nbg] = 1;
    g_pNodeMarks2[wall->ned] = 1;
  };
  for (std::size_t i : selected) {
    parts.push_back(chains[i]);
    for (int w : chains[i]) markWall(w);
  }
  for (;;) {
    const CShearWall* first = nullptr;
    for (POSITION pos = m_listWall.GetHeadPosition(); pos != nullptr && first == nullptr;) {
      const CShearWall* w = m_listWall.GetNext(pos);
      if (!g_pWallMarks[w->m_nIndex]) first = w;
    }
    if (first == nullptr) return 1;
    std::vector<int> part{first->m_nIndex};
    markWall(first->m_nIndex);
    CIntArray front, found, next;
    front.Add(first->nbg);
    front.Add(first->ned);
    for (;;) {
      ExpandWallFront(g_pWallMarks, g_pNodeMarks2, front, found, next);
      if (found.GetSize() == 0) break;
      for (INT_PTR k = 0; k < found.GetSize(); ++k) part.push_back(found[k]);
      front.Copy(next);
    }
    parts.push_back(std::move(part));
  }
}
