// Pile-cap classification, loaded areas and the critical sections of the Chinese-code design
// (JGJ 94-2008 5.9.2-5.9.10), all in cap axes (mm).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

#include "classlib/CException.h"
#include "model/RunContext.h"
#include "geometry/gePolyCurve.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CWall.h"
#include "model/CZivNode.h"

namespace {

// Two crossing points of a line with an outline, ordered along x (or y when x hardly differs).
double LengthInside(const gePolygon2d& poly, const geLine2d& line, bool byX) {
  // The result of -1 stands for "no usable chord": an outline with fewer than three vertices, or a
  // line that misses it or only touches one point. The section formulas clamp it to zero before
  // use.
  if (poly.NumVerts() < 3) return -1.0;
  gePoint2dArray pts;
  poly.IntersectWithLine(line, pts, nullptr, 0);
  if (pts.GetSize() < 2) return -1.0;
  if (pts.GetSize() == 2) return pts[0].DistanceTo(pts[1]);
  // With more than two crossings, as on a concave outline, the outermost pair is taken, so any gap
  // between them counts as part of the chord.
  int ix0 = 0, ix1 = 0, iy0 = 0, iy1 = 0;
  for (int i = 1; i < pts.GetSize(); ++i) {
    if (pts[i].x < pts[ix0].x) ix0 = i;
    if (pts[i].x > pts[ix1].x) ix1 = i;
    if (pts[i].y < pts[iy0].y) iy0 = i;
    if (pts[i].y > pts[iy1].y) iy1 = i;
  }
  // On an upright line the x values are equal apart from rounding, so the x extremes would be
  // arbitrary points; the y extremes are then used instead.
  const bool useX = byX ? std::fabs(pts[ix1].x - pts[ix0].x) > std::fabs(pts[iy1].y - pts[iy0].y)
                        : std::fabs(pts[ix1].x - pts[ix0].x) > 1e-6;
  return useX ? pts[ix0].DistanceTo(pts[ix1]) : pts[iy0].DistanceTo(pts[iy1]);
}

// Corner order is (xmax, ymax), (xmin, ymax), (xmin, ymin), (xmax, ymin), counterclockwise from
// the top right. Other functions here read r[0], r[1] as the maxima and r[4], r[5] as the minima,
// so the order must not change.
void SetRect(double r[8], double xmin, double xmax, double ymin, double ymax) {
  const double v[8] = {xmax, ymax, xmin, ymax, xmin, ymin, xmax, ymin};
  std::copy(v, v + 8, r);
}

// Tests the two end points only, with the coarser tolerance; a wall with one end beyond the
// outline counts as outside.
bool WallInside(const CDais& d, const CShearWall& w) {
  gePoint2d a, b;
  w.GetBgPoint(a);
  w.GetEdPoint(b);
  return d.IsPointInOutline(a.x, a.y, xTol::kTolApprox) != 0 && d.IsPointInOutline(b.x, b.y, xTol::kTolApprox) != 0;
}

}  // namespace

// Distance from the concrete face to the bar centroid: the cover set for caps plus 10 mm, or 50 +
// 10 = 60 mm when the model has no calculation parameters.
double DaisBarCentroid(const CBaseModel& model) {
  const CCalPara* p = model.m_pCalPara;
  return (p != nullptr ? p->nBHC[CCalPara::kDAIS] : 50) + 10.0;
}

// The sign tells the side of the directed line. The shear span code reads a negative value as
// lying to the right, so reversing a line's direction changes its result.
double DaisSignedDist(const geLine2d& line, double x, double y) {
  double d = 0, t = 0;
  line.GetPerpFoot(gePoint2d(x, y), d, t);
  return d;
}

// Faces 0 to 3 are x = xmax, y = ymax, x = xmin and y = ymin. Each runs counterclockwise, so the
// loaded area is on its left and a pile beyond the face is on its right.
geLine2d DaisRectFace(const double r[8], int k) {
  static const int from[4] = {3, 0, 1, 2}, to[4] = {0, 1, 2, 3};
  return geLine2d(gePoint2d(r[2 * from[k]], r[2 * from[k] + 1]), gePoint2d(r[2 * to[k]], r[2 * to[k] + 1]));
}

// ---- definition ----

void CDaisDef::ChangeCirceToPoly12() {
  // Does nothing once the first step has vertices, so a repeated call cannot append a second ring
  // of points.
  if (ns != 0 || m_aStep[0].NumVerts() > 0) return;
  for (int s = 0; s < 2; ++s) {
    const double r = (s == 0 ? m_dD : m_dD2) / 2;  // "D" is a diameter, as the volume and the drawing take it
    if (s == 1 && nstep != 2) break;
    for (int i = 0; i < 12; ++i) {
      // The vertices lie on the circle itself, so the polygon is slightly smaller than the circle.
      // For a diameter of 1000 the first two are (500, 0) and (433, 250), and the flats are about
      // 483 from the centre.
      const double t = i * std::numbers::pi / 6;
      m_aStep[s].Add(gePoint2d(r * std::cos(t), r * std::sin(t)));
    }
  }
}

double CDaisDef::CalcuL_InPoly1(const geLine2d& line) const { return LengthInside(m_aStep[0], line, true); }
double CDaisDef::CalcuL_InPoly2(const geLine2d& line) const { return LengthInside(m_aStep[1], line, false); }

void CDaisDef::CalcuSecMPara(const CBaseModel& model, const geLine2d& line, int nSteps, double& A, double& b,
                             double& h0) const {
  // The outputs stay zero for a step count other than 1 or 2, so a caller can see a zero h0 and
  // must not divide by it.
  A = b = h0 = 0;
  if (nSteps != 1 && nSteps != 2) return;
  const double c = DaisBarCentroid(model);
  const double l1 = std::max(0.0, CalcuL_InPoly1(line));
  if (nSteps == 1) {
    A = m_nHeight1 * l1;
    h0 = m_nHeight1 - c;
  } else {
    const double l2 = std::max(0.0, CalcuL_InPoly2(line));
    // A conical upper step adds a trapezoid between the two chords, a prismatic one a rectangle of
    // its own chord. With heights 600 and 400 and chords 3000 and 1500, A is 2,700,000 for the
    // cone and 2,400,000 for the prism.
    A = m_nHeight1 * l1 + (nSteps == nstep && Step2IsConical() ? (l1 + l2) * m_nHeight2 / 2 : m_nHeight2 * l2);
    h0 = m_nHeight1 + m_nHeight2 - c;
  }
  // Equivalent width: the area above the bar centroid spread over h0. For the prismatic example
  // with c = 60, (2,400,000 - 180,000) / 940 gives about 2362. With a single step this reduces to
  // the chord l1.
  b = h0 > 0 ? (A - c * l1) / h0 : 0.0;
}

void CDaisDef::CalcuSecQPara(const CBaseModel& model, const geLine2d& line, int nSteps, double& A, double& b,
                             double& h0) const {
  // Differs from the bending version in that A leaves out the strip below the bar centroid. The
  // width b and h0 come out the same, so only A must not be swapped between the two.
  A = b = h0 = 0;
  if (nSteps != 1 && nSteps != 2) return;
  const double c = DaisBarCentroid(model);
  const double l1 = std::max(0.0, CalcuL_InPoly1(line));
  if (nSteps == 1) {
    A = (m_nHeight1 - c) * l1;
    h0 = m_nHeight1 - c;
  } else {
    const double l2 = std::max(0.0, CalcuL_InPoly2(line));
    // The cover is taken off the lower step alone, since the bars lie at its bottom. Heights 600
    // and 400, chords 3000 and 1500 and c = 60 give 540 * 3000 + 400 * 1500 = 2,220,000 for a
    // prismatic step.
    A = (m_nHeight1 - c) * l1 + (nSteps == nstep && Step2IsConical() ? (l1 + l2) * m_nHeight2 / 2 : m_nHeight2 * l2);
    h0 = m_nHeight1 + m_nHeight2 - c;
  }
  b = h0 > 0 ? A / h0 : 0.0;
}

int CDaisDef::IsRect() const {
  // Works on a copy, so purging does not alter the stored outline. Only the first step is judged;
  // a second step is checked separately where it matters.
  gePolygon2d p = m_aStep[0];
  p.Purge(xTol::kTolApprox);
  return p.NumVerts() == 4 && p.IsRect(xTol::kTolApprox) ? 1 : 0;
}

// ---- cap queries ----

CDaisResult* CDais::GetCombResult(int comb) const {
  return comb >= 0 && comb < m_aCombResult.GetSize() ? m_aCombResult[comb] : nullptr;
}

// Moves the origin to m_pt, then turns by -m_dAng. For a cap at (1000, 2000) turned by 90 degrees,
// the plan point (1000, 2500) becomes (500, 0).
void CDais::ToLocal(double X, double Y, double& x, double& y) const {
  const double dx = X - m_pt.x, dy = Y - m_pt.y, c = std::cos(m_dAng), s = std::sin(m_dAng);
  x = dx * c + dy * s;
  y = dy * c - dx * s;
}

gePoint2d CDais::GetDefOriginLocal(const CBaseModel& model) const {
  // Without a valid node the definition origin is taken to coincide with the cap origin.
  if (m_nZivNode < 0 || m_nZivNode >= model.m_aZivNode.GetSize() || model.m_aZivNode[m_nZivNode] == nullptr)
    return gePoint2d(0, 0);
  const gePoint3d at = model.m_aZivNode[m_nZivNode]->GetPos();
  double x = 0, y = 0;
  // The eccentricities are added in plan axes before the turn, so they are not measured along the
  // cap's own axes.
  ToLocal(at.x + m_dEx, at.y + m_dEy, x, y);
  return gePoint2d(x, y);
}

void CDais::CollectPiles(const CBaseModel& model) {
  // A filled list is kept as it is and not refreshed; it has to be emptied first if piles are
  // reassigned. Null piles are skipped, so the indices gathered here can be dereferenced while the
  // model is unchanged.
  if (m_aPile.GetSize() > 0) return;
  for (INT_PTR i = 0; i < model.m_aPile.GetSize(); ++i)
    if (model.m_aPile[i] != nullptr && model.m_aPile[i]->m_nDais == m_nIndex) m_aPile.Add(static_cast<int>(i));
}

int CDais::HasWallOutside(const CBaseModel& model) const {
  // The walls assigned to the cap come first; one with an end outside the outline settles the
  // answer.
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) {
    const CShearWall* w = model.m_aShearWall.GetAt(m_aWall[i]);
    if (w != nullptr && !WallInside(*this, *w)) return 1;
  }
  // Walls that merely share a node with the cap or one of its columns count too. Several columns
  // can stand on one node, so the nodes are gathered without duplicates.
  std::vector<int> nodes;
  auto addNode = [&](int n) {
    if (std::find(nodes.begin(), nodes.end(), n) == nodes.end()) nodes.push_back(n);
  };
  addNode(m_nZivNode);
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) {
    const CColumn* c = model.m_aColumn.GetAt(m_aColumn[i]);
    if (c != nullptr) addNode(c->m_nZivNode);
  }
  for (int n : nodes) {
    if (n < 0 || n >= model.m_aZivNode.GetSize() || model.m_aZivNode[n] == nullptr) break;
    const CElemOnNode* on = model.m_aZivNode[n]->GetElemOnNode();
    if (on == nullptr) continue;
    for (INT_PTR k = 0; k < on->m_aWall.GetSize(); ++k) {
      const CShearWall* w = model.m_aShearWall.GetAt(on->m_aWall[k]);
      if (w != nullptr && !WallInside(*this, *w)) return 1;
    }
  }
  return 0;
}

int CDais::IsFeaDesign(const CBaseModel& model) const {
  if (IsFea(model) == 0) return 0;
  if (m_aColumn.GetSize() == 1 && m_aWall.GetSize() == 0) {
    // For a single column, a wall running out of the cap decides before the column's shape or
    // angle is looked at.
    if (HasWallOutside(model) != 0) return 1;
    const CColumn* c = model.m_aColumn.GetAt(m_aColumn[0]);
    if (c == nullptr || c->m_bArc != 0) return 0;
    const double d = std::fabs(c->m_dAng - m_dAng);
    if (d < 0.001) return 0;
    // The angle between column and cap is counted in quarter turns, and only the fraction matters.
    // A difference of 0.5 rad gives q = 0.318 and returns 1, while an exact quarter turn gives q =
    // 1 and returns 0.
    const double q = d / (std::numbers::pi / 2);
    return q - std::floor(q) > 0.001 ? 1 : 0;
  }
  const CCalPara* p = model.m_pCalPara;
  // The geometric tests below apply only when columns and walls are treated as rigid; otherwise
  // the cap's own flag decides.
  if (p == nullptr || p->IsColumnWallRigid() == 0) return m_bFea;
  // A single straight wall in line with the cap axes, or square to them, still allows the rigid
  // design. An arc wall, a skew wall or a larger group of members returns 1.
  if (m_aWall.GetSize() == 1 && m_aColumn.GetSize() == 0) {
    const CShearWall* w = model.m_aShearWall.GetAt(m_aWall[0]);
    if (w->m_bArc != 0) return 1;
    gePoint2d a, b;
    w->GetBgPoint(a);
    w->GetEdPoint(b);
    const double d = std::fabs(geLine2d(a, b).Direction1() - m_dAng);
    if (d < 0.001) return 0;
    const double q = d / (std::numbers::pi / 2);
    return q - std::floor(q) < 0.001 ? 0 : 1;
  }
  return 1;
}

namespace {

// Bounding box in cap axes of the columns and of the given walls.
void MemberBox(const CBaseModel& model, const CDais& d, const std::vector<int>& walls, double rect[8]) {
  // The limits start inverted so that the first point sets all four. If they are still inverted at
  // the end, no member contributed.
  double lo[2] = {DBL_MAX, DBL_MAX}, hi[2] = {-DBL_MAX, -DBL_MAX};
  auto add = [&](double X, double Y) {
    double x, y;
    d.ToLocal(X, Y, x, y);
    lo[0] = std::min(lo[0], x);
    lo[1] = std::min(lo[1], y);
    hi[0] = std::max(hi[0], x);
    hi[1] = std::max(hi[1], y);
  };
  for (INT_PTR i = 0; i < d.m_aColumn.GetSize(); ++i) {
    const CColumn* c = model.m_aColumn.GetAt(d.m_aColumn[i]);
    const CColumnDef* cd = c->GetColumnDef(model);
    if (c->m_bArc != 0 && cd != nullptr) {
      double x, y;
      d.ToLocal(c->m_ptCenter.x, c->m_ptCenter.y, x, y);
      // A round column enters as a square of side 0.8 B, for example 800 for B = 1000. The square
      // is set along the cap axes, since a circle has no direction of its own.
      const double h = 0.4 * cd->B;
      lo[0] = std::min(lo[0], x - h);
      lo[1] = std::min(lo[1], y - h);
      hi[0] = std::max(hi[0], x + h);
      hi[1] = std::max(hi[1], y + h);
      continue;
    }
    gePolyCurve outline;
    c->GetRange(model, outline, 0.0, 1);
    // Vertices are turned into cap axes before the limits are taken, so a skew column or wall
    // contributes its bounding box there and not its true outline.
    for (int k = 0; k < outline.NumVerts(); ++k) add(outline.PointAt(k).x, outline.PointAt(k).y);
  }
  for (int w : walls) {
    gePolyCurve outline;
    model.m_aShearWall.GetAt(w)->GetOutline(model, outline, 0.0, 0.0);
    for (int k = 0; k < outline.NumVerts(); ++k) add(outline.PointAt(k).x, outline.PointAt(k).y);
  }
  // With no members a 100 mm square around the cap origin stands in, which keeps the face lines
  // from collapsing to a point.
  if (lo[0] > hi[0])
    SetRect(rect, -50, 50, -50, 50);
  else
    SetRect(rect, lo[0], hi[0], lo[1], hi[1]);
}

std::vector<int> InnerWalls(const CBaseModel& model, const CDais& d) {
  std::vector<int> walls;
  for (INT_PTR i = 0; i < d.m_aWall.GetSize(); ++i) {
    const CShearWall* w = model.m_aShearWall.GetAt(d.m_aWall[i]);
    if (WallInside(d, *w)) walls.push_back(d.m_aWall[i]);
  }
  return walls;
}

}  // namespace

// Takes only walls with both ends inside the cap, so the rectangle is not stretched by walls that
// run beyond it.
void CDais::GetColumnHullRect(const CBaseModel& model, double rect[8]) const {
  MemberBox(model, *this, InnerWalls(model, *this), rect);
}

void CDais::GetLoadedAreaRect(const CBaseModel& model, double rect[8]) const {
  // Starts from the inner walls and adds the walls on nodes within the outline, including those
  // that leave the cap. The rectangle can therefore reach past the cap edge, and the two-pile
  // plate faces are clamped for that reason.
  std::vector<int> walls = InnerWalls(model, *this);
  for (INT_PTR n = 0; n < model.m_aZivNode.GetSize(); ++n) {
    const CZivNode* node = model.m_aZivNode[n];
    if (node == nullptr || node->GetElemOnNode() == nullptr) continue;
    const gePoint3d p = node->GetPos();
    if (IsPointInOutline(p.x, p.y, xTol::kTolDefault) == 0) continue;
    const CIntArray& list = node->GetElemOnNode()->m_aWall;
    for (INT_PTR k = 0; k < list.GetSize(); ++k)
      if (std::find(walls.begin(), walls.end(), list[k]) == walls.end()) walls.push_back(list[k]);
  }
  MemberBox(model, *this, walls, rect);
}

// Clear distance between the piles, using their equivalent widths: centres 2400 apart with widths
// of 400 give 2000. The value -1 means that the cap does not have exactly two piles.
double CDais::CalcuTwoPileDaisLn(const CBaseModel& model) const {
  if (m_aPile.GetSize() != 2) return -1.0;
  const CPile* a = model.m_aPile.GetAt(m_aPile[0]);
  const CPile* b = model.m_aPile.GetAt(m_aPile[1]);
  return a->m_pt.DistanceTo(b->m_pt) - (a->GetEqualB(model) + b->GetEqualB(model)) / 2;
}

int CDais::GetPileLayoutCode(const CBaseModel& model) const {
  const INT_PTR n = m_aPile.GetSize();
  // The two-pile answer reads m_nCalcuType, so that must be set beforehand. GetCalcuType asks for
  // this code only with three piles, where the type is not read, so the two do not depend on each
  // other in a circle.
  if (n == 2) return m_nCalcuType == 3 || m_nCalcuType == 4 ? 4 : 1;
  if (n != 3 || m_pDef == nullptr || m_pDef->IsIsoscelesHexagon() == 0) return 1;
  const int s = GetMemberParallelEdge(model);
  if (s < 0 || s > 5) return 1;
  geLine2d l[3][2];
  gePoint2d p;
  double angle = 0;
  GetTriCornerA(l[0][0], l[0][1], p, angle, s);
  GetTriCornerB(l[1][0], l[1][1], p, angle, s);
  GetTriCornerC(l[2][0], l[2][1], p, angle, s);
  // Code 2 needs equal side lengths at both corner A and corner B, within the size tolerance. This
  // is tested before code 3, which looks at corner C alone.
  if (std::fabs(l[0][0].Length() - l[0][1].Length()) < kDaisTriEqualSize &&
      std::fabs(l[1][0].Length() - l[1][1].Length()) < kDaisTriEqualSize)
    return 2;
  if (l[2][0].Length() - l[2][1].Length() < kDaisTriEqualSize) return 3;
  return 1;
}

int CDais::GetCalcuType(const CBaseModel& model) const {
  const INT_PTR n = m_aPile.GetSize();
  if (n == 0) return 0;
  const int fea = IsFea(model) != 0 ? 1 : 0;
  if (n == 1) return fea ? 2 : 1;
  const int wall = fea ? HasWallOutside(model) : 0;
  if (n == 2) {
    if (!fea) return 3;
    // For two piles with a wall running out, the type depends on whether the cap has a polygon
    // index: 5 with one, 6 without.
    if (wall) return m_nZivPoly != -1 ? 5 : 6;
    return 4;
  }
  if (n == 3) {
    const int t = GetPileLayoutCode(model);
    // Each shape owns three consecutive types: the base for the rigid cap, +1 for finite elements,
    // +2 for finite elements with a wall running out.
    const int base = t == 2 ? 7 : t == 3 ? 10 : 13;
    return base + (fea ? (wall ? 2 : 1) : 0);
  }
  const int rect = m_pDef != nullptr && m_pDef->IsRect() != 0 ? 1 : 0;
  // Four or more piles follow the same pattern. A rectangular cap analysed by finite elements
  // without an outside wall gets 16 + 1 = 17. MakeBendSects branches on these numbers, so both
  // must change together.
  return (rect ? 16 : 19) + (fea ? (wall ? 2 : 1) : 0);
}

// ---- section builders ----

int CDais::MakePileBuffer(const CBaseModel& model, DaisPileRec* piles, int& n, int capacity) const {
  n = 0;
  // Too many piles means no records at all, with n = 0 and a return of 0, rather than a truncated
  // list that would leave piles out of the design.
  if (m_aPile.GetSize() > capacity) return 0;
  for (INT_PTR i = 0; i < m_aPile.GetSize(); ++i) {
    const CPile* p = model.m_aPile.GetAt(m_aPile[i]);
    DaisPileRec& r = piles[n++];
    r = DaisPileRec();
    r.pile = m_aPile[i];
    r.x = p->m_pt.x;
    r.y = p->m_pt.y;
    // Both positions are kept: x, y in plan and lx, ly in cap axes. The section and punching code
    // below works with lx, ly.
    ToLocal(r.x, r.y, r.lx, r.ly);
    r.width = p->GetEqualB(model);
    r.stiff = p->m_bFea == 0 ? 100000.0 : p->GetKnC(model);
  }
  return 1;
}

void CDais::MakeBendSects(const RunContext& run, DaisBendSect* sects, int& n, int capacity) const {
  const CDaisDef* def = m_pDef;
  if (def == nullptr) return;
  const int t = m_nCalcuType;
  const double c = DaisBarCentroid(run.model);
  // Sections are appended from the incoming n, which is not reset here, and filling stops quietly
  // when the buffer is full.
  auto room = [&] { return n < capacity; };
  // These types get sections across the whole cap: one at each face of the column hull, then one
  // at each edge of a prismatic upper step.
  if (t == 1 || t == 13 || t == 16 || t == 19) {
    double r[8];
    GetColumnHullRect(run.model, r);
    const double xmax = r[0], ymax = r[1], xmin = r[4], ymin = r[5];
    const geLine2d lines[4] = {geLine2d({xmax, ymin}, {xmax, ymax}), geLine2d({xmax, ymax}, {xmin, ymax}),
                               geLine2d({xmin, ymax}, {xmin, ymin}), geLine2d({xmin, ymin}, {xmax, ymin})};
    for (const geLine2d& l : lines) {
      if (!room()) return;
      DaisBendSect& s = sects[n++];
      s = DaisBendSect();
      s.kind = 0;
      s.line = l;
      s.chord = def->CalcuL_InPoly1(l);
      double A;
      // At a column face the section has the full depth, so both steps go into its width and h0.
      def->CalcuSecMPara(run.model, l, def->nstep, A, s.width, s.h0);
    }
    // At the edge of the upper step only the lower step carries bending, so h0 uses the first
    // height alone. A conical step has no such sudden change of depth and gets no section.
    if (def->nstep == 2 && def->Step2IsConical() == 0) {
      const gePolygon2d& p2 = def->m_aStep[1];
      const int nv = p2.NumVerts();
      int first = 0;
      // Begins with the edge that points along +y, so that on a counterclockwise rectangle the
      // steps follow the same order as the column faces, xmax first. If there is no such edge,
      // numbering starts at edge 0.
      for (int k = 0; k < nv; ++k)
        if (std::fabs(p2.EdgeAt(k).Direction1() - std::numbers::pi / 2) < 1e-6) {
          first = k;
          break;
        }
      for (int j = 0; j < nv; ++j) {
        if (!room()) return;
        const geLine2d e = p2.EdgeAt((first + j) % nv);
        DaisBendSect& s = sects[n++];
        s = DaisBendSect();
        s.kind = 1;
        s.line = e;
        s.chord = def->CalcuL_InPoly1(e);
        s.width = s.chord;
        s.h0 = def->m_nHeight1 - c;
      }
    }
    return;
  }
  // Plate results are designed per metre width, so the sections take a 1000 mm strip and the
  // governing plate of each face instead of a chord through the cap.
  if (t == 2 || t == 5 || t == 6 || t == 14 || t == 15 || t == 17 || t == 18 || t == 20 || t == 21) {
    // Face codes 0 to 3 (x bottom, y bottom, x top, y top) with the plate face that picks their plate.
    static const int plateFace[4] = {1, 3, 0, 2};
    const geLine2d ly({0, -1000}, {0, 1000}), lx({1000, 0}, {-1000, 0});
    for (int k = 0; k < 4; ++k) {
      if (!room()) return;
      DaisBendSect& s = sects[n++];
      s = DaisBendSect();
      s.kind = 2;
      s.side = k;
      s.line = k % 2 == 0 ? ly : lx;
      s.plate = GetMaxReinforcePlate(run.model, run.combs, plateFace[k]);
      s.chord = s.width = 1000;
      s.h0 = def->m_nHeight1 + (def->nstep >= 2 ? def->m_nHeight2 : 0) - c;
    }
  }
}

void CDais::MakePunchBodies(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisPunchBody* bodies,
                            int& n) const {
  const CDaisDef* def = m_pDef;
  if (def == nullptr) return;
  for (int i = 0; i < 2; ++i) bodies[i] = DaisPunchBody();
  // The punching cone is built from rectangles, so a stepped cap with another outline gets no body
  // here.
  if (def->nstep >= 1 && def->IsRect() == 0) return;
  const CCalPara* para = model.m_pCalPara;
  const double f = para != nullptr ? para->dCtrlLambda : 0.25;
  const double cover = DaisBarCentroid(model);
  const geRect2d box = def->m_aStep[0].RectBound();
  int count = 0;

  // Piles within the cone and the spans to the others; the column body keeps the largest span, the
  // step body the smallest.
  auto build = [&](DaisPunchBody& b, double xmin, double xmax, double ymin, double ymax, double h0, bool largest) {
    // The smallest span that counts, as a share of h0: with the default factor 0.25 and h0 = 940
    // it is 235.
    const double c = f * h0;
    b.bc = xmax - xmin;
    b.hc = ymax - ymin;
    b.h0 = h0;
    for (int i = 0; i < std::ssize(piles); ++i) {
      const DaisPileRec& p = piles[i];
      const double w = p.width;
      // Zero when the pile centre is within the range, otherwise the distance from the nearer pile
      // side to the face. For a range of -250 to 250, a pile at 600 with width 400 gives min(1050,
      // 150) = 150.
      auto gap = [&](double v, double lo, double hi) {
        if (v >= lo - 1e-6 && v <= hi + 1e-6) return 0.0;
        return std::min(std::fabs(v + w / 2 - lo), std::fabs(v - w / 2 - hi));
      };
      // A pile closer than the smallest span in both directions lies inside the cone, and is
      // recorded as inner. The list holds ten at most.
      const bool inRect = p.lx >= xmin && p.lx <= xmax && p.ly >= ymin && p.ly <= ymax;
      if ((inRect || (gap(p.lx, xmin, xmax) < c + 1e-6 && gap(p.ly, ymin, ymax) < c + 1e-6)) && b.nInner < 10)
        b.inner[b.nInner++] = p.pile;
    }
    auto span = [&](bool alongX, double lo, double hi) {
      // Only gaps from c to h0 are considered, and h0 is the fallback when none fits. With h0 =
      // 940, c = 235 and gaps of 150, 400 and 700, the column body takes 700 and the step body
      // 400.
      double best = largest ? -1.0 : h0;
      bool found = false;
      for (int i = 0; i < std::ssize(piles); ++i) {
        const double v = alongX ? piles[i].lx : piles[i].ly, w = piles[i].width;
        double g = -1.0;
        if (v + w / 2 < lo + 1e-6) g = lo - (v + w / 2);
        else if (v - w / 2 > hi - 1e-6) g = (v - w / 2) - hi;
        if (g < 0) continue;
        if (largest) {
          if (g >= c - 1e-6 && g <= h0 + 1e-6 && g < h0 && g > best) {
            best = g;
            found = true;
          }
        } else if (g >= c - 1e-6 && g <= h0 + 1e-6) {
          best = std::min(best, g);
          found = true;
        }
      }
      return largest ? (found ? best : h0) : best;
    };
    b.a0x = span(true, xmin, xmax);
    b.a0y = span(false, ymin, ymax);
    // A body counts only if the foot of its cone stays clear of the cap's bounding box on all four
    // sides; otherwise the cone would run out through the edge.
    return xmin - b.a0x >= box.left + 1e-6 && xmax + b.a0x <= box.right - 1e-6 && ymin - b.a0y >= box.bottom + 1e-6 &&
           ymax + b.a0y <= box.top - 1e-6;
  };

  double r[8];
  GetLoadedAreaRect(model, r);
  const double h0 = def->m_nHeight1 + (def->nstep >= 2 ? def->m_nHeight2 : 0) - cover;
  DaisPunchBody col;
  if (build(col, r[4], r[0], r[5], r[1], h0, true)) {
    if (m_aColumn.GetSize() == 1 && m_aWall.GetSize() == 0) {
      col.col[0] = m_aColumn[0];
      col.nCol = 1;
    } else {
      // A list of more than ten members is left out whole, with its count at zero, because a
      // partial list would name the wrong load.
      if (m_aColumn.GetSize() < 11) {
        col.nCol = static_cast<int>(m_aColumn.GetSize());
        for (int i = 0; i < col.nCol; ++i) col.col[i] = m_aColumn[i];
      }
      if (m_aWall.GetSize() < 11) {
        col.nWall = static_cast<int>(m_aWall.GetSize());
        for (int i = 0; i < col.nWall; ++i) col.wall[i] = m_aWall[i];
      }
    }
    bodies[count++] = col;
  }
  if (def->nstep == 2 && def->Step2IsConical() == 0) {
    gePolygon2d p2 = def->m_aStep[1];
    p2.Purge();
    if (p2.NumVerts() != 4 || !p2.IsRect(xTol::kTolApprox)) return;
    const geRect2d b2 = p2.RectBound();
    DaisPunchBody step;
    // The step body punches through the lower step only, so its h0 excludes the second height.
    if (build(step, b2.left, b2.right, b2.bottom, b2.top, def->m_nHeight1 - cover, false)) {
      // The value -9999 marks the upper step as the loading body; it is not a column index and
      // must not be used to look one up.
      step.col[0] = -9999;
      step.nCol = 1;
      bodies[count++] = step;
    }
  }
  n = count;
}

namespace {

// Common data of the two-pile sections of an edition (0 Chinese codes, 1 EC2, 2 ACI): the pile line,
// the span (clear distance, EC2 the centre distance), the bar centroid and the deep-member depth rule.
struct DaisTwoPileFrame {
  // The pile line runs from the first pile record to the second, in cap axes. The widths w1 and w2
  // follow the same order, which the shear span relies on.
  geLine2d axis;
  double span = 0, as = 0, w1 = 0, w2 = 0, h = 0;
  bool deep = false;
};

bool DaisTwoPileFrameOf(const CBaseModel& model, const CDais& cap, std::span<const DaisPileRec> piles, int edition,
                        DaisTwoPileFrame& f) {
  const CDaisDef* def = cap.m_pDef;
  // Too little data simply yields no sections, whereas a listed pile that is missing or has no
  // definition is an error and throws.
  if (def == nullptr || std::ssize(piles) < 2 || cap.m_aPile.GetSize() < 2) return false;
  const CPile* p1 = model.m_aPile.GetAt(piles[0].pile);
  const CPile* p2 = model.m_aPile.GetAt(piles[1].pile);
  if (p1 == nullptr || p2 == nullptr || p1->GetDefPtr(model) == nullptr || p2->GetDefPtr(model) == nullptr)
    AfxThrowInvalidArgException();
  f.axis = geLine2d({piles[0].lx, piles[0].ly}, {piles[1].lx, piles[1].ly});
  f.w1 = p1->GetEqualB(model);
  f.w2 = p2->GetEqualB(model);
  const double centres = f.axis.Length();
  f.span = edition == 1 ? centres : centres - (f.w1 + f.w2) / 2;
  f.as = DaisBarCentroid(model);
  f.h = def->m_nHeight1 + (def->nstep >= 2 ? def->m_nHeight2 : 0);
  if (edition == 0 && f.h > 0) {
    // Compares 1.15 times the clear span with the depth. A clear span of 2000 and h = 1200 give
    // 1.917, a deep member; h = 1000 gives 2.3, which is not. Settings other than 0 and 1 switch
    // the rule off, and the other editions do not reach it.
    const double ratio = 1.15 * cap.CalcuTwoPileDaisLn(model) / f.h;
    const CCalPara* para = model.m_pCalPara;
    const int setting = para != nullptr ? para->iTwoPileDaisMethod : 1;
    const int method = ratio > 4.999 ? 0 : setting == 0 ? 1 : setting == 1 ? 2 : 0;
    f.deep = (method == 1 || method == 2) && ratio < 2.000001;
  }
  return true;
}

// Record of a section line; the depth rule of a deep member applied.
DaisTwoPileSect DaisTwoPileRecord(const CBaseModel& model, const CDaisDef& def, const DaisTwoPileFrame& f,
                                  const geLine2d& line, int kind, int side) {
  DaisTwoPileSect s;
  s.kind = kind;
  s.side = side;
  s.line = line;
  double A = 0;
  def.CalcuSecMPara(model, line, def.nstep, A, s.width, s.h0);
  s.as = f.as;
  s.ln = f.span;
  // A deep member has its steel spread over more of the depth, so h0 drops to 0.9 h: for h = 1200,
  // as = 120 and h0 = 1080. The width keeps the value found with the ordinary h0.
  if (f.deep) {
    s.as = 0.1 * f.h;
    s.h0 = 0.9 * f.h;
  }
  return s;
}

// Distance from a face to the near side of the first pile beyond it (right of the directed face).
double DaisTwoPileShearSpan(const geLine2d& face, const DaisPileRec* piles, const DaisTwoPileFrame& f) {
  // Relies on the faces running counterclockwise. For the face x = 250, a pile at x = 1200 with
  // width 400 has distance -950, so the span is 950 - 200 = 750. With no pile beyond the face the
  // result is 0 and the caller drops it.
  const double t1 = DaisSignedDist(face, piles[0].lx, piles[0].ly);
  const double t2 = DaisSignedDist(face, piles[1].lx, piles[1].ly);
  if (t1 < 0) return std::fabs(t1) - f.w1 / 2;
  if (t2 < 0) return std::fabs(t2) - f.w2 / 2;
  return 0.0;
}

// Faces of the loaded area across the pile line: x faces first (y faces only when they gave none) for a
// rigid cap; all four, cut to the cap's extent, for a cap analysed by plates.
void DaisTwoPileFaces(const CBaseModel& model, const CDais& cap, std::span<const DaisPileRec> piles,
                      DaisTwoPileSect* sects, int& n, int capacity, int edition, bool fea) {
  DaisTwoPileFrame f;
  if (!DaisTwoPileFrameOf(model, cap, piles, edition, f)) return;
  double r[8];
  if (fea) {
    // Walls may carry the loaded area beyond the cap, so its corners are cut back to the cap's
    // extent, which is first found in cap axes from the plan outline.
    cap.GetLoadedAreaRect(model, r);
    double lo[2] = {DBL_MAX, DBL_MAX}, hi[2] = {-DBL_MAX, -DBL_MAX};
    for (int k = 0; k < cap.m_poly.NumVerts(); ++k) {
      double x = 0, y = 0;
      cap.ToLocal(cap.m_poly[k].x, cap.m_poly[k].y, x, y);
      lo[0] = std::min(lo[0], x), hi[0] = std::max(hi[0], x);
      lo[1] = std::min(lo[1], y), hi[1] = std::max(hi[1], y);
    }
    // The lo <= hi test skips the cut for an empty outline, since std::clamp is undefined when its
    // limits are inverted.
    for (int k = 0; k < 4 && lo[0] <= hi[0]; ++k) {
      r[2 * k] = std::clamp(r[2 * k], lo[0], hi[0]);
      r[2 * k + 1] = std::clamp(r[2 * k + 1], lo[1], hi[1]);
    }
  } else {
    cap.GetColumnHullRect(model, r);
  }
  static const int order[4] = {0, 2, 1, 3};  // x = xmax, x = xmin, y = ymax, y = ymin
  int counted = 0;
  for (int j = 0; j < 4; ++j) {
    // In a rigid cap with a skew pile line the x faces already supply the sections; y faces are
    // used when the piles are stacked along y and the x faces yield nothing.
    if (!fea && j == 2 && counted > 0) break;
    const geLine2d face = DaisRectFace(r, order[j]);
    // A face parallel to the pile line does not cut across the span between the piles.
    if (face.IsParallelTo(f.axis, xTol::kTolApprox) || n >= capacity) continue;
    DaisTwoPileSect s = DaisTwoPileRecord(model, *cap.m_pDef, f, face, fea ? 1 : 0, fea ? (j < 2 ? 0 : 1) : -1);
    s.a = DaisTwoPileShearSpan(face, piles.data(), f);
    // A span of zero or less means that no pile lies beyond the face or that the pile reaches
    // under it, so there is no shear section to check.
    if (s.a > 1e-6) {
      sects[n++] = s;
      ++counted;
    }
  }
}

// One section across the middle of the pile line.
void DaisTwoPileMiddle(const CBaseModel& model, const CDais& cap, std::span<const DaisPileRec> piles,
                       DaisTwoPileSect* sects, int& n, int capacity, int edition) {
  DaisTwoPileFrame f;
  if (n >= capacity || !DaisTwoPileFrameOf(model, cap, piles, edition, f)) return;
  geLine2d mid = f.axis;
  // Turning the pile line about its own midpoint gives a section square to it, also for a skew
  // pair.
  mid.RotateBy(std::numbers::pi / 2, mid.MidPoint());
  const double dx = f.axis.Point2().x - f.axis.Point1().x, dy = f.axis.Point2().y - f.axis.Point1().y;
  const bool alongY = std::fabs(dx) <= 1e-6 && std::fabs(dy) > 1e-6;
  DaisTwoPileSect s = DaisTwoPileRecord(model, *cap.m_pDef, f, mid, 3, alongY ? 1 : 0);
  // The shear span uses the ordinary h0, not the one reduced for a deep member, hence the second
  // calculation. For h = 1200 and a bar centroid of 60 it is 1.5 * 1140 = 1710, where the reduced
  // depth would give 1620.
  double A = 0, b = 0, h0 = 0;
  cap.m_pDef->CalcuSecMPara(model, mid, cap.m_pDef->nstep, A, b, h0);
  s.a = 1.5 * h0;
  sects[n++] = s;
}

}  // namespace

// The three Chinese-code builders pass edition 0, the only one for which the deep-member rule can
// apply. All the two-pile builders append from the incoming n, so the caller must initialise it.
void CDais::MakeTwoPileSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects,
                             int& n, int capacity) const {
  DaisTwoPileFaces(model, *this, piles, sects, n, capacity, 0, false);
}
void CDais::MakeTwoPileSectsFea(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects,
                                int& n, int capacity) const {
  DaisTwoPileFaces(model, *this, piles, sects, n, capacity, 0, true);
}
void CDais::MakeTwoPileMidSect(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects,
                               int& n, int capacity) const {
  DaisTwoPileMiddle(model, *this, piles, sects, n, capacity, 0);
}
// Edition 2 keeps the clear span between the piles but leaves the effective depth as calculated.
void CDais::MakeTwoPileSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects,
                                int& n, int capacity) const {
  DaisTwoPileFaces(model, *this, piles, sects, n, capacity, 2, false);
}
void CDais::MakeTwoPileSectsFea_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects,
                                   int& n, int capacity) const {
  DaisTwoPileFaces(model, *this, piles, sects, n, capacity, 2, true);
}
void CDais::MakeTwoPileMidSect_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects,
                                  int& n, int capacity) const {
  DaisTwoPileMiddle(model, *this, piles, sects, n, capacity, 2);
}
// Edition 1 takes the centre distance as the span: centres of 2400 with 400 wide piles give 2400
// here, against 2000 in the other editions.
void CDais::MakeTwoPileSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects,
                                int& n, int capacity) const {
  DaisTwoPileFaces(model, *this, piles, sects, n, capacity, 1, false);
}
void CDais::MakeTwoPileSectsFea_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects,
                                   int& n, int capacity) const {
  DaisTwoPileFaces(model, *this, piles, sects, n, capacity, 1, true);
}
void CDais::MakeTwoPileMidSect_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects,
                                  int& n, int capacity) const {
  DaisTwoPileMiddle(model, *this, piles, sects, n, capacity, 1);
}
