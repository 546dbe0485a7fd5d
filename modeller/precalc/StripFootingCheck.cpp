/*
 * Checks placed strip footings under walls, or sizes new ones, for the load combinations of the
 * model held in the g_Cal tables. RunStripFootingCheck loads that model, picks the strips, calls
 * Check and writes the text of BookText to a report. Check and Size both describe each footing as
 * a StripInHand, then run WidthPass over all footings before HeightPass, because the height starts
 * from the width that was found. LineLoad supplies the load of each combination to both passes,
 * and the free functions do the arithmetic for pressure, width and height. When sizing, HeightPass
 * ends in Place, which collects definitions and placements in members and leaves the g_Cal tables
 * as they are.
 */
#include "precalc/StripFootingCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <limits>
#include <string>

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"
#include "common/ReportFile.h"
#include "data/V_ClsData_Def_TJ.h"
#include "common/ReportText.h"

namespace {

// Upper end of the width search. WidthPass reads a result within 1 mm of it as a load too large
// for a strip footing.
constexpr double kMaxWidth = 20.0;  // m
constexpr int kStripMaterialGroup = 6;  // "nBetonLevel6", "nBHC6"

// The definition number is 1-based. Null comes back for 0, for numbers past the table and for
// negative ones, which mark the second wall's line of a paired footing as −(grid + 1).
const CalStripDef* DefOf(const CalStrip& s) {
  return s.kind > 0 && s.kind <= g_nCalStripDefs ? &g_CalStripDefs[static_cast<std::size_t>(s.kind - 1)] : nullptr;
}

// Takes a 0-based grid index, while ngrid is stored 1-based. The first wall found on the line
// wins, and −1 means that the line carries none.
int WallOnGrid(int grid) {
  for (int w = 0; w < g_nCalWalls && w < static_cast<int>(g_CalWalls.size()); ++w)
    if (g_CalWalls[static_cast<std::size_t>(w)].ngrid == grid + 1) return w;
  return -1;
}

// Thickness in mm. A missing wall (−1) or a definition number outside the table gives 0, so
// callers can pass the result of WallOnGrid straight in.
double WallThickness(int wall) {
  if (wall < 0) return 0.0;
  const int def = g_CalWalls[static_cast<std::size_t>(wall)].kind - 1;
  return def >= 0 && def < static_cast<int>(g_CalWallThickness.size()) ? g_CalWallThickness[static_cast<std::size_t>(def)]
                                                                         : 0.0;
}

// Coordinates come out in mm and n0 is the index of the start node. On false the outputs are left
// untouched, so they must not be read then.
bool GridEnds(int grid, double& x0, double& y0, double& x1, double& y1, int& n0) {
  if (grid < 0 || grid >= g_nCalGridLines || grid >= static_cast<int>(g_CalGridLines.size())) return false;
  const CalGridLine& g = g_CalGridLines[static_cast<std::size_t>(grid)];
  const int n = static_cast<int>(g_CalNodeXY.size());
  if (g.nbg < 0 || g.ned < 0 || g.nbg >= n || g.ned >= n) return false;
  x0 = g_CalNodeXY[static_cast<std::size_t>(g.nbg)].x;
  y0 = g_CalNodeXY[static_cast<std::size_t>(g.nbg)].y;
  x1 = g_CalNodeXY[static_cast<std::size_t>(g.ned)].x;
  y1 = g_CalNodeXY[static_cast<std::size_t>(g.ned)].y;
  n0 = g.nbg;
  return true;
}

// Whether grid line b runs against grid line a (their directions more than a right angle apart).
bool RunsAgainst(int a, int b) {
  double ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
  int n = 0;
  if (!GridEnds(a, ax0, ay0, ax1, ay1, n) || !GridEnds(b, bx0, by0, bx1, by1, n)) return false;
  // The sign of the dot product decides: (5000,0) against (−5000,0) gives a negative value, so
  // true. Perpendicular lines give 0 and count as not opposed.
  return (ax1 - ax0) * (bx1 - bx0) + (ay1 - ay0) * (by1 - by0) < 0.0;
}

// The first placement of the table on the grid line (0-based), or -1.
int FirstPlacementOn(int grid) {
  // Partner entries with a negative kind are found too, so callers test kind or DefOf before they
  // use the definition.
  for (int i = 0; i < g_nCalStrips; ++i)
    if (g_CalStrips[static_cast<std::size_t>(i)].ngrid - 1 == grid) return i;
  return -1;
}

// With what = 2, WidthPass works on the rows that answer 1 and HeightPass on those that answer 2.
// With what = 3 the answer is the seismic flag.
int StripCombKind(int row, int what) {
  int out = 0;
  g_PreCalComb.GetPreCalCombKind(row, what, out);
  return out;
}

// In kPa, so it combines directly with loads in kN and lengths in m.
double ConcreteFt() {
  double Ec = 0, fck = 0, fc = 0, ftk = 0, ft = 0;
  qzReadMesh::GetConcreteStrengthsKPa(g_CalPara.material[kStripMaterialGroup].nBetonLevel, Ec, fck, fc, ftk, ft);
  return ft;
}

// Keeps huge values out of the printed columns: above 1e7 in magnitude a value prints as 0, and so
// does the infinite pressure of a base that does not bear.
float Clip(float v) { return std::fabs(v) > 1.0e7f ? 0.0f : v; }
int Clip(int v) { return std::abs(v) > 10000000 ? 0 : v; }

}  // namespace

// Works on one metre of strip: N in kN/m, Mb in kN·m/m, b in m, section modulus b²/6. Example: N =
// 200, Mb = 20, b = 2 gives e = 0.1, inside the kern b/6 = 0.333, so the edges carry 100 ± 30,
// that is 130 and 70 kPa.
StripBasePressure StripPressure(double N, double Mb, double b) {
  StripBasePressure p;
  p.width = b;
  p.reach = b;
  // Written as a negated comparison so that a NaN width leaves here as well, before any division
  // by b.
  if (!(b > 0.0)) return p;
  const double e = N > 0.0 ? Mb / N : 0.0;
  // A load of zero or less stays in the linear formula, where min can come out negative.
  // SearchStripWidth refuses a width on that sign.
  if (N <= 0.0 || e <= b / 6.0) {
    p.max = N / b + Mb / (b * b / 6.0);
    p.min = N / b - Mb / (b * b / 6.0);
    return p;
  }
  // GB 50007-2011 5.2.2-4: pk,max = 2N/(3a), a = b/2 − e; the base bears over 3a only.
  const double a = b / 2.0 - e;
  // The resultant lies on or outside the edge, so no pressure block can balance it. The infinite
  // maximum fails a comparison with a finite bearing capacity, and bears lets callers ask
  // directly.
  if (!(a > 0.0)) {
    p.bears = false;
    p.max = std::numeric_limits<double>::infinity();
    p.reach = 0.0;
    return p;
  }
  // Example: N = 200, Mb = 100, b = 2 gives e = 0.5 and a = 0.5, so max = 400 / 1.5 = 266.7 kPa
  // over a reach of 1.5 m.
  p.max = 2.0 * N / (3.0 * a);
  p.min = 0.0;
  p.reach = std::min(3.0 * a, b);
  return p;
}

// t is the distance from the pressed edge as a share of the width, 0 to 1. A full base
// interpolates from max to min. A partly lifted one falls to zero at its reach: with width 2,
// reach 1.5 and max 266.7, t = 0.5 gives 88.9 kPa and t = 0.75 gives 0.
double StripBasePressure::At(double t) const {
  if (!bears) return 0.0;
  if (reach >= width) return max + (min - max) * t;
  return max * std::max(0.0, 1.0 - t * width / reach);
}

// Narrows a bracket in which lo is a width that fails and hi one that passes, and returns hi. This
// relies on a wider strip passing wherever a narrower one does. Widths are in m, and loads are per
// metre of strip.
StripWidthResult SearchStripWidth(const StripWidthInput& in, ClassJCCom& com) {
  StripWidthResult r;
  // Weight of footing and soil per m² of base. Under the same two istander values the book labels
  // the bearing capacity as a design value instead of a characteristic one.
  const double G = in.istander == 2 || in.istander == 3 ? in.G0 * 1.2 : in.G0;
  // Moment about the base: the shear H acts over the level z, so with z = −1.5 a shear of 10 adds
  // 15 to M. The sign is dropped because the width search is symmetrical.
  const double Mb = std::fabs(in.M - in.H * in.z);
  bool bears = true;
  // Also sets the captured flag bears, so the test in the loop must follow this call for the same
  // b.
  auto pressures = [&](double b, double& Pk, double& Pkmax, double& Pkmin) {
    Pk = in.N / b + G;
    const StripBasePressure p = StripPressure(in.N + G * b, Mb, b);
    bears = p.bears;
    Pkmax = p.max;
    Pkmin = p.min;
  };
  // The capacity is computed again for each trial because the width itself enters its correction.
  auto bearing = [&](double b) {
    double fa = 0.0;
    com.CalcuFa(fa, in.seismic, in.fk, in.depth, in.istander, in.gamare, in.gama, in.amb, in.gama0, in.amd, b, b);
    return fa;
  };
  // The upper end is not tested beforehand. If no trial passes, hi stays at 20 m, which WidthPass
  // reports as too large a load.
  double lo = 0.0, hi = kMaxWidth;
  double Pkmin = 0.0;
  // Each step keeps at most 0.618 of the bracket, so 20 m shrinks below 5 mm within 18 steps and
  // the limit of 200 is only a stop. The first trial is 0.382 · 20 = 7.64 m.
  for (int step = 0; step < 200; ++step) {
    const double b = 0.618 * lo + 0.382 * hi;
    r.fa = bearing(b);
    pressures(b, r.Pk, r.Pkmax, Pkmin);
    // The edge may reach 1.2·fa while the mean must stay within fa. A partly lifted base is not
    // refused as such: StripPressure gives it a min of 0, so the test on its maximum decides.
    if (!bears || r.Pkmax > 1.2 * r.fa || Pkmin > r.fa || Pkmin < 0.0 || r.Pk > r.fa) {
      lo = b;
    } else if (hi - lo > 0.0045) {
      hi = b;
    } else if (b < 0.04) {
      r.b = 0.0;
      return r;
    }
    if (hi - lo < 0.005) break;
  }
  // A load every width carries: width 0, the pressures of the last trial.
  if (hi < 0.04) {
    r.b = 0.0;
    return r;
  }
  // The last trial may have been a failing width, so capacity and pressures are worked out again
  // for the width returned and the printed row belongs together.
  r.b = hi;
  r.fa = bearing(hi);
  pressures(hi, r.Pk, r.Pkmax, Pkmin);
  return r;
}

// Decides whether two grid lines can carry one footing and gives b's signed distance from a in mm,
// positive to the right of a's direction. Example: a from (0,0) to (5000,0) and b 300 below it
// give +300. Exchanging a and b turns the sign only where both run the same way; for opposed lines
// axis and offset both turn, so it stays. On false the distance is 0.
bool StripPartnerDistance(int a, int b, double& distance) {
  double ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
  int n = 0;
  distance = 0.0;
  if (a == b || !GridEnds(a, ax0, ay0, ax1, ay1, n) || !GridEnds(b, bx0, by0, bx1, by1, n)) return false;
  const double la = std::hypot(ax1 - ax0, ay1 - ay0), lb = std::hypot(bx1 - bx0, by1 - by0);
  if (la < 1e-6 || lb < 1e-6) return false;
  const double ux = (ax1 - ax0) / la, uy = (ay1 - ay0) / la;
  const double cosAB = (ux * (bx1 - bx0) + uy * (by1 - by0)) / lb;
  // Nearly parallel, and equal in length to about 0.1 %: two lines of about 5000 mm may differ by
  // 5 mm.
  if (std::fabs(cosAB) < 0.95 || std::fabs(la - lb) > 0.0005 * (la + lb)) return false;
  const double mx = (bx0 + bx1 - ax0 - ax1) / 2.0, my = (by0 + by1 - ay0 - ay1) / 2.0;
  const double m = std::hypot(mx, my);
  // The mid-points must lie almost square to the line, so lines shifted along each other do not
  // pair. Coincident lines are refused as well, since the division by m needs a distance.
  if (m < 1e-6 || std::fabs((ux * mx + uy * my) / m) > 0.05) return false;
  distance = uy * mx - ux * my;  // along (uy, −ux)
  return true;
}

// Step of the brick courses on one side at the width X, in mm. The course sizes are cut to whole
// mm and X is rounded. Callers double the result for both sides.
double StripBrickStep(double X, double brickw, double brickw2) {
  V_ClsData_Def_TJ courses;
  courses.b1 = static_cast<std::int32_t>(brickw);
  courses.h1 = static_cast<std::int32_t>(brickw2);
  double s = 0.0;
  courses.GetBrickFootWidth(static_cast<int>(std::lround(X)), s);
  return s;
}

// The pressure on the overhang l beyond h0 is set equal to the resistance k·h0: p(l − h0) = k·h0,
// so h0 = p·l/(k + p). The larger side governs, and 0.05 m makes the total height. Example: p =
// 200 on both sides, c = 1.2, e = 0, ft = 1100, βhp = 1 gives 120 / 970 + 0.05 = 0.174 m.
double StripOverhangHeight(double p1, double p2, double c, double e, double ft, double betaHp) {
  const double k = 0.7 * betaHp * ft;
  return std::max(p1 * (c - e) / 2.0 / (k + p1), p2 * (c + e) / 2.0 / (k + p2)) + 0.05;
}

// h in mm. The factor runs linearly between its two plateaus: 1400 mm gives 1 − 600 · 0.1 / 1200 =
// 0.95.
double StripBetaHp(double h) {
  if (h <= 800.0) return 1.0;
  if (h < 2000.0) return 1.0 - (h - 800.0) * 0.1 / 1200.0;
  return 0.9;
}

// Height and βhp depend on each other, so they are worked out in turn until βhp moves by no more
// than 0.001. The height is computed once more after that test, so it belongs to the βhp handed
// back.
double StripSettledOverhangHeight(double p1, double p2, double c, double e, double ft, double& betaHp) {
  betaHp = 1.0;
  double h = StripOverhangHeight(p1, p2, c, e, ft, betaHp);
  for (int step = 0; step < 100; ++step) {
    const double next = StripBetaHp(h * 1000.0);
    const bool settled = std::fabs(next - betaHp) <= 0.001;
    betaHp = next;
    h = StripOverhangHeight(p1, p2, c, e, ft, betaHp);
    if (settled) break;
  }
  return h;
}

void StripEndHeights(int kind, double b, double d, double h, const CalStripDef& def, int& left, int& right) {
  left = right = 0;
  // Only these kinds have sloped ends; the others keep 0 for both.
  if (kind != 3 && kind != 4 && kind != 7) return;
  const double e = b / 2.0;
  double f = e + d, g = e - d, wf = 0, wg = 0;
  if (kind == 3) {
    wf = f - 110.0;
    wg = g - 110.0;
  } else if (kind == 4) {
    // The overhang counts from the face of the beam, half of WLb on either side, so WLb has to be
    // set in the definition before this call.
    f -= def.WLb / 2.0;
    g -= def.WLb / 2.0;
    wf = f;
    wg = g;
  } else {
    const double half = def.BTop6 / 2.0;
    const double t = std::clamp(d, -half, half);
    const int u = h + 2.0 * def.WLh > def.HAll ? 1 : 2;
    g = std::min(d - half, 0.0);
    if (u == 2) g -= def.WLb;
    g = std::max(g, t - e);
    f = std::max(half + d, 0.0);
    if (u == 2) f += def.WLb;
    f = std::min(f, e + t);
    wg = g - 50.0;
    wf = f - 50.0;
  }
  // An overhang up to 750 mm keeps the full height. A longer one starts at 200 mm and rises by 50
  // until the slope is no steeper than 1:3. Example: h = 500 and a working length of 800: 200
  // would need 900, 250 needs 750, so the end is 250 mm.
  auto end = [h](double overhang, double working) {
    double end = overhang > 750.1 ? 200.0 : h;
    while (working < 3.0 * (h - end) && end < h) end = std::min(end + 50.0, h);
    return static_cast<int>(end);
  };
  left = end(g, wg);
  right = end(f, wf);
}

// Describes the footing on one grid line, as a pair if a partner is given or found. The placement
// index is kept as passed in, even where grid and partner change places below.
StripInHand ClsCal_TJ_JXW_GuiFan::InHand(int grid, int placement, int partner) const {
  StripInHand f;
  f.grid = grid;
  f.placement = placement;
  if (partner < 0) {
    // The partner entry of this grid line: the first grid line whose first placement is −(g+1).
    for (int other = 0; other < g_nCalGridLines && partner < 0; ++other) {
      if (other == grid) continue;
      for (int i = 0; i < g_nCalStrips; ++i) {
        const CalStrip& s = g_CalStrips[static_cast<std::size_t>(i)];
        if (s.ngrid - 1 != other) continue;
        if (s.kind == -(grid + 1)) partner = other;
        break;
      }
    }
  }
  double d = 0.0;
  // If the two lines fail the geometric test, the footing is treated as standing under its own
  // wall alone.
  if (partner >= 0 && StripPartnerDistance(grid, partner, d)) {
    f.partner = partner;
    f.distance = d;
    // The pair is told from its other line, and the distance is measured again because its sign
    // depends on the line it starts from.
    if (d < 0.0) {
      std::swap(f.grid, f.partner);
      StripPartnerDistance(f.grid, f.partner, f.distance);
    }
    // The footing centre between the outer faces of both walls.
    const int wa = WallOnGrid(f.grid), wb = WallOnGrid(f.partner);
    const double oA = wa >= 0 ? g_CalWalls[static_cast<std::size_t>(wa)].ec : 0.0;
    // The partner wall's offset is taken from its own line, whose sides change over where it runs the other way.
    double oB = wb >= 0 ? g_CalWalls[static_cast<std::size_t>(wb)].ec : 0.0;
    if (RunsAgainst(f.grid, f.partner)) oB = -oB;
    const double tA = WallThickness(wa), tB = WallThickness(wb);
    // Example: distance 500, walls of 240 and 360, no offsets. The outer faces stand at −120 and
    // 680, so the centre is at 280 and EC = −(500 − 120 + 180) / 2 = −280. LineLoad turns EC back
    // into the centre with d0 = −offset − EC.
    f.EC = static_cast<int>(-(f.distance - (oA + tA / 2.0) + tB / 2.0 - oB) / 2.0 - oA);
  }
  return f;
}

// Groups footings for the height by closeness, not by partner entries: the nearest parallel line
// with a wall joins in if the two centres lie close enough. The pairing can therefore differ from
// that of the width pass.
StripInHand ClsCal_TJ_JXW_GuiFan::HeightInHand(int grid, int placement) const {
  StripInHand alone;
  alone.grid = grid;
  alone.placement = placement;
  int partner = -1;
  double d = 0.0;
  for (int other = 0; other < g_nCalGridLines; ++other) {
    double t = 0.0;
    if (other == grid || WallOnGrid(other) < 0 || !StripPartnerDistance(grid, other, t)) continue;
    // Strict comparison, so of two lines equally far away the one with the lower index stays.
    if (partner < 0 || std::fabs(t) < std::fabs(d)) partner = other, d = t;
  }
  if (partner < 0 || placement < 0) return alone;
  // Centre lines across the grid line: own −(wall offset) − EC, the partner's at its distance.
  auto wallOffset = [](int g) {
    const int w = WallOnGrid(g);
    return w >= 0 ? static_cast<double>(g_CalWalls[static_cast<std::size_t>(w)].ec) : 0.0;
  };
  const CalStrip& own = g_CalStrips[static_cast<std::size_t>(placement)];
  const CalStripDef* ownDef = DefOf(own);
  const double ownCentre = -wallOffset(grid) - own.EC;
  // The partner's offsets are taken from its own line: turned where it runs the other way.
  const double side = RunsAgainst(grid, partner) ? -1.0 : 1.0;
  double otherCentre = d - side * wallOffset(partner);
  // Without a footing of its own the partner line counts with its wall thickness; a definition
  // found below replaces that by its ec.
  double otherEc = WallThickness(WallOnGrid(partner));
  const int on = FirstPlacementOn(partner);
  if (on >= 0) {
    const CalStrip& s = g_CalStrips[static_cast<std::size_t>(on)];
    if (const CalStripDef* def = DefOf(s)) {
      otherCentre -= side * s.EC;
      otherEc = def->ec;
    }
  }
  const double half = ((ownDef != nullptr ? ownDef->ec : 0) + otherEc) / 2.0;
  // Passing the partner on makes InHand skip its search for partner entries. Example: ec 240 here
  // and a bare wall of 240 there give a limit of 240 mm between the centres.
  return std::fabs(otherCentre - ownCentre) <= half + 1e-6 ? InHand(grid, placement, partner) : alone;
}

// Base level in m. Both passes have tested GridEnds on this line before the call, so n0 is its
// start node. A placed strip brings its own level; otherwise the one given to Size holds. Example:
// a node at −1200 mm and a relative level of −0.5 give −1.7 m.
double ClsCal_TJ_JXW_GuiFan::BaseLevel(const StripInHand& f) const {
  double x0, y0, x1, y1;
  int n0 = 0;
  GridEnds(f.grid, x0, y0, x1, y1, n0);
  const double nodeZ = n0 >= 0 && n0 < static_cast<int>(g_CalNodeZ.size()) ? g_CalNodeZ[static_cast<std::size_t>(n0)] : 0.0;
  int isBGAbs = m_isBGAbs;
  double bg = m_bg;
  if (f.placement >= 0) {
    const CalStrip& s = g_CalStrips[static_cast<std::size_t>(f.placement)];
    isBGAbs = s.isBGAbs;
    bg = s.dBotElevat;
  }
  return isBGAbs != 0 ? bg : nodeZ / 1000.0 + bg;
}

// Sums the loads of one combination from the own line and its partner into force, moment and shear
// per metre about the footing's centre.
void ClsCal_TJ_JXW_GuiFan::LineLoad(const StripInHand& f, int comb, double& N, double& M, double& H) {
  // Centre of the footing off its own grid line: d0 = −(wall offset) − EC.
  const int ownWall = WallOnGrid(f.grid);
  double d0 = -(ownWall >= 0 ? g_CalWalls[static_cast<std::size_t>(ownWall)].ec : 0);
  const int onOwn = FirstPlacementOn(f.grid);
  // A real footing on the line decides the centre. A single line still to be sized gets no shift
  // here, in step with the EC of 0 that HeightPass places it with.
  if (onOwn >= 0 && g_CalStrips[static_cast<std::size_t>(onOwn)].kind > 0)
    d0 -= g_CalStrips[static_cast<std::size_t>(onOwn)].EC;
  else if (f.partner >= 0)
    d0 -= f.EC;  // the footing to be placed, centred under both walls
  N = M = H = 0.0;
  double moment = 0.0;
  for (int k = 0; k < 2; ++k) {
    const int grid = k == 0 ? f.grid : f.partner;
    if (grid < 0) continue;
    const double dist = k == 0 ? 0.0 : f.distance;
    const int wall = WallOnGrid(grid);
    const bool against = k == 1 && RunsAgainst(f.grid, grid);
    double wallEc = wall >= 0 ? g_CalWalls[static_cast<std::size_t>(wall)].ec : 0.0;
    if (against) wallEc = -wallEc;  // the offset from the partner's own line, whose sides change over
    float c[5] = {};
    // N, Mx (in the wall's plane), Qx (across the line), Qy, My (about the line): only My turns the strip.
    m_com.GetLineLoad(grid, comb, c[0], c[1], c[2], c[3], c[4]);
    // A partner line running the other way has its normal and its line turned round: its shear across
    // and its moment about it act the other way about the footing's axis.
    if (against) {
      c[2] = -c[2];
      c[4] = -c[4];
    }
    N += c[0];
    H += c[2];
    // The lever arm runs from the footing's centre to the wall's centre, mm to m. Example: walls
    // 500 apart with d0 = 250 have arms of −0.25 and +0.25, so equal loads cancel.
    moment += (dist - wallEc - d0) / 1000.0 * c[0] + c[4];
  }
  M = moment;
  // Node loads are spread over the strip only under this setting. They raise N alone; M and H stay
  // as the walls gave them.
  if (g_CalPara.tj.nColumnLoad != 1) return;
  double x0, y0, x1, y1;
  int n0 = 0;
  if (!GridEnds(f.grid, x0, y0, x1, y1, n0)) return;
  const double L = std::hypot(x1 - x0, y1 - y0) / 1000.0;
  // Keeps the division below away from a line of no length.
  if (L < 0.001) return;
  double share = 0.0;
  // Both lines share the length of the first one, which holds because StripPartnerDistance pairs
  // only lines of nearly equal length.
  for (int grid : {f.grid, f.partner}) {
    if (grid < 0) continue;
    const CalGridLine& g = g_CalGridLines[static_cast<std::size_t>(grid)];
    for (int node : {g.nbg, g.ned}) {
      // A node's load is split evenly among the walls meeting there, so neighbouring strips do not
      // each take all of it. Example: 300 kN, three walls and 5 m of line add 100 / 5 = 20 kN/m. A
      // node without walls adds nothing.
      int walls = 0;
      for (int w = 0; w < g_nCalWalls && w < static_cast<int>(g_CalWalls.size()); ++w) {
        const int wg = g_CalWalls[static_cast<std::size_t>(w)].ngrid - 1;
        if (wg < 0 || wg >= static_cast<int>(g_CalGridLines.size())) continue;
        const CalGridLine& other = g_CalGridLines[static_cast<std::size_t>(wg)];
        if (other.nbg == node || other.ned == node) ++walls;
      }
      float n = 0, mx = 0, my = 0, qx = 0, qy = 0;
      m_com.GetNodeLoad(node, comb, n, mx, my, qx, qy);
      if (walls > 0) share += n / walls;
    }
  }
  N += share / L;
}

// Finds the width each combination needs and keeps the largest in r. Without a wall on the line,
// or without a definition when checking, r stays at its defaults.
void ClsCal_TJ_JXW_GuiFan::WidthPass(const StripInHand& f, StripFootingResult& r) {
  const bool check = m_mode >= 1;
  const CalStrip* s = f.placement >= 0 ? &g_CalStrips[static_cast<std::size_t>(f.placement)] : nullptr;
  const CalStripDef* def = s != nullptr ? DefOf(*s) : nullptr;
  double x0, y0, x1, y1;
  int n0 = 0;
  if ((check && def == nullptr) || WallOnGrid(f.grid) < 0 || !GridEnds(f.grid, x0, y0, x1, y1, n0)) return;
  const FoundationJcPara& jc = g_CalPara.jc;
  StripWidthInput in;
  in.z = BaseLevel(f);
  if (check) {
    r.grid = s->ngrid;
    // Stored 1-based; BookText subtracts one again and takes 0 as a footing that was not worked
    // on.
    r.placement = f.placement + 1;
    r.kind = def->kind;
    r.x0 = static_cast<float>(x0);
    r.y0 = static_cast<float>(y0);
    r.x1 = static_cast<float>(x1);
    r.y1 = static_cast<float>(y1);
    r.widthPlaced = def->b;
    // Footing weight at 25 kN/m³ plus the soil on it: a height of 400 mm gives 10 kPa.
    in.G0 = def->h * 25.0 / 1000.0 + jc.fSoil_GG * s->HSoil_dd;
    in.fk = s->fk;
    in.amb = s->amb;
    in.amd = s->amd;
    // GB 50007-2011 5.2.4: d is the embedment depth of the correction, not the base level.
    in.depth = s->fk_dd;
  } else {
    // No height is known yet when sizing, so 25 kPa stands for the footing, as much as 1 m of
    // height at the rate used above.
    in.G0 = jc.Elev_InRoom * jc.fSoil_GG + 25.0;
    in.fk = jc.fk;
    in.amb = jc.amb;
    in.amd = jc.amd;
    in.depth = jc.fk_dd;
  }
  // A pair has to reach under both walls with 1000 mm to spare: distance 500 and two walls of 240
  // give 1740 mm. It is set before the loop, so it holds even if no combination loads the strip.
  if (f.partner >= 0)
    r.widthNeeded = static_cast<int>(std::fabs(f.distance) + WallThickness(WallOnGrid(f.grid)) / 2.0 +
                                     WallThickness(WallOnGrid(f.partner)) / 2.0 + 1000.0);
  in.istander = jc.istander;
  in.gama = jc.gama;
  in.gama0 = jc.gama0;
  in.gamare = jc.gamare;
  for (int c = 0; c < m_nCombs; ++c) {
    if (StripCombKind(c, 2) != 1) continue;
    double N, M, H;
    LineLoad(f, c, N, M, H);
    // Combinations with uplift or practically no load make no row and do not affect the width.
    if (N < 0.01) continue;
    in.N = N;
    in.M = M;
    in.H = H;
    in.seismic = StripCombKind(c, 3);
    const StripWidthResult w = SearchStripWidth(in, m_com);
    // Rows are indexed by combination, not by count. m_nCombs is capped at kStripCombRows by Check
    // and Size, which keeps c within the array.
    StripFootingResult::WidthRow& row = r.widthRows[static_cast<std::size_t>(c)];
    row.used = 1;
    row.N = static_cast<float>(N);
    row.Pkmax = static_cast<float>(w.Pkmax);
    row.Pk = static_cast<float>(w.Pk);
    row.fa = static_cast<float>(w.fa);
    row.b = static_cast<int>(1000.0 * w.b);
    r.widthPresent = 1;
    if (r.nWidth < 999) ++r.nWidth;
    r.widthNeeded = std::max(r.widthNeeded, row.b);
    if (w.b > kMaxWidth - 0.001) r.loadTooLarge = 1;
  }
}

// Raises the height until shear holds, then shapes the section by kind. Needs r.widthNeeded from
// WidthPass. When checking it only reports; when sizing it goes on to build the definition and
// place it.
void ClsCal_TJ_JXW_GuiFan::HeightPass(const StripInHand& f, StripFootingResult& r) {
  const bool check = m_mode >= 1;
  const CalStrip* s = f.placement >= 0 ? &g_CalStrips[static_cast<std::size_t>(f.placement)] : nullptr;
  const CalStripDef* placed = s != nullptr ? DefOf(*s) : nullptr;
  const int wall = WallOnGrid(f.grid);
  double x0, y0, x1, y1;
  int n0 = 0;
  if ((check && placed == nullptr) || wall < 0 || !GridEnds(f.grid, x0, y0, x1, y1, n0)) return;
  const FoundationJcPara& jc = g_CalPara.jc;
  const FoundationTJAutoPara& tj = g_CalPara.tj;
  // Working definition: the placed one, or an empty one of the layout's kind.
  CalStripDef def;
  // A copy, so the changes below do not reach the definition table.
  if (check) def = *placed;
  else def.kind = std::clamp(tj.nTJType, 1, 7);
  def.b = std::max(def.b, r.widthNeeded);
  const int kind = def.kind;
  const double L = std::hypot(x1 - x0, y1 - y0) / 1000.0;
  // Wall group: one wall, or both walls and their clear spacing (10 mm units).
  const double tA = WallThickness(wall);
  double tB = 0.0, spacing = 0.0;
  if (f.partner >= 0) {
    tB = WallThickness(WallOnGrid(f.partner));
    spacing = std::max(0.0, std::fabs(f.distance) - tA / 2.0 - tB / 2.0);
    // Three sizes in units of 10 mm packed into one number: walls of 240 with a gap of 260 give 24
    // + 2600 + 2400000 = 2402624. The digits stay apart only while the first wall is under 1000 mm
    // and the gap under 10 m.
    def.widthCode = static_cast<int>(tA / 10) + 100 * static_cast<int>(spacing / 10) + 100000 * static_cast<int>(tB / 10);
  } else {
    def.widthCode = static_cast<int>(tA / 10);
  }
  // Unpacks the code into the full width of the group: 10 · (24 + 26 + 24) = 740 mm. For a single
  // wall the two other parts are 0.
  const double W = 10.0 * (def.widthCode % 100 + def.widthCode / 100 % 1000 + def.widthCode / 100000);
  // Offset of the footing from its own grid line.
  int EC = s != nullptr ? s->EC : 0;
  // A pair is centred under both walls, so its section has no offset, while EC keeps the shift
  // from the grid line for Place.
  double offset = EC;
  if (f.partner >= 0) {
    EC = f.EC;
    offset = 0.0;
  }
  def.ec = static_cast<int>(offset);
  const double ft = ConcreteFt();
  const double cover = g_CalPara.material[kStripMaterialGroup].nBHC[0];
  const double z = BaseLevel(f);
  const double soil = check ? s->HSoil_dd : jc.Elev_InRoom;
  double ps = jc.fSoil_GG * soil;
  // Same factor and condition as in SearchStripWidth, so both passes weigh the soil alike.
  if (jc.istander == 2 || jc.istander == 3) ps *= 1.2;
  double height = def.h;
  r.actualHeight = def.h;
  // Brick courses beside the wall group (step s of W), "b1" = brickw·100 + brickw2.
  const double sW = StripBrickStep(W, tj.brickw, tj.brickw2);
  // Rounds up to full 100 mm; the small deduction keeps an exact 1200 from becoming 1300 through
  // rounding noise.
  auto up100 = [](double v) { return std::ceil(v / 100.0 - 1e-9) * 100.0; };
  double minWidth = 0.0;
  // Smallest width that leaves room for the wall group and what stands beside it. Example for kind
  // 3: a group of 240 with a step of 60 needs 120 + 240 + 100 = 460, so 500 mm.
  switch (kind) {
    case 1: case 2: minWidth = up100(2 * sW + W); break;
    case 3: minWidth = up100(2 * sW + W + 100); break;
    case 4: minWidth = up100(W + 100); break;
    case 5: minWidth = 600; break;
    case 6: minWidth = 2 * sW + W; break;
    case 7: minWidth = std::max<double>(tj.topwstone, W) + 100; break;
    default: break;
  }
  // width and height are carried from one combination to the next, so the order of the rows enters
  // the result.
  double width = def.b;
  int b1 = static_cast<int>(tj.brickw * 100 + tj.brickw2), h1 = def.h1;
  int zj = def.zj, zj_l = def.zj_l, gj_l = def.gj_l;
  for (int c = 0; c < m_nCombs; ++c) {
    if (StripCombKind(c, 2) != 2) continue;
    double N, M, H;
    LineLoad(f, c, N, M, H);
    if (N < 0.01) continue;
    const int seismic = StripCombKind(c, 3);
    // GB 50007-2011 8.2.9: Vs = pj·A1 against Vr = 0.7·βhs·ft·A0 (÷ 0.85 seismic).
    const double bm = width / 1000.0;
    // Area of the overhang beside the wall group. Example: width 1200, group 240, L = 5 m gives
    // 0.48 · 5 = 2.4 m²; with N = 240 the pressure is 200 kPa and Vs = 480 kN.
    const double A1 = std::max(0.0, (width - W) / 2.0 / 1000.0) * L;
    const double pj = N / bm;
    const double Vs = pj * A1;
    const double gamma = seismic == 1 ? 0.85 : 1.0;
    double h = std::max(height, 100.0), h0 = 0, betaHs = 1, A0 = 0, Vr = 0, ratio = 50;
    // Adds 100 mm at a time until the resistance covers the shear. A ratio of 50 serves both as
    // upper limit and as the value for hardly any shear.
    for (int step = 0; step < 400; ++step, h += 100.0) {
      h0 = h - (cover + 10.0);
      // The factor is 1 up to an effective height of 800 mm and stays at about 0.795 from 2000 mm
      // on.
      betaHs = std::pow(800.0 / std::clamp(h0, 800.0, 2000.0), 0.25);
      A0 = h0 / 1000.0 * L;
      Vr = 0.7 * betaHs * ft * A0 / gamma;
      ratio = Vs < 0.001 ? 50.0 : std::min(Vr / Vs, 50.0);
      if (ratio >= 1.0) break;
    }
    height = h;
    // Keeps the figures of the combination with the lowest ratio for the book; on a tie the later
    // one replaces the earlier.
    if (ratio <= r.ratio) {
      r.h = static_cast<int>(h);
      r.h0 = static_cast<int>(h0);
      r.pj = static_cast<float>(pj);
      r.A1 = static_cast<float>(A1);
      r.A0 = static_cast<float>(A0);
      r.Vr = static_cast<float>(Vr);
      r.Vs = static_cast<float>(Vs);
      r.betaHs = static_cast<float>(betaHs);
      r.ft = static_cast<float>(ft);
      r.gammaRE = static_cast<float>(gamma);
      r.ratio = static_cast<float>(ratio);
    }

    // The section by kind.
    double b = std::max(width, W);
    // Kinds 5 and 6 are left out because they are rounded to their own stone or brick steps below.
    if (kind != 5 && kind != 6) b = static_cast<int>(b / 100.0 + 0.499) * 100.0;
    const double bBefore = b / 1000.0;
    b = std::max(b, minWidth);
    StripFootingResult::HeightRow& row = r.heightRows[static_cast<std::size_t>(c)];
    row.used = 1;
    if (kind == 1) {
      height = 300.0;
    } else if (kind == 2) {
      // GB 50007-2011 8.1.2 Table 8.1.1 note 4: plain concrete over 300 kPa is checked in shear.
      if (height < 0.5) height = 200.0;
      const double p0 = N / (b / 1000.0);
      const double p = p0 + ps;
      // The projection that counts is the real overhang or what the height allows at the slope
      // limit, whichever is less. Example: an overhang of 480, a height of 300 and a slope of 1.5
      // give 200 mm. The floor of 1 also rules out a division by zero.
      const double b2 = std::min(((b - W) / 2.0 + offset) / 1000.0, height / 1000.0 / std::max<double>(tj.TJtana, 1.0));
      double V = 0, Fa = 0;
      if (p >= 300.0) {
        V = p0 * b2;
        // Height at which 0.366·ft·h reaches V, rounded up to 50 mm: V = 100 and ft = 1100 give
        // 248.4, so 250 mm.
        const double need = std::ceil(V / (0.366 * ft) * 1000.0 / 50.0) * 50.0;
        if (need > height) height = need;
        Fa = 0.366 * ft * height / 1000.0;
      }
      row.v[0] = static_cast<float>(p);
      row.v[1] = static_cast<float>(b2 * 1000.0);
      row.v[2] = static_cast<float>(p0);
      row.v[3] = static_cast<float>(V);
      row.v[4] = static_cast<float>(Fa);
    } else if (kind == 5) {
      // Rounds to whole stones on both sides: 1500 with stones of 200 gives 3.75, so 4 per side
      // and 1600 mm.
      b = static_cast<int>(b / 2.0 / tj.bstone + 0.4999) * 2.0 * tj.bstone;
      zj = static_cast<int>(std::max<double>(tj.topwstone, W));
      // The greater of two needs: the depth of the base less 300 mm, and one course per step of
      // the overhang. Example: z = −1.5 gives 1200; b = 1600 over a top of 400 with stones of 200
      // takes 3 courses.
      height = std::max(-1000.0 * z - 300.0, std::ceil((b - zj) / 2.0 / tj.bstone) * tj.hstone);
      b1 = static_cast<int>(tj.bstone);
      h1 = static_cast<int>(tj.hstone);
    } else if (kind == 6) {
      height = 100.0;
      double X = W;
      // Widens the group course by course until it covers b: 240 with steps of 60 goes over 360
      // and 480 to 600. If there is no step, the width stops where it is.
      for (int step = 0; step < 1000 && X < b; ++step) {
        const double st = StripBrickStep(X, tj.brickw, tj.brickw2);
        if (st <= 0.0) break;
        X += 2.0 * st;
      }
      b = X;
    } else if (kind == 3 || kind == 4 || kind == 7) {
      double w = W;
      if (kind == 7) {
        const double T = std::max<double>(tj.topwstone, W);
        w = tj.bstone > 0 ? static_cast<int>(T / tj.bstone + 0.99) * tj.bstone : T;
        const double cap = std::max(height, 2.0 * tj.hstone + 100.0 * static_cast<int>((b - w) / 6000.0 * 10.0 + 0.49));
        if (b < 2.0 * w || 1000.0 * std::fabs(z) - 300.0 < cap) w = T;
      }
      // Net pressures at the wall faces, from the pressed edge; beyond the kern the base does not pull.
      const StripBasePressure p = StripPressure(N, std::fabs(M - H * z), bBefore);
      const double B = b, e = offset;
      const double p1 = std::max(p.max, p.At((B / 2 - e - w / 2) / B));
      // Pressure at the far face of the wall group. With B = 1200, w = 240 and no offset t = 0.6,
      // so edge pressures of 130 and 70 give 94 kPa.
      const double p2 = p.At((B / 2 - e + w / 2) / B);
      const double cc = bBefore - w / 1000.0, em = e / 1000.0;
      double betaHp = 1.0;
      double hp = StripOverhangHeight(p1, p2, cc, em, ft, betaHp);
      // When checking, this height only feeds the resistance printed in the book. When sizing it
      // may raise the footing, but not lower it.
      if (!check) {
        hp = StripSettledOverhangHeight(p1, p2, cc, em, ft, betaHp);
        // Lower limits in m. For kind 3, B in mm times 1.25e-4 is one eighth of the width: 4000 mm
        // asks for 0.5 m.
        hp = std::max(hp, kind == 3 ? std::max(0.3, B * 1.25e-4) : 0.25);
        const double rounded = static_cast<int>(20.0 * hp + 0.499) * 50.0;
        if (rounded > height) height = rounded;
      }
      row.v[0] = static_cast<float>(p2);
      row.v[1] = static_cast<float>(height);
      row.v[2] = static_cast<float>(p2);
      row.v[3] = static_cast<float>(p2 * height / 1000.0);
      row.v[4] = static_cast<float>(0.7 * betaHp * ft * 1.0 * (hp - 0.05));
      if (kind == 4) {
        // The beam stands out 50 mm on either side of the wall group. For a single wall the gap
        // and tB are 0, so the first term is 100 mm and the slab height decides.
        b1 = static_cast<int>(W + 100);
        h1 = static_cast<int>(std::max(100.0 * static_cast<int>(0.015 * (spacing + tB) + 1.45), height));
      } else if (kind == 7) {
        b1 = static_cast<int>(tj.bstone);
        h1 = static_cast<int>(tj.hstone);
        zj_l = static_cast<int>(std::max<double>(tj.topwstone, W));
        gj_l = static_cast<int>(std::max(-1000.0 * z - 300.0, height + 2.0 * tj.hstone));
      }
    }
    if (kind == 1 || kind == 2) def.tana01 = static_cast<int>(tj.TJtana * 1000);
    width = b;
    row.width = static_cast<int>(b);
    row.height = static_cast<int>(height);
    r.heightPresent = 1;
    if (r.nHeight < 999) ++r.nHeight;
  }
  r.requiredHeight = static_cast<int>(height);
  // A check ends with the required height; only sizing turns the values into a definition.
  if (check || width <= 0.0) return;
  // The sized definition: by kind the computed values in their columns.
  def.b = static_cast<int>(width);
  def.h = static_cast<int>(height);
  if (kind == 1 || kind == 2 || kind == 3 || kind == 6) {
    const int unit = b1 > 10000 ? 1000 : 100;
    def.b1 = b1 / unit;
    def.h1 = b1 % unit;
  } else if (kind == 4) {
    def.WLb = b1;
    def.WLh = h1;
  } else if (kind == 5) {
    def.b1 = b1;
    def.h1 = h1;
    def.zj = zj;
    def.BTop4 = zj;
  } else if (kind == 7) {
    def.b1 = b1;
    def.h1 = h1;
    def.zj_l = zj_l;
    def.gj_l = gj_l;
    def.BTop6 = zj_l;
    def.HAll = gj_l;
  }
  // Comes after the branches above because it reads WLb, BTop6 and HAll, which they fill.
  StripEndHeights(kind, width, offset, height, def, def.HEndL, def.HEndR);
  Place(f, def, EC);
}

// Reuses a definition with equal sizes, or appends a new one, and records the footing with its
// 1-based number. zj_l and gj_l need no comparison of their own: for kind 7 HeightPass copies them
// into BTop6 and HAll.
void ClsCal_TJ_JXW_GuiFan::Place(const StripInHand& f, CalStripDef& def, int EC) {
  auto same = [&](const CalStripDef& d) {
    return d.kind == def.kind && d.b == def.b && d.h == def.h && d.area == def.area && d.length == def.length &&
           d.b1 == def.b1 && d.h1 == def.h1 && d.WLb == def.WLb && d.WLh == def.WLh && d.ec == def.ec && d.zj == def.zj &&
           d.BTop4 == def.BTop4 && d.tana01 == def.tana01 && d.HAll == def.HAll && d.BTop6 == def.BTop6 &&
           d.HEndL == def.HEndL && d.HEndR == def.HEndR;
  };
  int index = -1;
  for (std::size_t i = 0; i < m_defs.size() && index < 0; ++i)
    if (same(m_defs[i])) index = static_cast<int>(i);
  // Appending at the end keeps the numbers of the existing definitions valid.
  if (index < 0) {
    m_defs.push_back(def);
    index = static_cast<int>(m_defs.size()) - 1;
  }
  const CalGridLine& g = g_CalGridLines[static_cast<std::size_t>(f.grid)];
  m_placed.push_back({g.nbg, g.ned, f.grid, EC, index + 1});
  // The second wall's grid line: the partner entry of the footing's own grid line.
  if (m_mode == -1 && f.partner >= 0) m_placed.push_back({g.nbg, g.ned, f.partner, 0, -(f.grid + 1)});
}

// Takes 0-based strip indices, which must lie within the strip table. Entry i of the results
// belongs to placements[i], and both passes write to that same entry.
void ClsCal_TJ_JXW_GuiFan::Check(const std::vector<int>& placements) {
  m_mode = 1;
  m_nCombs = std::min(g_nPreCalLoadCombs, kStripCombRows);
  m_results.assign(placements.size() + 1, StripFootingResult());
  std::vector<StripInHand> footings;
  for (int p : placements) footings.push_back(InHand(g_CalStrips[static_cast<std::size_t>(p)].ngrid - 1, p, -1));
  for (std::size_t i = 0; i < footings.size(); ++i) WidthPass(footings[i], m_results[i]);
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const int p = placements[i];
    HeightPass(HeightInHand(g_CalStrips[static_cast<std::size_t>(p)].ngrid - 1, p), m_results[i]);
  }
  m_results.pop_back();
}

// Mode −1 makes one footing under the first two grid lines. Other modes size each line by itself,
// skipping indices outside the grid table.
void ClsCal_TJ_JXW_GuiFan::Size(int mode, const std::vector<int>& grids, int isBGAbs, double bg) {
  m_mode = mode == -1 ? -1 : 0;
  m_isBGAbs = isBGAbs;
  m_bg = bg;
  m_nCombs = std::min(g_nPreCalLoadCombs, kStripCombRows);
  // The table can hold more entries than are in use, so only the counted ones are copied.
  // m_defsBefore marks where the new ones begin.
  m_defs.assign(g_CalStripDefs.begin(), g_CalStripDefs.begin() + std::min<std::size_t>(g_CalStripDefs.size(), g_nCalStripDefs));
  m_defsBefore = static_cast<int>(m_defs.size());
  m_placed.clear();
  std::vector<StripInHand> footings;
  for (std::size_t i = 0; i < grids.size(); ++i) {
    if (grids[i] < 0 || grids[i] >= g_nCalGridLines) continue;
    // With a single line in mode −1 the partner stays −1, and InHand looks for a partner entry
    // itself.
    const int partner = m_mode == -1 && grids.size() > 1 ? grids[1] : -1;
    footings.push_back(m_mode == -1 ? InHand(grids[0], -1, partner) : InHand(grids[i], -1, -1));
    if (m_mode == -1) break;
  }
  m_results.assign(footings.size() + 1, StripFootingResult());
  for (std::size_t i = 0; i < footings.size(); ++i) WidthPass(footings[i], m_results[i]);
  for (std::size_t i = 0; i < footings.size(); ++i) HeightPass(footings[i], m_results[i]);
  m_results.pop_back();
}

const wchar_t* StripBookName(int mode) {
  return mode == 1 ? L"建模—条形基础计算书.TXT" : L"建模—全部条形基础计算书.TXT";
}

std::string ClsCal_TJ_JXW_GuiFan::BookText(int mode) {
  std::string t;
  const FoundationJcPara& jc = g_CalPara.jc;
  // Mode 1 reports the first result only; mode 2 lists all of them.
  const StripFootingResult* first = m_results.empty() ? nullptr : &m_results.front();
  t += "\n";
  if (mode == 1)
    t += ReportFormat("                   第%d号条形基础计算书\n", first != nullptr ? first->placement : 0);
  else
    t += "                   全部条形基础计算书\n";
  t += "\n";
  t += "    计算依据《建筑地基基础设计规范》(GB50007-2011)。\n";
  // The placement stays 0 if WidthPass turned the footing down. The book then holds only its
  // heading and the closing lines.
  if (mode == 1 && first != nullptr && first->placement > 0) {
    const StripFootingResult& r = *first;
    const CalStrip& s = g_CalStrips[static_cast<std::size_t>(r.placement - 1)];
    t += ReportFormat(jc.istander == 2 || jc.istander == 3 ? "    地基承载力设计值%.1fkPa\n" : "    地基承载力特征值%.1fkPa\n",
                      Clip(s.fk));
    t += ReportFormat("    地基承载力特征值修正的基础埋深d=%.2fm\n", Clip(s.fk_dd));
    t += ReportFormat("    地基承载力修正系数ηb=%.2f,ηd=%.2f\n", Clip(s.amb), Clip(s.amd));
    t += ReportFormat("    混凝土强度C%.1f\n", Clip(g_CalPara.material[kStripMaterialGroup].nBetonLevel));
    t += ReportFormat("    基础底标高%.2fm\n", Clip(s.dBotElevat));
    t += ReportFormat("    覆土厚度%.2fm\n", Clip(s.HSoil_dd));
    t += ReportFormat("    条基对应网格号%d,网格线坐标(%.0f,%.0f)mm,(%.0f,%.0f)mm\n", r.grid, Clip(r.x0), Clip(r.y0),
                      Clip(r.x1), Clip(r.y1));
    t += "\n";
    t += "    一、满足地基承载力规范5.2计算时，对不同的荷载组合计算的条基最小宽度\n";
    t += "    序号  荷载号    线荷载(kN/m)  Pkmax(kPa)    Pk(kPa)      fa(kPa)     b(mm)\n";
    int n = 0;
    for (int c = 0; c < m_nCombs; ++c) {
      const StripFootingResult::WidthRow& w = r.widthRows[static_cast<std::size_t>(c)];
      if (w.used == 0) continue;
      t += ReportFormat("    %4d  %6d  %12.2f  %10.2f  %10.2f  %10.2f  %12d\n", ++n,
                        g_PreCalLoadComb.rows[c].nRow + 1, Clip(w.N), Clip(w.Pkmax), Clip(w.Pk), Clip(w.fa), Clip(w.b));
    }
    t += "    表中Pkmax为最大基底反力，Pk为平均基底反力，fa为修正后地基承载力特征值，b为计算的条基最小宽度。\n";
    t += "\n";
    // Asked first, because the width is cut off at the search limit and comparing it with the
    // placed one would say little.
    if (r.loadTooLarge != 0) t += "    网格荷载太大，不适合作墙下条基!\n";
    else if (r.widthNeeded > r.widthPlaced) t += "    不满足要求!\n";
    else t += "    满足要求!\n";
    t += "\n";
    t += "    二、满足剪切计算的基础最小高度\n";
    t += ReportFormat("    基础总高度%dmm\n", Clip(r.h));
    t += ReportFormat("    基础总有效高度h0=%dmm\n", Clip(r.h0));
    t += ReportFormat("    受剪切承载力截面高度影响系数βhs=%.2f\n", Clip(r.betaHs));
    t += ReportFormat("    混凝土抗拉强度设计值 ft=%.2fkN/m2\n", Clip(r.ft));
    t += ReportFormat("    基底平均净压力%.2fkPa\n", Clip(r.pj));
    t += ReportFormat("    柱与基础交接处的剪力设计值计算面积%.2fm2\n", Clip(r.A1));
    t += ReportFormat("    柱与基础交接处的剪力设计值Vs=%.2fkN\n", Clip(r.Vs));
    t += ReportFormat("    有效截面计算面积%.2fm2\n", Clip(r.A0));
    t += ReportFormat("    柱与基础交接处的抗剪力设计值Vr=%.2fkN\n", Clip(r.Vr));
    t += "\n";
    t += "    三、满足冲切计算的基础最小高度\n";
    const int kind = r.kind;
    if (kind == 3 || kind == 4 || kind == 7)
      t += "    序号  荷载号  基础宽(mm)  基础高(mm)  平均净反力(kN.m)   V(kN)      Fa(kN)\n";
    else if (kind == 2)
      t += "    序号  荷载号  基础宽(mm)  基础高(mm)      b2(mm)  抗剪验算          P0(kPa)      V(kN)      Fa(kN)\n";
    else
      t += "    序号  荷载号  基础宽(mm)  基础高(mm)\n";
    n = 0;
    for (int c = 0; c < m_nCombs; ++c) {
      const StripFootingResult::HeightRow& h = r.heightRows[static_cast<std::size_t>(c)];
      if (h.used == 0) continue;
      const int number = g_PreCalLoadComb.rows[c].nRow + 1;
      ++n;
      // The meaning of v depends on the kind, so these columns must follow the order in which
      // HeightPass fills them. For kind 2, v[0] is the pressure with the soil and decides whether
      // shear values exist.
      if (kind == 3 || kind == 4 || kind == 7)
        t += ReportFormat("    %4d  %6d  %10d  %10d  %10.2f  %10.2f  %10.2f\n", n, number, Clip(h.width), Clip(h.height),
                          Clip(h.v[2]), Clip(h.v[3]), Clip(h.v[4]));
      else if (kind == 2 && h.v[0] >= 300.0f)
        t += ReportFormat("    %4d  %6d  %10d  %10d  %10.2f  >300kPa,是  %10.2f  %10.2f  %10.2f\n", n, number,
                          Clip(h.width), Clip(h.height), Clip(h.v[1]), Clip(h.v[2]), Clip(h.v[3]), Clip(h.v[4]));
      else if (kind == 2)
        t += ReportFormat("    %4d  %6d  %10d  %10d  %10.2f  <300kPa,否  %10s  %10s  %10s\n", n, number, Clip(h.width),
                          Clip(h.height), Clip(h.v[1]), "-", "-", "-");
      else
        t += ReportFormat("    %4d  %6d  %10d  %10d\n", n, number, Clip(h.width), Clip(h.height));
    }
    if (kind == 3 || kind == 4 || kind == 7) {
      t += "    表中P0为基础底面处的平均净反力。\n";
    } else if (kind == 2) {
      t += "    表中b2为素混凝土挑出宽度，P0为基础底面处的平均净反力，V为单位宽度剪力。\n";
      t += "    　　Fa为规范8.2.7-1右侧抗冲切荷载，Fa=0.7βhpftamh0。\n";
      t += "    　　抗剪验算按照规范8.1.2表第4条说明，平均压力大于300kPa进行抗剪验算。\n";
    }
    t += "\n";
    t += "    计算结果：\n";
    t += ReportFormat("    满足冲切、剪切计算需要此基础高度为%dmm\n", Clip(r.requiredHeight));
    t += ReportFormat("    实际布置基础高度为%dmmm\n", Clip(r.actualHeight));
    t += r.actualHeight >= r.requiredHeight ? "    满足要求!\n" : "    不满足要求!\n";
  } else if (mode == 2) {
    t += "    序号  网格号         起点(mm)                 终点(mm)                  基础宽(mm)  基础高(mm)  剪切验算  冲切验算        结论\n";
    int n = 0;
    for (const StripFootingResult& r : m_results) {
      if (r.widthPresent == 0 && r.heightPresent == 0) continue;
      const CalStripDef* def = DefOf(g_CalStrips[static_cast<std::size_t>(r.placement - 1)]);
      const int b = def != nullptr ? def->b : 0, h = def != nullptr ? def->h : 0;
      // Without a required height the ratio is set to 50, the same value HeightPass uses where
      // there is no demand.
      const double shear = r.ratio, height = r.requiredHeight > 0 ? double(r.actualHeight) / r.requiredHeight : 50.0;
      t += ReportFormat("    %4d  %6d  %12.0f,%-12.0f  %12.0f,%-12.0f  %10d  %10d  %10.2f  %10.2f  %10s\n", ++n, r.grid,
                        Clip(r.x0), Clip(r.y0), Clip(r.x1), Clip(r.y1), Clip(b), Clip(h), Clip(float(shear)),
                        Clip(float(height)), shear > 0.99 && height > 0.99 ? "满足" : "不满足");
    }
  }
  t += "\n";
  t += "    最终计算书及配筋计算等见【基础计算及结果输出】菜单的【构件信息】！\n";
  t += "\n";
  t += "    所涉及的荷载组合如下：";
  t += m_com.CombinationListText(-1);
  return t;
}

// Runs the whole check and returns true only once the report has been written and closed. Once the
// strip tables are allocated, both ways out free them and release the model.
bool RunStripFootingCheck(int mode, int entityCount, int definitionCount, int, bool show) {
  if (mode != 1 && mode != 2) return false;
  SetWorkPathBuffer();
  ClassCalData data;
  zorDAODatabase db;
  if (!data.LoadCalModel(db)) return false;
  // The tables must exist before the reads below fill them. Negative counts are treated as 0, and
  // the strips get some spare room.
  data.AllocCalStrips(std::max(entityCount, 0) + 1 + 10, std::max(definitionCount, 0) + 1);
  {
    zorDAORecordset rs(&db);
    data.ReadCalDefTJ(rs);
    data.ReadCalAppTJ(rs);
  }
  // Needs both tables, so it follows the two reads.
  data.ResolveCalStrips();
  std::vector<int> selected;
  if (mode == 1) {
    // The footing the command picked: its stored number in "TmpData" (the first strip without one).
    int count = 0, id = 0;
    data.ReadCalTmpDataIds(&count, &id, db, 1);
    // The stored number is 1-based. Without one, or with one outside the table, the first strip is
    // taken.
    const int picked = count > 0 ? id - 1 : -1;
    if (picked >= 0 && picked < g_nCalStrips) selected.push_back(picked);
    else if (g_nCalStrips > 0) selected.push_back(0);
  } else {
    for (int i = 0; i < g_nCalStrips; ++i) {
      CalStrip& s = g_CalStrips[static_cast<std::size_t>(i)];
      s.spare = 0;
      // Leaves out the partner entries, which InHand reaches through the footing they belong to.
      if (s.kind > 0) selected.push_back(i);
    }
  }
  // A strip whose definition has no width or height would read as satisfied: no book.
  for (const int i : selected) {
    const CalStrip& st = g_CalStrips[static_cast<std::size_t>(i)];
    // A strip without a valid definition does not stop the run; both passes leave its result
    // empty.
    if (st.kind < 1 || st.kind > g_nCalStripDefs) continue;
    const CalStripDef& d = g_CalStripDefs[static_cast<std::size_t>(st.kind - 1)];
    if (d.b > 0 && d.h > 0) continue;
    wchar_t text[160];
    std::swprintf(text, 160,
                  QGetLanguageCode() == 1 ? L"Strip footing %d (definition %d): width %d mm, height %d mm has no area"
                                          : L"条形基础%d（定义%d）宽%d mm、高%d mm 没有面积",
                  i + 1, st.kind, d.b, d.h);
    CommandFunc::RefPrint(text);
    data.FreeCalStrips();
    data.ReleaseCalModel(db);
    return false;
  }
  bool ok = false;
  {
    ClsCal_TJ_JXW_GuiFan check;
    check.Check(selected);
    const std::string text = check.BookText(mode);
    CReportFile file;
    // If the file cannot be opened, ok stays false and the clean-up below still runs.
    if (file.OpenPath(g_CalWorkPathBuffer + StripBookName(mode))) {
      std::fputs(text.c_str(), file);
      ok = show ? file.CloseAndShow() : file.Close();
    }
  }
  data.FreeCalStrips();
  data.ReleaseCalModel(db);
  return ok;
}
