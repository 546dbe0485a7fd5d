// Three-pile caps on a corner-cut triangle: corners, design dimensions, turning into the axes of the
// design formulas, bending records (JGJ 94-2008 5.9.2) and corner-pile punching (5.9.8).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "codes/MaterialStrength.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "model/RunContext.h"
#include "common/CommonGeom.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CLoadComb.h"
#include "model/CWall.h"

// Handles three-pile caps in stages that share the cap's definition polygon and its angle. The
// turning methods first bring the definition into axes where a cap edge lies along a loaded-area
// side, and the corner and dimension getters then read that turned polygon. The builders turn
// those readings and the pile reactions into small bending and corner records. The Chinese-code
// methods run those records per combination, keeping the governing values in the combination
// result and in the section lists, which are matched to the records by index.
double DaisAngleDiff(double a, double b) {
  double d = std::fmod(a - b, 2 * std::numbers::pi);
  // The result lies above −π and up to +π, so a half turn comes out as +π from either side. For a
  // = 0 and b = 3π/2 the remainder −3π/2 becomes π/2.
  if (d <= -std::numbers::pi) d += 2 * std::numbers::pi;
  if (d > std::numbers::pi) d -= 2 * std::numbers::pi;
  return d;
}

// Only the largest compression reaction counts; with all piles in tension the moment is 0.
// Reactions in kN and sizes in mm give kNm: 3000 kN, spacing 1800 and c1 600 in kind 0 give 1000 ·
// (1800 − 259.8) · 0.001 = 1540 kNm.
double CalcuTriangleDaisMoment(std::span<const DaisPileRec> piles, const DaisTriSect& s) {
  double nmax = 0;
  for (int i = 0; i < std::ssize(piles); ++i) nmax = std::max(nmax, piles[i].R);
  // The floor keeps the root real and the divisions below finite once ratio reaches 2, where the
  // three piles stand in one line. At ratio 1, 0.75 / √3 = 0.433, so kinds 1 and 2 agree with kind
  // 0.
  const double root = std::sqrt(std::max(4 - s.ratio * s.ratio, 1e-12));
  switch (s.kind) {
    case 0: return nmax / 3 * (s.spacing - 0.433012701 * s.c1) * 0.001;
    case 1: return nmax / 3 * (s.spacing - 0.75 / root * s.c1) * 0.001;
    case 2: return nmax / 3 * (s.ratio * s.spacing - 0.75 / root * s.c2) * 0.001;
    default: return 0.0;
  }
}

namespace {

bool TriDaisEqual(double a, double b) { return std::fabs(a - b) < kDaisTriEqualSize; }

// The index wraps round the six edges, so callers can add 2 or 4 to any side index: 5 + 4 = 9
// reads edge 3.
double TriDaisEdgeLen(const gePolygon2d& p, int i) { return p.EdgeAt(((i % 6) + 6) % 6).Length(); }

// Corner 0 (A), 1 (B) or 2 (C) of the corner-cut triangle of side index s.
int TriDaisCorner(const CDaisDef* def, int which, int s, geLine2d& l1, geLine2d& l2, gePoint2d& p, double& angle) {
  if (def == nullptr || def->m_aStep[0].NumVerts() != 6 || s < 0 || s > 5) return 0;
  const gePolygon2d& poly = def->m_aStep[0];
  // Every second edge from s is a side of the uncut triangle, and the edges between them are the
  // corner cuts. A wrong parity of s would therefore measure the cuts instead of the sides.
  const geLine2d L0 = poly.EdgeAt(s), L2 = poly.EdgeAt((s + 2) % 6), L4 = poly.EdgeAt((s + 4) % 6);
  const double f = L0.Length(), g = L2.Length(), h = L4.Length();
  const geLine2d* pair[3][2] = {};
  // The side that differs from the two equal ones is the base; with all three equal, side s itself
  // takes that part. A and B are the base corners and C the apex. The full test must come first,
  // since an equilateral outline would also pass the pair tests below.
  if (TriDaisEqual(f, h) && TriDaisEqual(h, g) && TriDaisEqual(g, f)) {
    const geLine2d* t[3][2] = {{&L0, &L4}, {&L0, &L2}, {&L2, &L4}};
    std::copy(&t[0][0], &t[0][0] + 6, &pair[0][0]);
  } else if (TriDaisEqual(h, g)) {
    // For an isosceles outline corner A gets the leg first and the base second, here L4 then L0.
    // GetIsoscelesPara relies on that order to tell its two distances apart.
    const geLine2d* t[3][2] = {{&L4, &L0}, {&L0, &L2}, {&L2, &L4}};
    std::copy(&t[0][0], &t[0][0] + 6, &pair[0][0]);
  } else if (!TriDaisEqual(f, h)) {
    if (!TriDaisEqual(g, f)) return 0;
    const geLine2d* t[3][2] = {{&L2, &L4}, {&L4, &L0}, {&L0, &L2}};
    std::copy(&t[0][0], &t[0][0] + 6, &pair[0][0]);
  } else {
    // Base L2: its corners with L0 and L4, the apex where L4 meets L0.
    const geLine2d* t[3][2] = {{&L0, &L2}, {&L2, &L4}, {&L4, &L0}};
    std::copy(&t[0][0], &t[0][0] + 6, &pair[0][0]);
  }
  l1 = *pair[which][0];
  l2 = *pair[which][1];
  gePoint2d q1, q2;
  // The corner was cut off, so it lies beyond the ends of both edges, where their lines meet.
  // Without exactly one meeting point the corner is reported as not found, though l1 and l2 are
  // already overwritten.
  if (l1.IntersectWithLine(l2, q1, q2, 0, xTol::kTolApprox) != 1) return 0;
  p = q1;
  const double d = DaisAngleDiff(l2.Direction1(), l1.Direction1());
  // The interior angle is π less the turn between the two edges: a turn of 120° leaves 60°. Corner
  // A takes the absolute turn because the equilateral case lists its edges in reverse, giving
  // −120°; B and C count on an outline that turns left.
  angle = which == 0 ? std::numbers::pi - std::fabs(d) : std::numbers::pi - d;
  return 1;
}

// Deducted from the cap height to get h0, and added back where the full height is needed, so both
// uses must stay with this one function. Without parameters it gives 50 + 10 = 60 mm.
double TriDaisCover(const CBaseModel& model) {
  const CCalPara* p = model.m_pCalPara;
  return (p != nullptr ? p->nBHC[CCalPara::kDAIS] : 50) + 10.0;
}

// One wall with both ends in the outline is enough; a wall that merely crosses the cap does not
// count. The wall indices of the cap must be valid in the model, as they are used unchecked.
bool TriDaisWallInside(const CBaseModel& model, const CDais& d) {
  for (INT_PTR i = 0; i < d.m_aWall.GetSize(); ++i) {
    const CShearWall* w = model.m_aShearWall.GetAt(d.m_aWall[i]);
    gePoint2d a, b;
    w->GetBgPoint(a);
    w->GetEdPoint(b);
    if (d.IsPointInOutline(a.x, a.y, xTol::kTolApprox) != 0 && d.IsPointInOutline(b.x, b.y, xTol::kTolApprox) != 0)
      return true;
  }
  return false;
}

// Turns the definition polygons by −r and the cap by +r: the plan outline stays.
void TriDaisTurn(CDais& d, double r) {
  const double c = std::cos(r), s = std::sin(r);
  for (gePolygon2d& poly : d.m_pDef->m_aStep)
    for (int i = 0; i < poly.NumVerts(); ++i) {
      const gePoint2d p = poly[i];
      poly.SetAt(i, gePoint2d(p.x * c + p.y * s, p.y * c - p.x * s));
    }
  d.m_dAng = AngleTo360(d.m_dAng + r);
}

// Measured from the definition's origin, so the line must be in definition coordinates, before any
// shift by GetDefOriginLocal.
double TriDaisLineDist(const geLine2d& l) { return std::fabs(l.DistanceToLine(gePoint2d(0, 0))); }

}  // namespace

// ---- definition tests ----

int CDaisDef::IsIsoscelesHexagon() const {
  const gePolygon2d& p0 = m_aStep[0];
  if (p0.NumVerts() != 6) return 0;
  gePolygon2d p = p0;
  // Purging works on a copy and only rejects outlines that do not keep six vertices; the lengths
  // below come from the untouched polygon, so the edge numbers stay those of the definition.
  p.Purge(xTol::kTolApprox);
  if (p.NumVerts() != 6) return 0;
  bool parallel = false;
  for (int i = 0; i < 3 && !parallel; ++i) parallel = p0.EdgeAt(i).IsParallelTo(p0.EdgeAt(i + 3), xTol::kTolApprox);
  if (!parallel) return 0;
  const double even = TriDaisEdgeLen(p0, 0) + TriDaisEdgeLen(p0, 2) + TriDaisEdgeLen(p0, 4);
  const double odd = TriDaisEdgeLen(p0, 1) + TriDaisEdgeLen(p0, 3) + TriDaisEdgeLen(p0, 5);
  const int k = even > odd ? 0 : 1;
  const double a = TriDaisEdgeLen(p0, k), b = TriDaisEdgeLen(p0, k + 2), c = TriDaisEdgeLen(p0, k + 4);
  return TriDaisEqual(a, b) || TriDaisEqual(b, c) || TriDaisEqual(c, a) ? 1 : 0;
}

// Gives the edge index of the base, the side that differs from the two equal ones, whether it is
// shorter or longer than they are. With sides 2000, 1600, 2000 on edges 0, 2, 4 the first and last
// match, so the answer is 2. An equilateral outline gives the first side of its set, and −1 means
// no usable triangle.
int CDaisDef::GetMinSideIndex_Triangle() const {
  const gePolygon2d& p = m_aStep[0];
  if (p.NumVerts() != 6) return -1;
  bool parallel = false;
  for (int i = 0; i < 3 && !parallel; ++i) parallel = p.EdgeAt(i).IsParallelTo(p.EdgeAt(i + 3), xTol::kTolApprox);
  if (!parallel) return -1;
  const double even = TriDaisEdgeLen(p, 0) + TriDaisEdgeLen(p, 2) + TriDaisEdgeLen(p, 4);
  const double odd = TriDaisEdgeLen(p, 1) + TriDaisEdgeLen(p, 3) + TriDaisEdgeLen(p, 5);
  // The alternate set with the larger total holds the sides and the other set the corner cuts, so
  // k settles the parity that the corner functions need.
  const int k = even > odd ? 0 : 1;
  const double e0 = TriDaisEdgeLen(p, k), e2 = TriDaisEdgeLen(p, k + 2), e4 = TriDaisEdgeLen(p, k + 4);
  if (TriDaisEqual(e4, e2)) return k;
  if (TriDaisEqual(e0, e4)) return k + 2;
  if (TriDaisEqual(e2, e0)) return k + 4;
  return -1;
}

// Returns 0 for three equal sides, 1 for two equal sides and −1 for anything else;
// RotateTriangleDais chooses its way of turning by this value.
int CDaisDef::GetTriangleType_DB_DY() const {
  const int a = GetMinSideIndex_Triangle();
  if (a < 0 || a > 5) return -1;
  const gePolygon2d& p = m_aStep[0];
  const double la = TriDaisEdgeLen(p, a), lb = TriDaisEdgeLen(p, a + 2), lc = TriDaisEdgeLen(p, a + 4);
  if (!TriDaisEqual(lb, lc)) return -1;
  return TriDaisEqual(la, lb) && TriDaisEqual(la, lc) ? 0 : 1;
}

// ---- corners and dimensions ----

int CDais::GetTriCornerA(geLine2d& l1, geLine2d& l2, gePoint2d& p, double& angle, int s) const {
  return TriDaisCorner(m_pDef, 0, s, l1, l2, p, angle);
}
int CDais::GetTriCornerB(geLine2d& l1, geLine2d& l2, gePoint2d& p, double& angle, int s) const {
  return TriDaisCorner(m_pDef, 1, s, l1, l2, p, angle);
}
int CDais::GetTriCornerC(geLine2d& l1, geLine2d& l2, gePoint2d& p, double& angle, int s) const {
  return TriDaisCorner(m_pDef, 2, s, l1, l2, p, angle);
}

// Picks the longest outline edge parallel to the first side of the loaded area, and tries the
// second side only when the first has none. Taking the longest favours a triangle side over the
// shorter cut facing it. The result is −1 when nothing is parallel, and the corner builders then
// add no record.
int CDais::GetMemberParallelEdge(const CBaseModel& model) const {
  if (m_pDef == nullptr) return -1;
  double r[8];
  GetLoadedAreaRect(model, r);
  const geLine2d sides[2] = {geLine2d({r[0], r[1]}, {r[2], r[3]}), geLine2d({r[2], r[3]}, {r[4], r[5]})};
  const gePolygon2d& poly = m_pDef->m_aStep[0];
  for (const geLine2d& side : sides) {
    int best = -1;
    double len = -1;
    for (int i = 0; i < poly.NumVerts(); ++i) {
      const geLine2d e = poly.EdgeAt(i);
      if (!e.IsParallelTo(side, xTol::kTolApprox)) continue;
      if (e.Length() > len) {
        len = e.Length();
        best = i;
      }
    }
    if (best >= 0) return best;
  }
  return -1;
}

int CDais::GetEquilateralPara(const CBaseModel& model, double& spacing, double& column, double& dist,
                              double& h0) const {
  if (m_aPile.GetSize() != 3 || m_pDef == nullptr) return 0;
  // Two piles are enough here because the caller has already found the layout equilateral.
  spacing = model.m_aPile.GetAt(m_aPile[0])->m_pt.DistanceTo(model.m_aPile.GetAt(m_aPile[1])->m_pt);
  double r[8];
  GetLoadedAreaRect(model, r);
  if (m_aColumn.GetSize() == 1 && m_aWall.GetSize() == 0) {
    const CColumnDef* cd = model.m_aColumn.GetAt(m_aColumn[0])->GetColumnDef(model);
    column = cd != nullptr ? std::min(cd->B, cd->H) : 100.0;
  } else if (m_aColumn.GetSize() + m_aWall.GetSize() > 0) {
    // The loaded rectangle has its upper corner in r[0], r[1] and its lower one in r[4], r[5], so
    // these differences are its two extents. A cap that carries nothing takes a nominal 100 mm.
    column = std::min(r[0] - r[4], r[1] - r[5]);
  } else {
    column = 100.0;
  }
  const int s = GetMemberParallelEdge(model);
  // Without a parallel edge dist keeps the caller's value. The bending builder starts it at 0, and
  // the design then skips the record because its cut is not positive.
  if (s >= 0 && s <= 5 && s < m_pDef->m_aStep[0].NumVerts()) dist = TriDaisLineDist(m_pDef->m_aStep[0].EdgeAt(s));
  h0 = m_pDef->m_nHeight1 + m_pDef->m_nHeight2 - TriDaisCover(model);
  return 1;
}

int CDais::GetIsoscelesPara(const CBaseModel& model, double& side, double& ratio, double& b, double& h, double& d1,
                            double& d2, double& h0) const {
  if (m_aPile.GetSize() != 3 || m_pDef == nullptr) return 0;
  const gePoint2d P1 = model.m_aPile.GetAt(m_aPile[0])->m_pt, P2 = model.m_aPile.GetAt(m_aPile[1])->m_pt,
                  P3 = model.m_aPile.GetAt(m_aPile[2])->m_pt;
  const double c = P1.DistanceTo(P2), d = P2.DistanceTo(P3), e = P3.DistanceTo(P1);
  // side is the length of the two equal legs and ratio the third side over it: legs of 2000 and a
  // base of 1600 give 2000 and 0.8. If no pair matches, both keep what the caller set.
  if (std::fabs(c - d) < kDaisTriEqualSize) side = c, ratio = e / c;
  if (std::fabs(d - e) < kDaisTriEqualSize) side = d, ratio = c / d;
  if (std::fabs(e - c) < kDaisTriEqualSize) side = e, ratio = d / e;
  double r[8];
  GetLoadedAreaRect(model, r);
  const bool oneColumn = m_aColumn.GetSize() == 1 && m_aWall.GetSize() == 0;
  const CColumn* col = oneColumn ? model.m_aColumn.GetAt(m_aColumn[0]) : nullptr;
  const CColumnDef* cd = col != nullptr ? col->GetColumnDef(model) : nullptr;
  if (cd != nullptr) {
    b = cd->H;
    h = cd->B;
  } else if (m_aColumn.GetSize() + m_aWall.GetSize() > 0) {
    b = r[1] - r[5];
    h = r[0] - r[4];
  } else {
    b = h = 100.0;
  }
  const int s = GetMemberParallelEdge(model);
  if (s >= 0 && s <= 5) {
    if (cd != nullptr) {
      const geLine2d dir({0, 0}, {std::cos(col->m_dAng - m_dAng), std::sin(col->m_dAng - m_dAng)});
      // The column's direction is first brought into cap axes by taking off the cap's angle. When
      // the edge stands square to it the two sizes swap, so b and h keep their relation to the
      // edge and not to the column.
      if (m_pDef->m_aStep[0].EdgeAt(s).IsPerpTo(dir)) {
        b = cd->B;
        h = cd->H;
      }
    }
    geLine2d l1, l2;
    gePoint2d p;
    double angle = 0;
    if (GetTriCornerA(l1, l2, p, angle, s) != 0) {
      // For an isosceles outline d1 is the distance to a leg and d2 the distance to the base; they
      // become the cut widths of bending kinds 1 and 2. Both stay as the caller set them if the
      // corner is not found.
      d1 = TriDaisLineDist(l1);
      d2 = TriDaisLineDist(l2);
    }
  }
  h0 = m_pDef->m_nHeight1 + m_pDef->m_nHeight2 - TriDaisCover(model);
  return 1;
}

// ---- turning ----

void CDais::RotateTriangleDais(const CBaseModel& model) {
  if (m_pDef == nullptr || m_aPile.GetSize() != 3 || m_aColumn.GetSize() != 1) return;
  if (TriDaisWallInside(model, *this)) return;
  if (m_pDef->IsIsoscelesHexagon() == 0) return;
  const int type = m_pDef->GetTriangleType_DB_DY();
  double r = 0;
  if (type == 0) {
    const double c = model.m_aColumn.GetAt(m_aColumn[0])->m_dAng;
    int found = -1;
    for (int i = 0; i < 3 && found < 0; ++i) {
      // An equilateral cap can take any of three axes 120° apart, and the first one parallel or
      // square to the column is used. With the cap at 0° and the column at 30°, the trial at 120°
      // differs by 90°, so r = 120°; if none fits, the cap is left alone.
      const double t = m_dAng + i * 2 * std::numbers::pi / 3 - c;
      if (std::fabs(std::sin(t)) < 1e-6 || std::fabs(std::cos(t)) < 1e-6) found = i;
    }
    if (found < 0) return;
    r = found * 2 * std::numbers::pi / 3;
  } else if (type == 1) {
    const int k = m_pDef->GetMinSideIndex_Triangle();
    if (k < 0 || k >= m_poly.NumVerts()) return;
    // r is the direction of the base relative to the cap's axis, so turning the definition back by
    // r lays the base along its x axis. The index comes from the definition but is used on the
    // plan outline, so both must list their vertices in the same order.
    r = DaisAngleDiff(m_poly.EdgeAt(k).Direction1(), m_dAng);
  } else {
    return;
  }
  if (std::fabs(r) > 1e-12) TriDaisTurn(*this, r);
}

// Walls only decide whether the cap is turned; the angle comes from an outline edge, which is the
// longest one or, for three piles, the triangle's base when there is one.
void CDais::AlignToInnerWalls(const CBaseModel& model) {
  if (m_pDef == nullptr || !TriDaisWallInside(model, *this) || m_poly.NumVerts() < 3) return;
  int ref = 0;
  for (int i = 1; i < m_poly.NumVerts(); ++i)
    if (m_poly.EdgeAt(i).Length() > m_poly.EdgeAt(ref).Length()) ref = i;
  if (m_aPile.GetSize() == 3) {
    const int k = m_pDef->GetMinSideIndex_Triangle();
    if (k >= 0 && k < m_poly.NumVerts()) ref = k;
  }
  const double r = DaisAngleDiff(m_poly.EdgeAt(ref).Direction1(), m_dAng);
  // A reference edge already along the cap's x axis or square to it needs no turn.
  if (std::fabs(std::fabs(r) - std::numbers::pi / 2) < 1e-6 || std::fabs(r) < 1e-12) return;
  TriDaisTurn(*this, r);
}

// ---- section builders ----

namespace {

// Bending records of an equilateral (one) or isosceles (two) three-pile cap; EC2 and ACI leave the
// spread length unwritten.
void TriDaisBendRecords(const CBaseModel& model, const CDais& d, DaisTriSect* sects, int& n, bool spread) {
  const int code = d.GetPileLayoutCode(model), t = d.m_nCalcuType;
  // Both the pile layout and the calculation type must fit; otherwise n stays as it was and no
  // record is written. Types 7 and 10 take the moment from the pile formula, the others of each
  // range from the plate results.
  if (code == 2 && t >= 7 && t <= 9) {
    DaisTriSect s = sects[0];
    double dist = 0;
    d.GetEquilateralPara(model, s.spacing, s.c1, dist, s.h0);
    s.kind = 0;
    s.ratio = 1.0;
    s.c2 = s.c1;
    if (spread) s.spread = dist;
    s.cut = dist;
    s.fea = t == 7 ? 0 : 1;
    sects[0] = s;
    n = 1;
  } else if (code == 3 && t >= 10 && t <= 12) {
    double spacing = 0, ratio = 1, c1 = 0, c2 = 0, d1 = 0, d2 = 0, h0 = 0;
    d.GetIsoscelesPara(model, spacing, ratio, c1, c2, d1, d2, h0);
    for (int k = 0; k < 2; ++k) {
      DaisTriSect& s = sects[k];
      s.kind = k + 1;
      s.spacing = spacing;
      s.ratio = ratio;
      s.c1 = c1;
      s.c2 = c2;
      s.h0 = h0;
      // The first record is for the leg and the second for the base, in the order in which
      // GetIsoscelesPara returns the distances. The caller's array must have room for both.
      s.cut = k == 0 ? d1 : d2;
      if (spread) s.spread = s.cut;
      s.fea = t == 10 ? 0 : 1;
    }
    n = 2;
  }
}

// The second step's bound in cap axes (the definition's origin at o) and whether Q lies outside it.
bool TriDaisOutsideStep2(const CDaisDef& def, const gePoint2d& o, const gePoint2d& Q, geRect2d& b2) {
  if (def.nstep < 2 || def.m_aStep[1].NumVerts() < 3) return false;
  b2 = def.m_aStep[1].RectBound();
  // b2 is shifted into cap axes because the corner pile's point Q is given there. Callers use b2
  // only on a true result, when the upper step's edge takes the place of the column face as the
  // end of the span.
  b2.left += o.x, b2.right += o.x, b2.bottom += o.y, b2.top += o.y;
  return Q.x < b2.left - 0.001 || Q.x > b2.right + 0.001 || Q.y < b2.bottom - 0.001 || Q.y > b2.top + 0.001;
}

// Base corners of a three-pile cap; edition 0 the Chinese codes (span limited to h0), 1 EC2 (a record
// needs a span), 2 ACI.
void TriDaisBaseCorners(const CBaseModel& model, const CDais& d, std::span<const DaisPileRec> piles,
                        DaisTriCorner* sects, int& n, int capacity, int edition) {
  const int e = d.GetMemberParallelEdge(model);
  if (e < 0 || d.m_pDef == nullptr || std::ssize(piles) == 0) return;
  double r[8];
  d.GetLoadedAreaRect(model, r);
  const gePoint2d o = d.GetDefOriginLocal(model);
  for (int which = 0; which < 2 && n < capacity; ++which) {
    geLine2d l1, l2;
    gePoint2d K;
    double theta = 0;
    if ((which == 0 ? d.GetTriCornerA(l1, l2, K, theta, e) : d.GetTriCornerB(l1, l2, K, theta, e)) == 0) continue;
    // The corner in the frame of the piles and the columns.
    K = gePoint2d(K.x + o.x, K.y + o.y);
    // Only the first step's height counts here, whereas the bending depth adds both heights.
    const double h0 = d.m_pDef->m_nHeight1 - TriDaisCover(model);
    double xmin = r[4], xmax = r[0];
    gePoint2d Q;
    // q tells on which side of the cap the pile stands: 0 and 3 are measured from the left edge of
    // the loaded area, 1 and 2 from the right.
    int q = 0;
    const DaisPileRec& p = piles[FindDaisCornerPile(piles, K, false, Q, q)];
    geRect2d b2;
    if (TriDaisOutsideStep2(*d.m_pDef, o, Q, b2)) {
      xmin = b2.left;
      xmax = b2.right;
    }
    DaisTriCorner s;
    s.pile = p.pile;
    s.theta = theta;
    s.h0 = h0;
    if (edition != 0) s.width = p.width;
    if (edition != 0) {
      // EC2 and ACI run the section straight from the pile to both edges: c in the apex's form, the corner
      // to the pile's inner face along the bisector times cos(θ/2), so (c − cos(θ/2)·r)·tan(θ/2) is the
      // centre's distance to each edge.
      const double r0 = p.width / 2, L = std::hypot(p.lx - K.x, p.ly - K.y);
      // With θ = 60°, L = 600 and a pile 400 wide, c = 800 · 0.866 = 692.8. Then (692.8 − 173.2) ·
      // tan 30° = 300, which is also 600 · sin 30°.
      s.c = (L + r0) * std::cos(theta / 2);
      if (q == 0 || q == 3)
        s.a = Q.x < xmin + 1e-6 ? xmin - Q.x : 0.0;
      else
        s.a = Q.x > xmax - 1e-6 ? Q.x - xmax : 0.0;
    } else if (q == 0 || q == 3) {
      s.c = Q.x - K.x;
      // The span runs to the loaded area but no further than h0. For Q.x = −700 and xmin = −300 it
      // is 400 with h0 = 940, but 300 with h0 = 300; a pile reaching under the loaded area gets 0.
      s.a = Q.x < xmin + 1e-6 ? (Q.x + h0 > xmin - 1e-6 ? xmin : Q.x + h0) - Q.x : 0.0;
    } else {
      s.c = K.x - Q.x;
      s.a = Q.x > xmax - 1e-6 ? Q.x - (Q.x - h0 < xmax + 1e-6 ? xmax : Q.x - h0) : 0.0;
    }
    // A pile that does not lie inward of its corner gives no record. Under the Chinese codes a
    // zero span is kept, since the punching check raises the span ratio to at least 0.25.
    if (s.c < 1e-10 || (edition == 1 && s.a < 1e-10)) continue;
    sects[n++] = s;
  }
}

// Apex of a three-pile cap, c and a projected by cos(θ/2); the Chinese codes limit the span to h0 and
// need it non-zero.
void TriDaisApex(const CBaseModel& model, const CDais& d, std::span<const DaisPileRec> piles, DaisTriCorner* sects,
                 int& n, int capacity, bool gb) {
  const int e = d.GetMemberParallelEdge(model);
  if (e < 0 || d.m_pDef == nullptr || std::ssize(piles) == 0 || n >= capacity) return;
  geLine2d l1, l2;
  gePoint2d K;
  double theta = 0;
  if (d.GetTriCornerC(l1, l2, K, theta, e) == 0) return;
  const gePoint2d o = d.GetDefOriginLocal(model);
  K = gePoint2d(K.x + o.x, K.y + o.y);
  const double g = std::cos(theta / 2);
  const double h0 = d.m_pDef->m_nHeight1 - TriDaisCover(model);
  double r[8];
  d.GetLoadedAreaRect(model, r);
  double ymin = r[5], ymax = r[1];
  gePoint2d Q;
  int q = 0;
  const DaisPileRec& p = piles[FindDaisCornerPile(piles, K, true, Q, q)];
  geRect2d b2;
  if (TriDaisOutsideStep2(*d.m_pDef, o, Q, b2)) {
    ymin = b2.bottom;
    ymax = b2.top;
  }
  double c = 0, a = 0;
  if (q == 0 || q == 1) {
    c = Q.y - K.y;
    if (gb)
      a = (Q.y >= ymin + 1e-6 ? Q.y : (Q.y + h0 > ymin - 1e-6 ? ymin : Q.y + h0)) - Q.y;
    else
      a = Q.y < ymin + 1e-6 ? ymin - Q.y : 0.0;
  } else {
    c = K.y - Q.y;
    if (gb)
      a = Q.y - (Q.y <= ymax - 1e-6 ? Q.y : (Q.y - h0 < ymax + 1e-6 ? ymax : Q.y - h0));
    else
      a = Q.y > ymax - 1e-6 ? Q.y - ymax : 0.0;
  }
  // The projected values are tested, as these are what the record stores. For θ = 60° a distance
  // of 800 along y is stored as 692.8.
  if (c * g < 1e-10 || (gb && a * g < 1e-10)) return;
  DaisTriCorner s;
  s.pile = p.pile;
  s.c = c * g;
  s.a = a * g;
  s.theta = theta;
  s.h0 = h0;
  if (!gb) s.width = p.width;
  sects[n++] = s;
}

}  // namespace

// The pile reactions are not needed yet: a record holds geometry only, and the moment is worked
// out per combination in DesignTriangleBending_GB.
void CDais::MakeTriBendSects(const CBaseModel& model, std::span<const DaisPileRec>, DaisTriSect* sects, int& n) const {
  TriDaisBendRecords(model, *this, sects, n, true);
}

void CDais::MakeTriBendSects_EUUS(const CBaseModel& model, std::span<const DaisPileRec>, DaisTriSect* sects,
                                  int& n) const {
  TriDaisBendRecords(model, *this, sects, n, false);
}

void CDais::MakeTriCornerSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTriCorner* sects,
                               int& n, int capacity) const {
  TriDaisBaseCorners(model, *this, piles, sects, n, capacity, 0);
}

void CDais::MakeTriCornerSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTriCorner* sects,
                                  int& n, int capacity) const {
  TriDaisBaseCorners(model, *this, piles, sects, n, capacity, 1);
}

void CDais::MakeTriCornerSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTriCorner* sects,
                                  int& n, int capacity) const {
  TriDaisBaseCorners(model, *this, piles, sects, n, capacity, 2);
}

void CDais::MakeTriApexSect(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTriCorner* sects, int& n,
                            int capacity) const {
  TriDaisApex(model, *this, piles, sects, n, capacity, true);
}

void CDais::MakeTriApexSect_EUUS(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTriCorner* sects,
                                 int& n, int capacity) const {
  TriDaisApex(model, *this, piles, sects, n, capacity, false);
}

// ---- design under the Chinese codes ----

namespace {

void TriDaisTake(float& field, double v) {
  // The small margin lets an equal value overwrite the stored one, which absorbs the rounding of
  // the float field.
  if (v + 1e-6 > field) field = static_cast<float>(v);
}

// Record i and list entry i must describe the same corner, so the list has to be filled from the
// same records in the same order before the first combination. Only results of kind 1 are checked.
void TriDaisPunchGB(const RunContext& run, CDais& d, int comb, std::span<const DaisPileRec> piles,
                    const DaisTriCorner* sects, int n, CArray<CDaisSect::SecTri, const CDaisSect::SecTri&>& list) {
  CDaisResult* res = d.GetCombResult(comb);
  if (res == nullptr || res->m_nKind != 1) return;
  const CCalPara& p = *run.model.m_pCalPara;
  const int grade = p.nBetonLevel[CCalPara::kDAIS];
  const double g0 = GetCombImportanceFactor(run.model, comb);
  double gamma = 1.0;
  if (IsSeismicComb(run.combs, comb))
    gamma = kSeismicShearFactor;
  else if (IsRenfangComb(run.combs, comb))
    gamma = grade > 59 ? 1.4 : 1.5;
  const double ft = GetConcreteFt(grade);
  for (int i = 0; i < n && i < list.GetSize(); ++i) {
    const DaisTriCorner& c = sects[i];
    double F = 0;
    for (int j = 0; j < std::ssize(piles); ++j)
      if (piles[j].pile == c.pile) {
        // The reaction is looked up by pile number for each combination, since the records outlast
        // a single one. Tension, or a pile not in the span, counts as no load.
        F = piles[j].R;
        break;
      }
    const double Nl = g0 * std::max(F, 0.0);
    // JGJ 94-2008 5.9.8-2: β11 (2c1 + a11) βhp tan(θ1/2) ft h0, β11 = 0.56 / (λ11 + 0.2).
    const double lambda = ClampRatio(c.a / c.h0, 0.25, 1.0);
    const double bhp = CalcuBetaHp_GB50010(c.h0 + TriDaisCover(run.model));
    // With θ = 60°, c = 600, a = 400, h0 = 940, ft = 1.43 and both factors 1, λ = 0.426 and R =
    // 0.577 · 0.895 · 1600 · 1.43 · 940 · 0.001, about 1112 kN.
    const double R = std::fabs(std::tan(c.theta / 2)) * 0.56 / (lambda + 0.2) * (2 * c.c + c.a) * bhp * ft * gamma *
                     c.h0 * 0.001;
    // The ratio is resistance over load, so the smallest governs; 1112 kN against 800 kN gives
    // 1.39. It is capped at 50, which also stands for an unloaded pile and avoids a division by
    // zero.
    const double rs = std::fabs(Nl) <= 1e-6 ? 50.0 : std::min(50.0, R / Nl);
    if (rs < res->RS_PilePunch + 1e-6) res->RS_PilePunch = static_cast<float>(rs);
    CDaisSect::SecTri& r = list[i];
    if (rs < r.RS + 1e-6) {
      r.pile = c.pile;
      r.comb = comb;
      r.Nl = static_cast<float>(Nl);
      r.a = static_cast<float>(c.a);
      r.c = static_cast<float>(c.c);
      r.theta = static_cast<float>(c.theta);
      r.h0 = static_cast<float>(c.h0);
      r.RS = static_cast<float>(rs);
    }
  }
}

}  // namespace

void CDais::DesignTriangleBending_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                     const DaisTriSect* sects, int n) {
  // Calculation types 3 and 4 are not designed here, and without section records there is nowhere
  // to keep the governing case.
  if (m_nCalcuType == 3 || m_nCalcuType == 4 || m_pSect == nullptr) return;
  CDaisResult* res = GetCombResult(comb);
  if (res == nullptr) return;
  const CCalPara& p = *run.model.m_pCalPara;
  const double g0 = GetCombImportanceFactor(run.model, comb);
  const int grade = p.nSteelLevel[CCalPara::kDAIS];
  const double fy = GetRebarDesignFy(&p, grade);
  double gamma = 1.0;
  if (IsSeismicComb(run.combs, comb)) gamma = kSeismicBendingFactor;
  for (int i = 0; i < n && i < m_pSect->m_SecM.GetSize(); ++i) {
    const DaisTriSect& s = sects[i];
    const double Mp =
        s.fea == 0 ? CalcuTriangleDaisMoment(piles, s) : CalcuDaisTriPlateMoment(run.model, *this, comb, piles, s.cut);
    const double M = g0 * AddDaisFsbTriMoment(run, *this, comb, Mp);
    // This is where records with dimensions left at 0 drop out, for instance when no parallel edge
    // was found. Records built without a spread length cannot be designed by this method.
    if (s.h0 <= 0 || s.cut <= 0 || s.spread <= 0) continue;
    // Steel in mm² per metre of the cut, with 0.9·h0 as lever arm. For M = 1540 kNm, fy = 360, h0
    // = 940, cut = 1000 and factor 1 this is about 5056.
    const double as = M / (fy * 0.9 * s.h0 * s.cut * gamma) * 1e9;
    // The total steel of the cut is shared out over the spread length; the two agree when the
    // lengths are equal.
    const double spread = as * s.cut / s.spread;
    // Kind 0 counts for both directions, kind 1 for x and kind 2 for y, which matches the angle of
    // π/2 stored with kind 2.
    if (s.kind == 0 || s.kind == 1) {
      TriDaisTake(res->Asx, spread);
      TriDaisTake(res->Mx, M);
    }
    if (s.kind == 0 || s.kind == 2) {
      TriDaisTake(res->Asy, spread);
      TriDaisTake(res->My, M);
    }
    CDaisSect::SecM& r = m_pSect->m_SecM[i];
    // The record stores steel per metre of the cut, so it is brought to the spread length before
    // comparing; mixing the two bases would pick the wrong combination. A fresh record with b = 0
    // counts as holding none.
    const double held = r.b > 0 ? double(r.AsCalc) * r.b0 / r.b : 0.0;
    if (res->m_nKind == 1 && spread + 1e-6 > held) {
      r.type = 3 + s.kind;
      r.face = 0;
      r.theta = s.kind == 2 ? 1.5707964f : 0.0f;
      r.b = static_cast<float>(s.spread);
      r.b0 = static_cast<float>(s.cut);
      r.h0 = static_cast<float>(s.h0);
      r.M = static_cast<float>(M);
      r.comb = comb;
      r.AsCalc = static_cast<float>(as);
      // The minimum is taken on the full height, so the cover goes back onto h0, per metre of
      // width.
      r.AsMin = static_cast<float>((s.h0 + TriDaisCover(run.model)) * 1000 * p.MINGJ[CCalPara::kDAIS]);
    }
  }
}

void CDais::CheckTriCornerPunch_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                   const DaisTriCorner* sects, int n) {
  if (m_pSect != nullptr) TriDaisPunchGB(run, *this, comb, piles, sects, n, m_pSect->m_SecTriBottom);
}

void CDais::CheckTriApexPunch_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                 const DaisTriCorner* sects, int n) {
  // The apex has its own list, so the records passed must begin with the apex and not with the
  // base corners.
  if (m_pSect != nullptr) TriDaisPunchGB(run, *this, comb, piles, sects, n, m_pSect->m_SecTriTop);
}
