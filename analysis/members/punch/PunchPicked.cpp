// Punching bodies built from a drawn outline (core tubes) and the short walls of picked wall groups.
#include <algorithm>
#include <vector>

#include "geometry/Ziv.h"
#include "geometry/gePolyCurve.h"
#include "model/CPunchMember.h"
#include "members/punch/PunchCheck.h"
#include "members/punch/PunchGeometry.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/CZivNode.h"

// Builds a punching body from a drawn polygon and widens a wall list by walls standing in columns.
// CollectInPolygon picks columns and walls by their reference point m_pt, takes the convex hull of
// the polygon itself as the body outline, puts it in the shared workspace and runs the check
// chosen by m_nCodeType. The hull has to be in the workspace before that check starts.
// AddWallsInsideColumns works apart from this, on lists handed in by its caller.
void CPunchMember::CollectInPolygon(const PunchInput& ctx, gePolygon2d poly, double f) {
  if (poly.GetCount() == 0) return;
  const CBaseModel& m = ctx.model;
  for (INT_PTR i = 0; i < m.m_aColumn.GetSize(); ++i)
    if (m.m_aColumn[i] != nullptr && poly.PtIn(m.m_aColumn[i]->m_pt)) m_aColumn.Add(static_cast<int>(i));
  for (INT_PTR i = 0; i < m.m_aShearWall.GetSize(); ++i)
    if (m.m_aShearWall[i] != nullptr && poly.PtIn(m.m_aShearWall[i]->m_pt)) m_aWall.Add(static_cast<int>(i));
  const int n = poly.GetCount();
  // ZivConvexHull is used with 1-based arrays, so slot 0 stays unused and vertex i goes to i + 1.
  std::vector<double> xs(static_cast<size_t>(n) + 1), ys(static_cast<size_t>(n) + 1), hx(1024), hy(1024);
  for (int i = 0; i < n; ++i) xs[i + 1] = poly[i].x, ys[i + 1] = poly[i].y;
  int count = 0;
  ZivConvexHull(n, xs.data(), ys.data(), count, hx.data(), hy.data());
  // Two hull points or fewer enclose no area, so no check runs, though the picked members stay in
  // the lists.
  if (count <= 2) return;
  if (ctx.ws.pHullX == nullptr) InitPunchWorkspace(ctx.ws);
  punchgeo::Poly hull;
  for (int i = 1; i <= count; ++i) hull.add(hx[i], hy[i]);
  PunchWorkspace& w = ctx.ws;
  if (!punchgeo::ToBuf(hull, w.nHullCount, w.pHullX, w.pHullY)) return punchgeo::Report(*this);
  const int code = m.m_nCodeType;
  if (code == 2)
    CalcuPunch_ACI318(ctx);
  else if (code == 1)
    CalcuPunch_EC2(ctx, f);
  else
    CalcuPunch_GB(ctx);
}

void AddWallsInsideColumns(const CBaseModel& model, CIntArray& walls, const CIntArray& columns) {
  // Hits are gathered apart and added after the scan, so a wall found here does not bring in its
  // own neighbours.
  std::vector<int> found;
  for (INT_PTR c = 0; c < columns.GetSize(); ++c) {
    const CColumn* col = punchgeo::Item<CColumn>(model.m_aColumn, columns[c]);
    gePolyCurve curve;
    col->GetRange(model, curve, 0.0, 0);
    gePolygon2d outline;
    curve.AsPolygon(outline);
    for (INT_PTR k = 0; k < walls.GetSize(); ++k) {
      const CShearWall* wl = punchgeo::Item<CShearWall>(model.m_aShearWall, walls[k]);
      for (int node : {wl->nbg, wl->ned}) {
        if (node < 0 || node >= model.m_aZivNode.GetSize() || model.m_aZivNode[node] == nullptr) continue;
        const CElemOnNode* on = model.m_aZivNode[node]->GetElemOnNode();
        if (on == nullptr) continue;
        for (INT_PTR j = 0; j < on->m_aWall.GetSize(); ++j) {
          const int v = on->m_aWall[j];
          const CShearWall* other = punchgeo::Item<CShearWall>(model.m_aShearWall, v);
          gePoint2d a, b;
          other->GetBgPoint(a);
          other->GetEdPoint(b);
          // Both ends must lie in the column outline; a wall that sticks out is left alone.
          if (outline.PtIn(a) && outline.PtIn(b) && std::find(found.begin(), found.end(), v) == found.end())
            found.push_back(v);
        }
      }
    }
  }
  for (int v : found) {
    bool held = false;
    for (INT_PTR k = 0; k < walls.GetSize() && !held; ++k) held = walls[k] == v;
    if (!held) walls.Add(v);
  }
}
