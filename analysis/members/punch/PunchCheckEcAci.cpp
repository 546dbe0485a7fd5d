// Punching of slabs and of a raft by a pile under EN 1992-1-1 6.4 (code edition 1) and ACI 318M-14
// 22.6 (code edition 2).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "codes/PunchResistance.h"
#include "common/CommonGeom.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "members/raft/PlateRegionPart.h"
#include "geometry/gePolyCurve.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "members/punch/PunchCheck.h"
#include "members/punch/PunchGeometry.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CLoadComb.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CZivNode.h"
#include "fea/PlateLoadSums.h"

namespace punchgeo {

enum class PunchEdition { kEc2, kAci };

// Smallest distance from the outline's vertices to the infinite line a-b.
double HullDistToLine(const Poly& hull, double ax, double ay, double bx, double by) {
  const double L = std::hypot(bx - ax, by - ay);
  if (hull.n() == 0 || L < 1e-9) return DBL_MAX;
  double best = DBL_MAX;
  for (int i = 1; i <= hull.n(); ++i)
    best = std::min(best, std::fabs((bx - ax) * (hull.y[i] - ay) - (by - ay) * (hull.x[i] - ax)) / L);
  return best;
}

// EN 1992-1-1 6.4.4(2) on a perimeter drawn in to piles or members: each counting side takes 2d/a of its
// own distance a (`dDirA`[1..4]: x+, y+, x-, y- in the axes at capAngle), so a side left at 2d does not
// take the raise of the others. A fillet between sides at ax and ay lies r + (ax - r)|cos φ| + (ay - r)|sin φ| from the
// loaded area (r the smaller, φ the angle of its normal), taken at least 0.5d as EN 1992-1-1 6.2.2(6) does
// (2d/a ≤ 4). The perimeter's raise is the length-weighted mean.
double DrawnInRaise(const Poly& sect, const int* off, double capAngle, const double* dirA, double d) {
  double twice = 0.0;  // twice the signed area: the outward side of a clockwise outline is on the left
  for (int i = 1; i <= sect.n(); ++i) {
    const int j = i == sect.n() ? 1 : i + 1;
    twice += sect.x[i] * sect.y[j] - sect.x[j] * sect.y[i];
  }
  const double turn = twice < 0 ? -1.0 : 1.0, cs = std::cos(capAngle), sn = std::sin(capAngle);
  double len = 0.0, sum = 0.0;
  for (int i = 1; i <= sect.n(); ++i) {
    if (off[i] != 0) continue;
    const int j = i == sect.n() ? 1 : i + 1;
    const double ex = sect.x[j] - sect.x[i], ey = sect.y[j] - sect.y[i], L = std::hypot(ex, ey);
    if (L < 1e-9) continue;
    const double nx = turn * (ey * cs - ex * sn) / L, ny = turn * (-ex * cs - ey * sn) / L;
    const double ax = nx >= 0 ? dirA[1] : dirA[3], ay = ny >= 0 ? dirA[2] : dirA[4], r = std::min(ax, ay);
    const double a = std::clamp(r + (ax - r) * std::fabs(nx) + (ay - r) * std::fabs(ny), 0.5 * d, 2 * d);
    len += L, sum += L * 2 * d / std::max(a, 1.0);
  }
  return len > 1e-9 ? sum / len : 1.0;
}

// Radius of the inner points of an arc of radius r and angle sweep drawn in n ≥ 2 equal-angle chords from
// tangent point to tangent point, at which the chords' length is the arc's, r·sweep.
static double ArcLengthRadius(double r, double sweep, int n) {
  const double step = sweep / n, arc = r * sweep;
  auto length = [&](double R) {
    return 2 * std::sqrt(r * r + R * R - 2 * r * R * std::cos(step)) + (n - 2) * 2 * R * std::sin(step / 2);
  };
  double lo = r, hi = 1.5 * r;
  for (int i = 0; i < 80; ++i) {
    const double mid = (lo + hi) / 2;
    (length(mid) < arc ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// Corners of the control perimeter rounded about the loaded area (EC2 6.4.2(1), Figure 6.13): each
// corner between two counting sides becomes an arc of the side's distance from the outline (+ r0/2 for a
// round column or pile), drawn in chords of about 10° whose length is the arc's. A short side is stretched to 2.1 r for the fillet of its
// corner only: the polygon's own vertices stay, so the result does not depend on where the polygon starts.
Poly RoundCorners(const Poly& sect, const int* off, const Poly& hull, double r0) {
  const int n = sect.n();
  if (n < 3) return sect;
  Poly out;
  // Fillets that meet on a short side share their end point: it is kept once.
  const auto put = [&out](double x, double y) {
    const int m = out.n();
    if (m == 0 || std::fabs(out.x[m] - x) > 1e-3 || std::fabs(out.y[m] - y) > 1e-3) out.add(x, y);
  };
  for (int i = 1; i <= n; ++i) {
    const int ip = i == 1 ? n : i - 1, iq = i == n ? 1 : i + 1;
    const double vx = sect.x[i], vy = sect.y[i];
    if (off[ip] != 0 || off[i] != 0) {
      put(vx, vy);
      continue;
    }
    double px = sect.x[ip], py = sect.y[ip], qx = sect.x[iq], qy = sect.y[iq];
    double r = std::min(HullDistToLine(hull, px, py, vx, vy), HullDistToLine(hull, vx, vy, qx, qy));
    if (r >= DBL_MAX / 2) {
      put(vx, vy);
      continue;
    }
    r += r0 / 2;
    if (r < 50.0) {
      put(vx, vy);
      continue;
    }
    const double u = std::hypot(vx - px, vy - py), wlen = std::hypot(qx - vx, qy - vy);
    if (u < r)
      r = u;
    else if (u < 2 * r) {
      px = vx + (px - vx) * 2.1 * r / u, py = vy + (py - vy) * 2.1 * r / u;
    }
    if (wlen < r)
      r = wlen;
    else if (wlen < 2 * r) {
      qx = vx + (qx - vx) * 2.1 * r / wlen, qy = vy + (qy - vy) * 2.1 * r / wlen;
    }
    // Fillet of radius r between the two sides.
    const double ax = (px - vx) / std::hypot(px - vx, py - vy), ay = (py - vy) / std::hypot(px - vx, py - vy);
    const double bx = (qx - vx) / std::hypot(qx - vx, qy - vy), by = (qy - vy) / std::hypot(qx - vx, qy - vy);
    const double cosA = std::clamp(ax * bx + ay * by, -1.0, 1.0);
    const double half = std::acos(cosA) / 2;
    if (half < 1e-6 || std::fabs(half - std::numbers::pi / 2) < 1e-6) {
      put(vx, vy);
      continue;
    }
    const double t = r / std::tan(half);
    if (t > std::hypot(px - vx, py - vy) + 1e-6 || t > std::hypot(qx - vx, qy - vy) + 1e-6) {
      put(vx, vy);
      continue;
    }
    const double mx = ax + bx, my = ay + by, ml = std::hypot(mx, my);
    const double cx = vx + mx / ml * r / std::sin(half), cy = vy + my / ml * r / std::sin(half);
    const double t1x = vx + ax * t, t1y = vy + ay * t, t2x = vx + bx * t, t2y = vy + by * t;
    const double a1 = std::atan2(t1y - cy, t1x - cx);
    double sweep = std::atan2(t2y - cy, t2x - cx) - a1;
    if (std::fabs(sweep) > std::numbers::pi) sweep = AngleUpTo(sweep, std::numbers::pi, 2 * std::numbers::pi);
    const double L = std::fabs(sweep) * r;
    // At least two chords; the inner points sit at the radius that gives the chords the arc's length.
    const int ns = std::max(static_cast<int>(L / (2 * std::numbers::pi * r) * 36 + 0.5) + 1, 3);
    const double R = ArcLengthRadius(r, std::fabs(sweep), ns - 1);
    for (int k = 0; k < ns; ++k) {
      const double a = a1 + sweep * k / (ns - 1), rk = k == 0 || k == ns - 1 ? r : R;
      put(cx + rk * std::cos(a), cy + rk * std::sin(a));
    }
  }
  while (out.n() > 3 && std::fabs(out.x[out.n()] - out.x[1]) <= 1e-3 && std::fabs(out.y[out.n()] - out.y[1]) <= 1e-3)
    out.x.pop_back(), out.y.pop_back();
  return out;
}

// W1 of EC2 6.4.3(3): integrals of |v| and |u| along the counting sides (local coordinates), mm².
void SectionW1(const int* off, const double* u, const double* v, int n, double& wx, double& wy) {
  auto absIntegral = [](double a, double b, double L) {
    if ((a >= 0) == (b >= 0)) return L * std::fabs(a + b) / 2;
    return L * (a * a + b * b) / (2 * std::fabs(b - a));
  };
  wx = wy = 0.0;
  for (int i = 1; i <= n; ++i) {
    if (off[i] != 0) continue;
    const int j = i == n ? 1 : i + 1;
    const double L = std::hypot(u[j] - u[i], v[j] - v[i]);
    if (L < 1e-9) continue;
    wx += absIntegral(v[i], v[j], L);
    wy += absIntegral(u[i], u[j], L);
  }
}

// Thin-walled polar moments of the counting sides of width t (ACI 318M-14 R8.4.4.2.3), mm⁴.
void SectionJcAci(const int* off, const double* u, const double* v, int n, double t0, double& jx, double& jy,
                  const double* tSide) {
  jx = jy = 0.0;
  for (int i = 1; i <= n; ++i) {
    if (off[i] != 0) continue;
    const double t = tSide != nullptr ? tSide[i] : t0;
    const int j = i == n ? 1 : i + 1;
    const double du = u[j] - u[i], dv = v[j] - v[i], L = std::hypot(du, dv);
    if (L < 1e-9) continue;
    // t·∫v² ds (resp. u²) plus the term L·t³/12 of the sides running along the lever: about the u axis the
    // sides along v (b1·d³/6 of Jc = d·b1³/6 + b1·d³/6 + d·b2·b1²/2), about the v axis the sides along u.
    const double iv = L * (v[i] * v[i] + v[i] * v[j] + v[j] * v[j]) / 3;
    const double iu = L * (u[i] * u[i] + u[i] * u[j] + u[j] * u[j]) / 3;
    const double ca = std::fabs(du) / L, sa = std::fabs(dv) / L;
    jx += t * iv + sa * L * t * t * t / 12;
    jy += t * iu + ca * L * t * t * t / 12;
  }
}

int FirstRoundSize(const CBaseModel& model, const CPunchMember& body) {
  if (body.m_nKind == kPunchColumn && body.m_aColumn.GetSize() > 0) {
    const CColumn* c = Item<CColumn>(model.m_aColumn, body.m_aColumn[0]);
    if (c->m_bArc && c->GetColumnDef(model) != nullptr) return static_cast<int>(c->GetColumnDef(model)->B);
  }
  if (body.m_nKind == kPunchPile && body.m_aPile.GetSize() > 0) {
    const CPile* p = Item<CPile>(model.m_aPile, body.m_aPile[0]);
    if (p->IsRound(model) && p->GetDefPtr(model) != nullptr) return p->GetDefPtr(model)->B;
  }
  return 0;
}

void FlagSlabEdges(const Poly& sect, const Poly& slab, int* off) {
  for (int i = 1; i <= sect.n(); ++i) off[i] = OnSlabEdge(Side(sect, i), slab) ? 1 : 0;
}

// EN 1992-1-1 6.4.5(3), figure 6.20: u0 of a column or pile whose face section lies on the slab's free edge, from
// the length counted inside the slab: along one edge c2 + 3d ≤ c2 + 2c1, at a corner 3d ≤ c1 + c2, c1 and c2 the
// body's own extents (a section moved onto the edge adds nothing for the slab between). A face off the edge keeps
// its whole length.
double FaceU0AtFreeEdges(const Poly& face, const Poly& hull, const Poly& slab, double counted, double d) {
  struct Dir {
    double x, y, ux, uy;
  };
  std::vector<Dir> edges;
  for (int i = 1; i <= face.n(); ++i) {
    const Seg s = Side(face, i);
    const double L = s.len();
    if (L < 1e-6 || AlongSlab(s, slab) < 1.0) continue;
    const double ux = (s.x2 - s.x1) / L, uy = (s.y2 - s.y1) / L;
    bool known = false;
    for (const Dir& e : edges)
      known = known || (std::fabs(e.ux * uy - e.uy * ux) < 1e-4 && std::fabs(e.ux * (s.y1 - e.y) - e.uy * (s.x1 - e.x)) < 0.01);
    if (!known) edges.push_back({s.x1, s.y1, ux, uy});
  }
  if (edges.empty() || hull.n() < 2) return counted;
  auto extent = [&](double ux, double uy) {
    double lo = DBL_MAX, hi = -DBL_MAX;
    for (int i = 1; i <= hull.n(); ++i) {
      const double t = ux * hull.x[i] + uy * hull.y[i];
      lo = std::min(lo, t), hi = std::max(hi, t);
    }
    return hi - lo;
  };
  const Dir& a = edges[0];
  if (edges.size() == 1) {
    const double c2 = extent(a.ux, a.uy), c1 = extent(-a.uy, a.ux);
    return std::min(counted, c2 + std::min(3 * d, 2 * c1));
  }
  double u0 = std::min(counted, 3 * d);
  for (std::size_t k = 1; k < edges.size(); ++k)
    if (std::fabs(a.ux * edges[k].uy - a.uy * edges[k].ux) > 1e-4) {
      u0 = std::min(u0, extent(a.ux, a.uy) + extent(edges[k].ux, edges[k].uy));
      break;
    }
  return u0;
}

// Counting length of a section: the perimeter less the sides facing a rigid upper step and the parts
// along the slab outline; fills the per-direction side lengths in four-direction mode.
double CountingLength(const PunchInput& ctx, const Poly& sect, const Poly& slab, bool reverse) {
  PunchWorkspace& w = ctx.ws;
  double um = 0.0;
  int runCode = -1;
  for (int i = 1; i <= sect.n(); ++i) {
    const Seg sd = Side(sect, i);
    const int code = w.bFourDir ? GetLineDirCode(sd.x1, sd.y1, sd.x2, sd.y2, w.dDirAngle) : 0;
    // A side cut at an opening's tangents counts the pieces of its run outside the shadow.
    const bool run = code != 0 && code == runCode;
    runCode = code;
    if (code != 0 && !run) w.dDirUm[code] = 0.0;
    if (w.pSectSideOff[i] == kSideInOpeningShadow) continue;
    const double L = sd.len();
    if (code != 0) w.dDirUm[code] += L;
    if (code != 0 && !reverse && w.nDirPierState[code] == 1) continue;
    um += L - std::min(AlongSlab(sd, slab), L);
  }
  return sect.n() >= 2 ? um : 0.0;
}

// Centroid of the counting sides, section axes at angle, local coordinates and the extents of section
// and body outline in those axes.
void SectionAxes(const PunchInput& ctx, const Poly& sect, const Poly& hull, double angle, const double* sideDepth) {
  PunchWorkspace& w = ctx.ws;
  double lsum = 0.0, gx = 0.0, gy = 0.0;
  for (int i = 1; i <= sect.n(); ++i) {
    if (w.pSectSideOff[i] != 0) continue;
    const Seg sd = Side(sect, i);
    const double wt = sd.len() * (sideDepth != nullptr ? sideDepth[i] : 1.0);
    lsum += wt, gx += wt * (sd.x1 + sd.x2) / 2, gy += wt * (sd.y1 + sd.y2) / 2;
  }
  w.ptSectCentroid = lsum > 1e-6 ? gePoint2d(gx / lsum, gy / lsum) : gePoint2d();
  w.dSectAngle = angle;
  const double ca = std::fabs(angle) <= 1e-10 ? 1.0 : std::cos(angle), sa = std::fabs(angle) <= 1e-10 ? 0.0 : std::sin(angle);
  const double cx = w.ptSectCentroid.x, cy = w.ptSectCentroid.y;
  double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
  for (int i = 1; i <= sect.n(); ++i) {
    w.pSectLocalX[i] = ca * (sect.x[i] - cx) + sa * (sect.y[i] - cy);
    w.pSectLocalY[i] = ca * (sect.y[i] - cy) - sa * (sect.x[i] - cx);
    xmin = std::min(xmin, w.pSectLocalX[i]), xmax = std::max(xmax, w.pSectLocalX[i]);
    ymin = std::min(ymin, w.pSectLocalY[i]), ymax = std::max(ymax, w.pSectLocalY[i]);
  }
  w.dC1 = sect.n() > 0 ? ymax - ymin : 0.0;
  w.dC2 = sect.n() > 0 ? xmax - xmin : 0.0;
  double bmin = DBL_MAX, bmax = -DBL_MAX, hmin = DBL_MAX, hmax = -DBL_MAX;
  for (int i = 1; i <= hull.n(); ++i) {
    const double u = ca * (hull.x[i] - cx) + sa * (hull.y[i] - cy), v = ca * (hull.y[i] - cy) - sa * (hull.x[i] - cx);
    bmin = std::min(bmin, u), bmax = std::max(bmax, u), hmin = std::min(hmin, v), hmax = std::max(hmax, v);
  }
  w.dBc = hull.n() > 0 ? bmax - bmin : 0.0;
  w.dHc = hull.n() > 0 ? hmax - hmin : 0.0;
}

void AddCheckPoints(const PunchInput& ctx) {
  PunchWorkspace& w = ctx.ws;
  w.nSectRecCount = 0;
  const int n = w.nSectCount;
  for (int i = 1; i <= n && w.nSectRecCount < kPunchMaxRecords; ++i) {
    if (i == 1 && n < 3) continue;
    const int prev = i == 1 ? n : i - 1;
    if (w.pSectSideOff[prev] != 0 && w.pSectSideOff[i] != 0) continue;
    PunchSectRec r;
    r.dCabX = -w.pSectLocalY[i];
    r.dCabY = w.pSectLocalX[i];
    w.pSectRec[w.nSectRecCount++] = r;
  }
}

void FailOversized(const PunchInput& ctx, const CPunchMember& body) {
  PunchWorkspace& w = ctx.ws;
  Report(body);
  w.nSectCount = w.nConeCount = w.nTaperCount = 0;
  w.nSectRecCount = 1;
  w.pSectRec[0] = PunchSectRec();
}

bool WallsCrossPolygon(const CBaseModel& model, const Poly& poly, bool junctions) {
  if (model.m_pSpatialIndex == nullptr || poly.n() < 3) return false;
  std::vector<CShearWall*> walls;
  model.m_pSpatialIndex->QueryWallsInPolygonXY(poly.x.data(), poly.y.data(), poly.n(), walls);
  gePolygon2d pg;
  for (int i = 1; i <= poly.n(); ++i) pg.Add(gePoint2d(poly.x[i], poly.y[i]));
  auto joined = [&](int node) {
    if (node < 0 || node >= model.m_aZivNode.GetSize() || model.m_aZivNode[node] == nullptr) return false;
    const CElemOnNode* on = model.m_aZivNode[node]->GetElemOnNode();
    return on != nullptr && on->m_aWall.GetSize() > 1;
  };
  for (CShearWall* wl : walls) {
    gePoint2d a, b;
    wl->GetBgPoint(a);
    wl->GetEdPoint(b);
    const bool ina = pg.PtIn(a) != 0, inb = pg.PtIn(b) != 0;
    if (!ina && !inb) return true;
    if (junctions && ((ina && joined(wl->nbg)) || (inb && joined(wl->ned)))) return true;
  }
  return false;
}

// A thickened area below the slab checked as the head of the columns and walls standing in it (EN 1992-1-1
// 6.4.2(8)-(11)): lH the least distance from a member's faces to the area's edges, hH the area's depth
// below the slab. The section outside the area lies at 2d of the slab from its edges; for each member with
// lH > 2hH a section inside, at 2(d + hH) from its faces with d + hH, is checked too, never beyond the
// area, and carries the members standing within it. A column's own check is its inside section, clipped
// to the area wherever it would reach beyond.
struct HeadPass {
  bool inside = false;
  Poly member, area;
  double lH = 0.0, hH = 0.0, angle = 0.0;
  double dInside = 0.0;  ///< mm, d + hH
  double gap[5] = {};    ///< [1..4] member faces to the area's edges: x+, y+, x-, y- in the area's axes
};

void CheckSlabPass(const PunchInput& ctx, CPunchMember& body, PunchEdition ed, double x, const HeadPass* head);

Poly PolyOf(const gePolygon2d& poly) {
  Poly p;
  for (int i = 0; i < poly.GetCount(); ++i) p.add(poly[i].x, poly[i].y);
  return p;
}

Poly ColumnOutline(const CBaseModel& model, const CColumn& c) {
  gePolyCurve curve;
  c.GetPunchOutline(model, curve, 0.0, 0);
  gePolygon2d poly;
  curve.AsPolygon(poly);
  return PolyOf(poly);
}

// Outlines and gaps of a member in the area at angle (rad), hH and d + hH in mm.
bool FillHead(const Poly& member, const CRaft& area, double angle, double hH, double dInside, HeadPass& head) {
  head = HeadPass{};
  head.member = member;
  head.area = PolyOf(area.m_poly);
  if (head.member.n() < 3 || head.area.n() < 3) return false;
  MakeCcw(head.member);
  MakeCcw(head.area);
  // lH along the area's axes: the gaps between the two outlines' extents on either side.
  const double cs = std::cos(angle), sn = std::sin(angle);
  auto extents = [&](const Poly& q, double e[4]) {
    e[0] = e[1] = DBL_MAX, e[2] = e[3] = -DBL_MAX;
    for (int i = 1; i <= q.n(); ++i) {
      const double u = q.x[i] * cs + q.y[i] * sn, v = q.y[i] * cs - q.x[i] * sn;
      e[0] = std::min(e[0], u), e[1] = std::min(e[1], v), e[2] = std::max(e[2], u), e[3] = std::max(e[3], v);
    }
  };
  double ec[4], ea[4];
  extents(head.member, ec);
  extents(head.area, ea);
  head.gap[1] = ea[2] - ec[2], head.gap[2] = ea[3] - ec[3], head.gap[3] = ec[0] - ea[0], head.gap[4] = ec[1] - ea[1];
  head.lH = std::min({head.gap[1], head.gap[2], head.gap[3], head.gap[4]});
  head.hH = hH;
  head.dInside = dInside;
  head.angle = angle;
  return head.lH > 0;
}

// The outside pass of an area's head and the inside passes of its members with lH > 2hH.
bool ThickAreaHeads(const CBaseModel& model, const CPunchMember& body, HeadPass& outside,
                    std::vector<HeadPass>* inside) {
  if (body.m_nKind != kPunchThickArea || body.m_bUpward || !body.IsReversePunch(model)) return false;
  PunchStepInfo st;
  if (!body.GetThickAreaPierInfo(model, st) || st.kind != 1 || !(st.height > 0)) return false;
  CIntArray cols, walls;
  if (!body.GetMemberLists(model, cols, walls) || cols.GetSize() + walls.GetSize() == 0) return false;
  const CRaft* area = Item<CRaft>(model.m_aRaft, body.m_aRaft[0]);
  // A wall running out of the area leaves it unchecked, as in the reverse check.
  if (area->CollectWalls(model) > 0) return false;
  const double hH = st.height, dInside = body.GetSlabH0(model) + st.height;
  outside = HeadPass{};
  outside.area = PolyOf(area->m_poly);
  if (outside.area.n() < 3) return false;
  MakeCcw(outside.area);
  outside.hH = hH, outside.dInside = dInside, outside.angle = st.angle;
  std::vector<Poly> members;
  for (INT_PTR i = 0; i < cols.GetSize(); ++i) members.push_back(ColumnOutline(model, *Item<CColumn>(model.m_aColumn, cols[i])));
  for (INT_PTR i = 0; i < walls.GetSize(); ++i) {
    gePolygon2d poly;
    Item<CShearWall>(model.m_aShearWall, walls[i])->GetOutlinePolygon(model, poly, 0.0, 0.0);
    members.push_back(PolyOf(poly));
  }
  if (inside != nullptr) {
    inside->clear();
    for (const Poly& p : members) {
      HeadPass h;
      if (FillHead(p, *area, st.angle, hH, dInside, h) && h.lH > 2 * hH) {
        h.inside = true;
        inside->push_back(h);
      }
    }
  }
  return true;
}

// A column without a pier of its own, or a single wall, standing in a thickened area below the slab: its
// head. The member's own section lies inside the area at twice the area's depth from its faces, cut at its edges.
bool MemberHead(const CBaseModel& model, const CPunchMember& body, HeadPass& head) {
  if (body.m_bUpward || body.m_bFsb || body.m_aPile.GetSize() != 0) return false;
  const bool column = body.m_nKind == kPunchColumn && body.m_aColumn.GetSize() == 1 && body.m_aWall.GetSize() == 0;
  const bool wall = body.m_nKind == kPunchWall && body.m_aWall.GetSize() == 1 && body.m_aColumn.GetSize() == 0;
  if (!column && !wall) return false;
  const CRaft* raft = body.GetBearRaft(model);
  const CRaft* area = body.GetBearSubRaft(model);
  if (raft == nullptr || area == nullptr || area->nCeng != 1 || !(area->thick > 0)) return false;
  const double hH = (raft->dBotElevat - area->dBotElevat) * 1000;  // mm below the slab's bottom
  if (!(hH > 10.0)) return false;
  Poly outline;
  double angle = 0.0;
  if (column) {
    const CColumn* c = Item<CColumn>(model.m_aColumn, body.m_aColumn[0]);
    if (c->GetPierDefPtr(model) != nullptr) return false;
    outline = ColumnOutline(model, *c), angle = c->m_dAng;
  } else {
    const CShearWall* wl = Item<CShearWall>(model.m_aShearWall, body.m_aWall[0]);
    gePolygon2d poly;
    wl->GetOutlinePolygon(model, poly, 0.0, 0.0);
    outline = PolyOf(poly);
    gePoint2d a, b;
    wl->GetBgPoint(a);
    wl->GetEdPoint(b);
    angle = std::atan2(b.y - a.y, b.x - a.x);
  }
  if (!FillHead(outline, *area, angle, hH, body.GetSlabH0(model), head)) return false;
  head.inside = true;
  return true;
}

// Every section of a head from the same starting workspace; the workspace ends with the governing one.
void CheckHead(const PunchInput& ctx, CPunchMember& body, double x, const HeadPass& outside,
               const std::vector<HeadPass>& inside) {
  PunchWorkspace& w = ctx.ws;
  const PunchWorkspace start = w;
  auto pass = [&](const HeadPass& head) {
    w = start;
    ToBuf(head.inside ? head.member : head.area, w.nHullCount, w.pHullX, w.pHullY);
    CheckSlabPass(ctx, body, PunchEdition::kEc2, x, &head);
    const int k = FindMinPunchRatio(w);
    return k >= 0 ? w.pSectRec[k].dRatio : 50.0;
  };
  const HeadPass* best = &outside;
  double least = pass(outside);
  for (const HeadPass& h : inside) {
    const double r = pass(h);
    if (r < least - 1e-9) least = r, best = &h;
  }
  if (best != (inside.empty() ? &outside : &inside.back())) pass(*best);
}

bool IsThickAreaHeadEc2(const CBaseModel& model, const CPunchMember& body) {
  HeadPass head;
  return model.m_nCodeType == 1 && ThickAreaHeads(model, body, head, nullptr);
}

void HeadMembersLoad(const CBaseModel& model, const CPunchMember& body, const Poly& poly, int comb, const gePoint2d& pt,
                     double* N, double* Mx, double* My) {
  *N = *Mx = *My = 0.0;
  CIntArray cols, walls;
  if (poly.n() < 3 || !body.GetMemberLists(model, cols, walls)) return;
  gePolygon2d pg;
  for (int i = 1; i <= poly.n(); ++i) pg.Add(gePoint2d(poly.x[i], poly.y[i]));
  CPunchMember part;
  part.m_nKind = kPunchColumn;
  part.m_nBearId = body.m_nBearId;
  for (INT_PTR i = 0; i < cols.GetSize(); ++i)
    if (pg.PtIn(Item<CColumn>(model.m_aColumn, cols[i])->m_pt)) part.m_aColumn.Add(cols[i]);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    if (pg.PtIn(Item<CShearWall>(model.m_aShearWall, walls[i])->m_pt)) part.m_aWall.Add(walls[i]);
  part.GetBodyLoad(model, comb, pt, N, Mx, My);
}

// The slab check of both editions; x is the control distance in multiples of d (EC2 only).
void CheckSlabByEdition(const PunchInput& ctx, CPunchMember& body, PunchEdition ed, double x) {
  HeadPass head;
  std::vector<HeadPass> inside;
  if (ed == PunchEdition::kEc2 && std::fabs(x) > 1e-6) {
    if (ThickAreaHeads(ctx.model, body, head, &inside)) return CheckHead(ctx, body, x, head, inside);
    if (MemberHead(ctx.model, body, head)) return CheckSlabPass(ctx, body, ed, x, &head);
  }
  CheckSlabPass(ctx, body, ed, x, nullptr);
}

void CheckSlabPass(const PunchInput& ctx, CPunchMember& body, PunchEdition ed, double x, const HeadPass* head) {
  PunchWorkspace& w = ctx.ws;
  const CBaseModel& m = ctx.model;
  const CCalPara* para = ctx.model.m_pCalPara;
  const bool ec2 = ed == PunchEdition::kEc2;
  const bool atFace = ec2 && std::fabs(x) <= 1e-6;
  const bool custom = ec2 && x > -1e-6;
  // Depth and the side states.
  const double d0 = body.GetSlabH0(ctx.model);
  w.dH0 = d0;
  for (int i = 0; i <= 4; ++i)
    w.dDirH0[i] = d0, w.dDirA[i] = ec2 ? 2 * d0 : d0, w.dDirUm[i] = 0.0, w.dDirBeta0[i] = 0.7;
  if (!atFace) {
    body.FindFreeEdgeSides(ctx, -1.0);
    if (head == nullptr) body.CheckPierOfColumn(ctx, ec2 ? x : -1.0);
  }
  body.SummarizeSideStates(ctx);
  const int reverse = head != nullptr ? 0 : body.IsReversePunch(ctx.model);
  const int kind = body.m_nKind;
  // A thickened area's section lies in the slab outside it (EN 1992-1-1 6.4.2, ACI 318M-14 22.6.4.1).
  const double s = (reverse && !body.m_bUpward && kind != kPunchThickArea && kind != kPunchColumnPier) ? -1.0 : 1.0;
  const bool wallKind = kind == 2 || kind == 3 || kind == 4;
  w.bUnbalMoment = (((para != nullptr && para->IsWallPunchMoment()) || !wallKind) && kind != kPunchPile) ? 1 : 0;
  const int moment = w.bUnbalMoment;
  Poly hull = FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  MakeCcw(hull);
  ToBuf(hull, w.nHullCount, w.pHullX, w.pHullY);
  w.ptHullCentroid = Centroid(hull);
  // A reverse body's depth runs to the top reinforcement, a lower pier's downward twin's to the bottom one.
  if (reverse && body.IsDepthFromTop(ctx.model))
    w.dH0 += body.GetSlabCover(ctx.model, 1) - body.GetSlabCover(ctx.model, 0);
  if (head != nullptr && head->inside) w.dH0 = head->dInside;
  w.dConeH0 = w.dH0;
  const double fx = ec2 ? x : -1.0;
  if (head == nullptr && (kind == 0 || wallKind) && w.nPierState == 2) {
    if (const CRaft* raft = body.GetBearRaft(ctx.model)) {
      w.dH0 = raft->GetTotalThick(ctx.model) - body.GetSlabCover(ctx.model, 1);
      if (w.bFourDir)
        for (int j = 1; j <= 4; ++j)
          if (w.nDirPierState[j] == 2) w.dDirH0[j] = w.dH0, w.dDirA[j] = DBL_MAX;
    }
  }
  bool lowerRan = false;
  if (head == nullptr && (kind == 0 || wallKind)) {
    int pk = -1;
    body.GetPierKind(ctx.model, &pk);
    bool free = w.nPierState == 0;
    if (w.bFourDir) {
      free = false;
      for (int j = 1; j <= 4; ++j) free = free || w.nDirPierState[j] == 0;
    }
    if (free && pk == 1) {
      lowerRan = true;
      body.ReduceDepthAtLowerPier(ctx, fx);
      const double a = body.GetBearH0(ctx);
      w.dH0 = std::max(w.dH0, a);
      if (w.bFourDir)
        for (int j = 1; j <= 4; ++j)
          if (a > w.dDirH0[j]) w.dDirH0[j] = a, w.dDirA[j] = DBL_MAX;
    }
    if (w.bFourDir && w.nDirPierState[0] != 1 && !(ec2 && lowerRan && !w.bFourDir)) {
      bool some = false;
      for (int j = 1; j <= 4; ++j) some = some || w.nDirPierState[j] == 1;
      if (some) body.ReduceDepthAtUpperPier(ctx, -1.0);
    }
  }
  const double d = w.dH0;
  // Polygons: the control perimeter (2d EC2, d/2 ACI), the load polygon and the loaded face.
  const double reach = ec2 ? (custom ? x : 2.0) : 0.5;
  Poly sect = Offset(hull, s * reach * d);
  if (!OffsetByDirection(ctx, hull, s * reach, sect) && OffsetFolds(hull, sect, s * reach * d))
    return RefuseCrossedSection(w);
  Poly cone = sect;
  const int mode = para != nullptr ? para->nPilePunchMode : 0;
  Poly taper = mode == 1 ? Offset(hull, s * 0.001) : hull;
  // A raft keeps its section where the clause puts it, at d/2 (ACI 318M-14 22.6.4.1) or 2d (EN 1992-1-1 6.4.2(1))
  // from the faces, and takes off the piles about it: by their share (13.4.2.5), or those within the
  // perimeter (6.4.4(2)). A cap's section is drawn in to its piles.
  const bool matSection = head == nullptr && body.GetBearDais(ctx.model) == nullptr && !body.m_bFsb;
  if (!atFace && !matSection) {
    CutConeAtPilesRect(ctx, body, hull, ec2 ? x : -1.0, mode, sect, cone);
    CutConeAtPilesPoly(ctx, body, ec2 ? x : -1.0, sect, cone, taper);
  }
  // The section inside a head never leaves the area, piles beyond it or not.
  if (head != nullptr && head->inside) CutBySlab(sect, head->area), CutBySlab(cone, head->area);
  if (ec2 && head == nullptr) CutReverseSections(ctx, body, sect, cone);
  const Poly slab = SlabOutline(ctx.model, body);
  CutBySlab(sect, slab);
  if (ec2)
    CutSectionsAtSlabEdge(ctx, body, sect, cone, taper, kEdgeCutColumn | kEdgeCutWall | kEdgeCutGroup, x,
                          std::fabs(x) > 1e-6 ? 1 : 0);
  else
    CutSectionsAtSlabEdge(ctx, body, sect, cone, taper, kEdgeCutColumn | kEdgeCutWall, -1.0, 0);
  // A side moved across a re-entrant corner of the slab keeps only what lies in the slab.
  CutBySlab(sect, slab);
  CutBySlab(cone, slab);
  CutBySlab(taper, slab);
  // Openings within 6d (EN 1992-1-1 6.4.2(3), a long one widened to √(l1·l2) by figure 6.14) or 10h
  // (ACI 318M-14 22.6.4.3) of the loaded area.
  const double slabH = ec2 ? d : body.GetSlabThickness(ctx.model);
  const std::vector<OpeningShadow> shadows =
      atFace ? std::vector<OpeningShadow>() : OpeningShadows(ctx.model, body, hull, (ec2 ? 6.0 : 10.0) * slabH, ec2);
  if (!ec2) SplitAtShadows(sect, shadows);
  if (hull.n() > 0) RestartNear(sect, hull.x[1], hull.y[1]);
  // An offset that crosses itself (an inward one past the body's middle) is no section.
  if (CrossesItself(sect)) return RefuseCrossedSection(w);
  if (!ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY)) return FailOversized(ctx, body);
  FlagSlabEdges(sect, slab, w.pSectSideOff);
  if (w.bFourDir) body.MarkPierSideEdges(ctx);
  if (ec2 && !atFace) {
    body.RoundSectionCorners(ctx);
    sect = FromBuf(w.nSectCount, w.pSectX, w.pSectY);
    SplitAtShadows(sect, shadows);
    if (CrossesItself(sect)) return RefuseCrossedSection(w);
    if (!ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY)) return FailOversized(ctx, body);
    FlagSlabEdges(sect, slab, w.pSectSideOff);
    if (w.bFourDir) body.MarkPierSideEdges(ctx);
  }
  FlagShadowedSides(sect, shadows, w.pSectSideOff);
  if (sect.n() > kPunchMaxRecords || !ToBuf(cone, w.nConeCount, w.pConeX, w.pConeY) ||
      !ToBuf(taper, w.nTaperCount, w.pTaperX, w.pTaperY))
    return FailOversized(ctx, body);
  const int pos = body.GetPosType(ctx);
  // Perimeter properties.
  const bool ownRegion = ReactsOnOwnOutline(body, reverse);
  w.dDeductArea = ownRegion ? Area(hull) : Area(sect);
  w.dUm = CountingLength(ctx, sect, slab, reverse);
  if (atFace && (kind == kPunchColumn || kind == kPunchColumnPier)) w.dUm = FaceU0AtFreeEdges(sect, hull, slab, w.dUm, d);
  const int noOff[kPunchBufSize] = {};
  // A four-sided section in four-direction mode weighs each side by the depth of its direction.
  double sideDepth[6] = {};
  const bool bySide = w.bFourDir && sect.n() == 4 && w.nSectCount == 4;
  if (bySide) GetSectionSideDepths(ctx, sideDepth);
  SectionAxes(ctx, sect, hull, ec2 ? MainAngle(hull, noOff) : MainAngle(sect, w.pSectSideOff),
              bySide ? sideDepth : nullptr);
  w.dIsx = w.dIsy = 0.0;
  if (sect.n() >= 2) {
    if (ec2)
      SectionW1(w.pSectSideOff, w.pSectLocalX, w.pSectLocalY, sect.n(), w.dIsx, w.dIsy);
    else
      SectionJcAci(w.pSectSideOff, w.pSectLocalX, w.pSectLocalY, sect.n(), d, w.dIsx, w.dIsy,
                   bySide ? sideDepth : nullptr);
  }
  // Plates and piles whose reaction is deducted.
  const Poly& deduct = ownRegion ? hull : sect;
  const std::vector<CFeaPlate*> deductPlates = PlatesIn(ctx.model, deduct);
  const std::vector<CPile*> deductPiles = PilesIn(ctx.model, deduct);
  // ACI 318M-14 13.4.2.5 gives the piles about a two-way section their share; EC2 6.4.4(2) deducts the reactions
  // within the control perimeter.
  const std::vector<PileShare> deductShares =
      !ec2 && !ownRegion ? PileSharesOfSection(ctx.model, deduct) : WholePiles(deductPiles);
  if (!ec2)
    for (const CPile* p : deductPiles)
      if (IsBearingPile(ctx.model, *p)) {
        w.bPileRaft = 1, w.bUnbalMoment = 0;
        break;
      }
  // ACI 318M-14 13.3.4: a mat is a two-way slab, so piles in its critical section take their reactions off
  // Vu but leave the transfer of the unbalanced moment by shear (8.4.4.2); a cap (13.4) is checked without.
  const bool aciMat = !ec2 && body.GetBearDais(ctx.model) == nullptr;
  if (aciMat && w.bPileRaft) w.bUnbalMoment = moment;
  // Resistance.
  const double fck = body.GetConcreteStrength(ctx.model);
  double vRd = 0.0, phiVc = 0.0, L = w.dUm, D = w.dUm * d;
  if (ec2) {
    float fyk = 0.0f, fykc = 0.0f;
    GetRebarFyk(ctx.model.m_pCalPara, body.GetSteelGrade(ctx.model), &fyk, &fykc);
    const double rho = CalcuPunchRhoL_EC2(fck, fyk > 0 ? fyk : 235.0);
    // A cap analysed by plates takes the raise of its rigid check, side by side; a raft the largest a.
    double f = 1.0;
    if (w.bPileRaft)
      f = body.GetBearDais(ctx.model) != nullptr ? DrawnInRaise(sect, w.pSectSideOff, w.dDirAngle, w.dDirA, d)
                                                 : CalcuPunchPileRaftFactor_EC2(w.dDirA, d);
    if (w.bPileRaft) w.dDirA[0] = 2 * d / f;
    if (head != nullptr && head->inside) {
      // The section inside the head stops at its edges, a < 2d: 2d/a side by side (EN 1992-1-1 6.4.4(2)).
      double a[5] = {0.0};
      for (int k = 1; k <= 4; ++k) a[k] = std::min({head->gap[k], reach * d, w.bPileRaft ? w.dDirA[k] : DBL_MAX});
      f = DrawnInRaise(sect, w.pSectSideOff, head->angle, a, d);
      w.dDirA[0] = 2 * d / f;
    }
    vRd = atFace ? CalcuPunchVRdMax_EC2(fck, para != nullptr ? para->EuroConcreteCoef : 1.0)
                 : CalcuPunchVRdc_EC2(fck, rho, d, f);
  } else {
    const double alphaS = pos == 2 ? 30.0 : pos == 3 ? 20.0 : 40.0;
    if (w.bFourDir) {
      L = D = 0.0;
      for (int j = 1; j <= 4; ++j)
        if (w.nDirPierState[j] != 1 && w.nDirEdge[j] == 0) L += w.dDirUm[j], D += w.dDirUm[j] * w.dDirH0[j];
    }
    const double lo = std::min(w.dBc, w.dHc), hi = std::max(w.dBc, w.dHc);
    const double beta = lo > 1e-9 ? hi / lo : 1.0;
    phiVc = L > 1e-9 ? CalcuVc_ACI318(fck, beta, alphaS, D / L, L, 0.75) : 0.0;
  }
  const double gv1 = (w.dC1 > 0 && w.dC2 > 0) ? 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(w.dC1 / w.dC2)) : 0.0;
  const double gv2 = (w.dC1 > 0 && w.dC2 > 0) ? 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(w.dC2 / w.dC1)) : 0.0;
  const int freeEdge = ec2 ? 0 : GetSectionFreeEdgeDir(w);
  // Check points.
  if (!ec2 && w.bPileRaft && !aciMat) {
    w.nSectRecCount = 1;
    w.pSectRec[0] = PunchSectRec();
  } else {
    AddCheckPoints(ctx);
    // A section whose every side lies on a rigid upper step or a free edge keeps one point, so that the
    // body's row names its load and says why it is not checked.
    if (w.nSectRecCount == 0 && w.nPierState == 1 && (kind == 0 || wallKind) && !reverse && !body.m_bUpward)
      w.nSectRecCount = 1, w.pSectRec[0] = PunchSectRec();
  }
  // Load polygon and combinations.
  const Poly& load = ownRegion ? hull : cone;
  std::vector<CFeaPlate*> loadPlates = PlatesIn(ctx.model, load);
  const std::vector<PlateRegionPart> loadParts = PlateRegionParts(ctx.model, PolygonOf(load), loadPlates);
  const double ca = std::fabs(w.dSectAngle) <= 1e-10 ? 1.0 : std::cos(w.dSectAngle);
  const double sa = std::fabs(w.dSectAngle) <= 1e-10 ? 0.0 : std::sin(w.dSectAngle);
  const double dxc = (w.ptSectCentroid.x - w.ptHullCentroid.x) * 0.001;
  const double dyc = (w.ptSectCentroid.y - w.ptHullCentroid.y) * 0.001;
  // One combination's force V (its sign the body's direction) and moments N·m about G into the records;
  // the stresses take |V| so that the upward waterproof-slab twin is checked too.
  // EC2 edge and corner bodies: β of the position (EN 1992-1-1 6.4.3(6)) stands for the moment towards the
  // slab's inside, so the offset of the perimeter's centroid adds none; ACI keeps it (R8.4.4.2.3).
  const int betaPos = ec2 ? body.GetBetaPosType_EC2(ctx) : 0;
  const double lever = betaPos != 0 ? 0.0 : 1.0;
  auto evaluate = [&](int c, double V, double Mx, double My, bool fsb) {
    double M1 = Mx * ca + My * sa + lever * V * (dyc * ca - dxc * sa);
    double M2 = My * ca - Mx * sa - lever * V * (dyc * sa + dxc * ca);
    if ((fsb || !ec2) && !w.bUnbalMoment) M1 = M2 = 0.0;
    const double aV = std::fabs(V);
    for (int r = 0; r < w.nSectRecCount; ++r) {
      PunchSectRec& rec = w.pSectRec[r];
      double ratio = 50.0;
      if (ec2) {
        PunchSectRec trial = rec;
        trial.dFl = V, trial.dMunbX = M1, trial.dMunbY = M2;
        const double vV = (w.dUm * d) > 1e-9 ? aV * 1000 / (w.dUm * d) : 0.0;
        double beta = 1.0, vEd = 0.0;
        if (aV >= 1e-6 && CalcuPunchBeta_EC2(betaPos, trial, w, &beta, aV))
          vEd = vV * beta;
        else
          vEd = CalcuPunchMomentStress_EC2(trial, w);
        ratio = vEd > 1e-6 ? std::min(vRd / vEd, 50.0) : 50.0;
        if (fsb && aV < 0.001) ratio = 50.0;
      } else {
        const double vuv = w.bFourDir ? (D > 0 ? aV * 1000 / D : 0.0) : ((w.dUm * d) > 1e-9 ? aV * 1000 / (w.dUm * d) : 0.0);
        double vu = vuv;
        if (!w.bPileRaft || aciMat) {
          double gf1 = 1 - gv1, gf2 = 1 - gv2;
          AdjustPunchGammaF_ACI318(pos, freeEdge, vuv, phiVc, &gf1, &gf2);
          if (w.dIsx > 1e-9) vu += (1 - gf1) * M1 * 1e6 * rec.dCabX / w.dIsx;
          if (w.dIsy > 1e-9) vu += (1 - gf2) * M2 * 1e6 * rec.dCabY / w.dIsy;
        }
        ratio = std::fabs(vu) > 1e-6 ? std::min(phiVc / std::fabs(vu), 50.0) : 50.0;
        if (aV < 0.001) ratio = 50.0;
      }
      if (ratio < 1e-6) ratio = 50.0;
      if (ratio < rec.dRatio + 1e-6) rec.nComb = c, rec.dFl = V, rec.dMunbX = M1, rec.dMunbY = M2, rec.dRatio = ratio;
    }
  };
  if (!body.m_bFsb) {
    const CArray<int, int>& basic = ctx.combs.BasicCombs;
    for (INT_PTR ic = 0; ic < basic.GetSize(); ++ic) {
      const int c = basic[ic];
      if (c < 0 || c >= m.m_aLoadComb.GetSize()) continue;
      double N = 0, Mx = 0, My = 0;
      if (head != nullptr && kind == kPunchThickArea)
        HeadMembersLoad(ctx.model, body, load, c, w.ptHullCentroid, &N, &Mx, &My);
      else
        body.GetBodyLoad(ctx.model, c, w.ptHullCentroid, &N, &Mx, &My);
      double q = 0.0;
      if (!loadPlates.empty()) CalcuPartsCombValue(ctx.model, loadParts, c, q);
      double V = N + q - (PileReaction(ctx, c, deductShares) + SumFeaPlateCombResult(FeaModels{&ctx.model, ctx.fsb}, c, deductPlates, w.dDeductArea));
      if (!(V > 0)) V = 0.0;
      evaluate(c, V, Mx, My, false);
    }
  } else if (ctx.fsb != nullptr) {
    // Waterproof-slab body: the downward body takes the basic combinations with high-water buoyancy or
    // civil-defence terms, the upward twin the others.
    std::vector<CFeaPlate*> fsbPlates;
    gePolygon2d fsbPoly;
    for (int i = 1; i <= load.n(); ++i) fsbPoly.Add(gePoint2d(load.x[i], load.y[i]));
    if (m.m_pSpatialIndex != nullptr && load.n() >= 3) m.m_pSpatialIndex->QueryPlatesInPolygon(fsbPoly, 1, fsbPlates);
    const CLoadCombArray& combs = ctx.fsb->m_aLoadComb;
    for (INT_PTR c = 0; c < combs.GetSize(); ++c) {
      const CLoadComb* lc = combs[c];
      if (lc == nullptr || lc->nType != 1) continue;
      const bool water = std::fabs(lc->GetCoffOfType(112)) > 0.001 || lc->IsHasRenfang();
      if (body.m_bUpward ? water : !water) continue;
      double N = 0, Mx = 0, My = 0;
      SumPlateLoadAboutPoint(ctx, static_cast<int>(c), w.ptHullCentroid, fsbPlates, fsbPoly, &N, &Mx, &My);
      const double V = ((!body.m_bUpward && N > 0) || (body.m_bUpward && N < 0)) ? N : 0.0;
      evaluate(static_cast<int>(c), V, Mx, My, true);
    }
  }
  // After all combinations: no cone, rigid steps, walls leaving a footing, walls across the load polygon.
  w.nSkip = kPunchSkipNone;
  if (!IsPunchConeFormed(w)) {
    w.nSectRecCount = 1;
    w.pSectRec[0] = PunchSectRec();
    w.nSkip = kPunchSkipNoCone;
  }
  auto allFifty = [&](PunchSkip why) {
    for (int r = 0; r < w.nSectRecCount; ++r) w.pSectRec[r].dRatio = 50.0;
    w.nSkip = why;
  };
  int& state = w.bFourDir ? w.nDirPierState[0] : w.nPierState;
  if ((kind == 0 || wallKind) && !reverse && !body.m_bUpward) {
    if (w.bFourDir) {
      int counting = 0;
      for (int i = 1; i <= w.nSectCount; ++i) counting += w.pSectSideOff[i] == 0;
      // Nothing of the section counts beside the step (every direction on the step or at a free edge, or
      // no length left): the step's own check stands (EN 1992-1-1 6.4.2(8)).
      bool none = true, step = false;
      for (int j = 1; j <= 4; ++j)
        none = none && (w.nDirPierState[j] == 1 || w.nDirEdge[j] != 0), step = step || w.nDirPierState[j] == 1;
      if (counting <= 1 || (step && (none || w.dUm <= 1e-6))) w.nDirPierState[0] = 1;
    }
    if (state == 1) allFifty(kPunchSkipUpperStep);
  }
  if ((kind == 6 || kind == 7 || kind == 8) && reverse && !body.m_bUpward) {
    const INT_PTR members = body.m_aDuji.GetSize() + body.m_aDais.GetSize() + body.m_aRaft.GetSize();
    bool out = false;
    if (members == 1) {
      if (body.m_aDuji.GetSize() == 1) out = Item<CDuji>(m.m_aDuji, body.m_aDuji[0])->HasWallOutside(m) != 0;
      if (body.m_aDais.GetSize() == 1) out = Item<CDais>(m.m_aDais, body.m_aDais[0])->HasWallOutside(m) != 0;
      if (body.m_aRaft.GetSize() == 1) {
        out = Item<CRaft>(m.m_aRaft, body.m_aRaft[0])->CollectWalls(ctx.model) > 0;
      }
    }
    if (out) state = 2;
    if (state == 2) allFifty(out ? kPunchSkipWallOutside : kPunchSkipLowerStep);
  }
  if (body.m_bUpward && (kind == 1 || kind == 6 || kind == 7 || kind == 8) &&
      WallsCrossPolygon(ctx.model, cone, false)) {
    w.nDirPierState[5] = 1;
    allFifty(kPunchSkipWallOverCone);
  }
  if (kind == kPunchDuji || kind == kPunchDais) CalcuPunchRebar_GB(ctx, body);
}

// A raft punched by one pile: the perimeter at 2d (EC2) or d/2 (ACI) around the pile, no moments.
void CheckPileByEdition(const PunchInput& ctx, CPunchMember& body, PunchEdition ed, double x) {
  PunchWorkspace& w = ctx.ws;
  const CBaseModel& m = ctx.model;
  const CCalPara* para = ctx.model.m_pCalPara;
  const bool ec2 = ed == PunchEdition::kEc2;
  const bool atFace = ec2 && std::fabs(x) <= 1e-6;
  Poly hull = FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  MakeCcw(hull);
  ToBuf(hull, w.nHullCount, w.pHullX, w.pHullY);
  w.ptHullCentroid = Centroid(hull);
  const double d = body.GetSlabH0(ctx.model);
  w.dH0 = d;
  for (int i = 0; i <= 4; ++i)
    w.dDirH0[i] = d, w.dDirA[i] = ec2 ? 2 * d : d, w.dDirUm[i] = 0.0, w.dDirBeta0[i] = ec2 ? 0.3818 : 0.7;
  const double reach = ec2 ? (x > -1e-6 ? x : 2.0) : 0.5;
  Poly sect = Offset(hull, reach * d);
  if (atFace) sect = hull;
  Poly cone = sect;
  if (!atFace) CutPileSectionAtNeighbours(ctx, body, sect, cone);
  const Poly slab = SlabOutline(ctx.model, body);
  CutBySlab(sect, slab);
  if (!atFace) {
    Poly noTaper = hull;
    CutSectionsAtSlabEdge(ctx, body, sect, cone, noTaper, kEdgeCutPile, -1.0, ec2 ? 1 : 0);
  }
  CutBySlab(cone, slab);
  if (hull.n() > 0) RestartNear(sect, hull.x[1], hull.y[1]);
  w.nSectRecCount = 1;
  w.pSectRec[0] = PunchSectRec();
  if (!ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY) || !ToBuf(cone, w.nConeCount, w.pConeX, w.pConeY)) {
    Report(body);
    w.nSectCount = w.nConeCount = 0;
    return;
  }
  FlagSlabEdges(sect, slab, w.pSectSideOff);
  const int roundSize = FirstRoundSize(ctx.model, body);
  if (ec2 && (!atFace || roundSize > 0)) {
    body.RoundSectionCorners(ctx);
    sect = FromBuf(w.nSectCount, w.pSectX, w.pSectY);
    FlagSlabEdges(sect, slab, w.pSectSideOff);
  }
  int nOff = 0;
  for (int i = 1; i <= sect.n(); ++i) nOff += w.pSectSideOff[i] != 0;
  w.dDeductArea = Area(cone);
  w.dUm = CountingLength(ctx, sect, slab, true);
  if (atFace) w.dUm = FaceU0AtFreeEdges(sect, hull, slab, w.dUm, d);
  const int noOff[kPunchBufSize] = {};
  SectionAxes(ctx, sect, hull, ec2 ? MainAngle(hull, noOff) : MainAngle(sect, w.pSectSideOff));
  w.dIsx = w.dIsy = 0.0;
  if (sect.n() >= 2) {
    if (ec2)
      SectionW1(w.pSectSideOff, w.pSectLocalX, w.pSectLocalY, sect.n(), w.dIsx, w.dIsy);
    else
      SectionJcAci(w.pSectSideOff, w.pSectLocalX, w.pSectLocalY, sect.n(), d, w.dIsx, w.dIsy);
  }
  if (body.m_aPile.GetSize() == 1 && ec2) {
    const CPile* p = Item<CPile>(m.m_aPile, body.m_aPile[0]);
    if (p->IsRound(ctx.model) && p->GetDefPtr(ctx.model) != nullptr) w.dBc = w.dHc = 0.8 * p->GetDefPtr(ctx.model)->B;
  }
  // Walls across the perimeter, or running on from a junction inside it, leave the pile unchecked.
  const bool wallOver = WallsCrossPolygon(ctx.model, cone, true);
  if (wallOver) body.m_bCheck = 0;
  const double fck = body.GetConcreteStrength(ctx.model);
  double R = 0.0;
  if (ec2) {
    float fyk = 0.0f, fykc = 0.0f;
    GetRebarFyk(ctx.model.m_pCalPara, body.GetSteelGrade(ctx.model), &fyk, &fykc);
    double amax = -DBL_MAX;
    for (int j = 1; j <= 4; ++j) amax = std::max(amax, w.dDirA[j]);
    w.dDirA[0] = amax;
    // A cap's perimeter drawn in to the columns and walls beside the pile: the sides at a < 2d carry
    // 2d/a (EN 1992-1-1 6.4.2(2), 6.4.4(2)), as the column punching of caps.
    double raise = 1.0;
    if (!atFace && body.GetBearDais(ctx.model) != nullptr) {
      if (w.bPileRaft) raise = DrawnInRaise(sect, w.pSectSideOff, w.dDirAngle, w.dDirA, d);
      w.dDirA[0] = 2 * d / raise;
    }
    R = atFace ? CalcuPunchVRdMax_EC2(fck, para != nullptr ? para->EuroConcreteCoef : 1.0)
               : CalcuPunchVRdc_EC2(fck, CalcuPunchRhoL_EC2(fck, fyk > 0 ? fyk : 235.0), d, raise);
  } else {
    const double lo = std::min(w.dBc, w.dHc), hi = std::max(w.dBc, w.dHc);
    const double beta = lo > 1e-9 ? hi / lo : 1.0;
    const double alphaS = nOff == 0 ? 40.0 : nOff == 1 ? 30.0 : 20.0;
    const double phiVc = CalcuVc_ACI318(fck, beta, alphaS, d, w.dUm, 0.75);
    double wd = 0.5 * d;
    if (sect.n() == 4) wd = std::max({w.dDirA[1], w.dDirA[2], w.dDirA[3], w.dDirA[4]});
    double per = 0.0;
    for (int i = 1; i <= hull.n(); ++i) per += Side(hull, i).len();
    const double cp = (d > wd && per > 1e-9 && wd > 1e-9) ? std::max(w.dUm / per * (0.5 * d / wd), 1.0) : 1.0;
    R = phiVc * cp;
  }
  PunchSectRec& rec = w.pSectRec[0];
  const CArray<int, int>& basic = ctx.combs.BasicCombs;
  for (INT_PTR ic = 0; ic < basic.GetSize(); ++ic) {
    const int comb = basic[ic];
    if (comb < 0 || comb >= m.m_aLoadComb.GetSize()) continue;
    double N = 0, Mx = 0, My = 0;
    body.GetBodyLoad(ctx.model, comb, w.ptHullCentroid, &N, &Mx, &My);
    const double V = N > 0 ? N : 0.0;
    if (body.m_bCheck == 0) {
      rec.dRatio = 50.0, rec.nComb = comb;
      continue;
    }
    const double v = (w.dUm * d) > 1e-9 ? std::fabs(V * 1000 / (w.dUm * d)) : 0.0;
    const double ratio = v > 1e-6 ? std::min(R / v, 50.0) : 50.0;
    if (ratio < rec.dRatio + 1e-6) rec.nComb = comb, rec.dFl = V, rec.dRatio = ratio;
  }
  bool allOff = sect.n() > 0;
  for (int i = 1; i <= sect.n(); ++i) allOff = allOff && w.pSectSideOff[i] != 0;
  if (sect.n() == 0 || allOff) rec.dRatio = 50.0;
  w.nSkip = wallOver ? kPunchSkipPileWall : body.m_bCheck == 0 ? kPunchSkipPileUnder : kPunchSkipNone;
}

}  // namespace punchgeo

bool CPunchMember::RoundSectionCorners(const PunchInput& ctx) {
  using namespace punchgeo;
  PunchWorkspace& w = ctx.ws;
  const Poly sect = FromBuf(w.nSectCount, w.pSectX, w.pSectY);
  const Poly hull = FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  const Poly out = RoundCorners(sect, w.pSectSideOff, hull, FirstRoundSize(ctx.model, *this));
  if (ToBuf(out, w.nSectCount, w.pSectX, w.pSectY)) return true;
  Report(*this);
  return false;
}

void CPunchMember::CalcuPunch_EC2(const PunchInput& ctx, double control) {
  if (ctx.model.m_nCodeType != 1) return;
  punchgeo::CheckSlabByEdition(ctx, *this, punchgeo::PunchEdition::kEc2, control);
}

void CPunchMember::CalcuPilePunch_EC2(const PunchInput& ctx, double control) {
  if (ctx.model.m_nCodeType != 1) return;
  punchgeo::CheckPileByEdition(ctx, *this, punchgeo::PunchEdition::kEc2, control);
}

void CPunchMember::CalcuPunch_ACI318(const PunchInput& ctx) {
  punchgeo::CheckSlabByEdition(ctx, *this, punchgeo::PunchEdition::kAci, -1.0);
}

void CPunchMember::CalcuPilePunch_ACI318(const PunchInput& ctx) {
  punchgeo::CheckPileByEdition(ctx, *this, punchgeo::PunchEdition::kAci, -1.0);
}
