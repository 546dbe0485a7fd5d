#include "codes/SettlementCoefficients.h"

#include "common/CommonGeom.h"

double CalcuPsiS_GB50007(double Es, double p0, double fak) {
  // GB 50007-2011 Table 5.3.5: rows p0 >= fak and p0 <= 0.75·fak, linear in Es, ends held.
  static const double kEs[5] = {2.5, 4.0, 7.0, 15.0, 20.0};
  static const double kHigh[5] = {1.4, 1.3, 1.0, 0.4, 0.2};
  static const double kLow[5] = {1.1, 1.0, 0.7, 0.4, 0.2};
  if (p0 >= fak) return AlgLinearMethod(kEs, kHigh, 5).CalcuValY(Es);
  if (p0 < 0.75 * fak) return AlgLinearMethod(kEs, kLow, 5).CalcuValY(Es);
  const double psiHigh = AlgLinearMethod(kEs, kHigh, 5).CalcuValY(Es);
  const double psiLow = AlgLinearMethod(kEs, kLow, 5).CalcuValY(Es);
  // Linear in p0 between 0.75·fak (low row) and fak (high row).
  return (p0 - 0.75 * fak) / (0.25 * fak) * psiHigh + (p0 - fak) / (-0.25 * fak) * psiLow;
}
