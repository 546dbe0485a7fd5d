// Wall spans, columns and beams a member outline links, and the groups they form.
#include "model/MemberLinks.h"

#include <algorithm>
#include <cmath>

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
#include "model/MemberLinkItems.h"

namespace {

using member_links::AddOnce;
using member_links::Item;

// Grid-node labels of one grouping run: absent nodes read 0.
struct NodeLabels {
  std::map<int, int> label;
  // Reading an unseen node stores a 0 entry for it through operator[]. Group numbers start at 1,
  // so 0 is free to mean that the node has no group yet.
  int Get(int node) { return node < 0 ? 0 : label[node]; }
  void Set(int node, int g) {
    if (node >= 0) label[node] = g;
  }
};

// A span takes the label of the first labelled node among its walls, or a new number, then pulls
// the other groups its walls touch into its own. With spans on nodes 1-2 (group 1) and 3-4 (group
// 2), a third span on 2-3 takes 1 at node 2, meets 2 at node 3 and absorbs it. The next new group
// is 3, as the counter never goes back.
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
    // References into a std::map survive inserts and the erasing of other keys, so set stays valid
    // through the merges below.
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
          // A merge moves spans only. Columns are added after both span passes, so an absorbed
          // group has none to lose.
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

void ClassifyWallSpans(const CBaseModel& model, const gePolygon2d& outline, CIntArray& cross, CIntArray& inner) {
  cross.RemoveAll();
  inner.RemoveAll();
  const CBaseModel* m = &model;
  if (outline.NumVerts() < 3) return;
  for (const CWallSpan* span : m->m_aWallSpan) {
    if (span == nullptr) continue;
    gePoint2d a, b;
    // A span without two free ends has no chord to test and enters neither list.
    if (span->GetEndPoint(*m, a, 1) == 0 || span->GetEndPoint(*m, b, 0) == 0) continue;
    gePoint2dArray hits;
    const int n = outline.IntersectWithLine(geLine2d(a, b), hits);
    if (n == 0) {
      if (outline.PtIn(a, xTol::kTolApprox) != 0 && outline.PtIn(b, xTol::kTolApprox) != 0) inner.Add(span->m_nIndex);
    } else if (n <= 2) {
      // A chord that meets the outline three or more times enters neither list.
      cross.Add(span->m_nIndex);
    }
  }
}

// The labels and the counter run through both span passes and the column loop, which lets an inner
// span or a column join a group that a crossing span opened.
void GroupColumnsAndSpans(const CBaseModel& model, const CIntArray& cross, const CIntArray& inner, const CIntArray& columns,
                          ColumnWallSetMap& groups) {
  groups.clear();
  const CBaseModel* m = &model;
  NodeLabels nodes;
  int counter = 0;
  AddSpans(*m, cross, 0, groups, nodes, counter);
  AddSpans(*m, inner, 1, groups, nodes, counter);
  for (INT_PTR i = 0; i < columns.GetSize(); ++i) {
    const CColumn* c = Item(m->m_aColumn, columns[i]);
    if (c == nullptr) continue;
    int g = nodes.Get(c->m_nZivNode);
    // Columns on one node share a group. A column with a negative node number gets a group of its
    // own, since no label is kept for it.
    if (g == 0) g = ++counter;
    groups[g].m_aColumn.push_back(columns[i]);
    groups[g].m_pOutline.reset();
    nodes.Set(c->m_nZivNode, g);
  }
}

int HasBeamNodeInside(const CBaseModel& model, const gePolygon2d& outline) {
  const CBaseModel* m = &model;
  if (m->m_aDiliang.GetSize() == 0 || outline.NumVerts() < 3) return 0;
  const auto beamAt = [](const CZivNode* n) {
    return n != nullptr && n->GetElemOnNode() != nullptr && n->GetElemOnNode()->m_aDiliang.GetSize() > 0;
  };
  // Without a spatial index the nodes are tested one by one against the outline; with it, the
  // query result is taken as inside and only filtered for beams.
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

int CBaseEle::bHasDiLiangLinked(const CBaseModel& model) const { return HasBeamNodeInside(model, m_poly); }

bool IsRigidGroupMember(const CBaseModel& model, const gePolygon2d& outline, int region, const ColumnWallSetMap& groups) {
  const CBaseModel* m = &model;
  if (m->m_pCalPara == nullptr || m->m_pCalPara->IsColumnWallRigid() == 0) return false;
  // The size test must precede begin(), which may not be dereferenced on an empty map.
  if (region == -1 || groups.size() != 1 || groups.begin()->second.IsAllFlagged() == 0) return false;
  return HasBeamNodeInside(model, outline) == 0;
}
