// Critical-section geometry of a footing definition, in the footing's local axes (mm).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "members/duji/CDujiDef.h"

namespace {

// Works out, from the step sizes of a footing definition, the polygons and section values on which
// bending, shear and punching are checked. The public methods take a section number i with i steps
// beneath it, get the rectangle above from SectionFace and the effective depth from SectionH0, and
// cut the base rectangle with the helpers here. Rectangles keep one corner order, (+,+), (−,+),
// (−,−), (+,−), and sides one numbering, 0 +x, 1 −x, 2 +y, 3 −y; the index tables depend on both.
// Results go to the caller's buffers.
struct Pt {
  double x, y;
};

Pt Corner(const DujiRect& r, int k) { return {r.pt[k][0], r.pt[k][1]}; }

DujiRect MakeRect(double cx, double cy, double hx, double hy) {
  DujiRect r;
  const double v[4][2] = {{cx + hx, cy + hy}, {cx - hx, cy + hy}, {cx - hx, cy - hy}, {cx + hx, cy - hy}};
  std::memcpy(r.pt, v, sizeof v);
  return r;
}

// Face coordinate of a rectangle on a side: x of the ±x faces, y of the ±y faces.
double FaceOf(const DujiRect& r, int side) {
  switch (side) {
    case 0: return (r.pt[0][0] + r.pt[3][0]) / 2;
    case 1: return (r.pt[1][0] + r.pt[2][0]) / 2;
    case 2: return (r.pt[0][1] + r.pt[1][1]) / 2;
    default: return (r.pt[2][1] + r.pt[3][1]) / 2;
  }
}

void Put(double pts[][2], int k, Pt p) {
  pts[k][0] = p.x;
  pts[k][1] = p.y;
}

DujiRect Grown(const DujiRect& f, double h) {
  DujiRect r = f;
  const double s[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (int k = 0; k < 4; ++k) {
    r.pt[k][0] += s[k][0] * h;
    r.pt[k][1] += s[k][1] * h;
  }
  return r;
}

// Points 0 and 1 lie on the cut through the face of F, points 2 and 3 on the base edge of P, over
// the base's full width. Code that measures from a cut uses points 0 and 1, so this order must
// hold.
void Strip(const DujiRect& F, const DujiRect& P, int side, double pts[4][2]) {
  const Pt f1 = Corner(F, 0), f2 = Corner(F, 1), f3 = Corner(F, 2), f4 = Corner(F, 3);
  const Pt p1 = Corner(P, 0), p2 = Corner(P, 1), p3 = Corner(P, 2), p4 = Corner(P, 3);
  switch (side) {
    case 0: Put(pts, 0, {f1.x, p1.y}); Put(pts, 1, {f4.x, p4.y}); Put(pts, 2, p4); Put(pts, 3, p1); break;
    case 1: Put(pts, 0, {f3.x, p3.y}); Put(pts, 1, {f2.x, p2.y}); Put(pts, 2, p2); Put(pts, 3, p3); break;
    case 2: Put(pts, 0, {p2.x, f2.y}); Put(pts, 1, {p1.x, f1.y}); Put(pts, 2, p1); Put(pts, 3, p2); break;
    default: Put(pts, 0, {p4.x, f4.y}); Put(pts, 1, {p3.x, f3.y}); Put(pts, 2, p3); Put(pts, 3, p4); break;
  }
}

// Segments a-b and c-d meet in exactly one point (within tol).
bool CrossOnce(Pt a, Pt b, Pt c, Pt d, double tol) {
  const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
  const double den = rx * sy - ry * sx;
  const double lr = std::hypot(rx, ry), ls = std::hypot(sx, sy);
  // den over both lengths is the sine of the angle between the segments, so near-parallel pairs
  // and segments shorter than tol are turned down before the division.
  if (lr < tol || ls < tol || std::fabs(den) < 1e-12 * lr * ls) return false;
  const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
  const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / den;
  // t and u are fractions of the segment lengths; tol / length turns the tolerance into such a
  // fraction, so touching at an end point counts as crossing.
  return t >= -tol / lr && t <= 1 + tol / lr && u >= -tol / ls && u <= 1 + tol / ls;
}

}  // namespace

DujiRect CDujiDef::SectionFace(int i, const DujiRect& top) const {
  // With three steps, i = 1 and 2 give the second and third step's rectangle about the eccentric
  // centre; i = 3 or more, or below 1, gives the face passed in.
  if (i >= StepCount() || i < 1) return top;
  return MakeRect(m_nEcx, m_nEcy, m_dS[i] / 2, m_dB[i] / 2);
}

double CDujiDef::SectionH0(const CBaseModel& model, int i) const {
  double h = 0.0;
  for (int k = 0; k < i && k < kDujiMaxSteps; ++k) h += m_dH[k];
  return h - BarLevel(model);
}

int CDujiDef::GetSecTrapezoid(int i, int side, double pts[4][2], const DujiRect& face) const {
  const DujiRect F = SectionFace(i, face), P = MakeRect(0, 0, m_dS[0] / 2, m_dB[0] / 2);
  static const int order[4][4] = {{0, 3, 3, 0}, {2, 1, 1, 2}, {1, 0, 0, 1}, {3, 2, 2, 3}};
  const int s = side < 0 || side > 3 ? 3 : side;
  Put(pts, 0, Corner(F, order[s][0]));
  Put(pts, 1, Corner(F, order[s][1]));
  Put(pts, 2, Corner(P, order[s][2]));
  Put(pts, 3, Corner(P, order[s][3]));
  return 1;
}

int CDujiDef::GetSecStrip(int i, int side, double pts[4][2], const DujiRect& face) const {
  Strip(SectionFace(i, face), MakeRect(0, 0, m_dS[0] / 2, m_dB[0] / 2), side, pts);
  return 1;
}

int CDujiDef::GetShearStrip(int i, int side, double pts[4][2], const DujiRect& face, double& depth) const {
  GetSecStrip(i, side, pts, face);
  const int axis = side <= 1 ? 0 : 1;
  double lo = pts[0][axis], hi = pts[0][axis];
  for (int k = 1; k < 4; ++k) {
    lo = std::min(lo, pts[k][axis]);
    hi = std::max(hi, pts[k][axis]);
  }
  depth = hi - lo;
  return 1;
}

int CDujiDef::GetSecStripAtD(const CBaseModel& model, int i, int side, double pts[4][2], const DujiRect& face) const {
  Strip(Grown(SectionFace(i, face), SectionH0(model, i)), MakeRect(0, 0, m_dS[0] / 2, m_dB[0] / 2), side, pts);
  return 1;
}

// Outlines the base beyond the cone on one side. It returns 0 with no points, leaving at and ab
// untouched, when the side is out of range or the cone covers both base corners of that side.
// Otherwise the outline runs along the cone edge from U to V and back along the base, six points
// at most.
int CDujiDef::GetPunchPoly(const CBaseModel& model, int i, int side, double pts[10][2], int& count, const DujiRect& face, double& at,
                           double& ab) const {
  std::memset(pts, 0, sizeof(double) * 20);
  count = 0;
  const DujiRect F = SectionFace(i, face);
  DujiRect Q = Grown(F, SectionH0(model, i));
  const DujiRect P = MakeRect(0, 0, m_dS[0] / 2, m_dB[0] / 2);
  const double sgn[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  bool out[4];
  for (int k = 0; k < 4; ++k)
    out[k] = sgn[k][0] * (P.pt[k][0] - Q.pt[k][0]) > 0 || sgn[k][1] * (P.pt[k][1] - Q.pt[k][1]) > 0;
  static const int sideCorners[4][2] = {{0, 3}, {2, 1}, {1, 0}, {3, 2}};  // U, V
  if (side < 0 || side > 3) return 0;
  const int u = sideCorners[side][0], v = sideCorners[side][1];
  if (!out[u] && !out[v]) return 0;
  for (int k = 0; k < 4; ++k)
    for (int a = 0; a < 2; ++a)
      Q.pt[k][a] = sgn[k][a] > 0 ? std::min(Q.pt[k][a], P.pt[k][a]) : std::max(Q.pt[k][a], P.pt[k][a]);
  const bool alongX = side <= 1;
  // The 45° walk from cone corner k to base corner k; fromV puts the meeting point before the corner.
  auto walk = [&](int k, bool fromV) {
    const Pt q = Corner(Q, k), p = Corner(P, k);
    const double sx = sgn[k][0], sy = sgn[k][1];
    // o is the overhang at right angles to the side, a the one along it. On side 0 with cone
    // corner (1000, 800) and base corner (1500, 1000), o is 500 and a is 200: the 45° line meets
    // the lateral edge at (1200, 1000), and the base corner joins the outline as a second point.
    const double o = alongX ? std::fabs(p.x - q.x) : std::fabs(p.y - q.y);
    const double a = alongX ? std::fabs(p.y - q.y) : std::fabs(p.x - q.x);
    if (std::fabs(o - a) < 1e-6) {
      Put(pts, count++, p);
    } else if (o > a) {
      const Pt meet = alongX ? Pt{q.x + sx * a, p.y} : Pt{p.x, q.y + sy * a};
      if (fromV) {
        Put(pts, count++, meet);
        Put(pts, count++, p);
      } else {
        Put(pts, count++, p);
        Put(pts, count++, meet);
      }
    } else {
      // With o below a the line reaches the front edge first, and the base corner stays outside
      // this side's outline.
      Put(pts, count++, alongX ? Pt{p.x, q.y + sy * o} : Pt{q.x + sx * o, p.y});
    }
  };
  Put(pts, count++, Corner(Q, u));
  Put(pts, count++, Corner(Q, v));
  walk(v, true);
  walk(u, false);
  switch (side) {
    case 0: at = F.pt[0][1] - F.pt[3][1]; ab = Q.pt[0][1] - Q.pt[3][1]; break;
    case 1: at = F.pt[1][1] - F.pt[2][1]; ab = Q.pt[1][1] - Q.pt[2][1]; break;
    case 2: at = F.pt[0][0] - F.pt[1][0]; ab = Q.pt[0][0] - Q.pt[1][0]; break;
    default: at = F.pt[3][0] - F.pt[2][0]; ab = Q.pt[3][0] - Q.pt[2][0]; break;
  }
  return 1;
}

int CDujiDef::IsPunchLineCrossStep(const CBaseModel& model, int i, int side, const DujiRect& face) const {
  const int n = StepCount();
  if (i > 4 || side < 0 || side > 3 || i > n || i < 1) return 0;
  const double out = side == 0 || side == 2 ? 1.0 : -1.0;
  const double h0 = SectionH0(model, i);
  const double e = FaceOf(SectionFace(i, face), side);
  const Pt a{e, h0}, b{e + out * h0, BarLevel(model)};
  const double baseFace = out * (side <= 1 ? m_dS[0] : m_dB[0]) / 2;
  double top = 0.0;
  for (int k = 0; k < i; ++k) {
    const double bottom = top;
    top += m_dH[k];
    const DujiRect r = k == 0 ? MakeRect(0, 0, m_dS[0] / 2, m_dB[0] / 2) : MakeRect(m_nEcx, m_nEcy, m_dS[k] / 2, m_dB[k] / 2);
    const double c = FaceOf(r, side);
    // A sloped second step has no upright face: its surface runs from the base edge at its bottom
    // to its own edge at its top.
    const Pt lower = k == 1 && Step2IsConical() ? Pt{baseFace, bottom} : Pt{c, bottom};
    if (CrossOnce(a, b, Pt{c, top}, lower, 1e-3)) return 1;
  }
  return 0;
}

namespace {

// Section the effective depth beyond the face; width[] across the cut, run[] along it (mm).
void SectionAtD(const CBaseModel& model, const CDujiDef& def, int i, const DujiRect& face, int side, const double* width, const double* run,
                double& A, double& bEq, double& d) {
  const int n = def.StepCount();
  if (i > n || i < 1) return;
  const bool conical = def.Step2IsConical() != 0;
  A = 0.0;
  d = 0.0;
  for (int k = 0; k < i; ++k) {
    A += width[k] * def.m_dH[k];
    d += def.m_dH[k];
  }
  // The sum above took the second step as a rectangle of its top width; this swaps it for the
  // trapezoid that widens to the base width.
  if (i > 1 && conical) A += -width[1] * def.m_dH[1] + (width[0] + width[1]) * def.m_dH[1] / 2;
  const double bar = CDujiDef::BarLevel(model);
  A -= bar * width[0];
  d -= bar;
  const double out = side == 0 || side == 2 ? 1.0 : -1.0;
  const double m = FaceOf(def.SectionFace(i, face), side);
  const double baseFace = out * run[0] / 2;
  for (int k = i - 1; k >= 0; --k) {
    const double cx = k == 0 ? 0.0 : (side <= 1 ? def.m_nEcx : def.m_nEcy);
    const double t = cx + out * run[k] / 2;
    // The cut stands d beyond the face and d shrinks as height drops out, so the steps are tested
    // from the top down against the current cut.
    if (!(out * (m + out * d - t) > -1e-10)) continue;
    const double dKeep = d, aKeep = A;
    d -= def.m_dH[k];
    A -= width[k] * def.m_dH[k];
    // Past an upright step edge the three outputs become −1, meaning no section. A sloped second
    // step goes on from the values kept before the subtraction.
    if (!(k == 1 && conical)) {
      A = bEq = d = -1.0;
      return;
    }
    d = dKeep;
    A = aKeep;
    const double line = m + out * d;
    if (out * (line - baseFace) > 0) {
      d -= def.m_dH[1];
      A -= (width[0] + width[1]) * def.m_dH[1] / 2;
    } else {
      const double runLen = std::fabs(baseFace - t), e = std::fabs(line - t);
      // Height lost on the slope, in proportion to the distance past its top edge. A height of 300
      // over a run of 1000 with e = 400 gives g = 120; for widths 2000 below and 1000 above, the
      // area taken off is 120 × (2000 + 400) / 2 = 144,000 mm².
      const double g = runLen > 1e-10 ? e * def.m_dH[1] / runLen : def.m_dH[1];
      d -= g;
      A -= g * (2 * width[1] + (width[0] - width[1]) * (runLen > 1e-10 ? e / runLen : 1.0)) / 2;
    }
  }
  d = std::max(d, 0.0);
  A = std::max(A, 0.0);
  bEq = d > 1e-10 && A > 1e-10 ? A / d : -1.0;
}

}  // namespace

void CDujiDef::CalcuSecMxParaAtD(const CBaseModel& model, int i, const DujiRect& face, int side, double& A, double& bEq, double& d) const {
  if (side > 1) return;
  SectionAtD(model, *this, i, face, side, m_dB, m_dS, A, bEq, d);
}

void CDujiDef::CalcuSecMyParaAtD(const CBaseModel& model, int i, const DujiRect& face, int side, double& A, double& bEq, double& d) const {
  if (side < 2 || side > 3) return;
  SectionAtD(model, *this, i, face, side, m_dS, m_dB, A, bEq, d);
}
