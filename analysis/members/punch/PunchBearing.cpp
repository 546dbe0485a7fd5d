// Bearing-member searches of punching bodies, the column-pier body and the ratio of a body.
#include <vector>

#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/punch/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "framework/CommandFunc.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"

PunchCheckFn g_pfnPunchCheck = nullptr;

namespace {

// Plan points a bearer must hold: the columns' reference points and the walls' end points.
std::vector<gePoint2d> BodyPoints(const CPunchMember& body) {
  std::vector<gePoint2d> pts;
  const CBaseModel& m = *g_pCurModel;
  for (INT_PTR i = 0; i < body.m_aColumn.GetSize(); ++i) pts.push_back(m.m_aColumn.GetAt(body.m_aColumn[i])->m_pt);
  for (INT_PTR i = 0; i < body.m_aWall.GetSize(); ++i) {
    const CShearWall* w = m.m_aShearWall.GetAt(body.m_aWall[i]);
    gePoint2d a, b;
    w->GetBgPoint(a);
    w->GetEdPoint(b);
    pts.push_back(a);
    pts.push_back(b);
  }
  return pts;
}

bool Holds(const gePolygon2d& outline, const std::vector<gePoint2d>& pts) {
  if (pts.empty() || outline.GetCount() < 3) return false;
  for (const gePoint2d& p : pts)
    if (!outline.PtIn(p)) return false;
  return true;
}

// Raft index of the first raft region (not excluded) holding the point; -1 none.
int RegionRaftAt(const gePoint2d& p) {
  const CBaseModel& m = *g_pCurModel;
  for (INT_PTR i = 0; i < m.m_aZivPoly.GetSize(); ++i) {
    const CZivPoly* z = m.m_aZivPoly[i];
    if (z == nullptr || z->m_bExclude) continue;
    if (z->m_nOwner >= 0 && z->m_nOwner < 10000 && z->m_poly.PtIn(p)) return z->m_nOwner;
  }
  return -1;
}

int RaftIndexById(int id) {
  const CRaft* r = GetRaftByID(id);
  return r != nullptr ? r->m_nIndex : -1;
}

}  // namespace

int CPunchMember::FindBearingDuji() {
  if (g_pCurModel == nullptr) return 0;
  const std::vector<gePoint2d> pts = BodyPoints(*this);
  const CBaseModel& m = *g_pCurModel;
  for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
    const CDuji* d = m.m_aDuji[i];
    if (!Holds(d->m_poly, pts)) continue;
    const int raft = d->m_nRegion == -1 ? RegionRaftAt(d->m_pt) : -1;
    if (raft >= 0) {
      m_nBearId = raft;
      m_nBearId2 = 20000 + static_cast<int>(i);
    } else {
      m_nBearId = 20000 + static_cast<int>(i);
      m_nBearId2 = -1;
    }
    return 1;
  }
  return 0;
}

int CPunchMember::FindBearingDais() {
  if (g_pCurModel == nullptr) return 0;
  const std::vector<gePoint2d> pts = BodyPoints(*this);
  const CBaseModel& m = *g_pCurModel;
  for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
    const CDais* d = m.m_aDais[i];
    if (!Holds(d->m_poly, pts)) continue;
    const int raft = d->m_nZivPoly == -1 ? RegionRaftAt(d->m_pt) : -1;
    if (raft >= 0) {
      m_nBearId = raft;
      m_nBearId2 = 10000 + static_cast<int>(i);
      return 1;
    }
    m_nBearId = 10000 + static_cast<int>(i);
    m_nBearId2 = -1;
    // A cap standing alone of kinds 3 to 5 is not a punching bearer; the ids stay set.
    return (d->m_nKind >= 3 && d->m_nKind <= 5 && d->m_nZivPoly == -1) ? 0 : 1;
  }
  return 0;
}

int CPunchMember::FindBearingRaft() {
  if (g_pCurModel == nullptr) return 0;
  const std::vector<gePoint2d> pts = BodyPoints(*this);
  const CBaseModel& m = *g_pCurModel;
  // Sub-regions first, then the main rafts.
  for (int pass = 0; pass < 2; ++pass) {
    for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i) {
      const CRaft* r = m.m_aRaft[i];
      const bool sub = r->nMainRaftId >= 0;
      if ((pass == 0) != sub || r->nMainRaftId == -2) continue;
      if (!Holds(r->m_poly, pts)) continue;
      if (sub) {
        const int main = RaftIndexById(r->nMainRaftId);
        m_nBearId = main >= 0 ? main : static_cast<int>(i);
        m_nBearId2 = main >= 0 ? static_cast<int>(i) : -1;
      } else {
        m_nBearId = static_cast<int>(i);
        m_nBearId2 = -1;
      }
      return 1;
    }
  }
  return 0;
}

// Bodies of footings, caps and raft regions only; column and wall bodies have none.
int CPunchMember::FindBearingRaftOfBase() { return 0; }

int FindPunchBaseRaft(CPunchMember& body) {
  if (g_pCurModel == nullptr) return 0;
  const std::vector<gePoint2d> pts = BodyPoints(body);
  const CBaseModel& m = *g_pCurModel;
  for (INT_PTR i = 0; i < m.m_aRaft.GetSize(); ++i) {
    const CRaft* r = m.m_aRaft[i];
    if (r->nMainRaftId != -2 || !Holds(r->m_poly, pts)) continue;
    body.m_nBearId = static_cast<int>(i);
    body.m_nBearId2 = -1;
    return 1;
  }
  return 0;
}

int CPunchMember::FindBearingMember() {
  if (m_bSearch) return FindPunchBaseRaft(*this) ? 1 : 0;
  if (FindBearingDuji() || FindBearingDais() || FindBearingRaft() || FindBearingRaftOfBase()) return 1;
  return 0;
}

int CPunchMember::CalcuPunch() { return g_pfnPunchCheck != nullptr ? g_pfnPunchCheck(*this) : 0; }

double CPunchMember::GetMinRatio() {
  ResetPunchWorkspace();
  if (!CalcuPunch()) return 50.0;
  const int k = FindMinPunchRatio(g_PunchWorkspace);
  return k < 0 ? 50.0 : g_PunchWorkspace.pRatio[k];
}

int CheckColumnPierNoPunch(int column, CPunchMember& body) {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || column < 0 || column >= m->m_aColumn.GetSize()) return 0;
  const CColumn* c = m->m_aColumn[column];
  if (c->GetPierDefPtr() == nullptr) return 0;
  if (c->m_nZivNode >= 0) {
    const CElemOnNode* on = c->GetZivNodePtr()->GetElemOnNode();
    if (on != nullptr && on->m_aDiliang.GetSize() > 0) {
      CommandFunc::RefPrint(L"与地梁相连的柱墩不需要验算冲切", 1);
      return 0;
    }
  }
  gePolygon2d base;
  c->GetPierPunchTopPoly(base);
  const int n = base.GetCount();
  if (n >= 99 || n < 3) return 0;
  std::vector<double> xs(n + 1), ys(n + 1);
  for (int i = 0; i < n; ++i) {
    xs[i + 1] = base[i].x;
    ys[i + 1] = base[i].y;
  }
  CIntArray walls;
  if (!c->GetWallsInPier(xs.data(), ys.data(), n, walls)) {
    CommandFunc::RefPrint(L"有跨越柱墩的长墙的柱墩不需要验算冲切", 1);
    return 0;
  }
  body.m_nKind = 1;
  body.m_aColumn.RemoveAll();
  body.m_aWall.RemoveAll();
  m->IndexColumns();
  std::vector<CColumn*> inside;
  m->m_pSpatialIndex->QueryColumnsInPolygon(base, inside);
  for (CColumn* other : inside) CElemOnNode::AddUnique(body.m_aColumn, other->m_nIndex);
  if (body.m_aColumn.GetSize() == 0) body.m_aColumn.Add(column);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i) CElemOnNode::AddUnique(body.m_aWall, walls[i]);
  return 1;
}
