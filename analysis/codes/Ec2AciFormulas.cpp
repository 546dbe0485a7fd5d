/*
 * Evaluates closed-form concrete resistances and minimum steel ratios under EC2 and ACI 318. Each
 * function depends on its arguments alone and converts N to kN with the factor 0.001. The link
 * resistance and the strut angle both start from the same crushing ratio, so they must keep using
 * one helper and the same cot θ rule to describe the same truss.
 */
#include "codes/Ec2AciFormulas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPiEc2Aci = 3.14159265358979323846;

// fywd of EC2 links: 350, 435 and 520 for the usual grades, else fyk/1.15 in single precision.
double LinkStrength(double fyk) {
  // The named grades use rounded strengths: fyk = 500 gives 435, where the division would give
  // 434.8.
  if (std::fabs(fyk - 400) < 1e-6) return 350;
  if (std::fabs(fyk - 500) < 1e-6) return 435;
  if (std::fabs(fyk - 600) < 1e-6) return 520;
  return static_cast<float>(fyk / 1.15);
}

// m = fywd·Asw / (ν1·fcd·bw·s) of EC2 6.2.3 (3): the links' share of the crushing capacity.
double LinkRatio(double bw, double fck, double fyk, double Asw, double s, double alphaCC, double& nu1, double& fcd,
                 double& fywd) {
  fcd = fck * alphaCC / 1.5;
  fywd = LinkStrength(fyk);
  nu1 = 0.6 * (1 - fck / 250);
  // Callers ensure that bw, s, fck and alphaCC are positive before this division. Equating the
  // link force with the strut capacity gives sin²θ = m, from which both callers take cot θ = √((1
  // − m)/m).
  return fywd * std::max(Asw, 0.0) / (nu1 * fcd * bw * s);
}

}  // namespace

void CalcuVRdc_EC2(double d, double av, double fck, double rhoL, double* vRdc, double* vMin) {
  double v = 0.0, vm = 0.0;
  if (d > 0 && fck > 0) {
    // The size factor falls with depth: d = 200 mm gives the limit 2, d = 800 mm gives 1.5.
    const double k = std::min(1 + std::sqrt(200 / d), 2.0);
    // EN 1992-1-1 6.2.2(6), 6.4.4(2): loads within 2d of the support enhance, av ≥ 0.5d; beyond 2d no change.
    const double enhance = std::max(2 * d / std::max(av, 0.5 * d), 1.0);
    // A negative steel ratio counts as 0, which leaves only vMin. At av = d the enhancement is 2,
    // and it cannot exceed 4 because av is held to 0.5d.
    v = 0.12 * k * std::cbrt(100 * std::max(rhoL, 0.0) * fck) * enhance;
    vm = 0.035 * std::pow(k, 1.5) * std::sqrt(fck) * enhance;
  }
  if (vRdc) *vRdc = v;
  if (vMin) *vMin = vm;
}

double CalcuFRdu_EC2(double Ac0, double Ac1, double fcd) {
  if (Ac0 <= 0) return 0.0;
  // The cap of 3 takes effect once Ac1 reaches nine times Ac0.
  return Ac0 * fcd * std::min(std::sqrt(std::max(Ac1, 0.0) / Ac0), 3.0) * 0.001;
}

void CalcuPunchK_EC2(double c1, double c2, double* k) {
  // EC2 Table 6.1.
  static const double kRatio[4] = {0.5, 1.0, 2.0, 3.0};
  static const double kK[4] = {0.45, 0.60, 0.70, 0.80};
  double v = 0.6;
  // This test comes first, so a column with both sizes zero gets 0.80.
  if (c2 <= 0) v = 0.80;
  else if (c1 <= 0) v = 0.45;
  else {
    const double r = c1 / c2;
    // Ratios outside the table take its end values. Between rows, c1/c2 = 1.5 gives 0.60 +
    // 0.5·0.10 = 0.65.
    if (r <= 0.5) v = 0.45;
    else if (r >= 3.0) v = 0.80;
    else
      for (int i = 0; i < 3; ++i)
        if (kRatio[i] - 1e-6 < r && r < kRatio[i + 1] + 1e-6) {
          v = kK[i] + (r - kRatio[i]) / (kRatio[i + 1] - kRatio[i]) * (kK[i + 1] - kK[i]);
          break;
        }
  }
  if (k) *k = v;
}

void CalcuVRds_EC2(double bw, double d, double fck, double fyk, double Asw, double s, double* VRds, double* VRdMax,
                   double alphaCC) {
  double vs = 0.0, vmax = 0.0;
  if (bw > 0 && d > 0 && s > 0 && fck > 0 && alphaCC > 0) {
    double nu1 = 0, fcd = 0, fywd = 0;
    const double m = LinkRatio(bw, fck, fyk, Asw, s, alphaCC, nu1, fcd, fywd);
    const double z = 0.9 * d;
    // The 0.5 is 1/(cot θ + tan θ) at θ = 45°.
    vmax = 0.5 * nu1 * fcd * bw * z * 0.001;
    if (m >= 1) {
      vs = vmax;  // links beyond the crushing capacity: θ = 45°
    } else {
      // With m = 0.2, cot θ = √(0.8/0.2) = 2; below m of about 0.138 the cap of 2.5 governs.
      // Without links the cap is used directly, which avoids dividing by zero.
      const double cot = m > 0 ? std::min(std::sqrt((1 - m) / m), 2.5) : 2.5;
      vs = std::min(fywd * std::max(Asw, 0.0) * z * cot / s * 0.001, vmax);
    }
  }
  if (VRds) *VRds = vs;
  if (VRdMax) *VRdMax = vmax;
}

double CalcuStrutAngle_EC2(double bw, double, double fck, double fyk, double Asw, double s, double alphaCC) {
  // Invalid sizes and m ≥ 1 keep this value and return 45°; the cap of 2.5 corresponds to 21.8°.
  double cot = 1.0;
  if (bw > 0 && s > 0 && fck > 0 && alphaCC > 0) {
    double nu1 = 0, fcd = 0, fywd = 0;
    const double m = LinkRatio(bw, fck, fyk, Asw, s, alphaCC, nu1, fcd, fywd);
    if (m < 1) cot = m > 0 ? std::min(std::sqrt((1 - m) / m), 2.5) : 2.5;
  }
  return std::atan(1 / cot) * 180 / kPiEc2Aci;
}

double CalcuVc_ACI318(double fc, double beta, double alphaS, double d, double bo, double multiplier) {
  if (fc <= 0 || beta <= 0 || d <= 0 || bo <= 0) return 0.0;
  const double root = multiplier * std::sqrt(fc);
  // The second term governs over the first once beta exceeds about 2.1, the third once alphaS·d/bo
  // falls below about 1.98.
  return std::min({0.33 * root, 0.17 * (1 + 2 / beta) * root, 0.083 * (2 + alphaS * d / bo) * root});
}

double CalcuBearing_ACI318(double A1, double A1Root, double A2, double fc, double, double phi) {
  if (A1 <= 0 || A1Root <= 0) return 0.0;
  // The confinement factor stops growing when A2 reaches 4·A1Root.
  return phi * 0.85 * fc * A1 * std::min(std::sqrt(std::max(A2, 0.0) / A1Root), 2.0) * 0.001;
}

double MinRatio_EC2(double fck, double fyk) {
  if (fyk <= 0) return 0.0013;
  // For fck = 30 and fyk = 500, fctm is 2.90 and the ratio 0.0015, just above the floor.
  return std::max(0.26 * 0.30 * std::pow(std::max(fck, 0.0), 2.0 / 3.0) / fyk, 0.0013);
}

double RectSteel_ACI318(double M, double fc, double fy, double b, double d) {
  if (fc <= 0 || fy <= 0 || b <= 0 || d <= 0) return 999999;
  // The constant 0.3825 is 0.9·0.85/2. M = 100, fc = 30, fy = 420, b = 1000 and d = 500 give about
  // 534 mm². A negative D means no real compression depth exists, hence the marker 999999, which
  // is not an area.
  const double D = d * d - M * 1e6 / (0.3825 * fc * b);
  return D < 0 ? 999999 : (d - std::sqrt(D)) * 0.85 * fc * b / fy;
}

// The floor of 0.0014 is reached at fy = 540; fy = 420 gives 0.0018.
double SlabMinRatio_ACI318(double fy) { return fy < 420 ? 0.002 : std::max(0.0014, 0.0018 * 420 / fy); }

double CalcuCapVc_ACI318(double bw, double d, double fc, double a, double Mu, double Vu) {
  if (bw <= 0 || d <= 0 || a <= 0 || fc <= 0) return 0.0;
  const double x = 3.5 - 2.5 * Mu * 1000 / (Vu * d);
  double c = 0.17;
  // The negated test also admits the NaN of Mu = Vu = 0, which the next line resets. With d =
  // 1000, a = 500, Mu = 500 and Vu = 1000, x = 2.25 and c = 4.5·0.174 = 0.783.
  if (!(x * (d / a) < 1)) c = x * (d / a) * (0.158 + 0.008 * Vu * d / (Mu * 1000));
  if (!(c == c)) c = 0.17;  // no moment and no shear
  c = std::min(c, 0.83);
  return 0.75 * c * std::sqrt(fc) * bw * d * 0.001;
}
