// Punching of isolated footings at the member faces and step changes (GB 50007-2011 8.2.8) and
// the one-way shear of the base (8.2.9, the effective widths of appendix U).
#include <algorithm>
#include <cmath>

#include "precalc/CalcModel.h"
#include "precalc/CalcSupport.h"
#include "precalc/FootingCheck.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"

namespace {

using Point = ClassGeometory::Point;

// Has to agree with the kinds treated as stepped in sizing, or a footing would be checked with
// other effective areas than it was sized with.
bool IsSteppedKind(int kind) { return kind == 2 || kind == 3 || kind >= 6; }

// What punching and shear share: cover c, load factor S, ft (kN/m²), base s0 × b0 and height H
// (mm), the enclosure cx × cy, the base area (m²) and its section moduli about y and x (m³).
struct SectionData {
  double c, S, ft, s0, b0, H, cx, cy, A, wy, wx;
  bool beams;
};

// Gathers the data both checks start from. The enclosure is read from r, so shearCx and shearCy
// must be filled in before. Returns false for a base side below 1 mm, which would make the area
// and moduli useless as divisors; the checks then leave r as it is.
bool FootingSectionData(const FootingCheckResult& r, const CalFootingDef& def, SectionData& d) {
  const FoundationMaterialGroup& mat = g_CalPara.material[0];
  d.c = mat.nBHC[0];
  d.S = g_CalPara.jc.Safety;
  d.ft = FootingConcreteFt(mat.nBetonLevel);
  d.s0 = def.s[0];
  d.b0 = def.b[0];
  d.H = 0;
  for (int k = 0; k < def.n && k < 5; ++k) d.H += def.h[k];
  d.cx = r.shearCx;
  d.cy = r.shearCy;
  d.A = d.s0 * d.b0 * 1.0e-6;
  d.wy = d.b0 * d.s0 * d.s0 * 1.0e-9 / 6.0;
  d.wx = d.s0 * d.b0 * d.b0 * 1.0e-9 / 6.0;
  d.beams = def.kind == 8 || def.kind == 9;
  return d.s0 >= 1 && d.b0 >= 1;
}

}  // namespace

// Sums the member loads of combination j and sets the factors that go with them. Returns false,
// with out untouched, for a combination whose kind is not 2, and callers pass over it.
bool FootingBasicLoad(ClassJCCom& com, int j, int nColumns, const int* columns, int nWalls, const int* walls,
                      const Point& centre, double theta, int cornerCount, const Point* corners, bool netLoad,
                      double baseElevation, double grade, FootingCombinationLoad& out) {
  int kind = 0;
  g_PreCalComb.GetPreCalCombKind(j, 2, kind);
  if (kind != 2) return false;
  int civil = 0;
  g_PreCalComb.PreCalCombHasCivilDefence(j, civil);
  // Raises the material strength for civil defence combinations: 1.5, or 1.4 from grade 60 up.
  out.material = civil != 0 ? (grade > 59.999 ? 1.4 : 1.5) : 1.0;
  com.SumMemberLoads(nColumns, columns, nWalls, walls, j, centre, theta, cornerCount, corners, netLoad ? 1 : 0,
                     baseElevation, out.load, 0);
  // Moments and horizontal forces survive only for a single column without walls. This must come
  // after the summation, which fills out.load.
  if (!(nColumns == 1 && nWalls == 0)) out.load.Mx = out.load.My = out.load.Vx = out.load.Vy = 0;
  double bending = 1, shear = 1;
  ClassJCCom::GetSeismicFactors(out.load.isSeismic, bending, shear);
  out.gammaRE = shear;
  return true;
}

// The strength is in kPa, so that multiplied by areas in m² it gives forces in kN.
double FootingConcreteFt(double grade) {
  double Ec = 0, fck = 0, fc = 0, ftk = 0, ft = 0;
  qzReadMesh::GetConcreteStrengthsKPa(grade, Ec, fck, fc, ftk, ft);
  return ft;
}

double FootingShearHeightFactor(double h0) {
  // Falls in a straight line from 1.0 at 800 to 0.9 at 2000, without a jump at either end: h0 =
  // 1400 gives 0.95.
  if (g_CalPara.jc.istander == 5) return h0 < 800 ? 1.0 : h0 > 2000 ? 0.9 : 1.0 - (h0 - 800) / 12000.0;
  return ClassJCCom::GetShearHeightFactor(h0);
}

// Decides which directions need the one-way check. Sizing and checking both ask here, so that they
// judge the same directions.
void FootingShearDirections(const CalFootingDef& def, double s0, double b0, double h0, double cx, double cy, int nWalls,
                            bool& checkX, bool& checkY) {
  // A square base is left out unless nSquareCut is 1 or walls stand on it.
  const bool cut = std::fabs(b0 - s0) > 0.001 || g_CalPara.dj.nSquareCut == 1;
  // Without walls a direction counts only if its overhang is no more than h0. A base of 2400 with
  // cx = 600 and h0 = 650 has a limit of 1900 and is left out; with h0 = 950 the limit is 2500 and
  // it is checked.
  checkX = nWalls > 0 || (s0 < 2 * h0 + cx + 0.001 && cut);
  checkY = nWalls > 0 || (b0 < 2 * h0 + cy + 0.001 && cut);
  // A beam footing keeps one direction at most, the one its punching check leaves out.
  if (def.kind == 8 || def.kind == 9) {
    checkX = checkX && def.lBeamBearing == 0;
    checkY = checkY && def.lBeamBearing == 1;
  }
}

// Gives the largest corner pressure, with both moments adding to N / A.
double FootingShearPressure(double N, double Mx, double My, double s0, double b0) {
  const double A = s0 * b0 * 1.0e-6, wy = b0 * s0 * s0 * 1.0e-9 / 6.0, wx = s0 * b0 * b0 * 1.0e-9 / 6.0;
  const double mx = std::fabs(Mx), my = std::fabs(My);
  double pn = N / A + my / wy + mx / wx;
  // A negative smallest corner means part of the base lifts off, where the linear formula no
  // longer holds. With N / A = 100 and moment parts of 70 and 50 that corner is at -20, so the
  // pressure is found by the partial contact calculation.
  if (N / A - my / wy - mx / wx < 0) {
    double pavg = 0, pmin = 0, zero = 0;
    CallCalcuDujiPress(static_cast<int>(s0), static_cast<int>(b0), N, mx, my, &pn, &pavg, &pmin, &zero);
    if (pn < 0) pn = 0;
  }
  return pn;
}

// Area, in mm², of the base outside the punching cone on the far side of the member. For L = B =
// 3000, d = e = 600, h0 = 550 and no offsets: xf = 1800, xc = 2350, the cone is 1700 wide and the
// area is (1700 + 3000) / 2 * 650 = 1 527 500.
double ClsCal_DJ_JXW_GuiFan::PunchingLoadArea(double L, double B, double h0, double d, double e, double f, double g) {
  const double xf = L / 2 + f + d / 2;  // member face from the near edge
  const double ym = B / 2 + g;          // member centre across
  // The -1 stays negative after the caller's scaling to m², and that sign ends the height search.
  if (xf + h0 - L > 0.001) return -1;   // the cone leaves the base
  const double xc = std::min(L, xf + h0), yt = std::min(B, ym + e / 2 + h0), yb = std::max(0.0, ym - e / 2 - h0);
  // Where the 45° line from the member's corner meets the side edge, limited to the far edge of
  // the base.
  const double x45 = std::min(L, xf + ym - e / 2);
  const Point poly[6] = {Point(xc, yt, 0), Point(xc, yb, 0), Point(x45, 0, 0),
                         Point(L, 0, 0),   Point(L, B, 0),   Point(x45, B, 0)};
  return std::fabs(ClassGeometory::TrapezoidSum(6, poly));
}

// Compares load and resistance of punching on one side. With designMode 0 it does this once for H.
// Otherwise it ignores H as a start, tries heights from 200 up in steps of 10 and returns in Hout
// the first that passes, or the one at which the cone leaves the base.
void ClsCal_DJ_JXW_GuiFan::PunchingOneSide(int seismic, int designMode, double L, double B, double H, double d,
                                           double e, double f, double g, double pmax, double pmin, double ftEff,
                                           double cover, double S, int& ab, double& p0, double& Fl, double& Fa,
                                           double& Hout, double& factor) {
  Hout = H;
  if (S <= 0) {  // punching switched off
    Fl = 1;
    Fa = 0;
    factor = 50;
    p0 = 0;
    ab = 0;
    return;
  }
  double bending = 1, gammaRE = 1;
  ClassJCCom::GetSeismicFactors(seismic, bending, gammaRE);
  double h = designMode != 0 ? 200.0 : H;
  for (;;) {
    const double h0 = h - (cover + 10);
    // The cone spreads by h0 on both sides but stops at the base edges: e = 600 and h0 = 550 give
    // 1700 on B = 3000, but only 1500 on B = 1500.
    ab = static_cast<int>(e + std::min(h0, B / 2 - g - e / 2) + std::min(h0, B / 2 + g - e / 2));
    const double Al = PunchingLoadArea(L, B, h0, d, e, f, g) * 1.0e-6;
    // Pressure at the foot of the cone, on the line from pmin to pmax: 80 to 120 over L = 3000,
    // taken at 2350, gives about 111.3. Tension counts as 0.
    p0 = L < 0.001 ? 0.0 : pmin + (pmax - pmin) * (L / 2 + f + d / 2 + h0) / L;
    if (p0 < 0.001) p0 = 0;
    Fl = p0 * Al;
    // GB 50007-2011 8.2.8-1: Fl ≤ 0.7 βhp ft am h0, am = (at + ab)/2.
    Fa = 0.7 * ClassJCCom::GetPunchHeightFactor(h) * ftEff * (e + ab) / 2.0 * h0 * 1.0e-6 / gammaRE;
    factor = Fl > 0.001 ? std::min(50.0, Fa / (Fl * S)) : 50.0;
    Hout = h;
    // The last condition is needed for the search to end: the growing cone leaves the base at some
    // height, and from there no load is left to carry.
    if (designMode == 0 || Fa > Fl * S || Al < 0) return;
    h += 10;
  }
}

void ClsCal_DJ_JXW_GuiFan::RecordPunchingRow(FootingCheckResult& r, int rowCount, int row, int side, int at, int ab,
                                             double h0, double factor, int comb, double p0, double Fl, double Fa) {
  r.punchRows = rowCount;
  if (row < 0 || row >= 5 || side < 0 || side >= 4) return;
  FootingPunchRow& p = r.punch[side][row];
  if (p.factor < 0.001 || factor < p.factor) {
    // The row holds the combination's nRow, while punchComb further down holds its index.
    p.comb = g_PreCalLoadComb.rows[comb].nRow;
    p.at = at;
    p.ab = ab;
    r.punchH0[row] = static_cast<float>(h0);
    p.p0 = static_cast<float>(p0);
    p.Fl = static_cast<float>(Fl);
    p.Fa = static_cast<float>(Fa);
    p.factor = static_cast<float>(factor);
    r.betaHp = static_cast<float>(ClassJCCom::GetPunchHeightFactor(h0));
  }
  if (r.minPunchFactor < 0.001 || factor < r.minPunchFactor) {
    r.minPunchFactor = static_cast<float>(factor);
    r.punchComb = comb;
  }
}

// Fills the punching rows of r: row 0 is the member face, the rows after it the step changes.
// Sides 0 and 1 lie along s, 2 and 3 along b.
void ClsCal_DJ_JXW_GuiFan::CheckFootingPunching(FootingCheckResult& r, const CalFootingDef& def, int nColumns,
                                                const int* columns, int nWalls, const int* walls, const Point& centre,
                                                double theta, int cornerCount, const Point* corners) {
  const FoundationMaterialGroup& mat = g_CalPara.material[0];
  SectionData d;
  if (!FootingSectionData(r, def, d)) return;
  // The names bind by position, so this list must keep the field order of SectionData; the doubles
  // could otherwise swap unnoticed.
  const auto [c, S, ft, s0, b0, H, cx, cy, A, wy, wx, beams] = d;
  // An upper step of 10 or less is not treated as a step change.
  const bool steps = IsSteppedKind(def.kind) && def.n > 1 && def.h[1] > 10;
  const int rowCount = steps ? def.n : 1;
  for (int j = 0; j < m_nCombs; ++j) {
    FootingCombinationLoad pl;
    if (!FootingBasicLoad(m_com, j, nColumns, columns, nWalls, walls, centre, theta, cornerCount, corners,
                          m_countNetLoad, r.baseElevation, mat.nBetonLevel, pl))
      continue;
    const double N = pl.load.N, ftEff = ft * pl.material;
    const double pX[2] = {N / A + std::fabs(pl.load.My) / wy, N / A - std::fabs(pl.load.My) / wy};
    const double pY[2] = {N / A + std::fabs(pl.load.Mx) / wx, N / A - std::fabs(pl.load.Mx) / wx};
    // One direction: its two sides, + (far edge the larger pressure) and - (mirrored).
    auto direction = [&, c = c, S = S](int firstSide, int row, double Hrow, double L, double B, double d, double e, double f,
                         double g, const double p[2], int at) {
      for (int k = 0; k < 2; ++k) {
        const double pmax = k == 0 ? p[0] : p[1], pmin = k == 0 ? p[1] : p[0];
        const double ff = k == 0 ? f : -f, gg = k == 0 ? g : -g;
        int ab = 0;
        double p0 = 0, Fl = 0, Fa = 0, Hout = 0, factor = 50;
        PunchingOneSide(pl.load.isSeismic, 0, L, B, Hrow, d, e, ff, gg, pmax, pmin, ftEff, c, S, ab, p0, Fl, Fa, Hout,
                        factor);
        RecordPunchingRow(r, rowCount, row, firstSide + k, at, ab, Hrow - (c + 10), factor, j, p0, Fl, Fa);
      }
    };
    // Member face, row 0.
    if (!(beams && def.lBeamBearing == 0)) {
      // A beam counts as running across the whole base. For other members a width below 1 is
      // replaced by the length.
      const double e = beams ? b0 : (cy < 1 ? cx : cy);
      direction(0, 0, H, s0, b0, cx, e, def.ecx, def.ecy, pX, static_cast<int>(e));
    }
    if (!(beams && def.lBeamBearing == 1)) {
      const double e = beams ? s0 : cx;
      direction(2, 0, H, b0, s0, cy < 1 ? cx : cy, e, def.ecy, def.ecx, pY, static_cast<int>(e));
    }
    // Step changes from the top step down.
    if (!steps) continue;
    for (int s = def.n - 1; s >= 1; --s) {
      // With n = 3, step 2 goes to row 1 and step 1 to row 2.
      const int row = def.n - s;
      double Hs = 0;
      for (int k = 0; k < s; ++k) Hs += def.h[k];
      // The same scaling of the offsets as in sizing; with another one a footing just sized could
      // fail here.
      const int fx = (s + 1) * def.ecx / def.n, fy = (s + 1) * def.ecy / def.n;
      direction(0, row, Hs, s0, b0, def.s[s], def.b[s], fx, fy, pX, def.b[s]);
      direction(2, row, Hs, b0, s0, def.b[s], def.s[s], fy, fx, pY, def.s[s]);
    }
  }
}

// Checks one-way shear for the finished height and keeps the details of the worst combination in
// r. Height, depth factor and directions do not vary with the load, so they are settled before the
// loop.
void ClsCal_DJ_JXW_GuiFan::CheckFootingShear(FootingCheckResult& r, const CalFootingDef& def, int nColumns,
                                             const int* columns, int nWalls, const int* walls, const Point& centre,
                                             double theta, int cornerCount, const Point* corners) {
  const FoundationMaterialGroup& mat = g_CalPara.material[0];
  SectionData d;
  if (!FootingSectionData(r, def, d)) return;
  const auto [c, S, ft, s0, b0, H, cx, cy, A, wy, wx, beams] = d;
  const double h0 = H - (c + 10), hBottom = def.h[0] - c - 10;
  const double betaHs = FootingShearHeightFactor(h0);
  bool checkX = false, checkY = false;
  FootingShearDirections(def, s0, b0, h0, cx, cy, nWalls, checkX, checkY);
  for (int j = 0; j < m_nCombs; ++j) {
    FootingCombinationLoad pl;
    if (!FootingBasicLoad(m_com, j, nColumns, columns, nWalls, walls, centre, theta, cornerCount, corners,
                          m_countNetLoad, r.baseElevation, mat.nBetonLevel, pl))
      continue;
    const double N = pl.load.N, pn = FootingShearPressure(N, pl.load.Mx, pl.load.My, s0, b0);
    const double V = g_CalPara.dj.fJQXS * betaHs * ft * pl.material;
    FootingShearSection sec[4] = {};
    double factors[4] = {50, 50, 50, 50};
    // S comes from a structured binding, which a lambda cannot capture by name before C++20, hence
    // the copy.
    auto evaluate = [&, S = S](int k, double loadArea, double effArea) {
      sec[k].loadArea = static_cast<float>(loadArea);
      sec[k].effArea = static_cast<float>(effArea);
      const double Vs = loadArea * pn * S, capacity = V * effArea / pl.gammaRE;
      sec[k].Vs = static_cast<float>(Vs);
      sec[k].capacity = static_cast<float>(capacity);
      factors[k] = Vs < 0.001 ? 50.0 : std::min(50.0, capacity / Vs);
    };
    const double loadX = (s0 - cx) / 2 * b0 * 1.0e-6, loadY = (b0 - cy) / 2 * s0 * 1.0e-6;
    int sectionCount = 1;
    if (IsSteppedKind(def.kind)) {
      double effX = b0 * hBottom, effY = s0 * hBottom;
      if (def.n > 1) {
        const double h1 = def.h[1];
        effX = (def.b[1] * h1 + b0 * hBottom) / (h1 + hBottom) * h0;
        effY = (def.s[1] * h1 + s0 * hBottom) / (h1 + hBottom) * h0;
      }
      evaluate(0, loadX, effX * 1.0e-6);
      evaluate(1, loadY, effY * 1.0e-6);
      if (def.n >= 2 && def.h[1] >= 11) {
        evaluate(2, b0 * std::floor((s0 - def.s[1]) / 2) * 1.0e-6, hBottom * b0 * 1.0e-6);
        evaluate(3, s0 * std::floor((b0 - def.b[1]) / 2) * 1.0e-6, hBottom * s0 * 1.0e-6);
        // The step section takes over the factor of the face section if that is lower. Because the
        // search for the governing section stops at its first match, a governing face is still
        // reported as 0 or 1 and not as 2 or 3.
        factors[2] = std::min(factors[2], factors[0]);
        factors[3] = std::min(factors[3], factors[1]);
        sectionCount = 2;
      }
    } else {
      const double k = def.h[1] / 2.0 / (def.h[1] + hBottom);
      evaluate(0, loadX, (1 - (1 - def.b[1] / b0) * k) * b0 * h0 * 1.0e-6);
      evaluate(1, loadY, (1 - (1 - def.s[1] / s0) * k) * s0 * h0 * 1.0e-6);
    }
    // Sections that were not evaluated stand at 50 and cannot lower the minimum. With no direction
    // checked P remains 50.
    double P = 50;
    if (checkX) P = std::min({P, factors[0], factors[2]});
    if (checkY) P = std::min({P, factors[1], factors[3]});
    int governing = 4;
    for (int k = 0; k < 4 && governing == 4; ++k)
      if (std::fabs(factors[k] - P) < 0.001) governing = k;
    // The values are replaced together, so that all the stored shear data belong to one
    // combination.
    if (r.shearFactor < 0.001 || P < r.shearFactor) {
      r.shearFactor = static_cast<float>(P);
      r.shearComb = j;
      r.shearN = static_cast<float>(N);
      r.shearS0 = static_cast<float>(s0);
      r.shearB0 = static_cast<float>(b0);
      r.shearH0 = static_cast<float>(h0);
      r.pn = static_cast<float>(pn);
      r.betaHs = static_cast<float>(betaHs);
      r.ft = static_cast<float>(ft);
      r.gammaRE = static_cast<float>(pl.gammaRE);
      for (int k = 0; k < 4; ++k) r.sections[k] = sec[k];
      r.sectionCount = sectionCount;
      r.governingSection = governing;
      r.checkX = checkX ? 1 : 0;
      r.checkY = checkY ? 1 : 0;
    }
  }
}
