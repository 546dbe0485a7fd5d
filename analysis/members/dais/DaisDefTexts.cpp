// Texts of a pile-cap definition: how it is made, as the books name it.
#include <algorithm>

#include "members/dais/CDais.h"

// The units digit of means selects stepped (0) or tapered (1), and adding 10 turns precast into
// cast in place.
const char* CDaisDef::GetZuofaA() const {
  switch (means) {
    case 0: return "阶形预制";
    case 1: return "锥形预制";
    case 10: return "阶形现浇";
    case 11: return "锥形现浇";
    default: return "未知";
  }
}

const char* CDaisDef::GetZuofaA_EN() const {
  switch (means) {
    case 0: return "Step shape & Prefabricated";
    case 1: return "Pyramid shape & Prefabricated";
    case 10: return "Step shape & Cast-in-situ ";
    case 11: return "Pyramid shape & Cast-in-situ ";
    default: return "unknown";
  }
}

// Rectangle under the flat width plus a trapezoid over the rest: outer 3000, inner 1000, lower 600
// and upper 400 give 600000 + 1000000 = 1600000.
double CalcuDaisSlopeSecArea(double outer, double inner, double lower, double upper) {
  const double flat = std::max(inner, 0.0), slope = std::max(outer - flat, 0.0);
  return flat * lower + slope * (lower + upper) / 2.0;
}
