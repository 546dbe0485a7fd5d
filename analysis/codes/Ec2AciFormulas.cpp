#include "codes/Ec2AciFormulas.h"

#include <algorithm>
#include <cmath>

#include "geometry/geLine2d.h"
#include "model/CPunchMember.h"

namespace {

constexpr double kPiEc2Aci = 3.14159265358979323846;

// fywd of EC2 links: 350, 435 and 520 for the usual grades, else fyk/1.15 in single precision.
double LinkStrength(double fyk) {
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
  return fywd * std::max(Asw, 0.0) / (nu1 * fcd * bw * s);
}

}  // namespace

void CalcuVRdc_EC2(double d, double av, double fck, double rhoL, double* vRdc, double* vMin) {
  double v = 0.0, vm = 0.0;
  if (d > 0 && fck > 0) {
    const double k = std::min(1 + std::sqrt(200 / d), 2.0);
    // EN 1992-1-1 6.2.2(6), 6.4.4(2): loads within 2d of the support enhance, av ≥ 0.5d; beyond 2d no change.
    const double enhance = std::max(2 * d / std::max(av, 0.5 * d), 1.0);
    v = 0.12 * k * std::cbrt(100 * std::max(rhoL, 0.0) * fck) * enhance;
    vm = 0.035 * std::pow(k, 1.5) * std::sqrt(fck) * enhance;
  }
  if (vRdc) *vRdc = v;
  if (vMin) *vMin = vm;
}

double CalcuFRdu_EC2(double Ac0, double Ac1, double fcd) {
  if (Ac0 <= 0) return 0.0;
  return Ac0 * fcd * std::min(std::sqrt(std::max(Ac1, 0.0) / Ac0), 3.0) * 0.001;
}

void CalcuPunchK_EC2(double c1, double c2, double* k) {
  // EC2 Table 6.1.
  static const double kRatio[4] = {0.5, 1.0, 2.0, 3.0};
  static const double kK[4] = {0.45, 0.60, 0.70, 0.80};
  double v = 0.6;
  if (c2 <= 0) v = 0.80;
  else if (c1 <= 0) v = 0.45;
  else {
    const double r = c1 / c2;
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
    vmax = 0.5 * nu1 * fcd * bw * z * 0.001;
    if (m >= 1) {
      vs = vmax;  // links beyond the crushing capacity: θ = 45°
    } else {
      const double cot = m > 0 ? std::min(std::sqrt((1 - m) / m), 2.5) : 2.5;
      vs = std::min(fywd * std::max(Asw, 0.0) * z * cot / s * 0.001, vmax);
    }
  }
  if (VRds) *VRds = vs;
  if (VRdMax) *VRdMax = vmax;
}

double CalcuStrutAngle_EC2(double bw, double, double fck, double fyk, double Asw, double s, double alphaCC) {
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
  return std::min({0.33 * root, 0.17 * (1 + 2 / beta) * root, 0.083 * (2 + alphaS * d / bo) * root});
}

double CalcuBearing_ACI318(double A1, double A1Root, double A2, double fc, double, double phi) {
  if (A1 <= 0 || A1Root <= 0) return 0.0;
  return phi * 0.85 * fc * A1 * std::min(std::sqrt(std::max(A2, 0.0) / A1Root), 2.0) * 0.001;
}

double SlabMinRatio_ACI318(double fy) { return fy < 420 ? 0.002 : std::max(0.0014, 0.0018 * 420 / fy); }

double CalcuCapVc_ACI318(double bw, double d, double fc, double a, double Mu, double Vu) {
  if (bw <= 0 || d <= 0 || a <= 0 || fc <= 0) return 0.0;
  const double x = 3.5 - 2.5 * Mu * 1000 / (Vu * d);
  double c = 0.17;
  if (!(x * (d / a) < 1)) c = x * (d / a) * (0.158 + 0.008 * Vu * d / (Mu * 1000));
  if (!(c == c)) c = 0.17;  // no moment and no shear
  c = std::min(c, 0.83);
  return 0.75 * c * std::sqrt(fc) * bw * d * 0.001;
}

// ---- punching under EC2 with the workspace of the punching check ----

namespace {

// k1 = k(e2/e1), k2 = k(e1/e2) of EC2 Table 6.1 from the body extents; 0.6 without an outline.
void PunchKFactors(const CPunchWorkspace& ws, double& k1, double& k2) {
  double e1 = 0, e2 = 0;
  GetPunchBodyExtents(ws, &e1, &e2);
  k1 = k2 = 0.6;
  if (e1 > 0 && e2 > 0) {
    CalcuPunchK_EC2(e2, e1, &k1);
    CalcuPunchK_EC2(e1, e2, &k2);
  }
}

// k·|M|·1e6 / (d·W1), MPa; 0 for no moment.
double MomentStress(double k, double M, double d, double W) {
  return M == 0 ? 0.0 : k * std::fabs(M) * 1e6 / (d * W);
}

}  // namespace

void GetPunchBodyExtents(const CPunchWorkspace& ws, double* along, double* across) {
  double a0 = 1e10, a1 = -1e10, c0 = 1e10, c1 = -1e10;
  const double ca = std::cos(ws.dSectAngle), sa = std::sin(ws.dSectAngle);
  const double x0 = ws.ptSectCentroid.x, y0 = ws.ptSectCentroid.y;
  const int n = ws.pHullX && ws.pHullY ? ws.nHullCount : 0;
  for (int i = 1; i <= n; ++i) {
    const double dx = ws.pHullX[i] - x0, dy = ws.pHullY[i] - y0;
    const double a = dx * ca + dy * sa, c = dy * ca - dx * sa;
    a0 = std::min(a0, a);
    a1 = std::max(a1, a);
    c0 = std::min(c0, c);
    c1 = std::max(c1, c);
  }
  if (along) *along = n > 0 ? a1 - a0 : 0.0;
  if (across) *across = n > 0 ? c1 - c0 : 0.0;
}

int CalcuPunchBeta_EC2(int posType, const PunchSectRec& rec, const CPunchWorkspace& ws, double* beta, double VEd) {
  double k1 = 0.6, k2 = 0.6;
  PunchKFactors(ws, k1, k2);
  const double d = ws.dH0;
  double vEd = 0.0, v = 0.0;
  if (ws.bUnbalMoment) {
    if (ws.bFourDir) {
      double sum = 0.0;
      for (int s = 1; s <= 4; ++s)
        if (ws.nDirPierState[s] != 1 && ws.nDirEdge[s] == 0) sum += ws.dDirUm[s] * ws.dDirH0[s];
      vEd = sum > 0 ? VEd * 1000 / sum : 0.0;
    } else {
      vEd = d * ws.dUm > 0 ? VEd * 1000 / (d * ws.dUm) : 0.0;
    }
    v = MomentStress(k1, rec.dMunbX, d, ws.dIsx) + vEd + MomentStress(k2, rec.dMunbY, d, ws.dIsy);
  } else {
    vEd = ws.bFourDir ? VEd * 1000 : (d * ws.dUm > 0 ? VEd * 1000 / (d * ws.dUm) : 0.0);
    v = vEd;
  }
  if (std::fabs(vEd) <= 1e-6) {
    if (beta) *beta = 1.0;
    return 0;
  }
  double b = v / vEd;
  // EC2 6.4.3(6): lower bounds for interior, edge and corner columns.
  if (posType == 1) b = std::max(b, 1.15);
  else if (posType == 2) b = std::max(b, 1.4);
  else if (posType == 3) b = std::max(b, 1.5);
  if (beta) *beta = b;
  return 1;
}

double CalcuPunchMomentStress_EC2(const PunchSectRec& rec, const CPunchWorkspace& ws) {
  if (std::fabs(rec.dFl) > 1e-6 || ws.bPileRaft) return 0.0;
  double k1 = 0.6, k2 = 0.6;
  PunchKFactors(ws, k1, k2);
  return MomentStress(k1, rec.dMunbX, ws.dH0, ws.dIsx) + MomentStress(k2, rec.dMunbY, ws.dH0, ws.dIsy);
}

int GetFreeEdgeOrientation(const CPunchWorkspace& ws) {
  const int n = ws.pSectSideOff && ws.pSectX && ws.pSectY ? ws.nSectCount : 0;
  int count = 0, side = 0;
  for (int i = 1; i <= n; ++i)
    if (ws.pSectSideOff[i] != 0) {
      ++count;
      side = i;
    }
  if (count != 1) return 0;
  const int next = side == n ? 1 : side + 1;
  const geLine2d edge(gePoint2d(ws.pSectX[side], ws.pSectY[side]), gePoint2d(ws.pSectX[next], ws.pSectY[next]));
  const geLine2d axis(gePoint2d(0, 0), gePoint2d(1000 * std::cos(ws.dSectAngle), 1000 * std::sin(ws.dSectAngle)));
  if (edge.IsParallelTo(axis, xTol::kTolApprox)) return 1;
  if (edge.IsPerpTo(axis, xTol::kTolApprox)) return 2;
  return 0;
}
