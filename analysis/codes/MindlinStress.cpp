/*
 * Computes dimensionless influence factors for the vertical stress that a pile of length l causes
 * at depth z and horizontal distance rho. The tip factor averages Mindlin's point-load solution
 * over a disc of radius rt; the two shaft factors average closed forms around a circle of radius
 * rs. The same two angular positions serve all three. Lengths must share one unit, and l must not
 * be zero.
 */
#include "codes/MindlinStress.h"

#include <cmath>

namespace {

constexpr double kPiMindlin = 3.14159265358979323846;

// Four-point Gauss-Legendre over the tip radius.
constexpr double kXi[4] = {-0.8611363116, -0.3399810436, 0.3399810436, 0.8611363116};
constexpr double kWr[4] = {0.3478548451, 0.6521451549, 0.6521451549, 0.3478548451};
// Two angular positions around the axis; the weights sum to 1.
constexpr double kCosT[2] = {0.90634124274496, -0.481805860190588};
// Four Gauss points over the full circle, θ = π(1 + ξ), mirror each other about π, so two cosines
// remain, each carrying its pair's weight; for example 0.906 = cos(0.1389π).
constexpr double kWt[2] = {0.3478548451, 0.6521451549};

// Horizontal distance from a point on the circle of radius r around the axis to the point at rho.
double Chord(double rho, double r, double cosT) {
  const double h2 = rho * rho + r * r - 2.0 * rho * r * cosT;
  // Keeps a rounding error below zero from reaching the square root.
  return h2 > 0.0 ? std::sqrt(h2) : 0.0;
}

}  // namespace

double IntegrateMindlinIp(double rho, double z, double l, double rt, double nu) {
  const double c = 1.0 - 2.0 * nu;
  double s = 0.0;
  for (int i = 0; i < 4; ++i) {
    // Maps the Gauss point from −1…1 to 0…rt; r is never exactly 0.
    const double r = (kXi[i] + 1.0) * rt / 2.0;
    for (int j = 0; j < 2; ++j) {
      const double h2 = r * r + rho * rho - 2.0 * rho * r * kCosT[j];
      // Squared distances to the load at depth l and to its mirror image above the surface. As r
      // is positive and neither angle is 0, r1s stays above zero even at z = l.
      const double r1s = (z - l) * (z - l) + h2, r2s = (z + l) * (z + l) + h2;
      const double r1 = std::sqrt(r1s), r2 = std::sqrt(r2s);
      const double r1c = r1s * r1, r2c = r2s * r2, r25 = r2s * r2s * r2;
      // Mindlin's point load at depth l, vertical stress at depth z (JGJ 94-2008 Appendix F).
      const double g = (z - l) * ((3.0 * (z - l) * (z - l) / r1s + c) / r1c - c / r2c) +
                       (z + l) *
                           (3.0 * (3.0 - 4.0 * nu) * z * (z + l) - 3.0 * l * (5.0 * z - l) +
                            30.0 * l * z * (z + l) * (z + l) / r2s) /
                           r25;
      // The factor r is the area element of the disc, giving outer rings their larger share.
      s += g * r * kWr[i] * kWt[j];
    }
  }
  // The disc average is (2/rt²)·∫g·r dr, and the mapping of r adds rt/2, which leaves 1/rt. The
  // factor l² makes the result dimensionless. rt must be positive.
  return s * l * l / (8.0 * kPiMindlin * (1.0 - nu) * rt);
}

double IntegrateMindlinIsr(double rho, double z, double l, double rs, double nu) {
  const double c = 1.0 - 2.0 * nu;
  double sum = 0.0;
  for (int j = 0; j < 2; ++j) {
    // Averaging around the shaft keeps h above zero even on the pile axis, where it equals rs.
    // This matters because the closed form divides by n².
    const double h = Chord(rho, rs, kCosT[j]);
    const double m = z / l, n = h / l, n2 = n * n, m2 = m * m;
    const double A = std::sqrt((m - 1) * (m - 1) + n2), B = std::sqrt((m + 1) * (m + 1) + n2),
                 F = std::sqrt(m2 + n2);
    const double v = 2.0 * (2.0 - nu) / A - 2.0 * (c * m * (m + 1) / n2 + (2.0 - nu)) / B +
                     (c - (c * m2 - n2) / (m2 + n2)) * 2.0 * m2 / (F * n2) - n2 / (A * A * A) -
                     (4.0 * (1.0 + nu) * m * std::pow(m + 1, 3) / n2 - (4.0 * m2 + n2)) / (B * B * B) -
                     6.0 * m * (m * n2 * n2 - std::pow(m + 1, 5)) / (n2 * std::pow(B, 5));
    sum += kWt[j] * v / (8.0 * kPiMindlin * (1.0 - nu));
  }
  return sum;
}

double CalcuMindlinIstFormula(double h, double z, double l, double nu) {
  // The coefficients below already contain ν = 0.35, such as 3.3 = 2·(2 − 0.35) and 0.6 = 2·(1 −
  // 0.7). Any other ν therefore yields 0, which callers cannot tell from a true zero factor.
  if (std::fabs(nu - 0.35) > 1e-6) return 0.0;
  constexpr double K = 0.12242687930145796;  // 1 / (4π·(1 − 0.35))
  // h must be nonzero: terms divide by n², and for z < l the factor A + m − 1 in the logarithm
  // would vanish.
  const double m = z / l, n = h / l, n2 = n * n, m2 = m * m;
  const double A = std::sqrt((m - 1) * (m - 1) + n2), B = std::sqrt((m + 1) * (m + 1) + n2), F = std::sqrt(m2 + n2);
  const double A3 = A * A * A, B3 = B * B * B, F3 = F * F * F, B5 = B3 * B * B, F5 = F3 * F * F;
  const double v = 3.3 * std::log((B + m + 1) * (A + m - 1) / ((F + m) * (F + m))) + 3.3 / A -
                   (3.3 * (4 * m + 1) - 0.6 * (m + 1) * m2 / n2) / B - (0.6 * m2 / n2 - 13.2) * m / F -
                   (std::pow(m - 1, 3) + n2 * m) / A3 -
                   (1.4 * n2 * m + 4 * m2 * m - 15 * n2 * m - (11.4 * m2 / n2 - 1) * std::pow(m + 1, 3)) / B3 -
                   (12.6 * n2 - 6 * m2 + 11.4 * m2 * m2 / n2) * m / F3 -
                   (12 * m2 * std::pow(m + 1, 5) / n2 + 6 * m * n2 * (n2 - m2)) / B5 +
                   (12 * std::pow(m, 7) / n2 + 6 * m * n2 * (n2 - m2)) / F5;
  return K * v;
}

double IntegrateMindlinIst(double rho, double z, double l, double rs, double nu) {
  double sum = 0.0;
  // The weights sum to 1, so this is a plain average; it inherits the zero returned for ν other
  // than 0.35.
  for (int j = 0; j < 2; ++j) sum += kWt[j] * CalcuMindlinIstFormula(Chord(rho, rs, kCosT[j]), z, l, nu);
  return sum;
}
