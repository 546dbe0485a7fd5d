/*
 * Normalises angles, classifies directions, tests points and rectangles, and interpolates in
 * triangles and tables. AngleTo360 is the base for the reading-direction and direction-class
 * functions, which rely on its range starting at 0; AngleFrom and AngleUpTo do the same kind of
 * reduction for any start and period.
 */
#include "common/CommonGeom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kAngleTol = 1e-9;
}  // namespace

double AngleTo360(double angle) {
  double a = std::fmod(angle, 2 * kPi);
  if (a < 0) a += 2 * kPi;
  // Snaps angles just short of a full turn to 0, so rounding noise on a horizontal line does not
  // show as nearly 2π.
  if (a >= 2 * kPi - kAngleTol) a = 0;
  return a;
}

double AngleFrom(double angle, double from, double period) {
  if (!std::isfinite(angle)) return angle;
  double r = std::fmod(angle - from, period);
  // fmod keeps the sign of its first argument; with period 360 and from 0, -30 leaves -30 and is
  // lifted to 330. The period has to be positive.
  if (r < 0) r += period;
  if (r >= period) r = 0;  // a tiny negative remainder rounds up to the period
  return from + r;
}

double AngleUpTo(double angle, double to, double period) {
  if (!std::isfinite(angle)) return angle;
  double r = std::fmod(to - angle, period);
  if (r < 0) r += period;
  if (r >= period) r = 0;
  return to - r;
}

int AngleTo14_EX(double& angle) {
  double a = AngleTo360(angle);
  // Quadrants 1 and 4 read left to right; straight up (π/2) stays, straight down (3π/2) turns.
  if (a > kPi / 2 + kAngleTol && a <= 3 * kPi / 2 + kAngleTol) {
    angle = a - kPi;
    return 1;
  }
  // Above π only the fourth quadrant is left here: 300° becomes -60° unturned, whereas 135° was
  // turned to -45° above.
  angle = a > kPi ? a - 2 * kPi : a;
  return 0;
}

void AngleTo14(double& angle) { AngleTo14_EX(angle); }

int GetDirectionType(double x1, double y1, double x2, double y2, double tol) {
  double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dy) <= tol && std::fabs(dx) > tol) return dx > 0 ? 1 : 3;
  if (std::fabs(dx) <= tol && std::fabs(dy) > tol) return dy > 0 ? 2 : 4;
  // Slanted lines go to the nearest axis, and exactly 45° counts as upward. A line of zero length
  // also arrives here and yields 1.
  double a = AngleTo360(std::atan2(dy, dx));
  if (a < kPi / 4 || a >= 7 * kPi / 4) return 1;
  if (a < 3 * kPi / 4) return 2;
  if (a < 5 * kPi / 4) return 3;
  return 4;
}

int PtInPoly(double x, double y, int n, const double* px, const double* py) {
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    // Counting an end as above only when strictly greater makes a shared vertex count once and
    // skips horizontal edges, so the division never meets a zero height.
    if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) inside = !inside;
  }
  return inside ? 1 : 0;
}

double GetRectBoundArea(int n, const double* px, const double* py) {
  if (n <= 0) return 0;
  auto [xmin, xmax] = std::minmax_element(px, px + n);
  auto [ymin, ymax] = std::minmax_element(py, py + n);
  return (*xmax - *xmin) * (*ymax - *ymin);
}

int CalcuRectRelation(const double r1x[4], const double r1y[4], const double r2x[4], const double r2y[4],
                      double outX[4], double outY[4]) {
  double l = std::max(*std::min_element(r1x, r1x + 4), *std::min_element(r2x, r2x + 4));
  double r = std::min(*std::max_element(r1x, r1x + 4), *std::max_element(r2x, r2x + 4));
  double b = std::max(*std::min_element(r1y, r1y + 4), *std::min_element(r2y, r2y + 4));
  double t = std::min(*std::max_element(r1y, r1y + 4), *std::max_element(r2y, r2y + 4));
  // Rectangles that merely touch count as separate, and the output arrays are then left untouched.
  if (r <= l || t <= b) return 0;
  const double xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
  std::copy(xs, xs + 4, outX);
  std::copy(ys, ys + 4, outY);
  return 1;
}

void AlgDzzlChazhi(double x1, double y1, double x2, double y2, double x3, double y3, double x, double y,
                   double w[3]) {
  // This is twice the signed area; the vertex order does not matter because the numerators change
  // sign with it.
  double det = (y2 - y3) * (x1 - x3) + (x3 - x2) * (y1 - y3);
  if (std::fabs(det) < 1e-12 * (std::fabs(x1) + std::fabs(x2) + std::fabs(x3) + std::fabs(y1) + std::fabs(y2) +
                                 std::fabs(y3) + 1.0)) {
    w[0] = w[1] = w[2] = 0;
    return;
  }
  w[0] = ((y2 - y3) * (x - x3) + (x3 - x2) * (y - y3)) / det;
  w[1] = ((y3 - y1) * (x - x3) + (x1 - x3) * (y - y3)) / det;
  // Taken as the remainder so that the weights add up to 1; points outside the triangle get a
  // negative weight.
  w[2] = 1 - w[0] - w[1];
}

// Only the pointers are kept, so both arrays must outlive this object.
AlgLinearMethod::AlgLinearMethod(const double* x, const double* y, int n) : m_x(x), m_y(y), m_n(n) {}

double AlgLinearMethod::CalcuValY(double x) const {
  if (m_n <= 0) return 0;
  if (m_n == 1 || x <= m_x[0]) return m_y[0];
  if (x >= m_x[m_n - 1]) return m_y[m_n - 1];
  int i = 0;
  while (m_x[i + 1] < x) ++i;
  double dx = m_x[i + 1] - m_x[i];
  if (dx == 0) return m_y[i];
  return m_y[i] + (x - m_x[i]) / dx * (m_y[i + 1] - m_y[i]);
}
