#include "model/MemberLinks.h"

#include <algorithm>
#include <cmath>

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "model/CCalPara.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CWall.h"
#include "model/CWallSpan.h"
#include "model/CZivNode.h"

namespace {

template <class T>
T* Item(const CTypedPtrArray<CPtrArray, T*>& list, int i) {
  return i >= 0 && i < list.GetSize() ? list[i] : nullptr;
}

void AddOnce(CIntArray& list, int value) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == value) return;
  list.Add(value);
}

// Grid-node labels of one grouping run: absent nodes read 0.
struct NodeLabels {
  std::map<int, int> label;
  int Get(int node) { return node < 0 ? 0 : label[node]; }
  void Set(int node, int g) {
    if (node >= 0) label[node] = g;
  }
};

void AddSpans(const CBaseModel& m, const CIntArray& spans, int flag, ColumnWallSetMap& groups, NodeLabels& nodes,
              int& counter) {
  for (INT_PTR i = 0; i < spans.GetSize(); ++i) {
    const CWallSpan* span = Item(m.m_aWallSpan, spans[i]);
    if (span == nullptr) continue;
    int g = 0;
    for (int wi : span->m_aWall) {
      const CShearWall* w = Item(m.m_aShearWall, wi);
      if (w == nullptr) continue;
      g = nodes.Get(w->nbg);
      if (g == 0) g = nodes.Get(w->ned);
      if (g != 0) break;
    }
    if (g == 0) g = ++counter;
    ColumnWallSet& set = groups[g];
    set.m_aSpan.push_back(spans[i]);
    set.m_aSpanFlag.push_back(flag);
    for (int wi : span->m_aWall) {
      const CShearWall* w = Item(m.m_aShearWall, wi);
      if (w == nullptr) continue;
      for (int node : {w->nbg, w->ned}) {
        const int other = nodes.Get(node);
        if (other != 0 && other != g) {
          // The other group joins g: its spans with their flags, its wall nodes relabelled.
          ColumnWallSet& from = groups[other];
          for (std::size_t k = 0; k < from.m_aSpan.size(); ++k) {
            set.m_aSpan.push_back(from.m_aSpan[k]);
            set.m_aSpanFlag.push_back(k < from.m_aSpanFlag.size() ? from.m_aSpanFlag[k] : 0);
            if (const CWallSpan* s = Item(m.m_aWallSpan, from.m_aSpan[k]))
              for (int wj : s->m_aWall)
                if (const CShearWall* v = Item(m.m_aShearWall, wj)) {
                  nodes.Set(v->nbg, g);
                  nodes.Set(v->ned, g);
                }
          }
          set.m_pOutline.reset();
          groups.erase(other);
        }
        nodes.Set(node, g);
      }
    }
  }
}

}  // namespace

void ClassifyWallSpans(const gePolygon2d& outline, CIntArray& cross, CIntArray& inner) {
  cross.RemoveAll();
  inner.RemoveAll();
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || outline.NumVerts() < 3) return;
  for (const CWallSpan* span : m->m_aWallSpan) {
    if (span == nullptr) continue;
    gePoint2d a, b;
    if (span->GetEndPoint(a, 1) == 0 || span->GetEndPoint(b, 0) == 0) continue;
    gePoint2dArray hits;
    const int n = outline.IntersectWithLine(geLine2d(a, b), hits);
    if (n == 0) {
      if (outline.PtIn(a, xTol::kTolApprox) != 0 && outline.PtIn(b, xTol::kTolApprox) != 0) inner.Add(span->m_nIndex);
    } else if (n <= 2) {
      cross.Add(span->m_nIndex);
    }
  }
}

void GroupColumnsAndSpans(const CIntArray& cross, const CIntArray& inner, const CIntArray& columns,
                          ColumnWallSetMap& groups) {
  groups.clear();
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  NodeLabels nodes;
  int counter = 0;
  AddSpans(*m, cross, 0, groups, nodes, counter);
  AddSpans(*m, inner, 1, groups, nodes, counter);
  for (INT_PTR i = 0; i < columns.GetSize(); ++i) {
    const CColumn* c = Item(m->m_aColumn, columns[i]);
    if (c == nullptr) continue;
    int g = nodes.Get(c->m_nZivNode);
    if (g == 0) g = ++counter;
    groups[g].m_aColumn.push_back(columns[i]);
    groups[g].m_pOutline.reset();
    nodes.Set(c->m_nZivNode, g);
  }
}

int SortRectEdgePlates(const gePolygon2d& outline, double angle, const CIntArray& plates, CIntArray& x,
                       CIntArray& y) {
  x.RemoveAll();
  y.RemoveAll();
  const CFsbModel* f = g_pFsbModel;
  if (f == nullptr || outline.NumVerts() != 4 || !outline.IsRect(xTol::kTolApprox)) return 0;
  const geLine2d e0 = outline.EdgeAt(0);
  const double len = e0.Length();
  if (len < 1e-9) return 0;
  const double ux = (e0.Point2().x - e0.Point1().x) / len, uy = (e0.Point2().y - e0.Point1().y) / len;
  const bool along = std::fabs(ux * std::sin(angle) - uy * std::cos(angle)) < xTol::kTolApprox.R();
  const geLine2d xEdges[2] = {outline.EdgeAt(along ? 0 : 1), outline.EdgeAt(along ? 2 : 3)};
  const geLine2d yEdges[2] = {outline.EdgeAt(along ? 1 : 0), outline.EdgeAt(along ? 3 : 2)};
  auto near = [](const CFeaPlate& p, const geLine2d (&edges)[2]) {
    for (int i = 0; i < p.m_poly.NumVerts(); ++i)
      if (edges[0].DistanceTo(p.m_poly[i]) < 200.0 || edges[1].DistanceTo(p.m_poly[i]) < 200.0) return true;
    return false;
  };
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    const CFeaPlate* p = Item(f->m_aFeaPlate, plates[i]);
    if (p == nullptr) continue;
    if (near(*p, xEdges)) AddOnce(x, plates[i]);
    if (near(*p, yEdges)) AddOnce(y, plates[i]);
  }
  return 1;
}

void ReduceColumnNodeFactors(const CIntArray& plates, const CIntArray& columns, double factor, double height) {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || std::fabs(factor - 1.0) < 1e-6 || columns.GetSize() == 0) return;
  for (INT_PTR ci = 0; ci < columns.GetSize(); ++ci) {
    const CColumn* c = Item(m->m_aColumn, columns[ci]);
    if (c == nullptr) continue;
    const CColumnDef* def = Item(m->m_aColumnDef, c->m_nDef);
    if (def == nullptr) continue;  // no section, no outline
    gePolyCurve outline;
    c->GetRange(outline, 0.0, 0);
    gePoint2d centre = c->m_pt;
    CZivNode* grid = Item(m->m_aZivNode, c->m_nZivNode);
    CFeaPoint* mapped = nullptr;
    if (grid != nullptr && m->m_pBaseMap != nullptr && m->m_pBaseMap->m_mapZivNodeFeaPoint.Lookup(grid, mapped) &&
        mapped != nullptr)
      centre = mapped->GetCenterPoint2D();
    const double a = (def->B + def->H) / 2;
    const double reach = a + std::min(1000.0, height / 2);
    for (INT_PTR pi = 0; pi < plates.GetSize(); ++pi) {
      const CFeaPlate* p = Item(m->m_aFeaPlate, plates[pi]);
      if (p == nullptr) continue;
      for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k) {
        CFeaPoint* n = Item(m->m_aFeaPoint, p->m_aNode[k]);
        if (n == nullptr) continue;
        double w = factor;
        if (outline.PtIn(n->GetCenterPoint2D()) == 0) {
          const double dx = n->m_pos.x - centre.x, dy = n->m_pos.y - centre.y, dz = n->m_pos.z;
          const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
          const double t = reach > 0 ? (reach - r) / reach : 0.0;
          w = r > reach ? 1.0 : t * factor + (1 - t);
        }
        n->m_dWeight = std::min(n->m_dWeight, w);
      }
    }
  }
}

int HasBeamNodeInside(const gePolygon2d& outline) {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_aDiliang.GetSize() == 0 || outline.NumVerts() < 3) return 0;
  const auto beamAt = [](const CZivNode* n) {
    return n != nullptr && n->GetElemOnNode() != nullptr && n->GetElemOnNode()->m_aDiliang.GetSize() > 0;
  };
  if (m->m_pSpatialIndex == nullptr) {
    for (const CZivNode* n : m->m_aZivNode)
      if (beamAt(n) && outline.PtIn(n->GetPos().To2d(), xTol::kTolApprox) != 0) return 1;
    return 0;
  }
  CIntArray inside;
  m->m_pSpatialIndex->QueryNodesInPolygon(outline, inside);
  for (INT_PTR k = 0; k < inside.GetSize(); ++k) {
    const int i = inside[k];
    if (i >= 0 && i < m->m_aZivNode.GetSize() && beamAt(m->m_aZivNode[i])) return 1;
  }
  return 0;
}

int CBaseEle::bHasDiLiangLinked() const { return HasBeamNodeInside(m_poly); }

bool IsRigidGroupMember(const gePolygon2d& outline, int region, const ColumnWallSetMap& groups) {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_pCalPara == nullptr || m->m_pCalPara->IsColumnWallRigid() == 0) return false;
  if (region == -1 || groups.size() != 1 || groups.begin()->second.IsAllFlagged() == 0) return false;
  return HasBeamNodeInside(outline) == 0;
}
