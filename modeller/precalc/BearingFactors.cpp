// Soil bearing capacity of the preliminary checks and their code factors; the bearing formulas
// are the analysis plug-in's own (codes/BearingCapacity), so a preliminary check and the analysis
// agree.
#include "codes/BearingCapacity.h"
#include "precalc/ClassJCCom.h"
#include "precalc/FoundationParams.h"

#include <algorithm>
#include <cmath>

// Methods 1 and 3 show the order of the soil values: p1 and p3 are passed as gamma and gammaM, p2
// and p4 as ck and phi. Methods 2 and 3 return from inside the switch, so the seismic multiplier
// at the end never reaches them.
void ClassJCCom::CalcuFa(double& out, int seismic, double fak, double depth, int method, double factor, double p1,
                         double p2, double p3, double p4, double side1, double side2) {
  const double b = std::min(side1, side2);
  switch (method) {
    case 0:
    case 5:
      CalcuFa_GB50007(&out, fak, p1, p3, p2, p4, b, depth);
      break;
    case 4:
      CalcuFa_D15(&out, fak, p1, p3, p2, p4, b, depth);
      break;
    case 1:
      // A factor within 0.001 of 1 raises each side to at least 3.0: sides 2.0 and 4.0 are
      // computed as 3.0 and 4.0.
      if (std::fabs(factor - 1.0) < 0.001) {
        side1 = std::max(side1, 3.0);
        side2 = std::max(side2, 3.0);
      }
      CalcuFaByShearIndex(side2, side1, p1, p3, depth, p2, p4, out);
      break;
    case 2:
      out = fak;
      // Here factor is a divisor, and a value within 0.1 of zero counts as not given, which also
      // rules out a division by zero.
      if (seismic == 1 && std::fabs(factor) > 0.1) out /= factor;
      return;
    case 3:
      CalcuFaHansen(side2, side1, p1, p3, depth, p2, p4, out);
      if (seismic == 1 && std::fabs(factor) > 0.1) out /= factor;
      return;
    default:
      break;
  }
  if (seismic != 1) return;
  // GB 50011-2010 Table 4.2.3, by fak when the project gives no factor.
  double zeta = g_CalPara.jc.dKZCZLXS;
  // The limits sit just below the round values, so fak = 150 already gets 1.3, not 1.1.
  if (zeta < 0.001) zeta = fak < 99.999 ? 1.0 : fak < 149.999 ? 1.1 : fak < 299.999 ? 1.3 : 1.5;
  out *= zeta;
}

void ClassJCCom::CalcuFaByShearIndex(double side2, double side1, double gamma, double gammaM, double depth, double ck,
                                     double phi, double& out) {
  CalcuFaByShearIndex_GB50007(&out, ck, phi, gamma, gammaM, std::min(side1, side2), depth, 0);
}

void ClassJCCom::CalcuFaHansen(double side2, double side1, double gamma, double gammaM, double depth, double ck,
                               double phi, double& out) {
  CalcuUltimateBearing_Hansen(&out, ck, phi, gamma, gammaM, side1, side2, depth, 1);
}

double ClassJCCom::GetPunchHeightFactor(double h) {
  if (h < 800.001) return 1.0;
  if (h > 1999.999) return 0.9;
  // Linear between the limits: h = 1400 gives 1 - 600 * 0.1 / 1200 = 0.95.
  return 1.0 - (h - 800.0) * 0.1 / 1200.0;
}

double ClassJCCom::GetShearHeightFactor(double h0) {
  if (h0 < 800.001) return 1.0;
  // 0.4 is 800 / 2000, so the curve below meets this floor without a jump.
  if (h0 > 1999.999) return std::pow(0.4, 0.25);
  return std::pow(800.0 / h0, 0.25);
}

void ClassJCCom::GetSeismicFactors(int seismic, double& first, double& second) {
  first = seismic == 1 ? 0.75 : 1.0;
  second = seismic == 1 ? 0.85 : 1.0;
}
