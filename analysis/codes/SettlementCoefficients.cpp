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

double CalcuPsiP_JGJ94(double Es) {
  // JGJ 94-2008 Table 5.5.11.
  static const double kEs[5] = {10, 15, 20, 35, 50};
  static const double kPsi[5] = {1.2, 0.9, 0.65, 0.5, 0.4};
  return AlgLinearMethod(kEs, kPsi, 5).CalcuValY(Es);
}

double CalcuPsiP_Alt(double Es) {
  static const double kEs[4] = {15, 25, 35, 45};
  static const double kPsi[4] = {0.5, 0.4, 0.35, 0.25};
  return AlgLinearMethod(kEs, kPsi, 4).CalcuValY(Es);
}
