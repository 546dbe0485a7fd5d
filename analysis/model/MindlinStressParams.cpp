// Mindlin stress of one pile by the tables or, under the parameters' option, by integration.
#include "codes/MindlinStress.h"

#include <cmath>

#include "codes/MindlinTables.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"

namespace {

constexpr double kShareEps = 1e-6;

}  // namespace

double CalcuMindlinStress(double Q, double alpha, double beta, double nu, double l, double rs, double rt, double z,
                          double rho, bool exact) {
  const double gamma = 1.0 - alpha - beta;
  const double m = z / l, n = rho / l;
  double ip = 0.0, isr = 0.0, ist = 0.0;
  // The tables end at m = 1.6; further down they would give 0 while the stress goes on. There the
  // integrated factors, which meet the tables at 1.6·l, are used; n past 0.6 stays 0.
  const bool integrate = exact || (m >= 1.6 + 0.001 && n < 0.6 + 0.001);
  if (integrate) {
    const double r = std::fmax(rho, 0.002 * l);
    if (alpha > kShareEps) ip = IntegrateMindlinIp(r, z, l, rt, nu);
    if (beta > kShareEps) isr = IntegrateMindlinIsr(r, z, l, rs, nu);
    if (gamma > kShareEps) ist = IntegrateMindlinIst(r, z, l, rs, nu);
  } else {
    if (alpha > kShareEps) ip = GetMindlinIp_JGJ94(l / (2.0 * rt), m, n);
    if (beta > kShareEps) isr = GetMindlinIsr_JGJ94(l / (2.0 * rs), m, n);
    if (gamma > kShareEps) ist = LookupMindlinIst(l / (2.0 * rs), m, n);
  }
  return Q * alpha * ip / (l * l) + Q * beta * isr / (l * l) + Q * gamma * ist / (l * l);
}
