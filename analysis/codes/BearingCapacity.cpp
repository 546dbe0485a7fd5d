/*
 * Computes soil bearing capacities from a corrected base value, from shear-strength indices or
 * from reduced indices with shape factors, and checks base pressures against a given capacity.
 * Capacities go out through the first pointer, which must be valid, while the fa functions return
 * the width term they used. No state is kept between calls.
 */
#include "codes/BearingCapacity.h"

#include <algorithm>
#include <cmath>

int CheckBearing_GB50007(double p, double pmax, double R, double gamma0) {
  // Within 1e-6 of 1 the pressures stay untouched, so a case exactly at the limit is not tipped
  // over by rounding.
  if (std::fabs(gamma0 - 1.0) > 1e-6) {
    p *= gamma0;
    pmax *= gamma0;
  }
  // Equality passes on both limits: with R = 200 kPa, p may reach 200 and pmax 240. A NaN pressure
  // fails the comparison and gives 0.
  return p <= R && pmax <= kBearingMaxFactor * R ? 1 : 0;
}

namespace {

constexpr double kBearingPi = 3.14159265358979323846;

// Linear between rows (x, y); the segment is the first whose upper row + 0.001 exceeds x.
double InterpBearingRows(const double* x, const double* y, int n, double v) {
  // At φ = 25 the segment 24 to 26 gives Mb = 0.80 + 0.5·0.30 = 0.95. A value below the first row
  // is extrapolated along the first segment, so callers handle that range themselves.
  for (int i = 0; i + 1 < n; ++i)
    if (v < x[i + 1] + 0.001) return y[i] + (v - x[i]) / (x[i + 1] - x[i]) * (y[i + 1] - y[i]);
  return y[n - 1];
}

}  // namespace

double CalcuFa_GB50007(double* fa, double fak, double gamma, double gammaM, double etaB, double etaD, double b,
                       double d) {
  // Width 8 m counts as 6 and gives 3 m; any width up to 3 m gives 0, so a narrow base never
  // lowers fak.
  const double bw = std::max(std::min(b, 6.0) - 3.0, 0.0);
  const double dd = std::max(d - 0.5, 0.0);
  *fa = fak + etaB * gamma * bw + etaD * gammaM * dd;
  return bw;
}

double CalcuFa_D15(double* fa, double fak, double gamma, double gammaM, double etaB, double etaD, double b, double d) {
  const double bw = std::max(std::min(b, 6.0) - 3.0, 0.0);
  // The first 1.5 m of depth add nothing: d = 2 m gives 0.5 m here against 1.5 m in
  // CalcuFa_GB50007.
  const double dd = std::max(d - 1.5, 0.0);
  *fa = fak + etaB * gamma * bw + etaD * gammaM * dd;
  return bw;
}

double CalcuFaByShearIndex_GB50007(double* fa, double ck, double phiK, double gamma, double gammaM, double b, double d,
                                   int sand) {
  // GB 50007-2011 Table 5.2.5: Mb of φk ≥ 22° as printed.
  static const double kPhi[10] = {22, 24, 26, 28, 30, 32, 34, 36, 38, 40};
  static const double kMb[10] = {0.61, 0.80, 1.10, 1.40, 1.90, 2.60, 3.40, 4.20, 5.00, 5.80};
  const double phi = phiK * 0.017453292519943295;
  // These are the values for zero friction, kept when cot φ below would grow without bound.
  double mb = 0.0, md = 1.0, mc = 3.14;
  if (phi >= 0.001) {
    const double cot = 1.0 / std::tan(phi);
    const double D = cot + phi - kBearingPi / 2;
    md = (cot + phi + kBearingPi / 2) / D;
    mc = kBearingPi * cot / D;
    // At 22° the formula gives 0.7854/1.288 = 0.61, the first table row, so the two branches meet
    // without a jump.
    mb = phiK < 22.001 ? (kBearingPi / 4) / D : InterpBearingRows(kPhi, kMb, 10, phiK);
  }
  double bw = std::min(b, 6.0);
  // The sand minimum applies after the 6 m cap; other soils keep their real width even below 3 m.
  if (sand) bw = std::max(bw, 3.0);
  *fa = mb * gamma * bw + md * gammaM * d + mc * ck;
  return bw;
}

void CalcuUltimateBearing_Hansen(double* fu, double ck, double phiK, double gamma, double gamma0, double B, double L,
                                 double d, int strip) {
  // Bearing factors by the design friction angle, rows 0 to 25 degrees.
  static const double kNg[26] = {0,    0.01, 0.01, 0.02, 0.05, 0.07, 0.11, 0.16, 0.22, 0.30, 0.39, 0.50, 0.63,
                                 0.78, 0.97, 1.18, 1.43, 1.73, 2.08, 2.48, 2.95, 3.50, 4.13, 4.88, 5.74, 6.76};
  static const double kNq[26] = {2.00, 2.00, 2.00, 2.00, 2.00, 2.00, 2.00, 2.00, 2.00, 2.00, 2.00, 2.07, 2.09,
                                 2.12, 2.15, 2.18, 2.22, 2.26, 2.30, 2.35, 2.40, 2.46, 2.52, 2.58, 2.65, 2.72};
  static const double kNc[26] = {5.14,  5.38,  5.63,  5.90,  6.19,  6.49,  6.81,  7.16,  7.53,
                                 7.92,  8.35,  8.80,  9.28,  9.81,  10.37, 10.98, 11.63, 12.34,
                                 13.10, 13.93, 14.83, 15.82, 16.88, 18.05, 19.32, 20.72};
  // Adjustment factor of the γ and c terms.
  static const double kPsiPhi[7] = {16, 18, 20, 22, 23, 24, 25};
  static const double kPsi[7] = {0.90, 1.03, 1.17, 1.30, 1.37, 1.44, 1.50};

  const double cd = 0.8 * ck / 2.7;
  const double phiD = 0.8 * phiK / 1.2;
  // The constant below 16° also keeps the interpolation from running past its first row.
  const double psi = phiD < 16.001 ? 0.90 : InterpBearingRows(kPsiPhi, kPsi, 7, phiD);

  double zc = 1.0, zg = 1.0, zq = 1.0;
  // A strip never divides by L; any other shape needs a nonzero L.
  if (strip != 1) {
    zc = 1.0 + 0.2 * B / L;
    zg = 1.0 - 0.4 * B / L;
    zq = 1.0 + std::sin(phiD * kBearingPi / 180.0) * B / L;
  }

  // The last row stands when no segment below matches, that is from about 25° upwards.
  double ng = kNg[25], nq = kNq[25], nc = kNc[25];
  if (phiD < 0.001) {
    ng = kNg[0];
    nq = kNq[0];
    nc = kNc[0];
  } else {
    for (int k = 0; k < 25; ++k)
      if (phiD < k + 1.001) {
        // For φk = 30.75° the reduced angle is 20.5°, so k = 20, t = 0.5 and Nq = 2.40 + 0.5·0.06
        // = 2.43.
        const double t = phiD - k;
        ng = kNg[k] + t * (kNg[k + 1] - kNg[k]);
        nq = kNq[k] + t * (kNq[k + 1] - kNq[k]);
        nc = kNc[k] + t * (kNc[k + 1] - kNc[k]);
        break;
      }
  }
  *fu = psi * (0.5 * ng * zg * gamma * B + nc * zc * cd) + nq * zq * gamma0 * d;
}
