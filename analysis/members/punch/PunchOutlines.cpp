// Body outlines of the punching bodies, one builder per body kind.
#include "members/punch/PunchCheck.h"
#include "members/punch/PunchGeometry.h"

#include <cmath>
#include <vector>

#include "geometry/Ziv.h"
#include "geometry/gePolyCurve.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/CZivNode.h"
#include "model/ScratchPools.h"
#include "model/CCalPara.h"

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

void OutlineAddColumn(const CBaseModel& model, Poly& pts, int ci, int withPier) {
  gePolyCurve curve;
  Item<CColumn>(model.m_aColumn, ci)->GetRange(model, curve, 0.0, withPier);
  OutlineAddCurve(pts, curve);
}

void OutlineAddWall(const CBaseModel& model, Poly& pts, int wi) {
  gePolyCurve curve;
  Item<CShearWall>(model.m_aShearWall, wi)->GetOutline(model, curve, 0.0, 0.0);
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

int OutlineToWorkspace(const PunchInput& ctx, const CPunchMember& body, const Poly& outline) {
  PunchWorkspace& w = ctx.ws;
  if (!punchgeo::ToBuf(outline, w.nHullCount, w.pHullX, w.pHullY)) return punchgeo::Report(body), 0;
  return 1;
}

// Common frame: hull of the points, at least three of them, into the workspace.
int HullIntoWorkspace(const PunchInput& ctx, const CPunchMember& body, const Poly& pts) {
  Poly hull;
  if (!OutlineHull(body, pts, hull, 3)) return 0;
  return OutlineToWorkspace(ctx, body, hull);
}

// Junction corners at the two end grid nodes of every wall, each node once.
void OutlineAddWallJoints(const CBaseModel& model, Poly& pts, const CIntArray& walls) {
  if (walls.GetSize() == 0 || model.m_aZivNode.GetSize() == 0) return;
  std::vector<char> seen(static_cast<size_t>(model.m_aZivNode.GetSize()), 0);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i) {
    const CShearWall* w = Item<CShearWall>(model.m_aShearWall, walls[i]);
    for (const int node : {w->nbg, w->ned}) {
      if (node < 0 || node >= model.m_aZivNode.GetSize() || model.m_aZivNode[node] == nullptr) continue;
      if (seen[static_cast<size_t>(node)] != 0) continue;
      seen[static_cast<size_t>(node)] = 1;
      gePoint2dArray corners;
      model.m_aZivNode[node]->GetWallJointOutline(model, corners);
      for (int k = 0; k < corners.GetCount(); ++k) pts.add(corners[k].x, corners[k].y);
    }
  }
}

// Columns (pier enlargement as asked), wall outlines, then the wall junctions.
void OutlineAddColumnsAndWalls(const CBaseModel& model, Poly& pts, const CPunchMember& body, int withPier) {
  for (INT_PTR i = 0; i < body.m_aColumn.GetSize(); ++i) OutlineAddColumn(model, pts, body.m_aColumn[i], withPier);
  for (INT_PTR i = 0; i < body.m_aWall.GetSize(); ++i) OutlineAddWall(model, pts, body.m_aWall[i]);
  OutlineAddWallJoints(model, pts, body.m_aWall);
}

// With "Combination walls is calculated as rectange section" on, the outline becomes the members'
// bounding rectangle in the axes of their angle.
void ApplyGroupRectangle(const PunchInput& ctx, const CPunchMember& body) {
  const CCalPara* para = ctx.model.m_pCalPara;
  if (para == nullptr || para->bCombWallAsRect == 0) return;
  const double t = GetAngleOfMembers(ctx.model, body.m_aColumn, body.m_aWall);
  double r[4];
  if (!GetMembersBoundInAxes(ctx.model, body.m_aColumn, body.m_aWall, t, r)) return;
  const double uv[4][2] = {{r[2], r[1]}, {r[0], r[1]}, {r[0], r[3]}, {r[2], r[3]}};
  const double c = std::cos(t), sn = std::sin(t);
  PunchWorkspace& w = ctx.ws;
  for (int k = 0; k < 4; ++k) {
    w.pHullX[k + 1] = uv[k][0] * c - uv[k][1] * sn;
    w.pHullY[k + 1] = uv[k][0] * sn + uv[k][1] * c;
  }
  w.nHullCount = 4;
}

double OutlineCross(double ax, double ay, double bx, double by, double cx, double cy) {
  return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

bool OutlineSamePoint(double ax, double ay, double bx, double by) {
  return std::fabs(ax - bx) <= 1e-6 && std::fabs(ay - by) <= 1e-6;
}

// Whether sides pq and rs cross or overlap; touching at a corner they share does not count.
bool OutlineSidesMeet(const double* p, const double* q, const double* r, const double* s) {
  for (const double* a : {p, q})
    for (const double* b : {r, s})
      if (OutlineSamePoint(a[0], a[1], b[0], b[1])) return false;
  const double eps = 1e-9;
  const double d1 = OutlineCross(p[0], p[1], q[0], q[1], r[0], r[1]);
  const double d2 = OutlineCross(p[0], p[1], q[0], q[1], s[0], s[1]);
  const double d3 = OutlineCross(r[0], r[1], s[0], s[1], p[0], p[1]);
  const double d4 = OutlineCross(r[0], r[1], s[0], s[1], q[0], q[1]);
  auto sign = [eps](double d) { return d > eps ? 1 : (d < -eps ? -1 : 0); };
  if (sign(d1) * sign(d2) < 0 && sign(d3) * sign(d4) < 0) return true;
  auto within = [](const double* a, const double* b, const double* c) {
    return std::min(a[0], b[0]) - 1e-9 <= c[0] && c[0] <= std::max(a[0], b[0]) + 1e-9 &&
           std::min(a[1], b[1]) - 1e-9 <= c[1] && c[1] <= std::max(a[1], b[1]) + 1e-9;
  };
  return (sign(d1) == 0 && within(p, q, r)) || (sign(d2) == 0 && within(p, q, s)) ||
         (sign(d3) == 0 && within(r, s, p)) || (sign(d4) == 0 && within(r, s, q));
}

bool OutlineSelfCrossing4(const Poly& p) {
  const double a[2] = {p.x[1], p.y[1]}, b[2] = {p.x[2], p.y[2]}, c[2] = {p.x[3], p.y[3]}, d[2] = {p.x[4], p.y[4]};
  return OutlineSidesMeet(a, b, c, d) || OutlineSidesMeet(b, c, d, a);
}

// The points in their own order, starting at the bottom vertex (lowest y, then lowest x).
Poly OutlineFromBottom(const Poly& p) {
  int k = 1;
  for (int i = 2; i <= p.n(); ++i)
    if (p.y[i] < p.y[k] - 1e-9 || (std::fabs(p.y[i] - p.y[k]) <= 1e-9 && p.x[i] < p.x[k])) k = i;
  Poly r;
  for (int i = 0; i < p.n(); ++i) r.add(p.x[(k - 1 + i) % p.n() + 1], p.y[(k - 1 + i) % p.n() + 1]);
  return r;
}

}  // namespace

int CPunchMember::CalcuPunch_SingleColumn(const PunchInput& ctx, double /*control*/) {
  if (m_aColumn.GetSize() == 0) AfxThrowInvalidArgException();
  const CColumn* c = Item<CColumn>(ctx.model.m_aColumn, m_aColumn[0]);
  gePolyCurve curve;
  if (c->m_bArc && ctx.model.m_nCodeType != 1)
    c->GetPunchOutline(ctx.model, curve, 0.0, 0);
  else
    c->GetRange(ctx.model, curve, 0.0, 0);
  Poly pts;
  OutlineAddCurve(pts, curve);
  return HullIntoWorkspace(ctx, *this, pts);
}

int CPunchMember::CalcuPunch_ColumnGroup(const PunchInput& ctx, double /*control*/) {
  Poly pts;
  OutlineAddColumnsAndWalls(ctx.model, pts, *this, 1);
  return HullIntoWorkspace(ctx, *this, pts);
}

int CPunchMember::CalcuPunch_SingleWall(const PunchInput& ctx, double /*control*/) {
  if (m_aWall.GetSize() == 0) AfxThrowInvalidArgException();
  Poly pts;
  OutlineAddWall(ctx.model, pts, m_aWall[0]);
  if (pts.n() < 5) {
    punchgeo::MakeCcw(pts);
    return OutlineToWorkspace(ctx, *this, pts);
  }
  return HullIntoWorkspace(ctx, *this, pts);
}

int CPunchMember::CalcuPunch_ColumnWall(const PunchInput& ctx, double control) {
  Poly pts;
  OutlineAddColumnsAndWalls(ctx.model, pts, *this, std::fabs(control) > 1e-6 ? 1 : 0);
  if (!HullIntoWorkspace(ctx, *this, pts)) return 0;
  ApplyGroupRectangle(ctx, *this);
  return 1;
}

// Rings of the columns and bands of the collinear wall chains joined into one outline.
int CPunchMember::CalcuPunch_CombinedWall(const PunchInput& ctx, double control) {
  const CBaseModel& m = ctx.model;
  const int withPier = std::fabs(control) > 1e-6 ? 1 : 0;
  InitPolyUnionPool();
  ResetPolyUnionPool();
  ZivPolyUnionPool& p = g_zivPolyUnionPool;
  const int cap = static_cast<int>(p.ringX.size()) - 1;
  int used = 0;
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) {
    Poly ring;
    OutlineAddColumn(ctx.model, ring, m_aColumn[i], withPier);
    if (ring.n() < 3) continue;
    if (used + ring.n() > cap || p.ringCount + 1 >= static_cast<int>(p.ringSizes.size()))
      return punchgeo::Report(*this), 0;
    p.ringSizes[++p.ringCount] = ring.n();
    for (int k = 1; k <= ring.n(); ++k) ++used, p.ringX[used] = ring.x[k], p.ringY[used] = ring.y[k];
  }
  std::vector<char> taken(static_cast<std::size_t>(m.m_aShearWall.GetSize()), 0);
  auto moveToJoint = [&m](int node, gePoint2d& end) {
    if (node < 0 || node >= m.m_aZivNode.GetSize() || m.m_aZivNode[node] == nullptr) return;
    const CElemOnNode* on = m.m_aZivNode[node]->GetElemOnNode();
    gePoint2d joint;
    if (on != nullptr && on->m_aWall.GetSize() == 2 && m.m_aZivNode[node]->GetWallCornerPoint(m, joint)) end = joint;
  };
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) {
    const CShearWall* w = Item<CShearWall>(m.m_aShearWall, m_aWall[i]);
    if (taken[static_cast<std::size_t>(m_aWall[i])] != 0) continue;
    int nodeS = w->nbg, nodeE = w->ned;
    double thick = 0.0;
    std::vector<int> chain;
    gePoint2d ps, pe;
    w->GetCollinearChain(m, nodeS, nodeE, thick, chain, ps, pe);
    if (chain.size() > 1) {
      for (const int c : chain)
        if (c >= 0 && c < static_cast<int>(taken.size())) taken[static_cast<std::size_t>(c)] = 1;
    } else {
      nodeS = w->nbg, nodeE = w->ned;
      w->GetBgPoint(ps);
      w->GetEdPoint(pe);
    }
    moveToJoint(nodeS, ps);
    moveToJoint(nodeE, pe);
    if (p.bandCount + 1 >= static_cast<int>(p.bandX1.size())) return punchgeo::Report(*this), 0;
    const int b = ++p.bandCount;
    p.bandX1[b] = ps.x, p.bandY1[b] = ps.y, p.bandX2[b] = pe.x, p.bandY2[b] = pe.y;
    p.halfWidth[b] = static_cast<int>(w->GetDefThick(m) / 2.0);
  }
  int count = 0;
  if (!ZivBandUnion(p.ringCount, p.ringSizes.data(), p.ringX.data(), p.ringY.data(), p.bandCount, p.bandX1.data(),
                    p.bandY1.data(), p.bandX2.data(), p.bandY2.data(), p.halfWidth.data(), count, p.outX.data(),
                    p.outY.data()))
    return 0;
  p.outCount = count;
  if (count < 3) return 0;
  // Flat vertices (triangle with the neighbours on the union outline below 0.1 mm²) are dropped.
  Poly outline;
  for (int i = 1; i <= count; ++i) {
    const int a = i == 1 ? count : i - 1, c = i == count ? 1 : i + 1;
    const double area = 0.5 * std::fabs(OutlineCross(p.outX[a], p.outY[a], p.outX[i], p.outY[i], p.outX[c], p.outY[c]));
    if (area >= 0.1) outline.add(p.outX[i], p.outY[i]);
  }
  if (outline.n() < 3) return 0;
  if (!OutlineToWorkspace(ctx, *this, outline)) return 0;
  ApplyGroupRectangle(ctx, *this);
  return 1;
}

int CPunchMember::CalcuPunch_Pile(const PunchInput& ctx, double /*control*/) {
  if (m_aPile.GetSize() == 0) AfxThrowInvalidArgException();
  gePolyCurve curve;
  Item<CPile>(ctx.model.m_aPile, m_aPile[0])->AddOutlineToCurve(ctx.model, curve, 0.0, ctx.model.m_nCodeType == 1 ? 1.0 : 0.8);
  Poly pts;
  OutlineAddCurve(pts, curve);
  return HullIntoWorkspace(ctx, *this, pts);
}

int CPunchMember::CalcuPunch_Duji(const PunchInput& ctx, double /*control*/) {
  if (m_aDuji.GetSize() == 0) AfxThrowInvalidArgException();
  Poly pts;
  OutlineAddPolygon(pts, Item<CDuji>(ctx.model.m_aDuji, m_aDuji[0])->m_poly);
  return HullIntoWorkspace(ctx, *this, pts);
}

int CPunchMember::CalcuPunch_Dais(const PunchInput& ctx, double /*control*/) {
  if (m_aDais.GetSize() == 0) AfxThrowInvalidArgException();
  Poly pts;
  OutlineAddPolygon(pts, Item<CDais>(ctx.model.m_aDais, m_aDais[0])->m_poly);
  return HullIntoWorkspace(ctx, *this, pts);
}

int CPunchMember::CalcuPunch_RaftThick(const PunchInput& ctx, double /*control*/) {
  if (m_aRaft.GetSize() == 0) AfxThrowInvalidArgException();
  Poly pts;
  OutlineAddPolygon(pts, Item<CRaft>(ctx.model.m_aRaft, m_aRaft[0])->m_poly);
  if (pts.n() > punchgeo::kMaxPts) return punchgeo::Report(*this), 0;
  Poly result;
  OutlineHull(*this, pts, result, 3);
  if (pts.n() == 4) {
    if (result.n() != 4 || OutlineSelfCrossing4(pts)) result = OutlineFromBottom(pts);
  } else if (result.n() < 3) {
    result = pts.n() > 0 ? OutlineFromBottom(pts) : pts;
  }
  // Trailing vertices that repeat an earlier one are dropped.
  if (pts.n() < result.n()) {
    while (result.n() > 1) {
      const int last = result.n();
      bool repeat = false;
      for (int i = 1; i < last && !repeat; ++i)
        repeat = OutlineSamePoint(result.x[i], result.y[i], result.x[last], result.y[last]);
      if (!repeat) break;
      result.x.pop_back(), result.y.pop_back();
    }
  }
  return OutlineToWorkspace(ctx, *this, result);
}

int BuildPunchOutline(const PunchInput& ctx, CPunchMember& body, double control) {
  switch (body.m_nKind) {
    case kPunchColumn:
      return body.CalcuPunch_SingleColumn(ctx, control);
    case kPunchColumnPier:
      return body.CalcuPunch_ColumnGroup(ctx, control);
    case kPunchWall:
      return body.CalcuPunch_SingleWall(ctx, control);
    case kPunchShortLimbGroup:
      return body.CalcuPunch_ColumnWall(ctx, control);
    case kPunchLongLimbGroup:
      return body.CalcuPunch_CombinedWall(ctx, control);
    case kPunchPile:
      return body.CalcuPunch_Pile(ctx, control);
    case kPunchDuji:
      return body.CalcuPunch_Duji(ctx, control);
    case kPunchDais:
      return body.CalcuPunch_Dais(ctx, control);
    case kPunchThickArea:
      return body.CalcuPunch_RaftThick(ctx, control);
    default: return 0;
  }
}
