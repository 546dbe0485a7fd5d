#include "codes/PunchResistance.h"

#include <algorithm>
#include <cmath>

double CalcuPunchRhoL_EC2(double fck, double fyk) {
  if (fyk <= 0) fyk = 235.0;
  return std::max(0.078 * std::pow(std::max(fck, 0.0), 2.0 / 3.0) / fyk, 0.0013);
}

double CalcuPunchVRdc_EC2(double fck, double rhoL, double d, double f) {
  if (d <= 0 || fck <= 0) return 0.0;
  const double k = std::min(1 + std::sqrt(200 / d), 2.0);
  const double vc = 0.12 * k * std::cbrt(100 * rhoL * fck) * f;
  const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck) * f;
  return vc > vmin ? vc : vmin;
}

double CalcuPunchVRdMax_EC2(double fck, double alphaCC) {
  return 0.6 * (1 - fck / 250) * 0.5 * (alphaCC * fck / 1.5);
}

double CalcuPunchPileRaftFactor_EC2(const double dirA[5], double d) {
  if (d <= 0) return 1.0;
  double a = -1.0;
  for (int i = 1; i <= 4; ++i) a = std::max(a, dirA[i]);
  // EN 1992-1-1 6.2.2(6): a taken between 0.5d and 2d, so 1 <= 2d/a <= 4.
  a = std::clamp(a, 0.5 * d, 2 * d);
  return 2 * d / a;
}

void AdjustPunchGammaF_ACI318(int pos, int freeEdge, double vuv, double phiVc, double* gf1, double* gf2) {
  auto below = [&](double k) { return vuv < k * phiVc + 1e-6; };
  // Table 8.4.4.2.3: up to 0.4·φvc an interior column, and an edge column about the axis across its edge,
  // may raise γf of 8.4.2.3.2 by 1.25, to 1.0 at most.
  auto raised = [](double gf) { return std::min(1.25 * gf, 1.0); };
  if (pos == 1) {
    if (below(0.4)) *gf1 = raised(*gf1), *gf2 = raised(*gf2);
  } else if (pos == 2) {
    // γf1 goes with the moment about the section's x axis, γf2 about its y axis. A moment about an axis
    // along the free edge spans across it (γf 1.0 up to 0.75·φvc), the other spans along it (0.4·φvc).
    if (freeEdge == 1) {
      if (below(0.75)) *gf1 = 1.0;
      if (below(0.4)) *gf2 = raised(*gf2);
    } else if (freeEdge == 2) {
      if (below(0.4)) *gf1 = raised(*gf1);
      if (below(0.75)) *gf2 = 1.0;
    }
  } else if (pos == 3) {
    if (below(0.5)) *gf1 = 1.0, *gf2 = 1.0;
  }
}

double CalcuLocalCompress_GB50010(double betaC, double betaL, double fc, double Al, double k) {
  return 1.35 * betaC * betaL * fc * Al * 0.001 * k;
}
