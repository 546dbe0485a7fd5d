#pragma once
// GB 50010-2010 material values shared by the Chinese-code design routines. Civil-defence load kind:
// strengths raised by the dynamic factors of GB 50038-2005 4.2.3 (concrete 1.5, 1.4 from C60; steel by
// grade); shear and punching take 1.2 (1.12 from C60) on their concrete terms.

#include <algorithm>

#include "memberdesign/RK_C.h"

namespace rkc {

constexpr int kNonSeismic = 0, kSeismic = 1, kCivilDefence = 2;

struct GbConcrete {
  double grade = 0, fc = 0, ft = 0;
  bool Valid() const { return fc > 0; }
  // GB 50010-2010 6.2.6: α1, β1 and εcu by strength class.
  double Alpha1() const { return grade <= 50 ? 1.0 : 1.0 - 0.06 * (grade - 50) / 30; }
  double Beta1() const { return grade <= 50 ? 0.8 : 0.8 - 0.06 * (grade - 50) / 30; }
  double Ecu() const { return std::min(0.0033, 0.0033 - (grade - 50) * 1e-5); }
  // GB 50010-2010 6.3.1: βc.
  double BetaC() const { return grade <= 50 ? 1.0 : 1.0 - 0.2 * (std::min(grade, 80.0) - 50) / 30; }
};

inline GbConcrete Concrete(float grade) {
  GbConcrete c;
  float fc = 0, ft = 0, fck = 0, ftk = 0, ec = 0;
  concrete_strength(&grade, &fc, &ft, &fck, &ftk, &ec);
  c.grade = grade;
  c.fc = fc;
  c.ft = ft;
  return c;
}

// Dynamic strength factor of steel by its static design strength (GB 50038-2005 Table 4.2.3).
inline double CivilDefenceSteelFactor(double fy) {
  if (fy <= 280) return 1.5;   // HPB235, HPB300
  if (fy <= 310) return 1.35;  // HRB335
  if (fy <= 370) return 1.2;   // HRB400, RRB400
  if (fy <= 450) return 1.1;   // HRB500
  return 1.07;
}

inline double CivilDefenceConcreteFactor(double grade) { return grade >= 60 ? 1.4 : 1.5; }
inline double CivilDefenceShearConcreteFactor(double grade) { return grade >= 60 ? 1.12 : 1.2; }

inline double SteelModulus(double fy) { return fy < 290 ? 2.1e5 : 2.0e5; }

}  // namespace rkc
