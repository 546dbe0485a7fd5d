// A pile cap's column-wall groups, waterproof-slab edge plates and column node weights.
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolygon2d.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "classlib/CException.h"
#include "geometry/gePolyCurve.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"

// Answers how a cap relates to what stands on it and beside it: whether it is analysed by plates,
// whether its walls and columns form one connected body over all its piles, and which slab plates
// lie along its edges. IsFea comes first in control, since edge linking serves caps not analysed
// by plates and node weights those that are. The single-body test builds on the connection test.
int CDais::IsFea(const CBaseModel& model) const {
  if (IsRigidGroupMember(model, m_poly, m_nZivPoly, m_mapGroup)) return 0;
  return m_bFea;
}

int CDais::IsMembersConnected(const CBaseModel& model) const {
  const CBaseModel* m = &model;
  const INT_PTR count = m_aColumn.GetSize() + m_aWall.GetSize();
  if (count == 0) return 0;
  if (count == 1) return 1;
  // Grid nodes labelled by group; walls sharing an end node fall into one group.
  std::map<int, int> label;
  std::map<int, std::vector<const CShearWall*>> groups;
  int next = 0, n = 0;
  for (int i : m_aWall) {
    const CShearWall* w = m->m_aShearWall.GetAt(i);
    if (w == nullptr) continue;
    // Label 0 means a node without a group, which is also what the map returns for a new node, so
    // group numbers start at 1.
    int g = label[w->nbg] > 0 ? label[w->nbg] : label[w->ned];
    if (g <= 0) {
      g = ++next;
      ++n;
    }
    groups[g].push_back(w);
    label[w->nbg] = g;
    const int t = label[w->ned];
    // This wall joins two groups. Walls 1-2, 3-4 and 2-3 first give groups 1 and 2; the third
    // moves group 2 into 1 and n drops back to 1.
    if (t != 0 && t != g) {
      for (const CShearWall* o : groups[t]) {
        groups[g].push_back(o);
        label[o->nbg] = label[o->ned] = g;
      }
      groups.erase(t);
      --n;
    }
    label[w->ned] = g;
  }
  if (n > 1) return 0;
  for (int i : m_aColumn) {
    const CColumn* c = m->m_aColumn.GetAt(i);
    if (c == nullptr) continue;
    // A column at a node of the wall group joins it; one elsewhere opens a second group and ends
    // the test.
    int g = label[c->m_nZivNode];
    if (g <= 0) {
      g = ++next;
      if (++n > 1) return 0;
    }
    label[c->m_nZivNode] = g;
  }
  return n == 1 ? 1 : 0;
}

int CDais::IsSingleBodySupport(const CBaseModel& m) const {
  if (IsMembersConnected(m) == 0) return 0;
  std::vector<gePolyCurve> outlines;
  for (int i : m_aWall) {
    const CShearWall* w = m.m_aShearWall.GetAt(i);
    if (w == nullptr) continue;
    outlines.emplace_back();
    w->GetOutline(m, outlines.back(), 0.0, 0.0);
  }
  for (int i : m_aColumn) {
    const CColumn* c = m.m_aColumn.GetAt(i);
    if (c == nullptr) continue;
    outlines.emplace_back();
    c->GetRange(m, outlines.back(), 0.0, 0);
  }
  for (int i : m_aPile) {
    const CPile* p = m.m_aPile.GetAt(i);
    if (p == nullptr) continue;
    const CPileDef* def = p->GetDefPtr(m);
    if (def == nullptr) AfxThrowInvalidArgException();
    const double size = def->B;
    // Square piles count by the circle of equal area.
    const double d = p->IsRound(m) ? size : std::sqrt(4 * size * size / std::numbers::pi);
    // The tolerance is the pile radius less 5 mm: 395 for a round pile of 800, about 277 for a
    // square one of 500, whose equal circle is 564 across.
    const xTol tol(d / 2 - 5.0, 0.1);
    if (outlines.empty()) return 0;
    bool under = false;
    for (const gePolyCurve& o : outlines)
      if (o.PtIn(p->m_pt, tol) != 0) {
        under = true;
        break;
      }
    // One pile under no outline is enough to fail. A cap without piles passes once its members are
    // connected.
    if (!under) return 0;
  }
  return 1;
}

void CDais::GroupMembers(const CBaseModel& model) {
  GroupColumnsAndSpans(model, m_aCrossSpan, m_aInnerSpan, m_aColumn, m_mapGroup);
}

void CDais::LinkFsbEdgePlates(const CBaseModel& model, const CFsbModel* f) {
  // Caps analysed by plates keep their edge lists untouched. For others the lists are cleared
  // before the slab model is checked, so a missing slab leaves them empty.
  if (IsFea(model) != 0) return;
  m_aFsbEdgeX.RemoveAll();
  m_aFsbEdgeY.RemoveAll();
  if (f == nullptr) return;
  if (SortRectEdgePlates(&f->m_aFeaPlate, m_poly, m_dAng, m_aFsbPlate, m_aFsbEdgeX, m_aFsbEdgeY) != 0) return;
  // Any other outline: every plate with a vertex on it (200 mm) goes to the first list.
  const xTol tol(200.0, 0.2);
  for (INT_PTR i = 0; i < m_aFsbPlate.GetSize(); ++i) {
    const int index = m_aFsbPlate[i];
    if (index < 0 || index >= f->m_aFeaPlate.GetSize() || f->m_aFeaPlate[index] == nullptr) continue;
    const gePolygon2d& poly = f->m_aFeaPlate[index]->m_poly;
    for (int k = 0; k < poly.NumVerts(); ++k)
      if (m_poly.PtOn(poly[k], tol) != 0) {
        m_aFsbEdgeX.Add(index);
        // Stops at the first vertex on the outline, so a plate touching it at several is listed
        // once.
        break;
      }
  }
}

double CDais::SetColumnNodeWeights(CBaseModel& model, double factor) {
  if (IsFea(model) == 0 || model.m_pCalPara == nullptr || model.m_pCalPara->nColMomentReduce == 0) return 0.0;
  // The depth passed on is the sum of both cap heights.
  ReduceColumnNodeFactors(model, m_aPlate, m_aColumn, factor, static_cast<double>(m_nHeight1) + m_nHeight2);
  return 1e-6;
}
