/*
 * Checks pile caps against JGJ 94-2008: pile reactions, punching by columns and piles, shear,
 * bending steel and the weights that go with them. CheckCaps sets up the combination count and
 * water source, then ComputeCapResults takes one cap at a time from geometry through loads to
 * envelopes. Standard combinations feed the reaction envelopes that JudgePileCapacity later
 * compares with the pile capacities, while basic ones go on to the rectangular or triangular
 * strength check. Those checks read piles and member size from class fields, so the fields must be
 * filled before a check is called. Plan sizes are in mm, forces in kN and moments in kN·m. In
 * design mode a check also raises the step heights.
 */
#include "precalc/PileCapCheck.h"

#include <algorithm>
#include <cmath>

#include "precalc/CalcSupport.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// Treats the cap as rigid: an equal share of N + G plus a part linear in the distance from the
// piles' centroid. With four piles at x, y = ±1 m, N = 4000, G = 400, m1 = 200 and no offsets, Sxx
// is 4, so the piles get 1100 ± 50 and the net values are 1050 and 950. With n at or below 0 the
// output arrays stay untouched.
void CapPileReactions(int n, const double* x, const double* y, double N, double m1, double m2, double G, double ex,
                      double ey, double* reaction, double* net) {
  if (n <= 0) return;
  double xm = 0, ym = 0;
  for (int i = 0; i < n; ++i) {
    xm += x[i];
    ym += y[i];
  }
  xm /= n;
  ym /= n;
  double Sxx = 0, Syy = 0;
  for (int i = 0; i < n; ++i) {
    Sxx += (x[i] - xm) * (x[i] - xm);
    Syy += (y[i] - ym) * (y[i] - ym);
  }
  // JGJ 94-2008 5.1.1-2 about the piles' centroid: the loads' moment there.
  const double Mx = m1 - N * xm + (ex - xm) * G, My = m2 - N * ym + (ey - ym) * G;
  for (int i = 0; i < n; ++i) {
    double q = (N + G) / n;
    // Piles in one line have no spread across it, so their sum is zero and the division would blow
    // up. Below 0.01 that direction's moment is left out, and a single pile therefore carries just
    // N + G.
    if (Sxx > 0.01) q += (x[i] - xm) * Mx / Sxx;
    if (Syy > 0.01) q += (y[i] - ym) * My / Syy;
    reaction[i] = q;
    // Only the even share of G comes off. The part of the moment caused by G's offset stays in the
    // net reaction.
    net[i] = q - G / n;
  }
}

// Reads the per-combination rows and envelopes that ComputeCapResults has filled. For each of the
// mean and maximum tests the first failing row is recorded, not the worst one.
CapPileVerdict JudgePileCapacity(const CapCheckResult& r, double R, double Ru, double Rh, double pileWeight) {
  CapPileVerdict v;
  for (int j = 0; j < kCapCombRows; ++j) {
    if (r.combUsed[static_cast<std::size_t>(j)] != 1) continue;  // standard combinations only
    // The seismic flag picks the limits row by row. With R = 1000 a mean of 1100 fails in an
    // ordinary combination, where the limit is 1000, but passes in a seismic one, where it is
    // 1250. The added 1e-9 lets a value equal to the limit pass despite rounding.
    const bool seismic = r.combSeismic[static_cast<std::size_t>(j)] == 1;
    // JGJ 94-2008 5.2.1: Nk ≤ R and Nkmax ≤ 1.2 R; seismic NEk ≤ 1.25 R and NEkmax ≤ 1.5 R.
    if (r.combMean[static_cast<std::size_t>(j)] > (seismic ? 1.25 : 1.0) * R + 1e-9 && v.meanFails == 0) {
      v.meanFails = 1;
      v.meanComb = j;
    }
    if (r.combMax[static_cast<std::size_t>(j)] > (seismic ? 1.5 : 1.2) * R + 1e-9 && v.maxFails == 0) {
      v.maxFails = 1;
      v.maxComb = j;
    }
  }
  // 5.4.5: Nk ≤ Tuk/2 + Gp, the pile's own weight.
  if (r.envMinComb >= 0 && r.envMin < 0.0 && -r.envMin > Ru + pileWeight) v.upliftFails = 1;
  // 5.7.1: Hik ≤ Rh.
  if (r.envHComb >= 0 && r.envH > Rh) v.horizontalFails = 1;
  return v;
}

// Writes the outline of one step, turned by the angle about the cap's origin and then moved to x0,
// y0. Zero angle and offsets give cap axes. The points array needs room for 11 entries even though
// a circle reports 10.
void ClsCal_CT_JXW_Guifan::GetCapOutline(const CalCapDef& def, int step, int& count, ClassGeometory::Point* points,
                                         double x0, double y0, double angle) {
  count = 0;
  // An out-of-range step is pulled to the nearest valid one, so the table lookups below stay
  // within bounds.
  step = std::clamp(step, 0, kCalCapSteps - 1);
  const double c = std::cos(angle), s = std::sin(angle);
  auto put = [&](double x, double y) { points[count++] = ClassGeometory::Point(x * c - y * s + x0, x * s + y * c + y0, 0); };
  if (def.ns == 0) {
    const double r = def.D[step] / 2.0;
    for (int k = 0; k <= 10; ++k) put(r * std::cos(k * 2 * kPi / 10), r * std::sin(k * 2 * kPi / 10));
    // The loop also wrote an eleventh point that repeats the first. The count leaves it out,
    // because users of the outline close it themselves with a modulo.
    count = 10;
    return;
  }
  const int n = std::min(def.OutlinePoints(), kCalCapVertices);
  for (int k = 0; k < n; ++k) put(def.x[step][k], def.y[step][k]);
}


namespace {

// Returns 0 if the lookup leaves its output alone, and ComputeCapResults skips a kind of 0 because
// it accepts only 1 and 2.
int CombKind(int row, int what) {
  int out = 0;
  g_PreCalComb.GetPreCalCombKind(row, what, out);
  return out;
}

// Compares within 0.001 rather than exactly, so a marker that has picked up rounding error is
// still recognised.
bool IsProjectMarker(double v) { return v > 99998.999 && v < 99999.001; }

// Box of one level in cap axes (mm).
struct LevelBox {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  double SizeX() const { return x1 - x0; }
  double SizeY() const { return y1 - y0; }
};

// A circular cap has one level whatever nstep says. Other caps get at least 1 and at most
// kCalCapSteps, which keeps the step loops inside the tables.
int StepCount(const CalCapDef& def) { return def.ns == 0 ? 1 : std::clamp(def.nstep, 1, kCalCapSteps); }

bool IsSloped(const CalCapDef& def) { return def.means != 0 && def.means != 10; }

// Gives the bounding box of a step. For polygons it is only an envelope, so use StepArea where the
// true area matters.
LevelBox StepBox(const CalCapDef& def, int step) {
  LevelBox b;
  if (def.ns == 0) {
    const double r = def.D[0] / 2.0;
    b = {-r, r, -r, r};
    return b;
  }
  if (def.ns == 2) {
    // Corners 0 and 2 lie on a diagonal, so min and max give the box whichever way round the
    // rectangle was entered.
    b.x0 = std::min(def.x[step][0], def.x[step][2]);
    b.x1 = std::max(def.x[step][0], def.x[step][2]);
    b.y0 = std::min(def.y[step][0], def.y[step][2]);
    b.y1 = std::max(def.y[step][0], def.y[step][2]);
    return b;
  }
  const int n = std::min(def.OutlinePoints(), kCalCapVertices);
  for (int k = 0; k < n; ++k) {
    if (k == 0 || def.x[step][k] < b.x0) b.x0 = def.x[step][k];
    if (k == 0 || def.x[step][k] > b.x1) b.x1 = def.x[step][k];
    if (k == 0 || def.y[step][k] < b.y0) b.y0 = def.y[step][k];
    if (k == 0 || def.y[step][k] > b.y1) b.y1 = def.y[step][k];
  }
  return b;
}

// Sums cross products around the outline. A 2000 by 3000 rectangle sums to 12,000,000 in size, and
// half of that is 6,000,000 mm². Taking the absolute value makes the drawing direction irrelevant.
double StepArea(const CalCapDef& def, int step) {
  if (def.ns == 0) return kPi * def.D[0] * def.D[0] / 4.0;
  const int n = std::min(def.OutlinePoints(), kCalCapVertices);
  double a = 0;
  for (int k = 0; k < n; ++k) {
    const int m = (k + 1) % n;
    a += def.x[step][k] * def.y[step][m] - def.x[step][m] * def.y[step][k];
  }
  return std::fabs(a) / 2.0;
}

// 2 rectangle or circle, 3 three piles on an equilateral triangle under a hexagon, 4 other.
int CapShapeCode(const CalCapDef& def, const ClassGeometory::Point* outline, int count) {
  // The count and pile tests come first because the code below reads six edges and three piles
  // without further checks.
  if (def.ns == 0 || def.ns == 2) return 2;
  if (count < 6 || def.npile != 3) return 4;
  double e[6];
  for (int k = 0; k < 6; ++k)
    e[k] = std::hypot(outline[(k + 1) % count].x - outline[k].x, outline[(k + 1) % count].y - outline[k].y);
  double sp[3];
  for (int k = 0; k < 3; ++k)
    sp[k] = std::hypot(def.pile[(k + 1) % 3].x - def.pile[k].x, def.pile[(k + 1) % 3].y - def.pile[k].y);
  // Edges 0, 2, 4 must match one another, and so must 1, 3, 5. The 10 mm limit applies to the sum
  // of two differences: if only edge 2 is 8 mm longer than 0 and 4, the sum is 16 and the cap
  // becomes code 4.
  const bool edges = std::fabs(e[2] - e[4]) + std::fabs(e[0] - e[2]) <= 10.0 &&
                     std::fabs(e[1] - e[3]) + std::fabs(e[3] - e[5]) <= 10.0;
  const bool spacings = std::fabs(sp[0] - sp[1]) + std::fabs(sp[1] - sp[2]) <= 10.0;
  return edges && spacings ? 3 : 4;
}

double CapCover() { return g_CalPara.material[1].nBHC[0]; }

// Effective height of the lowest step (mm).
double BaseEffectiveHeight(const CalCapDef& def) {
  const double cover = CapCover();
  // The bars' centre is taken 10 mm inside the cover: a 600 mm step with 50 mm cover gives 540 mm.
  double h0 = def.H[0] - (cover + 10.0);
  // A step too thin to leave 10 mm is worked out as if it were 300 mm thick, so that later
  // divisions by h0 do not meet zero or a negative height for ordinary covers.
  if (h0 < 10.0) h0 = 300.0 - (cover + 10.0);
  return h0;
}

double Fy() {
  // The starting values are what remains if the lookup does not set them. Only fy is handed on.
  double fy = 300, fyc = 300, Es = 200000;
  qzReadMesh::GetRebarStrengths(g_CalPara.material[1].nSteelLevel, fy, fyc, Es);
  return fy;
}

}  // namespace

// Tells the long side of a triangular cap from its corner cut. The edges alternate, so comparing
// the first two is enough. Both results are 0 when the outline or the piles number fewer than
// three.
void TriangularCapEdges(const CalCapDef& def, double& side, double& cut) {
  side = cut = 0;
  ClassGeometory::Point pts[ClassJCCom::kOutlineRoom];
  int count = 0;
  ClsCal_CT_JXW_Guifan::GetCapOutline(def, 0, count, pts, 0.0, 0.0, 0.0);
  if (count < 3 || def.npile < 3) return;
  const double cx = (def.pile[0].x + def.pile[1].x + def.pile[2].x) / 3.0;
  const double cy = (def.pile[0].y + def.pile[1].y + def.pile[2].y) / 3.0;
  // A corner cut lies beyond its pile on the ray from the centre; a side's middle lies between two piles.
  auto alignment = [&](int k) {
    const double mx = (pts[k].x + pts[k + 1].x) / 2.0 - cx, my = (pts[k].y + pts[k + 1].y) / 2.0 - cy;
    double best = -1.0;
    for (int i = 0; i < 3; ++i) {
      const double px = def.pile[i].x - cx, py = def.pile[i].y - cy;
      const double d = std::hypot(mx, my) * std::hypot(px, py);
      // The value is the cosine between the ray to the edge's middle and the ray to a pile, and
      // the best pile counts. For a regular cap a corner cut gives 1.0, while a side's middle is
      // 60° from its nearest piles and gives 0.5. An edge or pile at the centre has no direction
      // and is skipped.
      if (d > 0.0) best = std::max(best, (mx * px + my * py) / d);
    }
    return best;
  };
  const double e0 = std::hypot(pts[1].x - pts[0].x, pts[1].y - pts[0].y);
  const double e1 = std::hypot(pts[2].x - pts[1].x, pts[2].y - pts[1].y);
  const bool firstIsCut = alignment(0) > alignment(1);
  side = firstIsCut ? e1 : e0;
  cut = firstIsCut ? e0 : e1;
}

// Spreads the concrete weight over the bottom area. A single 800 mm step at 25 kN/m³ gives 800 ×
// 25 / 1000 = 20 kN/m².
double ClsCal_CT_JXW_Guifan::CapSelfWeightPressure(const CalCapDef& def) {
  const int n = StepCount(def);
  const double A0 = StepArea(def, 0);
  // A cap without a real bottom area returns 0 here, before the division by A0.
  if (A0 < 1.0) return 0.0;
  double V = 0;
  if (IsSloped(def) && n == 2) {
    const double A1 = StepArea(def, 1);
    // The sloped upper part is a frustum. With bottom area 4 and top area 1 its mean area is (4 +
    // 1 + 2) / 3, about 2.33. This applies only to two levels; otherwise each level counts as a
    // prism.
    V = A0 * def.H[0] + (A0 + A1 + std::sqrt(A0 * A1)) * def.H[1] / 3.0;
  } else {
    for (int k = 0; k < n; ++k) V += StepArea(def, k) * def.H[k];
  }
  return g_CalPara.raft.dBetonVolumeWeight * V / A0 / 1000.0;
}

// Adds up the cross-section over the whole cap height and relates it to the bottom width, which
// gives steel per metre. Upper levels enter with the mean of their own width and the one below.
void ClsCal_CT_JXW_Guifan::MinimumReinforcement(const CalCapDef& def, double& AsX, double& AsY) {
  AsX = AsY = 0.0;
  const int n = StepCount(def);
  const LevelBox b0 = StepBox(def, 0);
  double ax = b0.SizeX() * def.H[0], ay = b0.SizeY() * def.H[0];
  for (int k = 1; k < n; ++k) {
    const LevelBox lo = StepBox(def, k - 1), up = StepBox(def, k);
    ax += (lo.SizeX() + up.SizeX()) / 2.0 * def.H[k];
    ay += (lo.SizeY() + up.SizeY()) / 2.0 * def.H[k];
  }
  // MinGJ is a percentage: 1 % of a 1 mm high, 1000 mm wide strip is 10 mm². A 1000 mm single step
  // at 0.15 thus needs 1000 × 1.5 = 1500 mm² per metre.
  const double ratio = g_CalPara.material[1].MinGJ * 10.0;
  if (b0.SizeX() >= 0.001) AsX = ax / b0.SizeX() * ratio;
  if (b0.SizeY() >= 0.001) AsY = ay / b0.SizeY() * ratio;
}

// Works in one direction from the cap corner: s reaches to the upper level's face, c to the pile's
// inner face. With t equal to h0, as the corner check calls it, both area formulas give (a1 / 2 +
// c)·h0. For s = 1200, c = 700 and h0 = 800, a1 is 500, lambda 0.625, the kind 3 and the area
// 760,000 mm².
void ClsCal_CT_JXW_Guifan::PunchingConeGeometry(double s, double c, double h0, double t, double& lambda, double& a1,
                                                double& area, int& kind) {
  const bool plain = g_CalPara.dais.nCQMark == 1 && g_CalPara.dais.daisshape == 1;
  if (h0 <= 0.0) h0 = 1.0;
  // The pile reaches to or under the upper face in this direction, so there is no clear distance
  // to measure. The cone is taken at its full spread, with lambda 1 when t is at least h0.
  if (s <= c) {
    kind = 4;
    lambda = std::min(t, h0) / h0;
    a1 = std::min(t, h0);
    area = plain ? (std::min(t, h0) / 2.0 + c) * h0 : (c + t) * t - (t - h0) * s / 2.0 - t * t / 2.0;
    return;
  }
  // The cone is no wider than h0, a 45° slope, so lambda cannot exceed 1 here.
  const double clear = std::min(s - c, h0);
  lambda = clear / h0;
  a1 = clear;
  if (s <= t - h0) {
    kind = 1;
    area = plain ? (clear / 2.0 + c) * h0 : s * (h0 + t) / 2.0 - (s - c) * t / 2.0;
    return;
  }
  // The branch above has already taken s ≤ t − h0, so the divisor is positive. With t equal to h0,
  // g comes out as h0 itself.
  double g = ((t - h0) * c + s * h0) / (s + h0 - t);
  if (s - c >= g) {
    kind = 2;
  } else {
    kind = 3;
    g = s - c;
  }
  area = plain ? (g + c) * (t + h0) / 2.0 - t * g / 2.0 : (clear / 2.0 + c) * h0;
}

// Changes def only in design mode. The scratch always holds the result for the heights def has on
// return.
void ClsCal_CT_JXW_Guifan::CheckRectangularCap(CalCapDef& def, double d, int mode, double gammaShear,
                                               double gammaBend, double ft, double N, CapCheckScratch& out) {
  EvaluateRectangularCap(def, d, gammaShear, gammaBend, ft, N, out);
  if (mode != 1) return;
  // Design: each level that fails raises the step below it by 50 mm, up to 10000 mm.
  const int nSteps = StepCount(def);
  // Goes from the bottom up once. A level's section uses just the steps below it, so raising step
  // k − 1 does not disturb the levels already settled.
  for (int k = 1; k <= nSteps; ++k) {
    // Reaching 10000 mm ends the search even if the level still fails, so levelLeast may remain
    // below 1. A height of 9980 goes to 10000, not 10030.
    while (out.levelLeast[k - 1] < 1.0 && def.H[k - 1] < 10000) {
      def.H[k - 1] = std::min(def.H[k - 1] + 50, 10000);
      EvaluateRectangularCap(def, d, gammaShear, gammaBend, ft, N, out);
    }
  }
}

// Rates the cap for one combination, with m_pileX, m_pileY, m_pileNet and the m_member fields as
// hidden input. Each level is checked as a column standing on the steps below it. The scratch is
// reset first, so nothing carries over between the design loop's passes.
void ClsCal_CT_JXW_Guifan::EvaluateRectangularCap(const CalCapDef& def, double d, double gammaShear, double gammaBend,
                                                  double ft, double N, CapCheckScratch& out) {
  out = CapCheckScratch{};
  const int nSteps = StepCount(def);
  // Levels 0 .. nSteps - 1 the steps, level nSteps the members above.
  LevelBox level[kCapLevels];
  for (int k = 0; k < nSteps; ++k) level[k] = StepBox(def, k);
  level[nSteps] = {m_memberCx - m_memberSizeX / 2.0, m_memberCx + m_memberSizeX / 2.0, m_memberCy - m_memberSizeY / 2.0,
                   m_memberCy + m_memberSizeY / 2.0};
  const double h00 = BaseEffectiveHeight(def);
  const double fy = Fy();
  const double half = d / 2.0;
  const int n = m_nPiles;
  const bool twoPiles = n == 2;
  double leastCorner = kCapNoFactor;
  for (int k = 1; k <= nSteps; ++k) {
    const LevelBox& lo = level[k - 1];
    const LevelBox& up = level[k];
    double h0 = h00;
    // Only the bottom step loses the cover. With 600 and 400 mm steps and 50 mm cover, h0 is 540
    // under the upper step and 940 under the members.
    for (int i = 1; i < k; ++i) h0 += def.H[i];
    const double bhp = ClassJCCom::GetPunchHeightFactor(h0);
    const double bhs = ClassJCCom::GetShearHeightFactor(h0);

    // Corner piles, JGJ 94-2008 5.9.8-1.
    if (n >= 4) {
      CapCornerRow rows[4];
      double least = kCapNoFactor;
      const double cx[4] = {lo.x0, lo.x1, lo.x1, lo.x0}, cy[4] = {lo.y0, lo.y0, lo.y1, lo.y1};
      const double fx[4] = {up.x0, up.x1, up.x1, up.x0}, fyy[4] = {up.y0, up.y0, up.y1, up.y1};
      for (int q = 0; q < 4; ++q) {
        int best = -1;
        double bestD = 0;
        // The pile nearest the corner stands for that corner. On equal distance the earlier pile
        // stays.
        for (int i = 0; i < n; ++i) {
          const double dist = std::hypot(m_pileX[i] - cx[q], m_pileY[i] - cy[q]);
          if (best < 0 || dist < bestD) {
            best = i;
            bestD = dist;
          }
        }
        if (best < 0) continue;
        // Lengths are measured from the cap corner, as PunchingConeGeometry expects: sx and sy to
        // the upper level's corner, c1 and c2 to the pile's inner faces.
        const double sx = std::fabs(fx[q] - cx[q]), sy = std::fabs(fyy[q] - cy[q]);
        const double c1 = std::fabs(m_pileX[best] - cx[q]) + half, c2 = std::fabs(m_pileY[best] - cy[q]) + half;
        if (c1 >= sx && c2 >= sy) continue;  // the pile stands under the upper level
        double l1x, a1x, Ax, l1y, a1y, Ay;
        int kx, ky;
        PunchingConeGeometry(sx, c1, h0, h0, l1x, a1x, Ax, kx);
        PunchingConeGeometry(sy, c2, h0, h0, l1y, a1y, Ay, ky);
        // The limits keep beta between 0.56 / 0.45 = 1.244 for a steep cone and 0.56 / 1.2 = 0.467
        // for a flat one.
        l1x = std::clamp(l1x, 0.25, 1.0);
        l1y = std::clamp(l1y, 0.25, 1.0);
        CapCornerRow& r = rows[q];
        r.used = 1;
        r.h0 = h0;
        r.beta1x = 0.56 / (l1x + 0.2);
        r.beta1y = 0.56 / (l1y + 0.2);
        r.Ax = Ax / 1.0e6;
        r.Ay = Ay / 1.0e6;
        // The crossed pairing is intended: Ax contains c1 + a1x / 2, which the formula multiplies
        // by the factor of the other direction. Dividing by 1000 turns N into kN.
        r.Na = (r.beta1y * Ax + r.beta1x * Ay) * bhp * ft / 1000.0;
        r.Nl = m_pileNet[best] * gammaShear;
        // A pile with almost no load, or in tension, cannot punch upwards. It gets the neutral
        // factor and does not lower the level's result.
        r.factor = r.Nl <= 0.01 ? kCapNoFactor : std::min(r.Na / r.Nl, kCapNoFactor);
        if (r.Nl > 0.001) least = std::min(least, r.factor);
      }
      out.levelLeast[k - 1] = std::min(out.levelLeast[k - 1], least);
      // The first level is always stored so the rows are filled even if no corner governs. After
      // that only a lower factor replaces them.
      if (k == 1 || least < leastCorner) {
        leastCorner = least;
        for (int q = 0; q < 4; ++q) out.corner[q] = rows[q];
      }
    }

    // Punching of the level below by this level, 5.9.7-4.
    if (n >= 4) {
      struct Candidate {
        double a0, bound;
      };
      // Per side the pile rows whose inner face lies within h0 of the face; none: the cone is free.
      auto side = [&](double face, int dir, bool alongX) {
        std::vector<Candidate> list;
        std::vector<double> seen;
        for (int i = 0; i < n; ++i) {
          const double p = alongX ? m_pileX[i] : m_pileY[i];
          if ((p - face) * dir <= 0.0) continue;  // the centre is not beyond the face
          bool dup = false;
          // Piles in the same row share a coordinate, and one candidate per row is enough. Without
          // this test the four nested loops below would repeat identical cones.
          for (double v : seen) dup = dup || std::fabs(v - p) < 0.001;
          if (dup) continue;
          seen.push_back(p);
          const double clear = (p - face) * dir - half;
          // A row farther than h0 from the face lies outside the 45° cone and cannot limit it.
          if (clear > h0) continue;
          // A row cut by the face has a negative clear distance and gets the full h0. The bound is
          // the row's centre line, which decides later which piles lie inside the cone.
          list.push_back({clear < 0.0 ? h0 : std::max(clear, 0.0), p});
        }
        // A free side still needs one candidate, or the nested loops would not run at all. Its
        // bound sits where a pile's inner face would be exactly h0 away.
        if (list.empty()) list.push_back({h0, face + dir * (h0 + half)});
        return list;
      };
      const auto left = side(up.x0, -1, true), right = side(up.x1, 1, true);
      const auto lower = side(up.y0, -1, false), upper = side(up.y1, 1, false);
      const double hc = up.SizeX(), bc = up.SizeY();
      CapColumnRow best;
      bool first = true;
      // Tries each combination of one row per side, since a nearer row gives a steeper cone but
      // also leaves more pile load outside it. The lowest ratio of resistance to load wins.
      for (const Candidate& L : left)
        for (const Candidate& R : right)
          for (const Candidate& B : lower)
            for (const Candidate& T : upper) {
              auto lam = [&](double a0) { return std::max(a0 / h0, 0.25); };
              const double lx1 = std::min(lam(L.a0), 1.0), lx2 = std::min(lam(R.a0), 1.0);
              const double ly1 = std::min(lam(B.a0), 1.0), ly2 = std::min(lam(T.a0), 1.0);
              const double a0x = (L.a0 + R.a0) / 2.0, a0y = (B.a0 + T.a0) / 2.0;
              const double sumX = 1.0 / (lx1 + 0.2) + 1.0 / (lx2 + 0.2), sumY = 1.0 / (ly1 + 0.2) + 1.0 / (ly2 + 0.2);
              // Opposite sides may have different cones, so the code's 2·β is replaced by the sum
              // over both sides. With both ratios at 1 the sum is 2 / 1.2 and 0.84 times it is
              // 1.4, the same as 2 × 0.7.
              const double Fa = 0.84 * ft * h0 * bhp / 1000.0 * ((hc + a0x) * sumY + (bc + a0y) * sumX);
              double inside = 0;
              for (int i = 0; i < n; ++i)
                if (m_pileX[i] > L.bound && m_pileX[i] < R.bound && m_pileY[i] > B.bound && m_pileY[i] < T.bound)
                  inside += m_pileNet[i];
              // Piles inside the cone carry their load straight up and come off N. The comparisons
              // above are strict, so a row on the bound still counts towards the punching load.
              const double Fl = (N - inside) * gammaShear;
              const double factor = Fl <= 0.01 ? kCapNoFactor : std::min(Fa / Fl, kCapNoFactor);
              if (first || factor < best.factor) {
                first = false;
                best.used = 1;
                best.bc = bc;
                best.hc = hc;
                best.betaHp = bhp;
                best.h0 = h0;
                // Stores the mean factor of the two sides for the report. The resistance above was
                // computed from the sum.
                best.betaX = 0.84 * sumX / 2.0;
                best.betaY = 0.84 * sumY / 2.0;
                best.a0x = a0x;
                best.a0y = a0y;
                best.Fa = Fa;
                best.Fl = Fl;
                best.factor = factor;
              }
            }
      out.column[k - 1] = best;
      // A level without punching load keeps its row but does not enter the minima.
      if (best.Fl > 0.001) {
        out.minColumnPunch = std::min(out.minColumnPunch, best.factor);
        out.levelLeast[k - 1] = std::min(out.levelLeast[k - 1], best.factor);
      }
    }

    // Shear at the four faces of this level, 5.9.10; the bending moments there, 5.9.2.
    double areaX = 0, areaY = 0;  // through the levels below: X sizes (lower, upper), Y sizes (left, right)
    for (int i = 0; i < k; ++i) {
      // The bottom step counts with its effective height and the ones above with their full
      // height, in line with how h0 is built up.
      const double h = i == 0 ? h00 : def.H[i];
      // A sloped level narrows upwards, so its mean width is used. Stepped levels have a constant
      // width.
      const double sx = IsSloped(def) && i > 0 ? (level[i].SizeX() + level[i - 1].SizeX()) / 2.0 : level[i].SizeX();
      const double sy = IsSloped(def) && i > 0 ? (level[i].SizeY() + level[i - 1].SizeY()) / 2.0 : level[i].SizeY();
      areaX += h * sx;
      areaY += h * sy;
    }
    const double face[4] = {up.x0, up.x1, up.y0, up.y1};
    const int dir[4] = {-1, 1, -1, 1};
    double moment[4] = {};
    for (int q = 0; q < 4; ++q) {
      const bool alongX = q < 2;
      double V = 0, clear = -1;
      for (int i = 0; i < n; ++i) {
        const double p = alongX ? m_pileX[i] : m_pileY[i];
        const double a = (p - face[q]) * dir[q] - half;  // face of the section to the pile's inner face
        // A pile counts only when it stands wholly outside the section. One that the face cuts
        // adds neither shear nor moment.
        if (a < 0.0) continue;
        V += m_pileNet[i];
        // The farthest pile sets the shear span, which gives the larger lambda and so the smaller
        // resistance. The moment arm below runs to the pile's centre instead of its inner face.
        clear = std::max(clear, a);
        moment[q] += (p - face[q]) * dir[q] * m_pileNet[i] / 1000.0;
      }
      if (clear < 0.0) continue;
      CapShearRow& r = out.shear[k - 1][q];
      // A face crossed along X is cut by a plane running along Y, so it takes the area built from
      // the Y sizes.
      const double A = alongX ? areaY : areaX;
      const double lambda = std::clamp(clear / h0, 0.25, 3.0);
      r.used = 1;
      r.h0 = h0;
      r.lambda = lambda;
      r.area = A / 1.0e6;
      r.betaHs = bhs;
      r.Va = bhs * 1.75 / (lambda + 1.0) * ft * A / 1000.0;
      // V takes the seismic shear factor here, while maxShear further down records the plain sum
      // of pile forces.
      r.V = V * gammaShear;
      r.factor = r.V <= 0.01 ? kCapNoFactor : std::min(r.Va / r.V, kCapNoFactor);
      if (twoPiles && r.V > 0.01) {
        // Two-pile caps as deep beams as well: 0.56/(λ + 0.2)·βhp·ft·A.
        const double l2 = std::clamp(clear / h0, 0.25, 1.0);
        // With lambda 1 this gives 0.56 / 1.2 = 0.467 against 1.75 / 2 = 0.875 from the beam
        // formula. The lower resistance governs, and only Va and the factor are replaced.
        const double Va2 = 0.56 / (l2 + 0.2) * A * ft * bhp / 1000.0;
        if (Va2 / r.V < r.factor) {
          r.Va = Va2;
          r.factor = std::min(Va2 / r.V, kCapNoFactor);
        }
      }
      if (r.V > 0.001) {
        out.minShear = std::min(out.minShear, r.factor);
        out.levelLeast[k - 1] = std::min(out.levelLeast[k - 1], r.factor);
      }
      out.maxShear = std::max(out.maxShear, std::fabs(V));
    }
    // Opposite faces need the same bottom bars, so the larger moment of the two counts.
    const double Mx = std::max(moment[0], moment[1]) * gammaBend, My = std::max(moment[2], moment[3]) * gammaBend;
    out.momentX = std::max(out.momentX, Mx);
    out.momentY = std::max(out.momentY, My);
    // Steel is spread over the bottom width. M = 900 kN·m with fy = 360, h0 = 1000 and a width of
    // 2500 needs 2778 mm² in all, or 1111 mm² per metre. The tests avoid dividing by a zero height
    // or width.
    if (h0 > 0.0 && level[0].SizeY() > 0.001)
      out.AsX = std::max(out.AsX, Mx * 1.0e6 / (0.9 * fy * h0) / level[0].SizeY() * 1000.0);
    if (h0 > 0.0 && level[0].SizeX() > 0.001)
      out.AsY = std::max(out.AsY, My * 1.0e6 / (0.9 * fy * h0) / level[0].SizeX() * 1000.0);
  }
  // With fewer than four piles no corner was checked and this stays at the neutral factor.
  out.minPilePunch = std::min(leastCorner, kCapNoFactor);
}

// Same scheme as the rectangular check, but only the bottom step grows and punching and shear are
// judged together.
void ClsCal_CT_JXW_Guifan::CheckTriangularCap(CalCapDef& def, int mode, double gammaBend, double gammaShear,
                                              double pileLoad, double ft, double edge0, double edge1,
                                              double memberSize, double pileSide, double spacing,
                                              CapCheckScratch& out) {
  EvaluateTriangularCap(def, gammaBend, gammaShear, pileLoad, ft, edge0, edge1, memberSize, pileSide, spacing, out);
  if (mode != 1) return;
  // Design: any failure raises the cap by 50 mm until all pass or h0 reaches 10000 mm.
  while (std::min(out.minPilePunch, out.minShear) < 1.0 && out.tri.h0 < 10000.0) {
    // The evaluation treats heights below 100 mm as 100. Starting from the same floor makes the
    // first raise take effect: a height of 0 goes straight to 150.
    def.H[0] = std::max(def.H[0], 100) + 50;
    EvaluateTriangularCap(def, gammaBend, gammaShear, pileLoad, ft, edge0, edge1, memberSize, pileSide, spacing, out);
  }
}

// Takes edge0 as the long side and edge1 as the corner cut, the order in which TriangularCapEdges
// returns them. The three piles are assumed equally loaded and equally spaced, so one pile stands
// for all.
void ClsCal_CT_JXW_Guifan::EvaluateTriangularCap(const CalCapDef& def, double gammaBend, double gammaShear,
                                                 double pileLoad, double ft, double edge0, double edge1,
                                                 double memberSize, double pileSide, double spacing,
                                                 CapCheckScratch& out) {
  out = CapCheckScratch{};
  CapTriangleResult& t = out.tri;
  const double cover = CapCover();
  const double H = std::max<double>(def.H[0], 100.0);
  const double h0 = H - (cover + 10.0);
  const double s3 = std::sqrt(3.0);
  t.used = 1;
  t.h0 = h0;
  t.betaHp = ClassJCCom::GetPunchHeightFactor(h0);
  // Clear distances from member to pile on the two sides of the cone. With a spacing of 2000, a
  // pile of 400 and a member of 600, a11 is 500 and a12 is 567. For h0 = 800 the ratios become
  // 0.625 and 0.709.
  t.a11 = (spacing - pileSide - memberSize) / 2.0;
  t.a12 = spacing / 2.0 - s3 * (memberSize + pileSide) / 4.0;
  if (t.a11 < h0) {
    t.lambda11 = std::max(t.a11 / h0, 0.25);
    t.lambda12 = std::max(t.a12 / h0, 0.25);
  } else {
    t.lambda11 = t.lambda12 = 1.0;
  }
  const double b11 = 0.56 / (t.lambda11 + 0.2) * t.betaHp, b12 = 0.56 / (t.lambda12 + 0.2) * t.betaHp;
  const double tan30 = std::tan(kPi / 6.0);
  t.c1 = (2.0 * edge1 + edge0 - spacing + pileSide) / 2.0;
  t.c2 = pileSide * s3 / 4.0 + (2.0 * edge1 + edge0 - spacing) / 2.0;
  // JGJ 94-2008 5.9.8-3 and 5.9.8-5 (a11 = λ11·h0).
  t.Na = (t.lambda11 * h0 + 2.0 * t.c1) * b11 * tan30 * ft * h0 / 1000.0;
  t.Nb = (t.lambda12 * h0 + 2.0 * t.c2) * b12 * tan30 * ft * h0 / 1000.0;
  // Stored without the seismic factor, whereas the factors below and the V of the shear rows
  // include it.
  t.Nl = pileLoad;
  const double Nl = pileLoad * gammaShear;
  t.factorBottom = Nl <= 0.01 ? kCapNoFactor : std::min(t.Na / Nl, kCapNoFactor);
  t.factorTop = Nl <= 0.01 ? kCapNoFactor : std::min(t.Nb / Nl, kCapNoFactor);
  // K is the side of the full triangle with its cut corners restored, and w is the height of the
  // actual hexagon. With a side of 1600 and cuts of 700, K is 3000. The section widths below are
  // limited to w where the cut corner shortens them.
  const double K = 2.0 * edge1 + edge0, L = K - spacing + pileSide, w = (edge0 + edge1) * s3 / 2.0;
  const double bhs = ClassJCCom::GetShearHeightFactor(h0);
  const double lambdas[3] = {t.a11 / h0, (spacing / s3 - (memberSize + pileSide) / 2.0) / h0,
                             (spacing / (2.0 * s3) - (memberSize + pileSide) / 2.0) / h0};
  const double areas[3] = {
      (std::min(L * s3 / 2.0, w) + std::min((K - memberSize) * s3 / 2.0, w)) * h0 / 2.0,
      (((K - spacing) / s3 + pileSide / 2.0) * 2.0 / s3 + (K / s3 - memberSize / 2.0) * 2.0 / s3) * h0 / 2.0,
      (K - (K - spacing) / 3.0 - pileSide / s3 + (K / s3 + memberSize / 2.0) * 2.0 / s3) * h0 / 2.0};
  double least = std::min(t.factorBottom, t.factorTop);
  double leastShear = kCapNoFactor;
  for (int q = 0; q < 3; ++q) {
    CapShearRow& r = t.shear[q];
    r.used = 1;
    r.h0 = h0;
    // The lower limit is 0.3 here, not the 0.25 of the rectangular check.
    r.lambda = std::clamp(lambdas[q], 0.3, 3.0);
    r.area = areas[q] / 1.0e6;
    r.betaHs = bhs;
    r.Va = 1.75 / (r.lambda + 1.0) * ft * areas[q] * bhs / 1000.0;
    r.V = Nl;
    r.factor = r.V <= 0.01 ? kCapNoFactor : std::min(r.Va / r.V, kCapNoFactor);
    leastShear = std::min(leastShear, r.factor);
  }
  out.minPilePunch = least;
  out.minShear = leastShear;
  // Bending per metre of the spacing.
  const double fy = Fy();
  const double M1 = (spacing - memberSize) * pileLoad * 0.5 / 1000.0 * gammaBend;
  // The arm runs from the cap's centre to a pile, less half the member. With a spacing of 2000, a
  // member of 600 and 1000 kN per pile it is 855 mm and M2 is 855 kN·m. M1 gives 700, so M2
  // governs.
  const double M2 = (spacing / s3 - memberSize / 2.0) * pileLoad / 1000.0 * gammaBend;
  out.momentX = out.momentY = std::max(M1, M2);
  if (h0 > 0.0) {
    const double As = std::max(M1 / (0.9 * fy * h0) * 1.0e6 * 2.0 / 3.0, M2 / (0.9 * fy * h0) * 1.0e6 / s3);
    out.AsX = out.AsY = As;
  }
}

// Must set the combination count, the result list and the water source before the loop, since
// ComputeCapResults relies on the first and last. Results keep the order of the caps passed in.
void ClsCal_CT_JXW_Guifan::CheckCaps(const std::vector<int>& caps) {
  m_nCombs = std::min(g_nPreCalLoadCombs, kCapCombRows);
  m_results.assign(caps.size(), CapCheckResult());
  // The slab support data stay loaded for the whole loop and are released only if they were read.
  const bool slab = g_CalPara.jc.nWaterSlab == 1 && ReadFsbSupport();
  // The geology gives the piles' water level when the anti-floating check is off; a project without one
  // takes the piles dry.
  m_bGeology = g_CalPara.raft.IF_WATERK != 1 && ReadBoreholeFileQuietly() && m_nBoreholes > 0;
  for (std::size_t i = 0; i < caps.size(); ++i) ComputeCapResults(caps[i], m_results[i]);
  if (slab) FreeFsbSupport();
}

// Fills the shears and moments of L but not N, which the caller has set. The column index must be
// valid, as it is used directly.
void ClsCal_CT_JXW_Guifan::SingleColumnCapMoments(int column, int comb, double xc, double yc, double a, double bottom,
                                                  bool tieAlongX, bool tieAlongY, CapLoadSet& L) {
  // One column: its end forces moved to the cap bottom in cap axes.
  const double ca = std::cos(a), sa = std::sin(a);
  const CalColumn& col = g_CalColumns[static_cast<std::size_t>(column)];
  const int cn = col.node - 1;
  float Nc, M1, M2, V1, V2;
  m_com.GetNodeLoad(cn, comb, Nc, M1, M2, V1, V2);
  const double xn = g_CalNodeXY[static_cast<std::size_t>(cn)].x, yn = g_CalNodeXY[static_cast<std::size_t>(cn)].y;
  // Height of the column's node above the cap bottom, in metres. For a node at 0 and a bottom at
  // −2.0 it is 2.0, so a shear of 50 adds 100 kN·m. A node at or below the bottom gives no arm.
  double D = (cn < static_cast<int>(g_CalNodeZ.size()) ? g_CalNodeZ[static_cast<std::size_t>(cn)] : 0.0) / 1000.0 - bottom;
  if (D < 0.001) D = 0.0;
  L.s1 = V1 * ca + V2 * sa;
  L.s2 = V2 * ca - V1 * sa;
  // Three parts add up: shear times height, axial force times its offset from the cap's origin,
  // and the column's own moment turned into cap axes. Offsets are in mm, hence the division by
  // 1000.
  L.m1 = L.s1 * D + (sa * (yn - yc) + ca * (xn - xc)) * Nc / 1000.0 + (M2 * ca - M1 * sa);
  L.m2 = L.s2 * D + (ca * (yn - yc) - sa * (xn - xc)) * Nc / 1000.0 - (M1 * ca + M2 * sa);
  const double llkw = g_CalPara.jc.llkw;
  // The tie beams take the share llkw of the moment along their direction. A value of 0.3 leaves
  // 70 % for the piles.
  if (tieAlongX) L.m1 *= 1.0 - llkw;
  if (tieAlongY) L.m2 *= 1.0 - llkw;
}

// Needs m_nCombs and m_bGeology set beforehand. An invalid cap, kind or node returns early with a
// blank result that carries only the cap number.
void ClsCal_CT_JXW_Guifan::ComputeCapResults(int cap, CapCheckResult& r, int mode) {
  r = CapCheckResult{};
  r.cap = cap;
  if (cap < 0 || cap >= g_nCalCaps) return;
  const CalCap& c = g_CalCaps[static_cast<std::size_t>(cap)];
  if (c.kind <= 0 || c.kind > g_nCalCapDefs) return;
  // Works on a copy, because design mode changes the heights. Kinds and nodes are numbered from 1,
  // hence the subtraction.
  CalCapDef def = g_CalCapDefs[static_cast<std::size_t>(c.kind - 1)];
  const bool design = mode == 1;
  const int node = c.node - 1;
  if (node < 0 || node >= static_cast<int>(g_CalNodeXY.size())) return;
  const double xc = g_CalNodeXY[static_cast<std::size_t>(node)].x + c.ex;
  const double yc = g_CalNodeXY[static_cast<std::size_t>(node)].y + c.ey;
  const double a = c.ang, ca = std::cos(a), sa = std::sin(a);
  const double nodeZ = node < static_cast<int>(g_CalNodeZ.size()) ? g_CalNodeZ[static_cast<std::size_t>(node)] : 0.0;

  // Outline and bottom area.
  std::vector<ClassGeometory::Point> outline(ClassJCCom::kOutlineRoom);
  int count = 0;
  GetCapOutline(def, 0, count, outline.data(), xc, yc, a);
  m_com.m_nOutlinePoints = count;
  for (int k = 0; k < count && k < ClassJCCom::kOutlineRoom; ++k) {
    m_com.m_outlineX[k] = static_cast<float>(outline[static_cast<std::size_t>(k)].x);
    m_com.m_outlineY[k] = static_cast<float>(outline[static_cast<std::size_t>(k)].y);
  }
  const double A = StepArea(def, 0);
  // Side of the square with the same area as the cap bottom.
  r.side = std::sqrt(A);

  // The cap's own bottom elevation; 99999 takes the project's cap elevation.
  if (IsProjectMarker(c.dBotElevat))
    r.bottomElevation = g_CalPara.dais.isBGAbs == 1 ? g_CalPara.dais.bgdais : nodeZ / 1000.0 + g_CalPara.dais.bgdais;
  else
    r.bottomElevation = c.isBGAbs == 1 ? c.dBotElevat : nodeZ / 1000.0 + c.dBotElevat;

  // The piles' water level, as the analysis takes it at a pile: the anti-floating level, else the water of
  // the borehole nearest the cap.
  if (g_CalPara.raft.IF_WATERK == 1) {
    r.wet = true;
    r.waterSource = 1;
    r.waterLevel = g_CalPara.raft.HEADWK;
  } else if (m_bGeology) {
    // Boreholes are in metres and the cap in mm, so the cap is converted for the comparison. Of
    // two equally near boreholes the earlier one is used.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < m_Boreholes.size(); ++i)
      if (std::hypot(m_Boreholes[i].x - xc / 1000.0, m_Boreholes[i].y - yc / 1000.0) <
          std::hypot(m_Boreholes[nearest].x - xc / 1000.0, m_Boreholes[nearest].y - yc / 1000.0))
        nearest = i;
    r.wet = true;
    r.waterSource = 2;
    r.waterLevel = m_Boreholes[nearest].water;
  }

  // Piles in cap axes.
  m_nPiles = std::clamp(def.npile, 0, kCapPiles);
  for (int i = 0; i < m_nPiles; ++i) {
    m_pileX[i] = def.pile[i].x;
    m_pileY[i] = def.pile[i].y;
    r.pileX[i] = m_pileX[i];
    r.pileY[i] = m_pileY[i];
  }

  // Members standing on the cap: their load centre and plan size in cap axes.
  std::vector<double> xs(static_cast<std::size_t>(std::max(count, 1))), ys(xs.size());
  for (int k = 0; k < count; ++k) {
    xs[static_cast<std::size_t>(k)] = outline[static_cast<std::size_t>(k)].x;
    ys[static_cast<std::size_t>(k)] = outline[static_cast<std::size_t>(k)].y;
  }
  std::vector<int> columns(1000), walls(1000);
  int found = 0, firstNode = 0, nColumns = 0, nWalls = 0;
  m_com.CollectMembersInPolygon(found, firstNode, count, xs.data(), ys.data(), nColumns, columns.data(), nWalls,
                                walls.data());
  m_nMembers = nColumns + nWalls;
  m_memberEx = m_memberEy = m_memberCx = m_memberCy = m_memberSizeX = m_memberSizeY = 0.0;
  if (m_nMembers > 0) {
    double cx = 0, cy = 0, sx = 0, sy = 0, angle = a;
    m_com.GetMemberFootprint(nColumns, columns.data(), nWalls, walls.data(), 1, cx, cy, sx, sy, angle, 0, 0, 0);
    m_memberSizeX = sx;
    m_memberSizeY = sy;
    // Rotates back by the cap's angle, the reverse of GetCapOutline. This footprint centre places
    // the punching and shear faces, while the load centre computed next goes into the pile
    // reactions.
    m_memberCx = (cx - xc) * ca + (cy - yc) * sa;
    m_memberCy = -(cx - xc) * sa + (cy - yc) * ca;
    double lx = cx, ly = cy;
    if (nWalls > 0) m_com.GetCentroidOfWalls(nWalls, 1, walls.data(), nColumns, columns.data(), lx, ly);
    else m_com.GetLoadCentroidOfColumns(nColumns, columns.data(), lx, ly);
    m_memberEx = (lx - xc) * ca + (ly - yc) * sa;
    m_memberEy = -(lx - xc) * sa + (ly - yc) * ca;
  }

  // Cap and soil weight.
  r.soilDepth = c.HSoil_dd;
  r.soilPressure = g_CalPara.jc.fSoil_GG * c.HSoil_dd;
  r.selfWeightPressure = CapSelfWeightPressure(def);
  // The larger of the two pressures is used, not their sum. With 40 and 20 kN/m² on 4,000,000 mm²
  // G is 160 kN.
  r.G = A * std::max(r.soilPressure, r.selfWeightPressure) * 1.0e-6;
  MinimumReinforcement(def, r.AsMinX, r.AsMinY);

  double fc = 0, ft = 0, fck = 0, ftk = 0, Ec = 0;
  const double fcu = g_CalPara.material[1].nBetonLevel;
  qzReadMesh::GetConcreteStrengths(fcu, fc, ft, fck, ftk, Ec);
  const CalPileDef* pileDef = CapPileDefinition(def);
  // A round pile is replaced by a square of 0.8 times its diameter, so 500 mm becomes 400. Without
  // a pile definition the width is 0.
  const double pileSide = pileDef == nullptr ? 0.0 : (pileDef->means == 1 ? pileDef->B : 0.8 * pileDef->B);
  int alongX = 0, alongY = 0;
  m_com.FindTieBeamAlignment(a, alongX, alongY);
  const int n = m_nPiles;
  std::vector<double> px(static_cast<std::size_t>(std::max(n, 1))), py(px.size()), R(px.size()), net(px.size());
  for (int i = 0; i < n; ++i) {
    // Metres are needed here because the moments passed to CapPileReactions are in kN·m.
    px[static_cast<std::size_t>(i)] = m_pileX[i] / 1000.0;
    py[static_cast<std::size_t>(i)] = m_pileY[i] / 1000.0;
  }
  bool firstStandard = true, firstBasic = true;
  for (int j = 0; j < m_nCombs; ++j) {
    const int kind = CombKind(j, 2);
    // Kind 1 is a standard and kind 2 a basic combination. Rows of other kinds stay unused in the
    // result.
    if (kind != 1 && kind != 2) continue;
    MemberLoadResult lr;
    m_com.SumMemberLoads(nColumns, columns.data(), nWalls, walls.data(), j, ClassGeometory::Point(xc, yc, 0), a, 0,
                         nullptr, 0, r.bottomElevation, lr, 0);
    CapLoadSet L;
    L.N = lr.N;
    L.comb = j;
    L.seismic = lr.isSeismic;
    // Only a cap with one column and no wall gets its moments from the column's end forces.
    // Otherwise the shears and moments keep the values CapLoadSet starts with.
    if (nColumns == 1 && nWalls == 0)
      SingleColumnCapMoments(columns[0], j, xc, yc, a, r.bottomElevation, alongX != 0, alongY != 0, L);
    if (n <= 0) continue;
    CapPileReactions(n, px.data(), py.data(), L.N, L.m1, L.m2, r.G, m_memberEx / 1000.0, m_memberEy / 1000.0, R.data(),
                     net.data());
    double mx = R[0], mn = R[0], total = 0;
    for (int i = 0; i < n; ++i) {
      mx = std::max(mx, R[static_cast<std::size_t>(i)]);
      mn = std::min(mn, R[static_cast<std::size_t>(i)]);
      total += R[static_cast<std::size_t>(i)];
    }
    const double mean = total / n, h = std::hypot(L.s1, L.s2) / n;
    const std::size_t sj = static_cast<std::size_t>(j);
    r.combMax[sj] = mx;
    r.combMin[sj] = mn;
    r.combMean[sj] = mean;
    r.combH[sj] = h;
    r.combUsed[sj] = kind;
    r.combSeismic[sj] = L.seismic;
    // Copies the current combination into the slot of the check it governs. The same combination
    // may fill several slots.
    auto keep = [&](int slot, double ftUsed) {
      r.loads[slot] = L;
      r.total[slot] = total;
      r.mean[slot] = mean;
      r.hTotal[slot] = std::hypot(L.s1, L.s2);
      r.hPerPile[slot] = h;
      r.maxReaction[slot] = mx;
      r.ft[slot] = ftUsed;
      for (int i = 0; i < n; ++i) {
        r.reaction[slot][i] = R[static_cast<std::size_t>(i)];
        r.net[slot][i] = net[static_cast<std::size_t>(i)];
      }
    };
    if (kind == 1) {
      // The first standard combination always enters, whatever the envelopes start with. Otherwise
      // a cap with all piles in tension could keep a starting value as its maximum. On a tie the
      // earlier combination stays.
      if (firstStandard || mx > r.envMax) {
        r.envMax = mx;
        r.envMaxComb = j;
        r.envMaxSeismic = L.seismic;
        keep(kCapGovReaction, ft);
      }
      if (firstStandard || mn < r.envMin) {
        r.envMin = mn;
        r.envMinComb = j;
        r.envMinSeismic = L.seismic;
      }
      if (firstStandard || mean > r.envMean) {
        r.envMean = mean;
        r.envMeanComb = j;
        r.envMeanSeismic = L.seismic;
      }
      if (firstStandard || h > r.envH) {
        r.envH = h;
        r.envHComb = j;
        r.envHSeismic = L.seismic;
      }
      firstStandard = false;
      // Standard combinations stop here and never reach the strength checks.
      continue;
    }
    // Basic combination: punching, shear and reinforcement.
    double gBend = 1, gShear = 1;
    ClassJCCom::GetSeismicFactors(L.seismic, gBend, gShear);
    double ftj = ft;
    int civil = 0;
    g_PreCalComb.PreCalCombHasCivilDefence(j, civil);
    // Concrete under civil defence loads is credited with a higher strength: ft = 1.43 becomes
    // 2.145 below grade 60. The change is local to this combination.
    if (civil == 1) ftj *= fcu >= 60.0 ? 1.4 : 1.5;
    // The rectangular check reads the net reactions from this field, so they must be in place
    // before it is called.
    for (int i = 0; i < n; ++i) m_pileNet[i] = net[static_cast<std::size_t>(i)];
    CapCheckScratch s;
    r.shape = CapShapeCode(def, outline.data(), count);
    if (r.shape == 3) {
      const auto& p = def.pile;
      double e0 = 0, e1 = 0;
      TriangularCapEdges(def, e0, e1);
      const double spacing = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
      const double member = std::min(m_memberSizeX, m_memberSizeY);
      const double diameter = pileDef != nullptr ? pileDef->B : 0.0;
      CheckTriangularCap(def, design ? 1 : 0, gBend, gShear, L.N / 3.0, ftj, e0, e1, member, 0.8 * diameter, spacing,
                         s);
    } else if (design) {
      // Design mode sizes only these shapes here. For the rest the scratch keeps its starting
      // values.
      if (r.shape == 2 || def.ns == -6 || def.ns == 6)
        CheckRectangularCap(def, pileDef != nullptr ? 0.8 * pileDef->B : 0.0, 1, gShear, gBend, ftj, L.N, s);
    } else {
      CheckRectangularCap(def, pileSide, 0, gShear, gBend, ftj, L.N, s);
    }
    // Each of the three checks keeps its own governing combination and full detail. The first
    // basic combination always enters, so the slots are filled even when nothing governs.
    if (firstBasic || s.minColumnPunch < r.minColumnPunch) {
      r.minColumnPunch = s.minColumnPunch;
      r.columnPunchComb = j;
      keep(kCapGovColumnPunch, ftj);
      r.detail[kCapGovColumnPunch] = s;
    }
    if (firstBasic || s.minPilePunch < r.minPilePunch) {
      r.minPilePunch = s.minPilePunch;
      r.pilePunchComb = j;
      keep(kCapGovPilePunch, ftj);
      r.detail[kCapGovPilePunch] = s;
    }
    if (firstBasic || s.minShear < r.minShear) {
      r.minShear = s.minShear;
      r.shearComb = j;
      keep(kCapGovShear, ftj);
      r.detail[kCapGovShear] = s;
    }
    // Steel is the maximum over all basic combinations and need not come from one that governs a
    // check.
    r.AsX = std::max(r.AsX, s.AsX);
    r.AsY = std::max(r.AsY, s.AsY);
    firstBasic = false;
  }
  // Design: the heights found, which only grew from one combination to the next, go back.
  if (design)
    for (int k = 0; k < kCalCapSteps; ++k) g_CalCapDefs[static_cast<std::size_t>(c.kind - 1)].H[k] = def.H[k];
  r.npile = n;
  r.nstep = def.nstep;
  r.pileLength = cap < static_cast<int>(g_CalCapPileLengths.size()) ? g_CalCapPileLengths[static_cast<std::size_t>(cap)] : 0.0;
}

// A round 600 mm pile 20 m long at 25 kN/m³ weighs 0.2827 × 20 × 25 = 141 kN. Length is in metres
// and pile size in mm.
double CapPileOwnWeight(const CalPileDef& pile, double length) {
  const double b = pile.B / 1000.0;
  const double area = pile.means == 1 ? b * b : kPi * b * b / 4.0;
  return area * length * g_CalPara.raft.dBetonVolumeWeight;
}

// Knows only the anti-floating level. To use borehole water, pass the level to the longer
// overload.
double CapPileUpliftWeight(const CalPileDef& pile, double length, double topLevel) {
  return CapPileUpliftWeight(pile, length, topLevel, g_CalPara.raft.IF_WATERK == 1, g_CalPara.raft.HEADWK);
}

double CapPileUpliftWeight(const CalPileDef& pile, double length, double topLevel, bool wet, double waterLevel) {
  // JGJ 94-2008 5.4.5: Gp, buoyant below the water level.
  const double dry = CapPileOwnWeight(pile, length);
  if (!wet || length <= 0.0) return dry;
  // The toe lies at topLevel − length. For a top at −2, 20 m of pile and water at −5, 17 m are
  // submerged. At 10 kN/m³ the 600 mm pile loses 48 kN and keeps 93. The clamp covers water above
  // the top or below the toe.
  const double submerged = std::clamp(waterLevel - (topLevel - length), 0.0, length);  // m
  const double b = pile.B / 1000.0;
  const double area = pile.means == 1 ? b * b : kPi * b * b / 4.0;
  return dry - area * submerged * g_CalPara.raft.dWaterVolumeWeight;
}

// The first pile's kind stands for the whole cap. Callers must expect a null result when there are
// no piles or the kind is out of range.
const CalPileDef* CapPileDefinition(const CalCapDef& def) {
  if (def.npile <= 0) return nullptr;
  const int k = def.pile[0].kind;
  return k > 0 && k <= g_nCalPileDefs ? &g_CalPileDefs[static_cast<std::size_t>(k - 1)] : nullptr;
}

const wchar_t* CapBookName(int mode) { return mode == 1 ? L"建模—单承台计算书.TXT" : L"建模—全部承台计算书.TXT"; }

