#include "codes/AntiFloatCheck.h"

AntiFloatVerdict AntiFloatVerdictOf(int edition, double gk, double nwk, double pfk) {
  const double piles = pfk > 0.0 ? pfk : 0.0;
  AntiFloatVerdict v;
  if (edition == 1) {
    v.dst = kUplGammaDst * nwk;
    v.stb = kUplGammaStb * gk + piles / kUplGammaTension;
    v.factor = 1.0;
  } else {
    v.dst = nwk;
    v.stb = gk + piles;
    v.factor = edition == 2 ? 1.3 : 1.05;
  }
  v.ratio = v.dst > 1.0 ? v.stb / v.dst : -1.0;
  // With an action of exactly 1 kN the ratio is not shown, yet the check divides by it.
  v.ok = v.dst < 1.0 || v.stb / v.dst >= v.factor;
  return v;
}
