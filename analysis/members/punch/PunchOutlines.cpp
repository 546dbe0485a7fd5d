// Body outlines of the punching bodies, one builder per body kind.
#include "members/punch/PunchCheck.h"
#include "members/punch/PunchGeometry.h"

#include <cmath>

#include "geometry/Ziv.h"
#include "geometry/gePolyCurve.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/punch/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/CZivNode.h"
#include "model/ScratchPools.h"

namespace {

using punchgeo::Item;
using punchgeo::Poly;

void OutlineAddCurve(Poly& pts, const gePolyCurve& c) {
  gePolygon2d poly;
  c.AsPolygon(poly);
  for (int i = 0; i < poly.GetCount(); ++i) pts.add(poly[i].x, poly[i].y);
}

void OutlineAddPolygon(Poly& pts, const gePolygon2d& poly) {
  for (int i = 0; i < poly.GetCount(); ++i) pts.add(poly[i].x, poly[i].y);
}

void OutlineAddColumn(Poly& pts, int ci, int withPier) {
  gePolyCurve curve;
  Item<CColumn>(g_pCurModel->m_aColumn, ci)->GetRange(curve, 0.0, withPier);
  OutlineAddCurve(pts, curve);
}

void OutlineAddWall(Poly& pts, int wi) {
  gePolyCurve curve;
  Item<CShearWall>(g_pCurModel->m_aShearWall, wi)->GetOutline(curve, 0.0, 0.0);
  OutlineAddCurve(pts, curve);
}

// Convex hull of the points (hull pool); false when it has fewer than minCount points.
bool OutlineHull(const CPunchMember& body, const Poly& pts, Poly& hull, int minCount) {
  hull.clear();
  if (pts.n() > punchgeo::kMaxPts) return punchgeo::Report(body), false;
  InitHullPool();
  ResetHullPool();
  ZivHullPool& p = g_zivHullPool;
  if (pts.n() > 0) {
    for (int i = 1; i <= pts.n(); ++i) p.x[i] = pts.x[i], p.y[i] = pts.y[i];
    p.count = pts.n();
    int m = 0;
    ZivConvexHull(p.count, p.x.data(), p.y.data(), m, p.hullX.data(), p.hullY.data());
    p.hullCount = m;
    for (int i = 1; i <= m; ++i) hull.add(p.hullX[i], p.hullY[i]);
  }
  return hull.n() >= minCount;
}

int OutlineToWorkspace(const CPunchMember& body, const Poly& outline) {
  PunchWorkspace& w = g_PunchWorkspace;
  if (!punchgeo::ToBuf(outline, w.nHullCount, w.pHullX, w.pHullY)) return punchgeo::Report(body), 0;
  return 1;
}

// Common frame: hull of the points, at least three of them, into the workspace.
int HullIntoWorkspace(const CPunchMember& body, const Poly& pts) {
  Poly hull;
  if (!OutlineHull(body, pts, hull, 3)) return 0;
  return OutlineToWorkspace(body, hull);
}

}  // namespace

int CPunchMember::CalcuPunch_SingleColumn(double /*control*/) {
  if (m_aColumn.GetSize() == 0) AfxThrowInvalidArgException();
  const CColumn* c = Item<CColumn>(g_pCurModel->m_aColumn, m_aColumn[0]);
  gePolyCurve curve;
  if (c->m_bArc && g_pCurModel->m_nCodeType != 1)
    c->GetPunchOutline(curve, 0.0, 0);
  else
    c->GetRange(curve, 0.0, 0);
  Poly pts;
  OutlineAddCurve(pts, curve);
  return HullIntoWorkspace(*this, pts);
}

int CPunchMember::CalcuPunch_ColumnGroup(double /*control*/) {
  Poly pts;
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) OutlineAddColumn(pts, m_aColumn[i], 1);
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) OutlineAddWall(pts, m_aWall[i]);
  return HullIntoWorkspace(*this, pts);
}

int CPunchMember::CalcuPunch_SingleWall(double /*control*/) {
  if (m_aWall.GetSize() == 0) AfxThrowInvalidArgException();
  Poly pts;
  OutlineAddWall(pts, m_aWall[0]);
  if (pts.n() < 5) {
    punchgeo::MakeCcw(pts);
    return OutlineToWorkspace(*this, pts);
  }
  return HullIntoWorkspace(*this, pts);
}

int CPunchMember::CalcuPunch_ColumnWall(double control) {
  Poly pts;
  const int withPier = std::fabs(control) > 1e-6 ? 1 : 0;
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) OutlineAddColumn(pts, m_aColumn[i], withPier);
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) OutlineAddWall(pts, m_aWall[i]);
  return HullIntoWorkspace(*this, pts);
}

int CPunchMember::CalcuPunch_CombinedWall(double control) { return CalcuPunch_ColumnWall(control); }

int CPunchMember::CalcuPunch_Pile(double /*control*/) {
  if (m_aPile.GetSize() == 0) AfxThrowInvalidArgException();
  gePolyCurve curve;
  Item<CPile>(g_pCurModel->m_aPile, m_aPile[0])->AddOutlineToCurve(curve, 0.0, g_pCurModel->m_nCodeType == 1 ? 1.0 : 0.8);
  Poly pts;
  OutlineAddCurve(pts, curve);
  return HullIntoWorkspace(*this, pts);
}

int CPunchMember::CalcuPunch_Duji(double /*control*/) {
  if (m_aDuji.GetSize() == 0) AfxThrowInvalidArgException();
  Poly pts;
  OutlineAddPolygon(pts, Item<CDuji>(g_pCurModel->m_aDuji, m_aDuji[0])->m_poly);
  return HullIntoWorkspace(*this, pts);
}

int CPunchMember::CalcuPunch_Dais(double /*control*/) {
  if (m_aDais.GetSize() == 0) AfxThrowInvalidArgException();
  Poly pts;
  OutlineAddPolygon(pts, Item<CDais>(g_pCurModel->m_aDais, m_aDais[0])->m_poly);
  return HullIntoWorkspace(*this, pts);
}

int CPunchMember::CalcuPunch_RaftThick(double /*control*/) {
  if (m_aRaft.GetSize() == 0) AfxThrowInvalidArgException();
  Poly pts;
  OutlineAddPolygon(pts, Item<CRaft>(g_pCurModel->m_aRaft, m_aRaft[0])->m_poly);
  Poly hull;
  if (!OutlineHull(*this, pts, hull, 3)) {
    if (pts.n() > punchgeo::kMaxPts) return 0;
    hull = pts;
    punchgeo::MakeCcw(hull);
  }
  return OutlineToWorkspace(*this, hull);
}

int BuildPunchOutline(CPunchMember& body, double control) {
  switch (body.m_nKind) {
    case kPunchColumn: return body.CalcuPunch_SingleColumn(control);
    case kPunchColumnPier: return body.CalcuPunch_ColumnGroup(control);
    case kPunchWall: return body.CalcuPunch_SingleWall(control);
    case kPunchShortLimbGroup: return body.CalcuPunch_ColumnWall(control);
    case kPunchLongLimbGroup: return body.CalcuPunch_CombinedWall(control);
    case kPunchPile: return body.CalcuPunch_Pile(control);
    case kPunchDuji: return body.CalcuPunch_Duji(control);
    case kPunchDais: return body.CalcuPunch_Dais(control);
    case kPunchThickArea: return body.CalcuPunch_RaftThick(control);
    default: return 0;
  }
}
