#include "codes/MaterialStrength.h"

#include "memberdesign/RK_C.h"

float GetConcreteFc(int grade) {
  const float g = static_cast<float>(grade);
  float fc = 0.0f, ft = 0.0f, fck = 0.0f, ftk = 0.0f, ec = 0.0f;
  concrete_strength(&g, &fc, &ft, &fck, &ftk, &ec);
  return fc;
}
