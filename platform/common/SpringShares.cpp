/*
 * Spreads the stiffness of a plate's soil or of a pile over 3 or 4 corner nodes, and turns node
 * displacements back into a reaction or pressure. SoilStiffEq and PileStiffEq fill the shares that
 * the two sums at the end take as stiffness, in the same corner order. Corners are packed as x, y
 * pairs and, for 4 corners, run around the plate in the order of Shape4. Results go into the
 * caller's arrays, and no state is kept.
 */
#include "common/SpringShares.h"

#include <cmath>
#include <initializer_list>

namespace {

// Bilinear shape functions of the unit square [-1, 1]².
void Shape4(double s, double t, double n[4]) {
  // Corner order is (-1,-1), (1,-1), (1,1), (-1,1). The four values sum to 1 at any s, t, and each
  // is 0.25 at the centre.
  n[0] = 0.25 * (1 - s) * (1 - t);
  n[1] = 0.25 * (1 + s) * (1 - t);
  n[2] = 0.25 * (1 + s) * (1 + t);
  n[3] = 0.25 * (1 - s) * (1 + t);
}

}  // namespace

int SoilStiffEq(int /*mode*/, int n, const double* pts, double modulus, double* shares) {
  if (n == 3) {
    // Half the cross product of two edges; fabs accepts corners in either turning direction. With
    // area 3 and modulus 10 each corner gets 10.
    double a = 0.5 * std::fabs((pts[2] - pts[0]) * (pts[5] - pts[1]) - (pts[4] - pts[0]) * (pts[3] - pts[1]));
    for (int i = 0; i < 3; ++i) shares[i] = modulus * a / 3;
    return 1;
  }
  if (n != 4) return 0;
  // ∫ Nᵢ dA by 2×2 Gauss integration (exact for a bilinear map).
  const double g = 1 / std::sqrt(3.0);
  for (int i = 0; i < 4; ++i) shares[i] = 0;
  for (double s : {-g, g}) {
    for (double t : {-g, g}) {
      // Derivatives of x and y by s and t, the Jacobian of the map from the unit square to the
      // plate.
      double dxs = 0.25 * (-(1 - t) * pts[0] + (1 - t) * pts[2] + (1 + t) * pts[4] - (1 + t) * pts[6]);
      double dys = 0.25 * (-(1 - t) * pts[1] + (1 - t) * pts[3] + (1 + t) * pts[5] - (1 + t) * pts[7]);
      double dxt = 0.25 * (-(1 - s) * pts[0] - (1 + s) * pts[2] + (1 + s) * pts[4] + (1 - s) * pts[6]);
      double dyt = 0.25 * (-(1 - s) * pts[1] - (1 + s) * pts[3] + (1 + s) * pts[5] + (1 - s) * pts[7]);
      // Area scale at the Gauss point, whose weight is 1. For a 2 by 4 rectangle it is 2 at all
      // four points, so each share is 2 times the modulus and together they give the area 8.
      double det = std::fabs(dxs * dyt - dys * dxt);
      double nn[4];
      Shape4(s, t, nn);
      for (int i = 0; i < 4; ++i) shares[i] += modulus * nn[i] * det;
    }
  }
  return 1;
}

int PileStiffEq(int /*mode*/, int n, double* shares, const double* point, double stiffness, const double* pts) {
  double x = point[0], y = point[1];
  if (n == 3) {
    double det = (pts[3] - pts[5]) * (pts[0] - pts[4]) + (pts[4] - pts[2]) * (pts[1] - pts[5]);
    // det is twice the signed area, so corners on one line end here with shares unwritten.
    if (det == 0) return 0;
    // Area coordinates of the pile. In the triangle (0,0), (4,0), (0,4) the point (1,1) gives det
    // 16, w0 0.5, w1 0.25 and 0.25 for the last corner.
    double w0 = ((pts[3] - pts[5]) * (x - pts[4]) + (pts[4] - pts[2]) * (y - pts[5])) / det;
    double w1 = ((pts[5] - pts[1]) * (x - pts[4]) + (pts[0] - pts[4]) * (y - pts[5])) / det;
    shares[0] = stiffness * w0;
    shares[1] = stiffness * w1;
    shares[2] = stiffness * (1 - w0 - w1);
    return 1;
  }
  if (n != 4) return 0;
  // Inverse bilinear map by Newton iteration from the centre.
  double s = 0, t = 0;
  for (int it = 0; it < 30; ++it) {
    double nn[4];
    Shape4(s, t, nn);
    // fx, fy become the mapped position of (s, t) minus the pile position, which the iteration
    // drives to zero.
    double fx = -x, fy = -y;
    for (int i = 0; i < 4; ++i) {
      fx += nn[i] * pts[2 * i];
      fy += nn[i] * pts[2 * i + 1];
    }
    double dxs = 0.25 * (-(1 - t) * pts[0] + (1 - t) * pts[2] + (1 + t) * pts[4] - (1 + t) * pts[6]);
    double dys = 0.25 * (-(1 - t) * pts[1] + (1 - t) * pts[3] + (1 + t) * pts[5] - (1 + t) * pts[7]);
    double dxt = 0.25 * (-(1 - s) * pts[0] - (1 + s) * pts[2] + (1 + s) * pts[4] + (1 - s) * pts[6]);
    double dyt = 0.25 * (-(1 - s) * pts[1] - (1 + s) * pts[3] + (1 + s) * pts[5] + (1 - s) * pts[7]);
    // The sign is kept here, unlike in SoilStiffEq, because the step below divides by it.
    double det = dxs * dyt - dys * dxt;
    if (det == 0) return 0;
    // Solves the 2 by 2 system by Cramer's rule. For a parallelogram the map is linear and the
    // first step already lands on the pile.
    double ds = (dyt * fx - dxt * fy) / det;
    double dt = (-dys * fx + dxs * fy) / det;
    s -= ds;
    t -= dt;
    if (std::fabs(ds) + std::fabs(dt) < 1e-12) break;
  }
  double nn[4];
  Shape4(s, t, nn);
  for (int i = 0; i < 4; ++i) shares[i] = stiffness * nn[i];
  return 1;
}

double CalcuPileR(int n, const double* stiffness, const double* disp, double& result) {
  result = 0;
  for (int i = 0; i < n; ++i) result += stiffness[i] * disp[i];
  return result;
}

double CalcuSoilR(int n, const double* stiffness, const double* disp, double area, double& result) {
  result = 0;
  // No area means pressure 0 instead of a division by zero.
  if (area <= 0) return result;
  for (int i = 0; i < n; ++i) result += stiffness[i] * disp[i];
  // Four shares of 20 settling 0.01 on area 8 give 0.8 / 8 = 0.1, which is modulus 10 times 0.01.
  result /= area;
  return result;
}
