// Walls on the edge of a waterproof-slab region: the slab reaches the wall from one side only.
#include "fea/EdgeWalls.h"

#include <cfloat>
#include <cmath>

#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CWall.h"
#include "model/CZivPoly.h"

namespace {
constexpr double kHalfPi = 1.57079632679489661923;
}

// Columns come first and walls after them: MarkFsbEdgeWalls looks up wall i at position nc + i.
void FillColumnWallBoxes(const CBaseModel& m, std::vector<MemberBox>& boxes) {
  boxes.clear();
  for (INT_PTR i = 0; i < m.m_aColumn.GetSize(); ++i) {
    const CColumn* c = m.m_aColumn[i];
    const CColumnDef* def = c->GetColumnDef(m);
    const double f = c->m_bArc ? 0.8 : 1.0;
    boxes.push_back({c->m_pt.x, c->m_pt.y, 0, 0, c->m_dAng, f * def->B, f * def->H});
  }
  for (INT_PTR i = 0; i < m.m_aShearWall.GetSize(); ++i) {
    const CShearWall* w = m.m_aShearWall[i];
    // The direction is turned back a quarter so that width, the thickness, lies along the box
    // angle and length runs along the wall.
    boxes.push_back({w->m_pt.x, w->m_pt.y, 0, 0, w->m_line.Direction1() - kHalfPi, w->GetDefThick(m), w->m_line.Length()});
  }
}

// The new extents are those of the upright rectangle around the turned box: 200 by 4000 turned a
// quarter becomes 4000 by 200, and turned 45 degrees about 2970 both ways.
void ProjectColumnWallBoxes(double phi, std::vector<MemberBox>& boxes) {
  const double c = std::cos(phi), s = std::sin(phi);
  for (MemberBox& b : boxes) {
    b.X = b.x * c + b.y * s;
    b.Y = b.y * c - b.x * s;
    const double d = phi - b.angle;
    const double cd = std::fabs(std::cos(d)), sd = std::fabs(std::sin(d));
    const double w = b.width * cd + b.length * sd;
    const double l = b.width * sd + b.length * cd;
    b.width = w;
    b.length = l;
    b.angle = phi;
  }
}

std::vector<int> MarkFsbEdgeWalls(const CBaseModel& model, const CFsbModel* fsb) {
  const CBaseModel* m = &model;
  const int nw = static_cast<int>(m->m_aShearWall.GetSize());
  const int nc = static_cast<int>(m->m_aColumn.GetSize());
  std::vector<int> flags(static_cast<std::size_t>(nw), 0);
  if (nw == 0 || fsb == nullptr) return flags;
  std::vector<MemberBox> members;
  FillColumnWallBoxes(model, members);

  for (INT_PTR r = 0; r < fsb->m_aZivPoly.GetSize(); ++r) {
    const CZivPoly* region = fsb->m_aZivPoly[r];
    if (region == nullptr || region->m_bExclude) continue;
    const gePolygon2d& outline = region->m_poly;
    std::vector<char> inside(nc + nw, 0);
    std::vector<int> walls;
    for (int i = 0; i < nc; ++i) inside[i] = outline.PtIn(m->m_aColumn[i]->m_pt) ? 1 : 0;
    for (int i = 0; i < nw; ++i) {
      const CShearWall* w = m->m_aShearWall[i];
      // Both ends and the reference point must lie inside, so a wall that leaves the region takes
      // no part in it, neither as a candidate nor as a neighbour.
      if (outline.PtIn(w->m_line.Point1()) && outline.PtIn(w->m_line.Point2()) && outline.PtIn(w->m_pt)) {
        inside[nc + i] = 1;
        walls.push_back(i);
      }
    }
    std::vector<MemberBox> edges;
    const int nv = outline.GetCount();
    for (int j = 0; j < nv; ++j) {
      const geLine2d edge(outline[j], outline[(j + 1) % nv]);
      const gePoint2d mid = edge.PointAt(0.5);
      edges.push_back({mid.x, mid.y, 0, 0, edge.Direction1() - kHalfPi, 0.0, edge.Length()});
    }
    for (int v : walls) {
      const CShearWall* wall = m->m_aShearWall[v];
      // In the frame of phi, X runs across the wall and Y along it; a and b are the wall's own X
      // and Y there.
      const double phi = wall->m_line.Direction1() - kHalfPi;
      ProjectColumnWallBoxes(phi, members);
      ProjectColumnWallBoxes(phi, edges);
      const double a = wall->m_pt.x * std::cos(phi) + wall->m_pt.y * std::sin(phi);
      const double b = wall->m_pt.y * std::cos(phi) - wall->m_pt.x * std::sin(phi);
      const double half = wall->m_line.Length() / 2.0;
      // The span is shortened by 1e-6 at each end, so a box that only touches the wall's end does
      // not count as standing beside it.
      const double lo = b - half + 1e-6, hi = b + half - 1e-6;
      auto overlaps = [lo, hi](const MemberBox& e) { return !(e.Y + e.length / 2 < lo || e.Y - e.length / 2 > hi); };
      // Nearest member (E, F) and nearest region edge (G1, H1) on the lower and higher X side;
      // DBL_MAX means none was found.
      double E = DBL_MAX, F = DBL_MAX, G1 = DBL_MAX, H1 = DBL_MAX;
      for (int i = 0; i < nc + nw; ++i) {
        if (!inside[i] || !overlaps(members[i])) continue;
        const double before = a - members[i].X, after = members[i].X - a;
        // Distances run between reference points; the 500 limit also drops the wall itself, which
        // is at distance 0.
        if (before > 500.0) E = std::fmin(E, before);
        if (after > 500.0) F = std::fmin(F, after);
      }
      for (const MemberBox& e : edges) {
        if (!overlaps(e)) continue;
        const double before = a - e.X, after = e.X - a;
        if (before > 1e-6) G1 = std::fmin(G1, before);
        if (after > 1e-6) H1 = std::fmin(H1, after);
      }
      // One side must meet the region's edge before a member and the other a member before the
      // edge. With G1 = 300, no member below, F = 4000 and H1 = 9000 the wall is flagged; with
      // members nearer than the edges on both sides it is not. A flag set in one region stays set.
      if ((E > G1 && F < H1) || (E < G1 && F > H1)) flags[static_cast<std::size_t>(v)] = 1;
    }
  }
  return flags;
}

int CFeaPoint::IsInEdgeWall(const CBaseModel& model, const std::vector<int>& wallFlags) const {
  const CShearWallArray& walls = model.m_aShearWall;
  // The shorter of the two lists bounds the loop, so flags made for fewer walls are never read
  // past their end.
  for (INT_PTR i = 0; i < walls.GetSize() && i < static_cast<INT_PTR>(wallFlags.size()); ++i) {
    if (wallFlags[static_cast<std::size_t>(i)] != 1) continue;
    gePolygon2d outline;
    walls[i]->GetOutlinePolygon(model, outline, 0.0, 0.0);
    if (outline.PtIn(GetCenterPoint2D())) return 1;
  }
  return 0;
}
