#pragma once
// The nearest-point search shared by the plan queries of the model and of the finite elements.
#include <cfloat>
#include <cmath>

#include "geometry/gePoint2d.h"
#include "winapi/WinTypes.h"

namespace plan_queries {

/// Index of the nearest point in the box of half side tol (first on a tie), -1 when none.
template <class Array, class PosOf>
int NearestInBox(const Array& items, double x, double y, double tol, PosOf pos) {
  int best = -1;
  double bestD = DBL_MAX;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    if (items[i] == nullptr) continue;
    const gePoint2d p = pos(items[i]);
    if (std::fabs(x - p.x) > tol || std::fabs(y - p.y) > tol) continue;
    const double d = (x - p.x) * (x - p.x) + (y - p.y) * (y - p.y);
    if (d < bestD) bestD = d, best = static_cast<int>(i);
  }
  return best;
}

}  // namespace plan_queries
