#include "model/WallMomentShare.h"

#include <cmath>

void DistributeWallMomentEven(double M, double* moments, double* forces, int n) {
  for (int i = 0; i < n; ++i) {
    forces[i] = 0.0;
    moments[i] = M / n;
  }
}

void DistributeWallMoment(double M, double* moments, double* forces, int n, const double* s, const double* q,
                          double L) {
  for (int i = 0; i < n; ++i) moments[i] = forces[i] = 0.0;
  if (n <= 0 || L <= 0.0) return;
  const double b = L / 2.0;
  const double c = 6.0 * M / (L * L) / b;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    if (std::fabs(s[i]) > b) continue;
    forces[i] = -c * s[i] * q[i];
    moments[i] = q[i] * c * 0.5 * 0.1666666667 * q[i] * q[i];
    sum += forces[i];
  }
  if (std::fabs(sum) > 50.0) DistributeWallMomentEven(M, moments, forces, n);
}
