// Bearing-member searches of punching bodies, the column-pier body and the ratio of a body.
#include <vector>

#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "framework/CommandFunc.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/RaftRegions.h"
#include "members/punch/PunchCheck.h"

namespace {

// True for a sub-region (parent id neither -1 nor -2) thinner than 0.1 whose nCeng is not 2 or 3:
// thickness 0 with nCeng 0 passes, the same thickness with nCeng 2 does not.
bool IsZeroThickRegion(const CRaft& r) {
  const bool sub = r.nMainRaftId != -1 && r.nMainRaftId != -2;
  return sub && r.thick < 0.1 && r.nCeng != 2 && r.nCeng != 3;
}

// The searches stop at the first hit, so where regions overlap the order set here decides which
// raft bears. The pointers still belong to the model.
std::vector<CRaft*> SortedRafts(const CBaseModel& model) {
  std::vector<CRaft*> rafts;
  for (INT_PTR i = 0; i < model.m_aRaft.GetSize(); ++i)
    if (model.m_aRaft[i] != nullptr) rafts.push_back(model.m_aRaft[i]);
  SortRaftsByKind(model, rafts);
  return rafts;
}

// Turns a raft id, as held in nMainRaftId, into the raft index that m_nBearId stores; the two must
// not be mixed.
int RaftIndexById(const CBaseModel& model, int id) {
  const CRaft* r = GetRaftByID(model, id);
  return r != nullptr ? r->m_nIndex : -1;
}

// Raft index (or region-polygon owner) under a footing or cap in no group (no region polygon of its
// own); -1 none.
int BaseRaftAt(const CBaseModel& model, const gePoint2d& p) {
  std::vector<CRaft*> mains;
  GetRaftsByThickness(model, mains);
  for (const CRaft* r : mains)
    if (r->m_poly.PtIn(p)) return r->m_nIndex;
  // Reached only when no raft from the list above contains the point. The owner is returned
  // unchecked, and callers take a negative value as no raft.
  for (INT_PTR i = 0; i < model.m_aZivPoly.GetSize(); ++i) {
    const CZivPoly* z = model.m_aZivPoly[i];
    if (z != nullptr && !z->m_bExclude && z->m_poly.PtIn(p)) return z->m_nOwner;
  }
  return -1;
}

// Sub-regions first (parent id and the region), then the main rafts; test selects the body rule.
template <class Test>
int FindRaftBearer(const CBaseModel& model, CPunchMember& body, Test test) {
  const std::vector<CRaft*> rafts = SortedRafts(model);
  for (const CRaft* r : rafts) {
    const bool sub = r->nMainRaftId != -1 && r->nMainRaftId != -2;
    if (!sub || !test(*r)) continue;
    const int parent = RaftIndexById(model, r->nMainRaftId);
    // A region whose parent names no raft is left to the main-raft pass.
    if (parent < 0) continue;
    // A zero-thickness region still counts as found: both ids become -1 and the result is 1, so
    // the main rafts beneath it are not tried.
    if (IsZeroThickRegion(*r)) {
      body.m_nBearId = body.m_nBearSubId = -1;
    } else {
      body.m_nBearId = parent;
      body.m_nBearSubId = r->m_nIndex;
    }
    return 1;
  }
  for (const CRaft* r : rafts) {
    // Rafts with parent id -2 are skipped in both passes; FindPunchBaseRaft handles those.
    if (r->nMainRaftId != -1 || !test(*r)) continue;
    body.m_nBearId = r->m_nIndex;
    body.m_nBearSubId = -1;
    return 1;
  }
  return 0;
}

// Keeps a body made of exactly one raft region from being borne by that same region.
bool IsOwnRegion(const CPunchMember& body, const CRaft& r) {
  return body.m_aRaft.GetSize() == 1 && body.m_aRaft[0] == r.m_nIndex;
}

}  // namespace

int CPunchMember::FindBearingDuji(const CBaseModel& model) {
  for (INT_PTR i = 0; i < model.m_aDuji.GetSize(); ++i) {
    const CDuji* d = model.m_aDuji[i];
    if (d == nullptr || !IsInPolygon(model, d->m_poly)) continue;
    // The body picks the footing, but the raft below is looked up at the footing's own point, and
    // only for a footing in no region.
    const int raft = d->m_nRegion == -1 ? BaseRaftAt(model, d->m_pt) : -1;
    // Footing indices are stored with 20000 added. Footing 3 over raft 1 gives ids 1 and 20003;
    // with no raft below it gives 20003 and -1.
    m_nBearId = raft >= 0 ? raft : 20000 + static_cast<int>(i);
    m_nBearSubId = raft >= 0 ? 20000 + static_cast<int>(i) : -1;
    return 1;
  }
  return 0;
}

int CPunchMember::FindBearingDais(const CBaseModel& model) {
  for (INT_PTR i = 0; i < model.m_aDais.GetSize(); ++i) {
    const CDais* d = model.m_aDais[i];
    if (d == nullptr || !IsInPolygon(model, d->m_poly)) continue;
    const int raft = d->m_nZivPoly == -1 ? BaseRaftAt(model, d->m_pt) : -1;
    // Same scheme as for footings, with 10000 added: cap 3 over raft 1 gives 1 and 10003. When the
    // return below yields 0, FindBearing goes on to the rafts, and a hit there overwrites these
    // ids.
    m_nBearId = raft >= 0 ? raft : 10000 + static_cast<int>(i);
    m_nBearSubId = raft >= 0 ? 10000 + static_cast<int>(i) : -1;
    // A cap of kinds 3 to 5 outside every region polygon is not a punching bearer; the ids stay set.
    return (d->m_nKind >= 3 && d->m_nKind <= 5 && d->m_nZivPoly == -1) ? 0 : 1;
  }
  return 0;
}

int CPunchMember::FindBearingRaft(const CBaseModel& model) {
  return FindRaftBearer(model, *this, [this, &model](const CRaft& r) { return IsInPolygon(model, r.m_poly) != 0; });
}

// Repeats the raft search with the base outline, for bodies that FindBearingRaft could not place.
int CPunchMember::FindBearingRaftOfBase(const CBaseModel& model) {
  return FindRaftBearer(model, *this, [this, &model](const CRaft& r) {
    return !IsOwnRegion(*this, r) && IsBaseInPolygon(model, r.m_poly) != 0;
  });
}

int FindPunchBaseRaft(const CBaseModel& model, CPunchMember& body) {
  for (const CRaft* r : SortedRafts(model)) {
    if (r->nMainRaftId != -2) continue;
    const bool in = body.IsBaseInPolygon(model, r->m_poly) != 0 || body.IsInPolygon(model, r->m_poly) != 0;
    if (!in) continue;
    body.m_nBearId = r->m_nIndex;
    body.m_nBearSubId = -1;
    return 1;
  }
  return 0;
}

int CPunchMember::FindBearing(const CBaseModel& model) {
  // With either flag set only the rafts of parent id -2 are searched, with no fallback to the
  // other bearers.
  if (m_bFsb || m_bSearch) return FindPunchBaseRaft(model, *this) ? 1 : 0;
  // The order is the priority: footings, caps, rafts by the body, then rafts by its base. A miss
  // does not clear the ids, so callers must go by the result.
  if (FindBearingDuji(model) || FindBearingDais(model) || FindBearingRaft(model) || FindBearingRaftOfBase(model))
    return 1;
  return 0;
}

int CPunchMember::CalcuPunch(const PunchInput& ctx, double control) {
  // A check supplied in ctx replaces the standard one and does not receive control.
  if (ctx.check != nullptr) return ctx.check(*this, ctx);
  return RunPunchCheck(ctx, *this, control);
}

double CPunchMember::GetMinRatio(const PunchInput& ctx) { return CalcuPunchRatio(ctx, *this); }

double CalcuPunchRatio(const PunchInput& ctx, CPunchMember& body) {
  // Clears the shared workspace before any return, so records of an earlier body cannot supply the
  // minimum.
  ResetPunchWorkspace(ctx.ws);
  if (const CDais* d = body.GetBearDais(ctx.model); d != nullptr && d->m_nKind >= 3 && d->m_nKind <= 5) return 50.0;
  body.CalcuPunch(ctx, -1.0);
  const int k = FindMinPunchRatio(ctx.ws);
  // The ratio comes from the section records that CalcuPunch leaves in the workspace, not from its
  // return value; 50.0 stands for no governing section.
  return k < 0 ? 50.0 : ctx.ws.pSectRec[k].dRatio;
}

// Same steps as CalcuPunchRatio but with control 0.0 instead of -1.0. Both reuse one workspace, so
// read the records before calling the other.
double CPunchMember::CalcuPunchRatioAtFace(const PunchInput& ctx) {
  ResetPunchWorkspace(ctx.ws);
  if (const CDais* d = GetBearDais(ctx.model); d != nullptr && d->m_nKind >= 3 && d->m_nKind <= 5) return 50.0;
  CalcuPunch(ctx, 0.0);
  const int k = FindMinPunchRatio(ctx.ws);
  return k < 0 ? 50.0 : ctx.ws.pSectRec[k].dRatio;
}

// Returns 1 once the body is filled in for a check and 0 when the pier needs none or cannot be
// handled. Every 0 leaves the body untouched.
int CheckColumnPierNoPunch(CBaseModel& model, int column, CPunchMember& body) {
  CBaseModel* m = &model;
  if (m == nullptr || column < 0 || column >= m->m_aColumn.GetSize()) return 0;
  const CColumn* c = m->m_aColumn[column];
  if (c->GetPierDefPtr(*m) == nullptr) return 0;
  if (c->m_nZivNode >= 0) {
    const CElemOnNode* on = c->GetZivNodePtr(*m)->GetElemOnNode();
    if (on != nullptr && on->m_aDiliang.GetSize() > 0) {
      CommandFunc::RefPrint(L"与地梁相连的柱墩不需要验算冲切", 1);
      return 0;
    }
  }
  gePolygon2d base;
  c->GetPierPunchTopPoly(*m, base);
  const int n = base.GetCount();
  if (n >= 99 || n < 3) return 0;
  // The wall query gets 1-based coordinates, hence the extra element and the unused slot 0.
  std::vector<double> xs(n + 1), ys(n + 1);
  for (int i = 0; i < n; ++i) {
    xs[i + 1] = base[i].x;
    ys[i + 1] = base[i].y;
  }
  CIntArray walls;
  if (!c->GetWallsInPier(*m, xs.data(), ys.data(), n, walls)) {
    CommandFunc::RefPrint(L"有跨越柱墩的长墙的柱墩不需要验算冲切", 1);
    return 0;
  }
  // All refusals are behind this point. Kind, columns and walls are replaced; the bearing ids are
  // not set here.
  body.m_nKind = 1;
  body.m_aColumn.RemoveAll();
  body.m_aWall.RemoveAll();
  // Must come before the query, which reads the spatial index.
  m->IndexColumns();
  std::vector<CColumn*> inside;
  m->m_pSpatialIndex->QueryColumnsInPolygon(base, inside);
  for (CColumn* other : inside) CElemOnNode::AddUnique(body.m_aColumn, other->m_nIndex);
  // Falls back to the pier's own column, so the body never ends up without one.
  if (body.m_aColumn.GetSize() == 0) body.m_aColumn.Add(column);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i) CElemOnNode::AddUnique(body.m_aWall, walls[i]);
  return 1;
}
