// One-way shear sections of pile caps by code edition (JGJ 94-2008 5.9.10, EN 1992-1-1 6.2.2 with the
// shear span of 6.2.2(6), ACI 318M-14 13.4.2.5): column faces, step edges, plate strips and the beam
// sections of two-pile caps, all in cap axes (mm).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

// Kinds of each edition (0 Chinese codes, 1 EC2, 2 ACI).
struct ShearSectKinds {
  // The column, step-edge and pile-line builders write kinds 0 and 1 themselves, so no row here
  // uses those two numbers.
  int strip, rigid, plate, middle;
};
// The row index is the edition passed to the helpers below: a rigid two-pile section is kind 3 for
// editions 0 and 1 but 5 for edition 2.
constexpr ShearSectKinds kShearSectKinds[3] = {{2, 3, 4, 5}, {2, 3, 4, 5}, {4, 5, 6, 7}};

// Sections of caps with walls leaving the outline: 0 plate strips, 1 column sections, else none.
constexpr int kShearSectWallMode = 1;

// The line moved by t to its outer (right) side.
geLine2d ShearSectMovedOut(const geLine2d& face, double t) {
  geLine2d l = face;
  // Only the copy moves, so a caller can keep the column face in s.face while s.line holds the
  // shifted section.
  l.OffsetBy(-t);
  return l;
}

// The second height counts only from two steps on: 600 and 400 give 1000 with nstep 2, but 600
// with nstep 1, whatever m_nHeight2 holds.
double ShearSectTotalHeight(const CDaisDef& def) { return def.m_nHeight1 + (def.nstep >= 2 ? def.m_nHeight2 : 0); }

// Two-pile section deep under the Chinese codes: design method 0 or 1 and l0/h = 1.15 ln / h below 2.
bool ShearSectIsDeep(const CBaseModel& model, const CDais& cap) {
  const CCalPara* p = model.m_pCalPara;
  // Without calculation parameters the method falls back to 1, which still allows a deep section.
  // The caller must have checked m_pDef, as the next line dereferences it.
  const int method = p != nullptr ? p->iTwoPileDaisMethod : 1;
  const double h = ShearSectTotalHeight(*cap.m_pDef);
  const double ln = cap.CalcuTwoPileDaisLn(model);
  // A non-positive height or clear span counts as not deep, which also keeps the division below
  // from a zero h.
  if ((method != 0 && method != 1) || h <= 0 || ln <= 0) return false;
  // The small excess over 2 keeps a ratio of exactly 2 deep despite rounding. With h = 1000, ln =
  // 1700 gives 1.955 and is deep, while ln = 1800 gives 2.07 and is not.
  return 1.15 * ln / h < 2.000001;
}

// n is both the count and the next free slot. Once it reaches capacity further sections are
// dropped silently, so the order in which builders append decides which ones survive.
void ShearSectAppend(DaisShearSect* sects, int& n, int capacity, const DaisShearSect& s) {
  if (n < capacity) sects[n++] = s;
}

// Pile line of a two-pile cap, from the first to the second pile of its list, in cap axes.
geLine2d ShearSectPileAxis(const CBaseModel& model, const CDais& cap) {
  // Too few piles, a missing pile or a pile without definition throws instead of returning a line,
  // so callers need not test the result.
  if (cap.m_aPile.GetSize() < 2) AfxThrowInvalidArgException();
  const CPile* a = model.m_aPile.GetAt(cap.m_aPile[0]);
  const CPile* b = model.m_aPile.GetAt(cap.m_aPile[1]);
  if (a == nullptr || b == nullptr || a->GetDefPtr(model) == nullptr || b->GetDefPtr(model) == nullptr)
    AfxThrowInvalidArgException();
  gePoint2d p, q;
  cap.ToLocal(a->m_pt.x, a->m_pt.y, p.x, p.y);
  cap.ToLocal(b->m_pt.x, b->m_pt.y, q.x, q.y);
  return geLine2d(p, q);
}

// Faces across the pile line (right, left, top, bottom): rigid sections from the column hull (side -1),
// plate sections from the loaded area (side 0 for x faces, 1 for y faces).
void ShearSectTwoPileFaces(const CBaseModel& model, const CDais& cap, std::span<const DaisPileRec> piles,
                           DaisShearSect* sects, int& n, int capacity, int edition, bool fea) {
  const CDaisDef* def = cap.m_pDef;
  if (def == nullptr) return;
  const geLine2d axis = ShearSectPileAxis(model, cap);
  double r[8];
  if (fea)
    cap.GetLoadedAreaRect(model, r);
  else
    cap.GetColumnHullRect(model, r);
  // Only edition 0 can be deep; the EC2 and ACI sections keep the depth that CalcuSecQPara
  // returns.
  const bool deep = edition == 0 && ShearSectIsDeep(model, cap);
  // DaisRectFace numbers the faces right, top, left, bottom. This order takes both x faces first,
  // so j < 2 below is enough to set the side.
  static const int order[4] = {0, 2, 1, 3};
  for (int j = 0; j < 4; ++j) {
    const geLine2d face = DaisRectFace(r, order[j]);
    // A face parallel to the pile line does not cut the beam between the piles. With piles along x
    // only the right and left faces remain; a skew pile line keeps all four.
    if (face.IsParallelTo(axis, xTol::kTolApprox)) continue;
    DaisShearSect s;
    s.kind = fea ? kShearSectKinds[edition].plate : kShearSectKinds[edition].rigid;
    s.side = fea ? (j < 2 ? 0 : 1) : -1;
    s.line = s.face = face;
    double A = 0;
    def->CalcuSecQPara(model, face, def->nstep, A, s.width, s.depth);
    // This must follow CalcuSecQPara, which writes s.depth: a deep cap 1000 high ends with 900.
    if (deep) s.depth = 0.9 * ShearSectTotalHeight(*def);
    // Zero means that no pile stands clear beyond the face, and the section is then not appended.
    // If that happens to every face, n stays 0 and the dispatcher falls back to the middle
    // section.
    s.span = GetNearestPileClearance(face, piles);
    if (edition == 2) s.faceDist = s.span;
    if (s.span > 1e-6) ShearSectAppend(sects, n, capacity, s);
  }
}

// The pile line turned by 90° about its middle; shear span 1.5 h0.
void ShearSectTwoPileMiddle(const CBaseModel& model, const CDais& cap, DaisShearSect* sects, int& n, int capacity,
                            int edition) {
  const CDaisDef* def = cap.m_pDef;
  if (def == nullptr) return;
  const geLine2d axis = ShearSectPileAxis(model, cap);
  geLine2d mid = axis;
  // Turning about the midpoint keeps the section halfway between the two piles.
  mid.RotateBy(std::numbers::pi / 2, axis.MidPoint());
  DaisShearSect s;
  s.kind = kShearSectKinds[edition].middle;
  s.line = s.face = mid;
  double A = 0;
  def->CalcuSecQPara(model, mid, def->nstep, A, s.width, s.depth);
  // The span is taken before the deep-beam depth replaces s.depth below. With h = 1000 and a
  // computed depth of 890, the span is 1335 although the final depth is 900.
  if (edition == 2)
    s.faceDist = 1.5 * s.depth;
  else
    s.span = 1.5 * s.depth;
  if (edition == 0 && ShearSectIsDeep(model, cap)) s.depth = 0.9 * ShearSectTotalHeight(*def);
  const geLine2d xAxis({0, 0}, {1, 0}), yAxis({0, 0}, {0, 1});
  // Side 1 needs a pile line along y; one along x or at a skew angle gives 0.
  s.side = axis.IsParallelTo(yAxis, xTol::kTolApprox) && !axis.IsParallelTo(xAxis, xTol::kTolApprox) ? 1 : 0;
  ShearSectAppend(sects, n, capacity, s);
}

// Line across the cap through c (cap axes): k 0 along +y, 1 along -x; the chord of a circular cap, else
// the stretch inside the first step when the outline cuts it twice.
geLine2d ShearSectLineThrough(const CDaisDef& def, const gePoint2d& c, int k) {
  const geRect2d box = def.m_aStep[0].RectBound();
  // The half-length covers the farthest bound of the outline plus the offset of c, and is at least
  // 1000, so the trial line passes right through the cap wherever c lies.
  const double reach = std::max({std::fabs(box.left), std::fabs(box.right), std::fabs(box.bottom), std::fabs(box.top),
                                 def.m_dD, 1000.0}) +
                       std::fabs(c.x) + std::fabs(c.y);
  // The directions matter: the right-hand side of a line along +y is +x, and that of a line along
  // -x is +y, so the outer side matches the right and top column faces.
  geLine2d l = k == 0 ? geLine2d({c.x, -reach}, {c.x, reach}) : geLine2d({reach, c.y}, {-reach, c.y});
  if (def.ns == 0) {
    const double R = def.m_dD / 2, off = k == 0 ? c.x : c.y;
    // Half the chord by Pythagoras: R = 1000 and an offset of 600 give h = 800. A line that misses
    // the circle keeps its full trial length.
    if (std::fabs(off) < R) {
      const double h = std::sqrt(R * R - off * off);
      l = k == 0 ? geLine2d({c.x, -h}, {c.x, h}) : geLine2d({h, c.y}, {-h, c.y});
    }
    return l;
  }
  gePoint2dArray pts;
  def.m_aStep[0].IntersectWithLine(l, pts, nullptr, 0);
  // An outline cut more or fewer than two times, such as a concave one, leaves the long trial line
  // unchanged.
  if (pts.GetSize() == 2) {
    const geVector2d u = l.AsVector(), d = pts[1] - pts[0];
    // The crossings may come in either order. A negative dot product with the trial line swaps
    // them, so the outer side stays on the right.
    l = d.x * u.x + d.y * u.y >= 0 ? geLine2d(pts[0], pts[1]) : geLine2d(pts[1], pts[0]);
  }
  return l;
}

// One-metre plate strips along the two envelope lines (side 0 x shear, 1 y shear); a cap without plates
// takes the lines through its reference point.
void ShearSectStrips(const CBaseModel& model, const CDais& cap, DaisShearSect* sects, int& n, int capacity,
                     int edition) {
  const CDaisDef* def = cap.m_pDef;
  if (def == nullptr) return;
  geLine2d plan[2];
  if (cap.m_aPlate.GetSize() > 0) cap.GetEnvelopeShearLines(model, plan[0], plan[1]);
  // One depth serves both strips, taken from the full height even where a strip runs outside the
  // second step: 1000 with a bar centroid of 110 gives 890.
  const double h0 = ShearSectTotalHeight(*def) - DaisBarCentroid(model);
  for (int k = 0; k < 2; ++k) {
    DaisShearSect s;
    s.kind = kShearSectKinds[edition].strip;
    s.side = k;
    if (cap.m_aPlate.GetSize() > 0) {
      gePoint2d a, b;
      // The envelope lines come back in plan coordinates, while sections are kept in cap axes, so
      // both end points are converted.
      cap.ToLocal(plan[k].Point1().x, plan[k].Point1().y, a.x, a.y);
      cap.ToLocal(plan[k].Point2().x, plan[k].Point2().y, b.x, b.y);
      s.line = geLine2d(a, b);
    } else {
      // The cap's reference point is the origin of its own axes.
      s.line = ShearSectLineThrough(*def, gePoint2d(0, 0), k);
    }
    s.face = s.line;
    s.width = 1000;
    s.depth = h0;
    // ACI sections carry the distance from the face, the other editions the shear span; a depth of
    // 890 gives 1335 in either field.
    if (edition == 2)
      s.faceDist = 1.5 * h0;
    else
      s.span = 1.5 * h0;
    ShearSectAppend(sects, n, capacity, s);
  }
}

// Edges of a vertical-sided second step, from the first edge pointing along +y (kind 1).
void ShearSectStepEdges(const CBaseModel& model, const CDais& cap, std::span<const DaisPileRec> piles,
                        DaisShearSect* sects, int& n, int capacity) {
  const CDaisDef* def = cap.m_pDef;
  // def is dereferenced without a test, so callers must have checked m_pDef first.
  if (def->nstep != 2 || def->Step2IsConical() != 0) return;
  const gePolygon2d& p2 = def->m_aStep[1];
  const int nv = p2.NumVerts();
  // If no edge points along +y, the walk starts at edge 0.
  int first = 0;
  for (int k = 0; k < nv; ++k) {
    const geLine2d e = p2.EdgeAt(k);
    if (GetLineDirCode(e.Point1().x, e.Point1().y, e.Point2().x, e.Point2().y, 0.0) == 1) {
      first = k;
      break;
    }
  }
  for (int j = 0; j < nv; ++j) {
    DaisShearSect s;
    s.kind = 1;
    s.line = s.face = p2.EdgeAt((first + j) % nv);
    s.span = GetNearestPileClearance(s.line, piles);
    s.width = std::max(0.0, def->CalcuL_InPoly1(s.line));
    // At the foot of the second step only the first step resists shear, so m_nHeight2 is left out:
    // 600 with a centroid of 110 gives 490.
    s.depth = def->m_nHeight1 - DaisBarCentroid(model);
    // An edge with no pile clear beyond it is skipped before the costlier area is worked out.
    if (s.span <= 1e-6) continue;
    s.outArea = GetDaisAreaBySide(model, cap, s.line, -1);
    ShearSectAppend(sects, n, capacity, s);
  }
}

}  // namespace

double GetNearestPileClearance(const geLine2d& line, std::span<const DaisPileRec> piles) {
  double best = DBL_MAX;
  for (int i = 0; i < std::ssize(piles); ++i) {
    const double d = DaisSignedDist(line, piles[i].lx, piles[i].ly);
    // Positive distances lie on the inner, left side of the line; only piles on it or to its right
    // can count.
    if (d > 0) continue;
    // Clearance runs to the pile's near face: a centre 700 beyond the line and a width of 400 give
    // 500. A pile that straddles the line comes out negative and is passed over for the next
    // nearest.
    const double clear = std::fabs(d) - piles[i].width / 2;
    if (clear >= 0 && clear < best) best = clear;
  }
  // Zero stands both for no pile and for a pile just touching the line; the builders in this file
  // drop either case.
  return best != DBL_MAX && best > 0 ? best : 0.0;
}

void CDaisDef::CalcuSplitAreas(const geLine2d& line, double& left, double& right) const {
  left = right = 0;
  const gePolygon2d& poly = m_aStep[0];
  const int nv = poly.NumVerts();
  if (nv < 3) return;
  gePoint2dArray pts;
  std::vector<int> edges;
  poly.IntersectWithLine(line, pts, &edges, 0);
  // Without exactly two crossings both areas stay 0, which GetDaisAreaBySide takes as the signal
  // to sum plates instead.
  if (pts.GetSize() != 2 || edges.size() != 2) return;
  const gePoint2d P0 = pts[0], P1 = pts[1];
  const int e0 = edges[0], e1 = edges[1];
  // The part from P1 forward to P0 and the part from P0 forward to P1.
  auto part = [&](const gePoint2d& from, int fromEdge, const gePoint2d& to, int toEdge) {
    gePolygon2d p;
    p.Add(from);
    // Edge k runs from vertex k to the next, so the walk begins after fromEdge and ends with the
    // start vertex of toEdge. On a rectangle cut at edges 0 and 2, one part collects vertices 3
    // and 0, the other 1 and 2.
    for (int k = (fromEdge + 1) % nv;; k = (k + 1) % nv) {
      p.Add(poly[k]);
      if (k == toEdge) break;
    }
    p.Add(to);
    // A cut through a corner puts the same point in twice, so the part is purged before its
    // vertices are counted; fewer than three give an area of 0.
    p.Purge(p.NumVerts() <= 500 ? xTol::kTolDefault : xTol(1.0, 1e-6));
    return p.NumVerts() >= 3 ? p.Area() : 0.0;
  };
  // The names hold for a counterclockwise outline: with P0 at the bottom of a square and P1 at the
  // top, walking on from P1 goes down the left side.
  left = part(P1, e1, P0, e0);
  right = part(P0, e0, P1, e1);
  const geVector2d d = P1 - P0, u = line.AsVector();
  // If the crossings were returned against the line's direction, the two sides are exchanged to
  // follow the line.
  if (d.x * u.x + d.y * u.y < 0) std::swap(left, right);
}

double GetDaisAreaBySide(const CBaseModel& model, const CDais& cap, const geLine2d& line, int side) {
  // A cap without plates gets 0 even when its outline could be split.
  if (cap.m_aPlate.GetSize() == 0 || cap.m_pDef == nullptr) return 0.0;
  double a1 = 0, a2 = 0;
  cap.m_pDef->CalcuSplitAreas(line, a1, a2);
  // The right-hand area also tells whether the split worked. Side 1 asks for the left part, any
  // other value for the right.
  if (a2 > 1e-6) return side == 1 ? a1 : a2;
  double area = 0;
  for (int i : cap.m_aPlate) {
    const CFeaPlate* p = model.m_aFeaPlate.GetAt(i);
    if (p == nullptr) AfxThrowInvalidArgException();
    double x = 0, y = 0;
    cap.ToLocal(p->m_pt.x, p->m_pt.y, x, y);
    // A plate counts whole by the position of its reference point, and one exactly on the line
    // counts for either side.
    if (side * DaisSignedDist(line, x, y) >= 0) area += p->m_dArea;
  }
  return area;
}

int CDais::CountPilesBySide(const CBaseModel& model, const geLine2d& line) const {
  int count = 0;
  for (int i : m_aPile) {
    const CPile* p = model.m_aPile.GetAt(i);
    if (p == nullptr) AfxThrowInvalidArgException();
    double x = 0, y = 0;
    ToLocal(p->m_pt.x, p->m_pt.y, x, y);
    // Counts pile centres on the line or to its right, whatever the pile's width, so a section
    // drawn through a pile row includes that row.
    if (DaisSignedDist(line, x, y) <= 0) ++count;
  }
  return count;
}

double CDais::GetShearSectHeight(const CBaseModel& model, const DaisShearSect& s) const {
  // In deep caps s.depth is 0.9 h rather than h0, so adding the bar centroid would miss the real
  // height: 900 + 110 is 1010 for a cap 1000 high.
  if (m_pDef != nullptr && m_aPile.GetSize() == 2 && (s.kind == 3 || s.kind == 4) && ShearSectIsDeep(model, *this))
    return ShearSectTotalHeight(*m_pDef);
  return DaisBarCentroid(model) + s.depth;  // cover + h0 + 10
}

void CDais::GetPileShearLineDists_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, double angle,
                                     std::vector<double>& dists) const {
  dists.clear();
  double r[8];
  GetLoadedAreaRect(model, r);
  const double c = std::cos(angle), s = std::sin(angle);
  double face = -DBL_MAX;
  // The largest corner projection on the direction is the position of the loaded area's face, and
  // distances are measured from there.
  for (int k = 0; k < 4; ++k) face = std::max(face, r[2 * k] * c + r[2 * k + 1] * s);
  for (int i = 0; i < std::ssize(piles); ++i) {
    // A line 0.2 w inside the pile's inner face (EN 1992-1-1 9.8.1(3) by the pile's width w).
    const double p = piles[i].lx * c + piles[i].ly * s - 0.3 * piles[i].width;
    if (p <= face + 1e-6) continue;
    const double t = p - face;
    // Lines closer than 50 mm to one already kept are merged into it, so pile order matters: after
    // 480, 510 is dropped but 540 is added.
    if (std::none_of(dists.begin(), dists.end(), [t](double v) { return std::fabs(v - t) < 50.0; })) dists.push_back(t);
  }
}

void CDais::GetEnvelopeShearLines(const CBaseModel& model, geLine2d& l1, geLine2d& l2) const {
  // Without plates or a definition l1 and l2 are left as the caller passed them.
  if (m_aPlate.GetSize() == 0 || m_pDef == nullptr) return;
  std::vector<int> basic;
  for (INT_PTR c = 0; c < model.m_aLoadComb.GetSize(); ++c)
    if (model.m_aLoadComb[c] != nullptr && model.m_aLoadComb[c]->nType == 1) basic.push_back(static_cast<int>(c));
  const CFeaPlate* best[2] = {nullptr, nullptr};
  // Starting below zero lets a plate with zero shear be chosen; the strict comparison below keeps
  // the earlier plate on a tie.
  double most[2] = {-1, -1};
  for (int i : m_aPlate) {
    const CFeaPlate* p = model.m_aFeaPlate.GetAt(i);
    if (p == nullptr) AfxThrowInvalidArgException();
    double v[2] = {0, 0};
    p->GetCombEnvelopeByAngle(FeaModels{&model, nullptr}, m_dAng, v[0], v[1], basic.data(),
                              static_cast<int>(basic.size()));
    for (int k = 0; k < 2; ++k)
      if (v[k] > most[k]) {
        most[k] = v[k];
        best[k] = p;
      }
  }
  const CFeaPlate* first = model.m_aFeaPlate.GetAt(m_aPlate[0]);
  geLine2d lines[2];
  const double cs = std::cos(m_dAng), sn = std::sin(m_dAng);
  auto toPlan = [&](const gePoint2d& q) {
    // Inverse of ToLocal: rotate by the cap angle, then shift to the reference point. At 90° the
    // local point (1000, 0) lands 1000 above m_pt.
    return gePoint2d(m_pt.x + q.x * cs - q.y * sn, m_pt.y + q.x * sn + q.y * cs);
  };
  for (int k = 0; k < 2; ++k) {
    const CFeaPlate* p = best[k] != nullptr ? best[k] : first;
    gePoint2d c;
    ToLocal(p->m_pt.x, p->m_pt.y, c.x, c.y);
    // The plate with the largest x shear gives a line along y, the one with the largest y shear a
    // line along x.
    const geLine2d l = ShearSectLineThrough(*m_pDef, c, k);
    lines[k] = geLine2d(toPlan(l.Point1()), toPlan(l.Point2()));
  }
  l1 = lines[0];
  l2 = lines[1];
}

// ---- builders by edition ----

void CDais::MakeShearSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects, int& n,
                           int capacity) const {
  // The builders called below only append, so the count is cleared here, and an early return
  // leaves an empty result.
  n = 0;
  if (m_pDef == nullptr || m_aPile.GetSize() < 2 || std::ssize(piles) < 2) return;
  const bool F = IsFea(model) != 0, U = F && m_nZivPoly == -1, W = HasWallOutside(model) != 0;
  auto byMode = [&] {
    if (kShearSectWallMode == 0)
      MakeFeaShearSects(model, piles, sects, n, capacity);
    else if (kShearSectWallMode == 1)
      MakeColShearSects(model, piles, sects, n, capacity);
  };
  // Two-pile beam sections apply only to these calculation types; two-pile caps of other types
  // fall through to the general branches below.
  if (std::ssize(piles) == 2 && (m_nCalcuType == 3 || m_nCalcuType == 4)) {
    // With walls leaving the outline the face sections are not used: the middle section is made if
    // U holds, otherwise there are none.
    if (W) {
      if (U) MakeTwoPileMidShearSect(model, piles, sects, n, capacity);
      return;
    }
    if (F)
      MakeTwoPileFeaShearSects(model, piles, sects, n, capacity);
    else
      MakeTwoPileShearSects(model, piles, sects, n, capacity);
    // Reached with n still 0 when no face had a pile clear beyond it.
    if (n == 0) MakeTwoPileMidShearSect(model, piles, sects, n, capacity);
    return;
  }
  if (U) {
    MakeFeaShearSects(model, piles, sects, n, capacity);
    return;
  }
  if (std::ssize(piles) == 2 || W) {
    byMode();
    return;
  }
  if (IsMembersConnected(model) != 0)
    MakeColShearSects(model, piles, sects, n, capacity);
  else
    MakeFeaShearSects(model, piles, sects, n, capacity);
}

namespace {

// ACI and EC2 dispatch: two-pile beam sections unless walls leave the cap, else the wall mode; caps on
// more piles column sections.
void ShearSectDispatchIntl(const CBaseModel& model, const CDais& cap, int np, bool twoPile, auto rigid, auto plate,
                           auto middle, auto strips, auto columns, int& n) {
  // n is the same variable the passed builders append to, which is why the test after plate() or
  // rigid() can see whether they produced anything.
  n = 0;
  if (cap.m_pDef == nullptr || cap.m_aPile.GetSize() < 2 || np < 2) return;
  const bool F = cap.IsFea(model) != 0, W = cap.HasWallOutside(model) != 0;
  // Walls are tested before the pile count here, so a two-pile cap with walls outside takes the
  // wall mode and gets no middle section.
  if (W) {
    if (kShearSectWallMode == 0)
      strips();
    else if (kShearSectWallMode == 1)
      columns();
    return;
  }
  if (twoPile) {
    F ? plate() : rigid();
    if (n == 0) middle();
    return;
  }
  columns();
}

}  // namespace

void CDais::MakeShearSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects, int& n,
                              int capacity) const {
  ShearSectDispatchIntl(
      model, *this, std::ssize(piles), std::ssize(piles) == 2,
      [&] { MakeTwoPileShearSects_US(model, piles, sects, n, capacity); },
      [&] { MakeTwoPileFeaShearSects_US(model, piles, sects, n, capacity); },
      [&] { MakeTwoPileMidShearSect_US(model, piles, sects, n, capacity); },
      [&] { MakeFeaShearSects_US(model, piles, sects, n, capacity); },
      [&] { MakeColShearSects_US(model, piles, sects, n, capacity); }, n);
}

// The strips reuse the edition 0 builder: the first two rows of the kind table are equal and both
// editions store 1.5 h0 as span, so the result fits EC2.
void CDais::MakeShearSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects, int& n,
                              int capacity) const {
  ShearSectDispatchIntl(
      model, *this, std::ssize(piles), std::ssize(piles) == 2,
      [&] { MakeTwoPileShearSects_EU(model, piles, sects, n, capacity); },
      [&] { MakeTwoPileFeaShearSects_EU(model, piles, sects, n, capacity); },
      [&] { MakeTwoPileMidShearSect_EU(model, piles, sects, n, capacity); },
      [&] { MakeFeaShearSects(model, piles, sects, n, capacity); },
      [&] { MakeColShearSects_EU(model, piles, sects, n, capacity); }, n);
}

void CDais::MakeColShearSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects, int& n,
                              int capacity) const {
  const CDaisDef* def = m_pDef;
  if (def == nullptr) return;
  double r[8];
  GetLoadedAreaRect(model, r);
  for (int k = 0; k < 4; ++k) {
    DaisShearSect s;
    s.kind = 0;
    s.line = s.face = DaisRectFace(r, k);
    double A = 0;
    def->CalcuSecQPara(model, s.line, def->nstep, A, s.width, s.depth);
    s.span = GetNearestPileClearance(s.line, piles);
    // A face without a clear pile beyond it carries no pile shear and yields no section.
    if (s.span <= 1e-6) continue;
    s.outArea = GetDaisAreaBySide(model, *this, s.line, -1);
    ShearSectAppend(sects, n, capacity, s);
  }
  ShearSectStepEdges(model, *this, piles, sects, n, capacity);
}

void CDais::MakeColShearSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                                 int& n, int capacity) const {
  const CDaisDef* def = m_pDef;
  if (def == nullptr) return;
  double r[8];
  GetLoadedAreaRect(model, r);
  // This nominal d only places the first section. The depth used afterwards is the one
  // CalcuSecQPara finds at the shifted line, which can differ on a stepped cap.
  const double d = ShearSectTotalHeight(*def) - DaisBarCentroid(model);
  for (int k = 0; k < 4; ++k) {
    const geLine2d face = DaisRectFace(r, k);
    auto evaluate = [&](double t, DaisShearSect& s) {
      s.side = -1;
      s.face = face;
      s.line = ShearSectMovedOut(face, t);
      double A = 0;
      def->CalcuSecQPara(model, s.line, def->nstep, A, s.width, s.depth);
    };
    DaisShearSect s;
    evaluate(d, s);
    s.kind = 0;
    s.faceDist = s.depth;
    // The section at d carries every pile whose centre lies less than half its size inside it (13.4.2.5).
    const bool loaded = std::any_of(piles.begin(), piles.end(), [&](const DaisPileRec& p) {
      const double v = k % 2 == 0 ? p.lx : p.ly;
      // Distance of the pile centre outward from face k, positive beyond it: r[0] and r[1] are the
      // right and top coordinates, r[4] and r[5] the left and bottom ones.
      const double beyond = k == 0 ? v - r[0] : k == 1 ? v - r[1] : k == 2 ? r[4] - v : r[5] - v;
      // With d = 890 and a size of 400, a centre 700 beyond the face gives -190 and loads the
      // section, while 680 gives -210 and does not.
      return beyond - d > -(p.size > 0 ? p.size : p.width) / 2 + 1e-6;
    });
    if (s.width > 1e-6 && (loaded || CountPilesBySide(model, s.line) >= 1)) {
      s.outArea = GetDaisAreaBySide(model, *this, s.line, -1);
      ShearSectAppend(sects, n, capacity, s);
    }
    double depth = s.depth;
    // Piles whose centres lie within d of the face (ACI 318M-14 13.4.2.5): a section through each.
    std::vector<double> used;
    for (int i = 0; i < std::ssize(piles); ++i) {
      const double v = k % 2 == 0 ? piles[i].lx : piles[i].ly;
      const double beyond = k == 0 ? v - r[0] : k == 1 ? v - r[1] : k == 2 ? r[4] - v : r[5] - v;
      // Piles at or inside the face, or at the current depth and beyond, get no section of their
      // own.
      if (beyond <= 1e-6 || beyond >= depth - 1e-6) continue;
      // Piles in one row share a coordinate and so one section.
      if (std::any_of(used.begin(), used.end(), [v](double u) { return std::fabs(u - v) <= 1e-6; })) continue;
      DaisShearSect p;
      evaluate(beyond, p);
      // The limit for the piles still to come becomes the depth found at this line, so the order
      // of the pile list can affect which ones qualify.
      depth = p.depth;
      p.kind = 1;
      p.faceDist = beyond;
      if (p.width <= 1e-6) continue;
      p.outArea = GetDaisAreaBySide(model, *this, p.line, -1);
      ShearSectAppend(sects, n, capacity, p);
      used.push_back(v);
    }
  }
}

void CDais::MakeColShearSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                                 int& n, int capacity) const {
  const CDaisDef* def = m_pDef;
  if (def == nullptr) return;
  double r[8];
  GetLoadedAreaRect(model, r);
  std::vector<double> dists;
  for (int k = 0; k < 4; ++k) {
    const geLine2d face = DaisRectFace(r, k);
    // The face direction less 90° is its outward normal: the right face runs along +y, so its
    // piles are measured along +x. The call clears dists, so nothing carries over between faces.
    GetPileShearLineDists_EU(model, piles, face.Direction1() - std::numbers::pi / 2, dists);
    for (double t : dists) {
      DaisShearSect s;
      s.kind = 0;
      s.face = face;
      s.line = ShearSectMovedOut(face, t);
      s.span = t;
      double A = 0;
      def->CalcuSecQPara(model, s.line, def->nstep, A, s.width, s.depth);
      // A shifted line that misses the cap, or has no pile centre on or beyond it, is dropped.
      if (s.width <= 1e-6 || CountPilesBySide(model, s.line) < 1) continue;
      s.outArea = GetDaisAreaBySide(model, *this, s.line, -1);
      ShearSectAppend(sects, n, capacity, s);
    }
  }
  ShearSectStepEdges(model, *this, piles, sects, n, capacity);
}

// Strips need no pile positions, so the pile list stays unnamed; it is there to match the other
// builders' signatures.
void CDais::MakeFeaShearSects(const CBaseModel& model, std::span<const DaisPileRec>, DaisShearSect* sects, int& n,
                              int capacity) const {
  ShearSectStrips(model, *this, sects, n, capacity, 0);
}
void CDais::MakeFeaShearSects_US(const CBaseModel& model, std::span<const DaisPileRec>, DaisShearSect* sects, int& n,
                                 int capacity) const {
  ShearSectStrips(model, *this, sects, n, capacity, 2);
}

// The last two arguments select the edition and the source of the faces; false takes the column
// hull.
void CDais::MakeTwoPileShearSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                                  int& n, int capacity) const {
  ShearSectTwoPileFaces(model, *this, piles, sects, n, capacity, 0, false);
}
// Edition 2 also copies the clearance into faceDist.
void CDais::MakeTwoPileShearSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                                     int& n, int capacity) const {
  ShearSectTwoPileFaces(model, *this, piles, sects, n, capacity, 2, false);
}
void CDais::MakeTwoPileShearSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                                     int& n, int capacity) const {
  ShearSectTwoPileFaces(model, *this, piles, sects, n, capacity, 1, false);
}
// With true the faces come from the loaded area, and the side is recorded as 0 or 1 instead of -1.
void CDais::MakeTwoPileFeaShearSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                                     int& n, int capacity) const {
  ShearSectTwoPileFaces(model, *this, piles, sects, n, capacity, 0, true);
}
void CDais::MakeTwoPileFeaShearSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles,
                                        DaisShearSect* sects, int& n, int capacity) const {
  ShearSectTwoPileFaces(model, *this, piles, sects, n, capacity, 2, true);
}
void CDais::MakeTwoPileFeaShearSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles,
                                        DaisShearSect* sects, int& n, int capacity) const {
  ShearSectTwoPileFaces(model, *this, piles, sects, n, capacity, 1, true);
}
// The pile line is read from the cap's own list, so the records passed in are not used.
void CDais::MakeTwoPileMidShearSect(const CBaseModel& model, std::span<const DaisPileRec>, DaisShearSect* sects, int& n,
                                    int capacity) const {
  ShearSectTwoPileMiddle(model, *this, sects, n, capacity, 0);
}
void CDais::MakeTwoPileMidShearSect_US(const CBaseModel& model, std::span<const DaisPileRec>, DaisShearSect* sects,
                                       int& n, int capacity) const {
  ShearSectTwoPileMiddle(model, *this, sects, n, capacity, 2);
}
// Edition 1 stores the 1.5 h0 in span and never switches to the deep-beam depth.
void CDais::MakeTwoPileMidShearSect_EU(const CBaseModel& model, std::span<const DaisPileRec>, DaisShearSect* sects,
                                       int& n, int capacity) const {
  ShearSectTwoPileMiddle(model, *this, sects, n, capacity, 1);
}
