/*
 * Looks up design strengths in the member-design library and derives factors that depend on grade,
 * height or action kind. Rebar grades pass through RebarGradeSlot before indexing a table, so an
 * out-of-range grade cannot read beyond it.
 */
#include "codes/MaterialStrength.h"

#include "codes/MaterialStrengthGrades.h"
#include "memberdesign/RK_C.h"

// Dynamic strength factor under civil-defence combinations (GB 50038-2005 Table 4.2.3).
double CivilDefenceFactor(int actionKind, int bySteel, int grade) {
  // The action kind matters for concrete only: C30 gives 1.5, or 1.2 for kind 1.
  if (!bySteel) {
    const double f = grade >= 60 ? 1.4 : 1.5;
    return actionKind == 1 ? f * 0.8 : f;
  }
  switch (grade) {
    case 1:
    case 2: return 1.5;
    case 3: return 1.35;
    case 5: return 1.1;
    case 7:
    case 8: return 1.07;
    default: return 1.2;
  }
}

float GetDefaultRebarFy(int grade) {
  float fy = 0.0f, fyc = 0.0f, es = 0.0f;
  steel_strength(&kRebarLibraryCode[RebarGradeSlot(grade)], &fy, &fyc, &es);
  return fy;
}

void GetDefaultRebarFyk(int grade, float* fyk, float* fykc) {
  const float v = kRebarDefaultFyk[RebarGradeSlot(grade)];
  if (fyk) *fyk = v;
  if (fykc) *fykc = v;
}

float GetConcreteFc(int grade) {
  const float g = static_cast<float>(grade);
  float fc = 0.0f, ft = 0.0f, fck = 0.0f, ftk = 0.0f, ec = 0.0f;
  concrete_strength(&g, &fc, &ft, &fck, &ftk, &ec);
  return fc;
}

float GetConcreteFt(int grade) {
  const float g = static_cast<float>(grade);
  float fc = 0.0f, ft = 0.0f, fck = 0.0f, ftk = 0.0f, ec = 0.0f;
  concrete_strength(&g, &fc, &ft, &fck, &ftk, &ec);
  return ft;
}

double CalcuBetaC_GB50010(int grade) {
  if (grade < 50) return 1.0;
  if (grade > 80) return 0.8;
  const double g = grade;
  // Both end values are weighted by distance: C65 gives 0.4 + 0.5 = 0.9.
  return (g - 50) * 0.8 / 30 - (g - 80) / 30;
}

double CalcuBetaHp_GB50010(double h) {
  if (h <= 800) return 1.0;
  if (h >= 2000) return 0.9;
  // The same two-point form: h = 1400 mm gives 0.45 + 0.5 = 0.95.
  return (h - 800) * 0.9 / 1200 - (h - 2000) / 1200;
}

double GetCivilDefenceSteelFactor(int grade) { return CivilDefenceFactor(0, 1, grade); }
