// Openings of the bearing raft near a punching body: the part of the critical section between the two
// tangents drawn from the centre of the loaded area to the opening does not count (GB 50010-2010 6.5.2,
// EN 1992-1-1 6.4.2(3), ACI 318M-14 22.6.4.3); under GB and EC2 a long opening counts with the width of
// √(l1·l2) their figures give.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

#include "members/punch/PunchGeometry.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CPunchMember.h"

namespace punchgeo {

namespace {

constexpr double kPi = std::numbers::pi;

double Wrap(double a) {
  while (a > kPi) a -= 2 * kPi;
  while (a <= -kPi) a += 2 * kPi;
  return a;
}

double PointSegment(double px, double py, const Seg& s) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
  const double t = l2 > 1e-12 ? std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(px - s.x1 - t * dx, py - s.y1 - t * dy);
}

// Least distance between two outlines that do not overlap (vertices against sides, both ways).
double Apart(const Poly& a, const Poly& b) {
  double d = DBL_MAX;
  for (int i = 1; i <= a.n(); ++i)
    for (int j = 1; j <= b.n(); ++j) d = std::min(d, PointSegment(a.x[i], a.y[i], Side(b, j)));
  for (int j = 1; j <= b.n(); ++j)
    for (int i = 1; i <= a.n(); ++i) d = std::min(d, PointSegment(b.x[j], b.y[j], Side(a, i)));
  return d;
}

// Direction of p seen from c, measured from the direction base.
double AngleFrom(const OpeningShadow& s, double px, double py) {
  return Wrap(std::atan2(py - s.cy, px - s.cx) - s.base);
}

// GB 50010-2010 figure 6.5.2, note, and EN 1992-1-1 figure 6.14: an opening whose side l1 along the line from the centre c is longer than
// its side l2 across it stands for one of width √(l1·l2) about its own centre line. The sides are taken in the
// axes of the opening's longest side; the stretch across the line keeps the tangent construction.
Poly WidenLongOpening(const Poly& hole, const gePoint2d& c) {
  int longest = 1;
  for (int k = 2; k <= hole.n(); ++k)
    if (Side(hole, k).len() > Side(hole, longest).len()) longest = k;
  const Seg ls = Side(hole, longest);
  const double th = std::atan2(ls.y2 - ls.y1, ls.x2 - ls.x1), ux = std::cos(th), uy = std::sin(th);
  const gePoint2d hc = Centroid(hole);
  double a0 = DBL_MAX, a1 = -DBL_MAX, b0 = DBL_MAX, b1 = -DBL_MAX;
  for (int k = 1; k <= hole.n(); ++k) {
    const double dx = hole.x[k] - hc.x, dy = hole.y[k] - hc.y;
    const double a = dx * ux + dy * uy, b = -dx * uy + dy * ux;
    a0 = std::min(a0, a), a1 = std::max(a1, a), b0 = std::min(b0, b), b1 = std::max(b1, b);
  }
  const double rx = hc.x - c.x, ry = hc.y - c.y;
  // The axis nearer the line from the centre carries l1; the other is stretched.
  const bool alongU = std::fabs(rx * ux + ry * uy) >= std::fabs(-rx * uy + ry * ux);
  const double l1 = alongU ? a1 - a0 : b1 - b0, l2 = alongU ? b1 - b0 : a1 - a0;
  if (l2 <= 1e-9 || l1 <= l2 + 1e-6) return hole;
  const double f = std::sqrt(l1 / l2);
  Poly out;
  for (int k = 1; k <= hole.n(); ++k) {
    const double dx = hole.x[k] - hc.x, dy = hole.y[k] - hc.y;
    double a = dx * ux + dy * uy, b = -dx * uy + dy * ux;
    (alongU ? b : a) *= f;
    out.add(hc.x + a * ux - b * uy, hc.y + a * uy + b * ux);
  }
  return out;
}

}  // namespace

std::vector<OpeningShadow> OpeningShadows(const CBaseModel& model, const CPunchMember& body, const Poly& hull,
                                          double reach, bool longSides) {
  std::vector<OpeningShadow> out;
  if (hull.n() < 3) return out;
  const CRaft* bear = body.GetBearRaft(model);
  if (bear == nullptr) return out;
  const gePoint2d c = Centroid(hull);
  for (INT_PTR i = 0; i < model.m_aRaft.GetSize(); ++i) {
    const CRaft* r = model.m_aRaft[i];
    if (r == nullptr || r == bear || r->GetRaftType() != 3 || r->nMainRaftId != bear->lID) continue;
    Poly hole;
    for (int k = 0; k < r->m_poly.GetCount(); ++k) hole.add(r->m_poly[k].x, r->m_poly[k].y);
    if (hole.n() < 3 || Apart(hull, hole) > reach) continue;
    if (longSides) hole = WidenLongOpening(hole, c);
    const gePoint2d hc = Centroid(hole);
    OpeningShadow s{c.x, c.y, std::atan2(hc.y - c.y, hc.x - c.x), DBL_MAX, -DBL_MAX};
    for (int k = 1; k <= hole.n(); ++k) {
      const double a = AngleFrom(s, hole.x[k], hole.y[k]);
      s.from = std::min(s.from, a), s.to = std::max(s.to, a);
    }
    // The centre inside or on the opening: no tangents to draw.
    if (s.to - s.from < kPi - 1e-6 && s.to - s.from > 1e-9) out.push_back(s);
  }
  return out;
}

void SplitAtShadows(Poly& sect, const std::vector<OpeningShadow>& shadows) {
  for (const OpeningShadow& s : shadows) {
    for (const double a : {s.from, s.to}) {
      const double ux = std::cos(s.base + a), uy = std::sin(s.base + a);
      Poly q;
      for (int i = 1; i <= sect.n(); ++i) {
        q.add(sect.x[i], sect.y[i]);
        const Seg sd = Side(sect, i);
        // The ray c + t·u against the side p1 + v·(p2 - p1), 0 < v < 1, t > 0.
        const double ex = sd.x2 - sd.x1, ey = sd.y2 - sd.y1, den = ux * ey - uy * ex;
        if (std::fabs(den) < 1e-12) continue;
        const double wx = sd.x1 - s.cx, wy = sd.y1 - s.cy;
        const double t = (wx * ey - wy * ex) / den, v = (wx * uy - wy * ux) / den;
        const double len = sd.len();
        if (t > 0.0 && v * len > 1e-3 && (1.0 - v) * len > 1e-3) q.add(sd.x1 + v * ex, sd.y1 + v * ey);
      }
      sect = q;
    }
  }
}

void FlagShadowedSides(const Poly& sect, const std::vector<OpeningShadow>& shadows, int* off) {
  for (int i = 1; i <= sect.n(); ++i) {
    const Seg sd = Side(sect, i);
    const double mx = (sd.x1 + sd.x2) / 2, my = (sd.y1 + sd.y2) / 2;
    for (const OpeningShadow& s : shadows) {
      const double a = AngleFrom(s, mx, my);
      if (off[i] == 0 && a > s.from && a < s.to) off[i] = kSideInOpeningShadow;
    }
  }
}

}  // namespace punchgeo
