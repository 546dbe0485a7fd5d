// Relations of an isolated footing with its columns, walls, plates and the waterproof slab.
#include <algorithm>
#include <cmath>
#include <map>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "geometry/geVector2d.h"
#include "geometry/xAngle.h"
#include "members/duji/CDuji.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/CWallSpan.h"
#include "model/CZivNode.h"
#include "model/RaftRegions.h"

void CDuji::BuildColumnWallSets() {
  if (g_pCurModel == nullptr) return;
  const CBaseModel& m = *g_pCurModel;
  m_mapColWallSet.clear();
  std::map<int, int> nodeSet;
  int counter = 0;
  auto setOf = [&](int node) {
    auto it = nodeSet.find(node);
    return it != nodeSet.end() ? it->second : 0;
  };
  auto wallAt = [&](int w) { return w >= 0 && w < m.m_aShearWall.GetSize() ? m.m_aShearWall[w] : nullptr; };
  auto addChains = [&](const CIntArray& chains, int flag) {
    for (INT_PTR i = 0; i < chains.GetSize(); ++i) {
      const CWallSpan* span = m.m_aWallSpan.GetAt(chains[i]);
      if (span == nullptr) continue;
      int set = 0;
      for (int w : span->m_aWall) {
        const CShearWall* wall = wallAt(w);
        if (wall == nullptr) continue;
        set = setOf(wall->nbg);
        if (set == 0) set = setOf(wall->ned);
        if (set != 0) break;
      }
      if (set == 0) set = ++counter;
      ColumnWallSet& target = m_mapColWallSet[set];
      target.m_aSpan.push_back(chains[i]);
      target.m_aSpanFlag.push_back(flag);
      target.m_pOutline.reset();
      for (int w : span->m_aWall) {
        const CShearWall* wall = wallAt(w);
        if (wall == nullptr) continue;
        for (int node : {wall->nbg, wall->ned}) {
          const int s = setOf(node);
          if (s != 0 && s != set) {
            ColumnWallSet& other = m_mapColWallSet[s];
            for (size_t k = 0; k < other.m_aSpan.size(); ++k) {
              target.m_aSpan.push_back(other.m_aSpan[k]);
              target.m_aSpanFlag.push_back(k < other.m_aSpanFlag.size() ? other.m_aSpanFlag[k] : 0);
              const CWallSpan* moved = m.m_aWallSpan.GetAt(other.m_aSpan[k]);
              if (moved == nullptr) continue;
              for (int mw : moved->m_aWall)
                if (const CShearWall* x = wallAt(mw)) nodeSet[x->nbg] = nodeSet[x->ned] = set;
            }
            target.m_aColumn.insert(target.m_aColumn.end(), other.m_aColumn.begin(), other.m_aColumn.end());
            m_mapColWallSet.erase(s);
          }
          nodeSet[node] = set;
        }
      }
    }
  };
  addChains(m_aWallSpanCross, 0);
  addChains(m_aWallSpanIn, 1);
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) {
    const CColumn* c = m.m_aColumn.GetAt(m_aColumn[i]);
    if (c == nullptr) continue;
    int set = setOf(c->m_nZivNode);
    if (set == 0) set = ++counter;
    ColumnWallSet& target = m_mapColWallSet[set];
    target.m_aColumn.push_back(m_aColumn[i]);
    target.m_pOutline.reset();
    nodeSet[c->m_nZivNode] = set;
  }
  if (m_mapColWallSet.size() == 2) {
    auto first = m_mapColWallSet.begin(), second = std::next(first);
    if (first->second.MergeIfOverlapping(second->second, &m_poly) != 0) m_mapColWallSet.erase(second);
  }
}

void CDuji::SortFsbEdgePlates() {
  if (IsFea() != 0) return;
  m_aFsbEleX.RemoveAll();
  m_aFsbEleY.RemoveAll();
  if (!m_poly.IsRect(xTol::kTolApprox) || g_pFsbModel == nullptr) return;
  const geLine2d e0 = m_poly.EdgeAt(0);
  const double d = std::fabs(std::remainder(e0.Direction1() - m_dAng, M_PI));
  const bool e0AlongX = d < 1e-3;
  const geLine2d alongX[2] = {m_poly.EdgeAt(e0AlongX ? 0 : 1), m_poly.EdgeAt(e0AlongX ? 2 : 3)};
  const geLine2d alongY[2] = {m_poly.EdgeAt(e0AlongX ? 1 : 0), m_poly.EdgeAt(e0AlongX ? 3 : 2)};
  const CFeaPlateArray& plates = g_pFsbModel->m_aFeaPlate;
  auto near = [](const CFeaPlate& p, const geLine2d* edges) {
    for (int k = 0; k < p.m_poly.NumVerts(); ++k)
      if (edges[0].DistanceTo(p.m_poly[k]) < 200 || edges[1].DistanceTo(p.m_poly[k]) < 200) return true;
    return false;
  };
  for (INT_PTR i = 0; i < m_aFsbPlate.GetSize(); ++i) {
    const int idx = m_aFsbPlate[i];
    if (idx < 0 || idx >= plates.GetSize() || plates[idx] == nullptr) continue;
    if (near(*plates[idx], alongX)) m_aFsbEleX.Add(idx);
    if (near(*plates[idx], alongY)) m_aFsbEleY.Add(idx);
  }
}

int CDuji::GetStepOutlines(std::vector<gePolygon2d>& outlines) const {
  outlines.clear();
  const CDujiDef* def = GetDefPtr();
  if (def == nullptr) return 0;
  outlines.push_back(m_poly);
  for (int i = 1; i < def->StepCount(); ++i) {
    gePolygon2d r;
    const double hx = def->m_dS[i] / 2, hy = def->m_dB[i] / 2;
    r.AddVertex(gePoint2d(hx, hy));
    r.AddVertex(gePoint2d(-hx, hy));
    r.AddVertex(gePoint2d(-hx, -hy));
    r.AddVertex(gePoint2d(hx, -hy));
    r.RotateBy(m_dAng);
    r.TranslateBy(geVector2d(m_pt.x, m_pt.y));
    outlines.push_back(r);
  }
  return 1;
}

int CDuji::AssignFsbPlatesToSteps(std::vector<std::vector<CFeaPlate*>>& steps) const {
  const CDujiDef* def = GetDefPtr();
  if (def == nullptr) return 0;
  const int n = def->StepCount();
  steps.assign(static_cast<size_t>(n), {});
  if (g_pFsbModel == nullptr || n == 0) return 1;
  const CFeaPlateArray& plates = g_pFsbModel->m_aFeaPlate;
  auto plateAt = [&](int i) { return i >= 0 && i < plates.GetSize() ? plates[i] : nullptr; };
  if (n == 1) {
    for (INT_PTR i = 0; i < m_aFsbPlate.GetSize(); ++i)
      if (CFeaPlate* p = plateAt(m_aFsbPlate[i])) steps[0].push_back(p);
    return 1;
  }
  std::vector<gePolygon2d> outlines;
  if (GetStepOutlines(outlines) == 0) return 0;
  for (INT_PTR i = 0; i < m_aFsbPlate.GetSize(); ++i) {
    CFeaPlate* p = plateAt(m_aFsbPlate[i]);
    if (p == nullptr) continue;
    for (int k = n - 1; k >= 0; --k)
      if (outlines[static_cast<size_t>(k)].PtIn(p->m_pt, xTol::kTolApprox) != 0) {
        steps[static_cast<size_t>(k)].push_back(p);
        break;
      }
  }
  return 1;
}

CRaft* CDuji::FindBaseRaft() const {
  if (IsFea() == 0 || m_nRegion != -1) return nullptr;
  std::vector<CRaft*> rafts;
  GetRaftsByThickness(rafts);
  for (CRaft* r : rafts)
    if (r != nullptr && r->m_poly.PtIn(m_pt, xTol::kTolApprox) != 0) return r;
  for (CRaft* r : rafts) {
    if (r == nullptr) continue;
    for (int k = 0; k < m_poly.NumVerts(); ++k)
      if (r->m_poly.PtIn(m_poly[k], xTol::kTolApprox) != 0) return r;
  }
  return nullptr;
}

int CDuji::HasWallOutside() const {
  const CBaseModel& m = *g_pCurModel;
  auto outside = [&](const CShearWall& w) {
    gePoint2d a, b;
    w.GetBgPoint(a);
    w.GetEdPoint(b);
    return m_poly.PtIn(a, xTol::kTolApprox) == 0 || m_poly.PtIn(b, xTol::kTolApprox) == 0;
  };
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) {
    const CShearWall* w = m.m_aShearWall.GetAt(m_aWall[i]);
    if (w != nullptr && outside(*w)) return 1;
  }
  std::vector<int> nodes;
  auto add = [&nodes](int n) {
    if (std::find(nodes.begin(), nodes.end(), n) == nodes.end()) nodes.push_back(n);
  };
  if (m_nNode >= 0) add(m_nNode);
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i)
    if (const CColumn* c = m.m_aColumn.GetAt(m_aColumn[i])) add(c->m_nZivNode);
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) {
    const CShearWall* w = m.m_aShearWall.GetAt(m_aWall[i]);
    if (w == nullptr) continue;
    for (int n : {w->nbg, w->ned})
      if (n >= 0 && n < m.m_aZivNode.GetSize() && m.m_aZivNode[n] != nullptr &&
          m_poly.PtIn(m.m_aZivNode[n]->GetPos().To2d(), xTol::kTolApprox) != 0)
        add(n);
  }
  int answer = 0;
  for (int n : nodes) {
    if (n < 0 || n >= m.m_aZivNode.GetSize() || m.m_aZivNode[n] == nullptr) break;
    const CElemOnNode* e = m.m_aZivNode[n]->GetElemOnNode();
    if (e == nullptr) continue;
    for (INT_PTR k = 0; k < e->m_aWall.GetSize(); ++k) {
      const CShearWall* w = m.m_aShearWall.GetAt(e->m_aWall[k]);
      if (w != nullptr && outside(*w)) answer = 1;
    }
  }
  return answer;
}
