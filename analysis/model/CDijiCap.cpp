/*
 * Turns the stored capacity and correction factors of one foundation into fa and faE.
 * CalcuByMethod picks the formula from the calculation parameters and settles fa before faE,
 * because the seismic step takes fa as its input. CalKZXS then reads the ratio of the two back.
 */
#include "model/CDijiCap.h"

#include <cmath>
#include <new>

#include "classlib/CArchive.h"
#include "codes/BearingCapacity.h"
#include "model/CCalPara.h"

CDijiCap::~CDijiCap() = default;

// With fa = 200 and faE = 260 the result is 1.3; the tolerance keeps a record not yet calculated
// from dividing by zero.
double CDijiCap::CalKZXS() const { return std::fabs(fa) < 0.001 ? 1.0 : faE / fa; }

CDijiCap* CDijiCap::clone() const {
  CDijiCap* p = new (std::nothrow) CDijiCap();
  if (p == nullptr) return nullptr;
  p->faE = faE;
  p->fa = fa;
  p->fk = fk;
  p->amb = amb;
  p->amd = amd;
  return p;
}

void CDijiCap::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << faE << fa << fk << amb << amd;
  else
    ar >> faE >> fa >> fk >> amb >> amd;
}

void CDijiCap::CalcuByMethod(const CCalPara& p, double b, double l, double d, int hansenShape) {
  // A zero seismic adjustment factor leaves faE at the static value.
  const double gamaRE = p.gamare != 0.0 ? p.gamare : 1.0;
  switch (p.istander) {
    case 0:
    case 5:
      // GB 50007-2011 5.2.4, GB 50011-2010 4.2.3.
      CalcuFa_GB50007(&fa, fk, p.gama, p.gama0, amb, amd, b, d);
      CalcuFaE_GB50011(&p, &faE, fa, fk);
      break;
    case 1:
      // GB 50007-2011 5.2.5: the width and depth factor fields hold ck and φk.
      CalcuFaByShearIndex_GB50007(&fa, amb, amd, p.gama, p.gama0, b, d, p.gamare == 1.0 ? 1 : 0);
      CalcuFaE_GB50011(&p, &faE, fa, fk);
      break;
    case 2:  // static load test
      fa = fk;
      // With fk = 200 and gamare = 0.8, faE becomes 250.
      faE = fk / gamaRE;
      break;
    case 3: {
      double fu = 0.0;
      CalcuUltimateBearing_Hansen(&fu, amb, amd, p.gama, p.gama0, b, l, d, hansenShape);
      fa = fu;
      faE = fu / gamaRE;
      break;
    }
    case 4:  // depth reference 1.5 m
      CalcuFa_D15(&fa, fk, p.gama, p.gama0, amb, amd, b, d);
      CalcuFaE_GB50011(&p, &faE, fa, fk);
      break;
    // Any other method code leaves fa and faE as they were.
    default:
      break;
  }
}
