// Point and area queries on single rings of a packed ring list.
#include "RingList.h"

#include <cmath>

#include "geometry/Ziv.h"

int PointInRing(double px, double py, int n, const double* x, const double* y, int offset, double tol) {
  if (n <= 0) return 0;
  // Slot 0 of the sizes is unused, since the ring lists count from 1. Shifting x and y by offset
  // lets the ring's points be read at 1 to n.
  int sizes[2] = {0, n};
  return ZivPointInRegion(px, py, 1, sizes, x + offset, y + offset, tol);
}

int RingInteriorPoint(int n, const double* x, const double* y, int offset, double tol, double& px, double& py) {
  if (n <= 0) return 0;
  int sizes[2] = {0, n};
  return ZivInteriorPoint(tol, 1, sizes, x + offset, y + offset, px, py);
}

double RingDoubleArea(int n, const double* x, const double* y, int offset) {
  double s = 0;
  for (int i = 1; i <= n; ++i) {
    // The last point pairs with the first, so a ring need not repeat its start. A
    // counter-clockwise unit square gives 2, a clockwise one -2.
    const int j = i == n ? 1 : i + 1;
    s += x[offset + i] * y[offset + j] - x[offset + j] * y[offset + i];
  }
  return s;
}


double TurnAngleDeg(double ax, double ay, double bx, double by, double cx, double cy) {
  const double theta = geobaaf(ax - bx, ay - by);
  const double dx = cx - bx, dy = cy - by;
  // Turning c about b by -theta lays the arm from b to a on the x axis.
  const double rx = dx * std::cos(-theta) - dy * std::sin(-theta);
  const double ry = dx * std::sin(-theta) + dy * std::cos(-theta);
  return geobaaf(rx, ry) * 57.29577951308232;
}
