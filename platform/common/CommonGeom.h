#pragma once
// Plan-geometry helpers of the common library (angles, rectangles, point tests, interpolation).

/// Brings an angle (radians) into [0, 2π).
double AngleTo360(double angle);
/// The angle + k·period (k whole) in [from, from + period), by a remainder: no loop, so an angle of 1e308
/// takes as long as one of 1 (any unit). A non-finite angle is returned as it is.
double AngleFrom(double angle, double from, double period);
/// The angle + k·period (k whole) in (to − period, to], by a remainder as AngleFrom.
double AngleUpTo(double angle, double to, double period);
/// Turns an angle (radians, in place) into (−π/2, π/2] so text along it reads left to right.
void AngleTo14(double& angle);
/// As AngleTo14; returns 1 when the angle was turned by a half turn, else 0.
int AngleTo14_EX(double& angle);
/// Direction class of the line p1→p2: 1 rightward, 2 upward, 3 leftward, 4 downward; a line whose
/// end offsets differ by at most tol across its length counts as horizontal or vertical.
int GetDirectionType(double x1, double y1, double x2, double y2, double tol);
/// Plain ray test: 1 inside, 0 outside (0-based arrays of n vertices).
int PtInPoly(double x, double y, int n, const double* px, const double* py);
/// Area of the axis-parallel bounding rectangle of n points.
double GetRectBoundArea(int n, const double* px, const double* py);
/// Overlap of two axis-parallel rectangles given as corner quadruples (x[4], y[4], any corner order).
/// Returns 1 and the overlap (corners from the top-left, clockwise: P0 top-left, P1 top-right,
/// P2 bottom-right, P3 bottom-left) when they overlap with positive area, else 0.
int CalcuRectRelation(const double r1x[4], const double r1y[4], const double r2x[4], const double r2y[4],
                      double outX[4], double outY[4]);
/// Barycentric weights of (x, y) in the triangle (x1, y1), (x2, y2), (x3, y3); zeros for a degenerate one.
void AlgDzzlChazhi(double x1, double y1, double x2, double y2, double x3, double y3, double x, double y,
                   double w[3]);

/// Piecewise-linear interpolation through n points (abscissas ascending); outside the range the end
/// value is held.
class AlgLinearMethod {
 public:
  AlgLinearMethod(const double* x, const double* y, int n);
  double CalcuValY(double x) const;

 private:
  const double* m_x;
  const double* m_y;
  int m_n;
};
