#include "model/CurCalPara.h"
#include "codes/BearingCapacity.h"

#include <cmath>

#include "model/CCalPara.h"
#include "model/CBaseModel.h"

// The bearing checks that read a model's parameters (CheckBearing_GB50007 the current model's);
// codes/BearingCapacity.cpp holds the formulas that need nothing but their arguments.

int CheckBearing_GB50007(double p, double pmax, double R) {
  const CCalPara* para = CurOrMainCalParaPtr();
  return CheckBearing_GB50007(p, pmax, R, para ? para->dPileImportant : 1.0);
}

void CalcuFaE_GB50011(const CCalPara* para, double* faE, double fa, double fak) {
  double zeta = para ? para->dKZCZLXS : 0.0;
  if (std::fabs(zeta) <= 1e-6) {
    // GB 50011-2010 Table 4.2.3 by fak.
    if (fak < 99.999) zeta = 1.0;
    else if (fak < 149.999) zeta = 1.1;
    else if (fak < 299.999) zeta = 1.3;
    else zeta = 1.5;
  }
  *faE = zeta * fa;
}
